// A community dictionary set: a public repository named by owner and
// repository, the stored choice between the two built-in sets and a
// custom one, and the parser of what a user pastes as a custom source.
#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Shared/UserDictionary.h"

namespace parlandor {

// The web host of the code-hosting service the sets live on: "github.com",
// or $PARLANDOR_DICT_WEB_HOST (lower-cased) when set and not empty.
std::string repositoryHost();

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
  // "<repo> by <owner>" of an "owner/repo" text, the built-in sets by
  // their own names whatever the letter case; any other text unchanged.
  static std::string displayName(const std::string& text);
};

// The failures of the community dictionary path; the updater words them.
struct DictionarySourceError : std::exception {
  enum class Case { badResponse, emptyFile, doesNotParse, noRepository, noFiles, noContainer, notALink };
  Case kind;
  int64_t status = 0;  // badResponse: the HTTP status, 0 when the answer was not HTTP
  std::string file;    // emptyFile, doesNotParse: the file's name in the repository

  static DictionarySourceError badResponse(int64_t status) { return {Case::badResponse, status, {}}; }
  static DictionarySourceError emptyFile(std::string name) { return {Case::emptyFile, 0, std::move(name)}; }
  static DictionarySourceError doesNotParse(std::string name) { return {Case::doesNotParse, 0, std::move(name)}; }
  static DictionarySourceError of(Case c) { return {c, 0, {}}; }
  DictionarySourceError(Case c, int64_t s, std::string f) : kind(c), status(s), file(std::move(f)) {}
  bool operator==(const DictionarySourceError& o) const {
    return kind == o.kind && status == o.status && file == o.file;
  }
  const char* what() const noexcept override { return "community dictionary failure"; }
};

// The "/"-separated pieces of a repository path or source text, empty
// pieces dropped.
std::vector<std::string> pathPieces(const std::string& text);

// Where a set's dictionary files lie: per language prefix (upper case) the
// repository path of each kind found, all from one folder.
using DictionarySetLayout = std::map<std::string, std::map<DictionaryKind, std::string>>;

namespace DictionaryLayout {
// A dictionary file name ("ENUmain.dic", any letter case): its prefix in
// upper case and its kind.
std::optional<std::pair<std::string, DictionaryKind>> classify(const std::string& name);
// Per prefix the folder with the most kinds, then the fewest levels, then
// the smallest name; files in hidden folders are never used.
DictionarySetLayout find(const std::vector<std::string>& paths);
}  // namespace DictionaryLayout

enum class DictionarySourceChoice { larkspire, alternative, custom };
const char* rawValue(DictionarySourceChoice c);
std::optional<DictionarySourceChoice> dictionarySourceChoice(const std::string& raw);

enum class DictionaryUpdateFrequency { daily, weekly, monthly };
const char* rawValue(DictionaryUpdateFrequency f);
std::optional<DictionaryUpdateFrequency> dictionaryUpdateFrequency(const std::string& raw);

}  // namespace parlandor
