// Where the package programs are built, once per content. The builds are
// kept in the judge's cache folder (solvers-judge/package-builds under
// $XDG_CACHE_HOME or ~/.cache), pruned of those unused for two weeks, or,
// when that folder is missing or not this user's alone, in a private
// temporary folder of this process. A build is made under a name of its
// own and renamed into place, so runs at once never see half a build; one
// lock per build keeps two threads of a run from making it twice.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>

namespace package {

// Removes the builds in `dir` (and the leftovers of interrupted ones)
// unused for two weeks.
void prune_builds(const std::filesystem::path &dir);

// The build folder, chosen once per process.
std::filesystem::path shared_build_folder();

// The lock of the build at `path`.
std::mutex &build_lock(const std::string &path);

// A suffix for a build in the making: this process and a counter.
std::string unique_suffix();

// Marks the build at `path` as used now, so that pruning keeps it.
void touch(const std::filesystem::path &path);

} // namespace package
