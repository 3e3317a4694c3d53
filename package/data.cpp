/*
 * Reads a package's tests into memory and reports what does not belong among them. collect_tests
 * walks data/sample and then data/secret through the recursive collect_group, which pairs each .in
 * with its .ans. Faults are appended to the caller's list and the walk goes on, so one pass finds
 * many. Tests come out samples first and sorted by path within each folder, an order that
 * group_counts builds on.
 */
#include "package/data.hpp"

#include <algorithm>
#include <set>
#include <utility>

#include "package/files.hpp"

namespace package {

namespace fs = std::filesystem;

namespace {

// Matched exactly, with the dot and in lower case: 01.IN is not a test file.
const std::set<std::string> data_extensions = {".in",  ".ans", ".desc", ".hint",
                                               ".png", ".jpg", ".jpeg", ".svg"};

// `name` is the folder's path below data/, such as secret/01-small, and starts both the test names
// and the places named in faults.
void collect_group(const fs::path &dir, const std::string &name,
                   std::vector<package_test> &tests,
                   std::vector<std::string> &faults) {
  std::vector<fs::path> entries;
  for (const auto &e : fs::directory_iterator(dir)) entries.push_back(e.path());
  // directory_iterator gives no fixed order. Names compare as text, so 10.in comes before 9.in.
  std::sort(entries.begin(), entries.end());
  for (const auto &path : entries) {
    std::string file = path.filename().string();
    std::string where = "data/" + name + "/" + file;
    if (fs::is_directory(path)) {
      collect_group(path, name + "/" + file, tests, faults);
      continue;
    }
    std::string ext = path.extension().string();
    if (file == "testdata.yaml") {
      faults.push_back(where + ": test group settings are not handled here");
      continue;
    }
    if (!data_extensions.count(ext)) {
      faults.push_back(where + ": not a test file (.in, .ans, .desc, .hint)");
      continue;
    }
    // replace_extension changes the path it is called on, so it works on a copy and `path` still
    // names the file itself.
    fs::path stem = path;
    if (ext == ".in") {
      fs::path ans = stem.replace_extension(".ans");
      if (!fs::exists(ans)) {
        faults.push_back(where + " has no .ans");
        continue;
      }
      // 03.in in secret/01-small becomes secret/01-small/03.
      std::string test = name + "/" + path.stem().string();
      tests.push_back({test, fs::absolute(path), fs::absolute(ans),
                       read_package_file(path), read_package_file(ans)});
    } else if (!fs::exists(stem.replace_extension(".in"))) {
      faults.push_back(where + " has no .in");
    }
  }
}

} // namespace

std::vector<package_test> collect_tests(const fs::path &package,
                                        std::vector<std::string> &faults) {
  std::vector<package_test> tests;
  fs::path data = package / "data";
  // Without data/secret nothing is read, the samples included.
  if (!fs::is_directory(data / "secret")) {
    faults.push_back("data/secret is missing");
    return tests;
  }
  for (const auto &e : fs::directory_iterator(data)) {
    std::string name = e.path().filename().string();
    if (name != "sample" && name != "secret")
      faults.push_back("data/" + name + " is neither sample nor secret");
  }
  if (fs::is_directory(data / "sample"))
    collect_group(data / "sample", "sample", tests, faults);
  // Remembers where the secret tests start: with 2 samples and still 2 tests afterwards,
  // data/secret gave none.
  std::size_t samples = tests.size();
  collect_group(data / "secret", "secret", tests, faults);
  if (tests.size() == samples) faults.push_back("data/secret holds no test");
  return tests;
}

// secret/01-small/03 gives secret/01-small.
std::string group_of(const package_test &test) {
  return test.name.substr(0, test.name.rfind('/'));
}

std::string group_counts(const std::vector<package_test> &tests) {
  std::vector<std::pair<std::string, int>> groups;
  for (const auto &t : tests) {
    std::string group = group_of(t);
    // Only the last group is compared, so tests of one group must stand next to each other to be
    // counted together.
    if (groups.empty() || groups.back().first != group)
      groups.emplace_back(group, 0);
    ++groups.back().second;
  }
  std::string text;
  for (const auto &[group, count] : groups)
    text += (text.empty() ? "" : ", ") + group + " " + std::to_string(count);
  return text;
}

} // namespace package
