// The start of a language instance and the pieces it is made of: the
// machine records hung on a new instance, the memory of the rule machine
// (backtrack stack, RVM heap, value stack), the non-sequential stream
// flags, the chart, the dictionary descriptors, the logical files, the
// reset between runs, and the clean-ups the device layer runs when an
// engine is torn down.
//
// Every step answers 1 for success and 0 for failure. Nothing here ends
// the process: a step that cannot be done fails the start, and the caller
// deletes the instance.
#pragma once

#include <cstdint>

extern "C" {
// Hangs the rule machine's records on a newly constructed instance (the
// backtracking and procedure records behind the RVM library record, the
// chart record behind the machine state), wires the machine's share of the
// link set-up and installs the dictionaries' view of instances. Called by
// construction, before any rule can run, so these blocks never move while
// rules run. 1, or 0 without memory.
int rvm_start_attach(void* instance);

// Readies the instance: records the program arguments (the count less the
// program name, and the first argument or null), then vcmdinit and
// vinitrun. 1 when the instance is ready to run.
int jynwinMainDLL(void* instance, int32_t argc, const char* const* argv);
// Error callback, configuration word, modes, logical files, the standard
// streams on null files, then vmeminit, vdelinit, vdltinit(1), vdictinit
// and vlinkinit.
int vcmdinit(void* instance);
// The reset before a run: fences and scans cleared, the chart remade when
// the machine's mode asks for it, the chart globals refreshed, every
// compound global emptied.
int vinitrun(void* instance);
// Makes the chart (its two anchors, each stream linked between them and,
// with init_streams 1, given its initial token).
int vdltinit(void* instance, int32_t init_streams);
// Fills the set and action dictionary descriptors: each one's undefined
// value and length from its stream's first field, and its entry store.
int vdictinit(void* instance);
// Nothing to link in this system; answers 1.
int vlinkinit(void* instance);
// The logical I/O error callback of a started instance: raises a rule error.
void embedErrorCallback(void* instance, int code);
// The user dictionaries read the stream "inp"; the three volume variables
// get the volume numbers 0, 1 and 2 (16-bit value at byte 2). Answers 0.
int32_t init_user_dicts(void* instance, void* main_volume, void* root_volume, void* abbreviation_volume);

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
