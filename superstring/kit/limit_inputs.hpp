// The judge's limits inputs of this problem: inputs at the input limits of
// a family, shaped to break naive or careless solutions. Built
// deterministically; each stays inside the family's input domain.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "base/problem.hpp"
#include "base/rng.hpp"
#include "superstring/kit/problem.hpp"
#include "superstring/limits.hpp"

namespace harness::superstring {

namespace limits_detail {

using inputs = std::vector<limit_input>;
// Windows of one random text, each overlapping the next: the text is a
// shortest superstring.
inline superstring::word_set windows(harness::rng &rng, int count, int length,
                              int shift) {
  const std::string text = superstring::random_words(
      rng, 1, length + shift * count, length + shift * count, "ab")[0];
  superstring::word_set words;
  for (int k = 0; k < count; ++k)
    words.push_back(text.substr(static_cast<std::size_t>(k * shift),
                                static_cast<std::size_t>(length)));
  rng.shuffle(words);
  return words;
}

// The texts of the limits inputs, in their order, drawn together from one
// seed.
inline std::vector<std::string> superstring_texts() {
  harness::rng rng(9);
  const int most = ::superstring::max_words;
  std::vector<superstring::word_set> many;
  for (int k = 0; k < 20000; ++k)
    many.push_back(
        superstring::random_words(rng, 1 + rng.below(3), 1, 4, "ab"));
  superstring::word_set contained = windows(rng, most, 30, 20);
  // 180 more words, each inside one of the 21: all are dropped.
  for (int k = 0; k < 180; ++k) {
    const std::string &w = contained[static_cast<std::size_t>(k % most)];
    contained.push_back(w.substr(static_cast<std::size_t>(rng.below(10)), 15));
  }
  rng.shuffle(contained);
  return {
      superstring::input_text(
          {superstring::random_words(rng, most, 1000, 1000, "ab")}),
      superstring::input_text({windows(rng, most, 400, 17)}),
      superstring::input_text(
          {superstring::random_words(rng, 12, 100000, 100000, "ab")}),
      superstring::input_text({contained}),
      superstring::input_text({superstring::word_set(most, "abba")}),
      superstring::input_text(many),
  };
}

inline inputs superstring_limits() {
  harness::built_once<std::vector<std::string>> texts(superstring_texts);
  auto of = [texts](std::size_t k) {
    return lazy_text([texts, k] { return texts.get()[k]; });
  };
  return {
      {"words-21x1000",
       "the most words, 21 random words of 1000 letters: the subset "
       "programme at its largest",
       of(0)},
      {"windows-21x400",
       "21 overlapping windows of one text: every overlap counts", of(1)},
      {"long-words-12x100000",
       "12 words of 10^5 letters: overlaps in linear "
       "time",
       of(2)},
      {"contained-201", "201 words of which 180 lie inside the other 21",
       of(3)},
      {"equal-21", "21 copies of one word: one is left", of(4)},
      {"cases-20000", "20000 cases of up to 3 short words", of(5)},
  };
}

} // namespace limits_detail

inline std::vector<limit_input> limit_inputs(const std::string &family) {
  using namespace limits_detail;
  (void)family;
  return superstring_limits();
}

} // namespace harness::superstring
