// The blocks of table conditions.
#include "Engine/Runtime/program/rvm_table.h"

#include <new>

namespace rvm::detail {

namespace {

// Two sizes of block serve nearly every condition (a test and its
// captures, a pair of conditions combined); larger ones go to the general
// allocator.
constexpr std::size_t kBlockBytes[] = {64, 128};

int size_class(std::size_t bytes) {
  if (bytes <= kBlockBytes[0]) return 0;
  if (bytes <= kBlockBytes[1]) return 1;
  return -1;
}

// Plain data, so that reaching it costs no guard on each use; the thread's
// reaper below gives the blocks back when the thread ends.
struct FreeLists {
  void* head[2];
  bool reaper_set;
  bool gone;  // the thread's lists were given back: no more keeping
};
constinit thread_local FreeLists lists{};

struct Reaper {
  ~Reaper() {
    lists.gone = true;
    for (void*& head : lists.head) {
      while (head != nullptr) {
        void* next = *static_cast<void**>(head);
        ::operator delete(head);
        head = next;
      }
    }
  }
};

// The thread's lists, looked up once: in the shared library each lookup
// of a thread-local is a call, which the compiler would otherwise repeat
// after the free list's reaper check.
FreeLists& thread_lists() {
  FreeLists* l = &lists;
  asm("" : "+r"(l));
  return *l;
}

void set_reaper() {
  static thread_local Reaper reaper;
  (void)&reaper;
  lists.reaper_set = true;
}

}  // namespace

void* condition_block(std::size_t bytes) {
  const int k = size_class(bytes);
  if (k < 0) return ::operator new(bytes);
  FreeLists& l = thread_lists();
  if (void* block = l.head[k]) {
    l.head[k] = *static_cast<void**>(block);
    return block;
  }
  if (!l.reaper_set && !l.gone) set_reaper();
  return ::operator new(kBlockBytes[k]);
}

void drop_condition_block(void* block, std::size_t bytes) noexcept {
  const int k = size_class(bytes);
  FreeLists& l = thread_lists();
  // A condition outliving its thread's lists (a table kept in a static)
  // goes straight back to the general allocator.
  if (k < 0 || l.gone) {
    ::operator delete(block);
    return;
  }
  if (!l.reaper_set) set_reaper();
  *static_cast<void**>(block) = l.head[k];
  l.head[k] = block;
}

}  // namespace rvm::detail
