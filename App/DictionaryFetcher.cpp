/*
 * Resolves the newest state of a repository through the REST base and downloads its dictionary
 * files through the raw base, one blocking request after another. latest() settles on a ref, a
 * version to show and the list of paths; download() takes that snapshot, so the file names and the
 * file contents come from the same ref. Answers that can't be used become DictionarySourceError,
 * and what the session throws passes through, except that download() drops a later language
 * instead. Between calls the object holds just the user agent and a reference to the session,
 * which has to outlive it.
 */
#include "App/DictionaryFetcher.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Platform/json_text.h"

#include "Platform/settings_suite.h"

namespace parlandor {
namespace {

constexpr double kRequestTimeout = 60;

// A variable that is set but empty counts as unset. The environment is read again on each call, so
// nothing is cached here.
std::string configured(const char* variable, const char* fallback) {
  const char* v = std::getenv(variable);
  return v != nullptr && *v != '\0' ? v : fallback;
}

// An answer's JSON; one that is not JSON, or nests past what an answer
// uses, is a bad answer.
nlohmann::json answer(const platform::HttpResponse& r) {
  auto j = platform::parse_json(r.body);
  if (j.is_discarded()) throw DictionarySourceError::badResponse(r.status);
  return j;
}

// The pointer leads into j and is valid only as long as j lives. A value that is not an object
// gives null just like a missing key, so lookups can be chained without checking types first.
const nlohmann::json* member(const nlohmann::json& j, const char* key) {
  if (!j.is_object()) return nullptr;
  const auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

// Returns a copy, so it may be used on a temporary document, as latest() does for the default
// branch. A null or a number counts as absent.
std::optional<std::string> text_member(const nlohmann::json& j, const char* key) {
  const auto* m = member(j, key);
  if (!m || !m->is_string()) return std::nullopt;
  return m->get<std::string>();
}

std::string file_name(const std::string& prefix, DictionaryKind kind) { return communityFileName(prefix, kind); }

}  // namespace

DictionaryFetcher::DictionaryFetcher(const platform::HttpSession& session, std::string userAgent)
    : session_(session), userAgent_(std::move(userAgent)) {}

std::string DictionaryFetcher::restBase() { return configured("PARLANDOR_DICT_REST_BASE", "https://api.github.com/"); }
std::string DictionaryFetcher::rawBase() {
  return configured("PARLANDOR_DICT_RAW_BASE", "https://raw.githubusercontent.com/");
}

// Takes one piece, not a whole path: "/" is not among the kept characters, so "feature/x" becomes
// "feature%2Fx". "%" is escaped too, so encoding a text twice changes it again.
std::string DictionaryFetcher::encode(const std::string& piece) {
  static const std::string kept = "!$&'()*+,-.:;=@_~";
  std::string out;
  // The byte must be unsigned: as a negative char, the first byte of "é" would print as more than
  // two hex digits instead of "%C3".
  for (const unsigned char c : piece) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || kept.find(static_cast<char>(c)) != std::string::npos) {
      out += static_cast<char>(c);
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

std::optional<double> DictionaryFetcher::parseDate(const std::string& text) {
  int y, mo, d, h, mi, s, consumed = 0;
  // %n is not counted in the result, hence 6. It reports how far the match got, and 19 is the
  // length of "2024-05-01T12:34:56", so shorter fields such as "2024-5-1" are refused. It also
  // guarantees that the indexes below and substr(19) stay inside the text.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &consumed) != 6 || consumed != 19)
    return std::nullopt;
  // sscanf also takes a blank or a sign inside a number, so "2024- 5-01T12:34:56" would still come
  // to 19 characters. Checking each digit position rules that out.
  for (const size_t i : {size_t(0), size_t(1), size_t(2), size_t(3), size_t(5), size_t(6), size_t(8), size_t(9),
                         size_t(11), size_t(12), size_t(14), size_t(15), size_t(17), size_t(18)})
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  long offset = 0;
  const std::string zone = text.substr(19);
  if (zone == "Z") {
    offset = 0;
  } else if (zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && zone[3] == ':') {
    for (const size_t i : {size_t(1), size_t(2), size_t(4), size_t(5)})
      if (zone[i] < '0' || zone[i] > '9') return std::nullopt;
    const long zh = std::stol(zone.substr(1, 2)), zm = std::stol(zone.substr(4, 2));
    if (zh > 23 || zm > 59) return std::nullopt;
    // The offset is subtracted at the end: 12:00 at "+02:00" has offset 7200 and becomes 10:00
    // UTC.
    offset = (zone[0] == '+' ? 1 : -1) * (zh * 3600 + zm * 60);
  } else {
    return std::nullopt;
  }
  // timegm would quietly carry values out of range into the next unit, turning April 31 into May
  // 1, so they are refused first. A leap second, written as 60, is refused as well.
  if (mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 59) return std::nullopt;
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // February 29 passes for 2024 and 2000 but not for 2100, which divides by 100 and not by 400.
  if (d > days[mo - 1] + (mo == 2 && leap ? 1 : 0)) return std::nullopt;
  std::tm tm{};
  tm.tm_year = y - 1900, tm.tm_mon = mo - 1, tm.tm_mday = d, tm.tm_hour = h, tm.tm_min = mi, tm.tm_sec = s;
  return static_cast<double>(::timegm(&tm) - offset) - platform::kSecondsFrom1970To2001;
}

// An empty subPath gives the repository's own address without a trailing slash. Callers encode the
// variable parts of subPath themselves.
std::string DictionaryFetcher::api(const DictionarySource& source, const std::string& subPath) {
  std::string url = restBase() + "repos/" + source.owner + "/" + source.repo;
  if (!subPath.empty()) url += "/" + subPath;
  return url;
}

std::string DictionaryFetcher::rawURL(const DictionarySnapshot& snapshot, const std::string& path) {
  std::string url = rawBase() + snapshot.source.owner + "/" + snapshot.source.repo + "/" + encode(snapshot.ref);
  // The path is encoded piece by piece, so its slashes stay separators, while the ref above is
  // encoded as a single piece.
  for (const auto& p : pathPieces(path)) url += "/" + encode(p);
  return url;
}

platform::HttpResponse DictionaryFetcher::get(const std::string& url) const {
  auto r = session_.get(url, {"Accept: application/vnd.github+json", "User-Agent: " + userAgent_}, kRequestTimeout,
                        kMaxAnswerBytes);
  // Only the size is judged here. The status is left to the caller, because latest() treats a 404
  // as an answer with a meaning.
  if (r.tooLarge) throw DictionarySourceError::badResponse(r.status);
  return r;
}

DictionarySnapshot DictionaryFetcher::latest(const DictionarySource& source) const {
  DictionarySnapshot snap{source, {}, {}, std::nullopt, {}};
  const auto release = get(api(source, "releases/latest"));
  // A release supplies ref and version from its tag. A 404 leads to the default branch, and any
  // other status ends the lookup.
  if (release.status == 200) {
    const auto j = answer(release);
    const auto tag = text_member(j, "tag_name");
    if (!tag || tag->empty()) throw DictionarySourceError::badResponse(200);
    snap.ref = snap.version = *tag;
    if (const auto date = text_member(j, "published_at")) snap.published = parseDate(*date);
  } else if (release.status == 404) {
    // The 404 may mean a repository without releases or no repository at all. Asking for the
    // repository itself tells the two apart.
    const auto repo = get(api(source, ""));
    if (repo.status == 404) throw DictionarySourceError::of(DictionarySourceError::Case::noRepository);
    if (repo.status != 200) throw DictionarySourceError::badResponse(repo.status);
    const auto branch = text_member(answer(repo), "default_branch");
    if (!branch) throw DictionarySourceError::badResponse(repo.status);
    const auto commit = get(api(source, "commits/" + encode(*branch)));
    if (commit.status != 200) throw DictionarySourceError::badResponse(commit.status);
    const auto j = answer(commit);
    const auto sha = text_member(j, "sha");
    if (!sha) throw DictionarySourceError::badResponse(commit.status);
    // The full hash, not the branch name, becomes the ref, so the tree and the later downloads
    // show one commit even if the branch moves on meanwhile. With branch "main" and a hash
    // starting 0123456789, the version reads "main 0123456".
    snap.ref = *sha;
    snap.version = *branch + " " + sha->substr(0, 7);
    // The date is optional: a missing member or an unreadable date leaves published empty, whereas
    // a missing hash above is an error.
    if (const auto* c = member(j, "commit"))
      if (const auto* committer = member(*c, "committer"))
        if (const auto date = text_member(*committer, "date")) snap.published = parseDate(*date);
  } else {
    throw DictionarySourceError::badResponse(release.status);
  }
  // recursive=1 brings the nested paths in the same answer; without it only the top folder would
  // be listed.
  const auto tree = get(api(source, "git/trees/" + encode(snap.ref) + "?recursive=1"));
  if (tree.status != 200) throw DictionarySourceError::badResponse(tree.status);
  const auto j = answer(tree);
  const auto* list = member(j, "tree");
  if (!list || !list->is_array()) throw DictionarySourceError::badResponse(tree.status);
  for (const auto& e : *list) {
    if (!e.is_object()) throw DictionarySourceError::badResponse(tree.status);
    const auto type = text_member(e, "type");
    const auto path = text_member(e, "path");
    // Folders have another type and are skipped. An entry without a type compares unequal to
    // "blob" and is skipped too.
    if (type == "blob" && path) snap.paths.push_back(*path);
  }
  return snap;
}

std::map<std::string, std::vector<int64_t>> DictionaryFetcher::download(const DictionarySnapshot& snapshot,
                                                                        const std::vector<std::string>& prefixes,
                                                                        const std::string& folder,
                                                                        const Count& count) const {
  const auto layout = DictionaryLayout::find(snapshot.paths);
  // Fails before any request when the set lacks the first prefix, since a download without it
  // would be thrown away anyway.
  if (prefixes.empty() || !layout.count(prefixes.front()))
    throw DictionarySourceError::of(DictionarySourceError::Case::noFiles);
  std::map<std::string, std::vector<int64_t>> result;
  for (const auto& prefix : prefixes) {
    const auto found = layout.find(prefix);
    if (found == layout.end()) continue;
    std::vector<int64_t> counts;
    std::vector<std::string> written;
    try {
      for (const auto kind : kAllDictionaryKinds) {
        const auto it = found->second.find(kind);
        if (it == found->second.end()) {
          // A kind the set lacks still takes its place, so position keeps telling the kind: 500
          // main entries, no root file and 20 abbreviations give {500, 0, 20}.
          counts.push_back(0);
          continue;
        }
        const std::string& path = it->second;
        const std::string name = pathPieces(path).back();
        // The file's name here comes from the prefix and the kind, never
        // from the repository's path.
        const std::string destination = folder + "/" + file_name(prefix, kind);
        auto d = session_.download(rawURL(snapshot, path), {"User-Agent: " + userAgent_, "Accept:"}, kRequestTimeout,
                                   folder, kMaxDictionaryBytes);
        // The status first: a refusal whose page outgrew the limit is a
        // refusal, not a file that does not parse.
        if (d.status != 200) {
          // No file of this kind has joined the written list yet, so the catch block below would
          // not delete it.
          if (!d.file.empty()) ::unlink(d.file.c_str());
          throw DictionarySourceError::badResponse(d.status);
        }
        if (d.tooLarge) throw DictionarySourceError::doesNotParse(name);
        ::unlink(destination.c_str());
        if (::rename(d.file.c_str(), destination.c_str()) != 0) {
          // Saved at once, because the unlink that follows may overwrite errno.
          const int e = errno;
          ::unlink(d.file.c_str());
          throw std::system_error(e, std::generic_category(), "moving the download to " + destination);
        }
        // Listed before the checks below, so a file that turns out empty or unreadable is deleted
        // with the others of its language.
        written.push_back(destination);
        std::error_code ec;
        // With ec a failed size query does not throw; it is reported like an empty file.
        const auto bytes = std::filesystem::file_size(destination, ec);
        if (ec || bytes == 0) throw DictionarySourceError::emptyFile(name);
        const int64_t n = count(destination);
        if (n <= 0) throw DictionarySourceError::doesNotParse(name);
        counts.push_back(n);
      }
    } catch (...) {
      // A language is delivered whole or not at all: one bad file deletes those already moved for
      // the same prefix, while earlier languages keep theirs.
      for (const auto& f : written) ::unlink(f.c_str());
      if (prefix == prefixes.front()) throw;
      continue;
    }
    result[prefix] = counts;
  }
  return result;
}

}  // namespace parlandor
