// Output validator of the weighted centre: a doubled point "2x 2y" whose
// weighted sum of Chebyshev distances equals that of the reference's
// point, which is the answer file.
#include <cstdint>
#include <utility>

#include "base/checker_main.hpp"
#include "weighted_centre/kit/checks.hpp"

int main(int argc, char **argv) {
  return harness::output_validators::run(
      argc, argv, [](const std::string &input, auto &answer, auto &output) {
        return harness::property_checks::check_centre(
            input, answer, output,
            [](const std::pair<std::int64_t, std::int64_t> &) {
              return harness::check_result{};
            });
      });
}
