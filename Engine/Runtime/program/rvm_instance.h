// The language instance: the arena-resident state of one running rule
// program.
//
// An instance is a runtime header (176 bytes) followed by the program's
// globals, laid out from the language record's layout codes as typed rule
// variables, and six runtime records hung off the header by arena offset
// (init, machine state, RVM library, device, logical I/O, link buffers).
// The instance is handled by the address of its body; its language record
// sits in the 16 bytes in front (rvm_lang.h).
//
// The body is 16-byte aligned (arena blocks are), so the header is read
// through a plain struct; the globals behind it are only 2- or 4-byte
// aligned and are reached with pvv::load/store.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_lang.h"

// Global layout codes and the type tags of the cells they make.
namespace rvm {
constexpr uint8_t kCodeCompound = 247;
constexpr uint8_t kCodePointer = 250;
constexpr uint8_t kCodeReal = 251;
constexpr uint8_t kCodeShort = 252;
constexpr uint8_t kCodeInteger = 253;
constexpr int16_t kTagPointer = -6;
constexpr int16_t kTagReal = -5;
constexpr int16_t kTagShort = -4;
constexpr int16_t kTagInteger = -3;
constexpr std::size_t kGlobalsStart = 176;
}  // namespace rvm

// One entry of a scalar global table: where the value of the global is.
struct rvm_global_entry {
  void* value;
};

// One entry of the compound table: the global's storage (its 4-byte head,
// then the token record), its stream and record size.
struct rvm_compound_entry {
  void* storage;
  int32_t type;
  int32_t size;
};
static_assert(sizeof(rvm_compound_entry) == 16);

struct rvm_header {
  int32_t compound_count2;
  int32_t integer_count2;
  int32_t short_count2;
  int32_t real_count2;
  int32_t pointer_count2;
  uint32_t pointer_table;
  uint32_t compound_table;
  uint32_t integer_table;
  uint32_t short_table;
  uint32_t real_table;
  uint32_t set_descriptors;     // count x 36 bytes, made by the module's link new
  uint32_t action_descriptors;  // count x 40 bytes, made by the module's link new
  uint32_t set_addresses;       // count x 8-byte program addresses
  uint32_t chart_start;         // cell of the second pointer global
  uint32_t chart_end;           // cell of the third pointer global
  uint32_t pending_branch;
  unsigned char left_register[16];   // location record of the pointer registers
  unsigned char right_register[16];
  uint32_t action_addresses;
  uint32_t init_record;
  uint32_t machine_state;
  uint32_t rvm_library;
  uint32_t device;
  uint32_t logio;
  uint32_t linkbuf;
  uint8_t frame_size;
  uint32_t scan_list[2];        // owning and working offset, n bytes
  uint32_t stream_positions[2]; // n bytes
  uint32_t scan_flags[2];       // n + 1 bytes
  uint8_t stream_count;
  int16_t small_a;
  int16_t small_b;
  uint32_t file_names;          // 8-byte host pointers to the logical file names
  uint8_t file_count;
  int16_t set_count;
  uint32_t dictionary_name;
  int16_t action_count;
};
static_assert(offsetof(rvm_header, left_register) == 64);
static_assert(offsetof(rvm_header, init_record) == 100);
static_assert(offsetof(rvm_header, logio) == 116);
static_assert(offsetof(rvm_header, linkbuf) == 120);
static_assert(offsetof(rvm_header, scan_list) == 128);
static_assert(offsetof(rvm_header, stream_count) == 152);
static_assert(offsetof(rvm_header, file_names) == 160);
static_assert(offsetof(rvm_header, action_count) == 172);
static_assert(sizeof(rvm_header) <= rvm::kGlobalsStart);

// The init record.
struct rvm_init_record {
  const char* const* texts;  // "STATEMENT", "TEST", "NULL", "LOOP", "COMMAND", ""
  int32_t three;
  int32_t two;
  uint8_t five;
  int32_t run;               // cleared by vinitrun
  int64_t command_word;      // 14000 after vcmdinit
  int32_t extra_files;
  int32_t argument_count;    // program argument count minus one
  const char* first_argument;
  int32_t one;
  const char* empty;
};

// The machine state record. The rule machine (chart, pointers, backtracking,
// scans, edits, procedures) adds its fields here; construction zero-fills it
// and sets the mode byte.
struct rvm_machine {
  uint32_t error;        // 1 once a rule error or cancellation was raised
  uint32_t landing_key;  // landing of the running rule
  uint8_t mode;          // 255 at creation; vinitrun tests it for 255 or 249
  uint32_t stack_base;   // the backtrack stack's top when it was made
  uint32_t nonseq_flags; // n bytes: 1 for each non-sequential stream
};

// One recorded heap position.
struct rvm_heap_pos {
  int32_t position;
  int32_t segment;
  int32_t free;
  int32_t fill;
  int32_t live;
};

// The RVM library record. Construction zero-fills it and sets the four
// values below; the heap and stack state is that of rvm_heap.h.
struct rvm_library {
  uint32_t undefined_text;  // shared arena copy of "---"
  int32_t one;
  int64_t minus_one;
  int32_t zero;
  // Heap and stack state.
  uint32_t first_segment;
  uint32_t stack_segment;
  uint32_t current_segment;
  uint32_t innermost_loop;
  int32_t segment_size;
  int32_t stack_size;
  rvm_heap_pos positions[10];
  int32_t spare_count;
  uint32_t spare_list;
  uint32_t stack_top;
  int32_t stack_room;
  int32_t mark_size;
  // Sizes of the fixed backtrack records: procedure frame, scan save,
  // trail head, choice, scan choice, alternatives marker.
  int32_t record_sizes[6];
  int64_t cleared_word;
  uint32_t value_stack;  // five 8-byte slots
  uint8_t value_top;     // 255 when empty
  uint32_t nonseq_list;  // n bytes of stream numbers, ended by 255
};

namespace rvm {

inline rvm_header* header(void* instance) { return static_cast<rvm_header*>(instance); }

// Where the globals' cells go: a global of the code laid out at byte pos
// of the instance starts at the aligned place and takes bytes (0 for codes
// that make no global). compound is the global's entry for a compound.
struct CellPlace {
  std::size_t at;
  std::size_t bytes;
};
CellPlace place_cell(std::size_t pos, uint8_t code, const rvm_compound* compound);

// Every compound global back to its type tag, no selection and zero data.
void reset_compounds(void* instance);

template <class T>
inline T* record_at(uint32_t link) {
  return static_cast<T*>(pvv::at(link));
}

inline rvm_machine* machine(void* instance) { return record_at<rvm_machine>(header(instance)->machine_state); }
inline rvm_library* library(void* instance) { return record_at<rvm_library>(header(instance)->rvm_library); }
inline rvm_init_record* init_record(void* instance) {
  return record_at<rvm_init_record>(header(instance)->init_record);
}

// Tables of the globals: entry k and entry count + k describe the k-th
// global of that kind.
inline rvm_global_entry* pointer_table(void* instance) {
  return record_at<rvm_global_entry>(header(instance)->pointer_table);
}
inline rvm_global_entry* integer_table(void* instance) {
  return record_at<rvm_global_entry>(header(instance)->integer_table);
}
inline rvm_global_entry* short_table(void* instance) {
  return record_at<rvm_global_entry>(header(instance)->short_table);
}
inline rvm_global_entry* real_table(void* instance) {
  return record_at<rvm_global_entry>(header(instance)->real_table);
}
inline rvm_compound_entry* compound_table(void* instance) {
  return record_at<rvm_compound_entry>(header(instance)->compound_table);
}

}  // namespace rvm

extern "C" {

// Construction and deletion with the language in force.
void* rvm_new();
void rvm_delete(void* instance);

int runtime_new(void* instance);
void runtime_delete(void* instance);

// Record constructors answer 0 or -2 without memory; destructors zero the
// record, free it and clear its header link.
int init_new(void* instance);
void init_delete(void* instance);
int ccode_new(void* instance);
void ccode_delete(void* instance);
int rvm_lib_new(void* instance);
void rvm_lib_delete(void* instance);

void initGlobalVars(void* instance);
void catchRvmError(void* instance);
int32_t cleanLiteral(char* buffer, int open, int close);
}
