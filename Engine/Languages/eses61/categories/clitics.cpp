// The object pronouns written onto a verb: one or two cut from the word's
// end, the rest a present participle, an infinitive or an imperative;
// the accent such a stem takes (dá-me-lo) is taken off to test it and put
// back afterwards, so the word's letters end as they were.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Languages/eses61/categories/categories.h"
#include "Engine/Languages/eses61/eses61_chart.h"

namespace eses61::categories {
namespace {

using rvm::IntVar;
using rvm::PtrVar;
using rvm::use::Text;

#define MARK_CLITICS_USES(X) X(Rule, spot, "spot_clitic")
RVM_USES(MarkCliticsUses, MARK_CLITICS_USES);

bool mark_clitics(rvm::Rule& r, const MarkCliticsUses& u, PtrVar start, PtrVar end) {
  const PtrVar stem_end = r.ptr_local();
  const IntVar count = r.int_local();
  return r.call(u.spot, start, end, stem_end, count);
}

constexpr char kPronouns[] =
    "clitics.nos clitics.les clitics.los clitics.las clitics.me clitics.te clitics.se clitics.le clitics.lo "
    "clitics.la clitics.os";

#define SPOT_USES(X)                              \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Set, never, "clitics.never")                  \
  X(Texts, pronoun, kPronouns)                    \
  X(Rule, stem, "is_cliticizable_stem")           \
  X(Rule, spot, "spot_clitic")
RVM_USES(SpotUses, SPOT_USES);

// Each pronoun that ends the word is tried in turn: the stem before it
// must take pronouns, or, after a first cut only, end in a second one.
bool spot_clitic(rvm::Rule& r, const SpotUses& u, PtrVar start, PtrVar end, PtrVar stem_end, IntVar count) {
  if (r.in_set(u.never, u.inp, start, end)) return false;
  const std::vector<uint32_t> letters = tokens_between(r, u.inp, start.get(), end.get());
  const uint32_t w = r.next_token(start.get(), u.word);
  const PtrVar cut = r.ptr_local(), word_end = r.ptr_local(w == 0 ? end.get() : rvm::tok_right(w));
  const IntVar cuts = r.int_local();
  for (const Text& p : u.pronoun) {
    const std::size_t n = letters.size(), k = static_cast<std::size_t>(p.count);
    if (n <= k || !ends_with(r, u.inp, letters, n, p)) continue;
    cut.set(r, rvm::tok_left(letters[n - k]));
    cuts.set(r, count.get() + 1);
    if (r.call(u.stem, start, cut, word_end)) return stem_end.set(r, cut.get()) && count.set(r, cuts.get());
    if (cuts.get() > 1) continue;
    if (r.call(u.spot, start, cut, cut, cuts)) return stem_end.set(r, cut.get()) && count.set(r, cuts.get());
  }
  return false;
}

#define CLITICIZABLE_USES(X)                            \
  X(Streams, fence, "categories.fence")                 \
  X(Stream, inp, "inp")                                 \
  X(Value, verb, "word.category=verb")                  \
  X(Value, pres_part, "word.subcat=pres_part")          \
  X(Value, inf, "word.subcat=inf")                      \
  X(Value, imperat, "word.subcat=imperat")              \
  X(Value, object, "word.clitic=object")                \
  X(Value, nonapp, "word.number=nonapp")                \
  X(Value, na, "word.gender=NA")                        \
  X(Short, na_code, "gn_not_applic")                    \
  X(Rule, is_pres_part, "is_pres_part")                 \
  X(Rule, is_inf, "is_inf")                             \
  X(Rule, is_imperative, "is_imperative")               \
  X(Rule, mark_gender_number, "mark_gender_number")     \
  X(Rule, deaccent, "deaccent_vowel")                   \
  X(Rule, reaccent, "reaccent_vowel")
RVM_USES(CliticizableUses, CLITICIZABLE_USES);

bool is_cliticizable_stem(rvm::Rule& r, const CliticizableUses& u, PtrVar start, PtrVar stem_end, PtrVar end) {
  r.clear_fence();
  r.fence(u.fence);
  const IntVar number = r.int_local(), na = r.int_local(u.na_code.get(r));
  if (tokens_between(r, u.inp, start.get(), stem_end.get()).size() < 2) return false;
  auto mark = [&](const rvm::use::Value& v) { return r.mark(v, start, end); };
  auto attempt = [&] {
    if (r.call(u.is_pres_part, start, stem_end))
      return mark(u.verb) && mark(u.pres_part) && mark(u.object) && mark(u.nonapp) && mark(u.na);
    if (r.call(u.is_inf, start, stem_end)) return mark(u.inf) && mark(u.object) && mark(u.nonapp);
    if (r.call(u.is_imperative, start, stem_end, number)) {
      if (!(mark(u.verb) && mark(u.imperat) && mark(u.object))) return false;
      r.call(u.mark_gender_number, start, end, na, number);
      return true;
    }
    return false;
  };
  if (attempt()) return true;
  const PtrVar vowel = r.ptr_local();
  if (!r.call(u.deaccent, stem_end, vowel)) return false;
  const bool held = attempt();
  r.call(u.reaccent, vowel);
  return held;
}

constexpr char kPairs[] =
    "clitics.a clitics.a_acute clitics.e clitics.e_acute clitics.o clitics.o_acute clitics.i clitics.i_acute "
    "clitics.u clitics.u_acute";

#define DEACCENT_USES(X)                        \
  X(Streams, fence, "categories.fence")         \
  X(Stream, inp, "inp")                         \
  X(Value, vow, "inp.letter_type=vow")          \
  X(Value, con, "inp.letter_type=con")          \
  X(Value, accented, "inp.accent=yes")          \
  X(Texts, pairs, kPairs)
RVM_USES(DeaccentUses, DEACCENT_USES);

// Whether the letters after a vowel, as V (vowel), C (consonant) and ?
// (neither), close the stem's syllables: an optional vowel, a consonant,
// then at most one more syllable (an optional consonant, a vowel, an
// optional vowel, an optional consonant). Each optional letter is taken
// when it is there, which is the only way the rest can still match.
bool closes_stem_syllables(std::string_view tail) {
  std::size_t i = 0;
  const auto take = [&](char c) {
    if (i < tail.size() && tail[i] == c) {
      ++i;
      return true;
    }
    return false;
  };
  take('V');
  if (!take('C')) return false;
  if (i == tail.size()) return true;
  take('C');
  if (!take('V')) return false;
  take('V');
  take('C');
  return i == tail.size();
}

// The accented vowel that closes the stem's syllables.
bool deaccent_vowel(rvm::Rule& r, const DeaccentUses& u, PtrVar stem_end, PtrVar vowel) {
  r.clear_fence();
  r.fence(u.fence);
  // The stem's letters (the fence's stream is the word's).
  const std::vector<uint32_t> letters = letters_back_to_word(r, u.inp, u.fence.data()[0], stem_end.get());
  std::string tail;
  for (std::size_t i = letters.size(); i-- > 0;) {
    const uint32_t t = letters[i];
    if (r.token_is(t, u.vow) && r.token_is(t, u.accented) && closes_stem_syllables(tail)) {
      vowel.set(r, rvm::tok_left(t));
      const PtrVar from = r.ptr_local(rvm::tok_left(t)), to = r.ptr_local(rvm::tok_right(t));
      for (std::size_t k = 0; k + 1 < u.pairs.member.size(); k += 2)
        if (r.token_named(t, u.pairs.member[k + 1])) {
          r.insert(u.pairs.member[k], from, to);
          break;
        }
      return true;
    }
    tail.insert(tail.begin(), r.token_is(t, u.vow) ? 'V' : r.token_is(t, u.con) ? 'C' : '?');
  }
  return false;
}

#define REACCENT_USES(X)      \
  X(Stream, inp, "inp")       \
  X(Texts, pairs, kPairs)
RVM_USES(ReaccentUses, REACCENT_USES);

bool reaccent_vowel(rvm::Rule& r, const ReaccentUses& u, PtrVar vowel) {
  const uint32_t t = r.next_token(vowel.get(), u.inp);
  if (t == 0) return true;
  const PtrVar from = r.ptr_local(rvm::tok_left(t)), to = r.ptr_local(rvm::tok_right(t));
  for (std::size_t k = 0; k + 1 < u.pairs.member.size(); k += 2)
    if (r.token_named(t, u.pairs.member[k])) {
      r.insert(u.pairs.member[k + 1], from, to);
      break;
    }
  return true;
}

}  // namespace

RVM_SHARED(mark_clitics);
RVM_SHARED(spot_clitic);
RVM_SHARED(is_cliticizable_stem);
RVM_SHARED(deaccent_vowel);
RVM_SHARED(reaccent_vowel);

}  // namespace eses61::categories
