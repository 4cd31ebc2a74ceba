// marker.h: the map question's marker, the square that blinks on the place asked about, and
// how close two places of one section may lie for a player to tell which the marker means.
#pragma once

// The marker icon's upper-left corner lies this far left of and above the place.
constexpr int kMarkerPlaceOffset = 16;
// The part of the icon that blinks, a square frame with a dot in it, from the icon's corner
// (both corners included): 14 pixels wide and 13 high, the place at its middle.
constexpr int kMarkerSquareLux = 10, kMarkerSquareLuy = 11;
constexpr int kMarkerSquareRlx = 23, kMarkerSquareRly = 23;
constexpr int kMarkerSquareWidth = kMarkerSquareRlx - kMarkerSquareLux + 1;
constexpr int kMarkerSquareHeight = kMarkerSquareRly - kMarkerSquareLuy + 1;

// True when markers on the two places would overlap. The map shows the countries but no dot
// for a city, so the player reads the marker's place from the square alone: when a square on one
// place would overlap a square on the other, the other place lies within half a square of the
// marker's edge, and the player cannot tell which of the two it means. Places a square's width
// apart (or a height, up and down) are told apart.
constexpr bool markers_overlap(int x1, int y1, int x2, int y2) {
    const int dx = x1 > x2 ? x1 - x2 : x2 - x1;
    const int dy = y1 > y2 ? y1 - y2 : y2 - y1;
    return dx < kMarkerSquareWidth && dy < kMarkerSquareHeight;
}
