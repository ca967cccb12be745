// The Finnish phrasing rules on prepared word charts (the French tests'
// charts, with the Finnish word fields "category:subcat"): the reporting
// clause after a comma, the breaks at coordinating conjunctions, the
// pieces of a stretch without punctuation, the phrase values a clause's
// kind gives and the questions' features.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/phrase_chart.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace fifi_phrasing_test {
namespace {

using Finnish = program_test::Of<0x90000>;
constexpr int32_t kNo = 94;

class Phrasing : public frfr61_test::PhraseChartOf<Finnish> {
 protected:
  Phrasing() { chart_fields_ = {"category", "subcat"}; }

  // A field of the phrase being built, by value name.
  std::string phrase_value(const char* field) const {
    const rvm_stream_decl& d = streams()[stream("inton_phr")];
    const int f = rvm::field_number(manifest(), "inton_phr", field);
    return d.fields[f].value_names[var_field("current_phrase", "inton_phr", field)];
  }
  // "type nuc_tone phr_tone bound_tone" of the phrase being built.
  std::string phrase_values() const {
    return phrase_value("type") + ' ' + phrase_value("nuc_tone") + ' ' + phrase_value("phr_tone") + ' ' +
           phrase_value("bound_tone");
  }
  int last() const { return static_cast<int>(words_.size()) - 1; }
};

// ---------------------------------------------------------------------------
// The reporting clause.

TEST_F(Phrasing, AReportingClauseIsASubjectAndAVerbOfSayingThatCloseTheMajorPhrase) {
  struct Case {
    const char* chart;  // the words after the comma, from word 1 on
    int32_t rc;
  } cases[] = {
      {"tulen/verb hän/pro sanoi/verb", 0},
      {"tulen/verb joku/pro2 kysyi/verb", 0},
      {"tulen/verb hän/pro lupasi/verb", 0},   // promising closes a clause as saying does
      {"tulen/verb minä/pro sanoin/verb", 0},  // the first person's past
      // A possessive, then up to four nouns and adjectives.
      {"tulen/verb minun/:pos vanha/nounadj ystäväni/nounadj sanoi/verb", 0},
      {"tulen/verb se/dem mies/nounadj vastasi/verb", 0},
      {"tulen/verb a/nounadj b/nounadj c/nounadj d/nounadj sanoi/verb", 0},
      {"tulen/verb a/nounadj b/nounadj c/nounadj d/nounadj e/nounadj sanoi/verb", kNo},
      // A verb that is not one of saying; a verb that is not the last word.
      {"tulen/verb hän/pro söi/verb", kNo},
      {"tulen/verb hän/pro sanoi/verb heti/adv", kNo},
      // No subject.
      {"tulen/verb sanoi/verb", kNo},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    set_ptr("phrase_end", end(last()));
    EXPECT_EQ(run_quietly("fin_said_phrase", ptr_cell(0, start(1)), ptr_cell(1, end(last())), short_cell(2, 1)),
              c.rc)
        << c.chart;
  }
  // After a comma the clause must close the major phrase; after another
  // mark it need not.
  fresh();
  lay("tulen/verb hän/pro sanoi/verb nyt/adv");
  set_ptr("phrase_end", end(3));
  EXPECT_EQ(run_quietly("fin_said_phrase", ptr_cell(0, start(1)), ptr_cell(1, end(2)), short_cell(2, 1)), kNo);
  EXPECT_EQ(run_quietly("fin_said_phrase", ptr_cell(0, start(1)), ptr_cell(1, end(2)), short_cell(2, 14)), 0);
}

TEST_F(Phrasing, TheStretchAfterACommaIsAReportingClauseOnlyAfterAnEarlierPhrase) {
  fresh();
  lay("tulen/verb heti/adv hän/pro sanoi/verb");
  set_ptr("phrase_end", end(3));
  set_global("curr_phr_kind", 0);
  // No phrase numbered yet: never a post-comma phrase.
  set_global("last_phr_num", 0);
  EXPECT_EQ(run_quietly("post_comma_phrase", ptr_cell(0, start(2)), ptr_cell(1, end(3))), kNo);
  set_global("last_phr_num", 1);
  EXPECT_EQ(run_quietly("post_comma_phrase", ptr_cell(0, start(2)), ptr_cell(1, end(3))), 0);
  // The clause's kind is announced for its phrase values; a second one is
  // refused while it stands.
  EXPECT_EQ(global("curr_phr_kind"), 1);
  EXPECT_EQ(run_quietly("post_comma_phrase", ptr_cell(0, start(2)), ptr_cell(1, end(3))), kNo);
}

TEST_F(Phrasing, TheFinnishCommaRulesLeaveEveryCommaItsPhrase) {
  fresh();
  lay("tulen/verb heti/adv");
  for (const char* rule : {"apply_fin_comma_rules", "comma_at_end_quote", "apply_lang_comma_rules"})
    EXPECT_EQ(run_quietly(rule, ptr_cell(0, start(0)), ptr_cell(1, end(1))), kNo) << rule;
  EXPECT_EQ(run_quietly("fin_non_phrasal_comma", ptr_cell(0, end(0))), kNo);
  EXPECT_EQ(run_quietly("lang_non_phrasal_comma", ptr_cell(0, end(0))), 0);
}

// ---------------------------------------------------------------------------
// Breaks.

TEST_F(Phrasing, ACoordinatingConjunctionMayBreakWhereItJoinsWordsOfDifferentKinds) {
  struct Case {
    const char* chart;
    int conj;
    int32_t rc;
  } cases[] = {
      // Different kinds on either side.
      {"hän/pro tuli/verb kotiin/adv ja/conj:coord söi/verb nopeasti/adv |", 3, 0},
      // A number after the conjunction, a noun and a word that is no
      // number before it; with nothing before the noun, no break.
      {"iso/nounadj talo/nounadj ja/conj:coord kolme/:num |", 2, 0},
      {"talo/nounadj ja/conj:coord kolme/:num |", 1, kNo},
      // Between two adpositions; a possessive and its noun after a noun.
      {"talon/nounadj edessä/:adpos ja/conj:coord takana/:adpos on/verb puu/nounadj |", 2, kNo},
      {"talo/nounadj ja/conj:coord hänen/:pos auto/nounadj on/verb iso/nounadj |", 1, kNo},
      // A word that may be a verb on either side.
      {"iso/nounadj talo/nounadj ja/conj:coord sitä/nounadj_verb on/verb |", 2, kNo},
      {"hän/pro oli/adv_verb ja/conj:coord söi/verb kalaa/nounadj paljon/adv |", 2, kNo},
      // The phrase's first word has nothing before it to join.
      {"ja/conj:coord hän/pro tuli/verb kotiin/adv |", 0, kNo},
      // No conjunction.
      {"hän/pro tuli/verb kotiin/adv |", 1, kNo},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.chart);
    const int32_t rc =
        run_quietly("coord_conj", ptr_cell(0, start(c.conj)), ptr_cell(1, end(c.conj)), short_cell(2, 0));
    EXPECT_EQ(rc, c.rc) << c.chart;
    if (rc == 0) {
      EXPECT_EQ(cell_value(2), 2) << c.chart;
    }
  }
}

TEST_F(Phrasing, AConjunctionRightBeforeAPhraseBoundaryMustBreak) {
  fresh();
  lay("hän/pro tuli/verb ja/conj:coord | söi/verb |");
  EXPECT_EQ(run_quietly("find_fin_obligatory_phrase", ptr_cell(0, start(2)), ptr_cell(1, end(2)), short_cell(2, 0)),
            0);
  EXPECT_EQ(cell_value(2), 1);
  fresh();
  lay("hän/pro tuli/verb ja/conj:coord söi/verb |");
  EXPECT_EQ(run_quietly("find_fin_obligatory_phrase", ptr_cell(0, start(2)), ptr_cell(1, end(2)), short_cell(2, 0)),
            kNo);
  EXPECT_EQ(cell_value(2), 0);
}

class Unpuncted : public Phrasing {
 protected:
  Unpuncted() { lay_phrases_ = false; }
  // n words with their priorities after a word that is not theirs; the
  // stretch's end a phrase boundary, its start one only when asked.
  void lay_stretch(int n, const std::vector<std::pair<int, int16_t>>& priorities, bool start_boundary) {
    fresh();
    std::string chart = "kyllä/adv";
    for (int w = 0; w < n; ++w) chart += " talo/nounadj";
    lay(chart);
    rvm::LangScope scope(program_->lang);
    if (start_boundary) vdef_proj(in_, start(1), stream("inton_phr"));
    vdef_proj(in_, end(n), stream("inton_phr"));
    const rvm_stream_decl& d = streams()[stream("word")];
    const int f = rvm::field_number(manifest(), "word", "brk_priority");
    for (const auto& [w, p] : priorities) pvv::store<int16_t>(rvm::tok_data(token(w + 1)) + d.field_offsets[f], p);
    tokens_.clear();
    for (int w = 0; w < n; ++w) tokens_.push_back(token(w + 1));
  }
  // The first word of each phrase made, blank-separated (the words' nodes
  // stay where the pauses inserted move the letters).
  std::string phrases_from() const {
    rvm::LangScope scope(program_->lang);
    const int ws = stream("word");
    std::string out;
    for (uint32_t p : chart_tokens("inton_phr")) {
      uint32_t x = rvm::tok_left(p);
      while (x != 0 && rvm::is_mark(x)) x = rvm::right(in_, x, ws);
      for (int w = 0; w < static_cast<int>(tokens_.size()); ++w)
        if (tokens_[w] == x) out += (out.empty() ? "" : " ") + std::to_string(w);
    }
    return out;
  }
  std::vector<uint32_t> tokens_;
};

TEST_F(Unpuncted, AStretchIsCutPassByPassAndEachPieceButTheLastBecomesAPhrase) {
  struct Case {
    int words;
    std::vector<std::pair<int, int16_t>> priorities;
    int16_t limit;
    bool start_boundary;
    const char* phrases;  // the first word of each phrase made
  } cases[] = {
      // Two breaks of a 25-word stretch: two phrases, the last piece left
      // to the caller.
      {25, {{8, 2}, {17, 2}}, 4, true, "0 8"},
      // A stretch whose start no phrase marks is closed from its start all
      // the same.
      {25, {{8, 2}, {17, 2}}, 4, false, "0 8"},
      // No pass below 1; above 4 the passes stop at 4, whose breaks need
      // six words on each side.
      {25, {{8, 2}}, 0, true, ""},
      {13, {{6, 4}}, 9, true, "0"},
      {11, {{5, 4}}, 9, true, ""},
      // Of two neighbours of one priority the first only; a stronger one
      // before a weaker one rejects the weaker.
      {12, {{5, 2}, {6, 2}}, 4, true, "0"},
      {12, {{5, 1}, {6, 2}}, 4, true, "0"},
  };
  for (const Case& c : cases) {
    lay_stretch(c.words, c.priorities, c.start_boundary);
    EXPECT_EQ(run_quietly("insert_unpuncted_phrases", ptr_cell(0, start(1)), ptr_cell(1, end(c.words)),
                          short_cell(2, c.limit)),
              0);
    EXPECT_EQ(phrases_from(), c.phrases)
        << c.words << " words, limit " << c.limit << (c.start_boundary ? "" : ", no start");
  }
}

// ---------------------------------------------------------------------------
// Phrase values and questions.

TEST_F(Phrasing, TheKindOfAClauseGivesItsPhraseItsTones) {
  struct Case {
    int16_t kind;
    int words;
    int32_t rc;
    const char* nuc_tone;  // null: the tones are left as they were
    const char* phr_tone;
    const char* bound_tone;
  } cases[] = {
      // A reporting clause after a comma: no nucleus of its own, whatever
      // its length.
      {1, 3, 0, "none", nullptr, nullptr},
      {1, 9, 0, "none", nullptr, nullptr},
      // After a question: under seven words it rises without a nucleus.
      {4, 6, 0, "noneZero", "h", "hb"},
      {4, 7, 0, "none", nullptr, nullptr},
      {0, 3, kNo, nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    fresh();
    std::string chart;
    for (int w = 0; w < c.words; ++w) chart += (w == 0 ? "" : " ") + std::string("talo/nounadj");
    lay(chart + " |");
    run_quietly("set_phrase_defaults", short_cell(1, 1));
    const std::string nuc = phrase_value("nuc_tone"), phr = phrase_value("phr_tone"),
                      bound = phrase_value("bound_tone");
    set_global("curr_phr_kind", c.kind);
    EXPECT_EQ(run_quietly("assign_currPhr_vals", ptr_cell(0, start(0))), c.rc) << c.kind << ", " << c.words;
    EXPECT_EQ(phrase_value("nuc_tone"), c.nuc_tone != nullptr ? c.nuc_tone : nuc) << c.kind << ", " << c.words;
    EXPECT_EQ(phrase_value("phr_tone"), c.phr_tone != nullptr ? c.phr_tone : phr) << c.kind << ", " << c.words;
    EXPECT_EQ(phrase_value("bound_tone"), c.bound_tone != nullptr ? c.bound_tone : bound) << c.kind;
    EXPECT_EQ(global("curr_phr_kind"), 0);
  }
}

TEST_F(Phrasing, EveryQuestionTakesTheDefaultFeaturesAndKeepsItsTones) {
  struct Case {
    const char* punct;
    bool before_quote;
    const char* type;
    int16_t next_kind, pause;
  } cases[] = {
      // "Tuletko huomenna vai ylihuomenna?": no alternative question.
      {"pe_question", false, "?", 0, 150},
      {"pe_multi_question", true, "??", 0, 150},
      // A question inside a closing quotation announces its clause.
      {"pe_question_phrase", true, "?", 4, 50},
      {"pe_question_phrase", false, "?", 0, 150},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.before_quote ? "(\")^tuletko/verb huomenna/adv vai/conj:coord ylihuomenna/adv^(?\")"
                       : "tuletko/verb huomenna/adv vai/conj:coord ylihuomenna/adv^(?)");
    run_quietly("set_phrase_defaults", short_cell(1, 1));
    const std::string tones =
        phrase_value("nuc_tone") + ' ' + phrase_value("phr_tone") + ' ' + phrase_value("bound_tone");
    set_global("punct_kind", global(c.punct));
    set_global("next_phr_kind", 0);
    set_ptr("sentence_origin", start(0));
    EXPECT_EQ(run_quietly("question_phrase", ptr_cell(0, start(0)), ptr_cell(1, end(3))), 0) << c.punct;
    EXPECT_EQ(phrase_values(), std::string(c.type) + ' ' + tones) << c.punct;
    EXPECT_EQ(global("next_phr_kind"), c.next_kind) << c.punct;
    EXPECT_EQ(global("phr_pause"), c.pause) << c.punct;
  }
  // Another mark is no question: nothing changes.
  fresh();
  lay("tulen/verb huomenna/adv^(.)");
  run_quietly("set_phrase_defaults", short_cell(1, 1));
  const std::string before = phrase_values();
  set_global("punct_kind", global("pe_period"));
  EXPECT_EQ(run_quietly("question_phrase", ptr_cell(0, start(0)), ptr_cell(1, end(1))), kNo);
  EXPECT_EQ(phrase_values(), before);
}

// ---------------------------------------------------------------------------
// Sentences through the sentence loop: their phrases, each with its words
// and "type/nuc_tone/phr_tone/bound_tone".


using Sentences = frfr61_test::PhraseSentencesOf<Finnish>;

TEST_F(Sentences, AnAlternativeQuestionIsAQuestionLikeAnyOther) {
  EXPECT_EQ(phrases_of("Tuletko huomenna vai ylihuomenna?"),
            "[t u l e t k o h u o m e n n a v a i y l i h u o m e n n a] ?/H/l/lb");
  EXPECT_EQ(phrases_of("Tuletko huomenna?!"), "[t u l e t k o h u o m e n n a] ?" "?/H/l/lb");
}

TEST_F(Sentences, AReportingClauseAfterACommaIsSaidWithoutANucleus) {
  // The text in the program's character code (\xE4 is a-diaeresis, \xF6
  // o-diaeresis).
  EXPECT_EQ(phrases_of("Tulen heti, h\xE4n sanoi."), "[t u l e n h e t i] ,/LHS/h/lb [h \xE4 n s a n o i] ./none/l/lb");
  // A verb that is not one of saying leaves the clause a phrase of its own.
  EXPECT_EQ(phrases_of("Tulen heti, h\xE4n s\xF6i."), "[t u l e n h e t i] ,/LHS/h/lb [h \xE4 n s \xF6 i] ./H/l/lb");
}

// A stretch without punctuation is looked at for a conjunction's break
// from five words on (the Finnish sizes 3 and 2 added up), and the break
// is made with three words before it and two after it, the conjunction
// among them; a conjunction right before the end breaks at once.
TEST_F(Sentences, AConjunctionBreaksAStretchWithTheFinnishSizesOnBothSides) {
  struct Case {
    const char* text;
    const char* phrases;
  } cases[] = {
      {"H\xE4n tuli kotiin ja s\xF6i.", "[h \xE4 n t u l i k o t i i n] ,/LHS/h/lb [j a s \xF6 i] ./H/l/lb"},
      // Four words: too short a stretch; two words before the conjunction:
      // too few.
      {"H\xE4n tuli ja s\xF6i.", "[h \xE4 n t u l i j a s \xF6 i] ./H/l/lb"},
      {"H\xE4n tuli ja s\xF6i kalaa.", "[h \xE4 n t u l i j a s \xF6 i k a l a a] ./H/l/lb"},
      {"H\xE4n tuli kotiin eilen ja s\xF6i kalaa.",
       "[h \xE4 n t u l i k o t i i n e i l e n] ,/LHS/h/lb [j a s \xF6 i k a l a a] ./H/l/lb"},
      {"H\xE4n tuli kotiin ja.", "[h \xE4 n t u l i k o t i i n] ,/LHS/h/lb [j a] ./H/l/lb"},
  };
  for (const Case& c : cases) EXPECT_EQ(phrases_of(c.text), c.phrases) << c.text;
}

// sitten (then, ago) is an adverb, no conjunction that must break before
// a phrase boundary; joskin is the coordinating conjunction of its action.
TEST_F(Sentences, AnAdverbAtTheEndMakesNoBreak) {
  EXPECT_EQ(phrases_of("He muuttivat kaksi vuotta sitten."),
            "[h e m u u t t i v a t k a k s i v u o t t a s i t t e n] ./H/l/lb");
}

// The sentence after the first begins with the token the sentence end was
// judged by: its first word opens the sentence's phrase too.
TEST_F(Sentences, EachSentencesFirstWordIsInItsPhrase) {
  EXPECT_EQ(phrases_of("Auto tuli. Auto meni nyt."), "[a u t o t u l i] ./H/l/lb [a u t o m e n i n y t] ./H/l/lb");
}

// An opening bracket at the text's start closes a phrase that holds no
// word. The phrase end it leaves is the token's own: the words after it
// open the sentence's first phrase, a comma among them is its boundary,
// and the full stop ends the sentence as it would without the bracket.
TEST_F(Sentences, ABracketAtTheTextsStartLeavesItsPhrasesAsTheyWouldBe) {
  struct Case {
    const char* text;
    const char* phrases;
  } cases[] = {
      {"(talo, auto).", "[t a l o] ,/LHS/h/lb [a u t o] ./H/l/lb"},
      {"(talo, auto.", "[t a l o] ,/LHS/h/lb [a u t o] ./H/l/lb"},
      {"(ei, en.", "[e i] ,/LHS/h/lb [e n] ./H/l/lb"},
      {"(kukaan, mit\xE4\xE4n.", "[k u k a a n] ,/LHS/h/lb [m i t \xE4 \xE4 n] ./H/l/lb"},
      {"(luin, luit.", "[l u i n] ,/LHS/h/lb [l u i t] ./H/l/lb"},
      {"(211 words, 4.", "[k a k s i ' s a t a a y k s i ' t o i s t a w o r d s] ,/LHS/h/lb [n e l j \xE4] ./H/l/lb"},
      // A remark that opens with an s keeps it: no word closes on "(s"
      // at the text's start ("(sade" was read "ade").
      {"(sade loppui.", "[s a d e l o p p u i] ./H/l/lb"},
      {"(su, ma.", "[s u n n u n t a i] ,/LHS/h/lb [m a a n a n t a i] ./H/l/lb"},
      {"(ei en.", "[e i e n] ./H/l/lb"},
      {"(talo on. Auto on.", "[t a l o o n] ./H/l/lb [a u t o o n] ./H/l/lb"},
      // The bracket elsewhere, as it was read before.
      {"[ei, en.", "[e i] ,/LHS/h/lb [e n] ./H/l/lb"},
      {"Ja (talo, auto.", "[j a] ,/LHS/h/lb [t a l o] ,/LHS/h/lb [a u t o] ./H/l/lb"},
  };
  for (const Case& c : cases) EXPECT_EQ(phrases_of(c.text), c.phrases) << c.text;
}

// The sentences the loop reads from a text: each one's words, the
// sentences apart by " | ".
class SentenceWords : public Sentences {
 protected:
  std::string sentences_of(const std::string& text) {
    std::string out;
    each_sentence(text, [&] {
      std::string words;
      for (uint32_t w : chart_tokens("word")) {
        std::string word = names_over(w, "inp");
        std::erase(word, ' ');
        if (!word.empty()) words += (words.empty() ? "" : " ") + word;
      }
      out += (out.empty() ? "" : " | ") + words;
      return !words.empty();
    });
    return out;
  }
};

// An abbreviation's period, a blank and a capital: after one that leads
// into the words after it, or one inflected like the word after it, the
// sentence goes on; after one that closes a list or follows a number, as
// after a word, the capital opens the next sentence. A small letter after
// the period goes on after any, the short forms that close a list among
// them. An abbreviation read by the number before it reads the same
// period by its reading: inside the sentence with no number before it,
// closing it after one.
TEST_F(SentenceWords, AnAbbreviationsPeriodBeforeACapitalEndsTheSentenceByItsKind) {
  struct Case {
    const char* text;
    const char* sentences;
  } cases[] = {
      {"H\xE4n asuu esim. Espoossa.", "h\xE4n asuu esimerkiksi espoossa"},
      {"Tuli mm. Matti.", "tuli muun muassa matti"},
      {"Lue ks. Liite kaksi. Esim. Espoo on kaupunki.", "lue katso liite kaksi | esimerkiksi espoo on kaupunki"},
      {"Suomi vs. Ruotsi alkaa.", "suomi vastaan ruotsi alkaa"},
      {"Soita tri. Virtaselle.", "soita tohtori virtaselle"},
      {"Se on engl. World Bank.", "se on englanniksi world bank"},
      {"Omenat yms. Sitten l\xE4hdimme.", "omenat ynn\xE4 muuta sellaista | sitten l\xE4hdimme"},
      {"Tuli Matti ym. Sitten muut.", "tuli matti ynn\xE4 muuta | sitten muut"},
      {"Matka on 5 km. Sitten lep\xE4\xE4mme.", "matka on viisi kilometri\xE4 | sitten lep\xE4\xE4mme"},
      {"Kerro h\xE4nelle. Sitten tulen.", "kerro h\xE4nelle | sitten tulen"},
      {"Omenat yms. ja muut tulivat.", "omenat ynn\xE4 muuta sellaista ja muut tulivat"},
      {"H\xE4n tuli esim.", "h\xE4n tuli esimerkiksi"},
      {"Omenat jne. ovat hyvi\xE4.", "omenat ja niin edelleen ovat hyvi\xE4"},
      {"Omenat j.n.e. ovat hyvi\xE4.", "omenat ja niin edelleen ovat hyvi\xE4"},
      {"Katso vrt. liite.", "katso vertaa liite"},
      {"Omenat jne. Sitten l\xE4hdimme.", "omenat ja niin edelleen | sitten l\xE4hdimme"},
      {"H\xE4n puhui ns. Suomen mallista.", "h\xE4n puhui niin sanotun suomen mallista"},
      {"Tuli ml. Matti.", "tuli mukaan lukien matti"},
      {"Tulen n. Kahdeksalta.", "tulen noin kahdeksalta"},
      {"Se maksoi 5 ml. Sitten l\xE4hdimme.", "se maksoi viisi millilitraa | sitten l\xE4hdimme"},
      // So is a drink's per cent by volume (the two sentences ran together).
      {"Viini 13 % vol. Se on hyv\xE4.", "viini kolme'toista tilavuusprosenttia | se on hyv\xE4"},
      {"Viini 13 %vol. on hyv\xE4.", "viini kolme'toista tilavuusprosenttia on hyv\xE4"},
      // A weekday is read at the period that closes its sentence too.
      {"Tulen ma. Sitten l\xE4hden.", "tulen maanantai | sitten l\xE4hden"},
      // Short forms of everyday writing that the dictionary lacked: before
      // a small letter their periods were sentence ends.
      {"Tapasin dos. Virtasen.", "tapasin dosentti virtasen"},
      {"Tulen huomenna el. tiistaina.", "tulen huomenna eli tiistaina"},
      {"Se on po. talossa.", "se on puheena olevassa talossa"},
      {"Se on po. Suomen mallissa.", "se on puheena olevan suomen mallissa"},
      {"Tulen 5. tk. kotiin.", "tulen viides t\xE4t\xE4 kuuta kotiin"},
      {"H\xE4n tuli 5. jouluk. ja l\xE4hti.", "h\xE4n tuli viides joulukuuta ja l\xE4hti"},
      {"H\xE4n tuli 5. kes\xE4k. Sitten l\xE4hti.", "h\xE4n tuli viides kes\xE4kuuta | sitten l\xE4hti"},
  };
  for (const Case& c : cases) EXPECT_EQ(sentences_of(c.text), c.sentences) << c.text;
}

// What a reader writes between the words of the text is spoken as words
// of its own, also where the reading lies before the token being read:
// the range's hyphen after a number read digit by digit or a spelled
// letter (its viiva stood in the text but made no word).
TEST_F(SentenceWords, AReadingBetweenTheTokensMakesItsWords) {
  struct Case {
    const char* text;
    const char* sentences;
  } cases[] = {
      {"0-5", "nolla viiva viisi"},
      {"Ik\xE4 0-5 v.", "ik\xE4 nolla viiva viisi vuotta"},
      {"Koko A-5.", "koko aa viiva viisi"},
      {"Voitti 1-5.", "voitti yksi viiva viisi"},
  };
  for (const Case& c : cases) EXPECT_EQ(sentences_of(c.text), c.sentences) << c.text;
}

// Finnish writes the guillemet at both ends of a quotation: the closing
// one ends the word before it, and the sentence ends by the mark inside
// it as it does inside plain quotes (the full stop or the question mark
// before it was read out by name, and the number before such a stop was
// an ordinal). Each row is read with the guillemets and with plain quotes.
TEST_F(SentenceWords, AClosingGuillemetEndsItsWordAndSentenceAsAQuote) {
  struct Case {
    const char* text;
    const char* sentences;
  } cases[] = {
      {"\xBBTulen kotiin.\xBB", "tulen kotiin"},
      {"\xBBTulen kotiin.\xBB H\xE4n tuli.", "tulen kotiin | h\xE4n tuli"},
      {"\xBBTuletko?\xBB h\xE4n kysyi.", "tuletko h\xE4n kysyi"},
      {"\xBBTuletko?\xBB H\xE4n kysyi.", "tuletko | h\xE4n kysyi"},
      {"\xBBMit\xE4?!\xBB h\xE4n huusi.", "mit\xE4 h\xE4n huusi"},
      {"H\xE4n sanoi: \xBBTulen.\xBB", "h\xE4n sanoi | tulen"},
      {"\xBBH\xE4n on 16.\xBB", "h\xE4n on kuusi'toista"},
      {"\xBBTulen kotiin\xBB, h\xE4n sanoi.", "tulen kotiin h\xE4n sanoi"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sentences_of(c.text), c.sentences) << c.text;
    std::string quoted = c.text;
    std::replace(quoted.begin(), quoted.end(), '\xBB', '"');
    EXPECT_EQ(sentences_of(quoted), c.sentences) << quoted;
  }
}

}  // namespace
}  // namespace fifi_phrasing_test
