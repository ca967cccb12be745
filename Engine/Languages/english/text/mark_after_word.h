// A mark written after the word that names it (Copyright (c), Registered
// (R)) says nothing: its name would say that word twice. Both English
// programs' character namers ask it for the marks of a name or a product.
#pragma once

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace english_text {

// The word right before the mark at from spells the mark's name.
template <class U>
bool mark_after_its_word(rvm::Rule& r, const U& u, const rvm::PtrVar& from, const rvm::use::Text& name) {
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local();
  return r.call(u.previous, s, e, from) && r.scan(s, u.inp, rvm::rightwards) && r.text(name) && r.at(e);
}

}  // namespace english_text
