// Input validator of the named relations (the package's domain,
// kit/domain.hpp): "n m" with n and m of 0 .. 1000000, then the n names on
// one line (none when n is 0), then the m relations "a b", one per line.
// A name is a run of 1 .. 10 bytes that are not whitespace; the n names
// are distinct, and a relation names two of them (the solvers' readings
// of a repeated or an unlisted name are their own, not the problem's);
// with no items there is no relation.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "base/strict_input.hpp"
#include "sink_groups/kit/domain.hpp"
#include "sink_groups/limits.hpp"

namespace {

using harness::input_validators::strict_input;

using names = std::unordered_set<std::string_view>;

template <class What>
std::string_view name(strict_input &in, What &&what) {
  const std::string_view word = in.word(what);
  if (word.size() > harness::sink_groups::domain::max_name_length)
    in.fail(what() + " has " + std::to_string(word.size()) +
            " bytes, more than " +
            std::to_string(harness::sink_groups::domain::max_name_length));
  return word;
}

template <class What>
void listed(strict_input &in, const names &items, What &&what) {
  const std::string_view word = name(in, what);
  if (!items.count(word))
    in.fail(what() + " is \"" + std::string(word) + "\", not a listed name");
}

void check(strict_input &in) {
  const std::int64_t n = in.number(sink_groups::min_items,
                                   harness::sink_groups::domain::max_items,
                                   "the item count");
  in.space();
  const std::int64_t m =
      in.number(sink_groups::min_relations,
                n == 0 ? sink_groups::max_relations_without_items
                       : harness::sink_groups::domain::max_relations,
                "the relation count");
  in.newline();
  names items;
  for (std::int64_t i = 1; i <= n; ++i) {
    auto what = [i] { return "name " + std::to_string(i); };
    if (!items.insert(name(in, what)).second)
      in.fail(what() + " is listed before");
    if (i < n) in.space();
  }
  if (n > 0) in.newline();
  for (std::int64_t i = 1; i <= m; ++i) {
    listed(in, items,
           [i] { return "the first name of relation " + std::to_string(i); });
    in.space();
    listed(in, items,
           [i] { return "the second name of relation " + std::to_string(i); });
    in.newline();
  }
}

} // namespace

int main() { return harness::input_validators::validate(check); }
