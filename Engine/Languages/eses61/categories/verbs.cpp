// The verbs: a finite form by its ending and its stem (the first ending
// that closes the word decides, a stem the conjugation does not know
// fails it), the forms the endings do not give, and the past participles.
#include <vector>

#include "Engine/Languages/eses61/categories/categories.h"
#include "Engine/Languages/eses61/eses61_chart.h"

namespace eses61::categories {
namespace {

using rvm::IntVar;
using rvm::PtrVar;
using rvm::use::Set;
using rvm::use::Text;

// The position of a name in this list matters twice. Endings are tried in this order, so a long
// ending has to stand before a shorter one that closes it: with -a ahead of -aba, hablaba would
// split as hablab-a. Each position also picks the class at the same place in verbs.ar_classes, so
// an ending added, moved or dropped here needs the same change there.
constexpr char kArEndings[] =
    "verbs.ar_01 verbs.ar_02 verbs.ar_03 verbs.ar_04 verbs.ar_05 verbs.ar_06 verbs.ar_07 verbs.ar_08 verbs.ar_09 "
    "verbs.ar_10 verbs.ar_11 verbs.ar_12 verbs.ar_13 verbs.ar_14 verbs.ar_15 verbs.ar_16 verbs.ar_17 verbs.ar_18 "
    "verbs.ar_19 verbs.ar_20 verbs.ar_21 verbs.ar_22 verbs.ar_23 verbs.ar_24 verbs.ar_25 verbs.ar_26 verbs.ar_27 "
    "verbs.ar_28 verbs.ar_29 verbs.ar_30 verbs.ar_31 verbs.ar_32 verbs.ar_33 verbs.ar_34 verbs.ar_35 verbs.ar_36 "
    "verbs.ar_37 verbs.ar_38 verbs.ar_39 verbs.ar_40 verbs.ar_41 verbs.ar_42";
// The same pairing holds here with verbs.er_classes, by position.
constexpr char kErEndings[] =
    "verbs.er_01 verbs.er_02 verbs.er_03 verbs.er_04 verbs.er_05 verbs.er_06 verbs.er_07 verbs.er_08 verbs.er_09 "
    "verbs.er_10 verbs.er_11 verbs.er_12 verbs.er_13 verbs.er_14 verbs.er_15 verbs.er_16 verbs.er_17 verbs.er_18 "
    "verbs.er_19 verbs.er_20 verbs.er_21 verbs.er_22 verbs.er_23 verbs.er_24 verbs.er_25 verbs.er_26 verbs.er_27 "
    "verbs.er_28 verbs.er_29 verbs.er_30 verbs.er_31 verbs.er_32 verbs.er_33 verbs.er_34 verbs.er_35 verbs.er_36 "
    "verbs.er_37 verbs.er_38 verbs.er_39 verbs.er_40 verbs.er_41 verbs.er_42 verbs.er_43 verbs.er_44 verbs.er_45 verbs.er_46";
// Paired by position with verbs.ir_classes.
constexpr char kIrEndings[] =
    "verbs.ir_01 verbs.ir_02 verbs.ir_03 verbs.ir_04 verbs.ir_05 verbs.ir_06 verbs.ir_07 verbs.ir_08 verbs.ir_09 "
    "verbs.ir_10 verbs.ir_11 verbs.ir_12 verbs.ir_13 verbs.ir_14 verbs.ir_15 verbs.ir_16 verbs.ir_17 verbs.ir_18 "
    "verbs.ir_19 verbs.ir_20 verbs.ir_21 verbs.ir_22 verbs.ir_23 verbs.ir_24 verbs.ir_25 verbs.ir_26 verbs.ir_27 "
    "verbs.ir_28 verbs.ir_29 verbs.ir_30 verbs.ir_31 verbs.ir_32 verbs.ir_33 verbs.ir_34 verbs.ir_35 verbs.ir_36 "
    "verbs.ir_37 verbs.ir_38 verbs.ir_39 verbs.ir_40 verbs.ir_41 verbs.ir_42 verbs.ir_43 verbs.ir_44 verbs.ir_45";

// One conjugation's ending table and the rule that tests its stems.
#define ENDING_USES(X, ending_names, class_name) \
  X(Streams, fence, "categories.fence")     \
  X(Stream, inp, "inp")                     \
  X(Texts, ending, ending_names)            \
  X(Text, classes, class_name)              \
  X(Short, sg, "number_sg")                 \
  X(Short, pl, "number_pl")                 \
  X(Short, indicative, "mood_indicative")   \
  X(Short, conditional, "mood_conditional") \
  X(Short, subjunctive, "mood_subjunctive")
// The three lists differ in their ending table and their classes, and keep the same field names,
// which lets the one template verb_ending serve all of them.
#define AR_ENDING_USES(X) ENDING_USES(X, kArEndings, "verbs.ar_classes")
#define ER_ENDING_USES(X) ENDING_USES(X, kErEndings, "verbs.er_classes")
#define IR_ENDING_USES(X) ENDING_USES(X, kIrEndings, "verbs.ir_classes")
RVM_USES(ArEndingUses, AR_ENDING_USES);
RVM_USES(ErEndingUses, ER_ENDING_USES);
RVM_USES(IrEndingUses, IR_ENDING_USES);

// The first ending of the table that closes the word with a letter before
// it; its class gives number, mood and whether the form may be a noun.
template <class U>
bool verb_ending(rvm::Rule& r, const U& u, PtrVar stem_end, PtrVar end, IntVar number, IntVar mood, IntVar noun) {
  r.clear_fence();
  r.fence(u.fence);
  // The fence's stream is the word's.
  const std::vector<uint32_t> letters = letters_back_to_word(r, u.inp, u.fence.data()[0], end.get());
  // Letters are in word order, so letters[n - 1] is the last one and the final e.count of them are
  // the ones an ending is compared with.
  const std::size_t n = letters.size();
  int k = 0;
  for (const Text& e : u.ending) {
    // The index moves on before the ending is tested, so that it stays in step with the table when
    // an ending is skipped.
    const int cls = u.classes.data()[k++];
    // An ending as long as the word is refused, since it would leave no stem. This also keeps the
    // index n - e.count below within the letters and above zero.
    if (n <= static_cast<std::size_t>(e.count) || !ends_with(r, u.inp, letters, n, e)) continue;
    // The stem stops at the left edge of the ending's first letter. With five letters and an
    // ending of two, that is letters[3], which leaves letters 0 to 2 as the stem.
    stem_end.set(r, rvm::tok_left(letters[n - e.count]));
    // Classes 1 to 6 go in pairs, singular then plural: 1 and 2 indicative, 3 and 4 conditional, 5
    // and 6 subjunctive. Class 4 is thus a plural conditional. From 7 up the form may also be a
    // noun and its number is left open as 0.
    const bool plural = cls == 2 || cls == 4 || cls == 6;
    if (cls <= 6) number.set(r, plural ? u.pl.get(r) : u.sg.get(r));
    else number.set(r, 0);
    // Class 7 shares the indicative with 1 and 2, while a class above 7 falls through to the
    // subjunctive with 5 and 6.
    const rvm::use::Short& m = cls <= 2 || cls == 7 ? u.indicative : cls <= 4 ? u.conditional : u.subjunctive;
    mood.set(r, m.get(r));
    if (cls >= 7) noun.set(r, 1);
    return true;
  }
  return false;
}

// A conjugation's test: its ending, then its stem.
#define VERB_USES(X, ending_name, stem_name) X(Rule, ending_rule, ending_name) X(Rule, stem_rule, stem_name)
// These strings are the names under which the templates are registered at the end of the file, so
// the ending rule and the stem rule of a conjugation must be renamed in both places.
#define AR_VERB_USES(X) VERB_USES(X, "is_ar_verb_ending", "is_ar_verb_stem")
#define ER_VERB_USES(X) VERB_USES(X, "is_er_verb_ending", "is_er_verb_stem")
#define IR_VERB_USES(X) VERB_USES(X, "is_ir_verb_ending", "is_ir_verb_stem")
RVM_USES(ArVerbUses, AR_VERB_USES);
RVM_USES(ErVerbUses, ER_VERB_USES);
RVM_USES(IrVerbUses, IR_VERB_USES);

template <class U>
bool is_verb(rvm::Rule& r, const U& u, PtrVar start, PtrVar end, IntVar number, IntVar mood, IntVar noun) {
  // This local carries the split from one rule to the other: the ending rule writes it and the
  // stem rule reads it as the stem's end, so the ending has to be called first. One split is
  // tried; when its stem is unknown, no shorter ending is looked for.
  const PtrVar stem_end = r.ptr_local();
  return r.call(u.ending_rule, stem_end, end, number, mood, noun) && r.call(u.stem_rule, start, stem_end);
}

// The letters of a stem, and its shortened forms looked up in a set.
struct Stem {
  // Held by reference, so a Stem is for use within the rule call that made it.
  rvm::Rule& r;
  int32_t inp;
  // start stays put, while cut is a scratch pointer that each lookup moves to the end of the
  // letters it tests. Its value after a lookup should not be relied on.
  PtrVar start, cut;
  std::vector<uint32_t> letters;
  // Looks at the first k letters, not at the whole stem, so closes(n - 1, t) asks what stands
  // before the last letter.
  bool closes(std::size_t k, const Text& t) const { return ends_with(r, inp, letters, k, t); }
  // The first k letters, with at least one, form an entry of the set.
  bool in(std::size_t k, const Set& set) {
    // The upper bound also catches a count that wrapped: for an empty stem, n - 1 is a huge
    // unsigned number, and it is refused here before it can index the letters.
    if (k == 0 || k > letters.size()) return false;
    cut.set(r, mark_after(letters, k, start.get()));
    return r.in_set(set, inp, start, cut);
  }
  // The stem closes with a (else b): without those letters it is in set.
  bool without(const Text& a, const Text* b, const Set& set) {
    // The first text that closes the stem settles the answer: if a closes it and the rest is not
    // in the set, b is not tried. A stem that consists of nothing but the text leaves zero letters
    // and fails in the lookup.
    const std::size_t n = letters.size();
    if (closes(n, a)) return in(n - a.count, set);
    if (b != nullptr && closes(n, *b)) return in(n - b->count, set);
    return false;
  }
};

Stem stem_of(rvm::Rule& r, int32_t inp, PtrVar start, PtrVar stem_end) {
  // The values follow the order of the fields in Stem, so reordering the fields means reordering
  // them here. The fourth makes a fresh local for cut.
  return Stem{r, inp, start, r.ptr_local(), tokens_between(r, inp, start.get(), stem_end.get())};
}

#define AR_STEM_USES(X)                              \
  X(Streams, fence, "categories.fence")              \
  X(Stream, inp, "inp")                              \
  X(Set, stems, "verbs.ar_stems")                    \
  X(Set, g_stems, "verbs.ar_g_stems")                \
  X(Set, q_stems, "verbs.ar_q_stems")                \
  X(Set, c_stems, "verbs.ar_c_stems")                \
  X(Set, i_stems, "verbs.ar_i_stems")                \
  X(Set, u_stems, "verbs.ar_u_stems")                \
  X(Set, accented_stems, "verbs.ar_accented_stems")  \
  X(Text, u_, "verbs.ar_u")                          \
  X(Text, u_diaeresis, "verbs.ar_u_diaeresis")       \
  X(Text, qu, "verbs.ar_qu")                         \
  X(Text, c, "verbs.ar_c")                           \
  X(Text, i, "verbs.ar_i")                           \
  X(Text, u_acute, "verbs.ar_u_acute")               \
  X(Text, i_acute, "verbs.ar_i_acute")
// A set reached through without() is asked for the stem less the letters taken off, so its entries
// have to be stored in that short form.
RVM_USES(ArStemUses, AR_STEM_USES);

bool is_ar_verb_stem(rvm::Rule& r, const ArStemUses& u, PtrVar start, PtrVar stem_end) {
  r.clear_fence();
  r.fence(u.fence);
  Stem s = stem_of(r, u.inp, start, stem_end);
  const std::size_t n = s.letters.size();
  // The u that the spelling adds before e is taken off first: pagu- (pague) is looked up as pag. A
  // miss in one of these sets is not final, and the stem goes on to the tests that follow.
  if (s.without(u.u_, &u.u_diaeresis, u.g_stems) || s.without(u.u_, &u.qu, u.q_stems)) return true;
  // c before an i that is kept, else c at the end: the stem keeps its c.
  if (s.closes(n, u.i) && s.closes(n - 1, u.c) && n >= 3 && s.in(n - 1, u.c_stems)) return true;
  // The c is part of the entry here, unlike the letters without() removes: sac- (saco) is looked
  // up whole. The length test asks for at least one letter before the c.
  if (!s.closes(n, u.i) && s.closes(n, u.c) && n >= 2 && s.in(n, u.c_stems)) return true;
  // The stem's i, plain or stressed (estudi-o, enví-a), else its u
  // (continu-o, continú-a). Only a vowel the stem itself ends in is taken
  // off: the e of an ending (le-e, cre-e) is no part of an -iar stem.
  if (s.without(u.i, &u.i_acute, u.i_stems) || s.without(u.i, &u.u_, u.u_stems) ||
      s.without(u.u_, &u.u_acute, u.accented_stems))
    return true;
  // With the spelling changes tried and missed, the stem has to be an entry exactly as it is
  // written.
  return s.in(n, u.stems);
}

#define ER_STEM_USES(X)                     \
  X(Streams, fence, "categories.fence")     \
  X(Stream, inp, "inp")                     \
  X(Set, stems, "verbs.er_stems")           \
  X(Set, zj_stems, "verbs.er_zj_stems")     \
  X(Set, zc_stems, "verbs.er_zc_stems")     \
  X(Set, y_stems, "verbs.er_y_stems")       \
  X(Text, z, "verbs.er_z")                  \
  X(Text, j, "verbs.er_j")                  \
  X(Text, zc, "verbs.er_zc")                \
  X(Text, c, "verbs.er_c")                  \
  X(Text, i, "verbs.er_i")                  \
  X(Text, y, "verbs.er_y")
RVM_USES(ErStemUses, ER_STEM_USES);

bool is_er_verb_stem(rvm::Rule& r, const ErStemUses& u, PtrVar start, PtrVar stem_end) {
  r.clear_fence();
  r.fence(u.fence);
  Stem s = stem_of(r, u.inp, start, stem_end);
  // In each pair both spellings lead to one entry: conozc- and conoc- are both looked up as cono.
  // The longer text has to come first, because a stem in zc also closes with c, and taking that
  // alone would look up conoz.
  if (s.without(u.z, &u.j, u.zj_stems) || s.without(u.zc, &u.c, u.zc_stems) || s.without(u.i, &u.y, u.y_stems))
    return true;
  // A stem without any of these changes, or one the special sets do not hold, is looked up whole.
  return s.in(s.letters.size(), u.stems);
}

#define IR_STEM_USES(X)                     \
  X(Streams, fence, "categories.fence")     \
  X(Stream, inp, "inp")                     \
  X(Set, stems, "verbs.ir_stems")           \
  X(Set, ido_stems, "verbs.ir_ido_stems")   \
  X(Set, g_stems, "verbs.ir_g_stems")       \
  X(Set, uy_stems, "verbs.ir_uy_stems")     \
  X(Set, j_stems, "verbs.ir_j_stems")       \
  X(Set, z_stems, "verbs.ir_z_stems")       \
  X(Set, zc_stems, "verbs.ir_zc_stems")     \
  X(Set, c_stems, "verbs.ir_c_stems")       \
  X(Text, s1, "verbs.ir_s1")                \
  X(Text, s2, "verbs.ir_s2")                \
  X(Text, s3, "verbs.ir_s3")                \
  X(Text, s4, "verbs.ir_s4")                \
  X(Text, s5, "verbs.ir_s5")                \
  X(Text, s6, "verbs.ir_s6")
RVM_USES(IrStemUses, IR_STEM_USES);

bool is_ir_verb_stem(rvm::Rule& r, const IrStemUses& u, PtrVar start, PtrVar stem_end) {
  r.clear_fence();
  r.fence(u.fence);
  Stem s = stem_of(r, u.inp, start, stem_end);
  const std::size_t n = s.letters.size();
  // sigu- (sigue), sig- (sigo): the stem in g.
  const std::size_t g = s.closes(n, u.s1) ? n - 1 : n;
  // For sigu- the count g is 3 and for sig- it is 3 too, so both spellings ask for the same entry,
  // with its g kept.
  if (g >= 2 && s.closes(g, u.s2) && s.in(g, u.g_stems)) return true;
  // construy-: the stem in u.
  if (n >= 3 && s.closes(n, u.s3) && s.closes(n - 1, u.s1) && s.in(n - 1, u.uy_stems)) return true;
  // Two more pairs of spellings with one entry each: dirig- and dirij- both become diri, and
  // esparz- and esparc- both become espar.
  if (s.without(u.s2, &u.s6, u.j_stems) || s.without(u.s5, &u.s4, u.z_stems)) return true;
  // produzc-, produc-, and luzc-, luc-.
  const std::size_t zc = s.closes(n, u.s4) && s.closes(n - 1, u.s5) ? n - 2 : 0;
  // zc counts the letters before a closing zc, and 0 says there is no such close. For produzc-, n
  // is 7 and zc is 5, so produ is looked up.
  if (zc >= 1 && s.in(zc, u.zc_stems)) return true;
  // Only for a stem that does not close with zc: produc- and produj- also come down to produ.
  // Without the test for 0, produzc- would lose its c alone and be looked up as produz.
  if (zc == 0 && s.without(u.s4, &u.s6, u.zc_stems)) return true;
  // The same split against the second set: luzc- is looked up as lu.
  if (zc >= 1 && s.in(zc, u.c_stems)) return true;
  // luc- gives lu as well. No second text is passed, so in this set a stem with j has no reading.
  if (zc == 0 && s.without(u.s4, nullptr, u.c_stems)) return true;
  // Either set will do. The first is the one mark_past_part uses for participles in -ído, so an
  // entry added there also makes its stem valid for the finite endings.
  return s.in(n, u.ido_stems) || s.in(n, u.stems);
}

#define MARK_VERBS_USES(X)                               \
  X(Stream, inp, "inp")                                  \
  X(Value, verb, "word.category=verb")                   \
  X(Value, noun_verb, "word.category=noun_verb")         \
  X(Value, na, "word.gender=NA")                         \
  X(Value, indic, "word.subcat=indic")                   \
  X(Value, subjunct, "word.subcat=subjunct")             \
  X(Value, condit, "word.subcat=condit")                 \
  X(Set, never, "verbs.never")                           \
  X(Set, indicative_sg, "verbs.indicative_sg")           \
  X(Set, indicative_pl, "verbs.indicative_pl")           \
  X(Set, subjunctive_sg, "verbs.subjunctive_sg")         \
  X(Short, sg, "number_sg")                              \
  X(Short, pl, "number_pl")                              \
  X(Short, indicative, "mood_indicative")                \
  X(Short, conditional, "mood_conditional")              \
  X(Short, subjunctive, "mood_subjunctive")              \
  X(Rule, irregular, "is_irregular_verb")                \
  X(Rule, ar, "is_ar_verb")                              \
  X(Rule, er, "is_er_verb")                              \
  X(Rule, ir, "is_ir_verb")
RVM_USES(MarkVerbsUses, MARK_VERBS_USES);

// Returns false when the word is no verb. The caller's number is written by the last statement
// alone, after a reading has been found and marked.
bool mark_verbs(rvm::Rule& r, const MarkVerbsUses& u, PtrVar start, PtrVar end, IntVar number) {
  r.clear_fence();
  // The rules below write into these locals, so an attempt that fails cannot disturb the caller's
  // number.
  const IntVar n = r.int_local(number.get()), mood = r.int_local(), noun = r.int_local();
  auto in = [&](const Set& s) { return r.in_set(s, u.inp, start, end); };
  // Gives true so that it can stand behind && in the chain below: a word found in a list takes its
  // number and mood in the same step.
  auto form = [&](const rvm::use::Short& k, const rvm::use::Short& m) {
    n.set(r, k.get(r));
    mood.set(r, m.get(r));
    return true;
  };
  // Comes before everything else, so a word in this set is refused even if its ending and stem
  // would make a verb.
  if (in(u.never)) return false;
  // The first source that succeeds decides and the rest are not asked. The word lists go before
  // the irregular verbs, and those before the regular conjugations, so a listed word keeps its
  // listed number and mood even when a regular ending also fits. The irregular rule has no noun
  // argument, which is why noun is set to 0 beside it.
  const bool found = (in(u.indicative_sg) && form(u.sg, u.indicative)) ||
                     (in(u.indicative_pl) && form(u.pl, u.indicative)) ||
                     (in(u.subjunctive_sg) && form(u.sg, u.subjunctive)) ||
                     (r.call(u.irregular, start, end, n, mood) && noun.set(r, 0)) ||
                     r.call(u.ar, start, end, n, mood, noun) || r.call(u.er, start, end, n, mood, noun) ||
                     r.call(u.ir, start, end, n, mood, noun);
  if (!found) return false;
  // A form that may be a noun gets the open category and no gender, while a plain verb is marked
  // as having none with NA. Both marks of the plain verb must succeed.
  if (noun.get() == 1) {
    if (!r.mark(u.noun_verb, start, end)) return false;
  } else if (!(r.mark(u.verb, start, end) && r.mark(u.na, start, end))) {
    return false;
  }
  // The mood becomes the subcategory. The results of these marks are not checked, so the word
  // counts as a verb whether or not its mood could be marked.
  if (mood.get() == u.indicative.get(r)) r.mark(u.indic, start, end);
  else if (mood.get() == u.subjunctive.get(r)) r.mark(u.subjunct, start, end);
  else if (mood.get() == u.conditional.get(r)) r.mark(u.condit, start, end);
  // This can hand back 0, for the forms whose ending class leaves the number open.
  return number.set(r, n.get());
}

#define PAST_PART_USES(X)                               \
  X(Streams, fence, "categories.fence")                 \
  X(Stream, inp, "inp")                                 \
  X(Value, past_part, "word.subcat=past_part")          \
  X(Text, plural, "verbs.part_plural")                  \
  X(Text, p2, "verbs.part_o")                           \
  X(Text, p3, "verbs.part_a")                           \
  X(Text, e1, "verbs.part_ad")                          \
  X(Text, e2, "verbs.part_id_acute")                    \
  X(Text, e3, "verbs.part_id")                          \
  X(Set, short_participles, "verbs.short_participles")  \
  X(Set, not_participles, "verbs.not_participles")      \
  X(Set, ado_stems, "verbs.ado_stems")                  \
  X(Set, ido_stems, "verbs.ir_ido_stems")               \
  X(Rule, ar_stem, "is_ar_verb_stem")                   \
  X(Rule, er_stem, "is_er_verb_stem")                   \
  X(Rule, ir_stem, "is_ir_verb_stem")                   \
  X(Rule, get_gender_number, "get_gender_number")
RVM_USES(PastPartUses, PAST_PART_USES);

// -ado after a first-conjugation stem, -ído after the stems that take it,
// -ido after a second or third; the short participles whole (hecho); with
// the two genders and the plural. A word that only looks like one (lado)
// is none.
bool mark_past_part(rvm::Rule& r, const PastPartUses& u, PtrVar start, PtrVar end, IntVar gender, IntVar number) {
  r.clear_fence();
  r.fence(u.fence);
  const std::vector<uint32_t> letters = tokens_between(r, u.inp, start.get(), end.get());
  const std::size_t n = letters.size();
  auto ends = [&](std::size_t k, const Text& t) { return ends_with(r, u.inp, letters, k, t); };
  // k is the length without the plural ending: 5 of the 6 letters of hechos, and all 5 of hecho.
  const std::size_t k = ends(n, u.plural) ? n - 1 : n;
  const PtrVar cut = r.ptr_local(mark_after(letters, k, start.get()));
  // The plural is off but the gender vowel is still on, so one entry lado covers lado and lados,
  // while lada would need its own.
  if (r.in_set(u.not_participles, u.inp, start, cut)) return false;
  // The singular has to close with one of the two gender endings. Passing this also means there is
  // a final letter for the next line to take off.
  if (!(ends(k, u.p2) || ends(k, u.p3))) return false;
  const std::size_t f = k - 1;  // the letters before the final letter
  // Moves cut as well as testing the length, so each branch below must call it ahead of its
  // lookup. It stands after ends(), which ensures that the ending's letters are there to be
  // subtracted.
  auto before = [&](std::size_t m) {
    cut.set(r, mark_after(letters, m, start.get()));
    return m >= 1;
  };
  bool qualifies = false;
  // The set is asked without the gender vowel, so the one entry hech serves hecho, hecha, hechos
  // and hechas. A miss goes on to the regular endings.
  if (before(f) && r.in_set(u.short_participles, u.inp, start, cut)) {
    qualifies = true;
  } else if (ends(f, u.e1) && before(f - u.e1.count)) {
    // For hablados, n is 8, k is 7 and f is 6; hablad less its ad leaves cut after habl. The set
    // adds the stems of irregular verbs to those the regular stem rule accepts.
    qualifies = r.in_set(u.ado_stems, u.inp, start, cut) || r.call(u.ar_stem, start, cut);
  } else if (ends(f, u.e2) && before(f - u.e2.count)) {
    // The stressed ending is settled by this set alone: a stem that is missing from it is not
    // offered to the general stem rules.
    qualifies = r.in_set(u.ido_stems, u.inp, start, cut);
  } else if (ends(f, u.e3) && before(f - u.e3.count)) {
    // comido leaves com, which either conjugation may claim. cut is passed in the place where the
    // finite forms pass the end of their stem.
    qualifies = r.call(u.er_stem, start, cut) || r.call(u.ir_stem, start, cut);
  }
  if (!qualifies) return false;
  // Reached only by a word that qualifies, so a refused word leaves the caller's gender and number
  // as they were. The whole word is passed, because its vowel and plural carry both.
  r.call(u.get_gender_number, start, end, gender, number);
  return r.mark(u.past_part, start, end);
}

// Paired by position with verbs.irregular_classes, and tried in this order just like the regular
// tables.
constexpr char kIrregularEndings[] =
    "verbs.irregular_01 verbs.irregular_02 verbs.irregular_03 verbs.irregular_04 verbs.irregular_05 verbs.irregular_06 verbs.irregular_07 verbs.irregular_08 verbs.irregular_09 verbs.irregular_10 verbs.irregular_11 verbs.irregular_12 verbs.irregular_13 verbs.irregular_14 verbs.irregular_15 verbs.irregular_16 verbs.irregular_17 verbs.irregular_18 verbs.irregular_19 verbs.irregular_20 verbs.irregular_21 verbs.irregular_22 verbs.irregular_23 verbs.irregular_24 verbs.irregular_25 verbs.irregular_26 verbs.irregular_27 verbs.irregular_28 verbs.irregular_29";

// Paired by position with verbs.ar_irregular_classes.
constexpr char kArIrregularEndings[] =
    "verbs.ar_irregular_01 verbs.ar_irregular_02 verbs.ar_irregular_03 verbs.ar_irregular_04 verbs.ar_irregular_05 verbs.ar_irregular_06 verbs.ar_irregular_07 verbs.ar_irregular_08 verbs.ar_irregular_09 verbs.ar_irregular_10 verbs.ar_irregular_11 verbs.ar_irregular_12 verbs.ar_irregular_13 verbs.ar_irregular_14 verbs.ar_irregular_15 verbs.ar_irregular_16 verbs.ar_irregular_17 verbs.ar_irregular_18 verbs.ar_irregular_19 verbs.ar_irregular_20 verbs.ar_irregular_21";

// An irregular verb's conjugation: its ending table (the second and
// third conjugations share theirs) and the conjugation's stems.
#define IRREGULAR_USES(X, endings, classes_name, stem_set) \
  X(Streams, fence, "categories.fence")                    \
  X(Stream, inp, "inp")                                    \
  X(Texts, ending, endings)                                \
  X(Text, classes, classes_name)                           \
  X(Set, stems, stem_set)                                  \
  X(Short, sg, "number_sg")                                \
  X(Short, pl, "number_pl")                                \
  X(Short, indicative, "mood_indicative")                  \
  X(Short, conditional, "mood_conditional")                \
  X(Short, subjunctive, "mood_subjunctive")
// The stem set is the one that mark_past_part reads for -ado, so a change to it affects both the
// finite irregular forms and the participles.
#define AR_IRREGULAR_USES(X) \
  IRREGULAR_USES(X, kArIrregularEndings, "verbs.ar_irregular_classes", "verbs.ado_stems")
#define ER_IRREGULAR_USES(X) \
  IRREGULAR_USES(X, kIrregularEndings, "verbs.irregular_classes", "verbs.irregular_er_stems")
// Shares endings and classes with the list above, so both split a word at the same place and give
// it the same number and mood; only the stem set tells them apart.
#define IR_IRREGULAR_USES(X) \
  IRREGULAR_USES(X, kIrregularEndings, "verbs.irregular_classes", "verbs.irregular_ir_stems")
RVM_USES(ArIrregularUses, AR_IRREGULAR_USES);
RVM_USES(ErIrregularUses, ER_IRREGULAR_USES);
RVM_USES(IrIrregularUses, IR_IRREGULAR_USES);

// The first ending that closes the word after a letter decides: its stem
// must be one of the conjugation's irregular stems.
template <class U>
bool irregular(rvm::Rule& r, const U& u, PtrVar start, PtrVar end, IntVar number, IntVar mood) {
  r.clear_fence();
  r.fence(u.fence);
  const std::vector<uint32_t> letters = tokens_between(r, u.inp, start.get(), end.get());
  const std::size_t n = letters.size();
  const PtrVar stem_end = r.ptr_local();
  int k = 0;
  for (const Text& e : u.ending) {
    const int cls = u.classes.data()[k++];
    // As with the regular endings, at least one letter must be left for the stem.
    if (n <= static_cast<std::size_t>(e.count) || !ends_with(r, u.inp, letters, n, e)) continue;
    stem_end.set(r, rvm::tok_left(letters[n - e.count]));
    // A miss ends the search instead of moving on to the next ending, so the order of the table
    // decides which stem is looked up. number and mood are still untouched at this point.
    if (!r.in_set(u.stems, u.inp, start, stem_end)) return false;
    // The classes run in the same pairs as the regular ones, but none stands for a possible noun:
    // class 2 is a plural indicative, class 3 a singular conditional, and 5 and above are
    // subjunctive.
    number.set(r, cls % 2 == 0 ? u.pl.get(r) : u.sg.get(r));
    mood.set(r, (cls <= 2 ? u.indicative : cls <= 4 ? u.conditional : u.subjunctive).get(r));
    return true;
  }
  return false;
}

#define IS_IRREGULAR_USES(X)                  \
  X(Streams, fence, "categories.fence")       \
  X(Rule, er, "is_span_er_irregular")         \
  X(Rule, ar, "is_span_ar_irregular")         \
  X(Rule, ir, "is_span_ir_irregular")
RVM_USES(IsIrregularUses, IS_IRREGULAR_USES);

bool is_irregular_verb(rvm::Rule& r, const IsIrregularUses& u, PtrVar start, PtrVar end, IntVar number, IntVar mood) {
  r.clear_fence();
  r.fence(u.fence);
  // The first conjugation that knows the stem gives number and mood. The order matters between ar
  // and the other two, whose tables differ; er and ir would give the same result for a stem found
  // in both of their sets.
  return r.call(u.er, start, end, number, mood) || r.call(u.ar, start, end, number, mood) ||
         r.call(u.ir, start, end, number, mood);
}

#define IR_FORMS_USES(X)                          \
  X(Streams, fence, "categories.fence")           \
  X(Stream, inp, "inp")                           \
  X(Set, sg_indicative, "verbs.ir_sg_indicative") \
  X(Set, pl_indicative, "verbs.ir_pl_indicative") \
  X(Set, sg_conditional, "verbs.ir_sg_conditional") \
  X(Set, pl_conditional, "verbs.ir_pl_conditional") \
  X(Set, sg_subjunctive, "verbs.ir_sg_subjunctive") \
  X(Set, pl_subjunctive, "verbs.ir_pl_subjunctive") \
  X(Short, sg, "number_sg")                       \
  X(Short, pl, "number_pl")                       \
  X(Short, indicative, "mood_indicative")         \
  X(Short, conditional, "mood_conditional")       \
  X(Short, subjunctive, "mood_subjunctive")
RVM_USES(IrFormsUses, IR_FORMS_USES);

// The forms of ir, which share no stem (voy, iba, fui, iría, vaya): the
// whole word is one of them, the indicative first, then the conditional,
// then the subjunctive.
bool is_ir_go_verb(rvm::Rule& r, const IrFormsUses& u, PtrVar start, PtrVar end, IntVar number, IntVar mood) {
  r.clear_fence();
  r.fence(u.fence);
  // The rows hold references into u, so nothing is copied. Their order is the order of preference:
  // a form entered in two sets takes the reading of the earlier row, as a word in both
  // sg_indicative and sg_subjunctive comes out as indicative.
  const struct {
    const rvm::use::Set& forms;
    const rvm::use::Short& number;
    const rvm::use::Short& mood;
  } groups[] = {{u.sg_indicative, u.sg, u.indicative},    {u.pl_indicative, u.pl, u.indicative},
                {u.sg_conditional, u.sg, u.conditional},  {u.pl_conditional, u.pl, u.conditional},
                {u.sg_subjunctive, u.sg, u.subjunctive},  {u.pl_subjunctive, u.pl, u.subjunctive}};
  for (const auto& g : groups) {
    // number and mood are written only after a set has matched, so a word that is no form of this
    // verb leaves them alone.
    if (!r.in_set(g.forms, u.inp, start, end)) continue;
    number.set(r, g.number.get(r));
    mood.set(r, g.mood.get(r));
    return true;
  }
  return false;
}

#define SAYING_USES(X, set_name)        \
  X(Streams, fence, "categories.fence") \
  X(Stream, inp, "inp")                 \
  X(Set, stems, set_name)
// The two lists differ in their stem set alone, and is_said_verb is instantiated once for each.
#define QUOT_USES(X) SAYING_USES(X, "verbs.saying_stems")
#define EXCLAM_USES(X) SAYING_USES(X, "verbs.exclaiming_stems")
RVM_USES(QuotUses, QUOT_USES);
RVM_USES(ExclamUses, EXCLAM_USES);

// A verb of saying (or exclaiming) by its stem, whatever follows it: the
// longest stem of three letters or more before at least one more letter.
template <class U>
bool is_said_verb(rvm::Rule& r, const U& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  r.fence(u.fence);
  const std::vector<uint32_t> letters = tokens_between(r, u.inp, start.get(), end.get());
  const PtrVar cut = r.ptr_local();
  // The test sees k before it is lowered: a word of six letters tries stems of 5, 4 and 3, and a
  // word of three or fewer tries none. The whole word is thus not tried as a stem.
  for (std::size_t k = letters.size(); k-- > 3;) {
    cut.set(r, rvm::tok_right(letters[k - 1]));
    // Any hit gives the same answer, so going from long to short affects how soon a stem is found
    // and not the result.
    if (r.in_set(u.stems, u.inp, start, cut)) return true;
  }
  return false;
}

}  // namespace

// The names registered from here on are the ones the use lists above spell as strings, such as
// is_span_ar_irregular and is_ar_verb_ending, so a rename has to be made on both sides.
RVM_SHARED_AS(is_span_ar_irregular, irregular<ArIrregularUses>);
RVM_SHARED_AS(is_span_er_irregular, irregular<ErIrregularUses>);
RVM_SHARED_AS(is_span_ir_irregular, irregular<IrIrregularUses>);
RVM_SHARED(is_irregular_verb);
RVM_SHARED(is_ir_go_verb);
RVM_SHARED_AS(is_quot_verb, is_said_verb<QuotUses>);
RVM_SHARED_AS(is_exclam_verb, is_said_verb<ExclamUses>);
// One template is registered three times, each with the use type that holds its conjugation's
// tables.
RVM_SHARED_AS(is_ar_verb_ending, verb_ending<ArEndingUses>);
RVM_SHARED_AS(is_er_verb_ending, verb_ending<ErEndingUses>);
RVM_SHARED_AS(is_ir_verb_ending, verb_ending<IrEndingUses>);
RVM_SHARED_AS(is_ar_verb, is_verb<ArVerbUses>);
RVM_SHARED_AS(is_er_verb, is_verb<ErVerbUses>);
RVM_SHARED_AS(is_ir_verb, is_verb<IrVerbUses>);
RVM_SHARED_LOCALS(is_ar_verb_stem, 2);
RVM_SHARED_LOCALS(is_er_verb_stem, 2);
RVM_SHARED_LOCALS(is_ir_verb_stem, 2);
RVM_SHARED_LOCALS(mark_verbs, 4);
RVM_SHARED_LOCALS(mark_past_part, 2);

}  // namespace eses61::categories
