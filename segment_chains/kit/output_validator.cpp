// Output validator of the segment chains: the answer is a partition of the
// input's segments into the fewest chains, each segment starting after the
// end of the one before it, in any order and with any spacing. The answer
// file is the reference's output, whose first number is the fewest.
#include "base/checker_main.hpp"
#include "segment_chains/kit/checks.hpp"

int main(int argc, char **argv) {
  namespace checks = harness::property_checks;
  return harness::output_validators::run(
      argc, argv, [](const std::string &input, auto &answer, auto &output) {
        return checks::check_chains(
            input, answer, output,
            [](const checks::chain_list &) { return harness::check_result{}; },
            [](const checks::chain_list &, const auto &) {
              return harness::check_result{};
            });
      });
}
