// link_main.cpp: the program of a layer's link check: linking it is the check; it does nothing.
int main() { return 0; }
