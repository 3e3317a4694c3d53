// Preloaded into the stress tool by its tests: every process start fails,
// as when the process table is full (root is not held to RLIMIT_NPROC, so
// a limit cannot show it).
#include <unistd.h>

#include <cerrno>

extern "C" {

pid_t fork() {
  errno = EAGAIN;
  return -1;
}

pid_t vfork() {
  errno = EAGAIN;
  return -1;
}

} // extern "C"
