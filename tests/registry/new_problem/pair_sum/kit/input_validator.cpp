// Input validator of the pair sum: two 32-bit integers "a b" on one line.
#include <cstdint>

#include "base/strict_input.hpp"

namespace {

void check(harness::input_validators::strict_input &in) {
  in.number(INT32_MIN, INT32_MAX, "a");
  in.space();
  in.number(INT32_MIN, INT32_MAX, "b");
  in.newline();
}

} // namespace

int main() { return harness::input_validators::validate(check); }
