// Fatal runtime faults: one line beginning "pvv: " on standard error, then
// abort. Used only where the runtime cannot go on (a damaged arena, a jump
// with nowhere to land); ordinary failures return to their callers.
#pragma once

#include <cstdarg>

extern "C" [[noreturn]] void pvv_fatal(const char* format, ...)
    __attribute__((format(printf, 1, 2)));
