// script_fixture.h: what the interpreter tests share: a fresh arena and variable tables, the
// bundled vocabulary, scripts read from the memory text or from a stack file laid out like
// a stack's (card, background and stack scripts), and reading variables back.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "tests/support/test_support.h"

// Loads the keyword list of the bundled world into the keyword table.
void load_vocabulary();

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Points the lexer at `text` in the memory text and reads its first character.
    void read_text(const std::string& text);
    // Evaluates `text` as an expression and returns its value.
    std::string eval(const std::string& text);
    // Runs the statement `text` once from the memory text.
    void run(const std::string& text);

    // Gives the variable (local, else global, else a new local) the text.
    void set(const char* name, const std::string& text);
    // The value of the variable, or "<none>" when there is no such variable.
    std::string get(const char* name);

    // Compiles a home stack of one background and one card with these scripts into a fresh
    // data directory, opens the headless host there (with the event script `events`) and loads
    // the stack as start-up does: the card's and background's handler tables and the stack's
    // function index come from the compiled files.
    void load_scripts(const std::string& card, const std::string& bkgd = "",
                      const std::string& stack = "", const std::string& events = "");
    // Sends `message` to the card's handler of that name, as the main loop does for a click.
    int send_card(const char* message);

    std::unique_ptr<TempDir> dir_;
};

// Compiles one stack source as the home stack of a world into dir (stacktab, start, its files).
void compile_stack(const TempDir& dir, const std::string& source);

// Carriage returns for line feeds: script text as a stack holds it.
std::string cr(const std::string& text);
