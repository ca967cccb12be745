#include "Engine/Runtime/hooks/rvm_text_origin.h"

#include <algorithm>

namespace kavro61 {
namespace {

thread_local const TextOrigin* t_innermost = nullptr;

}  // namespace

TextOrigin::TextOrigin(Source source, const void* data, bool caller)
    : source_(source), data_(data), caller_(caller), outer_(t_innermost) {
  t_innermost = this;
}

TextOrigin::~TextOrigin() { t_innermost = outer_; }

int64_t TextOrigin::outermost(int64_t position) {
  for (const TextOrigin* o = t_innermost; o != nullptr && position >= 0; o = o->outer_) {
    position = o->source_(o->data_, position);
    if (o->caller_) break;
  }
  return position;
}

int64_t input_of_output(const uint64_t* begins, uint64_t input_length, int64_t position) {
  if (begins == nullptr || position < 0) return -1;
  // The first input byte whose successor's output begins after the
  // position: its own output holds it (the bytes that gave nothing are
  // passed over).
  const uint64_t* end = begins + input_length + 1;
  return std::upper_bound(begins + 1, end, static_cast<uint64_t>(position)) - (begins + 1);
}

int64_t mapped_source(const void* data, int64_t position) {
  const auto* m = static_cast<const MappedText*>(data);
  return input_of_output(m->begins, m->input_length, position);
}

}  // namespace kavro61
