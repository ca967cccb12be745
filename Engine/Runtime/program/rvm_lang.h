// Language records, the registry of rule programs and rule dispatch.
//
// Every rule program is described to the runtime by one language record: a
// static table made with the program and completed once per process by the
// program's binder. The registry keeps the records that the language
// modules registered, lists them in the fixed binding order of the fifteen
// programs at the first lookup, and binds each once when a request first
// needs it (late callers wait for it).
//
// Rules are entered in two ways: by rule record (rvm_run_rule, which holds
// the thread's outermost landing while the outermost rule of an instance
// runs) and by link-table index (rvm_call_<n>, which converts the argument
// words to addresses where the entry's mask says so). Link entries and
// rule entries are typed adapters made from the real functions at compile
// time (rvm_call.h), so no function is ever called through a pointer of
// another type.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Runtime/memory/pvv_context.h"

struct rvm_lang;

// A link-table entry: an adapter that calls one runtime operation or rule
// stub with its own parameter types. args holds 25 words already converted
// by the mask (an address where the mask bit is set, else the word); the
// adapter reads as many as its function takes and returns the result
// widened to a word (a host pointer when the function returns one).
typedef uintptr_t (*rvm_link_fn)(const uintptr_t* args);

// A rule record's entry (trampoline): instance, argument words in natural
// order (word 0 the instance's own offset, then the parameters), count.
// Missing parameters are read as 0.
typedef int32_t (*rvm_rule_entry)(void* instance, const uint32_t* words, int32_t count);

struct rvm_rule {
  const char* name;
  rvm_rule_entry entry;
};

// A store of module data: {address, size}; a list ends with a null address.
struct rvm_store {
  const void* address;
  uint64_t size;
};

// One entry per compound (token-variable) global: its stream and record size.
struct rvm_compound {
  int32_t type;
  int32_t size;
};

typedef void (*rvm_instance_fn)(void* instance);
// Module set-up functions answer 0, or -2 when the arena had no room; a
// failure makes the instance's construction fail as a whole.
typedef int (*rvm_instance_new_fn)(void* instance);
typedef int32_t (*rvm_entry_point)(void* instance);

// The language record, fields in their fixed order. "bind" marks the fields
// that the program's binder writes; the others are fixed with the program.
struct rvm_lang {
  const char* module_name;
  const char* display_name;
  int32_t id;                  // bind: major * 65536 + minor
  const char* library_name;    // bind
  int32_t instance_size;       // bind: bytes of an instance body
  uintptr_t reserved_a[3];
  const rvm_link_fn* link;     // entry 0 is null
  const int32_t* argmask;      // bit k: argument k+1 is an offset; bit 31: result is an address
  const char* const* link_names;
  const void* const* symbols;  // addresses inside the stores
  int32_t symbol_count;        // bind
  const rvm_rule* rules;
  int32_t rule_count;          // bind
  int32_t module_constant;     // read by nothing in the runtime
  uintptr_t reserved_b[2];
  const rvm_store* const_stores;
  const rvm_store* authored_stores;
  const void* code_points;
  int32_t code_point_count;    // bind
  uint32_t** symbol_ref;       // receives the arena table of symbol offsets
  void* stream_table;          // the program's stream declarations
  void (*stream_sizes)(rvm_lang* record);
  const uint8_t* layout_codes;
  int32_t layout_count;        // bind
  const rvm_compound* compounds;
  rvm_instance_new_fn link_new;
  rvm_instance_fn link_delete;
  rvm_instance_new_fn set_dict_new;
  rvm_instance_fn set_dict_delete;
  rvm_instance_new_fn act_dict_new;
  rvm_instance_fn act_dict_delete;
  rvm_entry_point proc_start;
  rvm_entry_point proc_end;
  rvm_entry_point proc_flush;
  rvm_entry_point proc_process_sentences;
  rvm_entry_point proc_process_remaining;
  rvm_entry_point proc_main;
  const unsigned char* ini_text;  // bind: the default configuration text
  int32_t ini_size;               // bind
  int32_t send_changed;           // 1 in every record
};

namespace rvm {

// Dialect ids of the fifteen programs, in binding order.
inline constexpr int32_t kBindingOrder[15] = {
    0x10000,  // US English
    0x40000,  // German
    0x70000,  // Brazilian Portuguese
    0x90000,  // Finnish
    0x10001,  // UK English
    0x20000,  // Castilian Spanish
    0x20001,  // Mexican Spanish
    0x30000,  // French
    0x30001,  // Canadian French
    0x50000,  // Italian
    0x80000,  // Japanese
    0xA0000,  // Korean
    0x60000,  // Mandarin
    0x60001,  // Taiwan Mandarin
    0x120000, // Greek
};

constexpr std::size_t kInstancePrefix = 16;
constexpr int kMaxStoreCopies = 2048;
constexpr int kMaxTableCopies = 16;

// Makes rec the language in force for the life of the scope and restores
// the previous one afterwards, however the scope is left.
class LangScope {
 public:
  explicit LangScope(const rvm_lang* rec);
  ~LangScope();
  LangScope(const LangScope&) = delete;
  LangScope& operator=(const LangScope&) = delete;

 private:
  const rvm_lang* saved_;
};

}  // namespace rvm

extern "C" {

// Registers a record, the binder that completes it and the dialect id it
// is bound for. Binders run in the fixed binding order of their dialects
// (programs outside the fifteen after them, in registration order) when
// the list is made, since one binding may copy a record bound before it.
// Records registered after the first lookup are refused (-1): the list is
// made once. 0 when accepted; registering the same record again is
// accepted and ignored.
int rvm_lang_register(rvm_lang* record, void (*bind)(rvm_lang* record), int32_t dialect);

// Registers a record whose binding waits until a request needs it:
// describe writes what the list and the configuration text read of it
// (names, id, library name, configuration text) without reading its
// rules or data, and runs when the list is made; bind completes the rest
// the first time the record is looked up by id, bound for, or given an
// instance. bind never changes what describe wrote. A binding that fails
// leaves the record listed with no instance size: no lookup by id finds
// it and no instance can be made. Results as rvm_lang_register.
int rvm_lang_register_described(rvm_lang* record, void (*describe)(rvm_lang* record), void (*bind)(rvm_lang* record),
                                int32_t dialect);

// Binds every registered record once per process and builds the language
// list. Concurrent callers wait for what another thread is binding.
void rvm_lang_bind_all();

// The record registered for a dialect, bound first when it was not yet
// (a binder that completes its record from another calls it to bind that
// one); null when none is registered or it could not be bound.
rvm_lang* rvm_lang_bound_for(int32_t dialect);

// The record registered for a dialect with its description written, not
// bound; null when none is registered or it has no id.
rvm_lang* rvm_lang_described_for(int32_t dialect);

// Binds a registered record once (a thread that arrives while another
// binds it waits) and answers 1 when it is bound and can be used, 0 when
// its binding failed. A record outside the registry answers 1: there is
// nothing to bind.
int rvm_lang_bind(rvm_lang* record);

// 1 when the registered record has been bound, without binding it or
// closing registration.
int rvm_lang_is_bound(const rvm_lang* record);

// The null-terminated list of registered records in binding order: the
// described ones as described, the others once bound; a record left
// without an id (a program that could not be bound or described) is not
// on it.
rvm_lang* const* rvm_languages();

// The listed record of the id, bound first; null when there is none or
// its binding failed.
rvm_lang* rvm_lang_by_id(int32_t id);
void* rvm_lang_alloc(rvm_lang* record);
void rvm_lang_free(void* instance);
rvm_lang* rvm_lang_of(const void* instance);
[[noreturn]] void rvm_lang_none();
// The language in force; fatal when there is none.
const rvm_lang* rvm_lang_in_force();

void rvm_low_region(const void* source, std::size_t length);
void* rvm_low_at(const void* address);
void* rvm_low_copy(const void* source, std::size_t length);
void rvm_syms_bind();

int32_t rvm_run_rule(void* instance, const rvm_rule* rule, const uint32_t* words, int32_t count);

int32_t rvm_call_1(int32_t index, const uint32_t* words, int32_t count);
int32_t rvm_call_2(int32_t index, const uint32_t* words, int32_t count);
int32_t rvm_call_3(int32_t index, const uint32_t* words, int32_t count);
int32_t rvm_call_4(int32_t index, const uint32_t* words, int32_t count);
int32_t rvm_call_5(int32_t index, const uint32_t* words, int32_t count);
int32_t rvm_call_6(int32_t index, const uint32_t* words, int32_t count);
int32_t rvm_call_7(int32_t index, const uint32_t* words, int32_t count);
int32_t rvm_call_9(int32_t index, const uint32_t* words, int32_t count);
int32_t rvm_call_11(int32_t index, const uint32_t* words, int32_t count);
int32_t rvm_call_14(int32_t index, const uint32_t* words, int32_t count);
int32_t rvm_call_19(int32_t index, const uint32_t* words, int32_t count);
int32_t rvm_call_25(int32_t index, const uint32_t* words, int32_t count);
}

namespace rvm {
// rvm_lang_in_force, inline: the chart reads its stream declarations
// through it on every field access.
// The overload taking the thread's context serves code that has it at
// hand (a rule run keeps it), sparing the thread-local lookup.
inline const rvm_lang* lang_in_force(const pvv_thread_ctx& t) {
  const rvm_lang* lang = t.rvm_lang_current;
  if (lang == nullptr) [[unlikely]]
    rvm_lang_none();
  return lang;
}
inline const rvm_lang* lang_in_force() { return lang_in_force(pvv_tls); }

// The common form of the link calls: n arguments taken last first from the
// count words (missing ones 0), converted by the mask, passed to entry.
int32_t call_entry(rvm_link_fn entry, int32_t mask, const uint32_t* words, int32_t count, int n);

// Completes record as a copy of the bound record from, keeping what its
// description wrote (names, id, library name, configuration text): a
// record listed before it is bound is never seen with another's names.
void complete_from(rvm_lang* record, const rvm_lang& from);

// Binds the data symbols of lang (rvm_syms_bind without needing it in
// force). With fatal false, an arena without room answers false instead of
// stopping the process, so that an instance construction can fail softly.
bool syms_bind(const rvm_lang* lang, bool fatal);
}  // namespace rvm
