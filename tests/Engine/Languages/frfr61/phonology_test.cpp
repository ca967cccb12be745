// The French phonology before syllables: liaison kept or dropped by the
// next word's sound and the words' categories, denasalisation, elision,
// schwa deletion and the aspirated h. The words get their phones from a
// prepared chart (or from the category dictionary and phonetic blocks, read
// through the sentence loop; the table's cases from the word stage too), so
// that each case shows the pass apart from the letter rules; the phonology
// pass is then run over the words, as the text stage runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/Engine/Languages/frfr61/marked_text.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace phonology_test {
namespace {

std::vector<std::string> phones_of(const std::string& s);

template <class Program>
class PhonologyOf : public frfr61_test::WordChartOf<Program> {
  using Base = frfr61_test::WordChartOf<Program>;

 protected:
  using Base::chart_tokens;
  using Base::end;
  using Base::fresh;
  using Base::in_;
  using Base::insert;
  using Base::lay;
  using Base::manifest;
  using Base::names_over;
  using Base::program_;
  using Base::ptr_cell;
  using Base::read_sentence;
  using Base::run;
  using Base::set_stress;
  using Base::short_cell;
  using Base::start;
  using Base::stream;
  using Base::streams;
  using Base::token;
  using Base::token_value;
  using Base::tokens_over;
  using Base::value;
  using Base::words_;

 public:
  // A liaison table's figure, printed (with its misses when asked): the
  // share right of the measured obligatory and forbidden cases.
  double liaison_share(const char* program, const std::string& path, bool print_misses);
  // The tuning table named by the environment, measured with its misses.
  void liaison_tuning(const char* program) {
    const char* path = std::getenv("PV_FRFR61_LIAISON_TUNING");
    if (path == nullptr || *path == 0) GTEST_SKIP() << "PV_FRFR61_LIAISON_TUNING names no table";
    liaison_share(program, path, true);
  }

 protected:
  // A chart of words ("les/art:def:det ami/nounadj"), each with its phones
  // ("l e z+", "a m i"; "+" marks a liaison consonant, "*" a vowel that
  // denasalises, "!" a schwa that stays, "=" glottal onset already set),
  // then the phonology pass over it; answers each word's phones, " / "
  // between words.
  std::string pass(const std::string& words, const std::vector<std::string>& phones, int16_t stress = 0) {
    fresh();
    lay(words);
    for (int w = 0; w < static_cast<int>(words_.size()) && w < static_cast<int>(phones.size()); ++w) {
      set_stress(w, stress);
      lay_phones(w, phones[w]);
    }
    for (const auto& [w, level] : stresses_) set_stress(w, level);
    stresses_.clear();
    run_pass();
    return words_said();
  }
  void lay_phones(int w, const std::string& layout) {
    std::istringstream in(layout);
    std::vector<uint8_t> names;
    std::vector<char> marks;
    for (std::string p; in >> p;) {
      char mark = 0;
      if (p.size() > 1 && (p.back() == '+' || p.back() == '*' || p.back() == '!')) {
        mark = p.back();
        p.pop_back();
      }
      const int v = value("phone", "name", p.c_str());
      EXPECT_GE(v, 0) << p;
      names.push_back(static_cast<uint8_t>(v));
      marks.push_back(mark);
    }
    if (names.empty()) return;
    insert("phone", start(w), end(w), names);
    const std::vector<uint32_t> laid = tokens_over(token(w), "phone");
    for (std::size_t k = 0; k < laid.size() && k < marks.size(); ++k) {
      const char* special = marks[k] == '+' ? "liaison" : marks[k] == '*' ? "denas" : marks[k] == '!' ? "nondel" : nullptr;
      if (special != nullptr) set_token_field(laid[k], "phone", "special", special);
    }
  }
  void set_token_field(uint32_t t, const char* s, const char* field, const char* v) {
    rvm::LangScope scope(program_->lang);
    const rvm_stream_decl& d = streams()[stream(s)];
    const int f = rvm::field_number(manifest(), s, field);
    const int n = value(s, field, v);
    ASSERT_GE(n, 0) << field << "=" << v;
    rvm::tok_data(t)[d.field_offsets[f]] = static_cast<unsigned char>(n);
  }
  // The word stage over the chart's words, as the sentence loop opens the
  // text stage: the letter rules and the dictionaries give each word its
  // phones.
  void run_word_stage() {
    testing::internal::CaptureStderr();
    run("init_symbolic_vars");
    run("word_level_rules", short_cell(0, 0), ptr_cell(1, rvm::chart(in_)->start_mark),
        ptr_cell(2, rvm::chart(in_)->end_mark));
    testing::internal::GetCapturedStderr();
  }
  void run_pass() {
    testing::internal::CaptureStderr();
    run("fren_phnol_rules", short_cell(0, 0), ptr_cell(1, rvm::chart(in_)->start_mark), ptr_cell(2, 0));
    testing::internal::GetCapturedStderr();
  }
  std::vector<std::string> word_phones() const {
    std::vector<std::string> out;
    for (uint32_t w : chart_tokens("word")) out.push_back(names_over(w, "phone"));
    return out;
  }
  std::string words_said() const {
    std::string out;
    for (const std::string& w : word_phones()) out += (out.empty() ? "" : " / ") + w;
    return out;
  }
  // The values of a phone field over the chart's phones.
  std::string phone_values(const char* field) const {
    std::string out;
    for (uint32_t p : chart_tokens("phone")) out += (out.empty() ? "" : " ") + token_value(p, "phone", field);
    return out;
  }
  // Written text read through the sentence loop (its words' phones from
  // the category dictionary and phonetic blocks), then the pass.
  std::string said(const std::string& text) {
    fresh();
    read_sentence(frfr61_marked::narrow(text).c_str());
    run_pass();
    return words_said();
  }
  // Written text through the text stage, the word stage and the pass, as
  // a user's sentence goes: each word's phones.
  std::vector<std::string> spoken(const std::string& text) {
    fresh();
    read_sentence(frfr61_marked::narrow(text).c_str());
    run_word_stage();
    run_pass();
    return word_phones();
  }
  // fait, a word of the word dictionary, keeps a t for liaison before the
  // hyphen of an inversion, said before the pronoun; elsewhere its t stays
  // silent but before the two words that say it (un fait avéré). (Before
  // il, where the Canadian t is affricated, it is measured in the liaison
  // tables.)
  void fait_links_in_an_inversion() {
    const struct {
      const char* text;
      size_t word;
      const char* said;
    } cases[] = {{"que fait-elle", 1, "f E t"}, {"fait-on la fête", 0, "f E t"}, {"il fait un gâteau", 1, "f E"},
                 {"le fait est là", 1, "f E"},  {"un fait avéré", 1, "f E t"}};
    for (const auto& c : cases) {
      const std::vector<std::string> words = spoken(c.text);
      ASSERT_GT(words.size(), c.word) << c.text;
      EXPECT_EQ(words[c.word], c.said) << c.text;
    }
  }
  // The words whose plural or adverb links before a vowel, in the
  // category dictionary of one program and the word stage of the other:
  // the first word's last phone before a vowel and before a consonant or
  // an aspirated h.
  void determiners_and_adverbs_link() {
    const struct {
      const char* text;
      const char* last;
    } cases[] = {
        {"certains amis", "z"},     {"certains livres", "E~"}, {"certains héros", "E~"},
        {"plusieurs enfants", "z"}, {"plusieurs livres", "r"}, {"divers objets", "z"},
        {"très utile", "z"},        {"très haut", "E"},        {"très occupé", "z"},
        // plus, which the category dictionary reads but does not say.
        {"plus intéressant", "z"},  {"plus grand", "y"},
        // a number before the plural of a noun known by its singular,
        // which the verb endings once took (vingt hommes); les uns, whose
        // uns is a pronoun.
        {"vingt hommes", "t"},      {"cent hommes", "t"},      {"les uns", "z"},
        // certain, whose nasal vowel opens before its liaison n (the
        // Canadian dictionary once gave it fixed phones without the n).
        {"certain âge", "n"},       {"certain livre", "E~"},
        // avions, the noun after a determiner or a number (which the
        // auxiliary's sets once took for the verb), and the verb after
        // its subject; bien grading the adjective or participle after it.
        {"des avions", "z"},        {"deux avions", "z"},      {"nous avions", "z"},
        {"bien utile", "n"},        {"bien élevé", "n"},
        // plural nouns in -es after consonants, which the verb endings
        // took where no determiner stood before them.
        {"deux insectes", "z"},     {"trois exemples", "z"},
        // an aspirated h the root dictionary's entry now marks.
        {"des harengs", "e"},
        // tout the adverb before the gerund's en.
        {"tout en parlant", "t"},
    };
    for (const auto& c : cases) {
      const std::vector<std::string> words = spoken(c.text);
      ASSERT_FALSE(words.empty()) << c.text;
      const std::vector<std::string> first = phones_of(words[0]);
      EXPECT_EQ(first.empty() ? "" : first.back(), c.last) << c.text << ": " << words[0];
    }
  }
  // vingt after quatre keeps no t of its own, before a unit or at the
  // end, also when quatre opens the text (the word boundary then lies
  // past the chart's opening marks); elsewhere a unit after it takes one.
  void vingt_counts() {
    const struct {
      const char* text;
      const char* vingt;
    } cases[] = {
        {"quatre-vingt-deux", "v E~"},     {"quatre-vingt-un", "v E~"},
        {"il a quatre-vingt-deux ans", "v E~"}, {"vingt-deux", "v E~ t"},
    };
    for (const auto& c : cases) {
      const std::vector<std::string> words = spoken(c.text);
      std::size_t at = 0;
      while (at < words.size() && words[at].rfind("v ", 0) != 0) ++at;
      ASSERT_LT(at, words.size()) << c.text;
      EXPECT_EQ(words[at], c.vingt) << c.text;
    }
  }
  // The letters m and n said by their names keep an oral vowel (èm, èn,
  // not the nasal of emmener), and an exponent is said after its letter
  // (a square unit is said by its name, as the text tests hold): every
  // word's phones, " / " between words.
  void letter_names_and_exponents() {
    const struct {
      const char* text;
      const char* phones;
    } cases[] = {
        {"la lettre m", "l a / l E t r / E m"},
        {"b²", "b e / o / k a r e"},
        {"la SNCF", "l a / E s / E n / s e / E f"},
    };
    for (const auto& c : cases) {
      std::string got;
      for (const std::string& w : spoken(c.text)) got += (got.empty() ? "" : " / ") + w;
      EXPECT_EQ(got, c.phones) << c.text;
    }
  }
  // An adjective said before its noun links to it; after a singular noun
  // nothing links: the second word's last phone.
  void prenominal_adjectives_link() {
    const struct {
      const char* text;
      const char* last;
    } cases[] = {
        {"un excellent ami", "t"},
        {"un excellent élève", "t"},
        {"un ancien ami", "n"},
        {"un enfant excellent", "a~"},
        // more adjectives said before the noun: faux, nombreux, joyeux,
        // prochain (its nasal vowel then oral).
        {"un faux ami", "z"},
        {"de nombreux enfants", "z"},
        {"un joyeux anniversaire", "z"},
        {"le prochain arrêt", "n"},
    };
    for (const auto& c : cases) {
      const std::vector<std::string> words = spoken(c.text);
      ASSERT_EQ(words.size(), 3u) << c.text;
      const std::vector<std::string> second = phones_of(words[1]);
      EXPECT_EQ(second.empty() ? "" : second.back(), c.last) << c.text << ": " << words[1];
    }
  }
  // fond and haut link to en in the fixed expressions, as no singular
  // noun or adjective links elsewhere: the second word's last phone.
  void fond_and_haut_link_to_en() {
    const struct {
      const char* text;
      const char* last;
    } cases[] = {
        {"de fond en comble", "t"}, {"de haut en bas", "t"},
        {"le fond est froid", "o~"}, {"le haut est blanc", "o"},
    };
    for (const auto& c : cases) {
      const std::vector<std::string> words = spoken(c.text);
      ASSERT_GE(words.size(), 2u) << c.text;
      const std::vector<std::string> second = phones_of(words[1]);
      EXPECT_EQ(second.empty() ? "" : second.back(), c.last) << c.text << ": " << words[1];
    }
  }
  // A word whose one vowel is its schwa keeps it where it bears a stress
  // of its own: the object le after a hyphen, a word said alone or before
  // a pause. The pronouns after a hyphen, and the small words inside a
  // phrase, lose it as before: whether each word still holds a schwa.
  void own_schwas_stay() {
    const struct {
      const char* text;
      std::size_t word;
      bool keeps;
    } cases[] = {
        {"Prends-le.", 1, true},      {"Fais-le vite.", 1, true},  {"Fais-le.", 1, true},
        {"Dis-le.", 1, true},         {"Donne-le-moi.", 1, true},  {"Regarde-le bien.", 1, true},
        {"Dis-le-lui.", 1, true},     {"le", 0, true},             {"de", 0, true},
        {"Sur ce, il part.", 1, true},
        // what goes inside a phrase or after a hyphen still goes.
        {"De le faire.", 0, false},   {"De le faire.", 1, true},   {"Je le vois.", 0, false},
        {"Je le vois.", 1, true},     {"Tu le sais.", 1, false},   {"Qui est-ce ?", 2, false},
        {"Puis-je venir ?", 1, false}, {"Une petite fenêtre.", 1, false}, {"Il parle.", 1, false},
    };
    for (const auto& c : cases) {
      const std::vector<std::string> words = spoken(c.text);
      ASSERT_GT(words.size(), c.word) << c.text;
      const std::vector<std::string> own = phones_of(words[c.word]);
      EXPECT_EQ(std::count(own.begin(), own.end(), "x") > 0, c.keeps) << c.text << ": " << words[c.word];
    }
  }
  std::vector<std::pair<int, int16_t>> stresses_;
};
using FrenchPhonology = PhonologyOf<frfr61_test::French>;
// The Canadian program over the French liaison table.
using CanadianPhonology = PhonologyOf<program_test::Of<0x30001>>;

// Each case: the words with their categories, their phones, what the pass
// leaves.
struct Case {
  const char* words;
  std::vector<std::string> phones;
  const char* said;
};

TEST_F(FrenchPhonology, LiaisonByCategoryAndSound) {
  const Case cases[] = {
      // determiner + noun; adjective + noun (with denasalisation); the
      // nasal vowel of un, mon, on stays.
      {"les/art:def:det amis/nounadj:noun:0:pl", {"l e z+", "a m i"}, "l e z / a m i"},
      {"un/art:indef:det ami/nounadj:noun:0:sg", {"oe~* n+", "a m i"}, "oe~ n / a m i"},
      {"mon/pro:poss:det ami/nounadj:noun:0:sg", {"m o~ n+", "a m i"}, "m o~ n / a m i"},
      {"bon/nounadj:prenom ami/nounadj:noun:0:sg", {"b o~* n+", "a m i"}, "b c n / a m i"},
      {"certain/nounadj:prenom âge/nounadj:noun", {"s E r t E~* n+", "a Z"}, "s E r t E n / a Z"},
      {"ancien/nounadj:prenom élève/nounadj:noun", {"a~* s j E~* n+", "e l E v"}, "a~ s j E n / e l E v"},
      {"en/prep:en avion/nounadj:noun", {"a~* n+", "a v j o~"}, "a~ n / a v j o~"},
      // before a consonant the consonant goes; at the end of the text too.
      {"les/art:def:det chats/nounadj:noun:0:pl", {"l e z+", "S a"}, "l e / S a"},
      {"bon/nounadj:prenom", {"b o~* n+"}, "b o~"},
      // pronoun + verb; a verb form of être before a participle, before a
      // conjunction (no noun-phrase or adverb alternative then).
      {"vous/pro:subj avez/verb:hav", {"v u z+", "a v e z+"}, "v u z / a v e"},
      {"ils/pro:subj ont/verb:hav", {"i l z+", "o~ t+"}, "i l z / o~"},
      {"est/verb:be allé/verb:0:pastpart", {"E t+", "a l e"}, "E t / a l e"},
      {"est/verb:be et/conj", {"E t+", "e"}, "E / e"},
      // short adverb and preposition; a wh adverb never links.
      {"très/adv:degree utile/nounadj:adj", {"t r E z+", "y t i l"}, "t r E z / y t i l"},
      {"dans/prep un/art:indef:det", {"d a~ z+", "oe~ n+"}, "d a~ z / oe~"},
      {"comment/adv:wh il/pro:subj", {"k c m a~ t+", "i l"}, "k c m a~ / i l"},
      // before a preposition only the listed adverbs link; at the head of
      // its phrase plus links to a subject pronoun, elsewhere not.
      {"plus/adv à/prep", {"p l y z+", "a"}, "p l y z / a"},
      {"assez/adv à/prep", {"a s e z+", "a"}, "a s e / a"},
      {"plus/adv il/pro:subj", {"p l y z+", "i l"}, "p l y z / i l"},
      {"mais/conj plus/adv il/pro:subj", {"m E", "p l y z+", "i l"}, "m E / p l y / i l"},
      // quand and dont before a pronoun or determiner, not before a verb.
      {"quand/conj il/pro:subj", {"k a~ t+", "i l"}, "k a~ t / i l"},
      {"quand/conj arrive/verb", {"k a~ t+", "a r i v"}, "k a~ / a r i v"},
      // a singular noun does not link, a plural one does, two numbers don't.
      {"soldat/nounadj:noun:0:sg anglais/nounadj:adj", {"s c l d a t+", "a~ g l E"}, "s c l d a / a~ g l E"},
      {"soldats/nounadj:noun:0:pl anglais/nounadj:adj", {"s c l d a z+", "a~ g l E"}, "s c l d a z / a~ g l E"},
      {"vingt/nounadj:0:num onze/nounadj:0:num", {"v E~ t+", "o~ z"}, "v E~ / o~ z"},
      // onze and oui take no liaison, though they begin with a vowel.
      {"les/art:def:det onze/nounadj:0:num", {"l e z+", "o~ z"}, "l e / o~ z"},
      {"les/art:def:det oui/nounadj:noun:0:pl", {"l e z+", "w i"}, "l e / w i"},
      // written joined: Etats-Unis links; a subject pronoun after a
      // hyphen links on to a verb.
      {"Etats/nounadj:proper^(-)^Unis/nounadj:proper", {"e t a z+", "y n i"}, "e t a z / y n i"},
      // whatever comes after the verb, or nothing.
      {"sont/verb:be^(-)^ils/pro:subj allés/verb à/prep", {"s o~ t+", "i l z+", "a l e", "a"}, "s o~ t / i l z / a l e / a"},
      {"sont/verb:be^(-)^ils/pro:subj arrivés/verb", {"s o~ t+", "i l z+", "a r i v e"}, "s o~ t / i l z / a r i v e"},
      // the fixed expressions.
      {"accent/nounadj:noun:0:sg aigu/nounadj:adj", {"a k s a~ t+", "e g y"}, "a k s a~ t / e g y"},
      {"de/prep temps/nounadj:noun:0:sg en/prep temps/nounadj:noun", {"d x", "t a~ z+", "a~", "t a~ z+"},
       "d x / t a~ z / a~ / t a~"},
      // rien à (rien à dire, rien à faire) links as a fixed expression.
      {"rien/pro:neg à/prep dire/verb:0:inf", {"r j E~ n+", "a", "d i r"}, "r j E~ n / a / d i r"},
      // quand links to est (quand est-ce que); petit à petit links.
      {"quand/adv:wh est/verb:be", {"k a~ t+", "E t+"}, "k a~ t / E"},
      {"petit/nounadj:adj à/prep petit/nounadj:adj", {"p oe t i t+", "a", "p oe t i t+"},
       "p oe t i t / a / p oe t i"},
      // plus ou moins links as a fixed expression, where no adverb links to
      // a conjunction (moins ou plus).
      {"plus/adv ou/conj moins/adv", {"p l y z+", "u", "m w E~ z+"}, "p l y z / u / m w E~"},
      {"moins/adv ou/conj plus/adv", {"m w E~ z+", "u", "p l y z+"}, "m w E~ / u / p l y"},
      // bien au contraire links, where no adverb links to au.
      {"bien/adv:degree au/prep contraire/nounadj:noun", {"b j E~ n+", "o", "k o~ t r E r"},
       "b j E~ n / o / k o~ t r E r"},
      // tout: linked before a noun or adjective, not after a definite
      // article; before en when tout is an adverb.
      {"tout/adv:tout entier/nounadj:adj", {"t u t+", "a~ t j e"}, "t u t / a~ t j e"},
      {"le/art:def:det tout/nounadj:tout entier/nounadj:adj", {"l x", "t u t+", "a~ t j e"}, "l x / t u / a~ t j e"},
      {"tout/adv:tout en/prep:en", {"t u t+", "a~"}, "t u t / a~"},
      {"tout/pro:tout en/prep:en", {"t u t+", "a~"}, "t u / a~"},
      {"tout/adv:tout à/prep fait/nounadj:noun", {"t u t+", "a", "f E"}, "t u t / a / f E"},
      // after "il y a" (the a left untagged here, so that only that test
      // bars the liaison) tout does not link before à.
      {"il/pro:subj y/pro:y a tout/pro:tout à/prep faire/verb:0:inf", {"i l", "i", "a", "t u t+", "a", "f E r"},
       "i l / i / a / t u / a / f E r"},
      {"tout/adv:tout au/prep plus/adv", {"t u t+", "o", "p l y z+"}, "t u t / o / p l y"},
      {"tout/adv:tout au/prep bord/nounadj:noun", {"t u t+", "o", "b c r"}, "t u / o / b c r"},
      // y: the glide-initial words of the list link, the others do not.
      {"les/art:def:det yeux/nounadj:noun:0:pl", {"l e z+", "j eu"}, "l e z / j eu"},
      {"les/art:def:det yaourts/nounadj:noun:0:pl", {"l e z+", "j a u r t"}, "l e / j a u r t"},
  };
  for (const Case& c : cases) EXPECT_EQ(pass(c.words, c.phones), c.said) << c.words;
}

TEST_F(FrenchPhonology, ElisionOfNeLeDeCe) {
  // The small words' schwas are marked to stay, so that only the elision
  // rules take a vowel away here.
  const Case cases[] = {
      // ne after a pronoun ending in an oral vowel, not after a nasal one
      // nor a consonant.
      {"tu/pro:subj ne/part:ne sais/verb", {"t y", "n x!", "s E"}, "t y / n / s E"},
      {"on/pro:subj ne/part:ne sait/verb", {"o~", "n x!", "s E"}, "o~ / n x / s E"},
      {"il/pro:subj ne/part:ne sait/verb", {"i l", "n x!", "s E"}, "i l / n x / s E"},
      // ... nor where two like consonants would meet (tu ne nies pas).
      {"tu/pro:subj ne/part:ne nies/verb", {"t y", "n x!", "n i"}, "t y / n x / n i"},
      // le and de: pas de, beaucoup de before a noun; after an oral vowel;
      // tout le monde, tout de suite; not after a consonant.
      {"pas/adv:neg de/prep problème/nounadj:noun", {"p a", "d x!", "p r c b l E m"}, "p a / d / p r c b l E m"},
      {"beaucoup/adv de/prep monde/nounadj:noun", {"b o k u", "d x!", "m o~ d"}, "b o k u / d / m o~ d"},
      {"tout/pro:tout le/art:def:det monde/nounadj:noun", {"t u", "l x!", "m o~ d"}, "t u / l / m o~ d"},
      {"tout/pro:tout de/prep suite/nounadj:noun", {"t u", "d x!", "s H i t"}, "t u / d / s H i t"},
      {"sur/prep le/art:def:det mur/nounadj:noun", {"s y r", "l x!", "m y r"}, "s y r / l x / m y r"},
      // ce: est-ce que, c'est ce que, tout ce que.
      {"est/verb:be^(-)^ce/dem:ce que/conj:0:que", {"E", "s x!", "k x!"}, "E / s / k x"},
      {"c'/dem:ce est/verb:be ce/dem:ce que/relpro:0:que", {"s", "E", "s x!", "k x!"}, "s / E / s / k x"},
      {"tout/pro:tout ce/dem:ce qui/relpro", {"t u", "s x!", "k i"}, "t u / s / k i"},
      {"pour/prep ce/dem:ce qui/relpro", {"p u r", "s x!", "k i"}, "p u r / s x / k i"},
  };
  for (const Case& c : cases) {
    fresh();
    lay(c.words);
    for (int w = 0; w < static_cast<int>(words_.size()); ++w) {
      lay_phones(w, c.phones[w]);
      set_stress(w, 1);
    }
    // The small words are the destressed ones and may lose their vowel.
    for (int w = 0; w < static_cast<int>(words_.size()); ++w) {
      const std::string& p = c.phones[w];
      if (p == "n x!" || p == "d x!" || p == "l x!" || p == "s x!") {
        set_token_field(token(w), "word", "clitic", "possi");
        set_stress(w, -1);
      }
    }
    run_pass();
    EXPECT_EQ(words_said(), c.said) << c.words;
  }
}

TEST_F(FrenchPhonology, ElisionNeedsAnElidableDestressedWordNotBeforeAProclitic) {
  auto ne = [&](const char* clitic, int16_t stress, const char* next_clitic) {
    fresh();
    lay("tu/pro:subj ne/part:ne le/pro:obj");
    lay_phones(0, "t y");
    lay_phones(1, "n x!");
    lay_phones(2, "l x!");
    set_token_field(token(1), "word", "clitic", clitic);
    set_token_field(token(2), "word", "clitic", next_clitic);
    set_stress(1, stress);
    run_pass();
    return word_phones()[1] + " " + field(1, "clitic");
  };
  EXPECT_EQ(ne("possi", -1, "not"), "n encl");
  EXPECT_EQ(ne("not", -1, "not"), "n x not");
  EXPECT_EQ(ne("possi", 0, "not"), "n x possi");
  EXPECT_EQ(ne("possi", -1, "procl"), "n x possi");
}

TEST_F(FrenchPhonology, SchwaDeletion) {
  const Case cases[] = {
      // one consonant between a vowel and the schwa: samedi; a schwa marked
      // to stay; a schwa before h.
      {"samedi/nounadj:noun", {"s a m x d i"}, "s a m d i"},
      {"samedi/nounadj:noun", {"s a m x! d i"}, "s a m x d i"},
      {"dehors/adv", {"d x h c r"}, "d x h c r"},
      // a word-final schwa after l m is kept in French of France; after r m
      // it goes on to the next word's tests; after a vowel it goes.
      {"calme/nounadj:adj est/verb:be", {"k a l m x", "E"}, "k a l m / E"},
      {"calme/nounadj:adj mais/conj", {"k a l m x", "m E"}, "k a l m x / m E"},
      {"ferme/nounadj:adj toujours/adv", {"f E r m x", "t u Z u r"}, "f E r m / t u Z u r"},
      {"forme/nounadj:noun bleue/nounadj:adj", {"f c r m x", "b l eu"}, "f c r m x / b l eu"},
      // before a next word of several syllables a final schwa after two
      // consonants goes (porte fenêtre); before one of one syllable it
      // stays but for a noun before a verb.
      {"porte/nounadj:noun fenêtre/nounadj:noun", {"p c r t x", "f x n E t r"}, "p c r t / f x n E t r"},
      {"porte/nounadj:noun bleue/nounadj:adj", {"p c r t x", "b l eu"}, "p c r t x / b l eu"},
      {"porte/nounadj:noun part/verb", {"p c r t x", "p a r"}, "p c r t / p a r"},
  };
  for (const Case& c : cases) EXPECT_EQ(pass(c.words, c.phones, 1), c.said) << c.words << " " << c.phones[0];
  // je le vois: je loses its schwa before the destressed le, le keeps its
  // own after Z l.
  stresses_ = {{1, -1}};
  EXPECT_EQ(pass("je/pro:subj le/pro:obj vois/verb", {"Z x", "l x", "v w a"}, 1), "Z / l x / v w a");
}

// The schwa search starts at the end of the word's own root: a word with no
// root morph (a function word) searches its own phones only, never the
// previous word's.
TEST_F(FrenchPhonology, SchwaSearchStaysInItsWord) {
  // The first word keeps one of its two schwas after its own turn (the last one
  // goes after the vowel); while "a" is in hand nothing of it goes, though
  // "a" has no morph of its own to end a root.
  fresh();
  lay("ab/nounadj:noun a/prep");
  lay_phones(0, "a x b x");
  lay_phones(1, "a");
  insert_short("morph", start(0), end(0), static_cast<int16_t>(value("morph", "name", "root")));
  set_stress(0, 1);
  set_stress(1, 1);
  run_pass();
  EXPECT_EQ(words_said(), "a x b / a");
}

TEST_F(FrenchPhonology, AspiratedH) {
  // After an oral vowel the marker goes and the word starts on a glottal
  // onset; after a consonant or a nasal vowel only the marker goes.
  EXPECT_EQ(pass("les/art:def:det héros/nounadj:noun:0:pl", {"l e z+", "h e r o"}), "l e / e r o");
  EXPECT_EQ(phone_values("after"), "undefined undefined glot undefined undefined");
  EXPECT_EQ(pass("un/art:indef:det héros/nounadj:noun", {"oe~ n+", "h e r o"}), "oe~ / e r o");
  EXPECT_EQ(phone_values("after"), "undefined undefined undefined undefined");
  EXPECT_EQ(pass("quel/pro héros/nounadj:noun", {"k E l", "h e r o"}), "k E l / e r o");
  EXPECT_EQ(phone_values("after"), "undefined undefined undefined undefined undefined undefined");
}

// Through the sentence loop: the function words' phones and liaison
// consonants are the category dictionary's.
// The whole text stage, which runs the pass again as the words come: the
// word before an aspirated h keeps its schwa, also when the pass is run
// again after the h's marker has gone (the schwa was then dropped before
// the vowel the marker left).
TEST_F(FrenchPhonology, ASchwaBeforeAnAspiratedHStaysThroughTheTextStage) {
  // The printout's word with its schwa (l0x: l, then the unstressed x).
  const struct {
    const char* text;
    const char* word;
  } cases[] = {{"le héros", "`[l0x]"}, {"Voici le héros.", "`[l0x]"}, {"de hockey", "`[d0x]"}, {"le hareng", "`[l0x]"}};
  for (const auto& c : cases) {
    fresh();
    read_sentence(frfr61_marked::narrow(c.text).c_str());
    const std::string said = this->printout();
    EXPECT_NE(said.find(c.word), std::string::npos) << c.text << ": " << said;
  }
}

TEST_F(FrenchPhonology, FunctionWordsThroughTheSentenceLoop) {
  EXPECT_EQ(said("vous avez"), "v u z / a v e");
  EXPECT_EQ(said("ils ont"), "i l z / o~");
  EXPECT_EQ(said("ils sont"), "i l / s o~");
  EXPECT_EQ(said("et un"), "e / oe~");
  EXPECT_EQ(said("les `[a1mi]"), "l e z / a m i");
  EXPECT_EQ(said("les `[S1a]"), "l e / S a");
  // The next word's first letter decides while it has no phones yet.
  EXPECT_EQ(said("bon ami"), "b c n / ");
  EXPECT_EQ(said("un ami"), "oe~ n / ");
  EXPECT_EQ(said("mon ami"), "m o~ n / ");
  EXPECT_EQ(said("très utile"), "t r E z / ");
  EXPECT_EQ(said("les héros"), "l e / ");
  // haut's aspirated h: no liaison, and the marker gone.
  EXPECT_EQ(said("en haut"), "a~ / o");
}

// Through the text stage: a proclitic is split off the token it is written
// onto and marked as one (also at a sentence's start, in capitals, and the
// longest spelling first); the euphonic t between hyphens is read as a t,
// not spelled as the letter's name.
TEST_F(FrenchPhonology, ProcliticsAndTheEuphonicT) {
  auto words = [&](const char* text) {
    fresh();
    read_sentence(frfr61_marked::narrow(text).c_str());
    const rvm_stream_decl& d = streams()[stream("inp")];
    std::string out;
    for (uint32_t w : chart_tokens("word")) {
      std::string letters;
      for (uint32_t c : tokens_over(w, "inp"))
        letters += d.fields[0].value_names[rvm::read_scalar(rvm::tok_data(c) + d.field_offsets[0], d.fields[0].type)];
      out += (out.empty() ? "" : " ") + letters + "/" + token_value(w, "word", "clitic");
    }
    return out;
  };
  EXPECT_EQ(words("l'ami"), "l'/procl ami/not");
  EXPECT_EQ(words("L'ami d'Anne"), "l'/procl ami/not d'/procl anne/not");
  EXPECT_EQ(words("jusqu'ici"), "jusqu'/procl ici/not");
  EXPECT_EQ(words("a-t-il"), "a/not t/not il/not");
  EXPECT_EQ(words("va-t-elle"), "va/not t/not elle/not");
  EXPECT_EQ(words("a-t-ils"), "a/not t" "\xe9" "/not ils/not") << "no euphonic t before ils: the letter is spelled";
}

// The liaison and elision table (data/liaison_table.txt, written by hand
// before these rules ran): the share of boundaries the program treats as a
// French speaker does, for the obligatory and forbidden liaisons together
// (aim 95%), the optional ones reported apart. Each case goes through the
// text stage, the word stage and the pass; a case is measured only when
// every word of it has phones and the loop makes the same words of it; the
// others are counted as not measured. The figure
// recorded in data/liaison_figure.txt may not get worse by more than a
// point. Its misses are not printed; PV_FRFR61_LIAISON_TUNING=PATH
// measures another table of the same form (the tuning table,
// data/liaison_tuning.txt) and prints its misses.
struct TableCase {
  std::string kind, text;
  int word;
  std::string decision;
  std::vector<std::vector<std::string>> phones;
};

std::vector<std::string> split(const std::string& s, const std::string& by) {
  std::vector<std::string> out;
  for (std::size_t at = 0;;) {
    const std::size_t e = s.find(by, at);
    out.push_back(s.substr(at, e == std::string::npos ? std::string::npos : e - at));
    if (e == std::string::npos) return out;
    at = e + by.size();
  }
}

std::vector<std::string> phones_of(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string p; in >> p;) out.push_back(p);
  return out;
}

std::vector<TableCase> liaison_table(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::vector<TableCase> out;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = split(line, "\t");
    EXPECT_EQ(f.size(), 5u) << line;
    if (f.size() != 5) continue;
    TableCase c{f[0], f[1], std::stoi(f[2]), f[3], {}};
    for (const std::string& w : split(f[4], " / ")) c.phones.push_back(phones_of(w));
    out.push_back(c);
  }
  return out;
}

// The words a French reader parts the text into: at blanks and hyphens,
// an apostrophe ending a word.
int words_in(const std::string& text) {
  int n = 0;
  bool in_word = false;
  for (char c : text) {
    if (c == ' ' || c == '-') {
      in_word = false;
    } else if (c == '\'') {
      if (in_word) ++n;
      in_word = false;
      continue;
    } else if (!in_word) {
      in_word = true;
    } else {
      continue;
    }
    if (in_word) ++n;
  }
  return n;
}

struct Figure {
  int right = 0, measured = 0, total = 0;
  double share() const { return measured == 0 ? 1.0 : static_cast<double>(right) / measured; }
};

// A word's last phone (or an inversion's t) as the table's French of
// France has it: the Canadian program's affricated t and d (a liaison or
// euphonic t before il is said ts there),
// lax high vowels and back a are the French phones in another dialect.
std::string canadian_folded(const std::string& p) {
  static const std::map<std::string, std::string> kFolded = {
      {"T", "t"}, {"D", "d"}, {"I", "i"}, {"Y", "y"}, {"U", "u"}, {"A", "a"}};
  const auto it = kFolded.find(p);
  return it == kFolded.end() ? p : it->second;
}

template <class Program>
double PhonologyOf<Program>::liaison_share(const char* program, const std::string& path, bool print_misses) {
  const auto folded = [](const std::string& p) { return Program::kDialect == 0x30001 ? canadian_folded(p) : p; };
  const std::vector<TableCase> table = liaison_table(path);
  EXPECT_FALSE(table.empty()) << path;
  Figure strict, optional, other;
  std::string misses, unmeasured;
  for (const TableCase& c : table) {
    Figure& f = c.kind == "obligatory" || c.kind == "forbidden" ? strict : c.kind == "optional" ? optional : other;
    ++f.total;
    fresh();
    read_sentence(frfr61_marked::narrow(c.text).c_str());
    run_word_stage();
    const std::vector<std::string> before = word_phones();
    bool all = static_cast<int>(before.size()) == words_in(c.text) && c.word >= 1 &&
               c.word <= static_cast<int>(before.size()) && before.size() == c.phones.size();
    for (const std::string& w : before) all = all && !w.empty();
    if (!all) {
      unmeasured += " [" + c.text + "]";
      continue;
    }
    run_pass();
    std::vector<std::vector<std::string>> got;
    for (const std::string& w : word_phones()) got.push_back(phones_of(w));
    const std::vector<std::string>& mine = got[c.word - 1];
    const std::vector<std::string>& want = c.phones[c.word - 1];
    bool ok;
    if (c.kind == "denasal") {
      const std::vector<std::string> two = phones_of(c.decision);
      ok = mine.size() >= 2 && mine[mine.size() - 2] == two[0] && mine.back() == two[1];
    } else if (c.kind == "euphonic_t") {
      ok = c.word < static_cast<int>(got.size()) && got[c.word].size() == 1 && folded(got[c.word][0]) == "t";
    } else {
      ok = !mine.empty() && !want.empty() && folded(mine.back()) == folded(want.back());
    }
    ++f.measured;
    f.right += ok;
    if (!ok) {
      std::string w;
      for (const auto& p : got) {
        std::string x;
        for (const std::string& q : p) x += (x.empty() ? "" : " ") + q;
        w += (w.empty() ? "" : " / ") + x;
      }
      misses += "  " + c.kind + " [" + c.text + "] " + c.decision + ": said " + w + "\n";
    }
  }
  std::printf("%s: liaison table: obligatory+forbidden %d right of %d measured (%.1f%%), %d not measured of %d\n",
              program, strict.right, strict.measured, 100 * strict.share(), strict.total - strict.measured, strict.total);
  std::printf("  optional %d right of %d measured, %d not measured; elision, euphonic t, denasalisation %d of %d "
              "measured, %d not measured\n",
              optional.right, optional.measured, optional.total - optional.measured, other.right, other.measured,
              other.total - other.measured);
  if (print_misses) {
    std::printf("misses:\n%snot measured (the loop parts them into other words, or a word has no phones):%s\n",
                misses.c_str(), unmeasured.c_str());
  }
  return strict.share();
}

TEST_F(FrenchPhonology, FaitLinksInAnInversion) { fait_links_in_an_inversion(); }
TEST_F(CanadianPhonology, FaitLinksInAnInversion) { fait_links_in_an_inversion(); }
TEST_F(FrenchPhonology, DeterminersAndAdverbsLinkBeforeAVowel) { determiners_and_adverbs_link(); }
TEST_F(CanadianPhonology, DeterminersAndAdverbsLinkBeforeAVowel) { determiners_and_adverbs_link(); }
TEST_F(FrenchPhonology, VingtCountsAfterQuatreAndBeforeAUnit) { vingt_counts(); }
TEST_F(CanadianPhonology, VingtCountsAfterQuatreAndBeforeAUnit) { vingt_counts(); }
TEST_F(FrenchPhonology, LetterNamesAndExponentsAreSaid) { letter_names_and_exponents(); }
TEST_F(CanadianPhonology, LetterNamesAndExponentsAreSaid) { letter_names_and_exponents(); }
TEST_F(FrenchPhonology, PrenominalAdjectivesLinkToTheirNoun) { prenominal_adjectives_link(); }
TEST_F(CanadianPhonology, PrenominalAdjectivesLinkToTheirNoun) { prenominal_adjectives_link(); }
TEST_F(FrenchPhonology, FondAndHautLinkToEnInTheirExpressions) { fond_and_haut_link_to_en(); }
TEST_F(CanadianPhonology, FondAndHautLinkToEnInTheirExpressions) { fond_and_haut_link_to_en(); }
TEST_F(FrenchPhonology, AWordOfOneSchwaKeepsItWhereItIsStressed) { own_schwas_stay(); }
TEST_F(CanadianPhonology, AWordOfOneSchwaKeepsItWhereItIsStressed) { own_schwas_stay(); }
// certain before its noun links with its vowel denasalised in France; the
// Canadian category dictionary gives certain no liaison consonant.
TEST_F(FrenchPhonology, CertainLinksToTheNounAge) {
  const std::vector<std::string> words = spoken("un certain âge");
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[1], "s E r t E n");
}

// A first name in -ent said with its nasal vowel, the -ent of a verb
// though it opens the sentence, and nothing linked after it.
TEST_F(FrenchPhonology, FirstNamesInEntKeepTheirVowel) {
  const struct {
    const char* text;
    const char* name;
  } cases[] = {{"Vincent arrive", "v E~ s a~"}, {"Laurent attend", "l c r a~"}, {"Florent est là", "f l c r a~"}};
  for (const auto& c : cases) {
    const std::vector<std::string> words = spoken(c.text);
    ASSERT_FALSE(words.empty()) << c.text;
    EXPECT_EQ(words[0], c.name) << c.text;
  }
}

// tandis says its s before que and before qu'il(s), whole or as the
// proclitic split leaves it; not before another word (the category
// dictionary gave it fixed phones without the s, which the homograph
// reading never overrode).
TEST_F(FrenchPhonology, TandisSaysItsSBeforeQue) {
  const struct {
    const char* text;
    const char* tandis;
  } cases[] = {{"il lit tandis que je dors", "t a~ d i s"},
               {"tandis qu'il dort", "t a~ d i s"},
               {"tandis qu'ils dorment", "t a~ d i s"},
               {"tandis qu'elle dort", "t a~ d i"},
               {"il lit tandis", "t a~ d i"}};
  for (const auto& c : cases) {
    const std::vector<std::string> words = spoken(c.text);
    std::string got = "(no tandis)";
    for (size_t i = 0; i < words.size(); ++i)
      if (words[i].rfind("t a~ d i", 0) == 0) got = words[i];
    EXPECT_EQ(got, c.tandis) << c.text;
  }
}

// neuf says v before ans and heures, through the sentence loop as in the
// dictionary alone (the category dictionary gave it fixed phones with its
// f, which the homograph reading never overrode).
TEST_F(FrenchPhonology, NeufSaysVBeforeAnsAndHeures) {
  const struct {
    const char* text;
    std::size_t word;
    const char* said;
  } cases[] = {{"il a neuf ans", 2, "n oe v"},
               {"à neuf heures", 1, "n oe v"},
               {"neuf enfants", 0, "n oe f"},
               {"un livre neuf", 2, "n oe f"}};
  for (const auto& c : cases) {
    const std::vector<std::string> words = spoken(c.text);
    ASSERT_GT(words.size(), c.word) << c.text;
    EXPECT_EQ(words[c.word], c.said) << c.text;
  }
}

// The Canadian category dictionary's après ends in a liaison z, said
// before a vowel and dropped before a consonant; depuis has none. The
// Canadian first names in -ent keep their nasal vowel and link to nothing.
// hors and hormis begin with an aspirated h: the z of des stays silent
// and que keeps its vowel before them. fort, longtemps and souvent, which
// the Canadian category dictionary does not hold, are read as the French
// one reads them: fort with no liaison t (the letters gave it one, said
// before aussi), longtemps with no g (the letters said it before t),
// souvent with its liaison t (the letters, reading -ent, gave none).
// est is read by its neighbours and said by the homograph dictionary.
TEST_F(CanadianPhonology, CanadianWordsAndNamesLinkOrNotByTheirReadings) {
  const struct {
    const char* text;
    std::size_t word;
    const char* said;
  } cases[] = {
      {"après avoir mangé", 0, "a p r E z"}, {"après la fête", 0, "a p r E"},
      {"Vincent arrive", 0, "v E~ s a~"},    {"Laurent attend", 0, "l c r a~"},
      {"Florent est là", 0, "f l c r a~"},   {"des hors-la-loi", 0, "d e"},
      {"des hors-la-loi", 1, "c r"},         {"que hormis lui", 0, "k x"},
      {"il est fort aussi", 2, "f c r"},     {"il attend longtemps ici", 2, "l o~ t a~"},
      {"il vient souvent ici", 2, "s u v a~ t"},
      // est, which the dictionary no longer holds as a fixed verb: the
      // compass point with its st, the verb with its liaison t.
      {"dans l'est du pays", 2, "E s t"},    {"il est ici", 1, "E t"},
      {"il a neuf ans", 2, "n oe v"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> words = spoken(c.text);
    ASSERT_GT(words.size(), c.word) << c.text;
    EXPECT_EQ(words[c.word], c.said) << c.text;
  }
}

// The Canadian category dictionary gives the article le the clitic the
// particle elision reads, and la none (the rule's letters are those of le
// and de): read from the text, tout le monde loses the e of le by that
// rule, which marks it enclitic, and la keeps its a. le stood where la
// is, so its elision was left to the schwa rule and never marked.
TEST_F(CanadianPhonology, TheArticleLeIsTheElidableOne) {
  const struct {
    const char* text;
    const char* said;
    const char* clitic;
  } cases[] = {{"tout le monde", "l", "encl"}, {"toute la ville", "l a", "not"}};
  for (const auto& c : cases) {
    const std::vector<std::string> words = spoken(c.text);
    ASSERT_EQ(words.size(), 3u) << c.text;
    EXPECT_EQ(words[1], c.said) << c.text;
    const std::vector<uint32_t> tokens = chart_tokens("word");
    ASSERT_EQ(tokens.size(), 3u) << c.text;
    EXPECT_EQ(token_value(tokens[1], "word", "clitic"), c.clitic) << c.text;
  }
}

// ce loses its vowel by the particle rule when a que further on has
// "c'est ce" written before it; a que with other words before it leaves
// the word as it was (its schwa is then the schwa rule's).
TEST_F(CanadianPhonology, CeElidesBeforeAFollowingCestCeQue) {
  const struct {
    const char* text;
    const char* clitic;
  } cases[] = {{"et ce matin c'est ce que je veux", "encl"}, {"il a dit ce matin que tu viens", "possi"}};
  for (const auto& c : cases) {
    spoken(c.text);
    const std::vector<uint32_t> tokens = chart_tokens("word");
    uint32_t ce = 0;
    for (uint32_t t : tokens)
      if (token_value(t, "word", "cat2") == "ce") {
        ce = t;
        break;
      }
    ASSERT_NE(ce, 0u) << c.text;
    EXPECT_EQ(token_value(ce, "word", "clitic"), c.clitic) << c.text;
  }
}

// A fixed expression written with hyphens links as it does written with
// blanks (a word joined on both sides goes to the expressions).
// onze and oui begin as if with an aspirated h: the word before keeps
// its schwa (le onze, que oui), and oui is said with its glide.
TEST_F(FrenchPhonology, OnzeAndOuiKeepTheSchwaBeforeThem) {
  const struct {
    const char* text;
    const char* first;
    const char* second;
  } cases[] = {{"le onze", "l x", "o~ z"}, {"que oui", "k x", "w i"}, {"le onzième", "l x", "o~ z j E m"}};
  for (const auto& c : cases) {
    const std::vector<std::string> words = spoken(c.text);
    ASSERT_EQ(words.size(), 2u) << c.text;
    EXPECT_EQ(words[0], c.first) << c.text;
    EXPECT_EQ(words[1], c.second) << c.text;
  }
}

TEST_F(FrenchPhonology, HyphenatedExpressionsLink) {
  const struct {
    const char* text;
    const char* first;
  } cases[] = {{"vingt-et-un", "v E~ t"}, {"mot-à-mot", "m o t"}, {"dos-à-dos", "d o z"}};
  for (const auto& c : cases) {
    const std::vector<std::string> words = spoken(c.text);
    ASSERT_EQ(words.size(), 3u) << c.text;
    EXPECT_EQ(words[0], c.first) << c.text;
  }
}

// The figure recorded under the key in data/liaison_figure.txt; 0 when the
// file has no such key (which the callers' EXPECT then reports).
double recorded_liaison_figure(const std::string& wanted) {
  std::ifstream rec(PV_FRFR61_LIAISON_FIGURE);
  EXPECT_TRUE(rec) << PV_FRFR61_LIAISON_FIGURE;
  double recorded = 0;
  for (std::string key; rec >> key;) {
    if (key == wanted) rec >> recorded;
  }
  EXPECT_GT(recorded, 0) << wanted;
  return recorded;
}

TEST_F(FrenchPhonology, LiaisonTableFigureHoldsItsRecord) {
  EXPECT_GE(liaison_table(PV_FRFR61_LIAISON_TABLE).size(), 150u);
  const double share = liaison_share("frfr61", PV_FRFR61_LIAISON_TABLE, false);
  EXPECT_GE(share, recorded_liaison_figure("obligatory_forbidden_share") - 0.01);
}

// The Canadian program over the same table; the aim is French's within a
// point.
TEST_F(CanadianPhonology, LiaisonTableFigureHoldsItsRecord) {
  const double share = liaison_share("frca61", PV_FRFR61_LIAISON_TABLE, false);
  EXPECT_GE(share, recorded_liaison_figure("canadian_obligatory_forbidden_share") - 0.01);
}

TEST_F(FrenchPhonology, LiaisonTuningTableIsMeasuredWithItsMisses) { liaison_tuning("frfr61"); }
TEST_F(CanadianPhonology, LiaisonTuningTableIsMeasuredWithItsMisses) { liaison_tuning("frca61"); }

}  // namespace
}  // namespace phonology_test
