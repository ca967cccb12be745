// How long a pause may last on a sentence's clock. A sentence's times are
// reals of the rules, 32-bit words of 1/10000 ms, which hold 214748 ms at
// most. A pause annotation may ask for more (up to 327670 ms, or 2^32
// written out): such a pause is cut so that it ends 30 s before the clock
// does, which leaves the words after it in the sentence their time. Those
// words are not timed yet where a pause is, so the room is kept, not
// measured; speech that passes the clock all the same is refused by the
// device layer, and its request fails.
#pragma once

#include <algorithm>
#include <cstdint>

#include "Engine/Runtime/rules/rvm_real.h"

namespace lang_common::speech {

// The longest pause one Ms token carries: a longer one is a run of them,
// which only a pause annotation makes; shorter pauses are never cut.
constexpr int32_t kLongestPausePiece = 32767;
constexpr int32_t kClockMs = INT32_MAX / rvm::kRealScale;
constexpr int32_t kRoomAfterPause = 30000;

// The length of a pause of p ms that starts at now.
inline int32_t fitted_pause(rvm::Real now, int32_t p) {
  if (p <= kLongestPausePiece || now.word() < 0) return p;
  const int64_t room = int64_t{kClockMs} - kRoomAfterPause - now.to_int();
  return static_cast<int32_t>(std::clamp<int64_t>(room, 0, p));
}

}  // namespace lang_common::speech
