// Walks the numbers one by one, testing each for an even sum of exponents:
// fine for small positions, hopeless for positions near 10^18.
#include <cstdint>
#include <cstdio>

namespace {

bool even_exponents(std::int64_t y) {
  int e = 0;
  for (; y % 2 == 0; y /= 2) ++e;
  for (; y % 3 == 0; y /= 3) ++e;
  return e % 2 == 0;
}

std::int64_t term(std::int64_t x) {
  std::int64_t q = (x + 2) / 3, m = x % 3 != 0 ? x % 3 : 3;
  std::int64_t y = 0;
  for (std::int64_t seen = 0; seen < q;)
    if (even_exponents(++y)) ++seen;
  return y * m;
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
