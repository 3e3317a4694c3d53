// judge --package DIR [OPTION...] -- COMMAND [ARG...]: a program of one's
// own judged on the tests of a contest problem package (one exported here,
// edited by hand, or from elsewhere), as the package's verifier would
// judge a submission. Every test's input goes through the package's input
// validators first (a test one refuses is JE, the package's fault); each
// answer is judged by the package's output validator with its flags, or
// by the default comparison. The time limit is the package's: its
// time_multiplier times the slowest CPU time of its accepted submissions,
// rounded up to a whole second (at least 1 s), or --time-limit; memory
// and output are limited as problem.yaml says unless given. The report,
// JSON, JUnit and --save are those of judge PROBLEM, with the package's
// groups (sample, secret/...). A package that cannot be read is a usage
// error naming what is missing.
#pragma once

#include "tools/judge/options.hpp"

namespace judge {

// Exit status 0 when every test is AC, 1 when one is not, 2 on a judge
// error; throws usage_error for a package that cannot be judged on.
int judge_package(const options &opt);

} // namespace judge
