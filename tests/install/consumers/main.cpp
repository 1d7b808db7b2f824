// Starts and ends: the library's static objects are built and destroyed on the way.
int main() { return 0; }
