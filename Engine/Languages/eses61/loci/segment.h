// The Castilian consonant in hand as its locus and target rules see it:
// the phone between seg_start and seg_end, its neighbours on the phone
// stream, its formant edges, and the phone fields and literals their
// conditions name. The segment view itself (places, rows, edge targets)
// is the acoustic stage's (common/acoustic/segment.h), bound here to the
// Castilian names: the left edge of a formant is its start target.
#pragma once

#include <initializer_list>
#include <span>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace eses61::loci {

using lang_common::acoustic::on;
using lang_common::acoustic::Segment;
using lang_common::acoustic::when;

// The segment, its formant edges, and the phone values and literals.
#define ESES61_SEGMENT_USES(X)                         \
  X(Stream, phone, "phone")                            \
  X(Ptr, left, "seg_start")                            \
  X(Ptr, right, "seg_end")                             \
  X(Short, F1_start, "f1_left")                        \
  X(Short, F1_end, "f1_right")                         \
  X(Short, F2_start, "f2_left")                        \
  X(Short, F2_end, "f2_right")                         \
  X(Short, F3_start, "f3_left")                        \
  X(Short, F3_end, "f3_right")                         \
  X(Short, F4_start, "f4_left")                        \
  X(Short, F4_end, "f4_right")                         \
  X(Short, F5_start, "f5_left")                        \
  X(Short, F5_end, "f5_right")                         \
  X(Field, stress, "phone.stress")                     \
  X(Value, con, "phone.class=con")                     \
  X(Value, vow, "phone.class=vow")                     \
  X(Value, voiced, "phone.voicing=voic")               \
  X(Value, voiceless, "phone.voicing=~voic")           \
  X(Value, sonorant, "phone.sonority=son")             \
  X(Value, obstruent, "phone.sonority=~son")           \
  X(Value, stop, "phone.manner_of_artic=stop")         \
  X(Value, fric, "phone.manner_of_artic=fric")         \
  X(Value, nasal, "phone.manner_of_artic=nas")         \
  X(Value, glide, "phone.manner_of_artic=glid")        \
  X(Value, lab, "phone.place_of_artic=lab")            \
  X(Value, intd, "phone.place_of_artic=intd")          \
  X(Value, dent, "phone.place_of_artic=dent")          \
  X(Value, alv, "phone.place_of_artic=alv")            \
  X(Value, pal, "phone.place_of_artic=pal")            \
  X(Value, vel, "phone.place_of_artic=vel")            \
  X(Value, high, "phone.height=high")                  \
  X(Value, low, "phone.height=low")                    \
  X(Value, front, "phone.backness=front")              \
  X(Value, back, "phone.backness=back")                \
  X(Value, a, "phone.name=a")                          \
  X(Value, e, "phone.name=e")                          \
  X(Value, i, "phone.name=i")                          \
  X(Value, o, "phone.name=o")                          \
  X(Value, u, "phone.name=u")                          \
  X(Value, y, "phone.name=y")                          \
  X(Value, w, "phone.name=w")                          \
  X(Value, N, "phone.name=N")                          \
  X(Value, L, "phone.name=L")                          \
  X(Value, r, "phone.name=r")                          \
  X(Value, R, "phone.name=R")                          \
  X(Value, l, "phone.name=l")                          \
  X(Value, s, "phone.name=s")                          \
  X(Value, z, "phone.name=z")                          \
  X(Value, d, "phone.name=d")                          \
  X(Value, t, "phone.name=t")                          \
  X(Value, m, "phone.name=m")                          \
  X(Value, g, "phone.name=g")                          \
  X(Value, pause, "phone.name=#")                      \
  X(Text, phone_w, "loci.phone_w")                     \
  X(Text, phone_y, "loci.phone_y")                     \
  X(Text, phone_l, "loci.phone_l")                     \
  X(Text, phone_r, "loci.phone_r")                     \
  X(Text, phone_D, "loci.phone_D")                     \
  X(Text, phone_n, "loci.phone_n")                     \
  X(Text, phone_i, "loci.phone_i")                     \
  X(Text, phone_u, "loci.phone_u")                     \
  X(Text, phone_e, "loci.phone_e")                     \
  X(Text, phone_a, "loci.phone_a")                     \
  X(Text, phone_o, "loci.phone_o")                     \
  X(Text, phone_m, "loci.phone_m")                     \
  X(Text, phone_pause, "loci.phone_pause")             \
  X(Text, phone_mu, "loci.phone_mu")                   \
  X(Streams, syllable_edge, "loci.syllable_edge")

// The first of the rows (of the table named) whose condition holds applies its table row (a
// row without one only ends the search); true when one held.
template <class U, class Shape>
bool pick(const Segment<U>& s, const rvm::use::Table<Shape>&,
          std::initializer_list<rvm::Row<const typename Shape::Values*>> rows) {
  return s.first(std::span<const rvm::Row<const typename Shape::Values*>>(rows.begin(), rows.size()));
}

}  // namespace eses61::loci
