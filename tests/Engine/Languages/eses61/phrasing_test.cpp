// The phrase-level pass on a small chart: one intonation phrase over a few
// words whose stress levels, annotations and phrase tones a case sets, run
// through the pass; and the phrase sizes of an unpunctuated break.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/eses61/charts.h"

namespace {

class PhraseChart : public eses61_test::NumberChart {
 protected:
  void SetUp() override {
    NumberChart::SetUp();
    testing::internal::CaptureStderr();
    ASSERT_EQ(run("set_global_constants"), 0);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(run("init_lang_vars"), 0);
  }
  // The words (blank-separated) with their stress levels and annotations,
  // one phrase of the type and nuclear tone over all of them.
  void phrase(const std::string& text, const std::vector<int16_t>& levels, const char* type, const char* tone,
              const std::vector<const char*>& annots = {}) {
    lay_words(text);
    rvm::LangScope scope(&rvm_lang_eses61);
    const uint32_t start = rvm::chart(in_)->start_mark, end = rvm::chart(in_)->end_mark;
    const int16_t one = 1;
    lpta_rpta_loadp(in_, pvv::at(ptr_cell(6, start)), pvv::at(ptr_cell(7, end)));
    ASSERT_EQ(insert_2pt_i(in_, eses61::kIntonPhr, 1, reinterpret_cast<const uint8_t*>(&one), 0), 0);
    set_phrase("type", type);
    set_phrase("nuc_tone", tone);
    const std::vector<uint32_t> w = words();
    ASSERT_EQ(w.size(), levels.size()) << text;
    for (std::size_t i = 0; i < w.size(); ++i) {
      write(w[i], eses61::kWord, 6, levels[i]);
      if (i < annots.size()) write(w[i], eses61::kWord, 9, value(eses61::kWord, "annot", annots[i]));
    }
  }
  void set_phrase(const char* field, const char* v) {
    const rvm_stream_decl& d = eses61::kStreamTable[eses61::kIntonPhr];
    int f = 0;
    while (std::string(d.fields[f].name) != field) ++f;
    write(rvm::right(in_, rvm::chart(in_)->start_mark, eses61::kIntonPhr), eses61::kIntonPhr, f,
          value(eses61::kIntonPhr, field, v));
  }
  std::string phrase_field(const char* field) const {
    const rvm_stream_decl& d = eses61::kStreamTable[eses61::kIntonPhr];
    int f = 0;
    while (std::string(d.fields[f].name) != field) ++f;
    const uint32_t t = rvm::right(in_, rvm::chart(in_)->start_mark, eses61::kIntonPhr);
    return d.fields[f].value_names[rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[f], d.fields[f].type)];
  }
  void write(uint32_t t, int s, int f, int32_t v) {
    const rvm_stream_decl& d = eses61::kStreamTable[s];
    unsigned char* data = rvm::tok_data(t) + d.field_offsets[f];
    if (d.fields[f].type == rvm::kTypeShort) pvv::store<int16_t>(data, static_cast<int16_t>(v));
    else *data = static_cast<unsigned char>(v);
  }
  std::vector<uint32_t> words() const {
    std::vector<uint32_t> out;
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0;) {
      const uint32_t n = rvm::right(in_, x, eses61::kWord);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      out.push_back(n);
      x = rvm::tok_right(n);
    }
    return out;
  }
  // The words' stress levels after the pass, and the last word's accent.
  std::vector<int32_t> levels() const {
    std::vector<int32_t> out;
    const rvm_stream_decl& d = eses61::kStreamTable[eses61::kWord];
    for (uint32_t w : words()) out.push_back(rvm::read_scalar(rvm::tok_data(w) + d.field_offsets[6], d.fields[6].type));
    return out;
  }
  std::string accent(int i) const {
    const rvm_stream_decl& d = eses61::kStreamTable[eses61::kWord];
    const uint32_t w = words()[static_cast<std::size_t>(i)];
    return d.fields[7].value_names[rvm::read_scalar(rvm::tok_data(w) + d.field_offsets[7], d.fields[7].type)];
  }
  // The words (blank-separated) with their category and subcategory, and
  // intonation-phrase marks after the given counts of characters.
  using Categories = std::vector<std::pair<const char*, const char*>>;
  void categorize(const std::string& text, const Categories& cats, const std::vector<int>& boundaries) {
    lay_words(text);
    rvm::LangScope scope(&rvm_lang_eses61);
    const std::vector<uint32_t> w = words();
    for (std::size_t i = 0; i < w.size() && i < cats.size(); ++i) {
      write(w[i], eses61::kWord, 1, value(eses61::kWord, "category", cats[i].first));
      write(w[i], eses61::kWord, 2, value(eses61::kWord, "subcat", cats[i].second));
    }
    for (int k : boundaries) vdef_proj(in_, after(k), eses61::kIntonPhr);
  }
  // A short variable for a rule's priority or count argument, and its value.
  uint32_t short_var(int16_t v) {
    unsigned char* c = cells_ + 8 * 5;
    rvm::set_var_type(c, rvm::kTypeShort);
    rvm::set_var_short(c, v);
    return pvv::ref(c);
  }
  int16_t short_value() const { return rvm::var_short(cells_ + 8 * 5); }
  int32_t pass() {
    rvm::LangScope scope(&rvm_lang_eses61);
    testing::internal::CaptureStderr();
    const int32_t rc =
        run("adjust_words_in_phrase", ptr_cell(2, rvm::chart(in_)->start_mark), ptr_cell(3, rvm::chart(in_)->end_mark));
    testing::internal::GetCapturedStderr();
    return rc;
  }
};

// The nucleus: the last stressed word, which takes the tone's accent and
// leaves the words after it unstressed; an emphasis before it wins, and in
// a comma phrase it rises and falls after; a strong emphasis unstresses
// the words before it, all but the phrase's first; a question's nucleus
// unstresses the word before it.
TEST_F(PhraseChart, TheNucleusIsTheLastStressedWordOrTheEmphasis) {
  const struct {
    const char* text;
    std::vector<int16_t> before;
    const char* type;
    const char* tone;
    std::vector<int32_t> after;
  } cases[] = {
      {"ana come pan", {1, 1, 1}, ".", "L", {1, 1, 2}},
      {"ana come pan y", {1, 1, 1, -1}, ".", "L", {1, 1, 2, -1}},
      {"ana come pan hoy", {1, 3, 1, 1}, ".", "L", {0, 3, 0, 0}},
      {"dos tres cuatro cinco seis", {1, 1, 1, 1, 4}, ".", "L", {1, 0, 0, 0, 4}},
      {"dos tres cuatro", {1, 1, 4}, ".", "L", {1, 0, 4}},
      {"vienes hoy", {1, 1}, "?", "L", {0, 2}},
      {"vienes hoy", {1, 1}, ".", "L", {1, 2}},
  };
  for (const auto& c : cases) {
    phrase(c.text, c.before, c.type, c.tone);
    ASSERT_EQ(pass(), 0) << c.text;
    EXPECT_EQ(levels(), c.after) << c.text;
  }
  phrase("ana come pan", {1, 1, 1}, ".", "L");
  pass();
  EXPECT_EQ(accent(2), "l");
  phrase("ana come pan hoy", {1, 3, 1, 1}, ",", "L");
  pass();
  EXPECT_EQ(phrase_field("phr_tone"), "l");
  EXPECT_EQ(phrase_field("nuc_tone"), "H");
  EXPECT_EQ(accent(1), "h");
  EXPECT_EQ(accent(2), "undefined");
}

// A stress the user gave stays: words whose stress is fixed and not above
// zero leave the phrase without a nucleus; an accent the user gave stays.
TEST_F(PhraseChart, AnnotatedStressAndAccentStay) {
  phrase("ana come", {0, -1}, ".", "L", {"str", "str_acc"});
  ASSERT_EQ(pass(), 0);
  EXPECT_EQ(phrase_field("nuc_tone"), "none");
  EXPECT_EQ(levels(), (std::vector<int32_t>{0, -1}));
  phrase("ana come pan", {1, 1, 1}, ".", "L", {"none", "none", "acc"});
  pass();
  EXPECT_EQ(accent(2), "h");
  // A phrase already without a nucleus is left as it is.
  phrase("ana come pan", {1, 1, 1}, ".", "none");
  pass();
  EXPECT_EQ(levels(), (std::vector<int32_t>{1, 1, 1}));
}

// The comma rules that look at both sides of a comma inside one major
// phrase: a lone interjection before it loses the comma's boundary, any
// other word keeps it; a coordinator that closes its stretch (alone or
// with a relative pronoun) has the obligatory break.
TEST_F(PhraseChart, CommaRulesInsideAMajorPhrase) {
  auto lay = [&](const std::string& text, const Categories& cats, std::vector<int> boundaries) {
    categorize(text, cats, boundaries);
  };
  lay("oh que bien", {{"interj", "undefined"}, {"pro", "interrog"}, {"adv", "undefined"}}, {0, 2, 11});
  EXPECT_EQ(run("span_non_phrasal_comma", ptr_cell(2, after(2))), 0);
  EXPECT_FALSE(rvm::in_stream(in_, after(2), eses61::kIntonPhr));
  lay("ya que bien", {{"adv", "undefined"}, {"pro", "interrog"}, {"adv", "undefined"}}, {0, 2, 11});
  EXPECT_NE(run("span_non_phrasal_comma", ptr_cell(2, after(2))), 0);
  EXPECT_TRUE(rvm::in_stream(in_, after(2), eses61::kIntonPhr));
  // "pan y", "pan y que": the coordinator before the stretch's end.
  const struct {
    const char* text;
    int stretch_end;
    bool obligatory;
  } breaks[] = {{"pan y", 5, true}, {"pan y que", 9, true}, {"pan y vino", 10, false}};
  for (const auto& c : breaks) {
    lay(c.text, {{"noun", "undefined"}, {"conj", "coord"}, {c.stretch_end == 9 ? "relpro" : "noun", "undefined"}},
        {0, c.stretch_end});
    unsigned char* prio = cells_;
    rvm::set_var_type(prio, rvm::kTypeShort);
    rvm::set_var_short(prio, 0);
    const int32_t rc =
        run("find_span_obligatory_phrase", ptr_cell(2, after(4)), ptr_cell(3, after(5)), pvv::ref(prio));
    EXPECT_EQ(rc == 0, c.obligatory) << c.text;
    EXPECT_EQ(rvm::var_short(prio), c.obligatory ? 1 : 0) << c.text;
  }
}

// The sizes a phrase must keep either side of an unpunctuated break, by
// the number of words it would have.
TEST_F(PhraseChart, UnpunctuatedBreaksKeepTheirMinimumSizes) {
  const struct {
    int16_t words, before, after;
  } cases[] = {{1, 1, 0}, {3, 1, 2}, {4, 3, 4}, {9, 3, 4}};
  for (const auto& c : cases) {
    unsigned char* cells = cells_;
    for (int i = 0; i < 3; ++i) rvm::set_var_type(cells + 8 * i, rvm::kTypeShort);
    rvm::set_var_short(cells, c.words);
    const uint32_t a = pvv::ref(cells), b = pvv::ref(cells + 8), d = pvv::ref(cells + 16);
    ASSERT_EQ(run("set_min_token_vals", a, b, d), 0);
    EXPECT_EQ(rvm::var_short(cells + 8), c.before) << c.words;
    EXPECT_EQ(rvm::var_short(cells + 16), c.after) << c.words;
  }
}

// Where a phrase starts: a verb phrase (negation, object pronouns, the
// verb); the word or pair before a candidate break that makes it strong
// (a tag, a connector), none before the stretch's first word.
TEST_F(PhraseChart, PhraseStartsAndTheirLeftContext) {
  const struct {
    const char* text;
    Categories cats;
    bool begins;
  } verb_phrases[] = {
      {"no se lo dio", {{"neg", "undefined"}, {"pro", "obj"}, {"pro", "obj"}, {"verb", "indic"}}, true},
      {"lo ha dicho", {{"pro", "obj"}, {"aux", "haber"}, {"verb", "past_part"}}, true},
      {"no lo", {{"neg", "undefined"}, {"pro", "obj"}}, false},
      {"el perro", {{"det", "def"}, {"noun", "undefined"}}, false},
  };
  for (const auto& c : verb_phrases) {
    categorize(c.text, c.cats, {});
    EXPECT_EQ(run("begins_verb_phrase", ptr_cell(2, after(0))) == 0, c.begins) << c.text;
  }
  const struct {
    const char* text;
    int start;  // characters before the candidate word
    int32_t result;
    int16_t priority;
  } contexts[] = {
      {"verdad que vienes", 7, 0, 2},
      {"sin embargo en casa", 12, 0, 2},
      {"el perro en casa", 9, 0, 5},
      {"en casa", 0, pvv::kRuleFailed, 5},
  };
  for (const auto& c : contexts) {
    categorize(c.text, {}, {0});
    EXPECT_EQ(run("entry_phrase_to_left", ptr_cell(2, after(c.start)), ptr_cell(3, after(c.start)), short_var(5)),
              c.result)
        << c.text;
    EXPECT_EQ(short_value(), c.priority) << c.text;
  }
}

// The break before a coordinator, graded by what it joins: strong at the
// stretch's start, after "ni" before a finite verb, after a pronoun
// following a word that is no noun or pronoun, and where "o" opens an
// alternative; falling (-2) where it joins unlike words; none where it
// joins words of one kind, a pronoun closing the stretch or a coordinated
// subject whose plural verb begins a verb group, "o sea" and "más o
// menos"; weak (4) otherwise.
TEST_F(PhraseChart, TheBreakBeforeACoordinator) {
  const struct {
    const char* text;
    Categories cats;
    int w;  // the coordinator's word number
    int16_t priority;
    int end;  // characters before the candidate's end
  } cases[] = {
      {"y come pan", {{"conj", "coord"}, {"verb", "indic"}, {"noun", "undefined"}}, 0, 2, 1},
      {"no come ni bebe", {{"neg", "undefined"}, {"verb", "indic"}, {"conj", "coord"}, {"verb", "indic"}}, 2, 2, 10},
      {"come pan ni agua", {{"verb", "indic"}, {"noun", "undefined"}, {"conj", "coord"}, {"noun", "undefined"}}, 2,
       4, 11},
      {"hoy bien pero mal", {{"adv", "undefined"}, {"adv", "undefined"}, {"conj", "coord"}, {"adv", "undefined"}},
       2, 3, 13},
      {"va con pero sin", {{"verb", "ir"}, {"prep", "short"}, {"conj", "coord"}, {"prep", "short"}}, 2, 4, 11},
      {"la casa pero mal", {{"det", "def"}, {"noun", "undefined"}, {"conj", "coord"}, {"adv", "undefined"}}, 2, -2,
       12},
      {"vio a juan y yo hemos comido", {{"verb", "indic"}, {"prep", "a"}, {"noun", "undefined"}, {"conj", "coord"},
        {"pro", "subj"}, {"aux", "haber"}, {"verb", "past_part"}}, 3, 0, 12},
      {"vio a juan y yo fuimos a casa", {{"verb", "indic"}, {"prep", "a"}, {"noun", "undefined"}, {"conj", "coord"},
        {"pro", "subj"}, {"verb", "indic"}, {"prep", "a"}, {"noun", "undefined"}}, 3, -2, 12},
      {"vio pan y yo", {{"verb", "indic"}, {"noun", "undefined"}, {"conj", "coord"}, {"pro", "subj"}}, 2, 0, 9},
      {"pan come y ella come", {{"noun", "undefined"}, {"verb", "indic"}, {"conj", "coord"}, {"pro", "subj"},
        {"verb", "indic"}}, 2, 2, 10},
      {"ana come y bebe", {{"noun", "undefined"}, {"verb", "indic"}, {"conj", "coord"}, {"verb", "indic"}}, 2, 0, 15},
      {"ana come y bebiendo", {{"noun", "undefined"}, {"verb", "indic"}, {"conj", "coord"}, {"verb", "pres_part"}}, 2,
       -2, 10},
      {"ana come pan y bien", {{"noun", "undefined"}, {"verb", "indic"}, {"noun", "undefined"}, {"conj", "coord"},
        {"adv", "undefined"}}, 3, -2, 14},
      {"el pan y el vino", {{"det", "def"}, {"noun", "undefined"}, {"conj", "coord"}, {"det", "def"},
        {"noun", "undefined"}}, 2, 0, 8},
      {"come pan o bien", {{"verb", "indic"}, {"noun", "undefined"}, {"conj", "coord"}, {"adv", "undefined"}}, 2, 2,
       10},
      {"come pan o menos", {{"verb", "indic"}, {"noun", "undefined"}, {"conj", "coord"}, {"adv", "comparative"}}, 2,
       0, 10},
      {"come pan pues bien", {{"verb", "indic"}, {"noun", "undefined"}, {"conj", "coord"}, {"adv", "undefined"}}, 2,
       4, 13},
      {"come pan ni", {{"verb", "indic"}, {"noun", "undefined"}, {"conj", "coord"}}, 2, 4, 11},
  };
  rvm::LangScope scope(&rvm_lang_eses61);
  const rvm_stream_decl& d = eses61::kStreamTable[eses61::kWord];
  int number = 0;
  while (std::string(d.fields[number].name) != "number") ++number;
  for (const auto& c : cases) {
    categorize(c.text, c.cats, {0});
    const std::vector<uint32_t> w = words();
    // The subject pronoun is singular, the verbs after it plural.
    for (std::size_t i = 0; i < w.size(); ++i) {
      const std::string cat = c.cats[i].first;
      if (cat == "pro") write(w[i], eses61::kWord, number, value(eses61::kWord, "number", "sg"));
      if (cat == "aux" || (cat == "verb" && i > static_cast<std::size_t>(c.w)))
        write(w[i], eses61::kWord, number, value(eses61::kWord, "number", "pl"));
    }
    auto left = [&](int i) { return i < 0 || i >= static_cast<int>(w.size()) ? 0u : rvm::tok_left(w[static_cast<std::size_t>(i)]); };
    auto right = [&](int i) { return i < 0 || i >= static_cast<int>(w.size()) ? 0u : rvm::tok_right(w[static_cast<std::size_t>(i)]); };
    testing::internal::CaptureStderr();
    const int32_t rc = run("coord_conj", ptr_cell(0, left(c.w)), ptr_cell(1, right(c.w)), ptr_cell(2, left(c.w - 1)),
                           ptr_cell(3, right(c.w - 1)), ptr_cell(4, left(c.w + 1)), ptr_cell(6, right(c.w + 1)),
                           ptr_cell(7, left(c.w + 2)), ptr_cell(8, right(c.w + 2)), short_var(0));
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(rc, 0) << c.text;
    EXPECT_EQ(short_value(), c.priority) << c.text;
    EXPECT_EQ(pvv::load<uint32_t>(cells_ + 8, 4), after(c.end)) << c.text << " end";
  }
  // A word that is no coordinator is left to the other detectors.
  categorize("come pan mal", {{"verb", "indic"}, {"noun", "undefined"}, {"adv", "undefined"}}, {0});
  EXPECT_EQ(run_quietly("coord_conj", ptr_cell(0, after(9)), ptr_cell(1, after(12)), ptr_cell(2, after(5)),
                        ptr_cell(3, after(8)), ptr_cell(4, 0), ptr_cell(6, 0), ptr_cell(7, 0), ptr_cell(8, 0),
                        short_var(0)),
            pvv::kRuleFailed);
  // A weak break keeps a priority already given.
  categorize("come pan ni agua", {{"verb", "indic"}, {"noun", "undefined"}, {"conj", "coord"}, {"noun", "undefined"}},
             {0});
  const std::vector<uint32_t> w = words();
  run_quietly("coord_conj", ptr_cell(0, rvm::tok_left(w[2])), ptr_cell(1, rvm::tok_right(w[2])),
              ptr_cell(2, rvm::tok_left(w[1])), ptr_cell(3, rvm::tok_right(w[1])), ptr_cell(4, rvm::tok_left(w[3])),
              ptr_cell(6, rvm::tok_right(w[3])), ptr_cell(7, 0), ptr_cell(8, 0), short_var(3));
  EXPECT_EQ(short_value(), 3);
}

// The break before a relative pronoun: none after "hay", an indicative
// verb, an unstressed article, or a noun whose short clause it opens (the
// candidate then runs to the clause's verb); the prepositions before it go
// with it (3, or falling after "para"), so does a form of ser (2); else 3,
// falling before a subject pronoun.
TEST_F(PhraseChart, TheBreakBeforeARelativePronoun) {
  const struct {
    const char* text;
    Categories cats;
    int w;  // the relative pronoun's word number
    int16_t priority;
    int start, end;  // the candidate's characters
  } cases[] = {
      {"hay que comer", {{"verb", "hay"}, {"relpro", "undefined"}, {"verb", "inf"}}, 1, 0, 4, 7},
      {"sabe que viene", {{"verb", "indic"}, {"relpro", "undefined"}, {"verb", "indic"}}, 1, 0, 5, 8},
      {"ana vio lo que quiso", {{"noun", "undefined"}, {"verb", "indic"}, {"det", "def"}, {"relpro", "undefined"},
        {"verb", "indic"}}, 3, 0, 11, 14},
      {"dio el libro que leyo ayer", {{"verb", "indic"}, {"det", "def"}, {"noun", "undefined"},
        {"relpro", "undefined"}, {"verb", "indic"}, {"adv", "undefined"}}, 3, 0, 13, 16},
      {"vio pan que leyo ayer", {{"verb", "indic"}, {"noun", "undefined"}, {"relpro", "undefined"},
        {"verb", "indic"}, {"adv", "undefined"}}, 2, 0, 8, 16},
      {"vio pan que leyo comer", {{"verb", "indic"}, {"noun", "undefined"}, {"relpro", "undefined"},
        {"verb", "indic"}, {"verb", "inf"}}, 2, 3, 8, 11},
      {"ana de casa que leyo ayer", {{"noun", "undefined"}, {"prep", "de"}, {"noun", "undefined"},
        {"relpro", "undefined"}, {"verb", "indic"}, {"adv", "undefined"}}, 3, 3, 12, 15},
      {"la casa en que vive", {{"det", "def"}, {"noun", "undefined"}, {"prep", "short"}, {"relpro", "undefined"},
        {"verb", "indic"}}, 3, 3, 8, 14},
      {"ana come para que viva", {{"noun", "undefined"}, {"verb", "pres_part"}, {"prep", "short"},
        {"relpro", "undefined"}, {"verb", "subjunct"}}, 3, -2, 9, 17},
      {"ana come es que viene", {{"noun", "undefined"}, {"verb", "pres_part"}, {"verb", "ser"},
        {"relpro", "undefined"}, {"verb", "indic"}}, 3, 2, 9, 15},
      {"ana come cuando yo", {{"noun", "undefined"}, {"verb", "pres_part"}, {"relpro", "undefined"},
        {"pro", "subj"}}, 2, -2, 9, 15},
      {"ana come cuando", {{"noun", "undefined"}, {"verb", "pres_part"}, {"relpro", "undefined"}}, 2, 3, 9, 15},
  };
  for (const auto& c : cases) {
    categorize(c.text, c.cats, {0});
    const std::vector<uint32_t> w = words();
    // Articles are unstressed.
    for (std::size_t i = 0; i < w.size(); ++i)
      write(w[i], eses61::kWord, 6, std::string(c.cats[i].first) == "det" ? -1 : 1);
    const uint32_t before = c.w == 0 ? 0u : w[static_cast<std::size_t>(c.w - 1)];
    const uint32_t cand = w[static_cast<std::size_t>(c.w)];
    ASSERT_EQ(run_quietly("relpro", ptr_cell(0, rvm::tok_left(cand)), ptr_cell(1, rvm::tok_right(cand)),
                          ptr_cell(2, before == 0 ? 0u : rvm::tok_left(before)),
                          ptr_cell(3, before == 0 ? 0u : rvm::tok_right(before)), short_var(0)),
              0)
        << c.text;
    EXPECT_EQ(short_value(), c.priority) << c.text;
    EXPECT_EQ(pvv::load<uint32_t>(cells_, 4), after(c.start)) << c.text << " start";
    EXPECT_EQ(pvv::load<uint32_t>(cells_ + 8, 4), after(c.end)) << c.text << " end";
  }
  categorize("ana come pan", {{"noun", "undefined"}, {"verb", "indic"}, {"noun", "undefined"}}, {0});
  EXPECT_EQ(run_quietly("relpro", ptr_cell(0, after(8)), ptr_cell(1, after(12)), ptr_cell(2, after(4)),
                        ptr_cell(3, after(8)), short_var(0)),
            pvv::kRuleFailed);
}

// A comma before a conjunction makes a comma phrase that falls before a
// coordinator with words after it, or a subordinator whose clause has a
// finite verb; a parenthesis is said low; a phrase mark with no phrase
// before it goes, the sentence's first stays.
TEST_F(PhraseChart, CommaPhrasesParenthesesAndSurplusMarks) {
  const struct {
    const char* text;
    Categories cats;
    int32_t result;
    const char* tone;
  } conjunctions[] = {
      {"pan y vino", {{"noun", "undefined"}, {"conj", "coord"}, {"noun", "undefined"}}, 0, "l"},
      {"voy porque el tren sale", {{"verb", "ir"}, {"conj", "subord"}, {"det", "def"}, {"noun", "undefined"},
        {"verb", "indic"}}, 0, "l"},
      {"voy para ver", {{"verb", "ir"}, {"conj", "subord"}, {"verb", "inf"}}, 0, "h"},
      {"pan vino", {{"noun", "undefined"}, {"noun", "undefined"}}, pvv::kRuleFailed, "h"},
  };
  for (const auto& c : conjunctions) {
    categorize(c.text, c.cats, {0, static_cast<int>(std::string(c.text).size())});
    set_phrase_value("phr_tone", "h");
    const int first = static_cast<int>(std::string(c.text).find(' '));
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("comma_before_conj", ptr_cell(2, after(0)), ptr_cell(3, after(first))), c.result) << c.text;
    testing::internal::GetCapturedStderr();
    // The comma phrase built takes the tone; without one the values wait.
    if (c.result == 0)
      EXPECT_EQ(phrase_field("phr_tone"), c.tone) << c.text;
    else
      EXPECT_EQ(phrase_value("phr_tone"), value(eses61::kIntonPhr, "phr_tone", c.tone)) << c.text;
  }
  set_global("pending_phrase_break", 2);
  EXPECT_EQ(run("paren_phrase"), 0);
  EXPECT_EQ(phrase_value("type"), value(eses61::kIntonPhr, "type", ")"));
  EXPECT_EQ(phrase_value("nuc_tone"), value(eses61::kIntonPhr, "nuc_tone", "L"));
  set_global("pending_phrase_break", 1);
  EXPECT_EQ(run("paren_phrase"), pvv::kRuleFailed);
  // "pan | vino": a mark with no phrase before it, away from the start.
  categorize("pan vino", {}, {0, 3});
  set_global("unpuncted_phrasing", 0);
  EXPECT_EQ(run("delete_comma_sync", ptr_cell(2, after(3))), pvv::kRuleFailed);
  set_global("unpuncted_phrasing", 1);
  rvm::set_int(in_, rvm::global_handle(eses61::manifest(), "sent_text_start"), static_cast<int32_t>(after(0)));
  EXPECT_EQ(run("delete_comma_sync", ptr_cell(2, after(3))), 0);
  EXPECT_FALSE(rvm::in_stream(in_, after(3), eses61::kIntonPhr));
  EXPECT_EQ(run("delete_comma_sync", ptr_cell(2, after(0))), 0);
  EXPECT_TRUE(rvm::in_stream(in_, after(0), eses61::kIntonPhr));
}

// The phrase sizes count the words between two marks; a language written
// without blanks leaves the count alone.
TEST_F(PhraseChart, PhraseSizesCountTheWordsBetweenTwoMarks) {
  categorize("pan y vino", {}, {});
  EXPECT_EQ(run("num_tokens_in_range", ptr_cell(2, after(0)), ptr_cell(3, after(10)), short_var(9)), 0);
  EXPECT_EQ(short_value(), 3);
  EXPECT_EQ(run("num_tokens_in_range", ptr_cell(2, after(4)), ptr_cell(3, after(10)), short_var(9)), 0);
  EXPECT_EQ(short_value(), 2);
  set_global("cur_lang", 6);
  EXPECT_EQ(run("num_tokens_in_range", ptr_cell(2, after(0)), ptr_cell(3, after(10)), short_var(9)), 0);
  EXPECT_EQ(short_value(), 9);
}

// A statement's accent: in Castilian a statement of more than one word
// whose last word that keeps its stress is the raised nucleus falls on it;
// Mexican Spanish and a one-word statement keep the tone they had, and so
// does a question. A parenthetical's ordinarily stressed words are said
// low, only after the opening bracket.
TEST_F(PhraseChart, StatementsFallOnTheirNucleusAndParentheticalsAreLow) {
  const struct {
    const char* text;
    std::vector<int16_t> levels;
    const char* type;
    bool mexican;
    const char* tone;
  } cases[] = {
      {"ana come pan", {1, 1, 1}, ".", false, "L"},
      {"ana come pan y", {1, 1, 1, -1}, ";", false, "L"},
      {"ana come pan", {1, 1, 1}, ".", true, "H"},
      {"pan", {1}, ".", false, "H"},
      {"ana come pan", {1, 1, 1}, "?", false, "H"},
  };
  for (const auto& c : cases) {
    phrase(c.text, c.levels, c.type, "H");
    set_global("cur_dialect", c.mexican ? 1 : global("castilian_dialect"));
    ASSERT_EQ(pass(), 0) << c.text;
    EXPECT_EQ(phrase_field("nuc_tone"), c.tone) << c.text << " " << c.type;
    EXPECT_EQ(accent(static_cast<int>(c.levels.size()) - (c.levels.back() < 0 ? 2 : 1)),
              std::string(c.tone) == "L" ? "l" : "h")
        << c.text;
  }
  set_global("cur_dialect", global("castilian_dialect"));

  lay_words("( ana come");
  const std::vector<uint32_t> w = words();
  for (uint32_t t : w) write(t, eses61::kWord, 7, value(eses61::kWord, "acc_valu", "undefined"));
  write(w[1], eses61::kWord, 6, 1);
  write(w[2], eses61::kWord, 6, 2);
  const uint32_t end = rvm::chart(in_)->end_mark;
  EXPECT_EQ(run("lower_parenthetical", ptr_cell(2, after(1)), ptr_cell(3, end)), 0);
  EXPECT_EQ(accent(1), "l");
  EXPECT_EQ(accent(2), "undefined");
  EXPECT_EQ(run("lower_parenthetical", ptr_cell(2, after(5)), ptr_cell(3, end)), pvv::kRuleFailed);
}

// The break before a preposition: the expressions it opens, the words
// before it that go with it, the verbs that govern it, the expressions
// that are phrases of their own, and a strong break at the head of a
// phrase; the candidate takes in the prepositions after it.
TEST_F(PhraseChart, TheBreakBeforeAPreposition) {
  const struct {
    const char* text;
    Categories cats;
    int w;                  // the preposition's word number
    int32_t result;
    int16_t priority;
    int start, end;         // the candidate's characters
  } cases[] = {
      {"fue gracias a ti", {{"verb", "indic"}, {"noun", "undefined"}, {"prep", "a"}, {"pro", "prepobj"}}, 2, 0, 2,
       4, 13},
      {"come a fin de que", {{"verb", "indic"}, {"prep", "a"}, {"noun", "undefined"}, {"prep", "de"},
        {"conj", "subord"}}, 1, 0, 2, 5, 17},
      {"vino a pesar de todo", {{"verb", "indic"}, {"prep", "a"}, {"noun", "undefined"}, {"prep", "de"},
        {"pro", "indef"}}, 1, 0, 4, 5, 15},
      {"va a casa", {{"verb", "ir"}, {"prep", "a"}, {"noun", "undefined"}}, 1, 0, 0, 3, 4},
      {"libro de historia de arte", {{"noun", "undefined"}, {"prep", "de"}, {"noun", "undefined"}, {"prep", "de"},
        {"noun", "undefined"}}, 3, 0, 0, 18, 20},
      {"vino aun con ella", {{"verb", "indic"}, {"adv", "undefined"}, {"prep", "short"}, {"pro", "prepobj"}}, 2, 0,
       2, 5, 12},
      {"casa tras ser vista", {{"noun", "undefined"}, {"prep", "short"}, {"verb", "ser"}, {"verb", "past_part"}}, 1,
       0, -4, 5, 13},
      {"casa con respecto a eso", {{"noun", "undefined"}, {"prep", "short"}, {"noun", "undefined"}, {"prep", "a"},
        {"pro", "dem"}}, 1, 0, 4, 5, 19},
      {"habla con ella", {{"verb", "indic"}, {"prep", "short"}, {"pro", "prepobj"}}, 1, 0, 0, 6, 9},
      {"sale con ella", {{"verb", "indic"}, {"prep", "short"}, {"pro", "prepobj"}}, 1, 0, 4, 5, 8},
      {"casa de hecho ya", {{"noun", "undefined"}, {"prep", "de"}, {"noun", "undefined"}, {"adv", "undefined"}}, 1,
       0, 2, 5, 13},
      {"piensa en comer", {{"verb", "indic"}, {"prep", "short"}, {"verb", "inf"}}, 1, 0, 4, 7, 15},
      {"vino en casa", {{"verb", "indic"}, {"prep", "short"}, {"noun", "undefined"}}, 1, 0, 0, 5, 7},
      {"sale para comer", {{"verb", "indic"}, {"prep", "short"}, {"verb", "inf"}}, 1, 0, 3, 5, 15},
      {"casa por lo general", {{"noun", "undefined"}, {"prep", "short"}, {"pro", "obj"}, {"adj", "undefined"}}, 1, 0,
       3, 5, 19},
      {"casa por mas que llueva", {{"noun", "undefined"}, {"prep", "short"}, {"adv", "comparative"},
        {"conj", "subord"}, {"verb", "subjunct"}}, 1, 0, 2, 5, 23},
      {"vino sin duda", {{"verb", "indic"}, {"prep", "short"}, {"noun", "undefined"}}, 1, 0, 0, 5, 8},
      {"vino sin agua fria", {{"verb", "indic"}, {"prep", "short"}, {"noun", "undefined"}, {"adj", "undefined"}}, 1,
       0, 2, 5, 8},
      {"casa bajo el sol", {{"noun", "undefined"}, {"prep", "short"}, {"det", "def"}, {"noun", "undefined"}}, 1, 0, 5,
       5, 9},
      // tras before ti and before anything else; con with the pronoun
      // written on; con tal de, de antemano before its comma and without
      // it, de alguna manera, en lugar de, por ti and a word, por otra
      // parte.
      {"corre tras ti", {{"verb", "indic"}, {"prep", "short"}, {"pro", "prepobj"}}, 1, 0, 4, 6, 13},
      {"corre tras el gato", {{"verb", "indic"}, {"prep", "short"}, {"det", "def"}, {"noun", "undefined"}}, 1, 0, 0,
       6, 10},
      {"sale contigo hoy", {{"verb", "indic"}, {"prep", "short"}, {"adv", "undefined"}}, 1, 0, 4, 5, 12},
      {"casa con tal de ganar", {{"noun", "undefined"}, {"prep", "short"}, {"noun", "undefined"}, {"prep", "de"},
        {"verb", "inf"}}, 1, 0, 2, 5, 15},
      {"casa de antemano, ya", {{"noun", "undefined"}, {"prep", "de"}, {"adv", "undefined"}, {"adv", "undefined"}}, 1,
       0, 2, 5, 16},
      {"casa de antemano ya", {{"noun", "undefined"}, {"prep", "de"}, {"adv", "undefined"}, {"adv", "undefined"}}, 1,
       0, 5, 5, 7},
      {"sale de alguna manera", {{"verb", "indic"}, {"prep", "de"}, {"det", "indef"}, {"noun", "undefined"}}, 1, 0, 4,
       5, 21},
      {"vino en lugar de ella", {{"verb", "indic"}, {"prep", "short"}, {"noun", "undefined"}, {"prep", "de"},
        {"pro", "prepobj"}}, 1, 0, 2, 5, 7},
      {"casa por ti misma", {{"noun", "undefined"}, {"prep", "short"}, {"pro", "prepobj"}, {"adj", "undefined"}}, 1,
       0, 4, 5, 17},
      {"casa por otra parte", {{"noun", "undefined"}, {"prep", "short"}, {"det", "indef"}, {"noun", "undefined"}}, 1,
       0, 2, 5, 19},
      {"en casa", {{"prep", "short"}, {"noun", "undefined"}}, 0, 0, 2, 0, 2},
      {"el perro", {{"det", "def"}, {"noun", "undefined"}}, 0, pvv::kRuleFailed, 0, 0, 2},
  };
  for (const auto& c : cases) {
    categorize(c.text, c.cats, {0});
    const std::vector<uint32_t> w = words();
    auto left = [&](int i) { return i < 0 || i >= static_cast<int>(w.size()) ? 0u : rvm::tok_left(w[static_cast<std::size_t>(i)]); };
    auto right = [&](int i) { return i < 0 || i >= static_cast<int>(w.size()) ? 0u : rvm::tok_right(w[static_cast<std::size_t>(i)]); };
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("prep_phrase", ptr_cell(0, left(c.w)), ptr_cell(1, right(c.w)), ptr_cell(2, left(c.w - 1)),
                  ptr_cell(3, right(c.w - 1)), ptr_cell(4, left(c.w + 1)), ptr_cell(6, right(c.w + 1)), short_var(0)),
              c.result)
        << c.text;
    testing::internal::GetCapturedStderr();
    if (c.result != 0) continue;
    EXPECT_EQ(short_value(), c.priority) << c.text;
    EXPECT_EQ(pvv::load<uint32_t>(cells_, 4), after(c.start)) << c.text << " start";
    EXPECT_EQ(pvv::load<uint32_t>(cells_ + 8, 4), after(c.end)) << c.text << " end";
  }
  // "aun" before the preposition goes with it, unstressed.
  categorize("vino aun con ella", {{"verb", "indic"}, {"adv", "undefined"}, {"prep", "short"}, {"pro", "prepobj"}},
             {0});
  const std::vector<uint32_t> w = words();
  write(w[1], eses61::kWord, 6, 1);
  run("prep_phrase", ptr_cell(0, rvm::tok_left(w[2])), ptr_cell(1, rvm::tok_right(w[2])),
      ptr_cell(2, rvm::tok_left(w[1])), ptr_cell(3, rvm::tok_right(w[1])), ptr_cell(4, rvm::tok_left(w[3])),
      ptr_cell(6, rvm::tok_right(w[3])), short_var(0));
  EXPECT_EQ(levels()[1], 0);
}

}  // namespace
