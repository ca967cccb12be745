// The nuclear tones. The nuclear high (also H*+L) rises from the syllable
// before to a peak in the nuclear vowel whose height depends on the
// accents before it and on whether the word ends the phrase, and whose
// time depends on the word's length and the nucleus's make-up; the low
// (also H+L* and L*+H) falls from the syllable's start to a low in the
// vowel; L+H* rises from a low lead to a peak above the high's. The levels
// are then warped by the phones around the nucleus and raised by the
// sentence type.
#include "Engine/Languages/common/intonation/intonation_chart.h"
#include "Engine/Languages/fifi/intonation/intonation.h"
#include "Engine/Languages/fifi/intonation/tone_steps.h"

namespace fifi::intonation {
namespace {

// The level changes of the nuclear warp: level2 and level3 as numerator
// and denominator, for a long nucleus vowel and by the voicing of the
// phones around a short one, first row that holds.
#define WARP_COLUMNS(C) C(value, level2_num) C(value, level2_den) C(value, level3_num) C(value, level3_den)
#define WARP_LONG_ROWS(R) R(long_vowel, "long_vowel")
#define WARP_ROWS(R)                                                                                       \
  R(voiceless_voiceless, "voiceless_before_voiceless") R(voiced_voiced, "voiced_before_voiced")            \
  R(voiceless_voiced, "voiceless_before_voiced") R(sonorant_h, "sonorant_before_h")                        \
  R(sonorant_voiceless, "sonorant_before_voiceless") R(voiced_h, "voiced_before_h")                        \
  R(voiced_voiceless, "voiced_before_voiceless") R(otherwise, "otherwise")
RVM_TABLE(NuclearWarpLong, WARP_COLUMNS, WARP_LONG_ROWS);
RVM_TABLE(NuclearWarp, WARP_COLUMNS, WARP_ROWS);

#define WARP_USES(X)                                                                                     \
  X(Table<NuclearWarpLong>, long_warp, "nuclear_warp_long") X(Table<NuclearWarp>, warp, "nuclear_warp")   \
  X(Stream, phone, "phone") X(Value, long_, "phone.length=long") X(Value, voiced, "phone.voicing=voic")  \
  X(Value, after_h, "phone.after=h") X(Value, son, "phone.sonority=son") X(Ptr, nuc_start, "nuc_start")
RVM_USES(WarpUses, WARP_USES);

// warp_nuclear_accent_position(level2, level3).
bool warp_nuclear_accent_position(rvm::Rule& r, const WarpUses& u, rvm::ShortVar level2, rvm::ShortVar level3) {
  const uint32_t ns = u.nuc_start.get(r);
  const uint32_t vowel = token_right_of(r, ns, u.phone);
  const uint32_t before = token_left_of(r, ns, u.phone);
  const uint32_t after = vowel == 0 ? 0 : token_right_of(r, rvm::tok_right(vowel), u.phone);
  auto apply = [&](const auto& row) {
    level2.set(r, ratio(level2.get(), row.level2_num, row.level2_den));
    level3.set(r, ratio(level3.get(), row.level3_num, row.level3_den));
    return true;
  };
  if (vowel != 0 && r.token_is(vowel, u.long_)) return apply(u.long_warp[NuclearWarpLong::long_vowel]);
  // A row whose phone is not there does not hold.
  const bool b = before != 0, a = after != 0;
  const bool b_voiced = b && r.token_is(before, u.voiced), b_h = b && r.token_is(before, u.after_h);
  const bool a_voiced = a && r.token_is(after, u.voiced), a_h = a && r.token_is(after, u.after_h);
  const bool b_son = b && r.token_is(before, u.son);
  NuclearWarp::Row row = NuclearWarp::otherwise;
  if (b && (!b_voiced || b_h) && a && !a_voiced)
    row = NuclearWarp::voiceless_voiceless;
  else if (b_voiced && !b_h && a_voiced && !a_h)
    row = NuclearWarp::voiced_voiced;
  else if (b && (!b_voiced || b_h) && a_voiced)
    row = NuclearWarp::voiceless_voiced;
  else if (b_son && !b_h && a_h)
    row = NuclearWarp::sonorant_h;
  else if (b_son && !b_h && a && !a_voiced)
    row = NuclearWarp::sonorant_voiceless;
  else if (b_voiced && a_h)
    row = NuclearWarp::voiced_h;
  else if (b_voiced && a && !a_voiced)
    row = NuclearWarp::voiced_voiceless;
  return apply(u.warp[row]);
}

#define SENTENCE_TYPE_USES(X)                                                                            \
  X(Stream, word, "word") X(Stream, phrase, "inton_phr") X(Value, lhs, "word.acc_valu=lhs")              \
  X(Ptr, word_start, "word_start") X(Ptr, word_end, "word_end") X(Ptr, phr_start, "phr_start_ptr") \
  X(Ptr, phr_end, "phr_end_ptr") X(Ptr, sent_start, "sent_start_ptr") X(Short, type, "sentence_type")      \
  X(Short, comma, "stype_comma") X(Short, question, "stype_question") X(Short, exclamation, "stype_exclamation") \
  X(Short, prev_type, "prev_phrase_stype") X(Short, word_pos, "word_nucl_pos") X(Short, at, "pos_nuclear")  \
  X(Short, countdown, "prenuc_accent_countdown") X(Short, syll_stress, "syll_stress")                         \
  X(Short, level, "word_stress_level")
RVM_USES(SentenceTypeUses, SENTENCE_TYPE_USES);

// adjust_f0_for_sentence_type(level): an exclamation raises an accent by
// 20, a question by 10; a comma phrase raises its nucleus by where the
// phrase stands, less for each accent before it; an unstressed syllable
// of a word without stress takes half.
bool adjust_f0_for_sentence_type(rvm::Rule& r, const SentenceTypeUses& u, rvm::ShortVar level) {
  const MarkProbe probe(r);
  const int16_t type = u.type.get(r);
  int32_t add = 0;
  if (type == u.exclamation.get(r)) {
    add = 20;
  } else if (type == u.question.get(r)) {
    add = 10;
  } else if (type == u.comma.get(r) && u.word_pos.get(r) == u.at.get(r)) {
    const bool ends_phrase = same_mark(r, u.word_end, u.phr_end);
    if (same_mark(r, u.word_start, u.phr_start) && ends_phrase) {
      add = u.prev_type.get(r) == u.comma.get(r) ? -10 : 20;
    } else {
      // The next phrase is one word: one word token after the phrase's
      // end, and a phrase boundary right after it.
      const uint32_t next = ends_phrase ? token_right_of(r, u.phr_end.get(r), u.word) : 0;
      const bool one_word_next = next != 0 && r.boundary_over_marks(r.context(rvm::tok_right(next), u.word), u.word, u.phrase);
      if (one_word_next)
        add = 20;
      else if (same_mark(r, u.phr_start, u.sent_start))
        add = 10;
    }
    add += 5 * u.countdown.get(r);
  }
  const uint32_t word = token_right_of(r, u.word_start.get(r), u.word);
  const bool full = u.syll_stress.get(r) == 1 || u.level.get(r) > 0 || (word != 0 && r.token_is(word, u.lhs));
  const int32_t by = full ? add : scaled(add, 5000);
  return level.set(r, static_cast<int16_t>(level.get() + by));
}

#define NUCL_CONTEXT_USES(X)                                                                               \
  X(Stream, phone, "phone") X(Stream, phrase, "inton_phr") X(Ptr, t1, "target_t1")                            \
  X(Ptr, syll_start, "syll_start_ptr") X(Ptr, nuc_start, "nuc_start") X(Ptr, nuc_end, "nuc_end")   \
  X(Ptr, word_end, "word_end") X(Ptr, phr_end, "phr_end_ptr") X(Short, countdown, "prenuc_accent_countdown") \
  X(Short, initial, "word_phrase_initial") X(Short, final_word, "word_phrase_final")                           \
  X(Short, nsylls, "word_nsylls") X(Short, level, "word_stress_level") X(Short, bk, "phrase_bk_index")       \
  X(Short, last_start, "last_accent_start_level") X(Short, last_peak, "last_accent_peak_level")          \
  X(Rule, insert, "insert_f0")

#define PEAK_POS_USES(X)                                                                                  \
  NUCL_CONTEXT_USES(X) X(Value, con, "phone.class=con") X(Value, long_, "phone.length=long")              \
  X(Value, son, "phone.sonority=son") X(Texts, halving, "intonation.glide_i intonation.glide_u")           \
  X(Texts, shortening, "intonation.pp intonation.tt intonation.kk intonation.ss")
RVM_USES(PeakPosUses, PEAK_POS_USES);

// set_nuclhigh_pos(t1_time, onset_time, peak_time): the first target late
// in the syllable before (or early in its own), the peak by the word's
// length, later in a phrase-initial or emphatic word, earlier in a long
// vowel, a diphthong, before a sonorant or a long voiceless consonant.
// No Finnish rule reads an onset time, and none is computed: it is 0.
bool set_nuclhigh_pos(rvm::Rule& r, const PeakPosUses& u, rvm::ShortVar t1_time, rvm::ShortVar onset_time,
                      rvm::ShortVar peak_time) {
  const MarkProbe probe(r);
  t1_time.set(r, static_cast<int16_t>(same_mark(r, u.t1, u.syll_start) ? 3 : 90));
  onset_time.set(r, int16_t{0});
  const int16_t n = u.nsylls.get(r);
  int32_t peak = 97;
  if (n == 1) {
    peak = 40;
  } else if (n == 2) {
    // A run of consonants (maybe none) and then a long phone, tried from
    // the longest run down: any long phone among the run or right after
    // it, inside the phrase.
    peak = 75;
    uint32_t x = u.nuc_end.get(r);
    for (int guard = 0; x != 0 && guard < 256; ++guard) {
      if (same_mark(r, probe(x), u.phr_end)) break;
      const uint32_t p = r.token_after(x, u.phone);
      if (!rvm::is_token(p)) break;
      if (r.token_is(p, u.long_)) {
        peak = 90;
        break;
      }
      if (!r.token_is(p, u.con)) break;
      x = rvm::tok_right(p);
    }
  }
  if (u.initial.get(r) == 1) peak = scaled(peak, 12000);
  if (u.level.get(r) >= 3) peak = scaled(peak, 15000);
  const uint32_t vowel = token_right_of(r, u.nuc_start.get(r), u.phone);
  auto left_of_end_is = [&](const rvm::use::Text& t) {
    return r.scan(u.nuc_end, u.phone, rvm::leftwards) && lang_common::intonation::to_next_token(r, u.phone) &&
           r.text(t);
  };
  auto right_of_end_is = [&](const rvm::use::Text& t) {
    return r.scan(u.nuc_end, u.phone, rvm::rightwards) && lang_common::intonation::to_next_token(r, u.phone) &&
           r.text(t);
  };
  const uint32_t next = token_right_of(r, u.nuc_end.get(r), u.phone);
  bool halved = false, shortened = false;
  for (const rvm::use::Text& t : u.halving) halved = halved || left_of_end_is(t);
  if (vowel != 0 && r.token_is(vowel, u.long_))
    peak = scaled(peak, 6000);
  else if (halved)
    peak = scaled(peak, 5000);
  else if (next != 0 && r.token_is(next, u.son))
    peak = scaled(peak, 9000);
  else {
    for (const rvm::use::Text& t : u.shortening) shortened = shortened || right_of_end_is(t);
    if (shortened) peak = scaled(peak, 8000);
  }
  if (peak >= 98) peak = 97;
  return peak_time.set(r, static_cast<int16_t>(peak));
}

#define LEVELS_USES(X)                                                                                   \
  NUCL_CONTEXT_USES(X) X(Short, type, "sentence_type") X(Short, question, "stype_question")               \
  X(Rule, warp, "warp_nuclear_accent_position") X(Rule, adjust, "adjust_f0_for_sentence_type")
RVM_USES(LevelsUses, LEVELS_USES);

// set_nuclhigh_levels(level1, level2, level3): the first level and the
// peak's two from the accents before the nucleus.
bool set_nuclhigh_levels(rvm::Rule& r, const LevelsUses& u, rvm::ShortVar level1, rvm::ShortVar level2,
                         rvm::ShortVar level3) {
  const int16_t countdown = u.countdown.get(r), start = u.last_start.get(r);
  const bool final_word = u.final_word.get(r) == 1;
  int32_t l1 = 0, base = 0;
  if (countdown == 1) {
    l1 = final_word ? 80 : 90;
    base = final_word ? 100 : 110;
  } else if (u.type.get(r) == u.question.get(r) || !same_mark(r, u.word_end, u.phr_end)) {
    l1 = u.last_peak.get(r);
    base = countdown < 0 ? start : scaled(start, 7500);
  } else if (countdown < 0) {
    l1 = scaled(start, 2500);
    base = scaled(start, 5000);
  } else {
    l1 = ratio(start, 1, 6);
    base = ratio(start, 1, 3);
  }
  const rvm::ShortVar l2 = r.short_local(static_cast<int16_t>(u.nsylls.get(r) + base));
  const rvm::ShortVar l3 = r.short_local(l2.get());
  r.call(u.warp, l2, l3);
  r.call(u.adjust, l2);
  r.call(u.adjust, l3);
  int32_t v2 = l2.get(), v3 = l3.get();
  if (u.bk.get(r) > 2) {
    v2 -= 10;
    v3 -= 10;
  }
  if (u.level.get(r) > 2) v3 += final_word ? 70 : 100;
  level1.set(r, static_cast<int16_t>(l1));
  level2.set(r, static_cast<int16_t>(v2));
  return level3.set(r, static_cast<int16_t>(v3));
}

#define NUCL_HIGH_USES(X) \
  NUCL_CONTEXT_USES(X) X(Rule, levels, "set_nuclhigh_levels") X(Rule, pos, "set_nuclhigh_pos")
RVM_USES(NuclHighUses, NUCL_HIGH_USES);

// fin_nucl_high_tone(): H, and H*+L, whose fall the phrase tone makes.
bool fin_nucl_high_tone(rvm::Rule& r, const NuclHighUses& u) {
  const rvm::ShortVar l1 = r.short_local(0), l2 = r.short_local(0), l3 = r.short_local(0);
  const rvm::ShortVar t1 = r.short_local(0), onset = r.short_local(0), t3 = r.short_local(0);
  r.call(u.levels, l1, l2, l3);
  r.call(u.pos, t1, onset, t3);
  target(r, u, u.t1, t1.get(), l1.get());
  if (!same_mark(r, u.t1, u.syll_start)) target(r, u, u.nuc_start, 3, l2.get());
  target(r, u, u.nuc_start, t3.get(), l3.get());
  u.last_start.set(r, l2.get());
  return u.last_peak.set(r, l3.get());
}

#define NUCL_LHS_USES(X)                                                                                 \
  NUCL_CONTEXT_USES(X) X(Rule, pos, "set_nuclhigh_pos") X(Rule, warp, "warp_nuclear_accent_position")   \
  X(Rule, adjust, "adjust_f0_for_sentence_type")
RVM_USES(NuclLhsUses, NUCL_LHS_USES);

// fin_nucl_low_high_star_tone(): L+H*, a low lead and a high peak, far
// higher on an emphatic word.
bool fin_nucl_low_high_star_tone(rvm::Rule& r, const NuclLhsUses& u) {
  const int16_t l1 = u.initial.get(r) == 1 ? 70 : u.countdown.get(r) == 1 ? 40 : 30;
  const rvm::ShortVar l2 = r.short_local(80), l3 = r.short_local(static_cast<int16_t>(110 + 2 * u.nsylls.get(r)));
  const rvm::ShortVar t1 = r.short_local(0), onset = r.short_local(0), t3 = r.short_local(0);
  r.call(u.pos, t1, onset, t3);
  r.call(u.warp, l2, l3);
  r.call(u.adjust, l2);
  r.call(u.adjust, l3);
  target(r, u, u.t1, t1.get(), l1);
  if (!same_mark(r, u.t1, u.syll_start)) target(r, u, u.nuc_start, 3, l2.get());
  int32_t peak = l3.get();
  if (u.level.get(r) >= 3) peak += u.final_word.get(r) == 1 ? 100 : 125;
  target(r, u, u.nuc_start, t3.get(), static_cast<int16_t>(peak));
  u.last_start.set(r, l2.get());
  return u.last_peak.set(r, static_cast<int16_t>(peak));
}

#define NUCL_LOW_USES(X) \
  NUCL_CONTEXT_USES(X) X(Value, con, "phone.class=con") X(Short, final_syll, "syll_phrase_pos") X(Short, phrase_final, "pos_phrase_final")
RVM_USES(NuclLowUses, NUCL_LOW_USES);

// fin_nucl_low_tone(): L (also H+L* and L*+H): from the syllable's start
// down to a low late in the vowel when a consonant and more follow it,
// early in a phrase-final vowel.
bool fin_nucl_low_tone(rvm::Rule& r, const NuclLowUses& u) {
  target(r, u, u.syll_start, 10, 40);
  int16_t time = 99;
  const uint32_t vowel = token_right_of(r, u.nuc_start.get(r), u.phone);
  const uint32_t second = vowel == 0 ? 0 : token_right_of(r, rvm::tok_right(vowel), u.phone);
  if (second != 0 && r.token_is(second, u.con) && token_right_of(r, rvm::tok_right(second), u.phone) != 0)
    time = 90;
  else if (u.final_syll.get(r) == u.phrase_final.get(r))
    time = 30;
  target(r, u, u.nuc_start, time, 25);
  return true;
}

#define NUCL_HIGH_STAR_LOW_USES(X) DELEGATE_USES(X, "fin_nucl_high_tone")
#define NUCL_FALLING_USES(X) DELEGATE_USES(X, "fin_nucl_low_tone")
RVM_USES(NuclHighStarLowUses, NUCL_HIGH_STAR_LOW_USES);
RVM_USES(NuclFallingUses, NUCL_FALLING_USES);

}  // namespace

RVM_SHARED_LOCALS(warp_nuclear_accent_position, 16);
RVM_SHARED_LOCALS(adjust_f0_for_sentence_type, 16);
RVM_SHARED_LOCALS(set_nuclhigh_pos, 16);
RVM_SHARED_LOCALS(set_nuclhigh_levels, 16);
RVM_SHARED_LOCALS(fin_nucl_high_tone, 16);
RVM_SHARED_LOCALS(fin_nucl_low_high_star_tone, 16);
RVM_SHARED_LOCALS(fin_nucl_low_tone, 16);
RVM_SHARED_AS(fin_nucl_high_star_low_tone, run_delegate<NuclHighStarLowUses>);
RVM_SHARED_AS(fin_nucl_high_low_star_tone, run_delegate<NuclFallingUses>);
RVM_SHARED_AS(fin_nucl_low_star_high_tone, run_delegate<NuclFallingUses>);

}  // namespace fifi::intonation
