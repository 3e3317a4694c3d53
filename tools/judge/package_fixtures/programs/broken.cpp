// Does not compile.
int main() { return undeclared_name; }
