// script_dump.cpp: the interpreter's part of the state dump: the global variables by name, and
// the stack a GO to another stack came from.
#include "script/script_dump.h"

#include "base/arena.h"
#include "events/queue.h"
#include "script/variables.h"
#include "stack/card.h"
#include "stack/stacktab.h"

void script_dump_state(nlohmann::json& dump) {
    nlohmann::json globals = nlohmann::json::object();
    for (int i = 0; i < Nglobalvar && i < kGlobalVars; ++i) {
        const char* name = hptr(globalvar[i].varid);
        if (name[0]) globals[name] = hptr(globalvar[i].value);
    }
    dump["globals"] = globals;
    dump["script"] = {{"oldstack", get_stack_name(oldstack)},
                      {"screenlock", screenlock},
                      {"lockmessages", lockmessages}};
}
