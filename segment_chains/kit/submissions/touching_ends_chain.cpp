// Lets a segment follow one that ends exactly where it starts: the
// greedy reuses a chain whose last segment ends at or before the new
// left end, where it must end strictly before it.
#include <cstdio>
#include <functional>
#include <queue>
#include <utility>
#include <vector>
#include <algorithm>

int main() {
  int n = 0;
  if (std::scanf("%d", &n) != 1) return 0;
  std::vector<long long> l(n), r(n);
  for (int i = 0; i < n; ++i) std::scanf("%lld %lld", &l[i], &r[i]);
  std::vector<int> order(n);
  for (int i = 0; i < n; ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](int a, int b) { return l[a] < l[b]; });
  // Chains by the right end of their last segment, smallest first.
  std::priority_queue<std::pair<long long, int>,
                      std::vector<std::pair<long long, int>>,
                      std::greater<>>
      ends;
  std::vector<std::vector<int>> chains;
  for (int i : order) {
    if (!ends.empty() && ends.top().first <= l[i]) {
      int c = ends.top().second;
      ends.pop();
      chains[c].push_back(i);
      ends.push({r[i], c});
    } else {
      chains.push_back({i});
      ends.push({r[i], static_cast<int>(chains.size()) - 1});
    }
  }
  std::printf("%zu\n", chains.size());
  for (const auto &chain : chains) {
    std::printf("%zu\n", chain.size());
    for (std::size_t k = 0; k < chain.size(); ++k)
      std::printf(k + 1 < chain.size() ? "%d " : "%d\n", chain[k] + 1);
  }
  return 0;
}
