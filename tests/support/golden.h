// golden.h: pictures compared pixel by pixel with golden PNG files that a person has looked at.
// A difference is written as a picture (differing pixels red over a faded copy) into the diff
// folder; with ROAMWAYS_UPDATE_GOLDEN=1 the golden file is written from the picture instead.
#pragma once

#include <cstdint>
#include <string>

// Where a picture's golden file and its difference picture go: DIR/NAME.png in each folder.
struct GoldenPlace {
    std::string golden_dir;
    std::string diff_dir;
};

// The 512 x 342 card in `planes` against its golden (written as a 16-colour picture).
// Empty when they are the same, else what differs.
std::string check_golden_card(uint8_t* const* planes, const GoldenPlace& place,
                              const std::string& name);
// A screenshot PNG file against its golden (copied to it when updating).
std::string check_golden_shot(const std::string& shot, const GoldenPlace& place,
                              const std::string& name);
