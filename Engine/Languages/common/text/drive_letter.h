// A drive letter read alone (C:, the letter of "disque C:"): its colon is
// the drive's, never the sentence's end. A single-letter reader's view
// names the input stream inp, the drive's mark drive_mark, the two path
// separators slash and backslash, and the disk-word test disk_word.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::text::drive_letter {

// Before a path separator with too little path behind it to be a path
// (C:/, C:/x, C:\ before the blank that follows every backslash) and not
// after a disk word, the colon is read with its letter, as a path reads
// it: end moves past it. Left alone it would end the sentence.
template <class U>
void colon_read_with_letter(rvm::Rule& r, const U& u, const rvm::PtrVar& start, const rvm::PtrVar& end) {
  const rvm::PtrVar after = r.ptr_local();
  after.set(r, end.get());
  if (r.consume(u.drive_mark, after) && r.scan(after, u.inp, rvm::rightwards) && r.token_next(u.inp) &&
      (r.is(u.slash) || r.is(u.backslash)) && !r.call(u.disk_word, start))
    end.set(r, after.get());
}

// After a disk word ("disque C:") the colon belongs to the letter and is
// not read: end moves past it.
template <class U>
void colon_kept_silent(rvm::Rule& r, const U& u, const rvm::PtrVar& start, const rvm::PtrVar& end) {
  const rvm::PtrVar after = r.ptr_local();
  after.set(r, end.get());
  if (r.consume(u.drive_mark, after) && r.call(u.disk_word, start)) end.set(r, after.get());
}

}  // namespace lang_common::text::drive_letter
