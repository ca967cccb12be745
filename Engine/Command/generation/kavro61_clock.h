// Clock texts: before US English, UK English and German text reaches its
// rule program, clock times are rewritten so that the rules read them well.
// English times with seconds get the seconds spelled out ("1:02:05" ->
// "1:02 and 5 seconds"); German clock times become the hours, the word Uhr
// and the minutes ("13:45 Uhr" -> "13 Uhr 45"); German digit groups
// separated by blanks become one number ("1 000 000" -> "1.000.000").
//
// A rewrite answers the new text (arena, terminated) and a position map
// (arena, old length + 1 entries: entry i is the position in the new text
// of old byte i, the last entry the new length), so that marks and
// positions still point at the right places.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {
// 1 rewritten; 0 nothing to rewrite (outputs null); -1 a null argument, a
// size overflow or no memory.
int32_t kavro61_english_clock_text(const char* text, int32_t annotated, int32_t dialect, char** out_text,
                                   uint64_t** out_map);
int32_t kavro61_german_clock_text(const char* text, int32_t annotated, int32_t dialect, char** out_text,
                                  uint64_t** out_map);
// The rewrite a request's text of the dialect gets before its rule program
// reads it: the English one for US and UK English, the German one for
// German; 0 (outputs null) for a dialect that has none.
int32_t kavro61_clock_text(const char* text, int32_t annotated, int32_t dialect, char** out_text, uint64_t** out_map);
}

namespace kavro61::clock {

// A clock found at a position: the byte ranges of its parts.
struct match {
  std::size_t end;                  // first byte after the match
  std::size_t hours_end;            // hours are [start, hours_end)
  std::size_t minutes, minutes_end;
  std::size_t seconds, seconds_end;  // seconds_end == seconds: none
  std::size_t fraction_end;          // English: end of ".digits", == seconds_end for none
  std::size_t uhr;                   // German: start of the blanks before Uhr, == end for none
  unsigned hours_value, minutes_value, seconds_value;
  bool point;                        // German: "." separator
  bool duration;                     // German: hours and minutes before a word of hours (2:05 Std.)
  bool minutes_first;                // German: minutes and seconds before a word of minutes (13:45 Min.)
};

// The length of the annotation at pos (0 none), read only when annotated;
// a language switch sets the dialect in force and "ts" the text mode.
std::size_t tag_at(const char* text, std::size_t length, std::size_t pos, bool annotated, int32_t& dialect,
                   int32_t& text_mode);
bool english_clock_at(const char* text, std::size_t length, std::size_t pos, match& m);
bool german_clock_at(const char* text, std::size_t length, std::size_t pos, match& m);
bool grouped_number_at(const char* text, std::size_t length, std::size_t pos, std::size_t& end);

}  // namespace kavro61::clock
