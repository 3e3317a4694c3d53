// floor PROBLEM < input: the read floor, the least a solver of PROBLEM must
// do with its input. Reads standard input with read(2) in 64 KiB blocks and
// parses the tokens the problem's solvers read, as the reading of its kit
// lists them (numbers as 64-bit decimal integers, words as runs of
// non-space bytes), then prints their count and a checksum so that no parse
// can be left out. Exit status 1, with one line on standard error, when the
// input ends early or a number is malformed.
//
// floor --method SOLVER < input: the method floor, a lean loop of SOLVER's
// own method (FOLDER/kit/floor.hpp) over the whole input, which prints the
// answer exactly as SOLVER does. floor --methods lists the solvers that
// have one, problem by problem in manifest order, each with the name of its
// loop (solvers of one loop share it).
//
// bench/run times both beside every solver and checks the method floor's
// answer against the solver's; a solver's time divided by each is its
// distance from reading and from its method. Exit status 2 on a usage
// error.
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "bench/floors.hpp"

namespace {

class Tokens {
public:
  // A decimal integer with an optional sign, wrapped to 64 bits.
  uint64_t number() {
    int c = skip_space();
    bool negative = c == '-';
    if (c == '-' || c == '+') c = next();
    if (c < '0' || c > '9') fail("a number expected");
    uint64_t value = 0;
    while (c >= '0' && c <= '9') {
      value = value * 10 + static_cast<uint64_t>(c - '0');
      c = next();
    }
    if (c >= 0 && !space(c)) fail("a number expected");
    return add(negative ? 0 - value : value);
  }

  // A word: the sum of its bytes and its length.
  uint64_t word() {
    int c = skip_space();
    uint64_t value = 0, length = 0;
    while (c >= 0 && !space(c)) {
      value += static_cast<unsigned char>(c);
      ++length;
      c = next();
    }
    return add(value + (length << 32));
  }

  void numbers(uint64_t count) {
    for (uint64_t k = 0; k < count; ++k) number();
  }

  void words(uint64_t count) {
    for (uint64_t k = 0; k < count; ++k) word();
  }

  void report() const {
    std::printf("%llu tokens, checksum %llu\n",
                static_cast<unsigned long long>(count_),
                static_cast<unsigned long long>(sum_));
  }

private:
  static bool space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

  [[noreturn]] static void fail(const char *what) {
    std::fprintf(stderr, "floor: %s\n", what);
    std::exit(1);
  }

  uint64_t add(uint64_t value) {
    ++count_;
    sum_ = sum_ * 31 + value;
    return value;
  }

  int next() {
    if (at_ == end_ && !refill()) return -1;
    return static_cast<unsigned char>(*at_++);
  }

  int skip_space() {
    int c = next();
    while (c >= 0 && space(c)) c = next();
    if (c < 0) fail("the input ended early");
    return c;
  }

  bool refill() {
    ssize_t got;
    do got = read(0, block_, sizeof block_);
    while (got < 0 && errno == EINTR);
    if (got < 0) fail(std::strerror(errno));
    at_ = block_;
    end_ = block_ + got;
    return got > 0;
  }

  char block_[1 << 16];
  const char *at_ = block_, *end_ = block_;
  uint64_t count_ = 0, sum_ = 0;
};

// Every problem's reading and method floors, from its FOLDER/kit/floor.hpp,
// in manifest order.
struct Reading {
  std::string_view problem;
  void (*read)(Tokens &);
};

struct Method {
  std::string_view solver, loop;
  std::string (*floor)(const std::string &);
};

constexpr auto &readings = bench_floor::readings<Reading>;
constexpr auto &methods = bench_floor::methods<Method>;

// The whole of standard input.
std::string read_all() {
  std::string text;
  char block[1 << 16];
  for (;;) {
    ssize_t got = read(0, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      std::fprintf(stderr, "floor: %s\n", std::strerror(errno));
      std::exit(1);
    }
    if (got == 0) return text;
    text.append(block, static_cast<std::size_t>(got));
  }
}

int method_floor(std::string_view solver) {
  for (const Method &method : methods) {
    if (method.solver != solver) continue;
    const std::string answer = method.floor(read_all());
    std::fwrite(answer.data(), 1, answer.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  std::fprintf(stderr, "floor: no method floor for %.*s (floor --methods)\n",
               static_cast<int>(solver.size()), solver.data());
  return 2;
}

int list_methods() {
  for (const Method &method : methods)
    std::printf("%.*s %.*s\n", static_cast<int>(method.solver.size()),
                method.solver.data(), static_cast<int>(method.loop.size()),
                method.loop.data());
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--method")
    return method_floor(argv[2]);
  if (argc == 2 && std::string_view(argv[1]) == "--methods")
    return list_methods();
  for (const Reading &reading : readings) {
    if (argc == 2 && reading.problem == argv[1]) {
      static Tokens in;
      reading.read(in);
      in.report();
      return 0;
    }
  }
  std::fprintf(stderr, "usage: floor PROBLEM < input | floor --method SOLVER "
                       "< input | floor --methods (PROBLEM:");
  for (const Reading &reading : readings)
    std::fprintf(stderr, "%s %.*s", &reading == readings ? "" : ",",
                 static_cast<int>(reading.problem.size()),
                 reading.problem.data());
  std::fprintf(stderr, ")\n");
  return 2;
}
