// tmux_session.cpp: the tmux driver of the set-up program's terminal tests and the reader of
// capture-pane's text and SGR attributes.
#include "tests/setup/tmux_session.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr auto kWaitLimit = std::chrono::seconds(10);   // generous for sanitizer builds
constexpr auto kPollStep = std::chrono::milliseconds(10);

std::string tmux_command(const TmuxRun& run, const std::string& rest) {
    return "tmux -S " + run.socket + " -f " + run.dir + "/tmux.conf " + rest;
}

std::string output_of(const std::string& command) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
    return out;
}

void write_text(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Applies one SGR sequence's parameters to the current cell style.
void apply_sgr(const std::vector<int>& p, TmuxCell& style) {
    if (p.empty()) style = TmuxCell{};
    for (std::size_t i = 0; i < p.size(); i++) {
        int v = p[i];
        if (v == 0) style = TmuxCell{};
        else if (v == 1) style.bold = true;
        else if (v == 22) style.bold = false;
        else if (v == 7) style.reverse = true;
        else if (v == 27) style.reverse = false;
        else if (v >= 30 && v <= 37) style.fg = v - 30;
        else if (v == 39) style.fg = -1;
        else if (v >= 40 && v <= 47) style.bg = v - 40;
        else if (v == 49) style.bg = -1;
        else if (v >= 90 && v <= 97) style.fg = v - 90 + 8;
        else if (v >= 100 && v <= 107) style.bg = v - 100 + 8;
        else if ((v == 38 || v == 48) && i + 2 < p.size() && p[i + 1] == 5) {
            (v == 38 ? style.fg : style.bg) = p[i + 2];
            i += 2;
        } else if ((v == 38 || v == 48) && i + 4 < p.size() && p[i + 1] == 2) {
            i += 4;   // direct colour: not used by the program
        }
    }
}

int utf8_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 6) return 2;
    if ((lead >> 4) == 14) return 3;
    if ((lead >> 3) == 30) return 4;
    return 1;
}

// The terminal's line-drawing set (shifted in by SO) as Unicode.
std::string line_drawing(unsigned char c) {
    switch (c) {
    case 'j': return "┘";
    case 'k': return "┐";
    case 'l': return "┌";
    case 'm': return "└";
    case 'n': return "┼";
    case 'q': return "─";
    case 't': return "├";
    case 'u': return "┤";
    case 'v': return "┴";
    case 'w': return "┬";
    case 'x': return "│";
    default: return std::string(1, static_cast<char>(c));
    }
}

// capture-pane -e: text with SGR sequences and line-drawing shifts; the style carries over from
// line to line.
TmuxScreen parse_capture(const std::string& out) {
    TmuxScreen screen(1);
    TmuxCell style;
    bool drawing = false;
    for (std::size_t i = 0; i < out.size();) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c == 0x0E || c == 0x0F) {
            drawing = c == 0x0E;
            i++;
        } else if (c == 0x1B && i + 2 < out.size() && out[i + 1] == '(') {
            drawing = out[i + 2] == '0';
            i += 3;
        } else if (c == '\n') {
            screen.emplace_back();
            i++;
        } else if (c == 0x1B && i + 1 < out.size() && out[i + 1] == '[') {
            std::size_t j = i + 2;
            std::vector<int> params;
            int value = -1;
            for (; j < out.size() && (std::isdigit(static_cast<unsigned char>(out[j])) || out[j] == ';'); j++) {
                if (out[j] == ';') {
                    params.push_back(value < 0 ? 0 : value);
                    value = -1;
                } else {
                    value = (value < 0 ? 0 : value * 10) + (out[j] - '0');
                }
            }
            if (value >= 0 || !params.empty()) params.push_back(value < 0 ? 0 : value);
            if (j < out.size() && out[j] == 'm') apply_sgr(params, style);
            i = j + 1;
        } else {
            TmuxCell cell = style;
            int len = utf8_length(c);
            cell.ch = drawing && len == 1 ? line_drawing(c) : out.substr(i, static_cast<std::size_t>(len));
            screen.back().push_back(cell);
            i += static_cast<std::size_t>(len);
        }
    }
    if (screen.back().empty()) screen.pop_back();
    return screen;
}

}  // namespace

bool tmux_start(TmuxRun& run, const std::string& setup_binary, int cols, int rows,
                const std::string& term, const std::string& locale, const std::string& args) {
    std::string t = (fs::temp_directory_path() / "setup-tmux-XXXXXX").string();
    if (!::mkdtemp(t.data())) return false;
    run.dir = t;
    run.socket = run.dir + "/tmux.sock";   // goes with the directory
    write_text(run.dir + "/tmux.conf",
               "set -g status off\nset -g remain-on-exit on\nset -g default-terminal " + term +
                   "\nset -g escape-time 0\n");
    // The shell keeps running after Ctrl-C ends setup, so that it can record the terminal state.
    write_text(run.dir + "/run.sh",
               "cd " + run.dir + "\n"
               "unset LINES COLUMNS\nexport TERM=" + term + " LANG=" + locale + " LC_ALL=" + locale + "\n"
               "trap ':' INT\n"
               "printf 'BEFORE-SETUP\\n'\n"
               "stty -g > stty.before\n"
               "sh -c 'echo $$ > setup.pid; exec \"$0\" \"$@\"' " + setup_binary + " --dir " +
                   run.dir + " " + args + "\n"
               "echo $? > setup.rc\n"
               "stty -g > stty.after\n"
               "echo done > finished.tmp && mv finished.tmp finished\n"
               // Stay: a dead pane's notice would scroll the screen up a line.
               "exec sleep 600\n");
    std::string cmd = tmux_command(run, "new-session -d -s main -x " + std::to_string(cols) +
                                            " -y " + std::to_string(rows) + " 'sh " + run.dir +
                                            "/run.sh'");
    run.started = std::system(cmd.c_str()) == 0;
    return run.started;
}

void tmux_stop(TmuxRun& run) {
    if (run.started) std::system(tmux_command(run, "kill-server 2>/dev/null").c_str());
    run.started = false;
    if (!run.dir.empty()) {
        std::error_code ec;
        fs::remove_all(run.dir, ec);
    }
}

void tmux_keys(const TmuxRun& run, const std::string& keys) {
    std::system(tmux_command(run, "send-keys -t main " + keys).c_str());
}

void tmux_resize(const TmuxRun& run, int cols, int rows) {
    std::system(tmux_command(run, "resize-window -t main -x " + std::to_string(cols) + " -y " +
                                      std::to_string(rows)).c_str());
}

TmuxScreen tmux_capture(const TmuxRun& run) {
    return parse_capture(output_of(tmux_command(run, "capture-pane -p -e -N -t main")));
}

std::string screen_text(const TmuxScreen& s, int row, int col, int len) {
    std::string t;
    if (row < 0 || row >= static_cast<int>(s.size())) return t;
    const auto& line = s[static_cast<std::size_t>(row)];
    for (int c = col; c < col + len; c++)
        t += c >= 0 && c < static_cast<int>(line.size()) ? line[static_cast<std::size_t>(c)].ch : " ";
    return t;
}

bool screen_contains(const TmuxScreen& s, const std::string& text) {
    for (std::size_t r = 0; r < s.size(); r++)
        if (screen_text(s, static_cast<int>(r), 0, static_cast<int>(s[r].size())).find(text) !=
            std::string::npos)
            return true;
    return false;
}

bool tmux_wait(const TmuxRun& run, const std::function<bool(const TmuxScreen&)>& ready,
               TmuxScreen* last) {
    auto end = std::chrono::steady_clock::now() + kWaitLimit;
    for (;;) {
        TmuxScreen s = tmux_capture(run);
        bool ok = ready(s);
        if (last) *last = s;
        if (ok) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(kPollStep);
    }
}

bool tmux_wait_text(const TmuxRun& run, const std::string& text, TmuxScreen* last) {
    TmuxScreen before;
    return tmux_wait(
        run,
        [&](const TmuxScreen& s) {
            bool settled = screen_contains(s, text) && s == before;
            before = s;
            return settled;
        },
        last);
}

bool tmux_wait_finished(const TmuxRun& run) {
    return tmux_wait(run, [&](const TmuxScreen&) { return run_file_exists(run, "finished"); });
}

std::string run_file(const TmuxRun& run, const std::string& name) {
    std::ifstream in(run.dir + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool run_file_exists(const TmuxRun& run, const std::string& name) {
    return fs::exists(run.dir + "/" + name);
}
