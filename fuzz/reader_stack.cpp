// reader_stack.cpp: the home stack the stack reader's fuzz target reads.
#include "fuzz/reader_stack.h"

#include <fstream>
#include <iterator>
#include <vector>

bool reader_stack_files(const std::string& source_dir, stackwrite::Files& files, std::string& error) {
    const std::string dir = source_dir + "/tests/fixtures/showcase";
    std::ifstream in(dir + "/roamways.src", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stacksrc::Stack s;
    if (!stacksrc::parse(text, dir + "/roamways.src", s, error)) return false;
    for (stacksrc::Object& b : s.bkgds) {
        if (!b.has_picture) continue;
        if (b.picture.kind == stacksrc::Picture::Packed) {
            b.has_picture = false;
            b.bmpflag = -1;
        } else if (b.picture.x == 0 && b.picture.y == 0) {
            b.picture.path = "pictures/compass.png";
        }
    }
    std::vector<std::string> warnings;
    return stackwrite::build(s, dir, files, warnings, error);
}
