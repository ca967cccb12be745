// The verbs: a content word no dictionary knows is a verb form when its
// ending says so (is_verb's endings and word sets), or when the boundary
// between its stem and its inflection (find_verb_inflection) leaves a
// stem that one of the seven class recognisers accepts, each named after
// the model verb of its class and tried in a fixed order
// (verb_set_lookups). A word whose inflection is a deverbal noun's ending
// is a noun made from a verb.
#include "Engine/Languages/fifi/categories/categories.h"

namespace fifi::categories {
namespace {

using rvm::IntVar;
using rvm::PtrVar;
using rvm::ShortVar;
using rvm::use::Value;

#define IS_VERB_USES(X)                                                                     \
  X(Fence, word, "word")                                                                    \
  X(Stream, inp, "inp")                                                                     \
  X(Value, verb, "word.category=verb")                                                      \
  X(Value, nounadj, "word.category=nounadj")                                                \
  X(Value, adpos_verb, "word.category=adpos_verb")                                          \
  X(Value, nounadj_verb, "word.category=nounadj_verb")                                      \
  X(Value, adv_verb, "word.category=adv_verb")                                              \
  X(Value, deverbal, "word.subcat=deverbal")                                                \
  X(Text, a, "is_verb.a")                                                                   \
  X(Text, b, "is_verb.b")                                                                   \
  X(Text, c, "is_verb.c")                                                                   \
  X(Text, e1, "is_verb.e1")                                                                 \
  X(Text, e2, "is_verb.e2")                                                                 \
  X(Texts, e2_before, "is_verb.e2_before_1 is_verb.e2_before_2 is_verb.e2_before_3")        \
  X(Text, e3, "is_verb.e3")                                                                 \
  X(Text, e4, "is_verb.e4")                                                                 \
  X(Texts, e4_middle, "is_verb.e4_middle_1 is_verb.e4_middle_2")                            \
  X(Text, e4_before, "is_verb.e4_before")                                                   \
  X(Text, e5, "is_verb.e5")                                                                 \
  X(Text, e6, "is_verb.e6")                                                                 \
  X(Text, e7, "is_verb.e7")                                                                 \
  X(Text, x_end, "is_verb.x_end")                                                           \
  X(Text, x_before, "is_verb.x_before")                                                     \
  X(Text, p1, "is_verb.p1")                                                                 \
  X(Text, p1_nominal, "is_verb.p1_nominal")                                                 \
  X(Text, p2, "is_verb.p2")                                                                 \
  X(Text, p2_nominal, "is_verb.p2_nominal")                                                 \
  X(Text, p3, "is_verb.p3")                                                                 \
  X(Text, p3_nominal_1, "is_verb.p3_nominal_1")                                             \
  X(Text, p3_nominal_2, "is_verb.p3_nominal_2")                                             \
  X(Text, p3_nominal_3, "is_verb.p3_nominal_3")                                             \
  X(Text, p3_nominal_4, "is_verb.p3_nominal_4")                                             \
  X(Text, p3_nominal_4_more, "is_verb.p3_nominal_4_more")                               \
  X(Text, p3_nominal_5, "is_verb.p3_nominal_5")                                             \
  X(Text, p3_nominal_5_more, "is_verb.p3_nominal_5_more")                               \
  X(Text, p3_nominal_6, "is_verb.p3_nominal_6")                                             \
  X(Text, p3_nominal_6_more, "is_verb.p3_nominal_6_more")                               \
  X(Set, adpos_verbs, "verbs.adpos_verb")                                                   \
  X(Set, nounadj_verbs, "verbs.nounadj_verb")                                               \
  X(Set, adv_verbs, "verbs.adv_verb")                                                       \
  X(Rule, verb_set_lookups, "verb_set_lookups")
RVM_USES(IsVerbUses, IS_VERB_USES);

// The patterns read pieces leftwards from a letter: where one of the
// pieces that ends at letter k begins, or -1 (and -1 from -1, so that a
// pattern's pieces read one after another stop at the first that fails).
struct PiecesBefore {
  const Letters& w;
  int operator()(int k, std::initializer_list<const Text*> pieces) const {
    if (k >= 0)
      for (const Text* t : pieces)
        if (w.ends(k, *t)) return k - t->count;
    return -1;
  }
  int operator()(int k, const rvm::use::Texts& pieces) const {
    if (k >= 0)
      for (const Text& t : pieces)
        if (w.ends(k, t)) return k - t.count;
    return -1;
  }
};

bool is_verb(rvm::Rule& r, const IsVerbUses& u, PtrVar word, PtrVar right, PtrVar after) {
  const Letters w(r, u.inp, word, right);
  const int n = w.size();
  const PiecesBefore one_of{w};
  const Value* result = nullptr;
  const Value* subcat = nullptr;
  // The endings only a verb has, read from the word's end leftwards; each
  // wants two letters more before it.
  const int verb_endings[] = {
      one_of(n, {&u.e1}),
      one_of(one_of(n, {&u.e2}), u.e2_before),
      spelled_before(w, one_of(one_of(n, {&u.e3}), {&u.a, &u.b}), {&u.c, &u.c}),
      one_of(one_of(one_of(one_of(one_of(n, {&u.e4}), u.e4_middle), {&u.e4_before}), {&u.a, &u.b}), {&u.c}),
      one_of(one_of(n, {&u.e5}), {&u.c}),
      one_of(one_of(one_of(n, {&u.a, &u.b}), {&u.e6}), {&u.c}),
      one_of(one_of(n, {&u.e7}), {&u.c}),
  };
  for (int k : verb_endings)
    if (k >= 2) {
      result = &u.verb;
      break;
    }
  // A noun's or adverb's ending no verb has.
  if (result == nullptr && one_of(one_of(one_of(n, {&u.x_end}), {&u.a, &u.b}), {&u.x_before}) >= 0) return false;
  // The longer endings a verb shares with a few nouns and adjectives, told
  // apart by the letters before them.
  if (result == nullptr)
    if (const int k = one_of(n, {&u.p1}); k >= 2) result = w.ends(k, u.p1_nominal) ? &u.nounadj : &u.verb;
  if (result == nullptr)
    if (const int k = one_of(n, {&u.p2}); k >= 2) result = w.ends(k, u.p2_nominal) ? &u.nounadj : &u.verb;
  if (result == nullptr)
    if (const int k = one_of(n, {&u.p3}); k >= 2) {
      const bool nominal = w.ends(k, u.p3_nominal_1) || w.ends(k, u.p3_nominal_2) || w.ends(k, u.p3_nominal_3) ||
                           spelled_before(w, k, {&u.p3_nominal_4, &u.p3_nominal_4_more}) >= 0 ||
                           spelled_before(w, k, {&u.p3_nominal_5, &u.p3_nominal_5_more}) >= 0 ||
                           spelled_before(w, k, {&u.p3_nominal_6, &u.p3_nominal_6_more}) >= 0;
      result = nominal ? &u.nounadj : &u.verb;
    }
  if (result == nullptr) {
    if (r.in_set(u.adpos_verbs, u.inp, word, right)) result = &u.adpos_verb;
    else if (r.in_set(u.nounadj_verbs, u.inp, word, right)) result = &u.nounadj_verb;
    else if (r.in_set(u.adv_verbs, u.inp, word, right)) result = &u.adv_verb;
  }
  if (result == nullptr) {
    const ShortVar flag = r.short_local(0);
    if (!r.call(u.verb_set_lookups, word, right, after, flag)) return false;
    if (flag.get() == 1) result = &u.nounadj, subcat = &u.deverbal;
    else result = &u.verb;
  }
  if (!r.mark(*result, word, after)) return false;
  if (subcat != nullptr) r.mark(*subcat, word, after);
  return true;
}

#define FIND_VERB_INFLECTION_USES(X)                                                        \
  X(Fence, word, "word")                                                                    \
  X(Stream, inp, "inp")                                                                     \
  X(Stream, word_stream, "word")                                                            \
  X(Value, vow, "inp.letter_type=vow")                                                      \
  X(Value, con, "inp.letter_type=con")                                                      \
  X(Value, glid, "inp.letter_type=glid")                                                    \
  X(Value, letter_h, "inp.name=h")                                                          \
  X(Value, letter_k, "inp.name=k")                                                          \
  X(Value, letter_p, "inp.name=p")                                                          \
  X(Value, letter_s, "inp.name=s")                                                          \
  X(Value, letter_t, "inp.name=t")                                                          \
  X(Text, a, "is_verb.a")                                                                   \
  X(Text, b, "is_verb.b")                                                                   \
  X(Text, c, "is_verb.c")                                                                   \
  X(Text, d, "inflection.d")                                                                \
  X(Set, deverbal, "suffixes.deverbal")                                                     \
  X(Texts, g2_middle, "inflection.g2_middle_1 inflection.g2_middle_2")                      \
  X(Texts, g2_first, "inflection.g2_first_1..inflection.g2_first_5")                        \
  X(Text, g2_plain, "inflection.g2_plain")                                                  \
  X(Text, g2_after_vowel, "inflection.g2_after_vowel")                                      \
  X(Text, g3_end, "inflection.g3_end")                                                      \
  X(Text, g3_short, "inflection.g3_short")                                                  \
  X(Text, g3_long, "inflection.g3_long")                                                    \
  X(Text, g4_long, "inflection.g4_long")                                                    \
  X(Texts, g4_middle, "inflection.g4_middle_1 inflection.g4_middle_2")                      \
  X(Text, g4_first, "inflection.g4_first")                                                  \
  X(Text, g5_long, "inflection.g5_long")                                                    \
  X(Text, g5_long_before, "inflection.g5_long_before")                                      \
  X(Text, g5_short, "inflection.g5_short")                                                  \
  X(Texts, g5_after_dc, "inflection.g5_after_dc_1 inflection.g5_after_dc_2")                \
  X(Text, g5_first, "inflection.g5_first")                                                  \
  X(Text, g6_after_ab, "inflection.g6_after_ab")                                            \
  X(Text, g6_long, "inflection.g6_long")                                                    \
  X(Text, g6_more_3, "inflection.g6_more_3")                                                \
  X(Text, g6_more_1, "inflection.g6_more_1")                                                \
  X(Text, g6_more_2, "inflection.g6_more_2")                                                \
  X(Text, g6_more_2_front, "inflection.g6_more_2_front")                                    \
  X(Texts, g6_imperative, "inflection.g6_imperative inflection.g6_imperative_front")        \
  X(Texts, g6_assimilated, "inflection.g6_assimilated_1..inflection.g6_assimilated_7")       \
  X(Text, g7_first, "inflection.g7_first")                                                  \
  X(Texts, g9_pair, "inflection.g9_pair_1..inflection.g9_pair_3")                           \
  X(Text, g10_end, "inflection.g10_end")                                                    \
  X(Text, g10_end_front, "inflection.g10_end_front")                                        \
  X(Text, g10_before, "inflection.g10_before")                                              \
  X(Text, g11_last, "inflection.g11_last")                                                  \
  X(Text, g11_end, "inflection.g11_end")                                                    \
  X(Text, g11_end_before, "inflection.g11_end_before")
RVM_USES(FindVerbInflectionUses, FIND_VERB_INFLECTION_USES);

// The name of letter k.
int letter_name(const rvm::Rule& r, int32_t inp, const Letters& w, int k) {
  return r.token_name(r.next_token(w.mark_at(k), inp), inp);
}

// The word's letters from its start to the end of its token.
template <class U>
Letters whole_word(rvm::Rule& r, const U& u, uint32_t within) {
  // A mark inside the word has the word's start on its left; the word's
  // end is a mark of the word stream itself.
  const uint32_t edge = within == 0 ? 0 : r.context(within, u.word_stream, rvm::Dir::left);
  const uint32_t token = edge == 0 ? 0
                         : edge == within ? r.next_token(edge, u.word_stream, rvm::Dir::left)
                                          : r.next_token(edge, u.word_stream);
  const uint32_t start = token == 0 ? within : rvm::tok_left(token);
  return Letters(r, u.inp, r.ptr_local(start), r.ptr_local(within));
}

// From the end of the word's letters (V), leftwards, the first ending
// that holds sets V to where the inflection begins: a deverbal noun's
// ending (the flag 1), then the ten ending groups (the passive's
// -taan, -daan, -naan; the past passive; the passive imperative and
// potential; the past and conditional persons; the personal endings;
// the infinitive's -da, -ta and doubled -lla, -nna, -rra; the passive
// participle; the past's and a long vowel's final vowel); a word ending
// in a consonant with none of these is no verb.
bool find_verb_inflection(rvm::Rule& r, const FindVerbInflectionUses& u, PtrVar v, ShortVar flag) {
  const Letters w = whole_word(r, u, v.get());
  const int n = w.size();
  if (n == 0) return false;
  auto move_to = [&](int k) { return v.set(r, w.mark_at(k)); };
  const PiecesBefore one_of{w};
  // The alternatives of an ending, each already read to where it would
  // begin (or -1): the first whose boundary passes the group's checks.
  // A check that fails goes back to the next alternative, as a pattern's
  // choice points do, before the group gives up.
  auto first_where = [](std::initializer_list<int> ks, auto&& holds) {
    for (int k : ks)
      if (k >= 0 && holds(k)) return k;
    return -1;
  };
  auto two_more = [](int k) { return k >= 2; };
  auto one_more = [](int k) { return k >= 1; };
  const auto& vow = u.vow;
  // 1. A deverbal noun's ending.
  if (const int k = w.final_part_in({&u.deverbal}, 2, n, 2); k >= 0) {
    flag.set(r, 1);
    return move_to(k);
  }
  // 2. The passive's -taan after any stem, -daan after a long vowel or
  // h, and the -naan, -laan, -raan of a doubled consonant's stem.
  if (const int k = one_of(one_of(one_of(n, {&u.d}), u.g2_middle), u.g2_first); k >= 2) {
    if (w.begins(k, u.g2_plain)) return move_to(k);
    if (w.is(k - 2, vow) && w.begins(k, u.g2_after_vowel)) return move_to(k);
    const int before = letter_name(r, u.inp, w, k - 1);
    if (w.is(k - 1, u.con) && before == letter_name(r, u.inp, w, k)) return move_to(k);
    return true;
  }
  // 3. The past passive, its doubled t first, and the passive
  // conditional.
  if (const int k = first_where({one_of(one_of(one_of(one_of(n, {&u.g3_end}), {&u.g3_short}), {&u.c}), {&u.c}),
                                 one_of(one_of(one_of(n, {&u.g3_end}), {&u.g3_short}), {&u.c}),
                                 one_of(one_of(one_of(one_of(n, {&u.g3_end}), {&u.g3_long}), {&u.a, &u.b}), {&u.c})},
                                two_more);
      k >= 0)
    return move_to(k);
  // 4. The passive imperative and potential after a single t.
  auto then_a_t = [&](int k) { return one_of(one_of(k, {&u.a, &u.b}), {&u.c}); };
  if (const int k = first_where({then_a_t(one_of(one_of(n, {&u.d}), {&u.g4_long})),
                                 then_a_t(one_of(one_of(one_of(n, {&u.d}), u.g4_middle), {&u.g4_first}))},
                                [&](int b) { return b >= 2 && !w.is(b - 1, u.letter_t); });
      k >= 0)
    return move_to(k);
  // 5. The past's and the conditional's persons.
  auto then_i = [&](int k) { return one_of(k, {&u.g5_first}); };
  if (const int k = first_where({then_i(one_of(one_of(n, {&u.g5_long}), {&u.g5_long_before})),
                                 then_i(one_of(n, {&u.g5_long})), then_i(one_of(n, {&u.g5_short})),
                                 then_i(one_of(one_of(n, {&u.d, &u.c}), u.g5_after_dc))},
                                [&](int b) {
                                  return b >= 2 && !w.is(b - 1, u.letter_h) && !w.is(b - 1, u.letter_k) &&
                                         !w.is(b - 1, u.letter_p);
                                });
      k >= 0)
    return move_to(k);
  // 6. The personal endings, with the participles' -nee-, -nu-, -ny- or
  // the past's i before them (the front -ny- as the back -nu-: mennyt,
  // pystynyt are participles as kaatunut is), or the participle's n made
  // the l, s or r of the stem before it (tullut, kävellyt, opiskelleet;
  // noussut, päässyt; purrut), the stem keeping its own for its class to
  // read. No verb of more than one syllable keeps its stem's a or ä
  // before the past's i (the i takes its place, or the a becomes o:
  // elin, annoin), so an i after a or ä with two letters or more before
  // them stays with the stem (eläin, vatkain are nouns; sain, jäin keep
  // their one-syllable stem). Nor does a participle follow a consonant
  // and a single vowel: a one-syllable verb's stem before it is long or
  // a diphthong (saaneet, vieneet, uinut), so ve|neet is no verb's.
  if (const int k = first_where({one_of(n, {&u.d}), one_of(one_of(one_of(n, {&u.c}), {&u.a, &u.b}), {&u.g6_after_ab}),
                                 one_of(n, {&u.c}), one_of(n, {&u.g6_long})},
                                one_more);
      k >= 0) {
    auto past_i_after_stem_vowel = [&](int m) { return m >= 3 && letter_in(w, m - 1, {&u.a, &u.b}); };
    auto short_stem = [&](int m) { return m == 2 && w.is(0, u.con) && w.is(1, vow); };
    for (const Text* t : {&u.g6_more_3, &u.g6_more_1, &u.g6_more_2, &u.g6_more_2_front})
      if (const int m = one_of(k, {t}); m >= 1 && !(t == &u.g6_more_1 ? past_i_after_stem_vowel(m) : short_stem(m)))
        return move_to(m);
    // The imperative's -koo-, -köö- before its n, also after no stem of a
    // consonant and one short vowel (ko|koon, ta|koon are nouns').
    for (const Text& t : u.g6_imperative)
      if (const int m = one_of(k, {&t}); m >= 1 && !short_stem(m)) return move_to(m);
    // The assimilated n doubles the stem's consonant: as|ut, palve|lut
    // have no such pair.
    for (const Text& t : u.g6_assimilated)
      if (const int m = one_of(k, {&t}); m >= 1 && letter_name(r, u.inp, w, m - 1) == letter_name(r, u.inp, w, m))
        return move_to(m);
    return move_to(k);
  }
  // 7. The infinitive's -da after a vowel, a glide or h.
  if (const int k = one_of(one_of(n, {&u.a, &u.b}), {&u.g7_first});
      k >= 2 && (w.is(k - 1, vow) || w.is(k - 1, u.glid) || w.is(k - 1, u.letter_h)))
    return move_to(k);
  // 8. The infinitive's -ta after a vowel, a glide or s.
  if (const int k = one_of(one_of(n, {&u.a, &u.b}), {&u.c});
      k >= 2 && (w.is(k - 1, vow) || w.is(k - 1, u.glid) || w.is(k - 1, u.letter_s)))
    return move_to(k);
  // 9. tulla, purra, mennä: the doubled consonant split, the stem keeping
  // its own.
  if (const int k = one_of(one_of(one_of(n, {&u.a, &u.b}), u.g9_pair), u.g9_pair);
      k >= 0 && letter_name(r, u.inp, w, k) == letter_name(r, u.inp, w, k + 1))
    return move_to(k + 1);
  // 10. The passive participle's -ttu, -tty, or a final u or y (the
  // front forms as the back ones: tehty, syöty are participles as
  // saatu, sanottu are).
  if (const int k = first_where({one_of(one_of(n, {&u.g10_end, &u.g10_end_front}), {&u.g10_before}),
                                 one_of(n, {&u.g10_end, &u.g10_end_front})},
                                one_more);
      k >= 0)
    return move_to(k);
  // 11. Two final vowels.
  if (n >= 3 && w.is(n - 1, vow) && w.is(n - 2, vow)) {
    if (letter_is(w, n - 1, u.g11_last)) return move_to(n - 1);
    // A one-syllable word of a consonant and a long vowel or diphthong
    // (saa, voi) keeps its letters whole.
    if (w.is(n - 3, u.con) && n - 3 == 0) return true;
    if (letter_in(w, n - 1, {&u.a, &u.b})) return move_to(n - 1);
    if (const int k = one_of(one_of(n, {&u.g11_end}), {&u.g11_end_before}); k >= 0 && n - 2 >= 2) return move_to(k);
    if (letter_name(r, u.inp, w, n - 1) == letter_name(r, u.inp, w, n - 2)) return move_to(n - 1);
    return true;
  }
  return !(w.is(n - 1, u.con) && n >= 2);
}

// What the recognisers share: the word's letters (to the end of its
// token), the boundary V between stem and inflection as a letter index,
// and the letter tests of their patterns.
#define RECOGNISER_USES(X)                            \
  X(Fence, word, "word")                              \
  X(Stream, inp, "inp")                               \
  X(Stream, word_stream, "word")                      \
  X(Value, vow, "inp.letter_type=vow")                \
  X(Texts, VL, "verb_VL1..verb_VL41")

struct Pattern {
  const Letters& w;
  int v;
  const rvm::use::Value& vow;
  // The literals, nearest first, before letter k: where they begin, or -1.
  int before(int k, std::initializer_list<const Text*> parts) const { return k < 0 ? -1 : spelled_before(w, k, parts); }
  int after(int k, std::initializer_list<const Text*> parts) const { return k < 0 ? -1 : spelled_from(w, k, parts); }
  // At least m letters before k (leftwards), or after it.
  bool more_before(int k, int m) const { return k >= m; }
  bool more_after(int k, int m) const { return k >= 0 && k + m <= w.size(); }
  // A vowel just before k and m letters more before it.
  bool vowel_and_more(int k, int m) const { return k >= 1 && w.is(k - 1, vow) && k - 1 >= m; }
  bool stem_in(const rvm::use::Set& set, int k) const { return k > 0 && w.in(set, 0, k); }
  bool stem_in(const rvm::use::Set& a, const rvm::use::Set& b, int k) const { return stem_in(a, k) || stem_in(b, k); }
};

// The word's letters to its token's end, and V's index among them.
template <class U>
Letters recogniser_letters(rvm::Rule& r, const U& u, const PtrVar& word) {
  const uint32_t token = word.get() == 0 ? 0 : r.next_token(r.context(word.get(), u.word_stream), u.word_stream);
  return Letters(r, u.inp, word, r.ptr_local(token == 0 ? word.get() : rvm::tok_right(token)));
}

#define IS_LAAJETA_VERB_USES(X) RECOGNISER_USES(X) X(Set, s70, "verbs.laajeta_1") X(Set, s71, "verbs.laajeta_2") X(Set, s72, "verbs.laajeta_3")
RVM_USES(IsLaajetaVerbUses, IS_LAAJETA_VERB_USES);

// laajeta, vanheta, lämmetä: the stem before -ta, -ne- and -nn-.
bool is_laajeta_verb(rvm::Rule& r, const IsLaajetaVerbUses& u, PtrVar word, PtrVar v_mark) {
  const Letters w = recogniser_letters(r, u, word);
  const int v = letter_at(r, u.inp, w, v_mark.get());
  if (v < 0) return false;
  const Pattern p{w, v, u.vow};
  const auto& VL = u.VL;
  if (p.vowel_and_more(v, 1) && p.after(v, {&VL[7]}) >= 0 && p.after(v + 1, {&VL[37]}) < 0)
    return p.stem_in(u.s70, u.s72, v);
  if (const int a = p.before(v, {&VL[7]}); a >= 0 && p.vowel_and_more(a, 1) && p.after(v, {&VL[12]}) >= 0)
    return p.stem_in(u.s70, u.s72, a);
  if (const int a = p.before(v, {&VL[3]}); a >= 0 && p.vowel_and_more(a, 1)) {
    const int k = p.after(v, {&VL[3]});
    if (p.after(k, {&VL[8]}) >= 0 || p.after(k, {&VL[18], &VL[7]}) >= 0 || p.after(k, {&VL[19], &VL[7]}) >= 0)
      return p.stem_in(u.s70, u.s72, a);
  }
  if (p.vowel_and_more(v, 1) && p.after(v, {&VL[22]}) >= 0) return p.stem_in(u.s70, u.s71, v);
  for (int a : {p.before(v, {&VL[8], &VL[3]}), p.before(v, {&VL[3]})})
    if (a >= 0 && p.vowel_and_more(a, 1)) return p.stem_in(u.s70, u.s71, a);
  return false;
}

#define IS_SAADA_VERB_USES(X) RECOGNISER_USES(X) X(Set, s63, "verbs.saada_1") X(Set, s64, "verbs.saada_2") X(Set, s65, "verbs.saada_3")
RVM_USES(IsSaadaVerbUses, IS_SAADA_VERB_USES);

// saada, jäädä, juoda, myydä: one-syllable stems before -da and the
// personal endings.
bool is_saada_verb(rvm::Rule& r, const IsSaadaVerbUses& u, PtrVar word, PtrVar v_mark, ShortVar flag) {
  const Letters w = recogniser_letters(r, u, word);
  int v = letter_at(r, u.inp, w, v_mark.get());
  if (v < 0) return false;
  const auto& VL = u.VL;
  {
    const Pattern p{w, v, u.vow};
    if (const int k = p.before(v, {&VL[3]}); k >= 0 && p.more_before(k, 2) && p.after(v, {&VL[22]}) >= 0) v = k;
  }
  const Pattern p{w, v, u.vow};
  if (p.after(v, {&VL[4]}) >= 0 && p.stem_in(u.s65, v)) return true;
  if (p.stem_in(u.s64, v)) return true;
  for (const Text* o : {&VL[1], &VL[20]})
    if (const int b = p.before(v, {&VL[4], o}); b >= 0 && p.more_before(b, 1)) return p.stem_in(u.s63, b);
  for (const Text* o : {&VL[1], &VL[20]})
    if (const int b = p.before(v, {o}); b >= 0 && p.more_before(b, 1) && p.after(v, {&VL[4]}) >= 0)
      return p.stem_in(u.s63, b);
  for (const Text* a : {&VL[2], &VL[11]}) {
    const int c = p.before(v, {a, &VL[7]});
    if (c >= 0 && p.more_before(c, 2) && p.after(v, {&VL[29]}) >= 0 && p.stem_in(u.s64, u.s63, c)) {
      flag.set(r, 0);
      return true;
    }
  }
  return false;
}

#define IS_JOHTUA_VERB_USES(X)                                                                       \
  RECOGNISER_USES(X)                                                                                 \
  X(Set, s48, "verbs.johtua_1") X(Set, s49, "verbs.johtua_2") X(Set, s50, "verbs.johtua_3")          \
  X(Set, s51, "verbs.johtua_4") X(Set, s52, "verbs.johtua_5") X(Set, s53, "verbs.johtua_6")          \
  X(Set, s54, "verbs.johtua_7") X(Set, s55, "verbs.johtua_8") X(Set, s56, "verbs.puhua_4")
RVM_USES(IsJohtuaVerbUses, IS_JOHTUA_VERB_USES);

// johtua, kaatua, liittyä: the stems of the -tu-, -ty- verbs, cut before
// the letters their derivations add.
bool is_johtua_verb(rvm::Rule& r, const IsJohtuaVerbUses& u, PtrVar word, PtrVar v_mark) {
  const Letters w = recogniser_letters(r, u, word);
  const int v = letter_at(r, u.inp, w, v_mark.get());
  if (v < 0) return false;
  const Pattern p{w, v, u.vow};
  const auto& VL = u.VL;
  // Tests 1 to 5 and 8: a pair of letters before V, then the stem.
  struct Two {
    std::initializer_list<const Text*> first;
    std::initializer_list<const Text*> second;
    const rvm::use::Set* set;
  };
  for (const Text* t : {&VL[7], &VL[16]})
    for (const Text* o : {&VL[1], &VL[20]})
      if (const int k = p.before(v, {t, &VL[4], o}); k >= 0 && p.more_before(k, 1)) return p.stem_in(u.s51, k);
  const Two pairs[] = {{{&VL[7], &VL[16]}, {&VL[24]}, &u.s48},
                       {{&VL[7], &VL[5]}, {&VL[5]}, &u.s49},
                       {{&VL[7], &VL[3]}, {&VL[3]}, &u.s50},
                       {{&VL[7], &VL[9]}, {&VL[9]}, &u.s52}};
  for (const Two& two : pairs)
    for (const Text* a : two.first)
      for (const Text* b : two.second)
        if (const int k = p.before(v, {a, b}); k >= 0 && p.more_before(k, 1)) return p.stem_in(*two.set, k);
  if (const int k = p.before(v, {&VL[26]}); k >= 0 && p.more_before(k, 1)) {
    if (p.stem_in(u.s53, k)) return true;
    const std::initializer_list<const Text*> tails[] = {{&VL[4], &VL[2], &VL[38], &VL[12]}, {&VL[4], &VL[2], &VL[38], &VL[17]},
                                                        {&VL[4], &VL[2], &VL[39]}, {&VL[4], &VL[2], &VL[27]},
                                                        {&VL[4], &VL[2], &VL[40]}, {&VL[4], &VL[28]}, {&VL[4], &VL[41]}};
    for (const auto& tail : tails)
      if (p.before(k, tail) >= 0) return true;
    return false;
  }
  for (int k : {p.before(v, {&VL[7], &VL[7]}), p.before(v, {&VL[7]})})
    if (k >= 0 && p.more_before(k, 1) && p.stem_in(u.s54, k)) return true;
  for (const Text* t : {&VL[7], &VL[16]})
    for (const Text* y : {&VL[18], &VL[19]})
      if (const int k = p.before(v, {t, y}); k >= 0 && p.more_before(k, 1)) return p.stem_in(u.s55, k);
  for (const Text* t : {&VL[7], &VL[16]})
    if (const int k = p.before(v, {t}); k >= 0 && p.more_before(k, 1) && p.stem_in(u.s56, v)) return true;
  return false;
}

#define IS_PUHUA_VERB_USES(X)                                                                        \
  RECOGNISER_USES(X)                                                                                 \
  X(Set, s45, "verbs.puhua_1") X(Set, s46, "verbs.puhua_2") X(Set, s47, "verbs.puhua_3")             \
  X(Set, s56, "verbs.puhua_4")                                                                       \
  X(Value, letter_i, "inp.name=i")                                                                   \
  X(Rule, johtua, "is_johtua_verb")
RVM_USES(IsPuhuaVerbUses, IS_PUHUA_VERB_USES);

// puhua, sanoa, kysyä, lukea: the stems before the vowel of -ua, -oa,
// -yä, -ea, and the -tu- verbs asked of is_johtua_verb.
bool is_puhua_verb(rvm::Rule& r, const IsPuhuaVerbUses& u, PtrVar word, PtrVar v_mark, PtrVar e_mark, ShortVar flag) {
  const Letters w = recogniser_letters(r, u, word);
  const int v = letter_at(r, u.inp, w, v_mark.get());
  const int e = letter_at(r, u.inp, w, e_mark.get());
  if (v < 0) return false;
  const Pattern p{w, v, u.vow};
  const auto& VL = u.VL;
  // One cell for every stem asked of johtua: a rule's locals are few.
  const PtrVar stem_end = r.ptr_local();
  auto johtua_at = [&](int c) { return stem_end.set(r, w.mark_at(c)) && r.call(u.johtua, word, stem_end); };
  const std::initializer_list<const Text*> uy = {&VL[18], &VL[19]};
  // 1. -nut, -nyt: the participle's n.
  if (p.more_before(v, 1))
    if (const int d = p.after(v, {&VL[3]}); d >= 0)
      for (const Text* y : uy)
        if (p.after(d, {y, &VL[7]}) >= 0 && p.stem_in(u.s56, d)) return true;
  // 2. to 4.: the -tu- verbs.
  for (const Text* y : uy) {
    const int c = p.before(v, {y});
    if (c < 0) continue;
    bool cut = false;
    for (const Text* t : {&VL[7], &VL[16]}) cut = cut || (p.before(c, {t}) >= 0 && p.more_before(c - 1, 2));
    if (!cut) continue;
    for (int k : {p.after(v, {&VL[7], &VL[7]}), p.after(v, {&VL[7]}), p.after(v, {&VL[16]})})
      if (k >= 0 && (p.after(k, {&VL[18]}) >= 0 || p.after(k, {&VL[19]}) >= 0) && johtua_at(c)) return true;
  }
  if (p.more_before(v, 2))
    for (int c : {p.after(v, {&VL[7], &VL[7]}), p.after(v, {&VL[7]}), p.after(v, {&VL[16]})})
      if (c >= 0 && (p.after(c, {&VL[18]}) >= 0 || p.after(c, {&VL[19]}) >= 0) && johtua_at(c)) {
        flag.set(r, 0);
        return true;
      }
  for (const Text* y : uy)
    if (const int c = p.before(v, {y}); c >= 0 && p.more_before(c, 2) && johtua_at(c)) return true;
  // 5. and 6.: decided by the stem.
  for (const Text* y : uy)
    if (const int c = p.before(v, {y}); c >= 0 && p.more_before(c, 2)) return p.stem_in(u.s56, c);
  for (const Text* o : {&VL[1], &VL[20]})
    if (const int c = p.before(v, {o}); c >= 0 && p.more_before(c, 2)) return p.stem_in(u.s47, c);
  // 7. -ea, -eä.
  if (p.more_before(v, 2) && p.after(v, {&VL[4]}) >= 0 && p.stem_in(u.s45, v)) return true;
  if (const int c = p.before(v, {&VL[8]}); c >= 0 && p.more_before(c, 2) && p.stem_in(u.s45, c)) return true;
  // 8. The word of VL21 alone before VL22.
  if (p.before(v, {&VL[21]}) == 0 && p.after(v, {&VL[22]}) >= 0) return true;
  // 9. -ie- before the a: the flag cleared.
  if (p.more_before(v, 2))
    if (const int k = p.after(v, {&VL[10]}); k >= 0)
      for (const Text* a : {&VL[2], &VL[11]})
        if (p.after(k, {&VL[4], a}) == e && e >= 0 && p.stem_in(u.s46, k)) {
          flag.set(r, 0);
          return true;
        }
  // 10. the stem before an e.
  if (const int k = p.before(v, {&VL[4]}); k >= 0 && p.more_before(k, 2) && p.after(v, {&VL[4]}) == e && e >= 0)
    return p.stem_in(u.s46, k);
  if (p.more_before(v, 2) && p.after(v, {&VL[4]}) >= 0) return p.stem_in(u.s46, v);
  if (const int k = p.before(v, {&VL[4]}); k >= 0 && p.more_before(k, 2)) {
    if (v < w.size() && w.is(v, u.letter_i)) return false;
    return p.stem_in(u.s46, k);
  }
  return false;
}

#define IS_NOUSTA_VERB_USES(X)                                                                       \
  RECOGNISER_USES(X)                                                                                 \
  X(Set, s57, "verbs.nousta_1") X(Set, s58, "verbs.nousta_2") X(Set, s59, "verbs.nousta_3")          \
  X(Set, s60, "verbs.nousta_4") X(Set, s61, "verbs.nousta_5") X(Set, s62, "verbs.nousta_6")
RVM_USES(IsNoustaVerbUses, IS_NOUSTA_VERB_USES);

// nousta, pestä, tulla, purra: consonant stems before -ta, -la, -ra, and
// a few stems known by their letters alone.
bool is_nousta_verb(rvm::Rule& r, const IsNoustaVerbUses& u, PtrVar word, PtrVar v_mark, ShortVar flag) {
  const Letters w = recogniser_letters(r, u, word);
  const int v = letter_at(r, u.inp, w, v_mark.get());
  if (v < 0) return false;
  const Pattern p{w, v, u.vow};
  const auto& VL = u.VL;
  const std::initializer_list<const Text*> a_ae = {&VL[2], &VL[11]};
  auto after_any = [&](std::initializer_list<const Text*> ts) {
    for (const Text* t : ts)
      if (p.after(v, {t}) >= 0) return true;
    return false;
  };
  if (const int a = p.before(v, {&VL[5]}); a >= 0 && p.more_before(a, 1) && after_any({&VL[5], &VL[12], &VL[7]}))
    return p.stem_in(u.s57, u.s59, a);
  for (const Text* a : a_ae)
    if (const int c = p.before(v, {a, &VL[25]}); c >= 0 && p.more_before(c, 1) && p.after(v, {&VL[29]}) >= 0 &&
                                                 p.stem_in(u.s57, u.s59, c)) {
      flag.set(r, 0);
      return true;
    }
  if (const int a = p.before(v, {&VL[30]}); a >= 0 && p.more_before(a, 1)) return p.stem_in(u.s57, u.s58, a);
  if (const int a = p.before(v, {&VL[5]}); a >= 0 && p.more_before(a, 1) && p.after(v, {&VL[4]}) >= 0)
    return p.stem_in(u.s57, u.s58, a);
  if (const int a = p.before(v, {&VL[6]}); a >= 0 && p.more_before(a, 1) && after_any({&VL[12], &VL[6], &VL[7]}))
    return p.stem_in(u.s60, u.s62, a);
  for (const Text* a : a_ae)
    if (const int c = p.before(v, {a, &VL[26]}); c >= 0 && p.more_before(c, 1) && p.after(v, {&VL[29]}) >= 0 &&
                                                 p.stem_in(u.s60, u.s62, c)) {
      flag.set(r, 0);
      return true;
    }
  if (p.more_before(v, 1))
    if (const int d = p.after(v, {&VL[4]}); d >= 0 && p.after(d, {&VL[15]}) >= 0 && p.stem_in(u.s60, u.s61, d))
      return true;
  if (const int a = p.before(v, {&VL[14]}); a >= 0 && p.more_before(a, 1)) return p.stem_in(u.s60, u.s61, a);
  if (const int a = p.before(v, {&VL[6]}); a >= 0 && p.more_before(a, 1) && p.after(v, {&VL[4]}) >= 0)
    return p.stem_in(u.s60, u.s61, a);
  // 8. to 10.: stems known by their letters from the word's start.
  for (int f : {p.after(0, {&VL[10], &VL[8]}), p.after(0, {&VL[10], &VL[11]}), p.after(0, {&VL[32]})}) {
    if (f < 0) continue;
    const int n = p.after(f, {&VL[3]});
    if (n < 0) continue;
    // The optional e is taken when it is there: G stands after it then,
    // and only without it right after the n.
    const int e = p.after(n, {&VL[8]});
    const int g = e >= 0 ? e : n;
    return v == f || v == g;
  }
  for (int k : {p.before(v, {&VL[8], &VL[9]}), p.before(v, {&VL[9]})}) {
    if (k < 0) continue;
    for (int start : {p.before(k, {&VL[23], &VL[13]}), p.before(k, {&VL[18], &VL[13]}), p.before(k, {&VL[33]}),
                      p.before(k, {&VL[34]})})
      if (start == 0) return true;
  }
  const std::initializer_list<const Text*> openings[] = {{&VL[13], &VL[31], &VL[9]}, {&VL[13], &VL[18], &VL[9]},
                                                         {&VL[35], &VL[9]},          {&VL[36], &VL[9]},
                                                         {&VL[10], &VL[8]},          {&VL[10], &VL[11]},
                                                         {&VL[32]}};
  for (const auto& opening : openings) {
    const int k = p.after(0, opening);
    if (k < 0) continue;
    for (const Text* a : a_ae)
      if (p.after(k, {&VL[7], a}) == v && p.after(v, {&VL[29]}) >= 0) {
        flag.set(r, 0);
        return true;
      }
  }
  return false;
}

#define IS_TARVITA_VERB_USES(X)                                                                      \
  RECOGNISER_USES(X)                                                                                 \
  X(Set, s69, "verbs.tarvita")                                                                       \
  X(Text, stem_1, "tarvita.stem_1") X(Text, infl_1, "tarvita.inflection_1") X(Text, not_1, "tarvita.not_1") \
  X(Text, stem_2, "tarvita.stem_2") X(Text, infl_2, "tarvita.inflection_2")                          \
  X(Text, stem_3, "tarvita.stem_3") X(Text, infl_3, "tarvita.inflection_3")                          \
  X(Text, infl_3a, "tarvita.inflection_3a") X(Text, infl_3b, "tarvita.inflection_3b")                \
  X(Text, infl_3c, "tarvita.inflection_3c") X(Text, infl_3d, "tarvita.inflection_3d")                \
  X(Text, stem_4, "tarvita.stem_4") X(Text, stem_4_end, "tarvita.stem_4_end")
RVM_USES(IsTarvitaVerbUses, IS_TARVITA_VERB_USES);

// tarvita, valita, häiritä: the stem before -i-ta, -itse-, -its-; once
// the letters have placed the stem, its set decides.
bool is_tarvita_verb(rvm::Rule& r, const IsTarvitaVerbUses& u, PtrVar word, PtrVar v_mark) {
  const Letters w = recogniser_letters(r, u, word);
  const int v = letter_at(r, u.inp, w, v_mark.get());
  if (v < 0) return false;
  const Pattern p{w, v, u.vow};
  // A stem placed with no letter before it is no stem of the class: the
  // next alternative is tried; once one has placed a stem, its set decides.
  auto placed = [&](int b) { return b >= 0 && p.more_before(b, 1); };
  if (const int b = p.before(v, {&u.stem_1}); b >= 0) {
    const int k = p.after(v, {&u.infl_1});
    if (k >= 0 && p.after(k, {&u.not_1}) < 0 && placed(b)) return p.stem_in(u.s69, b);
  }
  if (const int b = p.before(v, {&u.stem_2}); b >= 0 && p.after(v, {&u.infl_2}) >= 0 && placed(b))
    return p.stem_in(u.s69, b);
  if (const int b = p.before(v, {&u.stem_3}); b >= 0) {
    const int k = p.after(v, {&u.infl_3});
    if (k >= 0 &&
        (p.after(k, {&u.infl_3a}) >= 0 || p.after(k, {&u.infl_3b, &u.infl_3d}) >= 0 ||
         p.after(k, {&u.infl_3c, &u.infl_3d}) >= 0) &&
        placed(b))
      return p.stem_in(u.s69, b);
  }
  for (int b : {p.before(v, {&u.stem_4_end, &u.stem_4}), p.before(v, {&u.stem_4})})
    if (placed(b)) return p.stem_in(u.s69, b);
  return false;
}

#define IS_ANTAA_VERB_USES(X)                                                                        \
  RECOGNISER_USES(X)                                                                                 \
  X(Set, s36, "verbs.antaa_1") X(Set, s37, "verbs.antaa_2") X(Set, s39, "verbs.antaa_4")             \
  X(Value, con, "inp.letter_type=con")                                                               \
  X(Set, s40, "verbs.antaa_5") X(Set, s41, "verbs.antaa_6") X(Set, s42, "verbs.antaa_7") X(Set, s43, "verbs.antaa_8")             \
  X(Set, s44, "verbs.antaa_9")                                                                       \
  X(Texts, own_end, "antaa.own_end_1 antaa.own_end_2") X(Texts, own_middle, "antaa.own_middle_1 antaa.own_middle_2") X(Text, own_start, "antaa.own_start")  \
  X(Texts, own_inflection, "antaa.inflection_1..antaa.inflection_6")                                 \
  X(Text, take_first, "antaa.take_1") X(Texts, take_middle, "antaa.take_2 antaa.take_3")             \
  X(Texts, weak_d_stems, "antaa.weak_d_1..antaa.weak_d_7")                                           \
  X(Text, weak_d_prefix, "antaa.weak_d_prefix") X(Text, weak_d_after_prefix, "antaa.weak_d_after_prefix") \
  X(Texts, weak_doubled, "antaa.weak_doubled_1 antaa.weak_doubled_2") X(Text, imperative, "antaa.imperative") X(Text, weak_pair_r, "antaa.weak_pair_r") X(Texts, third_infinitive, "antaa.third_infinitive_1 antaa.third_infinitive_2") \
  X(Text, run_1, "antaa.run_1") X(Texts, run_2, "antaa.run_2_1 antaa.run_2_2") X(Text, run_3, "antaa.run_3")  \
  X(Texts, run_4, "antaa.run_4_1 antaa.run_4_2") X(Texts, cluster, "antaa.cluster_1 antaa.cluster_2")       \
  X(Text, past_plural, "antaa.past_plural") X(Texts, passive, "antaa.passive_1 antaa.passive_2")       \
  X(Texts, stem_piece, "antaa.stem_piece_1 antaa.stem_piece_2")                                       \
  X(Texts, agent_first, "antaa.agent_first_1..antaa.agent_first_3") X(Text, agent_k, "antaa.agent_k")   \
  X(Text, agent_i, "antaa.agent_i") X(Text, agent_j, "antaa.agent_j")
RVM_USES(IsAntaaVerbUses, IS_ANTAA_VERB_USES);

// antaa, ottaa, muistaa, jättää: the stems before the stem vowel a or ä
// (antaa, annan), the model verbs themselves by their letters, the weak
// grade's d before the vowel (tiedä, unohda), the doubled consonants of
// the strong and weak grades, the plural imperative (antakaa), the third
// infinitive (antamaan), the passive (annetaan) and the past's plural
// (ostivat, antoivat), and the agent nouns of a few short stems
// (tekijä); a word whose inflection ends as a case of a noun does
// (talossa, talolla) is none of them. The past's i, standing where the
// stem vowel would, is no pattern's here: saada's stems read it. Sixteen alternatives in order,
// some deciding once their letters hold.
bool is_antaa_verb(rvm::Rule& r, const IsAntaaVerbUses& u, PtrVar word, PtrVar v_mark, PtrVar e_mark, ShortVar flag) {
  const Letters w = recogniser_letters(r, u, word);
  int v = letter_at(r, u.inp, w, v_mark.get());
  const int e = letter_at(r, u.inp, w, e_mark.get());
  if (v < 0 || e < 0) return false;
  const auto& VL = u.VL;
  // The stem end moves over the first two letters of a run of four after
  // it; the alternatives read from the moved one.
  auto after_list = [&](int k, const rvm::use::Texts& list) {
    for (const Text& t : list)
      if (const int m = spelled_from(w, k, {&t}); m >= 0) return m;
    return -1;
  };
  if (v >= 2)
    if (const int k2 = after_list(spelled_from(w, v, {&u.run_1}), u.run_2); k2 >= 0)
      if (after_list(spelled_from(w, k2, {&u.run_3}), u.run_4) >= 0) v = k2;
  const Pattern p{w, v, u.vow};
  const std::initializer_list<const Text*> pair = {&VL[2], &VL[11]};
  auto inflection_begins = [&](const rvm::use::Texts& list) {
    for (const Text& t : list)
      if (p.after(v, {&t}) >= 0) return true;
    return false;
  };
  // 1. The stem vowel before V: antaa, antavat; failing that, the stem
  // before a further piece that ends it there.
  for (const Text* a : pair)
    if (const int b = p.before(v, {a}); b >= 0 && p.more_before(b, 2)) {
      if (p.stem_in(u.s36, b)) return true;
      for (const Text& t : u.stem_piece)
        if (p.stem_in(u.s36, p.before(b, {&t}))) return true;
    }
  // 2. The stem vowel after a weak grade's consonant: rakennan, laitan.
  for (const Text* a : pair)
    if (const int b = p.before(v, {a}); b >= 0 && p.more_before(b, 1) && !w.is(b - 1, u.vow) && p.stem_in(u.s44, b))
      return true;
  // 3. The stem vowel after the stem's own vowel, where the weak grade
  // lost its k (jakaa: jaan, jaamme, jaat): the weak stems of set 44.
  for (const Text* a : pair)
    if (const int b = p.before(v, {a}); b >= 0 && p.more_before(b, 1) && w.is(b - 1, u.vow) && p.stem_in(u.s44, b))
      return true;
  // 4. antaa itself, strong or weak, its present's stem or its past's
  // (anta-, anna-, anto-, anno-), before its endings.
  for (const Text& a : u.own_end)
    for (const Text& c : u.own_middle)
      if (p.before(v, {&a, &c, &u.own_start}) == 0 && inflection_begins(u.own_inflection)) return true;
  // 5. ottaa itself (otta-, ota-), before the same endings.
  for (const Text* a : pair)
    for (const Text& c : u.take_middle)
      if (p.before(v, {a, &c, &u.take_first}) == 0 && inflection_begins(u.own_inflection)) return true;
  // 6. The weak grade's d before the stem vowel, where the infinitive's
  // -da was cut: tiedä, pidä, unohda, and so with a clitic after them
  // (tiedäkin). The flag is cleared: these letters are a form of the
  // verb, never a noun made from it.
  bool weak_d_stem = p.before(v, {&u.weak_d_after_prefix, &u.weak_d_prefix}) == 0;
  for (const Text& s : u.weak_d_stems) weak_d_stem = weak_d_stem || p.before(v, {&s}) == 0;
  if (weak_d_stem)
    if (const int d = p.after(v, {&VL[16]}); d >= 0)
      for (const Text* a : pair)
        if (p.after(d, {a}) >= 0) {
          flag.set(r, 0);
          return true;
        }
  // The agent nouns of a few short stems, whose -ja, -jä a deverbal
  // ending cut after the past-like i (tekijä, näkijä, lukija): the flag
  // is kept, the word a noun made from the verb.
  for (const Text& f : u.agent_first)
    if (p.before(v, {&u.agent_i, &u.agent_k, &f}) == 0)
      if (const int j = p.after(v, {&u.agent_j}); j >= 0)
        for (const Text* a : pair)
          if (p.after(j, {a}) >= 0) return true;
  // 7. The letters' end is a noun's inessive or adessive: the rule fails.
  for (const Text* a : pair)
    for (const Text* c : {&VL[5], &VL[6]})
      if (spelled_before(w, e, {a, c, c}) >= 0) return false;
  // 8. The stem vowel after a doubled t: autta-, odotta-; the set decides.
  for (const Text* a : pair)
    if (const int b = p.before(v, {a, &VL[7], &VL[7]}); b >= 0 && p.more_before(b, 2)) return p.stem_in(u.s39, b);
  // 9. The stem vowel after a doubled p: tappaa; the set decides (hyppää
  // is left to huomata's strong grade).
  for (const Text* a : pair)
    if (const int b = p.before(v, {a, &VL[17], &VL[17]}); b >= 0 && p.more_before(b, 2)) return p.stem_in(u.s40, b);
  // 10. The letters end in the weak grade's nn or rr and the stem vowel,
  // the imperative of a weak stem of set 37 (tallenna, kanna).
  for (const Text* a : pair)
    for (const Text& c : u.weak_doubled)
      if (const int b = spelled_before(w, e, {a, &c}); b >= 2 && p.stem_in(u.s37, b)) return true;
  // 11. The plural imperative, -akaa, -äkää: antakaa, muistakaa. The
  // strong grade's stem decides.
  for (const Text* a : pair)
    if (const int b = p.before(v, {a, &u.imperative, a}); b >= 0 && p.more_before(b, 2)) return p.stem_in(u.s41, b);
  // 12. The stem vowel after the stem's last two consonants (muistaa,
  // rakentaa): the stem before them asked of set 40.
  for (const Text* a : pair)
    for (const Text& c : u.cluster)
      if (const int b = p.before(v, {a, &VL[7], &c}); b >= 0 && p.more_before(b, 2) && p.stem_in(u.s40, b)) return true;
  // 13. The third infinitive's illative, -maan, -mään: antamaan,
  // jättämään, syömään. A stem of set 43 (those that end in no a or ä
  // after a consonant) decides, or one of three letters or more ending in
  // a or ä after a consonant (kamaan, ohjelmaan, draamaan are nouns');
  // else the rule fails.
  for (const Text* a : pair)
    for (const Text& m : u.third_infinitive)
      if (const int b = p.before(v, {a, &m}); b >= 0 && p.more_before(b, 1)) {
        if (p.stem_in(u.s43, b)) return true;
        for (const Text* c : pair)
          if (const int k = p.before(b, {c}); k >= 2 && !w.is(k - 1, u.vow)) return true;
        return false;
      }
  // 14. The letters end in the agent participle's -maa, -mää, the
  // third infinitive's letters without the illative's n: tekemää,
  // syömää. The stems of set 43 decide (ohjelmaa, a noun's, has none).
  for (const Text* a : pair)
    for (const Text& m : u.third_infinitive)
      if (const int b = spelled_before(w, e, {a, &m}); b >= 2 && p.stem_in(u.s43, b)) return true;
  // 15. The stem vowel after a doubled consonant of the weak grade: annan.
  for (const Text* a : pair)
    for (const Text* c : {&VL[3], &VL[6], &u.weak_pair_r})
      if (const int b = p.before(v, {a, c, c}); b >= 0 && p.more_before(b, 1) && p.stem_in(u.s37, b)) return true;
  // 16. After the stem, the past's plural (ost|ivat, anto|ivat) or the
  // passive (anne|taan): the past stems of set 42 or the passive's stems
  // of set 44 ask.
  if (p.more_before(v, 1)) {
    for (const Text* a : pair)
      if (p.after(v, {&u.past_plural, a}) >= 0 && p.stem_in(u.s42, v)) return true;
    for (const Text& t : u.passive)
      for (const Text* a : pair)
        if (p.after(v, {&t, a}) >= 0 && p.stem_in(u.s44, v)) return true;
  }
  return false;
}

#define IS_HUOMATA_VERB_USES(X)                                                                      \
  RECOGNISER_USES(X)                                                                                 \
  X(Set, s66, "verbs.huomata_1") X(Set, s67, "verbs.huomata_2") X(Set, s68, "verbs.huomata_3")    \
  X(Value, con, "inp.letter_type=con") X(Value, letter_e, "inp.name=e")                            \
  X(Texts, first, "huomata.first_1 huomata.first_2") X(Text, first_last, "huomata.first_last")    \
  X(Text, plural, "huomata.plural") X(Text, conditional, "huomata.conditional")                   \
  X(Texts, run_1, "huomata.run_1_1 huomata.run_1_2") X(Texts, run_2, "huomata.run_2_1 huomata.run_2_2") \
  X(Texts, run_3, "huomata.run_3_1 huomata.run_3_2") X(Texts, run_4, "huomata.run_4_1 huomata.run_4_2") \
  X(Text, run_4_long, "huomata.run_4_long")
RVM_USES(IsHuomataVerbUses, IS_HUOMATA_VERB_USES);

// huomata, pelätä, tavata: the vowel stems before -ta, -tä, -ttu, the
// past's s before its i, the conditional's -isi and the long vowel of
// huomaa, huomaan. Six alternatives in order; the second and the fourth
// decide once their letters hold.
bool is_huomata_verb(rvm::Rule& r, const IsHuomataVerbUses& u, PtrVar word, PtrVar v_mark, ShortVar flag) {
  const Letters w = recogniser_letters(r, u, word);
  const int v = letter_at(r, u.inp, w, v_mark.get());
  if (v < 0) return false;
  const Pattern p{w, v, u.vow};
  const auto& VL = u.VL;
  const std::initializer_list<const Text*> pair = {&VL[2], &VL[11]};
  auto from_list = [&](int k, const rvm::use::Texts& list, auto&& go) {
    for (const Text& t : list)
      if (const int m = p.after(k, {&t}); m >= 0 && go(m)) return true;
    return false;
  };
  auto from_pair = [&](int k, auto&& go) {
    for (const Text* a : pair)
      if (const int m = p.after(k, {a}); m >= 0 && go(m)) return true;
    return false;
  };
  // 1. After the stem, a letter and the stem vowel, then the vowel again
  // and a last letter: the stem with the two letters asked.
  if (p.more_before(v, 1) &&
      from_list(v, u.first, [&](int m) {
        return from_pair(m, [&](int s) {
          return from_pair(s, [&](int k) { return p.after(k, {&u.first_last}) >= 0 && p.stem_in(u.s66, u.s67, s); });
        });
      }))
    return true;
  // 2. A vowel stem before t or tt and a vowel: huomata, huomattu; or the
  // stem's n or t doubled across V after its vowel (huomannee). The stem
  // decides.
  if (p.vowel_and_more(v, 0))
    for (const int k : {p.after(v, {&VL[7], &VL[7]}), p.after(v, {&VL[7]})})
      for (const Text* a : {&VL[2], &VL[11], &VL[18], &VL[19]})
        if (p.after(k, {a}) >= 0) return p.stem_in(u.s66, u.s68, v);
  for (const Text* c : {&VL[3], &VL[7]})
    if (const int b = p.before(v, {c}); b >= 1 && w.is(b - 1, u.vow) && p.after(v, {c}) >= 0)
      return p.stem_in(u.s66, u.s68, b);
  // 3. A consonant stem, the past's i and the plural's letters after it:
  // the stem with the i asked.
  if (v >= 1 && w.is(v - 1, u.con))
    if (const int s = p.after(v, {&VL[10]}); s >= 0 && p.after(s, {&u.plural}) >= 0 && p.stem_in(u.s66, u.s67, s))
      return true;
  // 4. The conditional's -isi after the stem vowel: haluaisi (the stem
  // without its lengthened vowel), hyppäisi (a strong grade's doubled
  // consonant), huomaisi, pelkäisi (a strong stem of set 67 whose grade
  // doubles no letter). Once -isi follows a vowel stem, the stem decides.
  if (p.vowel_and_more(v, 1) && p.after(v, {&u.conditional}) >= 0)
    return (w.is(v - 2, u.vow) && p.stem_in(u.s66, v - 1)) ||
           (v >= 3 && !w.is(v - 2, u.vow) && letter_name(r, u.inp, w, v - 2) == letter_name(r, u.inp, w, v - 3) &&
            p.stem_in(u.s67, v)) ||
           p.stem_in(u.s66, u.s67, v) || p.stem_in(u.s68, v);
  // 5. Four letters after the stem, the first two the stem's own: the
  // stem with them asked, and a verb whatever ending was read.
  if (p.more_before(v, 2) &&
      from_list(v, u.run_1, [&](int k1) {
        return from_list(k1, u.run_2, [&](int s) {
          return from_list(s, u.run_3, [&](int k3) {
            const bool fourth = p.after(k3, {&u.run_4_long}) >= 0 ||
                                from_list(k3, u.run_4, [](int) { return true; });
            return fourth && p.stem_in(u.s66, u.s67, s);
          });
        });
      })) {
    flag.set(r, 0);
    return true;
  }
  // 6. The stem vowel doubled across V where the third person's vowel was
  // cut (lisää, huomaa), or before V where a personal ending was
  // (huomaan, huomaavat), and no e after it.
  const bool e_follows = v < w.size() - 1 && w.is(v + 1, u.letter_e);
  for (const Text* a : pair) {
    if (const int b = p.before(v, {a}); b >= 0 && p.more_before(b, 2) && p.after(v, {a}) >= 0 && !e_follows &&
                                         p.stem_in(u.s66, u.s67, v))
      return true;
    if (const int b = p.before(v, {a, a}); b >= 0 && p.more_before(b, 2) && v < w.size() &&
                                            !w.is(v, u.letter_e) && p.stem_in(u.s66, u.s67, b + 1))
      return true;
  }
  return false;
}

#define VERB_SET_LOOKUPS_USES(X)                      \
  X(Fence, word, "word")                              \
  X(Rule, find_verb_inflection, "find_verb_inflection") \
  X(Rule, puhua, "is_puhua_verb")                     \
  X(Rule, antaa, "is_antaa_verb")                     \
  X(Rule, huomata, "is_huomata_verb")                 \
  X(Rule, nousta, "is_nousta_verb")                   \
  X(Rule, saada, "is_saada_verb")                     \
  X(Rule, tarvita, "is_tarvita_verb")                 \
  X(Rule, laajeta, "is_laajeta_verb")
RVM_USES(VerbSetLookupsUses, VERB_SET_LOOKUPS_USES);

bool verb_set_lookups(rvm::Rule& r, const VerbSetLookupsUses& u, PtrVar word, PtrVar letters_end, PtrVar,
                      ShortVar flag) {
  const PtrVar v = r.ptr_local(letters_end.get());
  if (!r.call(u.find_verb_inflection, v, flag)) return false;
  return r.call(u.puhua, word, v, letters_end, flag) || r.call(u.antaa, word, v, letters_end, flag) ||
         r.call(u.huomata, word, v, flag) || r.call(u.nousta, word, v, flag) || r.call(u.saada, word, v, flag) ||
         r.call(u.tarvita, word, v) || r.call(u.laajeta, word, v);
}

}  // namespace

RVM_SHARED(is_verb);
RVM_SHARED(find_verb_inflection);
RVM_SHARED(verb_set_lookups);
RVM_SHARED(is_puhua_verb);
RVM_SHARED(is_johtua_verb);
RVM_SHARED(is_nousta_verb);
RVM_SHARED(is_saada_verb);
RVM_SHARED(is_tarvita_verb);
RVM_SHARED(is_laajeta_verb);
RVM_SHARED(is_antaa_verb);
RVM_SHARED(is_huomata_verb);

}  // namespace fifi::categories
