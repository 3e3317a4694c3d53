// Writes to descriptor FD (1 or 2) without end.
#include <unistd.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char **argv) {
  int fd = argc > 1 ? std::atoi(argv[1]) : 1;
  static char block[1 << 16];
  std::memset(block, 'x', sizeof block);
  while (write(fd, block, sizeof block) > 0) {
  }
  return 1;
}
