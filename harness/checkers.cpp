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

#include "harness/problems/segment_chains.hpp"
#include "harness/problems/superstring.hpp"
#include "harness/problems/weighted_centre.hpp"

namespace harness {

namespace {

check_result reject(std::string message) { return {false, std::move(message)}; }

std::vector<std::string> tokens_of(const std::string &text) {
  std::vector<std::string> tokens;
  std::size_t i = 0;
  auto space = [&](std::size_t k) {
    return std::isspace(static_cast<unsigned char>(text[k])) != 0;
  };
  while (i < text.size()) {
    while (i < text.size() && space(i)) ++i;
    std::size_t start = i;
    while (i < text.size() && !space(i)) ++i;
    if (i > start) tokens.push_back(text.substr(start, i - start));
  }
  return tokens;
}

// A text as a message shows it: control bytes escaped, long ones cut.
std::string shown(const std::string &text) {
  constexpr std::size_t longest = 60;
  std::string out;
  for (unsigned char c : text.substr(0, longest)) {
    if (c == '\t')
      out += "\\t";
    else if (c == '\r')
      out += "\\r";
    else if (c < 0x20 || c == 0x7f) {
      const char *hex = "0123456789abcdef";
      out += std::string("\\x") + hex[c >> 4] + hex[c & 15];
    } else
      out += static_cast<char>(c);
  }
  if (text.size() > longest)
    out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

std::string quoted(const std::string &text) {
  return "\"" + shown(text) + "\"";
}

bool same_letters(const std::string &a, const std::string &b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string count_of(std::size_t n, const char *one, const char *many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The lines of a text, each without its newline; a last line without one
// is kept as it is.
std::vector<std::string> lines_of(const std::string &text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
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
  for (std::size_t i = 0; i < common; ++i)
    if (!same_letters(want[i], got[i]))
      return reject("token " + std::to_string(i + 1) + ": expected " +
                    shown(want[i]) + ", got " + shown(got[i]));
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

// Reads whole decimal numbers from a token list, naming what it wanted.
struct token_reader {
  explicit token_reader(std::vector<std::string> t) : tokens(std::move(t)) {}

  std::vector<std::string> tokens;
  std::size_t at = 0;
  std::string fault;

  bool done() const { return at == tokens.size(); }

  std::optional<std::int64_t> number(const std::string &what) {
    if (done()) {
      fault = "the output ended before " + what;
      return std::nullopt;
    }
    const std::string &t = tokens[at];
    std::size_t digits = t[0] == '-' ? 1 : 0;
    bool ok = digits < t.size() && t.size() - digits <= 18 &&
              std::all_of(t.begin() + static_cast<std::ptrdiff_t>(digits),
                          t.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!ok) {
      fault = what + " is " + quoted(t) + ", not a whole number";
      return std::nullopt;
    }
    ++at;
    return std::stoll(t);
  }

  // Names the first token left over, if any.
  bool finished(const std::string &after) {
    if (done()) return true;
    fault = "extra output after " + after + ": " + quoted(tokens[at]);
    return false;
  }
};

// --- segment chains ---------------------------------------------------------

using chain_list = std::vector<std::vector<int>>; // 0-based segment ids

// The chains of an answer: the count, then per chain its length and ids.
std::optional<chain_list> read_chains(token_reader &in, std::int64_t n) {
  auto count = in.number("the chain count");
  if (!count) return std::nullopt;
  if (*count < 0 || *count > n) {
    in.fault = "the chain count " + std::to_string(*count) + " is outside 0.." +
               std::to_string(n);
    return std::nullopt;
  }
  chain_list chains(static_cast<std::size_t>(*count));
  for (std::size_t c = 0; c < chains.size(); ++c) {
    const std::string name = "chain " + std::to_string(c + 1);
    auto length = in.number("the length of " + name);
    if (!length) return std::nullopt;
    if (*length < 1 || *length > n) {
      in.fault = name + ": its length " + std::to_string(*length) +
                 " is outside 1.." + std::to_string(n);
      return std::nullopt;
    }
    for (std::int64_t k = 0; k < *length; ++k) {
      auto id = in.number("segment " + std::to_string(k + 1) + " of " + name);
      if (!id) return std::nullopt;
      if (*id < 1 || *id > n) {
        in.fault = name + ": segment " + std::to_string(*id) +
                   " is outside 1.." + std::to_string(n);
        return std::nullopt;
      }
      chains[c].push_back(static_cast<int>(*id - 1));
    }
  }
  return chains;
}

// Every segment in exactly one chain.
std::string cover_fault(const chain_list &chains, std::size_t n) {
  std::vector<int> chain_of(n, -1);
  for (std::size_t c = 0; c < chains.size(); ++c)
    for (int id : chains[c]) {
      if (chain_of[id] >= 0)
        return "segment " + std::to_string(id + 1) + " is in chain " +
               std::to_string(chain_of[id] + 1) + " and in chain " +
               std::to_string(c + 1);
      chain_of[id] = static_cast<int>(c);
    }
  for (std::size_t id = 0; id < n; ++id)
    if (chain_of[id] < 0)
      return "segment " + std::to_string(id + 1) + " is in no chain";
  return "";
}

// Each segment starts after the end of the one before it, which must not
// lie below 0 (a chain ending below 0 takes no further segment).
std::string order_fault(const chain_list &chains,
                        const std::vector<segment_chains::segment> &segments) {
  for (std::size_t c = 0; c < chains.size(); ++c)
    for (std::size_t k = 1; k < chains[c].size(); ++k) {
      const auto &before = segments[chains[c][k - 1]];
      const auto &next = segments[chains[c][k]];
      if (before.r >= 0 && next.l > before.r) continue;
      return "chain " + std::to_string(c + 1) + ": segment " +
             std::to_string(chains[c][k] + 1) + " (left end " +
             std::to_string(next.l) + ") cannot follow segment " +
             std::to_string(chains[c][k - 1] + 1) + " (right end " +
             std::to_string(before.r) + ")";
    }
  return "";
}

// The answer as the solver writes it, chains in the order given.
std::string chains_text(const chain_list &chains) {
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
  auto key = [&](const std::vector<int> &chain) {
    return std::make_pair(s[chain.back()].r, chain.back());
  };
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
  const auto segments = segment_chains::parse_input(input);
  const std::int64_t n = static_cast<std::int64_t>(segments.size());
  token_reader want{tokens_of(expected)};
  auto minimum = want.number("the expected chain count");
  if (!minimum) return reject("the expected answer is malformed");
  token_reader got{tokens_of(actual)};
  auto chains = read_chains(got, n);
  if (!chains) return reject(got.fault);
  if (!got.finished("chain " + std::to_string(chains->size())))
    return reject(got.fault);
  if (strict) {
    if (auto format = compare_bytes(chains_text(*chains), actual);
        !format.accepted)
      return format;
  }
  for (const std::string &fault :
       {cover_fault(*chains, segments.size()), order_fault(*chains, segments)})
    if (!fault.empty()) return reject(fault);
  const std::size_t want_count = static_cast<std::size_t>(*minimum);
  if (chains->size() > want_count)
    return reject(count_of(chains->size(), "chain", "chains") +
                  ", the minimum is " + std::to_string(want_count));
  if (chains->size() < want_count)
    return reject(count_of(chains->size(), "chain", "chains") +
                  ", the expected count is " + std::to_string(want_count));
  if (strict) {
    if (auto fault = chain_order_fault(*chains, segments); !fault.empty())
      return reject(fault);
  }
  return {};
}

// --- superstring ------------------------------------------------------------

check_result check_superstring(const std::string &input,
                               const std::string &expected,
                               const std::string &actual, bool strict) {
  const auto cases = superstring::parse_input(input);
  const auto want = tokens_of(expected), got = tokens_of(actual);
  if (want.size() != cases.size())
    return reject("the expected answer is malformed");
  for (std::size_t c = 0; c < cases.size(); ++c) {
    const std::string name = "case " + std::to_string(c + 1) + ": ";
    if (c == got.size()) return reject(name + "no answer");
    for (const auto &word : cases[c])
      if (got[c].find(word) == std::string::npos)
        return reject(name + "the string lacks the word " + quoted(word));
    if (got[c].size() > want[c].size())
      return reject(name + "length " + std::to_string(got[c].size()) +
                    ", the shortest is " + std::to_string(want[c].size()));
    if (got[c].size() < want[c].size())
      return reject(name + "length " + std::to_string(got[c].size()) +
                    ", the expected length is " +
                    std::to_string(want[c].size()));
  }
  if (got.size() > cases.size())
    return reject("extra output after case " + std::to_string(cases.size()) +
                  ": " + quoted(got[cases.size()]));
  if (strict) {
    std::string text;
    for (const auto &answer : got) text += answer + "\n";
    return compare_bytes(text, actual);
  }
  return {};
}

// --- weighted centre --------------------------------------------------------

std::string decimal(__int128 v) {
  if (v == 0) return "0";
  const bool negative = v < 0;
  std::string digits;
  for (; v != 0; v /= 10)
    digits += static_cast<char>(
        '0' + static_cast<int>(negative ? -(v % 10) : v % 10));
  if (negative) digits += '-';
  return {digits.rbegin(), digits.rend()};
}

// A doubled cost as the cost it stands for: "20" or "20.5".
std::string cost_text(__int128 doubled) {
  std::string text = decimal(doubled / 2);
  if (doubled % 2 != 0)
    text = (doubled < 0 && doubled / 2 == 0 ? "-" : "") + text + ".5";
  return text;
}

std::optional<std::pair<std::int64_t, std::int64_t>>
read_point(const std::string &output, std::string &fault) {
  token_reader in{tokens_of(output)};
  auto x = in.number("the doubled x coordinate");
  auto y = x ? in.number("the doubled y coordinate") : std::nullopt;
  if (!y || !in.finished("the point")) {
    fault = in.fault;
    return std::nullopt;
  }
  return std::make_pair(*x, *y);
}

check_result check_centre(const std::string &input, const std::string &expected,
                          const std::string &actual, bool strict) {
  const auto p = weighted_centre::parse(input);
  std::string fault;
  const auto want = read_point(expected, fault);
  if (!p || !want) return reject("the expected answer is malformed");
  const auto got = read_point(actual, fault);
  if (!got) return reject(fault);
  // Every optimum lies in the points' box, whose doubled coordinates fit
  // in 33 bits; far beyond it the cost would not fit even a wide sum.
  constexpr std::int64_t far = std::int64_t{1} << 40;
  if (std::max(std::abs(got->first), std::abs(got->second)) > far)
    return reject("the point (" + std::to_string(got->first) + ", " +
                  std::to_string(got->second) +
                  ") lies far outside the box of the points");
  if (strict) {
    const std::string text =
        std::to_string(got->first) + " " + std::to_string(got->second) + "\n";
    if (auto format = compare_bytes(text, actual); !format.accepted)
      return format;
  }
  using wide = __int128;
  const wide best =
      weighted_centre::doubled_cost<wide>(*p, want->first, want->second);
  const wide cost =
      weighted_centre::doubled_cost<wide>(*p, got->first, got->second);
  if (cost == best) return {};
  return reject("the point (" + std::to_string(got->first) + ", " +
                std::to_string(got->second) + ") costs " + cost_text(cost) +
                ", the optimum is " + cost_text(best) + " (doubled point (" +
                std::to_string(want->first) + ", " +
                std::to_string(want->second) + "))");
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
  return strict ? compare_bytes(expected, actual)
                : compare_tokens(expected, actual);
}

} // namespace harness
