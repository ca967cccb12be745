// Compounds that German writes as two words and speaks with compound
// stress, the first word accented and the second not: a nominalised
// participle after its first element ("allein Erziehende"), an adjective
// or participle after an adverb ("weit verbreitete", "viel sagende"), a
// verb after an infinitive ("kennen lernen", "spazieren gehen"). The word
// rule lowers the second word; the predicates only decide whether two
// words form such a pair, for it, for each other and for the clause-final
// verb rules.
//
// A stem end is a position among the second word's letters where its
// ending begins; a span from the first word's start to it (the blank
// between the words included) is what the sets list.
#include "Engine/Languages/dede61/stress/stress_rules.h"
#include "Engine/Languages/dede61/stress/word_context.h"

namespace dede61::stress {
namespace split_compounds {
namespace {

using categories::WordLetters;
using rvm::PtrVar;
using rvm::use::Text;
using rvm::use::Texts;
using word_context::Slot;
using word_context::Words;

// Too short a stem is no stem: at least this many letters stand before it.
constexpr int kShortestStem = 2;

// The four inflections after the e of an attributive or nominalised form
// (Reisende, Reisenden, Reisender, Reisendes, Reisendem).
constexpr char kInflections[] =
    "split_compounds.infl_n split_compounds.infl_r split_compounds.infl_s split_compounds.infl_m";
#define SC_ENDING_USES(X)             \
  X(Texts, inflections, kInflections) \
  X(Text, e, "split_compounds.e")     \
  X(Text, nd, "split_compounds.nd")

// The stem ends a reading of the inflection leaves, in the order they are
// tried: each inflection before the e, then the e alone. Each reading
// stands at n letters (the position read from).
template <class U>
std::vector<int> after_inflection(const WordLetters& l, const U& u, int n) {
  std::vector<int> out;
  for (const Text& infl : u.inflections)
    if (l.ends(n, infl) && l.ends(n - infl.count, u.e)) out.push_back(n - infl.count - u.e.count);
  if (l.ends(n, u.e)) out.push_back(n - u.e.count);
  return out;
}

#define SC_NOUN_USES(X)                         \
  STRESS_PHRASE_WORDS_USES(X)                   \
  X(Field, stress_level, "word.stress_level")   \
  X(Value, noun, "word.category=noun")          \
  X(Value, adv, "word.category=adv")            \
  X(Value, adjadv, "word.category=adjadv")      \
  X(Value, daword, "word.category=daword")      \
  X(Value, adj, "word.category=adj")            \
  X(Value, prep, "word.category=prep")          \
  X(Value, det, "word.category=det")            \
  X(Value, dem, "word.category=dem")            \
  X(Value, verb, "word.category=verb")          \
  X(Value, aux, "word.category=aux")            \
  X(Value, pro, "word.category=pro")            \
  X(Value, pro2, "word.category=pro2")          \
  X(Value, coord, "word.subcat=coord")          \
  X(Ptr, sentence_start, "sentence_start")      \
  SC_ENDING_USES(X)                             \
  X(Rule, mark_word_stress, "mark_word_stress") \
  X(Rule, prespart, "handle_split_prespart_compounds")
RVM_USES(SplitNounUses, SC_NOUN_USES);

// "die allein Erziehenden", "wir Rat Suchenden": the participle leans on
// the word before it where that word opens the noun phrase.
bool handle_split_noun_compounds(rvm::Rule& r, const SplitNounUses& u, PtrVar word_start, PtrVar /*word_end*/,
                                 PtrVar prev1_start) {
  const Words w(r, u.inp, u.word, u.phrase);
  const uint32_t word = w.at(word_start.get()), first = w.at(prev1_start.get());
  if (!w.is(word, u.noun) || !w.is_any(first, {&u.adv, &u.adjadv, &u.daword, &u.noun})) return false;
  if (w.level(first, u.stress_level) <= 0) return true;
  const auto opens_sentence = [&] {
    uint32_t edge = first, x = w.prev(first);
    auto walk = r.walk();
    for (; w.is_any(x, {&u.det, &u.dem}); x = w.prev(x)) {
      walk.step();
      edge = x;
    }
    if (w.is(x, u.coord)) edge = x;
    return w.same(word_context::start_of(edge), u.sentence_start.get(r));
  };
  const auto after_object = [&] {
    return w.run(w.prev(first),
                 {Slot{{&u.adj, &u.prep, &u.det, &u.dem}}, Slot{{&u.prep}, Slot::optional},
                  Slot{{&u.adv}, Slot::optional}, Slot{{&u.verb, &u.aux, &u.pro, &u.pro2, &u.noun, &u.det}}},
                 rvm::leftwards, [](uint32_t) { return true; });
  };
  if (!w.is(first, u.noun) && !opens_sentence() && !after_object()) return true;
  const WordLetters l = w.marked_letters(word);
  int ending = -1;
  for (const int k : after_inflection(l, u, l.size()))
    if (l.ends(k, u.nd) && k - u.nd.count >= kShortestStem) {
      ending = k;
      break;
    }
  if (ending < 0) return true;
  const PtrVar ending_start = r.ptr_local(l.mark_at(ending));
  if (r.call(u.prespart, word_start, ending_start, prev1_start)) r.call(u.mark_word_stress, word_start, r.int_local(0));
  return true;
}

constexpr char kParticipleStems[] =
    "split_prespart.such split_prespart.bring split_prespart.spar split_prespart.fress split_prespart.erreg "
    "split_prespart.treib split_prespart.leit split_prespart.verarbeit split_prespart.schaff split_prespart.trag "
    "split_prespart.halt split_prespart.bild split_prespart.sprech split_prespart.wirk split_prespart.leb "
    "split_prespart.studier split_prespart.arbeit split_prespart.nehm split_prespart.geb "
    "split_prespart.steig split_prespart.lieb split_prespart.zerstoer";
// What the participle and the adjective rules both read: the words, the
// endings, the noun-verb pairs and the two predicates they hand a pair on.
#define SC_PAIR_USES(X)                                  \
  STRESS_PHRASE_WORDS_USES(X)                            \
  X(Value, noun, "word.category=noun")                   \
  X(Value, verb, "word.category=verb")                   \
  X(Value, adj_verb, "word.category=adj_verb")           \
  SC_ENDING_USES(X)                                      \
  X(Set, noun_verbs, "stress.set_211")                   \
  X(Rule, verb_verb, "handle_split_verb_verb_compounds") \
  X(Rule, adverb_verb, "destress_verb_in_adv_verb")
#define SC_PRESPART_USES(X)                  \
  SC_PAIR_USES(X)                            \
  X(Text, stem_e, "split_prespart.stem_e")   \
  X(Text, stem_ee, "split_prespart.stem_ee") \
  X(Texts, participles, kParticipleStems)    \
  X(Set, noun_participles, "stress.set_209") \
  X(Set, adverb_participles, "stress.set_210")
RVM_USES(SplitPrespartUses, SC_PRESPART_USES);

// The stem of a present participle, read leftwards from where its ending
// begins: the inflection, the nd of the participle and the e before it
// (suchende, suchend, wandernd); -1 when no reading leaves a stem.
int participle_stem(const WordLetters& l, const SplitPrespartUses& u, int from) {
  std::vector<int> starts = after_inflection(l, u, from);
  starts.push_back(from);
  for (const int k : starts) {
    if (!l.ends(k, u.nd)) continue;
    const int j = k - u.nd.count;
    std::vector<int> stems;
    if (l.ends(j, u.stem_e) && l.ends(j - u.stem_e.count, u.stem_ee))
      stems.push_back(j - u.stem_e.count - u.stem_ee.count);
    if (l.ends(j, u.stem_e)) stems.push_back(j - u.stem_e.count);
    stems.push_back(j);
    for (const int s : stems)
      if (s >= kShortestStem) return s;
  }
  return -1;
}

bool handle_split_prespart_compounds(rvm::Rule& r, const SplitPrespartUses& u, PtrVar word_start, PtrVar ending_start,
                                     PtrVar first_start) {
  const Words w(r, u.inp, u.word, u.phrase);
  const uint32_t second = w.at(word_start.get()), first = w.at(first_start.get());
  if (second == 0 || first == 0) return false;
  const WordLetters l = w.marked_letters(second);
  const int from = w.index_of(l, ending_start.get());
  const int stem = from < 0 ? -1 : participle_stem(l, u, from);
  const PtrVar stem_end = r.ptr_local(stem < 0 ? 0 : l.mark_at(stem));
  const PtrVar first_end = r.ptr_local(word_context::end_of(first));
  if (w.is(w.prev(second), u.noun)) {
    for (const Text& t : u.participles)
      if (stem == t.count && l.begins(0, t)) return true;
    return w.in_set(u.noun_participles, first_start.get(), stem_end.get()) ||
           w.in_set(u.noun_verbs, first_start.get(), stem_end.get());
  }
  if (w.is_any(first, {&u.verb, &u.adj_verb})) return r.call(u.verb_verb, first_start, word_start, stem_end);
  if (w.in_set(u.adverb_participles, first_start.get(), stem_end.get())) return true;
  return r.call(u.adverb_verb, first_start, first_end, word_start, stem_end);
}

#define SC_ADJECTIVE_USES(X)                           \
  SC_PAIR_USES(X)                                      \
  X(Value, zu, "word.subcat=zu")                       \
  X(Text, suffix_en, "split_adjective.en")             \
  X(Text, suffix_t, "split_adjective.t")               \
  X(Text, suffix_e, "split_adjective.e")               \
  X(Set, adjective_pairs, "stress.set_213")            \
  X(Rule, prespart, "handle_split_prespart_compounds") \
  X(Rule, adverb_adjective, "handle_split_adv_adj_compounds")
RVM_USES(SplitAdjectiveUses, SC_ADJECTIVE_USES);

// The derivational suffix of a participle adjective read leftwards from
// the stem end (geboren, gemacht, verbreitet, gerettet): -en, -et or -t,
// then one more t; -1 when none leaves a stem.
int suffix_stem(const WordLetters& l, const SplitAdjectiveUses& u, int from) {
  if (from < 0) return -1;
  std::vector<int> readings;
  if (l.ends(from, u.suffix_en)) readings.push_back(from - u.suffix_en.count);
  if (l.ends(from, u.suffix_t)) {
    const int t = from - u.suffix_t.count;
    if (l.ends(t, u.suffix_e)) readings.push_back(t - u.suffix_e.count);
    readings.push_back(t);
  }
  for (const int k : readings) {
    const int again = k - u.suffix_t.count;
    if (l.ends(k, u.suffix_t) && again >= kShortestStem) return again;
    if (k >= kShortestStem) return k;
  }
  return -1;
}

bool handle_split_adjective_compounds(rvm::Rule& r, const SplitAdjectiveUses& u, PtrVar word_start, PtrVar word_end,
                                      PtrVar first_start) {
  const Words w(r, u.inp, u.word, u.phrase);
  const uint32_t second = w.at(word_start.get()), first = w.at(first_start.get());
  if (second == 0 || first == 0) return false;
  const WordLetters l = w.marked_letters(second);
  int stem = -1;
  for (const int k : after_inflection(l, u, l.size()))
    if (k >= kShortestStem) {
      stem = k;
      break;
    }
  const PtrVar stem_end = r.ptr_local(stem < 0 ? 0 : l.mark_at(stem));
  const PtrVar first_end = r.ptr_local(word_context::end_of(first));
  if (stem >= 0 && l.ends(stem, u.nd) && stem - u.nd.count >= kShortestStem &&
      r.call(u.prespart, word_start, word_end, first_start))
    return true;
  if (w.is(w.prev(second), u.zu)) return false;
  if (w.is(first, u.noun)) {
    const int k = suffix_stem(l, u, stem);
    return k >= 0 && w.in_set(u.noun_verbs, first_start.get(), l.mark_at(k));
  }
  if (r.call(u.adverb_adjective, word_start, stem_end, first_start, first_end)) return true;
  const int k = suffix_stem(l, u, stem);
  if (k < 0) return false;
  stem_end.set(r, l.mark_at(k));
  if (w.is_any(first, {&u.verb, &u.adj_verb})) return r.call(u.verb_verb, first_start, word_start, stem_end);
  if (w.in_set(u.adjective_pairs, first_start.get(), stem_end.get())) return true;
  return r.call(u.adverb_verb, first_start, first_end, word_start, stem_end);
}

constexpr char kVielForms[] =
    "split_adverbs.sagend split_adverbs.versprechend split_adverbs.beschaeftigt split_adverbs.befahren "
    "split_adverbs.gelesen split_adverbs.diskutiert split_adverbs.gefragt split_adverbs.gereist "
    "split_adverbs.besucht";
constexpr char kBesserForms[] =
    "split_adverbs.bezahlt split_adverbs.gestellt split_adverbs.verdienend split_adverbs.gehend";
constexpr char kSchwerForms[] =
    "split_adverbs.verletzt split_adverbs.verstaendlich split_adverbs.behindert split_adverbs.beladen "
    "split_adverbs.bewaffnet";
constexpr char kHochForms[] =
    "split_adverbs.begabt split_adverbs.qualifiziert split_adverbs.gestellt split_adverbs.dotiert";
#define SC_ADV_ADJ_USES(X)                    \
  STRESS_PHRASE_WORDS_USES(X)                 \
  X(Value, adv, "word.category=adv")          \
  X(Value, adjadv, "word.category=adjadv")    \
  X(Set, adverbs, "stress.set_199")           \
  X(Set, adverb_stems, "stress.set_200")      \
  X(Set, adverb_adjectives, "stress.set_212") \
  X(Text, viel, "split_adverbs.viel")         \
  X(Texts, viel_forms, kVielForms)            \
  X(Text, besser, "split_adverbs.besser")     \
  X(Texts, besser_forms, kBesserForms)        \
  X(Text, schwer, "split_adverbs.schwer")     \
  X(Texts, schwer_forms, kSchwerForms)        \
  X(Text, hoch, "split_adverbs.hoch")         \
  X(Texts, hoch_forms, kHochForms)
RVM_USES(SplitAdvAdjUses, SC_ADV_ADJ_USES);

bool handle_split_adv_adj_compounds(rvm::Rule& r, const SplitAdvAdjUses& u, PtrVar word_start, PtrVar stem_end,
                                    PtrVar first_start, PtrVar first_end) {
  const Words w(r, u.inp, u.word, u.phrase);
  const uint32_t first = w.at(first_start.get()), second = w.at(word_start.get());
  if (!w.is_any(first, {&u.adv, &u.adjadv}) || second == 0) return false;
  if (w.in_set(u.adverbs, first_start.get(), first_end.get()) &&
      w.in_set(u.adverb_stems, word_start.get(), stem_end.get()))
    return true;
  // These adverbs' own lists decide before the pairs of the set.
  const std::pair<const Text*, const Texts*> listed[] = {
      {&u.viel, &u.viel_forms}, {&u.besser, &u.besser_forms}, {&u.schwer, &u.schwer_forms}, {&u.hoch, &u.hoch_forms}};
  for (const auto& [adverb, forms] : listed) {
    if (!w.spells(first, *adverb)) continue;
    const WordLetters l = w.marked_letters(second);
    const int k = w.index_of(l, stem_end.get());
    for (const Text& t : *forms)
      if (k == t.count && l.begins(0, t)) return true;
    return false;
  }
  return w.in_set(u.adverb_adjectives, first_start.get(), stem_end.get());
}

// The verb-verb pairs, case by case: the first word as a stem with the
// infinitive's ending or as a whole form, the second word's stem bare, or
// with the participle's prefix optional or required.
constexpr char kLernenFirst[] =
    "split_verbs.kenn split_verbs.erkenn split_verbs.lieb split_verbs.schaetz split_verbs.hass";
constexpr char kLernenSecond[] = "split_verbs.lern";
constexpr char kBleibenFirst[] =
    "split_verbs.kenn split_verbs.steh split_verbs.sitz split_verbs.lieg split_verbs.haeng split_verbs.steck "
    "split_verbs.kleb";
constexpr char kBleibenBare[] = "split_verbs.bleib";
constexpr char kBleibenPrefixed[] = "split_verbs.blieb";
constexpr char kSpazierenBare[] = "split_verbs.ging split_verbs.lief";
constexpr char kSpazierenPrefixed[] =
    "split_verbs.fahr split_verbs.faehr split_verbs.lauf split_verbs.reit split_verbs.ritt";
constexpr char kSpazierenRequired[] = "split_verbs.h split_verbs.gang";
constexpr char kGefangenBare[] = "split_verbs.nehm split_verbs.nimm split_verbs.nahm split_verbs.genomm";
constexpr char kGefangenPrefixed[] = "split_verbs.halt split_verbs.haelt split_verbs.setz";
constexpr char kGehenBare[] = "split_verbs.geh split_verbs.ging";
constexpr char kGehenPrefixed[] = "split_verbs.gang";
constexpr char kLassenFirst[] =
    "split_verbs.fall split_verbs.lieg split_verbs.steh split_verbs.haeng split_verbs.sitz split_verbs.bleib";
constexpr char kLassenSecond[] = "split_verbs.lass";
constexpr char kSpielenPrefixed[] = "split_verbs.gang split_verbs.fahr";
constexpr char kSchlafenPrefixed[] = "split_verbs.gang split_verbs.leg";
#define SC_VERB_VERB_USES(X)                       \
  STRESS_PHRASE_WORDS_USES(X)                      \
  X(Value, pres_part, "word.subcat=pres_part")     \
  X(Value, verb, "word.category=verb")             \
  X(Value, aux, "word.category=aux")               \
  X(Value, prep, "word.category=prep")             \
  X(Value, det, "word.category=det")               \
  X(Value, dem, "word.category=dem")               \
  X(Text, prefix, "split_verbs.ge")                \
  X(Text, ending, "split_verbs.en")                \
  X(Texts, lernen_first, kLernenFirst)             \
  X(Texts, lernen_second, kLernenSecond)           \
  X(Texts, bleiben_first, kBleibenFirst)           \
  X(Texts, bleiben_bare, kBleibenBare)             \
  X(Texts, bleiben_prefixed, kBleibenPrefixed)     \
  X(Text, spazieren, "split_verbs.spazieren")      \
  X(Texts, spazieren_bare, kSpazierenBare)         \
  X(Texts, spazieren_prefixed, kSpazierenPrefixed) \
  X(Texts, spazieren_required, kSpazierenRequired) \
  X(Text, gefangen, "split_verbs.gefangen")        \
  X(Texts, gefangen_bare, kGefangenBare)           \
  X(Texts, gefangen_prefixed, kGefangenPrefixed)   \
  X(Text, verloren, "split_verbs.verloren")        \
  X(Texts, gehen_bare, kGehenBare)                 \
  X(Texts, gehen_prefixed, kGehenPrefixed)         \
  X(Texts, lassen_first, kLassenFirst)             \
  X(Texts, lassen_second, kLassenSecond)           \
  X(Text, spielen, "split_verbs.spielen")          \
  X(Texts, spielen_prefixed, kSpielenPrefixed)     \
  X(Text, schlafen, "split_verbs.schlafen")        \
  X(Texts, schlafen_prefixed, kSchlafenPrefixed)
RVM_USES(SplitVerbVerbUses, SC_VERB_VERB_USES);

bool handle_split_verb_verb_compounds(rvm::Rule& r, const SplitVerbVerbUses& u, PtrVar first_start, PtrVar word_start,
                                      PtrVar stem_end) {
  const Words w(r, u.inp, u.word, u.phrase);
  const uint32_t first = w.at(first_start.get()), second = w.at(word_start.get());
  if (first == 0 || second == 0) return false;
  const WordLetters one = w.marked_letters(first), two = w.marked_letters(second);
  const int stem = w.index_of(two, stem_end.get());
  // The second word's letters up to the stem end: a bare stem, one the
  // prefix may open, one it must open.
  const auto second_is = [&](const Texts* bare, const Texts* prefixed, const Texts* required) {
    if (stem < 0) return false;
    const auto spelled_from = [&](int at, const Texts* list) {
      if (list == nullptr) return false;
      for (const Text& t : *list)
        if (stem == at + t.count && two.begins(at, t)) return true;
      return false;
    };
    const bool has_prefix = two.begins(0, u.prefix);
    return spelled_from(0, bare) || spelled_from(0, prefixed) ||
           (has_prefix && (spelled_from(u.prefix.count, prefixed) || spelled_from(u.prefix.count, required)));
  };
  // The first word: a stem and the infinitive's ending, to its end.
  const auto first_is = [&](const Texts& stems) {
    for (const Text& t : stems)
      if (one.size() == t.count + u.ending.count && one.begins(0, t) && one.ends(one.size(), u.ending)) return true;
    return false;
  };
  if (second_is(nullptr, &u.lernen_second, nullptr)) return first_is(u.lernen_first);
  if (second_is(&u.bleiben_bare, &u.bleiben_prefixed, nullptr)) return first_is(u.bleiben_first);
  if (w.spells(first, u.spazieren)) return second_is(&u.spazieren_bare, &u.spazieren_prefixed, &u.spazieren_required);
  if (w.spells(first, u.gefangen)) return second_is(&u.gefangen_bare, &u.gefangen_prefixed, nullptr);
  if (w.spells(first, u.verloren) && second_is(&u.gehen_bare, &u.gehen_prefixed, nullptr)) return true;
  const bool verbal = w.is(second, u.pres_part) || w.is(second, u.verb) ||
                      w.is_any(w.prev(first), {&u.verb, &u.aux, &u.prep, &u.det, &u.dem});
  if (!verbal) return false;
  if (second_is(nullptr, &u.lassen_second, nullptr)) return first_is(u.lassen_first);
  if (w.spells(first, u.spielen)) return second_is(&u.gehen_bare, &u.spielen_prefixed, nullptr);
  if (w.spells(first, u.schlafen)) return second_is(&u.gehen_bare, &u.schlafen_prefixed, nullptr);
  return false;
}

}  // namespace
}  // namespace split_compounds

using split_compounds::handle_split_adjective_compounds;
using split_compounds::handle_split_adv_adj_compounds;
using split_compounds::handle_split_noun_compounds;
using split_compounds::handle_split_prespart_compounds;
using split_compounds::handle_split_verb_verb_compounds;
RVM_SHARED(handle_split_noun_compounds);
RVM_SHARED(handle_split_prespart_compounds);
RVM_SHARED(handle_split_adjective_compounds);
RVM_SHARED(handle_split_adv_adj_compounds);
RVM_SHARED(handle_split_verb_verb_compounds);

}  // namespace dede61::stress
