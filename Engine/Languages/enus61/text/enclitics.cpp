// The English enclitic ('s, 'S) next to a position, which the common
// folder's enclitic rules (common/text/finders.cpp) call in English.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

#define ENG_ENCLITIC_USES(X)          \
  X(Stream, inp, "inp")               \
  X(Text, mark, "enclitic.mark")      \
  X(Text, s, "enclitic.s")            \
  X(Text, S, "enclitic.S")            \
  X(Rule, end_of_word, "end_of_word")
RVM_USES(EngEncliticUses, ENG_ENCLITIC_USES);

bool find_eng_enclitic_to_right(rvm::Rule& r, const EngEncliticUses& u, rvm::PtrVar from, rvm::PtrVar end) {
  const rvm::PtrVar e = r.ptr_local();
  for (const rvm::use::Text* second : {&u.s, &u.S}) {
    if (r.scan(from, u.inp, rvm::rightwards) && r.text(u.mark) && r.text(*second) && r.keep_scan(e) &&
        r.call(u.end_of_word, e)) {
      end.set(r, e.get());
      return true;
    }
  }
  return false;
}

bool find_eng_enclitic_to_left(rvm::Rule& r, const EngEncliticUses& u, rvm::PtrVar limit, rvm::PtrVar pos,
                               rvm::PtrVar start, rvm::PtrVar end) {
  const rvm::PtrVar at = r.ptr_local();
  const uint32_t entry = pos.get();
  for (const rvm::use::Text* second : {&u.s, &u.S}) {
    // Neither the enclitic's start nor the point between its characters
    // may be the limit: the enclitic never makes up the whole stretch.
    if (r.scan(pos, u.inp, rvm::leftwards) && r.text(*second) && !r.at(limit) && r.text(u.mark) && !r.at(limit) &&
        r.keep_scan(at)) {
      start.set(r, at.get());
      pos.set(r, at.get());
      end.set(r, entry);
      return true;
    }
  }
  return false;
}

}  // namespace

RVM_SHARED(find_eng_enclitic_to_right);
RVM_SHARED(find_eng_enclitic_to_left);

}  // namespace enus61
