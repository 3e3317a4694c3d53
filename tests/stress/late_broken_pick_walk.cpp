// A removal-walk solver that is wrong from a known size on, for testing the
// stress tool's shrinking: it answers like the direct simulation, but one
// too high whenever n is at least 6. Every failing input shrinks to n = 6.
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "harness/problems/removal_walk.hpp"

int main() {
  std::string input((std::istreambuf_iterator<char>(std::cin)),
                    std::istreambuf_iterator<char>());
  auto answer = removal_walk_test::brute(input);
  if (!answer) return 1;
  long long n = 0, total = 0;
  std::istringstream(input) >> n;
  std::istringstream(*answer) >> total;
  if (n >= 6) ++total;
  std::cout << total << "\n";
}
