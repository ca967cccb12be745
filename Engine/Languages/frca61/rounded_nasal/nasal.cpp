// The Canadian nasal nuclei: the nasal glide, o~, a~, E~ (diphthongised
// where its syllable or word goes on after it, plain where it ends the
// syllable) and oe~. A nasal vowel that is the last phone of the stream
// has no nucleus end: it counts as ending both its word and its syllable.
#include <cstdint>

#include "Engine/Languages/frca61/rounded_nasal/context.h"
#include "Engine/Languages/frca61/rounded_nasal/rounded_nasal.h"

namespace frca61::rounded_nasal {
namespace {

// One row serves the nasal glide. TL and AV are plain values rather than cells:
// canfren_ph_nas_glide reads them from the row and sets tl_target and av_target itself, after the
// formant cells are applied.
#define NAS_GLIDE_COLUMNS(C) C(cell, F1_start) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, pole) \
  C(cell, zero) C(value, TL) C(value, AV)
#define NAS_GLIDE_ROWS(R) R(own, "own")
RVM_TABLE(NasalGlideTargets, NAS_GLIDE_COLUMNS, NAS_GLIDE_ROWS);

#define NASAL_O_ROWS(R) R(defaults, "defaults") R(word_final, "word_final") R(unstressed, "unstressed")
#define NASAL_O_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) \
  C(cell, F3_end) C(cell, F4_start) C(cell, F4_end) C(cell, B1) C(cell, B2) C(cell, B3) C(cell, pole) \
  C(cell, zero)
RVM_TABLE(NasalOTargets, NASAL_O_COLUMNS, NASAL_O_ROWS);

// The edge rows are tried only when a_nas_at_edge holds, the inner rows only when it does not, so
// an a~ never takes one of each. The defaults row goes in first either way.
#define NASAL_A_ROWS(R)                                                                                          \
  R(defaults, "defaults") R(edge_after_a_nas, "edge_after_a_nas") R(edge_after_alveolar, "edge_after_alveolar") \
  R(edge_otherwise, "edge_otherwise") R(inner_stressed, "inner_stressed") R(inner_after_coronal, "inner_after_coronal")
#define NASAL_A_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) \
  C(cell, F3_end) C(cell, F4_start) C(cell, F4_end) C(cell, F5_start) C(cell, F5_end) C(cell, B1) C(cell, B2) \
  C(cell, pole) C(cell, zero)
RVM_TABLE(NasalATargets, NASAL_A_COLUMNS, NASAL_A_ROWS);

// Three layers: common is applied by canfren_ph_E_nas for either form, then dip or plain by the
// rule it calls, then rows for the neighbours. The lit_f, front and e_y rows exist in both
// families because e_nas_onset is handed the row to use by its caller.
#define NASAL_E_ROWS(R)                                                                                         \
  R(common, "common") R(dip, "dip") R(dip_after_lit_f, "dip_after_lit_f") R(dip_after_front, "dip_after_front") \
  R(dip_after_e_y, "dip_after_e_y") R(dip_after_bilabial, "dip_after_bilabial") R(dip_after_lit_a, "dip_after_lit_a") \
  R(dip_before_labial, "dip_before_labial") R(dip_open, "dip_open") R(plain, "plain")                          \
  R(plain_after_lit_f, "plain_after_lit_f") R(plain_after_front, "plain_after_front") R(plain_after_e_y, "plain_after_e_y")
#define NASAL_E_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) \
  C(cell, F3_end) C(cell, F4_start) C(cell, F4_end) C(cell, F5_start) C(cell, F5_end) C(cell, B1) C(cell, pole) \
  C(cell, zero)
RVM_TABLE(NasalETargets, NASAL_E_COLUMNS, NASAL_E_ROWS);

#define NASAL_OE_ROWS(R)                                                                                            \
  R(defaults, "defaults") R(stressed, "stressed") R(unstressed, "unstressed") R(after_lit_a, "after_lit_a")        \
  R(after_edge, "after_edge") R(after_low, "after_low") R(after_labial, "after_labial") R(after_velar, "after_velar") \
  R(before_bilabial, "before_bilabial") R(word_final, "word_final")
#define NASAL_OE_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) \
  C(cell, F3_start) C(cell, F3_end) C(cell, F4_start) C(cell, F4_end) C(cell, F5_start) C(cell, F5_end) \
  C(cell, B1) C(cell, B2) C(cell, pole) C(cell, zero)
RVM_TABLE(NasalOeTargets, NASAL_OE_COLUMNS, NASAL_OE_ROWS);

#define NAS_GLIDE_USES(X) \
  CANFREN_VOWEL_USES(X) X(Short, tl, "tl_target") X(Short, av, "av_target") X(Table<NasalGlideTargets>, targets, "canfren_nas_glide")
RVM_USES(NasGlideUses, NAS_GLIDE_USES);
#define NASAL_O_USES(X) CANFREN_VOWEL_USES(X) X(Table<NasalOTargets>, targets, "canfren_o_nas")
RVM_USES(NasalOUses, NASAL_O_USES);
// The syllable stream and its name field are needed only by a_nas_at_edge, which walks back over
// the syllable that ends with the vowel.
#define NASAL_A_USES(X) CANFREN_VOWEL_USES(X) X(Stream, syllable, "syllable") X(Field, syll_name, "syllable.name") \
  X(Table<NasalATargets>, targets, "canfren_a_nas")
RVM_USES(NasalAUses, NASAL_A_USES);
// The two Rule entries are how canfren_ph_E_nas reaches the diphthongised and the plain form
// through r.call.
#define NASAL_E_USES(X)                                                                                            \
  CANFREN_VOWEL_USES(X) X(Rule, dip, "canfren_ph_E_nas_dip") X(Rule, nodip, "canfren_ph_E_nas_nodip")             \
  X(Table<NasalETargets>, targets, "canfren_E_nas")
RVM_USES(NasalEUses, NASAL_E_USES);
#define NASAL_OE_USES(X) \
  CANFREN_VOWEL_USES(X) X(Short, syll_flag, "syll_flag") X(Table<NasalOeTargets>, targets, "canfren_oe_nas")
RVM_USES(NasalOeUses, NASAL_OE_USES);

// The nucleus end is the word's end; a vowel with none (the stream's last
// phone) ends its word.
template <class U>
bool ends_word(rvm::Rule& r, const U& u, uint32_t end) {
  if (end == 0) return true;
  const rvm::PtrVar at = r.ptr_local(end);
  return r.same(at, u.word_right);
}
template <class U>
bool ends_syllable(rvm::Rule& r, const U& u, uint32_t end) {
  // With end 0 this answers true, so an unstressed E~ that is the stream's last phone takes the
  // plain form.
  if (end == 0) return true;
  const rvm::PtrVar at = r.ptr_local(end);
  return r.same(at, u.syll_right);
}

// A nucleus glide carries the voicing on at a set F1 and nasal pole and
// zero; its F2 and F3 run between the phones beside it.
bool canfren_ph_nas_glide(rvm::Rule& r, const NasGlideUses& u) {
  const Segment<NasGlideUses> n(r, u, Segment<NasGlideUses>::Unfenced{});
  const NasalGlideTargets::Values& v = u.targets[NasalGlideTargets::own];
  n.apply(v);
  u.tl.set(r, v.TL);
  u.av.set(r, v.AV);
  return true;
}

// o~: its own targets, moved in a word-final stressed syllable or in an
// unstressed one. As the other nasal vowels, an o~ that is the stream's
// last phone ends its word.
bool canfren_ph_o_nas(rvm::Rule& r, const NasalOUses& u) {
  const Segment<NasalOUses> n(r, u, Segment<NasalOUses>::Unfenced{});
  using T = NasalOTargets;
  const uint32_t end = nucleus_end(r, u);
  n.apply(u.targets[T::defaults]);
  // Word-final needs both the word's end and stress 1. An unstressed o~ at a word's end therefore
  // falls to the unstressed row, while a stressed one inside its word, or one whose stress is
  // neither 0 nor 1, keeps the defaults.
  if (ends_word(r, u, end) && u.syll_value.get(r) == 1)
    n.apply(u.targets[T::word_final]);
  else if (u.syll_value.get(r) == 0)
    n.apply(u.targets[T::unstressed]);
  return true;
}

// The a~'s edge test: a phrase-level boundary at the nucleus end (or after
// a liaison phone there), or an unstressed syllable ending there that
// starts at such a boundary.
bool a_nas_at_edge(rvm::Rule& r, const NasalAUses& u, uint32_t end) {
  if (end == 0) return false;
  const rvm::PtrVar at = r.ptr_local(end);
  if (edge_at(r, u, at, u.unit_s)) return true;
  // The scan's position is kept in at once the liaison phone is passed, so the boundary is looked
  // for after that phone and not before it.
  if (r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) && r.is(u.liaison) &&
      r.over_token() && r.keep_scan(at) && edge_at(r, u, at, u.unit_s))
    return true;
  // The liaison test may have moved the pointer past the liaison phone even though no boundary
  // followed. Without this reset the leftward scan would start beyond the nucleus end and meet the
  // wrong syllable.
  at.set(r, end);
  const rvm::PtrVar start = r.ptr_local();
  if (!(r.scan(at, u.syllable, rvm::leftwards, rvm::unfenced) && r.token_next(u.syllable))) return false;
  // Passing over the syllable leftwards lands on its left edge, which is kept in start. The
  // rightward scan then looks for the boundary in the gap at that mark.
  return r.field_eq(u.syll_name, 0) && r.over_token() && r.keep_scan(start) &&
         r.scan(start, u.phone, rvm::rightwards, rvm::unfenced) && r.scan_to_boundary(u.unit_s);
}

bool canfren_ph_a_nas(rvm::Rule& r, const NasalAUses& u) {
  const Segment<NasalAUses> n(r, u, Segment<NasalAUses>::Unfenced{});
  const auto& v = u.targets;
  using T = NasalATargets;
  const uint32_t end = nucleus_end(r, u);
  n.apply(v[T::defaults]);
  const auto prev = n.prev();
  if (a_nas_at_edge(r, u, end)) {
    // The first row that holds decides, so the order matters. A row with nullptr matches but
    // applies nothing: after a bilabial or labiodental the defaults stay, and the catch-all at the
    // end is not reached. The a~ row stands before the general vowel row so that a preceding a~
    // gets its own values even if it also counts as back or low.
    const Rows<T> left[] = {{on(prev, is(u.bilab) || is(u.labiodent)), nullptr},
                            {on(prev, is(u.named_a_nas)), &v[T::edge_after_a_nas]},
                            {on(prev, is(u.vow) && (is(u.back) || is(u.low))), nullptr},
                            {on(prev, is(u.alv)), &v[T::edge_after_alveolar]},
                            {when([] { return true; }), &v[T::edge_otherwise]}};
    n.first(left);
  } else if (u.syll_value.get(r) == 1) {
    n.apply(v[T::inner_stressed]);
  } else if (n.holds(is(u.alv) || is(u.pal), prev)) {
    // Reached only away from an edge and without stress 1. After any other phone, or with none
    // before it, the vowel keeps the defaults.
    n.apply(v[T::inner_after_coronal]);
  }
  return true;
}

// Chooses between the two forms of E~. Stressed with consonants up to a unit_s boundary:
// diphthongised, closure 1. Stressed at the word's end, or not ending its syllable under any
// stress: diphthongised, closure 0. What is left ends its syllable and is either unstressed or not
// word-final: plain. For a stressed E~ that is the stream's last phone, end is 0, so
// consonants_to_edge fails, ends_word holds, and the call is made with closure 0.
bool canfren_ph_E_nas(rvm::Rule& r, const NasalEUses& u) {
  const Segment<NasalEUses> n(r, u, Segment<NasalEUses>::Unfenced{});
  // Applied before either call, so the values of the chosen form come on top of it.
  n.apply(u.targets[NasalETargets::common]);
  const uint32_t end = nucleus_end(r, u);
  const bool stressed = u.syll_value.get(r) == 1;
  const rvm::ShortVar closure = r.short_local();
  if (stressed && consonants_to_edge(r, u, end, u.unit_s)) {
    closure.set(r, int16_t{1});
    r.call(u.dip, closure);
  } else if ((stressed && ends_word(r, u, end)) || !ends_syllable(r, u, end)) {
    closure.set(r, int16_t{0});
    r.call(u.dip, closure);
  } else {
    r.call(u.nodip);
  }
  return true;
}

#define NASAL_E_DIP_USES(X) CANFREN_VOWEL_USES(X) X(Table<NasalETargets>, targets, "canfren_E_nas")
// Both forms share this use list, and it names the same table as the calling rule, canfren_E_nas.
RVM_USES(NasalEDipUses, NASAL_E_DIP_USES);

// The onset rows both forms of E~ share, each form with its own values.
template <class U>
bool e_nas_onset(const Segment<U>& n, const U& u, NasalETargets::Row lit_f, NasalETargets::Row front,
                 NasalETargets::Row e_y) {
  const auto& v = u.targets;
  const auto prev = n.prev();
  // At most one of these applies. The result tells the caller whether one did, which the
  // diphthongised form needs before it tries rows of its own.
  const Rows<NasalETargets> left[] = {
      {on(prev, named(u.lit_f)), &v[lit_f]},
      {on(prev, is(u.pal) || (is(u.front) && is(u.high) && !is(u.round))), &v[front]},
      {on(prev, is(u.named_e) || is(u.named_y) || is(u.named_Y)), &v[e_y]}};
  return n.first(left);
}

// The caller passes closure as 1 when consonants lead from the nucleus to a boundary and 0
// otherwise. The rule only reads it, at the very end.
bool canfren_ph_E_nas_dip(rvm::Rule& r, const NasalEDipUses& u, rvm::ShortVar closure) {
  const Segment<NasalEDipUses> n(r, u, Segment<NasalEDipUses>::Unfenced{});
  const auto& v = u.targets;
  using T = NasalETargets;
  n.apply(v[T::dip]);
  const auto prev = n.prev();
  // The bilabial and lit_a rows are a fallback: they are tried only when none of the shared onset
  // rows matched.
  if (!e_nas_onset(n, u, T::dip_after_lit_f, T::dip_after_front, T::dip_after_e_y)) {
    const Rows<T> left[] = {{on(prev, is(u.bilab)), &v[T::dip_after_bilabial]},
                            {on(prev, named(u.lit_a)), &v[T::dip_after_lit_a]}};
    n.first(left);
  }
  const uint32_t end = nucleus_end(r, u);
  if (end != 0) {
    const rvm::PtrVar at = r.ptr_local(end);
    // The following phone is read from the nucleus end and not from the vowel's own right edge, so
    // when a nasal glide follows the vowel it is the phone after the glide that is tested.
    if (r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) &&
        (r.is(u.bilab) || r.is(u.labiodent)))
      n.apply(v[T::dip_before_labial]);
  }
  // Comes last, after the labial row. An E~ with closure 0 before a bilabial gets
  // dip_before_labial first and then dip_open over it.
  if (closure.get(r) == 0) n.apply(v[T::dip_open]);
  return true;
}

bool canfren_ph_E_nas_nodip(rvm::Rule& r, const NasalEDipUses& u) {
  const Segment<NasalEDipUses> n(r, u, Segment<NasalEDipUses>::Unfenced{});
  using T = NasalETargets;
  n.apply(u.targets[T::plain]);
  // The result is dropped because the plain form has no further onset rows to fall back on.
  e_nas_onset(n, u, T::plain_after_lit_f, T::plain_after_front, T::plain_after_e_y);
  return true;
}

// Builds oe~ in layers: defaults, then stressed or unstressed, then for a stressed vowel the
// neighbours and the word's end. Any stress value but 1 counts as unstressed here, unlike o~,
// which takes its unstressed row only at 0.
bool canfren_ph_oe_nas(rvm::Rule& r, const NasalOeUses& u) {
  const Segment<NasalOeUses> n(r, u, Segment<NasalOeUses>::Unfenced{});
  const auto& v = u.targets;
  using T = NasalOeTargets;
  const uint32_t end = nucleus_end(r, u);
  n.apply(v[T::defaults]);
  const bool stressed = u.syll_value.get(r) == 1;
  n.apply(v[stressed ? T::stressed : T::unstressed]);
  const auto prev = n.prev(), before_prev = n.before_prev();
  if (stressed && u.syll_flag.get(r) == 0) {
    // Only the first match applies, so a bilabial across a unit_t boundary gives after_edge, not
    // after_labial. That row also asks for a preceding phone, which keeps a vowel that opens the
    // stream from matching it. The after_low row looks through a lit_m phone: low vowel, lit_m,
    // oe~ counts the same as low vowel, oe~.
    const Rows<T> left[] = {
        {on(prev, named(u.lit_a)), &v[T::after_lit_a]},
        {when([&] { return n.exists(prev) && edge_at(r, u, u.left, u.unit_t); }), &v[T::after_edge]},
        {on(prev, is(u.low)) || (on(prev, named(u.lit_m)) && on(before_prev, is(u.low))), &v[T::after_low]},
        {on(prev, is(u.bilab) || is(u.labiodent)), &v[T::after_labial]},
        {on(prev, is(u.vel)), &v[T::after_velar]}};
    n.first(left);
    // Tested apart from the onset rows, so a vowel can take one of those and this one as well.
    if (n.holds(is(u.bilab), n.next())) n.apply(v[T::before_bilabial]);
  }
  // Independent of syll_flag: a stressed word-final oe~ gets this row even when the neighbour rows
  // above were skipped.
  if (stressed && ends_word(r, u, end)) n.apply(v[T::word_final]);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(canfren_ph_nas_glide, 24);
RVM_SHARED_LOCALS(canfren_ph_o_nas, 24);
RVM_SHARED_LOCALS(canfren_ph_a_nas, 24);
RVM_SHARED_LOCALS(canfren_ph_E_nas, 24);
RVM_SHARED_LOCALS(canfren_ph_E_nas_dip, 24);
RVM_SHARED_LOCALS(canfren_ph_E_nas_nodip, 24);
RVM_SHARED_LOCALS(canfren_ph_oe_nas, 24);

}  // namespace frca61::rounded_nasal
