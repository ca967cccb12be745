// Three rules of the US English program written in the rule form, run on
// a chart of the same shape: the question-phrase rule, the wh-word break
// detector and the starting nucleus duration with its decision tables.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "tests/Engine/Runtime/testlang/tst_enus.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace {

using tsu::kInp;
using tsu::kPhone;
using tsu::kWord;

// Runs rules of a small test language on charts built by hand, then checks the return code, the
// globals and the tokens left behind. A test appends text or phones at last_, sets the globals and
// parameter cells a rule reads, and calls run(); the later tests call the rule object's own steps
// from a lambda instead. The instance, its marks and the recorded segments belong together, so
// fresh() resets them as one, and the table tests that build a chart per case call it first in
// each round. Marks kept from before a fresh() must not be used after it.
class FormRules : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tsu::bind_program());
    ASSERT_EQ(tsu::lang.id, 0x10003);
    scope_ = std::make_unique<rvm::LangScope>(&tsu::lang);
    // 64 bytes hold eight cells of 8 bytes, so ptr_cell takes indexes 0 to 7. They lie in the
    // arena because rules receive parameters as 32-bit references made by pvv::ref.
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 64));
    fresh();
  }
  void TearDown() override {
    rvm_delete(in_);
    pvv_arena_free(cells_);
    scope_.reset();
  }
  // A new instance with an empty chart.
  void fresh() {
    if (in_ != nullptr) rvm_delete(in_);
    in_ = rvm_new();
    ASSERT_TRUE(tst::ready(in_));
    // The new chart is empty, so the place to append at is its start mark; the marks of the
    // deleted instance mean nothing here.
    start_ = last_ = rvm::chart(in_)->start_mark;
    end_ = rvm::chart(in_)->end_mark;
    // The list is global to the test language and outlives the instance; without this, segments of
    // an earlier case would count in the next one.
    tsu::segments.clear();
  }

  int32_t handle(const char* name) { return rvm::global_handle(tsu::manifest(), name); }
  void set_short(const char* name, int16_t v) { rvm::set_short(in_, handle(name), v); }
  int16_t get_short(const char* name) { return rvm::get_short(in_, handle(name)); }
  void set_ptr(const char* name, uint32_t mark) { pvv::store<uint32_t>(rvm::global_value(in_, handle(name)), mark); }
  // Splits "stream.field=value" at the first dot and the first equals sign and answers the value's
  // number. For "inp.name=a" the dot is at 3 and the sign at 8, which gives "inp", "name" (4
  // characters from 4) and "a". Both separators must be present.
  int value(const char* named) {
    const std::string s = named;
    const std::size_t dot = s.find('.');
    const std::size_t eq = s.find('=');
    return rvm::value_number(tsu::manifest(), s.substr(0, dot).c_str(), s.substr(dot + 1, eq - dot - 1).c_str(),
                             s.substr(eq + 1).c_str());
  }

  // A token of stream s between l and r whose field 0 holds v.
  uint32_t token(int s, uint32_t l, uint32_t r, int16_t v) {
    unsigned char buf[2];
    // Field 0 is one byte wide in some streams and two in others; the buffer has to be filled in
    // the width that the type in ref announces.
    if (rvm::field_type(s, 0) == rvm::kTypeEnum8)
      buf[0] = static_cast<unsigned char>(v);
    else
      pvv::store<int16_t>(buf, v);
    const rvm_value_ref ref{buf, rvm::field_type(s, 0), 0};
    EXPECT_EQ(vins_tok(in_, s, l, r, &ref), 1);
    // The new token is now the first thing to the right of l on its stream, so this answers the
    // token and not a mark.
    return rvm::right(in_, l, s);
  }
  // Places the new mark between m and the chart's end. Called with last_, it lands after
  // everything appended so far.
  uint32_t mark_after(int s, uint32_t m) { return pvv::ref(vins_sync(in_, s, m, end_)); }

  // Appends a word: its letters on inp, the word token over them.
  uint32_t word(const char* letters, const char* category, const char* subcat = "non") {
    // The word starts where the last one ended, so neighbouring words share a mark.
    const uint32_t from = last_;
    for (const char* p = letters; *p != '\0'; ++p) {
      // The mark comes before the token, since a token needs a mark on both sides.
      const uint32_t m = mark_after(kInp, last_);
      unsigned char* d =
          rvm::tok_data(token(kInp, last_, m, static_cast<int16_t>(value((std::string("inp.name=") + *p).c_str()))));
      // A blank has no letter type, the five vowels are "vow" and all else is "con", y included:
      // "why" is three consonants.
      const char* type = *p == ' ' ? "undefined" : std::strchr("aeiou", *p) != nullptr ? "vow" : "con";
      d[1] = static_cast<unsigned char>(value((std::string("inp.letter_type=") + type).c_str()));
      last_ = m;
    }
    // The letters' marks lie on inp only; both ends must be put on the word stream before a word
    // token can span them. For a second word the left end is there already, and the call still
    // answers 1.
    EXPECT_EQ(vdef_proj(in_, from, kWord), 1);
    EXPECT_EQ(vdef_proj(in_, last_, kWord), 1);
    unsigned char* d = rvm::tok_data(token(kWord, from, last_, 0));
    // Category and subcat are written straight into bytes 2 and 3 of the token's record, because
    // token() fills field 0 only.
    d[2] = static_cast<unsigned char>(value((std::string("word.category=") + category).c_str()));
    d[3] = static_cast<unsigned char>(value((std::string("word.subcat=") + subcat).c_str()));
    return from;
  }

  // Appends phones (a blank leaves an empty span); answers the marks, the
  // first one included.
  std::vector<uint32_t> phones(const std::vector<std::string>& names, int16_t stress = 0) {
    // There is one mark more than there are names: name k lies between marks[k] and marks[k + 1].
    // For {"a", " ", "i"} that is four marks, with i between 2 and 3.
    std::vector<uint32_t> marks{last_};
    for (const std::string& n : names) {
      const uint32_t m = mark_after(kPhone, last_);
      // A blank adds its mark but no token, which leaves two marks with nothing between them.
      if (n != " ") {
        // The name is field 0 but sits at byte 6 of the record, so the bytes written below at 0 to
        // 2 and the 16-bit stress at 4 leave it alone.
        unsigned char* d = rvm::tok_data(token(kPhone, last_, m, static_cast<int16_t>(value(("phone.name=" + n).c_str()))));
        const Features f = features(n);
        d[0] = static_cast<unsigned char>(value((std::string("phone.class=") + f.cls).c_str()));
        d[1] = static_cast<unsigned char>(value((std::string("phone.manner_of_artic=") + f.manner).c_str()));
        d[2] = static_cast<unsigned char>(value((std::string("phone.place_of_artic=") + f.place).c_str()));
        pvv::store<int16_t>(d, 4, stress);
      }
      last_ = m;
      marks.push_back(m);
    }
    return marks;
  }
  struct Features {
    const char* cls;
    const char* manner;
    const char* place;
  };
  // Case matters: "i" is tense and high, "I" is high with no manner. A name not listed, such as
  // "b" or "t", falls through to an alveolar stop, so a new vowel or glide needs a row here first.
  static Features features(const std::string& n) {
    if (n == "i" || n == "u") return {"vow", "tense", "high"};
    if (n == "e" || n == "o") return {"vow", "tense", "mid"};
    if (n == "I" || n == "U") return {"vow", "undefined", "high"};
    if (n == "E") return {"vow", "undefined", "mid"};
    if (n == "a" || n == "A" || n == "c") return {"vow", "undefined", "low"};
    if (n == "x" || n == "X") return {"vow", "red", "undefined"};
    if (n == "R") return {"vow", "undefined", "undefined"};
    if (n == "y") return {"glide", "glid", "pal"};
    if (n == "w") return {"glide", "glid", "lab"};
    if (n == "r" || n == "l") return {"con", "liq", "alv"};
    return {"con", "stop", "alv"};
  }

  // Pointer variable cell i holding mark.
  void* ptr_cell(int i, uint32_t mark) {
    // Cells are 8 bytes apart; using an index again overwrites the parameter held there.
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypePointer);
    rvm::set_var_word(c, static_cast<int32_t>(mark));
    return c;
  }
  int32_t run(int rule, std::vector<uint32_t> params = {}) {
    // The first word is always the instance itself and the count includes it, so two parameters
    // make three words.
    std::vector<uint32_t> words{pvv::ref(in_)};
    words.insert(words.end(), params.begin(), params.end());
    return rvm_run_rule(in_, &tsu::lang.rules[rule], words.data(), static_cast<int32_t>(words.size()));
  }
  // The global holds the raw word of a Real, not a plain integer, so it is converted back to whole
  // milliseconds before it is compared.
  int32_t nucdur_ms() { return rvm::Real::raw(rvm::get_int(in_, handle("nucdur"))).stored_int(); }

  std::unique_ptr<rvm::LangScope> scope_;
  void* in_ = nullptr;
  unsigned char* cells_ = nullptr;
  // start_ and end_ stay put for the life of an instance, while last_ moves right with each word
  // or phone appended.
  uint32_t start_ = 0, end_ = 0, last_ = 0;
};

TEST_F(FormRules, ATokenVariableWithoutASizeTakesItsStreamsRecordSize) {
  ASSERT_NE(tsu::lang.compounds, nullptr);
  EXPECT_EQ(tsu::lang.compounds[0].type, tsu::kPhrase);
  EXPECT_EQ(tsu::lang.compounds[0].size, 2);
}

TEST_F(FormRules, ATokenFieldOfAVariableHoldingNoTokenReadsUndefined) {
  rvm::use::TokenField type;
  type.variable.handle = handle("cur_phrase");
  type.field = 0;
  void* cell = type.variable.cell(in_);
  // The type in the variable's cell tells whether it holds a token; a negative one means none. It
  // is kept here to be put back.
  const int16_t held = rvm::var_type(cell);
  ASSERT_GE(held, 0);
  EXPECT_NE(type.get(in_), rvm::kUndefinedInt);
  rvm::set_var_type(cell, -1);
  EXPECT_EQ(type.get(in_), rvm::kUndefinedInt) << "no token: nothing past the cell is read";
  // The cell must hold its token again, or the next check would read undefined for the reason just
  // tested and not for the bad field number.
  rvm::set_var_type(cell, held);
  type.field = 999;
  EXPECT_EQ(type.get(in_), rvm::kUndefinedInt) << "a field its stream does not have";
}

TEST_F(FormRules, TheWhWordDetectorDecidesByTheFirstTestThatHolds) {
  struct Case {
    const char* what;
    std::vector<std::vector<const char*>> words;  // letters, category, subcat
    int current;                                  // index of the current word
    int32_t result;
    int16_t priority;  // 9: unchanged
  };
  // Several rows meet more than one test, and the priority shows which came first. "what" before
  // "not" is also first in the phrase, yet gets 2 and not 3. "going" is a verb as well as an -ing
  // form and gives 4, where the plain verb "knows" leaves 9. The result 94 is a rule that failed,
  // 0 one that succeeded.
  const Case cases[] = {
      {"not a wh-word", {{"dog", "noun"}}, 0, 94, 9},
      {"after a preposition", {{"in", "prep"}, {"what", "wh"}}, 1, 0, 9},
      {"before a not word", {{"what", "wh"}, {"not", "not"}}, 0, 0, 2},
      {"begins with the three letters", {{"see", "verb"}, {"how", "wh"}}, 1, 0, 9},
      {"begins with the five letters", {{"whichever", "wh"}}, 0, 0, 9},
      {"after an -ing form", {{"going", "verb", "ing"}, {"what", "wh"}}, 1, 0, 4},
      {"after a verb", {{"knows", "verb"}, {"what", "wh"}}, 1, 0, 9},
      {"first in the phrase", {{"what", "wh"}}, 0, 0, 3},
  };
  for (const Case& c : cases) {
    fresh();
    std::vector<uint32_t> starts;
    for (const auto& w : c.words) starts.push_back(word(w[0], w[1], w.size() > 2 ? w[2] : "non"));
    // The end of the last word closes the list, so that index current + 1 exists when the current
    // word is the last.
    starts.push_back(last_);
    set_ptr("cur_word_start", starts[static_cast<std::size_t>(c.current)]);
    set_ptr("cur_word_end", starts[static_cast<std::size_t>(c.current) + 1]);
    // 9 is none of the priorities the rule stores in these cases (2, 3 and 4), so finding it
    // afterwards means the value was left alone.
    set_short("cur_brk_priority", 9);
    EXPECT_EQ(run(tsu::kWhWord), c.result) << c.what;
    EXPECT_EQ(get_short("cur_brk_priority"), c.priority) << c.what << ": the US name reaches the UK global";
  }
}

TEST_F(FormRules, AQuestionPhraseGetsTheFeaturesOfItsKind) {
  struct Case {
    const char* what;
    int16_t end_class, language, closing_quote;
    const char* first_word;  // category of the word at first
    bool span_elsewhere;     // span_mark at a second word, a wh-word
    int32_t result;
    int16_t features;  // 1 wh, 2 alt (the phrase's type "alt?"), 3 default, 0 none ran
    int16_t end_quote, pause;
  };
  // The last two columns follow from the globals set in the loop: a plain question before a
  // closing quote ends with eq_yes_no, 4, a wh-question with eq_plain, 1, and both pause for
  // pause_50, 50. The last row differs from the first wh-question only in its language, and that
  // alone turns 1 into 3.
  const Case cases[] = {
      {"a period ends no question", 0, 1, 0, "wh", false, 94, 0, 0, 0},
      {"a wh-question", 14, 1, 0, "wh", false, 0, 1, 0, 0},
      {"an alternative question", 15, 1, 0, "conj", false, 0, 2, 0, 0},
      {"wh from the start of its major phrase", 14, 1, 0, "noun", true, 0, 1, 0, 0},
      {"a plain question before a closing quote", 3, 1, 1, "noun", false, 0, 3, 4, 50},
      {"a wh-question before a closing quote", 3, 1, 1, "wh", false, 0, 1, 1, 50},
      {"no closing quote", 3, 1, 0, "noun", false, 0, 3, 0, 0},
      {"language 6 is always plain", 14, 6, 0, "wh", false, 0, 3, 0, 0},
  };
  for (const Case& c : cases) {
    fresh();
    const uint32_t first = word("which", c.first_word);
    // This word is a wh-word in every case, so a row with span_mark at the first word also shows
    // that a wh-word further on does not decide.
    const uint32_t second = word("what", "wh");
    // The rule compares with globals and not with fixed numbers. A new instance needs them set
    // again, and the table's end classes 14, 3 and 15 must match the values given here.
    set_short("pe_question", 14);
    set_short("pe_question_phrase", 3);
    set_short("pe_multi_question", 15);
    set_short("lang_code_6", 6);
    set_short("quest_wh", 26);
    set_short("quest_alt", 27);
    set_short("eq_plain", 1);
    set_short("eq_yes_no", 4);
    set_short("pause_50", 50);
    set_short("phrase_end_class", c.end_class);
    set_short("current_language", c.language);
    set_short("closing_quote", c.closing_quote);
    set_ptr("span_mark", c.span_elsewhere ? second : first);
    // The phrase's two ends are passed as references to pointer cells, not as bare marks; each
    // needs a cell of its own.
    void* f = ptr_cell(0, first);
    void* l = ptr_cell(1, last_);
    EXPECT_EQ(run(tsu::kQuestionPhrase, {pvv::ref(f), pvv::ref(l)}), c.result) << c.what;
    // The current phrase's record: its type is "alt?" only after the alternative setter.
    auto* phrase = static_cast<unsigned char*>(rvm::global_value(in_, handle("cur_phrase")));
    const bool alt = rvm::var_data(phrase)[0] == value("inton_phr.type=alt?");
    if (c.features == 2) {
      EXPECT_EQ(rvm::var_selector(phrase), rvm::kNoSelector) << "the field selector is reset";
    }
    // The alternative setter is recognised by the phrase's type instead, so features_set is
    // compared for the other cases only.
    if (c.features != 2) {
      EXPECT_EQ(get_short("features_set"), c.features) << c.what;
    }
    EXPECT_EQ(alt, c.features == 2) << c.what;
    EXPECT_EQ(get_short("end_quote_class"), c.end_quote) << c.what;
    EXPECT_EQ(get_short("phrase_pause"), c.pause) << c.what;
  }
}

TEST_F(FormRules, TheStartingNucleusDurationFollowsItsTablesRowByRow) {
  // The marks are given as indexes because their references are known only once the chart is
  // built.
  struct Seg {
    int ms, from, to;  // from, to: indexes of the nucleus marks
  };
  struct Case {
    const char* what;
    std::vector<std::string> nucleus;
    std::vector<std::string> after;  // phones after the nucleus
    int16_t stress;
    bool word_boundary_at_end;
    int32_t ms;  // 55: unchanged
    std::vector<Seg> segments;
  };
  // The rule answers 0 even when no row fits, so the duration is what tells: 55 is put in
  // beforehand and no row yields it. The a@ slot shows how the surroundings count: X before X
  // gives 40, but 100 once a word boundary lies between them. In "a", blank, "i" the marks run
  // from 0 to 3, so its segments cover a (0 to 1) and i (2 to 3) and skip the gap.
  const Case cases[] = {
      {"A1 the reduced x slot (U here)", {"U"}, {}, 0, false, 70, {}},
      {"A2 lax high", {"I"}, {}, 0, false, 75, {}},
      {"A3 lax mid", {"E"}, {}, 0, false, 85, {}},
      {"A4 tense high", {"i"}, {}, 0, false, 100, {}},
      {"A4 R with stress 0", {"R"}, {}, 0, false, 100, {}},
      {"A8 R with another stress", {"R"}, {}, 1, false, 55, {}},
      {"A5 tense mid", {"o"}, {}, 0, false, 120, {}},
      {"A6 low", {"a"}, {}, 0, false, 130, {}},
      {"A7 the a@ slot before itself", {"X"}, {"X"}, 0, false, 40, {}},
      {"A7 the c@ slot before the a@ slot", {"x"}, {"X"}, 0, false, 40, {}},
      {"A7 the a@ slot before another phone", {"X"}, {"t"}, 0, false, 100, {}},
      {"A7 the a@ slot at a boundary", {"X"}, {"X"}, 0, true, 100, {}},
      {"A7 the a@ slot at the end of the chart", {"X"}, {}, 0, false, 100, {}},
      {"B vowel and y", {"a", "y"}, {}, 0, false, 140, {{20, 1, 2}}},
      {"B vowel and another glide", {"a", "w"}, {}, 0, false, 130, {{10, 1, 2}}},
      {"C two phones and a transition", {"a", " ", "i"}, {}, 0, false, 180, {{10, 0, 1}, {40, 2, 3}}},
      {"D the i slot closed by r", {"i", "r"}, {}, 0, false, 125, {{40, 1, 2}}},
      {"D another phone closed by r", {"o", "r"}, {}, 0, false, 150, {{40, 1, 2}}},
      {"E the o slot (A here) closed by l", {"A", "l"}, {}, 0, false, 160, {{30, 1, 2}}},
      {"E the E slot (o here) closed by l", {"o", "l"}, {}, 0, false, 130, {{30, 1, 2}}},
      {"F nothing fits", {"b", "t"}, {}, 0, false, 55, {}},
  };
  for (const Case& c : cases) {
    fresh();
    // The marks are taken before the following phones are appended; marks.back() is therefore the
    // nucleus end, while last_ moves on.
    const std::vector<uint32_t> marks = phones(c.nucleus, c.stress);
    phones(c.after);
    // Putting the shared mark on the word stream is enough to make a boundary; no word token is
    // needed.
    if (c.word_boundary_at_end) {
      ASSERT_EQ(vdef_proj(in_, marks.back(), kWord), 1);
    }
    set_ptr("nuc_start_ptr", marks.front());
    set_ptr("nuc_end_ptr", marks.back());
    // The starting value is stored as a Real word, the same form in which nucdur_ms() reads it
    // back.
    rvm::set_int(in_, handle("nucdur"), rvm::Real(55).word());
    EXPECT_EQ(run(tsu::kStartDur), 0) << c.what;
    EXPECT_EQ(nucdur_ms(), c.ms) << c.what;
    // The loop below indexes both lists, so a different count has to end the test here.
    ASSERT_EQ(tsu::segments.size(), c.segments.size()) << c.what;
    for (std::size_t i = 0; i < c.segments.size(); ++i) {
      EXPECT_EQ(tsu::segments[i].ms_raw, rvm::Real(c.segments[i].ms).word()) << c.what;
      EXPECT_EQ(tsu::segments[i].from, marks[static_cast<std::size_t>(c.segments[i].from)]) << c.what;
      EXPECT_EQ(tsu::segments[i].to, marks[static_cast<std::size_t>(c.segments[i].to)]) << c.what;
      EXPECT_EQ(tsu::segments[i].kind, 0) << c.what;
    }
  }
}

TEST_F(FormRules, TheLetterRuleForITakesTheFirstAlternativeThatHolds) {
  struct Case {
    const char* what;
    const char* before;  // letters before the root, outside its morph
    const char* root;
    int i;               // the index of the i in the root
    int16_t origin;      // origin_class
    int16_t strong;      // strong_flag
    const char* phone;   // the phone inserted for the i
  };
  const Case cases[] = {
      {"a root of the P3 set", " ", "kiwi", 1, 0, 0, "A"},
      {"a root of the P1 set", " ", "bit", 1, 0, 0, "I"},
      {"a root of the P0 set", " ", "ski", 2, 0, 0, "X"},
      {"before the morph-final pair after consonants", " ", "bill", 1, 0, 0, "I"},
      {"the pair, but no non-consonant before the consonants", "", "bill", 1, 0, 0, "X"},
      {"the pair, but not at the end of the morph", " ", "bills", 1, 0, 0, "X"},
      {"origin 6 before a vowel", " ", "mia", 1, 6, 0, "i"},
      {"origin 6 before a consonant", " ", "mid", 1, 6, 0, "I"},
      {"origin 3 after a consonant before the letter", " ", "pin", 1, 3, 0, "E"},
      {"origin 3 otherwise", " ", "pit", 1, 3, 0, "I"},
      {"origin 2 before a consonant", " ", "pit", 1, 2, 0, "I"},
      {"origin 2 before a vowel: the final step", " ", "pie", 1, 2, 0, "X"},
      {"a strong vowel", " ", "lid", 1, 0, 1, "A"},
      {"consonants and the i make the morph", " ", "hi", 1, 0, 0, "A"},
      {"the i ends the morph after a vowel", " ", "ai", 1, 0, 0, "I"},
      {"nothing holds: the final step", " ", "lid", 1, 0, 0, "X"},
  };
  for (const Case& c : cases) {
    fresh();
    // An empty string leaves the root at the very start of the chart, so nothing at all precedes
    // its first letter.
    if (*c.before != '\0') word(c.before, "undef");
    const uint32_t root_start = last_;
    std::vector<uint32_t> letters{last_};
    // Each letter is appended as a word of its own, which yields the mark at every letter edge.
    // For "kiwi" there are five marks, and the i at index 1 lies between letters[1] and
    // letters[2].
    for (const char* p = c.root; *p != '\0'; ++p) {
      const char one[2] = {*p, '\0'};
      word(one, "noun");
      letters.push_back(last_);
    }
    // A blank after the root keeps the end of the morph apart from the end of the chart.
    word(" ", "undef");
    // As with words, both ends must be on the morph stream before the morph token can be inserted.
    ASSERT_EQ(vdef_proj(in_, root_start, tsu::kMorph), 1);
    ASSERT_EQ(vdef_proj(in_, letters.back(), tsu::kMorph), 1);
    token(tsu::kMorph, root_start, letters.back(), static_cast<int16_t>(value("morph.name=root")));
    set_ptr("root_start", root_start);
    set_ptr("root_end", letters.back());
    set_ptr("letter_start", letters[static_cast<std::size_t>(c.i)]);
    set_ptr("letter_end", letters[static_cast<std::size_t>(c.i) + 1]);
    // These three globals hold the numbers that origin_class is compared with; the 0 used in most
    // rows matches none of them.
    set_short("origin_2", 2);
    set_short("origin_3", 3);
    set_short("origin_6", 6);
    set_short("origin_class", c.origin);
    set_short("strong_flag", c.strong);
    EXPECT_EQ(run(tsu::kIRules), 0) << c.what;
    // Exactly one phone, between the i's marks.
    std::vector<int> phones;
    // Walks the phone stream one item at a time: from a mark to whatever is on its right, from a
    // token to the mark that closes it. The walk ends at 0 or at the chart's end, so it also finds
    // a phone put in the wrong place.
    for (uint32_t x = start_; x != 0 && x != end_;) {
      const uint32_t n = rvm::is_mark(x) ? rvm::right(in_, x, kPhone) : rvm::tok_right(x);
      if (n != 0 && rvm::is_token(n)) phones.push_back(rvm::tok_data(n)[6]);
      x = n;
    }
    ASSERT_EQ(phones.size(), 1u) << c.what;
    EXPECT_EQ(phones[0], value((std::string("phone.name=") + c.phone).c_str())) << c.what;
    const uint32_t before_i = rvm::right(in_, letters[static_cast<std::size_t>(c.i)], kPhone);
    EXPECT_TRUE(before_i != 0 && rvm::is_token(before_i)) << c.what << ": the phone starts at the i";
  }
}

TEST_F(FormRules, ARuleIsFencedByTheFenceItsUseListDeclares) {
  // Words "ab", "c", "de"; a root morph over "abc".
  word("ab", "noun");
  word("c", "noun");
  const uint32_t root_end = last_;
  word("de", "noun");
  ASSERT_EQ(vdef_proj(in_, start_, tsu::kMorph), 1);
  ASSERT_EQ(vdef_proj(in_, root_end, tsu::kMorph), 1);
  token(tsu::kMorph, start_, root_end, static_cast<int16_t>(value("morph.name=root")));
  // The scans start behind the letter a, inside the first word, so each fence lies a different
  // distance ahead.
  const uint32_t after_a = rvm::tok_right(rvm::right(in_, start_, kInp));
  struct Case {
    const char* what;
    int rule;
    int16_t letters;
  };
  // From behind the a, the letters left are b, c, d and e. Without a fence all 4 are counted; the
  // first word ends after b, which gives 1, and the morph "abc" ends after c, which gives 2.
  const Case cases[] = {
      {"no fence: to the end of the text", tsu::kLetters, 4},
      {"a Fence row: the word's end stops the scan", tsu::kLettersInWord, 1},
      {"a Fences row: the morph's end (a list of the data) stops it", tsu::kLettersInMorph, 2},
  };
  // One chart serves all three rules, so only the pointer and the counter are set anew in each
  // round.
  for (const Case& c : cases) {
    unsigned char* n = cells_ + 8;
    rvm::set_var_type(n, rvm::kTypeShort);
    // -1 is no possible count, so a rule that never stored its result would be noticed.
    rvm::set_var_short(n, -1);
    EXPECT_EQ(run(c.rule, {pvv::ref(ptr_cell(0, after_a)), pvv::ref(n)}), 0) << c.what;
    EXPECT_EQ(rvm::var_short(n), c.letters) << c.what;
  }
}

TEST_F(FormRules, ChartViewsReadTokensNextToMarksWithoutMovingTheScan) {
  // Phones b, an empty span, i (stress 2); the empty span's right mark is
  // also a word boundary.
  const std::vector<uint32_t> m = phones({"b", " ", "i"}, 2);
  // b lies between m[0] and m[1], i between m[2] and m[3]; this puts the gap's right edge on the
  // word stream too.
  ASSERT_EQ(vdef_proj(in_, m[2], kWord), 1);
  const uint32_t b = rvm::right(in_, m[0], kPhone), i = rvm::right(in_, m[2], kPhone);
  ASSERT_TRUE(rvm::is_token(b) && rvm::is_token(i));
  const rvm::use::Field stress{kPhone, 4};
  const rvm::use::Value name_b{kPhone, 0, value("phone.name=b")}, name_i{kPhone, 0, value("phone.name=i")};
  const rvm::use::Value vowel{kPhone, 1, value("phone.class=vow")};
  const int32_t ran = rvm::run_rule(in_, {}, 2, [&](rvm::Rule& r) {
    EXPECT_EQ(r.next_token(m[1], kPhone), i) << "rightwards over the empty span's marks";
    EXPECT_EQ(r.next_token(m[2], kPhone, rvm::leftwards), b) << "leftwards over them";
    EXPECT_EQ(r.next_token(m[3], kPhone), 0u) << "the stream ends first";
    EXPECT_EQ(r.next_token(0, kPhone), 0u) << "no mark";
    EXPECT_EQ(r.last_mark(m[1], kPhone), m[2]) << "the mark next to the token that follows";
    // step() moves by a single item and stops at a mark, where next_token() passes over marks:
    // from m[1] it answers m[2] to the right and the token b itself to the left.
    EXPECT_EQ(r.step(m[1], kPhone), m[2]);
    EXPECT_EQ(r.step(m[1], kPhone, rvm::leftwards), b);
    EXPECT_TRUE(r.on_stream(m[1], kPhone));
    EXPECT_FALSE(r.on_stream(m[1], kWord));
    EXPECT_FALSE(r.on_stream(0, kPhone));
    EXPECT_TRUE(r.token_between(m[0], m[3], kPhone));
    EXPECT_FALSE(r.token_between(m[1], m[2], kPhone)) << "marks only";
    EXPECT_TRUE(r.boundary_over_marks(m[1], kPhone, kWord)) << "the word boundary one mark on";
    EXPECT_FALSE(r.boundary_over_marks(m[1], kPhone, kWord, rvm::leftwards)) << "a token comes first";
    EXPECT_TRUE(r.on_stream(m[2], kWord));
    EXPECT_EQ(r.field(i, stress), 2) << "a 16-bit field";
    EXPECT_EQ(r.field(b, rvm::use::Field{kPhone, 0}), name_b.value);
    EXPECT_TRUE(r.token_is(i, name_i));
    EXPECT_FALSE(r.token_is(b, name_i));
    EXPECT_FALSE(r.token_is(0, name_b)) << "no token";
    // One match is enough: i is not named b but is a vowel. In the next check b is neither.
    EXPECT_TRUE(r.token_is_any(i, name_b, vowel));
    EXPECT_FALSE(r.token_is_any(b, name_i, vowel));
    // The views moved nothing: a scan from the first mark still reads b.
    const rvm::PtrVar at = r.ptr_local(m[0]);
    // Had a view moved the scan position or the registers, this scan could not be relied on to
    // start at m[0] and meet b.
    EXPECT_TRUE(r.scan(at, kPhone, rvm::rightwards) && r.token_at_scan(kPhone) == b);
    // A token variable's field, read and stored through the rule.
    rvm::use::Token phrase;
    phrase.handle = handle("cur_phrase");
    const rvm::use::Field type{tsu::kPhrase, 0};
    phrase.put(r, type, value("inton_phr.type=wh?"));
    EXPECT_EQ(phrase.field(r, type), value("inton_phr.type=wh?"));
    return true;
  });
  EXPECT_EQ(ran, 0);
}

TEST_F(FormRules, ChartViewsFindTokensFromMarksOfAnyStreamWithStopsAndFences) {
  // Phones b, two empty spans, i; the first empty span's right mark is a
  // word boundary, the others lie on the phone stream only.
  const std::vector<uint32_t> m = phones({"b", " ", " ", "i"});
  // The marks run b, m[1], m[2], m[3], i. With only m[2] on the word stream, a search fenced by
  // words gives different answers on either side of it.
  ASSERT_EQ(vdef_proj(in_, m[2], kWord), 1);
  const uint32_t b = rvm::right(in_, m[0], kPhone), i = rvm::right(in_, m[3], kPhone);
  ASSERT_TRUE(rvm::is_token(b) && rvm::is_token(i));
  const int32_t ran = rvm::run_rule(in_, {}, 0, [&](rvm::Rule& r) {
    EXPECT_EQ(r.context(m[1], kWord), m[2]) << "the word boundary to the right";
    EXPECT_EQ(r.context(m[3], kWord, rvm::leftwards), m[2]) << "and to the left";
    EXPECT_EQ(r.context(m[2], kWord), m[2]) << "a mark of the stream is its own context";
    EXPECT_EQ(r.context(0, kWord), 0u);
    EXPECT_EQ(r.before_token(m[1], kPhone), m[3]) << "the last mark before i";

    EXPECT_EQ(r.token_after(m[1], kPhone), i);
    // From m[1] the search passes m[2] and m[3] before it reaches i, so a stop at m[3] ends it
    // with 0, while m[4] lies behind i and has no effect.
    EXPECT_EQ(r.token_after(m[1], kPhone, m[3]), 0u) << "the stop lies among the marks passed";
    EXPECT_EQ(r.token_after(m[1], kPhone, m[4]), i) << "the stop lies beyond the token";
    EXPECT_EQ(r.token_after(m[1], kPhone, 0, kWord), 0u) << "a word boundary is passed";
    EXPECT_EQ(r.token_after(m[3], kPhone, 0, kWord), i) << "none is";
    EXPECT_EQ(r.token_after(m[4], kPhone), 0u) << "the stream ends first";

    EXPECT_EQ(r.token_before(m[3], kPhone), b);
    // Going left from m[3] the search passes m[2], a word boundary, and gives up. Starting at m[2]
    // it finds b, because the fence is tested only on marks reached after the start.
    EXPECT_EQ(r.token_before(m[3], kPhone, kWord), 0u) << "a word boundary is passed";
    EXPECT_EQ(r.token_before(m[2], kPhone, kWord), b) << "the start mark itself does not fence";
    EXPECT_EQ(r.token_before(m[0], kPhone), 0u) << "the stream's start";
    EXPECT_EQ(r.token_before(0, kPhone), 0u) << "no mark";

    EXPECT_TRUE(r.only_marks_between(m[1], m[3], kPhone));
    EXPECT_TRUE(r.only_marks_between(m[2], m[2], kPhone)) << "the mark itself counts";
    EXPECT_FALSE(r.only_marks_between(m[0], m[2], kPhone)) << "b comes first";
    EXPECT_FALSE(r.only_marks_between(m[1], m[4], kPhone)) << "i comes first";

    EXPECT_EQ(r.token_name(b, kPhone), value("phone.name=b"));
    return true;
  });
  EXPECT_EQ(ran, 0);
}

TEST_F(FormRules, ScanStepsCrossTokensAndMarksAndTheRegistersFollow) {
  // Phones b, an empty span, i.
  const std::vector<uint32_t> m = phones({"b", " ", "i"});
  const uint32_t b = rvm::right(in_, m[0], kPhone), i = rvm::right(in_, m[2], kPhone);
  const int32_t ran = rvm::run_rule(in_, {}, 6, [&](rvm::Rule& r) {
    const rvm::PtrVar from = r.ptr_local(m[1]), after = r.ptr_local(), near = r.ptr_local(), end = r.ptr_local(m[3]);
    EXPECT_EQ(r.cross(from, kPhone, rvm::rightwards, rvm::unfenced, after, &near), i) << "over the gap's marks";
    EXPECT_EQ(near.get(), m[2]) << "the token's near edge";
    EXPECT_EQ(after.get(), m[3]) << "its far edge";
    // No near pointer is given this time, so near still holds m[2] from the step above; the check
    // two steps on needs it there.
    EXPECT_EQ(r.cross(from, kPhone, rvm::leftwards, rvm::unfenced, after), b);
    EXPECT_EQ(after.get(), m[0]);
    EXPECT_TRUE(r.only_marks_to(kPhone, from, near, rvm::rightwards));
    EXPECT_FALSE(r.only_marks_to(kPhone, from, end, rvm::rightwards)) << "a token lies on the way";
    // The left register over the gap's marks, kept in a pointer.
    r.load_left(from);
    // The register starts at m[1] and moves to the last mark before i, which is m[2]; keep_left()
    // then copies it out for the check.
    EXPECT_TRUE(r.left_over_marks(kPhone, rvm::rightwards));
    r.keep_left(after);
    EXPECT_EQ(after.get(), m[2]);
    // Erasing b leaves the first mark next to the gap.
    const rvm::PtrVar first = r.ptr_local(m[0]);
    // b lies between m[0] and m[1]. With it gone only marks separate m[0] from i, so next_token()
    // now reaches i from there.
    EXPECT_TRUE(r.erase(kPhone, first, from));
    EXPECT_EQ(r.next_token(m[0], kPhone), i);
    return true;
  });
  EXPECT_EQ(ran, 0);
}

TEST_F(FormRules, AContextStepThatMayFindNoneAnswersFalseWhereTheRaisingOneFails) {
  // Phones b, an empty span, i; the empty span's right mark is also a
  // word boundary.
  const std::vector<uint32_t> m = phones({"b", " ", "i"});
  ASSERT_EQ(vdef_proj(in_, m[2], kWord), 1);
  const int32_t ran = rvm::run_rule(in_, {}, 4, [&](rvm::Rule& r) {
    // A local made without a mark holds no position, which is how a missing context is brought
    // about here.
    const rvm::PtrVar from = r.ptr_local(m[1]), to = r.ptr_local(), unset = r.ptr_local();
    EXPECT_TRUE(r.pointer_to_context_if_any(from, kWord, rvm::rightwards, to));
    EXPECT_EQ(to.get(), m[2]) << "the word boundary next on the right";
    EXPECT_FALSE(r.pointer_to_context_if_any(unset, kWord, rvm::rightwards, to)) << "no position: no context";
    return true;
  });
  EXPECT_EQ(ran, 0) << "a missing context is no rule error";
  // The failing step needs a run of its own, since its error decides the result of the whole run:
  // the body returns true, yet 94 is expected and not 0.
  const int32_t raised = rvm::run_rule(in_, {}, 2, [&](rvm::Rule& r) {
    const rvm::PtrVar unset = r.ptr_local(), to = r.ptr_local();
    r.pointer_to_context(unset, kWord, rvm::rightwards, to);
    return true;
  });
  EXPECT_EQ(raised, 94) << "the raising step fails the rule";
}

}  // namespace
