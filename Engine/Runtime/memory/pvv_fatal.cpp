/*
 * Writes the message and flushes it first, because abort need not flush streams.
 */
#include "Engine/Runtime/memory/pvv_fatal.h"

#include <cstdio>
#include <cstdlib>

extern "C" void pvv_fatal(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fflush(stderr);
  std::abort();
}
