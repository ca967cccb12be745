// The UK English phrase stress on sentences read by the program itself
// (not through the bridge, which blanks the annotation introducer): a word
// the user stressed keeps its level and the nucleus goes to the last other
// word that can carry it; a phrase whose every word the user fixed below
// stress has no nuclear tone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Languages/engb61/engb61_program.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/engb61/uk_english.h"

namespace {

class PhraseStress : public ::testing::Test {
 protected:
  void SetUp() override {
    engb61_test::bind_both();
    scope_ = std::make_unique<rvm::LangScope>(&rvm_lang_engb61);
    in_ = rvm_new();
    ASSERT_NE(in_, nullptr);
    ASSERT_EQ(jynwinMainDLL(in_, 1, nullptr), 1);
    ASSERT_EQ(rvm_lang_engb61.proc_start(in_), 0);
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(4, 8));
  }
  void TearDown() override {
    pvv_arena_free(cells_);
    rvm_lang_engb61.proc_end(in_);
    rvm_delete(in_);
  }

  uint32_t ptr(const char* name) const {
    return static_cast<uint32_t>(rvm::get_int(in_, rvm::global_handle(engb61::manifest(), name)));
  }
  int16_t flag(const char* name) const { return rvm::get_short(in_, rvm::global_handle(engb61::manifest(), name)); }
  template <class... P>
  int32_t run(const char* rule, P... marks) {
    used_ = 0;
    uint32_t words[] = {pvv::ref(in_), cell(marks)...};
    return rvm_run_rule(in_, &engb61::program_rules().rules[engb61::rule_index(rule)], words,
                        static_cast<int32_t>(sizeof...(P) + 1));
  }
  // A pointer variable of the test holding the mark.
  uint32_t cell(uint32_t mark) {
    unsigned char* c = cells_ + 8 * used_++;
    rvm::set_var_type(c, rvm::kTypePointer);
    pvv::store<uint32_t>(c, 4, mark);
    return pvv::ref(c);
  }
  // The first sentence of the text, read and normalized as the sentence
  // loop reads it: its phrases are built and stressed.
  void read_sentence(const char* text) {
    ASSERT_EQ(spkLinkDataFromSPK(rvm::linkbuf_of(in_)->link_a, text), 1);
    testing::internal::CaptureStderr();
    run("reset_sent_vars");
    run("get_tok");
    for (int i = 0; i < 20 && flag("sentence_complete") == 0; ++i) {
      run("get_input");
      run("normalize_text", ptr("sentence_start"), ptr("sentence_cut"));
    }
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(rvmErrorThrown(in_), 0);
  }
  // A field of each token of a stream, as its value name or number.
  std::vector<std::string> field(const char* s, const char* name) const {
    const rvm::Manifest& m = engb61::manifest();
    const int sn = rvm::stream_number(m, s), f = rvm::field_number(m, s, name);
    const rvm_stream_decl& d = enus61::kStreamTable[sn];
    std::vector<std::string> out;
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0 && out.size() < 200;) {
      const uint32_t n = rvm::right(in_, x, sn);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      const int32_t v = rvm::read_scalar(rvm::tok_data(n) + d.field_offsets[f], d.fields[f].type);
      out.push_back(d.fields[f].value_names != nullptr ? d.fields[f].value_names[v] : std::to_string(v));
      x = rvm::tok_right(n);
    }
    return out;
  }

  std::unique_ptr<rvm::LangScope> scope_;
  void* in_ = nullptr;
  unsigned char* cells_ = nullptr;
  int used_ = 0;
};

TEST_F(PhraseStress, AUserStressedWordKeepsItsLevelAndTheNucleusMovesOn) {
  // Without the annotation sister is the nucleus (the trace tests show it).
  read_sentence("I bought a present for my `0 sister.");
  const std::vector<std::string> levels = field("word", "stress_level");
  ASSERT_EQ(levels.size(), 7u);
  EXPECT_EQ(field("word", "annot")[6], "str");
  EXPECT_EQ(levels[6], "0");  // the user's level
  EXPECT_EQ(levels[3], "5");  // present
  EXPECT_EQ(field("inton_phr", "nuc_tone"), std::vector<std::string>{"H"});
}

TEST_F(PhraseStress, APhraseWhoseWordsTheUserFixedUnstressedHasNoNuclearTone) {
  read_sentence("`0 Yes.");
  EXPECT_EQ(field("word", "stress_level"), std::vector<std::string>{"0"});
  EXPECT_EQ(field("inton_phr", "nuc_tone"), std::vector<std::string>{"none"});
}

}  // namespace
