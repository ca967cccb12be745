// Ending a process at once, without exit(): the programs whose threads
// live as long as the process (the engine's, a queue's) end this way so
// that no static destructor races with them.
#pragma once

#include <unistd.h>

#if defined(PV_COVERAGE_COUNTS)
extern "C" void __gcov_dump(void);
#endif

namespace parlandor::platform {

// In a coverage build the counts are written out first: they are written
// at exit(), which these ends skip, and a run that keeps none of them
// would show the code it ran as never run. Nothing otherwise.
inline void keep_coverage_counts() {
#if defined(PV_COVERAGE_COUNTS)
  __gcov_dump();
#endif
}

[[noreturn]] inline void end_process_now(int code) {
  keep_coverage_counts();
  _exit(code);
}

}  // namespace parlandor::platform
