// The Finnish phrase stress and accents on prepared word charts (the
// French tests' charts, with the Finnish word fields "category:subcat"):
// the word chain of a phrase with the levels it leaves, a phrase without
// a nucleus, the accent rules, the comparative and focus tests on the
// letters of a word, and the whole pass over a phrase.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/phrase_chart.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace fifi_phrase_stress_test {
namespace {

using Finnish = program_test::Of<0x90000>;
constexpr int32_t kNo = 94;

class PhraseStress : public frfr61_test::PhraseChartOf<Finnish> {
 protected:
  PhraseStress() { chart_fields_ = {"category", "subcat"}; }

  int last() const { return static_cast<int>(words_.size()) - 1; }
  std::string levels() const {
    std::string out;
    for (int w = 0; w <= last(); ++w) out += (w == 0 ? "" : " ") + std::to_string(stress(w));
    return out;
  }
  std::string accents() const {
    std::string out;
    for (int w = 0; w <= last(); ++w) out += (w == 0 ? "" : " ") + field(w, "acc_valu");
    return out;
  }
  void no_accents() {
    for (int w = 0; w <= last(); ++w) set_field(w, "acc_valu", "undefined");
  }
  // The letters' kinds, as the text stage gives them: vowels and the
  // other letters.
  void mark_letters() {
    rvm::LangScope scope(program_->lang);
    const int sn = stream("inp");
    const rvm_stream_decl& d = streams()[sn];
    const int type = rvm::field_number(manifest(), "inp", "letter_type");
    const int vow = value("inp", "letter_type", "vow"), con = value("inp", "letter_type", "con");
    const std::string vowels = french_test::cp1252("aeiouyäö");
    for (uint32_t t : chart_tokens("inp")) {
      const std::string name = token_value(t, "inp", "name");
      if (name.size() != 1 || name[0] == ' ') continue;
      const bool is_vowel = vowels.find(name[0]) != std::string::npos;
      rvm::tok_data(t)[d.field_offsets[type]] = static_cast<unsigned char>(is_vowel ? vow : con);
    }
  }
  int32_t on_phrase(const char* rule) { return run_quietly(rule, ptr_cell(0, start(0)), ptr_cell(1, end(last()))); }
};

// ---------------------------------------------------------------------------
// The word chain.

TEST_F(PhraseStress, TheWordChainLowersAndRaisesItsWords) {
  struct Case {
    const char* chart;
    const char* levels;
    const char* after;
    const char* fields = "";
    int from = 0;  // the phrase's first word
  } cases[] = {
      // A verb gives way to an adverb that ends the phrase's stress ...
      {"tulee/verb nopeasti/adv |", "1 1", "0 1"},
      // ... but not to one a stressed word follows.
      {"tulee/verb nopeasti/adv kotiin/nounadj |", "1 1 1", "1 1 1"},
      // A verb before another keeps its stress at the phrase's start, or
      // after one unstressed word there that is no auxiliary; else not.
      {"kyllä/adv | haluan/verb lähteä/verb |", "1 1 1", "1 1 1", "", 1},
      {"minä/pro haluan/verb lähteä/verb |", "-1 1 1", "-1 1 1"},
      {"hän/aux haluaa/verb lähteä/verb |", "-1 1 1", "-1 0 1"},
      {"kala/nounadj haluaa/verb lähteä/verb |", "1 1 1", "1 0 1"},
      // A verb gives way to an object that ends its noun phrase, and to a
      // pronoun; a verb of level 2 is left.
      {"söi/verb kalaa/nounadj |", "1 1", "0 1"},
      {"näki/verb jonkun/pro2 |", "1 -1", "0 0"},
      {"söi/verb kalaa/nounadj |", "2 1", "2 1"},
      // The user's stress is kept.
      {"söi/verb kalaa/nounadj |", "1 1", "1 1", "0:annot=str"},
      // An adposition inside the phrase gives way; at its end or next to a
      // conjunction it keeps its stress.
      {"talon/nounadj edessä/:adpos seisoo/verb |", "1 1 1", "1 0 1"},
      {"talon/nounadj edessä/:adpos |", "1 1", "1 1"},
      {"talon/nounadj edessä/:adpos ja/conj:coord takana/:adpos |", "1 1 -1 1", "1 1 -1 1"},
      // A run of nouns and adjectives keeps its edges; a proper name
      // inside keeps its own.
      {"iso/nounadj vanha/nounadj punainen/nounadj talo/nounadj |", "1 1 1 1", "1 0 0 1"},
      {"a/nounadj b/nounadj c/nounadj d/nounadj e/nounadj f/nounadj |", "1 1 1 1 1 1", "1 0 0 0 0 1"},
      {"iso/nounadj Matti/nounadj:proper vanha/nounadj talo/nounadj |", "1 1 1 1", "1 1 0 1"},
      // A listed expression's second word; a noun between a verb and the
      // word that qualifies it; a word joined by a hyphen.
      {"hyvää/nounadj päivää/nounadj |", "1 1", "1 0"},
      {"osti/verb auton/nounadj uuden/nounadj |", "1 1 1", "1 0 1"},
      {"linja^(-)^auto/nounadj tuli/verb |", "1 1 1", "1 0 1", "0:category=nounadj"},
      // Function words: a question word opening its phrase (after one
      // conjunction at most), a pronoun before a conjunction, a negation,
      // the phrase's last word.
      {"ja/conj mitä/wh sinä/pro |", "-1 -1 -1", "-1 1 0"},
      {"ja/conj mutta/conj mitä/wh |", "-1 -1 -1", "-1 -1 0"},
      {"minä/pro ja/conj:coord sinä/pro |", "-1 -1 -1", "1 -1 0"},
      {"ei/adv:neg tule/verb |", "-1 1", "0 1"},
      {"talo/nounadj se/dem |", "1 0", "1 1"},
      {"hän/pro on/aux |", "-1 -1", "-1 -1"},
  };
  for (const Case& c : cases) {
    prepare(c.chart, c.levels, c.fields);
    EXPECT_EQ(run_quietly("adjust_fin_word_stress", ptr_cell(0, start(c.from)), ptr_cell(1, end(last()))), 0)
        << c.chart;
    EXPECT_EQ(levels(), c.after) << c.chart;
  }
}

TEST_F(PhraseStress, APhraseWithoutANucleusIsLevelledBeforeTheChain) {
  struct Case {
    const char* chart;
    const char* levels;
    const char* tone;
    const char* after;
  } cases[] = {
      {"talo/nounadj |", "-1", "none", "0"},
      {"talo/nounadj |", "1", "none", "1"},
      {"talo/nounadj |", "1", "noneZero", "0"},
      // Every stressed word drops to 0, and the chain does not run (it
      // would have lowered the verb alone).
      {"tulee/verb nopeasti/adv hän/pro |", "1 1 -1", "noneZero", "0 0 -1"},
      {"tulee/verb nopeasti/adv |", "1 1", "H", "0 1"},
  };
  for (const Case& c : cases) {
    prepare(c.chart, c.levels, "", std::string("nuc_tone=") + c.tone);
    EXPECT_EQ(on_phrase("adjust_word_stress"), 0) << c.chart;
    EXPECT_EQ(levels(), c.after) << c.chart << " " << c.tone;
  }
}

// ---------------------------------------------------------------------------
// Accents.

TEST_F(PhraseStress, TheAccentRulesGiveEachWordTheFirstCaseThatHolds) {
  struct Case {
    const char* chart;
    const char* levels;
    const char* fields;
    const char* after;
    const char* accents;
    const char* tone;  // the phrase's nuclear tone after the rules (H before)
  } cases[] = {
      // Early focus: a few words before the phrase's end it takes the
      // nucleus down; last, or five words or more before the end, not.
      {"minäkin/pro tulen/verb huomenna/adv |", "-1 1 1", "", "2 1 1", "lhs undefined undefined", "L"},
      {"tulen/verb minäkin/pro |", "1 -1", "", "1 1", "undefined lhs", "H"},
      {"minäkin/pro a/adv b/adv c/adv d/adv e/adv |", "-1 1 1 1 1 1", "", "1 1 1 1 1 1",
       "lhs undefined undefined undefined undefined undefined", "H"},
      {"tulinkin/verb kotiin/adv |", "1 1", "", "2 1", "lhs undefined", "L"},
      {"sinäkö/pro tulet/adv |", "-1 1", "", "2 1", "lhs undefined", "L"},
      {"hänkään/aux ei/adv |", "-1 1", "", "2 1", "lhs undefined", "L"},
      // An accent the user gave is left.
      {"minäkin/pro tulen/verb huomenna/adv |", "-1 1 1", "0:annot=acc", "-1 1 1",
       "undefined undefined undefined", "H"},
      // The sentence's first pronoun, after unstressed conjunctions only.
      {"ja/conj hän/pro tuli/adv |", "-1 -1 1", "", "-1 -1 1", "undefined lhs undefined", "H"},
      {"ja/conj hän/pro tuli/adv |", "1 -1 1", "", "1 -1 1", "undefined undefined undefined", "H"},
      // A verb before a noun, not before a pronoun.
      {"osti/verb auton/nounadj |", "1 1", "", "1 1", "hsl undefined", "H"},
      {"osti/verb sen/pro2 |", "1 -1", "", "1 -1", "undefined undefined", "H"},
      // The first of adjacent proper names.
      {"Matti/nounadj:proper Virtanen/nounadj:proper tuli/adv |", "1 1 1", "", "1 1 1",
       "lhs undefined undefined", "H"},
      // A comparative.
      {"isompaa/nounadj taloa/nounadj |", "0 1", "", "1 1", "lhs undefined", "H"},
  };
  for (const Case& c : cases) {
    prepare(c.chart, c.levels, c.fields, "nuc_tone=H");
    no_accents();
    mark_letters();
    set_ptr("sentence_origin", start(0));
    EXPECT_EQ(on_phrase("adjust_fin_accents"), 0) << c.chart;
    EXPECT_EQ(levels(), c.after) << c.chart;
    EXPECT_EQ(accents(), c.accents) << c.chart;
    EXPECT_EQ(phrase_field("nuc_tone"), c.tone) << c.chart;
  }
  // A pronoun that opens the sentence's second phrase is not its first.
  prepare("tulen/verb | hän/pro tuli/adv |", "1 -1 1", "", "nuc_tone=H");
  no_accents();
  mark_letters();
  set_ptr("sentence_origin", start(0));
  EXPECT_EQ(run_quietly("adjust_fin_accents", ptr_cell(0, start(1)), ptr_cell(1, end(2))), 0);
  EXPECT_EQ(accents(), "undefined undefined undefined");
}

TEST_F(PhraseStress, AComparativeIsToldByItsMarkerAndItsEnding) {
  struct Case {
    const char* word;
    int32_t rc;
  } cases[] = {
      {"isompaa", 0},  {"isompana", 0}, {"isompaan", 0}, {"isompien", 0}, {"isompia", 0},
      {"isomman", 0},  {"isommat", 0},  {"lämpimämpi", 0},
      // The first marker two letters before the end: its last letters
      // must be one of its endings.
      {"isompaä", 0},  {"isompai", kNo},
      // Three letters after the first marker that are none of its endings:
      // no other reading is tried.
      {"isompaat", kNo},
      // No marker letter fourth or fifth from the end; too short; a stem
      // of one vowel group.
      {"talossa", kNo}, {"mpaa", kNo},   {"ompaa", kNo},
  };
  for (const Case& c : cases) {
    prepare(std::string(c.word) + "/nounadj |", "1");
    mark_letters();
    EXPECT_EQ(on_word("is_comparative_nounadj", 0), c.rc) << c.word;
  }
  // Only a noun or adjective.
  prepare("isompaa/verb |", "1");
  mark_letters();
  EXPECT_EQ(on_word("is_comparative_nounadj", 0), kNo);
}

TEST_F(PhraseStress, ThePhrasePassFindsTheNucleusAndGivesItTheToneOfThePhrase) {
  // The chain lowers the verb before its adverb; the last word is the
  // nucleus; the early focus takes the tone down, and the nucleus takes
  // the low accent.
  prepare("minäkin/pro tulen/verb nopeasti/adv |", "-1 1 1", "", "nuc_tone=H");
  no_accents();
  mark_letters();
  set_ptr("sentence_origin", start(0));
  EXPECT_EQ(on_phrase("adjust_words_in_phrase"), 0);
  EXPECT_EQ(levels(), "2 0 2");
  EXPECT_EQ(accents(), "lhs undefined l");
  EXPECT_EQ(phrase_field("nuc_tone"), "L");
}

}  // namespace
}  // namespace fifi_phrase_stress_test
