// What the vowel target rules read of a segment's context: the segment's
// edges and its neighbours' features, the stress of the vowel, its syllable
// and its word, the dialect, the one-phone literals and the boundary lists
// (vowels.data), and the segment's formant targets.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/common/acoustic/targets.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace frfr61::vowels {

// The segment, its neighbours and its F1 to F3 edge targets.
#define FREN_SEGMENT_USES(X)                                                                                     \
  X(Stream, phone, "phone") X(Ptr, left, "seg_ptr") X(Ptr, right, "seg_end_ptr")                                \
  X(Short, F1_start, "f1_start") X(Short, F1_end, "f1_end") X(Short, F2_start, "f2_start")                     \
  X(Short, F2_end, "f2_end") X(Short, F3_start, "f3_start") X(Short, F3_end, "f3_end")                         \
  X(Value, vow, "phone.class=vow") X(Value, bilabial, "phone.place_of_artic=bilab")                            \
  X(Value, labiodental, "phone.place_of_artic=labiodent") X(Value, alveolar, "phone.place_of_artic=alv")       \
  X(Value, palatal, "phone.place_of_artic=pal") X(Value, velar, "phone.place_of_artic=vel")                    \
  X(Value, front, "phone.backness=front")

// The fuller context of the vowel rules: stress, word and dialect, the
// features and phones their rows name, the literals and the boundaries.
#define FREN_VOWEL_USES(X)                                                                                       \
  FREN_SEGMENT_USES(X)                                                                                           \
  X(Ptr, word_end, "cur_word_ptr") X(Short, syll_stress, "syll_stress")                                        \
  X(Short, word_stress, "word_stress_level") X(Real, duration, "seg_dur") X(Short, dialect, "dialect_id")      \
  X(Short, standard, "dialect_standard") X(Field, stress, "phone.stress")                                      \
  X(Value, son, "phone.sonority=son") X(Value, fric, "phone.manner_of_artic=fric")                             \
  X(Value, high, "phone.height=high") X(Value, mid, "phone.height=mid") X(Value, round, "phone.rounded=round") \
  X(Value, nasalized, "phone.nasality=nasalized") X(Value, named_k, "phone.name=k")                            \
  X(Value, named_l, "phone.name=l") X(Value, named_r, "phone.name=r") X(Value, named_j, "phone.name=j")        \
  X(Value, named_nj, "phone.name=nj") X(Value, named_H, "phone.name=H") X(Value, named_i, "phone.name=i")      \
  X(Value, named_y, "phone.name=y") X(Value, named_w, "phone.name=w") X(Value, named_a, "phone.name=a")        \
  X(Text, P30, "acoustic.P30") X(Text, P31, "acoustic.P31") X(Text, P32, "acoustic.P32")                       \
  X(Text, P33, "acoustic.P33") X(Text, P34, "acoustic.P34") X(Text, W2, "acoustic.W2")                         \
  X(Text, ph_i, "acoustic.ph_stanfren_ph_i") X(Text, ph_e, "acoustic.ph_stanfren_ph_e")                        \
  X(Text, ph_E, "acoustic.ph_stanfren_ph_E") X(Text, ph_a_nas, "acoustic.ph_stanfren_ph_a_nas")                \
  X(Text, ph_y, "acoustic.ph_fren_ph_y") X(Text, ph_j_nuc, "acoustic.ph_fren_ph_j_nuc")                        \
  X(Streams, word_edge, "acoustic.word_edge") X(Streams, syllable_edge, "acoustic.syllable_edge")              \
  X(Streams, phrase_edge, "acoustic.phrase_edge")

// The target columns of the tables and the limits a row's test reads.
#define FREN_F123_COLUMNS(C) \
  C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)
#define FREN_F123_LIMIT_COLUMNS(C) FREN_F123_COLUMNS(C) C(list, numbers)

using lang_common::acoustic::F1e;
using lang_common::acoustic::F1s;
using lang_common::acoustic::F2e;
using lang_common::acoustic::F2s;
using lang_common::acoustic::F3e;
using lang_common::acoustic::F3s;
using lang_common::acoustic::kNoTarget;
using lang_common::acoustic::on;
using lang_common::acoustic::Segment;
using rvm::is;
using rvm::named;

// A rule's rows: the first that holds applies its table row.
template <class T>
using Rows = rvm::Row<const typename T::Values*>;

// The stress tests of the rules: the vowel's own phone has stress s.
template <class U>
bool cur_stress(const Segment<U>& n, const U& u, int16_t s) {
  return n.holds(rvm::equals(u.stress, s), n.self());
}
// The program in force is the France French one.
template <class U>
bool france(rvm::Rule& r, const U& u) {
  return u.dialect.get(r) == u.standard.get(r);
}
// The segment ends where the current word ends.
template <class U>
bool ends_word(rvm::Rule& r, const U& u) {
  return r.same(u.right, u.word_end);
}
// A row's first limit (a duration in ms).
inline rvm::Real limit(const rvm::use::TableList& l) { return rvm::Real(static_cast<int32_t>(l[0])); }

}  // namespace frfr61::vowels
