// Stream arrays: the parameter tracks of a language instance.
//
// Each track is a queue of (time, value) points in time order. The
// acoustic rules (and the native interval kernel) write points; the
// acoustic output reads them back, once, while it makes Klatt frames.
// Points are packed into 32-bit words of a growable ring, the time/value
// queue (tvq_*), so that a long utterance costs one word per point and no
// allocation per point:
//
//   normal word   bits 0-15  time step from the track's last written time
//                            (0..65534)
//                 bits 16-31 value, a signed 16-bit integer
//   escape pair   first word  bits 0-15 = 0xFFFF, bits 16-31 = value
//                 second word the absolute time rotated by 16 bits
//                             (bits 0-15 = the time's high half,
//                              bits 16-31 = its low half)
//
// The instance's set of tracks hangs off its synthesizer record
// (rvm_synth::stream_arrays). The records are plain arena data; references
// inside them are arena offsets.
//
// Readers (the acoustic output, the English bank) use streamArrayCount,
// arrayStreamFind, arrayStreamNextVal, arrayStreamLastOffset and the
// resets; writers use the three point writers. Everything runs on the
// thread that runs the instance's rules and takes no lock of its own.
#pragma once

#include <cstdint>

#include "Engine/Runtime/memory/pvv_ref.h"

// A time/value queue. The queue is empty when head equals tail or when it
// has no storage; it never stays full (the push that fills it grows it).
struct rvm_tvq {
  pvv::offset_t storage;  // arena block of capacity words
  uint16_t capacity;
  uint16_t head;          // next word to read
  uint16_t tail;          // next free slot
  uint16_t initial;       // capacity a reset returns to
};
static_assert(sizeof(rvm_tvq) == 12);

// One track.
struct rvm_stream_array {
  rvm_tvq queue;
  pvv::offset_t name;      // arena copy of the name, owned by the record
  int32_t last_written;    // base of the next step written
  int32_t last_read;       // base of the next step read
  // 1 once a point could not be stored after the last written time had
  // moved past the last stored point: the next point is then written with
  // its absolute time (an escape pair), so the reader's base never drifts
  // from the writer's.
  int32_t resync;
};
static_assert(sizeof(rvm_stream_array) == 28);

// The set of tracks of one instance.
struct rvm_stream_array_set {
  pvv::offset_t records;  // block: int32 record count, then the records
  int16_t count;
  int16_t named;          // how many records have received their name
};
static_assert(sizeof(rvm_stream_array_set) == 8);

namespace rvm_tracks {

constexpr int kStandardCount = 28;       // tracks of every language instance
constexpr uint16_t kInitialCapacity = 300;
constexpr uint32_t kMaxStep = 65534;     // longest step a normal word holds
constexpr uint32_t kEscape = 0xFFFF;
constexpr int16_t kRealType = -5;        // a real rule value holds value x 10000

constexpr uint32_t point_word(int16_t value, uint32_t step) {
  return (static_cast<uint32_t>(static_cast<uint16_t>(value)) << 16) | (step & 0xFFFFu);
}
constexpr uint32_t escape_word(int16_t value) { return point_word(value, kEscape); }
constexpr uint32_t time_word(uint32_t time) { return (time << 16) | (time >> 16); }
constexpr uint32_t time_of_word(uint32_t word) { return (word << 16) | (word >> 16); }

// Indices of the standard tracks, in the order of stream_names.
enum Track : int {
  F0, F1, F2, F3, F4, F5, B1, B2, B3, B4, B5, FNP, FNZ, FTP, FTZ,
  TL, OQ, FL, DI, AV, AH, AF, A1F, A2F, A3F, A4F, A5F, AB
};

// The record of track index, or null when there is no such track.
rvm_stream_array* track(void* instance, int index);
// The instance's set, or null.
rvm_stream_array_set* set_of(void* instance);
// Names of tracks and parameter streams match with ASCII letters folded.
bool same_name(const char* a, const char* b);

}  // namespace rvm_tracks

extern "C" {

// Names of the standard tracks, index order: "F0" ... "AB".
extern const char* const stream_names[rvm_tracks::kStandardCount];

// Time/value queue. tvq_ctor with a capacity outside 1..65535 (or without
// room for the block) leaves the queue without storage.
void tvq_ctor(rvm_tvq* queue, int32_t capacity);
void tvq_dtor(rvm_tvq* queue);
int tvq_reset(rvm_tvq* queue);     // 1, or 0 when the block cannot be had
int tvq_isEmpty(const rvm_tvq* queue);
int tvq_push(rvm_tvq* queue, uint32_t word);   // 1 stored, 0 refused
int tvq_pop(rvm_tvq* queue, uint32_t* word);   // 1 taken, 0 empty

// Set life. stmarray_new: 0, or -2 without memory; an instance without a
// synthesizer record, or one that has its set already, is left alone (0).
// createStreamArrays: 1 with n tracks made, 0 otherwise (then none are
// kept). initStreamArray names the next unnamed track and answers 1 when
// that track is number index; with every track named it answers 1 only for
// index -1; without room for the copy it names nothing and answers 0.
int stmarray_new(void* instance);
int createStreamArrays(void* instance, int32_t n);
int initStreamArray(void* instance, int32_t index, const char* name);
int stmarray_delete(void* instance);

// Queries.
int streamArrayCount(void* instance);
int arrayStreamFind(void* instance, const char* name);
int32_t arrayStreamLastOffset(void* instance, int32_t index);

// Reading: 1 and the next point (removed from the track), 0 when there is
// none. value is stored as soon as a word was taken, time only with a
// whole point.
int arrayStreamNextVal(void* instance, int32_t index, int32_t* time, int32_t* value);

// The rule writers, with the parts of the rule variables they read: the
// 16-bit integers of the track and value variables, and the type code and
// 32-bit word of each time variable (a real, type -5, counts ten-
// thousandths of a millisecond). 0 when written; 1 when the track does not
// exist, the point lies before the last written one or the queue cannot
// grow. The segment writes the value at t1 and then, only if that worked,
// at t2.
int addStreamArrayPtValTyped(void* instance, int16_t array, int16_t value, int16_t time_type,
                             int32_t time_word);
int addStreamArraySsValTyped(void* instance, int16_t array, int16_t value, int16_t t1_type, int32_t t1_word,
                             int16_t t2_type, int32_t t2_word);

// The English bank's writer: 1 when written, 0 when refused.
int kavro61_array_bank_put(void* instance, int32_t index, int32_t time, int32_t value);

// Resets: every track emptied, both times set to 0 (the rule operation,
// answering 0) or to time (the bank).
int resetStreamArrayC(void* instance);
void kavro61_array_bank_reset(void* instance, int32_t time);
}
