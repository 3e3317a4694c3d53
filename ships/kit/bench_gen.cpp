// gen_ships H W Q1 Q2 Q3 FORBIDDEN_PERCENT SEED: writes a ship field of H
// rows and W columns, every cell '.' except about FORBIDDEN_PERCENT percent
// of them 'o', then the wanted numbers of ships Q1 Q2 Q3.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "base/rng.hpp"

namespace {

[[noreturn]] void usage(const char *why) {
  std::fprintf(stderr,
               "gen_ships: %s\n"
               "usage: gen_ships H W Q1 Q2 Q3 FORBIDDEN_PERCENT SEED\n",
               why);
  std::exit(2);
}

long number(const char *text) {
  char *end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (*text == '\0' || *end != '\0') usage("arguments must be integers");
  return value;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 8) usage("expected 7 arguments");
  const long h = number(argv[1]), w = number(argv[2]);
  const long forbidden = number(argv[6]);
  if (h < 0 || w < 0) usage("H and W must not be negative");
  if (forbidden < 0 || forbidden > 100)
    usage("FORBIDDEN_PERCENT must be in 0..100");
  harness::rng rng(static_cast<std::uint64_t>(number(argv[7])));

  std::string out = std::to_string(w) + " " + std::to_string(h) + "\n";
  for (long r = 0; r < h; ++r) {
    std::string row;
    for (long c = 0; c < w; ++c)
      row += rng.chance(static_cast<int>(forbidden)) ? 'o' : '.';
    out += (row.empty() ? "." : row) + "\n"; // a row is a word even at W = 0
  }
  out += std::to_string(number(argv[3])) + " " +
         std::to_string(number(argv[4])) + " " +
         std::to_string(number(argv[5])) + "\n";
  std::cout << out;
  return 0;
}
