// Numbers read from command-line words. A word is read whole, as
// std::from_chars reads it: no space around it and no '+'; a '-' only for
// a signed type; for floating point also exponents ("1e3"), "inf" and
// "nan". Each tool words its own refusal.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace cli {

// The number the whole of `text` is, or nullopt (also when out of T's
// range).
template <class T> std::optional<T> parse_number(std::string_view text) {
  T value{};
  auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

// The number the whole of `text` is when it lies in low..high.
template <class T>
std::optional<T> number_in(std::string_view text, T low, T high) {
  auto value = parse_number<T>(text);
  if (!value || !(*value >= low && *value <= high)) return std::nullopt;
  return value;
}

// The number the whole of `text` is when it is above 0 and at most `high`.
inline std::optional<double> positive_up_to(std::string_view text,
                                            double high) {
  auto value = parse_number<double>(text);
  if (!value || !(*value > 0 && *value <= high)) return std::nullopt;
  return value;
}

// Whether `text` is plain decimal: DIGITS or DIGITS.DIGITS.
inline bool plain_decimal(std::string_view text) {
  auto digits = [](std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == s.npos;
  };
  std::size_t dot = text.find('.');
  if (dot == text.npos) return digits(text);
  return digits(text.substr(0, dot)) && digits(text.substr(dot + 1));
}

} // namespace cli
