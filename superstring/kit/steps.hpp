// Reduction steps for word sets: drop runs of cases, then per case runs of
// words (halves first; one case and one word per case stay), then single
// characters of words longer than one character.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "superstring/kit/problem.hpp"
#include "base/reduction.hpp"

namespace harness::superstring {

inline void add_case_steps(harness::reductions &out,
                           std::shared_ptr<const std::vector<word_set>> cases,
                           std::size_t k) {
  const word_set &words = (*cases)[k];
  harness::add_drops(out, words.size(), 1,
                     [cases, k](std::size_t begin, std::size_t end) {
                       auto changed = *cases;
                       auto &w = changed[k];
                       w.erase(w.begin() + begin, w.begin() + end);
                       return input_text(changed);
                     });
  // Character c of the case's words taken one after the other.
  std::size_t characters = 0;
  for (const auto &word : words) characters += word.size();
  out.push_back({characters, [cases, k](std::size_t c) {
                   auto changed = *cases;
                   for (auto &word : changed[k]) {
                     if (c >= word.size()) {
                       c -= word.size();
                       continue;
                     }
                     if (word.size() == 1) return std::optional<std::string>();
                     word.erase(c, 1);
                     break;
                   }
                   return std::optional<std::string>(input_text(changed));
                 }});
}

inline harness::reductions reductions(const std::string &input) {
  harness::reductions out;
  auto cases =
      std::make_shared<const std::vector<word_set>>(parse_input(input));
  harness::add_erasures(out, *cases, 1,
                        [](const auto &kept) { return input_text(kept); });
  for (std::size_t k = 0; k < cases->size(); ++k) add_case_steps(out, cases, k);
  return out;
}

// "words 5, characters 17" for one case, "3 cases, words 12, characters
// 40" for several.
inline std::string size_of(const std::string &input) {
  auto cases = parse_input(input);
  std::size_t words = 0, characters = 0;
  for (const auto &c : cases) {
    words += c.size();
    for (const auto &word : c) characters += word.size();
  }
  std::string counts = "words " + std::to_string(words) + ", characters " +
                       std::to_string(characters);
  if (cases.size() == 1) return counts;
  return std::to_string(cases.size()) + " cases, " + counts;
}

} // namespace harness::superstring
