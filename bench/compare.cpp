// compare PROBLEM INPUT [NAME STATUS OUTPUT]...: the verdicts of one
// benchmark input. Every NAME (a solver of the manifest or a peer program)
// ran on the file INPUT, ended with STATUS (its exit status, or "timeout")
// and wrote the file OUTPUT. The answers are compared in the problem's
// canonical form, the one the stress tool uses, against the answer of the
// problem's reference solver (or the first answer given, when the reference
// is absent). Prints one line per NAME, "NAME VERDICT", with VERDICT one of
//   agrees      same canonical answer as the reference
//   differs     another answer, not documented for the solver's role
//   documented  another answer that the solver's role documents
//   failed      a non-zero exit status or a signal
//   timeout     stopped at its time limit (peers only)
//   alone       the only answer on this input: nothing to compare with
// The reference itself agrees when no other answer differs from it.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "harness/manifest.hpp"
#include "harness/problems.hpp"

namespace {

struct answer {
  std::string name, status, path, canonical, verdict;
  std::optional<harness::role> role; // none for a peer
};

std::string read_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "compare: cannot read " << path << "\n";
    std::exit(2);
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A solver's role in the manifest; anything else is a peer.
std::optional<harness::role> role_of(const std::string &problem,
                                     const std::string &name) {
  const auto *e = harness::find_solver(name);
  if (e && e->problem == problem) return e->role;
  return std::nullopt;
}

void judge(const harness::problem &p, std::vector<answer> &answers) {
  std::vector<answer *> ran;
  for (auto &a : answers) {
    if (a.status == "timeout")
      a.verdict = "timeout";
    else if (a.status != "0")
      a.verdict = "failed";
    else
      ran.push_back(&a);
  }
  if (ran.empty()) return;
  auto ref = std::find_if(ran.begin(), ran.end(), [](answer *a) {
    return a->role == harness::role::reference;
  });
  answer &base = **(ref == ran.end() ? ran.begin() : ref);
  if (ran.size() == 1) {
    base.verdict = "alone";
    return;
  }
  base.verdict = "agrees";
  for (answer *a : ran) {
    if (a == &base) continue;
    if (a->canonical == base.canonical)
      a->verdict = "agrees";
    else if (a->role && p.documented(*a->role, base.canonical, a->canonical))
      a->verdict = "documented";
    else
      a->verdict = base.verdict = "differs";
  }
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 3 || (argc - 3) % 3 != 0) {
    std::cerr << "usage: compare PROBLEM INPUT [NAME STATUS OUTPUT]...\n";
    return 2;
  }
  const harness::problem *p = harness::find_problem(argv[1]);
  if (!p) {
    std::cerr << "compare: unknown problem " << argv[1] << "\n";
    return 2;
  }
  const std::string input = read_file(argv[2]);
  std::vector<answer> answers;
  for (int i = 3; i < argc; i += 3) {
    answer a{argv[i], argv[i + 1], argv[i + 2],
             "",      "",          role_of(p->name, argv[i])};
    if (a.status == "0")
      a.canonical = p->canonical(a.name, input, read_file(a.path));
    answers.push_back(a);
  }
  judge(*p, answers);
  for (const auto &a : answers) std::cout << a.name << " " << a.verdict << "\n";
  return 0;
}
