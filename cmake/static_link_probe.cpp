// Built and run by the configure step with the solvers' options and
// -static: the solvers are linked statically only when this program links,
// runs and prints its line. It does what a solver's start-up relies on: a
// thread with a 256 MiB stack, an exception thrown and caught on it, and
// output through the C++ streams.
#include <pthread.h>

#include <cstddef>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

void *body(void *arg) {
  try {
    throw std::runtime_error("static link works");
  } catch (const std::exception &error) {
    *static_cast<std::string *>(arg) = error.what();
  }
  return nullptr;
}

} // namespace

int main() {
  std::string caught;
  pthread_attr_t attr;
  pthread_t thread;
  if (pthread_attr_init(&attr) != 0 ||
      pthread_attr_setstacksize(&attr, std::size_t{256} << 20) != 0 ||
      pthread_create(&thread, &attr, body, &caught) != 0 ||
      pthread_join(thread, nullptr) != 0)
    return 1;
  std::cout << caught << '\n';
  return std::cout.flush() ? 0 : 1;
}
