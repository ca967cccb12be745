// The text tables' image, made by the build from the plain-text files of
// Engine/Text/data (pv-text-pack) and compiled into the library, so the
// engine needs no data files at run time and parses none at start.
#include <cstdio>
#include <cstdlib>
#include <string>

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

}  // namespace pv::text
