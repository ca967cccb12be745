/*
 * Reads two phonetic notations strictly, giving up at the first byte that does not fit. The German
 * side is a pull reader: kavro_german_spr_next hands out one token per call and keeps its place
 * and its per-block counts in the caller's state, so successive calls on a text must share that
 * state. It leans on the helpers for single letters, quoted names and the feature header, and the
 * validator runs it to the end. parse_english instead reads the whole text in one call and returns
 * an array.
 */
#include "Engine/Text/spr_notation.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace pv::text {

// The code is the letter's place in the list plus one, 1 to 40 ('a' is 1, 'b' is 14), which leaves
// 0 to mean no phone. Reordering the list renumbers the phones, and lengthening it runs into the
// quoted phones' codes from 41.
int single_phone(char letter) {
  static const char phones[] = "aAeEiIoOuUyY@bCdfgGhjJklmnpPrRsStTvwxXzZ";
  // strchr also finds the terminating NUL, which would come back as 41, the first quoted phone's
  // code.
  if (letter == '\0') return 0;
  const char* p = std::strchr(phones, letter);
  return p ? static_cast<int>(p - phones) + 1 : 0;
}

// The names include both quotes, so none is a prefix of another and their order matters only for
// the codes, 41 to 50: 'o~' at index 8 gives 49.
int quoted_phone(const char* text, std::size_t length, std::size_t* read) {
  static const char* const names[] = {"'E:'", "'oe'", "'OE'", "'aj'", "'aw'", "'oj'", "'a~'", "'E~'", "'o~'", "'oe~'"};
  for (int i = 0; i < 10; ++i) {
    std::size_t n = std::strlen(names[i]);
    if (length >= n && std::memcmp(text, names[i], n) == 0) {
      if (read) *read = n;
      return 41 + i;
    }
  }
  return 0;
}

// "!2,1,3,0;" gives count 2, masks 1, 3 and 0, and 9 bytes read. The token and the read length are
// written after the last check, so a failure leaves both alone.
int feature_header(const char* text, std::size_t length, kavro_spr_token* token, std::size_t* read) {
  std::size_t pos = 0;
  if (length == 0 || text[0] != '!') return -1;
  ++pos;
  int count = 0;
  std::size_t digits = 0;
  while (pos < length && text[pos] >= '0' && text[pos] <= '9') {
    count = count * 10 + (text[pos] - '0');
    // Tested at each digit, so a long run of digits stops here before count can overflow.
    if (count > 64) return -1;
    ++pos;
    ++digits;
  }
  if (digits == 0 || count < 1) return -1;
  uint64_t masks[3];
  for (int f = 0; f < 3; ++f) {
    if (pos >= length || text[pos] != ',') return -1;
    ++pos;
    uint64_t v = 0;
    std::size_t n = 0;
    for (; pos < length; ++pos, ++n) {
      char c = text[pos];
      int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (d < 0) break;
      if (n == 16) return -1;
      v = (v << 4) | static_cast<uint64_t>(d);
    }
    if (n == 0) return -1;
    // A mask may use only its lowest count bits: with count 2, 3 passes and 4 fails. Count 64 is
    // left out because shifting a 64-bit value by 64 is undefined.
    if (count < 64 && (v >> count) != 0) return -1;
    masks[f] = v;
  }
  if (pos >= length || text[pos] != ';') return -1;
  ++pos;
  if (token) {
    token->feature_count = count;
    for (int f = 0; f < 3; ++f) token->masks[f] = masks[f];
  }
  if (read) *read = pos;
  return 0;
}

}  // namespace pv::text

using namespace pv::text;

// "`[a.b]" yields block start, a zero-length syllable, phone 1, a one-byte syllable, phone 14 and
// block end, then 0. The checks come before the changes, so -1 leaves state and token as they
// were.
extern "C" int kavro_german_spr_next(const char* text, std::size_t length, kavro_spr_state* s, kavro_spr_token* token) {
  if (!text || !s || !token || s->position > length) return -1;
  kavro_spr_token t{};
  t.start = s->position;
  const std::size_t pos = s->position;
  auto emit = [&](int kind, std::size_t n) {
    t.kind = kind;
    t.length = n;
    s->position = pos + n;
    t.left = length - s->position;
    *token = t;
    return 1;
  };
  if (s->stage == 0) {
    if (length - pos >= 2 && text[pos] == '`' && text[pos + 1] == '[') {
      s->stage = 1;
      return emit(kavro_spr_block_start, 2);
    }
    if (pos < length && text[pos] == '[') {
      s->stage = 1;
      return emit(kavro_spr_block_start, 1);
    }
    return -1;
  }
  if (s->stage == 2) return pos == length ? 0 : -1;
  if (pos >= length) return -1;
  const char c = text[pos];
  if (c == '!' && s->syllables == 0 && !s->header_seen) {
    std::size_t n = 0;
    if (feature_header(text + pos, length - pos, &t, &n) != 0) return -1;
    s->header_seen = true;
    s->feature_count = t.feature_count;
    return emit(kavro_spr_features, n);
  }
  if (c == ']') {
    if (s->syllables == 0 || !s->syllable_has_phone) return -1;
    // The header's count must match the syllables read, capped at 64: a block of 70 needs 64.
    if (s->header_seen && static_cast<uint64_t>(s->feature_count) != (s->syllables < 64 ? s->syllables : 64)) return -1;
    s->stage = 2;
    t.syllable = s->syllables - 1;
    return emit(kavro_spr_block_end, 1);
  }
  // The first syllable needs no dot: it then opens with a zero-length token, and the next call
  // reads the same byte again with syllables at 1.
  if (c == '.' || s->syllables == 0) {
    if (s->syllables != 0 && !s->syllable_has_phone) return -1;
    t.syllable = s->syllables++;
    s->syllable_has_phone = false;
    s->syllable_has_stress = false;
    return emit(kavro_spr_syllable, c == '.' ? 1 : 0);
  }
  t.syllable = s->syllables - 1;
  if (c >= '0' && c <= '2') {
    // One stress digit per syllable and one '1' per block; 0 and 2 may recur in later syllables.
    if (s->syllable_has_stress || (c == '1' && s->primaries > 0)) return -1;
    s->syllable_has_stress = true;
    if (c == '1') ++s->primaries;
    t.stress = c - '0';
    return emit(kavro_spr_stress, 1);
  }
  std::size_t n = 1;
  int phone = c == '\'' ? quoted_phone(text + pos, length - pos, &n) : single_phone(c);
  if (phone == 0) return -1;
  s->syllable_has_phone = true;
  t.phone = phone;
  return emit(kavro_spr_phone, n);
}

// Stricter than the token reader, which also accepts a bare "[". The loop ends because tokens
// consume bytes, save one possible zero-length syllable.
extern "C" int kavro_german_lexicon_validate_spr(const char* text, std::size_t length) {
  if (!text || length < 3 || text[0] != '`' || text[1] != '[') return 0;
  kavro_spr_state s{};
  kavro_spr_token t{};
  int rc;
  while ((rc = kavro_german_spr_next(text, length, &s, &t)) == 1) {
  }
  return rc == 0 ? 1 : 0;
}

namespace pv::text {

// "`2`[.1a.0b]" gives a with word stress 2, stress 1, syllable 0, offset 6, and b with stress 0,
// syllable 1, offset 9.
int parse_english(const char* text, std::size_t length, kavro_english_phone** phones, std::size_t* count,
                  std::size_t* error_offset, int uk) {
  if (!phones || !count || (!text && length != 0)) return -1;
  const char* letters = uk ? "bpdtF?kgDTvfzsZSJChmnGrlywiIeEAXHxauUocRYWONML@" : "bpdtF?kgDTvfzsZSJChmnGrlywiIeEAXHxauUocRYWONM";
  std::vector<kavro_english_phone> out;
  std::size_t pos = 0;
  bool in_block = false;
  bool syllable_open = false;
  bool syllable_has_phone = false;
  bool block_has_syllable = false;
  uint8_t word_stress = 1;
  bool emphasis = false;
  uint8_t stress = 0;
  uint32_t block = 0;
  uint32_t syllable = 0;       // of the open syllable, counted over the whole text
  uint32_t next_syllable = 0;
  auto fail = [&](std::size_t at) {
    if (error_offset) *error_offset = at;
    return -1;
  };
  while (pos < length) {
    const char c = text[pos];
    // Must precede the strchr tests below, which would match a NUL against their terminators.
    if (c == '\0') return fail(pos);
    if (!in_block) {
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || std::strchr("!,.:;?", c)) {
        ++pos;
        continue;
      }
      if (c != '`' || pos + 1 >= length) return fail(pos);
      const char d = text[pos + 1];
      if (d == '[') {
        in_block = true;
        syllable_open = false;
        block_has_syllable = false;
        pos += 2;
        continue;
      }
      // Tried before the single digit, or "`00" would read as "`0" and fail on the second 0.
      if (d == '0' && pos + 2 < length && text[pos + 2] == '0') {
        emphasis = true;
        word_stress = 255;
        pos += 3;
        continue;
      }
      if (d >= '0' && d <= '2') {
        word_stress = static_cast<uint8_t>(d - '0');
        emphasis = false;
        pos += 2;
        continue;
      }
      return fail(pos);
    }
    if (c == '.') {
      if (pos + 1 >= length || text[pos + 1] < '0' || text[pos + 1] > '2') return fail(pos);
      if (syllable_open && !syllable_has_phone) return fail(pos);
      stress = static_cast<uint8_t>(text[pos + 1] - '0');
      syllable = next_syllable++;
      syllable_open = true;
      syllable_has_phone = false;
      block_has_syllable = true;
      pos += 2;
      continue;
    }
    if (c == ']') {
      // syllable_has_phone may still be true from the block before, so block_has_syllable is what
      // refuses an empty "`[]" there.
      if (!block_has_syllable || !syllable_has_phone) return fail(pos);
      in_block = false;
      ++block;
      word_stress = 1;
      emphasis = false;
      ++pos;
      continue;
    }
    if (!std::strchr(letters, c) || !syllable_open) return fail(pos);
    kavro_english_phone p{};
    bool syllabic = c == 'M' || c == 'N' || c == 'L';
    p.phone = syllabic ? static_cast<char>(c - 'A' + 'a') : c;
    p.stress = stress;
    p.syllabic = syllabic;
    p.emphasis = emphasis;
    p.word_stress = word_stress;
    p.block = block;
    p.syllable = syllable;
    p.offset = pos;
    out.push_back(p);
    syllable_has_phone = true;
    ++pos;
  }
  if (in_block) return fail(pos);
  std::size_t n = out.size();
  // Room for at least one entry keeps the array non-null when the text holds no phones.
  auto* array = static_cast<kavro_english_phone*>(std::malloc((n ? n : 1) * sizeof(kavro_english_phone)));
  if (!array) return -2;
  if (n) std::memcpy(array, out.data(), n * sizeof(kavro_english_phone));
  *phones = array;
  *count = n;
  return 0;
}

}  // namespace pv::text
