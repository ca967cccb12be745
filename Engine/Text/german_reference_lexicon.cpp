// The German reference lexicon, read once from its data file (word, tab,
// reading; Windows-1252 bytes) compiled into the library. The rows point
// into the file's bytes, which live as long as the library.
#include "Engine/Text/german_reference_lexicon.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Text/lexicon_override.h"
#include "Engine/Text/spr_notation.h"
#include "Engine/Text/text_blob.h"

PV_TEXT_BLOB(pv_german_reference_lexicon, "german/reference_lexicon.tsv")

namespace pv::text {
namespace german_reference_lexicon {
namespace {

// The file is checked by its test; one that breaks the table's promises
// (sorted unique words, readings the phonetic reader takes) is a broken
// build, and a lookup over it could not answer truly.
[[noreturn]] void broken(std::size_t line, const char* why) {
  std::fprintf(stderr, "parlandor: german/reference_lexicon.tsv line %zu: %s\n", line, why);
  std::abort();
}

int compare(const rvm_dict_entry& a, const rvm_dict_entry& b) {
  std::size_t shorter = static_cast<std::size_t>(a.key_length < b.key_length ? a.key_length : b.key_length);
  int c = std::memcmp(a.key, b.key, shorter);
  if (c != 0) return c;
  return a.key_length == b.key_length ? 0 : (a.key_length < b.key_length ? -1 : 1);
}

kavro_override_table read_table() {
  const char* begin = pv_german_reference_lexicon_begin;
  const char* end = pv_german_reference_lexicon_end;
  std::size_t lines = 0;
  for (const char* p = begin; p < end; ++p) lines += (*p == '\n');
  auto* rows = new rvm_dict_entry[lines + 1];
  std::size_t count = 0;
  std::size_t line = 0;
  for (const char* p = begin; p < end;) {
    const char* stop = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    if (stop == nullptr) stop = end;
    ++line;
    const char* tab = static_cast<const char*>(std::memchr(p, '\t', static_cast<std::size_t>(stop - p)));
    if (p != stop && *p != '#') {
      if (tab == nullptr || tab == p || tab + 1 == stop) broken(line, "not word, tab, reading");
      rvm_dict_entry row{p, static_cast<int32_t>(tab - p), tab + 1, static_cast<int32_t>(stop - tab - 1)};
      if (kavro_german_lexicon_validate_spr(row.text, static_cast<std::size_t>(row.text_length)) != 1) {
        broken(line, "the reading is no phonetic block");
      }
      if (count > 0 && compare(rows[count - 1], row) >= 0) broken(line, "out of order or repeated");
      rows[count++] = row;
    }
    p = stop + 1;
  }
  return {rows, count};
}

}  // namespace
}  // namespace german_reference_lexicon

const kavro_override_table* reference_view() {
  static const kavro_override_table table = german_reference_lexicon::read_table();
  return &table;
}

}  // namespace pv::text
