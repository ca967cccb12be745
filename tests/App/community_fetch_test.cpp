// The fetcher against the loopback double, and the texts the updater makes
// of its failures.
#include <gtest/gtest.h>

#include <curl/curl.h>

#include <filesystem>

#include "App/DictionaryFetcher.h"
#include "App/DictionaryUpdater.h"
#include "Shared/Bridge/pv_bridge.h"
#include "tests/App/community_sets.h"
#include "tests/temp_container.h"

namespace {

using namespace parlandor;
using pvtest::ServiceDouble;
using pvtest::SetFixture;
namespace fs = std::filesystem;
using Case = DictionarySourceError::Case;

// Compared whole, so a change of wording in describe has to be made here as well. The 1 is curl's
// CURLE_UNSUPPORTED_PROTOCOL; the Describe table, the redirect to http and the plain http base all
// expect this same text.
constexpr const char* kNotSecure =
    "the address, or one it was sent on to, is not a secure (https) link; check the dictionary link (network error 1).";
// The 18 is curl's CURLE_PARTIAL_FILE: the connection ended before the announced length had
// arrived.
constexpr const char* kCutOff = "the download was cut off before its end; try again (network error 18).";

// Runs f and turns whatever it throws, of any type, into the text the user would read, so the
// tests compare wording and not exception types. A call that throws nothing gives "no failure",
// which matches no expected text and so shows up as a mismatch.
template <class F>
std::string failure(F&& f) {
  try {
    f();
  } catch (...) {
    return DictionaryUpdater::describe(std::current_exception());
  }
  return "no failure";
}

// Sorted because directory_iterator promises no order. Names starting with a dot are listed too,
// so a leftover temporary file cannot hide from a check for an empty folder.
std::vector<std::string> files_in(const std::string& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(DictionaryFetcher, EncodeAndDates) {
  // A slash inside a tag must become %2F, or the tag would split into two path segments.
  // Characters outside ASCII are encoded byte by byte from UTF-8, so the single letter é gives two
  // escapes.
  const std::pair<const char*, const char*> pieces[] = {
      {"release/1.0", "release%2F1.0"}, {"beta 7 (rc)", "beta%207%20(rc)"}, {"a?b#c%d", "a%3Fb%23c%25d"},
      {"~!$&'()*+,-.:;=@_", "~!$&'()*+,-.:;=@_"}, {"é", "%C3%A9"}, {"[x]{y}|^`\"<>\\", "%5Bx%5D%7By%7D%7C%5E%60%22%3C%3E%5C"}};
  for (const auto& [in, want] : pieces) EXPECT_EQ(DictionaryFetcher::encode(in), want) << in;

  // Results count seconds from the start of 2001 in UTC. For 1 May 2024 at 12:34:56 that is 8521
  // days * 86400 + 45296 = 736259696, and 14:34:56 at +02:00 is the same instant. A fraction of a
  // second, a missing zone or a day that does not exist (29 February 2023) gives no date instead
  // of a near one.
  const std::pair<const char*, std::optional<double>> dates[] = {
      {"2001-01-01T00:00:00Z", 0.0},
      {"2024-05-01T12:34:56Z", 736259696.0},
      {"2024-05-01T14:34:56+02:00", 736259696.0},
      {"2024-02-29T00:00:00Z", 730857600.0},
      {"2024-05-01T12:34:56.5Z", std::nullopt},
      {"2024-05-01T12:34:56", std::nullopt},
      {"2023-02-29T00:00:00Z", std::nullopt},
      {"2024-13-01T00:00:00Z", std::nullopt},
      {"yesterday", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [in, want] : dates) EXPECT_EQ(DictionaryFetcher::parseDate(in), want) << in;
}

TEST(DictionaryUpdater, Describe) {
  // Taking e by value as auto keeps each error's own type in the exception_ptr; a parameter of a
  // base type would slice it, and describe could no longer tell the errors apart.
  const auto text = [](auto e) { return DictionaryUpdater::describe(std::make_exception_ptr(e)); };
  EXPECT_EQ(text(DictionarySourceError::badResponse(403)), "GitHub error 403.");
  EXPECT_EQ(text(DictionarySourceError::emptyFile("ENUmain.dic")), "ENUmain.dic came back empty.");
  EXPECT_EQ(text(DictionarySourceError::doesNotParse("ENUabbr.dic")), "ENUabbr.dic is not a valid dictionary.");
  EXPECT_EQ(text(DictionarySourceError::of(Case::noRepository)), "that repository wasn't found.");
  EXPECT_EQ(text(DictionarySourceError::of(Case::noFiles)), "no dictionary files found in that release.");
  EXPECT_EQ(text(DictionarySourceError::of(Case::noContainer)), "storage unavailable.");
  EXPECT_EQ(text(DictionarySourceError::of(Case::notALink)), "That isn't a GitHub repository link.");
  // The exception's own words ("disk") must not reach the user; a type that describe does not know
  // gets the general text.
  EXPECT_EQ(text(std::runtime_error("disk")), "an unexpected error.");
  // curl's codes in the four groups the user is told.
  const std::pair<int, const char*> codes[] = {
      {CURLE_COULDNT_RESOLVE_HOST, "no internet connection."}, {CURLE_COULDNT_CONNECT, "no internet connection."},
      {CURLE_GOT_NOTHING, "no internet connection."},          {CURLE_SEND_ERROR, "no internet connection."},
      {CURLE_RECV_ERROR, "no internet connection."},           {CURLE_OPERATION_TIMEDOUT, "the connection timed out."},
      // The others say what the user can do about them, and their number.
      {CURLE_PARTIAL_FILE, kCutOff},
      {CURLE_UNSUPPORTED_PROTOCOL, kNotSecure},
      {CURLE_PEER_FAILED_VERIFICATION,
       "the server's secure connection could not be checked; check this computer's date and time, or try again "
       "later (network error 60)."},
      {CURLE_TOO_MANY_REDIRECTS, "the server kept sending the download elsewhere; try again later (network error 47)."},
      {CURLE_FTP_WEIRD_PASV_REPLY, "the network said: FTP: unknown PASV reply (network error 13)."}};
  // The errors carry an empty message, so each text has to follow from the code alone. In the last
  // row the words after "the network said:" are curl's own description of code 13.
  for (const auto& [code, want] : codes) EXPECT_EQ(text(platform::TransportError(code, "")), want) << code;
}

// Members are built in the order they are declared, and two depend on it: fetcher_ takes session_,
// and folder_ is read from box_. Moving either above its source would use an object that does not
// exist yet.
class Fetch : public ::testing::Test {
 protected:
  // The parsed source is dereferenced unchecked, so repo must be a valid "owner/repo".
  DictionarySnapshot latest(const std::string& repo) { return fetcher_.latest(*DictionarySource::parse(repo)); }
  // Gives for each language that arrived its entry counts in the order main, root, abbreviations.
  // Every call in a test writes into the same folder_, so files from an earlier call are still
  // there at the next.
  std::map<std::string, std::vector<int64_t>> download(const DictionarySnapshot& s, std::vector<std::string> prefixes) {
    return fetcher_.download(s, prefixes, folder_, count_);
  }

  pvtest::TempContainer box_;
  ServiceDouble double_;
  // Short enough for the slow answer to time out, long enough for the
  // 80 MiB body on a loaded machine.
  platform::HttpSession session_{{2, 60}};
  // The second argument is sent as the User-Agent, which the first test reads back from the
  // double's log.
  DictionaryFetcher fetcher_{session_, "Kavro-Linux"};
  std::string folder_ = box_.root();
  // The fetcher is handed its entry counter as a function. This is the bridge's own, so the
  // expected counts, and the refusal of a file without entries, rest on the real dictionary
  // reader.
  DictionaryFetcher::Count count_ = [](const std::string& p) -> int64_t { return pv_dict_count_entries(p.c_str()); };
};

TEST_F(Fetch, LatestReleaseAndBranchHead) {
  serve(double_, pvtest::defaultSet());
  const auto release = latest("larkspire/QorTTSDictionaries");
  EXPECT_EQ(release.ref, "v2.1");
  EXPECT_EQ(release.version, "v2.1");
  EXPECT_EQ(release.published, 736259696.0);
  // Plain byte order puts "." before capitals and capitals before small letters, hence ENURoot
  // ahead of ENUabbr. The tree's "dicts" entry is a folder, not a blob, and is left out; the file
  // below .github is still listed at this stage.
  EXPECT_EQ(release.paths, (std::vector<std::string>{".github/ENUmain.dic", "ENUmain.dic", "dicts/ENGmain.dic",
                                                     "dicts/ENURoot.dic", "dicts/ENUabbr.dic", "dicts/ENUmain.dic"}));
  const auto log = double_.log();
  // A release costs two requests: the release itself, then its tree.
  ASSERT_EQ(log.size(), 2u);
  for (const auto& r : log) {
    EXPECT_EQ(r.accept, "application/vnd.github+json");
    EXPECT_EQ(r.userAgent, "Kavro-Linux");
  }
  EXPECT_EQ(log[1].query, "recursive=1");

  double_.clearLog();
  // An empty tag makes serve set up a branch head and no release. The unreadable date must leave
  // published empty and not fail the call.
  serve(double_, {"Tarnwick07/AltQorTTSDictionaries", "", "not a date", {{"ENUmain.dic", "a\tb\n"}}});
  const auto head = latest("Tarnwick07/AltQorTTSDictionaries");
  // The full commit id is the ref used in URLs, while the version shown is the branch name with
  // the id's first seven characters.
  EXPECT_EQ(head.ref, pvtest::kSha);
  EXPECT_EQ(head.version, "main 4f2a9c1");
  EXPECT_EQ(head.published, std::nullopt);
  // The release is asked for first; when there is none, the repository names its default branch,
  // the branch names its commit, and the tree is read by that commit.
  EXPECT_EQ(double_.targets(), (std::vector<std::string>{
                                   "/api/repos/Tarnwick07/AltQorTTSDictionaries/releases/latest",
                                   "/api/repos/Tarnwick07/AltQorTTSDictionaries",
                                   "/api/repos/Tarnwick07/AltQorTTSDictionaries/commits/main",
                                   std::string("/api/repos/Tarnwick07/AltQorTTSDictionaries/git/trees/") + pvtest::kSha +
                                       "?recursive=1"}));
}

TEST_F(Fetch, LatestFailures) {
  const std::string api = "/api/repos/o/r";
  // The number of requests is part of each expectation: it shows whether the fetcher went on to
  // the next question or stopped.
  struct Row {
    const char* what;
    std::vector<std::pair<std::string, ServiceDouble::Answer>> routes;
    const char* text;
    size_t requests;
  };
  const std::string big(33 << 20, ' ');
  // Only a missing release leads on to the repository: no repository takes two requests, while a
  // 403 ends the call after one. An answer with status 200 whose body cannot be used is reported
  // as error 200.
  const Row rows[] = {
      {"403 on the release, no fallback", {{api + "/releases/latest", {403, "{}"}}}, "GitHub error 403.", 1},
      {"no repository", {}, "that repository wasn't found.", 2},
      {"empty tag", {{api + "/releases/latest", {200, R"({"tag_name":""})"}}}, "GitHub error 200.", 1},
      {"missing tag", {{api + "/releases/latest", {200, R"({"name":"x"})"}}}, "GitHub error 200.", 1},
      {"malformed JSON", {{api + "/releases/latest", {200, R"({"tag_name":)"}}}, "GitHub error 200.", 1},
      // 10 MB nested past any answer: refused before it is parsed (it once
      // cost hundreds of megabytes).
      {"nested past an answer",
       {{api + "/releases/latest", {200, "{\"tag_name\":\"1\",\"x\":" + std::string(5 << 20, '[') +
                                             std::string(5 << 20, ']') + "}"}}},
       "GitHub error 200.", 1},
      {"oversized answer", {{api + "/releases/latest", {200, big}}}, "GitHub error 200.", 1},
      {"tree with a bad element",
       {{api + "/releases/latest", {200, R"({"tag_name":"1"})"}}, {api + "/git/trees/1", {200, R"({"tree":[1]})"}}},
       "GitHub error 200.", 2},
      {"tree refused",
       {{api + "/releases/latest", {200, R"({"tag_name":"1"})"}}, {api + "/git/trees/1", {500, "{}"}}},
       "GitHub error 500.", 2},
      {"redirect to http",
       {{api + "/releases/latest", {302, "", double_.base() + "elsewhere"}}}, kNotSecure, 1},
  };
  for (const auto& row : rows) {
    // The double keeps its routes from row to row, so both are put back to 404 before the row's
    // own answers are laid over them.
    double_.json(api + "/releases/latest", "{}", 404);
    double_.json(api + "/git/trees/1", "{}", 404);
    for (const auto& [target, answer] : row.routes) double_.set(target, answer);
    // Cleared after the routes are set and before the call, so the count below is this row's
    // alone.
    double_.clearLog();
    EXPECT_EQ(failure([&] { latest("o/r"); }), row.text) << row.what;
    EXPECT_EQ(double_.log().size(), row.requests) << row.what;
  }
  // A closed port (nothing listens on port 1 here).
  setenv("PARLANDOR_DICT_REST_BASE", "http://127.0.0.1:1/", 1);
  EXPECT_EQ(failure([&] { latest("o/r"); }), "no internet connection.");
  // Plain http goes only to a loopback address; nothing is sent elsewhere.
  setenv("PARLANDOR_DICT_REST_BASE", "http://example.invalid/", 1);
  EXPECT_EQ(failure([&] { latest("o/r"); }), kNotSecure);
}

TEST_F(Fetch, TagsAreEncodedInEveryURL) {
  serve(double_, {"o/r", "release/1.0", "", {{"d/ENUmain.dic", "a\tb\n"}}});
  const auto s = latest("o/r");
  EXPECT_EQ(s.published, std::nullopt);
  // One entry in the main file and no root or abbreviation file give {1, 0, 0}.
  EXPECT_EQ(download(s, {"ENU"}), (std::map<std::string, std::vector<int64_t>>{{"ENU", {1, 0, 0}}}));
  // Only the tag's slash is encoded; the one between the folder d and the file name still
  // separates path segments.
  EXPECT_EQ(double_.targets(), (std::vector<std::string>{"/api/repos/o/r/releases/latest",
                                                         "/api/repos/o/r/git/trees/release%2F1.0?recursive=1",
                                                         "/raw/o/r/release%2F1.0/d/ENUmain.dic"}));
  EXPECT_EQ(double_.log().back().accept, "-");  // no Accept header on a raw download
}

TEST_F(Fetch, DownloadLanguages) {
  // File names are matched without regard to letter case but saved under the standard spelling:
  // x/enumain.DIC arrives as ENUmain.dic. In the ENG set only the abbreviation file is empty,
  // which is enough to drop the whole language.
  SetFixture set{"o/r", "1", "", {{"x/enumain.DIC", "a\tb\nc\td\n"}, {"x/ENUabbr.dic", "US\tx\n"},
                                  {"ENGmain.dic", "a\tb\n"}, {"ENGRoot.dic", "a\tb\n"}, {"ENGabbr.dic", ""},
                                  {"DEURoot.dic", "r\ts\n"}, {"x/../../evil/FRAmain.dic", "a\tb\n"}}};
  serve(double_, set);
  const auto s = latest("o/r");
  // Drops the requests made by latest, so that the log counts downloads only.
  double_.clearLog();
  // English (UK) fails on its empty abbreviation file: dropped, its files
  // gone. A path through ".." is never used.
  EXPECT_EQ(download(s, {"ENU", "ENG", "DEU", "FRA"}),
            (std::map<std::string, std::vector<int64_t>>{{"ENU", {2, 0, 1}}, {"DEU", {0, 1, 0}}}));
  EXPECT_EQ(files_in(folder_), (std::vector<std::string>{"DEURoot.dic", "ENUabbr.dic", "ENUmain.dic"}));
  // Two files for ENU, three for ENG, whose empty one was fetched before it was refused, one for
  // DEU and none for FRA.
  EXPECT_EQ(double_.log().size(), 6u);

  // Nothing requested, or no files for the first language: no request.
  double_.clearLog();
  EXPECT_EQ(failure([&] { download(s, {}); }), "no dictionary files found in that release.");
  // Unlike file names, the prefixes asked for are case sensitive: "enu" finds nothing although ENU
  // files exist.
  EXPECT_EQ(failure([&] { download(s, {"enu"}); }), "no dictionary files found in that release.");
  // The first language is the one that must succeed. ITA has no files, so the call fails even
  // though ENU could be had, whereas above ENG failed in second place and was merely dropped.
  EXPECT_EQ(failure([&] { download(s, {"ITA", "ENU"}); }), "no dictionary files found in that release.");
  EXPECT_TRUE(double_.log().empty());
}

TEST_F(Fetch, PrimaryFailuresLeaveNothingOfTheLanguage) {
  struct Row {
    const char* what;
    ServiceDouble::Answer abbr;
    const char* text;
  };
  // The zero byte row gives its length, 7, because a string built from the literal alone would
  // stop at the zero. The cut row announces 200000 bytes and sends 100000. The slow row waits 3 s
  // against the session's limit of 2 s.
  const Row rows[] = {
      {"404", {404, "no"}, "GitHub error 404."},
      {"empty", {200, ""}, "ENUabbr.dic came back empty."},
      {"zero byte", {200, std::string("US\tx\n\0\n", 7)}, "ENUabbr.dic is not a valid dictionary."},
      {"no entries", {200, "just words\n"}, "ENUabbr.dic is not a valid dictionary."},
      {"cut halfway", {200, std::string(200000, 'a'), "", 100000}, kCutOff},
      {"80 MiB", {200, "", "", 0, 0, 80u << 20}, "ENUabbr.dic is not a valid dictionary."},
      // An error page too large to keep is still the error the server gave.
      {"80 MiB refusal", {503, "", "", 0, 0, 80u << 20}, "GitHub error 503."},
      {"slow", {200, "a\tb\n", "", 0, 3.0}, "the connection timed out."},
  };
  for (const auto& row : rows) {
    serve(double_, {"o/r", "1", "", {{"ENUmain.dic", "a\tb\n"}, {"ENUabbr.dic", "x"}}});
    // Must follow serve, which sets a plain answer on this same path and would otherwise replace
    // the row's.
    double_.set("/raw/o/r/1/ENUabbr.dic", row.abbr);
    const auto s = latest("o/r");
    EXPECT_EQ(failure([&] { download(s, {"ENU"}); }), row.text) << row.what;
    // ENUmain.dic is a good file in every row, so an empty folder also shows that files already
    // fetched go when a later one of their language fails.
    EXPECT_TRUE(files_in(folder_).empty()) << row.what;  // temporaries included
  }
}

}  // namespace
