// The German phrase-stress driver, the nuclear accent and the accents
// around it on small charts: words laid with their categories, stress
// levels and annotations, phrases with their tones, and one rule of the
// pass called on a phrase. The word rules of the chains are reached by
// name; those not built yet name themselves on the error log, in the order
// the driver asks them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

// The file's own names: the tests of a folder are compiled together.
namespace stress_driver_test {
namespace {

class StressDriver : public dede61_test::GermanChart {
 protected:
  // Lays the phrases (GermanChart::lay_words: words written
  // "letters/category/subcat/level/annotation/reproc", "-" leaving a part
  // at its default, a level 0); every phrase gets the tone and type, every
  // word an undefined accent.
  void lay(const std::string& text, const char* tone = "H", const char* type = ".") {
    phrases_.clear();
    for (const auto& [first, last] : lay_words(text, 0)) phrases_.push_back({left(first), right(last)});
    for (int k = 0; k < static_cast<int>(chart_tokens("word").size()); ++k) set_word(k, "acc_valu", "undefined");
    for (uint32_t t : chart_tokens("inton_phr")) {
      set_field(t, "inton_phr", "nuc_tone", value("inton_phr", "nuc_tone", tone));
      set_field(t, "inton_phr", "type", value("inton_phr", "type", type));
    }
  }
  void set_field(uint32_t token, const char* s, const char* field, int32_t v) {
    const rvm_stream_decl& d = streams()[stream(s)];
    const int f = rvm::field_number(manifest(), s, field);
    ASSERT_GE(v, 0) << s << "." << field;
    unsigned char* data = rvm::tok_data(token) + d.field_offsets[f];
    if (d.fields[f].type == rvm::kTypeShort)
      pvv::store<int16_t>(data, static_cast<int16_t>(v));
    else
      *data = static_cast<unsigned char>(v);
  }
  int16_t level(int k) const { return static_cast<int16_t>(token_field("word", k, "stress_level")); }
  std::string name_of(const char* s, std::size_t k, const char* field) const {
    const int32_t v = token_field(s, k, field);
    const rvm_stream_decl& d = streams()[stream(s)];
    return v < 0 ? "?" : d.fields[rvm::field_number(manifest(), s, field)].value_names[v];
  }
  // A phrase rule run on phrase k's ends (and two more pointer cells for
  // the nucleus rules) as a run of its own; the error log's lines
  // meanwhile are kept in log_.
  int32_t on_phrase(const char* rule, std::size_t k = 0) {
    rvm::new_run(in_);
    log();
    const int32_t rc = run(rule, ptr_cell(0, phrases_[k].first), ptr_cell(1, phrases_[k].second));
    log_ = log();
    return rc;
  }
  int32_t on_nucleus(const char* rule, uint32_t nucleus_start, uint32_t nucleus_end, std::size_t k = 0) {
    rvm::new_run(in_);
    log();
    const int32_t rc = run(rule, ptr_cell(0, phrases_[k].first), ptr_cell(1, phrases_[k].second),
                           ptr_cell(2, nucleus_start), ptr_cell(3, nucleus_end));
    log_ = log();
    return rc;
  }
  uint32_t cell_ptr(int i) const { return pvv::load<uint32_t>(cells_ + 8 * i, 4); }
  // The rules not built yet that the last run named, in order.
  std::vector<std::string> unbuilt() const {
    std::vector<std::string> out;
    std::istringstream in(log_);
    const std::string lead = "dede61: the rule ", tail = " is not built yet";
    for (std::string line; std::getline(in, line);) {
      const std::size_t a = line.find(lead), b = line.find(tail);
      if (a != std::string::npos && b != std::string::npos) out.push_back(line.substr(a + lead.size(), b - a - lead.size()));
    }
    return out;
  }
  std::vector<std::pair<uint32_t, uint32_t>> phrases_;
  std::string log_;
};

// A one-word phrase is settled by its tone alone and never reaches the
// word rules; a longer phrase of tone noneZero loses every stress above 0
// (a negative level stays), also without the word rules.
TEST_F(StressDriver, OneWordAndNoneZeroPhrasesAreSettledWithoutTheWordRules) {
  struct Case {
    const char* words;
    const char* tone;
    const char* levels;
  };
  const Case cases[] = {
      {"Haus/noun/-/-1", "none", "0"},     {"Haus/noun/-/2", "none", "2"},
      {"Haus/noun/-/-1", "noneZero", "0"}, {"Haus/noun/-/2", "noneZero", "0"},
      {"Haus/noun/-/2", "H", "2"},         {"Haus/noun/-/-1", "L", "-1"},
      {"Haus/noun/-/2/str", "noneZero", "2"},
      {"das/det/def/-1 alte/adj/-/1 Haus/noun/-/2", "noneZero", "-1 0 0"},
  };
  for (const Case& c : cases) {
    lay(c.words, c.tone);
    EXPECT_EQ(on_phrase("adjust_word_stress"), 0) << c.words << " " << c.tone;
    EXPECT_EQ(levels(), c.levels) << c.words << " " << c.tone;
    EXPECT_TRUE(unbuilt().empty()) << c.words << " " << c.tone << ": " << log_;
  }
}

// The walk runs from the phrase's last word to its first, after the
// deaccented adverbs have had their pass, and reads each word's level when
// its turn comes: a possessive that ends the phrase raises the possessive
// two words before it, which then is a stressed word and asks the
// content-word rules. A phrase of tone none runs its word rules too. Every
// rule the walk asks is built.
TEST_F(StressDriver, TheWalkAsksEachWordsListInOrderFromThePhrasesEnd) {
  for (const char* tone : {"H", "none"}) {
    lay("deins/det/pos/0 und/conj/coord/0 meins/det/pos/0", tone);
    EXPECT_EQ(on_phrase("adjust_word_stress"), 0);
    EXPECT_EQ(levels(), "1 0 1") << tone;
    EXPECT_TRUE(unbuilt().empty()) << tone << ": " << log_;
  }
}

// The default nucleus is the phrase's last word; the language's rules may
// move it (asked only when the phrase has a word before the nucleus), and
// the marking takes the nearest word that can carry it. A phrase without a
// nuclear tone has no nucleus and the pointers stay as they came.
TEST_F(StressDriver, TheNucleusIsTheLastWordThatCanCarryIt) {
  lay("ich/pro/subj/0 habe/verb/hav/0 das/det/def/-1 Buch/noun/-/1 gelesen/verb/-/0 |"
      " Haus/noun/-/0");
  EXPECT_EQ(on_nucleus("get_nuclear_accent", 0, 0), 0);
  EXPECT_TRUE(unbuilt().empty()) << log_;
  EXPECT_EQ(cell_ptr(2), left(3));
  EXPECT_EQ(cell_ptr(3), right(3));
  EXPECT_EQ(levels(), "0 0 -1 2 0 0");
  EXPECT_EQ(on_nucleus("get_nuclear_accent", 0, 0, 1), 0);
  EXPECT_TRUE(unbuilt().empty()) << log_;
  EXPECT_EQ(cell_ptr(2), left(5));
  EXPECT_EQ(level(5), 2);
  for (const char* tone : {"none", "noneZero"}) {
    lay("das/det/def/-1 Buch/noun/-/1", tone);
    EXPECT_NE(on_nucleus("get_nuclear_accent", 0, 0), 0) << tone;
    EXPECT_EQ(cell_ptr(2), 0u) << tone;
    EXPECT_EQ(cell_ptr(3), 0u) << tone;
    EXPECT_EQ(levels(), "-1 1") << tone;
  }
}

// The marking's ladder, nearest word to the phrase's end first: a word at
// the nucleus level or above as it is; else a stressed word raised to 2,
// past a user's stress annotation; else an unstressed word the user did
// not stress; else any word the user did not stress; else the phrase gets
// the tone none.
TEST_F(StressDriver, TheNucleusLadder) {
  struct Case {
    const char* words;
    int nucleus;  // -1: none
    const char* levels;
  };
  const Case cases[] = {
      {"Anna/noun/-/3 kommt/verb/-/1 heute/adv/-/1", 0, "3 1 1"},
      {"Anna/noun/-/1/str kommt/verb/-/0 es/pro/-/0/str", 0, "2 0 0"},
      {"Anna/noun/-/-1 kommt/verb/-/0 es/pro/-/0/str", 1, "-1 2 0"},
      {"Anna/noun/-/-1 kommt/verb/-/-2/str es/pro/-/0/str_acc", 0, "2 -2 0"},
      {"kommt/verb/-/-2/str es/pro/-/0/str_acc", -1, "-2 0"},
  };
  for (const Case& c : cases) {
    lay(c.words);
    const uint32_t end = phrases_[0].second;
    EXPECT_EQ(on_nucleus("mark_nuclear_accent", 0, end), 0) << c.words;
    EXPECT_EQ(levels(), c.levels) << c.words;
    if (c.nucleus >= 0) {
      EXPECT_EQ(cell_ptr(2), left(c.nucleus)) << c.words;
      EXPECT_EQ(cell_ptr(3), right(c.nucleus)) << c.words;
      EXPECT_EQ(name_of("inton_phr", 0, "nuc_tone"), "H") << c.words;
    } else {
      EXPECT_EQ(name_of("inton_phr", 0, "nuc_tone"), "none") << c.words;
      EXPECT_EQ(cell_ptr(2), 0u) << c.words;
    }
  }
}

// Around the nucleus: an emphasised nucleus takes the stress of the word
// before it (across one unstressed word), one above the emphasis also of
// the run before that but the phrase's first word; in a question the
// stressed word before the nucleus gives way; no word after it keeps a
// stress the user did not give it; the nucleus takes its accent from the
// tone unless the user gave one.
TEST_F(StressDriver, TheAccentsAroundTheNucleus) {
  struct Case {
    const char* words;
    int nucleus;
    const char* tone;
    const char* type;
    const char* levels;
    const char* accent;
  };
  const Case cases[] = {
      {"sehr/adv/-/1 gut/adj/-/2 heute/adv/-/1", 1, "H", ".", "1 2 0", "h"},
      {"ein/det/indef/1 sehr/adv/-/1 gut/adj/-/3", 2, "L", ".", "1 0 3", "l"},
      {"ein/det/indef/1 sehr/adv/-/0 gut/adj/-/3", 2, "LSH", ".", "0 0 3", "lsh"},
      {"ein/det/indef/1 sehr/adv/-/2 gut/adj/-/3", 2, "HLS", ".", "1 2 3", "hls"},
      {"ja/adv/-/1 ein/det/indef/1 ganz/adv/-/1 sehr/adv/-/1 gut/adj/-/4", 4, "HSL", ".", "1 0 0 0 4", "hsl"},
      {"ich/pro/-/2 ein/det/indef/1 ganz/adv/-/1 sehr/adv/-/1 gut/adj/-/4", 4, "H", ".", "2 0 0 0 4", "h"},
      {"kommst/verb/-/1 du/pro/-/2", 1, "LHS", "?", "0 2", "lhs"},
      {"kommst/verb/-/1/str du/pro/-/2", 1, "H", "?", "1 2", "h"},
      {"Anna/noun/-/2 kommt/verb/-/1/str heute/adv/-/1 nicht/adv/-/-1", 0, "smH", ".", "2 1 0 -1", "undefined"},
      {"Anna/noun/-/2/acc kommt/verb/-/1", 0, "H", ".", "2 0", "undefined"},
  };
  for (const Case& c : cases) {
    lay(c.words, c.tone, c.type);
    EXPECT_EQ(on_nucleus("adjust_accents", left(c.nucleus), right(c.nucleus)), 0) << c.words;
    EXPECT_EQ(levels(), c.levels) << c.words;
    EXPECT_EQ(name_of("word", static_cast<std::size_t>(c.nucleus), "acc_valu"), c.accent) << c.words;
  }
  // No nuclear tone: nothing changes and the rule fails; no nucleus word:
  // nothing changes and it succeeds.
  lay("Anna/noun/-/2 kommt/verb/-/1", "none");
  EXPECT_NE(on_nucleus("adjust_accents", left(0), right(0)), 0);
  EXPECT_EQ(levels(), "2 1");
  lay("Anna/noun/-/2 kommt/verb/-/1");
  EXPECT_EQ(on_nucleus("adjust_accents", 0, 0), 0);
  EXPECT_EQ(levels(), "2 1");
}

// demote_word lowers only a word above the level, and a word the user
// stressed keeps its level though the rule succeeds.
TEST_F(StressDriver, DemotingLowersOnlyWordsAboveTheLevel) {
  lay("Anna/noun/-/2 kommt/verb/-/0 heute/adv/-/1/str");
  const auto demote = [&](int k) { return run("demote_word", ptr_cell(0, left(k)), short_cell(1, 0)); };
  EXPECT_EQ(demote(0), 0);
  EXPECT_NE(demote(1), 0);
  EXPECT_EQ(demote(2), 0);
  EXPECT_EQ(levels(), "0 0 1");
}

// The whole pass on a phrase: the word rules, the nucleus, the accents
// around it and the ordinal runs, each handed over once as a whole (the
// second at the phrase's end).
TEST_F(StressDriver, ThePassOverAPhrase) {
  lay("am/prep/-/-1 dritte/noun_adj/num/1/-/case Mai/noun/-/1 kommt/verb/-/1 er/pro/-/0 zum/prep/-/-1"
      " vierte/noun_adj/num/1/-/case hundert/noun_adj/num/1/-/case");
  EXPECT_EQ(on_phrase("adjust_words_in_phrase"), 0);
  // The light verb loses its stress; the last number word is the nucleus.
  EXPECT_EQ(levels(), "-1 1 1 0 0 -1 1 2");
  EXPECT_EQ(name_of("word", 7, "acc_valu"), "h");
  EXPECT_EQ(letters(), "am dritten Mai kommt er zum vierte hundertn");
}

// An ordinal the text stage leaves without its case ending takes it from
// the word before it and the noun after it, through the whole road: none
// after a word that asks for none, -en before a date at the phrase's
// start, after am, zum, beim, an article in -em, -en or -es, and after a
// der-word or an ein-word in -er before a feminine noun or a plural; the
// noun's own gender's -er or -es where no article shows the case.
TEST_F(StressDriver, OrdinalsTakeTheirCaseEnding) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"Am 3. Mai kommt er.", "am dritten mai kommt er"},
      {"Der 3. Mai ist schön.", "der dritte mai ist sch\xf6n"},
      {"3. Mai.", "dritten mai"},
      {"Er kam zum 1. Mal.", "er kam zum ersten mal"},
      {"Er kam beim 2. Mal.", "er kam beim zweiten mal"},
      {"Er kam ins 3. Jahr.", "er kam ins dritte jahr"},
      {"Das Ende des 2. Weltkriegs kam.", "das ende des zweiten weltkriegs kam"},
      {"Der 2. Weltkrieg endete.", "der zweite weltkrieg endete"},
      {"Er kam in der 3. Runde.", "er kam in der dritten runde"},
      {"Sie kam in der 3. Ausgabe.", "sie kam in der dritten ausgabe"},
      {"Sie kam in der 2. Nacht.", "sie kam in der zweiten nacht"},
      {"Er kam nach der 4. Abstimmung.", "er kam nach der vierten abstimmung"},
      {"Er kam nach der 2. Wiederholung.", "er kam nach der zweiten wiederholung"},
      {"Er kam auf der 3. Seite.", "er kam auf der dritten seite"},
      {"Er kam in der 2. Ausstellung.", "er kam in der zweiten ausstellung"},
      {"Der 2. Wagen kam.", "der zweite wagen kam"},
      {"Er sah der 2. Lehrerin zu.", "er sah der zweiten lehrerin zu"},
      {"Er sprach mit ihrer 2. Frau.", "er sprach mit ihrer zweiten frau"},
      {"Er hat einen 2. Versuch.", "er hat einen zweiten versuch"},
      {"Er wurde 3. in der Wertung.", "er wurde dritte in der wertung"},
      // A singular form of sein, werden or bleiben before a noun without
      // article: a nominative, the ending the noun's gender asks for.
      {"Er war 3. Sieger.", "er war dritter sieger"},
      {"Sie wurde 2. Siegerin.", "sie wurde zweite siegerin"},
      {"Es ist 3. Kapitel.", "es ist drittes kapitel"},
      {"Heute ist 1. Mai.", "heute ist erster mai"},
      {"Er ist der 3. Sieger.", "er ist der dritte sieger"},
      {"Ab 1. Januar gilt das.", "ab ersten januar gilt das"},
      {"Wegen 2. Weltkriegs.", "wegen zweiten weltkriegs"},
      // A feminine by its final -e, a weak masculine that ends so too, and
      // a demonstrative in -em.
      {"Er kam in der 2. Kirche.", "er kam in der zweiten kirche"},
      {"Der 2. Name kam.", "der zweite name kam"},
      {"An diesem 2. Abend kam er.", "an diesem zweiten abend kam er"},
      // Feminines whose shape neither test reads, known by their stem: in
      // -tion after der, without a suffix after an ein-word in -er.
      {"Er kam in der 3. Lektion.", "er kam in der dritten lektion"},
      // A feminine the root dictionary keeps whole, which the compound
      // search would otherwise cut into two roots (par, tei).
      {"Er war in der 2. Partei.", "er war in der zweiten partei"},
      {"Er sprach mit seiner 2. Tochter.", "er sprach mit seiner zweiten tochter"},
      // A feminine in -er, which the suffix test reads as a masculine's.
      {"Die Tür einer 2. Kammer klemmt.", "die t\xfc" "r einer zweiten kammer klemmt"},
      {"Die H\xf6he einer 2. Mauer kam.", "die h\xf6he einer zweiten mauer kam"},
      // After an ein-word in -er with no preposition before it, the
      // noun's gender decides: a feminine the list knows, one in -ung; a
      // feminine -in after a der-word, from a stem that takes it.
      {"Die Bürger einer 2. Stadt kamen.", "die b\xfc" "rger einer zweiten stadt kamen"},
      {"Das Ende einer 3. Regierung kam.", "das ende einer dritten regierung kam"},
      // Or one its suffix shows, none of them listed: -keit, -ei, -ik, and
      // the prefix ge-.
      {"Der Beginn einer 2. M\xf6glichkeit kam.", "der beginn einer zweiten m\xf6glichkeit kam"},
      {"Der Duft einer 2. B\xe4" "ckerei kam.", "der duft einer zweiten b\xe4" "ckerei kam"},
      {"Der Bau einer 2. Fabrik kam.", "der bau einer zweiten fabrik kam"},
      {"Die Wahl einer 2. Gemeinde kam.", "die wahl einer zweiten gemeinde kam"},
      // After a preposition such a word is a dative or a genitive: -en
      // whatever the noun looks like (Leiter's -er, a masculine's).
      {"Er stand auf einer 2. Leiter.", "er stand auf einer zweiten leiter"},
      {"Wegen einer 3. Mahnung zahlte er.", "wegen einer dritten mahnung zahlte er"},
      {"Es geschah bei der 2. Freundin.", "es geschah bei der zweiten freundin"},
      {"Das Buch der 2. Autorin kam.", "das buch der zweiten autorin kam"},
      {"Der Sieg der 2. Heldin kam.", "der sieg der zweiten heldin kam"},
      // A plural after a der-word is a genitive plural, whose -en the
      // noun's gender does not change: a feminine's in -en (its morphs
      // klass-en, where no lone -n stands at a boundary), one with umlaut,
      // and a masculine's, which the singular after der would leave bare.
      {"Die Lehrer der 3. Gruppen kamen.", "die lehrer der dritten gruppen kamen"},
      {"Die Bewohner der 2. Städte kamen.", "die bewohner der zweiten st\xe4" "dte kamen"},
      {"Das Ende der 1. Tage kam.", "das ende der ersten tage kam"},
      // After die a plural takes -en, a singular none.
      {"Die 2. Gruppen kamen.", "die zweiten gruppen kamen"},
      {"Die 2. Gruppe kam.", "die zweite gruppe kam"},
      // A noun in -en after die is a plural, listed or not.
      {"Die 3. Experten und die 2. Bedingungen kamen.", "die dritten experten und die zweiten bedingungen kamen"},
      // A der-word in -es is a neuter's nominative or accusative, a
      // genitive before a noun in -s.
      {"Jedes 4. Haus brennt.", "jedes vierte haus brennt"},
      {"Zu Beginn jedes 2. Monats zahlt er.", "zu beginn jedes zweiten monats zahlt er"},
      // After an ein-word without ending, with no word before it and after
      // als, the ordinal shows the noun's case and gender itself: a neuter
      // listed or known by its diminutive suffix, a masculine, a feminine
      // (a date with no word before it keeps -en: 3. Mai, above).
      {"Er fand ein 2. Zimmer.", "er fand ein zweites zimmer"},
      {"Ihr 2. H\xe4uschen kam.", "ihr zweites h\xe4uschen kam"},
      {"Sein 3. Film kam.", "sein dritter film kam"},
      {"Er gab ihr 2. Kinder.", "er gab ihr zweite kinder"},
      {"Er sah ihr 2. Treffen.", "er sah ihr zweites treffen"},
      {"1. Sieg f\xfcr Rom.", "erster sieg f\xfcr rom"},
      {"2. Spiel f\xfcr Rom.", "zweites spiel f\xfcr rom"},
      {"2. Runde f\xfcr Rom.", "zweite runde f\xfcr rom"},
      {"2. Antwort f\xfcr Rom.", "zweite antwort f\xfcr rom"},
      {"Sie kam als 1. Frau an.", "sie kam als erste frau an"},
      {"Er kam als 2. Sieger an.", "er kam als zweiter sieger an"},
      // A noun is looked up as the analysis leaves it, its prefix or
      // particle taken off (ge-bäude, an-schaffung); a form two genders'
      // nouns leave (such of Besuch and Gesuch) is in neither set, and the
      // masculine's default stands.
      {"Er fand ein 2. Geb\xe4ude.", "er fand ein zweites geb\xe4ude"},
      {"Die Kosten der 2. Anschaffung kamen.", "die kosten der zweiten anschaffung kamen"},
      {"Sein 2. Besuch kam.", "sein zweiter besuch kam"},
      // An adjective after the ordinal has the ending the ordinal takes.
      {"Ein 2. kleiner Hund kam.", "ein zweiter kleiner hund kam"},
      {"Der 2. kleine Hund kam.", "der zweite kleine hund kam"},
      // A loan's feminine suffix the analysis leaves inside its root.
      {"Die Wirkung einer 2. Tablette kam.", "die wirkung einer zweiten tablette kam"},
      {"Die Grenze einer 2. Toleranz kam.", "die grenze einer zweiten toleranz kam"},
      // A spelled abbreviation is a noun whose letters' names show nothing
      // (eff ends like no ending, ess like a plural's -s).
      {"Der 1. FC K\xf6ln spielt heute.", "der erste eff zeh k\xf6ln spielt heute"},
      {"Heute spielt der 1. SC.", "heute spielt der erste ess zeh"},
      {"Das Spiel des 1. FC K\xf6ln kam.", "das spiel des ersten eff zeh k\xf6ln kam"},
      {"1. FC K\xf6ln gewinnt.", "erster eff zeh k\xf6ln gewinnt"},
      // A number whose period ends the sentence is a day after an article
      // or am, zum and their kin, and a cardinal elsewhere.
      {"Heute ist der 3.", "heute ist der dritte"},
      {"Wir kamen am 15.", "wir kamen am f\xfcnfzehnten"},
      {"Er kam um 3.", "er kam um drei"},
      {"Er wohnt in Haus 3.", "er wohnt in haus drei"},
  };
  for (const auto& c : cases) {
    GermanChart::TearDown();
    SetUp();
    read_sentence(dede61_test::windows_1252(c.text).c_str());
    EXPECT_EQ(words(), dede61_test::windows_1252(c.words)) << c.text;
  }
  // At the phrase's end after a word that decides nothing: no ending.
  lay("er/pro/-/-1 wurde/aux/be/-1 dritte/noun_adj/num/1/-/case");
  on_phrase("adjust_numbers");
  EXPECT_EQ(letters(), "er wurde dritte");
  // An inflected adjective before the ordinal gives it its own ending.
  lay("mit/prep/-/-1 gro\xdf" "em/-/-/1 dritte/noun_adj/num/1/-/case Abstand/noun/-/1");
  on_phrase("adjust_numbers");
  EXPECT_EQ(letters(), "mit gro\xdf" "em drittem Abstand");
  // When the words on both sides are undeclined words of no category, the
  // one after the ordinal decides first: its -es, its -er, or none of the
  // four endings (-en). An adjective after the ordinal gives it its own
  // ending, after a der-word or a bare preposition too.
  const struct {
    const char* words;
    const char* letters;
  } around[] = {
      {"mit/prep/-/-1 gro\xdf" "em/-/-/1 dritte/noun_adj/num/1/-/case kleines/-/-/1 Haus/noun/-/1",
       "mit gro\xdf" "em drittes kleines Haus"},
      {"mit/prep/-/-1 gro\xdf" "em/-/-/1 dritte/noun_adj/num/1/-/case kleiner/-/-/1 Hund/noun/-/1",
       "mit gro\xdf" "em dritter kleiner Hund"},
      {"mit/prep/-/-1 gro\xdf" "em/-/-/1 dritte/noun_adj/num/1/-/case kleine/-/-/1 Hand/noun/-/1",
       "mit gro\xdf" "em dritten kleine Hand"},
      {"in/prep/-/-1 der/det/def/-1 dritte/noun_adj/num/1/-/case kleinen/adj/-/1 Gasse/noun/-/1",
       "in der dritten kleinen Gasse"},
      // An adjective the dictionary leaves open between adjective and verb
      // counts as one (the ordinal had no ending after der).
      {"in/prep/-/-1 der/det/def/-1 dritte/noun_adj/num/1/-/case neuen/adj_verb/-/1 Gasse/noun/-/1",
       "in der dritten neuen Gasse"},
      {"wegen/prep/-/-1 dritte/noun_adj/num/1/-/case kleinen/adj/-/1 Fehlers/noun/-/1",
       "wegen dritten kleinen Fehlers"},
  };
  for (const auto& c : around) {
    lay(c.words);
    on_phrase("adjust_numbers");
    EXPECT_EQ(letters(), c.letters) << c.words;
  }
}

// Long phrases and phrases of function words only: the pass ends, every
// word keeps a level and the phrase one nucleus.
TEST_F(StressDriver, EveryPhraseEndsWithOneNucleus) {
  // As many words as the fixture reads back (it reads 200 tokens at most).
  std::string many;
  for (int k = 0; k < 190; ++k) many += (k % 3 == 0 ? "der/det/def/-1 " : "Wort/noun/-/1 ");
  lay(many);
  ASSERT_EQ(chart_tokens("word").size(), 190u);
  EXPECT_EQ(on_phrase("adjust_words_in_phrase"), 0);
  const std::string levels_after = levels();
  EXPECT_EQ(std::count(levels_after.begin(), levels_after.end(), '2'), 1);
  EXPECT_EQ(level(188), 2);
  for (const char* text : {"Das ist es.", "Er ist da, ist er es?"}) {
    GermanChart::TearDown();
    SetUp();
    read_sentence(dede61_test::windows_1252(text).c_str());
    int nuclei = 0;
    for (std::size_t k = 0; k < chart_tokens("word").size(); ++k) nuclei += level(static_cast<int>(k)) == 2;
    EXPECT_EQ(static_cast<std::size_t>(nuclei), chart_tokens("inton_phr").size()) << text << ": " << levels();
  }
}

}  // namespace
}  // namespace stress_driver_test
