// sound.cpp: the sound index, the voices played from "%d.snd" files through the card's voice
// driver, and the speaker click that stands for them when there is no card.
#include "sound/sound.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/config.h"
#include "host/byteorder.h"
#include "host/host.h"
#include "host/voc.h"

int soundOn = 1;
unsigned Nsnd = 0;
sndkk1* sndidx = nullptr;
void (*sound_speaker_tune)(int tune) = nullptr;

namespace {

constexpr unsigned kVoicePollMs = 1;
constexpr unsigned kClickFrequency = 440;
constexpr int kAweleTune = 4;

// The voice the driver plays: kept until the driver is done with it, and never destroyed, as
// the audio thread may still read it while a program ends without shutting the driver down.
std::vector<uint8_t>& voice_memory = *new std::vector<uint8_t>;

void release_voice() { std::vector<uint8_t>().swap(voice_memory); }

void upcase(char* s) {
    for (; *s; ++s)
        if (*s >= 'a' && *s <= 'z') *s = char(*s - 'a' + 'A');
}

void free_index() {
    for (unsigned i = 0; i < Nsnd; ++i) std::free(sndidx[i].name);
    std::free(sndidx);
    sndidx = nullptr;
    Nsnd = 0;
}

// The rest of an index line, without the separator before the name and the line end after it.
bool read_name(FILE* f, std::string& name) {
    char line[kSndLineSize];
    if (!std::fgets(line, sizeof line, f)) return false;   // up to 79 characters
    size_t n = std::strlen(line);
    bool whole = n > 0 && line[n - 1] == '\n';
    if (!whole) {   // a longer line is cut: its remainder is not a next entry
        int c;
        while ((c = std::fgetc(f)) != EOF && c != '\n') {}
    }
    if (whole || n == sizeof line - 1) --n;   // the line end, or the last character of a cut line
    if (n > 0 && line[n - 1] == '\r') --n;
    name.assign(n > 0 ? line + 1 : line, n > 0 ? n - 1 : 0);
    return true;
}

void wait_voice_end() {
    while (ct_voice_status != 0 && !host_quit_requested()) host_delay_ms(kVoicePollMs);
}

// The whole file, or nothing when it does not fit into free far memory.
bool read_whole(FILE* f, std::vector<uint8_t>& data) {
    if (std::fseek(f, 0, SEEK_END) != 0) return false;
    long size = std::ftell(f);
    if (size < 0 || size > host_farcoreleft() || std::fseek(f, 0, SEEK_SET) != 0) return false;
    data.resize(size_t(size));
    return std::fread(data.data(), 1, data.size(), f) == data.size();
}

void speaker_voice(const char* name) {
    if (std::strcmp(name, "AWELE") == 0) {
        if (sound_speaker_tune) sound_speaker_tune(kAweleTune);
    } else {
        host_sound(kClickFrequency);
        host_nosound();
    }
    host_nosound();
}

// Hands the voice file's data blocks to the driver. A voice it cannot play is refused with a
// line on the error stream; the screen stays as it is.
void start_voice(FILE* f, int number) {
    std::vector<uint8_t> data;
    if (!read_whole(f, data)) return;   // does not fit: skipped
    std::string why = "file too short for a voice header";
    if (data.size() >= kVocFirstBlockWord + 2) {
        size_t first = le16(data.data() + kVocFirstBlockWord);
        why = "first data block lies past the end";
        if (first <= data.size()) {
            voice_memory = std::move(data);
            int result = ctvm_output(voice_memory.data() + first, voice_memory.size() - first, &why);
            if (result == 0) return;
            release_voice();
            if (result == kVoiceDriverIdle) return;   // no card started: silence
        }
    }
    std::fprintf(stderr, "%d.snd: voice refused: %s\n", number, why.c_str());
}

}  // namespace

void rdtexsidx(const char* path) {
    free_index();
    FILE* f = host_fopen(path, "r");
    if (!f) return;
    int n = 0;
    if (std::fscanf(f, "%d", &n) != 1 || n < 0) n = 0;
    std::vector<sndkk1> entries;
    std::string name;
    for (int i = 0; i < n; ++i) {
        int id = 0;
        if (std::fscanf(f, "%d", &id) != 1 || !read_name(f, name)) {
            host_printf("%s: entry %d of %d is not a sound number and name\n", path, i + 1, n);
            break;
        }
        char* stored = static_cast<char*>(std::malloc(name.size() + 1));
        std::memcpy(stored, name.c_str(), name.size() + 1);
        upcase(stored);
        entries.push_back({id, stored});
    }
    std::fclose(f);
    Nsnd = unsigned(entries.size());
    sndidx = static_cast<sndkk1*>(std::malloc(sizeof(sndkk1) * (entries.size() + 1)));
    if (!entries.empty())   // an index of no entries has no table to copy from
        std::memcpy(sndidx, entries.data(), sizeof(sndkk1) * entries.size());
}

int sndsrh(char* name) {
    upcase(name);
    if (std::strcmp(name, "HARPSICHORD") == 0) return kHarpsichordSound;
    for (unsigned i = 0; i < Nsnd; ++i)
        if (std::strcmp(sndidx[i].name, name) == 0) return sndidx[i].id;
    return kSndNotFound;
}

void play_voice(int flag, const char* name) {
    if (soundOn == 0) return;
    std::string upper = name ? name : "";
    if (ibmsprk == 1) {
        upcase(upper.data());
        speaker_voice(upper.c_str());
        return;
    }
    int number = flag != 0 ? flag : sndsrh(upper.data());
    char file[24];
    std::snprintf(file, sizeof file, "%d.snd", number);
    FILE* f = host_fopen(file, "rb");
    if (!f) return;
    wait_voice_end();
    release_voice();   // the driver is done with the previous voice
    start_voice(f, number);
    if (flag != 0) wait_voice_end();
    std::fclose(f);
}

void play_voice2(int flag, const char* name) {
    if (ct_voice_status != 0) return;
    play_voice(flag, name);
}

void sb_start() {
    ct_io_addx = kCardIoAddress;
    if ((ct_scan_card() & 4) == 0) {
        host_printf("Sound Blaster card not found.\n");
        return;
    }
    if (sbc_scan_int() == 0) {
        host_printf("int\n");
        return;
    }
    if (ctvm_init() == 0) ctvm_speaker(1);
}

void sb_shutdown() {
    ctvm_speaker(0);
    ctvm_terminate();
    release_voice();
}
