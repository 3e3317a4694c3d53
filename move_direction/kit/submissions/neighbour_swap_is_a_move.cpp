// Takes two swapped neighbours for a move towards the end or the beginning,
// where either move gives them, so the answer is "impossible".
#include <algorithm>
#include <cstdio>
#include <vector>

int main() {
  int n = 0;
  if (std::scanf("%d", &n) != 1) return 0;
  std::vector<long long> value(n + 1);
  for (int i = 1; i <= n; ++i) std::scanf("%lld", &value[i]);
  std::vector<int> p(n + 1), s(n + 1);
  for (int i = 1; i <= n; ++i) std::scanf("%d", &p[i]);
  for (int i = 1; i <= n; ++i) s[i] = i;
  std::sort(s.begin() + 1, s.end(),
            [&](int a, int b) { return value[a] < value[b]; });
  int i = 1;
  while (i <= n && p[i] == s[i]) ++i;
  if (i > n) {
    std::puts("impossible");
    return 0;
  }
  int k = i + 1;
  while (k <= n && p[k] != s[k]) ++k;
  const int e = k - 1;
  std::puts(p[e] == s[i] ? "end" : "begin");
  return 0;
}
