// The German word-category pass on the words of a sentence read by the
// text stage: the category dictionary's categories, subcategories, stress
// levels, phones and root morphs, the function-word groups, and the pass's
// two stages (the rules of the content-word tests and of the deciders
// that are not built yet fail and are counted; what is tested here is
// what the dictionary, the groups and the pass decide). Texts are written
// in the program's Windows-1252.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/memory/pvv_frames.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace {

using German = program_test::Of<0x40000>;

class GermanCategories : public program_test::ProgramOf<German> {
 protected:
  struct Word {
    std::string text, category, subcat;
    int stress;
    uint32_t token;
  };
  // Reads the text's first sentence and runs the pass over its words as
  // one major phrase; words_ holds them afterwards.
  void categorise(const char* text, bool run_pass = true) {
    TearDown();
    SetUp();
    said_ = read_sentence(text);
    const std::vector<uint32_t> w = chart_tokens("word");
    ASSERT_FALSE(w.empty()) << text;
    // The one major phrase begins where the chart does, and so does the
    // sentence whose start the proper-name test reads (the sentence loop
    // moves that global past each token it reads).
    set_ptr("sentence_start", ptr("chart_start"));
    set_ptr("major_phr_start", ptr("chart_start"));
    set_ptr("major_phr_end", rvm::tok_right(w.back()));
    if (run_pass) {
      testing::internal::CaptureStderr();
      rc_ = run("mark_word_categories");
      said_ += testing::internal::GetCapturedStderr() + log();
    }
    read_words();
  }
  void read_words() {
    words_.clear();
    const int ws = stream("word"), is = stream("inp");
    const rvm_stream_decl& d = streams()[ws];
    const rvm_stream_decl& di = streams()[is];
    auto field = [&](uint32_t t, const char* name) {
      const int f = rvm::field_number(manifest(), "word", name);
      return rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[f], d.fields[f].type);
    };
    auto value_name = [&](uint32_t t, const char* name) {
      const int f = rvm::field_number(manifest(), "word", name);
      return std::string(d.fields[f].value_names[field(t, name)]);
    };
    for (uint32_t t : chart_tokens("word")) {
      std::string text;
      for (uint32_t y = rvm::tok_left(t); y != 0 && y != rvm::tok_right(t);) {
        const uint32_t c = rvm::right(in_, y, is);
        if (c == 0) break;
        if (rvm::is_mark(c)) {
          y = c;
          continue;
        }
        const std::string name =
            di.fields[0].value_names[rvm::read_scalar(rvm::tok_data(c) + di.field_offsets[0], di.fields[0].type)];
        if (name != " ") text += name;
        y = rvm::tok_right(c);
      }
      words_.push_back({text, value_name(t, "category"), value_name(t, "subcat"),
                        static_cast<int>(static_cast<int16_t>(field(t, "stress_level"))), t});
    }
  }
  const Word& at(const std::string& text) const {
    for (const Word& w : words_)
      if (w.text == text) return w;
    ADD_FAILURE() << "no word " << text;
    static const Word none{};
    return none;
  }
  // The names of a stream's tokens over the word ("" when the stream does
  // not run through them).
  using program_test::ProgramOf<German>::names_over;
  std::string names_over(const Word& w, const char* stream_name) const { return names_over(w.token, stream_name); }

  std::vector<Word> words_;
  std::string said_;
  int32_t rc_ = 0;
};

// A word by its letters and what the pass left on it.
struct Expected {
  const char* word;
  const char* category;
  const char* subcat;
  int stress;
  const char* phones;  // nullptr: not looked at
};


TEST_F(GermanCategories, FunctionWordsTakeTheirEntryFromTheDictionary) {
  categorise("Morgen wird der Mann dem Kind kein Geld geben, weil er nicht kann.");
  EXPECT_EQ(rc_, 0) << said_;
  const Expected cases[] = {
      {"wird", "aux", "be", -1, "v I r t"},   {"der", "det", "def", -1, "d e R"},
      {"dem", "det", "def", -1, "d e m"},     {"kein", "det", "neg", -1, "k aj n"},
      {"weil", "conj", "subord", -1, "v aj l"}, {"er", "pro", "subj", -1, "e R"},
      {"nicht", "adv", "neg", -1, "n I X t"},
      // The last word of a phrase without a stressed word: the phrase
      // stress makes it the nucleus.
      {"kann", "aux", "modal", 2, "k A n"},
  };
  for (const Expected& c : cases) {
    const Word& w = at(c.word);
    EXPECT_EQ(w.category, c.category) << c.word;
    EXPECT_EQ(w.subcat, c.subcat) << c.word;
    EXPECT_EQ(w.stress, c.stress) << c.word;
    EXPECT_EQ(names_over(w, "phone"), c.phones) << c.word;
    EXPECT_EQ(names_over(w, "morph"), "root") << c.word;
  }
  // A word the dictionary does not hold gets nothing from it.
  EXPECT_EQ(names_over(at("geld"), "phone"), "");
  EXPECT_EQ(names_over(at("geld"), "morph"), "");
}

// meine, aber and doch have two readings each: the dictionary leaves
// their category open, and their neighbours decide it ("ich meine das" is
// the verb, "meine Mutter" the possessive; aber and doch coordinate where
// they open their phrase and are particles inside it).
TEST_F(GermanCategories, TwoReadingFunctionWordsAreDecidedByTheirNeighbours) {
  const struct {
    const char* text;
    const char* word;
    const char* category;
    const char* subcat;
  } cases[] = {
      {"Ich meine das.", "meine", "verb", "non"},
      {"Meine Mutter kommt.", "meine", "det", "pos"},
      {"Das ist meine.", "meine", "det", "pos"},
      {"Er kam, aber sie ging.", "aber", "conj", "coord"},
      {"Das ist aber gut.", "aber", "adv", "non"},
      {"Doch er kam.", "doch", "conj", "coord"},
      {"Das ist doch gut.", "doch", "adv", "non"},
  };
  for (const auto& c : cases) {
    categorise(c.text);
    EXPECT_EQ(rc_, 0) << c.text;
    const Word& w = at(c.word);
    EXPECT_EQ(w.category, c.category) << c.text;
    EXPECT_EQ(w.subcat, c.subcat) << c.text;
  }
}

// The second persons, pasts and subjunctives of the modals and of sein,
// werden and haben are the dictionary's auxiliaries with its phones, in a
// question, a main clause and a subordinate clause alike; a word that only
// begins like one of them is not.
TEST_F(GermanCategories, EveryPersonOfTheModalsAndAuxiliariesIsInTheDictionary) {
  const struct {
    const char* text;
    Expected word;
  } cases[] = {
      {"Du solltest heute kommen.", {"solltest", "aux", "modal", -1, "z O l t @ s t"}},
      {"K\xf6nntest du mir helfen?", {"k\xf6nntest", "aux", "modal", -1, "k OE n t @ s t"}},
      {"Ihr konntet das Buch lesen.", {"konntet", "aux", "modal", -1, "k O n t @ t"}},
      {"Ihr d\xfcrftet hier nicht rauchen.", {"d\xfcrftet", "aux", "modal", -1, "d Y r f t @ t"}},
      {"Durftest du gestern spielen?", {"durftest", "aux", "modal", -1, "d U r f t @ s t"}},
      {"Er sagte, er m\xfcsse morgen arbeiten.", {"m\xfcsse", "aux", "modal", -1, "m Y s @"}},
      {"Die Preise m\xfc\xdf" "ten steigen.", {"m\xfc\xdf" "ten", "aux", "modal", -1, "m Y s t @ n"}},
      {"M\xf6" "chtet ihr Kaffee trinken?", {"m\xf6" "chtet", "aux", "modal", -1, "m OE X t @ t"}},
      {"W\xe4rst du gern mitgekommen?", {"w\xe4rst", "aux", "be", -1, "v E: R s t"}},
      {"Ihr w\xe4rt besser gegangen.", {"w\xe4rt", "aux", "be", -1, "v E: R t"}},
      {"W\xfcrdest du das Fenster schlie\xdf" "en?", {"w\xfcrdest", "aux", "be", -1, "v Y r d @ s t"}},
      {"Ihr wurdet gestern gesehen.", {"wurdet", "aux", "be", -1, "v U r d @ t"}},
      {"H\xe4ttest du morgen Zeit?", {"h\xe4ttest", "aux", "hav", -1, "h E t @ s t"}},
      {"Ich glaube, dass ihr das gesehen h\xe4ttet.", {"h\xe4ttet", "aux", "hav", -1, "h E t @ t"}},
  };
  for (const auto& c : cases) {
    categorise(c.text);
    const Word& w = at(c.word.word);
    EXPECT_EQ(w.category, c.word.category) << c.text;
    EXPECT_EQ(w.subcat, c.word.subcat) << c.text;
    EXPECT_EQ(w.stress, c.word.stress) << c.text;
    EXPECT_EQ(names_over(w, "phone"), c.word.phones) << c.text;
    EXPECT_EQ(names_over(w, "morph"), "root") << c.text;
  }
  // Only the whole word is the dictionary's: a longer word that begins
  // with an entry gets neither its category nor its phones.
  categorise("Er sah Solltestes Haus.");
  EXPECT_NE(at("solltestes").category, "aux");
  EXPECT_EQ(names_over(at("solltestes"), "phone"), "");
}

// The stress level by the dictionary's order of tests: a quoted word keeps
// its own, a pronoun is never a name, a capital in mid-sentence makes a
// name, a capital at the sentence's start does not, a word before a hyphen
// keeps its own.
TEST_F(GermanCategories, TheDictionaryDecidesTheStressInItsOrder) {
  const struct {
    const char* text;
    Expected word;
  } cases[] = {
      {"Sie kommt heute.", {"sie", "pro", "subj_obj", -1, "z i"}},
      {"Kommen Sie heute?", {"sie", "pro", "subj_obj", -1, "z i"}},
      {"Der Hund bellt.", {"der", "det", "def", -1, "d e R"}},
      {"Er sah Wer wird Million\xe4" "r.", {"wer", "noun", "non", 1, "v e R"}},
      // Stressed by its quotes; the phrase's nucleus falls after it.
      {"Er sagte \"der\" zu laut.", {"der", "det", "def", 1, "d e R"}},
      {"Die Ein- und Ausgabe.", {"ein", "noun", "indef", 1, "aj n"}},
      {"Das gilt f\xfc" "r ein- und ausgehende Post.", {"ein", "det", "indef", 1, "aj n"}},
      // The dictionary leaves "da" open; the function-word decider makes it
      // an adverb here; as the last word of a phrase without a stressed
      // word it is the nucleus.
      {"Er ist da.", {"da", "adv", "non", 2, "d a"}},
  };
  for (const auto& c : cases) {
    categorise(c.text);
    const Word& w = at(c.word.word);
    EXPECT_EQ(w.category, c.word.category) << c.text;
    EXPECT_EQ(w.subcat, c.word.subcat) << c.text;
    EXPECT_EQ(w.stress, c.word.stress) << c.text;
    EXPECT_EQ(names_over(w, "phone"), c.word.phones) << c.text;
  }
}

// A word the user annotated keeps the stress the annotation gave it (the
// annotation laid on the word's token here, as the word builder copies it
// from the word template).
TEST_F(GermanCategories, AnAnnotatedDictionaryWordKeepsItsStress) {
  categorise("Er sah der Mann.", false);
  const int ws = stream("word");
  const rvm_stream_decl& d = streams()[ws];
  unsigned char* data = rvm::tok_data(at("der").token);
  data[d.field_offsets[rvm::field_number(manifest(), "word", "annot")]] =
      static_cast<unsigned char>(value("word", "annot", "str"));
  const int16_t level = 3;
  std::memcpy(data + d.field_offsets[rvm::field_number(manifest(), "word", "stress_level")], &level, sizeof level);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("mark_word_categories"), 0);
  testing::internal::GetCapturedStderr();
  read_words();
  EXPECT_EQ(at("der").category, "det");
  EXPECT_EQ(at("der").stress, 3);
  EXPECT_EQ(names_over(at("der"), "phone"), "d e R");
}

// The short indefinite articles are the dictionary's only after their
// apostrophe; without it the word is found but left open.
TEST_F(GermanCategories, ShortArticlesNeedTheirApostrophe) {
  categorise("So 'ne Sache.");
  EXPECT_EQ(at("ne").category, "det");
  EXPECT_EQ(at("ne").subcat, "indef");
  EXPECT_EQ(names_over(at("ne"), "phone"), "n @");
  categorise("So ne Sache.");
  EXPECT_EQ(at("ne").category, "undef");
  EXPECT_EQ(at("ne").stress, 1);
  EXPECT_EQ(names_over(at("ne"), "phone"), "");
  EXPECT_EQ(names_over(at("ne"), "morph"), "root");
}

TEST_F(GermanCategories, FunctionWordGroupsInTheirOrder) {
  categorise("Dabei haben alle allen jeder man einander nachdem weshalb gegen\xfc" "ber bez\xfc" "glich innerhalb gesagt.");
  const Expected cases[] = {
      {"dabei", "daword", "non", 1, nullptr},   {"alle", "det", "alle", 0, nullptr},
      {"allen", "det", "alle", 0, nullptr},     {"jeder", "det", "non", 1, nullptr},
      {"man", "pro", "non", 1, nullptr},        {"einander", "pro2", "non", 1, nullptr},
      {"nachdem", "conj", "subord", 1, nullptr}, {"weshalb", "wh", "non", 1, nullptr},
      // The group's preposition-or-postposition, decided before "bezüglich".
      {"gegen\xfc" "ber", "prep", "non", 1, nullptr}, {"bez\xfc" "glich", "prep", "non", 1, nullptr},
      {"innerhalb", "prep", "non", 0, nullptr},
  };
  for (const Expected& c : cases) {
    const Word& w = at(c.word);
    EXPECT_EQ(w.category, c.category) << c.word;
    EXPECT_EQ(w.subcat, c.subcat) << c.word;
    EXPECT_EQ(w.stress, c.stress) << c.word;
  }
  // A preposition of the end-stressed group closing an intonation phrase
  // is stressed.
  categorise("Er wohnt innerhalb.", false);
  insert_short("inton_phr", ptr("chart_start"), rvm::tok_right(at("innerhalb").token), 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("mark_word_categories"), 0);
  testing::internal::GetCapturedStderr();
  read_words();
  EXPECT_EQ(at("innerhalb").category, "prep");
  // Stressed, it is the phrase's nucleus.
  EXPECT_EQ(at("innerhalb").stress, 2);
}

// A phrase of one word is tagged but not walked; a longer one is walked
// twice (the undecided "da" then goes to function-word disambiguation,
// whose rule is counted while it is not built).
// Through the whole pass: the indefinite pronouns carry stress like the
// reciprocal ones; "wei\xdf" is a verb after its subject and an adjective
// after the copula; a past tense is no adjective (-rte, a strong stem
// before -en); a sentence adverb opening the sentence is one.
TEST_F(GermanCategories, StressedPronounsWeissPastTensesAndSentenceAdverbs) {
  const struct {
    const char* text;
    const char* word;
    const char* category;
  } cases[] = {
      {"Niemand hat das gewusst.", "niemand", "pro2"},
      {"Er hat nichts gesagt.", "nichts", "pro2"},
      {"Man sagt das so.", "man", "pro"},
      {"Ich wei\xdf nicht.", "wei\xdf", "verb"},
      {"Das Hemd ist wei\xdf.", "wei\xdf", "adjadv"},
      {"Er h\xf6rte Musik.", "h\xf6rte", "verb"},
      {"Sie f\xfchrte uns.", "f\xfchrte", "verb"},
      {"Die schwere T\xfcr.", "schwere", "adj"},
      {"Dann tranken sie Kaffee.", "tranken", "verb"},
      {"Die kranken Kinder schlafen.", "kranken", "adj"},
      {"Kaum war er da, fing es an.", "fing", "verb"},
      {"Hoffentlich kommt er.", "hoffentlich", "adjadv"},
  };
  for (const auto& c : cases) {
    categorise(c.text);
    EXPECT_EQ(at(c.word).category, c.category) << c.text;
  }
}

// Words whose endings would misread them: adverbs and adjectives in -en,
// -t or -e taken for verb forms (draußen, zufrieden, eiskalt, bitte), words
// no test read at all (viel, ganz, allein, gib, simpel), an adjective in
// -er taken for an inflected one (teuer), participles in -ossen and forms
// of halten taken for adjectives, quantity determiners, and the particle
// "teil", a preposition as the other particles are, while the noun keeps its
// capital's category and the dictionary's phones.
TEST_F(GermanCategories, WordsTheirEndingsWouldMisreadTakeTheirOwnCategory) {
  const struct {
    const char* text;
    const char* word;
    const char* category;
    const char* subcat;
  } cases[] = {
      {"Wir haben viel gelacht.", "viel", "adjadv", "viel"},
      {"Er ist ganz allein.", "ganz", "adjadv", "non"},
      {"Er ist ganz allein.", "allein", "adjadv", "non"},
      {"Er war sehr zufrieden.", "zufrieden", "adjadv", "non"},
      {"Das Wasser ist eiskalt.", "eiskalt", "adjadv", "non"},
      {"Der Stoff ist sanft.", "sanft", "adjadv", "non"},
      {"Sie ist sehr stolz.", "stolz", "adjadv", "non"},
      {"Es ist drau\xdf" "en kalt.", "drau\xdf" "en", "adv", "non"},
      {"Wir bleiben drinnen.", "drinnen", "adv", "non"},
      {"Wir gehen zusammen einkaufen.", "zusammen", "adv", "non"},
      {"Wir haben genug gegessen.", "genug", "adv", "non"},
      {"Komm bitte her.", "bitte", "adv", "deacc"},
      // The deaccented particles are found among the adverbs only.
      {"Das ist etwa so.", "etwa", "adv", "deacc"},
      {"Er ist wohl krank.", "wohl", "adv", "deacc"},
      {"Wir treffen uns nachher.", "nachher", "adv", "non"},
      {"Sie ist inzwischen verheiratet.", "inzwischen", "adv", "non"},
      {"Das ist zumindest ehrlich.", "zumindest", "adv", "non"},
      {"Das stimmt \xfc" "berhaupt nicht.", "\xfc" "berhaupt", "adv", "non"},
      {"Das Problem ist simpel.", "simpel", "adjadv", "non"},
      {"Das ist mir zu teuer.", "teuer", "adjadv", "non"},
      {"Gib mir das Buch.", "gib", "verb", "non"},
      {"Sie hat die T\xfcr geschlossen.", "geschlossen", "verb", "non"},
      {"Er hat die T\xfcr abgeschlossen.", "abgeschlossen", "verb", "non"},
      {"Wir haben einen Brief erhalten.", "erhalten", "verb", "non"},
      {"Du sollst das Licht einschalten.", "einschalten", "verb", "non"},
      // Verbs in -ssen and beeilen, while nass keeps its adjective.
      {"Wir wissen das.", "wissen", "verb", "non"},
      {"Die Schuhe passen nicht.", "passen", "verb", "non"},
      {"Ihr solltet euch beeilen.", "beeilen", "verb", "non"},
      {"Die nassen Hemden trocknen.", "nassen", "adj", "non"},
      // -reich is told by the ending -eich: verbs after str and err.
      {"Er will die Wand streichen.", "streichen", "verb", "non"},
      {"Wir wollen das Ziel erreichen.", "erreichen", "verb", "non"},
      {"Es kamen zahlreiche G\xe4ste.", "zahlreiche", "adj", "non"},
      {"Wir haben eine kleine Wohnung.", "kleine", "adj", "non"},
      {"Du musst den Knopf dr\xfc" "cken.", "dr\xfc" "cken", "verb", "non"},
      {"Es kommen viele Leute.", "viele", "det", "viel"},
      {"Er hat nur wenige Freunde.", "wenige", "det", "non"},
      {"Sie nimmt an dem Kurs teil.", "teil", "prep", "non"},
      {"Der zweite Teil fehlt.", "teil", "noun", "non"},
      // A capital opening the sentence is no evidence; the set of frequent
      // nouns is.
      {"Kaffee trinke ich gern.", "kaffee", "noun", "non"},
      {"Wasser ist gesund.", "gesund", "adjadv", "non"},
      // The first word of the sentence meets the phrase's start as the
      // pass has set it: its capital makes no noun of it.
      {"Heute kommt er.", "heute", "adv", "non"},
      // A number read from digits is a numeral as its letters are, a round
      // ten too, whose reader erases the tens digit before the word (the
      // adjective tests would take vierzig for an adverb).
      {"Er hat 40 \xc4" "pfel.", "vierzig", "noun_adj", "num"},
      {"Er hat 41 \xc4" "pfel.", "einundvierzig", "noun_adj", "num"},
      {"Es sind 1011 und 40 und 115.", "vierzig", "noun_adj", "num"},
      {"Es sind 1040 Euro.", "vierzig", "noun_adj", "num"},
  };
  for (const auto& c : cases) {
    categorise(c.text);
    EXPECT_EQ(at(c.word).category, c.category) << c.text << ": " << c.word;
    EXPECT_EQ(at(c.word).subcat, c.subcat) << c.text << ": " << c.word;
  }
  categorise("Der zweite Teil fehlt.");
  EXPECT_EQ(names_over(at("teil"), "phone"), "t aj l");
  EXPECT_EQ(at("teil").stress, 1);
}

TEST_F(GermanCategories, AOneWordPhraseGetsNoWalk) {
  categorise("Da.");
  EXPECT_EQ(at("da").category, "undef");
  // Left at -1 by the category pass; the phrase stress makes the only word
  // the nucleus.
  EXPECT_EQ(at("da").stress, 2);
  EXPECT_EQ(global("gcat_pass"), 0);
  EXPECT_EQ(said_.find("disambig_ger_functword"), std::string::npos) << said_;
  // Longer, it is walked and its "da" decided.
  categorise("Er ist da.");
  EXPECT_EQ(global("gcat_pass"), 3);
  EXPECT_EQ(at("da").category, "adv");
}

// A word the text stage categorised keeps its category: tagging leaves it,
// and the walks give it to content-word disambiguation like any other.
TEST_F(GermanCategories, AWordCategorisedBeforeThePassKeepsIt) {
  categorise("Er hat Geld.", false);
  const rvm_stream_decl& d = streams()[stream("word")];
  rvm::tok_data(at("geld").token)[d.field_offsets[rvm::field_number(manifest(), "word", "category")]] =
      static_cast<unsigned char>(value("word", "category", "noun"));
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("mark_word_categories"), 0);
  const std::string said = testing::internal::GetCapturedStderr() + log();
  read_words();
  EXPECT_EQ(at("geld").category, "noun");
  EXPECT_EQ(said.find("mark_ger_content_word"), std::string::npos) << said;
  EXPECT_EQ(global("gcat_pass"), 3) << "the walks ran";
}

// A word given as phonetic input is not tagged: it keeps the category and
// the phones it came with. The words around it, whose edges lie at one
// point of the morph stream that the phonetic word's root continues, are
// the dictionary's.
TEST_F(GermanCategories, PhoneticInputIsSkipped) {
  categorise("Um `[.1ban] Uhr.");
  ASSERT_GE(words_.size(), 3u);
  const Word& spr = words_[1];
  EXPECT_EQ(spr.category, "undef") << spr.text;
  EXPECT_EQ(spr.stress, 1) << spr.text;
  EXPECT_EQ(names_over(spr, "phone"), "b a n") << spr.text;
  EXPECT_EQ(names_over(spr, "morph"), "root") << spr.text;
  EXPECT_EQ(at("um").category, "prep");
  EXPECT_EQ(names_over(at("um"), "phone"), "U m");
  // Asked by name, the dictionary refuses the word that holds a morph.
  testing::internal::CaptureStderr();
  const uint32_t left = ptr_cell(0, rvm::tok_left(spr.token)), right = ptr_cell(1, rvm::tok_right(spr.token));
  EXPECT_EQ(run("ger_gramm_cat_dict", left, left, right, right), pvv::kRuleFailed);
  testing::internal::GetCapturedStderr();
}

// Every word ends with a category: sentences of function words only, in
// capitals too (a capital followed by a capital makes no name).
TEST_F(GermanCategories, EveryFunctionWordEndsWithACategory) {
  for (const char* text : {"Er hat es ihm doch nicht.", "ER HAT ES IHM DOCH NICHT.", "Aber wer kann das denn?"}) {
    categorise(text);
    EXPECT_EQ(rc_, 0) << text;
    for (const Word& w : words_) {
      EXPECT_NE(w.category, "undef") << text << ": " << w.text;
      EXPECT_NE(w.category, "noun") << text << ": " << w.text;
    }
  }
}

// Subcategories in the walks: the quantity words, an existing subcategory
// kept, and none for a capitalised "Paar" or a "viel" with an ending but
// no e before it.
TEST_F(GermanCategories, QuantityWordsGetTheirSubcategory) {
  categorise("Ein paar viele vielen viel vielr Paar mehr.");
  const struct {
    const char* word;
    const char* subcat;
  } cases[] = {{"paar", "paar"}, {"viele", "viel"}, {"vielen", "viel"}, {"viel", "viel"},
               {"vielr", "non"}, {"mehr", "mehr"}};
  for (const auto& c : cases) EXPECT_EQ(at(c.word).subcat, c.subcat) << c.word;
  ASSERT_GE(words_.size(), 7u);
  EXPECT_EQ(words_[6].subcat, "non");
}

// The adverb and zu-infinitive rules on one word each, called by name.
TEST_F(GermanCategories, AdverbAndZuInfinitiveSubcategories) {
  const struct {
    const char* text;
    const char* word;
    const char* rule;
    int32_t rc;
    const char* subcat;
  } cases[] = {
      {"Er kam lachend herein.", "lachend", "mark_adv_subcat", 0, "pres_part"},
      {"Er kam wandernd herein.", "wandernd", "mark_adv_subcat", 0, "pres_part"},
      {"Er kam etwa herein.", "etwa", "mark_adv_subcat", 0, "deacc"},
      {"Er kam gern herein.", "gern", "mark_adv_subcat", 0, "deacc"},
      {"Er kam heute herein.", "heute", "mark_adv_subcat", pvv::kRuleFailed, "non"},
      {"Er hofft zu gehen.", "gehen", "mark_zu_infinitive", 0, "zu_inf"},
      {"Er hofft aufzuheben.", "aufzuheben", "mark_zu_infinitive", 0, "zu_inf"},
      {"Er hofft aufzuzucken.", "aufzuzucken", "mark_zu_infinitive", 0, "zu_inf"},
      {"Er hofft aufzucken.", "aufzucken", "mark_zu_infinitive", pvv::kRuleFailed, "non"},
      {"Er hofft zu gehe.", "gehe", "mark_zu_infinitive", pvv::kRuleFailed, "non"},
  };
  for (const auto& c : cases) {
    categorise(c.text);
    const Word& w = at(c.word);
    testing::internal::CaptureStderr();
    const int32_t rc = run(c.rule, ptr_cell(0, rvm::tok_left(w.token)), ptr_cell(1, rvm::tok_right(w.token)));
    testing::internal::GetCapturedStderr();
    read_words();
    EXPECT_EQ(rc, c.rc) << c.text;
    EXPECT_EQ(at(c.word).subcat, c.subcat) << c.text;
  }
}

// Every frequent German function word (the stop words of stopwords-de
// 0.3.0, MIT) is the category dictionary's or in a function-word group,
// except the words listed here, which are the content-word tests', the
// number readers' or no words: each a word of one of the kinds named.
TEST_F(GermanCategories, EveryStopWordIsAFunctionWordOrAContentWord) {
  // Spelled in UTF-8, as the list is.
  const char* const content_words =
      // single letters, abbreviations and the list's misspellings
      "a b c d e f g h i j k l m n o p q r s t u v w x y z d.h z.b au ag ei ei, en sa tel mahn unse unsem unsen "
      "unses anderm andern anderr "
      // numerals and ordinals (the number readers)
      "acht achte achten achter achtes drei dritte dritten dritter drittes eins elf erste ersten erster erstes "
      "f\xc3" "\xbc" "nf f\xc3" "\xbc" "nfte f\xc3" "\xbc" "nften f\xc3" "\xbc" "nfter f\xc3" "\xbc" "nftes neun neunte neunten neunter neuntes sechs sechste sechsten sechster "
      "sechstes sieben siebente siebenten siebenter siebentes vier vierte vierten vierter viertes zehn zehnte "
      "zehnten zehnter zehntes zwanzig zwei zweite zweiten zweiter zweites zw\xc3" "\xb6" "lf "
      // nouns
      "beispiel ende gott jahr jahre jahren mann mensch menschen mittel ordnung sache schluss startseite suche "
      "tag tage tagen teil uhr zeit "
      // verbs and participles
      "gab gehen geht gekannt gemacht gesagt gibt ging heisst kam kommen kommt leide machen macht machte nahm "
      "sagt sagte sah steht tat tritt tun wissen "
      // adjectives
      "allgemeinen bekannt besser besten eigen eigene eigenen eigener eigenes einig ehrlich ernst folgende ganz "
      "ganze ganzen ganzer ganzes gross grosse grossen grosser grosses gro\xc3" "\x9f" " gro\xc3" "\x9f" "e gro\xc3" "\x9f" "en gro\xc3" "\x9f" "er gro\xc3" "\x9f" "es gut gute "
      "guter gutes hoch kleine kleinen kleiner kleines kurz lang lange leicht m\xc3" "\xb6" "glich neue neuen offen rechte "
      "rechten rechter rechtes richtig satt schlecht vergangenen wahr weitere weiteren weiteres wenig wenige "
      "weniger weniges viel viele vielem vielen "
      // adverbs and interjections
      "ach allein allerdings anders ausserdem au\xc3" "\x9f" "erdem bald bereits besonders bisher damals dasein daselbst "
      "dementsprechend demgegen\xc3" "\xbc" "ber demgem\xc3" "\xa4" "ss demgem\xc3" "\xa4" "\xc3" "\x9f" " demzufolge dermassen derma\xc3" "\x9f" "en durchaus eben ebenso einmal "
      "endlich etwa fr\xc3" "\xbc" "her genug gerade gern geschweige her heute hin infolgedessen irgend jetzt kaum lieber "
      "morgen na nat\xc3" "\xbc" "rlich nein oben oft rund sp\xc3" "\xa4" "ter vielleicht weg weit weiter wenigstens wieder wirklich wohl "
      "w\xc3" "\xa4" "hrenddem w\xc3" "\xa4" "hrenddessen zuerst zugleich zun\xc3" "\xa4" "chst zur\xc3" "\xbc" "ck zusammen \xc3" "\xbc" "berhaupt \xc3" "\xbc" "brigens ";
  std::ifstream in(std::string(PV_DEDE61_TEST_DATA) + "/stopwords-de.json");
  ASSERT_TRUE(in) << "stopwords-de.json";
  std::stringstream text;
  text << in.rdbuf();
  const std::string json = text.str();
  auto latin1 = [](const std::string& utf8) {
    std::string out;
    for (std::size_t k = 0; k < utf8.size(); ++k) {
      const auto c = static_cast<unsigned char>(utf8[k]);
      if (c == 0xC3 && k + 1 < utf8.size()) out += static_cast<char>(static_cast<unsigned char>(utf8[++k]) + 0x40);
      else out += static_cast<char>(c);
    }
    return out;
  };
  const std::string skipped = " " + std::string(content_words);
  int checked = 0;
  for (std::size_t at = json.find('"'); at != std::string::npos; at = json.find('"', json.find('"', at + 1) + 1)) {
    const std::string word = json.substr(at + 1, json.find('"', at + 1) - at - 1);
    if (skipped.find(" " + word + " ") != std::string::npos) continue;
    categorise((latin1(word) + ".").c_str());
    ASSERT_FALSE(words_.empty()) << word;
    const Word& w = words_.front();
    EXPECT_TRUE(w.category != "undef" || names_over(w, "morph") == "root") << word;
    ++checked;
  }
  EXPECT_GT(checked, 300);
}

}  // namespace
