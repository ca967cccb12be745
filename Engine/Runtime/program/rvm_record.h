// What every rule program's language record is made of the same way: its
// streams' field copy and sizing procedures, and its default configuration
// text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"

namespace rvm {

// ---------------------------------------------------------------------------
// Streams.

// The field copy procedure of a field of Width bytes at Offset: copies the
// value into the token record. A program's stream declarations name one
// per field.
template <int Offset, int Width>
void copy_field(void* record, const void* value) {
  std::memcpy(static_cast<unsigned char*>(record) + Offset, value, Width);
}

// A stream's name-feature record: the stride of its rows and its length.
struct FeatureSize {
  int32_t stride;
  int32_t length;
};

// Stores each stream's name-feature sizes in the record's stream table,
// one entry per stream from the first. A size is written only where the
// table differs, so instances made side by side never write the shared
// table.
void store_feature_sizes(rvm_lang* record, std::span<const FeatureSize> sizes);

// The record's sizing procedure of a program whose sizes are Sizes.
template <const auto& Sizes>
void feature_sizes(rvm_lang* record) {
  store_feature_sizes(record, Sizes);
}

// A program's streams: the chart's stream table (writable, for the sizing
// procedure), the manifest's view of it and the sizing procedure.
struct ProgramStreams {
  rvm_stream_decl* table;
  const StreamDecl* manifest;
  int count;
  void (*sizes)(rvm_lang* record);
};

// ---------------------------------------------------------------------------
// The default configuration text.

// The section every program's text begins with (the engine reads only the
// first language's).
extern const char* const kLanguageIndependent[6];

// A program's configuration text: NUL-ended items, the language-independent
// section, then four line feeds and the program's own section (its header,
// data path and version items, its voice presets, its phonemes), then
// 0xFF and NUL.
std::string configuration_text(std::span<const char* const> section, std::span<const char* const> presets,
                               std::span<const char* const> phonemes);

}  // namespace rvm
