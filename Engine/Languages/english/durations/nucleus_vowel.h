// The first step of both English programs' nucleus finders: the walk from
// the syllable's start, one phone at a time over the empty spans between
// them, to its first vowel. What joins the vowel afterwards is each
// dialect's own.
#pragma once

#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace english {

// Where each phone's left edge is kept while walking. British English keeps
// the edge of every phone it looks at, so nuc_start is left at the last one
// when the syllable has no vowel; American English keeps only the vowel's.
enum class NucleusStart { at_vowel, at_each_phone };

// From the scan's position over the empty spans up to the next phone,
// inside the syllable (at keeps the position); false at the syllable's end
// or when no phone comes.
template <class U>
bool next_phone_in_syllable(rvm::Rule& r, const U& u, const rvm::PtrVar& at) {
  for (int i = 0; i < 64; ++i) {
    if (!r.keep_scan(at) || r.same(at, u.syll_end)) return false;
    if (!r.over_mark()) break;  // a phone comes next
  }
  return r.token_next(u.phone);
}

// Sets u.nuc_start and u.nuc_end around the first vowel between
// u.syll_start and u.syll_end; false when the syllable has none (the
// pointers are then as they were, but for the British nuc_start above).
// The caller has set its fence; the scan is left after the vowel.
template <class U>
bool find_nucleus_vowel(rvm::Rule& r, const U& u, const rvm::PtrVar& at, NucleusStart keep) {
  if (!r.scan(u.syll_start, u.phone, rvm::rightwards)) return false;
  for (int i = 0; i < 64 && next_phone_in_syllable(r, u, at); ++i) {
    if (keep == NucleusStart::at_each_phone && !r.keep_scan(u.nuc_start)) return false;
    if (r.is(u.vow))
      return (keep == NucleusStart::at_each_phone || r.keep_scan(u.nuc_start)) && r.over_token() &&
             r.keep_scan(u.nuc_end);
    if (!r.over_token()) return false;
  }
  return false;
}

// What the nucleus durations of US and UK English both read.
#define NUCLEUS_SHARED_USES(X)                 \
  X(Stream, phone, "phone")                    \
  X(Stream, syllable, "syllable")              \
  X(Value, vow, "phone.class=vow")             \
  X(Value, glid, "phone.manner_of_artic=glid") \
  X(Value, liq, "phone.manner_of_artic=liq")   \
  X(Ptr, nuc_start, "nuc_start_ptr")           \
  X(Ptr, nuc_end, "nuc_end_ptr")               \
  X(Ptr, syll_start, "syll_start_ptr")         \
  X(Ptr, syll_end, "syll_end_ptr")

}  // namespace english
