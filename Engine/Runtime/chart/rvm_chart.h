// The chart of an utterance: parallel streams of tokens held together by
// sync marks, and a spine that chains every mark in one total order.
//
// A sync mark is a shared boundary that may lie in several streams at
// once; alignment between streams (which phones belong to which syllable,
// where a parameter record starts in time) is nothing but which marks each
// token lies between. Marks and tokens are RVM heap objects (rvm_heap.h)
// and every link between them is a 32-bit arena offset whose two low bits
// carry flags; kernels and rules read marks and tokens by word offset, so
// the layouts below are fixed.
//
// Sync mark, 6 + 2n uint32 words for n streams (K = n + 6):
//   0        flags: bit 1 set (tells a mark from a token)
//   1        left spine link; bit 0 single-stream mark, bit 1 the mark lies
//            only in non-sequential streams
//   2        spine state: bit 1 unsettled; bit 0 and the upper bits are
//            scratch of the nearest-mark search
//   3 + s    left link in stream s
//   n + 3    reserved
//   K - 2    right spine link
//   K - 1    scratch link of the nearest-mark search
//   K + s    right link in stream s; bit 0 the mark lies in s, bit 1 fence
// Token: word 0 left mark, word 1 right mark, then the token data (fields
// at their declared offsets). Tokens are 4-byte aligned at best, so every
// access goes through pvv::load/store.
//
// Each stream is a chain from the chart start mark to the chart end mark
// with at most one token between two consecutive marks; two marks with no
// token between are coincident. Every walk along links counts its steps and
// raises a rule error (rvm_raise.h) at the walk limit, so a damaged chart
// never hangs a rule.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_lang.h"

// ---------------------------------------------------------------------------
// Type codes of stored and passed values. 0 and up: a whole token of that
// stream number.
namespace rvm {
constexpr int16_t kTypeEnum8 = -1;    // enumerated, unsigned byte index
constexpr int16_t kTypeEnum16 = -2;   // enumerated, 16-bit index
constexpr int16_t kTypeInt = -3;      // 32-bit signed
constexpr int16_t kTypeShort = -4;    // 16-bit signed
constexpr int16_t kTypeReal = -5;     // value x 10000 in a signed 32-bit integer
constexpr int16_t kTypePointer = -6;  // arena offset of a sync mark
constexpr int32_t kUndefinedInt = -2147483647;  // 0x80000001
constexpr int16_t kUndefinedShort = -32767;     // 0x8001
constexpr int32_t kUndefinedReal = 1;           // the raw value
constexpr int32_t kRealScale = 10000;

// Every walk along chart links stops with a rule error at this step.
constexpr int32_t kWalkLimit = 200000;

// Mark words and bits.
constexpr uint32_t kMarkFlag = 2;         // word 0
constexpr uint32_t kSingleStream = 1;     // word 1
constexpr uint32_t kNonSeqOnly = 2;       // word 1
constexpr uint32_t kUnsettled = 2;        // word 2
constexpr uint32_t kInStream = 1;         // right link in s
constexpr uint32_t kFence = 2;            // right link in s
constexpr uint32_t kLinkFlags = 3;
constexpr int kIsLeftEntries = 50;
constexpr int32_t kIsLeftKeepHits = 12;
}  // namespace rvm

// ---------------------------------------------------------------------------
// Stream declarations: one per stream, in stream-number order, in the
// language record's stream table.

// Stores a value into one field of a token's data.
typedef void (*rvm_field_setter)(void* data, const void* value);

struct rvm_field_decl {
  const char* name;
  const char* format;             // "%d" numbers and enumerations, "%g" reals
  const char* const* value_names; // enumerated fields; null for numeric ones
  uint32_t gap;                   // 1: the field may hold the undefined value (shown "GAP")
  uint16_t value_count;
  int16_t type;
  uint8_t name_flag;              // 1 on field 0
};

struct rvm_stream_decl {
  const char* name;
  const rvm_field_decl* fields;
  const uint16_t* field_offsets;     // byte offset of each field in the token data
  const rvm_field_setter* setters;   // one per field
  const void* feature_table;         // rows of preset values chosen by field 0, or null
  const void* default_data;          // the data of a fresh token
  uint32_t initial_token;            // a reset puts one fresh token in the stream
  uint32_t reserved;
  uint32_t field_count;
  int32_t data_length;
  int32_t feature_row_size;
  int32_t feature_length;
  uint32_t single_letter;            // tokens are printed and read as single characters
  uint8_t open_delimiter;
  uint8_t close_delimiter;
  int8_t time_stream;                // field 0 of every token is a duration
  uint8_t reserved_byte;
  uint64_t one;                      // 1 in every declaration; nothing reads it
};

// The typed operand of assignments, comparisons and token creation.
struct rvm_value_ref {
  void* data;
  int16_t type;
  uint8_t name_flag;
};

// A location: the pointer registers lpta and rpta are two of them in the
// instance header (left_register, right_register).
struct rvm_location {
  uint32_t node;    // a sync mark, 0 = null
  uint8_t stream;   // where the offset counts and leftmost/rightmost are taken
  int32_t offset;   // signed time offset in units of the stream's field 0
  uint8_t flags;    // rvm::kLoc* bits
};
static_assert(sizeof(rvm_location) == 16);

namespace rvm {
constexpr uint8_t kLocSettled = 1;
constexpr uint8_t kLocOffset = 2;
constexpr uint8_t kLocLeftmost = 4;
constexpr uint8_t kLocRightmost = 8;
}  // namespace rvm

// The scan state (one unit of 8 bytes, saved by scan-save records).
struct rvm_scan_state {
  uint32_t position;  // the current mark, 0 = no scan
  uint8_t stream;
  uint8_t direction;  // 1 rightwards, 0 leftwards
  uint8_t fresh;      // 1 until the scan moves; the first move checks no fence
  uint8_t spare;
};
static_assert(sizeof(rvm_scan_state) == 8);

struct rvm_isleft_entry {
  uint32_t left;
  uint32_t right;
  int32_t result;
  int32_t hits;
};

// One walk of the deletion's spine upkeep.
struct rvm_del_walk {
  uint8_t direction;  // 1 rightwards, 255 leftwards, 0 none, 2 both
  int32_t flag;
  uint32_t start;
  uint32_t last;
};

// The chart's share of the machine state and RVM library records: modes,
// anchors, the scan state, the is-left cache and the deletion scratch.
// It lives in the same arena block as the machine state record, right
// behind it (rvm_chart_attach); rvm::chart() finds it.
struct rvm_chart_state {
  uint32_t k;                // n + 6: word of the first right link
  uint32_t pristine;         // 1 after initialisation, cleared by any insertion
  uint32_t spine_mode;       // 1 once the files are set up on a pristine chart
  uint32_t projection_mode;  // 1 at construction, 0 once the files are set up
  uint32_t initialised;      // the chart's anchors exist
  uint32_t start_mark;
  uint32_t end_mark;
  int32_t anchor_position;   // heap position recorded after the anchors
  rvm_scan_state scan;       // shared with the scan operations
  uint8_t test_result;       // last comparison: 0 equal, 1 different/greater, 255 less
  uint8_t in_test;           // 1 inside a test: assignments are trailed
  uint8_t spare[2];
  // Is-left cache, valid while spine_changed equals cache_counter.
  rvm_isleft_entry cache[rvm::kIsLeftEntries];
  uint32_t cache_counter;
  int32_t cache_last;
  // Deletion scratch.
  uint8_t del_stream;
  uint32_t del_next;         // next mark after the left end
  uint32_t del_prev;         // previous mark before the right end
  uint32_t del_left;
  uint32_t del_right;
  rvm_del_walk walks[3];
  // The last value parsed from text for this instance (non_unique_value).
  int32_t parsed_int;
  uint8_t parsed_index[2];
};

// Process-wide count of spine changes; an is-left cache built under another
// count is stale. Shared by all instances and threads, so it is atomic; a
// spurious invalidation only costs a walk.
extern std::atomic<uint32_t> spine_changed;

// ---------------------------------------------------------------------------
// Inline access. Nodes are arena offsets; link words keep flags in bits 0-1.
namespace rvm {

inline uint32_t strip(uint32_t link) { return link & ~kLinkFlags; }
inline bool null_link(uint32_t link) { return link < 4; }

inline uint32_t word(uint32_t node, uint32_t i) { return pvv::load<uint32_t>(pvv::at(node), 4u * i); }
inline void set_word(uint32_t node, uint32_t i, uint32_t v) { pvv::store<uint32_t>(pvv::at(node), 4u * i, v); }
// Replaces the offset of a link word, keeping its two flag bits.
inline void set_link(uint32_t node, uint32_t i, uint32_t target) {
  set_word(node, i, strip(target) | (word(node, i) & kLinkFlags));
}

// Whether stream s of the instance is non-sequential.
inline bool nonseq(void* instance, int s) {
  rvm_machine* m = machine(instance);
  if (m == nullptr || m->nonseq_flags == 0) return false;
  return static_cast<const uint8_t*>(pvv::at(m->nonseq_flags))[s] != 0;
}
// The spine changed: every is-left cache is stale.
inline void bump_spine() { spine_changed.fetch_add(1, std::memory_order_relaxed); }
// The location rests at the start of the node.
inline void settle_at(rvm_location* l, uint32_t node) {
  l->node = node;
  l->offset = 0;
  l->flags = kLocSettled;
}

inline bool is_mark(uint32_t node) { return node != 0 && (word(node, 0) & kMarkFlag) != 0; }
inline bool is_token(uint32_t node) { return node != 0 && (word(node, 0) & kMarkFlag) == 0; }

inline int streams(void* instance) { return header(instance)->stream_count; }
inline uint32_t kword(void* instance) { return static_cast<uint32_t>(streams(instance)) + 6u; }

// Mark links in stream s.
inline uint32_t right_word(void* in, uint32_t m, int s) { return word(m, kword(in) + static_cast<uint32_t>(s)); }
inline uint32_t right(void* in, uint32_t m, int s) { return strip(right_word(in, m, s)); }
inline uint32_t left(void*, uint32_t m, int s) { return strip(word(m, 3u + static_cast<uint32_t>(s))); }
inline void set_right(void* in, uint32_t m, int s, uint32_t t) { set_link(m, kword(in) + static_cast<uint32_t>(s), t); }
inline void set_left(void*, uint32_t m, int s, uint32_t t) { set_link(m, 3u + static_cast<uint32_t>(s), t); }
inline bool in_stream(void* in, uint32_t m, int s) { return (right_word(in, m, s) & kInStream) != 0; }
inline bool fenced(void* in, uint32_t m, int s) { return (right_word(in, m, s) & kFence) != 0; }

// Spine links.
inline uint32_t spine_left(uint32_t m) { return strip(word(m, 1)); }
inline uint32_t spine_right(void* in, uint32_t m) { return strip(word(m, kword(in) - 2u)); }
inline bool unsettled(uint32_t m) { return (word(m, 2) & kUnsettled) != 0; }

// Token boundaries and data.
inline uint32_t tok_left(uint32_t t) { return strip(word(t, 0)); }
inline uint32_t tok_right(uint32_t t) { return strip(word(t, 1)); }
inline unsigned char* tok_data(uint32_t t) { return static_cast<unsigned char*>(pvv::at(t)) + 8; }

// The chart record of an instance, or null before rvm_chart_attach.
inline rvm_chart_state* chart(void* instance) {
  rvm_header* h = header(instance);
  if (h == nullptr || h->machine_state == 0) return nullptr;
  auto* m = static_cast<unsigned char*>(pvv::at(h->machine_state));
  constexpr std::size_t at = (sizeof(rvm_machine) + 15) & ~std::size_t{15};
  const auto* block = reinterpret_cast<const pvv::ArenaBlock*>(m - pvv::kArenaHeader);
  if (block->size < pvv::kArenaHeader + at + sizeof(rvm_chart_state)) return nullptr;
  return reinterpret_cast<rvm_chart_state*>(m + at);
}

inline rvm_location* lpta(void* instance) { return reinterpret_cast<rvm_location*>(header(instance)->left_register); }
inline rvm_location* rpta(void* instance) { return reinterpret_cast<rvm_location*>(header(instance)->right_register); }

// The stream declarations of the language in force (fatal with none).
inline const rvm_stream_decl* stream_decl(const pvv_thread_ctx& t, int s) {
  return static_cast<const rvm_stream_decl*>(lang_in_force(t)->stream_table) + s;
}
inline const rvm_stream_decl* stream_decl(int s) { return stream_decl(pvv_tls, s); }
inline int16_t field_type(int s, int field) { return stream_decl(s)->fields[field].type; }

// Counts the steps of one walk and raises at the walk limit.
class Walk {
 public:
  explicit Walk(void* instance, int32_t limit = kWalkLimit) : instance_(instance), left_(limit) {}
  void step();
 private:
  void* instance_;
  int32_t left_;
};

// Moves mark m over the consecutive sync marks next to it in stream s
// (rightward or leftward) to the last one before a token or the end,
// counting every step on walk (a Walk, or a walk of the caller's kind).
template <class W>
uint32_t over_marks(void* in, uint32_t m, int s, bool rightward, W& walk) {
  for (uint32_t n = rightward ? right(in, m, s) : left(in, m, s); n != 0 && is_mark(n);
       n = rightward ? right(in, m, s) : left(in, m, s)) {
    walk.step();
    m = n;
  }
  return m;
}

// Sets the run word of the init record and clears the pristine flag: every
// chart edit does both.
void chart_touched(void* instance);

// Reads field 0 of a time-stream token as a duration (16 or 32 bits as
// declared); the undefined value is answered as it is stored.
int32_t duration(int s, uint32_t token);
bool duration_typed(int s);  // field 0 is a 16- or 32-bit integer

// The nearest mark left / right of mark m in stream s (the far mark of a
// neighbouring token), 0 at the chart's end.
inline uint32_t mark_left_of(void* in, uint32_t m, int s) {
  const uint32_t n = left(in, m, s);
  if (n == 0 || is_mark(n)) return n;
  return tok_left(n);
}
inline uint32_t mark_right_of(void* in, uint32_t m, int s) {
  const uint32_t n = right(in, m, s);
  if (n == 0 || is_mark(n)) return n;
  return tok_right(n);
}

}  // namespace rvm

// ---------------------------------------------------------------------------
extern "C" {

// Gives the instance its chart record (grows the machine state block when
// it has no room behind the record). 1, or 0 without memory.
int rvm_chart_attach(void* instance);
// Makes the chart: mark size, heap reset, the two anchors, each stream
// linked from start to end (and given its initial token when init_streams
// is 1), the spine, the scan state; sets K, the pristine flag and the
// initialised flag, and copies the anchors into the chart start and end
// globals. 1, or 0 when a step failed.
int rvm_chart_create(void* instance, int init_streams);
// The machine's share of the files' set-up: streams 0 and 1 become
// non-sequential, projection mode 0, and spine mode 1 when the chart is
// pristine. 1 when the chart exists.
int rvm_chart_files_ready(void* instance);

int initrvm(void* instance, int32_t count, const uint8_t* streams);
int vinit_stm(void* instance, int32_t stream);
void* vins_sync(void* instance, int32_t stream, uint32_t left, uint32_t right);
int vins_tok(void* instance, int32_t stream, uint32_t left, uint32_t right, const rvm_value_ref* value);

void SETSPINEL(void* instance, uint32_t mark, uint32_t node);
void SETSPINER(void* instance, uint32_t mark, uint32_t node);
void INSSPINER(void* instance, uint32_t new_mark, uint32_t mark);
void CLRONESTM(void* instance, uint32_t mark);

uint32_t VLSYNC(void* instance, uint32_t mark, int32_t stream);
uint32_t VRSYNC(void* instance, uint32_t mark, int32_t stream);
uint32_t vmovel(void* instance, uint32_t mark, int32_t stream);
uint32_t vmover(void* instance, uint32_t mark, int32_t stream);
uint32_t lmost(void* instance, int32_t stream, uint32_t mark);
uint32_t rmost(void* instance, int32_t stream, uint32_t mark);
uint32_t vgetsc(void* instance, int32_t leftwards, int32_t use_spine, uint32_t mark, int32_t stream);
int visleft(void* instance, uint32_t a, uint32_t b);

// Builds token data from a field-0 value: default data, setter 0, feature row.
void vinitflds(int32_t stream, void* data, const void* value);
int16_t STMTYP(int32_t stream);
void* TFLDS(uint32_t token);
}
