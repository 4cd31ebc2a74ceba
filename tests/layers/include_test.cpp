// include_test.cpp: the includes between the subsystem folders run downwards only, but for the
// hooks headers a lower layer declares for the ones above, and no folders include each other
// round a cycle. ROAMWAYS_LAYERS_ROOT names another tree to read (the check of a checkout).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The layers from the bottom up, as the build makes them; a folder may include its own layer's
// files and those below.
std::vector<std::string> layer_order() {
    std::vector<std::string> layers;
    std::string order = ROAMWAYS_LAYER_ORDER;
    for (size_t at = 0; at <= order.size();) {
        size_t comma = order.find(',', at);
        if (comma == std::string::npos) comma = order.size();
        layers.push_back(order.substr(at, comma - at));
        at = comma + 1;
    }
    return layers;
}
const std::vector<std::string> kLayers = layer_order();
// Folders apart from the layers: they may include the host layer and themselves only.
const std::set<std::string> kApart = {"setup"};

struct Include {
    std::string from_file;   // relative to the root
    int line;
    std::string target;      // as written: "folder/file.h"
};

fs::path source_root() {
    if (const char* root = std::getenv("ROAMWAYS_LAYERS_ROOT")) return root;
    return ROAMWAYS_SOURCE_DIR;
}

int rank_of(const std::string& folder) {
    for (size_t i = 0; i < kLayers.size(); ++i)
        if (kLayers[i] == folder) return int(i);
    return -1;
}

std::string top_folder(const std::string& path) { return path.substr(0, path.find('/')); }

bool is_hooks_header(const std::string& target) {
    const std::string name = fs::path(target).filename().string();
    return name == "hooks.h" || name.ends_with("_hooks.h");
}

// The target of a quoted include with a folder ("folder/file.h"), or empty.
std::string include_target(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return "";
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
    const size_t open = line.find_first_not_of(" \t", i + 7);
    if (open == std::string::npos || line[open] != '"') return "";
    const size_t close = line.find('"', open + 1);
    if (close == std::string::npos) return "";
    std::string target = line.substr(open + 1, close - open - 1);
    return target.find('/') == std::string::npos ? "" : target;
}

// Every quoted include with a folder in the sources of the layer and apart folders.
std::vector<Include> read_includes(const fs::path& root) {
    std::vector<Include> found;
    std::vector<std::string> folders = kLayers;
    folders.insert(folders.end(), kApart.begin(), kApart.end());
    for (const std::string& folder : folders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::string text;
            for (int line = 1; std::getline(in, text); ++line) {
                std::string target = include_target(text);
                if (!target.empty())
                    found.push_back({fs::relative(entry.path(), root).generic_string(), line, target});
            }
        }
    }
    return found;
}

bool allowed(const std::string& from, const std::string& to, const std::string& target) {
    if (from == to) return true;
    if (kApart.count(from)) return to == "host";
    if (kApart.count(to)) return false;
    const int a = rank_of(from), b = rank_of(to);
    if (b < 0) return true;   // not a folder of the program (a library's own path)
    return b < a || is_hooks_header(target);
}

// A cycle in the folder graph, as "a -> b -> a", or empty.
std::string find_cycle(const std::map<std::string, std::set<std::string>>& edges) {
    std::map<std::string, int> state;   // 1 on the walk, 2 done
    std::vector<std::string> walk;
    std::string cycle;
    std::function<bool(const std::string&)> visit = [&](const std::string& n) {
        state[n] = 1;
        walk.push_back(n);
        auto it = edges.find(n);
        if (it != edges.end())
            for (const std::string& m : it->second) {
                if (state[m] == 1) {
                    auto at = std::find(walk.begin(), walk.end(), m);
                    for (; at != walk.end(); ++at) cycle += *at + " -> ";
                    cycle += m;
                    return true;
                }
                if (state[m] == 0 && visit(m)) return true;
            }
        walk.pop_back();
        state[n] = 2;
        return false;
    };
    for (const auto& [n, _] : edges)
        if (state[n] == 0 && visit(n)) return cycle;
    return "";
}

TEST(Layers, NoIncludeRunsUpExceptToAHooksHeader) {
    const std::vector<Include> includes = read_includes(source_root());
    ASSERT_FALSE(includes.empty()) << "no sources under " << source_root();
    std::string upward;
    int count = 0;
    for (const Include& inc : includes) {
        const std::string from = top_folder(inc.from_file), to = top_folder(inc.target);
        if (allowed(from, to, inc.target)) continue;
        upward += "\n  " + inc.from_file + ":" + std::to_string(inc.line) + " includes " + inc.target;
        ++count;
    }
    EXPECT_EQ(count, 0) << count << " includes run up the layers (" << kLayers.front() << " at the"
                        << " bottom, " << kLayers.back() << " at the top):" << upward;
}

TEST(Layers, NoSubsystemFoldersIncludeEachOtherRoundACycle) {
    std::map<std::string, std::set<std::string>> edges;
    for (const Include& inc : read_includes(source_root())) {
        const std::string from = top_folder(inc.from_file), to = top_folder(inc.target);
        if (from != to && (rank_of(to) >= 0 || kApart.count(to))) edges[from].insert(to);
    }
    EXPECT_EQ(find_cycle(edges), "");
}

}  // namespace
