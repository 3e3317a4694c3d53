// Right, but aborts on a negative a.
#include <cstdlib>
#include <iostream>

int main() {
  long long a, b;
  std::cin >> a >> b;
  if (a < 0) std::abort();
  std::cout << a + b << "\n";
}
