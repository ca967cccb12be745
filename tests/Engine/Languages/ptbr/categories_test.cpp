// The Portuguese category stage on laid charts: the category dictionary
// on one word, the determiners and the subcategory sets, the function
// words settled from their neighbours, the lone word of a one-word
// sentence, and the driver's two stages.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/word_chart.h"

namespace categories_test {
namespace {

using Portuguese = program_test::Of<0x70000>;

class Categories : public program_test::WordChart {
 protected:
  Categories() : WordChart(Portuguese::kDialect) {}

  // Lays the text, whose words are written "letters[/field=value...]"
  // (a marks part such as "/category=verb/cat2=inflect", "/level=1" for
  // the stress level, "/phones=e_s_C_i" with its blanks written "_"); a
  // word begins after a blank, a hyphen or a double quote (a hyphen after "="
  // is a minus sign), which stay in
  // the input between the words. Letters are laid small, a capital with
  // its case upper, as the text stage leaves them. The intonation phrase,
  // the major phrase and the sentence span the words.
  void lay(const std::string& text, int pass = 2) {
    fresh();
    std::string letters;
    std::vector<std::string> marks;
    spans_.clear();
    for (std::size_t i = 0; i < text.size();) {
      if (text[i] == ' ' || text[i] == '-' || text[i] == '"') {
        letters += text[i++];
        continue;
      }
      // A hyphen just after an equals sign is a minus sign.
      std::size_t e = i;
      while (e < text.size() && text[e] != ' ' && text[e] != '"' && (text[e] != '-' || text[e - 1] == '=')) ++e;
      const std::string w = text.substr(i, e - i);
      const std::size_t slash = w.find('/');
      const int a = static_cast<int>(letters.size());
      letters += narrow(w.substr(0, slash));
      spans_.push_back({a, static_cast<int>(letters.size())});
      marks.push_back(slash == std::string::npos ? "" : w.substr(slash + 1));
      i = e;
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
    insert("inp", rvm::chart(in_)->start_mark, ptr("inp_end"), values);
    for (std::size_t i = 0; i < capital.size(); ++i) set_case(static_cast<int>(i), capital[i] ? "upper" : "lower");
    for (std::size_t w = 0; w < spans_.size(); ++w) insert_word(from(static_cast<int>(w)), to(static_cast<int>(w)));
    for (std::size_t w = 0; w < spans_.size(); ++w) {
      std::istringstream parts(marks[w]);
      for (std::string pair; std::getline(parts, pair, '/');) {
        const std::size_t eq = pair.find('=');
        const std::string field = pair.substr(0, eq), v = pair.substr(eq + 1);
        if (field == "level") set_level(static_cast<int>(w), static_cast<int16_t>(std::stoi(v)));
        else if (field == "phones") lay_word_phones(static_cast<int>(w), v);
        else set_word(static_cast<int>(w), field.c_str(), v.c_str());
      }
    }
    const int last_word = static_cast<int>(spans_.size()) - 1;
    insert_short("inton_phr", from(0), to(last_word), 1);
    set_ptr("major_phrase_start", from(0));
    set_ptr("major_phrase_end", to(last_word));
    set_ptr("sentence_origin", from(0));
    set_global("category_pass", static_cast<int16_t>(pass));
  }
  uint32_t from(int w) const { return mark_after("inp", spans_[static_cast<std::size_t>(w)].a); }
  uint32_t to(int w) const { return mark_after("inp", spans_[static_cast<std::size_t>(w)].b); }

  // A rule on word w's two edges.
  int32_t on_word(const char* rule, int w) { return run_quietly(rule, ptr_cell(0, from(w)), ptr_cell(1, to(w))); }
  // The dictionary hook as the driver calls it: the word and its end twice.
  int32_t dictionary(int w) {
    return run_quietly("gramm_cat_dict_lookup", ptr_cell(0, from(w)), ptr_cell(1, from(w)), ptr_cell(2, to(w)),
                       ptr_cell(3, to(w)));
  }

  // Word w's marks: "category/cat2/subcat/number".
  std::string reading(int w) const {
    const uint32_t t = word_token(w);
    return token_value(t, "word", "category") + "/" + token_value(t, "word", "cat2") + "/" +
           token_value(t, "word", "subcat") + "/" + token_value(t, "word", "number");
  }
  std::string category(int w) const { return token_value(word_token(w), "word", "category"); }
  std::string subcat(int w) const { return token_value(word_token(w), "word", "subcat"); }
  // The phones under word w, blank-separated, and its morphs' names.
  std::string phones_of(int w) const { return stream_names(w, "phone"); }
  std::string morphs_of(int w) const { return stream_names(w, "morph"); }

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
  std::string stream_names(int w, const char* s) const {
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
      out += (out.empty() ? "" : " ") + token_value(n, s, "name");
      x = rvm::tok_right(n);
    }
    return out;
  }
  // One phone token per name, laid over the word's letters (the first
  // phones each over a letter, the rest over the last letter).
  void lay_word_phones(int w, std::string names) {
    for (char& c : names)
      if (c == '_') c = ' ';
    std::istringstream in(names);
    std::vector<uint8_t> values;
    for (std::string p; in >> p;) values.push_back(static_cast<uint8_t>(value("phone", "name", p.c_str())));
    insert("phone", from(w), to(w), values);
  }
  std::vector<Span> spans_;
};

// Each kind of action: its marks, its stress, its phones and the root
// morph over the word; the four without phones leave the word to the
// letter rules (no phones, no root), and a word not in the dictionary is
// left as it was.
TEST_F(Categories, TheDictionaryGivesMarksStressPhonesAndTheRoot) {
  const struct {
    const char* word;
    const char* reading;
    int level;
    const char* phones;
    const char* morphs;
  } cases[] = {
      {"dos", "prep/det/def/pl", -1, "d u s", "root"},
      {"à", "prep/det/def/sg", -1, "a", "root"},
      {"entre", "prep/nondef/noSC/unknown", 0, "e~ t r i", "root"},
      {"para", "prep/nondef/para/unknown", -1, "p a r a", "root"},
      {"nelas", "prep/pro/subj/pl", 1, "n E l a s", "root"},
      {"daquele", "prep/pro_det/dem/sg", -1, "d a k e l i", "root"},
      {"eu", "bare/pro/subj/sg", -1, "e w", "root"},
      {"mim", "bare/pro/obj/sg", 1, "m i~", "root"},
      {"a", "undef/nondef/a/unknown", -1, "a", "root"},
      {"pelas", "undef/nondef/pelo/unknown", -1, "p e l a s", "root"},
      {"mais", "undef/nondef/mais/unknown", 1, "m a y s", "root"},
      {"desse", "undef/nondef/noSC/sg", 0, "", ""},
      {"destes", "undef/nondef/noSC/unknown", 0, "", ""},
      {"outros", "undef/pro_det/def/pl", -1, "o w t r u s", "root"},
      {"quem", "relpro/nondef/noSC/unknown", -1, "k e~", "root"},
      {"ou", "coord/nondef/ou/unknown", -1, "o w", "root"},
      {"jamais", "neg/nondef/noSC/unknown", 1, "Z a m a y s", "root"},
      {"só", "adv/nondef/so/unknown", -1, "s c", "root"},
      {"todas", "nounadj/nondef/todo/pl", 1, "t o d a s", "root"},
      {"tudo", "nounadj/pro/degree/sg", 1, "t u d u", "root"},
      {"é", "verb/inflect/ser/sg", -1, "E", "root"},
  };
  for (const auto& c : cases) {
    lay(c.word);
    EXPECT_EQ(dictionary(0), 0) << c.word;
    EXPECT_EQ(reading(0), c.reading) << c.word;
    EXPECT_EQ(level(0), c.level) << c.word;
    EXPECT_EQ(phones_of(0), c.phones) << c.word;
    EXPECT_EQ(morphs_of(0), c.morphs) << c.word;
  }
  lay("casa/level=1");
  EXPECT_NE(dictionary(0), 0);
  EXPECT_EQ(reading(0), "undef/nondef/noSC/unknown");
  EXPECT_EQ(level(0), 1);
  EXPECT_EQ(phones_of(0), "");
  // An ordinal left open for its plural (os 2º colocados) is no closed-class
  // word, though spelled as one: the preposition's phones kept it singular.
  lay("segundo/reproc=numbr/level=1");
  EXPECT_NE(dictionary(0), 0);
  EXPECT_EQ(phones_of(0), "");
  lay("segundo");
  EXPECT_EQ(dictionary(0), 0);
  EXPECT_NE(phones_of(0), "");
  // Another language in force: the hook succeeds having looked nothing up.
  lay("dos/level=1");
  set_global("current_language", 1);
  EXPECT_EQ(dictionary(0), 0);
  EXPECT_EQ(reading(0), "undef/nondef/noSC/unknown");
  EXPECT_EQ(phones_of(0), "");
}

// The user's stress and a hyphen after the word keep its level (its marks
// still change); a quoted word takes a fresh word's marks and keeps its
// level, and still gets its phones and its root.
TEST_F(Categories, StressAnnotationsHyphensAndQuotesKeepTheLevel) {
  lay("eu/annot=str/level=1 vi");
  ASSERT_EQ(dictionary(0), 0);
  EXPECT_EQ(level(0), 1);
  EXPECT_EQ(reading(0), "bare/pro/subj/sg");

  lay("de/level=1-mais");
  ASSERT_EQ(dictionary(0), 0);
  EXPECT_EQ(level(0), 1);
  EXPECT_EQ(reading(0), "prep/nondef/noSC/unknown");

  lay("disse \"dos/level=1\" ontem");
  ASSERT_EQ(dictionary(1), 0);
  EXPECT_EQ(level(1), 1);
  EXPECT_EQ(reading(1), "undef/nondef/noSC/unknown");
  EXPECT_EQ(phones_of(1), "d u s");
  EXPECT_EQ(morphs_of(1), "root");
}

// The possessives keep their category and become determiner-or-noun
// possessives, the prepositions with an indefinite article prepositions;
// both take the function words' stress unless the user gave one. Another
// language in force marks nothing.
TEST_F(Categories, TheDeterminerSetsMarkPossessivesAndContractions) {
  lay("nossas/category=prep/level=1 casas");
  EXPECT_EQ(run_quietly("mark_function_word", ptr_cell(0, from(0)), ptr_cell(1, from(0)), ptr_cell(2, to(0)),
                        ptr_cell(3, to(0))),
            0);
  EXPECT_EQ(token_value(word_token(0), "word", "category"), "prep");
  EXPECT_EQ(token_value(word_token(0), "word", "cat2"), "det_nounadj");
  EXPECT_EQ(subcat(0), "poss");
  EXPECT_EQ(level(0), -1);

  lay("numa/level=1 casa");
  EXPECT_EQ(on_word("mark_determiners", 0), 0);
  EXPECT_EQ(reading(0).substr(0, 15), "prep/det/indef/");
  EXPECT_EQ(level(0), -1);

  lay("meu/annot=str/level=1 livro");
  EXPECT_EQ(on_word("mark_determiners", 0), 0);
  EXPECT_EQ(subcat(0), "poss");
  EXPECT_EQ(level(0), 1);

  lay("livro/level=1");
  EXPECT_NE(on_word("mark_determiners", 0), 0);
  EXPECT_EQ(reading(0), "undef/nondef/noSC/unknown");

  lay("meu/level=1 livro");
  set_global("current_language", 1);
  EXPECT_EQ(run_quietly("mark_function_word", ptr_cell(0, from(0)), ptr_cell(1, from(0)), ptr_cell(2, to(0)),
                        ptr_cell(3, to(0))),
            0);
  EXPECT_EQ(reading(0), "undef/nondef/noSC/unknown");
  EXPECT_EQ(level(0), 1);
}

// The subcategory sets in their order; a verb gets none.
TEST_F(Categories, TheSubcategorySetsGiveTheFirstSubcategory) {
  const struct {
    const char* text;
    const char* subcat;
  } cases[] = {
      {"muitas", "muito"},      {"aqui", "placex"},   {"ontem", "timex"},
      {"próprio", "leftnp"},    {"infelizmente", "sentadv"}, {"através", "advphr"},
      {"muito/category=verb", "noSC"}, {"casa", "noSC"},
  };
  for (const auto& c : cases) {
    lay(c.text);
    run_quietly("mark_subcategory", ptr_cell(0, from(0)), ptr_cell(1, to(0)), ptr_cell(2, to(0)));
    EXPECT_EQ(subcat(0), c.subcat) << c.text;
  }
}

// The function words by their neighbours: each row a chart (the word in
// hand the one marked "?" by its place), the pass, and the marks and
// level the word is left with; "open" where no test held.
TEST_F(Categories, FunctionWordsAreSettledByTheirNeighbours) {
  const struct {
    const char* text;
    int word;
    int pass;
    const char* reading;
    int level;
  } cases[] = {
      // a: a preposition before a plural noun, a determiner or a name; a
      // pronoun joined to the verb; an article after a preposition and,
      // with nothing else, on the last pass only.
      {"a/subcat=a/level=-1 casas/category=nounadj/number=pl", 0, 1, "prep/nondef/a/unknown", -1},
      {"a/subcat=a/level=-1 Ana/subcat=prop_name", 0, 1, "prep/nondef/a/unknown", -1},
      {"deu-a/subcat=a/level=-1", 1, 1, "bare/pro/obj/sg", -1},
      {"para/category=prep a/subcat=a/level=-1 casa/category=nounadj/number=sg", 1, 1, "bare/det/a/sg", -1},
      {"a/subcat=a/level=-1 casa/category=nounadj/number=sg", 0, 1, "undef/nondef/a/unknown", -1},
      {"a/subcat=a/level=-1 casa/category=nounadj/number=sg", 0, 2, "bare/det/a/sg", -1},
      // um, uma: a stressed pronoun after cada or qualquer or before a
      // preposition, else an article.
      {"cada um/level=-1", 1, 1, "bare/pro/obj/unknown", 1},
      {"qualquer uma/level=-1 de/category=prep", 1, 1, "bare/pro/obj/unknown", 1},
      {"um/level=1 livro", 0, 1, "bare/det/def/unknown", -1},
      {"uma/annot=str/level=1 casa", 0, 1, "bare/det/def/unknown", 1},
      // nos: the pronoun before a finite verb, the contraction before a
      // plural noun; open otherwise.
      {"nos/level=-1 viu/category=verb/cat2=inflect", 0, 2, "bare/pro/obj/unknown", -1},
      {"nos/level=-1 campos/category=nounadj/number=pl", 0, 1, "prep/det/def/pl", -1},
      {"nos/level=-1 campo/category=nounadj/number=sg", 0, 2, "undef/nondef/noSC/unknown", -1},
      // se: a pronoun after a negation, before a finite verb, after an
      // auxiliary (over adverbs) with an infinitive, participle or gerund
      // after it, or before the phrase's last word; else a conjunction on
      // the last pass.
      {"não/category=neg se/level=-1 sabe/level=1 nada", 1, 1, "bare/pro/obj/unknown", -1},
      {"vai/subcat=ir já/category=adv se/level=-1 casar/level=1 hoje", 2, 1, "bare/pro/obj/unknown", -1},
      {"tem/subcat=ter se/level=-1 esforçado/level=1 muito", 1, 1, "bare/pro/obj/unknown", -1},
      {"se/level=-1 foi", 0, 1, "bare/pro/obj/unknown", -1},
      {"se/level=-1 ele/category=bare quiser", 0, 1, "undef/nondef/noSC/unknown", -1},
      {"se/level=-1 ele/category=bare quiser", 0, 2, "coord/nondef/se/unknown", -1},
      // esse, este: the noun after a singular determiner (esse also after
      // a singular noun), a pronoun or determiner opening the phrase.
      {"carta/category=nounadj/number=sg esse/level=-1", 1, 1, "nounadj/nondef/noSC/unknown", -1},
      {"carta/category=nounadj/number=sg este/level=-1", 1, 1, "undef/nondef/noSC/unknown", -1},
      {"este/level=-1 aqui", 0, 1, "undef/pro_det/noSC/unknown", -1},
      {"esse/level=-1 aqui", 0, 1, "undef/pro_det/dem/unknown", -1},
      // pelo: the noun after a determiner of its number, the verb after a
      // singular subject or before a noun of the other number, else the
      // contraction.
      {"o/cat2=det/number=sg pelo/subcat=pelo/level=-1", 1, 1, "nounadj/nondef/pelo/sg", 1},
      {"eu/subcat=subj/number=sg pelo/subcat=pelo/level=-1", 1, 1, "verb/inflect/pelo/sg", 1},
      {"pelos/subcat=pelo/level=-1 campos/category=nounadj/number=pl", 0, 1, "prep/det/dem/pl", -1},
      {"pelo/subcat=pelo/level=-1 batatas/category=nounadj/number=pl", 0, 1, "verb/inflect/pelo/sg", 1},
      {"pela/subcat=pelo/level=-1 manhã", 0, 2, "prep/det/dem/sg", -1},
      // por: a preposition on the last pass only.
      {"por/level=-1 aqui", 0, 1, "undef/nondef/noSC/unknown", -1},
      {"por/level=-1 aqui", 0, 2, "prep/nondef/por/unknown", -1},
      // são: part of a name between capitals, the verb after a subject or
      // a plural, the adjective after a singular determiner.
      {"em São/level=-1 Paulo", 1, 1, "bare/pro/prop_name/unknown", -1},
      {"eles/subcat=subj são/level=-1 bons", 1, 1, "verb/inflect/ser/pl", 0},
      {"eles/subcat=subj São/level=-1", 1, 1, "verb/inflect/ser/pl", 0},
      {"um/cat2=det/number=sg são/level=-1", 1, 1, "nounadj/nondef/noSC/sg", 1},
      {"de/category=prep um/cat2=det/number=sg são/level=-1", 2, 2, "verb/inflect/ser/pl", 0},
      // A possessive after a definite article is a noun, else a
      // determiner on the last pass.
      {"o/cat2=det/subcat=def meu/cat2=det_nounadj/subcat=poss/level=-1", 1, 1, "nounadj/nondef/poss/unknown", -1},
      {"meu/cat2=det_nounadj/subcat=poss/level=-1 livro", 0, 2, "bare/det/poss/unknown", -1},
  };
  for (const auto& c : cases) {
    lay(c.text, c.pass);
    EXPECT_EQ(on_word("disambiguate_functword", c.word), 0) << c.text;
    EXPECT_EQ(reading(c.word), c.reading) << c.text << " pass " << c.pass;
    EXPECT_EQ(level(c.word), c.level) << c.text << " pass " << c.pass;
  }
}

// The readings that open a vowel: the noun este (the east) and the verb
// pelo; and the lone word of a one-word sentence, a noun-verb word read
// as the verb, a pelo form as the verb unless it is the plural noun.
TEST_F(Categories, TheNounEsteAndTheVerbPeloOpenTheirE) {
  lay("o/cat2=det/number=sg este/level=-1/phones=e_s_C_i", 1);
  EXPECT_EQ(on_word("disambiguate_functword", 1), 0);
  EXPECT_EQ(category(1), "nounadj");
  EXPECT_EQ(phones_of(1), "E s C i");

  lay("eu/subcat=subj/number=sg pelo/subcat=pelo/level=-1/phones=p_e_l_u", 1);
  EXPECT_EQ(on_word("disambiguate_functword", 1), 0);
  EXPECT_EQ(phones_of(1), "p E l u");

  lay("corre/category=noun_verb");
  EXPECT_EQ(on_word("disambiguate_single_word", 0), 0);
  EXPECT_EQ(category(0), "verb");
  lay("pela/subcat=pelo/phones=p_e_l_a");
  on_word("disambiguate_single_word", 0);
  EXPECT_EQ(category(0), "verb");
  EXPECT_EQ(phones_of(0), "p E l a");
  lay("pelos/subcat=pelo/phones=p_e_l_u_s");
  EXPECT_NE(on_word("disambig_por_single_word", 0), 0);
  EXPECT_EQ(category(0), "undef");
  EXPECT_EQ(phones_of(0), "p e l u s");
}

// The driver: a one-word phrase gets the first stage and the lone word's
// reading only (no pass runs), a longer one the two passes, where a
// function word the dictionary left open is settled; a word the text
// stage categorised is not looked up.
TEST_F(Categories, TheDriverRunsTheFirstStageThenThePassesOrTheLoneWord) {
  lay("pela", 0);
  EXPECT_EQ(run_quietly("mark_word_categories"), 0);
  EXPECT_EQ(category(0), "verb");
  EXPECT_EQ(phones_of(0), "p E l a");
  EXPECT_EQ(global("category_pass"), 0);

  lay("cada um", 0);
  EXPECT_EQ(run_quietly("mark_word_categories"), 0);
  EXPECT_EQ(reading(1), "bare/pro/obj/sg");
  EXPECT_EQ(level(1), 1);
  EXPECT_EQ(phones_of(1), "u~");
  EXPECT_EQ(global("category_pass"), 3);

  // The quantifiers the dictionary has no action for are determiners, and
  // nouns after a definite article; the noun after one is read as after an
  // article (cada conta).
  const struct {
    const char* text;
    size_t word;
    const char* category;
  } phrases[] = {
      {"cada conta", 0, "bare"},         {"cada conta", 1, "nounadj"}, {"nenhuma coisa", 0, "bare"},
      {"várias vezes", 0, "bare"},       {"os vários", 1, "nounadj"},
  };
  for (const auto& p : phrases) {
    lay(p.text, 0);
    EXPECT_EQ(run_quietly("mark_word_categories"), 0) << p.text;
    EXPECT_EQ(category(p.word), p.category) << p.text << ", word " << p.word;
  }

  lay("de/category=nounadj/level=1 ontem", 0);
  EXPECT_EQ(run_quietly("mark_word_categories"), 0);
  EXPECT_EQ(category(0), "nounadj");
  EXPECT_EQ(phones_of(0), "");
  EXPECT_EQ(subcat(1), "timex");
}

}  // namespace
}  // namespace categories_test
