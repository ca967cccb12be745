// The Canadian French program's own view of itself: its rule table, streams,
// globals, constants, data and manifest, for the program's files and its
// tests.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Languages/common/frame/program.h"

PV_FRAME_PROGRAM_DATA_FILES(frca61);

namespace frca61 {

constexpr int32_t kDialect = 0x30001;
// The instance: the runtime's header and the program's globals, with room
// for the globals the later stages add.
constexpr int32_t kInstanceSize = 4464;
constexpr int kStreamCount = 9;
// The streams by number.
enum Stream { kCharCount, kInp, kPhone, kMorph, kWord, kIntonPhr, kKlatt, kSyllable, kMs };

// The declarations every program of the common frame makes of itself
// (frame/program.h says what each is).
PV_FRAME_PROGRAM_VIEW();

// The data texts the program reads, in their order: the French program's
// but every france.data (the data of France alone), then its own; ended by
// a null name; program_data() is those texts, parsed into one store.
const std::vector<rvm::EmbeddedFile>& data_texts();

}  // namespace frca61
