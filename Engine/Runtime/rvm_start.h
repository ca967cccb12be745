// The parts of an instance's start that stand on their own: the memory of
// the rule machine (backtrack stack, RVM heap, value stack), the
// non-sequential stream flags, and the clean-ups the device layer runs
// when an engine is torn down.
#pragma once

#include <cstdint>

extern "C" {
// 1 when the machine's memory is ready, 0 when the arena had no room.
int vmeminit(void* instance);
// 1, or 0 without room for the two arrays of non-sequential streams.
int vdelinit(void* instance);
// Marks the streams named by up to six arena offsets (each a 16-bit integer
// variable or a token variable, which names its stream) as non-sequential;
// the count is the 16-bit value of the count variable. Answers 0.
int32_t setNonSequential(void* instance, void* count, uint32_t first, uint32_t second, uint32_t third,
                         uint32_t fourth, uint32_t fifth, uint32_t sixth);
void vnstackCleanup(void* instance);
void vdelCleanup(void* instance);
// Installs the logical I/O error callback.
int dtSetErrorCallback(void* instance, void (*callback)(void* instance, int code));
// The engine's end path: answers the status. A library never ends its
// host process.
int32_t vcmdend(void* instance, int32_t status);
}
