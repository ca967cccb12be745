// The Castilian Spanish program's own view of itself: its declaration
// list, streams, globals, data and manifest, for the program's files and
// its tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Engine/Languages/common/frame/program.h"

PV_FRAME_PROGRAM_DATA_FILES(eses61);

namespace eses61 {

constexpr int32_t kDialect = 0x20000;
constexpr int32_t kInstanceSize = 4256;
constexpr int kStreamCount = 9;
// The streams by number: the word is stream 2 and the phone stream 4.
enum Stream { kCharCount, kInp, kWord, kMorph, kPhone, kIntonPhr, kKlatt, kSyllable, kMs };

// The declarations every program of the common frame makes of itself
// (frame/program.h says what each is).
PV_FRAME_PROGRAM_VIEW();

// Its kStreams is the table, the manifest's view and the sizing procedure,
// which stores the name-feature sizes of the input and phone streams.

// A data file's text, written in UTF-8, in the program's character code
// (Windows-1252); false, with the file and line in error, at a character
// that code lacks or a broken sequence.
bool narrow_data_text(const char* text, std::size_t size, const char* file, std::string* out, std::string* error);

}  // namespace eses61
