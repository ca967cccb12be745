// The Canadian floating tone, nuclear tones, first post-nuclear level and
// phrase tone. They place their targets through insert_f0 with the French
// rules' helpers (frfr61/tones/tones.h): a target at a pointer that is not
// set is never placed.
#include "Engine/Languages/frca61/intonation/intonation.h"

#include <algorithm>
#include <cstdint>

#include "Engine/Languages/frfr61/intonation/intonation.h"

namespace frca61::intonation {

using ::frfr61::tones::one_token_reaches;
using ::frfr61::tones::only_destressed_before;
using ::frfr61::tones::phrase_starts_sentence;
using ::frfr61::tones::same_place;
using ::frfr61::tones::scaled;
using ::frfr61::tones::Target;
using ::frfr61::tones::token_field;

#define CANFREN_VALUE_COLUMN(C) C(value, value)

// fren_nucl_high_tone(): a mid t1, higher after an accented syllable, and
// a high nucleus at mid-vowel, later where the nucleus stands on t1 or on
// a first word that does not end its phrase.
#define NUCL_HIGH_ROWS(R)                                                                                       \
  R(t1, "t1") R(t1_after_accent, "t1_after_accent") R(t1_time, "t1_time") R(nuc_time, "nuc_time")              \
  R(nuc_time_late, "nuc_time_late") R(nucleus, "nucleus")
RVM_TABLE(NuclHigh, CANFREN_VALUE_COLUMN, NUCL_HIGH_ROWS);

#define NUCL_HIGH_USES(X)                              \
  X(Table<NuclHigh>, values, "canfren_nucl_high")      \
  X(Ptr, t1, "t1_ptr")                                 \
  X(Ptr, nuc_start, "nuc_start_ptr")                   \
  X(Short, prev_accented, "prev_syll_accented")        \
  X(Short, initial, "word_is_phrase_initial")          \
  X(Short, final, "word_is_phrase_final")              \
  X(Short, yes, "const_yes")                           \
  X(Rule, floating, "realize_floating_tone")           \
  X(Rule, insert, "insert_f0")
RVM_USES(NuclHighUses, NUCL_HIGH_USES);

bool fren_nucl_high_tone(rvm::Rule& r, const NuclHighUses& u) {
  using V = NuclHigh;
  auto at = [&](V::Row row) -> int { return u.values[row].value; };
  r.call(u.floating);
  const int16_t yes = u.yes.get(r);
  const int t1 = at(u.prev_accented.get(r) == yes ? V::t1_after_accent : V::t1);
  int nuc_time = same_place(r, u.nuc_start, u.t1) ? at(V::nuc_time_late) : at(V::nuc_time);
  const Target target(r);
  target.place(r, u, u.t1.get(r), at(V::t1_time), t1);
  if (u.initial.get(r) == yes && u.final.get(r) != yes) nuc_time = at(V::nuc_time_late);
  target.place(r, u, u.nuc_start.get(r), nuc_time, at(V::nucleus));
  return true;
}
RVM_SHARED(fren_nucl_high_tone);

// fren_nucl_low_tone(): the floating tone, then the Canadian low nucleus.
#define NUCL_LOW_USES(X) X(Rule, floating, "realize_floating_tone") X(Rule, low, "canfren_nucl_low_tone")
RVM_USES(NuclLowUses, NUCL_LOW_USES);

bool fren_nucl_low_tone(rvm::Rule& r, const NuclLowUses& u) {
  r.clear_fence();
  r.call(u.floating);
  r.call(u.low);
  return true;
}
RVM_SHARED(fren_nucl_low_tone);

// canfren_nucl_low_tone(): a low t1 (m) and a lower nucleus (h) early in
// the vowel. An initial accent and a one-syllable comma phrase lift both;
// a low phrase tone before a high boundary lowers them; after an accented
// syllable t1 starts part of the way down from the last level. No t1
// where it is the nucleus or the nucleus ends the phrase.
#define NUCL_LOW_COLUMNS(C) C(value, h) C(value, m)
#define NUCL_LOW_ROWS(R)                                                                                    \
  R(initial, "initial") R(comma_one_syllable, "comma_one_syllable") R(otherwise, "otherwise")              \
  R(low_high_boundary, "low_high_boundary") R(emphatic, "emphatic") R(times, "times")
RVM_TABLE(NuclLow, NUCL_LOW_COLUMNS, NUCL_LOW_ROWS);

#define CANFREN_NUCL_LOW_USES(X)                          \
  X(Table<NuclLow>, values, "canfren_nucl_low")           \
  X(Stream, phone, "phone")                               \
  X(Ptr, t1, "t1_ptr")                                    \
  X(Ptr, nuc_start, "nuc_start_ptr")                      \
  X(Ptr, phrase_end, "phrase_end_ptr")                    \
  X(Short, acc_pos, "word_accent_pos")                    \
  X(Short, initial_pos, "ap_pos_initial")                 \
  X(Short, kind, "phrase_kind")                           \
  X(Short, comma, "pe_comma")                             \
  X(Short, nsylls, "word_nsylls")                         \
  X(Short, phrase_tone, "phrase_tone_kind")               \
  X(Short, boundary_tone, "boundary_tone_kind")           \
  X(Short, tone_h, "acc_val_h")                           \
  X(Short, tone_l, "acc_val_l")                           \
  X(Short, prev_accented, "prev_syll_accented")           \
  X(Short, prev2_accented, "prev2_syll_accented")         \
  X(Short, second, "word_second_accent")                  \
  X(Short, second_hi, "second_acc_hi")                    \
  X(Short, nuc_phase, "seg_nuc_phase")                    \
  X(Short, level, "word_stress_level")                    \
  X(Short, last_level, "last_f0_level")                   \
  X(Short, yes, "const_yes")                              \
  X(Rule, insert, "insert_f0")
RVM_USES(CanfrenNuclLowUses, CANFREN_NUCL_LOW_USES);

bool canfren_nucl_low_tone(rvm::Rule& r, const CanfrenNuclLowUses& u) {
  using L = NuclLow;
  const int16_t yes = u.yes.get(r);
  const auto& start = u.values[u.acc_pos.get(r) == u.initial_pos.get(r)                           ? L::initial
                               : u.kind.get(r) == u.comma.get(r) && u.nsylls.get(r) == 1 ? L::comma_one_syllable
                                                                                          : L::otherwise];
  int h = start.h, m = start.m;
  if (u.phrase_tone.get(r) == u.tone_l.get(r) && u.boundary_tone.get(r) == u.tone_h.get(r)) {
    m = scaled(m, u.values[L::low_high_boundary].m);
    h = scaled(h, u.values[L::low_high_boundary].h);
  }
  const int lv = u.last_level.get(r);
  if (u.prev2_accented.get(r) == yes)
    m = (3 * m + lv) / 4;
  else if (u.prev_accented.get(r) == yes || (u.second.get(r) == u.second_hi.get(r) && u.nuc_phase.get(r) == 2))
    m = (m + lv) / 2;
  const Target target(r);
  const bool t1_is_nucleus = same_place(r, u.t1, u.nuc_start);
  const bool nucleus_ends_phrase = one_token_reaches(r, u.nuc_start, u.phone, u.phrase_end);
  if (!t1_is_nucleus && !nucleus_ends_phrase) target.place(r, u, u.t1.get(r), u.values[L::times].m, m);
  if (u.level.get(r) >= 3) h = scaled(h, u.values[L::emphatic].h);
  target.place(r, u, u.nuc_start.get(r), u.values[L::times].h, h);
  return true;
}
RVM_SHARED(canfren_nucl_low_tone);

// fren_nucl_high_low_star_tone(): H+L*, the high part on t1 (from the
// last level after a high floating tone, never below its floor; raised on
// the phrase's first word and on a last word after destressed words
// alone) and the low part on the nucleus, later on a stressed word, half
// way up to the high part on a word that does not end its phrase, halved
// before a strong break.
#define NUCL_HLS_ROWS(R)                                                                                       \
  R(t1, "t1") R(t1_initial_accent, "t1_initial_accent") R(after_second_hi, "after_second_hi")                 \
  R(t1_floor, "t1_floor") R(t1_time, "t1_time") R(initial_word, "initial_word")                               \
  R(after_destressed, "after_destressed") R(nuc_time, "nuc_time") R(nuc_time_on_t1, "nuc_time_on_t1")         \
  R(nuc_time_first_word, "nuc_time_first_word") R(nuc_time_stress_3, "nuc_time_stress_3")                     \
  R(nuc_time_stress_above_3, "nuc_time_stress_above_3") R(nucleus, "nucleus") R(strong_break, "strong_break")
RVM_TABLE(NuclHls, CANFREN_VALUE_COLUMN, NUCL_HLS_ROWS);

#define NUCL_HLS_USES(X)                                \
  X(Table<NuclHls>, values, "canfren_nucl_hls")         \
  X(Stream, word, "word")                               \
  X(Field, word_level, "word.stress_level")             \
  X(Ptr, t1, "t1_ptr")                                  \
  X(Ptr, nuc_start, "nuc_start_ptr")                    \
  X(Ptr, word_loop, "word_loop_ptr")                    \
  X(Ptr, phrase_start, "phrase_start_ptr")              \
  X(Ptr, phrase_end, "phrase_end_ptr")                  \
  X(Short, second, "word_second_accent")                \
  X(Short, second_hi, "second_acc_hi")                  \
  X(Short, acc_pos, "word_accent_pos")                  \
  X(Short, initial_pos, "ap_pos_initial")               \
  X(Short, initial, "word_is_phrase_initial")           \
  X(Short, final, "word_is_phrase_final")               \
  X(Short, level, "word_stress_level")                  \
  X(Short, bk, "phrase_bk_index")                       \
  X(Short, last_level, "last_f0_level")                 \
  X(Short, yes, "const_yes")                            \
  X(Short, no, "const_no")                              \
  X(Rule, floating, "realize_floating_tone")            \
  X(Rule, insert, "insert_f0")
RVM_USES(NuclHlsUses, NUCL_HLS_USES);

bool fren_nucl_high_low_star_tone(rvm::Rule& r, const NuclHlsUses& u) {
  using V = NuclHls;
  auto at = [&](V::Row row) -> int { return u.values[row].value; };
  r.call(u.floating);
  const int16_t yes = u.yes.get(r);
  int a = u.second.get(r) == u.second_hi.get(r)       ? scaled(u.last_level.get(r), at(V::after_second_hi))
          : u.acc_pos.get(r) == u.initial_pos.get(r) ? at(V::t1_initial_accent)
                                                     : at(V::t1);
  a = std::max(a, at(V::t1_floor));
  int nuc_time = same_place(r, u.t1, u.nuc_start) ? at(V::nuc_time_on_t1) : at(V::nuc_time);
  const bool initial = u.initial.get(r) == yes;
  if (initial)
    a = scaled(a, at(V::initial_word));
  else if (only_destressed_before(r, u) && one_token_reaches(r, u.word_loop, u.word, u.phrase_end))
    a = scaled(a, at(V::after_destressed));
  const Target target(r);
  target.place(r, u, u.t1.get(r), at(V::t1_time), a);
  const int level = u.level.get(r);
  if (initial) {
    if (u.final.get(r) != yes) nuc_time = at(V::nuc_time_first_word);
  } else if (level > 3) {
    nuc_time = at(V::nuc_time_stress_above_3);
  } else if (level == 3) {
    nuc_time = at(V::nuc_time_stress_3);
  }
  int low = at(V::nucleus);
  if (u.final.get(r) == u.no.get(r)) low = (a + low) / 2;
  if (u.bk.get(r) >= 3) low = scaled(low, at(V::strong_break));
  target.place(r, u, u.nuc_start.get(r), nuc_time, low);
  return true;
}
RVM_SHARED(fren_nucl_high_low_star_tone);

// get_initial_f0_value(value): the phrase's first level: a wh-question
// high, a parenthesis and a question low; after a comma phrase a little
// lower than at the input's start; without a nuclear tone high only where
// the phrase and boundary tones both are; low after a low floating tone
// and on a two-syllable phrase of the word-end pattern whose first word
// has neither a low nor an H+L* accent; high on the input's first phrase.
#define INITIAL_F0_ROWS(R)                                                                                        \
  R(wh, "wh") R(paren, "paren") R(question, "question") R(after_comma, "after_comma")                            \
  R(comma_after_comma, "comma_after_comma") R(comma_low_high_boundary, "comma_low_high_boundary")                \
  R(comma_low, "comma_low") R(no_nucleus_high, "no_nucleus_high") R(no_nucleus, "no_nucleus")                   \
  R(second_li, "second_li") R(two_syllables, "two_syllables") R(input_start, "input_start") R(otherwise, "otherwise")
RVM_TABLE(InitialF0, CANFREN_VALUE_COLUMN, INITIAL_F0_ROWS);

#define INITIAL_F0_USES(X)                             \
  X(Table<InitialF0>, levels, "canfren_initial_f0")    \
  X(Stream, word, "word")                              \
  X(Stream, phrase, "inton_phr")                       \
  X(Stream, syllable, "syllable")                      \
  X(Field, syll_value, "syllable.name")                \
  X(Value, comma, "inton_phr.type=,")                  \
  X(Value, second_li, "word.second_acc=li")            \
  X(Value, accent_l, "word.acc_valu=l")                \
  X(Value, accent_hls, "word.acc_valu=hls")            \
  X(Short, kind, "phrase_kind")                        \
  X(Short, wh, "quest_wh")                             \
  X(Short, paren, "phr_paren")                         \
  X(Short, question, "pe_question")                    \
  X(Short, comma_kind, "pe_comma")                     \
  X(Short, phrase_tone, "phrase_tone_kind")            \
  X(Short, boundary_tone, "boundary_tone_kind")        \
  X(Short, nucl_kind, "nucl_accent_kind")              \
  X(Short, none, "tone_kind_none")                     \
  X(Short, tone_h, "acc_val_h")                        \
  X(Short, tone_l, "acc_val_l")                        \
  X(Ptr, phrase_start, "phrase_start_ptr")             \
  X(Ptr, phrase_end, "phrase_end_ptr")
RVM_USES(InitialF0Uses, INITIAL_F0_USES);

namespace {

// The phrase's syllables are two, in order those of the word-end pattern
// (the values the word's last two syllables are read for, nearest the
// phrase's start first), and the phrase's end follows them directly.
bool two_syllables_of_pattern(rvm::Rule& r, const InitialF0Uses& u) {
  const uint32_t start = u.phrase_start.get(r), end = u.phrase_end.get(r);
  if (start == 0 || end == 0) return false;
  const uint32_t s1 = r.token_after(start, u.syllable);
  const uint32_t s2 = s1 == 0 ? 0 : r.token_after(rvm::tok_right(s1), u.syllable);
  return s2 != 0 && r.only_marks_between(r.context(rvm::tok_right(s2), u.syllable), end, u.syllable) &&
         r.field(s1, u.syll_value) == ::frfr61::intonation::kSyllPatternB[0] &&
         r.field(s2, u.syll_value) == ::frfr61::intonation::kSyllPatternB[1];
}

}  // namespace

bool get_initial_f0_value(rvm::Rule& r, const InitialF0Uses& u, rvm::ShortVar value) {
  using V = InitialF0;
  const int16_t kind = u.kind.get(r), pt = u.phrase_tone.get(r), bt = u.boundary_tone.get(r), h = u.tone_h.get(r);
  const uint32_t start = u.phrase_start.get(r);
  const uint32_t before =
      start == 0 ? 0 : r.next_token(r.context(start, u.phrase, rvm::Dir::left), u.phrase, rvm::Dir::left);
  const uint32_t first = start == 0 ? 0 : r.token_after(start, u.word);
  V::Row row;
  if (kind == u.wh.get(r))
    row = V::wh;
  else if (kind == u.paren.get(r))
    row = V::paren;
  else if (kind == u.question.get(r))
    row = V::question;
  else if (before != 0 && r.token_is(before, u.comma))
    row = kind != u.comma_kind.get(r) ? V::after_comma
          : pt != u.tone_l.get(r)     ? V::comma_after_comma
          : bt == h                   ? V::comma_low_high_boundary
                                      : V::comma_low;
  else if (u.nucl_kind.get(r) == u.none.get(r))
    row = pt == h && bt == h ? V::no_nucleus_high : V::no_nucleus;
  else if (r.token_is(first, u.second_li))
    row = V::second_li;
  else if (two_syllables_of_pattern(r, u) && first != 0 && !r.token_is_any(first, u.accent_l, u.accent_hls))
    row = V::two_syllables;
  else
    row = before == 0 ? V::input_start : V::otherwise;
  return value.set(r, static_cast<int32_t>(u.levels[row].value));
}
RVM_SHARED(get_initial_f0_value);

// fren_phrase_tone(): on the last syllable of a phrase-final word, the
// phrase tone (anchor, time and level by where the word stands against
// the nucleus, the phrase's type and tones), then the boundary tone from
// its level; fails on any other syllable.
#define PHRASE_TONE_TIME_ROWS(R)                                                                                   \
  R(nuclear_question, "nuclear_question") R(nuclear_comma_high, "nuclear_comma_high")                             \
  R(nuclear_comma_high_matched, "nuclear_comma_high_matched") R(nuclear, "nuclear") R(exclamation, "exclamation") \
  R(no_nucleus, "no_nucleus") R(last_phone_stressed, "last_phone_stressed") R(last_phone, "last_phone")           \
  R(otherwise, "otherwise")
RVM_TABLE(PhraseToneTimes, CANFREN_VALUE_COLUMN, PHRASE_TONE_TIME_ROWS);
#define PHRASE_TONE_LEVEL_ROWS(R)                                                                                  \
  R(comma_after_comma, "comma_after_comma") R(comma, "comma") R(sentence_start_high_boundary, "sentence_start_high_boundary") \
  R(question, "question") R(wh, "wh") R(statement_hls, "statement_hls") R(statement_l, "statement_l")             \
  R(statement_above_last, "statement_above_last") R(high_other, "high_other") R(no_nucleus, "no_nucleus")         \
  R(comma_low_nucleus_high_boundary, "comma_low_nucleus_high_boundary") R(comma_not_high, "comma_not_high")       \
  R(strong_break, "strong_break") R(break_2, "break_2") R(nuclear_word, "nuclear_word") R(low, "low")             \
  R(steep_fall, "steep_fall") R(downstep, "downstep")
RVM_TABLE(PhraseToneLevels, CANFREN_VALUE_COLUMN, PHRASE_TONE_LEVEL_ROWS);

#define PHRASE_TONE_USES(X)                                         \
  X(Table<PhraseToneTimes>, times, "canfren_phrase_tone_times")     \
  X(Table<PhraseToneLevels>, levels, "canfren_phrase_tone_levels")  \
  FREN_PHRASE_TONE_USES(X)                                          \
  X(Stream, phrase, "inton_phr")                                    \
  X(Field, phrase_type, "inton_phr.type")                           \
  X(Value, comma_type, "inton_phr.type=,")
RVM_USES(PhraseToneUses, PHRASE_TONE_USES);

bool fren_phrase_tone(rvm::Rule& r, const PhraseToneUses& u) {
  if (u.word_final.get(r) == u.no.get(r)) return false;
  const int16_t w = u.word_pos.get(r), nuclear = u.nuclear_pos.get(r), n = u.nucl_kind.get(r), k = u.kind.get(r);
  const int16_t pt = u.phrase_tone.get(r), bt = u.boundary_tone.get(r), h = u.tone_h.get(r), l = u.tone_l.get(r);
  const int bk = u.bk.get(r), lv = u.last_level.get(r);
  const bool no_nucleus = n == u.none.get(r);
  // The anchor: before the nuclear word, a consonant-initial word that
  // is the phrase's last phone takes it at its start.
  const rvm::PtrVar p = r.ptr_local();
  if (w == nuclear) {
    p.set(r, u.syll_stress.get(r) == 0 ? u.syll_start.get(r) : u.nuc_start.get(r));
  } else if (no_nucleus || w > nuclear) {
    p.set(r, u.nuc_start.get(r));
  } else {
    const uint32_t first = u.word_loop.get(r) == 0 ? 0 : r.token_after(u.word_loop.get(r), u.phone);
    const bool consonant_ends = first != 0 && !r.token_is(first, u.vowel) &&
                                one_token_reaches(r, u.word_loop, u.phone, u.phrase_end);
    p.set(r, consonant_ends ? u.word_loop.get(r) : u.syll_start.get(r));
  }
  // The time.
  using T = PhraseToneTimes;
  T::Row tr;
  if (w == nuclear && k == u.question.get(r))
    tr = T::nuclear_question;
  else if (w == nuclear && k == u.comma.get(r) && pt == h)
    tr = u.end_match.get(r) == u.yes.get(r) ? T::nuclear_comma_high_matched : T::nuclear_comma_high;
  else if (w == nuclear)
    tr = T::nuclear;
  else if (k == u.exclamation.get(r))
    tr = T::exclamation;
  else if (no_nucleus)
    tr = T::no_nucleus;
  else if (one_token_reaches(r, p, u.phone, u.phrase_end))
    tr = u.syll_stress.get(r) == 1 ? T::last_phone_stressed : T::last_phone;
  else
    tr = T::otherwise;
  int time = u.times[tr].value;
  // The level.
  using V = PhraseToneLevels;
  auto at = [&](V::Row row) -> int { return u.levels[row].value; };
  int v;
  if (pt == h) {
    if (k == u.comma.get(r)) {
      const bool after_comma =
          token_field(r, u.phrase_start, u.phrase, u.phrase_type, rvm::leftwards) == u.comma_type.value;
      v = at(after_comma ? V::comma_after_comma : V::comma);
      if (phrase_starts_sentence(r, u) && bt == h) v += at(V::sentence_start_high_boundary);
    } else if (k == u.question.get(r)) {
      v = at(V::question);
    } else if (k == u.wh.get(r)) {
      v = at(V::wh);
    } else if (k == u.statement.get(r)) {
      v = n == u.tone_hls.get(r) ? at(V::statement_hls) : n == l ? at(V::statement_l) : lv + at(V::statement_above_last);
    } else {
      v = at(V::high_other);
    }
  } else if (no_nucleus) {
    v = at(V::no_nucleus);
  } else if (k == u.comma.get(r) && (n == l || n == u.tone_hls.get(r))) {
    v = bt == h ? lv + at(V::comma_low_nucleus_high_boundary) : lv;
  } else if (k == u.comma.get(r)) {
    v = at(V::comma_not_high);
  } else if (bt == h) {
    v = lv;
  } else if (bk > 2) {
    v = at(V::strong_break);
  } else if (bk == 2) {
    v = at(V::break_2);
  } else {
    v = at(w == nuclear ? V::nuclear_word : V::low);
  }
  // A fall of more than the whole window takes more of the syllable.
  if (static_cast<int16_t>(lv - v) > at(V::steep_fall)) time = (time + 100) / 2;
  Target(r).place(r, u, p.get(), time, v);
  if (u.downstep.get(r) == u.yes.get(r)) v = scaled(v, at(V::downstep));
  r.call(u.boundary, r.short_local(static_cast<int16_t>(v)));
  return true;
}
RVM_SHARED_LOCALS(fren_phrase_tone, 10);

}  // namespace frca61::intonation
