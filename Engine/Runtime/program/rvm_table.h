// Decision tables: rows of a condition and a value, the first row whose
// condition holds wins. The duration, amplitude, tone and formant rules
// are such tables; written as rows they can be read against their
// descriptions row by row, and their value columns stay one column of
// literals that a script can write or check.
//
//   const rvm::Row<int32_t> single_vowel[] = {
//       {rvm::any_of(PL[93], PL[90]), 70},                          // A1
//       {!tense && rvm::is(u.high), 75},                            // A2
//       {rvm::is(u.R) && rvm::equals(u.stress, 0), 100},            // A4
//       {rvm::otherwise, 150},
//   };
//   const rvm::Row<int32_t>* row = rvm::first_row(r, single_vowel, [&] { return r.scan(u.nuc_start, u.phone, rvm::rightwards); });
//
// A condition looks at the token at a place of the chart: before each of
// its tests the table puts the scan there again (the place function; it
// answers false when there is no such token, and the test fails). Tests:
// is(value) (a one-byte field), equals(field, n) (a field of any width),
// named(literal) (the token spells the literal), any_of(literals...),
// when(f) (a test of its own that looks at no place: f() decides),
// otherwise; combined with !, && and ||.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/rules/rvm_rule.h"

namespace rvm {

using Place = std::function<bool()>;

namespace detail {
// Rules build their tables on every run, thousands of conditions an
// utterance, each dropped when the run ends: their blocks come back to a
// free list of the thread rather than to the general allocator.
void* condition_block(std::size_t bytes);
void drop_condition_block(void* block, std::size_t bytes) noexcept;

template <class T>
struct ConditionAllocator {
  using value_type = T;
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  ConditionAllocator() = default;
  template <class U>
  ConditionAllocator(const ConditionAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(condition_block(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { drop_condition_block(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const ConditionAllocator<U>&) const noexcept {
    return true;
  }
};
}  // namespace detail

class Pred {
 public:
  using Test = std::function<bool(Rule&, const Place&)>;
  Pred() = default;
  // The test is kept as it is, in one block (from the thread's free list)
  // that also holds its count of owners: rules build their tables on every
  // run, so a condition costs a single block. The block is the test's own
  // class, not a shared pointer's: a shared pointer's control block would
  // be a class of its own, with half a dozen functions, for every test a
  // rule writes, which costs the build more than the rules themselves.
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Pred> &&
             std::is_invocable_r_v<bool, const std::remove_cvref_t<F>&, Rule&, const Place&>)
  explicit Pred(F&& f) : test_(make<std::remove_cvref_t<F>>(std::forward<F>(f))) {}
  Pred(const Pred& o) noexcept : test_(o.test_) { hold(); }
  Pred(Pred&& o) noexcept : test_(std::exchange(o.test_, nullptr)) {}
  Pred& operator=(Pred o) noexcept {
    std::swap(test_, o.test_);
    return *this;
  }
  ~Pred() { release(); }
  bool operator()(Rule& r, const Place& place) const { return test_ == nullptr || test_->test(r, place); }

  friend Pred operator!(const Pred& p) {
    return Pred([p](Rule& r, const Place& at) { return !p(r, at); });
  }
  // Conditions combine as they read: "!tense && is(high)". The combined
  // condition tests its parts in order and stops as soon as it is decided.
  friend Pred operator&&(const Pred& a, const Pred& b) {
    return Pred([a, b](Rule& r, const Place& at) { return a(r, at) && b(r, at); });
  }
  friend Pred operator||(const Pred& a, const Pred& b) {
    return Pred([a, b](Rule& r, const Place& at) { return a(r, at) || b(r, at); });
  }

 private:
  struct Test_ {
    // The owners: a condition kept in a static table may be copied on
    // several threads at once.
    mutable std::atomic<int> owners{1};
    virtual bool test(Rule& r, const Place& place) const = 0;
    // Destroys the test and gives its block back.
    virtual void drop() const noexcept = 0;

   protected:
    ~Test_() = default;
  };
  template <class F>
  struct Held final : Test_ {
    template <class G>
    explicit Held(G&& g) : f(std::forward<G>(g)) {}
    bool test(Rule& r, const Place& place) const override { return f(r, place); }
    void drop() const noexcept override {
      this->~Held();
      detail::drop_condition_block(const_cast<Held*>(this), sizeof(Held));
    }
    F f;
  };
  template <class F, class G>
  static const Test_* make(G&& g) {
    void* block = detail::condition_block(sizeof(Held<F>));
    return ::new (block) Held<F>(std::forward<G>(g));
  }
  void hold() const noexcept {
    if (test_ != nullptr) test_->owners.fetch_add(1, std::memory_order_relaxed);
  }
  void release() noexcept {
    if (test_ != nullptr && test_->owners.fetch_sub(1, std::memory_order_acq_rel) == 1) test_->drop();
  }
  const Test_* test_ = nullptr;  // null: always holds
};

inline const Pred otherwise{};

inline Pred is(const use::Value& v) {
  return Pred([v](Rule& r, const Place& at) { return at() && r.is(v); });
}
inline Pred equals(const use::Field& f, int32_t n) {
  return Pred([f, n](Rule& r, const Place& at) { return at() && r.field_eq(f, n); });
}
inline Pred named(const use::Text& t) {
  return Pred([t](Rule& r, const Place& at) { return at() && r.text(t); });
}
template <class... T>
Pred any_of(const use::Text& first, const T&... more) {
  const std::array<use::Text, 1 + sizeof...(T)> all{first, more...};
  return Pred([all](Rule& r, const Place& at) {
    for (const use::Text& t : all)
      if (at() && r.text(t)) return true;
    return false;
  });
}

template <class F>
Pred when(F f) {
  return Pred([f = std::move(f)](Rule&, const Place&) { return f(); });
}

template <class V>
struct Row {
  Pred when;
  V value;
};

// The first row whose condition holds at the place, or null.
template <class V>
const Row<V>* first_row(Rule& r, std::span<const Row<V>> rows, const Place& place) {
  for (const Row<V>& row : rows)
    if (row.when(r, place)) return &row;
  return nullptr;
}
template <class V, std::size_t N>
const Row<V>* first_row(Rule& r, const Row<V> (&rows)[N], const Place& place) {
  return first_row(r, std::span<const Row<V>>(rows, N), place);
}

}  // namespace rvm
