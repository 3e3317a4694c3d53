// Deliberately broken removal-walk solvers for testing the stress tool:
// they answer like the direct simulation, but one too high on some sizes.
// broken_pick_walk is wrong whenever n is even and at least 4; the stress
// tool must catch it. late_broken_pick_walk (built with WRONG_FROM_SIX) is
// wrong whenever n is at least 6, so every input it fails on shrinks to
// exactly n = 6.
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "removal_walk/kit/problem.hpp"

namespace {

bool miscounts(long long n) {
#ifdef WRONG_FROM_SIX
  return n >= 6;
#else
  return n >= 4 && n % 2 == 0;
#endif
}

} // namespace

int main() {
  std::string input((std::istreambuf_iterator<char>(std::cin)),
                    std::istreambuf_iterator<char>());
  auto answer = harness::removal_walk::brute(input);
  if (!answer) return 1;
  long long n = 0, total = 0;
  std::istringstream(input) >> n;
  std::istringstream(*answer) >> total;
  if (miscounts(n)) ++total;
  std::cout << total << "\n";
}
