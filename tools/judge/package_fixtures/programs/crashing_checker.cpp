// An output validator that fails on an empty output instead of refusing it.
#include <iostream>
#include <string>

int main() {
  std::string token;
  if (!(std::cin >> token)) return 1;
  return 42;
}
