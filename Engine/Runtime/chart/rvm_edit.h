// Chart edits: ranges from the pointer registers, token insertion, time
// splits, projection of marks into further streams, deletion with the
// upkeep of mark flags and the spine, and marking of fields over a range.
//
// Results follow the rule convention, 0 success and 1 failure, unless a
// declaration says otherwise; operations that must not fail raise a rule
// error (rvm_raise.h).
#pragma once

#include <cstdint>

#include "Engine/Runtime/chart/rvm_chart.h"

namespace rvm {
// Range modes of the two-register operations.
constexpr int32_t kRangeTwoRegisters = 0;
constexpr int32_t kRangeRun = 205;       // the whole coincident run of lpta
constexpr int32_t kRangeRunToLeft = 206; // from the run's leftmost mark to lpta
constexpr int32_t kRangeRunToRight = 207;// from lpta to the run's rightmost mark

// Tags of literal token runs.
constexpr uint8_t kLitBytes = 199;   // type -1
constexpr uint8_t kLitEnum16 = 200;  // two-byte values, type -2
constexpr uint8_t kLitInt = 201;     // four-byte values, type -3
constexpr uint8_t kLitShort = 202;   // two-byte values, type -4
}  // namespace rvm

extern "C" {
int vrange_2pt(void* instance, rvm_location* left, rvm_location* right, int32_t stream, int32_t mode);
// 1 made, 0 failed.
int vrange_l(void* instance, rvm_location* right, rvm_location* left_out, int32_t stream, int32_t project_all);
// 1 the mark lies in the stream (already or now), 0 impossible.
int vdef_proj(void* instance, uint32_t mark, int32_t stream);
int vproject(void* instance, uint32_t mark, uint32_t left, uint32_t right, int32_t stream);
// The new mark, 0 on failure.
uint32_t vsplit_time(void* instance, int32_t stream, uint32_t mark, int32_t offset);

int32_t insert_r(void* instance, int32_t stream, int32_t length, const uint8_t* literal, int32_t project_all);
int32_t insert_l(void* instance, int32_t stream, int32_t length, const uint8_t* literal, int32_t project_all);
// 1 success, 0 failure.
int ins_tokens(void* instance, int32_t stream, const uint8_t* literal, int32_t length);
int ins_tokens_run(void* instance, int32_t stream, const void* data, int32_t length, int32_t type);
int32_t insert_2pt_s(void* instance, int32_t stream, int32_t length, const uint8_t* data, int32_t mode);
int32_t insert_2pt_i(void* instance, int32_t stream, int32_t length, const uint8_t* data, int32_t mode);
int32_t insert_2ptv(void* instance, int32_t stream, void* variable, int32_t mode);
void tapInsert(void* instance, int32_t stream, const void* value, int32_t type);

// Deletes everything strictly between two marks of the stream; 1.
int vdel_2pt(void* instance, int32_t stream, uint32_t left, uint32_t right);
int32_t delete_2pt(void* instance, int32_t stream, int32_t mode);
// Removes the mark from the stream; 1, or 0 for a null mark.
int vdel_1pt(void* instance, int32_t stream, uint32_t mark);
int32_t delete_1pt(void* instance, int32_t stream);
void fdeldel(void* instance, uint32_t first, uint32_t last);
void seqscan(void* instance, rvm_del_walk* walk, uint8_t* buffer);

int32_t mark_s(void* instance, int32_t stream, int32_t field, int32_t value, int32_t mode);
int32_t mark_v(void* instance, int32_t stream, int32_t field, void* variable, int32_t mode);
int vmark(void* instance, int32_t stream, int32_t field, uint32_t left, uint32_t right, const void* value);

int32_t wordIndexCallback(void* instance, void* variable);
int32_t userIndexCallback(void* instance, uint32_t argument);
}
