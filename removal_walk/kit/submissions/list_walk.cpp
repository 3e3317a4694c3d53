// Keeps the numbers left in a linked list and walks it from the front to
// find each number's place: about n^2 / 4 steps, too slow for n = 100000.
#include <algorithm>
#include <cstdio>
#include <vector>

int main() {
  int n = 0;
  if (std::scanf("%d", &n) != 1 || n < 0) return 1;
  std::vector<int> where(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i < n; ++i) {
    int value = 0;
    if (std::scanf("%d", &value) != 1 || value < 1 || value > n) return 1;
    where[value] = i;
  }
  // Places 0..n-1 in order; n ends the list, and next[n + 1] is its head.
  std::vector<int> next(static_cast<std::size_t>(n) + 2), prev(next.size());
  for (int i = 0; i <= n; ++i) next[i] = i + 1, prev[i] = i - 1;
  next[n + 1] = 0;
  long long total = 0, cursor = n;
  for (int value = 1; value <= n; ++value) {
    long long rank = 0;
    for (int at = next[n + 1]; at != where[value]; at = next[at]) ++rank;
    long long near =
        std::min(cursor > rank ? cursor - rank : rank - cursor,
                 cursor > rank + 1 ? cursor - rank - 1 : rank + 1 - cursor);
    total += near + 1;
    int at = where[value];
    if (prev[at] < 0)
      next[n + 1] = next[at];
    else
      next[prev[at]] = next[at];
    if (next[at] <= n - 1) prev[next[at]] = prev[at];
    cursor = rank;
  }
  std::printf("%lld\n", total);
}
