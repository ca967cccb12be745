// The languages and voices the front ends offer and publish: fifteen
// language rows, of which those the engine serves are available, crossed
// with eight voice presets.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace parlandor {

struct ParlandorLanguage {
  std::string code;
  std::string bcp47;
  int32_t spk = 0;  // engine dialect id
  std::string name;
  std::string slugSuffix;
  std::optional<std::string> communityPrefix;
  std::vector<std::string> alsoFor;
  std::optional<std::string> communityFallbackPrefix;
  bool operator==(const ParlandorLanguage&) const = default;
};

struct ParlandorVoiceDef {
  std::string slug;
  std::string display;
  int32_t preset = 0;
  bool female = false;
  bool child = false;
  double stubHz = 0;
  ParlandorLanguage language;
  bool operator==(const ParlandorVoiceDef&) const = default;
};

const std::vector<ParlandorLanguage>& ALL_KNOWN_LANGUAGES();
// The rows whose dialect the engine knows, in table order.
const std::vector<ParlandorLanguage>& PARLANDOR_LANGUAGES();
const ParlandorLanguage& PARLANDOR_US_ENGLISH();
const std::vector<ParlandorVoiceDef>& PARLANDOR_VOICES();
// Every available language crossed with every voice (112 with 14 languages).
const std::vector<ParlandorVoiceDef>& ALL_PARLANDOR_VOICES();

namespace VoiceCatalog {
std::vector<ParlandorVoiceDef> voices(const ParlandorLanguage& language);
// Whether the engine speaks the language: its rule program is part of the
// build and binds (asked of the engine once per language and process).
bool speaks(const ParlandorLanguage& language);
// The voice a published identifier names; the first US English voice for
// anything unknown.
ParlandorVoiceDef def(const std::string& identifier);
}  // namespace VoiceCatalog

// The platform voice identifier of a voice: the bundle identifier, ".", slug.
std::string publishedIdentifier(const ParlandorVoiceDef& voice);
const std::string& bundleIdentifier();

}  // namespace parlandor

template <>
struct std::hash<parlandor::ParlandorLanguage> {
  size_t operator()(const parlandor::ParlandorLanguage& l) const noexcept;
};
template <>
struct std::hash<parlandor::ParlandorVoiceDef> {
  size_t operator()(const parlandor::ParlandorVoiceDef& v) const noexcept;
};
