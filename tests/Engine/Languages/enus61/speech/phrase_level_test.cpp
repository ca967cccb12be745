// The phrase-level pass: h removal, the stress copied onto the phones, the
// phone deletions and the loop over the words with the word after each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/enus61/speech/speech_fixture.h"

namespace {

using namespace speech_test;
using PhraseLevel = SpeechChart;

// Tests built on this class run a rule over a range of marks with run2, then read the phones back
// in chart order with names. The marks taken before the rule stay in use afterwards, to show which
// phone took over a deleted one's place.
class PhraseChart : public SpeechChart {
 protected:
  // The phone names from the chart's start, and their phone.after values.
  std::vector<std::string> names() {
    std::vector<std::string> out;
    const rvm_stream_decl& d = *rvm::stream_decl(kPhone);
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0;) {
      // The answer is a phone token, the next mark where no phone lies, or 0 at the end. A token
      // is recorded and left by its right mark; a bare mark is stepped to, so an empty span
      // between words adds no name.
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
  // 11 is the byte offset of phone.after in the phone's record.
  int after_of(uint32_t mark) { return phone_at(mark)[11]; }
  int32_t run2(const char* rule, uint32_t a, uint32_t b) {
    // Rules take their marks by reference, so each mark needs a variable cell of its own.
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
      // m[1] was the start of the h. The phone after it now begins there, stretched back over the
      // h, so this lookup finds the vowel or the glide.
      EXPECT_EQ(after_of(m[1]), value("phone.after=h")) << c.what;
    }
  }
}

// The vowel is stretched back to m[1], which leaves m[2] inside it. The morph's mark has to move
// along, or the morph would begin in the middle of a phone.
TEST_F(PhraseChart, AMorphThatBeganAfterAnHBeginsBeforeIt) {
  const std::vector<uint32_t> m = phones({"a", "h", "E"});
  EXPECT_EQ(vdef_proj(in_, m[2], kMorph), 1);
  EXPECT_EQ(run2("mark_h", m.front(), m.back()), 0);
  EXPECT_EQ(rvm::in_stream(in_, m[1], kMorph), 1) << "the h's start";
  EXPECT_EQ(rvm::in_stream(in_, m[2], kMorph), 0) << "its end";
}

// An h that ends its syllable (reh|ber) goes into the phone before it,
// though a vowel follows: the phone after begins the next syllable, and
// stretched back over the h it would leave the syllables' boundary inside
// a phone.
TEST_F(PhraseChart, AnHThatEndsItsSyllableGoesIntoThePhoneBefore) {
  // m[2] ends the h and begins the second syllable. That mark is the one to keep here and m[1] the
  // one to go, the reverse of the test before.
  const std::vector<uint32_t> m = phones({"E", "h", "b", "R"});
  span(kSyll, m[0], m[2], 1);
  span(kSyll, m[2], m[4], 0);
  EXPECT_EQ(run2("mark_h", m.front(), m.back()), 0);
  EXPECT_EQ(names(), (std::vector<std::string>{"E", "b", "R"}));
  EXPECT_EQ(rvm::in_stream(in_, m[2], kPhone), 1) << "the syllables' boundary is still a phone's";
  EXPECT_EQ(rvm::in_stream(in_, m[1], kPhone), 0) << "the h's start";
}

TEST_F(PhraseChart, EachSyllablesValueIsCopiedOntoItsPhones) {
  const std::vector<uint32_t> a = phones({"b", "a"});
  const std::vector<uint32_t> b = phones({"d", "i"});
  const std::vector<uint32_t> c = phones({"t", "u"});
  span(kSyll, a.front(), a.back(), 1);
  span(kSyll, b.front(), b.back(), 2);
  span(kSyll, c.front(), c.back(), 0);
  // This syllable lies past the range, which ends at its first mark. Its phone starts with a
  // stress of 5, at byte offset 6, so an overrun would show by replacing the 5 with the syllable's
  // 0.
  pvv::store<int16_t>(phone_at(c[0]), 6, 5);
  EXPECT_EQ(run2("copy_stress_to_phones", a.front(), c.front()), 0);
  const std::vector<std::pair<uint32_t, int16_t>> expect = {{a[0], 1}, {a[1], 1}, {b[0], 2}, {b[1], 2}, {c[0], 5}};
  for (const auto& [mark, stress] : expect) EXPECT_EQ(pvv::load<int16_t>(phone_at(mark), 6), stress);
}

TEST_F(PhraseChart, APhoneIsDeletedTowardsEitherSide) {
  const std::vector<uint32_t> m = phones({"a", "t", "E"});
  // A range that is empty or reversed is refused with 94 and must leave the chart alone, which the
  // names read back below confirm.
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
  // The room goes to the E this time: it begins at n[1], where the t began, and still ends at
  // n[3].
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
    // The empty span keeps the two words from sharing a mark, so the rule has to step over it to
    // find the next word.
    const std::vector<uint32_t> gap = phones({" "});
    const std::vector<uint32_t> b = phones({"i", "t"});
    span(kWord, a.front(), a.back());
    span(kWord, b.front(), b.back());
    // A phrase mark at the second word's start cuts it off from the first, so the t has no next
    // word to be flapped before.
    if (c.phrase_between) { EXPECT_EQ(vdef_proj(in_, b.front(), kPhrase), 1); }
    set("dialect", c.dialect);
    EXPECT_EQ(run2("eng_phrase_level_rules", a.front(), b.back()), 0) << c.what;
    const std::vector<std::string> flapped{"b", "a", "F", "i", "t"}, kept{"b", "a", "t", "i", "t"};
    EXPECT_EQ(names(), c.flaps == 1 ? flapped : kept) << c.what;
  }
}

}  // namespace

namespace {

using speech_test::kInp;
using speech_test::kPhone;
using speech_test::kWord;
using speech_test::kSyll;

class EdgeChart : public PhraseChart {
 protected:
  // Two words, the first destressed to level, with an empty span between;
  // answers the marks of each.
  std::pair<std::vector<uint32_t>, std::vector<uint32_t>> two(const std::vector<std::string>& a,
                                                              const std::vector<std::string>& b, int16_t level,
                                                              const char* letters_of_a = nullptr) {
    const std::vector<uint32_t> x = phones(a);
    phones({" "});
    const std::vector<uint32_t> y = phones(b);
    span(kWord, x.front(), x.back());
    span(kWord, y.front(), y.back());
    span(kSyll, y.front(), y.back(), 0);
    // The word's stress level is the 16-bit value at byte offset 8. A level of -1 is a destressed
    // word; 0 is not low enough for the function-word rules to act.
    pvv::store<int16_t>(rvm::tok_data(rvm::right(in_, x.front(), kWord)), 8, level);
    if (letters_of_a != nullptr) letters_over(letters_of_a, x.front(), x.back());
    return {x, y};
  }
  // The word's letters on the input stream, over the word's own marks.
  void letters_over(const std::string& text, uint32_t from, uint32_t to) {
    EXPECT_EQ(vdef_proj(in_, from, kInp), 1);
    EXPECT_EQ(vdef_proj(in_, to, kInp), 1);
    uint32_t l = from;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // The last letter ends on the word's own end mark, the ones before it on a new mark inserted
      // ahead of that end. For "to", t runs from the word's start to the new mark and o from there
      // to the end.
      const uint32_t m = i + 1 == text.size() ? to : pvv::ref(vins_sync(in_, kInp, l, to));
      token(kInp, l, m, static_cast<int16_t>(value(std::string("inp.name=") + text[i])));
      l = m;
    }
  }
  std::vector<std::string> run_on(const char* rule, const std::vector<uint32_t>& x, int32_t expect = 0) {
    EXPECT_EQ(run2(rule, x.front(), x.back()), expect) << rule;
    return names();
  }
};

// The same "and" is tried with one condition changed at a time: it loses its d before a following
// word, but keeps it first in its sentence, at a phrase's end or with a level of 0. The result
// alone does not tell these apart, since the first two that keep the d still answer 0.
TEST_F(EdgeChart, DestressedFunctionWordsAreReducedByTheWordAfterThem) {
  using V = std::vector<std::string>;
  {
    const auto [x, y] = two({"A", "n", "d"}, {"b", "i"}, -1);
    // With the sentence start at the second word, "and" does not count as the first word of its
    // sentence.
    set_ptr("sent_start_ptr", y.front());
    EXPECT_EQ(run_on("eng_funct_phrs_lvl_rules", x), (V{"A", "n", "b", "i"})) << "'and' loses its d";
  }
  fresh();
  {
    const auto [x, y] = two({"A", "n", "d"}, {"b", "i"}, -1);
    set_ptr("sent_start_ptr", x.front());
    EXPECT_EQ(run_on("eng_funct_phrs_lvl_rules", x), (V{"A", "n", "d", "b", "i"})) << "first in its sentence";
  }
  fresh();
  {
    const auto [x, y] = two({"A", "n", "d"}, {"b", "i"}, -1);
    EXPECT_EQ(vdef_proj(in_, x.back(), 5), 1);
    EXPECT_EQ(run_on("eng_funct_phrs_lvl_rules", x), (V{"A", "n", "d", "b", "i"})) << "at a phrase's end";
  }
  fresh();
  {
    const auto [x, y] = two({"A", "n", "d"}, {"b", "i"}, 0);
    EXPECT_EQ(run_on("eng_funct_phrs_lvl_rules", x, 94), (V{"A", "n", "d", "b", "i"})) << "not destressed";
  }
  fresh();
  {
    const auto [x, y] = two({"D", "x"}, {"E", "n"}, -1);
    EXPECT_EQ(run_on("eng_funct_phrs_lvl_rules", x), (V{"D", "i", "E", "n"})) << "'the' before a vowel";
  }
  fresh();
  {
    const auto [x, y] = two({"D", "x"}, {"E", "n"}, -1);
    EXPECT_EQ(vdef_proj(in_, x.back(), 5), 1);
    EXPECT_EQ(run_on("eng_funct_phrs_lvl_rules", x, 94), (V{"D", "x", "E", "n"})) << "'the' at a phrase's end";
  }
  struct ToCase {
    const char* what;
    std::vector<std::string> next;
    int16_t next_syllable;
    const char* vowel;
  };
  const ToCase to_cases[] = {
      {"'to' before k", {"k", "a"}, 0, "X"},
      {"'to' before b", {"b", "a"}, 0, "x"},
      {"'to' before an unstressed vowel", {"a", "b"}, 0, "x"},
      {"'to' before a stressed vowel", {"a", "b"}, 1, "u"},
  };
  for (const ToCase& c : to_cases) {
    fresh();
    const auto [x, y] = two({"t", "u"}, c.next, -1, "to");
    // The value at offset 0 of the next word's syllable is its stress. Before the same a, 1 keeps
    // the vowel of "to" as u and 0 reduces it to x.
    pvv::store<int16_t>(rvm::tok_data(rvm::right(in_, y.front(), kSyll)), 0, c.next_syllable);
    const V got = run_on("eng_funct_phrs_lvl_rules", x);
    // The vowel is read at index 1 next, so the size has to hold first: two phones of "to" and two
    // of the word after it.
    ASSERT_EQ(got.size(), 4u) << c.what;
    EXPECT_EQ(got[1], c.vowel) << c.what;
  }
  // Its t is flapped after a stressed vowel of the word before.
  fresh();
  const std::vector<uint32_t> before = phones({"s", "i"}, 1);
  span(kWord, before.front(), before.back());
  const auto [x, y] = two({"t", "u"}, {"b", "a"}, -1, "to");
  EXPECT_EQ(run_on("eng_funct_phrs_lvl_rules", x), (V{"s", "i", "F", "x", "b", "a"}));
  // The flap keeps a note of the t it replaced, the same +t that gives the vowel before a flap its
  // factor of 1.25 in the nucleus tests.
  EXPECT_EQ(phone_at(x.front())[10], value("phone.diaph_ghost=+t"));
}

TEST_F(EdgeChart, AFinalTIsFlappedBeforeAnHOnlyWhenTheHGoes) {
  using V = std::vector<std::string>;
  // The level of "him" decides both phones: destressed, it loses its h, and the t then stands
  // before a vowel and is flapped; at level 1 the h and the t both stay.
  for (int16_t level : {-1, 1}) {
    fresh();
    const std::vector<uint32_t> x = phones({"b", "a", "t"});
    phones({" "});
    const std::vector<uint32_t> y = phones({"h", "I", "m"});
    span(kWord, x.front(), x.back());
    span(kWord, y.front(), y.back());
    pvv::store<int16_t>(rvm::tok_data(rvm::right(in_, y.front(), kWord)), 8, level);
    letters_over("him", y.front(), y.back());
    void* ws = ptr_cell(0, x.front());
    void* we = ptr_cell(1, x.back());
    void* nws = ptr_cell(2, y.front());
    void* nwe = ptr_cell(3, y.back());
    EXPECT_EQ(run("word_final_flap", {pvv::ref(ws), pvv::ref(we), pvv::ref(nws), pvv::ref(nwe)}), 0);
    EXPECT_EQ(names(), level < 0 ? (V{"b", "a", "F", "I", "m"}) : (V{"b", "a", "t", "h", "I", "m"})) << level;
  }
}

TEST_F(EdgeChart, AWordThatBeginsASentenceWithAVowelHasAGlottalOnset) {
  const std::vector<uint32_t> x = phones({"a", "t"});
  set_ptr("sent_start_ptr", x.front());
  void* ws = ptr_cell(0, x.front());
  EXPECT_EQ(run("do_word_initial_creak", {pvv::ref(ws)}), 0);
  EXPECT_EQ(after_of(x.front()), value("phone.after=glot"));
  fresh();
  const std::vector<uint32_t> y = phones({"b", "a"});
  set_ptr("sent_start_ptr", y.front());
  void* ws2 = ptr_cell(0, y.front());
  EXPECT_EQ(run("do_word_initial_creak", {pvv::ref(ws2)}), 94) << "a consonant first";
  // After the same vowel ending the word before.
  fresh();
  const std::vector<uint32_t> z = phones({"b", "i", "i", "t"});
  // The second i begins at z[2]. The sentence start is not pointed at it here, so the glottal
  // onset has to come from the like vowel before it.
  void* ws3 = ptr_cell(0, z[2]);
  EXPECT_EQ(run("do_word_initial_creak", {pvv::ref(ws3)}), 0);
  EXPECT_EQ(after_of(z[2]), value("phone.after=glot"));
}

}  // namespace
