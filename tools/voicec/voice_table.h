// voice_table.h: the voice builder's table: one voice a line, "number | name | kind | source".
// A voice is speech (espeak-ng in a language), an effect (a SoX synthesis line) or music (an ABC
// tune rendered with a General MIDI sound font).
#pragma once

#include <string>
#include <vector>

enum class VoiceKind { Speech, Effect, Music };

struct VoiceLine {
    int number;            // the file "%d.snd"
    std::string name;      // as the index lists it (the player upper-cases it)
    VoiceKind kind;
    std::string language;  // speech: an espeak-ng voice name (en-gb, es-419, sw...)
    std::string source;    // speech: what is said (UTF-8); effect: SoX's arguments after the
                           // output file; music: the ABC file, as a path usable from here
    std::string about;     // the comment lines just above, if any: what the sound is
    int line;              // in the table, for messages
};

// Reads the table; on a fault returns false with "file:line: message" in `error`. Music files are
// named relative to the table's folder and must exist.
bool read_voice_table(const std::string& path, std::vector<VoiceLine>& voices, std::string& error);
// The sound index for the voices: the count, then "number name" lines.
std::string sound_index_text(const std::vector<VoiceLine>& voices);
// "speech LANG", "effect" or "music", as the table writes the kind.
std::string kind_text(const VoiceLine& v);
// SoX's arguments of an effect line, split at blanks (the table has no quoting).
std::vector<std::string> effect_arguments(const VoiceLine& v);
