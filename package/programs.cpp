/*
 * Turns a package's sources into commands that can be run, and runs them, sandboxed when a sandbox
 * is set. Each build is looked up by a hash of its files, compile line and compiler versions. If
 * it is missing, it is made in a temporary sibling folder and renamed into place under a lock, so
 * an existing result counts as a finished one. Builds and runs alike go through
 * run_package_program, which reads the shared sandbox_base. That is why sandbox_programs has to be
 * called before any of them starts.
 */
#include "package/programs.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <optional>

#include "cli/hash.hpp"
#include "package/build_cache.hpp"
#include "package/files.hpp"
#include "package/lines.hpp"

namespace package {

namespace fs = std::filesystem;

namespace {

// Head and tail are kept apart because the sources go between them: the linker takes static
// libraries from left to right, so they must follow the files that use them. Both parts also enter
// the build key, so changing a flag leads to a new binary.
const std::vector<std::string> cpp_line_head = {"g++", "-g", "-O2",
                                                "-std=gnu++23", "-static"};
// The whole-archive pair puts every object of the pthread archive into the static program. The
// second switch ends this for the libraries that follow.
const std::vector<std::string> cpp_line_tail = {
    "-lrt", "-Wl,--whole-archive", "-lpthread", "-Wl,--no-whole-archive"};
const std::vector<std::string> c_line_head = {"gcc", "-g", "-O2", "-std=gnu11",
                                              "-static"};
const std::vector<std::string> c_line_tail = {"-lm"};

bool has_extension(const fs::path &file,
                   std::initializer_list<const char *> list) {
  // The comparison is case-sensitive, which matters because .C counts as C++ and .c as C.
  std::string ext = file.extension().string();
  return std::any_of(list.begin(), list.end(),
                     [&](const char *e) { return ext == e; });
}

bool cpp_source(const fs::path &file) {
  return has_extension(file, {".cpp", ".cc", ".cxx", ".c++", ".C"});
}

// The limits of a build: five minutes, a megabyte of messages; in the
// sandbox, files (the program, a compiler's temporary files) of up to a
// GiB.
harness::run_limits build_limits() {
  harness::run_limits limits;
  limits.wall_seconds = 300;
  limits.output_bytes = 1 << 20;
  return limits;
}
constexpr std::size_t build_file_bytes = std::size_t{1} << 30;

// The sandbox's init, namespaces and hidden folders; none when unset.
std::optional<harness::sandbox_spec> sandbox_base;

// The folders of the words that name an existing file (its own folder) or
// folder (itself).
std::vector<std::string> named_folders(const std::vector<std::string> &words) {
  std::vector<std::string> folders;
  for (const auto &word : words) {
    std::error_code ec;
    // A word without a slash, such as g++ or -O2, is skipped even if a file of that name is in the
    // current folder. So is a path that does not exist yet, such as the compiler's output. With
    // the error code, a failed lookup counts as missing instead of throwing.
    if (word.find('/') == std::string::npos || !fs::exists(word, ec)) continue;
    fs::path path = fs::absolute(word, ec).lexically_normal();
    std::string folder =
        (fs::is_directory(path, ec) ? path : path.parent_path()).string();
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
      folders.push_back(folder);
  }
  return folders;
}

// The compiler's complaint with the sources' folders left out, so that it
// names each file as the package does; its first lines.
std::string complaint(std::string said, const std::vector<fs::path> &sources) {
  for (const auto &s : sources) {
    std::string dir = s.parent_path().string() + "/";
    // Each erase shortens the text, so the loop ends. "/p/sub/sum.cpp:3:" becomes "sum.cpp:3:".
    for (std::size_t at; (at = said.find(dir)) != std::string::npos;)
      said.erase(at, dir.size());
  }
  return first_lines(said, 8);
}

// Compiles `sources` with the line head + -o BIN + sources + tail into
// `binary`, unless it is there already; a failure throws with the
// compiler's first lines.
void compile(const std::vector<std::string> &head,
             const std::vector<std::string> &tail,
             const std::vector<fs::path> &sources, const fs::path &binary,
             const std::string &what) {
  // Taken before the check below, so that of two threads wanting the same binary the second waits
  // and then finds it built.
  std::lock_guard<std::mutex> hold(build_lock(binary.string()));
  if (fs::exists(binary)) {
    touch(binary);
    return;
  }
  // A fresh folder of its own, the only one the compiler may write.
  fs::path partial = binary.string() + unique_suffix();
  fs::create_directory(partial);
  fs::path program = partial / "program";
  std::vector<std::string> line = head;
  line.insert(line.end(), {"-o", program.string()});
  for (const auto &s : sources) line.push_back(s.string());
  line.insert(line.end(), tail.begin(), tail.end());
  auto r = run_package_program(line, "", build_limits(), {partial.string()},
                               build_file_bytes);
  std::error_code ignored;
  // A zero exit status is not enough: the output must be a regular file itself. symlink_status
  // does not follow links, so a link left in its place is refused.
  if (r.end != harness::run_end::exited || r.status != 0 ||
      !fs::is_regular_file(fs::symlink_status(program, ignored))) {
    // Cleaned up before throwing. Nothing is left under the binary's name, so a later call
    // compiles again.
    fs::remove_all(partial, ignored);
    std::string said = complaint(r.err, sources);
    throw package_error(what + " does not compile (" + harness::describe(r) +
                        ")" + (said.empty() ? "" : ":\n" + said));
  }
  // The binary appears under its final name in one step and complete, which is what the existence
  // check above relies on.
  fs::rename(program, binary);
  fs::remove_all(partial, ignored);
}

// What the compilers say of their versions, so that a build by another
// compiler is not taken for the same.
const std::string &compilers_identity() {
  // A static local, so the compilers are asked once per process, and threads arriving together
  // wait for that one result.
  static const std::string identity = [] {
    std::string text;
    for (const char *compiler : {"g++", "gcc"})
      text += harness::run_program(
                  std::vector<std::string>{compiler, "--version"}, "", 60.0)
                  .out;
    return text;
  }();
  return identity;
}

// The build key of `files` (their names within the program: relative to
// `root`, or the file name alone, and their contents) under the compile
// line `line`.
std::string build_key(const fs::path &root, const std::vector<fs::path> &files,
                      const std::string &line) {
  // Each step feeds the previous hash into the next, so the order of the files counts and callers
  // must pass them in a stable order.
  std::uint64_t hash = cli::fnv1a(compilers_identity() + '\0' + line);
  for (const auto &f : files) {
    std::string text = read_package_file(f);
    // With no root just the file name counts, so the same file in two folders gets the same key.
    // With a root, a file in a subfolder is hashed as, say, "lib/a.cpp".
    fs::path name = root.empty() ? f.filename() : f.lexically_relative(root);
    hash = cli::fnv1a(name.string() + '\0', hash);
    // The size goes before the text to mark where it ends. Without it, bytes moved from one file
    // to the next could give the same stream.
    hash = cli::fnv1a(std::to_string(text.size()) + '\0' + text, hash);
  }
  return cli::hex(hash);
}

// A folder with build and run scripts: `build` runs in a copy of the
// folder and must leave an executable `run` there, which runs from it.
program build_with_scripts(const fs::path &dir, const fs::path &work,
                           const std::string &name) {
  // Every regular file goes into the key, since the build script may read any of them.
  auto files = files_in(dir);
  fs::path copy = work / ("run-" + build_key(dir, files, "build+run"));
  std::lock_guard<std::mutex> hold(build_lock(copy.string()));
  touch(copy);
  if (!fs::exists(copy)) {
    fs::path partial = copy.string() + unique_suffix();
    fs::copy(dir, partial,
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    // The word after the script becomes $0, so the folder's path reaches the shell as an argument
    // and needs no quoting. Starting the script through /bin/sh means it needs no execute
    // permission.
    auto r = run_package_program({"/bin/sh", "-c",
                                  "cd \"$0\" && exec /bin/sh ./build",
                                  partial.string()},
                                 "", build_limits(), {partial.string()},
                                 build_file_bytes);
    if (r.end != harness::run_end::exited || r.status != 0 ||
        access((partial / "run").c_str(), X_OK) != 0) {
      std::error_code ignored;
      fs::remove_all(partial, ignored);
      throw package_error(name + ": its build script " +
                          (r.status == 0 ? "left no executable run"
                                         : "failed (" + harness::describe(r) +
                                               "): " + first_lines(r.err, 4)));
    }
    // The folder gets its final name after the build succeeded and run was found executable, so an
    // existing copy needs no second check.
    fs::rename(partial, copy);
  }
  // The path is $0 here too, so arguments appended to the command arrive as "$@" and go on to run.
  // Because of the cd, a relative path among them is resolved within the copy.
  return {name,
          {"/bin/sh", "-c", "cd \"$0\" && exec ./run \"$@\"", copy.string()}};
}

} // namespace

fs::path build_program(const fs::path &source, const fs::path &work_dir) {
  fs::create_directories(work_dir);
  std::vector<fs::path> files = {source};
  // Prefix and key are formed as in build_by_extension for a single C++ file, so both find the
  // same binary in one work folder.
  fs::path binary =
      work_dir /
      ("cpp-" +
       build_key({}, files, joined(cpp_line_head) + joined(cpp_line_tail)));
  compile(cpp_line_head, cpp_line_tail, files, binary,
          source.filename().string());
  return binary;
}

program build_by_extension(const fs::path &path, const fs::path &work,
                           const std::string &name) {
  fs::path root = fs::is_directory(path) ? path : fs::path();
  std::vector<fs::path> files =
      fs::is_directory(path) ? files_in(path) : std::vector<fs::path>{path};
  std::vector<fs::path> cpp, c, py;
  // Files with other extensions land in none of the lists, so a text file beside the sources does
  // not count as a further language.
  for (const auto &f : files) {
    if (cpp_source(f)) cpp.push_back(f);
    if (f.extension() == ".c") c.push_back(f);
    if (f.extension() == ".py") py.push_back(f);
  }
  // Adds three truth values: sum.cpp beside gen.py gives 2 and is refused, and a folder without
  // sources gives 0.
  int languages = !cpp.empty() + !c.empty() + !py.empty();
  if (languages != 1)
    throw package_error(name + ": " +
                        (languages ? "sources of several languages"
                                   : "no source of a known language (C++, "
                                     "C, Python 3)"));
  if (!py.empty()) {
    if (py.size() != 1) throw package_error(name + ": several Python files");
    // Python is not built. The absolute path keeps the command valid from another working folder.
    return {name, {"python3", fs::absolute(py[0]).string()}};
  }
  bool is_cpp = !cpp.empty();
  const auto &head = is_cpp ? cpp_line_head : c_line_head;
  const auto &tail = is_cpp ? cpp_line_tail : c_line_tail;
  const auto &sources = is_cpp ? cpp : c;
  fs::path binary =
      work / ((is_cpp ? "cpp-" : "c-") +
              build_key(root, sources, joined(head) + joined(tail)));
  compile(head, tail, sources, binary, name);
  return {name, {binary.string()}};
}

program build_any(const fs::path &path, const fs::path &work,
                  const std::string &name) {
  // A folder holding build goes by its script whatever sources lie in it. A single file goes by
  // its extension.
  if (fs::is_directory(path) && fs::exists(path / "build"))
    return build_with_scripts(path, work, name);
  return build_by_extension(path, work, name);
}

std::vector<fs::path> files_in(const fs::path &dir) {
  std::vector<fs::path> files;
  for (const auto &e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) files.push_back(e.path());
  // Directory iteration has no fixed order. build_key hashes the files in this one, so without the
  // sort an unchanged folder could get a new key.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<fs::path> programs_in(const fs::path &dir) {
  std::vector<fs::path> found;
  if (!fs::is_directory(dir)) return found;
  // Not recursive: a subfolder is one entry, to be built as one program.
  for (const auto &e : fs::directory_iterator(dir)) found.push_back(e.path());
  std::sort(found.begin(), found.end());
  return found;
}

std::string package_name(const fs::path &package, const fs::path &path) {
  return fs::relative(path, package).string();
}

void sandbox_programs(const harness::sandbox_spec *base) {
  if (!base) {
    sandbox_base.reset();
    return;
  }
  // Copies three fields and leaves the rest at their defaults, since the folders shown and
  // writable are filled in for each run. The caller's object is not needed afterwards.
  harness::sandbox_spec box;
  box.init = base->init;
  box.namespaces = base->namespaces;
  box.hide = base->hide;
  sandbox_base = box;
}

harness::run_result run_package_program(const std::vector<std::string> &argv,
                                        const std::string &input,
                                        harness::run_limits limits,
                                        const std::vector<std::string> &writable,
                                        std::size_t file_bytes) {
  if (!sandbox_base) return harness::run_program(argv, input, limits);
  // A copy for each run, so that runs going on at once do not mix their folder lists.
  harness::sandbox_spec box = *sandbox_base;
  for (auto &folder : named_folders(argv))
    if (std::find(writable.begin(), writable.end(), folder) == writable.end())
      box.show.push_back(folder);
  box.writable = writable;
  box.file_bytes = file_bytes;
  // Points at the local box, which outlives the call below. limits was taken by value, so the
  // caller's own is untouched.
  limits.sandbox = &box;
  return harness::run_program(argv, input, limits);
}

harness::run_result run_unlimited_stack(const std::vector<std::string> &command,
                                        const std::vector<std::string> &args,
                                        const std::string &input,
                                        const harness::run_limits &limits,
                                        const std::vector<std::string> &writable) {
  // The semicolon lets the program start even where raising the stack limit is refused, with the
  // shell's message hidden. For {"python3", "/w/a.py"}, $0 is python3 and "$@" starts with
  // /w/a.py.
  std::vector<std::string> argv = {
      "/bin/sh", "-c", "ulimit -s unlimited 2>/dev/null; exec \"$0\" \"$@\""};
  argv.insert(argv.end(), command.begin(), command.end());
  argv.insert(argv.end(), args.begin(), args.end());
  return run_package_program(argv, input, limits, writable,
                             limits.output_bytes);
}

} // namespace package
