// cli_test.cpp: being written.
