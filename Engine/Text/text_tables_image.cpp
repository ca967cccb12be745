/*
 * Turns the tables into one block of bytes and back into spans that point into that block without
 * copying rows. The image is a header followed by one section per table: an 8-byte length, the raw
 * rows, and zeros up to the next 8-byte bound. Writer and reader both walk each_table, so its
 * order is the section order. read_tables_image checks the header first, then the section sizes,
 * and last the offsets inside the rows, since each stage relies on the one before; the checksum is
 * compared only by tables_image_intact.
 */
#include "Engine/Text/text_tables_image.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "Engine/Runtime/program/rvm_data.h"

namespace pv::text {

namespace {

constexpr char kMagic[8] = {'p', 'v', 't', 'e', 'x', 't', 't', 'b'};
// layout() sees only sizes and counts. A change it cannot see, such as swapping two fields of
// equal size, is told apart only by a new number here.
constexpr uint32_t kFormat = 1;

// The shapes the image's rows were written in: a build whose rows or
// language counts differ reads the bytes differently, so it refuses them.
constexpr uint32_t layout() {
  const uint32_t shape[] = {kLocalLanguages,       kLocales,           kDialects,
                            kLocalBlock,           sizeof(NameRow),    sizeof(CldrRow),
                            sizeof(MultiRow),      sizeof(CompositionRow), sizeof(CompatRow),
                            sizeof(LatinRow),      sizeof(RangeRow),   sizeof(GreekLabelRow),
                            sizeof(LatinLetterRow), sizeof(ReadingRow), sizeof(FlagRow),
                            sizeof(MarkNameRow)};
  // The multiplication between steps makes the order of the values count, and unsigned overflow
  // simply wraps.
  uint32_t h = 2166136261u;
  for (uint32_t v : shape) h = (h ^ v) * 16777619u;
  return h;
}

struct Header {
  char magic[8];
  uint32_t format;
  uint32_t layout;
  uint64_t checksum;  // of the bytes behind the header
  uint64_t blocks_per_language;
  uint32_t sections;
  uint32_t reserved;
};
// The fields fill 40 bytes without gaps. As a multiple of 8, this also puts the first section on
// an 8-byte bound.
static_assert(sizeof(Header) == 40);

// The pool offsets of each kind of row that holds them.
template <typename F> void pooled(const NameRow& r, F&& f) { f(r.english); f(r.german); }
template <typename F> void pooled(const CldrRow& r, F&& f) { f(r.key); f(r.german); f(r.english); }
template <typename F> void pooled(const MultiRow& r, F&& f) { f(r.key); for (uint32_t n : r.name) f(n); }
// Serves emoji_keys, whose rows are bare offsets. An offset field added to any row type must be
// added to its overload too, or the range check in read_tables_image will not cover it.
template <typename F> void pooled(uint32_t r, F&& f) { f(r); }
template <typename F> void pooled(const CompatRow& r, F&& f) { f(r.text); }
template <typename F> void pooled(const LatinRow& r, F&& f) { f(r.base); f(r.german); f(r.english); }
template <typename F> void pooled(const GreekLabelRow& r, F&& f) {
  f(r.key); f(r.german); for (uint32_t n : r.locale) f(n);
}
template <typename F> void pooled(const MarkNameRow& r, F&& f) { for (uint32_t n : r.name) f(n); }
template <typename F> void pooled(const ReadingRow& r, F&& f) { f(r.german); f(r.english); }

// Counts by walking empty tables, so the number follows each_table by itself.
uint32_t count_sections() {
  uint32_t n = 0;
  Tables t;
  each_table([&](auto&, auto) { ++n; }, t);
  return n;
}

// The outer remainder turns 8 into 0 for a size already on the bound: 45 gets 3 zeros, 48 gets
// none.
void pad(std::string& out) { out.append((8 - out.size() % 8) % 8, '\0'); }

// A C string pool is safe to read at offset o when o lies inside it and the
// pool ends with a NUL.
bool ends_in_nul(std::span<const char> bytes) { return !bytes.empty() && bytes.back() == '\0'; }

}  // namespace

std::string tables_image(const Tables& t) {
  // Room for the header, which is filled in last because its checksum needs the finished sections.
  std::string out(sizeof(Header), '\0');
  each_table([&](const auto& rows, auto) {
    // The length leaves out the padding: three NameRows of 12 bytes record 36 and are followed by
    // 4 zeros. An empty table records 0 and has no rows.
    const uint64_t bytes = rows.size() * sizeof(rows[0]);
    out.append(reinterpret_cast<const char*>(&bytes), sizeof bytes);
    out.append(reinterpret_cast<const char*>(rows.data()), bytes);
    pad(out);
  }, t);
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.format = kFormat;
  h.layout = layout();
  h.checksum = rvm::image_checksum(out.data() + sizeof(Header), out.size() - sizeof(Header));
  h.blocks_per_language = t.blocks_per_language;
  h.sections = count_sections();
  std::memcpy(out.data(), &h, sizeof h);
  return out;
}

// Compares the checksum alone, not the magic, format or layout. The header is copied out, so the
// image may lie at any address.
bool tables_image_intact(std::string_view image) {
  Header h{};
  if (image.size() < sizeof h) return false;
  std::memcpy(&h, image.data(), sizeof h);
  return h.checksum == rvm::image_checksum(image.data() + sizeof h, image.size() - sizeof h);
}

bool read_tables_image(std::string_view image, Tables& out, std::string* error) {
  out = Tables{};
  auto refuse = [&](const std::string& what) {
    // Spans set before the fault was found are dropped again, so a refusal leaves no partial
    // tables.
    out = Tables{};
    if (error != nullptr) *error = "text tables image: " + what;
    return false;
  };
  Header h{};
  if (image.size() < sizeof h || std::memcmp(image.data(), kMagic, sizeof kMagic) != 0)
    return refuse("not a text tables image");
  // Section positions are aligned relative to the start of the image, so rows are aligned in
  // memory only if the start is too.
  if (reinterpret_cast<uintptr_t>(image.data()) % 8 != 0) return refuse("not on an 8-byte bound");
  std::memcpy(&h, image.data(), sizeof h);
  if (h.format != kFormat || h.layout != layout() || h.sections != count_sections())
    return refuse("stale: made for format " + std::to_string(h.format) + " with row layout " +
                  std::to_string(h.layout) + ", this engine reads format " + std::to_string(kFormat) +
                  " with row layout " + std::to_string(layout()) + "; rebuild it");

  std::size_t pos = sizeof h;
  std::string fault;
  int index = 0;
  each_table([&](auto& rows, auto) {
    using Row = typename std::remove_reference_t<decltype(rows)>::element_type;
    // each_table cannot be stopped midway, so after the first fault the remaining calls do
    // nothing.
    if (!fault.empty()) return;
    uint64_t bytes = 0;
    if (image.size() - pos < sizeof bytes) {
      fault = "cut short before section " + std::to_string(index);
      return;
    }
    std::memcpy(&bytes, image.data() + pos, sizeof bytes);
    pos += sizeof bytes;
    // Compared with the bytes left, because pos + bytes could overflow on a huge claimed length.
    // pos never exceeds the image size, so the subtraction cannot wrap.
    if (bytes > image.size() - pos || bytes % sizeof(Row) != 0) {
      fault = "section " + std::to_string(index) + " claims " + std::to_string(bytes) + " bytes of " +
              std::to_string(image.size() - pos) + " left";
      return;
    }
    // The rows are searched where they lie: sections start on 8-byte
    // bounds, so an image the build aligns holds every row aligned.
    rows = {reinterpret_cast<const Row*>(image.data() + pos), static_cast<std::size_t>(bytes / sizeof(Row))};
    pos += static_cast<std::size_t>(bytes);
    // Skips the padding, but no further than the end of the image, which keeps pos within it.
    pos += std::min<std::size_t>((8 - pos % 8) % 8, image.size() - pos);
    ++index;
  }, out);
  if (!fault.empty()) return refuse(fault);
  if (pos != image.size()) return refuse(std::to_string(image.size() - pos) + " bytes behind the last section");
  out.blocks_per_language = static_cast<std::size_t>(h.blocks_per_language);

  // The offsets every lookup follows, checked once here.
  if (!ends_in_nul(out.strings) || out.strings[0] != '\0') return refuse("the string pool is damaged");
  // For 33 names this asks for 3 blocks per language and 30 block offsets over the 10 languages.
  // The block count comes from the header, so it is checked against the names as well.
  if (out.local_codepoints.size() != out.names.size() ||
      out.blocks_per_language != (out.names.size() + kLocalBlock - 1) / kLocalBlock ||
      out.local_blocks.size() != out.blocks_per_language * kLocalLanguages ||
      (!out.local_blocks.empty() && !ends_in_nul(out.local_text)))
    return refuse("the local names do not fit the names");
  index = 0;
  each_table([&](const auto& rows, auto kind) {
    const auto section = index++;
    if (!fault.empty()) return;
    // A section's highest offset says whether any lies outside: a whole
    // section is checked without a test per offset.
    if constexpr (std::is_same_v<decltype(kind), PoolOffsets>) {
      uint32_t highest = 0;
      for (const auto& row : rows) pooled(row, [&](uint32_t offset) { highest = std::max(highest, offset); });
      if (!rows.empty() && highest >= out.strings.size())
        fault = "section " + std::to_string(section) + " points past the string pool";
    } else if constexpr (std::is_same_v<decltype(kind), LocalOffsets>) {
      uint32_t highest = 0;
      for (uint32_t offset : rows) highest = std::max(highest, offset);
      // With no names, both the blocks and their text may be empty; without the test for rows, 0
      // >= 0 would refuse such an image.
      if (!rows.empty() && highest >= out.local_text.size()) fault = "a local names block lies past the names";
    }
  }, out);
  if (!fault.empty()) return refuse(fault);
  return true;
}

}  // namespace pv::text
