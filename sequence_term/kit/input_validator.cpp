// Input validator of the sequence positions (the package's domain,
// kit/domain.hpp): T of 1 .. 10000, then one position per line, each within
// 1 .. 1750000000000000437.
#include <cstdint>
#include <string>

#include "base/strict_input.hpp"
#include "sequence_term/kit/domain.hpp"
#include "sequence_term/limits.hpp"

namespace {

using harness::input_validators::strict_input;

void check(strict_input &in) {
  const std::int64_t cases = in.number(harness::sequence_term::domain::min_cases,
                                         harness::sequence_term::domain::max_cases,
                                         "the test count");
  in.newline();
  for (std::int64_t k = 1; k <= cases; ++k) {
    in.number(harness::sequence_term::domain::min_position, sequence_term::max_position,
              [k] { return "the position of case " + std::to_string(k); });
    in.newline();
  }
}

} // namespace

int main() { return harness::input_validators::validate(check); }
