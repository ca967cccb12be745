// The values of a French major phrase: its punctuation chooses its type,
// tones and the pause before it, a sentence end lengthens that pause, a
// special kind announced by the phrase before (a reporting clause, a tag,
// a vocative) reshapes its tones, and the phrase token is written with
// the syllables breaking at its edges.
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/frfr61/phrasing/phrasing.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace frfr61::phrasing {
namespace {

using rvm::PtrVar;
using rvm::Rule;

#define MAJOR_FEATURES_USES(X)                          \
  X(Short, punct, "major_phr_punct")                    \
  X(Short, language, "curr_lang")                       \
  X(Short, mandarin, "lang_mandarin")                   \
  X(Short, spanish, "lang_spanish")                     \
  X(Short, french, "lang_french")                       \
  X(Rule, period, "period_phrase")                      \
  X(Rule, comma, "comma_phrase")                        \
  X(Rule, question, "question_phrase")                  \
  X(Rule, exclam, "exclam_phrase")                      \
  X(Rule, semicolon, "semicolon_phrase")                \
  X(Rule, paren, "paren_phrase")                        \
  X(Rule, sent_final, "assign_sent_final_features")     \
  X(Rule, special, "assign_currPhr_vals")               \
  X(Rule, annotation, "assign_phr_final_anno_features")
RVM_USES(MajorFeaturesUses, MAJOR_FEATURES_USES);

// The first phrase type that matches the punctuation; the phrase keeps
// its defaults when none does.
bool assign_major_phr_features(Rule& r, const MajorFeaturesUses& u, PtrVar before, PtrVar end) {
  const int16_t language = u.language.get(r);
  const bool paren_languages =
      language == u.mandarin.get(r) || language == u.spanish.get(r) || language == u.french.get(r);
  static_cast<void>(r.call(u.period, before, end) || r.call(u.comma) || r.call(u.question, before, end) ||
                    r.call(u.exclam, end) || r.call(u.semicolon) || (paren_languages && r.call(u.paren)));
  r.call(u.sent_final);
  r.call(u.special, before);
  r.call(u.annotation);
  u.punct.set(r, int16_t{0});
  return true;
}

#define PERIOD_PHRASE_USES(X)                 \
  X(Short, punct, "major_phr_punct")          \
  X(Short, period, "punct_period")            \
  X(Short, language, "curr_lang")             \
  X(Short, french, "lang_french")             \
  X(TokenField, nuc_tone, "currPhr.nuc_tone") \
  X(Value, hls, "inton_phr.nuc_tone=HLS")
RVM_USES(PeriodPhraseUses, PERIOD_PHRASE_USES);

// A French statement falls from a high onset at its period.
bool period_phrase(Rule& r, const PeriodPhraseUses& u, PtrVar, PtrVar) {
  if (u.punct.get(r) != u.period.get(r)) return false;
  if (u.language.get(r) == u.french.get(r)) u.nuc_tone.set(r, u.hls.value);
  return true;
}

#define SEMICOLON_PHRASE_USES(X)                  \
  X(Short, punct, "major_phr_punct")              \
  X(Short, semicolon, "punct_semicolon")          \
  X(Short, language, "curr_lang")                 \
  X(Short, french, "lang_french")                 \
  X(Short, dialect, "curr_dialect")               \
  X(Short, france, "dialect_france")              \
  X(TokenField, type, "currPhr.type")             \
  X(TokenField, nuc_tone, "currPhr.nuc_tone")     \
  X(TokenField, phr_tone, "currPhr.phr_tone")     \
  X(TokenField, bound_tone, "currPhr.bound_tone") \
  X(Value, type_semicolon, "inton_phr.type=;")    \
  X(Value, hls, "inton_phr.nuc_tone=HLS")         \
  X(Value, h, "inton_phr.phr_tone=h")             \
  X(Value, lb, "inton_phr.bound_tone=lb")         \
  X(Short, pause, "phrase_pause_dur")             \
  X(Short, pause_250, "pause_dur_250")
RVM_USES(SemicolonPhraseUses, SEMICOLON_PHRASE_USES);

// A longer pause at a semicolon in both dialects; only French of France
// gives it a falling nucleus before a high phrase tone.
bool semicolon_phrase(Rule& r, const SemicolonPhraseUses& u) {
  if (u.punct.get(r) != u.semicolon.get(r)) return false;
  u.type.set(r, u.type_semicolon.value);
  u.pause.set(r, u.pause_250.get(r));
  if (u.language.get(r) == u.french.get(r) && u.dialect.get(r) == u.france.get(r)) {
    u.nuc_tone.set(r, u.hls.value);
    u.phr_tone.set(r, u.h.value);
    u.bound_tone.set(r, u.lb.value);
  }
  return true;
}

#define PAREN_PHRASE_USES(X)                      \
  X(Short, punct, "major_phr_punct")              \
  X(Short, paren, "punct_paren")                  \
  X(Short, language, "curr_lang")                 \
  X(Short, french, "lang_french")                 \
  X(TokenField, type, "currPhr.type")             \
  X(TokenField, nuc_tone, "currPhr.nuc_tone")     \
  X(TokenField, phr_tone, "currPhr.phr_tone")     \
  X(TokenField, bound_tone, "currPhr.bound_tone") \
  X(Value, type_paren, "inton_phr.type=)")        \
  X(Value, L, "inton_phr.nuc_tone=L")             \
  X(Value, l, "inton_phr.phr_tone=l")             \
  X(Value, hb, "inton_phr.bound_tone=hb")
RVM_USES(ParenPhraseUses, PAREN_PHRASE_USES);

// A parenthesis is said low and rises at its boundary.
bool paren_phrase(Rule& r, const ParenPhraseUses& u) {
  if (u.punct.get(r) != u.paren.get(r) || u.language.get(r) != u.french.get(r)) return false;
  u.type.set(r, u.type_paren.value);
  u.nuc_tone.set(r, u.L.value);
  u.phr_tone.set(r, u.l.value);
  u.bound_tone.set(r, u.hb.value);
  return true;
}

#define WINDOW_USES(X)                       \
  X(TokenField, type, "currPhr.type")        \
  X(TokenField, window, "currPhr.wind_size") \
  X(Value, two_q, "inton_phr.type=??")       \
  X(Value, one_x, "inton_phr.type=!")        \
  X(Value, two_x, "inton_phr.type=!!")
RVM_USES(WindowUses, WINDOW_USES);

// An insistent question and an exclamation take a window of eight unless
// one is set already.
bool set_window_size(Rule& r, const WindowUses& u) {
  if (u.window.get(r) != 0) return true;
  const int32_t type = u.type.get(r);
  if (type == u.two_q.value || type == u.one_x.value || type == u.two_x.value) u.window.set(r, 8);
  return true;
}

#define CURR_PHR_VALS_USES(X)                        \
  X(Stream, word, "word")                            \
  X(Fence, phrase, "inton_phr")                      \
  X(Short, kind, "special_phr_kind")                 \
  X(Short, said, "said_phr_kind")                    \
  X(Short, tag, "tag_phr_kind")                      \
  X(Short, vocative, "voc_phr_kind")                 \
  X(Short, said_quest, "said_quest_phr_kind")        \
  X(Short, language, "curr_lang")                    \
  X(Short, french, "lang_french")                    \
  X(Short, italian, "lang_italian")                  \
  X(Short, spanish, "lang_spanish")                  \
  X(Short, portuguese, "lang_portuguese")            \
  X(TokenField, nuc_tone, "currPhr.nuc_tone")        \
  X(TokenField, phr_tone, "currPhr.phr_tone")        \
  X(TokenField, bound_tone, "currPhr.bound_tone")    \
  X(Value, none, "inton_phr.nuc_tone=none")          \
  X(Value, none_zero, "inton_phr.nuc_tone=noneZero") \
  X(Value, l, "inton_phr.phr_tone=l")                \
  X(Value, h, "inton_phr.phr_tone=h")                \
  X(Value, hb, "inton_phr.bound_tone=hb")
RVM_USES(CurrPhrValsUses, CURR_PHR_VALS_USES);

// The tones of a special phrase: a reporting clause or a tag carries no
// nucleus of its own, a vocative rises at its end, and a reporting clause
// after a yes/no question rises too unless it runs to seven words.
bool assign_currPhr_vals(Rule& r, const CurrPhrValsUses& u, PtrVar before) {
  const int16_t kind = u.kind.get(r), language = u.language.get(r);
  if (kind == 0) return false;
  const bool french = language == u.french.get(r);
  if (kind == u.said.get(r)) {
    u.nuc_tone.set(r, u.none.value);
    if (french) u.phr_tone.set(r, u.l.value);
  } else if (kind == u.tag.get(r)) {
    u.nuc_tone.set(r, u.none_zero.value);
    if (french || language == u.italian.get(r) || language == u.spanish.get(r) ||
        language == u.portuguese.get(r))
      u.phr_tone.set(r, u.l.value);
  } else if (kind == u.vocative.get(r)) {
    u.phr_tone.set(r, u.l.value);
    u.bound_tone.set(r, u.hb.value);
    u.nuc_tone.set(r, u.none_zero.value);
  } else if (kind == u.said_quest.get(r)) {
    u.nuc_tone.set(r, u.none.value);
    bool short_phrase = before.get() == 0 || !r.scan(before, u.word, rvm::rightwards);
    for (int i = 0; i < 7 && !short_phrase; ++i) short_phrase = !r.over_token();
    if (short_phrase) {
      u.nuc_tone.set(r, u.none_zero.value);
      u.phr_tone.set(r, u.h.value);
      u.bound_tone.set(r, u.hb.value);
    }
  }
  u.kind.set(r, int16_t{0});
  return true;
}

#define INSERT_PHRASE_USES(X)               \
  X(Stream, phrase, "inton_phr")            \
  X(Stream, syllable, "syllable")           \
  X(Token, current, "currPhr")              \
  X(TokenField, name, "currPhr.name")       \
  X(Short, count, "phrase_count")           \
  X(Short, language, "curr_lang")           \
  X(Short, french, "lang_french")           \
  X(Rule, pause, "insert_phrase_pause")     \
  X(Rule, reset, "reset_phrase_vars")
RVM_USES(InsertPhraseUses, INSERT_PHRASE_USES);

// The phrase token, the pause before it, and in French the syllables
// broken at both edges of the phrase.
bool insert_phrase(Rule& r, const InsertPhraseUses& u, PtrVar left, PtrVar right, PtrVar pause_left,
                   PtrVar pause_right) {
  u.name.set(r, u.count.get(r) + 1);
  if (left.get() == 0 || right.get() == 0) return false;
  if (!r.insert_token(u.phrase, u.current.cell(r), left, right)) return false;
  r.call(u.pause, pause_left, pause_right);
  if (u.language.get(r) == u.french.get(r)) {
    r.add_mark(u.syllable, left.get());
    r.add_mark(u.syllable, right.get());
  }
  r.call(u.reset);
  return true;
}

}  // namespace

RVM_SHARED(assign_major_phr_features);
RVM_SHARED(period_phrase);
RVM_SHARED(semicolon_phrase);
RVM_SHARED(paren_phrase);
RVM_SHARED(set_window_size);
RVM_SHARED(assign_currPhr_vals);
RVM_SHARED(insert_phrase);

}  // namespace frfr61::phrasing
