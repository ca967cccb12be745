// The speech stage's variables of a word and a syllable, in the form the
// Spanish programs bind (its word-end phones and, in Castilian, the first
// syllable's acoustic nucleus kept at the second): for each word its place
// in its phrase, its voices, stress and most stressed syllable; for each
// syllable its place in its word and phrase, its stress and its nucleus
// cleared for the nucleus finder. The English programs' form of the two
// rules is syllable_vars.cpp and word_vars.cpp.
#include "Engine/Languages/common/speech/speech_rules.h"
#include "Engine/Languages/common/speech/speech_steps.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::speech::spanish_form {
namespace {

void put(rvm::Rule& r, const rvm::use::Ptr& p, uint32_t mark) {
  rvm::set_var_word(p.cell(r), static_cast<int32_t>(mark));
}

#define SPANISH_WORD_VARS_USES(X)                                   \
  X(Stream, phone, "phone")                                 \
  X(Stream, word, "word")                                   \
  X(Stream, klatt, "klatt")                                 \
  X(Stream, phrase, "inton_phr")                            \
  X(Field, stress_level, "word.stress_level")               \
  X(Text, word_end_phones, "speech.word_end")               \
  X(Ptr, word_start, "sp_word_ptr")                         \
  X(Ptr, word_end, "speech_word_end")                       \
  X(Ptr, syll_word_end, "speech_word_syll_end")             \
  X(Ptr, mark_a, "prev_syll_mark_a")                        \
  X(Ptr, mark_b, "prev_syll_mark_b")                        \
  X(Token, voice, "klatt_tok")                              \
  X(Token, prev_voice, "klatt_tok_prev")                    \
  X(Token, next_voice, "klatt_tok_next")                    \
  X(TokenField, voice_stretch, "klatt_tok.stretch_fac")     \
  X(TokenField, next_stretch, "klatt_tok_next.stretch_fac") \
  X(Real, stretch_start, "stretch_at_start")                \
  X(Real, stretch_end, "stretch_at_end")                    \
  X(Short, phr_initial, "phrase_initial_word")              \
  X(Short, phr_final, "phrase_final_word")                  \
  X(Short, sent_initial, "sent_initial_word")               \
  X(Short, end_match, "word_end_match")                     \
  X(Short, klatt_lookup, "klatt_lookup_done")               \
  X(Short, word_stress, "word_stress")                      \
  X(Short, stress_copy, "word_stress_copy")                 \
  X(Short, pos, "syll_word_pos")                            \
  X(Short, before, "pos_before")                            \
  X(Short, count, "word_syll_count")                        \
  X(Short, word_final, "word_final_syll")                   \
  X(Short, end_match_syll, "word_end_match_syll")           \
  X(Short, yes, "yes")                                      \
  X(Short, no, "no")                                        \
  X(Short, language, "cur_lang")                            \
  X(Short, chinese, "lang_chinese")                         \
  X(Rule, phrase_vars, "init_phrase_vars")                  \
  X(Rule, word_ptrs, "set_syll_stream_word_ptrs")           \
  X(Rule, most_stressed, "find_most_stressed_syll")
RVM_USES(WordVarsUses, SPANISH_WORD_VARS_USES);

// init_word_vars(): the word's flags, voices, stress and most stressed
// syllable; fails when the word's syllable marks cannot be set.
bool init_word_vars(rvm::Rule& r, const WordVarsUses& u) {
  const int16_t yes = u.yes.get(r), no = u.no.get(r);
  // 1.
  for (const rvm::use::Short* f : {&u.phr_initial, &u.phr_final, &u.end_match, &u.klatt_lookup, &u.sent_initial})
    f->set(r, no);
  // 2. the first word of a phrase
  if (r.scan(u.word_start, u.phrase, rvm::rightwards, rvm::unfenced)) r.call(u.phrase_vars);
  // 3. the voices move on a word; the voice after a word is the one that
  // starts at its end. A sentence's first word finds the voice of its
  // start itself, since no word before it left one.
  auto voice_after = [&](const rvm::use::Ptr& p) {
    return r.scan(p, u.klatt, rvm::rightwards, rvm::unfenced) && r.token_next(u.klatt) && r.over_token() &&
           r.keep_token(u.next_voice);
  };
  if (u.sent_initial.get(r) == yes) voice_after(u.word_start);
  r.copy_token(u.prev_voice, u.voice);
  r.copy_token(u.voice, u.next_voice);
  voice_after(u.word_end);
  u.stretch_start.set(r, rvm::Real(u.voice_stretch.get(r)));
  u.stretch_end.set(r, rvm::Real(u.next_stretch.get(r)));
  // 4.
  if (!r.call(u.word_ptrs)) return false;
  // 5.
  const uint32_t w = u.word_start.get(r) != 0 ? r.step(u.word_start.get(r), u.word) : 0;
  if (rvm::is_token(w)) {
    const int16_t level = static_cast<int16_t>(r.field(w, u.stress_level));
    u.word_stress.set(r, level);
    u.stress_copy.set(r, level);
  }
  // 6.
  if (u.language.get(r) != u.chinese.get(r) && u.word_stress.get(r) >= 0) r.call(u.most_stressed);
  // 7.
  if (r.scan(u.syll_word_end, u.phrase, rvm::rightwards, rvm::unfenced)) u.phr_final.set(r, yes);
  // 8. the word-end phones follow (over empty spans)
  if (u.word_end.get(r) != 0) {
    const uint32_t next = r.token_after(u.word_end.get(r), u.phone);
    if (r.token_named(next, u.word_end_phones)) u.end_match.set(r, yes);
  }
  // 9.
  u.pos.set(r, u.before.get(r));
  u.count.set(r, 0);
  u.word_final.set(r, no);
  u.end_match_syll.set(r, no);
  put(r, u.mark_a, 0);
  put(r, u.mark_b, 0);
  return true;
}

#define SPANISH_SYLL_VARS_USES(X)                               \
  X(Stream, syllable, "syllable")                       \
  X(Ptr, syll_start, "syll_start")                      \
  X(Ptr, syll_end, "syll_end")                          \
  X(Ptr, syll_word_end, "speech_word_syll_end")         \
  X(Ptr, nuc_start, "nuc_start")                        \
  X(Ptr, nuc_end, "nuc_end")                            \
  X(Ptr, prev_nuc_end, "prev_nuc_end")                  \
  X(Ptr, ac_start, "acoustic_nuc_start_mark")           \
  X(Ptr, ac_end, "acoustic_nuc_end_mark")               \
  X(Ptr, prev_ac_start, "prev_acoustic_nuc_start")      \
  X(Ptr, prev_ac_end, "prev_acoustic_nuc_end")          \
  X(Ptr, mark_a, "prev_syll_mark_a")                    \
  X(Ptr, mark_b, "prev_syll_mark_b")                    \
  X(Ptr, stressed, "stressed_syll_ptr")                 \
  X(Short, count, "word_syll_count")                    \
  X(Short, phrase_count, "phrase_syll_count")           \
  X(Short, word_final, "word_final_syll")               \
  X(Short, phr_final_word, "phrase_final_word")         \
  X(Short, phr_final, "phrase_final_syll")              \
  X(Short, end_match, "word_end_match")                 \
  X(Short, end_match_syll, "word_end_match_syll")       \
  X(Short, syll_stress, "syll_stress")                  \
  X(Short, unstressed, "syll_unstressed")               \
  X(Short, word_stress, "word_stress")                  \
  X(Short, stress_copy, "word_stress_copy")             \
  X(Short, pos, "syll_word_pos")                        \
  X(Short, before, "pos_before")                        \
  X(Short, just_before, "pos_just_before")              \
  X(Short, at, "pos_at")                                \
  X(Short, just_after, "pos_just_after")                \
  X(Short, after, "pos_after")                          \
  X(Short, yes, "yes")                                  \
  X(Short, no, "no")                                    \
  X(Short, language, "cur_lang")                        \
  X(Short, chinese, "lang_chinese")                     \
  X(Short, dialect, "cur_dialect")                      \
  X(Short, castilian, "castilian_dialect")
RVM_USES(SyllVarsUses, SPANISH_SYLL_VARS_USES);

// init_syll_vars(): the syllable between syll_start and syll_end.
bool init_syll_vars(rvm::Rule& r, const SyllVarsUses& u) {
  const int16_t yes = u.yes.get(r), no = u.no.get(r);
  // 1. the previous syllable's acoustic nucleus and nucleus end are kept;
  // this one's are found anew
  put(r, u.prev_ac_start, u.ac_start.get(r));
  put(r, u.prev_ac_end, u.ac_end.get(r));
  put(r, u.prev_nuc_end, u.nuc_end.get(r));
  for (const rvm::use::Ptr* p : {&u.ac_start, &u.ac_end, &u.nuc_start, &u.nuc_end}) put(r, *p, 0);
  // 2. Castilian keeps the first syllable's acoustic nucleus at the second
  u.count.set(r, static_cast<int16_t>(u.count.get(r) + 1));
  if (u.dialect.get(r) == u.castilian.get(r) && u.count.get(r) == 2) {
    put(r, u.mark_a, u.prev_ac_start.get(r));
    put(r, u.mark_b, u.prev_ac_end.get(r));
  }
  // 3.
  u.phrase_count.set(r, static_cast<int16_t>(u.phrase_count.get(r) + 1));
  // 4. the word's last syllable
  const uint32_t end = u.syll_end.get(r);
  if (end != 0 && r.same(u.syll_end, u.syll_word_end)) {
    u.word_final.set(r, yes);
    if (u.phr_final_word.get(r) == yes) u.phr_final.set(r, 1);
    if (u.end_match.get(r) == yes) u.end_match_syll.set(r, yes);
  }
  // 5. the syllable's stress: its token's value
  const uint32_t start = u.syll_start.get(r);
  const uint32_t token = start != 0 ? r.step(start, u.syllable) : 0;
  const int16_t stress = rvm::is_token(token) ? pvv::load<int16_t>(rvm::tok_data(token)) : 0;
  u.syll_stress.set(r, stress);
  u.unstressed.set(r, stress == 0 || u.stress_copy.get(r) < 0 ? yes : no);
  // 6. where it stands relative to the word's most stressed syllable
  if (u.language.get(r) != u.chinese.get(r) && u.word_stress.get(r) >= 0)
    advance_stress_position(r, u, u.stressed, start, end);
  return true;
}

}  // namespace

RVM_SHARED(init_word_vars);
RVM_SHARED(init_syll_vars);

}  // namespace lang_common::speech::spanish_form
