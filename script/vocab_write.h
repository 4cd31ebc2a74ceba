// vocab_write.h: turns the keyword list ("WORD CODE" lines) into the vocabulary file voca.has.
#pragma once

#include <string>

// Parses the keyword list and returns the text of voca.has: for each of the 32 buckets its
// count, then its words with their codes, each word in the bucket of its hash value, in the
// order of the list. On a fault returns false with "line N: message" in error.
bool voca_compile(const std::string& source, std::string& out, std::string& error);
