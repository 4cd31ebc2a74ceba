// vocab_write.cpp: the writer of voca.has, the keyword vocabulary that vocaidxrd reads.
#include "script/vocab_write.h"

#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "script/store.h"

namespace {

constexpr size_t kMaxWord = 19;

bool valid_word(const std::string& w) {
    if (w.empty() || w.size() > kMaxWord || w[0] < 'A' || w[0] > 'Z') return false;
    for (char c : w)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

bool parse_line(const std::string& line, std::string& word, long& code, std::string& why) {
    std::istringstream in(line);
    std::string rest;
    if (!(in >> word >> code) || (in >> rest)) {
        why = "expected a word and its code";
        return false;
    }
    if (!valid_word(word)) {
        why = "a keyword is 1 to 19 capitals, digits or '_', starting with a capital";
        return false;
    }
    if (code < 1 || code > 32767) {
        why = "a code is a number from 1 to 32767";
        return false;
    }
    return true;
}

}  // namespace

bool voca_compile(const std::string& source, std::string& out, std::string& error) {
    std::vector<std::pair<std::string, long>> buckets[kHashBuckets];
    std::set<std::string> seen;
    std::istringstream in(source);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string word, why;
        long code = 0;
        if (!parse_line(line, word, code, why)) {
            error = "line " + std::to_string(n) + ": " + why;
            return false;
        }
        if (!seen.insert(word).second) {
            error = "line " + std::to_string(n) + ": " + word + " is listed twice";
            return false;
        }
        buckets[hashval(word.c_str())].emplace_back(word, code);
    }
    std::ostringstream o;
    for (const auto& b : buckets) {
        o << b.size() << "\n";
        for (const auto& [w, c] : b) o << w << " " << c << "\n";
    }
    out = o.str();
    return true;
}
