// German letter-to-sound of one word: the narrow letter rules that read a
// word only when its spelling settles the pronunciation, and the letter-rule
// helpers the best-effort reading, the root planner and the morphology share.
// Words are Windows-1252 bytes with an explicit length; readings are German
// phonetic strings ("`[" syllables "]") of at most 255 bytes.
#pragma once

#include <cstddef>

// 1 reading written (NUL-terminated, length in out_length); 0 no reading
// (also for a length outside 2..127); -1 word or out_length null, out null
// with a non-zero capacity, or a byte that is no accepted letter; -2 out null
// (capacity 0) or capacity not above the reading's length, with out_length
// set to the needed length.
int kavro_german_g2p_word(const char* word, std::size_t length, char* out, std::size_t capacity,
                          std::size_t* out_length);

// 1 when the letter "v" of the folded stem reads "v", 0 when it reads "f".
// With list set only the listed loan stems read "v"; with it clear every
// stem does except the listed native words.
int kavro_german_g2p_v_voiced(const char* stem, std::size_t length, int list);

// Quantity vote of the consonant cluster after a vowel: 1 long, 0 short,
// -1 no vote.
int kavro_german_g2p_cluster_quantity(const char* cluster, std::size_t length);

namespace german_voice::letter_rules {

// Largest word the readings take, and the size of their work strings.
inline constexpr std::size_t max_word = 127;
inline constexpr std::size_t work_size = 256;

// Folds A-Z and the upper-case umlauts into a copy of at most 127 bytes;
// false at the first byte that is no accepted letter (a-z, ß, ä, ö, ü after
// folding).
bool fold_word(const char* word, std::size_t length, char* folded);

// Byte-wise tests on texts with an explicit length and the Windows-1252
// letters the readings spell with, shared by every reading stage.
namespace spelling {
inline constexpr unsigned char kAe = 0xE4;
inline constexpr unsigned char kOe = 0xF6;
inline constexpr unsigned char kUe = 0xFC;
inline constexpr unsigned char kSz = 0xDF;

bool ends_with(const char* text, std::size_t length, const char* suffix);
bool begins_with(const char* text, std::size_t length, const char* prefix);
bool equals(const char* text, std::size_t length, const char* word);
bool contains(const char* text, std::size_t length, const char* part);
// c is not NUL and stands in the set.
bool one_of(unsigned char c, const char* set);
// The letter at i, or 0 past the end.
unsigned char letter_at(const char* word, std::size_t length, std::size_t i);
}  // namespace spelling
using namespace spelling;

// The vowel type of a e i o u ä ö ü (0 to 7), -1 for another letter.
int vowel_type(unsigned char letter);

// 1 for a e i o u ä ö ü (not y).
int is_vowel(unsigned char letter);

// Appends text to the work string; 0 when the string would reach 256 bytes.
int append(char* work, std::size_t* work_length, const char* text);
int append_bytes(char* work, std::size_t* work_length, const char* text, std::size_t count);

// The symbol of vowel type 0-10 (long or short), or null for another type.
const char* vowel_spelling(int type, bool long_vowel);

// 1 when the text is one of the weak morphological tails (e, en, ... lichem).
int weak_morph_tail(const char* text, std::size_t length);

// Appends the phones of count consonant letters; 0 when a letter has no
// phone in this mode or the work string would overflow. loan 0 native; any
// other value allows c, q and y; over 1 also reads "v" as "v" (not final).
int consonants_impl(const char* letters, std::size_t count, bool initial, bool final, bool back, int loan, char* work,
                    std::size_t* work_length);

// How many letters of the gap word[gap_start..gap_end) close the syllable
// before it; flag_out: 0, 1 (a doubled letter) or 2 ("rh"/"rrh" kept whole).
int approximate_gap_split(const char* word, std::size_t word_length, std::size_t gap_start, std::size_t gap_end,
                          int* flag_out);

// -1 when the stem does not end in one vowel letter and one consonant
// letter, else 1 (long) or 0 (short).
int t_quantity(const char* stem, std::size_t length);

// Rewrites the first vowel of the reading's first syllable to its long
// (1) or short (0) form; a negative quantity changes nothing. 1 done, 0 no
// vowel before the first "." or "]", or the result would pass 255 bytes.
int primary_quantity(char* reading, std::size_t* reading_length, int quantity);

// The derivations of the letter rules, on the folded word: 1, 0 or -2.
int ung_from_en(const char* word, std::size_t length, char* out, std::size_t capacity, std::size_t* out_length);
int heit_keit_from_base(const char* word, std::size_t length, char* out, std::size_t capacity,
                        std::size_t* out_length);
int diminutive_from_base(const char* word, std::size_t length, char* out, std::size_t capacity,
                         std::size_t* out_length);
int lich_from_base(const char* word, std::size_t length, char* out, std::size_t capacity, std::size_t* out_length);

// Copies a finished reading to the caller's buffer: 1, or -2 with the
// needed length when out is null or capacity is not above the length.
int deliver(const char* reading, std::size_t length, char* out, std::size_t capacity, std::size_t* out_length);

}  // namespace german_voice::letter_rules
