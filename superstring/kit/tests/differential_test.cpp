// Every superstring solver of the manifest against a brute force over all
// word orders: every answer must contain each word of its case and be as
// short as the shortest order allows; and against a stepwise programme for
// the exact string among equally short ones. Seeded random word sets, many
// cases per run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "superstring/kit/problem.hpp"
#include "base/rng.hpp"
#include "tests/support/solver_run.hpp"

namespace {

namespace ss = harness::superstring;

const std::vector<std::string> &solvers() {
  static const auto names = harness::solver_names_of("superstring");
  return names;
}

// The canonical answer of SOLVER on `input`.
std::string canonical_run(const std::string &solver, const std::string &input) {
  return ss::canonical(solver, input, harness::run_clean(solver, input, 60));
}

// Runs every solver on `input` and checks its canonical answer against the
// brute force's.
void expect_shortest(const std::string &input) {
  auto want = ss::brute(input);
  ASSERT_TRUE(want.has_value());
  ASSERT_FALSE(solvers().empty());
  for (const auto &solver : solvers())
    ASSERT_EQ(canonical_run(solver, input), *want) << solver << ", input:\n"
                                                   << input;
}

TEST(ShortestSuperstringDifferential, ShortestOnRandomWordsOverABC) {
  harness::rng rng(0x5eed0701);
  for (int run = 0; run < 40; ++run)
    expect_shortest(ss::random_input(rng, 150, 7, 5, "abc"));
}

TEST(ShortestSuperstringDifferential, ShortestOnWordsHoldingHash) {
  harness::rng rng(0x5eed0702);
  for (int run = 0; run < 20; ++run)
    expect_shortest(ss::random_input(rng, 150, 7, 5, "a#"));
  for (int run = 0; run < 20; ++run)
    expect_shortest(ss::random_input(rng, 150, 7, 5, "ab#"));
}

TEST(ShortestSuperstringDifferential, GeneratedInputsOfEverySize) {
  harness::rng rng(0x5eed0703);
  for (int size = 0; size <= 2; ++size) {
    for (int run = 0; run < 4; ++run) {
      std::string input = ss::generate(rng, size);
      // Beyond the brute force, the reference's length decides.
      auto want = ss::brute(input);
      if (!want)
        want = canonical_run(harness::reference_of("superstring").name, input);
      EXPECT_EQ(want->find("invalid"), std::string::npos) << *want;
      for (const auto &solver : solvers())
        EXPECT_EQ(canonical_run(solver, input), *want)
            << solver << ", size " << size << ", input:\n"
            << input;
    }
  }
}

// The whole case step by step in the plain order: containment by search,
// overlaps by trying every length, best[last word][mask] with every word of
// the mask tried in index order. Which of the equally short strings comes
// out depends only on the two tie rules, so the solver must print the same
// bytes.
std::string stepwise_answer(std::vector<std::string> words) {
  bool removed = true;
  while (removed) {
    removed = false;
    for (int j = static_cast<int>(words.size()) - 1; j >= 0 && !removed; --j)
      for (int i = 0; i < static_cast<int>(words.size()) && !removed; ++i)
        if (i != j && words[i].find(words[j]) != std::string::npos) {
          words.erase(words.begin() + j);
          removed = true;
        }
  }
  const int n = static_cast<int>(words.size());
  auto common = [&](const std::string &a, const std::string &b) {
    int l = static_cast<int>(std::min(a.size(), b.size()));
    while (l > 0 && a.compare(a.size() - l, l, b, 0, l) != 0) --l;
    return l;
  };
  std::vector<std::vector<int>> addCost(n, std::vector<int>(n, 0));
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
      if (i != j)
        addCost[j][i] =
            static_cast<int>(words[i].size()) - common(words[j], words[i]);
  const int full = (1 << n) - 1;
  std::vector<std::vector<int>> best(n, std::vector<int>(full + 1, 1000000000));
  for (int i = 0; i < n; ++i)
    best[i][1 << i] = static_cast<int>(words[i].size());
  for (int mask = 0; mask <= full; ++mask)
    for (int j = 0; j < n; ++j) {
      if (!(mask >> j & 1)) continue;
      const int prev = mask & ~(1 << j);
      for (int k = 0; k < n; ++k)
        if (mask >> k & 1)
          best[j][mask] =
              std::min(best[j][mask], addCost[k][j] + best[k][prev]);
    }
  std::vector<int> order{0};
  for (int i = 1; i < n; ++i)
    if (best[i][full] < best[order[0]][full]) order[0] = i;
  for (int mask = full; static_cast<int>(order.size()) < n;) {
    const int cur = order.back(), prev = mask & ~(1 << cur);
    int pick = -1;
    for (int k = 0; k < n; ++k)
      if ((mask >> k & 1) && addCost[k][cur] + best[k][prev] == best[cur][mask])
        pick = k;
    order.push_back(pick);
    mask = prev;
  }
  std::reverse(order.begin(), order.end());
  std::string answer = words[order[0]];
  for (int p = 1; p < n; ++p)
    answer += words[order[p]].substr(words[order[p]].size() -
                                     addCost[order[p - 1]][order[p]]);
  return answer;
}

// Short words over few letters make many equally short answers, so the
// tie rules decide almost every case; longer sets reach deeper walks back.
// Every solver of the problem follows these two tie rules.
TEST(ShortestSuperstringDifferential, SameBytesAsTheStepwiseProgramme) {
  harness::rng rng(0x5eed0704);
  struct shape {
    int max_n, max_length;
    const char *alphabet;
  } shapes[] = {{8, 2, "ab"},   {8, 3, "ab"},  {10, 3, "abc"},
                {14, 4, "abc"}, {12, 3, "a#"}, {12, 4, "ab#"}};
  for (const auto &s : shapes) {
    for (int run = 0; run < 5; ++run) {
      std::vector<ss::word_set> cases;
      std::string want;
      for (int c = 0; c < 100; ++c) {
        cases.push_back(
            ss::random_words(rng, static_cast<int>(rng.range(1, s.max_n)), 1,
                             s.max_length, s.alphabet));
        want += stepwise_answer(cases.back()) + "\n";
      }
      const std::string input = ss::input_text(cases);
      for (const auto &solver : solvers())
        ASSERT_EQ(harness::run_clean(solver, input, 60), want)
            << solver << ", input:\n"
            << input;
    }
  }
}

// The comparison itself must catch wrong answers: a missing word, a longer
// string, a missing or an extra line.
TEST(ShortestSuperstringDifferential, CanonicalFormCatchesWrongAnswers) {
  const std::string input = "2\n2 ab ba\n1 c\n";
  const std::string want = *ss::brute(input);
  ASSERT_EQ(want, "3\n1\n");
  auto canon = [&](const std::string &output) {
    return ss::canonical(harness::reference_of("superstring").name, input,
                         output);
  };
  EXPECT_EQ(canon("bab\nc\n"), want);
  EXPECT_EQ(canon("aba\nc\n"), want);
  EXPECT_NE(canon("abba\nc\n"), want);
  EXPECT_NE(canon("abb\nc\n"), want);
  EXPECT_NE(canon("bab\n"), want);
  EXPECT_NE(canon("bab\nc\nc\n"), want);
  EXPECT_NE(canon("bab\nc"), want);
}

} // namespace
