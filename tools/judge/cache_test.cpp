// The answer cache: entries come back as stored, whatever bytes the answer
// holds; damaged entries and unsafe folders are misses.
#include "tools/judge/cache.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string fresh_dir(const std::string &name) {
  auto dir = std::filesystem::temp_directory_path() /
             ("judge-cache-test-" + std::to_string(getpid())) / name;
  std::filesystem::remove_all(dir);
  return dir.string();
}

TEST(AnswerCache, GivesBackWhatItStored) {
  judge::answer_cache cache(fresh_dir("round") + "/a/b");
  ASSERT_TRUE(cache.enabled()) << cache.problem();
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
  chmod(open.c_str(), 0777);
  judge::answer_cache refused(open);
  EXPECT_FALSE(refused.enabled());
  EXPECT_NE(refused.problem().find("world-writable"), std::string::npos);
  EXPECT_FALSE(judge::answer_cache("").enabled());
  std::string link = fresh_dir("link");
  std::filesystem::create_directory_symlink(dir, link);
  judge::answer_cache linked(link);
  EXPECT_FALSE(linked.enabled());
  EXPECT_NE(linked.problem().find("symbolic link"), std::string::npos);
}

// An entry rewritten to another answer of the same length, with a CPU time
// that is no figure, or replaced by a FIFO or a link, is a miss, found at
// once; the next store puts the entry right.
TEST(AnswerCache, ATamperedEntryIsAMissAndIsRewritten) {
  std::string dir = fresh_dir("tampered");
  judge::answer_cache cache(dir);
  std::string key = judge::answer_cache::key("s", "id", "input");
  std::string path = dir + "/" + key;
  cache.store(key, {"12345\n", 1});
  std::string text;
  {
    std::ifstream in(path);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  auto replaced = [&](const std::string &from, const std::string &to) {
    std::string changed = text;
    changed.replace(changed.find(from), from.size(), to);
    return changed;
  };
  for (std::string damaged :
       {replaced("12345\n", "00000\n"), replaced("cpu 1.000000", "cpu inf"),
        replaced("cpu 1.000000", "cpu nan"), replaced("cpu 1.000000", "cpu -1"),
        replaced("cpu 1.000000", "cpu 1e300")}) {
    std::ofstream(path, std::ios::binary) << damaged;
    EXPECT_FALSE(cache.find(key)) << damaged;
  }
  std::filesystem::remove(path);
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  EXPECT_FALSE(cache.find(key));
  std::filesystem::remove(path);
  std::ofstream(dir + "/elsewhere", std::ios::binary) << text;
  std::filesystem::create_symlink(dir + "/elsewhere", path);
  EXPECT_FALSE(cache.find(key));
  cache.store(key, {"12345\n", 1});
  auto found = cache.find(key);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->answer, "12345\n");
}

} // namespace
