// The homograph dictionary on a started instance: a short text laid on the
// chart (its letters, a word token over each word, optionally the
// intonation phrases, the words' categories and stress), one of its words
// looked up as the tagging pass looks it up and then pronounced by the
// word-level pass through the whole-word lookup.
#include <cctype>
#include <string>
#include <vector>

#include "Engine/Runtime/memory/pvv_context.h"
#include "tests/Engine/Languages/enus61/us_english.h"

namespace {

struct HomographCase {
  const char* text;
  int word;              // which word is the homograph
  const char* adj;       // a word given the category adj (its index as text), or null
  int stressed;          // the homograph's stress level
  const char* phones;
  int32_t stress;
};

class Homographs : public enus61_test::Program {
 protected:
  // The words of the text, separated by single blanks; an upper-case
  // letter is laid as its letter with the upper-case mark. A '|' in place
  // of the blank between two words ends an intonation phrase there.
  void lay(const std::string& text) {
    std::string plain;
    std::vector<int> phrase_ends;
    for (char ch : text) {
      if (ch == '|') {
        phrase_ends.push_back(static_cast<int>(plain.size()));
        ch = ' ';
      }
      plain += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    while (!plain.empty() && plain.back() == ' ') plain.pop_back();
    insert_text(ptr("chart_start"), ptr("input_end"), (plain + " ").c_str());
    std::size_t from = 0;
    while (from < plain.size()) {
      std::size_t to = plain.find(' ', from);
      if (to == std::string::npos) to = plain.size();
      words_.push_back({static_cast<int>(from), static_cast<int>(to)});
      from = to + 1;
    }
    for (const auto& w : words_) insert_word(at(w.first), at(w.second));
    // Upper case, after every insertion (the tokens keep their data).
    const std::vector<uint32_t> letters = chart_tokens("inp");
    std::size_t k = 0;
    for (char ch : text) {
      if (std::isupper(static_cast<unsigned char>(ch)) != 0) set_field(letters[k], "inp", "letcase", "upper");
      ++k;
    }
    if (!phrase_ends.empty()) {
      int start = 0;
      for (int end : phrase_ends) {
        insert_short("inton_phr", at(start), at(end), 1);
        start = end;
      }
      insert_short("inton_phr", at(start), at(static_cast<int>(plain.size())), 1);
    }
  }
  uint32_t at(int k) const { return mark_after("inp", k); }
  uint32_t word_token(int k) const { return chart_tokens("word")[static_cast<std::size_t>(k)]; }
  void set_field(uint32_t token, const char* s, const char* field, const char* v) {
    const int sn = stream(s);
    const int f = rvm::field_number(enus61::manifest(), s, field);
    rvm::tok_data(token)[enus61::kStreamTable[sn].field_offsets[f]] = static_cast<uint8_t>(value(s, field, v));
  }
  void category(int k, const char* v) { set_field(word_token(k), "word", "category", v); }
  void stress_level(int k, int16_t level) {
    const int f = rvm::field_number(enus61::manifest(), "word", "stress_level");
    pvv::store<int16_t>(rvm::tok_data(word_token(k)), enus61::kStreamTable[stream("word")].field_offsets[f], level);
  }

  std::string phones() const { return phone_text(); }
  int32_t stress_pattern() const { return word("stress_pattern"); }

  void new_word(int16_t pass) {
    for (const char* g : {"root_found", "user_root_used", "suffix_count", "prefix_count"}) set_global(g, 0);
    rvm::set_int(in_, handle("stress_pattern"), 0);
    set_global("tagging_pass", pass);
    set_global("lookup_only", pass == 1 ? 1 : 0);
  }
  // The whole-word lookup of word k: while tagging (it only answers),
  // then in the word-level pass. The result of the second.
  int32_t pronounce(int k) {
    const auto w = words_[static_cast<std::size_t>(k)];
    return pronounce_span(w.first, w.second);
  }
  // The same for the letters a..b.
  int32_t pronounce_span(int a, int b) {
    new_word(1);
    EXPECT_EQ(run("eng_words_dict_lookup", ptr_cell(0, at(a)), ptr_cell(1, at(b))), 0);
    EXPECT_EQ(phones(), "") << "tagging only answers";
    EXPECT_EQ(stress_pattern(), 0);
    new_word(2);
    return run("eng_words_dict_lookup", ptr_cell(0, at(a)), ptr_cell(1, at(b)));
  }
  // The case's text laid fresh, its word pronounced: phones and pattern.
  void check(const HomographCase& c);
  void restart() {
    TearDown();
    SetUp();
    words_.clear();
  }
  int32_t homograph(int k) {
    const auto w = words_[static_cast<std::size_t>(k)];
    return run("eng_homog_words", ptr_cell(0, at(w.first)), ptr_cell(1, at(w.second)));
  }

  std::vector<std::pair<int, int>> words_;
};


void Homographs::check(const HomographCase& c) {
  SCOPED_TRACE(c.text);
  restart();
  lay(c.text);
  if (c.adj != nullptr) category(c.adj[0] - '0', "adj");
  stress_level(c.word, static_cast<int16_t>(c.stressed));
  EXPECT_EQ(pronounce(c.word), 0);
  EXPECT_EQ(phones(), c.phones);
  EXPECT_EQ(stress_pattern(), c.stress);
}

// Homographs in their contexts: the phones the word gets and its stress
// pattern.
TEST_F(Homographs, ReadingsInContext) {
  const HomographCase cases[] = {
      // The US reading, with and without a stress pattern of its own.
      {"the schedule", 1, nullptr, 0, "s k E J U l", 0},
      {"a garage", 1, nullptr, 0, "g x r a Z", 1},
      {"the lieutenant", 1, nullptr, 0, "l u t E n x n t", 10},
      {"a cigarette", 1, nullptr, 0, "s I g x r E t", 100},
      {"a renaissance", 1, nullptr, 0, "r E n x s a n s", 102},
      // The US stress on phones both dialects share.
      {"the weekend", 1, nullptr, 0, "w i k E n d", 10},
      {"a magazine", 1, nullptr, 0, "m A g x z i n", 102},
      // re- "again", its own piece, before the root.
      {"reuse it", 0, nullptr, 0, "r i y u z", 1},
      {"reenter it", 0, nullptr, 0, "r i E n t R", 0},
      {"reunite them", 0, nullptr, 0, "r i y u n Y t", 201},
      // The flap of the US t.
      {"on saturday", 1, nullptr, 0, "s A F R d i", 0},
      // The category: adjective or not.
      {"an abstract idea", 1, "1", 0, "A b s t r A k t", 12},
      {"abstract it", 0, nullptr, 0, "A b s t r A k t", 21},
      // The phrase's stress.
      {"she is thirteen", 2, nullptr, 1, "T R t i n", 1},
      {"thirteen days", 0, nullptr, 0, "T R t i n", 0},
      {"sixteen days", 0, nullptr, 0, "s I k s t i n", 21},
      {"i just left", 1, nullptr, 0, "J x s t", 0},
      {"just so", 0, nullptr, 2, "J H s t", 1},
      // The next word.
      {"baton Rouge", 0, nullptr, 0, "b A t x n", 10},
      {"baton rouge", 0, nullptr, 0, "b x t a n", 0},
      {"a baton", 1, nullptr, 0, "b x t a n", 0},
      // The previous word.
      {"was invalid", 1, nullptr, 0, "I n v A l X d", 10},
      {"an invalid", 1, nullptr, 0, "I n v x l X d", 210},
      {"was upset", 1, nullptr, 0, "x p s E t", 21},
      {"an upset", 1, nullptr, 0, "H p s E t", 0},
  };
  for (const HomographCase& c : cases) check(c);
}

// Phrase boundaries ('|'): the fenced tests on the previous word do not
// look into the phrase before; the unfenced ones, and the test on the
// next word ("Rouge"), look across.
TEST_F(Homographs, PhraseBoundaries) {
  const HomographCase cases[] = {
      {"was|upset", 1, nullptr, 0, "H p s E t", 0},
      {"was|invalid", 1, nullptr, 0, "I n v x l X d", 210},
      {"baton|Rouge", 0, nullptr, 0, "b A t x n", 10},
  };
  for (const HomographCase& c : cases) check(c);
}

// The frame: a hit only answers while tagging (neither phones nor a stress
// pattern), a word that is no entry fails with 94 and changes nothing, and
// under another dialect a US-only reading succeeds without phones.
TEST_F(Homographs, Frame) {
  lay("cigarette blorf");
  new_word(1);
  EXPECT_EQ(homograph(0), 0);
  EXPECT_EQ(phones(), "");
  EXPECT_EQ(stress_pattern(), 0);
  new_word(2);
  EXPECT_EQ(homograph(1), 94);
  EXPECT_EQ(phones(), "");
  EXPECT_EQ(stress_pattern(), 0);
  set_global("dialect", 1);
  EXPECT_EQ(homograph(0), 0);
  EXPECT_EQ(phones(), "");
  EXPECT_EQ(stress_pattern(), 100) << "given in both dialects";
  set_global("dialect", 0);
  EXPECT_EQ(homograph(0), 0);
  EXPECT_EQ(phones(), "s I g x r E t");
}

// The flap between the two pieces of saturday stands for a t.
TEST_F(Homographs, TheFlapStandsForAT) {
  lay("saturday");
  EXPECT_EQ(pronounce(0), 0);
  const std::vector<uint32_t> ph = chart_tokens("phone");
  ASSERT_EQ(ph.size(), 6u);
  const int f = rvm::field_number(enus61::manifest(), "phone", "diaph_ghost");
  EXPECT_EQ(rvm::tok_data(ph[2])[enus61::kStreamTable[stream("phone")].field_offsets[f]],
            value("phone", "diaph_ghost", "+t"));
}

}  // namespace
