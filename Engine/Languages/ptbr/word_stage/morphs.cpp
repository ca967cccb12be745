// The morph breaker: a word already analysed, then the word dictionary,
// the root dictionary, and the suffix rules (the adverb ending, the
// plural, the diminutive), after which the shortened root is looked up
// again; a word none of them knows is one root for the letter rules. A
// root that lost its written accent to a suffix gets it back, so that the
// stress rules stress the vowel the bare word stresses.
#include <cstdint>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/dede61/categories/content.h"
#include "Engine/Languages/ptbr/word_stage/word_stage.h"

namespace ptbr::word_stage {
namespace {

using rvm::PtrVar;
using ::dede61::categories::WordLetters;
namespace phrase_words = lang_common::phrasing::phrase_words;

// The letters of the word that starts at the mark (up to its own end),
// or of the word that ends at the mark; a and b are the caller's scratch
// pointers for the set lookups.
WordLetters word_from(rvm::Rule& r, int32_t inp, int32_t word, uint32_t start, const PtrVar& a, const PtrVar& b) {
  const uint32_t w = start == 0 ? 0 : phrase_words::word_after(r, word, start);
  return WordLetters(r, inp, r.context(start, inp), w == 0 ? 0 : r.context(rvm::tok_right(w), inp), a, b);
}
WordLetters word_to(rvm::Rule& r, int32_t inp, int32_t word, uint32_t end, const PtrVar& a, const PtrVar& b) {
  const uint32_t w = end == 0 ? 0 : phrase_words::word_before(r, word, end);
  return WordLetters(r, inp, w == 0 ? 0 : r.context(rvm::tok_left(w), inp), r.context(end, inp), a, b);
}

// How many of the word's letters lie before the mark, or -1 when it is
// none of the marks between them.
int letters_before(const rvm::Rule& r, int32_t inp, const WordLetters& w, uint32_t mark) {
  const uint32_t at = mark == 0 ? 0 : r.context(mark, inp);
  for (int k = 0; at != 0 && k <= w.size(); ++k)
    if (w.mark_at(k) == at) return k;
  return -1;
}

// The nearest vowel letter before letter k (the others skipped), or -1.
int vowel_before(const WordLetters& w, int k, const rvm::use::Value& vow) {
  for (int i = k - 1; i >= 0; --i)
    if (w.is(i, vow)) return i;
  return -1;
}

// Letter k is one of two one-letter literals.
bool letter_is(const WordLetters& w, int k, const rvm::use::Text& one, const rvm::use::Text& other) {
  return k >= 0 && (w.ends(k + 1, one) || w.ends(k + 1, other));
}

#define BREAK_INTO_MORPHS_USES(X)               \
  X(Stream, morph, "morph")                     \
  X(Value, root, "morph.name=root")             \
  X(Short, spr, "spr_word")                     \
  X(Short, dict_pron, "dict_pron")              \
  X(Short, stripped, "suffix_stripped")         \
  X(Text, root_morph, "words.root_morph")       \
  X(Rule, words, "por_words")                   \
  X(Rule, roots, "roots_dict_lookup")           \
  X(Rule, strip, "strip_suffix")
RVM_USES(BreakIntoMorphsUses, BREAK_INTO_MORPHS_USES);

// A word the user's dictionary or a phonetic block has already made a
// root of keeps its analysis: its phones are given.
bool break_into_morphs(rvm::Rule& r, const BreakIntoMorphsUses& u, PtrVar word, PtrVar, PtrVar root_end,
                       PtrVar word_end) {
  if (u.spr.get(r) == 1) return true;
  if (word.get() == 0 || word_end.get() == 0) return true;
  const uint32_t first = r.token_after(word.get(), u.morph, r.context(word_end.get(), u.morph));
  if (first != 0 && r.token_is(first, u.root)) return u.dict_pron.set(r, int16_t{1});
  if (r.call(u.words, word, word_end)) return true;
  if (r.call(u.roots, word, word_end, word_end)) return true;
  r.call(u.strip, word, root_end, word_end);
  if (u.stripped.get(r) != 0 && r.call(u.roots, word, root_end, word_end)) return true;
  r.insert(u.root_morph, word, root_end);
  return true;
}

#define STRIP_SUFFIX_USES(X)                       \
  X(Rule, mente, "strip_mente")                    \
  X(Rule, plural, "strip_plural_suffix")           \
  X(Rule, diminutive, "strip_diminutive")
RVM_USES(StripSuffixUses, STRIP_SUFFIX_USES);

// An adverb keeps whatever precedes its ending; any other word may end in
// a diminutive and a plural (cafezinhos).
bool strip_suffix(rvm::Rule& r, const StripSuffixUses& u, PtrVar word, PtrVar root_end, PtrVar word_end) {
  if (r.call(u.mente, word, root_end, word_end)) return true;
  r.call(u.plural, root_end, word_end);
  r.call(u.diminutive, word, root_end);
  return true;
}

#define STRIP_MENTE_USES(X)                          \
  X(Fences, fence, "word_stage.fence")               \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Value, vow, "inp.letter_type=vow")               \
  X(Text, suffix, "text.adverb_suffix")              \
  X(Rule, one_syllable, "one_syllable")              \
  X(Rule, suffixes, "suffixes")                      \
  X(Rule, restore, "restore_antepenult_accent")
RVM_USES(StripMenteUses, STRIP_MENTE_USES);

// The adverb ending wants two letters before it with a vowel among them,
// and more than one syllable: mente itself, and brmente, keep it.
constexpr int kLettersBeforeSuffix = 2;

bool strip_mente(rvm::Rule& r, const StripMenteUses& u, PtrVar stem_start, PtrVar suffix_start, PtrVar word_end) {
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  const WordLetters w = word_to(r, u.inp, u.word, word_end.get(), a, b);
  const int at = w.size() - u.suffix.count;
  if (!w.ends(w.size(), u.suffix) || at < kLettersBeforeSuffix || vowel_before(w, at, u.vow) < 0) return false;
  const PtrVar cut = r.ptr_local(w.mark_at(at));
  if (r.call(u.one_syllable, stem_start, cut)) return false;
  r.call(u.suffixes, cut, word_end, stem_start);
  r.call(u.restore, stem_start, cut);
  return suffix_start.set(r, cut.get());
}

#define SUFFIXES_USES(X)                                    \
  X(Dictionary, dict, "suffixes")                           \
  X(Action, adverb, "suffixes:adverb")                      \
  X(Action, diminutive, "suffixes:diminutive")              \
  X(Action, diminutive_fem, "suffixes:diminutive_fem")      \
  X(Text, adverb_phones, "suffixes.adverb")                 \
  X(Text, diminutive_phones, "suffixes.diminutive")         \
  X(Text, diminutive_fem_phones, "suffixes.diminutive_fem") \
  X(Text, suf, "words.suffix_morph")                        \
  X(Short, stripped, "suffix_stripped")                     \
  X(Short, stressed, "stressed_suffix")
RVM_USES(SuffixesUses, SUFFIXES_USES);

// The suffixes the dictionary lists carry the word's stress: their phones
// are given here, and the letter rules stop before them.
bool suffixes(rvm::Rule& r, const SuffixesUses& u, PtrVar span_start, PtrVar span_end, PtrVar) {
  r.clear_fence();
  if (span_start.get() == 0 || span_end.get() == 0) return false;
  const int32_t code = r.lookup(u.dict, span_start, span_end);
  const rvm::use::Text* phones = code == u.adverb           ? &u.adverb_phones
                                 : code == u.diminutive     ? &u.diminutive_phones
                                 : code == u.diminutive_fem ? &u.diminutive_fem_phones
                                                            : nullptr;
  if (phones == nullptr || !r.insert(*phones, span_start, span_end)) return false;
  r.insert(u.suf, span_start, span_end);
  u.stripped.set(r, static_cast<int32_t>(u.stripped.get(r) + 1));
  return u.stressed.set(r, int16_t{1});
}

#define STRIP_PLURAL_SUFFIX_USES(X)                 \
  X(Fences, fence, "word_stage.fence")              \
  X(Stream, inp, "inp")                             \
  X(Stream, word, "word")                           \
  X(Value, vow, "inp.letter_type=vow")              \
  X(Text, plural, "text.plural")             \
  X(Text, long_vowel, "plural.long_vowel")          \
  X(Text, after_r, "plural.after_r")                \
  X(Text, after_z, "plural.after_z")                \
  X(Text, long_phones, "plural.long_phones")        \
  X(Text, phones, "plural.phones")                  \
  X(Text, suf, "words.suffix_morph")                \
  X(Short, stripped, "suffix_stripped")
RVM_USES(StripPluralSuffixUses, STRIP_PLURAL_SUFFIX_USES);

// flores, vezes: after a vowel and an r or a z the ending is es, said as
// a syllable of its own; any other plural is its s alone.
bool strip_plural_suffix(rvm::Rule& r, const StripPluralSuffixUses& u, PtrVar stem_end, PtrVar word_end) {
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  const WordLetters w = word_to(r, u.inp, u.word, word_end.get(), a, b);
  const int end = letters_before(r, u.inp, w, stem_end.get());
  if (end < 1 || !w.ends(end, u.plural)) return false;
  const int s = end - 1;
  const PtrVar cut = r.ptr_local(w.mark_at(s));
  bool long_ending = false;
  if (w.ends(s, u.long_vowel) && letter_is(w, s - 2, u.after_r, u.after_z) && s >= 3 && w.is(s - 3, u.vow)) {
    const PtrVar long_cut = r.ptr_local(w.mark_at(s - 1));
    long_ending = r.insert(u.long_phones, long_cut, word_end);
    if (long_ending) cut.set(r, long_cut.get());
  }
  if (!long_ending && !r.insert(u.phones, cut, word_end)) return false;
  r.insert(u.suf, cut, word_end);
  u.stripped.set(r, static_cast<int32_t>(u.stripped.get(r) + 1));
  return stem_end.set(r, cut.get());
}

#define STRIP_DIMINUTIVE_USES(X)                    \
  X(Fences, fence, "word_stage.fence")              \
  X(Stream, inp, "inp")                             \
  X(Stream, word, "word")                           \
  X(Value, vow, "inp.letter_type=vow")              \
  X(Text, final_o, "diminutive.final_o")            \
  X(Text, final_a, "diminutive.final_a")            \
  X(Text, body, "diminutive.body")                  \
  X(Rule, suffixes, "suffixes")                     \
  X(Rule, final_accent, "restore_final_accent")     \
  X(Rule, antepenult_accent, "restore_antepenult_accent")
RVM_USES(StripDiminutiveUses, STRIP_DIMINUTIVE_USES);

// cafezinho, avozinha: the ending zinho or zinha, with two letters and a
// vowel before it (vizinho is vi and the ending, which reads the same).
bool strip_diminutive(rvm::Rule& r, const StripDiminutiveUses& u, PtrVar word, PtrVar root_end) {
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  const WordLetters w = word_from(r, u.inp, u.word, word.get(), a, b);
  const int last = letters_before(r, u.inp, w, root_end.get()) - 1;
  if (last < 0 || !letter_is(w, last, u.final_o, u.final_a) || !w.ends(last, u.body)) return false;
  const int at = last - u.body.count;
  if (at < kLettersBeforeSuffix || vowel_before(w, at, u.vow) < 0) return false;
  const PtrVar cut = r.ptr_local(w.mark_at(at));
  r.call(u.suffixes, cut, root_end, word);
  root_end.set(r, cut.get());
  if (!r.call(u.final_accent, word, root_end)) r.call(u.antepenult_accent, word, root_end);
  return true;
}

#define RESTORE_FINAL_ACCENT_USES(X)                       \
  X(Stream, inp, "inp")                                    \
  X(Stream, word, "word")                                  \
  X(Value, vow, "inp.letter_type=vow")                     \
  X(Value, acute, "inp.accent=acute")                      \
  X(Text, final_o, "diminutive.final_o")                   \
  X(Text, final_a, "diminutive.final_a")                   \
  X(Set, one_vowel_roots, "word_stage.final_accent_roots") \
  X(Short, restored, "restored_accent_pos")                \
  X(Short, final, "stress_pos_final")
RVM_USES(RestoreFinalAccentUses, RESTORE_FINAL_ACCENT_USES);

// avó, sofá, vovó: a root of two syllables or more that ends in o or a
// stresses it; a root of one (só, pó, chá) only when the set lists it.
bool restore_final_accent(rvm::Rule& r, const RestoreFinalAccentUses& u, PtrVar word, PtrVar root_end) {
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  const WordLetters w = word_from(r, u.inp, u.word, word.get(), a, b);
  const int end = letters_before(r, u.inp, w, root_end.get());
  const int last = end - 1;
  if (last < 0 || !letter_is(w, last, u.final_o, u.final_a)) return false;
  if (vowel_before(w, last, u.vow) < 0 && !w.in(u.one_vowel_roots, 0, end)) return false;
  a.set(r, w.mark_at(last));
  b.set(r, w.mark_at(end));
  r.mark(u.acute, a, b);
  return u.restored.set(r, static_cast<int32_t>(u.final.get(r)));
}

#define RESTORE_ANTEPENULT_ACCENT_USES(X)                     \
  X(Stream, inp, "inp")                                       \
  X(Stream, word, "word")                                     \
  X(Value, vow, "inp.letter_type=vow")                        \
  X(Value, acute, "inp.accent=acute")                         \
  X(Value, circ, "inp.accent=circ")                           \
  X(Text, final_o, "diminutive.final_o")                      \
  X(Text, final_a, "diminutive.final_a")                      \
  X(Text, acute_i, "antepenult.acute_before_final_i")         \
  X(Text, acute_c, "antepenult.acute_before_final_c")         \
  X(Text, circ_e, "antepenult.circ_vowel_e")                  \
  X(Text, circ_o, "antepenult.circ_vowel_o")                  \
  X(Text, circ_d, "antepenult.circ_before_final")             \
  X(Set, acute_stems, "word_stage.antepenult_acute_stems")    \
  X(Set, circ_stems, "word_stage.antepenult_circ_stems")      \
  X(Short, kind_acute, "accent_kind_acute")                   \
  X(Short, kind_circ, "accent_kind_circ")                     \
  X(Short, restored, "restored_accent_pos")                   \
  X(Short, antepenult, "stress_pos_antepenult")
RVM_USES(RestoreAntepenultAccentUses, RESTORE_ANTEPENULT_ACCENT_USES);

// rapidamente, praticamente, necessariamente: the adjective before the
// adverb ending was written rápida, prática, necessária. Roots in -ica
// and -ia take the acute; circumflexed stems (cômoda, cândida) and the
// other acute ones are listed.
bool restore_antepenult_accent(rvm::Rule& r, const RestoreAntepenultAccentUses& u, PtrVar word, PtrVar root_end) {
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  const WordLetters w = word_from(r, u.inp, u.word, word.get(), a, b);
  const int end = letters_before(r, u.inp, w, root_end.get());
  if (end < 1) return false;
  const bool final_vowel = letter_is(w, end - 1, u.final_o, u.final_a);
  const int stem = final_vowel ? end - 1 : end;
  int target = end;
  for (int found = 0; found < 3 && target >= 0; ++found) target = vowel_before(w, target, u.vow);
  if (target < 0) return false;
  // The cases in their order: the kind of accent, or none.
  const int16_t acute = u.kind_acute.get(r), circ = u.kind_circ.get(r);
  int16_t kind = 0;
  if (final_vowel && letter_is(w, end - 2, u.acute_i, u.acute_c))
    kind = acute;
  else if (letter_is(w, target, u.circ_e, u.circ_o) && w.in(u.circ_stems, 0, stem))
    kind = circ;
  else if (final_vowel && w.ends(end - 1, u.circ_d) && w.in(u.circ_stems, 0, stem))
    kind = circ;
  else if (w.in(u.acute_stems, 0, stem))
    kind = acute;
  if (kind == 0) return false;
  a.set(r, w.mark_at(target));
  b.set(r, w.mark_at(target + 1));
  r.mark(kind == circ ? u.circ : u.acute, a, b);
  return u.restored.set(r, static_cast<int32_t>(u.antepenult.get(r)));
}

#define STRIP_PREFIX_USES(X) X(Fences, fence, "word_stage.fence")
RVM_USES(StripPrefixUses, STRIP_PREFIX_USES);

// No prefix is split off a Portuguese word: the three prefix rules the
// shared morphology names answer no for every word.
bool strip_no_prefix(rvm::Rule&, const StripPrefixUses&, PtrVar, PtrVar, PtrVar, PtrVar) { return false; }

#define DISAMBIGUATE_NOUN_FROM_ADJ_USES(X)          \
  X(Fences, fence, "word_stage.phrase_fence")       \
  X(Stream, word, "word")                           \
  X(Stream, phrase, "inton_phr")                    \
  X(Value, prep, "word.category=prep")              \
  X(Value, verb, "word.category=verb")              \
  X(Value, det, "word.cat2=det")                    \
  X(Value, pro, "word.cat2=pro")                    \
  X(Value, poss, "word.subcat=poss")                \
  X(Value, num, "word.subcat=num")                  \
  X(Value, ser, "word.subcat=ser")                  \
  X(Value, estar, "word.subcat=estar")
RVM_USES(DisambiguateNounFromAdjUses, DISAMBIGUATE_NOUN_FROM_ADJ_USES);

// A copula before the word, before anything that opens a noun phrase,
// makes it the adjective (é travesso); a determiner, a preposition, a
// pronoun, a possessive, a number or a verb right before it makes it the
// noun.
bool disambiguate_noun_from_adj(rvm::Rule& r, const DisambiguateNounFromAdjUses& u, PtrVar word_pos) {
  if (word_pos.get() == 0) return false;
  for (uint32_t w = phrase_words::word_before(r, u.word, word_pos.get(), u.phrase); w != 0;
       w = phrase_words::word_before(r, u.word, rvm::tok_left(w), u.phrase)) {
    if (r.token_is(w, u.ser) || r.token_is(w, u.estar)) return false;
    if (r.token_is(w, u.prep) || r.token_is(w, u.det) || r.token_is(w, u.poss) || r.token_is(w, u.pro) ||
        r.token_is(w, u.num))
      break;
  }
  const uint32_t w = phrase_words::word_before(r, u.word, word_pos.get(), u.phrase);
  return w != 0 && (r.token_is(w, u.prep) || r.token_is(w, u.det) || r.token_is(w, u.poss) || r.token_is(w, u.pro) ||
                    r.token_is(w, u.num) || r.token_is(w, u.verb));
}

}  // namespace

RVM_SHARED(break_into_morphs);
RVM_SHARED(strip_suffix);
RVM_SHARED(strip_mente);
RVM_SHARED(suffixes);
RVM_SHARED(strip_plural_suffix);
RVM_SHARED(strip_diminutive);
RVM_SHARED(restore_final_accent);
RVM_SHARED(restore_antepenult_accent);
RVM_SHARED_AS(strip_nonlex_prefix, strip_no_prefix);
RVM_SHARED_AS(strip_prod_prefix, strip_no_prefix);
RVM_SHARED_AS(strip_other_prefix, strip_no_prefix);
RVM_SHARED(disambiguate_noun_from_adj);

}  // namespace ptbr::word_stage
