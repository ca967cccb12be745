// The compound search: the hyphen first, then the compound dictionary on
// the longest final and initial parts, then the part sets through the
// final and initial part rules, and last a scan over the places a cut
// may fall at, each place tried through a chain of adjustments and
// plausibility tests. The first cut a splitter takes ends the search.
//
// The scans that may go past the span's fence read as far as the whole
// word and no further: between two words the input holds a blank or
// punctuation, which a test on the word's own letters must not depend on.
#include <initializer_list>

#include "Engine/Languages/dede61/compounds/compounds.h"

namespace dede61::compounds {
namespace {

using rvm::PtrVar;

// The fewest letters of a dictionary part and of a searched span.
constexpr int kDictPartLetters = 5;
// The fewest letters the cut scan leaves on each side of a cut.
constexpr int kScanSideLetters = 3;

// Some letter of [i, j) is not a consonant.
bool has_non_con(const Seam& w, const rvm::use::Value& con, int i, int j) {
  for (int k = i; k < j; ++k)
    if (!w.is(k, con)) return true;
  return false;
}

#define FIND_COMPOUND_USES(X)                            \
  X(Value, con, "inp.letter_type=con")                   \
  X(Value, vow, "inp.letter_type=vow")                   \
  X(Ptr, split, "compound_split")                        \
  X(Ptr, hyphen, "hyphen_split")                         \
  X(Short, parts, "compound_parts")                      \
  X(Short, no_prefix, "no_prefix_strip")                 \
  X(Short, no_infl, "no_infl_strip")                     \
  X(Short, no_compound, "no_compound_search")            \
  X(Set, not_parts, "words.set_173")                     \
  X(Set, s_parts, "words.set_186")                       \
  X(Set, later_parts, "words.set_184")                   \
  X(Set, parts_174, "words.set_174")                     \
  X(Text, e_end, "initial_part.e")                       \
  X(Text, ungs, "compound.ungs")                         \
  X(Texts, case1, kCase1)                                \
  X(Text, B, "compound.B")                               \
  X(Text, G, "compound.G")                               \
  X(Text, eits, "compound.eits")                         \
  X(Text, A, "compound.A")                               \
  X(Text, after_A, "compound.after_A")                   \
  X(Text, ht, "compound.ht")                             \
  X(Texts, case4, kCase4)                                \
  X(Text, C, "compound.C")                               \
  X(Text, D, "compound.D")                               \
  X(Text, st, "compound.st")                             \
  X(Text, E, "compound.E")                               \
  X(Text, F, "compound.F")                               \
  X(Text, case9, "compound.isch")                        \
  X(Rule, hyphenated, "split_hyphenated_compound")       \
  X(Rule, dictionary, "ger_compounds")                   \
  X(Rule, split_final, "split_final_compound")           \
  X(Rule, split_initial, "split_initial_compound")       \
  X(Rule, final_word, "final_compound_word")             \
  X(Rule, initial_word, "initial_compound_word")         \
  X(Rule, minimal_root, "minimal_root")                  \
  X(Rule, possible_final, "possible_final_compound")     \
  X(Rule, possible_initial, "possible_initial_compound") \
  X(Rule, handle_en, "handle_en")                        \
  X(Rule, final_cons, "word_final_cons")                 \
  X(Rule, con_cluster, "compound_con_cluster")           \
  DEDE61_SEAM_USES(X)
// The endings a cut moves behind (Zeitungs-, Gesundheits-, Möglichkeits-,
// Informations-, Universitäts-, Wirtschafts-, Lieblings-, Religions-),
// tried in this order after the first (the h and k forms come second and
// third).
constexpr char kCase1[] =
    "compound.tions compound.itaets compound.schafts compound.lings compound.ings compound.ions";
// Beginnings of a second part that continues (Kraftwerk, Hausmeister,
// Landkarte ...): a cut before one of them stands.
constexpr char kCase4[] =
    "compound.kraft compound.haus compound.land compound.amt compound.weg compound.bahn compound.stell "
    "compound.tag compound.ober compound.gebrauch";
RVM_USES(FindCompoundUses, FIND_COMPOUND_USES);

// The adjustment cases at the cut `c` of the span [s, e), the first that
// matches deciding: the place the cut moves to, or -1 when none takes it
// (a case whose rule fails gives way to the next).
int adjust_cut(rvm::Rule& r, const FindCompoundUses& u, const Seam& w, int s, int e, int c, PtrVar start) {
  const auto at = [&](int k) { return u.split.set(r, w.mark(k)); };
  const auto en = [&](int k) {
    at(k);
    return r.call(u.handle_en, start, u.split) ? w.place(u.split.get(r)) : -1;
  };
  // Case 1: an ending that joins the first part.
  const auto ending = [&](int k, const rvm::use::Text& t) { return k + t.count <= e && w.begins(k, t); };
  if (ending(c, u.ungs)) return c + u.ungs.count;
  for (const rvm::use::Text* lead : {&u.B, &u.G})
    if (w.letter(c, *lead) && ending(c + 1, u.eits)) return c + 1 + u.eits.count;
  for (const rvm::use::Text& t : u.case1)
    if (ending(c, t)) return c + t.count;
  // Case 2: a linking en before a second part's st.
  if (w.begins(c, u.A) && w.begins(c + u.A.count, u.after_A) && c + u.A.count + u.after_A.count <= e)
    return c + u.A.count;
  // Case 3: a first part in vowel, consonants, ht.
  if (w.ends(c, u.ht)) {
    int k = c - u.ht.count - 1;
    if (w.is(k, u.con)) {
      while (w.is(k, u.con)) --k;
      if (w.is(k, u.vow)) return c;
    }
  }
  // Case 4: a known beginning of a second part that goes on.
  for (const rvm::use::Text& t : u.case4)
    if (w.begins(c, t) && c + t.count + 3 <= e) return c;
  // The first part from its start: consonants, a vowel, then the letters
  // of the pattern up to the cut (`tail` letters, after an optional one).
  const auto onset_vowel = [&](int tail) {
    for (int optional : {1, 0}) {
      const int v = c - tail - optional - 1;
      if (v < s || !w.is(v, u.vow)) continue;
      bool cons = true;
      for (int k = s; k < v; ++k) cons = cons && w.is(k, u.con);
      if (cons) return true;
    }
    return false;
  };
  // Case 5: C after a consonant, D after the cut.
  if (w.letter(c - 1, u.C) && w.is(c - 2, u.con) && onset_vowel(2) && w.letter(c, u.D)) {
    const int k = en(c + 1);
    if (k >= 0) return k;
  }
  // Case 6: st after a consonant, D after the cut joins the first part.
  if (w.ends(c, u.st) && w.is(c - u.st.count - 1, u.con) && onset_vowel(u.st.count + 1))
    return w.letter(c, u.D) ? c + 1 : c;
  // A first part of consonants and two vowels (Bau, Frau).
  const auto two_vowels_first = [&]() {
    if (!(w.is(c - 1, u.vow) && w.is(c - 2, u.vow)) || c - 2 - s < 1) return false;
    for (int k = s; k < c - 2; ++k)
      if (!w.is(k, u.con)) return false;
    return true;
  };
  // Cases 7 and 8: en, or er (and D), after such a first part.
  if (two_vowels_first() && w.begins(c, u.A)) {
    const int k = en(c + u.A.count);
    if (k >= 0) return k;
  }
  if (two_vowels_first() && w.begins(c, u.E)) {
    const int k = c + u.E.count;
    return w.letter(k, u.D) ? k + 1 : k;
  }
  // Case 9: a vowel after two vowels, unless ht or isch begins there.
  if (w.is(c - 1, u.vow) && w.is(c - 2, u.vow) && w.is(c, u.vow) && !w.begins(c, u.F) && !w.begins(c, u.case9)) {
    const int k = en(c);
    if (k >= 0) return k;
  }
  // A first part in a vowel before a listed second part in s: the s is
  // that part's, never a linking s (Ruhe|stand, See|stern, not Ruhes|tand).
  if (w.is(c - 1, u.vow) && w.is(c, u.con))
    for (int p = c + 4; p <= e; ++p)
      if (w.in(u.s_parts, c, p)) return c;
  // A first part in e before a listed part: the cut stands there, where no
  // seam test of the consonants reaches (Höhe|punkt, Kaffee|tisch).
  if (w.letter(c - 1, u.e_end) && w.is(c, u.con))
    for (int p = c + 3; p <= e; ++p)
      if (w.in(u.later_parts, c, p) || w.in(u.parts_174, c, p)) return c;
  // Cases 10 and 11: the consonants at the seam.
  at(c);
  if (w.is(c - 1, u.con) && r.call(u.final_cons)) return c;
  at(c);
  if (w.is(c - 1, u.con) && w.is(c, u.con) && r.call(u.con_cluster)) return c;
  return -1;
}

bool find_compound(rvm::Rule& r, const FindCompoundUses& u, PtrVar start, PtrVar end) {
  // The first search of a word clears the cuts an earlier word left.
  if (u.parts.get(r) <= 1) {
    u.split.set(r, 0u);
    u.hyphen.set(r, 0u);
  }
  u.no_prefix.set(r, 0);
  u.no_infl.set(r, 0);
  u.no_compound.set(r, 0);
  if (r.call(u.hyphenated, start, end)) return true;

  const SpanSeam sp = span_seam(r, u, start.get(), end.get());
  const Seam& w = sp.seam;
  const int s = sp.s, e = sp.e;
  const PtrVar c = r.ptr_local();

  // The compound dictionary: final parts, then initial parts, longest
  // first; a splitter that refuses the cut ends the stage.
  for (int k = s; k <= e - kDictPartLetters; ++k) {
    c.set(r, w.mark(k));
    if (r.call(u.dictionary, c, end, u.split)) {
      if (r.call(u.split_final, start, u.split, end)) return true;
      break;
    }
  }
  for (int k = e; k >= s + kDictPartLetters; --k) {
    c.set(r, w.mark(k));
    if (r.call(u.dictionary, start, c, u.split)) {
      if (r.call(u.split_initial, start, u.split, end)) return true;
      break;
    }
  }
  if (w.in(u.not_parts, s, e)) return false;
  if (e - s < kDictPartLetters) return false;

  int low = -1, high = -1;
  if (r.call(u.final_word, start, u.split, end)) {
    if (!r.call(u.minimal_root, u.split)) return false;
    const int cut = w.place(u.split.get(r));
    if (cut < 0 || !has_non_con(w, u.con, 0, cut)) return false;
    if (r.call(u.possible_final, u.split, end) && r.call(u.split_final, start, u.split, end)) return true;
    high = cut;
  }
  if (r.call(u.initial_word, start, u.split, end)) {
    const int cut = w.place(u.split.get(r));
    if (cut < 0 || w.size() - cut < 2) return false;
    if (!has_non_con(w, u.con, cut, w.size())) return false;
    if (r.call(u.possible_initial, start, u.split) && r.call(u.split_initial, start, u.split, end)) return true;
    low = cut;
  }
  if (low < 0) low = s;
  if (high < 0) high = e;

  // The cut scan over low..high.
  for (int cut = low; cut <= e; ++cut) {
    if (cut - s < kScanSideLetters) continue;
    if (cut == high + 1) return false;
    if (e - cut < kScanSideLetters) return false;
    if (!has_non_con(w, u.con, cut, e)) return false;
    if (!has_non_con(w, u.con, s, cut)) continue;
    const int moved = adjust_cut(r, u, w, s, e, cut, start);
    if (moved < 0) continue;
    if (w.size() - moved < kScanSideLetters) return false;
    if (!has_non_con(w, u.con, moved, w.size())) return false;
    u.split.set(r, w.mark(moved));
    if (r.call(u.possible_initial, start, u.split) && r.call(u.split_initial, start, u.split, end)) return true;
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(find_compound, 6);

namespace {

#define SPLIT_HYPHENATED_USES(X)         \
  X(Stream, morph, "morph")              \
  X(Stream, syllable, "syllable")        \
  X(Ptr, word_start, "cur_word_start")   \
  X(Ptr, word_end, "cur_word_end")       \
  X(Ptr, hyphen, "hyphen_split")         \
  X(Short, parts, "compound_parts")      \
  X(Short, no_prefix, "no_prefix_strip") \
  X(Short, no_infl, "no_infl_strip")     \
  X(Rule, analyse, "break_into_ger_morphs")
RVM_USES(SplitHyphenatedUses, SPLIT_HYPHENATED_USES);

// A span with no morph of its own but a point of the morph stream inside
// (where the text stage took a hyphen out) is cut at its first such point.
bool split_hyphenated_compound(rvm::Rule& r, const SplitHyphenatedUses& u, PtrVar start, PtrVar end) {
  const uint32_t from = start.get(), to = end.get();
  if (!r.on_stream(from, u.morph) || from == to) return false;
  const uint32_t cut = r.step(from, u.morph);
  if (cut == 0 || !rvm::is_mark(cut) || cut == to || !r.only_marks_between(cut, to, u.morph)) return false;
  u.hyphen.set(r, cut);
  u.parts.set(r, u.parts.get(r) + 1);
  r.add_mark(u.syllable, cut);
  u.word_start.set(r, from);
  u.word_end.set(r, cut);
  u.no_prefix.set(r, 1);
  r.call(u.analyse);
  u.no_prefix.set(r, 0);
  u.word_start.set(r, cut);
  u.word_end.set(r, to);
  u.no_infl.set(r, 1);
  r.call(u.analyse);
  u.no_infl.set(r, 0);
  return true;
}

}  // namespace

RVM_SHARED(split_hyphenated_compound);

namespace {

#define GER_COMPOUNDS_USES(X)                       \
  X(Dictionary, compounds, "ger_compounds")         \
  X(Action, whole, "ger_compounds:whole")           \
  X(Action, final_part, "ger_compounds:final_part") \
  X(Action, own_cut, "ger_compounds:own_cut")       \
  X(Action, initial_part, "ger_compounds:initial_part")
RVM_USES(GerCompoundsUses, GER_COMPOUNDS_USES);

// Every entry names its own cut, counted from the start of the span: a
// cut an earlier word left in the caller's variable never decides where
// this word is cut. An entry that names none is no cut.
bool ger_compounds(rvm::Rule& r, const GerCompoundsUses& u, PtrVar a, PtrVar b, PtrVar cut) {
  const PtrVar at = r.ptr_local();
  at.set(r, 0u);
  const int32_t code = r.lookup(u.compounds, a, b, at);
  if (code < 0) return false;
  if (!(code == u.whole || code == u.final_part || code == u.own_cut || code == u.initial_part)) return false;
  if (at.get() == 0) return false;
  return cut.set(r, at.get());
}

}  // namespace

RVM_SHARED_LOCALS(ger_compounds, 2);

}  // namespace dede61::compounds
