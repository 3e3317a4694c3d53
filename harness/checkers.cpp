/*
 * Holds a program's output against the expected output and returns the first fault as a
 * check_result. check_answer picks the route by problem name: three problems go through the shared
 * property checks, and the rest through compare_tokens or compare_bytes. The property routes read
 * both texts through text_tokens, and under strict they also write the parsed answer out again and
 * compare that text with the raw output, so format faults carry the messages of compare_bytes.
 * Nothing is kept between calls.
 */
#include "harness/checkers.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "harness/property_checks.hpp"

namespace harness {

namespace {

using property_checks::count_of;
using property_checks::quoted;
using property_checks::reject;
using property_checks::shown;

// Text of whitespace alone gives no tokens, so "" and "\n\n" compare as equal answers.
std::vector<std::string> tokens_of(const std::string &text) {
  std::vector<std::string> tokens;
  std::size_t i = 0;
  auto space = [&](std::size_t k) {
    // The cast matters because output may hold any byte, and isspace on a negative char is
    // undefined.
    return std::isspace(static_cast<unsigned char>(text[k])) != 0;
  };
  while (i < text.size()) {
    while (i < text.size() && space(i)) ++i;
    std::size_t start = i;
    while (i < text.size() && !space(i)) ++i;
    // After trailing whitespace start equals text.size(); the test keeps an empty token out of the
    // list.
    if (i > start) tokens.push_back(text.substr(start, i - start));
  }
  return tokens;
}

// The sizes go first because this form of std::equal reads b for as long as a lasts; they also
// keep "1" from matching "10".
bool same_letters(const std::string &a, const std::string &b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The lines of a text, each without its newline; a last line without one
// is kept as it is.
std::vector<std::string> lines_of(const std::string &text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A text ending in a newline leaves start at text.size(), so no empty line is added: "1\n" and
  // "1" both give the one line "1", while "1\n\n" gives "1" and "".
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

} // namespace

check_result compare_tokens(const std::string &expected,
                            const std::string &actual) {
  const auto want = tokens_of(expected), got = tokens_of(actual);
  const std::size_t common = std::min(want.size(), got.size());
  // The shared part is compared before the counts, so a wrong token is named ahead of a missing
  // one: "1 9" against "1 2 3" reports token 2.
  for (std::size_t i = 0; i < common; ++i)
    if (!same_letters(want[i], got[i]))
      return reject("token " + std::to_string(i + 1) + ": expected " +
                    shown(want[i]) + ", got " + shown(got[i]));
  // From here the first `common` tokens agree, so the token at index `common` of the longer list
  // is the first without a partner.
  if (got.size() < want.size())
    return reject(count_of(got.size(), "token", "tokens") + ", expected " +
                  std::to_string(want.size()) + ": token " +
                  std::to_string(common + 1) + " (" + shown(want[common]) +
                  ") is missing");
  if (got.size() > want.size())
    return reject(count_of(got.size(), "token", "tokens") + ", expected " +
                  std::to_string(want.size()) + ": token " +
                  std::to_string(common + 1) + " (" + shown(got[common]) +
                  ") is extra");
  return {};
}

check_result compare_bytes(const std::string &expected,
                           const std::string &actual) {
  // Past this line the texts differ, so every path below must reject.
  if (expected == actual) return {};
  const auto want = lines_of(expected), got = lines_of(actual);
  std::size_t i = 0;
  while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
  const std::string line = "line " + std::to_string(i + 1) + ": ";
  if (i < want.size() && i < got.size())
    return reject(line + "expected " + quoted(want[i]) + ", got " +
                  quoted(got[i]));
  if (i < want.size())
    return reject(line + "expected " + quoted(want[i]) +
                  ", got the end of the output");
  if (i < got.size())
    return reject(line + "expected the end of the output, got " +
                  quoted(got[i]));
  // Same lines: only the newline after the last one differs.
  return reject(actual.size() < expected.size() ? "missing final newline"
                                                : "extra final newline");
}

namespace {

// The tokens of a text the judge holds, given whole.
struct text_tokens {
  explicit text_tokens(const std::string &text) : tokens(tokens_of(text)) {}

  std::vector<std::string> tokens;
  // Reading moves only this index; the tokens stay whole, which check_superstring needs when it
  // rebuilds the answer.
  std::size_t at = 0;

  // The size argument is ignored, since the text is already split in memory. Once the tokens run
  // out, every further call gives nullopt.
  std::optional<answer_token> next(std::size_t) {
    if (at == tokens.size()) return std::nullopt;
    const std::string &t = tokens[at++];
    return answer_token{t, t.size()};
  }
};

using property_checks::chain_list;

// The answer as the solver writes it, chains in the order given.
std::string chains_text(const chain_list &chains) {
  // Ids count from 0 inside and from 1 in the text, and a space follows each id, the last
  // included: {{0, 2}, {1, 3}} becomes "2\n2\n1 3 \n2\n2 4 \n".
  std::string text = std::to_string(chains.size()) + "\n";
  for (const auto &chain : chains) {
    text += std::to_string(chain.size()) + "\n";
    for (int id : chain) text += std::to_string(id + 1) + " ";
    text += "\n";
  }
  return text;
}

// Chains in ascending order of (right end, number) of their last segment.
std::string chain_order_fault(const chain_list &chains,
                              const std::vector<segment_chains::segment> &s) {
  // Needs a non-empty chain whose ids index s. The id in second place breaks ties between equal
  // right ends.
  auto key = [&](const std::vector<int> &chain) {
    return std::make_pair(s[chain.back()].r, chain.back());
  };
  // Comparing neighbours is enough for the whole order. An empty result means that no fault was
  // found.
  for (std::size_t c = 1; c < chains.size(); ++c)
    if (key(chains[c]) < key(chains[c - 1]))
      return "chain " + std::to_string(c + 1) + " ends before chain " +
             std::to_string(c) +
             " (by the right end, then the number of the last segment), "
             "but comes after it";
  return "";
}

check_result check_chains(const std::string &input, const std::string &expected,
                          const std::string &actual, bool strict) {
  text_tokens want{expected}, got{actual};
  return property_checks::check_chains(
      input, want, got,
      [&](const chain_list &chains) {
        // The text is rebuilt in the answer's own chain order, so a wrong order is not caught here
        // but by the second callback, which also gets the segments and their right ends.
        return strict ? compare_bytes(chains_text(chains), actual)
                      : check_result{};
      },
      [&](const chain_list &chains,
          const std::vector<segment_chains::segment> &segments) {
        if (strict)
          if (auto fault = chain_order_fault(chains, segments); !fault.empty())
            return reject(fault);
        return check_result{};
      });
}

check_result check_superstring(const std::string &input,
                               const std::string &expected,
                               const std::string &actual, bool strict) {
  text_tokens want{expected}, got{actual};
  auto result = property_checks::check_superstring(input, want, got);
  // A property fault wins over a format fault; the layout is looked at only for a valid answer.
  if (!result.accepted || !strict) return result;
  std::string text;
  for (const auto &answer : got.tokens) text += answer + "\n";
  return compare_bytes(text, actual);
}

check_result check_centre(const std::string &input, const std::string &expected,
                          const std::string &actual, bool strict) {
  text_tokens want{expected}, got{actual};
  return property_checks::check_centre(
      input, want, got, [&](const std::pair<std::int64_t, std::int64_t> &p) {
        if (!strict) return check_result{};
        return compare_bytes(std::to_string(p.first) + " " +
                                 std::to_string(p.second) + "\n",
                             actual);
      });
}

} // namespace

check_result check_answer(const std::string &problem, const std::string &input,
                          const std::string &expected,
                          const std::string &actual, bool strict) {
  if (problem == "segment_chains")
    return check_chains(input, expected, actual, strict);
  if (problem == "superstring")
    return check_superstring(input, expected, actual, strict);
  if (problem == "weighted_centre")
    return check_centre(input, expected, actual, strict);
  // The input plays no part here: the expected text alone decides.
  return strict ? compare_bytes(expected, actual)
                : compare_tokens(expected, actual);
}

} // namespace harness
