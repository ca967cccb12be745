// A readable English respelling of a US English phonetic block
// ("`[.0tx.1me.0to]" reads tuh-MAY-toh), for the dictionary editor's rows
// and the screen reader.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace parlandor::PhoneticRespelling {

// The respelling of the phones inside one block; nothing when unreadable.
std::optional<std::string> respellCode(const std::string& code);
// A replacement text (plain words and blocks) respelled; nothing when a
// block cannot be read or nothing is left.
std::optional<std::string> respell(const std::string& replacement);
// What the screen reader says for a replacement.
std::string spoken(const std::string& replacement);

// The tables, for the editor's help.
bool isVowel(char phone);
bool isConsonant(char phone);
std::optional<std::string> vowelSpelling(char vowel, bool stressed, bool onset, const std::string& coda);
std::optional<std::string> rColoured(char vowel);
std::optional<std::string> consonantSpelling(char phone);
// One syllable's spelling; nothing when a phone is outside the tables.
std::optional<std::string> spell(const std::string& phones, bool stressed, std::optional<char> nextSyllableStart);

}  // namespace parlandor::PhoneticRespelling
