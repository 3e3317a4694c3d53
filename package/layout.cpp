/*
 * Checks the layout of a package folder: the names and text of its files, its statement and its
 * submissions. Each check appends what it finds to a list of faults and goes on where it can, so
 * one pass reports many problems; a file that cannot be read still throws package_error.
 * check_statement needs the tests already collected, and collect_submissions needs the config for
 * its code limit.
 */
#include "package/layout.hpp"

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

#include "cli/files.hpp"
#include "package/files.hpp"
#include "package/filing.hpp"
#include "package/statement.hpp"
#include "package/lines.hpp"
#include "package/programs.hpp"

namespace package {

namespace fs = std::filesystem;

using harness::verdict;

namespace {

bool valid_utf8(const std::string &text) {
  for (std::size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the number of continuation bytes; a continuation byte in the
    // lead position, or one from 0xF8 up, gives -1.
    int follow = c < 0x80         ? 0
                 : (c >> 5) == 6  ? 1
                 : (c >> 4) == 14 ? 2
                 : (c >> 3) == 30 ? 3
                                  : -1;
    // Refuses a sequence cut off by the end of the text, which also keeps text[i + k] in range: a
    // final 0xC3 needs one more byte, but size - i is 1.
    if (follow < 0 || text.size() - i <= static_cast<std::size_t>(follow))
      return false;
    for (int k = 1; k <= follow; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
    i += follow + 1;
  }
  return true;
}

const std::set<std::string> root_entries = {
    "problem.yaml",      "problem_statement", "data",        "input_validators",
    "output_validators", "submissions",       "attachments", "generators"};
const std::set<std::string> text_extensions = {".yaml", ".tex", ".desc", ".cpp",
                                               ".cc",   ".cxx", ".c",    ".h",
                                               ".hpp",  ".py",  ".txt",  ".md"};

// The faults of one file of the package: its name, and for a text file a
// byte-order mark, bytes that are not UTF-8, a .desc of several lines.
void check_file(const fs::path &package, const fs::directory_entry &e,
                std::vector<std::string> &faults) {
  std::string where = package_name(package, e.path());
  // Folders are checked here as well as files, before the return below that leaves only regular
  // files.
  if (!allowed_name(e.path().filename().string()))
    faults.push_back(where + ": a name the format does not allow");
  if (!e.is_regular_file()) return;
  std::string ext = e.path().extension().string();
  // .in and .ans files are read too, but only for the byte-order mark; other files, such as
  // images, are not opened.
  bool utf8 = text_extensions.count(ext) > 0;
  if (!utf8 && ext != ".in" && ext != ".ans") return;
  std::string content = read_package_file(e.path());
  if (content.rfind("\xEF\xBB\xBF", 0) == 0)
    faults.push_back(where + ": starts with a byte-order mark");
  else if (utf8 && !valid_utf8(content))
    faults.push_back(where + ": not UTF-8");
  // One newline at the very end is allowed: "a\n" passes, while "a\nb" and "a\n\n" are faults.
  std::size_t newline = content.find('\n');
  if (ext == ".desc" && newline != std::string::npos &&
      newline + 1 < content.size())
    faults.push_back(where + ": more than one line");
}

// The words of a text joined by single spaces.
std::string normalised(const std::string &text) {
  return joined(words_of(text));
}

// The folder gives the verdict its submissions are expected to earn, and this order is the order
// in which collect_submissions lists them.
const std::vector<std::pair<std::string, verdict>> submission_folders = {
    {"accepted", verdict::AC},
    {"wrong_answer", verdict::WA},
    {"time_limit_exceeded", verdict::TLE},
    {"run_time_error", verdict::RTE}};

} // namespace

// Plain ASCII ranges keep the result independent of the locale; an empty name is refused.
bool lower_alnum(const std::string &name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

void check_names(const fs::path &package, package_check &check) {
  std::vector<fs::path> entries;
  for (const auto &e : fs::directory_iterator(package)) entries.push_back(e);
  // Directory iteration has no set order; sorting keeps the top-level entries in the same order
  // from run to run.
  std::sort(entries.begin(), entries.end());
  for (const fs::path &path : entries) {
    std::string name = path.filename().string();
    // Must come before the root_entries test, which would turn include/ into a mere note.
    if (name == "include") {
      check.faults.push_back("include/: files added to every submission are "
                             "not handled here");
      continue;
    }
    if (!root_entries.count(name)) {
      check.notes.push_back(name + " is not part of the format, left alone");
      continue;
    }
    // The recursive walk below does not visit its own starting folder, so the entry itself is
    // checked here.
    check_file(package, fs::directory_entry(path), check.faults);
    if (fs::is_directory(path))
      for (const auto &e : fs::recursive_directory_iterator(path))
        check_file(package, e, check.faults);
  }
}

void check_statement(const fs::path &package,
                     const std::vector<package_test> &tests,
                     std::vector<std::string> &faults) {
  fs::path tex = package / "problem_statement/problem.en.tex";
  if (!fs::is_regular_file(tex)) {
    faults.push_back("problem_statement/problem.en.tex is missing");
    return;
  }
  std::string text = read_package_file(tex);
  if (text.find("\\problemname{") == std::string::npos)
    faults.push_back("problem_statement/problem.en.tex: no \\problemname{...}");
  // Whitespace is normalised on both sides, so a sample is found even if the statement breaks its
  // lines differently.
  const std::string words = normalised(text);
  for (const auto &t : tests) {
    // Samples under 16 characters once normalised are skipped, since short ones can match by
    // chance: "3\n1 2 3\n" becomes "3 1 2 3", only 7.
    std::string sample = normalised(t.input);
    if (t.name.rfind("sample/", 0) == 0 && sample.size() >= 16 &&
        words.find(sample) != std::string::npos)
      faults.push_back("problem_statement/problem.en.tex holds the input of "
                       "data/" +
                       t.name);
  }
  // The cli class is used directly, with made() checked by hand, so a failure becomes a fault
  // here; package::scratch_folder would throw.
  cli::scratch_folder work("package-statement");
  if (!work.made()) {
    faults.push_back("cannot make a folder in " + work.pattern() +
                     " to build the statement");
    return;
  }
  for (const auto &fault : statement_build_faults(text, work.path()))
    faults.push_back("problem_statement/problem.en.tex: " + fault);
}

std::vector<package_submission>
collect_submissions(const fs::path &package, const package_config &config,
                    std::vector<std::string> &faults) {
  std::vector<package_submission> found;
  fs::path dir = package / "submissions";
  if (!fs::is_directory(dir)) {
    faults.push_back("submissions/ is missing");
    return found;
  }
  for (const auto &e : fs::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    bool known =
        std::any_of(submission_folders.begin(), submission_folders.end(),
                    [&](const auto &f) { return f.first == name; });
    if (!known)
      faults.push_back("submissions/" + name + ": not a verdict folder");
  }
  for (const auto &[folder, expected] : submission_folders) {
    for (const fs::path &p : programs_in(dir / folder)) {
      std::string name = package_name(package, p);
      std::uintmax_t size = 0;
      // A submission may be a folder or a single file; the file is wrapped in a vector so that one
      // loop sums both.
      for (const fs::path &f :
           fs::is_directory(p) ? files_in(p) : std::vector<fs::path>{p})
        size += fs::file_size(f);
      // Exactly code_bytes is still allowed. An oversized submission is reported but kept in the
      // list.
      if (size > config.code_bytes)
        faults.push_back(name + ": " + std::to_string(size) +
                         " bytes, past the code limit of " +
                         std::to_string(config.code_bytes / 1024) + " KiB");
      found.push_back({name, p, expected});
    }
  }
  // Also true for an empty list, so a submissions/ folder without any programs is reported here.
  if (std::none_of(found.begin(), found.end(),
                   [](const auto &s) { return s.expected == verdict::AC; }))
    faults.push_back("submissions/accepted/ holds no submission");
  return found;
}

} // namespace package
