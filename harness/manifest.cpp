// The manifest reader, and the manifest of this build compiled in once.
#include "harness/manifest.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <sstream>

#include "harness/manifest_data.hpp"

namespace harness {

namespace {

// Both name tables are in the order of their enumerations: name_of casts a value to an index and
// the parsers cast an index back. Reordering one side alone would silently change the meaning of
// manifest lines.
constexpr std::array<std::string_view, 4> role_names = {
    "reference", "alternative", "slow", "flawed"};
constexpr std::array<std::string_view, 3> end_names = {"-", "assertion",
                                                       "counter"};

template <std::size_t N>
std::string choices(const std::array<std::string_view, N> &names) {
  std::string text;
  for (auto name : names)
    text += (text.empty() ? "" : ", ") + std::string(name);
  return text;
}

// The match is exact and case-sensitive, so "Slow" is not found.
template <std::size_t N>
std::optional<std::size_t>
index_in(const std::array<std::string_view, N> &names, std::string_view text) {
  auto at = std::find(names.begin(), names.end(), text);
  if (at == names.end()) return std::nullopt;
  return static_cast<std::size_t>(at - names.begin());
}

// The columns of a solver line, in order.
constexpr int columns = 7;

// Parses one line and knows where it stands, so that each error can name its place. It keeps a
// reference to the file name and must not outlive that string.
struct line_reader {
  const std::string &file;
  int number;

  // Being noreturn, it lets parse() dereference its optionals right after the check that calls it.
  [[noreturn]] void fail(const std::string &what) const {
    throw manifest_error(file + ":" + std::to_string(number) + ": " + what);
  }

  solver_entry parse(const std::string &line) const {
    std::istringstream in(line);
    std::vector<std::string> fields;
    // The size is tested before the read: once six words are held, the loop stops without taking
    // the first word of the summary.
    for (std::string field; fields.size() + 1 < columns && in >> field;)
      fields.push_back(field);
    std::string summary;
    // The summary is the rest of the line, inner spaces included. On a line that is too short the
    // stream has already failed and the summary stays empty.
    std::getline(in >> std::ws, summary);
    // A summary counts as one column however many words it has, so a line of four words is
    // reported as "4 columns, not 7".
    if (fields.size() + 1 < columns || summary.empty())
      fail(std::to_string(fields.size() + !summary.empty()) + " columns, not " +
           std::to_string(columns) +
           " (problem solver role family folder ends summary)");
    solver_entry e;
    e.problem = fields[0];
    e.name = fields[1];
    auto r = role_named(fields[2]);
    if (!r)
      fail("unknown role '" + fields[2] + "' (" + choices(role_names) + ")");
    e.role = *r;
    e.family = fields[3];
    e.folder = fields[4];
    auto end = end_named(fields[5]);
    if (!end)
      fail("unknown end '" + fields[5] + "' (" + choices(end_names) + ")");
    e.ends = *end;
    e.summary = summary;
    e.line = number;
    return e;
  }
};

} // namespace

std::string_view name_of(role r) { return role_names[static_cast<int>(r)]; }
std::string_view name_of(solver_end e) {
  return end_names[static_cast<int>(e)];
}

std::optional<role> role_named(std::string_view text) {
  auto at = index_in(role_names, text);
  return at ? std::optional<role>(static_cast<role>(*at)) : std::nullopt;
}

std::optional<solver_end> end_named(std::string_view text) {
  auto at = index_in(end_names, text);
  return at ? std::optional<solver_end>(static_cast<solver_end>(*at))
            : std::nullopt;
}

// A role without a case here would get nullopt and so never be chosen as the truth.
std::optional<int> truth_rank(role r) {
  switch (r) {
  case role::reference:
    return 0;
  case role::alternative:
    return 1;
  case role::slow:
    return 2;
  case role::flawed:
    break;
  }
  return std::nullopt;
}

std::vector<solver_entry> read_manifest(const std::string &text,
                                        const std::string &file) {
  std::vector<solver_entry> entries;
  std::set<std::string> names, problems_seen;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Counted before the skip below, so blank lines and remarks are included and the number
    // matches the text.
    ++number;
    // The blank test comes first, so line[0] is read only on a line that has characters. A '#'
    // after leading spaces does not start a remark.
    if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#')
      continue;
    line_reader reader{file, number};
    solver_entry e = reader.parse(line);
    // Names are unique across all problems, because find_solver looks a solver up by its name
    // alone.
    if (!names.insert(e.name).second)
      reader.fail("duplicate solver '" + e.name + "'");
    // With lines of problems A, A, B, A, the second continues A, but the fourth does not follow an
    // A line and A was already seen, so it is refused.
    bool continues = !entries.empty() && entries.back().problem == e.problem;
    if (!continues && !problems_seen.insert(e.problem).second)
      reader.fail("problem '" + e.problem +
                  "' continues after another problem's lines");
    entries.push_back(std::move(e));
  }
  return entries;
}

// Parsed on the first call and kept until the program ends. If parsing throws, the static stays
// uninitialised and the next call tries again.
const std::vector<solver_entry> &manifest() {
  static const auto entries = read_manifest(manifest_text);
  return entries;
}

// Comparing with the last name is enough, since read_manifest refuses a problem whose lines are
// split.
std::vector<std::string> problem_names() {
  std::vector<std::string> names;
  for (const auto &e : manifest())
    if (names.empty() || names.back() != e.problem) names.push_back(e.problem);
  return names;
}

std::vector<solver_entry> solvers_of(const std::string &problem) {
  std::vector<solver_entry> result;
  for (const auto &e : manifest())
    if (e.problem == problem) result.push_back(e);
  return result;
}

std::vector<solver_entry> family_of(const std::string &problem,
                                    const std::string &family) {
  std::vector<solver_entry> result;
  for (const auto &e : solvers_of(problem))
    if (e.family == family) result.push_back(e);
  return result;
}

// The pointer leads into the manifest's own static vector, so it stays valid after the call.
const solver_entry *find_solver(const std::string &name) {
  for (const auto &e : manifest())
    if (e.name == name) return &e;
  return nullptr;
}

solver_entry reference_of(const std::string &problem) {
  for (const auto &e : solvers_of(problem))
    if (e.role == role::reference) return e;
  // This default entry also has the role reference, so a caller can recognise it only by its empty
  // name.
  return {};
}

// One pass that replaces the best only for a strictly lower rank. For slow, alternative, flawed,
// alternative it takes index 0, then 1, skips 2, and keeps 1 at the equal rank of 3.
std::optional<std::size_t>
best_truth(const std::vector<solver_entry> &solvers,
           const std::function<bool(std::size_t)> &usable) {
  std::optional<std::size_t> best;
  int best_rank = 0;
  for (std::size_t i = 0; i < solvers.size(); ++i) {
    auto rank = truth_rank(solvers[i].role);
    // The order matters: the rank is dereferenced only after it is known to exist, `usable` is
    // called only when it holds a function, and best_rank counts only once a best is set.
    if (!rank || (usable && !usable(i)) || (best && *rank >= best_rank))
      continue;
    best = i;
    best_rank = *rank;
  }
  return best;
}

} // namespace harness
