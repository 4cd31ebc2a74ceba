// headless.cpp: the back end without a window: virtual time that moves only by waits and
// delays, input from the event script, screenshots and dumps on request.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/audio.h"
#include "host/backend.h"
#include "host/headless/events.h"
#include "host/keys.h"

namespace {

constexpr int kLeft = 1;
// After the script is used up the program is asked to stop; if it keeps waiting for input
// this long, the run is ended here.
constexpr long kIdleRoundsAfterEnd = 200000;

class HeadlessBackend : public HostBackend {
public:
    bool open(const HostOptions& options) override {
        scale_ = options.scale > 0 ? options.scale : 1;
        busy_limit_ = options.break_after_busy_pumps;
        struct tm start {};
        start.tm_year = 2026 - 1900;
        start.tm_mon = 2;
        start.tm_mday = 2;
        start.tm_hour = 10;
        start.tm_isdst = -1;
        // ROAMWAYS_CLOCK=HH:MM:SS starts the virtual clock at that time of the day (a test of
        // what runs across midnight starts just before it).
        if (const char* c = std::getenv("ROAMWAYS_CLOCK")) {
            int h = 0, m = 0, sec = 0;
            if (std::sscanf(c, "%d:%d:%d", &h, &m, &sec) == 3 && h >= 0 && h < 24 && m >= 0 &&
                m < 60 && sec >= 0 && sec < 60) {
                start.tm_hour = h;
                start.tm_min = m;
                start.tm_sec = sec;
            }
        }
        clock_start_ = mktime(&start);
        if (options.events_file.empty()) return true;
        std::ifstream in(options.events_file);
        if (!in) {
            std::fprintf(stderr, "roamways: cannot read the event script %s\n", options.events_file.c_str());
            return false;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        if (!parse_event_script(text.str(), options.events_file, &steps_, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return false;
        }
        return true;
    }
    void close() override {}
    uint64_t now_ms() override { return now_; }
    time_t wall_clock_start() override { return clock_start_; }
    int scale() override { return scale_; }
    void screen_changed() override {}

    void delay_ms(unsigned ms) override {
        advance(ms);
        pump(false);
    }

    void pump(bool idle) override {
        if (!idle) {   // a busy program takes only a break, once it has settled after start
            if (busy_limit_ > 0 && ++busy_ > busy_limit_) host_input_break();
            if (seen_idle_ && next_ < steps_.size() && steps_[next_].kind == ScriptStep::Break) {
                ++next_;
                host_input_break();
            }
            // An event due at a moment of virtual time reaches a busy program too (a click
            // while a question is typed, a screenshot while a message shows).
            if (seen_idle_ && next_ < steps_.size() && steps_[next_].after >= 0 &&
                now_ >= due(steps_[next_]))
                take(steps_[next_++]);
            return;
        }
        seen_idle_ = true;
        busy_ = 0;
        while (next_ < steps_.size()) {
            const ScriptStep& s = steps_[next_++];
            if (s.after >= 0 && now_ < due(s)) advance(due(s) - now_);
            const bool output = s.kind == ScriptStep::Shot || s.kind == ScriptStep::Dump;
            take(s);
            if (!output) return;
        }
        if (idle_after_end_++ % 1000 == 0) {
            host_request_quit();
            host_input_break();
        }
        if (idle_after_end_ > kIdleRoundsAfterEnd) {
            std::fprintf(stderr, "roamways: the event script is used up and the program does not stop\n");
            std::exit(3);
        }
    }

private:
    void advance(uint64_t ms) {
        now_ += ms;
        host_audio_advance(now_);
    }

    uint64_t due(const ScriptStep& s) const { return taken_at_ + ticks_ms(s.after); }
    static uint64_t ticks_ms(long ticks) { return uint64_t(ticks) * 86400000ull / uint64_t(kTicksPerDay); }
    void take(const ScriptStep& s) {
        run(s);
        taken_at_ = now_;
    }

    void mouse_to(const ScriptStep& s, int buttons) {
        int ox, oy;
        host_card_origin(host_video_state().mode, &ox, &oy);
        buttons_ = buttons;
        host_input_mouse(s.x + ox, s.y + oy, buttons_);
    }

    void key(const ScriptStep& s) {
        if (s.ctrl) host_input_key(kScanCtrl, true);
        if (s.alt) host_input_key(kScanAlt, true);
        if (s.shift) host_input_key(kScanLeftShift, true);
        host_input_key(s.scan, true);
        host_input_key(s.scan, false);
        if (s.shift) host_input_key(kScanLeftShift, false);
        if (s.alt) host_input_key(kScanAlt, false);
        if (s.ctrl) host_input_key(kScanCtrl, false);
    }

    void run(const ScriptStep& s) {
        switch (s.kind) {
        case ScriptStep::Shot: host_write_screenshot(s.file.c_str()); break;
        case ScriptStep::Dump: host_write_dump(s.file.c_str()); break;
        case ScriptStep::Click:
            mouse_to(s, buttons_ & ~kLeft);
            mouse_to(s, buttons_ | kLeft);
            mouse_to(s, buttons_ & ~kLeft);
            break;
        case ScriptStep::Down: mouse_to(s, buttons_ | kLeft); break;
        case ScriptStep::Up: mouse_to(s, buttons_ & ~kLeft); break;
        case ScriptStep::Move: mouse_to(s, buttons_); break;
        case ScriptStep::Key: key(s); break;
        case ScriptStep::Wait: advance(ticks_ms(s.ticks)); break;
        case ScriptStep::Break: host_input_break(); break;
        case ScriptStep::Do: host_input_message(s.file.c_str()); break;
        default: break;
        }
    }

    std::vector<ScriptStep> steps_;
    size_t next_ = 0;
    uint64_t now_ = 0;
    uint64_t taken_at_ = 0;   // when the last step was taken
    time_t clock_start_ = 0;
    int scale_ = 1;
    int buttons_ = 0;
    long idle_after_end_ = 0;
    bool seen_idle_ = false;
    long busy_limit_ = 0;
    long busy_ = 0;
};

}  // namespace

std::unique_ptr<HostBackend> make_headless_backend() { return std::make_unique<HeadlessBackend>(); }
