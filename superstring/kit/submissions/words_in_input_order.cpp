// Writes the words one after another in the order given, without
// overlapping one word's end with the next one's start.
#include <iostream>
#include <string>

int main() {
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  int t = 0;
  std::cin >> t;
  for (int c = 0; c < t; ++c) {
    int n = 0;
    std::cin >> n;
    std::string answer, word;
    for (int i = 0; i < n && std::cin >> word; ++i) answer += word;
    std::cout << answer << '\n';
  }
  return 0;
}
