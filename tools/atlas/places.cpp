// Writing and reading the places tables.
#include "tools/atlas/places.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace atlas {
namespace {

std::string clean(std::string s) {
  for (char& c : s)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return s;
}

std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  std::istringstream in(line);
  while (std::getline(in, cur, '\t')) out.push_back(cur);
  if (!line.empty() && line.back() == '\t') out.emplace_back();
  return out;
}

int to_int(const std::string& s, const std::string& where) {
  try {
    size_t used = 0;
    int v = std::stoi(s, &used);
    if (used == s.size()) return v;
  } catch (const std::exception&) {
  }
  throw std::runtime_error(where + ": \"" + s + "\" is not a whole number");
}

const std::vector<std::string> fixed_columns = {"code",      "name",      "capital",   "label_x", "label_y",
                                                "capital_x", "capital_y", "capital_moved", "colour", "marker"};

void write_block(std::ostream& out, const char* field, const std::vector<QuizEntry>& entries) {
  std::vector<std::vector<QuizEntry>> parts = quiz_fields(entries);
  for (size_t p = 0; p < parts.size(); ++p) {
    out << field;
    if (parts.size() > 1) out << " (part " << p + 1 << " of " << parts.size() << ")";
    out << "\n";
    for (const QuizEntry& e : parts[p]) out << e.name << "," << e.x << "," << e.y << "\n";
    out << "\n";
  }
}

bool too_close(const QuizEntry& a, const QuizEntry& b) {
  const int dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy < quiz_min_distance * quiz_min_distance;
}

}  // namespace

std::vector<std::vector<QuizEntry>> quiz_fields(const std::vector<QuizEntry>& entries) {
  std::vector<std::vector<QuizEntry>> parts;
  std::vector<QuizEntry> left = entries;
  while (!left.empty()) {
    std::vector<QuizEntry> part, rest;
    for (const QuizEntry& e : left) {
      bool fits = int(part.size()) < quiz_entries_per_field &&
                  std::none_of(part.begin(), part.end(), [&](const QuizEntry& q) { return too_close(e, q); });
      (fits ? part : rest).push_back(e);
    }
    parts.push_back(std::move(part));
    left = std::move(rest);
  }
  return parts;
}

NameTables read_name_tables(const IsoCodes& iso, const std::string& locale_dir) {
  NameTables out;
  for (const char* lang : game_languages) {
    std::string path = locale_dir + "/" + lang + "/LC_MESSAGES/iso_3166-1.mo";
    if (std::string(lang) == "en" || !std::filesystem::exists(path)) { out[lang]; continue; }
    out[lang] = read_mo_file(path);
  }
  return out;
}

void write_places_table(const std::string& path, const RenderedMap& m, const IsoCodes& iso, const NameTables& names) {
  std::ofstream out(path);
  if (!out) throw std::runtime_error(path + ": cannot write");
  for (size_t i = 0; i < fixed_columns.size(); ++i) out << (i ? "\t" : "") << fixed_columns[i];
  for (const char* lang : game_languages)
    if (std::string(lang) != "en") out << "\tname_" << lang;
  out << "\n";
  for (const Place& p : m.places) {
    char moved[32];
    std::snprintf(moved, sizeof moved, "%.1f", p.capital_moved);
    out << p.country->code << "\t" << clean(p.country->name) << "\t" << clean(p.country->capital) << "\t"
        << p.label_x << "\t" << p.label_y << "\t" << p.capital_x << "\t" << p.capital_y << "\t" << moved << "\t"
        << p.colour << "\t" << (p.marker ? 1 : 0);
    const IsoCountry* c = iso.by_alpha3(p.country->code);
    for (const char* lang : game_languages) {
      if (std::string(lang) == "en") continue;
      auto cat = names.find(lang);
      out << "\t" << (c && cat != names.end() ? clean(translated_name(cat->second, *c)) : std::string());
    }
    out << "\n";
  }
  if (!out) throw std::runtime_error(path + ": write failed");
}

void write_quiz_data(const std::string& path, const RenderedMap& m, const Region& region, const CardRect& rect) {
  std::ofstream out(path);
  if (!out) throw std::runtime_error(path + ": cannot write");
  out << "# Places of " << region.name << " on the map in (" << rect.lux << "," << rect.luy << ")-(" << rect.rlx
      << "," << rect.rly << "): each block goes into the background field named above it, at most "
      << quiz_entries_per_field << " entries a field, no two of a field closer than " << quiz_min_distance
      << " pixels.\n\n";
  std::vector<QuizEntry> nations, capitals;
  for (const Place& p : m.places) {
    nations.push_back({p.country->name, p.label_x, p.label_y});
    capitals.push_back({p.country->capital, p.capital_x, p.capital_y});
  }
  write_block(out, "QUIZ DATA", nations);
  write_block(out, "QUIZDATA2", capitals);
  if (!out) throw std::runtime_error(path + ": write failed");
}

std::vector<PlaceRow> read_places_table(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot open");
  std::string line;
  if (!std::getline(in, line)) throw std::runtime_error(path + ": empty");
  std::vector<std::string> head = split_tabs(line);
  if (head.size() < fixed_columns.size()) throw std::runtime_error(path + ":1: not a places table header");
  std::vector<PlaceRow> out;
  int lineno = 1;
  while (std::getline(in, line)) {
    ++lineno;
    std::string where = path + ":" + std::to_string(lineno);
    std::vector<std::string> f = split_tabs(line);
    if (f.size() != head.size()) throw std::runtime_error(where + ": wrong number of columns");
    PlaceRow r;
    r.code = f[0]; r.name = f[1]; r.capital = f[2];
    r.label_x = to_int(f[3], where); r.label_y = to_int(f[4], where);
    r.capital_x = to_int(f[5], where); r.capital_y = to_int(f[6], where);
    r.colour = to_int(f[8], where);
    r.marker = f[9] == "1";
    for (size_t i = fixed_columns.size(); i < head.size(); ++i) r.names[head[i].substr(5)] = f[i];
    r.names["en"] = r.name;
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace atlas
