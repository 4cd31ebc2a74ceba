// interp.h: running handlers.
#pragma once

#include <cstdint>

// Runs the handler named `message` of the script at `loc` (`len` bytes) in the stack file.
int scriptret(uint32_t loc, uint32_t len, const char* message);
