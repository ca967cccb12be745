// What the vowel target rules share: their view of the segment (its
// phone and neighbours, the word's and phrase's starts, the syllable's
// stress, the one-phone strings their rows test and the targets) and the
// shape of their tables.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace ptbr::vowels {

// The segment and its neighbours, the word's start, the syllable's stress,
// the nasal pole and zero and the F1 to F3 targets.
#define POR_VOWEL_USES(X)                                                                                   \
  X(Stream, phone, "phone") X(Ptr, left, "cur_phone") X(Ptr, right, "cur_phone_end")                          \
  X(Ptr, word_start, "word_start_ptr") X(Short, unstressed, "syll_unstressed")                                      \
  X(Value, vow, "phone.class=vow") X(Value, nas, "phone.manner_of_artic=nas")                                 \
  X(Value, glid, "phone.manner_of_artic=glid") X(Value, lab, "phone.place_of_artic=lab")                      \
  X(Value, pal, "phone.place_of_artic=pal") X(Value, vel, "phone.place_of_artic=vel")                         \
  X(Value, front, "phone.backness=front") X(Value, cent, "phone.backness=cent")                               \
  X(Value, back, "phone.backness=back") X(Value, named_i, "phone.name=i") X(Value, named_y, "phone.name=y")   \
  X(Value, named_Y, "phone.name=Y") X(Value, named_N, "phone.name=N") X(Value, named_ly, "phone.name=ly")     \
  X(Value, named_u, "phone.name=u") X(Value, named_u_nas, "phone.name=u~") X(Value, named_w, "phone.name=w")  \
  X(Value, named_r, "phone.name=r") X(Text, s_u, "vowels.u") X(Text, s_u_nas, "vowels.u_nas")                 \
  X(Text, s_o, "vowels.o") X(Text, s_w, "vowels.w") X(Text, s_W, "vowels.W")                                  \
  X(Text, s_palatal_a, "vowels.palatal_a") X(Text, s_palatal_b, "vowels.palatal_b")                           \
  X(Text, s_strong_r, "speech.f4_neighbour") X(Text, s_lateral, "vowels.velar_lateral")                             \
  X(Text, s_open_vowel, "vowels.open_vowel") X(Streams, word_edge, "speech.word_edge")                        \
  X(Streams, phrase_edge, "intonation.phrase_edge") X(Short, F1_start, "f1_left") X(Short, F1_end, "f1_right")    \
  X(Short, F2_start, "f2_left") X(Short, F2_end, "f2_right") X(Short, F3_start, "f3_left")                    \
  X(Short, F3_end, "f3_right") X(Short, pole, "fnp_target") X(Short, zero, "fnz_target")                    \
  X(Short, F4_start, "f4_left") X(Short, F4_end, "f4_right") X(Ptr, phrase_start, "phr_start")              \
  X(Ptr, trans_end, "trans_end") X(Short, stress_pos, "syll_stress_pos") X(Short, tonic, "spos_tonic")      \
  X(Short, posttonic, "spos_posttonic") X(Value, high, "phone.place_of_artic=high")                          \
  X(Value, alv, "phone.place_of_artic=alv") X(Value, named_n, "phone.name=n") X(Value, named_l, "phone.name=l") \
  X(Value, named_a, "phone.name=a") X(Value, named_S, "phone.name=S") X(Value, named_Z, "phone.name=Z")      \
  X(Value, named_W, "phone.name=W") X(Value, named_i_nas, "phone.name=i~") X(Value, named_z, "phone.name=z") \
  X(Value, named_pause, "phone.name=#") X(Text, s_i, "vowels.i") X(Text, s_y, "vowels.y") X(Text, s_Y, "vowels.Y") \
  X(Text, s_a, "vowels.a") X(Text, s_alveolar, "vowels.alveolar")

// The columns of the vowel tables: the F1 to F3 edges.
#define POR_F123_COLUMNS(C) \
  C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)

// The same with F4, which a, o~ and u~ move.
#define POR_F1234_COLUMNS(C) POR_F123_COLUMNS(C) C(cell, F4_start) C(cell, F4_end)

template <class T>
using Rows = rvm::Row<const typename T::Values*>;

}  // namespace ptbr::vowels
