// The Greek text front: Greek has no rule program of its own and is spoken
// by the Castilian Spanish program, which reads Windows-1252 text with
// inline annotations. The front turns admitted UTF-8 Greek into that text:
// Greek words and numbers become phonetic blocks in Castilian phones, Latin
// words are pronounced by the English rules and adapted to Greek phones,
// punctuation and symbols become Windows-1252 bytes, and spelled characters
// are read by their Greek names. A forward map ties every input offset to
// the output offset where the text made from it begins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" {

enum { kavro_greek_english_buffer = 16384 };

// Writes a NUL-terminated phonetic string (the English rules' notation) of
// the Windows-1252 word into buffer (kavro_greek_english_buffer bytes): 0 on
// success, non-zero when the word has no pronunciation.
typedef int (*kavro_greek_english_fn)(void* context, const char* word, char* buffer, std::size_t size);

// 0 with the output text and its map (length + 1 entries), both arena blocks
// the caller releases with pvv_arena_free; -1 for a null argument, invalid
// UTF-8, a text the map cannot index or an exhausted arena (nothing is
// handed out then).
int kavro_greek_text(const char* text, int annotations, kavro_greek_english_fn english, void* context,
                     char** out_text, uint64_t** out_map);
}

namespace pv::text::greek {

// A growable NUL-terminated byte string in the rule arena: 256 bytes at
// first, doubling. Each appender answers false when the arena is exhausted.
class Output {
 public:
  Output() = default;
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  ~Output();

  bool add(std::string_view bytes);
  bool say(const char* text) { return add(std::string_view(text)); }
  void truncate(std::size_t length);
  // Drops the blanks written since `from` at the start and at the end.
  void trim_since(std::size_t from);

  std::size_t length() const { return length_; }
  const char* data() const { return data_ != nullptr ? data_ : ""; }
  std::string_view view() const { return std::string_view(data(), length_); }
  // Hands the arena block to the caller (never null on success).
  char* release();
  bool reserve(std::size_t length);

 private:
  char* data_ = nullptr;
  std::size_t length_ = 0;
  std::size_t capacity_ = 0;
};

// One Greek letter as the conversion reads it; base 0 for anything else.
struct Letter {
  uint32_t cp = 0;
  uint32_t base = 0;  // lower-case monotonic letter, final sigma read as sigma
  bool stressed = false;
  bool diaeresis = false;
};

// The word is one after which a dash with blanks round it before a number
// is that number's minus (Θερμοκρασία - 3), whatever its accents and case,
// or the difference in an equation after its unknown (2x - 4 = 10).
bool minus_after(std::string_view word);

// Flags of greek_word.
enum : int { kPrecededByWord = 1, kFollowed = 2 };

// One phonetic block (or several, for a weak word of more than one
// syllable), or the letter names of a word without vowels. -1 for invalid
// UTF-8 or an exhausted arena.
int greek_word(Output& out, const char* letters, std::size_t length, int flags);
// Every run of Greek letters through greek_word with flags 0; other bytes
// copied.
int greek_words(Output& out, std::string_view text);
// The Greek reading of n; feminine: the forms before "χιλιάδες" (2-999).
int cardinal(Output& out, uint64_t n);
int feminine(Output& out, uint64_t n);
// A Latin word (Windows-1252 letters and apostrophes) through the English
// callback, rewritten into Greek phones.
int latin(Output& out, const char* word, kavro_greek_english_fn english, void* context);
// Runs the front on a Greek phrase with annotations off and appends it.
int greek_character_phrase(Output& out, std::string_view text, kavro_greek_english_fn english, void* context);

bool front_vowel(const Letter* letters, std::size_t count, std::size_t index);
bool weak_word(const Letter* letters, std::size_t count);

// The letter record of a code point (base 0 when it is no Greek letter).
Letter letter_of(uint32_t cp);
// The Greek name of a character, or null.
const char* character_name(uint32_t cp);

// Row counts of the front's tables.
std::size_t letter_count();
std::size_t accent_count();

}  // namespace pv::text::greek
