// Where the front ends find pronunciation dictionaries (the user's folders
// and the installed community set in the group container) and how they
// put them, and the engine's switches, in force before speaking.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Shared/UserDictionary.h"
#include "Shared/VoiceCatalog.h"

namespace parlandor {

class VoiceSettingsStore;

namespace PronunciationDictionary {

// The group container, or nothing when it cannot be had.
std::optional<std::string> container();
// <container>/Library/UserDictionary (US English) or UserDictionary-<code>.
std::optional<std::string> userDirectoryURL(const ParlandorLanguage& language);
// <container>/Library/Dictionaries.
std::optional<std::string> baseURL();

// The US English file names by which a copy counts as a usable set.
std::vector<std::string> files();
// The installed set's folder when it is the chosen source's, "dict.folder"
// names a copy inside the base and it holds a US English file.
std::optional<std::string> installedFolder(const VoiceSettingsStore& store);
using CommunityFiles = std::array<std::optional<std::string>, 3>;  // main, root, abbreviation
// The files of the installed set that serve a language: its own prefix's,
// else its fallback prefix's, never a mix.
std::optional<CommunityFiles> installedFiles(const ParlandorLanguage& language, const VoiceSettingsStore& store);
std::vector<ParlandorLanguage> communityLanguages();
std::vector<DictionaryEntry> communityEntries(const ParlandorLanguage& language, const VoiceSettingsStore& store);
// A replacement as the engine uses it for the language; nothing when the
// engine drops the entry.
std::optional<std::string> adapted(const std::string& replacement, const ParlandorLanguage& language);

// Pushes the switches and, for the language (every available one when
// null), the user and community dictionaries and the listen word. True
// when community dictionaries are in force for the language (US English
// when none is given).
bool configureEngine(const ParlandorLanguage* language, const std::string* requestText,
                     const VoiceSettingsStore& store);
// The editor's variant: explicit user volumes, community on or off.
void configureEngineForPreview(const ParlandorLanguage& language, bool community,
                               const std::vector<std::string>& userPaths, const VoiceSettingsStore& store);

}  // namespace PronunciationDictionary
}  // namespace parlandor
