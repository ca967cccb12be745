// The Portuguese word stage on prepared charts: words' letters on the
// input stream with a word token over each (and the categories a test
// gives them), then the morph breaker, the dictionaries or the word loop,
// and the morphs, phones, accents and globals they leave read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/word_chart.h"

namespace word_stage_test {
namespace {

using Portuguese = program_test::Of<0x70000>;

// A word of a chart: its letters (UTF-8) and the word-stream values a test
// gives it ("category=verb cat2=det"; blank-separated field=value pairs).
struct Word {
  std::string letters;
  std::string marks = "";
};

class WordStage : public program_test::WordChart {
 protected:
  WordStage() : WordChart(Portuguese::kDialect) {}

  void lay(const std::vector<Word>& words) {
    std::vector<program_test::LaidWord> laid;
    for (const Word& w : words) laid.push_back({w.letters, ""});
    lay_words(laid);
    for (std::size_t w = 0; w < words.size(); ++w) {
      std::istringstream marks(words[w].marks);
      for (std::string pair; marks >> pair;) {
        const std::size_t eq = pair.find('=');
        set_word(static_cast<int>(w), pair.substr(0, eq).c_str(), pair.substr(eq + 1).c_str());
      }
    }
  }

  // The breaker over word w: cell 2 holds the root's end after it.
  int32_t break_word(int w = 0) {
    return run_quietly("break_into_morphs", ptr_cell(0, start(w)), ptr_cell(1, start(w)), ptr_cell(2, end(w)),
                       ptr_cell(3, end(w)));
  }
  // The morphs, "name:letters" each, blank-separated.
  std::string morphs() const {
    std::string out;
    for (uint32_t m : chart_tokens("morph")) {
      std::string letters;
      for (uint32_t t : tokens_over(m, "inp")) letters += token_value(t, "inp", "name");
      out += (out.empty() ? "" : " ") + token_value(m, "morph", "name") + ":" + letters;
    }
    return out;
  }
  // The accents the letters carry: "k:acute" for each accented letter k
  // (counted from the text's start), blank-separated.
  std::string accents() const {
    std::string out;
    const int n = static_cast<int>(letters().size());
    for (int k = 0; k < n; ++k) {
      const int v = inp_field(k, "accent");
      if (v == value("inp", "accent", "none")) continue;
      out += (out.empty() ? "" : " ") + std::to_string(k) + ":" +
             streams()[stream("inp")].fields[rvm::field_number(manifest(), "inp", "accent")].value_names[v];
    }
    return out;
  }
  // The phone right after the dictionary's stress mark, or "" for none.
  std::string stressed_phone() const {
    const uint32_t at = ptr("dict_stress_pos");
    if (at == 0) return "";
    for (uint32_t p : chart_tokens("phone"))
      if (rvm::tok_left(p) == at) return token_value(p, "phone", "name");
    return "?";
  }
  // Words on a fresh instance.
  void fresh(const std::vector<Word>& words) {
    WordChart::fresh();
    lay(words);
  }
};

// The cases of one word: its morphs, the phones the suffix rules and the
// dictionaries gave it, the root's end (characters before it) and the
// accents it got back.
struct Case {
  const char* word;
  const char* morphs;
  const char* phones;
  int root_end;
  const char* accents;
};

TEST_F(WordStage, SuffixesComeOffTheEndWithTheirPhones) {
  const Case cases[] = {
      // The adverb ending, its root's antepenultimate accent given back:
      // by the root's ending (-ica, -ia) or by the stem lists.
      {"praticamente", "root:pratica suf:mente", "m e~ C i", 7, "2:acute"},
      {"necessariamente", "root:necessaria suf:mente", "m e~ C i", 10, "6:acute"},
      {"rapidamente", "root:rapida suf:mente", "m e~ C i", 6, "1:acute"},
      {"comodamente", "root:comoda suf:mente", "m e~ C i", 6, "1:circ"},
      {"candidamente", "root:candida suf:mente", "m e~ C i", 7, "1:circ"},
      // A root with fewer than three vowels, or not listed, gets none.
      {"friamente", "root:fria suf:mente", "m e~ C i", 4, ""},
      {"decididamente", "root:decidida suf:mente", "m e~ C i", 8, ""},
      // The ending with fewer than two letters, or no vowel, before it.
      {"mente", "root:mente", "", 5, ""},
      {"xmente", "root:xmente", "", 6, ""},
      {"brmente", "root:brmente", "", 7, ""},
      // Plurals: es after r or z and a vowel, else the s alone.
      {"flores", "root:flor suf:es", "i s", 4, ""},
      {"vezes", "root:vez suf:es", "i s", 3, ""},
      {"meses", "root:mese suf:s", "s", 4, ""},
      {"casas", "root:casa suf:s", "s", 4, ""},
      {"res", "root:re suf:s", "s", 2, ""},
      // Diminutives: the final accent a root of two syllables ending in o
      // or a gets back; one of one syllable only when listed (só, not bo).
      {"avozinha", "root:avo suf:zinha", "z i~ N a", 3, "2:acute"},
      {"sozinho", "root:so suf:zinho", "z i~ N u", 2, "1:acute"},
      {"bozinho", "root:bo suf:zinho", "z i~ N u", 2, ""},
      // The root dictionary gives cafe back its open e: no restored
      // accent reaches a root in e.
      {"cafezinho", "root:cafe suf:zinho", "k a f E z i~ N u", 4, ""},
      {"vizinho", "root:vi suf:zinho", "z i~ N u", 2, ""},
      // A root that keeps no final accent may get back its antepenultimate
      // one (árvore).
      {"arvorezinha", "root:arvore suf:zinha", "z i~ N a", 6, "0:acute"},
      // Fewer than two letters before the ending: it stays in the root.
      {"zinho", "root:zinho", "", 5, ""},
      {"xzinho", "root:xzinho", "", 6, ""},
      // A plural diminutive: the plural first, then the diminutive.
      {"cafezinhos", "root:cafe suf:zinho suf:s", "k a f E z i~ N u s", 4, ""},
      // Nothing to strip: one root over the whole word.
      {"casa", "root:casa", "", 4, ""},
  };
  for (const Case& c : cases) {
    fresh({{c.word}});
    EXPECT_EQ(break_word(), pvv::kRuleSucceeded) << c.word;
    EXPECT_EQ(morphs(), c.morphs) << c.word;
    EXPECT_EQ(phone_text(), c.phones) << c.word;
    EXPECT_EQ(chars_before(2), c.root_end) << c.word;
    EXPECT_EQ(accents(), c.accents) << c.word;
  }
}

TEST_F(WordStage, TheSuffixRulesCountWhatTheySplitAndWhichAccentCameBack) {
  fresh({{"rapidamente"}});
  break_word();
  EXPECT_EQ(global("suffix_stripped"), 1);
  EXPECT_EQ(global("stressed_suffix"), 1);
  EXPECT_EQ(global("restored_accent_pos"), global("stress_pos_antepenult"));
  fresh({{"avozinhas"}});
  break_word();
  EXPECT_EQ(morphs(), "root:avo suf:zinha suf:s");
  EXPECT_EQ(global("suffix_stripped"), 2);
  EXPECT_EQ(global("restored_accent_pos"), global("stress_pos_final"));
  // The plural carries no stress of its own.
  fresh({{"casas"}});
  break_word();
  EXPECT_EQ(global("suffix_stripped"), 1);
  EXPECT_EQ(global("stressed_suffix"), 0);
  EXPECT_EQ(global("restored_accent_pos"), 0);
}

TEST_F(WordStage, DictionaryWordsAndRootsHaveTheirPhonesAndStressedVowel) {
  const struct {
    const char* word;
    const char* morphs;
    const char* phones;
    const char* stressed;
  } cases[] = {
      {"software", "root:software", "s c f t w E R", "c"},
      {"internet", "root:internet", "i~ t e R n E t", "E"},
      {"site", "root:site", "s a y t i", "a"},
      // Found whole, a root is not stripped of its final s.
      {"jeans", "root:jeans", "J i~ s", "i~"},
      // A root found again after its plural or the adverb ending.
      {"sites", "root:site suf:s", "s a y t i s", "a"},
      {"gratuitamente", "root:gratuita suf:mente", "g r a t u y t a m e~ C i", "u"},
      {"muitos", "root:muito suf:s", "m u~ Y t u s", "u~"},
  };
  for (const auto& c : cases) {
    fresh({{c.word}});
    EXPECT_EQ(break_word(), pvv::kRuleSucceeded) << c.word;
    EXPECT_EQ(morphs(), c.morphs) << c.word;
    EXPECT_EQ(phone_text(), c.phones) << c.word;
    EXPECT_EQ(stressed_phone(), c.stressed) << c.word;
    EXPECT_EQ(global("dict_pron"), 1) << c.word;
  }
  // A word no dictionary has: no phones, no mark, no stress.
  fresh({{"casa"}});
  EXPECT_EQ(run_quietly("por_words", ptr_cell(0, start(0)), ptr_cell(1, end(0))), pvv::kRuleFailed);
  EXPECT_EQ(run_quietly("por_roots", ptr_cell(0, start(0)), ptr_cell(1, end(0)), ptr_cell(2, end(0))),
            pvv::kRuleFailed);
  EXPECT_EQ(morphs(), "");
  EXPECT_EQ(phone_text(), "");
  EXPECT_EQ(global("dict_pron"), 0);
  EXPECT_EQ(ptr("dict_stress_pos"), 0u);
}

// The way back from a spelled user entry: the word dictionary, then the
// roots; a spelling neither has is left to the letter rules.
TEST_F(WordStage, ASpelledUserEntryIsLookedUpInBothDictionaries) {
  const struct {
    const char* word;
    int32_t result;
    const char* phones;
  } cases[] = {
      {"software", pvv::kRuleSucceeded, "s c f t w E R"},
      {"site", pvv::kRuleSucceeded, "s a y t i"},
      {"casa", pvv::kRuleFailed, ""},
  };
  for (const auto& c : cases) {
    fresh({{c.word}});
    EXPECT_EQ(run_quietly("internal_dict_lookup", ptr_cell(0, start(0)), ptr_cell(1, end(0))), c.result) << c.word;
    EXPECT_EQ(phone_text(), c.phones) << c.word;
  }
}

TEST_F(WordStage, AWordAlreadyAnalysedOrGivenPhoneticallyIsLeftAlone) {
  // A root morph already over the word: its phones are given.
  fresh({{"casa"}});
  insert("morph", start(0), end(0), {static_cast<uint8_t>(value("morph", "name", "root"))});
  EXPECT_EQ(break_word(), pvv::kRuleSucceeded);
  EXPECT_EQ(morphs(), "root:casa");
  EXPECT_EQ(global("dict_pron"), 1);
  // A phonetic block: no morphs and no phones, even for a dictionary
  // word or a plural.
  for (const char* w : {"sites", "flores"}) {
    fresh({{w}});
    set_global("spr_word", 1);
    EXPECT_EQ(break_word(), pvv::kRuleSucceeded) << w;
    EXPECT_EQ(morphs(), "") << w;
    EXPECT_EQ(phone_text(), "") << w;
  }
}

TEST_F(WordStage, HomographRootsTakeTheReadingTheirContextGives) {
  const struct {
    std::vector<Word> words;
    int at;  // the homograph's place among the words
    const char* phones;
  } cases[] = {
      // At a sentence's start, and with no category yet: the noun.
      {{{"gosto"}}, 0, "g o s t u"},
      {{{"gosto", "category=verb"}}, 0, "g c s t u"},
      {{{"gosto", "category=nounadj"}}, 0, "g o s t u"},
      // A subject pronoun before it makes it the verb.
      {{{"eu", "subcat=subj"}, {"gosto"}}, 1, "g c s t u"},
      // An open category: the noun after a determiner, else the verb.
      {{{"o", "cat2=det"}, {"jogo", "category=noun_verb"}}, 1, "Z o g u"},
      {{{"ele", "category=adv"}, {"jogo", "category=noun_verb"}}, 1, "Z c g u"},
      // colher's verb has the close e, its noun the open one.
      {{{"colher"}}, 0, "k o ly E R"},
      {{{"colher", "category=verb"}}, 0, "k o ly e R"},
      // travesso: the naughty one, unless it lies across something.
      {{{"travesso"}}, 0, "t r a v e s u"},
      {{{"travesso"}, {"ao"}, {"eixo"}}, 0, "t r a v E s u"},
      {{{"travesso"}, {"ao"}, {"Rio", "subcat=prop_name"}}, 0, "t r a v e s u"},
      {{{"em", "category=prep"}, {"eixo", "category=nounadj"}, {"travesso"}}, 2, "t r a v E s u"},
      {{{"de", "category=prep"}, {"eixo", "category=nounadj"}, {"travesso"}}, 2, "t r a v e s u"},
  };
  for (const auto& c : cases) {
    fresh(c.words);
    const uint32_t next = c.at + 1 < static_cast<int>(c.words.size()) ? start(c.at + 1) : end(c.at);
    const std::string what = c.words[static_cast<std::size_t>(c.at)].letters + " of " + std::to_string(c.words.size());
    EXPECT_EQ(run_quietly("por_roots", ptr_cell(0, start(c.at)), ptr_cell(1, end(c.at)), ptr_cell(2, next)),
              pvv::kRuleSucceeded)
        << what;
    EXPECT_EQ(phone_text(), c.phones) << what;
  }
}

TEST_F(WordStage, TheNounOrAdjectiveTestReadsTheWordsBefore) {
  const struct {
    std::vector<Word> before;
    bool noun;
  } cases[] = {
      {{{"o", "cat2=det"}}, true},
      {{{"de", "category=prep"}}, true},
      {{{"seu", "subcat=poss"}}, true},
      {{{"dois", "subcat=num"}}, true},
      {{{"come", "category=verb"}}, true},
      // A copula right before it: the adjective.
      {{{"é", "subcat=ser"}}, false},
      {{{"está", "subcat=estar"}}, false},
      // A copula further left, before any word that opens a noun phrase,
      // still makes it the adjective; a determiner right before wins.
      {{{"é", "subcat=ser"}, {"muito", "category=adv"}}, false},
      {{{"é", "subcat=ser"}, {"fica", "category=verb"}}, false},
      {{{"é", "subcat=ser"}, {"o", "cat2=det"}}, true},
      // A noun before it, or nothing: no noun reading.
      {{{"casa", "category=nounadj"}}, false},
      {{}, false},
  };
  for (const auto& c : cases) {
    std::vector<Word> words = c.before;
    words.push_back({"travesso"});
    fresh(words);
    const int w = static_cast<int>(words.size()) - 1;
    EXPECT_EQ(run_quietly("disambiguate_noun_from_adj", ptr_cell(0, start(w))),
              c.noun ? pvv::kRuleSucceeded : pvv::kRuleFailed)
        << words.size() << " " << (c.before.empty() ? "" : c.before.back().letters);
  }
}

TEST_F(WordStage, TheWordLoopRunsEveryWordOnceAndFlagsAPhoneticBlock) {
  // A phonetic block gets no morph from the breaker; the words around it
  // get their roots, so the flag is down again after the block.
  fresh({{"casas"}, {"`[kaza]"}, {"sites"}});
  const uint32_t first = rvm::chart(in_)->start_mark;
  EXPECT_EQ(run_quietly("word_level_rules", ptr_cell(0, first), ptr_cell(1, end(2))), pvv::kRuleSucceeded);
  EXPECT_EQ(morphs(), "root:casa suf:s root:site suf:s");
  EXPECT_EQ(global("spr_word"), 0);
  // The window's start moves on to its end, so no word is read twice.
  EXPECT_EQ(pvv::load<uint32_t>(cells_, 4), end(2));
  // A window with no word in it runs nothing and still moves on.
  fresh({{"casas"}});
  EXPECT_EQ(run_quietly("word_level_rules", ptr_cell(0, end(0)), ptr_cell(1, end(0))), pvv::kRuleSucceeded);
  EXPECT_EQ(morphs(), "");
}

TEST_F(WordStage, NoPrefixIsEverSplitOff) {
  fresh({{"reescrever"}});
  for (const char* rule : {"strip_nonlex_prefix", "strip_prod_prefix", "strip_other_prefix"})
    EXPECT_EQ(run_quietly(rule, ptr_cell(0, start(0)), ptr_cell(1, start(0)), ptr_cell(2, end(0)), ptr_cell(3, end(0))),
              pvv::kRuleFailed)
        << rule;
  EXPECT_EQ(morphs(), "");
}

TEST_F(WordStage, TheWordsStepsRunInTheirOrder) {
  // Through the word loop: the suffix's phones after the root's, the
  // suffix's stress beside the root's restored accent (secondary in a long
  // word), a dictionary word's stress and its phones adjusted as any
  // word's (the epenthetic i after the t of software, and its affricate).
  const struct {
    const char* word;
    const char* syllables;
  } cases[] = {
      {"rapidamente", ",Ra.pi.da.'me~.Ci"},
      {"software", "'scf.Ci.wER"},
      {"internet", "i~.teR.'nEt"},
      {"sites", "'say.Cis"},
      {"flores", "'flo.ris"},
      // A dictionary word keeps its vowels: the noun gosto is not lowered.
      {"gosto", "'gos.tu"},
      // A dictionary root before a stressed suffix keeps its stress as
      // the word's secondary one: one primary stress a word.
      {"gratuitamente", "gra.,tuy.ta.'me~.Ci"},
      {"cafezinho", "ka.,fE.'zi~.Nu"},
      // The coda l is a consonant, so the stressed e or o before it opens
      // and its syllable closes on it.
      {"papel", "pa.'pEL"},
      {"anel", "a.'nEL"},
      {"farol", "fa.'rcL"},
      {"futebol", "fu.te.'bcL"},
      {"alto", "'aL.tu"},
      {"real", "Re.'aL"},
      // The noun olho keeps its close o, its plural opens it.
      {"olho", "'o.lyu"},
      {"olhos", "'c.lyus"},
      {"jogos", "'Zc.gus"},
      // A hiatus, not a diphthong: two syllables, the i stressed.
      {"raiz", "Ra.'is"},
      // A verb in -uir keeps its u a vowel before the ir, stressed or
      // not (constru-i-rá, not constr-wi-rá); an unstressed u before
      // another vowel glides (mútuo, distribuição).
      {"construir", "ko~s.tru.'ir"},
      {"construirá", ",ko~s.tru.i.'ra"},
      {"incluiria", ",i~.klu.i.'ri.a"},
      {"distribuiremos", ",Jis.tri.bu.i.'re.mus"},
      {"mútuo", "'mu.twu"},
      {"distribuição", ",Jis.tri.bwi.'sa~W"},
      // Everyday roots whose stressed e the ending rules would read the
      // other way: velho against conselho's close -elho, dez against
      // talvez's -ez, primavera's open -era; the plural keeps the root's.
      {"velho", "'vE.lyu"},
      {"velhos", "'vE.lyus"},
      {"conselho", "ko~.'se.lyu"},
      {"dez", "'dEs"},
      {"primavera", "pri.ma.'vE.ra"},
      // The w of gu and qu opens its syllable with the stop, so no
      // epenthetic i comes between them.
      {"água", "'a.gwa"},
      {"linguagem", "li~.'gwa.Ze~"},
      {"aguardar", "a.gwar.'dar"},
      // The u of gu and qu before e or i is silent but in the listed
      // words, which say it (with their plurals, -mente adverbs and the
      // older spelling's trema): quente and guerra keep it silent.
      {"quente", "'ke~.Ci"},
      {"guerra", "'gE.Ra"},
      {"cinquenta", "si~.'kwe~.ta"},
      {"frequentes", "fre.'kwe~.Cis"},
      {"tranquilamente", "tra~.,kwi.la.'me~.Ci"},
      {"lingüiça", "li~.'gwi.sa"},
      // The trema says the u wherever it is written, listed word or not:
      // before i and before a final -em it once fell silent.
      {"agüir", "a.'gwir"},
      {"argüir", "ar.'gwir"},
      {"argüem", "'ar.gwe~"},
      {"agüentar", "a.gwe~.'tar"},
      {"freqüente", "fre.'kwe~.Ci"},
      {"aguentou", "a.gwe~.'tow"},
      // quatorze's u is silent before its a.
      {"quatorze", "ka.'tor.zi"},
      // The x of máximo is s, as próximo's (a root now: its letter context
      // began no word but the held-out one), with its plural.
      {"máximo", "'ma.si.mu"},
      {"máximas", "'ma.si.mas"},
      {"próximo", "'prc.si.mu"},
      // Everyday roots whose stressed e or o the ending rules would read
      // the other way: preço and gelo close among the two-syllable roots
      // that open it, amarelo open, roxo and hoje close.
      {"preço", "'pre.su"},
      {"gelo", "'Ze.lu"},
      {"amarelo", "a.ma.'rE.lu"},
      {"roxo", "'Ro.Su"},
      {"hoje", "'o.Zi"},
  };
  for (const auto& c : cases) {
    fresh({{c.word}});
    EXPECT_EQ(run_quietly("word_level_rules", ptr_cell(0, rvm::chart(in_)->start_mark), ptr_cell(1, end(0))),
              pvv::kRuleSucceeded)
        << c.word;
    EXPECT_EQ(syllables(), c.syllables) << c.word;
  }
}

TEST_F(WordStage, APhoneticWordGetsNoPhoneAdjustment) {
  for (const int16_t phonetic : {0, 1}) {
    WordChart::fresh();
    lay_words({{"tipo", "t i p u"}});
    set_global("user_phon_word", phonetic);
    EXPECT_EQ(run_quietly("adjust_phones", ptr_cell(0, start(0)), ptr_cell(1, 0), ptr_cell(2, end(0)),
                          ptr_cell(3, end(0))),
              pvv::kRuleSucceeded);
    EXPECT_EQ(phones(), phonetic == 1 ? "t i p u" : "C i p u") << phonetic;
  }
}

}  // namespace
}  // namespace word_stage_test
