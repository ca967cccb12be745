/*
 * Looks characters up in the shared tables and fills a caller's record with pointers into the
 * stored texts. kavro_character_read_native tries the native readings first and falls back to
 * kavro_character_read, which takes a letter's own reading or joins those of its base and marks.
 * kavro_character_extension_read goes another way: it follows the Latin letter rows down to a base
 * the dialect reads natively and collects diacritic names, which reading() later turns into output
 * text. Each of the three writes its result to *out only when it answers 1, so a failed call
 * leaves the caller's record as it was.
 */
#include "Engine/Text/character_readings.h"

#include <cstring>

#include "Engine/Text/text_tables.h"
#include "Engine/Text/unicode_names.h"

namespace pv::text {

namespace {


const char* text_of(const ReadingRow* row, int language) {
  // A character without a row gives null here, so callers can pass the result of find_cp straight
  // in.
  if (!row) return nullptr;
  return tables().str(language == 0 ? row->german : row->english);
}

// Adds the pieces of a reading text to r; false when there would be more
// than eight.
bool split_pieces(const char* text, character_reading& r) {
  // The German reading of 0xB1 below gives two pieces, starting at ".1plUs]" and ".1mi.0nUs]"; its
  // "`2" is passed over because no "[" follows the backquote.
  for (const char* p = std::strstr(text, "`["); p; p = std::strstr(p + 2, "`[")) {
    // The count runs on over several calls, so a base letter and its marks share the eight places.
    if (r.count == 8) return false;
    r.pieces[r.count++] = p + 2;
  }
  return true;
}

uint32_t spacing_to_combining(uint32_t mark) {
  switch (mark) {
    case 0x00A8: return 0x0308;
    case 0x00AF: case 0x02C9: return 0x0304;
    case 0x00B4: return 0x0301;
    case 0x00B8: return 0x0327;
    case 0x02C6: return 0x0302;
    case 0x02C7: return 0x030C;
    case 0x02D8: return 0x0306;
    case 0x02D9: return 0x0307;
    case 0x02DA: return 0x030A;
    case 0x02DB: return 0x0328;
    case 0x02DC: return 0x0303;
    case 0x02DD: return 0x030B;
    default: return mark;
  }
}

// The shift needs an index that is not negative; the entry points rule out an unknown dialect
// before they come here.
bool native_bit(uint32_t cp, int dialect_index) {
  const FlagRow* row = find_cp(tables().native_flags, cp);
  return row && ((row->flags >> dialect_index) & 1) != 0;
}

bool add_label(extension_reading& r, const char* label) {
  if (!label || r.count == 3) return false;
  r.labels[r.count++] = label;
  return true;
}

// Labels are added on the way back from the recursion, so the marks of the innermost letter come
// first. On false, r may be partly filled and has to be dropped.
bool extension(uint32_t cp, int dialect_index, extension_reading& r, int depth) {
  // Rows are followed at most four deep, which also ends a chain that leads back to itself.
  if (depth == 4) return false;
  if (native_bit(cp, dialect_index)) return false;
  // The character is itself a diacritic: its name is the whole reading, without a base letter.
  if (const char* label = accent_label(cp, dialect_index)) {
    r.base = 0;
    r.count = 0;
    return add_label(r, label);
  }
  const LatinLetterRow* row = find_cp(tables().latin_letters, cp);
  if (!row) return false;
  if (native_bit(row->base, dialect_index)) {
    r.base = row->base;
  } else if (!extension(row->base, dialect_index, r, depth + 1)) {
    return false;
  }
  for (uint32_t mark : row->mark) {
    if (mark == 0) break;
    // A mark without a name in this dialect, or a fourth label, fails the whole reading rather
    // than leaving a diacritic out.
    if (!add_label(r, accent_label(mark, dialect_index))) return false;
  }
  return true;
}

}  // namespace

const char* accent_label(uint32_t mark, int dialect_index) {
  if (dialect_index < 0 || dialect_index >= kDialects) return nullptr;
  // Spacing marks share the rows of the combining ones: 0x00B4 is looked up as 0x0301.
  mark = spacing_to_combining(mark);
  const Tables& t = tables();
  for (const MarkNameRow& row : t.mark_names) {
    if (row.mark == mark) return row.name[dialect_index] ? t.str(row.name[dialect_index]) : nullptr;
  }
  return nullptr;
}

int reading(TextOutput& out, const extension_reading& r) {
  std::size_t before = out.length();
  bool ok = true;
  if (r.base != 0) ok = out.add(" `ts2 ") && out.scalar(r.base) && out.add(" `ts0 ");
  for (int i = 0; ok && i < r.count; ++i) ok = out.say(r.labels[i]);
  if (!ok) {
    // A partly written reading is taken back, so a failure cannot leave the output inside the
    // "`ts2" run.
    out.truncate(before);
    return -1;
  }
  return 0;
}

}  // namespace pv::text

using namespace pv::text;

extern "C" int kavro_character_read(uint32_t cp, int language, character_reading* out) {
  if (!out || language < 0 || language > 1) return -1;
  const Tables& t = tables();
  character_reading r{};
  if (const ReadingRow* row = find_cp(t.letter_readings, cp)) {
    r.text = text_of(row, language);
    if (!split_pieces(r.text, r)) return -1;
    *out = r;
    return 1;
  }
  const LatinLetterRow* letter = find_cp(t.latin_letters, cp);
  if (!letter) return 0;
  // The spoken form has its own base and marks in the row, apart from those that extension()
  // follows.
  const ReadingRow* base = find_cp(t.letter_readings, letter->reading_base);
  if (!base) return 0;
  if (!split_pieces(text_of(base, language), r)) return -1;
  for (uint32_t mark : letter->reading_mark) {
    if (mark == 0) break;
    const ReadingRow* m = find_cp(t.mark_readings, mark);
    // One mark without a reading means no reading at all, not one that lacks the mark.
    if (!m) return 0;
    if (!split_pieces(text_of(m, language), r)) return -1;
  }
  r.text = nullptr;
  *out = r;
  return 1;
}

extern "C" int kavro_character_read_native(uint32_t cp, int language, character_reading* out) {
  if (!out || language < 0 || language > 1) return -1;
  const char* text = text_of(find_cp(tables().native_readings, cp), language);
  // Two German readings are fixed in the engine rather than in the table.
  if (language == 0 && cp == '+') text = "`[.1plUs]";
  if (language == 0 && cp == 0xB1) text = "`[.1plUs] `2 `[.1mi.0nUs]";
  // An empty stored text counts as none and goes on to the general reading.
  if (text && *text) {
    character_reading r{};
    r.text = text;
    if (!split_pieces(text, r)) return -1;
    *out = r;
    return 1;
  }
  return kavro_character_read(cp, language, out);
}

// Answers for the native table alone; a reading found through the fallback to kavro_character_read
// does not count.
extern "C" bool kavro_character_native_available(uint32_t cp, int language) {
  if (language < 0 || language > 1) return false;
  const char* text = text_of(find_cp(tables().native_readings, cp), language);
  return text && *text;
}

extern "C" bool kavro_character_native_available_language(uint32_t cp, int32_t dialect) {
  if (dialect == kDialectUsEnglish) return kavro_character_native_available(cp, 1);
  if (dialect == kDialectGerman) return kavro_character_native_available(cp, 0);
  int index = dialect_index(dialect);
  return index >= 0 && native_bit(cp, index);
}

extern "C" int kavro_character_extension_read(uint32_t cp, int32_t dialect, extension_reading* out) {
  int index = dialect_index(dialect);
  if (!out || index < 0) return -1;
  extension_reading r{};
  if (!extension(cp, index, r, 0)) return 0;
  *out = r;
  return 1;
}

extern "C" int kavro_character_latin_base(uint32_t cp, unsigned char* out) {
  if (!out) return -1;
  // Takes a single step: the row's base is given even if it has a row of its own.
  const LatinLetterRow* row = find_cp(tables().latin_letters, cp);
  if (!row) return 0;
  *out = static_cast<unsigned char>(row->base);
  return 1;
}
