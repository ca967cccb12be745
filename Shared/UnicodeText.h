// Text services of the front ends, with no locale: trimming, case and
// diacritic folding, and Windows-1252, the encoding of dictionary files.
#pragma once

#include <optional>
#include <string>

namespace parlandor::text {

// Without leading and trailing white space: tabs and Unicode space
// separators, and with newlines also line breaks.
std::string trimmed(const std::string& utf8, bool newlines);
bool has_white_space(const std::string& utf8, bool newlines);
// Canonically composed (NFC): a letter typed or pasted as its base and a
// combining mark (e and U+0301) becomes the one character it stands for.
std::string composed(const std::string& utf8);
// Full Unicode lower-casing.
std::string lowercased(const std::string& utf8);
// A key that compares equal for texts that differ only in letter case and
// diacritics.
std::string folded(const std::string& utf8);
bool equal_ignoring_case(const std::string& a, const std::string& b);

// Windows-1252 bytes of UTF-8 text; nothing when a character has none (or
// the text is not UTF-8).
std::optional<std::string> cp1252_encode(const std::string& utf8);
// UTF-8 of Windows-1252 bytes; nothing when a byte stands for no character.
std::optional<std::string> cp1252_decode(const std::string& bytes);
// Whether the bytes are well-formed UTF-8.
bool is_utf8(const std::string& bytes);

}  // namespace parlandor::text
