// files_test.cpp: data-directory names found whatever their case, and names that would leave
// the directory refused.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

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

// A file read keeps its number while it is as it was; a change is seen at the next look, with a
// new number and the file's new bytes read.
TEST(Files, AFileReadKeepsItsNumberUntilItIsSeenChanged) {
    TempDir dir;
    dir.write("pics.grp", "abcdef");
    open_headless(dir);
    FILE* f = host_fopen("pics.grp", "rb");
    ASSERT_NE(f, nullptr);
    const uint64_t first = host_file_identity(f);
    EXPECT_NE(first, 0u);
    host_files_look_again();
    EXPECT_EQ(host_file_identity(f), first);
    char c[4] = {};
    ASSERT_EQ(std::fread(c, 1, 3, f), 3u);   // the stream's buffer holds the file as it was
    const auto path = std::filesystem::path(dir.file("pics.grp"));
    const auto when = std::filesystem::last_write_time(path);
    dir.write("pics.grp", "ABCDEF");
    std::filesystem::last_write_time(path, when + std::chrono::seconds(2));
    EXPECT_EQ(host_file_identity(f), first);   // not looked at again yet
    host_files_look_again();
    const uint64_t changed = host_file_identity(f);
    EXPECT_NE(changed, 0u);
    EXPECT_NE(changed, first);
    EXPECT_EQ(host_file_identity(f), changed);
    ASSERT_EQ(std::fread(c, 1, 3, f), 3u);
    EXPECT_STREQ(c, "DEF");
    std::fclose(f);
    host_close();
}

// However a stream of the host is closed, no stream given its address later (one of the host's
// or not) is taken for it, not even before the files are looked at again.
TEST(Files, NoStreamIsTakenForAClosedOne) {
    TempDir dir;
    dir.write("a.stk", "one");
    dir.write("b.stk", "other");
    open_headless(dir);
    std::vector<uint64_t> seen;
    for (int i = 0; i < 20; i++) {
        FILE* f = host_fopen("a.stk", "rb");
        ASSERT_NE(f, nullptr);
        const uint64_t n = host_file_identity(f);
        EXPECT_NE(n, 0u);
        seen.push_back(n);
        std::fclose(f);
        char bytes[] = "one";
        // A stream of memory is made as the host's own are, and is likely to take the address.
        for (FILE* t : {fmemopen(bytes, 3, "r"), std::tmpfile()}) {
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(host_file_identity(t), 0u) << "round " << i << (t == f ? ", the same address" : "");
            std::fclose(t);
        }
        FILE* g = host_fopen("b.stk", "rb");
        ASSERT_NE(g, nullptr);
        const uint64_t m = host_file_identity(g);
        EXPECT_NE(m, 0u);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), m), 0);
        seen.push_back(m);
        std::fclose(g);
    }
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
        EXPECT_EQ(host_write_path(n), "") << n;
    }
    EXPECT_NE(host_remove("../x"), 0);
    host_close();
}

// A world that is not written: each player's files in their own directories.
struct PlayerFiles : ::testing::Test {
    TempDir world, a, b;
    void SetUp() override {
        world.write("SGAME.DAT", "world");
        world.write("stacktab", "x");
        setenv("ROAMWAYS_WORLD_READONLY", "1", 1);
    }
    void TearDown() override {
        host_close();
        for (const char* v : {"ROAMWAYS_WORLD_READONLY", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            unsetenv(v);
    }
    void play_as(const TempDir& player) {
        host_close();
        setenv("XDG_CONFIG_HOME", player.file("config").c_str(), 1);
        setenv("XDG_DATA_HOME", player.file("data").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", player.path.c_str(), 1);
        open_headless(world);
        ASSERT_TRUE(host_player_files());
    }
    static std::string read(const char* name) {
        FILE* f = host_fopen(name, "rb");
        if (!f) return "<none>";
        char buf[64] = {};
        size_t n = std::fread(buf, 1, sizeof buf - 1, f);
        std::fclose(f);
        return std::string(buf, n);
    }
    static bool write(const char* name, const char* mode, const char* text) {
        FILE* f = host_fopen(name, mode);
        if (!f) return false;
        std::fputs(text, f);
        return std::fclose(f) == 0;
    }
    size_t world_files() const {
        size_t n = 0;
        for (const auto& e : std::filesystem::directory_iterator(world.path)) n += e.is_regular_file();
        return n;
    }
};

TEST_F(PlayerFiles, EachPlayersSavesAndScratchFilesAreTheirOwn) {
    play_as(a);
    EXPECT_EQ(read("sgame.dat"), "world");   // the world's until the player writes it
    ASSERT_TRUE(write("sgame.dat", "r+b", "A"));   // copied first, then written in place
    EXPECT_EQ(read("SGame.Dat"), "Aorld");
    EXPECT_EQ(a.read("data/roamways/SGAME.DAT"), "Aorld");
    EXPECT_EQ(host_write_path("sgame.dat"), a.file("data/roamways/SGAME.DAT"));
    ASSERT_TRUE(write("roamways.cfg", "w", " EGA"));
    EXPECT_EQ(a.read("config/roamways/roamways.cfg"), " EGA");
    ASSERT_TRUE(write("Screen.tmp", "wb", "scratch"));
    EXPECT_EQ(read("SCREEN.TMP"), "scratch");
    const std::string scratch = host_data_path("screen.tmp");
    EXPECT_EQ(scratch.rfind(a.path + "/roamways-", 0), 0u) << scratch;
    EXPECT_EQ(host_remove("stacktab"), 0);   // never a file of the world
    for (const char* n : {"../x", "/etc/passwd", "a/b", ".."}) {
        errno = 0;
        EXPECT_EQ(host_fopen(n, "w"), nullptr) << n;
        EXPECT_EQ(errno, EACCES) << n;
        EXPECT_EQ(host_write_path(n), "") << n;
    }
    EXPECT_EQ(world.read("SGAME.DAT"), "world");
    EXPECT_EQ(world_files(), 2u);

    play_as(b);   // the scratch directory of the first run is gone; the other player sees the world's
    EXPECT_FALSE(std::filesystem::exists(scratch));
    EXPECT_EQ(read("sgame.dat"), "world");
    EXPECT_EQ(read("roamways.cfg"), "<none>");
    play_as(a);   // and the first player finds their own again
    EXPECT_EQ(read("sgame.dat"), "Aorld");
}

TEST_F(PlayerFiles, AnUnwritableSaveDirectoryCostsTheSavesOnly) {
    a.write("blocked", "a file where the directory would be");
    setenv("XDG_DATA_HOME", a.file("blocked").c_str(), 1);
    setenv("XDG_CONFIG_HOME", a.file("config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", a.path.c_str(), 1);
    testing::internal::CaptureStderr();
    open_headless(world);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot write in " + a.file("blocked") + "/roamways"), std::string::npos) << err;
    EXPECT_NE(err.find("games cannot be saved"), std::string::npos) << err;
    EXPECT_EQ(read("sgame.dat"), "world");
    EXPECT_FALSE(write("sgame.dat", "r+b", "A"));
    EXPECT_EQ(host_write_path("sgame.dat"), "");
    EXPECT_EQ(world.read("SGAME.DAT"), "world");
    EXPECT_TRUE(write("script", "w", ""));   // the rest goes on
}

}  // namespace
