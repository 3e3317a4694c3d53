/*
 * Runs an input through a table of small edits, each a function from the whole text to a changed
 * text, and hands on the results not seen before. An edit that finds nothing to change returns the
 * text as it came, and the set in for_each_mangled, which starts with the input itself, drops it.
 * mangled_inputs is the same walk with the copies collected. The number edits go through
 * change_integers and work on decimal strings, so a value of any length can be changed without
 * overflow.
 */
#include "package/mangling.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>

#include "cli/hash.hpp"

namespace package {

namespace {

// Replaces each whitespace-separated integer token of `text` by
// change(token), or only the first one.
template <class Change>
std::string change_integers(const std::string &text, bool first_only,
                            Change change) {
  // Whitespace is copied byte for byte, so a number edit leaves the layout as it was; tokens such
  // as "a7" or "+5" are not integers here and pass through unchanged.
  std::string out;
  bool changed = false;
  for (std::size_t i = 0; i < text.size();) {
    if (std::isspace(static_cast<unsigned char>(text[i]))) {
      out += text[i++];
      continue;
    }
    std::size_t end = i;
    while (end < text.size() &&
           !std::isspace(static_cast<unsigned char>(text[end])))
      ++end;
    std::string token = text.substr(i, end - i);
    // `changed` is set by the first integer, not the first token: with first_only, "ab 5 6" has
    // its 5 changed and its 6 kept.
    if (integer_token(token) && !(first_only && changed)) {
      token = change(token);
      changed = true;
    }
    out += token;
    i = end;
  }
  return out;
}

bool ends_in_newline(const std::string &s) {
  return !s.empty() && s.back() == '\n';
}

// The input without its final newline, when it has one.
std::string body_of(const std::string &s) {
  // Takes off one newline at most: "7\n\n" becomes "7\n".
  return ends_in_newline(s) ? s.substr(0, s.size() - 1) : s;
}

// One way of mangling an input: the copy, or the input itself where it
// does not apply.
struct mangling {
  const char *what;
  std::string (*apply)(const std::string &);
};

// The order decides which label survives when two edits agree: for "5\n" both blank-line edits
// give "5\n\n", and only the earlier one is reported.
const mangling manglings[] = {
    {"an extra token",
     [](const std::string &s) {
       // Without the newline put in first, "7" would become "71\n", a longer number and not an
       // extra token.
       return s + (ends_in_newline(s) || s.empty() ? "" : "\n") + "1\n";
     }},
    {"a missing final newline",
     [](const std::string &s) { return body_of(s); }},
    {"a blank line after the first line",
     [](const std::string &s) {
       std::size_t end = s.find('\n');
       return end == std::string::npos
                  ? s
                  : s.substr(0, end + 1) + "\n" + s.substr(end + 1);
     }},
    {"a blank line at the end",
     [](const std::string &s) { return ends_in_newline(s) ? s + "\n" : s; }},
    {"a leading space", [](const std::string &s) { return " " + s; }},
    {"a space before the final newline",
     [](const std::string &s) {
       return ends_in_newline(s) ? body_of(s) + " \n" : s;
     }},
    {"a doubled space",
     [](const std::string &s) {
       std::size_t at = s.find(' ');
       // The tail still starts with the space found, so one is added; the tab edit below skips it
       // with at + 1, so there the space is replaced.
       return at == std::string::npos ? s
                                      : s.substr(0, at) + " " + s.substr(at);
     }},
    {"a tab for a space",
     [](const std::string &s) {
       std::size_t at = s.find(' ');
       return at == std::string::npos
                  ? s
                  : s.substr(0, at) + "\t" + s.substr(at + 1);
     }},
    {"a carriage return before the first newline",
     [](const std::string &s) {
       std::size_t at = s.find('\n');
       return at == std::string::npos ? s
                                      : s.substr(0, at) + "\r" + s.substr(at);
     }},
    {"the first number past the 64-bit range",
     [](const std::string &s) {
       return change_integers(s, true, [](const std::string &t) {
         // The amount is 10^19, above 2^63 - 1 (about 9.22 * 10^18), so even 0 lands outside the
         // signed range.
         return away_from_zero(t, "10000000000000000000");
       });
     }},
    {"every number made huge",
     [](const std::string &s) {
       return change_integers(s, false, [](const std::string &t) {
         return std::string(t[0] == '-' ? "-" : "") + "1" +
                std::string(30, '0');
       });
     }},
    {"an empty file", [](const std::string &) { return std::string(); }},
};

} // namespace

bool integer_token(const std::string &token) {
  // The start is 1 after a leading '-', which makes a lone "-" fail the size test below, as the
  // empty token does. Leading zeros and "-0" pass.
  std::size_t start = !token.empty() && token[0] == '-';
  return token.size() > start &&
         std::all_of(token.begin() + static_cast<long>(start), token.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

std::string away_from_zero(const std::string &token,
                           const std::string &amount) {
  // Expects a token that integer_token accepts and an amount of digits only; the sign is set aside
  // here and put back at the end.
  bool negative = token[0] == '-';
  std::string a = token.substr(negative), b = amount, sum;
  int carry = 0;
  // Adds from the last digit up, and a carry left over gets a round of its own: 95 + 7 writes '2',
  // '0', '1', which reversed is 102.
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
    int digit = carry;
    if (i < a.size()) digit += a[a.size() - 1 - i] - '0';
    if (i < b.size()) digit += b[b.size() - 1 - i] - '0';
    sum += static_cast<char>('0' + digit % 10);
    carry = digit / 10;
  }
  std::reverse(sum.begin(), sum.end());
  return (negative ? "-" : "") + sum;
}

// Copies are told apart by their hash and length, so that only one is
// held at a time.
void for_each_mangled(
    const std::string &input,
    const std::function<void(const char *what, std::string copy)> &take) {
  std::set<std::pair<std::uint64_t, std::size_t>> seen = {
      {cli::fnv1a(input), input.size()}};
  for (const mangling &m : manglings) {
    std::string copy = m.apply(input);
    // The copy is hashed before it is moved into take, and a refused insert means that its text
    // was already there, as with a missing final newline on "7".
    if (seen.insert({cli::fnv1a(copy), copy.size()}).second)
      take(m.what, std::move(copy));
  }
}

std::vector<std::pair<std::string, std::string>>
mangled_inputs(const std::string &input) {
  std::vector<std::pair<std::string, std::string>> copies;
  for_each_mangled(input, [&](const char *what, std::string text) {
    copies.emplace_back(what, std::move(text));
  });
  return copies;
}

} // namespace package
