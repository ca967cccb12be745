// The nuclear accent of a phrase: the anchors, the tone rule of the
// phrase's nuclear tone, and where the nuclear syllable ends. Each tone
// rule starts from its default targets and moves them by the word's place
// in the phrase, its stress and the phrase's break.
#include "Engine/Languages/common/intonation/intonation_chart.h"
#include "Engine/Languages/common/intonation/intonation_rules.h"

namespace lang_common::intonation {

#define NUCL_F0_USES(X)                             \
  X(Stream, word, "word")                           \
  X(Value, down, "word.d_step=down")                \
  X(Short, syll_pos, "nuc_syll_pos")                \
  X(Short, at, "pos_at")                            \
  X(Short, tone, "nuc_tone_class")                  \
  X(Short, tone_h, "tone_H")                        \
  X(Short, tone_l, "tone_L")                        \
  X(Short, tone_lhs, "tone_LHS")                    \
  X(Short, tone_lsh, "tone_LSH")                    \
  X(Short, tone_hls, "tone_HLS")                    \
  X(Short, tone_hsl, "tone_HSL")                    \
  X(Ptr, word_start, "word_start_ptr")              \
  X(Ptr, syll_end, "syll_end_ptr")                  \
  X(Ptr, nuc_syll_end, "nuc_syll_end_ptr")          \
  X(Rule, positions, "position_t_ptrs")             \
  X(Rule, high, "nucl_high_tone")                   \
  X(Rule, low, "nucl_low_tone")                     \
  X(Rule, low_high_star, "nucl_low_high_star_tone") \
  X(Rule, low_star_high, "nucl_low_star_high_tone") \
  X(Rule, high_low_star, "nucl_high_low_star_tone") \
  X(Rule, high_star_low, "nucl_high_star_low_tone") \
  X(Rule, downstep, "modulate_pwind")
RVM_USES(NuclF0Uses, NUCL_F0_USES);

bool nucl_f0(rvm::Rule& r, const NuclF0Uses& u) {
  if (u.syll_pos.get(r) != u.at.get(r)) return false;
  r.call(u.positions);
  const int16_t tone = u.tone.get(r);
  const std::pair<const rvm::use::Short*, const rvm::use::Rule*> rules[] = {
      {&u.tone_h, &u.high},          {&u.tone_l, &u.low},           {&u.tone_lhs, &u.low_high_star},
      {&u.tone_lsh, &u.low_star_high}, {&u.tone_hls, &u.high_low_star}, {&u.tone_hsl, &u.high_star_low}};
  for (const auto& [code, rule] : rules)
    if (tone == code->get(r)) {
      r.call(*rule);
      break;
    }
  if (r.scan(u.word_start, u.word, rvm::rightwards) && r.token_next(u.word) && r.is(u.down))
    r.call(u.downstep, r.short_local(3));
  return u.nuc_syll_end.set(r, u.syll_end.get(r));
}
RVM_SHARED(nucl_f0);

// The default targets of the nuclear tone rules: each rule reads the row
// of its own tone, and L*+H also the rise after it.
#define NUCLEAR_TONE_COLUMNS(C) C(value, t1) C(value, l1) C(value, t2) C(value, l2)
#define NUCLEAR_HIGH_ROW(R) R(tone, "H")
#define NUCLEAR_LOW_ROW(R) R(tone, "L")
#define NUCLEAR_LOW_HIGH_STAR_ROW(R) R(tone, "L+H*")
#define NUCLEAR_LOW_STAR_HIGH_ROW(R) R(tone, "L*+H")
#define NUCLEAR_HIGH_LOW_STAR_ROW(R) R(tone, "H+L*")
#define NUCLEAR_HIGH_STAR_LOW_ROW(R) R(tone, "H*+L")
RVM_TABLE(NuclearHigh, NUCLEAR_TONE_COLUMNS, NUCLEAR_HIGH_ROW);
RVM_TABLE(NuclearLow, NUCLEAR_TONE_COLUMNS, NUCLEAR_LOW_ROW);
RVM_TABLE(NuclearLowHighStar, NUCLEAR_TONE_COLUMNS, NUCLEAR_LOW_HIGH_STAR_ROW);
RVM_TABLE(NuclearLowStarHigh, NUCLEAR_TONE_COLUMNS, NUCLEAR_LOW_STAR_HIGH_ROW);
RVM_TABLE(NuclearHighLowStar, NUCLEAR_TONE_COLUMNS, NUCLEAR_HIGH_LOW_STAR_ROW);
RVM_TABLE(NuclearHighStarLow, NUCLEAR_TONE_COLUMNS, NUCLEAR_HIGH_STAR_LOW_ROW);
#define NUCLEAR_RISE_COLUMNS(C) C(value, time) C(value, level)
#define NUCLEAR_RISE_ROWS(R) R(low_star_high, "L*+H")
RVM_TABLE(NuclearRise, NUCLEAR_RISE_COLUMNS, NUCLEAR_RISE_ROWS);

// The rows every nuclear tone rule lists for its two targets (Targets,
// first_target, second_target): where they go, the first one's anchor
// correction and the insertion.
#define NUCL_TARGETS_USES(X)       \
  X(Ptr, t1, "t1_target_ptr")      \
  X(Ptr, t2, "t2_target_ptr")      \
  X(Rule, t1pos, "nucl_acc_t1pos") \
  X(Rule, insert, "insert_f0")

// What place() reads of the word's place in the phrase and its stress.
#define NUCL_PLACE_USES(X)                \
  X(Short, initial, "phr_initial_word")   \
  X(Short, final, "phr_final_word")       \
  X(Short, word_final, "word_final_syll") \
  X(Short, level, "word_stress_level")    \
  X(Short, bk, "phr_bk_index")            \
  X(Short, yes, "yes")

namespace {

// The two targets of a nuclear accent, as the rule's variables, from the
// one row of the rule's own tone its view reads; the first target's time
// is corrected for where its anchor ended up.
struct Targets : ToneTargets {
  template <class U>
  Targets(rvm::Rule& r, const U& u) : ToneTargets(r, own_tone_row(u)) {
    r.call(u.t1pos, t1);
  }
};

struct Place {
  bool initial, final, word_final;
  int16_t level, bk;
};
template <class U>
Place place(rvm::Rule& r, const U& u) {
  const int16_t yes = u.yes.get(r);
  return {u.initial.get(r) == yes, u.final.get(r) == yes, u.word_final.get(r) == yes, u.level.get(r), u.bk.get(r)};
}

// T2 of H and H+L* by the word's place: initial (and final), final, or by
// its stress; fallback below stress 6.
int16_t time_by_place(const Place& w, bool final_short, int16_t fallback) {
  if (w.initial) return w.final ? 35 : 60;
  if (w.final) return final_short ? 15 : 50;
  if (w.level > 6) return 85;
  if (w.level == 6) return 70;
  return fallback;
}

template <class U>
void first_target(rvm::Rule& r, const U& u, const Targets& t) {
  r.call(u.insert, u.t1, t.t1, t.l1);
}
template <class U>
void second_target(rvm::Rule& r, const U& u, const Targets& t) {
  r.call(u.insert, u.t2, t.t2, t.l2);
}

// A level times a factor, as the program's conversion makes an int of it.
int16_t scaled(int16_t level, int32_t factor_raw) {
  return static_cast<int16_t>((rvm::Real(level) * rvm::Real::raw(factor_raw)).to_int());
}

}  // namespace

#define NUCL_HIGH_TONE_USES(X)                          \
  X(Table<NuclearHigh>, defaults, "nuclear_tones")      \
  NUCL_TARGETS_USES(X)                                  \
  NUCL_PLACE_USES(X)                                    \
  X(Stream, phrase, "inton_phr")                        \
  X(Value, no_tone, "inton_phr.nuc_tone=none")          \
  X(Value, no_tone_zero, "inton_phr.nuc_tone=noneZero") \
  X(Ptr, nuc_start, "nuc_start_ptr")                    \
  X(Ptr, syll_end, "syll_end_ptr")                      \
  X(Ptr, phrase_end, "phrase_end_ptr")                  \
  X(Short, accent_state, "prenuc_accent_state")         \
  X(Rule, continuation, "starTone_continuation_phr")
RVM_USES(NuclHighToneUses, NUCL_HIGH_TONE_USES);

bool eng_nucl_high_tone(rvm::Rule& r, const NuclHighToneUses& u) {
  const Targets t(r, u);
  const Place w = place(r, u);
  if (r.same(u.t1, u.nuc_start)) t.l1.set(r, 98);
  first_target(r, u, t);
  t.t2.set(r, time_by_place(w, r.same(u.syll_end, u.phrase_end), 40));
  if (w.bk >= 3) t.l2.set(r, 75);
  if (w.level == 6) t.l2.set(r, static_cast<int16_t>(t.l2.get() + 20));
  r.call(u.continuation, t.t2, t.l2);
  if (u.accent_state.get(r) == 1) t.l2.set(r, scaled(t.l2.get(), 12000));
  // The phrase after this one has no nucleus of its own.
  const uint32_t end = u.phrase_end.get(r);
  const uint32_t further = end != 0 ? r.step(end, u.phrase) : 0;
  const rvm::PtrVar next = r.ptr_local();
  rvm::set_var_word(next.at, static_cast<int32_t>(further));
  if (rvm::is_mark(further) && r.scan(next, u.phrase, rvm::rightwards) && to_next_token(r, u.phrase) &&
      (r.is(u.no_tone) || r.is(u.no_tone_zero)))
    t.l2.set(r, scaled(t.l2.get(), 11000));
  second_target(r, u, t);
  return true;
}
RVM_SHARED_LOCALS(eng_nucl_high_tone, 6);

#define NUCL_LOW_TONE_USES(X)                     \
  X(Table<NuclearLow>, defaults, "nuclear_tones") \
  NUCL_TARGETS_USES(X)                            \
  NUCL_PLACE_USES(X)
RVM_USES(NuclLowToneUses, NUCL_LOW_TONE_USES);

bool eng_nucl_low_tone(rvm::Rule& r, const NuclLowToneUses& u) {
  const Targets t(r, u);
  const Place w = place(r, u);
  first_target(r, u, t);
  if (w.initial) t.t2.set(r, w.final ? 60 : 15);
  second_target(r, u, t);
  return true;
}
RVM_SHARED_LOCALS(eng_nucl_low_tone, 6);

#define NUCL_LOW_HIGH_STAR_TONE_USES(X)                   \
  X(Table<NuclearLowHighStar>, defaults, "nuclear_tones") \
  NUCL_TARGETS_USES(X)                                    \
  NUCL_PLACE_USES(X)                                      \
  X(Stream, syllable, "syllable")                         \
  X(Field, syll_value, "syllable.name")                   \
  X(Ptr, syll_start, "syll_start_ptr")                    \
  X(Ptr, phrase_start, "phrase_start_ptr")
RVM_USES(NuclLowHighStarToneUses, NUCL_LOW_HIGH_STAR_TONE_USES);

bool eng_nucl_low_high_star_tone(rvm::Rule& r, const NuclLowHighStarToneUses& u) {
  const Targets t(r, u);
  const Place w = place(r, u);
  // The one primary stress of the phrase before the nucleus, just before it.
  auto single_accent_just_before = [&] {
    if (!(r.scan(u.syll_start, u.syllable, rvm::leftwards) && to_next_token(r, u.syllable))) return false;
    int32_t v = field_at_scan(r, u.syll_value);
    if (v == 0 && r.over_token() && to_next_token(r, u.syllable)) v = field_at_scan(r, u.syll_value);
    if (v != 1 || !r.over_token()) return false;
    for (int guard = 0; guard < 256; ++guard) {
      if (r.at(u.phrase_start)) return true;
      if (r.token_next(u.syllable)) {
        if (field_at_scan(r, u.syll_value) == 1) return false;
        if (!r.over_token()) return true;
      } else if (!r.over_mark()) {
        return true;
      }
    }
    return true;
  };
  if (r.same(u.t1, u.t2))
    t.l1.set(r, 50);
  else if (single_accent_just_before() || w.initial)
    t.l1.set(r, 40);
  first_target(r, u, t);
  if (w.initial && !w.final)
    t.t2.set(r, 60);
  else if (w.final)
    t.t2.set(r, w.word_final && w.bk >= 2 ? 15 : 50);
  else
    t.t2.set(r, 90);
  if (w.level == 6) t.l2.set(r, w.final ? 160 : 170);
  second_target(r, u, t);
  return true;
}
RVM_SHARED_LOCALS(eng_nucl_low_high_star_tone, 6);

#define NUCL_LOW_STAR_HIGH_TONE_USES(X)                   \
  X(Table<NuclearLowStarHigh>, defaults, "nuclear_tones") \
  NUCL_TARGETS_USES(X)                                    \
  NUCL_PLACE_USES(X)                                      \
  X(Table<NuclearRise>, rise, "nuclear_rise")             \
  X(Short, phr_final, "phr_final_syll")
RVM_USES(NuclLowStarHighToneUses, NUCL_LOW_STAR_HIGH_TONE_USES);

bool eng_nucl_low_star_high_tone(rvm::Rule& r, const NuclLowStarHighToneUses& u) {
  const Targets t(r, u);
  const Place w = place(r, u);
  first_target(r, u, t);
  if (w.initial) t.t2.set(r, w.final ? 15 : 60);
  second_target(r, u, t);
  // The rise after the low star.
  const NuclearRise::Values& rise = u.rise[NuclearRise::low_star_high];
  r.call(u.insert, u.t2, r.short_local(u.phr_final.get(r) == 1 ? 45 : rise.time), r.short_local(rise.level));
  return true;
}
RVM_SHARED_LOCALS(eng_nucl_low_star_high_tone, 8);

#define NUCL_HIGH_LOW_STAR_TONE_USES(X)                   \
  X(Table<NuclearHighLowStar>, defaults, "nuclear_tones") \
  NUCL_TARGETS_USES(X)                                    \
  NUCL_PLACE_USES(X)
RVM_USES(NuclHighLowStarToneUses, NUCL_HIGH_LOW_STAR_TONE_USES);

bool eng_nucl_high_low_star_tone(rvm::Rule& r, const NuclHighLowStarToneUses& u) {
  const Targets t(r, u);
  const Place w = place(r, u);
  if (r.same(u.t1, u.t2)) t.l1.set(r, 98);
  first_target(r, u, t);
  t.t2.set(r, time_by_place(w, w.word_final && w.bk >= 2, 20));
  second_target(r, u, t);
  return true;
}
RVM_SHARED_LOCALS(eng_nucl_high_low_star_tone, 6);

#define NUCL_HIGH_STAR_LOW_TONE_USES(X)                   \
  X(Table<NuclearHighStarLow>, defaults, "nuclear_tones") \
  NUCL_TARGETS_USES(X)                                    \
  X(Short, bk, "phr_bk_index")
RVM_USES(NuclHighStarLowToneUses, NUCL_HIGH_STAR_LOW_TONE_USES);

bool eng_nucl_high_star_low_tone(rvm::Rule& r, const NuclHighStarLowToneUses& u) {
  const Targets t(r, u);
  if (r.same(u.t1, u.t2)) t.l1.set(r, 98);
  first_target(r, u, t);
  if (u.bk.get(r) >= 3) t.l2.set(r, 75);
  second_target(r, u, t);
  return true;
}
RVM_SHARED_LOCALS(eng_nucl_high_star_low_tone, 6);

// starTone_continuation_phr(time, level): in a continuation phrase the
// nuclear rise comes the later the more syllables follow the accent.
#define CONTINUATION_USES(X)                    \
  X(Stream, syllable, "syllable")               \
  X(Stream, phone, "phone")                     \
  X(Value, vowel, "phone.class=vow")            \
  X(Ptr, last_accent, "last_accent_ptr")        \
  X(Ptr, phrase_end, "phrase_end_ptr")          \
  X(Ptr, word_start, "word_start_ptr")          \
  X(Short, phrase_class, "phrase_class")        \
  X(Short, continuation, "phr_class_cont_rise")
RVM_USES(ContinuationUses, CONTINUATION_USES);

bool starTone_continuation_phr(rvm::Rule& r, const ContinuationUses& u, rvm::ShortVar time, rvm::ShortVar level) {
  if (u.phrase_class.get(r) != u.continuation.get(r)) return true;
  const int count = r.scan(u.last_accent, u.syllable, rvm::rightwards) ? tokens_until(r, u.syllable, u.phrase_end) : 0;
  if (count == 1) {
    time.set(r, 10);
    if (r.scan(u.word_start, u.phone, rvm::rightwards) && to_next_token(r, u.phone) && r.is(u.vowel))
      level.set(r, 80);
  } else {
    time.set(r, count == 2 ? 50 : 90);
  }
  return true;
}
RVM_SHARED(starTone_continuation_phr);

}  // namespace lang_common::intonation
