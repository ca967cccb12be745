// Text preparation: the caller's UTF-8 text as a voice hands it to the
// command interface.
//
// Invisible format characters are dropped, the platform's logo character
// is read as a word, a letter written with combining marks becomes the
// precomposed letter, the text becomes Windows-1252 (a Latin letter it has
// no byte for as its base letter) for the single-byte
// languages, backquotes lose their annotation meaning unless voice tags are
// allowed, and US English text goes through the prepass.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Text/cp1252.h"
#include "Engine/Text/text_tables.h"
#include "Engine/Text/unicode_admission.h"
#include "pv_format_chars.h"
#include "pv_bridge_internal.h"

namespace {

using namespace pv_bridge;

constexpr uint32_t kLogo = 0xF8FF;

struct Char {
  uint32_t cp;      // code point; a malformed byte reads as a space
  std::size_t len;  // bytes taken from the text
};

// One character of UTF-8 text. A lead byte whose sequence is cut short by
// the end, has a byte that is no continuation byte, or spells a code point
// the short way (an overlong form) or encodes a UTF-16 surrogate is one byte
// read as a space, so that a broken byte never swallows the characters after
// it and never turns into a zero byte or a hidden backquote. A surrogate
// copied on into a UTF-8 language's text failed the strict admission of the
// whole text, and the voice said nothing of it.
Char utf8_at(const unsigned char* s, std::size_t n, std::size_t i) {
  const unsigned char b = s[i];
  if (b < 0x80) return {b, 1};
  std::size_t len;
  uint32_t cp;
  uint32_t min;
  if (b >= 0xC0 && b <= 0xDF) {
    len = 2, cp = b & 0x1F, min = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3, cp = b & 0x0F, min = 0x800;
  } else if (b >= 0xF0 && b <= 0xF7) {
    len = 4, cp = b & 0x07, min = 0x10000;
  } else {
    return {' ', 1};
  }
  if (i + len > n) return {' ', 1};
  for (std::size_t k = 1; k < len; ++k) {
    const unsigned char c = s[i + k];
    if ((c & 0xC0) != 0x80) return {' ', 1};
    cp = cp << 6 | (c & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {' ', 1};
  return {cp, len};
}

bool is_ascii_alnum(uint32_t cp) {
  return (cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
}

// A character that can belong to a word, for spacing the logo's word.
bool wordish(uint32_t cp) {
  if (is_ascii_alnum(cp)) return true;
  if (cp < 0xC0) return false;
  if (cp == 0x00D7 || cp == 0x00F7) return false;
  if (cp >= 0x2000 && cp <= 0x2BFF) return false;
  if (cp >= 0x3000 && cp <= 0x303F) return false;
  return !is_format_char(cp);
}

// The Windows-1252 byte of a code point; typographic quotes, dashes,
// hyphens and the minus sign as their plain forms.
// plain_low_quotes: the text is German, which opens a quotation with the
// low marks („Ja“, ‚ja‘); the German program has no character for them,
// so they become its plain quotes, as the high marks they pair with do,
// rather than blanks that leave the quotation without its start.
// False, with nothing written, for a character it has no text for.
bool put_cp1252(std::string& out, uint32_t cp, bool plain_low_quotes) {
  static constexpr struct {
    uint16_t cp;
    unsigned char byte;
  } high[19] = {{0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2020, 0x86},
                {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B},
                {0x0152, 0x8C}, {0x017D, 0x8E}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A},
                {0x203A, 0x9B}, {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F}};
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
    out += static_cast<char>(cp);
    return true;
  }
  if (plain_low_quotes && (cp == 0x201E || cp == 0x201A)) {
    out += cp == 0x201E ? '"' : '\'';
    return true;
  }
  switch (cp) {
    case 0x201C:
    case 0x201D:
      out += '"';
      return true;
    case 0x2018:
    case 0x2019:
    // The modifier letter apostrophe, which some texts write for the
    // apostrophe: a blank in its place cut an elided word from its host
    // (lʼamico read as the letter l and amico).
    case 0x02BC:
      out += '\'';
      return true;
    case 0x2013:
    case 0x2014:
    // The hyphens and the minus sign as the hyphen-minus, as admission
    // writes them: a blank in their place lost the sign of a number
    // (−5 °C was read as five degrees) and parted a hyphenated word.
    case 0x2010:
    case 0x2011:
    case 0x2212:
      out += '-';
      return true;
    case 0x2026:
      out += "...";
      return true;
    // The capital sharp s as the sharp s, as admission reads it: it has no
    // byte, and a blank in its place cut the word (STRAẞE).
    case 0x1E9E:
      out += '\xDF';
      return true;
    default:
      break;
  }
  for (const auto& h : high) {
    if (h.cp == cp) {
      out += static_cast<char>(h.byte);
      return true;
    }
  }
  // A Latin letter with no byte (the a with macron of "Maori", the L with
  // stroke of "Lodz") as its base letter, as admission reads it: a blank in
  // its place lost the letter and cut the word in two.
  if (const char* base = pv::text::latin_base(cp)) {
    out += base;
    return true;
  }
  // A compatibility form (the ligature fi, a digit of another script) as
  // the plain text it stands for, as admission reads it: a blank in its
  // place lost the letters.
  const pv::text::Tables& t = pv::text::tables();
  if (const pv::text::CompatRow* c = pv::text::find_cp(t.compat, cp)) {
    const std::string plain = pv::text::compat_plain(cp, t.str(c->text));
    const std::size_t len = plain.size();
    const auto* u = reinterpret_cast<const unsigned char*>(plain.data());
    for (std::size_t k = 0; k < len;) {
      const Char part = utf8_at(u, len, k);
      if (!put_cp1252(out, part.cp, plain_low_quotes)) out += ' ';
      k += part.len;
    }
    return true;
  }
  return false;
}

// The character that starts at start (decoded as c), composed with the
// combining marks after it: a letter written as its base and a mark
// ("e" and U+0301) becomes the precomposed letter, which is what the
// programs read; in Windows-1252 the mark alone has no byte and was read as
// a blank that cut the word. A pair composes only into a character the
// text can carry (any below U+10000 in UTF-8; in Windows-1252 one with a
// byte, or a Latin letter read as its base letter, as the precomposed one
// is), so a mark that has no such composite stays as it came.
// Sets *end past the last character taken.
uint32_t composed_at(const unsigned char* s, std::size_t n, std::size_t start, const Char& c, bool utf8,
                     std::size_t* end) {
  uint32_t cp = c.cp;
  std::size_t i = start + c.len;
  if (c.len == 1 && s[start] >= 0x80) {  // a malformed byte
    *end = i;
    return cp;
  }
  while (i < n) {
    const Char next = utf8_at(s, n, i);
    if (next.len == 1 && s[i] >= 0x80) break;
    const uint32_t composite = pv::text::canonical_composite(cp, next.cp);
    if (composite == 0) break;
    if (utf8 ? composite >= 0x10000 : !pv::text::in_cp1252(composite) && pv::text::latin_base(composite) == nullptr)
      break;
    cp = composite;
    i += next.len;
  }
  *end = i;
  return cp;
}

// The character pass into out; with sources, where each byte put in out
// came from (the first byte of its character in the text).
void character_pass(const char* text, int32_t dialect, std::string& out, std::vector<uint64_t>* sources) {
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  const std::size_t n = std::strlen(text);
  const bool utf8 = keeps_utf8(dialect);
  const bool german = dialect == 0x40000;  // the German voices

  std::size_t logos = 0;
  for (std::size_t i = 0; i < n;) {
    const Char c = utf8_at(s, n, i);
    logos += c.cp == kLogo;
    i += c.len;
  }
  out.reserve(n + 6 * logos + 1);

  bool have_prev = false;
  uint32_t prev = 0;  // the previous kept character
  for (std::size_t i = 0; i < n;) {
    const Char first = utf8_at(s, n, i);
    const std::size_t start = i;
    const uint32_t cp = composed_at(s, n, start, first, utf8, &i);
    const Char c{cp, i - start};
    if (is_format_char(c.cp)) continue;
    // An emoji, a symbol sequence, a keycap, or a character the voice's
    // text has no byte for, as admission reads it in the voice's language:
    // the emoji, the Greek letter, by its name. A blank in its place said
    // nothing of "👍" or "λ" in the voices of one byte a character (where
    // the Greek voice named them), and the joiner dropped here as a format
    // character broke a sequence ("👨‍👩‍👧", a family) into its people. A
    // UTF-8 voice gets the sequence's bytes whole, which its own admission
    // names.
    const uint32_t after = i < n ? utf8_at(s, n, i).cp : 0;
    std::string plain;  // the character's byte, when the test below finds one
    // A comparison in two ASCII characters (x >= 5, a != b), which
    // admission says as the one sign it stands for where it stands between
    // words or numbers; the voices of one byte a character would read it
    // sign by sign ("a equals b" for a != b). A UTF-8 voice's own
    // admission reads it.
    const bool comparison = !utf8 && pv::text::comparison_start(c.cp, after);
    // The prefix of an ohm after a number (4.7 kΩ), which admission says
    // with the unit; the Ω alone after it was the letter's name (ka omega).
    const bool ohm_prefix = !utf8 && pv::text::ohm_prefix_start(c.cp, after);
    // An ellipsis between two numbers (1…10), which admission says as the
    // range it writes; as its periods the range went unsaid.
    const bool range = !utf8 && pv::text::range_ellipsis_start(c.cp, after);
    // A superscript digit, which admission may read with the ones after it
    // as a power (10²⁴: the ² has a byte, the ⁴ none, and read apart they
    // were ten squared four) or drop as a footnote's mark (1990², Smith³),
    // and a caret it may read as a power (10^9).
    // A number sign before a letter, which admission may read as a
    // hashtag (#summer), is asked the same way.
    const bool power_sign = !utf8 && (pv::text::superscript_value(c.cp) >= 0 ||
                                      pv::text::caret_power_start(c.cp, after) || pv::text::hashtag_start(c.cp, after));
    if (c.cp != kLogo && (comparison || ohm_prefix || range || power_sign || pv::text::sequence_start(c.cp, after) ||
                          (!utf8 && c.cp >= 0x100 && !put_cp1252(plain, c.cp, german)))) {
      std::string said;
      const std::size_t end = pv::text::admit_unit(text, n, start, dialect, said);
      // Where admission has only a blank to say (a keycap a language has no
      // name for), the character goes on as before; so does a comparison
      // sign, an ohm's prefix or an ellipsis admission leaves as itself, and a superscript digit or a caret
      // admission reads as itself (m², x^2: the voices' own readings); a
      // footnote's mark admission drops goes unsaid.
      const bool as_itself = end == i && said == std::string_view(text + start, i - start);
      if (end > start && !(utf8 && end == i) && !((comparison || ohm_prefix) && end == i) && !(range && as_itself) &&
          (power_sign ? !as_itself : said.find_first_not_of(' ') != std::string::npos)) {
        if (utf8) {
          out.append(text + start, end - start);
        } else {
          const auto* u = reinterpret_cast<const unsigned char*>(said.data());
          for (std::size_t k = 0; k < said.size();) {
            const Char part = utf8_at(u, said.size(), k);
            if (!put_cp1252(out, part.cp, german)) out += ' ';
            k += part.len;
          }
        }
        if (sources != nullptr) sources->resize(out.size(), start);
        have_prev = true;
        prev = c.cp;
        i = end;
        continue;
      }
    }
    if (c.cp == kLogo) {
      if (have_prev && (wordish(prev) || prev == kLogo)) out += ' ';
      out += "Apple";
      std::size_t j = i;
      while (j < n) {
        const Char next = utf8_at(s, n, j);
        if (!is_format_char(next.cp)) {
          if (next.cp != kLogo && wordish(next.cp)) out += ' ';
          break;
        }
        j += next.len;
      }
    } else if (utf8) {
      if (c.len == 1 && s[start] >= 0x80) {
        out += ' ';  // a malformed byte
      } else if (c.cp != first.cp) {
        char bytes[4];
        out.append(bytes, pv::text::put_utf8(bytes, c.cp));
      } else {
        out.append(text + start, c.len);
      }
    } else if (german && c.cp == 0x2014 && have_prev && wordish(prev) && !(prev >= '0' && prev <= '9') &&
               wordish(after) && !(after >= '0' && after <= '9')) {
      // An em dash written against two words (kam—spät—an, Berlin—Wien) is
      // a pause between them: as the hyphen it joined them into one
      // compound, which German reads as one word. Its own byte keeps them
      // apart; between numbers or with blanks round it, it is the hyphen.
      out += '\x97';
    } else if (!plain.empty()) {
      out += plain;  // its byte, found above
    } else if (!put_cp1252(out, c.cp, german)) {
      out += ' ';
    }
    if (sources != nullptr) sources->resize(out.size(), start);
    have_prev = true;
    prev = c.cp;
  }
}

bool ascii_white(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Where each mark's place goes into the text before preparation. A place
// inside a character (between the bytes of a UTF-8 sequence, or between a
// letter and a combining mark it is composed with) moves back to the
// character's start: the mark's bytes there broke the character into
// malformed bytes read as blanks, which cut the word or, in Greek, lost
// the text's speech. For US English a place strictly inside a word also
// moves to the word's end, where the rules place it anyway: the prepass
// reads a mark's bytes as white space, so one inside "Dr." or "3kg" parted
// the word and changed what was said.
std::vector<std::size_t> mark_places(const char* text, int32_t dialect, const int32_t* offsets, int32_t count,
                                     bool prepass_on) {
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  const std::size_t n = std::strlen(text);
  const bool utf8 = keeps_utf8(dialect);
  std::vector<bool> starts(n + 1, false);
  starts[n] = true;
  for (std::size_t i = 0; i < n;) {
    const std::size_t start = i;
    composed_at(s, n, start, utf8_at(s, n, i), utf8, &i);
    starts[start] = true;
  }
  const bool prepass = dialect == 0x10000 && prepass_on;
  std::vector<std::size_t> places(static_cast<std::size_t>(count));
  for (int32_t k = 0; k < count; ++k) {
    auto o = static_cast<std::size_t>(offsets[k]);
    while (!starts[o]) --o;
    if (prepass && o > 0 && o < n && !ascii_white(text[o - 1]) && !ascii_white(text[o]))
      while (o < n && !ascii_white(text[o])) ++o;
    places[static_cast<std::size_t>(k)] = o;
  }
  return places;
}

}  // namespace

namespace pv_bridge {

text_switches read_text_switches() { return {pv_voice_tags_on.load() != 0, pv_prepass_off.load() == 0}; }

}  // namespace pv_bridge

char* pv_prepare_text(const char* text, int32_t dialect) {
  return pv_prepare_text(text, dialect, pv_bridge::read_text_switches());
}

namespace {

// The preparation into out, and with sources where each byte of out (and
// its end, behind the last) came from in the text. False when memory runs
// out.
bool prepare(const char* text, int32_t dialect, const pv_bridge::text_switches& switches, std::string& out,
             std::vector<uint64_t>* sources) {
  if (text == nullptr) text = "";
  const bool tags = switches.tags;
  const bool prepass = dialect == 0x10000 && switches.prepass;
  try {
    character_pass(text, dialect, out, sources);
    if (sources != nullptr) sources->push_back(std::strlen(text));
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (!tags) {
    for (char& c : out) {
      if (c == '`') c = ' ';
    }
  }
  if (prepass) {
    try {
      const std::string before = sources != nullptr ? out : std::string();
      if (us_prepass(out) && sources != nullptr) {
        std::vector<uint64_t> through = prepass_sources(before, out);
        for (uint64_t& at : through) at = (*sources)[at];
        sources->swap(through);
      }
    } catch (const std::bad_alloc&) {
      // The prepass only improves how the text reads; without memory for
      // it the text goes as it is.
      if (sources != nullptr && sources->size() != out.size() + 1) return false;
    }
  }
  return true;
}

}  // namespace

char* pv_prepare_text(const char* text, int32_t dialect, const pv_bridge::text_switches& switches) {
  std::string out;
  if (!prepare(text, dialect, switches, out, nullptr)) return nullptr;
  char* result = static_cast<char*>(std::malloc(out.size() + 1));
  if (result == nullptr) return nullptr;
  std::memcpy(result, out.c_str(), out.size() + 1);
  return result;
}

namespace pv_bridge {

bool prepare_marked_text(const char* text, int32_t dialect, const int32_t* offsets, int32_t count,
                         const text_switches& switches, std::string& prepared, std::vector<uint64_t>& places,
                         std::vector<uint64_t>* sources) {
  if (text == nullptr) text = "";
  constexpr int kDigits = 8;
  try {
    const std::size_t n = std::strlen(text);
    const std::vector<std::size_t> at = mark_places(text, dialect, offsets, count, switches.prepass);
    std::string marked;
    marked.reserve(n + static_cast<std::size_t>(count) * (kDigits + 1) + 1);
    // The byte of the text each byte of marked stands at.
    std::vector<uint64_t> text_of;
    std::size_t copied = 0;
    auto copy_to = [&](std::size_t end) {
      for (; copied < end; ++copied) {
        marked += is_mark_byte(text[copied]) ? ' ' : text[copied];
        if (sources != nullptr) text_of.push_back(copied);
      }
    };
    for (int32_t k = 0; k < count; ++k) {
      copy_to(at[static_cast<std::size_t>(k)]);
      marked += '\x01';
      for (int d = kDigits - 1; d >= 0; --d)
        marked += static_cast<char>(0x10 + ((static_cast<uint32_t>(k) >> (4 * d)) & 0xF));
      if (sources != nullptr) text_of.resize(marked.size(), copied);
    }
    copy_to(n);
    if (sources != nullptr) text_of.push_back(n);
    std::string out;
    std::vector<uint64_t> marked_sources;
    if (!prepare(marked.c_str(), dialect, switches, out, sources != nullptr ? &marked_sources : nullptr)) return false;
    // Every mark found gets its place in the text without the marks; the
    // ones before it that did not come through get the same place.
    places.assign(static_cast<std::size_t>(count), UINT64_MAX);
    prepared.clear();
    if (sources != nullptr) sources->clear();
    int32_t next = 0;
    for (const char* p = out.c_str(); *p != 0;) {
      if (*p != '\x01') {
        prepared += is_mark_byte(*p) ? ' ' : *p;
        if (sources != nullptr) sources->push_back(text_of[marked_sources[static_cast<std::size_t>(p - out.c_str())]]);
        ++p;
        continue;
      }
      uint32_t k = 0;
      int d = 0;
      for (; d < kDigits && static_cast<unsigned char>(p[1 + d]) >= 0x10 && static_cast<unsigned char>(p[1 + d]) <= 0x1F; ++d)
        k = k << 4 | static_cast<uint32_t>(static_cast<unsigned char>(p[1 + d]) - 0x10);
      p += 1 + d;
      if (d != kDigits || static_cast<int32_t>(k) < next || static_cast<int32_t>(k) >= count) continue;
      for (; next <= static_cast<int32_t>(k); ++next) places[static_cast<std::size_t>(next)] = prepared.size();
    }
    for (; next < count; ++next) places[static_cast<std::size_t>(next)] = prepared.size();
    if (sources != nullptr) sources->push_back(n);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool prepare_text(const char* text, int32_t dialect, const text_switches& switches, std::string& prepared,
                  std::vector<uint64_t>* sources) {
  prepared.clear();
  return prepare(text, dialect, switches, prepared, sources);
}

}  // namespace pv_bridge

extern "C" {

int32_t pv_text_fold_lang(const char* text, int32_t dialect, char* dst, int32_t size) {
  if (dst == nullptr || size < 1) return -1;
  dst[0] = 0;
  if (text == nullptr) return 0;
  char* prepared = pv_prepare_text(text, dialect);
  if (prepared == nullptr) return -1;
  const std::size_t length = std::strlen(prepared);
  std::size_t n = length < static_cast<std::size_t>(size) - 1 ? length : size - 1;
  // A cut inside a UTF-8 character would leave a broken sequence at the
  // end; cut before that character instead.
  if (keeps_utf8(dialect)) {
    while (n > 0 && n < length && (static_cast<unsigned char>(prepared[n]) & 0xC0) == 0x80) --n;
  }
  std::memcpy(dst, prepared, n);
  dst[n] = 0;
  std::free(prepared);
  return static_cast<int32_t>(n);
}

int32_t pv_text_fold(const char* text, char* dst, int32_t size) {
  return pv_text_fold_lang(text, 0x10000, dst, size);
}

}  // extern "C"
