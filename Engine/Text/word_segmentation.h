// Word-segmentation input: the text pipeline's step that spells plural
// initialisms ("CDs"), cuts glued English words ("thankyou") and splits
// words written in mixed case ("iPhoneCase"), word by word, leaving every
// word that holds a marker or guarded text as it stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

extern "C" {

// Reads one word with the language's rule program into a phonetic block:
// 1 and the block (NUL-terminated, length stored), 0 when the program gave
// no single clean block, -2 when it does not fit out, -1 bad argument.
typedef int (*kavro_word_reader)(int32_t dialect, const char* word, std::size_t length, char* out,
                                 std::size_t out_size, std::size_t* out_length);

// Looks a key up in one volume of a user dictionary set (0 main, 1 roots,
// 2 abbreviations): its value, or null.
typedef const char* (*kavro_dictionary_lookup)(void* set, int32_t volume, const char* key);

// The segmentation options of the thread: English segmentation, case
// splitting, the guard mask over the input (may be null), the reader, and
// the user dictionaries (may be absent) with the instance's abbreviation
// switch (1: the abbreviation volume is not consulted).
struct kavro_wordseg_options {
  int32_t english;
  int32_t case_split;
  const unsigned char* guard;
  uint64_t guard_length;
  kavro_word_reader reader;
  void* dictionary;
  kavro_dictionary_lookup lookup;
  int32_t abbreviations_off;
};

// Installs the options of the thread and returns the previous ones.
kavro_wordseg_options kavro_wordseg_options_scope(const kavro_wordseg_options* options);

// 0 (text replaced or unchanged), -1 overflow or memory. markers are source
// offsets; a word holding one strictly inside its source range is kept.
int wordseg_input(char** text, int64_t** offsets, std::size_t* length, int32_t dialect, const int64_t* markers,
                  std::size_t marker_count);

// Glued-word cut of an English word of at most 32 letters: 1 and the parts
// separated by blanks, 0 not cut, -1 bad argument or out too small.
int kavro_wordseg_english(const char* word, std::size_t length, int uk, char* out, std::size_t out_size);

// 1 when the word (1..32 ASCII letters, any case) is a compound of the
// dialect whose cut was checked by ear, with the rules' reading of the
// whole word when it was checked and the reading of its parts (phonetic
// blocks, NUL-terminated, valid for the life of the process); else 0.
int kavro_wordseg_reference(const char* word, std::size_t length, int uk, const char** rule_reading,
                            const char** verified_reading);

// 1 when the user dictionaries know the word (as it stands, folded, or as a
// root with an English ending), else 0.
int wordseg_dictionary(const char* word, std::size_t length, int english, int utf8, int abbreviations_off);

// The letter classes of a code point: 1 lower-case letter, 2 upper-case,
// 4 combining mark, 8 word character; 0 outside all ranges.
unsigned kavro_wordseg_category(uint32_t cp);
// Writes the full case folding of a code point as UTF-8 (at most 12 bytes)
// and returns its length; 0 above U+10FFFF.
std::size_t kavro_wordseg_casefold(uint32_t cp, char* out);

// The plural-initialism test: ends in "s" (or "es" after e) and the rest is
// capitals and marks with at least two capitals.
bool wordseg_plural_acronym(const char* text, std::size_t start, std::size_t end, int utf8);
}

namespace pv::text {

// The output of an input step: bytes, each with the source offset of the
// character it came from.
struct append_buffer {
  std::vector<char> bytes;
  std::vector<int64_t> sources;
  void put(const char* b, std::size_t n, const int64_t* o);
  void put_fixed(std::string_view s, int64_t o);
  // Hands the bytes over as the working text (NUL-terminated; the offset
  // behind the last byte stays the old text's); false without memory, the
  // working text then as it was.
  bool replace(char** text, int64_t** offsets, std::size_t* length) const;
};

// Makes bytes and sources (one per byte) the working text, as
// append_buffer::replace does.
bool replace_working_text(const std::vector<char>& bytes, const std::vector<int64_t>& sources, char** text,
                          int64_t** offsets, std::size_t* length);

}  // namespace pv::text

// Appends count bytes with their own offsets, or, without offsets, all with
// the fixed one: 0, or -1 without memory.
int german_shared_append(pv::text::append_buffer* buffer, const char* bytes, const int64_t* offsets,
                         std::size_t count, int64_t fixed);

extern "C" {
// The segmentation options in force on the thread.
const kavro_wordseg_options* kavro_wordseg_options_current();
}
