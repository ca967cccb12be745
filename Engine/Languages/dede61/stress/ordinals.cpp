// The case ending of an ordinal the text stage spelled out without it
// (am 3. Mai: dritten; der 3. Mai: dritte). German ordinals inflect like
// adjectives, so the ending follows from the word before the ordinal (an
// article, a preposition with its article, an inflected adjective) and,
// where that word leaves the case open, from the noun after it: its
// gender shows in its suffix or is listed. Where no article shows the case
// (ein zweiter Versuch, mein erstes Auto), the ordinal shows it itself.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/dede61/categories/content.h"
#include "Engine/Languages/dede61/stress/stress_rules.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::stress {
namespace ordinals {
namespace {

using categories::WordLetters;
using lang_common::phrasing::phrase_words::tokens_between;
using lang_common::phrasing::phrase_words::word_after;
using lang_common::phrasing::phrase_words::word_before;
using rvm::PtrVar;
using rvm::use::Set;
using rvm::use::Text;

// The names a spelled abbreviation is read with (der 1. FC: eff zeh).
#define LETTER_NAMES                                                                                      \
  "char.a char.b char.c char.d char.e char.f char.g char.h char.i char.j char.k char.l char.m char.n "    \
  "char.o char.p char.q char.r char.s char.t char.u char.v char.w char.x char.y char.z char.a_umlaut "    \
  "char.o_umlaut char.u_umlaut"
#define ORD_CASE_USES(X)                                       \
  X(Stream, inp, "inp")                                        \
  X(Stream, word, "word")                                      \
  X(Stream, morph, "morph")                                    \
  X(Fence, phrase, "inton_phr")                                \
  X(Value, det, "word.category=det")                           \
  X(Value, undef, "word.category=undef")                       \
  X(Value, adj, "word.category=adj")                           \
  X(Value, adj_verb, "word.category=adj_verb")                 \
  X(Value, verb, "word.category=verb")                         \
  X(Value, aux, "word.category=aux")                           \
  X(Value, upper, "inp.letcase=upper")                         \
  X(Value, lower, "inp.letcase=lower")                         \
  X(Value, con, "inp.letter_type=con")                         \
  X(Value, root, "morph.name=root")                            \
  X(Text, e1, "ordinal_case.ending_er")                        \
  X(Text, e2, "ordinal_case.ending_en")                        \
  X(Text, e3, "ordinal_case.ending_em")                        \
  X(Text, e4, "ordinal_case.ending_es")                        \
  X(Text, l1, "ordinal_case.s")                                \
  X(Text, l2, "ordinal_case.is")                               \
  X(Text, l3, "ordinal_case.die")                              \
  X(Text, l4, "ordinal_case.am")                               \
  X(Text, l5, "ordinal_case.em")                               \
  X(Text, l6, "ordinal_case.en")                               \
  X(Text, l7, "ordinal_case.i")                                \
  X(Text, l8, "ordinal_case.er")                               \
  X(Text, l9, "ordinal_case.in")                               \
  X(Text, l10, "ordinal_case.im")                              \
  X(Text, l11, "ordinal_case.zum")                             \
  X(Text, l12, "ordinal_case.vom")                             \
  X(Text, l13, "ordinal_case.zur")                             \
  X(Text, l14, "ordinal_case.es")                              \
  X(Text, l15, "ordinal_case.keit")                            \
  X(Text, l16, "ordinal_case.n")                               \
  X(Text, l17, "ordinal_case.nen")                             \
  X(Text, l18, "ordinal_case.agent_er")                        \
  X(Text, l19, "ordinal_case.a_umlaut")                        \
  X(Text, l20, "ordinal_case.o_umlaut")                        \
  X(Text, l21, "ordinal_case.u_umlaut")                        \
  X(Text, l22, "ordinal_case.t")                               \
  X(Text, l23, "ordinal_case.noun_e")                           \
  X(Text, l24, "ordinal_case.an")                              \
  X(Text, l25, "ordinal_case.e")                               \
  X(Text, l26, "ordinal_case.ur")                              \
  X(Text, l27, "ordinal_case.ent")                             \
  X(Text, l28, "ordinal_case.eur")                             \
  X(Text, l29, "ordinal_case.or")                              \
  X(Text, l30, "ordinal_case.ar")                              \
  X(Text, l31, "ordinal_case.enz")                             \
  X(Text, l32, "ordinal_case.ist")                             \
  X(Text, l33, "ordinal_case.og")                              \
  X(Text, l34, "ordinal_case.on")                              \
  X(Text, l35, "ordinal_case.ti")                              \
  X(Text, l36, "ordinal_case.anz")                             \
  X(Text, l37, "ordinal_case.si")                              \
  X(Text, l38, "ordinal_case.ade")                             \
  X(Text, l39, "ordinal_case.ette")                            \
  X(Text, l40, "ordinal_case.ling")                            \
  X(Text, l41, "ordinal_case.ismus")                           \
  X(Text, l42, "ordinal_case.chen")                            \
  X(Text, l43, "ordinal_case.lein")                            \
  X(Text, l44, "ordinal_case.at")                              \
  X(Text, l45, "ordinal_case.taet")                            \
  X(Text, l46, "ordinal_case.ei")                              \
  X(Text, l47, "ordinal_case.ie")                              \
  X(Text, l48, "ordinal_case.ik")                              \
  X(Text, l49, "ordinal_case.heit")                            \
  X(Text, l50, "ordinal_case.schaft")                          \
  X(Text, l51, "ordinal_case.ung")                             \
  X(Text, l52, "ordinal_case.ge")                              \
  X(Set, bare_preps, "stress.set_35")                          \
  X(Set, weak_before, "stress.set_36")                         \
  X(Set, strong_before, "stress.set_37")                       \
  X(Set, der_words, "stress.set_38")                           \
  X(Set, masculine, "stress.set_39")                           \
  X(Set, feminine, "stress.set_40")                            \
  X(Set, in_stems, "stress.set_41")                            \
  X(Set, einer_words, "stress.set_42")                         \
  X(Set, dative_preps, "stress.set_43")                        \
  X(Set, ung_not_feminine, "stress.set_44")                    \
  X(Set, in_not_feminine, "stress.set_45")                     \
  X(Set, feminine_stems, "stress.set_46")                      \
  X(Set, en_not_feminine, "stress.set_47")                     \
  X(Set, bare_ein_words, "stress.set_250")                     \
  X(Set, neuter, "stress.set_251")                             \
  X(Set, plurals, "stress.set_252")                            \
  X(Set, months, "stress.set_253")                             \
  X(Set, as_words, "stress.set_255")                           \
  X(Set, bare_dative_preps, "stress.set_270")                  \
  X(Set, haben_forms, "stress.set_282")                        \
  X(Texts, letter_names, LETTER_NAMES)                         \
  X(Rule, morphology, "do_morphology")
RVM_USES(OrdCaseUses, ORD_CASE_USES);

// An ending read from the word's end: the first literal is the last
// letters, each further one stands right before the one named before it.
using Ending = std::initializer_list<const Text*>;

// One word's letters, and what the rule asks of them: the place where an
// ending begins (at a boundary of the word's morphs when asked), -1 when
// the word does not end so.
struct Letters {
  rvm::Rule& r;
  const OrdCaseUses& u;
  WordLetters w;
  bool exists;

  int starts(int k, Ending e) const {
    if (!exists) return -1;
    for (const Text* t : e) {
      if (!w.ends(k, *t)) return -1;
      k -= t->count;
    }
    return k;
  }
  bool morph_boundary(int k) const { return r.on_stream(w.mark_at(k), u.morph.number); }
  // The word ends so, at a morph boundary when asked; where the ending
  // begins, or -1.
  int ends_in(std::initializer_list<Ending> endings, bool at_boundary) const {
    for (const Ending& e : endings) {
      const int k = starts(w.size(), e);
      if (k >= 0 && (!at_boundary || morph_boundary(k))) return k;
    }
    return -1;
  }
  bool spells(const Text& t) const { return exists && w.size() == t.count && w.ends(t.count, t); }
  bool in(const Set& s, int from = 0) const { return exists && from >= 0 && w.in(s, from, w.size()); }
  bool first_is(const rvm::use::Value& v) const { return exists && w.is(0, v); }
  // One consonant or more right before letter k, reaching back to a morph
  // boundary.
  bool consonants_to_boundary(int k) const {
    for (int j = k - 1; j >= 0 && w.is(j, u.con); --j)
      if (morph_boundary(j)) return true;
    return false;
  }
};

// The ending goes at ending_at: the ordinal's end, or in a range or a pair
// of ordinals (1.-3. Mai, 3./4. Stunde) each one's end, all read from the
// words around the whole.
bool add_case_at(rvm::Rule& r, const OrdCaseUses& u, PtrVar ord_left, PtrVar ord_right, PtrVar ending_at) {
  const PtrVar scratch_a = r.ptr_local(), scratch_b = r.ptr_local(), from = r.ptr_local(), to = r.ptr_local();
  const int32_t word = u.word.number, phrase = u.phrase.number;
  const uint32_t w1 = word_before(r, word, ord_left.get(), phrase);
  const uint32_t w0 = w1 == 0 ? 0 : word_before(r, word, rvm::tok_left(w1), phrase);
  auto letters_of = [&](uint32_t t) {
    return Letters{r, u,
                   WordLetters(r, u.inp.number, t == 0 ? 0 : rvm::tok_left(t), t == 0 ? 0 : rvm::tok_right(t),
                               scratch_a, scratch_b),
                   t != 0};
  };
  auto append = [&](const Text& ending) {
    r.insert_before(ending, ending_at);
    return true;
  };
  auto analyse = [&](uint32_t t) {
    from.set(r, rvm::tok_left(t));
    to.set(r, rvm::tok_right(t));
    r.call(u.morphology, from, to);
  };

  // The word after the ordinal, analysed, and its stem part: from the left
  // edge of its last root to its end (-1: it has no root).
  struct Noun {
    Letters x;
    int root;
    bool upper;
    bool spelled;
  };
  auto read_noun = [&](uint32_t a) {
    // A spelled abbreviation (der 1. FC Köln) stands for a capitalised
    // noun, but its letters are read with their names in small letters,
    // whose endings (eff, ess) tell nothing of its gender or case: it is a
    // noun whose letters show nothing.
    const Letters spelling = letters_of(a);
    for (const rvm::use::Text& name : u.letter_names)
      if (spelling.spells(name)) return Noun{Letters{r, u, spelling.w, false}, -1, true, true};
    analyse(a);
    Noun n{letters_of(a), -1, false, false};
    for (const uint32_t m : tokens_between(r, u.morph.number, rvm::tok_left(a), rvm::tok_right(a)))
      if (r.token_is(m, u.root))
        for (int k = 0; k < n.x.w.size(); ++k)
          if (n.x.w.mark_at(k) == rvm::tok_left(m)) n.root = k;
    n.upper = n.x.first_is(u.upper);
    return n;
  };
  auto stem_in = [](const Noun& n, const Set& s) { return n.root >= 0 && n.x.in(s, n.root); };
  // A plural, or a feminine its stem is listed as, takes -en after a
  // der-word or an ein-word in -er (the genitive plural, the feminine
  // dative and genitive).
  auto plural_or_listed_feminine = [&](const Noun& n) { return stem_in(n, u.plurals) || stem_in(n, u.feminine); };
  auto neuter = [&](const Noun& n) {
    return stem_in(n, u.neuter) || n.x.ends_in({{&u.l42}, {&u.l43}}, true) >= 0;
  };
  // A suffix right after a root's consonants is no suffix of its own.
  auto suffix_of = [](const Noun& n, std::initializer_list<Ending> group) {
    for (const Ending& e : group) {
      const int k = n.x.starts(n.x.w.size(), e);
      if (k >= 0 && !n.x.consonants_to_boundary(k)) return true;
    }
    return false;
  };
  // The nouns an ein-word in -er agrees with, after which the ordinal
  // takes -en: a feminine or a plural, by a listed stem or by the ending
  // that shows it (a listed masculine too, which no singular einer
  // precedes). With no word before the ordinal, or after als, they leave
  // it its -e once a listed masculine is ruled out.
  auto feminine_or_plural = [&](const Noun& n) {
    if (plural_or_listed_feminine(n)) return true;
    // The analysis leaves a loan's suffix inside its root (Tablette,
    // Toleranz): one after a vowel counts as well as one at a boundary.
    const std::initializer_list<Ending> feminine_suffixes = {{&u.l34, &u.l35}, {&u.l34, &u.l37}, {&u.l36}, {&u.l38},
                                                             {&u.l39},          {&u.l15},          {&u.l49}};
    if (n.x.ends_in({{&u.l1}}, true) >= 0 || n.x.ends_in(feminine_suffixes, true) >= 0 ||
        suffix_of(n, feminine_suffixes))
      return true;
    if (suffix_of(n, {{&u.l18}, {&u.l25, &u.l16, &u.l26}, {&u.l25, &u.l16, &u.l9}, {&u.l25, &u.l40}, {&u.l25, &u.l9},
                      {&u.l17, &u.l19}, {&u.l17, &u.l33}, {&u.l17, &u.l42}, {&u.l41}, {&u.l43}}))
      return false;
    if (suffix_of(n, {{&u.l50}, {&u.l44, &u.l26}, {&u.l44, &u.l9}, {&u.l45}, {&u.l46}, {&u.l47}, {&u.l48}, {&u.l31},
                      {&u.l26}}))
      return true;
    if (n.x.ends_in({{&u.l51}}, true) >= 0 && !stem_in(n, u.ung_not_feminine)) return true;
    if (n.x.ends_in({{&u.l9}}, true) >= 0 && !stem_in(n, u.in_not_feminine)) return true;
    if (stem_in(n, u.feminine_stems) || stem_in(n, u.masculine)) return true;
    if (n.x.exists && n.x.w.begins(0, u.l52) && n.x.morph_boundary(u.l52.count)) return true;
    if (n.x.ends_in({{&u.l6}}, true) >= 0 && !n.x.in(u.en_not_feminine)) return true;
    return n.x.ends_in({{&u.l16}, {&u.l16, &u.l23, &u.l9}, {&u.l16, &u.l17, &u.l9}, {&u.l16, &u.l9}}, true) >= 0;
  };
  // Where no article shows the case, or an ein-word without ending, the
  // ordinal shows it itself: -er for a masculine, -es for a neuter, the
  // -e of its spelling for a feminine or a plural.
  auto strong_ending = [&](const Noun& n, bool may_be_feminine) {
    // A feminine listed whole whose last root is a neuter's (Antwort).
    if (may_be_feminine && n.x.in(u.feminine)) return true;
    if (neuter(n)) return append(u.e4);
    if (may_be_feminine && !stem_in(n, u.masculine) && feminine_or_plural(n)) return true;
    return append(u.e1);
  };
  // An inflected word's ending tells the ordinal's: er, em, es or en.
  auto by_ending = [&](const Letters& x, bool er_allowed) {
    if (er_allowed && x.ends_in({{&u.l8}}, true) >= 0) return append(u.e1);
    if (x.ends_in({{&u.l5}}, true) >= 0) return append(u.e3);
    if (x.ends_in({{&u.l14}}, true) >= 0) return append(u.e4);
    return append(u.e2);
  };
  // An adjective after the ordinal has the ending the ordinal takes (ein
  // zweiter großer Sieg, der zweite große Preis), also one the dictionary
  // leaves open between adjective and verb (der sog. neuen Regel).
  auto adjective_after = [&](uint32_t a) {
    return a != 0 && (r.token_is(a, u.adj) || r.token_is(a, u.adj_verb)) && letters_of(a).first_is(u.lower);
  };
  auto like_adjective = [&](const Letters& x) {
    for (const Text* t : {&u.l8, &u.l5, &u.l14, &u.l6})
      if (x.ends_in({{t}}, true) >= 0) return by_ending(x, true);
    return true;
  };

  if (w1 == 0) {
    // A date keeps -en (3. Mai: den dritten Mai); a noun after a heading's
    // or a list's ordinal is a nominative.
    const uint32_t a = word_after(r, word, ord_right.get(), phrase);
    // An edition's ordinal before a comma and the adjectives of its noun
    // (2., durchges. Aufl.: zweite) has the adjective's ending, as before
    // it without the comma; -en was read.
    if (const uint32_t next = word_after(r, word, ord_right.get()); a == 0 && adjective_after(next))
      return like_adjective(letters_of(next));
    if (a == 0) return append(u.e2);
    const bool a_adjective = adjective_after(a);
    const Noun n = read_noun(a);
    if (a_adjective) return like_adjective(n.x);
    if (!n.upper || stem_in(n, u.months)) return append(u.e2);
    return strong_ending(n, true);
  }
  const Letters before = letters_of(w1);
  if (before.spells(u.l3)) {
    // die before a plural: die dritten Klassen. A noun in -en after die
    // is one too (die dritten Experten, die sog. Geschäftsbedingungen): no
    // feminine's singular ends so, and no other gender's takes die.
    const uint32_t a = word_after(r, word, ord_right.get(), phrase);
    if (a == 0) return true;
    const Noun n = read_noun(a);
    return n.upper && (stem_in(n, u.plurals) || n.x.ends_in({{&u.l6}}, false) >= 0) ? append(u.e2) : true;
  }
  for (const Text* t : {&u.l4, &u.l10, &u.l11, &u.l12, &u.l13})
    if (before.spells(*t)) return append(u.e2);
  if (r.token_is(w1, u.det) && before.ends_in({{&u.l5}, {&u.l6}, {&u.l14}}, false) >= 0) {
    if (before.ends_in({{&u.l14}}, false) < 0 || !before.in(u.strong_before)) return append(u.e2);
    // A der-word in -es is a neuter's nominative or accusative (jedes
    // dritte Kind), a genitive only before a noun in -s or -es (jedes
    // zweiten Monats).
    const uint32_t a = word_after(r, word, ord_right.get(), phrase);
    if (a == 0) return true;
    const Noun n = read_noun(a);
    return n.upper && n.x.ends_in({{&u.l1}, {&u.l14}}, true) >= 0 ? append(u.e2) : true;
  }
  if (before.in(u.weak_before)) return append(u.e2);
  if (before.in(u.strong_before)) return true;
  analyse(w1);
  const uint32_t a = word_after(r, word, ord_right.get(), phrase);
  if (a == 0) return true;
  const bool a_adjective = adjective_after(a);
  const Noun n = read_noun(a);
  const Letters& after = n.x;
  const bool noun = n.upper;
  const bool a_undef = r.token_is(a, u.undef) && !n.spelled, w1_undef = r.token_is(w1, u.undef);

  if (before.in(u.bare_preps)) {
    if (noun && after.ends_in({{&u.l1}, {&u.l1, &u.l9}}, true) >= 0) return append(u.e2);
    if ((a_undef || a_adjective) && after.ends_in({{&u.l6}}, true) >= 0) return append(u.e2);
    return true;
  }
  if (a_undef && after.first_is(u.lower)) return by_ending(after, true);
  if (a_adjective) return like_adjective(after);
  if (w1_undef && before.first_is(u.lower)) return by_ending(before, !before.in(u.einer_words));

  if (before.in(u.der_words)) {
    if (!noun) return true;
    if (stem_in(n, u.masculine)) return true;
    if (plural_or_listed_feminine(n)) return append(u.e2);
    if (after.ends_in({{&u.l1}}, true) >= 0) return append(u.e2);
    if (after.ends_in({{&u.l46}}, false) >= 0) return true;
    if (after.ends_in({{&u.l49}, {&u.l15}}, true) >= 0) return append(u.e2);
    if (after.ends_in({{&u.l23}, {&u.l23, &u.l9}, {&u.l16}, {&u.l16, &u.l9}, {&u.l17}, {&u.l17, &u.l9}}, true) >= 0)
      return append(u.e2);
    const int p = after.ends_in({{&u.l9}}, true);
    if (p < 0) return true;
    // A letter of the three anywhere before the suffix, in the phrase.
    const uint32_t p_mark = after.w.mark_at(p);
    uint32_t phrase_first = a;
    for (uint32_t t = w1; t != 0; t = word_before(r, word, rvm::tok_left(t), phrase)) phrase_first = t;
    bool marked = false;
    for (const uint32_t c : tokens_between(r, u.inp.number, rvm::tok_left(phrase_first), p_mark))
      for (const Text* t : {&u.l19, &u.l20, &u.l21})
        marked = marked || (t->count == 1 && r.token_name(c, u.inp.number) == t->data()[0]);
    if (marked) return append(u.e2);
    const std::initializer_list<Ending> agent_suffixes = {
        {&u.l18},        {&u.l22, &u.l2},  {&u.l22, &u.l24}, {&u.l23, &u.l26}, {&u.l17, &u.l26}, {&u.l25, &u.l26},
        {&u.l25, &u.l16, &u.l9}, {&u.l25, &u.l25, &u.l9}, {&u.l27, &u.l7}, {&u.l23, &u.l7}, {&u.l29, &u.l7},
        {&u.l8, &u.l7},  {&u.l28, &u.l9},  {&u.l31, &u.l9},  {&u.l30, &u.l33}, {&u.l16, &u.l33}, {&u.l17, &u.l33},
        {&u.l32}};
    for (const Ending& e : agent_suffixes)
      if (after.starts(p, e) >= 0) return append(u.e2);
    if (n.root >= 0 && n.root < p && after.w.in(u.in_stems, n.root, p)) return append(u.e2);
    return true;
  }
  // An ein-word without ending leaves the case to the ordinal: ein
  // zweiter Versuch, mein erstes Auto. Before a plural that is no
  // neuter's singular too it is the pronoun ihr, and the ordinal keeps its
  // -e (gab ihr zweite Bücher).
  if (before.in(u.bare_ein_words)) {
    if (!noun || (!neuter(n) && stem_in(n, u.plurals))) return true;
    return strong_ending(n, false);
  }
  // So does als without article, a nominative as a rule: als dritter
  // Läufer, als erste Frau.
  if (before.in(u.as_words)) return noun ? strong_ending(n, true) : true;
  // A noun without article after a verb, or after a preposition that only
  // takes the dative, leaves the case to the word before it too: a
  // neuter's -es after a verb (fährt maximales Tempo, hat zweites
  // Frühstück), and after the preposition the dative's -em or -er (mit
  // maximalem Tempo, mit maximaler Leistung). A masculine after a verb may
  // be the subject or the object and keeps its -e; after a form of haben
  // it is the object, in the accusative (hat deutschen Pass).
  if (noun && (r.token_is(w1, u.verb) || r.token_is(w1, u.aux)) && neuter(n)) return append(u.e4);
  if (noun && before.in(u.haben_forms) && (stem_in(n, u.masculine) || !feminine_or_plural(n))) return append(u.e2);
  if (noun && before.in(u.bare_dative_preps)) {
    if (neuter(n) || stem_in(n, u.masculine)) return append(u.e3);
    if (stem_in(n, u.plurals)) return append(u.e2);
    return append(feminine_or_plural(n) ? u.e1 : u.e3);
  }
  if (!before.in(u.einer_words)) return true;
  if (letters_of(w0).in(u.dative_preps)) return append(u.e2);
  if (!noun) return true;
  return feminine_or_plural(n) ? append(u.e2) : true;
}

bool add_case_to_ger_ordinal(rvm::Rule& r, const OrdCaseUses& u, PtrVar ord_left, PtrVar ord_right) {
  return add_case_at(r, u, ord_left, ord_right, ord_right);
}

// One ordinal of a range or a pair: left..right is the whole, ending_at the
// end of the ordinal whose ending this call gives.
bool add_case_to_joined_ordinal(rvm::Rule& r, const OrdCaseUses& u, PtrVar left, PtrVar right, PtrVar ending_at) {
  return add_case_at(r, u, left, right, ending_at);
}

}  // namespace
}  // namespace ordinals

using ordinals::add_case_to_ger_ordinal;
using ordinals::add_case_to_joined_ordinal;
RVM_SHARED_LOCALS(add_case_to_ger_ordinal, 8);
RVM_SHARED_LOCALS(add_case_to_joined_ordinal, 8);

}  // namespace dede61::stress
