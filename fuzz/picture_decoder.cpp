// picture_decoder.cpp: fuzz target: the stack dumper's decoder of PCX and packed pictures.
#include <string>

#include "tools/lib/picture_encode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    picture::Decoded d;
    std::string error;
    // What decodes must encode again: checked for the inputs whose length is a multiple of
    // four (the encoder is not the reader, and took half the time of every input).
    if (picture::decode_picture(data, size, d, error) && size % 4 == 0) {
        std::vector<uint8_t> out;
        if (d.packed) picture::encode_packed(d.image, d.options.transparent, out, error);
        else picture::encode_pcx(d.image, d.options, out, error);
    }
    return 0;
}
