// reader_stack.h: the home stack the stack reader's fuzz target reads, and its seeds.
#pragma once

#include <string>

#include "tools/lib/stack_writer.h"

// The showcase's home stack (every kind of part) compiled with its card-sized background
// pictures replaced: the one in four planes by a small one, the packed one (the packed form is
// always card-sized) by none. The reader decodes and encodes again every picture of every
// input, and the two card-sized ones were most of its time; the picture decoder's target reads
// the packed form. `source_dir` is the repository's folder.
bool reader_stack_files(const std::string& source_dir, stackwrite::Files& files, std::string& error);
