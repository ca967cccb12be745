// The formant loci of a consonant: the F1 to F5 values at its left edge
// (towards the phone before) and its right edge (towards the phone after),
// which bend the neighbouring vowels' tracks into and out of it. Each
// rule writes its starting values, then the first left-edge case that the
// phone before meets and the first right-edge case that the phone after
// meets, then its final steps. The cases' values are the tables locus_* of
// loci.data, their rows named by the conditions written here; the
// consonant rule that calls a locus rule has set F1 (and what amplitudes
// it needs) first, and the locus rule adjusts what it finds.
#include "Engine/Languages/eses61/loci/loci.h"

#include <cstdlib>
#include <utility>

#include "Engine/Languages/eses61/loci/segment.h"

namespace eses61::loci {
namespace {

using lang_common::acoustic::F1e;
using lang_common::acoustic::F1s;
using lang_common::acoustic::F2e;
using lang_common::acoustic::F2s;
using lang_common::acoustic::F3e;
using lang_common::acoustic::F3s;
using lang_common::acoustic::F4s;
using lang_common::acoustic::F5s;

#define VELAR_COLUMNS(C) C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)
#define VELAR_ROWS(R)                                                                                             \
  R(start, "start") R(after_velar, "after_velar") R(after_alveolar, "after_alveolar") R(after_a, "after_a")       \
  R(after_i_y_N_L, "after_i_y_N_L") R(after_e_or_palatal, "after_e_or_palatal") R(after_rounded, "after_rounded") \
  R(after_o_or_labial, "after_o_or_labial") R(before_velar, "before_velar") R(before_w, "before_w")               \
  R(before_alveolar, "before_alveolar") R(before_a, "before_a") R(before_i_y_N_L, "before_i_y_N_L")               \
  R(before_e_or_palatal, "before_e_or_palatal") R(before_u, "before_u") R(before_o_or_labial, "before_o_or_labial")
RVM_TABLE(VelarLocus, VELAR_COLUMNS, VELAR_ROWS);

#define DENTAL_COLUMNS(C) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)
#define DENTAL_ROWS(R)                                                                                             \
  R(start, "start") R(after_coronal, "after_coronal") R(after_r, "after_r") R(after_i, "after_i")                  \
  R(after_y_N_L, "after_y_N_L") R(after_palatal, "after_palatal") R(after_rounded, "after_rounded")                \
  R(after_o_or_labial, "after_o_or_labial") R(before_coronal, "before_coronal") R(before_rhotic, "before_rhotic")  \
  R(before_i, "before_i") R(before_y_N_L, "before_y_N_L") R(before_palatal, "before_palatal")                      \
  R(before_rounded, "before_rounded") R(before_o_or_labial, "before_o_or_labial")
RVM_TABLE(DentalLocus, DENTAL_COLUMNS, DENTAL_ROWS);

// The starting values each Spanish program holds on its own: the velar's
// F2, and the dental's F3 (by the consonant) and upper formants.
#define VELAR_START_COLUMNS(C) C(cell, F2_start) C(cell, F2_end)
#define VELAR_START_ROWS(R) R(start, "start")
RVM_TABLE(VelarStart, VELAR_START_COLUMNS, VELAR_START_ROWS);
#define DENTAL_START_COLUMNS(C) C(cell, F3_start) C(cell, F3_end) C(cell, F4_start) C(cell, F5_start)
#define DENTAL_START_ROWS(R) R(n, "n") R(voiced, "voiced") R(other, "other")
RVM_TABLE(DentalStart, DENTAL_START_COLUMNS, DENTAL_START_ROWS);
// The noise of a dental fricative on the highest parallel formants the
// voice has, by its formant count; each program holds its own levels.
#define DENTAL_NOISE_COLUMNS(C) C(cell, a3f) C(cell, a4f) C(cell, a5f)
#define DENTAL_NOISE_ROWS(R) R(three_formants, "three_formants") R(four_formants, "four_formants") R(other, "other")
RVM_TABLE(DentalNoise, DENTAL_NOISE_COLUMNS, DENTAL_NOISE_ROWS);

#define INTERDENTAL_COLUMNS(C)                                                                                     \
  C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(cell, F4_start) C(cell, F4_end)            \
  C(cell, F5_start) C(cell, F5_end)
#define INTERDENTAL_ROWS(R)                                                                                        \
  R(start, "start") R(after_coronal, "after_coronal") R(after_r, "after_r")                                        \
  R(after_i_y_N_L, "after_i_y_N_L") R(after_e, "after_e") R(after_palatal, "after_palatal")                        \
  R(after_rounded, "after_rounded") R(after_o_or_labial, "after_o_or_labial") R(D_after_high, "D_after_high")      \
  R(before_coronal, "before_coronal") R(before_rhotic, "before_rhotic") R(before_i, "before_i")                    \
  R(before_e, "before_e") R(before_y_N_L, "before_y_N_L") R(before_palatal, "before_palatal")                      \
  R(before_rounded, "before_rounded") R(before_o_or_labial, "before_o_or_labial")
RVM_TABLE(InterdentalLocus, INTERDENTAL_COLUMNS, INTERDENTAL_ROWS);

#define HIGH_PALATAL_COLUMNS(C) \
  C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end) C(cell, F4_start) C(cell, F5_start)
#define HIGH_PALATAL_ROWS(R)                                                                              \
  R(start, "start") R(after_i, "after_i") R(after_o_or_labial, "after_o_or_labial") R(after_u, "after_u") \
  R(after_l, "after_l") R(before_i, "before_i") R(before_o_or_labial, "before_o_or_labial")               \
  R(before_u, "before_u")
RVM_TABLE(HighPalatalLocus, HIGH_PALATAL_COLUMNS, HIGH_PALATAL_ROWS);

#define TRILL_COLUMNS(C)                                                                                           \
  C(cell, F1_start) C(cell, F1_end) C(cell, F2_start) C(cell, F2_end) C(cell, F3_start) C(cell, F3_end)            \
  C(cell, F4_start) C(cell, F4_end) C(cell, F5_start)
#define TRILL_ROWS(R)                                                                                              \
  R(start, "start") R(four_formants, "four_formants") R(other_formants, "other_formants")                          \
  R(after_r, "after_r") R(after_obstruent, "after_obstruent")                                                      \
  R(after_stressed_a_before_i, "after_stressed_a_before_i") R(after_stressed_a, "after_stressed_a")                \
  R(after_o, "after_o") R(after_alveolar, "after_alveolar") R(after_rounded, "after_rounded")                      \
  R(phrase_start_before_e, "phrase_start_before_e")                                                                \
  R(phrase_start_before_i_y, "phrase_start_before_i_y")                                                            \
  R(phrase_start_before_rounded, "phrase_start_before_rounded")                                                    \
  R(after_i_y_or_palatal, "after_i_y_or_palatal") R(after_e, "after_e")                                            \
  R(after_velar_before_front, "after_velar_before_front") R(after_velar_before_back, "after_velar_before_back")    \
  R(after_velar_before_a, "after_velar_before_a") R(before_r, "before_r")                                          \
  R(before_obstruent, "before_obstruent") R(before_e, "before_e")                                                  \
  R(before_palatal_obstruent, "before_palatal_obstruent") R(before_stressed_a, "before_stressed_a")                \
  R(before_i_y, "before_i_y") R(before_l, "before_l") R(before_rounded, "before_rounded")                          \
  R(before_velar, "before_velar") R(before_back, "before_back")
RVM_TABLE(TrillLocus, TRILL_COLUMNS, TRILL_ROWS);

#define COARTICULATION_COLUMNS(C) C(cell, F2_start) C(cell, F2_end)
#define COARTICULATION_ROWS(R)                                                                          \
  R(anticipate_front, "anticipate_front") R(anticipate_rounded, "anticipate_rounded")                  \
  R(carry_front, "carry_front") R(carry_rounded, "carry_rounded")
RVM_TABLE(Coarticulation, COARTICULATION_COLUMNS, COARTICULATION_ROWS);

#define LOCUS_USES(X)                                                 \
  ESES61_SEGMENT_USES(X)                                              \
  X(Real, seg_dur, "seg_dur")                                         \
  X(Short, num_formants, "num_formants")                              \
  X(Short, vocal_tract_flag, "vocal_tract_flag")                      \
  X(TokenField, sr, "klatt_tok.sr")                                   \
  X(Short, a3f, "a3f_val")                                            \
  X(Short, a4f, "a4f_val")                                            \
  X(Short, a5f, "a5f_val")                                            \
  X(Short, burst_a3f, "burst_a3f")                                    \
  X(Short, burst_a4f, "burst_a4f")                                    \
  X(Short, burst_a5f, "burst_a5f")                                    \
  X(Streams, phrase_edge, "loci.phrase_edge")                         \
  X(Streams, word_edge, "loci.word_edge")                             \
  X(Table<VelarLocus>, velar, "locus_velar")                          \
  X(Table<VelarStart>, velar_start, "locus_velar_start")              \
  X(Table<DentalLocus>, dental, "locus_dental")                       \
  X(Table<DentalStart>, dental_start, "locus_dental_start")           \
  X(Table<DentalNoise>, dental_noise, "locus_dental_noise")           \
  X(Table<InterdentalLocus>, interdental, "locus_interdental")        \
  X(Table<HighPalatalLocus>, high_palatal, "locus_high_palatal")      \
  X(Table<TrillLocus>, trill, "locus_trill")                          \
  X(Table<Coarticulation>, coarticulation, "locus_coarticulation")
RVM_USES(LocusUses, LOCUS_USES);

using S = Segment<LocusUses>;

// A coronal neighbour: the dental and interdental places, and the
// alveolar one but for the liquids r and l, which have loci of their own.
rvm::Pred coronal(const LocusUses& u) { return rvm::is(u.dent) || rvm::is(u.intd) || (rvm::is(u.alv) && !rvm::is(u.r) && !rvm::is(u.l)); }
// i, y, N or L: the high front and palatal sonorants.
rvm::Pred i_y_N_L(const LocusUses& u) { return rvm::is(u.i) || rvm::is(u.y) || rvm::is(u.N) || rvm::is(u.L); }
rvm::Pred y_N_L(const LocusUses& u) { return rvm::is(u.y) || rvm::is(u.N) || rvm::is(u.L); }
rvm::Pred rounded(const LocusUses& u) { return rvm::is(u.u) || rvm::is(u.w); }
rvm::Pred o_or_labial(const LocusUses& u) { return rvm::is(u.o) || rvm::is(u.lab); }

// Both edges of a formant become their mean when both hold a frequency
// and they lie more than the limit apart.
void close_gap(const S& s, lang_common::acoustic::Target left, lang_common::acoustic::Target right, int16_t limit) {
  const int16_t a = s.get(left), b = s.get(right);
  if (a < 1 || b < 1 || std::abs(a - b) <= limit) return;
  const int16_t mean = ((rvm::Real(a) + rvm::Real(b)) * rvm::Real::raw(5000)).stored_short();
  s.set(left, mean);
  s.set(right, mean);
}

}  // namespace

// Velars: a short consonant (under 40 ms) has no time for a wide F2
// sweep, so its left edge takes the mean of the two and its right edge
// moves a fifth of the way towards it.
bool span_velar_Fv(rvm::Rule& r, const LocusUses& u) {
  const S s(r, u, S::Unfenced{});
  const auto& v = u.velar;
  const auto P = s.prev(), N = s.next();
  s.apply(v[VelarLocus::start]);
  s.apply(u.velar_start[VelarStart::start]);
  pick(s, v, {{on(P, rvm::is(u.vel)), &v[VelarLocus::after_velar]},
           {on(P, rvm::is(u.alv) && !rvm::is(u.r) && !rvm::is(u.l)), &v[VelarLocus::after_alveolar]},
           {on(P, rvm::is(u.a)), &v[VelarLocus::after_a]},
           {on(P, i_y_N_L(u)), &v[VelarLocus::after_i_y_N_L]},
           {on(P, rvm::is(u.e) || rvm::is(u.pal)), &v[VelarLocus::after_e_or_palatal]},
           {on(P, rounded(u)), &v[VelarLocus::after_rounded]},
           {on(P, o_or_labial(u)), &v[VelarLocus::after_o_or_labial]}});
  pick(s, v, {{on(N, rvm::is(u.vel)), &v[VelarLocus::before_velar]},
           {on(N, rvm::named(u.phone_w)), &v[VelarLocus::before_w]},
           {on(N, rvm::is(u.alv) && !rvm::is(u.r) && !rvm::is(u.l)), &v[VelarLocus::before_alveolar]},
           {on(N, rvm::is(u.a)), &v[VelarLocus::before_a]},
           {on(N, i_y_N_L(u)), &v[VelarLocus::before_i_y_N_L]},
           {on(N, rvm::is(u.e) || rvm::is(u.pal)), &v[VelarLocus::before_e_or_palatal]},
           {on(N, rvm::is(u.u)), &v[VelarLocus::before_u]},
           {on(N, o_or_labial(u)), &v[VelarLocus::before_o_or_labial]}});
  // Lip rounding on the other side lowers a high F2.
  const rvm::Pred round = rvm::named(u.phone_u) || rvm::named(u.phone_w);
  if (s.holds(round, N) && s.get(F2s) >= 1201) s.set(F2s, static_cast<int16_t>(s.get(F2s) - 300));
  if (s.holds(round, P) && s.get(F2e) >= 1201) s.set(F2e, static_cast<int16_t>(s.get(F2e) - 300));
  const int16_t left = s.get(F2s), right = s.get(F2e);
  if (left >= 1 && right >= 1 && u.seg_dur.get(r) < rvm::Real(40)) {
    const rvm::Real half = rvm::Real::raw(5000), fifth = rvm::Real::raw(2000);
    int16_t new_left = left;
    if (left - right > 500)
      new_left = (rvm::Real(left) - half * rvm::Real(left - right)).stored_short();
    else if (right - left > 500)
      new_left = (rvm::Real(left) + half * rvm::Real(right - left)).stored_short();
    else
      return true;
    s.set(F2s, new_left);
    s.set(F2e, (rvm::Real(right) + fifth * rvm::Real(new_left - right)).stored_short());
  }
  return true;
}
RVM_SHARED(span_velar_Fv);

// Dentals. The sibilants and the stops among them also get their upper
// formants by the sample rate and formant count, and the amplitudes of
// their noise on the highest parallel formants the voice has.
bool span_dental_Fv(rvm::Rule& r, const LocusUses& u) {
  const S s(r, u, S::Unfenced{});
  const auto& v = u.dental;
  const auto P = s.prev(), N = s.next(), C = s.self();
  s.apply(v[DentalLocus::start]);
  const auto& start = u.dental_start;
  s.apply(start[s.holds(rvm::named(u.phone_n), C)       ? DentalStart::n
                : s.holds(rvm::is(u.voiced), C) ? DentalStart::voiced
                                                : DentalStart::other]);
  pick(s, v, {{on(P, coronal(u)), &v[DentalLocus::after_coronal]},
           {on(P, rvm::named(u.phone_r)), &v[DentalLocus::after_r]},
           {on(P, rvm::is(u.i)), &v[DentalLocus::after_i]},
           {on(P, y_N_L(u)), &v[DentalLocus::after_y_N_L]},
           {on(P, rvm::is(u.pal)), &v[DentalLocus::after_palatal]},
           {on(P, rounded(u)), &v[DentalLocus::after_rounded]},
           {on(P, o_or_labial(u)), &v[DentalLocus::after_o_or_labial]}});
  pick(s, v, {{on(N, coronal(u)), &v[DentalLocus::before_coronal]},
           {on(N, rvm::is(u.r) || rvm::is(u.R)), &v[DentalLocus::before_rhotic]},
           {on(N, rvm::is(u.i)), &v[DentalLocus::before_i]},
           {on(N, y_N_L(u)), &v[DentalLocus::before_y_N_L]},
           {on(N, rvm::is(u.pal)), &v[DentalLocus::before_palatal]},
           {on(N, rounded(u)), &v[DentalLocus::before_rounded]},
           {on(N, o_or_labial(u)), &v[DentalLocus::before_o_or_labial]}});
  if (!s.holds(rvm::is(u.s) || rvm::is(u.z) || rvm::is(u.d) || rvm::is(u.t), C)) return true;
  const int16_t formants = u.num_formants.get(r);
  if (u.sr.get(r) == 8000) {
    if (formants == 3) {
      s.set(F3s, 3700);
    } else {
      s.set(F4s, 3800);
      if (u.vocal_tract_flag.get(r) == 1) s.set(F5s, 4000);
    }
  } else if (formants == 3) {
    s.set(F3s, 3800);
  }
  if (s.holds(rvm::is(u.fric), C)) {
    const auto& noise = u.dental_noise[formants == 3   ? DentalNoise::three_formants
                                       : formants == 4 ? DentalNoise::four_formants
                                                       : DentalNoise::other];
    for (const auto& [amplitude, cell] : {std::pair{&u.a3f, &noise.a3f}, {&u.a4f, &noise.a4f}, {&u.a5f, &noise.a5f}})
      amplitude->set(r, lang_common::acoustic::changed(amplitude->get(r), *cell));
    return true;
  }
  if (!s.holds(rvm::is(u.stop), C)) return true;
  if (formants == 3) {
    u.burst_a3f.set(r, 50);
  } else if (formants == 4) {
    u.burst_a4f.set(r, 50);
  } else if (s.exists(N) && !r.synced(u.right, u.word_edge) && s.holds(rvm::is(u.r) || rvm::is(u.R), N)) {
    // Before a rhotic of its own word the burst is weaker and lower.
    u.burst_a4f.set(r, 55);
  } else {
    u.burst_a3f.set(r, 55);
    u.burst_a4f.set(r, 65);
    u.burst_a5f.set(r, 60);
  }
  if (s.holds(rvm::is(u.voiced), C)) {
    if (u.burst_a3f.get(r) >= 1) u.burst_a3f.set(r, static_cast<int16_t>(u.burst_a3f.get(r) + 5));
    if (u.burst_a4f.get(r) >= 1) u.burst_a4f.set(r, static_cast<int16_t>(u.burst_a4f.get(r) + 5));
  }
  return true;
}
RVM_SHARED(span_dental_Fv);

// Interdentals. Loci more than 400 Hz apart meet in the middle: the
// tongue between the teeth leaves the formants little room to move.
bool span_intd_Fv(rvm::Rule& r, const LocusUses& u) {
  const S s(r, u, S::Unfenced{});
  const auto& v = u.interdental;
  const auto P = s.prev(), N = s.next(), C = s.self();
  s.apply(v[InterdentalLocus::start]);
  pick(s, v, {{on(P, coronal(u)), &v[InterdentalLocus::after_coronal]},
           {on(P, rvm::named(u.phone_r)), &v[InterdentalLocus::after_r]},
           {on(P, i_y_N_L(u)), &v[InterdentalLocus::after_i_y_N_L]},
           {on(P, rvm::is(u.e)), &v[InterdentalLocus::after_e]},
           {on(P, rvm::is(u.pal)), &v[InterdentalLocus::after_palatal]},
           {on(P, rounded(u)), &v[InterdentalLocus::after_rounded]},
           {on(P, o_or_labial(u)), &v[InterdentalLocus::after_o_or_labial]}});
  pick(s, v, {{on(C, rvm::named(u.phone_D)) && on(P, rvm::is(u.high) || rvm::is(u.pal)), &v[InterdentalLocus::D_after_high]},
           {on(N, coronal(u)), &v[InterdentalLocus::before_coronal]},
           {on(N, rvm::is(u.r) || rvm::is(u.R)), &v[InterdentalLocus::before_rhotic]},
           {on(N, rvm::is(u.i)), &v[InterdentalLocus::before_i]},
           {on(N, rvm::is(u.e)), &v[InterdentalLocus::before_e]},
           {on(N, y_N_L(u)), &v[InterdentalLocus::before_y_N_L]},
           {on(N, rvm::is(u.pal)), &v[InterdentalLocus::before_palatal]},
           {on(N, rounded(u)), &v[InterdentalLocus::before_rounded]},
           {on(N, o_or_labial(u)), &v[InterdentalLocus::before_o_or_labial]}});
  close_gap(s, F2s, F2e, 400);
  close_gap(s, F3s, F3e, 400);
  return true;
}
RVM_SHARED(span_intd_Fv);

bool span_high_pal_Fv(rvm::Rule& r, const LocusUses& u) {
  const S s(r, u, S::Unfenced{});
  const auto& v = u.high_palatal;
  const auto P = s.prev(), N = s.next();
  s.apply(v[HighPalatalLocus::start]);
  pick(s, v, {{on(P, rvm::named(u.phone_i)), &v[HighPalatalLocus::after_i]},
           {on(P, o_or_labial(u)), &v[HighPalatalLocus::after_o_or_labial]},
           {on(P, rvm::named(u.phone_u)), &v[HighPalatalLocus::after_u]},
           {on(P, rvm::named(u.phone_l)), &v[HighPalatalLocus::after_l]}});
  pick(s, v, {{on(N, rvm::named(u.phone_i)), &v[HighPalatalLocus::before_i]},
           {on(N, o_or_labial(u)), &v[HighPalatalLocus::before_o_or_labial]},
           {on(N, rvm::named(u.phone_u)), &v[HighPalatalLocus::before_u]}});
  return true;
}
RVM_SHARED(span_high_pal_Fv);

// The tap r and the trill R. At the start of a phrase the trill's onset
// comes from the vowel it leads into, since nothing before it is heard.
bool span_trill_Fv(rvm::Rule& r, const LocusUses& u) {
  const S s(r, u, S::Unfenced{});
  const auto& v = u.trill;
  const auto P = s.prev(), N = s.next(), NN = s.after_next();
  s.apply(v[TrillLocus::start]);
  s.apply(v[u.num_formants.get(r) == 4 ? TrillLocus::four_formants : TrillLocus::other_formants]);
  const rvm::Pred high_front = rvm::named(u.phone_i) || rvm::named(u.phone_y);
  const rvm::Pred round = rvm::named(u.phone_u) || rvm::named(u.phone_w);
  const rvm::Pred obstruent = rvm::is(u.con) && rvm::is(u.obstruent);
  const rvm::Pred stressed_a = rvm::is(u.a) && rvm::equals(u.stress, 1);
  const bool left = pick(s, v, {{on(P, rvm::named(u.phone_r)), &v[TrillLocus::after_r]},
                             {on(P, obstruent), &v[TrillLocus::after_obstruent]},
                             {on(P, stressed_a) && on(N, rvm::is(u.i) || rvm::is(u.y)), &v[TrillLocus::after_stressed_a_before_i]},
                             {on(P, stressed_a), &v[TrillLocus::after_stressed_a]},
                             {on(P, rvm::named(u.phone_o)), &v[TrillLocus::after_o]},
                             {on(P, rvm::is(u.alv)), &v[TrillLocus::after_alveolar]},
                             {on(P, round), &v[TrillLocus::after_rounded]}});
  if (!left) {
    if (r.synced(u.left, u.phrase_edge)) {
      pick(s, v, {{on(N, rvm::named(u.phone_e)), &v[TrillLocus::phrase_start_before_e]},
               {on(N, high_front), &v[TrillLocus::phrase_start_before_i_y]},
               {on(N, round), &v[TrillLocus::phrase_start_before_rounded]}});
    } else {
      pick(s, v, {{on(P, high_front || rvm::is(u.pal)), &v[TrillLocus::after_i_y_or_palatal]},
               {on(P, rvm::named(u.phone_e)), &v[TrillLocus::after_e]},
               {on(P, rvm::is(u.vel)) && on(N, rvm::is(u.front) || rvm::is(u.pal)), &v[TrillLocus::after_velar_before_front]},
               {on(P, rvm::is(u.vel)) && on(N, rvm::is(u.back) || rvm::is(u.lab)), &v[TrillLocus::after_velar_before_back]},
               {on(P, rvm::is(u.vel)) && on(N, rvm::named(u.phone_a)), &v[TrillLocus::after_velar_before_a]}});
    }
  }
  // Before l the tap's F2 falls, unless i or y follows the l.
  const rvm::Pred before_l = on(N, rvm::named(u.phone_l));
  const bool l_then_front = s.holds(rvm::is(u.i) || rvm::is(u.y), NN);
  pick(s, v, {{on(N, rvm::named(u.phone_r)), &v[TrillLocus::before_r]},
           {on(N, obstruent), &v[TrillLocus::before_obstruent]},
           {on(N, rvm::named(u.phone_e)), &v[TrillLocus::before_e]},
           {on(N, rvm::is(u.pal) && rvm::is(u.obstruent)), &v[TrillLocus::before_palatal_obstruent]},
           {on(N, stressed_a), &v[TrillLocus::before_stressed_a]},
           {on(N, high_front), &v[TrillLocus::before_i_y]},
           {before_l, l_then_front ? nullptr : &v[TrillLocus::before_l]},
           {on(N, round), &v[TrillLocus::before_rounded]},
           {on(N, rvm::is(u.vel)), &v[TrillLocus::before_velar]}});
  if (s.holds(rvm::is(u.back), N)) s.apply(v[TrillLocus::before_back]);
  return true;
}
RVM_SHARED(span_trill_Fv);

// A labial anticipates a front or rounded vowel after it on its left edge
// and carries one before it over onto its right edge, unless the vowel on
// the other side is of the same kind. An edge at 200 Hz or below (or
// derived) is left alone, and the next row is tried.
bool span_coart_Fv(rvm::Rule& r, const LocusUses& u) {
  const S s(r, u, S::Unfenced{});
  const auto& v = u.coarticulation;
  const auto P = s.prev(), N = s.next();
  const rvm::Pred front = i_y_N_L(u), round = rounded(u);
  const rvm::Pred left_free = when([&] { return s.get(F2s) > 200; });
  const rvm::Pred right_free = when([&] { return s.get(F2e) > 200; });
  pick(s, v, {{on(P, !front) && on(N, front) && left_free, &v[Coarticulation::anticipate_front]},
           {on(P, !round) && on(N, round) && left_free, &v[Coarticulation::anticipate_rounded]}});
  pick(s, v, {{on(P, front) && on(N, !front) && right_free, &v[Coarticulation::carry_front]},
           {on(P, round) && on(N, !round) && right_free, &v[Coarticulation::carry_rounded]}});
  return true;
}
RVM_SHARED(span_coart_Fv);

}  // namespace eses61::loci
