// The word-level driver: one root morph over a word no dictionary knows,
// the adverb ending's stress beside the stem's own, and the Castilian
// phone conversion, which the Mexican dialect does without.
#include <gtest/gtest.h>

#include <string>

#include "tests/Engine/Languages/eses61/charts.h"
#include "tests/Engine/Runtime/dictionaries/user_dict_scope.h"

namespace {

using Road = eses61_test::WordRoad;

TEST_F(Road, AWordNoDictionaryKnowsGetsOneRootMorphAndItsLettersPhones) {
  lay("gato");
  testing::internal::CaptureStderr();
  ASSERT_EQ(run("symbolic_rules"), 0);
  const std::string said = testing::internal::GetCapturedStderr();
  // The user's root dictionary, asked first, has no entry, nor has the
  // word dictionary: the word goes on to the letter rules.
  EXPECT_EQ(said.find("user_rootdict"), std::string::npos) << said;
  EXPECT_EQ(said.find("span_words"), std::string::npos) << said;
  const std::vector<int32_t> morphs = names(eses61::kMorph);
  ASSERT_EQ(morphs.size(), 1u);
  EXPECT_EQ(morphs[0], value(eses61::kMorph, "name", "root"));
  EXPECT_EQ(phones(), "g a t o");
  EXPECT_EQ(shown(), "'ga.to");
}

// A word of the dictionary is its pronunciation: its phones, the stressed
// vowel's stress and one root morph, with no letter rules; it is cut into
// syllables as any word. The stressed vowel may open it or close it.
TEST_F(Road, ADictionaryWordIsItsStoredPronunciation) {
  const struct {
    const char* word;
    const char* phones;
    const char* shown;
  } cases[] = {
      {"pizza", "p i t s a", "'pit.sa"},
      {"software", "s o f w e r", "'so.fwer"},
      {"iceberg", "a y s b e r g", "ays.'berg"},
      {"out", "a w t", "'awt"},
      {"ballet", "b a l e", "ba.'le"},
      // Place names whose x is s and whose first o is the glide (the s
      // opens the next syllable, as in pescado), and loans
      // said as heard.
      {"oaxaca", "w a j a k a", "wa.'ja.ka"},
      {"xochimilco", "s o t S i m i l k o", "so.tSi.'mil.ko"},
      {"taxco", "t a s k o", "'ta.sko"},
      {"texcoco", "t e s k o k o", "te.'sko.ko"},
      {"mixteca", "m i s t e k a", "mi.'ste.ka"},
      {"s\xe1ndwich", "s a n w i t S", "'sa.nwitS"},
      {"jeans", "L i n s", "'Lins"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(syllables(c.word), c.shown) << c.word;
    EXPECT_EQ(phones(), c.phones) << c.word;
    EXPECT_EQ(names(eses61::kMorph).size(), 1u) << c.word;
    EXPECT_EQ(global("dict_stress_found"), 1) << c.word;
  }
}

TEST_F(Road, AnAdverbsEndingIsStressedBesideItsStem) {
  const struct {
    const char* word;
    const char* shown;
  } cases[] = {
      {"r\341pidamente", "'Ra.pi.da.'men.te"},
      {"claramente", "'kla.ra.'men.te"},
      {"felizmente", "fe.'liT.'men.te"},
      // Words that end so without being adverbs.
      {"demente", "de.'men.te"},
      {"clemente", "kle.'men.te"},
  };
  for (const auto& c : cases) EXPECT_EQ(syllables(c.word), c.shown) << c.word;
}

TEST_F(Road, CastilianLaysOutTheAffricatesMexicanKeepsThem) {
  struct Case {
    const char* word;
    const char* castilian;
    const char* mexican;
  };
  const Case cases[] = {
      {"coche", "k o t S e", "k o C e"},
      {"yo", "L o", "Y o"},
      {"mayo", "m a Y o", "m a Y o"},
      {"c\363nyuge", "k o n L u j e", "k o n Y u j e"},
  };
  for (const Case& c : cases) {
    for (int16_t dialect : {int16_t{0}, int16_t{1}}) {
      lay(c.word);
      set_global("castilian_dialect", 0);
      set_global("cur_dialect", dialect);
      ASSERT_EQ(road(), 0);
      EXPECT_EQ(phones(), dialect == 0 ? c.castilian : c.mexican) << c.word << " dialect " << dialect;
    }
  }
  // The two phones of the affricate are marked as one.
  lay("ocho");
  set_global("cur_dialect", 0);
  ASSERT_EQ(road(), 0);
  rvm::LangScope scope(&rvm_lang_eses61);
  const rvm_stream_decl& ph = eses61::kStreamTable[eses61::kPhone];
  int marked = 0;
  for (uint32_t x = rvm::chart(in_)->start_mark; x != 0;) {
    const uint32_t n = rvm::right(in_, x, eses61::kPhone);
    if (n == 0) break;
    if (rvm::is_mark(n)) {
      x = n;
      continue;
    }
    marked += rvm::tok_data(n)[ph.field_offsets[10]] == value(eses61::kPhone, "diaph_ghost", "+C");
    x = rvm::tok_right(n);
  }
  EXPECT_EQ(marked, 2);
}

}  // namespace

namespace {

// A word given phonetically: its phones and root morph are on the chart
// with the stress written on its vowels. The driver gives it no morph step
// and no letter rules, cuts its syllables and takes their stress from the
// vowels, a word of one syllable included.
class PhoneticWord : public Road {
 protected:
  void lay_phonetic(const std::string& letters, const std::vector<std::string>& phones,
                    const std::vector<int16_t>& stress) {
    lay(letters);
    rvm::LangScope scope(&rvm_lang_eses61);
    const uint32_t start = rvm::chart(in_)->start_mark, end = rvm::chart(in_)->end_mark;
    std::vector<uint8_t> names;
    for (const std::string& p : phones) names.push_back(static_cast<uint8_t>(value(eses61::kPhone, "name", p)));
    lpta_rpta_loadp(in_, pvv::at(ptr_cell(6, start)), pvv::at(ptr_cell(7, end)));
    ASSERT_EQ(insert_2pt_s(in_, eses61::kPhone, static_cast<int32_t>(names.size()), names.data(), 0), 0);
    const uint8_t root = static_cast<uint8_t>(value(eses61::kMorph, "name", "root"));
    lpta_rpta_loadp(in_, pvv::at(ptr_cell(6, start)), pvv::at(ptr_cell(7, end)));
    ASSERT_EQ(insert_2pt_s(in_, eses61::kMorph, 1, &root, 0), 0);
    const rvm_stream_decl& d = eses61::kStreamTable[eses61::kPhone];
    std::size_t k = 0;
    for (uint32_t x = start; x != 0 && k < stress.size();) {
      const uint32_t n = rvm::right(in_, x, eses61::kPhone);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      pvv::store<int16_t>(rvm::tok_data(n) + d.field_offsets[8], stress[k++]);
      x = rvm::tok_right(n);
    }
    set_global("spr_word_flag", 1);
  }
};

TEST_F(PhoneticWord, TakesItsStressFromItsVowelsAndNoLetterRules) {
  // The letters would read otherwise: the phones given are kept.
  lay_phonetic("qasa", {"k", "a", "s", "a"}, {0, 1, 0, 0});
  ASSERT_EQ(road(), 0);
  EXPECT_EQ(phones(), "k a s a");
  EXPECT_TRUE(names(eses61::kMorph).size() == 1u);
  EXPECT_EQ(shown(), "'ka.sa");
  // Stress on the second vowel only.
  lay_phonetic("casa", {"k", "a", "s", "a"}, {0, 0, 0, 1});
  ASSERT_EQ(road(), 0);
  EXPECT_EQ(shown(), "ka.'sa");
  // One syllable: a primary stress keeps the syllable rule's value, an
  // unstressed vowel makes the word unstressed.
  lay_phonetic("sol", {"s", "o", "l"}, {0, 1, 0});
  ASSERT_EQ(road(), 0);
  EXPECT_EQ(shown(), "'sol");
  lay_phonetic("sol", {"s", "o", "l"}, {0, 0, 0});
  ASSERT_EQ(road(), 0);
  EXPECT_EQ(shown(), "sol");
}

}  // namespace

namespace {

// Two words on the chart, each read in turn as the word loop reads them.
class TwoWords : public Road {
 protected:
  void read_words(const std::string& first, const std::string& second) {
    lay(first + " " + second, false);
    rvm::LangScope scope(&rvm_lang_eses61);
    const int n1 = static_cast<int>(first.size()), n2 = n1 + 1 + static_cast<int>(second.size());
    const uint32_t marks[4] = {after(0), after(n1), after(n1 + 1), after(n2)};
    const int16_t one = 1;
    for (int w = 0; w < 2; ++w) {
      lpta_rpta_loadp(in_, pvv::at(ptr_cell(6, marks[2 * w])), pvv::at(ptr_cell(7, marks[2 * w + 1])));
      ASSERT_EQ(insert_2pt_i(in_, eses61::kWord, 1, reinterpret_cast<const uint8_t*>(&one), 0), 0);
      // A content word's stress, as the category stage leaves it.
      const uint32_t t = rvm::right(in_, marks[2 * w], eses61::kWord);
      ASSERT_TRUE(rvm::is_token(t));
      pvv::store<int16_t>(rvm::tok_data(t) + eses61::kStreamTable[eses61::kWord].field_offsets[6], int16_t{1});
    }
    for (int w = 0; w < 2; ++w) {
      set_ptr("cur_word_start", marks[2 * w]);
      set_ptr("cur_word_end", marks[2 * w + 1]);
      ASSERT_EQ(road(), 0);
    }
  }
};

// The palatal at a word's start looks at the previous word's last phone.
TEST_F(TwoWords, TheCastilianPalatalLooksAcrossTheWordsEdge) {
  set_global("cur_dialect", 0);
  read_words("mi", "yeso");
  EXPECT_EQ(phones(), "m i Y e s o");
  read_words("el", "yeso");
  EXPECT_EQ(phones(), "e l L e s o");
}

// A user's root entry replaces the word: spelled text is read by the
// word dictionary or the letter rules; an entry that cannot be said is
// refused and the word is read as written.
TEST_F(Road, AUsersRootEntryReplacesTheWord) {
  {
    // The start gives the user dictionaries their volumes.
    rvm::LangScope scope(&rvm_lang_eses61);
    testing::internal::CaptureStderr();
    ASSERT_EQ(rvm_lang_eses61.proc_start(in_), 0);
    testing::internal::GetCapturedStderr();
  }
  dict_test::UserDictScope dict(in_);
  ASSERT_FALSE(dict.failed());
  ASSERT_EQ(dict.add(global("user_dict_root"), "txema", "chema"), 0);
  ASSERT_EQ(dict.add(global("user_dict_root"), "soft", "software"), 0);
  ASSERT_EQ(dict.add(global("user_dict_root"), "zzz", "123"), 0);
  // A phonetic block gives the word its phones and syllables outright.
  ASSERT_EQ(dict.add(global("user_dict_root"), "zzk", "`[.1ka.0sa]"), 0);
  set_global("user_dict_switch", 1);
  EXPECT_EQ(syllables("soft"), "'so.fwer");
  EXPECT_EQ(syllables("txema"), "'tSe.ma");
  EXPECT_EQ(syllables("zzz"), "TTT");
  EXPECT_EQ(syllables("zzk"), "'ka.sa");
}

}  // namespace
