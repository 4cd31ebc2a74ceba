// voice_table.h: the voice builder's table: one voice a line, "number | name | language | text".
#pragma once

#include <string>
#include <vector>

struct VoiceLine {
    int number;            // the file "%d.snd"
    std::string name;      // as the index lists it (the player upper-cases it)
    std::string language;  // an espeak-ng voice name: en-gb, es, fr, sw...
    std::string text;      // what is said (UTF-8)
    int line;              // in the table, for messages
};

// Reads the table; on a fault returns false with "file:line: message" in `error`.
bool read_voice_table(const std::string& path, std::vector<VoiceLine>& voices, std::string& error);
// The sound index for the voices: the count, then "number name" lines.
std::string sound_index_text(const std::vector<VoiceLine>& voices);
