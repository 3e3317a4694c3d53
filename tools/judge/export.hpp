// judge --export DIR: every chosen problem as a contest problem package
// (the legacy "Kattis" format), one folder per problem in DIR. A package
// holds problem.yaml, the contestants' statement (PROBLEM/kit/statement.tex),
// the judge's groups as data/ (sample, then secret/01-fixed, 02-random,
// 03-limits of the reference's family, and 04-domain, the package's own
// worst cases; each test answered by the reference solver beside the judge,
// repeated inputs and those the input validator refuses left out),
// the input validator, the property checker where there is one, and every
// solver of the problem filed under submissions/ by the verdict it earns
// on that data. Nothing in a package depends on the machine, the time or
// the paths: two exports of one tree are identical byte for byte.
#pragma once

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "harness/manifest.hpp"

namespace judge {

// What keeps an export from being made: a refused DIR, a statement
// missing or malformed, a reference that gives no answer. The message is one line.
struct export_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The package folder of a problem: its name's lower-case letters and
// digits ("move_a" -> "movea").
std::string package_folder_name(const std::string &problem);

// A name-based UUID (version 5, SHA-1, in the URL namespace) of `name`:
// the same name gives the same UUID on every machine.
std::string name_uuid(std::string_view name);

// A test's file stem in its package group: the judge's test name without
// its group ("fixed/one-segment"), its `position` (from 1) in front, two
// digits at least, so that the group's order is its lexicographic order
// ("03-one-segment"). Characters outside [a-zA-Z0-9_.-] become '-'.
std::string test_file_stem(std::string_view judge_name, std::size_t position);

// The statement, PROBLEM/kit/statement.tex as it is, and its title, the
// text of the \problemname{...} it starts with (a backslash before a sign
// dropped). Throws export_error when it does not start so.
struct problem_statement {
  std::string title, tex;
};
problem_statement statement_of(std::string_view tex);

// problem.yaml: name, uuid, source, license and its rights owner, the
// limits, and `validation: custom` when `custom_checker`.
struct yaml_facts {
  std::string title, uuid;
  int output_mib = 8;
  bool custom_checker = false;
};
std::string problem_yaml(const yaml_facts &facts);

// The output limit in MiB for answers of at most `largest_answer` bytes:
// twice that, rounded up, and at least 8.
int output_limit_mib(std::size_t largest_answer);

// Makes DIR for an export: a folder that does not exist yet (made with
// its parents) or an empty one. Throws export_error for a file, a folder
// that is not empty or one that cannot be made.
void prepare_export_dir(const std::filesystem::path &dir);

// The memory a package states: judges apply it as an address-space limit.
inline constexpr std::size_t package_memory_mib = 2048;

// Why `input` does not fit a package: the first of `solvers` (run from
// `bin_dir`) that answers it without an address-space limit but not within
// package_memory_mib of address space; empty when every one that answers
// fits. A run out of time (10 s of CPU) counts as fitting: time is the
// filing's to judge.
std::string
address_space_misfit(const std::vector<harness::solver_entry> &solvers,
                     const std::string &bin_dir, const std::string &input);

struct export_request {
  std::filesystem::path dir;
  std::vector<std::string> problems; // in manifest order
  std::string bin_dir;               // the solvers of this build
  int jobs = 1;
};

// Writes one package per problem into request.dir (prepared already) and
// a short report of each to `report`: the tests per group, the time limit,
// where each solver was filed and why, and what was left out and why.
void export_packages(const export_request &request, std::ostream &report);

} // namespace judge
