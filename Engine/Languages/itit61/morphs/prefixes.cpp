// Productive prefixes: a prefix spelling at the root's start is split off
// when the rest can begin an Italian word and is no word that must stay
// whole, and, for the short spellings that begin many unprefixed words
// (ri, pre, dis), only when the word's beginning is one the prefix is
// known to make. sopra and sovra take the first of a doubled consonant
// after them. The one-syllable test serves the enclitics and the letter
// and stress rules too.
#include "Engine/Languages/itit61/morphs/morphs.h"
#include "Engine/Languages/itit61/morphs/prefixes.inc"

namespace itit61::morphs {
namespace {

using rvm::PtrVar;

// The beginnings of the word that confirm a prefix or call for
// confirmation are at least this many letters long.
constexpr std::size_t kShortestBeginning = 3;

#define STRIP_ITAL_PREFIXES_USES(X)                     \
  X(Stream, inp, "inp")                                 \
  X(Value, con, "inp.letter_type=con")                  \
  X(Texts, spellings, ITIT61_PREFIX_SPELLINGS)          \
  X(Texts, marked, ITIT61_MARKED_PREFIXES)              \
  X(Text, special_p, "prefixes.special_p")              \
  X(Text, special_v, "prefixes.special_v")              \
  X(Set, never_after, "morphs.verb_endings")     \
  X(Set, doubtful, "morphs.prefix_doubtful_beginnings") \
  X(Set, confirming, "morphs.prefix_confirming_beginnings") \
  X(Rule, one_syllable, "one_ital_syllable")            \
  X(Rule, legal_onset, "ital_legal_initial_cons")       \
  X(Rule, not_prefixable, "is_not_prfxable")            \
  X(Rule, prefix, "prod_prefixes")
RVM_USES(StripItalPrefixesUses, STRIP_ITAL_PREFIXES_USES);

bool same_literal(const rvm::use::Text& a, const rvm::use::Text& b) {
  if (a.count != b.count) return false;
  for (int i = 0; i < a.count; ++i)
    if (a.data()[i] != b.data()[i]) return false;
  return true;
}

bool strip_ital_prefixes(rvm::Rule& r, const StripItalPrefixesUses& u, PtrVar root_start, PtrVar root_end,
                         PtrVar word_start, PtrVar word_end) {
  if (r.call(u.one_syllable, word_start, word_end)) return false;
  const Letters w(r, u.inp, word_start.get(), word_end.get());
  const int p0 = w.place_of(root_start.get()), re = w.place_of(root_end.get());
  if (p0 < 0 || re < 0) return true;
  const std::size_t P0 = static_cast<std::size_t>(p0), RE = static_cast<std::size_t>(re);
  // The first spelling of the list that the letters from the root's start
  // spell is the prefix; no other is tried, whatever follows decides.
  const rvm::use::Text* spelling = nullptr;
  for (const rvm::use::Text& s : u.spellings)
    if (P0 + static_cast<std::size_t>(s.count) <= RE && w.spells(P0, s)) {
      spelling = &s;
      break;
    }
  if (spelling == nullptr) return true;
  std::size_t P = P0 + static_cast<std::size_t>(spelling->count);
  auto special_before = [&](std::size_t k) { return w.spells_before(k, u.special_p) || w.spells_before(k, u.special_v); };
  auto doubled_at = [&](std::size_t k) { return k + 1 < w.size() && w.is(k, u.con) && w.name(k) == w.name(k + 1); };
  if (special_before(P) && doubled_at(P)) ++P;
  if (P >= RE) return false;
  bool all_consonants = true;
  for (std::size_t k = P; k < RE; ++k) all_consonants = all_consonants && w.is(k, u.con);
  if (all_consonants || RE - P == 1) return false;
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  a.set(r, w.mark(P));
  if (w.is(P, u.con) && !r.call(u.legal_onset, a)) return false;
  if (in_set_between(r, u.never_after, u.inp, a, b, w.mark(P), word_end.get())) return false;
  a.set(r, w.mark(P));
  b.set(r, root_end.get());
  if (r.call(u.not_prefixable, a, b)) return false;
  // The word's beginnings from the prefix's start, longest first.
  auto some_beginning_in = [&](const rvm::use::Set& set) {
    for (std::size_t k = w.size(); k >= P0 + kShortestBeginning; --k)
      if (in_set_between(r, set, u.inp, a, b, w.mark(P0), w.mark(k))) return true;
    return false;
  };
  bool marked = false;
  for (const rvm::use::Text& m : u.marked) marked = marked || same_literal(m, *spelling);
  if (marked) {
    if (!some_beginning_in(u.confirming)) return false;
  } else if (some_beginning_in(u.doubtful)) {
    if (!some_beginning_in(u.confirming)) return false;
  } else if (P > 0 && w.is(P - 1, u.con) && special_before(P - 1)) {
    // The doubled consonant goes back to the prefix, which says it.
    --P;
  }
  a.set(r, w.mark(P0));
  b.set(r, w.mark(P));
  r.call(u.prefix, a, b);
  root_start.set(r, b.get());
  return true;
}

#define PREFIX_ROW(X, a) X(Action, a_##a, "morphs.prefixes:" #a) X(Text, p_##a, "prefixes." #a)
#define PROD_PREFIXES_USES(X)                        \
  X(Stream, inp, "inp")                              \
  X(Stream, phone, "phone")                          \
  X(Stream, word, "word")                            \
  X(Field, phon_form, "inp.phon_form")               \
  X(Value, con, "inp.letter_type=con")               \
  ITIT61_MORPH_DICTIONARY_USES(X, "morphs.prefixes") \
  X(Text, morph, "morphs.pre")                       \
  X(Text, dis_voiced, "prefixes.dis_voiced")         \
  X(Text, dis_voicing, "prefixes.dis_voicing")       \
  X(Text, double_c, "prefixes.double_c")             \
  X(Text, double_g, "prefixes.double_g")             \
  X(Text, double_z, "prefixes.double_z")             \
  X(Text, front_vowels, "prefixes.front_vowels")     \
  X(Text, c_front, "prefixes.c_front")               \
  X(Text, g_front, "prefixes.g_front")               \
  X(Text, z_double, "prefixes.z_double")             \
  ITIT61_PREFIXES(PREFIX_ROW, X)
RVM_USES(ProdPrefixesUses, PROD_PREFIXES_USES);

bool prod_prefixes(rvm::Rule& r, const ProdPrefixesUses& u, PtrVar start, PtrVar end) {
  const int32_t code = look_up(r, u, start, end);
  if (code < 0) return false;
  const rvm::use::Text* phones = nullptr;
  ITIT61_PREFIXES(ITIT61_PHONES_OF, X)
  if (phones == nullptr) return false;
  // What follows the prefix inside its word.
  const uint32_t w = r.next_token(r.context(start.get(), u.word, rvm::Dir::left), u.word);
  const Letters rest(r, u.inp, end.get(), w == 0 ? end.get() : rvm::tok_right(w));
  if (code == u.a_dis && rest.one_of(0, u.dis_voicing)) phones = &u.dis_voiced;
  if (!r.insert(*phones, u.dict_start, u.dict_end)) return false;
  const bool doubling = code == u.a_sopra || code == u.a_sovra;
  if (doubling && rest.size() >= 2 && rest.is(0, u.con) && rest.name(0) == rest.name(1)) {
    // The first consonant is the prefix's: an affricate where the second
    // begins one, else the letter's own sound.
    const rvm::use::Text* one = nullptr;
    if (rest.one_of(1, u.double_c) && rest.one_of(2, u.front_vowels)) one = &u.c_front;
    else if (rest.one_of(1, u.double_g) && rest.one_of(2, u.front_vowels)) one = &u.g_front;
    else if (rest.one_of(1, u.double_z)) one = &u.z_double;
    const PtrVar from = r.ptr_local(rest.mark(0)), to = r.ptr_local(rest.mark(1));
    bool put = false;
    if (one != nullptr) {
      put = r.insert(*one, from, to);
    } else {
      const auto name = static_cast<uint8_t>(r.field(rest.t[0], u.phon_form));
      put = r.insert(u.phone, 1, &name, from, to);
    }
    if (put) u.dict_end.set(r, to.get());
  }
  if (!place_piece(r, u, nullptr, u.morph)) return false;
  end.set(r, u.dict_end.get(r));
  return true;
}

#define IS_NOT_PRFXABLE_USES(X)                          \
  X(Stream, inp, "inp")                                  \
  X(Set, s101, "morphs.unprefixed_101")                  \
  X(Set, s96, "morphs.unprefixed_96")                    \
  X(Set, s81, "morphs.unprefixed_81")                    \
  X(Set, s79, "morphs.unprefixed_79")                    \
  X(Set, s55, "morphs.unprefixed_55")                    \
  X(Rule, determiner, "is_ital_determ")
RVM_USES(IsNotPrfxableUses, IS_NOT_PRFXABLE_USES);

// A rest that is a word of these sets, or a determiner, is never split
// off a prefix.
bool is_not_prfxable(rvm::Rule& r, const IsNotPrfxableUses& u, PtrVar start, PtrVar end) {
  for (const rvm::use::Set* set : {&u.s101, &u.s96, &u.s81, &u.s79, &u.s55})
    if (r.in_set(*set, u.inp, start, end)) return true;
  return r.call(u.determiner, start, end);
}

#define ONE_ITAL_SYLLABLE_USES(X)                      \
  X(Stream, inp, "inp")                                \
  X(Value, vow, "inp.letter_type=vow")                 \
  X(Value, con, "inp.letter_type=con")                 \
  X(Value, accent, "inp.accent=yes")                   \
  X(Set, monosyllables, "morphs.one_syllable")         \
  X(Text, three, "one_syllable.three_vowels")              \
  X(Text, glide, "one_syllable.glide")                     \
  X(Text, glide_next, "one_syllable.glide_next")           \
  X(Text, glide_last, "one_syllable.glide_last")
RVM_USES(OneItalSyllableUses, ONE_ITAL_SYLLABLE_USES);

// One syllable: a listed stretch, or consonants around one vowel (and a
// second one with a written accent: può, più), or consonants around the
// vowel groups said as one syllable (miei, buon, quei).
bool one_ital_syllable(rvm::Rule& r, const OneItalSyllableUses& u, PtrVar start, PtrVar end) {
  if (r.in_set(u.monosyllables, u.inp, start, end)) return true;
  const Letters l(r, u.inp, start.get(), end.get());
  const std::size_t n = l.size();
  auto consonants = [&](std::size_t k) {
    while (k < n && l.is(k, u.con)) ++k;
    return k;
  };
  const std::size_t k = consonants(0);
  if (k < n && l.is(k, u.vow)) {
    std::size_t v = k + 1;
    if (v < n && l.is(v, u.vow) && l.is(v, u.accent)) ++v;
    if (consonants(v) == n) return true;
  }
  if (l.spells(k, u.three) && consonants(k + static_cast<std::size_t>(u.three.count)) == n) return true;
  if (l.spells(k, u.glide) && l.one_of(k + 1, u.glide_next)) {
    std::size_t v = k + 2;
    if (consonants(v) == n) return true;
    if (l.one_of(v, u.glide_last) && consonants(v + 1) == n) return true;
  }
  return false;
}

}  // namespace

RVM_SHARED_LOCALS(strip_ital_prefixes, 2);
RVM_SHARED_LOCALS(prod_prefixes, 2);
RVM_SHARED(is_not_prfxable);
RVM_SHARED(one_ital_syllable);

}  // namespace itit61::morphs
