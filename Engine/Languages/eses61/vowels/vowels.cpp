// The vowel targets of the acoustic stage: the dispatcher that picks a
// nucleus phone's target rule, the formant targets of each vowel and of the
// glides as nuclei, the breathiness of female voices, the bandwidths of a
// vowel before a nasal, and the voicing amplitude of the nucleus. Each
// vowel rule is a chain of decision tables over the vowel's neighbours;
// the values are in vowels.data, named by the conditions written here.
#include <cstdint>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/common/acoustic/targets.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace eses61::vowels {
namespace {

using lang_common::acoustic::F1s;
using lang_common::acoustic::F2e;
using lang_common::acoustic::F2s;
using lang_common::acoustic::F3e;
using lang_common::acoustic::F3s;
using lang_common::acoustic::kNoTarget;
using lang_common::acoustic::kUnset;
using lang_common::acoustic::on;
using lang_common::acoustic::Segment;
using lang_common::acoustic::when;
using rvm::is;
using rvm::named;

// A target row holds one F1 value but a start and an end for F2 and F3. The numbers list is no
// target: it carries bounds and offsets that a vowel's rule reads by position, so what an entry
// means is set by the rule that reads it.
#define TARGET_COLUMNS(C) \
  C(cell, F1_start) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(list, numbers)

// The quoted string is the row's name in the data and the bare word the name the rule uses. The
// order here does not decide which row wins; that is the order of the left and right arrays in
// stanspan_ph_a.
#define A_ROWS(R)                                                                                                 \
  R(base, "base") R(after_front_vowel, "after_front_vowel") R(after_palatal, "after_palatal")                    \
  R(after_back_vowel, "after_back_vowel") R(after_labial, "after_labial") R(after_rhotic, "after_rhotic")         \
  R(after_l, "after_l") R(after_interdental, "after_interdental") R(after_coronal, "after_coronal")              \
  R(after_postalveolar, "after_postalveolar") R(before_front_vowel, "before_front_vowel")                        \
  R(before_palatal, "before_palatal") R(before_back_vowel, "before_back_vowel")                                  \
  R(before_labial, "before_labial") R(before_back, "before_back")                                                \
  R(before_rhotic_then_front, "before_rhotic_then_front") R(before_rhotic, "before_rhotic")                      \
  R(before_dental_then_high_front, "before_dental_then_high_front")                                              \
  R(before_dental_then_front, "before_dental_then_front") R(before_coronal, "before_coronal")                    \
  R(before_interdental, "before_interdental") R(before_l, "before_l")                                            \
  R(before_postalveolar, "before_postalveolar") R(before_pause, "before_pause") R(unstressed, "unstressed")
RVM_TABLE(ATargets, TARGET_COLUMNS, A_ROWS);

// An o beside a labial or back consonant mostly has no row here, because its rule leaves the
// targets alone in that context. The exception is a labial or back phone before i or y, which has
// before_back_then_high_front.
#define O_ROWS(R)                                                                                                 \
  R(base, "base") R(after_back_vowel, "after_back_vowel") R(after_front_vowel, "after_front_vowel")              \
  R(after_palatal, "after_palatal") R(after_rhotic, "after_rhotic")                                              \
  R(after_rhotic_after_front_vowel, "after_rhotic_after_front_vowel")                                            \
  R(after_rhotic_after_palatal, "after_rhotic_after_palatal") R(after_rhotic_in_word, "after_rhotic_in_word")    \
  R(after_alveolar, "after_alveolar") R(after_l, "after_l") R(before_back_vowel, "before_back_vowel")            \
  R(before_back_then_high_front, "before_back_then_high_front") R(before_velar_nasal, "before_velar_nasal")      \
  R(before_front_vowel, "before_front_vowel") R(before_palatal, "before_palatal")                                \
  R(before_rhotic_then_front_vowel, "before_rhotic_then_front_vowel")                                            \
  R(before_rhotic_then_palatal, "before_rhotic_then_palatal") R(before_rhotic_in_word, "before_rhotic_in_word")  \
  R(before_alveolar, "before_alveolar") R(before_dental_then_high_front, "before_dental_then_high_front")        \
  R(before_dental, "before_dental") R(unstressed, "unstressed")
RVM_TABLE(OTargets, TARGET_COLUMNS, O_ROWS);

// Neither side has a row for a palatal or front neighbour: the rule matches that context
// explicitly and changes nothing.
#define I_ROWS(R)                                                                                                 \
  R(base, "base") R(after_w_or_u, "after_w_or_u") R(after_labial_or_back, "after_labial_or_back")                \
  R(after_a, "after_a") R(after_rhotic, "after_rhotic") R(after_coronal, "after_coronal")                        \
  R(before_w_or_u, "before_w_or_u") R(before_labial_or_back, "before_labial_or_back") R(before_a, "before_a")    \
  R(before_rhotic, "before_rhotic") R(before_coronal, "before_coronal") R(unstressed, "unstressed")
RVM_TABLE(ITargets, TARGET_COLUMNS, I_ROWS);

// The row before_nasal is no alternative to the other before_ rows. The rule applies it after
// them, so its values go on top of what the place of the nasal has already chosen.
#define E_ROWS(R)                                                                                                 \
  R(base, "base") R(after_w_or_u, "after_w_or_u") R(after_i_or_y, "after_i_or_y") R(after_labial, "after_labial") \
  R(after_back, "after_back") R(after_rhotic, "after_rhotic") R(before_w_or_u, "before_w_or_u")                  \
  R(before_velar_then_back, "before_velar_then_back") R(before_velar, "before_velar")                            \
  R(before_labial_or_back, "before_labial_or_back") R(before_rhotic, "before_rhotic")                            \
  R(before_nasal, "before_nasal") R(unstressed, "unstressed")
RVM_TABLE(ETargets, TARGET_COLUMNS, E_ROWS);

// The row phrase_initial depends on an edge and not on a phone, and it is tested ahead of the
// after_ rows. The unstressed row serves only for its numbers list in this vowel's rule.
#define U_ROWS(R)                                                                                                 \
  R(base, "base") R(phrase_initial, "phrase_initial") R(after_i_or_y, "after_i_or_y") R(after_w, "after_w")      \
  R(after_palatal_or_front, "after_palatal_or_front") R(after_rhotic, "after_rhotic") R(after_l, "after_l")      \
  R(after_alveolar_or_a, "after_alveolar_or_a") R(before_i_or_y, "before_i_or_y") R(before_w, "before_w")        \
  R(before_labial_then_high_front, "before_labial_then_high_front")                                              \
  R(before_palatal_or_front, "before_palatal_or_front") R(before_rhotic, "before_rhotic")                        \
  R(before_alveolar_or_l, "before_alveolar_or_l") R(before_a, "before_a") R(unstressed, "unstressed")
RVM_TABLE(UTargets, TARGET_COLUMNS, U_ROWS);

// A y sets only the left F1 and F2 and the right F3 from its table. Its rule then hands over to
// span_ph_y.
#define Y_COLUMNS(C) C(cell, F1_start) C(cell, F2_start) C(cell, F3_end)
#define BASE_ROW(R) R(base, "base")
RVM_TABLE(YTargets, Y_COLUMNS, BASE_ROW);
// Besides its formants a w sets a third bandwidth, which the vowel tables do not have. The rounded
// row is applied over the base row, not in place of it.
#define W_COLUMNS(C) C(cell, F1_start) C(cell, F2_start) C(cell, F3_start) C(cell, B3)
#define W_ROWS(R) R(base, "base") R(rounded, "rounded")
RVM_TABLE(WTargets, W_COLUMNS, W_ROWS);

// What every vowel rule reads: the segment, its neighbours' fields, the
// stress of its syllable and its targets.
#define VOWEL_USES(X)                                                                                             \
  X(Stream, phone, "phone") X(Ptr, left, "seg_left_ptr") X(Ptr, right, "seg_right_ptr")                          \
  X(Short, unstressed_syll, "syll_unstressed") X(Short, F1_start, "F1_onset") X(Short, F2_start, "F2_onset")     \
  X(Short, F2_end, "F2_offset") X(Short, F3_start, "F3_onset") X(Short, F3_end, "F3_offset")                     \
  X(Value, vow, "phone.class=vow") X(Value, con, "phone.class=con") X(Value, lab, "phone.place_of_artic=lab")    \
  X(Value, intd, "phone.place_of_artic=intd") X(Value, dent, "phone.place_of_artic=dent")                        \
  X(Value, alv, "phone.place_of_artic=alv") X(Value, pal, "phone.place_of_artic=pal")                            \
  X(Value, vel, "phone.place_of_artic=vel") X(Value, front, "phone.backness=front")                              \
  X(Value, back, "phone.backness=back") X(Value, nas, "phone.manner_of_artic=nas")                               \
  X(Value, son, "phone.sonority=son") X(Value, named_i, "phone.name=i") X(Value, named_y, "phone.name=y")        \
  X(Value, named_u, "phone.name=u") X(Value, named_w, "phone.name=w") X(Value, named_a, "phone.name=a")          \
  X(Value, named_e, "phone.name=e") X(Value, named_o, "phone.name=o") X(Value, named_l, "phone.name=l")          \
  X(Value, named_r, "phone.name=r") X(Value, named_R, "phone.name=R") X(Value, named_S, "phone.name=S")          \
  X(Value, named_Z, "phone.name=Z") X(Value, named_ng, "phone.name=ng") X(Value, pause, "phone.name=#")

// The a rule is the only vowel rule that reads the segment's duration, since its unstressed
// reduction depends on how short the vowel is.
#define A_USES(X)                                                                                                 \
  VOWEL_USES(X) X(Real, duration, "seg_dur") X(Text, phone_i, "vowel_ctx.i")                                      \
  X(Text, phone_e, "vowel_ctx.e") X(Text, phone_u, "vowel_ctx.u") X(Text, phone_o, "vowel_ctx.o")                 \
  X(Text, phone_r, "vowel_ctx.r") X(Text, phone_R, "vowel_ctx.R") X(Text, phone_t, "vowel_ctx.t")                 \
  X(Streams, phrase_end, "vowel.phrase_end") X(Table<ATargets>, targets, "vowel_a")
RVM_USES(AUses, A_USES);

#define O_USES(X)                                                                                                 \
  VOWEL_USES(X) X(Text, phone_i, "vowel_ctx.i") X(Text, phone_e, "vowel_ctx.e") X(Text, phone_u, "vowel_ctx.u")   \
  X(Text, phone_o, "vowel_ctx.o") X(Text, phone_r, "vowel_ctx.r") X(Text, phone_R, "vowel_ctx.R")                 \
  X(Text, phone_t, "vowel_ctx.t") X(Text, phone_s, "vowel_ctx.s") X(Streams, word_start, "vowel.word_start")      \
  X(Table<OTargets>, targets, "vowel_o")
RVM_USES(OUses, O_USES);

#define I_USES(X)                                                                                                 \
  VOWEL_USES(X) X(Text, phone_r, "vowel_ctx.r") X(Text, phone_R, "vowel_ctx.R")                                   \
  X(Table<ITargets>, targets, "vowel_i")
RVM_USES(IUses, I_USES);

#define E_USES(X)                                                                                                 \
  VOWEL_USES(X) X(Text, phone_r, "vowel_ctx.r") X(Text, phone_R, "vowel_ctx.R")                                   \
  X(Text, phone_i, "vowel_ctx.i") X(Table<ETargets>, targets, "vowel_e")
RVM_USES(EUses, E_USES);

// The same phrase_edge list is tested on both sides of the u: before it to find a phrase-initial
// u, after it to exempt a phrase-final one from reduction.
#define U_USES(X)                                                                                                 \
  VOWEL_USES(X) X(Text, phone_r, "vowel_ctx.r") X(Text, phone_R, "vowel_ctx.R")                                   \
  X(Text, phone_s, "vowel_ctx.s") X(Streams, phrase_edge, "vowel.phrase_edge") X(Table<UTargets>, targets, "vowel_u")
RVM_USES(UUses, U_USES);

// The glides write f1_left, f2_left and f3_right, while the vowel rules write the F1, F2 and F3
// onset and offset values. A change to one set does not reach the other.
#define Y_USES(X)                                                                                                 \
  X(Stream, phone, "phone") X(Ptr, left, "seg_left_ptr") X(Ptr, right, "seg_right_ptr")                          \
  X(Short, F1_start, "f1_left") X(Short, F2_start, "f2_left") X(Short, F3_end, "f3_right")                       \
  X(Table<YTargets>, targets, "vowel_y") X(Rule, loci, "span_ph_y")
RVM_USES(YUses, Y_USES);

#define W_USES(X)                                                                                                 \
  X(Stream, phone, "phone") X(Ptr, left, "seg_left_ptr") X(Ptr, right, "seg_right_ptr")                          \
  X(Short, F1_start, "f1_left") X(Short, F2_start, "f2_left") X(Short, F3_start, "f3_left")                      \
  X(Short, B3, "b3_val") X(Value, con, "phone.class=con") X(Value, alv, "phone.place_of_artic=alv")              \
  X(Value, named_o, "phone.name=o") X(Value, named_e, "phone.name=e") X(Table<WTargets>, targets, "vowel_w")
RVM_USES(WUses, W_USES);

template <class U>
using Vowel = Segment<U>;

// The mean of two targets (the fixed-point mean truncated), when both are
// targets of the segment's own.
bool both_set(int16_t a, int16_t b) { return a >= 1 && b >= 1; }
// The sum is formed in int, so two large int16 values cannot overflow before the division. The
// division drops the fraction: 1501 and 1700 give 3201 / 2 = 1600.
int16_t mean(int16_t a, int16_t b) { return static_cast<int16_t>((a + b) / 2); }
// Entry k of a row's numbers list, narrowed to the type of the targets. The index is a bare
// position, so reordering a list in the data changes which number serves as a bound and which as
// an offset.
int16_t number(const rvm::use::TableList& l, int k) { return static_cast<int16_t>(l[k]); }

// Targets are built in layers: the base row, one row for the left neighbour, one for the right,
// then the unstressed reduction. Each layer works on what the earlier ones left, so the order of
// the steps is part of the result.
bool stanspan_ph_a(rvm::Rule& r, const AUses& u) {
  const Vowel<AUses> n(r, u, Vowel<AUses>::Unfenced{});
  const auto& v = u.targets;
  using T = ATargets;
  // The base row goes in first, so the context rows can override it and it stands where no row
  // matches.
  n.apply(v[T::base]);
  const auto prev = n.prev(), next = n.next(), after_next = n.after_next();
  // S and Z have rows of their own near the end of both tables. They are kept out of the palatal
  // row, because one that counts as palatal or front would otherwise be taken there and never
  // reach its own row.
  const auto S_or_Z = is(u.named_S) || is(u.named_Z);
  const auto pair_A = named(u.phone_i) || named(u.phone_e), pair_B = named(u.phone_u) || named(u.phone_o),
             pair_C = named(u.phone_r) || named(u.phone_R);
  // The first row that holds wins, so narrow tests stand before broad ones. An i or e is tested
  // before the palatal and front class, u and o before the back class, and the rhotics and l
  // before the general coronal row.
  const rvm::Row<const T::Values*> left[] = {
      {on(prev, pair_A), &v[T::after_front_vowel]},
      {on(prev, (is(u.pal) || is(u.front)) && !S_or_Z), &v[T::after_palatal]},
      {on(prev, pair_B), &v[T::after_back_vowel]},
      {on(prev, is(u.lab) || is(u.back)), &v[T::after_labial]},
      {on(prev, pair_C), &v[T::after_rhotic]},
      {on(prev, is(u.named_l)), &v[T::after_l]},
      {on(prev, is(u.intd)), &v[T::after_interdental]},
      {on(prev, is(u.alv) || is(u.dent)), &v[T::after_coronal]},
      {on(prev, S_or_Z), &v[T::after_postalveolar]}};
  n.first(left);
  // Two-phone contexts stand before the one-phone row they refine. Before r and then i the row is
  // before_rhotic_then_front, before r and then o it is before_rhotic. A t splits three ways:
  // before i or y, before another front phone, or else on to the later rows. Unlike on the left,
  // labial and back phones have separate rows here.
  const rvm::Row<const T::Values*> right[] = {
      {on(next, pair_A), &v[T::before_front_vowel]},
      {on(next, (is(u.pal) || is(u.front)) && !S_or_Z), &v[T::before_palatal]},
      {on(next, pair_B), &v[T::before_back_vowel]},
      {on(next, is(u.lab)), &v[T::before_labial]},
      {on(next, is(u.back)), &v[T::before_back]},
      {on(next, pair_C) && on(after_next, pair_A), &v[T::before_rhotic_then_front]},
      {on(next, pair_C), &v[T::before_rhotic]},
      {on(next, named(u.phone_t)) && on(after_next, is(u.named_y) || is(u.named_i)),
       &v[T::before_dental_then_high_front]},
      {on(next, named(u.phone_t)) && on(after_next, is(u.front)), &v[T::before_dental_then_front]},
      {on(next, is(u.dent) || is(u.alv)), &v[T::before_coronal]},
      {on(next, is(u.intd)), &v[T::before_interdental]},
      {on(next, is(u.named_l)), &v[T::before_l]},
      {on(next, S_or_Z), &v[T::before_postalveolar]},
      {on(next, is(u.pause)), &v[T::before_pause]}};
  // The right context comes second, so where a left and a right row both give the same target, the
  // right one has the last word.
  n.first(right);
  // Only a flag of exactly 1 means unstressed. A stressed a is finished here with its contextual
  // targets.
  if (u.unstressed_syll.get(r) != 1) return true;
  // This row is used in two ways: its cells are applied as targets, and its numbers give the
  // longest duration that still counts as short (entry 0) and the offset for the merged F2 (entry
  // 1). A vowel longer than entry 0 gets the cells but not the reduction below; one of just that
  // length is still reduced.
  const auto& unstressed = v[T::unstressed];
  n.apply(unstressed);
  // A short unstressed a: before a vowel its F2 and F3 ends come from the
  // vowel; before anything else, but at the end of a phrase, one merged F2.
  if (u.duration.get(r) > rvm::Real(number(unstressed.numbers, 0))) return true;
  // Before a vowel only the ends are given up; the starts set by the left context remain. This
  // case is decided before the phrase-end test, so it holds at a phrase end too.
  if (n.holds(is(u.vow), next)) {
    n.set(F2e, kNoTarget);
    n.set(F3e, kNoTarget);
  } else if (!n.edge_after(u.phrase_end) && both_set(n.get(F2s), n.get(F2e))) {
    // The start takes the merged value: with F2 running from 1400 to 1500 and an offset of 20 it
    // becomes 1450 + 20 = 1470. F3 is not merged for this vowel.
    n.set(F2s, static_cast<int16_t>(mean(n.get(F2s), n.get(F2e)) + number(unstressed.numbers, 1)));
    // The end is cleared only after the mean has been taken, since the mean reads it. kUnset marks
    // an end merged into the start, where kNoTarget above marks one that is left to the neighbour.
    n.set(F2e, kUnset);
  }
  return true;
}

// The same layers as for a, with two differences: a rhotic on the left gets a second look at the
// phone before it, and the unstressed row is read only for its numbers, never applied as targets.
bool stanspan_ph_o(rvm::Rule& r, const OUses& u) {
  const Vowel<OUses> n(r, u, Vowel<OUses>::Unfenced{});
  const auto& v = u.targets;
  using T = OTargets;
  n.apply(v[T::base]);
  const auto prev = n.prev(), next = n.next(), after_next = n.after_next(), before_prev = n.before_prev();
  const auto pair_A = named(u.phone_i) || named(u.phone_e), pair_B = named(u.phone_u) || named(u.phone_o),
             pair_C = named(u.phone_r) || named(u.phone_R);
  const auto lab_or_back = is(u.lab) || is(u.back), pal_or_front = is(u.pal) || is(u.front);
  const auto high_front = is(u.named_i) || is(u.named_y);
  // The row with no values is a match that changes nothing: after a labial or back consonant the
  // base targets stand and the rows below are not tried. It must follow the u and o row, or a
  // vowel that counts as back would stop there.
  const rvm::Row<const T::Values*> left[] = {
      {on(prev, pair_B), &v[T::after_back_vowel]},
      {on(prev, lab_or_back), nullptr},
      {on(prev, pair_A), &v[T::after_front_vowel]},
      {on(prev, pal_or_front), &v[T::after_palatal]},
      {on(prev, pair_C), &v[T::after_rhotic]},
      {on(prev, is(u.alv) || is(u.dent)), &v[T::after_alveolar]},
      {on(prev, is(u.named_l)), &v[T::after_l]}};
  // After a rhotic the onset follows what stands before the rhotic.
  if (n.first(left) && n.holds(pair_C, prev) && !n.holds(pair_B || lab_or_back || pair_A || pal_or_front, prev)) {
    // These rows refine after_rhotic, which is already applied. The condition above repeats the
    // tests of the earlier rows because a match in the first table does not tell which row it was.
    // The last row needs the rhotic and the o in one word, that is, no word start right before the
    // o. If none holds, after_rhotic stands.
    const rvm::Row<const T::Values*> rhotic[] = {
        {on(before_prev, pair_A), &v[T::after_rhotic_after_front_vowel]},
        {on(before_prev, is(u.front) || is(u.pal)), &v[T::after_rhotic_after_palatal]},
        {when([&] { return !n.edge_before(u.word_start); }), &v[T::after_rhotic_in_word]}};
    n.first(rhotic);
  }
  // A rhotic is tried four ways, from narrow to broad. Before r and then i the row is
  // before_rhotic_then_front_vowel; before r and then a, with no word start after the o, it is
  // before_rhotic_in_word. With a word start there, the empty rhotic row ends the search, so that
  // a rhotic cannot fall through to the alveolar row.
  const rvm::Row<const T::Values*> right[] = {
      {on(next, pair_B), &v[T::before_back_vowel]},
      {on(next, lab_or_back) && on(after_next, high_front), &v[T::before_back_then_high_front]},
      {on(next, lab_or_back), nullptr},
      {on(next, is(u.named_ng)), &v[T::before_velar_nasal]},
      {on(next, pair_A), &v[T::before_front_vowel]},
      {on(next, pal_or_front), &v[T::before_palatal]},
      {on(next, pair_C) && on(after_next, pair_A), &v[T::before_rhotic_then_front_vowel]},
      {on(next, pair_C) && on(after_next, is(u.front) || is(u.pal)), &v[T::before_rhotic_then_palatal]},
      {on(next, pair_C) && when([&] { return !n.edge_after(u.word_start); }), &v[T::before_rhotic_in_word]},
      {on(next, pair_C), nullptr},
      {on(next, is(u.alv)), &v[T::before_alveolar]},
      {on(next, named(u.phone_t)) && on(after_next, high_front), &v[T::before_dental_then_high_front]},
      {on(next, named(u.phone_t)), &v[T::before_dental]}};
  n.first(right);
  if (u.unstressed_syll.get(r) != 1) return true;
  const auto& k = v[T::unstressed].numbers;  // the F2 bound, the two rises, the raise before the coda s
  // True whenever the phone to the right is an s. It both blocks the first case below and is
  // required by the second, so the two cannot hold together.
  const bool coda_s = n.holds(named(u.phone_s), next);
  // True when the segment is exactly one phone long: stepping over the first phone from the left
  // mark lands on the right mark. A segment that spans two phones fails here.
  const bool single = r.scan(u.left, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.over_token() &&
                      r.at(u.right);
  // From here on one case applies, the first that fits. After a labial or back phone the start of
  // F2 and F3 is given up to the neighbour, while the ends stay.
  if (n.holds(lab_or_back, prev) && single && !coda_s) {
    n.set(F2s, kNoTarget);
    n.set(F3s, kNoTarget);
  } else if (n.holds(is(u.dent) || is(u.intd) || is(u.alv), prev) && coda_s) {
    // Each F2 value is raised on its own and only if it is a real target. Adding to a marker such
    // as kNoTarget could turn it into a number that later code takes for a frequency.
    if (n.get(F2s) >= 1) n.set(F2s, static_cast<int16_t>(n.get(F2s) + number(k, 3)));
    if (n.get(F2e) >= 1) n.set(F2e, static_cast<int16_t>(n.get(F2e) + number(k, 3)));
  } else if (n.holds(lab_or_back, next) && !n.holds(high_front, after_next)) {
    // Before a labial or back phone the ends are given up instead. An i or y after that phone
    // prevents it, so the targets from before_back_then_high_front are not thrown away here.
    n.set(F2e, kNoTarget);
    n.set(F3e, kNoTarget);
  } else {
    const int16_t s = n.get(F2s), e = n.get(F2e);
    if (both_set(s, e)) {
      // The first rise needs both values strictly above the bound. With a bound of 1000, F2 values
      // of 1100 and 1200 take number 1, while 1100 and 1000 take number 2.
      const int16_t rise = s > number(k, 0) && e > number(k, 0) ? number(k, 1) : number(k, 2);
      n.set(F2s, static_cast<int16_t>(mean(s, e) + rise));
      n.set(F2e, kUnset);
    }
    // F3 is merged independently of F2 and gets no rise. If either of its values is no target,
    // both stay as they are; the i rule and the last case of the u rule clear the end even then.
    if (both_set(n.get(F3s), n.get(F3e))) {
      n.set(F3s, mean(n.get(F3s), n.get(F3e)));
      n.set(F3e, kUnset);
    }
  }
  return true;
}

// An unstressed i goes one of two ways: between certain consonants and a vowel its F2 start
// becomes the end, otherwise F2 and F3 are each merged into one value.
bool stanspan_ph_i(rvm::Rule& r, const IUses& u) {
  const Vowel<IUses> n(r, u, Vowel<IUses>::Unfenced{});
  const auto& v = u.targets;
  using T = ITargets;
  n.apply(v[T::base]);
  const auto prev = n.prev(), next = n.next();
  const auto w_or_u = is(u.named_w) || is(u.named_u), rhotic = named(u.phone_r) || named(u.phone_R);
  const auto coronal = is(u.alv) || is(u.dent) || is(u.named_l);
  // A palatal or front neighbour leaves the base targets standing and ends the search. It stands
  // above the back, rhotic and coronal rows, so a phone that also fits one of those is not moved
  // by it.
  const rvm::Row<const T::Values*> left[] = {{on(prev, w_or_u), &v[T::after_w_or_u]},
                                             {on(prev, is(u.pal) || is(u.front)), nullptr},
                                             {on(prev, is(u.lab) || is(u.back)), &v[T::after_labial_or_back]},
                                             {on(prev, is(u.named_a)), &v[T::after_a]},
                                             {on(prev, rhotic), &v[T::after_rhotic]},
                                             {on(prev, coronal), &v[T::after_coronal]}};
  n.first(left);
  // The last two rows of the right context move the left-edge targets.
  const rvm::Row<const T::Values*> right[] = {{on(next, w_or_u), &v[T::before_w_or_u]},
                                              {on(next, is(u.pal) || is(u.front)), nullptr},
                                              {on(next, is(u.lab) || is(u.back)), &v[T::before_labial_or_back]},
                                              {on(next, is(u.named_a)), &v[T::before_a]},
                                              {on(next, rhotic), &v[T::before_rhotic]},
                                              {on(next, coronal), &v[T::before_coronal]}};
  // The left table must have run before this one: two of the right rows write left-edge targets,
  // which an after_ row applied later could overwrite.
  n.first(right);
  if (u.unstressed_syll.get(r) != 1) return true;
  const auto& unstressed = v[T::unstressed];
  // Here, as for a, the cells of the unstressed row are applied as targets before the reduction
  // reads F2 and F3, so the means below already include them.
  n.apply(unstressed);
  // Existence is asked separately because the second test is negated: the absence of a listed
  // phone must not be confused with the absence of any phone. The left counts as open only when a
  // phone is there and it is no r, R, sonorant or labial.
  const bool open_left = n.exists(prev) && !n.holds(is(u.named_r) || is(u.named_R) || is(u.son) || is(u.lab), prev);
  if (open_left && n.holds(is(u.vow), next)) {
    // The start value is copied to the end before the start is cleared; the other order would lose
    // it. F2 then has a target only at its end. F3 is left alone, and the early return skips the
    // merge below.
    n.set(F2e, n.get(F2s));
    n.set(F2s, kNoTarget);
    return true;
  }
  if (both_set(n.get(F2s), n.get(F2e)))
    n.set(F2s, static_cast<int16_t>(mean(n.get(F2s), n.get(F2e)) + number(unstressed.numbers, 0)));
  // The end is cleared whether or not the mean could be taken. If only the start was a target, it
  // stays as it was, without the offset.
  n.set(F2e, kUnset);
  if (both_set(n.get(F3s), n.get(F3e))) n.set(F3s, mean(n.get(F3s), n.get(F3e)));
  n.set(F3e, kUnset);
  return true;
}

// The e rule differs from the others in its nasal row, applied over the right context, and in a
// case that gives up all F2 and F3 targets at once.
bool stanspan_ph_e(rvm::Rule& r, const EUses& u) {
  const Vowel<EUses> n(r, u, Vowel<EUses>::Unfenced{});
  const auto& v = u.targets;
  using T = ETargets;
  n.apply(v[T::base]);
  const auto prev = n.prev(), next = n.next(), after_next = n.after_next();
  const auto w_or_u = is(u.named_w) || is(u.named_u), rhotic = named(u.phone_r) || named(u.phone_R);
  const rvm::Row<const T::Values*> left[] = {{on(prev, w_or_u), &v[T::after_w_or_u]},
                                             {on(prev, is(u.named_i) || is(u.named_y)), &v[T::after_i_or_y]},
                                             {on(prev, is(u.lab)), &v[T::after_labial]},
                                             {on(prev, is(u.back)), &v[T::after_back]},
                                             {on(prev, rhotic), &v[T::after_rhotic]}};
  n.first(left);
  // The interdentals share the velar rows for this vowel, also in the two-phone context before a
  // back phone.
  const auto velar = is(u.vel) || is(u.intd);
  // Rows for the velars stand above the general labial and back row, since a velar that also
  // counts as back would otherwise be taken there. Of the two velar rows the one that looks a
  // phone further comes first.
  const rvm::Row<const T::Values*> right[] = {{on(next, w_or_u), &v[T::before_w_or_u]},
                                              {on(next, is(u.pal) || is(u.front)), nullptr},
                                              {on(next, velar) && on(after_next, is(u.back)), &v[T::before_velar_then_back]},
                                              {on(next, velar), &v[T::before_velar]},
                                              {on(next, is(u.lab) || is(u.back)), &v[T::before_labial_or_back]},
                                              {on(next, rhotic), &v[T::before_rhotic]}};
  n.first(right);
  // Applied on top of the right row, for stressed and unstressed e alike. Before a labial nasal,
  // for example, before_labial_or_back is applied first and before_nasal then overrides the
  // targets it gives.
  if (n.holds(is(u.nas), next)) n.apply(v[T::before_nasal]);
  if (u.unstressed_syll.get(r) != 1) return true;
  // Between a vowel and an i or a palatal the e takes all its F2 and F3
  // from its neighbours.
  const auto close = named(u.phone_i) || is(u.pal);
  // The condition is symmetric: the close phone may stand on either side as long as a vowel stands
  // on the other. In i e a the left i is close and the right a is a vowel, so all four targets go.
  if ((n.holds(is(u.vow), prev) && n.holds(close, next)) || (n.holds(close, prev) && n.holds(is(u.vow), next))) {
    for (auto t : {F2s, F2e, F3s, F3e}) n.set(t, kNoTarget);
  } else if (both_set(n.get(F2s), n.get(F2e))) {
    // Only F2 is merged; F3 keeps its start and end. When either F2 value is no target nothing is
    // changed, so a value left to a neighbour stays that way.
    n.set(F2s, static_cast<int16_t>(mean(n.get(F2s), n.get(F2e)) + number(v[T::unstressed].numbers, 0)));
    n.set(F2e, kUnset);
  }
  return true;
}

// After the two context tables, an unstressed u that is not phrase-final goes through a chain of
// cases: the first three give up targets to the neighbours, the last two merge them.
bool stanspan_ph_u(rvm::Rule& r, const UUses& u) {
  const Vowel<UUses> n(r, u, Vowel<UUses>::Unfenced{});
  const auto& v = u.targets;
  using T = UTargets;
  n.apply(v[T::base]);
  const auto prev = n.prev(), next = n.next(), after_next = n.after_next();
  const auto high_front = is(u.named_i) || is(u.named_y), rhotic = named(u.phone_r) || named(u.phone_R);
  const auto lab_or_back = is(u.lab) || is(u.back), pal_or_front = is(u.pal) || is(u.front);
  // The phrase edge is tested first, so at the start of a phrase the phone across the edge has no
  // say. A labial or back phone on the left keeps the base targets, but i, y and w are tested
  // before it because they have rows of their own.
  const rvm::Row<const T::Values*> left[] = {
      {when([&] { return n.edge_before(u.phrase_edge); }), &v[T::phrase_initial]},
      {on(prev, high_front), &v[T::after_i_or_y]},
      {on(prev, is(u.named_w)), &v[T::after_w]},
      {on(prev, lab_or_back), nullptr},
      {on(prev, pal_or_front), &v[T::after_palatal_or_front]},
      {on(prev, rhotic), &v[T::after_rhotic]},
      {on(prev, is(u.named_l)), &v[T::after_l]},
      {on(prev, is(u.alv) || is(u.named_a)), &v[T::after_alveolar_or_a]}};
  n.first(left);
  // A labial or back phone counts only when i or y follows it; otherwise the empty row ends the
  // search with the targets as they are. The w row has to stand above both, or a w that counts as
  // labial or back would never reach it.
  const rvm::Row<const T::Values*> right[] = {
      {on(next, high_front), &v[T::before_i_or_y]},
      {on(next, is(u.named_w)), &v[T::before_w]},
      {on(next, lab_or_back) && on(after_next, high_front), &v[T::before_labial_then_high_front]},
      {on(next, lab_or_back), nullptr},
      {on(next, pal_or_front), &v[T::before_palatal_or_front]},
      {on(next, rhotic), &v[T::before_rhotic]},
      {on(next, is(u.alv) || is(u.named_l)), &v[T::before_alveolar_or_l]},
      {on(next, is(u.named_a)), &v[T::before_a]}};
  n.first(right);
  // A phrase-final u keeps its targets.
  if (u.unstressed_syll.get(r) != 1 || n.edge_after(u.phrase_edge)) return true;
  const auto& k = v[T::unstressed].numbers;  // the bound of the larger rise, the two rises, the F3 rise
  // After i or y and before a labial, only the F3 end and F1 keep their targets. This case must
  // precede the general one for a labial on the right, which would clear just the two ends.
  if (n.holds(high_front, prev) && n.holds(is(u.lab), next)) {
    for (auto t : {F2s, F2e, F3s}) n.set(t, kNoTarget);
  } else if (n.holds(lab_or_back, prev) && !n.holds(named(u.phone_s), next)) {
    // An s on the right excludes this case, so a u between a labial and an s goes on to the tests
    // below and can still be merged.
    for (auto t : {F2s, F3s}) n.set(t, kNoTarget);
  } else if (n.holds(lab_or_back, next)) {
    for (auto t : {F2e, F3e}) n.set(t, kNoTarget);
  } else if (n.get(F2s) >= number(k, 0) && n.get(F2e) >= number(k, 0)) {
    // This case has no both_set test of its own, so the bound must stay at 1 or more to keep
    // markers out of the mean. Unlike in the o rule the bound itself counts: a value equal to it
    // still takes this rise. F3 keeps its start and end here.
    n.set(F2s, static_cast<int16_t>(mean(n.get(F2s), n.get(F2e)) + number(k, 1)));
    n.set(F2e, kUnset);
  } else {
    // Reached when at least one F2 value lies under the bound, which includes a value that is no
    // target. The mean is then skipped, but the ends of F2 and F3 are cleared all the same.
    if (both_set(n.get(F2s), n.get(F2e)))
      n.set(F2s, static_cast<int16_t>(mean(n.get(F2s), n.get(F2e)) + number(k, 2)));
    n.set(F2e, kUnset);
    if (both_set(n.get(F3s), n.get(F3e)))
      n.set(F3s, static_cast<int16_t>(mean(n.get(F3s), n.get(F3e)) + number(k, 3)));
    n.set(F3e, kUnset);
  }
  return true;
}

// The base row is set before span_ph_y is called, so that rule finds these values in place, and
// its result becomes the result of this one.
bool stanspan_ph_y(rvm::Rule& r, const YUses& u) {
  const Vowel<YUses> n(r, u, Vowel<YUses>::Unfenced{});
  n.apply(u.targets[YTargets::base]);
  return r.call(u.loci);
}

bool stanspan_ph_w(rvm::Rule& r, const WUses& u) {
  const Vowel<WUses> n(r, u, Vowel<WUses>::Unfenced{});
  n.apply(u.targets[WTargets::base]);
  // Two separate contexts lead to the rounded row. In o w a the left is o and the right no
  // consonant, so it applies; in o w t it does not. After an alveolar only a following e brings it
  // in. No phone on the right also counts as no consonant.
  const auto prev = n.prev(), next = n.next();
  // A w after o before no consonant, or between an alveolar and e, is
  // rounder.
  if ((n.holds(is(u.named_o), prev) && !n.holds(is(u.con), next)) ||
      (n.holds(is(u.alv), prev) && n.holds(is(u.named_e), next)))
    n.apply(u.targets[WTargets::rounded]);
  return true;
}

// ---------------------------------------------------------------------------
// The dispatcher.

#define VALS_USES(X)                                                                                              \
  X(Stream, phone, "phone") X(Ptr, left, "seg_left_ptr") X(Text, i, "vowel.i") X(Text, e, "vowel.e")             \
  X(Text, a, "vowel.a") X(Text, u_, "vowel.u") X(Text, o, "vowel.o") X(Text, y, "vowel.y") X(Text, w, "vowel.w") \
  X(Short, tl_override, "tl_override") X(Short, ah_override, "ah_override")                                      \
  X(TokenField, tract, "klatt_tok.vocal_tract") X(TokenField, breathi, "klatt_tok.breathi")                      \
  X(Rule, ph_i, "stanspan_ph_i") X(Rule, ph_e, "stanspan_ph_e") X(Rule, ph_a, "stanspan_ph_a")                   \
  X(Rule, ph_u, "stanspan_ph_u") X(Rule, ph_o, "stanspan_ph_o") X(Rule, ph_y, "stanspan_ph_y")                   \
  X(Rule, ph_w, "stanspan_ph_w") X(Rule, female, "modify_breathiness_for_femV")                                  \
  X(Rule, nasalize, "nasalize_vow") X(Rule, emit, "insert_acoustic_vals")
RVM_USES(ValsUses, VALS_USES);

// The order is fixed by what each step reads. The vowel's own rule sets the targets, the voice and
// nasal rules adjust source values and bandwidths, and insert_acoustic_vals comes last, when the
// values are complete. Its result is the result of the whole rule.
bool stanspan_vals(rvm::Rule& r, const ValsUses& u) {
  // Pairs each vowel text with its target rule. The loop takes the first text that matches, so
  // texts that could match the same phone would make this order matter.
  const std::pair<const rvm::use::Text*, const rvm::use::Rule*> vowels[] = {
      {&u.i, &u.ph_i}, {&u.e, &u.ph_e}, {&u.a, &u.ph_a}, {&u.u_, &u.ph_u},
      {&u.o, &u.ph_o}, {&u.y, &u.ph_y}, {&u.w, &u.ph_w}};
  // The search starts again from the left mark for each candidate, because the scan and the token
  // test move the rule's position. At most one target rule runs; a segment that matches none still
  // goes through the steps below.
  for (const auto& [vowel, rule] : vowels)
    if (r.scan(u.left, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.text(*vowel)) {
      // The result is dropped on purpose of the control flow: whether the target rule succeeds or
      // not, the later steps run.
      r.call(*rule);
      break;
    }
  if (u.tl_override.get(r) == 0 && u.ah_override.get(r) == 0 && u.tract.get(r) == 1 && u.breathi.get(r) != 100)
    r.call(u.female);
  // Called for both kinds of voice; it decides for itself whether a nasal follows and adds its own
  // extra step when the vocal tract value is 1.
  r.call(u.nasalize);
  return r.call(u.emit);
}

// ---------------------------------------------------------------------------
// The source of female voices and the bandwidths before a nasal.

#define FEMALE_COLUMNS(C) C(cell, TL) C(value, TL_bound) C(cell, AH) C(value, AH_bound)
// One row is chosen per vowel, in the order back, low, front, other. The steps of the next table
// are then added to what this row gives.
#define FEMALE_ROWS(R) R(back, "back") R(low, "low") R(front, "front") R(other, "other")
RVM_TABLE(FemaleBreathiness, FEMALE_COLUMNS, FEMALE_ROWS);
#define FEMALE_STEP_COLUMNS(C) C(value, AH) C(value, TL) C(value, AH_bound)
// Any of these steps may add up on one vowel: an unstressed vowel before a nasal at the end of a
// statement can take all three.
#define FEMALE_STEP_ROWS(R) R(unstressed, "unstressed") R(nasal, "nasal") R(statement_end, "statement_end")
RVM_TABLE(FemaleSteps, FEMALE_STEP_COLUMNS, FEMALE_STEP_ROWS);

#define FEMALE_USES(X)                                                                                            \
  X(Stream, phone, "phone") X(Stream, inton_phr, "inton_phr") X(Ptr, left, "seg_left_ptr")                       \
  X(Ptr, right, "seg_right_ptr") X(Ptr, nuc_end, "nuc_end") X(Field, stress, "phone.stress")                    \
  X(Value, back, "phone.backness=back") X(Value, front, "phone.backness=front") X(Value, low, "phone.height=low") \
  X(Value, named_y, "phone.name=y") X(Value, nas, "phone.manner_of_artic=nas") X(Value, period, "inton_phr.type=.") \
  X(Streams, syllable_edge, "vowel.syllable_edge") X(Streams, word_edge, "vowel.word_edge")                     \
  X(Streams, phrase_edge, "vowel.phrase_edge") X(Short, default_tl, "default_tl") X(Short, default_ah, "default_ah") \
  X(Short, tl, "tl_val") X(Short, ah, "ah_val") X(Short, av, "nuc_av") X(Short, av_end, "nuc_av_end")            \
  X(Short, tl_set, "tl_set") X(Short, ah_set, "ah_set") X(Table<FemaleBreathiness>, rows, "female_breathiness")  \
  X(Table<FemaleSteps>, steps, "female_breathiness_steps")
RVM_USES(FemaleUses, FEMALE_USES);

// A female voice's vowel: its tilt and aspiration by the vowel's class,
// then by its stress, a nasal after it and the end of a statement.
bool modify_breathiness_for_femV(rvm::Rule& r, const FemaleUses& u) {
  // Each call places the position again and picks up the phone, and the tests that follow it look
  // at that phone. The tests must therefore stand right after their own self() or next() call.
  const auto self = [&] { return r.scan(u.left, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  const auto next = [&] { return r.scan(u.right, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  using F = FemaleBreathiness;
  // Back is asked before low, so a vowel that is both takes the back row. A y counts with the
  // front vowels, and a segment with no phone ends up in the other row.
  const F::Row row = self() && r.is(u.back)                        ? F::back
                     : self() && r.is(u.low)                       ? F::low
                     : self() && (r.is(u.front) || r.is(u.named_y)) ? F::front
                                                                   : F::other;
  const F::Values& v = u.rows[row];
  // The defaults are read once and the row's changes start from them, not from the tilt and
  // aspiration of the vowel before.
  const int16_t tl = u.default_tl.get(r), ah = u.default_ah.get(r);
  // A row without a bound applies to any default. With a bound of 5, a default of 5 is changed,
  // while at 4 the current tilt is not written at all and keeps the value it had on entry.
  // Aspiration works the same way with its own bound.
  if (v.TL_bound == rvm::kNoValue || tl >= v.TL_bound) u.tl.set(r, lang_common::acoustic::changed(tl, v.TL));
  if (v.AH_bound == rvm::kNoValue || ah >= v.AH_bound) u.ah.set(r, lang_common::acoustic::changed(ah, v.AH));
  // Only the back vowels also lose one unit of voicing amplitude, at both levels of the nucleus.
  if (row == F::back) {
    u.av.set(r, static_cast<int16_t>(u.av.get(r) - 1));
    u.av_end.set(r, static_cast<int16_t>(u.av_end.get(r) - 1));
  }
  using S = FemaleSteps;
  // The step is added, so a row lowers aspiration only when its value in the data is negative. The
  // bound is tested against the current value, which means that an earlier step can keep a later
  // one from applying.
  const auto lower_ah = [&](S::Row s) {
    if (u.ah.get(r) >= u.steps[s].AH_bound) u.ah.set(r, static_cast<int16_t>(u.ah.get(r) + u.steps[s].AH));
  };
  // Stress values other than 0 and 1 make both flags false. Such a vowel gets no unstressed step
  // and can reach the nasal step only through a nasal that closes its syllable.
  const bool unstressed = self() && r.field_eq(u.stress, 0), stressed = self() && r.field_eq(u.stress, 1);
  if (unstressed) {
    u.ah.set(r, static_cast<int16_t>(u.ah.get(r) + u.steps[S::unstressed].AH));
    // Tilt is stepped only from 1 upward, so a tilt of zero stays zero, while the aspiration step
    // above has no such condition.
    if (u.tl.get(r) >= 1) u.tl.set(r, static_cast<int16_t>(u.tl.get(r) + u.steps[S::unstressed].TL));
  }
  // The nasal belongs to the vowel's own syllable here: the nucleus must not end at a syllable
  // edge.
  const bool coda_nasal = !r.synced(u.nuc_end, u.syllable_edge) && r.scan(u.nuc_end, u.phone, rvm::rightwards) &&
                          r.token_next(u.phone) && r.is(u.nas);
  // A nasal that follows a stressed vowel counts only within the word and when it is itself
  // unstressed. The reverse case below, an unstressed vowel before a stressed nasal, has no
  // word-edge test.
  const bool nasal_onset_after_stress = stressed && !r.synced(u.right, u.word_edge) && next() && r.is(u.nas) &&
                                        r.field_eq(u.stress, 0);
  const bool stressed_nasal_after = unstressed && next() && r.is(u.nas) && r.field_eq(u.stress, 1);
  // The three cases are joined, so the nasal step is taken once even when more than one of them
  // holds.
  if (coda_nasal || nasal_onset_after_stress || stressed_nasal_after) lower_ah(S::nasal);
  // The phrase that ends at the right mark is found by scanning leftwards from it. Only a phrase
  // of the type marked by a period counts as a statement here.
  if (r.synced(u.right, u.phrase_edge) && r.scan(u.right, u.inton_phr, rvm::leftwards) && r.token_next(u.inton_phr) &&
      r.is(u.period))
    lower_ah(S::statement_end);
  // The two flags are raised even if the bounds above left tilt and aspiration unchanged.
  u.tl_set.set(r, 1);
  return u.ah_set.set(r, 1);
}

#define NASAL_BW_COLUMNS(C) C(value, B1) C(value, B2) C(value, B4)
// Of these rows only back gives changes to B2 and B4 that the rule uses; from the other three it
// reads B1 alone.
#define NASAL_BW_ROWS(R) R(widened, "widened") R(female, "female") R(front, "front") R(back, "back")
RVM_TABLE(NasalBandwidths, NASAL_BW_COLUMNS, NASAL_BW_ROWS);

#define NASALIZE_USES(X)                                                                                          \
  X(Stream, phone, "phone") X(Ptr, left, "seg_left_ptr") X(Ptr, right, "seg_right_ptr") X(Ptr, nuc_end, "nuc_end") \
  X(Value, nas, "phone.manner_of_artic=nas") X(Value, front, "phone.backness=front")                            \
  X(Value, back, "phone.backness=back") X(Value, low, "phone.height=low") X(Value, pal, "phone.place_of_artic=pal") \
  X(Streams, word_edge, "vowel.word_edge") X(Text, exempt, "vowel_ctx.nasal_exempt")                            \
  X(Text, narrow, "vowel_ctx.nasal_narrow") X(TokenField, tract, "klatt_tok.vocal_tract")                       \
  X(Short, default_b1, "default_b1") X(Short, b1, "b1_val") X(Short, b2, "b2_val") X(Short, b4, "b4_val")         \
  X(Table<NasalBandwidths>, bandwidths, "nasal_bandwidths")
RVM_USES(NasalizeUses, NASALIZE_USES);

// A vowel before the nasal of its word: a wider B1, then narrower for the
// front vowels, wider for the back ones.
bool nasalize_vow(rvm::Rule& r, const NasalizeUses& u) {
  const auto last = [&] { return r.scan(u.nuc_end, u.phone, rvm::leftwards) && r.token_next(u.phone); };
  const auto after = [&] { return r.scan(u.nuc_end, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  const auto self = [&] { return r.scan(u.left, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  const auto next = [&] { return r.scan(u.right, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  // The rule does nothing if the nucleus itself ends in a nasal, if no nasal follows it, or if a
  // word edge lies between the two. The second nasal test looks at the phone that after() has just
  // found, so it has to follow that call.
  if ((last() && r.is(u.nas)) || !after() || !r.is(u.nas) || r.synced(u.nuc_end, u.word_edge)) return true;
  using B = NasalBandwidths;
  const auto add = [&](const rvm::use::Short& g, int16_t by) { g.set(r, static_cast<int16_t>(g.get(r) + by)); };
  // B1 is rebuilt from its default, so a value from an earlier segment does not carry over. B2 and
  // B4 are changed in place further down and must already hold this segment's values.
  u.b1.set(r, static_cast<int16_t>(u.default_b1.get(r) + u.bandwidths[B::widened].B1));
  if (u.tract.get(r) == 1) add(u.b1, u.bandwidths[B::female].B1);
  // Exempt vowels keep the general widening and the step for a vocal tract value of 1; only the
  // adjustment by vowel class is skipped.
  if (self() && r.text(u.exempt)) return true;
  // The front test reads the first phone of the segment and the back test below the last phone of
  // the nucleus. In a nucleus of two phones the two can differ, and the front test goes first.
  if ((self() && r.is(u.front) && !r.is(u.low)) || (self() && r.text(u.narrow))) {
    add(u.b1, u.bandwidths[B::front].B1);
  } else if (last() && r.is(u.back) && !(next() && (r.is(u.pal) || r.is(u.front)))) {
    // All three values are changed together, and only if the phone after the segment is neither
    // palatal nor front. With such a phone there, B1 stays at the widened value.
    add(u.b1, u.bandwidths[B::back].B1);
    add(u.b2, u.bandwidths[B::back].B2);
    add(u.b4, u.bandwidths[B::back].B4);
  }
  return true;
}

// ---------------------------------------------------------------------------
// The voicing amplitude of the nucleus.

#define NUC_AV_COLUMNS(C) C(value, unstressed) C(value, stressed)
// The first three rows are used with both columns. The rows other_stress and after_pause are read
// only in the stressed column.
#define NUC_AV_ROWS(R) R(high, "high") R(mid, "mid") R(low, "low") R(other_stress, "other_stress") R(after_pause, "after_pause")
RVM_TABLE(NucleusAV, NUC_AV_COLUMNS, NUC_AV_ROWS);
#define NUC_DROP_COLUMNS(C) C(value, first) C(value, second)
// These amounts are subtracted, so positive numbers lower the amplitude. Only
// statement_end_unstressed is read in both columns; the other rows touch just the second level.
#define NUC_DROP_ROWS(R)                                                                         \
  R(second_level, "second_level") R(statement_end_stressed, "statement_end_stressed")           \
  R(statement_end_unstressed, "statement_end_unstressed") R(coda_nasal, "coda_nasal")
RVM_TABLE(NucleusDrops, NUC_DROP_COLUMNS, NUC_DROP_ROWS);

#define NUC_AV_USES(X)                                                                                           \
  X(Stream, phone, "phone") X(Stream, word, "word") X(Ptr, nuc_start, "nuc_start") X(Ptr, nuc_end, "nuc_end")    \
  X(Ptr, chart_start, "chart_start_mark") X(Ptr, chart_end, "chart_end_mark") X(Field, stress, "phone.stress")   \
  X(Value, son, "phone.sonority=son") X(Value, nas, "phone.manner_of_artic=nas") X(Value, pause, "phone.name=#") \
  X(Text, phone_i, "vowel_ctx.i") X(Text, phone_e, "vowel_ctx.e") X(Text, phone_a, "vowel_ctx.a")                \
  X(Text, phone_pause, "vowel_ctx.pause") X(Text, phone_u, "vowel_ctx.u") X(Text, phone_o, "vowel_ctx.o")        \
  X(Streams, syllable_edge, "vowel.syllable_edge") X(Short, unstressed_syll, "syll_unstressed")                  \
  X(Short, syll_stress, "syll_stress") X(Short, last_syll, "last_syll_in_phr") X(Short, phrase, "phr_type_code") \
  X(Short, av, "nuc_AV") X(Short, av2, "nuc_AV2") X(Rule, fem, "adjust_AV_for_fem_voice")                        \
  X(Short, statement, "period_type") X(Short, wh_question, "wh_question_type")                                   \
  X(Short, dialect, "span_dialect") X(Short, mexican, "mex_dialect_val")                                         \
  X(Table<NucleusAV>, levels, "nucleus_av") X(Table<NucleusDrops>, drops, "nucleus_av_drops")
RVM_USES(NucAVUses, NUC_AV_USES);

// The two voicing levels of a nucleus: by its syllable's stress and its
// vowel, lowered for a female voice, at the end of a statement (and, in
// Mexican Spanish, of a wh-question, which falls like one there) and
// before a nasal that closes its syllable.
bool get_stanspan_nuc_AV(rvm::Rule& r, const NucAVUses& u) {
  // Cleared at once so that the level of the previous nucleus is gone while the first level is
  // worked out; the rule called for female voices still finds zero here.
  u.av2.set(r, 0);
  const auto vowel = [&] { return r.scan(u.nuc_start, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  const auto before = [&] { return r.scan(u.nuc_start, u.phone, rvm::leftwards) && r.token_next(u.phone); };
  using N = NucleusAV;
  // Sorts the nucleus by its first phone: i and u are high, e and o mid, a low. The result is a
  // row number or -1 for no group, so it must be checked for a negative value before it is used as
  // a row.
  const auto group = [&]() -> int {
    if (vowel() && (r.text(u.phone_i) || r.text(u.phone_u))) return N::high;
    if (vowel() && (r.text(u.phone_e) || r.text(u.phone_o))) return N::mid;
    if (vowel() && r.text(u.phone_a)) return N::low;
    return -1;
  };
  // Staying at kNoValue means that no case gave a level, and nuc_AV then keeps the value it had.
  int16_t level = rvm::kNoValue;
  if (u.unstressed_syll.get(r) == 1) {
    if (const int g = group(); g >= 0) level = u.levels[static_cast<N::Row>(g)].unstressed;
  } else if (u.nuc_start.get(r) == 0 || !vowel() || !r.field_eq(u.stress, 1)) {
    // This level serves a syllable not flagged unstressed whose nucleus has no start mark, has no
    // phone, or has a phone with a stress other than 1. The tests run in that order because the
    // stress is read from the phone that vowel() finds.
    level = u.levels[N::other_stress].stressed;
  } else if (const int g = group(); g == N::high && before() && r.text(u.phone_pause)) {
    // Only a stressed i or u right after a pause gets this level; e, o and a after a pause go on
    // to their usual rows.
    level = u.levels[N::after_pause].stressed;
  } else if (g >= 0) {
    level = u.levels[static_cast<N::Row>(g)].stressed;
  }
  if (level != rvm::kNoValue) u.av.set(r, level);
  // Called before the second level is derived, so that a change it makes to the first level
  // carries over to both.
  r.call(u.fem);
  const auto lower = [&](const rvm::use::Short& g, int16_t by) { g.set(r, static_cast<int16_t>(g.get(r) - by)); };
  // The second level starts as the first less a fixed drop: at 60 with a drop of 3 it is 57. The
  // drops further down are taken from these results and add up.
  u.av2.set(r, static_cast<int16_t>(u.av.get(r) - u.drops[NucleusDrops::second_level].second));
  // A one-word sentence keeps its levels at its end.
  const bool one_word = r.scan(u.chart_start, u.word, rvm::rightwards) && r.token_next(u.word) && r.over_token() &&
                        r.at(u.chart_end);
  const int16_t phrase = u.phrase.get(r);
  // The wh-question type counts as falling only while the current dialect is the Mexican one; the
  // statement type counts in any dialect.
  const bool falling_end = phrase == u.statement.get(r) ||
                           (u.dialect.get(r) == u.mexican.get(r) && phrase == u.wh_question.get(r));
  // Only the last syllable of the phrase is lowered, and a sentence of a single word is left out.
  // A stressed syllable drops only at its second level, an unstressed one at both: from 60 and 57
  // with drops of 2 and 4 it goes to 58 and 53.
  if (u.last_syll.get(r) == 1 && falling_end && !one_word) {
    if (u.syll_stress.get(r) != 0) {
      lower(u.av2, u.drops[NucleusDrops::statement_end_stressed].second);
    } else {
      lower(u.av, u.drops[NucleusDrops::statement_end_unstressed].first);
      lower(u.av2, u.drops[NucleusDrops::statement_end_unstressed].second);
    }
  }
  const auto after = [&] { return r.scan(u.nuc_end, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  // Finds the phone after the one that follows the nucleus. It moves the position past the nasal,
  // so the nasal itself must be tested before this is called.
  const auto after_nasal = [&] {
    return after() && r.over_token() && r.token_next(u.phone);
  };
  // The nasal must lie in the syllable of the nucleus, and what follows it must be nothing, a
  // non-sonorant or a pause. Before a t the second level drops; before a vowel that counts as
  // sonorant it does not.
  if (after() && !r.synced(u.nuc_end, u.syllable_edge) && r.is(u.nas) &&
      (!after_nasal() || !r.is(u.son) || r.is(u.pause)))
    lower(u.av2, u.drops[NucleusDrops::coda_nasal].second);
  return true;
}

#define GET_NUC_AV_USES(X) X(Short, language, "language") X(Short, spanish, "span_lang") X(Rule, span, "get_stanspan_nuc_AV")
RVM_USES(GetNucAVUses, GET_NUC_AV_USES);

// Runs the Spanish rule only when the current language is Spanish. It succeeds in either case, so
// a caller cannot tell from the result whether the levels were set.
bool get_nuc_AV(rvm::Rule& r, const GetNucAVUses& u) {
  if (u.language.get(r) == u.spanish.get(r)) r.call(u.span);
  return true;
}

}  // namespace

// The rules reach each other by name through their use lists: stanspan_vals names the seven target
// rules, the two adjusting rules and the output rule. Renaming a function here means changing the
// string in the list that calls it.
RVM_SHARED(stanspan_ph_a);
RVM_SHARED(stanspan_ph_o);
RVM_SHARED(stanspan_ph_i);
RVM_SHARED(stanspan_ph_e);
RVM_SHARED(stanspan_ph_u);
RVM_SHARED(stanspan_ph_y);
RVM_SHARED(stanspan_ph_w);
RVM_SHARED(stanspan_vals);
RVM_SHARED(modify_breathiness_for_femV);
RVM_SHARED(nasalize_vow);
RVM_SHARED(get_stanspan_nuc_AV);
RVM_SHARED(get_nuc_AV);

}  // namespace eses61::vowels
