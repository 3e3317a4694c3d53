// Reduction steps for named relations: drop runs of relations (halves
// first), drop names that no relation uses (one name stays while there is
// a relation), then shorten a name by its last character wherever it
// occurs. Names stay non-empty words.
#pragma once

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "sink_groups/kit/problem.hpp"
#include "base/reduction.hpp"

namespace harness::sink_groups {

inline relation_text parse(const std::string &input) {
  std::istringstream in(input);
  std::size_t n = 0, m = 0;
  in >> n >> m;
  relation_text r;
  for (std::string name; r.names.size() < n && in >> name;)
    r.names.push_back(name);
  for (std::string a, b; r.relations.size() < m && in >> a >> b;)
    r.relations.emplace_back(a, b);
  return r;
}

// Positions of the names that no relation names.
inline std::vector<std::size_t> unused_names(const relation_text &r) {
  std::set<std::string> used;
  for (const auto &[a, b] : r.relations) used.insert(a), used.insert(b);
  std::vector<std::size_t> unused;
  for (std::size_t i = 0; i < r.names.size(); ++i)
    if (!used.count(r.names[i])) unused.push_back(i);
  return unused;
}

// Every name of two characters or more, listed or not, first occurrence
// first.
inline std::vector<std::string> long_names(const relation_text &r) {
  std::vector<std::string> all = r.names, names;
  for (const auto &[a, b] : r.relations) all.push_back(a), all.push_back(b);
  for (const auto &name : all)
    if (name.size() > 1 &&
        std::find(names.begin(), names.end(), name) == names.end())
      names.push_back(name);
  return names;
}

inline harness::reductions reductions(const std::string &input) {
  harness::reductions out;
  const relation_text r = parse(input);
  harness::add_drops(out, r.relations.size(), 0,
                     [r](std::size_t begin, std::size_t end) {
                       relation_text kept = r;
                       kept.relations.erase(kept.relations.begin() + begin,
                                            kept.relations.begin() + end);
                       return to_input(kept);
                     });
  const auto unused = unused_names(r);
  const std::size_t keep = r.relations.empty() ? 0 : 1;
  harness::add_drops(out, unused.size(), 0,
                     [r, unused, keep](std::size_t begin, std::size_t end) {
                       if (r.names.size() - (end - begin) < keep)
                         return std::optional<std::string>();
                       relation_text kept = r;
                       for (std::size_t i = end; i-- > begin;)
                         kept.names.erase(kept.names.begin() + unused[i]);
                       return std::optional<std::string>(to_input(kept));
                     });
  const auto names = long_names(r);
  out.push_back({names.size(), [r, names](std::size_t k) {
                   relation_text shorter = r;
                   const std::string &from = names[k];
                   const std::string to = from.substr(0, from.size() - 1);
                   for (auto &name : shorter.names)
                     if (name == from) name = to;
                   for (auto &[a, b] : shorter.relations) {
                     if (a == from) a = to;
                     if (b == from) b = to;
                   }
                   return std::optional<std::string>(to_input(shorter));
                 }});
  return out;
}

inline std::string size_of(const std::string &input) {
  relation_text r = parse(input);
  return "names " + std::to_string(r.names.size()) + ", relations " +
         std::to_string(r.relations.size());
}

} // namespace harness::sink_groups
