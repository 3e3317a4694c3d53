// The verdict of an answer checker: accepted, or the first fault found.
#pragma once

#include <string>

namespace harness {

struct check_result {
  bool accepted = true;
  std::string message; // the first fault: "token 3: expected 7, got 8"
};

} // namespace harness
