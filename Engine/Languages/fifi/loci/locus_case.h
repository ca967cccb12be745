// What the Finnish consonant rules of this folder name alike: the phone
// stream and the segment's edges, the formant targets at both ends, the
// phone features their conditions test, and the consonant in hand as they
// read it (the Italian consonants' SegmentCase: a test on a phone that is
// not there does not hold).
#pragma once

#include <cstdint>

#include "Engine/Languages/itit61/consonants/locus_rows.h"
#include "Engine/Languages/itit61/consonants/segment_case.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace fifi::loci {

#define FIN_SEGMENT_USES(X) \
  X(Stream, phone, "phone") X(Ptr, left, "seg_start_ptr") X(Ptr, right, "seg_end_ptr")

// The first value of each formant at the segment's start, the second at
// its end.
#define FIN_FORMANT_USES(X)                                                                     \
  X(Short, F1_start, "F1_onset") X(Short, F1_end, "F1_offset") X(Short, F2_start, "F2_onset")  \
  X(Short, F2_end, "F2_offset") X(Short, F3_start, "F3_onset") X(Short, F3_end, "F3_offset")   \
  X(Short, F4_start, "F4_onset") X(Short, F4_end, "F4_offset") X(Short, F5_start, "F5_onset")  \
  X(Short, F5_end, "F5_offset")

#define FIN_FEATURE_USES(X)                                                                                    \
  X(Value, con, "phone.class=con") X(Value, vow, "phone.class=vow") X(Value, glide, "phone.class=glide")      \
  X(Value, voiced, "phone.voicing=voic") X(Value, voiceless, "phone.voicing=~voic")                          \
  X(Value, son, "phone.sonority=son") X(Value, nonson, "phone.sonority=~son")                               \
  X(Value, stop, "phone.manner_of_artic=stop") X(Value, fric, "phone.manner_of_artic=fric")                  \
  X(Value, glid, "phone.manner_of_artic=glid") X(Value, lab, "phone.place_of_artic=lab")                     \
  X(Value, alv, "phone.place_of_artic=alv") X(Value, pal, "phone.place_of_artic=pal")                        \
  X(Value, vel, "phone.place_of_artic=vel") X(Value, high, "phone.place_of_artic=high")                      \
  X(Value, mid, "phone.place_of_artic=mid") X(Value, low, "phone.place_of_artic=low")                        \
  X(Value, front, "phone.backness=front") X(Value, back, "phone.backness=back")                              \
  X(Value, round, "phone.rounding=round") X(Value, unround, "phone.rounding=~round")                         \
  X(Value, long_, "phone.length=long") X(Value, short_, "phone.length=~long")                                \
  X(Value, after_h, "phone.after=h") X(Value, after_hh, "phone.after=hh") X(Field, stress, "phone.stress")

// The edge columns of the locus tables: each formant at the segment's
// start and at its end.
#define FIN_EDGE_COLUMNS(C)                                                                           \
  C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) \
  C(cell, F4_start) C(cell, F4_end) C(cell, F5_start) C(cell, F5_end)

using itit61::consonants::pick;
template <class U>
using ConsonantCase = itit61::consonants::SegmentCase<U>;

// The phones that pull an edge toward the palate: a palatal sonorant, or
// a front high unrounded phone.
template <class U>
rvm::Pred palatal_pull(const U& u) {
  using rvm::is;
  return (is(u.pal) && is(u.son)) || (is(u.front) && is(u.high) && is(u.unround));
}

}  // namespace fifi::loci
