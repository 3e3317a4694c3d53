#include "tools/judge/strength.hpp"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <utility>

#include "cli/files.hpp"
#include "harness/parallel.hpp"
#include "harness/shrinking.hpp"
#include "package/build_cache.hpp"
#include "package/files.hpp"
#include "package/package_sources.hpp"
#include "package/programs.hpp"
#include "tools/judge/cache.hpp"
#include "tools/judge/counterexample.hpp"
#include "tools/judge/report.hpp"

namespace judge {
namespace fs = std::filesystem;

namespace {

// The search for an input that separates a mutant from the original: at
// most this many fresh random inputs, within this many seconds.
constexpr int search_inputs = 240;
constexpr double search_seconds = 60;
constexpr double shrink_seconds = 30;

// A folder of this run's own, removed when it ends.
class scratch_folder {
public:
  scratch_folder() {
    std::string pattern =
        (fs::temp_directory_path() / "judge-strength-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
      throw usage_error("cannot make a temporary folder");
    path_ = pattern;
  }
  ~scratch_folder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  scratch_folder(const scratch_folder &) = delete;
  scratch_folder &operator=(const scratch_folder &) = delete;
  const fs::path &path() const { return path_; }

private:
  fs::path path_;
};

// Builds `source` as the package's FILE_NAME into `builds`; nullopt when it
// does not compile.
std::optional<std::string> build(const std::string &source,
                                 const std::string &file_name,
                                 const fs::path &scratch, std::size_t id,
                                 const fs::path &builds) {
  fs::path dir = scratch / std::to_string(id);
  fs::create_directories(dir);
  {
    std::ofstream out(dir / file_name, std::ios::binary);
    out << source;
  }
  try {
    return package::build_program(dir / file_name, builds).string();
  } catch (const package::package_error &) {
    return std::nullopt;
  }
}

// The original's answers, run once per input under the mutants' limits:
// an input it does not answer within them (outside its domain, or too
// large for the limits) separates nothing.
class original_answers {
public:
  original_answers(std::string binary, const limits &l)
      : binary_(std::move(binary)), limits_(l) {}
  std::optional<std::string> on(const std::string &input) {
    {
      std::lock_guard<std::mutex> hold(lock_);
      if (auto found = seen_.find(input); found != seen_.end())
        return found->second;
    }
    auto r = harness::run_program({binary_}, input, run_limits_of(limits_));
    std::optional<std::string> answer;
    if (!run_fault(r, limits_)) answer = std::move(r.out);
    std::lock_guard<std::mutex> hold(lock_);
    seen_.emplace(input, answer);
    return answer;
  }

private:
  std::string binary_;
  limits limits_;
  std::mutex lock_;
  std::map<std::string, std::optional<std::string>> seen_;
};

struct judging {
  const options &opt;
  const harness::problem &p;
  const std::vector<test_result> &tests; // with their inputs and answers
  limits used;
};

// The mutant at `binary` on the chosen groups: per group, the first test
// that rejects it.
void judge_mutant(const judging &j, const std::string &binary,
                  mutant_result &m) {
  m.by_group.assign(j.opt.groups.size(), std::nullopt);
  for (const auto &t : j.tests) {
    std::size_t g = 0;
    while (j.opt.groups[g] != t.test->group) ++g;
    if (m.by_group[g] || !t.truth.answered) continue;
    test_result run =
        judge_input(j.p.name, {binary}, t.input, t.truth.answer, j.used, false);
    if (run.result.what != verdict::AC)
      m.by_group[g] = kill{t.test->group, t.test->name, run.result};
  }
  bool killed = false;
  for (const auto &k : m.by_group) killed = killed || k.has_value();
  m.state = killed ? mutant_state::killed : mutant_state::survivor;
}

// The inputs the search tries after the groups left out: fresh random
// ones, every size in turn, from seeds the random group does not use.
std::string search_input(const judging &j, const std::string &family, int k) {
  harness::rng random(j.opt.seed + 1000003ULL + static_cast<unsigned>(k / 3));
  return j.p.generate_for ? j.p.generate_for(random, k % 3, family)
                          : j.p.generate(random, k % 3);
}

// `input` with each token passed through `edit`, the whitespace kept.
template <class Edit>
std::string tokens_edited(const std::string &input, Edit edit) {
  std::string out;
  for (std::size_t at = 0; at < input.size();) {
    std::size_t end = input.find_first_of(" \t\n\r\v\f", at);
    if (end == at) {
      out += input[at++];
      continue;
    }
    if (end == std::string::npos) end = input.size();
    out += edit(input.substr(at, end - at));
    at = end;
  }
  return out;
}

bool is_number(const std::string &token) {
  std::size_t digits = token[0] == '-' ? 1 : 0;
  return digits < token.size() &&
         token.find_first_not_of("0123456789", digits) == std::string::npos;
}

// A variant of `input` at the extremes its solver may take: every name (a
// token that is not a number) behind one shared prefix of 8 to 24 bytes,
// or one number in eight replaced by an extreme of the 32- and 64-bit
// ranges. The original's own checks of its input keep the variants
// outside its domain out: it answers none of them.
std::string at_the_extremes(const std::string &input, harness::rng &random) {
  static const char *const extremes[] = {"0",
                                         "1",
                                         "-1",
                                         "2147483647",
                                         "-2147483648",
                                         "2147483648",
                                         "4294967295",
                                         "4294967296",
                                         "1000000000",
                                         "1000000000000000000",
                                         "4611686018427387903",
                                         "-4611686018427387904",
                                         "9223372036854775807",
                                         "-9223372036854775808"};
  if (random.chance(50)) {
    std::string prefix(static_cast<std::size_t>(random.range(8, 24)), 'p');
    return tokens_edited(input, [&](const std::string &t) {
      return is_number(t) ? t : prefix + t;
    });
  }
  bool first = true; // the first number is a count: kept
  return tokens_edited(input, [&](const std::string &t) -> std::string {
    if (!is_number(t) || std::exchange(first, false) || !random.chance(12))
      return t;
    return extremes[random.below(std::size(extremes))];
  });
}

// How the mutant fails on `input` against the original, if it does.
std::optional<failure_shown> separates(const judging &j,
                                       original_answers &original,
                                       const std::string &binary,
                                       const std::string &input) {
  auto expected = original.on(input);
  if (!expected) return std::nullopt;
  test_result t =
      judge_input(j.p.name, {binary}, input, *expected, j.used, false);
  if (t.result.what == verdict::AC) return std::nullopt;
  return failure_shown{*expected, t.output, t.result};
}

void search(const judging &j, const std::string &family,
            const std::vector<harness::judge_test> &others,
            original_answers &original, const std::string &binary,
            mutant_result &m) {
  using clock = std::chrono::steady_clock;
  auto deadline =
      clock::now() + std::chrono::duration_cast<clock::duration>(
                         std::chrono::duration<double>(search_seconds));
  std::optional<std::pair<std::string, failure_shown>> found;
  for (const auto &t : others)
    if (auto f = separates(j, original, binary, t.input)) {
      found.emplace(t.input, *f);
      break;
    }
  // Each fresh input, then a variant of it at the extremes.
  harness::rng random(j.opt.seed);
  for (int k = 0; !found && k < search_inputs && clock::now() < deadline; ++k) {
    std::string input = search_input(j, family, k / 2);
    if (k % 2 == 1) input = at_the_extremes(input, random);
    if (auto f = separates(j, original, binary, input))
      found.emplace(input, *f);
  }
  if (!found) {
    m.state = mutant_state::equivalent;
    return;
  }
  auto shows = [&](const std::string &input) -> std::optional<failure_shown> {
    auto f = separates(j, original, binary, input);
    if (!f || !same_failure(found->second.result, f->result))
      return std::nullopt;
    return f;
  };
  auto shrunk = harness::shrink_input<failure_shown>(found->first, j.p.reduce,
                                                     shows, 1, shrink_seconds);
  failure_shown shown = shrunk.evidence ? *shrunk.evidence : found->second;
  m.input = shrunk.input;
  m.expected = shown.expected;
  m.actual = shown.actual;
  m.result = shown.result;
  m.steps = shrunk.steps;
  m.minimal = shrunk.minimal;
}

// The tests of the groups not chosen, where the search looks first.
std::vector<harness::judge_test> left_out_tests(const options &opt,
                                                const std::string &family) {
  std::vector<harness::judge_test> out;
  auto chosen = [&](const char *g) {
    return std::find(opt.groups.begin(), opt.groups.end(), g) !=
           opt.groups.end();
  };
  auto add = [&](std::vector<harness::judge_test> part) {
    for (auto &t : part) out.push_back(std::move(t));
  };
  if (!chosen("sample")) add(harness::sample_tests(opt.problem, family));
  if (!chosen("fixed")) add(harness::fixed_tests(opt.problem, family));
  if (!chosen("limits")) add(harness::limits_tests(opt.problem, family));
  if (!chosen("random"))
    add(harness::random_tests(opt.problem, family, opt.cases, opt.seed));
  return out;
}

fs::path builds_folder(const options &opt, const fs::path &scratch) {
  if (opt.no_cache) return scratch / "builds";
  std::string dir =
      opt.cache_dir.empty() ? cli::judge_cache_dir() : opt.cache_dir;
  answer_cache check(dir); // the same safety rules as the answers'
  if (!check.enabled()) return scratch / "builds";
  // Each mutant is a build of its own: those unused for two weeks go.
  fs::path builds = fs::path(dir) / "strength-builds";
  package::prune_builds(builds);
  return builds;
}

// The text mutated: --source FILE, else the solver's bundled source.
harness::source_file own_source(const options &opt,
                                const harness::solver_entry &solver) {
  if (opt.source_file.empty()) return harness::solver_source(solver.name);
  std::ifstream in(opt.source_file, std::ios::binary);
  if (!in) throw usage_error("--source: cannot read " + opt.source_file);
  std::string text{std::istreambuf_iterator<char>(in),
                   std::istreambuf_iterator<char>()};
  std::string name = fs::path(opt.source_file).filename().string();
  if (fs::path(name).extension() != ".cpp")
    throw usage_error("--source takes a C++ file (FILE.cpp), not " + name);
  return {name, text};
}

} // namespace

std::size_t strength_report::count(mutant_state s) const {
  std::size_t n = 0;
  for (const auto &m : mutants) n += m.state == s;
  return n;
}

std::size_t strength_report::killed_by(std::size_t group) const {
  std::size_t n = 0;
  for (const auto &m : mutants)
    n += m.state == mutant_state::killed && m.by_group[group].has_value();
  return n;
}

double strength_report::score() const {
  std::size_t killed = count(mutant_state::killed),
              counted = killed + count(mutant_state::survivor);
  return counted == 0
             ? 1.0
             : static_cast<double>(killed) / static_cast<double>(counted);
}

harness::solver_entry strength_solver(const options &opt) {
  if (!harness::find_problem(opt.problem))
    throw usage_error("unknown problem '" + opt.problem + "'");
  const auto &name = opt.solver ? opt.solver : opt.as;
  if (!name) return harness::reference_of(opt.problem);
  const harness::solver_entry *e = harness::find_solver(*name);
  if (!e || e->problem != opt.problem)
    throw usage_error(std::string(opt.solver ? "--solver " : "--as ") + *name +
                      " is not a solver of " + opt.problem);
  return *e;
}

int run_strength(
    const options &opt, const harness::problem &p,
    const harness::solver_entry &solver, const truth_solver &truth,
    const std::vector<harness::judge_test> &tests,
    const std::function<limits(const std::vector<test_result> &)> &resolve) {
  harness::source_file source = own_source(opt, solver);
  strength_report r;
  r.problem = p.name;
  r.solver = opt.source_file.empty() ? solver.name : source.name;
  r.family = truth.entry.family;
  r.folder = opt.source_file.empty() ? solver.folder + "/" : "";
  r.truth = truth.entry.name;
  r.groups = opt.groups;
  auto sites =
      mutation_sites(source.text, opt.source_file.empty() ? "" : source.name);
  r.sites = sites.size();
  for (auto &m : draw_mutations(sites, opt.mutants, opt.seed))
    r.mutants.push_back({std::move(m), {}, {}, {}, {}, {}, {}, 0, true});

  progress shown(opt.problem);
  std::vector<test_result> results;
  for (const auto &t : tests)
    results.push_back({&t, {}, {}, 0, 0, {}, {}, {}, {}});
  answer_cache cache(opt.no_cache            ? ""
                     : opt.cache_dir.empty() ? cli::judge_cache_dir()
                                             : opt.cache_dir);
  if (truth.identity.empty()) {
    std::fprintf(stderr, "judge: truth solver %s is not built (%s)\n",
                 truth.entry.name.c_str(), truth.path.c_str());
    return 2;
  }
  find_truths(results, truth, cache, opt.jobs, shown);
  // Every mutant runs on every test: each input is made once and held.
  hold_inputs(results, truth, cache, opt.jobs);
  for (const auto &t : results)
    if (!t.truth.answered) {
      shown.finish();
      std::fprintf(stderr, "judge: %s: %s\n", t.test->name.c_str(),
                   t.truth.error.c_str());
      return 2;
    }
  r.used = resolve(results);
  judging j{opt, p, results, r.used};

  scratch_folder scratch;
  fs::path builds = builds_folder(opt, scratch.path());
  auto original_binary =
      build(source.text, source.name, scratch.path(), r.mutants.size(), builds);
  if (!original_binary) {
    shown.finish();
    std::fprintf(stderr, "judge: the source of %s does not build\n",
                 solver.name.c_str());
    return 2;
  }
  std::vector<std::string> binaries(r.mutants.size());
  shown.start("building and judging mutants", r.mutants.size());
  harness::for_each_index(
      r.mutants.size(), opt.jobs,
      [&](std::size_t i) {
        auto binary = build(apply_mutation(source.text, r.mutants[i].edit),
                            source.name, scratch.path(), i, builds);
        if (!binary) return;
        binaries[i] = *binary;
        judge_mutant(j, *binary, r.mutants[i]);
      },
      [&] { shown.step(); });

  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < r.mutants.size(); ++i)
    if (r.mutants[i].state == mutant_state::survivor) open.push_back(i);
  auto others = left_out_tests(opt, r.family);
  original_answers original(*original_binary, r.used);
  shown.start("searching for separating inputs", open.size());
  harness::for_each_index(
      open.size(), opt.jobs,
      [&](std::size_t k) {
        search(j, r.family, others, original, binaries[open[k]],
               r.mutants[open[k]]);
      },
      [&] { shown.step(); });
  shown.finish();

  if (opt.json)
    print_strength_json(opt, r);
  else
    print_strength_text(opt, r);
  std::fflush(stdout);
  return opt.min_score && r.score() < *opt.min_score ? 1 : 0;
}

} // namespace judge
