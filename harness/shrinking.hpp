// Shrinking a failing input with its problem's reduction steps, for the
// stress tool and the judge. The caller says what "still failing" means:
// `shows(input)` gives the evidence (the answers on it, or how it failed)
// when the candidate still fails the same way, and nullopt otherwise.
//
// Starting from the input, the steps of the current input are tried in
// their order; a candidate that still fails is kept and the steps go on
// from the one after it; shrinking ends after a pass over every step of the
// current input keeps none (the input is 1-minimal: no single step makes it
// smaller and still failing), or when the time budget is spent (minimal is
// then false). Candidates are tried `jobs` at a time, one thread each, and
// the first in step order that still fails is taken, so the result is the
// same for every number of jobs. A candidate found not to fail is never run
// again. Cost: one `shows` call per distinct candidate tried.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/reduction.hpp"

namespace harness {

template <class Evidence> struct shrink_result {
  std::string input;                // the smallest failing input found
  std::optional<Evidence> evidence; // shows() on it; nullopt: none kept
  long long steps = 0;              // reductions kept
  long long tried = 0;              // candidates run
  bool minimal = true;              // false: the budget ran out first
};

// Runs `shows` on every candidate at once, one thread each; the position of
// the first that still fails, with its evidence.
template <class Evidence, class Shows>
std::optional<std::pair<std::size_t, Evidence>>
first_failing(const std::vector<std::string> &candidates, Shows &shows) {
  std::vector<std::optional<Evidence>> found(candidates.size());
  std::vector<std::thread> others;
  for (std::size_t i = 1; i < candidates.size(); ++i)
    others.emplace_back([&, i] { found[i] = shows(candidates[i]); });
  found[0] = shows(candidates[0]);
  for (auto &t : others) t.join();
  for (std::size_t i = 0; i < found.size(); ++i)
    if (found[i]) return std::make_pair(i, std::move(*found[i]));
  return std::nullopt;
}

// Shrinks `input` by the steps `reduce(input)` gives, as described above.
// `shows(candidate)` returns std::optional<Evidence>.
template <class Evidence, class Reduce, class Shows>
shrink_result<Evidence> shrink_input(std::string input, Reduce reduce,
                                     Shows shows, int jobs, double seconds) {
  using clock = std::chrono::steady_clock;
  shrink_result<Evidence> best;
  best.input = std::move(input);
  auto deadline = clock::now() + std::chrono::duration_cast<clock::duration>(
                                     std::chrono::duration<double>(seconds));
  // Hashes of inputs already found not to fail: steps often give the same
  // input, and do again in the next pass.
  std::unordered_set<std::size_t> passed;
  const std::hash<std::string> hash;
  reductions steps = reduce(best.input);
  std::size_t kind = 0, index = 0;
  bool kept_in_pass = false;
  const auto batch_size = static_cast<std::size_t>(std::max(jobs, 1));
  while (true) {
    if (kind >= steps.size()) {
      if (!kept_in_pass) break;
      kept_in_pass = false;
      kind = index = 0;
      continue;
    }
    if (clock::now() >= deadline) {
      best.minimal = false;
      break;
    }
    // The next candidates of this kind of step, one per job.
    std::vector<std::string> batch;
    std::vector<std::size_t> at;
    for (; index < steps[kind].count && batch.size() < batch_size; ++index)
      if (auto candidate = steps[kind].make(index);
          candidate && *candidate != best.input &&
          !passed.count(hash(*candidate)) &&
          std::find(batch.begin(), batch.end(), *candidate) == batch.end()) {
        batch.push_back(std::move(*candidate));
        at.push_back(index);
      }
    if (batch.empty()) {
      ++kind, index = 0;
      continue;
    }
    best.tried += static_cast<long long>(batch.size());
    auto found = first_failing<Evidence>(batch, shows);
    // Those before the kept one did not fail: they are not run again.
    for (std::size_t i = 0; i < batch.size() && (!found || i < found->first);
         ++i)
      passed.insert(hash(batch[i]));
    if (!found) continue;
    best.input = std::move(batch[found->first]);
    best.evidence = std::move(found->second);
    ++best.steps;
    kept_in_pass = true;
    // Go on from the same place: the candidates after the kept one.
    steps = reduce(best.input);
    index = at[found->first];
  }
  return best;
}

} // namespace harness
