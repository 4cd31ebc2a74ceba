// replay_main.cpp: a fuzz target without the fuzzer: runs the target once on every file named
// (folders: every file in them), as the regression check of the seed corpora.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

// The input being run: a program that ends while one runs (as the fuzzer would report it)
// fails, rather than passing with the inputs after it never run.
const char* running = nullptr;
const char* program = "";

void ended_during_an_input() {
    if (!running) return;
    std::fprintf(stderr, "%s: the program ended while it ran %s\n", program, running);
    std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (fs::is_directory(argv[i])) {
            for (const auto& e : fs::recursive_directory_iterator(argv[i]))
                if (e.is_regular_file()) inputs.push_back(e.path());
        } else {
            inputs.emplace_back(argv[i]);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::fprintf(stderr, "%s: no inputs\n", argv[0]);
        return 2;
    }
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    program = argv[0];
    std::atexit(ended_during_an_input);
    for (const fs::path& p : inputs) {
        std::ifstream in(p, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], p.c_str());
            return 2;
        }
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        running = p.c_str();
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        running = nullptr;
    }
    std::fprintf(stderr, "%s: %zu inputs run\n", argv[0], inputs.size());
    return 0;
}
