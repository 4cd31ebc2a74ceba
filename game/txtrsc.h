// txtrsc.h: the menus' text resource files ("ROAMWAYS.TXT", ".TX2", ".TX3"): sections headed by
// a line "^KEY", copied out to a work file, and the lines of that file read as menu items.
#pragma once

#include <string>
#include <vector>

constexpr int kMenuRows = 20;             // items a menu shows at a time
constexpr int kMenuItemChars = 80;        // characters kept of an item
constexpr char kSectionMark = '^';
extern const char* const kMenuFile;       // "ROAMWAYS.TXT"
extern const char* const kResourceMenuFile;   // "ROAMWAYS.TX2"
extern const char* const kResourceTextFile;   // "ROAMWAYS.TX3"
extern const char* const kTextWorkFile;   // "TextRsc1.tmp"

// Copies the body of the first section of `path` whose key is `key` into `outPath`; its
// number of lines (carriage returns), or 0 when there is no such section or a file fails.
int getTxtRsc(const char* path, const char* key, const char* outPath);
// Reads up to n items after skipping `skip` lines (flag 1: rsc emptied first); the longest
// item's length plus one; 0 when the file cannot be opened.
int getStrings(const char* path, std::vector<std::string>& rsc, int skip, int n, int flag);
// The menu `name`'s first items into rsc (the card's own resources first for "RESOURCES");
// maxLen gets the longest item's length plus one. The number of lines, 0 when none.
int setupTxtRsc(std::vector<std::string>& rsc, const char* name, int* maxLen);
// A separator row: an item that begins with '-'.
bool is_separator(const std::string& item);
