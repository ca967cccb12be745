// The German comma rules as the shared phrase builder reaches them. A comma
// that keeps its phrase mark always closes a phrase; what the rules decide
// is how that phrase ends, from the words on the two sides of the comma: a
// date after it, an introductory word or a lone coordinator before it, a
// subordinate, wh-, infinitive or relative clause after it. The first rule
// that takes the comma sets the phrase's boundary tone and pause, and the
// comma phrase is inserted whatever the outcome.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/dede61/phrasing/phrasing_rules.h"

namespace dede61::phrasing {
namespace {

using lang_common::phrasing::phrase_words::end_of;
using lang_common::phrasing::phrase_words::Reader;
using lang_common::phrasing::phrase_words::start_of;
using rvm::PtrVar;

#define LANG_COMMA_USES(X) LANGUAGE_HOOK_USES(X, "german_language", "apply_ger_comma_rules")
RVM_USES(LangCommaUses, LANG_COMMA_USES);

// The number of words (up to the limit) from the mark in the direction
// given, within the phrase marks around it: the first word next to the
// mark is taken over the mark itself.
int words_from(const rvm::Rule& r, int32_t word, int32_t phrase, uint32_t mark, rvm::Dir d, int limit) {
  using lang_common::phrasing::phrase_words::word_after;
  using lang_common::phrasing::phrase_words::word_before;
  const bool right = d == rvm::Dir::right;
  uint32_t w = right ? word_after(r, word, mark) : word_before(r, word, mark);
  int n = 0;
  while (w != 0 && n < limit) {
    ++n;
    w = right ? word_after(r, word, end_of(w), phrase) : word_before(r, word, start_of(w), phrase);
  }
  return n;
}

#define APPLY_COMMA_USES(X)                          \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Stream, phrase, "inton_phr")                     \
  X(Rule, day_date, "day_date")                      \
  X(Rule, date_phrase, "date_phrase")                \
  X(Rule, continuation, "continuation_phrase")       \
  X(Rule, subordinate, "subordinate_clause")         \
  X(Rule, wh_clause, "subordinate_wh_clause")        \
  X(Rule, infinitive, "infinitive_phrase")           \
  X(Rule, relative, "relative_clause")               \
  X(Rule, insert_comma, "insert_comma_phrase")
RVM_USES(ApplyCommaUses, APPLY_COMMA_USES);

bool apply_ger_comma_rules(rvm::Rule& r, const ApplyCommaUses& u, PtrVar left, PtrVar right) {
  // The word before the comma, the first and the third word after it (the
  // third only when a second follows the first).
  const Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t before = w.before(right.get()), after1 = w.after(right.get());
  const uint32_t after2 = after1 == 0 ? 0 : w.after(end_of(after1));
  const uint32_t after3 = after2 == 0 ? 0 : w.after(end_of(after2));
  // The stretch after the comma ends at the next phrase mark after its
  // first word: the next comma, or the major phrase's end.
  const uint32_t next_mark = after1 == 0 ? 0 : r.context(end_of(after1), u.phrase);
  const PtrVar before_left = r.ptr_local(start_of(before)), before_right = r.ptr_local(end_of(before)),
               after1_left = r.ptr_local(start_of(after1)), after3_left = r.ptr_local(start_of(after3)),
               after3_right = r.ptr_local(end_of(after3)),
               next_right = r.ptr_local(next_mark);
  static_cast<void>(
      r.call(u.day_date, left, right, before_left, before_right, after1_left, after3_left, after3_right) ||
      r.call(u.date_phrase, left, right, after1_left, after3_left, after3_right) ||
      r.call(u.continuation, left, right) || r.call(u.subordinate, left, right) || r.call(u.wh_clause, left, right) ||
      r.call(u.infinitive, left, right, next_right) || r.call(u.relative, left, right));
  r.call(u.insert_comma, left, right);
  return true;
}

// ---------------------------------------------------------------------------
// Dates after a comma: a definite article, an adjective (the ordinal) and
// a month: "Berlin, den 3. Oktober".

#define DATE_USES(X)                                 \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Value, det, "word.category=det")                 \
  X(Value, def, "word.subcat=def")                   \
  X(Value, adj, "word.category=adj")                 \
  X(Set, months, "commas.months")                    \
  X(Set, days, "commas.days")                        \
  X(Short, pause, "phrase_pause")                    \
  X(Short, pause_50, "pause_50")                     \
  X(TokenField, bound_tone, "cur_phrase.bound_tone") \
  X(Value, hb, "inton_phr.bound_tone=hb")
RVM_USES(DateUses, DATE_USES);

bool date_follows(rvm::Rule& r, const DateUses& u, PtrVar after1_left, PtrVar after3_left, PtrVar after3_right) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t first = w.after(after1_left.get()), second = first == 0 ? 0 : w.after(end_of(first));
  return w.is(first, u.det) && w.is(first, u.def) && w.is(second, u.adj) &&
         w.in_set(u.months, after3_left.get(), after3_right.get());
}

// After a day of the week the later comma rules are never asked, whether
// or not the date follows.
bool day_date(rvm::Rule& r, const DateUses& u, PtrVar, PtrVar, PtrVar before_left, PtrVar before_right,
              PtrVar after1_left, PtrVar after3_left, PtrVar after3_right) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  if (!w.in_set(u.days, before_left.get(), before_right.get())) return false;
  if (after3_left.get() == 0) return true;
  if (date_follows(r, u, after1_left, after3_left, after3_right)) {
    u.pause.set(r, u.pause_50.get(r));
    u.bound_tone.set(r, u.hb.value);
  }
  return true;
}

bool date_phrase(rvm::Rule& r, const DateUses& u, PtrVar, PtrVar, PtrVar after1_left, PtrVar after3_left,
                 PtrVar after3_right) {
  if (after3_left.get() == 0 || !date_follows(r, u, after1_left, after3_left, after3_right)) return false;
  u.pause.set(r, u.pause_50.get(r));
  return true;
}

// ---------------------------------------------------------------------------
// Clauses around the comma.

#define CLAUSE_USES(X)                               \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Stream, phrase, "inton_phr")                     \
  X(Value, conj, "word.category=conj")               \
  X(Value, coord, "word.subcat=coord")               \
  X(Value, subord, "word.subcat=subord")             \
  X(Value, wh, "word.category=wh")                   \
  X(Value, det, "word.category=det")                 \
  X(Value, def, "word.subcat=def")                   \
  X(Value, pos, "word.subcat=pos")                   \
  X(Value, prep, "word.category=prep")               \
  X(Value, noun, "word.category=noun")               \
  X(Value, adj, "word.category=adj")                 \
  X(Value, dem, "word.category=dem")                 \
  X(Value, pro, "word.category=pro")                 \
  X(Value, pro2, "word.category=pro2")               \
  X(Value, adv, "word.category=adv")                 \
  X(Value, aux, "word.category=aux")                 \
  X(Value, verb, "word.category=verb")               \
  X(Value, zu, "word.subcat=zu")                     \
  X(Value, zu_inf, "word.subcat=zu_inf")             \
  X(Ptr, major_start, "phrase_start")                \
  X(Set, one_word, "commas.introductory_one_word")   \
  X(Set, two_words, "commas.introductory_two_words") \
  X(Text, wie, "commas.wh_wie")                      \
  X(Text, was, "commas.wh_was")                      \
  X(Text, nichts, "commas.wh_nichts")                \
  X(Text, alles, "commas.wh_alles")                  \
  X(Text, etwas, "commas.wh_etwas")                  \
  X(Text, irgend, "commas.wh_irgend")                \
  X(Text, ohne, "commas.infinitive_ohne")            \
  X(Text, statt, "commas.infinitive_statt")          \
  X(Text, deren, "commas.relative_deren")            \
  X(Text, dessen, "commas.relative_dessen")          \
  X(Short, pause, "phrase_pause")                    \
  X(Short, pause_100, "pause_100")                   \
  X(Short, pause_50, "pause_50")                     \
  X(TokenField, bound_tone, "cur_phrase.bound_tone") \
  X(Value, hb, "inton_phr.bound_tone=hb")
RVM_USES(ClauseUses, CLAUSE_USES);

// The words of the clause rules' patterns, read around the comma.
struct Around {
  rvm::Rule& r;
  const ClauseUses& u;
  Reader w;
  Around(rvm::Rule& rule, const ClauseUses& uses)
      : r(rule), u(uses), w{rule, uses.inp, uses.word, rule.ptr_local(), rule.ptr_local()} {}
  uint32_t next(uint32_t word_token) const { return word_token == 0 ? 0 : w.after(end_of(word_token)); }
  uint32_t previous(uint32_t word_token) const { return word_token == 0 ? 0 : w.before(start_of(word_token)); }
  // At least n words on each side of the comma, within the phrase marks.
  bool long_sides(uint32_t comma, int before, int after) const {
    return words_from(r, u.word, u.phrase, comma, rvm::Dir::left, before) >= before &&
           words_from(r, u.word, u.phrase, comma, rvm::Dir::right, after) >= after;
  }
  void rise(int16_t pause = 0) const {
    if (pause != 0) u.pause.set(r, pause);
    u.bound_tone.set(r, u.hb.value);
  }
  // The first word after the comma, over an optional preposition before
  // the word the test asks for.
  template <class Test>
  uint32_t after_prep(uint32_t comma, Test&& test) const {
    const uint32_t first = w.after(comma);
    if (test(first)) return first;
    return w.is(first, u.prep) && test(next(first)) ? next(first) : 0;
  }
};

// "Und, ...", "Also, ...": a lone coordinator (with a wh-word or an
// article after it) anywhere, an introductory word or pair at the start of
// the major phrase.
bool continuation_phrase(rvm::Rule& r, const ClauseUses& u, PtrVar left, PtrVar right) {
  Around a(r, u);
  const uint32_t first = a.w.after(left.get());
  if (a.w.is(first, u.conj) && a.w.is(first, u.coord)) {
    const uint32_t second = a.next(first);
    const bool alone = a.w.exactly_words(left.get(), right.get(), 1);
    const bool pair = a.w.exactly_words(left.get(), right.get(), 2) &&
                      (a.w.is(second, u.wh) || (a.w.is(second, u.det) && a.w.is(second, u.def)));
    if (alone || pair) {
      a.rise();
      return true;
    }
  }
  if (!r.same(left, u.major_start)) return false;
  const rvm::use::Set* set = a.w.exactly_words(left.get(), right.get(), 1)   ? &u.one_word
                             : a.w.exactly_words(left.get(), right.get(), 2) ? &u.two_words
                                                                             : nullptr;
  const uint32_t last = set == &u.two_words ? a.next(first) : first;
  if (set == nullptr || !a.w.in_set(*set, start_of(first), end_of(last))) return false;
  a.rise();
  return true;
}

// "..., dass ...", "..., weil ...", "..., ohne dass ...".
bool subordinate_clause(rvm::Rule& r, const ClauseUses& u, PtrVar, PtrVar right) {
  Around a(r, u);
  if (a.after_prep(right.get(), [&](uint32_t t) { return a.w.is(t, u.conj) && a.w.is(t, u.subord); }) == 0)
    return false;
  a.rise(a.long_sides(right.get(), 4, 4) ? 0 : u.pause_50.get(r));
  return true;
}

// "..., wann er kommt", "..., wie er kann", "alles, was ...".
bool subordinate_wh_clause(rvm::Rule& r, const ClauseUses& u, PtrVar, PtrVar right) {
  Around a(r, u);
  const uint32_t wh = a.after_prep(right.get(), [&](uint32_t t) { return a.w.is(t, u.wh); });
  if (wh == 0) return false;
  const uint32_t first = a.w.after(right.get());
  if (a.long_sides(right.get(), 2, 4) || a.w.begins(first, u.wie)) {
    a.rise();
    return true;
  }
  if (a.w.begins(first, u.was)) {
    // After a pronoun of quantity the clause is bound to it: no pause
    // ("nichts, was", "alles, was", "irgendetwas, was"). The words are
    // read leftwards from the comma, so their literals are kept last
    // letter first.
    const uint32_t before_end = end_of(a.w.before(right.get()));
    const bool bound = a.w.ends_before(before_end, u.nichts) || a.w.ends_before(before_end, u.alles) ||
                       (a.w.ends_before(before_end, u.etwas) && a.w.ends_before(a.w.b.get(), u.irgend));
    a.rise(bound ? 1 : 0);
    return true;
  }
  a.rise(1);
  return true;
}

// "..., um morgen zu kommen", "..., ihn zu sehen": a zu-infinitive ends the
// stretch after the comma.
bool infinitive_phrase(rvm::Rule& r, const ClauseUses& u, PtrVar, PtrVar right, PtrVar next_right) {
  Around a(r, u);
  const uint32_t last = a.w.before(next_right.get());
  if (!(a.w.is(last, u.zu_inf) || (a.w.is(last, u.aux) && a.w.is(a.previous(last), u.zu)))) return false;
  const uint32_t first = a.w.after(right.get());
  if ((a.w.is(first, u.conj) && a.w.is(first, u.coord)) || a.w.begins(first, u.ohne) || a.w.begins(first, u.statt))
    return true;
  a.rise(a.long_sides(right.get(), 4, 4) ? 0 : u.pause_100.get(r));
  return true;
}

// "der Mann, der ...", "die Frau, mit der ...", "das Haus, dessen ...".
bool relative_clause(rvm::Rule& r, const ClauseUses& u, PtrVar, PtrVar right) {
  Around a(r, u);
  const uint32_t before = a.w.before(right.get());
  auto relative = [&](uint32_t t) {
    return a.w.is(t, u.det) && a.w.is(t, u.def) &&
           a.w.is_any(a.next(t), u.dem, u.det, u.prep, u.pro, u.pro2, u.adv, u.aux, u.verb);
  };
  auto possessive_relative = [&](uint32_t t) { return a.w.begins(t, u.deren) || a.w.begins(t, u.dessen); };
  const bool first = a.w.is_any(before, u.det, u.noun) && a.after_prep(right.get(), relative) != 0;
  if (!first && !(a.w.is(before, u.noun) && a.after_prep(right.get(), possessive_relative) != 0)) return false;
  if (a.long_sides(right.get(), 4, 4)) {
    a.rise();
    return true;
  }
  // "seine alte Mutter, die ...": a possessive noun group before the comma.
  const uint32_t p1 = a.previous(before), p2 = a.previous(p1);
  const bool possessive = a.w.is(before, u.noun) && ((a.w.is(p1, u.det) && a.w.is(p1, u.pos)) ||
                                                     (a.w.is(p1, u.adj) && a.w.is(p2, u.det) && a.w.is(p2, u.pos)));
  a.rise(possessive ? 0 : 1);
  return true;
}

}  // namespace

RVM_SHARED_AS(apply_lang_comma_rules, (lang_common::frame::language_rule_hook<LangCommaUses, rvm::PtrVar, rvm::PtrVar>));
RVM_SHARED_LOCALS(apply_ger_comma_rules, 12);
RVM_SHARED_LOCALS(day_date, 4);
RVM_SHARED_LOCALS(date_phrase, 4);
RVM_SHARED_LOCALS(continuation_phrase, 4);
RVM_SHARED_LOCALS(subordinate_clause, 4);
RVM_SHARED_LOCALS(subordinate_wh_clause, 4);
RVM_SHARED_LOCALS(infinitive_phrase, 4);
RVM_SHARED_LOCALS(relative_clause, 4);

}  // namespace dede61::phrasing
