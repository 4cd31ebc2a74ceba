// script.cpp: fuzz target: a script text run by the interpreter as the script of a card, its
// button and its field, in a small home stack compiled for each input: the card opened, every
// handler the text defines sent as a message (a function called), the button and the field
// clicked, keys typed. Ctrl-Break ends a handler that runs on without waiting for input.
#include <cctype>
#include <cstdlib>
#include <set>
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

// A handler that runs this long without waiting for input is ended (about 5,000 statements):
// every loop the interpreter has comes round many times by then, and a loop of statements that
// each draw a page (a language page with its pictures, a millisecond each under the sanitizers)
// ends in seconds.
constexpr long kBusyPumps = 20;
constexpr size_t kMostMessages = 8;

std::string word_at(const std::string& text, size_t& i) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const size_t from = i;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) ++i;
    return text.substr(from, i - from);
}

std::string upper(std::string w) {
    for (char& c : w) c = char(std::toupper(static_cast<unsigned char>(c)));
    return w;
}

// The events: the button and the field clicked, keys, then a message to every handler the
// script defines (ON NAME: sent with two arguments; FUNCTION NAME: called), then the
// background's field and its button, which goes to the next card.
std::string events_for(const std::string& script) {
    std::string events = "click 100 120\nclick 300 150\nkey a\nkey Enter\n";
    std::set<std::string> sent;
    for (size_t at = 0; at < script.size() && sent.size() < kMostMessages;) {
        size_t i = at;
        const std::string first = upper(word_at(script, i));
        const std::string name = upper(word_at(script, i));
        if ((first == "ON" || first == "FUNCTION") && !name.empty() && sent.insert(name).second)
            events += first == "ON" ? "do " + name + " 1, \"two\"\n" : "do get " + name + "(1, \"two\")\n";
        at = script.find_first_of("\r\n", at);
        if (at == std::string::npos) break;
        ++at;
    }
    return events + "click 30 20\nclick 450 315\n";
}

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
    fuzz_run_world(events_for(script), kBusyPumps);
    for (const char* f : kFiles) fuzz_restore(f);
    return 0;
}
