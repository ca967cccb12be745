// The three glides run as consonants: the palatal j, the labial-palatal H
// and the labial-velar w. Each takes its formants from a locus rule or its
// own table, then its source: voicing, aspiration after a voiceless or
// stop onset, and aspiration at a release before a pause. The values are
// nasals_glides.data's.
#include <type_traits>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/frfr61/nasals_glides/nasals_glides.h"

namespace frfr61::nasals_glides {
namespace {

using lang_common::acoustic::Segment;
using rvm::equals;
using rvm::is;
using rvm::named;

// The r literal of the Canadian glide's case after an r between vowels
// (the French form has no such case and reads nothing).
template <class U>
rvm::Pred named_P2(const U& u) {
  if constexpr (requires { u.P2; }) return named(u.P2);
  return rvm::Pred([](rvm::Rule&, const rvm::Place&) { return false; });
}

#define GLIDE_J_COLUMNS(C) C(value, f1_start) C(value, f1_end) C(value, av) C(value, ah) C(value, ah_release)
#define GLIDE_J_ROWS(R)                                                                                        \
  R(before_locus, "before_locus") R(after_stop, "after_stop") R(onset_aspirated, "onset_aspirated")            \
  R(before_P4, "before_P4") R(between_vowels, "between_vowels") R(otherwise, "otherwise") R(before_pause, "before_pause")
RVM_TABLE(GlideJ, GLIDE_J_COLUMNS, GLIDE_J_ROWS);

#define GLIDE_H_COLUMNS(C)                                                                                      \
  C(value, f1_start) C(value, f2_start) C(value, f3_start) C(value, f4_start) C(value, f5_start) C(value, f2_end) \
  C(value, f3_end) C(value, b2) C(value, b3) C(value, av) C(value, ah)
#define GLIDE_H_ROWS(R)                                                                                         \
  R(defaults, "defaults") R(before_tense, "before_tense") R(after_front_coronal, "after_front_coronal")         \
  R(after_bilabial, "after_bilabial") R(after_velar, "after_velar") R(after_P2, "after_P2")                    \
  R(before_P13_P17, "before_P13_P17") R(after_P6, "after_P6") R(before_P10, "before_P10")                      \
  R(stressed_before_e_i, "stressed_before_e_i") R(other_voicing, "other_voicing") R(bandwidths, "bandwidths")  \
  R(after_k_p, "after_k_p")
RVM_TABLE(GlideH, GLIDE_H_COLUMNS, GLIDE_H_ROWS);

#define GLIDE_W_COLUMNS(C) C(value, f1_start) C(value, b2) C(value, b3) C(value, av) C(value, ah)
#define GLIDE_W_ROWS(R)                                                                                        \
  R(defaults, "defaults") R(source, "source") R(after_p_k, "after_p_k") R(after_P37, "after_P37")              \
  R(after_r, "after_r") R(after_fricative, "after_fricative")
RVM_TABLE(GlideW, GLIDE_W_COLUMNS, GLIDE_W_ROWS);
#define LOWERING_COLUMNS(C) C(value, from) C(value, by)
#define LOWERING_ROWS(R)                                                                                       \
  R(f2_start_above_1599, "f2_start_above_1599") R(f2_start_from_1300, "f2_start_from_1300")                    \
  R(f2_start_from_1000, "f2_start_from_1000") R(f2_start_from_600, "f2_start_from_600")                        \
  R(f2_end_above_1599, "f2_end_above_1599") R(f2_end_from_1300, "f2_end_from_1300")                            \
  R(f2_end_from_600, "f2_end_from_600") R(f3_from_1900, "f3_from_1900")
RVM_TABLE(Lowering, LOWERING_COLUMNS, LOWERING_ROWS);

// The glide, its neighbours' fields and the edges of its units.
#define GLIDE_USES(X)                                                                                          \
  X(Stream, phone, "phone") X(Ptr, left, "seg_ptr") X(Ptr, right, "seg_end_ptr") X(Field, stress, "phone.stress") \
  X(Streams, phrase_edge, "speech.sync_stream_a") X(Streams, word_edge, "speech.sync_stream_b")              \
  X(Streams, syllable_edge, "speech.sync_stream_c") X(Value, vow, "phone.class=vow")                         \
  X(Value, con, "phone.class=con") X(Value, voic, "phone.voicing=voic") X(Value, stop, "phone.manner_of_artic=stop") \
  X(Short, f1s, "f1_start") X(Short, f1e, "f1_end") X(Short, f2s, "f2_start") X(Short, f2e, "f2_end")       \
  X(Short, f3s, "f3_start") X(Short, f3e, "f3_end") X(Short, av, "av_target") X(Short, ah, "ah_target")     \
  X(Short, ah_set, "ah_target_set") X(Short, breath_ah, "breath_ah") X(Short, breath_tl, "breath_tl")

#define J_USES(X)                                                                                              \
  GLIDE_USES(X) X(Short, ah_release, "ah_release") X(Text, P4, "acoustic.P4") X(Text, P9, "acoustic.P9")      \
  X(Rule, locus, "fren_high_pal_Fv") X(Rule, adjust_param, "adjust_param") X(Table<GlideJ>, targets, "glide_j")
RVM_USES(JUses, J_USES);

#define GLIDE_J_CANADA_COLUMNS(C) C(value, f1_start) C(value, f2_start) C(value, f2_end) C(value, av) C(value, ah)
#define GLIDE_J_CANADA_ROWS(R)                                                                                 \
  R(after_affricate, "after_affricate") R(after_a, "after_a") R(final_after_stressed, "final_after_stressed")  \
  R(before_o_nasal, "before_o_nasal") R(before_final_i_e, "before_final_i_e") R(elsewhere, "elsewhere")        \
  R(high_after_p_k, "high_after_p_k") R(phrase_final, "phrase_final") R(after_medial_P2, "after_medial_P2")
RVM_TABLE(GlideJCanada, GLIDE_J_CANADA_COLUMNS, GLIDE_J_CANADA_ROWS);

// What the Canadian form reads beside: the dialect, the phones its own
// cases name and their values.
#define CANADA_J_USES(X)                                                                                       \
  J_USES(X) X(Short, dialect, "dialect_id") X(Short, canada, "dialect_canada")                               \
  X(Value, affricate_d, "phone.diaph_ghost=+D") X(Value, high, "phone.height=high") X(Value, named_a, "phone.name=a") \
  X(Value, named_A, "phone.name=A") X(Value, named_o_nas, "phone.name=o~") X(Value, named_i, "phone.name=i")  \
  X(Value, named_e, "phone.name=e") X(Value, named_p, "phone.name=p") X(Value, named_t, "phone.name=t")       \
  X(Value, named_k, "phone.name=k") X(Text, P2, "acoustic.P2") X(Table<GlideJCanada>, canada_targets, "glide_j_canada")
RVM_USES(CanadaJUses, CANADA_J_USES);

// The palatal glide. Its own F1 of 280 is written before the palatal
// locus, which overwrites it; the order stands, so only the F1 after a
// stop, written after the locus, shows. The Canadian form sets the start
// of its F2 by its neighbours whatever the locus gave, voices it less
// after p or k and at a phrase's end, and gives the release aspiration
// only before a phone.
template <class U>
bool fren_ph_j(rvm::Rule& r, const U& u) {
  constexpr bool kCanada = std::is_same_v<U, CanadaJUses>;
  const Segment<U> n(r, u, typename Segment<U>::Unfenced{});
  using T = GlideJ;
  const auto& v = u.targets;
  put(r, u.f1s, v[T::before_locus].f1_start), put(r, u.f1e, v[T::before_locus].f1_end);
  r.call(u.locus);
  const auto prev = n.prev(), next = n.next();
  bool ca = false;
  // The phone in hand's (or the one before's) units: a boundary before
  // the previous phone, or after the next one.
  [[maybe_unused]] const auto before_prev_edge = [&](const rvm::use::Streams& list) {
    return r.scan(u.left, u.phone, rvm::leftwards) && r.token_next(u.phone) && r.over_token() && r.scan_to_boundary(list);
  };
  [[maybe_unused]] const auto after_next_edge = [&](const rvm::use::Streams& list) {
    return r.scan(u.right, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.over_token() && r.scan_to_boundary(list);
  };
  if constexpr (kCanada) {
    ca = u.dialect.get(r) == u.canada.get(r);
    using C = GlideJCanada;
    const auto& cv = u.canada_targets;
    const auto start = [&](C::Row row) {
      put(r, u.f1s, cv[row].f1_start), put(r, u.f2s, cv[row].f2_start), put(r, u.f2e, cv[row].f2_end);
    };
    if (!ca) {
    } else if (n.holds(is(u.affricate_d), prev)) {
      start(C::after_affricate);
    } else if (n.holds(is(u.named_a) || is(u.named_A), prev)) {
      start(C::after_a);
    } else if (n.holds(is(u.vow) && equals(u.stress, 1), prev) && n.edge_after(u.word_edge)) {
      start(C::final_after_stressed);
    } else if (!n.edge_after(u.word_edge) && n.holds(is(u.named_o_nas), next)) {
      start(C::before_o_nasal);
    } else if (n.holds(is(u.named_i) || is(u.named_e), next) && after_next_edge(u.word_edge)) {
      start(C::before_final_i_e);
    } else {
      start(C::elsewhere);
    }
  }
  if (!n.edge_before(u.word_edge) && n.holds(is(u.stop), prev))
    put(r, u.f1s, v[T::after_stop].f1_start), put(r, u.f1e, v[T::after_stop].f1_end);
  // The aspiration moves from the voice's level toward 100 by the row's
  // percentage.
  const auto aspirate = [&](int16_t av, int16_t percent) {
    put(r, u.av, av);
    const rvm::ShortVar amount = r.short_local(percent);
    r.call(u.adjust_param, u.ah, amount, u.breath_ah);
    u.ah_set.set(r, int16_t{1});
  };
  bool voiced = false;
  if constexpr (kCanada) {
    using C = GlideJCanada;
    const auto& cv = u.canada_targets;
    if (ca && !n.edge_before(u.syllable_edge) && n.holds(is(u.named_p) || is(u.named_k), prev) &&
        n.holds(is(u.high), n.self())) {
      aspirate(cv[C::high_after_p_k].av, cv[C::high_after_p_k].ah);
      voiced = true;
    }
  }
  if (voiced) {
  } else if (!n.edge_before(u.syllable_edge) && n.exists(prev) && n.holds(!is(u.voic) || is(u.stop), prev)) {
    // (The Canadian case of a t or k before is this one: both are
    // voiceless stops.)
    aspirate(v[T::onset_aspirated].av, v[T::onset_aspirated].ah);
  } else if (!n.edge_after(u.word_edge) && n.holds(named(u.P4), next)) {
    put(r, u.av, v[T::before_P4].av);
  } else if (kCanada && ca && n.edge_after(u.phrase_edge)) {
    if constexpr (kCanada) put(r, u.av, u.canada_targets[GlideJCanada::phrase_final].av);
  } else if (kCanada && ca && n.holds(named_P2<U>(u), prev) && !before_prev_edge(u.word_edge) &&
             n.holds(is(u.vow), n.before_prev()) && !n.edge_after(u.word_edge) && n.holds(is(u.vow), next)) {
    if constexpr (kCanada) put(r, u.av, u.canada_targets[GlideJCanada::after_medial_P2].av);
  } else if (!n.edge_before(u.word_edge) && n.holds(is(u.vow), prev) && !n.edge_after(u.word_edge) &&
             n.holds(is(u.vow), next)) {
    put(r, u.av, v[T::between_vowels].av);
  } else {
    put(r, u.av, v[T::otherwise].av);
  }
  // The release: in Canada only into a phone after.
  if ((!ca || n.exists(next)) && (n.edge_after(u.phrase_edge) || n.holds(named(u.P9), next)))
    put(r, u.ah_release, v[T::before_pause].ah_release);
  return true;
}

#define H_USES(X)                                                                                              \
  GLIDE_USES(X) X(Short, f4s, "f4_start") X(Short, f5s, "f5_start") X(Short, b2, "b2_target")                 \
  X(Short, b3, "b3_target") X(Value, tense, "phone.tenseness=tense") X(Value, pal, "phone.place_of_artic=pal") \
  X(Value, alv, "phone.place_of_artic=alv") X(Value, bilab, "phone.place_of_artic=bilab")                    \
  X(Value, vel, "phone.place_of_artic=vel") X(Value, named_e, "phone.name=e") X(Value, named_i, "phone.name=i") \
  X(Value, named_k, "phone.name=k") X(Value, named_p, "phone.name=p") X(Text, P2, "acoustic.P2")             \
  X(Text, P6, "acoustic.P6") X(Text, P10, "acoustic.P10") X(Text, P13, "acoustic.P13") X(Text, P17, "acoustic.P17") \
  X(Short, dialect, "dialect_id") X(Short, standard, "dialect_standard") X(Table<GlideH>, targets, "glide_H")
RVM_USES(HUses, H_USES);

// The labial-palatal glide: its own formants by its neighbours, its
// voicing (France French: louder before a stressed e or i), and an
// aspirated onset after k or p of its syllable.
bool fren_ph_H(rvm::Rule& r, const HUses& u) {
  const Segment<HUses> n(r, u, Segment<HUses>::Unfenced{});
  using T = GlideH;
  const auto apply = [&](T::Row row) {
    const T::Values& v = u.targets[row];
    put(r, u.f1s, v.f1_start), put(r, u.f2s, v.f2_start), put(r, u.f3s, v.f3_start), put(r, u.f4s, v.f4_start);
    put(r, u.f5s, v.f5_start), put(r, u.f2e, v.f2_end), put(r, u.f3e, v.f3_end), put(r, u.b2, v.b2);
    put(r, u.b3, v.b3), put(r, u.av, v.av), put(r, u.ah, v.ah);
  };
  const auto prev = n.prev(), next = n.next();
  apply(T::defaults);
  if (n.holds(is(u.tense), next)) apply(T::before_tense);
  if (n.holds(is(u.pal) || is(u.alv), prev))
    apply(T::after_front_coronal);
  else if (n.holds(is(u.bilab), prev))
    apply(T::after_bilabial);
  else if (n.holds(is(u.vel), prev))
    apply(T::after_velar);
  else if (n.holds(named(u.P2), prev))
    apply(T::after_P2);
  if (n.holds(named(u.P13) || named(u.P17), next))
    apply(T::before_P13_P17);
  else if (n.holds(named(u.P6), prev))
    apply(T::after_P6);
  else if (n.holds(named(u.P10), next))
    apply(T::before_P10);
  if (u.dialect.get(r) == u.standard.get(r))
    apply(n.holds(equals(u.stress, 1) && (is(u.named_e) || is(u.named_i)), next) ? T::stressed_before_e_i
                                                                                  : T::other_voicing);
  apply(T::bandwidths);
  if (!n.edge_before(u.syllable_edge) && n.holds(is(u.named_k) || is(u.named_p), prev)) {
    apply(T::after_k_p);
    u.ah_set.set(r, int16_t{1});
  }
  return true;
}

#define W_USES(X)                                                                                              \
  GLIDE_USES(X) X(Short, b2, "b2_target") X(Short, b3, "b3_target") X(Short, nas_av_done, "nas_av_done")      \
  X(Value, fric, "phone.manner_of_artic=fric") X(Value, named_p, "phone.name=p") X(Value, named_k, "phone.name=k") \
  X(Value, named_r, "phone.name=r") X(Text, P37, "acoustic.P37") X(Short, dialect, "dialect_id")              \
  X(Short, standard, "dialect_standard") X(Rule, locus, "fren_labial_Fv") X(Table<GlideW>, targets, "glide_w") \
  X(Table<Lowering>, lowering, "glide_w_lowering")
RVM_USES(WUses, W_USES);

// The labial-velar glide: the labial locus lowered toward the glide's low
// F2 (and, in France French, F3), unless a consonant of its word follows;
// then its source by the phone before it.
bool fren_ph_w(rvm::Rule& r, const WUses& u) {
  const Segment<WUses> n(r, u, Segment<WUses>::Unfenced{});
  using T = GlideW;
  const auto& v = u.targets;
  const auto prev = n.prev(), next = n.next();
  // Half the voice's tilt, cut toward zero.
  const int16_t half_tilt = static_cast<int16_t>(u.breath_tl.get(r) / 2);
  put(r, u.f1s, v[T::defaults].f1_start);
  if (n.edge_after(u.word_edge) || !n.holds(is(u.con), next)) {
    r.call(u.locus);
    using L = Lowering;
    const auto lower = [&](const rvm::use::Short& f, std::initializer_list<L::Row> rows) {
      for (L::Row row : rows)
        if (f.get(r) >= u.lowering[row].from) {
          f.set(r, static_cast<int16_t>(f.get(r) - u.lowering[row].by));
          return;
        }
    };
    lower(u.f2s, {L::f2_start_above_1599, L::f2_start_from_1300, L::f2_start_from_1000, L::f2_start_from_600});
    lower(u.f2e, {L::f2_end_above_1599, L::f2_end_from_1300, L::f2_end_from_600});
    if (u.dialect.get(r) == u.standard.get(r)) {
      lower(u.f3s, {L::f3_from_1900});
      lower(u.f3e, {L::f3_from_1900});
    }
  }
  put(r, u.av, v[T::source].av), put(r, u.b2, v[T::source].b2), put(r, u.b3, v[T::source].b3);
  if (n.holds(is(u.named_p) || is(u.named_k), prev)) {
    put(r, u.av, v[T::after_p_k].av);
    u.ah.set(r, static_cast<int16_t>(v[T::after_p_k].ah - half_tilt));
    u.ah_set.set(r, int16_t{1});
  } else if (n.holds(named(u.P37), prev)) {
    put(r, u.av, v[T::after_P37].av);
  } else if (!n.edge_before(u.syllable_edge) && n.holds(is(u.named_r), prev)) {
    u.nas_av_done.set(r, int16_t{1});
    u.ah.set(r, static_cast<int16_t>(v[T::after_r].ah - half_tilt));
    u.ah_set.set(r, int16_t{1});
  } else if (n.holds(is(u.fric) && !is(u.named_r), prev) && !n.holds(equals(u.stress, 1), n.self())) {
    put(r, u.av, v[T::after_fricative].av);
  }
  return true;
}

}  // namespace

RVM_SHARED_AS(fren_ph_j, fren_ph_j<JUses>);
RVM_SHARED(fren_ph_H);
RVM_SHARED(fren_ph_w);

namespace canada_form {
RVM_SHARED_AS(fren_ph_j, fren_ph_j<CanadaJUses>);
}  // namespace canada_form

}  // namespace frfr61::nasals_glides
