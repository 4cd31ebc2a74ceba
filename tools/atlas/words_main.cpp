// roam-words: pictures of the language pages' words in Arabic, Japanese and Hebrew.
#include <CLI/CLI.hpp>

#include "tools/lib/cli_parse.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/atlas/words.h"

namespace fs = std::filesystem;
using namespace atlas;

namespace {

struct Script {
  const char* column;  // column of the word list
  const char* prefix;  // file name prefix
  int first_icon_id;   // proposed colour icon id of the first word
  std::string font;
  int size;
};

std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  std::istringstream in(line);
  while (std::getline(in, cur, '\t')) out.push_back(cur);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws each word of the word list in Arabic, Japanese and Hebrew into a black-on-white icon "
               "(16-colour PNG, 32 pixels high, 32 wide or wider in steps of 16), shaped and right to left "
               "where the script is, without smoothing."};
  std::string words, out;
  Script scripts[] = {{"arabic", "ar", 16001, "", 17}, {"japanese", "ja", 18001, "", 16}, {"hebrew", "he", 19001, "", 16}};
  app.add_option("--words", words, "word list (tab-separated, a header line naming the languages)")
      ->required()->check(CLI::ExistingFile);
  app.add_option("--arabic-font", scripts[0].font, "font for Arabic")->required()->check(CLI::ExistingFile);
  app.add_option("--japanese-font", scripts[1].font, "font for Japanese")->required()->check(CLI::ExistingFile);
  app.add_option("--hebrew-font", scripts[2].font, "font for Hebrew")->required()->check(CLI::ExistingFile);
  app.add_option("--arabic-size", scripts[0].size, "Arabic letter size in pixels")->capture_default_str();
  app.add_option("--japanese-size", scripts[1].size, "Japanese letter size in pixels")->capture_default_str();
  app.add_option("--hebrew-size", scripts[2].size, "Hebrew letter size in pixels")->capture_default_str();
  app.add_option("-o,--out", out, "output directory")->required();
  ROAM_CLI_PARSE(app, argc, argv);
  try {
    std::ifstream in(words);
    if (!in) throw std::runtime_error(words + ": cannot open");
    std::string line;
    std::vector<std::string> head;
    std::vector<std::vector<std::string>> rows;
    int lineno = 0;
    while (std::getline(in, line)) {
      ++lineno;
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> f = split_tabs(line);
      if (head.empty()) { head = f; continue; }
      if (f.size() != head.size())
        throw std::runtime_error(words + ":" + std::to_string(lineno) + ": wrong number of columns");
      rows.push_back(f);
    }
    fs::create_directories(out);
    std::ofstream list(fs::path(out) / "words.tsv");
    list << "line\tenglish\tlanguage\tword\tpicture\twidth\ticon_id\n";
    // Ready for the colour icon list: the ids the game file's word lines can name.
    std::ofstream icons(fs::path(out) / "clricons.txt");
    icons << "# Word pictures as colour icons: ID FILE (Arabic 16001-, Japanese 18001-, Hebrew 19001-, by word line).\n";
    for (const Script& s : scripts) {
      auto col = std::find(head.begin(), head.end(), s.column);
      if (col == head.end()) throw std::runtime_error(words + ": no column " + s.column);
      size_t c = size_t(col - head.begin());
      WordFontPtr font = open_word_font(s.font, s.size);
      for (size_t r = 0; r < rows.size(); ++r) {
        char name[32];
        std::snprintf(name, sizeof name, "%s-%02zu.png", s.prefix, r + 1);
        IndexedImage img;
        try {
          img = render_word(*font, rows[r][c]);
        } catch (const std::exception& e) {
          throw std::runtime_error(words + ": line " + std::to_string(r + 1) + ": " + e.what());
        }
        write_indexed_png((fs::path(out) / name).string(), img);
        int id = s.first_icon_id + int(r);
        list << r + 1 << "\t" << rows[r][0] << "\t" << s.column << "\t" << rows[r][c] << "\t" << name << "\t"
             << img.width << "\t" << id << "\n";
        icons << id << " " << name << "\n";
      }
    }
  } catch (const std::exception& e) {
    std::cerr << "roam-words: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
