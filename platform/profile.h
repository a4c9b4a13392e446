// Settings files in the private-profile (INI) form both programs share. Files are named without a
// directory and live in the per-user configuration directory (ConfigDirectory()). The rules the
// stored files rely on:
//  * section and key names match without regard to ASCII case; the first matching section and,
//    within it, the first matching key count;
//  * a value is trimmed of surrounding blanks, and one pair of matching surrounding quotes is
//    removed; a key present with an empty value gives "" (not the default);
//  * a result longer than the caller's buffer is cut to the buffer size − 1 and terminated;
//  * a write replaces only the keys it is given and keeps every other line, section and order.
// Writes are atomic: the whole file is rewritten into a temporary file in the same directory,
// flushed to disk and renamed over the old one, under an advisory lock that serialises writers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace plat {

// Copies the value (or the default) into out and returns its length without the terminator.
size_t ProfileGetString(const char* section, const char* key, const char* defaultValue, char* out,
                        size_t outSize, const char* fileName);

// Sets one key (creating the section, the file and its directory as needed).
bool ProfileWriteString(const char* section, const char* key, const char* value, const char* fileName);

// Sets several keys of one section in one atomic update, in the order given.
bool ProfileWriteStrings(const char* section, const std::vector<std::pair<std::string, std::string>>& values,
                         const char* fileName);

// The look-up and the update on a file's text (the file functions above are built on them).
bool ProfileFindValue(const std::string& text, const char* section, const char* key, std::string& value);
std::string ProfileSetValues(const std::string& text, const char* section,
                             const std::vector<std::pair<std::string, std::string>>& values);

// The C library's decimal conversion: leading white space skipped, an optional sign, digits up
// to the first non-digit, 0 when there are none. Values beyond the 32-bit range saturate.
int32_t DecimalValue(const char* text);

// The full path of a profile file name; empty when the name is not a plain file name.
std::string ProfilePath(const char* fileName);

}  // namespace plat
