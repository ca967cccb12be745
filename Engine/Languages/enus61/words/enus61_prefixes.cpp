// Prefixes: the test whether a prefix may end at a position, the prefix
// morph, the lexical prefixes the morph analysis splits off the front of a
// root candidate (dictionary 8), and the tagging pass's strippers of
// non-lexical prefixes (dictionary 7): single prefixes, the chain of
// scientific ones, and the outer prefix with the inner one after it. A
// stripped prefix gets its phones from its dictionary entry and a prefix
// morph, and the root starts behind it. Every scan stays inside the
// current morph.
#include <vector>

#include "Engine/Languages/enus61/enus61_body.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/words/enus61_affix_chart.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;

// ---------------------------------------------------------------------------
// Whether a prefix may end at a position: two letters follow, a vowel
// follows inside the morph, and the consonants that begin there are an
// onset English allows.
#define POTENTIAL_PREFIX_USES(X)                                                                             \
  X(Stream, inp, "inp") X(Stream, morph, "morph") X(Value, vow, "inp.letter_type=vow")                      \
  X(Value, glid, "inp.letter_type=glid") X(Rule, onset, "legal_initial_consonants")
RVM_USES(PotentialPrefixUses, POTENTIAL_PREFIX_USES);

bool potential_prefix(Rule& r, const PotentialPrefixUses& u, PtrVar at) {
  clear_fence(r);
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
#define INSERT_PREFIX_USES(X)                                                                                  \
  X(Value, final_type, "morph.type=final") X(Short, root_changed, "root_changed")                            \
  X(Short, prefix_count, "prefix_count") X(Short, prefix_stripped, "prefix_stripped")                         \
  X(Text, prefix_morph, "prefixes.morph")
RVM_USES(InsertPrefixUses, INSERT_PREFIX_USES);

bool insert_prefix(Rule& r, const InsertPrefixUses& u, PtrVar start, PtrVar end, ShortVar final_flag) {
  clear_fence(r);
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
  clear_fence(r);
  r.fence({u.morph});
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
#define LEX_PREFIXES_USES(X)                                                                                  \
  X(Stream, inp, "inp") X(Stream, morph, "morph") X(Dictionary, dict, "lex_prefixes")                       \
  X(Ptr, match_start, "dict_match_start") X(Ptr, match_end, "dict_match_end") X(Short, not_final, "zero_value") \
  X(Rule, insert_prefix, "insert_prefix") LEX_PREFIX_ROWS(LEX_PREFIX_ROW, X)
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
#define INNER_PREFIX_USES(X)                                                                                   \
  X(Stream, inp, "inp") X(Stream, morph, "morph") X(Value, con, "inp.letter_type=con")                       \
  X(Value, final_type, "morph.type=final") X(Ptr, root_start, "root_start") X(Ptr, root_end, "root_end")      \
  X(Text, p1, "inner_prefix.P1") X(Text, p2, "inner_prefix.P2") X(Text, p3, "inner_prefix.P3")                \
  X(Text, p4, "inner_prefix.P4") X(Text, p5, "inner_prefix.P5") X(Text, p6, "inner_prefix.P6")                \
  X(Set, split_at_once, "inner_prefix_whole_split") X(Set, kept_whole, "inner_prefix_one_letter_kept")         \
  X(Set, two_letter, "inner_prefix_two_letter") X(Set, six_kept, "inner_prefix_six_kept")                     \
  X(Rule, has_lex_prefix, "has_lex_prefix") X(Rule, one_syllable, "one_eng_syllable")                        \
  X(Rule, onset, "legal_initial_consonants") X(Rule, potential_prefix, "potential_prefix")                   \
  X(Rule, lex_prefixes, "lex_prefixes")
RVM_USES(InnerPrefixUses, INNER_PREFIX_USES);

bool strip_inner_prefix(Rule& r, const InnerPrefixUses& u) {
  clear_fence(r);
  r.fence({u.morph});
  if (!r.call(u.has_lex_prefix, u.root_start, u.root_end)) return false;
  r.fence({u.morph});
  // The morph just before the candidate (the scan of the morph stream
  // itself must not be stopped by its own boundary).
  if (r.scan(u.root_start, u.morph, rvm::leftwards, rvm::unfenced) && r.token_next(u.morph) && r.is(u.final_type))
    return false;
  const PtrVar q = r.ptr_local();
  auto in = [&](const rvm::use::Set& s) { return r.in_set(s, u.inp, u.root_start, u.root_end); };
  if (affix::begins(r, u.inp, u.root_start, u.p1, q)) {
    if (!in(u.split_at_once)) {
      if (!(r.scan(q, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.con))) return false;
      if (!affix::letters(r, u.inp, q, rvm::rightwards, 3)) return false;
      if (in(u.kept_whole)) return false;
      if (!r.call(u.onset, q)) return false;
      if (!r.call(u.one_syllable, q, u.root_end)) return false;
    }
  } else if (affix::begins(r, u.inp, u.root_start, u.p2, q) ||
             (r.scan(u.root_start, u.inp, rvm::rightwards) && r.text(u.p3) &&
              r.first_of_from_scan([&] { return r.text(u.p4); }, [&] { return r.text(u.p5); }) && r.keep_scan(q))) {
    if (!in(u.two_letter)) return false;
  } else {
    if (!affix::begins(r, u.inp, u.root_start, u.p6, q)) return false;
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
  R(X, pyro) R(X, pseudo)
#define NONLEX_ROW(X, w) X(Action, a_##w, "nonlex_prefixes:" #w) X(Text, p_##w, "nonlex." #w)
#define NONLEX_PREFIXES_USES(X)                                                                               \
  X(Stream, inp, "inp") X(Stream, morph, "morph") X(Dictionary, dict, "nonlex_prefixes")                    \
  X(Ptr, match_start, "dict_match_start") X(Ptr, match_end, "dict_match_end") \
  X(Rule, insert_prefix, "insert_prefix") NONLEX_FINAL_ROWS(NONLEX_ROW, X)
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
#define STRIP_NONLEX_USES(X)                                                                                   \
  X(Stream, morph, "morph") X(Short, prefix_stripped, "prefix_stripped")                                    \
  X(Rule, single, "strip_single_nonlex_prefix") X(Rule, scientific, "strip_scientific_prefixes")             \
  X(Rule, pname, "strip_pname_prefix") X(Rule, outer, "strip_outer_prefixes") X(Rule, medial, "strip_medial_prefix")
RVM_USES(StripNonlexUses, STRIP_NONLEX_USES);

bool strip_nonlex_prefixes(Rule& r, const StripNonlexUses& u) {
  clear_fence(r);
  r.fence({u.morph});
  u.prefix_stripped.set(r, 0);
  if (r.call(u.single) || r.call(u.scientific) || r.call(u.pname)) return true;
  if (!r.call(u.outer)) return false;
  r.call(u.medial);
  return true;
}

// A single prefix: S1 before a consonant and a root its set lists; else
// S2 to S5, stripped where a prefix may end, S3 only after the tests of
// the letters that follow it.
#define SINGLE_USES(X)                                                                                         \
  X(Stream, inp, "inp") X(Stream, morph, "morph") X(Value, con, "inp.letter_type=con")                       \
  X(Value, lower, "inp.letcase=lower") X(Value, upper, "inp.letcase=upper") X(Ptr, root_start, "root_start")  \
  X(Ptr, root_end, "root_end") X(Short, final_flag, "true_value") X(Text, s1, "single_prefix.S1")             \
  X(Text, s2, "single_prefix.S2") X(Text, s3, "single_prefix.S3") X(Text, s4, "single_prefix.S4")             \
  X(Text, s5, "single_prefix.S5") X(Text, s6, "single_prefix.S6") X(Text, s7, "single_prefix.S7")             \
  X(Text, s8, "single_prefix.S8") X(Text, s9, "single_prefix.S9") X(Set, after_s1, "single_prefix_after_s1")  \
  X(Set, after_s3, "single_prefix_after_s3") X(Set, capital_kept, "single_prefix_capital_kept")              \
  X(Set, s3_kept, "single_prefix_s3_kept") X(Rule, potential_prefix, "potential_prefix")                     \
  X(Rule, nonlex_prefixes, "nonlex_prefixes")
RVM_USES(SingleUses, SINGLE_USES);

bool strip_single_nonlex_prefix(Rule& r, const SingleUses& u) {
  clear_fence(r);
  r.fence({u.morph});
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
  if (affix::begins(r, u.inp, u.root_start, u.s1, p)) {
    if (!(r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.con))) return false;
    if (!stretch_from_p(u.after_s1, 5, false)) return false;
    return strip();
  }
  const rvm::use::Text* found = nullptr;
  for (const rvm::use::Text* t : {&u.s2, &u.s3, &u.s4, &u.s5})
    if (affix::begins(r, u.inp, u.root_start, *t, p)) {
      found = t;
      break;
    }
  if (found == nullptr) return false;
  if (!r.call(u.potential_prefix, p)) return true;
  if (found != &u.s3) return strip();
  // The last letter of S3 in lower case and a capital after it.
  const bool capital = r.scan(p, u.inp, rvm::leftwards) && r.token_next(u.inp) && r.is(u.lower) &&
                       r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.upper);
  if (capital) return stretch_from_p(u.capital_kept, 3, true) ? true : strip();
  if (stretch_from_p(u.after_s3, 3, true)) return strip();
  if (affix::begins(r, u.inp, p, u.s6)) return false;
  for (const rvm::use::Text* t : {&u.s7, &u.s1, &u.s8, &u.s9})
    if (affix::begins(r, u.inp, p, *t)) return true;
  if (stretch_from_p(u.s3_kept, 2, true)) return true;
  return strip();
}

// The scientific prefixes, one after the other: each is stripped where a
// prefix may end, unless the whole root is known or its beginning is a
// word of its own (photon, hydrogen).
#define SCIENTIFIC_USES(X)                                                                                     \
  X(Stream, inp, "inp") X(Stream, morph, "morph") X(Ptr, root_start, "root_start") X(Ptr, root_end, "root_end") \
  X(Short, final_flag, "true_value") X(Texts, prefix, "scientific_prefix.L1..scientific_prefix.L13")          \
  X(Set, kept, "scientific_prefix_kept") X(Rule, roots, "eng_roots_dict_lookup")                             \
  X(Rule, potential_prefix, "potential_prefix") X(Rule, nonlex_prefixes, "nonlex_prefixes")
RVM_USES(ScientificUses, SCIENTIFIC_USES);

// The literal that is a two-letter literal followed by the three-letter
// one before it.
constexpr int kScientificJoined = 9;

bool strip_scientific_prefixes(Rule& r, const ScientificUses& u) {
  clear_fence(r);
  r.fence({u.morph});
  const PtrVar p = r.ptr_local(), at = r.ptr_local(), entry = r.ptr_local();
  entry.set(r, u.root_start.get(r));
  // Each strip moves the root start on; a literal whose strip is refused
  // ends the chain (it would be met again at the same place).
  for (int turn = 0; turn < affix::kWalkLimit; ++turn) {
    bool matched = false;
    for (int k = 1; k <= static_cast<int>(u.prefix.member.size()) && !matched; ++k) {
      if (k == kScientificJoined) {
        matched = r.scan(u.root_start, u.inp, rvm::rightwards) && r.text(u.prefix[k]) &&
                  r.text(u.prefix[kScientificJoined - 1]) && r.keep_scan(p);
      } else {
        matched = affix::begins(r, u.inp, u.root_start, u.prefix[k], p);
      }
    }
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

// The outer prefix (O1, else O2) with its tests, then the inner one (O5)
// at the root's new start; an outer prefix does not end stripping.
#define OUTER_USES(X)                                                                                          \
  X(Stream, inp, "inp") X(Stream, morph, "morph") X(Ptr, root_start, "root_start") X(Ptr, root_end, "root_end") \
  X(Short, zero, "zero_value") X(Text, o1, "outer_prefix.O1") X(Text, o2, "outer_prefix.O2")                  \
  X(Text, o3, "outer_prefix.O3") X(Text, o4, "outer_prefix.O4") X(Text, o5, "outer_prefix.O5")                \
  X(Text, o6, "outer_prefix.O6") X(Set, o4_kept, "outer_prefix_o4_kept") X(Set, o4_refused, "outer_prefix_o4_refused") \
  X(Set, refused, "outer_prefix_refused") X(Set, inner_kept, "inner_re_kept") X(Set, inner_refused, "inner_re_refused") \
  X(Set, lex_split, "lex_prefixes_split") X(Rule, roots, "eng_roots_dict_lookup")                            \
  X(Rule, potential_prefix, "potential_prefix") X(Rule, nonlex_prefixes, "nonlex_prefixes")
RVM_USES(OuterUses, OUTER_USES);

bool strip_outer_prefixes(Rule& r, const OuterUses& u) {
  clear_fence(r);
  r.fence({u.morph});
  const PtrVar p = r.ptr_local(), at = r.ptr_local();
  // The stretches from the root's start to at least min letters past the
  // position, shortest or longest first.
  auto ends_past = [&](const PtrVar& from, int min, bool longest) {
    return affix::stretch_ends(r, u.inp, from, at, u.root_end, min, longest);
  };
  auto listed = [&](const rvm::use::Set& s, const PtrVar& from, int min, bool longest) {
    return affix::first_member(r, s, u.inp, u.root_start, ends_past(from, min, longest), at) != 0;
  };
  const bool o1 = affix::begins(r, u.inp, u.root_start, u.o1, p);
  if (o1 || affix::begins(r, u.inp, u.root_start, u.o2, p)) {
    if (o1) {
      if (affix::begins(r, u.inp, p, u.o3)) return true;
      if (affix::begins(r, u.inp, p, u.o4)) {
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
  if (!affix::begins(r, u.inp, u.root_start, u.o5, q)) return true;
  if (r.call(u.roots, u.root_start, u.root_end)) return false;
  if (affix::begins(r, u.inp, q, u.o6)) return true;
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

}  // namespace

ENUS61_BODY(potential_prefix);
ENUS61_BODY(insert_prefix);
ENUS61_BODY(lex_prefixes);
ENUS61_BODY(strip_inner_prefix);
ENUS61_BODY(nonlex_prefixes);
ENUS61_BODY(strip_nonlex_prefixes);
ENUS61_BODY(strip_single_nonlex_prefix);
ENUS61_BODY(strip_scientific_prefixes);
ENUS61_BODY(strip_outer_prefixes);

}  // namespace enus61
