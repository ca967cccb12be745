// The four nasal vowels of France French, the nasal glide that follows
// them, and the bandwidths of a vowel nasalised by its nucleus or by the
// nasal consonant that closes it. The values are nasals_glides.data's.
#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/frfr61/nasals_glides/nasals_glides.h"

namespace frfr61::nasals_glides {
namespace {

using lang_common::acoustic::on;
using lang_common::acoustic::Segment;
using rvm::equals;
using rvm::is;
using rvm::named;

#define NASAL_A_COLUMNS(C) \
  C(value, f1_start) C(value, f1_end) C(value, f2_start) C(value, f2_end) C(value, f3_start) C(value, f3_end) C(value, zero)
#define NASAL_A_ROWS(R) R(defaults, "defaults") R(male_tract, "male_tract") R(after_P30, "after_P30") R(unstressed, "unstressed")
RVM_TABLE(NasalA, NASAL_A_COLUMNS, NASAL_A_ROWS);
#define PERCENT_COLUMN(C) C(value, percent)
#define B1_SCALE_ROW(R) R(b1_of_default, "b1_of_default")
RVM_TABLE(NasalAB1, PERCENT_COLUMN, B1_SCALE_ROW);

#define NASAL_E_COLUMNS(C)                                                                                    \
  C(value, f1_start) C(value, f1_end) C(value, f2_start) C(value, f2_end) C(value, f3_start) C(value, b1) \
  C(value, b2) C(value, b3) C(value, zero)
#define NASAL_E_ROWS(R) R(defaults, "defaults") R(after_j_nuc, "after_j_nuc") R(otherwise, "otherwise")
RVM_TABLE(NasalE, NASAL_E_COLUMNS, NASAL_E_ROWS);

#define NASAL_O_COLUMNS(C) C(value, f1_start) C(value, f2_start) C(value, f3_start) C(value, b1) C(value, b2) C(value, b4)
#define NASAL_O_ROWS(R) \
  R(defaults, "defaults") R(after_front_coronal, "after_front_coronal") R(after_velar, "after_velar") R(after_P30, "after_P30")
RVM_TABLE(NasalO, NASAL_O_COLUMNS, NASAL_O_ROWS);

#define NASAL_OE_COLUMNS(C) C(value, f1_start) C(value, f2_start) C(value, f3_start) C(value, b1) C(value, b3)
#define NASAL_OE_ROWS(R) R(defaults, "defaults") R(after_front_coronal, "after_front_coronal")
RVM_TABLE(NasalOe, NASAL_OE_COLUMNS, NASAL_OE_ROWS);

#define NASAL_GLIDE_COLUMNS(C) \
  C(value, f1_start) C(value, f2_start) C(value, f2_end) C(value, f3_start) C(value, tl) C(value, av)
#define DEFAULTS_ROW(R) R(defaults, "defaults")
RVM_TABLE(NasalGlide, NASAL_GLIDE_COLUMNS, DEFAULTS_ROW);

#define NASALIZE_COLUMNS(C) C(value, b1) C(value, b2) C(value, b3) C(value, b4) C(value, b5)
#define NASALIZE_ROWS(R) \
  R(widened, "widened") R(female_tract, "female_tract") R(P35, "P35") R(front, "front") R(back, "back")
RVM_TABLE(Nasalize, NASALIZE_COLUMNS, NASALIZE_ROWS);

// The segment, its neighbours' fields and the formant targets of the
// nasal vowel rules.
#define NASAL_VOWEL_USES(X)                                                                                       \
  X(Stream, phone, "phone") X(Ptr, left, "seg_ptr") X(Ptr, right, "seg_end_ptr") X(Field, stress, "phone.stress") \
  X(Short, f1s, "f1_start") X(Short, f1e, "f1_end") X(Short, f2s, "f2_start") X(Short, f2e, "f2_end")           \
  X(Short, f3s, "f3_start") X(Short, f3e, "f3_end") X(Short, b1, "b1_target") X(Short, b2, "b2_target")         \
  X(Short, b3, "b3_target") X(Short, b4, "b4_target") X(Short, fnz, "fnz_target")

#define A_NAS_USES(X)                                                                                     \
  NASAL_VOWEL_USES(X) X(Short, b1_default, "b1_default") X(TokenField, tract, "cur_klatt.vocal_tract") \
  X(Short, word_stress, "word_stress_level") X(Text, P30, "acoustic.P30") X(Table<NasalA>, targets, "nasal_a") \
  X(Table<NasalAB1>, b1_scale, "nasal_a_b1")
RVM_USES(ANasUses, A_NAS_USES);

// The open nasal vowel: a wide B1 from the voice's, a nasal zero for a
// male tract, a lower onset after the r and a mid F1 when unstressed.
bool stanfren_ph_a_nas(rvm::Rule& r, const ANasUses& u) {
  const Segment<ANasUses> n(r, u, Segment<ANasUses>::Unfenced{});
  using T = NasalA;
  const auto apply = [&](const T::Values& v) {
    put(r, u.f1s, v.f1_start), put(r, u.f1e, v.f1_end), put(r, u.f2s, v.f2_start), put(r, u.f2e, v.f2_end);
    put(r, u.f3s, v.f3_start), put(r, u.f3e, v.f3_end), put(r, u.fnz, v.zero);
  };
  apply(u.targets[T::defaults]);
  u.b1.set(r, static_cast<int16_t>(u.b1_default.get(r) * u.b1_scale[NasalAB1::b1_of_default].percent / 100));
  if (u.tract.get(r) == 0) apply(u.targets[T::male_tract]);
  if (n.holds(named(u.P30), n.prev())) apply(u.targets[T::after_P30]);
  if (n.holds(equals(u.stress, 0), n.self()) || u.word_stress.get(r) < 0) apply(u.targets[T::unstressed]);
  return true;
}

#define E_NAS_USES(X) \
  NASAL_VOWEL_USES(X) X(Text, j_nuc, "acoustic.ph_fren_ph_j_nuc") X(Table<NasalE>, targets, "nasal_E")
RVM_USES(ENasUses, E_NAS_USES);

bool stanfren_ph_E_nas(rvm::Rule& r, const ENasUses& u) {
  const Segment<ENasUses> n(r, u, Segment<ENasUses>::Unfenced{});
  using T = NasalE;
  const auto apply = [&](const T::Values& v) {
    put(r, u.f1s, v.f1_start), put(r, u.f1e, v.f1_end), put(r, u.f2s, v.f2_start), put(r, u.f2e, v.f2_end);
    put(r, u.f3s, v.f3_start), put(r, u.b1, v.b1), put(r, u.b2, v.b2), put(r, u.b3, v.b3), put(r, u.fnz, v.zero);
  };
  apply(u.targets[T::defaults]);
  apply(u.targets[n.holds(named(u.j_nuc), n.prev()) ? T::after_j_nuc : T::otherwise]);
  return true;
}

#define FRONT_CORONAL_USES(X)                                                                     \
  X(Value, pal, "phone.place_of_artic=pal") X(Value, alv, "phone.place_of_artic=alv")            \
  X(Value, bilab, "phone.place_of_artic=bilab") X(Value, vel, "phone.place_of_artic=vel")

// Row 1 of the o and oe lists: after a palatal or alveolar, with a phone
// after the vowel and no bilabial after that (the nasal glide stands
// between the vowel and its consonant).
template <class U>
bool after_front_coronal(const Segment<U>& n, const U& u) {
  return n.holds(is(u.pal) || is(u.alv), n.prev()) && n.exists(n.next()) && !n.holds(is(u.bilab), n.after_next());
}

#define O_NAS_USES(X) \
  NASAL_VOWEL_USES(X) FRONT_CORONAL_USES(X) X(Text, P30, "acoustic.P30") X(Table<NasalO>, targets, "nasal_o")
RVM_USES(ONasUses, O_NAS_USES);

bool stanfren_ph_o_nas(rvm::Rule& r, const ONasUses& u) {
  const Segment<ONasUses> n(r, u, Segment<ONasUses>::Unfenced{});
  using T = NasalO;
  const auto apply = [&](const T::Values& v) {
    put(r, u.f1s, v.f1_start), put(r, u.f2s, v.f2_start), put(r, u.f3s, v.f3_start);
    put(r, u.b1, v.b1), put(r, u.b2, v.b2), put(r, u.b4, v.b4);
  };
  apply(u.targets[T::defaults]);
  if (after_front_coronal(n, u))
    apply(u.targets[T::after_front_coronal]);
  else if (n.holds(is(u.vel), n.prev()))
    apply(u.targets[T::after_velar]);
  else if (n.holds(named(u.P30), n.prev()))
    apply(u.targets[T::after_P30]);
  return true;
}

#define OE_NAS_USES(X) NASAL_VOWEL_USES(X) FRONT_CORONAL_USES(X) X(Table<NasalOe>, targets, "nasal_oe")
RVM_USES(OeNasUses, OE_NAS_USES);

bool stanfren_ph_oe_nas(rvm::Rule& r, const OeNasUses& u) {
  const Segment<OeNasUses> n(r, u, Segment<OeNasUses>::Unfenced{});
  using T = NasalOe;
  const auto apply = [&](const T::Values& v) {
    put(r, u.f1s, v.f1_start), put(r, u.f2s, v.f2_start), put(r, u.f3s, v.f3_start);
    put(r, u.b1, v.b1), put(r, u.b3, v.b3);
  };
  apply(u.targets[T::defaults]);
  if (after_front_coronal(n, u)) apply(u.targets[T::after_front_coronal]);
  return true;
}

#define NAS_GLIDE_USES(X)                                                                                      \
  X(Short, f1s, "f1_start") X(Short, f2s, "f2_start") X(Short, f2e, "f2_end") X(Short, f3s, "f3_start")      \
  X(Short, tl, "tl_target") X(Short, av, "av_target") X(Table<NasalGlide>, targets, "nasal_glide")
RVM_USES(NasGlideUses, NAS_GLIDE_USES);

// The glide after a nasal vowel carries the voicing on at a low F1; its
// F2 and F3 run from the vowel to the phone after it.
bool stanfren_ph_nas_glide(rvm::Rule& r, const NasGlideUses& u) {
  const NasalGlide::Values& v = u.targets[NasalGlide::defaults];
  put(r, u.f1s, v.f1_start), put(r, u.f2s, v.f2_start), put(r, u.f2e, v.f2_end), put(r, u.f3s, v.f3_start);
  put(r, u.tl, v.tl), put(r, u.av, v.av);
  return true;
}

#define NASALIZE_USES(X)                                                                                          \
  X(Stream, phone, "phone") X(Ptr, left, "seg_ptr") X(Ptr, right, "seg_end_ptr") X(Ptr, nuc_end, "nuc_end_ptr")  \
  X(Value, nas, "phone.manner_of_artic=nas") X(Value, nasalized, "phone.nasality=nasalized")                    \
  X(Value, front, "phone.backness=front") X(Value, back, "phone.backness=back") X(Value, low, "phone.height=low") \
  X(Value, pal, "phone.place_of_artic=pal") X(Streams, word_edge, "speech.sync_stream_b")                       \
  X(Text, P35, "acoustic.P35") X(Text, P36, "acoustic.P36") X(TokenField, tract, "cur_klatt.vocal_tract")       \
  X(Short, b1_default, "b1_default") X(Short, b1, "b1_target") X(Short, b2, "b2_target") X(Short, b3, "b3_target") \
  X(Short, b4, "b4_target") X(Short, b5, "b5_target") X(Table<Nasalize>, steps, "nasalize")
RVM_USES(NasalizeUses, NASALIZE_USES);
// The Italian program has no nasal vowels: only a nasal consonant after
// the nucleus nasalizes it. Its names are its own: the segment's marks,
// the nucleus's end, the word's edge (the boundary list S4), the open
// vowel and the palatal glide of the quality steps (strings G and H) and
// the voice of the word.
#define ITALIAN_NASALIZE_USES(X)                                                                                 \
  X(Stream, phone, "phone") X(Ptr, left, "seg_start_ptr") X(Ptr, right, "seg_end_ptr")                          \
  X(Ptr, nuc_end, "nuc_end_ptr") X(Value, nas, "phone.manner_of_artic=nas") X(Value, front, "phone.backness=front") \
  X(Value, back, "phone.backness=back") X(Value, low, "phone.height=low") X(Value, pal, "phone.place_of_artic=pal") \
  X(Streams, word_edge, "vowels.S4") X(Text, P35, "vowels.string_G") X(Text, P36, "vowels.string_H")           \
  X(TokenField, tract, "voice_rec.vocal_tract") X(Short, b1_default, "B1_dflt") X(Short, b1, "B1_targ")          \
  X(Short, b2, "B2_targ") X(Short, b3, "B3_targ") X(Short, b4, "B4_targ") X(Short, b5, "B5_targ")                \
  X(Table<Nasalize>, steps, "nasalize")
RVM_USES(ItalianNasalizeUses, ITALIAN_NASALIZE_USES);

// A nasal vowel, or a vowel whose nucleus a nasal consonant of its word
// closes: a B1 widened from the voice's, wider still for a female tract,
// then shaped by the vowel's quality. A program without nasal vowels
// (no nasalized member) has only the second case.
template <class U>
bool nasalize_vow(rvm::Rule& r, const U& u) {
  const Segment<U> n(r, u, typename Segment<U>::Unfenced{});
  const rvm::Place last = [&] { return r.scan(u.nuc_end, u.phone, rvm::leftwards) && r.token_next(u.phone); };
  const rvm::Place after = [&] { return r.scan(u.nuc_end, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  const bool closed_by_nasal = n.exists(last) && !n.holds(is(u.nas), last) && !r.synced(u.nuc_end, u.word_edge) &&
                               n.holds(is(u.nas), after);
  bool nasal_nucleus = false;
  if constexpr (requires { u.nasalized; }) nasal_nucleus = n.holds(is(u.nasalized), last);
  if (!closed_by_nasal && !nasal_nucleus) return true;
  using T = Nasalize;
  const auto apply = [&](const T::Values& v) {
    add(r, u.b1, v.b1), add(r, u.b2, v.b2), add(r, u.b3, v.b3), add(r, u.b4, v.b4), add(r, u.b5, v.b5);
  };
  u.b1.set(r, u.b1_default.get(r));
  apply(u.steps[T::widened]);
  if (u.tract.get(r) == 1) apply(u.steps[T::female_tract]);
  if (n.holds(named(u.P35), n.self()))
    apply(u.steps[T::P35]);
  else if (n.holds((is(u.front) && !is(u.low)) || named(u.P36), n.self()))
    apply(u.steps[T::front]);
  else if (n.holds(is(u.back), n.self()) && !n.holds(is(u.pal) || is(u.front), n.next()))
    apply(u.steps[T::back]);
  return true;
}

}  // namespace

RVM_SHARED(stanfren_ph_a_nas);
RVM_SHARED(stanfren_ph_E_nas);
RVM_SHARED(stanfren_ph_o_nas);
RVM_SHARED(stanfren_ph_oe_nas);
RVM_SHARED(stanfren_ph_nas_glide);
RVM_SHARED_AS(nasalize_vow, nasalize_vow<NasalizeUses>);

namespace italian_form {
RVM_SHARED_AS(nasalize_vow, nasalize_vow<ItalianNasalizeUses>);
}  // namespace italian_form

}  // namespace frfr61::nasals_glides
