// golden.cpp: the golden-picture comparison shared by the picture tests.
#include "tests/support/golden.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "display/video.h"
#include "host/png.h"
#include "tools/drawcard/card_png.h"

namespace fs = std::filesystem;

namespace {

bool updating() {
    const char* u = std::getenv("ROAMWAYS_UPDATE_GOLDEN");
    return u != nullptr && std::string(u) == "1";
}

std::string golden_path(const GoldenPlace& place, const std::string& name) {
    return place.golden_dir + "/" + name + ".png";
}

// Compares `ours` (0xRRGGBB) with the golden file; on a difference writes the difference picture.
std::string compare(int width, int height, const std::vector<uint32_t>& ours,
                    const GoldenPlace& place, const std::string& name) {
    const std::string golden = golden_path(place, name);
    int w = 0, h = 0;
    std::vector<uint32_t> theirs;
    std::string error;
    if (!read_png_rgb(golden, w, h, theirs, error)) return error;
    if (w != width || h != height)
        return golden + " is " + std::to_string(w) + " x " + std::to_string(h) + ", not " +
               std::to_string(width) + " x " + std::to_string(height);
    std::vector<uint8_t> diff(ours.size() * 3);
    size_t differ = 0;
    for (size_t i = 0; i < ours.size(); i++) {
        const bool differs = ours[i] != theirs[i];
        differ += differs;
        const uint32_t c = differs ? 0xFF0000 : (ours[i] >> 2) & 0x3F3F3F;   // faded
        diff[i * 3] = uint8_t(c >> 16);
        diff[i * 3 + 1] = uint8_t(c >> 8);
        diff[i * 3 + 2] = uint8_t(c);
    }
    if (differ == 0) return "";
    fs::create_directories(place.diff_dir);
    const std::string diff_path = place.diff_dir + "/" + name + ".png";
    write_png_file(diff_path, {PngColour::rgb, width, height}, diff.data(), error);
    return std::to_string(differ) + " pixels differ from " + golden + " (difference in " +
           diff_path + ")";
}

}   // namespace

std::string check_golden_card(uint8_t* const* planes, const GoldenPlace& place,
                              const std::string& name) {
    if (updating() && !write_card_png(golden_path(place, name), planes))
        return "cannot write " + golden_path(place, name);
    const std::vector<uint8_t> indexes = card_indexes(planes);
    std::vector<uint32_t> ours(indexes.size());
    for (size_t i = 0; i < indexes.size(); i++) ours[i] = kStandardColours[indexes[i]];
    return compare(kCardWidth, kCardHeight, ours, place, name);
}

std::string check_golden_shot(const std::string& shot, const GoldenPlace& place,
                              const std::string& name) {
    std::error_code failed;
    if (updating() &&
        !fs::copy_file(shot, golden_path(place, name), fs::copy_options::overwrite_existing, failed))
        return "cannot write " + golden_path(place, name) + ": " + failed.message();
    int w = 0, h = 0;
    std::vector<uint32_t> ours;
    std::string error;
    if (!read_png_rgb(shot, w, h, ours, error)) return error;
    return compare(w, h, ours, place, name);
}
