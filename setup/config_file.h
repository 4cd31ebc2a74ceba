// config_file.h: the words of roamways.cfg and the safe replacement of the file.
#pragma once

#include <string>

#include "setup/screens.h"

constexpr const char* kConfigName = "roamways.cfg";

// The words the file can hold, by choice row; the empty sound row writes no word.
extern const char* const kVideoWords[4];   // VGA EGA MCGA HERC
extern const char* const kMouseWords[3];   // MICRO-SOFT LOGITECH NONE
extern const char* const kSoundWords[3];   // SOUND-BLASTER IBM and none
extern const char* const kPrinterWord;     // NONE

// The file's bytes: each word after one space, no line end.
std::string config_text(const setup_choice& choice);

// Replaces dir/roamways.cfg with text: a new file is written completely beside it and moved over
// it, so the old file stays whole when anything fails. Returns false with a message in error.
bool write_config_file(const std::string& dir, const std::string& text, std::string& error);
