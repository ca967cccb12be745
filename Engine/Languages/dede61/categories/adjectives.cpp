// The adjective forms of a content word, by its letters: an attributive
// ending on a known stem (schnelle, lange, hundertste, vierte), an
// inflected form whose stem tells an adjective from a verb (ruhige
// against beruhige), and an uninflected form by its ending (freundlich,
// spannend) that serves as predicate or adverb.
#include "Engine/Languages/dede61/categories/content.h"

namespace dede61::categories {
namespace {

using rvm::PtrVar;
using rvm::use::Set;
using rvm::use::Text;

// Where the gate e of an inflected form stands: the letters up to it, the
// e included (an e alone, or followed by one of the endings); 0 when the
// word has neither or fewer than two letters before the e.
struct Gate {
  int end = 0;  // the letters up to and with the gate
  // Null after a bare e. Otherwise it is the address of the caller's own Text, not of a copy, so a
  // caller can ask which ending matched by comparing pointers, as is_attributive_adj does with
  // &u.n.
  const Text* follow = nullptr;
  // The letters before the gate. This is -1 when end is 0, so callers test end before they use it
  // as a length.
  int stem() const { return end - 1; }
};
// Tries the bare e first and then each ending with an e directly before it. For schnelle end is 8
// and follow is null; for schneller the final r matches, end is again 8 and follow points to that
// r, so both give the stem length 7.
Gate gate_of(const WordLetters& w, const Text& gate, std::initializer_list<const Text*> endings) {
  Gate g;
  const int n = w.size();
  if (w.ends(n, gate)) {
    g.end = n;
  } else {
    for (const Text* t : endings)
      if (w.ends(n, *t) && w.ends(n - t->count, gate)) {
        g.end = n - t->count;
        g.follow = t;
        break;
      }
  }
  // Covers two cases at once: no gate found, where end is still 0, and a stem that is too short.
  // In er the gate is the first letter, the stem would have 0 letters, and end goes back to 0. The
  // field follow may stay set here, so only end tells whether a gate was found.
  if (g.end - 1 < 2) g.end = 0;
  return g;
}

// Each row gives a kind, the member name the function below uses, and the key or list of keys
// behind it. The piece constants may stand below this list because it is expanded only at
// RVM_USES; they have to stay above that line.
#define ATTRIBUTIVE_USES(X)                                  \
  X(Stream, inp, "inp")                                      \
  X(Fence, word, "word")                                     \
  X(Value, adj, "word.category=adj")                         \
  X(Value, adjadv, "word.category=adjadv")                   \
  X(Ptr, phrase_start, "phrase_scan_start")                  \
  X(Text, gate, "adjective.e")                               \
  X(Text, r, "adjective.r")                                  \
  X(Text, n, "adjective.n")                                  \
  X(Text, s, "adjective.s")                                  \
  X(Text, m, "adjective.m")                                  \
  X(Text, er, "adjective.er")                                \
  X(Text, st, "adjective.st")                                \
  X(Text, illiard, "adjective.illiard")                      \
  X(Texts, illiard_pieces, kIlliardPieces)                   \
  X(Text, illion, "adjective.illion")                        \
  X(Texts, illion_pieces, kIllionPieces)                     \
  X(Text, artig, "adjective.artig")                          \
  X(Text, t, "adjective.t")                                  \
  X(Text, un, "adjective.un")                                \
  X(Text, ter, "adjective.ter")                              \
  X(Text, der, "adjective.der")                              \
  X(Text, ie, "adjective.ie")                                \
  X(Set, comparative_stems, "adjectives.comparative_stems")  \
  X(Set, e_stems, "adjectives.e_stems")                      \
  X(Set, prefixes, "adjectives.prefixes")                    \
  X(Set, numbers, "number_word_forms")                       \
  X(Set, fraction_stems, "number_word_fraction_stems")       \
  X(Set, not_adjectives, "adjectives.not_inflected")
// The pieces that count before the large numbers' common pieces.
constexpr char kIlliardPieces[] = "adjective.illiard.m adjective.illiard.b adjective.illiard.tr";
// The adjacent literals join into one list of keys separated by spaces, so the space that closes
// the first literal is needed to keep quint and sext apart.
constexpr char kIllionPieces[] =
    "adjective.illion.m adjective.illion.b adjective.illion.tr adjective.illion.quadr adjective.illion.quint "
    "adjective.illion.sext adjective.illion.sept adjective.illion.okt";
RVM_USES(AttributiveUses, ATTRIBUTIVE_USES);

// The shortest numeral before the -st of an ordinal (hundertste).
constexpr int kOrdinalNumeral = 6;

// Tests run from the most specific evidence to the weakest, and the first that holds marks the
// word and ends the function. Known stems, numerals and -artig come before the phrase-start check
// and so count at any position; the tests after it go by the word's outer letters and serve only
// later words.
bool is_attributive_adj(rvm::Rule& r, const AttributiveUses& u, PtrVar start, PtrVar end) {
  const WordLetters w(r, u.inp, start, end);
  const int n = w.size();
  // The n is among the endings so that forms in -en reach the stem tests as well; only the last
  // test of the function turns them away.
  const Gate g = gate_of(w, u.gate, {&u.r, &u.n, &u.s, &u.m});
  if (g.end == 0) return false;
  const int stem = g.stem();
  const auto mark = [&](const rvm::use::Value& v) { return r.mark(v, start, end); };
  // Only the bare e counts here. The same stem with a further ending falls through to the tests
  // below.
  if (g.follow == nullptr && w.in(u.e_stems, 0, stem)) return mark(u.adjadv);
  // The length check makes the gate and its r exactly the -er that is matched: in schneller n is 9
  // and stem is 7, which leaves 2 letters. The stem looked up is then the word without the whole
  // comparative ending.
  if (n - stem == u.er.count && w.ends(n, u.er) && w.in(u.comparative_stems, 0, stem)) return mark(u.adjadv);
  if (w.in(u.prefixes, 0, stem)) return mark(u.adj);
  // A stem in -st that is no ordinal is not refused here; it goes on to the later tests.
  if (w.ends(stem, u.st)) {
    const int before = stem - u.st.count;
    // Only a final part of the numeral has to be known, so compounds pass too. In zweihundertste
    // the stem has 13 letters and before is 11; the last 7 of these, hundert, reach the minimum of
    // 6 and are enough if the set holds them.
    if (w.final_part_in({&u.numbers}, 0, before, kOrdinalNumeral) >= 0) return mark(u.adj);
    // A large number's name (millionste, trilliardste).
    const auto named = [&](const Text& common, const rvm::use::Texts& pieces) {
      // Checks from the right: first the common piece, then one of the short pieces directly
      // before it. In millionste before is 7, illion takes 6, and the 1 letter left is the m.
      // Further letters may stand in front, as in zehnmillionste.
      return w.ends(before, common) && w.ending_of(before - common.count, pieces) != nullptr;
    };
    if (named(u.illiard, u.illiard_pieces) || named(u.illion, u.illion_pieces)) return mark(u.adj);
  }
  if (w.ends(stem, u.artig)) return mark(u.adj);
  // At least three letters must remain before the t, and all of them together must be a known
  // stem. In vierte the stem is 5 letters long, and the 4 without the t, vier, are looked up.
  if (stem - u.t.count >= 3 && w.ends(stem, u.t) && w.in(u.fraction_stems, 0, stem - u.t.count)) return mark(u.adj);
  // From here on no set confirms an adjective, so the first word of the phrase scan is left
  // unmarked rather than judged by its outer letters.
  if (start.get() == u.phrase_start.get(r)) return false;
  // A word in un- passes with any of the gate's endings, as unklare or unklaren. The second check
  // keeps words in unter- out of this test, though they may still pass the last one.
  if (w.begins(0, u.un) && !w.begins(u.un.count, u.ter)) return mark(u.adj);
  // -er, -es and -em, not -en, which verbs end in as well.
  const bool follows = g.follow != nullptr && g.follow != &u.n;
  // Words such as wieder and jeder end in -er without being inflected. Their -der follows an e,
  // which sets them apart from forms like runder, where it follows an n.
  const bool adverb_like = w.ends(n, u.der) && (w.ends(n - u.der.count, u.ie) || w.ends(n - u.der.count, u.gate));
  // The exclusion set is asked for the whole word with its ending, not for the stem as the sets
  // above are.
  if (follows && !adverb_like && !w.in(u.not_adjectives, 0, n)) return mark(u.adj);
  return false;
}

// An inflected adjective's stem endings: five that may end any stem
// (nervös, freundlich, erfolgreich), and -iv after either of two letters,
// with two letters at least before them (aktiv, massiv).
constexpr char kAdjectiveStemEndings[] =
    "inflected_adjective.oes inflected_adjective.lich inflected_adjective.isch inflected_adjective.klein "
    "inflected_adjective.stark";
constexpr char kIvPieces[] = "inflected_adjective.iv.t inflected_adjective.iv.s";
// The pairs of an ending and its rest_ set are read through kStemRows, which names these members
// by pointer. A new pair therefore needs a row there as well, or it has no effect. The endings ss
// and nn have no set because their rows test for the gate letter instead.
#define INFLECTED_ADJ_USES(X)                           \
  X(Stream, inp, "inp")                                 \
  X(Fence, word, "word")                                \
  X(Value, adj, "word.category=adj")                    \
  X(Value, adj_verb, "word.category=adj_verb")          \
  X(Value, verb, "word.category=verb")                  \
  X(Ptr, phrase_start, "phrase_scan_start")             \
  X(Text, gate, "inflected_adjective.e")                \
  X(Text, final_n, "inflected_adjective.n")             \
  X(Texts, adjective_endings, kAdjectiveStemEndings)    \
  X(Text, iv, "inflected_adjective.iv")                 \
  X(Texts, iv_pieces, kIvPieces)                        \
  X(Set, participles, "adjectives.participle_stems")    \
  X(Set, verb_stems, "adjectives.verb_stems")           \
  X(Text, eil_rest, "inflected_adjective.eil_rest")     \
  X(Text, eich_rest, "inflected_adjective.eich_rest")   \
  X(Text, au_rest, "inflected_adjective.au_rest")       \
  X(Text, ig, "inflected_adjective.ig")                 \
  X(Set, rest_ig, "adjectives.verb_rest_ig")            \
  X(Text, er, "inflected_adjective.er")                 \
  X(Set, rest_er, "adjectives.verb_rest_er")            \
  X(Text, end, "inflected_adjective.end")               \
  X(Set, rest_end, "adjectives.verb_rest_end")          \
  X(Text, eit, "inflected_adjective.eit")               \
  X(Set, rest_eit, "adjectives.verb_rest_eit")          \
  X(Text, ld, "inflected_adjective.ld")                 \
  X(Set, rest_ld, "adjectives.verb_rest_ld")            \
  X(Text, cht, "inflected_adjective.cht")               \
  X(Set, rest_cht, "adjectives.verb_rest_cht")          \
  X(Text, inner, "inflected_adjective.inner")           \
  X(Set, rest_inner, "adjectives.verb_rest_inner")      \
  X(Text, eck, "inflected_adjective.eck")               \
  X(Set, rest_eck, "adjectives.verb_rest_eck")          \
  X(Text, rt, "inflected_adjective.rt")                 \
  X(Set, rest_rt, "adjectives.verb_rest_rt")            \
  X(Text, eil, "inflected_adjective.eil")               \
  X(Set, rest_eil, "adjectives.verb_rest_eil")          \
  X(Text, ing, "inflected_adjective.ing")               \
  X(Set, rest_ing, "adjectives.verb_rest_ing")          \
  X(Text, eiss, "inflected_adjective.eiss")             \
  X(Set, rest_eiss, "adjectives.verb_rest_eiss")        \
  X(Text, eich, "inflected_adjective.eich")             \
  X(Set, rest_eich, "adjectives.verb_rest_eich")        \
  X(Text, ss, "inflected_adjective.ss")                 \
  X(Text, ck, "inflected_adjective.ck")                 \
  X(Set, rest_ck, "adjectives.verb_rest_ck")            \
  X(Text, nn, "inflected_adjective.nn")                 \
  X(Text, haft, "inflected_adjective.haft")             \
  X(Set, rest_haft, "adjectives.verb_rest_haft")        \
  X(Text, halt, "inflected_adjective.halt")             \
  X(Set, rest_halt, "adjectives.verb_rest_halt")        \
  X(Text, ank, "inflected_adjective.ank")               \
  X(Set, rest_ank, "adjectives.verb_rest_ank")          \
  X(Text, au, "inflected_adjective.au")                 \
  X(Set, rest_au, "adjectives.verb_rest_au")            \
  X(Text, fremd, "inflected_adjective.fremd")           \
  X(Set, rest_fremd, "adjectives.verb_rest_fremd")      \
  X(Text, ach, "inflected_adjective.ach")               \
  X(Set, rest_ach, "adjectives.verb_rest_ach")          \
  X(Text, streng, "inflected_adjective.streng")         \
  X(Set, rest_streng, "adjectives.verb_rest_streng")    \
  X(Text, lang, "inflected_adjective.lang")             \
  X(Set, rest_lang, "adjectives.verb_rest_lang")
RVM_USES(InflectedAdjUses, INFLECTED_ADJ_USES);

// How a row of stem endings tells a verb by the letters before the
// ending (the rest): a final part of them in the row's set; the rest
// exactly a literal, or ending in one, before the set is asked; or the
// rest's last letter the gate e (treffe, brenne).
enum class RestTest : uint8_t { set, exactly_or_set, ends_or_set, gate };
using A = InflectedAdjUses;
// The fields are pointers to members, so the table can be constant while the texts and sets
// themselves come from the uses object passed to each call.
struct StemRow {
  const Text A::* ending;
  RestTest test;
  // Null only in rows tested by the gate; the other tests dereference it unchecked.
  const Set A::* set;
  // The fewest letters a final part of the rest must have to be looked up in the set. A literal
  // match does not depend on it.
  int shortest;
  // Must be filled in for exactly_or_set and ends_or_set, which dereference it unchecked, and is
  // null in the other rows.
  const Text A::* literal;
};
// The order of rows matters, since the first match decides. The row for eck stands before the one
// for ck: a stem in -eck is judged by its own set, and ck sees only the others, such as dick.
constexpr StemRow kStemRows[] = {
    {&A::ig, RestTest::set, &A::rest_ig, 3, nullptr},
    {&A::er, RestTest::set, &A::rest_er, 2, nullptr},
    {&A::end, RestTest::set, &A::rest_end, 3, nullptr},
    {&A::eit, RestTest::set, &A::rest_eit, 1, nullptr},
    {&A::ld, RestTest::set, &A::rest_ld, 1, nullptr},
    {&A::cht, RestTest::set, &A::rest_cht, 2, nullptr},
    {&A::inner, RestTest::set, &A::rest_inner, 2, nullptr},
    {&A::eck, RestTest::set, &A::rest_eck, 1, nullptr},
    {&A::rt, RestTest::set, &A::rest_rt, 2, nullptr},
    {&A::eil, RestTest::exactly_or_set, &A::rest_eil, 1, &A::eil_rest},
    {&A::ing, RestTest::set, &A::rest_ing, 2, nullptr},
    {&A::eiss, RestTest::set, &A::rest_eiss, 1, nullptr},
    {&A::eich, RestTest::ends_or_set, &A::rest_eich, 2, &A::eich_rest},
    {&A::ss, RestTest::gate, nullptr, 0, nullptr},
    {&A::ck, RestTest::set, &A::rest_ck, 2, nullptr},
    {&A::nn, RestTest::gate, nullptr, 0, nullptr},
    {&A::haft, RestTest::set, &A::rest_haft, 1, nullptr},
    {&A::halt, RestTest::set, &A::rest_halt, 6, nullptr},
    {&A::ank, RestTest::set, &A::rest_ank, 2, nullptr},
    {&A::au, RestTest::exactly_or_set, &A::rest_au, 1, &A::au_rest},
    {&A::fremd, RestTest::set, &A::rest_fremd, 2, nullptr},
    {&A::ach, RestTest::set, &A::rest_ach, 2, nullptr},
    {&A::streng, RestTest::set, &A::rest_streng, 2, nullptr},
    {&A::lang, RestTest::set, &A::rest_lang, 2, nullptr},
};

// A true result does not always mean an adjective: the word may be marked as adjective, as verb,
// or as adj_verb. Only the gates -e and -en are accepted, the ones where the two classes meet, and
// the first word of the phrase scan is never judged.
bool is_inflected_adj(rvm::Rule& r, const InflectedAdjUses& u, PtrVar start, PtrVar end) {
  if (start.get() == u.phrase_start.get(r)) return false;
  const WordLetters w(r, u.inp, start, end);
  const Gate g = gate_of(w, u.gate, {&u.final_n});
  if (g.end == 0) return false;
  const int stem = g.stem();
  const auto mark = [&](const rvm::use::Value& v) { return r.mark(v, start, end); };
  // The clear adjective endings come before the verb sets and the table, so a stem that has one is
  // never looked up there.
  if (w.ending_of(stem, u.adjective_endings) != nullptr) return mark(u.adj);
  if (w.ends(stem, u.iv))
    for (const Text& t : u.iv_pieces)
      if (stem - u.iv.count - t.count >= 2 && w.ends(stem - u.iv.count, t)) return mark(u.adj);
  // Both sets are asked for the whole stem. A stem found in both becomes adj_verb, because the
  // participles come first.
  if (w.in(u.participles, 0, stem)) return mark(u.adj_verb);
  if (w.in(u.verb_stems, 0, stem)) return mark(u.verb);
  // The first row whose ending the stem has decides.
  for (const StemRow& row : kStemRows) {
    const Text& ending = u.*row.ending;
    const int rest = stem - ending.count;
    // A stem that is nothing but the ending leaves no rest to judge, so the row is passed over.
    // For fremde the stem fremd gives a rest of 0 in its own row, and the search goes on.
    if (rest < 1 || !w.ends(stem, ending)) continue;
    bool verb = false;
    switch (row.test) {
      case RestTest::gate:
        // A short e before the doubled consonant points to the verb. In brenne the stem has 5
        // letters and the rest is bre, which ends in e; in dünne the rest is dü, so the word
        // becomes an adjective.
        verb = w.ends(rest, u.gate);
        break;
      case RestTest::exactly_or_set:
        // Equal length together with a matching end makes the literal the entire rest. A longer
        // rest that merely ends in it has to be found through the set.
        verb = (rest == (u.*row.literal).count && w.ends(rest, u.*row.literal)) ||
               w.final_part_in({&(u.*row.set)}, 0, rest, row.shortest) >= 0;
        break;
      case RestTest::ends_or_set:
        verb = w.ends(rest, u.*row.literal) || w.final_part_in({&(u.*row.set)}, 0, rest, row.shortest) >= 0;
        break;
      case RestTest::set:
        verb = w.final_part_in({&(u.*row.set)}, 0, rest, row.shortest) >= 0;
        break;
    }
    // Once a row's ending fits, the word is always marked: a rest unknown to the row's test makes
    // it an adjective, so a verb missing from the set is taken for one.
    return mark(verb ? u.verb : u.adj);
  }
  return false;
}

#define PREDICATE_USES(X)                                 \
  X(Stream, inp, "inp")                                   \
  X(Fence, word, "word")                                  \
  X(Value, adjadv, "word.category=adjadv")                \
  X(Ptr, phrase_start, "phrase_scan_start")               \
  X(Set, prefixes, "adjectives.prefixes")                 \
  X(Set, predicates, "adjectives.predicate")              \
  X(Texts, endings, kPredicateEndings)                    \
  X(Text, al, "predicate.al")                             \
  X(Texts, al_pieces, kAlPieces)                          \
  X(Text, un, "adjective.un")                             \
  X(Text, ter, "adjective.ter")                           \
  X(Text, gate, "adjective.e")                            \
  X(Text, end_, "predicate.end")                          \
  X(Texts, end_exclusions, "predicate.end.tausend")       \
  X(Text, ral, "predicate.ral")                           \
  X(Text, ral_common, "predicate.ral.o")                  \
  X(Texts, ral_exclusions, kRalExclusions)                \
  X(Text, ll, "predicate.ll")                             \
  X(Texts, ell_exclusions, kEllExclusions)                \
  X(Text, dicht, "predicate.dicht")                       \
  X(Texts, dicht_exclusions, kDichtExclusions)            \
  X(Text, fest, "predicate.fest")                         \
  X(Text, fest_common, "predicate.fest.ber")              \
  X(Texts, fest_exclusions, kFestExclusions)
constexpr char kPredicateEndings[] =
    "predicate.ig predicate.lich predicate.isch predicate.bar predicate.sam predicate.haft predicate.los "
    "predicate.voll predicate.reich predicate.frei predicate.wert predicate.iv predicate.oes "
    "predicate.gemaess predicate.ant predicate.aer predicate.ibel predicate.abel predicate.ekt predicate.ett "
    "predicate.nah predicate.fach predicate.rnd predicate.lnd";
// The letters that make -al an adjective's ending (total, legal, national).
constexpr char kAlPieces[] = "predicate.al.t predicate.al.g predicate.al.n";
// The pieces before the o that, with it, make no adjective of -ral.
constexpr char kRalExclusions[] =
    "predicate.ral.o.h predicate.ral.o.m predicate.ral.o.p predicate.ral.o.st predicate.ral.o.lit";
// The words that, before the e of -ell, make no adjective.
constexpr char kEllExclusions[] =
    "predicate.ell.st predicate.ell.qu predicate.ell.mod predicate.ell.kart predicate.ell.past "
    "predicate.ell.bord predicate.ell.du predicate.ell.well";
constexpr char kDichtExclusions[] = "predicate.dicht.e predicate.dicht.ver predicate.dicht.ach";
// The pieces before the ber that, with it, make no adjective of -fest.
constexpr char kFestExclusions[] = "predicate.fest.ber.to predicate.fest.ber.em";
RVM_USES(PredicateUses, PREDICATE_USES);

// Each success gives the same category, so the order of the tests affects only the cost, except
// for the phrase-start check. Before it stand the two lookups of the whole word, which hold at any
// position; after it the word's ending or its un- decides.
bool is_predicate_adj_or_adv(rvm::Rule& r, const PredicateUses& u, PtrVar start, PtrVar end) {
  const WordLetters w(r, u.inp, start, end);
  const int n = w.size();
  const auto adjadv = [&] { return r.mark(u.adjadv, start, end); };
  if (w.in(u.prefixes, 0, n) || w.in(u.predicates, 0, n)) return adjadv();
  if (start.get() == u.phrase_start.get(r)) return false;
  for (const Text& t : u.endings)
    if (w.ends_after(t, 1)) return adjadv();
  if (w.ends(n, u.al))
    for (const Text& t : u.al_pieces)
      if (n - u.al.count - t.count >= 1 && w.ends(n - u.al.count, t)) return adjadv();
  if (w.begins(0, u.un) && !w.begins(u.un.count, u.ter)) return adjadv();
  // An ending whose letters before it are none of its exclusions.
  const auto ends_but = [&](int ending, const rvm::use::Texts& exclusions) {
    const int before = n - ending;
    // An exclusion has to match only the end of what precedes, so it covers compounds too. For
    // tausend before is 4, taus, and for zweitausend it is 8, zweitaus; both are refused, while
    // spannend with spann passes.
    return before >= 1 && w.ending_of(before, exclusions) == nullptr;
  };
  if (w.ends(n, u.end_) && ends_but(u.end_.count, u.end_exclusions)) return adjadv();
  // The same, where each exclusion is a common piece after one of its own.
  const auto ends_but_after = [&](int ending, const Text& common, const rvm::use::Texts& pieces) {
    const int before = n - ending;
    // The word is refused only if both pieces are there. In moral before is 2: the o matches and
    // the m before it is listed. In liberal no o stands before -ral, so it passes.
    return before >= 1 && !(w.ends(before, common) && w.ending_of(before - common.count, pieces) != nullptr);
  };
  if (w.ends(n, u.ral) && ends_but_after(u.ral.count, u.ral_common, u.ral_exclusions)) return adjadv();
  // The ending -ell is put together from ll and the gate e, 3 letters in all. Modell leaves mod,
  // which is excluded; aktuell leaves aktu and passes.
  if (w.ends(n, u.ll) && w.ends(n - u.ll.count, u.gate) && n - u.ll.count - u.gate.count >= 1 &&
      ends_but(u.ll.count + u.gate.count, u.ell_exclusions))
    return adjadv();
  if (w.ends(n, u.dicht) && ends_but(u.dicht.count, u.dicht_exclusions)) return adjadv();
  // Keeps festivals named after a month apart from adjectives like wetterfest. In Oktoberfest
  // before is 7, ber takes 3, and the okto left ends in the listed to.
  if (w.ends(n, u.fest) && ends_but_after(u.fest.count, u.fest_common, u.fest_exclusions)) return adjadv();
  return false;
}

}  // namespace

// The functions live in the unnamed namespace and are named here from the enclosing one, so
// renaming a function means changing its line here too.
RVM_SHARED(is_attributive_adj);
RVM_SHARED(is_inflected_adj);
RVM_SHARED(is_predicate_adj_or_adv);

}  // namespace dede61::categories
