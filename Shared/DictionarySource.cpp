/*
 * Reads repository references and dictionary file names into checked values.
 * DictionarySource::parse strips the web or git form around owner and repository and returns
 * nothing unless both pass the character and length tests. DictionaryLayout::find runs classify
 * over a list of paths, groups the matches by three-letter prefix and folder, and takes the best
 * folder for each prefix. The last functions map the two settings enums to their text values and
 * back.
 */
#include "Shared/DictionarySource.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <tuple>

#include "Shared/UnicodeText.h"

namespace parlandor {
namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Only s is folded, so prefix must already be in lower case. A string shorter than the prefix does
// not match, and s is unchanged when false is returned.
bool drop_prefix(std::string& s, const std::string& prefix) {
  if (lower(s.substr(0, prefix.size())) != prefix) return false;
  s.erase(0, prefix.size());
  return true;
}

bool valid_owner(const std::string& s) {
  if (s.empty() || s.size() > 39) return false;
  for (unsigned char c : s)
    if (!(std::isalnum(c) && c < 0x80) && c != '-') return false;
  return true;
}

bool valid_repo(const std::string& s) {
  if (s.empty() || s.size() > 100 || s == "." || s == "..") return false;
  for (unsigned char c : s)
    if (!(std::isalnum(c) && c < 0x80) && c != '-' && c != '_' && c != '.') return false;
  return true;
}

}  // namespace

std::vector<std::string> pathPieces(const std::string& s) {
  std::vector<std::string> out;
  size_t start = 0;
  // Empty pieces are dropped, so /a//b/ gives a and b, and a string of slashes gives an empty
  // list.
  while (start <= s.size()) {
    const size_t slash = s.find('/', start);
    const size_t end = slash == std::string::npos ? s.size() : slash;
    if (end > start) out.push_back(s.substr(start, end - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return out;
}

std::string repositoryHost() {
  const char* env = std::getenv("PARLANDOR_DICT_WEB_HOST");
  return env != nullptr && *env != '\0' ? lower(env) : std::string("github.com");
}

std::optional<DictionarySource> DictionarySource::parse(const std::string& input) {
  size_t b = 0, e = input.size();
  while (b < e && is_space(input[b])) ++b;
  while (e > b && is_space(input[e - 1])) --e;
  std::string s = input.substr(b, e - b);
  if (const auto cut = s.find_first_of("?#"); cut != std::string::npos) s.erase(cut);
  const std::string host = repositoryHost();
  if (!drop_prefix(s, "git@" + host + ":")) {
    if (!drop_prefix(s, "https://")) drop_prefix(s, "http://");
    drop_prefix(s, "www.");
    if (!drop_prefix(s, host + "/")) {
      const auto first = pathPieces(s);
      // Without the known host, a first piece with a dot or colon is taken as another host and
      // refused. A plain owner/repo passes, since an owner may hold neither character.
      if (!first.empty() && first.front().find_first_of(".:") != std::string::npos) return std::nullopt;
    }
  }
  const auto parts = pathPieces(s);
  // Pieces after the second are ignored, so owner/repo/tree/main gives owner and repo.
  if (parts.size() < 2) return std::nullopt;
  std::string repo = parts[1];
  if (repo.size() >= 4 && lower(repo.substr(repo.size() - 4)) == ".git") repo.erase(repo.size() - 4);
  if (!valid_owner(parts[0]) || !valid_repo(repo)) return std::nullopt;
  return DictionarySource{parts[0], repo};
}

std::string DictionarySource::displayName(const std::string& text) {
  // These two sets match in any letter case and are shown in their own spelling; other names keep
  // the case they came with.
  for (const auto& set : {defaultSet(), alternativeSet()})
    if (lower(text) == lower(set.text())) return set.repo + " by " + set.owner;
  const auto parts = pathPieces(text);
  return parts.size() == 2 ? parts[1] + " by " + parts[0] : text;
}

namespace DictionaryLayout {

std::optional<std::pair<std::string, DictionaryKind>> classify(const std::string& name) {
  std::string s = text::lowercased(name);
  if (s.size() < 4 || s.compare(s.size() - 4, 4, ".dic") != 0) return std::nullopt;
  s.erase(s.size() - 4);
  // Seven characters, all of them ASCII letters once the kind word matches:
  // any other character fails one of the tests below, so bytes serve.
  if (s.size() != 7) return std::nullopt;
  // EnuMain.dic gives the prefix ENU and the word main; the prefix is returned in capitals
  // whatever case the file name used.
  std::string prefix = s.substr(0, 3);
  for (char& c : prefix) {
    if (c < 'a' || c > 'z') return std::nullopt;
    c = static_cast<char>(c - 'a' + 'A');
  }
  const std::string word = s.substr(3);
  if (word == "main") return std::make_pair(prefix, DictionaryKind::word);
  if (word == "root") return std::make_pair(prefix, DictionaryKind::root);
  if (word == "abbr") return std::make_pair(prefix, DictionaryKind::abbreviation);
  return std::nullopt;
}

DictionarySetLayout find(const std::vector<std::string>& paths) {
  std::vector<std::string> sorted = paths;
  std::sort(sorted.begin(), sorted.end());  // UTF-8 byte order is code-point order
  struct Folder {
    size_t levels = 0;
    std::map<DictionaryKind, std::string> kinds;
  };
  std::map<std::string, std::map<std::string, Folder>> found;  // prefix -> folder -> files
  for (const auto& path : sorted) {
    const auto parts = pathPieces(path);
    if (parts.empty()) continue;
    // The range stops before the file name, so only folders are tested for a leading dot; parts is
    // not empty here, which makes end() - 1 valid.
    if (std::any_of(parts.begin(), parts.end() - 1, [](const std::string& p) { return p[0] == '.'; })) continue;
    const auto kind = classify(parts.back());
    if (!kind) continue;
    std::string folder;
    for (size_t i = 0; i + 1 < parts.size(); ++i) folder += (i ? "/" : "") + parts[i];
    Folder& f = found[kind->first][folder];
    f.levels = parts.size() - 1;
    f.kinds.emplace(kind->second, path);  // the first in sorted order keeps the slot
  }
  DictionarySetLayout layout;
  for (const auto& [prefix, folders] : found) {
    // Most kinds wins, then the fewest levels, then the lowest folder name: three files in a/b
    // beat two in a, and a beats a/b when both hold two. Each inner map has at least one folder,
    // so best can be dereferenced.
    const auto best = std::min_element(folders.begin(), folders.end(), [](const auto& a, const auto& b) {
      return std::make_tuple(-static_cast<long>(a.second.kinds.size()), a.second.levels, std::cref(a.first)) <
             std::make_tuple(-static_cast<long>(b.second.kinds.size()), b.second.levels, std::cref(b.first));
    });
    layout[prefix] = best->second.kinds;
  }
  return layout;
}

}  // namespace DictionaryLayout

const char* rawValue(DictionarySourceChoice c) {
  switch (c) {
    case DictionarySourceChoice::larkspire: return "larkspire";
    case DictionarySourceChoice::alternative: return "alternative";
    case DictionarySourceChoice::custom: return "custom";
  }
  return "larkspire";
}

std::optional<DictionarySourceChoice> dictionarySourceChoice(const std::string& raw) {
  // The match is exact, so a value in other letter case gives nothing.
  for (auto c : {DictionarySourceChoice::larkspire, DictionarySourceChoice::alternative, DictionarySourceChoice::custom})
    if (raw == rawValue(c)) return c;
  return std::nullopt;
}

const char* rawValue(DictionaryUpdateFrequency f) {
  switch (f) {
    case DictionaryUpdateFrequency::daily: return "daily";
    case DictionaryUpdateFrequency::weekly: return "weekly";
    case DictionaryUpdateFrequency::monthly: return "monthly";
  }
  return "monthly";
}

std::optional<DictionaryUpdateFrequency> dictionaryUpdateFrequency(const std::string& raw) {
  for (auto f : {DictionaryUpdateFrequency::daily, DictionaryUpdateFrequency::weekly, DictionaryUpdateFrequency::monthly})
    if (raw == rawValue(f)) return f;
  return std::nullopt;
}

}  // namespace parlandor
