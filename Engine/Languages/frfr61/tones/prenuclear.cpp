// The prenuclear accents of a French intonation phrase: the hooks the
// shared intonation stage reaches them through, the step run on each
// prenuclear target syllable, a word's floating (initial) tone, and the
// accent rules H (with its weak and strong forms), H*+L, H+L*, L+H* and L.
#include "Engine/Languages/frfr61/tones/tones.h"

namespace frfr61::tones {

namespace {

#define PRENUCL_HOOK_USES(X) FREN_HOOK_USES(X, "fren_prenucl_f0")
#define HIGH_HOOK_USES(X) FREN_HOOK_USES(X, "fren_high_tone")
#define LOW_HOOK_USES(X) FREN_HOOK_USES(X, "fren_low_tone")
RVM_USES(PrenuclHookUses, PRENUCL_HOOK_USES);
RVM_USES(HighHookUses, HIGH_HOOK_USES);
RVM_USES(LowHookUses, LOW_HOOK_USES);

}  // namespace

RVM_SHARED_AS(prenucl_f0, run_french<PrenuclHookUses>);
RVM_SHARED_AS(high_tone, run_french<HighHookUses>);
RVM_SHARED_AS(low_tone, run_french<LowHookUses>);

// fren_prenucl_f0(): the word's floating tone, then, on the syllable that
// carries the word's accent, that accent's targets.
#define FREN_PRENUCL_USES(X)                                     \
  X(Rule, floating, "realize_floating_tone")                     \
  X(Rule, fixed_here, "is_fixed_tone_on_this_syllable")          \
  X(Rule, positions, "fren_position_t_ptrs")                     \
  X(Rule, accent, "realize_prenucl_tone")
RVM_USES(FrenPrenuclUses, FREN_PRENUCL_USES);

bool fren_prenucl_f0(rvm::Rule& r, const FrenPrenuclUses& u) {
  r.call(u.floating);
  if (r.call(u.fixed_here)) {
    r.call(u.positions);
    r.call(u.accent);
  }
  return true;
}
RVM_SHARED(fren_prenucl_f0);

// realize_floating_tone(): fails while the word has no floating tone left
// to place, on a downstepped word, on a monosyllable between two accented
// syllables (these two give theirs up) and on a syllable that does not
// carry it (the tone waits for a later one); else places it and succeeds.
#define FLOATING_USES(X)                                    \
  X(Stream, word, "word")                                   \
  X(Field, second_acc, "word.second_acc")                   \
  X(Value, hi, "word.second_acc=hi")                        \
  X(Value, li, "word.second_acc=li")                        \
  X(Ptr, word_loop, "word_loop_ptr")                        \
  X(Short, complex, "word_complex_accent")                  \
  X(Short, downstep, "word_downstep")                       \
  X(Short, nsylls, "word_nsylls")                           \
  X(Short, prev_accented, "prev_syll_accented")             \
  X(Short, foll_accented, "foll_syll_accented")             \
  X(Short, prominence, "word_accent_prom")                  \
  X(Short, tone, "word_tone")                               \
  X(Short, nucl_kind, "nucl_accent_kind")                   \
  X(Short, level, "word_stress_level")                      \
  X(Short, kind, "phrase_kind")                             \
  X(Short, end_match, "word_end_syll_match")                \
  X(Short, yes, "const_yes")                                \
  X(Short, no, "const_no")                                  \
  X(Short, hls, "acc_val_hls")                              \
  X(Short, exclamation, "pe_exclamation")                   \
  X(Rule, floating_here, "is_floating_tone_on_this_syllable") \
  X(Rule, positions, "fren_position_t_ptrs")                \
  X(Rule, targets, "set_floating_tone_targets")
RVM_USES(FloatingUses, FLOATING_USES);
// Canadian French also gives the tone up on a stressed word of two
// counted syllables whose nucleus is neither nasal nor long (its phones
// have a length), and places none for a word without a second accent.
#define CANADA_FLOATING_USES(X)                   \
  FLOATING_USES(X)                                \
  X(Stream, phone, "phone")                       \
  X(Value, nasal, "phone.manner_of_artic=nas")    \
  X(Value, long_vowel, "phone.length=long")       \
  X(Ptr, nuc_start, "nuc_start_ptr")
RVM_USES(CanadaFloatingUses, CANADA_FLOATING_USES);

template <class U>
bool floating_tone(rvm::Rule& r, const U& u) {
  constexpr bool canada = requires { u.long_vowel; };
  const int16_t yes = u.yes.get(r);
  if (u.complex.get(r) == u.no.get(r)) return false;
  bool gives_up = u.downstep.get(r) == yes ||
                  (u.nsylls.get(r) == 1 && u.prev_accented.get(r) == yes && u.foll_accented.get(r) == yes);
  if constexpr (canada) {
    const uint32_t nucleus = u.nuc_start.get(r) == 0 ? 0 : r.token_after(u.nuc_start.get(r), u.phone);
    gives_up = gives_up || (u.level.get(r) == 1 && u.nsylls.get(r) - u.end_match.get(r) == 2 &&
                            !r.token_is_any(nucleus, u.nasal, u.long_vowel));
  }
  if (gives_up) {
    u.complex.set(r, u.no.get(r));
    return false;
  }
  if (!r.call(u.floating_here)) return false;
  r.call(u.positions);
  const int32_t second = token_field(r, u.word_loop, u.word, u.second_acc);
  const rvm::ShortVar value = r.short_local(u.prominence.get(r));
  if (second == u.hi.value) {
    r.call(u.targets, value);
  } else if (second == u.li.value) {
    value.set(r, -1);
    r.call(u.targets, value);
  } else if constexpr (!canada) {
    const int16_t hls = u.hls.get(r);
    const bool wants = u.nucl_kind.get(r) == hls || u.tone.get(r) == hls ||
                       (u.level.get(r) >= 2 && u.kind.get(r) == u.exclamation.get(r));
    if (wants && u.nsylls.get(r) - u.end_match.get(r) > 2) r.call(u.targets, value);
  }
  u.complex.set(r, u.no.get(r));
  return true;
}
RVM_SHARED_AS(realize_floating_tone, floating_tone<FloatingUses>);
namespace canada_form {
RVM_SHARED_AS(realize_floating_tone, floating_tone<CanadaFloatingUses>);
}  // namespace canada_form

// The three forms of a high accent share one procedure; the data gives
// each its peak's time and scale.
#define HIGH_FORM_COLUMNS(C)                                                                                   \
  C(value, time) C(value, time_accent_closed) C(value, time_accent_open) C(value, scale) C(value, scale_accent) \
  C(value, climb)
#define HIGH_FORM_ROWS(R) R(plain, "H") R(plus, "H_plus") R(minus, "H_minus")
RVM_TABLE(HighForms, HIGH_FORM_COLUMNS, HIGH_FORM_ROWS);

#define HIGH_FORM_USES(X)                                    \
  X(Table<HighForms>, forms, "fren_high_forms")              \
  X(Stream, word, "word")                                    \
  X(Field, word_level, "word.stress_level")                  \
  X(Ptr, t1, "t1_ptr")                                       \
  X(Ptr, t2, "t2_ptr")                                       \
  X(Ptr, nuc_end, "nuc_end_ptr")                             \
  X(Ptr, syll_end, "cur_syll_ptr")                           \
  X(Ptr, word_end, "cur_word_ptr")                           \
  X(Short, foll_accented, "foll_syll_accented")              \
  X(Short, prev_accented, "prev_syll_accented")              \
  X(Short, prev2_accented, "prev2_syll_accented")            \
  X(Short, second, "word_second_accent")                     \
  X(Short, dialect, "fren_dialect")                          \
  X(Short, france, "stanfren_dialect")                       \
  X(Short, yes, "const_yes")                                 \
  X(Short, t3_level, "t3_level")                             \
  X(Rule, t3_position, "set_t3_position")                    \
  X(Rule, peak, "calc_peak")                                 \
  X(Rule, prosodic, "adjust_t3_for_prosodic_factors")        \
  X(Rule, insert, "insert_f0")
RVM_USES(HighFormUses, HIGH_FORM_USES);

namespace {

// The peak's time and level, t3's level, then t1 at the starting level
// and t2 at the peak. The weak form keeps its peak before a stressed word.
// Canadian French climbs to a peak no accent came just before: a first
// target at t2, half-way in time and at four fifths of the peak.
template <class U>
bool high_form(rvm::Rule& r, const U& u, HighForms::Row form) {
  const auto& f = u.forms[form];
  const bool followed = u.foll_accented.get(r) == u.yes.get(r);
  const Target target(r);
  const rvm::ShortVar time = r.short_local(
      followed ? (same_place(r, u.nuc_end, u.syll_end) ? f.time_accent_open : f.time_accent_closed) : f.time);
  r.call(u.t3_position);
  const rvm::ShortVar first = r.short_local(), peak = r.short_local();
  r.call(u.peak, first, peak);
  bool keep = false;
  if (form == HighForms::minus && !followed) {
    const int32_t next_level = token_field(r, u.word_end, u.word, u.word_level);
    keep = next_level != rvm::kUndefinedInt && next_level >= 1;
  }
  if (!keep) peak.set(r, static_cast<int32_t>(scaled(peak.get(), followed ? f.scale_accent : f.scale)));
  u.t3_level.set(r, static_cast<int32_t>(first.get()));
  r.call(u.prosodic, time, peak);
  target.place(r, u, u.t1.get(r), 0, first.get());
  const int16_t yes = u.yes.get(r);
  if (u.dialect.get(r) != u.france.get(r) && u.second.get(r) == 0 && u.prev_accented.get(r) != yes &&
      u.prev2_accented.get(r) != yes)
    target.place(r, u, u.t2.get(r), time.get() / 2, scaled(peak.get(), f.climb));
  target.place(r, u, u.t2.get(r), time.get(), peak.get());
  return true;
}

}  // namespace

// fren_high_tone(): H*L on a downstepped word, the weak H- or the strong
// H+ by the word's prominence, else the plain H.
#define FREN_HIGH_USES(X)                          \
  HIGH_FORM_USES(X)                                \
  X(Short, downstep, "word_downstep")              \
  X(Short, prominence, "word_accent_prom")         \
  X(Short, weak, "ap_strength_weak")               \
  X(Short, strong, "ap_strength_strong")           \
  X(Rule, high_star_low, "fren_high_star_low_tone") \
  X(Rule, minus, "fren_high_minus_tone")           \
  X(Rule, plus, "fren_high_plus_tone")
RVM_USES(FrenHighUses, FREN_HIGH_USES);

bool fren_high_tone(rvm::Rule& r, const FrenHighUses& u) {
  const int16_t prominence = u.prominence.get(r);
  if (u.downstep.get(r) == u.yes.get(r)) return r.call(u.high_star_low), true;
  if (prominence == u.weak.get(r)) return r.call(u.minus), true;
  if (prominence == u.strong.get(r)) return r.call(u.plus), true;
  return high_form(r, u, HighForms::plain);
}
RVM_SHARED_LOCALS(fren_high_tone, 8);

bool fren_high_plus_tone(rvm::Rule& r, const HighFormUses& u) { return high_form(r, u, HighForms::plus); }
RVM_SHARED_LOCALS(fren_high_plus_tone, 8);
bool fren_high_minus_tone(rvm::Rule& r, const HighFormUses& u) { return high_form(r, u, HighForms::minus); }
RVM_SHARED_LOCALS(fren_high_minus_tone, 8);

// fren_low_high_star_tone(): L+H* is the strong high accent.
#define LOW_HIGH_STAR_USES(X) X(Rule, plus, "fren_high_plus_tone")
RVM_USES(LowHighStarUses, LOW_HIGH_STAR_USES);

bool fren_low_high_star_tone(rvm::Rule& r, const LowHighStarUses& u) {
  r.call(u.plus);
  return true;
}
RVM_SHARED(fren_low_high_star_tone);

// fren_high_star_low_tone(): H*+L, its three levels by whether the phrase
// has a nucleus and, without one, by its phrase and boundary tones; the
// low level is handed on to t3.
#define HIGH_STAR_LOW_COLUMNS(C) C(value, t1) C(value, t2) C(value, t3) C(value, time)
#define HIGH_STAR_LOW_ROWS(R) R(nuclear_phrase, "nuclear_phrase") R(high_phrase, "high_phrase") R(otherwise, "otherwise")
RVM_TABLE(HighStarLow, HIGH_STAR_LOW_COLUMNS, HIGH_STAR_LOW_ROWS);

#define HIGH_STAR_LOW_USES(X)                            \
  X(Table<HighStarLow>, levels, "fren_high_star_low")    \
  X(Ptr, t1, "t1_ptr")                                   \
  X(Ptr, t2, "t2_ptr")                                   \
  X(Short, nucl_kind, "nucl_accent_kind")                \
  X(Short, none, "tone_kind_none")                       \
  X(Short, phrase_tone, "phrase_tone_kind")              \
  X(Short, boundary_tone, "boundary_tone_kind")          \
  X(Short, high, "acc_val_h")                            \
  X(Short, t3_level, "t3_level")                         \
  X(Rule, insert, "insert_f0")
RVM_USES(HighStarLowUses, HIGH_STAR_LOW_USES);

bool fren_high_star_low_tone(rvm::Rule& r, const HighStarLowUses& u) {
  const int16_t high = u.high.get(r);
  const HighStarLow::Row row = u.nucl_kind.get(r) != u.none.get(r) ? HighStarLow::nuclear_phrase
                               : u.phrase_tone.get(r) == high && u.boundary_tone.get(r) == high
                                   ? HighStarLow::high_phrase
                                   : HighStarLow::otherwise;
  const auto& l = u.levels[row];
  const Target target(r);
  target.place(r, u, u.t1.get(r), 0, l.t1);
  target.place(r, u, u.t2.get(r), l.time, l.t2);
  u.t3_level.set(r, static_cast<int32_t>(l.t3));
  return true;
}
RVM_SHARED(fren_high_star_low_tone);

// fren_high_low_star_tone(): H+L*, high then low, or a rise on a word of
// one syllable; its levels scale the peak.
#define HIGH_LOW_STAR_COLUMNS(C) \
  C(value, t2_time) C(value, t1) C(value, t2) C(value, t3) C(value, t3_again) C(value, t3_time)
#define HIGH_LOW_STAR_ROWS(R) R(one_syllable, "one_syllable") R(short_matched, "short_matched") R(otherwise, "otherwise")
RVM_TABLE(HighLowStar, HIGH_LOW_STAR_COLUMNS, HIGH_LOW_STAR_ROWS);

#define HIGH_LOW_STAR_USES(X)                          \
  X(Table<HighLowStar>, shape, "fren_high_low_star")   \
  X(Ptr, t1, "t1_ptr")                                 \
  X(Ptr, t2, "t2_ptr")                                 \
  X(Ptr, t3, "t3_ptr")                                 \
  X(Short, nsylls, "word_nsylls")                      \
  X(Short, end_match, "word_end_syll_match")           \
  X(Short, in_word, "syll_count_in_word")              \
  X(Short, yes, "const_yes")                           \
  X(Short, t3_level, "t3_level")                       \
  X(Short, t3_percent, "t3_percent")                   \
  X(Rule, peak, "calc_peak")                           \
  X(Rule, insert, "insert_f0")
RVM_USES(HighLowStarUses, HIGH_LOW_STAR_USES);

bool fren_high_low_star_tone(rvm::Rule& r, const HighLowStarUses& u) {
  u.t3_percent.set(r, 0);
  const rvm::ShortVar first = r.short_local(), peak = r.short_local();
  r.call(u.peak, first, peak);
  const int b = peak.get();
  const int d = u.nsylls.get(r) - u.end_match.get(r);
  const HighLowStar::Row row = d == 1 ? HighLowStar::one_syllable
                               : u.nsylls.get(r) < 4 && u.end_match.get(r) == u.yes.get(r)
                                   ? HighLowStar::short_matched
                                   : HighLowStar::otherwise;
  const auto& s = u.shape[row];
  u.t3_level.set(r, static_cast<int32_t>(scaled(scaled(b, s.t3), s.t3_again)));
  if (s.t3_time != rvm::kNoValue) u.t3_percent.set(r, static_cast<int32_t>(s.t3_time));
  const Target target(r);
  if (u.in_word.get(r) <= 2) target.place(r, u, u.t1.get(r), 0, scaled(b, s.t1));
  if (u.t2.get(r) != 0 && !same_place(r, u.t2, u.t3)) target.put(r, u, u.t2.get(r), s.t2_time, scaled(b, s.t2));
  return true;
}
RVM_SHARED(fren_high_low_star_tone);

// fren_low_tone(): L, its first target moved on a strongly stressed word
// before the nucleus; t3 goes low, lower after an emphatic word.
#define LOW_COLUMNS(C) C(value, t1) C(value, t2) C(value, t3) C(value, t3_emphatic)
#define LOW_ROWS(R) R(low, "L")
RVM_TABLE(Low, LOW_COLUMNS, LOW_ROWS);

#define FREN_LOW_USES(X)                          \
  X(Table<Low>, levels, "fren_low")               \
  X(Ptr, t1, "t1_ptr")                            \
  X(Ptr, t2, "t2_ptr")                            \
  X(Ptr, t3, "t3_ptr")                            \
  X(Short, level, "word_stress_level")            \
  X(Short, t3_level, "t3_level")                  \
  X(Short, t3_percent, "t3_percent")              \
  X(Short, emphatic, "emphatic_accent_seen")      \
  X(Rule, shift, "shift_tone")                    \
  X(Rule, insert, "insert_f0")
RVM_USES(FrenLowUses, FREN_LOW_USES);

bool fren_low_tone(rvm::Rule& r, const FrenLowUses& u) {
  const auto& l = u.levels[Low::low];
  u.t3_level.set(r, static_cast<int32_t>(l.t3));
  u.t3_percent.set(r, 0);
  const Target target(r);
  if (u.t1.get(r) != 0) {
    const rvm::ShortVar time = r.short_local(0);
    r.call(u.shift, time);
    target.put(r, u, u.t1.get(r), time.get(), l.t1);
  }
  if (u.t2.get(r) != 0 && !same_place(r, u.t2, u.t3)) target.put(r, u, u.t2.get(r), 0, l.t2);
  if (u.level.get(r) >= 3) {
    u.t3_level.set(r, static_cast<int32_t>(l.t3_emphatic));
    u.emphatic.set(r, 1);
  }
  return true;
}
RVM_SHARED(fren_low_tone);

}  // namespace frfr61::tones
