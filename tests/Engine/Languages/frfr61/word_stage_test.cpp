// The French word stage on prepared word charts: the spans of the text
// module's passes and the clitics that pull them on, the word's pipeline,
// the letter walk's marks and its ending on any input, the doubled
// consonant and its verb exception, the nasal-vowel and liaison-consonant
// tests, the letter reader, the endings stripped before the root
// dictionaries, and the vowel adjustments. The letter rules and the
// dictionaries are other stages': where a case needs the phones a letter
// rule makes, the chart is given them, and no case here reaches a
// dictionary hit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/frfr61/frfr61_program.h"
#include "Engine/Languages/frfr61/word_stage/word_stage.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace word_stage_test {
namespace {

using frfr61_test::cp1252;

class WordStage : public frfr61_test::WordChart {
 protected:
  // Lays the words of a chart and makes word w the current word, its root
  // the whole word.
  void word(const std::string& layout, int w = 0) {
    fresh();
    lay(layout);
    set_ptr("cur_word_start", start(w));
    set_ptr("cur_word_end", end(w));
    set_ptr("root_start", start(w));
    set_ptr("root_end", end(w));
  }
  // Gives word w's letters the phones a letter rule would have made: one
  // group per run of letters, "n:phones" (a group of n letters, its phones
  // blank-separated; none for a silent run).
  void phones(int w, const std::vector<std::pair<int, std::string>>& groups) {
    int k = words_[w].a;
    for (const auto& [n, names] : groups) {
      std::vector<uint8_t> v;
      std::size_t i = 0;
      while (i < names.size()) {
        std::size_t j = names.find(' ', i);
        if (j == std::string::npos) j = names.size();
        if (j > i) v.push_back(static_cast<uint8_t>(value("phone", "name", names.substr(i, j - i).c_str())));
        i = j + 1;
      }
      if (v.empty()) {
        rvm::LangScope scope(program_->lang);
        for (uint32_t m : {after(k), after(k + n)})
          if (!rvm::in_stream(in_, m, stream("phone"))) vdef_proj(in_, m, stream("phone"));
      } else {
        insert("phone", after(k), after(k + n), v);
      }
      k += n;
    }
  }
  // The phones with the letters under each: "E:e l:lle".
  std::string phones_over_letters() {
    rvm::LangScope scope(program_->lang);
    std::string out;
    for (uint32_t t : chart_tokens("phone")) {
      std::string letters;
      for (uint32_t l : tokens_over(t, "inp")) letters += token_value(l, "inp", "name");
      out += (out.empty() ? "" : " ") + token_value(t, "phone", "name") + ":" + letters;
    }
    return out;
  }
  std::string morphs() const {
    std::string out;
    for (int32_t v : names("morph"))
      out += std::string(out.empty() ? "" : " ") + streams()[stream("morph")].fields[0].value_names[v];
    return out;
  }
  uint32_t cell_ptr(int i) const { return pvv::load<uint32_t>(cells_ + 8 * i, 4); }
  bool ok(int32_t rc) const { return rc == 0; }
};

// --- The spans of the passes -------------------------------------------

TEST_F(WordStage, SpansReachOneTwoAndThreeWordsPastTheNewestWordAndStopAtTheChartEnd) {
  word("un deux trois quatre cinq six");
  const struct {
    int newest;
    int phrase, phnol, words;
  } cases[] = {{0, 1, 2, 3}, {2, 3, 4, 5}, {3, 4, 5, 5}, {5, 5, 5, 5}};
  for (const auto& c : cases) {
    set_ptr("tm_word_end", end(c.newest));
    ASSERT_TRUE(ok(run("init_tm_vars")));
    EXPECT_EQ(ptr("phrase_stage_last"), end(c.phrase)) << c.newest;
    EXPECT_EQ(ptr("phnol_last"), end(c.phnol)) << c.newest;
    EXPECT_EQ(ptr("word_stage_last"), end(c.words)) << c.newest;
  }
}

TEST_F(WordStage, ACliticAtThePhraseLevelEndTakesItsHostIn) {
  for (const char* clitic : {"procl", "encl", "possi"}) {
    word("il le voit bien ici maintenant");
    set_field(1, "clitic", clitic);
    set_ptr("tm_word_end", end(0));
    run("init_tm_vars");
    EXPECT_EQ(ptr("phrase_stage_last"), end(2)) << clitic;
    EXPECT_EQ(ptr("phnol_last"), end(3)) << clitic;
    EXPECT_EQ(ptr("word_stage_last"), end(4)) << clitic;
  }
  // With no word after the clitic the end stays.
  word("il le");
  set_field(1, "clitic", "procl");
  set_ptr("tm_word_end", end(0));
  run("init_tm_vars");
  EXPECT_EQ(ptr("phrase_stage_last"), end(1));
}

TEST_F(WordStage, AnEncliticThenAProcliticPullThePositionOverTheNextWord) {
  const struct {
    const char* first;
    const char* second;
    bool moves;
  } cases[] = {{"encl", "procl", true}, {"procl", "encl", false}, {"not", "procl", false}, {"encl", "not", false}};
  for (const auto& c : cases) {
    word("donne le moi vite");
    set_field(0, "clitic", c.first);
    set_field(1, "clitic", c.second);
    ASSERT_TRUE(ok(run("get_word_after_2_clitics", ptr_cell(0, end(1)))));
    EXPECT_EQ(cell_ptr(0), c.moves ? end(2) : end(1)) << c.first << " " << c.second;
  }
  // No word after the pair: unchanged.
  word("donne le moi");
  set_field(1, "clitic", "encl");
  set_field(2, "clitic", "procl");
  run("get_word_after_2_clitics", ptr_cell(0, end(2)));
  EXPECT_EQ(cell_ptr(0), end(2));
}

TEST_F(WordStage, TheCliticVowelComesOnlyBeforeAConsonant) {
  word("je aime");
  phones(0, {{2, "Z"}});
  phones(1, {{1, "E"}, {3, "m"}});
  EXPECT_FALSE(ok(run("insert_clitic_vowel"))) << "not a proclitic";
  set_field(0, "clitic", "procl");
  EXPECT_TRUE(ok(run("insert_clitic_vowel")));
  EXPECT_EQ(phone_text(), "Z E m");
  word("je dis");
  set_field(0, "clitic", "procl");
  phones(0, {{2, "Z"}});
  phones(1, {{1, "d"}, {1, "i"}, {1, ""}});
  EXPECT_TRUE(ok(run("insert_clitic_vowel")));
  EXPECT_EQ(phone_text(), "Z x GAP d i");
}

// --- The word's pipeline ------------------------------------------------

TEST_F(WordStage, APhoneticWordAndAWordWithARootKeepTheirPhones) {
  // Phonetic input: no morph, no lookup, no letters.
  word("chat");
  set_global("word_is_spr", 1);
  ASSERT_TRUE(ok(run("symbolic_rules")));
  EXPECT_EQ(morphs(), "");
  EXPECT_EQ(phone_text(), "");
  // A word that already has its root (the user's entry) is in the
  // dictionary: its phones stay as they are.
  word("chat");
  phones(0, {{2, "S"}, {1, "a"}, {1, ""}});
  insert("morph", start(0), end(0), {static_cast<uint8_t>(value("morph", "name", "root"))});
  ASSERT_TRUE(ok(run("symbolic_rules")));
  EXPECT_EQ(global("word_in_dict"), 1);
  EXPECT_EQ(phone_text(), "S a");
  // The same phones on a word no dictionary holds go through the walk and
  // the adjustments (its medial e goes), under the default root morph;
  // given phonetically, they stay.
  const std::vector<std::pair<int, std::string>> samedi = {{1, "s"}, {1, "a"}, {1, "m"}, {1, "oe"}, {1, "d"}, {1, "i"}};
  word("samedi");
  phones(0, samedi);
  run_quietly("symbolic_rules");
  EXPECT_EQ(global("word_in_dict"), 0);
  EXPECT_EQ(morphs(), "root");
  EXPECT_EQ(phone_text(), "s a m d i");
  word("samedi");
  phones(0, samedi);
  set_global("word_is_spr", 1);
  run_quietly("symbolic_rules");
  EXPECT_EQ(phone_text(), "s a m oe d i");
}

// --- The letter walk ----------------------------------------------------

TEST_F(WordStage, TheWalkJoinsSilentLettersAndSpeaksADoubledConsonantOnce) {
  // The letter rules make each letter's phones; the walk's marks and the
  // doubled-consonant step are what joins them. The mute final e is the
  // schwa the phonology pass deletes or keeps.
  word("elle");
  ASSERT_TRUE(ok(run("generate_diaphones")));
  EXPECT_EQ(phones_over_letters(), "E:e l:ll x:e");
  // A silent letter inside the word joins the next letter's phones (the u
  // of au); an aspirated h is the marker phone the phonology pass reads,
  // and the final t the liaison consonant it decides on.
  word("haut");
  run("generate_diaphones");
  EXPECT_EQ(phones_over_letters(), "h:h o:au t:t");
}

TEST_F(WordStage, ADoubledConsonantIsOnePhoneButInAVerbsLongFutureR) {
  const struct {
    const char* word;
    int doubled_at;  // the second consonant letter's place
    std::vector<std::pair<int, std::string>> phones;
    const char* after;
  } cases[] = {
      {"terre/nounadj", 3, {{1, "t"}, {1, "E"}, {1, "r"}, {1, "r"}}, "t E r"},
      {"courrier/nounadj", 4, {{1, "k"}, {2, "u"}, {1, "r"}, {1, "r"}}, "k u r"},
      {"courrai/verb", 4, {{1, "k"}, {2, "u"}, {1, "r"}, {1, "r"}}, "k u r r"},
      {"mourrai/verb", 4, {{1, "m"}, {2, "u"}, {1, "r"}, {1, "r"}}, "m u r r"},
      {"acquerrai/verb", 6, {{1, "a"}, {3, "k"}, {1, "E"}, {1, "r"}, {1, "r"}}, "a k E r r"},
      {"serrai/verb", 3, {{1, "s"}, {1, "E"}, {1, "r"}, {1, "r"}}, "s E r"},
      {"hommes/nounadj", 3, {{1, ""}, {1, "c"}, {1, "m"}, {1, "m"}}, "c m"},
      // Different phones, or a vowel: nothing to reduce.
      {"accent/nounadj", 2, {{1, "a"}, {1, "k"}, {1, "s"}}, "a k s"},
      {"réel/nounadj", 2, {{1, "r"}, {1, "e"}, {1, "e"}}, "r e e"},
  };
  for (const auto& c : cases) {
    word(c.word);
    phones(0, c.phones);
    const uint32_t cur = ptr_cell(0, after(c.doubled_at)), next = ptr_cell(1, after(c.doubled_at + 1));
    ASSERT_TRUE(ok(run("reduce_duplicate_cons", cur, next)));
    EXPECT_EQ(phone_text(), c.after) << c.word;
  }
}

TEST_F(WordStage, TheWalkEndsOnAnyInput) {
  // One letter, 127 letters, consonants only, capitals only, digits
  // among letters: every letter has a rule or none (a capital, a digit),
  // and the walk comes to the root's end.
  const std::string long_word(127, 'a');
  for (const std::string& w : {std::string("a"), long_word, std::string("xkcdpfft"), std::string("GLUBON"),
                               std::string("ab12cd3"), std::string("\xC5\x93uvre")}) {
    word(w);
    EXPECT_TRUE(ok(run_quietly("generate_diaphones"))) << w;
    EXPECT_EQ(rvmErrorThrown(in_), 0) << w;
  }
}

// Every letter normalization leaves in a word (the lowered letters, with
// á ä å ã ì í ò ó õ ö ø ú ý š ß æ ñ ð rewritten) has its dispatch literal,
// and those with none are silent by the walk: œ, þ and the digits. î and
// ü are left only by the Canadian program's normalization.
TEST(WordStageData, EveryLetterNormalizationLeavesHasItsDispatchLiteralOrIsSilent) {
  rvm::DataStore store;
  std::string error;
  const rvm::EmbeddedFile* f = rvm::find_embedded(frfr61_data_files, "word_stage/dispatch.data");
  ASSERT_NE(f, nullptr);
  // The data texts are written in UTF-8 and read in the program's
  // characters.
  const std::string text = cp1252(std::string(f->text, f->size));
  ASSERT_TRUE(rvm::parse_data(text.data(), text.size(), &store, &error, frfr61::kStreams.manifest,
                              frfr61::kStreams.count, f->name))
      << error;
  const std::pair<const char*, const char*> letters[] = {
      {"a", "dispatch.a"},        {"à", "dispatch.a_grave"},    {"â", "dispatch.a_circ"},
      {"e", "dispatch.e"},        {"é", "dispatch.e_acute"},    {"è", "dispatch.accented_e1"},
      {"ê", "dispatch.accented_e2"}, {"ë", "dispatch.accented_e3"}, {"i", "dispatch.i1"},
      {"î", "dispatch.i2"},       {"ï", "dispatch.i3"},         {"o", "dispatch.o"},
      {"ô", "dispatch.o_circ"},   {"u", "dispatch.u1"},         {"ù", "dispatch.u2"},
      {"û", "dispatch.u3"},       {"ü", "dispatch.u4"},         {"b", "dispatch.b"},
      {"c", "dispatch.c"},        {"ç", "dispatch.cedille"},    {"d", "dispatch.d"},
      {"f", "dispatch.f"},        {"g", "dispatch.g"},          {"h", "dispatch.h"},
      {"j", "dispatch.j"},        {"k", "dispatch.k"},          {"l", "dispatch.l"},
      {"m", "dispatch.m"},        {"n", "dispatch.n"},          {"p", "dispatch.p"},
      {"q", "dispatch.q"},        {"r", "dispatch.r"},          {"s", "dispatch.s"},
      {"t", "dispatch.t"},        {"v", "dispatch.v"},          {"w", "dispatch.w"},
      {"x", "dispatch.x"},        {"y", "dispatch.y"},          {"z", "dispatch.z"},
      {"œ", nullptr},             {"þ", nullptr},               {"0", nullptr},
      {"5", nullptr},             {"9", nullptr},
  };
  const rvm::Manifest& m = frfr61_test::French::manifest();
  for (const auto& [letter, literal] : letters) {
    const std::string c = cp1252(letter);
    ASSERT_EQ(c.size(), 1u) << letter;
    const int code = rvm::value_number(m, "inp", "name", c.c_str());
    ASSERT_GE(code, 0) << letter;
    std::string found;
    for (const rvm::DataSymbol& s : store.symbols)
      if (s.stream == "inp" && s.count == 1 && store.byte_data()[s.offset] == code) found = std::string(s.name);
    EXPECT_EQ(found, literal == nullptr ? "" : literal) << letter;
  }
}

TEST_F(WordStage, AVowelBeforeAClosingNOrMIsNasal) {
  const struct {
    const char* word;
    int vowel_end;  // letters up to the end of the vowel
    bool nasal;
    int pos_after;  // letters before pos after the test
  } cases[] = {
      {"bonté", 2, true, 3},     // n and a consonant: the n is taken
      {"lampe", 2, true, 3},     // m and a consonant
      {"bon", 2, true, 2},       // a word-final n stays for the walk
      {"nom", 2, true, 3},       // a final m is taken
      {"bonne", 2, false, 2},    // nn
      {"bone", 2, false, 2},     // n and a vowel
      {"emmener", 1, false, 1},  // mm
      {"enhardir", 1, false, 1}, // n and h
      {"canyon", 2, false, 2},   // n and y
      {"album", 4, false, 4},    // a root that keeps its vowel
      {"bol", 2, false, 2},      // no n or m
  };
  for (const auto& c : cases) {
    word(c.word);
    EXPECT_EQ(ok(run("is_nasal_vow", ptr_cell(0, after(c.vowel_end)))), c.nasal) << c.word;
    EXPECT_EQ(cell_ptr(0), after(c.pos_after)) << c.word;
  }
}

TEST_F(WordStage, TheLiaisonConsonantTestReadsTheWordsLastLetters) {
  const struct {
    const char* word;
    bool liaison;
    const char* cat2;
  } cases[] = {
      {"grand/nounadj", true, "prenom"},  // placed before its noun: marked
      {"second/nounadj", true, "prenom"},
      {"pied/nounadj", true, "non"},      // d after a vowel
      {"nord/nounadj", false, "non"},     // d after r
      {"chat/nounadj", true, "non"},      // t
      {"bras/nounadj", false, "non"},
      {"ils/pro:prenom", true, "prenom"}, // already marked
  };
  for (const auto& c : cases) {
    word(c.word);
    EXPECT_EQ(ok(run("is_liaison_con")), c.liaison) << c.word;
    EXPECT_EQ(field(0, "cat2"), c.cat2) << c.word;
  }
  // A stripped ending is the ending's business.
  word("grands/nounadj");
  set_ptr("root_end", after(5));
  EXPECT_FALSE(ok(run("is_liaison_con")));
  EXPECT_EQ(field(0, "cat2"), "non");
}

TEST_F(WordStage, TheLetterReaderReadsOverMarksAndStopsAtTheChartsEdge) {
  word("bon");
  rvm::LangScope scope(program_->lang);
  int32_t type = -7;
  uint32_t pos = start(0);
  EXPECT_EQ(frfr61::word_stage::kavro61_french_next_letter(in_, &pos, 0, &type), value("inp", "name", "b"));
  EXPECT_EQ(pos, after(1));
  EXPECT_EQ(type, value("inp", "character_type", "letter"));
  EXPECT_EQ(frfr61::word_stage::kavro61_french_next_letter(in_, &pos, 1, &type), value("inp", "name", "b"));
  EXPECT_EQ(pos, start(0));
  EXPECT_EQ(frfr61::word_stage::kavro61_french_next_letter(in_, &pos, 1, &type), -1) << "the chart's first letter";
  EXPECT_EQ(pos, start(0));
  uint32_t none = 0;
  EXPECT_EQ(frfr61::word_stage::kavro61_french_next_letter(in_, &none, 0, &type), -1);
}

// --- Morphs and lookups -------------------------------------------------

TEST_F(WordStage, APluralSIsStrippedAsALiaisonZUnlessItBelongsToTheRoot) {
  const struct {
    const char* word;
    int root_letters;  // where the root ends after the lookups
    const char* morphs;
    const char* phones;
  } cases[] = {
      {"chats/nounadj", 4, "root suf", "z:s"},
      {"canoës/nounadj", 4, "root suf", "e:ës"},
      // The é before a plural s stays in the root: its consonant is no
      // root-final one (the t of bontés is heard).
      {"bontés/nounadj", 5, "root suf", "z:s"},
      {"ours/nounadj", 4, "root", ""},
      {"oasis/nounadj", 5, "root", ""},
      {"stress/nounadj", 6, "root", ""},
  };
  for (const auto& c : cases) {
    word(c.word);
    ASSERT_TRUE(ok(run_quietly("break_into_morphs"))) << c.word;
    EXPECT_EQ(ptr("root_end"), after(c.root_letters)) << c.word;
    EXPECT_EQ(phones_over_letters(), cp1252(c.phones)) << c.word;
    EXPECT_EQ(global("word_in_dict"), 0) << c.word;
    EXPECT_EQ(morphs(), c.morphs) << c.word;
  }
  word("chats/nounadj");
  run_quietly("break_into_morphs");
  EXPECT_EQ(token_value(chart_tokens("phone").at(0), "phone", "special"), "liaison");
  // A lone s is all ending: no root is left for the default morph, and
  // the rule fails.
  word("s/nounadj");
  EXPECT_FALSE(ok(run_quietly("break_into_morphs")));
  EXPECT_EQ(morphs(), "suf");
}

TEST_F(WordStage, AnAdverbsMentIsStrippedWhenAVowelIsLeftBeforeIt) {
  const struct {
    const char* word;
    const char* phones;
  } cases[] = {
      {"justement/adv", "m a~"},
      {"justement/nounadj", ""},  // not an adverb
      {"ment/adv", "m a~ t"},     // the word dictionary's (mentir), never stripped
      {"rment/adv", ""},          // no vowel before it
  };
  for (const auto& c : cases) {
    word(c.word);
    run_quietly("break_into_morphs");
    EXPECT_EQ(phone_text(), c.phones) << c.word;
  }
  word("justement/adv");
  run_quietly("break_into_morphs");
  EXPECT_EQ(morphs(), "root suf");
  EXPECT_EQ(ptr("root_end"), after(5));
}

TEST_F(WordStage, ARootFromADictionaryIsMarkedAndTheLookupIsFrenchOnly) {
  word("chat");
  ASSERT_TRUE(ok(run("insert_dict_root", ptr_cell(0, start(0)), ptr_cell(1, end(0)))));
  EXPECT_EQ(morphs(), "root");
  EXPECT_EQ(global("word_in_dict"), 1);
  word("chat");
  set_global("language", 1);
  EXPECT_FALSE(ok(run("internal_dict_lookup", ptr_cell(0, start(0)), ptr_cell(1, end(0)))));
  EXPECT_EQ(morphs(), "");
}

// --- Vowel adjustments --------------------------------------------------

TEST_F(WordStage, TheAdjustmentsDropMedialEAndSetMidAndHighVowels) {
  const struct {
    const char* word;
    std::vector<std::pair<int, std::string>> phones;
    const char* after;
  } cases[] = {
      // A medial e between single consonants goes; after dé-, de-, re- it
      // stays, and between two dental stops.
      {"samedi", {{1, "s"}, {1, "a"}, {1, "m"}, {1, "oe"}, {1, "d"}, {1, "i"}}, "s a m d i"},
      {"devenir", {{1, "d"}, {1, "oe"}, {1, "v"}, {1, "oe"}, {1, "n"}, {1, "i"}, {1, "r"}}, "d oe v oe n i r"},
      {"netteté", {{1, "n"}, {1, "E"}, {2, "t"}, {1, "oe"}, {1, "t"}, {1, "e"}}, "n E t oe t e"},
      // oe closes in an open final syllable, a liaison consonant after it
      // or not; before a consonant it stays.
      {"peu", {{1, "p"}, {2, "oe"}}, "p eu"},
      {"jeune", {{1, "Z"}, {2, "oe"}, {1, "n"}, {1, ""}}, "Z oe n"},
      // The open o of an o letter closes at the end and before z, but in
      // philo-.
      {"pot", {{1, "p"}, {1, "c"}, {1, ""}}, "p o"},
      {"rose", {{1, "r"}, {1, "c"}, {1, "z"}, {1, ""}}, "r o z"},
      {"philos", {{2, "f"}, {1, "i"}, {1, "l"}, {1, "c"}, {1, "z"}}, "f i l c z"},
      {"col", {{1, "k"}, {1, "c"}, {1, "l"}}, "k c l"},
      // The open E closes before a syllable with i, y or e, but before rr
      // after anything but s.
      {"bêtise", {{1, "b"}, {1, "E"}, {1, "t"}, {1, "i"}, {1, "z"}, {1, ""}}, "b e t i z"},
      {"terrible", {{1, "t"}, {1, "E"}, {2, "r"}, {1, "i"}, {1, "b"}, {1, "l"}, {1, ""}}, "t E r i b l"},
      {"serrure", {{1, "s"}, {1, "E"}, {2, "r"}, {1, "y"}, {1, "r"}, {1, ""}}, "s e r y r"},
      {"sel", {{1, "s"}, {1, "E"}, {1, "l"}}, "s E l"},
      // High vowels before a full vowel glide; after an obstruent and a
      // liquid i adds j, y glides before a close vowel only, u stays.
      {"lion", {{1, "l"}, {1, "i"}, {2, "o~"}}, "l j o~"},
      {"louer", {{1, "l"}, {2, "u"}, {2, "e"}}, "l w e"},
      {"nuage", {{1, "n"}, {1, "y"}, {1, "a"}, {1, "Z"}, {1, ""}}, "n H a Z"},
      {"crier", {{1, "k"}, {1, "r"}, {1, "i"}, {2, "e"}}, "k r i j e"},
      {"bruit", {{1, "b"}, {1, "r"}, {1, "y"}, {1, "i"}, {1, ""}}, "b r H i"},
      {"cruel", {{1, "k"}, {1, "r"}, {1, "y"}, {1, "E"}, {1, "l"}}, "k r y E l"},
      {"trouer", {{1, "t"}, {1, "r"}, {2, "u"}, {2, "e"}}, "t r u e"},
      // The root's first vowel glides too, after a silent h or with nothing
      // before it (the morph's edge stands right before it).
      {"huile", {{1, ""}, {1, "y"}, {1, "i"}, {1, "l"}, {1, ""}}, "H i l"},
      {"ion", {{1, "i"}, {2, "o~"}}, "j o~"},
      {"ouest", {{2, "u"}, {1, "E"}, {1, "s"}, {1, "t"}}, "w E s t"},
      // No glide before a consonant, a schwa, nothing, before an h after
      // i, in a word of hiatus, after anti- and in poly-.
      {"pile", {{1, "p"}, {1, "i"}, {1, "l"}, {1, ""}}, "p i l"},
      {"pie", {{1, "p"}, {1, "i"}, {1, "x"}}, "p i x"},
      {"nihil", {{1, "n"}, {1, "i"}, {1, ""}, {1, "i"}, {1, "l"}}, "n i i l"},
      {"biathlon", {{1, "b"}, {1, "i"}, {1, "a"}, {2, "t"}, {1, "l"}, {2, "o~"}}, "b i a t l o~"},
      {"antiatome", {{2, "a~"}, {1, "t"}, {1, "i"}, {1, "a"}, {1, "t"}, {1, "o"}, {1, "m"}, {1, ""}},
       "a~ t i a t o m"},
      {"polyester", {{1, "p"}, {1, "c"}, {1, "l"}, {1, "i"}, {1, "E"}, {1, "s"}, {1, "t"}, {1, "E"}, {1, "r"}},
       "p c l i E s t E r"},
      // No vowel: nothing changes.
      {"pst", {{1, "p"}, {1, "s"}, {1, "t"}}, "p s t"},
  };
  for (const auto& c : cases) {
    word(c.word);
    phones(0, c.phones);
    ASSERT_TRUE(ok(run("adjust_phones"))) << c.word;
    EXPECT_EQ(phone_text(), c.after) << c.word;
  }
}

TEST_F(WordStage, AnOpenFinalSyllableMayEndInALiaisonConsonant) {
  word("deux");
  phones(0, {{1, "d"}, {2, "oe"}, {1, "z"}});
  {
    rvm::LangScope scope(program_->lang);
    const uint32_t z = chart_tokens("phone").at(2);
    const int f = rvm::field_number(manifest(), "phone", "special");
    rvm::tok_data(z)[streams()[stream("phone")].field_offsets[f]] =
        static_cast<unsigned char>(value("phone", "special", "liaison"));
  }
  EXPECT_TRUE(ok(run("open_final_syll", ptr_cell(0, after(3)))));
  run("adjust_phones");
  EXPECT_EQ(phone_text(), "d eu z");
  word("deuz");
  phones(0, {{1, "d"}, {2, "oe"}, {1, "z"}});
  EXPECT_FALSE(ok(run("open_final_syll", ptr_cell(0, after(3))))) << "a spoken consonant closes it";
}

}  // namespace
}  // namespace word_stage_test
