// The answer cache: entries come back as stored, whatever bytes the answer
// holds; damaged entries and unsafe folders are misses.
#include "tools/judge/cache.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The process id keeps test programs running at once apart. The folder is removed but not made
// again, so that making it is left to the cache.
std::string fresh_dir(const std::string &name) {
  auto dir = std::filesystem::temp_directory_path() /
             ("judge-cache-test-" + std::to_string(getpid())) / name;
  std::filesystem::remove_all(dir);
  return dir.string();
}

TEST(AnswerCache, GivesBackWhatItStored) {
  judge::answer_cache cache(fresh_dir("round") + "/a/b");
  ASSERT_TRUE(cache.enabled()) << cache.problem();
  // An empty answer, leading newlines, a zero byte and a missing final newline: find has to rely
  // on the stored size, not on line ends.
  for (std::string answer : {std::string(""), std::string("\n\nYES\n"),
                             std::string("a\0b", 3), std::string("7")}) {
    std::string key =
        judge::answer_cache::key("pick_walk", "id", answer + "in");
    cache.store(key, {answer, 0.25});
    auto found = cache.find(key);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->answer, answer);
    EXPECT_DOUBLE_EQ(found->cpu_seconds, 0.25);
  }
}

TEST(AnswerCache, KeysTellSolversBuildsAndInputsApart) {
  using judge::answer_cache;
  std::string key = answer_cache::key("pick_walk", "1:2:3", "5\n1 2 3 4 5\n");
  EXPECT_NE(key, answer_cache::key("pick_walk_2", "1:2:3", "5\n1 2 3 4 5\n"));
  EXPECT_NE(key, answer_cache::key("pick_walk", "1:2:4", "5\n1 2 3 4 5\n"));
  // The two inputs have the same length, so here the hash alone must tell them apart.
  EXPECT_NE(key, answer_cache::key("pick_walk", "1:2:3", "5\n1 2 3 5 4\n"));
}

TEST(AnswerCache, ADamagedEntryIsAMiss) {
  std::string dir = fresh_dir("damaged");
  judge::answer_cache cache(dir);
  std::string key = judge::answer_cache::key("s", "id", "input");
  cache.store(key, {"12345\n", 1});
  std::string text;
  {
    std::ifstream in(dir + "/" + key);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  // One byte short and one byte over both contradict the stored size of 6; the third text lacks
  // the first header line, and the last is an empty file.
  for (std::string damaged :
       {text.substr(0, text.size() - 1), text + "x",
        std::string("cpu 1\nanswer 6\n12345\n"), std::string()}) {
    std::ofstream(dir + "/" + key, std::ios::binary) << damaged;
    EXPECT_FALSE(cache.find(key)) << damaged;
  }
}

TEST(AnswerCache, MakesItsFolderPrivateAndRefusesAnOpenOne) {
  std::string dir = fresh_dir("private");
  judge::answer_cache cache(dir);
  struct stat st {};
  ASSERT_EQ(stat(dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  std::string open = fresh_dir("open");
  std::filesystem::create_directories(open);
  // The mode is set afterwards because create_directories applies the umask, which usually removes
  // the write bits for others.
  chmod(open.c_str(), 0777);
  judge::answer_cache refused(open);
  EXPECT_FALSE(refused.enabled());
  EXPECT_NE(refused.problem().find("writable by others"), std::string::npos);
  EXPECT_FALSE(judge::answer_cache("").enabled());
}

} // namespace
