// The phrase's features as the codes the tone rules compare with: its
// type, its phrase and boundary tones and its break index, read from the
// phrase's token when the speech stage enters the phrase.
#include "Engine/Languages/eses61/intonation/intonation.h"

namespace eses61::intonation {

// The code of each phrase type; a closing parenthesis keeps the code of
// the phrase it closes ("-").
#define PHRASE_TYPE_CODE_COLUMNS(C) C(value, code)
#define PHRASE_TYPE_CODE_ROWS(R)                                                                              \
  R(period, ".") R(comma, ",") R(semicolon, ";") R(question, "?") R(double_question, "??") R(exclamation, "!") \
  R(double_exclamation, "!!") R(parenthesis, ")") R(alternative, "alt?") R(wh_question, "wh?")
RVM_TABLE(PhraseTypeCodes, PHRASE_TYPE_CODE_COLUMNS, PHRASE_TYPE_CODE_ROWS);

#define PHR_FEATURE_USES(X)                                                                                  \
  X(Table<PhraseTypeCodes>, codes, "phrase_type_codes") X(Stream, phrase, "inton_phr")                       \
  X(Field, bk_index, "inton_phr.bk_index") X(Value, period, "inton_phr.type=.")                              \
  X(Value, comma, "inton_phr.type=,") X(Value, semicolon, "inton_phr.type=;") X(Value, question, "inton_phr.type=?") \
  X(Value, double_question, "inton_phr.type=??") X(Value, exclamation, "inton_phr.type=!")                   \
  X(Value, double_exclamation, "inton_phr.type=!!") X(Value, parenthesis, "inton_phr.type=)")                \
  X(Value, alternative, "inton_phr.type=alt?") X(Value, wh_question, "inton_phr.type=wh?")                   \
  X(Value, phr_h, "inton_phr.phr_tone=h") X(Value, phr_l, "inton_phr.phr_tone=l")                            \
  X(Value, bound_h, "inton_phr.bound_tone=hb") X(Value, bound_l, "inton_phr.bound_tone=lb")                  \
  X(Ptr, phrase_start, "phr_start_mark") X(Short, type_code, "phr_type_code")                                \
  X(Short, phr_tone, "phr_tone_code") X(Short, bound_tone, "bound_tone_code") X(Short, bk, "phr_bk_index")   \
  X(Short, tone_h, "tone_H") X(Short, tone_l, "tone_L")
RVM_USES(PhrFeatureUses, PHR_FEATURE_USES);

// init_phr_feature_vars(): a phrase token missing leaves the codes as
// they were.
bool init_phr_feature_vars(rvm::Rule& r, const PhrFeatureUses& u) {
  const uint32_t t = u.phrase_start.get(r) == 0 ? 0 : r.token_after(u.phrase_start.get(r), u.phrase);
  if (t == 0) return true;
  using T = PhraseTypeCodes;
  const std::pair<const rvm::use::Value*, T::Row> types[] = {
      {&u.period, T::period},       {&u.comma, T::comma},
      {&u.semicolon, T::semicolon}, {&u.question, T::question},
      {&u.double_question, T::double_question}, {&u.exclamation, T::exclamation},
      {&u.double_exclamation, T::double_exclamation}, {&u.parenthesis, T::parenthesis},
      {&u.alternative, T::alternative}, {&u.wh_question, T::wh_question}};
  for (const auto& [value, row] : types)
    if (r.token_is(t, *value)) {
      const int16_t code = u.codes[row].code;
      if (code != rvm::kNoValue) u.type_code.set(r, code);
      break;
    }
  u.phr_tone.set(r, r.token_is(t, u.phr_h) ? u.tone_h.get(r) : r.token_is(t, u.phr_l) ? u.tone_l.get(r) : int16_t{0});
  u.bound_tone.set(r, r.token_is(t, u.bound_h)   ? u.tone_h.get(r)
                      : r.token_is(t, u.bound_l) ? u.tone_l.get(r)
                                                 : int16_t{0});
  return u.bk.set(r, static_cast<int16_t>(r.field(t, u.bk_index)));
}
RVM_SHARED(init_phr_feature_vars);

}  // namespace eses61::intonation
