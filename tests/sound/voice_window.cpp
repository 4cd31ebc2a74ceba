// voice_window.cpp: opens the window with the sound card on, plays a long voice (40 seconds) and waits
// for it, as play_voice(n) does; a close request must end the wait and the program at once.
// Usage: voice_window DIR (the data directory it makes its world in).
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "base/config.h"
#include "host/host.h"
#include "host/voc.h"
#include "sound/sound.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: voice_window DIR\n");
        return 2;
    }
    std::string dir = argv[1];
    std::ofstream(dir + "/roamways.cfg") << " VGA MICRO-SOFT SOUND-BLASTER NONE";
    std::vector<uint8_t> voice = voc_write_8bit(std::vector<uint8_t>(40 * 10000, 200), 156);   // fits in far memory
    std::ofstream(dir + "/60.snd", std::ios::binary).write(reinterpret_cast<const char*>(voice.data()), long(voice.size()));

    HostOptions options;
    options.data_dir = dir;
    if (!host_open(options)) return 1;
    read_config();
    if (sound_blaster != 1 || (ct_scan_card() & 3) == 0) {
        std::printf("voice_window: no sound card\n");
        host_close();
        return 1;
    }
    sb_start();
    host_bios_set_mode(kModeVGA);
    std::printf("voice_window: playing\n");
    std::fflush(stdout);
    play_voice(60, "");
    bool interrupted = ct_voice_status != 0;
    sb_shutdown();
    host_close();
    std::printf("voice_window: %s\n", interrupted ? "closed while the voice played" : "the voice ended");
    return interrupted ? 0 : 1;
}
