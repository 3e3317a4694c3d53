/*
 * Builds inputs at or near the extremes that a problem's solvers accept, each as text with a name
 * and a one-line description. limit_inputs picks a builder by the problem, and the builder looks
 * at the family where the families differ in their limits or cases. A builder fills the harness's
 * own structures, draws any random parts from a generator with a fixed seed, and turns the
 * structures into text for its list. Where one generator serves several inputs, the order of the
 * draws decides their contents. Many names and descriptions spell sizes out as digits, so they
 * must change together with the sizes.
 */
#include "harness/judge_tests_limits.hpp"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "harness/problems/move_direction.hpp"
#include "harness/problems/removal_walk.hpp"
#include "harness/problems/segment_chains.hpp"
#include "harness/problems/sequence_term.hpp"
#include "harness/problems/ships.hpp"
#include "harness/problems/sink_groups.hpp"
#include "harness/problems/superstring.hpp"
#include "harness/problems/trees.hpp"
#include "harness/problems/weighted_centre.hpp"
#include "harness/rng.hpp"
#include "removal_walk/limits.hpp"
#include "segment_chains/limits.hpp"
#include "ships/limits.hpp"
#include "superstring/limits.hpp"
#include "trees/limits.hpp"
#include "weighted_centre/limits.hpp"

namespace harness {

namespace {

using inputs = std::vector<limit_input>;
constexpr std::int32_t int32_min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t int32_max = std::numeric_limits<std::int32_t>::max();

// --- ships ------------------------------------------------------------------

// A field of h rows and w columns of '.', with the largest quotas unless
// given; `forbidden` percent of the cells are 'o' (seeded).
ships::field ship_field(int h, int w, int forbidden = 0,
                        std::uint64_t seed = 1) {
  harness::rng rng(seed);
  ships::field f;
  f.h = h, f.w = w;
  f.rows.assign(h, std::string(w, '.'));
  for (auto &row : f.rows)
    for (char &cell : row)
      if (rng.chance(forbidden)) cell = 'o';
  // The leading :: reaches the solvers' namespace with the limits; a plain ships:: in here means
  // harness::ships, which holds the field type.
  f.q1 = ::ships::max_quota[0], f.q2 = ::ships::max_quota[1];
  f.q3 = ::ships::max_quota[2];
  return f;
}

inputs ships_limits(const std::string &family) {
  // These are the largest dimensions of a field; the names below write them as 8 and 100.
  const int h = ::ships::max_height, w = ::ships::max_cell_width;
  // The column sweep is the slower on open fields: 64 columns keep it near
  // a second.
  const int open_w = family == "column" ? 64 : w;
  // Half the width, 50 columns, puts required cells at x = 0, 12, 24, 36 and 48, the five that the
  // description counts.
  ships::field required = ship_field(h, w / 2);
  // Required cells along the top row: each must be covered, so only
  // fleets that reach all of them count.
  for (int x = 0; x < w / 2; x += 12) required.rows[0][x] = 'x';
  // 1 + 1 + 1 ships with their gaps fill the 8 cells exactly.
  ships::field column = ship_field(h, 1);
  // One ship of each size takes 1 + 2 + 3 = 6 cells, and the two gaps bring that to 8. Only the
  // order of the ships is free, which gives 3! = 6 ways.
  column.q1 = column.q2 = column.q3 = 1;
  // With 100 percent forbidden no cell is open, so the quotas must be 0 for a placement to exist;
  // the empty one is then the single answer.
  ships::field none = ship_field(h, w, 100);
  none.q1 = none.q2 = none.q3 = 0;
  // The digits that end each name are the wanted numbers q1, q2 and q3, so "543" has to follow
  // max_quota and "111" the quotas set above.
  inputs all = {
      {"open-8x" + std::to_string(open_w) + "-543",
       "an open field of 8 rows with the largest quotas: the count needs the "
       "modulus, and the most states",
       ship_field(h, open_w).text()},
      {"forbidden-quarter-8x100-543",
       "the largest field, a quarter of the cells forbidden at random",
       ship_field(h, w, 25, 7).text()},
      {"one-row-1x100-543", "one row of 100 cells: ships only along it",
       ship_field(1, w).text()},
      {"one-column-8x1-111",
       "one column of 8 cells that three ships fill exactly: 6 ways",
       column.text()},
      {"required-8x50-543",
       "8 rows, 50 columns, 5 required cells on the top row", required.text()},
      {"all-forbidden-8x100-000",
       "every cell forbidden, no ship wanted: exactly the empty placement",
       none.text()},
  };
  // These two fields go only to the column family, whose domain allows 0 rows and any width.
  if (family == "column") {
    // The height is left at its default, and one ship of size 1 is wanted, so the answer is zero
    // placements rather than the one empty placement.
    ships::field no_rows;
    no_rows.w = 5, no_rows.q1 = 1;
    all.push_back({"no-rows-100",
                   "a field of 0 rows: no placement of any "
                   "ship (column family only)",
                   no_rows.text()});
    all.push_back({"wide-2x5000-543",
                   "a field of 2 rows and 5000 columns (the column family "
                   "has no column limit)",
                   ship_field(2, 5000).text()});
  }
  return all;
}

// --- trees ------------------------------------------------------------------

std::string tree_input(const trees::tree &host, const trees::tree &pattern) {
  // The outer braces make a list of one case, as the text format holds any number of cases.
  return trees::input_text({{host, pattern}});
}

// `count` small random cases of up to `largest` host vertices.
std::string many_tree_cases(int count, int largest, int max_pattern) {
  // A generator of its own keeps these cases independent of what trees_limits has drawn before the
  // call.
  harness::rng rng(11);
  std::vector<trees::tree_case> cases;
  for (int k = 0; k < count; ++k)
    cases.push_back(trees::random_case(rng, largest, max_pattern));
  return trees::input_text(cases);
}

inputs trees_limits(const std::string &family) {
  const bool embed = family == "embed";
  // The two families have separate bounds, and the sizes in the names are built from n and m, so
  // names and trees follow the limits by themselves.
  const int n = embed ? ::tree_embed::max_n : tree_containment::max_vertices;
  const int m = embed ? ::tree_embed::max_m : tree_containment::max_vertices;
  harness::rng rng(5);
  // The tree is kept in a variable because the same tree must be host and pattern: the relabelled
  // copy has the same shape under other vertex numbers, so the pattern is certain to fit.
  const trees::tree random_host = trees::random_tree(rng, 3000);
  // In the spider case the centre has three neighbours while a vertex of a path has at most two,
  // so the answer is negative however long the path is.
  inputs all = {
      {"path-" + std::to_string(n) + "-in-path-8",
       "the deepest host: a path of the most vertices (deep recursion)",
       tree_input(trees::path_tree(n), trees::path_tree(8))},
      {"star-" + std::to_string(n) + "-star-60",
       "the widest host: a star of the most vertices, a star pattern",
       tree_input(trees::star_tree(n), trees::star_tree(60))},
      {"path-" + std::to_string(n) + "-spider-3",
       "a path host and a spider of 3 legs, which a path never holds",
       tree_input(trees::path_tree(n), trees::spider_tree(10, 3))},
      {"random-3000-in-itself",
       "a random tree of 3000 vertices in a relabelled copy of itself",
       tree_input(random_host, trees::relabelled(rng, random_host))},
      {"many-cases-2000", "2000 small random cases: state reset between cases",
       many_tree_cases(2000, 12, 8)},
  };
  // Each family gets one case at an extreme of the pattern size. For embed the pattern has more
  // vertices than the host's 10, so it cannot fit; the other family takes a pattern of 0 vertices
  // with no edges.
  if (embed)
    all.push_back({"pattern-" + std::to_string(m) + "-host-10",
                   "the largest pattern, in a host of 10 vertices: No",
                   tree_input(trees::path_tree(10), trees::star_tree(m))});
  else
    all.push_back({"path-" + std::to_string(n) + "-empty-pattern",
                   "the largest host and a pattern of 0 vertices: NO",
                   tree_input(trees::path_tree(n), trees::tree{0, {}})});
  return all;
}

// --- sink groups ------------------------------------------------------------

inputs sink_groups_limits() {
  const int n = 1000000;
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.push_back(sink_groups::pool_name(i));
  // The cycle starts empty because it is copied from the finished chain below; isolated keeps its
  // empty relation list.
  sink_groups::relation_text chain{names, {}}, cycle, star{names, {}},
      isolated{names, {}};
  // Starting at 1 gives n - 1 relations in both shapes. In the chain each item leads to the next
  // and the last is the only sink; in the star all the others lead to item 0, which is the only
  // sink.
  for (int i = 1; i < n; ++i) {
    chain.relations.emplace_back(names[i - 1], names[i]);
    star.relations.emplace_back(names[i], names[0]);
  }
  cycle = chain;
  // The relation from the last item back to the first turns the chain into a cycle, in which every
  // item reaches every other. This has to be done on the copy, since the chain itself is still
  // used.
  cycle.relations.emplace_back(names[n - 1], names[0]);
  return {
      {"chain-1000000", "a chain of 10^6 items: passes 10^6 deep, one sink",
       sink_groups::to_input(chain)},
      {"cycle-1000000", "a cycle of 10^6 items: one group that nothing leaves",
       sink_groups::to_input(cycle)},
      {"star-1000000", "10^6 items all leading to one: one sink",
       sink_groups::to_input(star)},
      {"isolated-1000000", "10^6 items, no relation: 10^6 sinks",
       sink_groups::to_input(isolated)},
  };
}

// --- segment chains ---------------------------------------------------------

std::string segments_input(const std::vector<segment_chains::segment> &s) {
  return segment_chains::to_input(s);
}

inputs segment_chains_limits() {
  const int n = 1000000;
  std::vector<segment_chains::segment> nested, disjoint, lanes, extreme, wide;
  harness::rng rng(3);
  for (int i = 0; i < n; ++i) {
    // Each segment is a single odd point: 1, 3, 5 and so on up to 1999999. The even numbers
    // between them stay free, so no two segments touch.
    disjoint.push_back({2 * i + 1, 2 * i + 1});
    // 1000 segments on each point: 1000 chains, each step extends all.
    const int step = i / 1000;
    // The first 1000 segments lie on point 1, the next 1000 on point 3, and the last 1000 on point
    // 1999.
    lanes.push_back({2 * step + 1, 2 * step + 1});
  }
  const std::int32_t lowest = ::segment_chains::min_left_end,
                     highest = ::segment_chains::max_left_end;
  // Each nested segment lies strictly inside the one before, as the left end rises by one and the
  // right end falls by one. The loop stops at n / 2, hence 500000 in the names of both inputs.
  for (int i = 0; i < n / 2; ++i) {
    nested.push_back({lowest + i, int32_max - i});
    // The right end is drawn without regard to the left one, so it may be the smaller. Braces
    // evaluate the two draws from left to right.
    wide.push_back({static_cast<int>(rng.range(lowest, highest)),
                    static_cast<int>(rng.range(int32_min, int32_max))});
  }
  // Shuffling takes away the sorted order in which the loop made the segments, so a solver cannot
  // rely on input order to find the chains.
  rng.shuffle(disjoint);
  rng.shuffle(lanes);
  // The four kinds take turns, 50000 segments each. Comparing ends by subtraction would fail here:
  // -2147483648 - 2147483647 is -4294967295, far outside 32 bits.
  for (int i = 0; i < 200000; ++i) {
    const int kind = i % 4;
    extreme.push_back({kind < 2 ? highest : lowest, kind == 0   ? int32_min
                                                    : kind == 1 ? int32_max
                                                    : kind == 2 ? -1
                                                                : 0});
  }
  return {
      {"nested-500000", "500000 nested segments: 500000 chains of one",
       segments_input(nested)},
      {"disjoint-1000000", "10^6 disjoint segments, shuffled: one chain",
       segments_input(disjoint)},
      {"lanes-1000x1000",
       "1000 equal segments on each of 1000 points: 1000 chains, which a "
       "scan of every chain per segment cannot afford",
       segments_input(lanes)},
      {"random-full-range-500000",
       "500000 segments with ends over the whole 32-bit range",
       segments_input(wide)},
      {"extreme-ends-200000",
       "left ends 1 and 2147483647, right ends -2147483648, -1, 0 and "
       "2147483647: comparisons must not overflow",
       segments_input(extreme)},
  };
}

// --- superstring ------------------------------------------------------------

// Windows of one random text, each overlapping the next: the text is a
// shortest superstring.
superstring::word_set windows(harness::rng &rng, int count, int length,
                              int shift) {
  // One word is asked for, with equal lower and upper length, and [0] takes it out of the set. The
  // length leaves room for the last window, which starts at (count - 1) * shift.
  const std::string text = superstring::random_words(
      rng, 1, length + shift * count, length + shift * count, "ab")[0];
  superstring::word_set words;
  // Neighbouring windows share length - shift letters: 383 for windows of 400 moved by 17, and 10
  // for windows of 30 moved by 20.
  for (int k = 0; k < count; ++k)
    words.push_back(text.substr(static_cast<std::size_t>(k * shift),
                                static_cast<std::size_t>(length)));
  // In the order of the loop, joining the words one after another would already use the overlaps;
  // the shuffle makes the solver find that order.
  rng.shuffle(words);
  return words;
}

inputs superstring_limits() {
  harness::rng rng(9);
  const int most = ::superstring::max_words;
  std::vector<superstring::word_set> many;
  for (int k = 0; k < 20000; ++k)
    many.push_back(
        superstring::random_words(rng, 1 + rng.below(3), 1, 4, "ab"));
  // The windows must fill the first places of the vector, because the loop below picks its source
  // words by index.
  superstring::word_set contained = windows(rng, most, 30, 20);
  // 180 more words, each inside one of the 21: all are dropped.
  for (int k = 0; k < 180; ++k) {
    // The remainder keeps the index among the first 21 words, so pieces are cut from windows and
    // not from earlier pieces. The reference is good only until push_back, which may move the
    // elements; substr has made its own string by then.
    const std::string &w = contained[static_cast<std::size_t>(k % most)];
    // A start of at most 9 plus 15 letters ends by letter 24 of 30, so each piece has its full
    // length.
    contained.push_back(w.substr(static_cast<std::size_t>(rng.below(10)), 15));
  }
  // The shuffle must wait until the pieces are cut, since the loop needs the windows in front. It
  // mixes them so that contained words also come before the words that hold them.
  rng.shuffle(contained);
  // The entries are evaluated from top to bottom and share the generator, so a new random entry
  // changes the random inputs listed after it.
  return {
      {"words-21x1000",
       "the most words, 21 random words of 1000 letters: the subset "
       "programme at its largest",
       superstring::input_text(
           {superstring::random_words(rng, most, 1000, 1000, "ab")})},
      {"windows-21x400",
       "21 overlapping windows of one text: every overlap counts",
       superstring::input_text({windows(rng, most, 400, 17)})},
      {"long-words-12x100000",
       "12 words of 10^5 letters: overlaps in linear "
       "time",
       superstring::input_text(
           {superstring::random_words(rng, 12, 100000, 100000, "ab")})},
      {"contained-201", "201 words of which 180 lie inside the other 21",
       superstring::input_text({contained})},
      {"equal-21", "21 copies of one word: one is left",
       superstring::input_text({superstring::word_set(most, "abba")})},
      {"cases-20000", "20000 cases of up to 3 short words",
       superstring::input_text(many)},
  };
}

// --- weighted centre --------------------------------------------------------

weighted_centre::instance random_points(harness::rng &rng, int n,
                                        std::int64_t span,
                                        std::int64_t max_weight) {
  weighted_centre::instance p;
  for (int i = 0; i < n; ++i) {
    // Weights start at 1, so each point counts towards the median and the total is never 0 unless
    // n is.
    p.weight.push_back(rng.range(1, max_weight));
    p.at.emplace_back(rng.range(-span, span), rng.range(-span, span));
  }
  return p;
}

inputs medians_limits() {
  harness::rng rng(13);
  // Coordinates up to a quarter of the largest |a| + |b| keep the doubled
  // result within 32 bits; u + v and costs overflow 32 bits.
  const std::int64_t far = ::weighted_centre::medians::max_coordinate_sum / 4;
  weighted_centre::instance corners, heavy, one;
  // These are the four corners of a square and one point on its right side. With u = x - y and v =
  // x + y, both sets of values sort to -2 far, 0, 0, far, 2 far; with five weights of 1 the median
  // is the third, so the answer is the origin.
  for (auto [a, b] : {std::pair<std::int64_t, std::int64_t>{far, far},
                      {-far, far},
                      {far, -far},
                      {-far, -far},
                      {far, 0}}) {
    corners.weight.push_back(1);
    corners.at.emplace_back(a, b);
  }
  // The weight total just below 2^62.
  const std::int64_t big = ::weighted_centre::medians::max_total / 4;
  for (int i = 0; i < 4; ++i) {
    // The first weight is one smaller, which makes the total 4 * big - 1 odd. Twice a partial sum
    // can then never equal the total, so the median does not hang on a tie.
    heavy.weight.push_back(big - (i == 0 ? 1 : 0));
    heavy.at.emplace_back(rng.range(-far, far), rng.range(-far, far));
  }
  // A single point is its own answer whatever it weighs, so this tests the largest total alone:
  // even when doubled for the median test it stays within a signed 64-bit value.
  one.weight.push_back(::weighted_centre::medians::max_total);
  // Here u is -2 far + 1 and v is -1, so the doubled answer is u + v = -2 far and v - u = 2 far -
  // 2, twice the point itself.
  one.at.emplace_back(-far, far - 1);
  // The equal points are built by count and value: 200000 weights of 7, then 200000 copies of one
  // pair. Every sort key ties, so any order must give the same point.
  return {
      {"points-1000000", "10^6 points over a wide box, weights up to 10^9",
       random_points(rng, 1000000, far / 2, 1000000000).text()},
      {"corners-5",
       "5 points at coordinates of +-536870911: sums beyond 32 bits",
       corners.text()},
      {"heavy-weights-4", "4 weights totalling just below 2^62", heavy.text()},
      {"one-point", "one point of the largest weight", one.text()},
      {"equal-points-200000", "200000 points at one place",
       weighted_centre::instance{std::vector<std::int64_t>(200000, 7),
                                 {200000, {123456789, -98765432}}}
           .text()},
  };
}

inputs search_limits() {
  harness::rng rng(17);
  const std::int64_t start = ::weighted_centre::search::box_start;
  weighted_centre::instance beyond, heavy;
  for (int i = 0; i < 1000; ++i) {
    beyond.weight.push_back(rng.range(1, 1000));
    // Each x lies 1 to 5 above the starting bound and each y 1 to 5 below its negative, so no
    // point falls inside the square from -start to start.
    beyond.at.emplace_back(start + rng.range(1, 5), -start - rng.range(1, 5));
  }
  // Weights of 10^13: costs reach 10^18, beyond 32 bits but within 64.
  for (int i = 0; i < 500; ++i) {
    // The 500 weights total 5 * 10^15. Coordinates of 0 to 100 keep |dx| + |dy| within 200, so a
    // cost inside the box is at most 10^18, under the signed 64-bit maximum of about 9.2 * 10^18.
    heavy.weight.push_back(10000000000000);
    heavy.at.emplace_back(rng.range(0, 100), rng.range(0, 100));
  }
  // A span s gives 2s + 1 values per axis: 10 makes the box 21 wide and 250 makes it 501. The
  // default instance has no points, a case that the search family takes and the medians inputs
  // leave out.
  return {
      {"points-200000-box-20", "200000 points in a 21 x 21 box",
       random_points(rng, 200000, 10, 1000000).text()},
      {"points-1000-box-500",
       "1000 points in a 501 x 501 box: the largest "
       "scan",
       random_points(rng, 1000, 250, 1000000).text()},
      {"beyond-box-start-1000",
       "1000 points just beyond the scan's starting bounds", beyond.text()},
      {"heavy-weights-500", "500 weights of 10^13: costs near 10^18",
       heavy.text()},
      {"no-points", "n = 0: the point (0, 0)",
       weighted_centre::instance{}.text()},
  };
}

// --- sequence term ----------------------------------------------------------

inputs sequence_term_limits(const std::string &family) {
  // The largest position depends on the family, so the cases derived from it do too.
  const std::int64_t top = sequence_term::max_position_of(family);
  harness::rng rng(19);
  std::vector<std::int64_t> near_top, small, edges;
  // Drawn for every family though only bisection lists it; leaving the draws out for the others
  // would change the positions drawn after them.
  for (int k = 0; k < 1000; ++k)
    near_top.push_back(top - rng.range(0, 1000000));
  for (int k = 0; k < 10000; ++k) small.push_back(rng.range(1, 100));
  // The marking's cost grows with the position: its powers stop lower.
  const std::int64_t highest = family == "marking" ? top / 8 : top;
  const std::int64_t factor = family == "marking" ? 3 : 7;
  // The loop has no condition of its own, because the test must come before the multiplication.
  // Once x exceeds highest / factor, the next power would pass highest. With factor 3 and a bound
  // of 100 it stores 1, 3, 9, 27 and 81, then stops as 81 > 33, so x never overflows.
  for (std::int64_t x = 1;; x *= factor) {
    edges.push_back(x);
    if (x > highest / factor) break;
  }
  inputs all = {
      {"largest-position", "the largest position, " + std::to_string(top),
       sequence_term::positions_text({top})},
      {"small-10000", "10000 positions up to 100: many cases",
       sequence_term::positions_text(small)},
      {"powers",
       std::string("the powers of ") + (factor == 3 ? "3" : "7") + " from 1 up",
       sequence_term::positions_text(edges)},
  };
  // Position 0 and positions near the top go only to the bisection family; the others get 200
  // positions of moderate size instead.
  if (family == "bisection") {
    all.push_back({"near-largest-1000",
                   "1000 positions within 10^6 of the largest: 64-bit terms",
                   sequence_term::positions_text(near_top)});
    all.push_back({"position-0", "position 0 (its term is 3)",
                   sequence_term::positions_text({0})});
  } else {
    std::vector<std::int64_t> mid;
    for (int k = 0; k < 200; ++k) mid.push_back(rng.range(1, 1000000));
    all.push_back({"medium-200", "200 positions up to 10^6",
                   sequence_term::positions_text(mid)});
  }
  return all;
}

// --- moved element direction ------------------------------------------------

// n distinct values spread over the whole 32-bit range, both ends
// included, shuffled.
std::vector<std::int32_t> spread_values(harness::rng &rng, int n) {
  std::vector<std::int32_t> values;
  // The difference of the two ends is 4294967295, so it is taken in 64 bits. For n = 1000000 the
  // stride is 4294, and the rounding would leave the last value at 2146512058, which is why the
  // last one is set to the maximum instead. n must be at least 2, or the division is by zero.
  const std::int64_t stride = (std::int64_t{int32_max} - int32_min) / (n - 1);
  for (int k = 0; k < n; ++k)
    values.push_back(static_cast<std::int32_t>(
        k + 1 == n ? int32_max : int32_min + stride * k));
  rng.shuffle(values);
  return values;
}

inputs move_direction_limits() {
  const int n = 1000000;
  harness::rng rng(23);
  move_direction::instance sorted{spread_values(rng, n), {}};
  // The sequence is computed from the shuffled values, so it must be set after them; the other
  // cases start from this sorted order.
  sorted.sequence = move_direction::sorted_positions(sorted.values);
  // Each call works on a fresh copy, so one move does not carry over into the next case. from and
  // to are indexes counted from 0: 0 to n - 1 takes the first element to the end.
  auto with = [&](std::size_t from, std::size_t to) {
    move_direction::instance m = sorted;
    m.sequence = move_direction::moved(m.sequence, from, to);
    return move_direction::format(m);
  };
  move_direction::instance swapped = sorted;
  // A swap of neighbours can be read as either element moving by one place, so the direction is
  // ambiguous in this case, unlike a move over two places or more.
  std::swap(swapped.sequence[n - 2], swapped.sequence[n - 1]);
  return {
      {"first-to-end-1000000",
       "10^6 values over the 32-bit range, the first "
       "moved to the end",
       with(0, n - 1)},
      {"last-to-front-1000000", "the last of 10^6 moved to the front",
       with(n - 1, 0)},
      {"middle-two-places-1000000",
       "one of 10^6 moved two places towards the front",
       with(n / 2, n / 2 - 2)},
      {"sorted-1000000", "10^6 values already in order",
       move_direction::format(sorted)},
      {"last-two-swapped-1000000", "the last two of 10^6 swapped",
       move_direction::format(swapped)},
  };
}

// --- removal walk -----------------------------------------------------------

inputs removal_walk_limits() {
  harness::rng rng(29);
  std::vector<std::int32_t> ascending, descending;
  for (int v = 1; v <= 100000; ++v) ascending.push_back(v);
  // Copying through reverse iterators gives the numbers from 100000 down to 1 and leaves the
  // ascending list as it is.
  descending.assign(ascending.rbegin(), ascending.rend());
  // For 70000 numbers the total is 70000 * 70001 / 2 = 2450035000, above the signed 32-bit maximum
  // of 2147483647. The last entry takes its length from min_length, so it stays the shortest input
  // allowed, though its name and description say that this is 0.
  return {
      {"zigzag-70000",
       "1 3 5 ... 6 4 2 of 70000: the total 2450035000 needs 64 bits",
       removal_walk::format(removal_walk::zigzag(70000))},
      {"zigzag-100000", "the costliest order of 100000 numbers",
       removal_walk::format(removal_walk::zigzag(100000))},
      {"random-100000", "100000 numbers in random order",
       removal_walk::format(removal_walk::random_permutation(rng, 100000))},
      {"ascending-100000", "1 ... 100000 in order",
       removal_walk::format(ascending)},
      {"descending-100000", "100000 ... 1", removal_walk::format(descending)},
      {"empty", "n = 0: the total 0",
       removal_walk::format(std::vector<std::int32_t>(
           static_cast<std::size_t>(::removal_walk::min_length)))},
  };
}

} // namespace

// The family is not checked here: builders without a family parameter ignore it, and for
// weighted_centre anything but "search" gets the medians inputs. limits_tests rejects unknown
// families before it calls this. A new problem needs a branch of its own, or its limits tests end
// in the exception below.
std::vector<limit_input> limit_inputs(const std::string &problem,
                                      const std::string &family) {
  if (problem == "ships") return ships_limits(family);
  if (problem == "trees") return trees_limits(family);
  if (problem == "sink_groups") return sink_groups_limits();
  if (problem == "segment_chains") return segment_chains_limits();
  if (problem == "superstring") return superstring_limits();
  if (problem == "weighted_centre")
    return family == "search" ? search_limits() : medians_limits();
  if (problem == "sequence_term") return sequence_term_limits(family);
  if (problem == "move_direction") return move_direction_limits();
  if (problem == "removal_walk") return removal_walk_limits();
  throw std::invalid_argument("no limits inputs of \"" + problem + "\"");
}

} // namespace harness
