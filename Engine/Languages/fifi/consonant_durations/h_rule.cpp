// The phrase-level h rule: an h does not reach the speech stage as a
// phone of its own. It is recorded on the phone after it, in that phone's
// `after` field (h, or hh after another h), which the duration and
// acoustic rules of that phone read, and the h phone goes; a morph
// boundary after it moves to its front.
#include <cstdint>
#include <vector>

#include "Engine/Languages/fifi/consonant_durations/consonant_durations.h"
#include "Engine/Languages/fifi/consonant_durations/near.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace fifi::consonant_durations {

using rvm::PtrVar;

// lang_phrase_level_rules(first, last): the hook of the phrase-level
// step; the Finnish phrase-level rules while Finnish is in force.
#define LANG_PHRASE_LEVEL_USES(X) \
  X(Short, in_force, "current_language") X(Short, finnish, "lang_finnish") X(Rule, mark_h, "mark_h")
RVM_USES(LangPhraseLevelUses, LANG_PHRASE_LEVEL_USES);

bool lang_phrase_level_rules(rvm::Rule& r, const LangPhraseLevelUses& u, PtrVar first, PtrVar last) {
  r.clear_fence();
  if (u.in_force.get(r) == u.finnish.get(r)) r.call(u.mark_h, first, last);
  return true;
}
RVM_SHARED(lang_phrase_level_rules);

#define MARK_H_USES(X)                         \
  FIN_PHONE_FEATURES(X)                        \
  X(Text, h, "cons_durs.h")                    \
  X(Rule, delete_right, "delete_phone_from_right") \
  X(Rule, delete_left, "delete_phone_from_left")
RVM_USES(MarkHUses, MARK_H_USES);

// mark_h(first, last): every h of the phrase, left to right.
//
// Where no vowel follows the h anywhere (the end of the speech), the phone
// after it in its syllable is marked. Otherwise the phone after it in its
// syllable is marked when it is a vowel or a glide; and when the h closes
// its syllable before a consonant of the same word (vihko, tehdä, kahvi,
// lahja), that consonant is marked the same way, so that the h is still
// heard in its neighbour rather than lost. An h that closes its syllable
// before a vowel marks nothing.
bool mark_h(rvm::Rule& r, const MarkHUses& u, PtrVar first, PtrVar last) {
  r.clear_fence();
  if (first.get() == 0 || last.get() == 0) return true;
  const uint32_t stop = r.context(last.get(), u.phone);
  std::vector<uint32_t> hs;
  rvm::Walk walk = r.walk();
  for (uint32_t x = r.context(first.get(), u.phone); x != 0 && !r.only_marks_between(x, stop, u.phone); walk.step()) {
    const uint32_t t = r.next_token(x, u.phone);
    if (t == 0) break;
    if (r.token_named(t, u.h)) hs.push_back(t);
    x = rvm::tok_right(t);
  }
  const PtrVar s = r.ptr_local(), e = r.ptr_local(), a = r.ptr_local(), b = r.ptr_local();
  for (const uint32_t t : hs) {
    const Ph<MarkHUses> h{r, u, t};
    const Ph<MarkHUses> next = h.next();
    const bool ends_syllable = h.boundary_after(u.syllable);
    const Ph<MarkHUses> in_syllable{r, u, ends_syllable ? 0u : next.t};
    const rvm::use::Value& mark = h.is(u.after_h) ? u.after_hh : u.after_h;
    bool vowel_later = false;
    for (uint32_t p = next.t; p != 0 && !vowel_later; p = Ph<MarkHUses>{r, u, p}.next().t)
      vowel_later = r.token_is(p, u.vow);
    rvm::set_var_word(s.at, static_cast<int32_t>(h.left()));
    rvm::set_var_word(e.at, static_cast<int32_t>(h.right()));
    auto mark_phone = [&](const Ph<MarkHUses>& p) {
      rvm::set_var_word(a.at, static_cast<int32_t>(p.left()));
      rvm::set_var_word(b.at, static_cast<int32_t>(p.right()));
      r.mark(mark, a, b);
    };
    // The h's edge that is also a syllable's stays on the phone stream,
    // so that the syllable still starts or ends at a phone: an h that
    // closes its syllable goes with its left edge, and then a morph
    // boundary after it keeps its place.
    const bool boundary_left = r.on_stream(h.left(), u.syllable), boundary_right = r.on_stream(h.right(), u.syllable);
    if (vowel_later) {
      const bool from_left = boundary_right && !boundary_left;
      if (!from_left && r.on_stream(h.right(), u.morph)) {
        r.add_mark(u.morph, h.left());
        r.remove_mark(u.morph, h.right());
      }
      if (in_syllable.vowel() || in_syllable.is(u.glid)) mark_phone(in_syllable);
      else if (next.consonant() && !h.boundary_after(u.word)) mark_phone(next);
      r.call(from_left ? u.delete_left : u.delete_right, s, e);
    } else {
      if (in_syllable) mark_phone(in_syllable);
      r.call(boundary_left && !boundary_right ? u.delete_right : u.delete_left, s, e);
    }
  }
  return true;
}
RVM_SHARED_LOCALS(mark_h, 4);

}  // namespace fifi::consonant_durations
