// The syllables of a word estimated from its letters, before it has
// phones: one a vowel nucleus, two for a hiatus or a run of three vowels,
// one more for the vowel Brazilian speakers put after a stop closing a
// syllable ("advogado", "ritmo", "pneu"). Two vowels side by side are one
// syllable in a nasal or falling diphthong and in a rising one after the
// stressed syllable ("história"), two in a hiatus ("dia", "sair", "ruim").
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/ptbr/accents/accents.h"

namespace ptbr::accents {
namespace {

using rvm::PtrVar;
using rvm::Rule;

constexpr char kEpenthetic[] =
    "nsylls.epenthetic_b nsylls.epenthetic_d nsylls.epenthetic_g nsylls.epenthetic_p nsylls.epenthetic_t";
constexpr char kFinalVowels[] = "nsylls.final_a nsylls.final_e nsylls.final_o";

#define NSYLLS_USES(X)                                 \
  X(Stream, inp, "inp")                                \
  X(Fence, word, "word")                               \
  X(Value, vow, "inp.letter_type=vow")                 \
  X(Value, con, "inp.letter_type=con")                 \
  X(Value, unaccented, "inp.accent=none")              \
  X(Value, r_letter, "inp.name=r")                     \
  X(Value, l_letter, "inp.name=l")                     \
  X(Texts, epenthetic, kEpenthetic)                    \
  X(Text, glide, "nsylls.glide_y")                     \
  X(Text, coda_1, "nsylls.coda_r")                     \
  X(Text, coda_2, "nsylls.coda_z")                     \
  X(Text, nasal_1, "nsylls.nasal_a")                   \
  X(Text, nasal_2, "nsylls.nasal_o")                   \
  X(Text, high_1, "nsylls.high_i")                     \
  X(Text, high_2, "nsylls.high_u")                     \
  X(Text, final, "nsylls.final_m")                     \
  X(Texts, final_vowels, kFinalVowels)                 \
  X(Text, ending_1, "nsylls.ending_m")                 \
  X(Text, ending_2, "nsylls.ending_r")                 \
  X(Text, plural, "nsylls.plural_s")                   \
  X(Text, diphthong, "nsylls.diphthong_ou")
RVM_USES(NsyllsUses, NSYLLS_USES);

bool estimate_por_nsylls(Rule& r, const NsyllsUses& u, rvm::ShortVar count, PtrVar start, PtrVar end) {
  // The word's characters, up to the end given or the word's end,
  // whichever comes first.
  std::vector<uint32_t> cs;
  for (uint32_t x = start.get(); x != 0 && cs.size() < 4096;) {
    if (x == end.get() || r.only_marks_between(x, end.get(), u.inp)) break;
    const uint32_t t = r.next_token(x, u.inp);
    if (!rvm::is_token(t)) break;
    cs.push_back(t);
    x = rvm::tok_right(t);
    if (r.boundary_over_marks(x, u.inp, u.word)) break;
  }
  auto at = [&](std::size_t i) { return i < cs.size() ? cs[i] : 0u; };
  auto vowel = [&](uint32_t t) { return t != 0 && r.token_is(t, u.vow); };
  auto named = [&](uint32_t t, const rvm::use::Text& lit) { return r.token_named(t, lit); };
  auto in = [&](uint32_t t, const auto& list) {
    for (const rvm::use::Text& lit : list)
      if (named(t, lit)) return true;
    return false;
  };
  auto high = [&](uint32_t t) { return named(t, u.high_1) || named(t, u.high_2); };
  int n = count.get();
  for (std::size_t i = 0; i < cs.size();) {
    const uint32_t c = cs[i], next = at(i + 1);
    if (r.token_is(c, u.con)) {
      // A stop before another consonant (no r or l of a cluster) or at
      // the word's end takes a vowel after it.
      if (in(c, u.epenthetic) &&
          (next == 0 || (!vowel(next) && !r.token_is(next, u.r_letter) && !r.token_is(next, u.l_letter))))
        ++n;
      ++i;
      continue;
    }
    if (!vowel(c)) {
      // The glide letter is a vowel of its own only between non-vowels.
      const uint32_t prev = i == 0 ? 0 : cs[i - 1];
      if (!named(c, u.glide) || (!vowel(prev) && !vowel(next))) ++n;
      ++i;
      continue;
    }
    if (vowel(next) && vowel(at(i + 2))) {
      n += 2;
      i += 3;
      continue;
    }
    if (!vowel(next)) {
      ++n;
      ++i;
      continue;
    }
    // Two vowels V1 V2; the walk goes on after V2.
    const uint32_t v1 = c, v2 = next, a = at(i + 2), b = at(i + 3);
    auto rising_after_accent = [&] {
      std::size_t k = i;
      while (k > 0 && r.token_is(cs[k - 1], u.con)) --k;
      return k > 0 && vowel(cs[k - 1]) && !r.token_is(cs[k - 1], u.unaccented);
    };
    auto hiatus_before_end = [&] {
      std::size_t k = i + 2;
      if (k < cs.size() && (named(cs[k], u.ending_1) || named(cs[k], u.ending_2))) ++k;
      if (k < cs.size() && named(cs[k], u.plural)) ++k;
      return k == cs.size();
    };
    const bool pair = u.diphthong.count == 2 && r.token_name(v1, u.inp) == u.diphthong.data()[0] &&
                      r.token_name(v2, u.inp) == u.diphthong.data()[1];
    int add = 2;
    if ((named(a, u.coda_1) || named(a, u.coda_2)) && !vowel(b))
      add = 2;
    else if (named(v1, u.nasal_1) || named(v1, u.nasal_2))
      add = 1;
    else if (named(v2, u.high_1))
      add = named(a, u.final) && i + 3 == cs.size() ? 2 : 1;
    else if (high(v1) && rising_after_accent())
      add = 1;
    else if (high(v1) && in(v2, u.final_vowels) && hiatus_before_end())
      add = 2;
    else if (high(v1))
      add = 1;
    else if (pair && (a == 0 || (named(a, u.plural) && i + 3 == cs.size())))
      add = 1;
    n += add;
    i += 2;
  }
  count.set(r, static_cast<int16_t>(n));
  return true;
}

}  // namespace

RVM_SHARED(estimate_por_nsylls);

}  // namespace ptbr::accents
