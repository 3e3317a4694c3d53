// Spins without end on a = 7, and aborts on the largest a: a slow
// submission that also crashes has no folder.
#include <cstdlib>
#include <iostream>

int main() {
  long long a, b;
  std::cin >> a >> b;
  volatile unsigned long long spins = 0;
  while (a == 7) ++spins;
  if (a == 2000000000) std::abort();
  std::cout << a + b << "\n";
}
