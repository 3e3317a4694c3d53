// The process groups the runner has started and not yet reaped, in a fixed
// table of lock-free slots, so that a signal handler can kill them all:
// each child of run_program leads a group of its own, which a Ctrl-C on
// the terminal does not reach.
#pragma once

#include <signal.h>
#include <sys/types.h>
#include <time.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

namespace harness {

namespace detail {

inline constexpr std::size_t group_slots = 1024;
static_assert(std::atomic<pid_t>::is_always_lock_free);
inline std::atomic<pid_t> running_groups[group_slots]; // 0: a free slot

// Starts between their first step and their group's registration, and
// whether an interrupt is being handled. A start that sees the interrupt
// does not begin; the handler waits for the starts already under way, so
// every child started is either listed when it kills or never started.
inline std::atomic<int> starts_in_flight{0};
inline std::atomic<bool> interrupted{false};

// Begins a start; false (nothing begun) once an interrupt is handled.
inline bool begin_start() {
  starts_in_flight.fetch_add(1);
  if (!interrupted.load()) return true;
  starts_in_flight.fetch_sub(1);
  return false;
}

inline void end_start() { starts_in_flight.fetch_sub(1); }

// Takes a free slot for `pgid`; group_slots when all are taken (the group
// then runs unlisted, still killed by its own run).
inline std::size_t register_group(pid_t pgid) {
  for (std::size_t i = 0; i < group_slots; ++i) {
    pid_t free_slot = 0;
    if (running_groups[i].compare_exchange_strong(free_slot, pgid)) return i;
  }
  return group_slots;
}

inline void unregister_group(std::size_t slot) {
  if (slot < group_slots) running_groups[slot].store(0);
}

} // namespace detail

// Async-signal-safe: SIGKILL to every group that is still listed.
inline void kill_running_groups() {
  for (auto &slot : detail::running_groups) {
    pid_t pgid = slot.load();
    if (pgid > 0) kill(-pgid, SIGKILL);
  }
}

namespace detail {

// Kills the running groups, then ends this process by `sig` with its
// default action, so the caller sees the signal it sent.
inline void interrupt_cleanup(int sig) {
  int saved = errno;
  interrupted.store(true);
  // The starting threads block every signal, so they go on meanwhile; a
  // start takes microseconds, and the wait is bounded at two seconds.
  for (int i = 0; i < 2000 && starts_in_flight.load() > 0; ++i) {
    timespec step{0, 1000000};
    nanosleep(&step, nullptr);
  }
  kill_running_groups();
  struct sigaction default_action = {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(sig, &default_action, nullptr);
  sigset_t just_sig;
  sigemptyset(&just_sig);
  sigaddset(&just_sig, sig);
  raise(sig); // pending while the handler blocks it, delivered just below
  pthread_sigmask(SIG_UNBLOCK, &just_sig, nullptr);
  errno = saved;
}

} // namespace detail

// Installs interrupt_cleanup for SIGINT, SIGQUIT, SIGTERM and SIGHUP.
inline void install_interrupt_cleanup() {
  struct sigaction action = {};
  action.sa_handler = detail::interrupt_cleanup;
  sigemptyset(&action.sa_mask);
  for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP})
    sigaction(sig, &action, nullptr);
}

} // namespace harness
