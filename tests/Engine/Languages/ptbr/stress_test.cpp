// The Portuguese syllables, word stress and mid-vowel lowering on prepared
// charts (one word, its phones laid as the letter rules would have made
// them): the rule, then the syllables, stress and phones read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/common/word_chart.h"

namespace stress_test {
namespace {

using Portuguese = program_test::Of<0x70000>;

using Word = program_test::LaidWord;

// One word at the chart's start.
class Stress : public program_test::WordChart {
 protected:
  Stress() : WordChart(Portuguese::kDialect) {}
  void lay(const Word& w) { lay_words({w}); }
  uint32_t start() const { return WordChart::start(0); }
  uint32_t end() const { return WordChart::end(0); }
  int run_on_word(const char* rule) { return run_quietly(rule, ptr_cell(0, start()), ptr_cell(1, end())); }
  void set_word(const char* field, const char* v) { WordChart::set_word(0, field, v); }
  void set_level(int16_t level) { WordChart::set_level(0, level); }
  int16_t level() const { return WordChart::level(0); }

  // Syllables, then stress, as the word stage runs them.
  void syllables_and_stress() {
    EXPECT_EQ(run_on_word("create_syllables"), 0);
    EXPECT_EQ(run_on_word("assign_stress"), 0);
  }
  // The k-th phone token's left edge.
  uint32_t phone_left(int k) const { return rvm::tok_left(chart_tokens("phone")[static_cast<std::size_t>(k)]); }
};

// Each vowel opens a syllable: the consonants that open a word all begin
// its first; between vowels one consonant opens the next syllable, a stop
// or fricative goes with a liquid after it (but t, d part from an l), and
// k or g with a w after it, a glide after a vowel closes its syllable, and of any other run the last
// consonant opens the next syllable; a silent letter makes no syllable.
TEST_F(Stress, EachVowelOpensTheSyllableItsOnsetAllows) {
  const struct {
    Word word;
    const char* shown;
  } cases[] = {
      {{"casa", "k a z a"}, "ka.za"},
      {{"prato", "p r a t u"}, "pra.tu"},
      {{"livro", "l i v r u"}, "li.vru"},
      {{"atlas", "a t l a s"}, "at.las"},
      {{"carta", "k a r t a"}, "kar.ta"},
      {{"saia", "s a y a"}, "say.a"},
      {{"hotel", "- o t E w"}, "o.tEw"},
      {{"pneu", "p n e w"}, "pnew"},
      {{"obter", "o b t e r"}, "ob.ter"},
      {{"constrói", "k o~ - s t r c y"}, "ko~s.trcy"},
      {{"poeta", "p o e t a"}, "po.e.ta"},
      // The w of gu and qu goes with its stop, after a vowel or a nasal
      // vowel's glide alike.
      {{"água", "a g w a"}, "a.gwa"},
      {{"enquanto", "e~ M k w a~ M t u"}, "e~M.kwa~M.tu"},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.word);
    EXPECT_EQ(run_on_word("create_syllables"), 0);
    EXPECT_EQ(run_on_word("insert_zero_sylls"), 0);
    EXPECT_EQ(syllables(), c.shown) << c.word.letters;
  }
  EXPECT_EQ(global("num_sylls"), 3);
  EXPECT_EQ(global("word_syll_count"), 3);
  // A stressed suffix's two syllables are no part of the root's count.
  fresh();
  lay({"poeta", "p o e t a"});
  set_global("suffix_found", 1);
  EXPECT_EQ(run_on_word("create_syllables"), 0);
  EXPECT_EQ(global("num_sylls"), 3);
  EXPECT_EQ(global("word_syll_count"), 1);
}

// The root's stress: a written accent, a falling diphthong before s, the
// endings that keep the penultimate (-a, -e, -o, -en, each with an s, -am,
// -em; not the o of a nasal diphthong), the listed loanwords; any other
// root ends stressed. A long word's
// first syllable takes secondary stress when three syllables or more lie
// before the primary; a word of one syllable is stressed unless it is a
// function word.
TEST_F(Stress, TheRootsLettersPlaceTheStress) {
  const struct {
    Word word;
    const char* shown;
    int index;
  } cases[] = {
      {{"casa", "k a z a"}, "'ka.za", 0},
      {{"livros", "l i v r u s"}, "'li.vrus", 0},
      {{"homens", "- o m e~ - s"}, "'o.me~s", 0},
      {{"falam", "f a l a~ W"}, "'fa.la~W", 0},
      {{"papel", "p a p E w"}, "pa.'pEw", 1},
      {{"feliz", "f e l i s"}, "fe.'lis", 1},
      {{"jabuti", "Z a b u C i"}, "Za.bu.'Ci", 2},
      {{"café", "k a f E"}, "ka.'fE", 1},
      {{"táxi", "t a k+s i"}, "'tak.si", 0},
      {{"lâmpada", "l a~ - p a d a"}, "'la~.pa.da", 0},
      {{"animais", "a n i m a y s"}, "a.ni.'mays", 2},
      {{"coração", "k o r a s a~ W"}, "ko.ra.'sa~W", 2},
      {{"órgão", "c r g a~ W"}, "'cr.ga~W", 0},
      {{"hacker", "- a k - e r"}, "'a.ker", 0},
      {{"universidade", "u n i v e r s i d a d i"}, ",u.ni.ver.si.'da.di", 4},
      {{"americano", "a m e r i k a n u"}, ",a.me.ri.'ka.nu", 3},
      {{"brasileiro", "b r a z i l e y r u"}, "bra.zi.'ley.ru", 2},
      {{"mar", "m a r"}, "'mar", 0},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.word);
    syllables_and_stress();
    EXPECT_EQ(syllables(), c.shown) << c.word.letters;
    EXPECT_EQ(global("stress_syll_index"), c.index) << c.word.letters;
  }
  // A function word of one syllable takes none.
  fresh();
  lay({"de", "C i"});
  set_level(-1);
  syllables_and_stress();
  EXPECT_EQ(syllables(), "Ci");
}

// A stressed suffix takes the primary stress on the word's penultimate; the
// root then takes secondary stress in a word of four syllables or more,
// unless its final accent was restored, and none in a shorter word.
// A root that ends inside a syllable ends with its last vowel's.
TEST_F(Stress, AStressedSuffixLeavesTheRootSecondaryStressInALongWord) {
  const struct {
    Word word;
    int16_t restored;
    const char* shown;
  } cases[] = {
      {{"rapidamente", "R a p i d a m e - t i", "root:6 suf:5"}, 0, "Ra.,pi.da.'me.ti"},
      {{"rapidamente", "R a p i d a m e - t i", "root:6 suf:5"}, 3, "Ra.,pi.da.'me.ti"},
      {{"cafezinho", "k a f E z i N - u", "root:4 suf:5"}, 1, "ka.fE.'zi.Nu"},
      {{"cafezinho", "k a f E z i N - u", "root:4 suf:5"}, 0, ",ka.fE.'zi.Nu"},
      {{"cafezinho", "k a f E z i N - u", "root:5 suf:4"}, 0, "ka.,fE.'zi.Nu"},
      {{"casinha", "k a z i N - a", "root:3 suf:4"}, 0, "ka.'zi.Na"},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.word);
    set_global("suffix_found", 1);
    // The start stores which restored accent is the final one.
    EXPECT_EQ(global("stress_pos_final"), 1);
    set_global("restored_accent_pos", c.restored);
    syllables_and_stress();
    EXPECT_EQ(syllables(), c.shown) << c.word.letters;
  }
}

// The dictionary's mark stresses its vowel once, whatever the letters say;
// with no mark the rule fails and writes nothing.
TEST_F(Stress, TheDictionarysMarkStressesItsVowel) {
  lay({"fórum", "f c r u~ -"});
  EXPECT_EQ(run_on_word("create_syllables"), 0);
  EXPECT_NE(run_quietly("dict_assigned_stress", ptr_cell(0, start())), 0);
  EXPECT_TRUE(chart_tokens("syllable").empty());
  set_ptr("dict_stress_pos", phone_left(3));
  set_global("root_found", 1);
  EXPECT_EQ(run_on_word("assign_stress"), 0);
  EXPECT_EQ(syllables(), "fc.'ru~");
  EXPECT_EQ(ptr("dict_stress_pos"), 0u);
  EXPECT_EQ(global("stress_syll_index"), 1);
}

// The user's phonetic input stresses each syllable as its vowel was given:
// no stress given reads 0 (the phone keeps its own value), and a syllable
// without a vowel takes 0, not the stress of the vowel before it.
TEST_F(Stress, TheUsersStressGoesToItsOwnSyllableOnly) {
  lay({"iaks", "i-1 a2 k s"});
  insert_short("syllable", start(), after(1), 9);
  insert_short("syllable", after(1), after(2), 9);
  insert_short("syllable", after(2), end(), 9);
  set_global("user_phon_word", 1);
  EXPECT_EQ(run_on_word("assign_stress"), 0);
  std::vector<int> values;
  for (uint32_t s : chart_tokens("syllable")) values.push_back(token_field(s, "syllable", "name"));
  EXPECT_EQ(values, (std::vector<int>{0, 2, 0}));
  EXPECT_EQ(token_field(chart_tokens("phone").front(), "phone", "stress"), -1);
}

// As the word's steps leave them, a block's syllables are only boundaries
// on the syllable stream: each still gets its token with its vowel's
// stress (with none the block's phones were timed at nothing).
TEST_F(Stress, TheUsersStressMakesTheSyllablesTheSyllableRulesBounded) {
  lay({"kaza", "k a1 z a0"});
  EXPECT_EQ(run_on_word("create_syllables"), 0);
  EXPECT_TRUE(chart_tokens("syllable").empty());
  set_global("user_phon_word", 1);
  EXPECT_EQ(run_on_word("assign_stress"), 0);
  std::vector<int> values;
  for (uint32_t s : chart_tokens("syllable")) values.push_back(token_field(s, "syllable", "name"));
  EXPECT_EQ(values, (std::vector<int>{1, 0}));
}

// A token may be read as a word when its first letters may begin one (a
// consonant before a vowel, ch, an obstruent before r or l but dl) and
// its last letters may end one (a consonant after a vowel, ns); three
// consonants never may. Capitals read as their small letters.
TEST_F(Stress, LegalClustersBeginAndEndAWord) {
  const struct {
    const char* letters;
    bool initial, final;
  } cases[] = {
      {"PRA", true, false}, {"bla", true, false}, {"CHU", true, false}, {"dla", false, false},
      {"str", false, false}, {"spa", false, false}, {"bens", true, true}, {"mar", true, true},
      {"PST", false, false}, {"alt", false, false},
  };
  for (const auto& c : cases) {
    fresh();
    lay({c.letters, ""});
    EXPECT_EQ(run_quietly("por_legal_initial_cons", ptr_cell(0, start())) == 0, c.initial) << c.letters;
    EXPECT_EQ(run_quietly("por_legal_final_cons", ptr_cell(0, end())) == 0, c.final) << c.letters;
    EXPECT_EQ(run_quietly("legal_initial_consonants", ptr_cell(0, start())), 0);
  }
}

// The stressed close e or o of a word no dictionary pronounced opens by
// its letters, its syllable count and the word lists; verbs by their own
// test; an accented, a diphthong's or an unstressed vowel never changes.
TEST_F(Stress, TheStressedMidVowelOpensWhereTheWordAsks) {
  const struct {
    Word word;
    const char* category;
    const char* shown;
  } cases[] = {
      {{"janela", "Z a n e l a"}, "", "Z a n E l a"},
      {{"estrela", "e s t r e l a"}, "", "e s t r e l a"},
      {{"mesa", "m e z a"}, "", "m e z a"},
      {{"festa", "f e s t a"}, "", "f E s t a"},
      {{"certeza", "s e r t e z a"}, "", "s e r t e z a"},
      {{"planeta", "p l a n e t a"}, "", "p l a n E t a"},
      {{"casa", "k a z a"}, "", "k a z a"},
      {{"papel", "p a p e L"}, "", "p a p E L"},
      {{"nota", "n o t a"}, "", "n c t a"},
      {{"bola", "b o l a"}, "", "b c l a"},
      {{"bolo", "b o l u"}, "", "b o l u"},
      {{"pipoca", "p i p o k a"}, "", "p i p c k a"},
      {{"escola", "e s k o l a"}, "", "e s k c l a"},
      {{"feira", "f e y r a"}, "", "f e y r a"},
      {{"fome", "f o m i"}, "", "f o m i"},
      {{"você", "v o s e"}, "", "v o s e"},
      {{"leva", "l e v a"}, "verb", "l E v a"},
      {{"fecha", "f e S - a"}, "verb", "f e S a"},
      {{"fecha", "f e S - a"}, "", "f E S a"},
      {{"gosta", "g o s t a"}, "verb", "g c s t a"},
      {{"corro", "k o R - u"}, "verb", "k o R u"},
      {{"comer", "k o m e r"}, "verb", "k o m e r"},
      // The preterites of fazer, ter and estar keep their e close; other
      // forms of the same shape open it.
      {{"fez", "f e s"}, "verb", "f e s"},
      {{"teve", "t e v i"}, "verb", "t e v i"},
      {{"esteve", "e s t e v i"}, "verb", "e s t e v i"},
      {{"deve", "d e v i"}, "verb", "d E v i"},
      // A listed root of two syllables keeps its e close where the stem it
      // shares with another word opens.
      {{"pedro", "p e d r u"}, "", "p e d r u"},
      {{"pedra", "p e d r a"}, "", "p E d r a"},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.word);
    if (*c.category != 0) set_word("category", c.category);
    syllables_and_stress();
    // The stem ends before a final a or o.
    const std::string& l = c.word.letters;
    const bool final_vowel = l.back() == 'a' || l.back() == 'o';
    const uint32_t stem_end = final_vowel ? after(static_cast<int>(narrow(l).size()) - 1) : end();
    EXPECT_EQ(run_quietly("mid_vowel_lowering", ptr_cell(0, start()), ptr_cell(1, stem_end), ptr_cell(2, end()),
                          ptr_cell(3, end())),
              0);
    EXPECT_EQ(phones(), c.shown) << c.word.letters;
  }
  // A plural opens the o of a listed stem that its singular keeps close.
  for (const char* letters : {"ovo", "ovos"}) {
    fresh();
    const bool plural = std::string(letters) == "ovos";
    lay({letters, plural ? "o v u s" : "o v u"});
    syllables_and_stress();
    EXPECT_EQ(run_quietly("mid_vowel_lowering", ptr_cell(0, start()), ptr_cell(1, after(2)), ptr_cell(2, after(3)),
                          ptr_cell(3, end())),
              0);
    EXPECT_EQ(phones(), plural ? "c v u s" : "o v u") << letters;
  }
  // A dictionary's word keeps its vowels.
  fresh();
  lay({"janela", "Z a n e l a"});
  syllables_and_stress();
  set_global("root_found", 1);
  EXPECT_EQ(run_quietly("mid_vowel_lowering", ptr_cell(0, start()), ptr_cell(1, after(5)), ptr_cell(2, end()),
                        ptr_cell(3, end())),
            0);
  EXPECT_EQ(phones(), "Z a n e l a");
}

// The word's stress level changes unless the user's annotation gave it; a
// null word changes nothing.
TEST_F(Stress, AnAnnotatedStressLevelStays) {
  const struct {
    const char* annot;
    int level;
  } cases[] = {{"none", 3}, {"acc", 3}, {"marked", 3}, {"str", 1}, {"str_acc", 1}};
  for (const auto& c : cases) {
    fresh();
    lay({"casa", "k a z a"});
    set_level(1);
    set_word("annot", c.annot);
    EXPECT_EQ(run_quietly("mark_word_stress", ptr_cell(0, start()), short_cell(1, 3)), 0);
    EXPECT_EQ(level(), c.level) << c.annot;
  }
  EXPECT_EQ(run_quietly("mark_word_stress", ptr_cell(0, 0), short_cell(1, 3)), 0);
}

}  // namespace
}  // namespace stress_test
