// British spellings of a root made American before its letters are
// pronounced: -our becomes -or (colour), -re after a consonant becomes -er
// (centre), -yse becomes -yze (analyse); then the root dictionaries are
// asked for the new spelling.
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace enus61 {
namespace {

#define BRITISH_USES(X)                                 \
  X(Stream, inp, "inp")                                 \
  X(Streams, fence_morph, "letters.fence")              \
  X(Short, letters_variety, "dialect")                \
  X(Short, letters_us, "dialect_us")                \
  X(Value, vow, "inp.letter_type=vow")                  \
  X(Value, con, "inp.letter_type=con")                  \
  X(Ptr, root_start, "root_start")                      \
  X(Ptr, root_end, "root_end")                          \
  X(Value, name_r, "inp.name=r")                        \
  X(Value, name_d, "inp.name=d")                        \
  X(Value, name_v, "inp.name=v")                        \
  X(Value, name_y, "inp.name=y")                        \
  X(Short, morphs_changed, "morphs_changed")            \
  X(Rule, delete_inp_from_left, "delete_inp_from_left") \
  X(Rule, dict_lookup, "eng_internal_dict_lookup")      \
  X(Text, r_letter, "change_british_spelling.r")        \
  X(Text, u_letter, "change_british_spelling.u")        \
  X(Text, o, "change_british_spelling.o")               \
  X(Text, e, "change_british_spelling.e")               \
  X(Text, s, "change_british_spelling.s")               \
  X(Text, y, "change_british_spelling.y")               \
  X(Text, c, "change_british_spelling.c")               \
  X(Text, z, "change_british_spelling.z")               \
  X(Text, ful, "change_british_spelling.ful")           \
  X(Text, ed, "change_british_spelling.ed")             \
  X(Text, re_ending, "change_british_spelling.re")      \
  X(Set, keep_our, "british_our_stays")                 \
  X(Set, c_re_changes, "british_cre_changes")           \
  X(Set, keep_re, "british_re_stays")
RVM_USES(BritishUses, BRITISH_USES);

bool change_british_spelling(rvm::Rule& r, const BritishUses& u, rvm::PtrVar, rvm::PtrVar) {
  Letter<BritishUses> l(r, u);
  const rvm::PtrVar p1 = r.ptr_local(), p2 = r.ptr_local(), p3 = r.ptr_local(), q = r.ptr_local(),
                    rr = r.ptr_local();
  // From the end of the root, whose mark the first move may leave.
  auto from_end = [&] {
    r.fence(u.fence_morph);
    return r.scan(u.root_end, u.inp, rvm::leftwards, rvm::Fencing::fenced);
  };
  if (!from_end()) return false;
  auto root_in = [&](const rvm::use::Set& s) { return r.in_set(s, u.inp, u.root_start, u.root_end); };
  // -our, read from the end: p1, p2 and p3 after its letters.
  auto e1 = [&] {
    return r.text(u.r_letter) && r.keep_scan(p1) && r.text(u.u_letter) && r.keep_scan(p2) && r.text(u.o) && r.keep_scan(p3);
  };
  enum { none, our, re, yse } ending = none;
  if (r.test([&] { return from_end() && e1(); }) || r.test([&] { return from_end() && r.text(u.ful) && e1(); }) ||
      r.test([&] { return from_end() && r.text(u.ed) && e1(); }))
    ending = our;
  else if (r.test([&] {
             if (!(from_end() && r.text(u.re_ending) && r.keep_scan(q) && r.keep_scan(p3))) return false;
             return r.token_next(u.inp) && !r.is(u.vow) && !r.is(u.name_r) && !r.is(u.name_d) && !r.is(u.name_v);
           }))
    ending = re;
  else if (r.test([&] {
             return from_end() && r.text(u.e) && r.keep_scan(p1) && r.text(u.s) && r.keep_scan(rr) &&
                    r.text(u.y) && r.keep_scan(p3) && r.token_next(u.inp) && r.is(u.con);
           }))
    ending = yse;
  if (ending == none) return false;
  // The root before the ending has a syllable of its own: consonants, and
  // before them a vowel or y.
  r.fence(u.fence_morph);
  if (!(r.scan(p3, u.inp, rvm::leftwards, rvm::Fencing::fenced) && l.letter(u.con))) return false;
  while (l.letter(u.con)) {
  }
  if (!(r.token_next(u.inp) && (r.is(u.vow) || r.is(u.name_y)))) return false;
  // The change.
  if (ending == our) {
    if (!root_in(u.keep_our)) r.call(u.delete_inp_from_left, p2, p1);
  } else if (ending == re) {
    r.fence(u.fence_morph);
    const bool after_c = r.scan(q, u.inp, rvm::leftwards, rvm::Fencing::fenced) && r.text(u.c);
    if (after_c && !root_in(u.c_re_changes)) return false;
    if (after_c || !root_in(u.keep_re)) {
      // The ending was read from the end: written back in reading order,
      // its two letters change places.
      if (!r.insert(u.re_ending, q, u.root_end)) return false;
    }
  } else {
    r.insert(u.z, rr, p1);
  }
  u.morphs_changed.set(r, 1);
  r.call(u.dict_lookup, u.root_start, u.root_end);
  return true;
}

}  // namespace

RVM_SHARED(change_british_spelling);

}  // namespace enus61
