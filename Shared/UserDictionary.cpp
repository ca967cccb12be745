/*
 * Keeps a user's pronunciation entries: reads them from three tab-separated files, one for each
 * kind, checks and merges them, and writes them back. Bytes become entries in
 * DictionaryFile::read, are reduced to one for each id, and then go to a catalogue that shows
 * community entries only where no user entry has the same id. The catalogue's edits change nothing
 * in place: they return a new list, which reaches the disk when it is given to the store's save.
 * Save reads and encodes all volumes before it writes the first, so an entry that cannot be
 * encoded leaves the files untouched.
 */
#include "Shared/UserDictionary.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "Platform/files.h"
#include "Platform/group_container.h"
#include "Shared/UnicodeText.h"

#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace parlandor {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs go, so a no-break space beside a word stays part of it. Text of nothing but
// blanks gives an empty string.
std::string trim_blanks(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && is_blank(s[b])) ++b;
  while (e > b && is_blank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

}  // namespace

// A dialect not listed gets Windows-1252. 0x120000 is the one DictionaryValidation::problem checks
// by the Greek rules.
DictionaryText dictionaryText(int32_t dialect) {
  // The dialects the engine's bridge keeps in UTF-8.
  switch (dialect) {
    case 0x60000:
    case 0x80000:
    case 0xA0000:
    case 0x110000:
    case 0x120000: return DictionaryText::utf8;
    default: return DictionaryText::windows1252;
  }
}

const char* rawValue(DictionaryKind k) {
  return k == DictionaryKind::root ? "root" : k == DictionaryKind::abbreviation ? "abbreviation" : "word";
}

// The match is exact, so "Root" gives nothing.
std::optional<DictionaryKind> dictionaryKind(const std::string& raw) {
  for (auto k : kAllDictionaryKinds)
    if (raw == rawValue(k)) return k;
  return std::nullopt;
}

const char* userFileName(DictionaryKind k) {
  return k == DictionaryKind::root ? "user-root.dic" : k == DictionaryKind::abbreviation ? "user-abbr.dic" : "user-main.dic";
}

// The prefix is joined as it stands, with no separator: "xyz" gives "xyzRoot.dic", "xyzabbr.dic"
// or "xyzmain.dic".
std::string communityFileName(const std::string& prefix, DictionaryKind k) {
  return prefix + (k == DictionaryKind::root ? "Root.dic" : k == DictionaryKind::abbreviation ? "abbr.dic" : "main.dic");
}

// The identity used for merging, overriding and finding duplicates; the replacement is no part of
// it. Roots ignore letter case, so "Run" and "run" are one root but two whole words. The U+001F
// between the parts keeps kind and word from running together.
std::string DictionaryEntry::id() const {
  return std::string(rawValue(kind)) + '\x1F' + (kind == DictionaryKind::root ? text::lowercased(word) : word);
}

// --- volume files -------------------------------------------------------

DictionaryFile::Reading DictionaryFile::read(const std::string& bytes, DictionaryKind kind, DictionaryText code) {
  Reading out;
  static const std::string kBom = "\xEF\xBB\xBF";
  const bool bom = bytes.compare(0, kBom.size(), kBom) == 0;
  const size_t begin = bom ? kBom.size() : 0;
  // Decided once for the whole file. Without a mark or a UTF-8 language, the bytes must be valid
  // UTF-8 and hold something beyond ASCII: C3 A9 is then read as "é", not as two Windows-1252
  // characters. Pure ASCII reads the same either way.
  const bool utf8 = bom || code == DictionaryText::utf8 ||
                    (text::is_utf8(bytes) && std::any_of(bytes.begin(), bytes.end(), [](char c) {
                      return static_cast<unsigned char>(c) >= 0x80;
                    }));
  size_t number = 0;
  for (size_t i = begin; i < bytes.size();) {
    // The last line may have no break; find_first_of then gives npos, which min turns into the end
    // of the bytes.
    const size_t end = std::min(bytes.find_first_of("\r\n", i), bytes.size());
    const std::string raw = bytes.substr(i, end - i);
    // CR LF counts as one break, and a lone CR or LF as one too. In "a\r\nb" the first line ends
    // at 1 and the next starts at 3.
    i = end + (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1);
    // Counted before blank lines are skipped, so that a reported number is the line's place in the
    // file.
    ++number;
    if (raw.find_first_not_of(" \t") == std::string::npos) continue;
    auto unread = [&](const char* why) { out.unread.push_back({number, why}); };
    // Both decodings would let a zero byte through as U+0000, so it is caught ahead of them.
    if (raw.find('\0') != std::string::npos) {
      unread("it holds a zero byte");
      continue;
    }
    std::optional<std::string> line;
    if (utf8) {
      if (text::is_utf8(raw))
        line = raw;
      else if (!bom)  // a UTF-8 language's line in Windows-1252, as every volume was once written
        line = text::cp1252_decode(raw);
    } else {
      line = text::cp1252_decode(raw);
      // Reached when some other line kept the file from counting as UTF-8, or this one did. A
      // UTF-8 line is recognised here by an unassigned byte, such as the 9D in E2 80 9D for
      // U+201D.
      if (!line && text::is_utf8(raw)) line = raw;
    }
    if (!line) {
      unread(bom ? "it is not UTF-8 text" : "it is neither Windows-1252 nor UTF-8 text");
      continue;
    }
    // Only the first tab separates; a later one stays inside the pronunciation, so "a\tb\tc" gives
    // the word "a" and the value "b\tc".
    const auto tab = line->find('\t');
    if (tab == std::string::npos) {
      unread("it has no tab between the word and its pronunciation");
      continue;
    }
    std::string key = trim_blanks(line->substr(0, tab));
    std::string value = trim_blanks(line->substr(tab + 1));
    if (key.empty() || value.empty()) {
      unread(key.empty() ? "it has no word before its tab" : "it has no pronunciation after its tab");
      continue;
    }
    out.entries.push_back({kind, std::move(key), std::move(value)});
  }
  return out;
}

std::vector<DictionaryEntry> DictionaryFile::parse(const std::string& bytes, DictionaryKind kind,
                                                   DictionaryText code) {
  return read(bytes, kind, code).entries;
}

// Writes one line per entry, ended by LF, with no byte order mark. Words must hold no tab, and
// neither part a line break, which DictionaryValidation::problem demands of typed entries. In
// UTF-8 a zero byte is refused because read would not take the line back.
std::optional<std::string> DictionaryFile::encode(const std::vector<DictionaryEntry>& entries, DictionaryText code) {
  std::string t;
  for (const auto& e : entries) t += e.word + '\t' + e.replacement + '\n';
  if (code == DictionaryText::windows1252) return text::cp1252_encode(t);
  if (!text::is_utf8(t) || t.find('\0') != std::string::npos) return std::nullopt;
  return t;
}

std::vector<DictionaryEntry> DictionaryFile::deduplicated(const std::vector<DictionaryEntry>& entries) {
  std::vector<DictionaryEntry> out;
  std::map<std::string, size_t> at;
  for (const auto& e : entries) {
    // emplace leaves an id already present alone and returns its position, so the last entry wins
    // but keeps the first one's place: a=1, b=2, a=3 becomes a=3, b=2.
    const auto [it, fresh] = at.emplace(e.id(), out.size());
    if (fresh)
      out.push_back(e);
    else
      out[it->second] = e;
  }
  return out;
}

// --- the user's store ---------------------------------------------------

std::string DictionaryFileProblem::description() const {
  std::string out = userFileName(kind);
  if (line == 0) return out + " cannot be read (" + reason + ")";
  out += ": line " + std::to_string(line) + " cannot be read (" + reason + ")";
  // The count includes the line already named, so 3 reads "and 2 more lines".
  if (lines > 1)
    out += ", and " + std::to_string(lines - 1) + (lines == 2 ? " more line" : " more lines") + " with it";
  return out;
}

namespace {

// One volume of a store: its entries, and what kept it from being read
// whole. A missing file is an empty volume; one that is there but cannot
// be read is a problem, so that it is never taken for empty and replaced.
struct StoredVolume {
  // With a problem in single lines, this still holds the entries of all the lines that could be
  // read.
  std::vector<DictionaryEntry> entries;
  std::optional<DictionaryFileProblem> problem;
};

StoredVolume readVolume(const std::string& path, DictionaryKind kind, DictionaryText code) {
  StoredVolume v;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    // Only ENOENT means a missing file and so an empty volume; a refused permission, for one, is a
    // problem.
    if (errno != ENOENT) v.problem = DictionaryFileProblem{kind, 0, std::string("it cannot be opened: ") + std::strerror(errno), 0};
    return v;
  }
  if (S_ISDIR(st.st_mode)) {
    v.problem = DictionaryFileProblem{kind, 0, "it is a folder", 0};
    return v;
  }
  if (!S_ISREG(st.st_mode)) {  // a pipe or a device is read by nobody
    v.problem = DictionaryFileProblem{kind, 0, "it is not a file", 0};
    return v;
  }
  // Cleared so that a failed read that sets no errno is reported as EIO, not with the error of
  // some earlier call.
  errno = 0;
  const auto bytes = platform::read_file(path);
  if (!bytes) {
    v.problem = DictionaryFileProblem{kind, 0, std::string("it cannot be opened: ") + std::strerror(errno != 0 ? errno : EIO), 0};
    return v;
  }
  auto reading = DictionaryFile::read(*bytes, kind, code);
  v.entries = DictionaryFile::deduplicated(reading.entries);
  if (!reading.unread.empty())
    v.problem = DictionaryFileProblem{kind, reading.unread.front().line, reading.unread.front().reason,
                                      reading.unread.size()};
  return v;
}

}  // namespace

UserDictionaryStore::Contents UserDictionaryStore::read() const {
  Contents out;
  for (auto k : kAllDictionaryKinds) {
    auto volume = readVolume(directory_ + "/" + userFileName(k), k, code_);
    // A problem in one volume does not stop the others, and its readable entries are still
    // returned.
    out.entries.insert(out.entries.end(), volume.entries.begin(), volume.entries.end());
    if (volume.problem) out.problems.push_back(std::move(*volume.problem));
  }
  return out;
}

// The list is the whole new content of the store, not a change to it: a kind with no entries in it
// loses its file, unless that file has a problem.
void UserDictionaryStore::save(const std::vector<DictionaryEntry>& entries) const {
  if (!platform::make_folders(directory_, 0700))
    throw DictionarySaveError(DictionarySaveError::Kind::folder, "cannot make " + directory_);
  const auto all = DictionaryFile::deduplicated(entries);
  std::array<std::optional<std::string>, 3> bytes;  // nothing: the volume has no entries
  std::array<bool, 3> kept{};                        // a volume whose file stays as it is
  for (size_t v = 0; v < 3; ++v) {
    std::vector<DictionaryEntry> volume;
    for (const auto& e : all)
      if (e.kind == kAllDictionaryKinds[v]) volume.push_back(e);
    // Rewriting a file that was not read whole would lose what could not
    // be read: it is left alone while its entries stay as they were read.
    const auto now =
        readVolume(directory_ + "/" + userFileName(kAllDictionaryKinds[v]), kAllDictionaryKinds[v], code_);
    if (now.problem) {
      // The comparison includes order. Both sides went through deduplicated, so a volume handed
      // back as it was read compares equal, and the other two can still be saved.
      if (now.entries != volume)
        throw DictionarySaveError(DictionarySaveError::Kind::unreadable,
                                  now.problem->description() + "; the file is kept as it is");
      kept[v] = true;
      continue;
    }
    // Its bytes stay unset, which tells the second pass to delete the file.
    if (volume.empty()) continue;
    bytes[v] = DictionaryFile::encode(volume, code_);
    if (!bytes[v]) {
      if (code_ == DictionaryText::utf8)
        throw DictionarySaveError(DictionarySaveError::Kind::encoding, "the text is not UTF-8");
      // The entry is named: it may be one read from the file (a word another
      // editor wrote in UTF-8), not the one being added, and it alone must go.
      std::string which = "the text";
      // Encoding works character by character, so a volume that fails has an entry that fails by
      // itself; the first such entry is named.
      for (const auto& e : volume)
        if (!DictionaryFile::encode({e}, code_)) {
          which = "the entry for \u201C" + e.word + "\u201D";
          break;
        }
      throw DictionarySaveError(DictionarySaveError::Kind::encoding,
                                which + " cannot be written in the Windows-1252 encoding");
    }
  }
  // Volumes are handled in turn, so when one throws, those before it already have their new
  // content.
  for (size_t v = 0; v < 3; ++v) {
    if (kept[v]) continue;
    const std::string path = directory_ + "/" + userFileName(kAllDictionaryKinds[v]);
    if (bytes[v]) {
      if (!platform::write_atomically(path, *bytes[v], 0600))
        throw DictionarySaveError(DictionarySaveError::Kind::write, "cannot write " + path + ": " + std::strerror(errno));
    } else if (std::remove(path.c_str()) != 0 && errno != ENOENT) {
      // A file that was not there is no error, since its absence is what an empty volume should
      // leave.
      throw DictionarySaveError(DictionarySaveError::Kind::remove, "cannot delete " + path + ": " + std::strerror(errno));
    }
  }
}

// The places follow kAllDictionaryKinds; a volume without a regular file keeps its place as an
// empty string.
std::array<std::string, 3> UserDictionaryStore::bridgePaths() const {
  std::array<std::string, 3> out;
  for (size_t v = 0; v < 3; ++v) {
    const std::string path = directory_ + "/" + userFileName(kAllDictionaryKinds[v]);
    if (platform::is_regular_file(path)) out[v] = path;
  }
  return out;
}

// --- the catalogue ------------------------------------------------------

namespace {

// The catalogue's order of two entries whose words fold to fa and fb: the
// folded word, then the word itself, then the kind.
bool catalogueLess(const std::string& fa, const DictionaryEntry& a, const std::string& fb, const DictionaryEntry& b) {
  if (fa != fb) return fa < fb;
  if (a.word != b.word) return a.word < b.word;  // UTF-8 bytes sort as code points
  // Compared by name, the kinds come as abbreviation, root, word.
  return std::strcmp(rawValue(a.kind), rawValue(b.kind)) < 0;
}

}  // namespace

bool DictionaryCatalog::entryOrder(const DictionaryEntry& a, const DictionaryEntry& b) {
  return catalogueLess(text::folded(a.word), a, text::folded(b.word), b);
}

// The community list is sorted once here, so rows only has to filter it. The user's list keeps the
// order it came in, because the edits return it for saving; rows sorts its own copy of the
// matches.
DictionaryCatalog::DictionaryCatalog(const std::vector<DictionaryEntry>& community,
                                     const std::vector<DictionaryEntry>& user)
    : community_(DictionaryFile::deduplicated(community)), user_(DictionaryFile::deduplicated(user)) {
  // Fold each word once rather than at every comparison.
  std::vector<std::pair<std::string, DictionaryEntry>> keyed;
  keyed.reserve(community_.size());
  for (auto& e : community_) keyed.emplace_back(text::folded(e.word), std::move(e));
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& x, const auto& y) { return catalogueLess(x.first, x.second, y.first, y.second); });
  // The entries were moved out above, leaving only empty shells to clear before the sorted ones
  // return.
  community_.clear();
  for (auto& k : keyed) community_.push_back(std::move(k.second));
  // The indexes hold positions, so they can only be built once the order is final.
  for (size_t i = 0; i < community_.size(); ++i) communityIndex_[community_[i].id()] = i;
  for (size_t i = 0; i < user_.size(); ++i) userIndex_[user_[i].id()] = i;
}

DictionaryCatalog::Rows DictionaryCatalog::rows(const std::string& query, std::optional<DictionaryKind> kind) const {
  // The query is folded like the texts it is compared with, so "cafe" finds "Café". An empty query
  // matches every entry of the kind.
  const std::string q = text::folded(text::trimmed(query, false));
  const auto matches = [&](const DictionaryEntry& e) {
    if (kind && *kind != e.kind) return false;
    return q.empty() || text::folded(e.word).find(q) != std::string::npos ||
           text::folded(e.replacement).find(q) != std::string::npos;
  };
  Rows r;
  for (const auto& e : user_)
    if (matches(e)) r.mine.push_back(e);
  std::stable_sort(r.mine.begin(), r.mine.end(), entryOrder);
  // An overridden community entry is left out even if the user's own entry does not match the
  // query, since the test looks at all user entries and not at those found.
  for (const auto& e : community_)
    if (!userIndex_.count(e.id()) && matches(e)) r.community.push_back(e);
  return r;
}

// Composing matters for both ids and encoding: "e" with U+0301 would differ from "é" as a key, and
// the mark has no byte in Windows-1252.
std::string entryText(const std::string& typed) { return text::composed(text::trimmed(typed, false)); }

// Looks for the user's entry first, then the community's. The excluded entry is the one being
// edited, so that keeping its own word, or for a root changing only its case, is not reported.
DictionaryCatalog::Duplicate DictionaryCatalog::duplicate(DictionaryKind kind, const std::string& word,
                                                          const DictionaryEntry* excluding) const {
  const std::string key = DictionaryEntry{kind, entryText(word), ""}.id();
  if (const auto u = userIndex_.find(key); u != userIndex_.end()) {
    const DictionaryEntry& e = user_[u->second];
    if (excluding == nullptr || e.id() != excluding->id()) return {DuplicateCase::user, e};
  }
  if (const auto c = communityIndex_.find(key); c != communityIndex_.end()) {
    const DictionaryEntry& e = community_[c->second];
    if (excluding != nullptr && excluding->id() == e.id()) return {};
    if (userIndex_.count(key)) return {};
    return {DuplicateCase::community, e};
  }
  return {};
}

// Removes the replaced entry first, then overwrites an entry that has the new id, or else appends.
// With a and b in the list, editing a's pronunciation gives b, a; renaming a to b leaves a single
// b with the new pronunciation.
std::vector<DictionaryEntry> DictionaryCatalog::settingUserEntry(const DictionaryEntry& entry,
                                                                 const DictionaryEntry* replacing) const {
  std::vector<DictionaryEntry> list = user_;
  if (replacing != nullptr) {
    const std::string old = replacing->id();
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->id() == old) {
        // Ids are unique in the list, so one removal is enough, and the iterator is not valid
        // after it.
        list.erase(it);
        break;
      }
  }
  const DictionaryEntry t{entry.kind, entryText(entry.word), entryText(entry.replacement)};
  const std::string id = t.id();
  for (auto& e : list)
    if (e.id() == id) {
      e = t;
      return list;
    }
  list.push_back(t);
  return list;
}

// Goes by id alone, so the replacement need not match; an id that is not in the list leaves the
// copy equal to the original.
std::vector<DictionaryEntry> DictionaryCatalog::removingUserEntry(const DictionaryEntry& entry) const {
  std::vector<DictionaryEntry> list;
  const std::string id = entry.id();
  for (const auto& e : user_)
    if (e.id() != id) list.push_back(e);
  return list;
}

// --- validation ---------------------------------------------------------

namespace {

// The first character of a Greek entry's text that the Greek voice cannot
// read: it reads Greek letters and, through its other readers, everything
// Windows-1252 has (Latin letters, digits, punctuation).
std::optional<std::string> unreadableByGreek(const std::string& utf8) {
  const auto* p = reinterpret_cast<const uint8_t*>(utf8.data());
  const auto n = static_cast<int32_t>(utf8.size());
  for (int32_t i = 0; i < n;) {
    const int32_t start = i;
    UChar32 c;
    U8_NEXT(p, i, n, c);
    const std::string one = utf8.substr(static_cast<size_t>(start), static_cast<size_t>(i - start));
    const bool greek = (c >= 0x370 && c <= 0x3FF) || (c >= 0x1F00 && c <= 0x1FFF);
    // U8_NEXT gives a negative value for malformed bytes, so the lower bound refuses them along
    // with the control characters. The Cyrillic U+042F is in neither Greek block and has no
    // Windows-1252 byte, so it is returned.
    if (!greek && (c < 0x20 || !text::cp1252_encode(one))) return one;
  }
  return std::nullopt;
}

// A C0 or C1 control character, or DEL: invisible in the editor and in
// the file, and no part of anything the engine reads.
bool hasControl(const std::string& utf8) {
  const auto* p = reinterpret_cast<const uint8_t*>(utf8.data());
  const auto n = static_cast<int32_t>(utf8.size());
  for (int32_t i = 0; i < n;) {
    UChar32 c;
    U8_NEXT(p, i, n, c);
    // Tab, LF and CR are let through here because problem has already refused them with messages
    // of their own.
    if ((c >= 0 && c < 0x20 && c != '\t' && c != '\n' && c != '\r') || (c >= 0x7F && c <= 0x9F)) return true;
  }
  return false;
}

// Counts code points, not bytes: a Greek letter takes two bytes in UTF-8 but counts as one, as
// each character does in the Windows-1252 limits.
size_t characters(const std::string& utf8) {
  return static_cast<size_t>(icu::UnicodeString::fromUTF8(utf8).countChar32());
}

}  // namespace

// Returns the first problem found, or nothing when the entry can be stored. The checks run on the
// text entryText gives, the same form settingUserEntry stores.
std::optional<std::string> DictionaryValidation::problem(const std::string& word, const std::string& replacement,
                                                         DictionaryKind kind, int32_t dialect) {
  const std::string w = entryText(word), r = entryText(replacement);
  if (w.empty()) return "Type the word.";
  if (r.empty()) return "Type how it should be pronounced.";
  if (text::has_white_space(w, true)) return "The word must be a single word, with no spaces.";
  if (w.find('`') != std::string::npos) return "The word cannot contain a backtick.";
  if (r.find_first_of("\t\n\r") != std::string::npos) return "The pronunciation cannot contain tabs or line breaks.";
  if (hasControl(w)) return "The word cannot contain control characters.";
  if (hasControl(r)) return "The pronunciation cannot contain control characters.";
  if (dialect == 0x120000) {
    // The Greek voice's entries are words it reads in place of others.
    if (auto c = unreadableByGreek(w)) return "Word: the Greek voice cannot read \u201C" + *c + "\u201D.";
    if (auto c = unreadableByGreek(r)) return "Pronunciation: the Greek voice cannot read \u201C" + *c + "\u201D.";
    if (r.find('`') != std::string::npos)
      return "Pronunciation: the Greek voice reads a spelling here, not phonetic codes.";
    if (characters(w) > 120) return "The word is too long.";
    if (characters(r) > 400) return "The pronunciation is too long.";
    if (kind == DictionaryKind::root && text::has_white_space(r, true))
      return "A root's pronunciation must be one word. Use a whole word entry for several words.";
    return std::nullopt;
  }
  const auto wb = text::cp1252_encode(w);
  if (!wb) return "Word: use only Western European letters.";
  const auto rb = text::cp1252_encode(r);
  if (!rb) return "Pronunciation: use only Western European letters.";
  if (wb->size() > 120) return "The word is too long.";
  if (rb->size() > 400) return "The pronunciation is too long.";
  // Only a root that starts with "`[" may hold spaces, as phonemes do: "`[a b]" passes, "a b" does
  // not.
  if (kind == DictionaryKind::root && r.rfind("`[", 0) != 0 && text::has_white_space(r, true))
    return "A root's pronunciation must be one word or phonemes. Use a whole word entry for several words.";
  return std::nullopt;
}

}  // namespace parlandor
