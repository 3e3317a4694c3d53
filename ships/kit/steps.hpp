// Reduction steps for ship fields: drop runs of rows (one stays) and of
// columns (halves first), lower each quota (to 0, halfway, ..., by one),
// open marked cells (any character but '.', so both families read the
// cell as open), and drop the characters after the width. The field keeps
// 1 to 8 rows, at most its columns and quotas within their bounds.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ships/kit/problem.hpp"
#include "base/reduction.hpp"

namespace harness::ships {

inline harness::reductions reductions(const std::string &input) {
  harness::reductions out;
  auto parsed = parse_field(input);
  if (!parsed) return out;
  const field f = *parsed;
  harness::add_drops(
      out, f.rows.size(), 1, [f](std::size_t begin, std::size_t end) {
        field kept = f;
        kept.rows.erase(kept.rows.begin() + begin, kept.rows.begin() + end);
        kept.h = static_cast<int>(kept.rows.size());
        return kept.text();
      });
  harness::add_drops(out, f.w, 0, [f](std::size_t begin, std::size_t end) {
    field kept = f;
    kept.w -= static_cast<int>(end - begin);
    for (auto &row : kept.rows) {
      row.erase(begin, end - begin);
      if (row.empty()) row = "."; // the input still needs a word
    }
    return kept.text();
  });
  harness::add_moves(out, {f.q1, f.q2, f.q3}, {0, 0, 0},
                     [f](std::size_t k, std::int64_t q) {
                       field lower = f;
                       (k == 0   ? lower.q1
                        : k == 1 ? lower.q2
                                 : lower.q3) = static_cast<int>(q);
                       return lower.text();
                     });
  std::vector<std::pair<int, int>> marked;
  for (int r = 0; r < f.h; ++r)
    for (int c = 0; c < f.w; ++c)
      if (f.rows[r][c] != '.') marked.emplace_back(r, c);
  harness::add_drops(out, marked.size(), 0,
                     [f, marked](std::size_t begin, std::size_t end) {
                       field opened = f;
                       for (std::size_t i = begin; i < end; ++i)
                         opened.rows[marked[i].first][marked[i].second] = '.';
                       return opened.text();
                     });
  const auto width = static_cast<std::size_t>(std::max(f.w, 1));
  bool tails = false;
  for (const auto &row : f.rows) tails = tails || row.size() > width;
  if (tails)
    out.push_back({1, [f, width](std::size_t) {
                     field cut = f;
                     for (auto &row : cut.rows) row.resize(width);
                     return std::optional<std::string>(cut.text());
                   }});
  return out;
}

// "4 columns, 3 rows, 2 marked cells, quotas 1 1 0".
inline std::string size_of(const std::string &input) {
  auto f = parse_field(input);
  if (!f) return std::to_string(input.size()) + " bytes";
  int marked = 0;
  for (const auto &row : f->rows)
    for (int c = 0; c < f->w; ++c) marked += row[c] != '.';
  auto count = [](int n, const std::string &what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
  };
  return count(f->w, "column") + ", " + count(f->h, "row") + ", " +
         count(marked, "marked cell") + ", quotas " + std::to_string(f->q1) +
         " " + std::to_string(f->q2) + " " + std::to_string(f->q3);
}

} // namespace harness::ships
