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
//    RVM_PROGRAM makes, at compile time, the program's tag type EnUs with
//    the rule enum (EnUs::wh_word is the row's index) and, in namespace
//    EnUs_decl, the rule table (rules), the rows' kinds (kinds, has_stub),
//    one rule stub per row that has one (stubs, link entries 1..n in row
//    order, each with the parameter count of its body or kernel), the
//    bindings (shared) and EnUs_program, which rvm::with_rules puts into
//    the program's manifest. (The rows' macro arguments are written with a
//    backslash at the end of each line, as any multi-line macro.) A row may
//    name a rule body of another file: its header declares it with
//    RVM_SHARED_DECL(name), or the list's file declares every body its
//    rows name with RVM_DECLARE_SHARED(LIST), and the list needs nothing
//    else of it, so the list's file stays small.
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
// Whether view member i (kind, code, name) meets need i of the table and
// has a resolved item; why says what is wrong when not.
bool member_meets_need(const Bound& b, const Need* needs, int need_count, int i, NeedKind kind, uint8_t code,
                       const char* named, const char* member, std::string* why);
// Whether every need has had its member.
bool every_need_met(const Need* needs, int need_count, int members, std::string* why);

namespace detail {
// Views made by RVM_USES keep the fence their rows declare; a view written
// by hand may have none.
template <class U>
concept declares_fence = requires(U u) { u.declared_fence; };
}  // namespace detail

template <class Uses>
std::shared_ptr<const void> make_view(const Bound& b, std::string* why) {
  auto view = std::make_shared<Uses>();
  int i = 0;
  bool ok = true;
  view->each([&](auto& handle, const char* member, NeedKind kind, uint8_t code, const char* named) {
    // A member and its need name the same literal, mostly: then they meet
    // without a call (a program's views have some fourteen thousand).
    const bool same_literal = i < Uses::need_count && i < static_cast<int>(b.item.size()) &&
                              Uses::needs[i].kind == kind && Uses::needs[i].code == code && Uses::needs[i].name == named &&
                              named != nullptr;
    ok = ok && (same_literal || member_meets_need(b, Uses::needs, Uses::need_count, i, kind, code, named, member, why)) &&
         handle.bind(b.item[static_cast<std::size_t>(i)], why);
    using H = std::remove_cvref_t<decltype(handle)>;
    if constexpr (std::is_same_v<H, use::Fence> || std::is_same_v<H, use::Fences>) {
      static_assert(detail::declares_fence<Uses>, "a view with Fence rows keeps a declared_fence");
      if constexpr (detail::declares_fence<Uses>) ok = ok && view->declared_fence.add(handle, why);
    }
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

template <const auto& Names, int I>
int32_t todo_entry(void* instance, const uint32_t*, int32_t) {
  note_unwritten(instance, I, Names[I]);
  return pvv::kRuleFailed;
}

inline int32_t empty_entry(void* instance, const uint32_t*, int32_t) {
  return rule_envelope(instance) ? pvv::kRuleSucceeded : pvv::kRuleFailed;
}

// Runs rule as an entry point of the engine: a new run of the instance
// (new_run), with the rule's parameter words (references to variable
// cells) after the instance's own.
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
  return m;
}

}  // namespace rvm

// The rows of a declaration list are X(kind, name, target) or, for a rule
// that no link-table stub runs, X(kind, name, target, nostub).
#define RVM_DECL_INDEX_(kind, name, what, ...) name,
#define RVM_DECL_NAME_(kind, name, what, ...) #name,
#define RVM_DECL_KIND_(kind, name, what, ...) ::rvm::RowKind::kind,
#define RVM_DECL_FLAG_nostub false
#define RVM_DECL_STUB_(kind, name, what, ...) (true __VA_OPT__(&&RVM_DECL_FLAG_##__VA_ARGS__)),
#define RVM_DECL_PARAMS_shared(what) what.param_count
#define RVM_DECL_PARAMS_kernel(what) ::rvm::detail::KernelArity<what>::value
#define RVM_DECL_PARAMS_function(what) ::rvm::detail::KernelArity<what>::value
#define RVM_DECL_PARAMS_empty(what) 0
#define RVM_DECL_PARAMS_todo(what) 0
#define RVM_DECL_PARAMS_(kind, name, what, ...) RVM_DECL_PARAMS_##kind(what),
#define RVM_DECL_ENTRY_shared(name, what) &::rvm::shared_entry<what, Self, Self::name>
#define RVM_DECL_ENTRY_kernel(name, what) ::rvm::trampoline<what>()
#define RVM_DECL_ENTRY_function(name, what) ::rvm::trampoline<what>()
#define RVM_DECL_ENTRY_empty(name, what) &::rvm::empty_entry
#define RVM_DECL_ENTRY_todo(name, what) &::rvm::todo_entry<names, Self::name>
#define RVM_DECL_ROW_(kind, name, what, ...) rvm_rule{#name, RVM_DECL_ENTRY_##kind(name, what)},
#define RVM_DECL_BIND_shared(name, what) ::rvm::bind_shared<what, Self, Self::name>(),
#define RVM_DECL_BIND_kernel(name, what)
#define RVM_DECL_BIND_function(name, what)
#define RVM_DECL_BIND_empty(name, what)
#define RVM_DECL_BIND_todo(name, what)
#define RVM_DECL_BIND_(kind, name, what, ...) RVM_DECL_BIND_##kind(name, what)
#define RVM_DECL_EXTERN_shared(what) extern const ::rvm::SharedRule what;
#define RVM_DECL_EXTERN_kernel(what)
#define RVM_DECL_EXTERN_function(what)
#define RVM_DECL_EXTERN_empty(what)
#define RVM_DECL_EXTERN_todo(what)
#define RVM_DECL_EXTERN_(kind, name, what, ...) RVM_DECL_EXTERN_##kind(what)

// Declares the rule bodies the list's shared rows name, for a list whose
// bodies are defined (RVM_SHARED) in the program's other files.
#define RVM_DECLARE_SHARED(LIST) LIST(RVM_DECL_EXTERN_)

#define RVM_PROGRAM(Tag, LIST)                                                                                   \
  struct Tag {                                                                                                   \
    enum Rule : int { LIST(RVM_DECL_INDEX_) rule_count };                                                        \
  };                                                                                                             \
  namespace Tag##_decl {                                                                                         \
  using Self = Tag;                                                                                              \
  inline constexpr const char* names[] = {LIST(RVM_DECL_NAME_) nullptr};                                        \
  inline constexpr ::rvm::RowKind kinds[] = {LIST(RVM_DECL_KIND_)::rvm::RowKind::todo};                         \
  inline constexpr bool has_stub[] = {LIST(RVM_DECL_STUB_) false};                                              \
  inline const int params[] = {LIST(RVM_DECL_PARAMS_) 0};                                                       \
  inline constexpr rvm_rule rules[] = {LIST(RVM_DECL_ROW_) rvm_rule{nullptr, nullptr}};                         \
  inline constexpr auto stubs = ::rvm::make_stubs<rules, params, has_stub>(std::make_index_sequence<Tag::rule_count>{}); \
  inline const ::rvm::SharedBinding shared[] = {LIST(RVM_DECL_BIND_)::rvm::SharedBinding{}};                     \
  inline const ::rvm::ProgramRules program = {rules,  Tag::rule_count,                                          \
                                              stubs.data(), static_cast<int>(stubs.size()),                      \
                                              shared, static_cast<int>(sizeof shared / sizeof shared[0]) - 1,    \
                                              kinds,  has_stub};                                                 \
  }                                                                                                              \
  inline const ::rvm::ProgramRules& Tag##_program = Tag##_decl::program
