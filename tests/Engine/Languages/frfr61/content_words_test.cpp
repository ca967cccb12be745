// The French content-word taggers on prepared word charts: a sentence of
// words laid as the text stage leaves them (one word token over each
// word's letters, the phrase over them all), the fields the earlier
// taggers would have given a word written after it in braces, and what a
// rule marks on one of its words. Texts are written in UTF-8 and laid in
// the program's Windows-1252.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/windows_1252.h"

namespace content_words_test {
namespace {

using French = program_test::Of<0x30000>;

struct Case {
  const char* rule;
  const char* sentence;  // the word asked about is the last
  const char* expected;  // category cat2 cat3 number, or "fails"
};

class FrenchContentWords : public program_test::ProgramOf<French> {
 protected:
  // Lays the sentence: words parted by blanks, by a hyphen or by the
  // inserted "-t-"; quotes, brackets and punctuation at a word's edges are
  // characters outside it; "{cat3=det,number=pl}" after a word gives it
  // those fields.
  void lay(const std::string& utf8) {
    TearDown();
    SetUp();
    const std::string text = program_test::windows_1252(utf8);
    std::string letters;
    std::vector<std::vector<std::pair<std::string, std::string>>> given;
    edges_.clear();
    int from = -1;
    const auto close = [&] {
      if (from < 0) return;
      edges_.push_back({from, static_cast<int>(letters.size())});
      given.emplace_back();
      from = -1;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (text.compare(i, 3, "-t-") == 0 && from >= 0) {
        close();
        letters += "-t-";
        i += 2;
        continue;
      }
      if (c == '{') {
        close();
        const std::size_t end = text.find('}', i);
        std::string body = text.substr(i + 1, end - i - 1);
        for (std::size_t p = 0; p < body.size();) {
          const std::size_t comma = body.find(',', p), eq = body.find('=', p);
          const std::size_t stop = comma == std::string::npos ? body.size() : comma;
          given.back().push_back({body.substr(p, eq - p), body.substr(eq + 1, stop - eq - 1)});
          p = stop + 1;
        }
        i = end;
        continue;
      }
      const bool inside = c != ' ' && c != '-' && std::string("\"«»(),.;:!?").find(c) == std::string::npos;
      if (inside && from < 0) from = static_cast<int>(letters.size());
      if (!inside) close();
      letters += c;
    }
    close();
    std::vector<uint8_t> values;
    for (char c : letters) {
      const int v = value("inp", "name", std::string(1, c).c_str());
      EXPECT_GT(v, 0) << utf8;
      values.push_back(static_cast<uint8_t>(v > 0 ? v : 0));
    }
    insert("inp", rvm::chart(in_)->start_mark, ptr("input_sentinel"), values);
    for (const auto& [a, b] : edges_) insert_word(mark_after("inp", a), mark_after("inp", b));
    insert_short("inton_phr", left(0), right(count() - 1), 1);
    for (int k = 0; k < count(); ++k)
      for (const auto& [field, v] : given[static_cast<std::size_t>(k)]) set_word(k, field, v);
    set_ptr("sent_start", left(0));
    set_ptr("sent_final_word", right(count() - 1));
  }
  int count() const { return static_cast<int>(edges_.size()); }
  uint32_t left(int k) const { return mark_after("inp", edges_[static_cast<std::size_t>(k)].first); }
  uint32_t right(int k) const { return mark_after("inp", edges_[static_cast<std::size_t>(k)].second); }
  uint32_t token(int k) const { return chart_tokens("word").at(static_cast<std::size_t>(k)); }
  void set_word(int k, const std::string& field, const std::string& v) {
    const int code = value("word", field.c_str(), v.c_str());
    ASSERT_GE(code, 0) << field << "=" << v;
    const int f = rvm::field_number(manifest(), "word", field.c_str());
    rvm::tok_data(token(k))[streams()[stream("word")].field_offsets[f]] = static_cast<unsigned char>(code);
  }
  std::string field(int k, const char* name) const {
    const rvm_stream_decl& d = streams()[stream("word")];
    const int f = rvm::field_number(manifest(), "word", name);
    return d.fields[f].value_names[rvm::read_scalar(rvm::tok_data(token(k)) + d.field_offsets[f], d.fields[f].type)];
  }
  int stress(int k) const {
    const rvm_stream_decl& d = streams()[stream("word")];
    const int f = rvm::field_number(manifest(), "word", "stress_level");
    return rvm::read_scalar(rvm::tok_data(token(k)) + d.field_offsets[f], d.fields[f].type);
  }
  // Word k's category, subcategories and number, blank-separated.
  std::string fields(int k) const {
    return field(k, "category") + " " + field(k, "cat2") + " " + field(k, "cat3") + " " + field(k, "number");
  }
  // The rule on word k (the last word when k is -1): what it marked, or
  // "fails" (the word's fields as they were then).
  std::string ask(const char* rule, int k = -1) {
    if (k < 0) k = count() - 1;
    const std::string before = fields(k);
    const int32_t rc = run_quietly(rule, ptr_cell(0, left(k)), ptr_cell(1, right(k)));
    if (rc != pvv::kRuleSucceeded) {
      EXPECT_EQ(fields(k), before) << rule << " failed and marked";
      return "fails";
    }
    return fields(k);
  }
  // The rule on word k with a number cell after its marks (cell 2): its
  // result and the number it handed back.
  std::pair<bool, int16_t> ask_number(const char* rule, int k = -1) {
    if (k < 0) k = count() - 1;
    const int32_t rc = run_quietly(rule, ptr_cell(0, left(k)), ptr_cell(1, right(k)), short_cell(2, 0));
    return {rc == pvv::kRuleSucceeded, cell_value(2)};
  }
  // Each case laid and asked. The number comes from the number rules,
  // which another stage writes: while they are not built, the number is
  // left out of the comparison.
  void expect_all(std::initializer_list<Case> cases) {
    const bool numbers = built("mark_number_from_var") && built("get_number_from_inp");
    for (const Case& c : cases) {
      lay(c.sentence);
      std::string got = ask(c.rule), want = c.expected;
      if (!numbers && want != "fails") {
        got = got.substr(0, got.rfind(' '));
        want = want.substr(0, want.rfind(' '));
      }
      EXPECT_EQ(got, want) << c.rule << " on \"" << c.sentence << "\"";
    }
  }
  // A test of word k (the last when -1) with its two marks, or its start.
  bool holds(const char* rule, int k = -1, bool start_only = false) {
    if (k < 0) k = count() - 1;
    return (start_only ? run_quietly(rule, ptr_cell(0, left(k)))
                       : run_quietly(rule, ptr_cell(0, left(k)), ptr_cell(1, right(k)))) == pvv::kRuleSucceeded;
  }
  // Whether the program has the rule written (a rule not built yet counts
  // its run).
  bool built(const char* rule) {
    const int64_t before = rvm::unwritten_rule_runs();
    run_quietly(rule);
    return rvm::unwritten_rule_runs() == before;
  }

 private:
  std::vector<std::pair<int, int>> edges_;
};


// ---- Verbs ---------------------------------------------------------------

TEST_F(FrenchContentWords, AuxiliaryAndModalFormsAreVerbsWithTheirSubcategory) {
  expect_all({
      {"find_modals_from_sets", "il est", "verb be infl nonapp"},
      {"find_modals_from_sets", "il était", "verb be infl nonapp"},
      {"find_modals_from_sets", "ils sont", "verb be infl nonapp"},
      {"find_modals_from_sets", "nous avons", "verb hav infl nonapp"},
      {"find_modals_from_sets", "ils ont", "verb hav infl nonapp"},
      {"find_modals_from_sets", "il peut", "verb modal infl nonapp"},
      {"find_modals_from_sets", "pouvoir", "verb modal inf nonapp"},
      {"find_modals_from_sets", "pu", "fails"},  // a participle stem with no auxiliary before it
      {"find_modals_from_sets", "chat", "fails"},
  });
  // The unstressed forms lose their stress; the others keep it.
  lay("il est");
  ask("find_modals_from_sets");
  EXPECT_EQ(stress(1), -1);
  lay("il était");
  ask("find_modals_from_sets");
  EXPECT_EQ(stress(1), 0);
  // The number goes back to the caller: singular, plural.
  for (const auto& [text, number] : {std::pair{"il est", 1}, {"ils sont", 2}, {"il a", 1}, {"vous avez", 2}}) {
    lay(text);
    const char* rule = text[3] == 'a' || text[5] == 'a' ? "find_have_inflections" : "find_be_inflections";
    EXPECT_EQ(ask_number(rule), (std::pair<bool, int16_t>{true, static_cast<int16_t>(number)})) << text;
  }
}

TEST_F(FrenchContentWords, TheEnirClassGivesItsNumberByItsEnding) {
  const struct {
    const char* word;
    bool found;
    int16_t number;
  } cases[] = {
      {"viens", true, 1},    {"vient", true, 1},    {"tiens", true, 1},   {"vienne", true, 1},
      {"viennes", true, 1},  {"venait", true, 1},   {"venons", true, 2},  {"tenions", true, 2},
      {"revenez", true, 2},  {"souteniez", true, 2},
      {"venue", false, 0},  {"venu", false, 0},  // a participle is no finite form
      {"maintien", false, 0},  // -ien is no form, whatever the stem
      {"chiens", false, 0},    // the first ending's stem is no -enir stem
      {"ien", false, 0},       {"enons", false, 0},  // no stem letter
  };
  for (const auto& c : cases) {
    lay(c.word);
    EXPECT_EQ(ask_number("find_enir_verbs"), (std::pair<bool, int16_t>{c.found, c.number})) << c.word;
  }
}

TEST_F(FrenchContentWords, VerbsFromTheSets) {
  if (!built("mark_number_from_var")) GTEST_SKIP() << "not built yet: mark_number_from_var";
  expect_all({
      {"mark_verbs_from_sets", "il va", "verb lexical infl sg"},
      {"mark_verbs_from_sets", "il ouvre", "verb lexical infl sg"},
      {"mark_verbs_from_sets", "nous venons", "verb lexical infl pl"},
      {"mark_verbs_from_sets", "il perd", "verb lexical infl sg"},
      {"mark_verbs_from_sets", "il prends", "verb lexical infl sg"},
      {"mark_verbs_from_sets", "maison", "fails"},
  });
}

TEST_F(FrenchContentWords, InfinitivesAndParticiplesFromTheSets) {
  expect_all({
      {"mark_verbs_from_sets", "venir", "verb lexical inf nonapp"},  // no -enir ending: the infinitive set
      {"mark_verbs_from_sets", "être", "verb lexical inf nonapp"},
      {"mark_verbs_from_sets", "pris", "undef non pastpart nonapp"},  // no auxiliary: the category stays
      {"mark_verbs_from_sets", "tu", "fails"},
      {"mark_verbs_from_sets", "x", "fails"},  // an ending alone has no stem
  });
}

TEST_F(FrenchContentWords, ErWordsAreInfinitivesUnlessTheirStemSaysOtherwise) {
  expect_all({
      {"mark_er_words", "parler", "verb lexical inf nonapp"},
      {"mark_er_words", "étudier", "verb lexical inf nonapp"},  // -ier of a verb stem
      {"mark_er_words", "confier", "verb lexical inf nonapp"},
      {"mark_er_words", "papier", "nounadj non no sg"},         // -ier of no verb stem
      {"mark_er_words", "premier", "nounadj non no sg"},
      {"mark_er_words", "boucher", "nounadj non no sg"},
      {"mark_er_words", "mer", "nounadj non no sg"},
      {"mark_er_words", "cahiers", "nounadj non no pl"},        // -ers: a plural noun
      {"mark_er_words", "hier", "undef non no nonapp"},         // left to later rules
      {"mark_er_words", "fier", "undef non no nonapp"},
      {"mark_er_words", "er", "fails"},
      {"mark_er_words", "chat", "fails"},
  });
}

TEST_F(FrenchContentWords, TheInfinitiveEndingAndTheInsertedT) {
  for (const auto& [word, holds_] : {std::pair{"parler", true}, {"finir", true}, {"mer", true}, {"voir", false},
                                     {"er", false}, {"chat", false}, {"air", false}}) {
    lay(word);
    EXPECT_EQ(holds("infinitive_ending"), holds_) << word;
  }
  lay("va-t-il");
  EXPECT_EQ(run_quietly("test_for_t_intercole", ptr_cell(0, right(0))), pvv::kRuleSucceeded);
  lay("va-t-");
  EXPECT_NE(run_quietly("test_for_t_intercole", ptr_cell(0, right(0))), pvv::kRuleSucceeded);
  lay("va-il");
  EXPECT_NE(run_quietly("test_for_t_intercole", ptr_cell(0, right(0))), pvv::kRuleSucceeded);
}

TEST_F(FrenchContentWords, EndingsOnlyFiniteVerbsCarryGiveTheirNumber) {
  const struct {
    const char* word;
    bool found;
    int16_t number;
    int ending;  // letters before the ending's start
  } cases[] = {
      {"parlerait", true, 1, 4}, {"parlera", true, 1, 5},   {"parlerais", true, 1, 5}, {"parlait", true, 1, 4},
      {"finissait", true, 1, 3}, {"parlaient", true, 2, 5}, {"prennent", true, 2, 3},  {"finissent", true, 2, 3},
      {"portent", true, 2, 1},   {"parlâmes", true, 2, 4},  {"finissons", true, 2, 3}, {"parleriez", true, 2, 5},
      {"parleront", true, 2, 5}, {"parlez", true, 2, 4},    {"parliez", true, 2, 3},   {"parles", true, 1, 4},
      {"connaît", true, 1, 7},   {"créent", true, 2, 1},    {"satisfont", true, 2, 5},
      {"chantant", true, 0, 6},  // -ant: the number stays as it was
      {"souhait", false, 0, -1},  // a stem before which -ait is no ending
      {"ventes", false, 0, -1},   {"perles", false, 0, -1}, {"nez", false, 0, -1}, {"chat", false, 0, -1},
  };
  for (const auto& c : cases) {
    lay(c.word);
    const int32_t rc = run_quietly("has_unambig_verb_ending", ptr_cell(0, left(0)), ptr_cell(1, 0),
                                   ptr_cell(2, right(0)), short_cell(3, 0));
    EXPECT_EQ(rc == pvv::kRuleSucceeded, c.found) << c.word;
    EXPECT_EQ(cell_value(3), c.number) << c.word;
    if (c.found) {
      EXPECT_EQ(chars_before(1), c.ending) << c.word;
    }
  }
}

TEST_F(FrenchContentWords, AFiniteVerbByTheWordsBeforeIt) {
  expect_all({
      {"verb_no_override_rules", "il{category=pro,cat2=subj} parle", "verb non infl sg"},
      {"verb_no_override_rules", "le{category=pro,cat2=le,clitic=procl} voit", "verb non infl sg"},
      {"verb_no_override_rules", "il{cat2=subj} ne{cat2=ne} parle", "verb non infl sg"},
      {"verb_no_override_rules", "qui parlerait", "verb non infl sg"},
      {"verb_no_override_rules", "nous{cat2=subj_obj} le{cat2=le} lui{cat2=obj} donnons", "verb non infl pl"},
      {"verb_no_override_rules", "vous{cat2=subj_obj} parlez", "verb non infl pl"},
      {"verb_no_override_rules", "je{cat2=subj} les{cat2=le} y{cat2=y} porte", "verb non infl sg"},
      // A participle after a clitic, a subject after its verb, an object
      // after a preposition: no finite verb.
      {"verb_no_override_rules", "il{cat2=obj,category=pro,clitic=procl} aimé", "fails"},
      {"verb_no_override_rules", "dit-il{cat2=subj} chante", "fails"},
      {"verb_no_override_rules", "pour{category=prep} nous{cat2=subj_obj} portions", "fails"},
      {"verb_no_override_rules", "lui{cat2=le} moi{cat3=disj} le{cat2=le} chante", "fails"},
      {"verb_no_override_rules", "le chat", "fails"},
  });
  lay("va-t-il");
  EXPECT_EQ(ask("verb_no_override_rules", 0).substr(0, 13), "verb non infl");
}

TEST_F(FrenchContentWords, AFiniteVerbByItsEnding) {
  expect_all({
      {"mark_verbs_by_rule", "finissent", "verb lexical infl pl"},
      {"mark_verbs_by_rule", "parles", "verb lexical infl sg"},
      {"mark_verbs_by_rule", "parlerait", "verb lexical infl sg"},
      {"mark_verbs_by_rule", "chat", "fails"},
      {"mark_verbs_by_rule", "ventes", "fails"},
  });
}

TEST_F(FrenchContentWords, EntWordsByTheirStem) {
  expect_all({
      {"mark_ent_words", "contents", "nounadj non no pl"},
      {"mark_ent_words", "contente", "nounadj non no sg"},
      {"mark_ent_words", "il présente", "verb non infl sg"},
      {"mark_ent_words", "moment", "nounadj non no sg"},
      {"mark_ent_words", "dorment", "verb non infl pl"},
      {"mark_ent_words", "rapidement", "adv ment no nonapp"},
      {"mark_ent_words", "heureusement", "adv ment no nonapp"},
      {"mark_ent_words", "vraiment", "adv ment no nonapp"},
      {"mark_ent_words", "évidemment", "adv ment no nonapp"},
      {"mark_ent_words", "gouvernement", "nounadj non no sg"},
      {"mark_ent_words", "changement", "nounadj non no sg"},
      {"mark_ent_words", "logement", "noun_adv ment no nonapp"},  // no other clue
      {"mark_ent_words", "vient", "verb non infl sg"},
      {"mark_ent_words", "patient", "nounadj non no sg"},
      {"mark_ent_words", "voient", "verb non infl pl"},
      {"mark_ent_words", "mettent", "verb non infl pl"},
      {"mark_ent_words", "parent", "nounadj non no sg"},
      {"mark_ent_words", "parlent", "verb non infl pl"},
      {"mark_ent_words", "lent", "undef non no nonapp"},  // left to later rules
      {"mark_ent_words", "ent", "fails"},
      {"mark_ent_words", "chat", "fails"},
  });
  lay("couvent-elles");
  EXPECT_EQ(ask("mark_ent_words", 0), "verb non infl pl");
}

// ---- Nouns and adjectives ------------------------------------------------

TEST_F(FrenchContentWords, AProperNameIsACapitalInsideTheSentence) {
  for (const auto& [text, proper] :
       {std::pair{"il voit Paris", true}, {"il voit (Paris", true}, {"Paris", false},  // the sentence's start
        {"il voit PARIS", false}, {"il voit P", false}, {"il dit «Bonjour", false}, {"il dit \"Bonjour", false},
        {"il dit :Non", false}, {"il voit paris", false}}) {
    lay(text);
    EXPECT_EQ(holds("is_proper_name", -1, true), proper) << text;
  }
}

TEST_F(FrenchContentWords, AWordAfterADeterminerIsANoun) {
  expect_all({
      {"noun_no_override_rules", "les{cat3=det} poules", "nounadj noun no pl"},
      {"noun_no_override_rules", "du{cat3=det} couvent", "nounadj noun no sg"},
      {"noun_no_override_rules", "les{cat3=det} portions", "nounadj noun no pl"},
      {"noun_no_override_rules", "les{cat3=det} deux", "nounadj prenom num pl"},  // a numeral keeps its subcategory
      {"noun_no_override_rules", "la{cat3=det} belle", "nounadj prenom no sg"},
      {"noun_no_override_rules", "le{cat3=det} car{cat2=tim}", "nounadj tim no sg"},  // a subcategory stays
      {"noun_no_override_rules", "il poules", "fails"},
      {"noun_no_override_rules", "poules", "fails"},
  });
}

TEST_F(FrenchContentWords, NounsAndAdjectivesFromTheSets) {
  expect_all({
      {"mark_nounadjs_from_sets", "maison", "nounadj non no sg"},
      {"mark_nounadjs_from_sets", "chevaux", "nounadj non no pl"},
      {"mark_nounadjs_from_sets", "bateau", "nounadj non no sg"},
      {"mark_nounadjs_from_sets", "cheval", "nounadj non no sg"},
      {"mark_nounadjs_from_sets", "fillette", "nounadj non no sg"},
      {"mark_nounadjs_from_sets", "belles", "nounadj prenom no pl"},
      {"mark_nounadjs_from_sets", "gentille", "nounadj non no sg"},  // the changed stem gentil
      {"mark_nounadjs_from_sets", "poules", "nounadj non no pl"},
      {"mark_nounadjs_from_sets", "fils", "nounadj non no ambig"},
      {"mark_nounadjs_from_sets", "xyz", "fails"},
  });
}

TEST_F(FrenchContentWords, CompoundsTakeTheirNumberFromWhatStandsBefore) {
  const struct {
    const char* text;
    int first;
    const char* each;  // the fields of every part
  } cases[] = {
      {"un{category=art,cat3=det,number=sg} porte-monnaie", 1, "nounadj non no sg"},
      {"des{category=art,cat3=det,number=pl} porte-monnaie", 1, "nounadj non no pl"},
      {"la grand-mère", 1, "nounadj non no sg"},       // the article's letters
      {"des grand-mères", 1, "nounadj non no pl"},    // the plural letter on the last part
      {"arc-en-ciel", 0, "nounadj non no ambig"},     // three parts, nothing before
      {"trois{cat2=prenom,number=pl} arc-en-ciel", 1, "nounadj non no pl"},
  };
  for (const auto& c : cases) {
    lay(c.text);
    EXPECT_EQ(run_quietly("mark_compound_nouns", ptr_cell(0, left(c.first)), ptr_cell(1, right(c.first))),
              pvv::kRuleSucceeded)
        << c.text;
    for (int k = c.first; k < count(); ++k) EXPECT_EQ(fields(k), c.each) << c.text << " word " << k;
  }
  for (const char* text : {"porte", "porte monnaie", "monnaie-porte"}) {
    lay(text);
    EXPECT_FALSE(holds("mark_compound_nouns", 0)) << text;
  }
}

TEST_F(FrenchContentWords, TheStemEndsBeforeTheChangeAndThePlural) {
  const struct {
    const char* rule;
    const char* word;
    int end;  // letters before the end it gives
  } cases[] = {
      {"nounadj_stem_change", "belle", 3},  {"nounadj_stem_change", "bonne", 3}, {"nounadj_stem_change", "grosse", 4},
      {"nounadj_stem_change", "table", 5},  {"nounadj_stem_change", "vitre", 5}, {"nounadj_stem_change", "rouge", 4},
      {"nounadj_stem_change", "chat", 4},   {"nounadj_stem_change", "e", 1},
      {"move_past_nounadj_pl", "chats", 4}, {"move_past_nounadj_pl", "bas", 3},  {"move_past_nounadj_pl", "souris", 6},
      {"move_past_nounadj_pl", "s", 1},     {"move_past_nounadj_pl", "chat", 4},
  };
  for (const auto& c : cases) {
    lay(c.word);
    EXPECT_EQ(run_quietly(c.rule, ptr_cell(0, 0), ptr_cell(1, right(0))), pvv::kRuleSucceeded) << c.word;
    EXPECT_EQ(chars_before(0), c.end) << c.rule << " " << c.word;
  }
}

TEST_F(FrenchContentWords, NumeralsAndWordsBeforeTheNoun) {
  const struct {
    const char* word;
    bool found;
    int16_t number;
    const char* fields;
  } cases[] = {
      {"deux", true, 2, "undef prenom num nonapp"},    {"vingt", true, 2, "undef prenom num nonapp"},
      {"premier", true, 0, "undef prenom num nonapp"},  // premier keeps its number
      // The other ordinals are neither numbers nor plural (au troisième
      // étage, la dernière fois).
      {"troisième", true, 0, "undef prenom no nonapp"}, {"dernière", true, 0, "undef prenom no nonapp"},
      {"second", true, 0, "undef prenom no nonapp"},    {"chère", true, 0, "undef prenom no nonapp"},
      {"grand", true, 0, "undef prenom no nonapp"},     {"grande", true, 0, "undef prenom no nonapp"},
      // gros and mauvais without the s the plural step takes off them.
      {"gros", true, 0, "undef prenom no nonapp"},      {"mauvais", true, 0, "undef prenom no nonapp"},
      {"un", false, 0, "undef non no nonapp"},          {"maison", false, 0, "undef non no nonapp"},
  };
  for (const auto& c : cases) {
    lay(c.word);
    EXPECT_EQ(ask_number("mark_subcat_nouns_from_sets"), (std::pair<bool, int16_t>{c.found, c.number})) << c.word;
    EXPECT_EQ(fields(0), c.fields) << c.word;
  }
}

TEST_F(FrenchContentWords, NounsAndAdjectivesByTheirEndings) {
  expect_all({
      {"mark_nounadjs_by_rule", "heureux", "nounadj non no ambig"},
      {"mark_nounadjs_by_rule", "heureuse", "nounadj non no sg"},
      {"mark_nounadjs_by_rule", "de{cat2=de} manger", "verb non inf nonapp"},
      {"mark_nounadjs_by_rule", "de{cat2=de} chats", "nounadj non no pl"},
      {"mark_nounadjs_by_rule", "réalisme", "nounadj non no sg"},
      {"mark_nounadjs_by_rule", "beauté", "nounadj non no sg"},
      {"mark_nounadjs_by_rule", "national", "nounadj non no sg"},
      {"mark_nounadjs_by_rule", "français", "nounadj non no ambig"},
      {"mark_nounadjs_by_rule", "chat", "nounadj non no sg"},
      {"mark_nounadjs_by_rule", "concept", "nounadj non no sg"},
      // A noun's final t follows c, p, s or l, the l only after a or o
      // (concept, volt); after another consonant (loft, part) the word is
      // left to the later taggers.
      {"mark_nounadjs_by_rule", "volt", "nounadj non no sg"},
      {"mark_nounadjs_by_rule", "loft", "fails"},
      {"mark_nounadjs_by_rule", "politique", "nounadj non no sg"},
      {"mark_nounadjs_by_rule", "maison", "nounadj non no sg"},
      {"mark_nounadjs_by_rule", "tristesse", "nounadj non no sg"},
      {"mark_nounadjs_by_rule", "attitude", "nounadj non no sg"},
      {"mark_nounadjs_by_rule", "année", "nounadj non no sg"},
      {"mark_nounadjs_by_rule", "vélo", "nounadj non no sg"},
      {"mark_nounadjs_by_rule", "roi", "nounadj non no sg"},
      {"mark_nounadjs_by_rule", "salaire", "nounadj non no sg"},
      {"mark_nounadjs_by_rule", "table", "nounadj non no sg"},
      {"mark_nounadjs_by_rule", "présence", "nounadj non no sg"},
      // The verbs whose endings look alike; an exception ends the rule.
      {"mark_nounadjs_by_rule", "fait", "fails"},
      {"mark_nounadjs_by_rule", "part", "fails"},
      {"mark_nounadjs_by_rule", "explique", "fails"},
      {"mark_nounadjs_by_rule", "finisse", "fails"},
      {"mark_nounadjs_by_rule", "faire", "fails"},
      {"mark_nounadjs_by_rule", "tremble", "fails"},
      {"mark_nounadjs_by_rule", "commence", "fails"},
      {"mark_nounadjs_by_rule", "parle", "fails"},
      // n before the t is no noun's: the futures in -ront.
      {"mark_nounadjs_by_rule", "viendront", "fails"},
  });
}

// ---- -ant and -tions -----------------------------------------------------

TEST_F(FrenchContentWords, AntWordsAreNounsOrPresentParticiplesByTheirContext) {
  expect_all({
      {"mark_ant_words", "dans{category=prep} tournant", "nounadj non no sg"},
      {"mark_ant_words", "du tournant", "nounadj non no sg"},
      {"mark_ant_words", "un enfant", "nounadj non no sg"},
      {"mark_ant_words", "il est{category=verb,cat2=be} charmant", "nounadj non no sg"},
      {"mark_ant_words", "il est{cat2=be} très{cat2=degree} charmant", "nounadj non no sg"},
      {"mark_ant_words", "il part chantant", "nounadj non no sg"},  // at the end of its phrase
      {"mark_ant_words", "en{category=pro,cat2=en} mangeant", "verb non prespart nonapp"},
      {"mark_ant_words", "il part en{category=pro,cat2=en} chantant", "verb non prespart nonapp"},
      {"mark_ant_words", "tant", "fails"},  // no vowel before the ending
      {"mark_ant_words", "chat", "fails"},
  });
  lay("chantant la chanson");
  EXPECT_EQ(ask("mark_ant_words", 0), "verb non prespart nonapp");
}

TEST_F(FrenchContentWords, TionsWordsAreVerbsAfterASubjectAndNounsElsewhere) {
  expect_all({
      {"mark_tion_words", "la nation", "nounadj non no sg"},
      {"mark_tion_words", "nous portions", "verb non infl pl"},
      {"mark_tion_words", "vous{cat2=subj_obj} ne{cat2=ne} les{cat2=le} portions", "verb non infl pl"},
      {"mark_tion_words", "vous{cat2=subj_obj} lui{cat2=obj} en{cat2=en} portions", "verb non infl pl"},
      {"mark_tion_words", "les portions", "nounadj non no pl"},
      {"mark_tion_words", "les nations", "nounadj non no pl"},
      // A word that is the whole sentence: by its stem.
      {"mark_tion_words", "portions", "nounadj non no pl"},
      {"mark_tion_words", "invitions", "verb non infl pl"},
      {"mark_tion_words", "chantions", "verb non infl pl"},
      {"mark_tion_words", "actions", "nounadj non no pl"},
      {"mark_tion_words", "nations", "nounadj non no pl"},
      {"mark_tion_words", "consultions", "verb non infl pl"},
      {"mark_tion_words", "tion", "fails"},
      {"mark_tion_words", "chat", "fails"},
  });
  lay("portions-nous");
  ask("mark_tion_words", 0);
  EXPECT_EQ(field(0, "category") + " " + field(0, "cat3"), "verb infl");
}

// ---- Adverbs and past participles ----------------------------------------

TEST_F(FrenchContentWords, AdverbsFromTheSetsWithTheirSubclasses) {
  expect_all({
      {"mark_adverbs_from_sets", "souvent", "adv non vp nonapp"},
      {"mark_adverbs_from_sets", "ainsi", "adv non no nonapp"},
      {"mark_adverbs_from_sets", "ici", "adv place no nonapp"},
      {"mark_adverbs_from_sets", "tant", "adv degree no nonapp"},
      {"mark_adverbs_from_sets", "tard", "adv tim no nonapp"},
      {"mark_adverbs_from_sets", "il mange bien", "adv non vp nonapp"},
      {"mark_adverbs_from_sets", "un{cat3=det} bien", "nounadj non no sg"},
      {"mark_adverbs_from_sets", "de{cat2=de,clitic=procl} suite", "adv tim no nonapp"},
      {"mark_adverbs_from_sets", "suite", "fails"},
      {"mark_adverbs_from_sets", "là-dessous", "adv non no nonapp"},
      {"mark_adverbs_from_sets", "dessous", "fails"},  // no hyphen just before it
      {"mark_adverbs_from_sets", "maison", "fails"},
  });
  // soir after hier makes both a time adverb; after an adverb only itself.
  lay("hier soir");
  EXPECT_EQ(ask("mark_adverbs_from_sets"), "adv tim no nonapp");
  EXPECT_EQ(fields(0), "adv tim no nonapp");
  lay("toujours{category=adv} soir");
  EXPECT_EQ(ask("mark_adverbs_from_sets"), "adv tim no nonapp");
  EXPECT_EQ(fields(0), "adv non no nonapp");
  // midi after après makes après a time adverb, and the day word before
  // it too (hier après midi); a word there that names no time is left.
  lay("hier après midi");
  EXPECT_EQ(ask("mark_adverbs_from_sets"), "adv tim no nonapp");
  EXPECT_EQ(fields(0), "adv tim no nonapp");
  EXPECT_EQ(fields(1), "adv tim no nonapp");
  lay("lundi après midi");
  EXPECT_EQ(ask("mark_adverbs_from_sets"), "adv tim no nonapp");
  EXPECT_EQ(fields(0), "undef non no nonapp");
  EXPECT_EQ(fields(1), "adv tim no nonapp");
}

TEST_F(FrenchContentWords, MentAdverbsAndPastParticiplesByTheirEndings) {
  expect_all({
      {"mark_adverbs_by_rule", "rapidement", "adv ment no nonapp"},
      {"mark_adverbs_by_rule", "évidemment", "adv ment no nonapp"},
      {"mark_adverbs_by_rule", "ment", "fails"},
      {"mark_adverbs_by_rule", "dorment", "fails"},
      {"mark_pastparts_by_rule", "fini", "undef non pastpart sg"},
      {"mark_pastparts_by_rule", "vendue", "undef non pastpart sg"},
      {"mark_pastparts_by_rule", "écrits", "undef non pastpart pl"},
      {"mark_pastparts_by_rule", "ouvert", "undef non pastpart sg"},
      {"mark_pastparts_by_rule", "aimé", "undef non pastpart sg"},
      {"mark_pastparts_by_rule", "habité", "undef non pastpart sg"},
      {"mark_pastparts_by_rule", "vérité", "nounadj non no sg"},
      {"mark_pastparts_by_rule", "café", "nounadj non no sg"},
      {"mark_pastparts_by_rule", "la{cat3=det} vérité", "nounadj noun no sg"},
      // -is leaves the number open until the passes read the determiner.
      {"mark_pastparts_by_rule", "les{cat3=det} finis", "nounadj noun pastpart ambig"},
      {"mark_pastparts_by_rule", "ami", "fails"},  // a stem the -i ending does not make a participle
      {"mark_pastparts_by_rule", "le{clitic=procl,cat2=le} fini", "fails"},
      {"mark_pastparts_by_rule", "maison", "fails"},
      // Nouns shaped like participles: -ée and -é nouns, -i, -ie, -it and
      // -ert nouns (la journée, le musée, le côté, samedi, la mairie, le
      // bruit, le concert) are no participles.
      {"mark_pastparts_by_rule", "journée", "nounadj non no sg"},
      {"mark_pastparts_by_rule", "musées", "nounadj non no pl"},
      {"mark_pastparts_by_rule", "côté", "nounadj non no sg"},
      {"mark_pastparts_by_rule", "samedis", "fails"},
      {"mark_pastparts_by_rule", "mairie", "fails"},
      {"mark_pastparts_by_rule", "bruit", "fails"},
      {"mark_pastparts_by_rule", "concert", "fails"},
      {"mark_pastparts_by_rule", "construit", "undef non pastpart sg"},
      // A consonant and u, i or it that ends a noun (la langue, longues,
      // le bus, minuit, la chimie) and le canapé: a participle there would
      // keep the noun from opening or closing a noun group.
      {"mark_pastparts_by_rule", "canapé", "nounadj non no sg"},
      {"mark_pastparts_by_rule", "langue", "fails"},
      {"mark_pastparts_by_rule", "longues", "fails"},
      {"mark_pastparts_by_rule", "bus", "fails"},
      {"mark_pastparts_by_rule", "minuit", "fails"},
      {"mark_pastparts_by_rule", "chimie", "fails"},
      {"mark_pastparts_by_rule", "bu", "undef non pastpart sg"},
  });
}

// ---- The driver ----------------------------------------------------------

TEST_F(FrenchContentWords, TheDriverTriesItsTaggersInOrder) {
  const auto driver = [&](const char* text) {
    lay(text);
    const int k = count() - 1;
    EXPECT_EQ(run_quietly("mark_fren_content_word", ptr_cell(0, left(k)), ptr_cell(1, right(k))),
              pvv::kRuleSucceeded);
    return field(k, "category") + " " + field(k, "cat2") + " " + field(k, "cat3");
  };
  EXPECT_EQ(driver("\"Paris\""), "undef non no");  // quoted: left alone
  EXPECT_EQ(driver("il voit Paris"), "nounadj proper no");
  EXPECT_EQ(driver("fort"), "adj_adv non no");
  EXPECT_EQ(driver("bon"), "adj_adv prenom no");
  EXPECT_EQ(driver("bas"), "adj_adv non no");  // both adjective-or-adverb sets: the first
  EXPECT_EQ(driver("hélas"), "interj non no");
  EXPECT_EQ(driver("quelques"), "undef non det");  // a determiner no tagger takes
  EXPECT_EQ(driver("les{category=art,cat3=det} couvent"), "nounadj noun no");
  EXPECT_EQ(driver("les{category=art,cat3=det} portions"), "nounadj noun no");  // before -tions is asked
  EXPECT_EQ(driver("nous{category=pro,cat2=subj_obj} portions"), "verb non infl");
  EXPECT_EQ(driver("en{category=pro,cat2=en} mangeant"), "verb non prespart");
  // est is the disambiguation dictionary's (the verb or the compass
  // point): it is marked for the passes.
  EXPECT_EQ(driver("il est"), "disambigDict non no");
  EXPECT_EQ(driver("ils sont"), "verb be infl");
  EXPECT_EQ(driver("parler"), "verb lexical inf");
  EXPECT_EQ(driver("maison"), "nounadj non no");
  EXPECT_EQ(driver("toujours"), "adv non vp");
  EXPECT_EQ(driver("lent"), "undef non no");  // the -ent tagger leaves it to the later rules
  // souvent, whose stem the -ent tagger leaves too, is the disambiguation
  // dictionary's before that (for the Canadian category dictionary, which
  // lacks it).
  EXPECT_EQ(driver("souvent"), "disambigDict non no");
  EXPECT_EQ(driver("fini"), "undef non pastpart");
  EXPECT_EQ(driver("rapidement"), "adv ment no");
}

// Whole sentences, their function words laid with the fields their
// markers give, the content words tagged one after the other.
TEST_F(FrenchContentWords, SentencesTaggedWordByWord) {
  const struct {
    const char* text;
    std::vector<std::pair<int, const char*>> words;  // word, category cat2 cat3
  } cases[] = {
      {"Les{category=art,cat3=det} poules du{category=prep,cat3=det} couvent couvent",
       {{1, "nounadj noun no"}, {3, "nounadj noun no"}, {4, "verb non infl"}}},
      {"Nous{category=pro,cat2=subj_obj} portions les{category=art,cat2=le,cat3=det} portions",
       {{1, "verb non infl"}, {3, "nounadj noun no"}}},
      {"en{category=prep,cat2=en} mangeant", {{1, "nounadj non no"}}},  // en taken as a preposition
      {"en{category=pro,cat2=en} mangeant", {{1, "verb non prespart"}}},
      {"les{category=art,cat3=det,number=pl} grands arbres", {{1, "nounadj prenom no"}, {2, "nounadj non no"}}},
      {"ils{category=pro,cat2=subj,clitic=procl} ont mangé",
       {{1, "verb hav infl"},
        {2, built("find_aux_before_pastpart") ? "verb non pastpart" : "undef non pastpart"}}},
  };
  for (const auto& c : cases) {
    lay(c.text);
    for (const auto& [k, want] : c.words) {
      EXPECT_EQ(run_quietly("mark_fren_content_word", ptr_cell(0, left(k)), ptr_cell(1, right(k))),
                pvv::kRuleSucceeded);
      EXPECT_EQ(field(k, "category") + " " + field(k, "cat2") + " " + field(k, "cat3"), want)
          << c.text << " word " << k;
    }
  }
}

TEST_F(FrenchContentWords, TheDictionaryHookAnswersOnlyForFrench) {
  lay("chat");
  const auto hook = [&] {
    return run_quietly("gramm_cat_dict_lookup", ptr_cell(0, left(0)), ptr_cell(1, left(0)), ptr_cell(2, right(0)),
                       ptr_cell(3, right(0)));
  };
  const int16_t french = global("language");
  set_global("language", 1);
  EXPECT_EQ(hook(), pvv::kRuleSucceeded);  // another language: nothing to do
  set_global("language", french);
  if (!built("fren_gramm_cat_dict")) GTEST_SKIP() << "not built yet: fren_gramm_cat_dict";
  EXPECT_NE(hook(), pvv::kRuleSucceeded);  // no entry
  EXPECT_EQ(fields(0), "undef non no nonapp");
}

}  // namespace
}  // namespace content_words_test
