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
// A line of a volume that gave no entry although it holds text: its
// number (from 1, a CR LF ending one line) and why, in the user's words.
struct Unread {
  size_t line = 0;
  std::string reason;
  bool operator==(const Unread&) const = default;
};
struct Reading {
  std::vector<DictionaryEntry> entries;
  std::vector<Unread> unread;
};
// One volume's bytes, line by line, in the language's encoding (code),
// as the engine's bridge reads them. A file that begins with a UTF-8 byte
// order mark is UTF-8 (a line that is not is unread), and so is one that
// is UTF-8 throughout and not plain ASCII. Otherwise a line that is not in
// the language's encoding is read in the other when it can be: a name
// saved as UTF-8 by another editor in a Windows-1252 volume, or a UTF-8
// language's volume written in Windows-1252, as every volume once was. So
// no entry is lost to its encoding. Blank lines are passed over.
Reading read(const std::string& bytes, DictionaryKind kind, DictionaryText code = DictionaryText::windows1252);
// Just the entries of read().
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
  enum class Kind { folder, encoding, write, remove, unreadable };
  DictionarySaveError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// A volume file the store could not read whole.
struct DictionaryFileProblem {
  DictionaryKind kind = DictionaryKind::word;
  size_t line = 0;  // its first unread line; 0 when the file could not be opened
  std::string reason;
  size_t lines = 0;  // how many lines were not read
  // "user-main.dic: line 3 cannot be read (it holds a zero byte)", and the
  // other lines' count when there are more.
  std::string description() const;
};

class UserDictionaryStore {
 public:
  explicit UserDictionaryStore(std::string directory, DictionaryText code = DictionaryText::windows1252)
      : directory_(std::move(directory)), code_(code) {}
  const std::string& directory() const { return directory_; }

  struct Contents {
    std::vector<DictionaryEntry> entries;
    std::vector<DictionaryFileProblem> problems;
  };
  // Every entry of the three volumes (word, root, abbreviation), with the
  // volumes that could not be read whole.
  Contents read() const;
  std::vector<DictionaryEntry> load() const { return read().entries; }
  // Replaces the three volumes. Every volume is encoded before any file is
  // touched, so an entry that cannot be written changes nothing on disk. A
  // volume whose file cannot be read whole is never rewritten: left as it
  // is when its entries are unchanged, else the save fails (unreadable)
  // before anything is written. Throws DictionarySaveError.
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

// A typed word or pronunciation as an entry keeps it: without white
// space at its ends (line breaks stay, for validation to refuse) and
// composed, so that text typed with combining marks is the same entry as
// the same letters typed whole, and as Windows-1252 writes it.
std::string entryText(const std::string& typed);

namespace DictionaryValidation {
// The first problem of an entry in the user's words for the language, or
// nothing.
std::optional<std::string> problem(const std::string& word, const std::string& replacement, DictionaryKind kind,
                                   int32_t dialect = 0x10000);
}

}  // namespace parlandor
