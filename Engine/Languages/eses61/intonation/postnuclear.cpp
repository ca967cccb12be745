// Which syllables take an accent, the prenuclear accent of a stressed
// word, and the tones after the nucleus: the first accent after it, the
// high targets of later stressed words and the level they keep, and the
// phrase tone at the end of the phrase.
#include "Engine/Languages/eses61/intonation/intonation.h"
#include "Engine/Languages/eses61/intonation/intonation_chart.h"

namespace eses61::intonation {

// is_target_syll(): a syllable of primary stress takes an accent.
#define TARGET_SYLL_USES(X) X(Short, stress, "syll_stress")
RVM_USES(TargetSyllUses, TARGET_SYLL_USES);

bool is_target_syll(rvm::Rule& r, const TargetSyllUses& u) { return u.stress.get(r) == 1; }
RVM_SHARED(is_target_syll);

// span_prenucl_f0(): a stressed word's accent at its syllable's anchors.
#define SPAN_PRENUCL_USES(X) \
  X(Short, level, "word_stress_level") X(Rule, positions, "span_position_t_ptrs") X(Rule, realize, "realize_prenucl_tone")
RVM_USES(SpanPrenuclUses, SPAN_PRENUCL_USES);

bool span_prenucl_f0(rvm::Rule& r, const SpanPrenuclUses& u) {
  if (u.level.get(r) < 1) return true;
  r.call(u.positions);
  r.call(u.realize);
  return true;
}
RVM_SHARED(span_prenucl_f0);

// insert_phrase_final_tones(): the phrase tone, in the phrase's last word.
#define PHRASE_FINAL_TONES_USES(X) X(Short, final, "word_phrase_final") X(Rule, phrase_tone, "phrase_tone")
RVM_USES(PhraseFinalTonesUses, PHRASE_FINAL_TONES_USES);

bool insert_phrase_final_tones(rvm::Rule& r, const PhraseFinalTonesUses& u) {
  if (u.final.get(r) == 1) r.call(u.phrase_tone);
  return true;
}
RVM_SHARED(insert_phrase_final_tones);

// set_first_postnuc_value(level): the level the stretch after the nucleus
// keeps: high after a high phrase tone, below the window before a strong
// break, raised in an exclamation that goes on past its nuclear word, and
// near the bottom before a break of 2 (less near it when four words or
// more follow the nucleus).
#define FIRST_POSTNUC_USES(X)                                                                  \
  X(Stream, word, "word") X(Fences, fence, "intonation.phrase_edge")                          \
  X(Short, phr_tone, "phr_tone_code") X(Short, tone_h, "tone_H") X(Short, bk, "phr_bk_index")  \
  X(Short, phr_type, "phr_type_code") X(Short, exclamation, "excl_type")                       \
  X(Ptr, nuc_word, "nucl_word_mark")
RVM_USES(FirstPostnucUses, FIRST_POSTNUC_USES);

bool set_first_postnuc_value(rvm::Rule& r, const FirstPostnucUses& u, rvm::ShortVar v) {
  const int16_t bk = u.bk.get(r);
  if (u.phr_tone.get(r) == u.tone_h.get(r)) return v.set(r, 70);
  if (bk > 2) return v.set(r, -25);
  if (u.phr_type.get(r) == u.exclamation.get(r) && words_after(r, u.word, u.nuc_word, 2) >= 2) return v.set(r, 45);
  if (bk != 2) return v.set(r, 25);
  return v.set(r, words_after(r, u.word, u.nuc_word, 5) >= 5 ? 15 : 5);
}
RVM_SHARED(set_first_postnuc_value);

// span_first_postnucl_accent(): the first syllable after the nucleus
// takes the post-nuclear level, which the later ones keep; after a high
// phrase tone it comes at once, in an exclamation late in a nuclear word
// that ends the phrase.
#define SPAN_FIRST_POSTNUCL_USES(X)                                                              \
  X(Fences, fence, "intonation.phrase_edge") X(Short, phr_tone, "phr_tone_code")               \
  X(Short, tone_h, "tone_H") X(Short, phr_type, "phr_type_code") X(Short, exclamation, "excl_type") \
  X(Short, word_pos, "word_inton_pos") X(Short, at, "pos_at") X(Short, final, "word_phrase_final") \
  X(Short, base, "postnuc_base") X(Ptr, nuc_end, "nuc_end") X(Rule, value, "set_first_postnuc_value") \
  X(Rule, insert, "insert_f0")
RVM_USES(SpanFirstPostnuclUses, SPAN_FIRST_POSTNUCL_USES);

bool span_first_postnucl_accent(rvm::Rule& r, const SpanFirstPostnuclUses& u) {
  int16_t time = 50;
  if (u.phr_tone.get(r) == u.tone_h.get(r))
    time = 7;
  else if (u.phr_type.get(r) == u.exclamation.get(r))
    time = u.word_pos.get(r) == u.at.get(r) && u.final.get(r) == 1 ? 90 : 40;
  const rvm::ShortVar level = r.short_local(0);
  r.call(u.value, level);
  u.base.set(r, level.get());
  r.call(u.insert, u.nuc_end, r.short_local(time), level);
  return true;
}
RVM_SHARED_LOCALS(span_first_postnucl_accent, 4);

// span_postnucl_high_tone(): a stressed word after the nucleus rises a
// little above the post-nuclear level at its vowel and leaves a level for
// its end, below that level in the phrase's last word. A long phrase
// without a nucleus narrows the scale and doubles the step.
#define SPAN_POSTNUCL_HIGH_USES(X)                                                                   \
  X(Fences, fence, "intonation.phrase_edge") X(Short, t3_time, "t3_time") X(Short, t3_value, "t3_value") \
  X(Short, tone, "nucl_acc_code") X(Short, none, "tone_none") X(Short, base, "postnuc_base")           \
  X(Short, range, "postnuc_range") X(Short, final, "word_phrase_final") X(Ptr, t2, "tone_t2")         \
  X(Ptr, nuc_start, "nuc_start") X(Ptr, phrase_start, "phr_start_mark") X(Ptr, phrase_end, "phr_end_mark") \
  X(Rule, count_words, "num_words_in_range") X(Rule, insert, "insert_f0")
RVM_USES(SpanPostnuclHighUses, SPAN_POSTNUCL_HIGH_USES);

bool span_postnucl_high_tone(rvm::Rule& r, const SpanPostnuclHighUses& u) {
  u.t3_value.set(r, 10);
  u.t3_time.set(r, 0);
  const bool no_nucleus = u.tone.get(r) == u.none.get(r);
  const rvm::ShortVar count = r.short_local(0);
  if (no_nucleus) r.call(u.count_words, u.phrase_start, u.phrase_end, count);
  const bool long_phrase = no_nucleus && count.get() >= 6;
  const int32_t d = same_mark(r, u.nuc_start, u.t2) ? 40 : 50;
  int16_t level = 0;
  if (long_phrase) {
    u.range.set(r, 20);
    level = scaled_level(u.base.get(r), 20, d, 100);
  } else {
    level = scaled_level(u.base.get(r), u.range.get(r), d, 200);
  }
  r.call(u.insert, u.t2, r.short_local(99), r.short_local(level));
  if (u.final.get(r) == 1) u.t3_value.set(r, -10);
  const int32_t step = u.t3_value.get(r) * (long_phrase ? 2 : 1);
  return u.t3_value.set(r, scaled_level(u.base.get(r), step, u.range.get(r), 100));
}
RVM_SHARED_LOCALS(span_postnucl_high_tone, 4);

// span_postnucl_f0(): a stressed syllable after the nucleus: the first
// accent after it, the anchors, a high target where the word does not
// follow the nucleus at once (in a phrase without one, on its last word
// or a stressed word, except a two-word phrase ending on the first
// syllable of its second word), and the phrase tone in the last word.
// What the rules it calls answer is not its concern.
#define SPAN_POSTNUCL_USES(X)                                                                           \
  X(Stream, word, "word") X(Stream, syllable, "syllable") X(Field, level_field, "word.stress_level")     \
  X(Short, tone, "nucl_acc_code") X(Short, none, "tone_none") X(Short, final, "word_phrase_final")       \
  X(Short, level, "word_stress_level") X(Ptr, last_nuc_end, "last_nuc_end") X(Ptr, word_start, "speech_word_start") \
  X(Ptr, phrase_start, "phr_start_mark") X(Ptr, phrase_end, "phr_end_mark") X(Streams, fence, "intonation.phrase_edge") \
  X(Rule, first_accent, "first_postnucl_accent") X(Rule, positions, "span_position_t_ptrs")               \
  X(Rule, high, "span_postnucl_high_tone") X(Rule, phrase_tone, "span_phrase_tone")
RVM_USES(SpanPostnuclUses, SPAN_POSTNUCL_USES);

namespace {
// A two-word phrase, its first word stressed, whose second word's first
// syllable ends the phrase.
template <class U>
bool two_words_ending_on_first_syllable(rvm::Rule& r, const U& u) {
  r.fence(u.fence);
  const bool two_words = words_after(r, u.word, u.phrase_start, 3) == 2 &&
                         r.scan(u.phrase_start, u.word, rvm::rightwards) && to_next_token(r, u.word) &&
                         field_at_scan(r, u.level_field) > 0;
  if (!two_words) {
    r.clear_fence();
    return false;
  }
  const bool ends = r.scan(u.word_start, u.syllable, rvm::rightwards) && to_next_token(r, u.syllable) &&
                    r.over_token() && lang_common::intonation::over_marks_to(r, u.syllable, u.phrase_end);
  r.clear_fence();
  return ends;
}
}  // namespace

bool span_postnucl_f0(rvm::Rule& r, const SpanPostnuclUses& u) {
  r.call(u.first_accent);
  r.call(u.positions);
  const bool follows_nucleus = u.last_nuc_end.get(r) != 0 && same_mark(r, u.last_nuc_end, u.word_start);
  if (!follows_nucleus) {
    if (u.tone.get(r) == u.none.get(r)) {
      if (!two_words_ending_on_first_syllable(r, u) && (u.final.get(r) == 1 || u.level.get(r) >= 1))
        r.call(u.high);
    } else if (u.level.get(r) >= 1) {
      r.call(u.high);
    }
  }
  if (u.final.get(r) == 1) r.call(u.phrase_tone);
  return true;
}
RVM_SHARED(span_postnucl_f0);

}  // namespace eses61::intonation
