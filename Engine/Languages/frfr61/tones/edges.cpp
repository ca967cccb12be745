// The pitch of a French intonation phrase outside its accents: the target
// that opens each phrase, the post-nuclear step with the first target
// after the nucleus and the level the later ones keep, and the phrase and
// boundary tones at its end.
#include "Engine/Languages/frfr61/tones/tones.h"

namespace frfr61::tones {

namespace {

#define PHR_INITIAL_HOOK_USES(X) FREN_HOOK_USES(X, "fren_phr_initial_F0")
RVM_USES(PhrInitialHookUses, PHR_INITIAL_HOOK_USES);

}  // namespace

RVM_SHARED_AS(phr_initial_F0, run_french<PhrInitialHookUses>);

// fren_phr_initial_F0(): the phrase's first target, at its initial level;
// in a phrase without a nucleus the post-nuclear level is set at once.
// The sentence's first phrase leaves it out when it opens on a stressed
// syllable of a stressed word.
#define PHR_INITIAL_USES(X)                               \
  X(Stream, syllable, "syllable")                         \
  X(Field, syll_value, "syllable.name")                   \
  X(Ptr, syll_start, "syll_loop_ptr")                     \
  X(Ptr, phrase_start, "phrase_start_ptr")                \
  X(Ptr, sentence_start, "sentence_start_ptr")            \
  X(Short, nucl_kind, "nucl_accent_kind")                 \
  X(Short, none, "tone_kind_none")                        \
  X(Short, level, "word_stress_level")                    \
  X(Short, postnuc_level, "postnuc_t3_level")             \
  X(Rule, initial_value, "get_initial_f0_value")          \
  X(Rule, first_postnuc, "set_first_postnuc_value")       \
  X(Rule, insert, "insert_f0")
RVM_USES(PhrInitialUses, PHR_INITIAL_USES);

bool fren_phr_initial_F0(rvm::Rule& r, const PhrInitialUses& u) {
  const rvm::ShortVar value = r.short_local();
  r.call(u.initial_value, value);
  if (u.nucl_kind.get(r) == u.none.get(r)) {
    r.call(u.first_postnuc, u.postnuc_level);
  } else if (u.level.get(r) >= 1 && phrase_starts_sentence(r, u) &&
             token_field(r, u.syll_start, u.syllable, u.syll_value) != 0) {
    return true;
  }
  Target(r).put(r, u, u.syll_start.get(r), 0, value.get());
  return true;
}
RVM_SHARED(fren_phr_initial_F0);

// first_postnucl_accent(): on the first syllable after the nucleus that
// does not end the phrase (the phrase tone takes that one); fails
// elsewhere.
#define FIRST_POSTNUCL_HOOK_USES(X)                       \
  X(Short, syll_pos, "syll_inton_pos")                    \
  X(Short, first_after, "syll_pos_first_postnuc")         \
  X(Short, phrase_pos, "syll_phrase_pos")                 \
  X(Short, phrase_final, "phrase_final_pos")              \
  FREN_HOOK_USES(X, "fren_first_postnucl_accent")
RVM_USES(FirstPostnuclHookUses, FIRST_POSTNUCL_HOOK_USES);

template <class U>
bool first_postnucl_accent(rvm::Rule& r, const U& u) {
  if (u.syll_pos.get(r) != u.first_after.get(r) || u.phrase_pos.get(r) == u.phrase_final.get(r)) return false;
  return run_french(r, u);
}
RVM_SHARED_AS(first_postnucl_accent, first_postnucl_accent<FirstPostnuclHookUses>);

// fren_postnucl_f0(): a post-nuclear target syllable keeps the last level
// for the targets after it; the first one after the nucleus has its own
// target, the phrase-final word its phrase tone, and an accented syllable
// of a phrase without a nucleus an H*+L.
#define POSTNUCL_USES(X)                                  \
  X(Short, last_level, "last_f0_level")                   \
  X(Short, postnuc_level, "postnuc_t3_level")             \
  X(Short, final, "word_is_phrase_final")                 \
  X(Short, yes, "const_yes")                              \
  X(Short, nucl_kind, "nucl_accent_kind")                 \
  X(Short, none, "tone_kind_none")                        \
  X(Rule, positions, "fren_position_t_ptrs")              \
  X(Rule, phrase_tone, "fren_phrase_tone")                \
  X(Rule, fixed_here, "is_fixed_tone_on_this_syllable")   \
  X(Rule, high_star_low, "fren_high_star_low_tone")       \
  FIRST_POSTNUCL_HOOK_USES(X)
RVM_USES(PostnuclUses, POSTNUCL_USES);

// The first post-nuclear target's hook runs straight from this view (its
// rows are this view's) rather than as a rule call a syllable.
bool fren_postnucl_f0(rvm::Rule& r, const PostnuclUses& u) {
  r.call(u.positions);
  u.postnuc_level.set(r, u.last_level.get(r));
  first_postnucl_accent(r, u);
  if (u.final.get(r) == u.yes.get(r)) r.call(u.phrase_tone);
  if (u.nucl_kind.get(r) == u.none.get(r) && r.call(u.fixed_here)) r.call(u.high_star_low);
  return true;
}
RVM_SHARED(fren_postnucl_f0);

// fren_first_postnucl_accent(): the first post-nuclear target, at the
// vowel, early after a high phrase tone and late on an exclamation's last
// word.
#define FIRST_POSTNUC_TIME_COLUMNS(C) C(value, time)
#define FIRST_POSTNUC_TIME_ROWS(R) \
  R(high, "high") R(exclamation_last_word, "exclamation_last_word") R(exclamation, "exclamation") R(otherwise, "otherwise")
RVM_TABLE(FirstPostnucTimes, FIRST_POSTNUC_TIME_COLUMNS, FIRST_POSTNUC_TIME_ROWS);

#define FREN_FIRST_POSTNUCL_USES(X)                                \
  X(Table<FirstPostnucTimes>, times, "fren_first_postnuc_times")   \
  X(Stream, word, "word")                                          \
  X(Ptr, word_loop, "word_loop_ptr")                               \
  X(Ptr, phrase_end, "phrase_end_ptr")                             \
  X(Ptr, nuc_start, "nuc_start_ptr")                               \
  X(Short, phrase_tone, "phrase_tone_kind")                        \
  X(Short, tone_h, "acc_val_h")                                    \
  X(Short, kind, "phrase_kind")                                    \
  X(Short, exclamation, "pe_exclamation")                          \
  X(Short, postnuc_level, "postnuc_t3_level")                      \
  X(Rule, first_value, "set_first_postnuc_value")                  \
  X(Rule, insert, "insert_f0")
RVM_USES(FrenFirstPostnuclUses, FREN_FIRST_POSTNUCL_USES);

bool fren_first_postnucl_accent(rvm::Rule& r, const FrenFirstPostnuclUses& u) {
  using T = FirstPostnucTimes;
  T::Row row = T::otherwise;
  if (u.phrase_tone.get(r) == u.tone_h.get(r))
    row = T::high;
  else if (u.kind.get(r) == u.exclamation.get(r))
    row = one_token_reaches(r, u.word_loop, u.word, u.phrase_end) ? T::exclamation_last_word : T::exclamation;
  const rvm::ShortVar value = r.short_local();
  r.call(u.first_value, value);
  u.postnuc_level.set(r, value.get());
  Target(r).put(r, u, u.nuc_start.get(r), u.times[row].time, value.get());
  return true;
}
RVM_SHARED(fren_first_postnucl_accent);

// set_first_postnuc_value(value): the first post-nuclear level: high after
// a high phrase tone, low before a strong break, and after a break of 2 a
// share of the last level that grows with the words left in the phrase.
#define FIRST_POSTNUC_COLUMNS(C) C(value, level)
#define FIRST_POSTNUC_ROWS(R)                                                                         \
  R(high_comma, "high_comma") R(wh_above_last, "wh_above_last") R(high, "high") R(strong_break, "strong_break") \
  R(exclamation, "exclamation") R(weak_break, "weak_break")
RVM_TABLE(FirstPostnuc, FIRST_POSTNUC_COLUMNS, FIRST_POSTNUC_ROWS);
#define FIRST_POSTNUC_WORDS_COLUMNS(C) C(value, scale) C(value, add)
#define FIRST_POSTNUC_WORDS_ROWS(R) R(k0, "k0") R(k1, "k1") R(k2, "k2") R(k3, "k3") R(k4, "k4") R(k5, "k5")
RVM_TABLE(FirstPostnucWords, FIRST_POSTNUC_WORDS_COLUMNS, FIRST_POSTNUC_WORDS_ROWS);

#define SET_FIRST_POSTNUC_USES(X)                                   \
  X(Table<FirstPostnuc>, levels, "fren_first_postnuc")              \
  X(Table<FirstPostnucWords>, by_words, "fren_first_postnuc_words") \
  X(Stream, word, "word")                                           \
  X(Ptr, word_loop, "word_loop_ptr")                                \
  X(Ptr, word_end, "cur_word_ptr")                                  \
  X(Ptr, phrase_end, "phrase_end_ptr")                              \
  X(Short, last_level, "last_f0_level")                             \
  X(Short, phrase_tone, "phrase_tone_kind")                         \
  X(Short, tone_h, "acc_val_h")                                     \
  X(Short, kind, "phrase_kind")                                     \
  X(Short, comma, "pe_comma")                                       \
  X(Short, wh, "quest_wh")                                          \
  X(Short, exclamation, "pe_exclamation")                           \
  X(Short, bk, "phrase_bk_index")
RVM_USES(SetFirstPostnucUses, SET_FIRST_POSTNUC_USES);

bool set_first_postnuc_value(rvm::Rule& r, const SetFirstPostnucUses& u, rvm::ShortVar value) {
  using F = FirstPostnuc;
  const int lv = u.last_level.get(r), bk = u.bk.get(r);
  const int16_t kind = u.kind.get(r);
  auto words_after = [&](const rvm::use::Ptr& from) {
    return from.get(r) != 0 && u.phrase_end.get(r) != 0 && r.scan(from, u.word, rvm::rightwards)
               ? tokens_until(r, u.word, u.phrase_end)
               : 0;
  };
  int v;
  if (u.phrase_tone.get(r) == u.tone_h.get(r))
    v = kind == u.comma.get(r) ? u.levels[F::high_comma].level
        : kind == u.wh.get(r)  ? lv + u.levels[F::wh_above_last].level
                               : u.levels[F::high].level;
  else if (bk > 2)
    v = u.levels[F::strong_break].level;
  else if (kind == u.exclamation.get(r) && words_after(u.word_loop) >= 2)
    v = u.levels[F::exclamation].level;
  else if (bk != 2)
    v = u.levels[F::weak_break].level;
  else {
    const auto& w = u.by_words[static_cast<FirstPostnucWords::Row>(std::min(words_after(u.word_end), 5))];
    v = scaled(lv, w.scale) + w.add;
  }
  return value.set(r, static_cast<int32_t>(v));
}
RVM_SHARED(set_first_postnuc_value);

// fren_phrase_tone(): on the last syllable of the phrase-final word, the
// phrase tone (its anchor, time and level by the phrase, its tones and
// where the nucleus stands), then the boundary tone from its level; fails
// on any other syllable.
#define PHRASE_TONE_TIME_COLUMNS(C) C(value, time)
#define PHRASE_TONE_TIME_ROWS(R)                                                                                   \
  R(nuclear_question, "nuclear_question") R(nuclear, "nuclear") R(nuclear_comma_high, "nuclear_comma_high")        \
  R(nuclear_comma_high_matched_low_boundary, "nuclear_comma_high_matched_low_boundary")                           \
  R(nuclear_comma_high_matched, "nuclear_comma_high_matched")                                                     \
  R(nuclear_comma_low_low_boundary, "nuclear_comma_low_low_boundary") R(nuclear_comma_low, "nuclear_comma_low")   \
  R(nuclear_comma_none, "nuclear_comma_none") R(exclamation, "exclamation") R(no_nucleus, "no_nucleus")           \
  R(last_phone_stressed, "last_phone_stressed") R(last_phone, "last_phone") R(otherwise, "otherwise")
RVM_TABLE(PhraseToneTimes, PHRASE_TONE_TIME_COLUMNS, PHRASE_TONE_TIME_ROWS);
#define PHRASE_TONE_LEVEL_COLUMNS(C) C(value, fixed) C(value, scale) C(value, add)
#define PHRASE_TONE_HIGH_ROWS(R)                                                                                 \
  R(comma_low_boundary_nuclear_l, "comma_low_boundary_nuclear_l") R(comma_low_boundary, "comma_low_boundary")   \
  R(comma_weak, "comma_weak") R(comma_strong, "comma_strong")                                                   \
  R(comma_sentence_start_high_boundary, "comma_sentence_start_high_boundary") R(question_weak, "question_weak") \
  R(question_strong, "question_strong") R(statement_hls, "statement_hls") R(statement_l, "statement_l")         \
  R(statement, "statement") R(wh, "wh") R(otherwise, "otherwise")
RVM_TABLE(PhraseToneHigh, PHRASE_TONE_LEVEL_COLUMNS, PHRASE_TONE_HIGH_ROWS);
#define PHRASE_TONE_OTHER_ROWS(R)                                                                                \
  R(no_nucleus, "no_nucleus") R(comma_low_nucleus_high_boundary, "comma_low_nucleus_high_boundary")             \
  R(comma_low_nucleus, "comma_low_nucleus") R(comma, "comma") R(wh, "wh") R(high_boundary, "high_boundary")     \
  R(strong_break, "strong_break") R(break_2, "break_2") R(nuclear_word, "nuclear_word") R(otherwise, "otherwise")
RVM_TABLE(PhraseToneOther, PHRASE_TONE_LEVEL_COLUMNS, PHRASE_TONE_OTHER_ROWS);

#define PHRASE_TONE_USES(X)                                        \
  X(Table<PhraseToneTimes>, times, "fren_phrase_tone_times")       \
  X(Table<PhraseToneHigh>, high_levels, "fren_phrase_tone_high")   \
  X(Table<PhraseToneOther>, other_levels, "fren_phrase_tone_other") \
  X(Table<BoundaryValues>, boundary_values, "fren_boundary_tone")  \
  FREN_PHRASE_TONE_USES(X)                                         \
  X(Short, level, "word_stress_level")

// The boundary tone's offsets, its scale on a downstepped word and its
// time; the phrase tone's own scale there.
#define BOUNDARY_COLUMNS(C) C(value, value)
#define BOUNDARY_ROWS(R)                                                                                       \
  R(high_after_low, "high_after_low") R(high_unstressed_last, "high_unstressed_last")                         \
  R(high_stressed, "high_stressed") R(high, "high") R(high_strong_break, "high_strong_break")                 \
  R(low_wh_weak, "low_wh_weak") R(low_wh, "low_wh") R(low_weak, "low_weak") R(low, "low")                     \
  R(downstep, "downstep") R(time, "time") R(phrase_downstep, "phrase_downstep")
RVM_TABLE(BoundaryValues, BOUNDARY_COLUMNS, BOUNDARY_ROWS);
RVM_USES(PhraseToneUses, PHRASE_TONE_USES);

namespace {

// A level of the tables: fixed, or the last level scaled and raised.
template <class Values>
int level_of(const Values& v, int last) {
  return v.fixed != rvm::kNoValue ? v.fixed : scaled(last, v.scale) + v.add;
}

}  // namespace

bool fren_phrase_tone(rvm::Rule& r, const PhraseToneUses& u) {
  if (u.word_final.get(r) == u.no.get(r)) return false;
  const int16_t w = u.word_pos.get(r), nuclear = u.nuclear_pos.get(r), n = u.nucl_kind.get(r), k = u.kind.get(r);
  const int16_t pt = u.phrase_tone.get(r), bt = u.boundary_tone.get(r), h = u.tone_h.get(r), l = u.tone_l.get(r);
  const int s = u.level.get(r), bk = u.bk.get(r), lv = u.last_level.get(r);
  const bool no_nucleus = n == u.none.get(r), matched = u.end_match.get(r) == u.yes.get(r);
  // The anchor.
  const rvm::PtrVar m = r.ptr_local();
  if (w == nuclear) {
    m.set(r, u.syll_stress.get(r) == 0 ? u.syll_start.get(r) : u.nuc_start.get(r));
  } else if (no_nucleus || w > nuclear) {
    m.set(r, u.nuc_start.get(r));
  } else {
    // Before the nuclear word: the word's first phone when it is a
    // consonant that ends the phrase, else the syllable's start.
    m.set(r, u.syll_start.get(r));
    if (u.word_loop.get(r) != 0 && r.scan(u.word_loop, u.phone, rvm::rightwards) && to_next_token(r, u.phone) &&
        !r.is(u.vowel)) {
      const rvm::PtrVar start = r.ptr_local();
      r.keep_scan(start);
      if (one_token_reaches(r, start, u.phone, u.phrase_end)) m.set(r, start.get());
    }
  }
  // The time.
  using T = PhraseToneTimes;
  T::Row tr;
  if (w == nuclear) {
    if (k == u.question.get(r))
      tr = T::nuclear_question;
    else if (k != u.comma.get(r))
      tr = T::nuclear;
    else if (pt == h)
      tr = !matched ? T::nuclear_comma_high
           : bt == l ? T::nuclear_comma_high_matched_low_boundary
                     : T::nuclear_comma_high_matched;
    else if (pt == l)
      tr = bt == l ? T::nuclear_comma_low_low_boundary : T::nuclear_comma_low;
    else
      tr = T::nuclear_comma_none;
  } else if (k == u.exclamation.get(r)) {
    tr = T::exclamation;
  } else if (no_nucleus) {
    tr = T::no_nucleus;
  } else if (one_token_reaches(r, m, u.phone, u.phrase_end)) {
    tr = u.syll_stress.get(r) == 1 ? T::last_phone_stressed : T::last_phone;
  } else {
    tr = T::otherwise;
  }
  int time = u.times[tr].time;
  // The level.
  int v;
  if (pt == h) {
    using H = PhraseToneHigh;
    const auto& t = u.high_levels;
    if (k == u.comma.get(r)) {
      if (bt == l) {
        v = n == l ? level_of(t[H::comma_low_boundary_nuclear_l], lv) : level_of(t[H::comma_low_boundary], lv);
      } else {
        v = level_of(t[s <= 1 ? H::comma_weak : H::comma_strong], lv);
        if (bt == h && phrase_starts_sentence(r, u)) v += t[H::comma_sentence_start_high_boundary].add;
      }
    } else if (k == u.question.get(r)) {
      v = level_of(t[s < 2 ? H::question_weak : H::question_strong], lv);
    } else if (k == u.statement.get(r)) {
      v = level_of(t[n == u.tone_hls.get(r) ? H::statement_hls : n == l ? H::statement_l : H::statement], lv);
    } else {
      v = level_of(t[k == u.wh.get(r) ? H::wh : H::otherwise], lv);
    }
  } else {
    using O = PhraseToneOther;
    O::Row row = O::otherwise;
    if (no_nucleus)
      row = O::no_nucleus;
    else if (k == u.comma.get(r))
      row = n == l || n == u.tone_hls.get(r) ? (bt == h ? O::comma_low_nucleus_high_boundary : O::comma_low_nucleus)
                                             : O::comma;
    else if (k == u.wh.get(r))
      row = O::wh;
    else if (bt == h)
      row = O::high_boundary;
    else if (bk >= 3)
      row = O::strong_break;
    else if (bk == 2)
      row = O::break_2;
    else if (w == nuclear)
      row = O::nuclear_word;
    v = level_of(u.other_levels[row], lv);
  }
  // A fall of more than the whole window takes more of the syllable.
  if (lv - v >= 101) time = (time + 100) * 50 / 100;
  Target(r).put(r, u, m.get(), time, v);
  if (u.downstep.get(r) == u.yes.get(r)) v = scaled(v, u.boundary_values[BoundaryValues::phrase_downstep].value);
  r.call(u.boundary, r.short_local(static_cast<int16_t>(v)));
  return true;
}
RVM_SHARED_LOCALS(fren_phrase_tone, 10);

// fren_boundary_tone(level): the boundary target before the phrase's last
// phone, above the phrase tone's level for a high boundary and below it
// for a low one.
#define BOUNDARY_USES(X)                                         \
  X(Table<BoundaryValues>, values, "fren_boundary_tone")         \
  X(Stream, phone, "phone")                                      \
  X(Stream, syllable, "syllable")                                \
  X(Field, syll_value, "syllable.name")                          \
  X(Ptr, phrase_end, "phrase_end_ptr")                           \
  X(Short, boundary_tone, "boundary_tone_kind")                  \
  X(Short, phrase_tone, "phrase_tone_kind")                      \
  X(Short, tone_h, "acc_val_h")                                  \
  X(Short, tone_l, "acc_val_l")                                  \
  X(Short, kind, "phrase_kind")                                  \
  X(Short, wh, "quest_wh")                                       \
  X(Short, level, "word_stress_level")                           \
  X(Short, bk, "phrase_bk_index")                                \
  X(Short, downstep, "word_downstep")                            \
  X(Short, yes, "const_yes")                                     \
  X(Short, dialect, "fren_dialect")                              \
  X(Short, france, "stanfren_dialect")                           \
  X(Rule, insert, "insert_f0")
RVM_USES(BoundaryUses, BOUNDARY_USES);

bool fren_boundary_tone(rvm::Rule& r, const BoundaryUses& u, rvm::ShortVar given) {
  using B = BoundaryValues;
  auto at = [&](B::Row row) -> int { return u.values[row].value; };
  const rvm::PtrVar mark = r.ptr_local();
  if (u.phrase_end.get(r) != 0 && r.scan(u.phrase_end, u.phone, rvm::leftwards) && to_next_token(r, u.phone) &&
      r.over_token())
    r.keep_scan(mark);
  const int16_t bt = u.boundary_tone.get(r), bk = u.bk.get(r);
  int v = given.get();
  if (bt == u.tone_h.get(r)) {
    if (u.phrase_tone.get(r) == u.tone_l.get(r))
      v += at(B::high_after_low);
    else if (token_field(r, u.phrase_end, u.syllable, u.syll_value, rvm::leftwards) == 0)
      v += at(B::high_unstressed_last);
    else if (u.level.get(r) >= 2)
      v += at(B::high_stressed);
    else
      v += at(B::high);
    if (bk > 2) v += at(B::high_strong_break);
  } else if (bt == u.tone_l.get(r)) {
    if (u.kind.get(r) == u.wh.get(r))
      v += at(bk < 2 ? B::low_wh_weak : B::low_wh);
    else
      v += at(bk < 2 ? B::low_weak : B::low);
  }
  if (u.downstep.get(r) == u.yes.get(r)) v = scaled(v, at(B::downstep));
  // No phone before the phrase's end leaves the mark null. Canadian
  // French then places no boundary target; French of France hands the
  // null mark on, and insert_f0 times it from the syllable.
  if (u.dialect.get(r) == u.france.get(r))
    Target(r).put(r, u, mark.get(), at(B::time), v);
  else
    Target(r).place(r, u, mark.get(), at(B::time), v);
  return true;
}
RVM_SHARED_LOCALS(fren_boundary_tone, 6);

}  // namespace frfr61::tones
