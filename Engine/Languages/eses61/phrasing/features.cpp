// The features of the phrase being built: the tones of a special phrase
// (a reporting clause, a tag, a vocative), of a break punctuation does not
// make, the phrase sizes such breaks need, the tags and a sentence-initial
// imperative after a comma, and the kinds of question.
#include "Engine/Languages/eses61/phrasing/phrasing.h"

namespace eses61::phrasing {
namespace {

using rvm::PtrVar;

#define CURR_PHR_VALS_USES(X)                        \
  X(Stream, word, "word")                            \
  X(Fence, phrase, "inton_phr")                      \
  X(Short, kind, "phr_kind")                         \
  X(TokenField, nuc_tone, "currPhr.nuc_tone")        \
  X(TokenField, phr_tone, "currPhr.phr_tone")        \
  X(TokenField, bound_tone, "currPhr.bound_tone")    \
  X(Value, none, "inton_phr.nuc_tone=none")          \
  X(Value, none_zero, "inton_phr.nuc_tone=noneZero") \
  X(Value, low, "inton_phr.nuc_tone=L")              \
  X(Value, l, "inton_phr.phr_tone=l")                \
  X(Value, h, "inton_phr.phr_tone=h")                \
  X(Value, hb, "inton_phr.bound_tone=hb")
RVM_USES(CurrPhrValsUses, CURR_PHR_VALS_USES);

// The kinds: 1 a reporting clause, 2 a tag, 3 a vocative, 4 a reporting
// clause after a question.
bool assign_currPhr_vals(rvm::Rule& r, const CurrPhrValsUses& u, PtrVar start) {
  const int16_t kind = u.kind.get(r);
  if (kind == 0) return false;
  if (kind == 1) {
    u.nuc_tone.set(r, u.none.value);
  } else if (kind == 2) {
    u.nuc_tone.set(r, u.low.value);
    u.phr_tone.set(r, u.l.value);
  } else if (kind == 3) {
    u.nuc_tone.set(r, u.none.value);
    u.bound_tone.set(r, u.hb.value);
  } else if (kind == 4) {
    u.nuc_tone.set(r, u.none.value);
    // A short clause after a question keeps the question's rise.
    uint32_t t = start.get() == 0 ? 0 : r.token_after(start.get(), u.word);
    int words = 0;
    for (; t != 0 && words < 7; t = word_after(r, u.word, rvm::tok_right(t), u.phrase)) ++words;
    if (words < 7) {
      u.nuc_tone.set(r, u.none_zero.value);
      u.phr_tone.set(r, u.h.value);
      u.bound_tone.set(r, u.hb.value);
    }
  }
  u.kind.set(r, int16_t{0});
  return true;
}

#define UNPUNCTED_VALS_USES(X)                  \
  X(Stream, word, "word")                       \
  X(Field, brk_priority, "word.brk_priority")   \
  X(TokenField, phr_tone, "currPhr.phr_tone")   \
  X(TokenField, nuc_tone, "currPhr.nuc_tone")   \
  X(Value, l, "inton_phr.phr_tone=l")           \
  X(Value, high, "inton_phr.nuc_tone=H")        \
  X(Short, pause, "phr_pause_dur")              \
  X(Short, dialect, "cur_dialect")              \
  X(Short, mexican, "mexican_dialect")          \
  X(Rule, values, "assign_currPhr_vals")        \
  X(Rule, absval, "absval")
RVM_USES(UnpunctedValsUses, UNPUNCTED_VALS_USES);

// In Castilian a weak break (a negative priority) falls in tone; in
// Mexican Spanish a break before a word that opens a phrase of its own (a
// positive priority) falls after a high nucleus. The stronger breaks get a
// short pause, the others a token one.
bool assign_unpuncted_phr_vals(rvm::Rule& r, const UnpunctedValsUses& u, PtrVar start, PtrVar brk) {
  const uint32_t w = word_after(r, u.word, brk.get());
  const rvm::ShortVar value = r.short_local(w == 0 ? int16_t{0} : static_cast<int16_t>(r.field(w, u.brk_priority)));
  const rvm::ShortVar magnitude = r.short_local();
  if (u.dialect.get(r) == u.mexican.get(r)) {
    if (value.get() > 0) {
      u.phr_tone.set(r, u.l.value);
      u.nuc_tone.set(r, u.high.value);
    }
  } else if (value.get() < 0) {
    u.phr_tone.set(r, u.l.value);
  }
  r.call(u.values, start);
  r.call(u.absval, value, magnitude);
  const int16_t m = magnitude.get();
  u.pause.set(r, static_cast<int16_t>(m == 1 || m == 2 || m == 4 ? 50 : 1));
  return true;
}

#define MIN_TOKEN_USES(X)        \
  X(Short, lang, "cur_lang")     \
  X(Short, spanish, "span_lang")
RVM_USES(MinTokenUses, MIN_TOKEN_USES);

bool set_min_token_vals(rvm::Rule& r, const MinTokenUses& u, rvm::ShortVar count, rvm::ShortVar before,
                        rvm::ShortVar after) {
  if (u.lang.get(r) != u.spanish.get(r)) return true;
  const int16_t n = count.get();
  before.set(r, static_cast<int16_t>(n == 1 || n < 4 ? 1 : 3));
  after.set(r, static_cast<int16_t>(n == 1 ? 0 : n < 4 ? 2 : 4));
  return true;
}

#define TAG_USES(X)                               \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Short, kind, "phr_kind")                      \
  X(Set, one_word, "phrasing.tags_one_word")      \
  X(Set, two_words, "phrasing.tags_two_words")    \
  X(Rule, adjust_pause, "adjust_prev_phr_pause")
RVM_USES(TagUses, TAG_USES);

// ¿verdad?, ¿no?, ¿no es así?: a tag after a comma, with a short pause
// before it.
bool tag_phrase(rvm::Rule& r, const TagUses& u, PtrVar start, PtrVar end) {
  const std::vector<uint32_t> words = words_in(r, u.word, start.get(), end.get());
  if (words.empty() || words.size() > 2) return false;
  const PtrVar from = r.ptr_local(rvm::tok_left(words.front())), to = r.ptr_local(rvm::tok_right(words.back()));
  if (!r.in_set(words.size() == 1 ? u.one_word : u.two_words, u.inp, from, to)) return false;
  u.kind.set(r, int16_t{2});
  const rvm::ShortVar pause = r.short_local(50);
  r.call(u.adjust_pause, start, pause);
  return true;
}

#define IMPERATIVE_USES(X)                         \
  X(Stream, word, "word")                          \
  X(Value, imperat, "word.subcat=imperat")         \
  X(Ptr, sent_start, "sent_start_mark")            \
  X(TokenField, nuc_tone, "currPhr.nuc_tone")      \
  X(TokenField, phr_tone, "currPhr.phr_tone")      \
  X(Value, high, "inton_phr.nuc_tone=H")           \
  X(Value, l, "inton_phr.phr_tone=l")              \
  X(Rule, insert_comma, "insert_comma_phrase")
RVM_USES(ImperativeUses, IMPERATIVE_USES);

// "Mira, ..." : an imperative alone before the sentence's first comma is a
// phrase of its own.
bool sent_initial_imperative(rvm::Rule& r, const ImperativeUses& u, PtrVar start, PtrVar end) {
  if (start.get() == 0 || r.context(start.get(), u.word) != r.context(u.sent_start.get(r), u.word)) return false;
  const std::vector<uint32_t> words = words_in(r, u.word, start.get(), end.get());
  if (words.size() != 1 || !r.token_is(words[0], u.imperat)) return false;
  u.nuc_tone.set(r, u.high.value);
  u.phr_tone.set(r, u.l.value);
  r.call(u.insert_comma, start, end);
  return true;
}

#define ALT_USES(X) X(Rule, span, "isit_span_Alt")
RVM_USES(AltUses, ALT_USES);

bool isitAlt(rvm::Rule& r, const AltUses& u, PtrVar start, PtrVar end) { return r.call(u.span, start, end); }

#define SPAN_ALT_USES(X)                           \
  X(Stream, inp, "inp")                            \
  X(Stream, word, "word")                          \
  X(Value, conj, "word.category=conj")             \
  X(Value, coord, "word.subcat=coord")             \
  X(Text, o, "phrasing.alternative_o")             \
  X(Text, u_, "phrasing.alternative_u")            \
  X(Streams, sync, "phrasing.word_sync")
RVM_USES(SpanAltUses, SPAN_ALT_USES);

// ¿Vienes o te quedas?: a disjunction that is a word of its own.
bool isit_span_Alt(rvm::Rule& r, const SpanAltUses& u, PtrVar start, PtrVar end) {
  const PtrVar after = r.ptr_local();
  for (uint32_t w : words_in(r, u.word, start.get(), end.get())) {
    if (!r.token_is(w, u.conj) || !r.token_is(w, u.coord)) continue;
    const std::vector<uint32_t> letters = letters_of(r, u.inp, w);
    if (!begins_with(r, letters, u.o) && !begins_with(r, letters, u.u_)) continue;
    after.set(r, rvm::tok_right(letters.front()));
    if (r.synced(after, u.sync)) return true;
  }
  return false;
}

#define WH_USES(X)                 \
  X(Short, lang, "cur_lang")       \
  X(Short, spanish, "span_lang")   \
  X(Rule, span, "isit_span_WH")
RVM_USES(WhUses, WH_USES);

bool isitWH(rvm::Rule& r, const WhUses& u, PtrVar start, PtrVar) {
  if (u.lang.get(r) != u.spanish.get(r)) return false;
  return r.call(u.span, start);
}

#define SPAN_WH_USES(X)                          \
  X(Stream, word, "word")                        \
  X(Fence, phrase, "inton_phr")                  \
  X(Value, conj, "word.category=conj")           \
  X(Value, coord, "word.subcat=coord")           \
  X(Value, prep, "word.category=prep")           \
  X(Value, de, "word.subcat=de")                 \
  X(Value, a, "word.subcat=a")                   \
  X(Value, short_, "word.subcat=short")          \
  X(Value, interrog, "word.subcat=interrog")
RVM_USES(SpanWhUses, SPAN_WH_USES);

// ¿Y de dónde vienes?: an interrogative word after any coordinators and
// short prepositions.
bool isit_span_WH(rvm::Rule& r, const SpanWhUses& u, PtrVar start) {
  if (start.get() == 0) return false;
  for (uint32_t w = r.token_after(start.get(), u.word); w != 0; w = word_after(r, u.word, rvm::tok_right(w), u.phrase)) {
    if (r.token_is(w, u.interrog)) return true;
    const bool coordinator = r.token_is(w, u.conj) && r.token_is(w, u.coord);
    const bool preposition = r.token_is(w, u.prep) && r.token_is_any(w, u.de, u.a, u.short_);
    if (!coordinator && !preposition) return false;
  }
  return false;
}

#define ALT_FEATURES_USES(X)                     \
  X(TokenField, type, "currPhr.type")            \
  X(TokenField, nuc_tone, "currPhr.nuc_tone")    \
  X(Value, alt, "inton_phr.type=alt?")           \
  X(Value, low, "inton_phr.nuc_tone=L")          \
  X(Short, lang, "cur_lang")                     \
  X(Short, spanish, "span_lang")                 \
  X(Short, dialect, "cur_dialect")               \
  X(Short, castilian, "castilian_dialect")
RVM_USES(AltFeaturesUses, ALT_FEATURES_USES);

// A Castilian alternative question falls at its end.
bool assign_alt_quest_features(rvm::Rule& r, const AltFeaturesUses& u) {
  u.type.set(r, u.alt.value);
  if (u.lang.get(r) == u.spanish.get(r) && u.dialect.get(r) == u.castilian.get(r)) u.nuc_tone.set(r, u.low.value);
  return true;
}

}  // namespace

RVM_SHARED(assign_currPhr_vals);
RVM_SHARED_LOCALS(assign_unpuncted_phr_vals, 2);
RVM_SHARED(set_min_token_vals);
RVM_SHARED_LOCALS(tag_phrase, 3);
RVM_SHARED(sent_initial_imperative);
RVM_SHARED(isitAlt);
RVM_SHARED_LOCALS(isit_span_Alt, 2);
RVM_SHARED(isitWH);
RVM_SHARED(isit_span_WH);
RVM_SHARED(assign_alt_quest_features);

}  // namespace eses61::phrasing
