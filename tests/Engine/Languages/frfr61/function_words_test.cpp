// The French function words, number and the deciders of the category
// passes on prepared word charts: the words of a phrase with the fields the
// tagging would have given them, the rule run on one word, and the fields
// it leaves. Texts are written in UTF-8 and laid in Windows-1252.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/windows_1252.h"
#include "tests/Engine/Languages/common/word_chart_text.h"

namespace function_words_test {
namespace {

using French = program_test::Of<0x30000>;
using program_test::windows_1252;

constexpr const char* kFields[] = {"category", "cat2", "cat3", "number", "clitic"};

class WordChart : public program_test::ProgramOf<French> {
 protected:
  // Lays the phrase: words written "letters/category/cat2/cat3/number/
  // clitic" (a part left out or "-" keeps the default: undef, non, no,
  // nonapp, not), a "|" closing an intonation phrase. A hyphen written
  // before a word stands in the blank's place (donne-leur), a quote around
  // it quotes it. The major phrase spans them all; the pass is the first.
  void lay(const std::string& text) {
    rvm::LangScope scope(program_->lang);
    initrvm(in_, 0, nullptr);
    const program_test::ChartText laid = program_test::chart_text(text, [](program_test::ChartWord&) {});
    const std::vector<program_test::ChartWord>& ws = laid.words;
    insert_text(rvm::chart(in_)->start_mark, rvm::chart(in_)->end_mark, laid.letters.c_str());
    for (const program_test::ChartWord& w : ws) insert_word(mark_after("inp", w.from), mark_after("inp", w.to));
    int first = 0;
    for (std::size_t k = 0; k < ws.size(); ++k) {
      for (std::size_t f = 0; f < 5; ++f)
        if (f + 1 < ws[k].parts.size() && ws[k].parts[f + 1] != "-")
          set_word(static_cast<int>(k), kFields[f], ws[k].parts[f + 1]);
      if (ws[k].closes || k + 1 == ws.size()) {
        insert_short("inton_phr", left(first), right(static_cast<int>(k)), 1);
        first = static_cast<int>(k) + 1;
      }
    }
    set_ptr("phrase_start", left(0));
    set_ptr("phrase_end", right(static_cast<int>(ws.size()) - 1));
    set_global("disambig_pass", 1);
  }
  uint32_t left(int k) const { return rvm::tok_left(chart_tokens("word")[static_cast<std::size_t>(k)]); }
  uint32_t right(int k) const { return rvm::tok_right(chart_tokens("word")[static_cast<std::size_t>(k)]); }
  void set_word(int k, const char* field, const std::string& v) {
    const int code = value("word", field, v.c_str());
    ASSERT_GE(code, 0) << field << "=" << v;
    const int f = rvm::field_number(manifest(), "word", field);
    rvm::tok_data(chart_tokens("word")[static_cast<std::size_t>(k)])[streams()[stream("word")].field_offsets[f]] =
        static_cast<unsigned char>(code);
  }
  std::string name_of(int k, const char* field) const {
    const int f = rvm::field_number(manifest(), "word", field);
    const rvm_stream_decl& d = streams()[stream("word")];
    const unsigned char* data = rvm::tok_data(chart_tokens("word")[static_cast<std::size_t>(k)]);
    return d.fields[f].value_names[data[d.field_offsets[f]]];
  }
  // Word k's fields as the charts write them, the defaults left out:
  // "pro/obj", "nounadj/noun/sg".
  std::string reading(int k) const {
    static const char* defaults[] = {"", "non", "no", "nonapp", "not"};
    std::string out = name_of(k, "category");
    for (std::size_t f = 1; f < 5; ++f)
      if (const std::string v = name_of(k, kFields[f]); v != defaults[f]) out += "/" + v;
    return out;
  }
  int16_t stress(int k) const {
    const int f = rvm::field_number(manifest(), "word", "stress_level");
    return pvv::load<int16_t>(rvm::tok_data(chart_tokens("word")[static_cast<std::size_t>(k)]) +
                              streams()[stream("word")].field_offsets[f]);
  }
  // A rule on word k's edges.
  int32_t on_word(const char* rule, int k) { return run_quietly(rule, ptr_cell(0, left(k)), ptr_cell(1, right(k))); }
};

struct Case {
  const char* phrase;
  int word;
  const char* reading;
};

class FunctionWords : public WordChart {
 protected:
  void readings(const char* rule, std::initializer_list<Case> cases, int pass = 1) {
    for (const Case& c : cases) {
      lay(c.phrase);
      set_global("disambig_pass", static_cast<int16_t>(pass));
      on_word(rule, c.word);
      EXPECT_EQ(reading(c.word), c.reading) << rule << ": " << c.phrase << " (pass " << pass << ")";
    }
  }
};

// The function-word hook tags a word of the markers' sets, and only those:
// the content words and a quoted word are left to the rest of the pass.
TEST_F(FunctionWords, TheMarkersTagTheClosedClassesByTheirSets) {
  const Case tagged[] = {
      {"après", 0, "prep"},
      {"dans", 0, "prep"},
      {"lorsque", 0, "conj/subord"},
      {"quand", 0, "conj/subord"},
      // The lequel family reads its number; quiconque does not; dont asks
      // no question.
      {"lesquelles", 0, "relpro/wh/pl"},
      {"laquelle", 0, "relpro/wh/sg"},
      {"quiconque", 0, "relpro/wh"},
      {"dont", 0, "relpro"},
      {"qui", 0, "relpro/wh"},
      // Only ce itself is ce; wh-adjectives are determiners of the
      // noun/adjective class.
      {"ce", 0, "dem/ce/det/sg"},
      {"cette", 0, "dem/det/sg"},
      {"ces", 0, "dem/det/pl"},
      {"quelles", 0, "nounadj/det/pl"},
      // Pronouns: disjunctive unless chacun or aucun's ending; elle and
      // lui are the disjunctive subject and object; possessive
      // determiners are det, possessive pronouns nothing more; se is
      // either number by its shape.
      {"moi", 0, "pro/disj/sg"},
      {"chacune", 0, "pro/sg"},
      {"aucun", 0, "pro/sg"},
      {"il", 0, "pro/subj/sg"},
      {"elles", 0, "pro/subj/disj/pl"},
      {"lui", 0, "pro/obj/disj/sg"},
      {"me", 0, "pro/obj/sg"},
      {"se", 0, "pro/obj/ambig"},
      {"vous", 0, "pro/subj_obj/disj/ambig"},
      {"mes", 0, "pro/poss/det/pl"},
      {"leurs", 0, "pro/poss_nom/pl"},
  };
  for (const Case& c : tagged) {
    lay(c.phrase);
    EXPECT_EQ(run("mark_function_word", ptr_cell(0, left(0)), ptr_cell(1, 0), ptr_cell(2, 0), ptr_cell(3, right(0))),
              0)
        << c.phrase;
    EXPECT_EQ(reading(0), c.reading) << c.phrase;
  }
  for (const char* other : {"maison", "\"dans\"", "le", "son", "car"}) {
    lay(other);
    EXPECT_EQ(run("fren_funct_words", ptr_cell(0, left(0)), ptr_cell(1, right(0))), pvv::kRuleFailed) << other;
    EXPECT_EQ(reading(0), "undef") << other;
  }
  // Another language's pass goes on as if the hook had tagged the word.
  lay("dans");
  set_global("language", 1);
  EXPECT_EQ(run("mark_function_word", ptr_cell(0, left(0)), ptr_cell(1, 0), ptr_cell(2, 0), ptr_cell(3, right(0))), 0);
  EXPECT_EQ(reading(0), "undef");
}

// The stress each marker hands back: kept by the stressed sets and the
// pronouns of the stress-keeping initial, -1 otherwise; a failing marker
// hands nothing back.
TEST_F(FunctionWords, EachMarkerHandsBackTheStressItWants) {
  struct Stress {
    const char* rule;
    const char* word;
    int32_t rc;
    int16_t stress;
  };
  const Stress cases[] = {
      {"mark_fren_prepositions", "avant", 0, 7},        {"mark_fren_prepositions", "sur", 0, -1},
      {"mark_fren_prepositions", "maison", pvv::kRuleFailed, 7},
      {"mark_fren_conjunctions", "puisque", 0, 7},      {"mark_fren_conjunctions", "quand", 0, -1},
      {"mark_fren_relative_pronouns", "duquel", 0, 7},  {"mark_fren_relative_pronouns", "où", 0, -1},
      {"mark_fren_pronouns", "chacun", 0, 7},           {"mark_fren_pronouns", "moi", 0, -1},
      {"mark_fren_pronouns", "nos", 0, -1},             {"mark_fren_pronouns", "avant", pvv::kRuleFailed, 7},
  };
  for (const Stress& c : cases) {
    lay(c.word);
    EXPECT_EQ(run(c.rule, ptr_cell(0, left(0)), ptr_cell(1, right(0)), short_cell(2, 7)), c.rc)
        << c.rule << " " << c.word;
    EXPECT_EQ(cell_value(2), c.stress) << c.rule << " " << c.word;
  }
}

// The tagger gives a destressed function word -1, a demonstrative and a
// wh-adjective too, but not when the word is alone in its major phrase.
TEST_F(FunctionWords, ADestressedFunctionWordKeepsItsStressAloneInItsPhrase) {
  const int64_t unwritten = rvm::unwritten_rule_runs();
  lay("ce");
  EXPECT_EQ(run("fren_funct_words", ptr_cell(0, left(0)), ptr_cell(1, right(0))), 0);
  EXPECT_EQ(stress(0), 0);
  EXPECT_EQ(rvm::unwritten_rule_runs(), unwritten);
  lay("pour ce chat | quel livre");
  run_quietly("fren_funct_words", ptr_cell(0, left(0)), ptr_cell(1, right(0)));
  run_quietly("fren_funct_words", ptr_cell(0, left(1)), ptr_cell(1, right(1)));
  run_quietly("fren_funct_words", ptr_cell(0, left(3)), ptr_cell(1, right(3)));
  if (rvm::unwritten_rule_runs() != unwritten) GTEST_SKIP() << "not built yet: mark_word_stress";
  EXPECT_EQ(stress(0), -1);
  EXPECT_EQ(stress(1), -1);
  EXPECT_EQ(stress(3), -1);
}

// The number codes from the last letters: s plural unless a, i, o or u
// stands before it, x either number unless in -aux (not aux itself, nor
// faux, chaux, taux); anything else singular.
TEST_F(FunctionWords, TheLastLettersGiveTheNumber) {
  const std::pair<const char*, int16_t> cases[] = {
      {"chat", 1},   {"chats", 2},   {"tables", 2},   {"bras", 5}, {"avis", 5}, {"dos", 5},
      {"jus", 5},    {"voix", 5},    {"chevaux", 2},  {"aux", 5},  {"faux", 5}, {"taux", 5},
      {"s", 2},      {"a", 1},
  };
  for (const auto& [word, code] : cases) {
    lay(word);
    EXPECT_EQ(run("get_number_from_inp", ptr_cell(0, right(0)), short_cell(1, 0)), 0) << word;
    EXPECT_EQ(cell_value(1), code) << word;
  }
  // The mark: 1, 2 and 5 give sg, pl, ambig; any other code marks nothing.
  const std::pair<int16_t, const char*> marks[] = {{1, "undef/sg"}, {2, "undef/pl"}, {5, "undef/ambig"},
                                                   {3, "undef"},    {4, "undef"},    {0, "undef"}};
  for (const auto& [code, expected] : marks) {
    lay("mot");
    EXPECT_EQ(run("mark_number_from_var", ptr_cell(0, left(0)), ptr_cell(1, right(0)), short_cell(2, code)),
              code == 1 || code == 2 || code == 5 ? 0 : pvv::kRuleFailed)
        << code;
    EXPECT_EQ(reading(0), expected) << code;
  }
  lay("grands");
  EXPECT_EQ(on_word("mark_number_from_inp", 0), 0);
  EXPECT_EQ(on_word("mark_number_from_inp", 0), 0);
  EXPECT_EQ(reading(0), "undef/pl");
}

// A verb's ending: the plural ones first, then the singular; the ending's
// start is handed back. No ending, or nothing before it, fails with the
// variables as they were.
TEST_F(FunctionWords, AVerbEndingGivesTheNumberAndWhereItBegins) {
  struct Ending {
    const char* words;
    int word;
    int16_t number;
    int start;  // letters before the ending in the laid text
  };
  const Ending cases[] = {
      {"parlons", 0, 2, 4}, {"finissez", 0, 2, 6}, {"parlent", 0, 2, 4}, {"feront", 0, 2, 2},
      {"fûtes", 0, 2, 1},   {"parles", 0, 1, 4},   {"finit", 0, 1, 3},   {"aime", 0, 1, 3},
      // A one-letter a at the chart's start has nothing before it; after
      // another word it counts.
      {"il a", 1, 1, 3},
  };
  for (const Ending& c : cases) {
    lay(c.words);
    EXPECT_EQ(run("get_number_from_verb_ending", ptr_cell(0, 0), ptr_cell(1, right(c.word)), short_cell(2, 0)), 0)
        << c.words;
    EXPECT_EQ(cell_value(2), c.number) << c.words;
    EXPECT_EQ(chars_before(0), c.start) << c.words;
  }
  for (const char* none : {"a", "chou"}) {
    lay(none);
    EXPECT_EQ(run("get_number_from_verb_ending", ptr_cell(0, 0), ptr_cell(1, right(0)), short_cell(2, 9)),
              pvv::kRuleFailed)
        << none;
    EXPECT_EQ(cell_value(2), 9) << none;
  }
}

// The number of an ambiguous word from its own intonation phrase: a
// determiner before it, or one behind a prenominal adjective; else the
// next word's number.
TEST_F(FunctionWords, NumberAgreesWithTheDeterminersAround) {
  readings("disambig_number", {
      {"les/art/def/det/pl amis/nounadj/-/-/ambig", 1, "nounadj/pl"},
      {"les/art/def/det/pl grands/nounadj/prenom/-/pl bras/nounadj/-/-/ambig", 2, "nounadj/pl"},
      {"le/art/def/det/sg gros/nounadj/prenom/-/sg bras/nounadj/-/-/ambig", 2, "nounadj/sg"},
      {"mon/pro/poss/det/sg avis/nounadj/-/-/ambig", 1, "nounadj/sg"},
      {"vous/pro/subj_obj/disj/ambig êtes/verb/be/infl/pl", 0, "pro/subj_obj/disj/pl"},
      // A plural determiner two words back behind a word that is not
      // prenominal: the next word decides.
      {"les/art/def/det/pl jolis/nounadj/-/-/pl bras/nounadj/-/-/ambig fins/nounadj/-/-/pl", 2, "nounadj/pl"},
      {"les/art/def/det/pl jolis/nounadj/-/-/pl bras/nounadj/-/-/ambig", 2, "nounadj/ambig"},
      // Across an intonation phrase nothing counts.
      {"les/art/def/det/pl | amis/nounadj/-/-/ambig", 1, "nounadj/ambig"},
  });
}

// An auxiliary before a participle: tagged or spelled as one of the
// untagged forms (as and été, which the Canadian dictionary leaves without
// an auxiliary's cat2; est, which waits for the passes), across adverbs and
// particles and one inverted subject, within the phrase. vient and tient,
// which the subjunctive's -ent made auxiliaries of, are none.
TEST_F(FunctionWords, AnAuxiliaryIsFoundBeforeItsParticiple) {
  const std::pair<const char*, int32_t> cases[] = {
      {"ils/pro/subj ont/verb/hav/infl mangé", 0},
      {"ont/verb/hav/infl ils/pro/subj mangé", 0},
      {"il/pro/subj est/verb/be/infl vite/adv/ment/vp mangé", 0},
      {"as bien/adv/ment mangé", 0},
      {"été surpris", 0},
      {"est venu", 0},
      {"vient fatigué", pvv::kRuleFailed},
      {"avions/- mangé", 0},
      {"ils/pro/subj mangent/verb/lexical/infl mangé", pvv::kRuleFailed},
      {"ils/pro/subj ont/verb/hav/infl | mangé", pvv::kRuleFailed},
      {"mangé", pvv::kRuleFailed},
  };
  for (const auto& [phrase, rc] : cases) {
    lay(phrase);
    const int last = static_cast<int>(chart_tokens("word").size()) - 1;
    EXPECT_EQ(run("find_aux_before_pastpart", ptr_cell(0, left(last))), rc) << phrase;
    EXPECT_EQ(run("find_avoir_before_pastpart", ptr_cell(0, left(last))), rc) << phrase;
  }
}

// The clitic le: an object before a verb, else an article, and an untagged
// word after the article becomes a singular noun. In the first pass a le
// still without a category waits.
TEST_F(FunctionWords, TheCliticLeIsAnObjectBeforeAVerbElseAnArticle) {
  readings("det_vs_pro_clitic", {
      {"je/pro/subj le/-/le vois/verb/lexical/infl", 1, "pro/obj"},
      {"le/art/le chat/nounadj", 0, "art/le/det"},
      // The word after it counts across a phrase's edge.
      {"le/art/le | dort/verb", 0, "pro/obj"},
  });
  lay("le/art/le truc/-");
  EXPECT_EQ(on_word("det_vs_pro_clitic", 0), 0);
  EXPECT_EQ(reading(1), "nounadj/sg");
  EXPECT_EQ(ptr("next_word_start"), left(1));
  EXPECT_EQ(ptr("next_word_end"), right(1));
  // Through the subcategory step: pass 1 leaves an untagged le alone.
  readings("mark_fren_subcategory", {{"je/pro/subj le/-/le vois/verb", 1, "undef/le"}}, 1);
  readings("mark_fren_subcategory", {{"je/pro/subj le/-/le vois/verb", 1, "pro/obj"},
                                     {"je/pro/subj le/art/le vois/verb", 1, "pro/obj"}},
           2);
}

// leur and the possessive pronouns: the tests in their order, and the
// first pass's wait when nothing decides.
TEST_F(FunctionWords, APossessiveFormIsPossessiveObjectOrNoun) {
  readings("poss_vs_obj_vs_nom", {
      {"leurs/pro/poss_nom/-/pl", 0, "pro/poss/det/pl"},
      {"les/art/def/det/pl leurs/pro/poss_nom/-/pl amis/nounadj", 1, "nounadj/noun/pl"},
      {"leur/pro/poss_nom/-/sg maison/nounadj", 0, "pro/poss/det/sg"},
      {"dans/prep leur/pro/poss_nom/-/sg", 1, "pro/poss/det/sg"},
      // After pour the object tests go on: a verb follows.
      {"pour/prep leur/pro/poss_nom/-/sg parler/verb/lexical/inf", 1, "pro/obj/sg"},
      {"il/pro/subj leur/pro/poss_nom/-/sg en/pro/en donne/verb", 1, "pro/obj/sg"},
      {"donne/verb/lexical/infl -leur/pro/poss_nom/-/sg", 1, "pro/obj/sg"},
      {"le/art/def/det/sg leur/pro/poss_nom/-/sg", 1, "nounadj/noun/sg"},
      {"il/pro/subj leur/pro/poss_nom/-/sg", 1, "pro/obj/sg"},
      {"on/pro/subj | leur/pro/poss_nom/-/sg", 1, "pro/poss_nom/sg"},
  });
  readings("poss_vs_obj_vs_nom", {{"on/pro/subj | leur/pro/poss_nom/-/sg", 1, "pro/poss/det/sg"}}, 2);
}

// nous and vous: subject or object by their neighbours; after an inflected
// verb an inverted subject when the verb has its person's ending.
TEST_F(FunctionWords, NousAndVousAreSubjectOrObject) {
  readings("subj_vs_obj", {
      {"nous/pro/subj_obj vous/pro/subj_obj aimons/verb", 0, "pro/subj"},
      {"ne/-/ne nous/pro/subj_obj", 1, "pro/obj"},
      {"nous/pro/subj_obj ne/-/ne", 0, "pro/subj"},
      {"pour/prep nous/pro/subj_obj", 1, "pro/obj"},
      {"il/pro/subj nous/pro/subj_obj voit/verb/lexical/infl", 1, "pro/obj"},
      {"nous/pro/subj_obj voir/verb/lexical/inf", 0, "pro/obj"},
      {"lavons/verb/lexical/infl -nous/pro/subj_obj", 1, "pro/subj"},
      {"sommes/verb/be/infl -nous/pro/subj_obj", 1, "pro/subj"},
      {"aide/verb/lexical/infl -nous/pro/subj_obj", 1, "pro/obj"},
      {"mangez/verb/lexical/infl -vous/pro/subj_obj", 1, "pro/subj"},
      {"nous/pro/subj_obj lavons/verb/lexical/infl nous/pro/subj_obj", 2, "pro/obj"},
      {"dites/verb/lexical/infl -vous/pro/subj_obj", 1, "pro/subj"},
      {"dit/verb/lexical/infl -vous/pro/subj_obj", 1, "pro/obj"},
      {"vite/adv vous/pro/subj_obj", 1, "pro/subj"},
      // No previous word, or one the tagging left open: nothing.
      {"nous/pro/subj_obj", 0, "pro/subj_obj"},
      {"truc/- nous/pro/subj_obj", 1, "pro/subj_obj"},
  });
}

// A noun/adjective's subcategory from its neighbours; a number it has
// stays, one it lacks is read from its letters.
TEST_F(FunctionWords, ANounAdjectiveIsANounAfterADeterminerAndAnAdjectiveBeforeAVerb) {
  readings("mark_nounadj_subcat", {
      {"le/art/def/det/sg chat/nounadj", 1, "nounadj/noun/sg"},
      {"les/art/def/det/pl chats/nounadj/-/-/sg", 1, "nounadj/noun/sg"},
      {"les/art/def/det/pl | amis/nounadj/-/-/ambig", 1, "nounadj/noun/ambig"},
      {"chat/nounadj noirs/nounadj dort/verb/lexical/infl", 1, "nounadj/adj/pl"},
      {"tous/nounadj/tout mots/nounadj", 1, "nounadj/noun/pl"},
      {"vite/adv chat/nounadj", 1, "nounadj"},
  });
  // The word handed in is the one marked, whatever word the current-word
  // pointers were left on.
  lay("le/art/def/det/sg chat/nounadj");
  set_ptr("cur_word_start", left(0));
  set_ptr("cur_word_end", right(0));
  EXPECT_EQ(on_word("mark_nounadj_subcat", 1), 0);
  EXPECT_EQ(reading(0), "art/def/det/sg");
  EXPECT_EQ(reading(1), "nounadj/noun/sg");
}

// The subcategory step sends a word to the rule of its open value, the
// first that applies.
TEST_F(FunctionWords, TheSubcategoryStepSendsEachOpenWordToItsRule) {
  readings("mark_fren_subcategory", {
      {"le/art/def/det/sg chat/nounadj", 1, "nounadj/noun/sg"},
      {"leur/pro/poss_nom/-/sg maison/nounadj", 0, "pro/poss/det/sg"},
      {"il/pro/subj vous/pro/subj_obj/disj/ambig voit/verb/lexical/infl", 1, "pro/obj/disj/ambig"},
      {"nos/pro/poss/det/ambig enfants/nounadj/noun/-/pl", 0, "pro/poss/det/pl"},
      {"dans/prep", 0, "prep"},
  });
  // The hook runs it in French only.
  lay("le/art/def/det/sg chat/nounadj");
  EXPECT_EQ(run("mark_subcategory", ptr_cell(0, left(1)), ptr_cell(1, 0), ptr_cell(2, right(1))), 0);
  EXPECT_EQ(reading(1), "nounadj/noun/sg");
  lay("le/art/def/det/sg chat/nounadj");
  set_global("language", 1);
  EXPECT_EQ(run("mark_subcategory", ptr_cell(0, left(1)), ptr_cell(1, 0), ptr_cell(2, right(1))), 0);
  EXPECT_EQ(reading(1), "nounadj");
}

// The function-word dispatch: each ambiguous word settled by its
// neighbours; a word no row knows, or another language, changes nothing.
TEST_F(FunctionWords, TheDispatchSettlesEachAmbiguousFunctionWord) {
  readings("disambiguate_functword", {
      // car: the conjunction, the coach after a determiner.
      {"part/verb/lexical/infl car/- il/pro/subj pleut/verb", 1, "conj/subord"},
      {"car/-", 0, "conj/subord"},
      {"le/art/le/det car/-", 1, "nounadj/sg"},
      // as: the verb after tu or a proclitic pronoun, the noun after de,
      // before de pique, after un.
      {"tu/pro/subj as/-", 1, "verb/hav/infl"},
      {"je/pro/subj/-/-/procl as/- de/prep/de pique/nounadj", 1, "verb/hav/infl"},
      {"de/prep/de as/-", 1, "nounadj"},
      {"as/- de/prep/de pique/nounadj", 0, "nounadj"},
      {"un/art/un/det as/-", 1, "nounadj"},
      // en: the pronoun before an inflected verb or after a hyphen, the
      // preposition after a verb.
      {"il/pro/subj en/-/en mange/verb/lexical/infl", 1, "pro/en"},
      {"va/verb/lexical/infl -en/-/en", 1, "pro/en"},
      {"vit/verb/lexical/infl en/-/en france/nounadj", 1, "prep/en"},
      {"il/pro/subj/-/-/procl en/-/en", 1, "pro/en"},
      // son and ton: possessive, the noun after a determiner.
      {"son/- chat/nounadj", 0, "pro/poss/det"},
      {"le/art/le/det son/-", 1, "nounadj"},
      // sus: the preposition after en, the participle after an inflected
      // verb.
      {"en/prep/en sus/-", 1, "prep"},
      {"ont/verb/hav/infl sus/-", 1, "verb/lexical/pastpart/pl"},
      // tiens: the verb opening its phrase or after les behind a
      // subject; the noun after les alone.
      {"tiens/-", 0, "verb/lexical/infl/sg"},
      {"je/pro/subj les/art/le/det tiens/-", 2, "verb/lexical/infl/sg"},
      {"les/art/le/det tiens/-", 1, "nounadj/noun/pl"},
      // que and its elided qu', past the start of the major phrase: the
      // relative.
      {"livre/nounadj que/- je/pro/subj", 1, "relpro/wh"},
      {"crois/verb/lexical/infl qu'/- il/pro/subj", 1, "relpro/wh"},
      // No row: nothing.
      {"maison/-", 0, "undef"},
      {"ast/-", 0, "undef"},
  });
  // In the first pass en and sus wait with nothing to go by; the last
  // pass settles them.
  readings("disambiguate_functword", {{"en/-/en", 0, "undef/en"}, {"sus/-", 0, "undef"}}, 1);
  readings("disambiguate_functword", {{"en/-/en", 0, "prep/en"},
                                      {"en/-/en aller/verb/lexical/inf", 0, "pro/en"},
                                      {"sus/-", 0, "adv"}},
           2);
  lay("car/-");
  set_global("language", 1);
  EXPECT_EQ(on_word("disambiguate_functword", 0), 0);
  EXPECT_EQ(reading(0), "undef");
}

// The noun as is said with its s: its two phones go on the phone stream.
TEST_F(FunctionWords, TheNounAsTakesItsTwoPhones) {
  lay("un/art/un/det as/-");
  on_word("disambiguate_as", 1);
  EXPECT_EQ(phone_text(), "a s");
  lay("tu/pro/subj as/-");
  on_word("disambiguate_as", 1);
  EXPECT_EQ(phone_text(), "");
}

}  // namespace
}  // namespace function_words_test
