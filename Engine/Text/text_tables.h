// The constant character tables of the text front ends, in the layouts the
// lookups search: sorted rows, one string pool addressed by 32-bit offsets
// (offset 0 is the empty string), and the localized names front-coded in
// blocks of 16. The build parses the data files into them once and
// compiles them in as an image (text_tables_image.h); a process searches
// that image where it lies, after checking it on first use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace pv::text {

struct DataFiles {
  std::string_view names, local_names, cldr, multi_names, emoji_keys, emoji_presentation,
      compositions, compat, latin, latin_letters, greek, greek_native, greek_labels, mark_names,
      native_flags, readings;
};

constexpr int kLocalLanguages = 10;  // German, then the nine locale languages
constexpr int kLocales = 9;
constexpr int kDialects = 13;
constexpr int kLocalBlock = 16;

struct NameRow { uint32_t cp, english, german; };
struct CldrRow { uint32_t key, german, english; };
struct MultiRow { uint32_t key; uint32_t name[kLocales]; };
struct CompositionRow { uint32_t first, second, composite; };
struct CompatRow { uint32_t cp, text; };
struct LatinRow { uint32_t cp, base, german, english; };
struct RangeRow { uint32_t first, last; };
struct GreekLabelRow { uint32_t key, german; uint32_t locale[kLocales]; };

// One precomposed Latin letter: its ASCII base, the code point whose own
// reading starts its reading, the marks read after that, and all its marks.
struct LatinLetterRow {
  uint32_t cp;
  uint32_t base;
  uint32_t reading_base;
  uint32_t reading_mark[3];
  uint32_t mark[3];
};
struct ReadingRow { uint32_t cp, german, english; };
struct FlagRow { uint32_t cp; uint16_t flags; };
struct MarkNameRow { uint32_t mark; uint32_t name[kDialects]; };

// The tables as the build makes them, each in its own vector.
struct TableData {
  std::vector<char> strings;  // the pool
  std::vector<NameRow> names;
  std::vector<uint32_t> local_codepoints;  // the code points of `names`, in order
  std::vector<uint32_t> local_blocks;      // per language, one offset per block
  std::vector<char> local_text;
  std::size_t blocks_per_language = 0;
  std::vector<CldrRow> cldr;
  std::vector<MultiRow> multi;
  std::vector<uint32_t> emoji_keys;  // key offsets, byte order
  std::vector<RangeRow> emoji_presentation;
  std::vector<CompositionRow> compositions;
  std::vector<CompatRow> compat;
  std::vector<LatinRow> latin;
  std::vector<LatinLetterRow> latin_letters;
  std::vector<uint32_t> greek;
  std::vector<uint32_t> greek_native;
  std::vector<GreekLabelRow> greek_labels;
  std::vector<MarkNameRow> mark_names;
  std::vector<FlagRow> native_flags;
  std::vector<ReadingRow> native_readings;
  std::vector<ReadingRow> letter_readings;
  std::vector<ReadingRow> mark_readings;
};

// The tables the lookups search: views of a TableData or of the image the
// library embeds (text_tables_image.h), the same tables under the same names.
struct Tables {
  std::span<const char> strings;
  std::span<const NameRow> names;
  std::span<const uint32_t> local_codepoints;
  std::span<const uint32_t> local_blocks;
  std::span<const char> local_text;
  std::size_t blocks_per_language = 0;
  std::span<const CldrRow> cldr;
  std::span<const MultiRow> multi;
  std::span<const uint32_t> emoji_keys;
  std::span<const RangeRow> emoji_presentation;
  std::span<const CompositionRow> compositions;
  std::span<const CompatRow> compat;
  std::span<const LatinRow> latin;
  std::span<const LatinLetterRow> latin_letters;
  std::span<const uint32_t> greek;
  std::span<const uint32_t> greek_native;
  std::span<const GreekLabelRow> greek_labels;
  std::span<const MarkNameRow> mark_names;
  std::span<const FlagRow> native_flags;
  std::span<const ReadingRow> native_readings;
  std::span<const ReadingRow> letter_readings;
  std::span<const ReadingRow> mark_readings;

  const char* str(uint32_t offset) const { return strings.data() + offset; }
};

// Walks the tables of one or more TableData or Tables side by side in one
// fixed order (the image's), calling f(table..., kind) with the same table
// of each and a kind, one of the tags below.
struct PlainValues {};   // code points and other values
struct PoolOffsets {};   // rows holding offsets into the string pool
struct LocalOffsets {};  // offsets into the front-coded local names
template <typename F, typename... T>
void each_table(F&& f, T&... t) {
  f(t.strings..., PlainValues{});
  f(t.names..., PoolOffsets{});
  f(t.local_codepoints..., PlainValues{});
  f(t.local_blocks..., LocalOffsets{});
  f(t.local_text..., PlainValues{});
  f(t.cldr..., PoolOffsets{});
  f(t.multi..., PoolOffsets{});
  f(t.emoji_keys..., PoolOffsets{});
  f(t.emoji_presentation..., PlainValues{});
  f(t.compositions..., PlainValues{});
  f(t.compat..., PoolOffsets{});
  f(t.latin..., PoolOffsets{});
  f(t.latin_letters..., PlainValues{});
  f(t.greek..., PlainValues{});
  f(t.greek_native..., PlainValues{});
  f(t.greek_labels..., PoolOffsets{});
  f(t.mark_names..., PoolOffsets{});
  f(t.native_flags..., PlainValues{});
  f(t.native_readings..., PoolOffsets{});
  f(t.letter_readings..., PoolOffsets{});
  f(t.mark_readings..., PoolOffsets{});
}

// A view of built tables, valid while they live.
Tables view_of(const TableData& d);

// The process's tables, the embedded image checked on the first call
// (thread-safe).
const Tables& tables();

// Builds tables from the given files (the build does, for the image).
void build_tables(const DataFiles& files, TableData& out);

// Sorted-table searches: the first row whose key is not less than the
// search key, accepted only on equality.
template <typename Row>
const Row* find_cp(std::span<const Row> rows, uint32_t cp) {
  std::size_t lo = 0, hi = rows.size();
  while (lo < hi) {
    std::size_t mid = lo + (hi - lo) / 2;
    if (rows[mid].cp < cp) lo = mid + 1; else hi = mid;
  }
  return lo < rows.size() && rows[lo].cp == cp ? &rows[lo] : nullptr;
}
bool contains_cp(std::span<const uint32_t> sorted, uint32_t cp);

// The character a canonical pair composes to (a Hangul syllable by its
// arithmetic, any other pair from `compositions`), or 0 when the two
// stay apart.
uint32_t canonical_composite(uint32_t first, uint32_t second);

// The letter a Latin letter outside Windows-1252 is read as where the text
// has no byte for it (a for U+0101, L for U+0141, which has no
// decomposition): the letter its name is built on, from `latin`; null for
// any other character.
const char* latin_base(uint32_t cp);

// Byte-wise comparison of a pooled, NUL-terminated key with a text.
int compare_key(const char* key, std::string_view text);

}  // namespace pv::text
