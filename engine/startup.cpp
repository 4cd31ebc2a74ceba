// startup.cpp: start-up in its order (memory check, configuration, tables, indexes, sound,
// video, handlers, the stack and its first card, the game), the main loop, and shutdown.
#include "engine/startup.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "base/arena.h"
#include "base/config.h"
#include "base/random.h"
#include "display/font.h"
#include "display/pcx.h"
#include "display/picindex.h"
#include "display/video.h"
#include "engine/mainloop.h"
#include "engine/wiring.h"
#include "engine/worldcheck.h"
#include "events/drivers.h"
#include "events/queue.h"
#include "game/game.h"
#include "host/host.h"
#include "script/lexer.h"
#include "script/store.h"
#include "script/variables.h"
#include "sound/sound.h"
#include "stack/button.h"
#include "stack/field.h"
#include "stack/objects.h"
#include "stack/stacktab.h"
#include "stack/textrsc.h"

char name[80] = "";
int mouse_missing = 0;
FILE* scrp = nullptr;
std::vector<std::string> startup_steps;

namespace {

bool keyboard_installed = false;
bool config_found = false;
std::string world_failure;   // the line that stops a world that cannot be played

// Start-up stops on a world that cannot be played: the line, seen for a while in the window.
const char* stop_for_world(std::string line) {
    world_failure = std::move(line);
    return world_failure.c_str();
}

// The keywords: without them no script line can be read.
void read_vocabulary() {
    std::string path = host_data_path("voca.has");
    if (!host_file_exists("voca.has")) {
        vocaidxrd(nullptr);
        host_printf("roamways: cannot open %s: no script will run\n", path.c_str());
    } else if (!vocaidxrd(host_fopen("voca.has", "rb"))) {   // it reads and closes the file
        host_printf("roamways: %s is damaged: scripts will stop at the keywords it lacks\n",
                    path.c_str());
    }
}

void step(const char* what) { startup_steps.emplace_back(what); }

bool enough_memory() {
    long free_bytes = host_farcoreleft();
    host_clear_text_screen();
    if (free_bytes > kLeastFarMemory) return true;
    long need = kFarMemoryShown - free_bytes;
    host_printf("%cSorry, but you really don't have enough\nRAM memory to run me\n", 7);
    host_printf("Try freeing up some: you need %ld more bytes (%ld KB)\n\n", need, need / 1024);
    host_delay_ms(4000);
    return false;
}

void choose_sound() {
    if (sound_blaster != 1) return;
    unsigned scan = ct_scan_card();
    if (scan & 3) {
        sb_start();
    } else {
        sound_blaster = 0;
        ibmsprk = 1;
    }
}

void choose_video() {
    old_mode = uint16_t(get_video());
    unsigned mode = config_video_mode(vmode);
    if (mode == 0) {
        // No mode the program knows: the card would have nowhere to go, so VGA it is. Without
        // roamways.cfg that has been said already.
        if (config_found) std::fprintf(stderr, "roamways: roamways.cfg names no video mode (\"%s\"); using VGA\n", vmode);
        mode = kModeVGA;
    }
    set_video(mode);
}

// Steps 5 to 22; returns the failure message, or nullptr when the main loop may run.
const char* start_subsystems(int argc, const char* const* argv) {
    step("tables");
    flddataalloc();
    cicnsidxrd();
    if (!cicnf) cicnf = host_fopen("clricons", "rb");
    bmpidxrd();
    if (!sbmpf) sbmpf = host_fopen("sbmp", "rb");
    step("switches");
    set_up_flag();
    step("sound index");
    rdtexsidx("snd.idx");
    step("sound");
    choose_sound();
    step("video");
    choose_video();
    if (!bufcharimgalloc()) return "can't Allocate memory for bufcharimg\n";
    if (argc >= 2 && argv[1] && argv[1][0] == '!') debugMode = 1;
    set_screen(0);
    objectalloc();
    if (!ButtonAlloc()) return "Can't Allocate memory for button.\n";
    if (!FieldAlloc()) return "Can't Allocate memory for field.\n";
    step("keyboard");
    install_keyboard();
    keyboard_installed = true;
    step("mouse");
    if (!mouse_chk()) {
        mouse_missing = 1;
        return "";
    }
    Mouse_reset();
    if (std::strcmp(mouse_type, "MICRO-SOFT") == 0)
        MMouseEventSet();
    else
        LMouseEventSet();
    host_set_message_handler(MessageEventHandler);
    step("arena");
    texttaballoc();
    ssloc_alloc();
    initmem();
    step("stack table");
    if (std::string bad = world_unplayable(); !bad.empty()) return stop_for_world(bad);
    setcurrentstack(0);
    lpcxbufalloc();
    step("fonts");
    std::snprintf(name, sizeof name, "%s", "iconlib.icn");
    InitIcon(name);
    fontalloc();
    std::snprintf(name, sizeof name, "%s", "sysfont.fnt");
    InitFont(name);
    step("vocabulary");
    read_vocabulary();
    reset_variables();
    if (!GbufAlloc()) return "Can't Allocate memory for graph.\n";
    if (!dlgimg_alloc()) return "Dialoger: Not enough memory !";
    return nullptr;
}

const char* start_game() {
    step("first card");
    stackret();
    if (std::string bad = first_card_unreadable(); !bad.empty()) return stop_for_world(bad);
    step("game");
    start_rwgame();
    return nullptr;
}

}  // namespace

void shutdown_system() {
    step("shutdown");
    if (scrp) std::fclose(scrp);
    scrp = nullptr;
    host_remove("script");
    host_remove("screen.tmp");
    host_remove("textrsc1.tmp");
    step("mouse off");
    Restore_Lmouse();
    if (keyboard_installed) {
        step("keyboard off");
        restore_keyboard();
        keyboard_installed = false;
    }
    if (sound_blaster == 1) {
        step("sound off");
        sb_shutdown();
    }
    step("video off");
    restore_video();
    if (mouse_missing) host_printf("Mouse Driver Not Installed.\n");
}

int roamways_run(int argc, const char* const* argv) {
    connect_layers();
    startup_steps.clear();   // the steps of this run
    step("memory");
    if (!enough_memory()) return kLowMemoryStatus;
    objinit();
    random_seed_from_clock();
    screenlock = 0;
    scrp = host_fopen("script", "w");
    step("configuration");
    config_found = read_config() != 0;
    if (!config_found)
        std::fprintf(stderr, "roamways: no roamways.cfg in %s: VGA, no sound (run setup to choose)\n",
                     host_data_dir().c_str());
    world_failure.clear();
    const char* failure = start_subsystems(argc, argv);
    if (failure == nullptr) failure = start_game();
    if (failure == nullptr) {
        step("main loop");
        Send_Msg(kEvOpenStack);
        process_queue();
        host_write_exit_files();
    } else if (*failure) {
        host_printf("%s", failure);
        if (!world_failure.empty()) host_delay_ms(kWorldMessageMs);
    }
    shutdown_system();
    return world_failure.empty() ? 0 : kWorldStatus;
}
