#include "Engine/Command/generation/kavro61_clock.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Text/inline_tag.h"

namespace kavro61::clock {

namespace {

bool digit(unsigned char c) { return c >= '0' && c <= '9'; }
bool letter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool blank(unsigned char c) { return c == ' ' || c == '\t' || c == 0xA0; }
// A byte that would make a number part of a longer word.
bool word_byte(unsigned char c) { return digit(c) || letter(c) || c == '_' || c >= 0x80; }

unsigned char at(const char* t, std::size_t n, std::size_t i) {
  return i < n ? static_cast<unsigned char>(t[i]) : 0;
}

// Reads 1..max_digits digits at i; false when there are none or more.
bool number(const char* t, std::size_t n, std::size_t& i, int max_digits, unsigned& value) {
  std::size_t k = i;
  unsigned v = 0;
  while (k < n && digit(at(t, n, k))) {
    if (static_cast<int>(k - i) == max_digits) return false;
    v = v * 10 + (at(t, n, k) - '0');
    ++k;
  }
  if (k == i) return false;
  value = v;
  i = k;
  return true;
}

bool exactly_two(const char* t, std::size_t n, std::size_t& i, unsigned& value) {
  const std::size_t start = i;
  return number(t, n, i, 2, value) && i - start == 2;
}

bool is_uhr(const char* t, std::size_t n, std::size_t i) {
  if (i + 3 > n) return false;
  const auto lower = [](unsigned char c) { return static_cast<unsigned char>(c | 0x20); };
  return lower(at(t, n, i)) == 'u' && lower(at(t, n, i + 1)) == 'h' && lower(at(t, n, i + 2)) == 'r' &&
         !word_byte(at(t, n, i + 3));
}

// A word of hours after a German clock-shaped number: "Std", "Stunden" or
// "h", ending a word (a period may follow). The byte after it, or 0.
std::size_t hours_word_end(const char* t, std::size_t n, std::size_t i) {
  for (const char* w : {"Stunden", "Std", "h"}) {
    const std::size_t len = std::strlen(w);
    if (i + len <= n && std::strncmp(t + i, w, len) == 0 && !word_byte(at(t, n, i + len))) return i + len;
  }
  return 0;
}

// A word of minutes after such a number: "Minuten", "Min" or "min", ending
// a word. The byte after it, or 0.
std::size_t minutes_word_end(const char* t, std::size_t n, std::size_t i) {
  for (const char* w : {"Minuten", "Min", "min"}) {
    const std::size_t len = std::strlen(w);
    if (i + len <= n && std::strncmp(t + i, w, len) == 0 && !word_byte(at(t, n, i + len))) return i + len;
  }
  return 0;
}

// A word of a time taken before hours, minutes and seconds (Zwischenzeit
// 1:01:10, Laufzeit: 2:08:45): a race's or a run's time, which reads as a
// time of day (ein Uhr eins und zehn Sekunden) where no unit follows. So
// after the run's verb or in, and a time's word (sie lief 1:20:05, siegte
// in 2:08:45, Zeit: 1:20:05); a clock's seconds stand after um.
bool taken_time_word_before(const char* t, std::size_t pos) {
  std::size_t k = pos;
  while (k > 0 && blank(static_cast<unsigned char>(t[k - 1]))) --k;
  if (k == pos) return false;
  if (k > 0 && t[k - 1] == ':') --k;
  const std::size_t word_end = k;
  while (k > 0 && letter(static_cast<unsigned char>(t[k - 1]))) --k;
  if (k > 0 && word_byte(static_cast<unsigned char>(t[k - 1]))) return false;
  const std::size_t len = word_end - k;
  for (const char* w : {"Zwischenzeit", "Laufzeit", "Fahrzeit", "Gesamtzeit", "Endzeit", "Siegerzeit", "Bestzeit",
                        "Rekordzeit", "Nettozeit", "Bruttozeit", "Spielzeit", "Flugzeit", "Dauer", "Gesamtdauer",
                        "Zeit", "Zielzeit", "in", "lief", "liefen"})
    if (std::strlen(w) == len && std::strncmp(t + k, w, len) == 0) return true;
  return false;
}

// A scale's word before a ratio (im Maßstab 1:35, Maßstab: 1:50): a
// model's or a map's scale, no time of day (ein Uhr fünfunddreißig was
// read).
bool scale_word_before(const char* t, std::size_t pos) {
  std::size_t k = pos;
  while (k > 0 && blank(static_cast<unsigned char>(t[k - 1]))) --k;
  if (k == pos) return false;
  if (k > 0 && t[k - 1] == ':') --k;
  const std::size_t word_end = k;
  // The word's letters, its sharp s and umlauts among them.
  while (k > 0 && (letter(static_cast<unsigned char>(t[k - 1])) || static_cast<unsigned char>(t[k - 1]) >= 0xC0)) --k;
  if (k > 0 && word_byte(static_cast<unsigned char>(t[k - 1]))) return false;
  const std::size_t len = word_end - k;
  for (const char* w : {"Ma\xdfstab", "Massstab"})
    if (std::strlen(w) == len && std::strncmp(t + k, w, len) == 0) return true;
  return false;
}

// The abbreviation's period goes with the duration's word where the
// sentence goes on after it: the units read in its place are whole words,
// whose period would end the sentence. The end of the match.
std::size_t duration_end(const char* t, std::size_t n, std::size_t word_end) {
  std::size_t next = word_end + 1;
  while (next < n && blank(at(t, n, next))) ++next;
  const unsigned char c = at(t, n, next);
  if (at(t, n, word_end) == '.' && next > word_end + 1 && ((c >= 'a' && c <= 'z') || digit(c) || c == ','))
    return word_end + 1;
  return word_end;
}

// A hyphen between two clocks is their span (09:00-09:30: neun Uhr bis
// neun Uhr dreißig), which the program read as the hyphen of a compound's
// open part after Uhr; an en dash reaches this layer as the hyphen. A
// hyphen set apart by blanks on both sides is the same span (9:00 - 18:00),
// which the program named (Bindestrich), unless an equals sign follows
// before the sentence ends: then it is the equation's minus (14:00 - 12:30
// = 1:30). Answers the position after the hyphen and its blanks, 0 when
// none stands at pos.
std::size_t clock_dash_end(const char* t, std::size_t n, std::size_t pos) {
  if (pos < n && at(t, n, pos) == '-') return pos + 1;
  std::size_t hyphen = pos;
  while (hyphen < n && blank(at(t, n, hyphen))) ++hyphen;
  if (hyphen == pos || at(t, n, hyphen) != '-') return 0;
  std::size_t end = hyphen + 1;
  while (end < n && blank(at(t, n, end))) ++end;
  if (end == hyphen + 1) return 0;
  for (std::size_t k = end; k < n; ++k) {
    const unsigned char c = at(t, n, k);
    if (c == '=') return 0;
    if (c == ';' || c == '?' || c == '!' || (c == '.' && (k + 1 == n || blank(at(t, n, k + 1))))) break;
  }
  return end;
}

}  // namespace

std::size_t tag_at(const char* text, std::size_t length, std::size_t pos, bool annotated, int32_t& dialect,
                   int32_t& text_mode) {
  if (!annotated || text[pos] != '`' || pv::text::inline_escaped(text, pos)) return 0;
  kavro_inline_tag tag{};
  kavro_inline_tag_read(&tag, text + pos, length - pos, 0);
  if (tag.type == KAVRO_TAG_LANGUAGE) dialect = static_cast<int32_t>(tag.value);
  if (tag.type == KAVRO_TAG_TEXT_MODE) text_mode = static_cast<int32_t>(tag.value);
  return static_cast<std::size_t>(tag.length);
}

bool english_clock_at(const char* t, std::size_t n, std::size_t pos, match& m) {
  if (!digit(at(t, n, pos))) return false;
  if (pos > 0) {
    const unsigned char before = at(t, n, pos - 1);
    if (word_byte(before) || before == ':') return false;
  }
  m = match{};
  std::size_t i = pos;
  if (!number(t, n, i, 2, m.hours_value) || m.hours_value > 23) return false;
  m.hours_end = i;
  if (at(t, n, i) != ':') return false;
  m.minutes = ++i;
  if (!exactly_two(t, n, i, m.minutes_value) || m.minutes_value >= 60) return false;
  m.minutes_end = i;
  if (at(t, n, i) != ':') return false;
  m.seconds = ++i;
  if (!exactly_two(t, n, i, m.seconds_value) || m.seconds_value >= 60) return false;
  m.seconds_end = i;
  if (at(t, n, i) == '.' && digit(at(t, n, i + 1))) {
    ++i;
    while (digit(at(t, n, i))) ++i;
  }
  m.fraction_end = i;
  const unsigned char after = at(t, n, i);
  if (i < n && (word_byte(after) || after == ':')) return false;
  m.end = m.uhr = i;
  return true;
}

bool german_clock_at(const char* t, std::size_t n, std::size_t pos, match& m);

// After a clock written with a point and no Uhr: the span's second clock,
// with its Uhr, after a hyphen or after bis or und set apart (9.30-12.15
// Uhr, 9.30 bis 12.15 Uhr, 9.30-18 Uhr). The first read as a decimal (neun
// Punkt drei null).
bool point_clock_span_follows(const char* t, std::size_t n, std::size_t i) {
  std::size_t k = i;
  if (at(t, n, k) == '-') {
    ++k;
  } else {
    while (k < n && blank(at(t, n, k))) ++k;
    if (k == i) return false;
    const bool bis = k + 3 <= n && std::memcmp(t + k, "bis", 3) == 0;
    const bool und = k + 3 <= n && std::memcmp(t + k, "und", 3) == 0;
    if (!bis && !und) return false;
    const std::size_t word_end = k + 3;
    k = word_end;
    while (k < n && blank(at(t, n, k))) ++k;
    if (k == word_end) return false;
  }
  match next{};
  if (german_clock_at(t, n, k, next) && next.point && next.end > next.uhr) return true;
  // Or a full hour with its Uhr (9.30-18 Uhr), the span's end.
  unsigned hour = 0;
  if (!number(t, n, k, 2, hour) || hour > 24) return false;
  const std::size_t hour_end = k;
  while (k < n && blank(at(t, n, k))) ++k;
  return k > hour_end && is_uhr(t, n, k);
}

bool german_clock_at(const char* t, std::size_t n, std::size_t pos, match& m) {
  if (!digit(at(t, n, pos))) return false;
  if (pos > 0) {
    const unsigned char before = at(t, n, pos - 1);
    if (word_byte(before) || before == '.' || before == '/' || before == ':') return false;
  }
  if (scale_word_before(t, pos)) return false;
  m = match{};
  std::size_t i = pos;
  // Minutes past a day's hours may still open a time taken (42:30 Min.).
  if (!number(t, n, i, 2, m.hours_value)) return false;
  const bool past_hours = m.hours_value > 24;
  m.hours_end = i;
  const unsigned char sep = at(t, n, i);
  if (sep != ':' && sep != '.') return false;
  m.point = sep == '.';
  m.minutes = ++i;
  if (!number(t, n, i, 2, m.minutes_value) || m.minutes_value >= 60) return false;
  m.minutes_end = i;
  m.seconds = m.seconds_end = i;
  if (!m.point && at(t, n, i) == ':') {
    std::size_t k = i + 1;
    unsigned seconds = 0;
    if (number(t, n, k, 2, seconds) && seconds < 60) {
      m.seconds = i + 1;
      m.seconds_end = k;
      m.seconds_value = seconds;
      i = k;
    }
  }
  m.fraction_end = m.seconds_end;
  const unsigned char after = at(t, n, i);
  // A slash before a word joins two of a timetable's times (an 10:32/ab
  // 10:34), which read as a score; before anything else it is no clock's.
  const bool slash_before_word = after == '/' && letter(at(t, n, i + 1));
  if ((after == '.' && digit(at(t, n, i + 1))) || (after == '/' && !slash_before_word) || after == ':') return false;
  // Minutes and seconds with a decimal comma after them are a race's time
  // (1:45,32 Min., in 3:26,00): minutes and seconds with their hundredths,
  // no time of day (ein Uhr fünfundvierzig Komma drei zwei was read).
  if (!m.point && after == ',' && digit(at(t, n, i + 1)) && m.seconds_end == m.seconds &&
      m.minutes_end - m.minutes == 2) {
    std::size_t f = i + 1;
    while (f < n && f < i + 4 && digit(at(t, n, f))) ++f;
    if (digit(at(t, n, f)) || word_byte(at(t, n, f))) return false;
    m.duration = m.minutes_first = true;
    m.uhr = i;
    m.fraction_end = f;
    std::size_t w = f;
    while (w < n && blank(at(t, n, w))) ++w;
    const std::size_t minutes_end = w > f ? minutes_word_end(t, n, w) : 0;
    m.end = minutes_end != 0 ? duration_end(t, n, minutes_end) : f;
    return true;
  }
  std::size_t k = i;
  while (k < n && blank(at(t, n, k))) ++k;
  // Minutes and seconds before a word of minutes are a time taken (13:45
  // Min., 42:30 min), read in minutes and seconds, not a time of day.
  if (const std::size_t minutes_end = minutes_word_end(t, n, k);
      !m.point && k > i && minutes_end != 0 && m.seconds_end == m.seconds && m.minutes_end - m.minutes == 2) {
    m.duration = m.minutes_first = true;
    m.uhr = i;
    m.end = duration_end(t, n, minutes_end);
    return true;
  }
  // After a word of a time taken, minutes past a day's hours are its
  // minutes and seconds (Laufzeit 52:18), where a score's zu was read.
  if (past_hours && !m.point && m.seconds_end == m.seconds && m.minutes_end - m.minutes == 2 &&
      !(i < n && word_byte(after)) && taken_time_word_before(t, pos)) {
    m.duration = m.minutes_first = true;
    m.uhr = m.end = i;
    return true;
  }
  if (past_hours) return false;
  if (is_uhr(t, n, k)) {
    m.uhr = i;
    m.end = k + 3;
    return !m.point || m.minutes_end - m.minutes == 2;
  }
  // Hours and minutes before a word of hours are a duration (2:05 Std.,
  // 2:08:45 h), read in hours, minutes and seconds, not a time of day.
  if (const std::size_t hours_end = hours_word_end(t, n, k); !m.point && k > i && hours_end != 0) {
    m.duration = true;
    m.uhr = i;
    m.end = duration_end(t, n, hours_end);
    return true;
  }
  if (m.point) {
    if (m.minutes_end - m.minutes != 2 || !point_clock_span_follows(t, n, i)) return false;
    m.uhr = m.end = i;
    return true;
  }
  if (i < n && word_byte(after)) return false;
  if (m.seconds_end > m.seconds && m.minutes_end - m.minutes == 2 && taken_time_word_before(t, pos)) {
    m.duration = true;
    m.uhr = m.end = i;
    return true;
  }
  // A clock written without Uhr has minutes of two digits (13:45, 08:00);
  // one digit after the colon is a score or a ratio (3:1, 2:0-Sieg), whose
  // zero the clock's reading dropped.
  if (m.minutes_end - m.minutes != 2) return false;
  m.uhr = m.end = i;
  return true;
}

// The word before pos (past its blanks) names a bank account or a bank's
// code, or a tax, insurance, customer or contract number or an ID (the
// German voice's account words), whose groups of digits are said one digit
// at a time: joined they read as one number (BLZ 100 200 30, Steuer-ID 12
// 345 678 901).
bool after_account_word(const char* t, std::size_t n, std::size_t pos) {
  static constexpr const char* kWords[] = {
      "BLZ", "Bankleitzahl", "IBAN", "Konto", "Kontonummer", "Kto.", "ID", "Steuernummer", "Identifikationsnummer",
      "Steueridentifikationsnummer", "Versicherungsnummer", "Kundennummer", "Vertragsnummer",
      // Their short forms, which the voice's abbreviations read whole.
      "Kontonr.", "Steuernr.", "Versicherungsnr.", "Kundennr.", "Vertragsnr.", "IdNr.", "IdNr"};
  // A verb that names the number may stand between (Ihre Kundennummer
  // lautet 123 456), as the voice's own account reader allows.
  static constexpr const char* kLinks[] = {"lautet", "lauten", "lautete", "ist"};
  std::size_t e = pos;
  while (e > 0 && blank(at(t, n, e - 1))) --e;
  if (e == pos) return false;
  for (const char* w : kLinks) {
    const std::size_t len = std::strlen(w), s = e - len;
    if (e <= len || std::memcmp(t + s, w, len) != 0 || !blank(at(t, n, s - 1))) continue;
    std::size_t b = s;
    while (b > 0 && blank(at(t, n, b - 1))) --b;
    e = b;
    break;
  }
  for (const char* w : kWords) {
    const std::size_t len = std::strlen(w);
    if (e < len || std::memcmp(t + (e - len), w, len) != 0) continue;
    if (e == len || !word_byte(at(t, n, e - len - 1))) return true;
  }
  return false;
}

bool grouped_number_at(const char* t, std::size_t n, std::size_t pos, std::size_t& end) {
  if (!digit(at(t, n, pos))) return false;
  if (pos > 0) {
    const unsigned char before = at(t, n, pos - 1);
    if (word_byte(before) || before == '.' || before == '/' || before == ':') return false;
  }
  if (after_account_word(t, n, pos)) return false;
  // A number led by a zero, and digits after another number and blanks,
  // are groups of a telephone number (030 123 456, 0800 123 456), which
  // joined would read as one number. Digits that close a code of letters
  // (CO2 119 000 g, A3 250 000) are the code's, no number of their own.
  if (at(t, n, pos) == '0') return false;
  std::size_t b = pos;
  while (b > 0 && blank(at(t, n, b - 1))) --b;
  if (b < pos && b > 0 && digit(at(t, n, b - 1))) {
    std::size_t d = b;
    while (d > 0 && digit(at(t, n, d - 1))) --d;
    if (d == 0 || !letter(at(t, n, d - 1))) return false;
  }
  std::size_t i = pos;
  while (i < n && digit(at(t, n, i)) && i - pos < 3) ++i;
  if (digit(at(t, n, i))) return false;
  bool grouped = false;
  for (;;) {
    std::size_t k = i;
    while (k < n && blank(at(t, n, k))) ++k;
    if (k == i) break;
    const std::size_t group = k;
    while (k < n && digit(at(t, n, k))) ++k;
    if (k - group != 3) break;
    const unsigned char after = at(t, n, k);
    if (k < n && after != 0xA0 && word_byte(after)) break;
    if (after == '/' || after == ':') break;
    i = k;
    grouped = true;
  }
  end = i;
  return grouped;
}

}  // namespace kavro61::clock

namespace {

using kavro61::clock::match;

// The new text and its map, built in arena blocks.
class Builder {
 public:
  bool open(std::size_t old_length, std::size_t capacity) {
    text_ = static_cast<char*>(pvv_arena_alloc(capacity));
    map_ = static_cast<uint64_t*>(pvv_arena_alloc((old_length + 1) * sizeof(uint64_t)));
    capacity_ = capacity;
    return text_ != nullptr && map_ != nullptr;
  }
  void release() {
    pvv_arena_free(text_);
    pvv_arena_free(map_);
  }
  // Appends bytes; false when the reserve is exceeded (a fault of the
  // size computation, refused rather than written past the end).
  bool put(const char* bytes, std::size_t n) {
    if (length_ + n + 1 > capacity_) return false;
    std::memcpy(text_ + length_, bytes, n);
    length_ += n;
    return true;
  }
  bool put(const std::string& s) { return put(s.data(), s.size()); }
  // Old byte i lands at the current end of the new text.
  void map(std::size_t i) { map_[i] = length_; }
  void map_range(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) map_[i] = length_;
  }
  // Copies old bytes [from, to) one by one with their positions.
  bool copy(const char* text, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      map(i);
      if (!put(text + i, 1)) return false;
    }
    return true;
  }
  void finish(std::size_t old_length, char** out_text, uint64_t** out_map) {
    text_[length_] = 0;
    map_[old_length] = length_;
    *out_text = text_;
    *out_map = map_;
  }

 private:
  char* text_ = nullptr;
  uint64_t* map_ = nullptr;
  std::size_t capacity_ = 0;
  std::size_t length_ = 0;
};

bool english_rewrite(Builder& b, const char* t, std::size_t pos, const match& m) {
  if (!b.copy(t, pos, m.minutes_end)) return false;
  b.map(m.minutes_end);  // the second colon becomes " and "
  if (!b.put(" and ")) return false;
  std::size_t s = m.seconds;
  if (t[s] == '0') b.map(s++);  // one leading zero is dropped
  if (!b.copy(t, s, m.fraction_end)) return false;
  bool whole_one = m.seconds_value == 1;
  for (std::size_t i = m.seconds_end + 1; i < m.fraction_end; ++i)
    if (t[i] != '0') whole_one = false;
  return b.put(whole_one ? " second" : " seconds");
}

// A duration: its hours, its minutes and seconds where they are not 0,
// each with its unit ("2 Stunden 5 Minuten"); the word of hours after it
// maps to the end.
bool duration_rewrite(Builder& b, const char* t, std::size_t pos, const match& m) {
  char buffer[32];
  if (m.minutes_first) {
    // Minutes and seconds (13:45 Min.: 13 Minuten 45 Sekunden); seconds
    // of 0 go unsaid.
    // A race's time under a minute says no minutes (0:59,8: 59,8 Sekunden).
    const bool hundredths = m.fraction_end > m.minutes_end, minutes = m.hours_value != 0 || !hundredths;
    b.map_range(pos, m.hours_end);
    if (minutes) {
      std::snprintf(buffer, sizeof buffer, "%u %s", m.hours_value, m.hours_value == 1 ? "Minute" : "Minuten");
      if (!b.put(buffer)) return false;
    }
    b.map_range(m.hours_end, m.minutes_end);
    if (hundredths) {
      // With hundredths the seconds are a decimal, whatever they are (45,32
      // Sekunden, 0,50 Sekunden).
      std::snprintf(buffer, sizeof buffer, "%s%u", minutes ? " " : "", m.minutes_value);
      if (!b.put(buffer)) return false;
      if (!b.copy(t, m.minutes_end, m.fraction_end) || !b.put(" Sekunden")) return false;
    } else if (m.minutes_value != 0) {
      std::snprintf(buffer, sizeof buffer, " %u %s", m.minutes_value, m.minutes_value == 1 ? "Sekunde" : "Sekunden");
      if (!b.put(buffer)) return false;
    }
    b.map_range(hundredths ? m.fraction_end : m.minutes_end, m.end);
    return true;
  }
  // No hours (0:45 Std.) leave the minutes alone; nothing at all is 0 hours.
  const bool hours = m.hours_value != 0 || (m.minutes_value == 0 && m.seconds_value == 0);
  b.map_range(pos, m.hours_end);
  if (hours) {
    std::snprintf(buffer, sizeof buffer, "%u %s", m.hours_value, m.hours_value == 1 ? "Stunde" : "Stunden");
    if (!b.put(buffer)) return false;
  }
  b.map_range(m.hours_end, m.minutes_end);
  if (m.minutes_value != 0) {
    std::snprintf(buffer, sizeof buffer, "%s%u %s", hours ? " " : "", m.minutes_value,
                  m.minutes_value == 1 ? "Minute" : "Minuten");
    if (!b.put(buffer)) return false;
  }
  b.map_range(m.minutes_end, m.seconds_end);
  if (m.seconds_end > m.seconds && m.seconds_value != 0) {
    std::snprintf(buffer, sizeof buffer, "%s%u %s", hours || m.minutes_value != 0 ? " " : "", m.seconds_value,
                  m.seconds_value == 1 ? "Sekunde" : "Sekunden");
    if (!b.put(buffer)) return false;
  }
  b.map_range(m.seconds_end, m.end);
  return true;
}

bool german_rewrite(Builder& b, const char* t, std::size_t pos, const match& m, bool annotated) {
  if (m.duration) return duration_rewrite(b, t, pos, m);
  char buffer[32];
  b.map_range(pos, m.hours_end);
  if (annotated && m.hours_value == 1 && m.minutes_value != 0) {
    if (!b.put("`[.1'aj'n]")) return false;
  } else {
    std::snprintf(buffer, sizeof buffer, "%u", m.hours_value);
    if (!b.put(buffer)) return false;
  }
  b.map(m.hours_end);  // the separator
  if (annotated && m.minutes_value != 0) {
    if (!b.put(" `00 Uhr")) return false;
  } else if (!b.put(" Uhr")) {
    return false;
  }
  b.map_range(m.minutes, m.minutes_end);
  if (m.minutes_value != 0) {
    std::snprintf(buffer, sizeof buffer, " %u", m.minutes_value);
    if (!b.put(buffer)) return false;
  }
  if (m.seconds_end > m.seconds) {
    b.map_range(m.minutes_end, m.seconds_end);
    if (m.seconds_value == 1)
      std::snprintf(buffer, sizeof buffer, " und eine Sekunde");
    else
      std::snprintf(buffer, sizeof buffer, " und %u Sekunden", m.seconds_value);
    if (!b.put(buffer)) return false;
  }
  b.map_range(m.seconds_end, m.end);  // a word Uhr (and its blanks) maps to the end
  return true;
}

// One pass over the text: counts the matches, or with a builder writes the
// rewrite. Answers the count, or -1 when the builder ran out of room.
int64_t scan(const char* text, std::size_t n, bool annotated, int32_t dialect, bool german, Builder* b) {
  int32_t in_force = dialect, text_mode = 0;
  int64_t count = 0;
  for (std::size_t i = 0; i < n;) {
    const std::size_t tag = kavro61::clock::tag_at(text, n, i, annotated, in_force, text_mode);
    if (tag > 0) {
      if (b != nullptr && !b->copy(text, i, i + tag)) return -1;
      i += tag;
      continue;
    }
    const bool active = text_mode == 0 && (german ? in_force == 0x40000 : (in_force == 0x10000 || in_force == 0x10001));
    if (active) {
      match m{};
      if (german ? kavro61::clock::german_clock_at(text, n, i, m) : kavro61::clock::english_clock_at(text, n, i, m)) {
        ++count;
        match next{};
        const std::size_t dash_end = german ? kavro61::clock::clock_dash_end(text, n, m.end) : 0;
        const bool span = dash_end != 0 && kavro61::clock::german_clock_at(text, n, dash_end, next);
        const bool first_duration = m.duration;
        // A bare time before a hyphen and a duration is the span's first
        // duration (2:05-3:00 Std.), where it was read as a clock.
        if (span && next.duration && !m.duration && m.uhr == m.end) m.duration = true;
        if (b != nullptr && !(german ? german_rewrite(*b, text, i, m, annotated) : english_rewrite(*b, text, i, m)))
          return -1;
        i = m.end;
        if (span && !first_duration) {
          if (b != nullptr) {
            b->map_range(i, dash_end);
            if (!b->put(" bis ")) return -1;
          }
          i = dash_end;
        }
        continue;
      }
      std::size_t end = 0;
      if (german && kavro61::clock::grouped_number_at(text, n, i, end)) {
        ++count;
        if (b != nullptr) {
          for (std::size_t k = i; k < end;) {
            if (text[k] == ' ' || text[k] == '\t' || static_cast<unsigned char>(text[k]) == 0xA0) {
              // A run of blanks becomes one thousands point.
              std::size_t run = k;
              while (run < end && (text[run] == ' ' || text[run] == '\t' ||
                                   static_cast<unsigned char>(text[run]) == 0xA0))
                b->map(run++);
              if (!b->put(".", 1)) return -1;
              k = run;
            } else {
              if (!b->copy(text, k, k + 1)) return -1;
              ++k;
            }
          }
        }
        i = end;
        continue;
      }
    }
    if (b != nullptr && !b->copy(text, i, i + 1)) return -1;
    ++i;
  }
  return count;
}

int32_t rewrite(const char* text, int32_t annotated, int32_t dialect, char** out_text, uint64_t** out_map, bool german) {
  if (text == nullptr || out_text == nullptr || out_map == nullptr) return -1;
  *out_text = nullptr;
  *out_map = nullptr;
  const std::size_t n = std::strlen(text);
  const bool candidate = german ? std::strpbrk(text, ":. \t\xA0") != nullptr : std::strchr(text, ':') != nullptr;
  if (!candidate) return 0;
  const int64_t matches = scan(text, n, annotated != 0, dialect, german, nullptr);
  if (matches <= 0) return 0;
  const std::size_t per = german ? 40 : 18;
  const auto count = static_cast<std::size_t>(matches);
  if (count > (SIZE_MAX - n - 1) / per || n + 1 > SIZE_MAX / sizeof(uint64_t) - 1) return -1;
  Builder b;
  if (!b.open(n, n + per * count + 1)) {
    b.release();
    return -1;
  }
  if (scan(text, n, annotated != 0, dialect, german, &b) < 0) {
    b.release();
    return -1;
  }
  b.finish(n, out_text, out_map);
  return 1;
}

}  // namespace

extern "C" {

int32_t kavro61_english_clock_text(const char* text, int32_t annotated, int32_t dialect, char** out_text,
                                   uint64_t** out_map) {
  return rewrite(text, annotated, dialect, out_text, out_map, false);
}

int32_t kavro61_german_clock_text(const char* text, int32_t annotated, int32_t dialect, char** out_text,
                                  uint64_t** out_map) {
  return rewrite(text, annotated, dialect, out_text, out_map, true);
}

int32_t kavro61_clock_text(const char* text, int32_t annotated, int32_t dialect, char** out_text, uint64_t** out_map) {
  if (dialect == 0x10000 || dialect == 0x10001) return kavro61_english_clock_text(text, annotated, dialect, out_text, out_map);
  if (dialect == 0x40000) return kavro61_german_clock_text(text, annotated, dialect, out_text, out_map);
  if (out_text == nullptr || out_map == nullptr) return -1;
  *out_text = nullptr;
  *out_map = nullptr;
  return 0;
}

}  // extern "C"
