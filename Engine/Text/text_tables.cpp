/*
 * Parses the tab-separated data texts into searchable tables whose strings lie once each in a
 * shared pool of NUL-terminated bytes. build_tables drives the work: texts are cut into rows, code
 * points are read as hexadecimal, strings become 32-bit offsets handed out by the Pool, and the
 * filled vectors are sorted, except for the emoji presentation ranges. The localized names are
 * stored in parallel to the names table, so that one has to be filled and sorted first. view_of
 * lays spans over the result, and compare_key orders keys the same way as the sorts here.
 */
#include "Engine/Text/text_tables.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace pv::text {

namespace {

// Rows of a data file: lines split at tabs, comments and blank lines skipped.
template <typename F>
void for_each_row(std::string_view file, F&& f) {
  // The vector is reused from row to row and its views point into file, so a callback that keeps a
  // field must copy it or add it to the pool.
  std::vector<std::string_view> fields;
  std::size_t pos = 0;
  while (pos < file.size()) {
    std::size_t end = file.find('\n', pos);
    if (end == std::string_view::npos) end = file.size();
    std::string_view line = file.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\0') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    fields.clear();
    std::size_t start = 0;
    // This runs at least once, so a callback may use f[0] unchecked. Adjacent tabs give an empty
    // field: 41, tab, tab, x splits into "41", "" and "x".
    for (;;) {
      std::size_t tab = line.find('\t', start);
      fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
      if (tab == std::string_view::npos) break;
      start = tab + 1;
    }
    f(fields);
  }
}

// Each digit shifts the value up by four bits, so "0101" gives 0x101, or 257. An empty field gives
// 0, which is how an absent column ends up in a row.
uint32_t hex(std::string_view s) {
  uint32_t v = 0;
  for (char c : s) {
    v <<= 4;
    if (c >= '0' && c <= '9') v |= static_cast<uint32_t>(c - '0');
    else if (c >= 'A' && c <= 'F') v |= static_cast<uint32_t>(c - 'A' + 10);
    else if (c >= 'a' && c <= 'f') v |= static_cast<uint32_t>(c - 'a' + 10);
  }
  return v;
}

// The lead byte carries the length and the top bits, each following byte six more bits. U+00E9
// takes the second branch: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
void append_utf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// A sequence key written as blank-separated code points, as UTF-8.
std::string key_text(std::string_view hexes) {
  // "0031 20E3" becomes the four bytes 31 E2 83 A3.
  std::string out;
  std::size_t pos = 0;
  while (pos < hexes.size()) {
    std::size_t end = hexes.find(' ', pos);
    if (end == std::string_view::npos) end = hexes.size();
    // A doubled blank leaves an empty piece. Without the test it would append a NUL, and strcmp
    // would then see the key end there.
    if (end > pos) append_utf8(out, hex(hexes.substr(pos, end - pos)));
    pos = end + 1;
  }
  return out;
}

// The strings of the tables, each kept once: a string seen before answers
// its first offset. The set holds where each string lies in the bytes
// (offset and length), so a lookup hashes the text it is given and copies
// nothing; only a new string is appended.
class Pool {
 public:
  // Hash and Same hold a pointer to the vector itself, not to its data, so they stay valid when
  // the pool grows and reallocates. Whatever the vector held is replaced by one NUL, which makes
  // offset 0 the empty string.
  explicit Pool(std::vector<char>& bytes)
      : bytes_(bytes), seen_(1 << 16, Hash{&bytes_}, Same{&bytes_}) {
    bytes_.assign(1, '\0');
  }
  uint32_t add(std::string_view s) {
    if (s.empty()) return 0;
    auto it = seen_.find(s);
    if (it != seen_.end()) return static_cast<uint32_t>(*it >> 32);
    // The first string added lands at offset 1; if it is "abc", it takes four bytes with its NUL
    // and the next one starts at 5.
    auto offset = static_cast<uint32_t>(bytes_.size());
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    bytes_.push_back('\0');
    // The bytes must be in the pool before this insert, because the set hashes the new place by
    // reading its text back from there.
    seen_.insert(static_cast<uint64_t>(offset) << 32 | static_cast<uint32_t>(s.size()));
    return offset;
  }

 private:
  static std::string_view text(const std::vector<char>& bytes, uint64_t place) {
    return {bytes.data() + (place >> 32), static_cast<std::size_t>(place & 0xFFFFFFFFu)};
  }
  struct Hash {
    using is_transparent = void;
    const std::vector<char>* bytes;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    // A place has to hash exactly like the text it points to, or find() with a string_view would
    // miss strings already stored.
    std::size_t operator()(uint64_t place) const { return (*this)(text(*bytes, place)); }
  };
  struct Same {
    using is_transparent = void;
    const std::vector<char>* bytes;
    // Comparing the numbers is enough between two places, since add never stores the same text
    // twice.
    bool operator()(uint64_t a, uint64_t b) const { return a == b; }
    bool operator()(std::string_view a, uint64_t b) const { return a == text(*bytes, b); }
    bool operator()(uint64_t a, std::string_view b) const { return text(*bytes, a) == b; }
  };
  // Declared before seen_, whose constructor arguments take its address: members are initialized
  // in this order.
  std::vector<char>& bytes_;
  std::unordered_set<uint64_t, Hash, Same> seen_;
};

// Rows may be shorter than their table is wide. A missing column reads as empty, and so becomes
// pool offset 0 or the value 0.
std::string_view field(const std::vector<std::string_view>& f, std::size_t i) {
  return i < f.size() ? f[i] : std::string_view();
}

template <typename Row>
void sort_by_cp(std::vector<Row>& rows) {
  // The sort is stable, so rows with the same code point keep their file order and find_cp answers
  // the first of them.
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.cp < b.cp; });
}

// Needs t.names filled and sorted. Entry i of each language belongs to t.names[i], so a code point
// found only in the local names text is dropped, and one without a local row gets empty names.
void build_local_names(const DataFiles& files, TableData& t) {
  std::unordered_map<uint32_t, std::vector<std::string>> by_cp;
  for_each_row(files.local_names, [&](const std::vector<std::string_view>& f) {
    std::vector<std::string> names(kLocalLanguages);
    for (int l = 0; l < kLocalLanguages; ++l) names[static_cast<std::size_t>(l)] = std::string(field(f, 1 + static_cast<std::size_t>(l)));
    // emplace keeps the first row when a code point occurs twice.
    by_cp.emplace(hex(f[0]), std::move(names));
  });
  t.local_codepoints.clear();
  for (const NameRow& r : t.names) t.local_codepoints.push_back(r.cp);
  std::size_t count = t.local_codepoints.size();
  // Rounds up: 33 names need (33 + 15) / 16 = 3 blocks, the last holding a single name.
  t.blocks_per_language = (count + kLocalBlock - 1) / kLocalBlock;
  t.local_blocks.assign(t.blocks_per_language * kLocalLanguages, 0);
  t.local_text.clear();
  static const std::string empty;
  // Each code point's row, found once for all the languages.
  std::vector<const std::vector<std::string>*> rows(count, nullptr);
  for (std::size_t i = 0; i < count; ++i) {
    auto it = by_cp.find(t.local_codepoints[i]);
    if (it != by_cp.end()) rows[i] = &it->second;
  }
  for (int l = 0; l < kLocalLanguages; ++l) {
    for (std::size_t b = 0; b < t.blocks_per_language; ++b) {
      t.local_blocks[static_cast<std::size_t>(l) * t.blocks_per_language + b] = static_cast<uint32_t>(t.local_text.size());
      const std::string* previous = &empty;
      for (std::size_t i = b * kLocalBlock; i < std::min(count, (b + 1) * kLocalBlock); ++i) {
        const std::string& name = rows[i] == nullptr ? empty : (*rows[i])[static_cast<std::size_t>(l)];
        std::size_t shared = 0;
        // The first name of a block shares nothing, so a reader can start decoding at any block
        // without the one before it.
        if (i != b * kLocalBlock) {
          while (shared < name.size() && shared < previous->size() && shared < 0xFFFF &&
                 name[shared] == (*previous)[shared])
            ++shared;
        }
        // An entry is the shared length in two bytes, low byte first, then the rest of the name
        // and a NUL. After "LETTER A", the name "LETTER B" shares 7 bytes and is stored as 07 00
        // 42 00. The cap of 0xFFFF above keeps the length within its two bytes.
        t.local_text.push_back(static_cast<char>(shared & 0xFF));
        t.local_text.push_back(static_cast<char>(shared >> 8));
        t.local_text.insert(t.local_text.end(), name.begin() + static_cast<std::ptrdiff_t>(shared), name.end());
        t.local_text.push_back('\0');
        previous = &name;
      }
    }
  }
}

}  // namespace

// Walks both structures in step and points each span at its vector. The block count is no table,
// so it is copied separately. Growing a vector of d afterwards can leave its span dangling.
Tables view_of(const TableData& d) {
  Tables t;
  t.blocks_per_language = d.blocks_per_language;
  each_table([](const auto& rows, auto& view, auto) { view = {rows.data(), rows.size()}; }, d, t);
  return t;
}

bool contains_cp(std::span<const uint32_t> sorted, uint32_t cp) {
  return std::binary_search(sorted.begin(), sorted.end(), cp);
}

// Compares unsigned bytes, as strcmp does in the sorts of build_tables; signed bytes would order
// non-ASCII UTF-8 differently and mislead a binary search. Key "ab" against text "abc" gives -1,
// key "abc" against "ab" gives 1.
int compare_key(const char* key, std::string_view text) {
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    auto k = static_cast<unsigned char>(key[i]);
    auto c = static_cast<unsigned char>(text[i]);
    if (k == 0) return -1;  // the key is a proper prefix of the text
    if (k != c) return k < c ? -1 : 1;
  }
  return key[i] == '\0' ? 0 : 1;
}

// The pool is reset, but most row vectors are only appended to, so t should come in empty. Rows
// are built in braces, which evaluate left to right, so the same files give the same offsets.
void build_tables(const DataFiles& files, TableData& t) {
  Pool pool(t.strings);

  for_each_row(files.names, [&](const std::vector<std::string_view>& f) {
    t.names.push_back({hex(f[0]), pool.add(field(f, 1)), pool.add(field(f, 2))});
  });
  sort_by_cp(t.names);
  build_local_names(files, t);

  for_each_row(files.cldr, [&](const std::vector<std::string_view>& f) {
    t.cldr.push_back({pool.add(key_text(f[0])), pool.add(field(f, 1)), pool.add(field(f, 2))});
  });
  for_each_row(files.multi_names, [&](const std::vector<std::string_view>& f) {
    MultiRow row{};
    row.key = pool.add(key_text(f[0]));
    for (int i = 0; i < kLocales; ++i) row.name[i] = pool.add(field(f, 1 + static_cast<std::size_t>(i)));
    t.multi.push_back(row);
  });
  for_each_row(files.emoji_keys, [&](const std::vector<std::string_view>& f) {
    t.emoji_keys.push_back(pool.add(key_text(f[0])));
  });
  // Offsets follow the order of insertion, not of the text, so the strings themselves are
  // compared. The pool does not grow during a sort, which keeps the pointers valid.
  auto by_key = [&](uint32_t a, uint32_t b) { return std::strcmp(t.strings.data() + a, t.strings.data() + b) < 0; };
  std::sort(t.cldr.begin(), t.cldr.end(), [&](const CldrRow& a, const CldrRow& b) { return by_key(a.key, b.key); });
  std::sort(t.multi.begin(), t.multi.end(), [&](const MultiRow& a, const MultiRow& b) { return by_key(a.key, b.key); });
  std::sort(t.emoji_keys.begin(), t.emoji_keys.end(), by_key);

  // These ranges keep the order of the file.
  for_each_row(files.emoji_presentation, [&](const std::vector<std::string_view>& f) {
    t.emoji_presentation.push_back({hex(f[0]), hex(field(f, 1))});
  });
  for_each_row(files.compositions, [&](const std::vector<std::string_view>& f) {
    t.compositions.push_back({hex(f[0]), hex(field(f, 1)), hex(field(f, 2))});
  });
  std::sort(t.compositions.begin(), t.compositions.end(), [](const CompositionRow& a, const CompositionRow& b) {
    return a.first != b.first ? a.first < b.first : a.second < b.second;
  });
  for_each_row(files.compat, [&](const std::vector<std::string_view>& f) {
    t.compat.push_back({hex(f[0]), pool.add(field(f, 1))});
  });
  sort_by_cp(t.compat);
  for_each_row(files.latin, [&](const std::vector<std::string_view>& f) {
    t.latin.push_back({hex(f[0]), pool.add(field(f, 1)), pool.add(field(f, 2)), pool.add(field(f, 3))});
  });
  sort_by_cp(t.latin);
  for_each_row(files.latin_letters, [&](const std::vector<std::string_view>& f) {
    LatinLetterRow r{};
    r.cp = hex(f[0]);
    // The emptiness test also covers a row without this column, where f[1] would not exist. Only
    // the first byte of the field is kept.
    r.base = field(f, 1).empty() ? 0 : static_cast<unsigned char>(f[1][0]);
    r.reading_base = hex(field(f, 2));
    for (int i = 0; i < 3; ++i) {
      r.reading_mark[i] = hex(field(f, 3 + static_cast<std::size_t>(i)));
      r.mark[i] = hex(field(f, 6 + static_cast<std::size_t>(i)));
    }
    t.latin_letters.push_back(r);
  });
  sort_by_cp(t.latin_letters);
  for_each_row(files.greek, [&](const std::vector<std::string_view>& f) { t.greek.push_back(hex(f[0])); });
  std::sort(t.greek.begin(), t.greek.end());
  for_each_row(files.greek_native, [&](const std::vector<std::string_view>& f) { t.greek_native.push_back(hex(f[0])); });
  std::sort(t.greek_native.begin(), t.greek_native.end());
  for_each_row(files.greek_labels, [&](const std::vector<std::string_view>& f) {
    GreekLabelRow r{};
    // The key is the field's own text here, not a list of code points as in the emoji tables.
    r.key = pool.add(f[0]);
    r.german = pool.add(field(f, 1));
    for (int i = 0; i < kLocales; ++i) r.locale[i] = pool.add(field(f, 2 + static_cast<std::size_t>(i)));
    t.greek_labels.push_back(r);
  });
  std::sort(t.greek_labels.begin(), t.greek_labels.end(),
            [&](const GreekLabelRow& a, const GreekLabelRow& b) { return by_key(a.key, b.key); });
  for_each_row(files.mark_names, [&](const std::vector<std::string_view>& f) {
    MarkNameRow r{};
    r.mark = hex(f[0]);
    for (int i = 0; i < kDialects; ++i) r.name[i] = pool.add(field(f, 1 + static_cast<std::size_t>(i)));
    t.mark_names.push_back(r);
  });
  std::sort(t.mark_names.begin(), t.mark_names.end(),
            [](const MarkNameRow& a, const MarkNameRow& b) { return a.mark < b.mark; });
  for_each_row(files.native_flags, [&](const std::vector<std::string_view>& f) {
    t.native_flags.push_back({hex(f[0]), static_cast<uint16_t>(hex(field(f, 1)))});
  });
  sort_by_cp(t.native_flags);
  for_each_row(files.readings, [&](const std::vector<std::string_view>& f) {
    // The first column picks the table and the code point comes second. The strings enter the pool
    // before the tag is looked at, so a row with another tag adds no row but still leaves its
    // strings there.
    ReadingRow r{hex(field(f, 1)), pool.add(field(f, 2)), pool.add(field(f, 3))};
    if (f[0] == "native") t.native_readings.push_back(r);
    else if (f[0] == "letter") t.letter_readings.push_back(r);
    else if (f[0] == "mark") t.mark_readings.push_back(r);
  });
  sort_by_cp(t.native_readings);
  sort_by_cp(t.letter_readings);
  sort_by_cp(t.mark_readings);
}

}  // namespace pv::text
