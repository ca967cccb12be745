// Typed adapters between the runtime's uniform call shapes and real
// functions.
//
// A link-table entry is made from a function with link_entry<&fn>(): the
// adapter converts each staged word to the parameter's own type and calls
// fn directly, so the call never goes through a function pointer of another
// arity or type. The entry's argument mask follows from the parameter types
// (argmask<&fn>()): a pointer parameter is an arena offset that the link
// call turns into an address, and a pointer result is handed back as an
// offset. A program table built from these two can therefore not disagree
// with the function it calls.
//
// A rule record's entry is made from a rule function
//   int32_t rule(void* instance, uint32_t self, uint32_t p1, ..., uint32_t pk)
// with trampoline<&rule>(): it passes word 0 as the instance offset, the
// next words as the parameters, and 0 for every parameter beyond count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "Engine/Runtime/program/rvm_lang.h"

namespace rvm {

constexpr int kMaxLinkArgs = 25;

namespace detail {

template <class T>
T from_word(uintptr_t w) {
  if constexpr (std::is_pointer_v<T>) {
    return reinterpret_cast<T>(w);
  } else {
    static_assert(std::is_integral_v<T> || std::is_enum_v<T>, "link arguments are words or addresses");
    return static_cast<T>(static_cast<uint32_t>(w));
  }
}

template <class R>
uintptr_t to_word(R r) {
  if constexpr (std::is_pointer_v<R>) {
    return reinterpret_cast<uintptr_t>(r);
  } else {
    return static_cast<uintptr_t>(static_cast<uint32_t>(r));
  }
}

template <auto Fn, class Sig>
struct LinkAdapter;

template <auto Fn, class R, class... A>
struct LinkAdapter<Fn, R (*)(A...)> {
  static_assert(sizeof...(A) <= kMaxLinkArgs, "a link entry takes at most 25 arguments");
  template <std::size_t... I>
  static uintptr_t invoke(const uintptr_t* args, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
      Fn(from_word<A>(args[I])...);
      return 0;
    } else {
      return to_word<R>(Fn(from_word<A>(args[I])...));
    }
  }
  static uintptr_t call(const uintptr_t* args) { return invoke(args, std::index_sequence_for<A...>{}); }

  static constexpr int32_t mask() {
    uint32_t m = 0;
    uint32_t bit = 1;
    ((m |= std::is_pointer_v<A> ? bit : 0u, bit <<= 1), ...);
    if constexpr (std::is_pointer_v<R>) m |= 0x80000000u;
    return static_cast<int32_t>(m);
  }
  static constexpr int arity = static_cast<int>(sizeof...(A));
};

template <auto Fn, class Sig>
struct RuleAdapter;

template <auto Fn, class... P>
struct RuleAdapter<Fn, int32_t (*)(void*, uint32_t, P...)> {
  static_assert((std::is_same_v<P, uint32_t> && ...), "rule parameters are arena offsets");
  template <std::size_t... I>
  static int32_t invoke(void* instance, const uint32_t* words, int32_t count, std::index_sequence<I...>) {
    auto word = [&](std::size_t i) -> uint32_t {
      return static_cast<int32_t>(i) < count && words != nullptr ? words[i] : 0u;
    };
    return Fn(instance, word(0), word(I + 1)...);
  }
  static int32_t call(void* instance, const uint32_t* words, int32_t count) {
    return invoke(instance, words, count, std::index_sequence_for<P...>{});
  }
};

}  // namespace detail

template <auto Fn>
constexpr rvm_link_fn link_entry() {
  return &detail::LinkAdapter<Fn, decltype(Fn)>::call;
}

template <auto Fn>
constexpr int32_t argmask() {
  return detail::LinkAdapter<Fn, decltype(Fn)>::mask();
}

template <auto Fn>
constexpr int arity() {
  return detail::LinkAdapter<Fn, decltype(Fn)>::arity;
}

template <auto Fn>
constexpr rvm_rule_entry trampoline() {
  return &detail::RuleAdapter<Fn, decltype(Fn)>::call;
}

}  // namespace rvm
