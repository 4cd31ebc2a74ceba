// script.cpp: fuzz target: a script text run by the interpreter as the script of a card, its
// button and its field: the card opened, the button and the field clicked, keys typed, in a
// small home stack compiled for each input.
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "tools/lib/stack_source.h"
#include "tools/lib/stack_writer.h"

namespace {

const char* const kStack = R"(stack "Roam Ways"
file ROAMWAYS
script
| on startup
|   global count
|   put 0 into count
| end startup
background 1
  field 1 "Title"
    rect 10 10 300 40
    style rectangle
  button 2 "Next"
    rect 400 300 500 330
    style rectangle
    showname
    script
    | on mouseup
    |   go to next card
    | end mouseup
card 10 "FIRST"
  button 1 "Here"
    rect 20 100 200 140
    style roundrect
    showname
  field 2 "Notes"
    rect 220 100 500 200
    style scrolling
  text 2 "Lisbon\rMadrid\rParis"
card 11 "SECOND"
)";

stacksrc::Stack& base() {
    static stacksrc::Stack s = [] {
        stacksrc::Stack parsed;
        std::string error;
        if (!stacksrc::parse(kStack, "script.src", parsed, error)) std::abort();
        return parsed;
    }();
    return s;
}

const char* const kFiles[] = {"ROAMWAYS.stk", "ROAMWAYS.bdx", "ROAMWAYS.cdx", "ROAMWAYS.bgx",
                              "ROAMWAYS.cgx", "ROAMWAYS.nme", "ROAMWAYS.fun", "ROAMWAYS.txt",
                              "ROAMWAYS.tdx", "ROAMWAYS.grp", "start"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    stacksrc::Stack s = base();
    s.cards[0].script = script;
    s.cards[0].parts[0].script = script;
    s.cards[0].parts[1].script = script;
    stackwrite::Files files;
    std::vector<std::string> warnings;
    std::string error;
    if (!stackwrite::build(s, "/nonexistent", files, warnings, error)) return 0;
    for (const auto& [name, bytes] : files) fuzz_put(name, bytes.data(), bytes.size());
    fuzz_put("start", "0");
    fuzz_run_world("click 100 120\nclick 300 150\nkey a\nkey Enter\nclick 30 20\nclick 450 315\n");
    for (const char* f : kFiles) fuzz_restore(f);
    return 0;
}
