// The UK English program's vowel and sonorant nucleus targets: the
// formant targets of a syllable nucleus (and for the syllabic nasals and
// the w of a diphthong their bandwidths, nasal pole and zero). Each rule
// writes its defaults, then tries its contexts on the phones beside the
// nucleus; the values are the rows of acoustic/nucleus_targets.data, named
// by the conditions written here. The neighbours are looked for with no
// limit, so a nucleus at a word's edge sees the next word's phone.
#include <cstdint>
#include <iterator>
#include <utility>

#include "Engine/Languages/engb61/acoustic/acoustic_rules.h"
#include "Engine/Languages/enus61/acoustic/segment.h"
#include "Engine/Languages/enus61/acoustic/targets.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace engb61 {
namespace {

using enus61::acoustic::F1e;
using enus61::acoustic::F1s;
using enus61::acoustic::F2e;
using enus61::acoustic::F2s;
using enus61::acoustic::F3e;
using enus61::acoustic::F3s;
using enus61::acoustic::on;
using enus61::acoustic::Segment;
using enus61::acoustic::when;

#define UK_FORMANT_COLUMNS(C) \
  C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)
#define UK_FULL_COLUMNS(C) \
  UK_FORMANT_COLUMNS(C) C(cell, B2) C(cell, B3) C(cell, B4) C(cell, B5) C(cell, pole) C(cell, zero)

#define A_ROWS(R) R(base, "base") R(before_nasal, "before_nasal") R(before_velar_nasal, "before_velar_nasal") R(before_g, "before_g")
RVM_TABLE(ATargets, UK_FORMANT_COLUMNS, A_ROWS);
#define E_ROWS(R) R(base, "base") R(before_n, "before_n") R(before_l, "before_l") R(after_l, "after_l")
RVM_TABLE(ETargets, UK_FORMANT_COLUMNS, E_ROWS);
#define AC_ROWS(R) R(base, "base") R(after_labial, "after_labial")
RVM_TABLE(AcTargets, UK_FORMANT_COLUMNS, AC_ROWS);
#define NURSE_ROWS(R) R(base, "base") R(phrase_end, "phrase_end") R(after_w, "after_w") R(before_l, "before_l")
RVM_TABLE(NurseTargets, UK_FORMANT_COLUMNS, NURSE_ROWS);
#define N_ROWS(R) R(before_n, "before_n") R(elsewhere, "elsewhere") R(before_palatal, "before_palatal") R(always, "always")
RVM_TABLE(NTargets, UK_FULL_COLUMNS, N_ROWS);
#define L_ROWS(R) R(base, "base")
RVM_TABLE(LTargets, UK_FORMANT_COLUMNS, L_ROWS);
#define M_ROWS(R) R(base, "base") R(own_tract, "own_tract")
RVM_TABLE(MTargets, UK_FULL_COLUMNS, M_ROWS);
#define KIT_ROWS(R) \
  R(base, "base") R(before_r, "before_r") R(before_glide_x, "before_glide_x") R(after_l_r_or_w, "after_l_r_or_w") R(before_velar, "before_velar")
RVM_TABLE(KitTargets, UK_FORMANT_COLUMNS, KIT_ROWS);
#define STRUT_ROWS(R) R(base, "base") R(between_lingual, "between_lingual")
RVM_TABLE(StrutTargets, UK_FORMANT_COLUMNS, STRUT_ROWS);
#define THOUGHT_ROWS(R)                                                                               \
  R(base, "base") R(after_lingual_below_ref, "after_lingual_below_ref") R(after_lingual, "after_lingual") \
  R(before_y, "before_y") R(before_l, "before_l")
RVM_TABLE(ThoughtTargets, UK_FORMANT_COLUMNS, THOUGHT_ROWS);
#define W_ROWS(R) R(base, "base") R(after_a, "after_a") R(before_front, "before_front") R(before_l, "before_l") R(elsewhere, "elsewhere")
RVM_TABLE(WTargets, UK_FULL_COLUMNS, W_ROWS);
#define FOOT_ROWS(R) \
  R(base, "base") R(after_w, "after_w") R(after_labial, "after_labial") R(after_velar, "after_velar") R(before_velar_labial_or_l, "before_velar_labial_or_l")
RVM_TABLE(FootTargets, UK_FORMANT_COLUMNS, FOOT_ROWS);
#define GOAT_ROWS(R)                                                                                          \
  R(base, "base") R(after_palatal, "after_palatal") R(phrase_end, "phrase_end") R(before_r, "before_r")         \
  R(dark_l, "dark_l") R(dark_l_long, "dark_l_long") R(dark_l_short, "dark_l_short")                           \
  R(dark_l_syllable_end, "dark_l_syllable_end") R(dark_l_after_lingual, "dark_l_after_lingual")               \
  R(dark_l_elsewhere, "dark_l_elsewhere") R(before_w_across, "before_w_across") R(before_vowel, "before_vowel")
RVM_TABLE(GoatTargets, UK_FORMANT_COLUMNS, GOAT_ROWS);
#define FLEECE_ROWS(R)                                                                                         \
  R(base, "base") R(short_between_w_and_l, "short_between_w_and_l")                                            \
  R(final_after_and_before_liquid, "final_after_and_before_liquid") R(before_l, "before_l")                    \
  R(before_glide_or_r, "before_glide_or_r") R(before_vowel, "before_vowel") R(elsewhere, "elsewhere")
RVM_TABLE(FleeceTargets, UK_FORMANT_COLUMNS, FLEECE_ROWS);
#define REDUCED_ROWS(R)                                                                                       \
  R(base, "base") R(after_w, "after_w") R(after_front, "after_front") R(after_palatal, "after_palatal")          \
  R(after_r, "after_r") R(before_w, "before_w") R(before_y, "before_y") R(before_palatal, "before_palatal")      \
  R(before_r, "before_r")
RVM_TABLE(ReducedTargets, UK_FORMANT_COLUMNS, REDUCED_ROWS);

// What every nucleus rule reads: the phone stream, the nucleus's edges as
// the acoustic walk sets them, and its first three formants' two targets.
#define UK_NUCLEUS_USES(X)                                                                   \
  X(Stream, phone, "phone") X(Ptr, left, "seg_left_ptr") X(Ptr, right, "seg_right_ptr")      \
  X(Short, F1_start, "F1_start") X(Short, F1_end, "F1_end") X(Short, F2_start, "F2_start")   \
  X(Short, F2_end, "F2_end") X(Short, F3_start, "F3_start") X(Short, F3_end, "F3_end")
// The bandwidths and the nasal pole and zero a syllabic nasal or a w sets.
#define UK_NASAL_USES(X)                                                                     \
  X(Short, B2, "B2_target") X(Short, B3, "B3_target") X(Short, B4, "B4_target")              \
  X(Short, B5, "B5_target") X(Short, pole, "nasal_pole_target") X(Short, zero, "nasal_zero_target")

// A row of a table with bandwidths: the Segment helper changes the formants,
// the two upper bandwidths are set here.
template <class U, class Values>
void apply_full(const Segment<U>& n, const U& u, rvm::Rule& r, const Values& v) {
  n.apply(v);
  if (v.B4.op != rvm::CellOp::none) u.B4.set(r, enus61::acoustic::changed(u.B4.get(r), v.B4));
  if (v.B5.op != rvm::CellOp::none) u.B5.set(r, enus61::acoustic::changed(u.B5.get(r), v.B5));
}

// TRAP: a nasal after it raises and fronts its start, a velar nasal its F2
// end too; before g it closes towards the velar.
#define UK_A_USES(X)                                                                          \
  UK_NUCLEUS_USES(X) X(Value, nas, "phone.manner_of_artic=nas") X(Value, vel, "phone.place_of_artic=vel") \
  X(Text, phone_g, "uk_nuc.g") X(Table<ATargets>, t, "uk_nucleus_A")
RVM_USES(UkAUses, UK_A_USES);
bool UK_ph_A(rvm::Rule& r, const UkAUses& u) {
  const Segment<UkAUses> n(r, u, Segment<UkAUses>::Unfenced{});
  const auto& v = u.t;
  n.apply(v[ATargets::base]);
  const auto next = n.next();
  if (n.holds(rvm::is(u.nas), next)) {
    n.apply(v[ATargets::before_nasal]);
    if (n.holds(rvm::is(u.vel), next)) n.apply(v[ATargets::before_velar_nasal]);
  } else if (n.holds(rvm::named(u.phone_g), next)) {
    n.apply(v[ATargets::before_g]);
  }
  return true;
}

// FACE: towards n its glide rises further; an l of its syllable after it
// or before it lowers and backs it.
#define UK_E_USES(X)                                                                                     \
  UK_NUCLEUS_USES(X) X(Text, sel_n, "uk_sel.n") X(Text, sel_l, "uk_sel.l")                                \
  X(Streams, syllable_edge, "uk_nuc.syllable_edge") X(Table<ETargets>, t, "uk_nucleus_e")
RVM_USES(UkEUses, UK_E_USES);
bool UK_ph_e(rvm::Rule& r, const UkEUses& u) {
  const Segment<UkEUses> n(r, u, Segment<UkEUses>::Unfenced{});
  const auto& v = u.t;
  n.apply(v[ETargets::base]);
  const auto prev = n.prev(), next = n.next();
  const rvm::Row<const ETargets::Values*> rows[] = {
      {on(next, rvm::named(u.sel_n)), &v[ETargets::before_n]},
      {when([&] { return !n.edge_after(u.syllable_edge); }) && on(next, rvm::named(u.sel_l)), &v[ETargets::before_l]},
      {when([&] { return !n.edge_before(u.syllable_edge); }) && on(prev, rvm::named(u.sel_l)), &v[ETargets::after_l]}};
  n.first(rows);
  return true;
}

// LOT: after a labial its F1 starts lower and rises to its default.
#define UK_AC_USES(X) \
  UK_NUCLEUS_USES(X) X(Value, lab, "phone.place_of_artic=lab") X(Table<AcTargets>, t, "uk_nucleus_ac")
RVM_USES(UkAcUses, UK_AC_USES);
bool UK_ph_ac(rvm::Rule& r, const UkAcUses& u) {
  const Segment<UkAcUses> n(r, u, Segment<UkAcUses>::Unfenced{});
  n.apply(u.t[AcTargets::base]);
  if (n.holds(rvm::is(u.lab), n.prev())) {
    n.set(F1e, n.get(F1s));
    n.apply(u.t[AcTargets::after_labial]);
  }
  return true;
}

// NURSE: opener and further back at a phrase's end, backed by a w before it
// or an l after it within the syllable.
#define UK_R_USES(X)                                                                                  \
  UK_NUCLEUS_USES(X) X(Text, sel_w, "uk_sel.w") X(Text, sel_l, "uk_sel.l")                             \
  X(Streams, syllable_edge, "uk_nuc.syllable_edge") X(Streams, phrase_edge, "uk_nuc.phrase_edge")     \
  X(Table<NurseTargets>, t, "uk_nucleus_R")
RVM_USES(UkRUses, UK_R_USES);
bool UK_ph_R(rvm::Rule& r, const UkRUses& u) {
  const Segment<UkRUses> n(r, u, Segment<UkRUses>::Unfenced{});
  const auto& v = u.t;
  n.apply(v[NurseTargets::base]);
  const auto prev = n.prev(), next = n.next();
  const rvm::Row<const NurseTargets::Values*> rows[] = {
      {when([&] { return n.edge_after(u.phrase_edge); }), &v[NurseTargets::phrase_end]},
      {when([&] { return !n.edge_before(u.syllable_edge); }) && on(prev, rvm::named(u.sel_w)), &v[NurseTargets::after_w]},
      {when([&] { return !n.edge_after(u.syllable_edge); }) && on(next, rvm::named(u.sel_l)), &v[NurseTargets::before_l]}};
  n.first(rows);
  return true;
}

// A syllabic n: its F2 end by what follows (another n of its word, a
// palatal or y, or anything else), then its nasal formants and bandwidths.
#define UK_N_USES(X)                                                                                  \
  UK_NUCLEUS_USES(X) UK_NASAL_USES(X) X(Text, sel_n, "uk_sel.n") X(Text, sel_A, "uk_sel.A")            \
  X(Value, pal, "phone.place_of_artic=pal") X(Value, named_y, "phone.name=y")                          \
  X(Streams, word_edge, "uk_nuc.word_edge") X(Table<NTargets>, t, "uk_nucleus_n")
RVM_USES(UkNUses, UK_N_USES);
bool UK_ph_n(rvm::Rule& r, const UkNUses& u) {
  const Segment<UkNUses> n(r, u, Segment<UkNUses>::Unfenced{});
  const auto& v = u.t;
  const auto next = n.next();
  if (!n.edge_after(u.word_edge) && n.holds(rvm::named(u.sel_n), next)) {
    apply_full(n, u, r, v[NTargets::before_n]);
  } else {
    apply_full(n, u, r, v[NTargets::elsewhere]);
    if (n.holds((rvm::is(u.pal) || rvm::is(u.named_y)) && !rvm::named(u.sel_A), next))
      apply_full(n, u, r, v[NTargets::before_palatal]);
  }
  apply_full(n, u, r, v[NTargets::always]);
  return true;
}

// A syllabic dark l: one set of targets.
#define UK_L_USES(X) UK_NUCLEUS_USES(X) X(Table<LTargets>, t, "uk_nucleus_L")
RVM_USES(UkLUses, UK_L_USES);
bool UK_ph_L(rvm::Rule& r, const UkLUses& u) {
  const Segment<UkLUses> n(r, u, Segment<UkLUses>::Unfenced{});
  n.apply(u.t[LTargets::base]);
  return true;
}

// A syllabic m; a voice with a vocal tract of its own widens B2.
#define UK_M_USES(X)                                                                              \
  UK_NUCLEUS_USES(X) UK_NASAL_USES(X) X(TokenField, tract, "klatt_settings.vocal_tract")                \
  X(Table<MTargets>, t, "uk_nucleus_m")
RVM_USES(UkMUses, UK_M_USES);
bool UK_ph_m(rvm::Rule& r, const UkMUses& u) {
  const Segment<UkMUses> n(r, u, Segment<UkMUses>::Unfenced{});
  apply_full(n, u, r, u.t[MTargets::base]);
  if (u.tract.get(r) == 1) apply_full(n, u, r, u.t[MTargets::own_tract]);
  return true;
}

// KIT: before r a little closer, before the centring glide further back,
// after a liquid or w backed; a velar after it holds its F2 to the end.
#define UK_I_USES(X)                                                                                      \
  UK_NUCLEUS_USES(X) X(Text, sel_r, "uk_sel.r") X(Text, sel_l, "uk_sel.l") X(Text, sel_w, "uk_sel.w")     \
  X(Value, named_x, "phone.name=x") X(Value, glide, "phone.class=glide")                                   \
  X(Value, vel, "phone.place_of_artic=vel") X(Table<KitTargets>, t, "uk_nucleus_I")
RVM_USES(UkIUses, UK_I_USES);
bool UK_ph_I(rvm::Rule& r, const UkIUses& u) {
  const Segment<UkIUses> n(r, u, Segment<UkIUses>::Unfenced{});
  const auto& v = u.t;
  n.apply(v[KitTargets::base]);
  const auto prev = n.prev(), next = n.next();
  const rvm::Row<const KitTargets::Values*> rows[] = {
      {on(next, rvm::named(u.sel_r)), &v[KitTargets::before_r]},
      {on(next, rvm::is(u.named_x) && rvm::is(u.glide)), &v[KitTargets::before_glide_x]},
      {on(prev, rvm::named(u.sel_l) || rvm::named(u.sel_r) || rvm::named(u.sel_w)), &v[KitTargets::after_l_r_or_w]}};
  n.first(rows);
  if (n.holds(rvm::is(u.vel), next)) n.apply(v[KitTargets::before_velar]);
  return true;
}

// STRUT: between two palatal or alveolar consonants its F3 is higher.
#define UK_H_USES(X)                                                                                    \
  UK_NUCLEUS_USES(X) X(Value, pal, "phone.place_of_artic=pal") X(Value, alv, "phone.place_of_artic=alv") \
  X(Table<StrutTargets>, t, "uk_nucleus_H")
RVM_USES(UkHUses, UK_H_USES);
bool UK_ph_H(rvm::Rule& r, const UkHUses& u) {
  const Segment<UkHUses> n(r, u, Segment<UkHUses>::Unfenced{});
  n.apply(u.t[StrutTargets::base]);
  const auto lingual = rvm::is(u.pal) || rvm::is(u.alv);
  if (n.holds(lingual, n.prev()) && n.holds(lingual, n.next())) n.apply(u.t[StrutTargets::between_lingual]);
  return true;
}

// THOUGHT: after a tongue-front consonant its F2 is higher, the more so in
// a word below the reference stress level; y or an l of its word after it
// moves its F2 end.
#define UK_C_USES(X)                                                                                      \
  UK_NUCLEUS_USES(X) X(Stream, word, "word") X(Field, level, "word.stress_level")                          \
  X(Ptr, word_left, "word_start_ptr") X(Short, stress_ref, "stress_ref")                                   \
  X(Value, alv, "phone.place_of_artic=alv") X(Value, pal, "phone.place_of_artic=pal")                      \
  X(Value, high, "phone.place_of_artic=high") X(Text, sel_y, "uk_sel.y") X(Text, sel_l, "uk_sel.l")        \
  X(Streams, syllable_edge, "uk_nuc.syllable_edge") X(Streams, word_edge, "uk_nuc.word_edge")               \
  X(Table<ThoughtTargets>, t, "uk_nucleus_c")
RVM_USES(UkCUses, UK_C_USES);
bool UK_ph_c(rvm::Rule& r, const UkCUses& u) {
  const Segment<UkCUses> n(r, u, Segment<UkCUses>::Unfenced{});
  const auto& v = u.t;
  n.apply(v[ThoughtTargets::base]);
  const auto next = n.next();
  if (n.holds(rvm::is(u.alv) || rvm::is(u.pal) || rvm::is(u.high), n.prev())) {
    const uint32_t left = u.word_left.get(r);
    const uint32_t word = left == 0 ? 0 : r.token_after(left, u.word);
    const bool below = word != 0 && u.stress_ref.get(r) > r.field(word, u.level);
    n.apply(v[below ? ThoughtTargets::after_lingual_below_ref : ThoughtTargets::after_lingual]);
  }
  const rvm::Row<const ThoughtTargets::Values*> rows[] = {
      {when([&] { return !n.edge_after(u.syllable_edge); }) && on(next, rvm::named(u.sel_y)), &v[ThoughtTargets::before_y]},
      {when([&] { return !n.edge_after(u.word_edge); }) && on(next, rvm::named(u.sel_l)), &v[ThoughtTargets::before_l]}};
  n.first(rows);
  return true;
}

// The w that closes the MOUTH diphthong: after a its start is closer and
// its F2 set by what follows.
#define UK_W_USES(X)                                                                                        \
  UK_NUCLEUS_USES(X) UK_NASAL_USES(X) X(Text, sel_a, "uk_sel.a") X(Text, sel_l, "uk_sel.l")                  \
  X(Value, vow, "phone.class=vow") X(Value, low, "phone.place_of_artic=low") X(Value, alv, "phone.place_of_artic=alv") \
  X(Value, intd, "phone.place_of_artic=intd") X(Value, pal, "phone.place_of_artic=pal")                        \
  X(Streams, syllable_edge, "uk_nuc.syllable_edge") X(Table<WTargets>, t, "uk_nucleus_w")
RVM_USES(UkWUses, UK_W_USES);
bool UK_ph_w(rvm::Rule& r, const UkWUses& u) {
  const Segment<UkWUses> n(r, u, Segment<UkWUses>::Unfenced{});
  const auto& v = u.t;
  apply_full(n, u, r, v[WTargets::base]);
  if (!n.holds(rvm::named(u.sel_a), n.prev())) return true;
  apply_full(n, u, r, v[WTargets::after_a]);
  const auto next = n.next();
  if (n.holds((rvm::is(u.vow) && !rvm::is(u.low)) || rvm::is(u.alv) || rvm::is(u.intd) || rvm::is(u.pal), next))
    apply_full(n, u, r, v[WTargets::before_front]);
  else if (!n.edge_after(u.syllable_edge) && n.holds(rvm::named(u.sel_l), next))
    apply_full(n, u, r, v[WTargets::before_l]);
  else
    apply_full(n, u, r, v[WTargets::elsewhere]);
  return true;
}

// FOOT: after w closer and backer, after a labial its F2 rises from a
// lower start, after a velar fronted; a velar, labial or l after it lowers
// its F2 end.
#define UK_U_USES(X)                                                                                         \
  UK_NUCLEUS_USES(X) X(Text, sel_w, "uk_sel.w") X(Value, lab, "phone.place_of_artic=lab")                     \
  X(Value, vel, "phone.place_of_artic=vel") X(Value, named_l, "phone.name=l") X(Table<FootTargets>, t, "uk_nucleus_U")
RVM_USES(UkUUses, UK_U_USES);
bool UK_ph_U(rvm::Rule& r, const UkUUses& u) {
  const Segment<UkUUses> n(r, u, Segment<UkUUses>::Unfenced{});
  const auto& v = u.t;
  n.apply(v[FootTargets::base]);
  const auto prev = n.prev();
  if (n.holds(rvm::named(u.sel_w), prev)) {
    n.apply(v[FootTargets::after_w]);
  } else if (n.holds(rvm::is(u.lab), prev)) {
    n.set(F2e, n.get(F2s));
    n.apply(v[FootTargets::after_labial]);
  } else if (n.holds(rvm::is(u.vel), prev)) {
    n.apply(v[FootTargets::after_velar]);
  }
  if (n.holds(rvm::is(u.vel) || rvm::is(u.lab) || rvm::is(u.named_l), n.next()))
    n.apply(v[FootTargets::before_velar_labial_or_l]);
  return true;
}

// GOAT: fronted after a palatal; its glide by what follows: a phrase end,
// an r, a dark l (its F1 end by the segment's length), a w across a
// syllable edge, a y after a, a vowel.
#define UK_O_USES(X)                                                                                              \
  UK_NUCLEUS_USES(X) X(Real, seg_dur, "seg_duration") X(Text, sel_r, "uk_sel.r") X(Text, sel_l, "uk_sel.l")        \
  X(Text, sel_w, "uk_sel.w") X(Text, sel_a, "uk_sel.a") X(Text, sel_y, "uk_sel.y")                                  \
  X(Value, pal, "phone.place_of_artic=pal") X(Value, alv, "phone.place_of_artic=alv") X(Value, con, "phone.class=con") \
  X(Value, vow, "phone.class=vow") X(Streams, syllable_edge, "uk_nuc.syllable_edge")                                \
  X(Streams, morph_edge, "uk_nuc.morph_edge") X(Streams, phrase_edge, "uk_nuc.phrase_edge")                           \
  X(Table<GoatTargets>, t, "uk_nucleus_o")
RVM_USES(UkOUses, UK_O_USES);

// A mark of the phone stream, or a mark beside it over marks only, is a
// boundary of the list's stream.
template <class U>
bool edge_at(rvm::Rule& r, const U& u, uint32_t mark, const rvm::use::Streams& list) {
  return list.count > 0 && r.boundary_over_marks(mark, u.phone, list.data()[0]);
}

// An l after the nucleus is dark when only consonants follow it up to a
// morph boundary (so no vowel of the morph takes it as its onset).
bool dark_l_to_morph_end(rvm::Rule& r, const UkOUses& u) {
  const uint32_t right = u.right.get(r);
  const uint32_t l = right == 0 ? 0 : r.token_after(right, u.phone);
  if (l == 0 || !r.token_named(l, u.sel_l)) return false;
  rvm::Walk walk = r.walk();
  for (uint32_t at = rvm::tok_right(l);;) {
    if (edge_at(r, u, at, u.morph_edge)) return true;
    const uint32_t t = r.token_after(at, u.phone);
    if (t == 0 || !r.token_is(t, u.con)) return false;
    walk.step();
    at = rvm::tok_right(t);
  }
}

// The phone after the nucleus is followed by a syllable boundary.
bool syllable_edge_after_next(rvm::Rule& r, const UkOUses& u) {
  const uint32_t right = u.right.get(r);
  const uint32_t next = right == 0 ? 0 : r.token_after(right, u.phone);
  return next != 0 && edge_at(r, u, rvm::tok_right(next), u.syllable_edge);
}

bool UK_ph_o(rvm::Rule& r, const UkOUses& u) {
  const Segment<UkOUses> n(r, u, Segment<UkOUses>::Unfenced{});
  const auto& v = u.t;
  n.apply(v[GoatTargets::base]);
  const auto prev = n.prev(), next = n.next();
  if (n.holds(rvm::is(u.pal), prev)) n.apply(v[GoatTargets::after_palatal]);
  const bool syllable_after = n.edge_after(u.syllable_edge);
  if (n.edge_after(u.phrase_edge)) {
    n.apply(v[GoatTargets::phrase_end]);
  } else if (!syllable_after && n.holds(rvm::named(u.sel_r), next)) {
    n.apply(v[GoatTargets::before_r]);
  } else if (dark_l_to_morph_end(r, u) || (!syllable_after && n.holds(rvm::named(u.sel_l), next))) {
    n.apply(v[GoatTargets::dark_l]);
    // Over 100 ms the vowel has time to close before the l.
    n.apply(v[u.seg_dur.get(r).word() > 1000000 ? GoatTargets::dark_l_long : GoatTargets::dark_l_short]);
    if (syllable_after)
      n.apply(v[GoatTargets::dark_l_syllable_end]);
    else if (n.holds(rvm::is(u.alv) || rvm::is(u.pal), prev))
      n.apply(v[GoatTargets::dark_l_after_lingual]);
    else
      n.apply(v[GoatTargets::dark_l_elsewhere]);
  } else if (syllable_after && n.holds(rvm::named(u.sel_w), next)) {
    n.apply(v[GoatTargets::before_w_across]);
  } else if (n.holds(rvm::named(u.sel_a), next) && !syllable_edge_after_next(r, u) &&
             n.holds(rvm::named(u.sel_y), n.after_next())) {
    n.set(F1e, n.get(F1s));
    n.set(F2e, n.get(F2s));
  } else if (n.holds(rvm::is(u.vow), next)) {
    n.apply(v[GoatTargets::before_vowel]);
  }
  return true;
}

// FLEECE: short between w and l it is backed; a word-final one between
// liquids or lows glides less far; a short one holds its targets; else its
// F2 end by what follows.
#define UK_I_LONG_USES(X)                                                                                       \
  UK_NUCLEUS_USES(X) X(Stream, ms, "Ms") X(Ptr, word_right, "word_end_ptr") X(Text, sel_w, "uk_sel.w")           \
  X(Text, sel_l, "uk_sel.l") X(Text, sel_r, "uk_sel.r") X(Value, low, "phone.place_of_artic=low")                \
  X(Value, liq, "phone.manner_of_artic=liq") X(Value, lab, "phone.place_of_artic=lab")                           \
  X(Value, high, "phone.place_of_artic=high") X(Value, vow, "phone.class=vow") X(Value, named_x, "phone.name=x")  \
  X(Value, glide, "phone.class=glide") X(Streams, syllable_edge, "uk_nuc.syllable_edge")                         \
  X(Streams, word_edge, "uk_nuc.word_edge") X(Table<FleeceTargets>, t, "uk_nucleus_i")
RVM_USES(UkILongUses, UK_I_LONG_USES);
bool UK_ph_i(rvm::Rule& r, const UkILongUses& u) {
  const Segment<UkILongUses> n(r, u, Segment<UkILongUses>::Unfenced{});
  const auto& v = u.t;
  n.apply(v[FleeceTargets::base]);
  const auto prev = n.prev(), next = n.next();
  const int32_t dur = (u.left.get(r) == 0 || u.right.get(r) == 0) ? 0 : r.duration(u.ms, u.left, u.right, r.int_local());
  if (n.holds(rvm::named(u.sel_w), prev) && !n.edge_after(u.syllable_edge) && n.holds(rvm::named(u.sel_l), next) &&
      dur < 15)
    n.apply(v[FleeceTargets::short_between_w_and_l]);
  const auto low_or_liquid = rvm::is(u.low) || rvm::is(u.liq);
  if (n.holds(low_or_liquid || rvm::is(u.lab), prev) && r.same(u.right, u.word_right) && n.holds(low_or_liquid, next)) {
    n.apply(v[FleeceTargets::final_after_and_before_liquid]);
    return true;
  }
  if (dur < 16) {
    n.set(F1e, n.get(F1s));
    n.set(F2e, n.get(F2s));
    n.set(F3e, n.get(F3s));
    return true;
  }
  const bool word_after = n.edge_after(u.word_edge);
  if (!word_after && n.holds(rvm::named(u.sel_l), next))
    n.apply(v[FleeceTargets::before_l]);
  else if ((!word_after && n.holds(rvm::is(u.named_x) && rvm::is(u.glide), next)) || n.holds(rvm::named(u.sel_r), next))
    n.apply(v[FleeceTargets::before_glide_or_r]);
  else if (n.holds(rvm::is(u.vow) && !rvm::is(u.high), next))
    n.apply(v[FleeceTargets::before_vowel]);
  else
    n.apply(v[FleeceTargets::elsewhere]);
  return true;
}

// The reduced high vowel: its onset and offset shifted by the phones
// beside it, then both ends averaged, except before a pause, where the
// vowel is long enough to move.
#define UK_X_USES(X)                                                                                          \
  UK_NUCLEUS_USES(X) X(Value, named_w, "phone.name=w") X(Value, named_y, "phone.name=y")                      \
  X(Value, named_e, "phone.name=e") X(Value, named_i, "phone.name=i") X(Value, named_r, "phone.name=r")        \
  X(Value, pal, "phone.place_of_artic=pal") X(Text, sel_r, "uk_sel.r") X(Text, phone_t, "uk_nuc.t")           \
  X(Text, phone_d, "uk_nuc.d") X(Text, phone_pause, "uk_nuc.pause") X(Table<ReducedTargets>, t, "uk_nucleus_X")
RVM_USES(UkXUses, UK_X_USES);
bool UK_ph_X(rvm::Rule& r, const UkXUses& u) {
  const Segment<UkXUses> n(r, u, Segment<UkXUses>::Unfenced{});
  const auto& v = u.t;
  n.apply(v[ReducedTargets::base]);
  const auto prev = n.prev(), next = n.next(), after_next = n.after_next();
  const rvm::Row<const ReducedTargets::Values*> onset[] = {
      {on(prev, rvm::is(u.named_w)), &v[ReducedTargets::after_w]},
      {on(prev, rvm::is(u.named_y) || rvm::is(u.named_e) || rvm::is(u.named_i)), &v[ReducedTargets::after_front]},
      {on(prev, rvm::is(u.pal)), &v[ReducedTargets::after_palatal]},
      {on(prev, rvm::named(u.sel_r)), &v[ReducedTargets::after_r]}};
  n.first(onset);
  const rvm::Row<const ReducedTargets::Values*> offset[] = {
      {on(next, rvm::is(u.named_w)), &v[ReducedTargets::before_w]},
      {on(next, rvm::is(u.named_y)), &v[ReducedTargets::before_y]},
      {on(next, rvm::is(u.pal)) ||
           (on(next, rvm::named(u.phone_t)) && on(after_next, rvm::is(u.pal))) ||
           (on(next, rvm::named(u.phone_d)) && on(after_next, rvm::is(u.pal))),
       &v[ReducedTargets::before_palatal]},
      {on(next, rvm::is(u.named_r)), &v[ReducedTargets::before_r]}};
  n.first(offset);
  if (n.holds(rvm::named(u.phone_pause), next)) return true;
  for (const auto& [a, b] : {std::pair{F1s, F1e}, std::pair{F2s, F2e}, std::pair{F3s, F3e}}) {
    const int16_t mean = static_cast<int16_t>((n.get(a) + n.get(b)) >> 1);
    n.set(a, mean);
    n.set(b, mean);
  }
  return true;
}


#define Y_ROWS(R)                                                                                              \
  R(after_a_before_l, "after_a_before_l") R(after_a_before_l_short, "after_a_before_l_short")                  \
  R(after_a_before_l_long, "after_a_before_l_long") R(after_a_short, "after_a_short")                          \
  R(after_a_before_glide_x, "after_a_before_glide_x") R(after_a, "after_a") R(after_c, "after_c")              \
  R(after_c_before_l, "after_c_before_l") R(after_c_elsewhere, "after_c_elsewhere") R(elsewhere, "elsewhere") \
  R(before_labial, "before_labial")
RVM_TABLE(YTargets, UK_FORMANT_COLUMNS, Y_ROWS);
#define PALM_COLUMNS(C) UK_FORMANT_COLUMNS(C) C(cell, F4_start) C(cell, F5_start) C(cell, B3)
#define PALM_ROWS(R)                                                                                          \
  R(base, "base") R(after_u, "after_u") R(after_labial, "after_labial") R(after_lingual, "after_lingual")     \
  R(before_velar, "before_velar") R(before_y, "before_y") R(before_y_after_o, "before_y_after_o")             \
  R(before_w, "before_w") R(before_nasal, "before_nasal") R(before_r, "before_r")
RVM_TABLE(PalmTargets, PALM_COLUMNS, PALM_ROWS);
#define GOOSE_COLUMNS(C) UK_FORMANT_COLUMNS(C) C(cell, F4_start)
#define GOOSE_ROWS(R)                                                                                              \
  R(base, "base") R(before_glide_x, "before_glide_x") R(before_x, "before_x")                                     \
  R(before_final_l_across, "before_final_l_across") R(before_final_l, "before_final_l") R(after_y, "after_y")     \
  R(after_y_after_consonant, "after_y_after_consonant") R(before_l, "before_l") R(after_r, "after_r")            \
  R(after_labial, "after_labial") R(before_vowel, "before_vowel") R(before_labial, "before_labial")               \
  R(before_velar, "before_velar") R(before_lit, "before_lit")
RVM_TABLE(GooseTargets, GOOSE_COLUMNS, GOOSE_ROWS);
#define DRESS_ROWS(R) R(base, "base") R(before_glide_x, "before_glide_x") R(before_lit, "before_lit") R(before_l, "before_l")
RVM_TABLE(DressTargets, UK_FORMANT_COLUMNS, DRESS_ROWS);
#define R_NUCLEUS_ROWS(R)                                                                                    \
  R(base, "base") R(after_x_after_alveolar, "after_x_after_alveolar") R(after_a, "after_a") R(after_c, "after_c") \
  R(before_i, "before_i") R(before_c, "before_c") R(before_a, "before_a") R(before_L, "before_L")
RVM_TABLE(RNucleusTargets, UK_FORMANT_COLUMNS, R_NUCLEUS_ROWS);
#define L_NUCLEUS_COLUMNS(C) C(cell, F1_start) C(cell, B3)
#define L_NUCLEUS_ROWS(R) R(base, "base") R(after_u, "after_u")
RVM_TABLE(LNucleusTargets, L_NUCLEUS_COLUMNS, L_NUCLEUS_ROWS);

// The y that closes the diphthongs of "price" (after a) and "choice"
// (after c); a y after anything else has targets of its own.
#define UK_Y_USES(X)                                                                                          \
  UK_NUCLEUS_USES(X) X(Stream, ms, "Ms") X(Text, sel_a, "uk_sel.a") X(Text, sel_c, "uk_sel.c")                \
  X(Text, sel_l, "uk_sel.l") X(Text, sel_m, "uk_sel.m") X(Value, liq, "phone.manner_of_artic=liq")             \
  X(Value, low, "phone.place_of_artic=low") X(Value, lab, "phone.place_of_artic=lab")                         \
  X(Value, named_x, "phone.name=x") X(Value, glide, "phone.class=glide") X(Streams, list_a, "uk_nuc.list_a")   \
  X(Streams, list_b, "uk_nuc.list_b") X(Table<YTargets>, t, "uk_nucleus_y")
RVM_USES(UkYUses, UK_Y_USES);
bool UK_ph_y(rvm::Rule& r, const UkYUses& u) {
  const Segment<UkYUses> n(r, u, Segment<UkYUses>::Unfenced{});
  const auto& v = u.t;
  const auto prev = n.prev(), next = n.next();
  const uint32_t left = u.left.get(r);
  const uint32_t before = left == 0 ? 0 : r.token_before(r.context(left, u.phone), u.phone);
  if (before != 0 && r.token_named(before, u.sel_a)) {
    // The whole diphthong's length, from the a's start.
    const rvm::PtrVar diphthong = r.ptr_local(rvm::tok_left(before));
    const int32_t whole = u.right.get(r) == 0 ? 0 : r.duration(u.ms, diphthong, u.right, r.int_local());
    const int32_t own = u.right.get(r) == 0 ? 0 : r.duration(u.ms, u.left, u.right, r.int_local());
    if (n.exists(next) && !n.edge_after(u.list_a) && n.holds(rvm::named(u.sel_l), next)) {
      n.apply(v[YTargets::after_a_before_l]);
      n.apply(v[own < 10 ? YTargets::after_a_before_l_short : YTargets::after_a_before_l_long]);
    } else if (whole < 100 || n.holds(rvm::named(u.sel_m) || rvm::is(u.liq) || rvm::is(u.low), next)) {
      n.apply(v[YTargets::after_a_short]);
      return true;
    } else if (n.holds(rvm::is(u.named_x) && rvm::is(u.glide), next)) {
      n.apply(v[YTargets::after_a_before_glide_x]);
    } else {
      n.apply(v[YTargets::after_a]);
    }
  } else if (n.holds(rvm::named(u.sel_c), prev)) {
    n.apply(v[YTargets::after_c]);
    if (n.exists(next) && !n.edge_after(u.list_b) && n.holds(rvm::named(u.sel_l), next))
      n.apply(v[YTargets::after_c_before_l]);
    else
      n.apply(v[YTargets::after_c_elsewhere]);
  } else {
    n.apply(v[YTargets::elsewhere]);
  }
  if (n.holds(rvm::is(u.lab), next)) n.apply(v[YTargets::before_labial]);
  return true;
}

// PALM (and the start of "price" and "mouth"): by the phone before it,
// then by the phone after it within its syllable.
#define UK_PALM_USES(X)                                                                                         \
  UK_NUCLEUS_USES(X) X(Short, F4_start, "F4_start") X(Short, F5_start, "F5_start") X(Short, B3, "B3_target")     \
  X(Text, sel_u, "uk_sel.u") X(Text, sel_y, "uk_sel.y") X(Text, sel_w, "uk_sel.w") X(Text, sel_r, "uk_sel.r")    \
  X(Text, sel_o, "uk_sel.o") X(Value, lab, "phone.place_of_artic=lab") X(Value, alv, "phone.place_of_artic=alv") \
  X(Value, pal, "phone.place_of_artic=pal") X(Value, high, "phone.place_of_artic=high")                          \
  X(Value, vel, "phone.place_of_artic=vel") X(Value, nas, "phone.manner_of_artic=nas")                           \
  X(Streams, list_a, "uk_nuc.list_a") X(Table<PalmTargets>, t, "uk_nucleus_a")
RVM_USES(UkPalmUses, UK_PALM_USES);
bool UK_ph_a(rvm::Rule& r, const UkPalmUses& u) {
  const Segment<UkPalmUses> n(r, u, Segment<UkPalmUses>::Unfenced{});
  const auto& v = u.t;
  n.apply(v[PalmTargets::base]);
  const auto prev = n.prev(), next = n.next();
  if (n.holds(rvm::named(u.sel_u), prev))
    n.apply(v[PalmTargets::after_u]);
  else if (n.holds(rvm::is(u.lab), prev))
    n.apply(v[PalmTargets::after_labial]);
  else if (n.holds(rvm::is(u.alv) || rvm::is(u.pal) || rvm::named(u.sel_y) || rvm::is(u.high), prev) &&
           !n.holds(rvm::named(u.sel_y), next))
    n.apply(v[PalmTargets::after_lingual]);
  const bool within = !n.edge_after(u.list_a);
  if (n.holds(rvm::is(u.vel), next)) {
    n.apply(v[PalmTargets::before_velar]);
  } else if (within && n.holds(rvm::named(u.sel_y), next)) {
    n.apply(v[PalmTargets::before_y]);
    if (n.holds(rvm::named(u.sel_o), prev)) n.apply(v[PalmTargets::before_y_after_o]);
  } else if (within && n.holds(rvm::named(u.sel_w), next)) {
    n.apply(v[PalmTargets::before_w]);
  } else if (within && n.holds(rvm::is(u.nas), next)) {
    n.apply(v[PalmTargets::before_nasal]);
  } else if (within && n.holds(rvm::named(u.sel_r), next)) {
    n.apply(v[PalmTargets::before_r]);
  }
  return true;
}

// GOOSE: first by the centring glide, an l or a y beside it, an r or a
// labial before it; then its F2 end by what follows.
#define UK_GOOSE_USES(X)                                                                                         \
  UK_NUCLEUS_USES(X) X(Short, F4_start, "F4_start") X(Stream, ms, "Ms") X(Text, sel_x, "uk_sel.x")              \
  X(Text, sel_l, "uk_sel.l") X(Text, sel_y, "uk_sel.y") X(Text, sel_r, "uk_sel.r") X(Text, lit, "uk_nuc.u_lit")   \
  X(Value, glide, "phone.class=glide") X(Value, con, "phone.class=con") X(Value, vow, "phone.class=vow")         \
  X(Value, lab, "phone.place_of_artic=lab") X(Value, vel, "phone.place_of_artic=vel")                            \
  X(Streams, list_a, "uk_nuc.list_a") X(Streams, list_c, "uk_nuc.list_c") X(Table<GooseTargets>, t, "uk_nucleus_u")
RVM_USES(UkGooseUses, UK_GOOSE_USES);
bool UK_ph_u(rvm::Rule& r, const UkGooseUses& u) {
  const Segment<UkGooseUses> n(r, u, Segment<UkGooseUses>::Unfenced{});
  const auto& v = u.t;
  n.apply(v[GooseTargets::base]);
  const auto prev = n.prev(), next = n.next();
  const uint32_t right = u.right.get(r), left = u.left.get(r);
  const uint32_t after = right == 0 ? 0 : r.token_after(right, u.phone);
  const uint32_t before = left == 0 ? 0 : r.token_before(r.context(left, u.phone), u.phone);
  const bool after_y = !n.edge_before(u.list_a) && before != 0 && r.token_named(before, u.sel_y);
  if (n.holds(rvm::named(u.sel_x) && rvm::is(u.glide), next)) {
    n.apply(v[GooseTargets::before_glide_x]);
  } else if (n.holds(rvm::named(u.sel_x), next)) {
    n.apply(v[GooseTargets::before_x]);
  } else if (after != 0 && r.token_named(after, u.sel_l) && edge_at(r, u, rvm::tok_right(after), u.list_c)) {
    n.apply(v[n.edge_after(u.list_a) ? GooseTargets::before_final_l_across : GooseTargets::before_final_l]);
  } else if (after_y) {
    // The y of "tune" after a consonant of its syllable starts u fronter.
    const uint32_t p = rvm::tok_left(before);
    const uint32_t first = r.token_before(p, u.phone);
    if (first != 0 && !edge_at(r, u, p, u.list_a) && r.token_is(first, u.con))
      n.apply(v[GooseTargets::after_y_after_consonant]);
    else
      n.apply(v[GooseTargets::after_y]);
  } else if (!n.edge_after(u.list_a) && n.holds(rvm::named(u.sel_l), next)) {
    n.apply(v[GooseTargets::before_l]);
    return true;
  } else if (n.holds(rvm::named(u.sel_r), prev)) {
    n.apply(v[GooseTargets::after_r]);
    return true;
  } else if (n.holds(rvm::is(u.lab), prev)) {
    n.apply(v[GooseTargets::after_labial]);
  }
  if (n.holds(rvm::is(u.vow), next)) {
    const int32_t own = right == 0 ? 0 : r.duration(u.ms, u.left, u.right, r.int_local());
    if (own >= 10) n.apply(v[GooseTargets::before_vowel]);
    else n.set(F2e, n.get(F2s));
  } else if (n.holds(rvm::is(u.lab), next)) {
    n.apply(v[GooseTargets::before_labial]);
  } else if (n.holds(rvm::is(u.vel), next)) {
    if (after_y) n.set(F2e, n.get(F2s));
    else n.apply(v[GooseTargets::before_velar]);
  } else if (n.holds(rvm::named(u.lit), next)) {
    n.apply(v[GooseTargets::before_lit]);
  }
  return true;
}

// DRESS: before the centring glide of "square" its ends are left open so
// its formants glide into the schwa; it opens before r, and lowers and
// backs before an l of its syllable.
#define UK_DRESS_USES(X)                                                                                        \
  UK_NUCLEUS_USES(X) X(Text, sel_x, "uk_sel.x") X(Text, sel_l, "uk_sel.l") X(Text, lit, "uk_nuc.E_lit")          \
  X(Value, glide, "phone.class=glide") X(Streams, list_a, "uk_nuc.list_a") X(Table<DressTargets>, t, "uk_nucleus_E")
RVM_USES(UkDressUses, UK_DRESS_USES);
bool UK_ph_E(rvm::Rule& r, const UkDressUses& u) {
  const Segment<UkDressUses> n(r, u, Segment<UkDressUses>::Unfenced{});
  const auto& v = u.t;
  n.apply(v[DressTargets::base]);
  const auto next = n.next();
  const rvm::Row<const DressTargets::Values*> rows[] = {
      {on(next, rvm::named(u.sel_x) && rvm::is(u.glide)), &v[DressTargets::before_glide_x]},
      {on(next, rvm::named(u.lit)), &v[DressTargets::before_lit]},
      {when([&] { return !n.edge_after(u.list_a); }) && on(next, rvm::named(u.sel_l)), &v[DressTargets::before_l]}};
  n.first(rows);
  return true;
}

// An r nucleus: backed after a schwa that follows an alveolar, after a
// and after c; its ends by the vowel after it, or backed before a syllabic l.
#define UK_R_NUCLEUS_USES(X)                                                                                    \
  UK_NUCLEUS_USES(X) X(Text, sel_x, "uk_sel.x") X(Text, sel_a, "uk_sel.a") X(Text, sel_c, "uk_sel.c")           \
  X(Text, sel_i, "uk_sel.i") X(Text, sel_L, "uk_sel.L") X(Value, alv, "phone.place_of_artic=alv")               \
  X(Table<RNucleusTargets>, t, "uk_nucleus_r")
RVM_USES(UkRNucleusUses, UK_R_NUCLEUS_USES);
bool UK_ph_r(rvm::Rule& r, const UkRNucleusUses& u) {
  const Segment<UkRNucleusUses> n(r, u, Segment<UkRNucleusUses>::Unfenced{});
  const auto& v = u.t;
  n.apply(v[RNucleusTargets::base]);
  const auto prev = n.prev(), next = n.next();
  const rvm::Row<const RNucleusTargets::Values*> before[] = {
      {on(prev, rvm::named(u.sel_x)) && on(n.before_prev(), rvm::is(u.alv)), &v[RNucleusTargets::after_x_after_alveolar]},
      {on(prev, rvm::named(u.sel_a)), &v[RNucleusTargets::after_a]},
      {on(prev, rvm::named(u.sel_c)), &v[RNucleusTargets::after_c]}};
  n.first(before);
  const rvm::Row<const RNucleusTargets::Values*> after[] = {
      {on(next, rvm::named(u.sel_i)), &v[RNucleusTargets::before_i]},
      {on(next, rvm::named(u.sel_c)), &v[RNucleusTargets::before_c]},
      {on(next, rvm::named(u.sel_a)), &v[RNucleusTargets::before_a]},
      {on(next, rvm::named(u.sel_L)), &v[RNucleusTargets::before_L]}};
  n.first(after);
  return true;
}

// An l nucleus: the lateral's own targets, with a narrower B3, and a low
// F1 start after u.
#define UK_L_NUCLEUS_USES(X)                                                                                    \
  X(Stream, phone, "phone") X(Ptr, left, "seg_left_ptr") X(Ptr, right, "seg_right_ptr")                         \
  X(Short, F1_start, "F1_start") X(Short, B3, "B3_target") X(Text, sel_u, "uk_sel.u")                           \
  X(Rule, lateral, "ga_ph_l") X(Table<LNucleusTargets>, t, "uk_nucleus_l")
RVM_USES(UkLNucleusUses, UK_L_NUCLEUS_USES);
bool UK_ph_l(rvm::Rule& r, const UkLNucleusUses& u) {
  const Segment<UkLNucleusUses> n(r, u, Segment<UkLNucleusUses>::Unfenced{});
  n.apply(u.t[LNucleusTargets::base]);
  r.call(u.lateral);
  if (n.holds(rvm::named(u.sel_u), n.prev())) n.apply(u.t[LNucleusTargets::after_u]);
  return true;
}

// The nucleus table: the first phone the nucleus spells picks its value
// rule (the two lists are read by place, so they keep one order); then
// nasalization and the emission of the segment's values, whatever the rule
// answered.
constexpr char kNucleusPhones[] =
    "uk_sel.i uk_sel.I uk_sel.e uk_sel.E uk_sel.A uk_sel.H uk_sel.X uk_sel.x uk_sel.a uk_sel.ac uk_sel.u "
    "uk_sel.U uk_sel.o uk_sel.c uk_sel.R uk_sel.y uk_sel.w uk_sel.l uk_sel.r uk_sel.n uk_sel.L uk_sel.m";
#define UK_VALS_USES(X)                                                                                           \
  X(Stream, phone, "phone") X(Ptr, left, "seg_left_ptr") X(Texts, phones, kNucleusPhones)                        \
  X(Rule, i, "UK_ph_i") X(Rule, I, "UK_ph_I") X(Rule, e, "UK_ph_e") X(Rule, E, "UK_ph_E") X(Rule, A, "UK_ph_A")   \
  X(Rule, H, "UK_ph_H") X(Rule, X_, "UK_ph_X") X(Rule, x, "eng_ph_x") X(Rule, a, "UK_ph_a") X(Rule, ac, "UK_ph_ac") \
  X(Rule, u_, "UK_ph_u") X(Rule, U, "UK_ph_U") X(Rule, o, "UK_ph_o") X(Rule, c, "UK_ph_c") X(Rule, R, "UK_ph_R")  \
  X(Rule, y, "UK_ph_y") X(Rule, w, "UK_ph_w") X(Rule, l, "UK_ph_l") X(Rule, r_, "UK_ph_r") X(Rule, n, "UK_ph_n")   \
  X(Rule, L, "UK_ph_L") X(Rule, m, "UK_ph_m") X(Rule, nasalize, "nasalize_eng_vow") X(Rule, emit, "insert_acoustic_vals")
RVM_USES(UkValsUses, UK_VALS_USES);
bool UK_vals(rvm::Rule& r, const UkValsUses& u) {
  const rvm::use::Rule* rules[] = {&u.i, &u.I, &u.e,  &u.E, &u.A, &u.H, &u.X_, &u.x, &u.a, &u.ac, &u.u_,
                                   &u.U, &u.o, &u.c,  &u.R, &u.y, &u.w, &u.l,  &u.r_, &u.n, &u.L, &u.m};
  static_assert(std::size(rules) == 22);
  for (std::size_t k = 0; k < std::size(rules) && k < u.phones.member.size(); ++k)
    if (r.scan(u.left, u.phone, rvm::rightwards) && r.text(u.phones[static_cast<int>(k)])) {
      r.call(*rules[k]);
      break;
    }
  r.call(u.nasalize);
  r.call(u.emit);
  return true;
}

// The program's dialect switch and state gate its nucleus values and the
// nucleus voicing amplitude.
#define UK_GATE_USES(X)                                                                                 \
  X(Short, engb_switch, "engb_switch") X(Short, switch_on, "engb_switch_on") X(Short, state, "engb_state") \
  X(Short, state_1, "engb_state_1")
#define UK_NUCLEUS_VALS_USES(X) UK_GATE_USES(X) X(Rule, table, "UK_vals")
RVM_USES(UkNucleusValsUses, UK_NUCLEUS_VALS_USES);
#define UK_NUC_AV_USES(X) UK_GATE_USES(X) X(Rule, amplitude, "get_UK_nuc_AV")
RVM_USES(UkNucAvUses, UK_NUC_AV_USES);
template <class U>
bool gate_open(rvm::Rule& r, const U& u) {
  return u.state.get(r) == u.state_1.get(r) && u.engb_switch.get(r) == u.switch_on.get(r);
}
bool nucleus_vals(rvm::Rule& r, const UkNucleusValsUses& u) {
  if (gate_open(r, u)) r.call(u.table);
  return true;
}
bool get_nuc_AV(rvm::Rule& r, const UkNucAvUses& u) {
  if (gate_open(r, u)) r.call(u.amplitude);
  return true;
}

}  // namespace

RVM_SHARED(UK_ph_A);
RVM_SHARED(UK_ph_e);
RVM_SHARED(UK_ph_ac);
RVM_SHARED(UK_ph_R);
RVM_SHARED(UK_ph_n);
RVM_SHARED(UK_ph_L);
RVM_SHARED(UK_ph_m);
RVM_SHARED(UK_ph_I);
RVM_SHARED(UK_ph_H);
RVM_SHARED(UK_ph_c);
RVM_SHARED(UK_ph_w);
RVM_SHARED(UK_ph_U);
RVM_SHARED(UK_ph_o);
RVM_SHARED(UK_ph_i);
RVM_SHARED(UK_ph_X);
RVM_SHARED(UK_ph_y);
RVM_SHARED(UK_ph_a);
RVM_SHARED(UK_ph_u);
RVM_SHARED(UK_ph_E);
RVM_SHARED(UK_ph_r);
RVM_SHARED(UK_ph_l);
RVM_SHARED(UK_vals);
RVM_SHARED(nucleus_vals);
RVM_SHARED(get_nuc_AV);

}  // namespace engb61
