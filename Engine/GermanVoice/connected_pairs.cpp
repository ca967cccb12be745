// Connected word pairs: recognising them (plain text limited to the
// reference words and pairs, annotated text to the shape), composing them
// from two single-word compositions cut around a measured closure, and
// placing an index mark between the two words in the audio.
#include "Engine/GermanVoice/connected_pairs.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <new>
#include <string_view>
#include <tuple>

#include "Engine/GermanVoice/composition_rules.h"
#include "Engine/Text/german_text_annotation.h"

namespace german_voice::connected_pairs {
namespace {

// Values of kavro_german_phone::code that the rules below test for. They lie outside the range 1
// to 10 that vowel() accepts, so no code is both a consonant and a vowel here.
constexpr uint32_t f_code = 17, h_code = 20, k_code = 23, p_code = 27, s_code = 31, t_code = 33;
constexpr int64_t top = std::numeric_limits<int64_t>::max();

// Pairing flags of the reference words.
enum : uint8_t {
  // A flag on a word tells which side of Pack, Hut or App it may stand on. before_pack on X admits
  // "X Pack", after_pack admits "Pack X". "Hat" carries after_only, so "Pack Hat" is a reference
  // pair and "Hat Pack" is not.
  before_pack = 1, before_hut = 2, before_app = 4, after_pack = 8, after_hut = 16, after_app = 32,
  all_flags = 63, after_only = after_pack | after_hut | after_app
};

// The view points at a string literal, so an entry owns nothing. Flags of 0 keep a word in the
// table without pairing it with Pack, Hut or App, as for "hab".
struct reference_word {
  std::string_view word;
  uint8_t flags;
};

// The reference words, sorted byte-wise for the binary search.
constexpr reference_word entries[] = {
    {"Ab", after_only}, {"Ad", all_flags}, {"Ag", all_flags}, {"Ak", all_flags}, {"Ap", all_flags},
    {"App", all_flags}, {"Ass", all_flags}, {"At", all_flags}, {"Eb", all_flags}, {"Ed", all_flags},
    {"Eg", all_flags}, {"Ek", all_flags}, {"Ep", all_flags}, {"Et", all_flags}, {"Hab", after_only},
    {"Hack", all_flags}, {"Had", all_flags}, {"Hag", all_flags}, {"Hak", all_flags}, {"Hap", all_flags},
    {"Hass", all_flags}, {"Hat", after_only}, {"Heb", all_flags}, {"Hed", all_flags}, {"Heg", all_flags},
    {"Hek", all_flags}, {"Hep", all_flags}, {"Het", all_flags}, {"Hib", all_flags}, {"Hid", all_flags},
    {"Hieb", all_flags}, {"Hig", all_flags}, {"Hik", all_flags}, {"Hip", all_flags}, {"Hiss", all_flags},
    {"Hit", all_flags}, {"Hob", all_flags}, {"Hod", all_flags}, {"Hog", all_flags}, {"Hok", all_flags},
    {"Hop", all_flags}, {"Hot", all_flags}, {"Hub", all_flags}, {"Hud", all_flags}, {"Hug", all_flags},
    {"Huk", all_flags}, {"Hup", all_flags}, {"Hut", all_flags}, {"Ib", all_flags}, {"Id", all_flags},
    {"Ig", all_flags}, {"Ik", all_flags}, {"Ip", all_flags}, {"It", all_flags}, {"Kab", all_flags},
    {"Kad", all_flags}, {"Kag", all_flags}, {"Kak", all_flags}, {"Kap", all_flags}, {"Kat", all_flags},
    {"Keb", all_flags}, {"Ked", all_flags}, {"Keg", all_flags}, {"Kek", all_flags}, {"Kep", all_flags},
    {"Ket", all_flags}, {"Kib", all_flags}, {"Kid", all_flags}, {"Kig", all_flags}, {"Kik", all_flags},
    {"Kip", all_flags}, {"Kit", all_flags}, {"Kob", all_flags}, {"Kod", all_flags}, {"Kog", all_flags},
    {"Kok", all_flags}, {"Kop", all_flags}, {"Kot", all_flags}, {"Kub", all_flags}, {"Kud", all_flags},
    {"Kug", all_flags}, {"Kuk", all_flags}, {"Kup", all_flags}, {"Kut", all_flags}, {"Ob", after_only},
    {"Od", all_flags}, {"Og", all_flags}, {"Op", all_flags}, {"Ot", all_flags}, {"Pab", all_flags},
    {"Pack", all_flags}, {"Pad", all_flags}, {"Pag", all_flags}, {"Pak", all_flags}, {"Pap", all_flags},
    {"Pat", all_flags}, {"Peb", all_flags}, {"Ped", all_flags}, {"Peg", all_flags}, {"Pek", all_flags},
    {"Pep", all_flags}, {"Pet", all_flags}, {"Pib", all_flags}, {"Pid", all_flags}, {"Pig", all_flags},
    {"Pik", all_flags}, {"Pip", all_flags}, {"Pit", all_flags}, {"Pob", all_flags}, {"Pod", all_flags},
    {"Pog", all_flags}, {"Pok", all_flags}, {"Pop", all_flags}, {"Pot", all_flags}, {"Pub", all_flags},
    {"Pud", all_flags}, {"Pug", all_flags}, {"Puk", all_flags}, {"Pup", all_flags}, {"Put", all_flags},
    {"Tab", all_flags}, {"Tad", all_flags}, {"Tag", all_flags}, {"Tak", all_flags}, {"Tap", all_flags},
    {"Tat", after_only}, {"Teb", all_flags}, {"Ted", all_flags}, {"Teg", all_flags}, {"Tek", all_flags},
    {"Tep", all_flags}, {"Tet", all_flags}, {"Tib", all_flags}, {"Tid", all_flags}, {"Tig", all_flags},
    {"Tik", all_flags}, {"Tip", all_flags}, {"Tipp", all_flags}, {"Tit", all_flags}, {"Tob", all_flags},
    {"Tod", all_flags}, {"Tog", all_flags}, {"Tok", all_flags}, {"Top", all_flags}, {"Tot", all_flags},
    {"Tub", all_flags}, {"Tud", all_flags}, {"Tug", all_flags}, {"Tuk", all_flags}, {"Tup", all_flags},
    {"Tut", all_flags}, {"Ub", all_flags}, {"Ud", all_flags}, {"Ug", all_flags}, {"Uk", all_flags},
    {"Up", all_flags}, {"Ut", all_flags}, {"ab", after_only}, {"ad", all_flags}, {"ag", all_flags},
    {"ak", all_flags}, {"ap", all_flags}, {"at", all_flags}, {"eb", all_flags}, {"ed", all_flags},
    {"eg", all_flags}, {"ek", all_flags}, {"ep", all_flags}, {"et", all_flags}, {"hab", 0},
    {"had", all_flags}, {"hag", all_flags}, {"hak", all_flags}, {"hap", all_flags}, {"hat", 0},
    {"heb", all_flags}, {"hed", all_flags}, {"heg", all_flags}, {"hek", all_flags}, {"hep", all_flags},
    {"het", all_flags}, {"hib", all_flags}, {"hid", all_flags}, {"hig", all_flags}, {"hik", all_flags},
    {"hip", all_flags}, {"hit", all_flags}, {"hob", all_flags}, {"hod", all_flags}, {"hog", all_flags},
    {"hok", all_flags}, {"hop", all_flags}, {"hot", all_flags}, {"hub", all_flags}, {"hud", all_flags},
    {"hug", all_flags}, {"huk", all_flags}, {"hup", all_flags}, {"hut", all_flags}, {"ib", all_flags},
    {"id", all_flags}, {"ig", all_flags}, {"ik", all_flags}, {"ip", all_flags}, {"it", all_flags},
    {"kab", all_flags}, {"kad", all_flags}, {"kag", all_flags}, {"kak", all_flags}, {"kap", all_flags},
    {"kat", all_flags}, {"keb", all_flags}, {"ked", all_flags}, {"keg", all_flags}, {"kek", all_flags},
    {"kep", all_flags}, {"ket", all_flags}, {"kib", all_flags}, {"kid", all_flags}, {"kig", all_flags},
    {"kik", all_flags}, {"kip", all_flags}, {"kit", all_flags}, {"kob", all_flags}, {"kod", all_flags},
    {"kog", all_flags}, {"kok", all_flags}, {"kop", all_flags}, {"kot", all_flags}, {"kub", all_flags},
    {"kud", all_flags}, {"kug", all_flags}, {"kuk", all_flags}, {"kup", all_flags}, {"kut", all_flags},
    {"ob", 0}, {"od", all_flags}, {"og", all_flags}, {"op", all_flags}, {"ot", all_flags},
    {"pab", all_flags}, {"pad", all_flags}, {"pag", all_flags}, {"pak", all_flags}, {"pap", all_flags},
    {"pat", all_flags}, {"peb", all_flags}, {"ped", all_flags}, {"peg", all_flags}, {"pek", all_flags},
    {"pep", all_flags}, {"pet", all_flags}, {"pib", all_flags}, {"pid", all_flags}, {"pig", all_flags},
    {"pik", all_flags}, {"pip", all_flags}, {"pit", all_flags}, {"pob", all_flags}, {"pod", all_flags},
    {"pog", all_flags}, {"pok", all_flags}, {"pop", all_flags}, {"pot", all_flags}, {"pub", all_flags},
    {"pud", all_flags}, {"pug", all_flags}, {"puk", all_flags}, {"pup", all_flags}, {"put", all_flags},
    {"tab", all_flags}, {"tad", all_flags}, {"tag", all_flags}, {"tak", all_flags}, {"tap", all_flags},
    {"tat", after_only}, {"teb", all_flags}, {"ted", all_flags}, {"teg", all_flags}, {"tek", all_flags},
    {"tep", all_flags}, {"tet", all_flags}, {"tib", all_flags}, {"tid", all_flags}, {"tig", all_flags},
    {"tik", all_flags}, {"tip", all_flags}, {"tit", all_flags}, {"tob", all_flags}, {"tod", all_flags},
    {"tog", all_flags}, {"tok", all_flags}, {"top", all_flags}, {"tot", all_flags}, {"tub", all_flags},
    {"tud", all_flags}, {"tug", all_flags}, {"tuk", all_flags}, {"tup", all_flags}, {"tut", all_flags},
    {"ub", all_flags}, {"ud", all_flags}, {"ug", all_flags}, {"uk", all_flags}, {"up", all_flags},
    {"ut", all_flags},
};

// The explicit reference pairs, word 1 then word 2.
constexpr std::string_view pair_entries[][2] = {
    {"Ak", "Tap"},     {"App", "Tipp"},   {"Ek", "Pik"},     {"Ek", "Tib"},     {"Hack", "Pack"},
    {"Hack", "Tipp"},  {"Hak", "Puk"},    {"Hak", "Tep"},    {"Hek", "Tup"},    {"Hik", "Pik"},
    {"Hipp", "Tipp"},  {"Hok", "Tap"},    {"Hopp", "Tipp"},  {"Huk", "Tip"},    {"Kak", "Tip"},
    {"Kapp", "Tipp"},  {"Kick", "Tipp"},  {"Kik", "Pip"},    {"Kok", "Top"},    {"Pack", "Pack"},
    {"Pack", "Tipp"},  {"Pak", "Tep"},    {"Papp", "Tipp"},  {"Papp", "Top"},   {"Pek", "Pak"},
    {"Pek", "Tip"},    {"Piep", "Tipp"},  {"Pik", "Tup"},    {"Pip", "Tipp"},   {"Popp", "Tipp"},
    {"Puk", "Pek"},    {"Puk", "Tak"},    {"Pup", "Tipp"},   {"Tak", "Tip"},    {"Tick", "Tipp"},
    {"Tik", "Pap"},    {"Tik", "Tuk"},    {"Tipp", "Tap"},   {"Tipp", "Tapp"},  {"Tipp", "Tipp"},
    {"Tipp", "Top"},   {"Tipp", "Tup"},   {"Topp", "Tipp"},  {"Uk", "Pop"},     {"Uk", "Tut"},
};

// Byte-wise, a shorter word first on a common prefix.
constexpr bool word_less(std::string_view a, std::string_view b) { return a.compare(b) < 0; }

// Compares each entry with its predecessor at compile time. The order must be strict, so a
// duplicate word breaks the build just as a misplaced one does.
constexpr bool entries_sorted() {
  for (std::size_t q = 1; q < sizeof entries / sizeof entries[0]; ++q)
    if (!word_less(entries[q - 1].word, entries[q].word)) return false;
  return true;
}
static_assert(sizeof entries / sizeof entries[0] == 306, "the reference words");
static_assert(entries_sorted(), "the reference words are searched in byte order");
static_assert(sizeof pair_entries / sizeof pair_entries[0] == 45, "the explicit reference pairs");

// Matches exact bytes, so case counts: "Hab" and "hab" are separate entries with different flags.
// A null result means only that the word has no flags; "Tick" has no entry here and still appears
// in the explicit pairs.
const reference_word* find_entry(std::string_view word) {
  const reference_word* end = entries + sizeof entries / sizeof entries[0];
  const reference_word* it = std::lower_bound(
      entries, end, word, [](const reference_word& e, std::string_view w) { return word_less(e.word, w); });
  // lower_bound gives the first entry that is not less than the word, which may be a different
  // word or the end, so both are ruled out before the entry is returned.
  return it != end && it->word == word ? it : nullptr;
}

// Only the unvoiced stops count here. modeled, prepare_connected and compose_connected rely on
// this set for onsets and codas.
bool stop(uint32_t code) { return code == p_code || code == t_code || code == k_code; }
bool vowel(uint32_t code) { return code >= 1 && code <= 10; }

// Lead bytes of the two-byte UTF-8 letters Ä Ö Ü ß ä ö ü after C3.
bool umlaut_tail(unsigned char b) {
  // Takes the second byte of the sequence, once letter_at has seen C3. For example 0xA4 after C3
  // is ä, while C3 A9 (é) is refused.
  return b == 0x84 || b == 0x96 || b == 0x9C || b == 0x9F || b == 0xA4 || b == 0xB6 || b == 0xBC;
}

// The bytes of one letter at the position (a combining diaeresis after A
// O U a o u belongs to it), or 0.
std::size_t letter_at(const char* text, uint64_t length, uint64_t i) {
  // The position must lie below the length, as the byte is read unchecked. The cast matters
  // because plain char may be signed, and then 0xC3 would compare as a negative number.
  const auto b = static_cast<unsigned char>(text[i]);
  std::size_t n = 0;
  if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'))
    n = 1;
  else if (b == 0xC3 && i + 1 < length && umlaut_tail(static_cast<unsigned char>(text[i + 1])))
    n = 2;
  // strchr also finds the terminating zero of its string, so the n == 1 test must come first to
  // keep a zero byte from matching. "a" followed by CC 88 counts as one letter of three bytes, so
  // a word is not cut before its diaeresis.
  if (n == 1 && std::strchr("AOUaou", b) != nullptr && i + 2 < length &&
      static_cast<unsigned char>(text[i + 1]) == 0xCC && static_cast<unsigned char>(text[i + 2]) == 0x88)
    n = 3;
  return n;
}

// The offset of the first invalid UTF-8 sequence, or the length.
uint64_t utf8_invalid_at(const char* text, uint64_t length) {
  // Walks sequence by sequence and returns where a faulty sequence starts, not the byte inside it
  // that failed. Zero bytes count as plain ASCII and pass, since the length alone ends the text.
  uint64_t i = 0;
  while (i < length) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    uint64_t n;
    uint32_t cp;
    // Starting at C2 leaves out C0 and C1, which could only begin overlong forms. That is why the
    // later range check has no case for two bytes.
    if (b >= 0xC2 && b <= 0xDF) {
      n = 2;
      cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      n = 3;
      cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      n = 4;
      cp = b & 0x07;
    } else {
      return i;
    }
    // A sequence cut off by the end of the text is invalid at its lead byte. The subtraction
    // cannot wrap, because i is below the length here.
    if (length - i < n) return i;
    for (uint64_t q = 1; q < n; ++q) {
      const auto c = static_cast<unsigned char>(text[i + q]);
      if ((c & 0xC0) != 0x80) return i;
      // Each trail byte adds six bits: C3 A4 gives 0x03, then 0x03 << 6 | 0x24 = 0xE4.
      cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past the Unicode range have well-formed bytes, so they
    // show only in the decoded value. E0 80 80 decodes to 0 and is refused, as is F4 90 80 80 with
    // 0x110000.
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
      return i;
    i += n;
  }
  return length;
}

// One block "`[" ... "]" of phones at the position, without a backquote
// inside: its length, or 0.
uint64_t block_at(const char* text, uint64_t length, uint64_t i) {
  // The position must not exceed the length, or the subtraction wraps. The shortest block accepted
  // is three bytes with nothing between the brackets; whether the content is valid is left to
  // modeled_block.
  if (length - i < 3 || text[i] != '`' || text[i + 1] != '[') return 0;
  for (uint64_t q = i + 2; q < length; ++q) {
    // A backquote before the closing bracket would start another mark, so the block counts as
    // unclosed. Otherwise the length includes both ends: with i = 1 and "]" at 7 the result is 7.
    if (text[q] == '`') return 0;
    if (text[q] == ']') return q + 1 - i;
  }
  return 0;
}

// A block alone is one modelled one-syllable word.
bool modeled_block(const char* block, uint64_t length, kavro_german_phone* phones, kavro_german_phone_counts* counts) {
  // The phones array must have room for three entries. Three is also the most that modeled
  // accepts, so a longer word fails one way or the other.
  if (german_voice::repertoire::build_sequence(block, length, 0, phones, 3, counts) != 0) return false;
  return modeled(phones, counts);
}

// These are four bytes: space, backquote, digit, space. The fixed numbers 4, 5 and 2 in
// kavro_german_connected_words_prepare count on this size and on the backquote being the second
// byte.
constexpr std::string_view joint = " `2 ";

// After annotate_word returns 1, length is below 256 and covers exactly one block. Readers go by
// length and do not need a terminator.
struct annotation {
  char text[256];
  uint64_t length;
};

// Annotates one plain word as a single block: 1, 0 not a modelled word,
// -1 other failures, -3 out of memory.
int32_t annotate_word(const char* word, uint64_t length, annotation* out) {
  // Works in two calls: the first, without a buffer, yields the size needed, the second writes the
  // text. A failure of the first skips the second, so r then carries the first error to the
  // mapping below.
  std::size_t needed = 0, error = 0;
  int32_t r = kavro_german_text_annotate_checked(word, length, nullptr, 0, &needed, &error, nullptr, nullptr, nullptr);
  if (r == 0 && needed >= sizeof out->text) return 0;  // far longer than one modelled syllable
  std::size_t written = 0;
  if (r == 0) r = kavro_german_text_annotate_checked(word, length, out->text, sizeof out->text, &written, &error,
                                                      nullptr, nullptr, nullptr);
  // The annotator's codes are translated here: its -2 means the word is just not a match (0), its
  // -4 becomes the -3 that callers pass up as out of memory.
  if (r == -2) return 0;
  if (r == -4) return -3;
  // Both calls must agree on the size, and the text must stay below the buffer size, so that the
  // joined buffer in kavro_german_connected_words_prepare holds it.
  if (r != 0 || written != needed || written >= sizeof out->text) return -1;
  // The length is set before the block is checked, so the output may be filled although the result
  // is 0. Use it only after a result of 1.
  out->length = written;
  // Exactly one block, nothing around it.
  if (block_at(out->text, written, 0) != written) return 0;
  return 1;
}

}  // namespace

// The bytes need no terminator, the text does. Lengths are compared first, so memcmp stays inside
// both, and a prefix such as "Tip" does not match "Tipp".
bool word_is(const char* bytes, uint64_t length, const char* text) {
  if (bytes == nullptr || text == nullptr) return false;
  const std::size_t n = std::strlen(text);
  return n == length && (n == 0 || std::memcmp(bytes, text, n) == 0);
}

// Reads the run of letters at the position and moves the position past it: for "Tipp Top." from 0
// the length is 4 and the new position 4. When no letter stands there, both outputs stay as they
// were, so the caller can report the position as the point of failure.
bool word_span(const char* text, uint64_t length, uint64_t* position, uint64_t* word_length) {
  if (text == nullptr || position == nullptr || word_length == nullptr || *position > length) return false;
  uint64_t i = *position;
  while (i < length) {
    const std::size_t n = letter_at(text, length, i);
    if (n == 0) break;
    i += n;
  }
  if (i == *position) return false;
  *word_length = i - *position;
  *position = i;
  return true;
}

// Accepts a single stressed syllable, either vowel and coda or onset, vowel and coda. The counts
// are checked before the phones are read, which keeps phones[n - 1] within the two or three
// entries that exist.
bool modeled(const kavro_german_phone* phones, const kavro_german_phone_counts* counts) {
  if (phones == nullptr || counts == nullptr) return false;
  if (counts->words != 1 || counts->syllables != 1 || counts->phones < 2 || counts->phones > 3) return false;
  const uint64_t n = counts->phones;
  const uint32_t first = phones[0].code;
  const bool onset = first == h_code || stop(first);
  // The onset decides the exact count, so h plus one more phone is refused, and so are three
  // phones that start with a vowel.
  if (n != (onset ? 3u : 2u)) return false;
  const uint32_t coda = phones[n - 1].code;
  if (!(coda == f_code || coda == s_code || stop(coda))) return false;
  // An f or s coda is taken only after h or without an onset. Codes 20, vowel, 31 pass, while 27,
  // vowel, 31 do not.
  if (onset && first != h_code && (coda == f_code || coda == s_code)) return false;
  if (!vowel(phones[onset ? 1 : 0].code)) return false;
  // Every phone, consonants included, must carry the marked stress and belong to the first
  // syllable of the first word. Hence phones of a second word do not pass with their pair
  // numbering; blocks are tested one at a time.
  for (uint64_t i = 0; i < n; ++i)
    if (phones[i].stress != 1 || phones[i].stress_marked != 1 || phones[i].word != 0 || phones[i].word_syllable != 0)
      return false;
  return true;
}

}  // namespace german_voice::connected_pairs

namespace connected_pairs_ns = german_voice::connected_pairs;

// Returns 1 for a reference pair, 0 for any other and -1 for a null or empty word. The order of
// the words matters, and bytes are compared as they stand, without folding case.
int32_t kavro_german_connected_cvc_reference_pair(const char* word1, uint64_t length1, const char* word2,
                                                  uint64_t length2) {
  if (word1 == nullptr || word2 == nullptr || length1 == 0 || length2 == 0) return -1;
  const std::string_view w1(word1, length1), w2(word2, length2);
  const auto* e1 = connected_pairs_ns::find_entry(w1);
  const auto* e2 = connected_pairs_ns::find_entry(w2);
  // A word without an entry gets no flags but is not refused yet, because the explicit pairs may
  // still name it.
  const uint8_t f1 = e1 ? e1->flags : 0, f2 = e2 ? e2->flags : 0;
  using namespace std::string_view_literals;
  // Each of Pack, Hut and App is tried on both sides, and the flag is always read from the other
  // word. "Pack Hat" passes through after_pack of "Hat".
  if ((w2 == "Pack"sv && (f1 & connected_pairs_ns::before_pack)) ||
      (w1 == "Pack"sv && (f2 & connected_pairs_ns::after_pack)) ||
      (w2 == "Hut"sv && (f1 & connected_pairs_ns::before_hut)) ||
      (w1 == "Hut"sv && (f2 & connected_pairs_ns::after_hut)) ||
      (w2 == "App"sv && (f1 & connected_pairs_ns::before_app)) ||
      (w1 == "App"sv && (f2 & connected_pairs_ns::after_app)))
    return 1;
  // This catches pairs without one of those three words and words that have no entry, such as
  // "Hipp" or "Kapp". Only the listed order counts: "Tick Tipp" is found, "Tipp Tick" is not.
  for (const auto& pair : connected_pairs_ns::pair_entries)
    if (pair[0] == w1 && pair[1] == w2) return 1;
  return 0;
}

// Returns 1 for an annotated pair, 0 for any other shape and -1 for bad arguments; the pair is
// written only on 1. The reference words are not consulted, so reference_pair keeps its initial
// zero.
int32_t kavro_german_connected_annotation_prepare(const char* text, uint64_t length, kavro_german_pair* pair) {
  if (text == nullptr || pair == nullptr || length == 0) return -1;
  // At most one leading space is skipped. A second one fails at block_at, which needs the
  // backquote right there.
  uint64_t i = text[0] == ' ' ? 1 : 0;
  const uint64_t b1 = i;
  const uint64_t l1 = connected_pairs_ns::block_at(text, length, b1);
  if (l1 == 0) return 0;
  i = b1 + l1;
  const std::string_view joint = connected_pairs_ns::joint;
  // The remaining length is tested before the view is built, so the comparison does not read past
  // the text. It cannot wrap, as a block ends within the length.
  if (length - i < joint.size() || std::string_view(text + i, joint.size()) != joint) return 0;
  const uint64_t b2 = i + joint.size();
  const uint64_t l2 = connected_pairs_ns::block_at(text, length, b2);
  // The full stop must be the very last byte; a trailing space or line break after it makes the
  // text no match.
  if (l2 == 0 || b2 + l2 + 1 != length || text[length - 1] != '.') return 0;
  // The array is reused for both blocks, because only their counts are needed afterwards.
  kavro_german_phone one[3];
  kavro_german_phone_counts c1{}, c2{}, all{};
  if (!connected_pairs_ns::modeled_block(text + b1, l1, one, &c1)) return 0;
  if (!connected_pairs_ns::modeled_block(text + b2, l2, one, &c2)) return 0;
  // The whole text is parsed again, since phones parsed block by block would each be numbered as
  // the first word. The total must equal the sum of the two blocks, otherwise the split into word
  // 1 and word 2 would fall at the wrong phone.
  kavro_german_pair filled{};
  if (german_voice::repertoire::build_sequence(text, length, 0, filled.phones, 6, &all) != 0) return 0;
  if (all.words != 2 || all.syllables != 2 || all.phones != c1.phones + c2.phones) return 0;
  filled.total_phones = all.phones;
  filled.word1_phones = c1.phones;
  filled.word2_phones = c2.phones;
  // The input is itself the annotation, so word and block positions are the same here. For plain
  // words they refer to two different texts.
  filled.word1_offset = filled.block1_offset = b1;
  filled.word1_length = filled.block1_length = l1;
  filled.word2_offset = filled.block2_offset = b2;
  filled.word2_length = filled.block2_length = l2;
  // Points at the backquote of the mark between the blocks, past the space: with b1 = 1 and l1 = 6
  // the space is at 7 and the result is 8.
  filled.annotation_offset = b1 + l1 + 1;
  filled.annotated_input = 1;
  *pair = filled;
  return 1;
}

// Returns 1 on success, 0 for text that does not fit, -1 for errors, -2 for a buffer too small and
// -3 when out of memory. With a null buffer and capacity 0 it does all the checks and gives only
// the length, leaving the pair untouched.
int32_t kavro_german_connected_words_prepare(const char* text, uint64_t length, char* combined, uint64_t capacity,
                                             uint64_t* combined_length, uint64_t* offset, kavro_german_pair* pair) {
  if (text == nullptr || length == 0 || combined_length == nullptr || offset == nullptr ||
      (combined == nullptr && capacity != 0))
    return -1;
  // Encoding is checked first, so broken bytes are an error (-1) with their offset and are not
  // mistaken for the end of a word, which gives 0.
  const uint64_t bad = connected_pairs_ns::utf8_invalid_at(text, length);
  if (bad != length) {
    *offset = bad;
    return -1;
  }
  uint64_t position = 0, length1 = 0, length2 = 0;
  // Exactly one space may part the words. "Tipp  Top." stops with offset 4, just after the first
  // word.
  if (!connected_pairs_ns::word_span(text, length, &position, &length1) || position + 1 >= length ||
      text[position] != ' ' || text[position + 1] == ' ') {
    *offset = position;
    return 0;
  }
  const uint64_t start2 = position + 1;
  position = start2;
  // The length test precedes the read of the full stop. For "Tipp Top" the position is 8, equal to
  // the length, so the text is refused without reading byte 8.
  if (!connected_pairs_ns::word_span(text, length, &position, &length2) || position + 1 != length ||
      text[position] != '.') {
    *offset = position;
    return 0;
  }
  connected_pairs_ns::annotation a1, a2;
  // Both words go through the same steps. On failure the offset is the start of the word at fault,
  // 0 or start2, and the result of annotate_word is passed on unchanged.
  for (auto [word, word_length, out] : {std::tuple{text, length1, &a1}, std::tuple{text + start2, length2, &a2}}) {
    const int32_t r = connected_pairs_ns::annotate_word(word, word_length, out);
    if (r != 1) {
      *offset = static_cast<uint64_t>(word - text);
      return r;
    }
    kavro_german_phone phones[3];
    // These phones are dropped after the check; the ones that are kept come from the joined text
    // below.
    kavro_german_phone_counts counts{};
    if (!connected_pairs_ns::modeled_block(out->text, out->length, phones, &counts)) {
      *offset = static_cast<uint64_t>(word - text);
      return 0;
    }
  }
  // " " block 1 " `2 " block 2 "."
  char joined[1 + sizeof a1.text + 4 + sizeof a2.text + 1];
  // Each block is at most 255 bytes, so the joined text of both lengths plus 6 fits. It has no
  // terminator; n alone gives its end.
  uint64_t n = 0;
  joined[n++] = ' ';
  std::memcpy(joined + n, a1.text, a1.length);
  n += a1.length;
  std::memcpy(joined + n, connected_pairs_ns::joint.data(), connected_pairs_ns::joint.size());
  n += connected_pairs_ns::joint.size();
  std::memcpy(joined + n, a2.text, a2.length);
  n += a2.length;
  joined[n++] = '.';
  kavro_german_pair filled{};
  kavro_german_phone_counts counts{};
  // Two words of two or three phones give four to six. This repeats the check on the joined form,
  // since a block valid alone must also be read as its own word in the pair.
  if (german_voice::repertoire::build_sequence(joined, n, 0, filled.phones, 6, &counts) != 0 || counts.words != 2 ||
      counts.syllables != 2 || counts.phones < 4 || counts.phones > 6) {
    *offset = 0;
    return 0;
  }
  // The split is counted from the word numbers in the sequence, and both words must have at least
  // one phone. Other word numbers would leave the phones without a side.
  uint64_t word1_phones = 0;
  for (uint64_t i = 0; i < counts.phones; ++i) {
    if (filled.phones[i].word != 0 && filled.phones[i].word != 1) return 0;
    if (filled.phones[i].word == 0) ++word1_phones;
  }
  if (word1_phones == 0 || word1_phones == counts.phones) return 0;
  filled.total_phones = counts.phones;
  filled.word1_phones = word1_phones;
  filled.word2_phones = counts.phones - word1_phones;
  // Word offsets refer to the caller's plain text, while block and annotation offsets refer to the
  // combined text.
  filled.word1_offset = 0;
  filled.word1_length = length1;
  filled.word2_offset = start2;
  filled.word2_length = length2;
  filled.block1_offset = 1;
  filled.block1_length = a1.length;
  // One leading space, block 1 and the four bytes of the joint come before block 2. With a1.length
  // = 7, block 1 takes 1 to 7, the joint 8 to 11, and block 2 starts at 12; the annotation offset
  // is then 9.
  filled.block2_offset = a1.length + 5;
  filled.block2_length = a2.length;
  filled.annotation_offset = a1.length + 2;
  filled.annotated_input = 0;
  // Only recorded here: a pair outside the reference still returns 1, and prepare_connected is the
  // one to refuse it.
  filled.reference_pair = kavro_german_connected_cvc_reference_pair(text, length1, text + start2, length2) == 1;
  *combined_length = n;
  if (combined == nullptr) return 1;
  // The capacity must exceed n to leave room for the terminator. The length is already set, so a
  // caller that gets -2 knows the size to provide.
  if (capacity <= n) return -2;
  std::memcpy(combined, joined, n);
  combined[n] = '\0';
  if (pair != nullptr) *pair = filled;
  return 1;
}

namespace german_voice::connected_pairs {

// Returns 0 when the pair can be composed, 1 when cancelled, -1 for errors, -2 for an unsupported
// text and -3 when out of memory. The pair is written only on 0.
int32_t prepare_connected(const char* text, uint64_t length, kavro_german_pair* pair, uint64_t* offset,
                          kavro_german_cancel cancel, void* context) {
  if (offset != nullptr) *offset = 0;
  if (text == nullptr || length == 0 || pair == nullptr || offset == nullptr) return -1;
  if (cancel != nullptr && cancel(context) != 0) return 1;
  kavro_german_pair found{};
  // Annotated text is tried first. Whatever it does not accept is read as plain words, so the
  // offset reported on failure comes from that second reading.
  if (kavro_german_connected_annotation_prepare(text, length, &found) != 1) {
    uint64_t needed = 0, at = 0;
    // First of two calls: this one only measures. The second fills the pair, which is left alone
    // without a buffer; the combined text itself is then thrown away.
    int32_t r = kavro_german_connected_words_prepare(text, length, nullptr, 0, &needed, &at, nullptr);
    if (r != 1) {
      *offset = at;
      return r == -3 ? -3 : r == -1 ? -1 : -2;
    }
    char* combined = new (std::nothrow) char[needed + 1];
    if (combined == nullptr) return -3;
    uint64_t again = 0;
    r = kavro_german_connected_words_prepare(text, length, combined, needed + 1, &again, &at, &found);
    delete[] combined;
    // The same input must give the same length twice, otherwise the result is treated as an error.
    if (r != 1 || again != needed) {
      *offset = at;
      return r == -3 ? -3 : r == 0 ? -2 : -1;
    }
    // Plain text must be a reference pair, whereas annotated text never gets here and is limited
    // by the phone checks below alone.
    if (found.reference_pair != 1) return -2;
  }
  if (cancel != nullptr && cancel(context) != 0) return 1;
  const uint64_t n1 = found.word1_phones, n2 = found.word2_phones;
  // Word 1 may start with its vowel, but word 2 needs an onset, because the closure is measured
  // between a coda and an onset.
  if ((n1 != 2 && n1 != 3) || n2 != 3 || found.total_phones != n1 + n2) return -2;
  const uint32_t coda = found.phones[n1 - 1].code, onset = found.phones[n1].code;
  // The accepted boundaries are p-t, k-p and k-t. A t coda or two equal stops are refused, so even
  // a listed reference pair can end in -2 here.
  const bool boundary = (coda == p_code && onset == t_code) || (coda == k_code && (onset == p_code || onset == t_code));
  const uint32_t first = found.phones[0].code;
  const bool start = n1 == 2 || first == h_code || stop(first);
  if (!boundary || !start || !stop(found.phones[n1 + n2 - 1].code)) return -2;
  *pair = found;
  return 0;
}

// Copies one stage with a mode: 0 as it is, 1 moves two times, 2 also drops what follows the
// second, 3 to 5 shift the times, with 3 and 4 dropping early points. Modes 0 to 2 serve word 1,
// modes 3 to 5 word 2. Points are gathered first and appended at once, so a failure while
// gathering appends nothing.
int32_t copy_pair_stage(const kavro_target_track* source, kavro_target_track* destination, int mode,
                        const kavro_german_stage_remap* remap) {
  if (source == nullptr || destination == nullptr || remap == nullptr || mode < 0 || mode > 5) return -1;
  auto* entries = new (std::nothrow) kavro_target_entry[27 * KAVRO_STAGE_POINTS];
  if (entries == nullptr) return -1;
  uint64_t n = 0;
  int32_t result = 0;
  for (uint32_t track = 1; track < KAVRO_TARGET_TRACKS && result == 0; ++track) {
    const kavro_target_track& from = source[track];
    if (from.count > 0 && from.points == nullptr) result = -1;
    uint64_t kept = 0;
    for (uint64_t q = 0; q < from.count && result == 0; ++q) {
      int64_t t = from.points[q].time;
      int32_t v = from.points[q].value;
      // Compares the time before it is moved, so a point exactly at from2 stays and goes to to2
      // below.
      if (mode == 2 && t > remap->from2) continue;
      if (mode == 1 || mode == 2) {
        // Only exact times move, and the else keeps a point from moving twice when to1 happens to
        // equal from2.
        if (t == remap->from1)
          t = remap->to1;
        else if (t == remap->from2)
          t = remap->to2;
      }
      if (mode == 3) {
        // The limit is in word 2's own time and so must be applied before the shift. Mode 3 cuts
        // only tracks 1 to 3, mode 4 cuts all the tracks it copies.
        if (track <= 3 && t < remap->start_limit) continue;
        if (track == 19 && v > 0 && t == remap->from2) v -= 3;
      }
      if (mode == 4 && t < remap->start_limit) continue;
      if (mode >= 3) {
        // Both directions are tested before the addition, since overflow of a signed integer is
        // undefined.
        if ((remap->shift > 0 && t > top - remap->shift) ||
            (remap->shift < 0 && t < std::numeric_limits<int64_t>::min() - remap->shift)) {
          result = -1;
          break;
        }
        t += remap->shift;
      }
      // The limit holds for each track on its own, after dropped points are left out. The size of
      // the buffer counts on it.
      if (++kept > KAVRO_STAGE_POINTS) {
        result = -1;
        break;
      }
      entries[n++] = kavro_target_entry{track, t, v};
    }
  }
  if (result == 0) result = kavro_target_builder_append(destination, 0, entries, n) == 0 ? 0 : -1;
  delete[] entries;
  return result;
}

namespace {

// Holds the two single-word compositions and frees them on every return of compose_connected.
// Either pointer may be null after construction and must be tested; a copy would delete the same
// workspaces twice.
struct scratch_workspaces {
  kavro_german_workspace* one = new (std::nothrow) kavro_german_workspace();
  kavro_german_workspace* two = new (std::nothrow) kavro_german_workspace();
  ~scratch_workspaces() {
    delete one;
    delete two;
  }
};

// A word of the pair as a single word of the voice.
kavro_german_word_shape word_shape(const kavro_german_phone* phones, uint64_t count) {
  // Renumbers the phones as word 0, syllable 0, since those of word 2 still carry the numbers of
  // the pair.
  kavro_german_word_shape shape{};
  for (uint64_t i = 0; i < count; ++i) {
    shape.phones[i] = phones[i];
    shape.phones[i].word = 0;
    shape.phones[i].syllable = 0;
    shape.phones[i].word_syllable = 0;
  }
  shape.phone_count = count;
  // The count must be at least 2, or this wraps. Three phones give 1 and two give 0.
  shape.onset = count - 2;
  shape.punctuation = 1;  // "."
  return shape;
}

// Tells whether a + b stays within the upper limit. The test of b comes first, so top - b is
// computed only for a positive b and cannot overflow.
bool add_fits(int64_t a, int64_t b) { return b <= 0 || a <= top - b; }

}  // namespace

// Stages 0 to 2 take word 1 up to the closure, 3 its coda, 4 the onset of word 2, 5 to 9 the rest
// of word 2 and 10 the pitch. Returns 0, -1 on failure or -2 when out of memory. Report and
// boundary are set only on success, but the workspace may be partly filled after a failure.
int32_t compose_connected(const kavro_german_pair* pair, kavro_german_workspace* workspace,
                          kavro_german_render_report* report, int64_t* boundary) {
  if (pair == nullptr || workspace == nullptr || report == nullptr) return -1;
  const uint64_t n1 = pair->word1_phones, n2 = pair->word2_phones;
  if ((n1 != 2 && n1 != 3) || n2 != 3 || pair->total_phones != n1 + n2) return -1;
  scratch_workspaces scratch;
  if (scratch.one == nullptr || scratch.two == nullptr) return -2;
  const kavro_german_word_shape s1 = word_shape(pair->phones, n1);
  const kavro_german_word_shape s2 = word_shape(pair->phones + n1, n2);
  kavro_german_render_report r1{}, r2{};
  kavro_german_word_landmarks l1{}, l2{};
  if (compose_one(&s1, scratch.one, &r1, &l1) != 0 || compose_one(&s2, scratch.two, &r2, &l2) != 0) return -1;
  // Each stage is begun before any target is appended, including those that are filled much later.
  for (uint32_t stage = 0; stage < KAVRO_WORKSPACE_STAGES; ++stage)
    if (begin_stage(workspace, stage) != 0) return -1;
  // A word 1 without onset is marked by 0. With n1 = 2 the vowel, coda and following onset are
  // phones 0, 1 and 2; with n1 = 3 they are 1, 2 and 3.
  const kavro_german_pair_key key{n1 == 3 ? pair->phones[0].code : 0, pair->phones[n1 - 2].code,
                                  pair->phones[n1 - 1].code, pair->phones[n1].code};
  if (!vowel(key.vowel1) || !stop(key.coda1)) return -1;
  // How far before the vowel end its movement towards the coda starts.
  int64_t o = 0;
  if (kavro_german_coda_hold_lead(key.vowel1, key.coda1, &o) != 0) return -1;
  const int64_t g = l1.vowel_start;
  int64_t a;
  // After h the reference time is derived from the measured duration: with g = 100, d = 60 and o =
  // 20, a is 140. A stop onset uses its own onset time, and -1 stands for no onset.
  if (key.onset1 == h_code) {
    int64_t d = 0;
    if (kavro_german_connected_first_duration(&key, &d) != 0 || !add_fits(g, d)) return -1;
    a = g + d - o;
    if (a <= 0) return -1;
  } else {
    a = key.onset1 != 0 ? l1.onset_time : -1;
  }
  // x is where the closure between the words starts and y where it ends; the parts below are all
  // fitted to these two times.
  int64_t x = 0, y = 0;
  if (kavro_german_connected_first_closure(&key, g, a, &x, &y) != 0) return -1;
  const german_voice::pair_targets::measured_row* row = german_voice::pair_targets::measured_for(key.coda1, key.onset2);
  if (row == nullptr) return -1;
  const uint32_t vowel2 = pair->phones[n1 + 1].code;
  int64_t z1 = 0, z2 = 0;
  if (row->landmarks(&key, vowel2, y, &z1, &z2) != 0) return -1;
  // Moves word 2 so that its vowel starts at z2: with z2 = 900 and a vowel start of 250 the shift
  // is 650. A negative shift is refused, as word 2 would have to start earlier than it does alone.
  const int64_t shift = z2 - l2.vowel_start;
  if (shift < 0 || !add_fits(l2.vowel_end, shift) || !add_fits(l2.coda_end, shift) || x - o <= 0) return -1;
  // Word 1's transition now starts o before the closure and its vowel ends at x. The stage number
  // doubles as the copy mode below, so stage 0 is copied unchanged and stage 2 loses all that
  // follows the vowel end.
  const kavro_german_stage_remap first{l1.transition_start, x - o, l1.vowel_end, x, 0, 0};
  for (uint32_t stage = 0; stage < 3; ++stage)
    if (copy_pair_stage(scratch.one->stages[stage].tracks, workspace->stages[stage].tracks, static_cast<int>(stage),
                        &first) != 0)
      return -1;
  int64_t coda_end = 0;
  if (row->coda_append(&key, x, workspace->stages[3].tracks, &coda_end) != 0 || coda_end != y + row->coda_end_lag)
    return -1;
  // The times are 0 because y is passed as the base of the append; copy_pair_stage does the
  // reverse, with base 0 and absolute times.
  const kavro_target_entry opened[3] = {{17, 0, 0}, {13, 0, 250}, {14, 0, 250}};  // fl, ftp, ftz
  if (kavro_target_builder_append(workspace->stages[3].tracks, y, opened, 3) != 0) return -1;
  int64_t w1 = 0, w2 = 0;
  // The onset must land on the landmarks computed earlier. The shift was already derived from z2,
  // so a difference would tear the onset from its vowel.
  if (row->onset_append(&key, vowel2, y, l2.coda_end + shift, workspace->stages[4].tracks, &w1, &w2) != 0 ||
      w1 != z1 || w2 != z2)
    return -1;
  const kavro_target_entry released[2] = {{21, 0, 0}, {row->zeroed_track, 0, 0}};  // af and the row's track
  if (kavro_target_builder_append(workspace->stages[4].tracks, z2, released, 2) != 0) return -1;
  // Times stay in word 2's own scale, since the shift is added last. The first pair of times is
  // unused by modes 3 to 5, hence -1.
  const kavro_german_stage_remap second{-1, -1, l2.vowel_end, -1, l2.vowel_start, shift};
  // Stages 1 to 5 of word 2 go to stages 5 to 9; its stage 0 is not copied. Points before its
  // vowel are cut in stages 1 and 2, because the row's onset in stage 4 takes their place.
  const int modes[5] = {3, 4, 5, 5, 5};
  for (uint32_t i = 0; i < 5; ++i)
    if (copy_pair_stage(scratch.two->stages[1 + i].tracks, workspace->stages[5 + i].tracks, modes[i], &second) != 0)
      return -1;
  // Pitch is laid over the pair as a whole. Its closure must match x and y, or it would not line
  // up with the other targets.
  kavro_german_pair_f0_result pitch{};
  if (kavro_german_connected_pair_f0_append(&key, g, a, z2, l2.vowel_end + shift, workspace->stages[10].tracks,
                                            &pitch) != 0 ||
      pitch.closure_start != x || pitch.closure_end != y)
    return -1;
  const int64_t end = l2.coda_end + shift;
  // Checked before the report is touched, so that adding the tail of 460 cannot overflow.
  if (end > top - 460) return -1;
  report->phone_count = static_cast<int64_t>(n1 + n2);
  report->end_time = end + 460;
  if (boundary != nullptr) *boundary = y;
  return 0;
}

}  // namespace german_voice::connected_pairs

// Returns 1 with position and sample set, 0 when no mark can be placed, -1 for errors, -3 when
// cancelled and -4 when out of memory. Both outputs are written only on 1.
int32_t kavro_german_voice_connected_index_sample(const char* text, uint64_t length, uint64_t* position,
                                                  uint64_t* sample, kavro_german_cancel cancel, void* context) {
  if (text == nullptr || length == 0 || position == nullptr || sample == nullptr) return -1;
  if (cancel != nullptr && cancel(context) != 0) return -3;
  kavro_german_pair pair{};
  uint64_t offset = 0;
  const int32_t prepared = connected_pairs_ns::prepare_connected(text, length, &pair, &offset, cancel, context);
  // The codes shift meaning here: -3 from prepare_connected is out of memory, while -3 from this
  // function means cancelled.
  if (prepared == -3) return -4;
  if (prepared == -2) return 0;
  if (prepared == 1) return -3;
  if (prepared != 0) return -1;
  // Annotated input has no plain space between two written words where the mark could go.
  if (pair.annotated_input == 1 || pair.word1_phones == 0 || pair.word2_phones == 0) return 0;
  const uint32_t coda = pair.phones[pair.word1_phones - 1].code, onset = pair.phones[pair.word1_phones].code;
  const char* w1 = text + pair.word1_offset;
  const uint64_t n1 = pair.word1_length;
  // Compares the spelling of word 1 exactly, so "Hack" and "hack" need separate entries, and a
  // spelling outside the lists gets no lag from them.
  auto any_of = [&](std::initializer_list<const char*> words) {
    for (const char* w : words)
      if (connected_pairs_ns::word_is(w1, n1, w)) return true;
    return false;
  };
  // The lag between the closure end and where word 2's samples begin.
  uint64_t e = 0;
  if (coda == connected_pairs_ns::k_code &&
      (onset == connected_pairs_ns::t_code || onset == connected_pairs_ns::p_code)) {
    // These two come first because they have no entry among the reference words and would fail the
    // test with "Pack" below.
    if (any_of({"Tick", "Kick"})) {
      e = 1;
    } else {
      // For other words the lag holds only if they may stand before "Pack", even when word 2 is a
      // different one. "Tik" then gets 1 and "Tak" gets 2.
      if (kavro_german_connected_cvc_reference_pair(w1, n1, "Pack", 4) != 1) return 0;
      e = any_of({"Hack", "hack", "Pack", "pack", "Pik", "pik", "Puk", "puk", "Kik", "kik", "Kuk", "kuk", "Tik", "tik",
                  "Tuk", "tuk"})
              ? 1
              : 2;
    }
  } else if (coda == connected_pairs_ns::p_code && onset == connected_pairs_ns::t_code) {
    // There is no default for p before t: a word in neither list gives 0 and no mark.
    if (any_of({"App", "app", "Papp", "Piep", "Hopp", "Pup", "Kapp", "Pip", "Hipp"}))
      e = 3;
    else if (any_of({"Tipp", "Topp", "Popp"}))
      e = 2;
    else
      return 0;
  } else {
    return 0;
  }
  // The pair is composed only to learn y. The workspace is released at once, before the result is
  // looked at, so every return below is free of it.
  auto* workspace = new (std::nothrow) kavro_german_workspace();
  if (workspace == nullptr) return -4;
  kavro_german_render_report report{};
  int64_t y = 0;
  const int32_t composed = connected_pairs_ns::compose_connected(&pair, workspace, &report, &y);
  delete workspace;
  if (composed == -2) return -4;
  if (composed != 0) return 0;
  if (cancel != nullptr && cancel(context) != 0) return -3;
  // Keeps the multiplication by 11 samples per time unit within range; the lag of at most 3 then
  // still fits the unsigned sum. With y = 1200 and e = 2 the sample is 13202.
  if (y < 0 || y > std::numeric_limits<int64_t>::max() / 11) return 0;
  // The mark goes on the space right after word 1, so "Tipp Top." gives position 4.
  const uint64_t space = pair.word1_offset + pair.word1_length;
  if (space >= length || text[space] != ' ') return 0;
  *position = space;
  *sample = static_cast<uint64_t>(y) * 11 + e;
  return 1;
}
