// The characters around a word: whether a single hyphen joins it to the
// next word, and the subcategory of a word that ends in the s clitic (the
// quotation marks around a word are the common folder's in_quotes). The
// scans cross every stream.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;

#define FOLLOWED_BY_HYPHEN_USES(X) \
  X(Stream, inp, "inp")            \
  X(Text, hyphen, "followed_by_hyphen.hyphen")
RVM_USES(FollowedByHyphenUses, FOLLOWED_BY_HYPHEN_USES);

// A single hyphen after the word, none before it: the word is the first
// part of a hyphenated form.
bool followed_by_hyphen(Rule& r, const FollowedByHyphenUses& u, PtrVar left, PtrVar right) {
  if (!(r.scan(right, u.inp, rvm::rightwards) && r.text(u.hyphen))) return false;
  if (r.text(u.hyphen)) return false;
  return !(r.scan(left, u.inp, rvm::leftwards) && r.text(u.hyphen));
}

#define S_CLITIC_USES(X)                   \
  X(Stream, inp, "inp")                    \
  X(Value, be, "word.subcat=be")           \
  X(Value, be_poss, "word.subcat=be_poss") \
  X(Value, be_poss_nom, "word.subcat=be_poss_nom") \
  X(Value, auxil, "word.contrac=auxil")    \
  X(Text, clitic, "assign_s_clitic_category.s")
RVM_USES(SCliticUses, S_CLITIC_USES);

// choice 1: the verb or a possessive; 2: also a nominal possessive; any
// other: the contracted verb.
bool assign_s_clitic_category(Rule& r, const SCliticUses& u, PtrVar word_start, PtrVar clitic_start, PtrVar word_end,
                              rvm::ShortVar choice) {
  const PtrVar after = r.ptr_local();
  if (!(r.scan(clitic_start, u.inp, rvm::rightwards) && r.text(u.clitic) && r.keep_scan(after) &&
        r.only_marks_to(u.inp, after, word_end, rvm::rightwards)))
    return false;
  if (choice.get() == 1) return r.mark(u.be_poss, word_start, word_end);
  if (choice.get() == 2) return r.mark(u.be_poss_nom, word_start, word_end);
  return r.mark(u.be, word_start, word_end) && r.mark(u.auxil, word_start, word_end);
}

}  // namespace

RVM_SHARED(followed_by_hyphen);
RVM_SHARED_LOCALS(assign_s_clitic_category, 2);

}  // namespace enus61
