// sgame_test.cpp: sgame.dat as a file: read as far as it goes, made when missing, one file under
// both of its names, and replaced in one step: a write that fails, a full disk and a program
// killed while it writes leave the old file or the new one, never anything else.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <csignal>
#include <filesystem>
#include <string>

#include "game/sgame.h"
#include "host/host.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;

namespace {

std::string pattern(char seed) {
    std::string b(724, '\0');
    for (size_t i = 0; i < b.size(); ++i) b[i] = char(seed + i * 7);
    return b;
}

struct SgameTest : ::testing::Test {
    TempDir dir;
    void SetUp() override { open_headless(dir); }
    void TearDown() override {
        host_replace_step = nullptr;
        host_close();
    }
    // The directory's files other than sgame.dat: a new file left behind.
    int others() const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(dir.path))
            n += e.path().filename() != "sgame.dat" && e.path().filename() != "SGAME.DAT";
        return n;
    }
    static bool write(const std::string& b) {
        return sgame_write(reinterpret_cast<const uint8_t*>(b.data())) == 1;
    }
};

int refuse_at = -1;
int refusing_step(int step) { return step == refuse_at ? ENOSPC : 0; }

}  // namespace

TEST_F(SgameTest, ReadAsFarAsTheFileGoes) {
    const std::string full = pattern(1);
    const struct {
        const char* what;
        std::string bytes;
        std::string read;
    } cases[] = {{"whole", full, full},
                 {"short", full.substr(0, 100), full.substr(0, 100) + std::string(624, '\0')},
                 {"long", full + "more bytes", full},
                 {"empty", "", std::string(724, '\0')}};
    for (const auto& c : cases) {
        dir.write("sgame.dat", c.bytes);
        uint8_t got[kSgameBytes];
        memset(got, 0xEE, sizeof got);
        EXPECT_EQ(sgame_read(got), 1) << c.what;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(got), sizeof got), c.read) << c.what;
    }
    // Written back whole.
    uint8_t got[kSgameBytes];
    dir.write("sgame.dat", full.substr(0, 10));
    sgame_read(got);
    EXPECT_EQ(sgame_write(got), 1);
    EXPECT_EQ(dir.read("sgame.dat").size(), 724u);
}

TEST_F(SgameTest, AMissingFileIsMadeEmptySoThatSavingWorks) {
    uint8_t got[kSgameBytes];
    memset(got, 0xEE, sizeof got);
    EXPECT_EQ(sgame_read(got), 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(got), sizeof got), std::string(724, '\0'));
    EXPECT_EQ(dir.read("sgame.dat"), std::string(724, '\0'));
}

TEST_F(SgameTest, BothNamesReachOneFile) {
    dir.write("SGAME.DAT", pattern(3));
    ASSERT_TRUE(write(pattern(5)));
    EXPECT_EQ(dir.read("SGAME.DAT"), pattern(5));
    EXPECT_FALSE(dir.exists("sgame.dat"));
    EXPECT_EQ(others(), 0);
    EXPECT_TRUE(host_replace_file("SGAME.dat", pattern(6).data(), 724));
    EXPECT_EQ(dir.read("SGAME.DAT"), pattern(6));
}

TEST_F(SgameTest, AWriteFailingAtAnyStepLeavesTheOldFile) {
    const std::string old = pattern(7);
    host_replace_step = refusing_step;
    int steps = 0;
    for (refuse_at = 0;; ++refuse_at) {
        dir.write("sgame.dat", old);
        if (write(pattern(9))) break;
        EXPECT_EQ(dir.read("sgame.dat"), old) << refuse_at;
        EXPECT_EQ(others(), 0) << refuse_at;
        EXPECT_STREQ(sgame_error(), std::strerror(ENOSPC));
        ++steps;
    }
    EXPECT_GE(steps, 14);   // making, twelve writes, the flush, the move
    EXPECT_EQ(dir.read("sgame.dat"), pattern(9));
}

TEST_F(SgameTest, AFullDiskLeavesTheOldFile) {
    // A file size limit stands in for a full disk: the write stops part of the way.
    dir.write("sgame.dat", pattern(11));
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{300, 300};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(write(pattern(13)) ? 1 : errno == EFBIG ? 0 : 2);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(dir.read("sgame.dat"), pattern(11));
    EXPECT_EQ(others(), 0);
}

TEST_F(SgameTest, KilledWhileWritingTheFileIsTheOldOrTheNew) {
    // The child writes two contents in turn for ever and says so after each; it is killed at
    // once after the n-th, somewhere in the next write.
    const std::string a = pattern(15), b = pattern(17);
    for (int n = 1; n <= 24; ++n) {
        dir.write("sgame.dat", a);
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(done[0]);
            for (int i = 0;; ++i) {
                if (!write(i % 2 ? a : b)) _exit(1);
                if (::write(done[1], "w", 1) != 1) _exit(1);
            }
        }
        close(done[1]);
        char c;
        for (int k = 0; k < n; ++k) ASSERT_EQ(read(done[0], &c, 1), 1);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        close(done[0]);
        const std::string now = dir.read("sgame.dat");
        EXPECT_TRUE(now == a || now == b) << "killed after write " << n << ": " << now.size();
    }
}

TEST(SgamePlayerTest, AnInstalledWorldsFileIsNeverReplacedButThePlayersCopyIs) {
    TempDir world, player;
    world.write("SGAME.DAT", pattern(19));
    setenv("ROAMWAYS_WORLD_READONLY", "1", 1);
    setenv("XDG_CONFIG_HOME", player.file("config").c_str(), 1);
    setenv("XDG_DATA_HOME", player.file("data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", player.path.c_str(), 1);
    open_headless(world);
    uint8_t got[kSgameBytes];
    ASSERT_EQ(sgame_read(got), 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(got), sizeof got), pattern(19));
    EXPECT_EQ(sgame_write(reinterpret_cast<const uint8_t*>(pattern(21).data())), 1);
    EXPECT_EQ(world.read("SGAME.DAT"), pattern(19));
    EXPECT_EQ(player.read("data/roamways/SGAME.DAT"), pattern(21));
    int files = 0;
    for (const auto& e : fs::directory_iterator(player.file("data/roamways"))) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
    ASSERT_EQ(sgame_read(got), 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(got), sizeof got), pattern(21));
    host_close();
    for (const char* v : {"ROAMWAYS_WORLD_READONLY", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        unsetenv(v);
}
