// The pointer registers and stream pointers.
//
// Rules name places in the chart through pointers. A pointer variable (a
// variable record of type -6) holds a sync mark at byte 4; the two
// registers lpta and rpta (rvm_location, in the instance header) hold a
// mark plus, for time streams, a signed offset and leftmost/rightmost
// requests that are settled lazily by normalisation. Chart edits take
// their range from the two registers.
#pragma once

#include <cstdint>

#include "Engine/Runtime/chart/rvm_chart.h"

namespace rvm {
// Answers of vnormalize.
constexpr int kNormOffChart = 1;   // the offset runs off the chart
constexpr int kNormInToken = 2;    // the place lies inside a token
constexpr int kNormAmbiguous = 3;  // on a mark of a coincident run: the caller chooses
constexpr int kNormSettled = 4;    // on a mark, unambiguous

// Settles a register; a place inside a token becomes a new mark there
// (raises when the split fails).
void settle_split(void* instance, rvm_location* location);

// Normalises a register before a move; raises when it holds no place.
void settle_for_move(void* instance, rvm_location* location);

// Settles a register before a test move; false (the test fails) when its
// place runs off the chart or lies inside a token. On a mark of a
// coincident run it takes the rightmost.
bool settle_for_test(void* instance, rvm_location* location);
}  // namespace rvm

extern "C" {
int vnormalize(void* instance, rvm_location* location);
int vprt_range(void* instance, rvm_location* left, rvm_location* right);
// Test result 0 when the two locations denote the same place, 1 when not.
void vcomp_pta(void* instance, rvm_location* a, rvm_location* b);
int32_t compare_ptas(void* instance);

int32_t lpta_loadp(void* instance, void* pointer_variable);
int32_t lpta_loadpn(void* instance, void* pointer_variable);
int32_t rpta_loadpn(void* instance, void* pointer_variable);
int32_t lpta_rpta_loadp(void* instance, void* a, void* b);
int32_t lpta_storep(void* instance, void* pointer_variable);
int32_t lpta_movel(void* instance, int32_t stream);
int32_t lpta_mover(void* instance, int32_t stream);
int32_t lpta_tstmover(void* instance, int32_t stream);
int32_t test_ptr(void* instance);
}
