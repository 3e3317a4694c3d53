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
constexpr int random_cases = 10;
constexpr int random_draws = 60;

// ---- SHA-1, for the name-based UUIDs ---------------------------------------

std::uint32_t rotl(std::uint32_t x, int n) {
  return (x << n) | (x >> (32 - n));
}

void sha1_block(std::array<std::uint32_t, 5> &h, const unsigned char *p) {
  std::uint32_t w[80];
  for (int i = 0; i < 16; ++i)
    w[i] = std::uint32_t{p[4 * i]} << 24 | std::uint32_t{p[4 * i + 1]} << 16 |
           std::uint32_t{p[4 * i + 2]} << 8 | std::uint32_t{p[4 * i + 3]};
  for (int i = 16; i < 80; ++i)
    w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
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
    std::uint32_t t = rotl(a, 5) + f + e + k + w[i];
    e = d, d = c, c = rotl(b, 30), b = a, a = t;
  }
  h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e;
}

std::array<unsigned char, 20> sha1(const std::string &message) {
  std::array<std::uint32_t, 5> h = {0x67452301, 0xefcdab89, 0x98badcfe,
                                    0x10325476, 0xc3d2e1f0};
  std::string padded = message + '\x80';
  while (padded.size() % 64 != 56) padded += '\0';
  std::uint64_t bits = std::uint64_t{message.size()} * 8;
  for (int i = 7; i >= 0; --i)
    padded += static_cast<char>((bits >> (8 * i)) & 0xff);
  for (std::size_t at = 0; at < padded.size(); at += 64)
    sha1_block(h, reinterpret_cast<const unsigned char *>(padded.data() + at));
  std::array<unsigned char, 20> digest;
  for (int i = 0; i < 20; ++i)
    digest[i] = static_cast<unsigned char>(h[i / 4] >> (24 - 8 * (i % 4)));
  return digest;
}

// ---- files ------------------------------------------------------------------

// Writes the file, with the folders it goes in.
void write_file(const fs::path &path, std::string_view text) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec || !cli::write_file(path, text))
    throw export_error("cannot write " + path.string());
}

// A private folder for the builds and pandoc's filter, removed at the end.
class work_folder : public cli::scratch_folder {
public:
  work_folder() : cli::scratch_folder("judge-export") {
    if (!made())
      throw export_error("cannot make a work folder in " + pattern());
  }
};

std::string first_line(const std::string &text) {
  std::string line = text.substr(0, text.find('\n'));
  return line.empty() ? "no message" : line;
}

// ---- pandoc -----------------------------------------------------------------

// The page's sections become the statement's (\section*, one level up),
// tables plain tabulars (the statement classes of the judges load no table
// packages), links (to other pages of the project) their text, and the
// page's mathematical signs LaTeX's own (pdflatex knows no "≤").
constexpr const char *pandoc_filter = R"lua(local signs = {
  ["±"] = "\\pm", ["·"] = "\\cdot", ["×"] = "\\times", ["Σ"] = "\\Sigma",
  ["−"] = "-", ["≤"] = "\\leq", ["≥"] = "\\geq"}
function Str(el)
  local out, run = {}, ""
  for _, code in utf8.codes(el.text) do
    local c = utf8.char(code)
    if signs[c] then
      if run ~= "" then out[#out + 1] = pandoc.Str(run) end
      out[#out + 1] = pandoc.RawInline("latex", "\\ensuremath{" .. signs[c] .. "}")
      run = ""
    else
      run = run .. c
    end
  end
  if run ~= "" then out[#out + 1] = pandoc.Str(run) end
  return out
end
local plain = {["±"] = "+-", ["·"] = "*", ["×"] = "x", ["Σ"] = "Sum",
  ["−"] = "-", ["≤"] = "<=", ["≥"] = ">=", ["…"] = "..."}
local function ascii(el)
  for sign, text in pairs(plain) do el.text = el.text:gsub(sign, text) end
  return el
end
CodeBlock, Code = ascii, ascii
-- A shell session with a built solver shows the project, not the problem:
-- it goes, and so does the sentence that leads into it.
local function leads_in(block)
  if block == nil or block.t ~= "Para" then return false end
  local last = block.content[#block.content]
  return last ~= nil and last.t == "Str" and last.text:sub(-1) == ":"
end
function Blocks(blocks)
  local out = {}
  for _, b in ipairs(blocks) do
    if b.t == "CodeBlock" and b.text:find("build/bin/", 1, true) then
      if leads_in(out[#out]) then out[#out] = nil end
    else
      out[#out + 1] = b
    end
  end
  return out
end
local function latex(blocks)
  return (pandoc.write(pandoc.Pandoc(blocks), "latex"):gsub("%s+$", ""))
end
function Header(el)
  local names = {"section", "section", "subsection", "subsubsection"}
  local text = latex({pandoc.Plain(el.content)})
  return pandoc.RawBlock("latex", "\\" .. names[math.min(el.level, 4)] ..
                                  "*{" .. text .. "}")
end
function Link(el)
  return el.content
end
function Table(el)
  local rows = {}
  local function add(row)
    local cells = {}
    for _, c in ipairs(row.cells) do
      cells[#cells + 1] = latex(c.contents):gsub("\n", " ")
    end
    rows[#rows + 1] = table.concat(cells, " & ") .. " \\\\"
  end
  for _, r in ipairs(el.head.rows) do add(r) end
  local head = #rows
  for _, body in ipairs(el.bodies) do
    for _, r in ipairs(body.body) do add(r) end
  end
  local width = string.format("%.2f", 0.8 / math.max(#el.colspecs - 1, 1))
  local columns = "l" .. string.rep("p{" .. width .. "\\textwidth}",
                                     #el.colspecs - 1)
  local out = {"\\begin{tabular}{" .. columns .. "}", "\\hline"}
  for i, r in ipairs(rows) do
    out[#out + 1] = r
    if i == head then out[#out + 1] = "\\hline" end
  end
  out[#out + 1] = "\\hline"
  out[#out + 1] = "\\end{tabular}"
  return pandoc.RawBlock("latex", table.concat(out, "\n"))
end
)lua";

harness::run_result run_pandoc(const std::vector<std::string> &args,
                               const std::string &input) {
  harness::run_limits limits;
  limits.wall_seconds = 120;
  auto r = harness::run_program(args, input, limits);
  if (r.end == harness::run_end::start_failed)
    throw export_error("pandoc is needed to convert the statements and was "
                       "not found in PATH (Debian: apt-get install pandoc)");
  if (r.end != harness::run_end::exited || r.status != 0)
    throw export_error("pandoc failed: " + (r.err.empty() ? harness::describe(r)
                                                          : first_line(r.err)));
  return r;
}

// ---- tests ------------------------------------------------------------------

struct package_test {
  harness::judge_test test;
  std::string folder; // "sample", "secret/01-fixed", ...
  std::string stem;   // "03-one-segment"
  std::string answer;
  std::string left_out; // why it is not in the package; empty: it is
};

std::string folder_of_group(const std::string &group) {
  if (group == "sample") return "sample";
  if (group == "fixed") return "secret/01-fixed";
  if (group == "random") return "secret/02-random";
  if (group == "domain") return "secret/04-domain";
  return "secret/03-limits";
}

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
      t.test = std::move(group[i]);
      tests.push_back(std::move(t));
    }
  return tests;
}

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
        package_test &t = tests[i];
        harness::run_limits limits;
        limits.wall_seconds = 60;
        auto v =
            harness::run_program({validator.string()}, t.test.input, limits);
        if (v.end != harness::run_end::exited || v.status != 42)
          t.left_out = "the input validator refuses it: " + first_line(v.err);
      },
      [] {});
}

// The random group keeps the first `random_cases` draws of each size that
// the validator accepts, numbered anew; the other draws are dropped, and
// counted in `dropped`.
void keep_random_cases(std::vector<package_test> &tests, std::size_t &dropped) {
  std::map<std::string, int> kept_of_size;
  std::vector<package_test> kept;
  std::size_t position = 0;
  for (auto &t : tests) {
    if (t.test.group != "random") {
      kept.push_back(std::move(t));
      continue;
    }
    const std::string size = t.test.name.substr(0, t.test.name.rfind('-'));
    if (!t.left_out.empty() || kept_of_size[size] == random_cases) {
      ++dropped;
      continue;
    }
    ++kept_of_size[size];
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
  std::optional<harness::source_file> checker;
  std::size_t random_dropped = 0; // random draws not kept
};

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

std::size_t write_data(const problem_export &p) {
  std::size_t largest = 0;
  for (const auto &t : p.tests) {
    if (!t.left_out.empty()) continue;
    fs::path base = p.dir / "data" / t.folder / t.stem;
    write_file(base.string() + ".in", t.test.input);
    write_file(base.string() + ".ans", t.answer);
    write_file(base.string() + ".desc", t.test.description + "\n");
    largest = std::max(largest, t.answer.size());
  }
  return largest;
}

std::vector<package::submission_candidate>
candidates_of(const std::string &problem) {
  std::vector<package::submission_candidate> candidates;
  for (const auto &solver : harness::solvers_of(problem)) {
    auto source = harness::solver_source(solver.name);
    candidates.push_back({source.name, source.text,
                          solver.role == harness::role::reference ||
                              solver.role == harness::role::alternative});
  }
  return candidates;
}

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
                        const harness::source_file &validator,
                        const fs::path &work) {
  const std::string &problem = p.reference.problem;
  auto page = harness::judge_file("docs/" + problem + ".md");
  if (!page)
    throw export_error("the page docs/" + problem + ".md is not built in");
  auto statement = statement_of(*page);
  yaml_facts facts;
  facts.title = statement.title;
  facts.uuid = name_uuid("solvers-collection/" + problem);
  facts.output_mib = output_limit_mib(write_data(p));
  facts.custom_checker = p.checker.has_value();
  write_file(p.dir / "problem.yaml", problem_yaml(facts));
  write_file(p.dir / "problem_statement" / "problem.en.tex",
             latex_statement(statement, work));
  write_file(p.dir / "input_validators" / validator.name, validator.text);
  if (p.checker)
    write_file(p.dir / "output_validators" / p.checker->name, p.checker->text);
  return facts.output_mib;
}

package::filing write_submissions(const problem_export &p, int output_mib,
                                  int jobs) {
  package::package_limits limits;
  limits.memory_bytes = package_memory_mib * mib;
  limits.output_bytes = static_cast<std::size_t>(output_mib) * mib;
  auto candidates = candidates_of(p.reference.problem);
  package::filing filed;
  try {
    filed = package::file_submissions(p.dir, candidates, limits, jobs);
  } catch (const package::package_error &e) {
    throw export_error(p.reference.problem + ": " + e.what());
  }
  for (std::size_t i = 0; i < filed.submissions.size(); ++i) {
    const auto &s = filed.submissions[i];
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
  report.flush();
}

void export_problem(const std::string &problem, const export_request &request,
                    std::ostream &report) {
  work_folder work;
  problem_export p;
  p.reference = harness::reference_of(problem);
  p.dir = request.dir / package_folder_name(problem);
  p.tests = judge_tests_of(p.reference);
  p.checker = harness::output_validator_source(problem);
  auto validator = harness::input_validator_source(problem);
  validate_tests(p.tests, build_validator(validator, work.path()),
                 request.jobs);
  keep_random_cases(p.tests, p.random_dropped);
  drop_repeated_inputs(p.tests);
  settle_tests(p.tests, p.reference, request.bin_dir, request.jobs);
  int output_mib = write_package_files(p, validator, work.path());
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
    if (within.end == harness::run_end::timed_out || answers(solver, within))
      continue;
    if (answers(solver, harness::run_program(command, input, probe)))
      return solver.name + " answers it only with more than " +
             std::to_string(package_memory_mib) + " MiB of address space (" +
             harness::describe(within) + ")";
  }
  return "";
}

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
  std::string message(reinterpret_cast<const char *>(url_namespace), 16);
  message += name;
  auto digest = sha1(message);
  digest[6] = static_cast<unsigned char>((digest[6] & 0x0f) | 0x50);
  digest[8] = static_cast<unsigned char>((digest[8] & 0x3f) | 0x80);
  std::string text;
  char hex[3];
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    std::snprintf(hex, sizeof hex, "%02x", digest[i]);
    text += hex;
  }
  return text;
}

std::string test_file_stem(std::string_view judge_name, std::size_t position) {
  std::string_view base = judge_name.substr(judge_name.rfind('/') + 1);
  std::string stem = std::to_string(position);
  if (stem.size() < 2) stem.insert(0, "0");
  std::string rest;
  for (unsigned char c : base)
    rest += c < 0x80 && (std::isalnum(c) || c == '_' || c == '.' || c == '-')
                ? static_cast<char>(c)
                : '-';
  while (!rest.empty() &&
         !std::isalnum(static_cast<unsigned char>(rest.back())))
    rest.pop_back();
  return rest.empty() ? stem : stem + "-" + rest;
}

page_statement statement_of(std::string_view page) {
  page_statement s;
  std::istringstream in{std::string(page)};
  std::string line, section;
  bool fenced = false;
  std::map<std::string, std::string> sections;
  while (std::getline(in, line)) {
    if (line.rfind("```", 0) == 0) fenced = !fenced;
    if (!fenced && line.rfind("# ", 0) == 0 && s.title.empty()) {
      s.title = line.substr(2);
      continue;
    }
    if (!fenced && line.rfind("## ", 0) == 0) {
      section = line.substr(3);
      if (section != "Question") sections[section] += line + "\n";
      continue;
    }
    if (!section.empty()) sections[section] += line + "\n";
  }
  if (s.title.empty()) throw export_error("the page has no title");
  for (const char *name : {"Question", "Input", "Output"}) {
    auto found = sections.find(name);
    if (found == sections.end())
      throw export_error(std::string("the page has no ") + name + " section");
    s.markdown += found->second;
  }
  return s;
}

std::string latex_statement(const page_statement &statement,
                            const fs::path &work_dir) {
  fs::path filter = work_dir / "statement.lua";
  write_file(filter, pandoc_filter);
  auto tex = run_pandoc({"pandoc", "--from=markdown", "--to=latex",
                         "--lua-filter=" + filter.string()},
                        statement.markdown)
                 .out;
  std::string title;
  for (char c : statement.title)
    title += std::string(std::strchr("#$%&_{}", c) && c ? "\\" : "") + c;
  std::string whole =
      "\\problemname{" + title + "}\n\n" +
      "\\providecommand{\\tightlist}{\\setlength{\\itemsep}{0pt}"
      "\\setlength{\\parskip}{0pt}}\n\n" +
      tex;
  // Read back with \problemname defined as its text: pandoc refuses
  // unbalanced braces or environments, and the title and the sections must
  // come through.
  auto back = run_pandoc({"pandoc", "--from=latex", "--to=plain"},
                         "\\newcommand{\\problemname}[1]{#1}\n" + whole);
  for (const std::string &part :
       {statement.title, std::string("Input"), std::string("Output")})
    if (back.out.find(part) == std::string::npos)
      throw export_error("the statement of '" + statement.title +
                         "' does not read back: '" + part + "' is lost");
  return whole;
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
  if (facts.custom_checker) y << "validation: custom\n";
  return y.str();
}

int output_limit_mib(std::size_t largest_answer) {
  std::size_t twice = 2 * largest_answer;
  return static_cast<int>(std::max<std::size_t>(8, (twice + mib - 1) / mib));
}

void prepare_export_dir(const fs::path &dir) {
  std::error_code ec;
  auto status = fs::status(dir, ec);
  if (fs::exists(status)) {
    if (!fs::is_directory(status))
      throw export_error(dir.string() + " is not a folder");
    if (!fs::is_empty(dir, ec) || ec)
      throw export_error(dir.string() +
                         " is not empty: give a new or empty folder");
    return;
  }
  if (!fs::create_directories(dir, ec) || ec)
    throw export_error("cannot make " + dir.string() + ": " + ec.message());
}

void export_packages(const export_request &request, std::ostream &report) {
  for (const auto &problem : request.problems)
    export_problem(problem, request, report);
}

} // namespace judge
