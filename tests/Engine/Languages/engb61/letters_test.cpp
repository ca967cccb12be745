// The UK English letter stage over words laid on the chart as the word
// stage lays them: the word's letters on inp with their features, one
// root morph over them whose phones are not yet assigned, and the word's
// edges. The stage runs as the word stage calls it, dictionaries off (the
// root dictionaries are not part of this program yet), so every phone
// comes from the letter rules.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Languages/engb61/engb61_program.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/engb61/programs.h"

namespace {

class Letters : public ::testing::Test {
 protected:
  void SetUp() override {
    engb61_test::bind_both();
    scope_.reset();
    scope_ = std::make_unique<rvm::LangScope>(&rvm_lang_engb61);
    in_ = rvm_new();
    ASSERT_NE(in_, nullptr);
    ASSERT_EQ(jynwinMainDLL(in_, 1, nullptr), 1);
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 8 * 4));
    rvm::new_run(in_);
    ASSERT_EQ(run("set_eng_global_constants"), pvv::kRuleSucceeded);
    ASSERT_EQ(run("init_eng_vars"), pvv::kRuleSucceeded);
  }
  void TearDown() override {
    pvv_arena_free(cells_);
    rvm_delete(in_);
  }
  const rvm::Manifest& m() const { return engb61::manifest(); }
  int32_t handle(const char* name) {
    const int32_t h = rvm::global_handle(m(), name);
    EXPECT_NE(h, -1) << name;
    return h;
  }
  void set_ptr(const char* name, uint32_t mark) { rvm::set_int(in_, handle(name), static_cast<int32_t>(mark)); }
  void* ptr_var(int i, uint32_t mark) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypePointer);
    pvv::store<uint32_t>(c, 4, mark);
    return c;
  }
  int32_t run(const char* rule, std::initializer_list<void*> params = {}) {
    const int index = engb61::rule_index(rule);
    EXPECT_GE(index, 0) << rule;
    uint32_t words[8] = {pvv::ref(in_)};
    int n = 1;
    for (void* p : params) words[n++] = pvv::ref(p);
    return rvm_run_rule(in_, &engb61::program_rules().rules[index], words, n);
  }
  // A token of the stream between two marks, its name field the value and
  // its features those the stream gives that value.
  void token(int s, uint32_t from, uint32_t to, int code) {
    unsigned char value[2] = {static_cast<unsigned char>(code), 0};
    const rvm_value_ref ref{value, rvm::field_type(s, 0), 0};
    ASSERT_EQ(vins_tok(in_, s, from, to, &ref), 1);
    const rvm_stream_decl& decl = *rvm::stream_decl(s);
    if (decl.feature_table == nullptr) return;
    unsigned char* d = rvm::tok_data(rvm::right(in_, from, s));
    const auto* features = static_cast<const unsigned char*>(decl.feature_table) + decl.feature_row_size * code;
    for (int i = 0; i < decl.feature_row_size; ++i) d[i] = features[i];
  }
  // The word's letters, one root morph over them and a word token; the
  // letter stage run over the word.
  void speak(const std::string& text) {
    const int inp = rvm::stream_number(m(), "inp"), morph = rvm::stream_number(m(), "morph"),
              word = rvm::stream_number(m(), "word");
    const uint32_t first = rvm::chart(in_)->start_mark, end = rvm::chart(in_)->end_mark;
    uint32_t last = first;
    for (char c : text) {
      const uint32_t next = pvv::ref(vins_sync(in_, inp, last, end));
      token(inp, last, next, rvm::value_number(m(), "inp", "name", std::string(1, c).c_str()));
      last = next;
    }
    ASSERT_EQ(vdef_proj(in_, first, morph), 1);
    ASSERT_EQ(vdef_proj(in_, last, morph), 1);
    token(morph, first, last, rvm::value_number(m(), "morph", "name", "root"));
    unsigned char* d = rvm::tok_data(rvm::right(in_, first, morph));
    const rvm_stream_decl& md = *rvm::stream_decl(morph);
    const int assigned = rvm::field_number(m(), "morph", "phonesAssigned");
    d[md.field_offsets[assigned]] = static_cast<unsigned char>(rvm::value_number(m(), "morph", "phonesAssigned", "no"));
    ASSERT_EQ(vdef_proj(in_, first, word), 1);
    ASSERT_EQ(vdef_proj(in_, last, word), 1);
    token(word, first, last, 1);
    set_ptr("current_word_end", last);
    run("generate_diaphones", {ptr_var(0, first), ptr_var(1, last)});
  }
  std::string names(const char* stream) {
    const int s = rvm::stream_number(m(), stream);
    const rvm_stream_decl* d = rvm::stream_decl(s);
    std::string out;
    for (uint32_t x = rvm::chart(in_)->start_mark, steps = 0; x != 0 && steps < 2000; ++steps) {
      const uint32_t n = rvm::right(in_, x, s);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      const unsigned char* data = rvm::tok_data(n);
      if (s == rvm::stream_number(m(), "phone") && !out.empty()) out += ' ';
      out += d->fields[0].value_names[data[d->field_offsets[0]]];
      x = rvm::tok_right(n);
    }
    return out;
  }
  void fresh() {
    TearDown();
    SetUp();
  }

  std::unique_ptr<rvm::LangScope> scope_;
  void* in_ = nullptr;
  unsigned char* cells_ = nullptr;
};

struct Word {
  const char* word;
  const char* phones;
};

// The a of the British program: the long a of bath words where its
// contexts hold, the short a of trap elsewhere and in the morphs that
// keep it, the a of alter before -lter.
TEST_F(Letters, TheBritishAIsLongBeforeItsContextsAndShortElsewhere) {
  for (const Word& w : std::initializer_list<Word>{
           {"craft", "k r Aa f t"},
           {"grant", "g r Aa n t"},
           {"chance", "C Aa n s"},
           {"glass", "g l Aa s"},
           {"clasp", "k l Aa s p"},
           {"half", "h Aa f"},
           {"gas", "g A s"},
           {"cash", "k A S"},
           {"chasm", "C A z x m"},
           {"flap", "f l A p"},
           {"drama", "d r a m a"},
       }) {
    fresh();
    speak(w.word);
    EXPECT_EQ(names("phone"), w.phones) << w.word;
  }
}

// Unknown words get a phone for every letter or lose it by a rule that
// says so, and the stage ends however odd the letters.
TEST_F(Letters, EveryLetterOfAnOddWordIsSpokenOrSilentByRule) {
  for (const Word& w : std::initializer_list<Word>{
           {"blick", "b l I k"},
           {"florp", "f l o r p"},
           {"snarbled", "s n a r b l E d"},
           {"quenty", "k w E n t i"},
           {"vorts", "v o r t s"},
           {"rhythm", "r I T m"},
           {"x", "z"},
           {"aaa", "a a"},
           {"sss", "s"},
       }) {
    fresh();
    speak(w.word);
    EXPECT_EQ(names("phone"), w.phones) << w.word;
  }
  fresh();
  speak(std::string(127, 'b') + "a");
  EXPECT_FALSE(names("phone").empty());
}

// British spellings at a root's end are rewritten before the letters are
// spoken, so that the root dictionaries are asked for the one spelling.
TEST_F(Letters, BritishSpellingsAreRewrittenAtTheRootsEnd) {
  for (const Word& w : std::initializer_list<Word>{
           {"colour", "color"},
           {"centre", "center"},
           {"analyse", "analyze"},
           {"hour", "hour"},
           {"acre", "acre"},
       }) {
    fresh();
    speak(w.word);
    EXPECT_EQ(names("inp"), w.phones) << w.word;
  }
}

// The program's own letter sets list no word of the hold-out, whose
// figures would otherwise measure the lists rather than the rules (US
// English's letter data, which the program embeds, is checked by its own
// test).
TEST(LetterData, NoHeldOutWordIsListedInTheProgramsLetterSets) {
  std::set<std::string> held_out;
  std::ifstream h(PV_HOLDOUT_FILE);
  ASSERT_TRUE(h) << PV_HOLDOUT_FILE;
  for (std::string line; std::getline(h, line);)
    if (!line.empty() && line[0] != '#') held_out.insert(line.substr(0, line.find('\t')));
  ASSERT_GT(held_out.size(), 2000u);
  std::ifstream d(PV_LETTERS_FILE);
  ASSERT_TRUE(d) << PV_LETTERS_FILE;
  int sets = 0;
  bool listing = false;
  std::vector<std::string> listed;
  for (std::string line; std::getline(d, line);) {
    std::istringstream in(line);
    std::string item, name, number, stream;
    in >> item;
    if (item == "set") {
      in >> name >> number >> stream;
      listing = true;
      ++sets;
    } else if (item != "+") {
      listing = false;
    }
    if (!listing) continue;
    for (std::string word; in >> word;)
      if (held_out.count(word) != 0) listed.push_back(word);
  }
  EXPECT_GE(sets, 2);
  EXPECT_TRUE(listed.empty()) << listed.front();
}

}  // namespace
