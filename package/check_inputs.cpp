// The input validators of a package, held to the format: every .in
// accepted, every mangled copy and junk input refused by one at least.
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "harness/parallel.hpp"
#include "package/build_cache.hpp"
#include "package/check_parts.hpp"
#include "package/lines.hpp"
#include "package/mangling.hpp"
#include "package/programs.hpp"

namespace package {

namespace fs = std::filesystem;

namespace {

// Builds every program in `dir`; a failure is a fault.
std::vector<program> build_all(const fs::path &package, const fs::path &dir,
                               int jobs, std::vector<std::string> &faults) {
  auto found = programs_in(dir);
  std::vector<std::optional<program>> built(found.size());
  std::vector<std::string> errors(found.size());
  harness::in_parallel(found.size(), jobs, [&](std::size_t i) {
    try {
      built[i] = build_any(found[i], shared_build_folder(),
                           package_name(package, found[i]));
    } catch (const std::exception &e) {
      errors[i] = one_line(e.what());
    }
  });
  std::vector<program> ready;
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (built[i])
      ready.push_back(std::move(*built[i]));
    else
      faults.push_back(errors[i]);
  }
  return ready;
}

// Whether every validator accepts `input` (exit 42); the first refusal's
// reason in `why`.
bool all_accept(const std::vector<program> &validators,
                const std::string &input, const harness::run_limits &limits,
                std::string &why) {
  for (const program &v : validators) {
    auto r = run_unlimited_stack(v.command, {}, input, limits);
    if (r.end == harness::run_end::exited && r.status == 42) continue;
    why = v.name + ": " + harness::describe(r) +
          (r.err.empty() ? "" : ": " + one_line(r.err));
    return false;
  }
  return true;
}

// Inputs no problem has: binary bytes, the printable characters in a row.
std::vector<std::pair<std::string, std::string>> junk_inputs() {
  std::string bytes, printable;
  for (int i = 0; i < 1024; ++i)
    bytes += static_cast<char>((i * 151 + 7) & 255);
  for (char c = 32; c < 127; ++c) printable += c;
  return {{"binary junk", bytes},
          {"the printable characters in a row", printable + "\n"}};
}

// What the input validators made of one test's input and its mangled
// copies.
struct input_review {
  bool accepted = false;
  std::string why;                 // the refusal, when not accepted
  std::size_t mangled = 0;         // copies tried
  std::vector<std::string> passed; // the manglings every validator accepted
};

input_review review_input(const std::vector<program> &validators,
                          const std::string &input,
                          const harness::run_limits &limits) {
  input_review review;
  review.accepted = all_accept(validators, input, limits, review.why);
  for_each_mangled(input, [&](const char *what, const std::string &text) {
    ++review.mangled;
    std::string ignored;
    if (all_accept(validators, text, limits, ignored))
      review.passed.push_back(what);
  });
  return review;
}

} // namespace

// The copies are made test by test, so that only a few are held at once.
void check_inputs(const fs::path &package, const package_config &config,
                  const std::vector<package_test> &tests, int jobs,
                  package_check &check) {
  auto validators =
      build_all(package, package / "input_validators", jobs, check.faults);
  if (validators.empty()) {
    check.faults.push_back("input_validators/ holds no program that builds");
    return;
  }
  std::vector<input_review> reviews(tests.size());
  auto limits = validation_limits(config);
  harness::in_parallel(tests.size(), jobs, [&](std::size_t t) {
    reviews[t] = review_input(validators, tests[t].input, limits);
  });
  // A mangling accepted anywhere is one fault, naming the first test.
  std::map<std::string, std::pair<std::size_t, std::string>> lax;
  std::size_t mangled = 0, passed = 0;
  for (std::size_t t = 0; t < tests.size(); ++t) {
    const input_review &r = reviews[t];
    if (!r.accepted)
      check.faults.push_back("data/" + tests[t].name +
                             ".in is refused: " + r.why);
    mangled += r.mangled;
    passed += r.passed.size();
    for (const std::string &what : r.passed)
      if (lax[what].first++ == 0) lax[what].second = tests[t].name;
  }
  for (const auto &[what, text] : junk_inputs()) {
    std::string ignored;
    ++mangled;
    if (all_accept(validators, text, limits, ignored)) {
      ++passed;
      check.faults.push_back("the input validators accept " + what);
    }
  }
  for (const auto &[what, seen] : lax)
    check.faults.push_back("the input validators accept a copy with " + what +
                           " (" + std::to_string(seen.first) +
                           " inputs, first data/" + seen.second + ".in)");
  check.notes.push_back(std::to_string(tests.size()) + " inputs accepted by " +
                        std::to_string(validators.size()) + " input validator" +
                        (validators.size() == 1 ? "" : "s") + "; " +
                        std::to_string(mangled - passed) + " of " +
                        std::to_string(mangled) + " mangled copies refused");
}

} // namespace package
