// Chart steps the Portuguese tone rules share: the token of a stream on
// either side of a mark, a mark as a pointer of the rule's own, and
// whether one step over a token of a stream reaches a mark.
#pragma once

#include <cstdint>

#include "Engine/Languages/itit61/speech/tone_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::speech {

using itit61::speech::same_mark;
using itit61::speech::set_mark;
using itit61::speech::target;

// The token of the stream that starts at the mark (over marks); 0 when
// none.
inline uint32_t token_right_of(const rvm::Rule& r, uint32_t mark, int32_t stream) {
  if (mark == 0) return 0;
  const uint32_t t = r.token_after(mark, stream);
  return rvm::is_token(t) ? t : 0;
}

// The token of the stream that ends at the mark (over marks); 0 when none.
inline uint32_t token_left_of(const rvm::Rule& r, uint32_t mark, int32_t stream) {
  if (mark == 0) return 0;
  const uint32_t c = r.context(mark, stream, rvm::Dir::left);
  const uint32_t t = c == 0 ? 0 : r.token_before(c, stream);
  return rvm::is_token(t) ? t : 0;
}

// A pointer of the rule's own that takes each mark a rule compares with
// a pointer (one local cell however many marks it is given).
class MarkProbe {
 public:
  explicit MarkProbe(rvm::Rule& r) : p_(r.ptr_local()) {}
  const rvm::PtrVar& operator()(uint32_t mark) const {
    rvm::set_var_word(p_.at, static_cast<int32_t>(mark));
    return p_;
  }

 private:
  rvm::PtrVar p_;
};

// One token of the stream to the right of the mark reaches the pointer.
template <class P>
bool one_token_to(rvm::Rule& r, const MarkProbe& probe, uint32_t mark, int32_t stream, const P& to) {
  const uint32_t t = token_right_of(r, mark, stream);
  return t != 0 && same_mark(r, probe(rvm::tok_right(t)), to);
}

}  // namespace ptbr::speech
