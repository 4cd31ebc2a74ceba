// files_test.cpp: data-directory names found whatever their case, and names that would leave
// the directory refused.
#include <gtest/gtest.h>

#include <cerrno>

#include "tests/support/test_support.h"

namespace {

TEST(Files, FoundWhateverTheCase) {
    TempDir dir;
    dir.write("SGAME.DAT", "saved");
    open_headless(dir);
    for (const char* n : {"sgame.dat", "SGAME.DAT", "SGame.Dat"}) {
        FILE* f = host_fopen(n, "rb");
        ASSERT_NE(f, nullptr) << n;
        char text[8] = {};
        EXPECT_EQ(std::fread(text, 1, 5, f), 5u);
        EXPECT_STREQ(text, "saved");
        std::fclose(f);
    }
    EXPECT_TRUE(host_file_exists("sgame.DAT"));
    EXPECT_FALSE(host_file_exists("other.dat"));
    // Writing by another case writes the same file.
    FILE* f = host_fopen("sgame.dat", "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("new", f);
    std::fclose(f);
    EXPECT_EQ(dir.read("SGAME.DAT"), "new");
    EXPECT_FALSE(dir.exists("sgame.dat") && dir.read("sgame.dat") != "new");
    EXPECT_EQ(host_remove("Sgame.dat"), 0);
    EXPECT_FALSE(dir.exists("SGAME.DAT"));
    EXPECT_EQ(host_remove("missing"), 0);
    host_close();
}

TEST(Files, NamesThatLeaveTheDirectoryAreRefused) {
    TempDir dir;
    open_headless(dir);
    for (const char* n : {"../x", "/etc/passwd", "a/b", "..", "sub\\x", "c:x", ""}) {
        errno = 0;
        EXPECT_EQ(host_fopen(n, "rb"), nullptr) << n;
        EXPECT_EQ(errno, EACCES) << n;
        EXPECT_EQ(host_data_path(n), "") << n;
    }
    EXPECT_NE(host_remove("../x"), 0);
    host_close();
}

}  // namespace
