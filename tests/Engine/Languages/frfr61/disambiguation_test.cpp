// The French disambiguators and context tests on prepared word charts: a
// phrase's words laid on inp with a word token over each, their categories
// given as the earlier rules would have left them, and the word in
// question read back after the rule. Rules of the category pass not built
// yet (the number readers, the infinitive ending, the auxiliary search, the
// stress mark) fail where they are reached; the charts here decide
// without them, or the case says what their failure leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Text/cp1252.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace disambiguation_test {
namespace {

using frfr61_test::French;
using frfr61_test::cp1252;

// The disambiguators' runs: the pass they run in, and the readings
// expected of them.
class Disambiguation : public frfr61_test::WordChart {
 protected:
  void pass(int16_t n) { set_global("gcat_pass", n); }

  // An expected reading whose number ends in "?" is the number the word's
  // letters or ending give: the number rules of the pass mark it once they
  // are built; until then the number stays nonapp.
  std::string now(const std::string& reading) {
    if (reading.empty() || reading.back() != '?') return reading;
    const std::string stem = reading.substr(0, reading.size() - 1);
    if (numbers_built_ < 0)
      numbers_built_ = built("get_number_from_inp") && built("get_number_from_verb_ending") &&
                       built("mark_number_from_inp") && built("mark_number_from_var");
    if (numbers_built_ == 1) return stem;
    return stem.substr(0, stem.rfind(' ')) + " nonapp";
  }
  int numbers_built_ = -1;

  struct Case {
    const char* chart;
    int word;
    int pass;
    const char* reading;
  };
  // Lays each chart, runs the rule on the word in the pass, and compares
  // the word's reading.
  void expect(const char* rule, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      const std::string want = now(c.reading);
      fresh();
      lay(c.chart);
      pass(static_cast<int16_t>(c.pass));
      on_word(rule, c.word);
      EXPECT_EQ(reading(c.word), want) << rule << ": " << c.chart;
    }
  }
};

TEST_F(Disambiguation, TheStartGivesTheNumberOfPasses) { EXPECT_EQ(global("gcat_last_pass"), 2); }

TEST_F(Disambiguation, SiQueUnSoitByTheirNeighbours) {
  expect("disambiguate_si", {
      {"si", 0, 1, "interj non no nonapp"},
      {"si tu viens", 0, 1, "conj non subord nonapp"},
      {"et si tu viens", 1, 1, "conj non subord nonapp"},
      {"il est si grand/nounadj", 2, 1, "adv degree no nonapp"},
      {"il court/verb si vite/adv", 2, 1, "adv degree no nonapp"},
      {"pour/prep si peu", 1, 1, "adv degree no nonapp"},
      // Nothing decides yet: the word waits for the later pass.
      {"il dit que si tu", 3, 1, "undef non no nonapp"},
      {"il dit que si tu", 3, 2, "conj non subord nonapp"},
  });
  expect("disambiguate_que", {
      {"que fais tu", 0, 1, "adv wh no nonapp"},
      {"le livre que je lis", 2, 1, "relpro wh no nonapp"},
  });
  expect("disambiguate_un", {
      {"un peu", 0, 1, "art indef det nonapp"},
      {"le/art:def:det un", 1, 1, "pro non no nonapp"},
      {"quelqu'^un", 1, 1, "pro non no nonapp"},
      {"un qui/relpro", 0, 1, "pro non no nonapp"},
      {"le numéro un", 2, 1, "nounadj non num nonapp"},
      {"un chat", 0, 1, "art indef det nonapp"},
  });
  expect("disambiguate_soit", {{"soit", 0, 1, "adv non no nonapp"}});
}

TEST_F(Disambiguation, LeIsTheArticleOrTheObjectPronoun) {
  expect("disambiguate_le", {
      {"je/pro:subj le vois/verb::infl", 1, 1, "pro obj no nonapp"},
      // The first test that holds wins: y after it before a determiner
      // before it.
      {"les/art:def:det le y/pro:y", 1, 1, "pro obj no nonapp"},
      {"ne/adv:ne le dis", 1, 1, "pro obj no nonapp"},
      {"saint^(-)^le^(-)^vieux", 1, 1, "art def det nonapp"},
      {"prends/verb^(-)^le", 1, 1, "pro obj no nonapp"},
      {"le chat/nounadj", 0, 1, "art def det nonapp"},
      {"ils/pro:subj:0:pl le", 1, 1, "pro obj no nonapp"},
      {"à/prep:a le", 1, 1, "pro obj no nonapp"},
      {"à/prep:a la", 1, 1, "undef non no nonapp"},
      {"peut/verb:modal le permet", 1, 1, "pro obj no nonapp"},
      // At the phrase's start with nothing decisive: the article; inside
      // it, nothing on the first pass, then the next word's ending.
      {"le soir", 0, 1, "art def det nonapp"},
      {"il mange le soir", 2, 1, "undef non no nonapp"},
      {"il mange le soir", 2, 2, "art def det nonapp"},
      {"et tu les/::0:pl vois", 2, 2, "pro obj no pl"},
      {"et il les/::0:pl pommes", 2, 2, "art def det pl"},
      {"et il les/::0:pl permet", 2, 2, "pro obj no pl"},
  });
}

TEST_F(Disambiguation, TheAntFormsAndEst) {
  const struct {
    const char* chart;
    int word;
    int16_t noun_reading;
    const char* reading;
  } ant[] = {
      {"le pendant", 1, 1, "nounadj non no sg"},
      {"le pendant", 1, 0, "prep non no nonapp"},
      {"en suivant", 1, 1, "verb non prespart nonapp"},
      {"pendant la nuit", 0, 1, "prep non no nonapp"},
      {"touchant au but", 0, 1, "verb non prespart nonapp"},
  };
  for (const auto& c : ant) {
    fresh();
    lay(c.chart);
    pass(1);
    on_word("disambiguate_ant_prep", c.word, short_cell(2, c.noun_reading));
    EXPECT_EQ(reading(c.word), c.reading) << c.chart << " " << c.noun_reading;
  }
  expect("disambiguate_est", {
      {"il/pro:subj est", 1, 1, "verb be infl nonapp"},
      {"du/prep:de est", 1, 1, "nounadj non no nonapp"},
      {"à/prep l'/art:le est", 2, 1, "nounadj non no nonapp"},
      {"le nord^(-)^est", 2, 1, "nounadj non no nonapp"},
      {"Paul/nounadj est grand/nounadj", 1, 1, "verb be infl nonapp"},
      {"est^(-)^il", 0, 1, "verb be infl nonapp"},
      {"qui est", 1, 1, "verb be infl nonapp"},
      // A finite verb after it makes the compass point (ici l'est
      // devient); a participle after it is the verb's own, whatever its
      // category (une personne est venue).
      {"ici/adv l'/art:le est devient/verb:lexical:infl", 2, 1, "nounadj non no nonapp"},
      {"une/art:indef:det personne/nounadj est venue/verb:lexical:pastpart", 2, 1, "verb be infl nonapp"},
      {"une/art:indef:det personne/nounadj est venue/verb:0:pastpart", 2, 1, "verb be infl nonapp"},
      // An l' already settled as the article is still the l' of l'est: at
      // a phrase's start it is settled before est is reached. The
      // demonstrative and the object pronoun keep the verb after them.
      {"l'/art:def:det est fut/verb:be", 1, 1, "nounadj non no nonapp"},
      {"vers/prep l'/art:def:det est", 2, 1, "nounadj non no nonapp"},
      {"c'/dem:ce:det est", 1, 1, "verb be infl nonapp"},
      {"il/pro:subj l'/pro:obj est", 2, 1, "verb be infl nonapp"},
  });
}

TEST_F(Disambiguation, APhraseStartsAfterAtMostTwoSmallWords) {
  const struct {
    const char* chart;
    int word;
    bool phrase, major;
  } cases[] = {
      {"si", 0, true, true},
      {"et si", 1, true, true},
      {"et donc si", 2, true, true},
      {"et donc alors si", 3, false, false},
      {"il si", 1, false, false},
      {"il vient | si tu", 2, true, false},
      {"et | si tu", 1, true, true},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.chart);
    EXPECT_EQ(run_quietly("starts_phrase", ptr_cell(0, start(c.word))) == 0, c.phrase) << c.chart;
    EXPECT_EQ(run_quietly("starts_major_phrase", ptr_cell(0, start(c.word))) == 0, c.major) << c.chart;
  }
  // The words passed over are kept.
  fresh();
  lay("et donc si");
  ASSERT_EQ(run_quietly("starts_phrase", ptr_cell(0, start(2))), 0);
  EXPECT_EQ(ptr("prev_word"), start(1));
  EXPECT_EQ(ptr("prev_word2"), start(0));
}

TEST_F(Disambiguation, AdjectiveOrAdverb) {
  expect("adj_vs_adv", {
      {"il parle/verb fort", 2, 1, "adv non no nonapp"},
      {"il parle/verb y/::vp en/::vp fort", 4, 1, "adv non no nonapp"},
      {"parle/verb fort/adj_adv:prenom", 1, 1, "adv non no nonapp"},
      {"un homme/nounadj fort", 2, 1, "nounadj non no sg?"},
      {"fort et", 0, 1, "undef non no nonapp"},
      {"fort et", 0, 2, "nounadj non no sg?"},
      {"tout/adj_adv:tout en/:en riant", 0, 1, "adv tout no nonapp"},
      {"il/nounadj tout/adj_adv:tout en/:en riant", 1, 1, "nounadj tout no sg?"},
      {"tout/adj_adv:tout y", 0, 1, "nounadj tout no sg?"},
      {"tout/adj_adv:tout là", 0, 1, "adj_adv tout no nonapp"},
  });
}

TEST_F(Disambiguation, AVerbByItsContext) {
  const struct {
    const char* chart;
    int word;
    bool verb;
  } cases[] = {
      {"il mange", 1, true},
      {"il ne/adv:ne mange", 2, true},
      {"elle/pro:subj le/pro:obj mange", 2, true},
      {"mange^(-)^il/pro:subj", 0, true},
      {"le/art:def:det chat mange", 2, false},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.chart);
    current(c.word);
    pass(1);
    EXPECT_EQ(run_quietly("is_verb_from_context", short_cell(0, 0)) == 0, c.verb) << c.chart;
  }
}

TEST_F(Disambiguation, ContentWordsByTheirCategory) {
  expect("disambig_fren_content_word", {
      {"mangé/undef::pastpart par/prep", 0, 1, "verb non pastpart nonapp"},
      {"mangé/undef::pastpart de/prep:de", 0, 1, "undef non pastpart nonapp"},
      {"il mange", 1, 1, "verb lexical no sg?"},
      {"le/art:def:det chat", 1, 1, "nounadj noun no sg?"},
      // Last pass only: the endings.
      {"chanteurs", 0, 1, "undef non no nonapp"},
      {"chanteurs", 0, 2, "nounadj non no pl?"},
      {"une/art:indef:det face/noun_prep", 1, 1, "nounadj non no sg"},
      {"face/noun_prep au", 0, 1, "prep non no nonapp"},
      {"parle/verb lentement/noun_adv:ment", 1, 1, "adv ment no nonapp"},
      {"le/art:def:det lentement/noun_adv:ment", 1, 1, "nounadj non no sg"},
      {"x lentement/noun_adv:ment", 1, 1, "noun_adv ment no nonapp"},
      {"x lentement/noun_adv:ment", 1, 2, "adv ment no nonapp"},
      {"parle/verb fort/adj_adv", 1, 1, "adv non no nonapp"},
      {"nous sommes/noun_verb", 1, 1, "verb be infl pl"},
  });
}

// A noun or adjective its context settles gets its subcategory here unless
// the context gave it cat2 noun; nothing else on the word is asked. While
// the subcategory rule is not built its runs are counted, one more in the
// words that ask for it than in the word that does not.
TEST_F(Disambiguation, TheSubcategoryIsAskedUnlessTheContextGaveTheNoun) {
  const bool subcategories = built("mark_nounadj_subcat");
  const auto unbuilt_runs = [&](const char* chart) {
    fresh();
    lay(chart);
    pass(1);
    const int64_t before = rvm::unwritten_rule_runs();
    run_quietly("disambig_fren_content_word", ptr_cell(0, start(1)), ptr_cell(1, end(1)));
    EXPECT_EQ(field(1, "category"), "nounadj") << chart;
    return rvm::unwritten_rule_runs() - before;
  };
  const int64_t noun = unbuilt_runs("le/art:def:det chat");
  const int64_t adjective = unbuilt_runs("très/adv:degree grand");
  const int64_t after_be = unbuilt_runs("est/verb:be grand");
  if (subcategories) return;
  EXPECT_EQ(adjective, noun + 1);
  EXPECT_EQ(after_be, noun + 1);
}

TEST_F(Disambiguation, NounOrVerbByTheWordAndItsNeighbours) {
  expect("noun_vs_verb", {
      {"a/verb:hav été", 1, 1, "verb be pastpart sg"},
      {"a/verb:hav y/::vp été", 2, 1, "verb be pastpart sg"},
      {"moi/pro^(-)^même/:meme été", 2, 1, "verb be pastpart sg"},
      {"l'/art:def:det été", 1, 1, "nounadj non no sg"},
      {"il le/pro:obj doit", 2, 1, "verb modal infl sg"},
      {"doit^(-)^il", 0, 1, "verb modal infl sg"},
      {"nous sommes", 1, 1, "verb be infl pl"},
      {"nous en/:en sommes", 2, 1, "verb be infl pl"},
      {"les sommes", 1, 1, "nounadj non no pl"},
      {"nous avions", 1, 1, "verb hav infl pl"},
      {"elle/pro:subj:0:sg avions", 1, 1, "verb hav infl pl"},
      {"les/pro:obj:0:pl avions", 1, 1, "verb hav infl pl"},
      {"les/art:def:det:pl avions", 1, 1, "nounadj non no pl"},
      // A word of cat2 en before is no verb context here.
      {"x en/pro:en avions", 2, 1, "nounadj non no pl"},
      {"il aura", 1, 1, "verb hav infl sg"},
      {"aura été", 0, 1, "verb hav infl sg"},
      {"une aura", 1, 1, "nounadj non no sg"},
      // Nor is a singular noun before it.
      {"le temps/nounadj:0:0:sg aura", 2, 1, "nounadj non no sg"},
      {"nous mangeons", 1, 1, "verb non infl pl"},
      {"les ballons", 1, 1, "nounadj non no pl"},
      {"le devoir", 1, 1, "nounadj non no sg"},
      {"son/:prenom pouvoir", 1, 1, "nounadj non no sg"},
      {"peut pouvoir", 1, 1, "verb modal inf nonapp"},
  });
  // A word that only contains one of the words is none of them.
  fresh();
  lay("étés");
  EXPECT_NE(on_word("noun_vs_verb", 0), 0);
  EXPECT_EQ(reading(0), "undef non no nonapp");
}

TEST_F(Disambiguation, NounOrAdjectiveByItsContext) {
  const struct {
    const char* chart;
    int word;
    int pass;
    bool holds;
    const char* reading;
  } cases[] = {
      {"très/adv:degree grand", 1, 1, true, "undef adj no nonapp"},
      {"le/art:def:det chat", 1, 1, true, "undef noun no nonapp"},
      // With an infinitive ending after pour, the verb (once that ending's
      // test is built).
      {"pour/prep manger", 1, 1, true, "undef noun no nonapp"},
      // After de, the verb before (or an adverb and the verb before it)
      // makes the ending an infinitive; a negative adverb does not.
      {"tente/verb de/prep:de chanter", 2, 1, true, "undef noun no nonapp"},
      {"tente/verb encore/adv de/prep:de chanter", 3, 1, true, "undef noun no nonapp"},
      {"tente/verb pas/adv:neg de/prep:de chanter", 3, 1, true, "undef noun no nonapp"},
      // A preposition written against the word is no context.
      {"d'/prep:de^accord", 1, 1, false, "undef non no nonapp"},
      {"est/verb:be grand", 1, 1, true, "undef non no nonapp"},
      {"chat", 0, 1, false, "undef non no nonapp"},
      {"chat", 0, 2, false, "undef non no nonapp"},
  };
  const bool infinitives = built("infinitive_ending");
  for (const auto& c : cases) {
    fresh();
    lay(c.chart);
    current(c.word);
    pass(static_cast<int16_t>(c.pass));
    EXPECT_EQ(run_quietly("is_nounadj_from_context", short_cell(0, 0)) == 0, c.holds) << c.chart;
    const std::string chart = c.chart;
    const bool infinitive = infinitives && (chart == "pour/prep manger" || chart == "tente/verb de/prep:de chanter" ||
                                            chart == "tente/verb encore/adv de/prep:de chanter");
    EXPECT_EQ(reading(c.word), infinitive ? "verb noun inf nonapp" : c.reading) << c.chart;
  }
  fresh();
  lay("pour/prep manger");
  current(1);
  ASSERT_EQ(run_quietly("is_nounadj_from_context", short_cell(0, 0)), 0);
  EXPECT_EQ(ptr("prev_word_start"), start(0));
}

TEST_F(Disambiguation, TheOnlyWordOfAMajorPhrase) {
  expect("disambig_fren_single_word", {
      {"chat", 0, 1, "nounadj non no nonapp"},
      {"couvent/noun_verb", 0, 1, "nounadj non no nonapp"},
      {"bien/adj_adv", 0, 1, "adv non no nonapp"},
      {"vraiment/noun_adv", 0, 1, "adv non no nonapp"},
      {"face/noun_prep", 0, 1, "noun_prep non no nonapp"},
      // What a pass would settle is settled as the last pass would: a word
      // waiting for the disambiguation dictionary has its entry's action
      // run, an untagged function word its decider. A word the loop marked
      // waiting never keeps the mark.
      {"est/disambigDict", 0, 1, "verb be infl nonapp"},
      {"merci/disambigDict", 0, 1, "interj non no nonapp"},
      {"si", 0, 1, "interj non no nonapp"},
      {"que", 0, 1, "adv wh no nonapp"},
  });
}

TEST_F(Disambiguation, AnInflectedVerbUnlessItLooksLikeAParticiple) {
  expect("is_infl_or_pastpart", {
      {"mange", 0, 1, "verb non infl sg"},
      {"vous mangez", 1, 1, "undef non no nonapp"},
      {"fini", 0, 1, "verb non infl sg"},
      {"est/verb fini", 1, 1, "undef non no nonapp"},
      {"n'ont fini", 1, 1, "undef non no nonapp"},
      {"le chat/nounadj fini", 2, 1, "verb non infl sg"},
  });
}

TEST_F(Disambiguation, APastParticipleAfterItsAvoir) {
  expect("is_past_participle", {
      {"il a/verb:hav fini", 2, 1, "verb non pastpart nonapp"},
      {"il a/verb:hav fait", 2, 1, "verb non pastpart nonapp"},
      {"il a/verb:hav venu", 2, 1, "verb non pastpart nonapp"},
      {"il a/verb:hav ouvert", 2, 1, "verb non pastpart nonapp"},
      {"elle a/verb:hav finie", 2, 1, "verb non pastpart nonapp"},
      {"il a/verb:hav mangé", 2, 1, "verb non pastpart nonapp"},
      // After a determiner the participle's ending is a noun's.
      {"il a/verb:hav le/art:def:det fini", 3, 1, "undef non no nonapp"},
      // No avoir before it, or no participle's ending.
      {"il fini", 1, 1, "undef non no nonapp"},
      {"il a/verb:hav chat", 2, 1, "undef non no nonapp"},
  });
}


// The stress each decision hands its word, and the decisions that leave it.
TEST_F(Disambiguation, TheDecisionsStressTheirWord) {
  lay("chat");
  set_stress(0, 9);
  run_quietly("mark_word_stress", ptr_cell(0, start(0)), short_cell(1, 3));
  if (stress(0) != 3) GTEST_SKIP() << "not built yet: mark_word_stress";
  const struct {
    const char* rule;
    const char* chart;
    int word;
    int16_t noun_reading;
    int level;
  } cases[] = {
      {"disambiguate_si", "si", 0, 0, 1},
      {"disambiguate_si", "si tu viens", 0, 0, 9},
      {"disambiguate_si", "il est si grand/nounadj", 2, 0, 1},
      {"disambiguate_que", "que fais tu", 0, 0, 9},
      {"disambiguate_que", "le livre que je lis", 2, 0, -1},
      {"disambiguate_un", "un peu", 0, 0, 0},
      {"disambiguate_un", "un chat", 0, 0, 9},
      {"disambiguate_un", "le/art:def:det un", 1, 0, 1},
      {"disambiguate_le", "le chat/nounadj", 0, 0, 9},
      {"disambiguate_est", "il/pro:subj est", 1, 0, -1},
      {"disambiguate_est", "du/prep:de est", 1, 0, 1},
      {"disambiguate_ant_prep", "pendant la nuit", 0, 1, 0},
      {"disambiguate_ant_prep", "le pendant", 1, 1, 1},
      {"disambiguate_ant_prep", "en suivant", 1, 1, 1},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.chart);
    pass(1);
    set_stress(c.word, 9);
    on_word(c.rule, c.word, short_cell(2, c.noun_reading));
    EXPECT_EQ(stress(c.word), c.level) << c.rule << ": " << c.chart;
  }
}

// tous is said by its neighbours: without its s before a determiner, a
// number or in set phrases, joined by a liaison z to a plural after a
// noun, and with its s otherwise (in France only, and in the last pass).
TEST_F(Disambiguation, TousIsSaidByItsNeighbours) {
  const struct {
    const char* chart;
    int word;
    int pass;
    bool canada;
    int32_t result;
    const char* phones;
  } cases[] = {
      {"tous les/art:def:det", 0, 1, false, 0, "t u"},
      {"tous deux/nounadj::num", 0, 1, false, 0, "t u"},
      {"tous ceux", 0, 1, false, 0, "t u"},
      {"en/:en tous cas", 1, 1, false, 0, "t u"},
      {"de/prep:de tous horizons", 1, 1, false, 0, "t u z"},
      {"ils sont tous", 2, 1, false, pvv::kRuleFailed, ""},
      {"ils sont tous", 2, 2, false, 0, "t u s"},
      {"ils sont tous", 2, 2, true, 0, ""},
      {"des amis/nounadj tous unis", 2, 2, false, 0, "t u z"},
      {"des amis/nounadj tous hauts", 2, 2, false, 0, "t u s"},
  };
  for (const auto& c : cases) {
    fresh();
    lay(c.chart);
    pass(static_cast<int16_t>(c.pass));
    if (c.canada) set_global("curr_dialect", global("dialect_canada"));
    EXPECT_EQ(on_word("disambiguate_tous", c.word), c.result) << c.chart;
    EXPECT_EQ(phone_text(), c.phones) << c.chart;
    if (std::string(c.phones) == "t u z") {
      rvm::LangScope scope(program_->lang);
      const std::vector<uint32_t> phones = chart_tokens("phone");
      ASSERT_EQ(phones.size(), 3u);
      const rvm_stream_decl& d = streams()[stream("phone")];
      const int f = rvm::field_number(manifest(), "phone", "special");
      EXPECT_EQ(rvm::read_scalar(rvm::tok_data(phones[2]) + d.field_offsets[f], d.fields[f].type),
                value("phone", "special", "liaison"));
      EXPECT_EQ(rvm::read_scalar(rvm::tok_data(phones[0]) + d.field_offsets[f], d.fields[f].type), 0);
    }
  }
}

}  // namespace
}  // namespace disambiguation_test
