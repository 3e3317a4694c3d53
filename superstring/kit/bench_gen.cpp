// gen_superstring WORDS LENGTH ALPHABET SEED: one test case of WORDS
// distinct random words of LENGTH characters drawn from the first ALPHABET
// lower-case letters. Words of one length occur in one another only when
// equal, so all of them reach the subset programme (WORDS <= 21).
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>

#include "superstring/kit/problem.hpp"
#include "base/rng.hpp"
#include "superstring/superstring.hpp"

int main(int argc, char **argv) {
  if (argc != 5) {
    std::cerr << "usage: gen_superstring WORDS LENGTH ALPHABET SEED\n";
    return 2;
  }
  const int count = std::atoi(argv[1]), length = std::atoi(argv[2]);
  const int letters = std::atoi(argv[3]);
  if (count < 1 || count > superstring::max_words || length < 1 ||
      letters < 2 || letters > 26) {
    std::cerr << "gen_superstring: WORDS 1.." << superstring::max_words
              << ", LENGTH >= 1, ALPHABET 2..26\n";
    return 2;
  }
  harness::rng rng(std::strtoull(argv[4], nullptr, 10));
  const std::string alphabet =
      std::string("abcdefghijklmnopqrstuvwxyz")
          .substr(0, static_cast<std::size_t>(letters));
  std::set<std::string> seen;
  harness::superstring::word_set words;
  while (static_cast<int>(words.size()) < count) {
    auto word =
        harness::superstring::random_words(rng, 1, length, length, alphabet);
    if (seen.insert(word[0]).second) words.push_back(word[0]);
  }
  std::cout << harness::superstring::input_text({words});
}
