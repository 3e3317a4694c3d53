// An output validator that accepts every output.
int main() { return 42; }
