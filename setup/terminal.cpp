// terminal.cpp: the ncurses presenter of the text screen. Cells are drawn with the colours of a
// PC text screen and the code page 437 characters as their Unicode equivalents (line-drawing
// characters where the terminal cannot show Unicode); resizing below 80 x 25 shows a notice.
#include "setup/terminal.h"

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <ncursesw/curses.h>
#include <unistd.h>

#include "setup/screen.h"
#include "setup/screens.h"

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kPollMs = 100;     // how often a wait for a key looks for a signal
constexpr int kEscDelayMs = 25;  // how long a lone Esc waits for the rest of a key sequence

// Code page 437 as Unicode; the cells 0 to 31 and 127 show the characters the PC showed.
constexpr char32_t kCp437Low[] = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr char32_t kCp437High[] =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(sizeof kCp437Low / sizeof(char32_t) == 33);
static_assert(sizeof kCp437High / sizeof(char32_t) == 129);

// PC colour numbers (blue is 1, red 4) in curses numbering.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

SCREEN* term = nullptr;
bool unicode = false;
bool colours = false;
short pairs[16 * 8];   // curses colour pair by foreground (0-15) and background (0-7); 0 unset
short next_pair = 1;
volatile std::sig_atomic_t caught_signal = 0;

void on_signal(int sig) { caught_signal = sig; }

// Without SA_RESTART, so a signal also ends a wait for a key at once.
void install_signals() {
    for (int sig : kSignals) {
        struct sigaction old {};
        sigaction(sig, nullptr, &old);
        if (old.sa_handler == SIG_IGN) continue;   // as nohup left it
        struct sigaction act {};
        act.sa_handler = on_signal;
        sigemptyset(&act.sa_mask);
        sigaction(sig, &act, nullptr);
    }
}

bool too_small() { return LINES < kTextRows || COLS < kTextCols; }

char32_t unicode_of(unsigned char ch) {
    if (ch < 32) return kCp437Low[ch];
    if (ch == 127) return U'⌂';
    if (ch > 127) return kCp437High[ch - 128];
    return ch;
}

// Line-drawing stand-ins for the box characters when the terminal cannot show Unicode.
chtype narrow_of(unsigned char ch) {
    switch (ch) {
    case 0xDA: case 0xC9: case 0xD5: case 0xD6: return ACS_ULCORNER;
    case 0xBF: case 0xBB: case 0xB8: case 0xB7: return ACS_URCORNER;
    case 0xC0: case 0xC8: case 0xD4: case 0xD3: return ACS_LLCORNER;
    case 0xD9: case 0xBC: case 0xBE: case 0xBD: return ACS_LRCORNER;
    case 0xC4: case 0xCD: return ACS_HLINE;
    case 0xB3: case 0xBA: return ACS_VLINE;
    default: return ch >= 32 && ch < 127 ? ch : (ch == 0 ? ' ' : '?');
    }
}

short pair_of(short fg, short bg) {
    short& pair = pairs[fg * 8 + bg];
    if (pair == 0 && next_pair < COLOR_PAIRS && init_pair(next_pair, fg, bg) == OK)
        pair = next_pair++;
    return pair;
}

// A PC attribute: foreground in the low nibble (8 = bright), background in bits 4-6, blink bit 7.
attr_t curses_attr(unsigned char attr, short& pair) {
    int fg = attr & 15, bg = (attr >> 4) & 7;
    attr_t a = (attr & 0x80) ? A_BLINK : A_NORMAL;
    pair = 0;
    if (colours) {
        short f = kCursesColour[fg & 7];
        if (fg & 8) {
            if (COLORS >= 16) f = static_cast<short>(f + 8);
            else a |= A_BOLD;
        }
        pair = pair_of(f, kCursesColour[bg]);
    } else {
        if (bg != 0) a |= A_REVERSE;
        if (fg & 8) a |= A_BOLD;
    }
    return a;
}

void draw_cell(int row, int col) {
    short pair;
    attr_t a = curses_attr(scrattr(row, col), pair);
    if (unicode) {
        wchar_t text[2] = {static_cast<wchar_t>(unicode_of(scrchar(row, col))), 0};
        cchar_t cc;
        setcchar(&cc, text, a, pair, nullptr);
        mvadd_wch(row, col, &cc);
    } else {
        mvaddch(row, col, narrow_of(scrchar(row, col)) | a | COLOR_PAIR(pair));
    }
}

void show_screen() {
    if (too_small()) {
        erase();
        mvprintw(0, 0, "This terminal is %d x %d; the set-up screens need 80 x 25.", COLS, LINES);
        mvprintw(1, 0, "Enlarge it to go on, or press Esc to leave.");
    } else {
        for (int r = 0; r < kTextRows; r++)
            for (int c = 0; c < kTextCols; c++) draw_cell(r, c);
        move(cursor_row, cursor_col);
    }
    refresh();
}

int key_word(int status, wint_t ch) {
    if (status == KEY_CODE_YES) {
        switch (ch) {
        case KEY_UP: return kKeyUp;
        case KEY_DOWN: return kKeyDown;
        case KEY_ENTER: return kKeyEnter;
        default: return 0;
        }
    }
    if (ch == '\r' || ch == '\n') return kKeyEnter;
    if (ch == 27) return kKeyEsc;
    return static_cast<int>(ch & 0xFF);
}

}  // namespace

bool terminal_open(std::string& error) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        error = "no terminal to show the set-up screens in";
        return false;
    }
    std::setlocale(LC_ALL, "");
    unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    install_signals();   // before ncurses, which then leaves these signals to us
    term = newterm(nullptr, stdout, stdin);
    if (!term) {
        const char* name = std::getenv("TERM");
        error = std::string("cannot use the terminal type ") + (name ? name : "(TERM is not set)");
        return false;
    }
    if (too_small()) {
        int cols = COLS, lines = LINES;
        terminal_close();
        error = "this terminal is " + std::to_string(cols) + " x " + std::to_string(lines) +
                "; the set-up screens need at least 80 columns and 25 rows";
        return false;
    }
    // The text mode's column count lays the screens out; the screen holds 80 columns, so a wider
    // terminal shows them at its top left.
    scrcols = COLS < kTextCols ? COLS : kTextCols;
    colours = has_colors() && start_color() == OK;
    cbreak();   // Ctrl-C still raises SIGINT
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    set_escdelay(kEscDelayMs);
    timeout(kPollMs);
    curs_set(0);
    return true;
}

void terminal_close() {
    if (!term) return;
    endwin();
    delscreen(term);
    term = nullptr;
}

int terminal_readkey() {
    show_screen();
    for (;;) {
        if (caught_signal) return kKeyQuit;
        wint_t ch = 0;
        int status = get_wch(&ch);
        if (status == ERR) continue;   // no key yet, or a signal
        if (status == KEY_CODE_YES && ch == KEY_RESIZE) {
            show_screen();
            continue;
        }
        int key = key_word(status, ch);
        if (too_small() && key != kKeyEsc) continue;   // no choice on a screen not seen
        return key;
    }
}

int terminal_signal() { return caught_signal; }

void terminal_reraise(int sig) {
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    _exit(128 + sig);
}
