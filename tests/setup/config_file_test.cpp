// config_file_test.cpp: the bytes of roamways.cfg and its replacement on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "setup/config_file.h"

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct TempDir {
    fs::path path;
    TempDir() {
        std::string t = (fs::temp_directory_path() / "setup-test-XXXXXX").string();
        path = ::mkdtemp(t.data());
    }
    ~TempDir() { fs::remove_all(path); }
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(path), {}));
    }
};

TEST(ConfigText, WordsAfterOneSpaceWithoutLineEnd) {
    struct Case { setup_choice choice; const char* text; };
    const Case cases[] = {
        {{0, 0, 0}, " VGA MICRO-SOFT SOUND-BLASTER NONE"},
        {{1, 1, 1}, " EGA LOGITECH IBM NONE"},
        {{0, 0, 2}, " VGA MICRO-SOFT NONE"},   // the empty sound row writes no word
        {{3, 2, 2}, " HERC NONE NONE"},
        {{2, 0, 1}, " MCGA MICRO-SOFT IBM NONE"},
    };
    for (const Case& k : cases) EXPECT_EQ(config_text(k.choice), k.text);
}

TEST(ConfigFile, ReplacesTheFileAndLeavesNothingElse) {
    TempDir dir;
    fs::path cfg = dir.path / "roamways.cfg";
    std::ofstream(cfg) << " HERC LOGITECH IBM NONE and a much longer old text\n";
    std::string error;
    ASSERT_TRUE(write_config_file(dir.path.string(), " EGA LOGITECH NONE", error)) << error;
    EXPECT_EQ(read_file(cfg), " EGA LOGITECH NONE");
    EXPECT_EQ(dir.entries(), 1u);

    mode_t mask = ::umask(022);
    ASSERT_TRUE(write_config_file(dir.path.string(), " VGA MICRO-SOFT NONE", error));
    ::umask(mask);
    EXPECT_EQ(fs::status(cfg).permissions(), fs::perms(0644));
}

TEST(ConfigFile, FailureIsReportedAndLeavesNoFile) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(write_config_file((dir.path / "missing").string(), " VGA", error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;

    // A directory where the file should be cannot be replaced; the new file is cleaned away.
    fs::create_directory(dir.path / "roamways.cfg");
    error.clear();
    EXPECT_FALSE(write_config_file(dir.path.string(), " VGA", error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(dir.path / "roamways.cfg"));
    EXPECT_EQ(dir.entries(), 1u);
}

}  // namespace
