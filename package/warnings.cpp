#include "package/warnings.hpp"

#include <map>
#include <set>
#include <sstream>

#include "cli/files.hpp"

namespace package {

namespace fs = std::filesystem;

namespace {

// The names of the submissions that a description cannot use as plain
// words: every file name, and its stem where that holds a '_' or a digit
// ("tree_embed_2"); a stem like "sum" is a word of its own.
std::set<std::string> submission_names(const fs::path &package) {
  std::set<std::string> names;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(package / "submissions", ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file() && it.depth() == 1) {
      const std::string stem = it->path().stem().string();
      names.insert(it->path().filename().string());
      if (stem.find_first_of("_0123456789") != std::string::npos)
        names.insert(stem);
    }
  return names;
}

// A word of the description that looks like a path: a '/' between two
// other characters, as in "docs/page.md".
bool names_a_path(const std::string &word) {
  const auto slash = word.find('/');
  return slash != std::string::npos && slash > 0 && slash + 1 < word.size();
}

void check_description(const fs::path &desc, const std::string &test,
                       const std::set<std::string> &submissions,
                       std::vector<std::string> &faults) {
  const auto text = cli::read_file(desc);
  if (!text) return;
  std::istringstream words(*text);
  for (std::string word; words >> word;) {
    while (!word.empty() && std::string("().,;:").find(word.back()) !=
                                std::string::npos)
      word.pop_back();
    if (names_a_path(word) || submissions.count(word)) {
      faults.push_back("data/" + test + ".desc names " + word +
                       ", a path or a submission");
      return;
    }
  }
}

} // namespace

void check_data_warnings(const fs::path &package,
                         const std::vector<package_test> &tests,
                         std::vector<std::string> &faults) {
  std::map<std::string, std::string> first_with;
  const auto submissions = submission_names(package);
  for (const auto &t : tests) {
    auto [at, fresh] = first_with.emplace(t.input, t.name);
    if (!fresh)
      faults.push_back("data/" + t.name + ".in is identical to data/" +
                       at->second + ".in");
    if (!t.answer.empty() && t.answer.back() != '\n')
      faults.push_back("data/" + t.name + ".ans does not end in a newline");
    fs::path desc = t.in;
    desc.replace_extension(".desc");
    if (fs::is_regular_file(desc))
      check_description(desc, t.name, submissions, faults);
  }
}

} // namespace package
