// cli_test.cpp: the set-up program's command line: the form without screens, its errors, --help,
// and the refusal to show screens without a terminal.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

struct CommandResult {
    int status = -1;
    std::string output;
};

// Runs setup with standard input from /dev/null, so it never has a terminal.
CommandResult run_setup_command(const std::string& args) {
    CommandResult r;
    std::string cmd = std::string(SETUP_BIN) + " " + args + " </dev/null 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    char buf[512];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    int w = ::pclose(p);
    r.status = WIFEXITED(w) ? WEXITSTATUS(w) : -1;
    return r;
}

struct SetupCommand : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        std::string t = (fs::temp_directory_path() / "setup-cli-XXXXXX").string();
        dir = ::mkdtemp(t.data());
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string cfg() const {
        std::ifstream in(dir / "roamways.cfg", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(SetupCommand, OptionsWriteTheFileWithoutScreens) {
    struct Case { const char* args; const char* text; };
    const Case cases[] = {
        {"--video VGA --mouse MICRO-SOFT --sound SOUND-BLASTER", " VGA MICRO-SOFT SOUND-BLASTER NONE"},
        {"--video ega --mouse logitech --sound none", " EGA LOGITECH NONE"},
        {"--sound IBM", " VGA MICRO-SOFT IBM NONE"},   // the rest as Enter would choose
        {"--video HERC --mouse NONE", " HERC NONE SOUND-BLASTER NONE"},
    };
    for (const Case& k : cases) {
        CommandResult r = run_setup_command("--dir " + dir.string() + " " + k.args);
        EXPECT_EQ(r.status, 0) << k.args << "\n" << r.output;
        EXPECT_EQ(cfg(), k.text) << k.args;
    }
}

TEST_F(SetupCommand, ErrorsSayWhatIsWrongAndWriteNothing) {
    struct Case { std::string args; int status; const char* message; };
    const Case cases[] = {
        {"--dir " + dir.string() + " --video SVGA", 2, "SVGA"},
        {"--dir " + (dir / "missing").string() + " --video VGA", 2, "missing"},
        {"--dir " + dir.string(), 1, "--video, --mouse and --sound"},   // no terminal for screens
        {"--dir " + dir.string() + " --colour red", 2, "--colour"},
        {"--dir " + dir.string() + " --video", 2, "--video"},
    };
    for (const Case& k : cases) {
        CommandResult r = run_setup_command(k.args);
        EXPECT_EQ(r.status, k.status) << k.args << "\n" << r.output;
        EXPECT_NE(r.output.find(k.message), std::string::npos) << k.args << "\n" << r.output;
        EXPECT_FALSE(fs::exists(dir / "roamways.cfg")) << k.args;
    }
}

TEST_F(SetupCommand, UnwritableFileIsReportedAndKept) {
    fs::create_directory(dir / "roamways.cfg");
    CommandResult r = run_setup_command("--dir " + dir.string() + " --video VGA");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("roamways.cfg is unchanged"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::is_directory(dir / "roamways.cfg"));
}

TEST_F(SetupCommand, HelpNamesTheOptions) {
    CommandResult r = run_setup_command("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* word : {"--dir", "--video", "--mouse", "--sound", "Exit status"})
        EXPECT_NE(r.output.find(word), std::string::npos) << word;
}

}  // namespace

namespace {

// Without --dir: the world in the current directory, unless the world is not to be written;
// then the player's configuration directory, where roamways looks first.
TEST_F(SetupCommand, WithoutDirTheWorldOrThePlayersConfiguration) {
    fs::create_directories(dir / "world");
    std::ofstream(dir / "world" / "STACKTAB") << "x";
    const std::string env = "cd " + (dir / "world").string() + " && XDG_CONFIG_HOME=" +
                            (dir / "config").string() + " ";
    std::string cmd = env + SETUP_BIN + " --video EGA </dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_TRUE(fs::exists(dir / "world" / "roamways.cfg"));
    fs::remove(dir / "world" / "roamways.cfg");
    cmd = env + "ROAMWAYS_WORLD_READONLY=1 " + SETUP_BIN + " --video MCGA </dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_FALSE(fs::exists(dir / "world" / "roamways.cfg"));
    std::ifstream in(dir / "config" / "roamways" / "roamways.cfg");
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, " MCGA MICRO-SOFT SOUND-BLASTER NONE");
}

}  // namespace
