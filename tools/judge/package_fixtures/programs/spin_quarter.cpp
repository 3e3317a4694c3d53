// Right, but spins for 0.25 s of CPU time on a = 7: accepted at a 1 s
// limit with room, and slow enough to raise it to 2 s (5 x 0.25 s).
#include <ctime>
#include <iostream>

int main() {
  long long a, b;
  std::cin >> a >> b;
  if (a == 7)
    while (std::clock() < CLOCKS_PER_SEC / 4) {
    }
  std::cout << a + b << "\n";
}
