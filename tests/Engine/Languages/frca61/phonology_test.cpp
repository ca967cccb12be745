// The Canadian phonology of a word, after the French pass: affrication of t
// and d, vowel length, laxing, the high vowels marked to go unsaid, long
// vowels shortened at the word's end, the Canadian elision and schwa
// branches of the French bodies (beside the French reading of the same
// chart), and the stem's a made the back A. The words get their phones
// from a prepared chart, so that each case shows the pass apart from the
// letter rules.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace phonology_test {
namespace {

using Canadian = program_test::Of<0x30001>;
using French = program_test::Of<0x30000>;

// A chart of words with their phones, then the phonology pass as the text
// stage runs it. A phone is written by name, "+" after it a liaison
// consonant, "!" a schwa that stays; the answer writes ":" after a long
// vowel and "-" after a vowel marked to go unsaid, " / " between words.
template <class Program>
class PhonologyChart : public frfr61_test::WordChartOf<Program> {
 protected:
  using Chart = frfr61_test::WordChartOf<Program>;
  using Chart::end;
  using Chart::start;
  using Chart::token;
  using Chart::words_;

  std::string pass(const std::string& words, const std::vector<std::string>& phones, int16_t stress = 0) {
    this->fresh();
    this->lay(words);
    for (int w = 0; w < static_cast<int>(words_.size()); ++w) {
      this->set_stress(w, w < static_cast<int>(stresses.size()) ? stresses[w] : stress);
      if (w < static_cast<int>(phones.size())) put_phones(w, phones[w]);
    }
    testing::internal::CaptureStderr();
    this->run("fren_phnol_rules", this->short_cell(0, 0), this->ptr_cell(1, rvm::chart(this->in_)->start_mark),
              this->ptr_cell(2, 0));
    testing::internal::GetCapturedStderr();
    std::string out;
    for (uint32_t w : this->chart_tokens("word")) out += (out.empty() ? "" : " / ") + said(w);
    return out;
  }
  // Lays word w's phones, then marks its liaison consonants and the
  // schwas that stay.
  void put_phones(int w, const std::string& layout) {
    std::vector<uint8_t> names;
    std::string marks;
    std::istringstream in(layout);
    for (std::string p; in >> p;) {
      const char last = p.size() > 1 ? p.back() : 0;
      marks += last == '+' || last == '!' ? last : ' ';
      if (marks.back() != ' ') p.pop_back();
      names.push_back(static_cast<uint8_t>(this->value("phone", "name", p.c_str())));
    }
    if (names.empty()) return;
    this->insert("phone", start(w), end(w), names);
    rvm::LangScope scope(this->program_->lang);
    const std::vector<uint32_t> laid = this->tokens_over(token(w), "phone");
    for (std::size_t k = 0; k < laid.size() && k < marks.size(); ++k)
      if (marks[k] != ' ') set(laid[k], "special", marks[k] == '+' ? "liaison" : "nondel");
  }
  void set(uint32_t t, const char* field, const char* v) {
    const rvm_stream_decl& d = this->streams()[this->stream("phone")];
    rvm::tok_data(t)[d.field_offsets[rvm::field_number(this->manifest(), "phone", field)]] =
        static_cast<unsigned char>(this->value("phone", field, v));
  }
  // A word's phones as the answer writes them.
  std::string said(uint32_t word) const {
    const bool has_length = rvm::field_number(this->manifest(), "phone", "length") >= 0;
    std::string out;
    for (uint32_t p : this->tokens_over(word, "phone")) {
      out += (out.empty() ? "" : " ") + this->token_value(p, "phone", "name");
      if (has_length && this->token_value(p, "phone", "length") == "long") out += ':';
      if (this->token_value(p, "phone", "diaph_ghost") == "+0") out += '-';
    }
    return out;
  }
  std::vector<int16_t> stresses;
};

using CanadianPhonology = PhonologyChart<Canadian>;
using FrenchPhonology = PhonologyChart<French>;

struct Case {
  const char* words;
  std::vector<std::string> phones;
  const char* said;
};

TEST_F(CanadianPhonology, TAndDAffricateBeforeHighFrontVowelsAndGlides) {
  const Case cases[] = {
      {"tu/pro:subj dis/verb", {"t y", "d i"}, "T y / D i"},
      {"partie/nounadj:noun", {"p a r t i"}, "p a r T i"},
      // before the glides; not before u, nor after the vowel.
      {"tiens/verb dieu/nounadj:noun", {"t j E~", "d j eu"}, "T j E~ / D j eu"},
      {"tout/adv", {"t u"}, "t u"},
      {"site/nounadj:noun", {"s i t"}, "s I t"},
      // across the word's end a t only before a pronoun, a d never.
      {"vite/adv il/pro:subj", {"v i t", "i l"}, "v I T / I l"},
      {"vite/adv ici/adv", {"v i t", "i s i"}, "v I t / i s i"},
      {"grand/nounadj:adj il/pro:subj", {"g r a~ d", "i l"}, "g r a~: d / I l"},
  };
  for (const Case& c : cases) EXPECT_EQ(pass(c.words, c.phones), c.said) << c.words;
}

TEST_F(CanadianPhonology, VowelLength) {
  const Case cases[] = {
      // before a final r, v, z or Z (and v r); not when the word goes on.
      {"rire/verb", {"r i r"}, "r i: r"},
      {"vive/nounadj:adj", {"v i v"}, "v i: v"},
      {"rouge/nounadj:adj", {"r u Z"}, "r u: Z"},
      {"ruse/nounadj:noun", {"r y z"}, "r y: z"},
      {"vivre/verb", {"v i v r"}, "v i: v r"},
      {"rivage/nounadj:noun", {"r i v a Z"}, "r i v a: Z"},
      // the nasal vowels, o and eu in the last two syllables; not with two
      // syllables after them.
      {"bande/nounadj:noun", {"b a~ d"}, "b a~: d"},
      {"rose/nounadj:noun", {"r o z"}, "r o: z"},
      {"jeûne/nounadj:noun", {"Z eu n"}, "Z eu: n"},
      {"opéra/nounadj:noun", {"o p e r a"}, "o p e r a"},
      // the a: the back A before r or z and at the word's end, but for the
      // listed stems; after w only before z or r.
      {"part/nounadj:noun", {"p a r"}, "p A: r"},
      {"Canada/nounadj:proper", {"k a n a d a"}, "k a n a d A"},
      {"papa/nounadj:noun", {"p a p a"}, "p a p a"},
      {"jazz/nounadj:noun", {"Z a z"}, "Z a z"},
      {"boire/verb", {"b w a r"}, "b w A: r"},
      {"moi/pro", {"m w a"}, "m w a"},
      {"cave/nounadj:noun", {"k a v"}, "k a: v"},
      // the open o before r, z or Z, with a syllable after it; not in the
      // listed stems.
      {"encore/adv", {"a~ k c r"}, "a~: k c: r"},
      {"sport/nounadj:noun", {"s p c r"}, "s p c r"},
  };
  for (const Case& c : cases) EXPECT_EQ(pass(c.words, c.phones), c.said) << c.words;
  // A destressed word keeps its vowels as they are.
  stresses = {-1};
  EXPECT_EQ(pass("car/conj", {"k a r"}), "k a r");
}

TEST_F(CanadianPhonology, ALongVowelAtTheWordsEndIsSaidShort) {
  const Case cases[] = {
      {"mot/nounadj:noun", {"m o"}, "m o"},
      {"banc/nounadj:noun", {"b a~"}, "b a~"},
      // o before a final schwa that stays.
      {"lot/nounadj:noun", {"l o x!"}, "l o x"},
      // before a liaison consonant that stays; not before two consonants.
      {"gros/nounadj:prenom ami/nounadj:noun", {"g r o z+", "a m i"}, "g r o z / a m i"},
      {"monde/nounadj:noun", {"m o~ d"}, "m o~: d"},
  };
  for (const Case& c : cases) EXPECT_EQ(pass(c.words, c.phones), c.said) << c.words;
}

TEST_F(CanadianPhonology, HighVowelsLaxInAClosedFinalSyllable) {
  const Case cases[] = {
      {"petite/nounadj:adj", {"p x t i t"}, "p x T I t"},
      {"jupe/nounadj:noun", {"Z y p"}, "Z Y p"},
      {"poule/nounadj:noun", {"p u l"}, "p U l"},
      {"cuisse/nounadj:noun", {"k H i s"}, "k H I s"},
      {"famille/nounadj:noun", {"f a m i j"}, "f a m I j"},
      // an open syllable, a vowel after the consonants, a liaison
      // consonant, or a vowel made long first keep it tense.
      {"midi/nounadj:noun", {"m i d i"}, "m i D i"},
      {"pitié/nounadj:noun", {"p i t j e"}, "p i- T j e"},
      {"petit/nounadj:prenom ami/nounadj:noun", {"p x t i t+", "a m i"}, "p x T i t / a m i"},
      {"lire/verb", {"l i r"}, "l i: r"},
  };
  for (const Case& c : cases) EXPECT_EQ(pass(c.words, c.phones), c.said) << c.words;
}

TEST_F(CanadianPhonology, HighVowelsBetweenVoicelessConsonantsAreMarked) {
  const Case cases[] = {
      {"difficile/nounadj:adj", {"d i f i s i l"}, "D i f i- s I l"},
      {"physique/nounadj:noun", {"f i z i k"}, "f i- z I k"},
      {"tissu/nounadj:noun", {"t i s y"}, "T i- s y"},
      {"pucelle/nounadj:noun", {"p y s E l"}, "p y- s E l"},
      // voiced neighbours, a vowel that is not high, a closed final
      // syllable: no mark.
      {"musique/nounadj:noun", {"m y z i k"}, "m y z I k"},
      {"pâté/nounadj:noun", {"p A t e"}, "p A: t e"},
      {"bus/nounadj:noun", {"b y s"}, "b Y s"},
  };
  for (const Case& c : cases) EXPECT_EQ(pass(c.words, c.phones), c.said) << c.words;
}

// The French program runs none of it: the same charts keep their phones.
TEST_F(FrenchPhonology, FranceHasNoAffricatesLengthOrLaxing) {
  const Case cases[] = {
      {"tu/pro:subj dis/verb", {"t y", "d i"}, "t y / d i"},
      {"vite/adv il/pro:subj", {"v i t", "i l"}, "v i t / i l"},
      {"petite/nounadj:adj", {"p x t i t"}, "p x t i t"},
      {"rire/verb", {"r i r"}, "r i r"},
      {"part/nounadj:noun", {"p a r"}, "p a r"},
      {"pitié/nounadj:noun", {"p i t j e"}, "p i t j e"},
  };
  for (const Case& c : cases) EXPECT_EQ(pass(c.words, c.phones), c.said) << c.words;
}

// A phonetic block's word is looked at for its first vowel's length only:
// no affrication, no laxing.
TEST_F(CanadianPhonology, APhoneticWordGetsOnlyItsFirstVowelsLength) {
  fresh();
  lay("rotit/nounadj:noun");
  put_phones(0, "r o t i t");
  set_ptr("cur_word_start", start(0));
  set_ptr("cur_word_end", end(0));
  set_global("word_is_spr", 1);
  testing::internal::CaptureStderr();
  run("pre_syll_phonology", short_cell(0, 0));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(said(token(0)), "r o: t i t");
  set_global("word_is_spr", 0);
  EXPECT_EQ(pass("rotit/nounadj:noun", {"r o t i t"}), "r o: T I t");
}

// The per-word pass runs affrication, the vowel pass and the vowel pass's
// steps straight in its own frame; the rules of the two passes, calling
// each step as a rule, leave the same phones on a word the French steps
// before them do not change.
TEST_F(CanadianPhonology, TheWordPassSaysWhatItsRulesSay) {
  const struct {
    const char *words, *phones;
  } cases[] = {
      {"tu/pro:subj", "t y"},         {"partie/nounadj:noun", "p a r t i"}, {"rire/verb", "r i r"},
      {"vivre/verb", "v i v r"},      {"rouge/nounadj:adj", "r u Z"},       {"bande/nounadj:noun", "b a~ d"},
      {"part/nounadj:noun", "p a r"}, {"Canada/nounadj:proper", "k a n a d a"}, {"boire/verb", "b w a r"},
      {"encore/adv", "a~ k c r"},     {"site/nounadj:noun", "s i t"},       {"jupe/nounadj:noun", "Z y p"},
      {"monde/nounadj:noun", "m o~ d"}, {"physique/nounadj:noun", "f i z i k"}, {"tiens/verb", "t j E~"},
      {"pitié/nounadj:noun", "p i t j e"},
  };
  const auto word_after = [&](const auto& c, std::initializer_list<const char*> rules) {
    fresh();
    lay(c.words);
    put_phones(0, c.phones);
    set_ptr("cur_word_start", start(0));
    set_ptr("cur_word_end", end(0));
    set_global("word_is_spr", 0);
    testing::internal::CaptureStderr();
    for (const char* rule : rules) run(rule, short_cell(0, 0));
    testing::internal::GetCapturedStderr();
    return said(token(0));
  };
  for (const auto& c : cases) {
    const std::string straight = word_after(c, {"pre_syll_phonology"});
    EXPECT_EQ(straight, word_after(c, {"assign_canfren_affricates", "canfren_phon_rules"})) << c.words;
    EXPECT_NE(straight, c.phones) << c.words << " (a word the passes change)";
  }
}

// Both programs on the same charts: the Canadian schwa deletion takes only
// the root's last schwa and keeps it between two words written apart, the
// French one searches the word; the French words get no Canadian phonology.
struct BothCase {
  const char* words;
  std::vector<std::string> phones;
  const char* canada;
  const char* france;
};
const BothCase kSchwa[] = {
    {"samedi/nounadj:noun", {"s a m x d i"}, "s a m x D i", "s a m d i"},
    {"grande/nounadj:adj école/nounadj:noun", {"g r a~ d x", "e k c l"}, "g r a~: d / e k c l", "g r a~ d / e k c l"},
    // a glide before the schwa counts as the one consonant after a vowel.
    {"paye/verb vite/adv", {"p E j x", "v i t"}, "p E j / v I t", "p E j x / v i t"},
    // a consonant and a liquid keep it before a liquid (quatre livres).
    {"quatre/nounadj:0:num livres/nounadj:noun", {"k a t r x", "l i v r"}, "k a t r x / l i: v r",
     "k a t r x / l i v r"},
    // before a short word: kept where a blank stands between them, or in
    // a name of two words; dropped where the two are written joined.
    {"porte/nounadj:noun bleue/nounadj:adj", {"p c r t x", "b l eu"}, "p c r t x / b l eu", "p c r t x / b l eu"},
    {"porte/nounadj:noun^(-)^clé/nounadj:noun", {"p c r t x", "k l e"}, "p c r t / k l e", "p c r t x / k l e"},
    {"Marthe/nounadj:proper Roy/nounadj:proper", {"m a r t x", "r w a"}, "m a r t x / r w a", "m a r t x / r w a"},
    // a final schwa before a liaison consonant that stays goes only after
    // a vowel or one consonant after a vowel.
    {"pommes/nounadj:noun:0:pl anglaises/nounadj:adj", {"p c m x z+", "a~ g l E z"}, "p c m z / a~: g l E: z",
     "p c m z / a~ g l E z"},
    {"arbres/nounadj:noun:0:pl anglais/nounadj:adj", {"a r b r x z+", "a~ g l E"}, "a r b r x z / a~: g l E",
     "a r b r x z / a~ g l E"},
};

TEST_F(CanadianPhonology, SchwaDeletionInCanada) {
  for (const BothCase& c : kSchwa) EXPECT_EQ(pass(c.words, c.phones, 1), c.canada) << c.words;
}
TEST_F(FrenchPhonology, SchwaDeletionInFranceOnTheSameCharts) {
  for (const BothCase& c : kSchwa) EXPECT_EQ(pass(c.words, c.phones, 1), c.france) << c.words;
}

// A word the letter walk has converted: each letter group with its phones
// ("ss=s": the letters ss said s; "oi=w,a": oi said w a), the word's and
// its root's edges set as the word stage sets them.
template <class Program>
class LetterChart : public frfr61_test::WordChartOf<Program> {
 protected:
  using Chart = frfr61_test::WordChartOf<Program>;
  using Chart::after;

  // Lays the word; answers where each group starts (and the word's end).
  std::vector<int> lay_groups(const std::string& groups) {
    this->fresh();
    std::string word;
    std::vector<std::pair<std::string, std::string>> parts;
    std::istringstream in(groups);
    for (std::string g; in >> g;) {
      const std::size_t eq = g.find('=');
      parts.push_back({g.substr(0, eq), g.substr(eq + 1)});
      word += parts.back().first;
    }
    this->lay(word);
    std::vector<int> at{0};
    for (const auto& [letters, phones] : parts) {
      std::vector<uint8_t> one;
      std::istringstream ph(phones);
      for (std::string p; std::getline(ph, p, ',');)
        if (!p.empty()) one.push_back(static_cast<uint8_t>(this->value("phone", "name", p.c_str())));
      const int next = at.back() + static_cast<int>(frfr61_test::cp1252(letters).size());
      if (!one.empty()) this->insert("phone", after(at.back()), after(next), one);
      at.push_back(next);
    }
    for (const char* g : {"cur_word_start", "root_start"}) this->set_ptr(g, this->start(0));
    for (const char* g : {"cur_word_end", "root_end"}) this->set_ptr(g, this->end(0));
    return at;
  }
  // The chart's phones, ":" after a long one.
  std::string phones() const {
    const bool has_length = rvm::field_number(this->manifest(), "phone", "length") >= 0;
    std::string out;
    for (uint32_t p : this->chart_tokens("phone"))
      out += (out.empty() ? "" : " ") + this->token_value(p, "phone", "name") +
             (has_length && this->token_value(p, "phone", "length") == "long" ? ":" : "");
    return out;
  }
};

class StemA : public LetterChart<Canadian> {
 protected:
  std::string a_to_A(const std::string& groups) {
    lay_groups(groups);
    const bool changed = run_quietly("a_to_A_in_stems") == 0;
    return (changed ? "" : "unchanged: ") + phones();
  }
};

TEST_F(StemA, TheStemsAIsTheBackABeforeItsConsonantsAndAnEnding) {
  // a doubled s or a gn after it; a listed stem.
  EXPECT_EQ(a_to_A("p=p a=a ss=s er=e"), "p A: s e");
  EXPECT_EQ(a_to_A("t=t a=a ss=s e=x"), "t A: s x");
  EXPECT_EQ(a_to_A("g=g a=a gn=nj er=e"), "g A: nj e");
  EXPECT_EQ(a_to_A("s=s a=a b=b l=l e=x"), "s A: b l x");
  // before -able the a of a listed stem ahead of it.
  EXPECT_EQ(a_to_A("c=k a=a p=p a=a b=b l=l e=x"), "k A: p a b l x");
  EXPECT_EQ(a_to_A("in=E~ c=k a=a p=p a=a b=b l=l e=x"), "unchanged: E~ k a p a b l x");
  // a stem kept front, an ending not of the list, no a at all.
  EXPECT_EQ(a_to_A("e=E s=s p=p a=a gn=nj e=x"), "unchanged: E s p a nj x");
  EXPECT_EQ(a_to_A("p=p a=a ss=s i=i f=f"), "unchanged: p a s i f");
  EXPECT_EQ(a_to_A("v=v i=i t=t e=x"), "unchanged: v i t x");
}

// The mid vowels: France closes the open E before a syllable with a close
// front vowel, Canada keeps it; both close oe in an open final syllable and
// the open o of an o letter there (the mid vowel's group given).
struct MidCase {
  const char* groups;
  int vowel;  // the group of the vowel
  const char* canada;
  const char* france;
};
const MidCase kMid[] = {
    {"b=b ê=E t=t i=i s=z e=", 1, "b E t i z", "b e t i z"},
    {"p=p eu=oe", 1, "p eu", "p eu"},
    {"j=Z eu=oe n=n e=", 1, "Z oe n", "Z oe n"},
    {"p=p o=c t=", 1, "p o", "p o"},
    {"c=k o=c l=l", 1, "k c l", "k c l"},
};
template <class Program>
class MidVowels : public LetterChart<Program> {
 protected:
  std::string alternate(const MidCase& c) {
    const std::vector<int> at = this->lay_groups(c.groups);
    this->run_quietly("mid_vowel_alternations", this->ptr_cell(0, this->after(at[c.vowel])),
                      this->ptr_cell(1, this->after(at[c.vowel + 1])));
    return this->phones();
  }
};
using CanadianMidVowels = MidVowels<Canadian>;
using FrenchMidVowels = MidVowels<French>;
TEST_F(CanadianMidVowels, CanadaSkipsTheClosingOfTheOpenE) {
  for (const MidCase& c : kMid) EXPECT_EQ(alternate(c), c.canada) << c.groups;
}
TEST_F(FrenchMidVowels, FranceClosesItOnTheSameWords) {
  for (const MidCase& c : kMid) EXPECT_EQ(alternate(c), c.france) << c.groups;
}

// A particle loses its vowel unless the consonant before it is said like
// the next word's first sound; Canada compares that consonant alone,
// France every consonant the particle keeps.
template <class Program>
class Particle : public PhonologyChart<Program> {
 protected:
  std::string elide(const char* particle) {
    this->fresh();
    this->lay("tu/pro:subj ne/part:ne nies/verb");
    this->put_phones(0, "t y");
    this->put_phones(1, particle);
    this->put_phones(2, "n i");
    this->set_field(1, "clitic", "possi");
    this->set_stress(1, -1);
    testing::internal::CaptureStderr();
    this->run("fren_phnol_rules", this->short_cell(0, 0), this->ptr_cell(1, rvm::chart(this->in_)->start_mark),
              this->ptr_cell(2, 0));
    testing::internal::GetCapturedStderr();
    return this->said(this->token(1));
  }
};
using CanadianParticle = Particle<Canadian>;
using FrenchParticle = Particle<French>;
TEST_F(CanadianParticle, OnlyTheConsonantBeforeTheVowelIsCompared) {
  EXPECT_EQ(elide("n x!"), "n x");
  EXPECT_EQ(elide("n j x!"), "n j");
  EXPECT_EQ(elide("j n x!"), "j n x");
  // A particle without its vowel (dropped by an earlier walk) keeps its
  // consonant: only a vowel is elided.
  EXPECT_EQ(elide("n"), "n");
  EXPECT_EQ(elide("j n"), "j n");
}
TEST_F(FrenchParticle, EveryConsonantKeptIsCompared) {
  EXPECT_EQ(elide("n x!"), "n x");
  EXPECT_EQ(elide("n j x!"), "n j x");
  EXPECT_EQ(elide("j n x!"), "j n x");
  EXPECT_EQ(elide("n"), "n");
}

// Through the sentence loop: the text module walks the last word of a
// pass again once the word after it has come, and de, whose schwa the
// first walk had dropped, lost its d too before a t or a d after a vowel
// (le prix de trois said le prix trois).
TEST_F(CanadianParticle, DeKeepsItsConsonantWhenWalkedAgain) {
  for (const char* text : {"Le prix est de trois dollars.", "Il y a de tout.", "Le jeu de tennis.", "Le prix de dix."}) {
    fresh();
    read_sentence(text);
    const std::string printed = printout();
    EXPECT_EQ(printed.find("`[]"), std::string::npos) << text << ": " << printed;
    EXPECT_NE(printed.find("`00(-1) `[d] "), std::string::npos) << text << ": " << printed;
  }
}

}  // namespace
}  // namespace phonology_test
