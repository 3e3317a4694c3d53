// Right, but spins without end on a = 7.
#include <iostream>

int main() {
  long long a, b;
  std::cin >> a >> b;
  volatile unsigned long long spins = 0;
  while (a == 7) ++spins;
  std::cout << a + b << "\n";
}
