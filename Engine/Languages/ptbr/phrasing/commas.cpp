// Brazilian Portuguese commas. After an earlier phrase, the stretch after
// a comma may be a tag ("..., né?"), a vocative ("..., Maria", "...,
// meu amor") or a reporting clause closing the sentence ("..., ela
// disse"): it is said as the tail of the phrase before the comma, which
// falls to a low boundary, after a shortened pause. A comma after a
// single plain adverb ("Agora, ...") makes no phrase; a comma before a
// relative pronoun, a subordinator or an adverb closes its phrase with a
// rise from a low nucleus.
#include <vector>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/common/phrasing/post_comma.h"
#include "Engine/Languages/ptbr/phrasing/phrasing.h"

namespace ptbr::phrasing {
namespace {

using lang_common::phrasing::phrase_words::end_of;
using lang_common::phrasing::phrase_words::letters_of;
using lang_common::phrasing::phrase_words::Reader;
using lang_common::phrasing::phrase_words::start_of;
using lang_common::phrasing::phrase_words::word_after;
using lang_common::phrasing::phrase_words::word_before;
using lang_common::phrasing::phrase_words::words_in;
using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;

// The phrase that ends where the stretch after the comma begins, or 0.
template <class U>
uint32_t phrase_before(const Rule& r, const U& u, uint32_t at) {
  if (at == 0) return 0;
  const uint32_t m = r.context(at, u.phrase, rvm::Dir::left);
  return m == 0 ? 0 : r.next_token(m, u.phrase, rvm::Dir::left);
}

// Values written on one phrase token.
template <class... V>
void mark_phrase(Rule& r, uint32_t phrase, const V&... v) {
  const PtrVar from = r.ptr_local(rvm::tok_left(phrase)), to = r.ptr_local(rvm::tok_right(phrase));
  (r.mark(v, from, to), ...);
}

// The stretch after the comma is the tail of the phrase before it: that
// phrase falls to a low boundary and the pause between them is short.
#define TAIL_USES(X)                                  \
  X(Stream, phrase, "inton_phr")                      \
  X(Short, kind, "post_comma_kind")                   \
  X(Short, pause, "post_comma_pause")                 \
  X(Value, tail_nucleus, "inton_phr.nuc_tone=HLS")    \
  X(Value, tail_phrase_tone, "inton_phr.phr_tone=l")  \
  X(Value, tail_boundary, "inton_phr.bound_tone=lb")  \
  X(Rule, adjust_pause, "adjust_prev_phr_pause")

template <class U>
bool said_as_tail(Rule& r, const U& u, const PtrVar& start, int16_t kind) {
  u.kind.set(r, kind);
  const ShortVar pause = r.short_local(u.pause.get(r));
  r.call(u.adjust_pause, start, pause);
  if (const uint32_t before = phrase_before(r, u, start.get()); before != 0)
    mark_phrase(r, before, u.tail_phrase_tone, u.tail_nucleus, u.tail_boundary);
  return true;
}

// The phrase after a comma: the shared walk's questions with the
// Portuguese kinds and reporting-clause test.
#define POST_COMMA_POR_USES(X) POST_COMMA_USES(X, "lang_portuguese", "por_post_comma_phrase")
RVM_USES(PostCommaUses, POST_COMMA_POR_USES);
#define POST_COMMA_KINDS_POR_USES(X) POST_COMMA_KINDS_USES(X, "tag_phrase", "vocative_phrase")
RVM_USES(PostCommaKindsUses, POST_COMMA_KINDS_POR_USES);
#define SAID_POR_USES(X) SAID_PHRASE_USES(X, "lang_portuguese", "por_said_phrase")
RVM_USES(SaidUses, SAID_POR_USES);

#define TAG_USES(X)                          \
  TAIL_USES(X)                               \
  X(Stream, inp, "inp")                      \
  X(Stream, word, "word")                    \
  X(Short, tag, "kind_tag")                  \
  X(Set, one_word, "phrasing.tags_1")        \
  X(Set, two_words, "phrasing.tags_2")
RVM_USES(TagUses, TAG_USES);

// "..., né?", "..., não é?": a listed tag of one or two words.
bool tag_phrase(Rule& r, const TagUses& u, PtrVar start, PtrVar end) {
  const std::vector<uint32_t> words = words_in(r, u.word, start.get(), end.get());
  if (words.empty() || words.size() > 2) return false;
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  Reader read{r, u.inp, u.word, a, b};
  const rvm::use::Set& set = words.size() == 1 ? u.one_word : u.two_words;
  if (!read.in_set(set, start_of(words.front()), end_of(words.back()))) return false;
  return said_as_tail(r, u, start, u.tag.get(r));
}

#define VOCATIVE_USES(X)                         \
  TAIL_USES(X)                                   \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Short, vocative, "kind_vocative")            \
  X(Value, num, "word.subcat=num")               \
  X(Value, prop_name, "word.subcat=prop_name")   \
  X(Set, one_word, "phrasing.vocatives_1")       \
  X(Set, two_words, "phrasing.vocatives_2")
RVM_USES(VocativeUses, VOCATIVE_USES);

// "..., Maria": a name after a word that is no number and no name and
// does not open its own stretch; or a listed form of address of one or
// two words ("..., senhor", "..., meu amor").
bool vocative_phrase(Rule& r, const VocativeUses& u, PtrVar start, PtrVar end) {
  const std::vector<uint32_t> words = words_in(r, u.word, start.get(), end.get());
  if (words.empty() || words.size() > 2) return false;
  const uint32_t before = word_before(r, u.word, start.get());
  const bool name_after_word = before != 0 && !r.token_is_any(before, u.num, u.prop_name) &&
                               !r.boundary_over_marks(start_of(before), u.word, u.phrase, rvm::Dir::left);
  bool vocative = words.size() == 1 && name_after_word && r.token_is(words[0], u.prop_name);
  if (!vocative) {
    const PtrVar a = r.ptr_local(), b = r.ptr_local();
    Reader read{r, u.inp, u.word, a, b};
    const rvm::use::Set& set = words.size() == 1 ? u.one_word : u.two_words;
    vocative = read.in_set(set, start_of(words.front()), end_of(words.back()));
  }
  if (!vocative) return false;
  return said_as_tail(r, u, start, u.vocative.get(r));
}

#define POR_SAID_USES(X)                              \
  X(Stream, word, "word")                             \
  X(Stream, phrase, "inton_phr")                      \
  X(Ptr, major_end, "major_phrase_end")               \
  X(Short, comma, "comma_code")                       \
  X(Short, exclam, "exclam_code")                     \
  X(Value, pro, "word.cat2=pro")                      \
  X(Value, subj, "word.subcat=subj")                  \
  X(Value, obj, "word.subcat=obj")                    \
  X(Value, prop_name, "word.subcat=prop_name")        \
  X(Value, inflect, "word.cat2=inflect")              \
  X(Value, noun_verb, "word.category=noun_verb")      \
  X(Value, comma_phrase, "inton_phr.type=,")          \
  X(Value, high, "inton_phr.nuc_tone=H")              \
  X(Rule, quotative, "is_quotative_verb")             \
  X(Rule, exclaiming, "is_exclam_verb")
RVM_USES(PorSaidUses, POR_SAID_USES);

// "..., ela disse", "..., ele gritou!": a pronoun and a verb of saying
// (after an exclamation, of exclaiming too) that close the stretch, and
// after a comma the major phrase as well; a comma phrase before them
// keeps a high nucleus.
bool por_said_phrase(Rule& r, const PorSaidUses& u, PtrVar start, PtrVar end, ShortVar kind) {
  if (kind.get() == u.comma.get(r) && !r.same(end, r.ptr_local(u.major_end.get(r)))) return false;
  const std::vector<uint32_t> words = words_in(r, u.word, start.get(), end.get());
  if (words.size() != 2) return false;
  const uint32_t subject = words[0], verb = words[1];
  if (!r.token_is(subject, u.pro) || !r.token_is_any(subject, u.subj, u.obj, u.prop_name)) return false;
  if (!r.token_is(verb, u.inflect) && !r.token_is(verb, u.noun_verb)) return false;
  const PtrVar from = r.ptr_local(start_of(verb)), to = r.ptr_local(end_of(verb));
  if (!r.call(u.quotative, from, to) && !(r.call(u.exclaiming, from, to) && kind.get() == u.exclam.get(r)))
    return false;
  if (const uint32_t before = phrase_before(r, u, start.get()); before != 0 && r.token_is(before, u.comma_phrase))
    mark_phrase(r, before, u.high);
  return true;
}

// A verb marked as one of saying (exclaiming), or one whose letters begin
// with a listed stem of three letters or more; the whole word is not
// tried.
template <class U>
bool verb_of(Rule& r, const U& u, const PtrVar& start, const PtrVar& /*end*/) {
  const uint32_t w = word_after(r, u.word, start.get());
  if (w == 0) return false;
  if (r.token_is(w, u.marked)) return true;
  const std::vector<uint32_t> letters = letters_of(r, u.inp, w);
  const PtrVar cut = r.ptr_local();
  constexpr std::size_t kShortestStem = 3;
  for (std::size_t n = letters.size(); n-- > kShortestStem;) {
    cut.set(r, rvm::tok_right(letters[n - 1]));
    if (r.in_set(u.stems, u.inp, start, cut)) return true;
  }
  return false;
}

#define QUOTATIVE_USES(X)                       \
  X(Stream, inp, "inp")                         \
  X(Stream, word, "word")                       \
  X(Value, marked, "word.subcat=quot")          \
  X(Set, stems, "phrasing.saying_stems")
RVM_USES(QuotativeUses, QUOTATIVE_USES);
bool is_quotative_verb(Rule& r, const QuotativeUses& u, PtrVar start, PtrVar end) {
  return verb_of(r, u, start, end);
}

#define EXCLAMATIVE_USES(X)                     \
  X(Stream, inp, "inp")                         \
  X(Stream, word, "word")                       \
  X(Value, marked, "word.subcat=exclam")        \
  X(Set, stems, "phrasing.exclaiming_stems")
RVM_USES(ExclamativeUses, EXCLAMATIVE_USES);
bool is_exclam_verb(Rule& r, const ExclamativeUses& u, PtrVar start, PtrVar end) {
  return verb_of(r, u, start, end);
}

// The caller reads from the phrase stream whether the comma went.
#define LANG_NON_PHRASAL_USES(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "por_non_phrasal_comma")
RVM_USES(LangNonPhrasalUses, LANG_NON_PHRASAL_USES);

#define POR_NON_PHRASAL_USES(X)                   \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Stream, phrase, "inton_phr")                  \
  X(Value, adv, "word.category=adv")              \
  X(Value, mente, "word.subcat=mente")            \
  X(Value, sentadv, "word.subcat=sentadv")        \
  X(Value, degree, "word.subcat=degree")          \
  X(Value, todo, "word.subcat=todo")              \
  X(Value, mais, "word.subcat=mais")              \
  X(Text, comma, "phrasing.comma")
RVM_USES(PorNonPhrasalUses, POR_NON_PHRASAL_USES);

// "Agora, vamos": one plain adverb (or "todo", "mais", a degree word)
// before its comma opens the phrase; the comma's boundary goes. A -mente
// adverb or a sentence adverb keeps it.
bool por_non_phrasal_comma(Rule& r, const PorNonPhrasalUses& u, PtrVar at) {
  const uint32_t w = word_after(r, u.word, at.get());
  if (w == 0) return false;
  const bool plain_adverb = r.token_is(w, u.adv) && !r.token_is_any(w, u.mente, u.sentadv);
  if (!plain_adverb && !r.token_is_any(w, u.degree, u.todo, u.mais)) return false;
  // The stretch's boundary right after the word, and the comma there.
  uint32_t boundary = 0;
  for (uint32_t x = end_of(w); rvm::is_mark(x); x = r.step(x, u.word))
    if (r.on_stream(x, u.phrase)) {
      boundary = x;
      break;
    }
  if (boundary == 0) return false;
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  Reader read{r, u.inp, u.word, a, b};
  if (!read.begins_at(end_of(w), u.comma)) return false;
  r.remove_mark(u.phrase, boundary);
  return true;
}

#define LANG_COMMA_USES(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "apply_por_comma_rules")
RVM_USES(LangCommaUses, LANG_COMMA_USES);

#define POR_COMMA_USES(X)                             \
  X(Stream, word, "word")                             \
  X(Value, relpro, "word.category=relpro")            \
  X(Value, subord, "word.category=subord")            \
  X(Value, adv, "word.category=adv")                  \
  X(TokenField, nuc_tone, "currPhr.nuc_tone")         \
  X(TokenField, phr_tone, "currPhr.phr_tone")         \
  X(TokenField, bound_tone, "currPhr.bound_tone")     \
  X(Value, rise, "inton_phr.nuc_tone=LSH")            \
  X(Value, low, "inton_phr.phr_tone=l")               \
  X(Value, low_boundary, "inton_phr.bound_tone=lb")   \
  X(Rule, insert_comma, "insert_comma_phrase")
RVM_USES(PorCommaUses, POR_COMMA_USES);

// A phrase of more than one word before a comma that a relative pronoun
// (perhaps one word later), a subordinator or an adverb follows rises
// from a low nucleus to a low boundary.
bool apply_por_comma_rules(Rule& r, const PorCommaUses& u, PtrVar start, PtrVar comma) {
  if (words_in(r, u.word, start.get(), comma.get()).size() < 2) return false;
  const uint32_t next = word_after(r, u.word, comma.get());
  const uint32_t second = next == 0 ? 0 : word_after(r, u.word, end_of(next));
  const bool opens_clause = (next != 0 && r.token_is_any(next, u.relpro, u.subord, u.adv)) ||
                            (second != 0 && r.token_is(second, u.relpro));
  if (!opens_clause) return false;
  u.nuc_tone.set(r, u.rise.value);
  u.phr_tone.set(r, u.low.value);
  u.bound_tone.set(r, u.low_boundary.value);
  r.call(u.insert_comma, start, comma);
  return true;
}

}  // namespace

RVM_SHARED_AS(post_comma_phrase, lang_common::phrasing::post_comma_phrase<PostCommaUses>);
RVM_SHARED_AS(por_post_comma_phrase, lang_common::phrasing::post_comma_kinds<PostCommaKindsUses>);
RVM_SHARED_AS(said_phrase, lang_common::phrasing::said_phrase<SaidUses>);
RVM_SHARED_LOCALS(tag_phrase, 6);
RVM_SHARED_LOCALS(vocative_phrase, 6);
RVM_SHARED_LOCALS(por_said_phrase, 6);
RVM_SHARED_LOCALS(is_quotative_verb, 2);
RVM_SHARED_LOCALS(is_exclam_verb, 2);
RVM_SHARED_AS(lang_non_phrasal_comma, (lang_common::frame::language_hook<LangNonPhrasalUses, PtrVar>));
RVM_SHARED_LOCALS(por_non_phrasal_comma, 2);
RVM_SHARED_AS(apply_lang_comma_rules,
              (lang_common::frame::language_making_rule_hook<LangCommaUses, PtrVar, PtrVar>));
RVM_SHARED(apply_por_comma_rules);

}  // namespace ptbr::phrasing
