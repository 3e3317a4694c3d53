// Checked formatted extraction: reads like `std::cin >> x`, but ends the
// program with a clear message when the input ends early or holds a
// non-number, instead of going on with a zero.
#pragma once

#include <cstdint>
#include <iostream>
#include <string>

#include "error_exit.hpp"

namespace common {

namespace detail {

// The failure report of a read that went wrong, for hot loops that test
// `in >> x` themselves and build the item's name only on failure. A token
// cut short at the very end of the input counts as the input ending.
[[noreturn]] inline void fail_read(std::istream &in, const std::string &what,
                                   const char *kind) {
  if (in.eof()) fail("input ended before " + what);
  fail(what + " is not " + kind);
}

// Skipping the whitespace first tells an input that has ended from a
// token that is cut short or out of range at its very end.
template <class T>
inline T read_number(std::istream &in, const std::string &what,
                     const char *kind) {
  T value{};
  in >> std::ws;
  if (in.eof()) fail("input ended before " + what);
  if (!(in >> value)) fail(what + " is not " + kind);
  return value;
}

} // namespace detail

// `what` names the item for the message, e.g. "the height" or
// "case 3: vertex of edge 7".
inline std::int32_t read_int32(std::istream &in, const std::string &what) {
  return detail::read_number<std::int32_t>(in, what, "a 32-bit integer");
}

inline std::int64_t read_int64(std::istream &in, const std::string &what) {
  return detail::read_number<std::int64_t>(in, what, "a 64-bit integer");
}

inline std::string read_word(std::istream &in, const std::string &what) {
  std::string word;
  if (!(in >> word)) fail("input ended before " + what);
  return word;
}

inline std::int32_t read_int32(const std::string &what) {
  return read_int32(std::cin, what);
}
inline std::int64_t read_int64(const std::string &what) {
  return read_int64(std::cin, what);
}
inline std::string read_word(const std::string &what) {
  return read_word(std::cin, what);
}

} // namespace common
