/*
 * Builds a package folder per requested problem, with one vector of tests passed from step to
 * step. The tests are gathered from the judge's groups, checked by the input validator, thinned,
 * cleared of repeated inputs and answered by the reference. The data files are written next, then
 * problem.yaml, whose output limit comes from the largest answer, and last the submissions, filed
 * by running them on that data. A non-empty left_out takes a test out of the later steps and keeps
 * its reason for the report. Failures surface as export_error, which ends the export and leaves
 * what was already written in place.
 */
#include "tools/judge/export.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>

#include "cli/files.hpp"
#include "harness/judge_data.hpp"
#include "harness/judge_tests.hpp"
#include "harness/manifest.hpp"
#include "harness/parallel.hpp"
#include "harness/process.hpp"
#include "harness/run_end.hpp"
#include "package/files.hpp"
#include "package/filing.hpp"
#include "package/package_sources.hpp"
#include "package/programs.hpp"
#include "tools/judge/run.hpp"

namespace judge {

namespace fs = std::filesystem;

namespace {

// The rights owner and source the project's LICENSE (MIT) names; the
// format has no MIT entry, so the license is its "permission" with the
// owner given.
constexpr const char *rights_owner = "The solvers collection developers";
constexpr const char *source_name = "The solvers collection";

// The random group's seed and size: the judge's defaults. The generators
// also draw inputs outside the package's format (bytes that are not UTF-8,
// ship cells the two families read apart), so more are drawn per size and
// the first `random_cases` in the format are kept.
constexpr std::uint64_t random_seed = 1;
// Counted per size, not for the group, so two sizes can keep 20 tests between them.
constexpr int random_cases = 10;
// An upper bound on the search: a size with fewer than 10 accepted draws among its 60 simply keeps
// fewer, without an error.
constexpr int random_draws = 60;

// ---- SHA-1, for the name-based UUIDs ---------------------------------------

std::uint32_t rotl(std::uint32_t x, int n) {
  // n must be from 1 to 31, since a shift by 32 is undefined for a 32-bit value. The calls here
  // use 1, 5 and 30.
  return (x << n) | (x >> (32 - n));
}

// Folds one 64-byte block into h, so p needs 64 readable bytes. The result depends on the h left
// by the block before, hence blocks must come in message order.
void sha1_block(std::array<std::uint32_t, 5> &h, const unsigned char *p) {
  std::uint32_t w[80];
  // Building big-endian words by shifts gives the same digest on any host byte order. Widening
  // before the shift keeps a byte of 0x80 or more from being shifted into the sign bit of an int.
  for (int i = 0; i < 16; ++i)
    w[i] = std::uint32_t{p[4 * i]} << 24 | std::uint32_t{p[4 * i + 1]} << 16 |
           std::uint32_t{p[4 * i + 2]} << 8 | std::uint32_t{p[4 * i + 3]};
  for (int i = 16; i < 80; ++i)
    w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
  // The rounds work on copies because the incoming h is still needed for the sum at the end.
  std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
  for (int i = 0; i < 80; ++i) {
    std::uint32_t f, k;
    if (i < 20)
      f = (b & c) | (~b & d), k = 0x5a827999;
    else if (i < 40)
      f = b ^ c ^ d, k = 0x6ed9eba1;
    else if (i < 60)
      f = (b & c) | (b & d) | (c & d), k = 0x8f1bbcdc;
    else
      f = b ^ c ^ d, k = 0xca62c1d6;
    // The sum is meant to wrap modulo 2^32, which unsigned arithmetic guarantees. It needs the old
    // a and e, so it comes before the variables move along.
    std::uint32_t t = rotl(a, 5) + f + e + k + w[i];
    // Assigned from e back to a, so that each variable takes its neighbour's old value; the
    // reverse order would spread one value through all of them.
    e = d, d = c, c = rotl(b, 30), b = a, a = t;
  }
  h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e;
}

// Returns the raw 20-byte digest. The whole message is copied and padded in memory, which suits
// the short names hashed here.
std::array<unsigned char, 20> sha1(const std::string &message) {
  std::array<std::uint32_t, 5> h = {0x67452301, 0xefcdab89, 0x98badcfe,
                                    0x10325476, 0xc3d2e1f0};
  // Padding leaves exactly 8 bytes of the last block for the length. A 55-byte message becomes 56
  // with the marker byte and fits one block; a 56-byte one becomes 57, gets 63 zeros up to 120,
  // and fills two blocks.
  std::string padded = message + '\x80';
  while (padded.size() % 64 != 56) padded += '\0';
  // Taken from the message, not from padded, because the hashed length excludes the padding. It is
  // appended high byte first.
  std::uint64_t bits = std::uint64_t{message.size()} * 8;
  for (int i = 7; i >= 0; --i)
    padded += static_cast<char>((bits >> (8 * i)) & 0xff);
  for (std::size_t at = 0; at < padded.size(); at += 64)
    sha1_block(h, reinterpret_cast<const unsigned char *>(padded.data() + at));
  std::array<unsigned char, 20> digest;
  // Unpacks the words high byte first: byte 5 is h[1] shifted right by 16.
  for (int i = 0; i < 20; ++i)
    digest[i] = static_cast<unsigned char>(h[i / 4] >> (24 - 8 * (i % 4)));
  return digest;
}

// ---- files ------------------------------------------------------------------

// Writes the file, with the folders it goes in.
void write_file(const fs::path &path, std::string_view text) {
  // The error_code form turns a failure into an export_error instead of a filesystem_error. The
  // return value of create_directories is ignored because it is also false when the folder already
  // exists.
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec || !cli::write_file(path, text))
    throw export_error("cannot write " + path.string());
}

// A private folder for the builds, removed at the end.
class work_folder : public cli::scratch_folder {
public:
  // Checking made() here means that a constructed work_folder has its folder, so users of path()
  // need no check of their own.
  work_folder() : cli::scratch_folder("judge-export") {
    if (!made())
      throw export_error("cannot make a work folder in " + pattern());
  }
};

// Keeps a program's error text to one line for the report. Text without a newline is taken whole,
// since substr accepts npos; empty text or a leading newline gives "no message".
std::string first_line(const std::string &text) {
  std::string line = text.substr(0, text.find('\n'));
  return line.empty() ? "no message" : line;
}

// ---- tests ------------------------------------------------------------------

struct package_test {
  harness::judge_test test;
  std::string folder; // "sample", "secret/01-fixed", ...
  std::string stem;   // "03-one-segment"
  // Filled in by settle_tests; stays empty for a test left out before that step.
  std::string answer;
  std::string left_out; // why it is not in the package; empty: it is
};

// The numbers in the folder names fix the order of the secret groups. Any name not listed falls
// through to 03-limits, so a new group needs a line here and an entry in the list in tests_line.
std::string folder_of_group(const std::string &group) {
  if (group == "sample") return "sample";
  if (group == "fixed") return "secret/01-fixed";
  if (group == "random") return "secret/02-random";
  if (group == "domain") return "secret/04-domain";
  return "secret/03-limits";
}

// Gathers the groups in the order the later steps rely on: when two tests share an input, the
// earlier one stays, so a sample wins over a fixed test. Positions start from 1 in each group.
std::vector<package_test> judge_tests_of(const harness::solver_entry &ref) {
  std::vector<std::vector<harness::judge_test>> groups = {
      harness::sample_tests(ref.problem, ref.family),
      harness::fixed_tests(ref.problem, ref.family),
      harness::random_tests(ref.problem, ref.family, random_draws, random_seed),
      harness::limits_tests(ref.problem, ref.family),
      harness::package_tests(ref.problem)};
  std::vector<package_test> tests;
  for (auto &group : groups)
    for (std::size_t i = 0; i < group.size(); ++i) {
      package_test t;
      t.folder = folder_of_group(group[i].group);
      t.stem = test_file_stem(group[i].name, i + 1);
      // Moved last, because the folder and the stem above are read from group[i].
      t.test = std::move(group[i]);
      tests.push_back(std::move(t));
    }
  return tests;
}

// True when the run counts as an answer under the judge's own reading of its end. A run stopped by
// a limit is turned down at once; a signalled one still goes to judge_end, which decides from
// status, signal and error text.
bool answers(const harness::solver_entry &solver,
             const harness::run_result &r) {
  if (r.end != harness::run_end::exited && r.end != harness::run_end::signalled)
    return false;
  return harness::judge_end(solver.name, r.status, r.signal, r.err).kind ==
         harness::end_kind::answered;
}

// Leaves out a test whose input an earlier test of the package has: a
// verifier warns of identical inputs.
void drop_repeated_inputs(std::vector<package_test> &tests) {
  // Maps an input to the first test that has it. Tests already left out are skipped below, so a
  // refused test cannot push out a later one.
  std::map<std::string, std::string> first_of;
  for (auto &t : tests) {
    if (!t.left_out.empty()) continue;
    auto [at, fresh] = first_of.emplace(t.test.input, t.test.name);
    if (!fresh) t.left_out = "its input is that of " + at->second;
  }
}

// Leaves out the tests the input validator refuses.
void validate_tests(std::vector<package_test> &tests, const fs::path &validator,
                    int jobs) {
  harness::for_each_index(
      tests.size(), jobs,
      [&](std::size_t i) {
        // Tasks run in parallel without a lock: each writes to its own element, and the vector
        // does not change size meanwhile.
        package_test &t = tests[i];
        harness::run_limits limits;
        limits.wall_seconds = 60;
        auto v =
            harness::run_program({validator.string()}, t.test.input, limits);
        // 42 is the format's exit status for accepted input, so even a plain exit with 0 is a
        // refusal. A validator still running after 60 seconds, or killed by a signal, also leaves
        // the test out.
        if (v.end != harness::run_end::exited || v.status != 42)
          t.left_out = "the input validator refuses it: " + first_line(v.err);
      },
      [] {});
}

// The random group keeps the first `random_cases` draws of each size that
// the validator accepts, numbered anew; the other draws are dropped, and
// counted in `dropped`.
void keep_random_cases(std::vector<package_test> &tests, std::size_t &dropped) {
  // Keyed by the test's name up to its last '-': "random/small-10" counts under "random/small".
  std::map<std::string, int> kept_of_size;
  std::vector<package_test> kept;
  std::size_t position = 0;
  for (auto &t : tests) {
    if (t.test.group != "random") {
      kept.push_back(std::move(t));
      continue;
    }
    const std::string size = t.test.name.substr(0, t.test.name.rfind('-'));
    // Relies on validate_tests having set left_out. A refused draw does not use up a place, so a
    // later draw of the same size can take it.
    if (!t.left_out.empty() || kept_of_size[size] == random_cases) {
      ++dropped;
      continue;
    }
    ++kept_of_size[size];
    // The position runs on across sizes, while the name keeps its draw number: "random/small-12"
    // kept as the tenth becomes "10-small-12".
    t.stem = test_file_stem(t.test.name, ++position);
    kept.push_back(std::move(t));
  }
  tests = std::move(kept);
}

// Answers the tests by the reference; leaves out those some solver cannot
// answer within the package's memory.
void settle_tests(std::vector<package_test> &tests,
                  const harness::solver_entry &ref, const std::string &bin_dir,
                  int jobs) {
  truth_solver truth;
  truth.entry = ref;
  truth.path = bin_dir + "/" + ref.name;
  auto all = harness::solvers_of(ref.problem);
  // One slot per test, read after the parallel loop, so the error thrown is that of the first
  // failing test in order, whatever the scheduling. A reference without an answer ends the export;
  // it does not just drop the test.
  std::vector<std::string> failures(tests.size());
  harness::for_each_index(
      tests.size(), jobs,
      [&](std::size_t i) {
        package_test &t = tests[i];
        if (!t.left_out.empty()) return;
        auto answer = run_truth(truth, t.test.input);
        if (!answer.answered) {
          failures[i] = t.test.name + ": " + answer.error;
          return;
        }
        t.answer = std::move(answer.answer);
        // The default comparison ignores it; a verifier warns without it.
        if (!t.answer.empty() && t.answer.back() != '\n') t.answer += '\n';
        // Runs the problem's solvers on this input, some of them twice, which makes this the
        // costly step. An empty result keeps the test.
        t.left_out = address_space_misfit(all, bin_dir, t.test.input);
      },
      [] {});
  for (const auto &f : failures)
    if (!f.empty()) throw export_error(f);
}

// ---- one package ------------------------------------------------------------

struct problem_export {
  harness::solver_entry reference;
  fs::path dir;
  std::vector<package_test> tests;
  // Without a checker, problem.yaml gets no validation line and no output_validators folder is
  // written.
  std::optional<harness::source_file> checker;
  std::size_t random_dropped = 0; // random draws not kept
};

// Compiles a copy in the work folder, so the build's products stay out of the package, which
// receives the source alone. The returned program is usable as long as that folder exists.
fs::path build_validator(const harness::source_file &source,
                         const fs::path &work) {
  fs::path dir = work / "input_validator";
  write_file(dir / source.name, source.text);
  try {
    return package::build_program(dir / source.name, dir);
  } catch (const package::package_error &e) {
    throw export_error("the input validator " + source.name +
                       " does not build: " + e.what());
  }
}

// A test's .desc: its description, for the judges of a contest, so it
// names no file of the project and no solver (a solver's name becomes "one
// method"); a sample's names only what it is.
std::string package_description(const harness::judge_test &test) {
  if (test.group == "sample") return "a sample input";
  std::string text = test.description;
  // Goes through the solvers of all problems, not just this one. The search restarts from the
  // beginning after a replacement, so it ends only as long as no solver's name occurs within "one
  // method".
  for (const auto &solver : harness::manifest())
    for (std::size_t at; (at = text.find(solver.name)) != std::string::npos;)
      text.replace(at, solver.name.size(), "one method");
  return text;
}

// Writes the kept tests and returns the size in bytes of their largest answer, 0 if there are
// none. Answers must be settled before.
std::size_t write_data(const problem_export &p) {
  std::size_t largest = 0;
  for (const auto &t : p.tests) {
    if (!t.left_out.empty()) continue;
    // Suffixes are appended to the string rather than set as an extension, since a stem may
    // contain dots and replace_extension would cut it at the last one.
    fs::path base = p.dir / "data" / t.folder / t.stem;
    write_file(base.string() + ".in", t.test.input);
    write_file(base.string() + ".ans", t.answer);
    write_file(base.string() + ".desc", package_description(t.test) + "\n");
    largest = std::max(largest, t.answer.size());
  }
  return largest;
}

// The order of the result matters: write_submissions matches filing results to these candidates by
// index. The last field is true for reference and alternative solvers and false for other roles
// and for the kit's files.
std::vector<package::submission_candidate>
candidates_of(const std::string &problem) {
  std::vector<package::submission_candidate> candidates;
  for (const auto &solver : harness::solvers_of(problem)) {
    auto source = harness::solver_source(solver.name);
    candidates.push_back({source.name, source.text,
                          solver.role == harness::role::reference ||
                              solver.role == harness::role::alternative});
  }
  // The kit's wrong and slow submissions, each one self-contained file.
  const std::string kit =
      harness::reference_of(problem).folder + "/kit/submissions/";
  // Takes files lying directly in the submissions folder: with the prefix removed, "slow.cpp"
  // passes and "sub/slow.cpp" does not.
  for (const auto &f : harness::judge_files())
    if (f.path.starts_with(kit) &&
        f.path.find('/', kit.size()) == std::string_view::npos)
      candidates.push_back({std::string(f.path.substr(kit.size())),
                            std::string(f.text), false});
  return candidates;
}

// Gives a line such as "sample 2, secret/01-fixed 14". The fixed list sets the order, and folders
// without kept tests are omitted.
std::string tests_line(const std::vector<package_test> &tests) {
  std::map<std::string, int> counts;
  for (const auto &t : tests)
    if (t.left_out.empty()) ++counts[t.folder];
  std::string line;
  for (const char *folder : {"sample", "secret/01-fixed", "secret/02-random",
                             "secret/03-limits", "secret/04-domain"})
    if (counts[folder] > 0)
      line += std::string(line.empty() ? "" : ", ") + folder + " " +
              std::to_string(counts[folder]);
  return line;
}

// problem.yaml, the statement and the validators, beside data/ (written
// first: the output limit fits its largest answer).
int write_package_files(const problem_export &p,
                        const harness::source_file &validator) {
  const std::string &problem = p.reference.problem;
  const std::string path = p.reference.folder + "/kit/statement.tex";
  auto source = harness::judge_file(path);
  if (!source) throw export_error("the statement " + path + " is not built in");
  problem_statement statement;
  try {
    // Parsed before write_data runs, so a malformed statement fails before this problem's folder
    // has any file in it.
    statement = statement_of(*source);
  } catch (const export_error &e) {
    throw export_error(path + ": " + e.what());
  }
  yaml_facts facts;
  facts.title = statement.title;
  // Depends on the prefix and the problem's name alone. Changing either gives the package a new
  // identity, even with the same contents.
  facts.uuid = name_uuid("solvers-collection/" + problem);
  // Writes the data files as a side effect, so it has to come before problem.yaml, which states
  // the limit derived from them.
  facts.output_mib = output_limit_mib(write_data(p));
  facts.custom_checker = p.checker.has_value();
  write_file(p.dir / "problem.yaml", problem_yaml(facts));
  write_file(p.dir / "problem_statement" / "problem.en.tex", statement.tex);
  write_file(p.dir / "input_validators" / validator.name, validator.text);
  if (p.checker)
    write_file(p.dir / "output_validators" / p.checker->name, p.checker->text);
  return facts.output_mib;
}

package::filing write_submissions(const problem_export &p, int output_mib,
                                  int jobs) {
  package::package_limits limits;
  // The same memory and output figures that problem.yaml states, so submissions are filed under
  // the limits the package announces.
  limits.memory_bytes = package_memory_mib * mib;
  limits.output_bytes = static_cast<std::size_t>(output_mib) * mib;
  auto candidates = candidates_of(p.reference.problem);
  package::filing filed;
  try {
    // Works on the package folder, so the tests, problem.yaml and validators must be there
    // already.
    filed = package::file_submissions(p.dir, candidates, limits, jobs);
  } catch (const package::package_error &e) {
    throw export_error(p.reference.problem + ": " + e.what());
  }
  for (std::size_t i = 0; i < filed.submissions.size(); ++i) {
    const auto &s = filed.submissions[i];
    // A submission without a verdict gets no file but remains in the result, so the report can
    // give the reason.
    if (s.verdict)
      write_file(p.dir / "submissions" / package::folder_of(*s.verdict) /
                     s.file_name,
                 candidates[i].source);
  }
  return filed;
}

void print_report(const problem_export &p, const package::filing &filed,
                  std::ostream &report) {
  const std::string &problem = p.reference.problem;
  report << package_folder_name(problem) << " (" << problem
         << "): " << tests_line(p.tests) << "; time limit "
         << filed.time_limit_seconds << " s\n";
  if (p.random_dropped > 0)
    report << "  random: " << random_cases << " inputs per size kept of "
           << random_draws << " drawn, the first the input validator accepts\n";
  for (const auto &t : p.tests)
    if (!t.left_out.empty())
      report << "  test " << t.test.name << " left out: " << t.left_out << "\n";
  for (const auto &s : filed.submissions)
    report << "  " << s.file_name << ": "
           << (s.verdict ? package::folder_of(*s.verdict)
                         : std::string("left out"))
           << " (" << s.reason << ")\n";
  // Flushed per problem, so the reports of finished packages are out even if a later problem takes
  // long or throws.
  report.flush();
}

void export_problem(const std::string &problem, const export_request &request,
                    std::ostream &report) {
  // Lives until the function returns, because the validator built inside it is run by
  // validate_tests.
  work_folder work;
  problem_export p;
  p.reference = harness::reference_of(problem);
  p.dir = request.dir / package_folder_name(problem);
  p.tests = judge_tests_of(p.reference);
  p.checker = harness::output_validator_source(problem);
  auto validator = harness::input_validator_source(problem);
  validate_tests(p.tests, build_validator(validator, work.path()),
                 request.jobs);
  // Needs the validator's refusals, so it follows validate_tests.
  keep_random_cases(p.tests, p.random_dropped);
  // Comes after the random draws are thinned; earlier, a test could be left out as the repeat of a
  // draw that is then dropped itself. A random test left out here is not replaced, so a size may
  // end with fewer than 10.
  drop_repeated_inputs(p.tests);
  settle_tests(p.tests, p.reference, request.bin_dir, request.jobs);
  int output_mib = write_package_files(p, validator);
  print_report(p, write_submissions(p, output_mib, request.jobs), report);
}

} // namespace

// A run is tried within the limit first; only a run that does not answer
// there is tried again without it.
std::string address_space_misfit(const std::vector<harness::solver_entry> &all,
                                 const std::string &bin_dir,
                                 const std::string &input) {
  harness::run_limits probe;
  probe.cpu_seconds = 10;
  probe.wall_seconds = 30;
  probe.output_bytes = std::size_t{1} << 30;
  for (const auto &solver : all) {
    std::vector<std::string> command = {bin_dir + "/" + solver.name};
    harness::run_limits capped = probe;
    capped.address_space_bytes = package_memory_mib * mib;
    auto within = harness::run_program(command, input, capped);
    // A timeout is no sign of too little memory, so it counts as fitting, like an answer.
    if (within.end == harness::run_end::timed_out || answers(solver, within))
      continue;
    // A solver that fails without the cap too is not limited by memory. One that refuses the input
    // both times therefore does not leave the test out.
    if (answers(solver, harness::run_program(command, input, probe)))
      return solver.name + " answers it only with more than " +
             std::to_string(package_memory_mib) + " MiB of address space (" +
             harness::describe(within) + ")";
  }
  return "";
}

// Characters other than ASCII letters and digits are dropped, so problem names must differ in more
// than case or punctuation: "move_a" and "movea" would share a folder.
std::string package_folder_name(const std::string &problem) {
  std::string name;
  for (unsigned char c : problem)
    if (c < 0x80 && std::isalnum(c)) name += static_cast<char>(std::tolower(c));
  return name;
}

std::string name_uuid(std::string_view name) {
  // The URL namespace, 6ba7b811-9dad-11d1-80b4-00c04fd430c8, as bytes.
  static const unsigned char url_namespace[16] = {
      0x6b, 0xa7, 0xb8, 0x11, 0x9d, 0xad, 0x11, 0xd1,
      0x80, 0xb4, 0x00, 0xc0, 0x4f, 0xd4, 0x30, 0xc8};
  // The length is given because the namespace contains a zero byte, at which a constructor reading
  // a C string would stop.
  std::string message(reinterpret_cast<const char *>(url_namespace), 16);
  message += name;
  auto digest = sha1(message);
  // Puts the version, 5, in the high half of byte 6: 0xe7 becomes 0x57. The next line sets the top
  // two bits of byte 8 to the variant 10, so 0xea becomes 0xaa.
  digest[6] = static_cast<unsigned char>((digest[6] & 0x0f) | 0x50);
  digest[8] = static_cast<unsigned char>((digest[8] & 0x3f) | 0x80);
  std::string text;
  char hex[3];
  // A UUID holds 16 bytes, so the last 4 of the digest go unused. The dashes give groups of 8, 4,
  // 4, 4 and 12 digits.
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    std::snprintf(hex, sizeof hex, "%02x", digest[i]);
    text += hex;
  }
  return text;
}

std::string test_file_stem(std::string_view judge_name, std::size_t position) {
  // A name without '/' is kept whole: rfind gives npos, and adding 1 wraps it to 0.
  std::string_view base = judge_name.substr(judge_name.rfind('/') + 1);
  std::string stem = std::to_string(position);
  if (stem.size() < 2) stem.insert(0, "0");
  std::string rest;
  for (unsigned char c : base)
    rest += c < 0x80 && (std::isalnum(c) || c == '_' || c == '.' || c == '-')
                ? static_cast<char>(c)
                : '-';
  // Drops trailing signs, replaced or original: "odd name!" turns into "odd-name-" and then
  // "odd-name". A name of signs alone ends up empty, and the stem is then just the number.
  while (!rest.empty() &&
         !std::isalnum(static_cast<unsigned char>(rest.back())))
    rest.pop_back();
  return rest.empty() ? stem : stem + "-" + rest;
}

problem_statement statement_of(std::string_view tex) {
  constexpr std::string_view head = "\\problemname{";
  const std::size_t start = tex.find_first_not_of(" \n");
  if (start == std::string_view::npos || tex.substr(start, head.size()) != head)
    throw export_error("the statement does not start with \\problemname{");
  const std::size_t from = start + head.size();
  // Stops at whichever comes first, a brace or a newline, so a title running over its line is
  // refused. The first closing brace ends the title, which therefore cannot hold braces of its
  // own.
  const std::size_t close = tex.find_first_of("}\n", from);
  if (close == std::string_view::npos || tex[close] != '}' || close == from)
    throw export_error("the statement's \\problemname{...} is not closed on "
                       "its line, or is empty");
  std::string title;
  for (std::size_t i = from; i < close; ++i)
    if (tex[i] != '\\') title += tex[i]; // "\&" is "&"
  return {title, std::string(tex)};
}

std::string problem_yaml(const yaml_facts &facts) {
  std::ostringstream y;
  y << "name: " << facts.title << "\n"
    << "uuid: " << facts.uuid << "\n"
    << "source: " << source_name << "\n"
    << "license: permission\n"
    << "rights_owner: " << rights_owner << "\n"
    << "limits:\n"
    << "  time_multiplier: " << harness::default_time_multiplier << "\n"
    << "  time_safety_margin: " << harness::default_time_safety_margin << "\n"
    << "  memory: " << package_memory_mib << "\n"
    << "  output: " << facts.output_mib << "\n";
  // Present only for a custom checker; without the key the format's default comparison applies.
  if (facts.custom_checker) y << "validation: custom\n";
  return y.str();
}

int output_limit_mib(std::size_t largest_answer) {
  std::size_t twice = 2 * largest_answer;
  // Adding mib - 1 before dividing rounds up: an answer of 4 MiB and 1 byte doubles to 8 MiB and 2
  // bytes and gives 9, while one of exactly 4 MiB gives 8.
  return static_cast<int>(std::max<std::size_t>(8, (twice + mib - 1) / mib));
}

void prepare_export_dir(const fs::path &dir) {
  std::error_code ec;
  // With the error_code form a missing path is reported as not existing instead of throwing, and
  // falls through to being created below.
  auto status = fs::status(dir, ec);
  if (fs::exists(status)) {
    if (!fs::is_directory(status))
      throw export_error(dir.string() + " is not a folder");
    // A folder that cannot be read is refused as well, since is_empty then sets ec.
    if (!fs::is_empty(dir, ec) || ec)
      throw export_error(dir.string() +
                         " is not empty: give a new or empty folder");
    return;
  }
  if (!fs::create_directories(dir, ec) || ec)
    throw export_error("cannot make " + dir.string() + ": " + ec.message());
}

// Problems are exported one after another; request.jobs spreads the work within a problem. The
// first export_error ends the loop, and packages finished before it stay in place.
void export_packages(const export_request &request, std::ostream &report) {
  for (const auto &problem : request.problems)
    export_problem(problem, request, report);
}

} // namespace judge
