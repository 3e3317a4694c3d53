/*
 * Compares an output with an answer under the default validator's flags. Without flags the work
 * goes to harness::compare_tokens; otherwise the flags are parsed, both texts are cut into
 * alternating whitespace and tokens, and the two lists are walked in step, so an index means the
 * same kind of piece in both. The first difference ends the walk with a message.
 */
#include "package/default_comparison.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "base/comparison.hpp"
#include "package/files.hpp"

namespace package {

namespace {

struct default_flags {
  bool case_sensitive = false, space_change_sensitive = false;
  double absolute = -1, relative = -1; // below 0: no float comparison
};

default_flags parse_default_flags(const std::vector<std::string> &flags) {
  default_flags f;
  for (std::size_t i = 0; i < flags.size(); ++i) {
    const std::string &flag = flags[i];
    if (flag == "case_sensitive") {
      f.case_sensitive = true;
      continue;
    }
    if (flag == "space_change_sensitive") {
      f.space_change_sensitive = true;
      continue;
    }
    bool tolerance = flag == "float_tolerance" ||
                     flag == "float_absolute_tolerance" ||
                     flag == "float_relative_tolerance";
    // end stays null when no word follows the flag, which is how a missing value is caught. !(e >=
    // 0) refuses NaN as well as negative numbers.
    char *end = nullptr;
    double e =
        i + 1 < flags.size() ? std::strtod(flags[i + 1].c_str(), &end) : -1;
    if (!tolerance || !end || *end != '\0' || !(e >= 0))
      throw package_error("validator_flags: \"" + flag +
                          "\" is not a flag of the default comparison");
    // Steps over the value, which would otherwise be read as a flag of its own.
    ++i;
    if (flag != "float_relative_tolerance") f.absolute = e;
    if (flag != "float_absolute_tolerance") f.relative = e;
  }
  return f;
}

// The text split into alternating whitespace runs and tokens: pieces[0]
// is the leading whitespace (maybe empty), then token, whitespace, ...
std::vector<std::string> pieces_of(const std::string &text) {
  std::vector<std::string> pieces(1);
  bool in_token = false;
  for (char c : text) {
    bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
    if (space == in_token) pieces.emplace_back(), in_token = !space;
    pieces.back() += c;
  }
  // Adds an empty trailing whitespace piece, so the count is odd and tokens sit at odd indexes: "1
  // 2" gives "", "1", " ", "2", "".
  if (in_token) pieces.emplace_back();
  return pieces;
}

// The whole token must be a finite number: "12x", "nan" and "1e999" give nullopt and are compared
// as text.
std::optional<double> float_of(const std::string &token) {
  if (token.empty()) return std::nullopt;
  char *end = nullptr;
  double x = std::strtod(token.c_str(), &end);
  if (*end != '\0' || !std::isfinite(x)) return std::nullopt;
  return x;
}

bool same_token(const std::string &want, const std::string &got,
                const default_flags &f) {
  // The answer's token decides: if it is a number, the output's must be one too, and meeting
  // either tolerance is enough. The relative one scales with the answer, so 0.01 allows 1 around
  // 100.
  if (f.absolute >= 0 || f.relative >= 0) {
    auto a = float_of(want);
    if (a) {
      auto b = float_of(got);
      if (!b) return false;
      double diff = std::fabs(*a - *b);
      return (f.absolute >= 0 && diff <= f.absolute) ||
             (f.relative >= 0 && diff <= f.relative * std::fabs(*a));
    }
  }
  if (f.case_sensitive) return want == got;
  return want.size() == got.size() &&
         std::equal(want.begin(), want.end(), got.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Control bytes become '?' and long tokens are cut at 40 bytes, which keeps a rejection short and
// on one line.
std::string shown_token(const std::string &token) {
  std::string out = "\"";
  for (unsigned char c : token.substr(0, 40))
    out += c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c);
  return out + (token.size() > 40 ? "...\"" : "\"");
}

} // namespace

void check_default_flags(const std::vector<std::string> &flags) {
  parse_default_flags(flags);
}

harness::check_result
compare_by_default(const std::string &answer, const std::string &output,
                   const std::vector<std::string> &flags) {
  if (flags.empty()) return harness::compare_tokens(answer, output);
  default_flags f = parse_default_flags(flags);
  auto want = pieces_of(answer), got = pieces_of(output);
  auto reject = [](std::string message) {
    return harness::check_result{false, std::move(message)};
  };
  // Both sizes are odd, so the last common piece is whitespace and index common, if present, is a
  // token. For "1 2" against "1 2 3", common is 5 and got[5] is token 5 / 2 + 1 = 3, the extra
  // one.
  std::size_t common = std::min(want.size(), got.size());
  for (std::size_t i = 0; i < common; ++i) {
    std::size_t token = i / 2 + 1;
    if (i % 2 == 0) {
      // Where one text ends before the other, the missing or extra token
      // is the fault, told below.
      bool shorter_ends = i + 1 == common && want.size() != got.size();
      if (f.space_change_sensitive && want[i] != got[i] && !shorter_ends)
        return reject(i + 1 == want.size()
                          ? "whitespace at the end differs"
                          : "whitespace before token " + std::to_string(token) +
                                " differs");
      continue;
    }
    if (!same_token(want[i], got[i], f))
      return reject("token " + std::to_string(token) + ": expected " +
                    shown_token(want[i]) + ", got " + shown_token(got[i]));
  }
  if (want.size() > got.size())
    return reject("token " + std::to_string(common / 2 + 1) + " (" +
                  shown_token(want[common]) + ") is missing");
  if (got.size() > want.size())
    return reject("token " + std::to_string(common / 2 + 1) + " (" +
                  shown_token(got[common]) + ") is extra");
  return {};
}

} // namespace package
