// roam-flags: the 32 x 32 flag icons of the countries of the atlas, from public-domain flag pictures.
#include <CLI/CLI.hpp>

#include "tools/lib/cli_parse.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/atlas/flags.h"
#include "tools/atlas/isocodes.h"
#include "tools/atlas/sources.h"

namespace fs = std::filesystem;
using namespace atlas;

int main(int argc, char** argv) {
  CLI::App app{"Makes a 32 x 32 16-colour flag icon (PNG) for every country of the atlas's countries table "
               "from the flag pictures named by ISO 3166-1 alpha-2 code (cc.svg or cc.png), without dithering."};
  std::string countries, iso_json, flags_dir, out, large_out;
  app.add_option("--countries", countries, "countries table of the atlas")->required()->check(CLI::ExistingFile);
  app.add_option("--iso-codes", iso_json, "iso-codes' iso_3166-1.json")->required()->check(CLI::ExistingFile);
  app.add_option("--flags-dir", flags_dir, "directory of flag pictures cc.svg or cc.png")->required()->check(CLI::ExistingDirectory);
  app.add_option("-o,--out", out, "output directory")->required();
  app.add_option("--large-out", large_out,
                 "also draw every flag as a 85 x 64 game picture into this directory (with pictures.txt, "
                 "ids 40000 + the country's row)");
  ROAM_CLI_PARSE(app, argc, argv);
  try {
    std::vector<Country> table = read_countries(countries);
    IsoCodes iso = read_iso_codes(iso_json);
    fs::create_directories(out);
    std::ofstream list(fs::path(out) / "flags.tsv");
    list << "code\tname\tpicture\ticon_id\n";
    std::ofstream icons(fs::path(out) / "clricons.txt");
    icons << "# Flag icons as colour icons: ID FILE (15000 + the country's row in countries.tsv).\n";
    std::ofstream large_list;
    if (!large_out.empty()) {
      fs::create_directories(large_out);
      large_list.open(fs::path(large_out) / "pictures.txt");
      large_list << "# Flags as game pictures: ID FILE (40000 + the country's row in countries.tsv).\n";
    }
    int row = 0;
    for (const Country& c : table) {
      int id = 15000 + ++row;
      const IsoCountry* ic = iso.by_alpha3(c.code);
      std::string a2 = ic ? ic->alpha2 : std::string();
      for (char& ch : a2) ch = char(std::tolower(static_cast<unsigned char>(ch)));
      fs::path svg = fs::path(flags_dir) / (a2 + ".svg"), png = fs::path(flags_dir) / (a2 + ".png");
      if (a2.empty() || (!fs::exists(svg) && !fs::exists(png))) {
        std::cerr << "roam-flags: warning: no flag picture for " << c.name << " (" << c.code << ")\n";
        continue;
      }
      std::string name = c.code + ".png";
      // Drawn at ten times the icon's flag size, so that each icon pixel takes a 10 x 10 vote.
      RgbaImage picture = fs::exists(svg) ? render_svg(svg.string(), flag_width * 10, flag_height * 10)
                                          : read_png_rgba(png.string());
      write_indexed_png((fs::path(out) / name).string(), flag_icon(picture));
      if (!large_out.empty()) {
        RgbaImage big = fs::exists(svg) ? render_svg(svg.string(), large_flag_width * 10, large_flag_height * 10)
                                        : picture;
        write_indexed_png((fs::path(large_out) / name).string(), large_flag(big));
        large_list << 40000 + row << " " << name << "\n";
      }
      list << c.code << "\t" << c.name << "\t" << name << "\t" << id << "\n";
      icons << id << " " << name << "\n";
    }
  } catch (const std::exception& e) {
    std::cerr << "roam-flags: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
