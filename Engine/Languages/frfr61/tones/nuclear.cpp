// The nuclear accents of a French intonation phrase: the hooks nucl_f0
// reaches them through, H, H+L* with the level of its high part, L+H*,
// and the low nucleus of French of France. No nuclear rule sets t3.
#include "Engine/Languages/frfr61/tones/tones.h"

namespace frfr61::tones {

namespace {

// The four views differ only in the rule name they bind. The template they are passed to is the
// same, so the quoted name alone decides which accent a hook reaches.
#define NUCL_HIGH_HOOK_USES(X) FREN_HOOK_USES(X, "fren_nucl_high_tone")
#define NUCL_HLS_HOOK_USES(X) FREN_HOOK_USES(X, "fren_nucl_high_low_star_tone")
#define NUCL_LSH_HOOK_USES(X) FREN_HOOK_USES(X, "fren_nucl_low_star_high_tone")
#define NUCL_LHS_HOOK_USES(X) FREN_HOOK_USES(X, "fren_nucl_low_high_star_tone")
RVM_USES(NuclHighHookUses, NUCL_HIGH_HOOK_USES);
RVM_USES(NuclHlsHookUses, NUCL_HLS_HOOK_USES);
RVM_USES(NuclLshHookUses, NUCL_LSH_HOOK_USES);
RVM_USES(NuclLhsHookUses, NUCL_LHS_HOOK_USES);

}  // namespace

// Each hook is registered under the short name, without the fren_ prefix that the rule behind it
// carries. Both names have to stay distinct, since the hook finds the body by the longer one.
RVM_SHARED_AS(nucl_high_tone, run_french<NuclHighHookUses>);
RVM_SHARED_AS(nucl_high_low_star_tone, run_french<NuclHlsHookUses>);
RVM_SHARED_AS(nucl_low_star_high_tone, run_french<NuclLshHookUses>);
RVM_SHARED_AS(nucl_low_high_star_tone, run_french<NuclLhsHookUses>);

// fren_nucl_high_tone(): a mid t1 and a high nucleus, higher in an
// exclamation; after an accented syllable t1 starts near the peak, and
// the nucleus comes late in a comma phrase, on the first target, and on a
// first word that does not end its phrase.
#define NUCL_HIGH_COLUMNS(C) C(value, t1_time) C(value, nuc_time) C(value, nuc_time_late) C(value, t1) C(value, nucleus)
#define NUCL_HIGH_ROWS(R) R(plain, "H") R(exclamation, "exclamation")
// Both rows fill the same columns, so an exclamation changes the times as well as the levels. The
// late nucleus time is also taken from the chosen row.
RVM_TABLE(NuclHigh, NUCL_HIGH_COLUMNS, NUCL_HIGH_ROWS);

// The body never names insert itself: the whole view goes to Target, which places the targets.
// Check the helpers that receive the view before dropping a row that looks idle.
#define FREN_NUCL_HIGH_USES(X)                         \
  X(Table<NuclHigh>, values, "fren_nucl_high")         \
  X(Ptr, t1, "t1_ptr")                                 \
  X(Ptr, nuc_start, "nuc_start_ptr")                   \
  X(Short, kind, "phrase_kind")                        \
  X(Short, comma, "pe_comma")                          \
  X(Short, exclamation, "pe_exclamation")              \
  X(Short, prev_accented, "prev_syll_accented")        \
  X(Short, initial, "word_is_phrase_initial")          \
  X(Short, final, "word_is_phrase_final")              \
  X(Short, yes, "const_yes")                           \
  X(Rule, floating, "realize_floating_tone")           \
  X(Rule, insert, "insert_f0")
RVM_USES(FrenNuclHighUses, FREN_NUCL_HIGH_USES);

// Works out one level and one time for t1 and for the nucleus, then writes t1 before the nucleus.
// Three separate tests can move the nucleus to its late time; they all assign the same value, so
// their order does not matter.
bool fren_nucl_high_tone(rvm::Rule& r, const FrenNuclHighUses& u) {
  // A floating tone is dealt with before this accent writes any target of its own.
  r.call(u.floating);
  const int16_t kind = u.kind.get(r), yes = u.yes.get(r);
  const auto& v = u.values[kind == u.exclamation.get(r) ? NuclHigh::exclamation : NuclHigh::plain];
  int nuc_time = kind == u.comma.get(r) ? v.nuc_time_late : v.nuc_time;
  // A copy, because the table row is shared and the level may be blended. With a t1 of 100 and a
  // nucleus of 180, a preceding accent gives (2500 + 13500) / 100 = 160.
  int t1 = v.t1;
  // A quarter of the t1 level and three quarters of the nucleus's.
  if (u.prev_accented.get(r) == yes) t1 = (t1 * 25 + v.nucleus * 75) / 100;
  // Both targets then hang on the same point, and only their times tell them apart, hence the late
  // nucleus.
  if (same_place(r, u.nuc_start, u.t1)) nuc_time = v.nuc_time_late;
  const Target target(r);
  // place leaves the target out when t1 is null, whereas put, used for the nucleus, hands a null
  // pointer on.
  target.place(r, u, u.t1.get(r), v.t1_time, t1);
  // A word that is both first and last in its phrase does not count here: it keeps the time chosen
  // so far.
  if (u.initial.get(r) == yes && u.final.get(r) != yes) nuc_time = v.nuc_time_late;
  target.put(r, u, u.nuc_start.get(r), nuc_time, v.nucleus);
  return true;
}
RVM_SHARED(fren_nucl_high_tone);

// fren_nucl_high_low_star_tone(): H+L*, the high part on t1 and the low
// one on the nucleus.
#define NUCL_HLS_COLUMNS(C)                                                                                  \
  C(value, t1_time) C(value, nuc_time) C(value, nuc_time_early) C(value, nuc_time_first_word)                \
  C(value, nuc_time_stress_3) C(value, nuc_time_stress_above_3) C(value, nucleus) C(value, nucleus_downstep) \
  C(value, downstep) C(value, comma) C(value, initial_word) C(value, after_destressed) C(value, strong_break)
#define NUCL_HLS_ROWS(R) R(hls, "H_plus_L_star")
// The single row mixes three kinds of number. The columns with time in their name are times,
// nucleus and nucleus_downstep are levels, and those from downstep to strong_break are factors
// given to scaled.
RVM_TABLE(NuclHls, NUCL_HLS_COLUMNS, NUCL_HLS_ROWS);

// Some rows serve helpers rather than the body: only_destressed_before and Target receive the
// whole view, and word_level and insert are not named below. Look there before removing either.
#define FREN_NUCL_HLS_USES(X)                               \
  X(Table<NuclHls>, values, "fren_nucl_high_low_star")      \
  X(Stream, word, "word")                                   \
  X(Field, word_level, "word.stress_level")                 \
  X(Ptr, t1, "t1_ptr")                                      \
  X(Ptr, nuc_start, "nuc_start_ptr")                        \
  X(Ptr, syll_start, "syll_loop_ptr")                       \
  X(Ptr, word_loop, "word_loop_ptr")                        \
  X(Ptr, phrase_start, "phrase_start_ptr")                  \
  X(Ptr, phrase_end, "phrase_end_ptr")                      \
  X(Short, kind, "phrase_kind")                             \
  X(Short, comma, "pe_comma")                               \
  X(Short, downstep, "word_downstep")                       \
  X(Short, initial, "word_is_phrase_initial")               \
  X(Short, final, "word_is_phrase_final")                   \
  X(Short, level, "word_stress_level")                      \
  X(Short, bk, "phrase_bk_index")                           \
  X(Short, yes, "const_yes")                                \
  X(Short, no, "const_no")                                  \
  X(Rule, floating, "realize_floating_tone")                \
  X(Rule, first_value, "calculate_first_hls_value")         \
  X(Rule, insert, "insert_f0")
RVM_USES(FrenNuclHlsUses, FREN_NUCL_HLS_USES);

// Here v is the high part, written at t1, and nucleus is the low part. Both are adjusted step by
// step, and several steps read what an earlier one left, so the order of the blocks is part of the
// result.
bool fren_nucl_high_low_star_tone(rvm::Rule& r, const FrenNuclHlsUses& u) {
  r.call(u.floating);
  const auto& c = u.values[NuclHls::hls];
  const int16_t yes = u.yes.get(r);
  const bool initial = u.initial.get(r) == yes;
  const rvm::ShortVar first = r.short_local();
  // The high part is asked for before t1 is written, because it is derived from last_f0_level, the
  // level of the target before this accent.
  r.call(u.first_value, first);
  int v = first.get();
  // Only a first choice: the tests further down on t1, on the word's place and on its stress may
  // each replace it.
  int nuc_time = same_place(r, u.syll_start, u.phrase_start) ? c.nuc_time_early : c.nuc_time;
  int nucleus = c.nucleus;
  // The two parts are lowered differently: the high one is scaled, while the low one switches to a
  // level of its own.
  if (u.downstep.get(r) == yes) {
    v = scaled(v, c.downstep);
    nucleus = c.nucleus_downstep;
  }
  // In a comma phrase the computed high part is dropped. The high part takes the low one's level,
  // already switched if the word is downstepped, and only then is the low one scaled. Swapping the
  // two lines would put both parts at the scaled level.
  if (u.kind.get(r) == u.comma.get(r)) {
    v = nucleus;
    nucleus = scaled(nucleus, c.comma);
  }
  if (same_place(r, u.nuc_start, u.t1)) nuc_time = c.nuc_time_early;
  // At most one of these two factors applies, and it comes after the comma step, so it also acts
  // on a high part taken from the nucleus. The second needs a last word of the phrase with only
  // destressed words before it.
  if (initial)
    v = scaled(v, c.initial_word);
  else if (only_destressed_before(r, u) && one_token_reaches(r, u.word_loop, u.word, u.phrase_end))
    v = scaled(v, c.after_destressed);
  const Target target(r);
  target.place(r, u, u.t1.get(r), c.t1_time, v);
  const int16_t level = u.level.get(r);
  // These times override the early ones set above. The earlier choice survives in two cases: a
  // word that is both first and last in the phrase, and a later word with a stress level below 3.
  if (initial) {
    if (u.final.get(r) != yes) nuc_time = c.nuc_time_first_word;
  } else if (level > 3) {
    nuc_time = c.nuc_time_stress_above_3;
  } else if (level == 3) {
    nuc_time = c.nuc_time_stress_3;
  }
  // The low part between the high one and its own level where the phrase
  // goes on.
  if (u.final.get(r) == u.no.get(r)) nucleus = (v + nucleus) * 50 / 100;
  // The strong break scales the low part after the averaging, not before. With a high part of 120
  // and a low part of 80 in a word that does not end the phrase, the average is 100, and it is
  // this 100 that is scaled.
  if (u.bk.get(r) >= 3) nucleus = scaled(nucleus, c.strong_break);
  target.put(r, u, u.nuc_start.get(r), nuc_time, nucleus);
  return true;
}
RVM_SHARED(fren_nucl_high_low_star_tone);

// calculate_first_hls_value(value): the high part of an H+L*, from the
// level of the previous target.
#define FIRST_HLS_COLUMNS(C) C(value, value)
#define FIRST_HLS_ROWS(R)                                                                                       \
  R(first_word, "first_word") R(second_or_third_word, "second_or_third_word") R(later_word, "later_word")       \
  R(initial_high_first_phrase, "initial_high_first_phrase") R(initial_high, "initial_high")                     \
  R(after_accent_less, "after_accent_less") R(after_accent_high, "after_accent_high") R(unaccented, "unaccented") \
  R(unaccented_high, "unaccented_high") R(floor, "floor") R(comma, "comma")
// The rows are not all of one kind. The three word rows and floor are levels, after_accent_less is
// an amount subtracted, and the others are factors for scaled.
RVM_TABLE(FirstHls, FIRST_HLS_COLUMNS, FIRST_HLS_ROWS);

#define FIRST_HLS_USES(X)                            \
  X(Table<FirstHls>, values, "fren_first_hls")       \
  X(Ptr, phrase_start, "phrase_start_ptr")           \
  X(Ptr, sentence_start, "sentence_start_ptr")       \
  X(Short, last_level, "last_f0_level")              \
  X(Short, accent_pos, "word_accent_pos")            \
  X(Short, initial_accent, "ap_pos_initial")         \
  X(Short, in_word, "syll_count_in_word")            \
  X(Short, index, "word_index_in_phrase")            \
  X(Short, prev_accented, "prev_syll_accented")      \
  X(Short, yes, "const_yes")                         \
  X(Short, kind, "phrase_kind")                      \
  X(Short, comma, "pe_comma")
RVM_USES(FirstHlsUses, FIRST_HLS_USES);

// Chooses between a fixed level and one derived from the last target, by where the word's accent
// stands, how high the last level is and whether the preceding syllable was accented. The result
// goes back through value.
bool calculate_first_hls_value(rvm::Rule& r, const FirstHlsUses& u, rvm::ShortVar value) {
  using F = FirstHls;
  auto at = [&](F::Row row) -> int { return u.values[row].value; };
  const int lv = u.last_level.get(r), floor = at(F::floor);
  const bool after_accent = u.prev_accented.get(r) == u.yes.get(r);
  int v;
  // With an initial accent, the last level counts only if it is at least 101 and the word has more
  // than two syllables. Otherwise the level is fixed by the word's index, and the floor is not
  // applied to it.
  if (u.accent_pos.get(r) == u.initial_accent.get(r)) {
    if (lv >= 101 && u.in_word.get(r) > 2) {
      v = std::max(floor, scaled(lv, at(phrase_starts_sentence(r, u) ? F::initial_high_first_phrase : F::initial_high)));
    } else {
      // An index of 0 or 1 takes first_word, 2 and 3 share a row, and 4 upwards takes later_word.
      const int index = u.index.get(r);
      v = at(index <= 1 ? F::first_word : index <= 3 ? F::second_or_third_word : F::later_word);
    }
  } else if (lv <= 100) {
    // Up to 100, a preceding accent takes off a fixed amount. From 101 on, both cases scale
    // instead, each with its own factor. The floor holds in all four cases.
    v = std::max(floor, after_accent ? lv - at(F::after_accent_less) : scaled(lv, at(F::unaccented)));
  } else {
    v = std::max(floor, scaled(lv, at(after_accent ? F::after_accent_high : F::unaccented_high)));
  }
  // This comes after the floor, which is not applied again, so a comma phrase's value is not held
  // to that minimum.
  if (u.kind.get(r) == u.comma.get(r)) v = scaled(v, at(F::comma));
  return value.set(r, static_cast<int32_t>(v));
}
RVM_SHARED(calculate_first_hls_value);

// fren_nucl_low_high_star_tone(): L+H*, a low target at t1 (or t2) and a
// very high nucleus; an exclamation's levels replace the plain ones.
#define NUCL_LHS_COLUMNS(C) C(value, t1) C(value, t2) C(value, nucleus)
#define NUCL_LHS_ROWS(R)                                                                                    \
  R(plain, "default") R(initial_first, "initial_first") R(initial_later, "initial_later")                  \
  R(exclamation, "exclamation") R(exclamation_initial_first, "exclamation_initial_first")                  \
  R(exclamation_initial_later, "exclamation_initial_later") R(strong_break, "strong_break")
// Only the nucleus column of strong_break is read. The low target keeps the level of the row
// chosen by phrase kind and accent place, even before a strong break.
RVM_TABLE(NuclLhs, NUCL_LHS_COLUMNS, NUCL_LHS_ROWS);
#define NUCL_LHS_TIME_COLUMNS(C) C(value, time)
#define NUCL_LHS_TIME_ROWS(R)                                                                                  \
  R(first_syllable, "first_syllable") R(one_syllable, "one_syllable") R(low_before_nucleus, "low_before_nucleus") \
  R(literal_end, "literal_end") R(otherwise, "otherwise") R(one_word_phrase, "one_word_phrase")                 \
  R(first_word, "first_word") R(nucleus_at_t1, "nucleus_at_t1")
RVM_TABLE(NuclLhsTimes, NUCL_LHS_TIME_COLUMNS, NUCL_LHS_TIME_ROWS);

#define FREN_NUCL_LHS_USES(X)                                   \
  X(Table<NuclLhs>, levels, "fren_nucl_low_high_star")          \
  X(Table<NuclLhsTimes>, times, "fren_nucl_low_high_star_times") \
  X(Stream, word, "word")                                       \
  X(Stream, syllable, "syllable")                               \
  X(Ptr, t1, "t1_ptr")                                          \
  X(Ptr, t2, "t2_ptr")                                          \
  X(Ptr, nuc_start, "nuc_start_ptr")                            \
  X(Ptr, syll_start, "syll_loop_ptr")                           \
  X(Ptr, first_syll, "word_first_syll_ptr")                     \
  X(Ptr, word_loop, "word_loop_ptr")                            \
  X(Ptr, word_end, "cur_word_ptr")                              \
  X(Ptr, phrase_start, "phrase_start_ptr")                      \
  X(Ptr, phrase_end, "phrase_end_ptr")                          \
  X(Short, kind, "phrase_kind")                                 \
  X(Short, exclamation, "pe_exclamation")                       \
  X(Short, accent_pos, "word_accent_pos")                       \
  X(Short, initial_accent, "ap_pos_initial")                    \
  X(Short, literal_syll, "word_final_literal_syll")             \
  X(Short, bk, "phrase_bk_index")                               \
  X(Short, yes, "const_yes")                                    \
  X(Rule, floating, "realize_floating_tone")                    \
  X(Rule, insert, "insert_f0")
RVM_USES(FrenNuclLhsUses, FREN_NUCL_LHS_USES);

// Picks the levels and the nucleus time independently: the levels by phrase kind and accent place,
// the time by a chain of position tests. The low target is written first, then the nucleus.
bool fren_nucl_low_high_star_tone(rvm::Rule& r, const FrenNuclLhsUses& u) {
  r.call(u.floating);
  using L = NuclLhs;
  using T = NuclLhsTimes;
  const bool first = same_place(r, u.syll_start, u.first_syll);
  const bool initial = u.accent_pos.get(r) == u.initial_accent.get(r);
  const bool exclamation = u.kind.get(r) == u.exclamation.get(r);
  // Three tests pick one row of six. Whether the syllable opens the word matters only when the
  // word's accent is initial; otherwise first has no effect on the levels.
  const L::Row row = exclamation ? (initial ? (first ? L::exclamation_initial_first : L::exclamation_initial_later)
                                            : L::exclamation)
                                 : (initial ? (first ? L::initial_first : L::initial_later) : L::plain);
  const auto& l = u.levels[row];
  T::Row time = T::otherwise;
  // The first test that holds wins. A word's first syllable takes this branch only if the word
  // does not end the phrase; at the phrase's end it falls through to the later tests.
  if (first && !same_place(r, u.word_end, u.phrase_end))
    time = T::first_syllable;
  else if (one_token_reaches(r, u.word_loop, u.syllable, u.word_end))
    time = T::one_syllable;
  else if (u.t1.get(r) != 0 && !same_place(r, u.t1, u.nuc_start))
    time = T::low_before_nucleus;
  else if (u.literal_syll.get(r) == u.yes.get(r))
    time = T::literal_end;
  const Target target(r);
  // The low target goes to t1 unless t1 is null or stands at the word's start. It then moves to t2
  // with the t2 level, and is left out if t2 is null too.
  if (u.t1.get(r) != 0 && !same_place(r, u.t1, u.word_loop))
    target.put(r, u, u.t1.get(r), 0, l.t1);
  else
    target.place(r, u, u.t2.get(r), 0, l.t2);
  // A word that opens the phrase discards the result of the chain above, whatever it was.
  if (same_place(r, u.word_loop, u.phrase_start))
    time = one_token_reaches(r, u.word_loop, u.word, u.phrase_end) ? T::one_word_phrase : T::first_word;
  // Before a break of 3 or more, one nucleus level replaces the row's own, for exclamations as
  // well.
  const int nucleus = u.bk.get(r) >= 3 ? u.levels[L::strong_break].nucleus : l.nucleus;
  // Tested last so that it overrides every time chosen before, including those of a phrase's first
  // word.
  if (same_place(r, u.nuc_start, u.t1)) time = T::nucleus_at_t1;
  target.put(r, u, u.nuc_start.get(r), u.times[time].time, nucleus);
  return true;
}
RVM_SHARED(fren_nucl_low_high_star_tone);

// stanfren_nucl_low_tone(): the low nucleus of French of France, a t1
// before it unless the syllable follows an accent, opens on its nucleus
// or ends the phrase with it.
#define NUCL_LOW_COLUMNS(C) C(value, value)
#define NUCL_LOW_ROWS(R)                                                                                            \
  R(t1_low_phrase, "t1_low_phrase") R(t1_wh_initial, "t1_wh_initial") R(t1_wh, "t1_wh")                            \
  R(t1_after_low_less, "t1_after_low_less") R(t1_initial, "t1_initial") R(t1, "t1")                                \
  R(nucleus_not_high, "nucleus_not_high") R(nucleus_stress_above_2, "nucleus_stress_above_2")                      \
  R(nucleus_comma, "nucleus_comma") R(nucleus_wh, "nucleus_wh") R(nucleus, "nucleus")                              \
  R(nucleus_matched, "nucleus_matched") R(t1_time_word_start, "t1_time_word_start") R(t1_time, "t1_time")          \
  R(nucleus_time, "nucleus_time")
// Levels, factors and times share one column. t1_wh and nucleus_matched are factors,
// t1_after_low_less is an amount subtracted, the three rows with time in their name are times, and
// the rest are levels.
RVM_TABLE(NuclLow, NUCL_LOW_COLUMNS, NUCL_LOW_ROWS);

#define NUCL_LOW_USES(X)                            \
  X(Table<NuclLow>, values, "stanfren_nucl_low")    \
  X(Stream, word, "word")                           \
  X(Stream, phone, "phone")                         \
  X(Field, accent, "word.acc_valu")                 \
  X(Value, acc_l, "word.acc_valu=l")                \
  X(Ptr, t1, "t1_ptr")                              \
  X(Ptr, nuc_start, "nuc_start_ptr")                \
  X(Ptr, word_loop, "word_loop_ptr")                \
  X(Ptr, phrase_end, "phrase_end_ptr")              \
  X(Short, last_level, "last_f0_level")             \
  X(Short, phrase_tone, "phrase_tone_kind")         \
  X(Short, tone_h, "acc_val_h")                     \
  X(Short, tone_l, "acc_val_l")                     \
  X(Short, kind, "phrase_kind")                     \
  X(Short, comma, "pe_comma")                       \
  X(Short, wh, "quest_wh")                          \
  X(Short, accent_pos, "word_accent_pos")           \
  X(Short, initial_accent, "ap_pos_initial")        \
  X(Short, level, "word_stress_level")              \
  X(Short, end_match, "word_end_syll_match")        \
  X(Short, prev_accented, "prev_syll_accented")     \
  X(Short, yes, "const_yes")                        \
  X(Rule, insert, "insert_f0")
RVM_USES(NuclLowUses, NUCL_LOW_USES);

// Unlike the other accent rules here, this one calls no floating tone rule. It computes both
// levels first, then writes t1 if its conditions hold, and writes the nucleus in every case.
bool stanfren_nucl_low_tone(rvm::Rule& r, const NuclLowUses& u) {
  using N = NuclLow;
  auto at = [&](N::Row row) -> int { return u.values[row].value; };
  const int lv = u.last_level.get(r);
  const int16_t kind = u.kind.get(r), phrase_tone = u.phrase_tone.get(r), yes = u.yes.get(r);
  const bool initial = u.accent_pos.get(r) == u.initial_accent.get(r);
  int t1;
  // The order gives the priority: a low phrase tone outranks a wh question, which outranks a low
  // accent on the word to the left. Only the wh case without an initial accent and the low accent
  // case depend on the last level.
  if (phrase_tone == u.tone_l.get(r))
    t1 = at(N::t1_low_phrase);
  else if (kind == u.wh.get(r))
    t1 = initial ? at(N::t1_wh_initial) : scaled(lv, at(N::t1_wh));
  else if (token_field(r, u.word_loop, u.word, u.accent, rvm::leftwards) == u.acc_l.value)
    t1 = lv - at(N::t1_after_low_less);
  else
    t1 = at(initial ? N::t1_initial : N::t1);
  const bool high = phrase_tone == u.tone_h.get(r);
  // Without a high phrase tone, neither stress nor phrase kind counts. With one, a stress level
  // above 2 is tested before the phrase kind, so a strongly stressed word in a comma phrase takes
  // the stress row.
  int nucleus = !high                    ? at(N::nucleus_not_high)
                : u.level.get(r) > 2     ? at(N::nucleus_stress_above_2)
                : kind == u.comma.get(r) ? at(N::nucleus_comma)
                : kind == u.wh.get(r)    ? at(N::nucleus_wh)
                                         : at(N::nucleus);
  // The matched factor is applied on top of whichever high row was chosen, and never to the level
  // used without a high phrase tone.
  if (u.end_match.get(r) == yes && high) nucleus = scaled(nucleus, at(N::nucleus_matched));
  const int t1_time = same_place(r, u.t1, u.word_loop) ? at(N::t1_time_word_start) : at(N::t1_time);
  const Target target(r);
  // All four conditions must hold: t1 is set, it differs from the nucleus start, the nucleus is
  // not the phrase's last phone, and the preceding syllable is unaccented. The null test comes
  // first, so put is not given a null t1.
  if (u.t1.get(r) != 0 && !same_place(r, u.nuc_start, u.t1) &&
      !one_token_reaches(r, u.nuc_start, u.phone, u.phrase_end) && u.prev_accented.get(r) != yes)
    target.put(r, u, u.t1.get(r), t1_time, t1);
  target.put(r, u, u.nuc_start.get(r), at(N::nucleus_time), nucleus);
  return true;
}
RVM_SHARED(stanfren_nucl_low_tone);

}  // namespace frfr61::tones
