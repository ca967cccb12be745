// The program's stream declarations (eses61_streams.inc) and the sizing
// procedure the runtime calls for every new instance.
#include <cstring>

#include "Engine/Languages/eses61/eses61_program.h"

namespace eses61 {
namespace {

// The field copy procedure of a field of Width bytes at Offset: copies the
// value into the token record.
template <int Offset, int Width>
void copy_field(void* record, const void* value) {
  std::memcpy(static_cast<unsigned char*>(record) + Offset, value, Width);
}

struct FeatureSize {
  int32_t stride;
  int32_t length;
};

}  // namespace

#include "Engine/Languages/eses61/eses61_streams.inc"

void stream_sizes(rvm_lang* record) {
  if (record == nullptr || record->stream_table == nullptr) return;
  auto* table = static_cast<rvm_stream_decl*>(record->stream_table);
  // The table is made with these sizes; they are stored only when they
  // differ, so instances made side by side never write the shared table.
  for (int s = 0; s < kStreamCount; ++s) {
    if (table[s].feature_row_size != kFeatureSizes[s].stride) table[s].feature_row_size = kFeatureSizes[s].stride;
    if (table[s].feature_length != kFeatureSizes[s].length) table[s].feature_length = kFeatureSizes[s].length;
  }
}

}  // namespace eses61
