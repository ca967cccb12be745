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
//    cells instead of the default 8 (r.ptr_local(), r.real_local(v), ...).
//
// 3. The declaration list of a program: one row per rule, in rule-table
//    order:
//
//      #define ENUS_RULES(X)
//        X(shared, wh_word, wh_word_rule)        a rule body
//        X(kernel, insert_dur, &insert_dur_fn)   a native function
//        X(empty, reset_lang_sent_vars, -)       does nothing, succeeds
//        X(todo, get_nuc_AV, -)                  not written yet: fails
//                                                loudly and is counted
//      RVM_PROGRAM(EnUs, ENUS_RULES)
//
//    RVM_PROGRAM makes, at compile time, the program's tag type EnUs with
//    the rule enum (EnUs::wh_word is the row's index) and, in namespace
//    EnUs_decl, the rule table (rules), one rule stub per row (stubs, link
//    entries 1..n, each with the parameter count of its body or kernel),
//    the bindings (shared) and EnUs_program, which rvm::with_rules puts
//    into the program's manifest. (The rows' macro arguments are written
//    with a backslash at the end of each line, as any multi-line macro.)
//    A row may name a rule body of another file: its header declares it
//    with RVM_SHARED_DECL(name), and the declaration list needs nothing
//    else of it, so the list's file stays small.
//
// Writing a rule from its description: list in the use-list every stream,
// field, value, global, literal, set, dictionary, action and rule the
// description names (by the names the manifests and data give them);
// declare its parameters by their kinds; write its steps with the chart
// idioms of rvm::Rule (rvm_rule.h) and its decision tables as rows
// (rvm_table.h); compute with rvm::Real (rvm_real.h). Ordered alternatives
// are r.first_of, undone assignments r.test, scan retries r.search.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Engine/Runtime/rvm_call.h"
#include "Engine/Runtime/rvm_handles.h"
#include "Engine/Runtime/rvm_program.h"
#include "Engine/Runtime/rvm_rule.h"

// ---------------------------------------------------------------------------
// Use-lists.

#define RVM_USE_MEMBER_(kind, member, named) ::rvm::use::kind member;
#define RVM_USE_NEED_(kind, member, named) ::rvm::Need{::rvm::use::kind::kKind, named, ::rvm::use::kind::kCode},
#define RVM_USE_VISIT_(kind, member, named) f(member, #member, ::rvm::use::kind::kKind, ::rvm::use::kind::kCode, named);

#define RVM_USES(Name, LIST)                                                              \
  struct Name {                                                                           \
    LIST(RVM_USE_MEMBER_)                                                                 \
    ::rvm::DeclaredFence declared_fence;                                                  \
    static constexpr ::rvm::Need needs[] = {LIST(RVM_USE_NEED_)::rvm::Need{}};           \
    static constexpr int need_count = static_cast<int>(sizeof needs / sizeof needs[0]) - 1; \
    template <class F>                                                                    \
    void each([[maybe_unused]] F&& f) {                                                   \
      LIST(RVM_USE_VISIT_)                                                                \
    }                                                                                     \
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
    ok = ok && member_meets_need(b, Uses::needs, Uses::need_count, i, kind, code, named, member, why) &&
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

#define RVM_SHARED(name) constexpr ::rvm::SharedRule name##_rule = ::rvm::shared_rule<name>(#name)
#define RVM_SHARED_LOCALS(name, n) constexpr ::rvm::SharedRule name##_rule = ::rvm::shared_rule<name, n>(#name)
// In a header, so that a declaration list in another file can name the
// rule: the body's own file then defines it with RVM_SHARED (after
// including the header, so the definition has external linkage).
#define RVM_SHARED_DECL(name) extern const ::rvm::SharedRule name##_rule

// ---------------------------------------------------------------------------
// Rule-table entries of the rows that are no rule body.

// Runs of rules that are declared but not written yet, in this process.
int64_t unwritten_rule_runs();
// Reports a run of the unwritten rule (on standard error, once per rule
// name) and counts it.
void note_unwritten(const char* program, const char* rule);

template <const auto& Names, int I>
int32_t todo_entry(void* instance, const uint32_t*, int32_t) {
  const rvm_lang* lang = rvm_lang_of(instance);
  note_unwritten(lang == nullptr ? "?" : lang->module_name, Names[I]);
  return pvv::kRuleFailed;
}

inline int32_t empty_entry(void*, const uint32_t*, int32_t) { return pvv::kRuleSucceeded; }

// The rule stub of row I: packs the instance offset and as many parameter
// offsets as the row's rule declares (read when called, so that the rule
// may be defined in another file) and runs the rule by its record.
template <const auto& Rules, const auto& Params, int I>
struct RowStub {
  static uintptr_t call(const uintptr_t* args) {
    const int k = Params[I] < kMaxRuleParams ? Params[I] : kMaxRuleParams;
    uint32_t words[kMaxRuleParams + 1];
    for (int i = 0; i <= k; ++i) words[i] = static_cast<uint32_t>(args[i]);
    return static_cast<uintptr_t>(static_cast<uint32_t>(rvm_run_rule(pvv::at(words[0]), &Rules[I], words, k + 1)));
  }
};

// One stub per rule-table row.
template <const auto& Rules, const auto& Params, std::size_t... I>
constexpr std::array<LinkDecl, sizeof...(I)> make_stubs(std::index_sequence<I...>) {
  return {LinkDecl{Rules[I].name, &RowStub<Rules, Params, static_cast<int>(I)>::call, 0}...};
}

// What a declaration list makes for its program.
struct ProgramRules {
  const rvm_rule* rules;
  int rule_count;
  const LinkDecl* stubs;
  int stub_count;
  const SharedBinding* shared;
  int shared_count;
};

// The manifest m with the rule table, stubs and bindings of p.
inline Manifest with_rules(Manifest m, const ProgramRules& p) {
  m.rules = p.rules;
  m.rule_count = p.rule_count;
  m.stubs = p.stubs;
  m.stub_count = p.stub_count;
  m.shared = p.shared;
  m.shared_count = p.shared_count;
  return m;
}

}  // namespace rvm

#define RVM_DECL_INDEX_(kind, name, what) name,
#define RVM_DECL_NAME_(kind, name, what) #name,
#define RVM_DECL_PARAMS_shared(what) what.param_count
#define RVM_DECL_PARAMS_kernel(what) ::rvm::detail::KernelArity<what>::value
#define RVM_DECL_PARAMS_empty(what) 0
#define RVM_DECL_PARAMS_todo(what) 0
#define RVM_DECL_PARAMS_(kind, name, what) RVM_DECL_PARAMS_##kind(what),
#define RVM_DECL_ENTRY_shared(name, what) &::rvm::shared_entry<what, Self>
#define RVM_DECL_ENTRY_kernel(name, what) ::rvm::trampoline<what>()
#define RVM_DECL_ENTRY_empty(name, what) &::rvm::empty_entry
#define RVM_DECL_ENTRY_todo(name, what) &::rvm::todo_entry<names, Self::name>
#define RVM_DECL_ROW_(kind, name, what) rvm_rule{#name, RVM_DECL_ENTRY_##kind(name, what)},
#define RVM_DECL_BIND_shared(what) ::rvm::bind_shared<what, Self>(),
#define RVM_DECL_BIND_kernel(what)
#define RVM_DECL_BIND_empty(what)
#define RVM_DECL_BIND_todo(what)
#define RVM_DECL_BIND_(kind, name, what) RVM_DECL_BIND_##kind(what)

#define RVM_PROGRAM(Tag, LIST)                                                                                  \
  struct Tag {                                                                                                  \
    enum Rule : int { LIST(RVM_DECL_INDEX_) rule_count };                                                       \
  };                                                                                                            \
  namespace Tag##_decl {                                                                                        \
  using Self = Tag;                                                                                             \
  inline constexpr const char* names[] = {LIST(RVM_DECL_NAME_) nullptr};                                       \
  inline const int params[] = {LIST(RVM_DECL_PARAMS_) 0};                                                      \
  inline constexpr rvm_rule rules[] = {LIST(RVM_DECL_ROW_) rvm_rule{nullptr, nullptr}};                        \
  inline constexpr auto stubs = ::rvm::make_stubs<rules, params>(std::make_index_sequence<Tag::rule_count>{}); \
  inline const ::rvm::SharedBinding shared[] = {LIST(RVM_DECL_BIND_)::rvm::SharedBinding{}};                    \
  inline const ::rvm::ProgramRules program = {rules, Tag::rule_count, stubs.data(), Tag::rule_count, shared,   \
                                              static_cast<int>(sizeof shared / sizeof shared[0]) - 1};          \
  }                                                                                                             \
  inline const ::rvm::ProgramRules& Tag##_program = Tag##_decl::program
