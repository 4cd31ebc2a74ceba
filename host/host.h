// host.h: the one interface the engine sees of the machine under it, standing where the PC,
// DOS, the BIOS, the display adapter, the mouse driver and the speaker were.
//
// Back ends (host/sdl, host/headless) implement the presentation, input and time underneath;
// everything here behaves the same in both. Input reaches the engine only at pump points:
// host_pump, the delays, and the screen transfers, as interrupts reached the original program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

// ---- start and stop --------------------------------------------------------------------------

struct HostOptions {
    bool headless = false;
    std::string data_dir;        // the data directory: every file the system opens lies in it
    std::string events_file;     // headless: the event script
    std::string screenshot_file; // written at exit
    std::string aspect_screenshot_file;   // written at exit, the 4:3 view
    std::string dump_file;       // state dump written at exit
    std::string audio_file;      // headless: WAV capture of what would have been heard
    int scale = 0;               // 0: the back end chooses
    int volume = 100;            // percent
    bool fullscreen = false;
    // Headless: after this many busy pumps with no wait for input between them, every further
    // busy pump is a Ctrl-Break, so that a handler looping for ever ends as the user would end
    // it (the fuzz targets' and the soak test's watchdog). 0: never.
    long break_after_busy_pumps = 0;
    bool player_files = false;   // never write the world: the player's files go to their own directories
};

// Opens the back end (window or headless). Returns false with a message on stderr when it cannot.
bool host_open(const HostOptions& options);
// Writes what was asked for at exit, closes the window and the audio device.
void host_close();
bool host_is_headless();

// ---- files in the data directory ------------------------------------------------------------

// Names come from data and scripts: a name with a directory part, "..", or an absolute path is
// refused (nullptr, errno EACCES). Existing files are found whatever the case of their names.
//
// When the data directory is not writable, or `player_files` is set (an installed world), or
// ROAMWAYS_WORLD_READONLY=1, the world is never written: the files the program writes go to the
// player's directories ("roamways.cfg" and "window.conf" to $XDG_CONFIG_HOME/roamways, the
// scratch files to a private directory of the run removed at the end, "sgame.dat" and any other
// name to $XDG_DATA_HOME/roamways, copied from the world the first time it is written), and
// reading looks in the player's directory of the name first, then in the world.
FILE* host_fopen(const char* name, const char* mode);
// A number for a stream host_fopen opened for reading and the file as it is: the same for as
// long as the file keeps the size and modification time it had when the number was given (what
// was decoded from the file may be kept under it), a new one once it has changed (the stream's
// buffer is then dropped, so that what is read next comes from the file as it is now); 0 for
// any other stream. Each opening gets numbers of its own, and no number is given twice.
// The file is looked at the first time its number is asked for after host_files_look_again, and
// the number given then holds until the next look.
uint64_t host_file_identity(FILE* file);
// Files may have changed since they were last looked at (a new card is read).
void host_files_look_again();
int host_remove(const char* name);   // 0 when removed or not there
bool host_file_exists(const char* name);
// The full path of a data-directory name (resolved case-insensitively when the file exists);
// empty when the name is refused.
std::string host_data_path(const char* name);
// The path a write of the name goes to: the world's file, or the player's copy (made from the
// world's the first time, as host_fopen makes it); empty when the name is refused or the player's
// directory is unusable. A file replaced in one step is written beside it and renamed over it.
std::string host_write_path(const char* name);
// Replaces the data-directory file `name` by `size` bytes in one step: they are written to a new
// file beside it, flushed to the disk, and that file is moved over the old one, so that the file
// holds the old bytes or the new ones whenever the program is stopped. false (errno set) when a
// step fails: the old file is then as it was and the new one is removed.
bool host_replace_file(const char* name, const void* data, size_t size);
// For tests: called before each step of host_replace_file with its number from 0 (making the new
// file, each write of at most kReplaceChunk bytes, the flush, the move); a non-zero
// return fails that step with it as errno.
constexpr size_t kReplaceChunk = 64;
extern int (*host_replace_step)(int step);
const std::string& host_data_dir();
bool host_player_files();          // the player's directories are in use
// The player's configuration directory ($XDG_CONFIG_HOME/roamways), whether or not the world is
// written; empty when there is none.
std::string host_config_dir();

// ---- messages -------------------------------------------------------------------------------

// The system's printf: to stderr and onto the screen as text in the top-left corner.
// A bell character (7) sounds the bell.
int host_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void host_puts_screen(const char* text);   // the screen half of host_printf
void host_clear_text_screen();             // the text cursor back to the top-left corner

// ---- far memory -----------------------------------------------------------------------------

// The free far-memory figure (farcoreleft). ROAMWAYS_FAR_MEMORY sets it (bytes), for tests.
long host_farcoreleft();
// Far allocation from that budget; nullptr when the figure is too small.
void* host_farmalloc(size_t size);
void host_farfree(void* block);

// ---- time -----------------------------------------------------------------------------------

constexpr long kTicksPerDay = 1573040;     // BIOS timer ticks from midnight to midnight
uint32_t host_bios_ticks();                // interrupt 0x1A function 0: ticks since midnight
uint64_t host_ms();                        // milliseconds since start (virtual when headless)
time_t host_time();                        // wall-clock seconds (virtual when headless)
void host_delay_ms(unsigned ms);           // waits, pumping input

// Delivers what input has arrived. `idle` says that the engine has nothing to do but wait:
// then headless time may jump ahead to the next scripted event.
void host_pump(bool idle);
// Set when the user asked the program to stop (window closed): the break handler has been called.
bool host_quit_requested();

// ---- interrupts -----------------------------------------------------------------------------

using host_isr = void (*)();
constexpr int kIntKeyboard = 0x09;
constexpr int kIntCtrlBreak = 0x1B;
host_isr host_getvect(int vector);
void host_setvect(int vector, host_isr handler);
void host_disable();   // around the main thread's queue updates; input only arrives at pump points
void host_enable();

// ---- BIOS keyboard --------------------------------------------------------------------------

// The BIOS keyboard interrupt: reads the key of the current keyboard interrupt into the
// BIOS buffer and the status word. The default handler of vector 9; the program's own handler
// calls it first, as it chained to the saved vector.
void host_bios_int9();
uint16_t host_bios_kbd_peek();    // interrupt 0x16 function 1: 0 when no key waits, else the key word
uint16_t host_bios_kbd_read();    // interrupt 0x16 function 0: scan code high byte, character low byte
uint8_t host_bios_kbd_flags();    // 0040:0017: 1 right Shift, 2 left Shift, 4 Ctrl, 8 Alt

// ---- the mouse driver (interrupt 0x33) ------------------------------------------------------

using host_mouse_handler = void (*)(int mask, int buttons, int x, int y);
int host_mouse_reset();           // function 0: 0 when no driver; resets the show counter to -1
void host_mouse_show();           // function 1
void host_mouse_hide();           // function 2
int host_mouse_status(int* x, int* y);   // function 3: button state
void host_mouse_set_handler(int mask, host_mouse_handler handler);   // function 12
bool host_mouse_visible();        // the driver draws its pointer while this holds

// ---- video ----------------------------------------------------------------------------------

constexpr unsigned kModeText = 0x03;
constexpr unsigned kModeHerc = 0x06;
constexpr unsigned kModeEGA = 0x10;
constexpr unsigned kModeMCGA = 0x11;
constexpr unsigned kModeVGA = 0x12;

unsigned host_bios_get_mode();              // interrupt 0x10 AH = 0x0F
void host_bios_set_mode(unsigned mode);     // interrupt 0x10 AH = 0: clears the screen, default palette
void host_bios_set_palette(int reg, int value);   // interrupt 0x10 AX = 0x1000
void host_poke_bios_mode(uint8_t mode);     // the video-mode byte at 0040:0049
void host_outp(unsigned port, uint8_t value);     // sequencer, graphics controller, Hercules ports

// Video memory at segment 0xA000: four planes of 64 KiB. Writes go to the planes enabled by
// the map mask (sequencer register 2); reads come from the plane of the read map select.
void host_vga_write(uint32_t offset, const uint8_t* bytes, size_t count);
void host_vga_fill(uint32_t offset, uint8_t value, size_t count);
// Rows of count bytes: as host_vga_write of each row in turn, row r from bytes + r * src_stride
// to offset + r * dst_stride, the screen told of the change once.
void host_vga_write_rows(uint32_t offset, uint32_t dst_stride, const uint8_t* bytes,
                         size_t src_stride, size_t count, int rows);
uint8_t host_vga_read(uint32_t offset);
// The keyboard's focus frame, drawn by the presenter over the picture and never into video
// memory: a rectangle in screen pixels of the mode in force (corners included); x1 < x0 hides it.
void host_set_focus_frame(int x0, int y0, int x1, int y1);
// The Hercules graphics page at segment 0xB000.
void host_herc_write(uint32_t offset, const uint8_t* bytes, size_t count);

// ---- speaker --------------------------------------------------------------------------------

void host_sound(unsigned frequency);   // speaker on, square wave at that frequency
void host_nosound();                   // speaker off

// ---- requests of the event script and the command line --------------------------------------

// A message typed for the engine (the headless script's `do TEXT`): the engine's handler is
// called with the text when the event arrives, as the mouse driver calls its handler.
using host_message_handler = void (*)(const char* text);
void host_set_message_handler(host_message_handler handler);

// The engine gives the host the writer of its state dump (JSON text).
using host_dump_writer = std::string (*)();
void host_set_dump_writer(host_dump_writer writer);
// The screen's own pixels at the mode's resolution (640 x 350, 720 x 348, 640 x 480, or the
// text screen's 640 x 400).
bool host_write_screenshot(const char* png_path);
// The 4:3 view: the width a whole number of times (the scale), the rows blended to fit.
bool host_write_aspect_screenshot(const char* png_path);
bool host_write_dump(const char* json_path);
// Writes the screenshot and the state dump that the command line asked for, once: the engine
// calls it when its main loop ends, before shutdown changes the screen; host_close otherwise.
void host_write_exit_files();
