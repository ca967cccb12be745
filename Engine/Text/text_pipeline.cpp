#include "Engine/Text/text_pipeline.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Text/german_input.h"
#include "Engine/Text/greek_text.h"
#include "Engine/Text/inline_tag.h"
#include "Engine/Text/input_reading.h"
#include "Engine/Text/text_blob.h"
#include "Engine/Text/unicode_admission.h"
#include "Engine/Text/unicode_names.h"
#include "Engine/Text/voice_controls.h"
#include "Engine/Text/word_segmentation.h"

namespace {

constexpr int64_t kBeyondEnd = std::numeric_limits<int64_t>::max();

kavro_inline_tag tag_at(const char* text, std::size_t length, std::size_t pos) {
  kavro_inline_tag t{};
  kavro_inline_tag_read(&t, text + pos, length - pos, 1);
  return t;
}

bool in(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }
bool white(char c) { return c == '\0' || in(c, "\t\n\r "); }
bool ascii_word(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '\'';
}

struct Groups {
  bool cjk, greek, german, english;
  explicit Groups(int32_t dialect) {
    const int32_t n = dialect / 65536;
    cjk = n == 6 || n == 8 || n == 10;
    greek = n == 18;
    german = dialect == 0x40000;
    english = dialect == 0x10000 || dialect == 0x10001;
  }
};

// The working text during preparation; freed unless handed over.
struct Working {
  char* text = nullptr;
  int64_t* offsets = nullptr;
  std::size_t length = 0;
  ~Working() {
    std::free(text);
    std::free(offsets);
  }
  // Replaces the text with bytes/offsets (copied); false without memory.
  bool replace(const std::vector<char>& bytes, const std::vector<int64_t>& sources) {
    return pv::text::replace_working_text(bytes, sources, &text, &offsets, &length);
  }
};

int32_t pitch_in_force(const kavro_render_voice& v, const Groups& g) {
  if (v.pitch_override != 0) return v.pitch_override - 1;
  return g.german ? 65 : v.pitch;
}

bool hz_pitch(int32_t p) { return p >= 1001 && p <= 25000; }

// The eight voice values of the redundancy walk.
struct Current {
  int32_t gender, head, pitch, fluctuation, roughness, breathiness, speed, volume;
  int32_t* of(uint32_t type) {
    switch (type) {
      case KAVRO_TAG_GENDER: return &gender;
      case KAVRO_TAG_HEAD_SIZE: return &head;
      case KAVRO_TAG_PITCH: return &pitch;
      case KAVRO_TAG_FLUCTUATION: return &fluctuation;
      case KAVRO_TAG_ROUGHNESS: return &roughness;
      case KAVRO_TAG_BREATHINESS: return &breathiness;
      case KAVRO_TAG_SPEED: return &speed;
      case KAVRO_TAG_VOLUME: return &volume;
      default: return nullptr;
    }
  }
};

// Deletes voice annotations that repeat the value in force (Mandarin,
// Japanese and Korean, whose programs read every one they see).
bool remove_redundant(Working& w, const kavro_render_voice& v, int32_t pitch, int32_t volume, bool any_marks,
                      bool wpm_any, bool preset_extracted) {
  Current c{v.gender,
            v.head_size == 0 ? 50 : v.head_size - 1,
            pitch,
            v.fluctuation_override == 0 ? 30 : v.fluctuation_override - 1,
            v.roughness,
            v.breathiness,
            v.speed_override != 0 ? (v.speed_override < 0 ? 0 : v.speed_override) : v.speed,
            volume};
  std::vector<char> bytes;
  std::vector<int64_t> sources;
  bool changed = false;
  for (std::size_t pos = 0; pos < w.length;) {
    const kavro_inline_tag t = tag_at(w.text, w.length, pos);
    const std::size_t step = t.length != 0 ? t.length : 1;
    bool drop = false;
    if (t.length != 0 && t.type == KAVRO_TAG_PRESET) {
      const uint8_t* p = kavro_inline_preset.presets[t.value - 1];
      Current next{p[0], p[1], p[2], p[3], p[4], p[5], p[6], 100};
      drop = !any_marks && std::memcmp(&next, &c, sizeof c) == 0;
      // When the preset becomes controls, its speed reaches the program
      // only through the speed annotation put behind it: that one must
      // not be taken for a repeat.
      if (preset_extracted) next.speed = c.speed;
      c = next;
    } else if (int32_t* value = t.length != 0 ? c.of(t.type) : nullptr) {
      const bool eligible = !(t.type == KAVRO_TAG_PITCH && any_marks) && !(t.type == KAVRO_TAG_SPEED && wpm_any);
      drop = eligible && *value == static_cast<int32_t>(t.value);
      *value = static_cast<int32_t>(t.value);
    }
    if (drop) {
      changed = true;
    } else {
      bytes.insert(bytes.end(), w.text + pos, w.text + pos + step);
      sources.insert(sources.end(), w.offsets + pos, w.offsets + pos + step);
    }
    pos += step;
  }
  return !changed || w.replace(bytes, sources);
}

int32_t control_code(uint32_t type) {
  switch (type) {
    case KAVRO_TAG_PITCH: return 2;
    case KAVRO_TAG_VOLUME: return 7;
    case KAVRO_TAG_GENDER: return 0;
    case KAVRO_TAG_HEAD_SIZE: return 1;
    case KAVRO_TAG_ROUGHNESS: return 4;
    case KAVRO_TAG_BREATHINESS: return 5;
    default: return -1;
  }
}

// Turns voice annotations into control marks; false without memory.
bool extract_controls(Working& w, bool rate_marks, kavro_pipeline_run& run) {
  std::vector<kavro_control_mark> controls;
  std::vector<int64_t> control_sources;
  std::vector<char> bytes;
  std::vector<int64_t> sources;
  auto add = [&](int32_t code, int32_t value, std::size_t source_pos) {
    controls.push_back({static_cast<int64_t>(bytes.size()), value, code});
    control_sources.push_back(w.offsets[source_pos]);
  };
  for (std::size_t pos = 0; pos < w.length;) {
    const kavro_inline_tag t = tag_at(w.text, w.length, pos);
    const std::size_t step = t.length != 0 ? t.length : 1;
    if (t.length != 0 && rate_marks &&
        (t.type == KAVRO_TAG_SPEED || t.type == KAVRO_TAG_PRESET || t.type == KAVRO_TAG_WPM)) {
      if (t.type == KAVRO_TAG_WPM) {
        // Behind the annotation, which stays; a rate below 5 reads as 5 in
        // the text, with its length kept.
        const std::size_t at = bytes.size();
        bytes.insert(bytes.end(), w.text + pos, w.text + pos + step);
        sources.insert(sources.end(), w.offsets + pos, w.offsets + pos + step);
        if (t.value < 5) {
          std::size_t d = bytes.size();
          while (d > at && bytes[d - 1] >= '0' && bytes[d - 1] <= '9') bytes[--d] = '0';
          bytes.back() = '5';
        }
        controls.push_back({static_cast<int64_t>(bytes.size()), t.value < 5 ? static_cast<int32_t>(t.value) : 0, 8});
        control_sources.push_back(w.offsets[pos]);
        pos += step;
        continue;
      }
      add(8, 0, pos);
    }
    const int32_t code = t.length != 0 ? control_code(t.type) : -1;
    if (code >= 0) {
      add(code, static_cast<int32_t>(t.value), pos);
    } else if (t.length != 0 && t.type == KAVRO_TAG_PRESET) {
      const uint8_t* p = kavro_inline_preset.presets[t.value - 1];
      add(0, p[KAVRO_PRESET_GENDER], pos);
      add(1, p[KAVRO_PRESET_HEAD_SIZE], pos);
      add(2, p[KAVRO_PRESET_PITCH], pos);
      add(4, p[KAVRO_PRESET_ROUGHNESS], pos);
      add(5, p[KAVRO_PRESET_BREATHINESS], pos);
      add(7, 100, pos);
    } else {
      bytes.insert(bytes.end(), w.text + pos, w.text + pos + step);
      sources.insert(sources.end(), w.offsets + pos, w.offsets + pos + step);
    }
    pos += step;
  }
  for (kavro_control_mark& m : controls) {
    auto p = static_cast<std::size_t>(m.position);
    while (p < bytes.size() && white(bytes[p])) ++p;
    m.position = static_cast<int64_t>(p);
  }
  if (!w.replace(bytes, sources)) return false;
  if (!controls.empty()) {
    run.controls = static_cast<kavro_control_mark*>(std::malloc(controls.size() * sizeof(kavro_control_mark)));
    run.control_sources = static_cast<int64_t*>(std::malloc(controls.size() * sizeof(int64_t)));
    if (run.controls == nullptr || run.control_sources == nullptr) return false;
    std::memcpy(run.controls, controls.data(), controls.size() * sizeof(kavro_control_mark));
    std::memcpy(run.control_sources, control_sources.data(), controls.size() * sizeof(int64_t));
  }
  run.control_count = controls.size();
  return true;
}

// Sentence punctuation before the first word reads as blanks.
void blank_leading_punctuation(Working& w) {
  for (std::size_t pos = 0; pos < w.length;) {
    const kavro_inline_tag t = tag_at(w.text, w.length, pos);
    if (t.length != 0) {
      if (t.type == KAVRO_TAG_PHONES || (t.type == KAVRO_TAG_TEXT_MODE && t.value != 0)) return;
      pos += t.length;
      continue;
    }
    const char c = w.text[pos];
    if (c == '\t' || c == ' ') {
      ++pos;
    } else if (c == '\0' || in(c, "\n!(),.:;?")) {
      w.text[pos++] = ' ';
    } else {
      return;
    }
  }
}

// True when the text ends in a pause of its own (a pause annotation with a
// value, followed by nothing but punctuation and blanks).
bool ends_in_pause(const Working& w) {
  bool flag = false;
  for (std::size_t pos = 0; pos < w.length;) {
    const kavro_inline_tag t = tag_at(w.text, w.length, pos);
    if (t.length != 0) {
      if (t.type == KAVRO_TAG_PHONES) flag = false;
      if (t.type == KAVRO_TAG_PAUSE) flag = t.value > 0;
      pos += t.length;
      continue;
    }
    const char c = w.text[pos++];
    if (c != '\0' && !in(c, ".,!?;:\n()[]{}\"' \t")) flag = false;
  }
  return flag;
}

int map_markers(const Working& w, std::size_t source_length, const int64_t* index_positions,
                std::size_t index_count, const kavro_param_mark* marks, std::size_t mark_count, const Groups& g,
                kavro_pipeline_run& run) {
  const std::size_t count = index_count + mark_count;
  if (count == 0) return 0;
  run.positions = static_cast<int64_t*>(std::malloc(count * sizeof(int64_t)));
  run.marks = static_cast<kavro_index_mark*>(std::malloc(count * sizeof(kavro_index_mark)));
  if (run.positions == nullptr || run.marks == nullptr) return -3;
  for (std::size_t i = 0; i < count; ++i) run.positions[i] = -1;
  kavro_boundary_state state{0};
  std::size_t i = 0, j = 0, out = 0;
  int64_t previous_source = -1, previous_position = -1;
  while (i < index_count || j < mark_count) {
    const bool index = j >= mark_count || (i < index_count && index_positions[i] <= marks[j].source_offset);
    const int64_t source = index ? index_positions[i] : marks[j].source_offset;
    const std::size_t slot = index ? i : index_count + j;
    if (source < 0 || static_cast<uint64_t>(source) > source_length) return -1;
    if (!index && (marks[j].value < 0 || marks[j].value > 100)) return -1;
    if (source < previous_source) state.position = 0;
    previous_source = source;
    const auto position = static_cast<int64_t>(annotation_boundary(w.text, w.length, w.offsets, source, &state));
    if (position < previous_position) return -1;
    previous_position = position;
    run.marks[out++] = {position, static_cast<int32_t>(slot), index && g.cjk ? -2 : -1};
    // Generation reaches neither end: the start is at time 0, and what lies
    // at or behind the end gets the capture total once the run is done. A
    // place behind nothing but blanks and punctuation is the start too: the
    // rules reach an index there only once the first word is spoken.
    if (source == 0 || position == 0)
      run.positions[slot] = 0;
    else if (static_cast<uint64_t>(source) >= source_length)
      run.positions[slot] = kBeyondEnd;
    if (index) {
      ++i;
    } else {
      ++j;
    }
  }
  run.mark_count = count;
  return 0;
}

PV_TEXT_BLOB(pv_minus_words, "minus_words.txt")

// A row of minus_words.txt: the language, the word, and the word that must
// follow the number, or nothing.
struct MinusRow {
  std::string language, word, before;
};

// The rows of minus_words.txt, read once.
const std::vector<MinusRow>& minus_rows() {
  static const std::vector<MinusRow> rows = [] {
    std::vector<MinusRow> out;
    pv::text::each_blob_row(pv_minus_words_begin, pv_minus_words_end, [&out](const std::vector<std::string_view>& f) {
      if (f.size() >= 2)
        out.push_back({std::string(f[0]), std::string(f[1]), f.size() >= 3 ? std::string(f[2]) : std::string()});
    });
    return out;
  }();
  return rows;
}

// A word of the source (UTF-8) in lower case: the ASCII capitals and the
// Latin-1 ones (U+00C0..U+00DE but the multiplication sign), which is all
// the listed words' letters need (TEMPÉRATURE).
std::string lower_latin(std::string_view word) {
  std::string out(word);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (c >= 'A' && c <= 'Z') out[i] = static_cast<char>(c + 32);
    if (c != 0xC3 || i + 1 >= out.size()) continue;
    const auto next = static_cast<unsigned char>(out[i + 1]);
    if (next >= 0x80 && next <= 0x9E && next != 0x97) out[i + 1] = static_cast<char>(next + 32);
  }
  return out;
}

// A listed word that ends with a hyphen takes the dash only written right
// against it (D- 410 m): spaced from it (Groupe D - 3 points) the dash
// stays a pause. A row that names the word after the number holds only
// before it (gratuit - 6 ans; gratuit - 3 places is the pause).
bool minus_word(const Groups& g, int32_t dialect, std::string_view word, bool against, std::string_view after) {
  if (g.greek) return pv::text::greek::minus_after(word);
  const std::string_view language = g.german ? "de" : pv::text::locale_language(pv::text::locale_index(dialect));
  if (language.empty()) return false;
  const std::string lower = lower_latin(word);
  for (const auto& [code, listed, before] : minus_rows()) {
    if (code != language || (!before.empty() && before != after)) continue;
    if (listed == lower) return true;
    if (against && listed.size() == lower.size() + 1 && listed.back() == '-' && listed.starts_with(lower)) return true;
  }
  return false;
}

// The character at k of the working text is an ASCII digit.
bool digit_in(const Working& w, std::size_t k) { return k < w.length && w.text[k] >= '0' && w.text[k] <= '9'; }

// How far an equals sign is looked for on either side of a dash.
constexpr std::size_t kEquationReach = 48;

// An equals sign at or after from before the stretch ends (a period,
// semicolon, question or exclamation mark), within a short reach.
bool equals_follows(const Working& w, std::size_t from) {
  for (std::size_t k = from; k < w.length && k < from + kEquationReach; ++k) {
    const char c = w.text[k];
    if (c == '=') return true;
    if (c == '.' || c == ';' || c == '?' || c == '!') return false;
  }
  return false;
}

// An equals sign before at in the same stretch, within the same short
// reach, with only an equation's terms between: the right side of an
// equation (y = 2x - 5, f(x) = x - 5). A word between (x = 3 Jan - 5 Feb)
// makes it no equation's; so does a point that is no decimal point
// between two digits (y = 2.5x - 3), or a comma before a blank.
bool equals_before(const Working& w, std::size_t at) {
  // The most letters a term's unknowns run to (2xy).
  constexpr int kTermLetters = 2;
  int letters = 0;
  for (std::size_t k = at; k > 0 && at - k < kEquationReach; --k) {
    const char c = w.text[k - 1];
    if (c == '=') return true;
    letters = std::isalpha(static_cast<unsigned char>(c)) ? letters + 1 : 0;
    if (letters > kTermLetters) return false;
    if (c == '.' && k >= 2 && digit_in(w, k - 2) && digit_in(w, k)) continue;
    if (c == '.' || c == ';' || c == '?' || c == '!') return false;
    // A comma before a blank parts the equation from what follows it (x =
    // 5, 10-12 items); a decimal comma (2,5) does not.
    if (c == ',' && k < w.length && w.text[k] == ' ') return false;
  }
  return false;
}

// The hyphen at i stands against a term (a number of three digits at
// most, or an unknown) and a number of three digits at most, on an
// equation's right side: the equation's minus (y = 7-5, y = 2x-5). Longer
// numbers keep their hyphen (a span of years, a code: = 2020-2021).
bool short_term_minus(const Working& w, std::size_t i) {
  constexpr std::size_t kShortNumber = 3;
  if (i == 0 || !digit_in(w, i + 1)) return false;
  std::size_t after = i + 1;
  while (digit_in(w, after)) ++after;
  if (after - i - 1 > kShortNumber || (after < w.length && w.text[after] == '-')) return false;
  if (after < w.length && w.text[after] == '.' && digit_in(w, after + 1)) return false;
  const auto c = static_cast<unsigned char>(w.text[i - 1]);
  if (std::isalpha(c)) return equals_before(w, i);
  std::size_t before = i;
  while (before > 0 && digit_in(w, before - 1)) --before;
  if (before == i || i - before > kShortNumber) return false;
  if (before > 0 && (w.text[before - 1] == '-' || (w.text[before - 1] == '.' && digit_in(w, before - 2)))) return false;
  return equals_before(w, i);
}

// The row of sign_names.txt that holds the word of an equation's minus
// before a letter.
constexpr std::string_view kMinusBeforeLetter = "002D 0061";

// The hyphen at i has a blank on each side, a term before it (a digit, or
// a letter that is a word of its own or stands after a number, 2x) and a
// single letter after it, on an equation's right side (x = 5 - y).
bool unknown_minus(const Working& w, std::size_t i) {
  const auto letter = [&](std::size_t k) {
    return k < w.length && std::isalpha(static_cast<unsigned char>(w.text[k])) != 0;
  };
  const auto word_char = [&](std::size_t k) {
    return k < w.length && (letter(k) || static_cast<unsigned char>(w.text[k]) >= 0x80);
  };
  if (i < 2 || i + 2 >= w.length || w.text[i - 1] != ' ' || w.text[i + 1] != ' ') return false;
  if (!letter(i + 2) || word_char(i + 3) || digit_in(w, i + 3)) return false;
  const bool term = digit_in(w, i - 2) || (letter(i - 2) && (i < 3 || !word_char(i - 3)));
  return term && equals_before(w, i);
}

// An English clock hour's am or pm ends at end, and a clock hour with its
// own am or pm, or twelve with its noon or midnight, follows at digit (9am -
// 1pm, 9:00 am - 1:00 pm, 11 a.m. - 1 p.m., 9 am - 12 noon): the dash
// between is their range, which the English programs read once its blanks
// are closed; as the pause it said nothing. The meridiem's letters may each
// take a point (a.m.); start is then end, no letter closing the word.
bool english_hour_range(const Working& w, std::size_t start, std::size_t end, std::size_t digit) {
  // Where an am or pm at k ends (past its points), or 0.
  const auto marker_at = [&](std::size_t k) {
    if (k + 2 > w.length) return std::size_t{0};
    const bool points = w.text[k + 1] == '.';
    if (points && k + 4 > w.length) return std::size_t{0};
    const char a = w.text[k], m = w.text[points ? k + 2 : k + 1];
    const bool lower = (a == 'a' || a == 'p') && m == 'm', upper = (a == 'A' || a == 'P') && m == 'M';
    if (!lower && !upper) return std::size_t{0};
    const std::size_t e = points ? k + 3 + (w.text[k + 3] == '.') : k + 2;
    return e == w.length || !std::isalnum(static_cast<unsigned char>(w.text[e])) ? e : std::size_t{0};
  };
  if (start == end) {
    if (end < 4 || w.text[end - 1] != '.') return false;
    start = end - 4;
  }
  if (marker_at(start) != end || (end - start != 2 && w.text[start + 1] != '.')) return false;
  std::size_t before = start;
  if (before > 0 && w.text[before - 1] == ' ') --before;
  if (before == 0 || !digit_in(w, before - 1)) return false;
  std::size_t k = digit;
  while (digit_in(w, k) && k < digit + 3) ++k;
  if (k - digit > 2 || digit_in(w, k)) return false;
  if (k < w.length && (w.text[k] == ':' || w.text[k] == '.') && digit_in(w, k + 1) && digit_in(w, k + 2)) k += 3;
  if (k < w.length && w.text[k] == ' ') ++k;
  const auto twelve_word = [&](std::string_view word) {
    return w.text[digit] == '1' && digit_in(w, digit + 1) && w.text[digit + 1] == '2' && !digit_in(w, digit + 2) &&
           k + word.size() <= w.length && std::string_view(w.text + k, word.size()) == word &&
           (k + word.size() == w.length || !std::isalnum(static_cast<unsigned char>(w.text[k + word.size()])));
  };
  return marker_at(k) != 0 || twelve_word("noon") || twelve_word("midnight");
}

// An English month's name or its short form spans start to end after a
// day's number, and a day's number and a month's name follow at digit
// (3 Jan - 5 Feb, 3 January - 5 February): the dash between is the two
// dates' range, which the English dash step reads as such once the hyphen
// is back; as the pause it said nothing.
bool english_day_month_range(const Working& w, std::size_t start, std::size_t end, std::size_t digit) {
  const auto is_letter = [&](std::size_t k) {
    return k < w.length && std::isalpha(static_cast<unsigned char>(w.text[k])) != 0;
  };
  // The letters from k to to are a month's name or the start of one, three
  // letters at least (Jan, Sept, March), whatever their case.
  const auto month = [&](std::size_t k, std::size_t to) {
    static constexpr std::string_view kMonths[] = {"january", "february", "march",    "april",
                                                   "may",     "june",     "july",     "august",
                                                   "september", "october", "november", "december"};
    if (to - k < 3) return false;
    for (const std::string_view m : kMonths) {
      std::size_t n = 0;
      while (n < m.size() && k + n < to && static_cast<char>(w.text[k + n] | 0x20) == m[n]) ++n;
      if (k + n == to) return true;
    }
    return false;
  };
  if (!month(start, end)) return false;
  // A day of one or two digits, a blank before the month.
  if (start < 2 || w.text[start - 1] != ' ' || !digit_in(w, start - 2)) return false;
  std::size_t day = start - 2;
  if (day > 0 && digit_in(w, day - 1)) --day;
  if (day > 0 && (digit_in(w, day - 1) || is_letter(day - 1))) return false;
  std::size_t k = digit;
  while (digit_in(w, k) && k < digit + 3) ++k;
  if (k - digit > 2 || k >= w.length || w.text[k] != ' ') return false;
  std::size_t to = ++k;
  while (is_letter(to)) ++to;
  return month(k, to);
}

// A German clock's Uhr ends at end, after its hours and minutes, and a
// clock's hours and minutes follow at digit (9:00 Uhr - 18:00 Uhr): the dash
// between is their range, which the German clock rewrite reads as bis once
// the hyphen is back; as the pause it said nothing.
bool german_clock_range(const Working& w, std::size_t start, std::size_t end, std::size_t digit) {
  const auto clock_mark = [&](std::size_t k) { return k < w.length && (w.text[k] == ':' || w.text[k] == '.'); };
  if (end - start != 3 || (w.text[start] | 0x20) != 'u' || w.text[start + 1] != 'h' || w.text[start + 2] != 'r')
    return false;
  std::size_t before = start;
  if (before > 0 && w.text[before - 1] == ' ') --before;
  if (before < 3 || !digit_in(w, before - 1) || !digit_in(w, before - 2) || !clock_mark(before - 3) ||
      before < 4 || !digit_in(w, before - 4))
    return false;
  std::size_t k = digit;
  while (digit_in(w, k) && k < digit + 3) ++k;
  return k - digit <= 2 && clock_mark(k) && digit_in(w, k + 1) && digit_in(w, k + 2) && !digit_in(w, k + 3);
}

// The input step makes a dash with blanks round it between a word and a
// number a pause (a comma, or an em dash for the en dash). After a word
// that names a temperature (Temperature - 3 degrees, Θερμοκρασία - 3) the
// dash is the number's minus, which the pause lost. It is given back as
// the minus: the Greek front reads the dash with its blanks, so there the
// dash gets back its own character; the other voices read a minus written
// against its number, so there the hyphen is written so.
bool keep_temperature_minus(std::string_view source, int32_t dialect, const Groups& g, Working& w) {
  std::vector<char> bytes;
  std::vector<int64_t> sources;
  std::size_t copied = 0;
  const auto at_source = [&](std::size_t i) -> std::string_view {
    if (w.offsets[i] < 0 || static_cast<std::size_t>(w.offsets[i]) >= source.size()) return {};
    return source.substr(static_cast<std::size_t>(w.offsets[i]));
  };
  // The dash at i written as the minus against the number at digit, a
  // blank before it where blank says so.
  const auto minus_at = [&](std::size_t i, std::size_t digit, bool blank = false) {
    bytes.insert(bytes.end(), w.text + copied, w.text + i);
    sources.insert(sources.end(), w.offsets + copied, w.offsets + i);
    if (blank) {
      bytes.push_back(' ');
      sources.push_back(w.offsets[i]);
    }
    bytes.push_back('-');
    sources.push_back(w.offsets[i]);
    copied = digit;
  };
  for (std::size_t i = 0; i < w.length; ++i) {
    // Only what the source holds at the character's place is compared.
    const std::string_view from = at_source(i);
    if (from.empty()) continue;
    // A hyphen between blanks after a number, on an equation's right side
    // (y = 7 - 5): read by its name, as between a score's numbers, where
    // the equation's minus was meant; written against its number it is.
    if (!g.greek && w.text[i] == '-' && from[0] == '-' && i >= 2 && w.text[i - 1] == ' ' && digit_in(w, i - 2) &&
        i + 2 < w.length && w.text[i + 1] == ' ' && digit_in(w, i + 2) && equals_before(w, i)) {
      minus_at(i, i + 2);
      continue;
    }
    // One between blanks before an unknown (x = 5 - y, y = a - b, f(x) =
    // 3 - x) was taken for a pause, or dropped as before a word, and the
    // minus was lost: its word in the voice's language is said.
    if (!g.greek && w.text[i] == '-' && from[0] == '-' && unknown_minus(w, i)) {
      if (const char* minus = pv::text::sign_sequence_words(kMinusBeforeLetter, dialect)) {
        bytes.insert(bytes.end(), w.text + copied, w.text + i);
        sources.insert(sources.end(), w.offsets + copied, w.offsets + i);
        for (const char* c = minus; *c != '\0'; ++c) {
          bytes.push_back(*c);
          sources.push_back(w.offsets[i]);
        }
        copied = i + 1;
        continue;
      }
    }
    // So is one written against a term and a short number (y = 7-5, y =
    // 2x-5), which read as a range's or a compound's hyphen or not at all:
    // a blank goes before it.
    if (!g.greek && w.text[i] == '-' && from[0] == '-' && short_term_minus(w, i)) {
      minus_at(i, i + 1, true);
      continue;
    }
    const bool comma = w.text[i] == ',' && from[0] == '-';
    const std::size_t em_size = g.greek ? 3 : 1;
    const bool em = i + em_size <= w.length && from.starts_with("\xE2\x80\x93") &&
                    (g.greek ? std::memcmp(w.text + i, "\xE2\x80\x94", 3) == 0 : w.text[i] == '\x97');
    if (!comma && !em) continue;
    const std::size_t dash_end = comma ? i + 1 : i + em_size;
    std::size_t digit = dash_end;
    while (digit < w.length && (w.text[digit] == ' ' || w.text[digit] == '\t')) ++digit;
    if (digit >= w.length || w.text[digit] < '0' || w.text[digit] > '9') continue;
    std::size_t end = i;
    while (end > 0 && (w.text[end - 1] == ' ' || w.text[end - 1] == '\t')) --end;
    std::size_t start = end;
    while (start > 0 && (static_cast<unsigned char>(w.text[start - 1]) >= 0x80 ||
                         std::isalpha(static_cast<unsigned char>(w.text[start - 1]))))
      --start;
    // A meridiem with its points (11 a.m. - 1 p.m.) ends in no letter.
    if (start == end && comma && g.english && english_hour_range(w, start, end, digit)) {
      w.text[i] = '-';
      continue;
    }
    if (start == end || w.offsets[start] < 0 || w.offsets[end] < w.offsets[start] ||
        static_cast<std::size_t>(w.offsets[end]) > source.size())
      continue;
    const auto word = source.substr(static_cast<std::size_t>(w.offsets[start]),
                                    static_cast<std::size_t>(w.offsets[end] - w.offsets[start]));
    // On an equation's right side (y = 2x - 5, f(x) = x - 5) no step after
    // this one sees the equals sign any more, its name read by then: the
    // minus is written against its number, as a temperature's.
    const bool right_side = !g.greek && equals_before(w, end);
    // The word after the number, as the working text holds it.
    std::size_t after_start = digit;
    while (after_start < w.length && (digit_in(w, after_start) || w.text[after_start] == ' ')) ++after_start;
    std::size_t after_end = after_start;
    while (after_end < w.length && std::isalpha(static_cast<unsigned char>(w.text[after_end]))) ++after_end;
    const std::string_view after(w.text + after_start, after_end - after_start);
    if (!right_side && !minus_word(g, dialect, word, end == i, after)) {
      // An equation's minus after a term (3x - 7 = 11): the hyphen goes
      // back with its blanks, which the shared dash step reads as the minus
      // when an equals sign follows (the German and Portuguese dash steps
      // too, each its own); as the pause it was lost. The Greek front reads
      // its own.
      if (comma && !g.greek &&
          (equals_follows(w, digit) || (g.english && (english_hour_range(w, start, end, digit) ||
                          english_day_month_range(w, start, end, digit))) ||
           (g.german && german_clock_range(w, start, end, digit))))
        w.text[i] = '-';
      continue;
    }
    if (g.greek) {
      if (comma) w.text[i] = '-';
      else w.text[i + 2] = '\x93';
      continue;
    }
    minus_at(i, digit);
  }
  if (copied == 0) return true;
  bytes.insert(bytes.end(), w.text + copied, w.text + w.length);
  sources.insert(sources.end(), w.offsets + copied, w.offsets + w.length);
  return w.replace(bytes, sources);
}

// A standard's edition year after a colon (ISO 9001:2015, EN 60335-1:2012,
// ISO/IEC 27001:2022) is said after a pause, as a reader says it: the
// colon between digits was read as a clock's, a ratio's or by its name
// (zu, dos puntos, and a clock in Portuguese that lost the year's last
// digits). The colon becomes a comma and a blank. A standard's reference
// here is a code of capitals (two or more, a slash between two codes), a
// blank, a number that may carry parts after hyphens or points, then the
// colon and a year 1900-2099 that ends the number.
bool standard_year_colon(const Working& w, std::size_t i) {
  const auto digit = [&](std::size_t k) { return k < w.length && w.text[k] >= '0' && w.text[k] <= '9'; };
  const auto upper = [&](std::size_t k) { return k < w.length && w.text[k] >= 'A' && w.text[k] <= 'Z'; };
  if (w.text[i] != ':' || i == 0 || !digit(i - 1) || i + 5 > w.length) return false;
  for (std::size_t k = i + 1; k < i + 5; ++k)
    if (!digit(k)) return false;
  const std::string_view century(w.text + i + 1, 2);
  if (century != "19" && century != "20") return false;
  const std::size_t after = i + 5;
  if (after < w.length && (std::isalnum(static_cast<unsigned char>(w.text[after])) || w.text[after] == ':' ||
                           static_cast<unsigned char>(w.text[after]) >= 0x80))
    return false;
  // Back over the number and its parts to the blank before it.
  std::size_t start = i;
  while (start > 0 && (digit(start - 1) || w.text[start - 1] == '-' || w.text[start - 1] == '.')) --start;
  if (!digit(start) || start < 3 || w.text[start - 1] != ' ') return false;
  std::size_t code = start - 1;
  int capitals = 0;
  while (code > 0 && (upper(code - 1) || w.text[code - 1] == '/')) capitals += upper(--code) ? 1 : 0;
  if (capitals < 2 || w.text[code] == '/' || w.text[start - 2] == '/') return false;
  return code == 0 || !std::isalnum(static_cast<unsigned char>(w.text[code - 1]));
}

// The Castilian and the Portuguese programs read the edition's year
// themselves, as their readers say it (ISO 9001:2015: de dos mil quince,
// de dois mil e quinze), so the colon is left to them.
bool reads_standard_year_itself(int32_t dialect) {
  const std::string_view language = pv::text::locale_language(pv::text::locale_index(dialect));
  return language == "es" || language == "pt";
}

bool pause_before_standard_year(Working& w) {
  std::vector<char> bytes;
  std::vector<int64_t> sources;
  std::size_t copied = 0;
  for (std::size_t i = 0; i < w.length; ++i) {
    if (!standard_year_colon(w, i)) continue;
    bytes.insert(bytes.end(), w.text + copied, w.text + i);
    sources.insert(sources.end(), w.offsets + copied, w.offsets + i);
    bytes.insert(bytes.end(), {',', ' '});
    sources.insert(sources.end(), {w.offsets[i], w.offsets[i]});
    copied = i + 1;
  }
  if (copied == 0) return true;
  bytes.insert(bytes.end(), w.text + copied, w.text + w.length);
  sources.insert(sources.end(), w.offsets + copied, w.offsets + w.length);
  return w.replace(bytes, sources);
}

int prepare(int32_t dialect, const char* text, std::size_t length, int voice_tags, int32_t volume,
            int32_t words_per_minute, const kavro_render_voice& voice, const int64_t* index_positions,
            std::size_t index_count, const kavro_param_mark* marks, std::size_t mark_count, kavro_pipeline_run& run) {
  const Groups g(dialect);
  // 1. Pitch in force.
  run.pitch = pitch_in_force(voice, g);
  if (!((run.pitch >= 0 && run.pitch <= 100) || hz_pitch(run.pitch))) return -1;
  run.pitch_dial = hz_pitch(run.pitch) ? 65 : run.pitch;

  // 2. Input steps.
  Working w;
  // The blank after a lone initial is written twice, which keeps the
  // sentence going past the initial's period, except for English and
  // German: their sentence-end test reads a period and two blanks before a
  // capital or a number as a sentence's end, so the doubled blank ended the
  // sentence at every such initial ("J. Smith", "c. 1850", "S. 12") where
  // one blank leaves it to the initial's own test.
  const int double_initial_blank = g.english || g.german ? 0 : 1;
  const int read = english_input(text, length, voice_tags, g.cjk || g.greek ? 1 : 0, double_initial_blank, &w.text,
                                 &w.offsets, &w.length);
  if (read == -2) return -3;
  if (read != 0) return -1;
  if (!keep_temperature_minus(std::string_view(text, length), dialect, g, w)) return -3;
  if (!reads_standard_year_itself(dialect) && !pause_before_standard_year(w)) return -3;
  // Word segmentation: a word holding an index position or parameter mark
  // strictly inside it is kept, so the markers are handed over by source.
  {
    std::vector<int64_t> markers(index_positions, index_positions + index_count);
    for (std::size_t j = 0; j < mark_count; ++j) markers.push_back(marks[j].source_offset);
    if (wordseg_input(&w.text, &w.offsets, &w.length, dialect, markers.data(), markers.size()) != 0) return -3;
  }
  if (g.german) german_compact_input(w.text, w.offsets, &w.length, voice_tags);
  if (voice_tags && !g.cjk && normalize_word_voice_controls(&w.text, &w.offsets, &w.length, g.greek ? 1 : 0) != 0)
    return -3;
  if (g.german) {
    for (auto step : {&german_main_input, &german_dictionary_compound_input, &german_long_overlay_input,
                      &german_currency_input})
      if (step(&w.text, &w.offsets, &w.length, voice_tags) != 0) return -3;
  }

  // 3. Words-per-minute prefix, from source offset 0.
  bool prefixed = false;
  if (words_per_minute != 0) {
    char prefix[32];
    const int k = std::snprintf(prefix, sizeof prefix, "`vwpm%d ", words_per_minute);
    if (k <= 0 || k > 15 || w.length > std::numeric_limits<std::size_t>::max() / sizeof(int64_t) - 64) return -3;
    std::vector<char> bytes(prefix, prefix + k);
    std::vector<int64_t> sources(static_cast<std::size_t>(k), 0);
    bytes.insert(bytes.end(), w.text, w.text + w.length);
    sources.insert(sources.end(), w.offsets, w.offsets + w.length);
    if (!w.replace(bytes, sources)) return -3;
    prefixed = true;
  }

  // 4. Rate scan.
  bool hz_any = false;
  if ((prefixed || voice_tags) && w.length != 0) {
    for (std::size_t pos = 0; pos < w.length;) {
      const kavro_inline_tag t = tag_at(w.text, w.length, pos);
      if (t.type == KAVRO_TAG_WPM) {
        run.wpm_any = 1;
        if (t.value < 5) run.wpm_slow = 1;
      }
      if (t.type == KAVRO_TAG_PITCH && hz_pitch(static_cast<int32_t>(t.value))) hz_any = true;
      pos += t.length != 0 ? t.length : 1;
    }
  }
  run.hz = !g.cjk || hz_pitch(run.pitch) || hz_any ? 1 : 0;

  // 5-7. Preset expansion, redundant annotations, control extraction.
  bool extract = false;
  if (!g.cjk) {
    if (native_preset_speed_tags(&w.text, &w.offsets, &w.length) != 0 ||
        native_preset_inflection_tags(&w.text, &w.offsets, &w.length) != 0)
      return -3;
    extract = true;
  } else {
    if (run.hz && native_preset_speed_tags(&w.text, &w.offsets, &w.length) != 0) return -3;
    if (!remove_redundant(w, voice, run.pitch, volume, mark_count != 0, run.wpm_any != 0, run.hz != 0)) return -3;
    if (run.hz) {
      if (native_preset_inflection_tags(&w.text, &w.offsets, &w.length) != 0) return -3;
      extract = true;
    }
  }
  if (extract && !extract_controls(w, !g.cjk && run.wpm_slow, run)) return -3;
  run.controls_extracted = extract ? 1 : 0;
  run.volume = extract ? 100 : volume;
  if (run.control_count != 0) {
    run.control_slots = static_cast<kavro_control*>(std::calloc(run.control_count, sizeof(kavro_control)));
    if (run.control_slots == nullptr) return -3;
  }
  const int32_t voice_values[8] = {
      voice.gender,
      voice.head_size == 0 ? 50 : voice.head_size - 1,
      run.pitch_dial,
      voice.fluctuation_override == 0 ? 30 : voice.fluctuation_override - 1,
      voice.roughness,
      voice.breathiness,
      voice.speed_override != 0 ? (voice.speed_override < 0 ? 0 : voice.speed_override) : voice.speed,
      run.volume};
  std::memcpy(run.voice, voice_values, sizeof voice_values);

  // 8, 9. Leading punctuation and the trailing pause.
  bool trailing_pause = false;
  if (w.length != 0) {
    blank_leading_punctuation(w);
    trailing_pause = ends_in_pause(w);
  }
  run.pause_callback = !trailing_pause && voice.pause_mode == 1 ? 1 : 0;

  // 10. Markers.
  const int r = map_markers(w, length, index_positions, index_count, marks, mark_count, g, run);
  if (r != 0) return r;

  run.text = w.text;
  run.offsets = w.offsets;
  run.length = w.length;
  w.text = nullptr;
  w.offsets = nullptr;
  return 0;
}

}  // namespace

extern "C" {

int kavro_text_pipeline_prepare(int32_t dialect, const char* text, std::size_t length, int voice_tags,
                                int32_t volume, int32_t words_per_minute, const kavro_render_voice* voice,
                                const int64_t* index_positions, std::size_t index_count,
                                const kavro_param_mark* marks, std::size_t mark_count, kavro_pipeline_run* run) {
  if (run == nullptr) return -1;
  std::memset(run, 0, sizeof *run);
  if (text == nullptr || voice == nullptr || (index_count != 0 && index_positions == nullptr) ||
      (mark_count != 0 && marks == nullptr) || index_count >= (std::size_t{1} << 31) ||
      mark_count > (std::size_t{1} << 31) - 1 - index_count)
    return -1;
  const int r = prepare(dialect, text, length, voice_tags, volume, words_per_minute, *voice, index_positions,
                        index_count, marks, mark_count, *run);
  if (r != 0) kavro_text_pipeline_release(run);
  return r;
}

void kavro_text_pipeline_release(kavro_pipeline_run* run) {
  if (run == nullptr) return;
  std::free(run->text);
  std::free(run->offsets);
  std::free(run->controls);
  std::free(run->control_sources);
  std::free(run->marks);
  std::free(run->positions);
  std::free(run->control_slots);
  std::memset(run, 0, sizeof *run);
}

void kavro_text_pipeline_capture(const kavro_pipeline_run* run, int32_t dialect, int32_t volume, int32_t grid_switch,
                                 const kavro_render_voice* voice, const kavro_param_mark* marks,
                                 std::size_t mark_count, std::size_t index_count, kavro_session* session,
                                 kavro_pcm_callback pcm, kavro_index_callback index, void* context,
                                 kavro_capture* capture, kavro_render_state* state) {
  if (run == nullptr || voice == nullptr || session == nullptr || capture == nullptr || state == nullptr) return;
  const Groups g(dialect);
  std::memset(capture, 0, sizeof *capture);
  std::memset(state, 0, sizeof *state);
  const float rate = session->rate;
  capture->session = session;
  capture->sticky_switch = dialect == 0x20000 || dialect == 0x120000 ? 1 : 0;
  capture->default_volume = volume;
  capture->packed_volume_switch = g.cjk ? 1 : 0;
  capture->controls_drive_voice = run->hz;
  capture->pitch_code = -1;
  capture->speed_code = -1;
  capture->base_pitch_code = run->pitch_dial;
  capture->packed_frication_switch = g.german ? 1 : 0;
  capture->grid_switch = grid_switch;
  capture->head_size = run->voice[1];
  capture->roughness = run->voice[4];
  capture->breathiness = run->voice[5];
  capture->gender = run->voice[0];
  capture->rate = rate;
  std::memcpy(capture->base_voice, run->voice, sizeof capture->base_voice);
  capture->positions = run->positions;
  capture->positions_length = run->mark_count;
  capture->controls = run->control_slots;
  capture->control_capacity = run->control_count;
  capture->sequence_table = run->control_sources;
  capture->render = state;

  state->applied_head_size = run->voice[1];
  state->applied_roughness = run->voice[4];
  state->applied_breathiness = run->voice[5];
  state->applied_gender = run->voice[0];
  state->applied_rate = rate;
  // Until a control says otherwise, the controls drive the voice the items
  // would carry: the request's voice at its volume, no pitch or speed code
  // of its own (so neither pitch nor speed is rescaled).
  state->controls_voice = kavro_voice_record{volume,       -1, run->pitch_dial, -1, run->voice[1], run->voice[4],
                                             run->voice[5], run->voice[0], rate, 0, 0};
  state->voice = voice;
  state->marks = marks;
  state->index_count = static_cast<int64_t>(index_count);
  state->mark_count = static_cast<int64_t>(mark_count);
  // The render loop trims the trailing pause when the pause callback
  // reports pauses.
  state->pause_mode = run->pause_callback;
  if (hz_pitch(run->pitch))
    state->base_pitch_ratio = pitch_ratio(run->pitch);
  else if (g.german && voice->pitch_override == 0)
    state->base_pitch_ratio = (voice->pitch + 150) / 200.0;
  else
    state->base_pitch_ratio = 1.0;
  // The rule program hears the pitch dial among the request's voice values
  // and already speaks at it, so frames that no control or mark reaches keep
  // their own pitch: scaling them by the dial's ratio again would raise a
  // voice pitched at 81 to 1.7 times its pitch. Pitch controls are measured
  // against the dial (the base pitch code), so they still land on their pitch.
  state->mark_pitch_ratio = 1.0;
  state->sink.callback = pcm;
  state->sink.context = context;
  state->sink.gain = 1.0;
  state->sink.block_length = static_cast<std::size_t>(rate) / 100;
  state->sink.next_block_length = static_cast<std::size_t>(rate) / 50;
  // Speech rises from silence at the start and after each pause, over no
  // more than stops a click.
  state->sink.onset_length = kavro_onset_samples(rate);
  state->index_callback = index;
  state->index_context = context;
}

std::size_t annotation_boundary(const char* text, std::size_t length, const int64_t* offsets, int64_t wanted,
                                kavro_boundary_state* state) {
  if (text == nullptr || offsets == nullptr || length == 0 || state == nullptr) return 0;
  // The first byte (or annotation) from the source offset on.
  std::size_t p = state->position < length ? state->position : length;
  while (p < length && offsets[p] < wanted) {
    const kavro_inline_tag t = tag_at(text, length, p);
    p += t.length != 0 ? t.length : 1;
  }
  if (p > length) p = length;
  state->position = p;
  if (p == 0) return 0;
  // Back over the blanks and punctuation in front of it.
  while (p > 0 && (white(text[p - 1]) || in(text[p - 1], "!(),.:;?"))) --p;
  // At a word edge that is the place; inside a word, its end.
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  if (p < length) {
    const bool edge_before = p > 0 && s[p - 1] < 0x80 && !ascii_word(s[p - 1]);
    const bool edge_after = s[p] < 0x80 && !ascii_word(s[p]);
    if (edge_before || edge_after) return p;
  }
  while (p < length && (ascii_word(s[p]) || s[p] >= 0x80)) ++p;
  return p;
}

}  // extern "C"
