// The stops' targets: the closure's first formant by its neighbours, the
// higher formants from the locus rule of its place (some overridden), the
// release burst's frication and parallel amplitudes, the aspiration and
// voicing after the release; for b, d and g the voice bar of the closure.
// The velar burst spectrum follows the stop's voicing, a velar nasal
// before it and the vowel after it. Point frication puts a geminate
// fricative's amplitudes on the tracks at one instant. The numbers are
// the tables of consonants.data.
#include <cstdint>

#include "Engine/Languages/fifi/consonants/consonant_case.h"
#include "Engine/Languages/fifi/consonants/consonants.h"
#include "Engine/Languages/fifi/frame/phone_values.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace fifi::consonants {
namespace {

using rvm::is;
using rvm::named;

// Columns and rows are X-macro lists: a column gives a cell its field, and a row gives the
// enumerator code indexes by, with the row's name as a string. StopValues has the single field
// value, which is why Stop::v() can return any of its rows the same way.
#define STOP_VALUE_COLUMNS(C) C(value, value)
#define STOP_VALUE_ROWS(R)                                                                                        \
  R(p_F1, "p_F1") R(p_F1_after_high, "p_F1_after_high") R(p_F1_after_low, "p_F1_after_low")                      \
  R(p_F1_before_high, "p_F1_before_high") R(p_burst_before_release, "p_burst_before_release")                   \
  R(p_burst_final, "p_burst_final") R(p_burst_before_voiceless, "p_burst_before_voiceless")                     \
  R(p_burst, "p_burst") R(p_A2F, "p_A2F") R(p_A3F, "p_A3F") R(p_AB_front, "p_AB_front")                         \
  R(p_AB_back_low, "p_AB_back_low") R(p_AB, "p_AB") R(p_release_AH, "p_release_AH") R(b_F1, "b_F1")             \
  R(b_burst_before_w, "b_burst_before_w") R(b_burst, "b_burst") R(b_AB, "b_AB") R(b_release_AV, "b_release_AV") \
  R(b_release_AH, "b_release_AH") R(t_F1, "t_F1") R(t_F1_after_low, "t_F1_after_low") R(d_F1, "d_F1")           \
  R(d_F5, "d_F5") R(d_F4_front_high, "d_F4_front_high") R(d_F4_back_high, "d_F4_back_high") R(d_F4, "d_F4")     \
  R(d_burst_before_stop, "d_burst_before_stop") R(d_A3F_before_stop, "d_A3F_before_stop")                       \
  R(d_A4F_before_stop, "d_A4F_before_stop") R(d_burst_initial, "d_burst_initial")                               \
  R(d_release_after_l, "d_release_after_l") R(d_release_AV, "d_release_AV") R(d_release_AH, "d_release_AH")     \
  R(k_F1_after_liquid, "k_F1_after_liquid") R(k_F1_after_low, "k_F1_after_low")                                 \
  R(k_F1_after_back, "k_F1_after_back") R(k_F1, "k_F1") R(k_F1_before_back, "k_F1_before_back")                 \
  R(k_release_before_t, "k_release_before_t") R(k_release_before_obstruent, "k_release_before_obstruent")       \
  R(g_F1, "g_F1") R(g_F1_after_back_high, "g_F1_after_back_high") R(g_F2_after_G_before_A, "g_F2_after_G_before_A") \
  R(g_F3_after_G_before_A, "g_F3_after_G_before_A") R(g_F3_after_G_before_i, "g_F3_after_G_before_i")           \
  R(g_F2_after_G_before_e, "g_F2_after_G_before_e") R(g_F3_after_G_before_e, "g_F3_after_G_before_e")           \
  R(g_release_before_r, "g_release_before_r") R(g_release_AV, "g_release_AV") R(g_release_AH, "g_release_AH")
RVM_TABLE(StopValues, STOP_VALUE_COLUMNS, STOP_VALUE_ROWS);

// The bursts of t and d by what follows.
#define T_BURST_COLUMNS(C) C(value, AF) C(value, A3F) C(value, A4F) C(value, A5F) C(value, A6F)
// The first row whose test holds in fin_ph_t wins. The order of the tests there decides between
// contexts that overlap, and the order of this list has no part in it.
#define T_BURST_ROWS(R)                                                                                          \
  R(before_dental, "before_dental") R(before_velar, "before_velar") R(before_labial, "before_labial")           \
  R(before_S, "before_S") R(before_s, "before_s") R(stretch_end, "stretch_end") R(before_palatal, "before_palatal") \
  R(other, "other")
RVM_TABLE(TBursts, T_BURST_COLUMNS, T_BURST_ROWS);
// One column only: a d's burst row sets the frication and leaves the parallel burst amplitudes
// alone, which the burst template below allows for.
#define D_BURST_COLUMNS(C) C(value, AF)
#define D_BURST_ROWS(R)                                                                                          \
  R(syllable_end_before_front, "syllable_end_before_front") R(syllable_end, "syllable_end")                     \
  R(before_back_high, "before_back_high") R(before_back, "before_back") R(front_to_other_vowel, "front_to_other_vowel") \
  R(before_vowel, "before_vowel") R(voiceless_before_r, "voiceless_before_r") R(before_r, "before_r")            \
  R(other, "other")
RVM_TABLE(DBursts, D_BURST_COLUMNS, D_BURST_ROWS);

// The velar burst: its frication by voicing and a velar nasal before it,
// its spectrum by the vowel after it (table A inside the syllable, B
// across a syllable boundary), and the k's aspiration after it.
#define VELAR_AF_COLUMNS(C) C(value, AF)
// The row depends on three things: whether the stop is voiced, whether a velar nasal precedes it,
// and, when both hold, whether a front vowel that is neither high nor rounded follows.
#define VELAR_AF_ROWS(R)                                                                                        \
  R(voiced_after_G_before_front, "voiced_after_G_before_front") R(voiced_after_G, "voiced_after_G")            \
  R(after_G, "after_G") R(voiced, "voiced") R(other, "other")
RVM_TABLE(VelarAF, VELAR_AF_COLUMNS, VELAR_AF_ROWS);
#define VELAR_SPECTRUM_COLUMNS(C) C(value, A3F) C(value, A4F) C(value, A5F)
// The first eight rows must stay in this order and at the head of the list. velar_burst_spectrum
// casts the index of the matching predicate straight to a row, so moving, inserting or removing
// one here without the same change in its predicate array picks the wrong spectrum. The last three
// rows are chosen by name.
#define VELAR_SPECTRUM_ROWS(R)                                                                                   \
  R(front_high_unrounded, "front_high_unrounded") R(front_low, "front_low") R(front_unrounded, "front_unrounded") \
  R(front_high, "front_high") R(front, "front") R(back_high, "back_high") R(back_mid, "back_mid") R(back, "back") \
  R(l_before_front, "l_before_front") R(l, "l") R(other, "other")
RVM_TABLE(VelarSpectrum, VELAR_SPECTRUM_COLUMNS, VELAR_SPECTRUM_ROWS);
#define VELAR_ACROSS_COLUMNS(C) C(value, A3F)
// Used when no phone follows or a syllable boundary does. It has A3F alone, so A4F_burst and
// A5F_burst are not written on that path.
#define VELAR_ACROSS_ROWS(R) \
  R(before_stop, "before_stop") R(before_nasal, "before_nasal") R(after_front, "after_front") R(r_to_vowel, "r_to_vowel") R(other, "other")
RVM_TABLE(VelarAcross, VELAR_ACROSS_COLUMNS, VELAR_ACROSS_ROWS);
#define K_ASPIRATION_COLUMNS(C) C(value, AH)
#define K_ASPIRATION_ROWS(R)                                                                                     \
  R(before_release, "before_release") R(before_j_or_l, "before_j_or_l") R(before_r, "before_r")                \
  R(before_w, "before_w") R(final, "final") R(before_front, "before_front") R(other, "other")
RVM_TABLE(KAspiration, K_ASPIRATION_COLUMNS, K_ASPIRATION_ROWS);

// The voice bar of a voiced stop's closure.
#define VOICE_BAR_COLUMNS(C) C(value, TL) C(value, AV)
// Both columns are written on every run of do_fin_voice_bar, so a row needs a tilt and a voicing
// value that belong together.
#define VOICE_BAR_ROWS(R)                                                                                        \
  R(second_d, "second_d") R(second_b, "second_b") R(second_g, "second_g") R(d_between_vowels, "d_between_vowels") \
  R(d, "d") R(g_after_G_before_vowel, "g_after_G_before_vowel") R(other, "other")
RVM_TABLE(VoiceBar, VOICE_BAR_COLUMNS, VOICE_BAR_ROWS);

// Each row ties a member to a program global, stream, text, rule or table by the string; the
// string does the binding, the member name is only for this code. Phones can be tested in two
// ways: named_t is a value used with is(), ph_t a text used with named().
#define STOP_USES(X)                                      \
  FIN_PHONE_VALUES(X)                                     \
  FIN_SEGMENT_USES(X)                                     \
  FIN_FORMANT_USES(X)                                     \
  X(Ptr, gap_end, "gap_end")                              \
  X(Ptr, chunk_start, "chunk_start")                  \
  X(Ptr, chunk_end, "chunk_end_ptr")                      \
  X(Ptr, syll_end, "syll_end_ptr")                        \
  X(Short, AF_burst, "AF_burst")                          \
  X(Short, A2F_burst, "A2F_burst")                        \
  X(Short, A3F_burst, "A3F_burst")                        \
  X(Short, A4F_burst, "A4F_burst")                        \
  X(Short, A5F_burst, "A5F_burst")                        \
  X(Short, A6F_burst, "A6F_burst")                        \
  X(Short, AB_burst, "AB_burst")                          \
  X(Short, A2F, "A2F")                                    \
  X(Short, A3F, "A3F")                                    \
  X(Short, AH_release, "AH_release")                      \
  X(Value, named_i, "phone.name=i")                       \
  X(Value, named_e, "phone.name=e")                       \
  X(Value, named_j, "phone.name=j")                       \
  X(Value, named_u, "phone.name=u")                       \
  X(Value, named_s, "phone.name=s")                       \
  X(Value, named_t, "phone.name=t")                       \
  X(Value, named_p, "phone.name=p")                       \
  X(Value, named_w, "phone.name=w")                       \
  X(Streams, word_edge, "consonants.word_edge")           \
  X(Streams, syllable_edge, "consonants.syllable_edge")   \
  X(Text, ph_p, "fin_ph.p")                               \
  X(Text, ph_b, "fin_ph.b")                               \
  X(Text, ph_t, "fin_ph.t")                               \
  X(Text, ph_d, "fin_ph.d")                               \
  X(Text, ph_k, "fin_ph.k")                               \
  X(Text, ph_g, "fin_ph.g")                               \
  X(Text, ph_s, "fin_ph.s")                               \
  X(Text, ph_z, "fin_ph.z")                               \
  X(Text, ph_S, "fin_ph.S")                               \
  X(Text, ph_m, "fin_ph.m")                               \
  X(Text, ph_n, "fin_ph.n")                               \
  X(Text, ph_l, "fin_ph.l")                               \
  X(Text, ph_r, "fin_ph.r")                               \
  X(Text, ph_j, "fin_ph.j")                               \
  X(Text, ph_w, "fin_ph.w")                               \
  X(Text, K16, "loci.K16")                                     \
  X(Rule, labial_loci, "fin_labial_Fv")                   \
  X(Rule, dental_loci, "fin_dental_Fv")                   \
  X(Rule, palatal_loci, "fin_pal_Fv")                     \
  X(Rule, velar_loci, "fin_velar_Fv")                     \
  X(Rule, burst_spectrum, "velar_burst_spectrum")         \
  X(Rule, voice_bar, "do_fin_voice_bar")                  \
  X(Rule, release, "final_voiced_release")                \
  X(Table<StopValues>, v, "fin_stops")                    \
  X(Table<TBursts>, t_bursts, "fin_t_bursts")             \
  X(Table<DBursts>, d_bursts, "fin_d_bursts")             \
  X(Table<KAspiration>, k_aspiration, "fin_k_aspiration")
RVM_USES(StopUses, STOP_USES);

// The rule takes no arguments. It reads the current segment and leaves its result in AF_burst,
// A3F_burst, A4F_burst and A5F_burst, bound here by the same strings as in StopUses, so fin_ph_k
// and fin_ph_g can read or correct them after the call.
#define BURST_SPECTRUM_USES(X)                            \
  FIN_PHONE_VALUES(X)                                     \
  FIN_SEGMENT_USES(X)                                     \
  X(Short, AF_burst, "AF_burst")                          \
  X(Short, A3F_burst, "A3F_burst")                        \
  X(Short, A4F_burst, "A4F_burst")                        \
  X(Short, A5F_burst, "A5F_burst")                        \
  X(Value, named_j, "phone.name=j")                       \
  X(Streams, syllable_edge, "consonants.syllable_edge")   \
  X(Text, ph_k, "fin_ph.k")                               \
  X(Text, ph_g, "fin_ph.g")                               \
  X(Text, ph_l, "fin_ph.l")                               \
  X(Text, ph_r, "fin_ph.r")                               \
  X(Table<VelarAF>, burst, "fin_velar_burst")             \
  X(Table<VelarSpectrum>, spectrum, "fin_velar_spectrum") \
  X(Table<VelarAcross>, across, "fin_velar_spectrum_across")
RVM_USES(BurstSpectrumUses, BURST_SPECTRUM_USES);

// AV and TL are the result and are written as globals. The calling stop does not name them in its
// own list and gets nothing back to store.
#define VOICE_BAR_USES(X)                                 \
  FIN_PHONE_VALUES(X)                                     \
  FIN_SEGMENT_USES(X)                                     \
  X(Short, AV, "AV")                                      \
  X(Short, TL, "TL")                                      \
  X(Text, ph_b, "fin_ph.b")                               \
  X(Text, ph_d, "fin_ph.d")                               \
  X(Text, ph_g, "fin_ph.g")                               \
  X(Table<VoiceBar>, bar, "fin_voice_bar")
RVM_USES(VoiceBarUses, VOICE_BAR_USES);

// A2F to A6F hold the amplitudes, and the members ending in _stream the tracks these go to.
// point_af pairs the two by hand, so an amplitude added here needs its stream as well.
#define POINT_AF_USES(X)                                  \
  X(Ptr, left, "seg_start_ptr")                           \
  X(Ptr, right, "seg_end_ptr")                            \
  X(Real, t_start, "t_seg_start")                         \
  X(Real, t_end, "t_seg_end")                             \
  X(Short, AF, "AF")                                      \
  X(Short, A2F, "A2F")                                    \
  X(Short, A3F, "A3F")                                    \
  X(Short, A4F, "A4F")                                    \
  X(Short, A5F, "A5F")                                    \
  X(Short, A6F, "A6F")                                    \
  X(Short, A2F_stream, "A2F_stream")                      \
  X(Short, A3F_stream, "A3F_stream")                      \
  X(Short, A4F_stream, "A4F_stream")                      \
  X(Short, A5F_stream, "A5F_stream")                      \
  X(Short, A6F_stream, "A6F_stream")                      \
  X(Short, AF_done, "AF_done")                            \
  X(Rule, doAF, "doAF")                                   \
  X(Rule, put_track, "addStreamArraySsVal")
RVM_USES(PointAFUses, POINT_AF_USES);

// A short-lived view of the segment being spoken, built at the start of each stop rule. It adds
// syllable tests and shorthand for StopValues to the neighbour tests of Consonant.
class Stop : public Consonant<StopUses> {
 public:
  Stop(rvm::Rule& r, const StopUses& u) : Consonant(r, u) {}
  // The place found from the gap_end mark, which need not be the same phone as next. t and d use
  // it where the phone that matters may stand beyond a gap.
  const rvm::Place next_after_gap = after_mark(u.gap_end);
  // No syllable boundary between the stop and the phone before (after) it.
  bool prev_tauto() const { return there(prev) && !r.synced(u.left, u.syllable_edge); }
  // Both conditions matter: with no phone after the stop the answer is false, so a caller cannot
  // take the end of the phones for a syllable-internal neighbour.
  bool next_tauto() const { return there(next) && !r.synced(u.right, u.syllable_edge); }
  int16_t v(StopValues::Row row) const { return u.v[row].value; }
  void put_v(const rvm::use::Short& g, StopValues::Row row) const { g.set(r, v(row)); }
  // Writes -1 to the onsets of F1, F2 and F3 only; the offsets and the higher formants keep their
  // values. p, t and k use it after a nasal.
  void unset_onsets() const {
    u.F1_on.set(r, int16_t{-1}), u.F2_on.set(r, int16_t{-1}), u.F3_on.set(r, int16_t{-1});
  }
};
using S = StopValues;

// F1 starts from one base value at both ends, the labial locus rule runs, and then the neighbours
// replace F1_on (by the phone before) and F1_off (by the phone after) separately. A p between i in
// its own syllable and u gets p_F1_after_high at the onset and p_F1_before_high at the offset.
bool fin_ph_p(rvm::Rule& r, const StopUses& u) {
  const Stop c(r, u);
  c.put_v(u.F1_on, S::p_F1), c.put_v(u.F1_off, S::p_F1);
  r.call(u.labial_loci);
  // A high or low phone counts only inside the syllable, but a nasal clears the onsets even across
  // a syllable boundary, since its test has no prev_tauto().
  if (c.prev_tauto() && c.at(c.prev, is(u.high)))
    c.put_v(u.F1_on, S::p_F1_after_high);
  else if (c.prev_tauto() && c.at(c.prev, is(u.low)))
    c.put_v(u.F1_on, S::p_F1_after_low);
  else if (c.at(c.prev, is(u.nas)))
    c.unset_onsets();
  // The following phone is not held to the syllable here, unlike the one before: a high vowel, a
  // palatal sonorant or a w that opens the next syllable still sets the offset.
  if (c.at(c.next, is(u.high) || (is(u.pal) && is(u.son)) || is(u.named_w))) c.put_v(u.F1_off, S::p_F1_before_high);
  // The labials come first because p is itself a voiceless consonant: in p followed by p the burst
  // is 0, where the later test would have given p_burst_before_voiceless. A p before t does reach
  // that later row.
  if (c.at(c.next, named(u.ph_p) || named(u.ph_b) || named(u.ph_m)))
    u.AF_burst.set(r, int16_t{0});
  else if (c.at(c.next, named(u.K16)))
    c.put_v(u.AF_burst, S::p_burst_before_release);
  else if (!c.there(c.next))
    c.put_v(u.AF_burst, S::p_burst_final);
  else if (c.at(c.next, is(u.con) && !is(u.voic)))
    c.put_v(u.AF_burst, S::p_burst_before_voiceless);
  else
    c.put_v(u.AF_burst, S::p_burst);
  c.put_v(u.A2F, S::p_A2F), c.put_v(u.A3F, S::p_A3F);
  // An unrounded i or e takes p_AB_front and a low back a takes p_AB_back_low. A rounded front
  // vowel such as y matches neither and takes the general p_AB.
  if (c.at(c.next, is(u.front) && !is(u.low) && !is(u.round)))
    c.put_v(u.AB_burst, S::p_AB_front);
  else if (c.at(c.next, is(u.back) && is(u.low)))
    c.put_v(u.AB_burst, S::p_AB_back_low);
  else
    c.put_v(u.AB_burst, S::p_AB);
  // AH_release is touched only before K16; in other contexts it keeps the value it had when the
  // rule was entered.
  if (c.at(c.next, named(u.K16))) c.put_v(u.AH_release, S::p_release_AH);
  return true;
}

// A b has the same F1 at both ends whatever its neighbours; context changes only its voice bar,
// burst and release.
bool fin_ph_b(rvm::Rule& r, const StopUses& u) {
  const Stop c(r, u);
  c.put_v(u.F1_on, S::b_F1), c.put_v(u.F1_off, S::b_F1);
  r.call(u.labial_loci);
  // The voice bar is left out in one case, after a z of the same syllable. A z across a syllable
  // boundary does not stop it.
  if (!(c.prev_tauto() && c.at(c.prev, named(u.ph_z)))) r.call(u.voice_bar);
  // The first of two b's writes no burst at all, so AF_burst and AB_burst stay as they were; p in
  // the same place writes an explicit 0. The second b, followed by something else, sets them.
  if (!c.at(c.next, named(u.ph_b))) {
    c.put_v(u.AF_burst, c.at(c.next, named(u.ph_w)) ? S::b_burst_before_w : S::b_burst);
    c.put_v(u.AB_burst, S::b_AB);
  }
  // Unlike p, which sets aspiration alone, a voiced stop's release takes a voicing and an
  // aspiration value together.
  if (c.at(c.next, named(u.K16))) c.release(c.v(S::b_release_AV), c.v(S::b_release_AH));
  return true;
}

// A burst row of t or d: its frication and the parallel amplitudes it
// gives ("-" none).
template <class Row>
void burst(const Stop& c, const Row& row) {
  c.put(c.u.AF_burst, row.AF);
  // Row is a template parameter, so for a table without an A3F column the requirement is simply
  // false and the block is dropped at compile time. One function thus serves both tables: TBursts
  // rows fill five amplitudes, DBursts rows only AF_burst.
  if constexpr (requires { row.A3F; }) {
    c.put(c.u.A3F_burst, row.A3F), c.put(c.u.A4F_burst, row.A4F), c.put(c.u.A5F_burst, row.A5F);
    c.put(c.u.A6F_burst, row.A6F);
  }
}

// The locus rule is chosen first, then the onsets are corrected by the phone before, and last one
// row of TBursts is picked by the phone after.
bool fin_ph_t(rvm::Rule& r, const StopUses& u) {
  const Stop c(r, u);
  c.put_v(u.F1_on, S::t_F1), c.put_v(u.F1_off, S::t_F1);
  // The second half covers a doubled t: in t t S the first t sees another t next and S after that,
  // and so takes palatal loci like the t beside the S. In t t s both halves fail and the loci are
  // dental.
  if (c.at(c.next_after_gap, named(u.ph_S)) || (c.at(c.next, named(u.ph_t)) && c.at(c.after, named(u.ph_S))))
    r.call(u.palatal_loci);
  else
    r.call(u.dental_loci);
  // This runs after the locus call so that the -1 onsets are the last values written. The nasal
  // may stand across a syllable boundary, while a low vowel must be in the t's own syllable.
  if (c.at(c.prev, is(u.nas)))
    c.unset_onsets();
  else if (c.prev_tauto() && c.at(c.prev, is(u.low)))
    c.put_v(u.F1_on, S::t_F1_after_low);
  using B = TBursts;
  // The stops and n are tested before the end of the stretch, so a t that ends the stretch before
  // k takes before_velar, not stretch_end. S and s count only inside the syllable; across a
  // boundary the search goes on to stretch_end and the rows after it.
  B::Row row = B::other;
  if (c.at(c.next, named(u.ph_t) || named(u.ph_d) || named(u.ph_n)))
    row = B::before_dental;
  else if (c.at(c.next, named(u.ph_g) || named(u.ph_k)))
    row = B::before_velar;
  else if (c.at(c.next, named(u.ph_b) || named(u.ph_p)))
    row = B::before_labial;
  else if (c.next_tauto() && c.at(c.next, named(u.ph_S)))
    row = B::before_S;
  else if (c.next_tauto() && c.at(c.next, named(u.ph_s)))
    row = B::before_s;
  else if (r.same(u.right, u.chunk_end))
    row = B::stretch_end;
  else if (c.at(c.next, (is(u.pal) && is(u.son)) || (is(u.front) && is(u.high) && !is(u.round))))
    row = B::before_palatal;
  burst(c, u.t_bursts[row]);
  return true;
}

// The order is loci, the changes between sonorants, the voice bar, then one of four burst
// branches, and last the release, which is tested whichever branch was taken.
bool fin_ph_d(rvm::Rule& r, const StopUses& u) {
  const Stop c(r, u);
  c.put_v(u.F1_on, S::d_F1);
  r.call(u.dental_loci);
  // Between two sonorants F3 gets -2 at both ends, and F4 and F5 get table values. It must follow
  // the dental locus call, which could otherwise write over these.
  if (c.at(c.prev, is(u.son)) && c.at(c.next, is(u.son))) {
    u.F3_on.set(r, int16_t{-2}), u.F3_off.set(r, int16_t{-2});
    c.put_v(u.F5_on, S::d_F5), c.put_v(u.F5_off, S::d_F5);
    // One mapping serves both ends: the phone before gives the onset and the phone after the
    // offset. In i d u, F4_on is d_F4_front_high and F4_off is d_F4_back_high; a neighbour that is
    // not high gives d_F4.
    const auto f4 = [&](const rvm::Place& p) {
      if (c.at(p, is(u.front) && is(u.high))) return S::d_F4_front_high;
      if (c.at(p, is(u.back) && is(u.high))) return S::d_F4_back_high;
      return S::d_F4;
    };
    c.put_v(u.F4_on, f4(c.prev));
    c.put_v(u.F4_off, f4(c.next));
  }
  r.call(u.voice_bar);
  // A d is a stop too, so this test must precede the general one. The first of two d's gets no
  // burst, and its first three formant offsets become -1.
  if (c.at(c.next, named(u.ph_d))) {
    u.F1_off.set(r, int16_t{-1}), u.F2_off.set(r, int16_t{-1}), u.F3_off.set(r, int16_t{-1});
  } else if (c.at(c.next, is(u.stop))) {
    // Before a stop only a d that ends the stretch, before a stop of
    // another place and after a voiced obstruent, has a burst.
    if (r.same(u.right, u.chunk_end) && !c.at(c.next, is(u.alv)) && c.at(c.prev, is(u.voic) && !is(u.son))) {
      // Only AF, A3F and A4F are written here; A5F_burst and A6F_burst are left alone. A d before
      // a stop that misses the condition above writes none of them.
      c.put_v(u.AF_burst, S::d_burst_before_stop);
      c.put_v(u.A3F_burst, S::d_A3F_before_stop), c.put_v(u.A4F_burst, S::d_A4F_before_stop);
    }
  } else if (r.same(u.left, u.chunk_start)) {
    // Reached only when no stop follows. An initial d skips the DBursts rows and the F2 changes
    // below, so the phone after it has no effect on its burst.
    c.put_v(u.AF_burst, S::d_burst_initial);
  } else {
    // The two F2 tests are independent and either, both or neither may apply. In i d e both ends
    // become -2; in i d u only the onset does, since u is not front.
    if (c.at(c.prev, is(u.front)) && c.at(c.next, is(u.vow))) u.F2_on.set(r, int16_t{-2});
    if (c.at(c.prev, is(u.vow) || is(u.glide)) && c.at(c.next, is(u.front))) u.F2_off.set(r, int16_t{-2});
    using B = DBursts;
    // The two syllable-end rows are tested first, so a d closing its syllable never takes a vowel
    // row even when a vowel opens the next one.
    const bool syllable_end = r.same(u.right, u.syll_end);
    // The back rows come before front_to_other_vowel, so i d o takes before_back. That later row
    // is left for vowels such as the front low A: i d A takes it, while the same d after A takes
    // before_vowel.
    B::Row row = B::other;
    if (syllable_end && c.at(c.next, is(u.front)))
      row = B::syllable_end_before_front;
    else if (syllable_end)
      row = B::syllable_end;
    else if (c.at(c.next, is(u.back) && is(u.high)))
      row = B::before_back_high;
    else if (c.at(c.next, is(u.back)))
      row = B::before_back;
    else if (c.at(c.prev, is(u.named_i) || is(u.named_e)) && c.at(c.next, is(u.vow) && !is(u.named_i) && !is(u.named_e)))
      row = B::front_to_other_vowel;
    else if (c.at(c.next, is(u.vow) || is(u.glid)))
      row = B::before_vowel;
    else if (c.at(c.next, named(u.ph_r)) && c.at(c.prev, !is(u.voic)))
      row = B::voiceless_before_r;
    else if (c.at(c.next, named(u.ph_r)))
      row = B::before_r;
    burst(c, u.d_bursts[row]);
  }
  // The test looks past the gap, where p, b and k look at the next phone directly. After an l only
  // the aspiration is set; otherwise the d gets voicing and aspiration through release().
  if (c.at(c.next_after_gap, named(u.K16))) {
    if (c.at(c.prev, named(u.ph_l)))
      c.put_v(u.AH_release, S::d_release_after_l);
    else
      c.release(c.v(S::d_release_AV), c.v(S::d_release_AH));
  }
  return true;
}

// F1 is settled from the neighbours before the loci, the shared velar rule then fills the burst,
// and the aspiration comes last, because an aspirated k replaces the AH_release chosen for a
// following s, t or p.
bool fin_ph_k(rvm::Rule& r, const StopUses& u) {
  const Stop c(r, u);
  // The order decides for vowels with several features. Before K16, a low a in the same syllable
  // takes k_F1_after_low although it is also back, an o takes k_F1_after_back, and u, which is
  // excluded by name, falls to k_F1.
  if (c.at(c.prev, is(u.nas)))
    c.unset_onsets();
  else if (c.prev_tauto() && c.at(c.prev, named(u.ph_r) || named(u.ph_l)))
    c.put_v(u.F1_on, S::k_F1_after_liquid);
  else if (c.prev_tauto() && c.at(c.prev, is(u.low)))
    c.put_v(u.F1_on, S::k_F1_after_low);
  else if (c.at(c.prev, is(u.back) && !is(u.named_u)) && c.at(c.next, named(u.K16)))
    c.put_v(u.F1_on, S::k_F1_after_back);
  else
    c.put_v(u.F1_on, S::k_F1);
  c.put_v(u.F1_off, c.at(c.next, is(u.back)) ? S::k_F1_before_back : S::k_F1);
  r.call(u.velar_loci);
  r.call(u.burst_spectrum);
  // Copies the A3F_burst that burst_spectrum has set for this k, so it has to stay after that
  // call.
  if (c.at(c.next, is(u.back) && !is(u.low))) u.A2F_burst.set(r, u.A3F_burst.get(r));
  // The t value needs the t to be in the same word. A t that begins the next word takes the same
  // value as s and p.
  if (c.at(c.next, is(u.named_s) || is(u.named_t) || is(u.named_p)))
    c.put_v(u.AH_release, !r.synced(u.right, u.word_edge) && c.at(c.next, named(u.ph_t)) ? S::k_release_before_t
                                                                                           : S::k_release_before_obstruent);
  // An unaspirated k stops here and keeps the AH_release set just above, or the earlier one if
  // none of those phones follows.
  if (!c.at(c.self, is(u.asp))) return true;
  using A = KAspiration;
  // r and w must share the k's syllable, but j and l count across a boundary too. An r in the next
  // syllable passes on to the later tests, and with none of them true gives other.
  A::Row row = A::other;
  if (c.at(c.next, named(u.K16)))
    row = A::before_release;
  else if (c.at(c.next, named(u.ph_j) || named(u.ph_l)))
    row = A::before_j_or_l;
  else if (c.next_tauto() && c.at(c.next, named(u.ph_r)))
    row = A::before_r;
  else if (c.next_tauto() && c.at(c.next, named(u.ph_w)))
    row = A::before_w;
  else if (!c.there(c.next))
    row = A::final;
  else if (c.at(c.next, is(u.front) || is(u.named_j)))
    row = A::before_front;
  u.AH_release.set(r, u.k_aspiration[row].AH);
  return true;
}

// The velar locus and burst rules give the general values first; everything after them is a
// correction to those, so the calls must stay ahead of the tests.
bool fin_ph_g(rvm::Rule& r, const StopUses& u) {
  const Stop c(r, u);
  c.put_v(u.F1_on, S::g_F1), c.put_v(u.F1_off, S::g_F1);
  r.call(u.velar_loci);
  r.call(u.burst_spectrum);
  // Clears the A5F_burst that the spectrum table may just have filled. For the same vowels
  // fin_ph_k changes A2F_burst instead.
  if (c.at(c.next, is(u.back) && !is(u.low))) u.A5F_burst.set(r, int16_t{0});
  // The nasal has to be in the same word. The velar burst rule makes its own test for a nasal,
  // without this condition.
  const bool after_G = c.at(c.prev, is(u.vel) && is(u.nas)) && !r.synced(u.left, u.word_edge);
  if (c.at(c.prev, is(u.back) && is(u.high))) {
    c.put_v(u.F1_off, S::g_F1_after_back_high);
  } else if (after_G && c.at(c.next, is(u.front) && is(u.low))) {
    // After the nasal the vowel decides which locus offsets are replaced: A and e change F2 and
    // F3, i changes F3 only. Before a rounded front high or mid vowel such as y the offsets from
    // the locus rule stand.
    c.put_v(u.F2_off, S::g_F2_after_G_before_A), c.put_v(u.F3_off, S::g_F3_after_G_before_A);
  } else if (after_G && c.at(c.next, is(u.front) && is(u.high) && !is(u.round))) {
    c.put_v(u.F3_off, S::g_F3_after_G_before_i);
  } else if (after_G && c.at(c.next, is(u.front) && is(u.mid) && !is(u.round))) {
    c.put_v(u.F2_off, S::g_F2_after_G_before_e), c.put_v(u.F3_off, S::g_F3_after_G_before_e);
  }
  // A g with no phone before it, or right after another g, does not run the rule, so this call
  // leaves AV and TL untouched.
  if (c.there(c.prev) && !c.at(c.prev, named(u.ph_g))) r.call(u.voice_bar);
  // An r in the same syllable gets aspiration alone; before K16 the g has a voiced release as b
  // does. In other contexts AH_release is not changed.
  if (c.next_tauto() && c.at(c.next, named(u.ph_r)))
    c.put_v(u.AH_release, S::g_release_before_r);
  else if (c.at(c.next, named(u.K16)))
    c.release(c.v(S::g_release_AV), c.v(S::g_release_AH));
  return true;
}

// Frication and spectrum are chosen separately: the first from the stop and the phone before it,
// with one case for the vowel, the second mainly from what follows.
bool velar_burst_spectrum(rvm::Rule& r, const BurstSpectrumUses& u) {
  const Consonant<BurstSpectrumUses> c(r, u);
  // Before another velar stop nothing is written, and the burst globals keep the values they had
  // on entry.
  if (c.at(c.next, named(u.ph_k) || named(u.ph_g))) return true;
  const bool after_G = c.at(c.prev, is(u.vel) && is(u.nas)), voiced = c.at(c.self, is(u.voic));
  using F = VelarAF;
  // With a velar nasal before it, g before e takes voiced_after_G_before_front, but g before i
  // takes voiced_after_G because i is high. A k after the nasal takes after_G whatever follows.
  F::Row af = F::other;
  if (after_G && voiced)
    af = c.at(c.next, is(u.front) && !is(u.high) && !is(u.round)) ? F::voiced_after_G_before_front : F::voiced_after_G;
  else if (after_G)
    af = F::after_G;
  else if (voiced)
    af = F::voiced;
  u.AF_burst.set(r, u.burst[af].AF);
  // Both a missing next phone and a syllable boundary lead past this block to the one-column
  // table.
  if (c.there(c.next) && !r.synced(u.right, u.syllable_edge)) {
    // The predicates run from narrow to wide and the first match wins, so a wide one such as plain
    // front must stay behind the narrow ones. An A matches index 1, front_low, though nothing
    // later is asked; a y fails 0 to 2 for being high and rounded and stops at 3, front_high.
    const rvm::Pred rows[] = {(is(u.front) && is(u.high) && !is(u.round)) || (is(u.pal) && is(u.glide)),
                              is(u.front) && is(u.low),
                              is(u.front) && !is(u.round),
                              is(u.front) && is(u.high),
                              is(u.front),
                              is(u.back) && is(u.high),
                              is(u.back) && is(u.mid),
                              is(u.back)};
    using P = VelarSpectrum;
    P::Row row = P::other;
    int k = 0;
    // k ends at 8 when no predicate held, which is what sends the choice to the two l rows. An l
    // followed by e gives l_before_front, an l followed by a gives l, and any other phone leaves
    // other.
    for (; k < 8; ++k)
      if (c.at(c.next, rows[k])) break;
    if (k < 8)
      row = static_cast<P::Row>(k);
    else if (c.at(c.next, named(u.ph_l)) && c.at(c.after, is(u.front)))
      row = P::l_before_front;
    else if (c.at(c.next, named(u.ph_l)))
      row = P::l;
    const auto& cells = u.spectrum[row];
    c.put(u.A3F_burst, cells.A3F), c.put(u.A4F_burst, cells.A4F), c.put(u.A5F_burst, cells.A5F);
    return true;
  }
  using B = VelarAcross;
  // The phone after is asked first and the phone before only if it is no stop or nasal. With a
  // boundary after the k, i k a gives after_front and r k a gives r_to_vowel.
  B::Row row = B::other;
  if (c.at(c.next, is(u.stop)))
    row = B::before_stop;
  else if (c.at(c.next, is(u.nas)))
    row = B::before_nasal;
  else if (c.at(c.prev, is(u.front) || is(u.named_j)))
    row = B::after_front;
  else if (c.at(c.prev, named(u.ph_r)) && c.at(c.next, is(u.vow)))
    row = B::r_to_vowel;
  u.A3F_burst.set(r, u.across[row].A3F);
  return true;
}

// Picks one row from the stop and its two neighbours. b, d and g share it, so a change to the row
// other reaches a b or g in most contexts, but no d, which at the latest matches its own row d.
bool do_fin_voice_bar(rvm::Rule& r, const VoiceBarUses& u) {
  const Consonant<VoiceBarUses> c(r, u);
  using B = VoiceBar;
  // True when the phone before and the stop itself have the same name, that is, for the second
  // half of a doubled stop.
  const auto pair = [&](const rvm::use::Text& t) { return c.at(c.prev, named(t)) && c.at(c.self, named(t)); };
  B::Row row = B::other;
  // The doubled stops come first since the second d of a pair would also match the plain d row.
  // Likewise d_between_vowels must precede d: in a d a the first gives d_between_vowels, in n d a
  // the second gives d.
  if (pair(u.ph_d))
    row = B::second_d;
  else if (pair(u.ph_b))
    row = B::second_b;
  else if (pair(u.ph_g))
    row = B::second_g;
  else if (c.at(c.self, named(u.ph_d)) && c.at(c.prev, is(u.vow) || is(u.glide)) && c.at(c.next, is(u.vow)))
    row = B::d_between_vowels;
  else if (c.at(c.self, named(u.ph_d)))
    row = B::d;
  else if (c.at(c.prev, is(u.vel) && is(u.nas)) && c.at(c.self, named(u.ph_g)) && c.at(c.next, is(u.vow)))
    row = B::g_after_G_before_vowel;
  u.TL.set(r, u.bar[row].TL);
  u.AV.set(r, u.bar[row].AV);
  return true;
}

// at_end chooses the instant: zero takes the segment's start, any other value its end.
bool point_af(rvm::Rule& r, const PointAFUses& u, rvm::IntVar at_end) {
  const bool end = at_end.get() != 0;
  const rvm::Real t = end ? u.t_end.get(r) : u.t_start.get(r);
  // The time and the pointer must come from the same edge, so both follow the one flag.
  const uint32_t at = end ? u.right.get(r) : u.left.get(r);
  // Start and end are given as the same time and the same pointer, which makes the frication a
  // point and not a stretch. The values go in as fresh locals, one for each argument.
  r.call(u.doAF, r.short_local(u.AF.get(r)), r.real_local(t), r.real_local(t), r.ptr_local(at), r.ptr_local(at));
  for (const auto& [track, value] : {std::pair{&u.A2F_stream, &u.A2F}, {&u.A3F_stream, &u.A3F},
                                     {&u.A4F_stream, &u.A4F}, {&u.A5F_stream, &u.A5F}, {&u.A6F_stream, &u.A6F}})
    r.call(u.put_track, r.int_local(track->get(r)), r.int_local(value->get(r)), r.real_local(t), r.real_local(t));
  // Set after the frication and the five parallel amplitudes have been handed over, so the flag
  // stands for the whole set and not for AF alone.
  u.AF_done.set(r, int16_t{1});
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(fin_ph_p, 32);
RVM_SHARED_LOCALS(fin_ph_b, 32);
RVM_SHARED_LOCALS(fin_ph_t, 32);
RVM_SHARED_LOCALS(fin_ph_d, 32);
RVM_SHARED_LOCALS(fin_ph_k, 32);
RVM_SHARED_LOCALS(fin_ph_g, 32);
// The two helper rules work only by reading and setting globals and make no rule calls with local
// arguments in their bodies, unlike point_af, which builds locals for every call.
RVM_SHARED(velar_burst_spectrum);
RVM_SHARED(do_fin_voice_bar);
RVM_SHARED_LOCALS(point_af, 32);

}  // namespace fifi::consonants
