// US English word categories on a started instance: words written on the
// chart as the word-building rules leave them (a word token over its
// letters, a blank between words), run through the tagging driver, and
// their categories, subcategories, numbers, stress levels, clitics and
// phones read back, after the driver's two disambiguation passes.
#include <optional>
#include <sstream>
#include <utility>

#include "tests/Engine/Languages/enus61/us_english.h"

namespace {

class Categories : public enus61_test::Program {
 protected:
  // Writes the words, a blank between them, each under a word token, and
  // makes them the phrase.
  void phrase(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
    insert_text(ptr("chart_start"), ptr("input_end"), text.c_str());
    int at = 0;
    for (const std::string& w : words) {
      insert_word(mark_after("inp", at), mark_after("inp", at + static_cast<int>(w.size())));
      at += static_cast<int>(w.size()) + 1;
    }
    set_ptr("phrase_start", ptr("chart_start"));
    set_ptr("phrase_end", mark_after("inp", at - 1));
    rvm::new_run(in_);
  }
  int32_t tag() { return run("mark_word_categories"); }
  // A new instance, for the next case of a table.
  void fresh() {
    TearDown();
    SetUp();
  }
  // One case of a table: tags the phrase of the words and checks the
  // at-th word's values (field, value name) and, where given, its stress
  // level; the next case starts on a new instance.
  void expect_tags(const std::vector<std::string>& words, int at,
                   std::initializer_list<std::pair<const char*, const char*>> values,
                   std::optional<int> stress = std::nullopt) {
    phrase(words);
    const std::string where = words[0] + " " + words[static_cast<std::size_t>(at)];
    if (tag() != 0) {
      ADD_FAILURE() << where << ": the tagging failed";
    } else {
      for (const auto& [name, value] : values) EXPECT_EQ(value_of(at, name), value) << where << ": " << name;
      if (stress) {
        EXPECT_EQ(field(at, "stress_level"), *stress) << where;
      }
    }
    fresh();
  }

  // A field of the k-th token of a stream: its number, or its value's name.
  int32_t token_field(const char* s, int k, const char* name) const {
    const rvm_stream_decl& d = enus61::kStreamTable[stream(s)];
    const int f = rvm::field_number(enus61::manifest(), s, name);
    return rvm::read_scalar(rvm::tok_data(chart_tokens(s).at(static_cast<std::size_t>(k))) + d.field_offsets[f],
                            d.fields[f].type);
  }
  std::string token_value(const char* s, int k, const char* name) const {
    const int f = rvm::field_number(enus61::manifest(), s, name);
    return enus61::kStreamTable[stream(s)].fields[f].value_names[token_field(s, k, name)];
  }
  int32_t field(int word, const char* name) const { return token_field("word", word, name); }
  // Gives the k-th word a stress level by hand.
  void set_stress(int k, int16_t level) {
    const rvm_stream_decl& d = enus61::kStreamTable[stream("word")];
    const int f = rvm::field_number(enus61::manifest(), "word", "stress_level");
    pvv::store<int16_t>(rvm::tok_data(chart_tokens("word").at(static_cast<std::size_t>(k))) + d.field_offsets[f], level);
  }
  std::string value_of(int word, const char* name) const { return token_value("word", word, name); }
  // A stream's tokens as their names, blank-separated.
  std::string tokens(const char* s) const {
    const rvm_stream_decl& d = enus61::kStreamTable[stream(s)];
    std::ostringstream out;
    for (int32_t v : names(s)) out << (out.tellp() > 0 ? " " : "") << d.fields[0].value_names[v];
    return out.str();
  }
};

TEST_F(Categories, FunctionWordsOfEachRoleGetTheirFeatures) {
  struct Case {
    const char* word;
    const char* category;
    const char* subcat;
    const char* number;
    int stress;
    const char* phones;
  };
  // Each word after "dog", so that none opens the phrase.
  const Case cases[] = {
      {"the", "det", "def", "nonapp", -2, "D x"},
      {"an", "det", "indef", "sg", -2, "x n"},
      {"of", "prep", "of", "nonapp", -2, "x v"},
      {"with", "prep", "non", "nonapp", -2, "w I T"},
      {"and", "conj", "coord", "nonapp", -2, "A n d"},
      {"if", "conj", "subord", "nonapp", -1, "I f"},
      {"is", "aux", "be", "sg", -2, "I z"},
      {"were", "aux", "be", "ambig", -1, "w R"},
      {"does", "aux", "does", "sg", -1, "d H z"},
      {"has", "aux", "hav", "sg", -1, "h A z"},
      {"would", "aux", "modal", "sg", -1, "w U d"},
      {"won't", "aux", "modal", "ambig", 3, "w o n t"},
      {"not", "not", "neg", "nonapp", 3, "n a t"},
      {"them", "pro", "obj", "pl", -2, "D E m"},
      {"ours", "pro", "nomposs", "nonapp", 3, "W R z"},
      {"their", "det", "poss", "nonapp", -2, "D E r"},
      {"these", "dem", "non", "pl", -1, "D i z"},
      {"where", "wh", "non", "nonapp", -1, "w E r"},
      {"who", "wh", "subj", "sg", 3, "h u"},
      {"some", "quant", "some", "ambig", -2, "s H m"},
      {"nothing", "pro2", "quantif", "sg", 3, "n H T I G"},
      {"only", "adv", "only", "nonapp", 3, "o n l i"},
      {"there", "there", "non", "nonapp", -1, "D E r"},
      {"here", "there", "non", "nonapp", -1, "h i r"},
      {"other", "other", "non", "nonapp", 3, "H D R"},
  };
  for (const Case& c : cases) {
    phrase({"dog", c.word});
    ASSERT_EQ(tag(), 0) << c.word;
    EXPECT_EQ(value_of(1, "category"), c.category) << c.word;
    EXPECT_EQ(value_of(1, "subcat"), c.subcat) << c.word;
    EXPECT_EQ(value_of(1, "number"), c.number) << c.word;
    EXPECT_EQ(value_of(1, "contrac"), std::string(c.word).find('\'') == std::string::npos ? "no" : "negat") << c.word;
    EXPECT_EQ(field(1, "stress_level"), c.stress) << c.word;
    EXPECT_EQ(tokens("phone"), c.phones) << c.word;
    // The root morph of "dog", from the tagging pass's analysis, and the
    // dictionary's root morph of the word.
    EXPECT_EQ(tokens("morph"), "root root") << c.word << ": the dictionary's root morph";
    fresh();
  }
}

TEST_F(Categories, CliticsAndPossessivesAreSetApartBeforeTheLookup) {
  struct Case {
    const char* word;
    const char* category;
    const char* subcat;
    const char* contrac;
    const char* phones;
    const char* morphs;
  };
  // Each list of morphs begins with the root of "dog", which the tagging
  // pass's analysis found; a content-word host gets its root the same way.
  const Case cases[] = {
      // A negated auxiliary is a dictionary word of its own.
      {"don't", "aux", "does", "negat", "d o n t", "root root"},
      // The s clitic is set apart; the host keeps its category, and the
      // dictionary's default reading of the s is the contracted is. The
      // clitic's phone is the plural ending's s, which the word stage then
      // voices or makes a syllable as the phone before it asks.
      {"it's", "pro", "be", "auxil", "I t s", "root root suf"},
      // A host nothing else tags is a noun; 's ending the text is its
      // nominal possessive.
      {"john's", "noun", "nomposs", "no", "s", "root root suf"},
      // A plural possessive keeps its s in the host.
      {"dogs'", "noun", "non", "no", "s", "root root suf"},
      // Auxiliaries after a pronoun host take their one-phone form, after
      // any other host their two-phone form; the word gets the auxiliary's
      // subcategory.
      {"we'll", "pro", "modal", "auxil", "w i l", "root root suf"},
      {"i've", "pro", "hav", "auxil", "Y v", "root root suf"},
      // 'd with nothing after it is would.
      {"they'd", "pro", "modal", "auxil", "D e d", "root root suf"},
      {"dog'll", "noun", "modal", "auxil", "x l", "root root suf"},
      {"who'd", "wh", "modal", "auxil", "h u d", "root root suf"},
      // Two auxiliaries: both split off, the outer one marks the word.
      {"you'd've", "pro", "hav", "auxil", "y u d x v", "root root suf suf"},
      // Not split: a digit host, a host of h alone, a third auxiliary. The
      // digit host's s is then cut off as an -s ending by the morph
      // analysis, which makes the word a noun or verb.
      {"2's", "noun_verb", "non", "no", "s", "root suf"},
      {"h'll", "verb", "non", "no", "", "root"},
  };
  for (const Case& c : cases) {
    phrase({"dog", c.word});
    ASSERT_EQ(tag(), 0) << c.word;
    EXPECT_EQ(value_of(1, "category"), c.category) << c.word;
    EXPECT_EQ(value_of(1, "subcat"), c.subcat) << c.word;
    EXPECT_EQ(value_of(1, "contrac"), c.contrac) << c.word;
    EXPECT_EQ(tokens("phone"), c.phones) << c.word;
    EXPECT_EQ(tokens("morph"), c.morphs) << c.word;
    fresh();
  }
  // At most two auxiliaries are stripped: the third stays in the host.
  phrase({"we'd'll've"});
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(tokens("morph"), "root suf suf") << "the host's root and two auxiliaries";
  EXPECT_EQ(value_of(0, "subcat"), "hav");
}

TEST_F(Categories, FunctionWordSetsMarkTheirClasses) {
  struct Case {
    const char* word;
    const char* category;
    const char* subcat;
    const char* number;
    int stress;  // the level its class chose, or the level it came with (5)
  };
  const Case cases[] = {
      {"above", "prep", "non", "nonapp", 5}, {"unto", "prep", "non", "nonapp", 0},
      {"via", "prep", "foreign", "nonapp", -1}, {"although", "conj", "subord", "nonapp", 0},
      {"whoever", "wh", "non", "nonapp", 5}, {"whence", "wh", "non", "nonapp", 0},
      {"myself", "pro", "refl", "sg", 5},    {"themselves", "pro", "refl", "pl", 5},
      {"wow", "interj", "non", "nonapp", 5}, {"several", "quant", "non", "nonapp", 5},
      {"up", "prep", "non", "nonapp", 5},    {"out", "prep", "non", "nonapp", 5},
  };
  for (const Case& c : cases) {
    phrase({"dog", c.word});
    set_stress(1, 5);
    ASSERT_EQ(tag(), 0) << c.word;
    EXPECT_EQ(value_of(1, "category"), c.category) << c.word;
    EXPECT_EQ(value_of(1, "subcat"), c.subcat) << c.word;
    EXPECT_EQ(value_of(1, "number"), c.number) << c.word;
    EXPECT_EQ(field(1, "stress_level"), c.stress) << c.word;
    fresh();
  }
  // The one word of a phrase gets no stress level from its class.
  phrase({"although"});
  set_stress(0, 5);
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(value_of(0, "category"), "conj");
  EXPECT_EQ(field(0, "stress_level"), 5);
  fresh();
  // A word of no class goes on to the content-word rules; its stem without
  // the clitic is what the sets are asked about.
  phrase({"dog", "via's"});
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(value_of(0, "category"), "noun_verb");
  EXPECT_EQ(value_of(1, "category"), "prep");
  EXPECT_EQ(value_of(1, "subcat"), "be") << "the s clitic read as is";
}

TEST_F(Categories, DictionaryContextsDecideStressSubcategoryAndCategory) {
  // A conjunction that opens the phrase keeps the default level.
  phrase({"and", "dog"});
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(field(0, "stress_level"), -1);
  fresh();
  // to: a preposition after a listed word, else the mark of an infinitive.
  // The last to has no verb after it: the second pass makes it a
  // preposition.
  phrase({"due", "to", "want", "to"});
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(value_of(1, "subcat"), "non");
  EXPECT_EQ(value_of(3, "subcat"), "non");
  fresh();
  phrase({"want", "to", "be"});
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(value_of(1, "subcat"), "inf") << "a verb after it";
  fresh();
  phrase({"to", "dog"});
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(value_of(0, "subcat"), "inf") << "nothing before it";
  fresh();
  // I after a conjunction inside the phrase is unstressed, except after
  // "you and".
  phrase({"dog", "and", "i", "you", "and", "i"});
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(field(2, "stress_level"), 0);
  EXPECT_EQ(field(5, "stress_level"), -1);
  fresh();
  // it: low without a clitic; that: a demonstrative with one.
  phrase({"dog", "it", "that's", "that"});
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(field(1, "stress_level"), -2);
  EXPECT_EQ(value_of(2, "category"), "dem");
  EXPECT_EQ(value_of(3, "category"), "dem") << "that at the end: the demonstrative, in the second pass";
  EXPECT_EQ(value_of(3, "subcat"), "that");
  fresh();
  // A negated form with a syllabic n.
  phrase({"dog", "didn't"});
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(tokens("phone"), "d I d n ? t");
  ASSERT_EQ(chart_tokens("phone").size(), 6u);
  EXPECT_EQ(token_value("phone", 3, "class"), "vow") << "the syllabic n";
  EXPECT_EQ(token_value("phone", 3, "sonority"), "son");
  fresh();
  // Another pronunciation variant: the v words get no phones, but still
  // their root morph.
  set_global("pron_variant", 1);
  phrase({"dog", "of", "my"});
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(tokens("phone"), "m Y");
  EXPECT_EQ(tokens("morph"), "root root root");
  EXPECT_EQ(field(2, "stress_level"), -1) << "my is low only in the base variant";
  // A word whose stress the user annotated keeps it, and still gets its
  // features.
  fresh();
  phrase({"dog", "the"});
  {
    rvm::LangScope scope(&rvm_lang_enus61);
    const uint32_t a = ptr_cell(0, mark_after("inp", 4)), b = ptr_cell(1, mark_after("inp", 7));
    lpta_rpta_loadp(in_, pvv::at(a), pvv::at(b));
    ASSERT_EQ(mark_s(in_, stream("word"), rvm::field_number(enus61::manifest(), "word", "annot"),
                     value("word", "annot", "str"), 0), 0);
  }
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(field(1, "stress_level"), 0);
  EXPECT_EQ(value_of(1, "category"), "det");
  // A key must be the whole word.
  fresh();
  phrase({"dog", "thee", "th"});
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(tokens("phone"), "");
}

TEST_F(Categories, TheDriverTagsUntaggedWordsAndRunsTwoPasses) {
  // A word tagged before keeps its category; its clitic is still set apart.
  phrase({"dog", "the's"});
  set_global("language", 1);
  {
    rvm::LangScope scope(&rvm_lang_enus61);
    const uint32_t a = ptr_cell(0, mark_after("inp", 4)), b = ptr_cell(1, mark_after("inp", 9));
    lpta_rpta_loadp(in_, pvv::at(a), pvv::at(b));
    ASSERT_EQ(mark_s(in_, stream("word"), rvm::field_number(enus61::manifest(), "word", "category"),
                     value("word", "category", "noun"), 0), 0);
  }
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(value_of(1, "category"), "noun");
  EXPECT_EQ(tokens("phone"), "s") << "no dictionary phones";
  std::string seen = log();
  EXPECT_EQ(global("gcat_mode"), 3);
  EXPECT_EQ(global("gcat_morph_mode"), 2);
  EXPECT_EQ(global("gcat_dict_flag"), 0);
  fresh();
  // Words of a negative level are function words in the passes: an
  // untagged one goes to the function-word disambiguation (that before a
  // determiner is the complementizer), a tagged one only to the
  // subcategory.
  phrase({"that", "the"});
  ASSERT_EQ(tag(), 0);
  seen = log();
  EXPECT_EQ(value_of(0, "category"), "comp");
  EXPECT_EQ(seen.find("rule disambiguate_content_word is"), std::string::npos);
  fresh();
  // One word: tagging only, no pass.
  phrase({"the"});
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(value_of(0, "category"), "det");
  EXPECT_EQ(global("gcat_mode"), 0);
  seen = log();
  EXPECT_EQ(seen.find("rule mark_subcategory is"), std::string::npos);
  EXPECT_EQ(seen.find("rule disambiguate_content_word is"), std::string::npos);
  fresh();
  // Another language: the dictionary hook answers for the word, and
  // nothing is split.
  phrase({"dog", "john's"});
  set_global("language", 4);
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(tokens("phone"), "");
  EXPECT_EQ(tokens("morph"), "");
  EXPECT_EQ(log().find("rule mark_eng_content_word is"), std::string::npos);
}

TEST_F(Categories, ContentWordsGoThroughTheirTestsInOrder) {
  // The adverb sets come before the category sets and the endings; the
  // passes then decide what tagging left open: early with no determiner
  // before it is the adverb, and dog, a noun or verb by its sets, stays
  // open with nothing around it to decide.
  phrase({"often", "early", "dog"});
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(value_of(0, "category"), "adv");
  EXPECT_EQ(value_of(1, "category"), "adv");
  EXPECT_EQ(value_of(2, "category"), "noun_verb");
  fresh();
  // A spelled letter is a proper noun or adjective, singular; the second
  // pass makes a proper noun-or-adjective a noun.
  phrase({"dog", "b"});
  {
    rvm::LangScope scope(&rvm_lang_enus61);
    const uint32_t a = ptr_cell(0, mark_after("inp", 4)), b = ptr_cell(1, mark_after("inp", 5));
    lpta_rpta_loadp(in_, pvv::at(a), pvv::at(b));
    ASSERT_EQ(mark_s(in_, stream("word"), rvm::field_number(enus61::manifest(), "word", "subcat"),
                     value("word", "subcat", "letname"), 0), 0);
  }
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(value_of(1, "category"), "noun");
  EXPECT_EQ(value_of(1, "subcat"), "proper");
  EXPECT_EQ(value_of(1, "number"), "sg");
}

TEST_F(Categories, ThePrintoutRunsOnlyAtLevelThree) {
  auto printed = [&] {
    char out[4096] = {};
    uint32_t count = 0;
    spkLinkDataToSPK(rvm::linkbuf_of(in_)->link_a, out, sizeof out - 1, &count);
    return std::string(out, count);
  };
  phrase({"dog's", "(the)"});
  printed();
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(printed(), "");
  fresh();
  phrase({"dog's", "the,", "end"});
  set_global("phrase_printout_level", 3);
  printed();
  ASSERT_EQ(tag(), 0);
  // The words as they stand, a blank between them, and the end of the
  // input closing the line.
  EXPECT_EQ(printed(), "dog's the, end \n");
}

// The subcategory stage after tagging: each ambiguous function word
// decided by the words around it.
TEST_F(Categories, AmbiguousSubcategoriesAreDecidedByTheirNeighbours) {
  struct Case {
    std::vector<std::string> words;
    int at;
    const char* category;
    const char* subcat;
    const char* number;
  };
  const Case cases[] = {
      // 'd: had before a participle or been, did after how, else would.
      {{"i'd", "been"}, 0, "pro", "hav", "sg"},
      {{"how'd", "he"}, 0, "wh", "does", "nonapp"},
      {{"i'd", "go"}, 0, "pro", "modal", "ambig"},
      // her: the object at the phrase's end, the possessive opening a phrase
      // before a word.
      {{"we", "saw", "her"}, 2, "pro", "obj", "sg"},
      {{"her", "dog", "ran"}, 0, "det", "poss", "nonapp"},
      // you after a preposition is its object; before a preposition and a
      // word too.
      {{"for", "you"}, 1, "pro", "obj", "ambig"},
      {{"you", "in", "time"}, 0, "pro", "obj", "ambig"},
      // his: nominal at the phrase's end, else (second pass) the
      // possessive determiner.
      {{"it", "is", "his"}, 2, "pro", "nomposs", "nonapp"},
      {{"his", "dog", "ran"}, 0, "det", "poss", "nonapp"},
      // to with no verb after it is a preposition.
      {{"went", "to", "the", "park"}, 1, "prep", "non", "nonapp"},
  };
  for (const Case& c : cases) {
    phrase(c.words);
    ASSERT_EQ(tag(), 0) << c.words[0];
    EXPECT_EQ(value_of(c.at, "category"), c.category) << c.words[0] << " " << c.words.back();
    EXPECT_EQ(value_of(c.at, "subcat"), c.subcat) << c.words[0] << " " << c.words.back();
    EXPECT_EQ(value_of(c.at, "number"), c.number) << c.words[0] << " " << c.words.back();
    fresh();
  }
}

// The character tests around a word: quotes on both sides, a single
// hyphen after it, the s clitic at its end.
TEST_F(Categories, QuotesHyphensAndTheSCliticAreReadFromTheCharacters) {
  struct Case {
    const char* text;  // the word is the three characters after the first
    const char* rule;
    int32_t result;    // 0 holds, 94 does not
  };
  const Case cases[] = {
      {"\"dog\"", "in_quotes", 0},          {"'dog'", "in_quotes", 0},
      {"\x93" "dog\x94", "in_quotes", 0},   {"\"dog'", "in_quotes", 94},
      {"\x94" "dog\x93", "in_quotes", 94},  {" dog", "in_quotes", 94},
      {" dog-house", "followed_by_hyphen", 0}, {" dog- ", "followed_by_hyphen", 0},
      {" dog--x", "followed_by_hyphen", 94},   {"-dog-x", "followed_by_hyphen", 94},
      {" dog", "followed_by_hyphen", 94},
  };
  for (const Case& c : cases) {
    insert_text(ptr("chart_start"), ptr("input_end"), c.text);
    rvm::new_run(in_);
    EXPECT_EQ(run(c.rule, ptr_cell(0, mark_after("inp", 1)), ptr_cell(1, mark_after("inp", 4))), c.result)
        << c.rule << " " << c.text;
    fresh();
  }
  // The clitic must be the s clitic and close the word; the choice says
  // what it is.
  struct Clitic {
    const char* word;
    int16_t choice;
    int32_t result;
    const char* subcat;
    const char* contrac;
  };
  const Clitic clitics[] = {
      {"dog's", 0, 0, "be", "auxil"},    {"dog's", 1, 0, "be_poss", "no"}, {"dog's", 2, 0, "be_poss_nom", "no"},
      {"dog'd", 0, 94, "non", "no"},     {"dog'sx", 0, 94, "non", "no"},
  };
  for (const Clitic& c : clitics) {
    phrase({c.word});
    const int n = static_cast<int>(std::string(c.word).size());
    EXPECT_EQ(run("assign_s_clitic_category", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 3)),
                  ptr_cell(2, mark_after("inp", n)), short_cell(3, c.choice)),
              c.result)
        << c.word << " " << c.choice;
    EXPECT_EQ(value_of(0, "subcat"), c.subcat) << c.word << " " << c.choice;
    EXPECT_EQ(value_of(0, "contrac"), c.contrac) << c.word << " " << c.choice;
    fresh();
  }
}

// Content words the dictionaries do not know, tagged by their sets and
// endings (made-up stems, so that only the ending can decide).
TEST_F(Categories, ContentWordsAreTaggedByTheirSetsAndEndings) {
  struct Case {
    const char* word;
    const char* category;
    const char* subcat;
  };
  const Case cases[] = {
      {"blorfly", "adv", "ly"},     {"blorfize", "verb", "non"}, {"blorfness", "noun", "non"},
      {"blorfous", "adj", "non"},   {"unblorf", "adj", "non"},   {"twofold", "adj", "non"},
      // The adjective stems before their endings: happ-ier, wid-er, tall-er.
      {"happier", "adj", "non"},    {"wider", "adj", "non"},     {"taller", "adj", "non"},
  };
  for (const Case& c : cases) {
    phrase({"i", "saw", c.word});
    ASSERT_EQ(tag(), 0) << c.word;
    EXPECT_EQ(value_of(2, "category"), c.category) << c.word;
    EXPECT_EQ(value_of(2, "subcat"), c.subcat) << c.word;
    fresh();
  }
  // A past form the lexicon keeps whole and an irregular one are
  // participles; after an auxiliary, verbs.
  for (const char* participle : {"moved", "taken"}) {
    phrase({"we", "have", participle});
    ASSERT_EQ(tag(), 0) << participle;
    EXPECT_EQ(value_of(2, "category"), "verb") << participle;
    EXPECT_EQ(value_of(2, "subcat"), "ed") << participle;
    fresh();
  }
  // The -ing form of a root whose -ing adjective is rare is the verb after
  // be; one of the -ing adjectives' roots stays the adjective.
  for (const char* word : {"seeing", "approaching"})
    expect_tags({"they", "were", word, "it"}, 2, {{"category", "verb"}, {"subcat", "ing"}});
  expect_tags({"they", "were", "amazing"}, 2, {{"category", "adj"}});
  // Nor is an adjective the -ing form of a common verb whose -ing adjective
  // (running water, the coming week) is the rarer reading: heading its
  // phrase before an object it is the verb, where an -ing form that is
  // mostly an adjective stays one whatever follows it.
  for (const auto& [word, category] :
       {std::pair{"running", "verb"}, std::pair{"coming", "verb"}, std::pair{"working", "verb"},
        std::pair{"looking", "verb"}, std::pair{"boring", "adj"}, std::pair{"annoying", "adj"},
        std::pair{"confusing", "adj"}})
    expect_tags({word, "the", "bus", "is", "fun"}, 0, {{"category", category}, {"subcat", "ing"}});
  // The -ing form of a noun-and-verb root whose -ing adjective is the
  // common reading (interest, charm, miss, thrill) is the adjective after an
  // article or be, and the verb heading its phrase before an object; one
  // whose -ing form is mostly a noun (painting) stays the noun after the
  // article.
  struct Frame {
    std::vector<std::string> words;
    int at;
    const char* category;
  };
  for (const char* word : {"interesting", "charming", "missing", "thrilling"}) {
    const Frame frames[] = {
        {{"an", word, "book"}, 1, "adj"},
        {{"the", word, "piece"}, 1, "adj"},
        {{"it", "was", word}, 2, "adj"},
        {{word, "the", "bus", "is", "fun"}, 0, "verb"},
    };
    for (const Frame& f : frames) expect_tags(f.words, f.at, {{"category", f.category}, {"subcat", "ing"}});
  }
  expect_tags({"the", "painting", "was", "sold"}, 1, {{"category", "noun"}, {"subcat", "ing"}});
  // A root that is also an irregular past form (found, rent) with an -ing
  // after it is the -ing form of its own verb, no participle.
  expect_tags({"they", "were", "renting", "it"}, 2, {{"category", "verb"}, {"subcat", "ing"}});
  expect_tags({"the", "founding", "fathers"}, 1, {{"subcat", "ing"}});
  // round is no preposition in American use (around is): before a noun it
  // is a content word.
  phrase({"in", "round", "bowls"});
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(value_of(1, "category"), "noun_adj");
  fresh();
  // An -s form the lexicon holds whole (stops), which the word sets leave
  // to the context: after a singular subject, the verb. One cut into a root
  // of the noun and verb sets and its -s (works) is marked noun_verb by the
  // sets, for the later passes to decide.
  for (const auto& [word, category] : {std::pair{"stops", "verb"}, std::pair{"works", "noun_verb"}}) {
    phrase({"the", "bus", word, "here"});
    ASSERT_EQ(tag(), 0) << word;
    EXPECT_EQ(value_of(2, "category"), category) << word;
    fresh();
  }
  // A plural cut into a root of the noun and verb sets and its -s, after
  // the article: the noun (hog is no verb only).
  phrase({"the", "hogs", "were", "fed"});
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(value_of(1, "category"), "noun");
  fresh();
}

// An -ing form is an -ing form whether the stripper cuts it (walking) or
// the lexicon holds it whole, its root's letters changed before the ending
// (coming, running) or kept (absorbing): the subcategory the phrase breaks
// and the stress rules read. An -ing adjective held whole is still found by
// the letters before its ending (boring, exciting). The root entries that
// merely end in the letters are no -ing forms.
TEST_F(Categories, LexiconIngFormsGetTheIngSubcategory) {
  struct Case {
    const char* word;
    const char* subcat;
    const char* category;  // nullptr: whatever the context makes it
  };
  const Case cases[] = {
      {"walking", "ing", nullptr},  {"coming", "ing", nullptr},  {"running", "ing", nullptr},
      {"making", "ing", nullptr},   {"swimming", "ing", nullptr}, {"writing", "ing", nullptr},
      {"absorbing", "ing", nullptr}, {"boring", "ing", "adj"},     {"exciting", "ing", "adj"},
      {"ceiling", "non", "noun"},   {"evening", "non", nullptr},
  };
  for (const Case& c : cases) {
    phrase({"they", "saw", "the", c.word, "here"});
    ASSERT_EQ(tag(), 0) << c.word;
    EXPECT_EQ(value_of(3, "subcat"), c.subcat) << c.word;
    if (c.category != nullptr) {
      EXPECT_EQ(value_of(3, "category"), c.category) << c.word;
    }
    fresh();
  }
}

// The plurals no -s ending marks are the dictionary's plural nouns, with a
// content word's stress: after one of them like is the verb (most people
// like music), as after any plural subject.
TEST_F(Categories, IrregularPluralsArePluralNouns) {
  for (const char* w : {"people", "men", "women", "children", "feet", "teeth", "mice"}) {
    phrase({"the", w, "like", "it"});
    ASSERT_EQ(tag(), 0) << w;
    EXPECT_EQ(value_of(1, "category"), "noun") << w;
    EXPECT_EQ(value_of(1, "number"), "pl") << w;
    EXPECT_GE(field(1, "stress_level"), 0) << w;
    EXPECT_EQ(value_of(2, "category"), "verb") << w;
    fresh();
  }
}

// An s clitic after one of them is a possessive, not a contracted is (there
// is no "the children is"): before a noun the possessive, closing the phrase
// the nominal possessive.
TEST_F(Categories, AnIrregularPluralsCliticIsThePossessive) {
  for (const char* w : {"people's", "men's", "women's", "children's", "mice's"}) {
    expect_tags({"the", w, "toys"}, 1, {{"category", "noun"}, {"subcat", "poss"}});
    expect_tags({"it", "is", "the", w}, 3, {{"subcat", "nomposs"}});
  }
}

// The words of the disambiguation dictionary: tagging only marks them, the
// passes let each word's action decide.
TEST_F(Categories, DisambiguationDictionaryWordsAreDecidedByTheirActions) {
  phrase({"back"});
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(value_of(0, "category"), "disambigDict") << "one word: no pass";
  fresh();
  struct Case {
    std::vector<std::string> words;
    int at;
    const char* category;
  };
  const Case cases[] = {
      {{"come", "back", "soon"}, 1, "adv"},   {{"back", "the", "plan"}, 0, "verb"},
      {{"someone", "else", "came"}, 1, "adj"}, {{"or", "else"}, 1, "adv"},
      {{"the", "fast", "car"}, 1, "adj"},      {{"the", "work", "is"}, 1, "noun"},
      {{"she", "is", "alone"}, 2, "adj"},      {{"he", "lives", "alone"}, 2, "adv"},
      {{"we", "are", "apart"}, 2, "adj"},      {{"they", "live", "apart"}, 2, "adv"},
      // near and most belong to no function-word set, so that the
      // dictionary's actions decide them.
      {{"he", "lives", "near"}, 2, "adv"},     {{"ran", "near", "the", "house"}, 1, "adv"},
      {{"most", "people", "came"}, 0, "adv"},  {{"the", "most", "important"}, 1, "adv"},
  };
  for (const Case& c : cases) expect_tags(c.words, c.at, {{"category", c.category}});
}

// does: the auxiliary, or the plural of doe with its own phones.
TEST_F(Categories, DoesIsTheVerbOrThePluralOfDoe) {
  phrase({"how", "many", "does"});
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(value_of(2, "category"), "noun");
  EXPECT_EQ(value_of(2, "number"), "pl");
  EXPECT_EQ(tokens("phone"), "h W d o z") << "how, then the noun";
  // After what, or after this opening its phrase (alone or after a
  // conjunction), does is the auxiliary however the words after it read.
  for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
           {"what", "does", "it", "mean"}, {"this", "does", "work"}, {"and", "this", "does", "work"}}) {
    fresh();
    const int at = words[1] == "does" ? 1 : 2;
    expect_tags(words, at, {{"category", "aux"}, {"subcat", "does"}});
  }
  fresh();
  phrase({"he", "does", "it"});
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(value_of(1, "category"), "aux");
  EXPECT_EQ(value_of(1, "subcat"), "does");
  EXPECT_EQ(tokens("phone"), "h i d H z I t");
}

// that: the complementizer before a clause, the demonstrative otherwise.
TEST_F(Categories, ThatIsTheComplementizerOrTheDemonstrative) {
  struct Case {
    std::vector<std::string> words;
    int at;
    const char* category;
  };
  const Case cases[] = {
      {{"we", "know", "that", "he", "left"}, 2, "comp"},
      {{"we", "know", "that", "the", "dog", "left"}, 2, "comp"},
      {{"we", "want", "that", "much"}, 2, "dem"},
      {{"we", "saw", "that"}, 2, "dem"},
  };
  for (const Case& c : cases) {
    phrase(c.words);
    ASSERT_EQ(tag(), 0) << c.words[c.at + 1 < static_cast<int>(c.words.size()) ? c.at + 1 : c.at];
    EXPECT_EQ(value_of(c.at, "category"), c.category) << c.words[1] << " that " << c.words.back();
    fresh();
  }
}

// one: the pronoun after no, a number noun in the plural or opening its
// phrase, a noun after the listed words.
TEST_F(Categories, OneIsReadFromTheWordsAroundIt) {
  struct Case {
    std::vector<std::string> words;
    int at;
    const char* category;
    const char* subcat;
  };
  const Case cases[] = {
      {{"no", "one", "came"}, 1, "pro2", "quantif"},
      {{"the", "little", "ones", "slept"}, 2, "noun", "num"},
      {{"the", "only", "one"}, 2, "noun", "num"},
      // A stressed singular number: one of them, one more day.
      {{"we", "saw", "one", "of", "them"}, 2, "noun", "num"},
      {{"we", "want", "one", "more", "day"}, 2, "noun", "num"},
      // Linking words, then a number or a quantity: one or two, one to
      // three, one and a half; a noun after one makes it the adjective.
      {{"one", "or", "two"}, 0, "noun", "num"},
      {{"one", "to", "three"}, 0, "noun", "num"},
      {{"one", "and", "a", "half"}, 0, "noun", "num"},
      {{"we", "waited", "one", "and", "a", "half", "days"}, 2, "noun", "num"},
      {{"one", "day"}, 0, "adj", "num"},
      // No quantity after the linking words: the pronoun.
      {{"one", "and", "a", "dog"}, 0, "pro", "one"},
  };
  for (const Case& c : cases) expect_tags(c.words, c.at, {{"category", c.category}, {"subcat", c.subcat}});
  // The and of one and a half is lightly stressed, below one's level.
  phrase({"one", "and", "a", "half"});
  ASSERT_EQ(tag(), 0);
  EXPECT_EQ(field(0, "stress_level"), 3);
  EXPECT_EQ(field(1, "stress_level"), -1);
  fresh();
}

// The modals, am and will come to the category dictionary untagged, so
// that their handlers read them from the words around them: the modal or
// auxiliary reading (can, am and will at the low level the handlers write
// past any annotation, might unstressed), or the noun (a can, a must).
TEST_F(Categories, ModalsAndAmAreDecidedByTheirHandlers) {
  struct Case {
    std::vector<std::string> words;
    int at;
    const char* category;
    const char* subcat;
    int stress;
  };
  const Case cases[] = {
      {{"i", "can", "go"}, 1, "aux", "modal", -2},   {{"open", "the", "can"}, 2, "noun", "modal", 3},
      {{"you", "may"}, 1, "aux", "modal", -2},       {{"i", "am", "here"}, 1, "aux", "be", -2},
      {{"it", "will", "rain"}, 1, "aux", "modal", -2}, {{"his", "will", "is"}, 1, "noun", "modal", 3},
      {{"he", "must", "go"}, 1, "aux", "modal", -1}, {{"a", "must", "for"}, 1, "noun", "modal", 3},
      {{"it", "might", "rain"}, 1, "aux", "modal", 0},
  };
  for (const Case& c : cases) expect_tags(c.words, c.at, {{"category", c.category}, {"subcat", c.subcat}}, c.stress);
}

// like, still, while, being, get, mine and till come to the category
// dictionary untagged as well: each handler reads the word from its
// neighbours, and while, like and mine left open in the first pass take
// their defaults in the second.
TEST_F(Categories, TheOtherAmbiguousFunctionWordsAreDecidedByTheirHandlers) {
  struct Case {
    std::vector<std::string> words;
    int at;
    const char* category;
    const char* subcat;
    int stress;
  };
  const Case cases[] = {
      {{"the", "gold", "mine"}, 2, "noun", "non", 3},
      // A determiner before mine, or a shaft or field after it: the noun.
      {{"the", "mine", "closed"}, 1, "noun", "non", 3},
      {{"at", "mine", "shaft", "two"}, 1, "noun", "non", 3},
      {{"they", "mine", "the", "hills"}, 1, "verb", "non", 3},
      {{"mine", "is", "red"}, 0, "pro", "nomposs", 3},
      {{"she", "is", "being", "silly"}, 2, "aux", "be", 0},
      {{"a", "human", "being"}, 2, "noun", "non", 3},
      {{"i", "will", "still", "go"}, 2, "adv", "tim", 3},
      {{"wait", "till", "dawn"}, 1, "prep", "non", -1},
      {{"while", "he", "slept"}, 0, "conj", "subord", -1},
      {{"wait", "a", "while"}, 2, "noun", "non", 3},
      // while after a modal and before away is the verb.
      {{"he", "should", "while", "away", "the", "hours"}, 2, "verb", "non", 3},
      {{"we", "get", "it"}, 1, "verb", "get", 0},
      {{"i", "can't", "get", "it"}, 2, "verb", "get", 3},
      {{"it", "looks", "like", "rain"}, 2, "prep", "lik", -1},
      {{"i", "like", "it"}, 1, "verb", "non", 3},
  };
  for (const Case& c : cases) expect_tags(c.words, c.at, {{"category", c.category}, {"subcat", c.subcat}}, c.stress);
}

// Everyday function words and number words reach phrase stress with the
// category their handlers look for: then, now and just reduced, so that
// their handlers decide them from their place in the phrase; never, all
// and the -body pronouns as the adverb, quantifier and pronouns they are;
// better as an adjective or adverb, not a noun; and the number words as
// numbers, which the break finders and the handler of only read (the
// disambiguation passes then make them nouns or adjectives; a phrase of
// one number is a noun), but not dozen, which is counted like a noun.
TEST_F(Categories, EverydayFunctionWordsAndNumbersGetTheCategoriesTheirHandlersRead) {
  struct Case {
    std::vector<std::string> words;
    int at;
    const char* category;
    const char* subcat;
    const char* number;
    int stress;
  };
  const Case cases[] = {
      {{"he", "slept", "then"}, 2, "adv", "non", "nonapp", -1},
      {{"i", "am", "busy", "now"}, 3, "adv", "non", "nonapp", -1},
      {{"it", "was", "just", "fine"}, 2, "adv", "non", "nonapp", -1},
      {{"i", "never", "lie"}, 1, "adv", "tim", "nonapp", 3},
      {{"is", "anybody", "there"}, 1, "pro2", "quantif", "sg", 3},
      {{"everybody", "came"}, 0, "pro2", "quantif", "sg", 3},
      {{"ask", "somebody"}, 1, "pro2", "quantif", "sg", 3},
      {{"all", "the", "cats"}, 0, "quant", "non", "nonapp", 0},
      {{"she", "sings", "better", "than", "i", "could"}, 2, "adv", "non", "nonapp", 0},
      {{"three", "hundred", "and", "fifty", "sheep"}, 0, "noun", "num", "pl", 0},
      {{"three", "hundred", "and", "fifty", "sheep"}, 3, "adj", "num", "pl", 0},
      {{"only", "two", "cats", "came"}, 1, "adj", "num", "pl", 0},
      {{"seven", "cats"}, 0, "adj", "num", "pl", 0},
      {{"eighty", "sheep"}, 0, "adj", "num", "pl", 0},
      {{"thousands", "of", "them"}, 0, "noun", "num", "pl", 0},
      {{"two"}, 0, "noun", "num", "sg", 0},
      {{"a", "dozen", "eggs"}, 1, "noun_adj", "non", "nonapp", 0},
  };
  for (const Case& c : cases)
    expect_tags(c.words, c.at, {{"category", c.category}, {"subcat", c.subcat}, {"number", c.number}}, c.stress);
}

}  // namespace
