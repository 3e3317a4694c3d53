// The property checks of superstring answers, which have many right forms:
// shared by the judge's checker and the exported output validator.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/property_checks.hpp"
#include "superstring/kit/problem.hpp"

namespace harness::property_checks {

// The bytes kept of a superstring answer beyond the expected length: a
// longer answer is wrong, but below this its missing words are named first.
inline constexpr std::size_t superstring_slack_bytes = std::size_t{4} << 20;

// One shortest string per case, holding every word of its case. An answer
// token far longer than the expected length is cut, and judged by its
// length alone.
template <class Expected, class Actual>
check_result check_superstring(const std::string &input, Expected &expected,
                               Actual &actual) {
  const auto cases = superstring::parse_input(input);
  std::vector<std::size_t> want;
  while (auto t = expected.next(static_cast<std::size_t>(-1)))
    want.push_back(t->length);
  if (want.size() != cases.size()) return reject(malformed_answer);
  for (std::size_t c = 0; c < cases.size(); ++c) {
    const std::string name = "case " + std::to_string(c + 1) + ": ";
    const auto got = actual.next(want[c] + superstring_slack_bytes);
    if (!got) return reject(name + "no answer");
    if (!got->cut())
      for (const auto &word : cases[c])
        if (got->text.find(word) == std::string::npos)
          return reject(name + "the string lacks the word " + quoted(word));
    if (got->length > want[c])
      return reject(name + "length " + std::to_string(got->length) +
                    ", the shortest is " + std::to_string(want[c]));
    if (got->length < want[c])
      return reject(name + "length " + std::to_string(got->length) +
                    ", the expected length is " + std::to_string(want[c]));
  }
  if (auto extra = actual.next(quoted_bytes))
    return reject("extra output after case " + std::to_string(cases.size()) +
                  ": " + quoted(*extra));
  return {};
}

} // namespace harness::property_checks
