// Italian questions: a wh-question is not told from a yes/no question by
// its words, an alternative question holds the one-letter conjunction of
// a choice, and every kind rises to a high boundary from a nucleus of its
// own; a semicolon's phrase falls before a longer pause.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/common/phrasing/questions.h"
#include "Engine/Languages/itit61/phrasing/phrasing.h"

namespace itit61::phrasing {
namespace {

using lang_common::phrasing::phrase_words::words_in;
using rvm::PtrVar;
using rvm::Rule;

#define ISIT_WH_USES(X)                  \
  X(Short, language, "current_language") \
  X(Short, own_language, "language_italian")
RVM_USES(IsitWhUses, ISIT_WH_USES);

// Italian wh-questions rise like the others, so none is told apart (the
// common body, with the Italian language).

#define ISIT_ALT_USES(X) LANGUAGE_HOOK_USES(X, "language_italian", "isit_ital_Alt")
RVM_USES(IsitAltUses, ISIT_ALT_USES);

#define ITAL_ALT_USES(X)                \
  X(Stream, inp, "inp")                 \
  X(Stream, word, "word")               \
  X(Value, conj, "word.category=conj")  \
  X(Text, choice, "phrasing.alternative")
RVM_USES(ItalAltUses, ITAL_ALT_USES);

// A question of two words or more whose words include the conjunction of
// a choice, the first word too.
bool isit_ital_Alt(Rule& r, const ItalAltUses& u, PtrVar from, PtrVar to) {
  const std::vector<uint32_t> words = words_in(r, u.word, from.get(), to.get());
  if (words.size() < 2) return false;
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  lang_common::phrasing::phrase_words::Reader read{r, u.inp, u.word, a, b};
  for (uint32_t w : words)
    if (r.token_is(w, u.conj) && read.spells(w, u.choice)) return true;
  return false;
}

#define QUEST_TONES_USES(X)                       \
  X(Short, language, "current_language")          \
  X(Short, italian, "language_italian")           \
  X(TokenField, type, "currPhr.type")             \
  X(TokenField, nuc_tone, "currPhr.nuc_tone")     \
  X(TokenField, phr_tone, "currPhr.phr_tone")     \
  X(TokenField, bound_tone, "currPhr.bound_tone") \
  X(Value, L, "inton_phr.nuc_tone=L")             \
  X(Value, h, "inton_phr.phr_tone=h")             \
  X(Value, hb, "inton_phr.bound_tone=hb")
#define WH_FEATURES_USES(X) QUEST_TONES_USES(X) X(Value, wh, "inton_phr.type=wh?")
RVM_USES(WhFeaturesUses, WH_FEATURES_USES);
#define ALT_FEATURES_USES(X) QUEST_TONES_USES(X) X(Value, alt, "inton_phr.type=alt?")
RVM_USES(AltFeaturesUses, ALT_FEATURES_USES);

// A low nucleus before the high phrase tone and boundary.
template <class U>
void low_then_rise(Rule& r, const U& u) {
  if (u.language.get(r) != u.italian.get(r)) return;
  u.nuc_tone.set(r, u.L.value);
  u.phr_tone.set(r, u.h.value);
  u.bound_tone.set(r, u.hb.value);
}

bool assign_wh_quest_features(Rule& r, const WhFeaturesUses& u) {
  u.type.set(r, u.wh.value);
  low_then_rise(r, u);
  return true;
}

bool assign_alt_quest_features(Rule& r, const AltFeaturesUses& u) {
  u.type.set(r, u.alt.value);
  low_then_rise(r, u);
  return true;
}

#define DEFAULT_QUEST_USES(X)                     \
  X(Short, language, "current_language")          \
  X(Short, italian, "language_italian")           \
  X(Short, punct, "punct_class")                  \
  X(Short, multi_question, "multi_question_class") \
  X(TokenField, type, "currPhr.type")             \
  X(TokenField, nuc_tone, "currPhr.nuc_tone")     \
  X(TokenField, phr_tone, "currPhr.phr_tone")     \
  X(TokenField, bound_tone, "currPhr.bound_tone") \
  X(Value, one, "inton_phr.type=?")               \
  X(Value, two, "inton_phr.type=??")              \
  X(Value, LSH, "inton_phr.nuc_tone=LSH")         \
  X(Value, h, "inton_phr.phr_tone=h")             \
  X(Value, hb, "inton_phr.bound_tone=hb")         \
  X(Rule, window, "set_window_size")
RVM_USES(DefaultQuestUses, DEFAULT_QUEST_USES);

// A yes/no question: a rise from a low nucleus through its high star.
bool assign_default_quest_features(Rule& r, const DefaultQuestUses& u) {
  u.type.set(r, u.punct.get(r) == u.multi_question.get(r) ? u.two.value : u.one.value);
  if (u.language.get(r) == u.italian.get(r)) {
    u.nuc_tone.set(r, u.LSH.value);
    u.phr_tone.set(r, u.h.value);
    u.bound_tone.set(r, u.hb.value);
  }
  r.call(u.window);
  return true;
}

#define SEMICOLON_USES(X)                        \
  X(Short, language, "current_language")         \
  X(Short, italian, "language_italian")          \
  X(Short, punct, "punct_class")                 \
  X(Short, semicolon, "semicolon_class")         \
  X(Short, pause, "phr_pause_dur")               \
  X(Short, pause_250, "pause_250")               \
  X(TokenField, type, "currPhr.type")            \
  X(TokenField, nuc_tone, "currPhr.nuc_tone")    \
  X(Value, type_semicolon, "inton_phr.type=;")   \
  X(Value, HLS, "inton_phr.nuc_tone=HLS")
RVM_USES(SemicolonUses, SEMICOLON_USES);

// A semicolon falls and pauses longer than a comma.
bool semicolon_phrase(Rule& r, const SemicolonUses& u) {
  if (u.punct.get(r) != u.semicolon.get(r)) return false;
  u.type.set(r, u.type_semicolon.value);
  u.pause.set(r, u.pause_250.get(r));
  if (u.language.get(r) == u.italian.get(r)) u.nuc_tone.set(r, u.HLS.value);
  return true;
}

}  // namespace

RVM_SHARED_AS(isitWH, lang_common::phrasing::no_question_kind_in_own_language<IsitWhUses>);
RVM_SHARED_AS(isitAlt, (lang_common::frame::language_making_rule_hook<IsitAltUses, PtrVar, PtrVar>));
RVM_SHARED_LOCALS(isit_ital_Alt, 4);
RVM_SHARED(assign_wh_quest_features);
RVM_SHARED(assign_alt_quest_features);
RVM_SHARED(assign_default_quest_features);
RVM_SHARED(semicolon_phrase);

}  // namespace itit61::phrasing
