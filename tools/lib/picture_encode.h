// picture_encode.h: pictures for the data files: PNG in the standard 16-colour palette read and
// written with libpng, encoded as run-length PCX (4 planes or 1) or as the packed card form,
// and decoded back for the dumper.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace picture {

// Colour indexes 0 to 15, row by row; 0 is black and 15 white in the standard palette.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

extern const uint8_t kStandardPalette[16][3];

// A PNG whose every pixel is one of the 16 colours (fully opaque); error names the first
// pixel that is not.
bool read_png(const std::string& path, Image& out, std::string& error);
bool write_png(const std::string& path, const Image& image, std::string& error);

struct PcxOptions {
    int planes = 4;             // 4: 16 colours; 1: black and white (a set bit is white)
    int x = 0, y = 0;           // the picture's place on the card (header xmin, ymin)
    bool transparent = false;   // header byte 12
};

// PCX with the 128-byte header the player reads: xmin/ymin give the place on the card; with
// 4 planes xmax/ymax are the last column and row, with 1 plane the width and height (the
// player takes them as such). The picture must lie on the 512 x 342 card.
bool encode_pcx(const Image& image, const PcxOptions& options, std::vector<uint8_t>& out,
                std::string& error);
// The packed form: a whole 512 x 342 card, rows of PackBits-packed 4-bit pixels. Colours 1,
// 3, 4, 5 and 13 have no packed code and are refused.
bool encode_packed(const Image& image, bool transparent, std::vector<uint8_t>& out,
                   std::string& error);

struct Decoded {
    Image image;
    PcxOptions options;
    bool packed = false;
    size_t consumed = 0;   // bytes of the picture, header included
};

// Decodes a picture at the start of data (PCX when byte 0 is 0x0A, else packed).
bool decode_picture(const uint8_t* data, size_t size, Decoded& out, std::string& error);

}  // namespace picture
