// The prenuclear tones. A word's primary-stressed syllable before the
// nucleus takes the full accent its accent value names (the high tone for
// h, L+H* and H*+L, the low tone for l, L*+H and H+L*), counted down from
// the phrase's first; a secondary-stressed syllable, and the stressed
// syllable of a word without stress, takes the light accent. The high
// tone's peak is highest on the phrase's first accent and on strongly
// stressed words, steps down after them, and its trailing target falls
// towards the syllables that follow; the peak's time comes from the
// nucleus vowel.
#include "Engine/Languages/common/intonation/intonation_chart.h"
#include "Engine/Languages/fifi/intonation/intonation.h"
#include "Engine/Languages/fifi/intonation/tone_steps.h"

namespace fifi::intonation {
namespace {

#define ACCENTABLE_USES(X)                                                                               \
  X(Stream, word, "word") X(Value, lhs, "word.acc_valu=lhs") X(Ptr, word_start, "word_start")        \
  X(Ptr, phr_start, "phr_start_ptr") X(Short, level, "word_stress_level") X(Short, nsylls, "word_nsylls") \
  X(Short, syll_stress, "syll_stress")
RVM_USES(AccentableUses, ACCENTABLE_USES);

// is_accentable_syllable(result): 2 a full accent, 1 the light accent, 0
// none. A word without stress is accented only when it is marked L+H*
// and long enough.
bool is_accentable_syllable(rvm::Rule& r, const AccentableUses& u, rvm::ShortVar result) {
  const int16_t level = u.level.get(r), stress = u.syll_stress.get(r), n = u.nsylls.get(r);
  int16_t v = 0;
  if (level > 0) {
    v = stress == 1 ? 2 : stress == 2 ? 1 : 0;
  } else if (level == 0) {
    v = n != 1 && stress == 1 ? 1 : 0;
  } else {
    const uint32_t word = token_right_of(r, u.word_start.get(r), u.word);
    if (word != 0 && r.token_is(word, u.lhs)) {
      if (n > 2)
        v = 2;
      else if (n == 2)
        v = same_mark(r, u.word_start, u.phr_start) ? 1 : 2;
    }
  }
  return result.set(r, v);
}

#define PRENUCL_USES(X)                                                                                   \
  X(Short, countdown, "prenuc_accent_countdown") X(Rule, accentable, "is_accentable_syllable")                 \
  X(Rule, light, "fin_2stress_acc") X(Rule, positions, "fin_position_t_ptrs")                            \
  X(Rule, realize, "realize_prenucl_tone")
RVM_USES(PrenuclUses, PRENUCL_USES);

// fin_prenucl_f0(): fails on a syllable that takes no accent.
bool fin_prenucl_f0(rvm::Rule& r, const PrenuclUses& u) {
  const rvm::ShortVar result = r.short_local(0);
  r.call(u.accentable, result);
  if (result.get() < 1) return false;
  if (result.get() == 1) {
    r.call(u.light);
    return true;
  }
  r.call(u.positions);
  r.call(u.realize);
  return u.countdown.set(r, static_cast<int16_t>(u.countdown.get(r) - 1));
}

// The peak times: in a word that begins its phrase, in a syllable without
// onset, and otherwise, first row that holds.
#define PEAK_TIME_COLUMNS(C) C(value, phrase_initial) C(value, no_onset) C(value, other)
#define PEAK_TIME_ROWS(R)                                                                                 \
  R(before_glide, "vowel_before_glide") R(long_open, "long_open_vowel") R(long_mid, "long_mid_vowel")     \
  R(long_close, "long_close_vowel") R(before_sonorant, "before_sonorant") R(otherwise, "otherwise")
RVM_TABLE(PeakTimes, PEAK_TIME_COLUMNS, PEAK_TIME_ROWS);

#define PEAK_TIME_USES(X)                                                                                 \
  X(Table<PeakTimes>, times, "prenuclear_peak_time") X(Stream, phone, "phone")                          \
  X(Value, vow, "phone.class=vow") X(Value, glide, "phone.class=glide") X(Value, long_, "phone.length=long") \
  X(Value, son, "phone.sonority=son") X(Value, a_front, "phone.name=A") X(Value, a_back, "phone.name=a")  \
  X(Value, e, "phone.name=e") X(Value, o, "phone.name=o") X(Value, o_front, "phone.name=O")              \
  X(Value, i, "phone.name=i") X(Value, y, "phone.name=y") X(Value, u_, "phone.name=u")                  \
  X(Value, tap, "phone.name=r") X(Value, trill, "phone.name=R") X(Ptr, nuc_start, "nuc_start")       \
  X(Ptr, nuc_end, "nuc_end") X(Ptr, syll_start, "syll_start_ptr") X(Short, initial, "word_phrase_initial") \
  X(Short, syll_stress, "syll_stress") X(Short, level, "word_stress_level")
RVM_USES(PeakTimeUses, PEAK_TIME_USES);

// warp_prenuclear_accent_position(time): the peak early in a diphthong
// or a long open vowel, later in a long mid vowel, late in a long close
// vowel or before a sonorant; latest after everything else. A
// secondary-stressed syllable, or a word without stress, takes 0.7 of it.
bool warp_prenuclear_accent_position(rvm::Rule& r, const PeakTimeUses& u, rvm::ShortVar time) {
  const uint32_t v = token_right_of(r, u.nuc_start.get(r), u.phone);
  const uint32_t after = v == 0 ? 0 : token_right_of(r, rvm::tok_right(v), u.phone);
  const uint32_t next = token_right_of(r, u.nuc_end.get(r), u.phone);
  const bool long_v = v != 0 && r.token_is(v, u.long_);
  auto named = [&](std::initializer_list<const rvm::use::Value*> names) {
    for (const rvm::use::Value* n : names)
      if (r.token_is(v, *n)) return true;
    return false;
  };
  PeakTimes::Row row = PeakTimes::otherwise;
  if (v != 0 && r.token_is(v, u.vow) && after != 0 && r.token_is(after, u.glide))
    row = PeakTimes::before_glide;
  else if (long_v && named({&u.a_front, &u.a_back}))
    row = PeakTimes::long_open;
  else if (long_v && named({&u.e, &u.o, &u.o_front}))
    row = PeakTimes::long_mid;
  else if (long_v && named({&u.i, &u.y, &u.u_}))
    row = PeakTimes::long_close;
  else if (next != 0 && (r.token_is(next, u.son) || r.token_is(next, u.tap) || r.token_is(next, u.trill)))
    row = PeakTimes::before_sonorant;
  const PeakTimes::Values& t = u.times[row];
  // Points that cannot be compared count as an onset.
  const bool no_onset = u.nuc_start.get(r) != 0 && same_mark(r, u.nuc_start, u.syll_start);
  int16_t value = u.initial.get(r) == 1 ? t.phrase_initial : no_onset ? t.no_onset : t.other;
  if (u.syll_stress.get(r) == 2 || u.level.get(r) == 0) value = scaled(value, 7000);
  return time.set(r, value);
}

#define LOW_TONE_USES(X) \
  X(Ptr, t1, "target_t1") X(Ptr, t2, "target_t2") X(Short, t3_time, "t3_time") X(Short, t3_level, "t3_level") X(Rule, insert, "insert_f0")
RVM_USES(LowToneUses, LOW_TONE_USES);

// fin_low_tone(): L (also L*+H and H+L*), mid at the syllable before and
// low in the vowel, late in it when both points are one.
bool fin_low_tone(rvm::Rule& r, const LowToneUses& u) {
  u.t3_time.set(r, 50);
  u.t3_level.set(r, 50);
  target(r, u, u.t1, 0, 50);
  target(r, u, u.t2, same_mark(r, u.t1, u.t2) ? 75 : 0, 0);
  return true;
}

// The third target's level by the syllables after the accent: towards
// the peak before a near stress, a little lower before a stress two or
// three syllables on, otherwise the word's length above it.
#define TRAIL_COLUMNS(C) C(value, t3_time) C(value, peak_weight) C(value, t3_weight) C(value, divisor) C(value, add_nsylls)
#define TRAIL_ROWS(R)                                                                                      \
  R(secondary_near, "secondary_stress_near") R(primary_next, "primary_stress_next")                        \
  R(pseudo_diphthong, "left_pseudo_diphthong") R(primary_second, "primary_stress_second")                  \
  R(primary_third, "primary_stress_third") R(otherwise, "otherwise")
RVM_TABLE(Trail, TRAIL_COLUMNS, TRAIL_ROWS);

#define HIGH_TONE_USES(X)                                                                                  \
  X(Table<Trail>, trail, "high_tone_third_target") X(Stream, phone, "phone") X(Stream, syllable, "syllable") \
  X(Stream, word, "word") X(Stream, phrase, "inton_phr") X(Field, level_field, "word.stress_level")         \
  X(Field, syll_value, "syllable.name") X(Value, con, "phone.class=con") X(Value, voiced, "phone.voicing=voic") \
  X(Value, lhs, "word.acc_valu=lhs") X(Value, hsl, "word.acc_valu=hsl") X(Ptr, t1, "target_t1")              \
  X(Ptr, t2, "target_t2") X(Ptr, nuc_start, "nuc_start") X(Ptr, syll_start, "syll_start_ptr")           \
  X(Ptr, syll_end, "syll_end_ptr") X(Ptr, word_start, "word_start") X(Ptr, word_end, "word_end")  \
  X(Ptr, phr_start, "phr_start_ptr") X(Ptr, phr_end, "phr_end_ptr") X(Ptr, sent_start, "sent_start_ptr")  \
  X(Short, level, "word_stress_level") X(Short, nsylls, "word_nsylls") X(Short, final_word, "word_phrase_final") \
  X(Short, countdown, "prenuc_accent_countdown") X(Short, flag, "prenuc_high_flag")                            \
  X(Short, last_start, "last_accent_start_level") X(Short, last_peak, "last_accent_peak_level")          \
  X(Short, t3_time, "t3_time") X(Short, t3_level, "t3_level") X(Short, type, "sentence_type")              \
  X(Short, question, "stype_question") X(Short, tone, "nucl_tone") X(Short, tone_l, "tone_l")             \
  X(Short, tone_lhs, "tone_lhs") X(Short, tone_lsh, "tone_lsh") X(Rule, peak_time, "warp_prenuclear_accent_position") \
  X(Rule, adjust, "adjust_f0_for_sentence_type") X(Rule, pseudo, "is_left_pseudo_diphthong")            \
  X(Rule, insert, "insert_f0")
RVM_USES(HighToneUses, HIGH_TONE_USES);

// The word right after the word's end inside the phrase; 0 at its end.
template <class U>
uint32_t next_word_in_phrase(rvm::Rule& r, const U& u) {
  if (same_mark(r, u.word_end, u.phr_end)) return 0;
  return token_right_of(r, u.word_end.get(r), u.word);
}

// The nuclear tone is one that ends low-rising or low (L+H*, L*+H, L).
template <class U>
bool low_nucleus(rvm::Rule& r, const U& u) {
  const int16_t t = u.tone.get(r);
  return t == u.tone_lhs.get(r) || t == u.tone_lsh.get(r) || t == u.tone_l.get(r);
}

// The stress values of the next syllables after the mark inside the
// phrase, -1 where there is none.
template <class U, std::size_t N>
void next_stresses(rvm::Rule& r, const U& u, uint32_t from, int32_t (&out)[N]) {
  const MarkProbe probe(r);
  uint32_t x = from;
  for (std::size_t i = 0; i < N; ++i) {
    out[i] = -1;
    if (x == 0 || same_mark(r, probe(x), u.phr_end)) continue;
    const uint32_t s = token_right_of(r, x, u.syllable);
    if (s == 0) {
      x = 0;
      continue;
    }
    out[i] = r.field(s, u.syll_value);
    x = rvm::tok_right(s);
  }
}

// fin_high_tone(): H (also L+H* and H*+L).
bool fin_high_tone(rvm::Rule& r, const HighToneUses& u) {
  const int16_t countdown = u.countdown.get(r), s = u.level.get(r), n = u.nsylls.get(r);
  const bool final_word = u.final_word.get(r) == 1;
  const rvm::ShortVar tpeak = r.short_local(0);
  // 1.
  u.t3_time.set(r, 97);
  const int16_t t1 = 90;
  r.call(u.peak_time, tpeak);
  int32_t lmid = 80, peak = 100, t3 = 80;
  // 2.-3. by the accents before it in the phrase
  if (countdown == 1) {
    peak = 120;
    t3 = 50;
    if (s == 2 && !final_word) {
      peak = 130;
      u.flag.set(r, 1);
    } else if (s >= 3) {
      peak = 140;
      u.flag.set(r, 1);
    } else if (same_mark(r, u.phr_start, u.sent_start)) {
      peak = 130;
    }
  } else if (s == 2 && !final_word) {
    peak += 20;
    u.flag.set(r, 1);
  } else if (s >= 3) {
    peak += 30;
    u.flag.set(r, 1);
  } else if (u.flag.get(r) == 1) {
    peak -= 50;
    lmid = 40;
    t3 = 30;
  } else if (countdown == 0) {
    if (u.last_peak.get(r) < peak) lmid = t3 = u.last_peak.get(r);
  } else {
    const int32_t start = u.last_start.get(r), last = u.last_peak.get(r);
    peak = std::min<int32_t>(scaled(start + last, 5000) + 30, start);
    lmid = last - 2;
    t3 = last - 3;
    if (lmid <= 19) lmid = 20;
    if (t3 <= 19) t3 = 20;
  }
  // 4.
  const rvm::ShortVar p = r.short_local(static_cast<int16_t>(peak + 2 * n));
  r.call(u.adjust, p);
  peak = p.get();
  u.last_start.set(r, p.get());
  // 5.
  const uint32_t word = token_right_of(r, u.word_start.get(r), u.word);
  if (word != 0 && r.token_is(word, u.lhs))
    peak += 20;
  else if (word != 0 && r.token_is(word, u.hsl))
    peak = scaled(peak + lmid, 5000);
  // 6. the third target's level from the phrase
  const uint32_t next_word = next_word_in_phrase(r, u);
  if (u.type.get(r) == u.question.get(r) && countdown == 1) {
    // The first word after this one that has stress, in the phrase.
    const MarkProbe probe(r);
    int32_t found = -1;
    for (uint32_t x = u.word_end.get(r), guard = 0; x != 0 && guard < 256; ++guard) {
      if (same_mark(r, probe(x), u.phr_end)) break;
      const uint32_t w = token_right_of(r, x, u.word);
      if (w == 0) break;
      if (r.field(w, u.level_field) >= 0) {
        found = r.field(w, u.level_field);
        break;
      }
      x = rvm::tok_right(w);
    }
    t3 = found >= 2 ? peak : scaled(t3, 8000);
  } else if (low_nucleus(r, u) && next_word != 0 && r.field(next_word, u.level_field) >= 2) {
    if (n == 3)
      t3 = scaled(u.last_peak.get(r), 7000);
    else if (n <= 2)
      t3 = scaled(u.last_peak.get(r), 4000);
  }
  u.last_peak.set(r, static_cast<int16_t>(t3));
  // 7. by the syllables that follow
  int32_t after[3];
  next_stresses(r, u, u.syll_end.get(r), after);
  const int32_t next_level = next_word != 0 ? r.field(next_word, u.level_field) : rvm::kUndefinedInt;
  const bool has_next = next_word != 0;
  Trail::Row row = Trail::otherwise;
  if (after[0] == 2 || (after[0] == 0 && after[1] == 2))
    row = Trail::secondary_near;
  else if (after[0] == 1 && has_next && next_level >= 0)
    row = Trail::primary_next;
  else if (r.call(u.pseudo))
    row = Trail::pseudo_diphthong;
  else if (after[0] == 0 && after[1] == 1 && has_next && next_level >= 1)
    row = Trail::primary_second;
  else if (after[0] == 0 && after[1] == 0 && after[2] == 1 && has_next && next_level >= 1)
    row = Trail::primary_third;
  const Trail::Values& trail = u.trail[row];
  if (trail.t3_time != rvm::kNoValue) u.t3_time.set(r, trail.t3_time);
  const int32_t sum = trail.peak_weight * peak + trail.t3_weight * t3;
  t3 = ratio(sum, 1, trail.divisor) + trail.add_nsylls * n;
  u.t3_level.set(r, static_cast<int16_t>(t3));
  // 8. the targets
  if (!same_mark(r, u.syll_start, u.phr_start)) target(r, u, u.t1, t1, static_cast<int16_t>(lmid));
  const uint32_t before = token_left_of(r, u.nuc_start.get(r), u.phone);
  if (before != 0 && r.token_is(before, u.con) && !r.token_is(before, u.voiced))
    target(r, u, u.t2, static_cast<int16_t>(tpeak.get() / 3), static_cast<int16_t>(peak));
  target(r, u, u.t2, tpeak.get(), static_cast<int16_t>(peak));
  return true;
}

#define RISING_USES(X) DELEGATE_USES(X, "fin_high_tone")
#define FALLING_USES(X) DELEGATE_USES(X, "fin_low_tone")
RVM_USES(RisingUses, RISING_USES);
RVM_USES(FallingUses, FALLING_USES);

#define LIGHT_USES(X)                                                                                      \
  X(Stream, phone, "phone") X(Stream, syllable, "syllable") X(Stream, word, "word") X(Stream, morph, "morph") \
  X(Stream, phrase, "inton_phr") X(Field, level_field, "word.stress_level") X(Field, syll_value, "syllable.name") \
  X(Value, vow, "phone.class=vow") X(Value, acc_l, "word.acc_valu=l") X(Value, root, "morph.name=root")    \
  X(Ptr, t1, "target_t1") X(Ptr, t3, "target_t3") X(Ptr, nuc_start, "nuc_start") X(Ptr, syll_start, "syll_start_ptr") \
  X(Ptr, syll_end, "syll_end_ptr") X(Ptr, word_start, "word_start") X(Ptr, word_end, "word_end")   \
  X(Ptr, phr_start, "phr_start_ptr") X(Ptr, phr_end, "phr_end_ptr") X(Short, level, "word_stress_level")  \
  X(Short, nsylls, "word_nsylls") X(Short, index, "syll_index") X(Short, pos, "syll_nucl_pos")             \
  X(Short, at, "pos_nuclear") X(Short, countdown, "prenuc_accent_countdown") X(Short, type, "sentence_type")         \
  X(Short, question, "stype_question") X(Short, tone, "nucl_tone") X(Short, tone_l, "tone_l")             \
  X(Short, tone_lhs, "tone_lhs") X(Short, tone_lsh, "tone_lsh") X(Short, last_start, "last_accent_start_level") \
  X(Short, last_peak, "last_accent_peak_level") X(Short, t3_time, "t3_time") X(Short, t3_level, "t3_level") \
  X(Rule, peak_time, "warp_prenuclear_accent_position") X(Rule, first_value, "set_first_postnuc_value")   \
  X(Rule, adjust, "adjust_f0_for_sentence_type") X(Rule, insert, "insert_f0")
RVM_USES(LightUses, LIGHT_USES);

// fin_2stress_acc(): the light accent of a secondary-stressed syllable (or
// of a word without stress): a target before it a little under the
// peak's level and the peak in its vowel, from the level the accents
// before left (after the nucleus, from the tail's level). None on a word
// marked low, nor before a strongly stressed word when the nucleus ends
// low.
bool fin_2stress_acc(rvm::Rule& r, const LightUses& u) {
  const MarkProbe probe(r);
  // 1.
  const uint32_t word = token_right_of(r, u.word_start.get(r), u.word);
  const uint32_t next_word = next_word_in_phrase(r, u);
  const bool strong_next = next_word != 0 && r.field(next_word, u.level_field) >= 2;
  if (word != 0 && r.token_is(word, u.acc_l)) return false;
  if (low_nucleus(r, u) && strong_next) return false;
  // 2.
  int16_t t1 = 10;
  const rvm::ShortVar tpeak = r.short_local(0);
  r.call(u.peak_time, tpeak);
  // 3. after an unstressed or secondary syllable of the phrase, from just
  // after the vowel before it
  uint32_t a = u.syll_start.get(r);
  const uint32_t before = syllable_before_in_phrase(r, u, u.syll_start);
  if (before != 0 && r.field(before, u.syll_value) != 1) {
    a = rvm::tok_left(before);
    for (int guard = 0; guard < 512; ++guard) {
      if (same_mark(r, probe(a), u.phr_start)) break;
      const uint32_t p = token_left_of(r, a, u.phone);
      if (p == 0 || r.token_is(p, u.vow)) break;
      a = rvm::tok_left(p);
    }
    t1 = 90;
  }
  // 4.-5.
  const bool after_nucleus = u.pos.get(r) > u.at.get(r);
  const rvm::ShortVar first = r.short_local(0);
  int32_t level = u.last_peak.get(r);
  if (after_nucleus) {
    r.call(u.first_value, first);
    level = first.get();
  }
  const int32_t lt1 = level - 5;
  u.t3_level.set(r, static_cast<int16_t>(level));
  // 6.
  const int16_t n = u.nsylls.get(r), index = u.index.get(r);
  if (index == 1) {
    if (u.type.get(r) != u.question.get(r)) level += n > 9 ? 50 : 5 * n;
  } else if (n >= 3) {
    level += index + 15;
  }
  // 7.
  if (u.pos.get(r) < u.at.get(r) && u.countdown.get(r) >= 0) level += 5;
  // 8.
  if (!after_nucleus) {
    const rvm::ShortVar l = r.short_local(static_cast<int16_t>(level));
    r.call(u.adjust, l);
    level = l.get();
    if (u.level.get(r) >= 1 &&
        level - u.t3_level.get(r) >= u.last_start.get(r) - u.last_peak.get(r))
      level = scaled(u.last_start.get(r), 9000);
  }
  // 9.
  const uint32_t morph = token_right_of(r, u.syll_start.get(r), u.morph);
  const bool root_to_end =
      morph != 0 && r.token_is(morph, u.root) && same_mark(r, probe(rvm::tok_right(morph)), u.word_end);
  if (!(strong_next && root_to_end)) set_mark(r, u.t3, before_next_vowel(r, u, u.syll_end.get(r)));
  // 10.
  u.t3_time.set(r, 50);
  set_mark(r, u.t1, a);
  target(r, u, u.t1, t1, static_cast<int16_t>(lt1));
  target(r, u, u.nuc_start, tpeak.get(), static_cast<int16_t>(level));
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(is_accentable_syllable, 16);
RVM_SHARED_LOCALS(fin_prenucl_f0, 16);
RVM_SHARED_LOCALS(warp_prenuclear_accent_position, 16);
RVM_SHARED_LOCALS(fin_low_tone, 16);
RVM_SHARED_LOCALS(fin_high_tone, 16);
RVM_SHARED_AS(fin_high_star_low_tone, run_delegate<RisingUses>);
RVM_SHARED_AS(fin_low_high_star_tone, run_delegate<RisingUses>);
RVM_SHARED_AS(fin_high_low_star_tone, run_delegate<FallingUses>);
RVM_SHARED_AS(fin_low_star_high_tone, run_delegate<FallingUses>);
RVM_SHARED_LOCALS(fin_2stress_acc, 16);

}  // namespace fifi::intonation
