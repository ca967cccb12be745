// The Greek stress pass over a chart laid out as the Castilian Spanish
// program lays it out (words in stream 2, their phones in stream 4), and
// over one that keeps them elsewhere.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Engine/Languages/elgr61/elgr61_hooks.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/hooks/rvm_rule_hooks.h"
#include "tests/Engine/Runtime/hook_fixture.h"

namespace {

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
const uint16_t kWordOffsets[] = {0, 2};
const uint16_t kPhoneOffsets[] = {0, 1, 2};
const rvm_field_setter kShortSetters[] = {set_short};
const rvm_field_setter kWordSetters[] = {set_byte, set_short};
const rvm_field_setter kPhoneSetters[] = {set_byte, set_byte, set_short};
const unsigned char kZeros[8] = {};

#define FILLER(name) {name, kShortFields, kOffsets, kShortSetters, nullptr, kZeros, 0, 0, 1, 2, 0, 0, 0, '(', ')', 0, 0, 1}
const rvm_stream_decl kStreams[7] = {
    FILLER("s0"),
    FILLER("inp"),
    {"word", kWordFields, kWordOffsets, kWordSetters, nullptr, kZeros, 0, 0, 2, 4, 0, 0, 0, '[', ']', 0, 0, 1},
    FILLER("s3"),
    {"phone", kPhoneFields, kPhoneOffsets, kPhoneSetters, nullptr, kZeros, 0, 0, 3, 4, 0, 0, 0, '<', '>', 0, 0, 1},
    FILLER("s5"),
    FILLER("s6"),
};
// The same streams with the word and the phone streams one further on.
const rvm_stream_decl kShifted[7] = {kStreams[0], kStreams[1], kStreams[3], kStreams[2],
                                     kStreams[5], kStreams[4], kStreams[6]};
#undef FILLER

// A word of the fixture: its phones (names separated by blanks; a phone
// written with a trailing "'" is stressed), its stress level and annotation.
struct Word {
  const char* phones;
  int16_t level;
  uint8_t annot;
};

class GreekStressPass : public hookfx::HookChart {
 protected:
  explicit GreekStressPass(const rvm_stream_decl* streams = kStreams, int word = 2, int phone = 4)
      : HookChart(streams), kWord(word), kPhone(phone) {}
  void SetUp() override {
    HookChart::SetUp();
    request_.dialect = kavro61_greek;
    run();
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
      const uint32_t right = w + 1 < words.size() ? mark(kWord, left, end_) : end_;
      const uint32_t t = token(kWord, left, right);
      rvm::tok_data(t)[0] = words[w].annot;
      pvv::store<int16_t>(rvm::tok_data(t), 2, words[w].level);
      tokens_.push_back(t);
      ASSERT_EQ(vdef_proj(in_, right, kPhone), 1);
      std::vector<std::string> phones;
      std::string p;
      for (const char* c = words[w].phones;; ++c) {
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
        d[1] = code >= 29 && code <= 33 ? 1 : 2;
        pvv::store<int16_t>(d, 2, static_cast<int16_t>(stressed ? 1 : 0));
        pl = pr;
      }
      left = right;
    }
  }
  // Runs the pass over the whole chart; answers the words' stress levels.
  std::string pass(const std::vector<Word>& words) {
    lay_out(words);
    kavro61_greek_adjust_word_stress(in_, pointer_var(start_, 0), pointer_var(end_, 1));
    std::string out;
    for (uint32_t t : tokens_) out += static_cast<char>('0' + pvv::load<int16_t>(rvm::tok_data(t), 2));
    return out;
  }

  const int kWord, kPhone;
  std::vector<uint32_t> tokens_;
};

class GreekStressPassShifted : public GreekStressPass {
 protected:
  GreekStressPassShifted() : GreekStressPass(kShifted, 3, 5) {}
};

// Content words: "spiti", "neros", "kalos" with a stressed vowel.
const Word kSpiti{"s p i' t i", 0, 0};
const Word kNeros{"n e' r o s", 0, 0};
const Word kKalos{"k a l o' s", 0, 0};
const Word kOtan{"o' t a n", 0, 0};
const Word kSto{"s t o", 0, 0};
const Word kStressed{"m a' z i", 1, 0};

TEST_F(GreekStressPass, AConjunctionPassesTheStressToTheNextWord) {
  EXPECT_EQ(pass({kOtan, kNeros}), "01");
}

TEST_F(GreekStressPass, OfThreeWordsTheSecondIsStressed) {
  EXPECT_EQ(pass({kSpiti, kNeros, kKalos}), "010");
}

// The pass finds the word and phone streams by their names.
TEST_F(GreekStressPassShifted, TheStreamsAreFoundByTheirNames) {
  EXPECT_EQ(pass({kSpiti, kNeros, kKalos}), "010");
}

TEST_F(GreekStressPass, AContractedArticleCutsTheRunBeforeItsNoun) {
  // spiti sto neros mazi(level 1): the run [spiti, neros] stresses spiti;
  // cut before neros, which takes a stress of its own.
  EXPECT_EQ(pass({kSpiti, kSto, kNeros, kStressed}), "1011");
}

TEST_F(GreekStressPass, AnAnnotatedWordClosesTheRun) {
  const Word marked{"k a' t i", 0, 4};
  EXPECT_EQ(pass({kSpiti, kNeros, marked, kKalos}), "1000");
}

TEST_F(GreekStressPass, OtherRequestsAndAnnotatedGreekTextAreLeftAlone) {
  request_.dialect = 0x20000;  // Castilian
  EXPECT_EQ(pass({kSpiti, kNeros, kKalos}), "000");
  request_.dialect = kavro61_greek;
  context_.greek_digits = 1;
  kavro61_greek_adjust_word_stress(in_, pointer_var(start_, 0), pointer_var(end_, 1));
  for (uint32_t t : tokens_) EXPECT_EQ(pvv::load<int16_t>(rvm::tok_data(t), 2), 0);
  context_.greek_digits = 0;
  kavro61_greek_adjust_word_stress(in_, pointer_var(start_, 0), pointer_var(start_, 1));
  for (uint32_t t : tokens_) EXPECT_EQ(pvv::load<int16_t>(rvm::tok_data(t), 2), 0);
}

}  // namespace
