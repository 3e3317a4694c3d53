// Reserves RESERVE MiB, touches the first TOUCH MiB of it, holds them for
// HOLD milliseconds and exits 0. With a fourth argument "child" a child
// process does all this and the program waits for it; with "orphan" a
// grandchild does it, detached (its parent exits at once), and the program
// exits 0 after half a second, time enough for the grandchild to end,
// without waiting for anyone.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace {

int touch_and_hold(std::size_t touch, std::size_t reserve, int hold_ms) {
  void *block = mmap(nullptr, reserve, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (block == MAP_FAILED) return 3;
  auto *bytes = static_cast<volatile char *>(block);
  for (std::size_t i = 0; i < touch; i += 4096) bytes[i] = 1;
  usleep(static_cast<useconds_t>(hold_ms) * 1000);
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 4) return 2;
  std::size_t mib = std::size_t{1} << 20;
  std::size_t touch = std::strtoull(argv[1], nullptr, 10) * mib;
  std::size_t reserve = std::strtoull(argv[2], nullptr, 10) * mib;
  int hold_ms = std::atoi(argv[3]);
  if (argc < 5) return touch_and_hold(touch, reserve, hold_ms);
  if (std::string_view(argv[4]) == "orphan") {
    if (fork() == 0) {
      setsid();
      if (fork() == 0) _exit(touch_and_hold(touch, reserve, hold_ms));
      _exit(0);
    }
    usleep(500000);
    return 0;
  }
  pid_t pid = fork();
  if (pid == 0) _exit(touch_and_hold(touch, reserve, hold_ms));
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 4;
}
