// The Italian word stage on prepared charts: each word's letters on the
// input stream with a word token over them, its phones laid under its
// letters as the letter rules would have made them, and its morphs where
// a test gives them; then the word's steps, and its syllables, stress and
// phones read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/common/word_chart.h"

namespace word_stage_test {
namespace {

using Italian = program_test::Of<0x50000>;

using Word = program_test::LaidWord;

class WordStage : public program_test::WordChart {
 protected:
  WordStage() : WordChart(Italian::kDialect) {}
  void lay(const std::vector<Word>& words) {
    lay_words(words);
    current(0);
  }
  void current(int w) {
    set_ptr("curr_word_beg", start(w));
    set_ptr("curr_word_end", end(w));
  }

  // The word's steps on word w (the letter rules are left out: the laid
  // phones stand for what they make).
  void steps(int w) {
    current(w);
    EXPECT_EQ(run_quietly("ital_symbolic_rules"), 0);
  }
  // The word loop over the whole chart.
  void loop() {
    EXPECT_EQ(run_quietly("word_level_rules", ptr_cell(0, rvm::chart(in_)->start_mark), ptr_cell(1, end(last()))), 0);
  }
  std::string ghosts() const {
    std::string out;
    for (uint32_t p : chart_tokens("phone")) out += (out.empty() ? "" : " ") + token_value(p, "phone", "diaph_ghost");
    return out;
  }
  std::string shown(const Word& w) {
    fresh();
    lay({w});
    steps(0);
    return syllables();
  }
};

// Where each vowel's syllable begins: the consonants at the word's start
// are all its first syllable's; between vowels a stop or fricative goes
// with a liquid, glide, tap or trill after it, s and z with the
// consonants after them, the learned ps together; any other pair parts,
// a geminate parts, two vowels are two syllables.
TEST_F(WordStage, EachVowelTakesTheOnsetThatBelongsToIt) {
  const struct {
    Word word;
    const char* shown;
  } cases[] = {
      {{"amico", "a m i k o"}, "a.mi.ko"},
      {{"strada", "s t r a d a"}, "stra.da"},
      {{"padre", "p a d r e"}, "pa.dre"},
      {{"mostra", "m o s t r a"}, "mo.stra"},
      {{"trasporto", "t r a s p c r t o"}, "tra.spcr.to"},
      {{"sbaglio", "z b a L - - o"}, "zba.Lo"},
      {{"campo", "k a m p o"}, "kam.po"},
      {{"parlano", "p a r l a n o"}, "par.la.no"},
      {{"tecnico", "t E k n i k o"}, "tEk.ni.ko"},
      {{"rosso", "r o s s o"}, "ros.so"},
      {{"pozzo", "p o T T o"}, "poT.To"},
      {{"capsula", "k a p s u l a"}, "ka.psu.la"},
      {{"aereo", "a E r e o"}, "a.E.re.o"},
      {{"ogni", "o N - i"}, "o.Ni"},
      {{"fiore", "f y o r e"}, "fyo.re"},
      {{"quadro", "k w a d r o"}, "kwa.dro"},
      {{"hanno", "- a n n o"}, "an.no"},
  };
  for (const auto& c : cases) {
    fresh();
    lay({c.word});
    EXPECT_EQ(run_quietly("create_ital_syllables"), 0);
    EXPECT_EQ(syllables(), c.shown) << c.word.letters;
  }
  // The count of the last word.
  EXPECT_EQ(global("num_sylls"), 2);
}

// A word of one syllable takes the stressed value, unless it stands below
// the default stress level; a word without a vowel is one syllable of no
// vowel and no stress.
TEST_F(WordStage, AWordOfOneSyllableIsStressedUnlessDestressed) {
  EXPECT_EQ(shown({"re", "r e"}), "'re");
  fresh();
  lay({{"il", "i l"}});
  set_level(0, -1);
  steps(0);
  EXPECT_EQ(syllables(), "il");
  fresh();
  lay({{"d", "d"}});
  steps(0);
  EXPECT_EQ(syllables(), "d");
  EXPECT_EQ(global("num_sylls"), 0);
}

// The stress of a word of two syllables or more: the written accent, the
// word lists, a consonant-final root's endings, the homographs, a listed
// stem's ending, the antepenultimate test, else the penultimate.
TEST_F(WordStage, TheStressFallsWhereTheRootsRulesPutIt) {
  const struct {
    Word word;
    const char* shown;
  } cases[] = {
      // The penultimate by default.
      {{"casa", "k a z a"}, "'ka.za"},
      {{"parola", "p a r c l a"}, "pa.'rc.la"},
      // The written accent on the root's last letter.
      {{"città", "C i t t a"}, "tSit.'ta"},
      {{"perché", "p e r k - e"}, "per.'ke"},
      // Whole words the lists place.
      {{"gilet", "J i l e t"}, "dZi.'let"},
      {{"genova", "J E n o v a"}, "'dZE.no.va"},
      {{"analisi", "a n a l i z i"}, "a.'na.li.zi"},
      // Consonant-final roots: the last syllable, but the listed endings
      // and not an -er verb's stem stressed on its e.
      {{"hotel", "- o t E l"}, "o.'tEl"},
      {{"computer", "k o m p u t e r"}, "kom.'pu.ter"},
      {{"veder", "v e d e r"}, "ve.'der"},
      {{"album", "a l b u m"}, "'al.bum"},
      // A listed stem before a verb's ending: two syllables before the
      // ending's, or the first of a stem of one syllable.
      {{"telefonano", "t e l E f o n a n o"}, "te.'lE.fo.na.no"},
      {{"comunichino", "k o m u n i k - i n o"}, "ko.'mu.ni.ki.no"},
      {{"parlano", "p a r l a n o"}, "'par.la.no"},
      {{"calcolano", "k a l k o l a n o"}, "'kal.ko.la.no"},
      // The antepenultimate test.
      {{"medico", "m E d i k o"}, "'mE.di.ko"},
      {{"pratiche", "p r a t i k - e"}, "'pra.ti.ke"},
      {{"tavolo", "t a v o l o"}, "'ta.vo.lo"},
      {{"spettacolo", "s p e t t a k o l o"}, "spet.'ta.ko.lo"},
      {{"possibile", "p o s s i b i l e"}, "pos.'si.bi.le"},
      {{"credere", "k r e d e r e"}, "'kre.de.re"},
      {{"numero", "n u m e r o"}, "'nu.me.ro"},
      {{"psicologo", "p s i k c l o g o"}, "psi.'kc.lo.go"},
      {{"ultimo", "u l t i m o"}, "'ul.ti.mo"},
      {{"ventesimo", "v e n t E z i m o"}, "ven.'tE.zi.mo"},
      {{"austriaco", "a w s t r i a k o"}, "aw.'stri.a.ko"},
      {{"parlavano", "p a r l a v a n o"}, "par.'la.va.no"},
      {{"avevano", "a v e v a n o"}, "a.'ve.va.no"},
      {{"dormivano", "d o r m i v a n o"}, "dor.'mi.va.no"},
      {{"giovane", "J - c v a n e"}, "'dZc.va.ne"},
      {{"parlarono", "p a r l a r o n o"}, "par.'la.ro.no"},
      {{"crederono", "k r e d e r o n o"}, "kre.'de.ro.no"},
      {{"dormirono", "d o r m i r o n o"}, "dor.'mi.ro.no"},
      {{"area", "a r e a"}, "'a.re.a"},
      {{"ateo", "a t E o"}, "'a.te.o"},
      {{"briciola", "b r i C - c l a"}, "'bri.tSo.la"},
      {{"appendice", "a p p E n d i C e"}, "ap.'pEn.di.tSe"},
      // ... and where it says no.
      {{"amico", "a m i k o"}, "a.'mi.ko"},
      {{"vedere", "v e d e r e"}, "ve.'de.re"},
      {{"bicchiere", "b i k k - y E r e"}, "bik.'kyE.re"},
      {{"sincero", "s i n C E r o"}, "sin.'tSE.ro"},
      {{"nazione", "n a T y o n e"}, "na.'tsyo.ne"},
      {{"fagiolo", "f a J - c l o"}, "fa.'dZc.lo"},
      {{"studiolo", "s t u d i c l o"}, "stu.di.'c.lo"},
      {{"idea", "i d E a"}, "i.'dE.a"},
      {{"divano", "d i v a n o"}, "di.'va.no"},
      {{"padovano", "p a d o v a n o"}, "pa.do.'va.no"},
      {{"postino", "p o s t i n o"}, "po.'sti.no"},
      {{"rovinano", "r o v i n a n o"}, "ro.'vi.na.no"},
      {{"abbinano", "a b b i n a n o"}, "ab.'bi.na.no"},
      {{"padrone", "p a d r o n e"}, "pa.'dro.ne"},
      {{"attrice", "a t t r i C e"}, "at.'tri.tSe"},
      {{"esprimo", "e s p r i m o"}, "e.'spri.mo"},
      {{"regime", "r e J i m e"}, "re.'dZi.me"},
      {{"fallace", "f a l l a C e"}, "fal.'la.tSe"},
  };
  for (const auto& c : cases) EXPECT_EQ(shown(c.word), c.shown) << c.word.letters;
}

// The category the later stages give a word decides between readings:
// verbs truncated after their n keep the penultimate (but not -ran), the
// homographs take their category's stress, and a conditional's -rei is
// no antepenultimate.
TEST_F(WordStage, TheWordsCategoryChoosesBetweenReadings) {
  const struct {
    Word word;
    const char* category;
    const char* shown;
  } cases[] = {
      {{"parlan", "p a r l a n"}, "verb", "'par.lan"},
      {{"parlan", "p a r l a n"}, "noun", "par.'lan"},
      {{"saran", "s a r a n"}, "verb", "sa.'ran"},
      {{"ancora", "a n k o r a"}, "undef", "aG.'ko.ra"},
      {{"ancora", "a n k o r a"}, "nounadj", "'aG.ko.ra"},
      {{"ancora", "a n k o r a"}, "verb", "'aG.ko.ra"},
      {{"seguito", "s e g w i t o"}, "undef", "'se.gwi.to"},
      {{"seguito", "s e g w i t o"}, "verb", "se.'gwi.to"},
      {{"abitino", "a b i t i n o"}, "verb", "'a.bi.ti.no"},
      {{"abitino", "a b i t i n o"}, "nounadj", "a.bi.'ti.no"},
      {{"leggere", "l E J J e r e"}, "verb", "'lEdZ.dZe.re"},
      {{"leggere", "l e J J E r e"}, "nounadj", "ledZ.'dZE.re"},
      {{"parlerei", "p a r l e r E i"}, "verb", "par.le.'rE.i"},
      {{"parlerei", "p a r l e r E i"}, "undef", "par.'le.re.i"},
  };
  for (const auto& c : cases) {
    fresh();
    lay({c.word});
    set_word(0, "category", c.category);
    steps(0);
    EXPECT_EQ(syllables(), c.shown) << c.word.letters << " as " << c.category;
  }
}

// A root whose rules choose a syllable it does not have (the stem of one
// syllable in parlo, two before the ending) is stressed on its first
// syllable rather than left without a stress.
TEST_F(WordStage, ARootWithoutTheChosenSyllableTakesItsFirst) {
  EXPECT_EQ(shown({"parlo", "p a r l o"}), "'par.lo");
  EXPECT_EQ(shown({"trovano", "t r c v a n o"}), "'trc.va.no");
}

// A word below the default stress level takes no stress and keeps its
// phones; a word of one syllable is never handed to the stress rules.
TEST_F(WordStage, ADestressedWordKeepsItsPhonesAndNoStress) {
  fresh();
  lay({{"bellezza", "b E l l e T T a"}});
  set_level(0, -1);
  steps(0);
  EXPECT_EQ(syllables(), "bEl.lets.tsa");
}

// The last root before the enclitics decides; the driver's root is the
// first after the proclitics and prefixes; a word with no root of its own
// takes its own edges as its root's. (The words are run as phonetic
// blocks, which skip the letter walk: the walk moves the root's edges on
// as it goes, and the edges the driver found are what is looked at here.)
TEST_F(WordStage, TheRootsEdgesAreTheCurrentWords) {
  fresh();
  lay({{"casa", "k a z a", "root:4"}, {"lostrano", "l o s t r a n o", "proclit:2 pre:2 root:4"},
       {"lo", "l o", "clit:2"}});
  set_global("spr_word", 1);
  steps(0);
  steps(1);
  EXPECT_EQ(ptr("root_beg"), after(9));
  EXPECT_EQ(ptr("root_end"), after(13));
  steps(2);
  EXPECT_EQ(ptr("root_beg"), start(2));
  EXPECT_EQ(ptr("root_end"), end(2));
}

// A word given phonetically after a word spelled: its own syllables take
// its digits, every one in a word of several (0 too), and the word before
// keeps its stress.
TEST_F(WordStage, APhoneticBlockAfterAWordTakesItsOwnStress) {
  fresh();
  lay({{"casa", "k a z a", "root:4"}, {"`[kaza]", "- - k a0 z a1 -"}});
  loop();
  EXPECT_EQ(syllables(), "'ka.za ka.'za");
  EXPECT_EQ(global("spr_word"), 0);
  // A word of one syllable: 1 keeps its value, 0 changes nothing, 2 is
  // written.
  const struct {
    const char* phones;
    const char* shown;
  } cases[] = {{"- - r e1 -", "'re"}, {"- - r e0 -", "'re"}, {"- - r e2 -", ",re"}};
  for (const auto& c : cases) {
    fresh();
    lay({{"`[re]", c.phones}});
    loop();
    EXPECT_EQ(syllables(), c.shown) << c.phones;
  }
}

// The affricates become their stop and fricative, both marked as the one
// sound; other phones stay as they are.
TEST_F(WordStage, TheAffricatesAreLaidOutAsTwoPhones) {
  fresh();
  lay({{"pizza", "p i T T a"}, {"gente", "J E n t e"}, {"cena", "C e n a"}, {"zero", "D E r o"}, {"mare", "m a r e"}});
  for (int w = 0; w < 5; ++w) {
    current(w);
    EXPECT_EQ(run_quietly("break_into_stanital_phones"), 0);
  }
  EXPECT_EQ(phones(), "p i t s t s a d Z E n t e t S e n a d z E r o m a r e");
  EXPECT_EQ(ghosts(),
            "undefined undefined +T +T +T +T undefined +J +J undefined undefined undefined undefined +C +C undefined "
            "undefined undefined +D +D undefined undefined undefined undefined undefined undefined undefined");
}

// n before a velar stop is the velar nasal, in any syllable and across
// words; an open e or o closes outside a stressed syllable.
TEST_F(WordStage, ThePhonesAreAdjustedToTheirContextAndStress) {
  const struct {
    Word word;
    const char* shown;
  } cases[] = {
      {{"banco", "b a n k o"}, "'baG.ko"},
      {{"bello", "b E l l o"}, "'bEl.lo"},
      {{"bellezza", "b E l l e T T a"}, "bel.'lets.tsa"},
      {{"porta", "p c r t a"}, "'pcr.ta"},
      {{"portare", "p c r t a r e"}, "por.'ta.re"},
      {{"anno", "a n n o"}, "'an.no"},
  };
  for (const auto& c : cases) EXPECT_EQ(shown(c.word), c.shown) << c.word.letters;
  fresh();
  lay({{"un", "u n"}, {"gatto", "g a t t o"}});
  loop();
  EXPECT_EQ(phones(), "u G g a t t o");
}

// A word of one consonant before a word that begins with a consonant
// gets the clitic vowel; before a vowel, at the chart's end, or as a word
// of a vowel or of two phones, it keeps its form.
TEST_F(WordStage, AWordOfOneConsonantGetsItsVowelBeforeAConsonant) {
  const struct {
    std::vector<Word> words;
    const char* phones;
  } cases[] = {
      {{{"d", "d"}, {"casa", "k a z a"}}, "d i k a z a"},
      {{{"d", "d"}, {"amico", "a m i k o"}}, "d a m i k o"},
      {{{"d", "d"}}, "d"},
      {{{"e", "e"}, {"casa", "k a z a"}}, "e k a z a"},
      {{{"in", "i n"}, {"casa", "k a z a"}}, "i n k a z a"},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.words);
    EXPECT_EQ(run("apply_ital_phnol_rules", ptr_cell(0, start(0)), ptr_cell(1, end(0))), 0);
    EXPECT_EQ(phones(), c.phones) << c.words[0].letters;
  }
}

// The mid vowel of a listed root: open or close by the word's category,
// written over the letter's span; a root the dictionaries lack fails and
// leaves the phones as they were.
TEST_F(WordStage, AListedRootsMidVowelFollowsTheCategory) {
  const struct {
    const char* rule;
    Word word;
    int letter;
    const char* category;
    int32_t result;
    const char* phones;
  } cases[] = {
      {"assign_homogr_E_e", {"legge", "l e J J e"}, 1, "verb", 0, "l E J J e"},
      {"assign_homogr_E_e", {"legge", "l E J J e"}, 1, "noun", 0, "l e J J e"},
      {"assign_homogr_E_e", {"affetto", "a f f e t t o"}, 3, "nounadj", 0, "a f f E t t o"},
      {"assign_homogr_E_e", {"pesche", "p e s k - e"}, 1, "undef", 0, "p E s k e"},
      {"assign_homogr_E_e", {"mele", "m e l e"}, 1, "noun", pvv::kRuleFailed, "m e l e"},
      {"assign_homogr_c_o", {"rosa", "r o z a"}, 1, "nounadj", 0, "r c z a"},
      {"assign_homogr_c_o", {"scopo", "s k c p o"}, 2, "verb", 0, "s k o p o"},
  };
  for (const auto& c : cases) {
    fresh();
    lay({c.word});
    set_word(0, "category", c.category);
    EXPECT_EQ(run(c.rule, ptr_cell(0, start(0)), ptr_cell(1, end(0)), ptr_cell(2, after(c.letter)),
                  ptr_cell(3, after(c.letter + 1))),
              c.result)
        << c.word.letters;
    EXPECT_EQ(phones(), c.phones) << c.word.letters;
  }
}

// With another language in force the hook does nothing.
TEST_F(WordStage, TheHookRunsOnlyInItalian) {
  fresh();
  lay({{"casa", "k a z a"}});
  set_global("curr_lang", 1);
  EXPECT_EQ(run_quietly("symbolic_rules"), 0);
  EXPECT_EQ(syllables(), "");
  set_global("curr_lang", 5);
  EXPECT_EQ(run_quietly("symbolic_rules"), 0);
  EXPECT_EQ(syllables(), "'ka.za");
}

}  // namespace
}  // namespace word_stage_test
