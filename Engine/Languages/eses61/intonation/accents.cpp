// The targets of the accents: a prenuclear high tone's peaks and the
// level it leaves for the end of its syllable, the nuclear high tone, the
// low tones and the nuclear rise L+H*. Levels are per cent of the
// phrase's F0 window, times per cent of the stretch a target's anchor
// opens.
#include "Engine/Languages/eses61/intonation/intonation.h"
#include "Engine/Languages/eses61/intonation/intonation_chart.h"

namespace eses61::intonation {

// span_high_tone(): the peaks of a prenuclear high tone; in Castilian
// they are placed at the tone's anchors.
#define SPAN_HIGH_TONE_USES(X)                                                     \
  X(Short, dialect, "cur_dialect") X(Short, own, "castilian_dialect")             \
  X(Rule, values, "calculate_values") X(Rule, place, "cast_high_tone")
RVM_USES(SpanHighToneUses, SPAN_HIGH_TONE_USES);

bool span_high_tone(rvm::Rule& r, const SpanHighToneUses& u) { return high_tone_steps(r, u); }
RVM_SHARED_LOCALS(span_high_tone, 2);

// calculate_values(peak1, peak2): the first high tone of a phrase rises
// above the later ones, a strongly stressed word's more; a high tone on
// the word before the phrase's last one (destressed words aside) stays
// low, and one after a boosted peak falls. The peaks stand 100 below the
// level left for the syllable's end, or 50 below after a stressed
// syllable across a word edge; an exclamation raises that level by 40.
#define CALCULATE_VALUES_USES(X)                                                                   \
  X(Stream, word, "word") X(Stream, syllable, "syllable") X(Field, level, "word.stress_level")    \
  X(Field, syll_value, "syllable.name") X(Fences, fence, "intonation.phrase_edge")               \
  X(Streams, word_edge, "intonation.word_edge") X(Ptr, word_end, "speech_word_end")               \
  X(Ptr, syll_start, "syll_start") X(Short, t3_time, "t3_time") X(Short, t3_value, "t3_value")    \
  X(Short, first_high, "first_high_tone") X(Short, boosted, "peak_boosted")                        \
  X(Short, word_level, "word_stress_level") X(Short, phrase_final, "word_phrase_final")            \
  X(Short, phr_type, "phr_type_code") X(Short, exclamation, "excl_type")
RVM_USES(CalculateValuesUses, CALCULATE_VALUES_USES);

bool calculate_values(rvm::Rule& r, const CalculateValuesUses& u, rvm::ShortVar peak1, rvm::ShortVar peak2) {
  int16_t t3 = 140;
  const int16_t level = u.word_level.get(r);
  const bool final_word = u.phrase_final.get(r) == 1;
  const bool before_last = one_more_word_to_phrase_end(r, u.word, u.level, u.word_end);
  if (u.first_high.get(r) == 1) {
    if (before_last) {
      t3 -= 20;
    } else if (level > 2) {
      t3 += 90;
      u.boosted.set(r, 1);
    } else if (level == 2 && !final_word) {
      t3 += 60;
      u.boosted.set(r, 1);
    } else {
      t3 += 40;
    }
    u.first_high.set(r, 0);
  } else if (level > 2) {
    t3 += 60;
    u.boosted.set(r, 1);
  } else if (level == 2 && !final_word) {
    t3 += 40;
    u.boosted.set(r, 1);
  } else if (u.boosted.get(r) == 1) {
    t3 -= 70;
  } else if (before_last) {
    t3 -= 30;
  }
  const bool after_stress = r.synced(u.syll_start, u.word_edge) && r.scan(u.syll_start, u.syllable, rvm::leftwards) &&
                            to_next_token(r, u.syllable) && field_at_scan(r, u.syll_value) == 1;
  const int16_t peak = static_cast<int16_t>(t3 - (after_stress ? 50 : 100));
  if (u.phr_type.get(r) == u.exclamation.get(r)) t3 += 40;
  u.t3_time.set(r, 0);
  u.t3_value.set(r, t3);
  peak1.set(r, peak);
  return peak2.set(r, peak);
}
RVM_SHARED(calculate_values);

// cast_high_tone(peak1, peak2): the peaks at the tone's first two anchors
// (the second only where it is not the third); the level left for the
// syllable's end comes halfway into a vowel that follows the third
// anchor inside the word.
#define CAST_HIGH_TONE_USES(X)                                                                \
  X(Stream, phone, "phone") X(Value, vowel, "phone.class=vow") X(Ptr, t1, "tone_t1")         \
  X(Ptr, t2, "tone_t2") X(Ptr, t3, "tone_t3") X(Ptr, word_end, "speech_word_end")             \
  X(Short, t3_time, "t3_time") X(Rule, insert, "insert_f0")
RVM_USES(CastHighToneUses, CAST_HIGH_TONE_USES);

bool cast_high_tone(rvm::Rule& r, const CastHighToneUses& u, rvm::ShortVar peak1, rvm::ShortVar peak2) {
  if (u.t1.get(r) != 0) r.call(u.insert, u.t1, r.short_local(0), peak1);
  if (!same_mark(r, u.t2, u.t3)) r.call(u.insert, u.t2, r.short_local(0), peak2);
  if (u.t3.get(r) != 0 && !same_mark(r, u.t3, u.word_end) && phone_after_is(r, u.phone, u.t3, u.vowel))
    u.t3_time.set(r, 50);
  return true;
}
RVM_SHARED_LOCALS(cast_high_tone, 4);

// span_nucl_high_tone(): the nuclear high tone, its peak later in a word
// that begins the phrase or carries strong stress, and higher on a
// strongly stressed word that does not end the phrase. Mexican Spanish
// peaks well above the Castilian level.
#define SPAN_NUCL_HIGH_TONE_USES(X)                                                                 \
  X(Ptr, t1, "tone_t1") X(Ptr, word_start, "speech_word_start") X(Ptr, nuc_start, "nuc_start")     \
  X(Short, dialect, "cur_dialect") X(Short, castilian, "castilian_dialect")                        \
  X(Short, mexican, "mexican_dialect")                                                             \
  X(Short, initial, "first_word_in_phr") X(Short, final, "word_phrase_final")                      \
  X(Short, final_syll, "last_syll_in_phr") X(Short, level, "word_stress_level")                    \
  X(Short, bk, "phr_bk_index") X(Rule, insert, "insert_f0")
RVM_USES(SpanNuclHighToneUses, SPAN_NUCL_HIGH_TONE_USES);

bool span_nucl_high_tone(rvm::Rule& r, const SpanNuclHighToneUses& u) {
  const bool castilian = u.dialect.get(r) == u.castilian.get(r);
  const bool final = u.final.get(r) == 1;
  const int16_t level = u.level.get(r);
  int16_t time1 = 10, time2 = 35, level2 = castilian ? 70 : u.dialect.get(r) == u.mexican.get(r) ? 110 : 0;
  if (same_mark(r, u.word_start, u.t1)) time1 = 98;
  if (!same_mark(r, u.nuc_start, u.t1)) r.call(u.insert, u.t1, r.short_local(time1), r.short_local(50));
  if (u.initial.get(r) == 1) {
    time2 = final ? 35 : 60;
  } else if (final) {
    if (castilian) time2 = u.final_syll.get(r) == 1 ? 15 : 50;
  } else if (castilian) {
    if (level > 3) time2 = 85;
    else if (level == 3) time2 = 70;
  }
  if (u.bk.get(r) >= 3) level2 -= 10;
  if (level >= 3) level2 += castilian && !final ? 150 : 100;
  r.call(u.insert, u.nuc_start, r.short_local(time2), r.short_local(level2));
  return true;
}
RVM_SHARED_LOCALS(span_nucl_high_tone, 4);

// span_low_tone(): a prenuclear low tone, from mid-window down to the
// bottom at the vowel, leaving mid-window (higher on a strongly stressed
// word) for the end of its voiced part.
#define SPAN_LOW_TONE_USES(X)                                                                   \
  X(Ptr, t1, "tone_t1") X(Ptr, t2, "tone_t2") X(Ptr, t3, "tone_t3") X(Ptr, syll_start, "syll_start") \
  X(Ptr, syll_end, "syll_end") X(Short, t3_time, "t3_time") X(Short, t3_value, "t3_value")        \
  X(Short, level, "word_stress_level") X(Short, raised, "peak_boosted")                           \
  X(Rule, insert, "insert_f0") X(Rule, in_syllable, "in_syllable")
RVM_USES(SpanLowToneUses, SPAN_LOW_TONE_USES);

bool span_low_tone(rvm::Rule& r, const SpanLowToneUses& u) {
  u.t3_time.set(r, 97);
  u.t3_value.set(r, 50);
  if (u.t1.get(r) != 0) r.call(u.insert, u.t1, r.short_local(0), r.short_local(50));
  if (!same_mark(r, u.t2, u.t3)) r.call(u.insert, u.t2, r.short_local(0), r.short_local(0));
  if (u.level.get(r) >= 3) {
    u.t3_value.set(r, static_cast<int16_t>(u.t3_value.get(r) + 20));
    u.raised.set(r, 1);
  }
  if (u.t3.get(r) != 0 && r.call(u.in_syllable, u.t3, u.syll_start, u.syll_end))
    r.call(u.insert, u.t3, u.t3_time, u.t3_value);
  return true;
}
RVM_SHARED_LOCALS(span_low_tone, 4);

// span_nucl_low_tone(): the nuclear low tone: a quarter of the window at
// the syllable's start (halfway into a vowel that begins it) and early in
// its vowel.
#define SPAN_NUCL_LOW_TONE_USES(X)                                                            \
  X(Stream, phone, "phone") X(Value, vowel, "phone.class=vow") X(Ptr, t1, "tone_t1")         \
  X(Ptr, nuc_start, "nuc_start") X(Rule, insert, "insert_f0")
RVM_USES(SpanNuclLowToneUses, SPAN_NUCL_LOW_TONE_USES);

bool span_nucl_low_tone(rvm::Rule& r, const SpanNuclLowToneUses& u) {
  const int16_t time1 = u.t1.get(r) != 0 && phone_after_is(r, u.phone, u.t1, u.vowel) ? 50 : 98;
  if (!same_mark(r, u.nuc_start, u.t1)) r.call(u.insert, u.t1, r.short_local(time1), r.short_local(25));
  r.call(u.insert, u.nuc_start, r.short_local(15), r.short_local(25));
  return true;
}
RVM_SHARED_LOCALS(span_nucl_low_tone, 4);

// span_nucl_low_high_star_tone(): the nuclear rise L+H*, from low at the
// vowel's start to a peak inside it (higher in an exclamation, lower
// before a strong break), later in a word that begins the phrase or
// carries strong stress.
#define SPAN_NUCL_LHS_USES(X)                                                                       \
  X(Stream, phone, "phone") X(Value, vowel, "phone.class=vow") X(Ptr, t1, "tone_t1")               \
  X(Ptr, t2, "tone_t2") X(Ptr, nuc_start, "nuc_start") X(Short, phr_type, "phr_type_code")         \
  X(Short, exclamation, "excl_type") X(Short, final_syll, "last_syll_in_phr")                      \
  X(Short, initial, "first_word_in_phr") X(Short, final, "word_phrase_final")                      \
  X(Short, level, "word_stress_level") X(Short, bk, "phr_bk_index") X(Rule, insert, "insert_f0")
RVM_USES(SpanNuclLhsUses, SPAN_NUCL_LHS_USES);

bool span_nucl_low_high_star_tone(rvm::Rule& r, const SpanNuclLhsUses& u) {
  const bool exclamation = u.phr_type.get(r) == u.exclamation.get(r);
  const int16_t b = exclamation ? 50 : 30;
  int16_t c = u.final_syll.get(r) == 1 ? 35 : 25, d = exclamation ? 170 : 130;
  int16_t a = 0;
  if (same_mark(r, u.t1, u.nuc_start))
    a = 2;
  else if (u.t1.get(r) != 0 && phone_after_is(r, u.phone, u.t1, u.vowel))
    a = 50;
  r.call(u.insert, u.t2, r.short_local(a), r.short_local(b));
  const int16_t level = u.level.get(r);
  if (u.initial.get(r) == 1)
    c = u.final.get(r) == 1 ? 35 : 60;
  else if (level > 3)
    c = 85;
  else if (level == 3)
    c = 70;
  if (u.bk.get(r) >= 3) d = 60;
  r.call(u.insert, u.nuc_start, r.short_local(c), r.short_local(d));
  return true;
}
RVM_SHARED_LOCALS(span_nucl_low_high_star_tone, 4);

}  // namespace eses61::intonation
