// Figures as the tools' messages and reports write them.
#pragma once

#include <cstdio>
#include <string>

namespace cli {

// "1.25 s": seconds with `decimals` places after the point.
inline std::string seconds_text(double seconds, int decimals = 2) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f s", decimals, seconds);
  return text;
}

// The shortest of "%g": "5", "0.25", "1e+06".
inline std::string number_text(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

} // namespace cli
