// The engine configuration text: sections of key=value lines that every
// language record carries, joined once per process into one text that the
// engine services read through the small reader below.
//
// Format: a line ends at a NUL or a line feed; a section starts with a
// "[name]" header line and ends at a line end followed by a line feed (a
// blank line), by "[" or by the final 0xFF byte; a key line is key=value,
// the value running to the next NUL.
#pragma once

#include <cstddef>
#include <cstdint>

struct ini_reader {
  const unsigned char* text;
  int32_t size;    // bytes, the 0xFF included
  int32_t cursor;  // position in the text
};

// The record of lidnt_setPackedInt: a packed id and its "major.minor" text.
struct lidnt_record {
  uint32_t packed;
  char text[32];
};

extern "C" {

// The joint text of all languages (built on first use; null when the arena
// had no room, and then the next call tries again) and its size.
const unsigned char* rvm_lang_ini();
int32_t rvm_lang_ini_size();
void ini_build();

void ini_ctor(ini_reader* reader);
const char* ini_getFirstSection(ini_reader* reader);
const char* ini_getNextSection(ini_reader* reader);
// A cpp_new copy of the value (free it with cpp_delete), or null.
char* ini_getString(ini_reader* reader, const char* section, const char* key);
int32_t ini_stringSearch(const ini_reader* reader, const char* key, int32_t from, int32_t limit);

int32_t lg_splitLanguageString(const char* text, uint8_t* major, uint8_t* minor, uint8_t* third);
void lidnt_setPackedInt(lidnt_record* record);
int32_t isUnicodeCodeSet(uint32_t a, uint32_t b);
}
