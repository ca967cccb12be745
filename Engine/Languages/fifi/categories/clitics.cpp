// The clitics: the longest clitic ending of a word, handed by its first
// letters to its handler, which either takes it off (the stem's end moves
// to the clitic's start, so that the category rules read the word without
// it) or keeps it, the word being one that only looks as if it carried
// the clitic, or a known kind of word with it (the handler then gives the
// category, and the driver asks nothing more of the word). Whether the
// letters before a clitic can end a word is is_word_boundary's to say.
#include "Engine/Languages/fifi/categories/categories.h"

namespace fifi::categories {
namespace {

using rvm::PtrVar;

#define STRIP_FIN_CLITICS_USES(X)                 \
  X(Fence, word, "word")                          \
  X(Stream, inp, "inp")                           \
  X(Set, endings, "clitics.endings")              \
  X(Texts, L, "clitic_L1..clitic_L12")            \
  X(Rule, han, "handle_han")                      \
  X(Rule, kaan, "handle_kaan")                    \
  X(Rule, kin, "handle_kin")                      \
  X(Rule, ko, "handle_ko")                        \
  X(Rule, pas, "handle_pas")                      \
  X(Rule, pa, "handle_pa")
RVM_USES(StripFinCliticsUses, STRIP_FIN_CLITICS_USES);

bool strip_fin_clitics(rvm::Rule& r, const StripFinCliticsUses& u, PtrVar word, PtrVar right, PtrVar after) {
  const Letters w(r, u.inp, word, after);
  const int n = w.size();
  // The leftmost start that leaves two letters on each side: the longest
  // ending.
  int at = -1;
  for (int i = 2; i + 2 <= n && at < 0; ++i)
    if (w.in(u.endings, i, n)) at = i;
  if (at < 0) return false;
  const auto& L = u.L;
  auto a_or_ae = [&](int k) { return letter_in(w, k, {&L[2], &L[3]}); };
  const rvm::use::Rule* handler = nullptr;
  if (letter_is(w, at, L[1]) && a_or_ae(at + 1) && letter_is(w, at + 2, L[4])) handler = &u.han;
  else if (letter_is(w, at, L[5]) && (w.begins(at + 1, L[6]) || w.begins(at + 1, L[7])) && letter_is(w, at + 3, L[4]))
    handler = &u.kaan;
  else if (w.begins(at, L[8])) handler = &u.kin;
  else if (letter_is(w, at, L[5]) && letter_in(w, at + 1, {&L[9], &L[10]})) handler = &u.ko;
  else if (letter_is(w, at, L[11]) && a_or_ae(at + 1) && letter_is(w, at + 2, L[12])) handler = &u.pas;
  else if (letter_is(w, at, L[11]) && a_or_ae(at + 1)) handler = &u.pa;
  if (handler == nullptr) return false;
  const PtrVar clitic = r.ptr_local(w.mark_at(at));
  r.call(*handler, word, clitic, right, after);
  return true;
}

// What the handlers share: the word's letters from its start to the
// clitic's end, where the clitic starts, and the marks they write.
#define HANDLER_USES(X)                           \
  X(Fence, word, "word")                          \
  X(Stream, inp, "inp")                           \
  X(Value, nounadj, "word.category=nounadj")      \
  X(Rule, is_word_boundary, "is_word_boundary")

// A second clitic right after the first, at letter k: the stem's end
// moves over the first, so that the second alone is taken off.
void second_clitic(rvm::Rule& r, const Letters& w, int k, bool found, PtrVar right) {
  if (found) right.set(r, w.mark_at(k));
}

#define HANDLE_HAN_USES(X) HANDLER_USES(X) X(Set, own, "clitics.han_words")
RVM_USES(HandleHanUses, HANDLE_HAN_USES);

bool handle_han(rvm::Rule& r, const HandleHanUses& u, PtrVar word, PtrVar clitic, PtrVar right, PtrVar after) {
  const Letters w(r, u.inp, word, after);
  const int k = letter_at(r, u.inp, w, clitic.get());
  if (!(w.in(u.own, 0, k) && r.mark(u.nounadj, word, after))) right.set(r, clitic.get());
  return true;
}

#define HANDLE_KAAN_USES(X)                       \
  HANDLER_USES(X)                                 \
  X(Value, pro2, "word.category=pro2")            \
  X(Value, adv, "word.category=adv")              \
  X(Set, pronouns, "clitics.kaan_pronouns")       \
  X(Set, adverbs, "clitics.kaan_adverbs")         \
  X(Set, nounadj_words, "clitics.kaan_nounadj")   \
  X(Texts, L, "clitic_L5..clitic_L10")
RVM_USES(HandleKaanUses, HANDLE_KAAN_USES);

bool handle_kaan(rvm::Rule& r, const HandleKaanUses& u, PtrVar word, PtrVar clitic, PtrVar right, PtrVar after) {
  const Letters w(r, u.inp, word, after);
  const int k = letter_at(r, u.inp, w, clitic.get());
  bool known = false;
  if (w.in(u.pronouns, 0, k)) known = r.mark(u.pro2, word, after);
  else if (w.in(u.adverbs, 0, k)) known = r.mark(u.adv, word, after);
  else if (w.in(u.nounadj_words, 0, k)) known = r.mark(u.nounadj, word, after);
  if (!known && r.call(u.is_word_boundary, word, clitic)) return right.set(r, clitic.get());
  // kukaanko, koskaanko: the question clitic after it.
  second_clitic(r, w, k + 4, letter_is(w, k + 4, u.L[5]) && letter_in(w, k + 5, {&u.L[9], &u.L[10]}), right);
  return true;
}

#define HANDLE_KIN_USES(X)                        \
  HANDLER_USES(X)                                 \
  X(Value, pro2, "word.category=pro2")            \
  X(Value, adv, "word.category=adv")              \
  X(Value, verb, "word.category=verb")            \
  X(Set, pronouns, "clitics.kin_pronouns")        \
  X(Set, adverbs, "clitics.kin_adverbs")          \
  X(Set, verb_stems, "verbs.antaa_3")             \
  X(Set, more_verb_stems, "verbs.puhua_2")        \
  X(Set, nounadj_words, "clitics.kin_nounadj")    \
  X(Texts, L, "clitic_L5..clitic_L10")            \
  X(Rule, mark_word_stress, "mark_word_stress")
RVM_USES(HandleKinUses, HANDLE_KIN_USES);

bool handle_kin(rvm::Rule& r, const HandleKinUses& u, PtrVar word, PtrVar clitic, PtrVar right, PtrVar after) {
  const Letters w(r, u.inp, word, after);
  const int k = letter_at(r, u.inp, w, clitic.get());
  bool known = true;
  if (w.in(u.pronouns, 0, k)) {
    r.call(u.mark_word_stress, word, r.int_local(0));
    r.mark(u.pro2, word, after);
  } else if (w.in(u.adverbs, 0, k)) {
    r.mark(u.adv, word, after);
  } else if (k >= 2 && (w.in(u.verb_stems, 0, k + 1) || w.in(u.more_verb_stems, 0, k + 1))) {
    r.mark(u.verb, word, after);
  } else if (w.in(u.nounadj_words, 0, k)) {
    r.mark(u.nounadj, word, after);
  } else {
    known = false;
  }
  if (!known && r.call(u.is_word_boundary, word, clitic)) return right.set(r, clitic.get());
  second_clitic(r, w, k + 3, letter_is(w, k + 3, u.L[5]) && letter_in(w, k + 4, {&u.L[9], &u.L[10]}), right);
  return true;
}

// The hani after a pa or ko: han, hän.
bool han_follows(const Letters& w, int k, const rvm::use::Texts& L) {
  return letter_is(w, k, L[1]) && letter_in(w, k + 1, {&L[2], &L[3]}) && letter_is(w, k + 2, L[4]);
}

#define HANDLE_PA_USES(X)                                  \
  HANDLER_USES(X)                                          \
  X(Value, nounadj_verb, "word.category=nounadj_verb")     \
  X(Set, nounadj_verb_words, "clitics.pa_nounadj_verb")    \
  X(Set, nounadj_words, "clitics.pa_nounadj")              \
  X(Texts, L, "clitic_L1..clitic_L4")
RVM_USES(HandlePaUses, HANDLE_PA_USES);

bool handle_pa(rvm::Rule& r, const HandlePaUses& u, PtrVar word, PtrVar clitic, PtrVar right, PtrVar after) {
  const Letters w(r, u.inp, word, after);
  const int k = letter_at(r, u.inp, w, clitic.get());
  bool known = false;
  if (w.in(u.nounadj_verb_words, 0, k)) known = r.mark(u.nounadj_verb, word, after);
  else if (w.in(u.nounadj_words, 0, k)) known = r.mark(u.nounadj, word, after);
  if (!known && r.call(u.is_word_boundary, word, clitic)) return right.set(r, clitic.get());
  second_clitic(r, w, k + 2, han_follows(w, k + 2, u.L), right);
  return true;
}

#define HANDLE_KO_USES(X)                         \
  HANDLER_USES(X)                                 \
  X(Set, nounadj_words, "clitics.ko_nounadj")     \
  X(Texts, L, "clitic_L1..clitic_L14")
RVM_USES(HandleKoUses, HANDLE_KO_USES);

bool handle_ko(rvm::Rule& r, const HandleKoUses& u, PtrVar word, PtrVar clitic, PtrVar right, PtrVar after) {
  const Letters w(r, u.inp, word, after);
  const int k = letter_at(r, u.inp, w, clitic.get());
  bool known = false;
  if (k == 2 && w.ends(2, u.L[13]) && w.begins(k, u.L[14])) known = r.mark(u.nounadj, word, after);
  else if (w.in(u.nounadj_words, 0, k)) known = r.mark(u.nounadj, word, after);
  if (!known && r.call(u.is_word_boundary, word, clitic)) return right.set(r, clitic.get());
  second_clitic(r, w, k + 2, han_follows(w, k + 2, u.L), right);
  return true;
}

#define HANDLE_PAS_USES(X)                                 \
  HANDLER_USES(X)                                          \
  X(Value, nounadj_verb, "word.category=nounadj_verb")     \
  X(Text, own, "clitics.pas_word")
RVM_USES(HandlePasUses, HANDLE_PAS_USES);

bool handle_pas(rvm::Rule& r, const HandlePasUses& u, PtrVar word, PtrVar clitic, PtrVar right, PtrVar after) {
  const Letters w(r, u.inp, word, after);
  const int k = letter_at(r, u.inp, w, clitic.get());
  if (k == u.own.count && w.ends(k, u.own)) {
    r.mark(u.nounadj_verb, word, after);
    return true;
  }
  if (r.call(u.is_word_boundary, word, clitic)) right.set(r, clitic.get());
  return true;
}

#define IS_WORD_BOUNDARY_USES(X)                  \
  X(Fence, word, "word")                          \
  X(Stream, inp, "inp")                           \
  X(Value, vow, "inp.letter_type=vow")            \
  X(Value, con, "inp.letter_type=con")            \
  X(Value, glid, "inp.letter_type=glid")          \
  X(Texts, L, "clitic_L1..clitic_L32")
RVM_USES(IsWordBoundaryUses, IS_WORD_BOUNDARY_USES);

// The letters before the clitic, read from the last (s0) back, against
// the shapes no Finnish word ends in.
bool is_word_boundary(rvm::Rule& r, const IsWordBoundaryUses& u, PtrVar word, PtrVar clitic) {
  const Letters w(r, u.inp, word, clitic);
  const int n = letter_at(r, u.inp, w, clitic.get());
  if (n <= 0) return false;
  const auto& L = u.L;
  // Letter s0 is the last of the stem, s1 the one before it.
  auto s = [&](int back) { return n - 1 - back; };
  auto is = [&](int back, std::initializer_list<int> labels) {
    for (int l : labels)
      if (letter_is(w, s(back), L[l])) return true;
    return false;
  };
  auto vow = [&](int back) { return w.is(s(back), u.vow); };
  auto con = [&](int back) { return w.is(s(back), u.con); };
  auto from_start = [&](std::initializer_list<const Text*> parts) { return spelled_from(w, 0, parts) >= 0; };

  // 1. A final consonant: l after e or a, r after a, ä or e and n, s or
  // t, n, s or t after a vowel.
  if (con(0) && !((is(0, {15}) && is(1, {16, 2})) || (is(0, {17}) && is(1, {2, 3, 16}) && is(2, {4, 12, 18})) ||
                  (is(0, {4, 12, 18}) && vow(1))))
    return false;
  // 2. Two final vowels: the decision is final.
  if (vow(0) && vow(1)) {
    if (is(0, {19}) && !is(1, {19})) return false;
    if (is(0, {20}) && !is(1, {20, 3})) return false;
    if (n == 2) return from_start({&L[21]}) || from_start({&L[22]});
    return true;
  }
  // 3. A consonant and a vowel: the pronouns he, me, ne, se, te.
  if (n == 2 && vow(0) && con(1) && !(is(0, {16}) && is(1, {1, 23, 4, 12, 18}))) return false;
  // 4. A vowel and a consonant: on.
  if (n == 2 && con(0) && vow(1) && !(from_start({&L[24]}) && n == L[24].count)) return false;
  // 5. Consonant, vowel, consonant: kun, sen, nyt, kas.
  if (n == 3 && con(0) && vow(1) && con(2) &&
      !((is(0, {4}) && (from_start({&L[25]}) || from_start({&L[26]}))) || from_start({&L[27]}) ||
        from_start({&L[28]})))
    return false;
  // 6. Four letters in s after two vowels and a consonant: mies, seis.
  if (n == 4 && is(0, {12}) && (vow(1) || w.is(s(1), u.glid)) && vow(2) && con(3) &&
      !(from_start({&L[23], &L[29]}) || from_start({&L[23], &L[21]}) || from_start({&L[30]}) ||
        from_start({&L[12], &L[16], &L[31]}) || from_start({&L[12], &L[31], &L[31]}) || from_start({&L[32]})))
    return false;
  return true;
}

}  // namespace

RVM_SHARED(strip_fin_clitics);
RVM_SHARED(handle_han);
RVM_SHARED(handle_kaan);
RVM_SHARED(handle_kin);
RVM_SHARED(handle_ko);
RVM_SHARED(handle_pa);
RVM_SHARED(handle_pas);
RVM_SHARED(is_word_boundary);

}  // namespace fifi::categories
