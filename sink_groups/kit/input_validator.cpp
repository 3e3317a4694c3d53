// Input validator of the named relations (the domain of sink_groups):
// "n m", then the n names on one line (none when n is 0), then the m
// relations "a b", one per line. A name is any run of bytes that are not
// whitespace; with no items there is no relation.
#include <cstdint>
#include <string>

#include "base/strict_input.hpp"
#include "sink_groups/limits.hpp"

namespace {

using harness::input_validators::strict_input;

void check(strict_input &in) {
  const std::int64_t n = in.number(sink_groups::min_items,
                                   sink_groups::max_items, "the item count");
  in.space();
  const std::int64_t m =
      in.number(sink_groups::min_relations,
                n == 0 ? sink_groups::max_relations_without_items
                       : sink_groups::max_relations,
                "the relation count");
  in.newline();
  for (std::int64_t i = 1; i <= n; ++i) {
    in.word([i] { return "name " + std::to_string(i); });
    if (i < n) in.space();
  }
  if (n > 0) in.newline();
  for (std::int64_t i = 1; i <= m; ++i) {
    in.word([i] { return "the first name of relation " + std::to_string(i); });
    in.space();
    in.word([i] { return "the second name of relation " + std::to_string(i); });
    in.newline();
  }
}

} // namespace

int main() { return harness::input_validators::validate(check); }
