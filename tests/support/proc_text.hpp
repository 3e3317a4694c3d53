// Reads a file of /proc whole. A process may end between the open and the
// read, which then fails with ESRCH: that reads as an empty text, never as
// an error (an ifstream's underflow throws there).
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace tests {

inline std::string proc_text(const std::string &path) {
  std::string text;
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char block[4096];
  for (ssize_t n; (n = read(fd, block, sizeof block)) > 0;)
    text.append(block, n);
  close(fd);
  return text;
}

} // namespace tests
