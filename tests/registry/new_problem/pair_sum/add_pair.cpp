// add_pair: the sum of two 32-bit integers. Input: a b. Output: a + b and
// a newline.
#include <cstdint>
#include <iostream>

#include "common/checked_read.hpp"
#include "common/runner.hpp"

namespace {

int run() {
  const std::int64_t a = common::read_int32("a");
  const std::int64_t b = common::read_int32("b");
  std::cout << a + b << "\n";
  return 0;
}

} // namespace

int main() { return common::run_on_large_stack("add_pair", run); }
