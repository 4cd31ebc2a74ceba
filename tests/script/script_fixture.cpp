// script_fixture.cpp: the shared set-up of the interpreter tests.
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "base/arena.h"
#include "engine/wiring.h"
#include "events/queue.h"
#include "script/chunks.h"
#include "script/expr.h"
#include "script/interp.h"
#include "script/lexer.h"
#include "script/store.h"
#include "script/variables.h"
#include "script/vocab_write.h"
#include "script_fixture.h"
#include "stack/card.h"
#include "stack/stackfile.h"
#include "stack/stacktab.h"
#include "tools/lib/stack_source.h"
#include "tools/lib/stack_writer.h"

std::string cr(const std::string& text) {
    std::string r = text;
    for (char& c : r)
        if (c == '\n') c = '\r';
    return r;
}

void load_vocabulary() {
    std::string out, error;
    ASSERT_TRUE(voca_compile(read_file(ROAMWAYS_KEYWORDS), out, error)) << error;
    FILE* f = std::tmpfile();
    std::fputs(out.c_str(), f);
    std::rewind(f);
    vocaidxrd(f);
}

void ScriptTest::SetUp() {
    connect_layers();
    initmem();
    freeheap();
    load_vocabulary();
    fslvl = 0;
    fstakptr = 99;
    tokstackptr = 0;
    backtrack_flag = 0;
    ctrl_break = 0;   // a test that ends a loop by Ctrl-Break leaves it set
}

void ScriptTest::TearDown() {
    if (ip1) std::fclose(ip1);
    ip1 = nullptr;
    dir_.reset();
}

void ScriptTest::read_text(const std::string& text) {
    ASSERT_LT(text.size(), size_t(kStrbufSize));
    std::strcpy(strbuf, text.c_str());
    set_scanner(nextch2);
    lex1init();
    backtrack_flag = 0;
    nextch();
}

std::string ScriptTest::eval(const std::string& text) {
    clear_chunk_flags();   // as every statement does
    read_text(text);
    int16_t h = expression();
    std::string r = htext(h);
    ffarfree(h);
    return r;
}

void ScriptTest::run(const std::string& text) {
    read_text(text);
    lex1();
    statement();
}

void ScriptTest::set(const char* name, const std::string& text) { put_opr(name, text.c_str()); }

std::string ScriptTest::get(const char* name) {
    int16_t ref = Lvar_srh(name);
    if (ref == kNoHandle) ref = Gvar_srh(name);
    return ref == kNoHandle ? "<none>" : htext(get_handle(ref));
}

namespace {

// The lines of a script as text lines of the stack source, under a `script` statement.
std::string script_block(const std::string& script, const std::string& indent) {
    if (script.empty()) return "";
    std::string r = indent + "script\n";
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) r += indent + "| " + line + "\n";
    return r;
}

}  // namespace

void compile_stack(const TempDir& dir, const std::string& source) {
    stacksrc::Stack s;
    std::string error;
    std::vector<std::string> warnings;
    stackwrite::Files files;
    ASSERT_TRUE(stacksrc::parse(source, "test.src", s, error)) << error;
    ASSERT_TRUE(stackwrite::build(s, "", files, warnings, error)) << error;
    stackwrite::build_world({s}, files);
    for (const auto& [name, bytes] : files) dir.write(name, std::string(bytes.begin(), bytes.end()));
}

void ScriptTest::load_scripts(const std::string& card, const std::string& bkgd,
                              const std::string& stack, const std::string& events) {
    TearDown();   // a test may load several stacks
    std::string source = "stack \"Test\"\nfile ROAMWAYS\nstart 0\n" + script_block(stack, "") +
                         "background 1\n" + script_block(bkgd, "  ") + "card 100 \"One\"\n" +
                         script_block(card, "  ");
    dir_ = std::make_unique<TempDir>();
    compile_stack(*dir_, source);
    open_headless(*dir_, events);
    hkstart = 0;   // the function index is read when the home stack is first made current
    stacktabin();
    setcurrentstack(0);
    stackret();
    bkgdidret(&wrkbkgd, wrkcard.bkgdlnk);   // as painting the card reads its background
    ASSERT_NE(ip1, nullptr);
}

int ScriptTest::send_card(const char* message) {
    int16_t start = cfunsrh(message);
    if (start == kNoHandle) return -1;
    return scriptret(card_scriptloc + uint32_t(start) - 1, 2000, message);
}
