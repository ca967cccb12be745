// Arena references and unaligned access.
//
// Everything a rule program can see lives in the engine's arena and is
// named by a 32-bit offset from the arena's base; offset 0 is the null
// reference. Many arena records are packed on 2-byte boundaries, so
// multi-byte fields are always read and written through memcpy-based
// helpers, never through a misaligned typed pointer.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

extern "C" {
extern unsigned char* pvv_arena_base;
extern std::size_t pvv_arena_size;
uint32_t pvv_ref_checked(const void* p);
// Stops the process for an address that is not in the arena.
[[noreturn]] void pvv_ref_outside(const void* p);
}

namespace pvv {

using offset_t = uint32_t;

// Host address of an arena offset; 0 maps to null.
inline void* at(offset_t off) {
  return off == 0 ? nullptr : static_cast<void*>(pvv_arena_base + off);
}

// Offset of a host address inside the arena; null maps to 0 and an address
// outside the arena stops the process. Inline because rule entry, trails
// and parameter copies take an offset on every call; only the fault is
// out of line.
inline offset_t ref(const void* p) {
  if (p == nullptr) return 0;
  const auto* c = static_cast<const unsigned char*>(p);
  const unsigned char* base = pvv_arena_base;
  if (base == nullptr || c <= base || c >= base + pvv_arena_size) [[unlikely]]
    pvv_ref_outside(p);
  return static_cast<offset_t>(c - base);
}

template <class T>
inline T load(const void* p) {
  static_assert(std::is_trivially_copyable_v<T>);
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class T>
inline void store(void* p, T v) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memcpy(p, &v, sizeof v);
}

// Byte-offset access into a record: load<uint32_t>(rec, 12).
template <class T>
inline T load(const void* base, std::size_t byte_offset) {
  return load<T>(static_cast<const unsigned char*>(base) + byte_offset);
}

template <class T>
inline void store(void* base, std::size_t byte_offset, T v) {
  store<T>(static_cast<unsigned char*>(base) + byte_offset, v);
}

// A typed arena reference: a 32-bit offset that knows what it points to.
// It is exactly four bytes so it can sit inside arena records.
template <class T>
struct Ref {
  offset_t off = 0;

  Ref() = default;
  explicit Ref(offset_t o) : off(o) {}
  static Ref of(const T* p) { return Ref(ref(p)); }

  T* get() const { return static_cast<T*>(at(off)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return off != 0; }
  bool operator==(const Ref&) const = default;
};

static_assert(sizeof(Ref<int>) == 4);

}  // namespace pvv
