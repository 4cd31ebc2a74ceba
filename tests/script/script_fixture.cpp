// script_fixture.cpp: the shared set-up of the interpreter tests.
#include "script_fixture.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/arena.h"
#include "script/expr.h"
#include "script/interp.h"
#include "script/lexer.h"
#include "script/store.h"
#include "script/variables.h"
#include "script/vocab_write.h"
#include "stack/card.h"

std::string cr(const std::string& text) {
    std::string r = text;
    for (char& c : r)
        if (c == '\n') c = '\r';
    return r;
}

void load_vocabulary() {
    std::ifstream in(ROAMWAYS_KEYWORDS, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string out, error;
    ASSERT_TRUE(voca_compile(text.str(), out, error)) << error;
    FILE* f = std::tmpfile();
    std::fputs(out.c_str(), f);
    std::rewind(f);
    vocaidxrd(f);
}

void ScriptTest::SetUp() {
    initmem();
    freeheap();
    load_vocabulary();
    fslvl = 0;
    fstakptr = 99;
    tokstackptr = 0;
    backtrack_flag = 0;
}

void ScriptTest::TearDown() {
    if (ip1) std::fclose(ip1);
    ip1 = nullptr;
    if (!stack_path_.empty()) unlink(stack_path_.c_str());
    stack_path_.clear();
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

constexpr size_t kCardAt = 16, kBkgdAt = 600;

void put_at(std::string& file, size_t at, const std::string& text) {
    if (file.size() < at + text.size()) file.resize(at + text.size(), ' ');
    file.replace(at, text.size(), text);
}

// The stack function index as the index file gives it: each handler in its name's bucket.
void index_stack_script(size_t len) {
    for (hash1& b : hash) {
        for (int i = 0; i < b.Nitem; ++i) std::free(b.item[i].name);
        std::free(b.item);
        b = hash1{0, nullptr};
    }
    build_funtion_table(kStackScriptLoc, int32_t(len), 1, 0);
    for (int i = 0; i < ncidx; ++i) {
        hash1& b = hash[hashval(cfunc[i].dname)];
        b.item = static_cast<item1*>(std::realloc(b.item, sizeof(item1) * size_t(b.Nitem + 1)));
        b.item[b.Nitem++] = item1{strdup(cfunc[i].dname), cfunc[i].start};
    }
}

}  // namespace

void ScriptTest::load_scripts(const std::string& card, const std::string& bkgd,
                              const std::string& stack) {
    TearDown();   // a test may load several script sets
    std::string c = cr(card), b = cr(bkgd), s = cr(stack);
    ASSERT_LT(kCardAt + c.size(), kBkgdAt);
    ASSERT_LT(kBkgdAt + b.size(), kStackScriptLoc);
    std::string file(kStackScriptLoc, '\0');
    put_at(file, kCardAt, c);
    put_at(file, kBkgdAt, b);
    put_at(file, kStackScriptLoc, s + "\r");
    char path[] = "/tmp/roamways-script-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, file.data(), file.size()), ssize_t(file.size()));
    close(fd);
    stack_path_ = path;
    ip1 = std::fopen(path, "rb");
    ASSERT_NE(ip1, nullptr);
    index_stack_script(s.size());
    card_scriptloc = kCardAt;
    bkgd_scriptloc = long(kBkgdAt);
    build_funtion_table(kCardAt, int32_t(c.size()), 1, 0);
    build_funtion_table(kBkgdAt, int32_t(b.size()), 1, 1);
}

int ScriptTest::send_card(const char* message) {
    int16_t start = cfunsrh(message);
    if (start == kNoHandle) return -1;
    return scriptret(card_scriptloc + uint32_t(start) - 1, 2000, message);
}
