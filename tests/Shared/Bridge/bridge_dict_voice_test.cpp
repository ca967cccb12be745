// The per-voice dictionary build against a stand-in for the command
// interface's dictionary functions: when a voice rebuilds, what it loads
// and adds, the root pass with its suffix rules, the word pass, the listen
// word and the bypass.
#include <set>
#include <string>
#include <vector>

#include "dict_fake_spk.h"
#include "dict_fixture.h"
#include "pv_bridge.h"

namespace {

using namespace pv_bridge;
using namespace dict_fake;

class VoiceDict : public DictFiles {
 protected:
  void prepare(const char* text, int32_t dialect = kUS) {
    pv_voice_prepare_dict(kFakeOps, fake.handle(), dialect, voice, text);
  }
  // The dictionary in force in the stand-in.
  FakeDict& active() {
    EXPECT_NE(fake.active, nullptr);
    static FakeDict none;
    return fake.active != nullptr ? *fake.active : none;
  }
  std::set<std::string> keys(int volume) {
    std::set<std::string> out;
    for (const auto& [k, v] : active().volumes[volume]) out.insert(k);
    return out;
  }

  FakeInstance fake;
  pv_voice_dict voice;
};

TEST_F(VoiceDict, NothingConfiguredMakesNoDictionary) {
  prepare("Hello ponies");
  EXPECT_EQ(voice.dict, nullptr);
  EXPECT_EQ(fake.created + fake.sets + fake.lookups + fake.updates, 0);
  // A dialect the bridge does not serve is left alone altogether.
  pv_dict_configure(write("root", "pony\tp\n").c_str(), "", "");
  pv_voice_prepare_dict(kFakeOps, fake.handle(), 0x60001, voice, "pony");
  EXPECT_EQ(fake.created, 0);
}

TEST_F(VoiceDict, BuildLoadsSystemFilesAndAddsUserEntries) {
  const std::string main_file = write("main", "a\t1\n");
  const std::string abbr_file = write("abbr", "Dr\tdoctor\n");
  pv_dict_configure(main_file.c_str(), "", abbr_file.c_str());
  pv_dict_configure_user(write("umain", "iPhone\t`[.1aj.0fon]\nTomato\tt\n").c_str(), "",
                         write("uabbr", "St\tstreet\n").c_str());
  prepare("nothing known here");

  ASSERT_NE(voice.dict, nullptr);
  EXPECT_EQ(fake.created, 1);
  EXPECT_EQ(&active(), &FakeInstance::dict(voice.dict));
  EXPECT_EQ(active().loaded[0], main_file);
  EXPECT_EQ(active().loaded[2], abbr_file);
  EXPECT_EQ(voice.main_rc, 0);
  EXPECT_EQ(voice.abbr_rc, 0);
  EXPECT_EQ(voice.user_added, 3);
  EXPECT_EQ(voice.root_added, 0);
  EXPECT_EQ(keys(0), (std::set<std::string>{"iPhone", "Tomato"}));
  EXPECT_EQ(active().volumes[2].at("St"), "street");
  EXPECT_EQ(voice.dict_generation, pv_dict_generation());

  // Nothing changed: the same dictionary, nothing loaded or added again.
  const int loads = fake.loads;
  const int updates = fake.updates;
  prepare("nothing known here");
  EXPECT_EQ(fake.created, 1);
  EXPECT_EQ(fake.loads, loads);
  EXPECT_EQ(fake.updates, updates);

  // Any change of a slot rebuilds: the old dictionary is taken out of
  // force and deleted first.
  pv_dict_set_listen(kGerman, "egal", 0);
  prepare("nothing known here");
  EXPECT_EQ(fake.created, 2);
  EXPECT_EQ(fake.deleted, 1);
  EXPECT_EQ(fake.dicts.size(), 1u);
  EXPECT_EQ(voice.user_added, 3);

  // Load results other than 0 are reported as they come.
  fake.load_result = 6;
  pv_dict_set_listen(kGerman, "", 0);
  prepare("x");
  EXPECT_EQ(voice.main_rc, 6);
  EXPECT_EQ(voice.abbr_rc, 6);
}

TEST_F(VoiceDict, RootPassAndSuffixRules) {
  struct Case {
    const char* name;
    const char* text;
    std::set<std::string> added;  // keys of volume 1 afterwards
  };
  const std::string root =
      "pony\t`[.1po.0ni]\ndog\td\ncat\tc\ncats\tcs\nhope\th\nrock'n'roll\tr\nI\ti\n"
      "\xE9t\xE9\te\ncry\tcr\nfast\tf\nquick\tq\n";
  const Case cases[] = {
      // ponies has no entry; "ies" to "y" gives pony.
      {"ponies", "Ponies", {"pony"}},
      {"apostrophe_s", "the dog's bowl", {"dog"}},
      {"trailing_apostrophe_is_not_in_the_word", "the dogs' bowls", {"dog"}},
      {"ed_to_e", "hoped", {"hope"}},
      {"ied_to_y", "cried", {"cry"}},
      {"est_and_ly", "fastest quickly", {"fast", "quick"}},
      // A word with its own entry tries no suffix rules.
      {"own_entry_first", "CATS", {"cats"}},
      {"apostrophes_inside", "Rock'n'Roll", {"rock'n'roll"}},
      // A stem must keep two bytes; a word must have two.
      {"short_stem", "Is I", {}},
      {"latin1_folded", "\xC9T\xC9S", {"\xE9t\xE9"}},
      {"unknown_words", "zebra crossings", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeInstance fresh;
    pv_voice_dict v;
    pv_dict_configure("", write("root", root).c_str(), "");
    pv_voice_prepare_dict(kFakeOps, fresh.handle(), kUS, v, c.text);
    ASSERT_NE(fresh.active, nullptr);
    std::set<std::string> got;
    for (const auto& [k, value] : fresh.active->volumes[1]) got.insert(k);
    EXPECT_EQ(got, c.added);
    EXPECT_EQ(v.root_added, static_cast<int32_t>(c.added.size()));
    EXPECT_TRUE(fresh.active->volumes[0].empty());
    pv_dict_configure("", "", "");  // the next case builds afresh
  }
}

// A Finnish word's root is any of its leading parts, the rest its
// endings: those that a root table holds are added. Other languages keep
// to the suffix rules.
TEST_F(VoiceDict, FinnishWordsOfferTheirLeadingParts) {
  pv_dict_configure_user_lang(kFinnish, "", write("fiuroot", "talo\tt\nkoti\tk\ntalossa\tw\n").c_str(), "");
  pv_dict_configure_user("", write("uroot", "talo\tt\nkoti\tk\n").c_str(), "");
  prepare("Talossa kotiin zebra", kFinnish);
  // A word with its own entry offers nothing else.
  EXPECT_EQ(keys(1), (std::set<std::string>{"talossa", "koti"}));
  prepare("taloissa", kFinnish);
  EXPECT_EQ(keys(1), (std::set<std::string>{"talossa", "koti", "talo"}));
  pv_voice_dict english;
  FakeInstance other;
  pv_voice_prepare_dict(kFakeOps, other.handle(), kUS, english, "taloissa kotiin");
  ASSERT_NE(other.active, nullptr);
  EXPECT_TRUE(other.active->volumes[1].empty());
  pv_voice_drop_dict(kFakeOps, other.handle(), english);
  pv_dict_configure_user_lang(kFinnish, "", "", "");
  pv_dict_configure_user("", "", "");
}

TEST_F(VoiceDict, PonyEntryGoesToTheRootVolumeOnce) {
  pv_dict_configure("", write("root", "pony\t`[.1po.0ni]\n").c_str(), "");
  prepare("Ponies and more ponies");
  EXPECT_EQ(active().volumes[1].at("pony"), "`[.1po.0ni]");
  EXPECT_EQ(voice.root_added, 1);
  EXPECT_EQ(voice.main_rc, -1);  // no main file configured
  // Present already: looked up, not added again.
  prepare("ponies");
  EXPECT_EQ(voice.root_added, 1);
  EXPECT_EQ(keys(1), (std::set<std::string>{"pony"}));
}

TEST_F(VoiceDict, WordLengthLimits) {
  const std::string w126(126, 'k');
  const std::string w127(127, 'q');
  pv_dict_configure("", write("root", w126 + "\tlong\n" + w127 + "\ttoo long\n").c_str(), "");
  prepare((w126 + " " + w127 + " " + w127 + "q").c_str());
  EXPECT_EQ(keys(1), (std::set<std::string>{w126}));
}

TEST_F(VoiceDict, UserRootWinsOverSystemRoot) {
  pv_dict_configure("", write("root", "pony\tsystem\n").c_str(), "");
  pv_dict_configure_user("", write("uroot", "pony\tuser\nhorse\tuh\n").c_str(), "");
  prepare("ponies horses");
  EXPECT_EQ(active().volumes[1].at("pony"), "user");
  EXPECT_EQ(active().volumes[1].at("horse"), "uh");
  EXPECT_EQ(voice.user_added, 0);  // root entries come word by word only
}

TEST_F(VoiceDict, WordPassAddsUnderTheSpellingUsed) {
  // The command interface loads the main file itself; the bridge adds the
  // last entry of each key the file repeats, for the words used.
  pv_dict_configure(write("main", "Tomato\tfirst\ntomato\tlast\nonce\tonly\n").c_str(), "", "");
  pv_dict_configure_user(write("umain", "iPhone\tuser\n").c_str(), "", "");
  prepare("TOMATO once IPHONE iPhone tomato's");
  EXPECT_EQ(active().volumes[0].at("TOMATO"), "last");
  EXPECT_EQ(active().volumes[0].at("tomato"), "last");  // from "tomato's", split at the apostrophe
  EXPECT_EQ(active().volumes[0].at("IPHONE"), "user");
  EXPECT_EQ(active().volumes[0].at("iPhone"), "user");  // added at the build
  EXPECT_EQ(active().volumes[0].count("once"), 0u);
  EXPECT_EQ(voice.user_added, 1);
  EXPECT_EQ(voice.root_added, 3);

  // Without the system main volume loaded only the user's entries count.
  FakeInstance other;
  other.load_result = 6;
  pv_voice_dict v;
  pv_voice_prepare_dict(kFakeOps, other.handle(), kUS, v, "TOMATO IPHONE");
  ASSERT_NE(other.active, nullptr);
  EXPECT_EQ(other.active->volumes[0].count("TOMATO"), 0u);
  EXPECT_EQ(other.active->volumes[0].at("IPHONE"), "user");
}

TEST_F(VoiceDict, ListenWordAndBypass) {
  const std::string main_file = write("main", "pony\ta\npony\tb\n");
  const std::string abbr_file = write("abbr", "Dr\tdoctor\n");
  pv_dict_configure(main_file.c_str(), write("root", "pony\tsystem\n").c_str(), abbr_file.c_str());
  pv_dict_configure_user(write("umain", "Pony\tuser main\nhorse\th\n").c_str(),
                         write("uroot", "pony\tuser root\n").c_str(), "");

  // The listen word: user entries leave it alone; the system's stay.
  pv_dict_set_listen(kUS, "Pony", 0);
  prepare("ponies pony");
  EXPECT_EQ(active().volumes[1].at("pony"), "system");
  EXPECT_EQ(active().volumes[0].count("Pony"), 0u);  // the exact user key is skipped
  EXPECT_EQ(active().volumes[0].count("pony"), 0u);  // and the word pass skips the word
  EXPECT_EQ(active().volumes[0].at("horse"), "h");
  EXPECT_EQ(voice.main_rc, 0);
  EXPECT_EQ(voice.user_added, 1);

  // Bypass: no system file is loaded or consulted.
  pv_dict_set_listen(kUS, "Pony", 1);
  const int loads = fake.loads;
  prepare("ponies pony");
  EXPECT_EQ(fake.loads, loads);
  EXPECT_EQ(voice.main_rc, -1);
  EXPECT_EQ(voice.abbr_rc, -1);
  EXPECT_EQ(active().volumes[1].count("pony"), 0u);

  // Bypass with another listen word: the user's entries apply again.
  pv_dict_set_listen(kUS, "horse", 1);
  prepare("ponies");
  EXPECT_EQ(active().volumes[1].at("pony"), "user root");
  EXPECT_EQ(active().volumes[0].at("Pony"), "user main");
}

TEST_F(VoiceDict, RebuildAfter2000AddedEntries) {
  // 2001 root words, all in one utterance.
  std::string root;
  std::string text;
  for (int n = 0; n < 2001; ++n) {
    std::string word = "w";
    for (int k = n; k > 0 || word.size() == 1; k /= 26) word += static_cast<char>('a' + k % 26);
    root += word + "\tv\n";
    text += word + " ";
  }
  pv_dict_configure("", write("root", root).c_str(), "");
  prepare(text.c_str());
  EXPECT_EQ(voice.root_added, 2001);
  EXPECT_EQ(fake.created, 1);
  // The next utterance starts from a fresh dictionary.
  prepare("wb");
  EXPECT_EQ(fake.created, 2);
  EXPECT_EQ(fake.deleted, 1);
  EXPECT_EQ(voice.root_added, 1);
  EXPECT_EQ(keys(1), (std::set<std::string>{"wb"}));

  voice.root_added = 1999;
  prepare("wc");
  EXPECT_EQ(fake.created, 2);
  EXPECT_EQ(voice.root_added, 2000);
  prepare("");
  EXPECT_EQ(fake.created, 3);
  EXPECT_EQ(voice.root_added, 0);
}

// Past its 8 MiB of volume text the command interface refuses every
// further entry: the user hears of the first one's line and how many were
// taken, once for all the voices that build from the same files.
TEST_F(VoiceDict, EntriesTheEngineRefusesAreSaidOnce) {
  const std::string user = write("umain", "k1\ta\nk2\tb\nk3\tc\n\nk4\td\nk5\te\n");
  pv_dict_configure_user(user.c_str(), "", "");
  fake.full_after = 3;
  ::testing::internal::CaptureStderr();
  prepare("nothing");
  FakeInstance other;
  other.full_after = 3;
  pv_voice_dict second;
  pv_voice_prepare_dict(kFakeOps, other.handle(), kUS, second, "nothing");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "parlandor: dictionary " + user +
                ": the entry of line 5 is not used (the engine's volume is full: it holds 8 MiB of text at most), and "
                "1 more entry; 3 of 5 entries taken\n");
  EXPECT_EQ(voice.user_added, 3);
  EXPECT_EQ(second.user_added, 3);
  pv_voice_drop_dict(kFakeOps, other.handle(), second);
}

// A language whose rule program this build lacks takes no entry, and the
// user hears that, not that the volume is full.
TEST_F(VoiceDict, EntriesOfALanguageWithoutItsProgramSaySo) {
  const std::string user = write("umain", "k1\ta\nk2\tb\n");
  pv_dict_configure_user(user.c_str(), "", "");
  fake.unbuilt = true;
  ::testing::internal::CaptureStderr();
  prepare("nothing");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "parlandor: dictionary " + user +
                ": the entry of line 1 is not used (the language's rule program is not part of this build), and "
                "1 more entry; 0 of 2 entries taken\n");
  EXPECT_EQ(voice.user_added, 0);
}

TEST_F(VoiceDict, UkEnglishLoadsTheAdaptedCopies) {
  pv_dict_configure_lang(kUK, write("ENGmain.dic", "car\t`[.1kA.0R]\n").c_str(), "",
                         write("ENGabbr.dic", "Dr\t`[.1dA.0ktR]\n").c_str());
  prepare("car", kUK);
  EXPECT_EQ(active().loaded[0], private_dir() + "/kavro-dict-10001-main.dic");
  EXPECT_EQ(active().loaded[2], private_dir() + "/kavro-dict-10001-abbr.dic");
  EXPECT_EQ(voice.main_rc, 0);

  // Without a copy the volume stays unloaded.
  ASSERT_EQ(::chmod(private_dir().c_str(), 0755), 0);
  pv_dict_configure_lang(kUK, write("ENGmain2.dic", "car\tx\n").c_str(), "",
                         write("ENGabbr2.dic", "Dr\tx\n").c_str());
  const int loads = fake.loads;
  prepare("car", kUK);
  EXPECT_EQ(fake.loads, loads);
  EXPECT_EQ(voice.main_rc, -1);
  EXPECT_EQ(voice.abbr_rc, -1);
  ASSERT_NE(voice.dict, nullptr);  // the slot still has paths
}

TEST_F(VoiceDict, FailuresOfTheCommandInterface) {
  pv_dict_configure("", write("root", "pony\tp\n").c_str(), "");

  // No dictionary could be made: tried again at the next utterance.
  fake.new_fails = true;
  prepare("ponies");
  EXPECT_EQ(voice.dict, nullptr);
  fake.new_fails = false;
  prepare("ponies");
  ASSERT_NE(voice.dict, nullptr);
  EXPECT_EQ(voice.root_added, 1);

  // A dictionary that cannot be put in force is deleted, and the voice
  // speaks without one until the next attempt succeeds.
  FakeInstance other;
  other.set_fails = true;
  pv_voice_dict v;
  pv_voice_prepare_dict(kFakeOps, other.handle(), kUS, v, "ponies");
  EXPECT_EQ(v.dict, nullptr);
  EXPECT_EQ(other.created, 1);
  EXPECT_EQ(other.deleted, 1);
  EXPECT_EQ(other.updates, 0);
  EXPECT_EQ(v.main_rc, -1);
  other.set_fails = false;
  pv_voice_prepare_dict(kFakeOps, other.handle(), kUS, v, "ponies");
  ASSERT_NE(v.dict, nullptr);
  EXPECT_EQ(v.root_added, 1);
}

TEST_F(VoiceDict, DropResetsTheReport) {
  pv_dict_configure("", write("root", "pony\tp\n").c_str(), "");
  prepare("ponies");
  ASSERT_NE(voice.dict, nullptr);
  pv_voice_drop_dict(kFakeOps, fake.handle(), voice);
  EXPECT_EQ(voice.dict, nullptr);
  EXPECT_EQ(fake.active, nullptr);
  EXPECT_TRUE(fake.dicts.empty());
  EXPECT_EQ(voice.root_added, 0);
  EXPECT_EQ(voice.main_rc, -1);
}

}  // namespace
