// Input validator of the word sets (the package's domain, kit/domain.hpp):
// T >= 1, then per case one line "n w1 ... wn" with n >= 1 words, each a
// run of bytes that are not whitespace. The words of all cases total at
// most 2000000 bytes; once the words inside another are dropped, a case
// keeps k <= 21 of them, and 2^k summed over the cases is at most 2^21.
#include <cstdint>
#include <string>
#include <vector>

#include "base/strict_input.hpp"
#include "superstring/kit/domain.hpp"
#include "superstring/limits.hpp"
#include "superstring/superstring.hpp"

namespace {

using harness::input_validators::strict_input;

namespace domain = harness::superstring::domain;

// What the cases read so far add up to.
struct totals {
  std::int64_t length = 0, subset_work = 0;
};

void check_case(strict_input &in, totals &sum) {
  const std::int64_t n = in.number(superstring::min_words,
                                   domain::max_total_length, "the word count");
  std::vector<std::string> words;
  for (std::int64_t w = 1; w <= n; ++w) {
    in.space();
    words.emplace_back(in.word([w] { return "word " + std::to_string(w); }));
    sum.length += static_cast<std::int64_t>(words.back().size());
    if (sum.length > domain::max_total_length)
      in.fail("the words total more than " +
              std::to_string(domain::max_total_length) + " bytes");
  }
  if (!superstring::drop_contained(words, superstring::max_words))
    in.fail("more than " + std::to_string(superstring::max_words) +
            " words are left after dropping the contained ones");
  sum.subset_work += std::int64_t{1} << words.size();
  if (sum.subset_work > domain::max_subset_work)
    in.fail("2^k summed over the cases, k the words a case keeps, is " +
            std::to_string(sum.subset_work) + ", more than 2^21");
  in.newline();
}

void check(strict_input &in) {
  const std::int64_t cases = in.number(
      domain::min_cases, domain::max_total_length, "the test count");
  in.newline();
  totals sum;
  for (std::int64_t k = 1; k <= cases; ++k) check_case(in, sum);
}

} // namespace

int main() { return harness::input_validators::validate(check); }
