// Output validator of the shortest superstrings: per case one string that
// holds every word of the case and is as short as the reference's answer,
// which is the answer file.
#include "base/checker_main.hpp"
#include "superstring/kit/checks.hpp"

int main(int argc, char **argv) {
  return harness::output_validators::run(
      argc, argv, [](const std::string &input, auto &answer, auto &output) {
        return harness::property_checks::check_superstring(input, answer,
                                                           output);
      });
}
