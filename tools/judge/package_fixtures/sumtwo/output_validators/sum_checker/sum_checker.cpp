// Output validator: the team's output must be exactly one integer equal to
// the answer file's. Exit 42 accepted, 43 wrong with judgemessage.txt.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char **argv) {
  if (argc < 4) return 1;
  std::ifstream answer_file(argv[2]);
  long long want = 0;
  answer_file >> want;
  std::string got, extra;
  bool has = static_cast<bool>(std::cin >> got);
  bool more = static_cast<bool>(std::cin >> extra);
  std::string verdict;
  if (!has)
    verdict = "no output";
  else if (more)
    verdict = "more than one token";
  else if (got != std::to_string(want))
    verdict = "expected " + std::to_string(want) + ", got " + got.substr(0, 30);
  if (verdict.empty()) return 42;
  std::ofstream(std::string(argv[3]) + "judgemessage.txt") << verdict << "\n";
  return 43;
}
