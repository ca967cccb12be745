// The Finnish letter rules, phone adjustments, syllables and word stress
// on laid words (laid_words.h).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/Engine/Languages/fifi/laid_words.h"

namespace fifi_letter_rules_test {
namespace {

using laid_words::Options;
using Word = laid_words::LaidWords;

struct Case {
  const char* word;
  const char* expected;
};

// Letters to phones over one root: long vowels from doubled letters, the
// glide that ends a diphthong, ng and nk, the letter with two phones, the
// digraphs and the loans' listed stretches.
TEST_F(Word, LettersToPhones) {
  const Case cases[] = {
      {"talo", "t a l o"},
      {"kaappi", "k a: p p i"},
      {"tietää", "t i e t A:"},
      {"laiva", "l a I v a"},
      {"kauan", "k a U a n"},
      {"täysi", "t A Y s i"},
      {"maailma", "m a: i l m a"},
      {"kenkä", "k e G k A"},
      {"kengät", "k e G A t"},
      {"xylofoni", "k s y l o f o n i"},
      {"åke", "o k e"},
      {"wc", "v k"},
      {"šakki", "S a k k i"},
      {"shakki", "S a k k i"},
      {"kissahan", "k i s s a h a n"},
      {"schnitzel", "S n i t s e l"},
      {"chef", "S e f"},
      {"chat", "C a t"},
      {"charter", "k a r t e r"},
      {"celsius", "s e l s i U s"},
      {"cd", "k d"},
      {"hockey", "h o k k i"},
      {"hockeyn", "h o k k i n"},
      {"leyda", "l e Y d a"},
      {"fair", "f e r"},
      {"aito", "a I t o"},
      {"yoga", "j o g a"},
      {"hobby", "h o b b i"},
      {"sarja", "s a r j a"},
      {"kerros", "k e R o s"},
      {"pizza", "p i s a"},
      {"zhivago", "Z i v a g o"},
      {"quinoa", "k v i n o a"},
      {"qatar", "k a t a r"},
      {"iraqu", "i r a k u"},
      {"hyena", "h y e n a"},
      {"philadelphia", "f i l a d e l p h i a"},
      {"alpha", "a l f a"},
      {"kophi", "k o p h i"},
      {"thai", "t a I"},
      {"réka", "r k a"},
      {"eh", "e"},
      {"aaa", "a: a"},
  };
  for (const Case& c : cases) {
    lay(c.word);
    letters_to_phones();
    EXPECT_EQ(phones(), c.expected) << c.word;
  }
}

// Only unpronounced morphs are walked; a rule that takes the next morph's
// first letter (rr across a seam) leaves it pronounced once; the phones
// keep the morphs' boundaries.
TEST_F(Word, TheWalkGoesMorphByMorph) {
  lay("tor|ri");
  letters_to_phones();
  EXPECT_EQ(phones(), "t o R i");
  lay("talo|ssa");
  letters_to_phones();
  EXPECT_EQ(phones(), "t a l o s s a");
  EXPECT_TRUE(rvm::in_stream(in_, after(4), stream("phone")));
  lay("talo", {.phones_assigned = "dict"});
  letters_to_phones();
  EXPECT_EQ(phones(), "");
}

// The adjustments: a glottal onset on each root's first vowel in a
// stressed word; a suffix's first vowel that repeats the stem's last makes
// it long (and goes, with its morph when it was all of it); else a
// stem-final n before the suffix's k is velar; the boundary gemination
// after an e-stem of a noun or adjective, before a further root or a
// clitic at the root's end.
TEST_F(Word, PhoneAdjustments) {
  struct Adjusted {
    const char* word;
    Options options;
    const char* phones;
    const char* morphs;
  };
  const Adjusted cases[] = {
      {"ovi", {}, "?o v i", "root"},
      {"ovi", {.stress_level = -1}, "o v i", "root"},
      {"auto+ajo", {}, "?a U t o ?a j o", "root root"},
      {"talo|on", {}, "t a l o: n", "root suf"},
      {"talo|o", {}, "t a l o:", "root"},
      {"talo|a", {}, "t a l o a", "root suf"},
      {"on|ko", {.stress_level = -1}, "o G k o", "root suf"},
      {"on|ta", {.stress_level = -1}, "o n t a", "root suf"},
      {"huone+kalu", {.category = "nounadj"}, "h u o n e k k a l u", "root root"},
      {"huone+kalu", {}, "h u o n e k a l u", "root root"},
      {"venekin", {.category = "nounadj"}, "v e n e k k i n", "root"},
      {"kone+osa", {.category = "nounadj"}, "k o n e ?o s a", "root root"},
      {"talo+kin", {.category = "nounadj"}, "t a l o k i n", "root root"},
  };
  for (const Adjusted& c : cases) {
    lay(c.word, c.options);
    letters_to_phones();
    step("adjust_phones");
    EXPECT_EQ(phones(), c.phones) << c.word;
    EXPECT_EQ(morphs(), c.morphs) << c.word;
  }
}

// Syllables by their onsets and stress: primary on the first syllable,
// secondary on the first of every later part, 0 elsewhere; a seam is a
// syllable boundary; the diaphones end as their two phones.
TEST_F(Word, SyllablesAndStress) {
  const Case cases[] = {
      {"talo", "t a/1 l o/0"},
      {"kissa", "k i s/1 s a/0"},
      {"ranta", "r a n/1 t a/0"},
      {"stressi", "s t r e s/1 s i/0"},
      {"laiva", "l a I/1 v a/0"},
      {"kauan", "k a U/1 a n/0"},
      {"aie", "?a I/1 e/0"},
      {"atlas", "?a t/1 l a s/0"},
      {"afrikka", "?a/1 f r i k/0 k a/0"},
      {"abstrakti", "?a b/1 s t r a k/0 t i/0"},
      {"rauta+tie+asema", "r a U/1 t a/0 t i/2 e/0 ?a/2 s e/0 m a/0"},
      {"talon+omistaja", "t a/1 l o n/0 ?o/2 m i s/0 t a/0 j a/0"},
      {"talon+kauppa", "t a/1 l o n/0 k a U p/2 p a/0"},
      {"talo|ssa", "t a/1 l o s/0 s a/0"},
      {"a", "?a/1"},
      {"hm", "h m/1"},
      {"chat", "t S a t/1"},
  };
  for (const Case& c : cases) {
    lay(c.word);
    all_steps();
    EXPECT_EQ(syllables(), c.expected) << c.word;
  }
  // The affricate's two phones are marked as its halves.
  lay("chat");
  all_steps();
  const std::vector<uint32_t> ph = chart_tokens("phone");
  ASSERT_EQ(ph.size(), 4u);
  EXPECT_EQ(token_value(ph[0], "phone", "diaph_ghost"), "+C");
  EXPECT_EQ(token_value(ph[1], "phone", "diaph_ghost"), "+C");
  EXPECT_EQ(token_value(ph[2], "phone", "diaph_ghost"), "undefined");
}

// A word whose parts the word road left unsettled is still stressed on its
// first syllable: no root first, no morph at all, a count of parts below
// the roots it has.
TEST_F(Word, EveryWordIsStressedOnItsFirstSyllable) {
  lay("ssa");
  // The one morph a suffix.
  for (uint32_t m : chart_tokens("morph")) set_field(m, "morph", "name", value("morph", "name", "suf"));
  all_steps();
  EXPECT_EQ(syllables(), "s s a/1");
  lay("kala+sota");
  parts_ = 1;
  all_steps();
  EXPECT_EQ(syllables(), "k a/1 l a/0 s o/0 t a/0");
  // A 61-letter word read as one root: every syllable stressed once, the
  // first with primary stress.
  lay("lentokonesuihkuturbiinimoottoriapumekaanikkoaliupseerioppilas");
  all_steps();
  const std::vector<uint32_t> sylls = chart_tokens("syllable");
  ASSERT_GT(sylls.size(), 20u);
  EXPECT_EQ(token_field(sylls.front(), "syllable", "name"), 1);
  for (std::size_t k = 1; k < sylls.size(); ++k) EXPECT_EQ(token_field(sylls[k], "syllable", "name"), 0) << k;
  lay("kala", {.phones_assigned = "dict"});
  set_global("compound_part_no", 1);
  step("create_syllables");
  step("assign_stress");
  EXPECT_EQ(syllables(), "/1");
}

// Words of any letters, any morph seams: no step raises an error, and
// every word has exactly one syllable of primary stress, its first.
TEST_F(Word, AnyLettersAndSeamsGiveOneStressedFirstSyllable) {
  const std::string alphabet = "aeiouyäöåbcdfghjklmnpqrstvwxzšé";
  std::vector<std::string> letters;
  for (std::size_t i = 0; i < alphabet.size();) {
    const std::size_t n = static_cast<unsigned char>(alphabet[i]) < 0x80 ? 1 : 2;
    letters.push_back(alphabet.substr(i, n));
    i += n;
  }
  uint32_t seed = 20261231;
  auto next = [&](uint32_t bound) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % bound;
  };
  for (int k = 0; k < 300; ++k) {
    std::string word;
    const uint32_t length = 1 + next(14);
    for (uint32_t i = 0; i < length; ++i) {
      if (i > 0 && next(5) == 0) word += next(2) == 0 ? "|" : "+";
      word += letters[next(static_cast<uint32_t>(letters.size()))];
    }
    lay(word);
    all_steps();
    const std::vector<uint32_t> sylls = chart_tokens("syllable");
    ASSERT_FALSE(sylls.empty()) << word;
    EXPECT_EQ(token_field(sylls.front(), "syllable", "name"), 1) << word;
    int primary = 0;
    for (uint32_t t : sylls) primary += token_field(t, "syllable", "name") == 1 ? 1 : 0;
    EXPECT_EQ(primary, 1) << word << ": " << syllables();
  }
}

// The diaphones on laid phones: each becomes its two phones, marked as
// its halves; other phones stay.
// A vowel that begins a word begins its syllable: the onset takes no
// consonant of the word before it, and an i, u or y there is a vowel, not
// the glide of a diphthong with the word before's last vowel. So does a
// compound's later root; a suffix's i still ends a diphthong.
TEST_F(Word, AWordBeginsItsOwnSyllable) {
  const struct {
    const char* layout;
    const char* syllables;
  } cases[] = {
      {"ajat olla", "?a/1 j a t/0 ?o l/1 l a/0"},
      {"talo ilma", "t a/1 l o/0 ?i l/1 m a/0"},
      {"tyttö+ystävä", "t y t/1 t O/0 ?y s/2 t A/0 v A/0"},
      {"kymmentä+yksi", "k y m/1 m e n/0 t A/0 ?y k/2 s i/0"},
      {"talo|issa", "t a/1 l o I s/0 s a/0"},
  };
  for (const auto& c : cases) {
    lay(c.layout);
    all_steps();
    EXPECT_EQ(syllables(), c.syllables) << c.layout;
  }
}

// Phonetic input keeps the stress its phones spell, syllable by syllable
// (none above 0 is 0; a syllable without a vowel repeats the one before).
TEST_F(Word, PhoneticInputKeepsItsOwnStress) {
  lay("kalat");
  letters_to_phones();
  const int16_t stresses[] = {2, -1};
  int k = 0;
  for (uint32_t t : chart_tokens("phone"))
    if (token_value(t, "phone", "class") == "vow") set_field(t, "phone", "stress", stresses[k++]);
  for (uint32_t m : chart_tokens("morph"))
    set_field(m, "morph", "phonesAssigned", value("morph", "phonesAssigned", "spr"));
  set_global("compound_part_no", 1);
  step("create_syllables");
  step("assign_stress");
  EXPECT_EQ(syllables(), "k a/2 l a t/0");
}

TEST_F(Word, DiaphonesBecomeTwoPhones) {
  rvm::LangScope scope(program_->lang);
  const uint32_t first = rvm::chart(in_)->start_mark;
  uint32_t at = first, next = 0;
  for (const char* name : {"C", "a", "J"}) {
    lay_phone(at, name, &next);
    at = next;
  }
  EXPECT_EQ(run_quietly("break_into_phones", ptr_cell(0, first), ptr_cell(1, at)), 0);
  EXPECT_EQ(phones(), "t S a d Z");
  std::string ghosts;
  for (uint32_t t : chart_tokens("phone")) ghosts += token_value(t, "phone", "diaph_ghost") + " ";
  EXPECT_EQ(ghosts, "+C +C undefined +J +J ");
}

// The test for an h after a phone: the phone's after field, h or hh;
// nothing to read at the phone stream's end.
TEST_F(Word, TheTestForAFollowingH) {
  rvm::LangScope scope(program_->lang);
  const uint32_t first = rvm::chart(in_)->start_mark;
  uint32_t second = 0, end = 0;
  const uint32_t a = lay_phone(first, "a", &second);
  const uint32_t e = lay_phone(second, "e", &end);
  set_field(a, "phone", "after", value("phone", "after", "hh"));
  set_field(e, "phone", "after", value("phone", "after", "glot"));
  EXPECT_EQ(run_quietly("is_after_h", ptr_cell(0, first)), 0);
  EXPECT_NE(run_quietly("is_after_h", ptr_cell(0, second)), 0);
  EXPECT_NE(run_quietly("is_after_h", ptr_cell(0, end)), 0);
}

}  // namespace
}  // namespace fifi_letter_rules_test
