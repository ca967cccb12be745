// The US English letter rules over words laid on the chart as the letter
// stage lays them: the word's letters on inp, a root morph over each of its
// parts, and the current letter between letter_start and letter_end. A
// small walk of the test's own plays the stage's part: left to right over
// the letters of each root, the rule of each letter that has one, on after
// the letters the rule consumed.
#include <string>
#include <tuple>
#include <vector>

#include "tests/Engine/Languages/enus61/us_english.h"

namespace {

class Letters : public enus61_test::Program {
 protected:
  // Lays the parts of a word ("in|tern" two morphs) and a blank after it;
  // every part is a root morph.
  void lay(const std::string& word) {
    std::string letters;
    std::vector<std::pair<int, int>> parts;
    int from = 0;
    for (char c : word + "|") {
      if (c != '|') {
        letters += c;
        continue;
      }
      parts.emplace_back(from, static_cast<int>(letters.size()));
      from = static_cast<int>(letters.size());
    }
    insert_text(ptr("chart_start"), ptr("input_end"), (letters + " ").c_str());
    const auto root = static_cast<uint8_t>(value("morph", "name", "root"));
    for (auto [a, b] : parts) insert("morph", mark_after("inp", a), mark_after("inp", b), {root});
    parts_ = parts;
    letters_ = letters;
    set_ptr("word_end", mark_after("inp", static_cast<int>(letters.size())));
  }
  // Points the root variables at part p, the letter variables at letter k.
  void at_root(int p) {
    set_ptr("root_start", mark_after("inp", parts_[p].first));
    set_ptr("root_end", mark_after("inp", parts_[p].second));
  }
  void at_letter(int k) {
    set_ptr("letter_start", mark_after("inp", k));
    set_ptr("letter_end", mark_after("inp", k + 1));
  }
  // Runs the rule of letter k (in root p) as the stage calls it.
  int32_t run_letter(int p, int k) {
    at_root(p);
    at_letter(k);
    return run((std::string(1, letters_[static_cast<std::size_t>(k)]) + "_rules").c_str());
  }
  // The letters the last rule consumed after its own.
  int consumed() const {
    for (int k = 0; k <= static_cast<int>(letters_.size()); ++k)
      if (mark_after("inp", k) == ptr("letter_end")) return k;
    return -1;
  }
  // The walk: every letter of the rules under test, each root in turn.
  void walk(const std::string& rules) {
    for (int p = 0; p < static_cast<int>(parts_.size()); ++p) {
      for (int k = parts_[p].first; k < parts_[p].second;) {
        if (rules.find(letters_[static_cast<std::size_t>(k)]) == std::string::npos) {
          ++k;
          continue;
        }
        run_letter(p, k);
        const int next = consumed();
        k = next > k ? next : k + 1;
      }
    }
  }
  // The phones of the chart, by name, blank-separated.
  std::string phones() const {
    std::string out;
    for (int32_t v : names("phone")) {
      if (!out.empty()) out += ' ';
      out += enus61::kStreamTable[stream("phone")].fields[0].value_names[v];
    }
    return out;
  }

  // A new instance with an empty chart.
  void fresh() {
    TearDown();
    SetUp();
  }

  struct Word {
    const char* word;
    const char* phones;
    int16_t origin = 0;  // origin_class after the walk
    int16_t start = 0;   // origin_class before it
  };
  // Walks each word with the rules of the letters given, on a fresh chart.
  void expect_words(const char* rules, std::initializer_list<Word> words) {
    for (const Word& w : words) {
      fresh();
      lay(w.word);
      set_global("origin_class", w.start);
      walk(rules);
      EXPECT_EQ(phones(), w.phones) << w.word;
      EXPECT_EQ(global("origin_class"), w.origin) << w.word;
    }
  }

  std::vector<std::pair<int, int>> parts_;
  std::string letters_;
};

// ---------------------------------------------------------------------------
// The shared tests.

TEST_F(Letters, APhoneIsInsertedOnlyOnceTheCurrentLetterHasOneInsideItsMorph) {
  lay("ab|c");
  at_root(0);
  at_letter(1);
  EXPECT_EQ(run("phone_inserted"), 94) << "nothing inserted yet";
  // A phone of the next morph does not count: the test stays in the morph.
  set_ptr("letter_start", mark_after("inp", 2));
  set_ptr("letter_end", mark_after("inp", 3));
  ASSERT_EQ(run("h_rules"), 0);  // a c before the h: silent, nothing inserted
  insert("phone", mark_after("inp", 2), mark_after("inp", 3), {static_cast<uint8_t>(value("phone", "name", "k"))});
  at_letter(1);
  EXPECT_EQ(run("phone_inserted"), 94) << "the phone lies in the next morph";
  insert("phone", mark_after("inp", 1), mark_after("inp", 2), {static_cast<uint8_t>(value("phone", "name", "b"))});
  EXPECT_EQ(run("phone_inserted"), 0);
}

TEST_F(Letters, ALexicalPrefixIsLookedUpInTheSetItsFirstTwoLettersChoose) {
  struct Case {
    const char* span;
    int32_t result;
  };
  // The sets hold whole roots that begin with a lexical prefix: a bare
  // prefix is no root, and "re..." spans are asked only of their own set.
  // A root is listed as the span the suffix cuts leave (protec of
  // protection, rejec of rejection); a short re- span that would keep the
  // re- strip off other words (rela: relay, relation) is not.
  for (const Case& c : {Case{"become", 0}, Case{"enrich", 0}, Case{"along", 0}, Case{"respond", 0}, Case{"protec", 0},
                        Case{"rejec", 0}, Case{"rela", 94}, Case{"be", 94}, Case{"under", 94}, Case{"re", 94},
                        Case{"in", 94}, Case{"intern", 94}, Case{"e", 94}, Case{"sing", 94}}) {
    SCOPED_TRACE(c.span);
    fresh();
    lay(c.span);
    set_global("lex_prefix_found", 0);
    const uint32_t first = ptr_cell(0, mark_after("inp", 0)), last = ptr_cell(1, mark_after("inp", static_cast<int>(std::string(c.span).size())));
    EXPECT_EQ(run("has_lex_prefix", first, last), c.result);
    EXPECT_EQ(global("lex_prefix_found"), c.result == 0 ? 1 : 0);
  }
  // Once the word has a prefix, any span is one.
  set_global("lex_prefix_found", 1);
  const uint32_t first = ptr_cell(0, mark_after("inp", 0)), last = ptr_cell(1, mark_after("inp", 4));
  EXPECT_EQ(run("has_lex_prefix", first, last), 0);
}

// ---------------------------------------------------------------------------
// The consonants.

TEST_F(Letters, HIsSilentInDigraphsClustersAndAtTheEndOfAMorph) {
  expect_words("h", {
                        {"hat", "h"},         // a morph-initial h before a vowel
                        {"ahead", "h"},       // after a vowel
                        {"abhor", "h"},       // after a consonant after a vowel
                        {"shop", ""},         // the second letter of sh, ch, th, ph
                        {"chin", ""},
                        {"thin", ""},
                        {"graph", ""},
                        {"ankh", ""},         // inside a consonant cluster
                        {"rhyme", ""},        // after a morph-initial consonant
                        {"ghost", ""},
                        {"bah", ""},          // the end of the morph
                        {"needham", "h"},     // -ham after a consonant keeps its h
                        {"donaghey", ""},     // a final -ey after a consonant does not
                        {"hydro", "h"},       // hy: the h is spoken, the y keeps its own vowel
                        {"un|hy", "h"},       // after a consonant of the morph before
                        {"loop|hole", "h"},   // nor a digraph or cluster that the morph before ends in
                        {"out|house", "h"},
                        {"bell|hop", "h"},
                        {"crack|head", "h"},
                    });
}

// The one letter that a morph-initial h takes with it spells what no
// English word begins with (q), so the pair is reached only so.
TEST_F(Letters, AMorphInitialHTakesItsOneLetterContextWithIt) {
  lay("hqer");
  ASSERT_EQ(run_letter(0, 0), 0);
  EXPECT_EQ(consumed(), 2);
  EXPECT_EQ(phones(), "Y") << "one phone stands for both letters";
  EXPECT_EQ(global("origin_class"), 6);
}

TEST_F(Letters, NBeforeGIsTheVelarNasalOnlyInItsContexts) {
  expect_words("n", {
                        {"sing", "G"},            // g ends the morph
                        {"singing", "n G"},       // -ngi- inside a morph is not (engine, angina)
                        {"tungsten", "G n"},      // g, s and one more letter
                        {"length", "G"},          // before t (strength, -ington)
                        {"pilkington", "G n"},
                        {"songs", "G"},           // s and anything after it (the -s is split off first)
                        {"finger", "n"},          // -er at the end is not (singer loses it first)
                        {"langen|berg", "G n"},   // -en ending a first part is (Langenberg)
                        {"kingman", "G n"},       // -man at the end of a name (Dingman, Springman)
                        {"sing|le", "G"},         // the g ends its morph
                        {"angel", "n"},           // any other g
                        {"range", "n"},
                        {"ran", "n"},
                        {"in", "n"},              // nothing but the blank after it
                    });
}

TEST_F(Letters, NTakesTheGOnlyWhenItGetsTheVelarNasal) {
  lay("sing");
  ASSERT_EQ(run_letter(0, 2), 0);
  EXPECT_EQ(consumed(), 4);
  fresh();
  lay("angel");
  ASSERT_EQ(run_letter(0, 1), 0);
  EXPECT_EQ(consumed(), 2) << "the g is left to its own rule";
}

TEST_F(Letters, XIsZAtTheStartOfAMorphAndKsOrKShElsewhere) {
  expect_words("nx", {
                         {"xylophone", "z n", 6},  // xy then l: Greek-looking
                         {"xyst", "z", 6},
                         {"xu", "z", 6},           // u not followed by x
                         {"xuc", "z", 6},
                         {"xux", "z k s"},         // u then x: the plain initial z
                         {"xerox", "z k s"},       // the plain initial z; k s inside
                         {"box", "k s"},
                         {"maxx", "k s"},          // xx: one k s for both
                         {"excavate", "k s"},      // the c after it is its own letter
                         {"anxious", "n k S x"},   // x i o u before s
                         {"complexion", "k S x n"},// x i o before n
                         {"sexual", "k S x"},      // x u before a
                         {"sex|ual", "k s"},       // but not with the u of the next morph
                         {"xiou|s", "z"},          // at the start of a morph no ending counts
                         {"t|xc", "z"},            // x begins its morph, whatever stands before it
                         {"txx", "k s"},           // no vowel before: k s, with the second x
                     });
}

TEST_F(Letters, XTakesTheLettersOfItsEndingButNotTheContext) {
  struct Case {
    const char* word;
    int x, after;
  };
  for (const Case& c : {Case{"anxious", 2, 6}, Case{"complexion", 6, 9}, Case{"sexual", 2, 4}, Case{"maxx", 2, 4},
                        Case{"excel", 1, 2} /* the c is its own letter */, Case{"box", 2, 3}}) {
    fresh();
    lay(c.word);
    ASSERT_EQ(run_letter(0, c.x), 0) << c.word;
    EXPECT_EQ(consumed(), c.after) << c.word;
  }
}

// ---------------------------------------------------------------------------
// i.

TEST_F(Letters, IFollowsItsRootExceptionsAndItsContexts) {
  expect_words("i", {
                        {"climb", "Y"},         // whole-root exceptions
                        {"title", "Y"},
                        {"idea", "Y"},
                        {"item", "Y"},
                        {"sub|title", "Y"},     // a listed root after a prefix
                        {"ski", "i"},
                        {"nishi", "i i"},       // each i of a listed root, against the open syllable
                        {"intrigue", "I i"},    // the -igue ending gives the second i alone
                        {"give", "I"},
                        {"city", "I"},
                        {"prison", "I"},        // listed against the open syllable (prisoner)
                        {"siphon", "Y"},        // and against the short i before ph
                        {"ion|ic", "Y I"},     // the root ion, not the ending
                        {"childr|en", "I"},     // the root the ending leaves of children
                        {"chisel", "I"},        // listed against the open syllable
                        {"mildew", "I"},        // listed against the i of mild
                        {"dissect", "Y"},       // listed against the short i before two consonants
                        {"stifl|ing", "Y I"},   // the root the ending leaves of stifling
                        {"define", "Y"},        // listed against the short i before n and a final e
                        {"migrant", "Y"},       // listed against the short i before a consonant and r
                        {"bicep", "Y"},
                        {"opine", "Y"},         // listed against -ine after a vowel
                        {"mickey", "I"},        // listed against mic- at the start
                        {"marine", "i"},        // -ine after a vowel in the morph
                        {"moon|shine", "Y"},    // but not in the second part of a compound
                        {"hotline", "Y"},       // nor in a compound left whole, listed
                        {"alpine", "Y"},
                        {"enviro", "Y"},        // listed against the default
                        {"giant", "Y"},         // a vowel and an ending after the i
                        {"lion", "Y"},          // a final -Vn after one or two first consonants
                        {"brian", "Y"},
                        {"dion", "i"},          // not after a first d
                        {"limit", "I I"},       // a first consonant, i, a consonant and i: short
                        {"final", "Y"},         // with an a after the consonant: a strong i
                        {"media", "i"},         // a final -dia
                        {"police", "i"},        // two letters on each side
                        {"casino", "i"},        // -ino at the end
                        {"serpico", "i"},       // and -ico
                        {"zuniga", "i"},        // -iga after consonants after a vowel
                        {"frida", "i"},         // -ida and -ita at the end, before the strong i
                        {"vita", "i"},
                        {"arrive", "Y"},        // a vowel and rr before, v and a final e after
                        {"de|sign|er", "Y"},    // es and al before, gn after
                        {"align", "Y"},
                        {"hi", "Y"},            // consonants and a final i
                        {"taxi", "i"},          // any other final i
                        {"high", "Y"},          // igh: one vowel for the three letters
                        {"pig|headed", "I"},    // but not a g|h across two morphs
                        {"micro", "Y"},         // mic- at the start
                        {"pill", "I"},
                        {"bird", "R"},          // a run of r
                        {"possible", "b x l"},  // -ible
                        {"fish", "I"},          // nothing applies: the default
                        {"in|it", "I I"},       // each i in its own morph
                    });
}

// The run of r case takes the r's with the i only when it holds: before a
// vowel the r's are left to their own rule, which speaks them.
TEST_F(Letters, ARunOfRBeforeAVowelIsLeftToTheRRule) {
  expect_words("ir", {
                         {"irritate", "I r r I"},
                         {"iris", "I r I"},
                         {"mirror", "I r r r"},
                         {"stir|ring", "R r I"},
                     });
}

TEST_F(Letters, IBeforeEIsOneFamily) {
  expect_words("i", {
                        {"pie", "Y"},      // final ie after consonants only
                        {"un|tie", "Y"},   // of its own morph
                        {"movie", "i"},    // any other final ie
                        {"series", "i"},   // whole roots
                        {"diet", "Y x"},
                        {"dies", "Y"},     // -ies that ends the word: the i alone
                        {"chief", "i"},    // ief
                        {"piece", "i"},    // after consonants only, before ce
                        {"lieb", "i"},     // or before a final b, n (Lieber, Wiener once -er goes)
                        {"wien", "i"},
                        {"view", "y u"},   // iew: the two phones for the three letters
                        {"adieu", "y u", 3},
                    });
}

TEST_F(Letters, TheWordsOriginDecidesBeforeTheContexts) {
  expect_words("i", {
                        {"bio", "Y", 6, 6},      // Greek-looking: long before a vowel,
                        {"bit", "i", 6, 6},      // front otherwise
                        {"machine", "i", 3, 3},  // French: front
                        {"rico", "i", 2, 2},     // Spanish before a consonant
                        {"tia", "i", 2, 2},      // and before a
                        {"tio", "I", 2, 2},      // before another vowel: the default
                    });
}


// ---------------------------------------------------------------------------
// a, and the strong-vowel test it asks.

TEST_F(Letters, AFollowsItsRootsOriginsAndContexts) {
  expect_words("a", {
                        {"father", "a"},     // whole roots
                        {"have", "A"},
                        {"chapel", "A"},     // the open syllables of listed roots:
                        {"un|ravel", "A"},   // short, also after a prefix,
                        {"staple", "e"},     // or long
                        {"data", "e a"},     // not listed: a listed root gives both its a's the phone
                        {"taco", "a", 2, 2},  // a Spanish word before a consonant
                        {"avocado", "A a", 2},  // -ado at the end marks it Spanish
                        {"quamme", "A"},     // three letters to the end: -amme keeps the a of cat,
                        {"reynaldo", "a"},   // -aldo has the a of father
                        {"predaceous", "e"},  // and -aceous the a of cake
                        {"cake", "e"},       // a strong a
                        {"nation", "e"},
                        {"baby", "e"},
                        {"table", "e"},
                        {"ball", "c"},       // -all, -alk, war
                        {"talk", "c"},
                        {"alder", "c"},      // ald with more of the morph after it
                        {"car", "a"},        // ar at the end or before a consonant
                        {"card", "a"},
                        {"calm", "a"},
                        {"marez", "a"},      // -arez, -anya, -ahoo: three letters to the end
                        {"yahoo", "a"},
                        {"day", "e"},        // ay and ai
                        {"rain", "e"},
                        {"bonsai", "Y"},
                        {"law", "c"},        // aw, and au
                        {"cause", "c"},
                        {"jaunt", "c"},      // au before nt and gh: the a of all
                        {"naught", "c"},
                        {"baum", "W"},       // but the au of cow in the listed roots
                        {"tauber", "W"},     // and before be and a final sch
                        {"rausch", "W"},
                        {"auschwitz", "c"},
                        {"faux", "o", 3},
                        // -aud after a vowel and consonants: the French o, the d
                        // taken with it
                        {"arnaud", "a o", 3},
                        // a final au is the au of cow, after r too (aura has the a of all)
                        {"tau", "W"},
                        {"frau", "W"},
                        {"aura", "c a"},
                        {"marry", "A"},      // -arry: the a of cat, said before r as in merry
                        {"navarro", "A a"},  // -arro at the end
                        {"blasko", "a"},     // -asko: Polish names
                        {"palazzo", "A a"},  // -azzo: Italian names
                        {"tabasco", "A A"},  // but not -asco
                        {"bazaar", "A a"},
                        {"sato", "a"},       // -ato after a consonant
                        {"maggio", "a"},     // -aggio after the first letter
                        {"bianco", "a"},     // -anco after a vowel
                        {"lazo", "a"},       // -azo: two letters to the end
                        {"miracle", "a"},    // -acle after a vowel: reduced when unstressed
                        {"cacle", "A"},      // but not after consonants only
                        {"baetz", "i"},      // ae before tz: the long e of algae,
                        {"aesthetic", "E"},  // before other consonants the short e
                        {"ghat", "a", 5},     // gha- at the start marks a loan
                        {"shadow", "A"},     // but sha- is English (shaft, shallow)
                        {"cat", "A"},        // nothing applies: the default
                    });
}

TEST_F(Letters, ATakesTheLettersOfItsDigraphs) {
  struct Case {
    const char* word;
    int a, after;
  };
  for (const Case& c : {Case{"day", 1, 3}, Case{"rain", 1, 3}, Case{"law", 1, 3}, Case{"cause", 1, 3},
                        Case{"cat", 1, 2}, Case{"awake", 0, 1},
                        // a final aye takes its silent e too; ay before more letters only the y.
                        Case{"kaye", 1, 4}, Case{"mayor", 1, 3},
                        // aa is one a of father; the h after an a is its own letter.
                        Case{"bazaar", 3, 5}, Case{"ahead", 0, 1}}) {
    fresh();
    lay(c.word);
    ASSERT_EQ(run_letter(0, c.a), 0) << c.word;
    EXPECT_EQ(consumed(), c.after) << c.word;
  }
}

TEST_F(Letters, OTakesTheLettersOfItsSpellings) {
  struct Case {
    const char* word;
    int o, after;
    const char* phones;
  };
  // wor- takes one r, and a second only when the letter after the first
  // is n: the r of worry and worrell is left to its own rule.
  for (const Case& c : {Case{"work", 1, 3, "R"}, Case{"worry", 1, 3, "R"}, Case{"worrell", 1, 3, "R"},
                        Case{"boat", 1, 3, "o"}, Case{"toe", 1, 3, "o"}, Case{"off", 0, 1, "c"},
                        Case{"schoen", 3, 5, "o"}, Case{"kohler", 1, 2, "o"},
                        // ou is the u of do where it ends the morph, the diphthong of
                        // out before its other letters.
                        Case{"bayou", 3, 5, "u"}, Case{"caribou", 5, 7, "u"}, Case{"out", 0, 2, "W"}}) {
    fresh();
    lay(c.word);
    ASSERT_EQ(run_letter(0, c.o), 0) << c.word;
    EXPECT_EQ(consumed(), c.after) << c.word;
    EXPECT_EQ(phones(), c.phones) << c.word;
  }
}

// -oux is the u of do for all three letters, the x silent, and marks the
// word French, whatever comes before it in the word (houx, le|roux); the
// u of do of -oup still finds its vowel in an earlier root (le|roup).
TEST_F(Letters, OuTakesAFinalXWhateverComesBefore) {
  for (auto [word, root, o, want, after, origin] :
       {std::tuple{"giroux", 0, 3, "u", 6, 3}, std::tuple{"houx", 0, 1, "u", 4, 3}, std::tuple{"le|roux", 1, 3, "u", 6, 3},
        std::tuple{"le|roup", 1, 3, "u", 5, 0}}) {
    fresh();
    lay(word);
    ASSERT_EQ(run_letter(root, o), 0) << word;
    EXPECT_EQ(phones(), want) << word;
    EXPECT_EQ(consumed(), after) << word;
    EXPECT_EQ(global("origin_class"), origin) << word;
  }
}

TEST_F(Letters, AAfterTheWPhoneOfTheMorphsStartBeforeRIsTheAOfAll) {
  for (const char* word : {"war", "swarm", "quart"}) {
    fresh();
    lay(word);
    const int a = static_cast<int>(std::string(word).find('a'));
    // The consonants before the a have their phones, w last.
    for (int k = 0; k < a; ++k) {
      const std::string phone = word[k] == 'q' ? "k" : word[k] == 'u' ? "w" : std::string(1, word[k]);
      insert("phone", mark_after("inp", k), mark_after("inp", k + 1),
             {static_cast<uint8_t>(value("phone", "name", phone.c_str()))});
    }
    ASSERT_EQ(run_letter(0, a), 0) << word;
    EXPECT_EQ(phones().substr(phones().size() - 1), "c") << word;
  }
  fresh();
  lay("car");
  insert("phone", mark_after("inp", 0), mark_after("inp", 1), {static_cast<uint8_t>(value("phone", "name", "k"))});
  ASSERT_EQ(run_letter(0, 1), 0);
  EXPECT_EQ(phones(), "k a") << "no w before: the a of car";
}

TEST_F(Letters, AVowelIsStrongBeforeTheEndingsOfAnOpenSyllable) {
  struct Case {
    const char* word;
    int vowel;
    int32_t result;
  };
  for (const Case& c : {Case{"cake", 1, 0}, Case{"paste", 1, 0}, Case{"nation", 1, 0}, Case{"asia", 0, 0},
                        Case{"baby", 1, 0}, Case{"focus", 1, 0}, Case{"patient", 1, 0}, Case{"label", 1, 0},
                        Case{"cat", 1, 94}, Case{"camp", 1, 94},
                        // A consonant and -es is no such ending: the -s cut takes
                        // the es of capes first, and inside a root or after the cut
                        // of hott|est it would lengthen a short vowel (modest);
                        // nor is a -le inside the root.
                        Case{"capes", 1, 94}, Case{"modest", 1, 94}, Case{"problem", 2, 94},
                        // -sion keeps the vowel before it full; -nger does not.
                        Case{"invasion", 3, 0}, Case{"finger", 1, 94},
                        // Nor is -on: the open syllable gives bacon its long a
                        // already, and after x it lengthened Mixon, Maxon.
                        Case{"mixon", 1, 94}, Case{"maxon", 1, 94},
                        // Nor is -gle (Nagle, Bigler; ogle is a listed root of
                        // the o rule), nor -ngel (Engel, Stengel: angel is listed).
                        Case{"nagle", 1, 94}, Case{"engel", 0, 94},
                        // -dle does (idle, bridle); -the still does by its th and
                        // final e (bathe), -ple not (triple).
                        Case{"bridle", 2, 0}, Case{"bathe", 1, 0}, Case{"triple", 2, 94},
                        // So does -gue (vague, vogue).
                        Case{"vague", 1, 0}, Case{"vogue", 1, 0},
                        // A consonant and -ia keep a, e, o, u full (Asia) but not i
                        // (trivia, Virginia).
                        Case{"trivia", 2, 94}, Case{"virginia", 4, 94},
                        // Also when the i begins the root (Iliad, ilium).
                        Case{"iliad", 0, 94},
                        // Not the first vowel: only the endings of the first three tests count.
                        Case{"abacus", 2, 94}}) {
    fresh();
    lay(c.word);
    at_root(0);
    at_letter(c.vowel);
    EXPECT_EQ(run("strong_vowel"), c.result) << c.word;
    EXPECT_EQ(consumed(), c.vowel + 1) << c.word << ": the test consumes nothing";
  }
}

TEST_F(Letters, ASpanIsOneSyllableByItsVowelGroups) {
  struct Case {
    const char* span;
    int32_t result;
  };
  for (const Case& c : {Case{"cat", 0}, Case{"strength", 0}, Case{"cake", 0}, Case{"rain", 0}, Case{"pie", 0},
                        Case{"gym", 0}, Case{"day", 0}, Case{"cruel", 94}, Case{"eon", 94}, Case{"table", 94},
                        Case{"being", 94}, Case{"nation", 94}, Case{"tsk", 94},
                        // A name's Mc is a syllable of its own.
                        Case{"mckim", 94}}) {
    fresh();
    lay(c.span);
    const int n = static_cast<int>(std::string(c.span).size());
    const uint32_t first = ptr_cell(0, mark_after("inp", 0)), last = ptr_cell(1, mark_after("inp", n));
    EXPECT_EQ(run("one_eng_syllable", first, last), c.result) << c.span;
  }
  // An empty span has no vowel group.
  const uint32_t first = ptr_cell(0, mark_after("inp", 1)), last = ptr_cell(1, mark_after("inp", 1));
  EXPECT_EQ(run("one_eng_syllable", first, last), 94);
}

TEST_F(Letters, AFinalReOrLeFollowsAConsonantAfterAVowel) {
  struct Case {
    const char* word;
    int letter;
    int32_t result;
  };
  for (const Case& c : {Case{"table", 3, 0}, Case{"acre", 2, 0}, Case{"style", 3, 94} /* y is no consonant */, Case{"hole", 2, 94},
                        Case{"ble", 1, 94}, Case{"le", 0, 94}, Case{"tables", 3, 94}}) {
    fresh();
    lay(c.word);
    at_root(0);
    at_letter(c.letter);
    EXPECT_EQ(run("re_or_le_at_endRoot"), c.result) << c.word;
  }
}



TEST_F(Letters, ARootBeginsWithTheSpellingOfALexicalPrefix) {
  struct Case {
    const char* root;
    int32_t result;
  };
  for (const Case& c : {Case{"abide", 0}, Case{"accept", 0}, Case{"offer", 0}, Case{"suppose", 0}, Case{"resist", 0},
                        Case{"prefer", 0}, Case{"combat", 0}, Case{"apple", 0}, Case{"arm", 94}, Case{"cat", 94},
                        Case{"o", 94}}) {
    fresh();
    lay(c.root);
    at_root(0);
    at_letter(0);
    EXPECT_EQ(run("test_lex_pre"), c.result) << c.root;
  }
}

TEST_F(Letters, AGlideGoesBeforeAUOnlyAfterTheLabialsVelarsAndH) {
  struct Case {
    const char* word;
    const char* before;  // the phone of the letter before the u
    int32_t result;
  };
  for (const Case& c : {Case{"cute", "k", 0}, Case{"mute", "m", 0}, Case{"tune", "t", 94}, Case{"rude", "r", 94},
                        Case{"mu", "m", 94} /* the u ends the root */,
                        // the final letter that stops the glide is the i the
                        // strong-vowel test reads, not the e of cue and hue
                        Case{"cue", "k", 0}, Case{"hue", "h", 0}, Case{"mui", "m", 94}}) {
    fresh();
    lay(c.word);
    insert("phone", mark_after("inp", 0), mark_after("inp", 1), {static_cast<uint8_t>(value("phone", "name", c.before))});
    at_root(0);
    at_letter(1);
    EXPECT_EQ(run("y_ins_left_env"), c.result) << c.word;
  }
}

// ---------------------------------------------------------------------------
// b, d, k, m, p; l, r, z.

// A doubled t before h is th only after a or two vowels; elsewhere the two
// t are one t and the h is left to its own rule. tzsch is the ch of church
// at the end of the morph (or before a final e), t s sh before anything else.
TEST_F(Letters, TThAndTzschTakeTheirLettersByWhatSurroundsThem) {
  expect_words("t", {
                        {"gatthor", "T"},
                        {"zeitthal", "T"},
                        {"betthor", "t"},
                        {"blitzsch", "C"},
                        {"blitzsche", "C"},
                        {"blitzschal", "t s S"},
                    });
  // The h the doubled t left is read by the h rule: silent after the t.
  fresh();
  lay("betthor");
  at_root(0);
  at_letter(2);
  ASSERT_EQ(run("t_rules"), 0);
  EXPECT_EQ(consumed(), 4);
}

TEST_F(Letters, BDKMPAreSilentOrSpelledWithTheirNeighboursInTheirContexts) {
  expect_words("bdkmp", {
                            {"debt", "d t"},      // bt at the end: one t for both
                            {"bib", "b b"},
                            {"edge", "J"},        // dg, dj
                            {"adjust", "J"},
                            {"brandt", "b t"},    // a final dt
                            {"bad", "b d"},
                            {"knit", "n"},        // kn at the start
                            {"funky", "k i"},     // k y at the end after a consonant
                            {"risky", "k"},       // not after s
                            {"mnemonic", "n m"},  // mn at the start
                            {"hymn", "m"},        // mn and mb at the end: one m
                            {"lamb", "m"},
                            {"number", "m b R"},  // four letters from the m
                            {"sombrero", "m b"},  // -mbre- is not those four
                            {"phone", "f"},       // ph
                            {"psalm", "s m"},     // ps, pn, pf at the start only
                            {"pneuma", "n m"},
                            {"apt", "p"},
                        });
}

TEST_F(Letters, APsychAtTheStartMarksTheWordsLastSyllable) {
  lay("psych");
  set_global("final_stress_mark", 0);
  ASSERT_EQ(run_letter(0, 0), 0);
  EXPECT_EQ(phones(), "s Y k");
  EXPECT_EQ(consumed(), 5);
  EXPECT_EQ(global("final_stress_mark"), 1);
}

TEST_F(Letters, LRZFollowTheirEndingsAndRootSets) {
  expect_words("lrz", {
                          {"calm", ""},          // a silent l
                          {"half", ""},
                          {"realm", "r l"},      // unless the root is listed
                          {"folk", ""},
                          {"table", "x l"},      // -le after a consonant after a vowel
                          {"smile", "l"},        // -ile: the l alone, the e silent
                          {"lap", "l"},
                          {"million", "l y x n"}, // -llion: both l's and io (the n a repeat)
                          {"pavilion", "l"},     // a single l before -ion is plain
                          {"acre", "x r"},       // a listed -re root
                          {"metre", "x r"},      // -re after a consonant: the r alone
                          {"flour", "l x r"},    // a listed root ending in our
                          {"rat", "r"},
                          {"zhou", "Z"},         // zh at the start: one phone for both
                          {"nizhny", "Z"},       // and before a consonant
                          {"lopez", "l z", 2},   // a final z of a longer root: Spanish
                          {"fez", "z"},          // of one syllable: not
                          {"trapeze", "r z"},    // a z after e after a consonant is spoken
                          {"rendezvous", "r z"}, // (the French silent z is the dictionary's)
                          {"scholz", "l z"},     // a final z after l is the plain z, not the German t s
                          {"zoo", "z"},
                      });
}

// An e before z is the short e of the default (Spanish -ez, fez, mezzo);
// the long e of ee and of an open syllable is not the z's to give.
TEST_F(Letters, EBeforeZKeepsTheShortEOfTheDefault) {
  expect_words("e", {
                        {"sanchez", "E"},
                        {"gomez", "E"},    // after m at the end as well
                        {"fez", "E"},
                        {"mezzo", "E"},
                        {"freeze", "i"},   // ee, the final e silent
                        {"equity", "i"},   // eq- at the start: the long e
                    });
}

// An s that begins its morph is the plain s, but before z it takes the z
// with it (sz: one phone for both).
TEST_F(Letters, AMorphInitialSIsPlainAndTakesAFollowingZ) {
  struct Case {
    const char* word;
    int consumed;
  };
  for (const Case& c : {Case{"szabo", 2}, Case{"sz", 2}, Case{"sad", 1}, Case{"s|zap", 1} /* the z of the next morph */}) {
    fresh();
    lay(c.word);
    ASSERT_EQ(run_letter(0, 0), 0) << c.word;
    EXPECT_EQ(consumed(), c.consumed) << c.word;
    EXPECT_EQ(phones(), "s") << c.word;
  }
}

// gh before t or at the end is silent with the g, also after the u of
// -aught, -ought; after r or n the g is plain and the h is left to its own
// rule.
TEST_F(Letters, GhIsSilentButAfterItsListedLetters) {
  struct Case {
    const char* word;
    int g;  // the g's letter
    const char* phones;
    int consumed;
  };
  for (const Case& c : {Case{"night", 2, "", 4}, Case{"bought", 3, "", 5},
                        Case{"taught", 3, "", 5}, Case{"rnght", 2, "g", 3},
                        Case{"arghty", 2, "g", 3}}) {
    fresh();
    lay(c.word);
    ASSERT_EQ(run_letter(0, c.g), 0) << c.word;
    EXPECT_EQ(phones(), c.phones) << c.word;
    EXPECT_EQ(consumed(), c.consumed) << c.word;
  }
}

// ---------------------------------------------------------------------------
// British spellings.

TEST_F(Letters, BritishEndingsAreWrittenTheAmericanWay) {
  struct Case {
    const char* root;
    const char* after;
    int32_t result;
  };
  for (const Case& c : {Case{"centre", "center", 0}, Case{"theatre", "theater", 0}, Case{"analyse", "analyze", 0},
                        Case{"ogre", "ogre", 0},     // a root that keeps -re
                        Case{"acre", "acre", 94},    // -re after c: only the listed roots change
                        Case{"here", "here", 94},    // after a vowel: no ending
                        Case{"fibre", "fiber", 0}, Case{"tre", "tre", 94}}) {  // no syllable before the ending
    fresh();
    lay(c.root);
    set_global("morphs_changed", 0);
    at_root(0);
    EXPECT_EQ(run("change_british_spelling", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 0))),
              c.result)
        << c.root;
    EXPECT_EQ(letters().substr(0, std::string(c.after).size() + 1), std::string(c.after) + " ") << c.root;
    EXPECT_EQ(global("morphs_changed"), c.result == 0 ? 1 : 0) << c.root;
  }
}

// ---------------------------------------------------------------------------
// The stage.

class Stage : public Letters {
 protected:
  // Marks every morph of the word as one that no dictionary pronounced.
  void unpronounced() {
    const int s = stream("morph");
    int field = -1;
    for (int f = 0; f < static_cast<int>(enus61::kStreamTable[s].field_count); ++f)
      if (std::string(enus61::kStreamTable[s].fields[f].name) == "phonesAssigned") field = f;
    ASSERT_GE(field, 0);
    rvm::LangScope scope(&rvm_lang_enus61);
    lpta_rpta_loadp(in_, pvv::at(ptr_cell(30, mark_after("inp", 0))),
                    pvv::at(ptr_cell(31, mark_after("inp", static_cast<int>(letters_.size())))));
    ASSERT_EQ(mark_s(in_, s, field, value("morph", "phonesAssigned", "no"), 0), 0);
  }
  int32_t stage(const std::string& word) {
    lay(word);
    unpronounced();
    return run("generate_diaphones", ptr_cell(0, mark_after("inp", 0)),
               ptr_cell(1, mark_after("inp", static_cast<int>(letters_.size()))));
  }
};

TEST_F(Stage, EveryRootIsPronouncedLetterByLetter) {
  struct Case {
    const char* word;
    const char* phones;
  };
  for (const Case& c : {Case{"bad", "b A d"}, Case{"kin", "k I n"}, Case{"milk", "m I l k"}, Case{"fax", "f A k s"},
                        Case{"lamb", "l A m"}, Case{"bad|pal", "b A d p A l"}, Case{"v\xe9l", "v e l"},
                        // e with diaeresis, as in Zoe, Noel, spoke nothing.
                        Case{"v\xebl", "v e l"},
                        // n tilde is n y; the i before it follows the English
                        // letter rules (the long i of final).
                        Case{"ni\xf1" "a", "n Y n y a"}}) {
    fresh();
    ASSERT_EQ(stage(c.word), 0) << c.word;
    EXPECT_EQ(phones(), c.phones) << c.word;
    EXPECT_EQ(ptr("letter_start"), 0u) << "the letter pointers are left null";
    EXPECT_EQ(ptr("letter_end"), 0u);
  }
}

TEST_F(Stage, AWordOfTwoRootsHasNoOriginForItsLetters) {
  lay("bad|pal");
  unpronounced();
  set_global("origin_class", 2);
  set_global("root_count", 2);
  ASSERT_EQ(run("generate_diaphones", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 6))), 0);
  EXPECT_EQ(global("origin_class"), 0);
  EXPECT_EQ(phones(), "b A d p A l") << "no Spanish a before the consonants";
}

TEST_F(Stage, AnSThatWouldTakeLettersOfTheNextRootKeepsItsPhone) {
  // The -ssio- of passion, split after the ss: the first s may not take the
  // i and o of the next root with it, so that case does not hold and the ss
  // is one s; before, both s were left silent.
  lay("pass|ion");
  unpronounced();
  set_global("root_count", 2);
  ASSERT_EQ(run("generate_diaphones", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 7))), 0);
  EXPECT_EQ(phones().rfind("p A s ", 0), 0u) << phones();
}

TEST_F(Stage, ALetterThatWouldTakeTheNextRootsFirstLetterKeepsItsPhone) {
  // The ss of bus|stop across the seam: the first s may not take the s of
  // the next root with it (which left it silent); each root keeps its s, as
  // both k's of book|case are spoken.
  lay("bus|stop");
  unpronounced();
  set_global("root_count", 2);
  ASSERT_EQ(run("generate_diaphones", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 7))), 0);
  EXPECT_EQ(phones(), "b H s s t a p");
}

TEST_F(Stage, ARootWithPhonesAlreadyIsLeftAlone) {
  lay("bad");
  ASSERT_EQ(run("generate_diaphones", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 3))), 0);
  EXPECT_EQ(phones(), "") << "the morph is not marked as unpronounced";
}

}  // namespace

namespace {

// Whole roots through the stage, a table per letter rule group: each word's
// phones are the ones the lexicon gives it, but for the reduced vowels a
// later stage makes.
struct Spoken {
  const char* word;
  const char* phones;
};

class StageWords : public Stage {
 protected:
  void expect(std::initializer_list<Spoken> words) {
    for (const Spoken& w : words) {
      fresh();
      ASSERT_EQ(stage(w.word), 0) << w.word;
      EXPECT_EQ(phones(), w.phones) << w.word;
    }
  }
};

TEST_F(StageWords, E) {
  expect({{"bed", "b E d"}, {"be", "b i"}, {"meet", "m i t"}, {"team", "t i m"}, {"head", "h E d"},
          {"great", "g r e t"}, {"ear", "I r"}, {"learn", "l R n"}, {"veil", "v e l"}, {"money", "m H n i"},
          {"few", "f y u"}, {"new", "n u"},
          // -eur at the end is the r-coloured vowel; eu after rh has no glide
          {"amateur", "A m A t R"}, {"rheumatic", "r u m A t I k"}, {"her", "h R"}, {"eight", "e t"},
          {"cassette", "k A s E t"},
          // ei: the diphthong of bite at the start, before s, after an
          // initial h and before n inside the root; the long e elsewhere
          {"either", "Y D R"}, {"heist", "h Y s t"}, {"heidi", "h Y d i"}, {"steinberg", "s t Y n b R g"},
          {"schneider", "S n Y d R"},
          // and after a first w (the German names Weikel, Weitman)
          {"weikel", "w Y k E l"},
          // and after a first r (Reich, Reichard); but nei- keeps the long e
          // and ei before r is the e of vein (the Portuguese -eira)
          {"reichard", "r Y k a r d"}, {"neil", "n i l"}, {"oliveira", "a l I v e r a"},
          // the i of -ier after a consonant takes the e
          {"gondolier", "g a n d o l i r"},
          // -ein at the end of the root: the same diphthong, as vowel and glide
          {"klein", "k l a y n"}, {"holbein", "h o l b a y n"},
          // the e of -elo is that of bed, of -eva, -evo that of cafe, but
          // listed leva keeps the short e
          {"consuelo", "k a n s u E l o"}, {"teva", "t e v a"}, {"leva", "l E v a"},
          {"ceiling", "s i l I G"}, {"seize", "s i z"}, {"breast", "b r E s t"},
          // the final e of -rate and -mate is silent; after tk (the German
          // Wittke, Betke) and -oph (catastrophe) it is the long e
          {"inmate", "I n m e t"}, {"wittke", "w I t k i"}, {"betke", "b E t k i"},
          {"catastrophe", "k A t A s t r a f i"},
          // ev- before a vowel at the start is the short e, but where an
          // ending or a final e makes the syllable open
          {"evidence", "E v I d E n s"}, {"evil", "i v I l"}, {"eve", "i v"},
          // listed roots against their contexts: the short e of ever, the long
          // e of cedar
          {"ever", "E v E r"}, {"cedar", "s i d a r"}, {"lemur", "l i m R"},
          // listed roots as the ending leaves them: jeal (jealous), memor
          // (memorable), theor (theorist), treach (treachery), and the i of
          // shive|r, rive|r, slive|r
          {"jeal", "J E l"}, {"memor", "m E m o r"}, {"theor|ist", "T i o r I s t"}, {"treach|ery", "t r E C i r i"},
          {"shive|r", "S I v r"}, {"rive|r", "r I v r"}, {"slive|r", "s l I v r"},
          // listed whole roots: the long e of veto, the short e of revel, the
          // e of cafe in beta, the short ea of heather, the ei of height in leicht
          // and seil|er
          {"veto", "v i t o"}, {"revel", "r E v E l"}, {"beta", "b e t a"}, {"heather", "h E D R"},
          {"leicht", "l Y k t"}, {"seil|er", "s Y l R"},
          // listed: the short e of tenor and heron, the long e of meteor and strategic
          {"tenor", "t E n o r"}, {"meteor", "m i t i o r"}, {"heron", "h E r a n"}, {"strategic", "s t r A t i J I k"},
          // listed: the short e of deli, the long e of torpedo and zebra,
          // the e of cafe in the Spanish -eda, -edo (beda, macedo), the -et
          // of chevrolet
          {"deli", "d E l i"}, {"torpedo", "t o r p i d o"}, {"zebra", "z i b r a"}, {"beda", "b e d a"},
          {"macedo", "m A s e d o"},
          {"chevrolet", "S E v r a l e"},
          // every e of a listed root takes its phone: the short e of both in
          // edel, the e of cafe of both in schlegel; the long e of hera
          {"edel", "E d E l"}, {"schlegel", "S l e g e l"}, {"hera", "h i r a"},
          // ea of great, which the r makes that of air later
          {"bear", "b e r"},
          // -iesel and -iesen: the ie is one long i (diesel, Kiesel, Friesen)
          {"diesel", "d i s E l"}, {"friesen", "f r i s E n"},
          // ew and ex before a final e keep their own readings (ewe, flexe|s:
          // the short e of flex), and a consonant and final e still lengthen
          // the e before them (these)
          {"ewe", "y u"}, {"flexe|s", "f l E k s s"}, {"these", "T i z"},
          // the long e of hebrew, which the letters around it keep
          {"hebrew", "h i b r u"},
          // ea after a vowel and consonants is two vowels (ideal), where the
          // scan back crosses into an earlier root too; a listed root keeps
          // its one long e there (drum|beat, sun|beam)
          {"ideal", "Y d i A l"}, {"drum|beat", "d r H m b i t"}, {"sun|beam", "s H n b i m"},
          // a root of consonants and the e stays one after a root ending in
          // a consonant: the ei of height before s, the short e before ss and
          // a vowel
          {"hoff|meister", "h c f m Y s t R"}, {"dis|cretion", "d I s k r E S i a n"}});
}

TEST_F(StageWords, A) {
  // After the w phone that begins the morph the a is that of father, but
  // before the listed letters (the o of wagon is reduced by a later stage).
  expect({{"want", "w a n t"}, {"swan", "s w a n"}, {"wax", "w A k s"}, {"wagon", "w A g a n"},
          // -ash and -ath keep the a of cat.
          {"bath", "b A T"}, {"cash", "k A S"},
          // a listed root as the ending leaves it (chamb of chamber)
          {"chamb", "C e m"}, {"tast", "t e s t"},
          // a listed root with the a of cake, its second a reduced by a later stage
          {"blatant", "b l e t e n t"},
          // and with the a of cat against the final e of a French loan
          {"locale", "l o k A l"},
          // listed: the a of father after w before ch, and roots as the ending
          // leaves them (mediat|or, agon|ize)
          {"watch", "w a C"}, {"mediat|or", "m i d i e t o r"}, {"agon|ize", "A g a n Y z"}, {"cache", "k A S"},
          // the long i of migraine, once the a rules took ai
          {"migraine", "m Y g r e n"},
          // the a of cake before the ending the strippers cut
          {"stabil|ize", "s t e b I l Y z"},
          // the a of father after w before sh, of cat in gas, of cake as the
          // endings leave pastr|ies, and in vacate
          {"wash", "w a S"}, {"gas", "g A s"}, {"vacate", "v e k e t"}, {"pastr|ies", "p e s t r i E s"},
          // qua- before t inside the morph: the a of want (kumquat, aquatic)
          {"kumquat", "k H m k w a t"}, {"aquatic", "A k w a t I k"},
          // the combining root aero has the ae of brae
          {"aero", "e r o"},
          // listed roots as the endings leave them: the a of cake in escap|ism,
          // the a of all in albright, every a of salad the a of cat
          {"escap|ism", "E s k e p I z x m"}, {"albright", "c l b r Y t"}, {"salad", "s A l A d"},
          // banana too, whose a's the contexts would give the a of father
          {"banana", "b A n A n A"}});
}

TEST_F(StageWords, O) {
  expect({{"go", "g o"}, {"hot", "h a t"}, {"boat", "b o t"}, {"oak", "o k"}, {"broad", "b r c d"},
          {"boy", "b O"}, {"coin", "k O n"}, {"food", "f u d"}, {"book", "b U k"}, {"mould", "m o l d"},
          {"group", "g r u p"}, {"stroup", "s t r u p"}, {"roux", "r u"}, {"louis", "l u I s"}, {"shoup", "S u p"},
          {"out", "W t"}, {"how", "h W"}, {"low", "l o"}, {"town", "t W n"},
          {"son", "s H n"}, {"other", "H D R"}, {"work", "w R k"}, {"worn", "w o r n"}, {"most", "m o s t"},
          {"cold", "k o l d"}, {"solo", "s o l o"},
          // o before f and a consonant: the o of all (off, soft, coffee).
          {"off", "c f"}, {"soft", "s c f t"}, {"coffee", "k c f i"},
          // -ough after t is the H f of tough; at the end after another
          // letter, the long o of though; ou before a consonant and -eau
          {"tough", "t H f"}, {"furlough", "f R l o"}, {"rouleau", "r u l o"},
          // -ong roots with the o of all are listed (strong, throng); hog
          // keeps the o of hot.
          {"strong", "s t r c G"}, {"throng", "T r c G"}, {"hog", "h a g"}, {"prong", "p r c G"},
          // whole roots with the o of all where the contexts give the o of
          // hot; bolt keeps its long o
          {"long", "l c G"}, {"cross", "k r c s"}, {"cloth", "k l c T"}, {"bolt", "b o l t"},
          // a listed root gives every o of it the phone (solid, copy),
          // also as the ending leaves it (pollst|er); the o of son in month
          {"doth", "d c T"}, {"solid", "s a l I d"}, {"copy", "k a p i"}, {"pollst|er", "p o l s t R"}, {"month", "m H n T"},
          // oar, our and or: the o of go, said as the o of all before the r by
          // the word stage's last step (worn, form).
          {"board", "b o r d"}, {"course", "k o r s"}, {"form", "f o r m"},
          // oe inside the root is one long o (German names), oh before a
          // letter the long o with the h left to its own rule; -owel has the
          // diphthong; an o that is the morph's first vowel before a
          // consonant and a is long.
          {"schoen", "S o n"}, {"gross", "g r o s"}, {"comb", "k o m"}, {"boesch", "b o S"}, {"kohler", "k o h l R"},
          {"mohair", "m o h e r"},
          {"towel", "t W E l"}, {"polar", "p o l a r"}, {"probate", "p r o b e t"},
          // ow before d (powder) and -ski (the Polish -owski) has the diphthong
          {"powder", "p W d R"}, {"kowski", "k W s k i"},
          // and before d, l and -et (crowd, owl, Jowett), but not before the
          // ed of the next morph: the long o of widow|ed
          {"crowd", "k r W d"}, {"owl", "W l"}, {"jowett", "J W E t"}, {"widow|ed", "w I d o E d"},
          // a listed root with the o of body against the long o of oh (the h,
          // as in kohler, left to its own rule)
          {"john", "J a h n"}, {"scholar", "s k a l a r"},
          // listed roots with the long o of both against their contexts
          {"mobile", "m o b Y l"}, {"ogle", "o g x l"},
          // and every o of photograph, whose first o the contexts make short
          {"photograph", "f o t o g r A f"},
          // listed roots as the ending leaves them: the o of son
          {"wond|er", "w H n d R"}, {"joll|y", "J a l I"}, {"monk", "m H n k"}, {"mone", "m H n"},
          // and the diphthong of how: cowe|d
          {"cowe|d", "k W d"},
          // the long o of program, the u of improve, the o of son in shovel
          // and of body in holl|er
          {"program", "p r o g r A m"}, {"appropriate", "A p r o p r i e t"}, {"improve", "I m p r u v"},
          {"shovel", "S H v E l"}, {"holl|er", "h a l R"},
          {"cove|r", "k H v r"}, {"tongue", "t H n g"}, {"process", "p r a s E s"}, {"mot", "m o t"},
          {"rot|en", "r a t E n"},
          // a listed root with the o of body as -y leaves it
          {"moll|y", "m a l I"},
          // the long o of both before a consonant and a vowel, and as -ies
          // leaves troph|ies
          {"modem", "m o d E m"}, {"troph|ies", "t r o f i E s"},
          // listed: the o of body in bother, the long o of proclaim
          {"bother", "b a D R"}, {"proclaim", "p r o k l e m"},
          // listed: the ou of you in cougar and joule
          {"cougar", "k u g a r"}, {"joule", "J u l"},
          // listed: the long o of omit and of pro- inside a listed root, the o
          // of son in income
          {"omit", "o m I t"}, {"profile", "p r o f Y l"}, {"income", "I n k H m"},
          // ou before ss: the u of do (mousse, Rousseau)
          {"mousse", "m u s"},
          // and before a final z or za (Souza), and -elle after a consonant
          {"souza", "s u z a"}, {"nouvelle", "n u v E l"},
          // the French -oque has the long o (Roque), and so has -ot after
          // r after e or a vowel pair, the t silent (Perot, Poirot)
          {"roque", "r o k"}, {"perot", "p E r o"}, {"poirot", "p w a r o"}});
}

TEST_F(StageWords, TSC) {
  expect({{"tin", "t I n"}, {"thin", "T I n"}, {"mother", "m H D R"}, {"match", "m A C"}, {"blitz", "b l I t s"},
          {"ship", "S I p"}, {"school", "s k u l"}, {"scheme", "s k i m"}, {"rose", "r o z"}, {"press", "p r E s"},
          // sch before ia is the s k of the Italian names; before other vowels
          // outside the listed roots, the German sh
          {"schiano", "s k i a n o"}, {"schiller", "S I l R"},
          {"castle", "k A s x l"}, {"muscle", "m H s x l"} /* the c of -scle silent */, {"cat", "k A t"},
          {"czar", "z a r"}, {"chef", "S E f"}, {"chateau", "S A t o"},
          {"chapelle", "S A p E l"}, {"pistachio", "p I s t A S i o"}, {"chute", "S u t"},
          {"chemistry", "k E m I s t r i"}, {"chrome", "k r o m"}, {"chop", "C a p"},
          {"century", "s E n C R i"} /* the ch of -tury */,
          {"schoon|er", "s k u n R"} /* a listed root as the ending leaves it */,
          // an s after c is a letter of its own (not the ch of cz)
          {"clinics", "k l I n I k s"}, {"discs", "d I s k s"},
          // -ssio takes the i and o with the sh; -ause is voiced
          {"passion", "p A S x n"}, {"fassio", "f A S x"}, {"vision", "v I Z x n"}, {"tension", "t E n S x n"},
          {"pause", "p c z"}, {"clause", "k l c z"},
          // hou- is no sign of a voiced s (house); thousand is listed
          {"house", "h W s"}, {"thousand", "T W z A n d"}, {"phase", "f e z"}, {"tease", "t i z"},
          // the listed roots voice it between vowels and after b
          {"oppose", "a p o z"}, {"observe", "a b z R v"}, {"guise", "g Y z"}, {"juxtapose", "J H k s t A p o z"},
          {"kruse", "k r u z"}, {"easy", "i z i"}, {"season", "s i z H n"}, {"cheese", "C i z"},
          // -ayse after a first consonant is voiced as rose is
          {"hayse", "h e z"}, {"lase|r", "l e z r"}, {"observ|ance", "a b z R v A n s"}, {"daise", "d e z"},
          // listed as the -tion cut leaves a listed word (causa of causation)
          {"causa", "k c z a"},
          // and as the analysis leaves them (feas|ible, nase|al); the plain s
          // of the German -eise names and of grease
          {"phrase", "f r e z"}, {"chisel", "C I z E l"}, {"feas|ible", "f i z Y b x l"}, {"nase|al", "n e z A l"},
          {"reise|r", "r Y s r"}, {"grease", "g r i s"},
          // listed: treason, the verb's clos as -ing leaves it, the names Blase(r),
          // Glaser, Klose, Rumsey; the s k of schism, the silent t of Kastle;
          // close itself keeps the plain s
          {"treason", "t r i z H n"}, {"clos|ing", "k l a z I G"}, {"blase|r", "b l e z r"}, {"close", "k l o s"},
          {"rais|er", "r e z R"}, {"schism", "s k I z x m"}, {"kastle", "k A s x l"},
          {"nose", "n o z"}, {"raise", "r e z"},
          // listed whole as the analysis leaves them: the -sey names, Jersey,
          // Esposito; and the sh of French -eaux (Micheaux)
          {"kinsey", "k I n z i"}, {"jersey", "J R z i"}, {"deposit", "d E p a z I t"}, {"chagrin", "S A g r I n"},
          // listed plain where a context would voice it (the -rais- of Valparaiso)
          {"krause", "k r c s"}, {"basis", "b e s I s"},
          // t silent in the listed -stle roots, plain before the listed -ium;
          // the l of the listed roots spoken
          {"apostle", "A p a s x l"}, {"patio", "p A t i o"}, {"psalm", "s a l m"}, {"alm|s", "a l m s"},
          // plain after s in the listed roots, where -stia would give the ch of question;
          // the sh of the listed French names
          {"chic", "S i k"},
          // the listed th read as t (Thompson)
          {"thompson", "t a m p s H n"},
          // ch after an and or is that of church (branch, torch); -tech- has the k
          {"branch", "b r A n C"}, {"torch", "t o r C"}, {"technique", "t E k n i k"},
          // -chie after a vowel: the French sh and long e, two phones for
          // the four letters
          {"bouchie", "b W S i"}});
}

// Where the vowels of a name are beyond the letter rules, the ch alone:
// the k of -eich-, of -ach after a consonant and of the listed roots.
TEST_F(StageWords, TheChOfGermanNamesAndListedRootsIsK) {
  struct Case {
    const char* word;
    bool k;
  };
  for (const Case& c : {Case{"streicher", true}, Case{"leimbach", true}, Case{"goldbach", true}, Case{"rosenbach", true},
                        Case{"anchor", true}, Case{"roach", false} /* no consonant before -ach */,
                        Case{"ranch", false},
                        // listed as the word analysis leaves them
                        Case{"mechan|ism", true}, Case{"charact|er", true}, Case{"masoch|ist", true},
                        // the German family-name roots
                        Case{"koch", true}, Case{"brech|er", true}, Case{"knoch", true}, Case{"aachen", true},
                        // and the given names Michael, Nichol(s)
                        Case{"michael", true}, Case{"nichol", true},
                        // Greek roots as -y leaves them, German names with
                        // their -er, chord, the Italian names
                        Case{"anarch|y", true}, Case{"chemical", true}, Case{"kirch|er", true},
                        Case{"heinrich", true}, Case{"chord", true}, Case{"marchi", true},
                        // bronch of bronchitis, a German root as -er leaves it, a name
                        Case{"bronch|itis", true}, Case{"frech|er", true}, Case{"zech", true},
                        // short German roots, also before an s
                        Case{"hoch", true}, Case{"loch|s", true}, Case{"nachman", true},
                        // German -ech roots, and a -rich name as -sen leaves it
                        Case{"bech", true}, Case{"rech", true}, Case{"hinrich|sen", true}}) {
    fresh();
    ASSERT_EQ(stage(c.word), 0) << c.word;
    const std::string p = " " + phones() + " ";
    EXPECT_EQ(p.find(" k ") != std::string::npos, c.k) << c.word << ": " << p;
    EXPECT_EQ(p.find(" C ") == std::string::npos, c.k) << c.word << ": " << p;
  }
}

TEST_F(StageWords, G) {
  expect({{"gem", "J E m"}, {"give", "g I v"}, {"gin", "J I n"}, {"magic", "m A J I k"}, {"region", "r i J x n"},
          {"guess", "g E s"}, {"morgue", "m o r g"}, {"gnome", "n o m"}, {"night", "n Y t"},
          // a final gh is silent too (the f of laugh, cough is the dictionaries' or the o rule's)
          {"limbaugh", "l I m b c"}, {"dough", "d o"},
          {"egg", "E g"}, {"reggio", "r E J i o"} /* but the Italian -ggio is soft */,
          // gi inside the root is soft, -gin- too; get and gi- at the start keep
          // the hard g.
          {"margin", "m a r J I n"}, {"forget", "f o r g E t"}, {"gift", "g I f t"},
          // but -ngin ending the root is hard (Mangin), not after -en- (engine)
          {"mangin", "m A n g I n"}, {"engine", "E n J i n"},
          // but -gir- inside the root is the hard g of girl (cowgirl, showgirl)
          {"cowgirl", "k o g R l"},
          // -ger keeps the g hard (the names in -ger, -berger); the roots that
          // soften it, and get, are listed
          {"hilger", "h I l g R"}, {"spielberger", "s p i l b R g R"}, {"germ", "J R m"}, {"get", "g E t"}, {"geek", "g i k"},
          // a root whose g was doubled before the ending keeps it hard
          // (wig|ger, swag|ger), though the ending's e, i or y follows
          {"wig|er", "w I g R"}, {"swag|er", "s w A g R"}, {"nag|ing", "n A g I G"},
          // listed: tiger's root with its e put back, the -gel of bagel, the
          // bound roots in -gn before the ending cut off (sign|al is the
          // word's own and silent)
          {"tige|r", "t Y g r"}, {"bagel", "b e g E l"}, {"kugel", "k y u g E l"}, {"magn|ify", "m A g n Y f Y"},
          {"krege|r", "k r i g r"}, {"trage|r", "t r e g r"}, {"weigel", "w Y g E l"},
          {"target", "t a r g E t"}, {"recogn|ize", "r E k a g n Y z"}, {"sign|al", "s I n A l"},
          {"geld|ing", "g E l d I G"}, {"surg|ery", "s R J i r i"},
          // listed hard (the -gel of Fogel, jitterbug as -ing leaves it) and soft
          // (charg|er without its e, gibe, gerbil)
          {"fogel", "f o g E l"}, {"jitterbug|ing", "J I t R b H g I G"}, {"together", "t a g E D R"},
          {"charg|er", "C a r J R"}, {"gibe", "J Y b"}, {"gerbil", "J R b I l"},
          // listed hard: the ge- of German names (Getz, Gellner); soft: merger as
          // -er leaves it, the Latin and Italian germano, the name Gerald,
          // gerrymander as the compound cut leaves it
          {"gecko", "g E k o"}, {"vogel|er", "v o g E l R"}, {"merg|er", "m R J R"}, {"germinate", "J R m I n e t"},
          {"gelman", "g E l m A n"}, {"gerald", "J E r c l d"}, {"gerry|mander", "J E r i m A n d R"},
          {"ginge|r", "J I n J r"}, {"lege|al", "l i g A l"}, {"geist", "g Y s t"}, {"guarant|ee", "g A r A n t i"},
          // more family names listed hard (Geyer, Geiselman, Geeting
          // whole) and soft (Gish, Gibney)
          {"gear", "g I r"}, {"geese", "g i s"}, {"gelding", "g E l d I G"},
          {"gist", "J I s t"}, {"gerund", "J E r H n d"},
          // the -gner names as -er leaves them keep their g, as Wagner does;
          // the silent u of the French Guay
          {"stagn|ant", "s t A g n A n t"}, {"guay", "g e"},
          // the German -engel keeps the g hard (Mengel), the -angel of evangel does not
          {"mengel", "m E n g E l"}, {"evangel", "E v A n J E l"},
          // and so does -neg- (renege, Carnegie)
          {"renege", "r E n i g"},
          // gu: the g y u of -guity; -nguish is g w, its i a vowel of its own
          {"ambiguity", "A m b I g y u I t i"}, {"distinguish", "d I s t I n g w I S"}});
}

// The Spanish ue before a consonant, any letters and a final vowel: that
// vowel need not be the first after the consonant.
TEST_F(Letters, TheSpanishUeFindsTheVowelThatEndsItsMorph) {
  expect_words("u", {{"fuego", "w a", 2}, {"buendia", "w e", 2}, {"buenrostro", "w e", 2}});
}

// The short y of a morph-initial sy- reads only its own morph's letters: a
// sy that ends its morph is open. It is short before n and p (synod,
// Sypher) but not before l (Syler).
TEST_F(Letters, TheShortYOfSyReadsOnlyItsOwnMorph) {
  expect_words("y", {{"synod", "I"}, {"sy|nod", "Y"}, {"sypher", "I"}, {"syler", "Y"}});
}

TEST_F(StageWords, YQW) {
  expect({{"my", "m Y"}, {"type", "t Y p"}, {"gym", "J I m"}, {"myth", "m I T"}, {"satisfy", "s A t I s f Y"},
          {"yes", "y E s"}, {"byte", "b Y t"}, {"queen", "k w i n"}, {"write", "r Y t"}, {"wet", "w E t"},
          // -que after a vowel is k, also when that vowel is the letter just
          // before the q and the root's only one
          {"clique", "k l i k"}, {"plaque", "p l A k"}, {"mosque", "m a s k"}, {"antique", "A n t i k"},
          // listed: the k w of Borquez, the k alone of Carrasquillo
          {"sequel", "s i k w i l"}, {"liquor", "l I k o r"},
          // listed roots: the open y of hybrid is long, that of pyramid short
          {"hybrid", "h Y b r I d"}, {"pyramid", "p I r A m I d"}, {"cyclic", "s Y k l I k"},
          // the short y of the root -y leaves of tyranny
          {"tyrann|y", "t I r A n I"},
          // and of the roots the analysis leaves of tyranny and pygmy
          {"tyran|y", "t I r A n I"}, {"pygm|y", "p I g m I"}});
}

TEST_F(StageWords, U) {
  // The glide before the long u after p, b, f, k, m, h and at the start.
  expect({{"cute", "k y u t"}, {"music", "m y u z I k"}, {"unit", "y u n I t"}, {"huge", "h y u J"},
          {"cut", "k H t"}, {"sun", "s H n"}, {"put", "p U t"}, {"push", "p U S"}, {"rush", "r H S"},
          {"lush", "l H S"}, {"flush", "f l H S"}, {"purge", "p R J"}, {"pulse", "p H l s"},
          {"burn", "b R n"}, {"sucrose", "s u k r o s"}, {"tucci", "t u C i"}, {"nuccio", "n u C i o"},
          // no glide before a final e after n and a consonant, nor after dg
          {"kunde", "k H n d"}, {"munce", "m H n s"}, {"bunte", "b H n t"}, {"mudge", "m H J"},
          // ur and uhr at the end take a second r into the one vowel of burn
          {"burr", "b R"}, {"kuhr", "k R"}, {"spurr", "s p R"},
          // no glide before -ucci even after the letters that take it, nor
          // before the Japanese -ujii or a final -uth; the Italian -ullo has
          // the long u, where the ll of dull and gull would give the short one
          {"pucci", "p u C i"}, {"muccio", "m u C i o"}, {"fujii", "f u J i i"}, {"muth", "m u T"},
          {"zullo", "z u l o"}, {"gull", "g H l"},
          // -uro at the end has the u of put, its r the r rule's, where ur
          // before a consonant or the end is the vowel of burn
          {"demuro", "d E m U r o"}, {"turo", "t U r o"},
          // the Japanese -guchi has the long u, not the u of a closed syllable
          {"higuchi", "h I g u C i"},
          // ur before an i in a root that begins with one letter keeps the
          // long u and its glide (the r is the r rule's): not the vowel of burn
          {"purist", "p y u r I s t"}, {"murine", "m y u r i n"},
          // nor after the rec- of recuperate
          {"recuperate", "r E k u p E r e t"},
          {"due", "d u"}, {"rule", "r u l"}, {"truth", "t r u T"}, {"cue", "k y u"}, {"barbecue", "b a r b E k y u"},
          // a root whose last consonant was doubled before the ending keeps
          // the short u: the ending's vowel lies in the next morph
          {"cut|er", "k H t R"}, {"run|ing", "r H n I G"}, {"hum|er", "h H m R"},
          // listed roots as the ending leaves them (butch|er, pun|ish)
          {"butch|er", "b U C R"}, {"pun|ish", "p H n I S"}, {"puss", "p U s"}, {"fulfill", "f U l f I l"},
          {"buddh|ism", "b u d I z x m"},
          // listed: the u of put in pulpit, of cut in upward, bulge and hunge|r
          {"pulpit", "p U l p I t"}, {"upward", "H p w a r d"}, {"bulge", "b H l J"},
          {"hunge|r", "h H n g r"},
          // the u of tube in lubricate, of put in bushel, of cut in punish
          {"lubricate", "l u b r I k e t"}, {"bushel", "b U S E l"}, {"punish", "p H n I S"}});
}

TEST_F(StageWords, J) {
  expect({{"jam", "J A m"}, {"navajo", "n A v A h o"}, {"juan", "w a n"}, {"rioja", "r i o h a"}, {"django", "J A n g o"},
          // -oja- before n or k is English
          {"trojan", "t r o J A n"}, {"kojak", "k o J A k"},
          // ju before a is w with no list (Tijuana); the j of fajita is English
          {"tijuana", "t I w a n a"}, {"fajita", "f A J i t a"},
          // a root-initial bj is b and the glide
          {"bjork", "b y o r k"}});
}

TEST_F(StageWords, AJReadAsInSpanishMarksTheWord) {
  for (const char* w : {"navajo", "rioja"}) {
    fresh();
    ASSERT_EQ(stage(w), 0);
    EXPECT_EQ(global("origin_class"), 2) << w;
  }
  fresh();
  ASSERT_EQ(stage("jam"), 0);
  EXPECT_EQ(global("origin_class"), 0);
}

TEST_F(StageWords, AFinalSOfAFrenchWordIsSilent) {
  lay("pas");
  unpronounced();
  set_global("origin_class", 3);
  ASSERT_EQ(run("generate_diaphones", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 3))), 0);
  EXPECT_EQ(phones(), "p a");
}

}  // namespace

namespace {

TEST_F(Stage, AWordWhoseFirstRootIsSilentKeepsItsStartOnThePhoneStream) {
  // "ab" and then the word "h|bad", whose first root (the h alone) is
  // silent: the clean-up must not take the word's own start point off the
  // phone stream, which would join its phones to the word before.
  lay("ab|h|bad");
  unpronounced();
  ASSERT_EQ(run("generate_diaphones", ptr_cell(0, mark_after("inp", 0)), ptr_cell(1, mark_after("inp", 2))), 0);
  ASSERT_EQ(run("generate_diaphones", ptr_cell(0, mark_after("inp", 2)), ptr_cell(1, mark_after("inp", 6))), 0);
  EXPECT_EQ(phones(), "A b b A d");
  EXPECT_TRUE(rvm::in_stream(in_, mark_after("inp", 2), stream("phone")));
}

}  // namespace
