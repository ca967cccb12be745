#include "Shared/DictionarySource.h"

#include <cctype>

namespace parlandor {
namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::vector<std::string> pieces(const std::string& s) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= s.size()) {
    const size_t slash = s.find('/', start);
    const size_t end = slash == std::string::npos ? s.size() : slash;
    if (end > start) out.push_back(s.substr(start, end - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return out;
}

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

std::optional<DictionarySource> DictionarySource::parse(const std::string& input) {
  size_t b = 0, e = input.size();
  while (b < e && is_space(input[b])) ++b;
  while (e > b && is_space(input[e - 1])) --e;
  std::string s = input.substr(b, e - b);
  if (const auto cut = s.find_first_of("?#"); cut != std::string::npos) s.erase(cut);
  const std::string host = kRepositoryHost;
  if (!drop_prefix(s, "git@" + host + ":")) {
    if (!drop_prefix(s, "https://")) drop_prefix(s, "http://");
    drop_prefix(s, "www.");
    if (!drop_prefix(s, host + "/")) {
      const auto first = pieces(s);
      if (!first.empty() && first.front().find_first_of(".:") != std::string::npos) return std::nullopt;
    }
  }
  const auto parts = pieces(s);
  if (parts.size() < 2) return std::nullopt;
  std::string repo = parts[1];
  if (repo.size() >= 4 && lower(repo.substr(repo.size() - 4)) == ".git") repo.erase(repo.size() - 4);
  if (!valid_owner(parts[0]) || !valid_repo(repo)) return std::nullopt;
  return DictionarySource{parts[0], repo};
}

const char* rawValue(DictionarySourceChoice c) {
  switch (c) {
    case DictionarySourceChoice::larkspire: return "larkspire";
    case DictionarySourceChoice::alternative: return "alternative";
    case DictionarySourceChoice::custom: return "custom";
  }
  return "larkspire";
}

std::optional<DictionarySourceChoice> dictionarySourceChoice(const std::string& raw) {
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
