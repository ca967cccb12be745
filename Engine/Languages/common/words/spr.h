// is_spr(pos, after_pos): whether a word given in phonetic notation (its
// opening bracket) starts at pos, and where its notation starts; for the
// rule and for a caller whose view holds these rows and runs the body
// straight (every program binds the common is_spr).
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::words {

#define IS_SPR_USES(X)                   \
  X(Stream, inp, "inp")                  \
  X(Text, open2, "word_stage.spr_open2") \
  X(Text, open3, "word_stage.spr_open3")

template <class U>
concept SprView = requires(const U& u) {
  u.inp;
  u.open2;
  u.open3;
};

template <class U, class P>
bool spr_at(rvm::Rule& r, const U& u, const P& pos, rvm::PtrVar after_pos) {
  if (r.scan(pos, u.inp, rvm::rightwards) && r.text(u.open2) && r.keep_scan(after_pos)) return true;
  return r.scan(pos, u.inp, rvm::rightwards) && r.text(u.open3) && r.keep_scan(after_pos);
}

// The caller's test: the body straight when its view holds the rows, the
// rule its program binds otherwise.
template <class U, class P>
bool call_is_spr(rvm::Rule& r, const U& u, const P& pos, rvm::PtrVar after_pos) {
  if constexpr (SprView<U>)
    return spr_at(r, u, pos, after_pos);
  else
    return r.call(u.is_spr, pos, after_pos);
}

}  // namespace lang_common::words
