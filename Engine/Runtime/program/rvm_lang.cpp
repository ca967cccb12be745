// Language records, their registry and binding, the store copies of the
// language data, the language in force, and rule dispatch.
#include "Engine/Runtime/program/rvm_lang.h"

#include <atomic>
#include <cstddef>
#include <cstring>
#include <mutex>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/memory/pvv_fatal.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_call.h"

namespace {

// ---------------------------------------------------------------------------
// Registry. Registration happens before the first lookup (language modules
// register at start-up) and closes there. A record registered with a
// description is listed from it and bound only when a request first needs
// it; one registered without is bound when the list is made. Each record
// binds once, under its own std::call_once, so a thread that uses a
// language while another binds it waits until the record is complete
// instead of reading a half-bound one, and two languages bind side by side.

constexpr int kMaxRegistered = 64;

struct Registered {
  rvm_lang* record;
  void (*bind)(rvm_lang*);
  void (*describe)(rvm_lang*);  // null: bound when the list is made
  int32_t dialect;
  std::once_flag described;
  std::once_flag bound_once;
  std::atomic<bool> bound{false};  // the binder ran and left a record that can be used
};

std::mutex g_reg_mu;
Registered g_registered[kMaxRegistered];
int g_registered_count = 0;  // fixed once g_closed is set
bool g_closed = false;       // under g_reg_mu; set at the first lookup
std::once_flag g_list_once;
rvm_lang* g_list[kMaxRegistered + 1];

int binding_rank(int32_t id) {
  for (int i = 0; i < 15; ++i)
    if (rvm::kBindingOrder[i] == id) return i;
  return 15;  // programs outside the fifteen (test programs) come last
}

// Closes registration and answers how many records there are; entries
// below that count no longer change but for their flags.
int close_registry() {
  std::lock_guard<std::mutex> lock(g_reg_mu);
  g_closed = true;
  return g_registered_count;
}

// The entries in binding order (a binder may copy a record bound before it).
struct Order {
  int count = 0;
  int index[kMaxRegistered];
};

const Order& binding_order() {
  static const Order order = [] {
    Order o;
    const int n = close_registry();
    for (int rank = 0; rank <= 15; ++rank)
      for (int i = 0; i < n; ++i)
        if (binding_rank(g_registered[i].dialect) == rank) o.index[o.count++] = i;
    return o;
  }();
  return order;
}

void describe_entry(Registered& e) {
  std::call_once(e.described, [&e] {
    if (e.describe != nullptr) e.describe(e.record);
  });
}

bool bind_entry(Registered& e) {
  describe_entry(e);
  std::call_once(e.bound_once, [&e] {
    if (e.bind != nullptr) e.bind(e.record);
    e.bound.store(e.record->id != 0 && (e.describe == nullptr || e.record->instance_size > 0),
                  std::memory_order_release);
  });
  return e.bound.load(std::memory_order_acquire);
}

// The list: described records as their description has them, the others
// once bound; a record left without an id is not on it.
void make_list() {
  std::call_once(g_list_once, [] {
    const Order& o = binding_order();
    int k = 0;
    for (int j = 0; j < o.count; ++j) {
      Registered& e = g_registered[o.index[j]];
      if (e.describe != nullptr)
        describe_entry(e);
      else
        bind_entry(e);
      if (e.record->id != 0) g_list[k++] = e.record;
    }
    g_list[k] = nullptr;
  });
}

Registered* entry_for_dialect(int32_t dialect) {
  const int n = close_registry();
  for (int i = 0; i < n; ++i)
    if (g_registered[i].dialect == dialect) return &g_registered[i];
  return nullptr;
}

Registered* entry_for_record(const rvm_lang* record) {
  const int n = close_registry();
  for (int i = 0; i < n; ++i)
    if (g_registered[i].record == record) return &g_registered[i];
  return nullptr;
}

// ---------------------------------------------------------------------------
// Store copies. The tables are process-wide; the first instance of each
// language fills them, and instances may be made on several threads, so
// every access is under one lock.

struct StoreCopy {
  const unsigned char* source;
  std::size_t length;
  unsigned char* copy;
};

struct TableCopy {
  const void* source;
  std::size_t length;
  void* copy;
};

std::mutex g_low_mu;
StoreCopy g_stores[rvm::kMaxStoreCopies];
int g_store_count = 0;
TableCopy g_tables[rvm::kMaxTableCopies];
int g_table_count = 0;

// Copies one store; false when the arena had no room (fatal when asked).
bool low_region_locked(const void* source, std::size_t length, bool fatal) {
  if (source == nullptr || length == 0) return true;
  const auto* src = static_cast<const unsigned char*>(source);
  for (int i = 0; i < g_store_count; ++i)
    if (g_stores[i].source == src && g_stores[i].length == length) return true;
  if (g_store_count > rvm::kMaxStoreCopies - 1)
    pvv_fatal("pvv: more stores of language data than there is room to copy\n");
  const std::size_t rounded = (length + 15) & ~static_cast<std::size_t>(15);
  auto* copy = static_cast<unsigned char*>(pvv_arena_alloc(rounded));
  if (copy == nullptr) {
    if (fatal) pvv_fatal("pvv: no room to copy %lu bytes of %s\n", static_cast<unsigned long>(rounded), "the language");
    return false;
  }
  std::memcpy(copy, src, length);
  std::memset(copy + length, 0, rounded - length);
  g_stores[g_store_count++] = {src, length, copy};
  return true;
}

unsigned char* low_at_locked(const void* address) {
  if (address == nullptr) return nullptr;
  const auto* p = static_cast<const unsigned char*>(address);
  for (int i = 0; i < g_store_count; ++i) {
    const StoreCopy& s = g_stores[i];
    if (p >= s.source && p < s.source + s.length) return s.copy + (p - s.source);
  }
  // An address just past a store stays just past its copy.
  for (int i = 0; i < g_store_count; ++i) {
    const StoreCopy& s = g_stores[i];
    if (s.source + s.length == p) return s.copy + s.length;
  }
  pvv_fatal("pvv: %p is in the program and in none of the stores copied out of it\n", address);
}

bool copy_store_list_locked(const rvm_store* list, bool fatal) {
  if (list == nullptr) return true;
  for (const rvm_store* s = list; s->address != nullptr; ++s)
    if (!low_region_locked(s->address, static_cast<std::size_t>(s->size), fatal)) return false;
  return true;
}

}  // namespace

namespace rvm {

LangScope::LangScope(const rvm_lang* rec) : saved_(pvv_tls.rvm_lang_current) { pvv_tls.rvm_lang_current = rec; }
LangScope::~LangScope() { pvv_tls.rvm_lang_current = saved_; }

bool syms_bind(const rvm_lang* lang, bool fatal) {
  std::lock_guard<std::mutex> lock(g_low_mu);
  if (lang->symbol_ref == nullptr) return true;
  if (*lang->symbol_ref != nullptr) return true;
  if (!copy_store_list_locked(lang->const_stores, fatal)) return false;
  if (!copy_store_list_locked(lang->authored_stores, fatal)) return false;
  const int32_t count = lang->symbol_count > 0 ? lang->symbol_count : 0;
  const std::size_t size = static_cast<std::size_t>(count) * 4;
  // An empty table still needs a block, so that the slot shows the binding.
  auto* table = static_cast<uint32_t*>(pvv_arena_calloc(1, size == 0 ? 4 : size));
  if (table == nullptr) {
    if (fatal) pvv_fatal("pvv: no room to copy %lu bytes of %s\n", static_cast<unsigned long>(size), "the symbol table");
    return false;
  }
  for (int32_t i = 0; i < count; ++i) {
    const void* sym = lang->symbols == nullptr ? nullptr : lang->symbols[i];
    table[i] = sym == nullptr ? 0 : pvv_ref_checked(low_at_locked(sym));
  }
  *lang->symbol_ref = table;
  return true;
}

void complete_from(rvm_lang* record, const rvm_lang& from) {
  // The description's fields are the first four and the configuration
  // text with its size; everything between and after them is the binding's.
  static_assert(offsetof(rvm_lang, instance_size) == offsetof(rvm_lang, library_name) + sizeof(const char*));
  static_assert(offsetof(rvm_lang, send_changed) == offsetof(rvm_lang, ini_size) + sizeof(int32_t));
  auto* to = reinterpret_cast<unsigned char*>(record);
  const auto* src = reinterpret_cast<const unsigned char*>(&from);
  const std::size_t bound_from = offsetof(rvm_lang, instance_size);
  std::memcpy(to + bound_from, src + bound_from, offsetof(rvm_lang, ini_text) - bound_from);
  std::memcpy(to + offsetof(rvm_lang, send_changed), src + offsetof(rvm_lang, send_changed),
              sizeof(rvm_lang) - offsetof(rvm_lang, send_changed));
}

int32_t call_entry(rvm_link_fn entry, int32_t mask, const uint32_t* words, int32_t count, int n) {
  uintptr_t args[kMaxLinkArgs] = {};
  if (count < 0 || words == nullptr) count = 0;
  if (n > kMaxLinkArgs) n = kMaxLinkArgs;
  const auto m = static_cast<uint32_t>(mask);
  for (int k = 1; k <= n; ++k) {
    const uint32_t w = count - k >= 0 ? words[count - k] : 0;
    if (m & (1u << (k - 1)))
      args[k - 1] = reinterpret_cast<uintptr_t>(pvv::at(w));
    else
      args[k - 1] = w;
  }
  const uintptr_t r = entry(args);
  if (mask < 0) return static_cast<int32_t>(pvv_ref_checked(reinterpret_cast<const void*>(r)));
  return static_cast<int32_t>(static_cast<uint32_t>(r));
}

}  // namespace rvm

namespace {

int32_t link_call(int n, int32_t index, const uint32_t* words, int32_t count) {
  const rvm_lang* lang = rvm::lang_in_force();
  const rvm_link_fn fn = lang->link[index];
  // Entry 0 and stubs a program left empty have no function; calling one is
  // a fault of the program, stopped here rather than jumping to address 0.
  if (fn == nullptr) pvv_fatal("pvv: link entry %d of %s has no function\n", index, lang->module_name);
  return rvm::call_entry(fn, lang->argmask[index], words, count, n);
}

}  // namespace

extern "C" {

namespace {

int register_entry(rvm_lang* record, void (*bind)(rvm_lang*), void (*describe)(rvm_lang*), int32_t dialect) {
  if (record == nullptr) return -1;
  std::lock_guard<std::mutex> lock(g_reg_mu);
  for (int i = 0; i < g_registered_count; ++i)
    if (g_registered[i].record == record) return 0;
  if (g_closed || g_registered_count == kMaxRegistered) return -1;
  Registered& e = g_registered[g_registered_count++];
  e.record = record;
  e.bind = bind;
  e.describe = describe;
  e.dialect = dialect;
  return 0;
}

}  // namespace

int rvm_lang_register(rvm_lang* record, void (*bind)(rvm_lang* record), int32_t dialect) {
  return register_entry(record, bind, nullptr, dialect);
}

int rvm_lang_register_described(rvm_lang* record, void (*describe)(rvm_lang* record), void (*bind)(rvm_lang* record),
                                int32_t dialect) {
  if (describe == nullptr) return -1;
  return register_entry(record, bind, describe, dialect);
}

void rvm_lang_bind_all() {
  make_list();
  const Order& o = binding_order();
  for (int j = 0; j < o.count; ++j) bind_entry(g_registered[o.index[j]]);
}

rvm_lang* rvm_lang_bound_for(int32_t dialect) {
  Registered* e = entry_for_dialect(dialect);
  return e != nullptr && bind_entry(*e) ? e->record : nullptr;
}

rvm_lang* rvm_lang_described_for(int32_t dialect) {
  Registered* e = entry_for_dialect(dialect);
  if (e == nullptr) return nullptr;
  describe_entry(*e);
  return e->record->id != 0 ? e->record : nullptr;
}

int rvm_lang_bind(rvm_lang* record) {
  if (record == nullptr) return 0;
  Registered* e = entry_for_record(record);
  if (e == nullptr) return 1;  // a record outside the registry has nothing to wait for
  return bind_entry(*e) ? 1 : 0;
}

int rvm_lang_is_bound(const rvm_lang* record) {
  // A question, not a lookup: registration stays open.
  std::lock_guard<std::mutex> lock(g_reg_mu);
  for (int i = 0; i < g_registered_count; ++i)
    if (g_registered[i].record == record) return g_registered[i].bound.load(std::memory_order_acquire) ? 1 : 0;
  return 0;
}

rvm_lang* const* rvm_languages() {
  make_list();
  return g_list;
}

rvm_lang* rvm_lang_by_id(int32_t id) {
  if (id == 0) return nullptr;
  for (rvm_lang* const* p = rvm_languages(); *p != nullptr; ++p)
    if ((*p)->id == id) return rvm_lang_bind(*p) != 0 ? *p : nullptr;
  return nullptr;
}

void* rvm_lang_alloc(rvm_lang* record) {
  if (record == nullptr) return nullptr;
  if (rvm_lang_bind(record) == 0 || record->instance_size <= 0) return nullptr;
  // Zero-filled: unset fields of an instance read as 0.
  auto* block = static_cast<unsigned char*>(
      pvv_arena_calloc(1, static_cast<std::size_t>(record->instance_size) + rvm::kInstancePrefix));
  if (block == nullptr) return nullptr;
  pvv::store<rvm_lang*>(block, 0, record);
  pvv::store<uintptr_t>(block, 8, 0);
  return block + rvm::kInstancePrefix;
}

void rvm_lang_free(void* instance) {
  if (instance == nullptr) return;
  pvv_arena_free(static_cast<unsigned char*>(instance) - rvm::kInstancePrefix);
}

rvm_lang* rvm_lang_of(const void* instance) {
  if (instance == nullptr) return nullptr;
  return pvv::load<rvm_lang*>(static_cast<const unsigned char*>(instance) - rvm::kInstancePrefix);
}

void rvm_lang_none() { pvv_fatal("pvv: a table of the language was read with no language in force\n"); }

const rvm_lang* rvm_lang_in_force() { return rvm::lang_in_force(); }

void rvm_low_region(const void* source, std::size_t length) {
  std::lock_guard<std::mutex> lock(g_low_mu);
  low_region_locked(source, length, true);
}

void* rvm_low_at(const void* address) {
  std::lock_guard<std::mutex> lock(g_low_mu);
  return low_at_locked(address);
}

void* rvm_low_copy(const void* source, std::size_t length) {
  if (source == nullptr || length == 0) return nullptr;
  std::lock_guard<std::mutex> lock(g_low_mu);
  // A remembered copy serves only requests it is long enough for; a longer
  // request of the same source gets a copy of its own.
  for (int i = 0; i < g_table_count; ++i)
    if (g_tables[i].source == source && g_tables[i].length >= length) return g_tables[i].copy;
  void* copy = pvv_arena_alloc(length);
  if (copy == nullptr)
    pvv_fatal("pvv: no room to copy %lu bytes of %s\n", static_cast<unsigned long>(length), "a table of the language's");
  std::memcpy(copy, source, length);
  if (g_table_count < rvm::kMaxTableCopies) g_tables[g_table_count++] = {source, length, copy};
  return copy;
}

void rvm_syms_bind() { rvm::syms_bind(rvm_lang_in_force(), true); }

int32_t rvm_run_rule(void* instance, const rvm_rule* rule, const uint32_t* words, int32_t count) {
  auto& t = pvv_tls;
  const rvm_lang* const record = rvm_lang_of(instance);
  const rvm_lang* const in_force = t.rvm_lang_current;
  if (in_force == nullptr) rvm_lang_none();
  if (rule == nullptr || rule->entry == nullptr)
    pvv_fatal("pvv: %s was not written as C and this build has no bytecode to run it as\n",
              rule == nullptr || rule->name == nullptr ? "(unnamed rule)" : rule->name);
  if (record != nullptr) t.rvm_lang_current = record;

  const int mark = pvv_land_mark();
  void* const owner = t.rvm_rule_owner;
  const int32_t depth = t.rvm_rule_depth;

  // Whatever way the call is left (a return, a landing, or a jump to a
  // landing further out), the thread gets its owner, depth, landings and
  // language back.
  struct Restore {
    int mark;
    void* owner;
    int32_t depth;
    const rvm_lang* lang;
    bool outermost;
    uint64_t outer;
    ~Restore() {
      auto& c = pvv_tls;
      if (outermost) {
        if (outer != 0)
          pvv_land_outermost(outer);
        else
          pvv_land_no_outermost();
      }
      pvv_land_release(mark);
      c.rvm_rule_owner = owner;
      c.rvm_rule_depth = depth;
      c.rvm_lang_current = lang;
    }
  };

  if (owner == instance && depth > 0) {
    Restore restore{mark, owner, depth, in_force, false, 0};
    t.rvm_rule_depth = depth + 1;
    return rule->entry(instance, words, count);
  }

  if (owner != instance) {
    t.rvm_rule_owner = instance;
    t.rvm_rule_depth = 0;
  }
  const std::size_t frame_mark = pvv_frame_mark();
  const uint64_t outer = pvv_land_current_outermost();
  Restore restore{mark, owner, depth, in_force, true, outer};
  // The landing is keyed by an address of this call's own stack frame, so
  // an outermost call of another instance nested inside this one gets a
  // landing of its own.
  unsigned char context_area = 0;
  const uint64_t key = reinterpret_cast<uintptr_t>(&context_area);
  pvv_landing* landing = pvv_land_place(key);
  pvv_land_outermost(key);
  int32_t result = 0;
  bool returned = false;
  pvv_land_run(landing, [&] {
    ++pvv_tls.rvm_rule_depth;
    result = rule->entry(instance, words, count);
    --pvv_tls.rvm_rule_depth;
    returned = true;
  });
  if (!returned) {
    pvv_frame_restore(frame_mark);
    result = 0;
  }
  return result;
}

int32_t rvm_call_1(int32_t i, const uint32_t* w, int32_t c) { return link_call(1, i, w, c); }
int32_t rvm_call_2(int32_t i, const uint32_t* w, int32_t c) { return link_call(2, i, w, c); }
int32_t rvm_call_3(int32_t i, const uint32_t* w, int32_t c) { return link_call(3, i, w, c); }
int32_t rvm_call_4(int32_t i, const uint32_t* w, int32_t c) { return link_call(4, i, w, c); }
int32_t rvm_call_5(int32_t i, const uint32_t* w, int32_t c) { return link_call(5, i, w, c); }
int32_t rvm_call_6(int32_t i, const uint32_t* w, int32_t c) { return link_call(6, i, w, c); }
int32_t rvm_call_7(int32_t i, const uint32_t* w, int32_t c) { return link_call(7, i, w, c); }
int32_t rvm_call_9(int32_t i, const uint32_t* w, int32_t c) { return link_call(9, i, w, c); }
int32_t rvm_call_11(int32_t i, const uint32_t* w, int32_t c) { return link_call(11, i, w, c); }
int32_t rvm_call_14(int32_t i, const uint32_t* w, int32_t c) { return link_call(14, i, w, c); }
int32_t rvm_call_19(int32_t i, const uint32_t* w, int32_t c) { return link_call(19, i, w, c); }
int32_t rvm_call_25(int32_t i, const uint32_t* w, int32_t c) { return link_call(25, i, w, c); }

}  // extern "C"
