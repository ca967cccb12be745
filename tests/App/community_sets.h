// The double's community sets: a release or a branch head with a tree and
// its raw files.
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "App/DictionaryFetcher.h"
#include "tests/App/service_double.h"

namespace pvtest {

// Filled by position in the tests ({repo, tag, published, files}), so the order of the members
// matters. The map hands its paths out sorted, which fixes the order of the tree that serve
// builds.
struct SetFixture {
  std::string repo;        // "owner/repo"
  std::string tag;         // empty: no release, the branch "main" at kSha
  std::string published = "2024-05-01T12:34:56Z";
  std::map<std::string, std::string> files;  // path -> content
};

inline constexpr const char* kSha = "4f2a9c1e0b7d3a5f6e8c9d0a1b2c3d4e5f607182";

// Only adds or replaces routes, so several sets can be served side by side, and a test that wants
// one special answer must set it after this call.
inline void serve(ServiceDouble& d, const SetFixture& s) {
  using nlohmann::json;
  const std::string api = "/api/repos/" + s.repo;
  std::string ref = s.tag;
  if (!s.tag.empty()) {
    d.json(api + "/releases/latest", json{{"tag_name", s.tag}, {"published_at", s.published}}.dump());
  } else {
    // The tree and raw files of a branch are addressed by commit id, never by the name "main".
    ref = kSha;
    d.json(api, json{{"default_branch", "main"}}.dump());
    d.json(api + "/commits/main", json{{"sha", kSha}, {"commit", {{"committer", {{"date", s.published}}}}}}.dump());
  }
  json tree = json::array();
  // A folder entry as GitHub's trees have them, which the fetcher must skip.
  tree.push_back({{"type", "tree"}, {"path", "dicts"}});
  for (const auto& [path, content] : s.files) {
    tree.push_back({{"type", "blob"}, {"path", path}});
    parlandor::DictionarySnapshot snap{*parlandor::DictionarySource::parse(s.repo), ref, {}, {}, {}};
    // Built with the fetcher's own rawURL and cut at "/raw/", so the route has the same encoding
    // as the request.
    const std::string url = parlandor::DictionaryFetcher::rawURL(snap, path);
    d.set(url.substr(url.find("/raw/")), {200, content});
  }
  d.json(api + "/git/trees/" + parlandor::DictionaryFetcher::encode(ref), json{{"tree", tree}}.dump());
}

// The default set as the notes describe it.
inline SetFixture defaultSet(const std::string& tag = "v2.1") {
  return {"larkspire/QorTTSDictionaries", tag, "2024-05-01T12:34:56Z",
          {{"dicts/ENUmain.dic", "tomato\ttuh-MAY-toh\npotato\tpuh-TAY-toh\n"},
           {"dicts/ENURoot.dic", "tomat\tx\n"},
           {"dicts/ENUabbr.dic", "US\tyou ess\n"},
           {"dicts/ENGmain.dic", "colour\tKUH-luh\n"},
           {"ENUmain.dic", "top\tlevel\n"},
           {".github/ENUmain.dic", "hidden\tfolder\n"}}};
}

}  // namespace pvtest
