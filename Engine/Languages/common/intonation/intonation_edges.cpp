// The targets at the edges of an intonation phrase: the phrase-initial
// target, the phrase tone (or the preset tone of a continuation phrase),
// the boundary tone, and the trailing target a prenuclear accent leaves
// for a later syllable.
#include "Engine/Languages/common/intonation/intonation_chart.h"
#include "Engine/Languages/common/intonation/intonation_rules.h"
#include "Engine/Runtime/hooks/rvm_rule_hooks.h"

namespace lang_common::intonation {

// The phrase tone's level by the first of its cases that holds, in the
// order the rule tests them.
#define PHRASE_TONE_LEVEL_COLUMNS(C) C(value, level)
// The order of the rows is the order of precedence. eng_phrase_tone builds its list of conditions
// in this same order and uses the position of the first true one as the row, so a row added or
// moved here needs the same change there. The row `otherwise` has no condition and has to stay
// last, since its number ends that search.
#define PHRASE_TONE_LEVEL_ROWS(R)                                                                            \
  R(high_after_low, "H_after_L") R(high, "H") R(break_above_2, "break_above_2") R(exclamation, "exclamation") \
  R(high_boundary_without_nucleus, "H_boundary_without_nucleus") R(break_2, "break_2")                      \
  R(in_nuclear_word, "in_nuclear_word") R(otherwise, "otherwise")
RVM_TABLE(PhraseToneLevels, PHRASE_TONE_LEVEL_COLUMNS, PHRASE_TONE_LEVEL_ROWS);


// The three public names share one dispatcher, which calls the eng_ body in an English or German
// run and returns true in either case. A body that declines with false is therefore not seen by
// the caller of the public rule.
#define PHR_INITIAL_USES(X) ENG_DISPATCH_USES(X, "eng_phr_initial_F0")
#define PHRASE_TONE_USES(X) ENG_DISPATCH_USES(X, "eng_phrase_tone")
#define BOUNDARY_TONE_USES(X) ENG_DISPATCH_USES(X, "eng_boundary_tone")
ENG_DISPATCH(phr_initial_F0, PhrInitialUses, PHR_INITIAL_USES);
ENG_DISPATCH(phrase_tone, PhraseToneUses, PHRASE_TONE_USES);
ENG_DISPATCH(boundary_tone, BoundaryToneUses, BOUNDARY_TONE_USES);

namespace {
// A target at the pointer, by the view's insert_f0.
template <class U>
bool target(rvm::Rule& r, const U& u, const rvm::use::Ptr& at, int16_t time, int16_t level) {
  // insert_f0 takes variables, so the two numbers are first put into locals of the calling rule.
  // Its own result is dropped: the true returned here means that a target was asked for.
  r.call(u.insert, at, r.short_local(time), r.short_local(level));
  return true;
}
}  // namespace

// eng_phr_initial_F0(): the target the phrase starts from.
#define PHR_INITIAL_F0_USES(X)                      \
  X(Stream, syllable, "syllable")                   \
  X(Field, syll_value, "syllable.name")             \
  X(Short, tone, "nuc_tone_class")                  \
  X(Short, none, "tone_none")                       \
  X(Short, phr_tone, "phr_tone_class")              \
  X(Short, bound_tone, "bound_tone_class")          \
  X(Short, tone_h, "tone_H")                        \
  X(Short, level, "word_stress_level")              \
  X(Short, no_stress, "no_stress")                  \
  X(Short, postnuc_level, "postnuc_level")          \
  X(Ptr, syll_start, "syll_start_ptr")              \
  X(Ptr, nuc_start, "nuc_start_ptr")                \
  X(Ptr, last_accent, "last_accent_ptr")            \
  X(Ptr, phrase_start, "phrase_start_ptr")          \
  X(Ptr, sent_start, "sent_start_ptr")              \
  X(Rule, insert, "insert_f0")                      \
  X(Rule, postnuc_value, "set_first_postnuc_value")
RVM_USES(PhrInitialF0Uses, PHR_INITIAL_F0_USES);

// It relies on the phrase, word and syllable state already set for this syllable, as
// generate_intonation does before its call. The result is false when a stressed first word gets no
// starting target.
bool eng_phr_initial_F0(rvm::Rule& r, const PhrInitialF0Uses& u) {
  if (u.tone.get(r) == u.none.get(r)) {
    // Without a nucleus the whole phrase counts as the stretch after it, so its level is worked
    // out now and kept in postnuc_level, where insert_target_t3 reads it for later syllables. The
    // starting level below is chosen separately from the tones, the phrase tone going before the
    // boundary tone.
    r.call(u.postnuc_value, u.postnuc_level);
    const int16_t level = u.phr_tone.get(r) == u.tone_h.get(r)     ? 70
                          : u.bound_tone.get(r) == u.tone_h.get(r) ? 23
                                                                    : 35;
    return target(r, u, u.phrase_start, 5, level);
  }
  // A word at or below the no_stress level starts the phrase at 70 without further tests. The
  // conditions that follow concern stressed first words alone.
  if (u.level.get(r) <= u.no_stress.get(r)) return target(r, u, u.phrase_start, 5, 70);
  // A stressed first word: only a phrase inside the sentence whose first
  // accent comes after two syllables without primary stress.
  if (u.sent_start.get(r) != 0 && r.same(u.syll_start, u.sent_start)) return false;
  if (!r.scan(u.phrase_start, u.syllable, rvm::rightwards)) return false;
  // The loop stops before the first syllable of value 1 and does not move over it, so the scan is
  // left at that syllable's start. Values 0, 2, 1 give a count of 2 and go on; 0, 1 gives 1 and
  // ends in false. A scan that finds no such syllable also ends in false.
  int unstressed = 0;
  for (int guard = 0; guard < 256; ++guard) {
    if (!to_next_token(r, u.syllable)) return false;
    if (field_at_scan(r, u.syll_value) == 1) break;
    if (!r.over_token()) return false;
    ++unstressed;
  }
  if (unstressed < 2) return false;
  // The syllable found has to be the one last_accent points to; otherwise the target would be
  // drawn for an accent other than the current one. It then goes to nuc_start, not to phrase_start
  // as in the cases above.
  const rvm::PtrVar accent = r.ptr_local();
  if (!(r.keep_scan(accent) && r.same(accent, u.last_accent))) return false;
  return target(r, u, u.nuc_start, 5, 70);
}
RVM_SHARED_LOCALS(eng_phr_initial_F0, 4);

// set_first_postnuc_value(level): the level of the stretch after the nucleus.
#define FIRST_POSTNUC_USES(X)             \
  X(Stream, syllable, "syllable")         \
  X(Stream, word, "word")                 \
  X(Streams, fence, "intonation.phrase_edge")               \
  X(Short, phr_tone, "phr_tone_class")    \
  X(Short, tone_h, "tone_H")              \
  X(Short, phrase_class, "phrase_class")  \
  X(Short, exclamation, "pe_exclamation") \
  X(Short, bk, "phr_bk_index")            \
  X(Ptr, nuc_word, "nuc_word_ptr")
RVM_USES(FirstPostnucUses, FIRST_POSTNUC_USES);

// The result goes into the variable the caller passes. The tests run from strongest to weakest and
// the first that holds decides: a high phrase tone gives 70 even before a break above 2, which
// would otherwise give -25.
bool set_first_postnuc_value(rvm::Rule& r, const FirstPostnucUses& u, rvm::ShortVar v) {
  const int16_t bk = u.bk.get(r);
  // Counts tokens from nuc_word rightwards. init_nuclwrd_vars leaves that pointer at the start of
  // the nuclear word, or at the phrase start when there is no nucleus, so the nuclear word itself
  // is in the count. The limit ends the walk once the answer is known, and a scan that cannot
  // start counts as 0.
  auto following = [&](int32_t stream, int limit) {
    // The fence has to be set before the scan, because tokens_to_end runs until the fence stops
    // it. Without it the count could go on into the next phrase.
    r.fence(u.fence);
    return r.scan(u.nuc_word, stream, rvm::rightwards) ? tokens_to_end(r, stream, limit) : 0;
  };
  if (u.phr_tone.get(r) == u.tone_h.get(r)) return v.set(r, 70);
  if (bk > 2) return v.set(r, -25);
  // Two words are needed, the nuclear one included. An exclamation whose nuclear word is its last
  // counts 1, falls through, and with a break index of 1 gets 25 from the next test.
  if (u.phrase_class.get(r) == u.exclamation.get(r) && following(u.word, 2) >= 2) return v.set(r, 45);
  if (bk != 2) return v.set(r, 25);
  // Only a break index of exactly 2 gets here. Four syllables or more from the nuclear word on
  // give 35, fewer give 10.
  return v.set(r, following(u.syllable, 4) >= 4 ? 35 : 10);
}
RVM_SHARED(set_first_postnuc_value);

#define PHRASE_FINAL_TONES_USES(X)                  \
  X(Short, final_word, "phr_final_word")            \
  X(Short, final_syll, "phr_final_syll")            \
  X(Short, yes, "yes")                              \
  X(Rule, phrase_tone, "phrase_tone")               \
  X(Rule, preset_tone, "insert_preset_phrase_tone") \
  X(Rule, boundary_tone, "boundary_tone")
RVM_USES(PhraseFinalTonesUses, PHRASE_FINAL_TONES_USES);

// Run for each syllable the driver handles; the flags of the final word and the final syllable
// decide what is tried. The results of the called rules are ignored, so a phrase tone that is
// declined does not hold back the boundary tone.
bool insert_phrase_final_tones(rvm::Rule& r, const PhraseFinalTonesUses& u) {
  if (u.final_word.get(r) == u.yes.get(r)) {
    // The phrase tone has to come before the preset tone. In a continuation phrase it draws
    // nothing itself but sets the preset pointer, and the next call can then draw that preset in
    // the same syllable.
    r.call(u.phrase_tone);
    r.call(u.preset_tone);
  }
  if (u.final_syll.get(r) == 1) r.call(u.boundary_tone);
  return true;
}
RVM_SHARED(insert_phrase_final_tones);

// eng_phrase_tone(): the phrase tone, on the phrase's last accent (without
// nucleus) or its last syllable.
#define ENG_PHRASE_TONE_USES(X)                                        \
  X(Table<PhraseToneLevels>, phrase_tone_levels, "phrase_tone_levels") \
  X(Stream, phone, "phone")                                            \
  X(Value, nasal, "phone.manner_of_artic=nas")                         \
  X(Short, tone, "nuc_tone_class")                                     \
  X(Short, phr_tone, "phr_tone_class")                                 \
  X(Short, bound_tone, "bound_tone_class")                             \
  X(Short, none, "tone_none")                                          \
  X(Short, tone_h, "tone_H")                                           \
  X(Short, tone_l, "tone_L")                                           \
  X(Short, phrase_class, "phrase_class")                               \
  X(Short, bk, "phr_bk_index")                                         \
  X(Short, exclamation, "pe_exclamation")                              \
  X(Short, word_pos, "nuc_word_pos")                                   \
  X(Short, accent_pos, "accent_syll_pos")                              \
  X(Short, at, "pos_at")                                               \
  X(Short, final_syll, "phr_final_syll")                               \
  X(Ptr, nuc_start, "nuc_start_ptr")                                   \
  X(Ptr, ac_end, "ac_nuc_end_ptr")                                     \
  X(Ptr, phrase_end, "phrase_end_ptr")                                 \
  X(Rule, insert, "insert_f0")                                         \
  X(Rule, continuation_tone, "continuation_phr_phrase_tone")
RVM_USES(EngPhraseToneUses, ENG_PHRASE_TONE_USES);

bool eng_phrase_tone(rvm::Rule& r, const EngPhraseToneUses& u) {
  const bool nucleus = u.tone.get(r) != u.none.get(r);
  const int16_t at = u.at.get(r), h = u.tone_h.get(r), l = u.tone_l.get(r);
  // Without a nucleus the tone belongs to the accented syllable, so other syllables leave here.
  if (!nucleus && u.accent_pos.get(r) != at) return false;
  // The continuation rule is called before the test for the final syllable, because its preset may
  // belong to an earlier syllable of the word. When it returns true it has taken over the phrase
  // tone and this rule draws nothing.
  if (nucleus && (r.call(u.continuation_tone) || u.final_syll.get(r) != 1)) return false;
  const int16_t tone = u.tone.get(r), phr = u.phr_tone.get(r), bound = u.bound_tone.get(r), bk = u.bk.get(r);
  const bool exclamation = u.phrase_class.get(r) == u.exclamation.get(r);
  const bool in_nuclear_word = u.word_pos.get(r) == at;
  // This value stays when none of the branches below applies: the phrase has a nucleus or a
  // boundary tone that is not high, and phones other than nasals stand between ac_end and the
  // phrase end.
  int16_t time = 55;
  if (in_nuclear_word) {
    time = u.accent_pos.get(r) == at && tone == l && phr == h ? 90 : 70;
  } else if (exclamation) {
    time = 10;
  } else if (!nucleus && bound == h) {
    time = 3;
  } else {
    // The nucleus ends the phrase, or only nasals follow it.
    bool ends = r.same(u.ac_end, u.phrase_end);
    // Walks the phones after ac_end, passing over marks and nasals, and tests for the phrase end
    // before each step. If a single [n] is left, the walk goes over it, reaches phrase_end and the
    // time becomes 85; any other phone stops it and the time stays 55.
    if (!ends && r.scan(u.ac_end, u.phone, rvm::rightwards)) {
      for (int guard = 0; guard < 64 && !ends; ++guard) {
        if (r.at(u.phrase_end)) {
          ends = true;
        } else if (r.token_next(u.phone)) {
          if (!(r.is(u.nasal) && r.over_token())) break;
        } else if (!r.over_mark()) {
          break;
        }
      }
    }
    if (ends) time = 85;
  }
  // The level table's cases, in the order of its rows; the last holds
  // otherwise.
  const bool rows[] = {phr == h && tone == l, phr == h, bk > 2, exclamation, !nucleus && bound == h, bk == 2,
                       in_nuclear_word};
  // Finds the first condition that holds. With a phrase tone that is not high, a break index of 3
  // and an exclamation, entries 0 and 1 are false and entry 2 is true, so the row is break_above_2
  // and the exclamation is never reached. The bound is tested first, which keeps the index inside
  // the seven conditions.
  int row = 0;
  while (row < PhraseToneLevels::otherwise && !rows[row]) ++row;
  const int16_t level = u.phrase_tone_levels[static_cast<PhraseToneLevels::Row>(row)].level;
  return target(r, u, u.nuc_start, time, level);
}
RVM_SHARED_LOCALS(eng_phrase_tone, 4);

// continuation_phr_phrase_tone(): a continuation phrase presets its
// phrase tone at the syllable its place names.
#define CONTINUATION_TONE_USES(X)               \
  X(Stream, syllable, "syllable")               \
  X(Short, phrase_class, "phrase_class")        \
  X(Short, continuation, "phr_class_cont_rise") \
  X(Short, word_pos, "nuc_word_pos")            \
  X(Short, at, "pos_at")                        \
  X(Short, preset_time, "preset_tone_time")     \
  X(Short, preset_level, "preset_tone_level")   \
  X(Ptr, preset, "preset_tone_ptr")             \
  X(Ptr, last_accent, "last_accent_ptr")        \
  X(Ptr, word_start, "word_start_ptr")          \
  X(Ptr, phrase_end, "phrase_end_ptr")
RVM_USES(ContinuationToneUses, CONTINUATION_TONE_USES);

// Draws nothing: it records place, time and level for insert_preset_phrase_tone. The true it
// returns tells eng_phrase_tone to leave the phrase tone to that preset.
bool continuation_phr_phrase_tone(rvm::Rule& r, const ContinuationToneUses& u) {
  if (u.phrase_class.get(r) != u.continuation.get(r)) return false;
  u.preset_level.set(r, 25);
  u.preset_time.set(r, 95);
  // The syllable at the word's accent: its end, and how many follow it.
  const rvm::PtrVar end = r.ptr_local();
  // Moves over one syllable from last_accent and keeps the position behind it. When any step
  // fails, `end` holds nothing usable, so the later uses of it all depend on `found`.
  const bool found = r.scan(u.last_accent, u.syllable, rvm::rightwards) && to_next_token(r, u.syllable) &&
                     r.over_token() && r.keep_scan(end);
  const bool accent_last = found && r.same(end, u.phrase_end);
  // In a word other than the nuclear one the preset waits at the word's start. In the nuclear word
  // it waits at the accent if that syllable is the last, and otherwise at the mark beyond the
  // accented syllable's end, so that the following syllable takes it.
  if (u.word_pos.get(r) != u.at.get(r)) {
    u.preset.set(r, u.word_start.get(r));
  } else if (accent_last) {
    u.preset.set(r, u.last_accent.get(r));
  } else if (found) {
    const uint32_t further = r.step(end.get(), u.syllable);
    if (rvm::is_mark(further)) u.preset.set(r, further);
  }
  // The time follows from the syllables left after the accent: none gives 70, exactly one gives 5,
  // and more keep the 95 set above. The check that the scan stands at phrase_end is needed because
  // tokens_until also returns when the scan stops early, and a count of 1 alone would not show
  // that the phrase was finished.
  if (accent_last) {
    u.preset_time.set(r, 70);
  } else if (found && r.scan(end, u.syllable, rvm::rightwards) && tokens_until(r, u.syllable, u.phrase_end) == 1 &&
             r.at(u.phrase_end)) {
    u.preset_time.set(r, 5);
  }
  return true;
}
RVM_SHARED_LOCALS(continuation_phr_phrase_tone, 2);

#define PRESET_TONE_USES(X)                   \
  X(Stream, phone, "phone")                   \
  X(Short, preset_time, "preset_tone_time")   \
  X(Short, preset_level, "preset_tone_level") \
  X(Ptr, preset, "preset_tone_ptr")           \
  X(Ptr, syll_start, "syll_start_ptr")        \
  X(Ptr, nuc_start, "nuc_start_ptr")          \
  X(Rule, insert, "insert_f0")
RVM_USES(PresetToneUses, PRESET_TONE_USES);

bool insert_preset_phrase_tone(rvm::Rule& r, const PresetToneUses& u) {
  // A null pointer means that no preset is waiting.
  if (u.preset.get(r) == 0) return false;
  // Several marks can stand at one boundary, so the preset and the syllable start are compared by
  // boundary and not as equal marks. When they differ the preset stays untouched and can still be
  // drawn in a later syllable.
  if (!same_boundary(r, u.preset.get(r), u.syll_start.get(r), u.phone)) return false;
  // The preset's pointer only chooses the syllable; the target itself is placed at nuc_start. The
  // call has to come before the resets below, since it is given the variables themselves.
  r.call(u.insert, u.nuc_start, u.preset_time, u.preset_level);
  u.preset.set(r, 0u);
  u.preset_time.set(r, 0);
  return u.preset_level.set(r, 0);
}
RVM_SHARED(insert_preset_phrase_tone);

// eng_boundary_tone(): the phrase's last target.
#define ENG_BOUNDARY_TONE_USES(X)             \
  X(Stream, phrase, "inton_phr")              \
  X(Value, question_type, "inton_phr.type=?") \
  X(Short, tone, "nuc_tone_class")            \
  X(Short, phr_tone, "phr_tone_class")        \
  X(Short, bound_tone, "bound_tone_class")    \
  X(Short, none, "tone_none")                 \
  X(Short, tone_h, "tone_H")                  \
  X(Short, tone_l, "tone_L")                  \
  X(Short, tone_lhs, "tone_LHS")              \
  X(Short, phrase_class, "phrase_class")      \
  X(Short, bk, "phr_bk_index")                \
  X(Short, question, "pe_question")           \
  X(Ptr, nuc_start, "nuc_start_ptr")          \
  X(Ptr, phrase_start, "phrase_start_ptr")    \
  X(Rule, insert, "insert_f0")
RVM_USES(EngBoundaryToneUses, ENG_BOUNDARY_TONE_USES);

// Chooses one level by the first case that holds and places it at time 99. Among syllables it is
// reached only in the phrase's final one, through insert_phrase_final_tones.
bool eng_boundary_tone(rvm::Rule& r, const EngBoundaryToneUses& u) {
  const int16_t h = u.tone_h.get(r), tone = u.tone.get(r), phr = u.phr_tone.get(r), bound = u.bound_tone.get(r);
  const int16_t bk = u.bk.get(r);
  int16_t level = 0;
  // This test comes first, so a phrase it accepts gets 150 whatever its class, tones or break
  // index are.
  if (r.native(kavro61_german_is_question, u.phrase_start.get(r)) != 0) {
    level = 150;
  } else if (u.phrase_class.get(r) == u.question.get(r)) {
    level = tone == h || tone == u.tone_lhs.get(r) ? 120 : 150;
  } else if (bound == h) {
    // Scanning leftwards from the phrase start puts the preceding phrase next, and its type is
    // what is tested here, not that of the current phrase.
    const bool after_question = r.scan(u.phrase_start, u.phrase, rvm::leftwards) && to_next_token(r, u.phrase) &&
                                r.is(u.question_type);
    // The order matters when several hold: a phrase without a nucleus that follows a question gets
    // 75, not 47, and a high phrase tone gives 100 in either case.
    level = phr == h ? 100 : after_question ? 75 : tone == u.none.get(r) ? 47 : 35;
  } else if (bound == u.tone_l.get(r) && phr == h) {
    level = 70;
  } else {
    // With no high boundary and no fall from a high phrase tone, the break index alone decides: 3
    // gives -50, 2 gives -35 and 1 gives 0.
    level = bk > 2 ? -50 : bk == 2 ? -35 : 0;
  }
  return target(r, u, u.nuc_start, 99, level);
}
RVM_SHARED_LOCALS(eng_boundary_tone, 4);

// insert_target_t3(): the trailing target waits for its syllable, may move
// one syllable on, and is drawn or dropped there.
#define TARGET_T3_USES(X)                  \
  X(Stream, phone, "phone")                \
  X(Stream, syllable, "syllable")          \
  X(Streams, boundary, "intonation.syllable_edge")              \
  X(Value, sonorant, "phone.sonority=son") \
  X(Short, syll_pos, "nuc_syll_pos")       \
  X(Short, just_after, "pos_just_after")   \
  X(Short, after, "pos_after")             \
  X(Short, final_syll, "phr_final_syll")   \
  X(Short, language, "current_language")   \
  X(Short, english, "lang_english")        \
  X(Short, french, "lang_french")          \
  X(Short, postnuc_level, "postnuc_level") \
  X(Short, t3_time, "t3_target_time")      \
  X(Short, t3_level, "t3_target_level")    \
  X(Ptr, t3, "t3_target_ptr")              \
  X(Ptr, syll_start, "syll_start_ptr")     \
  X(Ptr, syll_end, "syll_end_ptr")         \
  X(Ptr, phrase_rules_end, "phrase_rules_end") \
  X(Rule, insert, "insert_f0")             \
  X(Rule, in_syllable, "in_syllable")
RVM_USES(TargetT3Uses, TARGET_T3_USES);

// The pending target is the pointer together with its time and level, and a null pointer means
// there is none. Each call either draws it, drops it, moves it on or leaves it waiting, so the
// three variables have to be changed together.
bool insert_target_t3(rvm::Rule& r, const TargetT3Uses& u) {
  auto drop = [&] {
    u.t3.set(r, 0u);
    u.t3_time.set(r, 0);
    return u.t3_level.set(r, 0);
  };
  if (u.t3.get(r) == 0) {
    u.t3_time.set(r, 0);
    return u.t3_level.set(r, 0);
  }
  if (r.call(u.in_syllable, u.t3, u.syll_start, u.syll_end)) {
    // The final syllable and the one just after the nucleus do not take a trailing target; it is
    // dropped there before any move or drawing. The position tested is the one
    // init_syll_inton_vars has set for the current syllable.
    if (u.final_syll.get(r) == 1 || u.syll_pos.get(r) == u.just_after.get(r)) return drop();
    const int16_t language = u.language.get(r);
    // A time of 101 or more reaches beyond this syllable. For a target not at syll_end, 130
    // becomes 30 and the pointer moves to the syllable's end; one already there keeps its time.
    // Nothing is drawn in this call.
    if ((language == u.english.get(r) || language == u.french.get(r)) && u.t3_time.get(r) >= 101) {
      if (!r.same(u.t3, u.syll_end)) u.t3_time.set(r, static_cast<int16_t>(u.t3_time.get(r) - 100));
      // On to the end of the syllable, and from a further mark there to
      // just before the next sonorant.
      if (!(r.scan(u.syll_start, u.syllable, rvm::rightwards) && to_next_token(r, u.syllable) && r.over_token() &&
            r.keep_scan(u.t3)))
        return true;
      // Only when another mark follows at this boundary is a sonorant looked for. If a phone that
      // is not sonorant stands before the first sonorant, the target moves to the end of that
      // phone; a result of 0 leaves it at the syllable's end.
      if (rvm::is_mark(r.step(u.t3.get(r), u.phone)))
        if (const uint32_t sonorant = next_sonorant_start(r, u, u.t3.get(r)); sonorant != 0)
          u.t3.set(r, sonorant);
      return true;
    }
    const uint32_t further = r.step(u.t3.get(r), u.phone);
    // A target that is not synced with the syllable edge goes on to the next mark if one follows
    // directly; a phone there leaves it in place.
    if (!r.synced(u.t3, u.boundary) && rvm::is_mark(further)) u.t3.set(r, further);
    // After the nucleus the level the accent left is replaced by that of the postnuclear stretch,
    // while the time is kept. This has to precede the insert, which is given the variable.
    if (u.syll_pos.get(r) == u.after.get(r)) u.t3_level.set(r, u.postnuc_level.get(r));
    r.call(u.insert, u.t3, u.t3_time, u.t3_level);
    return drop();
  }
  // Before this syllable: a target left at the start of the previous
  // syllable's last phone has missed its place.
  const rvm::PtrVar last_phone = r.ptr_local();
  // The last two conditions require a syllable directly before this one. If any condition fails,
  // the target is not taken as missed and stays pending for a later call.
  if (r.scan(u.syll_start, u.phone, rvm::leftwards) && to_next_token(r, u.phone) && r.over_token() &&
      r.keep_scan(last_phone) && r.same(u.t3, last_phone) && r.scan(u.syll_start, u.syllable, rvm::leftwards) &&
      r.token_next(u.syllable))
    return drop();
  return true;
}
RVM_SHARED_LOCALS(insert_target_t3, 2);

}  // namespace lang_common::intonation
