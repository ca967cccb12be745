// The consonant values dispatcher and the stops: the dispatcher
// picks a consonant's target rule by its phone, lets it write the
// segment's targets, corrects aspiration and frication for a breathy voice
// and emits the segment; the stop rules set F1, call their place's locus
// (the voiced ones also give the closure a voice bar) and decide the
// release: the burst's frication and spectrum, and the aspiration or the
// final voiced release after it.
#include <cstdint>
#include <type_traits>

#include "Engine/Languages/enus61/acoustic/segment.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace enus61 {
namespace acoustic {
namespace {

// Each entry gives the kind of object, the member the C++ code uses and, in quotes, the name the
// program knows it by. Rules are bound by that name, which is why the entries eng_ph_t and
// eng_ph_p can lead to the American or the British form without any change here.
#define ENG_CON_VALS_USES(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Short, breath_factor, "breath_factor") \
  X(Short, AF, "AF_target") \
  X(Short, aspiration, "AH_aspiration") \
  X(Text, con_n, "con_n") \
  X(Text, con_t, "con_t") \
  X(Text, con_s, "con_s") \
  X(Text, con_d, "con_d") \
  X(Text, con_k, "con_k") \
  X(Text, con_r, "con_r") \
  X(Text, con_f, "con_f") \
  X(Text, con_p, "con_p") \
  X(Text, con_z, "con_z") \
  X(Text, con_v, "con_v") \
  X(Text, con_D, "con_D") \
  X(Text, con_m, "con_m") \
  X(Text, con_w, "con_w") \
  X(Text, con_F, "con_F") \
  X(Text, con_b, "con_b") \
  X(Text, con_l, "con_l") \
  X(Text, con_g, "con_g") \
  X(Text, con_S, "con_S") \
  X(Text, con_G, "con_G") \
  X(Text, con_y, "con_y") \
  X(Text, con_T, "con_T") \
  X(Text, con_Z, "con_Z") \
  X(Text, con_glot, "con_glot") \
  X(Rule, ph_n, "eng_ph_n") \
  X(Rule, ph_t, "eng_ph_t") \
  X(Rule, ph_s, "eng_ph_s") \
  X(Rule, ph_d, "eng_ph_d") \
  X(Rule, ph_k, "eng_ph_k") \
  X(Rule, ph_r, "eng_ph_r") \
  X(Rule, ph_f, "eng_ph_f") \
  X(Rule, ph_p, "eng_ph_p") \
  X(Rule, ph_z, "eng_ph_z") \
  X(Rule, ph_v, "eng_ph_v") \
  X(Rule, ph_D, "eng_ph_D") \
  X(Rule, ph_m, "eng_ph_m") \
  X(Rule, ph_w, "eng_ph_w") \
  X(Rule, ph_F, "eng_ph_F") \
  X(Rule, ph_b, "eng_ph_b") \
  X(Rule, ph_l, "eng_ph_l") \
  X(Rule, ph_g, "eng_ph_g") \
  X(Rule, ph_S, "eng_ph_S") \
  X(Rule, ph_G, "eng_ph_G") \
  X(Rule, ph_y, "eng_ph_y") \
  X(Rule, ph_T, "eng_ph_T") \
  X(Rule, ph_Z, "eng_ph_Z") \
  X(Rule, glot_stop, "eng_glot_stop") \
  X(Rule, breathy, "adjust_AH_AF_for_TLv_w") \
  X(Rule, emit, "insert_acoustic_vals")
RVM_USES(EngConValsUses, ENG_CON_VALS_USES);

bool eng_con_vals(rvm::Rule& r, const EngConValsUses& u) {
  // Each pair joins a phone's text to the rule that writes its targets. A new consonant needs its
  // Text, its Rule and a pair here; a phone without a pair is still emitted, with whatever targets
  // stand at that moment.
  const std::pair<const rvm::use::Text*, const rvm::use::Rule*> selectors[] = {
      {&u.con_n, &u.ph_n}, {&u.con_t, &u.ph_t}, {&u.con_s, &u.ph_s}, {&u.con_d, &u.ph_d},
      {&u.con_k, &u.ph_k}, {&u.con_r, &u.ph_r}, {&u.con_f, &u.ph_f}, {&u.con_p, &u.ph_p},
      {&u.con_z, &u.ph_z}, {&u.con_v, &u.ph_v}, {&u.con_D, &u.ph_D}, {&u.con_m, &u.ph_m},
      {&u.con_w, &u.ph_w}, {&u.con_F, &u.ph_F}, {&u.con_b, &u.ph_b}, {&u.con_l, &u.ph_l},
      {&u.con_g, &u.ph_g}, {&u.con_S, &u.ph_S}, {&u.con_G, &u.ph_G}, {&u.con_y, &u.ph_y},
      {&u.con_T, &u.ph_T}, {&u.con_Z, &u.ph_Z}, {&u.con_glot, &u.glot_stop}};
  // The scan starts again from the segment's left edge for each selector, so a text test that
  // failed cannot shift the place where the next one looks.
  for (const auto& [selector, rule] : selectors)
    if (r.scan(u.left, u.phone, rvm::rightwards) && r.text(u.phone, *selector)) {
      // The target rule has to run before the breath correction and the emission, because both
      // work on the values it leaves. The loop stops at the first match, so at most one target
      // rule runs for a segment.
      r.call(*rule);
      break;
    }
  // With breath_factor 2, AF_target 0 and an aspiration of 47 the correction is called; with both
  // amplitudes at 0 it is skipped. A stop's burst is held in AF_burst, which this test does not
  // read, so a stop gets here through its aspiration or an AF_target that is already above 0.
  if (u.breath_factor.get(r) >= 1 && (u.AF.get(r) > 0 || u.aspiration.get(r) > 0)) r.call(u.breathy);
  // Emission comes last and does not depend on a selector having matched. Its result is not passed
  // on: the dispatcher reports true either way.
  r.call(u.emit);
  return true;
}

// The columns are burst amplitudes that Stop::burst copies to the shorts of the same name with
// _burst added. A column added here also needs its short in the rule's view, and a matching line
// in Stop::burst.
#define T_BURST_COLUMNS(C) C(value, AF) C(value, A2F) C(value, A3F) C(value, A5F)
// The quoted strings are the row names of the program's table. The order of the rows here does not
// decide which one wins; that is settled by the chain of tests in eng_ph_t. The generated Row type
// also has row_count, one past the last row, which the t and p rules use as a mark.
#define T_BURST_ROWS(R) \
  R(before_closure, "before_closure") \
  R(before_r_across, "before_r_across") \
  R(before_pause, "before_pause") \
  R(before_S, "before_S") \
  R(before_w_across, "before_w_across") \
  R(before_s_across, "before_s_across") \
  R(before_velar, "before_velar") \
  R(before_labial, "before_labial") \
  R(aspirated_before_sonorant, "aspirated_before_sonorant") \
  R(other, "other")
RVM_TABLE(TBurst, T_BURST_COLUMNS, T_BURST_ROWS);

// There is no A5F column, so a k leaves A5F_burst as it found it.
#define K_BURST_COLUMNS(C) C(value, AF) C(value, A2F) C(value, A3F)
#define K_BURST_ROWS(R) \
  R(before_velar, "before_velar") \
  R(before_w, "before_w") \
  R(before_r, "before_r") \
  R(before_i, "before_i") \
  R(before_e_or_y, "before_e_or_y") \
  R(before_front, "before_front") \
  R(before_central, "before_central") \
  R(before_vowel, "before_vowel") \
  R(before_t, "before_t") \
  R(before_l, "before_l") \
  R(in_syllable, "in_syllable") \
  R(across_before_stop, "across_before_stop") \
  R(across_before_nasal, "across_before_nasal") \
  R(across_before_fricative, "across_before_fricative") \
  R(after_front_before_pause, "after_front_before_pause") \
  R(after_central_before_front, "after_central_before_front") \
  R(after_central, "after_central") \
  R(after_R_or_r, "after_R_or_r") \
  R(across_before_y, "across_before_y") \
  R(across_before_front, "across_before_front") \
  R(across_before_pause, "across_before_pause") \
  R(across_other, "across_other")
RVM_TABLE(KBurst, K_BURST_COLUMNS, K_BURST_ROWS);

// Aspiration has a table apart from the burst because the two are chosen by different conditions:
// a k takes one row from each, and the aspiration row is looked up just for an aspirated k.
#define K_ASPIRATION_COLUMNS(C) C(value, AH)
#define K_ASPIRATION_ROWS(R) \
  R(before_pause_after_i_or_e, "before_pause_after_i_or_e") \
  R(before_pause, "before_pause") \
  R(before_r, "before_r") \
  R(before_y_across, "before_y_across") \
  R(before_front, "before_front") \
  R(before_y, "before_y") \
  R(other, "other")
RVM_TABLE(KAspiration, K_ASPIRATION_COLUMNS, K_ASPIRATION_ROWS);

// A p's table gives the frication alone; the bypass amplitude is a constant in eng_ph_p.
#define P_BURST_COLUMNS(C) C(value, AF)
#define P_BURST_ROWS(R) \
  R(before_labial, "before_labial") \
  R(after_word_edge_before_vowel, "after_word_edge_before_vowel") \
  R(aspirated_before_liquid, "aspirated_before_liquid") \
  R(before_stressed_l, "before_stressed_l") \
  R(word_end_after_front, "word_end_after_front") \
  R(other, "other")
RVM_TABLE(PBurst, P_BURST_COLUMNS, P_BURST_ROWS);

#define D_BURST_COLUMNS(C) C(value, AF) C(value, A2F) C(value, A3F) C(value, A5F)
#define D_BURST_ROWS(R) \
  R(before_alveolar, "before_alveolar") \
  R(between_sonorant_and_stop, "between_sonorant_and_stop") \
  R(before_stop, "before_stop") \
  R(final_before_y_or_w, "final_before_y_or_w") \
  R(final_before_r, "final_before_r") \
  R(final, "final") \
  R(before_r, "before_r") \
  R(before_nasal, "before_nasal") \
  R(after_nasal, "after_nasal") \
  R(other, "other")
RVM_TABLE(DBurst, D_BURST_COLUMNS, D_BURST_ROWS);

// The fourth column is A4F here, where t and d have A5F; Stop::burst finds out at compile time
// which of them a row has.
#define G_BURST_COLUMNS(C) C(value, AF) C(value, A2F) C(value, A3F) C(value, A4F)
#define G_BURST_ROWS(R) \
  R(before_velar, "before_velar") \
  R(before_r, "before_r") \
  R(before_r_across, "before_r_across") \
  R(before_obstruent, "before_obstruent") \
  R(before_pause, "before_pause") \
  R(in_syllable, "in_syllable") \
  R(after_r, "after_r") \
  R(other, "other")
RVM_TABLE(GBurst, G_BURST_COLUMNS, G_BURST_ROWS);

#define B_BURST_COLUMNS(C) C(value, AF)
#define B_BURST_ROWS(R) \
  R(before_labial, "before_labial") \
  R(before_pause, "before_pause") \
  R(before_unstressed, "before_unstressed") \
  R(before_stressed_vowel, "before_stressed_vowel") \
  R(other, "other")
RVM_TABLE(BBurst, B_BURST_COLUMNS, B_BURST_ROWS);


// A stop's neighbourhood: tests on the stop, the phones before it and the
// phone after it; a phone that is not there matches nothing. U is the stop
// rule's view (each rule's own, below: the phones and boundaries it asks
// about and the values it sets).
template <class U>
class Stop {
 public:
  // The object keeps references and must not outlive the rule call that made it. Its tests are
  // const but move the scan held by the rule: an r.is or r.field_eq that follows speaks of the
  // phone found by the latest test, so each question about another phone has to begin with its own
  // self, prev or next.
  Stop(rvm::Rule& r, const U& u) : r_(r), u_(u) {}
  bool self() const { return at(u_.left, rvm::rightwards); }
  bool prev() const { return at(u_.left, rvm::leftwards); }
  // Goes on from where prev left the scan: it steps over that phone and asks for one more, so it
  // fails if either of the two is not there.
  bool prev2() const { return prev() && r_.over_token() && r_.token_next(u_.phone); }
  bool next() const { return at(u_.right, rvm::rightwards); }
  // The scan is repeated for each text, and the first match ends the search. The result is false
  // for an empty list and when no phone follows, so a negated call also holds at the end of the
  // material.
  bool next_is(std::initializer_list<const rvm::use::Text*> ts) const {
    for (const rvm::use::Text* t : ts)
      if (next() && r_.text(u_.phone, *t)) return true;
    return false;
  }
  bool prev_is(std::initializer_list<const rvm::use::Text*> ts) const {
    for (const rvm::use::Text* t : ts)
      if (prev() && r_.text(u_.phone, *t)) return true;
    return false;
  }
  // Asks about the position and not about a phone, so it can hold with nothing to the right. Rules
  // that need a real neighbour across the edge test next as well.
  bool edge_after(const rvm::use::Streams& l) const { return r_.synced(u_.right, l); }
  bool edge_before(const rvm::use::Streams& l) const { return r_.synced(u_.left, l); }
  // Needs next_right, which the view of the d alone has. Members of a class template are compiled
  // when used, so the other views work without it as long as their rules do not call this; the
  // same goes for next_syllable_is and release.
  bool after_next() const { return at(u_.next_right, rvm::rightwards); }
  bool after_next_is(const rvm::use::Text& t) const { return after_next() && r_.text(u_.phone, t); }
  // Leaves the scan on the stop itself, so a test of the following phone after this call has to
  // call next again, as the sonorant test in eng_ph_t does.
  bool aspirated() const { return self() && r_.is(u_.asp); }
  bool stress(int16_t s) const { return self() && r_.field_eq(u_.stress, s); }
  // The burst of a table row, by the columns its table has; "-" leaves a
  // value as it was.
  template <class Row>
  void burst(const Row& row) const {
    // AF is required of any table passed here, while the other columns are tried one by one. An
    // amplitude whose column is absent keeps its earlier value, just as one whose cell is empty
    // does.
    keep_or_set(u_.AF_burst, row.AF);
    if constexpr (requires { row.A2F; }) keep_or_set(u_.A2F_burst, row.A2F);
    if constexpr (requires { row.A3F; }) keep_or_set(u_.A3F_burst, row.A3F);
    if constexpr (requires { row.A4F; }) keep_or_set(u_.A4F_burst, row.A4F);
    if constexpr (requires { row.A5F; }) keep_or_set(u_.A5F_burst, row.A5F);
  }
  // The syllable token at a rightward scan from the stop's right edge has
  // the symbol's value.
  bool next_syllable_is(const rvm::use::Text& t) const {
    // Without a syllable token to the right the answer is false, so a stop at the very end does
    // not count as standing before an unstressed syllable.
    if (!(r_.scan(u_.right, u_.syllable, rvm::rightwards) && r_.token_next(u_.syllable))) return false;
    // One step is taken from the right edge itself, and what it yields must already be a token; a
    // mark gives false. In contrast, syllable_name keeps stepping until it meets a token.
    const uint32_t token = r_.step(u_.right.get(r_), u_.syllable);
    // Only the first 16 bits on each side are compared, so the text given should be a single
    // syllable symbol.
    return rvm::is_token(token) && pvv::load<int16_t>(rvm::tok_data(token)) == pvv::load<int16_t>(t.data());
  }
  // The called rule takes variables, so the numbers are first put in short locals. The order
  // matters: voicing first, then aspiration, so release(35, 40) asks for 35 of voicing and 40 of
  // aspiration.
  bool release(int16_t av, int16_t ah) const {
    const rvm::ShortVar a = r_.short_local(av), h = r_.short_local(ah);
    return r_.call(u_.release, a, h);
  }
  // Subtracts without a floor at 0, which is why several callers first check that the value is not
  // 0. A negative amount raises the value: eng_ph_p passes -5 to add 5.
  void lower(const rvm::use::Short& v, int16_t by) const { v.set(r_, static_cast<int16_t>(v.get(r_) - by)); }
  // Zero is a real value and is written; kNoValue alone means that the short stays as it is.
  void keep_or_set(const rvm::use::Short& v, int16_t value) const {
    if (value != rvm::kNoValue) v.set(r_, value);
  }

 private:
  // The common base of the phone tests: a missing phone gives false here, so the tests built on it
  // need no check of their own at the edges of the material.
  bool at(const rvm::use::Ptr& from, rvm::Dir d) const {
    return r_.scan(from, u_.phone, d) && r_.token_next(u_.phone);
  }
  rvm::Rule& r_;
  const U& u_;
};

// Stop reads left, right, asp, son and stress by these member names, so they must be the same in
// each view whose rule uses the matching test. There is no voice bar or release rule in this list,
// as a t calls neither.
#define STOP_T_USES(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Streams, word_edge, "word_edge") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Value, asp, "phone.transition=asp") \
  X(Value, son, "phone.sonority=son") \
  X(Field, stress, "phone.stress") \
  X(Text, con_t, "con_t") \
  X(Text, con_d, "con_d") \
  X(Text, con_n, "con_n") \
  X(Text, con_y, "con_y") \
  X(Text, con_m, "con_m") \
  X(Text, con_l, "con_l") \
  X(Text, con_r, "con_r") \
  X(Text, con_S, "con_S") \
  X(Text, con_w, "con_w") \
  X(Text, con_s, "con_s") \
  X(Text, con_g, "con_g") \
  X(Text, con_k, "con_k") \
  X(Text, con_b, "con_b") \
  X(Text, con_p, "con_p") \
  X(Text, pause_phone, "pause_phone") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, AF_burst, "AF_burst") \
  X(Short, A2F_burst, "A2F_burst") \
  X(Short, A3F_burst, "A3F_burst") \
  X(Short, A5F_burst, "A5F_burst") \
  X(Short, aspiration, "AH_aspiration") \
  X(Short, word_stress_level, "word_stress_level") \
  X(Short, no_stress, "no_stress") \
  X(Rule, alv_locus, "eng_alv_Fv") \
  X(Table<TBurst>, t_burst, "t_burst")
RVM_USES(StopTUses, STOP_T_USES);
// The British t: released into a lateral of its syllable it has a burst of
// its own (a row of the program's t_burst that US English has not), and
// its aspiration before a word edge is weaker.
#define T_BURST_BRITISH_ROWS(R) R(lateral_release, "lateral_release")
// This is a second, one-row look at the table that TBurst also reads: both are bound to the name
// t_burst. Keeping the row apart lets the American view bind without having it.
RVM_TABLE(TBurstBritish, T_BURST_COLUMNS, T_BURST_BRITISH_ROWS);
#define STOP_T_UK_USES(X) \
  STOP_T_USES(X) \
  X(Text, schwa, "vowel_x") \
  X(Short, dialect, "eng_dialect") \
  X(Short, british, "dialect_british") \
  X(Table<TBurstBritish>, british_burst, "t_burst")
RVM_USES(StopTUkUses, STOP_T_UK_USES);

// This view has no stress field, so Stop::stress cannot be used for a k. The k rule weighs
// syll_stress and word_stress_level instead.
#define STOP_K_USES(X) \
  X(Stream, phone, "phone") \
  X(Stream, syllable, "syllable") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Streams, phrase_edge, "phrase_edge") \
  X(Value, asp, "phone.transition=asp") \
  X(Value, son, "phone.sonority=son") \
  X(Value, vow, "phone.class=vow") \
  X(Value, stop, "phone.manner_of_artic=stop") \
  X(Value, fric, "phone.manner_of_artic=fric") \
  X(Value, nas, "phone.manner_of_artic=nas") \
  X(Value, tense, "phone.manner_of_artic=tense") \
  X(Value, low, "phone.place_of_artic=low") \
  X(Value, front, "phone.backness=front") \
  X(Value, cent, "phone.backness=cent") \
  X(Value, after_h, "phone.after=h") \
  X(Value, named_G, "phone.name=G") \
  X(Value, named_y, "phone.name=y") \
  X(Value, named_X, "phone.name=X") \
  X(Text, con_t, "con_t") \
  X(Text, con_y, "con_y") \
  X(Text, con_l, "con_l") \
  X(Text, con_r, "con_r") \
  X(Text, con_w, "con_w") \
  X(Text, con_g, "con_g") \
  X(Text, con_k, "con_k") \
  X(Text, pause_phone, "pause_phone") \
  X(Text, vowel_i, "vowel_i") \
  X(Text, vowel_u, "vowel_u") \
  X(Text, vowel_o, "vowel_o") \
  X(Text, vowel_e, "vowel_e") \
  X(Text, vowel_R, "vowel_R") \
  X(Text, unstressed_syllable, "unstressed_syllable") \
  X(Text, default_stressed_syllable, "default_stressed_syllable") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, AF_burst, "AF_burst") \
  X(Short, A2F_burst, "A2F_burst") \
  X(Short, A3F_burst, "A3F_burst") \
  X(Short, aspiration, "AH_aspiration") \
  X(Short, syll_stress, "syll_stress") \
  X(Short, word_stress_level, "word_stress_level") \
  X(Short, stress_default, "stress_default") \
  X(Short, small_head, "small_female_head") \
  X(Rule, vel_locus, "eng_vel_Fv") \
  X(Table<KBurst>, k_burst, "k_burst") \
  X(Table<KAspiration>, k_aspiration, "k_aspiration")
RVM_USES(StopKUses, STOP_K_USES);

#define STOP_P_USES(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Streams, word_edge, "word_edge") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Value, asp, "phone.transition=asp") \
  X(Value, vow, "phone.class=vow") \
  X(Value, stop, "phone.manner_of_artic=stop") \
  X(Value, liq, "phone.manner_of_artic=liq") \
  X(Value, front, "phone.backness=front") \
  X(Value, named_l, "phone.name=l") \
  X(Field, stress, "phone.stress") \
  X(Text, con_m, "con_m") \
  X(Text, con_l, "con_l") \
  X(Text, con_r, "con_r") \
  X(Text, con_b, "con_b") \
  X(Text, con_p, "con_p") \
  X(Text, pause_phone, "pause_phone") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, AF_burst, "AF_burst") \
  X(Short, AB_burst, "AB_burst") \
  X(Short, aspiration, "AH_aspiration") \
  X(TokenField, tract, "klatt_settings.vocal_tract") \
  X(Rule, lab_locus, "eng_lab_Fv") \
  X(Table<PBurst>, p_burst, "p_burst")
RVM_USES(StopPUses, STOP_P_USES);
// The British p: at a word's start before a vowel its burst is strong
// whether or not a phone stands before it, and released into a lateral of
// its syllable it has a burst of its own (a row of the program's p_burst
// that US English has not).
#define P_BURST_BRITISH_COLUMNS(C) C(value, AF) C(value, A3F)
#define P_BURST_BRITISH_ROWS(R) R(lateral_release, "lateral_release")
RVM_TABLE(PBurstBritish, P_BURST_BRITISH_COLUMNS, P_BURST_BRITISH_ROWS);
// The British p is switched by engb_switch and not by eng_dialect as the t is, so
// british_lateral_release, which reads dialect, does not fit this view and eng_ph_p makes the test
// itself.
#define STOP_P_UK_USES(X) \
  STOP_P_USES(X) \
  X(Text, schwa, "vowel_x") \
  X(Text, syllabic_l, "uk_con.syllabic_l") \
  X(Short, uk_switch, "engb_switch") \
  X(Short, uk_switch_on, "engb_switch_on") \
  X(Short, A3F_burst, "A3F_burst") \
  X(Table<PBurstBritish>, british_burst, "p_burst")
RVM_USES(StopPUkUses, STOP_P_UK_USES);

// There is no asp value and no syllable edge here: a d is not tested for aspiration, and its
// finality is judged from chunk_end and the syllable that follows.
#define STOP_D_USES(X) \
  X(Stream, phone, "phone") \
  X(Stream, syllable, "syllable") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Value, son, "phone.sonority=son") \
  X(Value, stop, "phone.manner_of_artic=stop") \
  X(Value, fric, "phone.manner_of_artic=fric") \
  X(Value, nas, "phone.manner_of_artic=nas") \
  X(Text, con_y, "con_y") \
  X(Text, con_l, "con_l") \
  X(Text, con_r, "con_r") \
  X(Text, con_w, "con_w") \
  X(Text, pause_phone, "pause_phone") \
  X(Text, unstressed_syllable, "unstressed_syllable") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, AF_burst, "AF_burst") \
  X(Short, A2F_burst, "A2F_burst") \
  X(Short, A3F_burst, "A3F_burst") \
  X(Short, A5F_burst, "A5F_burst") \
  X(Short, syll_stress, "syll_stress") \
  X(Rule, alv_locus, "eng_alv_Fv") \
  X(Ptr, next_right, "next_seg_right_ptr") \
  X(Ptr, chunk_end, "chunk_end_ptr") \
  X(Value, alv, "phone.place_of_artic=alv") \
  X(Value, voic, "phone.voicing=voic") \
  X(Rule, voice_bar, "do_voice_bar") \
  X(Rule, release, "final_voiced_release") \
  X(Table<DBurst>, d_burst, "d_burst")
RVM_USES(StopDUses, STOP_D_USES);

#define STOP_G_USES(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Value, asp, "phone.transition=asp") \
  X(Value, son, "phone.sonority=son") \
  X(Value, vow, "phone.class=vow") \
  X(Value, front, "phone.backness=front") \
  X(Text, con_y, "con_y") \
  X(Text, con_l, "con_l") \
  X(Text, con_r, "con_r") \
  X(Text, con_w, "con_w") \
  X(Text, con_g, "con_g") \
  X(Text, con_k, "con_k") \
  X(Text, pause_phone, "pause_phone") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, AF_burst, "AF_burst") \
  X(Short, A2F_burst, "A2F_burst") \
  X(Short, A3F_burst, "A3F_burst") \
  X(Short, aspiration, "AH_aspiration") \
  X(Rule, vel_locus, "eng_vel_Fv") \
  X(Value, con, "phone.class=con") \
  X(Short, A4F_burst, "A4F_burst") \
  X(Rule, voice_bar, "do_voice_bar") \
  X(Rule, release, "final_voiced_release") \
  X(Table<GBurst>, g_burst, "g_burst")
RVM_USES(StopGUses, STOP_G_USES);

// Without a left pointer, the tests self, prev and edge_before are not available to the b rule;
// its choices rest on what follows the stop and on the stress levels.
#define STOP_B_USES(X) \
  X(Stream, phone, "phone") \
  X(Stream, syllable, "syllable") \
  X(Ptr, right, "seg_right_ptr") \
  X(Value, vow, "phone.class=vow") \
  X(Field, stress, "phone.stress") \
  X(Text, con_m, "con_m") \
  X(Text, con_b, "con_b") \
  X(Text, con_p, "con_p") \
  X(Text, pause_phone, "pause_phone") \
  X(Text, unstressed_syllable, "unstressed_syllable") \
  X(Short, F1_start, "F1_start") \
  X(Short, F1_end, "F1_end") \
  X(Short, AF_burst, "AF_burst") \
  X(Short, AB_burst, "AB_burst") \
  X(Short, syll_stress, "syll_stress") \
  X(Short, word_stress_level, "word_stress_level") \
  X(Short, no_stress, "no_stress") \
  X(Rule, lab_locus, "eng_lab_Fv") \
  X(Rule, voice_bar, "do_voice_bar") \
  X(Rule, release, "final_voiced_release") \
  X(Table<BBurst>, b_burst, "b_burst")
RVM_USES(StopBUses, STOP_B_USES);

// Gives the index of the first condition that holds, or the number of conditions if none does:
// {false, true, true} gives 1 and {false, false} gives 2. A row list used with it therefore has
// one entry more than there are conditions, the last being the default. All conditions are
// evaluated before the call, from left to right, so each must do its own scan and none may rely on
// an earlier one having failed.
int first_of(std::initializer_list<bool> holds) {
  int i = 0;
  for (bool h : holds) {
    if (h) return i;
    ++i;
  }
  return i;
}

// The British form's lateral release (the dialect is British, and the stop
// is released into a lateral of its syllable: the reduced vowel then l, or
// alone); never in the American form.
template <class U>
bool british_lateral_release(rvm::Rule& r, const U& u, const rvm::use::Text& alone) {
  // The choice is made at compile time, so a view without british_burst need not have dialect
  // either. In the British view the dialect is still checked at run time, and another dialect gets
  // the ordinary rows.
  if constexpr (requires { u.british_burst; })
    return u.dialect.get(r) == u.british.get(r) && lateral_release(r, u, alone);
  return false;
}

template <class U>
bool eng_ph_t(rvm::Rule& r, const U& u) {
  // Compares the exact type: a further British view would have to be added here, or its lateral
  // row would be chosen but not written.
  constexpr bool british = std::is_same_v<U, StopTUkUses>;
  const Stop s(r, u);
  // F1 gets its flat 300 before the locus rule is called, so anything that rule writes to F1
  // stands.
  u.F1_start.set(r, 300);
  u.F1_end.set(r, 300);
  r.call(u.alv_locus);
  // The rows' conditions are evaluated in order; the first that holds wins.
  using T = TBurst;
  T::Row row = T::other;
  // A t directly before l takes this row in the British form too, because the lateral test comes
  // further down. A t before r inside its syllable passes the second test, which wants a syllable
  // edge, and can end in aspirated_before_sonorant or other.
  if (s.next_is({&u.con_t, &u.con_d, &u.con_n, &u.con_y, &u.con_m, &u.con_l})) row = T::before_closure;
  else if (s.edge_after(u.syllable_edge) && s.next_is({&u.con_r})) row = T::before_r_across;
  else if (s.next_is({&u.pause_phone})) row = T::before_pause;
  else if (!s.edge_after(u.syllable_edge) && s.next_is({&u.con_S})) row = T::before_S;
  else if (s.edge_after(u.syllable_edge) && s.next_is({&u.con_w})) row = T::before_w_across;
  else if (s.edge_after(u.word_edge) && s.next_is({&u.con_s})) row = T::before_s_across;
  else if (s.next_is({&u.con_g, &u.con_k})) row = T::before_velar;
  else if (s.next_is({&u.con_b, &u.con_p})) row = T::before_labial;
  else if (british_lateral_release(r, u, u.con_l)) row = T::row_count;  // the British row
  else if (s.aspirated() && s.next() && r.is(u.son) && u.word_stress_level.get(r) >= u.no_stress.get(r))
    row = T::aspirated_before_sonorant;
  if constexpr (british) {
    // row_count marks the British row and is not an index of t_burst, so it is served from the
    // British table and the line after this block must leave it out.
    if (row == T::row_count) s.burst(u.british_burst[TBurstBritish::lateral_release]);
  }
  if (row != T::row_count) s.burst(u.t_burst[row]);
  // An AF_burst of 0 means no burst and stays 0; otherwise an unstressed t loses 3, for example 45
  // becomes 42. This comes after the table so that it acts on the row's value.
  if (s.stress(0) && u.AF_burst.get(r) != 0) s.lower(u.AF_burst, 3);
  if (s.aspirated()) {
    // British: weaker into the next word.
    bool across_word = false;
    // Wants a following phone besides the word edge, so a t with nothing after it keeps the
    // ordinary aspiration.
    if constexpr (british) across_word = u.dialect.get(r) == u.british.get(r) && s.next() && s.edge_after(u.word_edge);
    // The pause is tested first and wins over the word edge. After the reduction for an unstressed
    // t, 50, 42 and 47 become 48, 40 and 45. A t that is not aspirated leaves AH_aspiration
    // untouched.
    u.aspiration.set(r, s.next_is({&u.pause_phone}) ? 50 : across_word ? 42 : 47);
    if (u.aspiration.get(r) != 0 && s.stress(0)) s.lower(u.aspiration, 2);
  }
  return true;
}

// The name of the syllable token left of a position.
int16_t syllable_name(const rvm::Rule& r, uint32_t mark, int32_t syllable) {
  uint32_t x = mark;
  // Steps left over marks until a token turns up. The limit of 1000 steps ends the walk even if
  // the chain does not; that case, a start of 0 and running out of elements all give -1.
  for (int steps = 0; x != 0 && steps < 1000; ++steps) {
    const uint32_t n = r.step(x, syllable, rvm::leftwards);
    if (n == 0) return -1;
    if (rvm::is_token(n)) return pvv::load<int16_t>(rvm::tok_data(n));
    x = n;
  }
  return -1;
}

bool eng_ph_k(rvm::Rule& r, const StopKUses& u) {
  const Stop s(r, u);
  u.F1_start.set(r, 300);
  u.F1_end.set(r, 300);
  r.call(u.vel_locus);
  // After r, l or a low phone in the same syllable F1 starts higher. This follows the locus call
  // so that the 400 is not overwritten by it; F1_end is left alone.
  if (s.prev() && !s.edge_before(u.syllable_edge) && (s.prev_is({&u.con_r, &u.con_l}) || (s.prev() && r.is(u.low))))
    u.F1_start.set(r, 400);
  const auto next_has = [&](const rvm::use::Value& v) { return s.next() && r.is(v); };
  const auto prev_has = [&](const rvm::use::Value& v) { return s.prev() && r.is(v); };
  // Looks at the phone before the k or, with true, at the one before that. The rule uses the
  // second look when G stands just before the k: a front phone, G, k and a pause give
  // after_front_before_pause.
  const auto front_y_X = [&](bool before) {
    const auto has = [&](const rvm::use::Value& v) { return (before ? s.prev2() : s.prev()) && r.is(v); };
    return has(u.front) || has(u.named_y) || has(u.named_X);
  };
  // The rows of k_burst, in the order of their conditions: the closures
  // after, the phone after inside the syllable, the phones across an edge.
  using K = KBurst;
  // The order must match the list of conditions given to first_of below: seven conditions and then
  // in_syllable as the default. The narrow rows come before the wide ones, since before_vowel
  // would otherwise take the vowels named earlier.
  static constexpr K::Row in_syllable[] = {K::before_i,   K::before_e_or_y, K::before_front, K::before_central,
                                           K::before_vowel, K::before_t,    K::before_l,     K::in_syllable};
  // Ten conditions and a default. The rows before a stop, nasal or fricative come first, so what
  // stands before the k counts only when none of those follows.
  static constexpr K::Row across[] = {K::across_before_stop,         K::across_before_nasal,
                                      K::across_before_fricative,    K::after_front_before_pause,
                                      K::after_central_before_front, K::after_central,
                                      K::after_R_or_r,               K::across_before_y,
                                      K::across_before_front,        K::across_before_pause,
                                      K::across_other};
  K::Row row;
  // Velars, w and r are settled before the syllable edge is looked at. A k with no phone after it
  // goes to the last branch, where the tests on the next phone fail: after a central phone it gets
  // after_central, and without a matching phone before it across_other.
  if (s.next_is({&u.con_k, &u.con_g})) row = K::before_velar;
  else if (s.next_is({&u.con_w})) row = K::before_w;
  else if (s.next_is({&u.con_r})) row = K::before_r;
  else if (s.next() && !s.edge_after(u.syllable_edge))
    row = in_syllable[first_of({s.next_is({&u.vowel_i}), s.next_is({&u.vowel_e, &u.con_y}), next_has(u.front),
                        s.next_is({&u.vowel_o, &u.vowel_u}) || next_has(u.cent), next_has(u.vow),
                        s.next_is({&u.con_t}), s.next_is({&u.con_l})})];
  else
    row = across[first_of({next_has(u.stop), next_has(u.nas), next_has(u.fric),
                         (front_y_X(false) || (prev_has(u.named_G) && front_y_X(true))) && s.next_is({&u.pause_phone}),
                         prev_has(u.cent) && ((next_has(u.tense) && next_has(u.front)) ||
                                              s.next_is({&u.con_y, &u.pause_phone})),
                         prev_has(u.cent), s.prev_is({&u.vowel_R, &u.con_r}), s.next_is({&u.con_y}),
                         next_has(u.tense) && next_has(u.front), s.next_is({&u.pause_phone})})];
  s.burst(u.k_burst[row]);
  // The velar row is left out of all these reductions. Default word stress or an unstressed
  // syllable costs 4 before a sonorant and 6 elsewhere; failing that, a syllable stress of 2 costs
  // 2.
  if (row != K::before_velar) {
    // Weaker in unstressed and default-stressed syllables and for a small head.
    if (u.word_stress_level.get(r) == u.stress_default.get(r) || u.syll_stress.get(r) == 0)
      s.lower(u.AF_burst, next_has(u.son) ? 4 : 6);
    else if (u.syll_stress.get(r) == 2)
      s.lower(u.AF_burst, 2);
    // Comes on top of the stress reduction: an unstressed k before a sonorant loses 4 and then 3,
    // so 60 becomes 53.
    if (u.small_head.get(r) == 1) s.lower(u.AF_burst, 3);
  }
  // From here on only aspiration is decided, and an unaspirated k keeps the AH_aspiration it
  // found.
  if (!s.aspirated()) return true;
  using KA = KAspiration;
  static constexpr KA::Row aspirations[] = {KA::before_pause_after_i_or_e, KA::before_pause, KA::before_r,
                                            KA::before_y_across,           KA::before_front, KA::before_y,
                                            KA::other};
  // The pause after e or i must precede the plain pause, which would otherwise take it. A y across
  // the edge has its own row; inside the syllable the front test comes first, so before_y serves a
  // y that is not marked front.
  const KA::Row asp = aspirations[first_of({s.next_is({&u.pause_phone}) && s.prev_is({&u.vowel_e, &u.vowel_i}), s.next_is({&u.pause_phone}),
                            !s.edge_after(u.syllable_edge) && s.next_is({&u.con_r}),
                            s.edge_after(u.syllable_edge) && s.next_is({&u.con_y}), next_has(u.front),
                            next_has(u.named_y)})];
  // Written without the kNoValue check, so each row of k_aspiration needs a real number.
  u.aspiration.set(r, u.k_aspiration[asp].AH);
  // A following phone with this value keeps the table's aspiration in full: both reductions below
  // are skipped.
  if (next_has(u.after_h)) return true;
  if (u.syll_stress.get(r) != 1) s.lower(u.aspiration, 2);
  // The end of the k's syllable: at the k's right edge or further right.
  const rvm::PtrVar end = r.ptr_local();
  rvm::set_var_word(end.at, static_cast<int32_t>(u.right.get(r)));
  // Moves phone by phone until the position lies on a syllable edge; keep_scan stores each advance
  // in end. A k that closes its syllable makes no step. The loop also ends when no phone is left
  // or after 64 steps, so the edge is checked again below.
  for (int steps = 0; steps < 64 && !r.synced(end, u.syllable_edge); ++steps)
    if (!(r.scan(end, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.over_token() && r.keep_scan(end))) break;
  if (r.synced(end, u.syllable_edge)) {
    const int16_t name = syllable_name(r, rvm::var_pointer(end.at), u.syllable);
    const int16_t a = pvv::load<int16_t>(u.unstressed_syllable.data()), b = pvv::load<int16_t>(u.default_stressed_syllable.data());
    // A weak syllable at the end of a phrase takes off 2 more. With a syllable stress of 0 and a
    // table value of 50, the aspiration goes to 48 and then to 46.
    if ((name == a || name == b) && r.synced(end, u.phrase_edge)) s.lower(u.aspiration, 2);
  }
  return true;
}

template <class U>
bool eng_ph_p(rvm::Rule& r, const U& u) {
  constexpr bool british = std::is_same_v<U, StopPUkUses>;
  const Stop s(r, u);
  u.F1_start.set(r, 300);
  u.F1_end.set(r, 300);
  r.call(u.lab_locus);
  const auto next_has = [&](const rvm::use::Value& v) { return s.next() && r.is(v); };
  // Both tests read the one phone that prev found, and the answer is stored at once because the
  // tests that follow move the scan.
  const bool prev_front_vowel = s.prev() && r.is(u.front) && r.is(u.vow);
  bool lateral = false;
  if constexpr (british) lateral = u.uk_switch.get(r) == u.uk_switch_on.get(r) && lateral_release(r, u, u.syllabic_l);
  // P::row_count stands for the British row, of the British table.
  using P = PBurst;
  // Six conditions and then the default. row_count stands in the sixth place, so the lateral
  // release is taken only when none of the ordinary rows applies; in the American form its
  // condition is false throughout.
  static constexpr P::Row rows[] = {P::before_labial,       P::after_word_edge_before_vowel, P::aspirated_before_liquid,
                                    P::before_stressed_l,   P::word_end_after_front,         P::row_count,
                                    P::other};
  const P::Row row = rows[first_of({s.next_is({&u.con_p, &u.con_b, &u.con_m}),
                            (british || s.prev()) && s.edge_before(u.word_edge) && next_has(u.vow),
                            s.aspirated() && !s.edge_after(u.syllable_edge) && next_has(u.liq),
                            next_has(u.named_l) && s.next() && r.field_eq(u.stress, 1),
                            (prev_front_vowel || s.prev_is({&u.con_l})) && s.edge_after(u.word_edge) &&
                                !next_has(u.stop),
                            lateral})];
  // row_count must not be used as an index of p_burst, so it starts out as no value and the
  // British block fills in the number.
  int16_t af = row == P::row_count ? rvm::kNoValue : u.p_burst[row].AF;
  if constexpr (british) {
    if (row == P::row_count) {
      af = u.british_burst[PBurstBritish::lateral_release].AF;
      u.A3F_burst.set(r, u.british_burst[PBurstBritish::lateral_release].A3F);
    }
  }
  // A row without a frication value leaves the bypass amplitude alone too, unlike in eng_ph_b,
  // where it is set in any case.
  if (af != rvm::kNoValue) {
    u.AF_burst.set(r, af);
    // Every burst of a p has the bypass path's spectrum.
    u.AB_burst.set(r, 70);
  }
  // The negative amount raises the burst by 5, so 50 becomes 55, for an aspirated p with stress 1
  // when the vocal tract setting is 1.
  if (u.tract.get(r) == 1 && s.aspirated() && s.stress(1)) s.lower(u.AF_burst, -5);
  if (s.next_is({&u.pause_phone}) && u.AF_burst.get(r) != 0) s.lower(u.AF_burst, 3);
  // The syllable edge plays no part here: r or l in the next syllable gives 54 as well.
  if (s.aspirated()) u.aspiration.set(r, s.next_is({&u.con_r, &u.con_l}) ? 54 : 49);
  return true;
}

bool eng_ph_d(rvm::Rule& r, const StopDUses& u) {
  const Stop s(r, u);
  u.F1_start.set(r, 200);
  u.F1_end.set(r, 200);
  r.call(u.alv_locus);
  // A d that ends a voiced fricative before the pause has no voice bar.
  if (!(s.prev() && r.is(u.voic) && r.is(u.fric) && s.self() && r.text(u.phone, u.pause_phone))) r.call(u.voice_bar);
  const auto next_has = [&](const rvm::use::Value& v) { return s.next() && r.is(v); };
  // The check against 0 keeps two unset pointers from being equal and so making the d final. A d
  // before an unstressed syllable is treated as final too, even in the middle of a chunk.
  const bool final = (u.right.get(r) != 0 &&
                      u.right.get(r) == u.chunk_end.get(r)) ||
                     s.next_syllable_is(u.unstressed_syllable);
  using D = DBurst;
  static constexpr D::Row finals[] = {D::final_before_y_or_w, D::final_before_r, D::final};
  static constexpr D::Row others[] = {D::before_r, D::before_nasal, D::after_nasal, D::other};
  D::Row row;
  // A following alveolar or stop is settled before finality, so a final d before a stop takes one
  // of the stop rows. A d before y in an unstressed syllable, if y is neither alveolar nor a stop,
  // gives final_before_y_or_w.
  if (next_has(u.alv)) row = D::before_alveolar;
  else if (s.prev() && r.is(u.son) && next_has(u.stop)) row = D::between_sonorant_and_stop;
  else if (next_has(u.stop)) row = D::before_stop;
  else if (final) row = finals[first_of({s.next_is({&u.con_y, &u.con_w}), s.next_is({&u.con_r})})];
  else row = others[first_of({s.next_is({&u.con_r}), next_has(u.nas), s.prev() && r.is(u.nas)})];
  s.burst(u.d_burst[row]);
  // Takes off 3 once, even when the pause and the unstressed syllable coincide. If the row gave no
  // value, AF_burst holds something from before this rule and must not be lowered.
  if (u.d_burst[row].AF != rvm::kNoValue && (s.next_is({&u.pause_phone}) || u.syll_stress.get(r) == 0)) s.lower(u.AF_burst, 3);
  // The pause is looked for beyond the next segment's right edge, not directly after the d as in
  // the g and b rules. After l the voicing of the release is 25 instead of 35.
  if (s.after_next_is(u.pause_phone)) s.prev_is({&u.con_l}) ? s.release(25, 40) : s.release(35, 40);
  return true;
}

bool eng_ph_g(rvm::Rule& r, const StopGUses& u) {
  const Stop s(r, u);
  u.F1_start.set(r, 300);
  u.F1_end.set(r, 300);
  r.call(u.vel_locus);
  r.call(u.voice_bar);
  const auto next_has = [&](const rvm::use::Value& v) { return s.next() && r.is(v); };
  using G = GBurst;
  static constexpr G::Row rows[] = {G::before_velar, G::before_r,    G::before_r_across, G::before_obstruent,
                                    G::before_pause, G::in_syllable, G::after_r,         G::other};
  // The obstruent test needs both halves: the negated one also holds when no phone follows, and
  // the consonant test rules that case out. Since r is handled earlier, the in_syllable row does
  // not see it.
  const G::Row row = rows[first_of({s.next_is({&u.con_g, &u.con_k}), !s.edge_after(u.syllable_edge) && s.next_is({&u.con_r}),
                            s.edge_after(u.syllable_edge) && s.next_is({&u.con_r}), next_has(u.con) && !next_has(u.son),
                            s.next_is({&u.pause_phone}), s.next() && !s.edge_after(u.syllable_edge),
                            s.prev_is({&u.con_r})})];
  s.burst(u.g_burst[row]);
  // Inside the syllable the burst's second formant follows the next phone.
  if (row == G::in_syllable)
    u.A2F_burst.set(r, next_has(u.front) || s.next_is({&u.con_y}) ? 65
                       : next_has(u.vow) || s.next_is({&u.con_w, &u.con_l}) ? 70
                                                                            : 65);
  // Aspiration and voiced release exclude each other: an aspirated g before a pause gets 48 and no
  // release, an unaspirated one there gets the release and leaves AH_aspiration alone.
  if (s.aspirated())
    u.aspiration.set(r, 48);
  else if (s.next_is({&u.pause_phone}))
    s.release(35, 35);
  return true;
}

bool eng_ph_b(rvm::Rule& r, const StopBUses& u) {
  const Stop s(r, u);
  u.F1_start.set(r, 200);
  u.F1_end.set(r, 200);
  r.call(u.lab_locus);
  r.call(u.voice_bar);
  // Every b has the bypass path's burst spectrum, a burst or not.
  u.AB_burst.set(r, 70);
  using B = BBurst;
  static constexpr B::Row rows[] = {B::before_labial, B::before_pause, B::before_unstressed, B::before_stressed_vowel,
                                    B::other};
  // An unstressed syllable to the right is tested before the stressed vowel and wins. In the last
  // condition the class and the stress are read from the same phone, found by one call of next.
  const B::Row row = rows[first_of({s.next_is({&u.con_b, &u.con_p, &u.con_m}), s.next_is({&u.pause_phone}),
                            s.next_syllable_is(u.unstressed_syllable),
                            s.next() && r.is(u.vow) && r.field_eq(u.stress, 1) &&
                                u.word_stress_level.get(r) > u.no_stress.get(r)})];
  if (u.b_burst[row].AF != rvm::kNoValue) u.AF_burst.set(r, u.b_burst[row].AF);
  // Syllable stress changes the voicing of the release alone, 40 against 25; the aspiration is 44
  // in both cases.
  if (s.next_is({&u.pause_phone})) u.syll_stress.get(r) != 0 ? s.release(40, 44) : s.release(25, 44);
  return true;
}

}  // namespace
}  // namespace acoustic

using acoustic::eng_con_vals;
using acoustic::eng_ph_b;
using acoustic::eng_ph_d;
using acoustic::eng_ph_g;
using acoustic::eng_ph_k;
using acoustic::eng_ph_p;
using acoustic::eng_ph_t;

RVM_SHARED(eng_con_vals);
// The rule is a template, so the shared name has to be tied to one view explicitly; this one is
// the American form.
RVM_SHARED_AS(eng_ph_t, eng_ph_t<acoustic::StopTUses>);
RVM_SHARED(eng_ph_k);
// The British forms, which the UK program binds in its rows of the rules.
RVM_SHARED_DECL(eng_ph_t_uk);
// The constant has its own C++ name so that both forms can exist side by side, but it carries the
// rule name eng_ph_t, the one the dispatcher's view asks for.
constexpr ::rvm::SharedRule eng_ph_t_uk_rule = ::rvm::shared_rule<eng_ph_t<acoustic::StopTUkUses>>("eng_ph_t");
RVM_SHARED_DECL(eng_ph_p_uk);
constexpr ::rvm::SharedRule eng_ph_p_uk_rule = ::rvm::shared_rule<eng_ph_p<acoustic::StopPUkUses>>("eng_ph_p");
RVM_SHARED_AS(eng_ph_p, eng_ph_p<acoustic::StopPUses>);
RVM_SHARED(eng_ph_d);
RVM_SHARED(eng_ph_g);
RVM_SHARED(eng_ph_b);

}  // namespace enus61
