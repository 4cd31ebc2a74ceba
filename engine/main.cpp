// main.cpp: the roamways program entry.
int main() { return 0; }
