// The tools' names of dialects and voice presets (tools/speak/voices.txt,
// compiled into each tool that takes -v), and the forms a -v VOICE takes:
// a dialect (code, tag or id), a preset (slug or number), both as
// DIALECT:PRESET, or a published voice name (the preset slug with the
// dialect's suffix, "marisel_engb").
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace pv_tools {

inline constexpr int32_t kDefaultDialect = 0x10000;

struct Language {
  std::string code, tag, name;
  int32_t id = 0;
};

struct Preset {
  int32_t number = 0;
  std::string slug, kind;
};

struct VoiceNames {
  std::vector<Language> languages;
  std::vector<Preset> presets;
};

// The first n - 1 words of a line, then the rest of it.
inline std::vector<std::string> line_fields(std::string_view line, size_t n) {
  std::vector<std::string> f;
  while (!line.empty() && f.size() + 1 < n) {
    const size_t space = line.find(' ');
    f.emplace_back(line.substr(0, space));
    line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
  }
  if (!line.empty()) f.emplace_back(line);
  return f;
}

// The dialects and presets of a voices text, in its order.
inline VoiceNames parse_voice_names(std::string_view text) {
  VoiceNames names;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = line_fields(line, 5);
    if (f.size() == 5 && f[0] == "language")
      names.languages.push_back({f[1], f[2], f[4], static_cast<int32_t>(std::strtol(f[3].c_str(), nullptr, 0))});
    else if (f.size() == 4 && f[0] == "preset")
      names.presets.push_back({static_cast<int32_t>(std::atoi(f[1].c_str())), f[2], f[3]});
  }
  return names;
}

inline std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

inline bool parse_long(std::string_view s, long* out, int base = 10) {
  if (s.empty() || s.size() > 20) return false;
  const std::string text(s);
  char* end = nullptr;
  errno = 0;
  *out = std::strtol(text.c_str(), &end, base);
  return errno == 0 && *end == '\0' && !(text[0] == ' ' || text[0] == '+' || text[0] == '\t');
}

inline std::string dialect_hex(int32_t id) {
  char b[16];
  std::snprintf(b, sizeof b, "0x%X", static_cast<unsigned>(id));
  return b;
}

// A tag as a user may type it: any case, "_" for "-" (en_US).
inline std::string tag_form(std::string_view s) {
  std::string out = lower(s);
  for (char& c : out)
    if (c == '_') c = '-';
  return out;
}

// A dialect as a user types it: its code (enus), its tag (en-US, en_us), its
// tag without the hyphen (esmx for es-MX) or its id; or the language alone
// (en, es), which takes the language's main dialect (dialect 0 of it, else
// the first the names list) and sets *chosen, so that the tool can say
// which it took.
inline const Language* find_language(const VoiceNames& names, std::string_view word, bool* chosen = nullptr) {
  if (chosen != nullptr) *chosen = false;
  const std::string w = tag_form(word);
  long id = 0;
  const bool numeric = parse_long(w, &id, 0);
  for (const Language& l : names.languages) {
    std::string joined = lower(l.tag);
    joined.erase(std::remove(joined.begin(), joined.end(), '-'), joined.end());
    if (w == l.code || w == lower(l.tag) || w == joined || (numeric && id == l.id)) return &l;
  }
  const Language* main = nullptr;
  for (const Language& l : names.languages) {
    const std::string tag = lower(l.tag);
    if (w.empty() || tag.compare(0, w.size() + 1, w + "-") != 0) continue;
    if (main == nullptr || ((l.id & 0xFFFF) == 0 && (main->id & 0xFFFF) != 0)) main = &l;
  }
  if (main != nullptr && chosen != nullptr) *chosen = true;
  return main;
}

inline const Language* language_of(const VoiceNames& names, int32_t id) {
  for (const Language& l : names.languages)
    if (l.id == id) return &l;
  return nullptr;
}

inline const Preset* find_preset(const VoiceNames& names, std::string_view word) {
  const std::string w = lower(word);
  long n = 0;
  const bool numeric = parse_long(w, &n);
  for (const Preset& p : names.presets) {
    if (w == p.slug || (numeric && n == p.number)) return &p;
  }
  return nullptr;
}

// The dialect and preset of a voice; false when the names hold no such
// voice. A dialect alone takes preset 1, a preset alone US English; *chosen
// as find_language sets it.
inline bool find_voice(const VoiceNames& names, std::string_view voice, int32_t* dialect, int32_t* preset,
                       bool* chosen = nullptr) {
  if (chosen != nullptr) *chosen = false;
  const size_t colon = voice.find(':');
  if (colon != std::string_view::npos) {
    const Language* l = find_language(names, voice.substr(0, colon), chosen);
    const Preset* p = find_preset(names, voice.substr(colon + 1));
    if (l == nullptr || p == nullptr) return false;
    *dialect = l->id;
    *preset = p->number;
    return true;
  }
  if (const Language* l = find_language(names, voice, chosen)) {
    *dialect = l->id;
    *preset = 1;
    return true;
  }
  if (const Preset* p = find_preset(names, voice)) {
    *dialect = kDefaultDialect;
    *preset = p->number;
    return true;
  }
  const std::string w = lower(voice);
  for (const Preset& p : names.presets) {
    for (const Language& l : names.languages) {
      const std::string slug = p.slug + (l.id == kDefaultDialect ? "" : "_" + l.code);
      if (w == slug) {
        *dialect = l.id;
        *preset = p.number;
        return true;
      }
    }
  }
  return false;
}

}  // namespace pv_tools
