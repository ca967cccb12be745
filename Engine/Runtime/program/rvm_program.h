// Rule programs: manifests, shared rule bodies and binding.
//
// Several programs run the same rule bodies over different stream schemas,
// value orders and global layouts. A rule body is therefore written once,
// against names: it declares what it needs (streams, fields, values,
// globals, literals and stream lists, sets, dictionaries and actions, and
// the rules it calls; rvm_form.h writes the list), and each program that
// binds it resolves those names against its own manifest when the program
// is bound, through hash maps, however many names a body has. The body reads the resolved numbers from its binding, never a
// program's numbers directly, and a call by name reaches the binding
// program's own rule of that name. A program that lacks something a bound
// body needs fails to bind, with the missing names; it never runs.
//
// The manifest is the one description of a program: its rule table, link
// entries, globals (one canonical name each, with the aliases other
// programs use for the same role), streams and data symbols. Binding turns
// it into the record's link table, argument masks, link names, layout
// codes, compound table and symbol table; the rule table, rule stubs and
// bindings come from the program's declaration list (rvm_form.h), so
// nobody types table rows twice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_call.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_lang.h"

namespace rvm {

struct FieldDecl {
  const char* name;
  const char* const* values;  // enumerated values in the program's order; null for numeric fields
  int value_count;
};

struct StreamDecl {
  const char* name;
  const FieldDecl* fields;
  int field_count;
};

struct GlobalDecl {
  const char* name;             // the canonical name of the role
  uint8_t code;                 // layout code (kCodePointer, ...)
  const char* stream;           // compounds: the stream of the token variable
  int32_t size;                 // compounds: record bytes; 0: those of the stream in the chart's
                                // declaration (the record's stream table, in manifest order)
  const char* const* aliases;   // other names of the same role, null-terminated (or null)
};

struct LinkDecl {
  const char* name;
  rvm_link_fn fn;
  int32_t mask;
};

struct SymbolDecl {
  const char* name;
  const void* address;  // inside one of the program's stores
  int32_t count;        // elements: values of a literal, streams of a list
  const char* stream;   // literals: the stream whose values they hold
  const char* file;     // where the data text declared it (null: not from one)
  int line;
};

// What a rule body needs, by name. Names are written as in the data and
// the manifests:
//   Stream  "word"              Field   "phone.stress"
//   Value   "word.category=wh"  Global  "break_priority" (code: its kind)
//   Rule    "insert_dur"        Symbol  "wh_word.lit3" (a literal or list)
//   Family  "PL85..PL100"       (the symbols PL85, PL86, ... PL100), or
//           "x.hydro x.thermo"  (a list: the symbols named, in that order)
//   Set     "root_p3"           Dictionary "abbreviations"
//   Action  "abbreviations:expand" (an action of a dictionary, by name)
//   TokenField "cur_phrase.type" (a field of a token-variable global)
//   Table   "nuclear_tones"     (a value table, with the rows and columns
//                               the body reads: its shape)
enum class NeedKind : uint8_t { Stream, Field, Value, Global, Rule, Symbol, Family, Set, Dictionary, Action, TokenField, Table };

// Value tables: tables of numbers kept in the program's data, whose rows
// are named by role ("after_w") and whose columns by name ("t1"). A body
// declares the rows and columns it reads (its shape, rvm_handles.h); the
// binding finds each by name, so that the body reads a row by its role
// and another program gives the same roles other values in its own data.

// How a cell of a value table changes what it applies to: a plain number
// is a value (the "set" of a change list), "-" gives none, and the
// operations move a value by a signed amount, unconditionally, only while
// it is positive, or only while it is at least a bound.
enum class CellOp : uint8_t { none, value, add, add_if_positive, add_if_at_least };

// A cell as the data gives it; an empty cell ("-") reads as kNoValue.
struct TableCell {
  CellOp op = CellOp::none;
  int16_t value = 0;
  int16_t bound = 0;
};
inline constexpr int16_t kNoValue = -32768;

// What a column of a body's shape holds: one number per row (a plain
// number or "-"), one cell per row (any cell), or, as the last column, a
// list of numbers of any length (the rest of the row).
enum class ColumnKind : uint8_t { value, cell, list };

struct TableColumn {
  ColumnKind kind;
  const char* name;
};

// The rows (by role) and columns (by name) a body reads of a table.
struct TableShape {
  const TableColumn* columns;
  int column_count;
  const char* const* rows;
  int row_count;
};

// A value table of the program's data: its column names (a list column's
// name ends in "..."), then its rows, each a role and its cells (one per
// fixed column, then the list's numbers).
struct TableRowDecl {
  const char* role;
  const TableCell* cells;
  int32_t cell_count;
  int line;
};
struct TableDecl {
  const char* name;
  const char* const* columns;
  int column_count;
  bool ends_in_list;  // the last column is a list
  const TableRowDecl* rows;
  int row_count;
  const char* file;
  int line;
};

struct Need {
  NeedKind kind;
  const char* name;
  uint8_t code;                       // globals: the layout code the body expects
  const TableShape* shape = nullptr;  // tables: the rows and columns the body reads
};

// A named number of the program's data: a set's or dictionary's number,
// an action's code ("dictionary:action").
struct NumberDecl {
  NeedKind kind;  // Set, Dictionary or Action
  const char* name;
  int32_t number;
  const char* file;
  int line;
};

// A value table need resolved: the program's table, and in it the index
// of each row and of each column of the body's shape.
struct TablePlaces {
  const TableDecl* decl = nullptr;
  std::vector<int32_t> rows;
  std::vector<int32_t> columns;
};

// One need resolved for one program.
struct Resolved {
  int32_t number = -1;  // stream, field or value number, global handle, symbol index, set, dictionary, action code
  int32_t stream = -1;  // fields, values, literals and token globals: the stream
  int32_t field = -1;   // values: the field
  int32_t count = 0;    // symbols: the elements
  union {
    const rvm_rule* rule = nullptr;  // rules
    // Tables, while the body's view is made (binding clears it): where
    // the shape's rows and columns are.
    const TablePlaces* table;
  };
  int32_t first = 0;               // families: the number of the first member (lists: 0)
  std::vector<Resolved> members;   // families: one per member, in number (lists: name) order
};

// One rule body bound for one program: the typed view made from its needs
// resolved. The resolved needs themselves (in need order) are kept only for
// a body without a view; a view holds all its body reads.
struct Bound {
  std::vector<Resolved> item;
  std::shared_ptr<const void> view;
  bool ready = false;
};

struct SharedRule;
using SharedBody = int32_t (*)(void* instance, const Bound& bound, const uint32_t* words, int32_t count);
// Makes the body's typed view from its resolved needs; null, with error
// set, when they do not fit the view.
using ViewMaker = std::shared_ptr<const void> (*)(const Bound& bound, std::string* error);

struct SharedRule {
  const char* name;
  const Need* needs;
  int need_count;
  SharedBody body;
  int param_count = 0;
  ViewMaker make_view = nullptr;
};

// Holds a T that is never destroyed. A detached engine thread may still be
// running rules while the process exits and destroys its statics; a
// function-local static takes `*new T` for this, but a slot whose address
// must be a constant cannot.
template <class T>
union Lasting {
  T value;
  constexpr Lasting() : value{} {}
  ~Lasting() {}
};

// The binding of shared rule R in program P (P is a tag type, one per
// program). Written once when P is bound, read by P's entry of R.
template <const SharedRule& R, class P>
struct BoundSlot {
  static inline Lasting<Bound> kept{};
  static constexpr Bound& value = kept.value;
};

// The bindings of a whole rule table, one per row (P::rule_count rows):
// one object for the program rather than one per rule, so that starting a
// process registers a single exit handler for them instead of one each.
template <class P>
struct ProgramBounds {
  static constinit inline Lasting<Bound[P::rule_count]> kept{};
};

// Where shared rule R's binding in P lives: row I of P's table when the
// row is known (a declaration list), else a slot of R's own.
template <const SharedRule& R, class P, int I = -1>
constexpr Bound& bound_slot() {
  if constexpr (I < 0)
    return BoundSlot<R, P>::value;
  else
    return ProgramBounds<P>::kept.value[I];
}

// P's rule-table entry for shared rule R.
template <const SharedRule& R, class P, int I = -1>
int32_t shared_entry(void* instance, const uint32_t* words, int32_t count) {
  return R.body(instance, bound_slot<R, P, I>(), words, count);
}

struct SharedBinding {
  const SharedRule* rule;
  Bound* slot;
};

template <const SharedRule& R, class P, int I = -1>
constexpr SharedBinding bind_shared() {
  return {&R, &bound_slot<R, P, I>()};
}

// The rule stub of entry I of rule table Rules, taking the instance offset
// and K parameter offsets: packs them and runs the rule by its record.
template <const auto& Rules, int I, int K>
struct Stub {
  static uintptr_t call(const uintptr_t* args) {
    uint32_t words[K + 1];
    for (int i = 0; i <= K; ++i) words[i] = static_cast<uint32_t>(args[i]);
    return static_cast<uintptr_t>(static_cast<uint32_t>(rvm_run_rule(pvv::at(words[0]), &Rules[I], words, K + 1)));
  }
};

template <const auto& Rules, int I, int K>
constexpr LinkDecl stub_entry() {
  return {Rules[I].name, &Stub<Rules, I, K>::call, 0};
}

// A link entry of a runtime operation or native function; the mask follows
// from its parameter types.
template <auto Fn>
constexpr LinkDecl op_entry(const char* name) {
  return {name, link_entry<Fn>(), argmask<Fn>()};
}


// What stands behind a row of a rule table (rvm_form.h).
enum class RowKind : uint8_t;

// A row of its parent's declaration list that a program over another
// leaves out, with the reason its row gives.
struct RowDrop {
  const char* name;
  const char* reason;
};

struct Manifest {
  int32_t id;
  const char* library_name;
  int32_t instance_size;
  const StreamDecl* streams;
  int stream_count;
  const GlobalDecl* globals;
  int global_count;
  const rvm_rule* rules;
  int rule_count;
  const LinkDecl* links;  // link entries 1..link_count; entry 0 stays empty
  int link_count;
  const SharedBinding* shared;
  int shared_count;
  const SymbolDecl* symbols;
  int symbol_count;
  const unsigned char* ini_text;
  int32_t ini_size;
  // Named numbers of the program's data (sets, dictionaries, actions).
  const NumberDecl* numbers = nullptr;
  int number_count = 0;
  // Rule stubs: the link entries before those of links.
  const LinkDecl* stubs = nullptr;
  int stub_count = 0;
  // Value tables of the program's data.
  const TableDecl* tables = nullptr;
  int table_count = 0;
  // What stands behind each row of the rule table, one per rule (null for
  // a manifest not made from a declaration list), so that anything holding
  // the manifest can tell the rows not written yet from the bound ones.
  const RowKind* kinds = nullptr;
  // The rows its parent's list has and the program dropped: a body that
  // calls one is not bound, and binding says why the rule is gone.
  const RowDrop* dropped = nullptr;
  int dropped_count = 0;
};

// The tables a manifest turns into; they live as long as the record.
struct ProgramTables {
  std::vector<rvm_link_fn> link;
  std::vector<int32_t> mask;
  std::vector<const char*> link_names;
  std::vector<const void*> symbols;
  std::vector<uint8_t> codes;
  std::vector<rvm_compound> compounds;
  // Names that the bodies reached through an alias. A program reaches
  // thousands of them, so each is kept as its three names and written out
  // ("rule: name is canonical") only when asked for.
  struct AliasNote {
    const char* rule;
    std::string_view name;
    const char* canonical;
    std::string text() const;
  };
  std::vector<AliasNote> aliases;
};

// Binds a program: resolves every shared body's needs against the
// manifest, then completes the record from it. On failure the record is
// left unbound (id 0, instance size 0: no lookup finds it, no instance can
// be made) and error names what was missing.
bool bind_program(const Manifest& m, rvm_lang* record, ProgramTables& tables, std::string* error);

// The manifest a record was bound from, so that a tool can reach any bound
// program by the names of its rules, globals and streams; null for a
// record that is not bound. The manifest's tables are the program's own
// and live as long as it.
const Manifest* program_manifest(const rvm_lang* record);
// A record that is a copy of a bound program's record under names of its
// own (Greek, spoken by the Castilian program) reaches that program's
// manifest through program_manifest too.
void share_program_manifest(const rvm_lang* copy, const rvm_lang* bound);
// The bound record such a copy shares its program with; null for a record
// that is no copy.
const rvm_lang* shared_program_record(const rvm_lang* copy);
// The record last bound from a manifest with m's globals; null when none is.
const rvm_lang* program_record(const Manifest& m);

// The manifest's view of a chart stream table: stream names, field names
// and the value names of enumerated fields, so a program declares its
// streams once. out owns the field lists the streams point to.
struct StreamNames {
  std::vector<StreamDecl> streams;
  std::vector<std::vector<FieldDecl>> fields;
};
void stream_names(const rvm_stream_decl* table, int count, StreamNames* out);

// Name lookups in a manifest; -1 when absent.
int stream_number(const Manifest& m, const char* stream);
int field_number(const Manifest& m, const char* stream, const char* field);
int value_number(const Manifest& m, const char* stream, const char* field, const char* value);
// A global handle: (layout code << 24) | index among the globals of that
// code; -1 when absent.
int32_t global_handle(const Manifest& m, const char* name);

// The handles of a manifest's globals by their names and aliases in one
// open-addressed table, for a caller that looks up many (global_handle
// walks every global for each name). Answers as global_handle does;
// `canonical` is the global's own name when the name looked up is an alias
// of it, else null.
class GlobalHandles {
 public:
  struct Entry {
    int32_t handle;
    const char* canonical;
  };
  explicit GlobalHandles(const Manifest& m);
  // Null when absent.
  const Entry* find(std::string_view name) const;
  int32_t operator()(const char* name) const;

 private:
  struct Slot {
    std::string_view name;
    Entry entry{-1, nullptr};
    bool used = false;
  };
  // The slot of the name, or the free one where it would go.
  std::size_t place(std::string_view name) const;
  void add(std::string_view name, Entry entry);
  std::vector<Slot> slots_;
};

// The value of a global (its cell + 4, or + 2 for a short) from its handle:
// the layout code in the top byte, the index among the globals of that kind
// below. global_value_of<C> is the entry of global k of layout code C: a
// view's handle knows its code when it is compiled (binding holds the
// global to it), so its reads take no switch and no call, which the
// compiler would not spare them at the rule programs' optimisation.
template <uint8_t C>
inline void* global_value_of(void* instance, int32_t k) {
  if constexpr (C == kCodePointer) return pointer_table(instance)[k].value;
  else if constexpr (C == kCodeReal) return real_table(instance)[k].value;
  else if constexpr (C == kCodeShort) return short_table(instance)[k].value;
  else if constexpr (C == kCodeInteger) return integer_table(instance)[k].value;
  else if constexpr (C == kCodeCompound) return compound_table(instance)[k].storage;
  else return nullptr;
}
inline uint8_t global_code(int32_t handle) { return static_cast<uint8_t>(static_cast<uint32_t>(handle) >> 24); }
inline void* global_value(void* instance, int32_t handle) {
  const int32_t k = handle & 0xFFFFFF;
  switch (global_code(handle)) {
    case kCodePointer: return global_value_of<kCodePointer>(instance, k);
    case kCodeReal: return global_value_of<kCodeReal>(instance, k);
    case kCodeShort: return global_value_of<kCodeShort>(instance, k);
    case kCodeInteger: return global_value_of<kCodeInteger>(instance, k);
    case kCodeCompound: return global_value_of<kCodeCompound>(instance, k);
    default: return nullptr;
  }
}

// Access for shared bodies and native code.
inline int16_t get_short(void* instance, int32_t handle) { return pvv::load<int16_t>(global_value(instance, handle)); }
inline void set_short(void* instance, int32_t handle, int16_t v) { pvv::store<int16_t>(global_value(instance, handle), v); }
inline int32_t get_int(void* instance, int32_t handle) { return pvv::load<int32_t>(global_value(instance, handle)); }
inline void set_int(void* instance, int32_t handle, int32_t v) { pvv::store<int32_t>(global_value(instance, handle), v); }

// Calls a rule the way one rule calls another: directly, without a new
// landing or owner, with the instance offset and parameter offsets.
template <class... P>
int32_t call_rule(const rvm_rule* rule, void* instance, P... params) {
  const uint32_t words[] = {pvv::ref(instance), static_cast<uint32_t>(params)...};
  return rule->entry(instance, words, static_cast<int32_t>(sizeof...(P) + 1));
}

}  // namespace rvm
