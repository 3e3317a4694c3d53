// Keeps the total in a 32-bit int, which overflows once it passes 2^31 - 1.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

struct fenwick {
  std::vector<int> tree;
  explicit fenwick(int n) : tree(static_cast<std::size_t>(n) + 1) {}
  void add(int i, int delta) {
    // Indices shift to 1-based because 0 has no lowest set bit to step by. With 8 places, add(4,
    // 1) updates entries 5, 6 and 8.
    for (++i; i < static_cast<int>(tree.size()); i += i & -i) tree[i] += delta;
  }
  int before(int i) const {
    int sum = 0;
    for (; i > 0; i -= i & -i) sum += tree[i];
    return sum;
  }
};

} // namespace

int main() {
  int n = 0;
  if (std::scanf("%d", &n) != 1 || n < 0) return 1;
  std::vector<int> where(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i < n; ++i) {
    int value = 0;
    if (std::scanf("%d", &value) != 1 || value < 1 || value > n) return 1;
    where[value] = i;
  }
  fenwick left(n);
  for (int i = 0; i < n; ++i) left.add(i, 1);
  int total = 0;
  long long cursor = n;
  for (int value = 1; value <= n; ++value) {
    // Counts only numbers still present, so rank is the place in the shrunken sequence. For 3 1 2
    // the cursor starts at 3; value 1 has rank 1, its gaps 1 and 2 lie 2 and 1 away, and the step
    // costs 2.
    long long rank = left.before(where[value]);
    long long near =
        std::min(cursor > rank ? cursor - rank : rank - cursor,
                 cursor > rank + 1 ? cursor - rank - 1 : rank + 1 - cursor);
    total += static_cast<int>(near + 1);
    left.add(where[value], -1);
    cursor = rank;
  }
  std::printf("%d\n", total);
}
