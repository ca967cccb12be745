// The fricatives and the flap: F1, the place's locus, the frication source
// (overall and parallel amplitudes), its weakening before the pause, and
// for the voiced ones their voicing and the time at which it stops.
#include <cstdint>
#include <type_traits>
#include <utility>

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace enus61 {
namespace acoustic {
namespace {

using rvm::Real;

// s has two pause weakenings: eng_ph_s takes weakening after a t and weakening_else after anything
// else, or when no phone precedes.
#define FRICATIVE_S_COLUMNS(C) C(value, F1_start) C(value, F1_end) C(value, AF) C(value, weakening) C(value, weakening_else)
#define FRICATIVE_S_ROWS(R) R(s, "s")
RVM_TABLE(FricativeS, FRICATIVE_S_COLUMNS, FRICATIVE_S_ROWS);
// Each entry gives the kind of handle, the member name the code uses and the program's own name
// for it. The two can differ: the member AF stands for AF_target, not for the table column AF,
// which is reached through v.
#define FRIC_S_USES(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Text, pause_phone, "pause_phone") \
  X(Text, con_t, "con_t") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, AF, "AF_target") \
  X(Rule, alv_locus, "eng_alv_Fv") \
  X(Rule, modulate, "modulate_noise") \
  X(Table<FricativeS>, fricative, "fricatives")
RVM_USES(FricSUses, FRIC_S_USES);

// z has one pause weakening, so what precedes it changes its voicing but not how far its frication
// drops.
#define FRICATIVE_Z_COLUMNS(C) C(value, F1_start) C(value, F1_end) C(value, AF) C(value, weakening)
#define FRICATIVE_Z_ROWS(R) R(z, "z")
RVM_TABLE(FricativeZ, FRICATIVE_Z_COLUMNS, FRICATIVE_Z_ROWS);
// The row comes from voiced_sibilants, the table that z shares with Z; the other rules here read
// fricatives.
#define FRIC_Z_USES(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Streams, word_edge, "word_edge") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Text, pause_phone, "pause_phone") \
  X(Text, con_d, "con_d") \
  X(Value, son, "phone.sonority=son") \
  X(Value, voic, "phone.voicing=voic") \
  X(Value, stop, "phone.manner_of_artic=stop") \
  X(Value, fric, "phone.manner_of_artic=fric") \
  X(Value, nas, "phone.manner_of_artic=nas") \
  X(Value, con, "phone.class=con") \
  X(Real, start, "seg_start_time") \
  X(Real, end, "seg_end_time") \
  X(Real, duration, "seg_duration") \
  X(Real, voicing_time, "pt_voicing_time") \
  X(Short, voiced_fric, "voiced_fric_flag") \
  X(Short, breath_factor, "breath_factor") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, AF, "AF_target") \
  X(Short, AV, "AV_target") \
  X(Short, TL, "TL_target") \
  X(Rule, alv_locus, "eng_alv_Fv") \
  X(Table<FricativeZ>, fricative, "voiced_sibilants")
RVM_USES(FricZUses, FRIC_Z_USES);
// The British z: at a word's end it is unvoiced even when no phone
// follows.
#define FRIC_Z_UK_USES(X) FRIC_Z_USES(X)
// The list is the same as the plain one. Only the separate type matters, since eng_ph_z compares
// its view type with this one to choose the British test.
RVM_USES(FricZUkUses, FRIC_Z_UK_USES);

// Only F1 comes from the table. The frication levels of S are constants in eng_ph_S, so a changed
// row does not alter them.
#define FRICATIVE_SH_COLUMNS(C) C(value, F1_start)
#define FRICATIVE_SH_ROWS(R) R(S, "S")
RVM_TABLE(FricativeSh, FRICATIVE_SH_COLUMNS, FRICATIVE_SH_ROWS);
#define FRIC_SH_USES(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Text, pause_phone, "pause_phone") \
  X(Text, con_t, "con_t") \
  X(Text, con_r, "con_r") \
  X(Value, front, "phone.backness=front") \
  X(Short, num_formants, "num_formants") \
  X(Short, F1_start, "F1_start") \
  X(Short, AF, "AF_target") \
  X(Short, A2F, "A2F_target") \
  X(Short, A3F, "A3F_target") \
  X(Short, A4F, "A4F_target") \
  X(Rule, pal_locus, "eng_pal_Fv") \
  X(Rule, modulate, "modulate_noise") \
  X(Table<FricativeSh>, fricative, "fricatives")
RVM_USES(FricShUses, FRIC_SH_USES);

// level_else is the A4F level for a voice whose female_voice is not 1; the column A4F holds the
// one for 1.
#define FRICATIVE_ZH_COLUMNS(C) C(value, F1_start) C(value, AF) C(value, A3F) C(value, A4F) C(value, level_else) C(value, weakening)
#define FRICATIVE_ZH_ROWS(R) R(Z, "Z")
RVM_TABLE(FricativeZh, FRICATIVE_ZH_COLUMNS, FRICATIVE_ZH_ROWS);
#define FRIC_ZH_USES(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Text, pause_phone, "pause_phone") \
  X(Text, con_r, "con_r") \
  X(Text, con_d, "con_d") \
  X(Value, son, "phone.sonority=son") \
  X(Value, nas, "phone.manner_of_artic=nas") \
  X(Value, tvoic, "phone.transition=tvoic") \
  X(Real, start, "seg_start_time") \
  X(Real, end, "seg_end_time") \
  X(Real, duration, "seg_duration") \
  X(Real, voicing_time, "pt_voicing_time") \
  X(Short, voiced_fric, "voiced_fric_flag") \
  X(Short, female, "female_voice") \
  X(Short, F1_start, "F1_start") \
  X(Short, AF, "AF_target") \
  X(Short, A3F, "A3F_target") \
  X(Short, A4F, "A4F_target") \
  X(Short, AV, "AV_target") \
  X(Rule, pal_locus, "eng_pal_Fv") \
  X(Rule, modulate, "modulate_noise") \
  X(Table<FricativeZh>, fricative, "voiced_sibilants")
RVM_USES(FricZhUses, FRIC_ZH_USES);
// The British Z: after a d of its syllable (the voiced affricate) it has no
// voicing of its own.
#define FRIC_ZH_UK_USES(X) \
  FRIC_ZH_USES(X) \
  X(Short, dialect, "eng_dialect") \
  X(Short, british, "dialect_british")
// The dialect pair exists only in this view, so code that reads it must sit under a compile-time
// test for this type, or the plain form would not compile.
RVM_USES(FricZhUkUses, FRIC_ZH_UK_USES);

#define FRICATIVE_F_COLUMNS(C) C(value, F1_start) C(value, F1_end) C(value, AF) C(value, AB) C(value, A1F) C(value, A2F) C(value, weakening)
#define FRICATIVE_F_ROWS(R) R(f, "f")
RVM_TABLE(FricativeF, FRICATIVE_F_COLUMNS, FRICATIVE_F_ROWS);
#define FRIC_F_USES(X) \
  X(Stream, phone, "phone") \
  X(Ptr, right, "seg_right_ptr") \
  X(Text, pause_phone, "pause_phone") \
  X(Short, female, "female_voice") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, AF, "AF_target") \
  X(Short, AB, "AB_target") \
  X(Short, A1F, "A1F_target") \
  X(Short, A2F, "A2F_target") \
  X(Rule, lab_locus, "eng_lab_Fv") \
  X(Table<FricativeF>, fricative, "fricatives")
RVM_USES(FricFUses, FRIC_F_USES);

#define FRICATIVE_V_COLUMNS(C) C(value, F1_start) C(value, F1_end) C(value, AF) C(value, AB) C(value, weakening)
#define FRICATIVE_V_ROWS(R) R(v, "v")
RVM_TABLE(FricativeV, FRICATIVE_V_COLUMNS, FRICATIVE_V_ROWS);
#define FRIC_V_USES(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Text, pause_phone, "pause_phone") \
  X(Text, con_r, "con_r") \
  X(Text, con_y, "con_y") \
  X(Text, con_d, "con_d") \
  X(Value, son, "phone.sonority=son") \
  X(Real, start, "seg_start_time") \
  X(Real, end, "seg_end_time") \
  X(Real, duration, "seg_duration") \
  X(Real, voicing_time, "pt_voicing_time") \
  X(Short, voiced_fric, "voiced_fric_flag") \
  X(Short, female, "female_voice") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, B2, "B2_target") \
  X(Short, B3, "B3_target") \
  X(Short, AF, "AF_target") \
  X(Short, AB, "AB_target") \
  X(Short, AV, "AV_target") \
  X(Short, aspiration, "AH_aspiration") \
  X(Rule, lab_locus, "eng_lab_Fv") \
  X(Table<FricativeV>, fricative, "fricatives")
RVM_USES(FricVUses, FRIC_V_USES);

// T carries burst levels beside the steady ones, and its single weakening is taken from both AF
// and AF_burst.
#define FRICATIVE_TH_COLUMNS(C) C(value, F1_start) C(value, F1_end) C(value, AF) C(value, AB) C(value, AF_burst) C(value, AB_burst) C(value, weakening)
#define FRICATIVE_TH_ROWS(R) R(T, "T")
RVM_TABLE(FricativeTh, FRICATIVE_TH_COLUMNS, FRICATIVE_TH_ROWS);
#define FRIC_TH_USES(X) \
  X(Stream, phone, "phone") \
  X(Ptr, right, "seg_right_ptr") \
  X(Text, pause_phone, "pause_phone") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, AF, "AF_target") \
  X(Short, AB, "AB_target") \
  X(Short, AF_burst, "AF_burst") \
  X(Short, AB_burst, "AB_burst") \
  X(Rule, intd_locus, "eng_intd_Fv") \
  X(Table<FricativeTh>, fricative, "fricatives")
RVM_USES(FricThUses, FRIC_TH_USES);

// Here level_else is a second AF level, unlike in the row of Z. There is no F1_end column, so the
// constructor writes no F1_end for D.
#define FRICATIVE_DH_COLUMNS(C) C(value, F1_start) C(value, AF) C(value, AB) C(value, level_else) C(value, weakening) C(value, F5_start)
#define FRICATIVE_DH_ROWS(R) R(D, "D")
RVM_TABLE(FricativeDh, FRICATIVE_DH_COLUMNS, FRICATIVE_DH_ROWS);
#define FRIC_DH_USES(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Streams, word_edge, "word_edge") \
  X(Text, pause_phone, "pause_phone") \
  X(Text, con_d, "con_d") \
  X(Value, son, "phone.sonority=son") \
  X(Real, start, "seg_start_time") \
  X(Real, end, "seg_end_time") \
  X(Real, duration, "seg_duration") \
  X(Real, voicing_time, "pt_voicing_time") \
  X(Short, voiced_fric, "voiced_fric_flag") \
  X(Short, breath_factor, "breath_factor") \
  X(Short, F1_start, "F1_start") \
  X(Short, F5_start, "F5_start") \
  X(Short, AF, "AF_target") \
  X(Short, AB, "AB_target") \
  X(Short, AV, "AV_target") \
  X(Short, TL, "TL_target") \
  X(Rule, intd_locus, "eng_intd_Fv") \
  X(Table<FricativeDh>, fricative, "fricatives")
RVM_USES(FricDhUses, FRIC_DH_USES);

#define FRICATIVE_FLAP_COLUMNS(C) C(value, F1_start) C(value, F1_end) C(value, AF_burst)
#define FRICATIVE_FLAP_ROWS(R) R(F, "F")
RVM_TABLE(FricativeFlap, FRICATIVE_FLAP_COLUMNS, FRICATIVE_FLAP_ROWS);
// The flap lists no phone stream and no segment pointers. That compiles because the members of a
// class template are instantiated only when called, and eng_ph_F calls none that looks at
// neighbours.
#define FRIC_FLAP_USES(X) \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, AF_burst, "AF_burst") \
  X(Short, AV, "AV_target") \
  X(Short, TL, "TL_target") \
  X(Rule, alv_locus, "eng_alv_Fv") \
  X(Table<FricativeFlap>, fricative, "fricatives")
RVM_USES(FricFlapUses, FRIC_FLAP_USES);


// A fricative rule's segment: U is the rule's view, whose table handle
// fricative has the rule's one row of the fricatives table, with the
// columns its row gives a value (a column the shape leaves out is one the
// row leaves alone).
template <class U>
class Fricative {
 public:
  // Writes the formant edges and then calls the locus rule, so that rule runs with this row's F1
  // already in place. Building the object therefore changes the program's variables, and it must
  // come before any step meant to override the locus. A column missing from the row's shape drops
  // its line at compile time; a column that is present needs a variable of the same name in the
  // view.
  Fricative(rvm::Rule& r, const U& u, const rvm::use::Rule& locus) : r_(r), u_(u), v(u.fricative.rows.front()) {
    if constexpr (requires { v.F5_start; }) put(u.F5_start, v.F5_start);
    if constexpr (requires { v.F1_start; }) put(u.F1_start, v.F1_start);
    if constexpr (requires { v.F1_end; }) put(u.F1_end, v.F1_end);
    r.call(locus);
  }
  // The row's frication amplitudes.
  void amplitudes() const {
    // A new amplitude column takes effect only if it has a line here. A3F and A4F have none, so
    // eng_ph_Z writes them itself.
    if constexpr (requires { v.AF; }) put(u_.AF, v.AF);
    if constexpr (requires { v.AB; }) put(u_.AB, v.AB);
    if constexpr (requires { v.A1F; }) put(u_.A1F, v.A1F);
    if constexpr (requires { v.A2F; }) put(u_.A2F, v.A2F);
    if constexpr (requires { v.AF_burst; }) put(u_.AF_burst, v.AF_burst);
    if constexpr (requires { v.AB_burst; }) put(u_.AB_burst, v.AB_burst);
  }
  // "-" leaves the value as it was.
  void put(const rvm::use::Short& var, int16_t value) const {
    // The marker must be caught here, since a plain set would store it as if it were a level.
    if (value != rvm::kNoValue) var.set(r_, value);
  }
  // Subtracts from the variable's present value, not from the row's, so it has to follow the step
  // that sets the level. With AF at 58 and by at 5 it leaves 53.
  void lower(const rvm::use::Short& var, int16_t by) const { var.set(r_, static_cast<int16_t>(var.get(r_) - by)); }

  // The segment's own phone is the first one to the right of its left pointer. The tests from here
  // to before_pause move the rule's position to the phone they look at, so a bare r_.is or r_.text
  // afterwards refers to the phone of the latest test.
  bool self(const rvm::use::Value& v) const { return at(u_.left, rvm::rightwards, 0) && r_.is(v); }
  // A phone that is not there gives false, so a negated call such as !prev(x) is also true at the
  // edge of the chart. Callers that need a real phone test has_prev or has_next as well.
  bool prev(const rvm::use::Value& v) const { return at(u_.left, rvm::leftwards, 0) && r_.is(v); }
  bool next(const rvm::use::Value& v) const { return at(u_.right, rvm::rightwards, 0) && r_.is(v); }
  bool has_prev() const { return at(u_.left, rvm::leftwards, 0); }
  bool has_next() const { return at(u_.right, rvm::rightwards, 0); }
  bool prev_is(const rvm::use::Text& t) const { return at(u_.left, rvm::leftwards, 0) && r_.text(u_.phone, t); }
  // further counts the phones to skip: 0 tests the phone right after the segment, 1 the one after
  // that.
  bool next_is(const rvm::use::Text& t, int further = 0) const {
    return at(u_.right, rvm::rightwards, further) && r_.text(u_.phone, t);
  }
  bool before_pause() const { return next_is(u_.pause_phone); }

  // The voicing time of a segment too short for its rows: its middle.
  void half_point() const {
    // For a start of 100 and a duration of 60 this gives 130.
    u_.voicing_time.set(r_, u_.start.get(r_) + u_.duration.get(r_) * Real(5) / Real(10));
  }
  // Each call overwrites the voicing time, so where two conditions hold the later one decides.
  void voiced_until(Real t) const { u_.voicing_time.set(r_, t); }
  // A duration of exactly 80 still counts as short. The bound is twice the 40 that the rules take
  // from either side.
  bool long_segment() const { return u_.duration.get(r_) > Real(80); }
  // Voicing ends before a final pause, also across a final d.
  void final_devoicing() const {
    // Raises the flag and does not clear it otherwise; an earlier value stays when no pause
    // follows. In the second case the d must be the very next phone and the pause the one after
    // it.
    if (before_pause() || (next_is(u_.con_d) && next_is(u_.pause_phone, 1))) u_.voiced_fric.set(r_, 1);
  }
  // Voicing time of v and D: voiced from a sonorant before it, up to a
  // sonorant after it.
  void procedure_a() const {
    // The order of the two tests matters. For a segment from 200 to 300 with a duration of 100, a
    // sonorant before gives 240, and a sonorant after replaces that with 260. With no sonorant on
    // either side the voicing time keeps the value it had.
    if (!long_segment()) return half_point();
    if (prev(u_.son)) voiced_until(u_.start.get(r_) + Real(40));
    if (next(u_.son)) voiced_until(u_.end.get(r_) - Real(40));
  }

 private:
  bool at(const rvm::use::Ptr& from, rvm::Dir d, int further) const {
    // scan sets the rule's position at the pointer and token_next finds the phone in that
    // direction; both must succeed before a caller may test the phone.
    if (!(r_.scan(from, u_.phone, d) && r_.token_next(u_.phone))) return false;
    // Each further step passes over the phone just found and needs another behind it, so running
    // out of phones gives false rather than the last phone reached.
    for (int i = 0; i < further; ++i)
      if (!(r_.over_token() && r_.token_next(u_.phone))) return false;
    return true;
  }
  // Both references are borrowed, so the object must not outlive the rule call that builds it.
  rvm::Rule& r_;
  const U& u_;

 public:
  // The fricative's row.
  const std::remove_cvref_t<decltype(std::declval<const U&>().fricative.rows.front())>& v;
};

// The frication of s. Its level is settled, pause weakening included, before modulate_noise is
// called, which happens for each s and not only next to a t.
bool eng_ph_s(rvm::Rule& r, const FricSUses& u) {
  const Fricative f(r, u, u.alv_locus);
  f.amplitudes();
  // A source that is off stays at 0 instead of being pushed below it. The t is looked for without
  // regard to syllable edges, so a t that closes the syllable before also selects the smaller set
  // of columns' weakening entry.
  if (u.AF.get(r) != 0 && f.before_pause()) f.lower(u.AF, f.prev_is(u.con_t) ? f.v.weakening : f.v.weakening_else);
  r.call(u.modulate);
  return true;
}

// One body serves both forms of z. It sets the frication, then the voicing amplitude AV, then the
// time at which voicing stops, and last the flag and the tilt. The voicing time is worked out even
// when AV came out as 0.
template <class U>
bool eng_ph_z(rvm::Rule& r, const U& u) {
  constexpr bool british = std::is_same_v<U, FricZUkUses>;
  const Fricative f(r, u, u.alv_locus);
  f.amplitudes();
  if (u.AF.get(r) != 0 && f.before_pause()) f.lower(u.AF, f.v.weakening);
  // Taken once up front because both branches of the AV choice below need it.
  const bool word_edge_after = r.synced(u.right, u.word_edge);
  // The fully voiced level, which stays when neither test below holds, as for a z between two
  // voiced phones inside a word.
  int16_t av = 37;
  // The first test must come first: a word-final z between sonorants keeps a reduced voicing of
  // 30, although the word edge alone would set 0 in the second. The second silences z at a word's
  // end, when it is not voiced itself, before a phone that is not voiced, after a voiceless stop
  // of its own syllable, and between a nasal and the pause. The British form differs only where no
  // phone follows at a word edge.
  if (f.prev(u.son) && word_edge_after && f.next(u.son))
    av = 30;
  else if (((british || f.has_next()) && word_edge_after) || !f.self(u.voic) || (f.has_next() && !f.next(u.voic)) ||
           (!r.synced(u.left, u.syllable_edge) && f.prev(u.stop) && !f.prev(u.voic)) || (f.prev(u.nas) && f.before_pause()))
    av = 0;
  u.AV.set(r, av);
  // Voicing time: before the pause by what precedes; else from and to the
  // sonorants around it.
  if (!f.long_segment()) {
    f.half_point();
  } else if (f.before_pause()) {
    // Voicing lasts longest after a nasal, 70 from the start, then 50 after a voiced fricative and
    // 40 after anything else. A start of 200 gives 270, 250 or 240.
    f.voiced_until(u.start.get(r) + Real(f.prev(u.nas) ? 70 : f.prev(u.voic) && f.prev(u.fric) ? 50 : 40));
  } else if (f.prev(u.son) && f.next(u.con) && !f.next(u.son)) {
    // Between a sonorant and a consonant that is not a sonorant, voicing stops at the middle. This
    // case has to precede the next one, which would otherwise take it and stop after 20.
    f.half_point();
  } else if (f.prev(u.son) || f.prev(u.nas)) {
    // The sonorant test inside decides for a phone that is both sonorant and nasal, giving 20; the
    // 40 is left for a nasal not marked as sonorant.
    f.voiced_until(u.start.get(r) + Real(f.prev(u.son) ? 20 : 40));
    // A sonorant on the far side replaces the time just set, so voicing runs through to 40 before
    // the end.
    if (f.next(u.son)) f.voiced_until(u.end.get(r) - Real(40));
  } else if (f.next(u.son)) {
    f.voiced_until(u.end.get(r) - Real(40));
  }
  f.final_devoicing();
  // A breath factor below 1 leaves the tilt as it was.
  if (u.breath_factor.get(r) >= 1) u.TL.set(r, u.breath_factor.get(r));
  return true;
}

// The frication of S, set from constants. The parallel levels depend on the number of formants and
// on an r after a t and S; the overall level depends on the pause.
bool eng_ph_S(rvm::Rule& r, const FricShUses& u) {
  const Fricative f(r, u, u.pal_locus);
  // This A2F survives only outside the case below, which writes its own 60 whatever the number of
  // formants.
  u.A2F.set(r, u.num_formants.get(r) == 3 ? 59 : 0);
  // S and r must share a syllable. The syllable edge on the left is not tested here, unlike in the
  // affricate test at the end.
  if (f.prev_is(u.con_t) && !r.synced(u.right, u.syllable_edge) && f.next_is(u.con_r)) {
    u.A2F.set(r, 60), u.A3F.set(r, 62), u.A4F.set(r, 0);
  } else {
    u.A3F.set(r, 62), u.A4F.set(r, 59);
  }
  u.AF.set(r, 58);
  // Before the pause 58 becomes 56 after a front phone and 53 after any other.
  if (f.before_pause() && u.AF.get(r) != 0) f.lower(u.AF, f.prev(u.front) ? 2 : 5);
  // The release of a t into S (the affricate) rises and falls.
  if (f.has_prev() && f.prev_is(u.con_t) && !r.synced(u.left, u.syllable_edge)) r.call(u.modulate);
  return true;
}

// One body for both forms of Z. The steps that follow the voicing write A3F and A4F and then
// settle the affricate, which may replace the AF level set at the top.
template <class U>
bool eng_ph_Z(rvm::Rule& r, const U& u) {
  const Fricative f(r, u, u.pal_locus);
  f.put(u.AF, f.v.AF);
  if (u.AF.get(r) != 0 && f.before_pause()) f.lower(u.AF, f.v.weakening);
  // Stays false in the plain form, whose view has no dialect to ask. In the British form the
  // variety is still checked at run time, and the d must belong to the same syllable.
  bool unvoiced_after_d = false;
  if constexpr (std::is_same_v<U, FricZhUkUses>)
    unvoiced_after_d = u.dialect.get(r) == u.british.get(r) && !r.synced(u.left, u.syllable_edge) && f.prev_is(u.con_d);
  // When neither test holds AV keeps its earlier value; there is no default level here as there is
  // for z.
  if (unvoiced_after_d)
    u.AV.set(r, 0);
  else if (f.prev(u.tvoic) || f.self(u.tvoic))
    u.AV.set(r, 40);
  // Unlike z, Z has no separate times before the pause: a long one with no sonorant or nasal
  // before it and no sonorant after it keeps the voicing time it had.
  if (!f.long_segment()) {
    f.half_point();
  } else {
    if (f.prev(u.son) || f.prev(u.nas)) f.voiced_until(u.start.get(r) + Real(40));
    if (f.next(u.son)) f.voiced_until(u.end.get(r) - Real(40));
  }
  f.final_devoicing();
  f.put(u.A3F, f.v.A3F);
  // Written with set and not put, so both columns need a number; a "-" here would be stored as a
  // level.
  u.A4F.set(r, u.female.get(r) == 1 ? f.v.A4F : f.v.level_else);
  // After d (the voiced affricate): before r the frication is plain,
  // else it rises and falls unless the pause follows.
  if (f.has_prev() && !r.synced(u.left, u.syllable_edge) && f.prev_is(u.con_d)) {
    // The 50 replaces both the row's level and any weakening. An r across a syllable edge does not
    // count, and such a Z goes on to the modulated case.
    if (f.has_next() && !r.synced(u.right, u.syllable_edge) && f.next_is(u.con_r))
      u.AF.set(r, 50);
    else if (f.has_next() && !f.before_pause())
      r.call(u.modulate);
  }
  return true;
}

bool eng_ph_f(rvm::Rule& r, const FricFUses& u) {
  const Fricative f(r, u, u.lab_locus);
  f.amplitudes();
  // The pause weakening applies only when female_voice is 0; otherwise the row's level stands up
  // to the pause.
  if (u.female.get(r) == 0 && u.AF.get(r) != 0 && f.before_pause()) f.lower(u.AF, f.v.weakening);
  return true;
}

bool eng_ph_v(rvm::Rule& r, const FricVUses& u) {
  const Fricative f(r, u, u.lab_locus);
  f.amplitudes();
  if (u.female.get(r) == 0 && u.AF.get(r) != 0 && f.before_pause()) f.lower(u.AF, f.v.weakening);
  u.B2.set(r, 95);
  u.B3.set(r, 125);
  // Slightly stronger voicing before r or y, 33 against 30, with no check that they share the
  // syllable.
  u.AV.set(r, f.next_is(u.con_r) || f.next_is(u.con_y) ? 33 : 30);
  f.procedure_a();
  f.final_devoicing();
  // Only a pause right after the v adds aspiration. The case of a d in between, which
  // final_devoicing accepts, does not.
  if (f.before_pause()) u.aspiration.set(r, 30);
  return true;
}

bool eng_ph_T(rvm::Rule& r, const FricThUses& u) {
  const Fricative f(r, u, u.intd_locus);
  f.amplitudes();
  // Only the frication levels AF and AF_burst drop; the AB levels keep the row's values.
  if (f.before_pause()) {
    f.lower(u.AF, f.v.weakening);
    f.lower(u.AF_burst, f.v.weakening);
  }
  return true;
}

bool eng_ph_D(rvm::Rule& r, const FricDhUses& u) {
  const Fricative f(r, u, u.intd_locus);
  f.amplitudes();
  // Weaker frication where a word follows.
  if (!(f.has_next() && r.synced(u.right, u.word_edge))) u.AF.set(r, f.v.level_else);
  if (u.AF.get(r) != 0 && f.before_pause()) f.lower(u.AF, f.v.weakening);
  u.AV.set(r, 35);
  f.procedure_a();
  f.final_devoicing();
  // Tilt follows the breath factor only for a voiced segment, so this reads AV after it has been
  // set.
  if (u.AV.get(r) >= 1 && u.breath_factor.get(r) >= 1) u.TL.set(r, u.breath_factor.get(r));
  return true;
}

// The flap ignores its surroundings: it has fixed voicing and tilt, with F1 and the burst level
// from its row.
bool eng_ph_F(rvm::Rule& r, const FricFlapUses& u) {
  const Fricative f(r, u, u.alv_locus);
  f.amplitudes();
  u.AV.set(r, 35);
  u.TL.set(r, 35);
  return true;
}

}  // namespace
}  // namespace acoustic

using acoustic::eng_ph_D;
using acoustic::eng_ph_f;
using acoustic::eng_ph_F;
using acoustic::eng_ph_s;
using acoustic::eng_ph_S;
using acoustic::eng_ph_T;
using acoustic::eng_ph_v;

RVM_SHARED(eng_ph_s);
// A template has no single function to register, so the instance is named together with the view
// it is built for.
RVM_SHARED_AS(eng_ph_z, acoustic::eng_ph_z<acoustic::FricZUses>);
RVM_SHARED(eng_ph_S);
RVM_SHARED_AS(eng_ph_Z, acoustic::eng_ph_Z<acoustic::FricZhUses>);
// The British forms, which the UK program binds in their rows of the rules.
RVM_SHARED_DECL(eng_ph_z_uk);
// The C++ name differs so that both forms can exist side by side, but the rule's name is the same
// string as the plain form's. A program should bind one of the two for that name.
constexpr ::rvm::SharedRule eng_ph_z_uk_rule = ::rvm::shared_rule<acoustic::eng_ph_z<acoustic::FricZUkUses>>("eng_ph_z");
RVM_SHARED_DECL(eng_ph_Z_uk);
// Rule names are told apart by case: eng_ph_Z is this rule, eng_ph_z the one above.
constexpr ::rvm::SharedRule eng_ph_Z_uk_rule = ::rvm::shared_rule<acoustic::eng_ph_Z<acoustic::FricZhUkUses>>("eng_ph_Z");
RVM_SHARED(eng_ph_f);
RVM_SHARED(eng_ph_v);
RVM_SHARED(eng_ph_T);
RVM_SHARED(eng_ph_D);
RVM_SHARED(eng_ph_F);

}  // namespace enus61
