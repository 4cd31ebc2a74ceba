// test_support.cpp: helpers shared by the tests.
#include "tests/support/test_support.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/wiring.h"

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "roamways-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary directory";
    path = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
}

void TempDir::write(const std::string& name, const std::string& text) const {
    std::ofstream(file(name), std::ios::binary) << text;
}

std::string TempDir::read(const std::string& name) const { return read_file(file(name)); }

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool TempDir::exists(const std::string& name) const { return fs::exists(file(name)); }

void open_headless(const TempDir& dir, const std::string& events, const std::string& audio_file) {
    connect_layers();   // as start-up does first
    HostOptions options;
    options.headless = true;
    options.data_dir = dir.path;
    options.audio_file = audio_file;
    if (!events.empty()) {
        dir.write("events.txt", events);
        options.events_file = dir.file("events.txt");
    }
    ASSERT_TRUE(host_open(options));
}

void copy_world(const TempDir& dir, const std::string& from) {
    for (const auto& e : fs::directory_iterator(from))
        if (e.is_regular_file())
            fs::copy_file(e.path(), dir.file(e.path().filename().string()),
                          fs::copy_options::overwrite_existing);
}

void link_world(const TempDir& dir) {
    namespace fs = std::filesystem;
    for (const auto& e : fs::directory_iterator(ROAMWAYS_WORLD))
        fs::create_symlink(fs::absolute(e.path()), fs::path(dir.path) / e.path().filename());
}

RunResult run_roamways(const std::string& arguments, const std::string& env) {
    std::string command = env + " " ROAMWAYS_BIN " " + arguments + " 2>&1";
    RunResult r;
    FILE* p = popen(command.c_str(), "r");
    if (p == nullptr) return r;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) r.output.append(buffer, n);
    int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

namespace {

// Runs `body`, prints its failures on the standard error stream (which the test that started
// this process shows) and ends the process: 0 when nothing failed.
[[noreturn]] void run_and_exit(const std::function<void()>& body) {
    testing::TestPartResultArray results;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
        body();
    }
    int failed = 0;
    for (int i = 0; i < results.size(); ++i) {
        const testing::TestPartResult& r = results.GetTestPartResult(i);
        if (!r.failed()) continue;
        ++failed;
        std::fprintf(stderr, "%s:%d: Failure\n%s\n", r.file_name() ? r.file_name() : "?",
                     r.line_number(), r.message());
    }
    std::exit(failed ? 1 : 0);
}

}  // namespace

void in_new_process(const std::function<void()>& body) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");   // the new process runs this program anew
    EXPECT_EXIT(run_and_exit(body), testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}
