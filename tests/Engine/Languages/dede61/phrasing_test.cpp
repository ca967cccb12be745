// The German phrasing at commas: sentences read through the text stage and
// the shared phrase builder, and, where the words need categories the
// category pass does not give yet, the same sentences with their categories
// laid on the words and the builder's comma walk run again over them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/hooks/rvm_generation.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/common/pause_mode.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace {


using dede61_test::windows_1252;

class Phrasing : public dede61_test::GermanChart {
 protected:
  void TearDown() override {
    rvm_set_generation_hooks(nullptr);
    GermanChart::TearDown();
  }
  // The text's first sentence read on a fresh instance (running as a
  // generation in pause mode 2 when asked).
  void read(const std::string& text, bool mode_2 = false) {
    GermanChart::TearDown();
    SetUp();
    if (mode_2) pause_mode_2();
    // The builder's own run already handles the commas, with the
    // categories the pass gives: it runs with the prediction the walk asks.
    set_global("phrase_prediction_enabled", prediction_);
    read_sentence(windows_1252(text).c_str());
  }
  // The text read, then its phrases and pauses taken off again, the words
  // given their categories ("cat/subcat", or "cat"), and the comma walk run
  // over the major phrase as the builder runs it.
  // A phrase mark can also be laid at the end of a word (by its place)
  // where the text stage makes none.
  void walk(const std::string& text, const std::vector<std::string>& categories, bool mode_2 = false,
            int mark_after_word = -1) {
    read(text, mode_2);
    rvm::LangScope scope(program_->lang);
    const std::vector<uint32_t> phrases = chart_tokens("inton_phr");
    ASSERT_FALSE(phrases.empty()) << text;
    const uint32_t first = rvm::tok_left(phrases.front()), last = rvm::tok_right(phrases.back());
    clear_phrases();
    const std::vector<uint32_t> words = chart_tokens("word");
    ASSERT_EQ(words.size(), categories.size()) << text << ": " << GermanChart::words();
    lay_categories(categories);
    if (mark_after_word >= 0) vdef_proj(in_, rvm::tok_right(words[mark_after_word]), stream("inton_phr"));
    set_global("phrase_prediction_enabled", prediction_);
    set_ptr("phrase_scan_start", first);
    set_ptr("major_phr_end", last);
    run_quietly("set_phrase_defaults", short_cell(0, global("pe_comma")));
    run_quietly("apply_comma_phr_rules");
  }
  // The words given their categories ("cat/subcat", or "cat").
  void lay_categories(const std::vector<std::string>& categories) {
    rvm::LangScope scope(program_->lang);
    const std::vector<uint32_t> words = chart_tokens("word");
    for (std::size_t k = 0; k < words.size() && k < categories.size(); ++k) {
      const std::string& c = categories[k];
      const std::size_t slash = c.find('/');
      set_field(words[k], "word", "category", value("word", "category", c.substr(0, slash).c_str()));
      if (slash != std::string::npos)
        set_field(words[k], "word", "subcat", value("word", "subcat", c.substr(slash + 1).c_str()));
    }
  }
  // The phrase tokens and the pauses taken off; the phrase marks stay
  // where the text stage put them.
  void clear_phrases() {
    rvm::LangScope scope(program_->lang);
    const int ph = stream("inton_phr");
    const uint32_t chart_start = rvm::chart(in_)->start_mark, chart_end = rvm::chart(in_)->end_mark;
    std::vector<uint32_t> marks;
    for (uint32_t x = chart_start; x != 0 && x != chart_end;) {
      const uint32_t n = rvm::right(in_, x, ph);
      if (n == 0) break;
      x = rvm::is_mark(n) ? n : rvm::tok_right(n);
      if (x != chart_end) marks.push_back(x);
    }
    for (const char* s : {"inton_phr", "phone"}) vdel_2pt(in_, stream(s), chart_start, chart_end);
    for (uint32_t m : marks) vdef_proj(in_, m, ph);
  }
  void set_field(uint32_t token, const char* s, const char* field, int32_t v) {
    const rvm_stream_decl& d = streams()[stream(s)];
    const int f = rvm::field_number(manifest(), s, field);
    unsigned char* data = rvm::tok_data(token) + d.field_offsets[f];
    if (d.fields[f].type == rvm::kTypeShort) pvv::store<int16_t>(data, static_cast<int16_t>(v));
    else *data = static_cast<unsigned char>(v);
  }
  // A field of the k-th phrase token, by its value's name.
  std::string phrase(std::size_t k, const char* field) const {
    const int32_t v = token_field("inton_phr", k, field);
    if (v < 0) return "none";
    const rvm_stream_decl& d = streams()[stream("inton_phr")];
    return d.fields[rvm::field_number(manifest(), "inton_phr", field)].value_names[v];
  }
  // The pause phones' durations, in order.
  // The pause phones' durations (the dictionary's words bring phones of
  // their own).
  std::vector<int32_t> pauses() const {
    std::vector<int32_t> out;
    const int pause = value("phone", "name", "#");
    for (std::size_t k = 0; k < chart_tokens("phone").size(); ++k)
      if (token_field("phone", k, "name") == pause) out.push_back(token_field("phone", k, "duration"));
    return out;
  }
  // Every phrase token holds a word.
  bool no_empty_phrase() const {
    rvm::LangScope scope(program_->lang);
    const int word = stream("word");
    for (uint32_t p : chart_tokens("inton_phr")) {
      bool found = false;
      for (uint32_t x = rvm::tok_left(p); x != 0 && x != rvm::tok_right(p) && !found; x = rvm::spine_right(in_, x))
        found = rvm::in_stream(in_, x, word) && !rvm::is_mark(rvm::right(in_, x, word));
      if (!found) return false;
    }
    return true;
  }
  // The instance runs as a generation of the engine in pause mode 2.
  void pause_mode_2() { program_test::run_in_pause_mode(in_, 0x40000, 2, request_, context_); }
  int16_t prediction_ = 1;
  kavro61_request request_{};
  kavro61_generation context_{};
};

// What a comma makes of the phrase it closes: the boundary tone of the
// phrase before it and the pause after it; the phrase after it is left to
// the major phrase's own features.
TEST_F(Phrasing, EachCommaRuleSetsTheToneAndPauseOfItsPhrase) {
  const struct {
    const char* text;
    std::vector<std::string> categories;
    const char* tone;
    int32_t pause;
  } cases[] = {
      // A subordinate clause after a short stretch, and between two long
      // ones.
      {"Ich weiß, dass er morgen kommt.", {"pro", "verb", "conj/subord", "pro", "adv", "verb"}, "hb", 50},
      {"Der alte Mann weiß genau, dass er morgen wieder kommt.",
       {"det/def", "adj", "noun", "verb", "adv", "conj/subord", "pro", "adv", "adv", "verb"},
       "hb",
       150},
      {"Er blieb, ohne dass es half.", {"pro", "verb", "prep", "conj/subord", "pro", "verb"}, "hb", 50},
      // A date after the comma; after a day of the week it also rises.
      {"Berlin, den 3. Oktober.", {"noun", "det/def", "adj", "noun"}, "lb", 50},
      {"Montag, den 3. Oktober.", {"noun", "det/def", "adj", "noun"}, "hb", 50},
      // A day of the week decides the comma even without the date.
      {"Montag, dass er kommt.", {"noun", "conj/subord", "pro", "verb"}, "lb", 150},
      // An introductory word at the major phrase's start; a coordinator
      // alone anywhere.
      {"Also, wir gehen.", {"adv", "pro", "verb"}, "hb", 150},
      {"Und, was nun?", {"conj/coord", "wh", "adv"}, "hb", 150},
      // Wh-clauses: short, after "wie", after a pronoun of quantity.
      {"Ich frage mich, wann er kommt.", {"pro", "verb", "pro", "wh", "pro", "verb"}, "hb", 1},
      {"Er rannte, wie er kann.", {"pro", "verb", "wh", "pro", "verb"}, "hb", 150},
      {"Ich weiß nichts, was hilft.", {"pro", "verb", "pro", "wh", "verb"}, "hb", 1},
      {"Ich weiß etwas, was hilft.", {"pro", "verb", "pro", "wh", "verb"}, "hb", 150},
      // Zu-infinitives: short; after "ohne" and "statt" nothing changes,
      // but "stattdessen" is no "statt".
      {"Er versprach, morgen anzurufen.", {"pro", "verb", "adv", "verb/zu_inf"}, "hb", 100},
      {"Er ging, ohne zu grüßen.", {"pro", "verb", "prep", "prep/zu", "verb/zu_inf"}, "lb", 150},
      {"Er ging, statt zu grüßen.", {"pro", "verb", "prep", "prep/zu", "verb/zu_inf"}, "lb", 150},
      {"Er ging, stattdessen zu grüßen.", {"pro", "verb", "adv", "prep/zu", "verb/zu_inf"}, "hb", 100},
      // Relative clauses: short; after a possessive noun group.
      {"Der Mann, der dort steht, lacht.", {"det/def", "noun", "det/def", "adv", "verb", "verb"}, "hb", 1},
      {"Meine alte Mutter, die dort wohnt, lacht.", {"det/pos", "adj", "noun", "det/def", "adv", "verb", "verb"},
       "hb",
       150},
      {"Das Haus, dessen Dach brennt, steht.", {"det/def", "noun", "det/pos", "noun", "verb", "verb"}, "hb", 1},
      // No rule takes the comma: the defaults.
      {"Er kam, sie ging.", {"pro", "verb", "pro", "verb"}, "lb", 150},
  };
  for (const auto& c : cases) {
    walk(c.text, c.categories);
    EXPECT_EQ(phrase(0, "bound_tone"), c.tone) << c.text;
    EXPECT_EQ(phrase(0, "type"), ",") << c.text;
    ASSERT_FALSE(pauses().empty()) << c.text;
    EXPECT_EQ(pauses().front(), c.pause) << c.text;
    EXPECT_EQ(global("phrase_pause"), 150) << c.text;
  }
}

// Commas that close no phrase lose their marks before the walk; with the
// phrase prediction off every comma keeps its phrase.
TEST_F(Phrasing, CommasInsideAnExpressionCloseNoPhrase) {
  const struct {
    const char* text;
    std::vector<std::string> categories;
    std::size_t phrases;
  } cases[] = {
      {"Ein langer, kalter Winter.", {"det/indef", "adj", "adj", "noun"}, 0},
      {"Ein langer, kalter, dunkler Winter.", {"det/indef", "adj", "adj", "adj", "noun"}, 0},
      // A series that does not end at a noun keeps its commas.
      {"Er ist alt, krank bleibt er nicht.", {"pro", "aux", "adj", "adj", "verb", "pro", "adv"}, 1},
      {"Wien, Österreich.", {"noun", "noun"}, 0},
      {"Nein, nein.", {"adv", "adv"}, 0},
      {"Nein, danke.", {"adv", "adv"}, 1},
      {"Zwei Stunden, zehn Minuten.", {"adj/num", "noun", "adj/num", "noun"}, 0},
      {"Im Mai, 2005.", {"prep", "noun", "adj/num", "adj/num"}, 0},
  };
  for (const auto& c : cases) {
    walk(c.text, c.categories);
    EXPECT_EQ(chart_tokens("inton_phr").size(), c.phrases) << c.text;
  }
  prediction_ = 0;
  walk("Ein langer, kalter Winter.", {"det/indef", "adj", "adj", "noun"});
  EXPECT_EQ(chart_tokens("inton_phr").size(), 1u);
}

// The builder over whole sentences: the phrases a sentence's punctuation
// makes, their types and the pauses after them; no phrase is empty.
TEST_F(Phrasing, ThePunctuationMakesThePhrasesAndTheirPauses) {
  read("Hallo.");
  EXPECT_EQ(phrase(0, "type"), ".");
  EXPECT_EQ(token_field("inton_phr", 0, "bk_index"), 2);
  EXPECT_EQ(pauses(), std::vector<int32_t>{400});
  // A semicolon closes a major phrase of its own.
  read("Ja, gut; komm!");
  EXPECT_EQ(chart_tokens("inton_phr").size(), 2u);
  EXPECT_EQ(phrase(0, "type"), ",");
  EXPECT_EQ(phrase(1, "type"), ";");
  EXPECT_EQ(pauses(), (std::vector<int32_t>{150, 250}));
  for (const char* text : {"Ja,, nein.", "Sie kam , , und ging.", ",,, Ja.", "Ja ,", ", ."}) {
    read(text);
    EXPECT_TRUE(no_empty_phrase()) << text;
  }
}

// A stretch closing the major phrase after a comma is a tag, a form of
// address or a reporting clause: its own tones, and (but after a tag) a
// short pause before it; a form of address also makes the phrase before
// the comma rise.
TEST_F(Phrasing, PhrasesAfterACommaTakeTheirKind) {
  const struct {
    const char* text;
    std::vector<std::string> categories;
    const char *before_tone, *nuc_tone, *bound_tone;
    int32_t pause;
  } cases[] = {
      {"Komm her, Peter!", {"verb", "adv/motion", "noun"}, "hb", "none", "hb", 50},
      {"Komm her, mein Schatz!", {"verb", "adv/motion", "det/pos", "noun"}, "hb", "none", "hb", 50},
      {"Kommt her, teure Freunde!", {"verb", "adv/motion", "adj", "noun"}, "hb", "none", "hb", 50},
      {"Hört zu, liebe Zuhörerin!", {"verb", "adv", "adj", "noun"}, "lb", "H", "lb", 150},
      {"Hört zu, allseits Zuhörerin!", {"verb", "adv", "adv", "noun"}, "hb", "none", "hb", 50},
      // "mein" before a word that is no form of address.
      {"Komm her, mein Auto!", {"verb", "adv/motion", "det/pos", "noun"}, "lb", "H", "lb", 150},
      {"Du kommst, nicht wahr?", {"pro", "verb", "adv/neg", "adjadv"}, "lb", "noneZero", "lb", 150},
      {"Du kommst, ist es nicht?", {"pro", "verb", "aux/be", "pro", "adv/neg"}, "lb", "noneZero", "lb", 150},
      // A lone "oder" is no tag: tags have two or three words.
      {"Du kommst, oder.", {"pro", "verb", "conj/coord"}, "lb", "H", "lb", 150},
      {"Ich komme morgen, sagte sie.", {"pro", "verb", "adv", "verb", "pro"}, "lb", "none", "lb", 50},
      {"Ich komme, sagte der alte Mann.", {"pro", "verb", "verb", "det/def", "adj", "noun"}, "lb", "none", "lb", 50},
      {"Ich komme, hat er gesagt.", {"pro", "verb", "aux/hav", "pro", "verb"}, "lb", "none", "lb", 50},
      {"Ich komme, befahl er.", {"pro", "verb", "verb", "pro"}, "lb", "none", "lb", 50},
      {"Er geht, laut dem Minister.", {"pro", "verb", "prep", "det/def", "noun"}, "lb", "none", "lb", 50},
      // No verb of saying.
      {"Ich komme, kaufte sie.", {"pro", "verb", "verb", "pro"}, "lb", "H", "lb", 150},
  };
  for (const auto& c : cases) {
    walk(c.text, c.categories);
    ASSERT_EQ(chart_tokens("inton_phr").size(), 1u) << c.text;
    EXPECT_EQ(phrase(0, "bound_tone"), c.before_tone) << c.text;
    ASSERT_FALSE(pauses().empty()) << c.text;
    EXPECT_EQ(pauses().front(), c.pause) << c.text;
    // The stretch after the comma closes the major phrase: its kind is
    // what the major phrase's features take.
    rvm::LangScope scope(program_->lang);
    const uint32_t start = rvm::tok_right(chart_tokens("inton_phr").front());
    run_quietly("set_phrase_defaults", short_cell(0, 0));
    run_quietly("assign_currPhr_vals", ptr_cell(0, start));
    const rvm_stream_decl& d = streams()[stream("inton_phr")];
    auto cur = [&](const char* field) {
      return std::string(d.fields[rvm::field_number(manifest(), "inton_phr", field)]
                             .value_names[var_field("cur_phrase", "inton_phr", field)]);
    };
    EXPECT_EQ(cur("nuc_tone"), c.nuc_tone) << c.text;
    EXPECT_EQ(cur("bound_tone"), c.bound_tone) << c.text;
  }
}

// Through the whole builder, with the categories the pass gives.
TEST_F(Phrasing, TheBuilderMakesVocativesTagsAndReportingClauses) {
  read("Komm her, Peter!");
  EXPECT_EQ(phrase(0, "bound_tone"), "hb");
  EXPECT_EQ(phrase(1, "nuc_tone"), "none");
  EXPECT_EQ(phrase(1, "bound_tone"), "hb");
  EXPECT_EQ(pauses().front(), 50);
  read("Du kommst, nicht wahr?");
  EXPECT_EQ(phrase(1, "nuc_tone"), "noneZero");
  EXPECT_EQ(pauses().front(), 150);
  read("Ich komme morgen, sagte sie.");
  EXPECT_EQ(phrase(1, "nuc_tone"), "none");
  EXPECT_EQ(pauses().front(), 50);
}

// A reporting clause after a comma must close the major phrase; the first
// stretch of a sentence is never one.
TEST_F(Phrasing, AReportingClauseClosesItsMajorPhrase) {
  walk("Ich komme, sagte sie, morgen.", {"pro", "verb", "verb", "pro", "adv"});
  EXPECT_EQ(global("phr_kind"), 0);
  EXPECT_EQ(pauses(), (std::vector<int32_t>{150, 150}));
  walk("Sagte sie, ich komme.", {"verb", "pro", "pro", "verb"});
  EXPECT_EQ(pauses().front(), 150);
}

// After a question the first stretch of the next major phrase is asked
// with the question's kind: a short reporting clause is a said phrase
// after a question, with a short pause before it, and a said phrase after
// an exclamation.
TEST_F(Phrasing, AReportingClauseAfterAQuestion) {
  const struct {
    const char* text;
    int16_t kind;
    int32_t pause;
  } cases[] = {{"Kommst du? sagte sie.", 4, 50}, {"Du kommst! sagte sie.", 1, 50}};
  for (const auto& c : cases) {
    read(c.text);
    lay_categories({"verb", "pro", "verb", "pro"});
    set_global("phr_kind", 0);
    rvm::LangScope scope(program_->lang);
    const std::vector<uint32_t> words = chart_tokens("word");
    ASSERT_EQ(words.size(), 4u) << c.text << ": " << GermanChart::words();
    const uint32_t left = rvm::tok_left(words[2]), right = rvm::tok_right(words[3]);
    set_ptr("phrase_scan_start", left);
    const int32_t rc = run_quietly("post_comma_phrase", ptr_cell(0, left), ptr_cell(1, right));
    EXPECT_EQ(rc == 0, c.kind != 0) << c.text;
    EXPECT_EQ(global("phr_kind"), c.kind) << c.text;
    EXPECT_EQ(pauses().front(), c.pause) << c.text;
  }
}

// A comma after the closing mark of the quotation that opened the
// sentence ends the quotation: a short pause, and the phrase after it is
// said. The walk lays the mark at the quotation's last word by hand; the
// whole road, whose text stage lays it there, is read at the end.
TEST_F(Phrasing, ACommaAfterAClosingQuoteEndsTheQuotation) {
  const struct {
    const char* text;
    std::vector<std::string> categories;
    int mark_after;
    int32_t pause;
    int16_t next_kind;
  } cases[] = {
      {"\"Ja\", sagte sie.", {"adv", "verb", "pro"}, 0, 50, 1},
      // What follows is said because the quotation ended, not by its words.
      {"\"Ja\", dann ging er.", {"adv", "adv", "verb", "pro"}, 0, 50, 1},
      {"\x93Ja\x94, dann ging er.", {"adv", "adv", "verb", "pro"}, 0, 50, 1},
      // The quotation does not open the sentence.
      {"Er sagte \"ja\", dann ging er.", {"pro", "verb", "adv", "adv", "verb", "pro"}, 2, 150, 0},
      // The quotation closed before the comma.
      {"\"Ja\" und \"nein\", dann ging er.", {"adv", "conj/coord", "adv", "adv", "verb", "pro"}, 2, 150, 0},
  };
  for (const auto& c : cases) {
    walk(c.text, c.categories, false, c.mark_after);
    ASSERT_FALSE(pauses().empty()) << c.text;
    EXPECT_EQ(pauses().front(), c.pause) << c.text;
    rvm::LangScope scope(program_->lang);
    // The phrase after the comma is said.
    EXPECT_EQ(global("phr_kind"), c.next_kind) << c.text;
    const uint32_t comma = rvm::tok_right(chart_tokens("word")[c.mark_after]);
    EXPECT_EQ(run_quietly("follows_end_quote", ptr_cell(0, comma)) == 0, c.next_kind == 1) << c.text;
  }
  // Through the whole road: the comma before the closing mark, after it
  // and after it with a blank between all end the quotation.
  for (const char* text : {"\"Ja,\" sagte sie.", "\"Ja\", sagte sie.", "\"Ja\" , sagte sie."}) {
    read(text);
    ASSERT_EQ(chart_tokens("inton_phr").size(), 2u) << text;
    EXPECT_EQ(pauses().front(), 50) << text;
    EXPECT_EQ(phrase(1, "nuc_tone"), "none") << text;
  }
}

// The kind of a phrase and a phrase-final request turn into the values of
// the phrase being built; a kind or request is used up once applied, an
// unknown request stays pending.
TEST_F(Phrasing, KindsAndRequestsBecomeThePhraseValues) {
  const struct {
    int16_t kind, request;
    const char *nuc_tone, *phr_tone, *bound_tone;
    int16_t pause, kind_after, request_after;
  } cases[] = {
      {0, 0, "H", "l", "lb", 150, 0, 0},
      {1, 0, "none", "l", "lb", 150, 0, 0},      // said
      {2, 0, "noneZero", "l", "lb", 150, 0, 0},  // tag
      {3, 0, "none", "l", "hb", 150, 0, 0},      // vocative
      {4, 0, "noneZero", "h", "hb", 150, 0, 0},  // said after a question, short
      {0, 1, "H", "l", "hb", 150, 0, 0},
      {0, 5, "H", "l", "hb", 50, 0, 0},
      {0, 4, "H", "l", "lb", 750, 0, 0},
      {0, 9, "H", "l", "lb", 150, 0, 9},
  };
  const char* const field[] = {"nuc_tone", "phr_tone", "bound_tone"};
  for (const auto& c : cases) {
    read("Ja gut.");
    run_quietly("set_phrase_defaults", short_cell(0, global("pe_comma")));
    set_global("phr_kind", c.kind);
    set_global("phrase_final_request", c.request);
    const uint32_t start = rvm::tok_left(chart_tokens("word").front());
    run_quietly("assign_currPhr_vals", ptr_cell(0, start));
    run_quietly("assign_phr_final_anno_features");
    const char* const want[] = {c.nuc_tone, c.phr_tone, c.bound_tone};
    for (int k = 0; k < 3; ++k) {
      const rvm_stream_decl& d = streams()[stream("inton_phr")];
      const int f = rvm::field_number(manifest(), "inton_phr", field[k]);
      EXPECT_STREQ(d.fields[f].value_names[var_field("cur_phrase", "inton_phr", field[k])], want[k])
          << field[k] << " " << c.kind << "/" << c.request;
    }
    EXPECT_EQ(global("phrase_pause"), c.pause) << c.kind << "/" << c.request;
    EXPECT_EQ(global("phr_kind"), c.kind_after);
    EXPECT_EQ(global("phrase_final_request"), c.request_after);
  }
}

// The rule no German rule calls, reached through the rule table: a phrase
// mark with an empty phrase before it goes, one after a phrase stays, and
// with the phrase prediction off the rule refuses.
TEST_F(Phrasing, AnEmptyPhraseLeavesNoMarkBehind) {
  read("Ja, gut.");
  const int ph = stream("inton_phr");
  const uint32_t after_first = rvm::tok_right(chart_tokens("inton_phr").front());
  EXPECT_EQ(run_quietly("delete_comma_sync", ptr_cell(0, after_first)), 0);
  EXPECT_TRUE(rvm::in_stream(in_, after_first, ph)) << "a phrase lies before it";
  // Without the phrase tokens the mark has only a mark before it.
  clear_phrases();
  const uint32_t empty = after_first;
  set_global("phrase_prediction_enabled", 0);
  EXPECT_EQ(run_quietly("delete_comma_sync", ptr_cell(0, empty)), pvv::kRuleFailed);
  EXPECT_TRUE(rvm::in_stream(in_, empty, ph));
  set_global("phrase_prediction_enabled", 1);
  EXPECT_EQ(run_quietly("delete_comma_sync", ptr_cell(0, empty)), 0);
  EXPECT_FALSE(rvm::in_stream(in_, empty, ph));
}

// In pause mode 2 every phrase pause lasts 1 ms at most, whatever the rule
// chose (the duration is the German phone stream's own field).
TEST_F(Phrasing, PauseModeTwoShortensEveryPhrasePause) {
  walk("Ich weiß, dass er morgen kommt.", {"pro", "verb", "conj/subord", "pro", "adv", "verb"}, true);
  EXPECT_EQ(pauses(), std::vector<int32_t>{1});
  read("Ja, gut.", true);
  EXPECT_EQ(pauses(), (std::vector<int32_t>{1, 1}));
  read("Ja, gut.");
  EXPECT_EQ(pauses(), (std::vector<int32_t>{150, 400}));
}

}  // namespace
