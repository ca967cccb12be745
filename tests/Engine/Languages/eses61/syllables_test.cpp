// Syllables and word stress: each vowel's syllable takes the onset that
// belongs to it; the written accent, else the penultimate syllable of a
// word ending in a vowel, n or s, else the last carries the stress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/eses61/charts.h"

namespace {

using Road = eses61_test::WordRoad;

TEST_F(Road, SyllablesTakeTheirOnsets) {
  const struct {
    const char* word;
    const char* shown;
  } cases[] = {
      {"casa", "'ka.sa"},
      {"padre", "'pa.dre"},
      {"atlas", "'at.las"},
      {"hablar", "a.'blar"},
      {"cuatro", "'kwa.tro"},
      {"tiene", "'tye.ne"},
      {"aire", "'ay.re"},
      {"perro", "'pe.Ro"},
      // s and a voiceless stop begin a syllable, inside a word too.
      {"instante", "in.'stan.te"},
      {"construir", "kon.'strwir"},
      {"isla", "'iz.la"},
  };
  for (const auto& c : cases) EXPECT_EQ(syllables(c.word), c.shown) << c.word;
}

TEST_F(Road, TheStressFallsByTheAccentOrTheWordsEnd) {
  const struct {
    const char* word;
    const char* shown;
  } cases[] = {
      // Ending in a vowel, n or s: the penultimate syllable.
      {"camino", "ka.'mi.no"},
      {"cantan", "'kan.tan"},
      {"casas", "'ka.sas"},
      // Any other consonant: the last.
      {"ciudad", "Tyu.'dad"},
      {"papel", "pa.'pel"},
      {"reloj", "Re.'loj"},
      // The written accent wins over both.
      {"caf\351", "ka.'fe"},
      {"\341rbol", "'ar.bol"},
      {"canci\363n", "kan.'Tyon"},
      {"m\351dico", "'me.di.ko"},
      {"pa\355s", "pa.'is"},
  };
  for (const auto& c : cases) EXPECT_EQ(syllables(c.word), c.shown) << c.word;
}

// A word of one syllable takes the stressed value from the syllable rule
// alone; a function word below the word stress default keeps it unstressed.
TEST_F(Road, AWordOfOneSyllableIsStressedUnlessItIsDestressed) {
  EXPECT_EQ(syllables("sol"), "'sol");
  lay("el");
  set_word_stress(-1);
  ASSERT_EQ(road(), 0);
  EXPECT_EQ(shown(), "el");
}

// The root's syllables are counted up to the syllable of its last vowel,
// which final consonants do not move.
TEST_F(Road, TheRootsSyllablesEndWithItsLastVowel) {
  auto call = [&](const char* rule, std::vector<uint32_t> args) {
    rvm::LangScope scope(&rvm_lang_eses61);
    args.insert(args.begin(), pvv::ref(in_));
    return rvm_run_rule(in_, &eses61::program_rules().rules[eses61::rule_index(rule)], args.data(),
                        static_cast<int32_t>(args.size()));
  };
  const struct {
    const char* word;
    int16_t count;
  } cases[] = {{"instante", 3}, {"papel", 2}, {"sol", 1}};
  for (const auto& c : cases) {
    ASSERT_FALSE(syllables(c.word).empty()) << c.word;
    const int n = static_cast<int>(std::string(c.word).size());
    unsigned char* count = cells_ + 8;
    rvm::set_var_type(count, rvm::kTypeShort);
    rvm::set_var_short(count, 0);
    ASSERT_EQ(call("get_numRootSylls", {ptr_cell(2, after(0)), ptr_cell(3, after(n)), pvv::ref(count), ptr_cell(4, 0)}),
              0)
        << c.word;
    EXPECT_EQ(rvm::var_short(count), c.count) << c.word;
    // The last syllable ends after the final consonants too.
    ASSERT_EQ(call("find_last_syll", {ptr_cell(3, after(n)), ptr_cell(5, 0), ptr_cell(6, 0)}), 0) << c.word;
    EXPECT_NE(pvv::load<uint32_t>(cells_ + 8 * 5, 4), 0u) << c.word;
    EXPECT_EQ(pvv::load<uint32_t>(cells_ + 8 * 4, 4), pvv::load<uint32_t>(cells_ + 8 * 6, 4)) << c.word;
  }
}

}  // namespace
