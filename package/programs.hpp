// A package's programs built and run as verifiers build and run them. A
// program is one source file or a folder: of sources of one language (C++,
// C or Python 3, told by the extensions), or with the format's `build` and
// `run` scripts, where `build` runs in a copy of the folder and leaves the
// executable `run`. C++ is compiled with the judges' usual line (g++ -g
// -O2 -std=gnu++23 -static -o BIN FILES -lrt -Wl,--whole-archive -lpthread
// -Wl,--no-whole-archive), C likewise with gcc -std=gnu11 and -lm. Builds
// go to a build folder (build_cache.hpp) under a key of their files' names
// and contents, the compile line and the compilers' versions, so a second
// build of the same program is the first one's. Programs run with an
// unlimited stack, as verifiers run them.
//
// A package's programs are whoever made it: where the caller hands a
// sandbox (sandbox_programs: the judge's, for --check-package and
// --package), its builds, validators and submissions run in it, each
// seeing the system read-only, the folders of the files its command line
// names (its program, its sources, the tests it is given) read-only too,
// and writing only the folder it is to write (a build's own fresh folder,
// an output validator's feedback folder); nothing any of them starts
// outlives its run. Without one (the export, which runs the collection's
// own programs) they run as this user.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "harness/process.hpp"

namespace package {

// A program ready to run: the command before its arguments.
struct program {
  std::string name; // as the package names it: "input_validators/check"
  std::vector<std::string> command;
};

// Compiles one single-file C++ program as the judges do into `work_dir`,
// once per content: a second call on the same text returns the same
// binary. Throws package_error with the compiler's first lines on failure.
std::filesystem::path build_program(const std::filesystem::path &source,
                                    const std::filesystem::path &work_dir);

// Builds a single file or a folder of sources of one language into `work`;
// `name` is the program's name in messages. Throws package_error when it
// does not build.
program build_by_extension(const std::filesystem::path &path,
                           const std::filesystem::path &work,
                           const std::string &name);

// Like build_by_extension, but a folder with a `build` script is built by
// it.
program build_any(const std::filesystem::path &path,
                  const std::filesystem::path &work, const std::string &name);

// The regular files under `dir`, sorted.
std::vector<std::filesystem::path> files_in(const std::filesystem::path &dir);

// The programs of a folder (input_validators/, a verdict folder of
// submissions/): each file or folder in it, in name order; none when it is
// missing.
std::vector<std::filesystem::path>
programs_in(const std::filesystem::path &dir);

// The path of `path` within the package: "submissions/accepted/sum.cpp".
std::string package_name(const std::filesystem::path &package,
                         const std::filesystem::path &path);

// The sandbox of every later program run: `base`'s init, namespaces and
// hidden folders (its shown and writable folders are each run's own);
// nullptr for none. Set before the runs start, not while they go on.
void sandbox_programs(const harness::sandbox_spec *base);

// Runs `argv` on `input` under `limits`, in the sandbox where there is
// one: the folders of the words of `argv` that name existing files shown
// read-only, `writable` writable, files capped at `file_bytes`.
harness::run_result run_package_program(const std::vector<std::string> &argv,
                                        const std::string &input,
                                        harness::run_limits limits,
                                        const std::vector<std::string> &writable,
                                        std::size_t file_bytes);

// Runs `command` with `args` on `input` with an unlimited stack; the shell
// execs the program, so the limits and the times are the program's. In
// the sandbox where there is one, writing only `writable`, files capped at
// the output limit.
harness::run_result run_unlimited_stack(
    const std::vector<std::string> &command,
    const std::vector<std::string> &args, const std::string &input,
    const harness::run_limits &limits,
    const std::vector<std::string> &writable = {});

} // namespace package
