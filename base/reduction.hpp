// Reduction steps: the ways a problem offers to make one of its inputs
// smaller, for the stress tool's shrinking. A problem lists them for an
// input, big cuts first (halves before single items); every candidate stays
// inside the domain of every solver of the problem.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace harness {

// One kind of reduction: `count` candidates, each made on demand (inputs
// may be large); std::nullopt where the step does not apply.
struct reduction {
  std::size_t count = 0;
  std::function<std::optional<std::string>(std::size_t)> make;
};
using reductions = std::vector<reduction>;

// Kinds of step that add_drops and add_moves always give, many of them
// empty for a given input, so that a kind keeps its place in the list while
// the input shrinks and the shrinking can go on where it was.
inline constexpr int drop_levels = 31;
inline constexpr int move_levels = 64;

// Dropping runs of n items, the longest first: runs of 2^30 items down to
// single items (those not shorter than n are left empty), keeping at least
// `keep` items. `without(begin, end)` makes the input without items
// begin..end-1.
template <class Without>
void add_drops(reductions &out, std::size_t n, std::size_t keep,
               Without without) {
  for (int level = drop_levels - 1; level >= 0; --level) {
    std::size_t run = std::size_t{1} << level;
    if (run >= n && !(run == 1 && n == 1)) {
      out.push_back({});
      continue;
    }
    out.push_back(
        {(n + run - 1) / run, [=](std::size_t i) -> std::optional<std::string> {
           std::size_t begin = i * run, end = std::min(n, begin + run);
           if (n - (end - begin) < keep) return std::nullopt;
           return without(begin, end);
         }});
  }
}

// Dropping runs of `items`, as add_drops does, where the input is made from
// the items left by `to_text(items)`. The items are held once for every
// candidate.
template <class T, class Text>
void add_erasures(reductions &out, std::vector<T> items, std::size_t keep,
                  Text to_text) {
  auto all = std::make_shared<const std::vector<T>>(std::move(items));
  add_drops(out, all->size(), keep,
            [all, to_text](std::size_t begin, std::size_t end) {
              auto kept = *all;
              kept.erase(kept.begin() + begin, kept.begin() + end);
              return to_text(kept);
            });
}

// Moving values towards their targets: first each value onto its target,
// then halfway, a quarter of the way and so on down to a step of one.
// `with(k, v)` makes the input with value k replaced by v.
template <class With>
void add_moves(reductions &out, const std::vector<std::int64_t> &values,
               const std::vector<std::int64_t> &targets, With with) {
  std::vector<std::uint64_t> distance(values.size());
  for (std::size_t k = 0; k < values.size(); ++k)
    distance[k] = values[k] >= targets[k]
                      ? static_cast<std::uint64_t>(values[k]) -
                            static_cast<std::uint64_t>(targets[k])
                      : static_cast<std::uint64_t>(targets[k]) -
                            static_cast<std::uint64_t>(values[k]);
  for (int level = 0; level < move_levels; ++level)
    out.push_back(
        {values.size(), [=](std::size_t k) -> std::optional<std::string> {
           std::uint64_t step = distance[k] >> level;
           if (step == 0) return std::nullopt;
           auto from = static_cast<std::uint64_t>(values[k]);
           return with(k, static_cast<std::int64_t>(values[k] >= targets[k]
                                                        ? from - step
                                                        : from + step));
         }});
}

} // namespace harness
