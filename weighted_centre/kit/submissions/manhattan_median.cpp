// Takes the medians of the x and of the y coordinates, as if distance were |dx|
// + |dy|.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// The whole input at once, for speed.
struct reader {
  std::vector<char> text;
  std::size_t at = 0;
  reader() {
    char block[1 << 16];
    for (std::size_t got;
         (got = std::fread(block, 1, sizeof block, stdin)) > 0;)
      text.insert(text.end(), block, block + got);
    text.push_back('\0');
  }
  long long next() {
    while (text[at] == ' ' || text[at] == '\n' || text[at] == '\r') ++at;
    bool minus = text[at] == '-';
    if (minus) ++at;
    long long value = 0;
    while (text[at] >= '0' && text[at] <= '9')
      value = value * 10 + (text[at++] - '0');
    return minus ? -value : value;
  }
};

// A point where the weighted sum of |p - c| is least: the first at which
// the weight so far reaches half the total.
long long
weighted_median(std::vector<std::pair<long long, std::uint64_t>> points,
                std::uint64_t total) {
  std::sort(points.begin(), points.end());
  std::uint64_t so_far = 0;
  for (const auto &[c, w] : points) {
    so_far += w;
    if (so_far >= total - so_far) return c;
  }
  return points.back().first;
}

} // namespace

int main() {
  reader in;
  const auto n = static_cast<std::size_t>(in.next());
  std::vector<std::uint64_t> w(n);
  std::uint64_t total = 0;
  for (auto &x : w) total += x = static_cast<std::uint64_t>(in.next());
  std::vector<std::pair<long long, std::uint64_t>> u(n), v(n);
  for (std::size_t i = 0; i < n; ++i) {
    long long a = in.next(), b = in.next();
    u[i] = {a, w[i]};
    v[i] = {b, w[i]};
  }
  long long mu = weighted_median(u, total), mv = weighted_median(v, total);
  std::printf("%lld %lld\n", 2 * mu, 2 * mv);
}
