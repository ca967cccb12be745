// The shape every rule follows, as one reusable C++ form.
//
// A rule runs in a frame of its thread's frame stack under its own landing,
// between a procedure entry (which saves the machine state the rule may
// change and pushes a procedure frame record on the backtracking stack)
// and a procedure exit (which cuts the stack back to that record and
// restores everything). Its parameters are copied into locals on entry and
// written back to the caller's variables only when the rule succeeds.
//
// Inside, the rule is ordinary C++ over three constructs:
//   test(cond)       a statement-level test: when cond fails, everything the
//                    test recorded is undone (trailed assignments, scan
//                    moves) and test answers false; chart edits stay made.
//   first_of(a, b..) ordered alternatives inside a condition: the first that
//                    holds wins, and a later failure never comes back into
//                    the group to try the next one.
//   search(body)     body(label) may leave scan choices (test_synch,
//                    savescptr with the label); when it fails, the newest
//                    choice moves the scan one step further and body runs
//                    again, until it holds or no choice is left.
// Every construct that answers false has undone what it recorded, and one
// that holds closes its choices, so constructs nest freely.
//
// Loops drive the loop steps of the runtime and run the body once per step:
//   tokens(step, stream, v, body)        for all tokens: step is one of the
//   tokens(step, stream, v, to, body)    forall_* (or, with a limit, forto_*)
//                                        steps; each step moves the pointer
//                                        variable v on, and body runs with v
//                                        at the new place.
//   numbers(v, limit, step, body)        for v from its value to limit by
//                                        step (for_test, then for_adv).
// body() answers true to go on and false to leave the loop early. A loop
// answers false only when its start is not on the stream. Loops are
// statements, like test: their steps cut the stack back, so a loop never
// sits inside a test's condition or an alternative. A token loop's body
// runs as in a test until the next step cuts back what it left; a number
// loop's body runs outside any test.
//
// An assignment is trailed (its old value kept for a backtrack) only while
// a construct of the running rule is open: a test's condition, an
// alternative, a search's body. Outside one, however the machine's test
// flag stands, nothing could give the value back: the trail would lie
// below every choice a later construct backtracks to, and the next test or
// the rule's exit would cut it away unwalked (a called rule's trails go at
// its exit, so a caller's failing test never undid them either).
//
// A rule error (rvm_raise_error) lands in the running rule, which fails
// (94); its exit then finds the error flag set and raises on into its
// caller, so every rule up to the outermost fails in turn. The outermost
// rule (the one right above the stack's bottom record) fails without
// raising further.
//
//   int32_t count_nouns(void* in, uint32_t self, uint32_t n) {
//     return rvm::run_rule(in, {{n, rvm::kTypeShort}}, 0, [&](rvm::Rule& r) {
//       if (r.test([&] { return is_noun(r); })) r.assign(r.param(0), rvm::kTypeShort, 1);
//       return true;
//     });
//   }
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_dur.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/io/rvm_print.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/memory/pvv_fatal.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_proc.h"
#include "Engine/Runtime/rules/rvm_typed.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace rvm {

// A parameter: the arena offset of the caller's variable and the type the
// rule declares for it (-6, -5, -4 or -3).
struct Param {
  uint32_t argument;
  int16_t type;
};

constexpr int kMaxRuleParams = 12;
constexpr std::size_t kCellBytes = 8;

// Frame layout of one rule run: the procedure save record, the rule's own
// fence arrays (n, n and n + 1 bytes), the parameter cells, the local cells.
struct FrameLayout {
  std::size_t fence_at, params_at, locals_at, size;
  int locals;
  FrameLayout(int streams, int local_cells) : locals(std::max(local_cells, 0)) {
    fence_at = (sizeof(rvm_proc_save) + 7) & ~std::size_t{7};
    const std::size_t fence_bytes = 3 * static_cast<std::size_t>(streams) + 1;
    params_at = (fence_at + fence_bytes + 7) & ~std::size_t{7};
    locals_at = params_at + kMaxRuleParams * kCellBytes;
    // The landing is keyed by a slot of the frame; the frame covers it.
    size = std::max<std::size_t>(locals_at + static_cast<std::size_t>(locals) * kCellBytes,
                                 pvv::kRuleLandingSlot + 4);
  }
};

// Checks of how a rule is written, on in builds with assertions.
#ifdef NDEBUG
constexpr bool kRuleChecks = false;
#else
constexpr bool kRuleChecks = true;
#endif

// Scan directions and fencing of the chart idioms.
enum class Dir : uint8_t { right, left };
inline constexpr Dir rightwards = Dir::right;
inline constexpr Dir leftwards = Dir::left;
// The two scan starts of the runtime: `fenced` is setscan_l/setscan_r, whose
// first move may cross the fence (the lenient scan); `unfenced` is
// setscan_nof_l/setscan_nof_r, fenced from the first move on (the strict
// scan: started on a fence mark it cannot leave it). The names follow the
// runtime entries, not how far each scan reaches.
enum class Fencing : uint8_t { fenced, unfenced };
inline constexpr Fencing unfenced = Fencing::unfenced;

// The running rule, as its body sees it.
class Rule {
 public:
  // ctx is the thread's context, which the run looked up for its frame:
  // the body's reads of the stream declarations go through it.
  Rule(void* instance, unsigned char* frame, const FrameLayout& layout, pvv_landing* landing,
       const pvv_thread_ctx* ctx)
      : in_(instance), frame_(frame), layout_(layout), landing_(landing), ctx_(ctx) {}

  void* instance() const { return in_; }
  // The instance as argument 0 of a link call's argument words.
  uint32_t instance_ref() const { return pvv::ref(in_); }
  // The local copy of parameter i, and local cell i (zeroed on entry).
  void* param(int i) const { return frame_ + layout_.params_at + static_cast<std::size_t>(i) * kCellBytes; }
  void* local(int i) const { return frame_ + layout_.locals_at + static_cast<std::size_t>(i) * kCellBytes; }

  // A label of this rule run, never used before in it.
  uint32_t label() { return next_label_++; }

  // Leaves the rule: it fails with 94.
  [[noreturn]] void fail() { pvv_land_jump(landing_, 1); }
  // A rule error has been raised in this run: the rule fails at its exit.
  bool error_raised() const { return rvmErrorThrown(in_) != 0; }
  // Puts the value on a parameter track from time t1 to t2 (the track's
  // own time words).
  void submit_interval(int32_t track, int32_t value, int32_t t1, int32_t t2);

  template <class Cond>
  bool test(Cond&& cond) {
    // A test inside an alternative would open a choice that the group's
    // commit cannot see: the alternative must say its condition without it.
    if (kRuleChecks && alternatives_ > 0) pvv_fatal("pvv: a test was opened inside an alternative of first_of\n");
    const uint32_t l = label();
    starttest(in_, l);
    if (opened(std::forward<Cond>(cond))) return true;
    back_to(l);
    return false;
  }

  template <class... Alt>
  bool first_of(Alt&&... alts) {
    bspush_boa(in_);
    const bool held = (try_alternative(std::forward<Alt>(alts), false) || ...);
    if (held) {
      bspush_nboa(in_);
      return true;
    }
    bspop_boa(in_);
    return false;
  }

  // As first_of, but every alternative starts from the scan position the
  // group started at: a failed alternative gives its scan moves back.
  template <class... Alt>
  bool first_of_from_scan(Alt&&... alts) {
    bspush_boa(in_);
    const bool held = (try_alternative(std::forward<Alt>(alts), true) || ...);
    if (held) {
      bspush_nboa(in_);
      return true;
    }
    bspop_boa(in_);
    return false;
  }

  template <class Body>
  bool search(Body&& body) {
    const uint32_t stop = label();
    const uint32_t again = label();
    bspush_boa(in_);
    bspush_ca(in_, stop);
    for (;;) {
      if (opened([&] { return body(again); })) {
        bspush_nboa(in_);
        return true;
      }
      int32_t level = 0;
      const uint32_t got = backtrack_function(in_, &level);
      if (got == again) continue;
      if (got != stop) fail();
      bspop_boa(in_);
      return false;
    }
  }

  // The signatures of the token loop steps, with and without a limit.
  using TokenStep = int32_t (*)(void*, uint32_t, uint32_t, uint32_t, int32_t, void*);
  using TokenStepTo = int32_t (*)(void*, uint32_t, uint32_t, uint32_t, int32_t, void*, void*);

  template <class Body>
  bool tokens(TokenStep step, int32_t stream, void* variable, Body&& body) {
    return token_loop([&](uint32_t out, uint32_t again, uint32_t enter) {
      return step(in_, out, again, enter, stream, variable);
    }, std::forward<Body>(body));
  }
  template <class Body>
  bool tokens(TokenStepTo step, int32_t stream, void* variable, void* limit, Body&& body) {
    return token_loop([&](uint32_t out, uint32_t again, uint32_t enter) {
      return step(in_, out, again, enter, stream, variable, limit);
    }, std::forward<Body>(body));
  }

  template <class Body>
  bool numbers(void* variable, void* limit, void* step, Body&& body) {
    const uint32_t out = label();
    const uint32_t again = label();
    startloop(in_, out);
    // Already past the limit: the step leaves the way out pending.
    if (for_test(in_, variable, limit, step) == 2) {
      take_branch(out);
      return true;
    }
    do {
      if (!body()) return true;
    } while (for_adv(in_, out, again, variable, limit, step) == 2);
    return true;
  }

  // Assigns a scalar to a variable; inside a test the old value is
  // trailed first, so a failed test gives it back.
  void assign(void* variable, int16_t type, int32_t value) {
    unsigned char src[4];
    if (type == kTypeShort)
      pvv::store<int16_t>(src, static_cast<int16_t>(value));
    else
      pvv::store<int32_t>(src, value);
    const rvm_value_ref from{src, type, 0};
    assign_from(variable, from);
  }
  void assign_from(void* variable, const rvm_value_ref& from) {
    rvm_value_ref to{};
    value_ref(&to, variable);
    // Trailed only inside an open construct of this run (see the top of
    // this file): no other trail is ever walked.
    if (open_ > 0 && chart(in_)->in_test != 0) vpush_var(in_, &to);
    if (!assign_same_kind(to, from)) vassign(&to, &from);
  }

  // Calls another rule directly; true when it succeeded.
  template <class Fn, class... P>
    requires(!std::is_same_v<std::remove_cvref_t<Fn>, use::Rule>)
  bool call(Fn&& rule, P... params) {
    return std::forward<Fn>(rule)(in_, pvv::ref(in_), static_cast<uint32_t>(params)...) == pvv::kRuleSucceeded;
  }
  // Calls a rule of the binding program by its handle, with variables
  // (globals, parameters, locals) as its arguments.
  template <class... A>
  bool call(const use::Rule& rule, const A&... args) {
    return call_rule(rule.rule, in_, args.offset(in_)...) == pvv::kRuleSucceeded;
  }
  // Calls a native function (a runtime kernel, a language hook, a helper
  // of the program) whose first argument is the instance, with the rule's
  // instance and then args; answers what the function answers.
  template <class Fn, class... A>
  decltype(auto) native(Fn&& fn, A&&... args) const {
    return std::forward<Fn>(fn)(in_, std::forward<A>(args)...);
  }

  // ---- The program's logical files. ----------------------------------------
  // Writes the text to the file.
  void print(int32_t file, const char* text) { print_lit(in_, file, text); }
  // Writes the field's text of every token of its stream from one mark of
  // the stream up to the other.
  void print_tokens(int32_t file, uint32_t from, uint32_t to, const use::Field& f) {
    vprt_strm(in_, file, from, to, f.stream, f.field, "");
  }
  // Reads one token in text form from the file into the token variable;
  // false when there was none left to read.
  bool read_token(int32_t file, void* variable) { return read_tvar(in_, file, variable) == 0; }

  // ---- Typed locals: cells of this run's frame, taken in order. ----------
  PtrVar ptr_local() {
    PtrVar v{next_local()};
    push_ptr_init(in_, v.at);
    return v;
  }
  ShortVar short_local(int16_t value = 0) {
    ShortVar v{next_local()};
    set_var_type(v.at, kTypeShort);
    set_var_short(v.at, value);
    return v;
  }
  IntVar int_local(int32_t value = 0) {
    IntVar v{next_local()};
    set_var_type(v.at, kTypeInt);
    set_var_word(v.at, value);
    return v;
  }
  // A pointer local holding the mark.
  PtrVar ptr_local(uint32_t mark) {
    const PtrVar v = ptr_local();
    v.set(*this, mark);
    return v;
  }
  RealVar real_local(Real value = Real()) {
    RealVar v{next_local()};
    set_var_type(v.at, kTypeReal);
    set_var_word(v.at, value.word());
    return v;
  }

  // ---- Chart idioms. -------------------------------------------------------
  // Each answers true when it holds; scans start from a pointer variable
  // (a global, parameter or local).

  // The rule's fence: scans stop at boundaries of these streams.
  void fence(const use::Streams& list) { ::fence(in_, list.count, list.data()); }
  void fence(std::initializer_list<int32_t> streams) {
    uint8_t list[64];
    int n = 0;
    for (int32_t s : streams)
      if (n < 64) list[n++] = static_cast<uint8_t>(s);
    ::fence(in_, n, list);
  }

  // The fence the body's view declares (its Fence and Fences rows); the
  // form applies it before the body starts.
  void fence(const DeclaredFence& f) {
    if (f.empty()) return;
    uint8_t list[64];
    int n = 0;
    for (int i = 0; i < f.streams && n < 64; ++i) list[n++] = static_cast<uint8_t>(f.stream[i]);
    for (int k = 0; k < f.lists; ++k)
      for (int i = 0; i < f.list[k].count && n < 64; ++i) list[n++] = f.list[k].data()[i];
    ::fence(in_, n, list);
  }
  // Empties the fence (a body that fenced itself part of the way).
  void clear_fence() { ::fence(in_, 0, nullptr); }

  // Starts a scan of stream from the pointer, in a direction.
  template <class P>
  bool scan(const P& from, int32_t stream, Dir d, Fencing f = Fencing::fenced) {
    lpta_loadp(in_, from.cell(in_));
    if (f == Fencing::fenced) return (d == Dir::right ? setscan_r(in_, stream) : setscan_l(in_, stream)) == 0;
    return (d == Dir::right ? setscan_nof_r(in_, stream) : setscan_nof_l(in_, stream)) == 0;
  }
  // The token at the scan has the value (a one-byte field test).
  bool is(const use::Value& v) { return test_field_eq(in_, *ctx_, v.stream, v.field, v.value) == 0; }
  // The token at the scan has a field of any width equal to value.
  bool field_eq(const use::Field& f, int32_t value) { return compare_field(f, value, if_testeq); }
  // The same, the field below value.
  bool field_below(const use::Field& f, int32_t value) { return compare_field(f, value, if_testgt); }
  // The next tokens of the scan spell the literal (the scan moves over them).
  bool text(int32_t stream, const use::Text& t) { return test_text(in_, *ctx_, stream, t.count, t.data()) == 0; }
  bool text(const use::Text& t) { return text(t.stream, t); }
  // Steps: over the next token, or over one position (a token or a mark).
  bool over_token() { return advance_tok(in_) == 0; }
  bool over_mark() { return advanc(in_) == 0; }
  // A token of the stream lies next to the scan position.
  bool token_next(int32_t stream) { return ::rvm::token_at_scan(in_, stream) != 0; }
  // The scan reaches the pointer.
  template <class P>
  bool at(const P& p) {
    lpta_loadp(in_, p.cell(in_));
    return test_ptr(in_) == 0;
  }
  // Two pointers denote the same position.
  template <class P, class Q>
  bool same(const P& a, const Q& b) {
    lpta_loadp(in_, a.cell(in_));
    rpta_loadpn(in_, b.cell(in_));
    compare_ptas(in_);
    return testeq(in_) == 0;
  }
  // The pointer's position is a boundary of every listed stream.
  template <class P>
  bool synced(const P& p, const use::Streams& list) {
    const uint32_t mark = var_pointer(p.cell(in_));
    if (mark == 0) return false;
    for (int i = 0; i < list.count; ++i)
      if (sync_in_stm(in_, list.data()[i], mark) == 0) return false;
    return true;
  }
  // Moves the scan over marks to the first position that is a boundary of
  // every listed stream (the scan's own position counts); false when a
  // token, the stream's end or a fence comes first. The search is closed: a
  // later failure does not move the scan further.
  bool scan_to_boundary(const use::Streams& list) {
    return search([&](uint32_t again) { return test_synch(in_, again, list.count, list.data()) == 0; });
  }
  // Keeps the scan position in a pointer variable. Keeping it leaves a scan
  // choice, so it runs in a search of its own, which it closes: a later
  // failure does not move the kept position on.
  template <class P>
  bool keep_scan(const P& var) {
    return search([&](uint32_t again) { return savescptr(in_, again, var.cell(in_)) == 0; });
  }
  // Keeps the token the scan has just passed (the nearest one before it,
  // across marks) in the token variable.
  template <class V>
  bool keep_token(const V& variable) {
    return savetok(in_, variable.cell(in_)) == 0;
  }
  // Gives the token variable a fresh token of its stream named value (its
  // other fields the stream's defaults, or its features for that name).
  void fresh_token(void* variable, int32_t value) { settvar_i(in_, variable, value); }
  // Copies a token variable's token into another.
  template <class V, class W>
  void copy_token(const V& to, const W& from) {
    copyvar(in_, to.cell(in_), from.cell(in_));
  }
  // Consumes a literal after the pointer: the scan from it spells the
  // literal, and the pointer moves over it.
  template <class P>
  bool consume(const use::Text& t, const P& end, Fencing f = Fencing::unfenced) {
    return scan(end, t.stream, Dir::right, f) && text(t) && keep_scan(end);
  }
  // Inserts the literal's tokens between the two pointers.
  template <class P, class Q>
  bool insert(const use::Text& t, const P& from, const Q& to, int32_t mode = 0) {
    return insert(t.stream, t.count, t.data(), from, to, mode);
  }
  // The same with count values of the stream's names made by the body.
  template <class P, class Q>
  bool insert(int32_t stream, int32_t count, const uint8_t* names, const P& from, const Q& to, int32_t mode = 0) {
    lpta_rpta_loadp(in_, from.cell(in_), to.cell(in_));
    return insert_2pt_s(in_, stream, count, names, mode) == 0;
  }
  // Inserts the literal's tokens just right of the pointer's place, before
  // a new mark where the right register is left; and just left of it,
  // after a new mark where the left register is left.
  template <class P>
  void insert_after(const use::Text& t, const P& at) {
    load_left(at);
    insert_literal(insert_r, t);
  }
  template <class P>
  void insert_before(const use::Text& t, const P& at) {
    load_right(at);
    insert_literal(insert_l, t);
  }
  // Inserts the token a token variable holds (its cell) between the two
  // pointers.
  template <class P, class Q>
  bool insert_token(int32_t stream, void* variable, const P& from, const Q& to, int32_t mode = 0) {
    lpta_rpta_loadp(in_, from.cell(in_), to.cell(in_));
    return insert_2ptv(in_, stream, variable, mode) == 0;
  }
  // Deletes the tokens of the stream between the two pointers.
  template <class P, class Q>
  bool erase(int32_t stream, const P& from, const Q& to, int32_t mode = 0) {
    lpta_rpta_loadp(in_, from.cell(in_), to.cell(in_));
    return delete_2pt(in_, stream, mode) == 0;
  }
  // The same between two marks of the stream, the registers untouched.
  bool erase_between_marks(int32_t stream, uint32_t left, uint32_t right) {
    return vdel_2pt(in_, stream, left, right) != 0;
  }
  // Takes the mark out of the stream; the other streams keep it.
  bool remove_mark(int32_t stream, uint32_t mark) { return vdel_1pt(in_, stream, mark) != 0; }
  // The same at a pointer's place (a rule error when it is none).
  template <class P>
    requires(!std::is_integral_v<P>)
  void remove_mark(int32_t stream, const P& at) {
    edit_at_left(at, delete_1pt, stream);
  }
  // Makes a new mark of the stream just left of the pointer's position
  // (an empty insertion there) and keeps it in into.
  template <class P, class Q>
  void new_mark_before(int32_t stream, const P& at, const Q& into) {
    load_range(at, at);
    insert_l(in_, stream, 0, nullptr, 0);
    keep_left(into);
  }
  // Makes a new mark of the stream just right of the pointer's position
  // and keeps it in into.
  template <class P, class Q>
  void new_mark_after(int32_t stream, const P& at, const Q& into) {
    load_left(at);
    insert_r(in_, stream, 0, nullptr, 0);
    keep_right(into);
  }
  // Makes the mark a position of the stream too; false when it cannot be
  // one (it lies there already or now otherwise).
  bool add_mark(int32_t stream, uint32_t mark) { return vdef_proj(in_, mark, stream) != 0; }
  // The same at a pointer's place: a place inside a token splits it first.
  template <class P>
    requires(!std::is_integral_v<P>)
  void add_mark(int32_t stream, const P& at) {
    edit_at_left(at, proj_def, stream);
  }
  // Makes the mark a position of the stream right before, or right after,
  // a node the stream already has (a mark known there already stays).
  void add_mark_before(int32_t stream, uint32_t mark, uint32_t node) { vproj_l(in_, mark, node, stream); }
  void add_mark_after(int32_t stream, uint32_t mark, uint32_t node) { vproj_r(in_, mark, node, stream); }
  // The same for pointers: a pointer's place inside a token splits it.
  template <class P, class Q>
    requires(!std::is_integral_v<P>)
  void add_mark_before(int32_t stream, const P& mark, const Q& node) {
    load_range(node, mark);
    proj_l(in_, stream);
  }
  template <class P, class Q>
    requires(!std::is_integral_v<P>)
  void add_mark_after(int32_t stream, const P& mark, const Q& node) {
    load_range(node, mark);
    proj_r(in_, stream);
  }
  // Sets the field of every token of its stream between the two pointers:
  // to the value (a one-byte field), or to n. The integer form writes only
  // a 16-bit field: a field of another width is left as it is and the mark
  // still succeeds, as the runtime's integer mark is defined; write a
  // one-byte field by its value.
  template <class P, class Q>
  bool mark(const use::Value& v, const P& from, const Q& to, int32_t mode = 0) {
    lpta_rpta_loadp(in_, from.cell(in_), to.cell(in_));
    return mark_s(in_, v.stream, v.field, v.value, mode) == 0;
  }
  template <class P, class Q>
  bool mark(const use::Field& f, int32_t n, const P& from, const Q& to, int32_t mode = 0) {
    lpta_rpta_loadp(in_, from.cell(in_), to.cell(in_));
    return mark_i(in_, f.stream, f.field, n, mode) == 0;
  }
  // Looks the tokens between the two pointers up in the action dictionary:
  // the code of the entry's action (compare it with use::Action handles),
  // or -1 when there is no entry. The entry's moves go to the optional
  // pointer variables.
  template <class P, class Q>
  int32_t lookup(const use::Dictionary& d, const P& from, const Q& to, const PtrVar& left = {},
                 const PtrVar& right = {}) {
    lpta_rpta_loadp(in_, from.cell(in_), to.cell(in_));
    if (actd_lookup(in_, d.number, left.at, right.at) != 0) return -1;
    return static_cast<int32_t>(rvm_action_target(in_));
  }
  // The tokens of the stream between the two pointers spell a member of
  // the set.
  template <class P, class Q>
  bool in_set(const use::Set& set, int32_t stream, const P& from, const Q& to) {
    lpta_rpta_loadp(in_, from.cell(in_), to.cell(in_));
    return setd_lookup(in_, stream, set.number) == 0;
  }
  // The duration on the stream (in its own units: whole ms on Ms) from one
  // pointer to the other, kept in into and answered; 0 when it cannot be
  // measured.
  template <class P, class Q>
  int32_t duration(int32_t stream, const P& from, const Q& to, const IntVar& into) {
    lpta_rpta_loadp(in_, from.cell(in_), to.cell(in_));
    dur_expr(in_, stream, into.at);
    return into.get();
  }
  // Gives the stretch between the two pointers the duration held in ms
  // on the stream.
  template <class P, class Q>
  bool set_duration(int32_t stream, const P& from, const Q& to, const IntVar& ms, int32_t mode = 0) {
    lpta_rpta_loadp(in_, from.cell(in_), to.cell(in_));
    return dur_ass61(in_, stream, ms.at, mode) == 0;
  }
  // The token of the stream next to the scan position in the scan's
  // direction, marks skipped; 0 when there is none.
  uint32_t token_at_scan(int32_t stream) const { return ::rvm::token_at_scan(in_, stream); }

  // ---- Scan steps over marks and tokens. -----------------------------------
  // More marks or tokens than a phrase ever holds: a step loop that passes
  // them has met a fault of the chart, and stops.
  static constexpr int kScanSteps = 10000;

  // Moves the scan over marks only, as far as it goes: to the mark next to
  // a token, the stream's end or a fence.
  void over_marks() {
    for (int n = 0; n < kScanSteps && over_mark(); ++n) {
    }
  }
  // The scan over every mark up to the next token or the stream's end,
  // whatever the fence.
  void up_to_token() { vscanadvUptoToken(in_); }
  // Crosses the next token of the stream from the pointer, in the
  // direction, with the fencing: the token, or 0 when the stream ends or
  // the fence stops the scan. after receives the mark reached (the
  // token's far edge); near, when given, the mark next to the token on
  // this side (past the marks before it).
  template <class P>
  uint32_t cross(const P& from, int32_t stream, Dir d, Fencing f, const PtrVar& after, const PtrVar* near = nullptr) {
    if (!scan(from, stream, d, f)) return 0;
    const uint32_t token = ::rvm::token_at_scan(in_, stream);
    if (token == 0) return 0;
    if (near != nullptr) {
      over_marks();
      keep_scan(*near);
    }
    if (!over_token()) return 0;
    keep_scan(after);
    return token;
  }
  // Only marks lie between the pointer and the target on the stream, in
  // the direction (the rule's fence applies).
  template <class P, class Q>
  bool only_marks_to(int32_t stream, const P& from, const Q& target, Dir d, Fencing f = Fencing::fenced) {
    if (!scan(from, stream, d, f)) return false;
    for (int n = 0; n < kScanSteps; ++n) {
      if (at(target)) return true;
      if (!over_mark()) return false;
    }
    return false;
  }

  // ---- Chart views: reads of the chart that move no scan. -----------------
  // Positions are marks (0: none), tokens their nodes; walks over marks
  // stop after kViewSteps, more than a sentence ever holds.
  static constexpr int kViewSteps = 200000;

  // The mark is a position of the stream.
  bool on_stream(uint32_t mark, int32_t stream) const { return mark != 0 && in_stream(in_, mark, stream); }
  // The node of the stream next to a mark of it (a token or a mark), 0 at
  // the stream's end.
  uint32_t step(uint32_t mark, int32_t stream, Dir d = Dir::right) const {
    return d == Dir::right ? right(in_, mark, stream) : left(in_, mark, stream);
  }
  // The last mark of the run of marks from the mark in the direction: the
  // mark next to the token that follows, or the stream's last.
  uint32_t last_mark(uint32_t from, int32_t stream, Dir d = Dir::right) const {
    for (uint32_t x = from, n = 0; x != 0 && n < kViewSteps; ++n) {
      const uint32_t next = step(x, stream, d);
      if (next == 0 || !is_mark(next)) return x;
      x = next;
    }
    return 0;
  }
  // The token of the stream next to a mark of it in the direction, passing
  // marks; 0 when the mark is none or the stream ends first.
  uint32_t next_token(uint32_t from, int32_t stream, Dir d = Dir::right) const {
    const uint32_t last = last_mark(from, stream, d);
    return last == 0 ? 0 : step(last, stream, d);
  }
  // A token of the stream lies between the two marks (from left of to).
  bool token_between(uint32_t from, uint32_t to, int32_t stream) const {
    for (uint32_t x = from, n = 0; x != 0 && x != to && n < kViewSteps; ++n) {
      const uint32_t next = right(in_, x, stream);
      if (next == 0) return false;
      if (!is_mark(next)) return true;
      x = next;
    }
    return false;
  }
  // Walking the stream walk from the mark over marks only (never over a
  // token), a boundary of the stream boundary is met; the mark itself
  // counts.
  bool boundary_over_marks(uint32_t from, int32_t walk, int32_t boundary, Dir d = Dir::right) const {
    for (uint32_t x = from; is_mark(x); x = step(x, walk, d))
      if (in_stream(in_, x, boundary)) return true;
    return false;
  }

  // The context of the stream of a mark of any stream: the stream's
  // position at the mark, or the nearest one along the spine in the
  // direction; 0 when there is none.
  uint32_t context(uint32_t mark, int32_t stream, Dir d = Dir::right) const {
    for (uint32_t x = mark, n = 0; x != 0 && n < kViewSteps; ++n) {
      if (in_stream(in_, x, stream)) return x;
      x = d == Dir::right ? spine_right(in_, x) : spine_left(x);
    }
    return 0;
  }
  // The last mark before the first token of the stream at or after a mark
  // of any stream (the stream's last mark when no token follows).
  uint32_t before_token(uint32_t mark, int32_t stream) const { return last_mark(context(mark, stream), stream); }
  // The token of the stream after a mark of any stream (from its context,
  // over marks); 0 when the stream ends first, with a stop when the marks
  // passed (the context itself included) reach the stop, and with a fence
  // stream when a boundary of it lies among them (so that the sound after
  // a root's last letter is none rather than the next morph's first).
  uint32_t token_after(uint32_t mark, int32_t stream, uint32_t stop = 0, int32_t fence = -1) const {
    const uint32_t from = context(mark, stream);
    if (stop != 0 && only_marks_between(from, stop, stream)) return 0;
    if (fence >= 0 && boundary_over_marks(from, stream, fence)) return 0;
    return next_token(from, stream);
  }
  // The token of the stream before a mark of it (over marks); 0 when the
  // mark is not on the stream, at the stream's start and, with a fence
  // stream, when a boundary of that stream is passed on the way (the mark
  // itself may be one: from a word's end the walk reads its last token).
  uint32_t token_before(uint32_t mark, int32_t stream, int32_t fence = -1) const {
    if (!on_stream(mark, stream)) return 0;
    if (fence >= 0 && boundary_over_marks(left(in_, mark, stream), stream, fence, Dir::left)) return 0;
    return next_token(mark, stream, Dir::left);
  }
  // The target lies among the run of marks of the stream from the mark
  // rightwards (the mark itself counts), before any token.
  bool only_marks_between(uint32_t from, uint32_t target, int32_t stream) const {
    for (uint32_t x = from, n = 0; is_mark(x) && n < kViewSteps; x = right(in_, x, stream), ++n)
      if (x == target) return true;
    return false;
  }
  // A step counter for a body's own walk over the chart: its step raises
  // a rule error once the walk passes more positions than a phrase holds.
  Walk walk() const { return Walk(in_); }

  // A field of a token (any width: an enumerated field's value number).
  int32_t field(uint32_t token, const use::Field& f) const {
    const rvm_stream_decl* d = stream_decl(*ctx_, f.stream);
    return read_scalar(tok_data(token) + d->field_offsets[f.field], d->fields[f.field].type);
  }
  // The token (none: false) has the value.
  bool token_is(uint32_t token, const use::Value& v) const {
    if (token == 0) return false;
    const rvm_stream_decl* d = stream_decl(*ctx_, v.stream);
    return read_scalar(tok_data(token) + d->field_offsets[v.field], d->fields[v.field].type) == v.value;
  }
  // The token's name (field 0, one byte).
  int token_name(uint32_t token, int32_t stream) const {
    return tok_data(token)[stream_decl(*ctx_, stream)->field_offsets[0]];
  }
  // The token's name (field 0, one byte) is the one value of the literal.
  bool token_named(uint32_t token, const use::Text& t) const {
    return token != 0 && t.count == 1 && token_name(token, t.stream) == t.data()[0];
  }
  // The token has any of the values.
  template <class... V>
  bool token_is_any(uint32_t token, const V&... v) const {
    return token != 0 && (token_is(token, v) || ...);
  }

  // ---- The pointer registers, loaded from and kept in pointer variables. --
  template <class P>
  void load_left(const P& p) {
    lpta_loadp(in_, p.cell(in_));
  }
  template <class P>
  void load_right(const P& p) {
    rpta_loadpn(in_, p.cell(in_));
  }
  template <class P, class Q>
  void load_range(const P& from, const Q& to) {
    lpta_rpta_loadp(in_, from.cell(in_), to.cell(in_));
  }
  template <class P>
  void keep_left(const P& p) {
    lpta_storep(in_, p.cell(in_));
  }
  template <class P>
  void keep_right(const P& p) {
    rpta_storep(in_, p.cell(in_));
  }
  // Puts a register on a mark itself, settled there, with no pointer
  // variable between.
  void place_left(uint32_t mark) { place(lpta(in_), mark); }
  void place_right(uint32_t mark) { place(rpta(in_), mark); }
  // The left register's steps on a stream, in a direction: to its context
  // of the stream (the stream's position at or beyond it), and over the
  // marks next to it. Each answers true when it could.
  bool left_to_context(int32_t stream, Dir d) {
    return (d == Dir::left ? lpta_ctxtl(in_, stream) : lpta_ctxtr(in_, stream)) == 0;
  }
  // The _if_any step settles the register (a place inside a token goes to
  // the token's edge in the direction) and then puts it on a position of
  // the stream, itself or the nearest one in the direction; false where
  // there is none, where left_to_context raises a rule error.
  bool left_to_context_if_any(int32_t stream, Dir d) {
    return (d == Dir::left ? lpta_tstctxtl(in_, stream) : lpta_tstctxtr(in_, stream)) == 0;
  }
  bool left_over_marks(int32_t stream, Dir d) {
    return (d == Dir::left ? lpta_movel(in_, stream) : lpta_mover(in_, stream)) == 0;
  }
  // A pointer moved by one of those steps: from's position is loaded into
  // the left register, stepped, and kept in to (also when the step could
  // not be taken: to then holds from's position).
  template <class P, class Q>
  bool pointer_to_context(const P& from, int32_t stream, Dir d, const Q& to) {
    return move_pointer(&Rule::left_to_context, from, stream, d, to);
  }
  template <class P, class Q>
  bool pointer_over_marks(const P& from, int32_t stream, Dir d, const Q& to) {
    return move_pointer(&Rule::left_over_marks, from, stream, d, to);
  }
  // As pointer_to_context, for a position that may have no context of the
  // stream (an unset pointer, or no position of the stream on that side):
  // false then, where pointer_to_context raises a rule error.
  template <class P, class Q>
  bool pointer_to_context_if_any(const P& from, int32_t stream, Dir d, const Q& to) {
    return move_pointer(&Rule::left_to_context_if_any, from, stream, d, to);
  }

 private:
  static void place(rvm_location* l, uint32_t mark) {
    *l = rvm_location{};
    l->node = mark;
    l->flags = kLocSettled;
  }

  // The token at the scan's field against a value; 16-bit values are
  // pushed as such, wider ones as integers.
  bool compare_field(const use::Field& f, int32_t value, int32_t (*test)(void*)) {
    if (npush_fld(in_, f.stream, f.field) != 0) return false;
    if (value >= -32768 && value <= 32767)
      npush_i(in_, static_cast<int16_t>(value));
    else
      npush_typed(in_, kTypeInt, value);
    return test(in_) == 0;
  }

  // An insertion of a literal at a register: the literal goes with its
  // kind first.
  void insert_literal(int32_t (*edit)(void*, int32_t, int32_t, const uint8_t*, int32_t), const use::Text& t) {
    uint8_t literal[1 + 64] = {kLitBytes};
    const int n = t.count < 64 ? t.count : 64;
    std::memcpy(literal + 1, t.data(), static_cast<std::size_t>(n));
    edit(in_, t.stream, 1 + n, literal, 0);
  }

  // A chart edit of the left register's stream, at the pointer's place.
  template <class P>
  void edit_at_left(const P& at, int32_t (*edit)(void*, int32_t), int32_t stream) {
    load_left(at);
    edit(in_, stream);
  }

  template <class P, class Q>
  bool move_pointer(bool (Rule::*left_step)(int32_t, Dir), const P& from, int32_t stream, Dir d, const Q& to) {
    load_left(from);
    const bool held = (this->*left_step)(stream, d);
    keep_left(to);
    return held;
  }

  // step(out, again, enter) answers 2 after a step with the body's label
  // pending, 0 at the end and 1 when the start is invalid.
  template <class Step, class Body>
  bool token_loop(Step&& step, Body&& body) {
    const uint32_t out = label();
    const uint32_t again = label();
    const uint32_t enter = label();
    for (;;) {
      const int32_t r = step(out, again, enter);
      if (r != 2) return r == 0;
      take_branch(enter);
      if (!body()) return true;
    }
  }

  // Takes the branch a loop step left pending. Anything else (the error
  // flag drops pending branches) makes the rule fail.
  void take_branch(uint32_t l) {
    int32_t level = 0;
    if (backtrack_function(in_, &level) != l) fail();
  }

  template <class Alt>
  bool try_alternative(Alt&& alt, bool from_scan) {
    const uint32_t l = label();
    if (from_scan)
      bspush_ca_scan(in_, l);
    else
      bspush_ca(in_, l);
    ++alternatives_;
    const bool held = opened(std::forward<Alt>(alt));
    --alternatives_;
    if (held) return true;
    back_to(l);
    return false;
  }

  void* next_local() {
    if (used_locals_ >= layout_.locals)
      pvv_fatal("pvv: a rule takes more than its %d local cells\n", layout_.locals);
    return local(used_locals_++);
  }

  // Backtracks to this construct's own choice; anything else (an error, or
  // nothing left in this rule) makes the rule fail.
  void back_to(uint32_t l) {
    int32_t level = 0;
    if (backtrack_function(in_, &level) != l) fail();
  }

  // Runs the part of a construct during which it is open (the guard also
  // closes it when a rule error leaves through the landing).
  template <class F>
  bool opened(F&& part) {
    struct Guard {
      int& depth;
      ~Guard() { --depth; }
    } guard{++open_};
    return std::forward<F>(part)();
  }

  void* in_;
  unsigned char* frame_;
  FrameLayout layout_;
  pvv_landing* landing_;
  const pvv_thread_ctx* ctx_;
  uint32_t next_label_ = 1;
  int alternatives_ = 0;
  // The constructs of this run open now: a test's condition, an
  // alternative, a search's body.
  int open_ = 0;
  int used_locals_ = 0;
};

// Runs one rule: frame, landing, procedure entry, parameters in, body,
// parameters back on success, procedure exit. body(context, rule) answers
// true when the rule succeeds. Answers 0 or 94. Compiled once, so that a
// program's thousand bodies do not each carry a copy of it.
using RuleBody = bool (*)(void* context, Rule& rule);
int32_t run_rule_with(void* in, const Param* params, int count, int locals, RuleBody body, void* context);

// The same with body(Rule&) any callable.
template <class Body>
int32_t run_rule(void* in, std::initializer_list<Param> params, int locals, Body&& body) {
  using B = std::remove_reference_t<Body>;
  RuleBody call = [](void* context, Rule& r) -> bool { return (*static_cast<B*>(context))(r); };
  return run_rule_with(in, params.begin(), static_cast<int>(params.size()), locals, call,
                       const_cast<void*>(static_cast<const void*>(&body)));
}

}  // namespace rvm
