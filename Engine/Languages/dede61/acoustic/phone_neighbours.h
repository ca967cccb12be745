// The phones around a position of the German acoustic stage: the phone
// after a segment's start position, and the phones before and after a
// phone token (synchronisation marks passed); 0 where there is none.
#pragma once

#include <cstdint>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace dede61::acoustic::phones {

inline uint32_t current(const rvm::Rule& r, uint32_t position, int32_t phone) {
  return position == 0 ? 0 : r.token_after(position, phone);
}
inline uint32_t next(const rvm::Rule& r, uint32_t token, int32_t phone) {
  return token == 0 ? 0 : r.next_token(rvm::tok_right(token), phone);
}
inline uint32_t previous(const rvm::Rule& r, uint32_t token, int32_t phone) {
  return token == 0 ? 0 : r.next_token(rvm::tok_left(token), phone, rvm::leftwards);
}
// A boundary of the stream lies among the marks just before the phone.
inline bool boundary_before(const rvm::Rule& r, uint32_t token, int32_t phone, int32_t boundary) {
  return token != 0 && r.boundary_over_marks(rvm::tok_left(token), phone, boundary, rvm::leftwards);
}

}  // namespace dede61::acoustic::phones
