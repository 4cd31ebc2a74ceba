// statedump.cpp: puts the state dump together from the subsystems' parts.
#include "engine/statedump.h"

#include <nlohmann/json.hpp>

#include "game/game_dump.h"
#include "script/script_dump.h"
#include "stack/stack_dump.h"

std::string state_dump_text() {
    nlohmann::json dump = {
        {"stack", ""},
        {"card", {{"number", nullptr}, {"id", nullptr}, {"name", ""}}},
        {"background", {{"id", nullptr}}},
        {"buttons", nlohmann::json::array()},
        {"fields", nlohmann::json::array()},
        {"globals", nlohmann::json::object()},
        {"game", nlohmann::json::object()},
    };
    stack_dump_state(dump);
    script_dump_state(dump);
    game_dump_state(dump);
    return dump.dump(2) + "\n";
}
