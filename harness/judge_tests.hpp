// The judge's tests of a problem, for the solvers of one family, in four
// groups: `sample` (the page's examples), `fixed` (the case tables' valid
// inputs), `random` (the generators at each size) and `limits` (inputs at
// the input limits, shaped to break naive or careless solutions). Sample
// and fixed texts are compiled in (judge_data), so an installed judge
// needs no source tree.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace harness {

struct judge_test {
  std::string group;       // "sample", "fixed", "random" or "limits"
  std::string name;        // unique, [a-z0-9_.-/]: "limits/zigzag-70000"
  std::string description; // one line
  std::string input;
  // Where set, makes the input, which is then not held in `input`: a
  // descriptor of a test whose input is built when it is needed.
  std::function<std::string()> make = nullptr;
  // A descriptor's origin: what, with the build of its generators, makes
  // the input ("removal_walk removal_walk random 1 7": problem, family,
  // group, size and seed; a limits test's position and name), so that two
  // descriptors of one build with the same origin make the same input.
  std::string origin = "";
};

// The input of a test, made when the test is a descriptor.
inline std::string input_of(const judge_test &t) {
  return t.make ? t.make() : t.input;
}

// Each throws std::invalid_argument for a problem or family the manifest
// does not list. Tests come in a fixed order; a group holds no input twice.

// examples/PROBLEM.txt ("sample/1"), then the examples of docs/PROBLEM.md
// run by a solver of the family.
std::vector<judge_test> sample_tests(const std::string &problem,
                                     const std::string &family);
// The inputs of PROBLEM/kit/tests/cases.txt and cases_FAMILY.txt whose case
// expects an answer (status 0, no signal) from a solver of the family,
// named after the case titles ("fixed/touching-ends-do-not-chain").
std::vector<judge_test> fixed_tests(const std::string &problem,
                                    const std::string &family);
// Sizes small, medium and large (the generators' sizes 0, 1, 2), case k
// (from 1) of a size generated from seed `seed` + k - 1.
std::vector<judge_test> random_tests(const std::string &problem,
                                     const std::string &family,
                                     int cases_per_size, std::uint64_t seed);
// 4 to 10 inputs at the family's input limits ("limits/zigzag-70000"),
// each answered by the family's truth solver in about two seconds at most.
std::vector<judge_test> limits_tests(const std::string &problem,
                                     const std::string &family);

// The tests of `group` ("sample", "fixed", "random" or "limits") as
// descriptors: the same tests in the same order, but random and limits
// inputs are made by `make` when needed, and listing them builds none.
// Throws as above, and std::invalid_argument for an unknown group.
std::vector<judge_test> test_descriptors(const std::string &problem,
                                         const std::string &family,
                                         const std::string &group,
                                         int cases_per_size,
                                         std::uint64_t seed);

// The package's own worst cases ("domain/NAME"), none where the problem
// has none.
std::vector<judge_test> package_tests(const std::string &problem);

} // namespace harness
