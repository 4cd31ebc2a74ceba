// backend.h: what a back end (window or headless) gives the host layer underneath host.h,
// and the calls it makes back into the host when input arrives.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "host/host.h"

struct HostBackend {
    virtual ~HostBackend() = default;
    virtual bool open(const HostOptions& options) = 0;
    virtual void close() = 0;
    virtual void pump(bool idle) = 0;
    virtual uint64_t now_ms() = 0;                // since start
    virtual time_t wall_clock_start() = 0;        // the wall clock at start
    virtual void delay_ms(unsigned ms) = 0;       // waits, pumping
    virtual void screen_changed() = 0;            // video memory or the pointer changed
    virtual int scale() = 0;                      // the scale the screen is shown at now
};

std::unique_ptr<HostBackend> make_headless_backend();
std::unique_ptr<HostBackend> make_sdl_backend();

// ---- audio ----------------------------------------------------------------------------------

struct Mixer;

// The host's stream as a back end's audio output plays it: the mixer, and the lock that guards
// it between the main thread and an audio thread.
struct AudioStream {
    std::mutex& lock;
    Mixer& mixer;
};

// Where a back end sends the stream: an audio device (the window) or a WAV capture rendered in
// virtual time (headless). Going away, it stops (a device waits for a running callback).
struct AudioOutput {
    virtual ~AudioOutput() = default;
    // The sample position at which a change made now falls in the stream.
    virtual uint64_t position() = 0;
    // Virtual time has advanced to `now_ms`.
    virtual void advance(uint64_t now_ms) {}
    // How long the device takes to play out one buffer it was given (0: no device).
    virtual double buffer_ms() const { return 0; }
};

// The output of the back end the options choose, or none (the program plays silently). False
// when the output asked for cannot be made (a capture file that cannot be written).
bool make_audio_output(const HostOptions& options, AudioStream stream,
                       std::unique_ptr<AudioOutput>* output);
// Headless: a capture into options.audio_file, none without one. Window: the audio device.
bool make_headless_audio(const HostOptions& options, AudioStream stream,
                         std::unique_ptr<AudioOutput>* output);
std::unique_ptr<AudioOutput> make_sdl_audio(AudioStream stream);

// Input from a back end, as the devices' interrupts delivered it.
void host_input_key(uint8_t scan, bool pressed);   // a PC scan code (set 1), pressed or released
void host_input_break();                           // Ctrl-Break, or the window closed
void host_input_mouse(int x, int y, int buttons);  // screen position, button bits 1 left 2 right 4 middle
void host_request_quit();
void host_input_message(const char* text);         // a message typed for the engine

// The card's origin on the screen of the mode in force.
void host_card_origin(unsigned mode, int* x, int* y);

// Internal services of the host layer shared by its files.
void host_screen_changed();                     // tell the back end to show the screen anew
void host_mouse_set_limits(int max_x, int max_y);
int host_scale();
bool host_files_open(const std::string& data_dir, bool player_files);   // files.cpp
void host_files_close();   // files.cpp: the run's scratch directory goes
void host_video_reset();                        // vga.cpp
void host_input_reset();                        // input.cpp
uint8_t* host_plane(int p);                     // vga.cpp: plane p of the EGA/VGA memory
uint8_t* host_herc_page();                      // vga.cpp
uint16_t* host_text_cells();                    // vga.cpp: mode 3's cells
void host_bell();                               // text.cpp
void host_text_home();                          // text.cpp
const uint8_t* host_glyph(unsigned char c);     // text.cpp: the 8 x 16 glyph of a character

// The adapter's state as the presenter reads it.
struct VideoState {
    unsigned mode;                 // BIOS mode: 3 text, 6 Hercules, 0x10, 0x11, 0x12
    const uint8_t* planes[4];      // 64 KiB each at segment 0xA000
    const uint8_t* herc;           // 64 KiB at segment 0xB000
    bool herc_graphics;            // the Hercules mode control enables graphics on page 0
    const uint8_t* palette;        // 16 registers, 6-bit colour values
    const uint16_t* text;          // mode 3: 80 x 25 cells, character low byte, attribute high
};
VideoState host_video_state();
// The screen of a mode in pixels, and the size it is shown at for a scale.
void host_screen_size(unsigned mode, int* width, int* height);
void host_shown_size(unsigned mode, int scale, int* width, int* height);
