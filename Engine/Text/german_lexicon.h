// The German reading of one word: the single entry through which the German
// text annotation and the modelled German voice obtain pronunciations. It
// asks its sources in order: the caller's override table (the thread's
// active resolver first), the built-in words, the reference lexicon, then
// the morphology, the root planner and the letter rules of the alternative
// German speech path. The morphology and the root planner call it again for
// word parts.
#pragma once

#include <cstddef>
#include <cstdint>

struct kavro_override_table;
struct rvm_dict_entry;

// 1 with the phonetic string in out (NUL-terminated) and its length; -2
// when it does not fit (out null or out size not above the length; the
// length is still stored); 0 when no source reads the word; -1 for a bad
// argument, a byte that is not a German word letter (A-Z, a-z, Ä Ö Ü ß ä ö
// ü) or a found entry that is not a valid phonetic string.
int kavro_german_lexicon_word(const kavro_override_table* table, const char* word, std::size_t length, char* out,
                              std::size_t out_size, std::size_t* out_length);

namespace german_lexicon {
struct builtin_word {
  const char* word;  // lower case, Windows-1252
  const char* reading;
};
// The built-in words, in their table order.
extern const builtin_word roots82[];
extern const std::size_t roots82_count;

// Copies a row's replacement when it is a valid phonetic string beginning
// with the block opener: 1, -2 (too small, length stored) or -1.
int copy_pronunciation(const rvm_dict_entry* row, char* out, std::size_t out_size, std::size_t* out_length);
// A German word letter: A-Z, a-z, Ä Ö Ü ß ä ö ü.
bool word_letter(unsigned char c);

// The sources in the order they are asked.
enum class source { none, overrides, builtins, reference, morphology, root_planner, letter_rules };
const char* source_name(source which);
// kavro_german_lexicon_word, also saying which source answered (none for
// an argument or letter refused before any was asked).
int read_word(const kavro_override_table* table, const char* word, std::size_t length, char* out,
              std::size_t out_size, std::size_t* out_length, source* which);
}  // namespace german_lexicon
