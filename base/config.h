// config.h: the configuration file roamways.cfg (written by setup) and the developer switches
// file roamways.swi, both read once at start.
#pragma once

// A word and its terminator: room for the longest word acted on ("SOUND-BLASTER"); longer words
// are cut.
constexpr int kConfigWordSize = 16;

extern char vmode[kConfigWordSize];
extern char mouse_type[kConfigWordSize];
extern char sound_type[kConfigWordSize];
extern char printer_type[kConfigWordSize];
extern int sound_blaster;
extern int ibmsprk;

extern int cb, bb, cf, bf, cd, bg, st;

// Reads roamways.cfg from the data directory into the four words and sets sound_blaster or
// ibmsprk. Returns the number of words read (0 when the file is missing).
int read_config();
// The video mode a configured word names, or 0 when it names none.
unsigned config_video_mode(const char* word);

void set_up_flag();
int chk_showcbscript();
int chk_showbbscript();
int chk_showcfscript();
int chk_showbfscript();
int chk_showcdscript();
int chk_showbgscript();
int chk_showstscript();
