// stack_dump.cpp: the stack's part of the state dump: the current stack, card and background.
#include "stack/stack_dump.h"

#include "stack/card.h"
#include "stack/stacktab.h"

void stack_dump_state(nlohmann::json& dump) {
    dump["stack"] = get_stack_name(currentstack);
    dump["card"] = {{"number", currentcard},
                    {"id", wrkcard.available ? wrkcard.cardid : 0},
                    {"name", wrkcard.available ? cardname : ""}};
    dump["background"] = {{"id", working_bkgd_id()}};
    parts_dump_state(dump);
}
