// US English phrases: real sentences read from "wordsin" and cut into
// intonation phrases with their features and pauses, and the phrase rules
// on words laid on the chart by hand (categories set by the test).
#include <algorithm>
#include <cstring>
#include <sstream>

#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/enus61/us_english.h"

namespace {

class Phrases : public enus61_test::Program {
 protected:
  void sentence(const char* text) { read_sentence(text); }
  // The value name (or number) of a field of a token's data.
  std::string field_text(uint32_t tok, const char* s, const char* field) const {
    const rvm_stream_decl& d = enus61::kStreamTable[stream(s)];
    const int f = rvm::field_number(enus61::manifest(), s, field);
    const int32_t v = rvm::read_scalar(rvm::tok_data(tok) + d.field_offsets[f], d.fields[f].type);
    return d.fields[f].value_names != nullptr ? d.fields[f].value_names[v] : std::to_string(v);
  }
  // Each phrase as "name type nuc_tone phr_tone bound_tone bk_index wind_size".
  std::vector<std::string> phrases() const {
    std::vector<std::string> out;
    for (uint32_t t : chart_tokens("inton_phr")) {
      std::string p;
      for (const char* f : {"name", "type", "nuc_tone", "phr_tone", "bound_tone", "bk_index", "wind_size"})
        p += (p.empty() ? "" : " ") + field_text(t, "inton_phr", f);
      out.push_back(p);
    }
    return out;
  }
  // The pause phones' durations.
  std::vector<int> pauses() const {
    std::vector<int> out;
    for (uint32_t t : chart_tokens("phone"))
      if (field_text(t, "phone", "name") == "#") out.push_back(std::stoi(field_text(t, "phone", "duration")));
    return out;
  }
  // Each word as its letters and "category/subcat".
  std::string words() const {
    std::string out;
    const int inp = stream("inp");
    for (uint32_t t : chart_tokens("word")) {
      std::string letters;
      for (uint32_t x = rvm::tok_left(t); x != 0 && x != rvm::tok_right(t);) {
        const uint32_t n = rvm::right(in_, x, inp);
        if (n == 0) break;
        if (!rvm::is_mark(n)) letters += field_text(n, "inp", "name");
        x = rvm::is_mark(n) ? n : rvm::tok_right(n);
      }
      out += (out.empty() ? "" : " ") + letters + "/" + field_text(t, "word", "category") + "/" +
             field_text(t, "word", "subcat");
    }
    return out;
  }

  // Words laid on the chart by hand: the text, one word token over each
  // run of non-blanks, with the categories and subcategories given.
  void lay(const char* text, const std::vector<std::pair<const char*, const char*>>& tags) {
    insert_text(ptr("chart_start"), ptr("input_end"), text);
    const std::string t(text);
    std::size_t i = 0, w = 0;
    while (i < t.size()) {
      while (i < t.size() && t[i] == ' ') ++i;
      const std::size_t j = t.find(' ', i) == std::string::npos ? t.size() : t.find(' ', i);
      if (j > i) {
        insert_word(mark_after("inp", static_cast<int>(i)), mark_after("inp", static_cast<int>(j)));
        if (w < tags.size()) tag(static_cast<int>(w), tags[w].first, tags[w].second);
        ++w;
      }
      i = j;
    }
  }
  void tag(int n, const char* category, const char* subcat) {
    const uint32_t t = chart_tokens("word")[static_cast<std::size_t>(n)];
    const rvm_stream_decl& d = enus61::kStreamTable[stream("word")];
    const int c = rvm::field_number(enus61::manifest(), "word", "category");
    const int s = rvm::field_number(enus61::manifest(), "word", "subcat");
    rvm::tok_data(t)[d.field_offsets[c]] = static_cast<uint8_t>(value("word", "category", category));
    rvm::tok_data(t)[d.field_offsets[s]] = static_cast<uint8_t>(value("word", "subcat", subcat));
  }
  // The position before (or after) the n-th word.
  uint32_t before_word(int n) const { return rvm::tok_left(chart_tokens("word")[static_cast<std::size_t>(n)]); }
  uint32_t after_word(int n) const { return rvm::tok_right(chart_tokens("word")[static_cast<std::size_t>(n)]); }

  // A field of the current phrase.
  std::string current(const char* field) const {
    const int f = rvm::field_number(enus61::manifest(), "inton_phr", field);
    const rvm_stream_decl& d = enus61::kStreamTable[stream("inton_phr")];
    const int32_t v = var_field("currPhr", "inton_phr", field);
    return d.fields[f].value_names != nullptr ? d.fields[f].value_names[v] : std::to_string(v);
  }
  void set_current(const char* field, int32_t v) {
    rvm::LangScope scope(&rvm_lang_enus61);
    void* cell = rvm::global_value(in_, handle("currPhr"));
    rvm::set_token_variable_field(cell, rvm::field_number(enus61::manifest(), "inton_phr", field), v);
  }
  void defaults() { ASSERT_EQ(run("set_phrase_defaults", short_cell(20, 0)), 0); }
};

TEST_F(Phrases, EachSentenceIsClosedByItsMajorPhrase) {
  struct Case {
    const char* text;
    const char* phrase;  // name type nuc_tone phr_tone bound_tone bk_index wind_size
    int pause;
  } cases[] = {
      // The comma rules load the ordinary defaults before the major phrase.
      {"It rained.", "1 . H l lb 2 0", 400},
      {"Is it raining?", "1 ? L h hb 2 0", 400},      // yes/no
      {"Really??", "1 ?? L h hb 2 7", 400},           // doubled mark: a window of 7
      {"What is it?", "1 wh? H l lb 2 0", 400},       // wh-question: default tones
      {"And what is it?", "1 wh? H l lb 2 0", 400},   // a conjunction before the wh-word
      {"Is it red or blue?", "1 alt? H l lb 2 0", 400},
      {"Stop!", "1 ! LHS l lb 2 8", 400},
      {"Stop!!", "1 !! LHS l lb 2 10", 400},
      // The semicolon cuts the sentence there, but is no sentence end of
      // its own: break index 1 and its own pause.
      {"It rained; we left.", "1 ; H l lb 1 0", 250},
  };
  for (const Case& c : cases) {
    SetUp();
    sentence(c.text);
    EXPECT_EQ(phrases(), std::vector<std::string>{c.phrase}) << c.text;
    EXPECT_EQ(pauses(), std::vector<int>{c.pause}) << c.text;
    EXPECT_EQ(global("sentence_complete"), 1) << c.text;
    EXPECT_EQ(global("punct_type"), 0) << c.text << ": the phrase took the punctuation";
    EXPECT_EQ(global("phr_pause"), 150) << c.text;
  }
}

TEST_F(Phrases, WhatIsReadAfterASentenceEndIsKeptForTheNextSentence) {
  // The sentence loop: each complete sentence's words and phrases, then
  // the stage driver and the clearing of what the sentence used.
  write_input("Stop! Now go. Dr. Smith came.");
  std::vector<std::string> seen;
  testing::internal::CaptureStderr();
  run("reset_sent_vars");
  run("get_tok");
  for (int i = 0; i < 40 && seen.size() < 4; ++i) {
    run("get_input");
    run("normalize_text", ptr_cell(0, ptr("sentence_start")), ptr_cell(1, ptr("sentence_cut")));
    if (global("sentence_complete") != 1) continue;
    seen.push_back(words() + " | " + phrases().back());
    run("apply_rules");
    run("reset_sent_vars");
  }
  testing::internal::GetCapturedStderr();
  // "Dr." is a title read as a word: its period ends no sentence. Opening
  // the sentence it is no name; Smith after it is one.
  EXPECT_EQ(seen, (std::vector<std::string>{"stop/noun_verb/non | 1 ! LHS l lb 2 8",
                                             "now/adv/non go/verb/non | 1 . H l lb 2 0",
                                             "doctor/noun_verb/non smith/noun/proper came/verb/ed | 1 . H l lb 2 0"}));
}

// The capitals of a word outlive its lowering: a capitalised word is a
// name unless it opens its sentence, the month May is told from the
// modal, and Dr after a name is the street (after a word that names
// streets, also when that word opens the sentence).
TEST_F(Phrases, CapitalisedWordsAreNamesUnlessTheyOpenTheSentence) {
  struct Case {
    const char* text;
    const char* words;
  } cases[] = {
      {"Paris is big.", "paris/noun/non is/aux/be big/adj/non"},
      {"We saw Paris.", "we/pro/subj saw/verb/ed paris/noun/proper"},
      {"I met John in May.", "i/pro/subj met/verb/ed john/noun/proper in/prep/non may/noun/proper"},
      {"May I go now?", "may/aux/modal i/pro/subj go/verb/non now/adv/non"},
      {"We met at Laurel Dr now.", "we/pro/subj met/verb/ed at/prep/non laurel/noun/proper drive/noun_verb/proper now/adv/non"},
      {"Maple Dr now opens.", "maple/noun/non drive/noun_verb/proper now/adv/non opens/noun_verb/non"},
  };
  for (const Case& c : cases) {
    SetUp();
    sentence(c.text);
    EXPECT_EQ(words(), c.words) << c.text;
  }
}

TEST_F(Phrases, WordsCarryTheirCategoriesIntoThePhrases) {
  sentence("Is it red or blue?");
  EXPECT_EQ(words(), "is/aux/be it/pro/subj red/adj/non or/conj/coord blue/adj/non");
  SetUp();
  sentence("And what is it?");
  EXPECT_EQ(words(), "and/conj/coord what/wh/non is/aux/be it/pro/subj");
}

TEST_F(Phrases, EachCommaInsideTheSentenceClosesACommaPhrase) {
  // The commas leave boundaries after their words; each segment before a
  // comma becomes a comma phrase with its pause, and the major phrase runs
  // from the last comma to the period.
  sentence("One, two, three.");
  EXPECT_EQ(words(), "one/noun/num two/noun/num three/noun/num");
  ASSERT_EQ(chart_tokens("inton_phr").size(), 3u);
  EXPECT_EQ(phrases(), (std::vector<std::string>{"1 , H l lb 1 0", "2 , H l lb 1 0", "3 . H l lb 2 0"}));
  EXPECT_EQ(pauses(), (std::vector<int>{150, 150, 400}));
}

TEST_F(Phrases, AnInlinePhoneticBlockIsOneWordWithItsPhones) {
  sentence("Say `[bEt] twice.");
  const std::vector<uint32_t> w = chart_tokens("word");
  ASSERT_EQ(w.size(), 3u) << words();
  std::string phones;
  for (uint32_t t : chart_tokens("phone"))
    if (field_text(t, "phone", "name") != "#") phones += (phones.empty() ? "" : " ") + field_text(t, "phone", "name");
  EXPECT_EQ(phones, "b E t");
  // The block's word spans its phones; the words around it have none yet.
  const uint32_t first = chart_tokens("phone")[0];
  EXPECT_EQ(rvm::tok_left(w[1]), rvm::tok_left(first));
  EXPECT_EQ(phrases().size(), 1u);
}

TEST_F(Phrases, ACommaInsideQuotesClosesTheQuotationAndMakesTheRestAReportingClause) {
  sentence("\"Hi,\" she said.");
  EXPECT_EQ(words(), "hi/interj/non she/pro/subj said/verb/ed");
  // The quotation is a comma phrase with a short pause; what follows it is
  // spoken as a short reporting clause, low and unaccented.
  ASSERT_EQ(chart_tokens("inton_phr").size(), 2u);
  EXPECT_EQ(phrases(), (std::vector<std::string>{"1 , H l lb 1 0", "2 . noneZero l hb 2 0"}));
  EXPECT_EQ(pauses(), (std::vector<int>{50, 400}));
}

TEST_F(Phrases, AnExclamationInsideQuotesClosesAPhraseOfItsOwn) {
  sentence("\"Go!\" he said.");
  // The mark does not end the sentence: the phrase over "go" is no
  // sentence end, and the sentence goes on. The closing quote after it
  // shortens its pause and makes the rest a reporting clause.
  EXPECT_EQ(phrases(), (std::vector<std::string>{"1 ! LHS l lb 1 8", "2 . noneZero l hb 2 0"}));
  EXPECT_EQ(pauses(), (std::vector<int>{50, 400}));
}

TEST_F(Phrases, PhrasesAreNumberedFromOneInEverySentence) {
  lay("a b c", {});
  defaults();
  set_global("last_phr_num", 0);
  ASSERT_EQ(run("insert_phrase", ptr_cell(0, before_word(0)), ptr_cell(1, after_word(0)), ptr_cell(2, after_word(0)),
                ptr_cell(3, before_word(1))),
            0);
  ASSERT_EQ(run("insert_phrase", ptr_cell(0, before_word(1)), ptr_cell(1, after_word(2)), ptr_cell(2, 0), ptr_cell(3, 0)),
            0);
  // The first from the ordinary defaults; the next from the comma
  // defaults that each insertion loads.
  EXPECT_EQ(phrases(), (std::vector<std::string>{"1 . H l lb 1 0", "2 , H l lb 1 0"}));
  EXPECT_EQ(global("last_phr_num"), 2);
  // The sentence reset closes the defaults' phrase, whose name is 0.
  testing::internal::CaptureStderr();
  run("reset_sent_vars");
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(global("last_phr_num"), 0);
  // A refused insertion (no range) inserts nothing and resets nothing.
  set_global("phr_pause", 50);
  EXPECT_EQ(run("insert_phrase", ptr_cell(0, 0), ptr_cell(1, 0), ptr_cell(2, 0), ptr_cell(3, 0)), 94);
  EXPECT_EQ(global("phr_pause"), 50);
}

TEST_F(Phrases, ThePausePhoneAtABreak) {
  lay("a b", {});
  // The break's positions are phone positions, as word building leaves them.
  for (uint32_t m : {after_word(0), before_word(1), after_word(1)}) vdef_proj(in_, m, stream("phone"));
  const uint32_t left = ptr_cell(0, after_word(0)), right = ptr_cell(1, before_word(1));
  set_global("phr_pause", 0);
  ASSERT_EQ(run("insert_phrase_pause", left, right), 0);
  EXPECT_TRUE(pauses().empty()) << "no pause asked for";
  EXPECT_EQ(global("phr_pause"), 0) << "the phrase reset gives the default back";
  set_global("phr_pause", 150);
  ASSERT_EQ(run("insert_phrase_pause", left, right), 0);
  EXPECT_EQ(pauses(), std::vector<int>{150});
  // The pause before a position (one boundary further on) shortened; one
  // of an annotation is kept; from the pause's own end nothing is done.
  ASSERT_EQ(run("adjust_prev_phr_pause", ptr_cell(2, before_word(1)), short_cell(3, 25)), 0);
  EXPECT_EQ(pauses(), std::vector<int>{150});
  ASSERT_EQ(run("adjust_prev_phr_pause", ptr_cell(2, after_word(1)), short_cell(3, 25)), 0);
  EXPECT_EQ(pauses(), std::vector<int>{25});
  const uint32_t pause = chart_tokens("phone")[0];
  rvm::tok_data(pause)[enus61::kStreamTable[stream("phone")].field_offsets[rvm::field_number(enus61::manifest(), "phone",
                                                                                             "manner_of_artic")]] =
      static_cast<uint8_t>(value("phone", "manner_of_artic", "AP"));
  ASSERT_EQ(run("adjust_prev_phr_pause", ptr_cell(2, after_word(1)), short_cell(3, 300)), 0);
  EXPECT_EQ(pauses(), std::vector<int>{25});
  // Right after the annotation's pause no second one is put in.
  ASSERT_EQ(run("insert_phrase_pause", left, right), 0);
  EXPECT_EQ(pauses(), std::vector<int>{25});
  EXPECT_EQ(global("phr_pause"), 150);
}

TEST_F(Phrases, TheTonesOfTheSpecialPhraseKinds) {
  struct Case {
    int16_t kind, language;
    int words;
    const char* tones;  // nuc_tone phr_tone bound_tone
  } cases[] = {
      {1, 1, 6, "noneZero l hb"}, {1, 1, 7, "H l lb"},     {1, 3, 6, "H l lb"},  // said: only short, only English
      {2, 1, 9, "noneZero l lb"},                                                // tag
      {3, 1, 9, "none l hb"},     {3, 6, 9, "H l lb"},     {3, 3, 9, "H l lb"},  // vocative: not Chinese or French
      {4, 1, 6, "noneZero h hb"}, {4, 1, 7, "none l lb"},                        // said after a question
  };
  for (const Case& c : cases) {
    SetUp();
    std::string text;
    for (int i = 0; i < c.words; ++i) text += i == 0 ? "w" : " w";
    lay(text.c_str(), {});
    // The phrase's end is a phrase boundary, as the phrase makers leave it.
    vdef_proj(in_, after_word(c.words - 1), stream("inton_phr"));
    defaults();
    set_global("curr_phr_kind", c.kind);
    set_global("language", c.language);
    ASSERT_EQ(run("assign_currPhr_vals", ptr_cell(0, before_word(0))), 0);
    EXPECT_EQ(current("nuc_tone") + " " + current("phr_tone") + " " + current("bound_tone"), c.tones)
        << "kind " << c.kind << ", language " << c.language << ", " << c.words << " words";
    EXPECT_EQ(global("curr_phr_kind"), 0);
  }
  set_global("curr_phr_kind", 0);
  EXPECT_EQ(run("assign_currPhr_vals", ptr_cell(0, before_word(0))), 94);
}

TEST_F(Phrases, APendingPhraseFinalAnnotation) {
  struct Case {
    int16_t code, language;
    int32_t rc;
    const char* features;  // nuc_tone phr_tone bound_tone bk_index pause, the code left
  } cases[] = {
      {0, 1, 0, "H l lb 1 150 0"},  {1, 1, 0, "H l hb 1 150 0"},  {5, 1, 0, "H l hb 1 50 0"},
      {4, 1, 0, "H l lb 3 750 0"},  {2, 1, 0, "H h lb 1 150 0"},  {3, 1, 0, "L l hb 1 150 0"},
      {2, 3, 94, "H l lb 1 150 2"}, {3, 3, 94, "H l lb 1 150 3"}, {7, 1, 94, "H l lb 1 150 7"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run("set_phrase_defaults", short_cell(20, 13)), 0);
    set_global("phr_final_anno_code", c.code);
    set_global("language", c.language);
    EXPECT_EQ(run("assign_phr_final_anno_features"), c.rc) << c.code;
    std::ostringstream got;
    got << current("nuc_tone") << " " << current("phr_tone") << " " << current("bound_tone") << " "
        << current("bk_index") << " " << global("phr_pause") << " " << global("phr_final_anno_code");
    EXPECT_EQ(got.str(), c.features) << "code " << c.code << ", language " << c.language;
  }
}

TEST_F(Phrases, FeaturesOfTheClosingPunctuation) {
  struct Case {
    int16_t punct, language, delimited;
    const char* features;  // type nuc_tone bk_index wind_size pause
  } cases[] = {
      {13, 1, 1, ". H 2 0 400"},   {13, 1, 0, ". H 1 0 150"},  // a period without a delimited sentence
      {1, 1, 0, ", H 1 0 150"},    {12, 1, 1, "; H 1 0 250"},
      {16, 1, 1, "! LHS 2 8 400"}, {17, 1, 1, "!! LHS 2 10 400"}, {4, 1, 0, "! LHS 1 8 150"},
      {16, 10, 1, "! H 2 8 400"},  {16, 3, 1, "! H 2 8 400"},  // Korean and French keep H
      {2, 1, 0, ". H 1 0 150"},    {5, 1, 0, ". H 1 0 150"},   // no rule for the kind
  };
  lay("a b", {});
  for (const Case& c : cases) {
    ASSERT_EQ(run("set_phrase_defaults", short_cell(20, 13)), 0);
    set_global("punct_type", c.punct);
    set_global("language", c.language);
    set_global("sent_delimited", c.delimited);
    set_global("phr_final_anno_code", 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("assign_major_phr_features", ptr_cell(0, before_word(0)), ptr_cell(1, after_word(1))), 0);
    testing::internal::GetCapturedStderr();
    std::ostringstream got;
    got << current("type") << " " << current("nuc_tone") << " " << current("bk_index") << " " << current("wind_size")
        << " " << global("phr_pause");
    EXPECT_EQ(got.str(), c.features) << "punctuation " << c.punct << ", language " << c.language;
    EXPECT_EQ(global("punct_type"), 0);
  }
  // An annotation's pause comes after the sentence end's.
  ASSERT_EQ(run("set_phrase_defaults", short_cell(20, 13)), 0);
  set_global("punct_type", 13);
  set_global("language", 1);
  set_global("sent_delimited", 1);
  set_global("phr_final_anno_code", 4);
  testing::internal::CaptureStderr();
  run("assign_major_phr_features", ptr_cell(0, before_word(0)), ptr_cell(1, after_word(1)));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(global("phr_pause"), 750);
  EXPECT_EQ(current("bk_index"), "3");
}

TEST_F(Phrases, TheQuestionKinds) {
  struct Case {
    const char* text;
    std::vector<std::pair<const char*, const char*>> tags;
    const char* type;
  } cases[] = {
      {"who came", {{"wh", "non"}, {"verb", "non"}}, "wh?"},
      // Up to two prepositions or pick-up words before the wh-word.
      {"so in which", {{"adv", "non"}, {"prep", "non"}, {"wh", "non"}}, "wh?"},
      {"so in to which", {{"adv", "non"}, {"prep", "non"}, {"prep", "non"}, {"wh", "non"}}, "?"},
      {"but what", {{"conj", "coord"}, {"wh", "non"}}, "wh?"},
      {"what about it", {{"pro", "non"}, {"prep", "non"}, {"pro", "non"}}, "wh?"},  // the opening alone
      // The alternative conjunction anywhere, the first word included.
      {"tea or coffee", {{"noun", "non"}, {"conj", "coord"}, {"noun", "non"}}, "alt?"},
      {"or not", {{"conj", "coord"}, {"not", "non"}}, "alt?"},
      {"is it", {{"aux", "be"}, {"pro", "non"}}, "?"},
  };
  for (const Case& c : cases) {
    SetUp();
    lay(c.text, c.tags);
    defaults();
    set_global("punct_type", 14);
    set_ptr("span_mark", before_word(0));
    const int n = static_cast<int>(chart_tokens("word").size());
    ASSERT_EQ(run("question_phrase", ptr_cell(0, before_word(0)), ptr_cell(1, after_word(n - 1))), 0) << c.text;
    EXPECT_EQ(current("type"), c.type) << c.text;
  }
  // Not from the phrase's own start, but from the start of its major phrase.
  SetUp();
  lay("who came here", {{"wh", "non"}, {"verb", "non"}, {"adv", "non"}});
  defaults();
  set_global("punct_type", 14);
  set_ptr("span_mark", before_word(0));
  ASSERT_EQ(run("question_phrase", ptr_cell(0, before_word(2)), ptr_cell(1, after_word(2))), 0);
  EXPECT_EQ(current("type"), "wh?");
  // Other kinds of punctuation make no question, and change nothing.
  defaults();
  for (int16_t kind : {13, 16, 1}) {
    set_global("punct_type", kind);
    EXPECT_EQ(run("question_phrase", ptr_cell(0, before_word(0)), ptr_cell(1, after_word(2))), 94);
    EXPECT_EQ(current("type"), ".");
  }
}

TEST_F(Phrases, YesNoQuestionTonesAndTheWindow) {
  struct Case {
    int16_t punct, language, window;
    const char* features;  // type nuc_tone phr_tone bound_tone wind_size
  } cases[] = {
      {14, 1, 0, "? L h hb 0"}, {15, 1, 0, "?? L h hb 7"}, {15, 5, 0, "?? H h hb 7"},
      {14, 10, 0, "? H h hb 0"}, {15, 1, 5, "?? L h hb 5"},  // a window already set stays
  };
  for (const Case& c : cases) {
    defaults();
    set_global("punct_type", c.punct);
    set_global("language", c.language);
    set_current("wind_size", c.window);
    ASSERT_EQ(run("assign_default_quest_features"), 0);
    EXPECT_EQ(current("type") + " " + current("nuc_tone") + " " + current("phr_tone") + " " + current("bound_tone") +
                  " " + current("wind_size"),
              c.features)
        << c.punct << "/" << c.language;
  }
}

TEST_F(Phrases, BreakFindersForWhWordsConjunctionsAndInfinitives) {
  struct Case {
    const char* text;
    std::vector<std::pair<const char*, const char*>> tags;
    int word;        // the current word
    int32_t rc;
    int16_t priority;  // afterwards, from 9
  } cases[] = {
      {"who came", {{"wh", "non"}, {"verb", "non"}}, 0, 0, 3},           // first in the phrase
      {"seeing who", {{"verb", "ing"}, {"wh", "non"}}, 1, 0, 4},         // after an -ing form
      {"who not", {{"wh", "non"}, {"not", "non"}}, 0, 0, 2},             // before not
      {"in who", {{"prep", "non"}, {"wh", "non"}}, 1, 0, 9},             // after a preposition
      {"saw which", {{"verb", "non"}, {"wh", "non"}}, 1, 0, 9},          // the literal
      {"saw who", {{"verb", "non"}, {"wh", "non"}}, 1, 0, 9},            // after a verb
      {"it came", {{"pro", "non"}, {"verb", "non"}}, 1, 94, 9},          // no wh-word
  };
  for (const Case& c : cases) {
    SetUp();
    lay(c.text, c.tags);
    set_ptr("cur_word_start", before_word(c.word));
    set_ptr("cur_word_end", after_word(c.word));
    set_global("break_priority", 9);
    EXPECT_EQ(run("wh_word"), c.rc) << c.text;
    EXPECT_EQ(global("break_priority"), c.priority) << c.text;
  }
  // The infinitive marker after a form of be.
  SetUp();
  lay("is to go", {{"aux", "be"}, {"prep", "inf"}, {"verb", "non"}});
  set_ptr("cur_word_start", before_word(1));
  set_global("break_priority", 9);
  EXPECT_EQ(run("phrase_break_after_be"), 0);
  EXPECT_EQ(global("break_priority"), 2);
  tag(1, "prep", "non");
  set_global("break_priority", 9);
  EXPECT_EQ(run("phrase_break_after_be"), 94);
  EXPECT_EQ(global("break_priority"), 9);
}

TEST_F(Phrases, AnObligatoryBreakBeforeACoordinatingConjunction) {
  auto found = [&](int word) {
    const int32_t rc = run("find_eng_obligatory_phrase", ptr_cell(0, before_word(word)), ptr_cell(1, after_word(word)),
                           short_cell(2, 0));
    return rc == 0 && cell_value(2) == 1;
  };
  // Closing its phrase (a boundary after it).
  lay("red and then go", {{"adj", "non"}, {"conj", "coord"}, {"adv", "non"}, {"verb", "non"}});
  set_ptr("major_phrase_end", after_word(3));
  vdef_proj(in_, after_word(1), stream("inton_phr"));
  EXPECT_TRUE(found(1));
  // Not with a boundary before it, nor at the end of the major phrase.
  SetUp();
  lay("red and", {{"adj", "non"}, {"conj", "coord"}});
  set_ptr("major_phrase_end", after_word(1));
  EXPECT_FALSE(found(1));
  SetUp();
  lay("red and blue", {{"adj", "non"}, {"conj", "coord"}, {"adj", "non"}});
  set_ptr("major_phrase_end", after_word(2));
  vdef_proj(in_, before_word(1), stream("inton_phr"));
  EXPECT_FALSE(found(1));
  // The same category on both sides of the boundary before the word
  // before it and after it; another category: no break.
  for (const char* third : {"noun", "verb"}) {
    SetUp();
    lay("cats dogs and mice", {{"noun", "non"}, {"noun", "non"}, {"conj", "coord"}, {third, "non"}});
    set_ptr("span_mark", ptr("chart_start"));
    set_ptr("major_phrase_end", after_word(3));
    vdef_proj(in_, before_word(1), stream("inton_phr"));
    EXPECT_EQ(found(2), std::string(third) == "noun") << third;
  }
}

TEST_F(Phrases, ACommaPhraseTakesThePauseAtItsComma) {
  insert_text(ptr("chart_start"), ptr("input_end"), "one, two");
  insert_word(ptr("chart_start"), mark_after("inp", 4));  // the comma within the word's span
  insert_word(mark_after("inp", 5), mark_after("inp", 8));
  ASSERT_EQ(run("set_phrase_defaults", short_cell(20, 1)), 0);
  set_global("last_phr_num", 0);
  ASSERT_EQ(run("insert_comma_phrase", ptr_cell(0, ptr("chart_start")), ptr_cell(1, mark_after("inp", 4))), 0);
  EXPECT_EQ(phrases(), std::vector<std::string>{"1 , H l lb 1 0"});
  ASSERT_EQ(pauses(), std::vector<int>{150});
  // The pause stands where the comma does.
  const uint32_t pause = chart_tokens("phone")[0];
  EXPECT_EQ(rvm::tok_left(pause), mark_after("inp", 3));
}

TEST_F(Phrases, WithoutPhrasePredictionUnpunctuatedTextGetsNoBreaks) {
  lay("a b c", {});
  set_global("phrase_prediction", 0);
  EXPECT_EQ(run("find_unpuncted_phrases", ptr_cell(0, before_word(0)), ptr_cell(1, after_word(2))), 94);
  EXPECT_TRUE(chart_tokens("inton_phr").empty());
}

TEST_F(Phrases, BuildingTheMajorPhraseOfAStretch) {
  struct Case {
    int16_t punct, language;
    int16_t complete;  // delimited as a sentence
    bool stress_pass;  // the English phrase-stress walk ran
  } cases[] = {{13, 1, 1, true}, {12, 1, 1, true}, {1, 1, 0, true}, {13, 6, 1, false}, {13, 8, 1, false}};
  for (const Case& c : cases) {
    SetUp();
    // "maybe" opening a phrase is stressed by the walk's phrase-edge rule.
    insert_text(ptr("chart_start"), ptr("input_end"), "maybe b.   c");
    insert_word(ptr("chart_start"), mark_after("inp", 5));
    insert_word(mark_after("inp", 6), mark_after("inp", 7));
    set_ptr("phrase_start", ptr("chart_start"));
    set_global("punct_type", c.punct);
    set_global("language", c.language);
    set_global("sentence_complete", 0);
    rvm::new_run(in_);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("build_phrases", ptr_cell(0, mark_after("inp", 7)), ptr_cell(1, mark_after("inp", 8))), 0);
    testing::internal::GetCapturedStderr();
    const std::string what = std::to_string(c.punct) + "/" + std::to_string(c.language);
    ASSERT_EQ(chart_tokens("inton_phr").size(), 1u) << what;
    EXPECT_EQ(rvm::tok_left(chart_tokens("inton_phr")[0]), before_word(0)) << what;
    EXPECT_EQ(rvm::tok_right(chart_tokens("inton_phr")[0]), after_word(1)) << what;
    EXPECT_EQ(global("sentence_complete"), c.complete) << what;
    const rvm_stream_decl& d = enus61::kStreamTable[stream("word")];
    const int f = rvm::field_number(enus61::manifest(), "word", "stress_level");
    const int32_t opening =
        rvm::read_scalar(rvm::tok_data(chart_tokens("word")[0]) + d.field_offsets[f], d.fields[f].type);
    EXPECT_EQ(opening > 0, c.stress_pass) << what << ": " << opening;
    // The next stretch starts after the blanks that follow the punctuation.
    EXPECT_EQ(ptr("phrase_start"), mark_after("inp", 11)) << what;
  }
}

TEST_F(Phrases, AStretchWithoutWordsBuildsNoPhrase) {
  insert_text(ptr("chart_start"), ptr("input_end"), ". x");
  set_global("punct_type", 13);
  EXPECT_EQ(run("build_phrases", ptr_cell(0, ptr("chart_start")), ptr_cell(1, mark_after("inp", 1))), 94);
  EXPECT_TRUE(chart_tokens("inton_phr").empty());
  EXPECT_EQ(global("sentence_complete"), 0);
  EXPECT_EQ(global("punct_type"), 13);
}

TEST_F(Phrases, ACommaMakesAPhraseWithTheTonesAndPauseOfWhatItCloses) {
  struct Case {
    const char* text;
    std::vector<std::string> phrases;  // name type nuc_tone phr_tone bound_tone bk_index wind_size
    std::vector<int> pauses;
  } cases[] = {
      // A plain comma: a phrase of its own and the default pause.
      {"Yes, I know.", {"1 , H l lb 1 0", "2 . H l lb 2 0"}, {150, 400}},
      {"We met, and we left.", {"1 , H l lb 1 0", "2 . H l lb 2 0"}, {150, 400}},
      // What leaves the sentence open ends high: an introduction, an
      // opening subordinate clause, a weekday before a month (and its
      // pause is short).
      {"However, we left.", {"1 , H l hb 1 0", "2 . H l lb 2 0"}, {150, 400}},
      {"If you go, I will stay.", {"1 , H l hb 1 0", "2 . H l lb 2 0"}, {150, 400}},
      {"On Monday, June came.", {"1 , H l hb 1 0", "2 . H l lb 2 0"}, {50, 400}},
      // A tag question and a vocative: unaccented, after a short pause.
      {"It is cold, isn't it?", {"1 , H l lb 1 0", "2 ? noneZero h hb 2 0"}, {50, 400}},
      {"Come here, darling.", {"1 , H l lb 1 0", "2 . none l hb 2 0"}, {50, 400}},
      {"Come here, my friend.", {"1 , H l lb 1 0", "2 . none l hb 2 0"}, {50, 400}},
  };
  for (const Case& c : cases) {
    SetUp();
    sentence(c.text);
    EXPECT_EQ(phrases(), c.phrases) << c.text;
    EXPECT_EQ(pauses(), c.pauses) << c.text;
  }
}

TEST_F(Phrases, ALongStretchWithoutPunctuationIsCutAtItsBreaks) {
  struct Case {
    const char* text;
    std::vector<std::string> phrases;
    std::vector<int> pauses;
  } cases[] = {
      // Before the conjunctions that start a clause; the cut phrases end high.
      {"I saw him and she saw me but nobody said anything to anyone at the party last night.",
       {"1 , H l hb 1 0", "2 , H l hb 1 0", "3 . H l lb 2 0"},
       {150, 150, 400}},
      // Before a subordinator.
      {"The old man walked slowly to the store because he wanted to buy some bread and milk.",
       {"1 , H l hb 1 0", "2 . H l lb 2 0"},
       {150, 400}},
      // Six words are too few for a potential break.
      {"I saw him but she left.", {"1 . H l lb 2 0"}, {400}},
  };
  for (const Case& c : cases) {
    SetUp();
    sentence(c.text);
    EXPECT_EQ(phrases(), c.phrases) << c.text;
    EXPECT_EQ(pauses(), c.pauses) << c.text;
  }
  // The cut is where the finder put it: before "because".
  SetUp();
  sentence("The old man walked slowly to the store because he wanted to buy some bread and milk.");
  ASSERT_EQ(chart_tokens("inton_phr").size(), 2u);
  EXPECT_EQ(rvm::tok_right(chart_tokens("inton_phr")[0]), after_word(7));
}

// Words laid by hand for the comma and break rules: numbered as the word
// builder numbers them, the stretch's ends made phrase boundaries and the
// stretch's start and end the phrase variables.
class PhraseRules : public Phrases {
 protected:
  void stretch(const char* text, const std::vector<std::pair<const char*, const char*>>& tags) {
    lay(text, tags);
    const std::vector<uint32_t> w = chart_tokens("word");
    const rvm_stream_decl& d = enus61::kStreamTable[stream("word")];
    const int name = rvm::field_number(enus61::manifest(), "word", "name");
    for (std::size_t i = 0; i < w.size(); ++i)
      pvv::store<int16_t>(rvm::tok_data(w[i]), d.field_offsets[name], static_cast<int16_t>(i));
    last_ = static_cast<int>(w.size()) - 1;
    for (uint32_t m : {before_word(0), after_word(last_)}) vdef_proj(in_, m, stream("inton_phr"));
    set_ptr("phrase_start", before_word(0));
    set_ptr("phrase_end", after_word(last_));
    set_global("language", 1);
  }
  // The word's first letter as written in capitals.
  void capital(int n) {
    const int inp = stream("inp");
    uint32_t x = before_word(n);
    while (x != 0 && rvm::is_mark(x)) x = rvm::right(in_, x, inp);
    const rvm_stream_decl& d = enus61::kStreamTable[inp];
    const int f = rvm::field_number(enus61::manifest(), "inp", "letcase");
    rvm::tok_data(x)[d.field_offsets[f]] = static_cast<uint8_t>(value("inp", "letcase", "upper"));
  }
  std::string priorities() const {
    std::string out;
    for (uint32_t t : chart_tokens("word")) out += (out.empty() ? "" : " ") + field_text(t, "word", "brk_priority");
    return out;
  }
  void set_priority(int n, int16_t p) {
    const rvm_stream_decl& d = enus61::kStreamTable[stream("word")];
    const int f = rvm::field_number(enus61::manifest(), "word", "brk_priority");
    pvv::store<int16_t>(rvm::tok_data(chart_tokens("word")[static_cast<std::size_t>(n)]), d.field_offsets[f], p);
  }
  int last_ = 0;
};

TEST_F(PhraseRules, CommasThatBreakNothingLoseTheirBoundary) {
  using Tags = std::vector<std::pair<const char*, const char*>>;
  struct Case {
    const char* text;
    Tags tags;
    std::vector<int> capitals;
    bool kept;
  } cases[] = {
      {"big red ball", {{"adj", "non"}, {"adj", "non"}, {"noun", "non"}}, {}, false},  // adjectives before a noun
      {"big red", {{"adj", "non"}, {"adj", "non"}}, {}, true},                           // no noun after them
      {"big dog", {{"adj", "non"}, {"noun", "non"}}, {}, true},
      {"very very good", {{"adv", "very"}, {"adv", "very"}, {"adj", "non"}}, {}, false},
      {"very good", {{"adv", "very"}, {"adj", "non"}}, {}, true},
      {"smith jr", {{"noun", "proper"}, {"noun", "proper"}}, {1}, false},       // a title after a name
      {"springfield illinois", {{"noun", "proper"}, {"noun", "proper"}}, {0, 1}, false},  // a city and its state
      {"springfield new york", {{"noun", "proper"}, {"adj", "non"}, {"noun", "proper"}}, {0, 1}, false},
      {"springfield illinois", {{"noun", "proper"}, {"noun", "proper"}}, {1}, true},  // the city not capitalised
      {"boston new york city", {{"noun", "proper"}, {"adj", "non"}, {"noun", "proper"}, {"noun", "non"}}, {0, 1}, true},
  };
  for (const Case& c : cases) {
    SetUp();
    stretch(c.text, c.tags);
    for (int n : c.capitals) capital(n);
    vdef_proj(in_, after_word(0), stream("inton_phr"));  // the comma after the first word
    set_global("phrase_prediction", 1);
    ASSERT_EQ(run("handle_non_phrasal_commas"), 0) << c.text;
    EXPECT_EQ(rvm::in_stream(in_, after_word(0), stream("inton_phr")), c.kept) << c.text;
  }
  // With phrase prediction off no comma is looked at.
  SetUp();
  stretch("big red ball", {{"adj", "non"}, {"adj", "non"}, {"noun", "non"}});
  vdef_proj(in_, after_word(0), stream("inton_phr"));
  set_global("phrase_prediction", 0);
  EXPECT_EQ(run("handle_non_phrasal_commas"), 94);
  EXPECT_TRUE(rvm::in_stream(in_, after_word(0), stream("inton_phr")));
}

TEST_F(PhraseRules, AReportingClauseNamesItsSpeakerAroundAReportingVerb) {
  using Tags = std::vector<std::pair<const char*, const char*>>;
  struct Case {
    const char* text;
    Tags tags;
    int16_t context;  // 1 after a comma, 16 after an exclamation, 14 after a question
    int16_t kind;     // the phrase kind given, 0 for none
  } cases[] = {
      {"he said", {{"pro", "subj"}, {"verb", "non"}}, 1, 1},
      {"said the old captain", {{"verb", "non"}, {"det", "def"}, {"adj", "non"}, {"noun", "non"}}, 1, 1},
      {"she said softly", {{"pro", "subj"}, {"verb", "non"}, {"adv", "non"}}, 1, 1},  // a trailing adverb
      {"he told me", {{"pro", "subj"}, {"verb", "non"}, {"pro", "obj"}}, 1, 1},        // the closing object
      {"according to anne", {{"verb", "ing"}, {"prep", "inf"}, {"noun", "proper"}}, 1, 1},
      {"he said", {{"pro", "subj"}, {"verb", "non"}}, 14, 4},  // after a yes/no question
      {"you cry", {{"pro", "subj"}, {"verb", "non"}}, 16, 1},
      {"you cry", {{"pro", "subj"}, {"verb", "non"}}, 1, 0},  // crying reports only an exclamation
      {"quoth he", {{"verb", "non"}, {"pro", "subj"}}, 1, 1},
      {"he quoth", {{"pro", "subj"}, {"verb", "non"}}, 1, 0},   // only before the speaker
      {"he ate", {{"pro", "subj"}, {"verb", "non"}}, 1, 0},     // no reporting verb
      {"said anne bea cal dee", {{"verb", "non"}, {"noun", "proper"}, {"noun", "proper"}, {"noun", "proper"},
                                 {"noun", "proper"}}, 1, 0},   // four names are no noun phrase
  };
  for (const Case& c : cases) {
    SetUp();
    stretch(c.text, c.tags);
    set_global("curr_phr_kind", 0);
    const int32_t rc = run("said_phrase", ptr_cell(0, before_word(0)), ptr_cell(1, after_word(last_)),
                           short_cell(2, c.context));
    EXPECT_EQ(rc, c.kind != 0 ? 0 : 94) << c.text;
    EXPECT_EQ(global("curr_phr_kind"), c.kind) << c.text;
  }
}

TEST_F(PhraseRules, TheBreakFindersMarkTheWordsBeforeWhichAPhraseMayBreak) {
  using Tags = std::vector<std::pair<const char*, const char*>>;
  struct Case {
    const char* text;
    Tags tags;
    const char* priorities;
  } cases[] = {
      // A verb after a subject that ends in a prepositional phrase.
      {"the man in the hat left the room quickly",
       {{"det", "def"}, {"noun", "non"}, {"prep", "non"}, {"det", "def"}, {"noun", "non"}, {"verb", "non"},
        {"det", "def"}, {"noun", "non"}, {"adv", "non"}},
       "0 0 0 0 0 2 0 0 0"},
      // A conjunction before an auxiliary.
      {"the dog barked loudly and was fed by the boy",
       {{"det", "def"}, {"noun", "non"}, {"verb", "non"}, {"adv", "non"}, {"conj", "coord"}, {"aux", "be"},
        {"verb", "ed"}, {"prep", "non"}, {"det", "def"}, {"noun", "non"}},
       "0 0 0 0 2 0 0 0 0 0"},
      // A preposition of three words carries one priority on all of them.
      {"we spoke for hours with respect to the new plan today",
       {{"pro", "subj"}, {"verb", "non"}, {"prep", "non"}, {"noun", "non"}, {"prep", "non"}, {"noun", "non"},
        {"prep", "non"}, {"det", "def"}, {"adj", "non"}, {"noun", "non"}, {"adv", "non"}},
       "0 0 0 0 2 2 2 0 0 0 0"},
      // Two auxiliaries, the second a modal.
      {"the people who have can help us with the work",
       {{"det", "def"}, {"noun", "non"}, {"wh", "subj"}, {"aux", "hav"}, {"aux", "modal"}, {"verb", "non"},
        {"pro", "obj"}, {"prep", "non"}, {"det", "def"}, {"noun", "non"}},
       "0 0 3 0 2 0 0 0 0 0"},  // and a weaker break before the wh-word after a noun
  };
  for (const Case& c : cases) {
    SetUp();
    stretch(c.text, c.tags);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("mark_potential_phrase_breaks", ptr_cell(0, before_word(0)), ptr_cell(1, after_word(last_)),
                  short_cell(2, 0)),
              0)
        << c.text;
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(priorities(), c.priorities) << c.text;
  }
  // Two adverbs around "but" stay together, and six words get no
  // potential break at all: nothing is marked and the rule fails.
  for (const char* text : {"he ran quickly but quietly to the old barn", "he ran quickly but quietly home"}) {
    SetUp();
    stretch(text, {{"pro", "subj"}, {"verb", "non"}, {"adv", "non"}, {"conj", "coord"}, {"adv", "non"},
                   {"prep", "non"}, {"det", "def"}, {"adj", "non"}, {"noun", "non"}});
    EXPECT_EQ(run("mark_potential_phrase_breaks", ptr_cell(0, before_word(0)), ptr_cell(1, after_word(last_)),
                  short_cell(2, 0)),
              94)
        << text;
  }
}

// Real sentences: the priorities the finders leave on a run of words, with
// the words as the tagger read them (so a changed category shows here first).
TEST_F(PhraseRules, TheFindersOnWordsAsTheTaggerReadsThem) {
  struct Case {
    const char* text;
    int first;                // the first word of the run
    const char* priorities;   // from that word on
  } cases[] = {
      // "than" before an auxiliary, before "the other(s)" (both weaker), and
      // before another definite phrase (none).
      {"He wanted to stay here longer than was good for him and his young family back home.", 6, "3 0"},
      {"He is taller than the other boys in the class and he runs much faster than they do.", 3, "3 0 0"},
      {"She was much older than the rest of the girls who played in the band at school.", 4, "0 0 0"},
      // "as" takes what belongs to it: "as if" after a verb breaks as one,
      // after a form of be not at all, and "as soon as" with the word after.
      {"The old man smiled as if he knew the answer to every question that we asked him.", 4, "2 2 0"},
      {"It was as if the whole town had been waiting for this very moment for many years.", 2, "0 0 0"},
      {"She worked very hard in the old factory as soon as the sun came up over the hills.", 7, "0 2 2 2 2"},
      // "rather than" and "in addition" as one word each.
      {"He stayed at home rather than going out with all of his friends to the party.", 4, "2 2 0"},
      {"We talked about the plan in addition to the budget for the next three years.", 5, "2 2 0"},
      // "except for"; "nor" before an auxiliary; "everything but" kept.
      {"Everyone came to the party except for the two brothers who lived in the next town.", 5, "2 0"},
      {"Nobody wanted to go out in the rain nor did anyone want to stay home alone tonight.", 8, "2 0"},
      {"He ate everything but the beans and the rice that his mother had cooked for him.", 3, "0 0"},
      // A negation after a noun before a preposition (weaker), after an
      // auxiliary (none); "been" after "had" stays with it.
      {"All the people not in the room at that time were asked to leave the building at once.", 3, "3 0"},
      {"The boy was not in the house when his parents came back from work in the evening.", 3, "0 0"},
      {"The young man who had been working at the shop for many years finally left for good.", 4, "0 0"},
      // A conjunction breaks before a word that opens a clause, and not
      // between two alike determiner and adjective pairs or inside "two
      // and a half": an article opens no clause.
      {"He opened the old wooden door and then we walked into the dark room together.", 6, "2"},
      {"The old and the new cars were parked in the street near the big house.", 1, "0 0 0"},
      {"It took us two and a half hours to get there by the early morning train.", 4, "0"},
      // "before" is a preposition that opens a clause before a subject;
      // "yet" before a subject starts one, after a negation it is the adverb.
      {"She always checked all the locks twice before she went to bed at night.", 7, "2"},
      {"He worked very hard all day long yet he never got any closer to his goal.", 7, "2"},
      {"The workers have not yet finished building the new bridge over the river.", 4, "0"},
      // An -ing form read from the dictionary keeps its -ing: "after" and
      // "before" break before it, "by" a little less.
      {"He went straight home to his family after finishing all of the work at the office.", 7, "2 0"},
      {"She always checks all of the windows twice before locking the house at night.", 8, "2 0"},
      {"They saved a lot of money on the new house by painting all of the rooms themselves.", 10, "3 0"},
      // A subject pronoun after an object pronoun starts a clause, unless
      // a verb of telling comes before the object (its past form too), or
      // a verb of saying with "to" before it; after "than" it breaks unless
      // a form of be comes before.
      {"I told him he was going to be very late for the meeting today.", 3, "0"},
      {"She showed him she was able to fix the old car in the garage by herself.", 3, "0"},
      {"We saw them they were walking down the long road to the old town.", 3, "2"},
      {"I said to him he should go home early and get some rest before the game.", 4, "0"},
      {"We explained to them they had to leave the building before the storm came in.", 4, "0"},
      {"He is smarter than we are but he does not work as hard as the rest of us.", 4, "2"},
      // "or so" closes what it follows; "after" before a wh-word after a
      // verb breaks; "nor" before no clause breaks weakly; "but the" after
      // a verb keeps together.
      {"We waited for an hour or so before the bus finally came to the stop.", 5, "0"},
      {"The town was rebuilt after what the storm had done to the old houses by the river.", 4, "2 0"},
      {"She did not like the soup nor the bread that the old cook made for dinner.", 6, "4"},
      {"The girl wanted to come but the rain kept her at home for the whole long day.", 5, "0"},
  };
  for (const Case& c : cases) {
    SetUp();
    sentence(c.text);
    const std::vector<uint32_t> w = chart_tokens("word");
    std::string got;
    const std::size_t n = static_cast<std::size_t>(std::count(c.priorities, c.priorities + std::strlen(c.priorities), ' ') + 1);
    for (std::size_t i = static_cast<std::size_t>(c.first); i < w.size() && i < static_cast<std::size_t>(c.first) + n; ++i)
      got += (got.empty() ? "" : " ") + field_text(w[i], "word", "brk_priority");
    EXPECT_EQ(got, c.priorities) << c.text << "\n" << words();
  }
}

TEST_F(PhraseRules, BreaksAreMadeStrongestFirstWhereBothSidesKeepEnoughWords) {
  struct Case {
    std::vector<std::pair<int, int16_t>> marked;  // word, priority
    std::vector<int> cut_after;                   // the words that end a cut phrase
  } cases[] = {
      {{{4, 2}}, {3}},
      {{{4, 2}, {5, 2}}, {3}},          // of two neighbours only the left one
      {{{4, 1}, {6, 2}}, {3}},          // the obligatory break leaves too few words before the second
      {{{1, 1}}, {0}},                  // an obligatory break needs one word before it
      {{{2, 2}}, {}},                   // a strong one three
      {{{4, 3}}, {3}},                  // a weaker one four before and five after
      {{{3, 3}}, {}},
      {{{6, 4}}, {5}},                  // the weakest six on both sides
      {{{7, 4}}, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    stretch("a b c d e f g h i j k l", {});
    for (auto [w, p] : c.marked) set_priority(w, p);
    defaults();
    set_global("last_phr_num", 0);
    set_global("phr_pause", 0);
    ASSERT_EQ(run("insert_unpuncted_phrases", ptr_cell(0, before_word(0)), ptr_cell(1, after_word(last_)),
                  short_cell(2, 4)),
              0);
    std::vector<int> cut;
    for (uint32_t t : chart_tokens("inton_phr"))
      for (int w = 0; w <= last_; ++w)
        if (rvm::tok_right(t) == after_word(w)) cut.push_back(w);
    EXPECT_EQ(cut, c.cut_after) << "first mark on word " << c.marked[0].first;
    // Each cut phrase ends high.
    for (const std::string& p : phrases()) EXPECT_NE(p.find(" hb "), std::string::npos) << p;
  }
}


}  // namespace
