// Whether the consonant letters at a word's edges could be said as
// French: the onset test, the word-end test and the final pairs. The
// acronym test asks them, and a run of capitals whose edge no French word
// could have is spelled. Both tests read the letters of the input
// stream, never phones, change nothing and look past the word's edge when
// the word is short; a missing character (the text's start or end) is
// neither a vowel nor a consonant.
#include <cstdint>

#include "Engine/Languages/frfr61/letters/letters_rules.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::letters {
namespace clusters {
namespace {

using rvm::PtrVar;
using rvm::use::Text;
using rvm::use::Texts;

// The characters right of a position (reading rightwards) or left of it
// (leftwards), nearest first; 0 past the text's end.
template <std::size_t N>
void chars_from(const rvm::Rule& r, int32_t inp, uint32_t at, rvm::Dir d, uint32_t (&out)[N]) {
  for (uint32_t& t : out) {
    t = at == 0 ? 0 : r.next_token(at, inp, d);
    at = t == 0 ? 0 : (d == rvm::rightwards ? rvm::tok_right(t) : rvm::tok_left(t));
  }
}

// The name of the k-th letter of a literal that lists letters in a row.
inline int32_t letter_of(const Text& t, int k) { return t.data()[k]; }

// Whether the letters hold, in order, the literal's letters from place k
// on (count of them).
bool spells(const rvm::Rule& r, int32_t inp, const uint32_t* tokens, const Text& list, int k, int count) {
  for (int i = 0; i < count; ++i)
    if (tokens[i] == 0 || r.token_name(tokens[i], inp) != letter_of(list, k + i)) return false;
  return true;
}

#define INITIAL_CONS_USES(X)                  \
  X(Stream, inp, "inp")                       \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Value, con, "inp.letter_type=con")        \
  X(Value, glid, "inp.letter_type=glid")      \
  X(Text, never_first, "cluster.never_first") \
  X(Text, needs_vowel, "cluster.needs_vowel") \
  X(Text, its_vowel, "cluster.its_vowel")     \
  X(Text, pairs, "cluster.onset_pairs")       \
  X(Text, triples, "cluster.onset_triples")
RVM_USES(InitialConsUses, INITIAL_CONS_USES);

// The onset lists hold their onsets one after the other, two or three
// letters each, so the body reads them by place.
bool listed(const rvm::Rule& r, int32_t inp, const uint32_t* run, const Text& list, int size) {
  for (int k = 0; k + size <= list.count; k += size)
    if (spells(r, inp, run, list, k, size)) return true;
  return false;
}

bool fren_legal_initial_cons(rvm::Rule& r, const InitialConsUses& u, PtrVar p) {
  uint32_t c[5] = {};
  chars_from(r, u.inp, p.get(), rvm::rightwards, c);
  const auto is = [&](uint32_t t, const rvm::use::Value& v) { return t != 0 && r.token_is(t, v); };
  const auto named = [&](uint32_t t, const Text& l) { return t != 0 && r.token_name(t, u.inp) == letter_of(l, 0); };
  if (c[0] == 0) return false;
  // A consonant before a doubled character ("LLA", "KOO") is no French
  // onset, whatever stands after the word.
  if (is(c[0], u.con) && c[1] != 0 && c[2] != 0 && r.token_name(c[1], u.inp) == r.token_name(c[2], u.inp)) return false;
  if (named(c[0], u.never_first)) return false;
  if (named(c[0], u.needs_vowel) && !named(c[1], u.its_vowel)) return false;
  if (!is(c[0], u.vow) && (is(c[1], u.vow) || is(c[1], u.glid))) return true;
  // The whole run of consonants must be a listed onset; no shorter part of
  // it is tried.
  int run = 0;
  while (run < 4 && is(c[run], u.con)) ++run;
  if (run == 2) return listed(r, u.inp, c, u.pairs, 2);
  if (run == 3) return listed(r, u.inp, c, u.triples, 3);
  return false;
}

#define FINAL_PAIR_USES(X)        \
  X(Stream, inp, "inp")           \
  X(Value, con, "inp.letter_type=con") \
  X(Texts, patterns, kFinalPairPatterns)
// Each pattern is the letter before the last, then the last letters it
// may be followed by; the patterns are tried in the order named.
constexpr char kFinalPairPatterns[] =
    "final_pair.n final_pair.t final_pair.l final_pair.f final_pair.c final_pair.p final_pair.r final_pair.s "
    "final_pair.m";
RVM_USES(FinalPairUses, FINAL_PAIR_USES);

bool fren_legal_final_cons_pair(rvm::Rule& r, const FinalPairUses& u, PtrVar q) {
  uint32_t l[4] = {};
  chars_from(r, u.inp, q.get(), rvm::leftwards, l);
  const auto con = [&](uint32_t t) { return t != 0 && r.token_is(t, u.con); };
  if (con(l[0]) && con(l[1]) && con(l[2]) && l[3] != 0) return false;
  if (l[0] == 0 || l[1] == 0) return false;
  const int32_t last = r.token_name(l[0], u.inp), before = r.token_name(l[1], u.inp);
  for (const Text& pattern : u.patterns) {
    bool in_group = false;
    for (int k = 1; k < pattern.count && !in_group; ++k) in_group = letter_of(pattern, k) == last;
    // A last letter of the group with another letter before it goes on to
    // the next pattern.
    if (in_group && letter_of(pattern, 0) == before) return true;
  }
  return false;
}

#define FINAL_CONS_USES(X)                  \
  X(Stream, inp, "inp")                     \
  X(Value, con, "inp.letter_type=con")      \
  X(Text, plural, "cluster.plural")         \
  X(Text, not_before_plural, "cluster.not_before_plural") \
  X(Texts, endings, kFixedEndings)          \
  X(Rule, pair, "fren_legal_final_cons_pair")
constexpr char kFixedEndings[] =
    "final_ending.ght final_ending.mpt final_ending.nct final_ending.rst final_ending.sch final_ending.tch "
    "final_ending.ps";
RVM_USES(FinalConsUses, FINAL_CONS_USES);

bool fren_legal_word_final_cons(rvm::Rule& r, const FinalConsUses& u, PtrVar p) {
  uint32_t l[5] = {};
  chars_from(r, u.inp, p.get(), rvm::leftwards, l);
  const auto con = [&](uint32_t t) { return t != 0 && r.token_is(t, u.con); };
  const auto named = [&](uint32_t t, const Text& x) { return t != 0 && r.token_name(t, u.inp) == letter_of(x, 0); };
  const auto stands = [&](uint32_t t) { return t != 0 && !con(t); };
  // One consonant after anything else.
  if (con(l[0]) && stands(l[1])) return true;
  // A consonant and the plural letter, after anything else.
  const bool plural = named(l[0], u.plural);
  if (plural && con(l[1]) && !named(l[1], u.not_before_plural) && stands(l[2])) return true;
  // A listed pair, with the plural letter after it or not.
  const PtrVar e = r.ptr_local();
  for (int skip = plural ? 1 : 0; skip >= 0; --skip) {
    const uint32_t* before = l + skip;
    if (!(con(before[0]) && con(before[1]) && stands(before[2]))) continue;
    e.set(r, skip == 1 ? rvm::tok_left(l[0]) : p.get());
    if (r.call(u.pair, e)) return true;
  }
  // A fixed ending, whatever stands before it.
  for (const Text& ending : u.endings) {
    if (ending.count > 4) continue;
    uint32_t tail[4] = {};
    for (int k = 0; k < ending.count; ++k) tail[k] = l[ending.count - 1 - k];
    if (spells(r, u.inp, tail, ending, 0, ending.count)) return true;
  }
  return false;
}

}  // namespace
}  // namespace clusters

RVM_SHARED_AS(fren_legal_initial_cons, clusters::fren_legal_initial_cons);
RVM_SHARED_AS(fren_legal_final_cons_pair, clusters::fren_legal_final_cons_pair);
RVM_SHARED_AS(fren_legal_word_final_cons, clusters::fren_legal_word_final_cons);

}  // namespace frfr61::letters
