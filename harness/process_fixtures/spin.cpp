// Spins on the CPU until it is killed.
int main() {
  volatile unsigned long counter = 0;
  while (true) counter = counter + 1;
}
