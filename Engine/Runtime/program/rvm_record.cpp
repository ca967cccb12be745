#include "Engine/Runtime/program/rvm_record.h"

namespace rvm {

void store_feature_sizes(rvm_lang* record, std::span<const FeatureSize> sizes) {
  if (record == nullptr || record->stream_table == nullptr) return;
  auto* table = static_cast<rvm_stream_decl*>(record->stream_table);
  for (std::size_t s = 0; s < sizes.size(); ++s) {
    if (table[s].feature_row_size != sizes[s].stride) table[s].feature_row_size = sizes[s].stride;
    if (table[s].feature_length != sizes[s].length) table[s].feature_length = sizes[s].length;
  }
}

const char* const kLanguageIndependent[6] = {"[LanguageIndependent]",    "Desc_Filter0=Qor SSML Filter",
                                             "Path_Filter0=spkssml.dll", "Path_Cat31=spkctts.dll",
                                             "LogPath=\\release",        "LogLevel=4"};

std::string configuration_text(std::span<const char* const> section, std::span<const char* const> presets,
                               std::span<const char* const> phonemes) {
  std::string t;
  auto add = [&t](std::span<const char* const> items) {
    for (const char* item : items) t.append(item).push_back('\0');
  };
  add(kLanguageIndependent);
  t += "\n\n\n\n";
  add(section);
  add(presets);
  add(phonemes);
  t += '\xFF';
  t += '\0';
  return t;
}

}  // namespace rvm
