// Stand-in of (g)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Text/input_reading.h"

int32_t kavro_german_voice_connected_index_sample(const char* text, std::size_t length, uint64_t* position,
                                                  uint64_t* sample, kavro_cancel_test cancel, void* context);
