// Right, but spins for 0.9 s of CPU time on a = 7: within a factor of 3 of
// a 1 s or a 2 s limit, so its verdict depends on the machine.
#include <ctime>
#include <iostream>

int main() {
  long long a, b;
  std::cin >> a >> b;
  if (a == 7)
    while (std::clock() < CLOCKS_PER_SEC * 9 / 10) {
    }
  std::cout << a + b << "\n";
}
