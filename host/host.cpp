// host.cpp: the host layer's start and stop, time, far memory and interrupt vectors; the
// back end chosen at start does the presenting, the input and the clock underneath.
#include "host/host.h"

#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "host/audio.h"
#include "host/backend.h"

namespace {

std::unique_ptr<HostBackend> backend;
HostOptions options;
bool quit_requested = false;
bool exit_files_written = false;

host_isr vectors[256] = {};

constexpr long kDefaultFarMemory = 520000;
long far_free = -1;
std::unordered_map<void*, size_t> far_blocks;   // the size of every block given out

void init_far_free() {
    if (far_free >= 0) return;
    far_free = kDefaultFarMemory;
    if (const char* v = std::getenv("ROAMWAYS_FAR_MEMORY")) {
        char* end = nullptr;
        long n = std::strtol(v, &end, 10);
        if (end != v && n >= 0) far_free = n;
    }
}

}  // namespace


bool make_audio_output(const HostOptions& options, AudioStream stream,
                       std::unique_ptr<AudioOutput>* output) {
    if (options.headless) return make_headless_audio(options, stream, output);
    *output = make_sdl_audio(stream);
    return true;
}

bool host_open(const HostOptions& opts) {
    options = opts;
    quit_requested = false;
    exit_files_written = false;
    if (!host_files_open(opts.data_dir, opts.player_files)) return false;
    host_video_reset();
    host_input_reset();
    vectors[kIntKeyboard] = host_bios_int9;
    vectors[kIntCtrlBreak] = nullptr;
    backend = opts.headless ? make_headless_backend() : make_sdl_backend();
    if (!backend || !backend->open(opts)) {
        backend.reset();
        return false;
    }
    host_audio_set_volume(opts.volume);
    host_audio_open(opts);
    return true;
}

void host_write_exit_files() {
    if (exit_files_written || !backend) return;
    exit_files_written = true;
    if (!options.screenshot_file.empty()) host_write_screenshot(options.screenshot_file.c_str());
    if (!options.aspect_screenshot_file.empty())
        host_write_aspect_screenshot(options.aspect_screenshot_file.c_str());
    if (!options.dump_file.empty()) host_write_dump(options.dump_file.c_str());
}

void host_close() {
    if (backend) {
        host_write_exit_files();
        host_audio_close();
        backend->close();
        backend.reset();
    }
    host_files_close();   // the run's scratch directory goes with it
}

bool host_is_headless() { return options.headless; }

// ---- far memory

long host_farcoreleft() {
    init_far_free();
    return far_free;
}

void* host_farmalloc(size_t size) {
    init_far_free();
    if (size == 0 || long(size) > far_free) return nullptr;
    void* p = std::calloc(1, size);
    if (p == nullptr) return nullptr;
    far_free -= long(size);
    far_blocks[p] = size;
    return p;
}

// A freed block is free far memory again, as DOS gave it back.
void host_farfree(void* block) {
    if (block == nullptr) return;
    auto it = far_blocks.find(block);
    if (it != far_blocks.end()) {
        far_free += long(it->second);
        far_blocks.erase(it);
    }
    std::free(block);
}

// ---- time

uint64_t host_ms() { return backend ? backend->now_ms() : 0; }

time_t host_time() {
    if (!backend) return std::time(nullptr);
    return backend->wall_clock_start() + time_t(backend->now_ms() / 1000);
}

uint32_t host_bios_ticks() {
    time_t now = host_time();
    struct tm local {};
    localtime_r(&now, &local);
    uint64_t ms_of_day = uint64_t(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * 1000 +
                         host_ms() % 1000;
    // 1573040 ticks a day: 18.2065 a second.
    return uint32_t(ms_of_day * uint64_t(kTicksPerDay) / 86400000ull);
}

void host_delay_ms(unsigned ms) {
    if (backend) backend->delay_ms(ms);
}

void host_pump(bool idle) {
    if (backend) backend->pump(idle);
}

bool host_quit_requested() { return quit_requested; }
void host_request_quit() { quit_requested = true; }

void host_screen_changed() {
    if (backend) backend->screen_changed();
}

int host_scale() { return backend ? backend->scale() : 1; }

// ---- interrupts

host_isr host_getvect(int vector) { return vectors[vector & 0xFF]; }
void host_setvect(int vector, host_isr handler) {
    vectors[vector & 0xFF] = handler;
    // A close request that came before the program had its break handler is not lost.
    if ((vector & 0xFF) == kIntCtrlBreak && handler && quit_requested) handler();
}
void host_disable() {}
void host_enable() {}

void host_input_break() {
    if (host_isr h = vectors[kIntCtrlBreak]) h();
}
