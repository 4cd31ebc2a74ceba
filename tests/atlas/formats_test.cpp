// Tests of the atlas's file handling: gettext catalogues, PNG writing and reading, flag reduction.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "host/byteorder.h"
#include "tools/atlas/flags.h"
#include "tools/atlas/isocodes.h"
#include "tools/atlas/palette.h"
#include "tools/atlas/pngio.h"

using namespace atlas;

namespace {

// A gettext catalogue of the given pairs, in either byte order.
std::vector<uint8_t> catalogue(const std::vector<std::pair<std::string, std::string>>& msgs, bool big_endian) {
  const size_t n = msgs.size(), head = 28, tables = head + 16 * n;
  std::vector<uint8_t> b(tables);
  auto put = [&](size_t off, uint32_t v) { big_endian ? put_be32(&b[off], v) : put_le32(&b[off], v); };
  put(0, 0x950412de);
  put(4, 0);
  put(8, uint32_t(n));
  put(12, uint32_t(head));
  put(16, uint32_t(head + 8 * n));
  for (int side = 0; side < 2; ++side)
    for (size_t i = 0; i < n; ++i) {
      const std::string& s = side ? msgs[i].second : msgs[i].first;
      put(head + side * 8 * n + i * 8, uint32_t(s.size()));
      put(head + side * 8 * n + i * 8 + 4, uint32_t(b.size()));
      b.insert(b.end(), s.begin(), s.end());
      b.push_back(0);
    }
  return b;
}

// A scratch file of this test process (several suites may run at once on one machine).
std::string scratch(const std::string& name) {
  return (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "_" + name)).string();
}

RgbaImage solid_halves(Rgb left, Rgb right, int w, int h) {
  RgbaImage img;
  img.width = w;
  img.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgb c = x < w / 2 ? left : right;
      img.pixels.insert(img.pixels.end(), {c.r, c.g, c.b, 255});
    }
  return img;
}

}  // namespace

TEST(GettextCatalogue, ReadsBothByteOrdersAndPrefersCommonNames) {
  for (bool big : {false, true}) {
    auto cat = parse_mo(catalogue({{"Bolivia, Plurinational State of", "Bolivia (Estado Plurinacional de)"},
                                   {"Bolivia", "Bolivia"}, {"France", "Francia"}}, big));
    ASSERT_EQ(cat.size(), 3u) << big;
    EXPECT_EQ(cat["France"], "Francia");
    IsoCountry bol{"BO", "BOL", "068", "Bolivia, Plurinational State of", "Bolivia"};
    EXPECT_EQ(translated_name(cat, bol), "Bolivia");
    IsoCountry nowhere{"XX", "XXX", "999", "Nowhere", ""};
    EXPECT_EQ(translated_name(cat, nowhere), "");
  }
}

TEST(GettextCatalogue, RefusesDamagedFilesWithoutReadingPastThem) {
  std::vector<uint8_t> good = catalogue({{"Chad", "Tchad"}, {"Mali", "Mali"}}, false);
  std::vector<uint8_t> huge_count = good, text_past_end = good, table_past_end = good;
  put_le32(&huge_count[8], 0x7fffffff);
  put_le32(&text_past_end[28 + 16 + 4], uint32_t(good.size()));  // first translation starts at the end...
  put_le32(&text_past_end[28 + 16], 10);                          // ...and runs on past it
  put_le32(&table_past_end[16], 0xfffffff0);
  struct Case { const char* what; std::vector<uint8_t> bytes; } cases[] = {
      {"empty", {}},
      {"too short", {0xde, 0x12, 0x04, 0x95}},
      {"wrong magic", std::vector<uint8_t>(64, 0x41)},
      {"truncated tables", std::vector<uint8_t>(good.begin(), good.begin() + 40)},
      {"count larger than the file", huge_count},
      {"text past the end", text_past_end},
      {"table past the end", table_past_end},
  };
  for (const Case& c : cases) EXPECT_THROW(parse_mo(c.bytes), std::runtime_error) << c.what;
}

TEST(Png, PaletteFileRoundTripsAndRecordsItsPlaceOnTheCard) {
  IndexedImage img;
  img.width = 5;
  img.height = 3;
  for (int i = 0; i < 15; ++i) img.pixels.push_back(uint8_t(i));
  std::string path = scratch("atlas_png_test.png");
  write_indexed_png(path, img, 179, 9);
  IndexedImage back = read_png_indexes(path);
  EXPECT_EQ(back.width, 5);
  EXPECT_EQ(back.pixels, img.pixels);
  // The oFFs chunk carries the picture's corner on the card: 179, 9, unit pixel.
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t at = bytes.find("oFFs");
  ASSERT_NE(at, std::string::npos);
  const uint8_t* p = reinterpret_cast<const uint8_t*>(bytes.data() + at + 4);
  EXPECT_EQ(be32(p), 179u);
  EXPECT_EQ(be32(p + 4), 9u);
  EXPECT_EQ(p[8], 0);
  img.pixels[0] = 16;
  EXPECT_THROW(write_indexed_png(path, img), std::runtime_error);
  std::filesystem::remove(path);
}

TEST(Png, ReadingAFileThatIsNoPngFails) {
  std::string path = scratch("atlas_not_png.png");
  std::ofstream(path) << "\x89PNG\r\n\x1a\n but then nothing sensible";
  EXPECT_THROW(read_png_rgba(path), std::runtime_error);
  EXPECT_THROW(read_png_rgba(path + ".missing"), std::runtime_error);
  std::filesystem::remove(path);
}

TEST(FlagIcon, ReducesToPureStandardColoursWithoutDithering) {
  // A flag red (as flags print it) on the left, white on the right, with a soft middle column.
  RgbaImage flag = solid_halves({0xCE, 0x11, 0x26}, {0xFF, 0xFF, 0xFF}, 320, 240);
  for (int y = 0; y < 240; ++y) {
    uint8_t* p = &flag.pixels[(size_t(y) * 320 + 160) * 4];
    p[0] = 0xE6; p[1] = 0x88; p[2] = 0x92;  // an antialiased edge pixel
  }
  IndexedImage icon = flag_icon(flag);
  ASSERT_EQ(icon.width, 32);
  ASSERT_EQ(icon.height, 32);
  for (int y = flag_top; y < flag_top + flag_height; ++y)
    for (int x = flag_left; x < flag_left + flag_width; ++x)
      EXPECT_EQ(icon.at(x, y), x < flag_left + flag_width / 2 ? red : white) << x << "," << y;
  EXPECT_EQ(icon.at(0, flag_top), black);    // the frame
  EXPECT_EQ(icon.at(0, 0), white);           // the icon around it
}

TEST(FlagIcon, TypicalFlagInksKeepTheirHue) {
  struct Case { Rgb ink; int want; } cases[] = {
      {{0x00, 0x28, 0x68}, blue},       // navy
      {{0x00, 0x3F, 0x73}, blue},       // a dark blue that is nearer grey than blue by distance alone
      {{0x0A, 0x5C, 0x12}, green},      // a dark green, likewise
      {{0x00, 0x9B, 0x3A}, green},
      {{0xFC, 0xD1, 0x16}, yellow},
      {{0x8D, 0x1B, 0x3D}, red},        // maroon
      {{0xFF, 0x99, 0x33}, light_red},  // saffron: the nearest the palette has
      {{0x00, 0x00, 0x00}, black},
      {{0x55, 0x55, 0x55}, dark_grey},  // greys keep the nearest colour, exact ones themselves
      {{0xF0, 0xF0, 0xF0}, white},
  };
  for (const Case& c : cases) EXPECT_EQ(flag_colour(c.ink), c.want) << int(c.ink.r) << "," << int(c.ink.g);
  // Transparent corners count as white, not black.
  RgbaImage clear;
  clear.width = clear.height = 4;
  clear.pixels.assign(64, 0);
  IndexedImage out = reduce_to_palette(clear, 2, 2);
  for (uint8_t p : out.pixels) EXPECT_EQ(p, white);
}

TEST(FlagIcon, DrawsAnSvgFlag) {
  // A tricolour in the inks of a printed flag: navy, white and a dark red.
  std::string path = scratch("atlas_flag_test.svg");
  std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="640" height="480">
    <rect width="214" height="480" fill="#002654"/><rect x="214" width="213" height="480" fill="#fff"/>
    <rect x="427" width="213" height="480" fill="#b01020"/></svg>)";
  IndexedImage icon = flag_icon(render_svg(path, flag_width * 10, flag_height * 10));
  const int y = flag_top + flag_height / 2;
  EXPECT_EQ(icon.at(flag_left + 2, y), blue);
  EXPECT_EQ(icon.at(flag_left + flag_width / 2, y), white);
  EXPECT_EQ(icon.at(flag_left + flag_width - 3, y), red);
  // The large picture: the flag reaches its frame at both sides (no white band beside a 4:3
  // flag, which would read as a stripe of it).
  IndexedImage big = large_flag(render_svg(path, large_flag_width * 10, large_flag_height * 10));
  ASSERT_EQ(big.width, large_flag_width + 2);
  for (int row : {2, big.height / 2, big.height - 3}) {
    EXPECT_EQ(big.at(0, row), black) << row;
    EXPECT_EQ(big.at(1, row), blue) << row;
    EXPECT_EQ(big.at(big.width / 2, row), white) << row;
    EXPECT_EQ(big.at(big.width - 2, row), red) << row;
  }
  std::ofstream(path) << "<svg";  // cut short
  EXPECT_THROW(render_svg(path, 30, 22), std::runtime_error);
  std::filesystem::remove(path);
}
