// Weighted centre: random weighted points, brute-force minima and the
// canonical answer form shared by the solvers' tests and the stress tool.
//
// Input text: n, n weights, n coordinate pairs. Generated inputs have
// n >= 1, non-negative weights and small coordinates, the domain of both
// families (weighted_centre/limits.hpp). The two families may print
// different points: the search family (meeting_point) the first best
// integer point of its scan box, the medians family (weighted_median_point)
// the doubled real optimum, whose cost can be lower. The canonical form is
// therefore a cost: "integer minimum C", the least cost over the integer
// points of the box, which meeting_point's point must reach and which
// weighted_median_point's point must not exceed (its own cost must be the
// real minimum). Any other finding is spelled out instead.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/rng.hpp"
#include "weighted_centre/limits.hpp"

namespace harness::weighted_centre {

// The search family's scan bounds start at +-box_start.
inline constexpr std::int64_t box_start = ::weighted_centre::search::box_start;
// The brute force scans at most this many point-record terms.
inline constexpr std::int64_t brute_max_terms = 50000000;

struct instance {
  std::vector<std::int64_t> weight;
  std::vector<std::pair<std::int64_t, std::int64_t>> at;

  std::size_t size() const { return weight.size(); }

  std::string text() const {
    std::string out = std::to_string(size()) + "\n";
    for (std::size_t i = 0; i < size(); ++i)
      out += std::to_string(weight[i]) + (i + 1 < size() ? " " : "\n");
    for (const auto &[a, b] : at)
      out += std::to_string(a) + " " + std::to_string(b) + "\n";
    return out;
  }
};

inline std::optional<instance> parse(const std::string &input) {
  std::istringstream in(input);
  std::int64_t n;
  if (!(in >> n) || n < 0) return std::nullopt;
  instance p;
  p.weight.resize(n);
  p.at.resize(n);
  for (auto &w : p.weight)
    if (!(in >> w)) return std::nullopt;
  for (auto &[a, b] : p.at)
    if (!(in >> a >> b)) return std::nullopt;
  return p;
}

// n points in a random box; size 0 fits the brute force easily, size 2 is a
// 300 x 300 box with up to 2000 points. In one input of ten an axis lies
// wholly beyond +-box_start, where meeting_point's scan box is larger.
inline std::string generate(harness::rng &rng, int size) {
  const int max_n[] = {6, 60, 2000}, max_span[] = {6, 40, 300};
  const std::int64_t max_weight[] = {5, 1000, 1000000};
  instance p;
  int n = static_cast<int>(rng.range(1, max_n[size]));
  std::int64_t span_x = rng.range(0, max_span[size]);
  std::int64_t span_y = rng.range(0, max_span[size]);
  std::int64_t x0 = rng.range(-10, 10), y0 = rng.range(-10, 10);
  if (rng.chance(10))
    x0 = rng.chance(50) ? box_start + rng.range(1, 3)
                        : -box_start - span_x - rng.range(1, 3);
  if (rng.chance(10))
    y0 = rng.chance(50) ? box_start + rng.range(1, 3)
                        : -box_start - span_y - rng.range(1, 3);
  int zeros = rng.chance(20) ? 100 : rng.below(30);
  for (int i = 0; i < n; ++i) {
    p.weight.push_back(rng.chance(zeros) ? 0 : rng.range(1, max_weight[size]));
    p.at.emplace_back(x0 + rng.range(0, span_x), y0 + rng.range(0, span_y));
  }
  return p.text();
}

// The judge's random inputs: for the medians family, whose weights are
// 64-bit of either sign and whose coordinates reach |a| + |b| < 2^31, half
// the inputs of every size get weights on a random scale up to the total's
// limit (of both signs in most of them), and a third are moved far out on
// both axes, the doubled point it prints still within 32 bits. The search
// family's are those of `generate`, whose every cost fits 64 bits.
inline std::string generate_for(harness::rng &rng, int size,
                                const std::string &family) {
  if (family != "medians") return generate(rng, size);
  instance p = *parse(generate(rng, size));
  if (rng.chance(50)) {
    int n_bits = 1;
    while ((std::size_t{1} << n_bits) <= p.size()) ++n_bits;
    // n * scale stays below 2^62, the total's limit.
    const std::int64_t scale = std::int64_t{1} << rng.range(20, 62 - n_bits);
    const bool mixed = rng.chance(70);
    for (auto &w : p.weight) {
      w = rng.chance(10) ? scale : rng.range(0, scale);
      if (mixed && rng.chance(40)) w = -w;
    }
  }
  if (rng.chance(33)) {
    const std::int64_t far = std::int64_t{1} << 29;
    const std::int64_t dx = rng.range(-far, far), dy = rng.range(-far, far);
    for (auto &[a, b] : p.at) a += dx, b += dy;
  }
  return p.text();
}

// Which of the best points a solver prints.
enum class point_rule {
  first_best_in_scan, // the first best integer point of the scan box
  lower_medians,      // the doubled lower weighted medians (rotated axes)
};

// The search family scans the integer points of its box; the medians
// family prints the medians' point.
// The rule of the solvers of FAMILY; a program of no listed family (a
// peer, family "") is held to the medians' point.
inline point_rule point_rule_of(const std::string &family) {
  return family == "search" ? point_rule::first_best_in_scan
                            : point_rule::lower_medians;
}

// The search family's scan box: bounds that start at box_start / -box_start.
struct scan_box {
  std::int64_t lo_x = box_start, hi_x = -box_start;
  std::int64_t lo_y = box_start, hi_y = -box_start;

  explicit scan_box(const instance &p) {
    for (const auto &[a, b] : p.at) {
      lo_x = std::min(lo_x, a), hi_x = std::max(hi_x, a);
      lo_y = std::min(lo_y, b), hi_y = std::max(hi_y, b);
    }
  }
  std::int64_t points() const { return (hi_x - lo_x + 1) * (hi_y - lo_y + 1); }
};

// Twice the cost of the point (P / 2, Q / 2):
// sum of weight * max(|P - 2a|, |Q - 2b|), summed in SUM (a wider type
// takes any weights and points a program may print).
template <class Sum = std::int64_t>
Sum doubled_cost(const instance &p, std::int64_t P, std::int64_t Q) {
  auto distance = [](Sum a, Sum b) { return a < b ? b - a : a - b; };
  Sum sum = 0;
  for (std::size_t i = 0; i < p.size(); ++i)
    sum +=
        Sum(p.weight[i]) * std::max(distance(Sum(P), Sum(2) * p.at[i].first),
                                    distance(Sum(Q), Sum(2) * p.at[i].second));
  return sum;
}

// The first point of least cost in meeting_point's scan order (smallest X,
// then smallest Y), as a doubled pair; (0, 0) for n = 0.
inline std::pair<std::int64_t, std::int64_t>
first_best_point(const instance &p) {
  if (p.size() == 0) return {0, 0};
  scan_box box(p);
  std::int64_t best = INT64_MAX, best_x = 0, best_y = 0;
  for (std::int64_t X = box.lo_x; X <= box.hi_x; ++X)
    for (std::int64_t Y = box.lo_y; Y <= box.hi_y; ++Y) {
      std::int64_t c = doubled_cost(p, 2 * X, 2 * Y);
      if (c < best) best = c, best_x = X, best_y = Y;
    }
  return {2 * best_x, 2 * best_y};
}

inline std::int64_t integer_minimum(const instance &p) {
  auto [P, Q] = first_best_point(p);
  return doubled_cost(p, P, Q) / 2;
}

// The lower weighted median of the values: the smallest value c with
// 2 * (total weight of values <= c) >= total weight (weights >= 0).
inline std::int64_t lower_median(const std::vector<std::int64_t> &value,
                                 const std::vector<std::int64_t> &weight) {
  std::int64_t total = 0, best = INT64_MAX;
  for (std::int64_t w : weight) total += w;
  for (std::int64_t c : value) {
    std::int64_t below = 0;
    for (std::size_t i = 0; i < value.size(); ++i)
      if (value[i] <= c) below += weight[i];
    if (2 * below >= total) best = std::min(best, c);
  }
  return best;
}

// The doubled point of the lower weighted medians in rotated coordinates.
inline std::pair<std::int64_t, std::int64_t> median_point(const instance &p) {
  std::vector<std::int64_t> u, v;
  for (const auto &[a, b] : p.at) u.push_back(a - b), v.push_back(a + b);
  std::int64_t U = lower_median(u, p.weight), V = lower_median(v, p.weight);
  return {U + V, V - U};
}

// The doubled point weighted_median_point prints, by its own steps: records
// (u, v, weight) in input order, sorted by u with SORT, the first position
// where twice the running weight sum reaches the total (position 0 when
// none does) gives U; the list as it then stands, sorted by v, gives V.
// With weights of both signs the points of equal key can reach the total
// inside their run or not depending on their order, so the point depends
// on how SORT orders ties; std::sort is what the solver uses.
template <class Sort>
std::pair<std::int64_t, std::int64_t> sorted_median_point(const instance &p,
                                                          Sort sort) {
  struct record {
    std::int64_t u, v, weight;
  };
  std::vector<record> list;
  __int128 total = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto [a, b] = p.at[i];
    list.push_back({a - b, a + b, p.weight[i]});
    total += p.weight[i];
  }
  auto median = [&](std::int64_t record::*key) {
    sort(list.begin(), list.end(),
         [key](const record &x, const record &y) { return x.*key < y.*key; });
    __int128 running = 0;
    for (const record &r : list)
      if (running += r.weight; 2 * running >= total) return r.*key;
    return list.front().*key;
  };
  const std::int64_t U = median(&record::u), V = median(&record::v);
  return {U + V, V - U};
}

// The doubled point a solver of FAMILY prints by its rule: the scan's first best
// point, or the medians taken as weighted_median_point takes them (which
// for non-negative weights is median_point).
inline std::pair<std::int64_t, std::int64_t>
expected_point(const std::string &family, const instance &p) {
  if (point_rule_of(family) == point_rule::first_best_in_scan)
    return first_best_point(p);
  return sorted_median_point(p, [](auto first, auto last, auto less) {
    std::sort(first, last, less);
  });
}

// Many points on few keys, weights of both signs: runs of equal u and of
// equal v longer than 16 points, where std::sort no longer sorts by plain
// insertion and so no longer keeps the input order of equal keys.
inline std::string generate_ties(harness::rng &rng) {
  instance p;
  const int n = static_cast<int>(rng.range(17, 64));
  const std::int64_t span = rng.range(1, 2);
  for (int i = 0; i < n; ++i) {
    p.weight.push_back(rng.range(-3, 3));
    p.at.emplace_back(rng.range(0, span), rng.range(0, span));
  }
  return p.text();
}

// Twice the least cost over all real points, by the separation
// 2 * cost = sum w |U - u| + sum w |V - v|, each least at some data value.
inline std::int64_t doubled_real_minimum(const instance &p) {
  auto least = [&](const std::vector<std::int64_t> &value) {
    std::int64_t best = INT64_MAX;
    for (std::int64_t c : value) {
      std::int64_t sum = 0;
      for (std::size_t i = 0; i < value.size(); ++i)
        sum += p.weight[i] * std::abs(value[i] - c);
      best = std::min(best, sum);
    }
    return best;
  };
  std::vector<std::int64_t> u, v;
  for (const auto &[a, b] : p.at) u.push_back(a - b), v.push_back(a + b);
  return least(u) + least(v);
}

inline std::string integer_minimum_text(std::int64_t cost) {
  return "integer minimum " + std::to_string(cost) + "\n";
}

inline std::optional<std::string> brute(const std::string &input) {
  auto p = parse(input);
  if (!p) return "malformed input\n";
  if (p->size() > 0 &&
      scan_box(*p).points() * static_cast<std::int64_t>(p->size()) >
          brute_max_terms)
    return std::nullopt;
  return integer_minimum_text(integer_minimum(*p));
}

inline std::string canonical(const std::string &family,
                             const std::string &input,
                             const std::string &output) {
  auto p = parse(input);
  if (!p) return "malformed input\n";
  std::istringstream in(output);
  std::int64_t P, Q;
  if (!(in >> P >> Q) ||
      output != std::to_string(P) + " " + std::to_string(Q) + "\n")
    return "malformed output: " + output;
  // Far beyond any generated point; also keeps the cost within 64 bits.
  if (std::abs(P) > (std::int64_t{1} << 40) ||
      std::abs(Q) > (std::int64_t{1} << 40))
    return "point far outside the box: " + output;
  std::int64_t cost2 = doubled_cost(*p, P, Q);
  if (point_rule_of(family) == point_rule::first_best_in_scan) {
    if (P % 2 != 0 || Q % 2 != 0) return "odd doubled point " + output;
    return integer_minimum_text(cost2 / 2);
  }
  // The medians' point must reach the real minimum, which never exceeds
  // the integer one.
  std::int64_t real2 = doubled_real_minimum(*p);
  if (cost2 != real2)
    return "doubled cost " + std::to_string(cost2) +
           " is not the doubled real minimum " + std::to_string(real2) + "\n";
  return integer_minimum_text(integer_minimum(*p));
}

} // namespace harness::weighted_centre
