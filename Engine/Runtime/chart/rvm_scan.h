// Scans, fences and loops over tokens.
//
// Pattern matching walks the chart with one scan: a position (a sync mark)
// that moves along one stream in one direction, mark by mark or token by
// token, while the rule tests what it passes. Scan positions are saved on
// the backtracking stack, so a failed continuation can come back, move the
// scan one step further and try again: that is how a rule searches.
//
// The fence keeps a scan inside a region: a list of streams whose
// boundaries the scan may not cross, plus fence bits on single marks. The
// fence arrays hang off the instance header (scan list, stream positions,
// scan flags: n, n and n + 1 bytes; the last flag is the slot of streams
// that are not on the list); the fence length is in the backtracking
// record. A set scan flag lets the next move cross a fence bit of its list
// position once; every successful move clears all flags.
//
// Results follow the rule convention, 0 success and 1 failure, unless a
// declaration says otherwise.
#pragma once

#include <cstdint>

#include "Engine/Runtime/chart/rvm_chart.h"

namespace rvm {
// The working fence arrays of the running procedure: the procedure's own
// (offset 1 of the pair) or, before any, the instance's (offset 0). Inline:
// every rule entry and scan start reaches them.
inline uint8_t* working_array(const uint32_t* pair) {
  return static_cast<uint8_t*>(pvv::at(pair[1] != 0 ? pair[1] : pair[0]));
}
inline uint8_t* scan_list(void* instance) { return working_array(header(instance)->scan_list); }
inline uint8_t* stream_positions(void* instance) { return working_array(header(instance)->stream_positions); }
inline uint8_t* scan_flags(void* instance) { return working_array(header(instance)->scan_flags); }
void clear_scan_flags(void* instance);
// Sets the scan flag of the stream's fence position.
void pass_fence(void* instance, int32_t stream);
// The token of the stream next to the scan position in the scan's
// direction, marks skipped; 0 when there is none.
uint32_t token_at_scan(void* instance, int32_t stream);
// testFldeq and test_string_s with the thread's context t at hand (a rule
// run keeps it): the stream declarations are reached without a lookup of
// the thread-local.
int32_t test_field_eq(void* instance, const pvv_thread_ctx& t, int32_t stream, int32_t field, int32_t value);
int32_t test_text(void* instance, const pvv_thread_ctx& t, int32_t stream, int32_t length, const uint8_t* data);
}  // namespace rvm

extern "C" {

void fence(void* instance, int32_t count, const uint8_t* streams);
void addfence(void* instance, int32_t stream);
void remfence(void* instance, int32_t stream);

void vscaninit(void* instance);
int32_t setscan_l(void* instance, int32_t stream);
int32_t setscan_r(void* instance, int32_t stream);
int32_t setscan_nof_l(void* instance, int32_t stream);
int32_t setscan_nof_r(void* instance, int32_t stream);

// One scan move: 1 moved, 0 blocked.
int32_t vscanadv(void* instance, int32_t over_token, int32_t check_fence);
// vscanadv(no, yes) with the result inverted: 0 moved, 1 blocked.
int32_t advanc(void* instance);
// Moves until one token has been crossed: 1 moved, 0 blocked.
int32_t vscanadvOverToken(void* instance, int32_t check_fence);
int32_t advance_tok(void* instance);
// Moves over coincident marks (no token, no fence) until the next node is
// a token or nothing, or the position is the target.
void vscanadvUptoTokenOrMarker(void* instance, uint32_t target);

int32_t savescptr(void* instance, uint32_t label, void* pointer_variable);
int32_t test_synch(void* instance, uint32_t label, int32_t count, const uint8_t* streams);
int32_t test_string_i(void* instance, int32_t stream, int32_t length, const uint8_t* data);
int32_t test_string_s(void* instance, int32_t stream, int32_t length, const uint8_t* data);
int32_t testFldeq(void* instance, int32_t stream, int32_t field, int32_t value);
int32_t npush_fld(void* instance, int32_t stream, int32_t field);

// Loop steps: 2 after a step (a pending branch is set for forto), 0 at the
// end, 1 when the start is invalid.
int32_t forall_cont_from(void* instance, uint32_t label, uint32_t label2, uint32_t unused, void* loop_variable,
                         void* start_variable);
int32_t forto_adv_r(void* instance, uint32_t label, uint32_t label2, uint32_t branch, int32_t stream, void* from,
                    void* to);
int32_t forto_adv_upto_r(void* instance, uint32_t label, uint32_t label2, uint32_t branch, int32_t stream,
                         void* from, void* to);
}
