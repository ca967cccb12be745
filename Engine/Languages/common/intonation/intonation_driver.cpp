// The intonation of a syllable: the phrase, word and syllable state (the
// nucleus of the phrase and where the current word and syllable stand
// relative to it), and the one accent rule the syllable takes.
#include "Engine/Languages/common/intonation/intonation_chart.h"
#include "Engine/Languages/common/intonation/intonation_rules.h"
#include "Engine/Runtime/hooks/rvm_rule_hooks.h"

namespace lang_common::intonation {

#define INTONATION_USES(X)                            \
  X(Short, in_word, "syll_num_in_word")               \
  X(Short, in_phrase, "syll_num_in_phrase")           \
  X(Short, word_final, "word_final_syll")             \
  X(Short, yes, "yes")                                \
  X(Short, syll_pos, "nuc_syll_pos")                  \
  X(Short, tone, "nuc_tone_class")                    \
  X(Short, at, "pos_at")                              \
  X(Short, just_after, "pos_just_after")              \
  X(Short, before, "pos_before")                      \
  X(Short, none, "tone_none")                         \
  X(Rule, new_voice, "add_f0_for_new_voice")          \
  X(Rule, phrase_vars, "init_phrase_inton_vars")      \
  X(Rule, word_vars, "init_word_inton_vars")          \
  X(Rule, syll_vars, "init_syll_inton_vars")          \
  X(Rule, initial, "phr_initial_F0")                  \
  X(Rule, target, "is_target_syll")                   \
  X(Rule, nuclear, "nucl_f0")                         \
  X(Rule, prenuclear, "prenucl_f0")                   \
  X(Rule, postnuclear, "postnucl_f0")                 \
  X(Rule, first_postnuclear, "first_postnucl_accent") \
  X(Rule, t3, "insert_target_t3")                     \
  X(Rule, final_tones, "insert_phrase_final_tones")   \
  X(Rule, next_voice, "add_f0_for_next_voice")
RVM_USES(IntonationUses, INTONATION_USES);

bool generate_intonation(rvm::Rule& r, const IntonationUses& u) {
  const bool word_start = u.in_word.get(r) == 1, phrase_start = u.in_phrase.get(r) == 1;
  if (word_start) r.call(u.new_voice);
  if (phrase_start) r.call(u.phrase_vars);
  if (word_start) r.call(u.word_vars);
  r.call(u.syll_vars);
  if (phrase_start) r.call(u.initial);
  if (r.call(u.target)) {
    const int16_t pos = u.syll_pos.get(r);
    if (pos == u.at.get(r))
      r.call(u.nuclear);
    else if (pos == u.just_after.get(r) || u.tone.get(r) == u.none.get(r) || pos != u.before.get(r))
      r.call(u.postnuclear);
    else
      r.call(u.prenuclear);
  }
  r.call(u.first_postnuclear);
  r.call(u.t3);
  r.call(u.final_tones);
  if (u.word_final.get(r) == u.yes.get(r)) r.call(u.next_voice);
  return true;
}
RVM_SHARED(generate_intonation);

#define PHRASE_INTON_USES(X)                    \
  X(Short, word_pos, "nuc_word_pos")            \
  X(Short, syll_pos, "nuc_syll_pos")            \
  X(Short, before, "pos_before")                \
  X(Short, postnuc_level, "postnuc_level")      \
  X(Short, accent_state, "prenuc_accent_state") \
  X(Short, postnuc_span, "postnuc_span")        \
  X(Ptr, phrase_start, "phrase_start_ptr")      \
  X(Ptr, phrase_end, "phrase_end_ptr")          \
  X(Short, nsylls, "est_nsylls")                \
  X(Short, tone, "nuc_tone_class")              \
  X(Short, phr_tone, "phr_tone_class")          \
  X(Short, bound_tone, "bound_tone_class")      \
  X(Short, tone_h, "tone_H")                    \
  X(Short, tone_l, "tone_L")                    \
  X(Short, none, "tone_none")                   \
  X(Short, nwords, "phr_nwords")                \
  X(Rule, estimate, "estimate_nsylls")          \
  X(Rule, voice_vars, "init_voice_vars")        \
  X(Rule, nucleus, "init_nuclwrd_vars")         \
  X(Rule, count_words, "num_words_in_range")
RVM_USES(PhraseIntonUses, PHRASE_INTON_USES);

// The French form: the phrase's emphatic-accent flag starts again (the
// peaks and the low tones set it; a strong peak must not lower the peaks
// of the next phrase), the English programs' accent count and level scale
// are not kept, and a question keeps the tones its phrase and its nucleus
// carry (the French question contours are drawn by the French tone rules
// from them, not by the English low-high ending).
// What the French and Italian forms both read.
#define ROMANCE_PHRASE_INTON_USES(X)         \
  X(Short, word_pos, "nuc_word_pos")         \
  X(Short, syll_pos, "nuc_syll_pos")         \
  X(Short, before, "pos_before")             \
  X(Short, postnuc_level, "postnuc_level")   \
  X(Ptr, phrase_start, "phrase_start_ptr")   \
  X(Ptr, phrase_end, "phrase_end_ptr")       \
  X(Short, nsylls, "est_nsylls")             \
  X(Short, tone, "nuc_tone_class")           \
  X(Short, none, "tone_none")                \
  X(Short, nwords, "phr_nwords")             \
  X(Rule, estimate, "estimate_nsylls")       \
  X(Rule, voice_vars, "init_voice_vars")     \
  X(Rule, nucleus, "init_nuclwrd_vars")      \
  X(Rule, count_words, "num_words_in_range")
#define FRENCH_PHRASE_INTON_USES(X) ROMANCE_PHRASE_INTON_USES(X) X(Short, emphatic, "emphatic_accent_seen")
RVM_USES(FrenchPhraseIntonUses, FRENCH_PHRASE_INTON_USES);

// The Italian form: the peak flag and the first-high state of the
// English form both start again, and the pending third target's placing.
#define ITALIAN_PHRASE_INTON_USES(X)                                                        \
  ROMANCE_PHRASE_INTON_USES(X) X(Short, emphatic, "high_peak_placed")                       \
  X(Short, accent_state, "first_high_pending") X(Short, postnuc_span, "postnuc_step")       \
  X(Short, t3_done, "t3_done")
RVM_USES(ItalianPhraseIntonUses, ITALIAN_PHRASE_INTON_USES);

template <class U>
bool init_phrase_inton_body(rvm::Rule& r, const U& u) {
  u.word_pos.set(r, u.before.get(r));
  u.syll_pos.set(r, u.before.get(r));
  u.postnuc_level.set(r, -1);
  if constexpr (requires { u.emphatic; }) u.emphatic.set(r, int16_t{0});
  if constexpr (requires { u.accent_state; }) u.accent_state.set(r, 1);
  if constexpr (requires { u.postnuc_span; }) u.postnuc_span.set(r, 25);
  if constexpr (requires { u.t3_done; }) u.t3_done.set(r, int16_t{0});
  const rvm::PtrVar end = r.ptr_local();
  rvm::set_var_word(end.at, static_cast<int32_t>(u.phrase_end.get(r)));
  r.call(u.estimate, u.phrase_start, end, u.nsylls);
  r.call(u.voice_vars);
  r.call(u.nucleus);
  if constexpr (requires { u.tone_h; }) {
    // A question ends low-high whatever tones its phrase carries.
    int16_t nuc = 0, phr = 0, bound = 0;
    if (r.native(kavro61_german_question_tones, u.phrase_start.get(r), u.tone_h.get(r), u.tone_l.get(r), &nuc,
                 &phr, &bound) != 0) {
      u.tone.set(r, nuc);
      u.phr_tone.set(r, phr);
      u.bound_tone.set(r, bound);
    }
  }
  if (u.tone.get(r) == u.none.get(r)) r.call(u.count_words, u.phrase_start, u.phrase_end, u.nwords);
  return true;
}

bool init_phrase_inton_vars(rvm::Rule& r, const PhraseIntonUses& u) { return init_phrase_inton_body(r, u); }
RVM_SHARED_LOCALS(init_phrase_inton_vars, 2);

namespace french_form {
bool init_phrase_inton_vars(rvm::Rule& r, const FrenchPhraseIntonUses& u) { return init_phrase_inton_body(r, u); }
RVM_SHARED_LOCALS(init_phrase_inton_vars, 2);
}  // namespace french_form

namespace italian_form {
bool init_phrase_inton_vars(rvm::Rule& r, const ItalianPhraseIntonUses& u) { return init_phrase_inton_body(r, u); }
RVM_SHARED_LOCALS(init_phrase_inton_vars, 2);
}  // namespace italian_form

// The rows both forms read: the phrase and its nuclear word, their tone
// and accent values, and where the nucleus stands.
#define NUCLEAR_WORD_COMMON_USES(X)                     \
  X(Stream, phrase, "inton_phr")                        \
  X(Stream, word, "word")                               \
  X(Streams, fence, "intonation.phrase_edge")           \
  X(Value, no_tone, "inton_phr.nuc_tone=none")          \
  X(Value, no_tone_zero, "inton_phr.nuc_tone=noneZero") \
  X(Field, level, "word.stress_level")                  \
  X(Field, accent, "word.acc_valu")                     \
  X(Value, acc_h, "word.acc_valu=h")                    \
  X(Value, acc_l, "word.acc_valu=l")                    \
  X(Value, acc_lsh, "word.acc_valu=lsh")                \
  X(Value, acc_lhs, "word.acc_valu=lhs")                \
  X(Value, acc_hsl, "word.acc_valu=hsl")                \
  X(Value, acc_hls, "word.acc_valu=hls")                \
  X(Ptr, phrase_start, "phrase_start_ptr")              \
  X(Ptr, phrase_end, "phrase_end_ptr")                  \
  X(Ptr, nuc_word, "nuc_word_ptr")                      \
  X(Short, tone, "nuc_tone_class")                      \
  X(Short, syll_pos, "nuc_syll_pos")                    \
  X(Short, word_pos, "nuc_word_pos")

#define NUCLEAR_WORD_USES(X)                            \
  NUCLEAR_WORD_COMMON_USES(X)                           \
  X(Short, after, "pos_after")                          \
  X(Short, none, "tone_none")                           \
  X(Short, tone_h, "tone_H")                            \
  X(Short, tone_l, "tone_L")                            \
  X(Short, tone_lsh, "tone_LSH")                        \
  X(Short, tone_lhs, "tone_LHS")                        \
  X(Short, tone_hsl, "tone_HSL")                        \
  X(Short, tone_hls, "tone_HLS")                        \
  X(Short, accent_level, "accent_stress_level")         \
  X(Short, language, "current_language")                \
  X(Short, german, "lang_german")
RVM_USES(NuclearWordUses, NUCLEAR_WORD_USES);

// The French form: the tone kinds and places are the codes the French
// variables hold, a nuclear word whose accent value is none of the six
// keeps the kind the phrase before left (in French only), and whether the
// nucleus is emphatic (stressed beyond the threshold) is kept.
#define FRENCH_NUCLEAR_WORD_USES(X)                     \
  NUCLEAR_WORD_COMMON_USES(X)                           \
  X(Short, accent_level, "accent_stress_level")         \
  X(Short, language, "lang_id")                         \
  X(Short, french, "lang_french")                       \
  X(Short, emphatic, "nucl_is_emphatic")
RVM_USES(FrenchNuclearWordUses, FRENCH_NUCLEAR_WORD_USES);

template <class U>
bool init_nuclwrd_body(rvm::Rule& r, const U& u) {
  constexpr bool french_form = requires { u.emphatic; };
  // none, h, l, lsh, lhs, hsl, hls, and the place after the nucleus.
  int16_t codes[] = {0, 2, 3, 4, 5, 6, 7}, after = 4;
  if constexpr (!french_form) {
    const rvm::use::Short* named[] = {&u.none,     &u.tone_h,   &u.tone_l,  &u.tone_lsh,
                                      &u.tone_lhs, &u.tone_hsl, &u.tone_hls};
    for (int i = 0; i < 7; ++i) codes[i] = named[i]->get(r);
    after = u.after.get(r);
  }
  u.nuc_word.set(r, 0u);
  if (r.scan(u.phrase_start, u.phrase, rvm::rightwards) && r.token_next(u.phrase) &&
      (r.is(u.no_tone) || r.is(u.no_tone_zero))) {
    u.tone.set(r, codes[0]);
    u.syll_pos.set(r, after);
    u.word_pos.set(r, after);
    if constexpr (french_form) u.emphatic.set(r, int16_t{0});
    return u.nuc_word.set(r, u.phrase_start.get(r));
  }
  // The last word of the phrase stressed enough to carry the nucleus.
  // German counts its levels from 0, the level of a word left without an
  // accent: its nucleus is the last word above that level, never a
  // trailing unaccented verb that would take the fall from the word the
  // phrase's stress chose.
  bool strictly_above = false;
  if constexpr (!french_form) strictly_above = u.language.get(r) == u.german.get(r);
  int32_t accent = -1, nucleus_level = rvm::kUndefinedInt;
  r.fence(u.fence);
  if (r.scan(u.phrase_end, u.word, rvm::leftwards)) {
    for (int guard = 0; guard < 256 && to_next_token(r, u.word); ++guard) {
      const int32_t level = field_at_scan(r, u.level);
      const int32_t value = field_at_scan(r, u.accent);
      if (!r.over_token()) break;
      if (level != rvm::kUndefinedInt &&
          (strictly_above ? level > u.accent_level.get(r) : level >= u.accent_level.get(r))) {
        r.keep_scan(u.nuc_word);
        accent = value;
        nucleus_level = level;
        break;
      }
    }
  }
  const rvm::use::Value* values[] = {&u.acc_h, &u.acc_l, &u.acc_lsh, &u.acc_lhs, &u.acc_hsl, &u.acc_hls};
  int16_t tone = -1;
  for (int i = 0; i < 6; ++i)
    if (accent == values[i]->value) tone = codes[i + 1];
  if constexpr (french_form) {
    u.emphatic.set(r, static_cast<int16_t>(nucleus_level != rvm::kUndefinedInt && nucleus_level > u.accent_level.get(r)));
    if (tone < 0 && u.language.get(r) == u.french.get(r)) return true;
  }
  return u.tone.set(r, tone < 0 ? codes[1] : tone);
}

bool init_nuclwrd_vars(rvm::Rule& r, const NuclearWordUses& u) { return init_nuclwrd_body(r, u); }
RVM_SHARED(init_nuclwrd_vars);

namespace french_form {
bool init_nuclwrd_vars(rvm::Rule& r, const FrenchNuclearWordUses& u) { return init_nuclwrd_body(r, u); }
RVM_SHARED(init_nuclwrd_vars);
}  // namespace french_form

#define WORD_INTON_USES(X)               \
  X(Short, language, "current_language") \
  X(Short, german, "lang_german")        \
  X(Ptr, t3, "t3_target_ptr")            \
  X(Short, word_pos, "nuc_word_pos")     \
  X(Short, at, "pos_at")                 \
  X(Short, after, "pos_after")           \
  X(Ptr, word_start, "word_start_ptr")   \
  X(Ptr, nuc_word, "nuc_word_ptr")
RVM_USES(WordIntonUses, WORD_INTON_USES);

bool init_word_inton_vars(rvm::Rule& r, const WordIntonUses& u) {
  if (u.language.get(r) == u.german.get(r)) u.t3.set(r, 0u);
  const int16_t pos = u.word_pos.get(r);
  if (pos == u.at.get(r))
    u.word_pos.set(r, u.after.get(r));
  else if (pos != u.after.get(r) && u.nuc_word.get(r) != 0 && r.same(u.word_start, u.nuc_word))
    u.word_pos.set(r, u.at.get(r));
  return true;
}
RVM_SHARED(init_word_inton_vars);

#define SYLL_INTON_USES(X)                \
  X(Ptr, t1, "t1_target_ptr")             \
  X(Ptr, t2, "t2_target_ptr")             \
  X(Short, syll_pos, "nuc_syll_pos")      \
  X(Short, word_pos, "nuc_word_pos")      \
  X(Short, accent_pos, "accent_syll_pos") \
  X(Short, at, "pos_at")                  \
  X(Short, just_after, "pos_just_after")  \
  X(Short, after, "pos_after")
RVM_USES(SyllIntonUses, SYLL_INTON_USES);
// The French form: the positions are the codes the French variables hold
// (2 the nuclear syllable, 3 the next, 4 the later ones), and the French
// syllable state follows, with no fence of the caller's left.
#define FRENCH_SYLL_INTON_USES(X)                       \
  X(Ptr, t1, "t1_target_ptr")                           \
  X(Ptr, t2, "t2_target_ptr")                           \
  X(Short, syll_pos, "nuc_syll_pos")                    \
  X(Short, word_pos, "nuc_word_pos")                    \
  X(Short, accent_pos, "syll_pos")                      \
  X(Short, language, "cur_language")                    \
  X(Short, french, "lang_french")                       \
  X(Rule, french_vars, "init_fren_syll_inton_vars")
RVM_USES(FrenchSyllIntonUses, FRENCH_SYLL_INTON_USES);

template <class U>
bool init_syll_inton_body(rvm::Rule& r, const U& u) {
  u.t1.set(r, 0u);
  u.t2.set(r, 0u);
  int16_t at = 2, just_after = 3, after = 4;
  if constexpr (requires { u.at; }) {
    at = u.at.get(r);
    just_after = u.just_after.get(r);
    after = u.after.get(r);
  }
  const int16_t pos = u.syll_pos.get(r);
  if (pos == at)
    u.syll_pos.set(r, just_after);
  else if (pos == just_after)
    u.syll_pos.set(r, after);
  else if (u.accent_pos.get(r) == at && u.word_pos.get(r) == at)
    u.syll_pos.set(r, at);
  if constexpr (requires { u.french_vars; }) {
    r.clear_fence();
    if (u.language.get(r) == u.french.get(r)) r.call(u.french_vars);
  }
  return true;
}

bool init_syll_inton_vars(rvm::Rule& r, const SyllIntonUses& u) { return init_syll_inton_body(r, u); }
RVM_SHARED(init_syll_inton_vars);

namespace french_form {
bool init_syll_inton_vars(rvm::Rule& r, const FrenchSyllIntonUses& u) { return init_syll_inton_body(r, u); }
RVM_SHARED(init_syll_inton_vars);
}  // namespace french_form

// is_target_syll(): every primary-stressed syllable, except that the
// nuclear word's accent target is its last primary-stressed one only.
#define TARGET_SYLL_USES(X)               \
  X(Short, word_pos, "nuc_word_pos")      \
  X(Short, accent_pos, "accent_syll_pos") \
  X(Short, at, "pos_at")                  \
  X(Short, stress, "syll_stress")
RVM_USES(TargetSyllUses, TARGET_SYLL_USES);

bool is_target_syll(rvm::Rule& r, const TargetSyllUses& u) {
  return u.stress.get(r) == 1 && (u.word_pos.get(r) != u.at.get(r) || u.accent_pos.get(r) == u.at.get(r));
}
RVM_SHARED(is_target_syll);

}  // namespace lang_common::intonation
