// The German phrases after a comma and the commas at a closing quotation,
// as the shared phrase builder asks for them: a tag ("Du kommst, nicht
// wahr?"), a form of address ("Komm her, Peter!") or a reporting clause
// ("..., sagte sie.") closing the major phrase; a comma at the closing mark
// of the quotation that opened the sentence, before or after the mark.
// The frames the builder asks through are the common folder's
// (common/phrasing/post_comma.h), bound here against German names and
// rules; the tests of the words are German.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/common/phrasing/post_comma.h"
#include "Engine/Languages/dede61/phrasing/phrasing_rules.h"
#include "Engine/Languages/dede61/phrasing/verb_endings.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace dede61::phrasing {
namespace {

using lang_common::phrasing::phrase_words::end_of;
using lang_common::phrasing::phrase_words::letters_of;
using lang_common::phrasing::phrase_words::Reader;
using lang_common::phrasing::phrase_words::start_of;
using lang_common::phrasing::phrase_words::words_in;
using rvm::PtrVar;
using rvm::ShortVar;

#define GER_POST_COMMA_HOOK_USES(X) POST_COMMA_USES(X, "german", "ger_post_comma_phrase")
RVM_USES(PostCommaUses, GER_POST_COMMA_HOOK_USES);
#define GER_POST_COMMA_KINDS_USES(X) POST_COMMA_KINDS_USES(X, "ger_tag_phrase", "ger_vocative_phrase")
RVM_USES(PostCommaKindsUses, GER_POST_COMMA_KINDS_USES);
#define GER_SAID_HOOK_USES(X) SAID_PHRASE_USES(X, "german", "ger_said_phrase")
RVM_USES(SaidUses, GER_SAID_HOOK_USES);
#define GER_END_QUOTE_USES(X) COMMA_END_QUOTE_USES(X) COMMA_AFTER_END_QUOTE_USES(X)
RVM_USES(EndQuoteUses, GER_END_QUOTE_USES);

// ---------------------------------------------------------------------------
// The pause before a phrase after a comma: the pause phone that stands
// directly before the phrase's start, over the marks between, whatever its
// manner (the German phrase pause is of manner AP, as insert_phrase_pause
// makes it, and a comma phrase's pause stands at the comma, marks away
// from the next word's start).

#define PREV_PAUSE_USES(X)            \
  X(Stream, phone, "phone")           \
  X(Value, pause, "phone.name=#")     \
  X(Field, duration, "phone.duration")
RVM_USES(PrevPauseUses, PREV_PAUSE_USES);

bool adjust_prev_phr_pause(rvm::Rule& r, const PrevPauseUses& u, PtrVar point, ShortVar pause_len) {
  if (point.get() == 0) return true;
  const uint32_t before = r.next_token(r.context(point.get(), u.phone, rvm::Dir::left), u.phone, rvm::Dir::left);
  if (!r.token_is(before, u.pause)) return true;
  const PtrVar from = r.ptr_local(rvm::tok_left(before)), to = r.ptr_local(rvm::tok_right(before));
  r.mark(u.duration, pause_len.get(), from, to);
  return true;
}

// ---------------------------------------------------------------------------
// Tags: two or three words closing the major phrase.

#define TAG_USES(X)                          \
  X(Stream, inp, "inp")                      \
  X(Stream, word, "word")                    \
  X(Ptr, phrase_end, "major_phr_end")        \
  X(Short, kind, "phr_kind")                 \
  X(Short, tag_kind, "tag_phr_kind")         \
  X(Set, two, "post_comma.tags_two")         \
  X(Set, three, "post_comma.tags_three")
RVM_USES(TagUses, TAG_USES);

bool ger_tag_phrase(rvm::Rule& r, const TagUses& u, PtrVar left, PtrVar right) {
  if (!r.same(right, u.phrase_end)) return false;
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t from = left.get(), to = right.get();
  // A two-word stretch that is not a tag is not tried as three words.
  const rvm::use::Set* set = w.exactly_words(from, to, 2)   ? &u.two
                             : w.exactly_words(from, to, 3) ? &u.three
                                                            : nullptr;
  if (set == nullptr || !w.in_set(*set, start_of(w.after(from)), to)) return false;
  u.kind.set(r, u.tag_kind.get(r));
  return true;
}

// ---------------------------------------------------------------------------
// Forms of address closing the major phrase; the phrase before the comma
// then rises at its end.

#define VOCATIVE_USES(X)                                 \
  X(Stream, inp, "inp")                                  \
  X(Stream, word, "word")                                \
  X(Stream, phrase, "inton_phr")                         \
  X(Ptr, phrase_end, "major_phr_end")                    \
  X(Value, noun, "word.category=noun")                   \
  X(Value, hb, "inton_phr.bound_tone=hb")                \
  X(Short, kind, "phr_kind")                             \
  X(Short, vocative_kind, "vocative_phr_kind")           \
  X(Set, one, "post_comma.vocatives")                    \
  X(Set, after_dear, "post_comma.vocatives_after_dear")  \
  X(Text, V1, "vocative.V1")                             \
  X(Text, V2, "vocative.V2")                             \
  X(Text, V3, "vocative.V3")                             \
  X(Text, V4, "vocative.V4")                             \
  X(Text, V5, "vocative.V5")                             \
  X(Text, V6, "vocative.V6")                             \
  X(Text, V7, "vocative.V7")                             \
  X(Text, V8, "vocative.V8")                             \
  X(Text, V9, "vocative.V9")                             \
  X(Text, V10, "vocative.V10")                           \
  X(Text, V11, "vocative.V11")                           \
  X(Text, V12, "vocative.V12")                           \
  X(Text, V13, "vocative.V13")                           \
  X(Text, V14, "vocative.V14")                           \
  X(Text, V15, "vocative.V15")                           \
  X(Text, V16, "vocative.V16")                           \
  X(Rule, adjust_pause, "adjust_prev_phr_pause")
RVM_USES(VocativeUses, VOCATIVE_USES);

// Whether the word is exactly the literals read one after the other.
bool spelled_as(const rvm::Rule& r, const std::vector<uint32_t>& letters, std::initializer_list<const rvm::use::Text*> parts) {
  int k = 0;
  for (const rvm::use::Text* p : parts) k = spelled_to(r, letters, k, *p);
  return k == static_cast<int>(letters.size());
}

bool ger_vocative_phrase(rvm::Rule& r, const VocativeUses& u, PtrVar left, PtrVar right) {
  if (!r.same(right, u.phrase_end)) return false;
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t from = left.get(), to = right.get();
  const uint32_t first = w.after(from);
  bool accepted = false;
  if (w.exactly_words(from, to, 1)) {
    accepted = w.in_set(u.one, start_of(first), to);
  } else if (w.exactly_words(from, to, 2)) {
    const uint32_t second = w.after(end_of(first));
    if (!w.is(second, u.noun)) return false;
    const std::vector<uint32_t> l1 = letters_of(r, u.inp, first), l2 = letters_of(r, u.inp, second);
    if (spelled_as(r, l1, {&u.V1})) {
      accepted = true;
    } else if (spelled_as(r, l1, {&u.V2})) {
      // "mein Herr", "mein Schatz"; "mein" before anything else is no
      // form of address.
      if (!(spelled_as(r, l2, {&u.V3}) || w.word_in(u.one, second))) return false;
      accepted = true;
    } else if (spelled_to(r, l1, spelled_to(r, l1, 0, u.V4), u.V5) > 0 ||
               spelled_to(r, l1, spelled_to(r, l1, 0, u.V4), u.V6) > 0) {
      accepted = w.word_in(u.after_dear, second);
    } else if (spelled_as(r, l1, {&u.V7, &u.V8}) || spelled_as(r, l1, {&u.V7, &u.V12}) ||
               spelled_as(r, l1, {&u.V11})) {
      accepted = spelled_as(r, l2, {&u.V13});
      for (const rvm::use::Text* noun : {&u.V9, &u.V14, &u.V15})
        accepted = accepted || spelled_as(r, l2, {noun, &u.V10}) || spelled_as(r, l2, {noun, &u.V10, &u.V16});
    }
  }
  if (!accepted) return false;
  // The phrase the comma closed ends high; without one the stretch is no
  // form of address.
  const uint32_t before = r.next_token(r.context(from, u.phrase, rvm::Dir::left), u.phrase, rvm::Dir::left);
  if (before == 0) return false;
  u.kind.set(r, u.vocative_kind.get(r));
  const PtrVar phrase_left = r.ptr_local(rvm::tok_left(before)), phrase_right = r.ptr_local(rvm::tok_right(before));
  r.mark(u.hb, phrase_left, phrase_right);
  const ShortVar shortened = r.short_local(50);
  r.call(u.adjust_pause, left, shortened);
  return true;
}

// ---------------------------------------------------------------------------
// Reporting clauses: "laut"/"so" and a noun group; a verb of saying and its
// subject ("sagte sie", "fragte der alte Mann"); "hat" or "hatte", the
// subject and a participle ("hat er gesagt"). The words are read from the
// stretch's own marks, so nothing outside it is looked at.

#define SAID_TEST_USES(X)                          \
  X(Stream, inp, "inp")                            \
  X(Stream, word, "word")                          \
  X(Ptr, phrase_end, "major_phr_end")              \
  X(Short, comma, "punct_comma")                   \
  X(Value, verb, "word.category=verb")             \
  X(Value, adj_verb, "word.category=adj_verb")     \
  X(Value, hav, "word.subcat=hav")                 \
  X(Value, pro, "word.category=pro")               \
  X(Value, pro2, "word.category=pro2")             \
  X(Value, det, "word.category=det")               \
  X(Value, dem, "word.category=dem")               \
  X(Value, adj, "word.category=adj")               \
  X(Value, noun, "word.category=noun")             \
  X(Value, letter, "inp.character_type=letter")    \
  X(Text, S1, "said.S1")                           \
  X(Text, S2, "said.S2")                           \
  X(Text, S3, "said.S3")                           \
  X(Text, S4, "said.S4")                           \
  X(Text, S5, "said.S5")                           \
  X(Text, S6, "said.S6")                           \
  X(Text, a, "noun_phrase.t")                      \
  X(Text, b, "noun_phrase.s")                      \
  X(Text, c, "noun_phrase.e")                      \
  X(Text, d, "noun_phrase.n")                      \
  X(Set, verbs, "said.verbs")
RVM_USES(SaidTestUses, SAID_TEST_USES);

bool ger_said_phrase(rvm::Rule& r, const SaidTestUses& u, PtrVar left, PtrVar right, ShortVar punct_kind) {
  const std::vector<uint32_t> words = words_in(r, u.word, left.get(), right.get());
  if (words.empty()) return false;
  const std::size_t n = words.size();
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  // [det|dem] [adj] and nouns from place k: the place after the longest
  // run of nouns, or k itself when no noun follows.
  auto noun_group = [&](std::size_t k) {
    if (k < n && r.token_is_any(words[k], u.det, u.dem)) ++k;
    if (k < n && r.token_is(words[k], u.adj)) ++k;
    const std::size_t nouns = k;
    while (k < n && r.token_is(words[k], u.noun)) ++k;
    return k > nouns ? k : std::size_t{0};
  };
  // "laut dem Minister", "so die Polizei": a noun group up to the end.
  if ((w.spells(words[0], u.S1) || w.spells(words[0], u.S2)) && n > 1 && noun_group(1) == n) return true;
  if (punct_kind.get() == u.comma.get(r) && !r.same(right, u.phrase_end)) return false;
  // The verb and its subject; the first subject that fits is the one.
  if (!(r.token_is(words[0], u.verb) || r.token_is(words[0], u.hav) || r.token_is(words[0], u.adj_verb))) return false;
  std::size_t clause_end = 0;
  if (n > 1 && r.token_is_any(words[1], u.pro, u.pro2)) clause_end = 2;
  else clause_end = noun_group(1);
  if (clause_end == 0) return false;
  auto stem_in_set = [&](uint32_t verb) {
    return [&, verb](uint32_t ending) { return w.in_set(u.verbs, start_of(verb), ending); };
  };
  if (clause_end == n) {
    const std::vector<uint32_t> l = letters_of(r, u.inp, words[0]);
    const int prefix = std::max(spelled_to(r, l, 0, u.S3), spelled_to(r, l, 0, u.S5));
    if (spelled_to(r, l, prefix, u.S4) > 0) return true;
    return stem_before_ending(r, l, finite_verb_endings(u.a, u.b, u.c, u.d), &u.letter, stem_in_set(words[0]));
  }
  // "hat er gesagt": one participle after the subject, up to the end.
  if (!r.token_is(words[0], u.hav) || clause_end + 1 != n || !r.token_is(words[n - 1], u.verb)) return false;
  return stem_before_ending(r, letters_of(r, u.inp, words[n - 1]), {{&u.a}, {&u.S6}}, nullptr,
                            stem_in_set(words[n - 1]));
}

// ---------------------------------------------------------------------------
// A comma after the closing mark of the quotation that opened the
// sentence.

#define FOLLOWS_QUOTE_USES(X)                            \
  X(Stream, inp, "inp")                                  \
  X(Stream, word, "word")                                \
  X(Ptr, sent_start, "sent_start")                       \
  X(Value, double_quote, "inp.name=\"")                  \
  X(Value, apostrophe, "inp.name='")                     \
  X(Value, right_quote, "inp.name=\x94")                 \
  X(Text, straight_comma, "end_quote.straight_comma")    \
  X(Text, single_comma, "end_quote.single_comma")        \
  X(Text, closing_comma, "end_quote.closing_comma")      \
  X(Text, straight, "end_quote.straight")                \
  X(Text, single, "end_quote.single")                    \
  X(Text, opening, "end_quote.opening")
RVM_USES(FollowsQuoteUses, FOLLOWS_QUOTE_USES);

bool follows_end_quote(rvm::Rule& r, const FollowsQuoteUses& u, PtrVar comma_mark) {
  if (comma_mark.get() == 0 || u.sent_start.get(r) == 0) return false;
  const struct {
    const rvm::use::Text& closing;
    const rvm::use::Text& opening;
    const rvm::use::Value& closes;
  } forms[] = {{u.straight_comma, u.straight, u.double_quote},
               {u.single_comma, u.single, u.apostrophe},
               {u.closing_comma, u.opening, u.right_quote}};
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  for (const auto& form : forms) {
    if (!w.begins_at(comma_mark.get(), form.closing)) continue;
    // Only the first form whose closing the comma follows is asked: the
    // sentence opens with its mark, and no mark of its kind closes the
    // quotation before the comma.
    const uint32_t opening = r.before_token(u.sent_start.get(r), u.word);
    if (!w.ends_before(opening, form.opening)) return false;
    const uint32_t stop = r.context(comma_mark.get(), u.inp);
    rvm::Walk walk = r.walk();
    for (uint32_t x = r.context(opening, u.inp);; walk.step()) {
      if (x == stop || r.only_marks_between(x, stop, u.inp)) return true;
      const uint32_t c = r.next_token(x, u.inp);
      if (c == 0 || r.token_is(c, form.closes)) return false;
      x = rvm::tok_right(c);
    }
  }
  return false;
}

}  // namespace

RVM_SHARED_AS(post_comma_phrase, lang_common::phrasing::post_comma_phrase<PostCommaUses>);
RVM_SHARED_AS(ger_post_comma_phrase, lang_common::phrasing::post_comma_kinds<PostCommaKindsUses>);
RVM_SHARED(ger_tag_phrase);
RVM_SHARED(ger_vocative_phrase);
RVM_SHARED_AS(said_phrase, lang_common::phrasing::said_phrase<SaidUses>);
RVM_SHARED(ger_said_phrase);
RVM_SHARED_AS(comma_at_end_quote, lang_common::phrasing::comma_at_end_quote<EndQuoteUses>);
RVM_SHARED(follows_end_quote);
RVM_SHARED(adjust_prev_phr_pause);

}  // namespace dede61::phrasing
