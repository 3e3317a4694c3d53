// The error exit shared by every solver: "NAME: message" on standard error,
// exit status 1. Safe to call from any thread and at any recursion depth.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace common {

// Name of the running deliverable; set once by run_on_large_stack.
inline const char *program_name = "solver";

// Writes "NAME: message" and ends the process with status 1. Output of
// earlier complete cases is flushed first so that it is not lost.
[[noreturn]] inline void fail(const std::string &message) {
  std::cout.flush();
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s\n", program_name, message.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

// Ends the process with "WHAT VALUE is outside LO..HI" unless
// lo <= value <= hi.
template <class T>
inline void check_range(T value, T lo, T hi, const std::string &what) {
  if (value < lo || value > hi) {
    fail(what + " " + std::to_string(value) + " is outside " +
         std::to_string(lo) + ".." + std::to_string(hi));
  }
}

} // namespace common
