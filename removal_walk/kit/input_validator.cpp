// Input validator of the removal sequences: n of 0 .. 100000 (the
// package's domain, kit/domain.hpp), then the numbers 1 ... n, each once,
// in any order, on one line (an empty line when n is 0, as the generators
// write it). A number missing from the sequence would end the walk by its
// assertion, so such an input has no answer.
#include <cstdint>
#include <string>
#include <vector>

#include "base/strict_input.hpp"
#include "removal_walk/kit/domain.hpp"

namespace {

using harness::input_validators::strict_input;

void check(strict_input &in) {
  const std::int64_t n =
      in.number(harness::removal_walk::domain::min_length,
                harness::removal_walk::domain::max_length,
                "the sequence length");
  in.newline();
  // Grown as numbers arrive, so a huge n in front of a short input claims
  // no memory.
  std::vector<bool> seen;
  for (std::int64_t k = 1; k <= n; ++k) {
    auto what = [&] {
      return "number " + std::to_string(k) + " of " + std::to_string(n);
    };
    const std::int64_t x = in.number(1, n, what);
    if (seen.size() <= static_cast<std::size_t>(x))
      seen.resize(static_cast<std::size_t>(x) + 1);
    if (seen[x]) in.fail(what() + " is " + std::to_string(x) + " again");
    seen[x] = true;
    if (k < n) in.space();
  }
  in.newline();
}

} // namespace

int main() { return harness::input_validators::validate(check); }
