// The property checkers of the problems with many right answers, written
// once for the judge (harness/checkers.cpp) and for the exported output
// validators (harness/output_validators/), which inline this header. Each
// takes the answer's tokens from a token source, so that the judge can
// hand it a text it holds and a validator a stream it reads with bounded
// memory:
//
//   std::optional<answer_token> next(std::size_t keep)
//
// gives the next whitespace-delimited token (whitespace as the C locale's
// isspace has it), or nullopt at the end. A source may cut a token after
// `keep` bytes; answer_token::length is always the whole length. Every
// checker names the first fault it finds.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "harness/check_result.hpp"
#include "harness/problems/segment_chains.hpp"
#include "harness/problems/superstring.hpp"
#include "harness/problems/weighted_centre.hpp"

namespace harness {

struct answer_token {
  std::string text;       // the token, or its first bytes when cut
  std::size_t length = 0; // the whole token's length
  bool cut() const { return length > text.size(); }
};

namespace property_checks {

// The fault of an expected answer (or input) the checker cannot read: the
// judge's own fault, which an output validator reports as such.
inline const std::string malformed_answer = "the expected answer is malformed";

inline check_result reject(std::string message) {
  return {false, std::move(message)};
}

// A text as a message shows it: control bytes escaped, long ones cut.
// `length` is the whole text's length when `text` holds only its start.
inline std::string shown(const std::string &text, std::size_t length) {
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
  if (length > longest) out += "... (" + std::to_string(length) + " bytes)";
  return out;
}
inline std::string shown(const std::string &text) {
  return shown(text, text.size());
}
inline std::string quoted(const answer_token &t) {
  return "\"" + shown(t.text, t.length) + "\"";
}
inline std::string quoted(const std::string &text) {
  return "\"" + shown(text) + "\"";
}

inline std::string count_of(std::size_t n, const char *one, const char *many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The bytes kept of a token that must be a number (at most 18 digits and
// a sign) or is only quoted in a message: more than a message shows.
inline constexpr std::size_t quoted_bytes = 64;
// The bytes kept of a superstring answer beyond the expected length: a
// longer answer is wrong, but below this its missing words are named first.
inline constexpr std::size_t superstring_slack_bytes = std::size_t{4} << 20;

// Reads whole decimal numbers from a token source, naming what it wanted.
template <class Source> struct token_reader {
  explicit token_reader(Source &s) : source(s) {}

  Source &source;
  std::string fault;

  std::optional<std::int64_t> number(const std::string &what) {
    const auto t = source.next(quoted_bytes);
    if (!t) {
      fault = "the output ended before " + what;
      return std::nullopt;
    }
    std::size_t digits = t->text[0] == '-' ? 1 : 0;
    bool ok =
        !t->cut() && digits < t->length && t->length - digits <= 18 &&
        std::all_of(t->text.begin() + static_cast<std::ptrdiff_t>(digits),
                    t->text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!ok) {
      fault = what + " is " + quoted(*t) + ", not a whole number";
      return std::nullopt;
    }
    return std::stoll(t->text);
  }

  // Names the first token left over, if any.
  bool finished(const std::string &after) {
    const auto t = source.next(quoted_bytes);
    if (!t) return true;
    fault = "extra output after " + after + ": " + quoted(*t);
    return false;
  }
};

// --- segment chains ---------------------------------------------------------

using chain_list = std::vector<std::vector<int>>; // 0-based segment ids

// The chains of an answer: the count, then per chain its length and ids.
// Only the first n + 1 ids are kept (`all_kept` tells whether that was
// all): when there are more, one of them repeats already, which is the
// fault cover_fault names first.
template <class Source>
std::optional<chain_list> read_chains(token_reader<Source> &in, std::int64_t n,
                                      bool &all_kept) {
  auto count = in.number("the chain count");
  if (!count) return std::nullopt;
  if (*count < 0 || *count > n) {
    in.fault = "the chain count " + std::to_string(*count) + " is outside 0.." +
               std::to_string(n);
    return std::nullopt;
  }
  chain_list chains(static_cast<std::size_t>(*count));
  std::int64_t kept = 0;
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
      if (kept++ <= n) chains[c].push_back(static_cast<int>(*id - 1));
    }
  }
  all_kept = kept <= n + 1;
  return chains;
}

// Every segment in exactly one chain.
inline std::string cover_fault(const chain_list &chains, std::size_t n) {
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
inline std::string
order_fault(const chain_list &chains,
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

// The chains of `actual` against the expected answer's count.
// format(chains) is called once the chains are read in full, before their
// properties are checked, and may reject them (the judge's strict mode);
// ordered(chains, segments) last, once they are right.
template <class Expected, class Actual, class Format, class Ordered>
check_result check_chains(const std::string &input, Expected &expected,
                          Actual &actual, Format &&format, Ordered &&ordered) {
  const auto segments = segment_chains::parse_input(input);
  const std::int64_t n = static_cast<std::int64_t>(segments.size());
  token_reader want{expected};
  auto minimum = want.number("the expected chain count");
  if (!minimum) return reject(malformed_answer);
  token_reader got{actual};
  bool all_kept = true;
  auto chains = read_chains(got, n, all_kept);
  if (!chains) return reject(got.fault);
  if (!got.finished("chain " + std::to_string(chains->size())))
    return reject(got.fault);
  if (all_kept) {
    if (auto f = format(*chains); !f.accepted) return f;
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
  return ordered(*chains, segments);
}

// --- superstring ------------------------------------------------------------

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

// --- weighted centre --------------------------------------------------------

inline std::string decimal(__int128 v) {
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
inline std::string cost_text(__int128 doubled) {
  std::string text = decimal(doubled / 2);
  if (doubled % 2 != 0)
    text = (doubled < 0 && doubled / 2 == 0 ? "-" : "") + text + ".5";
  return text;
}

template <class Source>
std::optional<std::pair<std::int64_t, std::int64_t>>
read_point(Source &output, std::string &fault) {
  token_reader in{output};
  auto x = in.number("the doubled x coordinate");
  auto y = x ? in.number("the doubled y coordinate") : std::nullopt;
  if (!y || !in.finished("the point")) {
    fault = in.fault;
    return std::nullopt;
  }
  return std::make_pair(*x, *y);
}

// A doubled point whose cost is the expected point's. format(point) is
// called once the point is read and may reject it.
template <class Expected, class Actual, class Format>
check_result check_centre(const std::string &input, Expected &expected,
                          Actual &actual, Format &&format) {
  const auto p = weighted_centre::parse(input);
  std::string fault;
  const auto want = read_point(expected, fault);
  if (!p || !want) return reject(malformed_answer);
  const auto got = read_point(actual, fault);
  if (!got) return reject(fault);
  // Every optimum lies in the points' box, whose doubled coordinates fit
  // in 33 bits; far beyond it the cost would not fit even a wide sum.
  constexpr std::int64_t far = std::int64_t{1} << 40;
  if (std::max(std::abs(got->first), std::abs(got->second)) > far)
    return reject("the point (" + std::to_string(got->first) + ", " +
                  std::to_string(got->second) +
                  ") lies far outside the box of the points");
  if (auto f = format(*got); !f.accepted) return f;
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

} // namespace property_checks

} // namespace harness
