// files_test.cpp: data-directory names found whatever their case, and names that would leave
// the directory refused.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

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
