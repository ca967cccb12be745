// The amplitude of voicing at the start and end of a syllable nucleus:
// a base value from its first phone, lowered for a female vocal tract when
// the first two formants lie close or the first is high, 2 dB lower at the
// end (4 before a final liquid), and lowered again without primary stress,
// most at the end of a statement.
#include "Engine/Languages/enus61/speech/speech_rules.h"

namespace enus61::speech {

// get_nuc_AV(): only US English has these rules.
#define NUC_AV_USES(X)                   \
  X(Short, language, "current_language") \
  X(Short, english, "lang_english")      \
  X(Short, dialect, "dialect")           \
  X(Short, us, "dialect_us")             \
  X(Rule, ga, "get_GA_nuc_AV")
RVM_USES(NucAvUses, NUC_AV_USES);

// Both language and dialect must match before the rule is called; for other speech nuc_av_start
// and nuc_av_end stay as they were. The result is true either way, so a caller can't learn from it
// whether values were set.
bool get_nuc_AV(rvm::Rule& r, const NucAvUses& u) {
  if (u.language.get(r) == u.english.get(r) && u.dialect.get(r) == u.us.get(r)) r.call(u.ga);
  return true;
}
RVM_SHARED(get_nuc_AV);

// The voicing amplitude (dB) at the nucleus start, by its first phone.
#define NUCLEUS_VOICING_ROWS(R)                                                                                \
  R(a, "a")                                                                                                    \
  R(A, "A")                                                                                                    \
  R(H, "H")                                                                                                    \
  R(c_before_r_or_y, "c_before_r_or_y")                                                                        \
  R(c, "c")                                                                                                    \
  R(E, "E")                                                                                                    \
  R(i_or_e, "i_or_e")                                                                                          \
  R(I, "I")                                                                                                    \
  R(R_, "R")                                                                                                   \
  R(u, "u")                                                                                                    \
  R(o, "o")                                                                                                    \
  R(syllabic_nasal_female, "syllabic_nasal_female")                                                            \
  R(syllabic_nasal, "syllabic_nasal")                                                                          \
  R(nasal_with_more, "nasal_with_more")                                                                        \
  R(otherwise, "otherwise")
// Each row carries one amplitude, read as .db. The reduced vowels x and X have no row of their
// own, because get_GA_nuc_AV works out their values from context in its code; changing this table
// does not alter them.
#define DB_COLUMN(C) C(value, db)
RVM_TABLE(NucleusVoicing, DB_COLUMN, NUCLEUS_VOICING_ROWS);

// nuc_av_start and nuc_av_end are the shared state of these rules: adjust_nuc_AV_for_unstr names
// the same two variables and changes them in place, so nothing is passed to it as an argument.
#define GA_AV_USES(X)                                     \
  X(Stream, phone, "phone")                               \
  X(Stream, syllable, "syllable")                         \
  X(Field, syll_value, "syllable.name")                   \
  X(Value, x, "phone.name=x")                             \
  X(Ptr, nuc_start, "nuc_start_ptr")                      \
  X(Ptr, nuc_end, "nuc_end_ptr")                          \
  X(Ptr, syll_start, "syll_start_ptr")                    \
  X(Short, av_start, "nuc_av_start")                      \
  X(Short, av_end, "nuc_av_end")                          \
  X(Short, word_stress, "word_stress")                    \
  X(Short, no_stress, "no_stress")                        \
  X(TokenField, tract, "cur_voice.vocal_tract")           \
  X(Text, phone_n, "speech.phone_n")                      \
  X(Text, phone_r, "speech.phone_r")                      \
  X(Text, phone_m, "speech.phone_m")                      \
  X(Text, phone_l, "speech.phone_l")                      \
  X(Text, phone_y, "speech.phone_y")                      \
  X(Text, phone_a, "speech.phone_a")                      \
  X(Text, phone_A, "speech.phone_A")                      \
  X(Text, phone_e, "speech.phone_e")                      \
  X(Text, phone_E, "speech.phone_E")                      \
  X(Text, phone_i, "speech.phone_i")                      \
  X(Text, phone_I, "speech.phone_I")                      \
  X(Text, phone_o, "speech.phone_o")                      \
  X(Text, phone_u, "speech.phone_u")                      \
  X(Text, phone_c, "speech.phone_c")                      \
  X(Text, phone_H, "speech.phone_H")                      \
  X(Text, phone_R, "speech.phone_R")                      \
  X(Text, phone_x, "speech.phone_x")                      \
  X(Text, phone_X, "speech.phone_X")                      \
  X(Streams, word_edge, "speech.word_edge")               \
  X(Streams, syllable_edge, "speech.syllable_edge")       \
  X(Streams, primary_stress, "speech.primary_stress")     \
  X(Streams, no_stress_value, "speech.no_stress_value")   \
  X(Rule, fem, "adjust_AV_for_fem_voice")                 \
  X(Rule, unstressed, "adjust_nuc_AV_for_unstr")          \
  X(Table<NucleusVoicing>, voicing, "nucleus_voicing_db")
RVM_USES(GaAvUses, GA_AV_USES);

// Chooses a base for the start from the first phone, lets the vocal tract rule act on it, derives
// the end from the result, and applies the stress reductions last. With a base of 53 that the
// vocal tract rule leaves alone, the end becomes 51, or 49 when the nucleus ends in l or r, before
// any stress reduction.
bool get_GA_nuc_AV(rvm::Rule& r, const GaAvUses& u) {
  r.fence(u.word_edge);
  const rvm::PtrVar kept = r.ptr_local();
  // Starts again from nuc_start at each call. Tests that step on with over_token move the current
  // position, so first() has to be called again before each new test that counts from the first
  // phone.
  auto first = [&] { return r.scan(u.nuc_start, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  auto last = [&] { return r.scan(u.nuc_end, u.phone, rvm::leftwards) && r.token_next(u.phone); };
  // Zero stands for "no end value yet". It has to be stored before the vocal tract rule is called,
  // since the end is derived from the start only if it is still zero after that call; a value left
  // from an earlier nucleus would otherwise be kept.
  u.av_end.set(r, 0);

  // The rows of the first phone; the value is the row's number.
  const rvm::Row<int> rows[] = {
      {rvm::named(u.phone_a), 1},  {rvm::named(u.phone_A), 2},  {rvm::named(u.phone_H), 3},
      {rvm::named(u.phone_c), 4},  {rvm::named(u.phone_E), 5},  {rvm::any_of(u.phone_i, u.phone_e), 6},
      {rvm::named(u.phone_I), 7},  {rvm::any_of(u.phone_x, u.phone_X), 8}, {rvm::named(u.phone_R), 9},
      {rvm::named(u.phone_u), 10}, {rvm::named(u.phone_o), 11}, {rvm::any_of(u.phone_n, u.phone_m), 12},
  };
  // Null when no row matches the first phone. The switch turns that into 13, which no case
  // handles, so the value set beforehand from the otherwise row stands.
  const rvm::Row<int>* row = rvm::first_row(r, rows, first);
  using NV = NucleusVoicing;
  auto db = [&](NV::Row which) { return u.voicing[which].db; };
  int16_t v = db(NV::otherwise);
  switch (row == nullptr ? 13 : row->value) {
    case 1: v = db(NV::a); break;
    case 2: v = db(NV::A); break;
    case 3: v = db(NV::H); break;
    case 4: {
      // True when the phone after c is r or y. The scan is made afresh for the y test so that both
      // tests look at the same phone. The position is not compared with nuc_end here, unlike in
      // the nasal case below.
      const bool before = first() && r.over_token() && (r.text(u.phone_r) || (first() && r.over_token() && r.text(u.phone_y)));
      v = db(before ? NV::c_before_r_or_y : NV::c);
      break;
    }
    case 5: v = db(NV::E); break;
    case 6: v = db(NV::i_or_e); break;
    case 7: v = db(NV::I); break;
    // Reduced vowels: the amplitude depends on word stress and neighbours, not on the phone alone.
    // The contexts are tried in order and the first that holds decides, so their order is part of
    // the rule.
    case 8: {
      // A syllable boundary among the marks right after the first phone,
      // with no word boundary at it or after it.
      auto open_inside_word = [&] {
        // With no first phone to step over there is no boundary to look for, and the later
        // contexts are tried.
        if (!(first() && r.over_token())) return false;
        bool syllable_edge = false;
        // Walks the marks one at a time, at most 16 of them, and stops early when no further mark
        // can be crossed. A word edge clears the flag and is tested first, so it wins where both
        // edges share a mark. A syllable edge followed by a word edge gives false; a word edge
        // followed by a syllable edge gives true.
        for (int i = 0; i < 16; ++i) {
          if (!r.keep_scan(kept)) break;
          if (r.synced(kept, u.word_edge)) syllable_edge = false;
          else if (r.synced(kept, u.syllable_edge)) syllable_edge = true;
          if (!r.over_mark()) break;
        }
        return syllable_edge;
      };
      // Applied to the phone on the left of nuc_start, so it asks what precedes the vowel, whereas
      // the r.is(u.x) test joined to it looks at the vowel itself.
      const rvm::Pred after_front = rvm::any_of(u.phone_i, u.phone_e, u.phone_y);
      // The word's stress is compared before any neighbour is examined, and the comparison is
      // strict: a word_stress equal to no_stress goes on to the other contexts. The test for 51
      // needs a primary-stressed syllable to the left of syll_start and an unstressed one to its
      // right; 53 is what remains.
      if (u.word_stress.get(r) < u.no_stress.get(r))
        v = 55;
      else if (open_inside_word())
        v = 54;
      else if (after_front(r, [&] { return r.scan(u.nuc_start, u.phone, rvm::leftwards) && r.token_next(u.phone); }) &&
               first() && r.is(u.x))
        v = 49;
      else if (r.scan(u.syll_start, u.syllable, rvm::leftwards) && r.token_next(u.syllable) &&
               r.field_eq(u.syll_value, listed_value(u.primary_stress)) && r.scan(u.syll_start, u.syllable, rvm::rightwards) &&
               r.token_next(u.syllable) && r.field_eq(u.syll_value, listed_value(u.no_stress_value)))
        v = 51;
      else
        v = 53;
      // Applies after whichever context was chosen, so x is always one below the value X would get
      // there: 53 becomes 52, and 49 becomes 48.
      if (first() && r.text(u.phone_x)) --v;
      break;
    }
    case 9: v = db(NV::R_); break;
    case 10: v = db(NV::u); break;
    case 11: v = db(NV::o); break;
    case 12: {
      // True when the nasal is the entire nucleus, that is, stepping over the first phone lands
      // exactly on nuc_end. The vocal tract is consulted only then; a nasal with more after it
      // takes nasal_with_more for every voice.
      const bool whole = first() && r.over_token() && r.at(u.nuc_end);
      v = db(!whole ? NV::nasal_with_more : u.tract.get(r) == 1 ? NV::syllabic_nasal_female : NV::syllabic_nasal);
      break;
    }
    default: break;
  }
  // Must be stored before the next call, because the vocal tract rule takes no argument and the
  // end is computed from the stored variable, not from v.
  u.av_start.set(r, v);
  r.call(u.fem);
  // Reads the start again after the call, so a start changed by the vocal tract rule carries over
  // to the end. An end that rule has set to something other than zero is kept.
  if (u.av_end.get(r) == 0) u.av_end.set(r, static_cast<int16_t>(u.av_start.get(r) - 2));
  // Lowers the end whether it was derived here or set by the vocal tract rule. last() is repeated
  // so that the r test also begins from the nucleus's final phone.
  if (last() && (r.text(u.phone_l) || (last() && r.text(u.phone_r)))) u.av_end.set(r, static_cast<int16_t>(u.av_end.get(r) - 2));
  // Runs last because it adds its amounts to both stored values; called earlier, its change to the
  // end could be overwritten or counted twice through the start.
  r.call(u.unstressed);
  return true;
}
RVM_SHARED_LOCALS(get_GA_nuc_AV, 2);

// adjust_nuc_AV_for_unstr(): the first context that holds gives the
// reductions of the start and end values.
// The reductions (dB) of the start and end amplitude, by context.
#define REDUCTION_COLUMNS(C) C(value, start) C(value, end)
// The two columns are added to the amplitudes, not subtracted, so a row that lowers the voicing
// holds negative numbers.
#define STATEMENT_FINAL_ROWS(R)                                                                               \
  R(kept_full, "kept_full")                                                                                   \
  R(unstressed, "unstressed")                                                                                 \
  R(secondary, "secondary")                                                                                   \
  R(stressed_word, "stressed_word")                                                                           \
  R(otherwise, "otherwise")
RVM_TABLE(StatementFinalAv, REDUCTION_COLUMNS, STATEMENT_FINAL_ROWS);
#define UNSTRESSED_WORD_ROWS(R)                                                                               \
  R(kept_full, "kept_full")                                                                                   \
  R(unstressed, "unstressed")                                                                                 \
  R(otherwise, "otherwise")
RVM_TABLE(UnstressedWordAv, REDUCTION_COLUMNS, UNSTRESSED_WORD_ROWS);
// Used when neither of the other two tables applies, which includes every syllable of a
// phrase-initial word, stressed or not.
#define OTHER_SYLLABLE_ROWS(R)                                                                                \
  R(primary, "primary")                                                                                       \
  R(kept_full, "kept_full")                                                                                   \
  R(otherwise, "otherwise")
RVM_TABLE(OtherSyllableAv, REDUCTION_COLUMNS, OTHER_SYLLABLE_ROWS);

#define UNSTR_USES(X)                                                  \
  X(Stream, phone, "phone")                                            \
  X(Ptr, nuc_start, "nuc_start_ptr")                                   \
  X(Ptr, syll_end, "syll_end_ptr")                                     \
  X(Ptr, phrase_end, "phrase_end_ptr")                                 \
  X(Short, av_start, "nuc_av_start")                                   \
  X(Short, av_end, "nuc_av_end")                                       \
  X(Short, phr_initial_word, "phr_initial_word")                       \
  X(Short, phrase_class, "phrase_class")                               \
  X(Short, period, "phr_class_period")                                 \
  X(Short, syll_stress, "syll_stress")                                 \
  X(Short, word_stress, "word_stress")                                 \
  X(Short, no_stress, "no_stress")                                     \
  X(Short, yes, "yes")                                                 \
  X(Text, phone_Y, "speech.phone_Y")                                   \
  X(Text, phone_W, "speech.phone_W")                                   \
  X(Text, phone_O, "speech.phone_O")                                   \
  X(Table<StatementFinalAv>, statement_final_av, "statement_final_av") \
  X(Table<UnstressedWordAv>, unstressed_word_av, "unstressed_word_av") \
  X(Table<OtherSyllableAv>, other_syllable_av, "other_syllable_av")
RVM_USES(UnstrUses, UNSTR_USES);

// Picks one of three row lists from the position in the phrase and the word's stress, then one row
// from the list by syllable stress and first phone. Both amplitudes must already be set, since
// they are adjusted in place.
bool adjust_nuc_AV_for_unstr(rvm::Rule& r, const UnstrUses& u) {
  // Wraps a condition that is already known as a predicate that ignores the place it is given, so
  // stress tests and phone tests can stand side by side in one row list.
  auto holds = [](bool b) { return rvm::Pred([b](rvm::Rule&, const rvm::Place&) { return b; }); };
  // Y, W and O have their own row in each list. It comes first in the statement-final and
  // unstressed-word lists, so there it overrides the stress of the syllable; in the remaining list
  // primary stress is tested before it.
  const rvm::Pred kept_full = rvm::any_of(u.phone_Y, u.phone_W, u.phone_O);
  const int16_t syll = u.syll_stress.get(r), word = u.word_stress.get(r), none = u.no_stress.get(r);
  // True for every word not flagged as phrase-initial, so the last word of a phrase counts as
  // well.
  const bool medial_word = u.phr_initial_word.get(r) != u.yes.get(r);
  // A common shape for the three tables, whose row types differ, so that one row pointer can refer
  // to a result from any of them.
  struct Reduction {
    int16_t start, end;
  };
  auto by = [](const auto& row) { return Reduction{row.start, row.end}; };
  const auto& F = u.statement_final_av;
  const auto& W = u.unstressed_word_av;
  const auto& O = u.other_syllable_av;
  using SF = StatementFinalAv;
  using UW = UnstressedWordAv;
  using OS = OtherSyllableAv;
  // Order matters: syllable stress 0 and 2 are settled before the word's stress is looked at. A
  // syllable with stress 1 therefore takes stressed_word if word_stress is above no_stress, and
  // otherwise the last row.
  const rvm::Row<Reduction> statement_final[] = {{kept_full, by(F[SF::kept_full])},
                                                 {holds(syll == 0), by(F[SF::unstressed])},
                                                 {holds(syll == 2), by(F[SF::secondary])},
                                                 {holds(word > none), by(F[SF::stressed_word])},
                                                 {rvm::otherwise, by(F[SF::otherwise])}};
  // Reached only when word_stress is not above no_stress, so just the syllable's own stress is
  // left to distinguish.
  const rvm::Row<Reduction> unstressed_word[] = {{kept_full, by(W[UW::kept_full])},
                                                 {holds(syll == 0), by(W[UW::unstressed])},
                                                 {rvm::otherwise, by(W[UW::otherwise])}};
  // Primary stress leads here: a syllable with stress 1 whose first phone is O takes the primary
  // row, not kept_full.
  const rvm::Row<Reduction> other[] = {{holds(syll == 1), by(O[OS::primary])},
                                       {kept_full, by(O[OS::kept_full])},
                                       {rvm::otherwise, by(O[OS::otherwise])}};
  auto first = [&] { return r.scan(u.nuc_start, u.phone, rvm::rightwards) && r.token_next(u.phone); };
  const rvm::Row<Reduction>* row;
  // Statement-final needs all three: not a phrase-initial word, a phrase of the period class, and
  // a syllable ending exactly where the phrase ends. An earlier syllable of the same last word
  // fails the final test and goes on to the word stress test.
  if (medial_word && u.phrase_class.get(r) == u.period.get(r) && r.same(u.syll_end, u.phrase_end))
    row = rvm::first_row(r, statement_final, first);
  else if (medial_word && word <= none)
    row = rvm::first_row(r, unstressed_word, first);
  else
    row = rvm::first_row(r, other, first);
  // row is used without a null test because every list ends in rvm::otherwise; a list without that
  // row could leave it null. For example, a start of 53 with a row value of -2 becomes 51.
  u.av_start.set(r, static_cast<int16_t>(u.av_start.get(r) + row->value.start));
  u.av_end.set(r, static_cast<int16_t>(u.av_end.get(r) + row->value.end));
  return true;
}
RVM_SHARED(adjust_nuc_AV_for_unstr);

}  // namespace enus61::speech
