// The shrinking loop on inputs of its own: lists of numbers, shrunk by
// dropping runs of them, failing while they hold certain numbers.
#include "harness/shrinking.hpp"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> items_of(const std::string &input) {
  std::istringstream in(input);
  std::vector<std::string> items;
  for (std::string item; in >> item;) items.push_back(item);
  return items;
}

// Joined by single spaces with none at the ends, so equal lists give equal text; the loop's
// skipping of repeats compares whole inputs.
std::string text_of(const std::vector<std::string> &items) {
  std::string text;
  for (const auto &item : items) text += (text.empty() ? "" : " ") + item;
  return text;
}

// With keep at 0 even the empty list may be a candidate. For 12 items the first non-empty kind is
// runs of 8, dropping items 1-8 or 9-12.
harness::reductions drop_items(const std::string &input) {
  harness::reductions steps;
  harness::add_erasures(steps, items_of(input), 0, text_of);
  return steps;
}

// Fails while it holds both 3 and 7; the evidence is its item count.
std::optional<std::size_t> holds_3_and_7(const std::string &input) {
  auto items = items_of(input);
  bool three = false, seven = false;
  // Whole items are compared, so "13" does not count as 3.
  for (const auto &item : items) three |= item == "3", seven |= item == "7";
  if (three && seven) return items.size();
  return std::nullopt;
}

// Dropping 9-12 is the first cut kept, and smaller runs then remove the rest. A last pass tries
// "7" and "3" alone, keeps neither and so proves the result minimal.
TEST(Shrinking, EndsAtAOneMinimalInputWhateverTheJobs) {
  const std::string input = "1 2 3 4 5 6 7 8 9 10 11 12";
  for (int jobs : {1, 3, 8}) {
    auto r = harness::shrink_input<std::size_t>(input, drop_items,
                                                holds_3_and_7, jobs, 60);
    EXPECT_EQ(r.input, "3 7") << jobs;
    ASSERT_TRUE(r.evidence);
    EXPECT_EQ(*r.evidence, 2u);
    EXPECT_TRUE(r.minimal);
    EXPECT_GT(r.steps, 0);
  }
}

// The loop never calls the predicate on the starting input, so evidence stays empty until a
// candidate is kept.
TEST(Shrinking, AnInputNoStepShrinksIsKeptWithoutEvidence) {
  auto r = harness::shrink_input<std::size_t>("3 7", drop_items, holds_3_and_7,
                                              2, 60);
  EXPECT_EQ(r.input, "3 7");
  EXPECT_FALSE(r.evidence);
  EXPECT_EQ(r.steps, 0);
  EXPECT_TRUE(r.minimal);
}

TEST(Shrinking, NeverRunsACandidateTwiceAndKeepsToItsBudget) {
  std::mutex lock;
  std::multiset<std::string> run;
  auto counted = [&](const std::string &input) {
    std::lock_guard<std::mutex> hold(lock);
    run.insert(input);
    return holds_3_and_7(input);
  };
  // "5 6 7 8" comes up twice here: by dropping the first four, then again from the kept "3 4 5 6 7
  // 8".
  auto r = harness::shrink_input<std::size_t>("1 2 3 4 5 6 7 8", drop_items,
                                              counted, 1, 60);
  EXPECT_EQ(static_cast<long long>(run.size()), r.tried);
  for (const auto &input : run) EXPECT_EQ(run.count(input), 1u) << input;
  // The nanosecond is spent before the loop first checks the clock, so no candidate runs.
  auto spent = harness::shrink_input<std::size_t>("1 2 3 4 5 6 7 8", drop_items,
                                                  holds_3_and_7, 1, 1e-9);
  EXPECT_FALSE(spent.minimal);
  EXPECT_EQ(spent.input, "1 2 3 4 5 6 7 8");
}

} // namespace
