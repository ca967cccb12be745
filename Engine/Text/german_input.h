// The German input steps of the text pipeline: they bring German
// Windows-1252 text into the shape the German rule program expects
// (quotes, soft hyphens, redundant switches, spacing around text style,
// the euro sign after amounts) and apply the German dictionaries of the
// render's worker (main-dictionary words, hyphenated compounds whose parts
// are listed, entries for very long words).
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Text/lexicon_override.h"
#include "Engine/Text/spr_notation.h"
#include "Engine/Text/word_segmentation.h"

struct rvm_dict_entry;
struct rvm_dict_resolver;

// The German worker's dictionary sources and its rule program, installed by
// the render for the thread (any may be null: that source is then absent).
struct kavro_german_sources {
  // The main volume's translation of a word of 1..128 bytes, or null.
  const char* (*main_text)(const char* word, std::size_t length);
  // The compiled dictionary's resolver with a reference, or null; released
  // with resolver_release.
  rvm_dict_resolver* (*resolver)();
  void (*resolver_release)(rvm_dict_resolver* resolver);
  // The overlay table of dictionary words ({null, 0} for none).
  kavro_override_table (*overlay)();
  // The entry of a word of more than 100 bytes, or null.
  const rvm_dict_entry* (*long_override)(const char* word, std::size_t length);
  // The German rule program's text output (phonetic blocks and
  // punctuation) for a text, under the thread's text options: 1 with it in
  // out (NUL-terminated, length stored), 0 when the program gave none.
  int (*text_output)(const char* text, std::size_t length, char* out, std::size_t out_size,
                     std::size_t* out_length);
};

// Iterator over the phones of the phonetic blocks in a text; zero it and
// set text and length before the first call.
struct kavro_compound_phones {
  const char* text;
  std::size_t length;
  std::size_t position;   // where the search for the next block goes on
  std::size_t block;      // the block being read
  std::size_t block_end;  // behind its "]"
  int in_block;
  kavro_spr_state state;
};

extern "C" {
// Installs the thread's German sources (null: none) and returns the
// previous ones, which the caller puts back.
kavro_german_sources kavro_german_sources_scope(const kavro_german_sources* sources);

// Quotes, soft hyphens and redundant switch annotations, in place.
void german_compact_input(char* text, int64_t* offsets, std::size_t* length, int voice_tags);

// The other steps replace the working text only when they changed it: 0,
// or -1 on overflow or memory (the text then as it was).
int german_main_input(char** text, int64_t** offsets, std::size_t* length, int voice_tags);
int german_dictionary_compound_input(char** text, int64_t** offsets, std::size_t* length, int voice_tags);
int german_long_overlay_input(char** text, int64_t** offsets, std::size_t* length, int voice_tags);
int german_currency_input(char** text, int64_t** offsets, std::size_t* length, int voice_tags);

// Appends the hyphenated word text[start, end) part by part, each listed
// part as its replacement: 0, or -1 for more than 128 parts or memory (the
// buffer then as it was).
int german_append_compound_parts(pv::text::append_buffer* buffer, const char* text, const int64_t* offsets,
                                 std::size_t start, std::size_t end, const kavro_override_table* overlay);

// The next phone of the iterator's blocks: 1 with its code, 0 at the end,
// -1 for a malformed block.
int compound_phone_next(kavro_compound_phones* iterator, int* phone);

// 1 when text[start, end) (after leading white space) is a German amount:
// digit groups of three after a first of one to three, parted by white
// space or ".", an optional "," and two digits, at most 12 digits.
int german_currency_amount(const char* text, std::size_t start, std::size_t end);
}
