// The comma rules: how a comma is realised (a sentence-initial imperative,
// a short adverbial after it, a closing quotation before it), the commas
// that make no break (after a lone interjection), the obligatory break
// before a coordinator that stands alone, and the special phrases after a
// comma: a tag, a vocative ("gracias, señora"), a reporting clause ("dijo
// Ana").
#include "Engine/Languages/common/phrasing/post_comma.h"
#include "Engine/Languages/eses61/phrasing/phrasing.h"

namespace eses61::phrasing {
namespace {

using rvm::PtrVar;

#define LANG_COMMA_USES(X)         \
  X(Short, lang, "cur_lang")       \
  X(Short, spanish, "span_lang")   \
  X(Rule, span, "apply_span_comma_rules")
RVM_USES(LangCommaUses, LANG_COMMA_USES);

bool apply_lang_comma_rules(rvm::Rule& r, const LangCommaUses& u, PtrVar start, PtrVar end) {
  if (u.lang.get(r) == u.spanish.get(r) && !r.call(u.span, start, end)) return false;
  return true;
}

#define SPAN_COMMA_USES(X)                              \
  X(Rule, imperative, "sent_initial_imperative")        \
  X(Rule, before_conj, "comma_before_conj")             \
  X(Rule, adverbial, "comma_before_short_adverbial")
RVM_USES(SpanCommaUses, SPAN_COMMA_USES);

// The first rule that takes the comma wins.
bool apply_span_comma_rules(rvm::Rule& r, const SpanCommaUses& u, PtrVar start, PtrVar end) {
  return r.call(u.imperative, start, end) || r.call(u.before_conj, start, end) || r.call(u.adverbial, start, end);
}

#define ADVERBIAL_USES(X)                           \
  X(Stream, word, "word")                           \
  X(Stream, phrase, "inton_phr")                    \
  X(Value, adv, "word.category=adv")                \
  X(Value, indef, "word.subcat=indef")              \
  X(TokenField, phr_tone, "currPhr.phr_tone")       \
  X(Value, l, "inton_phr.phr_tone=l")               \
  X(Rule, insert_comma, "insert_comma_phrase")
RVM_USES(AdverbialUses, ADVERBIAL_USES);

// "..., luego, ...": an adverb that is the whole phrase after the comma;
// the phrase before it falls.
bool comma_before_short_adverbial(rvm::Rule& r, const AdverbialUses& u, PtrVar start, PtrVar end) {
  const uint32_t w = word_after(r, u.word, end.get());
  if (!r.token_is(w, u.adv) || r.token_is(w, u.indef)) return false;
  if (!r.boundary_over_marks(rvm::tok_right(w), u.word, u.phrase)) return false;
  u.phr_tone.set(r, u.l.value);
  r.call(u.insert_comma, start, end);
  return true;
}

#define END_QUOTE_USES(X)                            \
  X(TokenField, phr_tone, "currPhr.phr_tone")        \
  X(Value, l, "inton_phr.phr_tone=l")                \
  X(Short, next_kind, "next_phr_kind")               \
  X(Short, pause, "phr_pause_dur")                   \
  X(Rule, follows, "follows_end_quote")              \
  X(Rule, insert_comma, "insert_comma_phrase")
RVM_USES(EndQuoteUses, END_QUOTE_USES);

// «Ya voy», dijo Ana: the quotation falls, a short pause, and what
// follows is announced as its reporting clause.
bool comma_at_end_quote(rvm::Rule& r, const EndQuoteUses& u, PtrVar start, PtrVar end) {
  if (!r.call(u.follows, end)) return false;
  u.phr_tone.set(r, u.l.value);
  u.next_kind.set(r, int16_t{1});
  u.pause.set(r, int16_t{50});
  r.call(u.insert_comma, start, end);
  return true;
}

// The closing marks with what follows them, and the opening marks they
// close, one pair after the other.
constexpr char kQuotePairs[] =
    "phrasing.close_straight phrasing.open_straight phrasing.close_apostrophe phrasing.open_apostrophe "
    "phrasing.close_right_double phrasing.open_left_double phrasing.close_guillemet phrasing.open_guillemet";

#define FOLLOWS_QUOTE_USES(X)             \
  X(Stream, inp, "inp")                   \
  X(Stream, word, "word")                 \
  X(Ptr, sent_start, "sent_start_mark")   \
  X(Texts, pairs, kQuotePairs)
RVM_USES(FollowsQuoteUses, FOLLOWS_QUOTE_USES);

// The list reads by place: each closing literal, then its opening mark.
bool follows_end_quote(rvm::Rule& r, const FollowsQuoteUses& u, PtrVar mark) {
  if (mark.get() == 0 || u.sent_start.get(r) == 0) return false;
  const uint32_t first_word = r.before_token(u.sent_start.get(r), u.word);
  // The two characters at the mark.
  std::vector<uint32_t> after;
  for (uint32_t x = r.context(mark.get(), u.inp); x != 0 && after.size() < 2;) {
    const uint32_t t = r.next_token(x, u.inp);
    if (t == 0) break;
    after.push_back(t);
    x = rvm::tok_right(t);
  }
  for (std::size_t k = 0; k + 1 < u.pairs.member.size(); k += 2) {
    const rvm::use::Text& closing = u.pairs.member[k];
    const rvm::use::Text& opening = u.pairs.member[k + 1];
    if (!spells_at(r, after, 0, closing)) continue;
    // An opening mark before the sentence's first word, with something
    // quoted after it (an empty quotation does not count).
    for (uint32_t x = r.context(first_word, u.inp, rvm::Dir::left), n = 0; x != 0 && n < 4096; ++n) {
      const uint32_t t = r.next_token(x, u.inp, rvm::Dir::left);
      if (t == 0) break;
      if (r.token_named(t, opening)) {
        const uint32_t next = r.next_token(rvm::tok_right(t), u.inp);
        if (next != 0 && r.token_name(next, u.inp) != closing.data()[0]) return true;
      }
      x = rvm::tok_left(t);
    }
    return false;
  }
  return false;
}

// «¿Vienes mañana?» preguntó Juan: a question or exclamation mark inside
// the closing mark of a quotation that opened the sentence, the opening
// mark standing before the inverted one; guillemets close it too, written
// against the punctuation.
#define PRECEDES_QUOTE_SPAN_USES(X)                                                          \
  PRECEDES_QUOTE_USES(X)                                                                     \
  X(Texts, lead_marks, "punct.inverted_question punct.inverted_exclamation phrase_end_mark") \
  X(Texts, trail_marks, "phrase_end_mark")                                                   \
  X(Short, language, "cur_lang")                                                             \
  X(Short, own_language, "span_lang")                                                        \
  X(Text, guillemet_closing, "end_quote.guillemet")                                          \
  X(Text, guillemet_open, "phrasing.open_guillemet")                                         \
  X(Value, guillemet_close, "inp.name=\xbb")
RVM_USES(PrecedesQuoteUses, PRECEDES_QUOTE_SPAN_USES);

#define LANG_NON_PHRASAL_USES(X)    \
  X(Short, lang, "cur_lang")        \
  X(Short, spanish, "span_lang")    \
  X(Rule, span, "span_non_phrasal_comma")
RVM_USES(LangNonPhrasalUses, LANG_NON_PHRASAL_USES);

bool lang_non_phrasal_comma(rvm::Rule& r, const LangNonPhrasalUses& u, PtrVar comma) {
  if (u.lang.get(r) != u.spanish.get(r)) return true;
  return r.call(u.span, comma);
}

#define SPAN_NON_PHRASAL_USES(X)             \
  X(Stream, word, "word")                    \
  X(Stream, phrase, "inton_phr")             \
  X(Value, interj, "word.category=interj")
RVM_USES(SpanNonPhrasalUses, SPAN_NON_PHRASAL_USES);

// "Oh, qué bien": an interjection alone before the comma joins what follows.
bool span_non_phrasal_comma(rvm::Rule& r, const SpanNonPhrasalUses& u, PtrVar comma) {
  const uint32_t w = word_before(r, u.word, comma.get());
  if (!r.token_is(w, u.interj)) return false;
  const bool alone = r.boundary_over_marks(rvm::tok_left(w), u.word, u.phrase, rvm::Dir::left);
  if (!alone || !r.on_stream(comma.get(), u.phrase)) return false;
  return r.remove_mark(u.phrase, comma.get());
}

#define LANG_OBLIGATORY_USES(X)     \
  X(Short, lang, "cur_lang")        \
  X(Short, spanish, "span_lang")    \
  X(Rule, span, "find_span_obligatory_phrase")
RVM_USES(LangObligatoryUses, LANG_OBLIGATORY_USES);

bool find_lang_obligatory_phrase(rvm::Rule& r, const LangObligatoryUses& u, PtrVar start, PtrVar end,
                                 rvm::ShortVar prio) {
  if (u.lang.get(r) != u.spanish.get(r)) return false;
  return r.call(u.span, start, end, prio);
}

#define SPAN_OBLIGATORY_USES(X)              \
  X(Stream, word, "word")                    \
  X(Stream, phrase, "inton_phr")             \
  X(Value, coord, "word.subcat=coord")       \
  X(Value, relpro, "word.category=relpro")
RVM_USES(SpanObligatoryUses, SPAN_OBLIGATORY_USES);

// A coordinator that closes its stretch (alone, or with a relative
// pronoun after it) must break before it.
bool find_span_obligatory_phrase(rvm::Rule& r, const SpanObligatoryUses& u, PtrVar start, PtrVar, rvm::ShortVar prio) {
  const uint32_t w = word_after(r, u.word, start.get());
  if (!r.token_is(w, u.coord)) return false;
  uint32_t at = rvm::tok_right(w);
  if (!r.boundary_over_marks(at, u.word, u.phrase)) {
    const uint32_t next = word_after(r, u.word, at, u.phrase);
    if (!r.token_is(next, u.relpro) || !r.boundary_over_marks(rvm::tok_right(next), u.word, u.phrase)) return false;
  }
  prio.set(r, int16_t{1});
  return true;
}

#define SPAN_POST_COMMA_ENTRY_USES(X)      \
  X(Short, prev_name, "prev_phr_name")     \
  X(Rule, span, "span_post_comma_phrase")
RVM_USES(PostCommaUses, SPAN_POST_COMMA_ENTRY_USES);

bool post_comma_phrase(rvm::Rule& r, const PostCommaUses& u, PtrVar start, PtrVar end) {
  if (u.prev_name.get(r) == 0) return false;
  return r.call(u.span, start, end);
}

#define SPAN_POST_COMMA_USES(X)            \
  X(Rule, tag, "tag_phrase")               \
  X(Rule, vocative, "vocative_phrase")     \
  X(Rule, said, "said_phrase")
RVM_USES(SpanPostCommaUses, SPAN_POST_COMMA_USES);

bool span_post_comma_phrase(rvm::Rule& r, const SpanPostCommaUses& u, PtrVar start, PtrVar end) {
  const rvm::ShortVar comma = r.short_local(1);
  return r.call(u.tag, start, end) || r.call(u.vocative, start, end) || r.call(u.said, start, end, comma);
}

#define VOCATIVE_USES(X)                           \
  X(Stream, inp, "inp")                            \
  X(Stream, word, "word")                          \
  X(Ptr, last_word, "sent_last_word")              \
  X(Short, kind, "phr_kind")                       \
  X(Set, one_word, "phrasing.vocatives")           \
  X(Set, after_mi, "phrasing.vocatives_after_mi")  \
  X(Text, mi, "phrasing.vocative_mi")              \
  X(Rule, adjust_pause, "adjust_prev_phr_pause")
RVM_USES(VocativeUses, VOCATIVE_USES);

// "Gracias, señora.", "Ven, mi amor.": a form of address closing the
// sentence after a comma, with a short pause before it.
bool vocative_phrase(rvm::Rule& r, const VocativeUses& u, PtrVar start, PtrVar end) {
  if (r.context(end.get(), u.word) != r.context(u.last_word.get(r), u.word)) return false;
  const std::vector<uint32_t> words = words_in(r, u.word, start.get(), end.get());
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  bool found = false;
  if (words.size() == 1) {
    from.set(r, rvm::tok_left(words[0]));
    to.set(r, rvm::tok_right(words[0]));
    found = r.in_set(u.one_word, u.inp, from, to);
  } else if (words.size() == 2 && spelled(r, letters_of(r, u.inp, words[0]), u.mi)) {
    from.set(r, rvm::tok_left(words[1]));
    to.set(r, rvm::tok_right(words[1]));
    found = r.in_set(u.after_mi, u.inp, from, to);
  }
  if (!found) return false;
  u.kind.set(r, int16_t{3});
  const rvm::ShortVar pause = r.short_local(50);
  r.call(u.adjust_pause, start, pause);
  return true;
}

#define SAID_USES(X)                        \
  X(Short, kind, "phr_kind")                \
  X(Rule, span, "span_said_phrase")         \
  X(Rule, set_vals, "set_said_phr_vals")
RVM_USES(SaidUses, SAID_USES);

bool said_phrase(rvm::Rule& r, const SaidUses& u, PtrVar start, PtrVar end, rvm::ShortVar kind) {
  if (u.kind.get(r) != 0) return false;
  if (!r.call(u.span, start, end, kind)) return false;
  r.call(u.set_vals, start, kind);
  return true;
}

#define SPAN_SAID_USES(X)                           \
  X(Stream, inp, "inp")                             \
  X(Stream, word, "word")                           \
  X(Stream, phrase, "inton_phr")                    \
  X(Ptr, last_word, "sent_last_word")               \
  X(Value, adv, "word.category=adv")                \
  X(Value, prep, "word.category=prep")              \
  X(Value, verb, "word.category=verb")              \
  X(Value, pro, "word.category=pro")                \
  X(Value, obj, "word.subcat=obj")                  \
  X(Value, short_, "word.subcat=short")             \
  X(Value, a, "word.subcat=a")                      \
  X(Value, de, "word.subcat=de")                    \
  X(Value, comma, "inton_phr.type=,")               \
  X(Value, l, "inton_phr.phr_tone=l")               \
  X(Text, segun, "phrasing.said_segun")             \
  X(Text, reflexive, "phrasing.said_reflexive")    \
  X(Rule, noun_phrase, "is_noun_phrase")            \
  X(Rule, quot_verb, "is_quot_verb")                \
  X(Rule, exclam_verb, "is_exclam_verb")
RVM_USES(SpanSaidUses, SPAN_SAID_USES);

// A reporting clause closes its sentence: "según Ana" (form A), or a verb
// of saying with its subject before it or after it, a final adverb or
// prepositional group set aside ("dijo Ana", "Ana dijo luego", "contestó
// el niño a su madre").
bool span_said_phrase(rvm::Rule& r, const SpanSaidUses& u, PtrVar start, PtrVar end, rvm::ShortVar kind) {
  const int16_t k = kind.get();
  if (k == 1 && r.context(end.get(), u.word) != r.context(u.last_word.get(r), u.word)) return false;
  const std::vector<uint32_t> words = words_in(r, u.word, start.get(), end.get());
  if (words.empty()) return false;
  const PtrVar a = r.ptr_local(), b = r.ptr_local(), v_start = r.ptr_local(), v_end = r.ptr_local();
  auto noun_phrase = [&](uint32_t from, uint32_t to) {
    a.set(r, from);
    b.set(r, to);
    return r.call(u.noun_phrase, a, b);
  };
  bool accepted = false;
  if ((k == 1 || k == 16) && spelled(r, letters_of(r, u.inp, words[0]), u.segun)) {
    if (words.size() < 2 || !noun_phrase(rvm::tok_left(words[1]), rvm::tok_right(words.back()))) return false;
    accepted = true;
  }
  auto saying = [&](uint32_t verb) {
    v_start.set(r, rvm::tok_left(verb));
    v_end.set(r, rvm::tok_right(verb));
    return r.call(u.quot_verb, v_start, v_end) || (k == 16 && r.call(u.exclam_verb, v_start, v_end));
  };
  // A final adverb, then a final prepositional group, set aside.
  std::size_t n = words.size();
  if (n > 1 && r.token_is(words[n - 1], u.adv)) --n;
  for (std::size_t p = n >= 2 ? n - 2 : 0; p >= 1; --p)
    if (r.token_is(words[p], u.prep) && noun_phrase(rvm::tok_left(words[p + 1]), rvm::tok_right(words[n - 1]))) {
      n = p;
      break;
    }
  if (!accepted) {
    // The subject before the verb: "Ana dijo", "el niño contestó luego".
    const uint32_t verb = words[n - 1];
    std::size_t group = n - 1;
    if (group > 0 && r.token_is(words[group - 1], u.adv)) --group;
    if (group > 0 && r.token_is(words[group - 1], u.pro) && r.token_is(words[group - 1], u.obj) &&
        !begins_with(r, letters_of(r, u.inp, words[group - 1]), u.reflexive))
      --group;
    accepted = r.token_is(verb, u.verb) && saying(verb);
    if (accepted && group > 0) {
      const bool pronoun = group == 1 && r.token_is(words[0], u.pro) && !r.token_is(words[0], u.obj);
      accepted = pronoun || noun_phrase(rvm::tok_left(words[0]), rvm::tok_right(words[group - 1]));
    }
  }
  if (!accepted) {
    // The subject after the verb, the usual order of a reporting clause
    // ("dijo Ana", "contestó el niño").
    if (n < 2 || !r.token_is(words[0], u.verb) || !saying(words[0])) return false;
    const uint32_t after = words[1];
    const bool pronoun = n == 2 && r.token_is(after, u.pro) && !r.token_is(after, u.obj);
    if (!pronoun && !noun_phrase(rvm::tok_left(after), rvm::tok_right(words[n - 1]))) return false;
  }
  // The phrase reported falls at its end.
  const uint32_t before = r.next_token(r.context(start.get(), u.phrase, rvm::Dir::left), u.phrase, rvm::Dir::left);
  if (r.token_is(before, u.comma)) {
    a.set(r, rvm::tok_left(before));
    b.set(r, rvm::tok_right(before));
    r.mark(u.l, a, b);
  }
  return true;
}

#define NOUN_PHRASE_USES(X)                      \
  X(Stream, word, "word")                        \
  X(Field, number, "word.number")                \
  X(Field, gender, "word.gender")                \
  X(Value, det, "word.category=det")             \
  X(Value, noun, "word.category=noun")           \
  X(Value, adj, "word.category=adj")             \
  X(Value, noun_adj, "word.category=noun_adj")   \
  X(Value, ambig, "word.gender=ambig")           \
  X(Value, de, "word.subcat=de")
RVM_USES(NounPhraseUses, NOUN_PHRASE_USES);

// Words that agree with the first in number and gender, with an optional
// complement of "de" and words that agree among themselves.
bool is_noun_phrase(rvm::Rule& r, const NounPhraseUses& u, PtrVar from, PtrVar to) {
  const std::vector<uint32_t> words = words_in(r, u.word, from.get(), to.get());
  if (words.empty() || !r.token_is_any(words[0], u.det, u.noun, u.adj, u.noun_adj)) return false;
  auto agrees = [&](uint32_t head, uint32_t w) {
    return r.field(w, u.number) == r.field(head, u.number) &&
           (r.field(w, u.gender) == r.field(head, u.gender) || r.token_is(w, u.ambig));
  };
  std::size_t i = 1;
  while (i < words.size() && agrees(words[0], words[i])) ++i;
  if (i < words.size() && r.token_is(words[i], u.de) && i + 1 < words.size() &&
      r.token_is_any(words[i + 1], u.det, u.noun)) {
    const uint32_t head = words[i + 1];
    i += 2;
    while (i < words.size() && agrees(head, words[i])) ++i;
  }
  return i == words.size();
}

}  // namespace

RVM_SHARED(apply_lang_comma_rules);
RVM_SHARED(apply_span_comma_rules);
RVM_SHARED(comma_before_short_adverbial);
RVM_SHARED(comma_at_end_quote);
RVM_SHARED(follows_end_quote);
RVM_SHARED_AS(precedes_end_quote, lang_common::phrasing::precedes_end_quote<PrecedesQuoteUses>);
RVM_SHARED(lang_non_phrasal_comma);
RVM_SHARED(span_non_phrasal_comma);
RVM_SHARED(find_lang_obligatory_phrase);
RVM_SHARED(find_span_obligatory_phrase);
RVM_SHARED(post_comma_phrase);
RVM_SHARED(span_post_comma_phrase);
RVM_SHARED_LOCALS(vocative_phrase, 3);
RVM_SHARED(said_phrase);
RVM_SHARED_LOCALS(span_said_phrase, 4);
RVM_SHARED(is_noun_phrase);

}  // namespace eses61::phrasing
