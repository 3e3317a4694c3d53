/*
 * Turns a package's problem.yaml into a package_config and collects a line of text for each fault
 * it finds. read_config drives it: it parses the file once, then hands the parsed tree to the
 * helpers, which share two outputs, the config they fill and the list of faults they append to. A
 * fault does not stop the later checks, so one run can report several, in the order the helpers
 * are called. A value that is refused leaves the matching default in the config, so a caller has
 * to look at the faults to tell a default from a refused setting.
 */
#include "package/problem_yaml.hpp"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>

#include "package/files.hpp"
#include "package/lines.hpp"
#include "package/yaml.hpp"

namespace package {

namespace fs = std::filesystem;

namespace {

const std::set<std::string> top_keys = {"name",
                                        "uuid",
                                        "type",
                                        "author",
                                        "source",
                                        "source_url",
                                        "license",
                                        "rights_owner",
                                        "limits",
                                        "validation",
                                        "validator_flags",
                                        "keywords",
                                        "problem_format_version"};
const std::set<std::string> limit_keys = {"time_multiplier",
                                          "time_safety_margin",
                                          "memory",
                                          "output",
                                          "code",
                                          "compilation_time",
                                          "compilation_memory",
                                          "validation_time",
                                          "validation_memory",
                                          "validation_output"};
const std::set<std::string> licenses = {
    "unknown",  "public domain", "cc0",       "cc by",
    "cc by-sa", "educational",   "permission"};

// A positive number, or nullopt.
std::optional<double> positive(const yaml_value &v) {
  // A mapping or list is refused here, before its text is looked at as a number.
  if (v.what != yaml_value::scalar || v.text.empty()) return std::nullopt;
  char *end = nullptr;
  double x = std::strtod(v.text.c_str(), &end);
  // The whole text has to be the number, so "10s" fails on the leftover "s". Writing !(x > 0)
  // instead of x <= 0 also refuses NaN, and isfinite refuses "inf" and values that overflow, such
  // as "1e999".
  if (*end != '\0' || !(x > 0) || !std::isfinite(x)) return std::nullopt;
  return x;
}

// Sets the limit `key` of `config` to `x` (MiB for the sizes, KiB for the
// code, seconds for the times).
void set_limit(const std::string &key, double x, package_config &config) {
  // The cast drops any fraction, which loses nothing for the sizes because read_limits lets only
  // whole numbers through for them. The times and factors below use x itself and keep their
  // fractions.
  auto bytes = static_cast<std::size_t>(x) * mib;
  if (key == "time_multiplier") config.limits.time_multiplier = x;
  if (key == "time_safety_margin") config.limits.time_safety_margin = x;
  if (key == "memory") config.limits.memory_bytes = bytes;
  if (key == "output") config.limits.output_bytes = bytes;
  // Dividing the MiB figure by 1024 makes it KiB: a code limit of 128 becomes 131072 bytes.
  if (key == "code") config.code_bytes = bytes / 1024;
  // The compilation limits have no branch here, so they are checked by read_limits but change
  // nothing in config.
  if (key == "validation_time") config.validation_seconds = x;
  if (key == "validation_memory") config.validation_memory = bytes;
  if (key == "validation_output") config.validation_output = bytes;
}

void read_limits(const yaml_value &limits, package_config &config,
                 std::vector<std::string> &faults) {
  if (limits.what != yaml_value::map) {
    faults.push_back("problem.yaml: limits is not a mapping");
    return;
  }
  for (const auto &[key, value] : limits.entries) {
    if (!limit_keys.count(key)) {
      faults.push_back("problem.yaml: unknown key limits." + key);
      continue;
    }
    auto x = positive(value);
    // The bound of 1e9 keeps the later multiplication by mib within a 64-bit size. The test on x
    // comes first because *x may not be read when positive returned nothing.
    bool whole = x && *x == std::floor(*x) && *x < 1e9;
    // Times and factors may be fractions, sizes may not: time_multiplier 1.5 is accepted, memory
    // 512.5 is a fault.
    bool need_whole = key != "time_multiplier" && key != "time_safety_margin" &&
                      key != "validation_time" && key != "compilation_time";
    if (!x || (need_whole && !whole)) {
      faults.push_back("problem.yaml: limits." + key + " is \"" + value.text +
                       "\", not a positive " +
                       (need_whole ? "whole number" : "number"));
      continue;
    }
    set_limit(key, *x, config);
  }
}

void check_license(const yaml_value &top, std::vector<std::string> &faults) {
  const yaml_value *license = find_key(top, "license");
  // A license that is not given counts as "unknown", which is in the list and needs no
  // rights_owner.
  std::string value = license ? scalar_of(license) : "unknown";
  if (!licenses.count(value)) {
    faults.push_back("problem.yaml: license \"" + value +
                     "\" is none of unknown, public domain, cc0, cc by, cc "
                     "by-sa, educational, permission");
    return;
  }
  if (value != "unknown" && value != "public domain" &&
      scalar_of(find_key(top, "rights_owner")).empty())
    faults.push_back("problem.yaml: license \"" + value +
                     "\" needs a rights_owner");
}

void read_validation(const yaml_value &top, package_config &config,
                     std::vector<std::string> &faults) {
  if (const yaml_value *v = find_key(top, "validation")) {
    std::string mode = scalar_of(v);
    if (mode == "custom")
      config.custom = true;
    else if (mode != "default")
      faults.push_back("problem.yaml: validation \"" + mode +
                       "\" is not handled (default or custom)");
  }
  if (const yaml_value *f = find_key(top, "validator_flags")) {
    // List items are taken as they stand, one flag each, while a plain value goes through
    // words_of.
    if (f->what == yaml_value::list)
      config.validator_flags = f->items;
    else
      config.validator_flags = words_of(scalar_of(f));
  }
}

// Unknown top keys, and mappings where a value belongs.
void check_top_keys(const yaml_value &top, std::vector<std::string> &faults) {
  for (const auto &[key, value] : top.entries) {
    // An unknown key gets this one fault only, whatever its value. Of the exempt keys, limits has
    // its shape checked in read_limits.
    if (!top_keys.count(key))
      faults.push_back("problem.yaml: unknown key " + key);
    else if (key != "limits" && key != "keywords" && key != "validator_flags" &&
             value.what == yaml_value::map)
      faults.push_back("problem.yaml: " + key + " is a mapping, not a value");
  }
}

// The type and the format version, where given, are the ones checked here.
void check_kind(const yaml_value &top, std::vector<std::string> &faults) {
  std::string type = scalar_of(find_key(top, "type"));
  // An absent or empty type passes, as does an empty version below; only a different value is a
  // fault.
  if (!type.empty() && type != "pass-fail")
    faults.push_back("problem.yaml: type \"" + type +
                     "\" is not handled (pass-fail only)");
  std::string version = scalar_of(find_key(top, "problem_format_version"));
  if (!version.empty() && version != "legacy")
    faults.push_back("problem.yaml: problem_format_version \"" + version +
                     "\" is not the legacy format checked here");
}

} // namespace

package_config read_config(const fs::path &package,
                           std::vector<std::string> &faults) {
  package_config config;
  fs::path file = package / "problem.yaml";
  // Without the file, the one fault is that it is missing, and the caller gets a config made up of
  // defaults.
  if (!fs::is_regular_file(file)) {
    faults.push_back("problem.yaml is missing");
    return config;
  }
  yaml_value top = parse_yaml(read_package_file(file), faults);
  check_top_keys(top, faults);
  if (const yaml_value *limits = find_key(top, "limits"))
    read_limits(*limits, config, faults);
  check_license(top, faults);
  read_validation(top, config, faults);
  config.uuid = scalar_of(find_key(top, "uuid"));
  check_kind(top, faults);
  return config;
}

} // namespace package
