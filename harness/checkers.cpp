#include "harness/checkers.hpp"

namespace harness {

check_result compare_tokens(const std::string &, const std::string &) {
  return {};
}
check_result compare_bytes(const std::string &, const std::string &) {
  return {};
}
check_result check_answer(const std::string &, const std::string &,
                          const std::string &, const std::string &, bool) {
  return {};
}

} // namespace harness
