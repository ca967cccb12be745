// The letter rules of a, i and y. The vowel's reading hangs on the letters
// around it: a nasal consonant after it, a second vowel letter it makes a
// digraph with (ai, au, ay, ie), a doubled l, the root's end; what the
// spelling cannot tell (the a of football, the ie of viendra against that
// of client) is in the data's sets.
#include "Engine/Languages/frfr61/letter_rules/a_i_y_o_u.h"

#include <type_traits>

namespace frfr61::letter_rules {
namespace {

using rvm::PtrVar;

// What the three rules read. The a rule reads within the morph (a root's
// a is read apart from the suffix stripped off it), the i and y rules
// within the word.
#define AIY_USES(X)                                  \
  X(Stream, inp, "inp")                              \
  X(Value, vow, "inp.letter_type=vow")               \
  X(Value, con, "inp.letter_type=con")               \
  X(Value, circ, "inp.accent=circ")                  \
  X(Value, name_g, "inp.name=g")                     \
  X(Value, name_i, "inp.name=i")                     \
  X(Value, name_l, "inp.name=l")                     \
  X(Value, name_n, "inp.name=n")                     \
  X(Value, name_q, "inp.name=q")                     \
  X(Value, name_s, "inp.name=s")                     \
  X(Value, name_t, "inp.name=t")                     \
  X(Value, name_u, "inp.name=u")                     \
  X(Value, letter, "inp.character_type=letter")      \
  X(Ptr, root_start, "root_start_ptr")               \
  X(Ptr, root_end, "root_end_ptr")                   \
  X(Text, a1, "dispatch.a")                          \
  X(Text, b, "dispatch.b")                           \
  X(Text, e, "dispatch.e")                           \
  X(Text, f, "dispatch.f")                           \
  X(Text, g, "dispatch.g")                           \
  X(Text, h, "dispatch.h")                           \
  X(Text, i1, "dispatch.i1")                         \
  X(Text, l, "dispatch.l")                           \
  X(Text, m, "dispatch.m")                           \
  X(Text, n, "dispatch.n")                           \
  X(Text, o, "dispatch.o")                           \
  X(Text, p, "dispatch.p")                           \
  X(Text, q, "dispatch.q")                           \
  X(Text, r_, "dispatch.r")                          \
  X(Text, s, "dispatch.s")                           \
  X(Text, t, "dispatch.t")                           \
  X(Text, u1, "dispatch.u1")                         \
  X(Text, v, "dispatch.v")                           \
  X(Text, w, "dispatch.w")                           \
  X(Text, x, "dispatch.x")                           \
  X(Text, y, "dispatch.y")                           \
  X(Text, M01, "letter_rules.M01")                   \
  X(Text, M06, "letter_rules.M06")                   \
  X(Text, M32, "letter_rules.M32")                   \
  X(Text, M33, "letter_rules.M33")                   \
  X(Text, M34, "letter_rules.M34")                   \
  X(Text, M35, "letter_rules.M35")                   \
  X(Text, PB, "letter_rules.PB")                     \
  X(Text, PC, "letter_rules.PC")                     \
  X(Text, PE, "letter_rules.PE")                     \
  X(Text, PF, "letter_rules.PF")                     \
  X(Text, PG, "letter_rules.PG")                     \
  X(Text, PH, "letter_rules.PH")                     \
  X(Text, PI, "letter_rules.PI")                     \
  X(Text, PN, "letter_rules.PN")                     \
  X(Text, PQ, "letter_rules.PQ")                     \
  X(Text, PR, "letter_rules.PR")                     \
  X(Text, PS, "letter_rules.PS")                     \
  X(Text, PT, "letter_rules.PT")                     \
  X(Text, PU, "letter_rules.PU")                     \
  X(Text, PV, "letter_rules.PV")                     \
  X(Text, PW, "letter_rules.PW")                     \
  X(Text, PX, "letter_rules.PX")                     \
  X(Text, PY, "letter_rules.PY")                     \
  X(Set, ay_read_aj, "letter_rules.ay_read_aj")      \
  X(Set, a_read_o, "letter_rules.a_read_o")          \
  X(Set, ien_stems, "letter_rules.ien_stems")        \
  X(Rule, is_nasal_vow, "is_nasal_vow")

#define A_USES(X) AIY_USES(X) X(Fences, fence, "dispatch.fence")
#define IY_USES(X) AIY_USES(X) X(Fences, fence, "letter_rules.fence")
RVM_USES(AUses, A_USES);
RVM_USES(IYUses, IY_USES);

// What the Canadian program's a rule reads beside them: the dialect
// switch, the word and its marks, the long vowels and the word lists of
// its Canadian cases.
#define CANADA_A_USES(X)                             \
  A_USES(X)                                          \
  X(Stream, word, "word")                            \
  X(Short, dialect, "dialect")                       \
  X(Short, canada, "dialect_canada")                 \
  X(Short, word_list_done, "a_word_list_done")       \
  X(Ptr, word_start, "cur_word_start")               \
  X(Ptr, word_end, "cur_word_end")                   \
  X(Value, long_, "phone.length=long")               \
  X(Value, verb, "word.category=verb")               \
  X(Value, hav, "word.cat2=hav")                     \
  X(Text, PA, "letter_rules.PA")                     \
  X(Text, d, "dispatch.d")                           \
  X(Text, long_E, "long_vowels.E")                   \
  X(Text, long_a, "long_vowels.a")                   \
  X(Text, tion, "ca_a_rules.L14")                    \
  X(Text, ai_L20, "ca_a_rules.L20")                  \
  X(Text, ai_L25, "ca_a_rules.L25")                  \
  X(Text, L24, "ca_a_rules.L24")                     \
  X(Set, back_a_words, "ca_a_rules.back_a_words")    \
  X(Set, back_a_roots, "ca_a_rules.back_a_roots")    \
  X(Set, long_stems, "ca_vowels.long_stems")         \
  X(Set, endings, "ca_vowels.word_endings")          \
  X(Set, aise_stems, "ca_a_rules.aise_stems")        \
  X(Set, aise_endings, "ca_vowels.stem_endings")     \
  X(Set, ai_e_stems, "ca_a_rules.ai_e_stems")        \
  X(Set, ai_long_roots, "ca_a_rules.ai_long_roots")  \
  X(Set, ai_e_roots, "ca_a_rules.ai_e_roots")
RVM_USES(CanadaAUses, CANADA_A_USES);

template <class U>
constexpr bool kCanadian = std::is_same_v<U, CanadaAUses>;

// The Canadian cases of ai, the end boundary behind the i: the long open
// e before r (chaire), before ss, d or n of the listed stems with their
// endings (caisse, aide, laine) and before the s of -aise (chaise), and of
// the listed roots; the closed e before the listed group (raisonne), at
// the end of a verb other than avoir (parlerai) and in the listed roots
// (quai).
template <class U>
bool canada_ai(rvm::Rule& r, const U& u, Around<U>& l) {
  const PtrVar next = l.next();
  auto put_long_E = [&] { return l.put_long(u.long_E, u.long_); };
  if (l.when([&] { return l.right() && l.lit(u.r_) && put_long_E(); })) return true;
  if (l.when([&] {
        return ((l.right() && l.lit(u.M01)) || (l.right() && l.lit(u.d)) || (l.right() && l.lit(u.n)) ||
                (l.right() && l.lit(u.ai_L25))) &&
               l.stem_and_ending(u.long_stems, u.endings) && put_long_E();
      }))
    return true;
  if (l.when([&] {
        return l.right() && l.lit(u.s) && l.stem_and_ending(u.aise_stems, u.aise_endings) && put_long_E();
      }))
    return true;
  if (l.when([&] { return l.right() && l.lit(u.ai_L20) && l.stem_and_ending(u.ai_e_stems, u.endings) && l.put(u.PA); }))
    return true;
  if (l.when([&] { return l.root_in(u.ai_long_roots) && put_long_E(); })) return true;
  if (l.when([&] {
        const bool word_final = r.scan(next, u.inp, rvm::rightwards, rvm::unfenced) && r.at(u.word_end);
        auto word_is = [&](const rvm::use::Value& v) {
          return r.scan(u.word_start, u.word, rvm::rightwards) && r.token_next(u.word) && r.is(v);
        };
        return word_final && word_is(u.verb) && !word_is(u.hav) && l.put(u.PA);
      }))
    return true;
  return l.when([&] { return l.root_in(u.ai_e_roots) && l.put(u.PA); });
}

// a, à, â. The Canadian program's form reads its own cases besides
// (kCanadian<U>): the long open e of aî and of listed ai, the back a of
// listed words and of â, the long a of -ation, the closed e of a verb's
// final -ai.
template <class U>
bool a_rules(rvm::Rule& r, const U& u, PtrVar cur, PtrVar next) {
  Around<U> l(r, u, cur, next);
  // A final am (the am of Abraham) keeps its m.
  if (l.when([&] { return l.right() && l.lit(u.m) && l.root_end() && l.put(u.PH); })) return true;
  if (l.when([&] { return r.call(u.is_nasal_vow, next) && l.put(u.PG); })) return true;
  if constexpr (kCanadian<U>) {
    if (l.canadian()) {
      // aî (maître, chaîne), whose î the Canadian letter normalization
      // writes as an i with the circumflex its accent: one long open e over
      // both letters.
      if (l.when([&] { return l.right() && r.is(u.circ) && l.take(u.i1) && l.put_long(u.long_E, u.long_); }))
        return true;
      // The back a of the listed words (pas, gars) and roots (classe,
      // base): only the word's first a the lists find.
      if (u.word_list_done.get(r) == 0 &&
          l.when([&] {
            return (r.in_set(u.back_a_words, u.inp, u.root_start, u.word_end) || l.root_in(u.back_a_roots)) &&
                   l.put(u.PS) && u.word_list_done.set(r, int16_t{1});
          }))
        return true;
    }
  }
  // ai: the i is the a's, but for the ail and aill of travail and paille.
  if (l.right() && l.lit(u.i1)) {
    if (l.when([&] {
          return ((l.right() && l.lit(u.i1) && l.lit(u.l) && l.lit(u.l)) ||
                  (l.right() && l.lit(u.i1) && l.lit(u.l) && l.root_end())) &&
                 l.put(u.PH);
        }))
      return true;
    if (!l.take(u.i1)) return false;
    if (l.when([&] { return r.call(u.is_nasal_vow, next) && l.put(u.PE); })) return true;
    if (l.when([&] { return l.left() && l.lit(u.f) && l.right() && l.lit(u.s) && l.vowel() && l.put(u.PC); }))
      return true;
    if (l.when([&] {
          if (!l.take(u.e)) return false;
          if (l.right() && l.lit(u.n)) l.take(u.n);
          return l.put(u.PB);
        }))
      return true;
    if constexpr (kCanadian<U>) {
      if (l.canadian() && canada_ai(r, u, l)) return true;
    }
    if (l.when([&] {
          return l.left() && l.lit(u.h) && r.scan_to_boundary(u.fence) && l.right() && l.lit(u.M01) && l.put(u.PR);
        }))
      return true;
    return l.put(u.PB);
  }
  // au: the open o before r and in some other contexts, else the close o.
  if (l.right() && l.lit(u.u1)) {
    if (!l.take(u.u1)) return false;
    if (l.when([&] { return l.right() && l.lit(u.r_) && l.put(u.PQ); })) return true;
    if (l.when([&] {
          return l.right() && l.lit(u.t) && l.lit(u.o) && !(l.right() && l.lit(u.t) && l.lit(u.o) && l.lit(u.u1)) &&
                 l.put(u.PQ);
        }))
      return true;
    if (l.when([&] {
          return l.right() && l.lit(u.s) && r.is(u.con) && !r.is(u.name_s) && !r.is(u.name_t) && l.put(u.PQ);
        }))
      return true;
    if (l.when([&] { return l.right() && l.lit(u.x) && l.vowel() && l.put(u.PQ); })) return true;
    if (l.right() && l.lit(u.M33)) l.take(u.M33);
    return l.put(u.PF);
  }
  // ay: the open e of crayon, the y left to its own rule before a vowel.
  if (l.right() && l.lit(u.y)) {
    if (l.when([&] { return l.left() && l.any(u.b, u.f, u.m) && l.put(u.PH); })) return true;
    if (l.when([&] { return l.root_in(u.ay_read_aj) && l.put(u.PH); })) return true;
    if (l.when([&] { return l.left() && l.lit(u.p) && l.right() && l.lit(u.y) && l.lit(u.s) && l.take(u.y) && l.put(u.PT); }))
      return true;
    if (!(l.right() && l.lit(u.y) && l.vowel())) l.take(u.y);
    return l.put(u.PB);
  }
  if (l.when([&] { return r.scan(cur, u.inp, rvm::rightwards, rvm::unfenced) && r.is(u.circ) && l.put(u.PS); }))
    return true;
  if constexpr (kCanadian<U>) {
    // The long a of -ation at the root's end.
    if (l.canadian() &&
        l.when([&] { return l.right() && l.lit(u.tion) && l.root_end() && l.put_long(u.long_a, u.long_); }))
      return true;
  }
  if (l.when([&] {
        if (!(l.right() && l.lit(u.w) && !l.vowel())) return false;
        if (!l.take(u.w)) return false;
        return l.put(l.right() && l.lit(u.r_) ? u.PQ : u.PF);
      }))
    return true;
  if (l.when([&] { return l.right() && l.lit(u.M32) && l.root_end() && l.take(u.M32) && l.put(u.PG); })) return true;
  if (l.when([&] { return l.root_in(u.a_read_o) && l.put(u.PF); })) return true;
  if constexpr (kCanadian<U>) {
    // The back a of the root's first syllable pa- before the listed letters
    // (passionné).
    if (l.canadian() && l.when([&] {
          return l.left() && l.lit(u.p) && l.root_start() && l.right() && l.lit(u.L24) && l.put(u.PS);
        }))
      return true;
  }
  return l.put(u.PH);
}

// The qu before the i of a word ending in quil or quils (tranquil,
// équilibre does not end so): read straight from the chart's letters, as
// the walk's own letter reader reads them, before any scan is begun.
bool i_after_qu_before_final_l(rvm::Rule& r, const IYUses& u, PtrVar cur) {
  const uint32_t at = cur.get();
  const uint32_t before = r.token_before(at, u.inp);
  if (before == 0 || !r.token_is(before, u.name_u)) return false;
  const uint32_t q = r.token_before(rvm::tok_left(before), u.inp);
  if (q == 0 || !r.token_is(q, u.name_q)) return false;
  const uint32_t i = r.token_after(at, u.inp);
  if (i == 0 || !r.token_is(i, u.name_i)) return false;
  const uint32_t el = r.token_after(rvm::tok_right(i), u.inp);
  if (el == 0 || !r.token_is(el, u.name_l)) return false;
  uint32_t after = r.token_after(rvm::tok_right(el), u.inp);
  if (after != 0 && r.token_is(after, u.name_s)) after = r.token_after(rvm::tok_right(after), u.inp);
  return after == 0 || !r.token_is(after, u.letter);
}

// i: the vowel, the glide and nasal e of viendra, the i of ing and im,
// the nasal i; silent in the ail, eil and uil of travail, soleil, fenouil.
bool i_rules(rvm::Rule& r, const IYUses& u, PtrVar cur, PtrVar next) {
  Around<IYUses> l(r, u, cur, next);
  if (i_after_qu_before_final_l(r, u, cur)) return l.put(u.PI);
  if (l.right() && l.lit(u.e)) {
    if (l.when([&] {
          return l.right() && l.lit(u.e) && l.lit(u.n) && r.is(u.con) && !r.is(u.name_n) &&
                 (l.cur_at_root_start() || r.in_set(u.ien_stems, u.inp, u.root_start, cur)) && l.take(u.e) &&
                 l.take(u.n) && l.put(u.PU);
        }))
      return true;
    if (l.when([&] {
          return l.left() && l.lit(u.v) && l.right() && r.over_token() && l.lit(u.w) && l.take_one() &&
                 l.take_one() && l.put(u.PW);
        }))
      return true;
    if (l.right() && l.lit(u.e) && l.root_end()) l.take(u.e);
    return l.put(u.PI);
  }
  if (l.when([&] { return l.right() && l.lit(u.M34) && l.root_end() && l.take(u.M34) && l.put(u.PX); })) return true;
  if (l.when([&] {
        return l.left() && r.token_next(u.inp) && !r.is(u.vow) && l.right() && l.lit(u.m) && l.root_end() &&
               l.take(u.m) && l.put(u.PV);
      }))
    return true;
  if (l.when([&] { return r.call(u.is_nasal_vow, next) && l.put(u.PE); })) return true;
  // ill: the i of fille and quille, silent after the a, e or u that made
  // a vowel of their own (paille, abeille, fenouille).
  if (l.right() && l.lit(u.M06)) {
    if (l.when([&] { return l.left() && l.lit(u.u1) && l.any(u.g, u.q) && l.put(u.PI); })) return true;
    if (l.left() && l.any(u.a1, u.e, u.u1)) return true;
    return l.put(u.PI);
  }
  if (l.when([&] { return l.right() && l.lit(u.l) && l.root_end() && l.left() && l.any(u.a1, u.e, u.u1); })) {
    if (l.left() && r.over_token() && r.is(u.con) && r.is(u.name_g)) return l.put(u.PI);
    return true;
  }
  return l.put(u.PI);
}

// y: the nasal of thym, the vowel of a word's own y, the glide between
// vowels (crayon, voyage), the i and glide of tuyau; silent after a vowel
// at the end or before a consonant (the y the a or o rule read).
bool y_rules(rvm::Rule& r, const IYUses& u, PtrVar cur, PtrVar next) {
  Around<IYUses> l(r, u, cur, next);
  if (l.when([&] { return r.call(u.is_nasal_vow, next) && l.put(u.PE); })) return true;
  auto vowel_before = [&] { return l.left() && r.is(u.vow); };
  auto vowel_after = [&] { return l.right() && r.is(u.vow); };
  if (l.when([&] {
        if (vowel_before()) return false;
        if (l.right() && l.lit(u.e) && l.root_end()) return l.take(u.e) && l.put(u.PI);
        return l.right() && l.root_end() && l.put(u.PI);
      }))
    return true;
  if (vowel_before() && !vowel_after()) return true;
  if (l.when([&] { return !vowel_before() && l.right() && l.consonant() && l.put(u.PI); })) return true;
  if (vowel_after()) {
    if (l.when([&] { return l.left() && l.lit(u.u1) && !l.lit(u.o); }))
      return l.put(l.right() && l.lit(u.i1) ? u.PI : u.PY);
    if (l.when([&] { return l.left() && l.lit(u.M35) && l.root_start() && l.put(u.PI); })) return true;
    if (l.when([&] { return l.left() && l.lit(u.r_) && l.consonant() && l.put(u.PY); })) return true;
    return l.put(u.PN);
  }
  return l.put(u.PN);
}

}  // namespace

RVM_SHARED_AS(a_rules, a_rules<AUses>);
RVM_SHARED(i_rules);
RVM_SHARED(y_rules);

namespace canada_form {
RVM_SHARED_AS(a_rules, a_rules<CanadaAUses>);
}  // namespace canada_form

}  // namespace frfr61::letter_rules
