// Prefixes: the test whether a prefix may end at a position, the prefix
// morph, the lexical prefixes the morph analysis splits off the front of a
// root candidate (dictionary 8), and the tagging pass's strippers of
// non-lexical prefixes (dictionary 7): single prefixes, the chain of
// scientific ones, and the outer prefix with the inner one after it. A
// stripped prefix gets its phones from its dictionary entry and a prefix
// morph, and the root starts behind it. Every scan stays inside the
// current morph. Name particles (Mc-, van, de la) and the prefixes that
// follow an outer one are stripped the same way.
#include <vector>

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/word_stress/spelling.h"
#include "Engine/Languages/enus61/words/affix_chart.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;

// ---------------------------------------------------------------------------
// Whether a prefix may end at a position: two letters follow, a vowel
// follows inside the morph, and the consonants that begin there are an
// onset English allows.
#define POTENTIAL_PREFIX_USES(X)             \
  X(Stream, inp, "inp")                      \
  X(Stream, morph, "morph")                  \
  X(Value, vow, "inp.letter_type=vow")       \
  X(Value, glid, "inp.letter_type=glid")     \
  X(Rule, onset, "legal_initial_consonants")
RVM_USES(PotentialPrefixUses, POTENTIAL_PREFIX_USES);

bool potential_prefix(Rule& r, const PotentialPrefixUses& u, PtrVar at) {
  if (!affix::letters(r, u.inp, at, rvm::rightwards, 2, rvm::unfenced)) return false;
  r.fence({u.morph});
  if (!r.scan(at, u.inp, rvm::rightwards)) return false;
  for (int n = 0; n < affix::kWalkLimit; ++n) {
    if (!r.token_next(u.inp)) return false;
    if (r.is(u.vow) || r.is(u.glid)) break;
    if (!r.over_token()) return false;
  }
  return r.call(u.onset, at);
}

// ---------------------------------------------------------------------------
// The prefix morph over a span; a final one ends prefix stripping. The
// start moves to the prefix's end.
#define INSERT_PREFIX_USES(X)                  \
  X(Value, final_type, "morph.type=final")     \
  X(Short, root_changed, "root_changed")       \
  X(Short, prefix_count, "prefix_count")       \
  X(Short, prefix_stripped, "prefix_stripped") \
  X(Text, prefix_morph, "prefixes.morph")
RVM_USES(InsertPrefixUses, INSERT_PREFIX_USES);

bool insert_prefix(Rule& r, const InsertPrefixUses& u, PtrVar start, PtrVar end, ShortVar final_flag) {
  if (!r.insert(u.prefix_morph, start, end)) return false;
  if (final_flag.get() == 1) r.mark(u.final_type, start, end);
  u.root_changed.set(r, 1);
  u.prefix_count.set(r, u.prefix_count.get(r) + 1);
  u.prefix_stripped.set(r, 1);
  start.set(r, end.get());
  return true;
}

// A prefix dictionary's entry over the span: its phones (the literal the
// entry's action picks), then the prefix morph; the start moves behind it.
template <class U, class F, class Pick>
bool place_prefix(Rule& r, const U& u, PtrVar start, PtrVar end, const F& final_flag, Pick&& pick) {
  const int32_t code = r.lookup(u.dict, start, end);
  if (code < 0) return false;
  u.match_start.set(r, start.get());
  u.match_end.set(r, end.get());
  const rvm::use::Text* phones = pick(code);
  if (phones == nullptr || !r.insert(*phones, u.match_start, u.match_end)) return false;
  if (!r.call(u.insert_prefix, u.match_start, u.match_end, final_flag)) return false;
  start.set(r, u.match_start.get(r));
  return true;
}

// ---------------------------------------------------------------------------
// Dictionary 8, the lexical prefixes: each entry's phones over the span,
// then a prefix morph that is never final. The start moves behind it.
#define LEX_PREFIX_ROWS(R, X) R(X, a) R(X, be) R(X, circum) R(X, en) R(X, em)
#define LEX_PREFIX_ROW(X, w) X(Action, a_##w, "lex_prefixes:" #w) X(Text, p_##w, "lex_prefix." #w)
#define LEX_PREFIXES_USES(X)              \
  X(Stream, morph, "morph")               \
  X(Dictionary, dict, "lex_prefixes")     \
  X(Ptr, match_start, "dict_match_start") \
  X(Ptr, match_end, "dict_match_end")     \
  X(Short, not_final, "zero_value")       \
  X(Rule, insert_prefix, "insert_prefix") \
  LEX_PREFIX_ROWS(LEX_PREFIX_ROW, X)
RVM_USES(LexPrefixesUses, LEX_PREFIXES_USES);

bool lex_prefixes(Rule& r, const LexPrefixesUses& u, PtrVar start, PtrVar end) {
  // The same branch again could not do better: a refused insertion fails.
  return place_prefix(r, u, start, end, u.not_final, [&](int32_t code) {
    const rvm::use::Text* phones = nullptr;
#define LEX_PREFIX_PICK(_x, w) \
  if (u.a_##w == code) phones = &u.p_##w;
    LEX_PREFIX_ROWS(LEX_PREFIX_PICK, _)
#undef LEX_PREFIX_PICK
    return phones;
  });
}

// ---------------------------------------------------------------------------
// A lexical prefix at the front of the root candidate: only a candidate
// that begins with a lexical prefix, and not right after a final prefix.
// A one-letter prefix needs a single-syllable rest that begins with a
// legal onset; the two-letter ones are split only for the words listed
// with them, the six-letter one where a prefix may end.
#define INNER_PREFIX_USES(X)                         \
  X(Stream, inp, "inp")                              \
  X(Fence, morph, "morph")                           \
  X(Value, con, "inp.letter_type=con")               \
  X(Value, final_type, "morph.type=final")           \
  X(Ptr, root_start, "root_start")                   \
  X(Ptr, root_end, "root_end")                       \
  X(Text, a, "inner_prefix.a")                       \
  X(Text, be, "inner_prefix.be")                     \
  X(Text, e, "inner_prefix.e")                       \
  X(Text, n, "inner_prefix.n")                       \
  X(Text, m, "inner_prefix.m")                       \
  X(Text, circum, "inner_prefix.circum")             \
  X(Set, split_at_once, "inner_prefix_whole_split")  \
  X(Set, kept_whole, "inner_prefix_one_letter_kept") \
  X(Set, two_letter, "inner_prefix_two_letter")      \
  X(Set, six_kept, "inner_prefix_six_kept")          \
  X(Rule, has_lex_prefix, "has_lex_prefix")          \
  X(Rule, one_syllable, "one_eng_syllable")          \
  X(Rule, onset, "legal_initial_consonants")         \
  X(Rule, potential_prefix, "potential_prefix")      \
  X(Rule, lex_prefixes, "lex_prefixes")
RVM_USES(InnerPrefixUses, INNER_PREFIX_USES);

bool strip_inner_prefix(Rule& r, const InnerPrefixUses& u) {
  if (!r.call(u.has_lex_prefix, u.root_start, u.root_end)) return false;
  r.fence({u.morph});
  // The morph just before the candidate (the scan of the morph stream
  // itself must not be stopped by its own boundary).
  if (r.scan(u.root_start, u.morph, rvm::leftwards, rvm::unfenced) && r.token_next(u.morph) && r.is(u.final_type))
    return false;
  const PtrVar q = r.ptr_local();
  auto in = [&](const rvm::use::Set& s) { return r.in_set(s, u.inp, u.root_start, u.root_end); };
  if (affix::begins(r, u.inp, u.root_start, u.a, q)) {
    if (!in(u.split_at_once)) {
      if (!(r.scan(q, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.con))) return false;
      if (!affix::letters(r, u.inp, q, rvm::rightwards, 3)) return false;
      if (in(u.kept_whole)) return false;
      if (!r.call(u.onset, q)) return false;
      if (!r.call(u.one_syllable, q, u.root_end)) return false;
    }
  } else if (affix::begins(r, u.inp, u.root_start, u.be, q) ||
             (r.scan(u.root_start, u.inp, rvm::rightwards) && r.text(u.e) &&
              r.first_of_from_scan([&] { return r.text(u.n); }, [&] { return r.text(u.m); }) && r.keep_scan(q))) {
    if (!in(u.two_letter)) return false;
  } else {
    if (!affix::begins(r, u.inp, u.root_start, u.circum, q)) return false;
    if (!r.call(u.potential_prefix, q)) return false;
    if (in(u.six_kept)) return false;
  }
  // Whether or not the span is an entry, the candidate was handled.
  r.call(u.lex_prefixes, u.root_start, q);
  return true;
}

// ---------------------------------------------------------------------------
// Dictionary 7, the non-lexical prefixes: each entry's phones over the
// span and a prefix morph, final when the caller says so.
// The start moves behind the prefix.
#define NONLEX_FINAL_ROWS(R, X)                                                                                \
  R(X, a) R(X, semi) R(X, non) R(X, e_dash) R(X, x_dash) R(X, un) R(X, dis) R(X, re) R(X, hydro) R(X, thermo)  \
  R(X, micro) R(X, electro) R(X, photo) R(X, macro) R(X, neuro) R(X, iso) R(X, aniso) R(X, cyto) R(X, proto)  \
  R(X, pyro) R(X, pseudo) NONLEX_NAME_ROWS(R, X) NONLEX_MEDIAL_ROWS(R, X)
// The name particles and the prefixes inside the word.
#define NONLEX_NAME_ROWS(R, X)                                                                                 \
  R(X, mac) R(X, mc) R(X, van) R(X, von) R(X, vander) R(X, dela) R(X, delos) R(X, fitz) R(X, villa)           \
  R(X, villan) R(X, villar) R(X, villal) R(X, ober) R(X, vande) R(X, vand) R(X, lind) R(X, stan) R(X, des)     \
  R(X, du) R(X, la) R(X, le)
#define NONLEX_MEDIAL_ROWS(R, X)                                                                               \
  R(X, auto) R(X, uni) R(X, casle) R(X, mis) R(X, co) R(X, bi) R(X, de) R(X, di) R(X, il) R(X, im) R(X, in)    \
  R(X, ir) R(X, pre) R(X, sub) R(X, trans) R(X, tri) R(X, counter) R(X, inter) R(X, over) R(X, under)     \
  R(X, super) R(X, anti) R(X, multi) R(X, bio) R(X, geo) R(X, tele) R(X, mega) R(X, mini) R(X, fore)         \
  R(X, post) R(X, neo) R(X, poly) R(X, mono) R(X, extra) R(X, ultra) R(X, hyper) R(X, intra) R(X, cyber)  \
  R(X, con) R(X, com)
#define NONLEX_ROW(X, w) X(Action, a_##w, "nonlex_prefixes:" #w) X(Text, p_##w, "nonlex." #w)
#define NONLEX_PREFIXES_USES(X)           \
  X(Stream, morph, "morph")               \
  X(Dictionary, dict, "nonlex_prefixes")  \
  X(Ptr, match_start, "dict_match_start") \
  X(Ptr, match_end, "dict_match_end")     \
  X(Rule, insert_prefix, "insert_prefix") \
  NONLEX_FINAL_ROWS(NONLEX_ROW, X)
RVM_USES(NonlexPrefixesUses, NONLEX_PREFIXES_USES);

bool nonlex_prefixes(Rule& r, const NonlexPrefixesUses& u, PtrVar start, PtrVar end, ShortVar final_flag) {
  // A refused insertion counts as no entry.
  return place_prefix(r, u, start, end, final_flag, [&](int32_t code) {
    const rvm::use::Text* phones = nullptr;
#define NONLEX_PICK(_x, w) \
  if (u.a_##w == code) phones = &u.p_##w;
    NONLEX_FINAL_ROWS(NONLEX_PICK, _)
#undef NONLEX_PICK
    return phones;
  });
}

// ---------------------------------------------------------------------------
// The tagging pass's strippers, in their order: a strip that decides the
// word stays whole also ends the series.
#define STRIP_NONLEX_USES(X)                       \
  X(Fence, morph, "morph")                         \
  X(Short, prefix_stripped, "prefix_stripped")     \
  X(Rule, single, "strip_single_nonlex_prefix")    \
  X(Rule, scientific, "strip_scientific_prefixes") \
  X(Rule, pname, "strip_pname_prefix")             \
  X(Rule, outer, "strip_outer_prefixes")           \
  X(Rule, medial, "strip_medial_prefix")
RVM_USES(StripNonlexUses, STRIP_NONLEX_USES);

bool strip_nonlex_prefixes(Rule& r, const StripNonlexUses& u) {
  u.prefix_stripped.set(r, 0);
  if (r.call(u.single) || r.call(u.scientific) || r.call(u.pname)) return true;
  if (!r.call(u.outer)) return false;
  r.call(u.medial);
  return true;
}

// A single prefix: a- before a consonant and a root its set lists; else
// semi-, non-, e- and x-, stripped where a prefix may end, non- only after the tests of
// the letters that follow it.
#define SINGLE_USES(X)                               \
  X(Stream, inp, "inp")                              \
  X(Fence, morph, "morph")                           \
  X(Value, con, "inp.letter_type=con")               \
  X(Value, lower, "inp.letcase=lower")               \
  X(Value, upper, "inp.letcase=upper")               \
  X(Ptr, root_start, "root_start")                   \
  X(Ptr, root_end, "root_end")                       \
  X(Short, final_flag, "true_value")                 \
  X(Text, a, "single_prefix.a")                      \
  X(Text, semi, "single_prefix.semi")                \
  X(Text, non, "single_prefix.non")                  \
  X(Text, e_dash, "single_prefix.e_dash")            \
  X(Text, x_dash, "single_prefix.x_dash")            \
  X(Text, ce, "single_prefix.ce")                    \
  X(Text, i, "single_prefix.i")                      \
  X(Text, e, "single_prefix.e")                      \
  X(Text, o, "single_prefix.o")                      \
  X(Set, after_s1, "single_prefix_after_s1")         \
  X(Set, after_s3, "single_prefix_after_s3")         \
  X(Set, capital_kept, "single_prefix_capital_kept") \
  X(Set, s3_kept, "single_prefix_s3_kept")           \
  X(Rule, potential_prefix, "potential_prefix")      \
  X(Rule, nonlex_prefixes, "nonlex_prefixes")
RVM_USES(SingleUses, SINGLE_USES);

bool strip_single_nonlex_prefix(Rule& r, const SingleUses& u) {
  const PtrVar p = r.ptr_local(), at = r.ptr_local();
  // The first stretch from P that the set lists, of at least min letters,
  // tried shortest or longest first.
  auto stretch_from_p = [&](const rvm::use::Set& s, int min, bool longest) {
    return affix::first_member(r, s, u.inp, p, affix::stretch_ends(r, u.inp, p, at, u.root_end, min, longest), at) != 0;
  };
  auto strip = [&] {
    r.call(u.nonlex_prefixes, u.root_start, p, u.final_flag);
    return true;
  };
  // a- with a hyphen after it is left whole: a hyphened a- is mostly the
  // old a- of a-hunting, not the a- of apolitical the dictionary says.
  if (affix::begins(r, u.inp, u.root_start, u.a, p)) {
    if (!(r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.con))) return false;
    if (!stretch_from_p(u.after_s1, 5, false)) return false;
    return strip();
  }
  const rvm::use::Text* found = nullptr;
  for (const rvm::use::Text* t : {&u.semi, &u.non, &u.e_dash, &u.x_dash})
    if (affix::begins(r, u.inp, u.root_start, *t, p)) {
      found = t;
      break;
    }
  if (found == nullptr) return false;
  if (!r.call(u.potential_prefix, p)) return true;
  if (found != &u.non) return strip();
  // The last letter of non- in lower case and a capital after it.
  const bool capital = r.scan(p, u.inp, rvm::leftwards) && r.token_next(u.inp) && r.is(u.lower) &&
                       r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.upper);
  if (capital) return stretch_from_p(u.capital_kept, 3, true) ? true : strip();
  if (stretch_from_p(u.after_s3, 3, true)) return strip();
  if (affix::begins(r, u.inp, p, u.ce)) return false;
  for (const rvm::use::Text* t : {&u.i, &u.a, &u.e, &u.o})
    if (affix::begins(r, u.inp, p, *t)) return true;
  if (stretch_from_p(u.s3_kept, 2, true)) return true;
  return strip();
}

// The scientific prefixes, one after the other: each is stripped where a
// prefix may end, unless the whole root is known or its beginning is a
// word of its own (photon, hydrogen).
constexpr char kScientificPrefixes[] =
    "scientific_prefix.hydro scientific_prefix.thermo scientific_prefix.micro scientific_prefix.electro "
    "scientific_prefix.photo scientific_prefix.macro scientific_prefix.neuro scientific_prefix.iso "
    "scientific_prefix.cyto scientific_prefix.proto scientific_prefix.pyro scientific_prefix.pseudo";

#define SCIENTIFIC_USES(X)                      \
  X(Stream, inp, "inp")                         \
  X(Fence, morph, "morph")                      \
  X(Ptr, root_start, "root_start")              \
  X(Ptr, root_end, "root_end")                  \
  X(Short, final_flag, "true_value")            \
  X(Texts, prefixes, kScientificPrefixes)       \
  X(Text, an, "scientific_prefix.an")           \
  X(Text, iso, "scientific_prefix.iso")         \
  X(Set, kept, "scientific_prefix_kept")        \
  X(Rule, roots, "eng_roots_dict_lookup")       \
  X(Rule, potential_prefix, "potential_prefix") \
  X(Rule, nonlex_prefixes, "nonlex_prefixes")
RVM_USES(ScientificUses, SCIENTIFIC_USES);

bool strip_scientific_prefixes(Rule& r, const ScientificUses& u) {
  const PtrVar p = r.ptr_local(), at = r.ptr_local(), entry = r.ptr_local();
  entry.set(r, u.root_start.get(r));
  // Each strip moves the root start on; a literal whose strip is refused
  // ends the chain (it would be met again at the same place).
  for (int turn = 0; turn < affix::kWalkLimit; ++turn) {
    // At most one of them begins the root (none begins another), so they
    // are tried in turn, aniso- (an- before iso-) last.
    bool matched = false;
    for (const rvm::use::Text& t : u.prefixes)
      if ((matched = affix::begins(r, u.inp, u.root_start, t, p))) break;
    if (!matched)
      matched = r.scan(u.root_start, u.inp, rvm::rightwards) && r.text(u.an) && r.text(u.iso) && r.keep_scan(p);
    if (!matched) return !r.same(u.root_start, entry);
    if (r.call(u.roots, u.root_start, u.root_end)) return true;
    if (!r.call(u.potential_prefix, p)) return true;
    // A stretch of the word from its start to at least one letter past P.
    const std::vector<uint32_t> ends = affix::stretch_ends(r, u.inp, p, at, u.root_end, 1, false);
    if (affix::first_member(r, u.kept, u.inp, u.root_start, ends, at) != 0) return true;
    if (!r.call(u.nonlex_prefixes, u.root_start, p, u.final_flag)) return true;
  }
  return true;
}

// The outer prefix (un-, else dis-) with its tests, then the inner one (re-)
// at the root's new start; an outer prefix does not end stripping.
#define OUTER_PREFIX_USES(X)                           \
  X(Stream, inp, "inp")                         \
  X(Fence, morph, "morph")                      \
  X(Ptr, root_start, "root_start")              \
  X(Ptr, root_end, "root_end")                  \
  X(Short, zero, "zero_value")                  \
  X(Text, un, "outer_prefix.un")                \
  X(Text, dis, "outer_prefix.dis")              \
  X(Text, der, "outer_prefix.der")              \
  X(Text, i, "outer_prefix.i")                  \
  X(Text, re, "outer_prefix.re")                \
  X(Text, ali, "outer_prefix.ali")              \
  X(Set, o4_kept, "outer_prefix_o4_kept")       \
  X(Set, o4_refused, "outer_prefix_o4_refused") \
  X(Set, refused, "outer_prefix_refused")       \
  X(Set, inner_kept, "inner_re_kept")           \
  X(Set, inner_refused, "inner_re_refused")     \
  X(Set, lex_split, "lex_prefixes_split")       \
  X(Rule, roots, "eng_roots_dict_lookup")       \
  X(Rule, potential_prefix, "potential_prefix") \
  X(Rule, nonlex_prefixes, "nonlex_prefixes")
RVM_USES(OuterPrefixUses, OUTER_PREFIX_USES);

bool strip_outer_prefixes(Rule& r, const OuterPrefixUses& u) {
  const PtrVar p = r.ptr_local(), at = r.ptr_local();
  // The stretches from the root's start to at least min letters past the
  // position, shortest or longest first.
  auto ends_past = [&](const PtrVar& from, int min, bool longest) {
    return affix::stretch_ends(r, u.inp, from, at, u.root_end, min, longest);
  };
  auto listed = [&](const rvm::use::Set& s, const PtrVar& from, int min, bool longest) {
    return affix::first_member(r, s, u.inp, u.root_start, ends_past(from, min, longest), at) != 0;
  };
  const bool o1 = affix::begins(r, u.inp, u.root_start, u.un, p);
  if (o1 || affix::begins(r, u.inp, u.root_start, u.dis, p)) {
    if (o1) {
      if (affix::begins(r, u.inp, p, u.der)) return true;
      if (affix::begins(r, u.inp, p, u.i)) {
        if (listed(u.o4_kept, p, 3, false)) return true;
        if (listed(u.o4_refused, p, 2, false)) return false;
      }
    }
    if (!r.call(u.potential_prefix, p)) return false;
    if (listed(u.refused, p, 2, true)) return false;
    r.call(u.nonlex_prefixes, u.root_start, p, u.zero);
  }
  // The inner prefix.
  const PtrVar q = r.ptr_local();
  if (!affix::begins(r, u.inp, u.root_start, u.re, q)) return true;
  if (r.call(u.roots, u.root_start, u.root_end)) return false;
  if (affix::begins(r, u.inp, q, u.ali)) return true;
  if (r.in_set(u.inner_kept, u.inp, u.root_start, u.root_end)) return true;
  if (!r.call(u.potential_prefix, q)) return false;
  for (const uint32_t e : ends_past(q, 2, true)) {
    at.set(r, e);
    if (r.in_set(u.lex_split, u.inp, u.root_start, at) || r.in_set(u.inner_refused, u.inp, u.root_start, at))
      return false;
  }
  r.call(u.nonlex_prefixes, u.root_start, q, u.zero);
  return true;
}


// ---------------------------------------------------------------------------
// The name particles. The first list is stripped where a prefix may end
// (the Spanish ones mark the word Spanish); the second only before a name
// its sets list, the French ones marking the word French and, by what
// follows the listed name, its plural.
#define PNAME_PREFIX_USES(X)                              \
  X(Stream, inp, "inp")                            \
  X(Fence, morph, "morph")                         \
  X(Streams, fence, "name_prefix.fence")           \
  X(Value, vow, "inp.letter_type=vow")             \
  X(Value, con, "inp.letter_type=con")             \
  X(Value, spanish, "word.origin=spnsh")           \
  X(Value, french, "word.origin=frnch")            \
  X(Value, pl_sing, "word.pl_type=sing")           \
  X(Value, pl_s, "word.pl_type=s")                 \
  X(Value, pl_es, "word.pl_type=es")               \
  X(Ptr, root_start, "root_start")                 \
  X(Ptr, root_end, "root_end")                     \
  X(Ptr, word_start, "word_start")                 \
  X(Ptr, word_end, "word_end")                     \
  X(Short, final_flag, "true_value")               \
  X(Text, a, "single_prefix.a")                    \
  X(Text, e, "single_prefix.e")                    \
  X(Text, vander, "name_prefix.vander")            \
  X(Text, del, "name_prefix.del")                  \
  X(Text, os, "name_prefix.os")                    \
  X(Text, fitz, "name_prefix.fitz")                \
  X(Text, villa, "name_prefix.villa")              \
  X(Text, ober, "name_prefix.ober")                \
  X(Text, n, "name_prefix.n")                      \
  X(Text, r, "name_prefix.r")                      \
  X(Text, l, "name_prefix.l")                      \
  X(Text, vande, "name_prefix.vande")              \
  X(Text, vand, "name_prefix.vand")                \
  X(Text, d, "name_prefix.d")                      \
  X(Text, es, "name_prefix.es")                    \
  X(Text, u, "name_prefix.u")                      \
  X(Text, ind, "name_prefix.ind")                  \
  X(Text, stan, "name_prefix.stan")                \
  X(Text, s, "name_prefix.s")                      \
  X(Set, kept, "name_prefix_kept")                 \
  X(Set, names, "name_prefix_names")               \
  X(Set, french_names, "name_prefix_french_names") \
  X(Rule, roots, "eng_roots_dict_lookup")          \
  X(Rule, potential_prefix, "potential_prefix")    \
  X(Rule, nonlex_prefixes, "nonlex_prefixes")
RVM_USES(PnamePrefixUses, PNAME_PREFIX_USES);

bool strip_pname_prefix(Rule& r, const PnamePrefixUses& u) {
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  using spelling::L;
  const PtrVar p = r.ptr_local(), at = r.ptr_local();
  // Two positions are one place when no letter lies between them.
  auto same = [&](uint32_t a, uint32_t b) { return r.before_token(a, u.inp) == r.before_token(b, u.inp); };
  auto closes_root = [&](uint32_t pos) { return same(pos, u.root_end.get(r)); };
  // The literals, one after the other, begin the root; P after them.
  auto particle = [&](std::initializer_list<const rvm::use::Text*> parts) {
    if (!r.scan(u.root_start, u.inp, rvm::rightwards)) return false;
    for (const rvm::use::Text* t : parts)
      if (!r.text(*t)) return false;
    return r.keep_scan(p);
  };
  auto strip = [&] {
    r.call(u.nonlex_prefixes, u.root_start, p, u.final_flag);
    return true;
  };
  // The stretches from the root's start to min letters past P or more,
  // longest first.
  auto longest_past_p = [&](const rvm::use::Set& set, int min) {
    return affix::first_member(r, set, u.inp, u.root_start, affix::stretch_ends(r, u.inp, p, at, u.root_end, min, true),
                               at);
  };

  enum { none, plain, spanish, spanish_extended, syllable_tested } first = none;
  if (particle({&u.vander})) first = plain;
  else if (particle({&u.del, &u.a}) || particle({&u.del, &u.os})) first = spanish;
  else if (particle({&u.fitz})) first = plain;
  else if (particle({&u.villa})) first = spanish_extended;
  else if (particle({&u.ober})) first = syllable_tested;
  if (first != none) {
    if (r.call(u.roots, u.root_start, u.root_end)) return true;
    if (first == spanish_extended) {
      // The particle takes in one of these letters before a consonant.
      for (const rvm::use::Text* t : {&u.n, &u.r, &u.l})
        if (r.scan(p, u.inp, rvm::rightwards) && r.text(*t) && r.token_next(u.inp) && r.is(u.con)) {
          r.scan(p, u.inp, rvm::rightwards) && r.text(*t) && r.keep_scan(p);
          break;
        }
    }
    // A rest of consonants and one final vowel is no name of its own.
    if (first == syllable_tested && s.begins(p.get(), {spelling::Cstar(), spelling::V()}, closes_root)) return true;
    if (!r.call(u.potential_prefix, p)) return true;
    if (longest_past_p(u.kept, 1) != 0) return true;
    if (first == spanish || first == spanish_extended) r.mark(u.spanish, u.word_start, u.word_end);
    return strip();
  }

  const bool french = particle({&u.d, &u.es}) || particle({&u.d, &u.u}) || particle({&u.l, &u.a}) ||
                      particle({&u.l, &u.e});
  if (!french && !(particle({&u.vande}) || particle({&u.vand}) || particle({&u.l, &u.ind}) || particle({&u.stan})))
    return false;
  if (!french) return longest_past_p(u.names, 3) != 0 ? strip() : false;
  const uint32_t q = longest_past_p(u.french_names, 3);
  if (q == 0) return false;
  r.mark(u.french, u.word_start, u.word_end);
  uint32_t plural_at = 0;
  if (closes_root(q)) {
    r.mark(u.pl_sing, u.word_start, u.word_end);
  } else if (s.ends(u.root_end.get(r), {spelling::keep(&plural_at), L(u.e), L(u.s)}) && same(plural_at, q)) {
    r.mark(u.pl_es, u.word_start, u.word_end);
  } else if (s.ends(u.root_end.get(r), {L(u.s)})) {
    r.mark(u.pl_s, u.word_start, u.word_end);
  }
  return strip();
}

// ---------------------------------------------------------------------------
// A prefix inside the word, behind an outer one or at its start: a prefix
// of the main list where a prefix may end, unless its set keeps the word
// whole; else one of the short Latin and Greek ones (de-, di-, in-, ir-,
// tri-, trans-), stripped only where the letters after it say it is one.
// The main list, in the order it is tried (contra- before con-).
constexpr char kMedialPrefixes[] =
    "medial_prefix.mac medial_prefix.mc medial_prefix.van medial_prefix.von medial_prefix.auto medial_prefix.uni "
    "medial_prefix.castle medial_prefix.counter medial_prefix.inter medial_prefix.over medial_prefix.under "
    "medial_prefix.super medial_prefix.anti medial_prefix.multi medial_prefix.bio medial_prefix.geo "
    "medial_prefix.tele medial_prefix.mega medial_prefix.mini medial_prefix.fore medial_prefix.post "
    "medial_prefix.neo medial_prefix.poly medial_prefix.mono medial_prefix.extra medial_prefix.ultra "
    "medial_prefix.hyper medial_prefix.intra medial_prefix.cyber medial_prefix.contra medial_prefix.con "
    "medial_prefix.com";

#define MEDIAL_USES(X)                           \
  X(Stream, inp, "inp")                          \
  X(Stream, morph, "morph")                      \
  X(Streams, fence, "name_prefix.fence")         \
  X(Value, vow, "inp.letter_type=vow")           \
  X(Value, con, "inp.letter_type=con")           \
  X(Value, glid, "inp.letter_type=glid")         \
  X(Ptr, root_start, "root_start")               \
  X(Ptr, root_end, "root_end")                   \
  X(Ptr, word_start, "word_start")               \
  X(Short, prefix_stripped, "prefix_stripped")   \
  X(Short, final_flag, "true_value")             \
  X(Texts, prefixes, kMedialPrefixes)            \
  X(Text, auto_, "medial_prefix.auto")           \
  X(Text, uni, "medial_prefix.uni")              \
  X(Text, castle, "medial_prefix.castle")        \
  X(Text, e, "single_prefix.e")                  \
  X(Text, i, "outer_prefix.i")                   \
  X(Text, re, "outer_prefix.re")                 \
  X(Text, d, "name_prefix.d")                    \
  X(Text, n, "name_prefix.n")                    \
  X(Text, s, "name_prefix.s")                    \
  X(Text, mis, "medial_prefix.mis")              \
  X(Text, ing, "medial_prefix.ing")              \
  X(Text, co, "medial_prefix.co")                \
  X(Text, bi, "medial_prefix.bi")                \
  X(Text, m, "medial_prefix.m")                  \
  X(Text, pre, "medial_prefix.pre")              \
  X(Text, sub, "medial_prefix.sub")              \
  X(Text, tr, "medial_prefix.tr")                \
  X(Text, ans, "medial_prefix.ans")              \
  X(Text, a, "medial_prefix.a")                  \
  X(Text, p, "medial_prefix.p")                  \
  X(Text, r, "medial_prefix.r")                  \
  X(Text, di, "medial_prefix.di")                \
  X(Text, x, "medial_prefix.x")                  \
  X(Text, nn, "medial_prefix.nn")                \
  X(Text, tom, "medial_prefix.tom")              \
  X(Text, l, "medial_prefix.l")                  \
  X(Text, cent, "medial_prefix.cent")            \
  X(Text, c, "medial_prefix.c")                  \
  X(Text, ar, "medial_prefix.ar")                \
  X(Text, uspid, "medial_prefix.uspid")          \
  X(Text, ex, "medial_prefix.ex")                \
  X(Text, pa, "medial_prefix.pa")                \
  X(Set, f2_kept, "outer_prefix_o4_refused")     \
  X(Set, kept, "medial_prefix_kept")             \
  X(Set, group_a_roots, "medial_prefix_a_roots") \
  X(Set, split, "medial_prefix_split")           \
  X(Rule, roots, "eng_roots_dict_lookup")        \
  X(Rule, potential_prefix, "potential_prefix")  \
  X(Rule, nonlex_prefixes, "nonlex_prefixes")    \
  X(Rule, delete_inp, "delete_inp_from_left")
RVM_USES(MedialUses, MEDIAL_USES);

// The longest root the one-syllable walk reads.
constexpr int kSyllableWalk = 255;

bool strip_medial_prefix(Rule& r, const MedialUses& u) {
  // A root of one syllable behind a stripped prefix holds no further one.
  if (!r.error_raised() && !r.same(u.root_start, u.word_start)) {
    r.fence({u.morph});
    int letters = 0, vowels = 0;
    bool whole = false;
    if (r.scan(u.root_start, u.inp, rvm::rightwards)) {
      for (int n = 0; n < kSyllableWalk; ++n) {
        if (r.at(u.root_end)) {
          whole = true;
          break;
        }
        if (!r.token_next(u.inp)) break;
        const bool vowel = r.is(u.vow) || r.is(u.glid);
        if (!vowel && !r.is(u.con)) break;
        ++letters;
        vowels += vowel ? 1 : 0;
        if (!r.over_token()) break;
      }
    }
    if (whole && letters >= 3 && vowels == 1) return false;
    r.clear_fence();
  }
  r.fence({u.morph});
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  using spelling::L;
  using spelling::V;
  using spelling::C;
  const PtrVar p = r.ptr_local(), at = r.ptr_local();
  auto same = [&](uint32_t a, uint32_t b) { return r.before_token(a, u.inp) == r.before_token(b, u.inp); };
  auto closes_root = [&](uint32_t pos) { return same(pos, u.root_end.get(r)); };
  auto strip = [&] {
    r.call(u.nonlex_prefixes, u.root_start, p, u.final_flag);
    return true;
  };
  // A stretch from the root's start to at least one letter past P that the
  // set lists, shortest first.
  auto listed_past_p = [&](const rvm::use::Set& set) {
    return affix::first_member(r, set, u.inp, u.root_start,
                               affix::stretch_ends(r, u.inp, p, at, u.root_end, 1, false), at) != 0;
  };
  auto after_p = [&](std::vector<spelling::El> pattern) { return s.begins(p.get(), pattern); };

  const rvm::use::Text* found = nullptr;
  for (const rvm::use::Text& t : u.prefixes)
    if (affix::begins(r, u.inp, u.root_start, t, p)) {
      found = &t;
      break;
    }
  if (found != nullptr) {
    if (u.prefix_stripped.get(r) == 1 && r.call(u.roots, u.root_start, u.root_end)) return true;
    auto is = [&](const rvm::use::Text& f) { return found->symbol == f.symbol; };
    if (is(u.auto_)) {
      if (!(r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.con))) return true;
    } else if (is(u.uni)) {
      if (listed_past_p(u.f2_kept)) return true;
    } else if (is(u.castle)) {
      // The prefix's fourth letter is dropped from the word.
      const PtrVar third = r.ptr_local(), fourth = r.ptr_local();
      const std::vector<uint32_t> after = affix::positions(r, u.inp, u.root_start, rvm::rightwards, at, &p);
      if (after.size() >= 4) {
        third.set(r, after[2]);
        fourth.set(r, after[3]);
        r.call(u.delete_inp, third, fourth);
      }
    }
    if (!r.call(u.potential_prefix, p)) return true;
    if (listed_past_p(u.kept)) return true;
    return strip();
  }

  // The second list: each prefix with its group of tests (none, A, B, C).
  enum Group { no_group, group_a, group_b, group_c };
  struct Entry {
    const rvm::use::Text* first;
    const rvm::use::Text* second;
    Group group;
  };
  const Entry shorts[] = {
      {&u.mis, nullptr, no_group}, {&u.co, nullptr, group_a},  {&u.bi, nullptr, group_b},
      {&u.d, &u.e, no_group},      {&u.d, &u.i, group_a},      {&u.i, &u.l, no_group},
      {&u.i, &u.m, no_group},      {&u.i, &u.n, no_group},     {&u.i, &u.r, group_c},
      {&u.pre, nullptr, no_group}, {&u.sub, nullptr, no_group}, {&u.tr, &u.ans, no_group},
      {&u.tr, &u.i, group_a},
  };
  const Entry* matched = nullptr;
  for (const Entry& sh : shorts)
    if (r.scan(u.root_start, u.inp, rvm::rightwards) && r.text(*sh.first) &&
        (sh.second == nullptr || r.text(*sh.second)) && r.keep_scan(p)) {
      matched = &sh;
      break;
    }
  if (matched == nullptr) return false;
  // One letter, then an ending that closes the root.
  if (s.begins(p.get(), {spelling::any(), spelling::one_of({{L(u.ing)}, {L(u.e), L(u.d)}, {L(u.e), L(u.s)}})},
               closes_root))
    return true;
  switch (matched->group) {
    case group_a: {
      if (!s.ends(p.get(), {L(u.d), spelling::any()}) && after_p({L(u.a), V()})) return strip();
      if (after_p({L(u.p), V(), C()}) || after_p({L(u.p), L(u.r), V(), C()})) return strip();
      // The stretch after the prefix, without a plural -es.
      uint32_t before_s = 0;
      const PtrVar e = r.ptr_local();
      e.set(r, u.root_end.get(r));
      if (s.ends(u.root_end.get(r), {L(u.e), spelling::keep(&before_s), L(u.s)})) e.set(r, before_s);
      if (r.in_set(u.group_a_roots, u.inp, p, e)) return strip();
      if (s.ends(p.get(), {L(u.di)}) && r.scan(p, u.inp, rvm::rightwards) && r.text(u.s) && r.keep_scan(p) &&
          (after_p({L(u.e), L(u.n)}) || after_p({L(u.e), L(u.m)})))
        return strip();
      break;
    }
    case group_b:
      if (after_p({L(u.a), L(u.x)}) || after_p({L(u.a), L(u.nn)}) || after_p({L(u.a), L(u.tom)}) ||
          after_p({L(u.e), C()}) || after_p({L(u.r), V()}) || after_p({L(u.l), V()}) || after_p({L(u.cent)}) ||
          after_p({L(u.c), L(u.ar)}) || after_p({L(u.c), L(u.uspid)}) || after_p({L(u.p), L(u.c)}) ||
          after_p({L(u.p), L(u.r), L(u.c)}) || after_p({L(u.s), L(u.p)}) || after_p({L(u.s), L(u.ex)}) ||
          after_p({L(u.pa)}))
        return strip();
      break;
    case group_c:
      if (after_p({L(u.re)})) return strip();
      break;
    case no_group: break;
  }
  if (listed_past_p(u.split)) return strip();
  return true;
}

}  // namespace

RVM_SHARED(potential_prefix);
RVM_SHARED(insert_prefix);
RVM_SHARED(lex_prefixes);
RVM_SHARED(strip_inner_prefix);
RVM_SHARED(nonlex_prefixes);
RVM_SHARED(strip_nonlex_prefixes);
RVM_SHARED(strip_single_nonlex_prefix);
RVM_SHARED(strip_scientific_prefixes);
RVM_SHARED(strip_outer_prefixes);
RVM_SHARED(strip_pname_prefix);
RVM_SHARED(strip_medial_prefix);

}  // namespace enus61
