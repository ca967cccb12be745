// French sentences through the phrase builder: each intonation phrase's
// words, type and tones (as the trace tool's --phrases shows them), the
// pauses put before the phrases, and the values the two dialects differ
// in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/common/program_fixture.h"

namespace phrasing_test {
namespace {

using French = program_test::Of<0x30000>;

class FrenchPhrases : public program_test::ProgramOf<French> {
 protected:
  // Reads the text's first sentence, which builds its phrases; the dialect
  // is France's unless asked otherwise.
  void build(const char* text, bool canada = false) {
    TearDown();
    SetUp();
    if (canada) set_global("curr_dialect", static_cast<int16_t>(global("dialect_canada")));
    read_sentence(text);
  }
  // "[words] type/nuc/phr/bound" per phrase, blank-separated.
  std::string phrases(const char* text, bool canada = false) {
    build(text, canada);
    std::string out;
    for (uint32_t p : chart_tokens("inton_phr")) {
      std::string words;
      for (uint32_t w : tokens_over(p, "word")) {
        // A word's characters, read without the blanks between them.
        std::string spelled;
        for (char c : names_over(w, "inp"))
          if (c != ' ') spelled += c;
        words += (words.empty() ? "" : " ") + spelled;
      }
      out += (out.empty() ? "" : " ") + ("[" + words + "] ") + token_value(p, "inton_phr", "type") + "/" +
             token_value(p, "inton_phr", "nuc_tone") + "/" + token_value(p, "inton_phr", "phr_tone") + "/" +
             token_value(p, "inton_phr", "bound_tone");
    }
    return out;
  }
  // A field of each phrase, in order.
  std::vector<int32_t> phrase_field(const char* field) const {
    std::vector<int32_t> out;
    for (uint32_t p : chart_tokens("inton_phr")) out.push_back(token_field(p, "inton_phr", field));
    return out;
  }
  // The durations of the pause phones, in order.
  std::vector<int32_t> pauses() const {
    std::vector<int32_t> out;
    for (uint32_t t : chart_tokens("phone"))
      if (token_value(t, "phone", "name") == "#") out.push_back(token_field(t, "phone", "duration"));
    return out;
  }
};

// Each phrase as the sentence loop leaves it: its type, nuclear tone,
// phrase tone and boundary tone. French names no nuclear word, so once
// the accents have run every phrase's nucleus is none (a phrase a later
// one rewrites, as a reporting clause rewrites the quotation before it,
// keeps the tone it was given then); the phrase and boundary tones are
// the phrase features'.
TEST_F(FrenchPhrases, PunctuationQuestionsAndCommasGiveEachPhraseItsTypeAndTones) {
  const struct {
    const char* text;
    const char* phrases;
  } rows[] = {
      // A comma continues high, a period falls from high.
      {"Je pense, donc je suis.", "[je pense] ,/none/h/hb [donc je suis] ./none/l/lb"},
      {"Il pleut ; je reste.", "[il pleut] ;/none/h/lb"},
      {"Viens ici !", "[viens ici] !/none/l/lb"},
      // Questions: alternative, wh (past a pickup word; a preposition
      // before the question word), yes/no, insistent.
      {"Tu viens ou tu restes ?", "[tu viens ou tu restes] alt?/none/l/lb"},
      {"Et pourquoi pas ?", "[et pourquoi pas] wh?/none/h/lb"},
      {"Avec qui pars-tu ?", "[avec qui pars tu] wh?/none/h/lb"},
      // quand asks as the other question words do (its reading is the
      // subordinator's, with the question word's cat2).
      {"Quand arrive ton train ?", "[quand arrive ton train] wh?/none/h/lb"},
      {"Et quand est-ce qu'il part ?", "[et quand est ce qu' il part] wh?/none/h/lb"},
      {"Tu viens ?", "[tu viens] ?/none/h/hb"},
      // Three pickup words are looked past, not a fourth; a preposition
      // makes a wh-question only right before the question word.
      {"Et mais donc pourquoi ?", "[et mais donc pourquoi] wh?/none/h/lb"},
      {"Et mais donc alors pourquoi ?", "[et mais donc alors pourquoi] ?/none/h/hb"},
      {"Avec toi qui pars ?", "[avec toi qui pars] ?/none/h/hb"},
      // jusqu' is looked past as a pickup word, so that the preposition
      // after it stands right before the question word.
      {"Jusqu'\xe0 quand restez-vous ?", "[jusqu' \xe0 quand restez vous] wh?/none/h/lb"},
      {"Jusqu'o\xf9 vas-tu ?", "[jusqu' o\xf9 vas tu] wh?/none/h/lb"},
      {"Tu viens ??", "[tu viens] ?" "?/none/h/hb"},
      // The conjunction's letters inside a longer word make no choice.
      {"Tu joues ?", "[tu joues] ?/none/h/hb"},
      // Comma phrases: a lone "oui" (after a conjunction or not) falls
      // from high, a lone conjunction stays low, after "c'est vrai" the
      // next comma phrase ends low.
      {"Oui, je viens.", "[oui] ,/none/l/lb [je viens] ./none/l/lb"},
      {"Et oui, je viens.", "[et oui] ,/none/l/lb [je viens] ./none/l/lb"},
      {"Il mange, et, il dort.", "[il mange] ,/none/h/hb [et] ,/none/l/hb [il dort] ./none/l/lb"},
      {"C'est vrai, tu as raison, je viens.",
       "[c' est vrai] ,/none/h/hb [tu as raison] ,/none/h/lb [je viens] ./none/l/lb"},
      // An inserted phrase opened by a preposition is low-rising; not one
      // of eight words, nor a list item.
      {"Il est venu, dans la nuit, avec son fr\xe8re.",
       "[il est venu] ,/none/h/hb [dans la nuit] ,/none/l/hb [avec son fr\xe8re] ./none/l/lb"},
      {"Il est venu, pendant la longue nuit froide de cet hiver terrible, chez nous.",
       "[il est venu] ,/none/h/hb [pendant la longue nuit froide de cet hiver terrible] ,/none/h/hb [chez nous] "
       "./none/l/lb"},
      {"Il est venu, \xe0 Paris, \xe0 Lyon.",
       "[il est venu] ,/none/h/hb [\xe0 paris] ,/none/h/hb [\xe0 lyon] ./none/l/lb"},
      // Tags and vocatives: no nucleus of their own; the phrase before
      // continues into them.
      {"C'est beau, n'est-ce pas ?", "[c' est beau] ./none/h/hb [n' est ce pas] ?/none/l/hb"},
      {"Tu viens, tu vois, on mange.", "[tu viens] ./none/h/hb [tu vois] ,/none/l/hb [on mange] ./none/l/lb"},
      {"Bonjour, madame, vous allez bien ?",
       "[bonjour] ./none/h/hb [madame] ,/none/l/hb [vous allez bien] ?/none/h/hb"},
      {"Bonjour, mon ami, vous allez bien ?",
       "[bonjour] ./none/h/hb [mon ami] ,/none/l/hb [vous allez bien] ?/none/h/hb"},
      // A question opened by o\xf9 is a wh-question to its end.
      {"O\xf9 vas-tu, Marie ?", "[o\xf9 vas tu] ./none/h/hb [marie] wh?/none/l/hb"},
      // A name in a list of names is no vocative; the first stretch of an
      // utterance is never a special phrase.
      {"Il a vu Paul, Marie, Jean, et Luc.",
       "[il a vu paul] ,/none/h/hb [marie] ,/none/h/hb [jean] ,/none/h/hb [et luc] ./none/l/lb"},
      {"Madame, vous allez bien ?", "[madame] ,/none/h/hb [vous allez bien] ?/none/h/hb"},
      // A comma that closes a quotation opened at the sentence's start
      // ends low; one inside a quotation opened later does not.
      {"\"Viens ici,\" puis il part.", "[viens ici] ,/none/l/lb [puis il part] ./none/l/lb"},
      {"Il a dit \"oui, je viens\" hier.", "[il a dit oui] ,/none/h/hb [je viens hier] ./none/l/lb"},
      // A reporting clause after a quoted statement or a quoted yes/no
      // question: no nucleus of its own (a short one after a question
      // rises), and the quotation before it continues into it.
      {"\"Viens ici,\" dit-elle.", "[viens ici] ./none/h/hb [dit elle] ./none/l/lb"},
      {"\"Tu viens ?\" demande-t-il.", "[tu viens] ./L/h/hb [demande t il] ./none/h/hb"},
      // A reflexive verb of saying is found by its verb, its pronoun a word
      // of its own.
      {"Je viens, s'\xe9" "cria-t-elle.", "[je viens] ./none/h/hb [s' \xe9" "cria t elle] ./none/l/lb"},
      // Verbs that report speech in a narrative, in the simple past and
      // as a participle after the auxiliary.
      {"\"Je viens,\" pr\xe9" "cisa-t-elle.", "[je viens] ./none/h/hb [pr\xe9" "cisa t elle] ./none/l/lb"},
      {"\"Il pleut,\" a r\xe9p\xe9t\xe9 Paul.", "[il pleut] ./none/h/hb [a r\xe9p\xe9t\xe9 paul] ./none/l/lb"},
      // The verb of saying before a noun subject or an inverted pronoun
      // is read as a verb (annonça, promit are no nouns).
      {"\"Nous partons,\" annon\xe7" "a le capitaine.",
       "[nous partons] ./none/h/hb [annon\xe7" "a le capitaine] ./none/l/lb"},
      {"Je viendrai, promit-il.", "[je viendrai] ./none/h/hb [promit il] ./none/l/lb"},
      {"\"Assez,\" ordonna Paul.", "[assez] ./none/h/hb [ordonna paul] ./none/l/lb"},
      // The inverted subject after its opening verb: a determiner and its
      // noun, or a name after its title; a longer noun group makes no
      // reporting clause.
      {"Je viens, r\xe9pondit le gar\xe7on.", "[je viens] ./none/h/hb [r\xe9pondit le gar\xe7on] ./none/l/lb"},
      {"Je viens, r\xe9pondit madame Dupont.", "[je viens] ./none/h/hb [r\xe9pondit madame dupont] ./none/l/lb"},
      {"Je viens, r\xe9pondit le petit gar\xe7on.",
       "[je viens] ,/none/h/hb [r\xe9pondit le petit gar\xe7on] ./none/l/lb"},
      // Asking tags of two, three and four words; a form of address of two
      // words, and a name after a leave-taking.
      {"Il est l\xe0, tu crois ?", "[il est l\xe0] ./none/h/hb [tu crois] ?/none/l/hb"},
      {"Tu pars, c'est \xe7" "a ?", "[tu pars] ./none/h/hb [c' est \xe7" "a] ?/none/l/hb"},
      {"Il est l\xe0, tu ne penses pas ?", "[il est l\xe0] ./none/h/hb [tu ne penses pas] ?/none/l/hb"},
      {"Bonjour, mon capitaine, vous allez bien ?",
       "[bonjour] ./none/h/hb [mon capitaine] ,/none/l/hb [vous allez bien] ?/none/h/hb"},
      {"Pardon, Paul, je passe.", "[pardon] ./none/h/hb [paul] ,/none/l/hb [je passe] ./none/l/lb"},
      // The speaker's hedge after the clause is a tag; a name after a call
      // to come is a vocative.
      {"Il est parti, je crois.", "[il est parti] ./none/h/hb [je crois] ./none/l/lb"},
      {"Il a raison, il me semble.", "[il a raison] ./none/h/hb [il me semble] ./none/l/lb"},
      {"Viens ici, Pierre.", "[viens ici] ./none/h/hb [pierre] ./none/l/hb"},
      {"Merci, professeur.", "[merci] ./none/h/hb [professeur] ./none/l/hb"},
      {"Viens, mon c\x9cur.", "[viens] ./none/h/hb [mon c\x9cur] ./none/l/hb"},
      // A long stretch without commas breaks before qui and dont, which
      // the relative-pronoun finder asks about (they are no relative
      // determiners, as lequel is).
      {"Nous avons rencontr\xe9 Paul qui revenait de la gare avec ses enfants.",
       "[nous avons rencontr\xe9 paul] ,/none/h/hb [qui revenait de la gare avec ses enfants] ./none/l/lb"},
      {"J'ai achet\xe9 un cadeau pour ma m\xe8re dont l'anniversaire est la semaine prochaine.",
       "[j' ai achet\xe9 un cadeau pour ma m\xe8re] ,/none/h/hb [dont l' anniversaire est la semaine prochaine] "
       "./none/l/lb"},
  };
  for (const auto& row : rows) EXPECT_EQ((phrases(row.text)), row.phrases) << row.text;
}

// The phrase builder's nuclear tone is read by the phrase stress before
// the accents clear it: a tag or a vocative (noneZero) loses the stress
// its words have as a phrase of their own (a function word stays below
// it), a reporting clause (none) keeps it.
TEST_F(FrenchPhrases, TheBuildersToneSteersPhraseStressBeforeTheAccentsClearIt) {
  const struct {
    const char* text;
    const char* levels;  // stress_level of each word of the last phrase
  } rows[] = {
      {"Il est l\xe0, tu crois ?", "-1 0"},
      {"Tu crois ?", "-1 1"},
      {"Viens ici, Pierre.", "0"},
      {"Pierre.", "1"},
      {"Je viendrai, promit-il.", "1 1"},
  };
  for (const auto& row : rows) {
    build(row.text);
    const std::vector<uint32_t> phrase_tokens = chart_tokens("inton_phr");
    ASSERT_FALSE(phrase_tokens.empty()) << row.text;
    std::string levels;
    for (uint32_t w : tokens_over(phrase_tokens.back(), "word"))
      levels += (levels.empty() ? "" : " ") + std::to_string(token_field(w, "word", "stress_level"));
    EXPECT_EQ(levels, row.levels) << row.text;
  }
}

TEST_F(FrenchPhrases, PausesBreakIndexWindowAndNumbering) {
  // A comma's pause is 150 ms, the sentence end's 400 with break index 2;
  // the phrases are numbered from 1. A semicolon closes a sentence with
  // 250 ms and no stronger break.
  build("Il pleut, il vente, je reste.");
  EXPECT_EQ(pauses(), (std::vector<int32_t>{150, 150, 400}));
  EXPECT_EQ(phrase_field("name"), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(phrase_field("bk_index"), (std::vector<int32_t>{1, 1, 2}));
  build("Il pleut ; je reste.");
  EXPECT_EQ(pauses(), (std::vector<int32_t>{250}));
  EXPECT_EQ(phrase_field("bk_index"), (std::vector<int32_t>{1}));
  // A tag's pause is 50 ms, a vocative's 35.
  build("Tu viens, tu vois, on mange.");
  EXPECT_EQ(pauses(), (std::vector<int32_t>{50, 150, 400}));
  build("Il a vu Paul, madame, hier.");
  EXPECT_EQ(pauses(), (std::vector<int32_t>{35, 150, 400}));
  // A comma closing a quotation: 50 ms.
  build("\"Viens ici,\" puis il part.");
  EXPECT_EQ(pauses(), (std::vector<int32_t>{50, 400}));
  // An exclamation and an insistent question take a window of 8; a plain
  // question keeps none.
  for (const char* text : {"Viens ici !", "Tu viens ??"}) {
    build(text);
    EXPECT_EQ(phrase_field("wind_size"), (std::vector<int32_t>{8})) << text;
  }
  build("Tu viens ?");
  EXPECT_EQ(phrase_field("wind_size"), (std::vector<int32_t>{0}));
}

TEST_F(FrenchPhrases, BadInputLeavesNoEmptyPhrase) {
  for (const char* text : {"?", ",,, oui ,,, non.", "\"Il dit, oui, non.", "Et, ou, mais, donc ?",
                           "Un, deux, trois, quatre, cinq, six, sept, huit, neuf, dix."}) {
    build(text);
    for (uint32_t p : chart_tokens("inton_phr")) EXPECT_FALSE(tokens_over(p, "word").empty()) << text;
  }
}

TEST_F(FrenchPhrases, CanadianFrenchKeepsTheDefaultTonesWhereFranceChangesThem) {
  // A semicolon keeps its pause but not France's tones; a wh-question
  // only its type; the phrase before a tag keeps its own ending.
  EXPECT_EQ((phrases("Il pleut ; je reste.", true)), "[il pleut] ;/none/l/lb");
  EXPECT_EQ((phrases("Et pourquoi pas ?", true)), "[et pourquoi pas] wh?/none/l/lb");
  EXPECT_EQ((phrases("Tu viens, tu vois, on mange.", true)),
            "[tu viens] ,/none/h/hb [tu vois] ,/none/l/hb [on mange] ./none/l/lb");
}

}  // namespace
}  // namespace phrasing_test
