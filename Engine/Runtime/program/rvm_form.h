// The form in which rule programs are written: rule bodies with a use-list
// and declared parameters, and one declaration list per program.
//
// 1. The use-list. Everything a body uses from its program is named once,
//    in one list, with the kind of handle it needs (rvm_handles.h):
//
//      #define WH_WORD_USES(X)
//        X(Stream, inp, "inp")
//        X(Value, wh, "word.category=wh")
//        X(Ptr, cur_word_start, "cur_word_start")
//        X(Short, break_priority, "break_priority")
//        X(Text, lit3, "wh_word.lit3")
//        X(Rule, isit_wh, "isitWH")
//      RVM_USES(WhWordUses, WH_WORD_USES)
//
//    RVM_USES makes the struct WhWordUses (the body's typed view, one
//    handle member per row) and its need table, both from the same rows in
//    the same order, with no limit on their number. Binding checks member
//    against need, row by row, so a view can never take another row's
//    number. A body without uses takes rvm::NoUses. A body declares its
//    fence among its uses: X(Fence, phrase, "inton_phr") is the stream
//    inton_phr and also the rule's fence, X(Fences, fence, "fence_morph")
//    a stream list of the data that is; the form fences the rule with them
//    before the body starts (every rule starts with an empty fence).
//
// 2. The body: a function of the running rule, its view and its declared
//    parameters (rvm::PtrVar, ShortVar, IntVar, RealVar: the rule's local
//    copies, written back to the caller's variables when the rule
//    succeeds). It answers true when the rule succeeds:
//
//      bool question_phrase(rvm::Rule& r, const QpUses& u, rvm::PtrVar first, rvm::PtrVar last) {
//        if (!r.call(u.isit_wh, first, last)) return false;
//        return u.pause.set(r, 50);
//      }
//      RVM_SHARED(question_phrase)      // constexpr rvm::SharedRule question_phrase_rule
//
//    The frame, landing, procedure entry, get_parm per parameter (the
//    kinds come from the parameter types), the write-back and the exit are
//    the form's (run_rule). RVM_SHARED_LOCALS(name, n) gives a body n local
//    cells instead of the default 8 (r.ptr_local(), r.real_local(v), ...);
//    RVM_SHARED_AS(name, fn) makes the rule name of the body fn (one body,
//    or one template, serving several rules).
//
// 3. The declaration list of a program: one row per rule, in rule-table
//    order:
//
//      #define ENUS_RULES(X)
//        X(shared, wh_word, wh_word_rule)        a rule body
//        X(kernel, insert_dur, &insert_dur_fn)   a kernel of the runtime
//        X(function, init_vars, &init_vars)      a native function of the
//                                                program's own
//        X(empty, reset_lang_sent_vars, -)       does nothing, succeeds
//        X(todo, get_nuc_AV, -)                  not written yet: fails
//                                                loudly and is counted
//        X(shared, RvmProc_start, RvmProc_start_rule, nostub)
//                                                a rule no link-table
//                                                stub runs
//      RVM_PROGRAM(EnUs, ENUS_RULES)
//
//    RVM_PROGRAM makes, at compile time, the list's rows (EnUs_rows,
//    rvm::RowDecl), the program's tag type EnUs (rule_count, rows;
//    rvm::row_of<EnUs>("wh_word") is the row's index) and, in namespace
//    EnUs_decl, the rule table (rules), the rows' names and kinds (names,
//    kinds, has_stub), one rule stub per row that has one (stubs, link
//    entries 1..n in row order, each with the parameter count of its body
//    or kernel), the bindings (shared) and EnUs_program, which
//    rvm::with_rules puts into the program's manifest. (The rows' macro
//    arguments are written with a backslash at the end of each line, as
//    any multi-line macro.) A row may name a rule body of another file:
//    its header declares it with RVM_SHARED_DECL(name), or the list's file
//    declares every body its rows name with RVM_DECLARE_SHARED(LIST), and
//    the list needs nothing else of it, so the list's file stays small. A
//    row of such a list that names a body of the common folder
//    (Engine/Languages/common) writes its qualified name in parentheses,
//      X(shared, tok_lookup, (::lang_common::text::tok_lookup_rule))
//    and the list's file includes the header that declares it: a
//    namespace that does not enclose the body cannot declare it again.
//    RVM_ROWS and RVM_PROGRAM_TABLE are its two halves, for a list whose
//    rows other programs take (in a header of its own, EnUs_rows beside
//    what they name).
//
//    A dialect or sister program is its parent plus its differences: it
//    binds every row of the parent's list against its own record, and
//    lists only the rows it adds, replaces or drops:
//
//      #define ENGB_CHANGES(ADD, REPLACE, DROP)
//        REPLACE(shared, char_name, char_name_rule)  its own body
//        ADD(shared, UK_vals, UK_vals_rule)         a rule the parent has not
//        DROP(GA_vals, "General American vowels")   left out, and why
//      RVM_PROGRAM_OVER(EnGb, ::enus::EnUs_rows, ENGB_CHANGES)
//
//    Its table is the parent's rows in their order, a replaced row in its
//    place, a dropped one left out, then the added rows. A change naming
//    a rule the parent has not (or an addition of one it has, or two
//    changes of one row) stops the compile, naming the rule. A body that
//    calls a dropped rule is not bound: binding names the body, the rule
//    and the reason. rvm::set_entry_points<EnGb_decl::rules, EnGb> points
//    a record's six entry points at their rows.
//
//    A todo row fails (94) and names itself once per run of the instance
//    ("enus61: the rule get_nuc_AV is not built yet") on the program's
//    error log, and every run is counted (rvm::unwritten_rule_runs()); an
//    entry point of the engine starts a new run (rvm::run_entry). Empty
//    rows run in the rule envelope (rvm::rule_envelope: no frame, no
//    landing), and a program's function opens with it.
//
// Writing a rule from its description: list in the use-list every stream,
// field, value, global, literal, set, dictionary, action, value table and
// rule the description names (by the names the manifests and data give
// them);
// declare its parameters by their kinds; write its steps with the chart
// idioms of rvm::Rule (rvm_rule.h) and its decision tables as rows
// (rvm_table.h); compute with rvm::Real (rvm_real.h). Ordered alternatives
// are r.first_of, undone assignments r.test, scan retries r.search.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Engine/Runtime/program/rvm_call.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "Engine/Runtime/rules/rvm_rule.h"

// ---------------------------------------------------------------------------
// Use-lists.

#define RVM_USE_MEMBER_(kind, member, named) ::rvm::use::kind member;
#define RVM_USE_NEED_(kind, member, named) \
  ::rvm::Need{::rvm::use::kind::kKind, named, ::rvm::use::kind::kCode, ::rvm::use::shape_of<::rvm::use::kind>()},
// The visitor's name is one no use-list member takes, and the member is
// reached through this, so a member may take any name, f among them.
#define RVM_USE_VISIT_(kind, member, named) \
  rvm_use_visit_(this->member, #member, ::rvm::use::kind::kKind, ::rvm::use::kind::kCode, named);

#define RVM_USES(Name, LIST)                                                              \
  struct Name {                                                                           \
    LIST(RVM_USE_MEMBER_)                                                                 \
    ::rvm::DeclaredFence declared_fence;                                                  \
    static constexpr ::rvm::Need needs[] = {LIST(RVM_USE_NEED_)::rvm::Need{}};           \
    static constexpr int need_count = static_cast<int>(sizeof needs / sizeof needs[0]) - 1; \
    template <class F>                                                                    \
    void each([[maybe_unused]] F&& rvm_use_visit_) {                                      \
      LIST(RVM_USE_VISIT_)                                                                \
    }                                                                                     \
  }

// ---------------------------------------------------------------------------
// Value tables: the shape of a table a body reads, its columns by kind and
// name and its rows by role, each row under a name of the body's own:
//
//   #define NUCLEAR_TONE_COLUMNS(C) C(value, t1) C(value, l1) C(value, t2) C(value, l2)
//   #define NUCLEAR_TONE_ROWS(R) R(high, "H") R(low, "L") R(low_high_star, "L+H*")
//   RVM_TABLE(NuclearTones, NUCLEAR_TONE_COLUMNS, NUCLEAR_TONE_ROWS);
//
// makes the struct NuclearTones with the enum Row (high, low, ...), the
// row struct Values (int16_t t1, l1, t2, l2) and the shape; the body
// lists X(Table<NuclearTones>, tones, "nuclear_tones") and reads
// u.tones[NuclearTones::low].t2. Column kinds: value (a number, kNoValue
// for "-"), cell (an rvm::TableCell: a number or an operation), list (the
// last column: an rvm::use::TableList of the row's remaining numbers).

#define RVM_TABLE_MEMBER_(kind, name) ::rvm::use::TableMember<::rvm::ColumnKind::kind>::type name{};
#define RVM_TABLE_COLUMN_(kind, name) ::rvm::TableColumn{::rvm::ColumnKind::kind, #name},
#define RVM_TABLE_VISIT_(kind, name) f(v.name);
#define RVM_TABLE_ROW_(row, role) row,
#define RVM_TABLE_ROLE_(row, role) role,

#define RVM_TABLE(Name, COLUMNS, ROWS)                                                                   \
  struct Name {                                                                                          \
    enum Row : int { ROWS(RVM_TABLE_ROW_) row_count };                                                   \
    struct Values {                                                                                      \
      COLUMNS(RVM_TABLE_MEMBER_)                                                                         \
    };                                                                                                   \
    static constexpr ::rvm::TableColumn columns[] = {COLUMNS(RVM_TABLE_COLUMN_)};                        \
    static constexpr const char* roles[] = {ROWS(RVM_TABLE_ROLE_)};                                      \
    static constexpr ::rvm::TableShape shape = {columns, static_cast<int>(sizeof columns / sizeof columns[0]), \
                                                roles, row_count};                                       \
    template <class F>                                                                                   \
    static void each_column(Values& v, F&& f) {                                                          \
      COLUMNS(RVM_TABLE_VISIT_)                                                                          \
    }                                                                                                    \
  }

namespace rvm {

#define RVM_NO_USES_(X)
RVM_USES(NoUses, RVM_NO_USES_);

// Makes the typed view of a body from its resolved needs, checking each
// member against the need of its row.

// Binds one handle of a view to its resolved item, and adds a fence row
// to the view's declared fence.
using BindHandle = bool (*)(void* handle, const Resolved& r, DeclaredFence* fence, std::string* why);

// Checks view member i (kind, code, name) against need i of the table and
// binds its handle to the need's resolved item; why says what is wrong
// when not. Out of line: a program has some fourteen thousand members, and
// each view's binding is then a call a member.
bool bind_view_member(const Bound& b, const Need* needs, int need_count, int i, void* handle, BindHandle bind,
                      DeclaredFence* fence, const char* member, NeedKind kind, uint8_t code, const char* named,
                      std::string* why);
// Whether every need has had its member.
bool every_need_met(const Need* needs, int need_count, int members, std::string* why);

namespace detail {
// Views made by RVM_USES keep the fence their rows declare; a view written
// by hand may have none.
template <class U>
concept declares_fence = requires(U u) { u.declared_fence; };

template <class H>
bool bind_handle(void* handle, const Resolved& r, DeclaredFence* fence, std::string* why) {
  H& h = *static_cast<H*>(handle);
  if constexpr (std::is_same_v<H, use::Fence> || std::is_same_v<H, use::Fences>) {
    return h.bind(r, why) && fence->add(h, why);
  } else {
    return h.bind(r, why);
  }
}
}  // namespace detail

template <class Uses>
std::shared_ptr<const void> make_view(const Bound& b, std::string* why) {
  auto view = std::make_shared<Uses>();
  DeclaredFence* fence = nullptr;
  if constexpr (detail::declares_fence<Uses>) fence = &view->declared_fence;
  int i = 0;
  bool ok = true;
  view->each([&](auto& handle, const char* member, NeedKind kind, uint8_t code, const char* named) {
    using H = std::remove_cvref_t<decltype(handle)>;
    if constexpr (std::is_same_v<H, use::Fence> || std::is_same_v<H, use::Fences>) {
      // Dependent on H, so that it is checked only for a view that has Fence rows.
      static_assert(detail::declares_fence<Uses> || !std::is_same_v<H, H>, "a view with Fence rows keeps a declared_fence");
    }
    ok = ok && bind_view_member(b, Uses::needs, Uses::need_count, i, &handle, &detail::bind_handle<H>, fence, member,
                                kind, code, named, why);
    ++i;
  });
  if (!ok || !every_need_met(Uses::needs, Uses::need_count, i, why)) return nullptr;
  return view;
}

namespace detail {

template <class T>
constexpr bool is_param_v = std::is_same_v<T, PtrVar> || std::is_same_v<T, ShortVar> ||
                            std::is_same_v<T, IntVar> || std::is_same_v<T, RealVar>;

template <auto Fn, int Locals, class Sig = decltype(Fn)>
struct Form;

template <auto Fn, int Locals, class U, class... P>
struct Form<Fn, Locals, bool (*)(Rule&, const U&, P...)> {
  static_assert((is_param_v<P> && ...), "rule parameters are PtrVar, ShortVar, IntVar or RealVar");
  static_assert(sizeof...(P) <= kMaxRuleParams, "a rule takes at most 12 parameters");
  using Uses = U;
  static constexpr int kParams = static_cast<int>(sizeof...(P));

  template <std::size_t... I>
  static int32_t run(void* in, const U& u, const uint32_t* words, int32_t count, std::index_sequence<I...>) {
    const uint32_t arg[] = {(static_cast<int32_t>(I + 1) < count && words != nullptr ? words[I + 1] : 0u)..., 0u};
    // A missing argument has no variable to read or write back.
    for (std::size_t i = 0; i < sizeof...(P); ++i)
      if (arg[i] == 0) return pvv::kRuleFailed;
    return run_rule(in, {Param{arg[I], P::kType}...}, Locals, [&](Rule& r) {
      if constexpr (declares_fence<U>) r.fence(u.declared_fence);
      return Fn(r, u, P{r.param(static_cast<int>(I))}...);
    });
  }

  static int32_t body(void* in, const Bound& b, const uint32_t* words, int32_t count) {
    const auto* u = static_cast<const U*>(b.view.get());
    if (!b.ready || u == nullptr) pvv_fatal("pvv: a rule body runs in a program that did not bind it\n");
    return run(in, *u, words, count, std::index_sequence_for<P...>{});
  }
};

template <auto Fn, class Sig = decltype(Fn)>
struct KernelArity;
template <auto Fn, class... A>
struct KernelArity<Fn, int32_t (*)(void*, uint32_t, A...)> {
  static constexpr int value = static_cast<int>(sizeof...(A));
};

}  // namespace detail

template <auto Fn, int Locals = 8>
constexpr SharedRule shared_rule(const char* name) {
  using F = detail::Form<Fn, Locals>;
  return {name, F::Uses::needs, F::Uses::need_count, &F::body, F::kParams, &make_view<typename F::Uses>};
}

// Each makes name_rule with external linkage, so that a declaration list in
// another file can name it (RVM_SHARED_DECL in a header, or the list's own
// RVM_DECLARE_SHARED).
#define RVM_SHARED_DECL(name) extern const ::rvm::SharedRule name##_rule
#define RVM_SHARED(name) RVM_SHARED_AS(name, name)
#define RVM_SHARED_LOCALS(name, n) \
  RVM_SHARED_DECL(name);           \
  constexpr ::rvm::SharedRule name##_rule = ::rvm::shared_rule<name, n>(#name)
// The rule name whose body is a function (or template instance) of another
// name: one body serving several rules.
#define RVM_SHARED_AS(name, fn) \
  RVM_SHARED_DECL(name);        \
  constexpr ::rvm::SharedRule name##_rule = ::rvm::shared_rule<fn>(#name)

// ---------------------------------------------------------------------------
// Rule-table entries of the rows that are no rule body.

// What stands behind a row of a declaration list.
enum class RowKind : uint8_t {
  shared,    // a rule body (RVM_SHARED)
  kernel,    // a native kernel of the runtime does the rule's work
  function,  // a native function of the program's own stands for the rule
  empty,     // does nothing and succeeds
  todo,      // not written yet: fails loudly and is counted
};

// Runs of rules that are declared but not written yet, in this process.
int64_t unwritten_rule_runs();
// Counts a run of row index (rule) of the instance's program, which is not
// written yet, and names it once per run of the instance: on the program's
// error log ("errorout") once that is open for output, on standard error
// before.
void note_unwritten(void* instance, int index, const char* rule);
// One line of what the instance's program says, headed by the program's
// name: "enus61: " + text + "\n".
std::string program_line(void* instance, const std::string& text);
// Writes that line where the rules not built yet are named: on the
// program's error log once it is open for output, on standard error before.
void note_line(void* instance, const std::string& text);
// Writes that line the first time the instance's current run says it;
// true when it was written.
bool note_once(void* instance, const std::string& text);
// A new run of the instance begins (an entry point of the engine runs it):
// the rules not written yet that it reaches name themselves again.
void new_run(const void* instance);
// The instance is being deleted: what it has reported is forgotten.
void forget_runs(const void* instance);

// The envelope of a rule that is no rule body: false for a missing
// instance, an instance without its runtime state or one whose rule-error
// flag is set (the check also polls the thread's cancellation); otherwise
// it clears the pending backtrack result. Such a rule pushes no frame and
// places no landing.
bool rule_envelope(void* instance);

inline int32_t empty_entry(void* instance, const uint32_t*, int32_t) {
  return rule_envelope(instance) ? pvv::kRuleSucceeded : pvv::kRuleFailed;
}

// Runs rule as an entry point of the engine: a new run of the instance
// (new_run), with the rule's parameter words (references to variable
// cells) after the instance's own. A rule error lands at the outermost
// call, which answers 0; a run so cut short (the error flag is set when it
// ends) answers a failure, so that it never passes as done whole.
int32_t run_entry(void* instance, const rvm_rule& rule, std::initializer_list<uint32_t> params = {});
// The entry point of the engine that runs rule I of Rules so.
template <const auto& Rules, int I>
int32_t entry_wrapper(void* instance) {
  return run_entry(instance, Rules[I]);
}

// The rule stub of row I: packs the instance offset and as many parameter
// offsets as the row's rule declares (read when called, so that the rule
// may be defined in another file) and runs the rule by its record.
// The work of every row's stub, out of line: a program has a thousand
// stubs, and each is only this call with its own row.
uintptr_t run_row_stub(const rvm_rule& rule, int params, const uintptr_t* args);
template <const auto& Rules, const auto& Params, int I>
struct RowStub {
  static uintptr_t call(const uintptr_t* args) { return run_row_stub(Rules[I], Params[I], args); }
};

// One stub per row that has one, in row order. The rows' stubs are listed
// by a plain pack expansion and picked by a loop: a fold over a program's
// thousand rows would nest a thousand deep, past clang's expression limit.
template <const auto& Rules, const auto& Params, const auto& HasStub, std::size_t... I>
constexpr auto make_stubs(std::index_sequence<I...>) {
  constexpr std::size_t rows = sizeof...(I);
  constexpr std::size_t n = [] {
    std::size_t c = 0;
    for (std::size_t i = 0; i < rows; ++i) c += HasStub[i] ? 1u : 0u;
    return c;
  }();
  constexpr rvm_link_fn calls[rows + 1] = {&RowStub<Rules, Params, static_cast<int>(I)>::call..., nullptr};
  std::array<LinkDecl, n> out{};
  std::size_t k = 0;
  for (std::size_t i = 0; i < rows; ++i)
    if (HasStub[i]) out[k++] = LinkDecl{Rules[i].name, calls[i], 0};
  return out;
}

// What a declaration list makes for its program.
struct ProgramRules {
  const rvm_rule* rules;
  int rule_count;
  const LinkDecl* stubs;
  int stub_count;
  const SharedBinding* shared;
  int shared_count;
  const RowKind* kinds;   // one per row
  const bool* has_stub;   // one per row
  // The rows of the parent's list that the program dropped, with why.
  const RowDrop* dropped = nullptr;
  int dropped_count = 0;
};

// The row of the rule of that name; -1 when the program has none.
int rule_index(const ProgramRules& p, std::string_view name);
// How many rows are of that kind.
int row_count(const ProgramRules& p, RowKind kind);

// The manifest m with the rule table, stubs and bindings of p. A program
// whose rules nothing calls by link index leaves the stubs out
// (link_stubs false): its link entries are then its operations alone,
// numbered from 1.
inline Manifest with_rules(Manifest m, const ProgramRules& p, bool link_stubs = true) {
  m.rules = p.rules;
  m.rule_count = p.rule_count;
  m.stubs = link_stubs ? p.stubs : nullptr;
  m.stub_count = link_stubs ? p.stub_count : 0;
  m.shared = p.shared;
  m.shared_count = p.shared_count;
  m.kinds = p.kinds;
  m.dropped = p.dropped;
  m.dropped_count = p.dropped_count;
  return m;
}

// ---------------------------------------------------------------------------
// The rows of a declaration list, from which a program's table is made:
// its own list's, or its parent's with its changes.

// One row: what stands behind the rule and what its entry is made of.
struct RowDecl {
  RowKind kind = RowKind::todo;
  const char* name = nullptr;
  const SharedRule* body = nullptr;  // shared rows: the body
  rvm_rule_entry entry = nullptr;    // kernel and function rows: the trampoline; empty rows: empty_entry
  int arity = 0;                     // kernel and function rows: the parameters after the instance
  bool stub = true;                  // a link-table stub runs it
};

// A program's rows in table order, and the rows of its parent's list that
// it dropped (none for a program of its own).
template <std::size_t N, std::size_t D>
struct Rows {
  std::array<RowDecl, N> row;
  std::array<RowDrop, D> dropped;
};

// What a program over another does to its parent's list.
enum class Change : uint8_t { add, replace, drop };
struct RowChange {
  Change change = Change::add;
  RowDecl row;         // add, replace: the row; drop: its name
  int parent = -1;     // replace, drop: the parent's row
  const char* reason = nullptr;  // drop: why
};

namespace detail {

// Not defined and never constexpr: called only while a declaration list is
// compiled, they stop the compile, and the note of the constant expression
// that called them names the row at fault.
void the_parent_has_no_row_named(const char* name);
void the_parent_has_a_row_named(const char* name);
void a_row_is_changed_twice(const char* name);
void two_rows_are_added_as(const char* name);
void the_program_has_no_row_named(const char* name);

constexpr bool same_name(const char* a, const char* b) {
  while (*a != '\0' && *a == *b) ++a, ++b;
  return *a == *b;
}
constexpr uint32_t name_hash(const char* s) {
  uint32_t h = 2166136261u;
  for (; *s != '\0'; ++s) h = (h ^ static_cast<unsigned char>(*s)) * 16777619u;
  return h;
}

// The rows of a parent by name, made once for the changes of a list over
// it: a compile evaluates each step of a constant expression slowly, and a
// change compared with every name of a thousand rows took seconds.
template <const auto& Parent>
struct RowNames {
  static constexpr std::size_t rows = Parent.row.size();
  static constexpr std::size_t size = [] {
    std::size_t n = 16;
    while (n < 2 * rows) n *= 2;
    return n;
  }();
  std::array<int, size> slot{};  // a row + 1; 0 empty

  constexpr RowNames() {
    for (std::size_t i = 0; i < rows; ++i) {
      std::size_t at = name_hash(Parent.row[i].name) & (size - 1);
      while (slot[at] != 0) at = (at + 1) & (size - 1);
      slot[at] = static_cast<int>(i) + 1;
    }
  }
  constexpr int find(const char* name) const {
    for (std::size_t at = name_hash(name) & (size - 1); slot[at] != 0; at = (at + 1) & (size - 1))
      if (same_name(name, Parent.row[static_cast<std::size_t>(slot[at] - 1)].name)) return slot[at] - 1;
    return -1;
  }
};

// The parent's row that a replace or drop row names.
template <class Names>
consteval int parent_row(const Names& names, const char* name) {
  const int at = names.find(name);
  if (at < 0) the_parent_has_no_row_named(name);
  return at;
}
// An added row is one the parent has not.
template <class Names>
consteval int new_row(const Names& names, const char* name) {
  if (names.find(name) >= 0) the_parent_has_a_row_named(name);
  return -1;
}

template <std::size_t N>
constexpr std::size_t changes_of(const RowChange (&changes)[N], Change c) {
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < N; ++i) n += changes[i].change == c ? 1u : 0u;
  return n;
}

}  // namespace detail

// The rows of a list (written with a last, empty row).
template <const auto& List>
constexpr auto rows_of() {
  constexpr std::size_t n = std::size(List) - 1;
  Rows<n, 0> out{};
  for (std::size_t i = 0; i < n; ++i) out.row[i] = List[i];
  return out;
}

// A program over another: every row of the parent's, in its order, with
// a replaced row in its place and a dropped one left out, then the added
// rows in the order written; the parent's dropped rows stay dropped.
template <const auto& Parent, const auto& Changes>
constexpr auto rows_over() {
  constexpr std::size_t parent_rows = Parent.row.size();
  constexpr std::size_t drops = detail::changes_of(Changes, Change::drop);
  constexpr std::size_t adds = detail::changes_of(Changes, Change::add);
  constexpr std::size_t changes = std::size(Changes) - 1;
  Rows<parent_rows - drops + adds, Parent.dropped.size() + drops> out{};
  std::array<int, parent_rows> fate{};
  for (int& f : fate) f = -1;
  for (std::size_t c = 0; c < changes; ++c) {
    const RowChange& x = Changes[c];
    if (x.change == Change::add) {
      for (std::size_t k = c + 1; k < changes; ++k)
        if (Changes[k].change == Change::add && detail::same_name(x.row.name, Changes[k].row.name))
          detail::two_rows_are_added_as(x.row.name);
      continue;
    }
    if (fate[static_cast<std::size_t>(x.parent)] >= 0) detail::a_row_is_changed_twice(x.row.name);
    fate[static_cast<std::size_t>(x.parent)] = static_cast<int>(c);
  }
  std::size_t n = 0, d = 0;
  for (std::size_t p = 0; p < parent_rows; ++p) {
    if (fate[p] < 0) {
      out.row[n++] = Parent.row[p];
      continue;
    }
    const RowChange& x = Changes[static_cast<std::size_t>(fate[p])];
    if (x.change == Change::replace)
      out.row[n++] = x.row;
    else
      out.dropped[d++] = RowDrop{x.row.name, x.reason};
  }
  for (std::size_t c = 0; c < changes; ++c)
    if (Changes[c].change == Change::add) out.row[n++] = Changes[c].row;
  for (const RowDrop& kept : Parent.dropped) out.dropped[d++] = kept;
  return out;
}

// The row of the rule of that name in program P's table (made by
// RVM_PROGRAM), at compile time; the compile stops when it has none.
template <class P>
consteval int row_of(const char* name) {
  for (int i = 0; i < P::rule_count; ++i)
    if (detail::same_name(name, P::rows[i].name)) return i;
  detail::the_program_has_no_row_named(name);
  return -1;
}

namespace detail {

// Row I of program P's table, as the table holds it.
template <class P, int I>
int32_t shared_row(void* instance, const uint32_t* words, int32_t count) {
  return P::rows[I].body->body(instance, ProgramBounds<P>::kept.value[I], words, count);
}
template <class P, int I>
int32_t todo_row(void* instance, const uint32_t*, int32_t) {
  note_unwritten(instance, I, P::rows[I].name);
  return pvv::kRuleFailed;
}
template <class P, int I>
constexpr rvm_rule table_row() {
  constexpr const RowDecl& r = P::rows[I];
  if constexpr (r.kind == RowKind::shared)
    return {r.name, &shared_row<P, I>};
  else if constexpr (r.kind == RowKind::todo)
    return {r.name, &todo_row<P, I>};
  else
    return {r.name, r.entry};
}
template <class P, std::size_t... I>
constexpr std::array<rvm_rule, sizeof...(I) + 1> table_rows(std::index_sequence<I...>) {
  return {table_row<P, static_cast<int>(I)>()..., rvm_rule{nullptr, nullptr}};
}

// The names, kinds and stub flags of the rows, each with a last entry
// after them (no name, todo, no stub).
template <class P>
constexpr std::array<const char*, P::rule_count + 1> row_names() {
  std::array<const char*, P::rule_count + 1> out{};
  for (int i = 0; i < P::rule_count; ++i) out[static_cast<std::size_t>(i)] = P::rows[i].name;
  return out;
}
template <class P>
constexpr std::array<RowKind, P::rule_count + 1> row_kinds() {
  std::array<RowKind, P::rule_count + 1> out{};
  for (int i = 0; i < P::rule_count; ++i) out[static_cast<std::size_t>(i)] = P::rows[i].kind;
  out[P::rule_count] = RowKind::todo;
  return out;
}
template <class P>
constexpr std::array<bool, P::rule_count + 1> row_stubs() {
  std::array<bool, P::rule_count + 1> out{};
  for (int i = 0; i < P::rule_count; ++i) out[static_cast<std::size_t>(i)] = P::rows[i].stub;
  return out;
}

// The parameter counts, read when the process starts: a body declared to
// the list's file is defined in another.
template <class P>
std::array<int, P::rule_count + 1> row_params() {
  std::array<int, P::rule_count + 1> out{};
  for (int i = 0; i < P::rule_count; ++i) {
    const RowDecl& r = P::rows[i];
    out[static_cast<std::size_t>(i)] = r.body != nullptr ? r.body->param_count : r.arity;
  }
  return out;
}

template <class P>
constexpr std::size_t shared_rows() {
  std::size_t n = 0;
  for (int i = 0; i < P::rule_count; ++i) n += P::rows[i].kind == RowKind::shared ? 1u : 0u;
  return n;
}

// The bindings of the shared rows, in row order, each into its row's slot.
template <class P>
constexpr std::array<SharedBinding, shared_rows<P>() + 1> row_bindings() {
  std::array<SharedBinding, shared_rows<P>() + 1> out{};
  std::size_t k = 0;
  for (int i = 0; i < P::rule_count; ++i)
    if (P::rows[i].kind == RowKind::shared) out[k++] = SharedBinding{P::rows[i].body, &ProgramBounds<P>::kept.value[i]};
  return out;
}

}  // namespace detail

// The entry points of the engine, each a new run of its row of P's table
// (Rules): a run cut short by a rule error answers a failure.
template <const auto& Rules, class P>
void set_entry_points(rvm_lang* record) {
  record->proc_start = &entry_wrapper<Rules, row_of<P>("RvmProc_start")>;
  record->proc_end = &entry_wrapper<Rules, row_of<P>("RvmProc_end")>;
  record->proc_flush = &entry_wrapper<Rules, row_of<P>("RvmProc_flush")>;
  record->proc_process_sentences = &entry_wrapper<Rules, row_of<P>("RvmProc_process_sentences")>;
  record->proc_process_remaining = &entry_wrapper<Rules, row_of<P>("RvmProc_process_remaining")>;
  record->proc_main = &entry_wrapper<Rules, row_of<P>("RvmProc_main")>;
}

}  // namespace rvm

// The rows of a declaration list are X(kind, name, target) or, for a rule
// that no link-table stub runs, X(kind, name, target, nostub).
#define RVM_DECL_FLAG_nostub false
#define RVM_ROW_STUB_(...) (true __VA_OPT__(&&RVM_DECL_FLAG_##__VA_ARGS__))
#define RVM_ROW_shared(name, what) ::rvm::RowKind::shared, #name, &(what), nullptr, 0
#define RVM_ROW_kernel(name, what) \
  ::rvm::RowKind::kernel, #name, nullptr, ::rvm::trampoline<what>(), ::rvm::detail::KernelArity<what>::value
#define RVM_ROW_function(name, what) \
  ::rvm::RowKind::function, #name, nullptr, ::rvm::trampoline<what>(), ::rvm::detail::KernelArity<what>::value
#define RVM_ROW_empty(name, what) ::rvm::RowKind::empty, #name, nullptr, &::rvm::empty_entry, 0
#define RVM_ROW_todo(name, what) ::rvm::RowKind::todo, #name, nullptr, nullptr, 0
#define RVM_ROW_DECL_(kind, name, what, ...) ::rvm::RowDecl{RVM_ROW_##kind(name, what), RVM_ROW_STUB_(__VA_ARGS__)}
#define RVM_ROW_(kind, name, what, ...) RVM_ROW_DECL_(kind, name, what, __VA_ARGS__),
// A parenthesized target is declared by its own header (see above).
#define RVM_DECL_PROBE_(...) ~, 1
#define RVM_DECL_SECOND_(a, b, ...) b
#define RVM_DECL_PICK_(...) RVM_DECL_SECOND_(__VA_ARGS__)
#define RVM_DECL_CAT_(a, b) a##b
#define RVM_DECL_JOIN_(a, b) RVM_DECL_CAT_(a, b)
#define RVM_DECL_EXTERN_BARE_0(what) extern const ::rvm::SharedRule what;
#define RVM_DECL_EXTERN_BARE_1(what)
#define RVM_DECL_EXTERN_shared(what) \
  RVM_DECL_JOIN_(RVM_DECL_EXTERN_BARE_, RVM_DECL_PICK_(RVM_DECL_PROBE_ what, 0))(what)
#define RVM_DECL_EXTERN_kernel(what)
#define RVM_DECL_EXTERN_function(what)
#define RVM_DECL_EXTERN_empty(what)
#define RVM_DECL_EXTERN_todo(what)
#define RVM_DECL_EXTERN_(kind, name, what, ...) RVM_DECL_EXTERN_##kind(what)

// Declares the rule bodies the list's shared rows name, for a list whose
// bodies are defined (RVM_SHARED) in the program's other files.
#define RVM_DECLARE_SHARED(LIST) LIST(RVM_DECL_EXTERN_)

// Tag_rows: the rows of the list, for the program's table and for the
// programs made over it.
#define RVM_ROWS(Tag, LIST)                                                                  \
  namespace Tag##_decl {                                                                     \
  inline constexpr ::rvm::RowDecl list[] = {LIST(RVM_ROW_)::rvm::RowDecl{}};                 \
  }                                                                                          \
  inline constexpr auto Tag##_rows = ::rvm::rows_of<Tag##_decl::list>()

// Tag_rows of a program over another: its parent's rows (Parent_rows) with
// the changes of CHANGES(ADD, REPLACE, DROP), whose rows are
//   ADD(kind, name, target[, nostub])      a rule the parent has not
//   REPLACE(kind, name, target[, nostub])  the parent's rule of that name,
//                                          with another body or kind
//   DROP(name, "reason")                   the parent's rule, left out
#define RVM_CHANGE_ADD_(kind, name, what, ...) \
  ::rvm::RowChange{::rvm::Change::add, RVM_ROW_DECL_(kind, name, what, __VA_ARGS__), ::rvm::detail::new_row(parent_names, #name)},
#define RVM_CHANGE_REPLACE_(kind, name, what, ...)                                        \
  ::rvm::RowChange{::rvm::Change::replace, RVM_ROW_DECL_(kind, name, what, __VA_ARGS__), \
                   ::rvm::detail::parent_row(parent_names, #name)},
#define RVM_CHANGE_DROP_(name, reason)                                         \
  ::rvm::RowChange{::rvm::Change::drop, ::rvm::RowDecl{::rvm::RowKind::todo, #name}, \
                   ::rvm::detail::parent_row(parent_names, #name), reason},
#define RVM_ROWS_OVER(Tag, Parent_rows, CHANGES)                                                           \
  namespace Tag##_decl {                                                                                   \
  inline constexpr const auto& parent = Parent_rows;                                                       \
  inline constexpr ::rvm::detail::RowNames<parent> parent_names{};                                         \
  inline constexpr ::rvm::RowChange changes[] = {                                                          \
      CHANGES(RVM_CHANGE_ADD_, RVM_CHANGE_REPLACE_, RVM_CHANGE_DROP_)::rvm::RowChange{}};                  \
  }                                                                                                        \
  inline constexpr auto Tag##_rows = ::rvm::rows_over<Tag##_decl::parent, Tag##_decl::changes>()

// The program's table from Tag_rows: the tag type Tag (rule_count, rows),
// and in Tag_decl the names, kinds and stub flags of the rows, the rule
// table (rules), the stubs, the bindings (shared) and Tag_program.
#define RVM_PROGRAM_TABLE(Tag)                                                                                 \
  struct Tag {                                                                                                 \
    static constexpr int rule_count = static_cast<int>(Tag##_rows.row.size());                                 \
    static constexpr const ::rvm::RowDecl* rows = Tag##_rows.row.data();                                       \
  };                                                                                                           \
  namespace Tag##_decl {                                                                                       \
  inline constexpr auto name_list = ::rvm::detail::row_names<Tag>();                                          \
  [[maybe_unused]] inline constexpr const char* const* names = name_list.data();                              \
  inline constexpr auto kinds = ::rvm::detail::row_kinds<Tag>();                                               \
  inline constexpr auto has_stub = ::rvm::detail::row_stubs<Tag>();                                            \
  inline const auto params = ::rvm::detail::row_params<Tag>();                                                 \
  inline constexpr auto rules = ::rvm::detail::table_rows<Tag>(std::make_index_sequence<Tag::rule_count>{});   \
  inline constexpr auto stubs = ::rvm::make_stubs<rules, params, has_stub>(std::make_index_sequence<Tag::rule_count>{}); \
  inline constexpr auto shared = ::rvm::detail::row_bindings<Tag>();                                          \
  inline const ::rvm::ProgramRules program = {rules.data(),                                                    \
                                              Tag::rule_count,                                                 \
                                              stubs.data(),                                                    \
                                              static_cast<int>(stubs.size()),                                  \
                                              shared.data(),                                                   \
                                              static_cast<int>(shared.size()) - 1,                             \
                                              kinds.data(),                                                    \
                                              has_stub.data(),                                                 \
                                              Tag##_rows.dropped.data(),                                       \
                                              static_cast<int>(Tag##_rows.dropped.size())};                    \
  }                                                                                                            \
  inline const ::rvm::ProgramRules& Tag##_program = Tag##_decl::program

// A program of its own list, and a program over another's.
#define RVM_PROGRAM(Tag, LIST) \
  RVM_ROWS(Tag, LIST);         \
  RVM_PROGRAM_TABLE(Tag)
#define RVM_PROGRAM_OVER(Tag, Parent_rows, CHANGES) \
  RVM_ROWS_OVER(Tag, Parent_rows, CHANGES);         \
  RVM_PROGRAM_TABLE(Tag)
