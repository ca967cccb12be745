// The targets at a phrase's edges (the phrase tone with the boundary tone
// after it, and the first syllable's targets), the target a tone leaves
// for the end of its syllable, the anchors of a tone's targets and the
// stretch of speech a target's time divides.
#include "Engine/Languages/eses61/intonation/intonation.h"
#include "Engine/Languages/eses61/intonation/intonation_chart.h"

namespace eses61::intonation {

// The phrase tone's time and level by the first case that holds, in the
// order the rule tests them.
#define PHRASE_TONE_TIME_COLUMNS(C) C(value, time)
#define PHRASE_TONE_TIME_ROWS(R)                                                                          \
  R(nuclear_word_unstressed_statement, "nuclear_word_unstressed_statement") R(nuclear_word, "nuclear_word") \
  R(exclamation, "exclamation") R(nucleus_ends_phrase, "nucleus_ends_phrase")                              \
  R(nasal_ends_phrase, "nasal_ends_phrase") R(otherwise, "otherwise")
RVM_TABLE(PhraseToneTimes, PHRASE_TONE_TIME_COLUMNS, PHRASE_TONE_TIME_ROWS);
#define PHRASE_TONE_LEVEL_COLUMNS(C) C(value, level)
#define PHRASE_TONE_LEVEL_ROWS(R)                                                 \
  R(high_question, "H_question") R(high_wh_question, "H_wh_question") R(high, "H") R(break_above_2, "break_above_2") R(exclamation, "exclamation")                              \
  R(break_2_unstressed_last_word, "break_2_unstressed_last_word") R(break_2, "break_2")                      \
  R(nuclear_word, "nuclear_word") R(otherwise, "otherwise")
RVM_TABLE(PhraseToneLevels, PHRASE_TONE_LEVEL_COLUMNS, PHRASE_TONE_LEVEL_ROWS);
// The high phrase tone of a continuation, which each Spanish program
// places at a level of its own.
#define PHRASE_TONE_CONTINUATION_ROWS(R) R(high_continuation, "H_continuation")
RVM_TABLE(PhraseToneContinuation, PHRASE_TONE_LEVEL_COLUMNS, PHRASE_TONE_CONTINUATION_ROWS);

// span_phrase_tone(): on the last syllable of a word of the phrase's end,
// the phrase tone at its vowel, then the boundary tone; fails on any other
// syllable.
#define SPAN_PHRASE_TONE_USES(X)                                                                              \
  X(Table<PhraseToneTimes>, times, "span_phrase_tone_times")                                                 \
  X(Table<PhraseToneLevels>, levels, "span_phrase_tone_levels") X(Stream, phone, "phone")                    \
  X(Table<PhraseToneContinuation>, continuation_level, "span_phrase_tone_continuation")                      \
  X(Stream, word, "word") X(Stream, syllable, "syllable") X(Field, syll_value, "syllable.name")             \
  X(Value, nasal, "phone.manner_of_artic=nas") X(Short, word_final, "last_syll_in_word")                    \
  X(Short, word_pos, "word_inton_pos") X(Short, at, "pos_at") X(Short, phr_type, "phr_type_code")            \
  X(Short, statement, "period_type") X(Short, continuation, "continuation_type")                            \
  X(Short, question, "question_type") X(Short, wh_question, "wh_question_type")                             \
  X(Short, exclamation, "excl_type") X(Short, syll_stress, "syll_stress") X(Short, phr_tone, "phr_tone_code") \
  X(Short, tone_h, "tone_H") X(Short, bk, "phr_bk_index") X(Ptr, nuc_start, "nuc_start")                    \
  X(Ptr, ac_end, "acoustic_nuc_end_mark") X(Ptr, phrase_end, "phr_end_mark") X(Ptr, nuc_word, "nucl_word_mark") \
  X(Rule, insert, "insert_f0") X(Rule, boundary, "span_boundary_tone")
RVM_USES(SpanPhraseToneUses, SPAN_PHRASE_TONE_USES);

namespace {

// Only a nasal stands between the nucleus and the phrase's end.
template <class U>
bool nasal_ends_phrase(rvm::Rule& r, const U& u) {
  return u.ac_end.get(r) != 0 && r.scan(u.ac_end, u.phone, rvm::rightwards) && to_next_token(r, u.phone) &&
         r.is(u.nasal) && r.over_token() && lang_common::intonation::over_marks_to(r, u.phone, u.phrase_end);
}

// After the nuclear word an unstressed syllable begins the phrase's last
// word.
template <class U>
bool unstressed_last_word(rvm::Rule& r, const U& u) {
  if (u.nuc_word.get(r) == 0 || !(r.scan(u.nuc_word, u.word, rvm::rightwards) && to_next_token(r, u.word) &&
                                  r.over_token()))
    return false;
  const rvm::PtrVar after = r.ptr_local();
  if (!r.keep_scan(after)) return false;
  if (!(r.scan(after, u.syllable, rvm::rightwards) && to_next_token(r, u.syllable) &&
        field_at_scan(r, u.syll_value) == 0))
    return false;
  return r.scan(after, u.word, rvm::rightwards) && to_next_token(r, u.word) && r.over_token() &&
         lang_common::intonation::over_marks_to(r, u.word, u.phrase_end);
}

}  // namespace

bool span_phrase_tone(rvm::Rule& r, const SpanPhraseToneUses& u) {
  if (u.word_final.get(r) == 0) return false;
  const bool nuclear_word = u.word_pos.get(r) == u.at.get(r);
  const int16_t type = u.phr_type.get(r), bk = u.bk.get(r);
  const bool exclamation = type == u.exclamation.get(r);
  using T = PhraseToneTimes;
  T::Row time_row = T::otherwise;
  if (nuclear_word)
    time_row = type == u.statement.get(r) && u.syll_stress.get(r) == 0 ? T::nuclear_word_unstressed_statement
                                                                         : T::nuclear_word;
  else if (exclamation)
    time_row = T::exclamation;
  else if (same_mark(r, u.ac_end, u.phrase_end))
    time_row = T::nucleus_ends_phrase;
  else if (nasal_ends_phrase(r, u))
    time_row = T::nasal_ends_phrase;
  using L = PhraseToneLevels;
  L::Row level_row = L::otherwise;
  const bool high = u.phr_tone.get(r) == u.tone_h.get(r);
  const bool high_continuation = high && type == u.continuation.get(r);
  if (high)
    level_row = type == u.question.get(r)      ? L::high_question
                : type == u.wh_question.get(r) ? L::high_wh_question
                                               : L::high;
  else if (bk > 2)
    level_row = L::break_above_2;
  else if (exclamation)
    level_row = L::exclamation;
  else if (bk == 2)
    level_row = unstressed_last_word(r, u) ? L::break_2_unstressed_last_word : L::break_2;
  else if (nuclear_word)
    level_row = L::nuclear_word;
  const rvm::ShortVar level = r.short_local(high_continuation
                                                ? u.continuation_level[PhraseToneContinuation::high_continuation].level
                                                : u.levels[level_row].level);
  const rvm::PtrVar m = r.ptr_local();
  rvm::set_var_word(m.at, static_cast<int32_t>(u.nuc_start.get(r)));
  r.call(u.insert, m, r.short_local(u.times[time_row].time), level);
  r.call(u.boundary, level);
  return true;
}
RVM_SHARED_LOCALS(span_phrase_tone, 6);

// span_boundary_tone(level): the boundary tone at the end of the phrase's
// last phone, above the phrase tone's level for a high one and below it
// for a low one, twice as far after a break of 2 or more.
#define SPAN_BOUNDARY_TONE_USES(X)                                                                     \
  X(Stream, phone, "phone") X(Short, bound_tone, "bound_tone_code") X(Short, tone_h, "tone_H")       \
  X(Short, tone_l, "tone_L") X(Short, bk, "phr_bk_index") X(Ptr, phrase_end, "phr_end_mark")          \
  X(Rule, insert, "insert_f0")
RVM_USES(SpanBoundaryToneUses, SPAN_BOUNDARY_TONE_USES);

bool span_boundary_tone(rvm::Rule& r, const SpanBoundaryToneUses& u, rvm::ShortVar level) {
  const bool strong = u.bk.get(r) >= 2;
  const int16_t tone = u.bound_tone.get(r);
  int16_t v = level.get();
  if (tone == u.tone_h.get(r)) v = static_cast<int16_t>(v + (strong ? 20 : 10));
  else if (tone == u.tone_l.get(r)) v = static_cast<int16_t>(v - (strong ? 40 : 20));
  level.set(r, v);
  const rvm::PtrVar last = r.ptr_local();
  if (u.phrase_end.get(r) == 0 || !(r.scan(u.phrase_end, u.phone, rvm::leftwards) && to_next_token(r, u.phone) &&
                                    r.over_token() && r.keep_scan(last)))
    return true;
  r.call(u.insert, last, r.short_local(99), level);
  return true;
}
RVM_SHARED_LOCALS(span_boundary_tone, 4);

// cast_phr_initial_F0(): the targets a phrase starts from. A phrase
// without a nucleus starts at its post-nuclear level; a stressed first
// word starts at 70 at its vowel, before its most stressed syllable only;
// an unstressed one starts low and rises to the end of its first
// syllable (to before the word's last phone where that syllable ends the
// word), lower after an earlier statement of the same sentence, further
// before a voiceless phone, and not where a stressed sonorant follows.
#define CAST_PHR_INITIAL_USES(X)              \
  PHRASE_INITIAL_SHARED_USES(X)               \
  X(Stream, phone, "phone")                   \
  X(Stream, word, "word")                     \
  X(Stream, phrase, "inton_phr")              \
  X(Field, level_field, "word.stress_level")  \
  X(Field, phone_stress, "phone.stress")      \
  X(Value, voiced, "phone.voicing=voic")      \
  X(Value, sonorant, "phone.sonority=son")    \
  X(Value, statement, "inton_phr.type=.")     \
  X(Streams, fence, "intonation.phrase_edge") \
  X(Short, focus, "focus_state")              \
  X(Ptr, syll_end, "syll_end")                \
  X(Ptr, word_end, "speech_word_end")         \
  X(Ptr, phrase_start, "phr_start_mark")      \
  X(Ptr, phrase_end, "phr_end_mark")          \
  X(Ptr, sent_start, "sent_start_mark")       \
  X(Ptr, sent_end, "sent_end_mark")
RVM_USES(CastPhrInitialUses, CAST_PHR_INITIAL_USES);

namespace {

// The phone after the next one from the mark; 0 when the scan runs out.
template <class U>
uint32_t second_phone_after(rvm::Rule& r, const U& u, const rvm::PtrVar& m) {
  if (m.get() == 0 || !(r.scan(m, u.phone, rvm::rightwards) && to_next_token(r, u.phone) && r.over_token() &&
                        to_next_token(r, u.phone)))
    return 0;
  return r.token_at_scan(u.phone);
}

// An earlier phrase of the sentence lies before this one, which is a
// statement ending the sentence.
template <class U>
bool closes_sentence_after_another(rvm::Rule& r, const U& u) {
  const bool earlier = r.scan(u.phrase_start, u.phrase, rvm::leftwards) && to_next_token(r, u.phrase);
  if (!earlier || same_mark(r, u.phrase_start, u.sent_start)) return false;
  return r.scan(u.phrase_start, u.phrase, rvm::rightwards) && to_next_token(r, u.phrase) && r.is(u.statement) &&
         same_mark(r, u.phrase_end, u.sent_end);
}

}  // namespace

bool cast_phr_initial_F0(rvm::Rule& r, const CastPhrInitialUses& u) {
  auto target = [&](const auto& at, int16_t time, int16_t level) {
    r.call(u.insert, at, r.short_local(time), r.short_local(level));
  };
  if (u.tone.get(r) == u.none.get(r)) {
    r.call(u.value, u.base);
    target(u.syll_start, 0, scaled_level(u.base.get(r), u.range.get(r), 70, 100));
    return true;
  }
  if (u.level.get(r) > 0) {
    if (u.focus.get(r) == 0) target(u.nuc_start, 0, 70);
    return true;
  }
  const rvm::PtrVar m1 = r.ptr_local();
  rvm::set_var_word(m1.at, static_cast<int32_t>(u.syll_end.get(r)));
  if (same_mark(r, u.syll_end, u.word_end) && r.scan(u.syll_end, u.phone, rvm::leftwards) &&
      to_next_token(r, u.phone) && r.over_token())
    r.keep_scan(m1);
  int16_t level1 = 50, level2 = 80;
  if (closes_sentence_after_another(r, u)) {
    r.fence(u.fence);
    const bool two_words = words_after(r, u.word, u.phrase_start, 3) == 2;
    const bool first_destressed = r.scan(u.phrase_start, u.word, rvm::rightwards) && to_next_token(r, u.word) &&
                                  field_at_scan(r, u.level_field) < 0;
    r.clear_fence();
    level1 = two_words && first_destressed ? 70 : 30;
    level2 = 50;
  } else {
    const uint32_t p = second_phone_after(r, u, m1);
    if (p != 0 && !r.token_is(p, u.voiced)) level2 = 100;
  }
  target(u.syll_start, 0, level1);
  const uint32_t p = second_phone_after(r, u, m1);
  const bool stressed_sonorant = p != 0 && r.token_is(p, u.sonorant) && r.field(p, u.phone_stress) == 1;
  if (!stressed_sonorant) target(m1, 97, level2);
  return true;
}
RVM_SHARED_LOCALS(cast_phr_initial_F0, 10);

// insert_target_t3(): the level a tone left for the end of its syllable,
// placed once the syllable holding it is in hand (at the post-nuclear
// level after the nucleus), except in the phrase's last syllable and just
// after the nucleus. A target left at the last phone of the syllable
// before has missed its place and is dropped; one further on waits.
#define TARGET_T3_COMMON_USES(X)                                                                           \
  X(Stream, phone, "phone") X(Ptr, t3, "tone_t3")                                                           \
  X(Short, t3_time, "t3_time") X(Short, t3_value, "t3_value") X(Short, final_syll, "last_syll_in_phr")       \
  X(Short, final_mark, "final_mark") X(Short, syll_pos, "syll_inton_pos")                                     \
  X(Short, just_after, "pos_just_after") X(Short, after, "pos_after") X(Short, base, "postnuc_base")         \
  X(Short, done, "t3_done") X(Short, yes, "yes") X(Rule, insert, "insert_f0") X(Rule, in_syllable, "in_syllable")
#define TARGET_T3_USES(X) \
  TARGET_T3_COMMON_USES(X) X(Ptr, syll_start, "syll_start") X(Ptr, syll_end, "syll_end")
RVM_USES(TargetT3Uses, TARGET_T3_USES);
// The Portuguese program's form: the same steps, its syllable marks under
// the names its speech stage gives them (its syll_start is a time).
#define PORTUGUESE_TARGET_T3_USES(X) \
  TARGET_T3_COMMON_USES(X) X(Ptr, syll_start, "syll_start_ptr") X(Ptr, syll_end, "syll_end_ptr")
RVM_USES(PortugueseTargetT3Uses, PORTUGUESE_TARGET_T3_USES);

template <class U>
bool insert_target_t3_body(rvm::Rule& r, const U& u) {
  auto reset = [&] {
    u.t3.set(r, 0u);
    u.t3_time.set(r, 0);
    return u.t3_value.set(r, 0);
  };
  if (u.t3.get(r) == 0) return reset();
  if (r.call(u.in_syllable, u.t3, u.syll_start, u.syll_end)) {
    const int16_t pos = u.syll_pos.get(r);
    if (u.final_syll.get(r) == u.final_mark.get(r) || pos == u.just_after.get(r)) return reset();
    if (pos == u.after.get(r)) u.t3_value.set(r, u.base.get(r));
    r.call(u.insert, u.t3, u.t3_time, u.t3_value);
    u.done.set(r, u.yes.get(r));
    return reset();
  }
  const rvm::PtrVar last_phone = r.ptr_local();
  if (r.scan(u.syll_start, u.phone, rvm::leftwards) && to_next_token(r, u.phone) && r.over_token() &&
      r.keep_scan(last_phone) && same_mark(r, u.t3, last_phone))
    return reset();
  return true;
}
bool insert_target_t3(rvm::Rule& r, const TargetT3Uses& u) { return insert_target_t3_body(r, u); }
RVM_SHARED_LOCALS(insert_target_t3, 2);
namespace portuguese_form {
bool insert_target_t3(rvm::Rule& r, const PortugueseTargetT3Uses& u) { return insert_target_t3_body(r, u); }
RVM_SHARED_LOCALS(insert_target_t3, 2);
}  // namespace portuguese_form

// cast_position_t_ptrs(): a tone's anchors in its syllable: its start,
// its vowel's start and the end of its voiced part (the vowel, and the
// sonorants that close the syllable after it).
#define CAST_POSITIONS_USES(X)                                                                          \
  X(Stream, phone, "phone") X(Value, sonorant, "phone.sonority=son") X(Ptr, t1, "tone_t1")             \
  X(Ptr, t2, "tone_t2") X(Ptr, t3, "tone_t3") X(Ptr, syll_start, "syll_start") X(Ptr, syll_end, "syll_end") \
  X(Ptr, nuc_start, "nuc_start") X(Ptr, nuc_end, "nuc_end")
RVM_USES(CastPositionsUses, CAST_POSITIONS_USES);

bool cast_position_t_ptrs(rvm::Rule& r, const CastPositionsUses& u) {
  u.t1.set(r, u.syll_start.get(r));
  u.t2.set(r, u.nuc_start.get(r) != 0 ? u.nuc_start.get(r) : u.syll_start.get(r));
  const uint32_t voiced_end = u.nuc_end.get(r) != 0 ? u.nuc_end.get(r) : u.syll_end.get(r);
  u.t3.set(r, voiced_end);
  if (voiced_end == 0 || same_mark(r, u.t3, u.syll_end) || !r.scan(u.t3, u.phone, rvm::rightwards)) return true;
  for (int guard = 0; guard < 16 && to_next_token(r, u.phone) && r.is(u.sonorant) && r.over_token(); ++guard) {
    r.keep_scan(u.t3);
    if (same_mark(r, u.t3, u.syll_end)) break;
    if (!r.scan(u.t3, u.phone, rvm::rightwards)) break;
  }
  return true;
}
RVM_SHARED(cast_position_t_ptrs);

// set_f0_range_ptrs(position, start, end, syllable): the stretch a
// target's time divides: the phone after the position (so a target at
// the end of a syllable's voiced part lies in what follows it, and one at
// 50 halfway into a vowel there), else, at the end of the speech, the
// phone before it.
#define RANGE_USES(X) X(Stream, phone, "phone")
RVM_USES(RangeUses, RANGE_USES);

bool set_f0_range_ptrs(rvm::Rule& r, const RangeUses& u, rvm::PtrVar p, rvm::PtrVar start, rvm::PtrVar end,
                       rvm::ShortVar) {
  if (p.get() == 0) return false;
  for (const rvm::Dir dir : {rvm::rightwards, rvm::leftwards}) {
    if (!(r.scan(p, u.phone, dir) && to_next_token(r, u.phone) && r.over_token())) continue;
    rvm::set_var_word((dir == rvm::rightwards ? start : end).at, static_cast<int32_t>(p.get()));
    r.keep_scan(dir == rvm::rightwards ? end : start);
    return true;
  }
  return false;
}
RVM_SHARED(set_f0_range_ptrs);

}  // namespace eses61::intonation
