// The Canadian uvular r: its loci, a default source, then one rule by its
// place (phrase-initial, phrase-final, after an obstruent, between vowels,
// before a glide, in the coda), and the tilt the place rule left unset.
// Several place rules lay their voicing, frication, aspiration and tilt on
// the tracks themselves and raise the flags that keep the amplitude rules
// from laying them again. The values are r_and_sources.data's.
#include <cstdint>
#include <utility>

#include "Engine/Languages/common/acoustic/segment.h"
#include "Engine/Languages/frca61/r_and_sources/r_and_sources.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace frca61::r_and_sources {
namespace {

using lang_common::acoustic::kNoTarget;
using lang_common::acoustic::Segment;
using rvm::is;
using rvm::named;
using rvm::Real;

// The tables that hold one row share this row list, so the rules read them as Table::values.
// Tables whose row depends on the neighbours list their own rows.
#define ONE_ROW(R) R(values, "values")
#define DEFAULT_COLUMNS(C) C(value, af) C(value, av) C(value, a2f) C(value, a3f) C(value, a4f) C(value, a5f) C(value, tilt)
#define DEFAULT_ROWS(R) R(default_, "default")
RVM_TABLE(RDefault, DEFAULT_COLUMNS, DEFAULT_ROWS);
#define IV_COLUMNS(C) C(value, af) C(value, av)
#define IV_ROWS(R)                                                                                       \
  R(before_consonant, "before_consonant") R(before_l, "before_l") R(after_back, "after_back")            \
  R(l_then_r, "l_then_r") R(stressed, "stressed") R(other, "other")
// The row names follow the tests in do_canfren_intervocalic_r, where the first test that holds
// picks the row; other is what is left when none does.
RVM_TABLE(RIntervocalic, IV_COLUMNS, IV_ROWS);
#define IV_VALUE_COLUMNS(C) \
  C(value, b3) C(value, f1) C(value, di) C(value, tilt) C(value, tilt2) C(value, ah) C(value, share) C(value, glide_av)
RVM_TABLE(RIntervocalicValues, IV_VALUE_COLUMNS, ONE_ROW);
#define GLIDE_COLUMNS(C)                                                                                  \
  C(value, a2f) C(value, a3f) C(value, a4f) C(value, di) C(value, af) C(value, av) C(value, ah) C(value, share) \
  C(value, av2)
RVM_TABLE(RGlide, GLIDE_COLUMNS, ONE_ROW);
#define CODA_COLUMNS(C) C(value, av) C(value, di) C(value, af)
#define CODA_ROWS(R)                                                                                          \
  R(voiceless_after_a, "voiceless_after_a") R(voiceless, "voiceless") R(into_vowel, "into_vowel")             \
  R(before_sonorant, "before_sonorant") R(before_obstruent, "before_obstruent")
// The rows are laid through CanR::put, so a cell may hold kNoValue to leave the target as it
// stands. That matters because into_vowel and one of the two before_ rows can be applied to the
// same r.
RVM_TABLE(RCoda, CODA_COLUMNS, CODA_ROWS);
#define CODA_AV_COLUMNS(C) C(value, av)
#define CODA_AV_ROWS(R)                                                                                       \
  R(before_glide, "before_glide") R(after_high_back, "after_high_back") R(after_high, "after_high")           \
  R(after_mid_front, "after_mid_front") R(after_mid, "after_mid") R(stop_before_pause, "stop_before_pause")   \
  R(other, "other")
RVM_TABLE(RCodaAV, CODA_AV_COLUMNS, CODA_AV_ROWS);
#define F1_COLUMNS(C) C(value, f1)
#define F1_ROWS(R) R(high_front, "high_front") R(high_back, "high_back") R(other, "other")
RVM_TABLE(RF1, F1_COLUMNS, F1_ROWS);
#define F2_COLUMNS(C) C(value, f2)
#define F2_ROWS(R)                                                                                            \
  R(consonant, "consonant") R(i_j, "i_j") R(I, "I") R(y_Y_H, "y_Y_H") R(e, "e") R(E, "E") R(eu, "eu")         \
  R(oe, "oe") R(a, "a") R(w_then_a, "w_then_a") R(a_nas, "a_nas") R(A, "A") R(c, "c") R(o_u, "o_u") R(U, "U") \
  R(other, "other")
// The F2 a following phone draws the r toward. coarticulate_can_r pairs a test with each row but
// other, which is its fallback, so a new row here needs a test there.
RVM_TABLE(RF2End, F2_COLUMNS, F2_ROWS);
#define F3_COLUMNS(C) C(value, f3)
#define F3_ROWS(R) R(i, "i") R(E_nas, "E_nas") R(other, "other")
RVM_TABLE(RF3End, F3_COLUMNS, F3_ROWS);
#define F4_COLUMNS(C) C(value, f4)
#define F4_ROWS(R) R(both, "both")
RVM_TABLE(RF4, F4_COLUMNS, F4_ROWS);
#define START_COLUMNS(C) C(value, f1) C(value, f2) C(value, f3) C(value, f4)
#define START_ROWS(R) R(start, "start")
// Start values for all four formants at once. They replace the F1 to F4 starts that
// coarticulate_can_r has just set and leave its end values alone.
RVM_TABLE(RPhraseStart, START_COLUMNS, START_ROWS);
#define INITIAL_COLUMNS(C)                                                                                       \
  C(value, af) C(value, a2f) C(value, a4f) C(value, di) C(value, short_ms) C(value, short_av) C(value, av_start) \
  C(value, av_end)
RVM_TABLE(RInitial, INITIAL_COLUMNS, ONE_ROW);
#define FINAL_VOICED_COLUMNS(C) C(value, share) C(value, ah_female) C(value, ah) C(value, af) C(value, av_end)
RVM_TABLE(RFinalVoiced, FINAL_VOICED_COLUMNS, ONE_ROW);
#define FINAL_VOICELESS_COLUMNS(C)                                                                              \
  C(value, di) C(value, tl) C(value, av_start) C(value, av_end) C(value, af) C(value, a1f) C(value, a2f)        \
  C(value, a3f) C(value, a4f) C(value, a5f) C(value, ab)
RVM_TABLE(RFinalVoiceless, FINAL_VOICELESS_COLUMNS, ONE_ROW);
#define CLUSTER_COLUMNS(C) C(value, af) C(value, ah) C(value, di) C(value, af_end)
RVM_TABLE(RCluster, CLUSTER_COLUMNS, ONE_ROW);
#define CLUSTER_VOICING_COLUMNS(C) C(value, av) C(value, av2) C(value, af_end) C(value, ah)
#define CLUSTER_VOICING_ROWS(R)                                                                            \
  R(between_consonants, "between_consonants") R(before_schwa, "before_schwa")                              \
  R(voiced_stop_i_u, "voiced_stop_i_u") R(voiced_stop, "voiced_stop") R(voiced, "voiced") R(other, "other")
// av is stored as it comes, so every row has to give one. av2, af_end and ah are compared with
// kNoValue first and may be left out.
RVM_TABLE(RClusterVoicing, CLUSTER_VOICING_COLUMNS, CLUSTER_VOICING_ROWS);
#define CLUSTER_FALL_COLUMNS(C) C(value, fall) C(value, cap)
RVM_TABLE(RClusterFall, CLUSTER_FALL_COLUMNS, ONE_ROW);
#define CLUSTER_VALUE_COLUMNS(C)                                                                                \
  C(value, share) C(value, ah_lead) C(value, tilt) C(value, a1f) C(value, a2f) C(value, a3f) C(value, a4f)      \
  C(value, a5f) C(value, ab)
RVM_TABLE(RClusterValues, CLUSTER_VALUE_COLUMNS, ONE_ROW);

// The r, its neighbours' fields, its times and the cells and tracks the
// place rules write.
#define CAN_R_USES(X)                                                                                               \
  X(Stream, phone, "phone") X(Ptr, left, "seg_ptr") X(Ptr, right, "seg_end_ptr")                                   \
  X(Ptr, start_ptr, "seg_start_ptr2") X(Ptr, end_ptr, "seg_end_ptr2")                                             \
  X(Value, vow, "phone.class=vow") X(Value, con, "phone.class=con") X(Value, son, "phone.sonority=son")           \
  X(Value, voic, "phone.voicing=voic") X(Value, glid, "phone.manner_of_artic=glid")                                 \
  X(Value, stop, "phone.manner_of_artic=stop") X(Value, nasalized, "phone.nasality=nasalized")                      \
  X(Value, high, "phone.height=high") X(Value, mid, "phone.height=mid") X(Value, front, "phone.backness=front")    \
  X(Value, back, "phone.backness=back") X(Value, round, "phone.rounded=round") X(Value, named_r, "phone.name=r")  \
  X(Value, named_l, "phone.name=l") X(Value, named_a, "phone.name=a") X(Value, named_A, "phone.name=A")           \
  X(Value, named_i, "phone.name=i") X(Value, named_u, "phone.name=u") X(Field, stress, "phone.stress")            \
  X(Text, lit_e, "acoustic.c_lit_e") X(Text, lit_f, "acoustic.c_lit_f") X(Text, lit_j, "acoustic.c_lit_j")        \
  X(Text, lit_l, "acoustic.c_lit_l") X(Streams, unit_b, "acoustic.c_unit_b") X(Streams, unit_c, "acoustic.c_unit_c") \
  X(Real, start, "seg_start_time") X(Real, end, "seg_end_time") X(Real, span, "seg_dur")                          \
  X(TokenField, breathi, "cur_klatt.breathi") X(TokenField, vocal_tract, "cur_klatt.vocal_tract")                 \
  X(Short, tl_voice, "breath_tl") X(Short, av, "av_target") X(Short, ah, "ah_target") X(Short, af, "af_target")  \
  X(Short, a2f, "a2f_target") X(Short, a3f, "a3f_target") X(Short, a4f, "a4f_target") X(Short, a5f, "a5f_target") \
  X(Short, tl, "tl_target") X(Short, di, "di_target") X(Short, b3, "b3_target") X(Short, f1s, "f1_start")        \
  X(Short, f1e, "f1_end") X(Short, f2s, "f2_start") X(Short, f2e, "f2_end") X(Short, f3s, "f3_start")             \
  X(Short, f3e, "f3_end") X(Short, av_done, "nas_av_done") X(Short, ah_done, "ah_target_set")                     \
  X(Short, af_done, "fric_amps_set") X(Short, tl_done, "tl_target_set") X(Short, tl_track, "tl_track")          \
  X(Short, ah_track, "ah_track") X(Short, a1f_track, "a1f_track") X(Short, a2f_track, "a2f_track")                \
  X(Short, a3f_track, "a3f_track") X(Short, a4f_track, "a4f_track") X(Short, a5f_track, "a5f_track")             \
  X(Short, ab_track, "ab_track") X(Short, dialect, "dialect_id") X(Short, canadian, "dialect_canadian")          \
  X(Rule, doAV, "doAV") X(Rule, doAF, "doAF") X(Rule, put_track, "addStreamArraySsVal")                           \
  X(Rule, adjust_param, "adjust_param")

// The r in hand with the writers of its values: a value over [t1, t2]
// (one instant when they are equal) through the voicing or frication
// hook or into a track.
template <class U>
class CanR : public Segment<U> {
 public:
  // U has to carry the handles of CAN_R_USES, since the members below read them by name. The rule
  // and its uses are held by reference, so a CanR lives no longer than the rule call that made it.
  // The four locals are made once here and reused by all the writers.
  CanR(rvm::Rule& r, const U& u)
      : Segment<U>(r, u, typename Segment<U>::Unfenced{}),
        r_(r),
        u_(u),
        t1_(r.real_local()),
        t2_(r.real_local()),
        v_(r.short_local()),
        h_(r.short_local()) {}

  Real start() const { return u_.start.get(r_); }
  Real end() const { return u_.end.get(r_); }
  // The instant share percent of the phone after its start, and the one a
  // millisecond after that.
  Real at(int16_t share) const { return start() + u_.span.get(r_) * Real(share) / Real(100); }
  // Gives the second part of a split r its first instant, so that two adjoining spans never write
  // the same time. With a start of 200, a duration of 80 and a share of 50, at gives 200 + 80 * 50
  // / 100 = 240 and this gives 241.
  static Real after(Real t) { return t + Real(1); }
  // Decides whether a place rule lays its own voicing. At 100 or above the rules that ask this
  // skip it and leave av_done alone, so the value in av_target is what remains for the later
  // amplitude rules.
  bool breathy() const { return u_.breathi.get(r_) < 100; }
  // Whole-number division, so a tilt of 45 gives 22. The glide and cluster rules take this off
  // their aspiration.
  int16_t half_tilt() const { return static_cast<int16_t>(u_.tl_voice.get(r_) / 2); }

  // Passes through doAV rather than straight to a track, and hands the hook the phone's two
  // pointers along with the value and times.
  void voicing(int16_t v, Real a, Real b) const { hook(u_.doAV, v, a, b); }
  void frication(int16_t v, Real a, Real b) const { hook(u_.doAF, v, a, b); }
  void track(const rvm::use::Short& handle, int16_t v, Real a, Real b) const {
    // The cell named by handle holds the number of a track, not a value to be spoken, so it is
    // read first and passed on as the first argument. All four scratch locals are set again on
    // each call, so nothing carries over from the last one.
    h_.set(r_, handle.get(r_)), v_.set(r_, v), t1_.set(r_, a), t2_.set(r_, b);
    r_.call(u_.put_track, h_, v_, t1_, t2_);
  }
  // The voice's tilt moved share percent of its way toward 100.
  int16_t tilt(int16_t share) const {
    // adjust_param gives its answer through its first argument, so out is a fresh local read back
    // after the call. The base is always the voice's own tilt, breath_tl, so two calls with
    // different shares don't build on each other.
    const rvm::ShortVar amount = r_.short_local(share), out = r_.short_local();
    r_.call(u_.adjust_param, out, amount, u_.tl_voice);
    return out.get(r_);
  }
  static void put(rvm::Rule& r, const rvm::use::Short& cell, int16_t v) {
    // A cell without a value leaves the target untouched, so a default or an earlier row shows
    // through. This is what lets the coda rule lay one row over another.
    if (v != rvm::kNoValue) cell.set(r, v);
  }

 private:
  void hook(const rvm::use::Rule& writer, int16_t v, Real a, Real b) const {
    // The locals are filled just before the call because the writer is given the variables
    // themselves, not plain numbers.
    v_.set(r_, v), t1_.set(r_, a), t2_.set(r_, b);
    r_.call(writer, v_, t1_, t2_, u_.start_ptr, u_.end_ptr);
  }
  rvm::Rule& r_;
  const U& u_;
  rvm::RealVar t1_, t2_;
  rvm::ShortVar v_, h_;
};

// What the done flags are set to. canfren_ph_r compares tl_done with this same value, so both
// sides have to agree on it.
constexpr int16_t kOn = 1;

#define FREN_PH_R_USES(X) \
  X(Short, dialect, "dialect_id") X(Short, canadian, "dialect_canadian") X(Rule, canadian_r, "canfren_ph_r")
RVM_USES(FrenPhRUses, FREN_PH_R_USES);

// The consonant dispatch's r: the Canadian r in this dialect.
bool fren_ph_r(rvm::Rule& r, const FrenPhRUses& u) {
  // In another dialect nothing is called and the rule still returns true, so the caller can't tell
  // from the result whether an r was laid.
  if (u.dialect.get(r) == u.canadian.get(r)) r.call(u.canadian_r);
  return true;
}

// Starts from the common list because CanR reads its handles from the uses it is given. The place
// rules below build their lists the same way.
#define PH_R_USES(X)                                                                                          \
  CAN_R_USES(X) X(Rule, loci, "canfren_uvu_Fv") X(Rule, initial, "do_canfren_phrase_initial_r")              \
  X(Rule, final, "do_canfren_phrase_final_r") X(Rule, cluster, "do_canfren_cons_clust_r")                    \
  X(Rule, intervocalic, "do_canfren_intervocalic_r") X(Rule, glide, "do_canfren_r_glide")                    \
  X(Rule, coda, "do_canfren_r_coda") X(Table<RDefault>, defaults, "canfren_r_default")
RVM_USES(PhRUses, PH_R_USES);

// Runs the loci, then the default source, then at most one place rule, then the default tilt. The
// order matters: each step may overwrite cells the step before it filled.
bool canfren_ph_r(rvm::Rule& r, const PhRUses& u) {
  const CanR<PhRUses> n(r, u);
  r.call(u.loci);
  // Laid before the place rule so that a rule need write only what differs. The phrase-initial
  // rule, for one, never sets a3f or a5f, and an r that fits no place keeps all of these.
  const RDefault::Values& d = u.defaults[RDefault::default_];
  u.af.set(r, d.af), u.av.set(r, d.av), u.a2f.set(r, d.a2f), u.a3f.set(r, d.a3f), u.a4f.set(r, d.a4f);
  u.a5f.set(r, d.a5f);
  const auto prev = n.prev(), next = n.next(), prev2 = n.before_prev(), next2 = n.after_next();
  const auto vocalic = is(u.vow) || is(u.glid);
  // At most one l or r stepped over on each side.
  const auto liquid = named(u.lit_f) || named(u.lit_e);
  // For a vowel, an l and then this r, prev is the l and fails the vocalic test, but prev2 is the
  // vowel, so the left side still counts as vocalic. Two liquids in a row are not stepped over.
  const bool vocalic_left = n.holds(vocalic, prev) || (n.holds(liquid, prev) && n.holds(vocalic, prev2));
  const bool vocalic_right = n.holds(vocalic, next) || (n.holds(liquid, next) && n.holds(vocalic, next2));
  // A nasalized phone counts as a host as well as a vowel, which makes this wider than the vocalic
  // test on that point; glides are left out.
  const auto coda_host = is(u.vow) || is(u.nasalized);
  // The first match wins, so the order is part of the rule. An r with a phrase edge on both sides
  // goes to the initial rule, and an obstruent before a phrase-final r goes to the final rule, not
  // the cluster one. A following glide counts as vocalic, so a vowel, r and glide are intervocalic
  // and the glide rule gets an r whose left side is not vocalic. An r that matches nothing keeps
  // its defaults.
  if (n.holds(named(u.lit_j), prev) || n.edge_before(u.unit_b))
    r.call(u.initial);
  else if (n.holds(named(u.lit_j), next))
    r.call(u.final);
  else if (n.holds(is(u.con) && !is(u.son) && !is(u.named_r), prev))
    r.call(u.cluster);
  else if (vocalic_left && vocalic_right)
    r.call(u.intervocalic);
  else if (n.holds(is(u.glid), next))
    r.call(u.glide);
  else if (n.holds(coda_host, prev) || (n.holds(is(u.named_r), prev) && n.holds(coda_host, prev2)))
    r.call(u.coda);
  // The intervocalic, glide, cluster and voiceless final rules raise this flag after laying a tilt
  // of their own. Nothing here clears it, so it has to be clear on entry, or an r without its own
  // tilt would go without the default one.
  if (u.tl_done.get(r) == kOn) return true;
  // The tilt goes both into the target cell and onto the track over the whole r, and the flag then
  // tells later rules that it is there.
  u.tl.set(r, n.tilt(d.tilt));
  n.track(u.tl_track, u.tl.get(r), n.start(), n.end());
  u.tl_done.set(r, kOn);
  return true;
}

#define IV_USES(X)                                                                                     \
  CAN_R_USES(X) X(Table<RIntervocalic>, lines, "canfren_r_intervocalic")                             \
  X(Table<RIntervocalicValues>, values, "canfren_r_intervocalic_values")
RVM_USES(IntervocalicUses, IV_USES);

// Picks af and av from the neighbours, frees F2 and F3, and splits the r at share percent, with
// one tilt before the split and another after it. Formants and bandwidth go to target cells; the
// tilt goes to its track at once.
bool do_canfren_intervocalic_r(rvm::Rule& r, const IntervocalicUses& u) {
  const CanR<IntervocalicUses> n(r, u);
  using L = RIntervocalic;
  const RIntervocalicValues::Values& v = u.values[RIntervocalicValues::values];
  const auto self = n.self(), prev = n.prev(), next = n.next();
  u.b3.set(r, v.b3);
  // The tests run from the right neighbour to the left one and then to the r's own stress, and the
  // first that holds wins. An l after the r therefore takes before_l even when the phone before is
  // a back vowel. Consonants other than l are caught one test earlier.
  L::Row line = L::other;
  if (n.holds(is(u.con) && !is(u.named_l), next))
    line = L::before_consonant;
  else if (n.holds(named(u.lit_f), next))
    line = L::before_l;
  else if (n.holds(is(u.back), prev))
    line = L::after_back;
  else if (n.holds(named(u.lit_f), prev) && n.holds(named(u.lit_e), self))
    line = L::l_then_r;
  else if (n.holds(named(u.lit_e), self) && n.holds(rvm::equals(u.stress, 1), self))
    line = L::stressed;
  u.af.set(r, u.lines[line].af), u.av.set(r, u.lines[line].av);
  // Clears what the loci step may have set, so the r puts no F2 or F3 target of its own between
  // its neighbours. F1 is not cleared and changes only beside a high phone, in the next two lines.
  for (const rvm::use::Short* f : {&u.f2s, &u.f2e, &u.f3s, &u.f3e}) f->set(r, kNoTarget);
  // The two ends are judged apart: a high phone on the left sets the start, one on the right sets
  // the end, and between two high phones both get the same value.
  if (n.holds(is(u.high), prev)) u.f1s.set(r, v.f1);
  if (n.holds(is(u.high), next)) u.f1e.set(r, v.f1);
  // Before a front unrounded phone di keeps whatever it held on entry. With no such phone on the
  // right, the table's value replaces it.
  if (!n.holds(is(u.front) && !is(u.round), next)) u.di.set(r, v.di);
  u.tl.set(r, n.tilt(v.tilt));
  // Kept in a local because tl_target holds the tilt of the first part, which the aspiration below
  // is worked out from.
  const int16_t tilt2 = n.tilt(v.tilt2);
  const int16_t h = static_cast<int16_t>(u.tl.get(r) / 2);
  // More tilt means less aspiration, never below zero. If the table gave 50, a tilt of 30 would
  // leave 50 - 15 = 35, and a tilt of 100 would leave 0 because its half reaches the whole value.
  u.ah.set(r, static_cast<int16_t>(h < v.ah ? v.ah - h : 0));
  const Real t1 = n.at(v.share), t2 = CanR<IntervocalicUses>::after(t1);
  n.track(u.tl_track, u.tl.get(r), n.start(), t1);
  n.track(u.tl_track, tilt2, t2, n.end());
  if (n.breathy()) {
    // Voicing is set at the single instant t1, not over a span, so this rule fixes no value at the
    // r's start. Before a glide it also fixes one at the end.
    n.voicing(u.av.get(r), t1, t1);
    if (n.holds(is(u.glid), next)) n.voicing(v.glide_av, n.end(), n.end());
    u.av_done.set(r, kOn);
  }
  // Keeps canfren_ph_r from writing its default tilt over the two parts just laid.
  u.tl_done.set(r, kOn);
  return true;
}

#define GLIDE_USES(X) CAN_R_USES(X) X(Table<RGlide>, values, "canfren_r_glide")
RVM_USES(GlideUses, GLIDE_USES);

// Called for an r before a glide when the left side was not vocalic. It fills the source targets,
// then lays voicing in two level parts and the voice's own tilt throughout.
bool do_canfren_r_glide(rvm::Rule& r, const GlideUses& u) {
  const CanR<GlideUses> n(r, u);
  const RGlide::Values& v = u.values[RGlide::values];
  // Half of the voice's tilt as it stands, where the intervocalic rule halves a tilt it has
  // already moved. The difference shows in the aspiration below.
  const int16_t h = n.half_tilt();
  u.a2f.set(r, v.a2f), u.a3f.set(r, v.a3f), u.a4f.set(r, v.a4f), u.di.set(r, v.di), u.af.set(r, v.af);
  u.av.set(r, v.av);
  // The subtraction can go below zero when the tilt is high, so it is held at 0: with 20 in the
  // table and a tilt of 50, 20 - 25 gives 0, not -5.
  u.ah.set(r, static_cast<int16_t>(v.ah - h > 0 ? v.ah - h : 0));
  const Real t1 = n.at(v.share), t2 = CanR<GlideUses>::after(t1);
  if (n.breathy()) {
    // av from start to t1, then av2 from a millisecond later to the end. Both are laid here
    // because the one cell av_target can't carry two levels.
    n.voicing(u.av.get(r), n.start(), t1);
    n.voicing(v.av2, t2, n.end());
    u.av_done.set(r, kOn);
  }
  // The tilt is written to the track unchanged and tl_target is not touched, so that cell is no
  // guide to the tilt after this rule.
  n.track(u.tl_track, u.tl_voice.get(r), n.start(), n.end());
  u.tl_done.set(r, kOn);
  return true;
}

#define CODA_USES(X) CAN_R_USES(X) X(Table<RCoda>, values, "canfren_r_coda") X(Rule, coda_av, "adjust_coda_r_AV")
RVM_USES(CodaUses, CODA_USES);

// Sets target cells only. It lays no track and raises no done flag, so voicing is left to the
// later rules and the tilt to the end of canfren_ph_r.
bool do_canfren_r_coda(rvm::Rule& r, const CodaUses& u) {
  const CanR<CodaUses> n(r, u);
  using C = RCoda;
  const auto apply = [&](C::Row row) {
    const C::Values& v = u.values[row];
    n.put(r, u.av, v.av), n.put(r, u.di, v.di), n.put(r, u.af, v.af);
  };
  const auto prev = n.prev(), next = n.next(), next2 = n.after_next();
  // The voicing test is negated, so exists limits this branch to a real phone on the right.
  // Without it, a missing neighbour could pass for a voiceless one.
  if (n.exists(next) && !n.holds(is(u.voic), next)) {
    apply(n.holds(is(u.named_a) || is(u.named_A), prev) ? C::voiceless_after_a : C::voiceless);
  } else if (n.holds(is(u.voic), next)) {
    // Has to come before the rows: it sets av from the vowel or glide around the r, and a row that
    // has an av of its own then replaces it.
    r.call(u.coda_av);
    const bool into_vowel = n.holds(is(u.vow), next) ||
                            (n.holds(is(u.named_r) || is(u.named_l), next) && n.holds(is(u.vow), next2));
    // The front unrounded exception looks at the next phone itself. An r or l followed by a front
    // vowel therefore still takes the into_vowel row.
    if (into_vowel && !n.holds(is(u.vow) && is(u.front) && !is(u.round), next)) apply(C::into_vowel);
    // Laid last, so where this row and into_vowel both give a value, this one stands. Where it
    // holds kNoValue, the into_vowel value or the one from adjust_coda_r_AV is kept.
    apply(n.holds(is(u.son), next) ? C::before_sonorant : C::before_obstruent);
  }
  return true;
}

#define INITIAL_USES(X) \
  CAN_R_USES(X) X(Table<RInitial>, values, "canfren_r_initial") X(Rule, coarticulate, "coarticulate_can_r")
RVM_USES(InitialUses, INITIAL_USES);

bool do_canfren_phrase_initial_r(rvm::Rule& r, const InitialUses& u) {
  const CanR<InitialUses> n(r, u);
  const RInitial::Values& v = u.values[RInitial::values];
  u.af.set(r, v.af), u.a2f.set(r, v.a2f), u.a4f.set(r, v.a4f), u.di.set(r, v.di);
  // An r of exactly short_ms counts as short. It gets one voicing target and returns before the
  // coarticulation, so its formants stay as the loci step left them and no flag is raised.
  if (u.span.get(r) <= Real(v.short_ms)) {
    u.av.set(r, v.short_av);
    return true;
  }
  if (n.breathy()) {
    // Two single instants, one at each end, rather than a level span. What lies between them is
    // not written here.
    n.voicing(v.av_start, n.start(), n.start());
    n.voicing(v.av_end, n.end(), n.end());
    u.av_done.set(r, kOn);
  }
  // The test that sent the r here, a phrase edge or lit_j before it, is also the one that makes
  // coarticulate_can_r use its phrase_start row. Between two consonants that call returns false
  // and changes nothing.
  r.call(u.coarticulate);
  return true;
}

#define FINAL_USES(X)                                                                                    \
  CAN_R_USES(X) X(Table<RFinalVoiced>, voiced, "canfren_r_final_voiced")                                \
  X(Table<RFinalVoiceless>, voiceless, "canfren_r_final_voiceless") X(Rule, coda_av, "adjust_coda_r_AV")
RVM_USES(FinalUses, FINAL_USES);

// Chooses between two treatments by the phone before: a vowel or voiced phone keeps the r voiced,
// and anything else has it lose its voicing and end in noise.
bool do_canfren_phrase_final_r(rvm::Rule& r, const FinalUses& u) {
  const CanR<FinalUses> n(r, u);
  const RFinalVoiced::Values& a = u.voiced[RFinalVoiced::values];
  const Real t1 = n.at(a.share), t2 = CanR<FinalUses>::after(t1);
  const auto prev = n.prev();
  if (n.holds(is(u.vow) || is(u.voic), prev)) {
    // Comes first because it fills av_target, which the voicing line below reads. Reached from
    // here after a stop, it can pick its stop_before_pause row.
    r.call(u.coda_av);
    u.ah.set(r, u.vocal_tract.get(r) == 1 ? a.ah_female : a.ah);
    u.af.set(r, a.af);
    // After a consonant the first part is given its level here. After a vowel only the tail from
    // t2 on is laid, and the stretch before it is left unwritten.
    if (n.holds(is(u.con), prev)) n.voicing(u.av.get(r), n.start(), t1);
    n.voicing(a.av_end, t2, n.end());
    u.tl.set(r, u.tl_voice.get(r));
    // Raised without asking breathy, since the tail above was also laid without asking.
    u.av_done.set(r, kOn);
    return true;
  }
  // Devoiced and fricated through to its end.
  const RFinalVoiceless::Values& b = u.voiceless[RFinalVoiceless::values];
  u.di.set(r, b.di);
  // A fixed tilt from the table, not one derived from the voice as in the other place rules.
  n.track(u.tl_track, b.tl, n.start(), n.end());
  if (n.breathy()) {
    n.voicing(b.av_start, n.start(), n.start());
    n.voicing(b.av_end, n.end(), n.end());
    u.av_done.set(r, kOn);
  }
  // Frication is given at the final instant alone, while the parallel amplitudes below hold one
  // level from start to end.
  n.frication(b.af, n.end(), n.end());
  const std::pair<const rvm::use::Short*, int16_t> parallel[] = {
      {&u.a1f_track, b.a1f}, {&u.a2f_track, b.a2f}, {&u.a3f_track, b.a3f},
      {&u.a4f_track, b.a4f}, {&u.a5f_track, b.a5f}, {&u.ab_track, b.ab}};
  for (const auto& [handle, value] : parallel) n.track(*handle, value, n.start(), n.end());
  // Both were laid on tracks above, so the flags stop them being laid again. av_done is raised
  // apart, since voicing depends on breathy.
  u.af_done.set(r, kOn), u.tl_done.set(r, kOn);
  return true;
}

#define CLUSTER_USES(X)                                                                                        \
  CAN_R_USES(X) X(Table<RCluster>, source, "canfren_r_cluster")                                               \
  X(Table<RClusterVoicing>, lines, "canfren_r_cluster_voicing") X(Table<RClusterFall>, fall, "canfren_r_cluster_fall") \
  X(Table<RClusterValues>, values, "canfren_r_cluster_values") X(Rule, coarticulate, "coarticulate_can_r")   \
  X(Rule, vowel_av, "get_vow_AV")
RVM_USES(ClusterUses, CLUSTER_USES);

// The r after an obstruent. It works in two parts split at t1 and lays its voicing, frication,
// aspiration, tilt and parallel amplitudes itself, with the voicing line chosen by the phones on
// either side.
bool do_canfren_cons_clust_r(rvm::Rule& r, const ClusterUses& u) {
  const CanR<ClusterUses> n(r, u);
  using L = RClusterVoicing;
  const RCluster::Values& s = u.source[RCluster::values];
  const RClusterValues::Values& v = u.values[RClusterValues::values];
  const int16_t half = n.half_tilt();
  // Returns false between two consonants without touching the formants. The result is not used,
  // because the source below is laid either way.
  r.call(u.coarticulate);
  u.af.set(r, s.af);
  // May go below zero here. The check waits until a row has had its chance to replace the value,
  // so one test serves both.
  u.ah.set(r, static_cast<int16_t>(s.ah - half));
  u.di.set(r, s.di);
  // Fallbacks for the second part, used when the chosen row has no value of its own; voicing then
  // falls to 0.
  int16_t af_end = s.af_end, av2 = 0;
  bool pointwise = false;
  const auto self = n.self(), prev = n.prev(), next = n.next();
  // True for a voiced stop directly before the r with no unit_c edge between them. A voiced stop
  // across such an edge gets the plain voiced row instead, if no earlier test holds.
  const bool one_onset = !n.edge_before(u.unit_c) && n.holds(is(u.stop) && is(u.voic), prev);
  // Order matters again: an r between consonants takes that row even after a voiced stop, and a
  // following lit_l outranks the stop rows too.
  L::Row line = L::other;
  if (n.holds(is(u.con), prev) && n.holds(is(u.con), next))
    line = L::between_consonants;
  else if (n.holds(named(u.lit_l), next))
    line = L::before_schwa;
  else if (one_onset && n.holds(is(u.named_i) || is(u.named_u), self))
    line = L::voiced_stop_i_u;
  else if (one_onset)
    line = L::voiced_stop;
  else if (n.holds(is(u.voic), prev))
    line = L::voiced;
  const L::Values& l = u.lines[line];
  u.av.set(r, l.av);
  if (l.av2 != rvm::kNoValue) av2 = l.av2;
  if (l.af_end != rvm::kNoValue) af_end = l.af_end;
  // Replaces the aspiration set above rather than adding to it, so half the tilt has to be taken
  // off again.
  if (l.ah != rvm::kNoValue) u.ah.set(r, static_cast<int16_t>(l.ah - half));
  // For these two rows the voicing is two instants, so it can move from one level to the other;
  // the rest hold two level spans.
  if (line == L::voiced_stop_i_u || line == L::voiced_stop) pointwise = true;
  if (line == L::voiced_stop) {
    // Toward the vowel after the r, a little below it.
    const rvm::ShortVar vowel = r.short_local();
    r.call(u.vowel_av, u.right, vowel);
    const RClusterFall::Values& f = u.fall[RClusterFall::values];
    // The smaller of the vowel's voicing less fall and the cap, whatever av2 the row gave. With a
    // fall of 3 and a cap of 55, a vowel at 56 gives 53, and one at 60 gives 57, which is cut to
    // 55.
    av2 = static_cast<int16_t>(vowel.get(r) - f.fall < f.cap ? vowel.get(r) - f.fall : f.cap);
  }
  // With a base of 20 and a voice tilt of 50, 20 - 25 leaves -5, which becomes 0 before the tracks
  // below use it.
  if (u.ah.get(r) < 0) u.ah.set(r, int16_t{0});
  const Real t1 = n.at(v.share), t2 = CanR<ClusterUses>::after(t1);
  if (n.breathy()) {
    if (pointwise) {
      n.voicing(u.av.get(r), n.start(), n.start());
      // The second point is at t2, not at the end of the r, so voicing after it is not fixed here.
      n.voicing(av2, t2, t2);
    } else {
      n.voicing(u.av.get(r), n.start(), t1);
      n.voicing(av2, t2, n.end());
    }
    u.av_done.set(r, kOn);
  }
  // Frication does not depend on breathy: it is laid for any voice, in two levels that meet at the
  // split.
  n.frication(u.af.get(r), n.start(), t1);
  n.frication(af_end, t2, n.end());
  // The lead is added after the floor at zero, so the first part still gets ah_lead when the tilt
  // has used up the aspiration itself.
  n.track(u.ah_track, static_cast<int16_t>(u.ah.get(r) + v.ah_lead), n.start(), t1);
  n.track(u.ah_track, u.ah.get(r), t2, n.end());
  u.tl.set(r, n.tilt(v.tilt));
  // The voice's own tilt up to the split, the moved one after it. tl_target is left holding the
  // second.
  n.track(u.tl_track, u.tl_voice.get(r), n.start(), t1);
  n.track(u.tl_track, u.tl.get(r), t2, n.end());
  const std::pair<const rvm::use::Short*, int16_t> parallel[] = {
      {&u.a1f_track, v.a1f}, {&u.a2f_track, v.a2f}, {&u.a3f_track, v.a3f},
      {&u.a4f_track, v.a4f}, {&u.a5f_track, v.a5f}, {&u.ab_track, v.ab}};
  for (const auto& [handle, value] : parallel) n.track(*handle, value, n.start(), n.end());
  // Aspiration is flagged as done as well, which no other place rule does, because this one lays
  // the ah track itself.
  u.tl_done.set(r, kOn), u.af_done.set(r, kOn), u.ah_done.set(r, kOn);
  return true;
}

// A list of its own, without CAN_R_USES: this rule writes formant cells and no tracks, so it works
// on a plain Segment and not on CanR.
#define COARTIC_USES(X)                                                                                          \
  X(Stream, phone, "phone") X(Ptr, left, "seg_ptr") X(Ptr, right, "seg_end_ptr") X(Value, con, "phone.class=con") \
  X(Value, high, "phone.height=high") X(Value, front, "phone.backness=front") X(Value, back, "phone.backness=back") \
  X(Value, stop, "phone.manner_of_artic=stop") X(Value, named_i, "phone.name=i") X(Value, named_j, "phone.name=j") \
  X(Value, named_I, "phone.name=I") X(Value, named_y, "phone.name=y") X(Value, named_Y, "phone.name=Y")          \
  X(Value, named_H, "phone.name=H") X(Value, named_e, "phone.name=e") X(Value, named_E, "phone.name=E")          \
  X(Value, named_E_nas, "phone.name=E~") X(Value, named_eu, "phone.name=eu") X(Value, named_oe, "phone.name=oe")  \
  X(Value, named_oe_nas, "phone.name=oe~") X(Value, named_a, "phone.name=a") X(Value, named_a_nas, "phone.name=a~") \
  X(Value, named_A, "phone.name=A") X(Value, named_c, "phone.name=c") X(Value, named_o, "phone.name=o")          \
  X(Value, named_u, "phone.name=u") X(Value, named_U, "phone.name=U") X(Text, lit_g, "acoustic.c_lit_g")         \
  X(Text, lit_p, "acoustic.c_lit_p") X(Text, lit_o, "acoustic.c_lit_o") X(Text, lit_j, "acoustic.c_lit_j")       \
  X(Streams, unit_a, "acoustic.c_unit_a") X(Streams, unit_b, "acoustic.c_unit_b") X(Short, f1s, "f1_start")     \
  X(Short, f1e, "f1_end") X(Short, f2s, "f2_start") X(Short, f2e, "f2_end") X(Short, f3s, "f3_start")            \
  X(Short, f3e, "f3_end") X(Short, f4s, "f4_start") X(Short, f4e, "f4_end") X(Table<RF1>, f1, "canfren_r_f1")    \
  X(Table<RF2End>, f2, "canfren_r_f2_end") X(Table<RF3End>, f3, "canfren_r_f3_end") X(Table<RF4>, f4, "canfren_r_f4") \
  X(Table<RPhraseStart>, phrase_start, "canfren_r_phrase_start")
RVM_USES(CoarticUses, COARTIC_USES);

// An r reaches toward the vowel after it; at a phrase's start it opens
// from a start of its own, and after a stop at a word's end it holds flat.
bool coarticulate_can_r(rvm::Rule& r, const CoarticUses& u) {
  const Segment<CoarticUses> n(r, u, Segment<CoarticUses>::Unfenced{});
  const auto prev = n.prev(), next = n.next(), next2 = n.after_next();
  // Leaves before any cell is written, so between two consonants the formants set earlier stand.
  // Moving the clearing loop above this line would wipe them.
  if (n.holds(is(u.con), prev) && n.holds(is(u.con), next)) return false;
  // All four are cleared, but the two ends are always filled again below. The starts stay without
  // a target unless one of the last two branches sets them.
  for (const rvm::use::Short* f : {&u.f2s, &u.f2e, &u.f3s, &u.f3e}) f->set(r, kNoTarget);
  const int16_t f1 = u.f1[n.holds(is(u.high) && is(u.front), next)  ? RF1::high_front
                          : n.holds(is(u.high) && is(u.back), next) ? RF1::high_back
                                                                     : RF1::other]
                         .f1;
  // F1 is level across the r, set by the height and backness of the next phone, unless a phrase
  // start replaces the start value below.
  u.f1s.set(r, f1), u.f1e.set(r, f1);
  using T = RF2End;
  // The one case that looks two phones ahead: lit_g next, followed by lit_p or lit_o.
  const bool w_then_a = n.holds(named(u.lit_g), next) && n.holds(named(u.lit_p) || named(u.lit_o), next2);
  // Read from the top, so a phone of class con takes the consonant row even when its name is
  // listed further down. All the tests are worked out before the loop; they only read, so that
  // costs time and nothing else.
  const std::pair<bool, T::Row> by_next[] = {
      {n.holds(is(u.con), next), T::consonant},
      {n.holds(is(u.named_i) || is(u.named_j), next), T::i_j},
      {n.holds(is(u.named_I), next), T::I},
      {n.holds(is(u.named_y) || is(u.named_Y) || is(u.named_H), next), T::y_Y_H},
      {n.holds(is(u.named_e), next), T::e},
      {n.holds(is(u.named_E) || is(u.named_E_nas), next), T::E},
      {n.holds(is(u.named_eu), next), T::eu},
      {n.holds(is(u.named_oe) || is(u.named_oe_nas), next), T::oe},
      {n.holds(is(u.named_a), next), T::a},
      {w_then_a, T::w_then_a},
      {n.holds(is(u.named_a_nas), next), T::a_nas},
      {n.holds(is(u.named_A), next), T::A},
      {n.holds(is(u.named_c), next), T::c},
      {n.holds(is(u.named_o) || is(u.named_u), next), T::o_u},
      {n.holds(is(u.named_U), next), T::U}};
  // Stays in force when there is no match, so F2 always gets an end value.
  T::Row row = T::other;
  for (const auto& [holds, line] : by_next)
    if (holds) {
      row = line;
      break;
    }
  u.f2e.set(r, u.f2[row].f2);
  // F3 needs far fewer cases than F2: two names have rows and everything else shares one.
  u.f3e.set(r, u.f3[n.holds(is(u.named_i), next)       ? RF3End::i
                    : n.holds(is(u.named_E_nas), next) ? RF3End::E_nas
                                                       : RF3End::other]
                   .f3);
  const int16_t f4 = u.f4[RF4::both].f4;
  u.f4s.set(r, f4), u.f4e.set(r, f4);
  // Only the starts change, so the formants move from the phrase_start values to the ends chosen
  // above. This test comes first, so an r that is both phrase-initial and after a stop opens from
  // these values.
  if (n.edge_before(u.unit_b) || n.holds(named(u.lit_j), prev)) {
    const RPhraseStart::Values& s = u.phrase_start[RPhraseStart::start];
    u.f1s.set(r, s.f1), u.f2s.set(r, s.f2), u.f3s.set(r, s.f3), u.f4s.set(r, s.f4);
  } else if (n.holds(is(u.stop), prev) && n.edge_after(u.unit_a)) {
    // Copies each end back to its start, which makes F2 and F3 level. It depends on f2e and f3e
    // having been filled above, so it can't move ahead of them.
    u.f2s.set(r, u.f2e.get(r)), u.f3s.set(r, u.f3e.get(r));
  }
  return true;
}

#define CODA_AV_USES(X)                                                                                         \
  X(Stream, phone, "phone") X(Ptr, left, "seg_ptr") X(Ptr, right, "seg_end_ptr")                               \
  X(Value, glid, "phone.manner_of_artic=glid") X(Value, stop, "phone.manner_of_artic=stop")                    \
  X(Value, high, "phone.height=high") X(Value, mid, "phone.height=mid") X(Value, front, "phone.backness=front") \
  X(Value, back, "phone.backness=back") X(Text, lit_j, "acoustic.c_lit_j") X(Short, av, "av_target")          \
  X(Table<RCodaAV>, values, "canfren_r_coda_av")
RVM_USES(CodaAVUses, CODA_AV_USES);

// A closing r's voicing, from the vowel it closes or the glide after it.
bool adjust_coda_r_AV(rvm::Rule& r, const CodaAVUses& u) {
  const Segment<CodaAVUses> n(r, u, Segment<CodaAVUses>::Unfenced{});
  using C = RCodaAV;
  const auto prev = n.prev(), next = n.next();
  // A glide after the r outranks any vowel before it. The high back test comes before the plain
  // high one, and mid front before mid, so the wider row catches what the narrower one left; the
  // other way round, the narrower rows would never be reached.
  const C::Row row = n.holds(is(u.glid), next)                              ? C::before_glide
                     : n.holds(is(u.high) && is(u.back), prev)              ? C::after_high_back
                     : n.holds(is(u.high), prev)                            ? C::after_high
                     : n.holds(is(u.mid) && is(u.front), prev)              ? C::after_mid_front
                     : n.holds(is(u.mid), prev)                             ? C::after_mid
                     : n.holds(is(u.stop), prev) && n.holds(named(u.lit_j), next) ? C::stop_before_pause
                                                                            : C::other;
  u.av.set(r, u.values[row].av);
  return true;
}

}  // namespace

// The rules reach one another through r.call and the names given as strings in their use lists,
// not by direct C++ calls, so a rule and the strings that name it have to be kept in step.
RVM_SHARED(fren_ph_r);
RVM_SHARED(canfren_ph_r);
RVM_SHARED(do_canfren_intervocalic_r);
RVM_SHARED(do_canfren_r_glide);
RVM_SHARED(do_canfren_r_coda);
RVM_SHARED(do_canfren_phrase_initial_r);
RVM_SHARED(do_canfren_phrase_final_r);
RVM_SHARED(do_canfren_cons_clust_r);
RVM_SHARED(coarticulate_can_r);
RVM_SHARED(adjust_coda_r_AV);

}  // namespace frca61::r_and_sources
