// What the Canadian vowel rules read of a vowel's context: the segment and
// its targets (the French vowel rules' segment), the stress of the vowel
// and its word, the vowel's length and its neighbours' features, the
// context literals and the unit literals (vowels.data).
#pragma once

#include <cstdint>

#include "Engine/Languages/frfr61/vowels/vowel_context.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace frca61::vowels {

#define CANFREN_VOWEL_USES(X)                                                                                    \
  FREN_SEGMENT_USES(X)                                                                                           \
  X(Short, B3, "b3_target") X(Short, F4_end, "F4_end") X(Short, word_stress, "word_stress")                     \
  X(Real, span, "ph_span") X(Field, stress, "phone.stress") X(Field, ghost, "phone.diaph_ghost")                \
  X(Value, ghost_D, "phone.diaph_ghost=+D") X(Value, ghost_0, "phone.diaph_ghost=+0")                          \
  X(Value, long_, "phone.length=long") X(Value, son, "phone.sonority=son") X(Value, nas, "phone.manner_of_artic=nas") \
  X(Value, mid, "phone.height=mid") X(Value, back, "phone.backness=back") X(Value, named_w, "phone.name=w")    \
  X(Value, named_H, "phone.name=H") X(Text, v_lit_a, "v_lit_a") X(Text, v_lit_b, "v_lit_b")                    \
  X(Text, v_lit_c, "v_lit_c") X(Text, j_nuc, "acoustic.ph_fren_ph_j_nuc") X(Streams, v_unit_s, "v_unit_s")

using ::frfr61::vowels::cur_stress;
using ::frfr61::vowels::Rows;
using lang_common::acoustic::on;
using lang_common::acoustic::Segment;
using rvm::is;
using rvm::named;

// One of the listed streams has a boundary in the gap of phone-stream
// marks the mark lies in (the mark itself or another mark of the gap,
// never across a phone).
inline bool gap_has(rvm::Rule& r, uint32_t mark, int32_t phone, const rvm::use::Streams& list) {
  if (mark == 0) return false;
  for (int i = 0; i < list.count; ++i)
    if (r.boundary_over_marks(mark, phone, list.data()[i]) ||
        r.boundary_over_marks(mark, phone, list.data()[i], rvm::Dir::left))
      return true;
  return false;
}

}  // namespace frca61::vowels
