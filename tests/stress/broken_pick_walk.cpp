// A deliberately broken removal-walk solver for testing the stress tool:
// it answers like the direct simulation, but one too high whenever n is
// even and at least 4. The stress tool must catch it.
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
  if (n >= 4 && n % 2 == 0) ++total;
  std::cout << total << "\n";
}
