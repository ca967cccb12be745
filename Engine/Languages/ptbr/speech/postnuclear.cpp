// After the nucleus and at the phrase's end: the first syllable after the
// nucleus sets the level of the tail (from the phrase's tones, type and
// break), later stressed syllables are small accents measured from that
// level, and the phrase's last syllable takes the phrase tone and its
// last phone the boundary tone.
#include "Engine/Languages/eses61/intonation/intonation.h"
#include "Engine/Languages/ptbr/speech/speech.h"
#include "Engine/Languages/ptbr/speech/tone_steps.h"

namespace ptbr::speech {
namespace {

using eses61::intonation::scaled_level;
using lang_common::intonation::tokens_to_end;

// The phrase's codes and tones every rule of this file reads.
#define PHRASE_CODE_USES(X)                                                                             \
  X(Short, type, "phrase_type") X(Short, phr_tone, "phr_tone_code") X(Short, bound_tone, "bound_tone_code") \
  X(Short, bk, "phr_bk_index") X(Short, tone, "nuc_tone") X(Short, none, "tone_none")                   \
  X(Short, tone_h, "tone_H") X(Short, tone_l, "tone_L") X(Short, comma, "ptype_comma")                  \
  X(Short, question, "ptype_question") X(Short, exclamation, "ptype_exclamation")                       \
  X(Short, wh, "ptype_wh_question") X(Short, cont_rise, "ptype_cont_rise")

#define FIRST_POSTNUC_VALUE_USES(X)                                                                     \
  PHRASE_CODE_USES(X) X(Stream, word, "word") X(Stream, phrase, "inton_phr") X(Ptr, nuc_word, "nuc_word") \
  X(Short, lh_star, "tone_LHstar")
RVM_USES(FirstPostnucValueUses, FIRST_POSTNUC_VALUE_USES);

// The words of the phrase after the nuclear word, up to a limit.
template <class U>
int words_after_nucleus(rvm::Rule& r, const U& u, int limit) {
  if (u.nuc_word.get(r) == 0) return 0;
  r.fence({u.phrase});
  const int n = r.scan(u.nuc_word, u.word, rvm::rightwards) ? tokens_to_end(r, u.word, limit + 1) : 0;
  r.clear_fence();
  return n > 0 ? n - 1 : 0;
}

// set_first_postnuc_value(level): the base level of the stretch after the
// nucleus.
bool set_first_postnuc_value(rvm::Rule& r, const FirstPostnucValueUses& u, rvm::ShortVar level) {
  const int16_t type = u.type.get(r), bk = u.bk.get(r), tone = u.tone.get(r);
  if (u.phr_tone.get(r) == u.tone_h.get(r)) {
    if (tone == u.none.get(r) && type == u.question.get(r)) return level.set(r, 20);
    if (tone == u.lh_star.get(r)) return level.set(r, 20);
    if (type == u.comma.get(r)) return level.set(r, 85);
    if (type == u.wh.get(r)) return level.set(r, 30);
    return level.set(r, 70);
  }
  if (bk > 2) return level.set(r, -25);
  if (type == u.exclamation.get(r) && words_after_nucleus(r, u, 1) >= 1) return level.set(r, 45);
  if (bk != 2) return level.set(r, 25);
  return level.set(r, words_after_nucleus(r, u, 3) >= 3 ? 15 : 5);
}

#define POSTNUCL_HIGH_USES(X)                                                                           \
  PHRASE_CODE_USES(X) X(Ptr, nuc_start, "nuc_start") X(Ptr, t1, "t1_ptr") X(Ptr, t2, "t2_ptr")           \
  X(Ptr, word_end, "word_end_ptr") X(Ptr, phr_start, "phr_start") X(Ptr, phr_end, "phr_end")            \
  X(Short, postnuc_level, "postnuc_level") X(Short, step, "postnuc_step")                               \
  X(Rule, count, "num_words_in_range") X(Rule, insert, "insert_f0")
RVM_USES(PostnuclHighUses, POSTNUCL_HIGH_USES);

// por_postnucl_high_tone(): a small accent above the tail's level,
// falling back below it on the phrase's last word; in a question without
// nucleus it rises high.
bool por_postnucl_high_tone(rvm::Rule& r, const PostnuclHighUses& u) {
  const bool nucleus = u.tone.get(r) != u.none.get(r);
  const rvm::ShortVar words = r.short_local(0);
  if (!nucleus) r.call(u.count, u.phr_start, u.phr_end, words);
  const int n = nucleus ? 0 : words.get();
  const bool long_phrase = !nucleus && n >= 6;
  const bool question = !nucleus && u.type.get(r) == u.question.get(r);
  const int32_t h = same_mark(r, u.nuc_start, u.t1) ? 40 : 50;
  int32_t w = u.step.get(r), d = 200;
  if (long_phrase) {
    u.step.set(r, int16_t{20});
    w = 20;
    d = 100;
  }
  const int32_t base = u.postnuc_level.get(r);
  int16_t l1 = scaled_level(base, w, h, d);
  if (question) l1 = static_cast<int16_t>(l1 + (n == 1 ? 75 : 125));
  target(r, u, u.t1, 1, l1);
  const int32_t p = same_mark(r, u.word_end, u.phr_end) ? -10 : 10;
  const int32_t m = long_phrase ? 2 * u.step.get(r) : u.step.get(r);
  int16_t l2 = scaled_level(base, m, p, 100);
  if (question) l2 = static_cast<int16_t>(l2 + (n == 1 ? 95 : 150));
  target(r, u, u.t2, 0, l2);
  return true;
}

#define POSTNUCL_F0_USES(X)                                                                             \
  X(Stream, word, "word") X(Stream, syllable, "syllable") X(Field, level, "word.stress_level")          \
  X(Ptr, word_start, "word_start_ptr") X(Ptr, phr_start, "phr_start") X(Ptr, phr_end, "phr_end")        \
  X(Short, tone, "nuc_tone") X(Short, none, "tone_none") X(Short, word_level, "word_stress_level")       \
  X(Short, last_word, "phrase_last_word") X(Short, yes, "c_yes") X(Rule, first, "first_postnucl_accent") \
  X(Rule, positions, "por_position_t_ptrs") X(Rule, high, "por_postnucl_high_tone")                     \
  X(Rule, phrase_tone, "por_phrase_tone") X(Rule, count, "num_words_in_range")
RVM_USES(PostnuclF0Uses, POSTNUCL_F0_USES);

// por_postnucl_f0(): a stressed syllable after the nucleus, or any
// stressed syllable of a phrase without one.
bool por_postnucl_f0(rvm::Rule& r, const PostnuclF0Uses& u) {
  r.call(u.first);
  r.call(u.positions);
  const bool last_word = u.last_word.get(r) == u.yes.get(r);
  if (u.tone.get(r) != u.none.get(r)) {
    if (u.word_level.get(r) >= 1) r.call(u.high);
  } else {
    // No accent on a one-syllable last word of a two-word phrase that
    // opens with a word without stress.
    const uint32_t first = u.phr_start.get(r) == 0 ? 0 : r.token_after(u.phr_start.get(r), u.word);
    const rvm::ShortVar words = r.short_local(0);
    r.call(u.count, u.phr_start, u.phr_end, words);
    const uint32_t syll = u.word_start.get(r) == 0 ? 0 : r.token_after(u.word_start.get(r), u.syllable);
    const rvm::PtrVar after = r.ptr_local(rvm::is_token(syll) ? rvm::tok_right(syll) : 0);
    const bool quiet = rvm::is_token(first) && r.field(first, u.level) < 0 && words.get() == 2 &&
                       after.get() != 0 && same_mark(r, after, u.phr_end);
    if (!quiet && (last_word || u.word_level.get(r) >= 1)) r.call(u.high);
  }
  if (last_word) r.call(u.phrase_tone);
  return true;
}

#define PHRASE_TONE_USES(X)                                                                             \
  PHRASE_CODE_USES(X) X(Stream, phone, "phone") X(Stream, word, "word") X(Stream, syllable, "syllable")  \
  X(Stream, phrase, "inton_phr") X(Field, word_name, "word.name") X(Field, syll_value, "syllable.name")  \
  X(Value, nas, "phone.manner_of_artic=nas") X(Value, nuc_hls, "inton_phr.nuc_tone=HLS")                 \
  X(Ptr, nuc_start, "nuc_start") X(Ptr, ac_end, "acou_nuc_end") X(Ptr, phr_start, "phr_start")          \
  X(Ptr, phr_end, "phr_end") X(Ptr, nuc_word, "nuc_word") X(Short, final_syll, "phrase_final_syll")     \
  X(Short, final, "c_phrase_final") X(Short, word_pos, "word_nuc_pos") X(Short, syll_pos, "syll_stress_pos") \
  X(Short, tonic, "spos_tonic") X(Rule, boundary, "por_boundary_tone") X(Rule, insert, "insert_f0")
RVM_USES(PhraseToneUses, PHRASE_TONE_USES);

// por_phrase_tone(): the phrase tone on the phrase's last syllable, then
// the boundary tone; fails on any other syllable.
bool por_phrase_tone(rvm::Rule& r, const PhraseToneUses& u) {
  if (u.final_syll.get(r) != u.final.get(r)) return false;
  const int16_t type = u.type.get(r), bk = u.bk.get(r);
  const bool nuclear_word = u.word_pos.get(r) == u.tonic.get(r);
  // 2. the time
  int16_t time = 55;
  if (nuclear_word) {
    time = type == u.question.get(r) || u.syll_pos.get(r) == u.tonic.get(r) ? 70 : 30;
  } else if (type == u.exclamation.get(r)) {
    time = 10;
  } else {
    // The phrase ends at the nucleus, or after one nasal that follows it.
    bool ends = u.ac_end.get(r) != 0 && same_mark(r, u.ac_end, u.phr_end);
    if (!ends && u.ac_end.get(r) != 0) {
      const uint32_t p = r.token_after(u.ac_end.get(r), u.phone);
      const rvm::PtrVar after = r.ptr_local(rvm::is_token(p) ? rvm::tok_right(p) : 0);
      ends = rvm::is_token(p) && r.token_is(p, u.nas) && same_mark(r, after, u.phr_end);
    }
    if (ends) time = 85;
  }
  // 3. the level, first row that holds
  int16_t level = 0;
  if (u.phr_tone.get(r) == u.tone_h.get(r)) {
    if (type == u.question.get(r) || type == u.comma.get(r) || type != u.wh.get(r)) {
      level = type == u.question.get(r) ? 180 : 140;
    } else {
      const uint32_t end = u.phr_end.get(r);
      const uint32_t last = end == 0 ? 0 : r.token_before(r.context(end, u.word, rvm::Dir::left), u.word);
      const int32_t name = rvm::is_token(last) ? r.field(last, u.word_name) : 0;
      level = name > 14 ? 140 : name > 7 ? 105 : 70;
    }
  } else if (bk > 2) {
    level = -35;
  } else if (type == u.exclamation.get(r)) {
    level = -10;
  } else if (type == u.question.get(r)) {
    level = 25;
  } else if (type == u.comma.get(r)) {
    const bool hls = u.phr_start.get(r) != 0 && r.scan(u.phr_start, u.phrase, rvm::rightwards, rvm::unfenced) &&
                     lang_common::intonation::to_next_token(r, u.phrase) && r.is(u.nuc_hls);
    level = u.bound_tone.get(r) == u.tone_h.get(r) ? 100 : hls ? 5 : 25;
  } else if (type == u.cont_rise.get(r)) {
    level = 100;
  } else if (bk != 2) {
    level = nuclear_word ? 20 : 0;
  } else {
    // One unstressed syllable after the nuclear word, inside the phrase.
    level = -20;
    const uint32_t nw = u.nuc_word.get(r);
    const uint32_t word = nw == 0 ? 0 : r.token_after(nw, u.word);
    if (rvm::is_token(word)) {
      r.fence({u.phrase});
      const uint32_t we = rvm::tok_right(word);
      const bool scanned = r.scan(r.ptr_local(we), u.syllable, rvm::rightwards);
      const uint32_t first = scanned ? r.token_at_scan(u.syllable) : 0;
      int count = 0;
      if (scanned) count = tokens_to_end(r, u.syllable, 2);
      r.clear_fence();
      if (count == 1 && rvm::is_token(first) && r.field(first, u.syll_value) == 0) level = -30;
    }
  }
  target(r, u, u.nuc_start, time, level);
  r.call(u.boundary, r.short_local(level));
  return true;
}

#define BOUNDARY_TONE_USES(X) \
  PHRASE_CODE_USES(X) X(Stream, phone, "phone") X(Ptr, phr_end, "phr_end") X(Rule, insert, "insert_f0")
RVM_USES(BoundaryToneUses, BOUNDARY_TONE_USES);

// por_boundary_tone(level): at the end of the phrase's last phone, 10 or
// 20 above (H) or below (L) the phrase tone, more at a stronger break.
bool por_boundary_tone(rvm::Rule& r, const BoundaryToneUses& u, rvm::ShortVar level) {
  const uint32_t end = u.phr_end.get(r);
  const uint32_t last = end == 0 ? 0 : r.token_before(r.context(end, u.phone, rvm::Dir::left), u.phone);
  const rvm::PtrVar mark = r.ptr_local(rvm::is_token(last) ? rvm::tok_left(last) : 0);
  const int16_t step = u.bk.get(r) < 2 ? 10 : 20;
  int16_t v = level.get();
  if (u.bound_tone.get(r) == u.tone_h.get(r))
    v = static_cast<int16_t>(v + step);
  else if (u.bound_tone.get(r) == u.tone_l.get(r))
    v = static_cast<int16_t>(v - step);
  target(r, u, mark, 99, v);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(set_first_postnuc_value, 16);
RVM_SHARED_LOCALS(por_postnucl_high_tone, 16);
RVM_SHARED_LOCALS(por_postnucl_f0, 16);
RVM_SHARED_LOCALS(por_phrase_tone, 16);
RVM_SHARED_LOCALS(por_boundary_tone, 16);

}  // namespace ptbr::speech
