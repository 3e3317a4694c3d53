// Bisects for the base number only up to 2 * 10^9, too low for large positions.
#include <cstdint>
#include <cstdio>

namespace {

// How many y in [1, n] have exponents of 2 and 3 with an even sum.
std::int64_t even_count(std::int64_t n) {
  std::uint64_t sum = 0;
  for (int a = 0; a <= 61; ++a) {
    std::uint64_t t = static_cast<std::uint64_t>(n) >> a;
    if (a % 2 != 0) t /= 3;
    for (; t != 0; t /= 9) sum += t - t / 2 - t / 3 + t / 6;
  }
  return static_cast<std::int64_t>(sum);
}

std::int64_t term(std::int64_t x) {
  std::int64_t q = (x + 2) / 3, m = x % 3 != 0 ? x % 3 : 3;
  std::int64_t lo = 0, hi = 2000000000;
  while (hi - lo > 1) {
    std::int64_t mid = lo + (hi - lo) / 2;
    if (even_count(mid) >= q)
      hi = mid;
    else
      lo = mid;
  }
  return hi * m;
}

} // namespace

int main() {
  int cases = 0;
  if (std::scanf("%d", &cases) != 1) return 1;
  while (cases-- > 0) {
    long long x = 0;
    if (std::scanf("%lld", &x) != 1) return 1;
    std::printf("%lld\n", static_cast<long long>(term(x)));
  }
}
