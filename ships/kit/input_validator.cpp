// Input validator of the ship placements (the package's domain,
// kit/domain.hpp, which both families answer): "W H" with W of 1 .. 100
// and H of 1 .. 8, then H rows of exactly W cells each, then the three
// wanted ship numbers, each within its bound. A cell is '.' (open), 'o'
// (must stay empty) or 'x' (must be covered); other bytes, which the
// solvers' families read differently, are refused.
#include <cstdint>
#include <string>

#include "base/strict_input.hpp"
#include "ships/kit/domain.hpp"
#include "ships/limits.hpp"

namespace {

using harness::input_validators::strict_input;

void check(strict_input &in) {
  const std::int64_t w = in.number(harness::ships::domain::min_width,
                                     harness::ships::domain::max_width,
                                     "the field width");
  in.space();
  const std::int64_t h = in.number(harness::ships::domain::min_height,
                                     harness::ships::domain::max_height,
                                     "the field height");
  in.newline();
  for (std::int64_t r = 1; r <= h; ++r) {
    const std::string what = "row " + std::to_string(r) + " of the field";
    const auto row = in.word(what);
    if (static_cast<std::int64_t>(row.size()) != w)
      in.fail(what + " has " + std::to_string(row.size()) +
              " bytes, not the field width " + std::to_string(w));
    if (row.find_first_not_of(".ox") != std::string_view::npos)
      in.fail(what + " holds a cell other than '.', 'o' and 'x'");
    in.newline();
  }
  for (int len = 1; len <= 3; ++len) {
    in.number(0, ships::max_quota[len - 1],
              "the number of ships of size " + std::to_string(len));
    if (len < 3) in.space();
  }
  in.newline();
}

} // namespace

int main() { return harness::input_validators::validate(check); }
