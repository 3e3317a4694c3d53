// Wrong on the sample (one too many), and aborts on a negative a: a wrong
// answer that also crashes has no folder.
#include <cstdlib>
#include <iostream>

int main() {
  long long a, b;
  std::cin >> a >> b;
  if (a < 0) std::abort();
  std::cout << a + b + 1 << "\n";
}
