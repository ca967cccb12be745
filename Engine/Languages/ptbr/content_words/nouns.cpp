// The sequence of the content-word marks, the number marks that the
// category rules share (a number code written as the word's number, the
// plural ending stripped, the number words), and the nouns and adjectives:
// from word sets and a few endings, then from an ordered list of endings
// with the written accent of an antepenultimate syllable last.
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/ptbr/content_words/content_words.h"

namespace ptbr::content_words {
namespace {

using rvm::PtrVar;
using rvm::ShortVar;

#define CONTENT_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "lang_portuguese", "mark_por_content_word")
RVM_USES(ContentHookUses, CONTENT_HOOK_USES);

// The driver's hook hands the word's edges twice; the Portuguese rule
// takes the outer two, and the driver goes on whatever it answers.
bool mark_content_word(rvm::Rule& r, const ContentHookUses& u, PtrVar word, PtrVar, PtrVar, PtrVar after) {
  if (u.in_force.get(r) == u.language_code.get(r)) r.call(u.callee, word, after);
  return true;
}

#define POR_CONTENT_WORD_USES(X)                          \
  X(Fences, fence, "content_words.fence")                 \
  X(Stream, inp, "inp")                                   \
  X(Value, prep, "word.category=prep")                    \
  X(Field, stress_level, "word.stress_level")             \
  X(Short, stress_reduced, "stress_reduced")              \
  X(Set, left_open, "content_words.left_open")            \
  X(Set, stressed_preps, "content_words.stressed_preps")  \
  X(Rule, proper_name, "mark_proper_name")                \
  X(Rule, aux_verb, "mark_aux_verb")                      \
  X(Rule, numbers, "mark_numbers")                        \
  X(Rule, nounadj_from_sets, "mark_nounadj_from_sets")    \
  X(Rule, verb_from_sets, "mark_verb_from_sets")          \
  X(Rule, noun_verb_from_sets, "mark_noun_verb_from_sets") \
  X(Rule, prespart, "mark_prespart")                      \
  X(Rule, inf, "mark_inf")                                \
  X(Rule, adverb, "mark_adverb")                          \
  X(Rule, verb_by_rule, "mark_verb_by_rule")              \
  X(Rule, nounadj_by_rule, "mark_nounadj_by_rule")        \
  X(Rule, noun_verb, "mark_noun_verb")
RVM_USES(PorContentWordUses, POR_CONTENT_WORD_USES);

// The sets decide before the endings, and the participles and infinitives
// before the adverb and verb endings: the first mark that knows the word
// decides it.
bool mark_por_content_word(rvm::Rule& r, const PorContentWordUses& u, PtrVar word, PtrVar after) {
  if (r.in_set(u.left_open, u.inp, word, after)) return false;
  if (r.in_set(u.stressed_preps, u.inp, word, after))
    return r.mark(u.prep, word, after) && r.mark(u.stress_level, u.stress_reduced.get(r), word, after);
  for (const rvm::use::Rule* mark :
       {&u.proper_name, &u.aux_verb, &u.numbers, &u.nounadj_from_sets, &u.verb_from_sets, &u.noun_verb_from_sets,
        &u.prespart, &u.inf, &u.adverb, &u.verb_by_rule, &u.nounadj_by_rule, &u.noun_verb})
    if (r.call(*mark, word, after)) return true;
  return false;
}

#define MARK_NUMBER_USES(X)                    \
  X(Value, sg, "word.number=sg")               \
  X(Value, pl, "word.number=pl")               \
  X(Short, number_sg, "number_sg")             \
  X(Short, number_pl, "number_pl")
RVM_USES(MarkNumberUses, MARK_NUMBER_USES);

// Any other code means no number is known: the word keeps its mark.
bool mark_number(rvm::Rule& r, const MarkNumberUses& u, PtrVar word, PtrVar after, ShortVar number) {
  if (number.get() == u.number_sg.get(r)) r.mark(u.sg, word, after);
  else if (number.get() == u.number_pl.get(r)) r.mark(u.pl, word, after);
  return true;
}

#define STRIP_PLURAL_USES(X)                            \
  X(Fences, fence, "content_words.fence")               \
  X(Stream, inp, "inp")                                 \
  X(Stream, word, "word")                               \
  X(Value, vow, "inp.letter_type=vow")                  \
  X(Text, long_plural, "phrasing.plural_es")     \
  X(Texts, stem_ends, "content_words.stem_end_r text.plural content_words.stem_end_z") \
  X(Text, plural, "text.plural")
RVM_USES(StripPluralUses, STRIP_PLURAL_USES);

// mulheres, meses, vezes lose -es; casas, homens the s.
bool strip_plural(rvm::Rule& r, const StripPluralUses& u, PtrVar, PtrVar stem_end, PtrVar after) {
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  const Letters w = letters_to(r, u.inp, u.word, after.get(), a, b);
  const int n = w.size();
  const int k = before(w, n, u.long_plural);
  if (k >= 2 && w.ending_of(k, u.stem_ends) != nullptr && w.is(k - 2, u.vow)) return stem_end.set(r, w.mark_at(k));
  if (n >= 1 && w.ends(n, u.plural)) return stem_end.set(r, w.mark_at(n - 1));
  return false;
}


// The stem the plural rule leaves (its end, and the number it gives): the
// word without its plural ending, plural, or the whole word, singular.
struct Stem {
  int end;
  int16_t number;
};
template <class U>
Stem plural_stem(rvm::Rule& r, const U& u, const Letters& w, const PtrVar& word, const PtrVar& after) {
  const PtrVar stem_end = r.ptr_local();
  if (r.call(u.strip_plural, word, stem_end, after)) {
    const int k = letter_at(r, u.inp, w, stem_end.get());
    if (k >= 0) return {k, u.number_pl.get(r)};
  }
  return {w.size(), u.number_sg.get(r)};
}

#define MARK_NUMBERS_USES(X)                                  \
  X(Fences, fence, "content_words.fence")                     \
  X(Stream, inp, "inp")                                       \
  X(Value, nounadj, "word.category=nounadj")                  \
  X(Value, num, "word.subcat=num")                            \
  X(Short, number_sg, "number_sg")                            \
  X(Short, number_pl, "number_pl")                            \
  X(Text, one, "content_words.numeral_one")                   \
  X(Text, plural, "text.plural")                              \
  X(Texts, suffixes, "content_words.suffix_o content_words.suffix_a") \
  X(Set, plural_numbers, "content_words.plural_number_words") \
  X(Set, number_stems, "content_words.number_stems")          \
  X(Rule, mark_number, "mark_number")
RVM_USES(MarkNumbersUses, MARK_NUMBERS_USES);

// 1, dois, milhões; duzentos, duzentas, cento; and a stem that is the
// whole word (vinte, mil), whose number the word does not show.
bool mark_numbers(rvm::Rule& r, const MarkNumbersUses& u, PtrVar word, PtrVar after) {
  const Letters w(r, u.inp, word, after);
  const int n = w.size();
  int16_t number = 0;
  bool found = false;
  if (n == u.one.count && w.ends(n, u.one)) {
    number = u.number_sg.get(r), found = true;
  } else if (w.in(u.plural_numbers, 0, n)) {
    number = u.number_pl.get(r), found = true;
  } else {
    // The plural forms first, then the singular ones, then the whole word.
    const bool plural = n >= 1 && w.ends(n, u.plural);
    for (int pass = 0; pass < 2 && !found; ++pass) {
      const int end = pass == 0 ? n - 1 : n;
      if (pass == 0 && !plural) continue;
      for (const Text& suffix : u.suffixes)
        if (w.ends(end, suffix) && w.in(u.number_stems, 0, end - suffix.count)) {
          number = pass == 0 ? u.number_pl.get(r) : u.number_sg.get(r), found = true;
          break;
        }
    }
    if (!found && w.in(u.number_stems, 0, n)) found = true;
  }
  if (!found) return false;
  r.mark(u.nounadj, word, after);
  r.mark(u.num, word, after);
  const ShortVar code = r.short_local(number);
  return r.call(u.mark_number, word, after, code);
}

#define NOUNADJ_FROM_SETS_USES(X)                               \
  X(Fences, fence, "content_words.fence")                       \
  X(Stream, inp, "inp")                                         \
  X(Value, nounadj, "word.category=nounadj")                    \
  X(Value, degree, "word.subcat=degree")                        \
  X(Short, number_sg, "number_sg")                              \
  X(Short, number_pl, "number_pl")                              \
  X(Text, singular_ending, "content_words.noun_ending_ose")     \
  X(Text, stem_ending5, "content_words.noun_ending_idade")      \
  X(Text, stem_ending3, "content_words.agent_ending_dor")       \
  X(Text, stem_ending2, "content_words.participle_ending_da")   \
  X(Texts, themes, "content_words.theme_a content_words.theme_e content_words.theme_i") \
  X(Set, nounadjs, "content_words.nounadj_words")               \
  X(Set, plurals, "content_words.plural_nouns")                 \
  X(Set, agent_stems, "content_words.agent_stems")              \
  X(Set, participle_stems, "content_words.participle_noun_stems") \
  X(Set, degree_words, "content_words.degree_words")            \
  X(Rule, strip_plural, "strip_plural")                         \
  X(Rule, mark_number, "mark_number")
RVM_USES(NounadjFromSetsUses, NOUNADJ_FROM_SETS_USES);

bool mark_nounadj_from_sets(rvm::Rule& r, const NounadjFromSetsUses& u, PtrVar word, PtrVar after) {
  const Letters w(r, u.inp, word, after);
  const int n = w.size();
  int16_t number = 0;
  bool found = true, degree = false;
  if (w.ends(n, u.singular_ending)) {
    number = u.number_sg.get(r);
  } else if (w.in(u.plurals, 0, n)) {
    number = u.number_pl.get(r);
  } else {
    const Stem stem = plural_stem(r, u, w, word, after);
    const int k = stem.end;
    number = stem.number;
    // A theme vowel, then the ending, the stem before the ending listed.
    auto listed_before = [&](const Text& ending, const rvm::use::Set& set) {
      const int at = before(w, k, ending);
      return at >= 1 && w.ending_of(at, u.themes) != nullptr && w.in(set, 0, at);
    };
    found = w.in(u.nounadjs, 0, k) || w.ends(k, u.stem_ending5) || listed_before(u.stem_ending3, u.agent_stems) ||
            listed_before(u.stem_ending2, u.participle_stems);
    if (!found) found = degree = w.in(u.degree_words, 0, k);
  }
  if (!found) return false;
  if (degree) r.mark(u.degree, word, after);
  const ShortVar code = r.short_local(number);
  r.call(u.mark_number, word, after, code);
  return r.mark(u.nounadj, word, after);
}

#define NOUNADJ_BY_RULE_USES(X)                                   \
  X(Fences, fence, "content_words.fence")                         \
  X(Stream, inp, "inp")                                           \
  X(Value, nounadj, "word.category=nounadj")                      \
  X(Short, number_sg, "number_sg")                                \
  X(Short, number_pl, "number_pl")                                \
  X(Text, plural_os, "content_words.plural_os")                   \
  X(Text, plural_oes, "content_words.plural_oes")                 \
  X(Text, iforme, "content_words.adj_ending_iforme")             \
  X(Text, ao, "content_words.noun_ending_ao")                     \
  X(Text, infinitive, "content_words.stem_end_r")                 \
  X(Texts, last_letters, "content_words.last_l content_words.last_m content_words.last_u") \
  X(Texts, long_last, "content_words.stem_end_r content_words.last_n") \
  X(Text, ismo, "content_words.noun_ending_ismo")                 \
  X(Text, ia, "content_words.noun_ending_ia")                     \
  X(Texts, suffixes, "content_words.suffix_o content_words.suffix_a") \
  X(Texts, suffixes_a_first, "content_words.suffix_a content_words.suffix_o") \
  X(Text, tiv, "content_words.noun_ending_tiv")                   \
  X(Text, nte, "content_words.noun_ending_nte")                   \
  X(Texts, nte_vowels, "content_words.theme_a content_words.theme_e") \
  X(Text, eir, "content_words.noun_ending_eir")                   \
  X(Text, ad, "content_words.noun_ending_ad")                     \
  X(Text, suffix_a, "content_words.suffix_a")                     \
  X(Texts, s_or_z, "text.plural content_words.stem_end_z")        \
  X(Text, esa_e, "content_words.noun_ending_esa_e")               \
  X(Text, ite, "content_words.noun_ending_ite")                   \
  X(Text, ista, "content_words.noun_ending_ista")                 \
  X(Text, ense, "content_words.adj_ending_ense")                  \
  X(Text, it, "content_words.noun_ending_it")                     \
  X(Text, ano_n, "content_words.noun_ending_ano_n")               \
  X(Texts, ano_vowels, "content_words.suffix_a content_words.theme_i") \
  X(Rule, strip_plural, "strip_plural")                           \
  X(Rule, antepenult, "is_antepenult_stress")                     \
  X(Rule, mark_number, "mark_number")
RVM_USES(NounadjByRuleUses, NOUNADJ_BY_RULE_USES);

// The endings that make a noun or an adjective, in their order: those of
// the whole word first (carros, nações, uniforme, mão, amor), then those of
// the stem the plural leaves (papel, urubu, mulher, homem, turismo, economia, motivo,
// estudante, brasileiro, advogado, famoso, beleza, convite, artista,
// paulistense, mosquito, americano), then a written antepenultimate accent.
bool mark_nounadj_by_rule(rvm::Rule& r, const NounadjByRuleUses& u, PtrVar word, PtrVar after) {
  const Letters w(r, u.inp, word, after);
  const int n = w.size();
  int16_t number = 0;
  bool found = true;
  if (w.ends(n, u.plural_os) || w.ends(n, u.plural_oes)) {
    number = u.number_pl.get(r);
  } else if (w.ends_after(u.iforme, 2) || w.ends(n, u.ao) || w.ends(n, u.infinitive)) {
    number = u.number_sg.get(r);
  } else {
    const Stem stem = plural_stem(r, u, w, word, after);
    const int k = stem.end;
    number = stem.number;
    // Where the literals, read leftwards from the stem's end, begin (-1:
    // they are not there); one_of takes the first of a list that matches.
    auto at = [&](int from, const Text& t) { return from < 0 ? -1 : before(w, from, t); };
    auto one_of = [&](int from, const rvm::use::Texts& list) {
      const Text* t = from < 0 ? nullptr : w.ending_of(from, list);
      return t == nullptr ? -1 : from - t->count;
    };
    // At least `least` letters before the place.
    auto then = [](int place, int least) { return place >= least; };
    found = one_of(k, u.last_letters) >= 0 || then(one_of(k, u.long_last), 3) || at(k, u.ismo) >= 0 ||
            at(k, u.ia) >= 0 || then(at(one_of(k, u.suffixes), u.tiv), 2) ||
            then(one_of(at(k, u.nte), u.nte_vowels), 1) || then(at(one_of(k, u.suffixes), u.eir), 2) ||
            then(at(one_of(k, u.suffixes), u.ad), 1) || then(at(one_of(k, u.suffixes), u.plural_os), 1) ||
            then(at(one_of(at(k, u.suffix_a), u.s_or_z), u.esa_e), 1) || then(at(one_of(k, u.suffixes), u.ia), 1) ||
            then(at(k, u.ite), 1) || then(at(k, u.ista), 2) || then(at(k, u.ense), 2) ||
            then(at(one_of(k, u.suffixes_a_first), u.it), 2) ||
            one_of(at(one_of(k, u.suffixes), u.ano_n), u.ano_vowels) >= 0;
    if (!found) {
      const PtrVar stem_end = r.ptr_local(w.mark_at(k));
      found = r.call(u.antepenult, stem_end, after);
    }
  }
  if (!found) return false;
  r.mark(u.nounadj, word, after);
  const ShortVar code = r.short_local(number);
  return r.call(u.mark_number, word, after, code);
}

#define ANTEPENULT_USES(X)                                   \
  X(Fences, fence, "content_words.fence")                    \
  X(Stream, inp, "inp")                                      \
  X(Stream, word, "word")                                    \
  X(Value, vow, "inp.letter_type=vow")                       \
  X(Value, con, "inp.letter_type=con")                       \
  X(Value, unaccented, "inp.accent=none")                    \
  X(Texts, glides, "content_words.glide_u content_words.glide_i") \
  X(Text, not_antepenult, "content_words.falling_ei")         \
  X(Texts, suffixes, "content_words.suffix_o content_words.suffix_a")
RVM_USES(AntepenultUses, ANTEPENULT_USES);

// No more consonants than this stand between two vowels of the test.
constexpr int kMostConsonants = 3;

// música, número, lâmpada: a written accent two vowels before the last;
// idéia, whose accented vowel and i make one syllable, is none.
bool is_antepenult_stress(rvm::Rule& r, const AntepenultUses& u, PtrVar stem_end, PtrVar after) {
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  const Letters whole = letters_to(r, u.inp, u.word, after.get(), a, b);
  const int k = letter_at(r, u.inp, whole, stem_end.get());
  const int last = k - 1;
  if (k < 1 || !whole.is(last, u.vow)) return false;
  // The vowel that ends after `from` with zero to three consonants after
  // it, the fewest first: each place it may stand.
  auto vowels_before = [&](int from) {
    std::vector<int> out;
    for (int c = 0; c <= kMostConsonants && from - c - 1 >= 0; ++c) {
      if (c > 0 && !whole.is(from - c, u.con)) break;
      if (whole.is(from - c - 1, u.vow)) out.push_back(from - c - 1);
    }
    return out;
  };
  for (int penult : vowels_before(last)) {
    for (int c = 0; c <= kMostConsonants && penult - c - 1 >= 0; ++c) {
      if (c > 0 && !whole.is(penult - c, u.con)) break;
      const int after_consonants = penult - c;
      // Then a u, an i, or neither, and the accented vowel.
      std::vector<int> places;
      for (const Text& g : u.glides)
        if (whole.ends(after_consonants, g)) places.push_back(after_consonants - g.count - 1);
      places.push_back(after_consonants - 1);
      for (int v : places) {
        if (v < 0 || !whole.is(v, u.vow) || whole.is(v, u.unaccented)) continue;
        for (const Text& s : u.suffixes)
          if (k - v == u.not_antepenult.count + s.count && whole.ends(k, s) && whole.ends(k - s.count, u.not_antepenult))
            return false;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

RVM_SHARED(mark_content_word);
RVM_SHARED(mark_por_content_word);
RVM_SHARED(mark_number);
RVM_SHARED_LOCALS(strip_plural, 4);
RVM_SHARED_LOCALS(mark_numbers, 6);
RVM_SHARED_LOCALS(mark_nounadj_from_sets, 6);
RVM_SHARED_LOCALS(mark_nounadj_by_rule, 8);
RVM_SHARED_LOCALS(is_antepenult_stress, 4);

}  // namespace ptbr::content_words
