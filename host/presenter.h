// presenter.h: turns the adapter's memory into the pixels the screen shows, for the mode in force.
#pragma once

#include <cstdint>
#include <vector>

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;   // 0xRRGGBB, row by row
};

// The screen at its own resolution, with the mouse pointer while the driver shows it.
Picture present_native();
// The screen as shown at a scale: a whole number of times as high, at the mode's aspect.
Picture present_scaled(int scale);
// The same, kept by the presenter until its next call: only the rows whose adapter bytes
// changed since the last call (and the rows the pointer covered or covers) are made again.
const Picture& present_shown(int scale);
// The rows of that picture the last present_shown made again, as [*from, *to) (empty when it
// made none); all of them when it made the picture anew.
void present_shown_rows(int* from, int* to);
// The screen at the 4:3 aspect the monitor showed it at: its width a whole number of times
// its own (scale), its rows stretched to three quarters of that width and blended where a row
// of the view falls between two rows of the screen; no column is dropped or doubled unevenly.
Picture present_aspect(int scale);
// The colour of a 6-bit palette value (red, green, blue at two intensities each).
uint32_t palette_colour(uint8_t value);

bool write_png(const char* path, const Picture& picture);
