// window.cpp: the back end with a window: SDL2, the screen at a whole-number scale and at its
// aspect, full screen on Alt+Enter, screenshots on Alt+S, our own pointer, the keyboard as PC
// scan codes; the scale and full screen kept between runs.
#include <SDL.h>

#include <algorithm>

#include "host/audio.h"
#include "host/backend.h"
#include "host/keys.h"
#include "host/png.h"
#include "host/presenter.h"
#include "host/sdl/quiet_stderr.h"
#include "host/sdl/window_prefs.h"

namespace {

constexpr uint64_t kFrameMs = 15;
constexpr int kMinWindowW = 320, kMinWindowH = 240;   // a window shown smaller stays readable

uint8_t pc_scan(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_0) return uint8_t(0x02 + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F10) return uint8_t(kScanF1 + (s - SDL_SCANCODE_F1));
    static const struct { SDL_Scancode sdl; uint8_t pc; } kMap[] = {
        {SDL_SCANCODE_ESCAPE, 0x01}, {SDL_SCANCODE_MINUS, 0x0C}, {SDL_SCANCODE_EQUALS, 0x0D},
        {SDL_SCANCODE_BACKSPACE, 0x0E}, {SDL_SCANCODE_TAB, 0x0F}, {SDL_SCANCODE_Q, 0x10},
        {SDL_SCANCODE_W, 0x11}, {SDL_SCANCODE_E, 0x12}, {SDL_SCANCODE_R, 0x13}, {SDL_SCANCODE_T, 0x14},
        {SDL_SCANCODE_Y, 0x15}, {SDL_SCANCODE_U, 0x16}, {SDL_SCANCODE_I, 0x17}, {SDL_SCANCODE_O, 0x18},
        {SDL_SCANCODE_P, 0x19}, {SDL_SCANCODE_LEFTBRACKET, 0x1A}, {SDL_SCANCODE_RIGHTBRACKET, 0x1B},
        {SDL_SCANCODE_RETURN, 0x1C}, {SDL_SCANCODE_KP_ENTER, 0x1C}, {SDL_SCANCODE_LCTRL, 0x1D},
        {SDL_SCANCODE_RCTRL, 0x1D}, {SDL_SCANCODE_A, 0x1E}, {SDL_SCANCODE_S, 0x1F}, {SDL_SCANCODE_D, 0x20},
        {SDL_SCANCODE_F, 0x21}, {SDL_SCANCODE_G, 0x22}, {SDL_SCANCODE_H, 0x23}, {SDL_SCANCODE_J, 0x24},
        {SDL_SCANCODE_K, 0x25}, {SDL_SCANCODE_L, 0x26}, {SDL_SCANCODE_SEMICOLON, 0x27},
        {SDL_SCANCODE_APOSTROPHE, 0x28}, {SDL_SCANCODE_GRAVE, 0x29}, {SDL_SCANCODE_LSHIFT, 0x2A},
        {SDL_SCANCODE_BACKSLASH, 0x2B}, {SDL_SCANCODE_Z, 0x2C}, {SDL_SCANCODE_X, 0x2D},
        {SDL_SCANCODE_C, 0x2E}, {SDL_SCANCODE_V, 0x2F}, {SDL_SCANCODE_B, 0x30}, {SDL_SCANCODE_N, 0x31},
        {SDL_SCANCODE_M, 0x32}, {SDL_SCANCODE_COMMA, 0x33}, {SDL_SCANCODE_PERIOD, 0x34},
        {SDL_SCANCODE_SLASH, 0x35}, {SDL_SCANCODE_RSHIFT, 0x36}, {SDL_SCANCODE_KP_MULTIPLY, 0x37},
        {SDL_SCANCODE_LALT, 0x38}, {SDL_SCANCODE_RALT, 0x38}, {SDL_SCANCODE_SPACE, 0x39},
        {SDL_SCANCODE_CAPSLOCK, 0x3A}, {SDL_SCANCODE_NUMLOCKCLEAR, 0x45},
        {SDL_SCANCODE_SCROLLLOCK, kScanScrollLock}, {SDL_SCANCODE_PAUSE, kScanScrollLock},
        {SDL_SCANCODE_HOME, 0x47}, {SDL_SCANCODE_UP, 0x48}, {SDL_SCANCODE_PAGEUP, 0x49},
        {SDL_SCANCODE_KP_MINUS, 0x4A}, {SDL_SCANCODE_LEFT, 0x4B}, {SDL_SCANCODE_RIGHT, 0x4D},
        {SDL_SCANCODE_KP_PLUS, 0x4E}, {SDL_SCANCODE_END, 0x4F}, {SDL_SCANCODE_DOWN, 0x50},
        {SDL_SCANCODE_PAGEDOWN, 0x51}, {SDL_SCANCODE_INSERT, 0x52}, {SDL_SCANCODE_DELETE, 0x53},
        {SDL_SCANCODE_F11, 0x57}, {SDL_SCANCODE_F12, 0x58},
    };
    for (const auto& k : kMap)
        if (k.sdl == s) return k.pc;
    return 0;
}

class SdlBackend : public HostBackend {
public:
    bool open(const HostOptions& options) override {
        int started;
        {
            QuietStderr quiet;
            started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS);
        }
        if (started != 0) {
            std::fprintf(stderr, "roamways: cannot open a window (%s); --headless plays without one\n",
                         SDL_GetError());
            return false;
        }
        // Without a display SDL falls back to drawing off the screen, where nobody sees the game:
        // unless that was asked for by name (SDL_VIDEODRIVER), there is no window to play in.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if (driver && (!asked || !*asked) &&
            (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
            std::fprintf(stderr, "roamways: no display to open a window on (DISPLAY is not set); "
                                 "--headless plays without one\n");
            SDL_Quit();
            return false;
        }
        // The window is drawn into directly and shown through the display's own shared
        // memory: through OpenGL (SDL's choice otherwise) a software OpenGL makes showing a
        // frame cost several milliseconds.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // The command line wins over what the window was when it last closed; neither makes a
        // window larger than the screen.
        const WindowPrefs kept = read_window_prefs();
        scale_ = options.scale > 0  ? clamped_scale(options.scale)
                 : kept.scale > 0   ? std::min(kept.scale, screen_scale())
                                    : fitting_scale();
        windowed_scale_ = scale_;
        const bool full = options.fullscreen || kept.fullscreen;
        host_shown_size(0x12, scale_, &win_w_, &win_h_);
        // Made hidden, and shown once it can be drawn in: a way of drawing that needs another kind
        // of window makes SDL destroy the first one and make a new one, and a window seen by then
        // (by a window manager, a test, a screen reader) would be gone.
        window_ = SDL_CreateWindow("Roam Ways", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, win_w_,
                                   win_h_, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
        if (window_ == nullptr) {
            std::fprintf(stderr, "roamways: cannot open a window (%s); try --headless\n", SDL_GetError());
            SDL_Quit();
            return false;
        }
        if (SDL_GetWindowSurface(window_) == nullptr) {
            std::fprintf(stderr, "roamways: cannot draw in the window (%s)\n", SDL_GetError());
            close();
            return false;
        }
        set_icon();
        SDL_SetWindowMinimumSize(window_, kMinWindowW, kMinWindowH);
        SDL_ShowWindow(window_);
        if (full) toggle_fullscreen();
        SDL_ShowCursor(SDL_DISABLE);
        start_ = SDL_GetTicks64();
        clock_start_ = std::time(nullptr);
        mode_ = host_video_state().mode;
        present();
        return true;
    }

    void close() override {
        if (window_)
            write_window_prefs({windowed_scale_, fullscreen_});
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        surface_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS);
    }

    uint64_t now_ms() override { return SDL_GetTicks64() - start_; }
    time_t wall_clock_start() override { return clock_start_; }
    int scale() override { return scale_; }
    // Writing the screen is a pump point too, so that a long drawing keeps the window alive.
    void screen_changed() override {
        dirty_ = true;
        if (!pumping_ && SDL_GetTicks64() >= next_present_) pump(false);
    }

    void delay_ms(unsigned ms) override {
        uint64_t until = SDL_GetTicks64() + ms;
        for (;;) {
            pump(false);
            uint64_t now = SDL_GetTicks64();
            if (now >= until || host_quit_requested()) return;
            SDL_Delay(Uint32(std::min<uint64_t>(until - now, 5)));
        }
    }

    void pump(bool idle) override {
        pumping_ = true;
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        if (dirty_ && SDL_GetTicks64() >= next_present_) present();
        pumping_ = false;
        if (idle) SDL_Delay(1);
    }

private:
    // The largest whole scale whose window fits the screen's usable area (at least 1).
    static int largest_fitting(const SDL_Rect& usable) {
        int n = 1;
        for (int w, h; host_shown_size(0x12, n + 1, &w, &h), w <= usable.w && h <= usable.h;) ++n;
        return n;
    }

    int fitting_scale() {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 2;
        return std::min(largest_fitting(usable), 2);
    }

    int screen_scale() {
        SDL_Rect usable;
        return SDL_GetDisplayUsableBounds(0, &usable) != 0 ? 16 : largest_fitting(usable);
    }

    // A scale asked for whose window would not fit the screen is cut to the largest that does.
    int clamped_scale(int asked) {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return asked;
        int most = largest_fitting(usable);
        if (asked <= most) return asked;
        int w, h;
        host_shown_size(0x12, asked, &w, &h);
        std::fprintf(stderr,
                     "roamways: --scale %d makes a window of %d x %d, larger than the screen's %d x "
                     "%d: scale %d\n",
                     asked, w, h, usable.w, usable.h, most);
        return most;
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT:
            host_request_quit();
            host_input_break();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED)
                dirty_ = whole_ = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: key(e.key); break;
        case SDL_MOUSEMOTION: mouse(e.motion.x, e.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
            buttons_ |= button_bit(e.button.button);
            mouse(e.button.x, e.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            buttons_ &= ~button_bit(e.button.button);
            mouse(e.button.x, e.button.y);
            break;
        default: break;
        }
    }

    void key(const SDL_KeyboardEvent& k) {
        if (k.type == SDL_KEYDOWN && (k.keysym.mod & KMOD_ALT) &&
            (k.keysym.scancode == SDL_SCANCODE_RETURN || k.keysym.scancode == SDL_SCANCODE_KP_ENTER)) {
            if (!k.repeat) toggle_fullscreen();
            return;
        }
        if (k.type == SDL_KEYDOWN && (k.keysym.mod & KMOD_ALT) && k.keysym.scancode == SDL_SCANCODE_M) {
            if (!k.repeat) host_audio_set_muted(!host_audio_muted());
            return;
        }
        if (k.type == SDL_KEYDOWN && (k.keysym.mod & KMOD_ALT) && k.keysym.scancode == SDL_SCANCODE_S) {
            if (!k.repeat) screenshot();
            return;
        }
        uint8_t scan = pc_scan(k.keysym.scancode);
        if (scan) host_input_key(scan, k.type == SDL_KEYDOWN);
    }

    // What the screen shows, at the scale it is shown at: the 4:3 view, as --screenshot-aspect
    // writes it.
    void screenshot() {
        const std::string path = next_screenshot_path();
        if (host_write_aspect_screenshot(path.c_str())) std::fprintf(stderr, "roamways: screenshot %s\n", path.c_str());
    }

    void set_icon() {
        const std::string path = window_icon_path();
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        std::string error;
        if (path.empty() || !read_png_file(path, PngRead::rgba, w, h, rgba, error)) return;
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
        if (icon == nullptr) return;
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }

    // Full screen is a window without a frame the size of the whole screen, not a change of
    // the screen's mode: it needs nothing of the window manager (there may be none), and going
    // back puts the window where it was, at the size it had.
    void toggle_fullscreen() {
        if (!fullscreen_) {
            SDL_GetWindowPosition(window_, &kept_.x, &kept_.y);
            SDL_GetWindowSize(window_, &kept_.w, &kept_.h);
            SDL_Rect screen;
            int display = SDL_GetWindowDisplayIndex(window_);
            if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &screen) != 0) return;
            fullscreen_ = true;
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowResizable(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, screen.x, screen.y);
            SDL_SetWindowSize(window_, screen.w, screen.h);
            SDL_RaiseWindow(window_);
        } else {
            fullscreen_ = false;
            SDL_SetWindowBordered(window_, SDL_TRUE);
            SDL_SetWindowResizable(window_, SDL_TRUE);
            SDL_SetWindowSize(window_, kept_.w, kept_.h);
            SDL_SetWindowPosition(window_, kept_.x, kept_.y);
        }
        dirty_ = whole_ = true;
    }

    static int button_bit(Uint8 b) {
        return b == SDL_BUTTON_LEFT ? 1 : b == SDL_BUTTON_RIGHT ? 2 : b == SDL_BUTTON_MIDDLE ? 4 : 0;
    }

    // The position and buttons of the event itself, not the state after all the events of this
    // pump: a quick click brings its press and its release together, and a press where the
    // pointer has not moved since the window appeared brings no motion before it.
    // The place is that of the mode in force now, which the window may not show yet.
    void mouse(int wx, int wy) {
        unsigned mode = host_video_state().mode;
        int sw, sh;
        host_screen_size(mode, &sw, &sh);
        SDL_Rect r = place(mode);
        if (r.w <= 0 || r.h <= 0) return;
        int x = (wx - r.x) * sw / r.w;
        int y = (wy - r.y) * sh / r.h;
        host_input_mouse(x, y, buttons_);
    }

    // Where the screen of a mode stands in the window: at the largest whole scale that fits,
    // in the middle.
    // A window smaller than the screen at scale 1 shows it smaller, at its aspect, not cut.
    SDL_Rect place(unsigned mode) {
        int ww, wh;
        SDL_GetWindowSize(window_, &ww, &wh);
        int w, h;
        host_shown_size(mode, fit(mode, ww, wh), &w, &h);
        if (w > ww || h > wh) {
            double k = std::min(double(ww) / w, double(wh) / h);
            w = std::max(1, int(w * k));
            h = std::max(1, int(h * k));
        }
        return SDL_Rect{(ww - w) / 2, (wh - h) / 2, w, h};
    }

    // Drawing writes the screen row by row; showing each row would cost more than the drawing,
    // so the window is shown at most once a frame, and less often when showing it is slow.
    void present() {
        uint64_t started = SDL_GetTicks64();
        show();
        uint64_t done = SDL_GetTicks64();
        next_present_ = done + std::max<uint64_t>(kFrameMs, 2 * (done - started));
    }

    void show() {
        dirty_ = false;
        unsigned mode = host_video_state().mode;
        if (mode != mode_) {
            mode_ = mode;
            // A mode shown at the size the window has asks nothing of it: the text screen of the
            // start and the VGA screen that follows share one, and a window the player resized
            // before the game had set its mode keeps that size.
            int w, h;
            host_shown_size(mode_ == 3 ? 0x12 : mode_, scale_, &w, &h);
            if ((w != win_w_ || h != win_h_) && !fullscreen_ &&
                !(SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) && !resized_by_user()) {
                win_w_ = w;
                win_h_ = h;
                SDL_SetWindowSize(window_, win_w_, win_h_);
            }
        }
        int ww, wh;
        SDL_GetWindowSize(window_, &ww, &wh);
        scale_ = fit(mode_, ww, wh);
        if (!fullscreen_) windowed_scale_ = scale_;
        const Picture& pic = present_shown(scale_);
        int from, to;
        present_shown_rows(&from, &to);
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (surface == nullptr) return;
        const SDL_Rect dst = place(mode_);
        // The window is drawn whole when it is new, resized, uncovered or the picture moved in
        // it; else only the rows of the picture made again are written and shown.
        const bool whole = whole_ || surface != surface_ || surface->w != surface_w_ ||
                           surface->h != surface_h_ || !SDL_RectEquals(&dst, &dst_);
        whole_ = false;
        surface_ = surface;
        surface_w_ = surface->w;
        surface_h_ = surface->h;
        dst_ = dst;
        if (!whole && from >= to) return;
        SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint32_t*>(pic.pixels.data()), pic.width, pic.height, 32, pic.width * 4,
            SDL_PIXELFORMAT_RGB888);
        if (src == nullptr) return;
        const bool same_size = dst.w == pic.width && dst.h == pic.height;
        SDL_Rect at = dst;
        if (whole || !same_size) {
            if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
            if (same_size) SDL_BlitSurface(src, nullptr, surface, &at);
            else SDL_BlitScaled(src, nullptr, surface, &at);   // a window smaller than the picture
            if (whole) SDL_UpdateWindowSurface(window_);
            else SDL_UpdateWindowSurfaceRects(window_, &dst, 1);
        } else {
            SDL_Rect band{0, from, pic.width, to - from};
            at = SDL_Rect{dst.x, dst.y + from, pic.width, to - from};
            const SDL_Rect shown = at;
            SDL_BlitSurface(src, &band, surface, &at);
            SDL_UpdateWindowSurfaceRects(window_, &shown, 1);
        }
        SDL_FreeSurface(src);
    }

    bool resized_by_user() {
        SDL_PumpEvents();   // a resize the window manager or the player made that is not read yet
        int w, h;
        SDL_GetWindowSize(window_, &w, &h);
        return w != win_w_ || h != win_h_;
    }

    static int fit(unsigned mode, int ww, int wh) {
        int n = 1;
        for (int w, h; host_shown_size(mode, n + 1, &w, &h), w <= ww && h <= wh;) ++n;
        return n;
    }

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;   // the window's, as last drawn into
    int surface_w_ = 0, surface_h_ = 0;
    SDL_Rect dst_{0, 0, 0, 0};         // where the picture was drawn in it
    bool whole_ = true;                // the window is to be drawn whole
    int win_w_ = 0, win_h_ = 0;
    int scale_ = 2;
    int windowed_scale_ = 2;   // what window.conf keeps: the scale out of full screen
    bool fullscreen_ = false;
    SDL_Rect kept_{0, 0, 0, 0};   // where the window was before full screen
    unsigned mode_ = 3;
    bool dirty_ = true;
    bool pumping_ = false;
    uint64_t next_present_ = 0;
    int buttons_ = 0;
    uint64_t start_ = 0;
    time_t clock_start_ = 0;
};

}  // namespace

std::unique_ptr<HostBackend> make_sdl_backend() { return std::make_unique<SdlBackend>(); }
