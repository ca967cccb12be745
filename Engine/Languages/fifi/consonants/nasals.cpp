// The nasal targets: m, n and the velar nasal G. Each sets its formant
// edges from the vowels round it (m and n looking past a double nasal to
// the vowels outside the pair), its bandwidths, the nasal zero above the
// pole, its voicing by the neighbours and the voiced release before a
// pause, and puts its tilt (and, between sonorants, its voicing) on the
// tracks itself, so the sonorant amplitudes leave them alone. The numbers
// are the tables of consonants.data.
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

// The edge chains: the onset by the phone before the nasal (or its pair),
// the offset by the phone after it.
#define NASAL_EDGE_COLUMNS(C) C(value, F1) C(value, F2) C(value, F3)
// The row order is the order of the rows array in fin_ph_m, because the index chain returns is
// cast straight to MEdges::Row. Moving, adding or dropping a row here needs the same change there,
// or a phone class picks up another class's formants.
#define M_EDGE_ROWS(R)                                                                                     \
  R(after_h, "after_h") R(alveolar, "alveolar") R(front_low, "front_low") R(front_unrounded, "front_unrounded") \
  R(front, "front") R(back_low, "back_low") R(back_mid, "back_mid") R(back_high, "back_high")
RVM_TABLE(MEdges, NASAL_EDGE_COLUMNS, M_EDGE_ROWS);
// These six rows stand in the order of the rows array in fin_ph_n, which casts its chain index to
// NEdges::Row. The edges for m and n differ in number and order, so an index from one is no use
// for the other.
#define N_EDGE_ROWS(R)                                                                                        \
  R(front_high, "front_high") R(front_unrounded, "front_unrounded") R(front, "front") R(back_low, "back_low") \
  R(back_mid, "back_mid") R(back_high, "back_high")
RVM_TABLE(NEdges, NASAL_EDGE_COLUMNS, N_EDGE_ROWS);
// There is no F1 column, so the neighbours do not move F1 for G. The third bandwidth has one
// column for each side, since the same vowel class may want a different B3 before the nasal than
// after it.
#define G_EDGE_COLUMNS(C) C(value, F2) C(value, F3) C(value, onset_B3) C(value, offset_B3)
// The first five rows are reached by chain index and must keep the order of the rows array in
// fin_ph_G. The last is fetched by name for the velar case, so it must stay behind them.
#define G_EDGE_ROWS(R)                                                                                        \
  R(front_round, "front_round") R(front_nonlow, "front_nonlow") R(front, "front") R(back_low, "back_low")     \
  R(back, "back") R(velar_front_to_back, "velar_front_to_back")
RVM_TABLE(GEdges, G_EDGE_COLUMNS, G_EDGE_ROWS);

// One column for each named row: these tables are lists of single constants, read as
// v[V::name].value. Since rows are picked by name, their order matters less here than in the edge
// tables.
#define NASAL_VALUE_COLUMNS(C) C(value, value)
#define M_VALUE_ROWS(R)                                                                                            \
  R(F1, "F1") R(F2, "F2") R(F3, "F3") R(F4, "F4") R(w_F2_onset, "w_F2_onset") R(w_F2_offset, "w_F2_offset")     \
  R(w_F3, "w_F3") R(AV_between_back_female, "AV_between_back_female") R(AV_female, "AV_female") R(AV, "AV")     \
  R(AV_before_pause_unstressed, "AV_before_pause_unstressed") R(AV_before_voiceless, "AV_before_voiceless")       \
  R(AV_unstressed_before_obstruent, "AV_unstressed_before_obstruent")                                            \
  R(AV_before_final_obstruent, "AV_before_final_obstruent") R(AV_before_unstressed, "AV_before_unstressed")      \
  R(AV_before_front_high, "AV_before_front_high") R(AV_drop_after_low, "AV_drop_after_low")                     \
  R(zero_female, "zero_female") R(zero, "zero") R(zero_after_consonant, "zero_after_consonant")                 \
  R(AH_raise, "AH_raise") R(AH_cap, "AH_cap") R(AH_over_cap, "AH_over_cap") R(B1_factor, "B1_factor")            \
  R(B2_factor, "B2_factor") R(B3_factor, "B3_factor") R(B_between_vowels, "B_between_vowels")                   \
  R(B4_between_vowels, "B4_between_vowels") R(release_AV_drop, "release_AV_drop")                                \
  R(release_AH_raise, "release_AH_raise") R(release, "release")
RVM_TABLE(MValues, NASAL_VALUE_COLUMNS, M_VALUE_ROWS);
#define N_VALUE_ROWS(R)                                                                                            \
  R(F1, "F1") R(F1_front_before_j, "F1_front_before_j") R(F2, "F2") R(F3, "F3") R(F4, "F4") R(F5, "F5")           \
  R(AV_before_pause, "AV_before_pause") R(AV_before_voiceless, "AV_before_voiceless")                             \
  R(AV_before_glide, "AV_before_glide") R(AV_between, "AV_between") R(AV, "AV")                                  \
  R(AV_drop_unstressed, "AV_drop_unstressed") R(zero, "zero") R(AH_raise, "AH_raise") R(AH_cap, "AH_cap")         \
  R(B1_front_factor, "B1_front_factor") R(B3_front_factor, "B3_front_factor") R(B1_factor, "B1_factor")           \
  R(B2_factor, "B2_factor") R(B3_factor, "B3_factor") R(pole_female, "pole_female")                              \
  R(zero_female, "zero_female") R(release_AV_drop, "release_AV_drop") R(release_AH_drop, "release_AH_drop")       \
  R(release, "release") R(tilt, "tilt")
RVM_TABLE(NValues, NASAL_VALUE_COLUMNS, N_VALUE_ROWS);
#define G_VALUE_ROWS(R)                                                                                           \
  R(F1, "F1") R(F2, "F2") R(F3, "F3") R(F4, "F4") R(F5, "F5") R(B1_factor, "B1_factor") R(B2_factor, "B2_factor") \
  R(B3_factor, "B3_factor") R(AH_raise, "AH_raise") R(AH_cap, "AH_cap") R(AH_over_cap, "AH_over_cap")            \
  R(zero, "zero") R(AV_before_voiceless, "AV_before_voiceless") R(AV_before_release, "AV_before_release")         \
  R(AV_before_obstruent, "AV_before_obstruent") R(AV, "AV") R(pole_female, "pole_female")                        \
  R(zero_female, "zero_female") R(release_AH_drop, "release_AH_drop") R(tilt_between_vowels, "tilt_between_vowels") \
  R(tilt, "tilt")
RVM_TABLE(GValues, NASAL_VALUE_COLUMNS, G_VALUE_ROWS);

// One list serves all three rules, so Nasal can be a single class over one uses type. Each entry
// ties a C++ member to a name in the rule program, and the two can differ: chunk_end is bound to
// "chunk_end_ptr".
#define NASAL_USES(X)                                     \
  FIN_PHONE_VALUES(X)                                     \
  FIN_SEGMENT_USES(X)                                     \
  FIN_FORMANT_USES(X)                                     \
  FIN_TIME_USES(X)                                        \
  X(Stream, morph, "morph")                               \
  X(Ptr, gap_end, "gap_end")                              \
  X(Ptr, chunk_start, "chunk_start")                  \
  X(Ptr, chunk_end, "chunk_end_ptr")                      \
  X(Short, B1, "B1")                                      \
  X(Short, B2, "B2")                                      \
  X(Short, B3, "B3")                                      \
  X(Short, B4, "B4")                                      \
  X(Short, B1_default, "B1_default")                      \
  X(Short, B2_default, "B2_default")                      \
  X(Short, B3_default, "B3_default")                      \
  X(Short, FNP, "FNP")                                    \
  X(Short, FNZ, "FNZ")                                    \
  X(Short, AV, "AV")                                      \
  X(Short, AH, "AH")                                      \
  X(Short, TL, "TL")                                      \
  X(Short, AH_voice, "AH_voice")                          \
  X(Short, TL_voice, "TL_voice")                          \
  X(Short, AV_done, "AV_done")                            \
  X(Short, TL_done, "TL_done")                            \
  X(Short, AH_release, "AH_release")                      \
  X(Short, TL_stream, "TL_stream")                        \
  X(TokenField, tract, "voice_rec.vocal_tract")           \
  X(Field, stress, "phone.stress")                        \
  X(Value, unround, "phone.rounding=~round")              \
  X(Value, named_m, "phone.name=m")                       \
  X(Value, named_n, "phone.name=n")                       \
  X(Value, named_l, "phone.name=l")                       \
  X(Value, named_j, "phone.name=j")                       \
  X(Value, pause, "phone.name=#")                         \
  X(Value, root, "morph.name=root")                       \
  X(Streams, phrase_edge, "consonants.phrase_edge")       \
  X(Streams, word_edge, "consonants.word_edge")           \
  X(Text, ph_m, "fin_ph.m")                               \
  X(Text, ph_w, "fin_ph.w")                               \
  X(Text, ph_p, "fin_ph.p")                               \
  X(Text, ph_j, "fin_ph.j")                               \
  X(Text, ph_g, "fin_ph.g")                               \
  X(Text, K16, "loci.K16")                                     \
  X(Rule, rule_m, "fin_ph_m")                             \
  X(Rule, nasal_voicing, "modulate_nas_AV")               \
  X(Rule, release, "final_voiced_release")                \
  X(Rule, add_tilt, "add_tilt")                           \
  X(Rule, put_track, "addStreamArraySsVal")               \
  X(Rule, doAV, "doAV")                                   \
  X(Table<MEdges>, m_edges, "fin_m_edges")                \
  X(Table<NEdges>, n_edges, "fin_n_edges")                \
  X(Table<GEdges>, G_edges, "fin_G_edges")                \
  X(Table<MValues>, m, "fin_m")                           \
  X(Table<NValues>, n, "fin_n")                           \
  X(Table<GValues>, G, "fin_G")
RVM_USES(NasalUses, NASAL_USES);

// Built afresh at the top of each rule, this holds the places round the current nasal and the
// steps the three rules share. Its methods are const because the results go to the program's
// variables through u and r, not into the object.
class Nasal : public Consonant<NasalUses> {
 public:
  // The Consonant base is built before next_after_gap is initialised, so after_mark can already
  // use the state of the base.
  Nasal(rvm::Rule& r, const NasalUses& u) : Consonant(r, u) {}
  // The phone after the gap that follows the nasal (the same next phone).
  const rvm::Place next_after_gap = after_mark(u.gap_end);

  bool son(const rvm::Place& p) const { return at(p, is(u.son)); }
  // True when the left edge of the segment coincides with a phrase edge.
  bool phrase_initial() const { return r.synced(u.left, u.phrase_edge); }
  // The tilt over the segment, on its track, and the flag that it is there.
  void submit_tilt() const {
    // TL is read at the moment of the call, so every change to it, the female override and tilt()
    // included, has to come before this. A later change would not be in the value handed over.
    r.call(u.put_track, r.int_local(u.TL_stream.get(r)), r.int_local(u.TL.get(r)), r.real_local(u.t_start.get(r)),
           r.real_local(u.t_end.get(r)));
    // Set after the call, so the flag goes up once the track has been handed its tilt.
    u.TL_done.set(r, int16_t{1});
  }
  // The voicing at the segment's midpoint, put on the track by the rule.
  void submit_voicing() const {
    // The same midpoint goes in as both times, so the voicing is given for one instant and not for
    // a stretch. AV is read here too and must be final by now.
    const rvm::Real t = midpoint();
    r.call(u.doAV, r.short_local(u.AV.get(r)), r.real_local(t), r.real_local(t), r.ptr_local(), r.ptr_local());
    u.AV_done.set(r, int16_t{1});
  }
  // Hands an amount to the add_tilt rule and does not touch the track itself, so submit_tilt has
  // to follow it.
  void tilt(int16_t amount) const { r.call(u.add_tilt, r.short_local(amount)); }
  // The aspiration a little above the voice's, or a fixed value past the
  // cap.
  void aspiration(int16_t raise, int16_t cap, int16_t over) const {
    // The sum is kept as an int and compared before it is narrowed, so it cannot wrap in 16 bits.
    // Past the cap the result is over, which need not equal cap: with raise 3, cap 50 and over 48,
    // a voice value of 47 gives 50 and one of 48 gives 48.
    const int sum = u.AH_voice.get(r) + raise;
    u.AH.set(r, static_cast<int16_t>(sum > cap ? over : sum));
  }
  // A run of the nasal: the phone before it and the phone after it, past
  // one more of the same nasal on each side.
  rvm::Place before_run(const rvm::use::Value& nasal) const { return at(prev, is(nasal)) ? before_prev : prev; }
  // For a pair both members get the same answer. In a-m-m-i the first m looks past its next to i,
  // and the second has i as its next already; before_run mirrors this with a.
  rvm::Place after_run(const rvm::use::Value& nasal) const { return at(next, is(nasal)) ? after : next; }
};

// The first row of a chain that holds at the place, or -1.
template <std::size_t N>
int chain(const Nasal& c, const rvm::Place& p, const rvm::Pred (&rows)[N], int from = 0) {
  // Rows are tried in order and the first match wins, so narrow classes must stand before the
  // broad ones that contain them. A start above 0 skips leading rows but still returns the index
  // in the full array.
  for (int k = from; k < static_cast<int>(N); ++k)
    if (c.at(p, rows[k])) return k;
  return -1;
}

// Runs for m, and also for an n before p, which fin_ph_n passes on through rule_m. The order is
// defaults, edges, blending, the w override, voicing, zero and bandwidths, then release and
// tracks; the later steps read what the earlier ones left.
bool fin_ph_m(rvm::Rule& r, const NasalUses& u) {
  const Nasal c(r, u);
  const auto& v = u.m;
  using V = MValues;
  const bool female = c.female();
  // Defaults.
  u.F1_on.set(r, v[V::F1].value), u.F1_off.set(r, v[V::F1].value);
  u.F2_on.set(r, v[V::F2].value), u.F2_off.set(r, v[V::F2].value);
  u.F3_on.set(r, v[V::F3].value), u.F3_off.set(r, v[V::F3].value);
  u.F4_on.set(r, v[V::F4].value);
  // The run of m and the phones outside it.
  const rvm::Place run_first = c.at(c.prev, is(u.named_m)) ? c.prev : c.self;
  // Taken from outside the pair, so both halves of a double m work from the same two phones and
  // their edges can be made to meet.
  const rvm::Place before = c.before_run(u.named_m), beyond = c.after_run(u.named_m);
  // Order decides overlaps: a front, low, unrounded vowel fits rows 2, 3 and 4 and takes 2,
  // front_low. Row 4 is left with front phones that are neither low, unrounded nor palatal. The
  // laterals and labials join the back vowel rows, l with the low ones and labials with the high
  // ones.
  const rvm::Pred rows[] = {is(u.after_h) || is(u.after_hh),
                            is(u.alv),
                            is(u.front) && is(u.low),
                            (is(u.front) && is(u.unround)) || is(u.pal),
                            is(u.front),
                            (is(u.back) && is(u.low)) || is(u.named_l),
                            is(u.back) && is(u.mid),
                            (is(u.back) && is(u.high)) || is(u.lab)};
  const auto edge = [&](int k, const rvm::use::Short& f1, const rvm::use::Short& f2, const rvm::use::Short& f3) {
    const auto& row = u.m_edges[static_cast<MEdges::Row>(k)];
    c.put(f1, row.F1), c.put(f2, row.F2), c.put(f3, row.F3);
  };
  // Onset: the run's first m carrying an h ends the chain; else the phone
  // before the run.
  if (c.at(run_first, rows[0])) {
    // The h row is tested on the nasal itself, the others on the phone before the run, which is
    // why the second search starts at row 1. If nothing matches, the default edges stay.
    edge(0, u.F1_on, u.F2_on, u.F3_on);
  } else if (const int k = chain(c, before, rows, 1); k >= 0) {
    edge(k, u.F1_on, u.F2_on, u.F3_on);
  }
  // The offset search also starts at 1, since the h row describes the nasal's own onset and not
  // what follows it.
  if (const int k = chain(c, beyond, rows, 1); k >= 0) edge(k, u.F1_off, u.F2_off, u.F3_off);
  // Blending: a single m is level; of a pair, the first keeps three
  // quarters of its onset side, the second of its offset side.
  const auto mean = [&](const rvm::use::Short& a, const rvm::use::Short& b) { return Nasal::mean(a.get(r), b.get(r)); };
  // For the second m the onset is averaged first and the offset then uses the new onset. With F1
  // on 200 and off 400, the onset becomes 300 and the offset 350. The two assignments cannot be
  // swapped without changing both results.
  if (c.at(c.prev, named(u.ph_m))) {
    u.F1_on.set(r, mean(u.F1_on, u.F1_off)), u.F1_off.set(r, mean(u.F1_on, u.F1_off));
    u.F2_on.set(r, mean(u.F2_on, u.F2_off)), u.F2_off.set(r, mean(u.F2_on, u.F2_off));
  } else if (c.at(c.next, named(u.ph_m))) {
    // The mirror image for the first m: from 200 and 400 the offset becomes 300 and the onset 250.
    // The second m starts at that same 300, so F1 runs through the pair as 250, 300, 350 without a
    // jump at the join.
    u.F1_off.set(r, mean(u.F1_on, u.F1_off)), u.F1_on.set(r, mean(u.F1_on, u.F1_off));
    u.F2_off.set(r, mean(u.F2_on, u.F2_off)), u.F2_on.set(r, mean(u.F2_on, u.F2_off));
  } else {
    // The mean goes to the onset and -1 marks the offset as having no value of its own. Later
    // tests of the form ">= 1" rely on this mark.
    u.F1_on.set(r, mean(u.F1_on, u.F1_off)), u.F1_off.set(r, int16_t{-1});
    u.F2_on.set(r, mean(u.F2_on, u.F2_off)), u.F2_off.set(r, int16_t{-1});
  }
  // F3 is levelled for a pair as well as for a single m, unlike F1 and F2.
  u.F3_on.set(r, mean(u.F3_on, u.F3_off)), u.F3_off.set(r, int16_t{-1});
  // This must follow the blending, which would otherwise average the w targets away or replace
  // their offsets with -1.
  if (c.at(c.next, named(u.ph_w))) {
    u.F2_on.set(r, v[V::w_F2_onset].value), u.F2_off.set(r, v[V::w_F2_offset].value);
    u.F3_on.set(r, v[V::w_F3].value), u.F3_off.set(r, v[V::w_F3].value);
  }
  // Voicing.
  const bool prev_son = c.son(c.prev), next_son = c.son(c.next);
  // An m that carries an h does not count as between sonorants, even with a sonorant on both
  // sides. For the first m of a pair, the phone after the second may supply the sonorant on the
  // right.
  const bool between = c.at(c.self, !is(u.after_h) && !is(u.after_hh)) && prev_son &&
                       (next_son || (c.at(c.next, is(u.named_m)) && c.son(c.after)));
  const int16_t plain = female ? v[V::AV_female].value : v[V::AV].value;
  if (between) {
    if (female && (c.at(c.next, is(u.back)) || c.at(c.prev, is(u.back))))
      c.put(u.AV, v[V::AV_between_back_female].value);
    else
      u.AV.set(r, plain);
  } else {
    // The branches below run from special to general. An unstressed phone before and a pause after
    // must be tested first, because the second branch also accepts a pause. After a sonorant,
    // voiceless obstruents are caught by that second branch, so the two obstruent branches there
    // see voiced ones.
    const rvm::Pred unstressed = rvm::equals(u.stress, 0);
    const rvm::Pred obstruent = is(u.stop) || is(u.fric);
    if (prev_son && c.at(c.prev, unstressed) && c.at(c.next, is(u.pause)))
      c.put(u.AV, v[V::AV_before_pause_unstressed].value);
    else if (prev_son && c.at(c.next, !is(u.voic) || is(u.pause)))
      c.put(u.AV, v[V::AV_before_voiceless].value);
    else if (prev_son && c.at(c.prev, unstressed) && c.at(c.next, obstruent))
      c.put(u.AV, v[V::AV_unstressed_before_obstruent].value);
    else if (prev_son && c.at(c.next, obstruent) && c.at(c.after, is(u.pause)))
      c.put(u.AV, v[V::AV_before_final_obstruent].value);
    else if (c.at(c.next, unstressed || rvm::equals(u.stress, 2)))
      c.put(u.AV, v[V::AV_before_unstressed].value);
    else if (c.at(c.next, is(u.front) && is(u.high)))
      c.put(u.AV, v[V::AV_before_front_high].value);
    else
      u.AV.set(r, plain);
  }
  const bool before_release = c.at(c.next, named(u.K16));
  // Applied after whichever branch chose AV, and before the release levels are worked out from AV,
  // so the drop carries through to the release.
  if (c.at(c.prev, is(u.low)) && before_release) c.add(u.AV, -v[V::AV_drop_after_low].value);
  // Zero, aspiration and bandwidths (the first from the second formant's
  // default).
  const int16_t zero = static_cast<int16_t>(u.FNP.get(r) + (female ? v[V::zero_female].value : v[V::zero].value));
  u.FNZ.set(r, zero);
  c.aspiration(v[V::AH_raise].value, v[V::AH_cap].value, v[V::AH_over_cap].value);
  u.B1.set(r, Nasal::times(u.B2_default.get(r), v[V::B1_factor].value));
  u.B2.set(r, Nasal::times(u.B2_default.get(r), v[V::B2_factor].value));
  u.B3.set(r, Nasal::times(u.B3_default.get(r), v[V::B3_factor].value));
  // Between vowels (past the other m of a pair).
  const auto vowel_side = [&](const rvm::Place& p, const rvm::Place& beyond_p, const rvm::Pred& what) {
    // The neighbour itself may qualify, or, if it is an m, the phone beyond it. One test thus
    // serves a single m and either half of a pair.
    return (c.at(p, is(u.named_m)) && c.at(beyond_p, what)) || c.at(p, what);
  };
  // A glide will do on the left but not on the right. The fixed bandwidths replace the scaled ones
  // just set, so this block has to come after them.
  if (vowel_side(c.prev, c.before_prev, is(u.vow) || is(u.glide)) && vowel_side(c.next, c.after, is(u.vow))) {
    c.put(u.B1, v[V::B_between_vowels].value), c.put(u.B2, v[V::B_between_vowels].value), c.put(u.B3, v[V::B_between_vowels].value);
    c.put(u.B4, v[V::B4_between_vowels].value);
    // At the start of the chunk the zero computed above is kept whatever the previous phone is.
    if (!r.same(u.left, u.chunk_start)) {
      if (c.at(c.prev, is(u.con) || (is(u.back) && is(u.high))))
        c.put(u.FNZ, v[V::zero_after_consonant].value);
      else
        u.FNZ.set(r, zero);
    }
  }
  const bool voiced_release = prev_son && before_release;
  // Called before the release below, which reads AV again, so any change this rule makes to AV is
  // reflected in the release levels.
  if (voiced_release) r.call(u.nasal_voicing);
  // At a phrase start the previous phone should not colour the onset, so F2 is made level at its
  // offset value: 1100 and 1200 become 1200 and 1200. A single m has -1 there and is skipped,
  // unless the w override has given it an offset.
  if (c.there(c.prev) && c.phrase_initial() && u.F2_off.get(r) >= 1) u.F2_on.set(r, u.F2_off.get(r));
  // The release.
  if (voiced_release)
    c.release(u.AV.get(r) - v[V::release_AV_drop].value, u.AV.get(r) + v[V::release_AH_raise].value);
  else if (c.at(c.next_after_gap, named(u.K16)))
    c.release(v[V::release].value, v[V::release].value);
  c.submit_tilt();
  // Comes last, once AV has its final value. A nasal with a voiced release is left out, since its
  // voicing has gone through nasal_voicing and the release instead.
  if (between && !voiced_release) c.submit_voicing();
  return true;
}

// Shares the plan of fin_ph_m, but F2 and F3 come out level even in a pair, and a front low
// neighbour has no row of its own.
bool fin_ph_n(rvm::Rule& r, const NasalUses& u) {
  const Nasal c(r, u);
  const auto& v = u.n;
  using V = NValues;
  // Before the labial stop inside a root the n is an m.
  if (c.at(c.next, named(u.ph_p)) && !r.same(u.right, u.chunk_end) &&
      !(r.scan(u.right, u.morph, rvm::rightwards) && r.token_next(u.morph) && r.is(u.root))) {
    // The call does the whole job, tracks included, so the rule returns at once; going on would
    // overwrite the m targets with those of n. If the scan finds a root starting after the nasal,
    // this is skipped and the n keeps its own place.
    r.call(u.rule_m);
    return true;
  }
  c.put(u.F1_on, v[V::F1].value);
  c.put(u.F2_on, v[V::F2].value), c.put(u.F2_off, v[V::F2].value);
  c.put(u.F3_on, v[V::F3].value), c.put(u.F3_off, v[V::F3].value);
  c.put(u.F4_on, v[V::F4].value);
  c.put(u.F5_on, v[V::F5].value);
  if (c.at(c.prev, is(u.front)) && c.at(c.next, named(u.ph_j))) c.put(u.F1_on, v[V::F1_front_before_j].value);
  // The high front unrounded vowels and j come before the wider front rows. A front low vowel fits
  // none of the vowel rows, so on that side F2 and F3 keep the defaults set above.
  const rvm::Pred rows[] = {(is(u.front) && is(u.high) && is(u.unround)) || is(u.named_j),
                            (is(u.front) && is(u.unround) && !is(u.low)) || is(u.alv),
                            is(u.front) && !is(u.low),
                            (is(u.back) && is(u.low)) || is(u.named_l),
                            is(u.back) && is(u.mid),
                            (is(u.back) && is(u.high)) || is(u.lab)};
  const auto edge = [&](const rvm::Place& p, const rvm::use::Short& f2, const rvm::use::Short& f3) {
    if (const int k = chain(c, p, rows); k >= 0) {
      const auto& row = u.n_edges[static_cast<NEdges::Row>(k)];
      c.put(f2, row.F2), c.put(f3, row.F3);
    }
  };
  edge(c.before_run(u.named_n), u.F2_on, u.F3_on);
  edge(c.after_run(u.named_n), u.F2_off, u.F3_off);
  // F2 edges of 1500 and 1700 become one level of 1600, with the offset marked -1. Both edge calls
  // must be done by now, or the mean would mix in a default.
  u.F2_on.set(r, Nasal::mean(u.F2_on.get(r), u.F2_off.get(r))), u.F2_off.set(r, int16_t{-1});
  u.F3_on.set(r, Nasal::mean(u.F3_on.get(r), u.F3_off.get(r))), u.F3_off.set(r, int16_t{-1});
  // Voicing.
  const bool prev_son = c.son(c.prev);
  // Raised in one branch below, the one for a sonorant on both sides. The glide branch is tested
  // earlier and leaves it false, so before a glide AV is set but not put on the track here.
  bool between = false;
  if (prev_son && c.at(c.next, is(u.pause)))
    c.put(u.AV, v[V::AV_before_pause].value);
  else if (prev_son && c.at(c.next, !is(u.voic)))
    c.put(u.AV, v[V::AV_before_voiceless].value);
  else if (prev_son && c.at(c.next, is(u.glid)))
    c.put(u.AV, v[V::AV_before_glide].value);
  else if (prev_son && (c.son(c.next) || (c.at(c.next, is(u.named_n)) && c.son(c.after))))
    c.put(u.AV, v[V::AV_between].value), between = true;
  else
    c.put(u.AV, v[V::AV].value);
  // Comes on top of the branch taken above: an AV of 55 with a drop of 2 becomes 53. It precedes
  // submit_voicing, so the track gets the lowered value.
  if (c.at(c.self, rvm::equals(u.stress, 0)) && c.at(c.next, is(u.con) || is(u.pause)))
    c.add(u.AV, -v[V::AV_drop_unstressed].value);
  // Worked out from the pole before the female shift further down. If FNP were shifted first, the
  // zero would move by the pole's shift as well as its own.
  u.FNZ.set(r, static_cast<int16_t>(u.FNP.get(r) + v[V::zero].value));
  // Passing cap - 1 as the limit and cap as the value past it makes this a plain ceiling. With a
  // cap of 50, a sum of 49 stays 49, while 50 and 60 both give 50.
  c.aspiration(v[V::AH_raise].value, static_cast<int16_t>(v[V::AH_cap].value - 1), v[V::AH_cap].value);
  // Bandwidths by the frontness of both neighbours.
  const bool high_round_before = c.at(c.prev, is(u.high) && is(u.round));
  if (c.at(c.prev, is(u.front) || is(u.pal)) && c.at(c.next, is(u.pal) || is(u.front))) {
    u.B1.set(r, Nasal::times(u.B1_default.get(r), v[V::B1_front_factor].value));
    if (!high_round_before) u.B3.set(r, Nasal::times(u.B3_default.get(r), v[V::B3_front_factor].value));
  } else {
    u.B1.set(r, Nasal::times(u.B1_default.get(r), v[V::B1_factor].value));
    // B2 is left alone when both neighbours are back or labial; one such neighbour is not enough.
    // The front branch above does not set B2 either.
    if (!(c.at(c.prev, is(u.back) || is(u.lab)) && c.at(c.next, is(u.back) || is(u.lab))))
      u.B2.set(r, Nasal::times(u.B2_default.get(r), v[V::B2_factor].value));
    if (!high_round_before) u.B3.set(r, Nasal::times(u.B3_default.get(r), v[V::B3_factor].value));
  }
  if (c.female()) {
    c.add(u.FNP, v[V::pole_female].value);
    c.add(u.FNZ, v[V::zero_female].value);
    // A tilt of the voice below 1 counts as not given, and TL stays as it was. This replaces TL
    // outright, so it has to stand before the tilt is added and submitted.
    if (u.TL_voice.get(r) >= 1) u.TL.set(r, u.TL_voice.get(r));
  }
  // The release, or the voicing between sonorants.
  if (prev_son && c.at(c.next, named(u.K16))) {
    r.call(u.nasal_voicing);
    // Both levels are taken from AV after nasal_voicing has run. With AV at 50 and drops of 5 and
    // 10, they are 45 and 40. For m the second level is raised above AV instead.
    c.release(u.AV.get(r) - v[V::release_AV_drop].value, u.AV.get(r) - v[V::release_AH_drop].value);
  } else if (c.at(c.next_after_gap, named(u.K16))) {
    c.release(v[V::release].value, v[V::release].value);
  } else if (between) {
    c.submit_voicing();
  }
  c.tilt(v[V::tilt].value);
  c.submit_tilt();
  return true;
}

// Looks at the direct neighbours with no step over a double nasal, and keeps separate onset and
// offset values for F2.
bool fin_ph_G(rvm::Rule& r, const NasalUses& u) {
  const Nasal c(r, u);
  const auto& v = u.G;
  using V = GValues;
  using E = GEdges;
  c.put(u.F1_on, v[V::F1].value), c.put(u.F1_off, v[V::F1].value);
  c.put(u.F2_on, v[V::F2].value), c.put(u.F2_off, v[V::F2].value);
  c.put(u.F3_on, v[V::F3].value), c.put(u.F3_off, v[V::F3].value);
  c.put(u.F4_on, v[V::F4].value), c.put(u.F4_off, v[V::F4].value);
  c.put(u.F5_on, v[V::F5].value);
  // The scaled bandwidths are set before the edge rows, which may then replace B3; the other way
  // round the scaling would undo them.
  u.B1.set(r, Nasal::times(u.B1_default.get(r), v[V::B1_factor].value));
  u.B2.set(r, Nasal::times(u.B2_default.get(r), v[V::B2_factor].value));
  u.B3.set(r, Nasal::times(u.B3_default.get(r), v[V::B3_factor].value));
  // Round front vowels come first, then the other non-low ones, which leaves the low front vowels
  // for row 2. Likewise row 4 holds the back vowels that are not low.
  const rvm::Pred rows[] = {is(u.front) && is(u.round), is(u.front) && !is(u.low), is(u.front),
                            is(u.back) && is(u.low), is(u.back)};
  if (const int k = chain(c, c.prev, rows); k >= 0) {
    const auto& row = u.G_edges[static_cast<E::Row>(k)];
    c.put(u.F2_on, row.F2), c.put(u.F3_on, row.F3), c.put(u.B3, row.onset_B3);
  }
  // B3 has no onset and offset pair, so both sides put their value in the same variable and the
  // offset side goes second.
  if (const int k = chain(c, c.next, rows); k >= 0) {
    const auto& row = u.G_edges[static_cast<E::Row>(k)];
    c.put(u.F2_off, row.F2), c.put(u.F3_off, row.F3), c.put(u.B3, row.offset_B3);
  } else if (c.at(c.next, is(u.vel))) {
    // A velar that is neither front nor back tells nothing about the coming vowel, so the rule
    // looks one phone further. A front vowel before and a back phone after get the row for that
    // movement.
    if (c.at(c.prev, is(u.front)) && c.at(c.after, is(u.back))) {
      const auto& row = u.G_edges[E::velar_front_to_back];
      c.put(u.F2_off, row.F2), c.put(u.F3_off, row.F3);
    } else {
      // Otherwise F2 holds the level the previous phone gave it, which is why the onset has to be
      // settled first.
      u.F2_off.set(r, u.F2_on.get(r));
    }
  }
  c.aspiration(v[V::AH_raise].value, v[V::AH_cap].value, v[V::AH_over_cap].value);
  u.FNZ.set(r, static_cast<int16_t>(u.FNP.get(r) + v[V::zero].value));
  // Voicing.
  const bool prev_son = c.son(c.prev);
  const rvm::Pred release_next = named(u.K16);
  // A following g is looked past to the sonorant after it, provided no word edge lies at the right
  // of the nasal. In the next branch stops of either voicing share the voiceless value, so after a
  // sonorant the release and obstruent branches are reached by other consonants.
  if (prev_son && (c.son(c.next) || (!r.synced(u.right, u.word_edge) && c.at(c.next, named(u.ph_g)) && c.son(c.after))))
    u.AV_done.set(r, int16_t{1});
  else if (prev_son && c.at(c.next, !is(u.voic) || is(u.stop) || is(u.pause)))
    c.put(u.AV, v[V::AV_before_voiceless].value);
  else if ((c.at(c.next, is(u.con)) && c.at(c.after, release_next)) || c.at(c.next, release_next))
    c.put(u.AV, v[V::AV_before_release].value);
  else if (c.at(c.next, is(u.con) && !is(u.son)))
    c.put(u.AV, v[V::AV_before_obstruent].value);
  else
    c.put(u.AV, v[V::AV].value);
  // Both edges must hold real values: averaging a -1 mark with 2600 would give about 1300, a false
  // formant. Edges of 2400 and 2600 both become 2500, so F3 is level with the offset still filled
  // in.
  if (u.F3_on.get(r) >= 1 && u.F3_off.get(r) >= 1) {
    const int16_t m = Nasal::mean(u.F3_on.get(r), u.F3_off.get(r));
    u.F3_on.set(r, m), u.F3_off.set(r, m);
  }
  if (c.female()) {
    // The zero was set from the unshifted pole above, so each of the two moves by its own female
    // amount.
    c.add(u.FNP, v[V::pole_female].value);
    c.add(u.FNZ, v[V::zero_female].value);
    if (u.TL_voice.get(r) >= 1) u.TL.set(r, u.TL_voice.get(r));
  }
  if (prev_son && c.at(c.next, release_next)) r.call(u.nasal_voicing);
  // Stands after the nasal_voicing call so that it reads AV as that rule leaves it. Just the
  // aspiration of the release is set here, not a pair of levels as for m and n.
  if (c.at(c.next_after_gap, release_next))
    u.AH_release.set(r, static_cast<int16_t>(u.AV.get(r) - v[V::release_AH_drop].value));
  const bool between_vowels = c.at(c.prev, is(u.vow) || is(u.glide)) && c.at(c.next, is(u.vow));
  // The amount depends on the neighbours, with a glide accepted on the left but not on the right.
  // It must be added before submit_tilt reads TL.
  c.tilt(between_vowels ? v[V::tilt_between_vowels].value : v[V::tilt].value);
  c.submit_tilt();
  return true;
}

}  // namespace

// The rule functions have internal linkage and no code above calls them directly; even fin_ph_n
// reaches fin_ph_m through the runtime. These lines name them, so they must follow the
// definitions, one for each rule.
RVM_SHARED_LOCALS(fin_ph_m, 32);
RVM_SHARED_LOCALS(fin_ph_n, 32);
RVM_SHARED_LOCALS(fin_ph_G, 32);

}  // namespace fifi::consonants
