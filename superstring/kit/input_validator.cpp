// Input validator of the word sets (the domain of shortest_superstring):
// T, then per case one line "n w1 ... wn" with n >= 1 words, each a run of
// bytes that are not whitespace. Once the words inside another are
// dropped, at most 21 are left, of at most 999999999 bytes in all.
#include <cstdint>
#include <string>
#include <vector>

#include "base/strict_input.hpp"
#include "superstring/limits.hpp"
#include "superstring/superstring.hpp"

namespace {

using harness::input_validators::strict_input;

void check_case(strict_input &in) {
  const std::int64_t n = in.number(
      superstring::min_words, superstring::max_words_read, "the word count");
  std::vector<std::string> words;
  for (std::int64_t w = 1; w <= n; ++w) {
    in.space();
    words.emplace_back(in.word([w] { return "word " + std::to_string(w); }));
  }
  if (!superstring::drop_contained(words, superstring::max_words))
    in.fail("more than " + std::to_string(superstring::max_words) +
            " words are left after dropping the contained ones");
  std::int64_t total = 0;
  for (const auto &word : words)
    total += static_cast<std::int64_t>(word.size());
  if (total < superstring::min_total_length ||
      total > superstring::max_total_length)
    in.fail("the total length of the words left is " + std::to_string(total) +
            ", outside " + std::to_string(superstring::min_total_length) +
            ".." + std::to_string(superstring::max_total_length));
  in.newline();
}

void check(strict_input &in) {
  const std::int64_t cases = in.number(0, INT32_MAX, "the test count");
  in.newline();
  for (std::int64_t k = 1; k <= cases; ++k) check_case(in);
}

} // namespace

int main() { return harness::input_validators::validate(check); }
