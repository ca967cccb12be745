// What the phonetic print-outs write on "sprout" (logical file 8): a text,
// or a literal of input characters as the text it spells; and whether a
// token of a stream begins at a mark, where a print-out opens a word or a
// syllable.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::sprout {

// A literal of input characters as the text it spells.
inline std::string spelled(const rvm::use::Text& t) {
  const rvm_field_decl& f = rvm::stream_decl(t.stream)->fields[0];
  std::string out;
  for (int i = 0; i < t.count; ++i) out += f.value_names[t.data()[i]];
  return out;
}
inline void write(rvm::Rule& r, const std::string& text) { r.print(kFileSprout, text.c_str()); }
inline void write(rvm::Rule& r, const rvm::use::Text& t) { write(r, spelled(t)); }

// A token of the stream begins at the mark.
inline bool begins(rvm::Rule& r, uint32_t mark, int32_t stream) {
  if (!r.on_stream(mark, stream)) return false;
  const uint32_t t = r.step(mark, stream);
  return t != 0 && !rvm::is_mark(t);
}

}  // namespace lang_common::sprout
