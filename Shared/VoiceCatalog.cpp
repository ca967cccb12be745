/*
 * Builds the language and voice tables in stages and finds rows in them. The fixed language table
 * is filtered by what the engine indexes, the result is crossed with eight base voices, and
 * lookups by language or identifier search that product. Each stage is a function-local static,
 * filled on first use and kept for the process, so the engine's answer at that moment is the one
 * that lasts. The hashes at the end let languages and voices serve as keys in unordered
 * containers.
 */
#include "Shared/VoiceCatalog.h"

#include <algorithm>
#include <functional>

#include "Shared/Bridge/pv_bridge.h"

namespace parlandor {
namespace {

// Turns a null column into "no value"; constructing a std::string from a null pointer is
// undefined, so the optional columns of the table have to pass through here.
std::optional<std::string> opt(const char* s) {
  return s == nullptr ? std::nullopt : std::optional<std::string>(s);
}

}  // namespace

const std::vector<ParlandorLanguage>& ALL_KNOWN_LANGUAGES() {
  static const std::vector<ParlandorLanguage> rows = [] {
    struct Row {
      const char *code, *bcp47;
      int32_t spk;
      const char *name, *suffix, *prefix;
      std::vector<std::string> also;
      const char* fallback;
    };
    // US English has to stay first: PARLANDOR_US_ENGLISH() takes a front row, and def() falls back
    // to a voice in that language.
    const Row table[] = {
        {"enus", "en-US", 0x10000, "English (United States)", "", "ENU", {}, nullptr},
        {"engb", "en-GB", 0x10001, "English (United Kingdom)", "_engb", "ENG", {}, "ENU"},
        {"eses", "es-ES", 0x20000, "Spanish (Spain)", "_eses", nullptr, {}, nullptr},
        {"esus", "es-MX", 0x20001, "Spanish (Latin America)", "_esus", nullptr, {}, nullptr},
        {"frfr", "fr-FR", 0x30000, "French (France)", "_frfr", nullptr, {}, nullptr},
        {"frca", "fr-CA", 0x30001, "French (Canada)", "_frca", nullptr, {}, nullptr},
        {"dede", "de-DE", 0x40000, "German", "_dede", "DEU", {}, nullptr},
        {"itit", "it-IT", 0x50000, "Italian", "_itit", nullptr, {}, nullptr},
        {"ptbr", "pt-BR", 0x70000, "Portuguese (Brazil)", "_ptbr", nullptr, {}, nullptr},
        {"fifi", "fi-FI", 0x90000, "Finnish", "_fifi", nullptr, {}, nullptr},
        {"elgr", "el-GR", 0x120000, "Greek", "_elgr", nullptr, {}, nullptr},
        {"plpl", "pl-PL", 0x110000, "Polish", "_plpl", nullptr, {}, nullptr},
        {"zhcn", "zh-CN", 0x60000, "Chinese (Mandarin)", "_zhcn", nullptr, {"zh-TW"}, nullptr},
        {"jajp", "ja-JP", 0x80000, "Japanese", "_jajp", nullptr, {}, nullptr},
        {"kokr", "ko-KR", 0xa0000, "Korean", "_kokr", nullptr, {}, nullptr},
    };
    std::vector<ParlandorLanguage> out;
    for (const auto& r : table)
      out.push_back({r.code, r.bcp47, r.spk, r.name, r.suffix, opt(r.prefix), r.also, opt(r.fallback)});
    return out;
  }();
  return rows;
}

const std::vector<ParlandorLanguage>& PARLANDOR_LANGUAGES() {
  static const std::vector<ParlandorLanguage> rows = [] {
    std::vector<ParlandorLanguage> out;
    for (const auto& l : ALL_KNOWN_LANGUAGES())
      if (pv_lang_index(l.spk) >= 0) out.push_back(l);
    return out;
  }();
  return rows;
}

const ParlandorLanguage& PARLANDOR_US_ENGLISH() {
  // With an engine that serves no language there is no first row; US
  // English from the table is still the language everything defaults to.
  const auto& rows = PARLANDOR_LANGUAGES();
  return rows.empty() ? ALL_KNOWN_LANGUAGES().front() : rows.front();
}

const std::vector<ParlandorVoiceDef>& PARLANDOR_VOICES() {
  static const std::vector<ParlandorVoiceDef> rows = [] {
    const ParlandorLanguage& us = PARLANDOR_US_ENGLISH();
    // These slugs carry no language suffix. They are the stems ALL_PARLANDOR_VOICES() extends, so
    // they must stay distinct and free of dots, at which def() splits.
    return std::vector<ParlandorVoiceDef>{
        {"tovin", "Tovin (Kavro)", 1, false, false, 130.0, us},
        {"marisel", "Marisel (Kavro)", 2, true, false, 210.0, us},
        {"pimmy", "Pimmy (Kavro)", 3, false, true, 260.0, us},
        {"brasko", "Brasko (Kavro)", 4, false, false, 110.0, us},
        {"orvan", "Orvan (Kavro)", 5, false, false, 150.0, us},
        {"liselle", "Liselle (Kavro)", 6, true, false, 240.0, us},
        {"nonella", "Nonella (Kavro)", 7, true, false, 190.0, us},
        {"nonello", "Nonello (Kavro)", 8, false, false, 120.0, us},
    };
  }();
  return rows;
}

const std::vector<ParlandorVoiceDef>& ALL_PARLANDOR_VOICES() {
  static const std::vector<ParlandorVoiceDef> rows = [] {
    std::vector<ParlandorVoiceDef> out;
    for (const auto& l : PARLANDOR_LANGUAGES())
      for (auto v : PARLANDOR_VOICES()) {
        // The loop variable is a copy, so the base row stays bare for the next language: "tovin"
        // becomes "tovin_engb" for British English and stays "tovin" for US English, whose suffix
        // is empty.
        v.slug += l.slugSuffix;
        v.language = l;
        out.push_back(std::move(v));
      }
    return out;
  }();
  return rows;
}

std::vector<ParlandorVoiceDef> VoiceCatalog::voices(const ParlandorLanguage& language) {
  std::vector<ParlandorVoiceDef> out;
  // Languages are compared field by field, so a row that differs from the table in any member,
  // even the name, finds no voices.
  for (const auto& v : ALL_PARLANDOR_VOICES())
    if (v.language == language) out.push_back(v);
  return out;
}

bool VoiceCatalog::speaks(const ParlandorLanguage& language) {
  // The list holds dialect ids, so unlike voices() this looks at spk alone. A language the engine
  // does not index is not in it and gives false.
  static const std::vector<int32_t> speaking = [] {
    std::vector<int32_t> out;
    for (const auto& l : PARLANDOR_LANGUAGES())
      if (pv_lang_program(l.spk) != nullptr) out.push_back(l.spk);
    return out;
  }();
  return std::find(speaking.begin(), speaking.end(), language.spk) != speaking.end();
}

ParlandorVoiceDef VoiceCatalog::def(const std::string& identifier) {
  std::string last;
  size_t start = 0;
  // Keeps the last non-empty piece between dots: "a.b.tovin_engb" gives "tovin_engb", and a
  // trailing dot changes nothing. An empty identifier leaves last empty, which matches no slug.
  while (start <= identifier.size()) {
    const size_t dot = identifier.find('.', start);
    const size_t end = dot == std::string::npos ? identifier.size() : dot;
    if (end > start) last = identifier.substr(start, end - start);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  for (const auto& v : ALL_PARLANDOR_VOICES())
    if (v.slug == last) return v;
  // The base rows are a fixed list, so there is a front row even when no language is available and
  // the crossed table is empty.
  return PARLANDOR_VOICES().front();
}

const std::string& bundleIdentifier() {
  static const std::string value = PV_BUNDLE_ID;
  return value;
}

// def() reverses this: the slug has no dot, so it is the last piece whatever the bundle identifier
// contains.
std::string publishedIdentifier(const ParlandorVoiceDef& voice) { return bundleIdentifier() + "." + voice.slug; }

}  // namespace parlandor

namespace {
// Folds v into h. The result depends on the order of the calls, so the same strings in other
// fields normally hash differently.
void mix(size_t& h, size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); }
void mix_optional(size_t& h, const std::optional<std::string>& s) {
  // The presence flag goes in first, so an absent string and an empty one feed different
  // sequences.
  mix(h, s.has_value());
  if (s) mix(h, std::hash<std::string>{}(*s));
}
}  // namespace

size_t std::hash<parlandor::ParlandorLanguage>::operator()(const parlandor::ParlandorLanguage& l) const noexcept {
  const std::hash<std::string> hs;
  // Takes in the same members the defaulted operator== compares; equal rows must hash alike.
  size_t h = 0;
  mix(h, hs(l.code));
  mix(h, hs(l.bcp47));
  mix(h, std::hash<int32_t>{}(l.spk));
  mix(h, hs(l.name));
  mix(h, hs(l.slugSuffix));
  mix_optional(h, l.communityPrefix);
  mix(h, l.alsoFor.size());
  for (const auto& s : l.alsoFor) mix(h, hs(s));
  mix_optional(h, l.communityFallbackPrefix);
  return h;
}

size_t std::hash<parlandor::ParlandorVoiceDef>::operator()(const parlandor::ParlandorVoiceDef& v) const noexcept {
  const std::hash<std::string> hs;
  size_t h = 0;
  mix(h, hs(v.slug));
  mix(h, hs(v.display));
  mix(h, std::hash<int32_t>{}(v.preset));
  mix(h, v.female);
  mix(h, v.child);
  // operator== holds the two zeros equal, so their hashes have to agree.
  mix(h, std::hash<double>{}(v.stubHz == 0 ? 0.0 : v.stubHz));  // -0 and 0 alike
  mix(h, std::hash<parlandor::ParlandorLanguage>{}(v.language));
  return h;
}
