// script_check.h: the stack compiler's check of scripts: each handler lexed with the
// vocabulary as the player reads it, for statements the player does not know, IF and REPEAT
// structures that do not close, buttons and fields a script names that its card or background
// lacks, and GO to a card the stack lacks.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/lib/stack_source.h"

namespace scriptcheck {

// Keyword codes by word, as "WORD CODE" lines of the vocabulary's source.
using Vocabulary = std::map<std::string, int16_t>;
bool read_vocabulary(const std::string& path, Vocabulary& out, std::string& error);

// Warnings "file:line: warning: ..." for every script of stack s; world holds every stack
// compiled with it (s among them), for GO to a card of another stack.
void check(const stacksrc::Stack& s, const std::vector<const stacksrc::Stack*>& world,
           const Vocabulary& words, std::vector<std::string>& warnings);

}  // namespace scriptcheck
