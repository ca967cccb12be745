// The French program's shape for a test program of a few of its rules
// (enus61_test's stage programs): its data files, streams, globals and
// instance, with the module set-up of a chart of its streams.
#pragma once

#include <cstdint>

#include "Engine/Languages/frfr61/frfr61_program.h"
#include "tests/Engine/Languages/enus61/speech/stage_program.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace frfr61_test {

inline int stage_link_new(void* instance) {
  return tst::module_link_new(instance, static_cast<uint8_t>(frfr61::kStreamCount));
}
inline const enus61_test::ProgramShape& stage_shape() {
  static const enus61_test::ProgramShape s{frfr61_data_files,    frfr61::kManifestStreams, frfr61::kStreamCount,
                                           frfr61::kInstanceSize, frfr61::globals(),        frfr61::global_count(),
                                           frfr61::kStreamTable,  stage_link_new};
  return s;
}

}  // namespace frfr61_test
