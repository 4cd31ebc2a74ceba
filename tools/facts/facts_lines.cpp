// Question lines written from the fact tables: free-text questions, hidden words, map places.
#include "tools/facts/facts_lines.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <set>

#include "display/charset.h"
#include "game/marker.h"
#include "tools/atlas/mapper.h"
#include "tools/atlas/pngio.h"

namespace facts {
namespace {

uint32_t fnv(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// True when every letter is in the game's 8-bit character set.
bool ascii(const std::string& s) {
  bool lossy = false;
  utf8_to_charset(s, &lossy);
  return !lossy;
}

// The region's countries that a kind may ask about or offer as a wrong answer.
std::vector<const CountryFacts*> members(const Facts& f, const atlas::Region& r, const std::string& field) {
  std::vector<const CountryFacts*> out;
  for (const std::string& code : r.codes) {
    if (const Decision* d = f.decision(code, "all"); d && d->action == "skip") continue;
    if (const Decision* d = f.decision(code, field); d && d->action == "skip") continue;
    out.push_back(&f.countries.at(code));
  }
  return out;
}

// Three wrong answers from the candidates: none equal to the right one or to each other (as
// spellings are folded), in an order fixed by the question.
std::vector<std::string> pick_wrong(const std::string& seed, const std::string& right,
                                    std::vector<std::pair<std::string, std::string>> candidates /* text, why */,
                                    std::vector<std::string>& why) {
  // Candidates of the region come before those of the world list, which are marked so.
  std::stable_sort(candidates.begin(), candidates.end(), [&](const auto& a, const auto& b) {
    bool wa = a.second.find("(world list)") != std::string::npos;
    bool wb = b.second.find("(world list)") != std::string::npos;
    if (wa != wb) return wb;
    uint32_t ha = fnv(seed + "|" + a.first), hb = fnv(seed + "|" + b.first);
    return ha != hb ? ha < hb : a.first < b.first;
  });
  // A wrong answer spelt almost as the right one ("Kingstown" for "Kingston", "Niger" for
  // "Nigeria") would be a trick: answers that begin with the same six letters are not offered
  // together.
  auto alike = [](const std::string& a, const std::string& b) {
    std::string fa = fold(a), fb = fold(b);
    size_t n = std::min({fa.size(), fb.size(), size_t(6)});
    return fa.compare(0, n, fb, 0, n) == 0;
  };
  std::vector<std::string> out;
  std::set<std::string> seen{fold(right)};
  for (const auto& [text, reason] : candidates) {
    if (out.size() == 3) break;
    if (alike(text, right) || !ascii(text)) continue;
    const std::string& answer = text;  // a lambda may not capture a structured binding in clang 14
    if (std::any_of(out.begin(), out.end(), [&](const std::string& o) { return alike(o, answer); })) continue;
    if (!seen.insert(fold(text)).second) continue;
    out.push_back(text);
    why.push_back(reason);
  }
  return out;
}

// A country's name as it reads inside a sentence ("the United States").
std::string in_text(const std::string& name) {
  static const std::set<std::string> with_the = {
      "United States", "United Kingdom", "Netherlands", "Philippines", "Bahamas", "Czech Republic",
      "Dominican Republic", "Central African Republic", "Gambia", "Maldives", "Marshall Islands",
      "Solomon Islands", "Comoros", "Seychelles", "United Arab Emirates", "Democratic Republic of the Congo",
      "Republic of the Congo"};
  return with_the.count(name) ? "the " + name : name;
}

std::string join(const std::vector<std::string>& v, const std::string& sep) {
  std::string out;
  for (size_t i = 0; i < v.size(); ++i) out += (i ? sep : "") + v[i];
  return out;
}

// "question;a;b;c;d;n" with the right answer at position n (1 to 4).
std::string free_text(const std::string& q, const std::string& right, const std::vector<std::string>& wrong, int pos) {
  std::vector<std::string> a = wrong;
  a.insert(a.begin() + (pos - 1), right);
  return q + ";" + join(a, ";") + ";" + std::to_string(pos);
}

struct FreeText {
  const Facts& f;
  std::vector<Line>& out;
  std::vector<std::string>& errors;
  int first;

  void add(const std::string& seed, const std::string& q, const std::string& right,
           const std::vector<std::pair<std::string, std::string>>& candidates, const std::string& note) {
    if (!ascii(q) || !ascii(right)) {
      errors.push_back(seed + ": \"" + right + "\" has a letter outside the game's character set; write this line by hand");
      return;
    }
    std::vector<std::string> why;
    std::vector<std::string> wrong = pick_wrong(seed, right, candidates, why);
    if (wrong.size() < 3) {
      errors.push_back(seed + ": fewer than three wrong answers");
      return;
    }
    int pos = (first + int(out.size())) % 4 + 1;
    out.push_back({note + "; wrong: " + join(why, ", "), free_text(q, right, wrong, pos)});
  }
};

// The atlas's capital, checked against countries-list (a disagreement needs a decision) and
// compared with country-json (noted where it differs).
bool capital_note(const Facts& f, const CountryFacts& c, std::string& note, std::vector<std::string>& errors) {
  note = "countries.tsv " + c.code + " capital \"" + c.capital + "\"";
  const Decision* d = f.decision(c.code, "capital");
  if (fold(c.cl_capital) == fold(c.capital)) {
    note += " = countries-list " + c.alpha2 + ".capital";
    if (d && d->action == "keep") note += " (" + d->reason + ")";
  } else if (d && d->action == "keep") {
    note += "; countries-list " + c.alpha2 + ".capital \"" + c.cl_capital + "\": " + d->reason;
  } else {
    errors.push_back(c.code + ": capital \"" + c.capital + "\" in countries.tsv, \"" + c.cl_capital +
                     "\" in countries-list; decisions.tsv must say which");
    return false;
  }
  if (fold(c.cj_capital) == fold(c.capital))
    note += " = country-json \"" + c.cj_name + "\"";
  else
    note += "; country-json \"" + c.cj_name + "\" has \"" + c.cj_capital + "\" (local or older name; the two above agree)";
  return true;
}

void capitals(const Facts& f, const atlas::Region& r, FreeText& ft, bool ask_country) {
  std::vector<const CountryFacts*> m = members(f, r, "capital");
  for (const CountryFacts* c : m) {
    std::string note;
    if (!capital_note(f, *c, note, ft.errors)) continue;
    std::vector<std::pair<std::string, std::string>> cand;
    for (const CountryFacts* o : m)
      if (o != c) cand.emplace_back(ask_country ? o->name : o->capital, "capital of " + o->code);
    // "Mexico City is the capital of ..." gives its answer away.
    std::string fc = fold(c->capital), fn = fold(c->name);
    if (ask_country && (fc.find(fn) != std::string::npos || fn.find(fc) != std::string::npos)) continue;
    if (ask_country)
      ft.add(c->code + " capital-of", c->capital + " is the capital of ...", c->name, cand, note);
    else
      ft.add(c->code + " capital", "What is the capital of " + in_text(c->name) + "?", c->capital, cand, note);
  }
}

void currency(const Facts& f, const atlas::Region& r, FreeText& ft) {
  std::vector<const CountryFacts*> m = members(f, r, "currency");
  for (const CountryFacts* c : m) {
    if (c->currencies.empty()) continue;
    std::string note = "countries-list " + c->alpha2 + ".currency " + c->currency_codes[0] +
                       " = currencies.min.json \"" + c->currencies[0] + "\"; country-json \"" + c->cj_name +
                       "\" currency_name \"" + c->cj_currency + "\"";
    // Where the two sources disagree, the decision that settles it is part of the note.
    if (const Decision* d = f.decision(c->code, "currency"); d && d->action == "keep")
      note += "; " + c->currencies[0] + " kept: " + d->reason;
    std::vector<std::pair<std::string, std::string>> cand;
    for (const CountryFacts* o : m) {
      if (o == c || o->currencies.empty()) continue;
      bool shared = std::find(c->currency_codes.begin(), c->currency_codes.end(), o->currency_codes[0]) !=
                    c->currency_codes.end();
      if (!shared && fold(o->currencies[0]) != fold(c->cj_currency))
        cand.emplace_back(o->currencies[0], o->currency_codes[0] + " of " + o->code);
    }
    ft.add(c->code + " currency", "Which money is used in " + in_text(c->name) + "?", c->currencies[0], cand, note);
  }
}

std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::stringstream in(s);
  for (std::string part; std::getline(in, part, sep);) out.push_back(part);
  return out;
}

// Two names of one currency: the unit, the last word of countries-list's name, is a word of
// country-json's ("West African CFA Franc" and "CFA Franc BCEAO", "British Pound" and "Pound
// Sterling"); not "Euro" and "Bulgarian Lev".
bool same_currency(const std::string& cl, const std::string& cj) {
  const std::vector<std::string> cl_words = split(cl, ' ');
  if (cl_words.empty()) return false;
  const std::string unit = fold(cl_words.back());
  for (const std::string& w : split(cj, ' '))
    if (!unit.empty() && fold(w) == unit) return true;
  return false;
}

// Languages offered as wrong answers when the region has too few of its own.
const char* world_languages[] = {"English", "French", "Spanish", "Portuguese", "German",  "Italian",
                                 "Russian", "Arabic", "Chinese", "Japanese",   "Hindi",   "Dutch"};

// country-json's names of languages that countries-list (as roam-facts names them) spells
// otherwise; a wrong answer must not be a language the data gives for the country under either name.
const std::map<std::string, std::vector<std::string>> cj_language_names = {
    {"Ful", {"Fula"}},          {"Rwanda", {"Kinyarwanda"}},  {"Chewa", {"Chichewa"}},
    {"Nyanja", {"Chichewa"}},   {"Swazi", {"Swati"}},         {"Sotho", {"Southern Sotho"}},
    {"Southsotho", {"Southern Sotho"}}, {"Belorussian", {"Belarusian"}}, {"Slovene", {"Slovenian"}},
    {"Kirgiz", {"Kyrgyz"}},     {"Tadzhik", {"Tajik"}},       {"Turkmenian", {"Turkmen"}},
    {"Dhivehi", {"Divehi"}},    {"Pilipino", {"Tagalog / Filipino"}}, {"Albaniana", {"Albanian"}},
    {"Bulgariana", {"Bulgarian"}}, {"Georgiana", {"Georgian"}}, {"Galecian", {"Galician"}},
    {"Haiti Creole", {"Haitian Creole"}}, {"Bahasa", {"Malay", "Indonesian"}},
    {"Serbo-Croatian", {"Serbian", "Croatian", "Bosnian"}}, {"Tigrigna", {"Tigrinya"}},
    {"Masai", {"Maasai"}}};

// The languages country-json gives for a country, folded: each name, the parts of a mixed one
// ("Arabic-French", "Ukrainian and Russian") and countries-list's spelling of it.
std::set<std::string> cj_spoken(const CountryFacts& c) {
  std::set<std::string> out;
  auto add = [&](const std::string& l) {
    out.insert(fold(l));
    if (auto a = cj_language_names.find(l); a != cj_language_names.end())
      for (const std::string& n : a->second) out.insert(fold(n));
  };
  for (const std::string& l : c.cj_languages) {
    add(l);
    std::string parts = l;
    for (size_t at; (at = parts.find(" and ")) != std::string::npos;) parts.replace(at, 5, "-");
    std::stringstream in(parts);
    for (std::string part; std::getline(in, part, '-');) add(part);
  }
  return out;
}

// Languages so close to one another (one language under two standards, or written and spoken
// alike across a border) that offering one as wrong beside the other would be open to argument.
const std::vector<std::vector<std::string>> close_languages = {
    {"Malay", "Indonesian"},
    {"Serbian", "Croatian", "Bosnian", "Montenegrin"},
    {"Hindi", "Urdu"},
    {"Persian", "Dari", "Tajik"},
    {"Romanian", "Moldovan"},
    {"Czech", "Slovak"}};

// Adds to a set of folded language names the languages close to any of them.
void add_close_languages(std::set<std::string>& spoken) {
  for (const auto& group : close_languages) {
    bool any = false;
    for (const std::string& l : group) any = any || spoken.count(fold(l)) > 0;
    if (any)
      for (const std::string& l : group) spoken.insert(fold(l));
  }
}

void language(const Facts& f, const atlas::Region& r, FreeText& ft) {
  std::vector<const CountryFacts*> m = members(f, r, "language");
  for (const CountryFacts* c : m) {
    if (c->languages.empty()) continue;
    std::set<std::string> spoken = cj_spoken(*c);
    for (const std::string& l : c->languages) spoken.insert(fold(l));
    add_close_languages(spoken);
    std::string note = "countries-list " + c->alpha2 + ".languages [" + join(c->languages, ", ") +
                       "]; none of the wrong answers is among them, close to one of them, or among country-json \"" + c->cj_name +
                       "\" languages [" + join(c->cj_languages, ", ") + "]";
    std::vector<std::pair<std::string, std::string>> cand;
    for (const CountryFacts* o : m)
      for (const std::string& l : o->languages)
        if (!spoken.count(fold(l))) cand.emplace_back(l, l + " of " + o->code);
    std::set<std::string> offered;
    for (const auto& cd : cand) offered.insert(fold(cd.first));
    if (offered.size() < 3)
      for (const char* l : world_languages)
        if (!spoken.count(fold(l)) && !offered.count(fold(l))) cand.emplace_back(l, std::string(l) + " (world list)");
    ft.add(c->code + " language", "Which of these is an official language of " + in_text(c->name) + "?", c->languages[0],
           cand, note);
  }
}

void landlocked(const Facts& f, const atlas::Region& r, FreeText& ft) {
  std::vector<const CountryFacts*> m = members(f, r, "landlocked");
  for (const CountryFacts* c : m) {
    if (c->landlocked != 1 || c->coastline != 0) continue;
    std::string note = "country-json \"" + c->cj_name + "\" landlocked 1, costline 0";
    std::vector<std::pair<std::string, std::string>> cand;
    for (const CountryFacts* o : m)
      if (o->landlocked == 0 && o->coastline >= 300)
        cand.emplace_back(o->name, o->code + " costline " + std::to_string(o->coastline) + " km");
    ft.add(c->code + " landlocked", "Which of these countries has no coast on the sea?", c->name, cand, note);
  }
}

// "In which country is the city of C?" for the cities of places.tsv.
void city_in(const Facts& f, const atlas::Region& r, FreeText& ft) {
  std::vector<const CountryFacts*> m = members(f, r, "city");
  for (const ExtraPlace& e : f.places) {
    if (e.region != r.key || !f.countries.count(e.owner)) continue;
    const CountryFacts& c = f.countries.at(e.owner);
    std::vector<std::pair<std::string, std::string>> cand;
    for (const CountryFacts* o : m)
      if (o->code != c.code) cand.emplace_back(o->name, "a country of " + r.key);
    ft.add(e.name + " city-in", "In which country is the city of " + e.name + "?", c.name, cand,
           "places.tsv " + e.name + " in " + c.code + " (" + e.source + "; on " + c.code + " on the atlas map)");
  }
}

// ---- memory pictures and picture questions ---------------------------------------------------

std::string lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// An atlas list of "ID FILE" lines (FILE is CODE.png): code -> id.
std::map<std::string, std::string> atlas_ids(const std::string& list, std::vector<std::string>& errors) {
  std::ifstream in(list);
  if (!in) errors.push_back(list + ": cannot be read (build the atlas first)");
  std::map<std::string, std::string> id_of;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string id, file;
    if (line.empty() || line[0] == '#' || !(words >> id >> file)) continue;
    id_of[file.substr(0, file.find('.'))] = id;
  }
  return id_of;
}

// The flags of memory.tsv as colour icon ids of the atlas (flags/clricons.txt), four lines a
// group, the groups in order.
void memory(const Facts& f, std::vector<Line>& out, std::vector<std::string>& errors) {
  std::string list = f.atlas_build + "/flags/clricons.txt";
  std::map<std::string, std::string> id_of = atlas_ids(list, errors);
  std::map<int, std::vector<std::string>> groups;
  for (const auto& [g, code] : f.memory) groups[g].push_back(code);
  for (const auto& [g, codes] : groups) {
    if (codes.size() != 4) errors.push_back("memory.tsv: group " + std::to_string(g) + " has " +
                                            std::to_string(codes.size()) + " flags, not 4");
    for (const std::string& code : codes) {
      auto id = id_of.find(code);
      if (id == id_of.end()) {
        errors.push_back("memory.tsv: " + list + " has no flag icon of " + code);
        continue;
      }
      out.push_back({"flag of " + f.countries.at(code).name + ": atlas flags/clricons.txt " + id->second + " " + code +
                         ".png; memory.tsv group " + std::to_string(g),
                     id->second});
    }
  }
}

// The picture question's flags: "country,,picture id" for every country of flags.tsv, with the
// atlas's large flag pictures (flags-large/pictures.txt).
void flag_pictures(const Facts& f, std::vector<Line>& out, std::vector<std::string>& errors) {
  std::string list = f.atlas_build + "/flags-large/pictures.txt";
  std::map<std::string, std::string> id_of = atlas_ids(list, errors);
  for (const std::string& code : f.flags) {
    auto id = id_of.find(code);
    if (id == id_of.end()) {
      errors.push_back("flags.tsv: " + list + " has no flag picture of " + code);
      continue;
    }
    const CountryFacts& c = f.countries.at(code);
    out.push_back({"flag of " + c.name + ": atlas flags-large/pictures.txt " + id->second + " " + code +
                       ".png, drawn from iso-flags-svg " + lower(c.alpha2) + ".svg",
                   c.name + ",," + id->second});
  }
}

// ---- hidden words ----------------------------------------------------------------------

bool hideable(const std::string& w) {
  return w.size() >= 3 && w.size() <= 6 &&
         std::all_of(w.begin(), w.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

void hidden(const Facts& f, const atlas::Region& r, std::vector<Line>& out, std::vector<std::string>& errors) {
  std::set<std::string> seen;
  auto add = [&](const std::string& w, const std::string& note) {
    if (!seen.insert(w).second) return;
    out.push_back({note, w + "," + offered_letters(w)});
  };
  for (const CountryFacts* c : members(f, r, "hidden")) {
    if (hideable(c->name)) add(c->name, "countries.tsv " + c->code + " name");
    const Decision* d = f.decision(c->code, "capital");
    if (hideable(c->capital) && !(d && d->action == "skip")) add(c->capital, "countries.tsv " + c->code + " capital");
  }
  for (const HiddenWord& h : f.hidden) {
    if (h.region != r.key) continue;
    if (!hideable(h.word)) {
      errors.push_back("hidden-words.tsv:" + std::to_string(h.line) + ": \"" + h.word + "\" is not 3 to 6 letters");
      continue;
    }
    add(h.word, h.source);
  }
}

// ---- map places ------------------------------------------------------------------------

constexpr int max_city_move = 4;  // pixels

std::string at(int x, int y);

struct MapPoint {
  std::string name, note;
  int x, y;
};

void map_lines(const std::vector<MapPoint>& pts, std::vector<Line>& out, std::vector<std::string>& errors,
               const std::string& region) {
  const atlas::CardRect& a = atlas::map_area;
  for (size_t i = 0; i < pts.size(); ++i) {
    const MapPoint& p = pts[i];
    if (p.x < a.lux || p.x > a.rlx || p.y < a.luy || p.y > a.rly)
      errors.push_back(region + ": " + p.name + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                       ") is off the map area");
    // Any two places of the section may be offered together: a marker on one must not overlap a
    // marker on the other (a decision skips one of them).
    for (size_t j = 0; j < i; ++j)
      if (markers_overlap(p.x, p.y, pts[j].x, pts[j].y))
        errors.push_back(region + ": " + p.name + " " + at(p.x, p.y) + " and " + pts[j].name + " " +
                         at(pts[j].x, pts[j].y) + " are too close: markers on them would overlap (the marker is " +
                         std::to_string(kMarkerSquareWidth) + " by " + std::to_string(kMarkerSquareHeight) +
                         " pixels)");
    out.push_back({p.note, p.name + "," + std::to_string(p.x) + "," + std::to_string(p.y)});
  }
}

std::string at(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

void map_countries(const Facts& f, const atlas::Region& r, std::vector<Line>& out, std::vector<std::string>& errors) {
  std::vector<MapPoint> pts;
  for (const atlas::PlaceRow& p : f.area_places(r.key)) {
    if (const Decision* d = f.decision(p.code, "map"); d && d->action == "skip") continue;
    if (const Decision* d = f.decision(p.code, "all"); d && d->action == "skip") continue;
    pts.push_back({p.name, "atlas places/" + r.key + "-area.tsv " + p.code + " label point " + at(p.label_x, p.label_y),
                   p.label_x, p.label_y});
  }
  map_lines(pts, out, errors, r.key);
}

void map_cities(const Facts& f, const atlas::Region& r, std::vector<Line>& out, std::vector<std::string>& errors) {
  namespace fs = std::filesystem;
  const atlas::CardRect& a = atlas::map_area;
  std::vector<atlas::PlaceRow> rows = f.area_places(r.key);
  atlas::IndexedImage owners =
      atlas::read_png_indexes((fs::path(f.atlas_build) / "maps" / (r.key + "-area.owners.png")).string());
  atlas::IndexedImage picture =
      atlas::read_png_indexes((fs::path(f.atlas_build) / "maps" / (r.key + "-area.png")).string());
  atlas::Frame frame = atlas::fit_frame(r.projection, r.view, a.width(), a.height());
  auto pixel = [&](double lat, double lon) -> std::pair<int, int> {
    auto q = atlas::project(frame.proj, {lon, lat});
    if (!q) return {-1, -1};
    atlas::Point p = frame.to_pixel(*q);
    return {int(std::floor(p.x)) + a.lux, int(std::floor(p.y)) + a.luy};
  };
  auto owner_at = [&](int x, int y) -> std::string {
    if (x < a.lux || x > a.rlx || y < a.luy || y > a.rly) return "off the map";
    int row = owners.at(x - a.lux, y - a.luy);
    if (row > 0 && row <= int(rows.size())) return rows[row - 1].code;
    return picture.at(x - a.lux, y - a.luy) == atlas::sea_colour ? "sea" : "other";
  };

  std::vector<MapPoint> pts;
  for (const atlas::PlaceRow& p : rows) {
    if (const Decision* d = f.decision(p.code, "capital"); d && d->action == "skip") continue;
    if (const Decision* d = f.decision(p.code, "map-capital"); d && d->action == "skip") continue;
    if (const Decision* d = f.decision(p.code, "all"); d && d->action == "skip") continue;
    pts.push_back({p.capital, "atlas places/" + r.key + "-area.tsv " + p.code + " capital point " +
                                  at(p.capital_x, p.capital_y),
                   p.capital_x, p.capital_y});
  }
  for (const ExtraPlace& e : f.places) {
    if (e.region != r.key) continue;
    auto [x, y] = pixel(e.lat, e.lon);
    std::string own = owner_at(x, y);
    // A city on the coast may fall on the coast line or the sea at the map's size: it is put on
    // the nearest pixel of its country, a few pixels away at most.
    int moved = 0;
    for (int d = 1; own != e.owner && e.owner != "sea" && d <= max_city_move; ++d)
      for (int dy = -d; dy <= d && own != e.owner; ++dy)
        for (int dx = -d; dx <= d && own != e.owner; ++dx)
          if (std::max(std::abs(dx), std::abs(dy)) == d && owner_at(x + dx, y + dy) == e.owner) {
            x += dx;
            y += dy;
            own = e.owner;
            moved = d;
          }
    if (own != e.owner) {
      errors.push_back("places.tsv:" + std::to_string(e.line) + ": " + e.name + " falls at " + at(x, y) + " on " + own +
                       ", not " + e.owner);
      continue;
    }
    if (e.kind == "city-unmarked") continue;  // asked by name only, too close to another place
    char ll[64];
    std::snprintf(ll, sizeof ll, "%.2f, %.2f", e.lat, e.lon);
    pts.push_back({e.name, "places.tsv " + e.kind + " " + e.name + " (" + ll + ": " + e.source +
                               ") projected as the atlas projects " + r.key + ", on " + own + " at " + at(x, y) +
                               (moved ? " (moved " + std::to_string(moved) + " px onto its country)" : ""),
                   x, y});
  }
  map_lines(pts, out, errors, r.key);
}

}  // namespace

std::string offered_letters(const std::string& word) {
  std::string letters;
  for (char c : word)
    if (letters.find(c) == std::string::npos) letters += c;
  std::string lower = fold(word);
  std::string pool = "aeioulnrstdmbckghpy";
  std::vector<char> spare;
  for (char c : pool)
    if (lower.find(c) == std::string::npos) spare.push_back(c);
  std::sort(spare.begin(), spare.end(), [&](char a, char b) {
    return fnv(word + "+" + a) < fnv(word + "+" + b);
  });
  for (size_t i = 0; letters.size() < 9 && i < spare.size(); ++i) letters += spare[i];
  std::sort(letters.begin(), letters.end(), [&](char a, char b) {
    return fnv(word + "-" + a) < fnv(word + "-" + b);
  });
  return letters;
}

std::vector<Line> generate(const Facts& f, const std::string& kind, const std::string& region, int first,
                           std::vector<std::string>& errors) {
  const atlas::Region& r = f.region(region);
  std::vector<Line> out;
  FreeText ft{f, out, errors, first};
  if (kind == "capital") capitals(f, r, ft, false);
  else if (kind == "capital-of") capitals(f, r, ft, true);
  else if (kind == "currency") currency(f, r, ft);
  else if (kind == "language") language(f, r, ft);
  else if (kind == "landlocked") landlocked(f, r, ft);
  else if (kind == "city-in") city_in(f, r, ft);
  else if (kind == "hidden") hidden(f, r, out, errors);
  else if (kind == "memory") memory(f, out, errors);
  else if (kind == "flags") flag_pictures(f, out, errors);
  else if (kind == "map-countries") map_countries(f, r, out, errors);
  else if (kind == "map-cities") map_cities(f, r, out, errors);
  else errors.push_back("no kind of line \"" + kind + "\"");
  return out;
}

std::vector<std::string> currency_faults(const Facts& f, const std::string& line) {
  static const std::string ask = "Which money is used in ";
  if (line.compare(0, ask.size(), ask) != 0) return {};
  const std::vector<std::string> items = split(line, ';');
  const size_t end = items[0].rfind('?');
  const std::string place = items[0].substr(ask.size(), end == std::string::npos ? std::string::npos : end - ask.size());
  if (items.size() != 6 || items[5].size() != 1 || items[5][0] < '1' || items[5][0] > '4')
    return {"a currency question has four answers and the right one's place"};
  const CountryFacts* c = nullptr;
  for (const auto& [code, cf] : f.countries)
    if (in_text(cf.name) == place) c = &cf;
  if (!c) return {"\"" + place + "\" is no country of the atlas"};
  std::vector<std::string> faults;
  for (const char* field : {"currency", "all"})
    if (const Decision* d = f.decision(c->code, field); d && d->action == "skip")
      faults.push_back(c->name + "'s currency is skipped (decisions.tsv: " + d->reason + ")");
  const std::string right = items[size_t(items[5][0] - '0')];
  const bool listed = std::any_of(c->currencies.begin(), c->currencies.end(),
                                  [&](const std::string& k) { return fold(k) == fold(right); });
  if (!listed)
    faults.push_back("\"" + right + "\" is not a currency countries-list gives for " + c->name + " [" +
                     join(c->currencies, ", ") + "]");
  const Decision* kept = f.decision(c->code, "currency");
  if (listed && !c->cj_currency.empty() && !same_currency(right, c->cj_currency) && !(kept && kept->action == "keep"))
    faults.push_back("countries-list gives " + c->name + " \"" + right + "\", country-json \"" + c->cj_currency +
                     "\": decisions.tsv needs a currency entry saying which is kept and why");
  for (size_t i = 1; i <= 4; ++i) {
    if (i == size_t(items[5][0] - '0')) continue;
    const std::string& w = items[i];
    const bool theirs = fold(w) == fold(c->cj_currency) ||
                        std::any_of(c->currencies.begin(), c->currencies.end(),
                                    [&](const std::string& k) { return fold(k) == fold(w); });
    if (theirs) faults.push_back("the wrong answer \"" + w + "\" is a currency of " + c->name);
  }
  return faults;
}

}  // namespace facts
