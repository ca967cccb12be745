// The word stress: which syllable of the word's last root carries the
// stress, from its written accent, its letters, its morphs, its category
// and the word lists, and the antepenultimate test on its endings.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/itit61/word_stage/word_stage.h"

namespace itit61::word_stage {
namespace {

using rvm::PtrVar;
using rvm::use::Text;

// The letters of a stretch of the input (a root, a word) as the stress
// rules read them: the letters ending at a place (before letter k) spell
// a string, a letter is a vowel, and the mark after the first k letters.
struct Spelling {
  const rvm::Rule& r;
  int32_t inp;
  std::vector<uint32_t> t;
  uint32_t start;

  std::size_t size() const { return t.size(); }
  bool spells(std::size_t end, const Text& x) const {
    const auto n = static_cast<std::size_t>(x.count);
    return end <= t.size() && end >= n && lang_common::phrasing::phrase_words::spells_at(r, t, end - n, x);
  }
  // The strings, in reading order, end before letter end: where the first
  // begins, or -1.
  int spells_all(std::size_t end, std::initializer_list<const Text*> xs) const {
    std::size_t at = end;
    for (auto it = std::rbegin(xs); it != std::rend(xs); ++it) {
      if (!spells(at, **it)) return -1;
      at -= static_cast<std::size_t>((*it)->count);
    }
    return static_cast<int>(at);
  }
  bool is(std::size_t i, const rvm::use::Value& v) const { return i < t.size() && r.token_is(t[i], v); }
  uint32_t mark_after(std::size_t k) const { return k == 0 ? start : rvm::tok_right(t[k - 1]); }
};

Spelling spelling(const rvm::Rule& r, int32_t inp, uint32_t from, uint32_t to) {
  return Spelling{r, inp, tokens_from_to(r, inp, from, to), from == 0 ? 0 : r.context(from, inp)};
}

#define ITAL_STRESS_USES(X)                        \
  X(Fences, fence, "word_stage.fence")             \
  X(Stream, word, "word")                          \
  X(Stream, morph, "morph")                        \
  X(Field, stress_level, "word.stress_level")      \
  X(Value, clitic, "morph.name=clit")              \
  X(Value, root, "morph.name=root")                \
  X(Ptr, word_beg, "curr_word_beg")                \
  X(Ptr, word_end, "curr_word_end")                \
  X(Ptr, root_beg, "root_beg")                     \
  X(Ptr, root_end, "root_end")                     \
  X(Rule, primary, "assign_primary_stress")
RVM_USES(ItalStressUses, ITAL_STRESS_USES);

// The word's last root, before its enclitics, decides; a word below the
// default stress level takes none.
bool assign_ital_stress(rvm::Rule& r, const ItalStressUses& u) {
  const uint32_t w = r.token_after(u.word_beg.get(r), u.word);
  if (w == 0 || r.field(w, u.stress_level) < 0) return false;
  const uint32_t end = u.word_end.get(r);
  if (r.on_stream(end, u.morph)) {
    for (uint32_t at = end;;) {
      if (at != end && r.boundary_over_marks(at, u.morph, u.word, rvm::Dir::left)) break;
      const uint32_t m = r.next_token(at, u.morph, rvm::Dir::left);
      if (m == 0) break;
      if (r.token_is(m, u.clitic)) {
        at = rvm::tok_left(m);
        continue;
      }
      if (r.token_is(m, u.root)) {
        u.root_end.set(r, rvm::tok_right(m));
        u.root_beg.set(r, rvm::tok_left(m));
      }
      break;
    }
  }
  r.call(u.primary, u.root_beg, u.root_end);
  return true;
}

#define PRIMARY_STRESS_USES(X)                     \
  X(Fences, fence, "word_stage.fence")             \
  X(Stream, syllable, "syllable")                  \
  X(Text, primary, "stress.primary")               \
  X(Rule, root_stress, "assign_root_stress")
RVM_USES(PrimaryStressUses, PRIMARY_STRESS_USES);
#define SECONDARY_STRESS_USES(X)                   \
  X(Fences, fence, "word_stage.fence")             \
  X(Stream, syllable, "syllable")                  \
  X(Text, primary, "stress.secondary")             \
  X(Rule, root_stress, "assign_root_stress")
RVM_USES(SecondaryStressUses, SECONDARY_STRESS_USES);

// The syllable the root's rules choose takes the stress value.
template <class U>
bool mark_root_stress(rvm::Rule& r, const U& u, PtrVar root_beg, PtrVar root_end) {
  const PtrVar from = r.ptr_local(), to = r.ptr_local();
  r.call(u.root_stress, root_beg, root_end, from, to);
  return set_syllable(r, u.syllable, u.primary, from, to);
}

#define SETS_AND_STRINGS(X)                                                              \
  X(Text, s1, "stress.s1") X(Text, s2, "stress.s2") X(Text, s3, "stress.s3")             \
  X(Text, s4, "stress.s4") X(Text, s5, "stress.s5") X(Text, s6, "stress.s6")             \
  X(Text, s7, "stress.s7") X(Text, s8, "stress.s8") X(Text, s9, "stress.s9")             \
  X(Text, s10, "stress.s10") X(Text, s11, "stress.s11") X(Text, s12, "stress.s12")       \
  X(Text, s13, "stress.s13") X(Text, s15, "stress.s15") X(Text, s16, "stress.s16")

#define ROOT_STRESS_USES(X)                                     \
  X(Fences, fence, "word_stage.fence")                          \
  X(Stream, inp, "inp")                                         \
  X(Stream, morph, "morph")                                     \
  X(Stream, syllable, "syllable")                               \
  X(Stream, word, "word")                                       \
  X(Value, prefix, "morph.name=pre")                            \
  X(Value, root, "morph.name=root")                             \
  X(Value, con, "inp.letter_type=con")                          \
  X(Value, accented, "inp.accent=yes")                          \
  X(Value, verb, "word.category=verb")                          \
  X(Value, aux, "word.category=aux")                            \
  X(Ptr, word_beg, "curr_word_beg")                             \
  X(Ptr, word_end, "curr_word_end")                             \
  SETS_AND_STRINGS(X)                                           \
  X(Text, s14, "stress.s14")                                    \
  X(Set, final_words, "stress.final")                           \
  X(Set, penultimate_words, "stress.penultimate")               \
  X(Set, antepenultimate_words, "stress.antepenultimate")       \
  X(Set, stems_ic, "stress.stems_ic")                           \
  X(Set, stems_are, "stress.stems_are")                         \
  X(Set, stems_other, "stress.stems_other")                     \
  X(Set, ere_penultimate, "stress.ere_penultimate")             \
  X(Rule, one_syllable, "one_ital_syllable")                    \
  X(Rule, homograph, "assign_homogr_stress")                    \
  X(Rule, antepenult, "antepenult_stress")
RVM_USES(RootStressUses, ROOT_STRESS_USES);

// The first rule that applies chooses the syllable. A rule that chooses
// a syllable the root lacks (the antepenultimate of a word of two) gives
// the stress to the root's first syllable: a word of several syllables
// always has one stressed.
bool assign_root_stress(rvm::Rule& r, const RootStressUses& u, PtrVar root_beg, PtrVar root_end, PtrVar syll_beg,
                        PtrVar syll_end) {
  const uint32_t start_point = r.context(root_beg.get(), u.syllable, rvm::Dir::left);
  const uint32_t end_point = r.context(root_end.get(), u.syllable, rvm::Dir::left);
  const uint32_t first = start_point == 0 ? 0 : r.next_token(start_point, u.syllable);
  auto choose = [&](uint32_t s) {
    if (s == 0) s = first;
    if (s == 0) return true;
    syll_beg.set(r, rvm::tok_left(s));
    syll_end.set(r, rvm::tok_right(s));
    return true;
  };
  const uint32_t word_beg = u.word_beg.get(r);
  auto before_end = [&](int k) { return syllable_before(r, u.syllable, end_point, k, word_beg); };
  // The morph just left of the root inside the word.
  uint32_t left_morph = 0;
  if (r.on_stream(root_beg.get(), u.morph) &&
      !r.only_marks_between(r.context(u.word_beg.get(r), u.morph), root_beg.get(), u.morph))
    left_morph = r.token_before(root_beg.get(), u.morph);
  const Spelling root = spelling(r, u.inp, root_beg.get(), root_end.get());
  const std::size_t n = root.size();
  // 1, 2: a root of one syllable at the word's start.
  if (!r.token_is_any(left_morph, u.prefix, u.root) && r.call(u.one_syllable, root_beg, root_end)) return choose(first);
  if (!r.token_is(left_morph, u.prefix) && tokens_from_to(r, u.syllable, start_point, end_point).size() == 1)
    return choose(first);
  // 3: the written accent on the root's last letter.
  if (n > 0 && root.is(n - 1, u.accented)) return choose(before_end(1));
  // 4-6: whole words the lists place.
  if (r.in_set(u.final_words, u.inp, root_beg, u.word_end))
    return choose(syllable_before(r, u.syllable, r.context(u.word_end.get(r), u.syllable, rvm::Dir::left), 1, word_beg));
  if (r.in_set(u.penultimate_words, u.inp, root_beg, u.word_end)) return choose(before_end(2));
  if (r.in_set(u.antepenultimate_words, u.inp, root_beg, u.word_end)) return choose(before_end(3));
  // 7: a consonant-final root: the penultimate after the listed endings,
  // else the last syllable.
  if (n > 0 && root.is(n - 1, u.con)) {
    const uint32_t w = r.token_after(u.word_beg.get(r), u.word);
    const bool verb = r.token_is_any(w, u.verb, u.aux);
    auto after_one = [&](const Text& x, std::initializer_list<const Text*> before) {
      if (!root.spells(n, x)) return false;
      for (const Text* b : before)
        if (root.spells(n - static_cast<std::size_t>(x.count), *b)) return true;
      return false;
    };
    bool penult = root.spells(n, u.s1) || root.spells(n, u.s2) || root.spells(n, u.s3) || root.spells(n, u.s4) ||
                  root.spells(n, u.s5) || after_one(u.s6, {&u.s7, &u.s8, &u.s9}) ||
                  (root.spells(n, u.s10) && !r.in_set(u.ere_penultimate, u.inp, root_beg, root_end));
    if (!penult && verb) {
      const int at = root.spells_all(n, {&u.s12, &u.s11});
      penult = (at >= 0 && !root.spells(static_cast<std::size_t>(at), u.s13)) || root.spells_all(n, {&u.s8, &u.s11}) >= 0;
    }
    return choose(before_end(penult ? 2 : 1));
  }
  // 8: a listed homograph.
  if (r.call(u.homograph, root_beg, root_end, syll_beg, syll_end))
    return choose(syll_beg.get() == 0 ? 0 : r.next_token(syll_beg.get(), u.syllable));
  // 9: a listed stem and a stressed root's ending: the stress two
  // syllables before the ending's.
  const std::initializer_list<const Text*> endings[] = {
      {&u.s12, &u.s14}, {&u.s15, &u.s7, &u.s14}, {&u.s7, &u.s14}, {&u.s8, &u.s14}, {&u.s12},
      {&u.s15, &u.s16}, {&u.s16},          {&u.s15, &u.s7}, {&u.s7},        {&u.s8}};
  const PtrVar stem_end = r.ptr_local();
  for (const auto& ending : endings) {
    const int at = root.spells_all(n, ending);
    if (at < 3) continue;
    stem_end.set(r, root.mark_after(static_cast<std::size_t>(at)));
    if (!r.in_set(u.stems_ic, u.inp, root_beg, stem_end) && !r.in_set(u.stems_are, u.inp, root_beg, stem_end) &&
        !r.in_set(u.stems_other, u.inp, root_beg, stem_end))
      continue;
    return choose(syllable_before(r, u.syllable, r.context(stem_end.get(), u.syllable, rvm::Dir::left), 2, word_beg));
  }
  // 10: the antepenultimate test, else 11: the penultimate.
  const PtrVar start_var = r.ptr_local(start_point), end_var = r.ptr_local(end_point);
  if (r.call(u.antepenult, root_beg, root_end, start_var, end_var)) return choose(before_end(3));
  return choose(before_end(2));
}

#define ANTEPENULT_USES(X)                                        \
  X(Fences, fence, "word_stage.fence")                            \
  X(Stream, inp, "inp")                                           \
  X(Stream, syllable, "syllable")                                 \
  X(Stream, word, "word")                                         \
  X(Value, vow, "inp.letter_type=vow")                            \
  X(Value, verb, "word.category=verb")                            \
  X(Value, aux, "word.category=aux")                              \
  X(Value, num, "word.subcat=num")                                \
  X(Ptr, word_beg, "curr_word_beg")                               \
  X(Ptr, word_end, "curr_word_end")                               \
  X(Ptr, null_ptr, "null_ptr")                                    \
  SETS_AND_STRINGS(X)                                             \
  X(Text, s17, "stress.s17") X(Text, s18, "stress.s18")           \
  X(Text, s19, "stress.s19") X(Text, s20, "stress.s20")           \
  X(Text, s21, "stress.s21") X(Text, s22, "stress.s22")           \
  X(Text, s23, "stress.s23") X(Text, s24, "stress.s24")           \
  X(Text, s25, "stress.s25") X(Text, s26, "stress.s26")           \
  X(Text, s27, "stress.s27") X(Text, s28, "stress.s28")           \
  X(Text, s29, "stress.s29") X(Text, s30, "stress.s30")           \
  X(Text, s31, "stress.s31") X(Text, s32, "stress.s32")           \
  X(Text, s33, "stress.s33") X(Text, s34, "stress.s34")           \
  X(Text, s35, "stress.s35") X(Text, s36, "stress.s36")           \
  X(Text, s37, "stress.s37") X(Text, s38, "stress.s38")           \
  X(Set, ere_penultimate, "stress.ere_penultimate")               \
  X(Set, penultimate_stems, "stress.penultimate_stems")           \
  X(Set, antepenultimate_stems, "stress.antepenultimate_stems")   \
  X(Set, plural_roots, "stress.plural_roots")                     \
  X(Rule, common_verb, "is_verb_in_common_set")                   \
  X(Rule, ambiguous_verb, "is_verb_in_ambiguous_set")
RVM_USES(AntepenultUses, ANTEPENULT_USES);

// One ending of the antepenultimate table: its strings in reading order,
// the last before the root's final vowel, and the strings that may not
// stand just before them.
struct TableRow {
  std::vector<const Text*> sequence;
  std::vector<const Text*> not_after;
};

// Whether the root takes its stress on the antepenultimate: the first
// test whose pattern fits answers; none fits, no.
bool antepenult_stress(rvm::Rule& r, const AntepenultUses& u, PtrVar root_beg, PtrVar root_end, PtrVar,
                       PtrVar end_point) {
  // 1: a word of one or two syllables up to the root's end.
  {
    const std::size_t k = tokens_from_to(r, u.syllable, u.word_beg.get(r), end_point.get()).size();
    if (k == 1 || k == 2) return false;
  }
  const Spelling root = spelling(r, u.inp, root_beg.get(), root_end.get());
  const Spelling word = spelling(r, u.inp, u.word_beg.get(r), u.word_end.get(r));
  const std::size_t n = root.size(), m = word.size();
  // Where the root's letters begin among the word's.
  std::size_t root_at = 0;
  while (root_at < m && (n == 0 || word.t[root_at] != root.t[0])) ++root_at;
  const PtrVar p = r.ptr_local();
  auto stem_in = [&](const rvm::use::Set& set, uint32_t to) {
    p.set(r, to);
    return r.in_set(set, u.inp, root_beg, p);
  };
  auto root_stem_in = [&](const rvm::use::Set& set, std::size_t k) { return stem_in(set, root.mark_after(k)); };
  auto word_stem_in = [&](const rvm::use::Set& set, std::size_t k) { return stem_in(set, word.mark_after(k)); };
  auto verb_stem = [&](uint32_t to) {
    p.set(r, to);
    return r.call(u.common_verb, root_beg, p) || r.call(u.ambiguous_verb, root_beg, p);
  };
  const uint32_t w = r.token_after(u.word_beg.get(r), u.word);
  // 2: a listed stem keeps the penultimate, whatever its last vowel and h.
  for (const bool vowel : {true, false})
    for (const bool h : {true, false}) {
      std::size_t k = n;
      if (vowel && !(k > 0 && root.is(k - 1, u.vow))) continue;
      if (vowel) --k;
      if (h && !root.spells(k, u.s15)) continue;
      if (h) --k;
      if (k >= 3 && root_stem_in(u.penultimate_stems, k)) return false;
    }
  // 3: a word in -ere but -iere: the antepenultimate, unless its stem is
  // an -ere verb's stressed on the e.
  if (m >= 1 && word.spells(m, u.s16) && word.spells(m - 1, u.s10)) {
    const std::size_t q = m - 1 - static_cast<std::size_t>(u.s10.count);
    if (!word.spells(q, u.s7)) return !word_stem_in(u.ere_penultimate, m - 1);
  }
  // 4: a word whose stem, without its last vowel and h, is listed.
  {
    std::size_t k = m;
    if (k > 0 && word.is(k - 1, u.vow)) --k;
    if (word.spells(k, u.s15)) --k;
    if (word_stem_in(u.antepenultimate_stems, k)) return true;
  }
  // 5, 6: the root's endings that decide alone.
  if (root.spells(n, u.s17)) return true;
  if (n >= 1 && (root.spells(n, u.s16) || root.spells(n, u.s7)) && root.spells(n - 1, u.s18)) return false;
  // 7: a root ending in a vowel after one of the table's sequences.
  if (n >= 1 && root.is(n - 1, u.vow)) {
    const TableRow rows[] = {
        {{&u.s12, &u.s1, &u.s15}, {}},        {{&u.s7, &u.s1, &u.s15}, {}},
        {{&u.s12, &u.s1}, {}},                {{&u.s7, &u.s1}, {}},
        {{&u.s12, &u.s3, &u.s3, &u.s19}, {}}, {{&u.s7, &u.s3, &u.s3, &u.s19}, {}},
        {{&u.s12, &u.s13, &u.s3, &u.s19}, {}}, {{&u.s16, &u.s13, &u.s3, &u.s19}, {}},
        {{&u.s22, &u.s19}, {}},               {{&u.s21, &u.s20}, {}},
        {{&u.s9, &u.s20}, {&u.s7}},           {{&u.s23}, {}},
        {{&u.s24}, {&u.s25, &u.s9, &u.s13}},  {{&u.s26}, {}},
        {{&u.s2, &u.s12, &u.s3, &u.s15}, {}}, {{&u.s2, &u.s13, &u.s12, &u.s3, &u.s15}, {}},
        {{&u.s2, &u.s9, &u.s3, &u.s15}, {}},  {{&u.s27, &u.s3, &u.s15}, {}},
        {{&u.s2, &u.s12, &u.s3}, {}},         {{&u.s2, &u.s13, &u.s12, &u.s3}, {}},
        {{&u.s2, &u.s9, &u.s3}, {}},          {{&u.s27, &u.s3}, {}},
        {{&u.s2, &u.s16, &u.s13}, {}},        {{&u.s2, &u.s8, &u.s13}, {}},
        {{&u.s2, &u.s29}, {}},                {{&u.s2, &u.s8, &u.s30}, {}},
        {{&u.s2, &u.s8, &u.s11}, {}},         {{&u.s3, &u.s28}, {}},
        {{&u.s3, &u.s16, &u.s11}, {}},        {{&u.s3, &u.s16, &u.s13}, {}},
        {{&u.s3, &u.s32}, {}},                {{&u.s31, &u.s2}, {}},
        {{&u.s34, &u.s2}, {}},                {{&u.s20, &u.s33}, {}},
        {{&u.s6, &u.s33}, {}},                {{&u.s7, &u.s6}, {&u.s35}},
        {{&u.s36, &u.s8, &u.s6}, {}},         {{&u.s11, &u.s8, &u.s6}, {}},
    };
    for (const TableRow& row : rows) {
      std::size_t at = n - 1;
      bool fits = true;
      for (auto it = row.sequence.rbegin(); it != row.sequence.rend() && fits; ++it) {
        fits = root.spells(at, **it);
        if (fits) at -= static_cast<std::size_t>((*it)->count);
      }
      if (!fits) continue;
      bool excluded = false;
      for (const Text* x : row.not_after) excluded = excluded || root.spells(at, *x);
      if (!excluded) return true;
    }
  }
  // 8: a word ending in e and a vowel, but a verb's -rei and a number.
  if (m >= 2 && word.is(m - 1, u.vow) && word.spells(m - 1, u.s16)) {
    const bool rei = r.token_is_any(w, u.verb, u.aux) && m >= 3 && word.spells(m, u.s7) && word.spells(m - 2, u.s13);
    return !(rei || r.token_is(w, u.num));
  }
  // 9: a root ending in s37 and a vowel: not in a verb's stem.
  if (n >= 1 && root.is(n - 1, u.vow) && root.spells(n - 1, u.s37)) return !verb_stem(root.mark_after(n - 1));
  // 10: a root ending in -er and a vowel: not after an i on an unlisted
  // stem, nor on a root that begins with a stem that keeps the
  // penultimate.
  if (n >= 1 && root.is(n - 1, u.vow) && root.spells(n - 1, u.s10)) {
    const std::size_t q = n - 1 - static_cast<std::size_t>(u.s10.count);
    if (q >= 2 && root.spells(q, u.s7) && !root_stem_in(u.antepenultimate_stems, q - 1)) return false;
    for (std::size_t k = 3; k <= n; ++k)
      if (root_stem_in(u.penultimate_stems, k)) return false;
    return true;
  }
  // 11: a word ending in o: the imperfect's -avano, -evano, -ivano, or a
  // verb's third plural.
  if (m == 0 || !word.spells(m, u.s8)) return false;
  const std::size_t before_o = m - 1;
  auto root_letters_before = [&](std::size_t k) { return k > root_at ? k - root_at : 0; };
  if (word.spells(before_o, u.s38)) {
    const std::size_t v = before_o - static_cast<std::size_t>(u.s38.count);
    if ((word.spells(v, u.s12) || word.spells(v, u.s16) || word.spells(v, u.s7)) && root_letters_before(v - 1) >= 1)
      return true;
  }
  if (!word.spells(before_o, u.s11)) return false;
  const std::size_t v = before_o - static_cast<std::size_t>(u.s11.count);
  if (!(word.spells(v, u.s12) || word.spells(v, u.s8) || word.spells(v, u.s7))) return false;
  for (const bool i : {true, false})
    for (const bool h : {true, false}) {
      std::size_t k = v - 1;
      if (i && !word.spells(k, u.s7)) continue;
      if (i) --k;
      if (h && !word.spells(k, u.s15)) continue;
      if (h) --k;
      if (root_letters_before(k) < 1) continue;
      if (verb_stem(word.mark_after(k))) return true;
      if (r.in_set(u.plural_roots, u.inp, root_beg, root_end)) return true;
      return r.token_is(w, u.aux);
    }
  return false;
}

}  // namespace

RVM_SHARED(assign_ital_stress);
RVM_SHARED_AS(assign_primary_stress, mark_root_stress<PrimaryStressUses>);
RVM_SHARED_AS(assign_secondary_stress, mark_root_stress<SecondaryStressUses>);
RVM_SHARED_LOCALS(assign_root_stress, 8);
RVM_SHARED_LOCALS(antepenult_stress, 2);

}  // namespace itit61::word_stage
