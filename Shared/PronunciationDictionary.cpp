/*
 * Finds the user's and the community's dictionary files and hands them to the engine, one language
 * at a time, along with the speech switches. Community files pass through a chain of checks: the
 * stored folder name, the chosen source, then the files present for the language's prefix. Each
 * configuration call also passes nulls for whatever is absent, so nothing from an earlier request
 * stays in force. The same file lookup serves the entry listing, which reads and parses the files
 * itself.
 */
#include "Shared/PronunciationDictionary.h"

#include <mutex>
#include <set>

#include <unicode/unistr.h>

#include "Platform/files.h"
#include "Platform/group_container.h"
#include "Platform/log.h"
#include "Shared/AppGroup.h"
#include "Shared/Bridge/pv_bridge.h"
#include "Shared/DictionaryCopies.h"
#include "Shared/ListenMarker.h"
#include "Shared/VoiceSettingsStore.h"

namespace parlandor::PronunciationDictionary {
namespace {

// The bridge takes a community path below 240 bytes and a user path below
// 1024; a longer one counts as no file there, so say so once per path.
constexpr size_t kCommunityPathLimit = 240;
constexpr size_t kUserPathLimit = 1024;

// Only reports an overlong path and still returns it, leaving the refusal to the bridge. The limit
// includes the terminating zero, so 239 bytes pass for a limit of 240. The pointer belongs to the
// given string and is valid only as long as that string is.
const char* checked_path(const std::string& path, size_t limit, const char* what) {
  if (path.size() >= limit) {
    static std::mutex m;
    static std::set<std::string> told;
    std::lock_guard<std::mutex> lock(m);
    if (told.insert(path).second)
      platform::log_error(std::string(what) + " dictionary path of " + std::to_string(path.size()) +
                          " bytes is too long for the engine (at most " + std::to_string(limit - 1) +
                          "), so that file is not used: " + path);
  }
  return path.c_str();
}

void configure_switches(const VoiceSettingsStore& store) {
  pv_set_voice_tags(store.voiceTagsEnabled() ? 1 : 0);
  pv_set_phrase_prediction(store.phrasePredictionEnabled() ? 1 : 0);
  store.applyTone();
  pv_set_pause_mode(static_cast<int32_t>(store.shortenPauses()));
}

void configure_user(int32_t spk, const std::vector<std::string>* paths) {
  // The bridge takes the three files by position, so a list of any other length counts as no user
  // dictionary.
  if (paths == nullptr || paths->size() != 3) {
    pv_dict_configure_user_lang(spk, nullptr, nullptr, nullptr);
    return;
  }
  pv_dict_configure_user_lang(spk, checked_path((*paths)[0], kUserPathLimit, "user"),
                              checked_path((*paths)[1], kUserPathLimit, "user"),
                              checked_path((*paths)[2], kUserPathLimit, "user"));
}

// True when files were handed over.
bool configure_community(int32_t spk, const std::optional<CommunityFiles>& files) {
  if (!files) {
    pv_dict_configure_lang(spk, nullptr, nullptr, nullptr);
    return false;
  }
  // Takes the optional by reference: the returned pointer must lie in files, which outlives the
  // bridge call, and not in a temporary copy.
  const auto path = [](const std::optional<std::string>& p) {
    return p ? checked_path(*p, kCommunityPathLimit, "community") : nullptr;
  };
  pv_dict_configure_lang(spk, path((*files)[0]), path((*files)[1]), path((*files)[2]));
  return true;
}

}  // namespace

std::optional<std::string> container() { return platform::group_container(AppGroup::id()); }

std::optional<std::string> userDirectoryURL(const ParlandorLanguage& language) {
  const auto c = container();
  if (!c) return std::nullopt;
  // US English uses the folder name without a suffix; other languages append their code after a
  // hyphen.
  return *c + "/Library/" + (language.code == "enus" ? std::string("UserDictionary") : "UserDictionary-" + language.code);
}

std::optional<std::string> baseURL() {
  const auto c = container();
  if (!c) return std::nullopt;
  return *c + "/Library/Dictionaries";
}

std::vector<std::string> files() {
  std::vector<std::string> out;
  for (const auto k : kAllDictionaryKinds) out.push_back(communityFileName("ENU", k));
  return out;
}

std::optional<std::string> installedFolder(const VoiceSettingsStore& store) {
  const auto name = store.defaults().string("dict.folder");
  if (!name || name->empty()) return std::nullopt;
  // The setting is a folder name inside the base; anything that could
  // lead elsewhere ("..", a path) is refused.
  if (!DictionaryCopies::isCopyName(*name)) {
    platform::log_error("dict.folder does not name a dictionary copy, ignored: " + *name);
    return std::nullopt;
  }
  const auto base = baseURL();
  if (!base) return std::nullopt;
  const auto source = store.dictionarySource();
  // The copy must come from the set that is chosen now. After a change of source the old copy is
  // ignored until the recorded source matches again.
  if (!source || store.installedDictionarySource() != source->text()) return std::nullopt;
  const std::string folder = *base + "/" + *name;
  // One of the ENU files is enough to accept the folder. A folder with none of them counts as not
  // installed, for other languages too.
  for (const auto& f : files())
    if (platform::is_regular_file(folder + "/" + f)) return folder;
  return std::nullopt;
}

std::optional<CommunityFiles> installedFiles(const ParlandorLanguage& language, const VoiceSettingsStore& store) {
  const auto folder = installedFolder(store);
  if (!folder) return std::nullopt;
  // The language's own prefix goes first, and the fallback is tried only when that yields no file
  // at all. Files of the two prefixes are never mixed: a single file under the first leaves the
  // other two places empty.
  for (const auto* prefix : {&language.communityPrefix, &language.communityFallbackPrefix}) {
    if (!*prefix) continue;
    CommunityFiles files;
    bool any = false;
    // The index stands for the kind, in the order of kAllDictionaryKinds, and configure_community
    // passes the places on in that same order.
    for (size_t v = 0; v < 3; ++v) {
      const std::string path = *folder + "/" + communityFileName(**prefix, kAllDictionaryKinds[v]);
      if (platform::is_regular_file(path)) {
        files[v] = path;
        any = true;
      }
    }
    if (any) return files;
  }
  return std::nullopt;
}

std::vector<ParlandorLanguage> communityLanguages() {
  std::vector<ParlandorLanguage> out;
  for (const auto& l : PARLANDOR_LANGUAGES())
    if (l.communityPrefix) out.push_back(l);
  return out;
}

std::vector<DictionaryEntry> communityEntries(const ParlandorLanguage& language, const VoiceSettingsStore& store) {
  std::vector<DictionaryEntry> out;
  const auto files = installedFiles(language, store);
  if (!files) return out;
  for (size_t v = 0; v < 3; ++v) {
    if (!(*files)[v]) continue;
    const auto bytes = platform::read_file(*(*files)[v]);
    if (!bytes) continue;
    // Duplicates are removed within one file only; the same word may still appear once from each
    // kind.
    const auto volume = DictionaryFile::deduplicated(
        DictionaryFile::parse(*bytes, kAllDictionaryKinds[v], dictionaryText(language.spk)));
    out.insert(out.end(), volume.begin(), volume.end());
  }
  // Languages with a fallback prefix get their replacements passed through the engine's
  // adaptation, and entries it rejects are left out of the list.
  if (language.communityFallbackPrefix) {
    std::vector<DictionaryEntry> kept;
    for (auto& e : out)
      if (auto a = adapted(e.replacement, language)) {
        e.replacement = std::move(*a);
        kept.push_back(std::move(e));
      }
    out = std::move(kept);
  }
  return out;
}

std::optional<std::string> adapted(const std::string& replacement, const ParlandorLanguage& language) {
  std::vector<char> buffer(replacement.size() + 1, '\0');
  const int32_t r = pv_dict_adapt_value(language.spk, replacement.c_str(), buffer.data(),
                                        static_cast<int32_t>(buffer.size()));
  // A result of 0 drops the entry, 1 means the buffer holds the adapted text, and any other value
  // keeps the replacement as it was.
  if (r == 0) return std::nullopt;
  if (r != 1) return replacement;
  std::string text;
  icu::UnicodeString::fromUTF8(buffer.data()).toUTF8String(text);  // ill-formed bytes become U+FFFD
  return text;
}

bool configureEngine(const ParlandorLanguage* language, const std::string* requestText,
                     const VoiceSettingsStore& store) {
  configure_switches(store);
  std::vector<ParlandorLanguage> languages;
  if (language != nullptr)
    languages.push_back(*language);
  else
    languages = PARLANDOR_LANGUAGES();
  if (languages.empty()) return false;
  // With no language given, all languages are configured, but the return value speaks only for US
  // English: true when community files were handed over for it.
  const ParlandorLanguage& target = language != nullptr ? *language : PARLANDOR_US_ENGLISH();
  const bool enabled = store.defaults().boolean("dict.enabled").value_or(false);
  bool result = false;
  for (const auto& l : languages) {
    if (const auto folder = userDirectoryURL(l)) {
      const auto paths = UserDictionaryStore(*folder).bridgePaths();
      const std::vector<std::string> list(paths.begin(), paths.end());
      configure_user(l.spk, &list);
    } else {
      configure_user(l.spk, nullptr);
    }
    const bool community = configure_community(l.spk, enabled ? installedFiles(l, store) : std::nullopt);
    if (community && l == target) result = true;
    // Taking the marker uses it up, so a second configuration for the same request would speak
    // with the dictionary entry again. Without a marker the else branch clears the word set by an
    // earlier request.
    const auto marker = ListenMarker::take(l.code, requestText, store, secondsSince2001());
    if (marker)
      pv_dict_set_listen(l.spk, marker->word.c_str(), marker->communityOff ? 1 : 0);
    else
      pv_dict_set_listen(l.spk, nullptr, 0);
  }
  return result;
}

// Sets up one language for a preview with the caller's own user files. The community flag replaces
// the stored dict.enabled setting, and the listen word is cleared without looking at the marker,
// which stays available for a real request.
void configureEngineForPreview(const ParlandorLanguage& language, bool community,
                               const std::vector<std::string>& userPaths, const VoiceSettingsStore& store) {
  configure_switches(store);
  pv_dict_set_listen(language.spk, nullptr, 0);
  configure_user(language.spk, &userPaths);
  configure_community(language.spk, community ? installedFiles(language, store) : std::nullopt);
}

}  // namespace parlandor::PronunciationDictionary
