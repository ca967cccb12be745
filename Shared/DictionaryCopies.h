// Kept copies of community dictionary sets, folders directly inside the
// dictionaries base: their description file, the scan of the base, the one
// copy kept per source, the rows the settings page lists, removal, and the
// settings that record which copy is in force (activation, migration of an
// undescribed active copy, clean-up of leftovers).
//
// Dates are seconds since 2001-01-01 UTC, as the settings store keeps them.
#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Shared/UnicodeText.h"

namespace parlandor {

using CommunityCounts = std::map<std::string, std::vector<int64_t>>;  // language code -> main, root, abbreviation

// The six settings that record the set in force; VoiceSettingsStore keeps
// them in the shared settings. Writing nothing to an optional removes it.
class DictionaryActiveState {
 public:
  virtual ~DictionaryActiveState() = default;
  virtual std::optional<std::string> dictionaryFolder() const = 0;
  virtual void setDictionaryFolder(const std::optional<std::string>& name) = 0;
  virtual std::string installedDictionarySource() const = 0;
  virtual void setInstalledDictionarySource(const std::string& source) = 0;
  virtual std::optional<std::string> dictionaryTag() const = 0;
  virtual void setDictionaryTag(const std::optional<std::string>& tag) = 0;
  virtual std::optional<double> dictionaryPublished() const = 0;
  virtual void setDictionaryPublished(std::optional<double> date) = 0;
  virtual int64_t dictionaryLayout() const = 0;
  virtual void setDictionaryLayout(int64_t layout) = 0;
  virtual CommunityCounts communityCounts() const = 0;
  virtual void setCommunityCounts(const CommunityCounts& counts) = 0;
};

// "dictionary-info.json" of a copy.
struct DictionaryCopyInfo {
  std::string source;  // "owner/repo"
  std::optional<std::string> tag;
  std::optional<double> published;
  double installed = 0;
  int64_t layout = 0;
  CommunityCounts counts;
  bool operator==(const DictionaryCopyInfo&) const = default;
  // Indented, members sorted by name, absent optionals omitted.
  std::string json() const;
  // Needs "source", "installed", "layout" and "counts"; a missing or null
  // "tag" or "published" is absent; other members are ignored.
  static std::optional<DictionaryCopyInfo> fromJSON(const std::string& text);
};

struct DictionaryCopy {
  std::string folder;                     // the folder's name
  std::optional<DictionaryCopyInfo> info;  // absent: no readable description naming a repository
  int64_t bytes = 0;
  bool operator==(const DictionaryCopy&) const = default;
};

// One row of the settings page's list of downloaded sets.
struct DownloadedDictionary {
  std::string id;  // the folder name
  std::string name;
  std::optional<std::string> version;
  int64_t bytes = 0;
  bool isKnown = false;
  std::string locale;  // ICU locale id of the size texts
  bool operator==(const DownloadedDictionary&) const = default;
  DownloadedDictionary(const DictionaryCopy& copy, const std::string& locale);
  // "<name>, version <v>, <spoken size>".
  std::string spokenLabel() const;
};

struct DictionaryCopyError : std::exception {
  enum class Case { inUse, notACopy } kind;
  explicit DictionaryCopyError(Case c) : kind(c) {}
  const char* what() const noexcept override { return kind == Case::inUse ? "copy in use" : "not a copy name"; }
};

namespace DictionaryCopies {

inline constexpr const char* kInfoFile = "dictionary-info.json";
inline constexpr const char* kIncomingPrefix = ".incoming-";

// A name that can only name a folder directly inside the base: not empty,
// not beginning with "." (so neither "." nor ".." nor a download folder),
// and without "/".
// A name that is not UTF-8 is none this program made, and could be neither
// shown on the settings page nor kept in the settings.
inline bool isCopyName(const std::string& name) {
  return !name.empty() && name[0] != '.' && name.find('/') == std::string::npos && text::is_utf8(name);
}

// The copy folders of the base in name order; empty when it cannot be read.
std::vector<DictionaryCopy> scan(const std::string& base);
// The regular files under a folder, hidden ones included, links not followed.
int64_t size(const std::string& folder);
// Writes "dictionary-info.json" into the folder atomically; throws
// std::system_error when it cannot.
void write(const DictionaryCopyInfo& info, const std::string& folder);
// The copy kept of a source (letter case ignored): the active folder when
// it is one, else the latest installed, then the greater folder name.
std::optional<DictionaryCopy> keptCopy(const std::string& source, const std::vector<DictionaryCopy>& copies,
                                       const std::optional<std::string>& active);
std::vector<std::string> superseded(const std::vector<DictionaryCopy>& copies, const std::optional<std::string>& active);
std::vector<DownloadedDictionary> listed(const std::vector<DictionaryCopy>& copies, const std::optional<std::string>& inUse,
                                         const std::optional<std::string>& active, const std::string& locale);
// A tag without one leading "v" or "V".
std::string versionText(const std::string& tag);
// "1.3 MB", or spoken "1.3 megabytes"; decimal units, the locale's digits.
std::string sizeText(int64_t bytes, bool spoken, const std::string& locale);
// Deletes a copy; the active one's settings are cleared first. Throws
// DictionaryCopyError before touching anything, or std::system_error.
void remove(const std::string& name, const std::string& base, DictionaryActiveState& state,
            const std::optional<std::string>& inUse);

// Describes an active copy that has no description, from the settings.
bool migrate(const std::string& base, DictionaryActiveState& state, double now);
// Puts the kept copy of the chosen source in force when the set in force is
// not already a usable copy of it.
bool activateKeptCopy(const std::optional<std::string>& chosen, const std::string& base, DictionaryActiveState& state,
                      const std::vector<std::string>& files);
void activate(const DictionaryCopy& copy, const std::string& source, DictionaryActiveState& state);
// Deletes download folders and superseded copies, never the active one and
// nothing at all while a download runs.
void cleanUp(const std::string& base, DictionaryActiveState& state, bool downloading, double now);

}  // namespace DictionaryCopies
}  // namespace parlandor
