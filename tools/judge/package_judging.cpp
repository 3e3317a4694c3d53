/*
 * Checks a contest problem package and files candidate submissions by the verdict they earn. Both
 * jobs read problem.yaml and the tests under data/, gather faults as text, build programs into a
 * shared folder under a content hash, and run them through the harness. An answer_judge decides
 * each output, and a run_table keeps one result per submission and test. The accepted submissions
 * run first, because the time limit comes from their slowest run and the CPU cap of the other runs
 * comes from that limit. Parallel work writes one slot per index, and the messages are put
 * together afterwards in index order.
 */
#include "tools/judge/package_judging.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <utility>

#include "harness/checkers.hpp"
#include "harness/process.hpp"
#include "tools/judge/cache.hpp"
#include "tools/judge/run.hpp"
#include "tools/judge/verdict.hpp"

namespace judge {

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- files

std::string read_file(const fs::path &path) {
  // Binary mode keeps every byte as stored. The mangling, byte-order mark and whitespace
  // comparisons work on exact bytes, carriage returns included.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw package_error("cannot read " + path.string());
  std::ostringstream text;
  // For an empty file this insertion sets the fail bit of `text`, not of `in`. str() still returns
  // "", so an empty file reads as an empty string and is no error.
  text << in.rdbuf();
  return text.str();
}

// Replaces the whole content of the file. The folder must exist already, since opening the stream
// does not create it.
void write_file(const fs::path &path, const std::string &text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // A stream buffers its output, so a full disk may show only at the flush. Testing the stream
  // before flushing could miss the failed write, and so could leaving it to the destructor, which
  // reports nothing.
  if (!out.flush()) throw package_error("cannot write " + path.string());
}

// Lines are joined by newlines with none after the last, so the result can stand at the end of an
// error message. A text with fewer than `count` lines comes back whole, less its final newline.
std::string first_lines(const std::string &text, std::size_t count) {
  std::string out;
  std::istringstream lines(text);
  std::string line;
  for (std::size_t i = 0; i < count && std::getline(lines, line); ++i)
    out += (i ? "\n" : "") + line;
  return out;
}

// Makes a program's output fit on one line of a fault or note. Newlines become spaces, trailing
// whitespace goes, and what is then longer than 200 bytes is cut there and marked with "...".
std::string one_line(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  // The cast matters: std::isspace is undefined for negative values, and a plain char above 127
  // may be negative.
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.pop_back();
  return text.size() > 200 ? text.substr(0, 200) + "..." : text;
}

// %g drops trailing zeros, so a multiplier of 5 prints as "5" and 2.5 as "2.5".
std::string number_text(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", x);
  return text;
}

std::string seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", s);
  return text;
}

// Calls work(i) for i in 0..count-1 on `jobs` threads (at least one). An
// exception thrown by a call is thrown here, once every call has ended.
template <class Work> void in_parallel(std::size_t count, int jobs, Work work) {
  // Guards `first` alone. The calls of work(i) run unlocked, so they must not write to anything
  // they share, other than their own slot.
  std::mutex lock;
  std::exception_ptr first;
  // Catches everything, so that no exception leaves a worker thread and one failing index does not
  // keep the others from running.
  auto guarded = [&](std::size_t i) {
    try {
      work(i);
    } catch (...) {
      std::lock_guard<std::mutex> hold(lock);
      // Keeps the exception caught first in time, which need not be that of the lowest index;
      // later ones are dropped. Callers that need every error catch inside `work` and store the
      // text by index.
      if (!first) first = std::current_exception();
    }
  };
  for_each_index(count, std::max(jobs, 1), guarded, [] {});
  if (first) std::rethrow_exception(first);
}

// ------------------------------------------------------------ work areas

// A folder of this user's that no one else may write to.
bool private_folder(const fs::path &dir) {
  struct stat st {};
  // lstat looks at the name itself, so a symbolic link is refused even when it points to a
  // suitable folder. The mask 022 is the write bits of group and others; mode 0755 passes and 0775
  // does not.
  return lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
         st.st_uid == getuid() && (st.st_mode & 022) == 0;
}

// A fresh private folder under the system's temporary folder, removed when
// the object goes.
class scratch_folder {
public:
  scratch_folder() {
    std::string pattern =
        (fs::temp_directory_path() / "judge-package-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs the string's own writable
    // buffer, and `pattern` holds the real name only after the call. The folder is made with
    // access for its owner alone.
    if (!mkdtemp(pattern.data()))
      throw package_error("cannot make a temporary folder");
    path_ = pattern;
  }
  // The error_code form keeps remove_all from throwing, as an exception leaving a destructor would
  // end the program.
  ~scratch_folder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  // Two copies would hold the same path, and the first to go would delete the folder under the
  // other.
  scratch_folder(const scratch_folder &) = delete;
  scratch_folder &operator=(const scratch_folder &) = delete;
  const fs::path &path() const { return path_; }

  // A new empty folder inside, for one run's feedback.
  fs::path fresh(const std::string &stem) {
    // The counter alone makes the name unique: two calls with the stem "feedback" give
    // "feedback-0" and "feedback-1", in whatever order the threads arrive.
    fs::path dir = path_ / (stem + "-" + std::to_string(next_++));
    fs::create_directory(dir);
    return dir;
  }

private:
  fs::path path_;
  // Atomic because answer_judge::check calls fresh() from several threads at once.
  std::atomic<unsigned> next_{0};
};

// How long a build is kept unused in the shared build folder.
constexpr auto build_keep_time = std::chrono::hours(24 * 14);

// Marks a build as used now, so that pruning keeps it.
void touch(const fs::path &path) {
  // A failure is ignored on purpose: build_with_scripts touches a folder that may not exist yet,
  // and a missed touch costs at most a later rebuild.
  std::error_code ignored;
  fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
}

// Removes the builds (and the leftovers of interrupted ones) unused for
// two weeks.
void prune_builds(const fs::path &dir) {
  std::error_code error;
  const auto oldest = fs::file_time_type::clock::now() - build_keep_time;
  // With an error_code, a folder that cannot be opened gives an empty loop, so failing to prune
  // does not stop the judging.
  for (const auto &e : fs::directory_iterator(dir, error)) {
    std::error_code ignored;
    if (fs::last_write_time(e.path(), ignored) < oldest)
      fs::remove_all(e.path(), ignored);
  }
}

// Where built programs are kept between calls: the judge's cache folder,
// or a folder of this process's when that is missing or not private.
fs::path shared_build_folder() {
  // A local static is initialised once, even when several threads arrive together. The choice of
  // folder and the pruning thus happen at the first call and hold for the whole process.
  static const fs::path dir = [] {
    std::string cache = default_cache_dir();
    if (!cache.empty()) {
      fs::path builds = fs::path(cache) / "package-builds";
      make_folders(builds.string());
      // Both levels are checked, because whoever can write to the outer folder could replace the
      // inner one, and the programs found here are executed.
      if (private_folder(cache) && private_folder(builds)) {
        prune_builds(builds);
        return builds;
      }
    }
    // Static, so that the folder lives until the process ends and the returned path stays valid.
    // Builds kept here are lost at exit and made again by the next process.
    static scratch_folder own;
    return own.path();
  }();
  return dir;
}

// One lock per build key, so that two threads never build one program
// twice at once.
std::mutex &build_lock(const std::string &key) {
  // Held only while the table is searched, not during a build, so builds with different keys can
  // run side by side.
  static std::mutex table_lock;
  static std::map<std::string, std::unique_ptr<std::mutex>> locks;
  std::lock_guard<std::mutex> hold(table_lock);
  auto &slot = locks[key];
  // The mutex sits behind a pointer and its entry is not erased, so the returned reference stays
  // valid while other threads add keys.
  if (!slot) slot = std::make_unique<std::mutex>();
  return *slot;
}

// The process id separates processes sharing the build folder, and the counter separates threads
// and repeated builds within one. Process 1234 gets ".1234.0", then ".1234.1".
std::string unique_suffix() {
  static std::atomic<unsigned> counter{0};
  return "." + std::to_string(getpid()) + "." + std::to_string(counter++);
}

// ----------------------------------------------------------- programs

// A program ready to run: the command before its arguments.
struct program {
  std::string name; // as the package names it: "input_validators/check"
  // A list of words and not one string: run_unlimited_stack appends arguments to it, and no shell
  // splits them again, so paths with spaces stay whole.
  std::vector<std::string> command;
};

// Head and tail go into the build key as well as the command, so changing a flag here leads to new
// builds and old binaries are not reused.
const std::vector<std::string> cpp_line_head = {"g++", "-g", "-O2",
                                                "-std=gnu++23", "-static"};
// Libraries stand after the sources because the linker resolves symbols from left to right.
// --whole-archive pulls in all of pthread: in a static link its weak references could otherwise
// stay unresolved and fail at run time.
const std::vector<std::string> cpp_line_tail = {
    "-lrt", "-Wl,--whole-archive", "-lpthread", "-Wl,--no-whole-archive"};
const std::vector<std::string> c_line_head = {"gcc", "-g", "-O2", "-std=gnu11",
                                              "-static"};
// The C maths library is separate and must be named for gcc, while g++ links it by itself.
const std::vector<std::string> c_line_tail = {"-lm"};

// The comparison is exact, case included. That is what tells ".C", listed as C++, from ".c", which
// build_by_extension takes as C.
bool has_extension(const fs::path &file,
                   std::initializer_list<const char *> list) {
  std::string ext = file.extension().string();
  return std::any_of(list.begin(), list.end(),
                     [&](const char *e) { return ext == e; });
}

bool cpp_source(const fs::path &file) {
  return has_extension(file, {".cpp", ".cc", ".cxx", ".c++", ".C"});
}

// Makes a single text of a command line for the build key. The result is hashed, not run, so words
// holding spaces need no quoting.
std::string joined(const std::vector<std::string> &words) {
  std::string out;
  for (const auto &w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

// Compiles `sources` with the line head + -o BIN + sources + tail into
// `binary`, unless it is there already; a failure throws with the
// compiler's first lines.
void compile(const std::vector<std::string> &head,
             const std::vector<std::string> &tail,
             const std::vector<fs::path> &sources, const fs::path &binary,
             const std::string &what) {
  // The binary's path contains its build key, so it serves as the lock's name. A second thread
  // wanting the same program waits here and then finds it finished.
  std::lock_guard<std::mutex> hold(build_lock(binary.string()));
  if (fs::exists(binary)) {
    // Reuse renews the time stamp; without it a program in daily use would be pruned two weeks
    // after it was first built.
    touch(binary);
    return;
  }
  // The compiler writes to a name of its own, and only a finished binary is renamed into place. An
  // interrupted build therefore leaves no half-written file under the name that the check above
  // takes as ready.
  fs::path partial = binary.string() + unique_suffix();
  std::vector<std::string> line = head;
  line.insert(line.end(), {"-o", partial.string()});
  for (const auto &s : sources) line.push_back(s.string());
  line.insert(line.end(), tail.begin(), tail.end());
  harness::run_limits limits;
  // A compile gets five minutes of wall time and 1 MiB of output, so that endless template
  // expansion or a flood of messages cannot hold up the judge.
  limits.wall_seconds = 300;
  limits.output_bytes = 1 << 20;
  auto r = harness::run_program(line, "", limits);
  if (r.end != harness::run_end::exited || r.status != 0) {
    // The removal may find nothing, since a failed compile often leaves no output; the error to
    // report is the compiler's.
    std::error_code ignored;
    fs::remove(partial, ignored);
    std::string said = r.err;
    for (const auto &s : sources) { // the file's name alone, as written
      std::string dir = s.parent_path().string() + "/";
      // Each match is erased before the next search, so the loop ends once the folder's name is
      // gone. A message that began "/x/src-1f/a.cpp:3:" then begins "a.cpp:3:".
      for (std::size_t at; (at = said.find(dir)) != std::string::npos;)
        said.erase(at, dir.size());
    }
    // Cut only after the folder names are gone and before the message is built; the first errors
    // tell most, and the later ones often follow from them.
    said = first_lines(said, 8);
    throw package_error(what + " does not compile (" + harness::describe(r) +
                        ")" + (said.empty() ? "" : ":\n" + said));
  }
  // A rename within one folder replaces the name in a single step, so other processes see either
  // no binary or a whole one.
  fs::rename(partial, binary);
}

// What the compilers say of their versions, so that a build by another
// compiler is not taken for the same.
const std::string &compilers_identity() {
  // Asked once per process, since each build key needs the text and each question starts two
  // programs.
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
  // The NUL between the parts keeps them apart: without it, text moved from the end of one to the
  // start of the other would give the same hash.
  std::uint64_t hash = fnv1a(compilers_identity() + '\0' + line);
  for (const auto &f : files) {
    std::string text = read_file(f);
    // Names count relative to the program's root, so the same sources in another place give the
    // same key and share a build. A single file has no root and counts by its file name.
    fs::path name = root.empty() ? f.filename() : f.lexically_relative(root);
    hash = fnv1a(name.string() + '\0', hash);
    // The size goes in before the content, which fixes where each file ends. Files holding "ab"
    // and "c" thus hash differently from files holding "a" and "bc", even under equal names.
    hash = fnv1a(std::to_string(text.size()) + '\0' + text, hash);
  }
  return hex(hash);
}

// Sorting matters beyond tidiness: directory iteration has no fixed order, and build_key chains
// the files in the order given, so an unsorted list could give one program several keys.
std::vector<fs::path> files_in(const fs::path &dir) {
  std::vector<fs::path> files;
  for (const auto &e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

// A folder with build and run scripts: `build` runs in a copy of the
// folder and must leave an executable `run` there, which runs from it.
program build_with_scripts(const fs::path &dir, const fs::path &work,
                           const std::string &name) {
  auto files = files_in(dir);
  // The text "build+run" stands where a compile line would. The build script chooses its own
  // flags, and as one of the files it is part of the hash already.
  fs::path copy = work / ("run-" + build_key(dir, files, "build+run"));
  std::lock_guard<std::mutex> hold(build_lock(copy.string()));
  // Called before the existence check, and without effect when the copy is not there yet. For an
  // existing copy it renews the time stamp that pruning looks at.
  touch(copy);
  if (!fs::exists(copy)) {
    fs::path partial = copy.string() + unique_suffix();
    // Symbolic links are copied as links. The build works on this partial copy, so the package's
    // own folder is not written to.
    fs::copy(dir, partial,
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    harness::run_limits limits;
    limits.wall_seconds = 300;
    limits.output_bytes = 1 << 20;
    // The folder is passed as the script's $0 and not pasted into the command, so a path with
    // spaces or quotes needs no escaping.
    auto r = harness::run_program({"/bin/sh", "-c",
                                   "cd \"$0\" && exec /bin/sh ./build",
                                   partial.string()},
                                  "", limits);
    // A zero exit status is not enough: the script must also have left a `run` that this user may
    // execute.
    if (r.end != harness::run_end::exited || r.status != 0 ||
        access((partial / "run").c_str(), X_OK) != 0) {
      std::error_code ignored;
      fs::remove_all(partial, ignored);
      throw package_error(name + ": its build script " +
                          (r.status == 0 ? "left no executable run"
                                         : "failed (" + harness::describe(r) +
                                               "): " + first_lines(r.err, 4)));
    }
    fs::rename(partial, copy);
  }
  // Arguments appended later arrive as "$@". The run starts inside the copy, so a program that
  // opens data files next to itself finds them; paths handed to it have to be absolute for that
  // reason.
  return {name,
          {"/bin/sh", "-c", "cd \"$0\" && exec ./run \"$@\"", copy.string()}};
}

// A single file or a folder of sources of one language, told by the
// extensions: C++, C or Python 3.
program build_by_extension(const fs::path &path, const fs::path &work,
                           const std::string &name) {
  // An empty root tells build_key to use file names only; for a folder, names relative to it are
  // hashed.
  fs::path root = fs::is_directory(path) ? path : fs::path();
  std::vector<fs::path> files =
      fs::is_directory(path) ? files_in(path) : std::vector<fs::path>{path};
  std::vector<fs::path> cpp, c, py;
  for (const auto &f : files) {
    // The three tests exclude each other, and a file matching none of them, a header or a text
    // file, is left out of the lists.
    if (cpp_source(f)) cpp.push_back(f);
    if (f.extension() == ".c") c.push_back(f);
    if (f.extension() == ".py") py.push_back(f);
  }
  // Adds up three booleans: 0 means no known source, 1 is the one good case, 2 or 3 a mixture. A
  // folder with a.cpp and b.py gives 2 and is refused.
  int languages = !cpp.empty() + !c.empty() + !py.empty();
  if (languages != 1)
    throw package_error(name + ": " +
                        (languages ? "sources of several languages"
                                   : "no source of a known language (C++, "
                                     "C, Python 3)"));
  if (!py.empty()) {
    if (py.size() != 1) throw package_error(name + ": several Python files");
    // Python is not built, so the command names the source itself. The path is made absolute so
    // that it does not depend on the working folder of the run.
    return {name, {"python3", fs::absolute(py[0]).string()}};
  }
  bool is_cpp = !cpp.empty();
  const auto &head = is_cpp ? cpp_line_head : c_line_head;
  const auto &tail = is_cpp ? cpp_line_tail : c_line_tail;
  const auto &sources = is_cpp ? cpp : c;
  // The prefix keeps C and C++ builds apart by name, and the key covers the contents, the flags
  // and the compilers' versions, so an existing file of this name can be reused as it is.
  fs::path binary =
      work / ((is_cpp ? "cpp-" : "c-") +
              build_key(root, sources, joined(head) + joined(tail)));
  compile(head, tail, sources, binary, name);
  return {name, {binary.string()}};
}

program build_any(const fs::path &path, const fs::path &work,
                  const std::string &name) {
  // Only a folder holding `build` takes the script path. Submissions do not come through here:
  // build_submissions refuses a build script and calls build_by_extension itself.
  if (fs::is_directory(path) && fs::exists(path / "build"))
    return build_with_scripts(path, work, name);
  return build_by_extension(path, work, name);
}

// ------------------------------------------------------------- running

// Runs with an unlimited stack, as the judges run programs; the shell
// execs the program, so the limits and the times are the program's.
harness::run_result run_unlimited_stack(const std::vector<std::string> &command,
                                        const std::vector<std::string> &args,
                                        const std::string &input,
                                        const harness::run_limits &limits) {
  // The shell sees the program as $0 and its arguments as "$@", so no word is split or expanded.
  // When the stack limit cannot be raised, the message is dropped and the program still runs, with
  // the limit it has.
  std::vector<std::string> argv = {
      "/bin/sh", "-c", "ulimit -s unlimited 2>/dev/null; exec \"$0\" \"$@\""};
  argv.insert(argv.end(), command.begin(), command.end());
  argv.insert(argv.end(), args.begin(), args.end());
  return harness::run_program(argv, input, limits);
}

// ----------------------------------------------------------- problem.yaml

// A value of the YAML subset problem.yaml files use: block mappings,
// lists of scalars, plain and quoted scalars, comments.
struct yaml_value {
  // Starts as null and stays so for an empty value, "~" or "null". parse_map takes null after
  // "key:" as the sign that a nested list or mapping may follow.
  enum kind { null, scalar, map, list } what = null;
  std::string text;
  // A vector of pairs and not a map: entries keep the order of the file, so faults are reported in
  // that order, and a repeated key is kept too, with find_key returning the first.
  std::vector<std::pair<std::string, yaml_value>> entries; // map
  std::vector<std::string> items;                          // list
  int line = 0;
};

// Blank lines and comments produce no yaml_line, so `number` is the line in the file, for
// messages, and differs from the index in the vector.
struct yaml_line {
  int number = 0, indent = 0;
  std::string text; // without the indentation
};

std::vector<yaml_line> yaml_lines(const std::string &text,
                                  std::vector<std::string> &faults) {
  std::vector<yaml_line> lines;
  std::istringstream in(text);
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    // Drops the carriage return of files with Windows line ends, which would otherwise become part
    // of every value.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::size_t indent = raw.find_first_not_of(' ');
    if (indent == std::string::npos) continue;
    std::string rest = raw.substr(indent);
    // Document markers are skipped like comments, so "---" at the top does not count as a line
    // that lacks a key.
    if (rest[0] == '#' || rest == "---" || rest == "...") continue;
    if (rest[0] == '\t') {
      // YAML forbids tabs in the indentation, and the depth of such a line cannot be told. It is
      // reported and left out, and parsing goes on to find further faults.
      faults.push_back("problem.yaml line " + std::to_string(number) +
                       ": a tab in the indentation");
      continue;
    }
    lines.push_back({number, static_cast<int>(indent), rest});
  }
  return lines;
}

// Parses a scalar from the start of `raw` (after "key:" or "- "); false
// with `error` set for what the subset leaves out.
bool parse_scalar(const std::string &raw, yaml_value &value,
                  std::string &error) {
  std::size_t start = raw.find_first_not_of(' ');
  // True with `value` untouched: an empty rest or a bare comment is a null, not an error.
  if (start == std::string::npos || raw[start] == '#') return true; // null
  char first = raw[start];
  std::string rest;
  if (first == '"' || first == '\'') {
    std::string text;
    std::size_t i = start + 1;
    for (; i < raw.size(); ++i) {
      // Inside single quotes a doubled quote stands for one, so 'it''s' reads as it's. This test
      // has to come before the one for the closing quote, which would end the string at the first
      // of the two.
      char c = raw[i];
      if (first == '\'' && c == '\'' && i + 1 < raw.size() &&
          raw[i + 1] == '\'')
        text += '\'', ++i;
      else if (c == first)
        break;
      else if (first == '"' && c == '\\' && i + 1 < raw.size()) {
        // \n and \t are translated; any other escaped character stands for itself, which covers \"
        // and \\.
        char e = raw[++i];
        text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
      } else
        text += c;
    }
    // The loop leaves by break at the closing quote, so reaching the end of the line means there
    // was none. Strings over several lines are not part of the subset.
    if (i >= raw.size()) return error = "an unterminated quoted string", false;
    rest = raw.substr(i + 1);
    std::size_t after = rest.find_first_not_of(' ');
    if (after != std::string::npos && rest[after] != '#')
      return error = "text after a quoted string", false;
    value.what = yaml_value::scalar;
    value.text = text;
    return true;
  }
  // These characters start YAML forms that this parser does not know. Refusing them beats reading
  // "[a, b]" as the plain text "[a, b]" without a word.
  if (std::string("{[|>&*!%@`").find(first) != std::string::npos)
    return error = std::string("'") + first +
                   "' (flow collections, block "
                   "scalars, anchors and tags are "
                   "not read here)",
           false;
  std::string text = raw.substr(start);
  // A # starts a comment only after a space, so "C# tasks # old" gives "C# tasks": the first #
  // follows a letter and stays. Quoted values have returned above and keep theirs.
  std::size_t comment = text.find(" #");
  if (comment != std::string::npos) text.resize(comment);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  // Only the unquoted words mean null. A quoted "null" has returned above as a scalar.
  if (text == "~" || text == "null") return true;
  value.what = yaml_value::scalar;
  value.text = text;
  return true;
}

// The dash must be followed by a space or end the line, so "-5" is not taken for a list item.
bool list_item(const yaml_line &l) {
  return l.text == "-" || l.text.rfind("- ", 0) == 0;
}

// Reads items from lines[i] on and leaves i at the first line that is not an item at this very
// indentation. The caller, parse_map, goes on from there.
yaml_value parse_list(const std::vector<yaml_line> &lines, std::size_t &i,
                      int indent, std::vector<std::string> &faults) {
  yaml_value list;
  list.what = yaml_value::list;
  for (; i < lines.size() && lines[i].indent == indent && list_item(lines[i]);
       ++i) {
    yaml_value item;
    std::string error;
    // substr(1) drops the dash. An item must be a scalar; an empty one, or a bare "null", is a
    // fault too.
    if (!parse_scalar(lines[i].text.substr(1), item, error) ||
        item.what != yaml_value::scalar)
      faults.push_back("problem.yaml line " + std::to_string(lines[i].number) +
                       ": a list item that is not a plain value" +
                       (error.empty() ? "" : ": " + error));
    // Pushed even after a fault, with empty text. The fault has been recorded, so parsing can go
    // on and find others.
    list.items.push_back(item.text);
  }
  return list;
}

// Reads entries at `indent` and goes into parse_list or parse_map for nested values, all sharing
// the index i. It returns at the first line indented less, which belongs to a mapping further out.
yaml_value parse_map(const std::vector<yaml_line> &lines, std::size_t &i,
                     int indent, std::vector<std::string> &faults) {
  yaml_value map;
  map.what = yaml_value::map;
  auto fault = [&](const yaml_line &l, const std::string &what) {
    faults.push_back("problem.yaml line " + std::to_string(l.number) + ": " +
                     what);
  };
  while (i < lines.size() && lines[i].indent >= indent) {
    // Stepping on before anything else guarantees progress: every path through the loop, the
    // faulty ones included, consumes at least this line.
    const yaml_line &l = lines[i++];
    std::size_t colon = l.text.find(':');
    // A colon ends the key only before a space or at the end of the line. In "a:b: c" the first
    // colon is skipped and the key is "a:b".
    while (colon != std::string::npos && colon + 1 < l.text.size() &&
           l.text[colon + 1] != ' ')
      colon = l.text.find(':', colon + 1);
    // A deeper line here has no parent, since nested values are consumed below right after their
    // key. A line starting with a colon has no key at all.
    if (l.indent > indent || list_item(l) || colon == std::string::npos ||
        colon == 0) {
      fault(l, "expected KEY: VALUE at this indentation");
      continue;
    }
    std::string key = l.text.substr(0, colon);
    while (!key.empty() && key.back() == ' ') key.pop_back();
    yaml_value value;
    value.line = l.number;
    std::string error;
    if (!parse_scalar(l.text.substr(colon + 1), value, error)) fault(l, error);
    // Only a null value can have children. With "limits:" the following deeper lines become its
    // mapping, while after "limits: 5" they reach the loop above and are reported.
    if (value.what == yaml_value::null && i < lines.size()) {
      const yaml_line &next = lines[i];
      // A list may stand at the same indentation as its key, as YAML allows, but a nested mapping
      // must be deeper: at the same depth it could not be told from the next key.
      if (list_item(next) && next.indent >= indent)
        value = parse_list(lines, i, next.indent, faults);
      else if (next.indent > indent)
        value = parse_map(lines, i, next.indent, faults);
      value.line = l.number;
    }
    // Compares with every earlier entry, which is quadratic but fine for a file with a few dozen
    // keys. The entry is added all the same.
    for (const auto &[seen, unused] : map.entries)
      if (seen == key) fault(l, "key " + key + " given twice");
    map.entries.emplace_back(key, std::move(value));
  }
  return map;
}

yaml_value parse_yaml(const std::string &text,
                      std::vector<std::string> &faults) {
  auto lines = yaml_lines(text, faults);
  std::size_t i = 0;
  // The first line's indentation sets the level of the top mapping, so a file indented as a whole
  // still parses. An empty file gives an empty mapping.
  yaml_value top =
      parse_map(lines, i, lines.empty() ? 0 : lines[0].indent, faults);
  return top;
}

// What judging takes from problem.yaml, with the format's defaults.
struct package_config {
  // These initial values are what a package gets for the keys it leaves out, and also when
  // problem.yaml is missing.
  double time_multiplier = 5, time_safety_margin = 2;
  std::size_t memory_bytes = 2048 * mib, output_bytes = 8 * mib;
  std::size_t code_bytes = 128 * 1024;
  double validation_seconds = 60;
  std::size_t validation_memory = 2048 * mib, validation_output = 8 * mib;
  bool custom = false;
  // Arguments for the package's own validator, or flags of the default comparison, depending on
  // `custom`. answer_judge decides which.
  std::vector<std::string> validator_flags;
  std::string uuid;
};

// A key outside this list is a fault, which catches misspellings that would otherwise leave a
// default in force unnoticed.
const std::set<std::string> top_keys = {"name",
                                        "uuid",
                                        "type",
                                        "author",
                                        "source",
                                        "source_url",
                                        "license",
                                        "rights_owner",
                                        "limits",
                                        "validation",
                                        "validator_flags",
                                        "keywords",
                                        "problem_format_version"};
// Being listed means being accepted. compilation_time and compilation_memory are checked as
// numbers, but read_limits stores nothing for them.
const std::set<std::string> limit_keys = {"time_multiplier",
                                          "time_safety_margin",
                                          "memory",
                                          "output",
                                          "code",
                                          "compilation_time",
                                          "compilation_memory",
                                          "validation_time",
                                          "validation_memory",
                                          "validation_output"};
const std::set<std::string> licenses = {
    "unknown",  "public domain", "cc0",       "cc by",
    "cc by-sa", "educational",   "permission"};

// Splits at any run of whitespace and drops leading and trailing whitespace, so an empty or blank
// text gives an empty list.
std::vector<std::string> words_of(const std::string &text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// A positive number, or nullopt.
std::optional<double> positive(const yaml_value &v) {
  // An empty text has to go first: strtod would consume nothing and stop at the terminating NUL,
  // just as after a full parse.
  if (v.what != yaml_value::scalar || v.text.empty()) return std::nullopt;
  char *end = nullptr;
  double x = std::strtod(v.text.c_str(), &end);
  // `end` must have reached the end of the text, so "5s" is refused. Writing !(x > 0) and not x <=
  // 0 also refuses NaN, for which every comparison is false.
  if (*end != '\0' || !(x > 0) || !std::isfinite(x)) return std::nullopt;
  return x;
}

void read_limits(const yaml_value &limits, package_config &config,
                 std::vector<std::string> &faults) {
  if (limits.what != yaml_value::map) {
    faults.push_back("problem.yaml: limits is not a mapping");
    return;
  }
  for (const auto &[key, value] : limits.entries) {
    if (!limit_keys.count(key)) {
      faults.push_back("problem.yaml: unknown key limits." + key);
      continue;
    }
    auto x = positive(value);
    // The bound of 1e9 keeps the product with mib below within 64 bits for the size limits, all of
    // which must be whole.
    bool whole = x && *x == std::floor(*x) && *x < 1e9;
    // Times and factors may be fractions, and sizes may not: "memory: 512.5" is refused,
    // "time_multiplier: 2.5" is accepted.
    bool need_whole = key != "time_multiplier" && key != "time_safety_margin" &&
                      key != "validation_time" && key != "compilation_time";
    if (!x || (need_whole && !whole)) {
      faults.push_back("problem.yaml: limits." + key + " is \"" + value.text +
                       "\", not a positive " +
                       (need_whole ? "whole number" : "number"));
      continue;
    }
    auto bytes = static_cast<std::size_t>(*x) * mib;
    if (key == "time_multiplier") config.time_multiplier = *x;
    if (key == "time_safety_margin") config.time_safety_margin = *x;
    if (key == "memory") config.memory_bytes = bytes;
    if (key == "output") config.output_bytes = bytes;
    // The code limit is given in KiB, not MiB, so the MiB product is divided by 1024: "code: 128"
    // gives 128 * 1024 = 131072 bytes, the same as the default.
    if (key == "code") config.code_bytes = bytes / 1024;
    if (key == "validation_time") config.validation_seconds = *x;
    if (key == "validation_memory") config.validation_memory = bytes;
    if (key == "validation_output") config.validation_output = bytes;
  }
}

// The pointer goes into `map` and is valid only as long as that value lives and is not changed. A
// missing key gives nullptr, which scalar_of accepts.
const yaml_value *find_key(const yaml_value &map, const std::string &key) {
  for (const auto &[k, v] : map.entries)
    if (k == key) return &v;
  return nullptr;
}

// Missing, null, list and mapping all read as "", so callers that must tell them apart look at the
// value itself.
std::string scalar_of(const yaml_value *v) {
  return v && v->what == yaml_value::scalar ? v->text : "";
}

void check_license(const yaml_value &top, std::vector<std::string> &faults) {
  const yaml_value *license = find_key(top, "license");
  // A missing key counts as "unknown", but a key with an empty value reads as "" and is a fault.
  std::string value = license ? scalar_of(license) : "unknown";
  if (!licenses.count(value)) {
    faults.push_back("problem.yaml: license \"" + value +
                     "\" is none of unknown, public domain, cc0, cc by, cc "
                     "by-sa, educational, permission");
    return;
  }
  // These two are the licences without an owner to name; each of the others needs a rights_owner
  // that is not empty.
  if (value != "unknown" && value != "public domain" &&
      scalar_of(find_key(top, "rights_owner")).empty())
    faults.push_back("problem.yaml: license \"" + value +
                     "\" needs a rights_owner");
}

void read_validation(const yaml_value &top, package_config &config,
                     std::vector<std::string> &faults) {
  if (const yaml_value *v = find_key(top, "validation")) {
    std::string mode = scalar_of(v);
    // A missing key leaves `custom` false. A key without a value reads as "" and is reported like
    // any other unknown mode.
    if (mode == "custom")
      config.custom = true;
    else if (mode != "default")
      faults.push_back("problem.yaml: validation \"" + mode +
                       "\" is not handled (default or custom)");
  }
  if (const yaml_value *f = find_key(top, "validator_flags")) {
    // Flags may be a YAML list or one line of words: "float_tolerance 1e-6" and a list of these
    // two items give the same flags.
    if (f->what == yaml_value::list)
      config.validator_flags = f->items;
    else
      config.validator_flags = words_of(scalar_of(f));
  }
}

// Reads problem.yaml; every fault found goes to `faults`.
package_config read_config(const fs::path &package,
                           std::vector<std::string> &faults) {
  package_config config;
  fs::path file = package / "problem.yaml";
  if (!fs::is_regular_file(file)) {
    faults.push_back("problem.yaml is missing");
    return config;
  }
  yaml_value top = parse_yaml(read_file(file), faults);
  for (const auto &[key, value] : top.entries) {
    // First the key's name, then its shape: a mapping fits only the keys named here. The content
    // of limits is checked further on, by read_limits.
    if (!top_keys.count(key))
      faults.push_back("problem.yaml: unknown key " + key);
    else if (key != "limits" && key != "keywords" && key != "validator_flags" &&
             value.what == yaml_value::map)
      faults.push_back("problem.yaml: " + key + " is a mapping, not a value");
  }
  if (const yaml_value *limits = find_key(top, "limits"))
    read_limits(*limits, config, faults);
  check_license(top, faults);
  read_validation(top, config, faults);
  config.uuid = scalar_of(find_key(top, "uuid"));
  // An absent type or version passes as the default. Only a value that asks for something else is
  // a fault.
  std::string type = scalar_of(find_key(top, "type"));
  if (!type.empty() && type != "pass-fail")
    faults.push_back("problem.yaml: type \"" + type +
                     "\" is not handled (pass-fail only)");
  std::string version = scalar_of(find_key(top, "problem_format_version"));
  if (!version.empty() && version != "legacy")
    faults.push_back("problem.yaml: problem_format_version \"" + version +
                     "\" is not the legacy format checked here");
  return config;
}

// ------------------------------------------------------------------ tests

struct package_test {
  std::string name; // "secret/01-fixed/003"
  fs::path in, ans; // absolute
  // The whole contents, held in memory: runs get `input` on standard input and the default
  // comparison reads `answer`, while a custom validator is given the two paths.
  std::string input, answer;
};

const std::set<std::string> data_extensions = {".in",  ".ans", ".desc", ".hint",
                                               ".png", ".jpg", ".jpeg", ".svg"};

// Walks one group and calls itself for subgroups, building names such as "secret/01-fixed/003" on
// the way down. Faults are collected and the walk goes on, so one call reports all of them.
void collect_group(const fs::path &dir, const std::string &name,
                   std::vector<package_test> &tests,
                   std::vector<std::string> &faults) {
  std::vector<fs::path> entries;
  for (const auto &e : fs::directory_iterator(dir)) entries.push_back(e.path());
  // Directory order differs between systems. Sorting fixes the order of the tests, and with it
  // which failing test comes first and decides a verdict.
  std::sort(entries.begin(), entries.end());
  for (const auto &path : entries) {
    std::string file = path.filename().string();
    std::string where = "data/" + name + "/" + file;
    if (fs::is_directory(path)) {
      collect_group(path, name + "/" + file, tests, faults);
      continue;
    }
    std::string ext = path.extension().string();
    if (file == "testdata.yaml") {
      faults.push_back(where + ": test group settings are not handled here");
      continue;
    }
    if (!data_extensions.count(ext)) {
      faults.push_back(where + ": not a test file (.in, .ans, .desc, .hint)");
      continue;
    }
    fs::path stem = path;
    if (ext == ".in") {
      // replace_extension changes `stem` in place and `ans` copies the result, while `path` still
      // names the .in file used below.
      fs::path ans = stem.replace_extension(".ans");
      if (!fs::exists(ans)) {
        faults.push_back(where + " has no .ans");
        continue;
      }
      std::string test = name + "/" + path.stem().string();
      // Absolute, because a validator built by scripts runs in its own folder, where relative
      // paths would point elsewhere.
      tests.push_back({test, fs::absolute(path), fs::absolute(ans),
                       read_file(path), read_file(ans)});
    } else if (!fs::exists(stem.replace_extension(".in"))) {
      faults.push_back(where + " has no .in");
    }
  }
}

// The tests of data/: sample, then secret, each group's tests and
// subgroups in the lexicographic order of their names.
std::vector<package_test> collect_tests(const fs::path &package,
                                        std::vector<std::string> &faults) {
  std::vector<package_test> tests;
  fs::path data = package / "data";
  if (!fs::is_directory(data / "secret")) {
    faults.push_back("data/secret is missing");
    return tests;
  }
  // Looks only at the names directly under data/. Anything else there would hold tests that are
  // not run, so it is reported.
  for (const auto &e : fs::directory_iterator(data)) {
    std::string name = e.path().filename().string();
    if (name != "sample" && name != "secret")
      faults.push_back("data/" + name + " is neither sample nor secret");
  }
  if (fs::is_directory(data / "sample"))
    collect_group(data / "sample", "sample", tests, faults);
  // The count before the secret tests are added; an unchanged size afterwards means that
  // data/secret has none, however many samples there are.
  std::size_t samples = tests.size();
  collect_group(data / "secret", "secret", tests, faults);
  if (tests.size() == samples) faults.push_back("data/secret holds no test");
  return tests;
}

// ------------------------------------------------------- answer checking

struct default_flags {
  bool case_sensitive = false, space_change_sensitive = false;
  // 0 is a valid tolerance asking for equal numbers, so "not given" needs a value below 0.
  double absolute = -1, relative = -1; // below 0: no float comparison
};

// Reads the flags from left to right, a tolerance taking the next word as its value. An unknown
// flag, or a missing or bad value, throws package_error.
default_flags parse_default_flags(const std::vector<std::string> &flags) {
  default_flags f;
  for (std::size_t i = 0; i < flags.size(); ++i) {
    const std::string &flag = flags[i];
    if (flag == "case_sensitive") {
      f.case_sensitive = true;
      continue;
    }
    if (flag == "space_change_sensitive") {
      f.space_change_sensitive = true;
      continue;
    }
    bool tolerance = flag == "float_tolerance" ||
                     flag == "float_absolute_tolerance" ||
                     flag == "float_relative_tolerance";
    char *end = nullptr;
    // For the last flag there is no next word: `end` stays null and the check below refuses it.
    // This also runs for unknown flags, which are refused whatever follows them.
    double e =
        i + 1 < flags.size() ? std::strtod(flags[i + 1].c_str(), &end) : -1;
    if (!tolerance || !end || *end != '\0' || !(e >= 0))
      throw package_error("validator_flags: \"" + flag +
                          "\" is not a flag of the default comparison");
    // Skips the value just read, on top of the loop's own step.
    ++i;
    // float_tolerance passes both conditions and sets both tolerances; each of the other two names
    // sets one. With float_absolute_tolerance 0.1, absolute is 0.1 and relative stays -1.
    if (flag != "float_relative_tolerance") f.absolute = e;
    if (flag != "float_absolute_tolerance") f.relative = e;
  }
  return f;
}

// The text split into alternating whitespace runs and tokens: pieces[0]
// is the leading whitespace (maybe empty), then token, whitespace, ...
std::vector<std::string> pieces_of(const std::string &text) {
  // Starting with one empty piece puts whitespace at the even indices and tokens at the odd ones,
  // whether or not the text starts with whitespace.
  std::vector<std::string> pieces(1);
  bool in_token = false;
  for (char c : text) {
    bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
    // in_token is true while the last piece is a token, so being equal to `space` means the kind
    // has changed. "a b\n" becomes "", "a", " ", "b", "\n".
    if (space == in_token) pieces.emplace_back(), in_token = !space;
    pieces.back() += c;
  }
  // Closes a text that ends in a token with an empty whitespace piece. The count is then odd, two
  // per token plus one, which compare_by_default relies on.
  if (in_token) pieces.emplace_back();
  return pieces;
}

// The whole token must parse: "1.5x" gives nullopt, and so do "nan" and "inf". same_token then
// compares an expected token of that kind as text.
std::optional<double> float_of(const std::string &token) {
  if (token.empty()) return std::nullopt;
  char *end = nullptr;
  double x = std::strtod(token.c_str(), &end);
  if (*end != '\0' || !std::isfinite(x)) return std::nullopt;
  return x;
}

bool same_token(const std::string &want, const std::string &got,
                const default_flags &f) {
  if (f.absolute >= 0 || f.relative >= 0) {
    auto a = float_of(want);
    // The expected token decides the kind of comparison. If it is a number, the output's must be
    // one too; if it is a word, the tolerances play no part.
    if (a) {
      auto b = float_of(got);
      if (!b) return false;
      double diff = std::fabs(*a - *b);
      // One tolerance met is enough. With both at 0.01, 100.5 for an expected 100 fails the
      // absolute test (0.5 > 0.01) but passes the relative one (0.5 <= 1). The relative one scales
      // with the expected value.
      return (f.absolute >= 0 && diff <= f.absolute) ||
             (f.relative >= 0 && diff <= f.relative * std::fabs(*a));
    }
  }
  if (f.case_sensitive) return want == got;
  // The sizes must be compared first: std::equal with three iterators reads as many characters
  // from `got` as `want` has.
  return want.size() == got.size() &&
         std::equal(want.begin(), want.end(), got.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Makes a token fit for a message: at most 40 bytes, with control characters shown as "?", so that
// garbage output cannot break up the report.
std::string shown_token(const std::string &token) {
  std::string out = "\"";
  for (unsigned char c : token.substr(0, 40))
    out += c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c);
  return out + (token.size() > 40 ? "...\"" : "\"");
}

} // namespace

harness::check_result
compare_by_default(const std::string &answer, const std::string &output,
                   const std::vector<std::string> &flags) {
  // Without flags the harness's own token comparison decides. The rest of the function is for
  // flags only, and throws package_error for a flag it does not know.
  if (flags.empty()) return harness::compare_tokens(answer, output);
  default_flags f = parse_default_flags(flags);
  auto want = pieces_of(answer), got = pieces_of(output);
  auto reject = [](std::string message) {
    return harness::check_result{false, std::move(message)};
  };
  std::size_t common = std::min(want.size(), got.size());
  for (std::size_t i = 0; i < common; ++i) {
    // Tokens are counted from 1 in messages. Index 1 is token 1, index 3 is token 2, and the
    // whitespace at index 2 is the one before token 2.
    std::size_t token = i / 2 + 1;
    if (i % 2 == 0) {
      // Where one text ends before the other, the missing or extra token
      // is the fault, told below.
      bool shorter_ends = i + 1 == common && want.size() != got.size();
      // Without this flag, whitespace only separates tokens and its amount does not matter.
      if (f.space_change_sensitive && want[i] != got[i] && !shorter_ends)
        return reject(i + 1 == want.size()
                          ? "whitespace at the end differs"
                          : "whitespace before token " + std::to_string(token) +
                                " differs");
      continue;
    }
    if (!same_token(want[i], got[i], f))
      return reject("token " + std::to_string(token) + ": expected " +
                    shown_token(want[i]) + ", got " + shown_token(got[i]));
  }
  // Both counts are odd, so want[common] is a token. For the answer "1 2" and the output "1" there
  // are 5 and 3 pieces: common is 3 and token 3 / 2 + 1 = 2, the "2", is missing.
  if (want.size() > got.size())
    return reject("token " + std::to_string(common / 2 + 1) + " (" +
                  shown_token(want[common]) + ") is missing");
  if (got.size() > want.size())
    return reject("token " + std::to_string(common / 2 + 1) + " (" +
                  shown_token(got[common]) + ") is extra");
  return {};
}

namespace {
// The limits of a validator's run: the package's validation limits.
harness::run_limits validation_limits(const package_config &config) {
  harness::run_limits l;
  l.cpu_seconds = config.validation_seconds;
  // The wall clock is kept looser than the CPU time, so that a validator on a busy machine is not
  // stopped for waiting: 60 s of CPU time give 130 s of wall time.
  l.wall_seconds = 2 * config.validation_seconds + 10;
  l.address_space_bytes = config.validation_memory;
  l.output_bytes = config.validation_output;
  return l;
}

// The output validator of a package, or the default comparison.
class answer_judge {
public:
  answer_judge(std::optional<program> checker, std::vector<std::string> flags,
               const package_config &config, scratch_folder &scratch)
      : checker_(std::move(checker)), flags_(std::move(flags)),
        limits_(validation_limits(config)), scratch_(scratch) {
    // Called only for its exception; the flags are parsed again at each comparison. A bad flag
    // thus shows before any submission runs, and not in the middle of the parallel work.
    if (!checker_) parse_default_flags(flags_); // throws on a bad flag
  }

  bool custom() const { return checker_.has_value(); }

  // AC, WA or JE, with the validator's message.
  outcome check(const package_test &test, const std::string &output) const {
    if (!checker_) {
      // A default-constructed outcome stands for accepted, here and after a validator's exit
      // status 42.
      auto r = compare_by_default(test.answer, output, flags_);
      if (r.accepted) return {};
      return {verdict::WA, r.message};
    }
    // A folder per run, since runs go on in parallel and each validator writes its messages under
    // the same file names.
    fs::path feedback = scratch_.fresh("feedback");
    // The order is what a validator expects: input, answer, feedback folder, then its flags. The
    // folder ends in a slash, so that a validator may simply append a file name.
    std::vector<std::string> args = {test.in.string(), test.ans.string(),
                                     feedback.string() + "/"};
    args.insert(args.end(), flags_.begin(), flags_.end());
    auto r = run_unlimited_stack(checker_->command, args, output, limits_);
    // Read before the folder is removed below. Not every validator writes the file, so a missing
    // one gives an empty message.
    std::string message;
    if (fs::exists(feedback / "judgemessage.txt"))
      message = one_line(read_file(feedback / "judgemessage.txt"));
    std::error_code ignored;
    fs::remove_all(feedback, ignored);
    bool exited = r.end == harness::run_end::exited;
    if (exited && r.status == 42) return {};
    // 42 and 43 are the format's statuses for accepted and wrong. Any other ending, 0 or a crash
    // or a timeout included, is an error of the validator and not of the submission.
    if (exited && r.status == 43)
      return {verdict::WA, message.empty() ? "(no judgemessage.txt)" : message};
    return {verdict::JE, checker_->name + ": " + harness::describe(r) +
                             (r.err.empty() ? "" : ": " + one_line(r.err))};
  }

private:
  std::optional<program> checker_;
  std::vector<std::string> flags_;
  harness::run_limits limits_;
  // A reference: the scratch_folder has to outlive the judge, so callers declare it first. It is
  // also the only state that changes during check, through its atomic counter.
  scratch_folder &scratch_;
};

// The programs of a folder (input_validators/, output_validators/): each
// file or folder in it, in name order.
std::vector<fs::path> programs_in(const fs::path &dir) {
  std::vector<fs::path> found;
  // A missing folder gives an empty list, which callers treat as they need: a fault for custom
  // validation, simply no submissions for a verdict folder.
  if (!fs::is_directory(dir)) return found;
  for (const auto &e : fs::directory_iterator(dir)) found.push_back(e.path());
  std::sort(found.begin(), found.end());
  return found;
}

// The name as seen from the package, such as "input_validators/check.py", used in messages so that
// they do not depend on where the package lies.
std::string package_name(const fs::path &package, const fs::path &path) {
  return fs::relative(path, package).string();
}

// The package's output validator (when validation is custom) or the
// default comparison; throws package_error when it cannot be built.
answer_judge make_answer_judge(const fs::path &package,
                               const package_config &config,
                               scratch_folder &scratch) {
  // The default comparison needs no program, so nothing is built; the constructor still checks the
  // flags.
  if (!config.custom)
    return answer_judge(std::nullopt, config.validator_flags, config, scratch);
  auto found = programs_in(package / "output_validators");
  // Exactly one is needed, as nothing would say which of several decides. A missing folder counts
  // as 0 programs.
  if (found.size() != 1)
    throw package_error("validation is custom, but output_validators/ holds " +
                        std::to_string(found.size()) + " programs, not one");
  program checker = build_any(found[0], shared_build_folder(),
                              package_name(package, found[0]));
  return answer_judge(std::move(checker), config.validator_flags, config,
                      scratch);
}

// ---------------------------------------------------------- submissions

// How one run of a submission on one test ended, apart from its time.
enum class run_kind {
  answered,
  wrong,
  crashed,
  output_limit,
  judge_error,
  // Past its CPU cap or timed out. Unlike the other kinds it depends on the cap, so run_table may
  // replace it by a later run with more time.
  stopped
};

struct test_run {
  // False until the run has been made. The other initial values look like an accepted run of 0 s,
  // so accepted_everywhere asks for `done` as well.
  bool done = false;
  run_kind kind = run_kind::answered;
  double cpu = 0, cap = 0; // CPU time; the CPU time it was stopped at
  std::string message;
};

struct judging_limits {
  double multiplier = 5, margin = 2;
  std::size_t memory_bytes = 2048 * mib, output_bytes = 8 * mib;
};

// Makes one run and sorts its ending. The order of the tests matters: time comes first, so a
// program that crashes after going past the cap counts as stopped, and the judge sees the output
// only after a normal exit with status 0.
test_run run_on_test(const program &p, const package_test &test,
                     const answer_judge &judge, const judging_limits &l,
                     double cap) {
  harness::run_limits limits;
  limits.cpu_seconds = cap;
  limits.wall_seconds = 2 * cap + 10; // a sleeper is stopped as well
  limits.address_space_bytes = l.memory_bytes;
  limits.output_bytes = l.output_bytes;
  auto r = run_unlimited_stack(p.command, {}, test.input, limits);
  test_run run{true, run_kind::answered, r.cpu_seconds, cap, ""};
  using harness::run_end;
  if (r.end == run_end::timed_out || r.cpu_seconds > cap) {
    run.kind = run_kind::stopped;
    // A sleeping program is stopped by the wall clock with little CPU time used. Raising its time
    // to the cap keeps it from looking fast to the code that compares times later.
    run.cpu = std::max(r.cpu_seconds, cap);
    run.message = harness::describe(r);
  } else if (r.end == run_end::output_limit) {
    run.kind = run_kind::output_limit;
    run.message = harness::describe(r);
  } else if (r.end == run_end::start_failed) {
    run.kind = run_kind::judge_error;
    run.message = r.start_error;
  } else if (r.end == run_end::signalled || r.status != 0) {
    // A normal exit with a status other than 0 counts as a crash too, whatever the program has
    // printed.
    run.kind = run_kind::crashed;
    run.message = harness::describe(r);
  } else {
    outcome o = judge.check(test, r.out);
    run.kind = o.what == verdict::AC   ? run_kind::answered
               : o.what == verdict::WA ? run_kind::wrong
                                       : run_kind::judge_error;
    run.message = o.message;
  }
  return run;
}

// The verdict of a run by its ending alone. Callers that have a limit compare the time themselves,
// as verdict_at does.
verdict verdict_of(run_kind kind) {
  switch (kind) {
  case run_kind::answered:
    return verdict::AC;
  case run_kind::wrong:
    return verdict::WA;
  case run_kind::crashed:
    return verdict::RTE;
  case run_kind::output_limit:
    return verdict::OLE;
  case run_kind::judge_error:
    return verdict::JE;
  case run_kind::stopped:
    return verdict::TLE;
  }
  return verdict::JE;
}

// The verdict of a run judged at the time limit `limit`.
verdict verdict_at(const test_run &run, double limit) {
  // A stopped run is too slow at any `limit`, which holds as long as its cap was no lower than
  // that limit. run_table::complete makes sure of it by running again what was stopped below the
  // new cap.
  if (run.kind == run_kind::stopped || run.cpu > limit) return verdict::TLE;
  return verdict_of(run.kind);
}

// The time limit a package's slowest accepted run gives.
int time_limit_of(double slowest, double multiplier) {
  // Rounds up to whole seconds. The small subtraction absorbs floating-point error: a product that
  // comes out a hair above 2 gives 2 and not 3, while 0.41 s times 5 = 2.05 gives 3.
  double limit = std::ceil(slowest * multiplier - 1e-9);
  // At least 1 s, so that very fast solutions do not give a limit of 0. The upper bound keeps the
  // conversion to int within its range.
  return static_cast<int>(std::max(1.0, std::min(limit, 1e6)));
}

// CPU time given to the runs that set the time limit, before it is known.
constexpr double reference_cap_seconds = 60;

// Every submission's runs on every test, made as the filing or the check
// needs them, `jobs` at once.
class run_table {
public:
  run_table(std::vector<std::optional<program>> built,
            const std::vector<package_test> &tests, const answer_judge &judge,
            const judging_limits &limits, int jobs)
      : built_(std::move(built)), tests_(tests), judge_(judge), limits_(limits),
        jobs_(jobs), runs_(built_.size(), std::vector<test_run>(tests.size())) {
  }

  bool built(std::size_t who) const { return built_[who].has_value(); }
  const std::vector<test_run> &runs(std::size_t who) const {
    return runs_[who];
  }

  // Runs each chosen submission that built on every test it has no run of
  // yet, or only one stopped below `cap`, stopping the runs at `cap`.
  void complete(const std::vector<bool> &chosen, double cap) {
    std::vector<std::pair<std::size_t, std::size_t>> tasks;
    // Collecting the tasks first gives each pair of submission and test at most once, so that the
    // parallel calls below write to different elements.
    for (std::size_t who = 0; who < built_.size(); ++who)
      for (std::size_t t = 0; chosen[who] && built(who) && t < tests_.size();
           ++t) {
        const test_run &r = runs_[who][t];
        // A finished run is kept whatever the cap, since more time would not change it. Raising
        // the cap from 6 to 12 thus repeats only the runs stopped at less than 12.
        if (!r.done || (r.kind == run_kind::stopped && r.cap < cap))
          tasks.emplace_back(who, t);
      }
    in_parallel(tasks.size(), jobs_, [&](std::size_t i) {
      auto [who, t] = tasks[i];
      // No lock is needed: the vectors keep their size, and each call writes one element of its
      // own.
      runs_[who][t] =
          run_on_test(*built_[who], tests_[t], judge_, limits_, cap);
    });
  }

private:
  // Declared before runs_, which the constructor sizes from built_.size(); members are initialised
  // in this order. A slot without a program keeps its row of runs, none of them done.
  std::vector<std::optional<program>> built_;
  // Tests and judge are held by reference and must outlive the table.
  const std::vector<package_test> &tests_;
  const answer_judge &judge_;
  judging_limits limits_;
  int jobs_;
  std::vector<std::vector<test_run>> runs_;
};

// -------------------------------------------------------------- filing

// The verdicts a candidate could earn when every time may be a factor of
// 3 off (on a faster or a slower machine), each with the test that gives
// it. Judging stops at the first test that is not accepted, so only the
// tests up to the first certain rejection count: a run past 3 x the upper
// limit is too slow anywhere, one under a third of the limit ends as it
// did here anywhere, and one in between may end either way.
std::map<verdict, std::string>
possible_verdicts(const std::vector<test_run> &runs,
                  const std::vector<package_test> &tests, double limit,
                  double margin) {
  // With a limit of 3 s and a margin of 2, fast is 1 s and stop is 18 s. settle_filing has the
  // runs made with a cap of at least `stop`, so a stopped run is past it.
  const double fast = limit / 3, stop = 3 * margin * limit;
  std::map<verdict, std::string> possible;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const test_run &r = runs[i];
    const std::string &test = tests[i].name;
    if (r.kind == run_kind::stopped) {
      // Assigned, not emplaced, so this certain reason replaces that of an earlier run that was
      // only perhaps too slow. When the earlier tests are accepted, TLE is the only verdict left.
      possible[verdict::TLE] = test + ": stopped at " + seconds(r.cpu) +
                               ", past 3 x " + seconds(margin * limit) + " = " +
                               seconds(stop);
      return possible;
    }
    verdict v = verdict_of(r.kind);
    // Slow enough for a machine three times slower to stop it, so TLE is added beside whatever
    // happened here. With a limit of 3 s, an accepted run of 2 s leads to both AC and TLE.
    if (r.cpu > fast)
      possible.emplace(verdict::TLE, test + ": " + name_of(v) + " after " +
                                         seconds(r.cpu) +
                                         ", within a factor of 3 of the " +
                                         seconds(limit) + " limit");
    if (v == verdict::AC) continue;
    // emplace keeps the first test found for each verdict, the one that judging would meet first.
    possible.emplace(v, test + ": " + r.message);
    // A fast rejection is certain, so later tests are not reached. After a slow one the map
    // already holds two verdicts, which is enough for file_one to refuse the candidate.
    if (r.cpu <= fast) return possible;
  }
  // Reached when no test ended the judging for certain, so passing all of them is possible.
  possible.emplace(verdict::AC, "on every test");
  return possible;
}

// What keeps a candidate from the folder of verdict `v` beyond its first
// rejection: a wrong answer must be fast and whole on every test, a slow
// one must never crash.
std::optional<std::string>
folder_rule_fault(verdict v, const std::vector<test_run> &runs,
                  const std::vector<package_test> &tests, double limit) {
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const test_run &r = runs[i];
    bool crash = r.kind == run_kind::crashed;
    // The same third of the limit as in possible_verdicts, here applied to every test, those after
    // the first rejection included.
    bool slow = r.kind == run_kind::stopped || r.cpu > limit / 3;
    if (v == verdict::WA && (crash || slow))
      return "but " + tests[i].name + ": " +
             (crash ? r.message
                    : "too slow, " + seconds(r.cpu) +
                          " within a factor of 3 "
                          "of the " +
                          seconds(limit) + " limit");
    if (v == verdict::TLE && crash)
      return "but crashes on " + tests[i].name + ": " + r.message;
  }
  return std::nullopt;
}

// The reason an accepted candidate gives: its slowest run.
std::string accepted_reason(const std::vector<test_run> &runs,
                            const std::vector<package_test> &tests,
                            double limit) {
  // Starts at the first run and moves on for equal times too, so that among ties the last test is
  // named. It needs at least one run.
  std::size_t at = 0;
  for (std::size_t i = 0; i < runs.size(); ++i)
    if (runs[i].cpu >= runs[at].cpu) at = i;
  return "accepted on all " + std::to_string(runs.size()) + " tests; slowest " +
         seconds(runs[at].cpu) + " on " + tests[at].name + " (limit " +
         seconds(limit) + ")";
}

// Where a candidate goes, from its runs at the time limit `limit`: the
// folder of the one verdict it earns on any machine within a factor of 3
// of this one's speed, or none (with the reason) when that could differ.
filed_submission file_one(const std::string &name,
                          const std::vector<test_run> &runs,
                          const std::vector<package_test> &tests, double limit,
                          double margin) {
  auto possible = possible_verdicts(runs, tests, limit, margin);
  filed_submission f{name, std::nullopt, ""};
  // More than one possible verdict means that no folder fits. All are listed with their tests, in
  // the order of the enum, so that the candidate can be changed.
  if (possible.size() > 1) {
    f.reason = "its verdict depends on the machine's speed: ";
    std::string separator;
    for (const auto &[v, why] : possible) {
      f.reason += separator + name_of(v) + " (" + why + ")";
      separator = " or ";
    }
    return f;
  }
  const auto &[v, why] = *possible.begin();
  // Verdicts without an entry, output limit and judge error, have no submissions folder, and the
  // lookup below turns them into a refusal with a reason.
  static const std::map<verdict, std::pair<package_verdict, const char *>>
      folders = {
          {verdict::AC, {package_verdict::accepted, "accepted"}},
          {verdict::WA, {package_verdict::wrong_answer, "wrong answer"}},
          {verdict::TLE, {package_verdict::time_limit_exceeded, "too slow"}},
          {verdict::RTE, {package_verdict::run_time_error, "run-time error"}}};
  auto folder = folders.find(v);
  if (folder == folders.end()) {
    f.reason = std::string(name_of(v)) + " on " + why +
               ": no submissions folder for it";
    return f;
  }
  // The parentheses are needed: they join " on " to a std::string first, as two plain character
  // pointers cannot be added.
  const std::string earned = folder->second.second + (" on " + why);
  // The first rejection alone does not settle it: a wrong answer on test 1 that crashes on test 5
  // earns its verdict but is not filed.
  if (auto fault = folder_rule_fault(v, runs, tests, limit)) {
    f.reason = earned + ", " + *fault;
    return f;
  }
  f.verdict = folder->second.first;
  f.reason = v == verdict::AC ? accepted_reason(runs, tests, limit) : earned;
  return f;
}

// A file name the format allows: [a-zA-Z0-9][a-zA-Z0-9_.-]*[a-zA-Z0-9].
bool allowed_name(const std::string &name) {
  auto alnum = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
  };
  // Two characters at least, so "a" is refused, and so are names starting or ending in a dot, dash
  // or underscore, hidden files among them.
  if (name.size() < 2 || !alnum(name.front()) || !alnum(name.back()))
    return false;
  return std::all_of(name.begin(), name.end(), [&](char c) {
    return alnum(c) || c == '_' || c == '.' || c == '-';
  });
}

// Builds a candidate's source, written into the build folder under its own
// name; nullopt with `error` set when it does not build.
std::optional<program> build_candidate(const submission_candidate &c,
                                       std::size_t code_bytes,
                                       std::string &error) {
  // Checked before the name becomes part of a path. It allows no slash and no leading dot, so the
  // file stays inside its own folder.
  if (!allowed_name(c.file_name)) {
    error = "the file name is not one the format allows";
    return std::nullopt;
  }
  if (c.source.size() > code_bytes) {
    error = std::to_string(c.source.size()) +
            " bytes, past the code limit of " +
            std::to_string(code_bytes / 1024) + " KiB";
    return std::nullopt;
  }
  // Name and source are both hashed, so two candidates called sol.cpp with different text get
  // folders of their own.
  fs::path dir = shared_build_folder() /
                 ("src-" + hex(fnv1a(c.file_name + '\0' + c.source)));
  try {
    {
      // Two candidates with the same name and text share this folder, and the lock keeps one from
      // reading the file while the other is still writing it.
      std::lock_guard<std::mutex> hold(build_lock(dir.string()));
      fs::create_directories(dir);
      if (!fs::exists(dir / c.file_name))
        write_file(dir / c.file_name, c.source);
    }
    return build_by_extension(dir / c.file_name, shared_build_folder(),
                              c.file_name);
  } catch (const std::exception &e) {
    // Every failure becomes this candidate's error text, so that one bad source does not end the
    // filing of the others.
    error = one_line(e.what());
    return std::nullopt;
  }
}

// The candidates that set the time limit, as far as their runs go: every
// run answered and accepted.
bool accepted_everywhere(const std::vector<test_run> &runs) {
  return std::all_of(runs.begin(), runs.end(), [](const test_run &r) {
    // `done` is needed because a run that was not made looks like an answered one.
    return r.done && r.kind == run_kind::answered;
  });
}

double slowest_of(const std::vector<test_run> &runs) {
  double slowest = 0;
  // Runs not made count as 0 s, so they do not raise the result. For an empty list it is 0.
  for (const auto &r : runs) slowest = std::max(slowest, r.cpu);
  return slowest;
}

// ------------------------------------------------------------ mangling

bool integer_token(const std::string &token) {
  // 1 after a minus sign, else 0. The size test then refuses both "" and "-". A plus sign or a
  // decimal point makes a token no integer here.
  std::size_t start = !token.empty() && token[0] == '-';
  return token.size() > start &&
         std::all_of(token.begin() + static_cast<long>(start), token.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

// The integer token moved away from zero by the decimal `amount`: its
// magnitude plus the amount, in as many digits as that takes.
std::string away_from_zero(const std::string &token,
                           const std::string &amount) {
  bool negative = token[0] == '-';
  // The sign is cut off by turning a bool into an index of 0 or 1. Digits are added as text, so
  // numbers of any length work without overflow.
  std::string a = token.substr(negative), b = amount, sum;
  int carry = 0;
  // Adds from the last digit on, as on paper, and goes on while a carry is left: 95 plus 7 gives
  // 2, 0, 1, reversed to "102". With the amount 1000000, "-5" becomes "-1000005".
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
    int digit = carry;
    if (i < a.size()) digit += a[a.size() - 1 - i] - '0';
    if (i < b.size()) digit += b[b.size() - 1 - i] - '0';
    sum += static_cast<char>('0' + digit % 10);
    carry = digit / 10;
  }
  std::reverse(sum.begin(), sum.end());
  return (negative ? "-" : "") + sum;
}

// Replaces each whitespace-separated integer token of `text` by
// change(token), or only the first one.
template <class Change>
std::string change_integers(const std::string &text, bool first_only,
                            Change change) {
  std::string out;
  bool changed = false;
  for (std::size_t i = 0; i < text.size();) {
    if (std::isspace(static_cast<unsigned char>(text[i]))) {
      // Whitespace is copied as it is, so a copy differs from the input only in its numbers.
      out += text[i++];
      continue;
    }
    std::size_t end = i;
    while (end < text.size() &&
           !std::isspace(static_cast<unsigned char>(text[end])))
      ++end;
    std::string token = text.substr(i, end - i);
    // With first_only, `changed` stops the replacing after the first integer, while the remaining
    // text is still copied. Words before it are passed over.
    if (integer_token(token) && !(first_only && changed)) {
      token = change(token);
      changed = true;
    }
    out += token;
    i = end;
  }
  return out;
}

bool ends_in_newline(const std::string &s) {
  return !s.empty() && s.back() == '\n';
}

// The input without its final newline, when it has one.
std::string body_of(const std::string &s) {
  return ends_in_newline(s) ? s.substr(0, s.size() - 1) : s;
}

// One way of mangling an input: the copy, or the input itself where it
// does not apply.
struct mangling {
  const char *what;
  std::string (*apply)(const std::string &);
};

// Order matters: when two of these give the same copy, for_each_mangled keeps only the first and
// its name. Each function returns its input unchanged where it does not apply.
const mangling manglings[] = {
    {"an extra token",
     [](const std::string &s) {
       // A missing final newline is added first, so that the 1 stands on a line of its own: "3 4"
       // and "3 4\n" both become "3 4\n1\n".
       return s + (ends_in_newline(s) || s.empty() ? "" : "\n") + "1\n";
     }},
    {"a missing final newline",
     [](const std::string &s) { return body_of(s); }},
    {"a blank line after the first line",
     [](const std::string &s) {
       std::size_t end = s.find('\n');
       return end == std::string::npos
                  ? s
                  : s.substr(0, end + 1) + "\n" + s.substr(end + 1);
     }},
    {"a blank line at the end",
     [](const std::string &s) { return ends_in_newline(s) ? s + "\n" : s; }},
    {"a leading space", [](const std::string &s) { return " " + s; }},
    {"a space before the final newline",
     [](const std::string &s) {
       return ends_in_newline(s) ? body_of(s) + " \n" : s;
     }},
    {"a doubled space",
     [](const std::string &s) {
       std::size_t at = s.find(' ');
       // substr(at) still starts with the space, so adding one more doubles it: "3 4" becomes "3
       // 4".
       return at == std::string::npos ? s
                                      : s.substr(0, at) + " " + s.substr(at);
     }},
    {"a tab for a space",
     [](const std::string &s) {
       std::size_t at = s.find(' ');
       return at == std::string::npos
                  ? s
                  : s.substr(0, at) + "\t" + s.substr(at + 1);
     }},
    {"a carriage return before the first newline",
     [](const std::string &s) {
       std::size_t at = s.find('\n');
       return at == std::string::npos ? s
                                      : s.substr(0, at) + "\r" + s.substr(at);
     }},
    {"the first number past the 64-bit range",
     [](const std::string &s) {
       return change_integers(s, true, [](const std::string &t) {
         // Adds 10^19 to the magnitude, past the largest signed 64-bit number,
         // 9223372036854775807. "7" becomes "10000000000000000007", and a negative number goes as
         // far the other way.
         return away_from_zero(t, "10000000000000000000");
       });
     }},
    {"every number made huge",
     [](const std::string &s) {
       return change_integers(s, false, [](const std::string &t) {
         // A 1 and thirty zeros with the sign kept, far beyond any built-in integer type, for
         // validators that read digits without watching for overflow.
         return std::string(t[0] == '-' ? "-" : "") + "1" +
                std::string(30, '0');
       });
     }},
    {"an empty file", [](const std::string &) { return std::string(); }},
};

// Calls take(what, copy) for each mangled copy of `input` in turn, one
// copy held at a time; copies equal to the input or to an earlier copy
// (by their hash and length) are left out.
template <class Take>
void for_each_mangled(const std::string &input, Take take) {
  // Starting with the input itself leaves out every mangling that changed nothing. "5\n" has no
  // space, so the doubled space and the tab drop out, and its blank line at the end equals the one
  // after the first line.
  std::set<std::pair<std::uint64_t, std::size_t>> seen = {
      {fnv1a(input), input.size()}};
  for (const mangling &m : manglings) {
    std::string copy = m.apply(input);
    if (seen.insert({fnv1a(copy), copy.size()}).second)
      take(m.what, std::move(copy));
  }
}

} // namespace

// Returns all copies together, so memory grows with the input's size times their number.
// check_inputs uses for_each_mangled itself to avoid that.
std::vector<std::pair<std::string, std::string>>
mangled_inputs(const std::string &input) {
  std::vector<std::pair<std::string, std::string>> copies;
  for_each_mangled(input, [&](const char *what, std::string text) {
    copies.emplace_back(what, std::move(text));
  });
  return copies;
}

namespace {

// ---------------------------------------------------------------- layout

bool valid_utf8(const std::string &text) {
  for (std::size_t i = 0; i < text.size();) {
    // The number of leading 1 bits tells how many bytes follow: 0xC3 >> 5 is 6, so one does. The
    // cast comes first, since shifting a negative char would not give these values.
    auto c = static_cast<unsigned char>(text[i]);
    int follow = c < 0x80         ? 0
                 : (c >> 5) == 6  ? 1
                 : (c >> 4) == 14 ? 2
                 : (c >> 3) == 30 ? 3
                                  : -1;
    // Refuses a byte that cannot start a character, and a sequence cut off by the end of the text,
    // before the loop below reads past it.
    if (follow < 0 || text.size() - i <= static_cast<std::size_t>(follow))
      return false;
    // Each following byte must have the form 10xxxxxx: for 0xA9, shifting by 6 gives 2.
    for (int k = 1; k <= follow; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
    i += follow + 1;
  }
  return true;
}

const std::set<std::string> root_entries = {
    "problem.yaml",      "problem_statement", "data",        "input_validators",
    "output_validators", "submissions",       "attachments", "generators"};
const std::set<std::string> text_extensions = {".yaml", ".tex", ".desc", ".cpp",
                                               ".cc",   ".cxx", ".c",    ".h",
                                               ".hpp",  ".py",  ".txt",  ".md"};

// The faults of one file of the package: its name, and for a text file a
// byte-order mark, bytes that are not UTF-8, a .desc of several lines.
void check_file(const fs::path &package, const fs::directory_entry &e,
                std::vector<std::string> &faults) {
  std::string where = package_name(package, e.path());
  if (!allowed_name(e.path().filename().string()))
    faults.push_back(where + ": a name the format does not allow");
  // Folders come through here too, but only their names are checked.
  if (!e.is_regular_file()) return;
  std::string ext = e.path().extension().string();
  bool utf8 = text_extensions.count(ext) > 0;
  // Test data is searched for a byte-order mark but not held to UTF-8. Files of other kinds,
  // pictures for example, are not read at all.
  if (!utf8 && ext != ".in" && ext != ".ans") return;
  std::string content = read_file(e.path());
  if (content.rfind("\xEF\xBB\xBF", 0) == 0)
    faults.push_back(where + ": starts with a byte-order mark");
  else if (utf8 && !valid_utf8(content))
    faults.push_back(where + ": not UTF-8");
  // One final newline is allowed in a .desc; text after the first newline makes it more than one
  // line.
  std::size_t newline = content.find('\n');
  if (ext == ".desc" && newline != std::string::npos &&
      newline + 1 < content.size())
    faults.push_back(where + ": more than one line");
}

// Every name in the package's parts is one the format allows; what is not
// part of the format is left alone, with a note.
void check_names(const fs::path &package, package_check &check) {
  std::vector<fs::path> entries;
  for (const auto &e : fs::directory_iterator(package)) entries.push_back(e);
  std::sort(entries.begin(), entries.end());
  for (const fs::path &path : entries) {
    std::string name = path.filename().string();
    if (name == "include") {
      check.faults.push_back("include/: files added to every submission are "
                             "not handled here");
      continue;
    }
    if (!root_entries.count(name)) {
      check.notes.push_back(name + " is not part of the format, left alone");
      continue;
    }
    // The entry itself is checked first, then all that lies under it, at any depth.
    check_file(package, fs::directory_entry(path), check.faults);
    if (fs::is_directory(path))
      for (const auto &e : fs::recursive_directory_iterator(path))
        check_file(package, e, check.faults);
  }
}

// The words of a text joined by single spaces.
std::string normalised(const std::string &text) {
  std::string out;
  for (const auto &w : words_of(text)) out += (out.empty() ? "" : " ") + w;
  return out;
}

// The statement has its name and leaves the samples out (the format shows
// them itself): no sample input long enough to tell appears in it.
void check_statement(const fs::path &package,
                     const std::vector<package_test> &tests,
                     std::vector<std::string> &faults) {
  fs::path tex = package / "problem_statement/problem.en.tex";
  if (!fs::is_regular_file(tex)) {
    faults.push_back("problem_statement/problem.en.tex is missing");
    return;
  }
  std::string text = read_file(tex);
  if (text.find("\\problemname{") == std::string::npos)
    faults.push_back("problem_statement/problem.en.tex: no \\problemname{...}");
  // Runs of whitespace become single spaces on both sides, so a sample is found even when the
  // statement breaks its lines elsewhere.
  const std::string words = normalised(text);
  for (const auto &t : tests) {
    std::string sample = normalised(t.input);
    // A short sample such as "3 4" could appear in the text by chance, so only those of 16
    // characters or more are looked for.
    if (t.name.rfind("sample/", 0) == 0 && sample.size() >= 16 &&
        words.find(sample) != std::string::npos)
      faults.push_back("problem_statement/problem.en.tex holds the input of "
                       "data/" +
                       t.name);
  }
}

// Fixes both the folders allowed and the order in which submissions are collected and reported.
// The names have to agree with those folder_of returns.
const std::vector<std::pair<std::string, verdict>> submission_folders = {
    {"accepted", verdict::AC},
    {"wrong_answer", verdict::WA},
    {"time_limit_exceeded", verdict::TLE},
    {"run_time_error", verdict::RTE}};

struct package_submission {
  std::string name; // "submissions/accepted/sum.cpp"
  fs::path path;
  verdict expected;
};

std::vector<package_submission>
collect_submissions(const fs::path &package, const package_config &config,
                    std::vector<std::string> &faults) {
  std::vector<package_submission> found;
  fs::path dir = package / "submissions";
  if (!fs::is_directory(dir)) {
    faults.push_back("submissions/ is missing");
    return found;
  }
  for (const auto &e : fs::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    bool known =
        std::any_of(submission_folders.begin(), submission_folders.end(),
                    [&](const auto &f) { return f.first == name; });
    if (!known)
      faults.push_back("submissions/" + name + ": not a verdict folder");
  }
  for (const auto &[folder, expected] : submission_folders) {
    // A verdict folder that does not exist gives no programs and no fault; only accepted/ must
    // hold something, as tested at the end.
    for (const fs::path &p : programs_in(dir / folder)) {
      std::string name = package_name(package, p);
      std::uintmax_t size = 0;
      // For a submission of several files the limit applies to their sum, headers and other files
      // in the folder included.
      for (const fs::path &f :
           fs::is_directory(p) ? files_in(p) : std::vector<fs::path>{p})
        size += fs::file_size(f);
      if (size > config.code_bytes)
        faults.push_back(name + ": " + std::to_string(size) +
                         " bytes, past the code limit of " +
                         std::to_string(config.code_bytes / 1024) + " KiB");
      // Kept even when too large, so that one call reports its size and any wrong verdict.
      found.push_back({name, p, expected});
    }
  }
  if (std::none_of(found.begin(), found.end(),
                   [](const auto &s) { return s.expected == verdict::AC; }))
    faults.push_back("submissions/accepted/ holds no submission");
  return found;
}

// --------------------------------------------------------- input checks

// Builds every program in `dir` into `built`; a failure is a fault.
std::vector<program> build_all(const fs::path &package, const fs::path &dir,
                               int jobs, std::vector<std::string> &faults) {
  auto found = programs_in(dir);
  std::vector<std::optional<program>> built(found.size());
  // Each index writes either its program or its error, so the threads share nothing, and the loop
  // below reports the errors in name order.
  std::vector<std::string> errors(found.size());
  in_parallel(found.size(), jobs, [&](std::size_t i) {
    try {
      built[i] = build_any(found[i], shared_build_folder(),
                           package_name(package, found[i]));
    } catch (const std::exception &e) {
      errors[i] = one_line(e.what());
    }
  });
  std::vector<program> ready;
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (built[i])
      ready.push_back(std::move(*built[i]));
    else
      faults.push_back(errors[i]);
  }
  return ready;
}

// Whether every validator accepts `input` (exit 42); the first refusal's
// reason in `why`.
bool all_accept(const std::vector<program> &validators,
                const std::string &input, const harness::run_limits &limits,
                std::string &why) {
  for (const program &v : validators) {
    auto r = run_unlimited_stack(v.command, {}, input, limits);
    // Only exit status 42 accepts. A crash or a timeout counts as a refusal, and the first
    // validator that refuses ends the search.
    if (r.end == harness::run_end::exited && r.status == 42) continue;
    why = v.name + ": " + harness::describe(r) +
          (r.err.empty() ? "" : ": " + one_line(r.err));
    return false;
  }
  return true;
}

// Inputs no problem has: binary bytes, the printable characters in a row.
std::vector<std::pair<std::string, std::string>> junk_inputs() {
  // 151 is odd, so i * 151 + 7 modulo 256 goes through all 256 byte values before repeating, each
  // four times in 1024 bytes. The first are 7, 158 and 53.
  std::string bytes, printable;
  for (int i = 0; i < 1024; ++i)
    bytes += static_cast<char>((i * 151 + 7) & 255);
  // Space to tilde, codes 32 to 126. The bound of 127 still fits a signed char, so the loop ends.
  for (char c = 32; c < 127; ++c) printable += c;
  return {{"binary junk", bytes},
          {"the printable characters in a row", printable + "\n"}};
}

// What the input validators made of one test's input and its mangled
// copies.
struct input_review {
  bool accepted = false;
  std::string why;                 // the refusal, when not accepted
  std::size_t mangled = 0;         // copies tried
  std::vector<std::string> passed; // the manglings every validator accepted
};

// Tries the input and then its copies. It touches no shared state, so check_inputs can run one
// review per test in parallel.
input_review review_input(const std::vector<program> &validators,
                          const std::string &input,
                          const harness::run_limits &limits) {
  input_review review;
  review.accepted = all_accept(validators, input, limits, review.why);
  for_each_mangled(input, [&](const char *what, const std::string &text) {
    ++review.mangled;
    // A refused copy is the wanted result, so the reason for it is thrown away.
    std::string ignored;
    if (all_accept(validators, text, limits, ignored))
      review.passed.push_back(what);
  });
  return review;
}

// Every .in accepted by every input validator, and mangled copies of each
// refused by one at least. The copies are made test by test, so that only
// a few are held at once.
void check_inputs(const fs::path &package, const package_config &config,
                  const std::vector<package_test> &tests, int jobs,
                  package_check &check) {
  auto validators =
      build_all(package, package / "input_validators", jobs, check.faults);
  // Without a validator, all_accept would accept everything, as it finds none that refuses, and
  // each copy would be reported. Stopping here leaves the one real fault.
  if (validators.empty()) {
    check.faults.push_back("input_validators/ holds no program that builds");
    return;
  }
  std::vector<input_review> reviews(tests.size());
  auto limits = validation_limits(config);
  in_parallel(tests.size(), jobs, [&](std::size_t t) {
    reviews[t] = review_input(validators, tests[t].input, limits);
  });
  // A mangling accepted anywhere is one fault, naming the first test.
  std::map<std::string, std::pair<std::size_t, std::string>> lax;
  // Counted over all tests and the junk inputs; the difference of the two is the number of copies
  // refused.
  std::size_t mangled = 0, passed = 0;
  for (std::size_t t = 0; t < tests.size(); ++t) {
    const input_review &r = reviews[t];
    if (!r.accepted)
      check.faults.push_back("data/" + tests[t].name +
                             ".in is refused: " + r.why);
    mangled += r.mangled;
    passed += r.passed.size();
    for (const std::string &what : r.passed)
      if (lax[what].first++ == 0) lax[what].second = tests[t].name;
  }
  for (const auto &[what, text] : junk_inputs()) {
    std::string ignored;
    ++mangled;
    if (all_accept(validators, text, limits, ignored)) {
      ++passed;
      check.faults.push_back("the input validators accept " + what);
    }
  }
  for (const auto &[what, seen] : lax)
    check.faults.push_back("the input validators accept a copy with " + what +
                           " (" + std::to_string(seen.first) +
                           " inputs, first data/" + seen.second + ".in)");
  check.notes.push_back(std::to_string(tests.size()) + " inputs accepted by " +
                        std::to_string(validators.size()) + " input validator" +
                        (validators.size() == 1 ? "" : "s") + "; " +
                        std::to_string(mangled - passed) + " of " +
                        std::to_string(mangled) + " mangled copies refused");
}

// -------------------------------------------------------- output checks

// The answer with its first token changed: a number moved far off, a word
// lengthened.
std::string changed_first_token(const std::string &answer) {
  // Finds the first token's bounds and leaves everything around it as it was, so the trial differs
  // in that token alone.
  std::size_t start = 0;
  while (start < answer.size() &&
         std::isspace(static_cast<unsigned char>(answer[start])))
    ++start;
  std::size_t end = start;
  while (end < answer.size() &&
         !std::isspace(static_cast<unsigned char>(answer[end])))
    ++end;
  std::string token = answer.substr(start, end - start);
  std::string changed = token + "x";
  // A number is moved by a million, so that a tolerance is unlikely to cover the change: "5"
  // becomes "1000005", "yes" becomes "yesx", and "3.14", no integer token, becomes "3.14x".
  if (integer_token(token)) changed = away_from_zero(token, "1000000");
  return answer.substr(0, start) + changed + answer.substr(end);
}

// The outputs the output validator is tried on: the .ans itself, wrong
// answers close to it, and hostile ones that must be refused, never
// crash it.
enum class trial_output {
  // trial_text uses these values as indices into its table, so both lists must keep the same order
  // and length.
  answer,
  changed_token,
  empty,
  garbage,
  huge_number,
  million_tokens
};

const char *trial_text(trial_output kind) {
  static const char *const texts[] = {
      "its .ans",      "a changed first token", "an empty output",
      "garbage bytes", "a huge number",         "a million tokens"};
  return texts[static_cast<int>(kind)];
}

// Makes the output only when it is needed: the trials are listed as kinds, so the texts of two
// million bytes exist only while they are judged.
std::string trial(trial_output kind, const std::string &answer) {
  switch (kind) {
  case trial_output::answer:
    return answer;
  case trial_output::changed_token:
    return changed_first_token(answer);
  case trial_output::empty:
    return "";
  case trial_output::garbage: {
    std::string bytes;
    for (int i = 0; i < 1024; ++i)
      bytes += static_cast<char>((i * 37 + 11) & 255);
    return bytes;
  }
  case trial_output::huge_number:
    return "1" + std::string(40, '0') + "\n";
  case trial_output::million_tokens: {
    std::string tokens;
    for (int i = 0; i < 1000000; ++i) tokens += "7 ";
    return tokens + "\n";
  }
  }
  return "";
}

// The trials of each test: every answer, the close wrong ones where the
// answer has a token, the hostile ones on the first test of each group.
std::vector<std::pair<std::size_t, trial_output>>
answer_trials(const std::vector<package_test> &tests) {
  std::vector<std::pair<std::size_t, trial_output>> trials;
  // No test's group is called "/", so the first test with a token in its answer starts a new
  // group.
  std::string group = "/";
  for (std::size_t t = 0; t < tests.size(); ++t) {
    trials.emplace_back(t, trial_output::answer);
    // An answer without tokens has no first token to change, and the empty output would be right
    // for it. Only its own .ans is tried.
    if (words_of(tests[t].answer).empty()) continue;
    trials.emplace_back(t, trial_output::changed_token);
    trials.emplace_back(t, trial_output::empty);
    std::string in_group = tests[t].name.substr(0, tests[t].name.rfind('/'));
    // Set only after the test for tokens, so a group's garbage trials go to its first test whose
    // answer has any. Two such tests in one group give 3 + 3 + 3 = 9 trials.
    if (in_group == group) continue;
    group = in_group;
    for (auto kind : {trial_output::garbage, trial_output::huge_number,
                      trial_output::million_tokens})
      trials.emplace_back(t, kind);
  }
  return trials;
}

// The fault of one trial, if any: an .ans not accepted, a wrong output
// accepted or refused without a message, a judge error. A changed token
// that is accepted is no fault by itself (an answer may have several
// right values); check_answers counts those.
std::optional<std::string> trial_fault(const std::string &test,
                                       trial_output kind, const outcome &o) {
  const std::string where = "data/" + test;
  // Comes first, since a judge error is a fault on any kind of output, the .ans included.
  if (o.what == verdict::JE)
    return where + ": judge error on " + trial_text(kind) + ": " + o.message;
  if (kind == trial_output::answer)
    return o.what == verdict::AC
               ? std::nullopt
               : std::optional<std::string>(
                     where + ".ans is not accepted as an answer: " + o.message);
  if (o.what == verdict::AC)
    return kind == trial_output::changed_token
               ? std::nullopt
               : std::optional<std::string>(where + ": " + trial_text(kind) +
                                            " is accepted");
  // The output was refused, which is right, but without a message nobody learns why.
  if (o.message.empty())
    return where + ": " + trial_text(kind) + " is refused without a message";
  return std::nullopt;
}

// The output validator (or the default comparison) accepts every .ans and
// refuses wrong and hostile outputs with a message. A changed first token
// must be refused on some test at least; where it is accepted, a note
// says so.
void check_answers(const std::vector<package_test> &tests,
                   const answer_judge &judge, int jobs, package_check &check) {
  auto trials = answer_trials(tests);
  // One outcome per trial, written by index, so the report below does not depend on which thread
  // finished first.
  std::vector<outcome> outcomes(trials.size());
  in_parallel(trials.size(), jobs, [&](std::size_t i) {
    const package_test &test = tests[trials[i].first];
    outcomes[i] = judge.check(test, trial(trials[i].second, test.answer));
  });
  // `faults` remembers how many there were before, so that the closing note counts only those
  // added here.
  std::size_t faults = check.faults.size(), changed = 0;
  std::vector<std::string> changed_accepted;
  for (std::size_t i = 0; i < trials.size(); ++i) {
    const std::string &test = tests[trials[i].first].name;
    if (auto fault = trial_fault(test, trials[i].second, outcomes[i]))
      check.faults.push_back(*fault);
    if (trials[i].second != trial_output::changed_token) continue;
    ++changed;
    if (outcomes[i].what == verdict::AC) changed_accepted.push_back(test);
  }
  std::string accepted_text = "a changed first token is accepted on " +
                              std::to_string(changed_accepted.size()) + " of " +
                              std::to_string(changed) + " tests";
  // Accepted on every test means that the validator does not look at the first token; accepted on
  // some may mean several right answers, so that is only a note. With no such trial neither
  // applies.
  if (changed > 0 && changed_accepted.size() == changed)
    check.faults.push_back(accepted_text);
  else if (!changed_accepted.empty())
    check.notes.push_back(accepted_text + " (first data/" +
                          changed_accepted.front() +
                          "): answers with several right values?");
  check.notes.push_back(std::string(judge.custom() ? "the output validator"
                                                   : "the default "
                                                     "comparison") +
                        " tried on " + std::to_string(trials.size()) +
                        " outputs (every .ans, wrong and hostile ones): " +
                        std::to_string(check.faults.size() - faults) +
                        " faults");
}

// ------------------------------------------------------ submission checks

// The verdict of a submission at `limit`: that of its first test not
// accepted, as judging stops there.
std::pair<verdict, std::size_t>
verdict_of_runs(const std::vector<test_run> &runs, double limit) {
  for (std::size_t i = 0; i < runs.size(); ++i) {
    verdict v = verdict_at(runs[i], limit);
    if (v != verdict::AC) return {v, i};
  }
  // An index one past the last run means that no test rejected it; verdict_fault tests for that
  // before using it.
  return {verdict::AC, runs.size()};
}

// The fault of a submission whose verdict at `limit` is not its folder's.
std::optional<std::string> verdict_fault(const package_submission &sub,
                                         const std::vector<test_run> &runs,
                                         const std::vector<package_test> &tests,
                                         double limit) {
  auto [v, at] = verdict_of_runs(runs, limit);
  if (v == sub.expected) return std::nullopt;
  std::string where;
  // Without a rejecting test there is nothing to name: an accepted program in wrong_answer/ gives
  // only the verdict it got and the one expected.
  if (at < tests.size())
    where = " on " + tests[at].name +
            (runs[at].message.empty() ? "" : ": " + runs[at].message) + " (" +
            seconds(runs[at].cpu) + ")";
  return sub.name + ": " + name_of(v) + " at the " + seconds(limit) + " limit" +
         where + ", not " + name_of(sub.expected);
}

// Builds the submissions as the judges do; a failure is a fault.
std::vector<std::optional<program>>
build_submissions(const std::vector<package_submission> &subs, int jobs,
                  std::vector<std::string> &faults) {
  std::vector<std::optional<program>> built(subs.size());
  std::vector<std::string> errors(subs.size());
  in_parallel(subs.size(), jobs, [&](std::size_t i) {
    try {
      // Refused here because build_by_extension would ignore the script and compile whatever
      // sources it finds.
      if (fs::is_directory(subs[i].path) && fs::exists(subs[i].path / "build"))
        throw package_error(subs[i].name +
                            ": a submission has no build script");
      built[i] =
          build_by_extension(subs[i].path, shared_build_folder(), subs[i].name);
    } catch (const std::exception &e) {
      errors[i] = one_line(e.what());
    }
  });
  // In the order of the submissions. A failed one keeps an empty slot, so the indices of `subs`
  // and the table still agree.
  for (const auto &e : errors)
    if (!e.empty()) faults.push_back(e);
  return built;
}

// Every submission earns its folder's verdict at the time limit the
// accepted ones give and at that limit times the safety margin.
void check_submissions(const fs::path &package, const package_config &config,
                       const std::vector<package_test> &tests,
                       const answer_judge &judge, int jobs,
                       package_check &check) {
  auto subs = collect_submissions(package, config, check.faults);
  const std::size_t n = subs.size();
  judging_limits l{config.time_multiplier, config.time_safety_margin,
                   config.memory_bytes, config.output_bytes};
  run_table table(build_submissions(subs, jobs, check.faults), tests, judge, l,
                  jobs);
  std::vector<bool> accepted(n);
  for (std::size_t i = 0; i < n; ++i)
    accepted[i] = subs[i].expected == verdict::AC;
  // Only the accepted submissions run now: the limit is not known yet, and programs meant to be
  // too slow would each use the full minute per test.
  table.complete(accepted, reference_cap_seconds);
  double slowest = 0;
  std::string slowest_where = "none";
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t t = 0; accepted[i] && table.built(i) && t < tests.size();
         ++t) {
      const test_run &r = table.runs(i)[t];
      // A stopped run has no true time, only its cap, so it does not set the limit; it shows as a
      // fault when the verdicts are compared.
      if (r.kind == run_kind::stopped || r.cpu < slowest) continue;
      slowest = r.cpu;
      slowest_where = subs[i].name + " on " + tests[t].name;
    }
  // For a slowest run of 0.3 s, a multiplier of 5 and a margin of 2, the limit is 1.5 rounded up
  // to 2 s and `high` is 4 s.
  const double limit = time_limit_of(slowest, l.multiplier);
  const double high = limit * l.margin;
  // `high` is the larger of the two limits for a margin of 1 or more, so one run capped there can
  // be judged at both. Finished runs of the accepted submissions are not repeated.
  table.complete(std::vector<bool>(n, true), high);
  // Judged twice: an accepted submission has to be fast enough at the lower limit, and a slow one
  // still too slow at the higher.
  for (std::size_t i = 0; i < n; ++i)
    for (double at : {limit, high})
      if (table.built(i))
        if (auto fault = verdict_fault(subs[i], table.runs(i), tests, at))
          check.faults.push_back(*fault);
  check.notes.push_back("time limit " + seconds(limit) + " (" +
                        seconds(slowest) + " slowest accepted run, " +
                        slowest_where + ", times " + number_text(l.multiplier) +
                        "), also judged at " + seconds(high));
  // Only a note, as the verdict is right on this machine. The third is the same factor of 3 that
  // filing allows for.
  for (std::size_t i = 0; i < n; ++i)
    if (accepted[i] && table.built(i) && slowest_of(table.runs(i)) > limit / 3)
      check.notes.push_back(subs[i].name + ": its slowest run, " +
                            seconds(slowest_of(table.runs(i))) +
                            ", is past a third of the limit: a slower "
                            "machine may judge it too slow");
  // A run stopped at the reference cap of 60 s may be far above `high`, where a verifier would
  // stop it, so each run counts for no more than `high`.
  double cpu = 0;
  for (std::size_t i = 0; i < n; ++i)
    for (const test_run &r : table.runs(i)) cpu += std::min(r.cpu, high);
  check.notes.push_back(std::to_string(n) + " submissions judged on " +
                        std::to_string(tests.size()) +
                        " tests: " + seconds(cpu) + " of CPU time, so about " +
                        seconds(2 * cpu / 4) +
                        " on 4 cores for a verifier that judges each "
                        "submission twice");
}

// Why each candidate that sets the time limit is not accepted: its first
// run that is not, or its build.
std::string setters_faults(const std::vector<submission_candidate> &candidates,
                           const std::vector<std::string> &build_errors,
                           const std::vector<package_test> &tests,
                           const run_table &table) {
  std::string text;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (!candidates[i].sets_time_limit) continue;
    // A build error comes first and keeps the loop below from running, as the runs of a program
    // that was not built hold nothing to report.
    std::string why = build_errors[i];
    const auto &runs = table.runs(i);
    for (std::size_t t = 0; why.empty() && t < runs.size(); ++t)
      if (runs[t].kind != run_kind::answered)
        why = tests[t].name + ": " + name_of(verdict_of(runs[t].kind)) +
              (runs[t].message.empty() ? "" : ", " + runs[t].message);
    text += (text.empty() ? "" : "; ") + candidates[i].file_name + ": " + why;
  }
  return text;
}

std::string faults_text(const std::vector<std::string> &faults) {
  std::string text;
  for (const auto &f : faults) text += (text.empty() ? "" : "; ") + f;
  return text;
}

// Files every candidate at the limit the accepted ones give. Accepted
// candidates that do not set the limit (slow revisions) count for it as
// well, since a verifier takes every accepted submission: the limit grows
// until the accepted set does not, and stopped runs are made again with
// room for the larger limit.
filing settle_filing(const std::vector<submission_candidate> &candidates,
                     const std::vector<std::string> &build_errors,
                     const std::vector<package_test> &tests, run_table &table,
                     double margin, double multiplier,
                     std::set<std::size_t> accepted) {
  const std::size_t n = candidates.size();
  filing result;
  // `accepted` only gains members and has at most n, so the loop ends. For example, a setter at
  // 0.2 s times 5 gives a limit of 1 s; a revision at 0.3 s, under a third of it, joins, and 1.5 s
  // makes the limit 2 s in the next pass.
  while (true) {
    double slowest = 0;
    for (std::size_t i : accepted)
      slowest = std::max(slowest, slowest_of(table.runs(i)));
    result.time_limit_seconds = time_limit_of(slowest, multiplier);
    const double limit = result.time_limit_seconds;
    // The cap grows with the limit: at a margin of 2, limits of 1 s and 2 s need 6 s and 12 s.
    // possible_verdicts relies on this when it calls a stopped run too slow anywhere.
    table.complete(std::vector<bool>(n, true), 3 * margin * limit);
    // Each pass files all candidates anew, since a larger limit can change any of them.
    result.submissions.clear();
    // Starts from the current set, so a candidate once counted for the limit stays counted and the
    // set cannot swing back and forth.
    std::set<std::size_t> now = accepted;
    for (std::size_t i = 0; i < n; ++i) {
      const std::string &name = candidates[i].file_name;
      if (!table.built(i)) {
        result.submissions.push_back(
            {name, std::nullopt, "does not build: " + build_errors[i]});
        continue;
      }
      result.submissions.push_back(
          file_one(name, table.runs(i), tests, limit, margin));
      if (result.submissions.back().verdict == package_verdict::accepted)
        now.insert(i);
    }
    // Nothing joined, so the limit was computed from this very set, and the results just filed
    // belong to it.
    if (now == accepted) return result;
    accepted = std::move(now);
  }
}

} // namespace

// ---------------------------------------------------------- public API

fs::path build_program(const fs::path &source, const fs::path &work_dir) {
  // Unlike the internal builds, this one goes to a folder of the caller's choice, made here when
  // missing. The compile line is the C++ one whatever the file's extension.
  fs::create_directories(work_dir);
  std::vector<fs::path> files = {source};
  fs::path binary =
      work_dir /
      ("cpp-" +
       build_key({}, files, joined(cpp_line_head) + joined(cpp_line_tail)));
  // Returns at once when the key's binary exists, and throws package_error with the compiler's
  // first lines when the source does not compile.
  compile(cpp_line_head, cpp_line_tail, files, binary,
          source.filename().string());
  return binary;
}

// The folder under submissions/ for each verdict. The names must match submission_folders, which
// check_package expects.
std::string folder_of(package_verdict verdict) {
  switch (verdict) {
  case package_verdict::accepted:
    return "accepted";
  case package_verdict::wrong_answer:
    return "wrong_answer";
  case package_verdict::time_limit_exceeded:
    return "time_limit_exceeded";
  case package_verdict::run_time_error:
    return "run_time_error";
  }
  return "";
}

filing file_submissions(const fs::path &package_dir,
                        const std::vector<submission_candidate> &candidates,
                        const package_limits &limits, int jobs) {
  std::vector<std::string> faults;
  package_config config = read_config(package_dir, faults);
  auto tests = collect_tests(package_dir, faults);
  // Checking collects faults and goes on, but filing needs a sound package: a missing test could
  // change every verdict, so any fault ends it here.
  if (!faults.empty())
    throw package_error(package_dir.string() + ": " + faults_text(faults));
  // Time, memory and output limits come from the caller, while the code size, the validator and
  // its limits come from the package's problem.yaml.
  judging_limits l{static_cast<double>(limits.time_multiplier),
                   static_cast<double>(limits.time_safety_margin),
                   static_cast<std::size_t>(limits.memory_mib) * mib,
                   static_cast<std::size_t>(limits.output_mib) * mib};
  // Declared before the judge, which keeps a reference to it, so that it is destroyed after the
  // judge.
  scratch_folder scratch;
  answer_judge judge = make_answer_judge(package_dir, config, scratch);
  const std::size_t n = candidates.size();
  std::vector<std::optional<program>> built(n);
  std::vector<std::string> build_errors(n);
  in_parallel(n, jobs, [&](std::size_t i) {
    built[i] =
        build_candidate(candidates[i], config.code_bytes, build_errors[i]);
  });
  run_table table(std::move(built), tests, judge, l, jobs);
  std::vector<bool> setters(n);
  for (std::size_t i = 0; i < n; ++i)
    setters[i] = candidates[i].sets_time_limit;
  // Only the setters run first, with the fixed cap, as the limit follows from them; settle_filing
  // runs the rest.
  table.complete(setters, reference_cap_seconds);
  std::set<std::size_t> accepted;
  for (std::size_t i = 0; i < n; ++i)
    if (setters[i] && table.built(i) && accepted_everywhere(table.runs(i)))
      accepted.insert(i);
  // With no accepted setter there is no time to base a limit on, so this throws and says for each
  // setter what went wrong.
  if (accepted.empty())
    throw package_error(
        "no candidate that sets the time limit is accepted on every test: " +
        setters_faults(candidates, build_errors, tests, table));
  return settle_filing(candidates, build_errors, tests, table, l.margin,
                       l.multiplier, accepted);
}

} // namespace judge

namespace judge {

namespace {

// Plain ranges and not std::isalnum, which would also accept capitals and depends on the locale.
bool lower_alnum(const std::string &name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

// The tests per group, "sample 1, secret/01-small 2, ...".
std::string group_counts(const std::vector<package_test> &tests) {
  std::vector<std::pair<std::string, int>> groups;
  for (const auto &t : tests) {
    // Cuts the name at the last slash, so "secret/01-small/003" belongs to "secret/01-small". Only
    // the latest group is compared, as the tests of a group normally follow each other.
    std::string group = t.name.substr(0, t.name.rfind('/'));
    if (groups.empty() || groups.back().first != group)
      groups.emplace_back(group, 0);
    ++groups.back().second;
  }
  std::string text;
  for (const auto &[group, count] : groups)
    text += (text.empty() ? "" : ", ") + group + " " + std::to_string(count);
  return text;
}

void check_programs(const fs::path &package, const package_config &config,
                    const std::vector<package_test> &tests, int jobs,
                    package_check &check) {
  // Such a program would not be used, so the package most likely lacks "validation: custom".
  if (!config.custom && !programs_in(package / "output_validators").empty())
    check.faults.push_back(
        "output_validators/ holds a program, but validation is default");
  // Must outlive the judge, which puts its feedback folders here; both go when the checks are
  // done.
  scratch_folder scratch;
  answer_judge judge = make_answer_judge(package, config, scratch);
  check_answers(tests, judge, jobs, check);
  check_submissions(package, config, tests, judge, jobs, check);
}

} // namespace

// Gathers faults and notes and lets no std::exception from the checks out: package_error and file
// system errors become faults. The order matters, as the later checks use the configuration and
// tests read by the earlier ones.
package_check check_package(const fs::path &package_dir, int jobs) {
  const auto start = std::chrono::steady_clock::now();
  package_check check;
  auto &faults = check.faults;
  if (!fs::is_directory(package_dir)) {
    faults.push_back(package_dir.string() + " is not a folder");
    return check;
  }
  fs::path dir = fs::absolute(package_dir).lexically_normal();
  // A path ending in a slash, or "." made absolute, has an empty file name after normalising. The
  // parent path drops the slash, so that the folder's real name is checked.
  if (dir.filename().empty()) dir = dir.parent_path();
  if (!lower_alnum(dir.filename().string()))
    faults.push_back("the folder name " + dir.filename().string() +
                     " is not lower-case letters and digits only");
  try {
    package_config config = read_config(dir, faults);
    check_names(dir, check);
    auto tests = collect_tests(dir, faults);
    check_statement(dir, tests, faults);
    if (config.uuid.empty())
      check.notes.push_back("problem.yaml has no uuid (verifiers warn)");
    // Without tests there is nothing to run the programs on, and collect_tests has already
    // reported why.
    if (!tests.empty()) {
      check.notes.push_back(std::to_string(tests.size()) +
                            " tests: " + group_counts(tests));
      check_inputs(dir, config, tests, jobs, check);
      check_programs(dir, config, tests, jobs, check);
    }
  } catch (const std::exception &e) {
    // Ends the remaining checks, but the faults and notes found so far are kept and the closing
    // note is still written.
    faults.push_back(one_line(e.what()));
  }
  double took =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  // Shows at least one worker, as in_parallel uses one thread even when `jobs` is 0 or negative.
  check.notes.push_back("verification took " + seconds(took) + " on " +
                        std::to_string(std::max(jobs, 1)) + " workers");
  return check;
}

} // namespace judge
