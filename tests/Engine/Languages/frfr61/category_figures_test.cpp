// The share of words of everyday French whose category the word pass gets
// right, measured on the hand-tagged sentences of data/categories_tagged.txt
// read through the sentence loop. The reported figures are printed
// without their misses; PV_FRFR61_CATEGORY_TUNING=PATH measures another
// table of the same form (the tuning table, data/categories_tuning.txt)
// and prints each word it misses.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/marked_text.h"

namespace category_figures_test {
namespace {

using French = program_test::Of<0x30000>;
using frfr61_marked::letters_of;
using frfr61_marked::narrow;
using frfr61_marked::same_letter;

struct Word {
  std::string letters, category;
  std::string cat3;  // the program's; the table gives none
};

// The category a reading counts as against the table's tags: the rules
// write a contracted article (du, des, au, aux) as the preposition it
// holds with cat3 det, where the table, as a grammar does, calls it an
// article.
std::string as_tagged(const Word& w) { return w.category == "prep" && w.cat3 == "det" ? "art" : w.category; }
struct Sentence {
  std::string text;
  std::vector<Word> words;
};

std::vector<Sentence> tagged_sentences(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::vector<Sentence> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    if (line[0] != ' ') {
      out.push_back({narrow(line), {}});
      continue;
    }
    std::istringstream fields(line);
    std::string form, category;
    fields >> form >> category;
    EXPECT_FALSE(out.empty() || category.empty()) << line;
    if (!out.empty()) out.back().words.push_back({letters_of(narrow(form)), category, {}});
  }
  return out;
}

template <class Program>
class CategoryFiguresOf : public frfr61_marked::SentenceReader<program_test::ProgramOf<Program>> {
 public:
  // The words of every sentence of the text, with the categories the pass
  // gave them (or, when named, another field of the word in their place):
  // each sentence is read as the sentence loop reads it, spoken (which
  // clears the chart), and the next one read after it.
  std::vector<Word> read_words(const std::string& text, const char* field = "category") {
    std::vector<Word> out;
    this->each_sentence(text, [&] {
      const size_t before = out.size();
      for (uint32_t w : this->chart_tokens("word")) {
        std::string chars;
        for (uint32_t c : this->tokens_over(w, "inp")) chars += this->token_value(c, "inp", "name");
        out.push_back({letters_of(chars), this->token_value(w, "word", field), this->token_value(w, "word", "cat3")});
      }
      return out.size() != before;
    });
    return out;
  }

  // The category the pass gives the word spelled `word` in text (UTF-8
  // both), "(not read)" when no word of the text is spelled so.
  std::string category_of(const char* text, const char* word) { return field_of(text, word, "category"); }

  // The stress level the pass leaves on the word spelled `word` in text
  // (UTF-8 both); 99 when no word of the text is spelled so.
  int stress_of(const char* text, const char* word) {
    int got = 99;
    this->each_sentence(narrow(text), [&] {
      bool any = false;
      for (uint32_t w : this->chart_tokens("word")) {
        std::string chars;
        for (uint32_t c : this->tokens_over(w, "inp")) chars += this->token_value(c, "inp", "name");
        if (letters_of(chars) == letters_of(narrow(word))) got = this->token_field(w, "word", "stress_level");
        any = true;
      }
      return any;
    });
    return got;
  }

  // The same for another field of the word (cat2, cat3).
  std::string field_of(const char* text, const char* word, const char* field) {
    std::string got = "(not read)";
    for (const Word& w : read_words(narrow(text), field))
      if (w.letters == letters_of(narrow(word))) got = w.category;
    return got;
  }

  // The shares of right categories on a table, all words and the
  // ambiguous forms, printed (with the misses when asked).
  std::pair<double, double> shares(const char* program, const std::string& path, bool print_misses);
  // The tuning table named by the environment, measured with its misses.
  void tuning(const char* program) {
    const char* path = std::getenv("PV_FRFR61_CATEGORY_TUNING");
    if (path == nullptr || *path == 0) GTEST_SKIP() << "PV_FRFR61_CATEGORY_TUNING names no table";
    shares(program, path, true);
  }
};
using FrenchCategoryFigures = CategoryFiguresOf<French>;
// The Canadian program over the same table: its categories are French's
// but for its own category dictionary and the word tous.
using CanadianCategoryFigures = CategoryFiguresOf<program_test::Of<0x30001>>;

// The forms whose category depends on the sentence they stand in.
bool ambiguous(const std::string& letters) {
  static const char* const forms[] = {"le", "la", "les", "que", "si", "est", "en", "tous", "car"};
  for (const char* f : forms)
    if (letters == f) return true;
  auto ends = [&](const std::string& e) {
    return letters.size() > e.size() && letters.compare(letters.size() - e.size(), e.size(), e) == 0;
  };
  return ends("ent") || ends("tions") || ends("ant");
}

// Measured on 2026-12-31 on the 119 sentences, with the elided words split
// off by the proclitic rule, the sentence's first word read from the
// sentence's origin and the content-word sets of that day: 624 of 674 words
// right (92.6%), 207 of the 223 ambiguous forms (92.8%); later that day,
// with the contracted articles read as articles, the abbreviation and î
// mends and the sets of the second round, 635 of 674 (94.2%), 207 of 223;
// later still, with the third round (qu' in the dispatch, the one-word
// phrase, autour, lors, delà and uns), 636 of 674 (94.4%), 208 of 223
// (93.3%); with the fourth round's sets (verbs after a noun subject,
// -es adjectives, -er, -ent, -ment and -ant nouns, the time words, leur
// and personne), 641 of 674 (95.1%), 209 of 223 (93.7%); on 2027-01-03,
// with est an auxiliary form before a participle and hier and maintenant
// time adverbs of the category dictionary, 647 of 674 (96.0%), 210 of 223
// (94.2%); later that day, with cependant, pourtant, toutefois and
// néanmoins stressed adverbs of the category dictionary and the -iter
// verbs' -ité participles no nouns, 650 of 674 (96.4%), 212 of 223
// (95.1%); with the plurals in consonant, r or l and -es of listed nouns
// no verbs after les, 652 of 674 (96.7%), 213 of 223 (95.5%); with the
// contracted articles the prepositions they hold again (with cat3 det,
// counted as the table's articles), the same.
// The aims are 95% and 90%; raise these when the rules get better.
constexpr double kRecordedShare = 652.0 / 674;
constexpr double kRecordedAmbiguousShare = 213.0 / 223;
// The Canadian program over the same table, measured on 2027-01-01 with
// the sets and dictionaries of that day: 625 of 674 words (92.7%), 207 of
// 223 ambiguous forms (92.8%); on 2027-01-02, with vite among the shared
// plain adverbs, 627 of 674 (93.0%), 208 of 223 (93.3%); later that day,
// with est left to the shared est rule (était and soit under the actions
// it held), 628 of 674 (93.2%), 211 of 223 (94.6%); on 2027-01-03, with
// est an auxiliary form before a participle, 633 of 674 (93.9%), 211 of
// 223; later that day, with hier and maintenant time adverbs of the
// Canadian category dictionary (codes 20 and 25, which tard and aussitôt
// gave up to the shared time set), 635 of 674 (94.2%), 212 of 223 (95.1%);
// with the -iter verbs' -ité participles no nouns, 636 of 674 (94.4%);
// with the plurals in consonant, r or l and -es of listed nouns no verbs
// after les, 638 of 674 (94.7%), 213 of 223 (95.5%); with a contracted
// article read as the preposition it holds with cat3 det counted as the
// table's article, as the Canadian dictionary's actions and now the
// French dictionary write it, 649 of 674 (96.3%). The aim is the French
// figure within a point; raise these when the rules get better.
constexpr double kRecordedCanadianShare = 649.0 / 674;
constexpr double kRecordedCanadianAmbiguousShare = 213.0 / 223;

// Words are aligned by their letters alone: each side's words are laid end
// to end as one string of lower-case letters (apostrophes, hyphens and
// signs dropped), and a tagged word counts as right only when the program
// has a word over exactly the same letters with the same category. So a
// word the program joins to its neighbour (an elided l' or j' read with
// the word after it) or splits differently counts as wrong, and so does
// every word after the point where the two strings part (a word respelled
// or left unread).
template <class Program>
std::pair<double, double> CategoryFiguresOf<Program>::shares(const char* program, const std::string& path,
                                                             bool print_misses) {
  const std::vector<Sentence> table = tagged_sentences(path);
  EXPECT_FALSE(table.empty()) << path;
  if (table.empty()) return {0, 0};
  int words = 0, right = 0, ambiguous_words = 0, ambiguous_right = 0;
  std::string misses;
  for (const Sentence& s : table) {
    std::string expected;
    for (const Word& w : s.words) expected += w.letters;
    EXPECT_EQ(expected, letters_of(s.text)) << "the table's words do not spell " << s.text;
    const std::vector<Word> got = read_words(s.text);
    std::string said;
    for (const Word& w : got) said += w.letters;
    size_t agree = 0;
    while (agree < expected.size() && agree < said.size() && same_letter(expected[agree], said[agree])) ++agree;
    size_t at = 0;
    for (const Word& w : s.words) {
      const size_t from = at;
      at += w.letters.size();
      std::string reading = "(not a word)";
      size_t g = 0;
      for (const Word& p : got) {
        if (g == from && g + p.letters.size() == at && at <= agree) reading = as_tagged(p);
        g += p.letters.size();
      }
      const bool ok = reading == w.category;
      const bool amb = ambiguous(w.letters);
      ++words;
      right += ok;
      ambiguous_words += amb;
      ambiguous_right += amb && ok;
      if (!ok) misses += "  " + w.letters + ": " + w.category + " read " + reading + "   (" + s.text + ")\n";
    }
  }
  const double share = static_cast<double>(right) / words;
  const double ambiguous_share = static_cast<double>(ambiguous_right) / ambiguous_words;
  std::printf("%s: categories right: %d of %d words (%.1f%%), %d of %d ambiguous forms (%.1f%%)\n", program, right,
              words, 100 * share, ambiguous_right, ambiguous_words, 100 * ambiguous_share);
  if (print_misses) std::printf("misses:\n%s", misses.c_str());
  return {share, ambiguous_share};
}

TEST_F(FrenchCategoryFigures, SharesOfRightCategoriesHoldTheirRecord) {
  const auto [share, ambiguous_share] = shares("frfr61", PV_FRFR61_CATEGORIES_TAGGED, false);
  EXPECT_GE(tagged_sentences(PV_FRFR61_CATEGORIES_TAGGED).size(), 100u);
  EXPECT_GE(share, kRecordedShare - 0.01);
  EXPECT_GE(ambiguous_share, kRecordedAmbiguousShare - 0.01);
}

// A word the letter pass respells (î read as i) is no parting point: the
// words after it are still compared. Measured on a table of one sentence
// whose words all get their reading.
TEST_F(FrenchCategoryFigures, AWordWithICircumflexKeepsTheWordsAfterItAligned) {
  const std::string path = ::testing::TempDir() + "frfr61_circumflex_table.txt";
  {
    std::ofstream out(path);
    out << "Il aime le d\xc3\xaener du soir.\n  il pro\n  aime verb\n  le art\n  d\xc3\xaener nounadj\n  du art\n"
           "  soir nounadj\n";
  }
  const auto [share, ambiguous_share] = shares("frfr61", path, false);
  EXPECT_DOUBLE_EQ(share, 1.0);
  std::remove(path.c_str());
}

// Through the sentence loop, the capital of a sentence's first word makes
// no proper name of it (the imperative keeps its verb reading), while a
// capital inside the sentence does; each program's sentence start is the
// first word, not where the reading walk has got to.
template <class Fixture>
void sentence_start_cases(Fixture& f) {
  const struct {
    const char* text;
    std::vector<std::string> categories;
  } cases[] = {
      {"Regarde ces nuages.", {"verb", "dem", "nounadj"}},
      {"Mange ta soupe, Paul.", {"verb", "pro", "nounadj", "nounadj"}},
      {"Je vois Marie.", {"pro", "verb", "nounadj"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> got;
    for (const Word& w : f.read_words(c.text)) got.push_back(w.category);
    EXPECT_EQ(got, c.categories) << c.text;
  }
}

// Words the French category dictionary holds but the Canadian one cannot
// (its actions are fixed, one pronunciation each) fall through to the
// later taggers; there the disambiguation dictionary, the function-word
// sets and the adverb sets must read them as French's dictionary does.
// Without those entries the Canadian program read car as a noun, left
// souvent and celle without a category (and took combien for a noun; it
// is now the Canadian dictionary's, below).
template <class Fixture>
void words_past_the_dictionary(Fixture& f) {
  const struct {
    const char* text;
    const char* word;
    const char* category;
  } cases[] = {
      {"Je reste ici car il pleut.", "car", "conj"},
      {"Or il pleuvait.", "or", "conj"},
      {"Il vient souvent chez nous.", "souvent", "adv"},
      {"Nous allons souvent au cinéma.", "souvent", "adv"},
      {"Je prends celle de Marie.", "celle", "pro"},
      // Participles and nouns that the Canadian dictionary once held as
      // prepositions, whatever their context.
      {"Il a vu sa mère.", "vu", "verb"},
      {"J'ai passé une bonne journée.", "passé", "verb"},
      {"Le passé ne revient pas.", "passé", "nounadj"},
      {"Le côté gauche est cassé.", "côté", "nounadj"},
      // The parts of a compound, which reach the rules apart.
      {"Il va au-delà des mers.", "delà", "prep"},
      {"Quelques-uns sont venus.", "uns", "pro"},
      // car the noun after a determiner (the Canadian dictionary once held
      // donc where car's undecided action is, which left donc without a
      // category and made car a conjunction whatever stood before it).
      {"Le car part de la place.", "car", "nounadj"},
      {"Il prend le car.", "car", "nounadj"},
      {"Il pleut, donc je reste.", "donc", "conj"},
  };
  for (const auto& c : cases) EXPECT_EQ(f.category_of(c.text, c.word), c.category) << c.text;
}

// A sentence of one word runs no pass: the one-word rule settles what the
// passes would have (the answer si, the waiting merci, the question que);
// a quoted word, which the tagging leaves alone, stays a noun.
template <class Fixture>
void one_word_sentences(Fixture& f) {
  const struct {
    const char* text;
    const char* category;
  } cases[] = {
      {"Si !", "interj"},
      {"Merci !", "interj"},
      {"Que ?", "adv"},
      {"Maison.", "nounadj"},
      {"\"Si\"", "nounadj"},
  };
  for (const auto& c : cases) {
    const std::vector<Word> got = f.read_words(c.text);
    ASSERT_EQ(got.size(), 1u) << c.text;
    EXPECT_EQ(got[0].category, c.category) << c.text;
  }
}

// Readings a listener hears as wrong, each from the data of the rule that
// decides: a participle after est read as a finite verb made the compass
// point of it (said [Est]); the first name opening a sentence was a verb;
// the modal infinitive after a verb was a noun; dépend and sonne had no
// category; l'or was the conjunction (the French category dictionary read
// it so whatever stood before it, the Canadian program's disambiguation
// entry too); aide and bois were verbs after d' and an article, and the
// infinitives in -oir and -re nouns.
template <class Fixture>
void readings_heard_wrong(Fixture& f) {
  const struct {
    const char* text;
    const char* word;
    const char* category;
  } cases[] = {
      {"Une personne est venue.", "est", "verb"},
      {"Une femme est venue ici.", "est", "verb"},
      {"Marie est partie.", "marie", "nounadj"},
      {"Marie chante.", "marie", "nounadj"},
      {"Elle se marie demain.", "marie", "verb"},
      {"Je veux pouvoir partir.", "pouvoir", "verb"},
      {"Le pouvoir corrompt.", "pouvoir", "nounadj"},
      {"Il arrive au pouvoir.", "pouvoir", "nounadj"},
      {"Il faut savoir attendre.", "savoir", "verb"},
      {"Ça dépend.", "dépend", "verb"},
      {"Le facteur sonne.", "sonne", "verb"},
      {"J'aime l'or.", "or", "nounadj"},
      {"L'or brille.", "or", "nounadj"},
      // mort was a finite verb by a short stem (as mord is), so est
      // before it was the compass point; parti a noun after est.
      {"Le chat est mort.", "est", "verb"},
      {"Il est parti sans rien dire.", "parti", "verb"},
      // maintenant a participle after a verb; a plural adjective in -es
      // after two consonants a verb of the second singular; everyday
      // verbs after a noun subject, which only their stems tell; a day
      // without a category.
      {"Il travaille maintenant à Paris.", "maintenant", "adv"},
      {"Les émotions sont fortes.", "fortes", "nounadj"},
      {"Les nuits sont tristes.", "tristes", "nounadj"},
      {"Le médecin examine le patient.", "examine", "verb"},
      {"Le chat miaule.", "miaule", "verb"},
      {"Mon voisin tond la pelouse.", "tond", "verb"},
      {"Nous partons samedi.", "samedi", "nounadj"},
      {"La maîtresse corrige les cahiers.", "corrige", "verb"},
      // The time word as the letter pass leaves it, without its apostrophe.
      {"Aujourd'hui, je travaille.", "aujourd'hui", "adv"},
      {"C'est pour aujourd'hui.", "aujourd'hui", "adv"},
      // Nouns in -er that were infinitives (so en before hiver was the
      // pronoun), a noun and an adverb no set held.
      {"Il fait froid en hiver.", "hiver", "nounadj"},
      {"Il fait froid en hiver.", "en", "prep"},
      {"Il est en danger.", "danger", "nounadj"},
      {"Tu as tort.", "tort", "nounadj"},
      {"Il parle plutôt bien.", "plutôt", "adv"},
      // Finite forms no ending tells; a participle among them is read by
      // its auxiliary, so that est before it stays the verb.
      {"Le garçon sourit.", "sourit", "verb"},
      {"Le garçon grimpe.", "grimpe", "verb"},
      {"Le garçon découvre la mer.", "découvre", "verb"},
      {"Le garçon peint.", "peint", "verb"},
      {"Le plat est cuit.", "est", "verb"},
      {"Les garçons vont à l'école.", "vont", "verb"},
      {"Cela suffit.", "suffit", "verb"},
      // vrai was a future in -rai (serai, parlerai).
      {"C'est vrai.", "vrai", "nounadj"},
      {"Ce n'est pas grave.", "grave", "nounadj"},
      // -ent and -ment words that the endings' verb and adverb patterns
      // took: le then read as the pronoun before the verb it made.
      {"Le serpent dort.", "serpent", "nounadj"},
      {"Le serpent dort.", "le", "art"},
      {"Un homme violent.", "violent", "nounadj"},
      {"Il a un sentiment étrange.", "sentiment", "nounadj"},
      // Time words with no verb before them, which the disambiguation
      // dictionary's action read as adjectives.
      {"Demain, nous partons.", "demain", "adv"},
      {"Il se lève très tôt.", "tôt", "adv"},
      {"Nous partirons plus tard.", "tard", "adv"},
      // A plural verb in -ment read as an adverb (vraiment), a noun in
      // -ant as a participle, a noun without a category.
      {"Les exceptions confirment la règle.", "confirment", "verb"},
      {"Un étudiant arrive.", "étudiant", "nounadj"},
      {"Les élections ont lieu demain.", "lieu", "nounadj"},
      // personne the negative pronoun after a ne, else the noun (French's
      // dictionary lacked it, and it had no category after ne).
      {"Je ne vois personne.", "personne", "pro"},
      {"Une personne est venue.", "personne", "nounadj"},
      {"Allons au cinéma ce soir.", "allons", "verb"},
      // A future in -ront after a noun subject: the noun rule took the n
      // before its t for a noun's (pont, front).
      {"Les garçons viendront demain.", "viendront", "verb"},
      {"Le mont Blanc.", "mont", "nounadj"},
      // A participle after as or été, which the Canadian program leaves
      // without the auxiliary's reading when the participle is tagged (its
      // dictionary gives as none and has no été): the participle was left
      // without a category.
      {"Tu as mangé la pomme.", "mangé", "verb"},
      {"As-tu vu le film ?", "vu", "verb"},
      {"Tu m'as menti.", "menti", "verb"},
      {"J'ai été surpris.", "surpris", "verb"},
      {"Nous avons été trompés.", "trompés", "verb"},
      // Nouns the verb sets and endings took where no determiner stood
      // before them: avions after a number (the auxiliary's set held it),
      // a plural in -es after consonants, accent (the -ent of placent).
      {"Deux avions arrivent.", "avions", "nounadj"},
      {"Nous avions faim.", "avions", "verb"},
      {"Trois insectes volent.", "insectes", "nounadj"},
      {"Il a un fort accent.", "accent", "nounadj"},
      // aide and bois, nouns as often as verbs, were verbs before their
      // context was read (besoin d'aide, dans le bois): a noun after d' or
      // an article, the verb after its subject.
      {"As-tu besoin d'aide ?", "aide", "nounadj"},
      {"Elle aide sa mère.", "aide", "verb"},
      {"Il travaille dans le bois.", "bois", "nounadj"},
      {"Je bois un café.", "bois", "verb"},
      // Infinitives in -oir and -re that no ending finds were nouns or
      // had no category after their verb.
      {"Il va pleuvoir.", "pleuvoir", "verb"},
      {"Je dois recevoir un colis.", "recevoir", "verb"},
      {"On va construire une maison.", "construire", "verb"},
      {"Il faut comprendre la question.", "comprendre", "verb"},
  };
  for (const auto& c : cases) EXPECT_EQ(f.category_of(c.text, c.word), c.category) << c.text;
}

// Adverbs the French category dictionary holds and the Canadian one does
// not reach the adverb sets there: they must get the French dictionary's
// subcategory (the degree adverbs were plain ones, the time adverbs had
// no time reading), which the stress and phrase rules read. quasi, which
// neither dictionary holds, is the degree adverb of the verb phrase, as
// presque is: it was the participle after est (its final i) and a noun in
// France, and the participle after it was none.
template <class Fixture>
void adverb_subcategories(Fixture& f) {
  const struct {
    const char* text;
    const char* word;
    const char* cat2;
  } cases[] = {
      {"Il est assez grand.", "assez", "degree"},
      {"Elle chante aussi fort que lui.", "aussi", "degree"},
      {"Il pleut encore.", "encore", "tim"},
      {"Nous avons attendu longtemps.", "longtemps", "tim"},
      {"Parfois il chante.", "parfois", "tim"},
      {"Il est quasi mort.", "quasi", "degree"},
      {"C'est quasi impossible.", "quasi", "degree"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(f.category_of(c.text, c.word), "adv") << c.text;
    EXPECT_EQ(f.field_of(c.text, c.word, "cat2"), c.cat2) << c.text;
  }
  EXPECT_EQ(f.category_of("Elle a quasi fini.", "fini"), "verb");
}

// The time adverbs carry their time reading, which spares the verb before
// them its stress (a verb before a plain adverb leans on it): demain,
// aujourd'hui and bientôt stood among the adverbs without it, so the verb
// of "Nous parlons demain." was said unstressed. A degree adverb still
// takes the verb's stress.
template <class Fixture>
void time_adverbs_spare_the_verb(Fixture& f) {
  const struct {
    const char* text;
    const char* adverb;
    const char* cat2;
    const char* verb;
    int verb_stress;
  } cases[] = {
      {"Nous parlons demain.", "demain", "tim", "parlons", 1},
      {"Il arrive demain.", "demain", "tim", "arrive", 1},
      {"Il vient aujourd'hui.", "aujourd'hui", "tim", "vient", 1},
      {"Il reviendra bient\xc3\xb4t.", "bient\xc3\xb4t", "tim", "reviendra", 1},
      {"Il part maintenant.", "maintenant", "tim", "part", 1},
      {"Il mange beaucoup.", "beaucoup", "degree", "mange", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(f.category_of(c.text, c.adverb), "adv") << c.text;
    EXPECT_EQ(f.field_of(c.text, c.adverb, "cat2"), c.cat2) << c.text;
    EXPECT_EQ(f.stress_of(c.text, c.verb), c.verb_stress) << c.text;
  }
  // Fronted, and before the time word it makes one expression with.
  EXPECT_EQ(f.field_of("Demain, nous partons.", "demain", "cat2"), "tim");
  EXPECT_EQ(f.field_of("Il viendra demain soir.", "demain", "cat2"), "tim");
  EXPECT_EQ(f.field_of("Il viendra demain soir.", "soir", "cat2"), "tim");
}

// hier and maintenant, which the -er and -ant rules would take, both
// category dictionaries read as time adverbs wherever they stand; the
// disambiguation dictionary, which read them in the Canadian program, makes
// an adjective of a time word with no verb before it, so a fronted one was
// an adjective said without its stress (Hier, il a plu. Maintenant je pars.).
// tard and aussitôt, which gave the Canadian dictionary's time adverbs up to
// them, are read by the time set as in France.
template <class Fixture>
void hier_and_maintenant(Fixture& f) {
  const struct {
    const char* text;
    const char* word;
  } cases[] = {
      {"Hier, je suis parti.", "hier"},
      {"Hier, il a plu.", "hier"},
      {"Maintenant, il part.", "maintenant"},
      {"Maintenant je pars.", "maintenant"},
      {"Il travaille maintenant \xc3\xa0 Paris.", "maintenant"},
      {"Je suis venu hier soir.", "hier"},
      {"Il est arriv\xc3\xa9 tard.", "tard"},
      {"Tard le soir, il lit.", "tard"},
      {"Il part aussit\xc3\xb4t.", "aussit\xc3\xb4t"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(f.category_of(c.text, c.word), "adv") << c.text;
    EXPECT_EQ(f.field_of(c.text, c.word, "cat2"), "tim") << c.text;
  }
  EXPECT_EQ(f.stress_of("Maintenant, il part.", "maintenant"), 1);
  EXPECT_EQ(f.stress_of("Hier, il a plu.", "hier"), 1);
  EXPECT_EQ(f.stress_of("Il est arriv\xc3\xa9 tard.", "tard"), 1);
}
TEST_F(FrenchCategoryFigures, HierAndMaintenantAreTimeAdverbsWhereverTheyStand) { hier_and_maintenant(*this); }
TEST_F(CanadianCategoryFigures, HierAndMaintenantAreTimeAdverbsWhereverTheyStand) { hier_and_maintenant(*this); }

// The adverbs that link a clause to the one before are stressed adverbs
// wherever they stand: fronted, the -ant rule and the disambiguation
// dictionary made a subordinator of cependant and pourtant, said without
// stress and with a lone conjunction's tones; inside the clause a noun or
// an adjective (toutefois, néanmoins everywhere), which also hid the
// auxiliary from the participle after it, as the Canadian readings of
// pourtant and cependant did.
template <class Fixture>
void linking_adverbs(Fixture& f) {
  const struct {
    const char* text;
    const char* word;
  } cases[] = {
      {"Cependant, personne ne r\xc3\xa9pond.", "cependant"},
      {"Pourtant, il viendra.", "pourtant"},
      {"Toutefois, il viendra.", "toutefois"},
      {"N\xc3\xa9" "anmoins, il viendra.", "n\xc3\xa9" "anmoins"},
      {"Il fait froid, pourtant le soleil brille.", "pourtant"},
      {"Il viendra toutefois demain.", "toutefois"},
  };
  for (const auto& c : cases) EXPECT_EQ(f.category_of(c.text, c.word), "adv") << c.text;
  EXPECT_EQ(f.stress_of("Cependant, personne ne r\xc3\xa9pond.", "cependant"), 1);
  EXPECT_EQ(f.stress_of("Il fait froid, pourtant le soleil brille.", "pourtant"), 1);
  EXPECT_EQ(f.stress_of("Toutefois, il viendra.", "toutefois"), 1);
  // A participle after one keeps its auxiliary.
  EXPECT_EQ(f.category_of("Il a pourtant mang\xc3\xa9.", "mang\xc3\xa9"), "verb");
  EXPECT_EQ(f.field_of("Il a pourtant mang\xc3\xa9.", "mang\xc3\xa9", "cat3"), "pastpart");
  EXPECT_EQ(f.category_of("Il est cependant parti.", "parti"), "verb");
  EXPECT_EQ(f.category_of("Il a toutefois mang\xc3\xa9.", "mang\xc3\xa9"), "verb");
}
TEST_F(FrenchCategoryFigures, LinkingAdverbsAreStressedAdverbsWhereverTheyStand) { linking_adverbs(*this); }
TEST_F(CanadianCategoryFigures, LinkingAdverbsAreStressedAdverbsWhereverTheyStand) { linking_adverbs(*this); }

// ça, cela and ceci lean on the verb after them, also when they open
// their phrase, which the phrase rules never walk; they keep their stress
// alone before a comma and as the verb's object.
template <class Fixture>
void neuter_demonstratives(Fixture& f) {
  const struct {
    const char* text;
    const char* word;
    bool stressed;
  } cases[] = {
      {"\xc3\x87" "a va bien.", "\xc3\xa7" "a", false},
      {"Cela me pla\xc3\xaet.", "cela", false},
      {"Ceci est un stylo.", "ceci", false},
      {"\xc3\x87" "a, c'est beau.", "\xc3\xa7" "a", true},
      {"Cela, je le sais.", "cela", true},
      {"Je veux \xc3\xa7" "a.", "\xc3\xa7" "a", true},
      {"Il aime \xc3\xa7" "a, tu sais.", "\xc3\xa7" "a", true},
      {"Je fais \xc3\xa7" "a demain.", "\xc3\xa7" "a", true},
      {"Et \xc3\xa7" "a marche.", "\xc3\xa7" "a", false},
  };
  for (const auto& c : cases) EXPECT_EQ(f.stress_of(c.text, c.word) >= 1, c.stressed) << c.text;
}
TEST_F(FrenchCategoryFigures, NeuterDemonstrativesLeanOnTheVerbAfterThem) {
  neuter_demonstratives(*this);
}
TEST_F(CanadianCategoryFigures, NeuterDemonstrativesLeanOnTheVerbAfterThem) {
  neuter_demonstratives(*this);
}

// A participle after est is the verb's: est waits for the passes (the
// verb or the compass point), so the tagging found no auxiliary before the
// participle and the passes read it, after a copula, as an adjective; the
// time adverb after it then was an adjective too (elle est née hier). The
// other forms of être and avoir, tagged at once, find theirs as before.
template <class Fixture>
void participles_after_est(Fixture& f) {
  const struct {
    const char* text;
    const char* word;
    const char* category;
  } cases[] = {
      {"Il est venu.", "venu", "verb"},
      {"Elle est partie.", "partie", "verb"},
      {"Elle est n\xc3\xa9" "e hier.", "n\xc3\xa9" "e", "verb"},
      {"Elle est n\xc3\xa9" "e hier.", "hier", "adv"},
      {"M. Martin est arriv\xc3\xa9 le 3 mai.", "arriv\xc3\xa9", "verb"},
      {"Elle s'est mari\xc3\xa9" "e.", "mari\xc3\xa9" "e", "verb"},
      {"Ils sont venus.", "venus", "verb"},
      {"Il faut qu'ils soient partis.", "partis", "verb"},
      {"Le chemin est long.", "long", "nounadj"},
      {"Ils habitent dans l'est du pays.", "est", "nounadj"},
      // Opening the sentence, l' is settled as the article before est is
      // reached: still the compass point.
      {"L'est fut envahi.", "est", "nounadj"},
      {"C'est fini.", "est", "verb"},
  };
  for (const auto& c : cases) EXPECT_EQ(f.category_of(c.text, c.word), c.category) << c.text;
  EXPECT_EQ(f.category_of("Il est venu.", "est"), "verb");
}

// leur is a pronoun, determiner or object, and a noun after the article.
// The French entry once wrote no category and the Canadian dictionary held
// it under an action that writes neither a category nor the cat2 the
// subcategory step reads; that step decides only the cat2, so leur was
// left without a category.
template <class Fixture>
void leur_cases(Fixture& f) {
  const struct {
    const char* text;
    const char* category;
  } cases[] = {
      {"Ils ont perdu leur chien.", "pro"},
      {"Je leur parle.", "pro"},
      {"C'est le leur.", "nounadj"},
  };
  for (const auto& c : cases) EXPECT_EQ(f.category_of(c.text, "leur"), c.category) << c.text;
}

// The participles of the -iter verbs end as the -ité nouns do; the noun
// ending took them even after avoir (j'ai invité, elle a hésité). A
// determiner before one makes the noun of it; the stems of nouns of the
// same letters are not listed (la cité).
template <class Fixture>
void ite_participles(Fixture& f) {
  const struct {
    const char* text;
    const char* word;
    const char* category;
  } cases[] = {
      {"J'ai invit\xc3\xa9 mes amis.", "invit\xc3\xa9", "verb"},
      {"Nous les avons invit\xc3\xa9s chez nous.", "invit\xc3\xa9s", "verb"},
      {"Nous avons \xc3\xa9vit\xc3\xa9 la pluie.", "\xc3\xa9vit\xc3\xa9", "verb"},
      {"Elle a h\xc3\xa9sit\xc3\xa9 longtemps.", "h\xc3\xa9sit\xc3\xa9", "verb"},
      {"Ils ont exploit\xc3\xa9 la mine.", "exploit\xc3\xa9", "verb"},
      {"Il a visit\xc3\xa9 Paris.", "visit\xc3\xa9", "verb"},
      {"L'invit\xc3\xa9 est arriv\xc3\xa9.", "invit\xc3\xa9", "nounadj"},
      {"Nos invit\xc3\xa9s sont partis.", "invit\xc3\xa9s", "nounadj"},
      {"La cit\xc3\xa9 est belle.", "cit\xc3\xa9", "nounadj"},
  };
  for (const auto& c : cases) EXPECT_EQ(f.category_of(c.text, c.word), c.category) << c.text;
  EXPECT_EQ(f.field_of("J'ai invit\xc3\xa9 mes amis.", "invit\xc3\xa9", "cat3"), "pastpart");
}
TEST_F(FrenchCategoryFigures, TheIterVerbsParticiplesAreNoNouns) { ite_participles(*this); }
TEST_F(CanadianCategoryFigures, TheIterVerbsParticiplesAreNoNouns) { ite_participles(*this); }

// A noun's plural that ends as a verb's -es after a consonant and r or l
// (tu montres, tu entres) was a finite verb after les and a verb, and les
// the object pronoun before it; the listed singulars make the noun of it,
// while a subject or a clitic with its subject still makes the verb.
template <class Fixture>
void plurals_after_les(Fixture& f) {
  const struct {
    const char* text;
    const char* word;
    const char* category;
  } cases[] = {
      {"Il voit les ministres.", "ministres", "nounadj"},
      {"Il voit les ministres.", "les", "art"},
      {"Ouvre les fen\xc3\xaatres.", "fen\xc3\xaatres", "nounadj"},
      {"Il lit les titres.", "titres", "nounadj"},
      {"Il ferme les portes.", "portes", "nounadj"},
      {"Tu portes une robe.", "portes", "verb"},
      {"Il les porte.", "porte", "verb"},
  };
  for (const auto& c : cases) EXPECT_EQ(f.category_of(c.text, c.word), c.category) << c.text;
}
TEST_F(FrenchCategoryFigures, NounPluralsAfterLesAreNoVerbs) { plurals_after_les(*this); }
TEST_F(CanadianCategoryFigures, NounPluralsAfterLesAreNoVerbs) { plurals_after_les(*this); }

// Words whose category the Canadian dictionary once fixed wrong, or that
// no dictionary held: fort, held as a degree adverb, was an adverb before
// its noun and after est; devoirs and pouvoirs, held as noun-or-verb
// words the rule of that pair reads by -oir, kept the undecided category;
// the adverbs of Canadian speech (icitte, asteure, itou, pis, drette) had none
// or a noun's, and ben was a noun; its everyday verbs after a noun subject
// had none (but a noun of the same letters stays a noun).
template <class Fixture>
void words_the_dictionary_misread(Fixture& f) {
  const struct {
    const char* text;
    const char* word;
    const char* category;
  } cases[] = {
      {"Il est très fort.", "fort", "nounadj"},
      {"Un café fort.", "fort", "nounadj"},
      {"Il parle fort.", "fort", "adv"},
      {"Il a fini ses devoirs.", "devoirs", "nounadj"},
      {"Les pouvoirs du roi.", "pouvoirs", "nounadj"},
      {"Nous avions faim.", "avions", "verb"},
      {"Les avions volent.", "avions", "nounadj"},
      {"Les lions dorment.", "lions", "nounadj"},
      {"Il reste icitte.", "icitte", "adv"},
      {"Asteure, on mange.", "asteure", "adv"},
      {"Je viens itou.", "itou", "adv"},
      {"Va drette là.", "drette", "adv"},
      {"C'est ben beau.", "ben", "adv"},
      {"Il est venu pis il est reparti.", "pis", "adv"},
      {"Tant pis pour lui.", "pis", "adv"},
      // Verbs of Canadian speech after a noun subject, and a noun the
      // noun rules had no word for.
      {"Mon chum jase avec sa blonde.", "jase", "verb"},
      {"Ma mère magasine.", "magasine", "verb"},
      {"Le magasin est fermé.", "magasin", "nounadj"},
      {"Une chicane a éclaté.", "chicane", "nounadj"},
      {"Il travaille au même endroit.", "endroit", "nounadj"},
      // Everyday words of Canadian speech the sets had no word for:
      // plate and hâte had no category, debout was a noun, arrête opening
      // its sentence had none (the noun arrêt stays a noun).
      {"C'est vraiment plate.", "plate", "nounadj"},
      {"J'ai hâte à l'été.", "hâte", "nounadj"},
      {"Il pleut à boire debout.", "debout", "adv"},
      {"Arrête de niaiser.", "arrête", "verb"},
      {"Les arrêts sont loin.", "arrêts", "nounadj"},
      // toujours stood under a time adverb outside the verb phrase, so
      // the participle after it lost its auxiliary and its category;
      // déjà, the other such adverb, and tard, now under toujours's old
      // action, as the French program reads them.
      {"Il a toujours aimé la mer.", "aimé", "verb"},
      {"Il a déjà vu la mer.", "vu", "verb"},
      {"Il est arrivé tard.", "tard", "adv"},
      // vraiment and ensuite, under actions without the -ment or
      // verb-phrase mark, hid the auxiliary from the participle after
      // them; read by the shared rules now, and the words that took their
      // actions read as the shared sets read them.
      {"Il a vraiment aimé le film.", "aimé", "verb"},
      {"Il a ensuite mangé la soupe.", "mangé", "verb"},
      {"Il a aussi mangé la soupe.", "mangé", "verb"},
      {"Moi aussi.", "aussi", "adv"},
      {"On mange ensemble.", "ensemble", "adv"},
      {"Il part aussitôt.", "aussitôt", "adv"},
      // vite, which only the French dictionary holds, was an adjective
      // after si and très, and si before it a conjunction.
      {"Il est parti si vite.", "vite", "adv"},
      {"Il est parti si vite.", "si", "adv"},
      {"Il court très vite.", "vite", "adv"},
      // est, a fixed verb of the dictionary, was the verb even as the
      // compass point; the shared est rule reads it by its neighbours.
      {"Ils habitent dans l'est du pays.", "est", "nounadj"},
      {"Il arrive du nord-est.", "est", "nounadj"},
      {"Elle est partie.", "est", "verb"},
      // dehors, under the place word that is a noun or a preposition
      // unless en or au comes before it, was a preposition wherever it
      // stood alone (il est resté dehors.); read by the shared place
      // adverbs now, and dedans and devant under the actions that fit
      // them (le dedans, au-devant).
      {"Il est resté dehors.", "dehors", "adv"},
      {"Les enfants jouent dehors dans la neige.", "dehors", "adv"},
      {"Il attend devant la porte.", "devant", "prep"},
  };
  for (const auto& c : cases) EXPECT_EQ(f.category_of(c.text, c.word), c.category) << c.text;
  EXPECT_EQ(f.field_of("Il a toujours aimé la mer.", "toujours", "cat3"), "vp");
  EXPECT_EQ(f.field_of("Il est arrivé tard.", "tard", "cat2"), "tim");
}

// The Canadian dictionary reads the sentence the pass is tagging, from its
// first word to its last: the text walk's own start has moved past the
// sentence by then and its end is not yet set, so a word alone in its
// sentence lost its stress, and pas opening a sentence with no ne was read
// as the noun.
template <class Fixture>
void words_at_the_sentence_edges(Fixture& f) {
  const struct {
    const char* text;
    const char* word;
    int stress;
  } lone[] = {{"Lui.", "lui", 1}, {"Moi ?", "moi", 1}, {"Lui parle.", "lui", -1}};
  for (const auto& c : lone) EXPECT_EQ(f.stress_of(c.text, c.word), c.stress) << c.text;
  const struct {
    const char* text;
    const char* category;
    const char* cat2;
  } pas[] = {
      {"Pas maintenant.", "adv", "neg"},
      {"Pas encore !", "adv", "neg"},
      // j'ai pas: read back over the blank the text stage puts after j'.
      {"J'ai pas faim.", "adv", "neg"},
      // Not first, with no ne and none of the words after it that make
      // the negation of it (nor the sentence's end right after the next
      // word): still the negation, the ne being all but never said, and
      // the noun only after a determiner.
      {"Alors, pas maintenant, merci.", "adv", "neg"},
      {"Il fait ces pas lents.", "nounadj", "noun"},
  };
  for (const auto& c : pas) {
    EXPECT_EQ(f.category_of(c.text, "pas"), c.category) << c.text;
    EXPECT_EQ(f.field_of(c.text, "pas", "cat2"), c.cat2) << c.text;
  }
}

// combien asks: French's dictionary reads it as the question adverb, the
// Canadian one under its stressed question word beside comment (a
// relative's reading with the question word's cat2); read by the shared
// adverbs instead, it had no question word's cat2, and "Combien coûte ce
// livre ?" was read as a yes/no question.
template <class Fixture>
void combien_asks(Fixture& f, const char* category) {
  for (const char* text : {"Combien coûte ce livre ?", "Tu en veux combien ?"}) {
    EXPECT_EQ(f.category_of(text, "combien"), category) << text;
    EXPECT_EQ(f.field_of(text, "combien", "cat2"), "wh") << text;
  }
}

TEST_F(CanadianCategoryFigures, SharesOfRightCategoriesHoldTheirRecord) {
  const auto [share, ambiguous_share] = shares("frca61", PV_FRFR61_CATEGORIES_TAGGED, false);
  EXPECT_GE(share, kRecordedCanadianShare - 0.01);
  EXPECT_GE(ambiguous_share, kRecordedCanadianAmbiguousShare - 0.01);
}

TEST_F(FrenchCategoryFigures, ASentencesFirstWordIsNoProperNameByItsCapital) { sentence_start_cases(*this); }
TEST_F(CanadianCategoryFigures, ASentencesFirstWordIsNoProperNameByItsCapital) { sentence_start_cases(*this); }

TEST_F(FrenchCategoryFigures, WordsOfTheFrenchDictionaryAloneAreReadAlike) { words_past_the_dictionary(*this); }
TEST_F(CanadianCategoryFigures, WordsOfTheFrenchDictionaryAloneAreReadAlike) { words_past_the_dictionary(*this); }
TEST_F(FrenchCategoryFigures, CombienIsTheQuestionWord) { combien_asks(*this, "adv"); }
TEST_F(CanadianCategoryFigures, CombienIsTheQuestionWord) { combien_asks(*this, "relpro"); }

TEST_F(FrenchCategoryFigures, ReadingsAListenerHearsAsWrongAreMended) { readings_heard_wrong(*this); }
TEST_F(CanadianCategoryFigures, ReadingsAListenerHearsAsWrongAreMended) { readings_heard_wrong(*this); }

TEST_F(FrenchCategoryFigures, AOneWordSentenceIsSettledAsThePassesWould) { one_word_sentences(*this); }

TEST_F(FrenchCategoryFigures, AdverbsKeepTheirDegreeOrTime) { adverb_subcategories(*this); }
TEST_F(CanadianCategoryFigures, AdverbsKeepTheirDegreeOrTime) { adverb_subcategories(*this); }
TEST_F(FrenchCategoryFigures, TimeAdverbsSpareTheVerbBeforeThem) { time_adverbs_spare_the_verb(*this); }
TEST_F(CanadianCategoryFigures, TimeAdverbsSpareTheVerbBeforeThem) { time_adverbs_spare_the_verb(*this); }
TEST_F(FrenchCategoryFigures, AParticipleAfterEstIsTheVerbs) { participles_after_est(*this); }
TEST_F(CanadianCategoryFigures, AParticipleAfterEstIsTheVerbs) { participles_after_est(*this); }

TEST_F(FrenchCategoryFigures, LeurIsAPronounOrANounAfterTheArticle) { leur_cases(*this); }
TEST_F(CanadianCategoryFigures, LeurIsAPronounOrANounAfterTheArticle) { leur_cases(*this); }
TEST_F(CanadianCategoryFigures, AOneWordSentenceIsSettledAsThePassesWould) { one_word_sentences(*this); }

TEST_F(CanadianCategoryFigures, WordsTheCanadianDictionaryMisreadAreReadByTheirUse) { words_the_dictionary_misread(*this); }
TEST_F(CanadianCategoryFigures, TheDictionaryReadsTheEdgesOfTheSentenceBeingTagged) { words_at_the_sentence_edges(*this); }

TEST_F(FrenchCategoryFigures, TuningTableIsMeasuredWithItsMisses) { tuning("frfr61"); }
TEST_F(CanadianCategoryFigures, TuningTableIsMeasuredWithItsMisses) { tuning("frca61"); }

}  // namespace
}  // namespace category_figures_test
