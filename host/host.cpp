// host.cpp: the host layer's shared state (filled in by the foundation work).
