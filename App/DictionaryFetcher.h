// The client of the code-hosting service that holds the community sets:
// the newest version of a set (its latest release, else the head of its
// default branch) with every file path of it, and the download of the
// requested languages' files into a folder.
//
// The REST base and the raw-file base are configuration:
// $PARLANDOR_DICT_REST_BASE and $PARLANDOR_DICT_RAW_BASE (each ending in
// "/"), the public service when unset. Requests are made one after another
// and block: callers run them off the main loop.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/http.h"
#include "Shared/DictionarySource.h"

namespace parlandor {

struct DictionarySnapshot {
  DictionarySource source;
  std::string ref;      // the release tag or the full commit hash
  std::string version;  // the tag, or "<branch> <first 7 of the hash>"
  std::optional<double> published;  // seconds since 2001
  std::vector<std::string> paths;   // every file of the tree, in the answer's order
  bool operator==(const DictionarySnapshot&) const = default;
};

// A JSON answer past this is refused (badResponse).
inline constexpr int64_t kMaxAnswerBytes = 32LL << 20;
// A dictionary file past this is refused (doesNotParse), as the engine
// refuses to load one.
inline constexpr int64_t kMaxDictionaryBytes = 64LL << 20;

class DictionaryFetcher {
 public:
  using Count = std::function<int64_t(const std::string& path)>;
  DictionaryFetcher(const platform::HttpSession& session, std::string userAgent);

  // Throws DictionarySourceError, platform::TransportError or
  // nlohmann::json::exception.
  DictionarySnapshot latest(const DictionarySource& source) const;
  // Per delivered prefix its three counts (main, root, abbreviation). Only
  // the first prefix's failure is thrown; a later language that fails is
  // left out, its files deleted.
  std::map<std::string, std::vector<int64_t>> download(const DictionarySnapshot& snapshot,
                                                       const std::vector<std::string>& prefixes,
                                                       const std::string& folder, const Count& count) const;
  static std::string rawURL(const DictionarySnapshot& snapshot, const std::string& path);
  static std::string restBase();
  static std::string rawBase();

  // A path piece as the URL carries it: everything but letters, digits
  // and "!$&'()*+,-.:;=@_~" as %XX of its UTF-8 bytes.
  static std::string encode(const std::string& piece);
  // An internet date-time with a zone and no fraction, as seconds since
  // 2001; nothing for any other text.
  static std::optional<double> parseDate(const std::string& text);

 private:
  platform::HttpResponse get(const std::string& url) const;
  static std::string api(const DictionarySource& source, const std::string& subPath);

  const platform::HttpSession& session_;
  std::string userAgent_;
};

}  // namespace parlandor
