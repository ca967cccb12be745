// A community dictionary set: a public repository named by owner and
// repository, the stored choice between the two built-in sets and a
// custom one, and the parser of what a user pastes as a custom source.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace parlandor {

// The web host of the code-hosting service the sets live on.
inline constexpr const char* kRepositoryHost = "github.com";

struct DictionarySource {
  std::string owner;
  std::string repo;
  bool operator==(const DictionarySource&) const = default;
  std::string text() const { return owner + "/" + repo; }  // "owner/repo"

  static DictionarySource defaultSet() { return {"larkspire", "QorTTSDictionaries"}; }
  static DictionarySource alternativeSet() { return {"Tarnwick07", "AltQorTTSDictionaries"}; }
  // A bare "owner/repo", a web link to the repository (any further path,
  // query or fragment) or the SSH clone form; nullopt for anything else.
  static std::optional<DictionarySource> parse(const std::string& text);
};

enum class DictionarySourceChoice { larkspire, alternative, custom };
const char* rawValue(DictionarySourceChoice c);
std::optional<DictionarySourceChoice> dictionarySourceChoice(const std::string& raw);

enum class DictionaryUpdateFrequency { daily, weekly, monthly };
const char* rawValue(DictionaryUpdateFrequency f);
std::optional<DictionaryUpdateFrequency> dictionaryUpdateFrequency(const std::string& raw);

}  // namespace parlandor
