// The last step of a word: composite phones rewritten into the phones the
// speech stage times and voices (a diphthong as its nucleus and a glide,
// an affricate as its stop and fricative, the vowels the US dialect
// merges).
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using Lit = rvm::use::Text;

// The five vowels the notation also has in other forms, each followed by
// its US form: the rule reads pair k at [2k] and [2k+1], and the US forms
// of the bath and lot vowels begin the out and boy diphthongs, so the list
// keeps this order.
constexpr char kVowelForms[] =
    "projection.bath projection.bath_us projection.lot projection.lot_us projection.nurse projection.nurse_us "
    "projection.square projection.square_us projection.reduced projection.reduced_us";

#define BREAK_PHONES_USES(X)                                  \
  X(Stream, phone, "phone")                                   \
  X(Fences, fence, "projection.fence")                        \
  X(Streams, sync, "projection.sync")                         \
  X(Value, h, "phone.name=h")                                 \
  X(Value, glide, "phone.class=glide")                        \
  X(Value, place_undefined, "phone.place_of_artic=undefined") \
  X(Ptr, curr_letter, "curr_letter")                          \
  X(Ptr, next_letter, "next_letter")                          \
  X(Short, dialect, "dialect")                                \
  X(Short, dialect_us, "dialect_us")                          \
  X(Texts, vowel_forms, kVowelForms)                          \
  X(Text, bite, "projection.bite")                            \
  X(Text, out, "projection.out")                              \
  X(Text, boy, "projection.boy")                              \
  X(Text, church, "projection.church")                        \
  X(Text, church_split, "projection.church_split")            \
  X(Text, judge, "projection.judge")                          \
  X(Text, judge_split, "projection.judge_split")              \
  X(Text, hurry, "projection.hurry")                          \
  X(Text, r_, "projection.r")                                 \
  X(Text, cut, "projection.cut")                              \
  X(Text, story, "projection.story")                          \
  X(Text, marry, "projection.marry")                          \
  X(Text, merry, "projection.merry")                          \
  X(Text, a, "projection.a")                                  \
  X(Text, w, "projection.w")                                  \
  X(Text, y, "projection.y")
RVM_USES(BreakPhonesUses, BREAK_PHONES_USES);

// The word bank recorder's hooks around the rewrite are not called: no word
// bank is recorded in this system.
bool break_into_phones(Rule& r, const BreakPhonesUses& u, PtrVar start, PtrVar end) {
  rvm::Walk walk = r.walk();
  const PtrVar glide_at = r.ptr_local();
  const bool us = u.dialect.get(r) == u.dialect_us.get(r);
  auto put = [&](const Lit& lit) { return r.insert(lit, u.curr_letter, u.next_letter); };
  // The nucleus, then a glide after it: a y or w of its own, neither a
  // consonant nor placed.
  auto diphthong = [&](const Lit& nucleus, const Lit& glide) {
    const uint8_t pair[2] = {nucleus.data()[0], glide.data()[0]};
    if (!r.insert(u.phone, 2, pair, u.curr_letter, u.next_letter)) return;
    const uint32_t first = r.token_after(u.curr_letter.get(r), u.phone);
    if (first == 0) return;
    glide_at.set(r, rvm::tok_right(first));
    r.mark(u.glide, glide_at, u.next_letter);
    r.mark(u.place_undefined, glide_at, u.next_letter);
  };
  // The phone after the current one, when no boundary of the list comes
  // first.
  auto before = [&](const rvm::use::Streams& list, const Lit& lit) {
    if (r.boundary_over_marks(u.next_letter.get(r), u.phone, list.data()[0])) return false;
    return r.token_named(r.token_after(u.next_letter.get(r), u.phone), lit);
  };
  const uint32_t stop = r.before_token(end.get(), u.phone);
  u.curr_letter.set(r, r.before_token(start.get(), u.phone));
  while (u.curr_letter.get(r) != 0 && u.curr_letter.get(r) != stop) {
    const uint32_t t = r.token_after(u.curr_letter.get(r), u.phone);
    if (t == 0) break;
    if (!r.token_is(t, u.h)) {
      u.next_letter.set(r, rvm::tok_right(t));
      bool done = false;
      // The vowels the dialect has in other forms.
      for (int k = 0; k < 10 && !done; k += 2)
        if (r.token_named(t, u.vowel_forms[k])) {
          if (us) put(u.vowel_forms[k + 1]);
          done = true;
        }
      const Lit& bath_us = u.vowel_forms[1];
      const Lit& lot_us = u.vowel_forms[3];
      const Lit& nurse_us = u.vowel_forms[5];
      if (done) {
      } else if (r.token_named(t, u.bite)) {
        diphthong(u.a, u.y);
      } else if (r.token_named(t, u.out)) {
        diphthong(bath_us, u.w);
      } else if (r.token_named(t, u.boy)) {
        diphthong(lot_us, u.y);
      } else if (r.token_named(t, u.church)) {
        put(u.church_split);
      } else if (r.token_named(t, u.judge)) {
        put(u.judge_split);
      } else if (us) {
        // Before an r of the same word.
        if ((r.token_named(t, nurse_us) || r.token_named(t, u.hurry)) && before(u.fence, u.r_))
          put(u.cut);
        else if (r.token_named(t, u.story) && before(u.sync, u.r_))
          put(lot_us);
        else if (r.token_named(t, u.marry) && before(u.fence, u.r_))
          put(u.merry);
      }
    }
    // On after the first phone at curr_letter.
    const uint32_t first = r.token_after(u.curr_letter.get(r), u.phone);
    if (first == 0) break;
    u.curr_letter.set(r, r.before_token(rvm::tok_right(first), u.phone));
    walk.step();
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(break_into_phones, 8);

}  // namespace enus61
