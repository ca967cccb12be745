/*
 * Checks how one app group identifier is picked from configured lists, from the groups that
 * provisioning profiles grant, and from a built-in default. The cases go from the choice itself,
 * through the ranking of profile candidates, to parsing raw profile bytes and finding profiles in
 * bundles on disk. What profileGroups collects feeds profileCandidates, whose order resolve
 * follows. Only the bundle walk touches the file system, inside a temporary container.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Shared/AppGroup.h"
#include "tests/temp_container.h"

namespace {

namespace AG = parlandor::AppGroup;
using Lists = std::vector<std::optional<std::vector<std::string>>>;
using Strings = std::vector<std::string>;

const std::string& B() { return AG::builtInID(); }

TEST(AppGroup, ListsDecideBeforeProfiles) {
  // The profile grants the built-in id, so a row that wants another group shows that the lists
  // were asked first.
  const AG::ProfileGroups profiles{Strings{B()}, {}};
  struct Row {
    const char* what;
    Lists lists;
    std::string want;
  };
  // An absent list (nullopt) and a list of empty strings are both passed over; the first list with
  // a usable entry settles the answer by itself.
  const Row rows[] = {
      {"a list of empty strings is skipped", {Strings{"", ""}, Strings{"group.other"}}, "group.other"},
      {"no list: the profiles decide", {std::nullopt, std::nullopt}, B()},
      {"the first entry when none begins with the built-in id", {Strings{"group.x", "group.y"}}, "group.x"},
      {"a later entry with the built-in prefix wins", {Strings{"group.x", B() + ".beta"}}, B() + ".beta"},
      {"later lists are not consulted", {Strings{"group.x"}, Strings{B()}}, "group.x"},
  };
  for (const auto& r : rows) EXPECT_EQ(AG::resolve(r.lists, profiles, {}, B()), r.want) << r.what;
}

TEST(AppGroup, ProfileCandidatesIntersectRankAndSkipWildcards) {
  // The app grants A and B, the extension only B: both processes take B.
  AG::ProfileGroups both{std::nullopt, {{"group.a", "group.b"}, {"group.b", "group.*"}}};
  // With no current profile given, group.b can only come from the intersection, and group.* must
  // not survive as a candidate.
  EXPECT_EQ(AG::profileCandidates(both, B()), Strings{"group.b"});
  // An empty intersection falls back to the current profile, sorted by
  // rank (built-in, its prefix, the rest) and then by name.
  AG::ProfileGroups apart{Strings{"group.z", B() + ".x", "*", "", "group.a", B()}, {{"group.a"}, {"group.b"}}};
  // Of the six entries, the wildcard and the empty string drop out; group.a precedes group.z by
  // name alone, as both have the lowest rank.
  EXPECT_EQ(AG::profileCandidates(apart, B()), (Strings{B(), B() + ".x", "group.a", "group.z"}));

  // Nothing opens: still the first candidate; no candidates: the default.
  const auto none = [](const std::string&) { return false; };
  EXPECT_EQ(AG::resolve({}, AG::ProfileGroups{Strings{"group.z", "group.a"}, {}}, none, B()), "group.a");
  EXPECT_EQ(AG::resolve({}, AG::ProfileGroups{}, none, B()), B());
  const auto only_z = [](const std::string& g) { return g == "group.z"; };
  // Ranking puts group.a first, but the check refuses it, so the next candidate that opens is
  // taken.
  EXPECT_EQ(AG::resolve({}, AG::ProfileGroups{Strings{"group.z", "group.a"}, {}}, only_z, B()), "group.z");
}

// Wraps a property list in binary bytes, as a signed profile does, so the parser has to find the
// XML itself. The prefix length 14 is two raw bytes plus twelve characters and must change with
// the literal. The value is spliced in unescaped, which lets callers pass malformed XML.
std::string profile(const std::string& groups_value) {
  return std::string("\x30\x82signed-bytes", 14) +
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
         "<key>Name</key><string>x</string><key>Entitlements</key><dict>"
         "<key>com.apple.security.application-groups</key>" +
         groups_value + "</dict></dict></plist>\n\x01\x02trailer";
}

TEST(AppGroup, GroupsOfProfileBytes) {
  EXPECT_EQ(AG::groups(profile("<array><string>group.a</string><string>group.b</string></array>")),
            (Strings{"group.a", "group.b"}));
  EXPECT_EQ(AG::groups(profile("<string>group.one</string>")), Strings{"group.one"});
  EXPECT_EQ(AG::groups(profile("<integer>3</integer>")), std::nullopt);
  // One entry that is not a string voids the whole value; group "a" is not kept.
  EXPECT_EQ(AG::groups(profile("<array><string>a</string><integer>1</integer></array>")), std::nullopt);
  EXPECT_EQ(AG::groups("no xml here"), std::nullopt);
  EXPECT_EQ(AG::groups("<?xml version=\"1.0\"?><plist><dict>"), std::nullopt);  // no end
  EXPECT_EQ(AG::groups(profile("<array><string>unclosed</array>")), std::nullopt);
  // An external entity is neither fetched nor expanded.
  const std::string xxe =
      "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
      "<plist><dict><key>Entitlements</key><dict><key>com.apple.security.application-groups</key>"
      "<string>&x;</string></dict></dict></plist>";
  const auto got = AG::groups(xxe);
  // Either outcome will do, no value or one empty string; any text from the named file would fail
  // here.
  EXPECT_TRUE(!got || (got->size() == 1 && (*got)[0].empty()));
}

TEST(AppGroup, ProfileGroupsWalkTheApplicationAndItsPlugIns) {
  pvtest::TempContainer box;
  const std::string app = box.root() + "/Voices.app";
  const auto put = [&](const std::string& bundle, const std::string& groups) {
    pvtest::TempContainer::write(bundle + "/embedded.mobileprovision", profile(groups));
  };
  put(app, "<array><string>group.a</string><string>group.b</string></array>");
  put(app + "/PlugIns/Speech.appex", "<array><string>group.b</string></array>");
  std::filesystem::create_directories(app + "/PlugIns/Empty.appex");  // no profile: skipped
  std::filesystem::create_directories(app + "/PlugIns/notes.txt");    // not a bundle

  const auto ext = AG::profileGroups(app + "/PlugIns/Speech.appex");
  EXPECT_EQ(ext.current, Strings{"group.b"});
  // The application comes first, then its plug-ins. Empty.appex must add no entry at all: an empty
  // set here would leave nothing common to every bundle and spoil the intersection below.
  EXPECT_EQ(ext.perBundle, (std::vector<Strings>{{"group.a", "group.b"}, {"group.b"}}));
  EXPECT_EQ(AG::profileCandidates(ext, B()), Strings{"group.b"});

  // An extension outside a PlugIns folder is its own root.
  const std::string loose = box.root() + "/Loose.appex";
  put(loose, "<string>group.c</string>");
  const auto own = AG::profileGroups(loose);
  EXPECT_EQ(own.perBundle, std::vector<Strings>{{"group.c"}});
  // A folder without profiles (as on Linux) gives nothing.
  const auto bare = AG::profileGroups(box.root());
  EXPECT_FALSE(bare.current.has_value());
  EXPECT_TRUE(bare.perBundle.empty());
}

}  // namespace
