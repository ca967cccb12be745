// What the rounded and nasal vowel rules read of the segment: its edges and
// neighbours, its syllable, word and phrase, the dialect, the literals and
// boundary lists of rounded_nasal.data, and every formant target.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/common/acoustic/targets.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace frca61::rounded_nasal {

#define CANFREN_VOWEL_USES(X)                                                                                     \
  X(Stream, phone, "phone") X(Ptr, left, "seg_ptr") X(Ptr, right, "seg_end_ptr")                                 \
  X(Short, F1_start, "f1_start") X(Short, F1_end, "f1_end") X(Short, F2_start, "f2_start")                      \
  X(Short, F2_end, "f2_end") X(Short, F3_start, "f3_start") X(Short, F3_end, "f3_end")                          \
  X(Short, F4_start, "f4_start") X(Short, F4_end, "f4_end") X(Short, F5_start, "f5_start")                      \
  X(Short, F5_end, "f5_end") X(Short, B1, "b1_target") X(Short, B2, "b2_target") X(Short, B3, "b3_target")      \
  X(Short, pole, "fnp_target") X(Short, zero, "fnz_target")                                                     \
  X(Ptr, word_right, "cur_word_ptr") X(Ptr, syll_left, "cur_syll_left") X(Ptr, syll_right, "cur_syll_right")   \
  X(Ptr, word_syll_left, "word_syll_start") X(Ptr, word_syll_right, "word_syll_end")                            \
  X(Ptr, nuc_left, "nucleus_start") X(Ptr, nuc_right, "nucleus_end") X(Ptr, phr_left, "phrase_start_ptr")       \
  X(Ptr, phr_right, "phrase_end_ptr") X(Short, syll_value, "syll_stress") X(Short, word_stress, "word_stress_level") \
  X(Short, dialect, "dialect_id") X(Short, canadian, "dialect_canadian") X(Field, stress, "phone.stress")      \
  X(Value, con, "phone.class=con") X(Value, vow, "phone.class=vow") X(Value, glid, "phone.manner_of_artic=glid") \
  X(Value, fric, "phone.manner_of_artic=fric") X(Value, nas, "phone.manner_of_artic=nas")                       \
  X(Value, son, "phone.sonority=son") X(Value, bilab, "phone.place_of_artic=bilab")                             \
  X(Value, labiodent, "phone.place_of_artic=labiodent") X(Value, alv, "phone.place_of_artic=alv")               \
  X(Value, pal, "phone.place_of_artic=pal") X(Value, vel, "phone.place_of_artic=vel")                           \
  X(Value, high, "phone.height=high") X(Value, low, "phone.height=low") X(Value, front, "phone.backness=front")  \
  X(Value, back, "phone.backness=back") X(Value, round, "phone.rounded=round")                                  \
  X(Value, nasalized, "phone.nasality=nasalized") X(Value, liaison, "phone.special=liaison")                   \
  X(Value, ghost_D, "phone.diaph_ghost=+D") X(Value, ghost_T, "phone.diaph_ghost=+T")                           \
  X(Value, devoiced, "phone.diaph_ghost=+0") X(Value, long_vowel, "phone.length=long")                          \
  X(Value, named_a, "phone.name=a") X(Value, named_l, "phone.name=l") X(Value, named_r, "phone.name=r")         \
  X(Value, named_i, "phone.name=i") X(Value, named_j, "phone.name=j") X(Value, named_z, "phone.name=z")         \
  X(Value, named_Z, "phone.name=Z") X(Value, named_v, "phone.name=v") X(Value, named_e, "phone.name=e")         \
  X(Value, named_y, "phone.name=y") X(Value, named_Y, "phone.name=Y") X(Value, named_a_nas, "phone.name=a~")    \
  X(Text, lit_a, "canfren.v_lit_a") X(Text, lit_b, "canfren.v_lit_b") X(Text, lit_f, "canfren.v_lit_f")         \
  X(Text, lit_m, "canfren.v_lit_m") X(Text, lit_n, "canfren.v_lit_n") X(Text, lit_p, "canfren.v_lit_p")         \
  X(Text, lit_q, "canfren.v_lit_q") X(Text, ph_j_nuc, "canfren.ph_fren_ph_j_nuc")                               \
  X(Text, ph_x, "canfren.ph_fren_ph_x") X(Text, ph_i, "canfren.ph_canfren_ph_i")                                \
  X(Text, ph_y, "canfren.ph_fren_ph_y") X(Streams, unit_s, "canfren.v_unit_s")                                  \
  X(Streams, unit_t, "canfren.v_unit_t") X(Streams, unit_u, "canfren.v_unit_u")

using lang_common::acoustic::on;
using lang_common::acoustic::Segment;
using lang_common::acoustic::when;
using rvm::equals;
using rvm::is;
using rvm::named;

template <class T>
using Rows = rvm::Row<const typename T::Values*>;

// The program speaks Canadian French (always, in this program: the test
// stays because the rules are told for both dialects).
template <class U>
bool canadian(rvm::Rule& r, const U& u) {
  return u.dialect.get(r) == u.canadian.get(r);
}

// The mark after the nucleus: after the vowel, or after the nasal glide
// (v_lit_m) that follows it; 0 when the vowel is the stream's last phone.
template <class U>
uint32_t nucleus_end(rvm::Rule& r, const U& u) {
  if (!(r.scan(u.right, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone))) return 0;
  const rvm::PtrVar after = r.ptr_local();
  if (r.text(u.lit_m) && r.keep_scan(after)) return after.get(r);
  return u.right.get(r);
}

// A boundary of the list lies in the gap at the pointer's mark.
template <class U, class P>
bool edge_at(rvm::Rule& r, const U& u, const P& at, const rvm::use::Streams& list) {
  return r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.scan_to_boundary(list);
}

// From the mark: one or more consonants or glides, then perhaps the
// schwa's phone, then perhaps a liaison phone, and a boundary of the list
// right after the last of them.
template <class U>
bool consonants_to_edge(rvm::Rule& r, const U& u, uint32_t mark, const rvm::use::Streams& list) {
  if (mark == 0) return false;
  const rvm::PtrVar at = r.ptr_local(mark);
  const auto from_here = [&] { return r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone); };
  const auto step = [&] { return r.over_token() && r.keep_scan(at); };
  int count = 0;
  while (from_here() && (r.is(u.con) || r.is(u.glid)) && step()) {
    ++count;
    if (edge_at(r, u, at, list)) return true;
  }
  if (count == 0) return false;
  if (from_here() && r.text(u.ph_x) && r.keep_scan(at) && edge_at(r, u, at, list)) return true;
  if (from_here() && r.is(u.liaison) && step() && edge_at(r, u, at, list)) return true;
  return false;
}

// The next phone matches the literal and a boundary of the list follows
// it, directly or (with liaison) after one liaison phone.
template <class U>
bool next_then_edge(rvm::Rule& r, const U& u, const rvm::use::Text& lit, const rvm::use::Streams& list,
                    bool liaison = true) {
  const rvm::PtrVar at = r.ptr_local();
  if (!(r.scan(u.right, u.phone, rvm::rightwards, rvm::unfenced) && r.text(lit) && r.keep_scan(at))) return false;
  if (edge_at(r, u, at, list)) return true;
  return liaison && r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) && r.is(u.liaison) &&
         r.over_token() && r.keep_scan(at) && edge_at(r, u, at, list);
}

}  // namespace frca61::rounded_nasal
