// Accent reduction: which fully accented words of a sentence get half
// stress, by the clash with the accent before them and the words' kinds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/enus61/speech/speech_fixture.h"

namespace {

using namespace speech_test;

// One word of a test sentence, filled by position in the case tables. The category and subcategory
// names are looked up as "word.category=..." and "word.subcat=...". A null subcat leaves that byte
// of the token alone, and null letters lay no spelling.
struct W {
  const char* category;
  // Stored as the word's stress level: the cases use 3 for a full accent, 2 for one that is not
  // full, and -1 for a destressed word.
  int16_t level;
  // One stress value per syllable, in order; its length sets how many syllables the word gets.
  std::vector<int16_t> sylls;
  const char* subcat = nullptr;
  const char* letters = nullptr;
};

class Accent : public SpeechChart {
 protected:
  // The words one after the other, the sentence's edges phrase boundaries;
  // answers each word's start and the sentence's end.
  std::vector<uint32_t> sentence(const std::vector<W>& words) {
    std::vector<uint32_t> starts;
    for (const W& w : words) {
      // Taken before phones() moves last_ on, so it stays the word's left edge while the syllables
      // are laid.
      const uint32_t start = last_;
      for (int16_t v : w.sylls) {
        // The syllables share the same two phones, so cases differ only in stress, word kind and
        // spelling.
        const std::vector<uint32_t> m = phones({"b", "a"});
        span(kSyll, m.front(), m.back(), v);
      }
      span(kWord, start, last_);
      // The word token must be spanned before its data can be fetched here. Byte 2 takes the
      // category, byte 3 the subcategory, and the 16-bit field at byte 8 the stress level.
      unsigned char* d = rvm::tok_data(rvm::right(in_, start, kWord));
      d[2] = static_cast<unsigned char>(value(std::string("word.category=") + w.category));
      if (w.subcat != nullptr) d[3] = static_cast<unsigned char>(value(std::string("word.subcat=") + w.subcat));
      pvv::store<int16_t>(d, 8, w.level);
      if (w.letters != nullptr) {
        // Both word edges must exist on the letter stream before marks can be inserted between
        // them.
        EXPECT_EQ(vdef_proj(in_, start, kInp), 1);
        EXPECT_EQ(vdef_proj(in_, last_, kInp), 1);
        uint32_t l = start;
        const std::string text = w.letters;
        for (std::size_t i = 0; i < text.size(); ++i) {
          // The last letter ends on the word's own end mark, and earlier ones get a new mark
          // before it. For "be", b runs from start to the new mark and e from there to last_.
          const uint32_t m = i + 1 == text.size() ? last_ : pvv::ref(vins_sync(in_, kInp, l, last_));
          token(kInp, l, m, static_cast<int16_t>(value(std::string("inp.name=") + text[i])));
          l = m;
        }
      }
      starts.push_back(start);
    }
    // The end makes starts one entry longer than words, so index i below the last is still word i.
    starts.push_back(last_);
    EXPECT_EQ(vdef_proj(in_, starts.front(), kPhrase), 1);
    EXPECT_EQ(vdef_proj(in_, starts.back(), kPhrase), 1);
    return starts;
  }
  // The words run_reduce gave half stress, by index.
  std::vector<int> reduced(const std::vector<uint32_t>& starts) {
    // The recorded calls outlive a single run, so older ones must go before the rule is started.
    tsts::calls.clear();
    void* first = ptr_cell(0, starts.front());
    void* last = ptr_cell(1, starts.back());
    EXPECT_EQ(run("reduce_accent_for_selected_words", {pvv::ref(first), pvv::ref(last)}), 0);
    std::vector<int> out;
    for (const tsts::Call& c : tsts::calls) {
      // The rule may call others on its way; the marking of a word's stress is what counts here.
      if (std::string(c.rule) != "mark_word_stress") continue;
      EXPECT_EQ(c.args[1], 1) << "half stress";
      // Turns the marked word's start back into its index, which is what the case tables list.
      for (std::size_t i = 0; i < starts.size(); ++i)
        if (static_cast<uint32_t>(c.args[0]) == starts[i]) out.push_back(static_cast<int>(i));
    }
    return out;
  }
};

TEST_F(Accent, AFullyAccentedVerbInAStressClashGetsHalfStress) {
  struct Case {
    const char* what;
    std::vector<W> words;
    std::vector<int> reduced;
  };
  // The expected index 1 is the verb in the middle. Between the accents of {1, 0} and {0, 1} lie
  // two unstressed syllables, so the verb is reduced; {1, 0, 0} makes it three and nothing is
  // reduced.
  const Case cases[] = {
      {"two accented verbs: the sentence's edges", {{"verb", 3, {1}}, {"verb", 3, {1}}}, {}},
      {"right after an accent", {{"noun", 3, {1}}, {"verb", 3, {1}}, {"noun", 3, {1}}}, {1}},
      {"across two unstressed syllables", {{"noun", 3, {1, 0}}, {"verb", 3, {0, 1}}, {"noun", 3, {1}}}, {1}},
      {"across three unstressed syllables", {{"noun", 3, {1, 0, 0}}, {"verb", 3, {0, 1}}, {"noun", 3, {1}}}, {}},
      {"across a default-stress syllable", {{"noun", 3, {1, 2}}, {"verb", 3, {1}}, {"noun", 3, {1}}}, {}},
      {"the accent before is not full", {{"noun", 2, {1}}, {"verb", 3, {1}}, {"noun", 3, {1}}}, {}},
      {"the phrase's first accent", {{"det", 0, {0}}, {"verb", 3, {1}}, {"noun", 3, {1}}}, {}},
      {"before a destressed pronoun", {{"noun", 3, {1}}, {"verb", 3, {1}}, {"pro", -1, {0}}, {"noun", 3, {1}}}, {}},
      {"before an accented preposition", {{"noun", 3, {1}}, {"verb", 3, {1}}, {"prep", 0, {0}}, {"noun", 3, {1}}}, {}},
      {"before a destressed preposition", {{"noun", 3, {1}}, {"verb", 3, {1}}, {"prep", -1, {0}}, {"noun", 3, {1}}}, {1}},
      {"an adjective", {{"noun", 3, {1}}, {"adj", 3, {1}}, {"noun", 3, {1}}}, {}},
      {"a proper name", {{"noun", 3, {1}}, {"verb", 3, {1}, "proper"}, {"noun", 3, {1}}}, {}},
      {"an exempt word", {{"noun", 3, {1}}, {"verb", 3, {1}, nullptr, "be"}, {"noun", 3, {1}}}, {}},
  };
  for (const Case& c : cases) {
    // A new chart for each case, so that words and phrase edges of the last one cannot take part
    // in the clash.
    fresh();
    EXPECT_EQ(reduced(sentence(c.words)), c.reduced) << c.what;
  }
}

}  // namespace
