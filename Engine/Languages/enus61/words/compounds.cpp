// Compounds: a root candidate split into two roots, by the compound
// dictionary (dictionary 6, which stores where each compound splits), by a
// known final part (the longest first) or a known initial part (the
// longest first), or at a capital letter inside the word. The second part
// becomes a root at once; the first is looked up, or stripped of an
// inflection and made a root. A root no dictionary knows is left to the
// letter rules. The searches stay inside the current morph.
#include <vector>

#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/words/affix_chart.h"
#include "Engine/Languages/enus61/words/morph_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;

// Fewest letters either part of a searched split has.
constexpr int kPartLetters = 3;

// ---------------------------------------------------------------------------
// A candidate may be a compound: splitting is allowed, it has more than
// five letters, more than one syllable, and is not one of the words never
// split.
#define POTENTIAL_COMPOUND_USES(X)            \
  X(Stream, inp, "inp")                       \
  X(Fence, morph, "morph")                    \
  X(Ptr, root_start, "root_start")            \
  X(Ptr, root_end, "root_end")                \
  X(Short, allowed, "compound_allowed")       \
  X(Set, never_split, "compound_never_split") \
  X(Rule, one_syllable, "one_eng_syllable")
RVM_USES(PotentialCompoundUses, POTENTIAL_COMPOUND_USES);

bool potential_compound(Rule& r, const PotentialCompoundUses& u) {
  if (u.allowed.get(r) == 0) return false;
  if (!affix::letters(r, u.inp, u.root_start, rvm::rightwards, 5)) return false;
  if (r.call(u.one_syllable, u.root_start, u.root_end)) return false;
  r.fence({u.morph});
  return !r.in_set(u.never_split, u.inp, u.root_start, u.root_end);
}

// ---------------------------------------------------------------------------
// A known final part, the longest first; the first part must hold a
// letter that is no consonant.
#define SPLIT_FINAL_USES(X)                   \
  X(Stream, inp, "inp")                       \
  X(Fence, morph, "morph")                    \
  X(Value, con, "inp.letter_type=con")        \
  X(Value, apostrophe, "inp.name='")          \
  X(Ptr, root_start, "root_start")            \
  X(Ptr, root_end, "root_end")                \
  X(Set, finals, "compound_final_parts")      \
  X(Rule, potential, "potential_compound")    \
  X(Rule, compounds, "compounds")             \
  X(Rule, insert_compound, "insert_compound")
RVM_USES(SplitFinalUses, SPLIT_FINAL_USES);

bool split_final_compound(Rule& r, const SplitFinalUses& u) {
  if (!r.call(u.potential)) return false;
  if (r.call(u.compounds, u.root_start, u.root_end)) return true;
  r.fence({u.morph});
  const PtrVar at = r.ptr_local(), q = r.ptr_local();
  // The positions left of the end, nearest first; a split leaves three
  // letters on either side.
  const std::vector<uint32_t> left = affix::positions(r, u.inp, u.root_end, rvm::leftwards, at);
  const int n = static_cast<int>(left.size());
  if (n < kPartLetters) return false;
  for (int k = n - kPartLetters; k >= kPartLetters; --k) {
    q.set(r, left[static_cast<std::size_t>(k - 1)]);
    if (!r.in_set(u.finals, u.inp, q, u.root_end)) continue;
    // The first part is not all consonants (and apostrophes).
    if (!r.scan(q, u.inp, rvm::leftwards)) return false;
    for (int m = 0; m < affix::kWalkLimit; ++m) {
      if (r.at(u.root_start)) return false;
      if (!(r.token_next(u.inp) && (r.is(u.con) || r.is(u.apostrophe)) && r.over_token())) break;
    }
    r.call(u.insert_compound, q);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// A known initial part, the longest first, with a vowel after it; else a
// split at a capital letter inside the word.
#define SPLIT_INITIAL_USES(X)                       \
  X(Stream, inp, "inp")                             \
  X(Fence, morph, "morph")                          \
  X(Value, vow, "inp.letter_type=vow")              \
  X(Value, glid, "inp.letter_type=glid")            \
  X(Ptr, root_start, "root_start")                  \
  X(Set, initials, "compound_initial_parts")        \
  X(Rule, potential, "potential_compound")          \
  X(Rule, at_uppercase, "splitCompoundAtUppercase") \
  X(Rule, insert_compound, "insert_compound")
RVM_USES(SplitInitialUses, SPLIT_INITIAL_USES);

bool split_initial_compound(Rule& r, const SplitInitialUses& u) {
  if (!r.call(u.potential)) return false;
  r.fence({u.morph});
  const PtrVar at = r.ptr_local(), q = r.ptr_local();
  const std::vector<uint32_t> right = affix::positions(r, u.inp, u.root_start, rvm::rightwards, at);
  const int n = static_cast<int>(right.size());
  for (int k = n - kPartLetters; k >= kPartLetters; --k) {
    q.set(r, right[static_cast<std::size_t>(k - 1)]);
    bool vowel_after = false;
    if (r.scan(q, u.inp, rvm::rightwards))
      for (int m = 0; m < affix::kWalkLimit && r.token_next(u.inp); ++m) {
        if (r.is(u.vow) || r.is(u.glid)) {
          vowel_after = true;
          break;
        }
        if (!r.over_token()) break;
      }
    if (!vowel_after || !r.in_set(u.initials, u.inp, u.root_start, q)) continue;
    r.call(u.insert_compound, q);
    return true;
  }
  if (!r.call(u.at_uppercase, q)) return false;
  r.call(u.insert_compound, q);
  return true;
}

// ---------------------------------------------------------------------------
// The compound dictionary: the entry's move is the length of its first
// part.
#define COMPOUNDS_USES(X)                     \
  X(Fence, morph, "morph")                    \
  X(Dictionary, dict, "compounds")            \
  X(Action, split, "compounds:split")         \
  X(Rule, insert_compound, "insert_compound")
RVM_USES(CompoundsUses, COMPOUNDS_USES);

bool compounds(Rule& r, const CompoundsUses& u, PtrVar start, PtrVar end) {
  const PtrVar q = r.ptr_local();
  if (u.split != r.lookup(u.dict, start, end, q)) return false;
  r.call(u.insert_compound, q);
  return true;
}

// ---------------------------------------------------------------------------
// A capital inside the word after at least three letters, the two after it
// in lower case, with a letter other than a consonant on either side.
#define AT_UPPERCASE_USES(X)           \
  X(Stream, inp, "inp")                \
  X(Fence, morph, "morph")             \
  X(Value, lower, "inp.letcase=lower") \
  X(Value, upper, "inp.letcase=upper") \
  X(Value, con, "inp.letter_type=con") \
  X(Value, apostrophe, "inp.name='")   \
  X(Ptr, root_start, "root_start")     \
  X(Ptr, root_end, "root_end")
RVM_USES(AtUppercaseUses, AT_UPPERCASE_USES);

bool splitCompoundAtUppercase(Rule& r, const AtUppercaseUses& u, PtrVar split) {
  const PtrVar q = r.ptr_local();
  auto lower = [&] { return r.token_next(u.inp) && r.is(u.lower) && r.over_token(); };
  if (!(r.scan(u.root_start, u.inp, rvm::rightwards) && r.over_token() && lower() && lower())) return false;
  for (int n = 0; n < affix::kWalkLimit && lower(); ++n) {
  }
  if (!r.keep_scan(q)) return false;
  if (!(r.scan(q, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.upper) && r.over_token() && lower() &&
        lower()))
    return false;
  // Each part holds a letter that is neither a consonant nor an
  // apostrophe.
  auto has_other = [&](const PtrVar& from, const auto& to) {
    if (!r.scan(from, u.inp, rvm::rightwards)) return false;
    for (int n = 0; n < affix::kWalkLimit; ++n) {
      if (r.at(to) || !r.token_next(u.inp)) return false;
      if (!(r.is(u.con) || r.is(u.apostrophe))) return true;
      if (!r.over_token()) return false;
    }
    return false;
  };
  const PtrVar start = r.ptr_local();
  start.set(r, u.root_start.get(r));
  if (!has_other(start, q) || !has_other(q, u.root_end)) return false;
  return split.set(r, q.get());
}

// ---------------------------------------------------------------------------
// The two roots of a compound: the second part at once, then the first,
// from a dictionary or, stripped of an inflection, as a root. The
// candidate is left as the first part.
#define INSERT_COMPOUND_USES(X)           \
  X(Ptr, root_start, "root_start")        \
  X(Ptr, root_end, "root_end")            \
  X(Short, root_count, "root_count")      \
  X(Short, root_changed, "root_changed")  \
  X(Short, root_found, "root_found")      \
  X(Rule, insert_root, "insert_root")     \
  X(Rule, roots, "eng_roots_dict_lookup") \
  X(Rule, strip_s, "strip_s")             \
  X(Rule, strip_er, "strip_er")           \
  X(Rule, strip_ing, "strip_ing")
RVM_USES(InsertCompoundUses, INSERT_COMPOUND_USES);

bool insert_compound(Rule& r, const InsertCompoundUses& u, PtrVar split) {
  u.root_count.set(r, 2);
  u.root_changed.set(r, 1);
  r.call(u.insert_root, split, u.root_end);
  u.root_changed.set(r, 1);
  u.root_found.set(r, 0);
  u.root_end.set(r, split.get());
  if (r.call(u.roots, u.root_start, u.root_end)) return true;
  if (!r.call(u.strip_s) && !r.call(u.strip_er)) r.call(u.strip_ing);
  r.call(u.insert_root, u.root_start, u.root_end);
  return true;
}

// One root morph: in the tagging pass as it stands, afterwards from a
// dictionary, or marked for the letter rules.
#define INSERT_ROOT_USES(X)                     \
  X(Value, undef, "morph.phonesAssigned=undef") \
  X(Value, no, "morph.phonesAssigned=no")       \
  X(Short, root_found, "root_found")            \
  X(Short, tagging_pass, "tagging_pass")        \
  X(Text, root_morph, "morphology.root")        \
  X(Rule, roots, "eng_roots_dict_lookup")
RVM_USES(InsertRootUses, INSERT_ROOT_USES);

bool insert_root(Rule& r, const InsertRootUses& u, PtrVar start, PtrVar end) {
  if (u.root_found.get(r) == 1) return true;
  if (u.tagging_pass.get(r) == 1) return insert_morph(r, u.root_morph, u.undef, start, end);
  if (r.call(u.roots, start, end)) return true;
  return insert_morph(r, u.root_morph, u.no, start, end);
}

}  // namespace

RVM_SHARED(potential_compound);
RVM_SHARED(split_final_compound);
RVM_SHARED(split_initial_compound);
RVM_SHARED(compounds);
RVM_SHARED(splitCompoundAtUppercase);
RVM_SHARED(insert_compound);
RVM_SHARED(insert_root);

}  // namespace enus61
