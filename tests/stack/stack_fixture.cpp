// stack_fixture.cpp: helpers of the stack tests.
#include "tests/stack/stack_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "stack/stacktab.h"
#include "tests/support/player_start.h"
#include "tools/lib/stack_source.h"

namespace fs = std::filesystem;

std::string hex_bytes(const std::string& text) {
    std::string out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        for (size_t i = 0; i < line.size();) {
            char c = line[i];
            if (c == '#') break;
            if (c == ' ' || c == '\t') { ++i; continue; }
            if (c == '@') {
                size_t end = line.find_first_of(" \t#", i);
                size_t at = std::stoul(line.substr(i + 1, end - i - 1), nullptr, 16);
                EXPECT_GE(at, out.size()) << "offsets only grow: " << line;
                out.resize(at, '\0');
                i = end == std::string::npos ? line.size() : end;
            } else if (c == '"') {
                for (++i; i < line.size() && line[i] != '"'; ++i) {
                    if (line[i] != '\\') { out += line[i]; continue; }
                    ++i;
                    out += line[i] == 'r' ? '\r' : line[i] == '0' ? '\0' : line[i];
                }
                ++i;
            } else {
                out += char(std::stoi(line.substr(i, 2), nullptr, 16));
                i += 2;
            }
        }
    }
    return out;
}

void copy_handmade(const TempDir& dir) {
    for (const auto& e : fs::directory_iterator(STACK_FIXTURES "/handmade")) {
        std::string name = e.path().filename().string();
        if (name == "README.md") continue;
        std::string text = read_file(e.path().string());
        if (e.path().extension() == ".hex") {
            name = e.path().stem().string();
            text = hex_bytes(text);
        }
        dir.write(name, text);
    }
}

stackwrite::Files compile(const std::string& text, const std::string& base,
                          const std::string& name, const std::vector<std::string>& picture_dirs) {
    stacksrc::Stack s;
    std::string error;
    std::vector<std::string> warnings;
    stackwrite::Files files;
    EXPECT_TRUE(stacksrc::parse(text, name, s, error)) << error;
    EXPECT_TRUE(stackwrite::build(s, base, files, warnings, error, picture_dirs)) << error;
    stackwrite::build_world({s}, files);
    return files;
}

void write_files(const TempDir& dir, const stackwrite::Files& files) {
    for (const auto& [name, bytes] : files)
        dir.write(name, std::string(bytes.begin(), bytes.end()));
}

void compile_world(const TempDir& dir, const std::string& text) { write_files(dir, compile(text)); }

void load_world(const TempDir& dir) {
    reset_start_state();
    open_headless(dir);
    stacktabin();
    setcurrentstack(0);
    stackret();
}

const char* const kSmallStack = R"(stack "Small World"
file SMALL
script
| on hello
| end hello
background 10
  script
  | on openBackground
  | end openBackground
  button 1 "Back"
    rect 0 0 50 20
  field 2 "Caption"
    rect 0 30 200 60
background 20
  script
  | function bkgdtwo
card 100 "One" background 10
  script
  | on openCard
  | end openCard
  bgtext 2
  : caption one
card 200 "Two" background 20
  script
  | on mouseUp
card 300 "Three" background 10
  field 7 "Title"
    rect 10 10 100 40
  button 8 "Go"
    rect 10 50 100 80
  text 7
  : three
)";
