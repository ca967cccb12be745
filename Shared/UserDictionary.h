// Pronunciation entries: the three volumes, one entry's identity, the
// Windows-1252 volume files, the user's own store of them per language,
// and the catalogue and validation the dictionary editor works with.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace parlandor {

enum class DictionaryKind { word, root, abbreviation };
inline constexpr std::array<DictionaryKind, 3> kAllDictionaryKinds{DictionaryKind::word, DictionaryKind::root,
                                                                   DictionaryKind::abbreviation};
const char* rawValue(DictionaryKind k);
std::optional<DictionaryKind> dictionaryKind(const std::string& raw);
// "user-main.dic", "user-root.dic", "user-abbr.dic".
const char* userFileName(DictionaryKind k);
// prefix + "main.dic", "Root.dic" or "abbr.dic".
std::string communityFileName(const std::string& prefix, DictionaryKind k);

// How a language's volume files are written: Windows-1252, or UTF-8 for
// the languages whose text the engine keeps in UTF-8 (Greek), which read
// their dictionaries in UTF-8 too.
enum class DictionaryText { windows1252, utf8 };
DictionaryText dictionaryText(int32_t dialect);

struct DictionaryEntry {
  DictionaryKind kind = DictionaryKind::word;
  std::string word;
  std::string replacement;
  bool operator==(const DictionaryEntry&) const = default;
  // kind, U+001F, word (lower-cased for roots only).
  std::string id() const;
};

namespace DictionaryFile {
// The entries of one volume's bytes (empty when they are not text in the
// given encoding).
std::vector<DictionaryEntry> parse(const std::string& bytes, DictionaryKind kind,
                                   DictionaryText code = DictionaryText::windows1252);
// "word TAB replacement LF" per entry; nothing when a character has no
// form in the encoding.
std::optional<std::string> encode(const std::vector<DictionaryEntry>& entries,
                                  DictionaryText code = DictionaryText::windows1252);
// One entry per id: the first place, the last content.
std::vector<DictionaryEntry> deduplicated(const std::vector<DictionaryEntry>& entries);
}  // namespace DictionaryFile

// Why a save failed.
class DictionarySaveError : public std::runtime_error {
 public:
  enum class Kind { folder, encoding, write, remove };
  DictionarySaveError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

class UserDictionaryStore {
 public:
  explicit UserDictionaryStore(std::string directory, DictionaryText code = DictionaryText::windows1252)
      : directory_(std::move(directory)), code_(code) {}
  const std::string& directory() const { return directory_; }

  // Every entry of the three volumes (word, root, abbreviation).
  std::vector<DictionaryEntry> load() const;
  // Replaces the three volumes. Every volume is encoded before any file is
  // touched, so an entry that cannot be written changes nothing on disk.
  // Throws DictionarySaveError.
  void save(const std::vector<DictionaryEntry>& entries) const;
  // The main, root and abbreviation paths; "" for a volume with no file.
  std::array<std::string, 3> bridgePaths() const;

 private:
  std::string directory_;
  DictionaryText code_;
};

class DictionaryCatalog {
 public:
  enum class DuplicateCase { none, user, community };
  struct Duplicate {
    DuplicateCase which = DuplicateCase::none;
    DictionaryEntry entry;
    bool operator==(const Duplicate& o) const { return which == o.which && (which == DuplicateCase::none || entry == o.entry); }
  };
  struct Rows {
    std::vector<DictionaryEntry> mine;
    std::vector<DictionaryEntry> community;
  };

  DictionaryCatalog() = default;
  DictionaryCatalog(const std::vector<DictionaryEntry>& community, const std::vector<DictionaryEntry>& user);

  const std::vector<DictionaryEntry>& community() const { return community_; }
  const std::vector<DictionaryEntry>& user() const { return user_; }

  Rows rows(const std::string& query, std::optional<DictionaryKind> kind) const;
  Duplicate duplicate(DictionaryKind kind, const std::string& word, const DictionaryEntry* excluding) const;
  std::vector<DictionaryEntry> settingUserEntry(const DictionaryEntry& entry, const DictionaryEntry* replacing) const;
  std::vector<DictionaryEntry> removingUserEntry(const DictionaryEntry& entry) const;

  // The editor's order: words ignoring case and diacritics, then exactly,
  // then the kinds' raw values.
  static bool entryOrder(const DictionaryEntry& a, const DictionaryEntry& b);

 private:
  std::vector<DictionaryEntry> community_, user_;
  std::map<std::string, size_t> communityIndex_, userIndex_;
};

namespace DictionaryValidation {
// The first problem of an entry in the user's words for the language, or
// nothing.
std::optional<std::string> problem(const std::string& word, const std::string& replacement, DictionaryKind kind,
                                   int32_t dialect = 0x10000);
}

}  // namespace parlandor
