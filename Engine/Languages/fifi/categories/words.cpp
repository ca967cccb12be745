// The function words (ten word sets, each with its category, subcategory
// and stress level) and the content words: proper names, numerals,
// adverbs and verbs, else an adverb or a noun or adjective by the word's
// ending; with the adpositions among them, the -sti adverbs' stems and
// the suffix sequences the dictionaries read after a root.
#include <vector>

#include "Engine/Languages/fifi/categories/categories.h"

namespace fifi::categories {
namespace {

using rvm::IntVar;
using rvm::PtrVar;
using rvm::use::Value;

#define FIN_FUNCT_WORDS_USES(X)                                                                       \
  X(Fence, word, "word")                                                                              \
  X(Stream, inp, "inp")                                                                               \
  X(Stream, word_stream, "word")                                                                      \
  X(Field, stress_level, "word.stress_level")                                                         \
  X(Value, str, "word.annot=str") X(Value, str_acc, "word.annot=str_acc")                             \
  X(Value, aux, "word.category=aux") X(Value, pro, "word.category=pro") X(Value, dem, "word.category=dem") \
  X(Value, wh, "word.category=wh") X(Value, pro2, "word.category=pro2") X(Value, conj, "word.category=conj") \
  X(Value, adv, "word.category=adv")                                                                  \
  X(Value, non, "word.subcat=non") X(Value, rel, "word.subcat=rel") X(Value, subord, "word.subcat=subord") \
  X(Value, neg, "word.subcat=neg")                                                                    \
  X(Short, stress_default, "stress_level_default")                                                    \
  X(Short, stress_funct, "stress_level_funct")                                                        \
  X(Short, stress_strong, "stress_level_funct_strong")                                                \
  X(Set, auxiliaries, "words.auxiliaries") X(Set, pronouns, "words.pronouns")                         \
  X(Set, strong_pronouns, "words.strong_pronouns") X(Set, demonstratives, "words.demonstratives")     \
  X(Set, question_words, "words.question_words") X(Set, relatives, "words.relatives")                 \
  X(Set, quantifiers, "words.quantifiers") X(Set, subordinators, "words.subordinators")               \
  X(Set, particles, "words.particles") X(Set, negations, "words.negations")
RVM_USES(FinFunctWordsUses, FIN_FUNCT_WORDS_USES);

bool fin_funct_words(rvm::Rule& r, const FinFunctWordsUses& u, PtrVar word, PtrVar right, PtrVar after) {
  struct Row {
    const rvm::use::Set* set;
    const Value* category;
    const Value* subcat;
    int16_t stress;
  };
  const int16_t def = u.stress_default.get(r), funct = u.stress_funct.get(r), strong = u.stress_strong.get(r);
  const Row rows[] = {
      {&u.auxiliaries, &u.aux, &u.non, funct},       {&u.pronouns, &u.pro, &u.non, def},
      {&u.strong_pronouns, &u.pro, &u.non, strong},  {&u.demonstratives, &u.dem, &u.non, def},
      {&u.question_words, &u.wh, &u.non, funct},     {&u.relatives, &u.pro, &u.rel, funct},
      {&u.quantifiers, &u.pro2, &u.non, strong},     {&u.subordinators, &u.conj, &u.subord, funct},
      {&u.particles, &u.adv, &u.non, funct},         {&u.negations, &u.adv, &u.neg, funct},
  };
  for (const Row& row : rows) {
    if (!r.in_set(*row.set, u.inp, word, right)) continue;
    // A stress the user gave keeps the word's level; an accent does not.
    const bool stressed = r.scan(word, u.word_stream, rvm::rightwards, rvm::unfenced) && (r.is(u.str) || r.is(u.str_acc));
    if (!stressed) r.mark(u.stress_level, row.stress, word, after);
    return r.mark(*row.category, word, after) && r.mark(*row.subcat, word, after);
  }
  return false;
}

#define MARK_FIN_CONTENT_WORD_USES(X)                 \
  X(Fence, word, "word")                              \
  X(Value, nounadj, "word.category=nounadj")          \
  X(Value, proper, "word.subcat=proper")              \
  X(Rule, is_proper_name, "is_proper_name")           \
  X(Rule, is_number, "is_number")                     \
  X(Rule, is_adverb, "is_adverb")                     \
  X(Rule, is_verb, "is_verb")                         \
  X(Rule, adverb_vs_nounadj, "adverb_vs_nounadj")
RVM_USES(MarkFinContentWordUses, MARK_FIN_CONTENT_WORD_USES);

bool mark_fin_content_word(rvm::Rule& r, const MarkFinContentWordUses& u, PtrVar word, PtrVar right, PtrVar after) {
  if (r.call(u.is_proper_name, word)) {
    r.mark(u.nounadj, word, after);
    r.mark(u.proper, word, after);
    return true;
  }
  for (const rvm::use::Rule* test : {&u.is_number, &u.is_adverb, &u.is_verb})
    if (r.call(*test, word, right, after)) return true;
  r.call(u.adverb_vs_nounadj, word, right, after);
  return true;
}

// The numerals' letters: the case parts after a number word (n, a, na,
// ssa, sta, lla, lta, lle, ksi and the like) and the number words' own
// endings (toista, kymmen).
#define NUMBER_LETTERS_USES(X)                                                                       \
  X(Text, N1, "verb_VL2") X(Text, N2, "verb_VL3") X(Text, N3, "verb_VL4") X(Text, N4, "verb_VL5")    \
  X(Text, N5, "number_N5") X(Text, N6, "verb_VL6") X(Text, N7, "verb_VL7") X(Text, N8, "number_N8")  \
  X(Text, N9, "number_N9") X(Text, N10, "verb_VL9") X(Text, N11, "number_N11")                      \
  X(Text, N12, "number_N12") X(Text, N13, "number_N13") X(Text, N14, "number_N14")                  \
  X(Text, N15, "verb_VL10")

#define IS_NUMBER_USES(X)                             \
  X(Fence, word, "word")                              \
  X(Stream, inp, "inp")                               \
  X(Value, nounadj, "word.category=nounadj")          \
  X(Value, num, "word.subcat=num")                    \
  X(Text, joint, "numbers.joint")                     \
  X(Text, hundreds, "number.hundred_partitive")       \
  NUMBER_LETTERS_USES(X)                              \
  X(Rule, find_cardinal_number, "find_cardinal_number")
RVM_USES(IsNumberUses, IS_NUMBER_USES);

// The case parts, read leftwards from letter k: where each leaves the
// number word's end (nothing first).
template <class U>
std::vector<int> case_parts(const Letters& w, int k, const U& u, bool with_empty_and_n1) {
  std::vector<int> out;
  auto add = [&](std::initializer_list<const Text*> parts) {
    const int at = spelled_before(w, k, parts);
    if (at >= 0) out.push_back(at);
  };
  if (with_empty_and_n1) {
    out.push_back(k);
    add({&u.N1});
  }
  add({&u.N1, &u.N2});
  add({&u.N1, &u.N4, &u.N4});
  add({&u.N1, &u.N6, &u.N6});
  add({&u.N1, &u.N7, &u.N4});
  add({&u.N1, &u.N7, &u.N6});
  add({&u.N5});
  add({&u.N8});
  return out;
}

bool is_number(rvm::Rule& r, const IsNumberUses& u, PtrVar word, PtrVar right, PtrVar after) {
  const Letters w(r, u.inp, word, right);
  const int n = w.size();
  auto numeral = [&]() { return r.mark(u.nounadj, word, after) && r.mark(u.num, word, after); };
  // kaksitoista, kolmetoista and their cases.
  for (int at : case_parts(w, n, u, true)) {
    const int start = spelled_before(w, at, {&u.N13});
    if (start >= 3) return numeral();
  }
  // kolmekymmentä's kymmen with its case: the number word before it ends
  // in e, i, or is seitsemän, kahdeksan, yhdeksän.
  std::vector<int> tens;
  if (const int at = spelled_before(w, n, {&u.N1}); at >= 0) tens.push_back(at);
  for (int part : case_parts(w, n, u, false))
    for (const Text* vowel : {&u.N1, &u.N3})
      if (const int at = spelled_before(w, part, {vowel}); at >= 0) tens.push_back(at);
  for (int at : tens) {
    const int k = spelled_before(w, at, {&u.N14});
    if (k < 0) continue;
    if (spelled_before(w, k, {&u.N15}) >= 0 || spelled_before(w, k, {&u.N9}) >= 0 ||
        spelled_before(w, k, {&u.N10, &u.N7}) >= 0 || spelled_before(w, k, {&u.N10, &u.N12}) >= 0 ||
        spelled_before(w, k, {&u.N11}) >= 0)
      return numeral();
  }
  // A compound cardinal: the number word ending the word, and one before
  // it ending where it begins. Where the number readers' joint stands
  // before a number word, the part before the joint is asked in turn
  // (kaksi, sataa, kolme, kymmentä, neljä of kaksisataakolmekymmentäneljä).
  // sataa, which set 23 leaves to the verb, is the numeral's after the
  // joint.
  auto part_before = [&](const PtrVar& from, const PtrVar& to) {
    from.set(r, word.get());
    if (r.call(u.find_cardinal_number, from, to)) return true;
    const int end_at = letter_at(r, u.inp, w, to.get());
    const int at = end_at < 0 ? -1 : spelled_before(w, end_at, {&u.hundreds});
    if (at < 1 || !letter_is(w, at - 1, u.joint)) return false;
    from.set(r, w.mark_at(at));
    return true;
  };
  const PtrVar p = r.ptr_local(), q = r.ptr_local();
  if (!part_before(p, right)) return false;
  while (p.get() != word.get()) {
    const int at = letter_at(r, u.inp, w, p.get());
    const bool joined = at > 0 && letter_is(w, at - 1, u.joint);
    if (joined) p.set(r, w.mark_at(at - 1));
    if (!part_before(q, p)) return false;
    if (!joined || q.get() == p.get()) break;
    p.set(r, q.get());
  }
  return numeral();
}

#define FIND_CARDINAL_NUMBER_USES(X)                  \
  X(Fence, word, "word")                              \
  X(Stream, inp, "inp")                               \
  X(Text, teens, "number.teens")                      \
  X(Text, n, "number.ending_n")                       \
  X(Text, a, "number.ending_a")                       \
  X(Text, ae, "number.ending_ae")                     \
  X(Text, s, "number.ending_s")                       \
  X(Text, t, "number.ending_t")                       \
  X(Text, k, "number.ending_k")                       \
  X(Text, i, "number.ending_i")                       \
  X(Set, units, "number.units")                       \
  X(Set, tens, "number.tens")                         \
  X(Set, large, "number.large")                       \
  X(Set, stems, "number.stems")
RVM_USES(FindCardinalNumberUses, FIND_CARDINAL_NUMBER_USES);

// The number word that ends at `end` inside its word: start moves to
// where it begins (the word's start for a word of -toista).
bool find_cardinal_number(rvm::Rule& r, const FindCardinalNumberUses& u, PtrVar start, PtrVar end) {
  const Letters w(r, u.inp, start, end);
  const int n = w.size();
  if (n - u.teens.count >= 4 && w.ends(n, u.teens)) return true;
  // The longest final span first, each span asked of the units, the tens
  // and the large numbers in turn: the longest number word wins.
  if (const int k = w.final_part_in({&u.units, &u.tens, &u.large}, 0, n, 4); k >= 0)
    return start.set(r, w.mark_at(k));
  // The case endings a number word's stem takes, each a pattern of
  // letters, the last letter first: n, a, ä, na, nä, ssa, ssä, sta, stä,
  // ksi.
  const std::initializer_list<const Text*> endings[] = {
      {&u.n},
      {&u.a},
      {&u.ae},
      {&u.a, &u.n},
      {&u.ae, &u.n},
      {&u.a, &u.s, &u.s},
      {&u.ae, &u.s, &u.s},
      {&u.a, &u.t, &u.s},
      {&u.ae, &u.t, &u.s},
      {&u.i, &u.s, &u.k},
  };
  for (const auto& ending : endings) {
    const int end = spelled_before(w, n, ending);
    if (end < 0) continue;
    if (const int k = w.final_part_in({&u.stems}, 0, end, 3); k >= 0) return start.set(r, w.mark_at(k));
  }
  return false;
}

#define IS_ADVERB_USES(X)                                                                            \
  X(Fence, word, "word")                                                                             \
  X(Stream, inp, "inp")                                                                              \
  X(Value, adv, "word.category=adv")                                                                 \
  X(Set, adverbs, "words.adverbs")                                                                   \
  X(Text, N2, "verb_VL3")                                                                            \
  X(Texts, A, "adverb_A1..adverb_A10")                                                               \
  X(Rule, is_adposition, "is_adposition")
RVM_USES(IsAdverbUses, IS_ADVERB_USES);

bool is_adverb(rvm::Rule& r, const IsAdverbUses& u, PtrVar word, PtrVar right, PtrVar after) {
  const Letters w(r, u.inp, word, right);
  const int n = w.size();
  const auto& A = u.A;
  auto with_two_before = [&](std::initializer_list<const Text*> parts) { return spelled_before(w, n, parts) >= 2; };
  const bool adverb = r.in_set(u.adverbs, u.inp, word, right) || with_two_before({&u.N2, &A[3], &A[4]}) ||
                      with_two_before({&u.N2, &A[4]}) || with_two_before({&u.N2, &A[5], &A[6]}) ||
                      with_two_before({&u.N2, &A[7], &A[6]}) || with_two_before({&A[1], &A[2]}) ||
                      with_two_before({&A[1], &A[8]}) || with_two_before({&A[1], &A[9]}) ||
                      with_two_before({&A[1], &A[10]});
  if (!adverb || !r.mark(u.adv, word, after)) return false;
  r.call(u.is_adposition, word, right, after);
  return true;
}

#define IS_ADPOSITION_USES(X)                         \
  X(Fence, word, "word")                              \
  X(Stream, inp, "inp")                               \
  X(Value, adpos, "word.subcat=adpos")                \
  X(Set, adpositions, "words.adpositions")
RVM_USES(IsAdpositionUses, IS_ADPOSITION_USES);

bool is_adposition(rvm::Rule& r, const IsAdpositionUses& u, PtrVar word, PtrVar right, PtrVar after) {
  return r.in_set(u.adpositions, u.inp, word, right) && r.mark(u.adpos, word, after);
}

#define ADVERB_VS_NOUNADJ_USES(X)                                                                    \
  X(Fence, word, "word")                                                                             \
  X(Stream, inp, "inp")                                                                              \
  X(Field, category, "word.category")                                                                \
  X(Value, undef, "word.category=undef")                                                             \
  X(Value, adv, "word.category=adv")                                                                 \
  X(Value, nounadj, "word.category=nounadj")                                                         \
  X(Value, vow, "inp.letter_type=vow")                                                               \
  X(Value, con, "inp.letter_type=con")                                                               \
  X(Value, letter_t, "inp.name=t")                                                                   \
  X(Text, A, "verb_VL2")                                                                             \
  X(Text, B, "verb_VL11")                                                                            \
  X(Texts, E, "adverb_E1..adverb_E15")                                                               \
  X(Set, ain_nouns, "words.ain_nouns")                                                               \
  X(Set, ona_nouns, "words.ona_nouns")                                                               \
  X(Rule, handle_sti, "handle_sti")                                                                  \
  X(Rule, is_adposition, "is_adposition")
RVM_USES(AdverbVsNounadjUses, ADVERB_VS_NOUNADJ_USES);

// The adverb endings (-sti, -ain, -tse, -ttain, -ona and their front
// forms), each with the tests of its nouns; a word with none of them is a
// noun or an adjective.
bool adverb_vs_nounadj(rvm::Rule& r, const AdverbVsNounadjUses& u, PtrVar word, PtrVar right, PtrVar after) {
  const Letters w(r, u.inp, word, right);
  const int n = w.size();
  const auto& E = u.E;
  auto is = [&](int k, const Text& t) { return letter_is(w, k, t); };
  auto vow = [&](int k) { return w.is(k, u.vow); };
  auto con = [&](int k) { return w.is(k, u.con); };
  Value decided = u.nounadj;
  const bool chosen = [&]() {
    // 1. -sti: the stem decides.
    if (int k = spelled_before(w, n, {&E[1]}); k >= 2) {
      const rvm::ShortVar category = r.short_local(static_cast<int16_t>(u.undef.value));
      r.call(u.handle_sti, word, r.ptr_local(w.mark_at(k)), after, category);
      decided.value = category.get();
      return true;
    }
    // 2. -ain, -äin: the nouns kirjain, avain.
    for (const Text* pair : {&u.A, &u.B}) {
      const int k = spelled_before(w, n, {&E[2], pair});
      if (k < 1) continue;
      if (is(k - 1, E[3]) && !w.is(k - 2, u.letter_t) && is(k, u.B)) decided = u.nounadj;
      else if (w.final_part_in({&u.ain_nouns}, 0, k, 1) >= 0) decided = u.nounadj;
      else decided = u.adv;
      return true;
    }
    // 3. -tse: itse is a pronoun's word, maitse an adverb.
    if (int k = spelled_before(w, n, {&E[4]}); k >= 1) {
      bool only_consonants = true;
      for (int j = 0; j < k - 1; ++j) only_consonants = only_consonants && con(j);
      if (vow(k - 1) && only_consonants) decided = u.nounadj;
      else if (w.ends(k, E[5]) || (is(k - 1, E[6]) && (is(k - 2, E[7]) || is(k - 2, E[8])))) decided = u.nounadj;
      else decided = u.adv;
      return true;
    }
    // 4. -ttain, -ttäin.
    for (const Text* four : {&E[9], &E[10]}) {
      const int k = spelled_before(w, n, {four, &E[11]});
      if (k < 1) continue;
      decided = w.ends(k, E[12]) ? u.nounadj : u.adv;
      return true;
    }
    // 5. -ona, -önä: kotona, ulkona; persona is a noun.
    for (const Text* pair : {&u.A, &u.B}) {
      const int k = spelled_before(w, n, {pair, &E[13]});
      if (k < 1) continue;
      if (pair == &u.A) {
        decided = w.final_part_in({&u.ona_nouns}, 0, k, 2) >= 0 ? u.nounadj : u.adv;
      } else if (!is(k - 1, u.B)) {
        decided = u.adv;
      } else {
        const bool again = is(k - 2, u.B) && (w.ends(k - 2, E[14]) || (k - 3 == 0 && is(0, E[15])));
        decided = again ? u.adv : u.nounadj;
      }
      return true;
    }
    return false;
  }();
  if (!chosen) decided = u.nounadj;
  if (!r.mark(decided, word, after)) return false;
  r.call(u.is_adposition, word, right, after);
  return true;
}

#define HANDLE_STI_USES(X)                                                                           \
  X(Fence, word, "word")                                                                             \
  X(Stream, inp, "inp")                                                                              \
  X(Value, adv, "word.category=adv")                                                                 \
  X(Value, nounadj, "word.category=nounadj")                                                         \
  X(Value, vow, "inp.letter_type=vow")                                                               \
  X(Value, con, "inp.letter_type=con")                                                               \
  X(Value, letter_h, "inp.name=h")                                                                   \
  X(Text, A, "verb_VL2") X(Text, B, "verb_VL11")                                                     \
  X(Texts, short_endings, "sti.short_1..sti.short_18")                                               \
  X(Set, sti_nouns, "sti.nouns")                                                                     \
  X(Text, ea, "sti.ea")                                                                     \
  X(Text, ly, "sti.ly") X(Text, ly_rest, "sti.ly_rest")                                              \
  X(Text, ii, "sti.ii") X(Set, ii_adverbs, "sti.ii_adverbs")                                         \
  X(Text, kae, "sti.kae") X(Text, kae_rest, "sti.kae_rest")                                         \
  X(Text, no, "sti.no") X(Texts, no_rests, "sti.no_rest_1 sti.no_rest_2")                            \
  X(Text, de, "sti.de") X(Text, de_after, "sti.de_after") X(Texts, de_rests, "sti.de_rest_1..sti.de_rest_3") \
  X(Text, re, "sti.re") X(Texts, re_rests, "sti.re_rest_1 sti.re_rest_2")                            \
  X(Text, m, "sti.m") X(Set, ma_adverbs, "sti.ma_adverbs")                                           \
  X(Text, ka, "sti.ka") X(Set, ka_adverbs, "sti.ka_adverbs")                                         \
  X(Text, ha, "sti.ha") X(Texts, ha_rests, "sti.ha_rest_1 sti.ha_rest_2")                            \
  X(Text, la, "sti.la") X(Set, la_adverbs, "sti.la_adverbs")                                         \
  X(Text, lu, "sti.lu") X(Texts, lu_rests, "sti.lu_rest_1 sti.lu_rest_2")                            \
  X(Text, j, "sti.j") X(Set, ja_adverbs, "sti.ja_adverbs")                                           \
  X(Text, na, "sti.na") X(Set, na_adverbs, "sti.na_adverbs")                                         \
  X(Text, ye, "sti.ye") X(Texts, ye_rests, "sti.ye_rest_1..sti.ye_rest_3")                            \
  X(Text, oime, "sti.oime") X(Text, oime_rest, "sti.oime_rest")                                      \
  X(Text, po, "sti.po") X(Texts, po_rests, "sti.po_rest_1 sti.po_rest_2")                            \
  X(Text, kkaeae, "sti.kkaeae")                                                                      \
  X(Text, udo, "sti.udo") X(Text, udo_rest, "sti.udo_rest")                                          \
  X(Text, ra, "sti.ra") X(Text, ra_rest, "sti.ra_rest")                                              \
  X(Texts, vowel_endings, "sti.vowel_1..sti.vowel_6")
RVM_USES(HandleStiUses, HANDLE_STI_USES);

// A -sti word's stem: a noun's (risti, Kirsti, lasti, turisti), or an
// adverb's (nopeasti, selvästi, helposti, kauniisti). A stem none of the
// tests knows leaves the category as it was.
bool handle_sti(rvm::Rule& r, const HandleStiUses& u, PtrVar word, PtrVar stem_end, PtrVar, rvm::ShortVar category) {
  const Letters w(r, u.inp, word, stem_end);
  const int n = w.size();
  auto give = [&](const Value& v) { category.set(r, static_cast<int16_t>(v.value)); return true; };
  auto choose = [&](bool adverb) { return give(adverb ? u.adv : u.nounadj); };
  if (n >= 2 && w.is(n - 1, u.con) && !w.is(n - 1, u.letter_h)) return give(u.nounadj);
  int vowels = 0, last_vowel = -1;
  for (int j = 0; j < n; ++j)
    if (w.is(j, u.vow)) ++vowels, last_vowel = j;
  if (vowels == 1 && n - 1 - last_vowel <= 1) return give(u.nounadj);
  if (w.ending_of(n, u.short_endings) != nullptr) return give(u.nounadj);
  if (w.final_part_in({&u.sti_nouns}, 0, n, 3) >= 0) return give(u.nounadj);
  // The stem endings in order; the first the stem has decides. `rest` is
  // where the letters before the ending end; a rest "is" a piece when the
  // piece reaches the word start exactly.
  auto ending = [&](std::initializer_list<const Text*> parts) { return spelled_before(w, n, parts); };
  auto rest_is = [&](int rest, const Text& piece) { return spelled_before(w, rest, {&piece}) == 0; };
  auto rest_in = [&](int rest, const rvm::use::Texts& pieces) {
    for (const Text& piece : pieces)
      if (rest_is(rest, piece)) return true;
    return false;
  };
  auto rest_in_set = [&](int rest, const rvm::use::Set& set) { return rest >= 1 && w.in(set, 0, rest); };
  // 1. -easti: nopeasti, rohkeasti.
  if (ending({&u.ea}) >= 1) return give(u.adv);
  // 2. -lysti: tylysti (lysti, the noun, is a word of one syllable).
  if (const int k = ending({&u.ly}); k >= 0) return choose(k == 0 || rest_is(k, u.ly_rest));
  // 3. A long i: kauniisti, tiiviisti; kiisti is none.
  if (const int k = ending({&u.ii}); k >= 0) return choose(rest_in_set(k, u.ii_adverbs));
  // 4. -kästi: jyrkästi.
  if (const int k = ending({&u.kae}); k >= 0) return choose(rest_is(k, u.kae_rest));
  // 5. The numerals' -desti (kahdesti, uudesti, viidesti): after a given
  // letter, or with a rest that is one of a few numerals' stems exactly.
  if (const int k = ending({&u.de}); k >= 0) return choose(letter_is(w, k - 1, u.de_after) || rest_in(k, u.de_rests));
  // 6. -resti: suuresti, nuoresti; Bukaresti is a name.
  if (const int k = ending({&u.re}); k >= 0) return choose(rest_in(k, u.re_rests));
  // 7. -masti, -mästi: varmasti, lämpimästi, by their stems.
  for (const Text* a : {&u.A, &u.B})
    if (const int k = ending({a, &u.m}); k >= 0) return choose(rest_in_set(k, u.ma_adverbs));
  // 8. -kasti: tarkasti, tiukasti; rakasti is a past.
  if (const int k = ending({&u.ka}); k >= 0) return choose(rest_in_set(k, u.ka_adverbs));
  // 9. -hasti: pahasti, vanhasti.
  if (const int k = ending({&u.ha}); k >= 0) return choose(rest_in(k, u.ha_rests));
  // 10. -lasti: kamalasti; pelasti and kalasti are pasts.
  if (const int k = ending({&u.la}); k >= 0) return choose(rest_in_set(k, u.la_adverbs));
  // 11. -nosti: hienosti, huonosti; innosti is a past.
  if (const int k = ending({&u.no}); k >= 0) return choose(rest_in(k, u.no_rests));
  // 12. -jasti, -jästi: hurjasti, laajasti, by their stems.
  for (const Text* a : {&u.A, &u.B})
    if (const int k = ending({a, &u.j}); k >= 0) return choose(rest_in_set(k, u.ja_adverbs));
  // 13. -nasti: ihanasti.
  if (const int k = ending({&u.na}); k >= 0) return choose(rest_in_set(k, u.na_adverbs));
  // 14. -yesti: lyhyesti, kevyesti.
  if (const int k = ending({&u.ye}); k >= 0) return choose(rest_in(k, u.ye_rests));
  // 15. -oimesti: avoimesti.
  if (const int k = ending({&u.oime}); k >= 0) return choose(rest_is(k, u.oime_rest));
  // 16. -posti: helposti, halposti.
  if (const int k = ending({&u.po}); k >= 0) return choose(rest_in(k, u.po_rests));
  // 17. -kkäästi after a stem: tyylikkäästi, älykkäästi.
  if (const int k = ending({&u.kkaeae}); k >= 0) return choose(k > 0);
  // 18. -udosti: oudosti.
  if (const int k = ending({&u.udo}); k >= 0) return choose(rest_is(k, u.udo_rest));
  // 19. -lusti: reilusti, hullusti.
  if (const int k = ending({&u.lu}); k >= 0) return choose(rest_in(k, u.lu_rests));
  // 20. -rasti: ahkerasti, ankarasti; harrasti is a past.
  if (const int k = ending({&u.ra}); k >= 0) return choose(k > 0 && !rest_is(k, u.ra_rest));
  // An adjective's other vowel stems make an adverb after one letter more
  // (jatkuvasti, hitaasti, selvästi, tuoreesti).
  for (const Text& t : u.vowel_endings)
    if (ending({&t}) >= 1) return give(u.adv);
  return true;
}

#define IS_AMBIG_SUFFIX_USES(X)                                                                      \
  X(Stream, inp, "inp")                                                                              \
  X(Texts, S, "suffix_S1..suffix_S4")                                                                \
  X(Text, L4, "clitic_L4")                                                                           \
  X(Text, L12, "clitic_L12")                                                                         \
  X(Short, initial_construct, "initial_construct")                                                   \
  X(Set, s1_stems, "suffixes.s1_stems")                                                              \
  X(Set, s2_stems, "suffixes.s2_stems")                                                              \
  X(Set, s3_stems, "suffixes.s3_stems")                                                              \
  X(Set, s4_stems, "suffixes.s4_stems")
RVM_USES(IsAmbigSuffixUses, IS_AMBIG_SUFFIX_USES);

// Four suffixes that may also end a stem of their own: the verdict is 0
// where the stem before them says the letters are the stem's.
bool is_ambig_suffix(rvm::Rule& r, const IsAmbigSuffixUses& u, PtrVar stem, PtrVar suffix, rvm::ShortVar verdict) {
  auto begins = [&](std::initializer_list<const Text*> parts) {
    if (!r.scan(suffix, u.inp, rvm::rightwards, rvm::unfenced)) return false;
    for (const Text* t : parts)
      if (!r.text(*t)) return false;
    return true;
  };
  int shape = 0;
  if (begins({&u.S[1]})) shape = 1;
  else if (begins({&u.S[2]})) shape = 2;
  else if (begins({&u.S[3]})) shape = 3;
  else if (begins({&u.S[4], &u.L4}) || begins({&u.S[4], &u.L12})) shape = 4;
  else return false;
  int16_t v = 1;
  if (stem.get() != 0) {
    const Letters w(r, u.inp, stem, suffix);
    auto stem_in = [&](const rvm::use::Set& set) { return w.in(set, 0, w.size()); };
    const bool construct = u.initial_construct.get(r) == 1;
    if (shape == 1) v = stem_in(u.s1_stems) ? 0 : 1;
    else if (shape == 2) v = stem_in(u.s2_stems) ? 0 : 1;
    else if (shape == 3) v = construct || stem_in(u.s3_stems) ? 0 : 1;
    else v = construct || stem_in(u.s4_stems) ? 0 : 1;
  }
  return verdict.set(r, v);
}

#define IS_SUFFIX_SEQUENCE_USES(X)                    \
  X(Fence, word, "word")                              \
  X(Stream, inp, "inp")                               \
  X(Ptr, null_pointer, "null_pointer")                \
  X(Set, sequences, "suffixes.sequences")             \
  X(Set, verb_endings, "suffixes.deverbal")           \
  X(Text, plural, "suffixes.plural")                  \
  X(Rule, is_noun_suffix_sequence, "is_noun_suffix_sequence")
RVM_USES(IsSuffixSequenceUses, IS_SUFFIX_SEQUENCE_USES);

bool is_suffix_sequence(rvm::Rule& r, const IsSuffixSequenceUses& u, PtrVar from, PtrVar to) {
  if (from.get() == to.get()) return true;
  if (r.in_set(u.sequences, u.inp, from, to) || r.in_set(u.verb_endings, u.inp, from, to)) return true;
  const PtrVar rest = r.ptr_local(from.get());
  // The plural's i before the case: taloissa.
  if (r.scan(rest, u.inp, rvm::rightwards) && r.text(u.plural)) r.keep_scan(rest);
  const PtrVar none = r.ptr_local(u.null_pointer.get(r));
  return r.call(u.is_noun_suffix_sequence, none, rest, to);
}

#define IS_NOUN_SUFFIX_SEQUENCE_USES(X)               \
  X(Stream, inp, "inp")                               \
  X(Short, disharmonic_word, "disharmonic_word")      \
  X(Set, clitics, "clitics.endings")                  \
  X(Set, cases, "suffixes.cases")                     \
  X(Set, groups, "suffixes.groups")                   \
  X(Rule, is_ambig_suffix, "is_ambig_suffix")
RVM_USES(IsNounSuffixSequenceUses, IS_NOUN_SUFFIX_SEQUENCE_USES);

// A case (with its possessive) and a clitic, either of them missing; a
// disharmonic word takes none, its vowels being a compound's.
bool is_noun_suffix_sequence(rvm::Rule& r, const IsNounSuffixSequenceUses& u, PtrVar word, PtrVar from, PtrVar to) {
  if (u.disharmonic_word.get(r) == 1) return false;
  if (from.get() == to.get()) return true;
  const rvm::ShortVar verdict = r.short_local(0);
  if (r.call(u.is_ambig_suffix, word, from, verdict)) return verdict.get() == 1;
  const Letters w(r, u.inp, from, to);
  const int n = w.size();
  if (w.leading_part_in(u.groups, 0, n, 2) >= 0) return true;
  for (int k = 0; k <= n; ++k) {
    const bool tail = k == n || w.in(u.clitics, k, n);
    const bool head = k == 0 || w.in(u.cases, 0, k);
    if (tail && head) return true;
  }
  return false;
}

}  // namespace

RVM_SHARED(fin_funct_words);
RVM_SHARED(mark_fin_content_word);
RVM_SHARED(is_number);
RVM_SHARED(find_cardinal_number);
RVM_SHARED(is_adverb);
RVM_SHARED(is_adposition);
RVM_SHARED(adverb_vs_nounadj);
RVM_SHARED(handle_sti);
RVM_SHARED(is_ambig_suffix);
RVM_SHARED(is_suffix_sequence);
RVM_SHARED(is_noun_suffix_sequence);

}  // namespace fifi::categories
