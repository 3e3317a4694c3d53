#include "harness/judge_tests.hpp"

namespace harness {

std::vector<judge_test> sample_tests(const std::string &, const std::string &) {
  return {};
}
std::vector<judge_test> fixed_tests(const std::string &, const std::string &) {
  return {};
}
std::vector<judge_test> random_tests(const std::string &, const std::string &,
                                     int, std::uint64_t) {
  return {};
}
std::vector<judge_test> limits_tests(const std::string &, const std::string &) {
  return {};
}

} // namespace harness
