// The speech stage's variables of the Castilian program: for each phrase
// its codes; for each word of the intonation pass its place relative to
// the nuclear word; for each syllable the sonorant amplitude rule's flag
// (the word's and syllable's own are the common folder's,
// common/speech/speech_vars.cpp).
#include <utility>

#include "Engine/Languages/eses61/speech/speech.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace eses61::speech {
namespace {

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

RVM_SHARED(init_phr_feature_vars);
RVM_SHARED(init_word_inton_vars);
RVM_SHARED(init_syll_acoustic_vars);

}  // namespace eses61::speech
