// How the engine reads a program's default configuration text: the shared
// section and the program's own, the phonemes of the program's section,
// and its eight voice presets (preset 1's pitch baseline and preset 8's
// roughness shown). A module after the first contributes only its own
// section. A dialect's presets are its language's block plus the dialect
// number; `phones_check`, when given, looks further into the section's
// phonemes while the registry holds them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Runtime/io/rvm_ini.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Services/registry.h"
#include "Engine/Services/voices.h"

namespace config_text {

inline void expect_engine_reads_section(
    const rvm_lang& lang, int32_t dialect, const char* section, int phonemes, int pitch_1, int roughness_8,
    const std::function<void(eng_registry*, lang_id*)>& phones_check = {}) {
  ini_reader reader{lang.ini_text, lang.ini_size - 1, 0};
  std::vector<std::string> sections;
  for (const char* s = ini_getFirstSection(&reader); s != nullptr; s = ini_getNextSection(&reader)) sections.push_back(s);
  EXPECT_EQ(sections, (std::vector<std::string>{"[LanguageIndependent]", section}));
  eng_registry reg;
  ph_ctorWithReader(&reg, reader);
  lang_id* language = lang_fromId(dialect);
  const auto* phones = static_cast<const PhonemeData*>(eng_getData(&reg, language));
  EXPECT_NE(phones, nullptr);
  if (phones != nullptr) {
    EXPECT_EQ(phones->count, phonemes);
    if (phones_check) phones_check(&reg, language);
  }
  lang_delete(language);
  eng_dtor(&reg);
  auto* table = new standard_voice_table();
  ini_reader again{lang.ini_text, lang.ini_size - 1, 0};
  isv_fill(table, &again);
  const voice_block& block = table->blocks[((dialect >> 16) - 1) * kVoiceDialects + (dialect & 0xFFFF)];
  EXPECT_EQ(block.dialectPresent, 1);
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(block.voices[n].present, 1) << n;
  EXPECT_EQ(block.voices[1].params[kVoicePitch], pitch_1);
  EXPECT_EQ(block.voices[8].params[kVoiceRoughness], roughness_8);
  delete table;
}

// The whole text a program's section makes, byte for byte: the shared
// section's six lines, the section header after four line feeds, its
// synthesis data, version and eight presets given in lines, then the
// phoneme lines in the registration's order, each line ended by a NUL, and
// the end mark and its NUL last.
inline std::string text_of(const std::vector<std::string>& lines, const std::vector<std::string>& phonemes) {
  std::string text;
  for (const char* line : {"[LanguageIndependent]", "Desc_Filter0=Qor SSML Filter", "Path_Filter0=spkssml.dll",
                           "Path_Cat31=spkctts.dll", "LogPath=\\release", "LogLevel=4"})
    text.append(line).push_back('\0');
  for (const std::string& line : lines) text.append(line).push_back('\0');
  for (std::size_t k = 0; k < phonemes.size(); ++k)
    text.append("Phoneme" + std::to_string(k) + "=" + phonemes[k]).push_back('\0');
  text.push_back('\xFF');
  text.push_back('\0');
  return text;
}

inline void expect_text_is(const rvm_lang& lang, const std::string& expected) {
  ASSERT_EQ(lang.ini_size, static_cast<int32_t>(expected.size()));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(lang.ini_text), static_cast<std::size_t>(lang.ini_size)), expected);
}

}  // namespace config_text
