// The speech stage's variables: for each word its place in its phrase,
// its voices, stress and most stressed syllable; for each syllable its
// place in its word and phrase, its stress and its nucleus cleared for the
// nucleus finder; for each phrase its codes; for each word of the
// intonation pass its place relative to the nuclear word.
#include <utility>

#include "Engine/Languages/enus61/speech/speech_rules.h"
#include "Engine/Languages/eses61/speech/speech.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace eses61::speech {
namespace {

void put(rvm::Rule& r, const rvm::use::Ptr& p, uint32_t mark) {
  rvm::set_var_word(p.cell(r), static_cast<int32_t>(mark));
}

#define WORD_VARS_USES(X)                                   \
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
RVM_USES(WordVarsUses, WORD_VARS_USES);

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

#define SYLL_VARS_USES(X)                               \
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
RVM_USES(SyllVarsUses, SYLL_VARS_USES);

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
    enus61::speech::advance_stress_position(r, u, u.stressed, start, end);
  return true;
}

// init_phr_feature_vars(): the codes of the phrase that starts at
// phr_start_mark, from its token, which is kept whole. A phrase of type
// ")" keeps the type code of the phrase before it.
#define PHR_FEATURE_USES(X)                        \
  X(Stream, phrase, "inton_phr")                   \
  X(Field, bk_index, "inton_phr.bk_index")         \
  X(Value, comma, "inton_phr.type=,")              \
  X(Value, wh, "inton_phr.type=wh?")               \
  X(Value, alt, "inton_phr.type=alt?")             \
  X(Value, period, "inton_phr.type=.")             \
  X(Value, semicolon, "inton_phr.type=;")          \
  X(Value, question, "inton_phr.type=?")           \
  X(Value, question2, "inton_phr.type=??")         \
  X(Value, exclam, "inton_phr.type=!")             \
  X(Value, exclam2, "inton_phr.type=!!")           \
  X(Value, phr_h, "inton_phr.phr_tone=h")          \
  X(Value, phr_l, "inton_phr.phr_tone=l")          \
  X(Value, bound_h, "inton_phr.bound_tone=hb")     \
  X(Value, bound_l, "inton_phr.bound_tone=lb")     \
  X(Ptr, start, "phr_start_mark")                  \
  X(Token, token, "phr_token")                     \
  X(Short, type_code, "phr_type_code")             \
  X(Short, tone_code, "phr_tone_code")             \
  X(Short, bound_code, "bound_tone_code")          \
  X(Short, bk, "phr_bk_index")                     \
  X(Short, comma_type, "comma_type")               \
  X(Short, period_type, "period_type")             \
  X(Short, question_type, "question_type")         \
  X(Short, exclam_type, "exclam_type")             \
  X(Short, wh_type, "wh_question_type")            \
  X(Short, tone_none, "tone_none")                 \
  X(Short, tone_H, "tone_H")                       \
  X(Short, tone_L, "tone_L")
RVM_USES(PhrFeatureUses, PHR_FEATURE_USES);

bool init_phr_feature_vars(rvm::Rule& r, const PhrFeatureUses& u) {
  r.clear_fence();
  if (!(r.scan(u.start, u.phrase, rvm::rightwards) && r.token_next(u.phrase))) return true;
  const uint32_t t = r.token_at_scan(u.phrase);
  r.over_token();
  r.keep_token(u.token);
  // The type code by the phrase's type: an alternative question is said
  // as a statement, a wh-question has its own.
  const rvm::Row<const rvm::use::Short*> types[] = {
      {rvm::is(u.comma), &u.comma_type},       {rvm::is(u.wh), &u.wh_type},
      {rvm::is(u.alt), &u.period_type},        {rvm::is(u.period), &u.period_type},
      {rvm::is(u.semicolon), &u.period_type},  {rvm::is(u.question), &u.question_type},
      {rvm::is(u.question2), &u.question_type}, {rvm::is(u.exclam), &u.exclam_type},
      {rvm::is(u.exclam2), &u.exclam_type},
  };
  const rvm::Row<const rvm::use::Short*> tones[] = {{rvm::is(u.phr_h), &u.tone_H}, {rvm::is(u.phr_l), &u.tone_L},
                                                    {rvm::otherwise, &u.tone_none}};
  const rvm::Row<const rvm::use::Short*> bounds[] = {{rvm::is(u.bound_h), &u.tone_H}, {rvm::is(u.bound_l), &u.tone_L},
                                                     {rvm::otherwise, &u.tone_none}};
  auto place = [&] { return r.scan(u.start, u.phrase, rvm::rightwards) && r.token_next(u.phrase); };
  if (const auto* row = rvm::first_row(r, types, place)) u.type_code.set(r, row->value->get(r));
  u.tone_code.set(r, rvm::first_row(r, tones, place)->value->get(r));
  u.bound_code.set(r, rvm::first_row(r, bounds, place)->value->get(r));
  u.bk.set(r, static_cast<int16_t>(r.field(t, u.bk_index)));
  return true;
}

// init_word_inton_vars(): 0 before the nuclear word, 2 on it, 4 after it.
#define WORD_INTON_USES(X)                 \
  X(Ptr, word_start, "speech_word_start")  \
  X(Ptr, nuclear, "nucl_word_mark")        \
  X(Short, pos, "word_inton_pos")
RVM_USES(WordIntonUses, WORD_INTON_USES);

bool init_word_inton_vars(rvm::Rule& r, const WordIntonUses& u) {
  r.clear_fence();
  const int16_t pos = u.pos.get(r);
  if (pos == 2)
    u.pos.set(r, int16_t{4});
  else if (pos != 4 && u.word_start.get(r) != 0 && u.nuclear.get(r) != 0 && r.same(u.word_start, u.nuclear))
    u.pos.set(r, int16_t{2});
  return true;
}

// init_syll_acoustic_vars(): the sonorant amplitude rule has not run for
// the syllable yet.
#define SYLL_ACOUSTIC_USES(X) X(Short, flag, "syll_son_amp_flag")
RVM_USES(SyllAcousticUses, SYLL_ACOUSTIC_USES);

bool init_syll_acoustic_vars(rvm::Rule& r, const SyllAcousticUses& u) { return u.flag.set(r, int16_t{0}); }

}  // namespace

RVM_SHARED(init_word_vars);
RVM_SHARED(init_syll_vars);
RVM_SHARED(init_phr_feature_vars);
RVM_SHARED(init_word_inton_vars);
RVM_SHARED(init_syll_acoustic_vars);

}  // namespace eses61::speech
