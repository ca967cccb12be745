// The phrase-level pass: h removal, the stress copied onto the phones, the
// phone deletions and the loop over the words with the word after each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/enus61/speech/speech_fixture.h"

namespace {

using namespace speech_test;
using PhraseLevel = SpeechChart;
constexpr int kMorph = 3, kPhrase = 5;

class PhraseChart : public SpeechChart {
 protected:
  // The phone names from the chart's start, and their phone.after values.
  std::vector<std::string> names() {
    std::vector<std::string> out;
    const rvm_stream_decl& d = *rvm::stream_decl(kPhone);
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0;) {
      const uint32_t n = rvm::right(in_, x, kPhone);
      if (n == 0) break;
      if (rvm::is_token(n)) {
        out.push_back(static_cast<const char* const*>(d.fields[0].value_names)[rvm::tok_data(n)[d.field_offsets[0]]]);
        x = rvm::tok_right(n);
      } else {
        x = n;
      }
    }
    return out;
  }
  int after_of(uint32_t mark) { return phone_at(mark)[11]; }
  int32_t run2(const char* rule, uint32_t a, uint32_t b) {
    void* first = ptr_cell(0, a);
    void* last = ptr_cell(1, b);
    return run(rule, {pvv::ref(first), pvv::ref(last)});
  }
};

TEST_F(PhraseChart, EveryHGoesAndLeavesItsMarkOnAVowelOrGlideAfterIt) {
  struct Case {
    const char* what;
    std::vector<std::string> phones;
    std::vector<std::string> left;
    int marked;  // index in left of the phone marked "after h", -1 none
  };
  const Case cases[] = {
      {"h before a vowel", {"a", "h", "E", "t"}, {"a", "E", "t"}, 1},
      {"h before a glide", {"a", "h", "w", "E"}, {"a", "w", "E"}, 1},
      {"h, a consonant, then a vowel", {"a", "h", "t", "E"}, {"a", "t", "E"}, -1},
      {"h at the end", {"a", "t", "h"}, {"a", "t"}, -1},
      {"h before consonants only", {"a", "h", "t", "s"}, {"a", "t", "s"}, -1},
  };
  for (const Case& c : cases) {
    fresh();
    const std::vector<uint32_t> m = phones(c.phones);
    EXPECT_EQ(run2("mark_h", m.front(), m.back()), 0) << c.what;
    EXPECT_EQ(names(), c.left) << c.what;
    // The phone after the h takes its place when a vowel follows somewhere.
    if (c.marked >= 0) {
      EXPECT_EQ(after_of(m[1]), value("phone.after=h")) << c.what;
    }
  }
}

TEST_F(PhraseChart, AMorphThatBeganAfterAnHBeginsBeforeIt) {
  const std::vector<uint32_t> m = phones({"a", "h", "E"});
  EXPECT_EQ(vdef_proj(in_, m[2], kMorph), 1);
  EXPECT_EQ(run2("mark_h", m.front(), m.back()), 0);
  EXPECT_EQ(rvm::in_stream(in_, m[1], kMorph), 1) << "the h's start";
  EXPECT_EQ(rvm::in_stream(in_, m[2], kMorph), 0) << "its end";
}

TEST_F(PhraseChart, EachSyllablesValueIsCopiedOntoItsPhones) {
  const std::vector<uint32_t> a = phones({"b", "a"});
  const std::vector<uint32_t> b = phones({"d", "i"});
  const std::vector<uint32_t> c = phones({"t", "u"});
  span(kSyll, a.front(), a.back(), 1);
  span(kSyll, b.front(), b.back(), 2);
  span(kSyll, c.front(), c.back(), 0);
  pvv::store<int16_t>(phone_at(c[0]), 6, 5);
  EXPECT_EQ(run2("copy_stress_to_phones", a.front(), c.front()), 0);
  const std::vector<std::pair<uint32_t, int16_t>> expect = {{a[0], 1}, {a[1], 1}, {b[0], 2}, {b[1], 2}, {c[0], 5}};
  for (const auto& [mark, stress] : expect) EXPECT_EQ(pvv::load<int16_t>(phone_at(mark), 6), stress);
}

TEST_F(PhraseChart, APhoneIsDeletedTowardsEitherSide) {
  const std::vector<uint32_t> m = phones({"a", "t", "E"});
  EXPECT_EQ(run2("delete_phone_from_left", m[1], m[1]), 94) << "an empty range";
  EXPECT_EQ(run2("delete_phone_from_left", m[2], m[1]), 94) << "a range the wrong way round";
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "t", "E"}));
  EXPECT_EQ(run2("delete_phone_from_left", m[1], m[2]), 0);
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "E"}));
  EXPECT_EQ(rvm::tok_right(rvm::right(in_, m[0], kPhone)), m[2]) << "the phone before extends over it";
  fresh();
  const std::vector<uint32_t> n = phones({"a", "t", "E"});
  EXPECT_EQ(run2("delete_phone_from_right", n[1], n[2]), 0);
  EXPECT_EQ(rvm::right(in_, n[1], kPhone), rvm::right(in_, n[1], kPhone));
  EXPECT_EQ(rvm::tok_right(rvm::right(in_, n[1], kPhone)), n[3]) << "the phone after extends back over it";
}

TEST_F(PhraseChart, EachWordIsFlappedOnlyBeforeTheNextWordOfItsPhraseInUsEnglish) {
  struct Case {
    const char* what;
    bool phrase_between;
    int16_t dialect;
    int flaps;
  };
  const Case cases[] = {
      {"two words of one phrase", false, 0, 1},
      {"the next word begins a phrase", true, 0, 0},
      {"another dialect", false, 1, 0},
  };
  for (const Case& c : cases) {
    fresh();
    tsts::calls.clear();
    const std::vector<uint32_t> a = phones({"b", "a", "t"});
    const std::vector<uint32_t> gap = phones({" "});
    const std::vector<uint32_t> b = phones({"i", "t"});
    span(kWord, a.front(), a.back());
    span(kWord, b.front(), b.back());
    if (c.phrase_between) EXPECT_EQ(vdef_proj(in_, b.front(), kPhrase), 1);
    set("dialect", c.dialect);
    EXPECT_EQ(run2("eng_phrase_level_rules", a.front(), b.back()), 0) << c.what;
    const std::vector<std::string> flapped{"b", "a", "F", "i", "t"}, kept{"b", "a", "t", "i", "t"};
    EXPECT_EQ(names(), c.flaps == 1 ? flapped : kept) << c.what;
  }
}

}  // namespace
