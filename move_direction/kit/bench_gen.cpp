// gen_move_direction N MODE SEED: N distinct values and a given sequence of
// positions. MODE far: the sorted order with the element at N / 10 moved to
// the end, so the disagreeing stretch runs to the last position. MODE
// sorted: the sorted order itself, so the whole list is compared.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "move_direction/kit/problem.hpp"
#include "base/rng.hpp"

int main(int argc, char **argv) {
  const std::string mode = argc == 4 ? argv[2] : "";
  if (mode != "far" && mode != "sorted") {
    std::fprintf(stderr, "usage: gen_move_direction N far|sorted SEED\n");
    return 2;
  }
  namespace md = harness::move_direction;
  const int n = std::atoi(argv[1]);
  harness::rng rng(std::strtoull(argv[3], nullptr, 10));
  md::instance in{md::distinct_values(rng, n), {}};
  in.sequence = md::sorted_positions(in.values);
  if (mode == "far" && n >= 2)
    in.sequence = md::moved(in.sequence, n / 10, n - 1);
  std::fputs(md::format(in).c_str(), stdout);
  return 0;
}
