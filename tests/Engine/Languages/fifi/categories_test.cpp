// The Finnish category stage on laid charts: the category dictionary, the
// clitics taken off or kept, the function words, the content words by
// their letters, the two-way categories settled from the neighbours, and
// the driver over a phrase.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Languages/fifi/fifi_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/word_chart.h"

namespace fifi_categories_test {
namespace {

using Finnish = program_test::Of<0x90000>;

class Categories : public program_test::WordChart {
 protected:
  Categories() : WordChart(Finnish::kDialect) {}

  // Lays the text, whose words are written "letters[/field=value...]"
  // ("/level=1" the stress level); words are parted by blanks, which stay
  // in the input, and a "|" between words ends an intonation phrase.
  // Letters are laid small, a capital with its case upper. The major
  // phrase and the sentence span the words.
  void lay(const std::string& text) {
    fresh();
    std::string letters;
    std::vector<std::string> marks;
    std::vector<int> phrase_ends;
    spans_.clear();
    std::istringstream in(text);
    for (std::string w; in >> w;) {
      if (w == "|") {
        phrase_ends.push_back(static_cast<int>(spans_.size()) - 1);
        continue;
      }
      if (!letters.empty()) letters += ' ';
      const std::size_t slash = w.find('/');
      const int a = static_cast<int>(letters.size());
      letters += narrow(w.substr(0, slash));
      spans_.push_back({a, static_cast<int>(letters.size())});
      marks.push_back(slash == std::string::npos ? "" : w.substr(slash + 1));
    }
    std::vector<uint8_t> values;
    std::vector<bool> capital;
    for (char c : letters) {
      const auto b = static_cast<unsigned char>(c);
      const bool upper = (b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7);
      capital.push_back(upper);
      const char small = upper ? static_cast<char>(b + 0x20) : c;
      values.push_back(static_cast<uint8_t>(value("inp", "name", std::string(1, small).c_str())));
    }
    insert("inp", rvm::chart(in_)->start_mark, ptr("input_end"), values);
    for (std::size_t i = 0; i < capital.size(); ++i) set_case(static_cast<int>(i), capital[i] ? "upper" : "lower");
    for (std::size_t w = 0; w < spans_.size(); ++w) insert_word(from(static_cast<int>(w)), to(static_cast<int>(w)));
    for (std::size_t w = 0; w < spans_.size(); ++w) {
      std::istringstream parts(marks[w]);
      for (std::string pair; std::getline(parts, pair, '/');) {
        const std::size_t eq = pair.find('=');
        const std::string field = pair.substr(0, eq), v = pair.substr(eq + 1);
        if (field == "level") set_level(static_cast<int>(w), static_cast<int16_t>(std::stoi(v)));
        else set_word(static_cast<int>(w), field.c_str(), v.c_str());
      }
    }
    const int last_word = static_cast<int>(spans_.size()) - 1;
    phrase_ends.push_back(last_word);
    int first = 0;
    for (int end : phrase_ends) {
      insert_short("inton_phr", from(first), to(end), 1);
      first = end + 1;
    }
    set_ptr("major_phrase_start", from(0));
    set_ptr("major_phrase_end", to(last_word));
    set_ptr("sentence_origin", from(0));
  }
  uint32_t from(int w) const { return mark_after("inp", spans_[static_cast<std::size_t>(w)].a); }
  uint32_t to(int w) const { return mark_after("inp", spans_[static_cast<std::size_t>(w)].b); }
  // The mark after letter k of word w.
  uint32_t inside(int w, int k) const { return mark_after("inp", spans_[static_cast<std::size_t>(w)].a + k); }
  uint32_t pointer_in_cell(int i) const { return pvv::load<uint32_t>(cells_ + 8 * i, 4); }

  // A rule as the driver calls it: the word's start twice, the stem's end
  // (the word's end), the word's end.
  int32_t on_word(const char* rule, int w) {
    return run_quietly(rule, ptr_cell(0, from(w)), ptr_cell(1, from(w)), ptr_cell(2, to(w)), ptr_cell(3, to(w)));
  }
  // The clitic rules' stem's end, in letters of word w.
  int stem_letters(int w) {
    on_word("strip_clitics", w);
    const uint32_t at = pointer_in_cell(2);
    for (int k = 0; k <= spans_[static_cast<std::size_t>(w)].b - spans_[static_cast<std::size_t>(w)].a; ++k)
      if (inside(w, k) == at) return k;
    return -1;
  }
  int32_t disambiguate(int w) { return run_quietly("disambig_fin_content_word", ptr_cell(0, from(w)), ptr_cell(1, to(w)), ptr_cell(2, to(w))); }

  std::string category(int w) const { return token_value(word_token(w), "word", "category"); }
  std::string subcat(int w) const { return token_value(word_token(w), "word", "subcat"); }
  std::string reading(int w) const { return category(w) + "/" + subcat(w); }
  std::string phones_of(int w) const { return stream_names(w, "phone", "name"); }
  std::string lengths_of(int w) const { return stream_names(w, "phone", "length"); }
  std::string morphs_of(int w) const { return stream_names(w, "morph", "name"); }
  std::string morph_sources(int w) const { return stream_names(w, "morph", "phonesAssigned"); }

 private:
  struct Span {
    int a, b;
  };
  void set_case(int i, const char* letcase) {
    rvm::LangScope scope(program_->lang);
    const int f = rvm::field_number(manifest(), "inp", "letcase");
    const uint32_t letter = chart_tokens("inp")[static_cast<std::size_t>(i)];
    rvm::tok_data(letter)[streams()[stream("inp")].field_offsets[f]] =
        static_cast<unsigned char>(value("inp", "letcase", letcase));
  }
  std::string stream_names(int w, const char* s, const char* field) const {
    std::string out;
    const int st = stream(s);
    for (uint32_t x = from(w); x != 0 && x != to(w);) {
      const uint32_t n = rvm::right(in_, x, st);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        if (n == to(w)) break;
        x = n;
        continue;
      }
      out += (out.empty() ? "" : " ") + token_value(n, s, field);
      x = rvm::tok_right(n);
    }
    return out;
  }
  std::vector<Span> spans_;
};

// Each kind of action: its marks, its stress (the entry's -1, or 0 where
// the action reduces the word), its phones (a long vowel between two
// literals) and the root morph whose phones are the dictionary's.
TEST_F(Categories, TheDictionaryGivesMarksStressPhonesAndTheRoot) {
  const struct {
    const char* word;
    const char* reading;
    int level;
    const char* phones;
    const char* lengths;
  } cases[] = {
      {"eli", "coord_verb/non", 0, "e l i", "~long ~long ~long"},
      {"ei", "adv/neg", -1, "e I", "~long ~long"},
      {"hän", "pro/han", -1, "h A n", "~long ~long ~long"},
      {"meidän", "pro/pos", 0, "m e I d A n", "~long ~long ~long ~long ~long ~long"},
      {"joka", "pro2_rel/non", 0, "j o k a", "~long ~long ~long ~long"},
      {"kun", "conj/subord", -1, "k u n", "~long ~long ~long"},
      {"niitten", "dem/pos", 0, "n i t t e n", "~long long ~long ~long ~long ~long"},
      {"on", "aux/non", -1, "o n", "~long ~long"},
      {"se", "dem/se", -1, "s e", "~long ~long"},
      {"tuo", "dem_verb/non", 0, "t u o", "~long ~long ~long"},
      {"saati", "conj/coord", -1, "s a t i", "~long long ~long ~long"},
      // The negation's "and not" is a conjunction of four phones: the
      // two-way conjunction-or-verb action has three (eli).
      {"eikä", "conj/coord", -1, "e I k A", "~long ~long ~long ~long"},
      {"joskin", "conj/coord", 0, "j o s k i n", "~long ~long ~long ~long ~long ~long"},
      {"muttemme", "conj/coord", 0, "m u t t e m m e", "~long ~long ~long ~long ~long ~long ~long ~long"},
  };
  for (const auto& c : cases) {
    lay(std::string(c.word) + "/level=1");
    EXPECT_EQ(on_word("gramm_cat_dict_lookup", 0), 0) << c.word;
    EXPECT_EQ(reading(0), c.reading) << c.word;
    EXPECT_EQ(level(0), c.level) << c.word;
    EXPECT_EQ(phones_of(0), c.phones) << c.word;
    EXPECT_EQ(lengths_of(0), c.lengths) << c.word;
    EXPECT_EQ(morphs_of(0), "root") << c.word;
    EXPECT_EQ(morph_sources(0), "dict") << c.word;
  }
}

// Each action inserts a phone string of a fixed length (a long vowel's
// two actions a string, the vowel and a string): a word of other phones
// cannot take that action, whatever its marks.
TEST(FinnishCategoryDictionary, EachActionsPhonesHaveTheirFixedLength) {
  const std::map<std::string, int> lengths = {
      {"c1", 3},  {"c2", 2},  {"c3", 2},  {"c4", 2},  {"c5", 2},  {"c6", 6},  {"c7", 3},   {"c8", 5},
      {"c9", 2},  {"c10", 4}, {"c11", 4}, {"c12", 3}, {"c13", 3}, {"c14", 2}, {"c15", 6},  {"c16", 5},
      {"c17", 5}, {"c18", 6}, {"c19", 8}, {"c20", 6}, {"c21", 6}, {"c22", 8}, {"c23", 8},  {"c24", 2},
      {"c25a", 1}, {"c25b", 4}, {"c26", 2}, {"c27", 2}, {"c28", 4}, {"c29", 3}, {"c30", 5}, {"c31", 3},
      {"c32", 6}, {"c33", 2}, {"c34", 6}, {"c35", 3}, {"c36a", 1}, {"c36b", 2}, {"c37", 3}};
  const rvm::EmbeddedFile* f = rvm::find_embedded(fifi_data_files, "categories/dictionary.data");
  ASSERT_NE(f, nullptr);
  std::map<std::string, int> found;
  std::istringstream text(std::string(f->text, f->size));
  for (std::string line; std::getline(text, line);) {
    std::istringstream row(line);
    std::string kind, name, stream, phone;
    if (!(row >> kind >> name >> stream) || kind != "literal" || name.rfind("categories.c", 0) != 0) continue;
    int n = 0;
    while (row >> phone) ++n;
    found[name.substr(std::string("categories.").size())] = n;
  }
  EXPECT_EQ(found, lengths);
}

// A word the dictionary does not hold exactly, or one the blocking colon
// follows, is left to the other rules; a stress the user gave, a hyphen
// after the word and another language keep what the word has.
TEST_F(Categories, TheDictionaryRefusesAndKeeps) {
  for (const char* text : {"talo/level=1", "hänn/level=1"}) {
    lay(text);
    EXPECT_NE(on_word("gramm_cat_dict_lookup", 0), 0) << text;
    EXPECT_EQ(reading(0), "undef/non") << text;
    EXPECT_EQ(phones_of(0), "") << text;
  }
  lay("se:n/level=1");
  EXPECT_NE(run_quietly("gramm_cat_dict_lookup", ptr_cell(0, from(0)), ptr_cell(1, from(0)), ptr_cell(2, inside(0, 2)),
                        ptr_cell(3, inside(0, 2))),
            0);
  EXPECT_EQ(phones_of(0), "");

  lay("hän/level=1/annot=str");
  EXPECT_EQ(on_word("gramm_cat_dict_lookup", 0), 0);
  EXPECT_EQ(level(0), 1);
  EXPECT_EQ(reading(0), "pro/han");

  lay("hän/level=1");
  set_global("current_language", 1);
  EXPECT_EQ(on_word("gramm_cat_dict_lookup", 0), 0);
  EXPECT_EQ(reading(0), "undef/non");
  EXPECT_EQ(phones_of(0), "");
}

// Where the clitic rules leave the stem's end (letters of the word), and
// the category a handler gives a word that keeps its clitic or is known
// with it.
TEST_F(Categories, CliticsAreTakenOffOrKept) {
  const struct {
    const char* word;
    int stem;
    const char* category;
  } cases[] = {
      {"talossakin", 7, "undef"},  // a case form: the clitic comes off
      {"talohan", 4, "undef"},     {"talopa", 4, "undef"},    {"onko", 2, "undef"},
      {"hekin", 2, "undef"},       {"nytkin", 3, "undef"},    {"mieskin", 4, "undef"},
      {"kuinkaan", 8, "adv"},    {"taloko", 4, "undef"},
      {"joko", 4, "undef"},        // jo + ko: no two-letter stem in o
      {"ukko", 4, "nounadj"},      {"rauhan", 6, "nounadj"},  {"leipäs", 6, "nounadj_verb"},
      {"tulepas", 4, "undef"},     {"onpas", 2, "undef"},     // the -pas of tulepas, onpas comes off
      {"kukaan", 6, "pro2"},       {"ainakin", 7, "adv"},     {"takin", 5, "nounadj"},
      {"kenellekään", 11, "pro2"}, // a case of ken before kaan
      {"jostakin", 8, "pro2"},     {"joinakin", 8, "pro2"},   {"joidenkin", 9, "pro2"},  // jokin's cases, not the relative's
      {"kunkin", 6, "pro2"},       {"kultakin", 5, "undef"},  // kukin's case; the gold
      {"kukaanko", 6, "pro2"},     // the second clitic alone comes off
      {"talossakohan", 7, "undef"},  // the longest ending: kohan
      {"kissa", 5, "undef"},       {"kin", 3, "undef"},       {"sankin", 6, "undef"},
  };
  for (const auto& c : cases) {
    lay(std::string(c.word) + "/level=1");
    EXPECT_EQ(stem_letters(0), c.stem) << c.word;
    EXPECT_EQ(category(0), c.category) << c.word;
  }
  // The kin of a pronoun: reduced, unless the user stressed it.
  lay("jokin/level=1");
  EXPECT_EQ(stem_letters(0), 5);
  EXPECT_EQ(reading(0), "pro2/non");
  EXPECT_EQ(level(0), 0);
  lay("jokin/level=1/annot=str");
  stem_letters(0);
  EXPECT_EQ(level(0), 1);
}

// A dictionary word with its clitic off: the root over the word, a suffix
// morph over the clitic, and the level reduced unless the action set one
// (eli, alone in its phrase, stays a conjunction).
TEST_F(Categories, TheDriverLooksUpTheWordWithoutItsClitic) {
  lay("hänkin/level=1 | elikin/level=1");
  EXPECT_EQ(run_quietly("mark_word_categories"), 0);
  EXPECT_EQ(reading(0), "pro/han");
  EXPECT_EQ(level(0), 0);
  EXPECT_EQ(phones(), "h A n e l i");
  EXPECT_EQ(morphs_of(0), "root suf");
  EXPECT_EQ(morph_sources(0), "dict no");
  EXPECT_EQ(reading(1), "conj/coord");
  EXPECT_EQ(level(1), 0);
}

// The ten sets in their order, each with its category, subcategory and
// level; a stress mark keeps the level, an accent does not.
TEST_F(Categories, FunctionWordsTakeTheirSetsMarks) {
  const struct {
    const char* word;
    const char* reading;
    int level;
  } cases[] = {
      {"olen", "aux/non", 0},     {"minua", "pro/non", -1},     {"itse", "pro/non", 1},
      {"tämä", "dem/non", -1},    {"mikä", "wh/non", 0},        {"jotka", "pro/rel", 0},
      {"kaikki", "pro2/non", 1},  {"että", "conj/subord", 0},   {"myös", "adv/non", 0},
      {"emme", "adv/neg", 0},     {"itsellesi", "pro/non", 1},  {"jokaiselle", "pro2/non", 1},  // inflected
      {"missään", "pro2/non", 1},  {"ellen", "conj/subord", 0},  {"kenestä", "wh/non", 0},
      {"joina", "pro/rel", 0},     {"joitten", "pro/rel", 0},   // the relative's essive, its genitive's variant
      {"enkä", "adv/neg", 0},      {"eivätkä", "adv/neg", 0},   // the negation with its -kä, no noun
  };
  for (const auto& c : cases) {
    lay(std::string(c.word) + "/level=2");
    EXPECT_EQ(on_word("mark_function_word", 0), 0) << c.word;
    EXPECT_EQ(reading(0), c.reading) << c.word;
    EXPECT_EQ(level(0), c.level) << c.word;
  }
  lay("talo/level=2");
  EXPECT_NE(on_word("mark_function_word", 0), 0);
  EXPECT_EQ(reading(0), "undef/non");
  lay("minua/level=2/annot=str_acc");
  on_word("mark_function_word", 0);
  EXPECT_EQ(level(0), 2);
  lay("minua/level=2/annot=acc");
  on_word("mark_function_word", 0);
  EXPECT_EQ(level(0), -1);
}

// Content words by their letters: names, numerals, adverbs by their sets
// and endings, the -sti words by their stems, adpositions, else nouns.
TEST_F(Categories, ContentWordsByTheirLetters) {
  const struct {
    const char* word;
    const char* reading;
  } cases[] = {
      {"kolme", "nounadj/num"},       {"kolmekymmentä", "nounadj/num"}, {"kaksitoista", "nounadj/num"},
      {"kolmessa", "nounadj/num"},    {"tänään", "adv/non"},           {"osittain", "adv/non"},
      {"sisällä", "adv/adpos"},       {"sisälle", "adv/adpos"},       {"onneksi", "adv/non"},       {"kanssa", "nounadj/adpos"},     {"nopeasti", "adv/non"},
      {"toisin", "adv/non"},          {"muuten", "adv/non"},  // set 20: toisin is no past of a verb in -in
      {"kauniisti", "adv/non"},       {"selvästi", "adv/non"},         {"risti", "nounadj/non"},
      {"Kirsti", "nounadj/non"},      {"turisti", "nounadj/non"},      {"kirjain", "nounadj/non"},
      {"maitse", "adv/non"},          {"persona", "nounadj/non"},      {"talo", "nounadj/non"},
      {"lyhyesti", "adv/non"},        {"testi", "nounadj/non"},        // a stem in e, a word of one syllable
      {"aisti", "nounadj/non"},       {"muisti", "nounadj/non"},       // a falling diphthong in i
      {"journalisti", "nounadj/non"}, {"optimisti", "nounadj/non"},   // a short i after a consonant
      {"tarkasti", "adv/non"},        // no past stem before its i
      {"tiiviisti", "adv/non"},       {"kahdesti", "adv/non"},         {"uudesti", "adv/non"},
      {"kodesti", "nounadj/non"},     // -desti with none of the numerals' stems
      {"protesti", "nounadj/non"},    {"manifesti", "nounadj/non"},   // a loan's -testi, -festi
      // The stem endings in order: an adjective's stem before each, and a
      // name's -resti that no rest of its ending makes an adverb.
      {"tylysti", "adv/non"},         {"hienosti", "adv/non"},        {"suuresti", "adv/non"},
      {"nuoresti", "adv/non"},        {"bukaresti", "nounadj/non"},   {"varmasti", "adv/non"},
      {"lämpimästi", "adv/non"},      {"tiukasti", "adv/non"},        {"pahasti", "adv/non"},
      {"vanhasti", "adv/non"},        {"kamalasti", "adv/non"},       {"reilusti", "adv/non"},
      {"hullusti", "adv/non"},        {"hurjasti", "adv/non"},        {"tyhjästi", "adv/non"},
      {"ihanasti", "adv/non"},        {"kevyesti", "adv/non"},        {"avoimesti", "adv/non"},
      {"helposti", "adv/non"},        {"tyylikkäästi", "adv/non"},    {"oudosti", "adv/non"},
      {"rajusti", "adv/non"},         {"ahkerasti", "adv/non"},       {"huonosti", "adv/non"},
      {"jyrkästi", "adv/non"},
      {"ehyesti", "adv/non"},         // -yesti's third stem, of two letters
      {"selkeästi", "adv/non"},       {"rohkeasti", "adv/non"},       // -ea first; -eä by the vowel stems
      {"nopeammin", "adv/non"},       {"paremmin", "adv/non"},        {"lämmin", "nounadj/non"},  // set 20's comparatives
      {"kalliimmin", "nounadj/non"},  // no ending makes an adverb of a comparative set 20 lacks
      {"jatkuvasti", "adv/non"},      {"hitaasti", "adv/non"},        {"tuoreesti", "adv/non"},  // the other vowel stems
      // Set 23 leaves out sata's partitive, the verb's (it rains) far more
      // often: neither alone nor after another number word is it a numeral.
      {"sataa", "verb/non"},          {"kolmesataa", "nounadj/non"},  {"kolmesata", "nounadj/num"},
      // A number as its readers write it, its parts joined by their
      // joint: a numeral of any number of parts, sataa one after the
      // joint.
      {"kolme'sataa", "nounadj/num"}, {"kaksi'kymmentäviisi", "nounadj/num"},
      {"yhdeksän'sataayhdeksän'kymmentä", "nounadj/num"},
      {"kaksi'sataakolme'kymmentäneljä'tuhatta", "nounadj/num"},
      {"talo'sataa", "nounadj/non"},  // no number word before the joint
      {"sitten", "adv/non"},          // an adverb, no conjunction that may break a phrase
      {"äsken", "adv/non"},           {"yllättäen", "adv/non"},       // set 20
      {"maanantaisin", "adv/non"},    {"iltaisin", "adv/non"},        {"rikki", "adv/non"},  // no plural instructive
      {"perillä", "adv/non"},         {"avoinna", "adv/non"},         {"kunnolla", "adv/non"},  // no noun's case
      {"mukaan", "adv/adpos"},        {"lujaa", "adv/non"},           // set 20, mukaan still an adposition
  };
  for (const auto& c : cases) {
    lay(std::string(c.word) + "/level=1");
    EXPECT_EQ(on_word("mark_content_word", 0), 0) << c.word;
    EXPECT_EQ(reading(0), c.reading) << c.word;
  }
  // A capital inside the sentence is a name, whatever its letters.
  lay("talo Kolme");
  EXPECT_EQ(on_word("mark_content_word", 1), 0);
  EXPECT_EQ(reading(1), "nounadj/proper");
  lay("talo/level=1");
  set_global("current_language", 1);
  EXPECT_EQ(on_word("mark_content_word", 0), 0);
  EXPECT_EQ(reading(0), "undef/non");
}

// The adverb-or-noun decision by itself: -väin is a noun's unless a t
// stands before the v (the letter, read by its name).
TEST_F(Categories, TheAdverbOrNounEndingReadsTheLetterBeforeIt) {
  const struct {
    const char* word;
    const char* category;
  } cases[] = {{"seväin", "nounadj"}, {"setväin", "adv"}, {"kirjain", "nounadj"}, {"osittain", "adv"}};
  for (const auto& c : cases) {
    lay(std::string(c.word) + "/level=1");
    EXPECT_EQ(run_quietly("adverb_vs_nounadj", ptr_cell(0, from(0)), ptr_cell(1, to(0)), ptr_cell(2, to(0))), 0) << c.word;
    EXPECT_EQ(category(0), c.category) << c.word;
  }
}

// is_verb's endings, read from the word's end, decide before any word
// set or class: the verbs' own endings, the adverbs' ending that rules a
// verb out, and the longer endings a few nouns and adjectives share,
// told apart by the letters before them. "fail" is is_verb refusing the
// word.
TEST_F(Categories, IsVerbByItsEndings) {
  const struct {
    const char* word;
    const char* reading;
  } cases[] = {
      // The verbs' endings, in their order, each with two letters before.
      {"sanottiin", "verb/non"},   {"antaisivat", "verb/non"},   {"sanoisivat", "verb/non"},
      {"tulisivat", "verb/non"},   {"otettaisiin", "verb/non"},  {"pidettäisiin", "verb/non"},
      {"sanottakoon", "verb/non"}, {"tehtäköön", "verb/non"},    {"otettuaan", "verb/non"},
      {"odottaa", "verb/non"},     {"menette", "verb/non"},
      // The distributive adverbs' -ttain, -ttäin: no verb.
      {"osittain", "fail"},        {"päivittäin", "fail"},
      // The passive conditional's -täisiin, -taisiin and the participle's
      // -nneet: a verb's unless the letters before make a noun's or an
      // adjective's.
      {"tehtäisiin", "verb/non"},  {"saataisiin", "verb/non"},   {"voitaisiin", "verb/non"},
      {"tienneet", "verb/non"},    {"menneet", "verb/non"},
      {"henkilökohtaisiin", "nounadj/non"}, {"yksinkertaisiin", "nounadj/non"},
      {"iltaisiin", "nounadj/non"}, {"luontaisiin", "nounadj/non"}, {"sileäpintaisiin", "nounadj/non"},
      {"leveärintaisiin", "nounadj/non"},
  };
  for (const auto& c : cases) {
    lay(std::string(c.word) + "/level=1");
    const int rc = run_quietly("is_verb", ptr_cell(0, from(0)), ptr_cell(1, to(0)), ptr_cell(2, to(0)));
    if (std::string(c.reading) == "fail") {
      EXPECT_NE(rc, 0) << c.word;
      continue;
    }
    EXPECT_EQ(rc, 0) << c.word;
    EXPECT_EQ(reading(0), c.reading) << c.word;
  }
}

// Verbs: by an ending only a verb has, by the word sets of the two-way
// words, or by the boundary between stem and inflection and the class
// recogniser that knows the stem; a deverbal noun's ending makes a noun
// of a verb's stem.
TEST_F(Categories, VerbsByTheirEndingsAndClasses) {
  const struct {
    const char* word;
    const char* reading;
  } cases[] = {
      {"puhuisimme", "verb/non"},     // the conditional's ending
      {"ainut", "nounadj/non"},       // a participle's ending after ai
      {"vastaan", "adpos_verb/non"},  {"alkaen", "adv_verb/non"},
      {"tuli", "verb/non"},           // tulla's past, far more often than the noun
      {"tarkista", "verb/non"},       {"osta", "verb/non"},           {"järjestä", "verb/non"},  // a -staa verb's imperative
      {"taloista", "nounadj/non"},    {"suomalaista", "nounadj/non"}, // no class knows the stem before -ista
      {"ihminen", "nounadj/non"},     {"suomalaisen", "nounadj/non"}, {"kauneus", "nounadj/non"},  // nor before -inen, -isen, -us
      {"kivistä", "nounadj/non"},     {"koirista", "nounadj/non"},    {"kaunista", "nounadj/non"},  // after a consonant no class knows the stem
      {"puhdisti", "verb/non"},       // a past of set 42
      {"katsomaan", "verb/non"},      {"käännä", "verb/non"},
      {"puhuvat", "verb/non"},        // puhua: the stem before u
      {"puhui", "verb/non"},          {"sanoa", "verb/non"},          {"lukea", "verb/non"},
      {"johtuu", "verb/non"},         // asked of johtua
      {"nousta", "verb/non"},         {"tulla", "verb/non"},          // nousta
      {"saavat", "verb/non"},         // saada
      {"mennä", "verb/non"},          {"purra", "verb/non"},          // one-syllable stems before -nna, -rra
      // The third infinitive's cases: no ending group reads them, so
      // V stays at the word's end and no class knows the whole word.
      {"lukemassa", "nounadj/non"},   {"puhumalla", "nounadj/non"},   {"syömättä", "nounadj/non"},
      {"ostamassa", "nounadj/non"},   {"kävelemällä", "nounadj/non"},
      {"asemalla", "nounadj/non"},    {"ilmassa", "nounadj/non"},     {"samassa", "nounadj/non"},  // nouns of their letters
      {"satamassa", "nounadj/non"},   {"voimassa", "nounadj/non"},    // nouns in -ma whose cases spell it
      {"uimassa", "nounadj/non"},
      {"eläin", "nounadj/non"},       {"veneet", "nounadj/non"},      {"veneen", "nounadj/non"},  // no verb's letters
      {"elän", "verb/non"},           {"elävät", "verb/non"},         {"jäin", "verb/non"},       // beside the verbs'
      {"vein", "verb/non"},           {"veivät", "verb/non"},         {"vieneet", "verb/non"},
      {"linnut", "nounadj/non"},      {"koneet", "nounadj/non"},      {"muuttolinnut", "nounadj/non"},  // a noun's plural
      {"hallinnut", "verb/non"},      {"rikkonut", "verb/non"},       {"rikkoneet", "verb/non"},  // the participles'
      {"tullut", "verb/non"},         {"ostaneet", "verb/non"},       {"suunnitelleet", "verb/non"},
      {"mennyt", "verb/non"},         {"pystynyt", "verb/non"},       {"liittynyt", "verb/non"},  // and the front -nyt
      {"syönyt", "verb/non"},         {"kysynyt", "verb/non"},
      {"elänyt", "verb/non"},         {"pettynyt", "verb/non"},       {"muodostunut", "verb/non"},  // the classes' stems
      {"kävellyt", "verb/non"},       {"ajatellut", "verb/non"},      {"opiskelleet", "verb/non"},  // an l-stem's -lut, -lyt, -leet
      {"noussut", "verb/non"},        {"päässyt", "verb/non"},        {"esseen", "nounadj/non"},  // an s-stem's -sut, -syt
      {"purrut", "verb/non"},         // an r-stem's -rut
      {"hullut", "nounadj/non"},      {"palvelut", "nounadj/non"},    {"löylyt", "nounadj/non"},  // a noun's plural: no class's stem
      {"possut", "nounadj/non"},      {"tuoreet", "nounadj/non"},
      {"keinuivat", "verb/non"},      {"käyttäytyi", "verb/non"},     {"puhalsi", "verb/non"},
      {"voimme", "verb/non"},         {"voisit", "verb/non"},         // a modal verb is a verb, not olla's aux
      {"annan", "verb/non"},          {"antoi", "verb/non"},          {"auttaa", "verb/non"},  // antaa
      {"talossa", "nounadj/non"},     // a noun's case: antaa refuses it
      {"avaan", "verb/non"},          {"avaavat", "verb/non"},        {"avain", "nounadj/non"},  // avata's long stem, not the noun's -ain
      {"keitetään", "verb/non"},      {"paistetaan", "verb/non"},     // the passive's weak stem before its e
      {"huomata", "verb/non"},        {"huomaan", "verb/non"},        {"huomasi", "verb/non"},  // huomata
      {"tarvita", "verb/non"},        {"tarvitaan", "verb/non"},      {"valitaan", "verb/non"},  // tarvita, its passive
      {"merkitään", "verb/non"},      {"tarvittiin", "verb/non"},
      {"luulen", "verb/non"},         {"istutti", "verb/non"},        {"istuttaa", "verb/non"},
      {"aukeaa", "verb/non"},         {"aukea", "nounadj/non"},       {"aukean", "nounadj/non"},  // aueta's strong grade, the adjective
      {"laajeta", "verb/non"},        {"laajenee", "verb/non"},       {"laajeni", "verb/non"},  // laajeta
      {"hajosi", "verb/non"},         {"hajoaa", "verb/non"},         {"harmitti", "verb/non"},  // the pasts' stems, an -ota verb's
      {"kiilsi", "verb/non"},         {"ilmoittautui", "verb/non"},   {"pakotti", "verb/non"},
      {"puhuja", "nounadj/deverbal"},  // a deverbal noun
      {"kirja", "nounadj/non"},       {"talo", "nounadj/non"},        {"kissat", "nounadj/non"},
      {"raatuttu", "nounadj/non"},    // johtua asked of every stem the -tu- tests cut, and refusing
      {"luin", "verb/non"},           {"luit", "verb/non"},           {"luimme", "verb/non"},  // lukea's past
      {"luivat", "verb/non"},         {"uskonut", "verb/non"},        {"uskoneet", "verb/non"},
      // The passive participle, front as back: -ttu, -tty after the stem's
      // vowel, a final u or y after a single t; the stem decides.
      {"aurattu", "verb/non"},        {"kysytty", "verb/non"},        {"saatu", "verb/non"},
      {"tehty", "verb/non"},          {"syöty", "verb/non"},          {"viety", "verb/non"},
      {"annettu", "verb/non"},        {"käytetty", "verb/non"},       // the passive's weak e-stems
      {"päätetty", "nounadj/non"},    {"otettu", "nounadj/non"},      {"veden", "nounadj/non"},  // but none a noun has
      {"lintu", "nounadj/non"},       {"kyky", "nounadj/non"},        // a noun in -tu, -ky no class knows
      {"syy", "nounadj/non"},         {"myy", "verb/non"},            // a long yy cut, the stem deciding
      {"pesty", "verb/non"},          {"juostu", "verb/non"},         {"pysäköity", "verb/non"},  // -sta and -oida stems
      {"päästö", "nounadj/non"},      // a noun of a participle stem's letters
      {"sijaitsee", "verb/non"},      {"sijaitsi", "verb/non"},       {"sija", "nounadj/non"},  // sijaita, the noun sija
      {"tilaa", "nounadj/non"},       // the noun's partitive, not tilata's third person
      {"tilattu", "verb/non"},        {"varattu", "verb/non"},        // but their participles are verbs'
      // The third person's imperative: the k after the stem is read by
      // the l-, s- and -eta stems' classes; a noun of a short stem is not.
      {"tulkoon", "verb/non"},        {"nouskoon", "verb/non"},       {"laajetkoon", "verb/non"},
      {"kokoon", "nounadj/non"},      {"siirrän", "verb/non"},        // antaa's weak rr
  };
  for (const auto& c : cases) {
    lay(std::string(c.word) + "/level=1");
    EXPECT_EQ(on_word("mark_content_word", 0), 0) << c.word;
    EXPECT_EQ(reading(0), c.reading) << c.word;
  }
  // Set 34's word, which the driver reads as a number before it asks
  // is_verb, is a noun or a verb to is_verb itself.
  lay("sata/level=1");
  EXPECT_EQ(run_quietly("is_verb", ptr_cell(0, from(0)), ptr_cell(1, to(0)), ptr_cell(2, to(0))), 0);
  EXPECT_EQ(reading(0), "nounadj_verb/non");
  // A clitic taken off: the verb's letters end before it (the boundary's
  // search starts inside the word).
  lay("tuletko/level=1 huomenna/level=1");
  EXPECT_EQ(run_quietly("mark_word_categories"), 0);
  EXPECT_EQ(reading(0), "verb/non");
  // Where the inflection begins: a deverbal ending sets the flag; a word
  // ending in a consonant with no ending is no verb.
  lay("puhuja sanon mies");
  EXPECT_EQ(run_quietly("find_verb_inflection", ptr_cell(0, to(0)), short_cell(1, 0)), 0);
  EXPECT_EQ(pointer_in_cell(0), inside(0, 4));
  EXPECT_EQ(cell_value(1), 1);
  EXPECT_EQ(run_quietly("find_verb_inflection", ptr_cell(0, to(1)), short_cell(1, 0)), 0);
  EXPECT_EQ(pointer_in_cell(0), inside(1, 4));
  EXPECT_EQ(cell_value(1), 0);
  EXPECT_NE(run_quietly("find_verb_inflection", ptr_cell(0, to(2)), short_cell(1, 0)), 0);
  // The participle's -nut and -nyt both come off whole: the stem ends
  // before them.
  lay("kaatunut pystynyt");
  for (int w : {0, 1}) {
    EXPECT_EQ(run_quietly("find_verb_inflection", ptr_cell(0, to(w)), short_cell(1, 0)), 0);
    EXPECT_EQ(pointer_in_cell(0), inside(w, 5)) << w;
  }
  // A recogniser whose letters hold decides by its set: johtua's -tt-
  // stems are asked of set 54 and then of 56, a miss fails.
  lay("kaatua");
  EXPECT_EQ(run_quietly("is_johtua_verb", ptr_cell(0, from(0)), ptr_cell(1, inside(0, 4))), 0);
  lay("raatua");
  EXPECT_NE(run_quietly("is_johtua_verb", ptr_cell(0, from(0)), ptr_cell(1, inside(0, 4))), 0);
}

// Where each ending group puts the end of the stem (letters kept), the
// deverbal flag, or -1 where the word has no verb inflection. Each group's
// checks are shown by a word whose ending matches but fails them.
TEST_F(Categories, TheVerbInflectionsStemEnds) {
  struct Case {
    const char* word;
    int stem;
    int flag;
  };
  const Case cases[] = {
      {"puhuja", 4, 1},                                                     // a deverbal ending
      {"sanotaan", 4, 0},  {"syödään", 3, 0},  {"nähdään", 3, 0},           // the passive's -taan, -daan
      {"mennään", 3, 0},   {"tullaan", 3, 0},  {"sulaan", 6, 0},            // a doubled n or l; none: unchanged
      {"herään", 5, 0},                                                     // no r among them: the person's n
      {"tehtiin", 3, 0},   {"sanottiin", 4, 0}, {"tehtäisiin", 3, 0},       // the past passive, its conditional
      {"saatakoon", 3, 0}, {"tehtäneen", 3, 0},                             // after a single t
      {"sanoimme", 4, 0},  {"sanoisi", 4, 0},  {"sanoivat", 4, 0},          // the past's and conditional's i
      {"tekisi", 6, 0},                                                     // not after k: left to the vowel end
      {"sanon", 4, 0},     {"sanovat", 4, 0},  {"sanomme", 4, 0},           // the personal endings
      {"uskoneet", 4, 0},  {"uskonut", 4, 0},  {"annoin", 4, 0},            // and the piece before them
      {"kävellyt", 5, 0},  {"tullut", 3, 0},                                // an l-stem's participle keeps its l
      {"avat", 1, 0},      {"vat", 2, 0},      // -vat with a letter before it; none: the t alone, tried next
      {"saada", 3, 0},     {"tehdä", 3, 0},    {"huomata", 5, 0},           // the infinitives
      {"nousta", 4, 0},    {"tulla", 3, 0},    {"mennä", 3, 0},
      {"aurattu", 4, 0},   {"saatu", 4, 0},                                 // the passive participle
      {"sanoi", 4, 0},     {"saa", 3, 0},      {"lukea", 4, 0},             // two final vowels
      {"johtuu", 5, 0},    {"radio", 5, 0},
      {"lukemassa", 9, 0}, {"talo", 4, 0},     {"mies", -1, 0},                                 // no ending
      // The past: no a or ä stands before its stem end, after the i or
      // before it where a person's ending comes off.
      {"osti", 4, 0},      {"ostin", 3, 0},    {"ostimme", 3, 0},  {"ostivat", 3, 0},
      // The past's i stays with an a or ä two letters or more in (no
      // verb of two syllables keeps its stem vowel before it), not with
      // a one-syllable stem's; a participle's piece stays after a
      // consonant and one short vowel, which no verb's stem is.
      {"eläin", 4, 0},     {"vatkain", 6, 0},  {"sain", 2, 0},     {"jäin", 2, 0},
      {"veneet", 5, 0},    {"vieneet", 3, 0},  {"uinut", 2, 0},    {"saaneet", 3, 0},
      // The imperative's -koon, -köön comes off whole, but not after a
      // consonant and one short vowel.
      {"tulkoon", 3, 0},   {"syököön", 3, 0},  {"kokoon", 5, 0},
  };
  for (const auto& c : cases) {
    lay(c.word);
    int n = 0;  // letters, not bytes: ä and ö take two
    for (const char* b = c.word; *b != 0; ++b) n += (static_cast<unsigned char>(*b) & 0xC0) != 0x80;
    const int32_t rc = run_quietly("find_verb_inflection", ptr_cell(0, to(0)), short_cell(1, 0));
    if (c.stem < 0) {
      EXPECT_NE(rc, 0) << c.word;
      continue;
    }
    ASSERT_EQ(rc, 0) << c.word;
    int stem = -1;
    for (int k = 0; k <= n; ++k)
      if (inside(0, k) == pointer_in_cell(0)) stem = k;
    EXPECT_EQ(stem, c.stem) << c.word;
    EXPECT_EQ(cell_value(1), c.flag) << c.word;
  }
}

// The antaa and huomata classes' patterns, each with words of its own:
// the model verbs by their letters, the weak grade's d where -da was cut,
// the doubled p, the plural imperative and the third infinitive deciding,
// the past's plural and the passive after the stem, the past's stems
// (saada's set, which asks the stem alone), the
// weak grade's doubled n; huomata's doubled consonant and doubled vowel
// across the boundary, the past's plural and the conditional. A word antaa refuses at a deciding test is still
// offered to huomata (hyppää).
TEST_F(Categories, TheAntaaAndHuomataPatterns) {
  const struct {
    const char* word;
    const char* reading;
  } cases[] = {
      {"annat", "verb/non"},     {"antavat", "verb/non"},   {"annamme", "verb/non"},    // antaa itself
      {"ottavat", "verb/non"},   {"otat", "verb/non"},                                  // ottaa itself
      {"tiedä", "verb/non"},     {"pidä", "verb/non"},      {"unohda", "verb/non"},     // the weak grade's d
      {"tappaa", "verb/non"},    {"hyppää", "verb/non"},                                // a doubled p
      // The past's o before the plural's -ivat; a person's n or t after its i
      // (nauroit, annoin) is read as the o of sanoa, sanoin by puhua.
      {"satoivat", "verb/non"},  {"kasvoivat", "verb/non"}, {"sato", "nounadj/non"},
      {"nauroit", "verb/non"},   {"annoin", "verb/non"},
      {"annetaan", "verb/non"},  {"tehdään", "verb/non"},   // the passive after the stem
      {"antakaa", "verb/non"},   {"odottakaa", "verb/non"}, {"vakaa", "nounadj/non"},   // the plural imperative
      // The plural imperative's -kaa after another stem: only its last a
      // comes off, and no class knows the stem with its k.
      {"tulkaa", "nounadj/non"}, {"syökää", "nounadj/non"}, {"istukaa", "nounadj/non"},
      {"menkää", "nounadj/non"}, {"nouskaa", "nounadj/non"},
      {"aikaa", "nounadj/non"},  {"paikkaa", "nounadj/non"}, {"hyökkää", "verb/non"},   // the k a stem's own
      {"jatkaa", "verb/non"},    {"pelkää", "verb/non"},    {"alkaa", "verb/non"},
      {"nähdään", "verb/non"},   {"syödään", "verb/non"},   {"mennään", "verb/non"},    // the passive's -daan, -naan
      {"kanadaan", "nounadj/non"}, {"aikanaan", "nounadj/non"}, {"paikallaan", "nounadj/non"},  // a noun's case
      {"annoin", "verb/non"},    {"muistetaan", "verb/non"}, {"rakennan", "verb/non"},  // weak stems of set 44
      {"antamaan", "verb/non"},  {"jättämään", "verb/non"}, {"syömään", "verb/non"},    // the third infinitive
      {"ohjelmaan", "nounadj/non"}, {"kamaan", "nounadj/non"}, {"draamaan", "nounadj/non"},
      {"huomaamaan", "verb/non"}, {"tapaamaan", "verb/non"}, {"hyppäämään", "verb/non"},  // a long vowel's stem of set 43
      {"tekemää", "verb/non"},   {"ohjelmaa", "nounadj/non"},                           // the agent participle's -maa
      {"tallennan", "verb/non"}, {"tallenna", "verb/non"},  {"kanna", "verb/non"},      // the weak grade's nn
      {"ymmärrä", "verb/non"},   // and rr
      {"pelätty", "verb/non"},   {"huomattu", "verb/non"},  {"tuomattu", "nounadj/non"},  // huomata: -ttu, -tty after the stem
      {"lisää", "verb/non"},     {"huomaa", "verb/non"},    {"levätä", "verb/non"},
      {"huomasivat", "verb/non"}, {"tapasimme", "verb/non"}, {"tuomasivat", "nounadj/non"},  // the past's s, the plural's i
      {"huomaisi", "verb/non"},  {"haluaisi", "verb/non"},  {"hyppäisi", "verb/non"},   // the conditional
      {"pelkäisi", "verb/non"},  // after a strong grade no doubled letter shows
      {"saisi", "verb/non"},     // refused by huomata's conditional, taken by saada
      {"katkaisi", "verb/non"},  {"julkaisi", "verb/non"},  // an -aista past read as the conditional
      {"halusi", "verb/non"},    {"siivosi", "verb/non"},                               // the past's -si after u, o
      {"huomasin", "verb/non"},  {"halusit", "verb/non"},  {"korjasin", "verb/non"},    // its persons: the stem in s
      {"osti", "verb/non"},      {"soitin", "verb/non"},    {"rakensi", "verb/non"},    // the past's stems, with the i or without
      {"ostimme", "verb/non"},   {"lähtivät", "verb/non"},  {"laski", "verb/non"},
      {"opiskelija", "nounadj/deverbal"},  // a deverbal ending's flag passes through the past's stems
      {"lasi", "nounadj/non"},   {"kivi", "nounadj/non"},   {"kasvi", "nounadj/non"},   // a noun's i: no past stem
      {"juhliin", "nounadj/non"}, {"toimii", "verb/non"},  // a plural's illative whose stem is no past's, the present's long i
      {"vapaa", "nounadj/non"},  {"sanka", "nounadj/non"},
      {"lue", "verb/non"},       {"haen", "verb/non"},       // saada's one-syllable stems
  };
  for (const auto& c : cases) {
    lay(std::string(c.word) + "/level=1");
    EXPECT_EQ(on_word("mark_content_word", 0), 0) << c.word;
    EXPECT_EQ(reading(0), c.reading) << c.word;
  }
  // The weak grade's d clears the flag a deverbal ending set; the other
  // patterns hand it back as it came.
  lay("tiedä antavat");
  EXPECT_EQ(run_quietly("is_antaa_verb", ptr_cell(0, from(0)), ptr_cell(1, inside(0, 3)), ptr_cell(2, to(0)), short_cell(3, 1)), 0);
  EXPECT_EQ(cell_value(3), 0);
  EXPECT_EQ(run_quietly("is_antaa_verb", ptr_cell(0, from(1)), ptr_cell(1, inside(1, 4)), ptr_cell(2, to(1)), short_cell(3, 1)), 0);
  EXPECT_EQ(cell_value(3), 1);
  // A clitic after the letters the rule reads changes nothing (tiedä|kin).
  lay("tiedäkin");
  EXPECT_EQ(run_quietly("is_antaa_verb", ptr_cell(0, from(0)), ptr_cell(1, inside(0, 3)), ptr_cell(2, inside(0, 5)), short_cell(3, 1)), 0);
  EXPECT_EQ(cell_value(3), 0);
  // huomata: the stem's n doubled across the boundary (the participle's
  // ending cut), the stem before it deciding.
  lay("huomannut tuomannut");
  EXPECT_EQ(run_quietly("is_huomata_verb", ptr_cell(0, from(0)), ptr_cell(1, inside(0, 6)), short_cell(2, 0)), 0);
  EXPECT_NE(run_quietly("is_huomata_verb", ptr_cell(0, from(1)), ptr_cell(1, inside(1, 6)), short_cell(2, 0)), 0);
  // A doubled p whose stem no set holds: antaa fails, huomata decides.
  lay("hyppää");
  EXPECT_NE(run_quietly("is_antaa_verb", ptr_cell(0, from(0)), ptr_cell(1, inside(0, 5)), ptr_cell(2, to(0)), short_cell(3, 0)), 0);
  EXPECT_EQ(run_quietly("is_huomata_verb", ptr_cell(0, from(0)), ptr_cell(1, inside(0, 5)), short_cell(2, 0)), 0);
}

// The recognisers one by one, each word with its stem end placed by hand:
// whether the class takes it, and the flag it hands back (a flag of 1
// comes in).
TEST_F(Categories, EachRecogniserOnItsOwn) {
  struct Case {
    const char* rule;
    const char* word;
    int stem;
    bool takes;
  };
  const Case cases[] = {
      // huomata: the vowel stem before t and a vowel decides (tuoma- is no
      // stem); the conditional decides; the doubled stem vowel across the
      // stem end or before it, not before an e.
      {"is_huomata_verb", "huomata", 5, true},   {"is_huomata_verb", "tuomata", 5, false},
      {"is_huomata_verb", "huomaisi", 5, true},  {"is_huomata_verb", "tuomaisi", 5, false},
      {"is_huomata_verb", "huomaa", 5, true},    {"is_huomata_verb", "huomaan", 6, true},
      {"is_huomata_verb", "huomaae", 5, false},  {"is_huomata_verb", "huomaaen", 6, false},
      // nousta: a stem known by its first letters is one only when the
      // stem end stands after te or after te, n and the e that follows.
      {"is_nousta_verb", "tenen", 2, true},      {"is_nousta_verb", "tenen", 3, false},
      {"is_nousta_verb", "tenen", 4, true},      {"is_nousta_verb", "tenla", 3, true},
      // The imperative's k after an s- or l-stem, and after laajeta's t.
      {"is_nousta_verb", "nouskoon", 4, true},   {"is_nousta_verb", "tulkoon", 3, true},
      {"is_nousta_verb", "tulroon", 3, false},   {"is_laajeta_verb", "laajetkoon", 6, true},
      {"is_laajeta_verb", "laajetroon", 6, false},
      // tarvita: the stem placed by its last piece, the set deciding.
      {"is_tarvita_verb", "tarvita", 5, true},   {"is_tarvita_verb", "valitsen", 7, true},
      {"is_tarvita_verb", "tarvitsevat", 8, true}, {"is_tarvita_verb", "tavitsen", 7, false},
      {"is_tarvita_verb", "tarvitiin", 5, false},
      // antaa: the doubled p's and the plural imperative's sets decide;
      // the third infinitive's illative reads its letters whatever follows
      // the n (jättämäänsä).
      {"is_antaa_verb", "tappaa", 5, true},      {"is_antaa_verb", "antakaa", 6, true},
      {"is_antaa_verb", "jättämäänsä", 8, true}, {"is_antaa_verb", "ohjelmaansa", 8, false},
      // and after the stem, the past's plural and the passive ask their sets.
      {"is_antaa_verb", "antoivat", 4, true},    {"is_antaa_verb", "annetaan", 4, true},
      {"is_antaa_verb", "antoi", 4, true},       {"is_antaa_verb", "ontoi", 4, false},  // antaa's own past
      // A run of four of the letters after the stem end moves antaa's own
      // stem end over two of them (no Finnish word has them): anta- no
      // longer stands before it.
      {"is_antaa_verb", "antaqq", 4, true},      {"is_antaa_verb", "antaqxqx", 4, false},
      {"is_antaa_verb", "sanotaan", 4, false},   {"is_antaa_verb", "talotaan", 4, false},
      // The stem vowel after the stem's own vowel, set 44 deciding (jakaa's
      // jaan); the agent nouns of a few short stems, their flag kept; the
      // past's i is not antaa's but saada's, by the stem alone.
      {"is_antaa_verb", "jaan", 3, true},        {"is_antaa_verb", "kuan", 3, false},
      {"is_antaa_verb", "siirrän", 6, true},     // the weak grade's rr before the stem vowel
      {"is_antaa_verb", "tekijä", 4, true},      {"is_antaa_verb", "sekijä", 4, false},
      {"is_antaa_verb", "osti", 4, false},       {"is_saada_verb", "osti", 4, true},
      {"is_saada_verb", "ostin", 3, true},       {"is_saada_verb", "asti", 4, false},
  };
  for (const auto& c : cases) {
    lay(c.word);
    const std::string rule = c.rule;
    const bool no_flag = rule == "is_tarvita_verb" || rule == "is_laajeta_verb";
    int32_t rc = 0;
    if (rule == "is_antaa_verb")
      rc = run_quietly(c.rule, ptr_cell(0, from(0)), ptr_cell(1, inside(0, c.stem)), ptr_cell(2, to(0)), short_cell(3, 1));
    else if (no_flag)
      rc = run_quietly(c.rule, ptr_cell(0, from(0)), ptr_cell(1, inside(0, c.stem)));
    else
      rc = run_quietly(c.rule, ptr_cell(0, from(0)), ptr_cell(1, inside(0, c.stem)), short_cell(2, 1));
    EXPECT_EQ(rc == 0, c.takes) << c.rule << " " << c.word << " at " << c.stem;
    if (c.takes && !no_flag) {
      EXPECT_EQ(cell_value(rule == "is_antaa_verb" ? 3 : 2), 1) << c.word;
    }
  }
}

// The two-way categories: the word w of each text settled from its
// neighbours in the phrase ("|" ends a phrase).
TEST_F(Categories, TwoWayCategoriesAreSettledFromTheNeighbours) {
  const struct {
    const char* text;
    int w;
    const char* reading;
  } cases[] = {
      {"hän/subcat=han eli/category=coord_verb", 1, "verb/non"},
      {"hän/subcat=han eli/category=coord_verb ne/category=dem", 1, "conj/coord"},
      {"ja/category=conj eli/category=coord_verb", 1, "verb/non"},
      {"eli/category=coord_verb ja/category=conj", 0, "verb/non"},
      {"eli/category=coord_verb | ja/category=conj", 0, "conj/coord"},
      {"talo/category=nounadj eli/category=coord_verb", 1, "conj/coord"},
      {"tuo/category=dem_verb hänet/category=pro", 0, "verb/non"},
      {"tuo/category=dem_verb talo/category=nounadj", 0, "dem/non"},
      {"se/subcat=se tuo/category=dem_verb", 1, "verb/non"},
      {"ja/category=conj nyt/category=adv iso/category=nounadj auto/category=nounadj tuo/category=dem_verb", 4,
       "verb/non"},
      {"nyt/category=adv ja/category=conj auto/category=nounadj tuo/category=dem_verb", 3, "dem/non"},
      {"joka/category=pro2_rel tuli/category=verb", 0, "pro/rel"},
      {"joka/category=pro2_rel nyt/category=adv tuli/category=verb", 0, "pro/rel"},
      {"joka/category=pro2_rel nyt/category=adv iso/category=nounadj", 0, "pro2/non"},
      {"kohti/category=adpos_verb tuli/category=verb", 0, "verb/non"},
      {"talo/category=nounadj kohti/category=adpos_verb tuli/category=verb", 1, "nounadj/adpos"},
      {"taloa/category=nounadj kohti/category=adpos_verb", 1, "nounadj/adpos"},
      {"minä/category=pro kohti/category=adpos_verb", 1, "verb/non"},
      {"talo/category=nounadj kohti/category=adpos_verb", 1, "adpos_verb/non"},
      {"on/category=aux leipä/category=nounadj_verb", 1, "nounadj/non"},
      {"talo/category=nounadj leipä/category=nounadj_verb", 1, "nounadj_verb/non"},
      {"talo/category=nounadj kai/category=adv_verb", 1, "verb/non"},
  };
  for (const auto& c : cases) {
    lay(c.text);
    EXPECT_EQ(disambiguate(c.w), 0) << c.text;
    EXPECT_EQ(reading(c.w), c.reading) << c.text;
  }
  // The verb reading stresses the word, unless the user's mark says not.
  lay("hän/subcat=han eli/category=coord_verb/level=0");
  disambiguate(1);
  EXPECT_EQ(level(1), 1);
  lay("hän/subcat=han eli/category=coord_verb/level=0/annot=str");
  disambiguate(1);
  EXPECT_EQ(level(1), 0);
  // Any other category is none of these rules'.
  lay("talo/category=nounadj");
  EXPECT_NE(disambiguate(0), 0);
}

// The driver over a phrase: clitics off, the dictionary, the function and
// content words, then the two passes; a phrase of one word keeps its
// two-way category.
TEST_F(Categories, TheDriverMarksThenSettles) {
  lay("talossakin/level=1 hän/level=1 eli/level=1 kauan/level=1");
  EXPECT_EQ(run_quietly("mark_word_categories"), 0);
  EXPECT_EQ(reading(0), "nounadj/non");
  EXPECT_EQ(reading(1), "pro/han");
  EXPECT_EQ(reading(2), "verb/non");
  EXPECT_EQ(level(2), 1);
  EXPECT_EQ(reading(3), "adv/non");

  lay("eli/level=1");
  EXPECT_EQ(run_quietly("mark_word_categories"), 0);
  EXPECT_EQ(reading(0), "coord_verb/non");

  // A word the text stage categorised is not looked up again.
  lay("hän/level=1/category=nounadj talo/level=1");
  EXPECT_EQ(run_quietly("mark_word_categories"), 0);
  EXPECT_EQ(reading(0), "nounadj/non");
  EXPECT_EQ(phones_of(0), "");
}

// The four suffix beginnings that may begin a second root: read as
// suffixes (verdict 1) unless the first part is one of the shape's stems,
// or, for the two last shapes, the word begins with a construct word
// (verdict 0); with no first part, always suffixes. Other letters are no
// shape, and the verdict is left as it was.
TEST_F(Categories, AmbiguousSuffixesAskTheFirstPart) {
  const struct {
    const char* word;
    int split;        // letters before the suffix
    bool stem;        // the first part given, or the null pointer
    int16_t construct;
    int32_t rc;       // 0 a shape begins there
    int16_t verdict;  // 7, the starting value, when no shape does
  } cases[] = {
      // The agent's essive; jana, the line, after aika.
      {"opettajana", 6, true, 0, 0, 1},
      {"aikajana", 4, true, 0, 0, 0},
      {"aikajana", 4, false, 0, 0, 1},
      // The first two shapes ask their sets whatever the construct flag.
      {"opettajana", 6, true, 1, 0, 1},
      {"aikajana", 4, true, 1, 0, 0},
      // The front agent's l-cases; jälki after a genitive.
      {"tekijällä", 4, true, 0, 0, 1},
      {"sormenjälki", 6, true, 0, 0, 0},
      // The caritive -maton; matto's genitive after its first parts; a
      // construct word turns it to a root without a lookup.
      {"tuntematon", 5, true, 0, 0, 1},
      {"räsymaton", 4, true, 0, 0, 0},
      {"tuntematon", 5, true, 1, 0, 0},
      {"tuntematon", 5, false, 1, 0, 1},
      // -mai- before n or s: -mainen's, or mainos and maisema's.
      {"sankarimainen", 7, true, 0, 0, 1},
      {"ammattimaisesti", 7, true, 0, 0, 1},
      {"radiomainos", 5, true, 0, 0, 0},
      {"järvimaisema", 5, true, 0, 0, 0},
      {"sankarimainen", 7, true, 1, 0, 0},
      {"sankarimainen", 7, false, 1, 0, 1},
      // mai before another letter, and a case that is none of the shapes.
      {"kotimaija", 4, true, 0, 94, 7},
      {"talossa", 4, true, 0, 94, 7},
      {"opettaja", 6, false, 0, 94, 7},
  };
  for (const auto& c : cases) {
    lay(c.word);
    set_global("initial_construct", c.construct);
    const int32_t rc = run_quietly("is_ambig_suffix", ptr_cell(0, c.stem ? from(0) : ptr("null_pointer")),
                                   ptr_cell(1, inside(0, c.split)), short_cell(2, 7));
    EXPECT_EQ(rc == 0, c.rc == 0) << c.word << " " << c.split;
    EXPECT_EQ(cell_value(2), c.verdict) << c.word << " " << c.split << " " << c.construct;
  }
}

// A number word's stem before each of its case endings is a numeral; the
// same endings after no number word's stem are not.
TEST_F(Categories, NumberStemsBeforeTheirCaseEndings) {
  const struct {
    const char* word;
    const char* reading;
  } cases[] = {
      {"yhden", "nounadj/num"},       {"neljää", "nounadj/num"},     {"kahdeksana", "nounadj/num"},
      {"yhdeksänä", "nounadj/num"},   {"sadassa", "nounadj/num"},    {"viidessä", "nounadj/num"},
      {"kolmesta", "nounadj/num"},    {"seitsemästä", "nounadj/num"}, {"kuudeksi", "nounadj/num"},
      {"tuhannen", "nounadj/num"},    {"kolmetuhannen", "nounadj/num"},
      {"talossa", "nounadj/non"},     {"kirjana", "nounadj/non"},
  };
  for (const auto& c : cases) {
    lay(std::string(c.word) + "/level=1");
    EXPECT_EQ(on_word("mark_content_word", 0), 0) << c.word;
    EXPECT_EQ(reading(0), c.reading) << c.word;
  }
}

}  // namespace
}  // namespace fifi_categories_test
