// The Finnish program's own view of itself: its declaration list, streams,
// globals, constants, data and manifest, for the program's files and its
// tests.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/frame/program.h"

PV_FRAME_PROGRAM_DATA_FILES(fifi);

namespace fifi {

constexpr int32_t kDialect = 0x90000;
// The instance: the runtime's header and the program's globals, which
// must end within it (the record test prints how much room is left).
constexpr int32_t kInstanceSize = 4356;
constexpr int kStreamCount = 9;
// The streams by number.
enum Stream { kCharCount, kInp, kPhone, kMorph, kWord, kIntonPhr, kKlatt, kSyllable, kMs };

// The declarations every program of the common frame makes of itself
// (frame/program.h says what each is).
PV_FRAME_PROGRAM_VIEW();

}  // namespace fifi
