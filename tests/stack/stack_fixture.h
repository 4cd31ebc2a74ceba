// stack_fixture.h: what the stack tests share: the hand-made stack, stacks compiled from
// sources into a temporary data directory, and loading the first stack of a world.
#pragma once

#include <string>

#include "tests/support/test_support.h"
#include "tools/lib/stack_writer.h"

// The bytes of an annotated hex file (format at the top of handmade/ROAMWAYS.stk.hex).
std::string hex_bytes(const std::string& text);
// Copies the hand-made stack into dir, turning its .hex files into bytes.
void copy_handmade(const TempDir& dir);
// Compiles source text (named `name` in messages; pictures relative to base) into files.
stackwrite::Files compile(const std::string& text, const std::string& base = "",
                          const std::string& name = "test.src",
                          const std::vector<std::string>& picture_dirs = {});
// Writes files into dir.
void write_files(const TempDir& dir, const stackwrite::Files& files);
// Compiles a one-stack world into dir.
void compile_world(const TempDir& dir, const std::string& text);
// Opens the headless host on dir and loads stack 0 as start-up does, from the state a process
// starts with.
void load_world(const TempDir& dir);

// A small stack with two backgrounds and three cards, for the readers' tests.
extern const char* const kSmallStack;
