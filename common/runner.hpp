// Entry-routine helpers shared by every solver: the console set-ups and the
// large-stack runner.
//
// Linux gives the main thread whatever stack the shell's limit says, and a
// program cannot reserve more at link time, so the solver body runs on a
// thread of its own whose stack is 256 MiB. Recursive walks as deep as the
// input (up to 200005 levels) and recursive augmenting-path searches rely
// on it; solvers that keep an explicit stack or a large table on the heap
// do not need it, and run on it all the same.
//
// A run ends with _Exit once its output is flushed and checked: the
// destructors of the large static tables would only touch every page of
// them again (most of the page faults of a solver with large tables), and nothing is left to
// write.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <system_error>

#include "common/error_exit.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace common {

inline constexpr std::size_t solver_stack_bytes = std::size_t{256} << 20;

// Unsynchronise the standard streams and untie input from output.
inline void input_only_console_setup() {
  std::ios_base::sync_with_stdio(false);
  std::cin.tie(nullptr);
}

// Input-only set-up, and untie output from any stream as well.
inline void full_console_setup() {
  input_only_console_setup();
  std::cout.tie(nullptr);
}

namespace detail {

// The reason of a failed read as a stream buffer throws it: the errno
// value it carries, or 0 when it carries none.
inline int read_error(const std::ios_base::failure &error) {
  const std::error_code code = error.code();
  const bool system = code.category() == std::system_category() ||
                      code.category() == std::generic_category();
  return system ? code.value() : 0;
}

struct body_call {
  int (*body)();
  int status;
};

inline void *run_body(void *arg) {
  auto *call = static_cast<body_call *>(arg);
  try {
    call->status = call->body();
    finish_output();
  } catch (const std::bad_alloc &) {
    fail("out of memory");
  } catch (const std::ios_base::failure &error) {
    fail_input(read_error(error));
  } catch (const std::exception &error) {
    fail(std::string("unexpected error: ") + error.what());
  }
  return nullptr;
}

// Ends the process with `status` once standard output has been written
// (finish_output, on the solver thread): standard error is flushed, the
// leak check of a sanitized build runs as exit would run it, and no
// static destructor runs.
[[noreturn]] inline void end_run(int status) {
  std::cerr.flush();
  std::clog.flush();
  std::fflush(stderr);
#if defined(__SANITIZE_ADDRESS__)
  __lsan_do_leak_check();
#endif
  std::_Exit(status);
}

} // namespace detail

// Runs `body` on a thread with a 256 MiB stack, checks that its output was
// written (finish_output) and ends the process with its status, without
// returning (the int lets main return the call). A read that the standard
// input's buffer reports by throwing ends the run with "cannot read
// standard input: REASON".
// `name` is the deliverable's name, used by every error message.
[[noreturn]] inline int run_on_large_stack(const char *name, int (*body)()) {
  program_name = name;
  detail::body_call call{body, 0};
  pthread_attr_t attr;
  pthread_t thread;
  if (pthread_attr_init(&attr) != 0 ||
      pthread_attr_setstacksize(&attr, solver_stack_bytes) != 0 ||
      pthread_create(&thread, &attr, detail::run_body, &call) != 0) {
    fail("cannot start the solver thread with a 256 MiB stack");
  }
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  detail::end_run(call.status);
}

} // namespace common
