// Finnish commas. Every comma keeps its phrase break: the language has no
// comma that makes no phrase, and no comma rules of its own beyond the
// shared walk's. After an earlier phrase, the stretch after the comma
// that closes the major phrase may be a reporting clause ("Tulen heti,
// hän sanoi."): a subject (a pronoun, or a noun phrase of up to four
// nouns or adjectives after a possessive or a demonstrative) and then a
// verb of saying that ends the stretch; it is said as a reporting clause,
// after a shortened pause.
#include <cstddef>
#include <vector>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/common/phrasing/post_comma.h"
#include "Engine/Languages/fifi/phrasing/phrasing.h"

namespace fifi::phrasing {
namespace {

using lang_common::phrasing::phrase_words::end_of;
using lang_common::phrasing::phrase_words::Reader;
using lang_common::phrasing::phrase_words::start_of;
using lang_common::phrasing::phrase_words::words_in;
using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;

// The phrase after a comma: the shared walk's questions, with the Finnish
// reporting-clause test for the other stretches.
#define POST_COMMA_FIN_USES(X) POST_COMMA_USES(X, "finnish_language", "fin_post_comma_phrase")
RVM_USES(PostCommaUses, POST_COMMA_FIN_USES);
#define SAID_FIN_USES(X) SAID_PHRASE_USES(X, "finnish_language", "fin_said_phrase")
RVM_USES(SaidUses, SAID_FIN_USES);

#define FIN_POST_COMMA_USES(X)         \
  X(Short, comma, "comma_punct")       \
  X(Rule, said, "said_phrase")
RVM_USES(FinPostCommaUses, FIN_POST_COMMA_USES);

// A stretch after a comma is one only as a reporting clause.
bool fin_post_comma_phrase(Rule& r, const FinPostCommaUses& u, PtrVar start, PtrVar end) {
  const ShortVar kind = r.short_local(u.comma.get(r));
  return r.call(u.said, start, end, kind);
}

#define FIN_SAID_USES(X)                          \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Fence, phrase, "inton_phr")                   \
  X(Ptr, major_end, "phrase_end")                 \
  X(Short, comma, "comma_punct")                  \
  X(Value, pro, "word.category=pro")              \
  X(Value, pro2, "word.category=pro2")            \
  X(Value, dem, "word.category=dem")              \
  X(Value, nounadj, "word.category=nounadj")      \
  X(Value, verb, "word.category=verb")            \
  X(Value, pos, "word.subcat=pos")                \
  X(Set, saying, "phrasing.saying_verbs")
RVM_USES(FinSaidUses, FIN_SAID_USES);

// The noun phrase of a subject takes at most this many nouns and
// adjectives.
constexpr std::size_t kMostNounPhraseWords = 4;

// A subject, then a verb of saying that ends the stretch; after a comma
// the stretch must close the major phrase. The first subject after which
// a verb ends the stretch decides: its verb is one of saying or the
// stretch is no reporting clause.
bool fin_said_phrase(Rule& r, const FinSaidUses& u, PtrVar start, PtrVar end, ShortVar kind) {
  r.fence({u.phrase});
  if (kind.get() == u.comma.get(r) && !r.same(end, r.ptr_local(u.major_end.get(r)))) return false;
  const std::vector<uint32_t> words = words_in(r, u.word, start.get(), end.get());
  if (words.empty()) return false;
  auto is = [&](std::size_t k, const rvm::use::Value& v) { return k < words.size() && r.token_is(words[k], v); };
  // The subjects the stretch may open with, by the number of words each
  // takes, in the order they are tried.
  std::vector<std::size_t> subjects;
  if (is(0, u.pro)) subjects.push_back(1);
  if (is(0, u.pro2)) subjects.push_back(1);
  // A noun phrase: a possessive, else a demonstrative, else nothing, then
  // as many nouns and adjectives as stand there, up to the most.
  auto noun_phrase = [&](std::size_t from) {
    std::size_t n = 0;
    while (n < kMostNounPhraseWords && is(from + n, u.nounadj)) ++n;
    if (n != 0) subjects.push_back(from + n);
  };
  if (is(0, u.pos)) noun_phrase(1);
  if (is(0, u.dem)) noun_phrase(1);
  noun_phrase(0);
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  Reader read{r, u.inp, u.word, a, b};
  for (std::size_t n : subjects) {
    // The verb is the word after the subject, and the stretch's last.
    if (n + 1 != words.size() || !is(n, u.verb)) continue;
    return read.in_set(u.saying, start_of(words[n]), end_of(words[n]));
  }
  return false;
}

// A comma keeps its phrase break in Finnish; the hook's caller goes on
// whatever the rule answers.
#define LANG_NON_PHRASAL_USES(X) LANGUAGE_HOOK_USES(X, "finnish_language", "fin_non_phrasal_comma")
RVM_USES(LangNonPhrasalUses, LANG_NON_PHRASAL_USES);

bool lang_non_phrasal_comma(Rule& r, const LangNonPhrasalUses& u, PtrVar at) {
  r.clear_fence();
  return lang_common::frame::language_hook<LangNonPhrasalUses, PtrVar>(r, u, at);
}

// The Finnish rules a shared walk asks at a comma and that have nothing
// to say: the comma makes its phrase as the walk does.
bool no_finnish_rule_at(Rule& r, const rvm::NoUses&, PtrVar) {
  r.clear_fence();
  return false;
}
bool no_finnish_rule_over(Rule& r, const rvm::NoUses&, PtrVar, PtrVar) {
  r.clear_fence();
  return false;
}

#define LANG_COMMA_USES(X) LANGUAGE_HOOK_USES(X, "finnish_language", "apply_fin_comma_rules")
RVM_USES(LangCommaUses, LANG_COMMA_USES);

// A question or exclamation mark inside the closing mark of a quotation
// that opened the sentence: the shared body, with the Finnish marks.
RVM_USES(PrecedesQuoteUses, PRECEDES_QUOTE_PHRASING_USES);

}  // namespace

RVM_SHARED_AS(post_comma_phrase, lang_common::phrasing::post_comma_phrase<PostCommaUses>);
RVM_SHARED(fin_post_comma_phrase);
RVM_SHARED_AS(said_phrase, lang_common::phrasing::said_phrase<SaidUses>);
RVM_SHARED_LOCALS(fin_said_phrase, 4);
RVM_SHARED(lang_non_phrasal_comma);
RVM_SHARED_AS(fin_non_phrasal_comma, no_finnish_rule_at);
RVM_SHARED_AS(apply_lang_comma_rules,
              (lang_common::frame::language_making_rule_hook<LangCommaUses, PtrVar, PtrVar>));
RVM_SHARED_AS(apply_fin_comma_rules, no_finnish_rule_over);
RVM_SHARED_AS(comma_at_end_quote, no_finnish_rule_over);
RVM_SHARED_AS(precedes_end_quote, lang_common::phrasing::precedes_end_quote<PrecedesQuoteUses>);

}  // namespace fifi::phrasing
