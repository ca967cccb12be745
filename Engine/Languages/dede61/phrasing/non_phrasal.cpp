// The German commas that close no phrase: inside a series of adjectives
// before their noun ("ein langer, kalter Winter"), between a city and its
// country, in repeated words ("nein, nein") and in number expressions
// ("zwei Stunden, zehn Minuten"). The builder asks about every comma mark
// of the major phrase before it cuts any phrase, and a rule here takes the
// mark out of the phrase stream, so that the comma closes nothing.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/dede61/phrasing/phrasing_rules.h"

namespace dede61::phrasing {
namespace {

using lang_common::phrasing::phrase_words::end_of;
using lang_common::phrasing::phrase_words::Reader;
using lang_common::phrasing::phrase_words::start_of;
using lang_common::phrasing::phrase_words::word_after;
using rvm::PtrVar;

#define LANG_NON_PHRASAL_USES(X) LANGUAGE_HOOK_USES(X, "german_language", "ger_non_phrasal_comma")
RVM_USES(LangNonPhrasalUses, LANG_NON_PHRASAL_USES);

#define NON_PHRASAL_USES(X)                          \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Rule, pairs, "ger_nonphrasal_comma")             \
  X(Rule, series, "ger_prenom_adj_series")           \
  X(Rule, city, "ger_city_country")
RVM_USES(NonPhrasalUses, NON_PHRASAL_USES);

bool ger_non_phrasal_comma(rvm::Rule& r, const NonPhrasalUses& u, PtrVar comma) {
  const Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t before = w.before(comma.get()), after = w.after(comma.get());
  const PtrVar before_left = r.ptr_local(start_of(before)), after_left = r.ptr_local(start_of(after)),
               after_right = r.ptr_local(end_of(after));
  return r.call(u.pairs, before_left, comma, after_left, after_right) || r.call(u.series, comma) ||
         r.call(u.city, before_left, comma, after_left, after_right);
}

#define PAIRS_USES(X)                                 \
  X(Stream, inp, "inp")                               \
  X(Stream, word, "word")                             \
  X(Stream, phrase, "inton_phr")                      \
  X(Value, viel, "word.subcat=viel")                  \
  X(Value, num, "word.subcat=num")                    \
  X(Set, months, "commas.months")                     \
  X(Text, pair1_before, "non_phrasal.pair1_before")   \
  X(Text, pair1_after, "non_phrasal.pair1_after")     \
  X(Text, pair2_before, "non_phrasal.pair2_before")   \
  X(Text, pair2_after, "non_phrasal.pair2_after")     \
  X(Text, hours, "non_phrasal.hours")                 \
  X(Text, minutes, "non_phrasal.minutes")             \
  X(Text, plural, "non_phrasal.plural")               \
  X(Text, minutes_first, "non_phrasal.minutes_first") \
  X(Text, seconds, "non_phrasal.seconds")
RVM_USES(PairsUses, PAIRS_USES);

// Repeated words and number expressions; a pair's first word without its
// second ends the rule at once.
bool ger_nonphrasal_comma(rvm::Rule& r, const PairsUses& u, PtrVar before_left, PtrVar comma, PtrVar after_left,
                          PtrVar) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t before = w.after(before_left.get()), after = w.after(after_left.get());
  auto remove = [&] { return r.remove_mark(u.phrase, comma.get()), true; };
  if (w.is(before, u.viel) && w.is(after, u.viel)) return remove();
  for (const auto& [first, second] : {std::pair{&u.pair1_before, &u.pair1_after}, {&u.pair2_before, &u.pair2_after}})
    if (before != 0 && w.spells(before, *first)) {
      if (w.spells(after, *second)) return remove();
      return false;
    }
  if (!w.is(after, u.num)) return false;
  if (w.word_in(u.months, before)) return remove();
  // A unit, with or without its plural ending.
  auto unit = [&](uint32_t word_token, const rvm::use::Text& t) {
    return w.spells(word_token, t) ||
           (w.begins(word_token, t) && w.begins_at(w.b.get(), u.plural) && w.ends_at(w.b.get(), end_of(word_token)));
  };
  const uint32_t number_before = w.before(start_of(before)), unit_after = w.after(end_of(after));
  for (const auto& [first, second] : {std::pair{&u.hours, &u.minutes}, {&u.minutes_first, &u.seconds}})
    if (unit(before, *first) && w.is(number_before, u.num) && unit(unit_after, *second)) return remove();
  return false;
}

#define SERIES_USES(X)                   \
  X(Stream, word, "word")                \
  X(Stream, phrase, "inton_phr")         \
  X(Value, adj, "word.category=adj")     \
  X(Value, noun, "word.category=noun")   \
  X(Ptr, major_end, "major_phr_end")
RVM_USES(SeriesUses, SERIES_USES);

// "ein langer, kalter, dunkler Winter": the commas of a series of
// adjectives that ends at its noun. Once the rule holds for the first
// adjective it decides, whether or not the noun follows.
bool ger_prenom_adj_series(rvm::Rule& r, const SeriesUses& u, PtrVar comma) {
  const uint32_t before = lang_common::phrasing::phrase_words::word_before(r, u.word, comma.get());
  uint32_t adjective = word_after(r, u.word, comma.get());
  if (!r.token_is(before, u.adj)) return false;
  if (!r.token_is(adjective, u.adj)) return true;
  std::vector<uint32_t> later_commas;
  for (int n = 0; n < lang_common::phrasing::phrase_words::kMaxSegments; ++n) {
    // Another comma right after the adjective, inside the major phrase,
    // and an adjective after it.
    const uint32_t end = end_of(adjective);
    if (!r.boundary_over_marks(end, u.word, u.phrase)) break;
    const uint32_t mark = r.context(end, u.phrase);
    const uint32_t next = word_after(r, u.word, end);
    if (mark == 0 || mark == r.context(u.major_end.get(r), u.phrase) || !r.token_is(next, u.adj)) break;
    later_commas.push_back(mark);
    adjective = next;
  }
  if (!r.token_is(word_after(r, u.word, end_of(adjective), u.phrase), u.noun)) return true;
  for (uint32_t mark : later_commas) r.remove_mark(u.phrase, mark);
  r.remove_mark(u.phrase, comma.get());
  return true;
}

#define CITY_USES(X)                      \
  X(Stream, inp, "inp")                   \
  X(Stream, word, "word")                 \
  X(Stream, phrase, "inton_phr")          \
  X(Set, cities, "nouns.also_other_words")    \
  X(Set, countries, "nouns.plurals")
RVM_USES(CityUses, CITY_USES);

// "Wien, Österreich".
bool ger_city_country(rvm::Rule& r, const CityUses& u, PtrVar before_left, PtrVar comma, PtrVar after_left,
                      PtrVar after_right) {
  Reader w{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const uint32_t before = w.after(before_left.get());
  if (!w.word_in(u.cities, before) || !w.in_set(u.countries, after_left.get(), after_right.get())) return false;
  r.remove_mark(u.phrase, comma.get());
  return true;
}

}  // namespace

RVM_SHARED_AS(lang_non_phrasal_comma, (lang_common::frame::language_rule_hook<LangNonPhrasalUses, rvm::PtrVar>));
RVM_SHARED_LOCALS(ger_non_phrasal_comma, 6);
RVM_SHARED_LOCALS(ger_nonphrasal_comma, 4);
RVM_SHARED(ger_prenom_adj_series);
RVM_SHARED_LOCALS(ger_city_country, 4);

}  // namespace dede61::phrasing
