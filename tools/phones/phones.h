// The phones of a phonetic printout, in the program's own notation and in
// IPA.
//
// A program's printout writes each word as a phonetic block: the block
// opener (a backquote and "["), syllables opened by "." and a stress digit
// (or a stress digit alone before its vowel), the phone symbols, and "]".
// Between the blocks stand word-stress
// annotations and the silent punctuation; they hold no phones. The
// program's IPA mapping (ipa.txt beside the program, compiled into the
// tools) names every symbol of its notation, so a block splits into phones
// by the longest symbol that matches; a character that begins no symbol is
// a phone the mapping lacks, kept and reported rather than dropped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pv_phones {

// Symbol and IPA, in the order of the mapping's lines.
struct PhoneMap {
  std::vector<std::pair<std::string, std::string>> phones;
  // The IPA of a symbol; null when the mapping has none.
  const std::string* ipa(std::string_view symbol) const;
};

// Reads a mapping text: one phone a line, "SYMBOL IPA"; blank lines and
// lines starting with "#" say nothing. False, with the line and the fault
// in error (name:line: ...), for a line without both fields or a symbol
// given twice.
bool parse_phone_map(std::string_view text, const std::string& name, PhoneMap* out, std::string* error);

// The compiled-in mapping of a program, by the name of its folder under
// Engine/Languages: found; none, when the program has no ipa.txt (error
// says so: "the program PROGRAM_NAME has no IPA mapping ...", the program
// named as the tool names it); or bad, with the fault in error.
enum class MapStatus { found, none, bad };
MapStatus program_phone_map(std::string_view program, const std::string& program_name, PhoneMap* out,
                            std::string* error);

// The words of a printout, each its phone symbols in order.
using Words = std::vector<std::vector<std::string>>;
Words printout_phones(std::string_view printout, const PhoneMap& map);

// A stretch of a printout in one language. The engine's printout of a
// text with language switches is in each run's own notation: a run in
// another language than the one before it opens with that language's
// switch ("`l4.0 ", the major and minor of its dialect id).
struct LanguageStretch {
  int32_t dialect;
  std::string_view text;
};
// The stretches of a printout (or of a line of it), the first in
// *in_force, which becomes the language of the last: a caller that reads
// the printout line by line carries it over. A stretch may be empty.
std::vector<LanguageStretch> language_stretches(std::string_view printout, int32_t* in_force);

// One line of the words: their phones separated by blanks, the words by
// " | "; in IPA when ipa is set. A phone the mapping lacks is added to
// unmapped (once each; unmapped may be null) and written as it stands, in
// IPA as "<SYMBOL>". A line in the notation needs no IPA: the caller that
// prints one leaves the lacking phones uncounted.
std::string phone_line(const Words& words, const PhoneMap& map, bool ipa, std::vector<std::string>* unmapped);

// What a tool says of phones a mapping lacks ("the IPA mapping of PROGRAM
// has no phone A, B").
std::string unmapped_message(std::string_view program, const std::vector<std::string>& unmapped);

}  // namespace pv_phones
