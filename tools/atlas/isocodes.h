// Country codes and names from Debian's iso-codes: the ISO 3166-1 table and its translations.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace atlas {

struct IsoCountry {
  std::string alpha2, alpha3, numeric, name, common_name;
};

struct IsoCodes {
  std::vector<IsoCountry> countries;
  const IsoCountry* by_alpha3(const std::string& code) const;
  const IsoCountry* by_numeric(const std::string& numeric) const;
};

// Reads iso_3166-1.json. Throws std::runtime_error on a missing or malformed file.
IsoCodes read_iso_codes(const std::string& json_path);

// The messages of a gettext catalogue (.mo): original text to translation. Any bytes give a
// result: a file that is not a catalogue, or entries that point outside it, are refused with
// std::runtime_error rather than read past its end.
std::map<std::string, std::string> parse_mo(const std::vector<uint8_t>& bytes);
std::map<std::string, std::string> read_mo_file(const std::string& path);

// The country's name in a catalogue: the translation of its common name, else of its name;
// empty when the catalogue has neither.
std::string translated_name(const std::map<std::string, std::string>& catalogue, const IsoCountry& c);

}  // namespace atlas
