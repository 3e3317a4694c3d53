// An input validator that only reads two numbers: it accepts mangled
// copies (extra tokens, blank lines, huge values).
#include <cstdio>

int main() {
  long long a, b;
  return std::scanf("%lld %lld", &a, &b) == 2 ? 42 : 43;
}
