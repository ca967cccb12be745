// Stand-in of (c)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Text/input_reading.h"

int32_t kavro_german_text_annotate_checked(const char* text, std::size_t length, char* out, std::size_t capacity,
                                           std::size_t* out_length, std::size_t* offset, const void* options,
                                           kavro_cancel_test cancel, void* context);
