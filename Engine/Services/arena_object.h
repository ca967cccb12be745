// Engine-service objects live in the arena, like every other engine object.
//
// Deriving from ArenaObject routes new and delete through cpp_new and
// cpp_delete. The allocation function does not throw: when the arena is
// exhausted a new-expression yields null and the constructor never runs,
// so callers check the pointer instead of catching.
#pragma once

#include <cstddef>
#include <new>

#include "Engine/Runtime/memory/pvv_support.h"

namespace pvv {

struct ArenaObject {
  static void* operator new(std::size_t n) noexcept { return cpp_new(n); }
  static void* operator new(std::size_t, void* where) noexcept { return where; }
  static void operator delete(void* p) noexcept { cpp_delete(p); }
  static void operator delete(void*, void*) noexcept {}
};

}  // namespace pvv
