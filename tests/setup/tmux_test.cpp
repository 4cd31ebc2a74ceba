// tmux_test.cpp: being written.
