// Where the targets of an accent are anchored: the first target at the
// onset the accent rises from, the second at the vowel, the trailing one
// of a non-nuclear accent at the next sonorant; and the language dispatch
// of the public tone rules.
#include "Engine/Languages/common/intonation/intonation_chart.h"
#include "Engine/Languages/common/intonation/intonation_rules.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::intonation {

// Hands the public tone rules to their English bodies by name, and works out where the current
// syllable's accent targets stand. eng_position_t_ptrs puts t2 on the vowel start, picks t1 from
// four onset cases tried in order, and then decides whether the accent gets a trailing t3. The
// results live in program variables rather than return values, so the position rule has to run
// before any rule that reads t1, t2 or t3. nucl_acc_t1pos is one such reader: it turns the place
// of t1 into a time within the phone.
#define POSITION_T_PTRS_USES(X) ENG_DISPATCH_USES(X, "eng_position_t_ptrs")
#define NUCL_HIGH_USES(X) ENG_DISPATCH_USES(X, "eng_nucl_high_tone")
#define NUCL_LOW_USES(X) ENG_DISPATCH_USES(X, "eng_nucl_low_tone")
#define NUCL_LOW_HIGH_STAR_USES(X) ENG_DISPATCH_USES(X, "eng_nucl_low_high_star_tone")
#define NUCL_LOW_STAR_HIGH_USES(X) ENG_DISPATCH_USES(X, "eng_nucl_low_star_high_tone")
#define NUCL_HIGH_LOW_STAR_USES(X) ENG_DISPATCH_USES(X, "eng_nucl_high_low_star_tone")
#define NUCL_HIGH_STAR_LOW_USES(X) ENG_DISPATCH_USES(X, "eng_nucl_high_star_low_tone")
#define PRENUCL_USES(X) ENG_DISPATCH_USES(X, "eng_prenucl_f0")
#define HIGH_USES(X) ENG_DISPATCH_USES(X, "eng_high_tone")
#define LOW_USES(X) ENG_DISPATCH_USES(X, "eng_low_tone")
#define LOW_HIGH_STAR_USES(X) ENG_DISPATCH_USES(X, "eng_low_high_star_tone")
#define LOW_STAR_HIGH_USES(X) ENG_DISPATCH_USES(X, "eng_low_star_high_tone")
#define HIGH_LOW_STAR_USES(X) ENG_DISPATCH_USES(X, "eng_high_low_star_tone")
#define HIGH_STAR_LOW_USES(X) ENG_DISPATCH_USES(X, "eng_high_star_low_tone")

ENG_DISPATCH(position_t_ptrs, PositionTPtrsUses, POSITION_T_PTRS_USES);
ENG_DISPATCH(nucl_high_tone, NuclHighUses, NUCL_HIGH_USES);
ENG_DISPATCH(nucl_low_tone, NuclLowUses, NUCL_LOW_USES);
ENG_DISPATCH(nucl_low_high_star_tone, NuclLowHighStarUses, NUCL_LOW_HIGH_STAR_USES);
ENG_DISPATCH(nucl_low_star_high_tone, NuclLowStarHighUses, NUCL_LOW_STAR_HIGH_USES);
ENG_DISPATCH(nucl_high_low_star_tone, NuclHighLowStarUses, NUCL_HIGH_LOW_STAR_USES);
ENG_DISPATCH(nucl_high_star_low_tone, NuclHighStarLowUses, NUCL_HIGH_STAR_LOW_USES);
ENG_DISPATCH(prenucl_f0, PrenuclUses, PRENUCL_USES);
ENG_DISPATCH(high_tone, HighUses, HIGH_USES);
ENG_DISPATCH(low_tone, LowUses, LOW_USES);
ENG_DISPATCH(low_high_star_tone, LowHighStarUses, LOW_HIGH_STAR_USES);
ENG_DISPATCH(low_star_high_tone, LowStarHighUses, LOW_STAR_HIGH_USES);
ENG_DISPATCH(high_low_star_tone, HighLowStarUses, HIGH_LOW_STAR_USES);
ENG_DISPATCH(high_star_low_tone, HighStarLowUses, HIGH_STAR_LOW_USES);

// Each row binds a member used in the code to the name of a program variable, stream or value. The
// quoted name is what rules share: t1 written here is the t1 that nucl_acc_t1pos reads, because
// both list "t1_target_ptr".
#define POSITIONS_USES(X)                       \
  X(Stream, phone, "phone")                     \
  X(Stream, syllable, "syllable")               \
  X(Stream, word, "word")                       \
  X(Field, syll_value, "syllable.name")         \
  X(Field, word_level, "word.stress_level")     \
  X(Value, after_h, "phone.after=h")            \
  X(Value, glide, "phone.manner_of_artic=glid") \
  X(Value, nasal, "phone.manner_of_artic=nas")  \
  X(Value, r_, "phone.name=r")                  \
  X(Value, l_, "phone.name=l")                  \
  X(Value, pause, "phone.name=#")               \
  X(Value, consonant, "phone.class=con")        \
  X(Value, sonorant, "phone.sonority=son")      \
  X(Ptr, t1, "t1_target_ptr")                   \
  X(Ptr, t2, "t2_target_ptr")                   \
  X(Ptr, t3, "t3_target_ptr")                   \
  X(Ptr, nuc_start, "nuc_start_ptr")            \
  X(Ptr, nuc_end, "nuc_end_ptr")                \
  X(Ptr, syll_start, "syll_start_ptr")          \
  X(Ptr, syll_end, "syll_end_ptr")              \
  X(Ptr, word_end, "word_end_ptr")              \
  X(Ptr, nuc_word, "nuc_word_ptr")              \
  X(Ptr, phrase_rules_end, "phrase_rules_end")  \
  X(Short, language, "current_language")        \
  X(Short, english, "lang_english")             \
  X(Short, syll_pos, "nuc_syll_pos")            \
  X(Short, word_pos, "nuc_word_pos")            \
  X(Short, at, "pos_at")                        \
  X(Short, phr_final, "phr_final_syll")         \
  X(Short, tone, "nuc_tone_class")              \
  X(Short, none, "tone_none")                   \
  X(Short, tone_l, "tone_L")                    \
  X(Short, level, "word_stress_level")          \
  X(Short, phrase_class, "phrase_class")        \
  X(Short, question, "pe_question")             \
  X(Short, exclamation, "pe_exclamation")
RVM_USES(PositionsUses, POSITIONS_USES);

// eng_position_t_ptrs(): the three anchors of the current syllable's accent.
bool eng_position_t_ptrs(rvm::Rule& r, const PositionsUses& u) {
  const bool english = u.language.get(r) == u.english.get(r);
  // Writes a position into a program pointer or a local one alike; 0 stands for no position, which
  // is why the code below tests pointers against 0 before scanning from them.
  auto put = [&](const auto& to, uint32_t mark) { rvm::set_var_word(to.cell(r), static_cast<int32_t>(mark)); };
  const uint32_t vowel_start = u.nuc_start.get(r);
  put(u.t2, vowel_start);
  // p is scratch for comparing positions; b gathers the trailing anchor and reaches t3 only at the
  // very end, so an early return never leaves a half-chosen t3.
  const rvm::PtrVar p = r.ptr_local(), b = r.ptr_local();
  // The phone before the vowel, with the scan standing before it.
  auto phone_before = [&](const auto& from) {
    // On success the scan stands before the phone and has not crossed it, so the caller can test
    // its features first and then use over_token to reach its far side.
    return r.scan(from, u.phone, rvm::leftwards) && to_next_token(r, u.phone);
  };
  auto syll_value = [&]() { return field_at_scan(r, u.syll_value); };
  const uint32_t before_vowel = vowel_start != 0 ? r.step(vowel_start, u.phone, rvm::leftwards) : 0;
  // The test for h needs a fresh scan from t2, which works only because t2 was set to the vowel
  // start above.
  const bool after_h = rvm::is_mark(before_vowel) && r.scan(u.t2, u.phone, rvm::rightwards) &&
                       to_next_token(r, u.phone) && r.is(u.after_h);
  // The order of the cases matters, since the later ones are more general. Every case starts its
  // own scan, so a test that fails halfway does not disturb the next. The cluster case crosses
  // exactly two phones: with p, l before the vowel t1 lands before p, with s, t, r it lands before
  // t. It also needs both phones in one syllable, hence the boundary searches in both directions.
  if (after_h) {
    // 1. The vowel start is also another stream's boundary: its earlier mark.
    put(u.t1, before_vowel);
  } else if (english && phone_before(u.t2) && (r.is(u.glide) || r.is(u.r_) || r.is(u.l_)) && r.over_token() &&
             r.keep_scan(p) && !r.boundary_over_marks(p.get(), u.phone, u.syllable, rvm::leftwards) &&
             !r.boundary_over_marks(p.get(), u.phone, u.syllable, rvm::rightwards) && to_next_token(r, u.phone) &&
             r.is(u.consonant) && r.over_token()) {
    // 2. A cluster onset: from its first consonant.
    r.keep_scan(u.t1);
  } else if (r.scan(u.syll_start, u.syllable, rvm::leftwards) && to_next_token(r, u.syllable) && syll_value() == 0 &&
             r.over_token() && to_next_token(r, u.syllable) && syll_value() == 0) {
    // 3. After two unstressed syllables: from the end of the last sonorant
    // before the syllable.
    put(u.t1, u.syll_start.get(r));
    // If the phone just before the syllable is already a sonorant nothing is passed and t1 stays
    // on the syllable start. With a sonorant, then s and t before the syllable, both are passed
    // and t1 moves back to the end of the sonorant.
    bool passed = false;
    if (r.scan(u.syll_start, u.phone, rvm::leftwards)) {
      while (to_next_token(r, u.phone) && !r.is(u.sonorant) && r.over_token()) passed = true;
      if (passed) r.keep_scan(u.t1);
    }
  } else if (phone_before(u.t2)) {
    // 4. From the onset consonant; a pause before the vowel: the vowel start.
    if (r.is(u.pause)) {
      // t1 and t2 now share one mark, the equality nucl_acc_t1pos looks for when it chooses time
      // 2.
      put(u.t1, vowel_start);
    } else if (r.over_token()) {
      r.keep_scan(u.t1);
    }
  }
  // Clearing t3 first makes each early return below mean "no trailing target" in English; in other
  // languages those returns leave t3 as it was.
  if (english) put(u.t3, 0);
  if (u.syll_pos.get(r) == u.at.get(r) || u.phr_final.get(r) == 1 || u.tone.get(r) == u.none.get(r) ||
      u.level.get(r) <= 0)
    return true;
  // A question with a low nucleus: no trailing target when only destressed
  // words stand between this word and the nuclear one.
  if (u.phrase_class.get(r) == u.question.get(r) && u.tone.get(r) == u.tone_l.get(r) &&
      r.scan(u.word_end, u.word, rvm::rightwards)) {
    // Each pass crosses one word or one mark, and the guard bounds the walk. The nuclear word is
    // tested before the token's stress, so its own stress cannot end the search. With only words
    // of level 0 or less in between, the rule returns without t3; one word of level 1 breaks out
    // and placement goes on.
    for (int guard = 0; guard < 256; ++guard) {
      if (u.nuc_word.get(r) != 0 && r.at(u.nuc_word)) return true;
      if (r.token_next(u.word)) {
        if (field_at_scan(r, u.word_level) > 0 || !r.over_token()) break;
      } else if (!r.over_mark()) {
        break;
      }
    }
  }
  bool from_nucleus = false;
  // The trailing target is anchored at this syllable's nucleus if the next syllable's value is not
  // 1, or if it is 1 but the next word has level 0 or less. Without a next word there is nothing
  // to trail towards and the rule ends.
  if (r.scan(u.syll_end, u.syllable, rvm::rightwards) && to_next_token(r, u.syllable) && syll_value() != 1) {
    from_nucleus = true;
  } else if (!(r.scan(u.word_end, u.word, rvm::rightwards) && to_next_token(r, u.word))) {
    return true;
  } else {
    from_nucleus = field_at_scan(r, u.word_level) <= 0;
  }
  if (from_nucleus) {
    put(b, u.nuc_end.get(r));
    // A nasal after the vowel is crossed only when the vowel does not end the word; otherwise the
    // nasal would belong to the next word. The word boundary may sit on a neighbouring mark at the
    // same place, so both directions are searched.
    if (b.get() != 0 && !r.boundary_over_marks(b.get(), u.phone, u.word, rvm::leftwards) &&
        !r.boundary_over_marks(b.get(), u.phone, u.word, rvm::rightwards) && r.scan(b, u.phone, rvm::rightwards) &&
        to_next_token(r, u.phone) && r.is(u.nasal) && r.over_token())
      r.keep_scan(b);
    if (english)
      if (const uint32_t sonorant = next_sonorant_start(r, u, b.get()); sonorant != 0)
        put(b, sonorant);
  }
  if (u.phrase_class.get(r) == u.exclamation.get(r)) {
    if (u.word_pos.get(r) == u.at.get(r)) return true;
    // The accent's trailing syllable runs up to the nuclear word, which
    // starts on a primary stress.
    if (b.get() != 0 && u.nuc_word.get(r) != 0 && r.scan(b, u.syllable, rvm::rightwards) &&
        to_next_token(r, u.syllable) && r.over_token() && r.keep_scan(p) && r.same(p, u.nuc_word) &&
        r.scan(u.nuc_word, u.syllable, rvm::rightwards) && to_next_token(r, u.syllable) && syll_value() == 1)
      return true;
  }
  put(u.t3, b.get());
  return true;
}
RVM_SHARED(eng_position_t_ptrs);

#define T1POS_USES(X)                \
  X(Stream, phone, "phone")          \
  X(Value, vowel, "phone.class=vow") \
  X(Ptr, t1, "t1_target_ptr")        \
  X(Ptr, nuc_start, "nuc_start_ptr")
RVM_USES(T1PosUses, T1POS_USES);

// nucl_acc_t1pos(time): a first target on the vowel start runs from its
// beginning; one directly before another vowel from its middle.
bool nucl_acc_t1pos(rvm::Rule& r, const T1PosUses& u, rvm::ShortVar time) {
  // This test has to come first: a t1 on the vowel start is normally followed by a vowel too, and
  // would otherwise get 50.
  if (u.t1.get(r) != 0 && u.nuc_start.get(r) != 0 && r.same(u.t1, u.nuc_start)) return time.set(r, 2);
  if (u.t1.get(r) != 0 && rvm::is_token(r.step(u.t1.get(r), u.phone)) &&
      r.scan(u.t1, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.is(u.vowel))
    return time.set(r, 50);
  // Neither case applied, so the caller's own time stands: postnucl_high_tone passes 10 and gets
  // back 2, 50 or the same 10.
  return true;
}
RVM_SHARED(nucl_acc_t1pos);

}  // namespace lang_common::intonation
