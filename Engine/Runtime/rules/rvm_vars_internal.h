// Helpers shared by the variable, loop, context and projection operations.
#pragma once

#include <cstdint>

#include "Engine/Runtime/chart/rvm_chart.h"

namespace rvm {

// Typed assignment of src into dst. A whole-token destination takes only a
// token of its own stream. False when nothing was assigned.
bool assign_ref(const rvm_value_ref& dst, const rvm_value_ref& src);

// A fresh token of stream s into data, with field 0 given in its own format.
void init_token(int s, void* data, const void* field0);

// Stores a node into a pointer variable, trailing it inside a test.
void store_pointer(void* instance, void* variable, uint32_t node);

}  // namespace rvm
