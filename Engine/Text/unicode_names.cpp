/*
 * Looks up names for code points and for key sequences in the shared tables, and forms a name by
 * rule for ideographs, Tangut and Hangul syllables. A dialect id is first turned into a locale
 * index, where 255 selects English and 0 to 8 a column of the localized tables. Lookups are binary
 * searches, so they rely on the tables being sorted. A returned string lies either in the tables
 * or in the buffer the caller passed, so that buffer must outlive the use of the name. Null means
 * that no name was found, and language_unknown can then spell the code point out.
 */
#include "Engine/Text/unicode_names.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Engine/Text/text_tables.h"

namespace pv::text {

namespace {

// The three jamo tables are indexed by the arithmetic in name(), so the position of an entry is
// its meaning; moving one renames syllables.
const char* const jamo_lead[19] = {"g", "gg", "n", "d", "dd", "r", "m", "b", "bb", "s",
                                   "ss", "", "j", "jj", "c", "k", "t", "p", "h"};
const char* const jamo_vowel[21] = {"a", "ae", "ya", "yae", "eo", "e", "yeo", "ye", "o", "wa", "wae",
                                    "oe", "yo", "u", "weo", "we", "wi", "yu", "eu", "yi", "i"};
const char* const jamo_tail[28] = {"", "g", "gg", "gs", "n", "nj", "nh", "d", "l", "lg", "lm", "lb", "ls", "lt",
                                   "lp", "lh", "m", "b", "bs", "s", "ss", "ng", "j", "c", "k", "t", "p", "h"};

// Localized words for the ranges named by rule: CJK ideographs, Tangut,
// Hangul syllables, in locale order.
const char* const rule_prefix[3][kLocales] = {
    {"ideograma CJK unificado", "idéogramme unifié CJC", "ideogramma unificato CJK", "中日韩统一表意文字",
     "ideograma unificado CJK", "CJK統合漢字", "CJK-yhtenäistetty ideogrammi", "한중일 통합 한자",
     "ενοποιημένο ιδεόγραμμα CJK"},
    {"ideograma tangut", "idéogramme tangoute", "ideogramma tangut", "西夏文字", "ideograma tangut", "西夏文字",
     "tangut-ideogrammi", "서하 문자", "ιδεόγραμμα Ταγκούτ"},
    {"sílaba hangul", "syllabe hangûl", "sillaba hangul", "韩文音节", "sílaba hangul", "ハングル音節", "hangul-tavu",
     "한글 음절", "συλλαβή Χανγκούλ"}};
// Each entry must match the English wording name() builds, and the rows follow the order of
// rule_prefix. The trailing space is counted in the length, so what follows it is the bare hex
// number or syllable.
const char* const english_rule_prefix[3] = {"cjk unified ideograph ", "tangut ideograph ", "hangul syllable "};

const char* const unknown_prefix[kLocales] = {"Unicode U más", "Unicode U plus", "Unicode U più",
                                              "统一码 U 加", "Unicode U mais", "ユニコード U プラス",
                                              "Unicode U plus", "유니코드 U 플러스", "Γιούνικοντ U συν"};

bool cjk_ideograph(uint32_t cp) {
  static const uint32_t ranges[][2] = {{0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0x20000, 0x2A6DF},
                                       {0x2A700, 0x2B81D}, {0x2B820, 0x2CEAD}, {0x2CEB0, 0x2EBE0},
                                       {0x2EBF0, 0x2EE5D}, {0x30000, 0x3134A}, {0x31350, 0x33479}};
  for (const auto& r : ranges)
    if (cp >= r[0] && cp <= r[1]) return true;
  return false;
}

bool tangut(uint32_t cp) { return (cp >= 0x17000 && cp <= 0x187FF) || (cp >= 0x18D00 && cp <= 0x18D1E); }

// Returns the byte length and sets cp only on success. E2 82 AC starts as 2, becomes 0x82 and then
// 0x20AC, with length 3.
int decode_one(std::string_view s, uint32_t& cp) {
  // Length of one strict UTF-8 character at the start of s, or 0.
  if (s.empty()) return 0;
  auto b0 = static_cast<unsigned char>(s[0]);
  int n;
  uint32_t v;
  if (b0 < 0x80) { cp = b0; return 1; }
  if (b0 >= 0xC2 && b0 <= 0xDF) { n = 2; v = b0 & 0x1F; }
  else if (b0 >= 0xE0 && b0 <= 0xEF) { n = 3; v = b0 & 0x0F; }
  else if (b0 >= 0xF0 && b0 <= 0xF4) { n = 4; v = b0 & 0x07; }
  else return 0;
  // Checked before the continuation bytes are read, so a sequence cut off at the end gives 0 and
  // no read passes the view.
  if (s.size() < static_cast<std::size_t>(n)) return 0;
  for (int i = 1; i < n; ++i) {
    auto b = static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
    if ((b & 0xC0) != 0x80) return 0;
    v = (v << 6) | (b & 0x3F);
  }
  // Rejects overlong forms, surrogates and values above 0x10FFFF. Two-byte overlongs need no test
  // here, since leads C0 and C1 were already refused.
  if ((n == 3 && v < 0x800) || (n == 4 && (v < 0x10000 || v > 0x10FFFF)) || (v >= 0xD800 && v <= 0xDFFF)) return 0;
  cp = v;
  return n;
}

// Needs rows sorted by compare_key. The lower bound is only the first key not less than the wanted
// one, so equality is tested again before a row is returned.
template <typename Row>
const Row* find_key(std::span<const Row> rows, std::string_view key, const Tables& t) {
  auto it = std::lower_bound(rows.begin(), rows.end(), key,
                             [&](const Row& r, std::string_view k) { return compare_key(t.str(r.key), k) < 0; });
  return it != rows.end() && compare_key(t.str(it->key), key) == 0 ? &*it : nullptr;
}

}  // namespace

int dialect_index(int32_t dialect) {
  for (int i = 0; i < 13; ++i)
    if (multi_languages[i] == dialect) return i;
  return -1;
}

// A dialect that is not listed gives 255, which the naming functions below take as English.
int locale_index(int32_t dialect) {
  int i = dialect_index(dialect);
  return i < 0 ? 255 : multi_locale[i];
}

const char* locale_language(int locale) {
  static constexpr const char* kLocaleLanguage[] = {"es", "fr", "it", "", "pt", "", "fi", "", "el"};
  if (locale == 255) return "en";
  return locale >= 0 && locale < 9 ? kLocaleLanguage[locale] : "";
}

// A table row wins over the rules: once a row exists, the ranges below are never tried. The buffer
// may be null, but then only names stored in the tables can be returned; otherwise it must hold
// kNameBuffer bytes.
const char* name(uint32_t cp, char* buffer, int english) {
  const Tables& t = tables();
  if (const NameRow* row = find_cp(t.names, cp)) {
    uint32_t off = english ? row->english : row->german;
    // Offset 0 marks a missing name. For German the compressed local names, language 0, are tried
    // next; for English the search ends.
    if (off != 0) return t.str(off);
    if (english) return nullptr;
    return kavro_unicode_name_local(cp, 0, buffer, kNameBuffer) == 1 ? buffer : nullptr;
  }
  if (!buffer) return nullptr;
  if (cjk_ideograph(cp)) {
    std::snprintf(buffer, kNameBuffer, "%s %X", english ? "cjk unified ideograph" : "CJK vereinheitlichtes Ideogramm", cp);
    return buffer;
  }
  if (tangut(cp)) {
    std::snprintf(buffer, kNameBuffer, "%s %X", english ? "tangut ideograph" : "Tangut Ideogramm", cp);
    return buffer;
  }
  if (cp >= 0xAC00 && cp <= 0xD7A3) {
    // A syllable's offset is lead * 588 + vowel * 28 + tail, where 588 is 21 * 28. U+D55C gives
    // 10588: lead 18 "h", vowel 0 "a", tail 4 "n", so "han".
    uint32_t s = cp - 0xAC00;
    std::snprintf(buffer, kNameBuffer, "%s %s%s%s", english ? "hangul syllable" : "Hangul Silbe", jamo_lead[s / 588],
                  jamo_vowel[(s % 588) / 28], jamo_tail[s % 28]);
    return buffer;
  }
  return nullptr;
}

const char* language_name(uint32_t cp, int locale, char* buffer) {
  if (locale == 255) return name(cp, buffer, 1);
  if (locale < 0 || locale > 8 || !buffer) return nullptr;
  // Local names keep German at 0, so locale n is language n + 1. Both a missing name and a
  // decoding error fall through to the rules.
  if (kavro_unicode_name_local(cp, locale + 1, buffer, kNameBuffer) == 1) return buffer;
  // The English name goes into its own array because the snprintf below reads from it while
  // writing to buffer; the two must not overlap.
  char english[kNameBuffer];
  const char* en = name(cp, english, 1);
  if (!en) return nullptr;
  for (int kind = 0; kind < 3; ++kind) {
    std::size_t n = std::strlen(english_rule_prefix[kind]);
    if (std::strncmp(en, english_rule_prefix[kind], n) == 0) {
      // In locale 1, U+4E2D turns "cjk unified ideograph 4E2D" into "idéogramme unifié CJC 4E2D".
      // A result that does not fit is given up as null, not returned cut short.
      int written = std::snprintf(buffer, kNameBuffer, "%s %s", rule_prefix[kind][locale], en + n);
      return written < 0 || static_cast<std::size_t>(written) >= kNameBuffer ? nullptr : buffer;
    }
  }
  return nullptr;
}

// Says the prefix and then the hex digits one by one, each followed by a space: U+1F600 adds "1 F
// 6 0 0 ", and U+41 is padded to "0 0 4 1 ".
int language_unknown(TextOutput& out, uint32_t cp, int locale) {
  const char* prefix = locale >= 0 && locale <= 8 ? unknown_prefix[locale] : "Unicode U plus";
  char digits[16];
  int n = std::snprintf(digits, sizeof digits, "%04X", cp);
  std::size_t before = out.length();
  bool ok = out.say(prefix);
  for (int i = 0; ok && i < n; ++i) ok = out.add(std::string_view(digits + i, 1)) && out.add(" ");
  if (!ok) {
    // A failed append takes back everything added here, so the caller finds the output at its
    // former length.
    out.truncate(before);
    return -1;
  }
  return 0;
}

// The table of labels is keyed by English name, not by code point, so a letter without an English
// name has no label in any locale.
const char* greek_label(uint32_t cp, int locale) {
  if (locale != 255 && (locale < 0 || locale > 8)) return nullptr;
  const Tables& t = tables();
  if (!contains_cp(t.greek, cp)) return nullptr;
  const NameRow* row = find_cp(t.names, cp);
  if (!row || row->english == 0) return nullptr;
  const char* en = t.str(row->english);
  if (locale == 255) return en;
  const GreekLabelRow* label = find_key(t.greek_labels, en, t);
  if (!label || label->locale[locale] == 0) return nullptr;
  return t.str(label->locale[locale]);
}

const char* language_label(std::string_view text, int locale) {
  if (locale != 255 && (locale < 0 || locale > 8)) return nullptr;
  uint32_t cp;
  int n = decode_one(text, cp);
  // The Greek label applies only when the text is exactly one character; a longer sequence, or a
  // letter without a label, is looked up by its whole key.
  if (n > 0 && static_cast<std::size_t>(n) == text.size()) {
    if (const char* g = greek_label(cp, locale)) return g;
  }
  const Tables& t = tables();
  if (locale == 255) return cldr_name(text, 1);
  const MultiRow* row = find_key(t.multi, text, t);
  if (!row || row->name[locale] == 0) return nullptr;
  return t.str(row->name[locale]);
}

bool language_owns(uint32_t cp, int32_t dialect) {
  int language = dialect >> 16;
  // The micro sign is the Greek mu to a Greek reader (5 µl: μικρόλιτρα); the
  // front reads it with its units, where named it was said apart from them.
  if (language == 18) return cp == 0x384 || cp == 0x385 || cp == 0xB5 || contains_cp(tables().greek_native, cp);
  // Clearing bit 0x20000 lets one test accept both 0x80000 (language 8) and 0xA0000 (language 10),
  // but only with the low 16 bits zero; language 6 is accepted with any low bits. All three own
  // the shared ideograph and full-width ranges, while kana belong to 8 and Hangul to 10.
  if (language == 6 || (dialect & ~0x20000) == 0x80000) {
    if ((cp >= 0xFF01 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0x3400 && cp <= 0x9FFF) ||
        (cp >= 0xF900 && cp <= 0xFAFF))
      return true;
    if (language == 10 && ((cp >= 0x3130 && cp <= 0x318F) || (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x1100 && cp <= 0x11FF)))
      return true;
    if (language == 8 && ((cp >= 0x3041 && cp <= 0x3096) || (cp >= 0x3099 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF)))
      return true;
  }
  return false;
}

const char* cldr_name(std::string_view key, int english) {
  const Tables& t = tables();
  const CldrRow* row = find_key(t.cldr, key, t);
  if (!row) return nullptr;
  uint32_t off = english ? row->english : row->german;
  return off ? t.str(off) : nullptr;
}

bool emoji_key_exact(std::string_view key) {
  const Tables& t = tables();
  auto it = std::lower_bound(t.emoji_keys.begin(), t.emoji_keys.end(), key,
                             [&](uint32_t off, std::string_view k) { return compare_key(t.str(off), k) < 0; });
  return it != t.emoji_keys.end() && compare_key(t.str(*it), key) == 0;
}

// Tells whether a longer key could still match, and is also true for a complete key. It looks at
// one candidate only, which relies on compare_key placing a prefix directly before the keys that
// extend it.
bool emoji_key_prefix(std::string_view key) {
  const Tables& t = tables();
  auto it = std::lower_bound(t.emoji_keys.begin(), t.emoji_keys.end(), key,
                             [&](uint32_t off, std::string_view k) { return compare_key(t.str(off), k) < 0; });
  return it != t.emoji_keys.end() && std::strncmp(t.str(*it), key.data(), key.size()) == 0 &&
         std::strlen(t.str(*it)) >= key.size();
}

bool emoji_presentation(uint32_t cp) {
  const auto& r = tables().emoji_presentation;
  // Finds the first range starting after cp, so the one before it is the only range that can hold
  // cp. This needs sorted ranges that do not overlap; the begin test covers a cp below the first
  // range.
  auto it = std::upper_bound(r.begin(), r.end(), cp, [](uint32_t c, const RangeRow& row) { return c < row.first; });
  return it != r.begin() && cp <= (it - 1)->last;
}

}  // namespace pv::text

// Returns 1 with the name in buffer, 0 for no name or bad arguments, and -1 for damaged data or a
// buffer too small. The buffer may hold a partial or neighbouring name unless the result is 1.
extern "C" int kavro_unicode_name_local(uint32_t cp, int language, char* buffer, std::size_t size) {
  using namespace pv::text;
  if (language < 0 || language > 9 || !buffer || size == 0) return 0;
  const Tables& t = tables();
  auto it = std::lower_bound(t.local_codepoints.begin(), t.local_codepoints.end(), cp);
  if (it == t.local_codepoints.end() || *it != cp) return 0;
  auto index = static_cast<std::size_t>(it - t.local_codepoints.begin());
  // Each language has its own run of blocks over the same code point order. Only block starts have
  // offsets, so an entry is reached by decoding from the start of its block.
  uint32_t offset = t.local_blocks[static_cast<std::size_t>(language) * t.blocks_per_language + index / kLocalBlock];
  std::size_t pos = offset;
  std::size_t length = 0;  // of the name decoded so far, kept in the buffer
  const std::size_t end = t.local_text.size();
  if (pos > end) return -1;
  // Each entry stores how many leading bytes it shares with the one before, as two bytes, low byte
  // first, then its own ending and a NUL. After "abcde", a count of 3 with "xy" yields "abcxy", so
  // no earlier entry can be skipped.
  for (std::size_t i = 0; i <= index % kLocalBlock; ++i) {
    if (pos + 2 > end) return -1;
    std::size_t shared = static_cast<unsigned char>(t.local_text[pos]) |
                         (static_cast<std::size_t>(static_cast<unsigned char>(t.local_text[pos + 1])) << 8);
    pos += 2;
    const char* suffix = t.local_text.data() + pos;
    const void* nul = std::memchr(suffix, '\0', end - pos);
    if (!nul) return -1;
    std::size_t suffix_length = static_cast<std::size_t>(static_cast<const char*>(nul) - suffix);
    // A block's first entry must share 0 bytes, as nothing is decoded yet. The size test leaves
    // room for the NUL and applies to every entry passed on the way, so a long neighbour can fail
    // a short name.
    if (shared > length || shared + suffix_length >= size) return -1;
    std::memcpy(buffer + shared, suffix, suffix_length);
    length = shared + suffix_length;
    buffer[length] = '\0';
    pos += suffix_length + 1;
  }
  // A code point with no name in this language is stored as an empty entry.
  return length > 0 ? 1 : 0;
}
