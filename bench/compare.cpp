// compare PROBLEM INPUT [NAME STATUS OUTPUT]...: the verdicts of one
// benchmark input. Every NAME (a solver of the manifest or a peer program)
// ran on the file INPUT, ended with STATUS (its exit status, or "timeout")
// and wrote the file OUTPUT. The answers are compared in the problem's
// canonical form, the one the stress tool uses, against the truth: the
// answer of the solvers of the best truth rank that answered (the
// reference when it did, else the alternatives, else the slow revisions;
// never a flawed revision or a peer). The verdicts do not depend on the
// order of the arguments:
//   - when the solvers of the best rank give different answers, the truth
//     is in dispute and every answer differs;
//   - when no ranked solver answered, the answers are held to one another:
//     all agree when they are the same, else all differ.
// Prints one line per NAME, in the order given, "NAME VERDICT", with
// VERDICT one of
//   agrees      same canonical answer as the truth
//   differs     another answer, not documented for the solver's role
//   documented  another answer that the solver's role documents
//   failed      a non-zero exit status or a signal
//   timeout     stopped at its time limit (peers only)
//   alone       the only answer on this input: nothing to compare with
// A solver giving the truth agrees when no other answer differs from it.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "harness/manifest.hpp"
#include "harness/problems.hpp"
#include "harness/process.hpp"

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

// The manifest family of a solver; "" for a peer.
std::string family_of(const std::string &name) {
  const auto *e = harness::find_solver(name);
  return e ? e->family : "";
}

std::optional<int> rank_of(const answer &a) {
  return a.role ? harness::truth_rank(*a.role) : std::nullopt;
}

// The answers of `ran` of the best truth rank; empty when none has a rank.
std::vector<answer *> best_ranked(const std::vector<answer *> &ran) {
  std::optional<int> best;
  for (const answer *a : ran)
    if (auto rank = rank_of(*a); rank && (!best || *rank < *best)) best = rank;
  std::vector<answer *> holders;
  for (answer *a : ran)
    if (best && rank_of(*a) == best) holders.push_back(a);
  return holders;
}

bool all_same(const std::vector<answer *> &answers) {
  return std::all_of(answers.begin(), answers.end(), [&](const answer *a) {
    return a->canonical == answers.front()->canonical;
  });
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
  if (ran.size() == 1) {
    ran.front()->verdict = "alone";
    return;
  }
  auto holders = best_ranked(ran);
  // No truth to hold the answers to: only their agreement counts.
  if (holders.empty() || !all_same(holders)) {
    bool same = holders.empty() && all_same(ran);
    for (answer *a : ran) a->verdict = same ? "agrees" : "differs";
    return;
  }
  const std::string &truth = holders.front()->canonical;
  bool differs = false;
  for (answer *a : ran) {
    if (a->canonical == truth)
      a->verdict = "agrees";
    else if (a->role && p.documented(*a->role, truth, a->canonical))
      a->verdict = "documented";
    else
      a->verdict = "differs", differs = true;
  }
  if (differs)
    for (answer *a : holders) a->verdict = "differs";
}

} // namespace

int main(int argc, char **argv) {
  harness::ensure_standard_fds();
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
      a.canonical = p->canonical(family_of(a.name), input, read_file(a.path));
    answers.push_back(a);
  }
  judge(*p, answers);
  for (const auto &a : answers) std::cout << a.name << " " << a.verdict << "\n";
  if (!std::cout.flush()) {
    std::cerr << "compare: cannot write the verdicts\n";
    return 2;
  }
  return 0;
}
