#include "Engine/Text/unicode_admission.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Text/character_readings.h"
#include "Engine/Text/cp1252.h"
#include "Engine/Text/greek_text.h"
#include "Engine/Text/text_blob.h"
#include "Engine/Text/text_output.h"
#include "Engine/Text/text_tables.h"
#include "Engine/Text/unicode_names.h"

namespace pv::text {

namespace {

constexpr std::size_t kLookahead = 155;
constexpr std::string_view kRunOpen = " `ts2 ";
constexpr std::string_view kRunClose = " `ts0 ";

// Decodes one strict UTF-8 character at pos: its length, or 0 when the bytes
// there are not a valid character (or there are none).
std::size_t decode(const char* text, std::size_t length, std::size_t pos, uint32_t& cp) {
  if (pos >= length) return 0;
  auto b0 = static_cast<unsigned char>(text[pos]);
  std::size_t n;
  uint32_t v;
  if (b0 < 0x80) { cp = b0; return 1; }
  if (b0 >= 0xC2 && b0 <= 0xDF) { n = 2; v = b0 & 0x1Fu; }
  else if (b0 >= 0xE0 && b0 <= 0xEF) { n = 3; v = b0 & 0x0Fu; }
  else if (b0 >= 0xF0 && b0 <= 0xF4) { n = 4; v = b0 & 0x07u; }
  else return 0;
  if (length - pos < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    auto b = static_cast<unsigned char>(text[pos + i]);
    if ((b & 0xC0) != 0x80) return 0;
    v = (v << 6) | (b & 0x3Fu);
  }
  if ((n == 3 && v < 0x800) || (n == 4 && (v < 0x10000 || v > 0x10FFFF)) || (v >= 0xD800 && v <= 0xDFFF)) return 0;
  cp = v;
  return n;
}

std::string utf8(uint32_t cp) {
  TextOutput o;
  o.scalar(cp);
  return std::string(o.view());
}

bool admission_space(uint32_t cp) {
  return cp == 0x09 || cp == 0x0A || cp == 0x0D || cp == 0x20 || cp == 0xA0 || cp == 0x1680 ||
         (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
         cp == 0x3000;
}

// Controls and separators that ordinary text turns into one space.
bool blank_in_text(uint32_t cp) {
  return (cp < 0x20 && cp != 0x09 && cp != 0x0A && cp != 0x0D) || (cp >= 0x7F && cp <= 0x9F) || cp == 0x1680 ||
         (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
         cp == 0x3000;
}

bool keycap_base(uint32_t cp) { return cp == '#' || cp == '*' || (cp >= '0' && cp <= '9'); }

// The signs ordinary text reads by their names: the superscript minus
// (10⁻³). It has no byte, and its plain text, the minus sign, is a dash
// the rules name as the hyphen before a power's sign; a blank in its place
// read a negative power as a positive one (ten cubed).
bool named_in_text(uint32_t cp) { return cp == 0x207B; }

// The superscript digits with no byte (⁰ and ⁴ to ⁹; ¹²³ have theirs).
// Their plain text, the digit, joined the number before it (10⁴ read as
// one hundred four), and the voices have no names for them: a run of them
// goes as its digits after a blank, a number of its own.
bool superscript_digit(uint32_t cp) { return cp == 0x2070 || (cp >= 0x2074 && cp <= 0x2079); }

// A letter of a word a footnote's mark may follow: the ASCII letters, the
// Latin letters with a byte or a base (not × and ÷) and the Greek ones.
bool word_letter_cp(uint32_t cp) {
  return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') ||
         (cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7) || (cp >= 0x386 && cp <= 0x3CE);
}

// What may follow a footnote's mark: a sign that closes a sentence, a
// clause, a bracket or a quotation.
bool after_footnote(uint32_t cp) {
  constexpr std::string_view kClosing = ".,;:!?)]}\"'";
  if (cp < 0x80) return cp != 0 && kClosing.find(static_cast<char>(cp)) != std::string_view::npos;
  return cp == 0xBB || cp == 0x2019 || cp == 0x201D || cp == 0x2013 || cp == 0x2014 || cp == 0x2026;
}

// The row of sign_names.txt that holds the words said between a number and
// its power written in superscript digits (10⁶: ten to the power of six).
constexpr uint32_t kPowerWords = 0x2070;

// The black and the white star, and the row of sign_names.txt that holds
// the words of a rating written with them (★★★★☆).
constexpr uint32_t kBlackStar = 0x2605, kWhiteStar = 0x2606;
constexpr std::string_view kRatingWords = "2605 2606";

// The row of sign_names.txt that holds a hashtag's word: the number sign
// before a letter (#summer).
constexpr std::string_view kHashtagWords = "0023 0061";

// The row of sign_names.txt that holds the word of a range written with an
// ellipsis between its numbers (1…10): the ellipsis between digits.
constexpr std::string_view kRangeEllipsisWords = "2026 0030";

// What may stand before a hashtag: a blank (or the text's start, tested
// apart) or a sign that opens a phrase.
bool before_hashtag(uint32_t cp) {
  return admission_space(cp) || cp == '(' || cp == '[' || cp == '"' || cp == '\'' || cp == 0xAB || cp == 0x201C;
}

// The row of sign_names.txt that holds the ohm's words: the unit word, the
// kilo and the mega prefixes' words, the unit word after a lone one, and the
// milli and the micro prefixes' words.
constexpr uint32_t kOhmWords = 0x2126;
constexpr uint32_t kOmega = 0x03A9;

// A row's forms parted by "|" (a rating's four, the ohm's four).
std::vector<std::string_view> row_forms(std::string_view row) {
  std::vector<std::string_view> forms;
  for (;;) {
    const std::size_t bar = row.find('|');
    forms.push_back(row.substr(0, bar));
    if (bar == std::string_view::npos) return forms;
    row = row.substr(bar + 1);
  }
}

// The subscript digits. Their plain text, the digit, reads well after a
// letter (H₂O, CO₂, x₁₂), but after a number's digit it joined the number
// (101₂, a base, read as one hundred and twelve; 5₂ as fifty-two): a run
// of them there goes after a blank, a number of its own.
bool subscript_digit(uint32_t cp) { return cp >= 0x2080 && cp <= 0x2089; }

// The letter-like signs whose canonical equivalent is a letter the voices
// read: the ohm sign as omega, the Kelvin sign as K, the Angstrom sign as
// the A with ring; with neither a byte nor a plain text, each was a blank
// ("5 Ω" with the ohm sign read as five). Only these: the other canonical
// singletons are no such letters (the Greek varia, whose equivalent is the
// grave accent; the Greek question mark, whose equivalent is the semicolon,
// a Greek text's question mark read there as a pause).
uint32_t letter_of_sign(uint32_t cp) {
  switch (cp) {
    case 0x2126: return 0x03A9;
    case 0x212A: return 'K';
    case 0x212B: return 0xC5;
    default: return cp;
  }
}

PV_TEXT_BLOB(pv_sign_names, "sign_names.txt")

struct SignName {
  std::string language;
  uint32_t cp;  // 0 for a row of several code points
  std::string key;
  std::string words;
};

// The comparison signs' words (sign_names.txt): rows of language, code
// point and words, read once.
const std::vector<SignName>& sign_rows() {
  static const std::vector<SignName> rows = [] {
    std::vector<SignName> out;
    pv::text::each_blob_row(pv_sign_names_begin, pv_sign_names_end, [&out](const std::vector<std::string_view>& f) {
      if (f.size() < 3) return;
      const std::string code(f[1]);
      const uint32_t cp =
          code.find(' ') == std::string::npos ? static_cast<uint32_t>(std::strtoul(code.c_str(), nullptr, 16)) : 0;
      out.push_back({std::string(f[0]), cp, code, std::string(f[2])});
    });
    return out;
  }();
  return rows;
}

// The words of a comparison sign in the language of the admission mode
// and locale (mode 0 German, mode 1 US English; locale 255 UK English), or
// null.
std::string_view sign_language(int mode, int locale) {
  return mode == 0 ? "de" : mode == 1 ? "en" : locale_language(locale);
}

// The white card suits (♤ ♡ ♢ ♧) name the same suits as the black ones
// (♠ ♥ ♦ ♣) and are said with their rows; other code points stand as
// they are.
uint32_t black_suit(uint32_t cp) {
  switch (cp) {
    case 0x2664: return 0x2660;
    case 0x2661: return 0x2665;
    case 0x2662: return 0x2666;
    case 0x2667: return 0x2663;
    default: return cp;
  }
}

const char* sign_words(uint32_t cp, int mode, int locale) {
  const std::string_view language = sign_language(mode, locale);
  if (language.empty() || cp == 0) return nullptr;
  cp = black_suit(cp);
  for (const SignName& row : sign_rows())
    if (row.cp == cp && row.language == language) return row.words.c_str();
  return nullptr;
}

// The words of a row keyed by several code points (a rating's two stars),
// or null.
const char* sequence_words(std::string_view key, int mode, int locale) {
  const std::string_view language = sign_language(mode, locale);
  if (language.empty()) return nullptr;
  for (const SignName& row : sign_rows())
    if (row.cp == 0 && row.key == key && row.language == language) return row.words.c_str();
  return nullptr;
}

class Admission {
 public:
  Admission(const char* text, std::size_t length, const unsigned char* marks, int mode, int32_t dialect,
            int annotations)
      : text_(text), length_(length), marks_(marks), mode_(mode), dialect_(dialect), annotations_(annotations),
        locale_(dialect == 0 ? 255 : locale_index(dialect)) {}

  int run(uint64_t* map) {
    std::size_t pos = 0;
    while (pos < length_) {
      std::size_t before = out_.length();
      std::size_t end = 0;
      int rc = unit(pos, end);
      if (rc != 0) return rc;
      map[pos] = before;
      for (std::size_t i = pos + 1; i <= end; ++i) map[i] = out_.length();
      pos = end;
    }
    if (spelled_open_ && !out_.add(kRunClose)) return -2;
    if (!out_.reserve(out_.length())) return -2;
    map[length_] = out_.length();
    return 0;
  }

  TextOutput& output() { return out_; }

  // One unit of ordinary text at pos, as run() admits it there.
  int one_unit(std::size_t pos, std::size_t& end) { return unit(pos, end); }

 private:
  unsigned char mark_at(std::size_t pos) const { return marks_ ? marks_[pos] : 0; }
  bool same_mark(std::size_t pos, unsigned char m) const { return pos < length_ && mark_at(pos) == m; }

  // The character at pos if it has mark m and is valid; its length or 0.
  std::size_t next(std::size_t pos, unsigned char m, uint32_t& cp) const {
    if (!same_mark(pos, m)) return 0;
    return decode(text_, length_, pos, cp);
  }

  bool close_run() {
    if (!spelled_open_) return true;
    spelled_open_ = false;
    return out_.add(kRunClose);
  }
  bool open_run() {
    if (spelled_open_) return true;
    spelled_open_ = true;
    return out_.add(kRunOpen);
  }

  // A name that interrupts spelling: close the run (and any spelling the
  // input asked for), speak the name, restore the input's own spell value.
  // A name as the tables write it, its qualifier parted by a colon ("flag:
  // Germany", "thumbs up: medium skin tone"): the colon is said as a
  // comma's pause. Read as written, it ended the sentence inside the name
  // in every voice (flag. Germany and ...).
  bool say_name(std::string_view name) {
    if (name.find(':') == std::string_view::npos) return out_.say(name);
    std::string said(name);
    for (char& c : said)
      if (c == ':') c = ',';
    return out_.say(said);
  }

  bool say_wrapped(std::string_view name) {
    if (spell_ != 0 || spelled_open_) {
      spelled_open_ = false;
      if (!out_.add(kRunClose)) return false;
    }
    if (!say_name(name)) return false;
    if (spell_ == 1) return out_.add(" `ts1 ");
    if (spell_ == 2) return out_.add(" `ts2 ");
    return true;
  }

  void track_inline_tag(std::size_t pos) {
    if (pos + 1 >= length_ || text_[pos + 1] == '[') return;
    std::size_t slashes = 0;
    while (slashes < pos && text_[pos - 1 - slashes] == '\\') ++slashes;
    if (slashes % 2 != 0) return;
    if (length_ - pos < 4 || text_[pos + 1] != 't' || text_[pos + 2] != 's') return;
    std::size_t i = pos + 3;
    unsigned value = 0;
    std::size_t digits = 0;
    while (i < length_ && text_[i] >= '0' && text_[i] <= '9') {
      if (value < 1000) value = value * 10 + static_cast<unsigned>(text_[i] - '0');
      ++i;
      ++digits;
    }
    if (digits > 0 && value <= 2) spell_ = static_cast<int>(value);
  }

  // Where the run of blanks that ends at pos begins (pos without one).
  std::size_t blanks_begin(std::size_t pos) const {
    std::size_t p = pos;
    while (p > 0) {
      std::size_t start = p - 1;
      while (start > 0 && (static_cast<unsigned char>(text_[start]) & 0xC0) == 0x80) --start;
      uint32_t cp = 0;
      if (decode(text_, length_, start, cp) == 0 || !admission_space(cp)) return p;
      p = start;
    }
    return p;
  }

  // The nearest character before pos that is not a blank, or 0.
  uint32_t before_blanks(std::size_t pos) const {
    const std::size_t p = blanks_begin(pos);
    return p > 0 ? char_ending_at(p) : 0;
  }

  // The position of the nearest character at or after pos that is not a
  // blank, with that character in cp (0 at the end of the text).
  std::size_t after_blanks(std::size_t pos, uint32_t& cp) const {
    std::size_t n;
    while ((n = decode(text_, length_, pos, cp)) != 0 && admission_space(cp)) pos += n;
    if (n == 0) cp = 0;
    return pos;
  }

  // The inch's mark, the double quote or the double prime, of ordinary
  // text starts right at pos.
  bool inch_mark_at(std::size_t pos) const {
    uint32_t cp = 0;
    return same_mark(pos, 0) && decode(text_, length_, pos, cp) != 0 && (cp == '"' || cp == 0x2033);
  }

  // The character that ends right at pos, or 0.
  uint32_t char_ending_at(std::size_t pos) const {
    for (std::size_t n = 1; n <= 4 && n <= pos; ++n) {
      uint32_t cp = 0;
      if (decode(text_, length_, pos - n, cp) == n) return cp;
    }
    return 0;
  }

  // A footnote's mark in one or two superscript digits against a year
  // (1000 to 2099: "im Jahr 1990⁴", "in 1990²,") or against a word of four
  // letters or more ("Smith³"), or against the bracket or quotation closing
  // one ("(2021)¹"), before a blank, a closing sign or the text's end, is
  // no power and no square (it read nineteen ninety to the power of four):
  // it goes unsaid. Other numbers and short words keep their readings
  // (10⁶, 10², 4096², m², x², km³). Answers 0 when the mark was dropped,
  // -2 when out of room, 1 when the character begins none.
  int footnote(uint32_t cp, std::size_t pos, std::size_t& end) {
    constexpr int kMaxMarkDigits = 2, kYearDigits = 4, kMinWordLetters = 4;
    if (superscript_value(cp) < 0) return 1;
    std::size_t at = end;
    for (int digits = 1;; ++digits) {
      uint32_t c = 0;
      const std::size_t k = same_mark(at, 0) ? decode(text_, length_, at, c) : 0;
      if (k == 0 || superscript_value(c) < 0) break;
      if (digits == kMaxMarkDigits) return 1;
      at += k;
    }
    uint32_t after = 0;
    if (at < length_ && !(decode(text_, length_, at, after) != 0 && (admission_space(after) || after_footnote(after))))
      return 1;
    // The year's figures, or the word's letters, before the mark, or before
    // the bracket or quotation the mark follows ("(2021)¹", "„Faust“²").
    std::size_t p = pos;
    if (const uint32_t closing = char_ending_at(p);
        closing == ')' || closing == ']' || closing == '"' || closing == 0x201C || closing == 0x201D)
      p -= utf8(closing).size();
    int year = 0, figures = 0;
    for (int scale = 1; p > 0 && text_[p - 1] >= '0' && text_[p - 1] <= '9' && figures <= kYearDigits; scale *= 10) {
      year += (text_[--p] - '0') * scale;
      ++figures;
    }
    if (figures > 0) {
      // Not the last figures of a decimal or a grouped number (3,1990; 12.2000).
      const bool grouped =
          p >= 2 && (text_[p - 1] == '.' || text_[p - 1] == ',') && text_[p - 2] >= '0' && text_[p - 2] <= '9';
      // A power of two in the years' range (1024², 2048²) is a size, whose
      // square is said.
      const bool power_of_two = (year & (year - 1)) == 0;
      if (figures != kYearDigits || year < 1000 || year > 2099 || grouped || power_of_two) return 1;
    } else {
      int letters = 0;
      for (uint32_t c = 0; p > 0 && (c = char_ending_at(p)) != 0 && word_letter_cp(c); ++letters)
        p -= utf8(c).size();
      if (letters < kMinWordLetters || (p > 0 && text_[p - 1] >= '0' && text_[p - 1] <= '9')) return 1;
    }
    if (!close_run()) return -2;
    end = at;
    return 0;
  }

  // A caret between a number's digits and its power's (10^9, 2^10, 10^-3)
  // is said with the voice's words for a power, as a power written in
  // superscript digits is: each voice named the accent (dix accent
  // circonflexe neuf). The power's digits and its minus go on as text.
  // After a letter a lone 2 or 3 is the square or the cube written as a
  // keyboard writes it (m/s^2, mc^2): it is read as its superscript sign
  // is after a letter (m², x²), where the caret was named; any other
  // power after a letter (x^n, x^10) keeps the caret's name. A voice whose
  // power is an ordinal has the ordinal's mark after its words' "|"
  // (Italian alla|ª: 2^3, due alla terza), written after the power's
  // digits, which are then taken here. Answers as power() does.
  int caret_power(uint32_t cp, std::size_t pos, std::size_t& end) {
    if (!caret_power_start(cp, end < length_ ? static_cast<unsigned char>(text_[end]) : 0) || spell_ != 0) return 1;
    const uint32_t before = char_ending_at(pos);
    const auto digit_at = [&](std::size_t i) { return i < length_ && text_[i] >= '0' && text_[i] <= '9'; };
    const bool mark_after = end + 1 < length_ && (text_[end + 1] == '.' || text_[end + 1] == ',');
    const bool more_digits = digit_at(end + 1) || (mark_after && digit_at(end + 2));
    if (((before >= 'a' && before <= 'z') || (before >= 'A' && before <= 'Z')) &&
        (text_[end] == '2' || text_[end] == '3') && !more_digits) {
      constexpr uint32_t kSquared = 0xB2, kCubed = 0xB3;
      const uint32_t sign = text_[end] == '2' ? kSquared : kCubed;
      ++end;
      return close_run() && out_.scalar(sign) ? 0 : -2;
    }
    std::size_t at = end < length_ && text_[end] == '-' ? end + 1 : end;
    if (before < '0' || before > '9' || at >= length_ || text_[at] < '0' || text_[at] > '9') return 1;
    const char* words = sign_words(kPowerWords, mode_, locale_);
    if (words == nullptr) return 1;
    const auto [said, mark] = power_words(words);
    if (!close_run() || !out_.say(said)) return -2;
    if (mark.empty()) return 0;
    std::size_t digits_end = at;
    while (digits_end < length_ && text_[digits_end] >= '0' && text_[digits_end] <= '9') ++digits_end;
    if (!out_.add(std::string_view(text_ + end, digits_end - end)) || !out_.add(mark)) return -2;
    end = digits_end;
    return 0;
  }

  // The number sign that opens a word (#summer, #tbt, #covid19, a post's
  // hashtag) is said as the hashtag it is, where each voice named the sign
  // (pound summer, Raute sommer). Elsewhere it keeps its reading: before a
  // number (#1, Zimmer #12), inside a word (C#, page#top), after a sign
  // (&#38;) and before a code, a letter or two and digits or a hyphen
  // (Ticket #A-20391, #B12: number). Answers as power() does.
  int hashtag(uint32_t cp, std::size_t pos, std::size_t& end) {
    constexpr int kFewestLetters = 2, kFewestBeforeDigits = 3;
    if (cp != '#' || spell_ != 0 || end >= length_) return 1;
    if (pos > 0 && !before_hashtag(char_ending_at(pos))) return 1;
    int letters = 0;
    uint32_t next = 0;
    std::size_t at = end;
    for (std::size_t n; at < length_ && (n = decode(text_, length_, at, next)) != 0 && hashtag_start(cp, next);
         at += n)
      ++letters;
    if (at >= length_) next = 0;
    const bool digit_after = next >= '0' && next <= '9';
    const bool code_hyphen = next == '-' && at + 1 < length_ && text_[at + 1] >= '0' && text_[at + 1] <= '9';
    if (letters < kFewestLetters || code_hyphen || (digit_after && letters < kFewestBeforeDigits)) return 1;
    const char* words = sequence_words(kHashtagWords, mode_, locale_);
    if (words == nullptr) return 1;
    return close_run() && out_.say(words) ? 0 : -2;
  }

  // A power's words and the mark written after its digits ("alla|ª"), the
  // mark empty where the row has none.
  static std::pair<std::string_view, std::string_view> power_words(std::string_view words) {
    const std::vector<std::string_view> forms = row_forms(words);
    return {forms[0], forms.size() > 1 ? forms[1] : std::string_view()};
  }

  // A power written in superscript digits right after a number's digits
  // (10⁶, 2⁶⁴, 10⁻⁶, 10⁻³) is said with the voice's words for it, the
  // digits of the power as a number after them: its digits alone after a
  // blank were a number of their own (ten six), and the superscript minus
  // was named. The power's digits are taken whole here, those with a byte
  // (¹²³) after its first too. A ², ³ or ¹ alone after a number keeps the
  // reading the voices give it (ten squared), as after a unit or a letter
  // (m², x²). Answers 0 when the power was written, -2 when out of room,
  // 1 when the character begins no such power.
  int power(uint32_t cp, std::size_t pos, std::size_t& end) {
    constexpr int kMaxPowerDigits = 64;
    // Most characters are none of a power's: they are let go before the
    // words are looked up.
    const bool minus = cp == 0x207B;
    if (!minus && superscript_value(cp) < 0) return 1;
    const char* words = sign_words(kPowerWords, mode_, locale_);
    const uint32_t before = char_ending_at(pos);
    if (words == nullptr || before < '0' || before > '9') return 1;
    uint32_t next = 0;
    decode(text_, length_, end, next);
    // A ¹²³ before more superscript digits begins a power too (10²⁴); the
    // voices of one byte a character hand it here for that.
    const bool more = same_mark(end, 0) && superscript_value(next) >= 0;
    if (!superscript_digit(cp) && !((minus || superscript_value(cp) >= 0) && more)) return 1;
    std::string digits = minus ? " -" : " ";
    std::size_t at = minus ? end : pos;
    for (int n = 0; n < kMaxPowerDigits && same_mark(at, 0); ++n) {
      uint32_t c = 0;
      const std::size_t k = decode(text_, length_, at, c);
      if (k == 0 || superscript_value(c) < 0) break;
      digits += static_cast<char>('0' + superscript_value(c));
      at += k;
    }
    const auto [said, mark] = power_words(words);
    if (!close_run() || !out_.say(said) || !out_.add(digits) || !out_.add(mark)) return -2;
    end = at;
    return 0;
  }

  // A run of black and white stars is a rating (★★★★☆: four stars out of
  // five; ★★★: three stars), said with the voice's words for it; the stars
  // were dropped. The words are four forms parted by "|" (black stars only,
  // one and more; with white stars, one and more), "#" standing for the
  // black stars and "%" for all of them. A star alone is the star's word.
  // Answers as power() does.
  int rating(uint32_t cp, std::size_t pos, std::size_t& end) {
    constexpr int kMaxStars = 100;
    if (cp != kBlackStar && cp != kWhiteStar) return 1;
    const char* row = sequence_words(kRatingWords, mode_, locale_);
    if (row == nullptr) return 1;
    const std::vector<std::string_view> forms = row_forms(row);
    if (forms.size() != 4) return 1;
    int black = 0, all = 0;
    std::size_t at = pos;
    for (uint32_t c = 0; all < kMaxStars && same_mark(at, 0);) {
      const std::size_t k = decode(text_, length_, at, c);
      if (k == 0 || (c != kBlackStar && c != kWhiteStar)) break;
      black += c == kBlackStar ? 1 : 0;
      ++all;
      at += k;
    }
    std::string words;
    if (all == 1) {
      // The star's word: the form for one black star without its number.
      const std::string_view one = forms[0];
      const std::size_t mark = one.find('#');
      words = mark == std::string_view::npos ? std::string(one) : std::string(one.substr(mark + 1));
    } else {
      const std::string_view form = forms[(black == all ? 0 : 2) + (black == 1 ? 0 : 1)];
      for (const char ch : form) {
        if (ch == '#') words += std::to_string(black);
        else if (ch == '%') words += std::to_string(all);
        else words += ch;
      }
    }
    if (!close_run() || !out_.say(words)) return -2;
    end = at;
    return 0;
  }

  bool digit_before(std::size_t pos) const {
    const uint32_t cp = before_blanks(pos);
    return cp >= '0' && cp <= '9';
  }

  // A number before pos (past the blanks) that is exactly one: "1", not
  // 21, 0.1 or 1,1. A unit after it is said in the singular (1 Ω, one ohm).
  bool lone_one_before(std::size_t pos) const {
    const std::size_t p = blanks_begin(pos);
    if (p == 0 || text_[p - 1] != '1') return false;
    if (p == 1) return true;
    const char c = text_[p - 2];
    return !(c >= '0' && c <= '9') && c != '.' && c != ',';
  }

  // The ohm after a number (220 Ω, 4.7 kΩ, 1 MΩ, 5 mΩ, 2 µΩ), written with
  // the omega or the ohm sign, a kilo, mega, milli or micro prefix (the
  // micro sign or the Greek mu) before it, is said with the voice's unit
  // word: it was the Greek letter's name after the prefix's letter (ka
  // omega; 5 mΩ read as m and the ohm). Against the letters of a word (10 ΩΡΕΣ) the omega
  // keeps its reading. Answers as power() does.
  int ohm(uint32_t cp, std::size_t pos, std::size_t& end) {
    std::size_t at = end;
    int prefix = 0;
    if (cp != kOmega) {
      uint32_t c = 0;
      const std::size_t k = same_mark(end, 0) ? decode(text_, length_, end, c) : 0;
      if (k == 0 || !ohm_prefix_start(cp, c)) return 1;
      at += k;
      prefix = cp == 'k' ? 1 : cp == 'M' ? 2 : cp == 'm' ? 4 : 5;
    }
    uint32_t after = 0;
    if (!digit_before(pos) || (same_mark(at, 0) && decode(text_, length_, at, after) != 0 && word_letter_cp(after)))
      return 1;
    const char* row = sign_words(kOhmWords, mode_, locale_);
    if (row == nullptr) return 1;
    const std::vector<std::string_view> forms = row_forms(row);
    if (forms.size() != 6) return 1;
    // The unit word is singular after a lone one (1 kΩ, one kilo ohm). A
    // prefix written with a closing "-" is joined to it: the voices whose
    // one takes its gender from the next word read "mega" as feminine
    // (una mega ohmios), the joined word as masculine (un megaohmio).
    std::string words(forms[lone_one_before(pos) ? 3 : 0]);
    if (prefix != 0) {
      const std::string_view said = forms[prefix];
      words = !said.empty() && said.back() == '-' ? std::string(said.substr(0, said.size() - 1)) + words
                                                  : std::string(said) + " " + words;
    }
    // After the text's own blank (220 Ω) no second one: two blanks after a
    // number part it from its unit in German (eins Mega Ohm).
    const bool spaced = admission_space(char_ending_at(pos));
    if (!close_run() || !(spaced ? out_.add(words) && out_.add(" ") : out_.say(words))) return -2;
    end = at;
    return 0;
  }

  // The Greek mu at pos written for the micro sign: after a number and
  // before a unit's Latin letter (5 μm, 10 μF), in a voice whose letters it
  // is not. Read as the letter it was the Greek letter's name and the
  // unit's letter (five mu em), where the micro sign is the unit's prefix.
  // So after a rate's slash against a number or a unit's letter (8.000/μL,
  // 10 mg/μL), where the count's per micro unit was read as the letters.
  bool micro_mu(uint32_t cp, std::size_t pos, std::size_t end) const {
    if (cp != 0x03BC || language_owns(cp, dialect_) || !same_mark(end, 0)) return false;
    const auto latin_or_digit = [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    const bool per_unit = pos >= 2 && text_[pos - 1] == '/' && latin_or_digit(text_[pos - 2]);
    if (!digit_before(pos) && !per_unit) return false;
    const char c = text_[end];
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  }

  // A vulgar fraction (⅓, ⅞) in a voice whose sign rows give its words:
  // alone it is said by them (one third, un tiers), where its plain text,
  // a digit, the slash and a digit, was read one slash three; after a
  // number its plain text stays, which the number's reader says with the
  // whole (2⅓, two and one third); after the text's own blank (2 ⅓) it
  // goes without its leading one, two blanks parting the fraction from its
  // whole (two one slash three). Alone before the inch's mark (a ⅜" drill,
  // ⅜″) its words stand against the mark, as a number's digits do, so that
  // the voices read the mark as the inch, where it went unsaid after the
  // blank. 1 when cp is no such fraction.
  int vulgar_fraction(uint32_t cp, std::size_t pos, std::size_t end) {
    if (cp < 0x2150 || cp > 0x215E) return 1;
    const char* words = sign_words(cp, mode_, locale_);
    const CompatRow* row = find_cp(tables().compat, cp);
    if (words == nullptr || row == nullptr) return 1;
    if (!close_run()) return -2;
    if (!digit_before(pos)) {
      if (inch_mark_at(end)) return out_.add(" ") && out_.add(words) ? 0 : -2;
      return out_.say(words) ? 0 : -2;
    }
    std::string plain = compat_plain(cp, tables().str(row->text));
    if (admission_space(char_ending_at(pos)) && !plain.empty() && plain.front() == ' ') plain.erase(0, 1);
    return out_.add(plain) ? 0 : -2;
  }

  bool digit_after(std::size_t pos) const {
    uint32_t cp = 0;
    pos = after_blanks(pos, cp);
    if (cp >= '0' && cp <= '9') return true;
    if ((cp == '-' || cp == '+') && pos + 1 < length_) return text_[pos + 1] >= '0' && text_[pos + 1] <= '9';
    return false;
  }

  // A comparison written in two ASCII characters (x >= 5, a != b, c == d)
  // between words or numbers, which the voices would read sign by sign:
  // "greater than equals", and "a equals b" for a != b, the "!" being
  // dropped. The sign it stands for (U+2265, U+2264, U+2260, or "=" for
  // "=="), or 0 where the two characters at pos are no such comparison.
  uint32_t ascii_comparison(uint32_t cp, std::size_t pos, std::size_t end) const {
    if (end >= length_ || !comparison_start(cp, static_cast<unsigned char>(text_[end]))) return 0;
    if (sign_words(0x2260, mode_, locale_) == nullptr) return 0;
    auto operand = [](uint32_t c) {
      return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0;
    };
    const uint32_t left = before_blanks(pos);
    uint32_t right = 0;
    after_blanks(end + 1, right);
    if (!(operand(left) || left == ')') || !(operand(right) || right == '(' || digit_after(end + 1))) return 0;
    return cp == '>' ? 0x2265 : cp == '<' ? 0x2264 : cp == '!' ? 0x2260 : '=';
  }

  // An ellipsis written straight between two numbers' digits (1…10, or
  // three periods, 1...10) marks a range: the end of what it takes, or 0
  // where pos holds none. As the periods it stands for, every voice left
  // the range unsaid between its numbers.
  std::size_t range_ellipsis(uint32_t cp, std::size_t pos, std::size_t end) const {
    const auto digit = [this](std::size_t at) { return at < length_ && text_[at] >= '0' && text_[at] <= '9'; };
    if (pos == 0 || !digit(pos - 1)) return 0;
    if (cp == '.') {
      if (end + 2 > length_ || text_[end] != '.' || text_[end + 1] != '.') return 0;
      end += 2;
    } else if (cp != 0x2026) {
      return 0;
    }
    return digit(end) ? end : 0;
  }

  // Emoji and symbol sequences, longest named one first. Returns 1 when a
  // name was spoken (end set), 0 when not, -2 for memory.
  int emoji(uint32_t cp, std::size_t end, unsigned char m, std::size_t& consumed) {
    std::string key = utf8(cp);
    bool presentation = emoji_presentation(cp);
    int chars = 1;
    const char* best = nullptr;
    std::size_t best_end = end;
    std::size_t scan = end;
    auto try_name = [&]() {
      if (!emoji_key_exact(key)) return;
      if (!(m != 0 || presentation || chars > 1)) return;
      uint32_t after = 0;
      if (m == 0 && next(scan, m, after) != 0 && after == 0xFE0E) return;
      const char* n = dialect_ == 0 ? cldr_name(key, mode_ == 1) : language_label(key, locale_);
      if (n) {
        best = n;
        best_end = scan;
      }
    };
    if (emoji_key_prefix(key)) {
      try_name();
      for (;;) {
        uint32_t c = 0;
        std::size_t n = next(scan, m, c);
        if (n == 0 || c == 0xFE0E) break;
        if (c == 0xFE0F) {
          presentation = true;
          scan += n;
          try_name();
          continue;
        }
        if (key.size() + n > kLookahead) break;
        key.append(text_ + scan, n);
        scan += n;
        ++chars;
        if (!emoji_key_prefix(key)) break;
        try_name();
      }
    }
    if (!best) return 0;
    if (!say_wrapped(best)) return -2;
    consumed = best_end;
    return 1;
  }

  // The longest collection from the character on that has a name, tried at
  // every extension up to the lookahead bound. label_end is the end of the
  // named collection, chars its length in characters.
  template <typename Lookup>
  const char* longest_named(uint32_t cp, std::size_t end, unsigned char m, Lookup lookup, std::size_t& label_end,
                            int& label_chars, bool nul_is_empty) {
    std::string key = utf8(cp);
    const char* best = nullptr;
    label_end = end;
    label_chars = 0;
    if (nul_is_empty && cp == 0) {
      best = lookup(std::string_view());
      label_chars = best ? 1 : 0;
      return best;
    }
    if (const char* n = lookup(key)) {
      best = n;
      label_chars = 1;
    }
    std::size_t scan = end;
    int chars = 1;
    for (;;) {
      uint32_t c = 0;
      std::size_t n = next(scan, m, c);
      if (n == 0) break;
      if (c == 0xFE0F) {
        scan += n;
        continue;
      }
      if (key.size() + n > kLookahead) break;
      key.append(text_ + scan, n);
      scan += n;
      ++chars;
      if (const char* name = lookup(key)) {
        best = name;
        label_end = scan;
        label_chars = chars;
      }
    }
    return best;
  }

  // The end of a keycap starting at pos ("#", "*" or a digit, an optional
  // U+FE0F, U+20E3), or 0.
  std::size_t keycap_end(uint32_t cp, std::size_t end, unsigned char m) const {
    if (!keycap_base(cp)) return 0;
    uint32_t c = 0;
    std::size_t n = next(end, m, c);
    if (n != 0 && c == 0xFE0F) {
      end += n;
      n = next(end, m, c);
    }
    return n != 0 && c == 0x20E3 ? end + n : 0;
  }

  bool write_reading(const character_reading& r) {
    if (r.text) return out_.say(r.text);
    for (int i = 0; i < r.count; ++i) {
      const char* piece = r.pieces[i];
      const char* close = std::strchr(piece, ']');
      std::size_t n = close ? static_cast<std::size_t>(close - piece) : std::strlen(piece);
      if (!out_.add(i == 0 ? " `[" : " `2 `[") || !out_.add(std::string_view(piece, n)) || !out_.add("] "))
        return false;
    }
    return true;
  }

  // A single character of a US English or German voice.
  bool one(uint32_t cp, unsigned char m) {
    if (cp == 0x1E9E) cp = 0xDF;
    const Tables& t = tables();
    const LatinRow* latin = find_cp(t.latin, cp);
    const bool english = mode_ == 1;
    if (m != 0) {
      character_reading r{};
      if (kavro_character_read_native(cp, english ? 1 : 0, &r) == 1) {
        if (!r.text) return write_reading(r);
        if (*r.text || r.count > 0) return out_.say(r.text);
      }
      if (latin && english && latin->english != 0) return out_.say(t.str(latin->english));
      bool alnum = (cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
      if (alnum || (latin && (in_cp1252(cp) || find_cp(t.latin_letters, cp)))) {
        return out_.add(" ") && out_.scalar(cp) && out_.add(" ");
      }
      switch (cp) {
        case 0x00: return out_.say(english ? "null character" : "Nullzeichen");
        case 0x09: return out_.say(english ? "tab" : "Tabulator");
        case 0x0A: return out_.say(english ? "line feed" : "Zeilenvorschub");
        case 0x0D: return out_.say(english ? "carriage return" : "Wagenrücklauf");
        case 0x20: return out_.say(english ? "space" : "Leerzeichen");
        default: break;
      }
      char buffer[kNameBuffer];
      if (const char* n = name(cp, buffer, english ? 1 : 0)) return out_.say(n);
      return language_unknown(out_, cp, 255) == 0;
    }
    if (blank_in_text(cp)) return out_.add(" ");
    if (cp == 0x2010 || cp == 0x2011 || cp == 0x2212) return out_.add("-");
    if (latin) {
      if (in_cp1252(cp) || find_cp(t.latin_letters, cp)) return out_.scalar(cp);
      return out_.add(t.str(latin->base));
    }
    if (cp == '`' && !annotations_) {
      character_reading r{};
      if (kavro_character_read_native(cp, english ? 1 : 0, &r) == 1 && r.text && *r.text) return out_.say(r.text);
      return out_.add(" ");
    }
    if (english && (cp == 0x2018 || cp == 0x2019)) return out_.add("'");
    // The modifier letter apostrophe, which some texts write for the
    // apostrophe, as the apostrophe: a blank in its place parted an elided
    // word from its host.
    if (cp == 0x02BC) return out_.add("'");
    if (english && (cp == 0x201C || cp == 0x201D)) return out_.add("\"");
    if (in_cp1252(cp)) return out_.scalar(cp);
    if (dropped_format(cp)) return true;
    if (named_in_text(cp)) {
      if (const char* n = cldr_name(utf8(cp), english)) return say_name(n);
    }
    if (const char* n = sign_words(cp, mode_, locale_)) return out_.say(n);
    if (const CompatRow* c = find_cp(t.compat, cp)) return out_.add(compat_plain(cp, t.str(c->text)));
    return out_.add(" ");
  }

  int english_or_german(uint32_t cp, std::size_t end, unsigned char m, std::size_t& consumed) {
    const bool english = mode_ == 1;
    if (m != 0) {
      std::size_t label_end;
      int chars;
      const char* n = longest_named(cp, end, m, [&](std::string_view k) { return cldr_name(k, english); }, label_end,
                                    chars, false);
      if (n && chars > 1) {
        if (!close_run() || !say_name(n)) return -2;
        consumed = label_end;
        return 0;
      }
      if (!english && cp != '_' && cp != '`' && kavro_character_native_available(cp, 0)) {
        if (!open_run() || !out_.scalar(cp)) return -2;
        return 0;
      }
      if (!close_run()) return -2;
      const char* own = cldr_name(utf8(cp), english);
      if (own && !kavro_character_native_available(cp, english ? 1 : 0)) return say_name(own) ? 0 : -2;
      return one(cp, m) ? 0 : -2;
    }
    if (!close_run()) return -2;
    if (std::size_t k = keycap_end(cp, end, m)) {
      consumed = k;
      return out_.add(" ") ? 0 : -2;
    }
    return one(cp, m) ? 0 : -2;
  }

  int other_language(uint32_t cp, std::size_t end, unsigned char m, std::size_t& consumed) {
    const Tables& t = tables();
    const bool owned = language_owns(cp, dialect_);
    if (m != 0) {
      const char* label = nullptr;
      std::size_t label_end = end;
      int label_chars = 0;
      if (cp < 0x21 || !in_cp1252(cp) || keycap_base(cp)) {
        label = longest_named(cp, end, m, [&](std::string_view k) { return language_label(k, locale_); }, label_end,
                              label_chars, true);
      }
      const bool native = kavro_character_native_available_language(cp, dialect_);
      if (in_cp1252(cp) && !native && !label) {
        label = language_label(utf8(cp), locale_);
        label_end = end;
        label_chars = label ? 1 : 0;
      }
      extension_reading ext{};
      bool have_ext = false;
      if (!native) {
        int rc = kavro_character_extension_read(cp, dialect_, &ext);
        if (rc < 0) return -2;
        have_ext = rc == 1;
      }
      const bool longer = label && label_chars > 1;
      if (cp == '`' || cp == '\\') {
        if (!close_run()) return -2;
        const char* n = locale_ == 255 ? (cp == '`' ? "backquote" : "backslash") : language_label(utf8(cp), locale_);
        if (n) return out_.say(n) ? 0 : -2;
        return language_unknown(out_, cp, locale_) == 0 ? 0 : -2;
      }
      const bool printable = cp >= 0x21 && !(cp >= 0x7F && cp <= 0x9F);
      if (printable && ((in_cp1252(cp) && native) || owned) && !have_ext && !longer) {
        if (!open_run() || !out_.scalar(cp)) return -2;
        return 0;
      }
      if (!close_run()) return -2;
      if (label && !(have_ext && !longer)) {
        if (!say_name(label)) return -2;
        consumed = label_end;
        return 0;
      }
      if (have_ext) return reading(out_, ext) == 0 ? 0 : -2;
      char buffer[kNameBuffer];
      if (const char* n = language_name(cp, locale_, buffer)) return out_.say(n) ? 0 : -2;
      return language_unknown(out_, cp, locale_) == 0 ? 0 : -2;
    }
    if (!close_run()) return -2;
    if (std::size_t k = keycap_end(cp, end, m)) {
      consumed = k;
      return out_.add(" ") ? 0 : -2;
    }
    bool ok;
    if (blank_in_text(cp)) ok = out_.add(" ");
    else if (cp == 0x2010 || cp == 0x2011 || cp == 0x2212) ok = out_.add("-");
    else if (dropped_format(cp)) ok = true;
    else if (const char* n = named_in_text(cp) ? language_label(utf8(cp), locale_) : nullptr) ok = say_name(n);
    else if (cp == '`' && !annotations_) ok = out_.add(" ` ");
    // A comparison sign (≥ ≤ ≠ ≈) has no byte in any voice, and the Greek
    // front blanks it: said by its words, where it was lost from "x ≥ 5".
    else if (const char* w = owned ? nullptr : sign_words(cp, mode_, locale_)) ok = out_.say(w);
    // The modifier letter apostrophe as the apostrophe, in the voices of
    // one byte a character: a blank in its place parted an elided word from
    // its host (l'amico written so was read as the letter l and amico).
    else if (cp == 0x02BC && mode_ != 3 && !owned) ok = out_.add("'");
    // The Greek front reads Greek and Latin letters, digits and a few signs
    // and blanks the rest: a compatibility character (the ligature fi, the
    // subscript two of H₂O, ①, ㎞, №) goes to it as its plain text, as every
    // other voice reads it, where it was said as nothing.
    // A vulgar fraction the Greek front names (⅓ ένα τρίτο, as ½ is read)
    // goes to it as itself: as its digits and slash it was read one slash
    // three, the front having no written fractions.
    else if (dialect_ == kDialectGreek && !owned && cp >= 0x2150 && cp <= 0x218F &&
             pv::text::greek::character_name(cp) != nullptr)
      ok = out_.scalar(cp);
    else if (dialect_ == kDialectGreek && !owned && !in_cp1252(cp) && find_cp(t.compat, cp) != nullptr)
      ok = out_.add(compat_plain(cp, t.str(find_cp(t.compat, cp)->text)));
    else if (in_cp1252(cp) || owned || (mode_ == 3 && !(cp >= 0x1F000 && cp <= 0x1FAFF))) ok = out_.scalar(cp);
    else if (const char* base = latin_base(cp)) ok = out_.add(base);
    else if (const CompatRow* c = find_cp(t.compat, cp)) ok = out_.add(compat_plain(cp, t.str(c->text)));
    else if (const char* n = cp >= 0x370 && cp <= 0x3FF ? language_label(utf8(cp), locale_) : nullptr) ok = out_.say(n);
    else ok = out_.add(" ");
    return ok ? 0 : -2;
  }

  // One unit of input at pos: sets end to the end of what it consumed.
  int unit(std::size_t pos, std::size_t& end) {
    uint32_t cp = 0;
    std::size_t n = decode(text_, length_, pos, cp);
    if (n == 0) return -1;
    const unsigned char m = mark_at(pos);
    end = pos + n;
    cp = letter_of_sign(cp);

    if (annotations_ && m == 0 && cp == '`') track_inline_tag(pos);

    // Canonical composition with the following characters of the same run.
    for (;;) {
      if (!same_mark(end, m)) break;
      uint32_t c = 0;
      std::size_t k = decode(text_, length_, end, c);
      if (k == 0) return -1;
      const uint32_t composite = canonical_composite(cp, c);
      if (composite == 0) break;
      cp = composite;
      end += k;
    }

    if (m == 0 && spell_ == 0) {
      if (const int rc = ohm(cp, pos, end); rc != 1) return rc;
      if (micro_mu(cp, pos, end)) return close_run() && out_.scalar(0xB5) ? 0 : -2;
      if (const int rc = vulgar_fraction(cp, pos, end); rc != 1) return rc;
    }

    // Said as the one sign, from the same words as the sign itself; "=="
    // as the "=" each voice names.
    if (const uint32_t sign = m == 0 && spell_ == 0 ? ascii_comparison(cp, pos, end) : 0) {
      if (!close_run()) return -2;
      ++end;
      return (sign == '=' ? out_.add(" = ") : out_.say(sign_words(sign, mode_, locale_))) ? 0 : -2;
    }

    if (const std::size_t range_end = m == 0 && spell_ == 0 ? range_ellipsis(cp, pos, end) : 0) {
      if (const char* words = sequence_words(kRangeEllipsisWords, mode_, locale_)) {
        end = range_end;
        return close_run() && out_.say(words) ? 0 : -2;
      }
    }

    if (mode_ == 1 && m == 0 && spell_ == 0 && (cp == 0x2013 || cp == 0x2014) && digit_before(pos) &&
        digit_after(end)) {
      if (!close_run()) return -2;
      return out_.add("-") ? 0 : -2;
    }

    uint32_t following = 0;
    if (keycap_base(cp)) next(end, m, following);
    if (sequence_start(cp, following)) {
      std::size_t consumed = end;
      int rc = emoji(cp, end, m, consumed);
      if (rc < 0) return rc;
      if (rc == 1) {
        end = consumed;
        return 0;
      }
    }

    if ((cp == 0xB5 || cp >= 0x370) && !language_owns(cp, dialect_)) {
      if (const char* label = greek_label(cp, locale_)) {
        char buffer[kNameBuffer];
        const char* spoken = label;
        if (mode_ == 0) {
          if (const char* german = name(cp, buffer, 0)) spoken = german;
        }
        return say_wrapped(spoken) ? 0 : -2;
      }
    }

    if (m == 0 && (mode_ != 3 || dialect_ == kDialectGreek)) {
      if (const int rc = caret_power(cp, pos, end); rc != 1) return rc;
      if (const int rc = footnote(cp, pos, end); rc != 1) return rc;
      if (const int rc = power(cp, pos, end); rc != 1) return rc;
      if (const int rc = rating(cp, pos, end); rc != 1) return rc;
      if (const int rc = hashtag(cp, pos, end); rc != 1) return rc;
    }

    if (m == 0 && superscript_digit(cp) && (mode_ != 3 || dialect_ == kDialectGreek)) {
      if (!close_run()) return -2;
      uint32_t before = 0;
      const bool in_run = pos >= 3 && decode(text_, length_, pos - 3, before) == 3 && superscript_digit(before);
      const char digit = static_cast<char>('0' + (cp - 0x2070));
      return (in_run || out_.add(" ")) && out_.add(std::string_view(&digit, 1)) ? 0 : -2;
    }

    if (m == 0 && subscript_digit(cp) && (mode_ != 3 || dialect_ == kDialectGreek) && pos >= 1 &&
        text_[pos - 1] >= '0' && text_[pos - 1] <= '9') {
      if (!close_run()) return -2;
      const char digit = static_cast<char>('0' + (cp - 0x2080));
      return out_.add(" ") && out_.add(std::string_view(&digit, 1)) ? 0 : -2;
    }

    // A prime or a double prime against a number (16′ 9″, +41° 16′ 30″) as
    // the apostrophe and the double quote the voices read there as feet and
    // inches or minutes and seconds: with no byte they were blanks, and the
    // arcminutes of a declination went unsaid. The voices that take the signs
    // as they are (the Greek front reads them) keep them, and a prime after
    // a letter (f′, A′) keeps its blank. A vulgar fraction is a number too
    // (a ½″ pipe, 1½″): its inch went unsaid.
    if (m == 0 && spell_ == 0 && mode_ != 3 && (cp == 0x2032 || cp == 0x2033)) {
      const uint32_t before = char_ending_at(pos);
      const bool fraction = (before >= 0xBC && before <= 0xBE) || (before >= 0x2150 && before <= 0x215E);
      if ((before >= '0' && before <= '9') || fraction) {
        if (!close_run()) return -2;
        return out_.add(cp == 0x2032 ? "'" : "\"") ? 0 : -2;
      }
    }

    std::size_t consumed = end;
    int rc = dialect_ == 0 ? english_or_german(cp, end, m, consumed) : other_language(cp, end, m, consumed);
    end = consumed;
    return rc;
  }

  const char* text_;
  std::size_t length_;
  const unsigned char* marks_;
  int mode_;
  int32_t dialect_;
  int annotations_;
  int locale_;
  TextOutput out_;
  bool spelled_open_ = false;
  int spell_ = 0;
};

}  // namespace

}  // namespace pv::text

using namespace pv::text;

extern "C" int unicode_admit(const char* text, std::size_t length, const unsigned char* marks, int mode,
                             int32_t dialect, int annotations, char** out_text, std::size_t* out_length,
                             uint64_t** out_map) {
  if (!text || !out_text || !out_length || !out_map || length >= 0x1fffffffffffffffULL) return -1;
  if (mode < 0 || mode > 3) return -1;
  auto* map = static_cast<uint64_t*>(std::malloc((length + 1) * sizeof(uint64_t)));
  if (!map) return -2;
  Admission admission(text, length, marks, mode, dialect, annotations);
  int rc = admission.run(map);
  if (rc != 0) {
    std::free(map);
    return rc;
  }
  std::size_t n = admission.output().length();
  char* out = admission.output().release();
  if (!out) {
    std::free(map);
    return -2;
  }
  *out_text = out;
  *out_length = n;
  *out_map = map;
  return 0;
}

namespace {

// The admission mode of a voice's dialect id, with the dialect admission
// reads (0 for US English and German); -1 for an id it does not know.
int admission_mode(int32_t& dialect) {
  if (dialect == kDialectUsEnglish) {
    dialect = 0;
    return 1;
  }
  if (dialect == kDialectGerman) {
    dialect = 0;
    return 0;
  }
  if (dialect_index(dialect) < 0) return -1;
  int language = dialect >> 16;
  return ((dialect & ~0x20000) == 0x80000 || language == 6 || language == 18) ? 3 : 2;
}

}  // namespace

extern "C" int kavro_unicode_admit_language(const char* text, std::size_t length, const unsigned char* marks,
                                            int32_t dialect, int annotations, char** out_text,
                                            std::size_t* out_length, uint64_t** out_map) {
  const int mode = admission_mode(dialect);
  if (mode < 0) return -1;
  return unicode_admit(text, length, marks, mode, dialect, annotations, out_text, out_length, out_map);
}

namespace pv::text {

std::size_t admit_unit(const char* text, std::size_t length, std::size_t pos, int32_t dialect, std::string& out) {
  if (text == nullptr || pos >= length) return 0;
  const int mode = admission_mode(dialect);
  if (mode < 0) return 0;
  Admission admission(text, length, nullptr, mode, dialect, 1);
  std::size_t end = 0;
  if (admission.one_unit(pos, end) != 0) return 0;
  try {
    out.append(admission.output().view());
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return end;
}

const char* sign_sequence_words(std::string_view key, int32_t dialect) {
  const int mode = admission_mode(dialect);
  if (mode < 0) return nullptr;
  return sequence_words(key, mode, dialect == 0 ? 255 : locale_index(dialect));
}

}  // namespace pv::text

extern "C" int kavro_utf8_next(const char* data, std::size_t length, std::size_t* offset, uint32_t* cp) {
  if (!data || !offset || !cp || *offset > length) return -1;
  if (*offset == length) return 0;
  uint32_t c = 0;
  std::size_t n = decode(data, length, *offset, c);
  if (n == 0) return -1;
  *offset += n;
  *cp = c;
  return 1;
}
