// roamways_reads_test.cpp: being written.
