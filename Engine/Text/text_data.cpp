// The text tables' image, made by the build from the plain-text files of
// Engine/Text/data (pv-text-pack) and compiled into the library, so the
// engine needs no data files at run time and parses none at start.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "Engine/Text/text_blob.h"
#include "Engine/Text/text_tables_image.h"

PV_TEXT_BLOB(pv_text_tables_image, "text_tables.img")

namespace pv::text {

std::string_view embedded_tables_image() {
  return {pv_text_tables_image_begin, static_cast<std::size_t>(pv_text_tables_image_end - pv_text_tables_image_begin)};
}

const Tables& tables() {
  static const Tables* read = [] {
    auto* t = new Tables;  // views of the image, which lives as long
    std::string error;
    // The image is made and checked by the build: one that does not read is
    // a broken build, and no lookup could answer truly without it.
    if (!read_tables_image(embedded_tables_image(), *t, &error)) {
      std::fprintf(stderr, "parlandor: %s\n", error.c_str());
      std::abort();
    }
    return t;
  }();
  return *read;
}

uint32_t canonical_composite(uint32_t first, uint32_t second) {
  // Every second character of a pair is a mark or a vowel sign from
  // U+0300 on: the text between them needs no search.
  if (second < 0x300) return 0;
  if (first >= 0x1100 && first <= 0x1112 && second >= 0x1161 && second <= 0x1175)
    return 0xAC00 + (first - 0x1100) * 588 + (second - 0x1161) * 28;
  if (first >= 0xAC00 && first <= 0xD7A3 && (first - 0xAC00) % 28 == 0 && second >= 0x11A8 && second <= 0x11C2)
    return first + (second - 0x11A7);
  const auto& rows = tables().compositions;
  auto it = std::lower_bound(rows.begin(), rows.end(), std::pair<uint32_t, uint32_t>(first, second),
                             [](const CompositionRow& r, const std::pair<uint32_t, uint32_t>& key) {
                               return r.first != key.first ? r.first < key.first : r.second < key.second;
                             });
  return it != rows.end() && it->first == first && it->second == second ? it->composite : 0;
}

const char* latin_base(uint32_t cp) {
  const Tables& t = tables();
  const LatinRow* row = find_cp(t.latin, cp);
  return row != nullptr ? t.str(row->base) : nullptr;
}

}  // namespace pv::text
