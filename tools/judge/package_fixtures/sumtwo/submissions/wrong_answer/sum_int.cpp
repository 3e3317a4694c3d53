// The sum in 32 bits: wrong past 2^31 - 1 (wraps, as unsigned arithmetic).
#include <iostream>

int main() {
  long long a, b;
  std::cin >> a >> b;
  std::cout << static_cast<int>(static_cast<unsigned>(a) +
                                static_cast<unsigned>(b))
            << "\n";
}
