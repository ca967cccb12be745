// One phrase of a stretch that punctuation does not cut, closed where the
// break search put its boundary: the boundary at the end of its last word
// and at the break, its values, the pause after it (two pause marks on the
// input just before the break, the pause over the first of them, when the
// phrase has a pause), then the phrase token. A program that records its
// predicted phrases (the German capture) names its recorder: it hears of
// each phrase that was inserted, at the end of its last word, with the type
// the phrase had before the insertion reset it (the use-list then names it
// `type`).
#pragma once

#include <cstdint>
#include <type_traits>

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::phrasing {

template <class U, auto Record = nullptr>
bool close_unpuncted_phrase(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end) {
  const rvm::PtrVar e = r.ptr_local(), p1 = r.ptr_local(), p2 = r.ptr_local();
  if (start.get() == 0 || end.get() == 0) return true;
  r.pointer_over_marks(end, u.word, rvm::leftwards, e);
  r.add_mark(u.phrase, e);
  r.add_mark(u.phrase, end);
  r.call(u.values, start, end);
  if (u.pause.get(r) < 1) {
    p1.set(r, e.get());
    p2.set(r, end.get());
  } else {
    // Two pause marks on the input before the break; the pause goes over
    // the first of them.
    r.insert_before(u.pause_mark, end);
    if (!(r.scan(end, u.inp, rvm::leftwards, rvm::unfenced) && r.over_token() && r.keep_scan(p2))) return true;
    r.insert_before(u.pause_mark, p2);
    if (!(r.scan(p2, u.inp, rvm::leftwards, rvm::unfenced) && r.over_token() && r.keep_scan(p1))) return true;
  }
  // Told apart by type: comparing a function's address with null is no
  // constant expression to every compiler at every level.
  if constexpr (std::is_null_pointer_v<decltype(Record)>) {
    r.call(u.insert, start, e, p1, p2);
  } else {
    const int32_t type = u.type.get(r);
    if (r.call(u.insert, start, e, p1, p2)) r.native(Record, e.get(), type);
  }
  return true;
}

}  // namespace lang_common::phrasing
