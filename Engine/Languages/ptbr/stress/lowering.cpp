// The opening of a stressed close e or o: the letter pass gives every
// unaccented mid vowel its close value, and here the stressed one of a
// word that no dictionary pronounced becomes open when its letters, its
// syllable count and the word lists say so.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/itit61/word_stage/word_stage.h"
#include "Engine/Languages/ptbr/stress/stress.h"

namespace ptbr::stress {
namespace {

using itit61::word_stage::tokens_from_to;
using rvm::PtrVar;
using rvm::ShortVar;
using rvm::use::Text;

// A word's letters as the lowering tests read them: where a mark falls
// among them, and whether the letters from one place up to another spell
// some strings one after the other.
struct Letters {
  const rvm::Rule& r;
  std::vector<uint32_t> t;

  std::size_t size() const { return t.size(); }
  // The number of letters before a mark of the input stream.
  std::size_t at(uint32_t mark) const {
    for (std::size_t i = 0; i < t.size(); ++i)
      if (rvm::tok_left(t[i]) == mark) return i;
    return t.size();
  }
  bool spells(std::size_t from, std::size_t to, std::initializer_list<const Text*> xs) const {
    std::size_t k = from;
    for (const Text* x : xs) {
      const auto n = static_cast<std::size_t>(x->count);
      if (k + n > to || !lang_common::phrasing::phrase_words::spells_at(r, t, k, *x)) return false;
      k += n;
    }
    return k == to;
  }
  bool is(std::size_t i, const rvm::use::Value& v) const { return i < t.size() && r.token_is(t[i], v); }
  bool named(std::size_t i, const Text& x) const { return i < t.size() && r.token_named(t[i], x); }
};

Letters letters_of(const rvm::Rule& r, int32_t inp, uint32_t word, uint32_t end) {
  return Letters{r, tokens_from_to(r, inp, word, end)};
}

// The input stream's place of a mark of any stream (at it or left of it).
uint32_t on_inp(const rvm::Rule& r, int32_t inp, uint32_t mark) {
  return mark == 0 ? 0 : r.context(mark, inp, rvm::leftwards);
}

#define E_LOWERING_USES(X)                                  \
  X(Stream, inp, "inp")                                     \
  X(Value, con, "inp.letter_type=con")                      \
  X(Short, root_sylls, "word_syll_count")                   \
  X(Text, e1, "e_lowering.l")                               \
  X(Text, e2, "e_lowering.x_final")                               \
  X(Text, e3, "e_lowering.z")                               \
  X(Text, e4, "e_lowering.x")                               \
  X(Text, e5, "e_lowering.s")                               \
  X(Text, e6, "e_lowering.c")                               \
  X(Text, f1, "e_lowering.a")                               \
  X(Text, f2, "e_lowering.e")                               \
  X(Text, p1, "e_lowering.sm")                              \
  X(Text, p2, "e_lowering.za")                              \
  X(Text, p3, "e_lowering.br")                              \
  X(Text, p4, "e_lowering.ve")                              \
  X(Text, t, "e_lowering.lho")                              \
  X(Text, h, "e_lowering.h")                                \
  X(Set, close_two_stems, "e_lowering.close_two_syllable_stems")       \
  X(Set, close_two_roots, "e_lowering.close_two_syllable_roots")       \
  X(Set, close_cluster_stems, "e_lowering.close_cluster_stems")        \
  X(Set, close_cluster_roots, "e_lowering.close_cluster_roots")        \
  X(Set, close_el_roots, "e_lowering.close_el_roots")                  \
  X(Set, open_stems, "e_lowering.open_stems")                          \
  X(Set, open_roots, "e_lowering.open_roots")
RVM_USES(ELoweringUses, E_LOWERING_USES);

// A stressed close e of a word that is no verb: the first case that holds
// decides (succeeding lowers it). Its ending is the letters after it up
// to the root's end.
bool nonverb_e_lowering(rvm::Rule& r, const ELoweringUses& u, PtrVar word, PtrVar after_vowel, PtrVar stem_end,
                        PtrVar root_end, PtrVar) {
  const Letters l = letters_of(r, u.inp, word.get(), root_end.get());
  const std::size_t k = l.at(on_inp(r, u.inp, after_vowel.get())), n = l.size();
  if (k == 0 || k > n) return false;
  auto ending = [&](std::initializer_list<const Text*> xs) { return l.spells(k, n, xs); };
  auto stem_in = [&](const rvm::use::Set& s) { return r.in_set(s, u.inp, word, stem_end); };
  auto root_in = [&](const rvm::use::Set& s) { return r.in_set(s, u.inp, word, root_end); };
  if (ending({&u.e1})) return true;                       // papel
  if (ending({&u.e2})) return true;                       // telex
  if (ending({&u.e3})) return false;                      // talvez
  if (ending({&u.t})) return false;                       // conselho
  if (u.root_sylls.get(r) == 2) return !(stem_in(u.close_two_stems) || root_in(u.close_two_roots));
  if ((l.is(k, u.con) && l.is(k + 1, u.con) && !l.named(k + 1, u.h)) || l.named(k, u.e4))
    return !(l.spells(k, k + 2, {&u.p1}) || stem_in(u.close_cluster_stems) || root_in(u.close_cluster_roots));
  if (ending({&u.e1, &u.f1}) || ending({&u.e1, &u.f2})) return !root_in(u.close_el_roots);  // janela
  if (ending({&u.p2})) return false;                                                      // tristeza
  if (ending({&u.e5, &u.f1}) || ending({&u.e5, &u.f2})) return false;                     // empresa
  if (ending({&u.e6, &u.f1}) || ending({&u.e6, &u.f2})) return true;                      // biblioteca
  if (k >= 3 && l.spells(k - 3, k - 1, {&u.p3}) && ending({&u.p4})) return true;          // breve
  return stem_in(u.open_stems) || root_in(u.open_roots);
}

#define O_LOWERING_USES(X)                                  \
  X(Stream, inp, "inp")                                     \
  X(Value, con, "inp.letter_type=con")                      \
  X(Short, root_sylls, "word_syll_count")                   \
  X(Text, e1, "o_lowering.r")                               \
  X(Text, e2, "o_lowering.ra")                              \
  X(Text, ef, "o_lowering.o")                               \
  X(Text, eg, "o_lowering.e")                               \
  X(Text, e4, "o_lowering.post")                            \
  X(Text, e5a, "o_lowering.t")                              \
  X(Text, e5b, "o_lowering.z")                              \
  X(Text, e5c, "o_lowering.a")                              \
  X(Text, e6, "o_lowering.rte")                             \
  X(Text, e9, "o_lowering.ca")                              \
  X(Texts, before_final, "o_lowering.d o_lowering.c o_lowering.v o_lowering.b") \
  X(Set, open_r_stems, "o_lowering.open_r_stems")                       \
  X(Set, close_consonant_words, "o_lowering.close_consonant_words")     \
  X(Set, metaphony_stems, "o_lowering.metaphony_stems")                 \
  X(Set, close_rte_words, "o_lowering.close_rte_words")                 \
  X(Set, close_two_stems, "o_lowering.close_two_syllable_stems")        \
  X(Set, close_two_words, "o_lowering.close_two_syllable_words")        \
  X(Set, close_z_words, "o_lowering.close_z_words")                     \
  X(Set, close_t_stems, "o_lowering.close_t_stems")                     \
  X(Set, close_t_words, "o_lowering.close_t_words")                     \
  X(Set, close_final_words, "o_lowering.close_final_words")             \
  X(Set, open_stems, "o_lowering.open_stems")                           \
  X(Set, open_words, "o_lowering.open_words")
RVM_USES(OLoweringUses, O_LOWERING_USES);

// A stressed close o of a word that is no verb: the first case that holds
// decides (succeeding lowers it). The ending is the letters after the o up
// to the span's end; the stem ends before the word's final o or a.
bool nonverb_o_lowering(rvm::Rule& r, const OLoweringUses& u, PtrVar word, PtrVar vowel_end, PtrVar final_vowel,
                        PtrVar span_end, PtrVar word_end) {
  const Letters l = letters_of(r, u.inp, word.get(), span_end.get());
  const std::size_t k = l.at(on_inp(r, u.inp, vowel_end.get())), n = l.size();
  if (k == 0 || k > n) return false;
  const std::size_t f = l.at(on_inp(r, u.inp, final_vowel.get()));
  auto ending = [&](std::initializer_list<const Text*> xs) { return l.spells(k, n, xs); };
  auto stem_in = [&](const rvm::use::Set& s) { return r.in_set(s, u.inp, word, final_vowel); };
  auto word_in = [&](const rvm::use::Set& s) { return r.in_set(s, u.inp, word, span_end); };
  const bool suffix_follows = span_end.get() != word_end.get();
  if (ending({&u.e1})) return stem_in(u.open_r_stems);                              // melhor
  if (ending({&u.e2}) && stem_in(u.open_r_stems)) return true;                      // melhora
  if (n == k + 1 && l.is(k, u.con)) return !word_in(u.close_consonant_words);       // farol
  // A final o whose stem opens its o before a plural (posto, postos; ovo,
  // ovos).
  const bool final_o = l.named(f, u.ef);
  if (final_o && ((f >= 4 && l.spells(f - 4, f, {&u.e4})) || stem_in(u.metaphony_stems))) return suffix_follows;
  if (ending({&u.e5a, &u.e5c}) || ending({&u.e5b, &u.e5c})) return true;            // derrota
  if (ending({&u.e6})) return !word_in(u.close_rte_words);                          // forte
  if (u.root_sylls.get(r) == 2) return !(stem_in(u.close_two_stems) || word_in(u.close_two_words));
  if (ending({&u.e5b})) return final_o ? suffix_follows : !word_in(u.close_z_words);
  if (ending({&u.e9})) return true;                                                 // pipoca
  if (ending({&u.e5a, &u.ef}) || ending({&u.e5a, &u.eg}))                           // pacote
    return !(stem_in(u.close_t_stems) || word_in(u.close_t_words));
  for (const Text& x : u.before_final)
    if (ending({&x, &u.ef}) || ending({&x, &u.eg})) return !word_in(u.close_final_words);
  return stem_in(u.open_stems) || word_in(u.open_words);
}

#define VERB_LOWERING_USES(X)                               \
  X(Stream, inp, "inp")                                     \
  X(Value, con, "inp.letter_type=con")                      \
  X(Short, mid_e, "mid_vowel_e")                            \
  X(Text, r_ending, "verb_lowering.r")                      \
  X(Text, mo, "verb_lowering.mo")                           \
  X(Text, o, "verb_lowering.o")                             \
  X(Set, open_e_first_person, "verb_lowering.open_e_first_person")   \
  X(Set, close_e, "verb_lowering.close_e")                           \
  X(Set, close_o_first_person, "verb_lowering.close_o_first_person") \
  X(Set, close_o, "verb_lowering.close_o")
RVM_USES(VerbLoweringUses, VERB_LOWERING_USES);

// A stressed close e or o of a verb's stem. An infinitive's -er or -or
// and the -emos, -omos of the first plural keep it close; otherwise the
// stem (up to the consonants after the vowel) decides: the first person's
// -o opens an e only in the listed stems and an o in every stem but the
// listed ones; the other forms open both but in the listed stems.
bool verb_stem_vowel_lowering(rvm::Rule& r, const VerbLoweringUses& u, PtrVar word, PtrVar, PtrVar after_vowel,
                              PtrVar word_end, ShortVar kind) {
  const Letters l = letters_of(r, u.inp, word.get(), word_end.get());
  const std::size_t k = l.at(on_inp(r, u.inp, after_vowel.get())), n = l.size();
  if (k == 0 || k > n) return false;
  if (l.spells(k, n, {&u.r_ending})) return false;
  if (k + 2 <= n && l.spells(k, k + 2, {&u.mo})) return false;
  std::size_t j = k;
  while (l.is(j, u.con)) ++j;
  if (j == k) return false;
  const PtrVar stem_end = r.ptr_local(j < n ? rvm::tok_left(l.t[j]) : rvm::tok_right(l.t[n - 1]));
  auto stem_in = [&](const rvm::use::Set& s) { return r.in_set(s, u.inp, word, stem_end); };
  const bool first_person = l.spells(j, n, {&u.o});
  if (kind.get() == u.mid_e.get(r)) return first_person ? stem_in(u.open_e_first_person) : !stem_in(u.close_e);
  return first_person ? !stem_in(u.close_o_first_person) : !stem_in(u.close_o);
}

#define MID_VOWEL_USES(X)                                   \
  X(Fences, fence, "syllables.fence")                       \
  X(Stream, inp, "inp")                                     \
  X(Stream, phone, "phone")                                 \
  X(Stream, syllable, "syllable")                           \
  X(Stream, word, "word")                                   \
  X(Field, syllable_value, "syllable.name")                 \
  X(Value, vow, "phone.class=vow")                          \
  X(Value, glide, "phone.manner_of_artic=glid")             \
  X(Value, no_accent, "inp.accent=none")                    \
  X(Value, verb, "word.category=verb")                      \
  X(Value, inf, "word.cat2=inf")                            \
  X(Short, dict_pron, "root_found")                         \
  X(Short, true_val, "true_val")                            \
  X(Short, mid_e, "mid_vowel_e")                            \
  X(Short, mid_o, "mid_vowel_o")                            \
  X(Text, close_e, "lowering.close_e")                      \
  X(Text, close_o, "lowering.close_o")                      \
  X(Text, open_e, "lowering.open_e")                        \
  X(Text, open_o, "lowering.open_o")                        \
  X(Text, nh, "lowering.nh")                                \
  X(Text, o_letter, "lowering.o")                           \
  X(Text, m, "lowering.m")                                  \
  X(Text, n, "lowering.n")                                  \
  X(Rule, verb_lowering, "verb_stem_vowel_lowering")        \
  X(Rule, e_lowering, "nonverb_e_lowering")                 \
  X(Rule, o_lowering, "nonverb_o_lowering")
RVM_USES(MidVowelUses, MID_VOWEL_USES);

// The stressed vowel is the last vowel of the last stressed syllable up
// to the root's end. Only a close e or o is tested, and not one written
// with an accent, nor one before a glide or a vowel, nor one before nh or
// an o before m or n (tenho, fome); the predicate of its kind decides.
bool mid_vowel_lowering(rvm::Rule& r, const MidVowelUses& u, PtrVar word, PtrVar stem_end, PtrVar root_end,
                        PtrVar word_end) {
  if (u.dict_pron.get(r) == u.true_val.get(r)) return true;
  const uint32_t start = word.get(), root = root_end.get();
  if (start == 0 || root == 0) return true;
  uint32_t edge = 0;
  for (const uint32_t s : tokens_from_to(r, u.syllable, start, root))
    if (r.field(s, u.syllable_value) != 0) edge = rvm::tok_right(s);
  if (edge == 0) return true;
  const std::vector<uint32_t> phones = tokens_from_to(r, u.phone, start, word_end.get());
  const std::size_t upto = tokens_from_to(r, u.phone, start, edge).size();
  std::size_t v = std::min(upto, phones.size());
  bool found = false;
  while (!found && v > 0) found = r.token_is(phones[--v], u.vow);
  if (!found) return true;
  const uint32_t vowel = phones[v];
  const bool e = r.token_named(vowel, u.close_e);
  if (!e && !r.token_named(vowel, u.close_o)) return true;
  const uint32_t letter = r.next_token(on_inp(r, u.inp, rvm::tok_right(vowel)), u.inp, rvm::leftwards);
  if (letter == 0 || !r.token_is(letter, u.no_accent)) return true;
  const uint32_t next = v + 1 < phones.size() ? phones[v + 1] : 0;
  if (r.token_is(next, u.glide) || r.token_is(next, u.vow)) return true;
  const Letters l = letters_of(r, u.inp, start, word_end.get());
  const std::size_t k = l.at(rvm::tok_left(letter));
  if (k < l.size() && l.spells(k + 1, std::min(k + 3, l.size()), {&u.nh})) return true;
  if (l.named(k, u.o_letter) && (l.named(k + 1, u.m) || l.named(k + 1, u.n))) return true;
  const PtrVar before = r.ptr_local(rvm::tok_left(vowel)), after = r.ptr_local(rvm::tok_right(vowel));
  // A word the letter pass left no stem end (none was set) has its root
  // for its stem.
  const PtrVar stem = r.ptr_local(stem_end.get() != 0 ? stem_end.get() : root);
  const uint32_t w = r.token_after(start, u.word);
  bool lower;
  if (r.token_is(w, u.verb) || r.token_is(w, u.inf)) {
    const ShortVar kind = r.short_local(e ? u.mid_e.get(r) : u.mid_o.get(r));
    lower = r.call(u.verb_lowering, word, before, after, word_end, kind);
  } else {
    lower = r.call(e ? u.e_lowering : u.o_lowering, word, after, stem, root_end, word_end);
  }
  if (lower) r.insert(e ? u.open_e : u.open_o, before, after);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(nonverb_e_lowering, 1);
RVM_SHARED_LOCALS(nonverb_o_lowering, 1);
RVM_SHARED_LOCALS(verb_stem_vowel_lowering, 1);
RVM_SHARED_LOCALS(mid_vowel_lowering, 4);

}  // namespace ptbr::stress
