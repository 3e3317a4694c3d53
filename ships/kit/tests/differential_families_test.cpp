// The two families against each other on seeded random fields of 1 to 8
// rows and up to 12 columns, half of them with characters other than '.',
// 'o' and 'x' in their cells. Rewritten as family F reads it, in '.', 'o'
// and 'x' only, a field must get one count from every solver, and that is
// the count each solver of family F prints for the field as it stands.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ships/kit/problem.hpp"
#include "base/rng.hpp"
#include "ships/kit/tests/runs.hpp"

namespace {

TEST(ShipFamilies, EveryFamilyCountsTheFieldAsItReadsIt) {
  tests::expect_both_families();
  const auto &solvers = tests::ship_solvers();
  harness::rng rng(0x5eed'0012);
  for (int i = 0; i < 200 && !HasFailure(); ++i) {
    const harness::ships::field f =
        harness::ships::random_field(rng, 8, 12, 1, 0, 1 << 30, true);
    const std::string input = f.text();
    const std::vector<std::string> outs = tests::outputs_of(solvers, input);
    // The agreed count of each family's rewriting, run once per text.
    std::map<std::string, std::string> agreed, on_text;
    for (const auto &s : solvers) {
      const std::string shared = harness::ships::as_read_by(f, s.family).text();
      if (!on_text.count(shared)) {
        const std::vector<std::string> on_shared =
            tests::outputs_of(solvers, shared);
        for (std::size_t t = 1; t < solvers.size(); ++t)
          EXPECT_EQ(on_shared[t], on_shared[0])
              << solvers[t].name << " against " << solvers[0].name << ":\n"
              << shared;
        on_text[shared] = on_shared[0];
      }
      agreed[s.family] = on_text[shared];
    }
    for (std::size_t s = 0; s < solvers.size(); ++s)
      EXPECT_EQ(outs[s], agreed[solvers[s].family])
          << solvers[s].name << " on field " << i << ":\n"
          << input << "against the field as its family reads it";
  }
}

} // namespace
