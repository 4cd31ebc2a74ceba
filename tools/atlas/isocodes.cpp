// iso-codes reading: the JSON table and gettext catalogues.
#include "tools/atlas/isocodes.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "host/byteorder.h"

namespace atlas {

const IsoCountry* IsoCodes::by_alpha3(const std::string& code) const {
  for (const IsoCountry& c : countries)
    if (c.alpha3 == code) return &c;
  return nullptr;
}

const IsoCountry* IsoCodes::by_numeric(const std::string& numeric) const {
  for (const IsoCountry& c : countries)
    if (c.numeric == numeric) return &c;
  return nullptr;
}

IsoCodes read_iso_codes(const std::string& json_path) {
  std::ifstream in(json_path);
  if (!in) throw std::runtime_error(json_path + ": cannot open");
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.contains("3166-1") || !doc["3166-1"].is_array())
    throw std::runtime_error(json_path + ": not an ISO 3166-1 table");
  IsoCodes out;
  auto text = [](const nlohmann::json& e, const char* k) {
    return e.contains(k) && e[k].is_string() ? e[k].get<std::string>() : std::string();
  };
  for (const nlohmann::json& e : doc["3166-1"]) {
    if (!e.is_object()) continue;
    out.countries.push_back({text(e, "alpha_2"), text(e, "alpha_3"), text(e, "numeric"), text(e, "name"),
                             text(e, "common_name")});
  }
  return out;
}

std::map<std::string, std::string> parse_mo(const std::vector<uint8_t>& b) {
  if (b.size() < 20) throw std::runtime_error("catalogue too short");
  uint32_t magic = le32(b.data());
  bool little = magic == 0x950412deu;
  if (!little && magic != 0xde120495u) throw std::runtime_error("not a gettext catalogue");
  auto u32 = [&](size_t off) -> uint32_t {
    if (off > b.size() || b.size() - off < 4) throw std::runtime_error("catalogue entry outside the file");
    return little ? le32(&b[off]) : be32(&b[off]);
  };
  auto string_at = [&](size_t table, uint32_t i) -> std::string {
    size_t entry = table + size_t(i) * 8;
    uint32_t len = u32(entry), off = u32(entry + 4);
    if (off > b.size() || b.size() - off < len) throw std::runtime_error("catalogue text outside the file");
    return std::string(reinterpret_cast<const char*>(&b[off]), len);
  };
  uint32_t n = u32(8), originals = u32(12), translations = u32(16);
  if (n > b.size() / 8) throw std::runtime_error("catalogue count larger than the file");
  std::map<std::string, std::string> out;
  for (uint32_t i = 0; i < n; ++i) out[string_at(originals, i)] = string_at(translations, i);
  return out;
}

std::map<std::string, std::string> read_mo_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot open");
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    return parse_mo(bytes);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
}

std::string translated_name(const std::map<std::string, std::string>& cat, const IsoCountry& c) {
  for (const std::string* key : {&c.common_name, &c.name}) {
    if (key->empty()) continue;
    auto it = cat.find(*key);
    if (it != cat.end() && !it->second.empty()) return it->second;
  }
  return {};
}

}  // namespace atlas
