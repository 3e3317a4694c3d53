// Accepts exactly "A B\n" with integers |A|, |B| <= 2 * 10^9 written without
// leading zeros or a plus sign: exit 42, else 43 with the reason.
#include <cstdio>
#include <cstdlib>
#include <string>

[[noreturn]] void refuse(const char *why) {
  std::fprintf(stderr, "sum_validator: %s\n", why);
  std::exit(43);
}

// Reads one integer up to the byte `after`, which must follow it.
long long number(int after) {
  std::string digits;
  int c = std::getchar();
  bool negative = c == '-';
  if (negative) c = std::getchar();
  while (c >= '0' && c <= '9' && digits.size() < 12) {
    digits += static_cast<char>(c);
    c = std::getchar();
  }
  if (digits.empty() || c != after)
    refuse("expected an integer and one separator");
  if (digits.size() > 1 && digits[0] == '0') refuse("a leading zero");
  if (negative && digits == "0") refuse("minus zero");
  long long value = std::stoll(digits);
  if (value > 2000000000) refuse("a number outside -2*10^9..2*10^9");
  return negative ? -value : value;
}

int main() {
  number(' ');
  number('\n');
  if (std::getchar() != EOF) refuse("text after the second number");
  return 42;
}
