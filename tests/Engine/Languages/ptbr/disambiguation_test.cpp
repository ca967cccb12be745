// The Portuguese content-word disambiguation: the dispatcher's choice of
// rule, noun against verb, pronoun against determiner, the rules named
// after their words, the infinitive's category and a noun's gender and
// number, each on a chart that gives the neighbours the marks the first
// category stage would have made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/common/category_chart.h"

namespace disambiguation_test {
namespace {

using Portuguese = program_test::Of<0x70000>;

class Disambiguation : public program_test::CategoryChartOf<Portuguese> {
 protected:
  // Lays the sentence, sets the category pass (1 the first of the two
  // disambiguation passes, 2 the last) and runs the rule on word k.
  int32_t decide(const char* rule, const std::string& text, int k, int pass) {
    lay(text);
    set_global("category_pass", static_cast<int16_t>(pass));
    set_global("category_passes", 2);
    return on_word(rule, k);
  }
  // Word k's marks: "category/cat2/subcat/number" (defaults shown too).
  std::string marks(int k) const {
    return name_of(k, "category") + "/" + name_of(k, "cat2") + "/" + name_of(k, "subcat") + "/" + name_of(k, "number");
  }
};

constexpr int32_t kFailed = 94;

struct Case {
  const char* text;
  int word;
  int pass;
  int32_t rc;
  const char* marks;
  int stress = 0;
  const char* phones = "";
};

// An expected number "*" is not compared: the number the plural stripping
// and the number mark (the content-word marks') give.
void check(const char* rule, const Case& c, std::string marks, int stress, const std::string& phones) {
  const std::string expected = c.marks;
  if (expected.size() > 1 && expected.back() == '*') marks = marks.substr(0, marks.rfind('/') + 1) + "*";
  EXPECT_EQ(marks, expected) << rule << ": " << c.text << " (pass " << c.pass << ")";
  EXPECT_EQ(stress, c.stress) << rule << ": " << c.text;
  if (*c.phones != 0) {
    EXPECT_EQ(phones, c.phones) << rule << ": " << c.text;
  }
}

#define RUN_CASES(rule, cases)                                                         \
  for (const Case& c : cases) {                                                        \
    EXPECT_EQ(decide(rule, c.text, c.word, c.pass), c.rc) << rule << ": " << c.text; \
    check(rule, c, marks(c.word), stress(c.word), phones(c.word));              \
  }

// The dispatcher picks by the marks first, then by the letters, and
// hands the word to one rule only; a word no branch takes is left as it
// was and the dispatcher fails.
TEST_F(Disambiguation, TheDispatcherHandsEachWordToOneRule) {
  const Case cases[] = {
      // An infinitive goes to the infinitive's rule though it is spelled
      // colher: its e stays close.
      {"o/cat2=det/number=sg colher/cat2=inf/phones=k.o.L.e.r", 1, 1, 0, "nounadj/inf/noSC/sg", 0, "k o L e r"},
      // colher and colheres to their own rule, which opens the e.
      {"o/cat2=det/number=sg colher/phones=k.o.L.e.r", 1, 1, 0, "nounadj/nondef/noSC/sg", 0, "k o L E r"},
      {"as/cat2=det/number=pl colheres/phones=k.o.L.e.r.i.s", 1, 1, 0, "nounadj/nondef/noSC/pl", 0,
       "k o L E r i s"},
      // colhere is neither: the plain noun test after a determiner.
      {"o/cat2=det/number=sg colhere", 1, 1, 0, "nounadj/nondef/noSC/*"},
      // An undefined pronoun-or-determiner takes the undefined branch.
      {"o/cat2=det/number=sg esse/cat2=pro_det", 1, 1, 0, "nounadj/pro_det/noSC/*"},
      // acerca and a·cerca alike; a longer word is another word.
      {"cerca de/category=prep", 0, 1, 0, "adv/nondef/noSC/unknown"},
      {"acerca de/category=prep", 0, 1, 0, "adv/nondef/noSC/unknown"},
      {"acercas de/category=prep", 0, 1, 0, "undef/nondef/noSC/unknown"},
      // desses goes to the desse/deste rule (a verb before a determiner);
      // destet does not.
      {"desses o/cat2=det", 0, 1, 0, "verb/inflect/noSC/sg", 1},
      {"destet o/cat2=det", 0, 1, 0, "undef/nondef/noSC/unknown"},
      // A noun-verb word reaches noun against verb whatever its letters.
      {"vi/cat2=inflect como/category=noun_verb", 1, 1, 0, "nounadj/nondef/noSC/sg"},
      // Decided words and plain verbs are left alone.
      {"o/cat2=det/number=sg casa/category=verb", 1, 2, kFailed, "verb/nondef/noSC/unknown"},
  };
  RUN_CASES("disambig_por_content_word", cases);
}

TEST_F(Disambiguation, TheHookRunsThePortugueseRuleAndAlwaysSucceeds) {
  // The start stores the last pass and the number codes.
  EXPECT_EQ(global("category_passes"), 2);
  EXPECT_EQ(global("number_sg"), 1);
  EXPECT_EQ(global("number_pl"), 2);
  lay("casa/category=verb");
  EXPECT_EQ(run_quietly("disambiguate_content_word", ptr_cell(0, left(0)), ptr_cell(1, left(0)), ptr_cell(2, right(0))),
            0);
  lay("como/category=noun_verb o/cat2=det");
  set_global("category_pass", 1);
  set_global("category_passes", 2);
  EXPECT_EQ(run_quietly("disambiguate_content_word", ptr_cell(0, left(0)), ptr_cell(1, left(0)), ptr_cell(2, right(0))),
            0);
  EXPECT_EQ(marks(0), "verb/inflect/noSC/unknown");  // it opens the phrase
}

TEST_F(Disambiguation, NounAgainstVerb) {
  const Case cases[] = {
      // 1 before 2: after an inflected verb, even with one after.
      {"ela/cat2=inflect canto/category=noun_verb ama/cat2=inflect", 1, 1, 0, "nounadj/nondef/noSC/sg"},
      // Before an inflected verb: a verb in a relative clause after its
      // subject pronoun, or after its noun; else a noun.
      {"que/category=relpro ele/subcat=subj anda/category=noun_verb vem/cat2=inflect", 2, 1, 0,
       "verb/inflect/noSC/unknown"},
      {"e/category=coord ele/subcat=subj anda/category=noun_verb vem/cat2=inflect", 2, 1, 0,
       "nounadj/nondef/noSC/sg"},
      {"que/category=subord os/cat2=det dois/subcat=num meninos/category=nounadj andam/category=noun_verb "
       "vem/cat2=inflect",
       4, 1, 0, "verb/inflect/noSC/unknown"},
      // At the start of the phrase, a verb.
      {"canto/category=noun_verb bem/category=adv", 0, 1, 0, "verb/inflect/noSC/unknown"},
      // The second part of a compound.
      {"guarda -chuva/category=noun_verb", 1, 1, 0, "nounadj/nondef/noSC/sg"},
      // After a proper name, by the person.
      {"Ana/subcat=prop_name canto/category=noun_verb/cat2=first", 1, 1, 0, "nounadj/nondef/noSC/sg"},
      // (The verb keeps the number it had.)
      {"Ana/subcat=prop_name canta/category=noun_verb/cat2=third/number=pl", 1, 1, 0, "verb/inflect/noSC/pl"},
      // After a subject pronoun of the word's own number, a verb, whatever
      // follows; of the other number the pronoun decides nothing, even
      // when the next word has its number.
      {"ele/subcat=subj/number=sg canta/category=noun_verb/number=sg bem/category=adv", 1, 1, 0,
       "verb/inflect/noSC/sg"},
      {"eu/subcat=subj/number=sg gosto/category=noun_verb/number=sg", 1, 1, 0, "verb/inflect/noSC/sg"},
      {"eles/subcat=subj/number=pl canta/category=noun_verb/number=sg os/cat2=det/number=pl", 1, 1, kFailed,
       "noun_verb/nondef/noSC/sg"},
      // After a determiner of its number; of the other number the word
      // waits, and in the last pass no default takes it.
      {"o/cat2=det/number=sg canto/category=noun_verb", 1, 1, 0, "nounadj/nondef/noSC/sg"},
      {"os/cat2=det/number=pl canto/category=noun_verb", 1, 1, kFailed, "noun_verb/nondef/noSC/unknown"},
      {"os/cat2=det/number=pl canto/category=noun_verb", 1, 2, kFailed, "noun_verb/nondef/noSC/unknown"},
      // A possessive after a noun, or after a determiner.
      {"livro/category=nounadj seu/subcat=poss canto/category=noun_verb", 2, 1, 0, "verb/inflect/noSC/unknown"},
      {"o/cat2=det seu/subcat=poss canto/category=noun_verb", 2, 1, 0, "nounadj/nondef/noSC/sg"},
      // The last pass's defaults: a verb, a determiner, then the word.
      {"vi/category=verb o/cat2=det canto/category=noun_verb", 2, 1, kFailed, "noun_verb/nondef/noSC/unknown"},
      {"vi/category=verb o/cat2=det canto/category=noun_verb", 2, 2, 0, "nounadj/nondef/noSC/sg"},
      // Between two noun phrases, a verb.
      {"o/cat2=det menino/category=nounadj ama/category=noun_verb a/cat2=det menina/category=nounadj", 2, 2, 0,
       "verb/inflect/noSC/unknown"},
  };
  RUN_CASES("noun_vs_verb", cases);
}

TEST_F(Disambiguation, ANounAfterADeterminerOfItsNumber) {
  const Case cases[] = {
      {"o/cat2=det/number=sg carro", 1, 1, 0, "nounadj/nondef/noSC/*"},
      {"o/cat2=det/number=sg muito/subcat=degree carro", 2, 1, 0, "nounadj/nondef/noSC/*"},
      {"os/cat2=det/number=pl carro", 1, 1, kFailed, "undef/nondef/noSC/unknown"},
      {"o/cat2=det/number=sg muito/subcat=degree bem/subcat=degree carro", 3, 2, kFailed,
       "undef/nondef/noSC/unknown"},
  };
  RUN_CASES("is_nounadj", cases);
}

TEST_F(Disambiguation, PronounAgainstDeterminer) {
  const Case cases[] = {
      // After the hyphen, an object pronoun, whatever follows.
      {"vê -lo/cat2=pro_det carro/category=nounadj", 1, 1, 0, "bare/pro/obj/unknown"},
      {"esse/cat2=pro_det livro/category=nounadj", 0, 1, 0, "bare/det/noSC/unknown"},
      {"esse/cat2=pro_det de/category=prep", 0, 1, 0, "bare/pro/noSC/unknown"},
      {"esse/cat2=pro_det é/cat2=inflect", 0, 1, 0, "bare/pro/noSC/unknown"},
      {"esse/cat2=pro_det que/category=relpro", 0, 1, 0, "bare/pro/noSC/unknown"},
      // Last in its stretch.
      {"quero/category=verb esse/cat2=pro_det | agora/category=adv", 1, 1, 0, "bare/pro/noSC/unknown"},
      // Otherwise it waits; in the last pass its stress decides.
      {"esse/cat2=pro_det/stress=-1 muito/category=adv", 0, 1, kFailed, "undef/pro_det/noSC/unknown", -1},
      {"esse/cat2=pro_det/stress=-1 muito/category=adv", 0, 2, 0, "bare/det/noSC/unknown", -1},
      {"esse/cat2=pro_det muito/category=adv", 0, 2, 0, "bare/pro/noSC/unknown"},
      // A word with a category keeps it.
      {"desse/category=prep/cat2=pro_det livro/category=nounadj", 0, 1, 0, "prep/det/noSC/unknown"},
  };
  RUN_CASES("pro_vs_det", cases);
}

TEST_F(Disambiguation, DesseAndDesteAreDarOrAContraction) {
  const Case cases[] = {
      {"desse o/cat2=det", 0, 1, 0, "verb/inflect/noSC/sg", 1},
      {"vós/subcat=subj/cat2=pro destes", 1, 1, 0, "verb/inflect/noSC/pl", 1},
      {"tu/subcat=subj/cat2=pro deste", 1, 1, 0, "verb/inflect/noSC/sg", 1},
      {"tu/subcat=subj/cat2=pro desses", 1, 1, 0, "verb/inflect/noSC/sg", 1},
      {"eu/subcat=subj/cat2=pro/number=sg desse", 1, 1, 0, "verb/inflect/noSC/sg", 1},
      // After a subject pronoun the other forms are the contraction, in
      // any pass: its demonstrative ends the stretch, a pronoun.
      {"ele/subcat=subj/cat2=pro/number=sg destes", 1, 1, 0, "prep/pro/dem/unknown", -1},
      {"gosto/category=verb desse livro/category=nounadj", 1, 2, 0, "prep/det/dem/unknown", -1},
      // With nothing to go by, it waits for the last pass.
      {"gosto/category=verb desse", 1, 1, kFailed, "undef/nondef/noSC/unknown"},
      {"gosto/category=verb desse", 1, 2, 0, "prep/pro/dem/unknown", -1},
  };
  RUN_CASES("disambiguate_desse_or_deste", cases);
}

TEST_F(Disambiguation, CedoAndComoAfterEuAreVerbsWithTheirVowelOpen) {
  const Case cedo[] = {
      {"eu cedo/phones=s.e.d.u", 1, 1, 0, "verb/inflect/noSC/sg", 1, "s E d u"},
      // The stress is written over the user's.
      {"eu cedo/phones=s.e.d.u/annot=str/stress=0", 1, 1, 0, "verb/inflect/noSC/sg", 1, "s E d u"},
      // Not after another word, nor after a word that ends in eu.
      {"chegou cedo/phones=s.e.d.u", 1, 1, 0, "adv/nondef/timex/unknown", 0, "s e d u"},
      {"seu cedo/phones=s.e.d.u", 1, 1, 0, "adv/nondef/timex/unknown", 0, "s e d u"},
  };
  RUN_CASES("disambiguate_cedo", cedo);
  // A word whose phones are not made yet has no second phone: the next
  // word's phones are not its own.
  EXPECT_EQ(decide("disambiguate_cedo", "eu cedo sobre/phones=s.o.b.r.i", 1, 1), 0);
  EXPECT_EQ(marks(1), "verb/inflect/noSC/sg");
  EXPECT_EQ(phones(2), "s o b r i");
  const Case como[] = {
      {"eu como/phones=k.o.m.u", 1, 1, 0, "verb/inflect/noSC/sg", 1, "k c m u"},
      {"como pais/category=nounadj filhos/category=nounadj vivem/cat2=inflect", 0, 1, 0, "subord/como/interrog/unknown",
       -1},
      {"como ele/cat2=pro fez/cat2=inflect", 0, 1, 0, "subord/como/interrog/unknown", -1},
      {"como o/cat2=det pão/category=nounadj", 0, 1, 0, "coord/como/noSC/unknown", -1},
      {"como", 0, 1, kFailed, "undef/nondef/noSC/unknown"},
      {"como", 0, 2, 0, "coord/como/noSC/unknown", -1},
  };
  RUN_CASES("disambiguate_como", como);
}

TEST_F(Disambiguation, AcercaSobreAndSegundo) {
  const Case acerca[] = {
      {"acerca/phones=a.s.e.r.k.a de/category=prep", 0, 1, 0, "adv/nondef/noSC/unknown", 0, "a s e r k a"},
      {"ele acerca/phones=a.s.e.r.k.a", 1, 1, 0, "verb/inflect/noSC/sg", 1, "a s E r k a"},
  };
  RUN_CASES("disambiguate_acerca", acerca);
  const Case sobre[] = {
      {"o/cat2=det/number=sg/subcat=def sobre", 1, 1, 0, "nounadj/nondef/noSC/sg", 1},
      {"de/category=prep que/category=relpro sobre/phones=s.o.b.r.i", 2, 1, 0, "verb/inflect/noSC/sg", 1,
       "s c b r i"},
      {"de/category=prep que/category=relpro não/category=neg sobre/phones=s.o.b.r.i", 3, 1, 0,
       "verb/inflect/noSC/sg", 1, "s c b r i"},
      {"sobre a/cat2=det", 0, 1, kFailed, "undef/nondef/noSC/unknown"},
      {"sobre a/cat2=det", 0, 2, 0, "prep/nondef/noSC/unknown", -1},
      // The user's stress keeps the 0 written first.
      {"sobre/annot=str a/cat2=det", 0, 2, 0, "prep/nondef/noSC/unknown", 0},
  };
  RUN_CASES("disambiguate_sobre", sobre);
  const Case segundo[] = {
      {"segundo ele/subcat=subj disse/category=verb", 0, 1, 0, "prep/nondef/sentadv/unknown"},
      {"o/cat2=det segundo/stress=1", 1, 1, 0, "nounadj/nondef/num/sg", 1},
      {"vem segundo a/subcat=a lei", 1, 1, 0, "prep/nondef/noSC/unknown"},
      // Alone in its stretch at the phrase's start it falls through.
      {"segundo | ele/subcat=subj", 0, 1, kFailed, "undef/nondef/noSC/unknown"},
      {"segundo | ele/subcat=subj", 0, 2, 0, "nounadj/nondef/num/sg"},
  };
  RUN_CASES("disambiguate_segundo", segundo);
}

TEST_F(Disambiguation, MuitoMaisMesmoAndColher) {
  const Case muito[] = {
      {"é/subcat=ser muito", 1, 1, 0, "nounadj/nondef/noSC/sg"},
      {"trabalha/category=verb muito", 1, 1, 0, "adv/nondef/noSC/unknown"},
      {"muito tempo/category=nounadj", 0, 1, 0, "nounadj/nondef/noSC/sg"},
      // No default, in any pass.
      {"muito bem/category=adv", 0, 2, kFailed, "undef/nondef/noSC/unknown"},
  };
  RUN_CASES("disambiguate_muito", muito);
  const Case mais[] = {
      {"os/cat2=det mais/subcat=mais", 1, 1, 0, "nounadj/nondef/mais/unknown"},
      {"quero/category=verb mais/subcat=mais", 1, 1, 0, "adv/nondef/mais/unknown"},
      {"mais/subcat=mais tempo/category=nounadj", 0, 1, 0, "nounadj/nondef/mais/unknown"},
      {"mais/subcat=mais vem/category=verb", 0, 1, 0, "adv/nondef/mais/unknown"},
      {"quer/category=verb mais/subcat=mais agora/category=adv", 1, 1, kFailed, "undef/nondef/mais/unknown"},
      {"quer/category=verb mais/subcat=mais agora/category=adv", 1, 2, 0, "adv/nondef/mais/unknown"},
  };
  RUN_CASES("disambiguate_mais", mais);
  const Case mesmo[] = {
      {"seu/subcat=poss mesmo", 1, 1, 0, "nounadj/nondef/mesmo/unknown"},
      {"dois/subcat=num mesmo", 1, 1, 0, "nounadj/nondef/mesmo/unknown"},
      {"ele/cat2=pro mesmo", 1, 1, kFailed, "undef/nondef/noSC/unknown"},
      {"ele/cat2=pro mesmo", 1, 2, 0, "adv/nondef/mesmo/unknown"},
  };
  RUN_CASES("disambiguate_mesmo", mesmo);
  const Case colher[] = {
      {"as/cat2=det/number=pl colheres/phones=k.o.L.e.r.i.s", 1, 1, 0, "nounadj/nondef/noSC/pl", 0, "k o L E r i s"},
      {"a/cat2=det/number=sg colheres/phones=k.o.L.e.r.i.s", 1, 1, kFailed, "undef/nondef/noSC/unknown", 0,
       "k o L e r i s"},
      {"vou/category=verb/cat2=inflect colher/phones=k.o.L.e.r", 1, 1, 0, "verb/inf/noSC/unknown", 0, "k o L e r"},
      // The infinitive's rule decides nothing after an undefined word.
      {"vai/cat2=inflect colher", 1, 1, 0, "undef/inf/noSC/unknown"},
  };
  RUN_CASES("disambiguate_colher", colher);
}

TEST_F(Disambiguation, AnInfinitivesCategory) {
  const Case cases[] = {
      {"para/category=prep/subcat=para fazer/cat2=inf", 1, 1, 0, "verb/inf/noSC/unknown"},
      {"o/cat2=det fazer/cat2=inf", 1, 1, 0, "nounadj/inf/noSC/sg"},
      {"seu/subcat=poss fazer/cat2=inf", 1, 1, 0, "nounadj/inf/noSC/sg"},
      {"esse/cat2=pro_det/stress=-1 fazer/cat2=inf", 1, 1, 0, "nounadj/inf/noSC/sg"},
      {"esse/cat2=pro_det fazer/cat2=inf", 1, 2, kFailed, "undef/inf/noSC/unknown"},
      {"de/category=prep fazer/cat2=inf", 1, 1, 0, "nounadj/inf/noSC/sg"},
      {"quero/category=verb/cat2=inflect fazer/cat2=inf", 1, 1, 0, "verb/inf/noSC/unknown"},
      // A number counts nouns.
      {"duas/subcat=num colheres/cat2=inf", 1, 1, 0, "nounadj/inf/noSC/unknown"},
  };
  RUN_CASES("assign_inf_category", cases);
}

// The gender and number of a singular noun from its letters (the whole
// word is its stem); the caller's values are overwritten.
TEST_F(Disambiguation, ANounsGenderFromItsEnding) {
  struct Noun {
    const char* text;
    int gender;
  };
  const Noun nouns[] = {
      {"casa", 2},     {"carro", 1},   {"nação", 2},   {"cidade", 2}, {"viagem", 2},   {"crise", 2},
      {"velhice", 2},  {"rapidez", 2}, {"matriz", 2},  {"mapa", 1},   {"problema", 1}, {"nariz", 1},
      {"índice", 1},   {"xadrez", 1},  {"amor", 1},    {"fazer/cat2=inf", 1},
      // Listed feminine nouns whose ending reads masculine, one with an
      // infinitive's letters.
      {"mulher", 2},   {"nuvem", 2},   {"noite", 2},   {"mão", 2},    {"luz", 2},      {"colher/cat2=inf", 2},
  };
  auto int_cell = [&](int i, int32_t v) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypeInt);
    pvv::store<int32_t>(c, 4, v);
    return pvv::ref(c);
  };
  for (const Noun& n : nouns) {
    lay(n.text);
    const uint32_t gender = int_cell(2, 7), number = int_cell(3, 7);
    EXPECT_EQ(run_quietly("get_gender_number", ptr_cell(0, left(0)), ptr_cell(1, right(0)), gender, number), 0);
    EXPECT_EQ(rvm::var_word(cells_ + 16), n.gender) << n.text;
    EXPECT_EQ(rvm::var_word(cells_ + 24), 1) << n.text;
  }
}

}  // namespace
}  // namespace disambiguation_test
