// Greedy partition of integer segments into chains of strictly successive
// segments: taken by increasing left end, each segment joins the chain whose
// last segment has the greatest right end below its left end (ties to the
// greatest id), or opens a new chain.
//
// Contract: every left end is at least 1, so the start marker (0, -1) always
// lies below the searched key. Chain ends below 0 rank under the marker and
// are never extended. Cost O(n log n).
#pragma once

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace segment_chains {

struct seg {
  int id; // 0-based input position
  int l;
  int r;
  // Compares the left ends alone: segments with equal l are equivalent.
  bool operator<(const seg &other) const { return l < other.l; }
};

using end_key = std::pair<int, int>; // (r, id) of a chain's last segment

// Ordered set of chain ends with rank queries.
using chain_ends =
    __gnu_pbds::tree<end_key, __gnu_pbds::null_type, std::less<end_key>,
                     __gnu_pbds::rb_tree_tag,
                     __gnu_pbds::tree_order_statistics_node_update>;

inline constexpr end_key start_marker{0, -1};

struct chains {
  std::vector<int> prevInChain; // id of the previous segment, -1 at a start
  chain_ends tails;             // one end per chain, plus the start marker
};

// Sorts `segments` by left end (unstable: the tie order of std::sort is part
// of the result) and runs the greedy pass over them.
inline chains build_chains(std::vector<seg> &segments) {
  std::sort(segments.begin(), segments.end());
  chains result;
  result.prevInChain.assign(segments.size(), 0);
  result.tails.insert(start_marker);
  for (const seg &s : segments) {
    // The greatest key below (l, -1): the best end with r < l, or the marker.
    std::size_t k = result.tails.order_of_key({s.l, -1}) - 1;
    auto found = result.tails.find_by_order(k);
    assert(found != result.tails.end());
    end_key p = *found;
    result.prevInChain[s.id] = p.second;
    if (p.second != -1) result.tails.erase(found);
    result.tails.insert({s.r, s.id});
  }
  return result;
}

// Ids of the chain that ends with segment `last`, from first to last.
inline void collect_chain(const std::vector<int> &prevInChain, int last,
                          std::vector<int> &chain) {
  chain.clear();
  for (int id = last; id != -1; id = prevInChain[id]) chain.push_back(id);
  std::reverse(chain.begin(), chain.end());
}

} // namespace segment_chains
