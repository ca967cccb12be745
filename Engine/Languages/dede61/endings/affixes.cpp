// The inflection and suffix dictionaries: a candidate ending that is
// listed gets its phones and its morph, the root is narrowed to the
// ending's start (the caller's end pointer too) and the ending counted; a
// consonant-initial suffix with a vowel starts a syllable of its own.
#include "Engine/Languages/dede61/endings/affixes.inc"
#include "Engine/Languages/dede61/endings/endings.h"

namespace dede61::endings {
namespace {

using rvm::PtrVar;

#define INFLECTION_USE(X, a) X(Action, a_##a, "ger_inflections:" #a) X(Text, p_##a, "inflection." #a)
#define SUFFIX_USE(X, a) X(Action, a_##a, "ger_suffixes:" #a) X(Text, p_##a, "suffix." #a)
#define SUFFIX_CHOICE_USE(X, a, kind) \
  X(Action, a_##a, "ger_suffixes:" #a) X(Text, pa_##a, "suffix." #a ".a") X(Text, pb_##a, "suffix." #a ".b")

// After a hit: the root and the caller's end stand at the affix's start,
// and the affix is counted.
template <class U>
void narrow(rvm::Rule& r, const U& u, const PtrVar& start, const PtrVar& end) {
  u.scratch_end.set(r, start.get());
  u.root_end.set(r, start.get());
  end.set(r, start.get());
  u.count.set(r, static_cast<int16_t>(u.count.get(r) + 1));
}

#define INFLECTIONS_USES(X)                   \
  X(Stream, inp, "inp")                       \
  X(Stream, morph, "morph")                   \
  X(Dictionary, dict, "ger_inflections")      \
  X(Ptr, scratch_start, "scratch_span_start") \
  X(Ptr, scratch_end, "scratch_span_end")     \
  X(Ptr, root_end, "root_end")                \
  X(Short, count, "infl_count")               \
  X(Text, morph_infl, "affix.infl")           \
  DEDE61_INFLECTION_ACTIONS(INFLECTION_USE, X)
RVM_USES(InflectionsUses, INFLECTIONS_USES);

bool ger_inflections(rvm::Rule& r, const InflectionsUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  const int32_t code = r.lookup(u.dict, start, end);
  if (code < 0) return false;
  const rvm::use::Text* phones = nullptr;
#define INFLECTION_PICK(X, a) \
  if (u.a_##a == code) phones = &u.p_##a;
  DEDE61_INFLECTION_ACTIONS(INFLECTION_PICK, -)
#undef INFLECTION_PICK
  if (phones == nullptr) return false;
  u.scratch_start.set(r, start.get());
  u.scratch_end.set(r, end.get());
  if (!r.insert(*phones, u.scratch_start, u.scratch_end)) return false;
  if (!r.insert(u.morph_infl, u.scratch_start, u.scratch_end)) return false;
  narrow(r, u, start, end);
  return true;
}

#define SUFFIXES_USES(X)                        \
  X(Stream, inp, "inp")                         \
  X(Stream, morph, "morph")                     \
  X(Stream, syllable, "syllable")               \
  X(Stream, word, "word")                       \
  X(Dictionary, dict, "ger_suffixes")           \
  X(Ptr, scratch_start, "scratch_span_start")   \
  X(Ptr, scratch_end, "scratch_span_end")       \
  X(Ptr, root_end, "root_end")                  \
  X(Ptr, word_end, "word_end")                  \
  X(Ptr, whole_word_end, "whole_word_end")      \
  X(Short, count, "suffix_count")               \
  X(Value, vow, "inp.letter_type=vow")          \
  X(Value, con, "inp.letter_type=con")          \
  X(Text, before_l, "suffix.ig_before_l")       \
  X(Text, before_r, "suffix.ig_before_r")       \
  X(Text, morph_suf, "affix.suf")               \
  DEDE61_SUFFIX_ACTIONS(SUFFIX_USE, X)          \
  DEDE61_SUFFIX_CHOICES(SUFFIX_CHOICE_USE, X)
RVM_USES(SuffixesUses, SUFFIXES_USES);

// The kinds of a suffix of two readings: word_part reads the second one
// before a vowel or the two letters of suffix.ig_before, inside the word
// part only; vowel before a vowel, wherever it stands.
constexpr bool kWithinPart_word_part = true;
constexpr bool kWithinPart_vowel = false;

bool ger_suffixes(rvm::Rule& r, const SuffixesUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  const int32_t code = r.lookup(u.dict, start, end);
  if (code < 0) return false;
  const rvm::use::Text* phones = nullptr;
#define SUFFIX_PICK(X, a) \
  if (u.a_##a == code) phones = &u.p_##a;
  DEDE61_SUFFIX_ACTIONS(SUFFIX_PICK, -)
#undef SUFFIX_PICK
#define SUFFIX_CHOOSE(X, a, kind)                                                      \
  if (u.a_##a == code) {                                                               \
    bool second;                                                                       \
    if (kWithinPart_##kind) {                                                          \
      const Tail part(r, u.inp, u.morph, end.get(), u.word_end.get(r), u.word);                \
      const int n = part.size();                                                       \
      second = part.after() > 0 &&                                                     \
               (part.is(n, u.vow) || part.begins(n, u.before_l) || part.begins(n, u.before_r)); \
    } else {                                                                           \
      const Tail word(r, u.inp, u.morph, end.get(), u.whole_word_end.get(r), u.word);          \
      second = word.is(word.size(), u.vow);                                            \
    }                                                                                  \
    phones = second ? &u.pb_##a : &u.pa_##a;                                           \
  }
  DEDE61_SUFFIX_CHOICES(SUFFIX_CHOOSE, -)
#undef SUFFIX_CHOOSE
  if (phones == nullptr) return false;
  u.scratch_start.set(r, start.get());
  u.scratch_end.set(r, end.get());
  if (!r.insert(*phones, u.scratch_start, u.scratch_end)) return false;
  r.fence({u.morph});
  if (!r.insert(u.morph_suf, u.scratch_start, u.scratch_end)) return false;
  // A suffix that begins with consonants before a vowel starts a syllable;
  // one that begins with a vowel lets the root's last consonant begin its
  // syllable.
  const Tail from(r, u.inp, u.morph, start.get(), u.whole_word_end.get(r), u.word);
  const int s = from.size();
  int i = 0;
  while (from.is(s + i, u.con)) ++i;
  if (i > 0 && from.is(s + i, u.vow)) r.add_mark(u.syllable, start);
  narrow(r, u, start, end);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(ger_inflections, 8);
RVM_SHARED_LOCALS(ger_suffixes, 12);

}  // namespace dede61::endings
