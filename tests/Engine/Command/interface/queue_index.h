// Nothing in the interface queues an index; the queue takes one as an item
// of its own, as the join reads it.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "Engine/Command/interface/spk_instance.h"

namespace spk_test {
inline void queue_index(spk_instance* s, int32_t value) {
  if (s->queue_count == s->queue_capacity) {
    const uint64_t cap = s->queue_capacity == 0 ? 8 : s->queue_capacity * 2;
    s->queue = static_cast<spk_text_item*>(std::realloc(s->queue, cap * sizeof(spk_text_item)));
    s->queue_capacity = cap;
  }
  spk_text_item item{};
  item.index_flag = 1;
  item.index_value = value;
  s->queue[s->queue_count++] = item;
}
}  // namespace spk_test
