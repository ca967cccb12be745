// The Greek stress pass over a chart laid out as the Castilian Spanish
// program lays it out: words in stream 2, their phones in stream 4.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Command/kavro61_generate.h"
#include "Engine/Runtime/pvv_arena.h"
#include "Engine/Runtime/rvm_backtrack.h"
#include "Engine/Runtime/rvm_chart.h"
#include "Engine/Runtime/rvm_device.h"
#include "Engine/Runtime/rvm_edit.h"
#include "Engine/Runtime/rvm_heap.h"
#include "Engine/Runtime/rvm_instance.h"
#include "Engine/Runtime/rvm_rule_hooks.h"
#include "Engine/Runtime/rvm_start.h"
#include "Engine/Runtime/rvm_synth.h"
#include "Engine/Runtime/rvm_values.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace {

// Lays words and their phones out on the chart of an instance of test program B, runs
// kavro61_greek_adjust_word_stress between two pointer variables and compares the stress levels
// left in the word tokens. The fixture swaps in the stream table below, makes the instance and
// installs a Greek request; pass() then lays out, runs and answers one digit for each word. Token
// data is written and read as raw bytes, so the field tables, their offsets and the layout code
// must agree.
constexpr int kWord = 2;
constexpr int kPhone = 4;

void set_byte(void* data, const void* value) { std::memcpy(data, value, 1); }
void set_short(void* data, const void* value) { std::memcpy(data, value, 2); }

const char* const kAnnot[] = {"none", "str", "acc", "prefinal", "marked", "str_acc"};
const char* const kPhones[] = {"GAP", "p", "t", "k", "b", "d", "g", "B", "D", "G", "Y", "f",
                               "s",   "z", "T", "j", "S", "Z", "C", "L", "m", "n", "N", "ng",
                               "r",   "R", "l", "y", "w", "i", "e", "a", "o", "u", "#"};
const char* const kClasses[] = {"undefined", "vow", "cons"};

const rvm_field_decl kShortFields[] = {{"value", "%d", nullptr, 0, 0, rvm::kTypeShort, 1}};
const rvm_field_decl kWordFields[] = {{"annot", "%d", kAnnot, 0, 6, rvm::kTypeEnum8, 1},
                                      {"stress_level", "%d", nullptr, 0, 0, rvm::kTypeShort, 0}};
const rvm_field_decl kPhoneFields[] = {{"name", "%d", kPhones, 0, 35, rvm::kTypeEnum8, 1},
                                       {"class", "%d", kClasses, 0, 3, rvm::kTypeEnum8, 0},
                                       {"stress", "%d", nullptr, 0, 0, rvm::kTypeShort, 0}};
const uint16_t kOffsets[] = {0};
// Byte offsets in a token's data: a word has its annotation at 0 and its 16-bit level at 2.
// lay_out() and pass() use these numbers directly, so change them together.
const uint16_t kWordOffsets[] = {0, 2};
const uint16_t kPhoneOffsets[] = {0, 1, 2};
const rvm_field_setter kShortSetters[] = {set_short};
const rvm_field_setter kWordSetters[] = {set_byte, set_short};
const rvm_field_setter kPhoneSetters[] = {set_byte, set_byte, set_short};
const unsigned char kZeros[8] = {};

#define FILLER(name) {name, kShortFields, kOffsets, kShortSetters, nullptr, kZeros, 0, 0, 1, 2, 0, 0, 0, '(', ')', 0, 0, 1}
// The index in this table is the stream number, so word and phone must stay at kWord and kPhone.
// Field count and token size follow the tables above: 3 fields in 4 bytes for a phone.
const rvm_stream_decl kStreams[7] = {
    FILLER("s0"),
    FILLER("inp"),
    {"word", kWordFields, kWordOffsets, kWordSetters, nullptr, kZeros, 0, 0, 2, 4, 0, 0, 0, '[', ']', 0, 0, 1},
    FILLER("s3"),
    {"phone", kPhoneFields, kPhoneOffsets, kPhoneSetters, nullptr, kZeros, 0, 0, 3, 4, 0, 0, 0, '<', '>', 0, 0, 1},
    FILLER("s5"),
    FILLER("s6"),
};
#undef FILLER

int32_t frame_hook(void*, const int32_t*, int32_t) { return 1; }

// A word of the fixture: its phones (names separated by blanks; a phone
// written with a trailing "'" is stressed), its stress level and annotation.
struct Word {
  const char* phones;
  int16_t level;
  uint8_t annot;
};

class GreekStressPass : public ::testing::Test {
 protected:
  void SetUp() override {
    tst::register_programs();
    rvm_lang_bind_all();
    saved_table_ = tst::lang_b.stream_table;
    tst::lang_b.stream_table = const_cast<rvm_stream_decl*>(kStreams);
    scope_ = std::make_unique<rvm::LangScope>(&tst::lang_b);
    in_ = rvm_new();
    ASSERT_NE(in_, nullptr);
    ASSERT_EQ(vmeminit(in_), 1);
    ASSERT_EQ(vdelinit(in_), 1);
    ASSERT_EQ(rvm_backtrack_attach(in_), 1);
    ASSERT_EQ(rvm_chart_create(in_, 1), 1);
    start_ = rvm::chart(in_)->start_mark;
    end_ = rvm::chart(in_)->end_mark;
    synth_ = rvm_synth_layer::synth_of(in_);
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 64));
    ASSERT_NE(cells_, nullptr);
    request_.dialect = kavro61_greek;
    // The context points at request_ and result_, so a test can change the dialect or greek_digits
    // later without installing anything again.
    context_.request = &request_;
    context_.result = &result_;
    synth_->frame_hook = frame_hook;
    synth_->hook_context = &context_;
  }
  // The instance is deleted while the language scope is still in force, and lang_b, which other
  // tests share, gets its own table back last.
  void TearDown() override {
    pvv_arena_free(cells_);
    rvm_delete(in_);
    scope_.reset();
    tst::lang_b.stream_table = saved_table_;
  }

  uint32_t mark(int s, uint32_t a, uint32_t b) { return pvv::ref(vins_sync(in_, s, a, b)); }
  uint32_t token(int s, uint32_t l, uint32_t r) {
    uint8_t zero = 0;
    const rvm_value_ref ref{&zero, rvm::kTypeEnum8, 0};
    EXPECT_EQ(vins_tok(in_, s, l, r, &ref), 1);
    return rvm::right(in_, l, s);
  }
  int phone_code(const std::string& name) {
    for (int i = 0; i < 35; ++i)
      if (name == kPhones[i]) return i;
    ADD_FAILURE() << name;
    return 0;
  }
  // Lays the words out from the start mark; keeps their tokens.
  void lay_out(const std::vector<Word>& words) {
    uint32_t left = start_;
    for (std::size_t w = 0; w < words.size(); ++w) {
      // Every word but the last gets a new mark before end_; the last closes on end_ itself, so
      // the words fill the chart.
      const uint32_t right = w + 1 < words.size() ? mark(kWord, left, end_) : end_;
      const uint32_t t = token(kWord, left, right);
      rvm::tok_data(t)[0] = words[w].annot;
      pvv::store<int16_t>(rvm::tok_data(t), 2, words[w].level);
      tokens_.push_back(t);
      // The word's right mark is needed in the phone stream too: the phones of this word end there
      // and those of the next begin there.
      ASSERT_EQ(vdef_proj(in_, right, kPhone), 1);
      std::vector<std::string> phones;
      std::string p;
      for (const char* c = words[w].phones;; ++c) {
        // The terminating zero ends a phone as a blank does, so the last one is kept; empty pieces
        // are dropped, which back() below relies on.
        if (*c == ' ' || *c == '\0') {
          if (!p.empty()) phones.push_back(p);
          p.clear();
          if (*c == '\0') break;
        } else {
          p += *c;
        }
      }
      if (w == 0) {
        ASSERT_EQ(vdef_proj(in_, left, kPhone), 1);
      }
      uint32_t pl = left;
      for (std::size_t i = 0; i < phones.size(); ++i) {
        const uint32_t pr = i + 1 < phones.size() ? mark(kPhone, pl, right) : right;
        const uint32_t pt = token(kPhone, pl, pr);
        const bool stressed = phones[i].back() == '\'';
        const std::string name = stressed ? phones[i].substr(0, phones[i].size() - 1) : phones[i];
        const int code = phone_code(name);
        unsigned char* d = rvm::tok_data(pt);
        d[0] = static_cast<uint8_t>(code);
        // Codes 29 to 33 are i, e, a, o and u and get class 1, "vow"; the rest, GAP and #
        // included, get 2, "cons". So i' is stored as 29, 1 and stress 1.
        d[1] = code >= 29 && code <= 33 ? 1 : 2;
        pvv::store<int16_t>(d, 2, static_cast<int16_t>(stressed ? 1 : 0));
        pl = pr;
      }
      left = right;
    }
  }
  // Each variable has a 16-byte cell with its mark at byte 4. The 64 bytes of cells_ hold i from 0
  // to 3; using an index again overwrites that variable.
  void* pointer_var(int i, uint32_t mark) {
    unsigned char* c = cells_ + 16 * i;
    rvm::set_var_type(c, rvm::kTypePointer);
    pvv::store<uint32_t>(c, 4, mark);
    return c;
  }
  // Runs the pass over the whole chart; answers the words' stress levels.
  std::string pass(const std::vector<Word>& words) {
    // Call this once in a test: tokens_ only grows and the layout begins at start_ each time.
    // Further runs over the same words call the hook directly.
    lay_out(words);
    kavro61_greek_adjust_word_stress(in_, pointer_var(0, start_), pointer_var(1, end_));
    std::string out;
    for (uint32_t t : tokens_) out += static_cast<char>('0' + pvv::load<int16_t>(rvm::tok_data(t), 2));
    return out;
  }

  std::unique_ptr<rvm::LangScope> scope_;
  void* saved_table_ = nullptr;
  void* in_ = nullptr;
  rvm_synth* synth_ = nullptr;
  uint32_t start_ = 0, end_ = 0;
  unsigned char* cells_ = nullptr;
  std::vector<uint32_t> tokens_;
  kavro61_request request_{};
  kavro61_result result_{};
  kavro61_generation context_{};
};

// Content words: "spiti", "neros", "kalos" with a stressed vowel.
const Word kSpiti{"s p i' t i", 0, 0};
const Word kNeros{"n e' r o s", 0, 0};
const Word kKalos{"k a l o' s", 0, 0};
const Word kOtan{"o' t a n", 0, 0};
const Word kSto{"s t o", 0, 0};
const Word kStressed{"m a' z i", 1, 0};

TEST_F(GreekStressPass, AConjunctionPassesTheStressToTheNextWord) {
  // Two plain words would give "10"; the conjunction in front moves the stress to the second.
  EXPECT_EQ(pass({kOtan, kNeros}), "01");
}

TEST_F(GreekStressPass, OfThreeWordsTheSecondIsStressed) {
  EXPECT_EQ(pass({kSpiti, kNeros, kKalos}), "010");
}

TEST_F(GreekStressPass, AContractedArticleCutsTheRunBeforeItsNoun) {
  // spiti sto neros mazi(level 1): the run [spiti, neros] stresses spiti;
  // cut before neros, which takes a stress of its own.
  EXPECT_EQ(pass({kSpiti, kSto, kNeros, kStressed}), "1011");
}

TEST_F(GreekStressPass, AnAnnotatedWordClosesTheRun) {
  const Word marked{"k a' t i", 0, 4};
  // Annotation 4 is "marked". The run before it, spiti and neros, gives 1 and 0; the marked word
  // keeps 0, and kalos, alone after it, gets none.
  EXPECT_EQ(pass({kSpiti, kNeros, marked, kKalos}), "1000");
}

TEST_F(GreekStressPass, OtherRequestsAndAnnotatedGreekTextAreLeftAlone) {
  request_.dialect = 0x20000;  // Castilian
  // The same words give "010" for a Greek request, so the zeros here come from the dialect alone.
  EXPECT_EQ(pass({kSpiti, kNeros, kKalos}), "000");
  request_.dialect = kavro61_greek;
  context_.greek_digits = 1;
  kavro61_greek_adjust_word_stress(in_, pointer_var(0, start_), pointer_var(1, end_));
  for (uint32_t t : tokens_) EXPECT_EQ(pvv::load<int16_t>(rvm::tok_data(t), 2), 0);
  context_.greek_digits = 0;
  // The flag is cleared and the request is Greek, but both variables stand at start_, so no word
  // lies in the range.
  kavro61_greek_adjust_word_stress(in_, pointer_var(0, start_), pointer_var(1, start_));
  for (uint32_t t : tokens_) EXPECT_EQ(pvv::load<int16_t>(rvm::tok_data(t), 2), 0);
}

}  // namespace
