/* The sum fixture's input validator in C, built by a build script:
   exactly "A B\n" with |A|, |B| <= 2 * 10^9, no leading zeros, no plus
   sign, no minus zero. Exit 42 when valid, 43 otherwise. */
#include <stdio.h>
#include <stdlib.h>

static void refuse(const char *why) {
  fprintf(stderr, "validate: %s\n", why);
  exit(43);
}

/* One integer, then the byte `after`. */
static void number(int after) {
  int c = getchar(), digits = 0, first = 0;
  long long value = 0;
  int negative = c == '-';
  if (negative) c = getchar();
  while (c >= '0' && c <= '9' && digits < 12) {
    if (digits == 0) first = c;
    value = value * 10 + (c - '0');
    ++digits;
    c = getchar();
  }
  if (digits == 0 || c != after)
    refuse("expected an integer and one separator");
  if (digits > 1 && first == '0') refuse("a leading zero");
  if (negative && value == 0) refuse("minus zero");
  if (value > 2000000000LL) refuse("a number outside -2*10^9..2*10^9");
}

int main(void) {
  number(' ');
  number('\n');
  if (getchar() != EOF) refuse("text after the second number");
  return 42;
}
