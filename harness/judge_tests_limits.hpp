// The judge's limits inputs of each problem: inputs at the input limits of
// a family, shaped to break naive or careless solutions (the largest
// sizes, answers that need 64 bits, the worst shapes for a naive method,
// extreme values). Built deterministically; each stays inside the
// family's input domain and runs in the family's truth solver in about two
// seconds at most.
#pragma once

#include <string>
#include <vector>

namespace harness {

struct limit_input {
  std::string name, description, input;
};

// Throws std::invalid_argument for a problem without limits inputs.
std::vector<limit_input> limit_inputs(const std::string &problem,
                                      const std::string &family);

} // namespace harness
