// The phone changes of the French programs' phrase-level pass once a word
// has its syllables: the affricates split into stop and fricative, each
// dialect's own substitutions, the nasal glide after a nasal vowel. The
// walk binds in each program with that dialect's substitutions beside it.
#pragma once

#include <concepts>
#include <cstdint>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::syllables {

#define STANFREN_ROWS(X)                           \
  X(Text, first, "syllables.stanfren_merged_1")    \
  X(Text, first_into, "syllables.stanfren_into_1") \
  X(Text, second, "syllables.stanfren_merged_2")   \
  X(Text, second_into, "syllables.stanfren_into_2")

template <class U>
bool break_into_stanfren_phones(rvm::Rule& r, const U& u) {
  const uint32_t p = r.token_after(u.left.get(r), u.phone);
  if (r.token_named(p, u.first) && r.insert(u.first_into, u.left, u.right)) return true;
  if (r.token_named(r.token_after(u.left.get(r), u.phone), u.second)) r.insert(u.second_into, u.left, u.right);
  return true;
}

#define NASAL_GLIDE_ROWS(X)                       \
  X(Value, nasalized, "phone.nasality=nasalized") \
  X(Value, vow, "phone.class=vow")                \
  X(Value, nas, "phone.manner_of_artic=nas")      \
  X(Text, l, "syllables.glide_stop_l")            \
  X(Text, r_phone, "syllables.glide_stop_r")      \
  X(Text, glide, "syllables.nasal_glide")

// The glide goes right after the current phone when it is a nasal vowel
// and what follows is not a vowel, a nasal, l or r. Only the current
// phone is looked at: a search further left would meet every earlier
// nasal vowel again, and the glide itself (nasalised, followed by a
// consonant) would qualify, so each call would add one more glide.
template <class U>
void nasal_glide_after_phone(rvm::Rule& r, const U& u) {
  const uint32_t q = u.right.get(r);
  if (q == 0 || !r.on_stream(q, u.phone)) return;
  const uint32_t before = r.token_before(q, u.phone);
  if (!r.token_is(before, u.nasalized) || r.token_named(before, u.glide)) return;
  const uint32_t after = r.next_token(q, u.phone);
  if (after != 0 && (r.token_is_any(after, u.vow, u.nas) || r.token_named(after, u.l) ||
                     r.token_named(after, u.r_phone) || r.token_named(after, u.glide)))
    return;
  r.insert_before(u.glide, u.right);
}

// The walk's rows; a program's view adds the dialect in force and its own
// (own_dialect), and the rows of its substitutions.
#define BREAK_ROWS(X)                         \
  X(Stream, phone, "phone")                   \
  X(Value, ghost_J, "phone.diaph_ghost=+J")   \
  X(Value, ghost_C, "phone.diaph_ghost=+C")   \
  X(Text, B1, "syllables.split_1")            \
  X(Text, B1_parts, "syllables.split_1_parts") \
  X(Text, B2, "syllables.split_2")            \
  X(Text, B2_parts, "syllables.split_2_parts") \
  X(Short, dialect, "fren_dialect")           \
  X(Ptr, left, "cur_phone_left")              \
  X(Ptr, right, "cur_phone_right")            \
  NASAL_GLIDE_ROWS(X)

// A view whose own substitutions its program's folder supplies, found
// beside the view's type: run straight on the phone the walk is at.
template <class U>
concept DialectPhones = requires(rvm::Rule& r, const U& u) {
  { dialect_phones(r, u) } -> std::same_as<bool>;
};

// After the splits, the dialect's own substitutions: the standard-French
// mergers in French of France, the Canadian ones in Canadian French, each
// run straight from the view (a call a phone saved), as the nasal glide's
// is.
template <class U>
bool break_into_phones(rvm::Rule& r, const U& u, rvm::PtrVar first, rvm::PtrVar last) {
  r.clear_fence();
  const uint32_t end = last.get();
  const uint32_t first_phone = r.next_token(r.context(first.get(), u.phone), u.phone);
  const uint32_t stop_phone = end == 0 ? 0 : r.next_token(r.context(end, u.phone), u.phone);
  if (first_phone == 0) return true;
  u.left.set(r, rvm::tok_left(first_phone));
  rvm::Walk walk = r.walk();
  for (uint32_t p = first_phone; p != 0 && p != stop_phone; walk.step()) {
    u.right.set(r, rvm::tok_right(p));
    if (r.token_named(p, u.B1)) {
      if (r.insert(u.B1_parts, u.left, u.right)) r.mark(u.ghost_J, u.left, u.right);
    } else if (r.token_named(p, u.B2)) {
      if (r.insert(u.B2_parts, u.left, u.right)) r.mark(u.ghost_C, u.left, u.right);
    } else if (u.dialect.get(r) == u.own_dialect.get(r)) {
      if constexpr (DialectPhones<U>)
        dialect_phones(r, u);
      else
        break_into_stanfren_phones(r, u);
    }
    nasal_glide_after_phone(r, u);
    if (u.right.get(r) == end) return true;
    // On from the phone after the current one: what was inserted in its
    // place or after it is not looked at again.
    p = r.next_token(r.context(u.right.get(r), u.phone), u.phone);
    if (p != 0) u.left.set(r, rvm::tok_left(p));
  }
  return true;
}

}  // namespace frfr61::syllables
