// The answer cache: entries come back as stored, whatever bytes the answer
// holds; damaged entries and unsafe folders are misses. Input entries
// belong to their maker and origin; the judge's flow finds a warm answer
// without making its input, and answers a changed input again.
#include "tools/judge/cache.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness/manifest.hpp"
#include "tools/judge/run.hpp"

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

// The cache's hashes are the reference XXH64's, whatever the machine.
TEST(AnswerCache, HashesInputsWithXxh64) {
  EXPECT_EQ(cli::hex(cli::xxh64("")), "ef46db3751d8e999");
  EXPECT_EQ(cli::hex(cli::xxh64("abc")), "44bc2cf5ad770999");
  EXPECT_EQ(cli::hex(cli::xxh64("Nobody inspects the spammish repetition")),
            "fbcea83c8a378bf1");
  std::string input = "5\n1 2 3 4 5\n";
  EXPECT_EQ(judge::answer_cache::key("pick_walk", "1:2:3", input),
            judge::answer_cache::key("pick_walk", "1:2:3", cli::xxh64(input),
                                     input.size()));
}

// An input entry gives back its hash and length, and the input where it
// keeps it; another maker or origin, or any damage, is a miss.
TEST(AnswerCache, InputEntriesBelongToTheirMakerAndOrigin) {
  std::string dir = fresh_dir("inputs");
  judge::answer_cache cache(dir);
  const std::string origin = "removal_walk removal_walk random 2 7";
  const std::string input = "6\n5 4 2 3 1 6\n";
  const std::uint64_t sum = cli::xxh64(input);
  EXPECT_FALSE(cache.find_input(origin, "judge-1"));
  cache.store_input(origin, "judge-1", input, sum, false);
  auto found = cache.find_input(origin, "judge-1");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->sum, sum);
  EXPECT_EQ(found->size, input.size());
  EXPECT_FALSE(found->kept);
  EXPECT_FALSE(cache.kept_input(origin, "judge-1", *found));
  EXPECT_FALSE(cache.find_input(origin, "judge-2"));
  EXPECT_FALSE(cache.find_input(origin + "1", "judge-1"));
  EXPECT_FALSE(cache.find_input(origin, ""));

  cache.store_input(origin, "judge-1", input, sum, true);
  found = cache.find_input(origin, "judge-1");
  ASSERT_TRUE(found);
  EXPECT_TRUE(found->kept);
  auto kept = cache.kept_input(origin, "judge-1", *found);
  ASSERT_TRUE(kept);
  EXPECT_EQ(*kept, input);
  // Entries of two origins are apart.
  cache.store_input("other", "judge-1", "1\n1\n", cli::xxh64("1\n1\n"), true);
  EXPECT_EQ(*cache.kept_input(origin, "judge-1", *found), input);

  std::string path = dir + "/" + judge::answer_cache::input_key(origin);
  std::string text;
  {
    std::ifstream in(path);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::string flipped = text;
  flipped[flipped.size() - 3] = '9';
  std::ofstream(path, std::ios::binary) << flipped;
  ASSERT_TRUE(cache.find_input(origin, "judge-1")); // the header is whole
  EXPECT_FALSE(cache.kept_input(origin, "judge-1", *found));
  for (std::string damaged :
       {text.substr(0, text.size() - 1), text + "x", std::string(),
        text.substr(0, text.find("\nkept"))}) {
    std::ofstream(path, std::ios::binary) << damaged;
    EXPECT_FALSE(cache.find_input(origin, "judge-1")) << damaged;
    EXPECT_FALSE(cache.kept_input(origin, "judge-1", *found)) << damaged;
  }
  std::filesystem::remove(path);
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  EXPECT_FALSE(cache.find_input(origin, "judge-1"));
  std::filesystem::remove(path);
  std::ofstream(dir + "/elsewhere", std::ios::binary) << text;
  std::filesystem::create_symlink(dir + "/elsewhere", path);
  EXPECT_FALSE(cache.find_input(origin, "judge-1"));
  EXPECT_FALSE(cache.kept_input(origin, "judge-1", *found));
}

// The judge's flow on a descriptor test, with `cat` as both the truth and
// the judged program (each answer is then the input itself).
class DescriptorFlow : public ::testing::Test {
protected:
  void SetUp() override {
    truth.entry = harness::reference_of("removal_walk");
    truth.path = "/bin/cat";
    truth.identity = judge::executable_identity(truth.path);
    test.group = "random";
    test.name = "random/small-1";
    test.origin = "removal_walk removal_walk random 0 1";
    test.make = [this] {
      ++made;
      return text;
    };
  }

  std::vector<judge::test_result> results() {
    std::vector<judge::test_result> r(1);
    r[0].test = &test;
    return r;
  }

  void run(std::vector<judge::test_result> &r, const judge::answer_cache &c) {
    judge::limits l;
    l.time_seconds = 10;
    l.memory_bytes = std::size_t{512} << 20;
    l.output_bytes = std::size_t{8} << 20;
    judge::run_tests(r, truth, c, "removal_walk", {"/bin/cat"}, l, false, 1,
                     shown);
  }

  judge::truth_solver truth;
  harness::judge_test test;
  std::string text = "3\n1 2 3\n";
  int made = 0;
  judge::progress shown{"removal_walk"};
};

// Warm, a descriptor's answer is found without its input, which is then
// made once, for the run; with no cache every input is made as before.
TEST_F(DescriptorFlow, AWarmCacheMakesEachInputOnceForItsRun) {
  judge::answer_cache cache(fresh_dir("flow-warm"));
  auto cold = results();
  judge::find_truths(cold, truth, cache, 1, shown);
  ASSERT_TRUE(cold[0].truth.answered) << cold[0].truth.error;
  EXPECT_EQ(made, 1);
  EXPECT_EQ(cold[0].input, text); // held for the run
  run(cold, cache);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(cold[0].result.what, judge::verdict::AC);

  auto warm = results();
  judge::find_truths(warm, truth, cache, 1, shown);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(warm[0].input.empty());
  EXPECT_EQ(warm[0].truth.answer, text);
  run(warm, cache);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(warm[0].result.what, judge::verdict::AC);

  judge::answer_cache none("");
  auto uncached = results();
  judge::find_truths(uncached, truth, none, 1, shown);
  EXPECT_EQ(made, 3);
  run(uncached, none);
  EXPECT_EQ(uncached[0].result.what, judge::verdict::AC);
}

// A descriptor whose input changed under the same origin and maker (a
// stale entry) is answered again on the input it runs on.
TEST_F(DescriptorFlow, AStaleInputEntryIsAnsweredAgain) {
  judge::answer_cache cache(fresh_dir("flow-stale"));
  auto cold = results();
  judge::find_truths(cold, truth, cache, 1, shown);
  text = "4\n4 3 2 1\n";
  auto warm = results();
  judge::find_truths(warm, truth, cache, 1, shown);
  EXPECT_EQ(warm[0].truth.answer, "3\n1 2 3\n"); // the old input's
  run(warm, cache);
  EXPECT_EQ(warm[0].truth.answer, text);
  EXPECT_EQ(warm[0].result.what, judge::verdict::AC) << warm[0].result.message;
  // The entry now says the new input.
  auto again = results();
  judge::find_truths(again, truth, cache, 1, shown);
  EXPECT_EQ(again[0].truth.answer, text);
}

// An input slow to make is kept in the cache and read back, not made
// again; its entry damaged, it is made again and rewritten.
TEST_F(DescriptorFlow, ASlowInputIsKeptAndReadBack) {
  std::string dir = fresh_dir("flow-slow");
  judge::answer_cache cache(dir);
  text = std::string(1 << 20, '7') + "\n";
  test.make = [this] {
    ++made;
    // 20 ms of CPU time, however loaded the machine.
    double until = judge::thread_cpu_seconds() + 0.02;
    volatile std::uint64_t spin = 0;
    while (judge::thread_cpu_seconds() < until) spin = spin + 1;
    return text;
  };
  auto cold = results();
  judge::find_truths(cold, truth, cache, 1, shown);
  EXPECT_EQ(made, 1);
  auto entry = cache.find_input(test.origin, judge::maker_identity());
  ASSERT_TRUE(entry);
  EXPECT_TRUE(entry->kept);
  auto warm = results();
  judge::find_truths(warm, truth, cache, 1, shown);
  run(warm, cache);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(warm[0].result.what, judge::verdict::AC);

  std::string path = dir + "/" + judge::answer_cache::input_key(test.origin);
  std::filesystem::resize_file(path, std::filesystem::file_size(path) - 1);
  auto damaged = results();
  judge::find_truths(damaged, truth, cache, 1, shown);
  EXPECT_EQ(made, 2);
  EXPECT_TRUE(cache.kept_input(
      test.origin, judge::maker_identity(),
      *cache.find_input(test.origin, judge::maker_identity())));
}
