// The error exit shared by every solver: "NAME: [case K: ]message" on
// standard error, exit status 1; and the messages of an input that cannot
// be read and of an answer that cannot be written. Safe to call from any
// thread and at any recursion depth.
#pragma once

#include <cerrno>
#include <concepts>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <type_traits>

namespace common {

// Name of the running deliverable; set once by run_on_large_stack.
inline const char *program_name = "solver";

// The test case being read or solved, 1-based; 0 while none is (a
// single-instance solver, or before the first case of a multi-case one).
inline int case_number = 0;

// Writes "NAME: [case K: ]message" and ends the process with status 1.
// Output of earlier complete cases is flushed first so that it is not lost.
[[noreturn, gnu::cold, gnu::noinline]] inline void
fail(const std::string &message) {
  std::cout.flush();
  std::fflush(stdout);
  if (case_number > 0) {
    std::fprintf(stderr, "%s: case %d: %s\n", program_name, case_number,
                 message.c_str());
  } else {
    std::fprintf(stderr, "%s: %s\n", program_name, message.c_str());
  }
  std::fflush(stderr);
  std::_Exit(1);
}

// Ends the process with "NAME: cannot read standard input: REASON", REASON
// that of `error` (EIO when none is known). An unreadable input is not the
// fault of the case being read, so no case is named.
[[noreturn, gnu::cold, gnu::noinline]] inline void fail_input(int error) {
  case_number = 0;
  fail(std::string("cannot read standard input: ") +
       std::strerror(error != 0 ? error : EIO));
}

// Flushes standard output (the C++ stream and C stdio beneath it) and ends
// the process with "NAME: cannot write the answer: REASON" when any of it
// could not be written, so that a lost answer never passes for success.
// REASON is that of the failed write, or of the flush that finds it.
inline void finish_output() {
  std::cout.flush();
  bool failed = !std::cout;
  int error = errno;
  if (std::fflush(stdout) != 0) {
    failed = true;
    error = errno;
  }
  if (std::ferror(stdout) != 0) failed = true;
  if (failed) [[unlikely]] {
    case_number = 0; // the answer is lost, not the input of one case
    fail(std::string("cannot write the answer: ") +
         std::strerror(error != 0 ? error : EIO));
  }
}

namespace detail {

// The name of an item: a string, or a callable that builds it, called only
// when a message needs it so that hot loops pay nothing for it.
template <class What> std::string name_of(What &&what) {
  if constexpr (std::invocable<What>) {
    return std::string(what());
  } else {
    return std::string(what);
  }
}

template <class T>
[[noreturn, gnu::cold, gnu::noinline]] void
fail_range(T value, T lo, T hi, const std::string &what) {
  fail(what + " is " + std::to_string(value) + ", outside " +
       std::to_string(lo) + ".." + std::to_string(hi));
}

} // namespace detail

// Ends the process with "WHAT is VALUE, outside LO..HI" unless
// lo <= value <= hi.
template <class T, class What>
inline void check_range(T value, std::type_identity_t<T> lo,
                        std::type_identity_t<T> hi, What &&what) {
  if (value < lo || value > hi) [[unlikely]] {
    detail::fail_range<T>(value, lo, hi, detail::name_of(what));
  }
}

} // namespace common
