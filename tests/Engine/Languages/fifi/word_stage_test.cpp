// The Finnish word stage on prepared charts: words' letters on the input
// stream with a word token over each (and the category a test gives
// them), then the seam and harmony tests at a point, the morph analysis,
// or the word loop, and the morphs, phones and globals they leave read
// back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <map>
#include <set>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/word_chart.h"
#include "tests/Engine/Runtime/dictionaries/user_dict_scope.h"

namespace fifi_word_stage_test {
namespace {

using Finnish = program_test::Of<0x90000>;

class WordStage : public program_test::WordChart {
 protected:
  WordStage() : WordChart(Finnish::kDialect) {}

  // The words, each a noun or adjective unless the test says otherwise.
  void lay(const std::vector<std::string>& words, const char* category = "nounadj") {
    std::vector<program_test::LaidWord> laid;
    for (const std::string& w : words) laid.push_back({w, ""});
    lay_words(laid);
    for (int w = 0; w <= last(); ++w) set_word(w, "category", category);
  }
  void fresh_words(const std::vector<std::string>& words, const char* category = "nounadj") {
    fresh();
    lay(words, category);
  }
  // The rule run at the point after the first k letters (cell 0); cell 0
  // holds the point afterwards.
  int32_t at_point(const char* rule, int k) { return run_quietly(rule, ptr_cell(0, after(k))); }
  // Skips the test while a rule it cannot do without (the category
  // stage's suffix tests) is not built yet.
  bool waits_for(const char* rule) {
    const std::string missing = rules_not_built({rule});
    if (!missing.empty()) std::printf("waits for %s\n", missing.c_str());
    return !missing.empty();
  }
  // The word's analysis as the word loop starts it.
  int32_t break_word(int w = 0) {
    EXPECT_EQ(run("init_fin_word_vars"), 0);
    return run_quietly("break_into_morphs", ptr_cell(0, start(w)), ptr_cell(1, end(w)));
  }
  // The morphs, "name:letters" each, blank-separated.
  std::string morphs() const {
    std::string out;
    for (uint32_t m : chart_tokens("morph")) {
      std::string letters;
      for (uint32_t t : tokens_over(m, "inp")) letters += token_value(t, "inp", "name");
      out += (out.empty() ? "" : " ") + token_value(m, "morph", "name") + ":" + letters;
    }
    return out;
  }
  // The letters the morphs cover, joined.
  std::string morph_letters() const {
    std::string out;
    for (uint32_t m : chart_tokens("morph"))
      for (uint32_t t : tokens_over(m, "inp")) out += token_value(t, "inp", "name");
    return out;
  }
  // The phones with "long" after a long one.
  std::string phones_and_length() const {
    std::string out;
    for (uint32_t p : chart_tokens("phone")) {
      out += (out.empty() ? "" : " ") + token_value(p, "phone", "name");
      if (token_value(p, "phone", "length") == "long") out += ":";
    }
    return out;
  }
};

// One seam or harmony test at a point: the word (letters as the chart
// stores them, so ä and ö are one letter each), the point (letters
// before it), what the rule answers, and where the point is afterwards.
struct PointCase {
  const char* rule;
  const char* word;
  int point;
  bool holds;
  int point_after;
};

TEST_F(WordStage, SeamTestsAtAPoint) {
  const PointCase cases[] = {
      // A harmony break right after a front vowel, a back vowel next.
      {"disharmonic_vows", "työpaikka", 3, true, 3},
      {"disharmonic_vows", "aamupäivä", 4, true, 4},
      // The point moves over the first root's final n (kylän|kauppa); a
      // final s does not end a root before another s.
      {"disharmonic_vows", "kylänkauppa", 4, true, 5},
      {"disharmonic_vows", "talossä", 4, false, 4},
      // A consonant a root may end in, then a vowel, right after the
      // point: which side it belongs to is unsure, so no seam.
      {"disharmonic_vows", "kylänakka", 4, false, 4},
      // A neutral vowel before the point, or a neutral first vowel after
      // it, is no break, whatever stands further away.
      {"disharmonic_vows", "pöytiauto", 5, false, 5},
      {"disharmonic_vows", "kesäilta", 4, false, 4},
      {"disharmonic_vows", "talotyö", 4, false, 4},
      // Two and two vowels are a seam (hää|yö), unless they are the two
      // clusters one root may hold.
      {"compound_vow_cluster", "hääyö", 3, true, 3},
      {"compound_vow_cluster", "kioiaka", 3, false, 3},
      {"compound_vow_cluster", "tieaet", 3, false, 3},
      {"compound_vow_cluster", "tieuat", 3, true, 3},
      // One vowel before a long vowel, a long vowel before one vowel, by
      // the tables' pairs.
      {"compound_vow_cluster", "kotiuuni", 4, true, 4},
      {"compound_vow_cluster", "kotiuoni", 4, false, 4},
      {"compound_vow_cluster", "sosiaali", 4, false, 4},
      {"compound_vow_cluster", "pääihminen", 3, true, 3},
      {"compound_vow_cluster", "teeämpäri", 3, true, 3},
      {"compound_vow_cluster", "maailma", 3, false, 3},
      // One vowel on each side, three on one side, none before.
      {"compound_vow_cluster", "kotiovi", 4, false, 4},
      {"compound_vow_cluster", "kotiaaamu", 4, false, 4},
      {"compound_vow_cluster", "katuaa", 3, false, 3},
      // The back test looks at the one letter before the point.
      {"is_back_vow", "talo", 4, true, 4},
      {"is_back_vow", "talk", 4, false, 4},
      // n before p or m only across a seam.
      {"compound_con_cluster", "kansanmies", 6, true, 6},
      {"compound_con_cluster", "kansanpuku", 6, true, 6},
      {"compound_con_cluster", "kansantalo", 6, false, 6},
      // A root to the right: three letters with a vowel, and not a
      // word's last three shaped like a suffix.
      {"possible_root_to_right", "taloauto", 4, true, 4},
      {"possible_root_to_right", "talossa", 4, false, 4},
      {"possible_root_to_right", "talonen", 4, false, 4},
      {"possible_root_to_right", "taloja", 4, false, 4},
      {"possible_root_to_right", "talokrst", 4, false, 4},
      // A root to the left: three letters of the morph, a vowel among
      // them.
      {"possible_root_to_left", "talossa", 3, true, 3},
      {"possible_root_to_left", "talossa", 2, false, 2},
      {"possible_root_to_left", "krstalo", 3, false, 3},
  };
  for (const PointCase& c : cases) {
    fresh_words({c.word});
    const int32_t rc = at_point(c.rule, c.point);
    EXPECT_EQ(rc == 0, c.holds) << c.rule << " " << c.word << " at " << c.point;
    EXPECT_EQ(chars_before(0), c.point_after) << c.rule << " " << c.word << " at " << c.point;
  }
}

// The seam found by a harmony break stays found until the next analysis
// starts; the front vowel it met is kept for the disharmonic roots.
TEST_F(WordStage, HarmonyBreakIsRemembered) {
  fresh_words({"työpaikka"});
  set_global("disharmonic_word", 0);
  ASSERT_EQ(at_point("disharmonic_vows", 3), 0);
  EXPECT_EQ(global("disharmonic_word"), 1);
  EXPECT_EQ(ptr("front_vowel_mark"), after(3));
  EXPECT_EQ(run("init_morph_vars"), 0);
  EXPECT_EQ(global("disharmonic_word"), 0);
}

// The root boundary moves over a root's final consonant, or holds back
// where the consonant cannot end a root before the next letter.
TEST_F(WordStage, RootBoundary) {
  const struct {
    const char* word;
    int point, end;
    bool holds;
    int point_after;
  } cases[] = {
      {"kylänkauppa", 4, 6, true, 5},   // n always
      {"kylälkauppa", 4, 6, true, 5},   // l always
      {"kyläskauppa", 4, 6, true, 5},   // s before k
      {"kyläsmaa", 4, 6, false, 4},     // s before m
      {"kyläsauna", 4, 4, true, 4},     // the vowel right at the point
      {"kylätrauta", 4, 6, false, 4},   // t before r
      {"kylätkauppa", 4, 6, true, 5},   // t before k
      {"kyläpauppa", 4, 5, true, 4},    // any other letter stays
  };
  for (const auto& c : cases) {
    fresh_words({c.word});
    const int32_t rc = run_quietly("find_root_boundary", ptr_cell(0, after(c.point)), ptr_cell(1, after(c.end)));
    EXPECT_EQ(rc == 0, c.holds) << c.word;
    EXPECT_EQ(chars_before(0), c.point_after) << c.word;
  }
}

// Disharmonic roots: the listed ones always, the second lists only after
// a front vowel was met.
TEST_F(WordStage, DisharmonicRoots) {
  fresh_words({"analyysissa"});
  EXPECT_EQ(run_quietly("root_disharmonic_vows", ptr_cell(0, start(0)), ptr_cell(1, after(3))), 0);
  fresh_words({"fysiologia"});
  set_ptr("front_vowel_mark", 0);
  EXPECT_NE(run_quietly("root_disharmonic_vows", ptr_cell(0, start(0)), ptr_cell(1, after(3))), 0);
  set_ptr("front_vowel_mark", after(2));
  EXPECT_EQ(run_quietly("root_disharmonic_vows", ptr_cell(0, start(0)), ptr_cell(1, after(3))), 0);
}

// Words through the morph analysis: compounds split part by part from the
// dictionary, a listed first part, or a seam; every other word one root.
// No rest here is only suffixes.
TEST_F(WordStage, WordsSplitIntoTheirParts) {
  const struct {
    const char* word;
    const char* category;
    const char* morphs;
  } cases[] = {
      // The dictionary gives rauta|tie, the first-part list tie|asema.
      {"rautatieasema", "nounadj", "root:rauta root:tie root:asema"},
      {"sanakirja", "nounadj", "root:sana root:kirja"},
      // Entries that name the seam of the tens' word before yksi and
      // yhdeksän, in the nominative and in a case.
      {"kymmentäyhdeksän", "nounadj", "root:kymmentä root:yhdeksän"},
      {"kymmenessäyhdessä", "nounadj", "root:kymmenessä root:yhdessä"},
      // The tens written as one word: after a multiplier that ends in a
      // vowel, and with one that ends in n, whose k follows it in its root.
      {"kaksikymmentäyksi", "nounadj", "root:kaksi root:kymmentä root:yksi"},
      {"yhdeksänkymmentäyhdeksän", "nounadj", "root:yhdeksänkymmentä root:yhdeksän"},
      // A number as the readers write it: each part after their joint is
      // a part where a root can follow, a seam the letters show before
      // the joint first (sataa|yhdeksän); the ten's and the hundred's
      // words are listed first parts, before the units. The same letter
      // as the text's apostrophe is no seam where no root follows it.
      {"kaksi'kymmentäviisi", "nounadj", "root:kaksi' root:kymmentä root:viisi"},
      {"yhdeksän'sataayhdeksän'kymmentä", "nounadj", "root:yhdeksän' root:sataa root:yhdeksän' root:kymmentä"},
      {"kahdessa'kymmenessäviidessä", "verb", "root:kahdessa' root:kymmenessä root:viidessä"},
      {"viisi'toista", "nounadj", "root:viisi' root:toista"},
      {"vaa'an", "nounadj", "root:vaa'an"},
      {"ruo'on", "nounadj", "root:ruo'on"},
      // A harmony break, the point moved over the first root's n.
      {"työpaikka", "nounadj", "root:työ root:paikka"},
      {"pöydänkulma", "nounadj", "root:pöydän root:kulma"},
      // A construct first part before the longer listed one.
      {"kansainvälinen", "nounadj", "root:kansain root:välinen"},
      // A genitive first part; the longest listed part, which leaves
      // the last part whole (maa would split maailma).
      {"maanviljelys", "nounadj", "root:maan root:viljelys"},
      {"koulumaailma", "nounadj", "root:koulu root:maailma"},
      // A word listed as no compound, a first part with a suffix after
      // it, a word too short to split.
      {"kirjasto", "nounadj", "root:kirjasto"},
      {"seuraava", "nounadj", "root:seuraava"},
      {"kotiin", "nounadj", "root:kotiin"},
      {"talot", "nounadj", "root:talot"},
      // A listed first part and a suffix no root begins with: words
      // made from the part (-inen, -ttelu, -llinen, -stin), and a plural
      // case, which is no noun suffix sequence alone.
      {"metsäinen", "nounadj", "root:metsäinen"},
      {"kiskottelu", "nounadj", "root:kiskottelu"},
      {"paineellinen", "nounadj", "root:paineellinen"},
      {"savustin", "nounadj", "root:savustin"},
      {"taloissa", "nounadj", "root:taloissa"},
      // A listed first part in e in the cases that lengthen its e or make
      // it ei: whole rests of suffixes, no second root (ko.ne.es.sa was
      // said); kesä|ilta below keeps its seam.
      {"koneessa", "nounadj", "root:koneessa"},
      {"ohjeita", "nounadj", "root:ohjeita"},
      {"perheiden", "nounadj", "root:perheiden"},
      {"huoneeseen", "nounadj", "root:huoneeseen"},
      {"ihmeitä", "nounadj", "root:ihmeitä"},
      // The front plural ablative, which ilta (back) never begins
      // (per.he.il.tä was split as perhe|iltä).
      {"perheiltä", "nounadj", "root:perheiltä"},
      {"ihmisiltä", "nounadj", "root:ihmisiltä"},
      // The listed pää before the stem of päätös in its plural (the
      // second syllable took the other stress); its genitive still
      // begins a compound.
      {"päätöksiä", "nounadj", "root:päätöksiä"},
      {"päätöksenteko", "nounadj", "root:päätöksen root:teko"},
      // Such a word listed as a first part itself; a root that begins
      // like a suffix but with none of those starts (ilta).
      {"laivastosaarto", "nounadj", "root:laivasto root:saarto"},
      {"kesäillan", "nounadj", "root:kesä root:illan"},
      // Longer starts of suffixes that begin like a root (maine, liike),
      // a start a root's inflection shares (ilta, illan) taken for the
      // verbs made from a part (-illa),
      // and the same vowel on both sides of the point, which a seam
      // would have written with a hyphen.
      {"kotimainen", "nounadj", "root:kotimainen"},
      {"kuvailla", "nounadj", "root:kuvailla"},
      {"liikehdintä", "nounadj", "root:liikehdintä"},
      {"korvaaja", "nounadj", "root:korvaaja"},
      // The same vowel across the point: a part's illative before the
      // verbal noun it begins in one word (kokoon|pano, not koko|onpano).
      {"kokoonpano", "nounadj", "root:kokoonpano"},
      // A part ending in a consonant takes its own starts: the verb made
      // from it, and the compound it begins.
      {"mainostaa", "nounadj", "root:mainostaa"},
      {"mainoskampanja", "nounadj", "root:mainos root:kampanja"},
      // Starts that follow a part ending in a consonant (a construct
      // part's too) and the -inen word's s-forms after a part ending in
      // i: words made from the part, where the same part still begins a
      // compound.
      {"suomalaistua", "nounadj", "root:suomalaistua"},
      {"aatelisuus", "nounadj", "root:aatelisuus"},
      {"lammasmainen", "nounadj", "root:lammasmainen"},
      {"kivisyys", "nounadj", "root:kivisyys"},
      {"henkisesti", "nounadj", "root:henkisesti"},
      {"juutalaisvaino", "nounadj", "root:juutalais root:vaino"},
      // A first part's genitive is the longer part: the rest begins
      // with a root's consonant, not with nv.
      {"hymynväre", "nounadj", "root:hymyn root:väre"},
      // No genitive is listed whose n a root's n would take (video|nauha).
      {"videonauha", "nounadj", "root:video root:nauha"},
      // A rest that begins with letters no root begins with (a pair of
      // consonants, -inen) ends a stem, whatever found the point: the
      // listed ohje, a vowel cluster (heroo|inen); the -tusten adverbs.
      {"ohjelmisto", "nounadj", "root:ohjelmisto"},
      {"herooinen", "nounadj", "root:herooinen"},
      {"kasvotusten", "nounadj", "root:kasvotusten"},
      {"uutisointi", "nounadj", "root:uutisointi"},
      // Adverbs are split; verbs and nouns made from verbs are not.
      {"aamupäivällä", "adv", "root:aamu root:päivällä"},
      {"kirjakauppa", "verb", "root:kirjakauppa"},
      // Bad input: one letter, consonants only, a disharmonic loan.
      {"a", "nounadj", "root:a"},
      {"krrrrrt", "nounadj", "root:krrrrrt"},
      {"analyysi", "nounadj", "root:analyysi"},
      // A prefix that makes one word with the root after it, and a loan
      // whose first syllables break its harmony: no seam at the break.
      {"epäpuhdas", "nounadj", "root:epäpuhdas"},
      {"yläpuoli", "nounadj", "root:yläpuoli"},
      {"etymologia", "nounadj", "root:etymologia"},
      // A loan whose harmony break finds the point: the disharmonic
      // roots rule it out, the no-compound spans are not asked there.
      {"atmosfääri", "nounadj", "root:atmosfääri"},
      // Where n before p finds the point the disharmonic roots are not
      // asked: the spans hold such a word whole.
      {"leivinpaperi", "nounadj", "root:leivinpaperi"},
  };
  for (const auto& c : cases) {
    fresh_words({c.word}, c.category);
    EXPECT_EQ(break_word(), 0) << c.word;
    EXPECT_EQ(morphs(), narrow(c.morphs)) << c.word;
    EXPECT_EQ(global("disharmonic_word"), 0) << c.word;
    EXPECT_EQ(global("initial_construct"), 0) << c.word;
  }
}

// The compound parts count, and each part's end is a syllable boundary.
TEST_F(WordStage, PartsAreCountedAndEndSyllables) {
  fresh_words({"rautatieasema"});
  EXPECT_EQ(break_word(), 0);
  EXPECT_EQ(global("compound_part_no"), 3);
  const int syl = stream("syllable");
  rvm::LangScope scope(Finnish::program().lang);
  for (int k : {5, 8}) EXPECT_TRUE(rvm::in_stream(in_, after(k), syl)) << k;
}

// A rest of suffixes is no compound part: talossakin keeps its one root.
TEST_F(WordStage, SuffixesAfterAFirstPartAreNoPart) {
  if (waits_for("is_noun_suffix_sequence")) GTEST_SKIP();
  fresh_words({"talossakin"});
  EXPECT_EQ(break_word(), 0);
  EXPECT_EQ(morphs(), "root:talossakin");
}

// A long compound of many parts: every letter ends in a morph, the parts
// in their order.
TEST_F(WordStage, LongCompoundLeavesNoLetterOutside) {
  std::string word, parts;
  for (int k = 0; k < 6; ++k) {
    word += "kyläkauppa";
    parts += std::string(k == 0 ? "" : " ") + "root:kylä root:kauppa";
  }
  fresh_words({word});
  EXPECT_EQ(break_word(), 0);
  EXPECT_EQ(narrow(word).size(), 60u);
  EXPECT_EQ(morph_letters(), narrow(word));
  EXPECT_EQ(morphs(), narrow(parts));
  EXPECT_EQ(global("compound_part_no"), 12);
}

// The built-in roots: the dictionary's phones over the root, marked as
// its, with the suffixes the category stage accepts after it; a long e
// where the root ends in one.
TEST_F(WordStage, BuiltInRoots) {
  if (waits_for("is_suffix_sequence")) GTEST_SKIP();
  const struct {
    const char* word;
    const char* phones;
  } cases[] = {
      {"pizza", "p i t s a"},
      {"show", "S o U"},
      {"café", "k a f e:"},
      {"puree", "p y r e:"},
  };
  for (const auto& c : cases) {
    fresh_words({c.word});
    EXPECT_EQ(break_word(), 0) << c.word;
    EXPECT_EQ(phones_and_length(), c.phones) << c.word;
    EXPECT_EQ(morphs(), std::string("root:") + narrow(c.word)) << c.word;
    const std::vector<uint32_t> m = chart_tokens("morph");
    ASSERT_EQ(m.size(), 1u) << c.word;
    EXPECT_EQ(token_value(m[0], "morph", "phonesAssigned"), "dict") << c.word;
  }
  // The longest root: pizzassa is pizza before its suffixes.
  fresh_words({"pizzassa"});
  EXPECT_EQ(break_word(), 0);
  EXPECT_EQ(phones_and_length(), "p i t s a");
  EXPECT_EQ(morphs().substr(0, 10), "root:pizza");
}

// A root followed by letters that are no suffixes is no entry, and the
// word goes on to the compound splitter.
TEST_F(WordStage, RootBeforeNoSuffixesIsRefused) {
  fresh_words({"pizzaxq"});
  EXPECT_NE(run_quietly("fin_roots", ptr_cell(0, start(0)), ptr_cell(1, after(5)), ptr_cell(2, end(0))), 0);
  EXPECT_EQ(phones_and_length(), "");
  EXPECT_EQ(break_word(), 0);
  EXPECT_EQ(morphs(), "root:pizzaxq");
  EXPECT_EQ(token_value(chart_tokens("morph")[0], "morph", "phonesAssigned"), "no");
}

// A word whose first morph is already a root, and a phonetic-input word,
// keep the morphs they have.
TEST_F(WordStage, AnalysedWordsAreLeftAlone) {
  fresh_words({"työpaikka"});
  insert("morph", start(0), end(0), {static_cast<uint8_t>(value("morph", "name", "root"))});
  EXPECT_EQ(break_word(), 0);
  EXPECT_EQ(morphs(), narrow("root:työpaikka"));
  fresh_words({"työpaikka"});
  set_global("spr_word", 1);
  EXPECT_EQ(break_word(), 0);
  EXPECT_EQ(morphs(), "");
  set_global("spr_word", 0);
}

// The word loop: every word once, in order, through the word's steps,
// with the per-word values reset; nothing under another language.
TEST_F(WordStage, WordLoopRunsEveryWord) {
  fresh_words({"työpaikka", "talo", "a"});
  set_global("compound_part_no", 7);
  EXPECT_EQ(run_quietly("word_level_rules", ptr_cell(0, start(0)), ptr_cell(1, end(last()))), 0);
  EXPECT_EQ(morphs(), narrow("root:työ root:paikka root:talo root:a"));
  EXPECT_EQ(global("compound_part_no"), 1);
  EXPECT_EQ(global("spr_word"), 0);

  fresh_words({"työpaikka"});
  const int16_t finnish = global("current_language");
  set_global("current_language", static_cast<int16_t>(finnish + 1));
  EXPECT_EQ(run_quietly("word_level_rules", ptr_cell(0, start(0)), ptr_cell(1, end(0))), 0);
  EXPECT_EQ(morphs(), "");
  set_global("current_language", finnish);
}

// The Finnish root hook of the shared user-root placement answers only
// while Finnish is in force.
TEST_F(WordStage, InternalLookupOnlyUnderFinnish) {
  if (waits_for("is_suffix_sequence")) GTEST_SKIP();
  fresh_words({"pizza"});
  const int16_t finnish = global("current_language");
  set_global("current_language", static_cast<int16_t>(finnish + 1));
  EXPECT_NE(run_quietly("internal_dict_lookup", ptr_cell(0, start(0)), ptr_cell(1, end(0))), 0);
  EXPECT_EQ(phones_and_length(), "");
  set_global("current_language", finnish);
  EXPECT_EQ(run_quietly("internal_dict_lookup", ptr_cell(0, start(0)), ptr_cell(1, end(0))), 0);
  EXPECT_EQ(phones_and_length(), "p i t s a");
}

// A user's root stands for the word's leading letters when the rest are
// its endings (their phones the letter rules'); before
// letters that are no endings it is refused and the word read as written.
TEST_F(WordStage, UserRootsBeforeEndings) {
  if (waits_for("is_suffix_sequence")) GTEST_SKIP();
  const struct {
    const char* word;
    const char* entry;
    const char* morphs;
  } cases[] = {
      {"zorblat", "talo", "root:talo"},
      {"zorblatissa", "talo", "root:talo"},
      {"zorblatssa", "talo", "root:talo"},
      {"zorblatxq", "talo", "root:zorblatxq"},
  };
  for (const auto& c : cases) {
    fresh_words({c.word});
    dict_test::UserDictScope dict(in_);
    ASSERT_FALSE(dict.failed());
    ASSERT_EQ(dict.add(global("user_root_volume"), "zorblat", c.entry), 0);
    set_global("user_rootdict_on", 1);
    EXPECT_EQ(break_word(), 0) << c.word;
    EXPECT_EQ(morphs().substr(0, std::strlen(c.morphs)), c.morphs) << c.word << ": " << morphs();
  }
}

// The compound dictionary's entries: each names its split, a cut inside
// the key that leaves a root of at least three letters after it. An
// entry of any other action (one that would dispatch the lookup again)
// is refused.
TEST(WordStageData, CompoundEntriesSplitInsideTheirKeys) {
  std::ifstream in(PV_FIFI_WORD_STAGE_DIR "/compounds.data");
  ASSERT_TRUE(in.good());
  int entries = 0;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string kind, key, action;
    int cut = 0, right = 0;
    if (!(fields >> kind) || kind != "entry") continue;
    ASSERT_TRUE(fields >> key >> action >> cut >> right) << line;
    ++entries;
    EXPECT_EQ(action, "split") << line;
    std::u32string letters;
    for (std::size_t i = 0; i < key.size(); ++i)
      if ((static_cast<unsigned char>(key[i]) & 0xC0) != 0x80) letters.push_back(U'x');
    EXPECT_GE(cut, 3) << line;
    EXPECT_GE(static_cast<int>(letters.size()) - cut, 3) << line;
    EXPECT_EQ(right, 255) << line;
  }
  EXPECT_GT(entries, 0);
}

// A data file's sets by name, each with its members in the order written
// (a set's lines go on with "+"); by default the word stage's.
std::map<std::string, std::vector<std::string>> word_stage_sets(
    const std::string& path = PV_FIFI_WORD_STAGE_DIR "/word_stage.data") {
  std::map<std::string, std::vector<std::string>> sets;
  std::ifstream in(path);
  EXPECT_TRUE(in.good()) << path;
  std::vector<std::string>* into = nullptr;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string word;
    if (!(fields >> word)) continue;
    if (word == "set") {
      std::string name, number, stream;
      fields >> name >> number >> stream;
      into = &sets[name];
    } else if (word != "+") {
      into = nullptr;
    }
    if (into != nullptr)
      while (fields >> word) into->push_back(word);
  }
  return sets;
}

// A span listed as no compound is asked only at ends three or more letters
// past the split point, so one that begins with a listed first part must
// reach that far past the longest such part, or it rules nothing out.
TEST(WordStageData, NoSeamSpansReachPastTheirFirstPart) {
  auto sets = word_stage_sets();
  std::set<std::string> parts(sets["compounds.first_parts"].begin(), sets["compounds.first_parts"].end());
  parts.insert(sets["compounds.construct_parts"].begin(), sets["compounds.construct_parts"].end());
  const std::vector<std::string>& no_seam = sets["compounds.no_seam"];
  ASSERT_FALSE(parts.empty());
  ASSERT_FALSE(no_seam.empty());
  auto letters = [](const std::string& s) {
    int n = 0;
    for (char ch : s) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    return n;
  };
  for (const std::string& span : no_seam) {
    int longest = 0;
    for (std::size_t k = 1; k < span.size(); ++k)
      if (parts.count(span.substr(0, k)) != 0) longest = std::max(longest, letters(span.substr(0, k)));
    if (longest > 0) {
      EXPECT_GE(letters(span), longest + 3) << span;
    }
  }
}

// The words made from a first or construct part and a suffix no root
// begins with are ruled out by spans written from the lists: a part added
// without writing its spans anew would split them again (metsä|inen,
// suomalais|tua).
TEST(WordStageData, NoSeamSpansHoldEachFirstPartWithEachSuffixStart) {
  std::map<std::string, std::set<std::string>> sets;
  for (const auto& [name, members] : word_stage_sets()) sets[name].insert(members.begin(), members.end());
  std::vector<std::string> starts;
  {
    std::ifstream in(PV_FIFI_WORD_STAGE_DIR "/no_seam_starts.txt");
    ASSERT_TRUE(in.good());
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      for (std::string start; fields >> start;) starts.push_back(start);
    }
  }
  ASSERT_FALSE(starts.empty());
  const std::set<std::string>& no_seam = sets["compounds.no_seam"];
  std::set<std::string> parts = sets["compounds.first_parts"];
  parts.insert(sets["compounds.construct_parts"].begin(), sets["compounds.construct_parts"].end());
  auto has_any = [](const std::string& s, std::initializer_list<const char*> letters) {
    for (const char* l : letters)
      if (s.find(l) != std::string::npos) return true;
    return false;
  };
  auto ends_in_vowel = [](const std::string& s) {
    for (const char* v : {"a", "e", "i", "o", "u", "y", "ä", "ö"})
      if (s.size() >= std::strlen(v) && s.compare(s.size() - std::strlen(v), std::string::npos, v) == 0) return true;
    return false;
  };
  auto letters = [](const std::string& w) {
    int n = 0;
    for (char ch : w) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    return n;
  };
  int checked = 0;
  std::vector<std::string> missing;
  for (const std::string& part : parts) {
    const bool back = has_any(part, {"a", "o", "u"});
    const bool front = !back || has_any(part, {"ä", "ö", "y"});
    for (std::string start : starts) {
      // A start written with = goes only after a part ending in its first
      // letter (where the same vowel meets across a seam a hyphen is
      // written), one written with + only after a part ending in a
      // consonant (raitis|taa), any other after a part ending in a vowel.
      if (start[0] == '=') {
        start.erase(0, 1);
        const std::size_t n = (static_cast<unsigned char>(start[0]) & 0x80) != 0 ? 2 : 1;
        if (part.size() < n || part.compare(part.size() - n, n, start, 0, n) != 0) continue;
      } else if (start[0] == '+') {
        start.erase(0, 1);
        if (ends_in_vowel(part)) continue;
      } else if (!ends_in_vowel(part)) {
        continue;
      }
      const bool back_start = has_any(start, {"a", "o", "u"});
      const bool front_start = has_any(start, {"ä", "ö", "y"});
      if ((back_start && !back) || (front_start && !front)) continue;
      const std::string span = part + start;
      bool longer_part = false;
      for (std::size_t k = part.size() + 1; k < span.size() && !longer_part; ++k)
        longer_part = parts.count(span.substr(0, k)) != 0;
      if (longer_part) continue;
      ++checked;
      // Or a shorter span rules it out already, reaching three letters
      // past the part: the test meets that one first.
      bool covered = no_seam.count(span) != 0;
      for (std::size_t k = span.size() - 1; !covered && k > part.size(); --k)
        covered = (static_cast<unsigned char>(span[k]) & 0xC0) != 0x80 && no_seam.count(span.substr(0, k)) != 0 &&
                  letters(span.substr(0, k)) >= letters(part) + 3;
      if (!covered) missing.push_back(span);
    }
  }
  EXPECT_GT(checked, 0);
  // One named: a list not written anew misses thousands.
  EXPECT_TRUE(missing.empty()) << missing.size() << " spans missing (tools/fifi-no-seam-spans/generate.py writes "
                               << "them), the first " << (missing.empty() ? std::string() : missing.front());
}

// The suffix groups rule out any rest they begin, after any part, before
// the spans are asked: a start one of them begins makes only spans that
// never decide (lla, ssa and ssä excepted, which the stem decides first).
TEST(WordStageData, NoSeamStartsBeginWithNoSuffixGroup) {
  const std::vector<std::string> listed =
      word_stage_sets(PV_FIFI_WORD_STAGE_DIR "/../categories/words.data")["suffixes.groups"];
  const std::set<std::string> groups(listed.begin(), listed.end());
  ASSERT_TRUE(groups.count("tt") != 0 && groups.count("ine") != 0);
  std::ifstream in(PV_FIFI_WORD_STAGE_DIR "/no_seam_starts.txt");
  ASSERT_TRUE(in.good());
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    for (std::string start; fields >> start;) {
      if (start[0] == '=' || start[0] == '+') start.erase(0, 1);
      if (start.rfind("lla", 0) == 0 || start.rfind("ssa", 0) == 0 || start.rfind("ssä", 0) == 0) continue;
      for (std::size_t k = 2; k <= start.size(); ++k) EXPECT_EQ(groups.count(start.substr(0, k)), 0u) << start;
    }
  }
}

}  // namespace
}  // namespace fifi_word_stage_test

namespace fifi_word_stage_test {
namespace {

// Whole sentences through the text and word stages: each word's
// syllables by their stress values, as the printout writes them (a
// compound's later parts begin with a syllable of the other stress mark,
// 2; a word with a clitic is one part).

class WordRoad : public program_test::ProgramOf<Finnish> {
 protected:
  // The stress values of each word's syllables, and the printout.
  std::vector<std::string> stresses(const std::string& text, std::string* printed) {
    std::string narrow, error;
    EXPECT_TRUE(pv::text::narrow_to_cp1252(text.data(), text.size(), "test", &narrow, &error)) << error;
    read_sentence(narrow.c_str());
    *printed = printout();
    std::vector<std::string> stress;
    for (std::size_t at = printed->find("`["); at != std::string::npos; at = printed->find("`[", at + 2)) {
      const std::size_t end = printed->find(']', at);
      std::string digits;
      for (std::size_t k = at; k + 1 < end; ++k)
        if ((*printed)[k] == '.' && (*printed)[k + 1] >= '0' && (*printed)[k + 1] <= '9') digits += (*printed)[k + 1];
      stress.push_back(digits);
    }
    return stress;
  }
};

TEST_F(WordRoad, CompoundPartsTakeTheOtherStress) {
  std::string printed;
  const std::vector<std::string> expected = {"1020", "1", "1020", "10", "10200", "1000"};
  EXPECT_EQ(stresses("Sanakirja ja kyläkauppa ovat kansainvälinen talossakin.", &printed), expected) << printed;
}

// A number read from digits is one word up to its thousands, as Finnish
// writes it, each of its parts a compound part with the other stress (the
// readers' joint once cut it into words: tuhat | yhdeksän | sataayhdeksän
// | kymmentä, each stressed as a word of its own); a thousand or more
// ends its word.
TEST_F(WordRoad, ANumberIsOneWordOfCompoundParts) {
  const struct {
    const char* text;
    std::vector<std::string> stress;
  } rows[] = {
      {"Se on 25.", {"1", "1", "1020020"}},
      {"Se on 99.", {"1", "1", "100200200"}},
      {"Se on 15.", {"1", "1", "1020"}},
      {"Vuonna 1990.", {"100", "10", "10020200200"}},
      {"Vuonna 2024.", {"100", "10200", "1020020"}},
      {"Se on 1 000 000.", {"1", "1", "100"}},
      {"Se on 25:ssä.", {"1", "1", "1002000200"}},
  };
  for (const auto& row : rows) {
    TearDown();
    SetUp();
    std::string printed;
    EXPECT_EQ(stresses(row.text, &printed), row.stress) << row.text << "\n" << printed;
  }
}

}  // namespace
}  // namespace fifi_word_stage_test
