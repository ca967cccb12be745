// The nasal consonants m, n and G (the velar nasal) and the nasal colouring
// of a vowel before a nasal: the nasals' first formant, place loci,
// voicing, nasal pole and zero, bandwidths and release; the vowel's
// bandwidths.
#include <cstdint>
#include <type_traits>

#include "Engine/Languages/common/acoustic/source_steps.h"
#include "Engine/Languages/enus61/acoustic/segment.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace enus61 {
namespace acoustic {
namespace {

using lang_common::acoustic::source_steps::k;
using rvm::Real;

// The nasal's neighbourhood; a phone that is not there matches nothing.
// U is the nasal rule's own view (below).
template <class U>
class Nasal {
 public:
  // Only keeps the two references and, unlike the constructor of Fricative, writes nothing and
  // calls no rule.
  Nasal(rvm::Rule& r, const U& u) : r_(r), u_(u) {}
  // These tests leave the rule's position on the phone they looked at. As a missing phone gives
  // false, a negated test such as !prev(son) also holds when nothing precedes.
  bool self(const rvm::use::Value& v) const { return at(u_.left, rvm::rightwards, 0) && r_.is(v); }
  bool prev(const rvm::use::Value& v) const { return at(u_.left, rvm::leftwards, 0) && r_.is(v); }
  bool next(const rvm::use::Value& v) const { return at(u_.right, rvm::rightwards, 0) && r_.is(v); }
  bool after_next(const rvm::use::Value& v) const { return at(u_.right, rvm::rightwards, 1) && r_.is(v); }
  bool has_prev() const { return at(u_.left, rvm::leftwards, 0); }
  bool has_next() const { return at(u_.right, rvm::rightwards, 0); }
  // The phone (0: next, 1: after next) spells the nasal context literal.
  bool next_in_context(int further = 0) const {
    // In the views of n, m and G the literal is pause_phone, so with 0 this asks whether the pause
    // follows directly and with 1 whether one phone stands between.
    return at(u_.right, rvm::rightwards, further) && r_.text(u_.phone, u_.context);
  }
  // The nasal ends its word one phone before the pause. Before a vowel it
  // opens the last syllable instead: a release there would silence the end
  // of the transition and the vowel's onset voicing could no longer be
  // written, so the vowel would fade in from nothing after a gap, which is
  // heard as a voiced stop.
  bool word_final_before_pause() const { return next_in_context(1) && !next(u_.vow); }
  // Without a phone the answer is false even for stress 0, so a missing neighbour does not pass
  // for an unstressed one.
  bool prev_stress(int16_t s) const { return at(u_.left, rvm::leftwards, 0) && r_.field_eq(u_.stress, s); }
  bool self_stress(int16_t s) const { return at(u_.left, rvm::rightwards, 0) && r_.field_eq(u_.stress, s); }

  // The female tract's raised pole and zero, and her tilt.
  void female(int16_t tl_offset, int16_t tl_bound) const {
    // Must run after the zero has been derived from the pole. The unequal steps then widen the
    // gap: a pole of 270 with a zero at 420 becomes 320 and 520. For another tract nothing
    // changes, the tilt included.
    if (u_.tract.get(r_) != 1) return;
    add(u_.pole, 50);
    add(u_.zero, 100);
    // The bound and the offset belong together and keep the tilt at 1 or more: m passes -5 and 6,
    // so a breath factor of 6 gives 1, while n and G pass 0 and 1.
    if (u_.breath_factor.get(r_) >= tl_bound) u_.TL.set(r_, static_cast<int16_t>(u_.breath_factor.get(r_) + tl_offset));
  }
  void add(const rvm::use::Short& v, int16_t by) const { v.set(r_, static_cast<int16_t>(v.get(r_) + by)); }
  // Multiplies as Real and converts to an integer once at the end, so the fraction is not lost
  // before the product.
  int16_t times(const rvm::use::Short& v, int32_t factor) const { return static_cast<int16_t>((Real(v.get(r_)) * k(factor)).to_int()); }
  void release(int16_t av, int16_t ah) const {
    // The release rule is handed variables rather than plain numbers, so the two levels are first
    // put into locals of the calling rule.
    const rvm::ShortVar a = r_.short_local(av), h = r_.short_local(ah);
    r_.call(u_.release, a, h);
  }

 private:
  // Finds the phone nearest to the pointer in the given direction, then steps over as many more as
  // asked. It fails as soon as one is missing, and on success leaves the position on the phone
  // found.
  bool at(const rvm::use::Ptr& from, rvm::Dir d, int further) const {
    if (!(r_.scan(from, u_.phone, d) && r_.token_next(u_.phone))) return false;
    for (int i = 0; i < further; ++i)
      if (!(r_.over_token() && r_.token_next(u_.phone))) return false;
    return true;
  }
  rvm::Rule& r_;
  const U& u_;
};

#define NASAL_N_USES(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Text, context, "pause_phone") \
  X(Value, son, "phone.sonority=son") \
  X(Value, con, "phone.class=con") \
  X(Value, vow, "phone.class=vow") \
  X(Value, voiceless, "phone.voicing=~voic") \
  X(Value, voiced, "phone.voicing=voic") \
  X(Value, stop, "phone.manner_of_artic=stop") \
  X(Value, tense, "phone.manner_of_artic=tense") \
  X(Value, high, "phone.place_of_artic=high") \
  X(Value, after_h, "phone.after=h") \
  X(Field, stress, "phone.stress") \
  X(TokenField, tract, "klatt_settings.vocal_tract") \
  X(Short, breath_factor, "breath_factor") \
  X(Short, B2d, "B2_word_default") \
  X(Short, B3d, "B3_word_default") \
  X(Short, F1_start, "F1_start") \
  X(Short, B2, "B2_target") \
  X(Short, B3, "B3_target") \
  X(Short, AV, "AV_target") \
  X(Short, TL, "TL_target") \
  X(Short, pole, "nasal_pole_target") \
  X(Short, zero, "nasal_zero_target") \
  X(Short, AV_done, "nas_AV_done") \
  X(Rule, alv_locus, "eng_alv_Fv") \
  X(Rule, modulate, "modulate_nas_AV") \
  X(Rule, release, "final_voiced_release")
RVM_USES(NasalNUses, NASAL_N_USES);
// The British n: before a y of its syllable its onset is palatal, and
// before the pause it is released whatever precedes it (the phone where
// the next segment starts is the pause).
#define NASAL_N_UK_USES(X) \
  NASAL_N_USES(X) \
  X(Ptr, next_start, "next_seg_right_ptr") \
  X(Streams, syllable_edge, "syllable_edge") \
  X(Text, con_y, "con_y") \
  X(Short, dialect, "eng_dialect") \
  X(Short, british, "dialect_british") \
  X(Short, F2_start, "F2_start") \
  X(Short, F3_start, "F3_start")
// Besides its added entries, the type itself selects the British steps: eng_ph_n compares its view
// with this one at compile time.
RVM_USES(NasalNUkUses, NASAL_N_UK_USES);

#define NASAL_M_USES(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Text, context, "pause_phone") \
  X(Value, son, "phone.sonority=son") \
  X(Value, vow, "phone.class=vow") \
  X(Value, voiceless, "phone.voicing=~voic") \
  X(Value, stop, "phone.manner_of_artic=stop") \
  X(Value, fric, "phone.manner_of_artic=fric") \
  X(Value, tense, "phone.manner_of_artic=tense") \
  X(Value, high, "phone.place_of_artic=high") \
  X(Value, low, "phone.place_of_artic=low") \
  X(Field, stress, "phone.stress") \
  X(TokenField, tract, "klatt_settings.vocal_tract") \
  X(Short, breath_factor, "breath_factor") \
  X(Short, B2d, "B2_word_default") \
  X(Short, B3d, "B3_word_default") \
  X(Short, F1_start, "F1_start") \
  X(Short, B2, "B2_target") \
  X(Short, B3, "B3_target") \
  X(Short, AV, "AV_target") \
  X(Short, TL, "TL_target") \
  X(Short, pole, "nasal_pole_target") \
  X(Short, zero, "nasal_zero_target") \
  X(Rule, lab_locus, "eng_lab_Fv") \
  X(Rule, modulate, "modulate_nas_AV") \
  X(Rule, release, "final_voiced_release")
RVM_USES(NasalMUses, NASAL_M_USES);

#define NASAL_G_USES(X)                        \
  NASAL_G_SHARED_USES(X)                       \
  X(Text, context, "pause_phone")              \
  X(Value, voiceless, "phone.voicing=~voic")   \
  X(Value, stop, "phone.manner_of_artic=stop") \
  X(Short, breath_factor, "breath_factor")     \
  X(Short, B1d, "B1_word_default")             \
  X(Short, B2d, "B2_word_default")             \
  X(Short, aspiration, "AH_aspiration")
RVM_USES(NasalGUses, NASAL_G_USES);


// One body for both forms of n. The order is F1 and locus, voicing, then pole, zero and
// bandwidths, then the female changes, and last the release, which reads the finished AV.
template <class U>
bool eng_ph_n(rvm::Rule& r, const U& u) {
  constexpr bool british = std::is_same_v<U, NasalNUkUses>;
  const Nasal n(r, u);
  // The raised F1 needs all three: a high and tense phone before the n and a vowel after it.
  u.F1_start.set(r, n.prev(u.high) && n.prev(u.tense) && n.next(u.vow) ? 250 : 200);
  r.call(u.alv_locus);
  bool is_british = false;
  // The plain view has no dialect members, so this block must be left out at compile time. The
  // British view still checks the variety in force, and with another one the rule acts like the
  // plain form.
  if constexpr (british) {
    is_british = u.dialect.get(r) == u.british.get(r);
    // has_next does more than guard: it puts the rule's position on the next phone, which r.text
    // then reads. The two must stay in this order, with no other neighbour test between them. The
    // values are written after the locus call so that they stand over whatever it set.
    if (is_british && !r.synced(u.right, u.syllable_edge) && n.has_next() && r.text(u.phone, u.con_y)) {
      u.F2_start.set(r, 2000);
      u.F3_start.set(r, 2500);
    }
  }
  // The first match wins. An n that follows no sonorant gets 49 even before the pause, so the
  // lower 43 is reached only after a sonorant.
  if (!n.prev(u.son)) {
    u.AV.set(r, 49);
  } else if (n.next_in_context()) {
    u.AV.set(r, 43);
  } else if (n.next(u.voiceless)) {
    u.AV.set(r, 45);
  } else if ((n.next(u.son) && !n.next(u.after_h)) ||
             (n.next(u.voiced) && n.next(u.stop) && n.after_next(u.son) && !n.after_next(u.after_h))) {
    // Voiced into the next sonorant: no voicing point of its own.
    u.AV_done.set(r, 1);
  } else {
    u.AV.set(r, 49);
  }
  // Works on the level chosen above: an unstressed n before the pause goes from 43 to 41. When the
  // branch above only marked the voicing as done, it lowers the AV that was there before.
  if (n.self_stress(0) && (n.next(u.con) || n.next_in_context())) n.add(u.AV, -2);
  // The zero is tied to the pole as it stands here, before the female step moves both.
  u.zero.set(r, static_cast<int16_t>(u.pole.get(r) + 150));
  u.B2.set(r, n.times(u.B2d, 20000));
  u.B3.set(r, n.times(u.B3d, 6000));
  n.female(0, 1);
  // Voicing fades and is released only when the n lies directly between a sonorant and the pause.
  const bool final_release = n.prev(u.son) && n.next_in_context();
  if (final_release) r.call(u.modulate);
  // In British speech this replaces the word-final test: the phone where the next segment starts
  // must be the pause, and nothing is asked about what precedes the n.
  bool pause_release = false;
  if constexpr (british)
    pause_release = is_british && r.scan(u.next_start, u.phone, rvm::rightwards) && r.token_next(u.phone) &&
                    r.text(u.phone, u.context);
  // At most one release is made. The first takes its levels from AV after the modulate call, so an
  // AV of 41 gives 39 and 37; the other uses a fixed 45 for both.
  if (final_release)
    n.release(static_cast<int16_t>(u.AV.get(r) - 2), static_cast<int16_t>(u.AV.get(r) - 4));
  else if (is_british ? pause_release : n.word_final_before_pause())
    n.release(45, 45);
  return true;
}

// Same course as n, but with F1 chosen by the phone after the m rather than the one before it.
bool eng_ph_m(rvm::Rule& r, const NasalMUses& u) {
  const Nasal n(r, u);
  // The pause is tested first and gives the lowest F1, 200; 250 is for a high tense phone next and
  // 300 for the rest.
  u.F1_start.set(r, n.next_in_context() ? 200 : n.next(u.high) && n.next(u.tense) ? 250 : 300);
  r.call(u.lab_locus);
  const bool obstruent_next = n.next(u.stop) || n.next(u.fric);
  // The middle level of 48 covers a voiceless phone next, a stop or fricative after an m whose
  // preceding phone has stress 0, and a stop or fricative that itself stands before the pause. An
  // m that meets none of these gets 52.
  if (n.prev(u.son) && n.next_in_context())
    u.AV.set(r, 46);
  else if (n.next(u.voiceless) || (n.prev_stress(0) && obstruent_next) || (obstruent_next && n.next_in_context(1)))
    u.AV.set(r, 48);
  else
    u.AV.set(r, 52);
  // After a low phone the level before the pause drops further, from 46 to 43 if that phone is
  // also a sonorant. The release below then starts from the lowered level.
  if (n.prev(u.low) && n.next_in_context()) n.add(u.AV, -3);
  u.zero.set(r, static_cast<int16_t>(u.pole.get(r) + 150));
  u.B2.set(r, n.times(u.B2d, 15000));
  u.B3.set(r, n.times(u.B3d, 7000));
  n.female(-5, 6);
  const bool final_release = n.prev(u.son) && n.next_in_context();
  if (final_release) r.call(u.modulate);
  // The second level lies above AV here, where n puts it below: an AV of 46 gives 44 and 48.
  if (final_release)
    n.release(static_cast<int16_t>(u.AV.get(r) - 2), static_cast<int16_t>(u.AV.get(r) + 2));
  else if (n.word_final_before_pause())
    n.release(45, 45);
  return true;
}

bool eng_ph_G(rvm::Rule& r, const NasalGUses& u) {
  const Nasal n(r, u);
  // The pause raises F1 for G, the reverse of m.
  u.F1_start.set(r, n.next_in_context() ? 300 : 250);
  r.call(u.vel_locus);
  // F1 runs on to the next segment; a high fifth formant.
  u.F1_end.set(r, 0);
  u.F5_start.set(r, 4400);
  // The tests overlap, so their order counts. After a sonorant, a G before a stop gets 44 even if
  // that stop stands before the pause; the 43 of the second test is left for what the first did
  // not take.
  if (n.prev(u.son) && (n.next(u.voiceless) || n.next(u.stop) || n.next(u.pause)))
    u.AV.set(r, 44);
  else if (n.next_in_context() || (n.next(u.con) && n.next_in_context(1)))
    u.AV.set(r, 43);
  else if (n.next(u.con) && !n.next(u.son))
    u.AV.set(r, 45);
  else
    u.AV.set(r, 49);
  // A wider gap than the 150 of n and m; the female step below makes it 250.
  u.zero.set(r, static_cast<int16_t>(u.pole.get(r) + 200));
  u.B1.set(r, n.times(u.B1d, 9000));
  u.B2.set(r, n.times(u.B2d, 15000));
  u.B3.set(r, n.times(u.B1, 12000));
  n.female(0, 1);
  // G calls modulate under the same condition as n and m but makes no release of its own.
  if (n.prev(u.son) && n.next_in_context()) r.call(u.modulate);
  // One phone stands between the G and the pause, of whatever kind. The aspiration follows the
  // voicing chosen above, so an AV of 44 gives 42.
  if (n.next_in_context(1)) u.aspiration.set(r, static_cast<int16_t>(u.AV.get(r) - 2));
  return true;
}

#define NASALIZE_VOW_USES(X) \
  X(Stream, phone, "phone") \
  X(Ptr, left, "seg_left_ptr") \
  X(Ptr, right, "seg_right_ptr") \
  X(Ptr, nuc_end, "nucleus_end_ptr") \
  X(Streams, word_edge, "word_edge") \
  X(Text, nasalized_A, "nasalized_A") \
  X(Text, nasalized_Y, "nasalized_Y") \
  X(Value, nas, "phone.manner_of_artic=nas") \
  X(Value, front, "phone.backness=front") \
  X(Value, back, "phone.backness=back") \
  X(Value, low, "phone.place_of_artic=low") \
  X(Value, pal, "phone.place_of_artic=pal") \
  X(TokenField, tract, "klatt_settings.vocal_tract") \
  X(Short, B1d, "B1_word_default") \
  X(Short, B1, "B1_target") \
  X(Short, B2, "B2_target") \
  X(Short, B3, "B3_target") \
  X(Short, B4, "B4_target") \
  X(Short, B5, "B5_target")
RVM_USES(NasalizeVowUses, NASALIZE_VOW_USES);

// The bandwidths of a nucleus that a nasal follows.
bool nasalize_vow(rvm::Rule& r, const NasalizeVowUses& u) {
  // Moves the rule's position to the phone nearest the pointer, which the r.is or r.text after it
  // then tests.
  const auto at = [&](const rvm::use::Ptr& p, rvm::Dir d) { return r.scan(p, u.phone, d) && r.token_next(u.phone); };
  // The three early returns leave the bandwidths alone and still report true. This one covers a
  // nucleus end with no phone before it or with a nasal there, which is not coloured by another.
  if (!at(u.nuc_end, rvm::leftwards) || r.is(u.nas)) return true;
  // A nasal that begins the next word does not colour the vowel.
  if (r.synced(u.nuc_end, u.word_edge)) return true;
  if (!(at(u.nuc_end, rvm::rightwards) && r.is(u.nas))) return true;
  const auto add = [&](const rvm::use::Short& v, int16_t by) { v.set(r, static_cast<int16_t>(v.get(r) + by)); };
  // Computed from the word default and not from the current B1, so an earlier target is discarded:
  // a default of 60 gives 210, or 260 for the female tract. The steps below add to this value, so
  // it must be set first.
  u.B1.set(r, static_cast<int16_t>(u.B1d.get(r) + 150 + (u.tract.get(r) == 1 ? 50 : 0)));
  // Goes back to the segment's own phone before each test, because a test of another phone moves
  // the position away.
  const auto self = [&] { return at(u.left, rvm::rightwards); };
  // The spelled sets and features are tried in order and only the first match applies, so a phone
  // listed in nasalized_A gets only the wider B3, whatever its backness.
  if (self() && r.text(u.phone, u.nasalized_A)) {
    add(u.B3, 150);
  } else if ((self() && r.is(u.front) && !r.is(u.low)) || (self() && r.text(u.phone, u.nasalized_Y))) {
    // Takes back part of the general widening: with a default of 60, B1 ends at 160 instead of
    // 210.
    add(u.B1, -50);
    add(u.B5, 50);
  } else if (self() && r.is(u.back) && !(at(u.right, rvm::rightwards) && (r.is(u.pal) || r.is(u.front)))) {
    // Reached by a back vowel unless the phone after the segment is palatal or front. B1 widens
    // once more, from 210 to 260 for a default of 60, while B4 and B5 narrow.
    add(u.B1, 50);
    add(u.B2, 100);
    add(u.B4, -50);
    add(u.B5, -50);
  }
  return true;
}

}  // namespace
}  // namespace acoustic

using acoustic::eng_ph_G;
using acoustic::eng_ph_m;
using acoustic::nasalize_vow;

RVM_SHARED_AS(eng_ph_n, acoustic::eng_ph_n<acoustic::NasalNUses>);
// The British form, which the UK program binds in its row of the rule.
RVM_SHARED_DECL(eng_ph_n_uk);
// Registered under the same rule name as the plain form above; the distinct C++ name only keeps
// the two definitions apart.
constexpr ::rvm::SharedRule eng_ph_n_uk_rule = ::rvm::shared_rule<acoustic::eng_ph_n<acoustic::NasalNUkUses>>("eng_ph_n");
RVM_SHARED(eng_ph_m);
RVM_SHARED(eng_ph_G);
RVM_SHARED(nasalize_vow);

}  // namespace enus61
