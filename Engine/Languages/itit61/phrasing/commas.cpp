// Italian commas: the phrase a comma closes, and the short phrases after a
// comma. A day word before its date runs on into it with a short pause and
// a rise; a short connective that opens its major phrase is said as a
// continuation; after an earlier phrase, a tag, a vocative closing the
// sentence, or an inverted reporting clause ("disse Marco") is said with
// its own tones.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/common/phrasing/post_comma.h"
#include "Engine/Languages/itit61/phrasing/phrasing.h"

namespace itit61::phrasing {
namespace {

using lang_common::phrasing::phrase_words::Reader;
using lang_common::phrasing::phrase_words::word_after;
using lang_common::phrasing::phrase_words::word_before;
using lang_common::phrasing::phrase_words::words_in;
using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;

// Whether the phrase ends where its major phrase does.
template <class U>
bool closes_major_phrase(Rule& r, const U& u, const PtrVar& end) {
  return end.get() != 0 && u.major_end.get(r) != 0 && r.same(end, r.ptr_local(u.major_end.get(r)));
}

#define LANG_COMMA_USES(X) LANGUAGE_HOOK_USES(X, "language_italian", "apply_ital_comma_rules")
RVM_USES(LangCommaUses, LANG_COMMA_USES);

#define ITAL_COMMA_USES(X)                         \
  X(Stream, word, "word")                          \
  X(Rule, day_date, "ital_day_date")               \
  X(Rule, continuation, "ital_continuation_phrase") \
  X(Rule, insert_comma, "insert_comma_phrase")
RVM_USES(ItalCommaUses, ITAL_COMMA_USES);

bool apply_ital_comma_rules(Rule& r, const ItalCommaUses& u, PtrVar start, PtrVar comma) {
  // The words around the comma: the one before and the first after must
  // both be there; the second after is bound when it is.
  uint32_t last = word_before(r, u.word, comma.get());
  uint32_t first = word_after(r, u.word, comma.get());
  uint32_t second = first == 0 ? 0 : word_after(r, u.word, rvm::tok_right(first));
  if (last == 0 || first == 0) last = first = second = 0;
  auto left_of = [](uint32_t t) { return t == 0 ? 0u : rvm::tok_left(t); };
  auto right_of = [](uint32_t t) { return t == 0 ? 0u : rvm::tok_right(t); };
  const PtrVar last_start = r.ptr_local(left_of(last)), last_end = r.ptr_local(right_of(last)),
               first_start = r.ptr_local(left_of(first)), second_start = r.ptr_local(left_of(second)),
               second_end = r.ptr_local(right_of(second));
  if (!r.call(u.day_date, start, comma, last_start, last_end, first_start, second_start, second_end))
    r.call(u.continuation, start, comma);
  r.call(u.insert_comma, start, comma);
  return true;
}

#define DAY_DATE_USES(X)                           \
  X(Stream, inp, "inp")                            \
  X(Stream, word, "word")                          \
  X(Value, num, "word.subcat=num")                 \
  X(Set, day, "phrasing.day_before_date")          \
  X(Set, date_word, "numbers.after_number")  \
  X(Short, pause, "phr_pause_dur")                 \
  X(Short, short_pause, "short_phr_pause")         \
  X(TokenField, bound_tone, "currPhr.bound_tone")  \
  X(Value, hb, "inton_phr.bound_tone=hb")
RVM_USES(DayDateUses, DAY_DATE_USES);

// "lunedì, 5 maggio": the day word's phrase rises into its date.
bool ital_day_date(Rule& r, const DayDateUses& u, PtrVar, PtrVar, PtrVar last_start, PtrVar last_end,
                   PtrVar first_start, PtrVar second_start, PtrVar second_end) {
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  Reader read{r, u.inp, u.word, a, b};
  if (!read.in_set(u.day, last_start.get(), last_end.get())) return false;
  const uint32_t number = first_start.get() == 0 ? 0 : word_after(r, u.word, first_start.get());
  if (read.is(number, u.num) && second_start.get() != 0 &&
      read.in_set(u.date_word, second_start.get(), second_end.get())) {
    u.pause.set(r, u.short_pause.get(r));
    u.bound_tone.set(r, u.hb.value);
  }
  return true;
}

#define CONTINUATION_USES(X)                        \
  X(Stream, inp, "inp")                             \
  X(Stream, word, "word")                           \
  X(Ptr, major_start, "major_phr_start_ptr")        \
  X(Set, one_word, "phrasing.continuation_1")       \
  X(Set, two_words, "phrasing.continuation_2")      \
  X(TokenField, nuc_tone, "currPhr.nuc_tone")       \
  X(TokenField, phr_tone, "currPhr.phr_tone")       \
  X(TokenField, bound_tone, "currPhr.bound_tone")   \
  X(Value, H, "inton_phr.nuc_tone=H")               \
  X(Value, l, "inton_phr.phr_tone=l")               \
  X(Value, lb, "inton_phr.bound_tone=lb")
RVM_USES(ContinuationUses, CONTINUATION_USES);

// "Insomma, ...", "Per esempio, ...": a connective of one or two words that
// opens its major phrase.
bool ital_continuation_phrase(Rule& r, const ContinuationUses& u, PtrVar start, PtrVar comma) {
  if (start.get() == 0 || !r.same(start, r.ptr_local(u.major_start.get(r)))) return false;
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  Reader read{r, u.inp, u.word, a, b};
  const std::vector<uint32_t> words = words_in(r, u.word, start.get(), comma.get());
  const bool listed = (words.size() == 1 && read.word_in(u.one_word, words[0])) ||
                      (words.size() == 2 && read.in_set(u.two_words, rvm::tok_left(words[0]), rvm::tok_right(words[1])));
  if (!listed) return false;
  u.nuc_tone.set(r, u.H.value);
  u.phr_tone.set(r, u.l.value);
  u.bound_tone.set(r, u.lb.value);
  return true;
}

// The phrase after a comma: the shared walk's questions with the Italian
// kinds and reporting-clause test.
#define POST_COMMA_ITAL_USES(X) POST_COMMA_USES(X, "language_italian", "ital_post_comma_phrase")
RVM_USES(PostCommaUses, POST_COMMA_ITAL_USES);
#define POST_COMMA_KINDS_ITAL_USES(X) POST_COMMA_KINDS_USES(X, "ital_tag_phrase", "ital_vocative_phrase")
RVM_USES(PostCommaKindsUses, POST_COMMA_KINDS_ITAL_USES);
#define SAID_ITAL_USES(X) SAID_PHRASE_USES(X, "language_italian", "ital_said_phrase")
RVM_USES(SaidUses, SAID_ITAL_USES);

#define TAG_USES(X)                              \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Set, one_word, "phrasing.tag_1")             \
  X(Set, two_words, "phrasing.tag_2")            \
  X(Set, three_words, "phrasing.tag_3")          \
  X(Short, kind, "curr_phr_kind")                \
  X(Short, tag, "phr_kind_tag")
RVM_USES(TagUses, TAG_USES);

// "..., vero?", "..., non è vero?", "..., o no?".
bool ital_tag_phrase(Rule& r, const TagUses& u, PtrVar start, PtrVar end) {
  const std::vector<uint32_t> words = words_in(r, u.word, start.get(), end.get());
  if (words.empty() || words.size() > 3) return false;
  const rvm::use::Set* sets[] = {&u.one_word, &u.two_words, &u.three_words};
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  Reader read{r, u.inp, u.word, a, b};
  if (!read.in_set(*sets[words.size() - 1], rvm::tok_left(words.front()), rvm::tok_right(words.back()))) return false;
  u.kind.set(r, u.tag.get(r));
  return true;
}

#define VOCATIVE_USES(X)                          \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Ptr, major_end, "major_phr_end_ptr")          \
  X(Text, stem, "phrasing.VO6")                   \
  X(Texts, endings, "phrasing.VE1 phrasing.VE2 phrasing.VE3") \
  X(Text, first_of_two, "phrasing.VJ3")           \
  X(Set, second_of_two, "phrasing.vocative_after_VJ3") \
  X(Text, fixed_first, "phrasing.VK6")            \
  X(Text, fixed_second, "phrasing.VL6")           \
  X(Short, kind, "curr_phr_kind")                 \
  X(Short, vocative, "phr_kind_vocative")         \
  X(Short, short_pause, "short_phr_pause")        \
  X(Rule, adjust_pause, "adjust_prev_phr_pause")
RVM_USES(VocativeUses, VOCATIVE_USES);

// A form of address that closes the sentence ("..., signora", "..., mio
// caro", "..., signore mio"): the pause before it is shortened.
bool ital_vocative_phrase(Rule& r, const VocativeUses& u, PtrVar start, PtrVar end) {
  if (!closes_major_phrase(r, u, end)) return false;
  const std::vector<uint32_t> words = words_in(r, u.word, start.get(), end.get());
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  Reader read{r, u.inp, u.word, a, b};
  bool vocative = false;
  if (words.size() == 1 && read.begins(words[0], u.stem)) {
    const uint32_t after_stem = b.get();
    for (const rvm::use::Text& ending : u.endings)
      if (read.begins_at(after_stem, ending) && read.ends_at(b.get(), rvm::tok_right(words[0]))) {
        vocative = true;
        break;
      }
  }
  if (!vocative && words.size() == 2) {
    if (read.spells(words[0], u.first_of_two))
      vocative = read.word_in(u.second_of_two, words[1]);
    else
      vocative = read.spells(words[0], u.fixed_first) && read.spells(words[1], u.fixed_second);
  }
  if (!vocative) return false;
  u.kind.set(r, u.vocative.get(r));
  const ShortVar pause = r.short_local(u.short_pause.get(r));
  r.call(u.adjust_pause, start, pause);
  return true;
}

#define ITAL_SAID_USES(X)                        \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Ptr, major_end, "major_phr_end_ptr")         \
  X(Value, hav, "word.subcat=hav")               \
  X(Value, verb, "word.category=verb")           \
  X(Value, det, "word.category=det")             \
  X(Value, dem, "word.category=dem")             \
  X(Value, pos, "word.category=pos")             \
  X(Value, nounadj, "word.category=nounadj")     \
  X(Value, pro, "word.category=pro")             \
  X(Value, adv, "word.category=adv")             \
  X(Set, saying, "phrasing.saying_verbs")
RVM_USES(ItalSaidUses, ITAL_SAID_USES);

// The shortest beginning of a reporting verb that the list is asked for.
constexpr int kSayingPrefixMin = 3;

// An inverted reporting clause closing its sentence: a verb of saying
// (after an auxiliary), then its subject, a noun phrase or a pronoun,
// and perhaps an adverb ("disse Marco", "ha risposto lei", "chiese il
// vecchio signore piano").
bool ital_said_phrase(Rule& r, const ItalSaidUses& u, PtrVar start, PtrVar end, ShortVar) {
  if (!closes_major_phrase(r, u, end)) return false;
  std::vector<uint32_t> words = words_in(r, u.word, start.get(), end.get());
  std::size_t k = 0;
  auto is = [&](const rvm::use::Value& v) { return k < words.size() && r.token_is(words[k], v); };
  if (is(u.hav)) ++k;
  if (!is(u.verb)) return false;
  const uint32_t verb = words[k++];
  // A final adverb is set aside.
  std::size_t n = words.size();
  if (n > k && r.token_is(words[n - 1], u.adv)) --n;
  words.resize(n);
  if (is(u.pro)) {
    ++k;
  } else {
    if (is(u.det) || is(u.dem)) ++k;
    if (is(u.pos)) ++k;
    if (!is(u.nounadj)) return false;
    while (is(u.nounadj)) ++k;
  }
  if (k != words.size()) return false;
  // The verb begins with a listed form of three letters or more.
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  Reader read{r, u.inp, u.word, a, b};
  const std::vector<uint32_t> letters = lang_common::phrasing::phrase_words::letters_of(r, u.inp, verb);
  for (int len = static_cast<int>(letters.size()); len >= kSayingPrefixMin; --len)
    if (read.in_set(u.saying, rvm::tok_left(verb), rvm::tok_right(letters[static_cast<std::size_t>(len) - 1])))
      return true;
  return false;
}

}  // namespace

RVM_SHARED_AS(apply_lang_comma_rules, (lang_common::frame::language_making_rule_hook<LangCommaUses, PtrVar, PtrVar>));
RVM_SHARED_LOCALS(apply_ital_comma_rules, 6);
RVM_SHARED_LOCALS(ital_day_date, 2);
RVM_SHARED_LOCALS(ital_continuation_phrase, 3);
RVM_SHARED_AS(post_comma_phrase, lang_common::phrasing::post_comma_phrase<PostCommaUses>);
RVM_SHARED_AS(ital_post_comma_phrase, lang_common::phrasing::post_comma_kinds<PostCommaKindsUses>);
RVM_SHARED_AS(said_phrase, lang_common::phrasing::said_phrase<SaidUses>);
RVM_SHARED_LOCALS(ital_tag_phrase, 2);
RVM_SHARED_LOCALS(ital_vocative_phrase, 4);
RVM_SHARED_LOCALS(ital_said_phrase, 3);

}  // namespace itit61::phrasing
