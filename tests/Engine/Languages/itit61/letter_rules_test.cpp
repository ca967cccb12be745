// The Italian letter rules and the letter walk on prepared words. A word is
// written with "|" between its morphs and a kind letter for each (c a
// proclitic, p a prefix, r a root, k a clitic; roots where none is given);
// a letter rule runs on the letter after "[" with the marks of its root
// and its word set as the walk sets them. Phones are read back by name, a
// long one marked "/g" and the n's velar nasal "/n". Texts are written in
// UTF-8 and laid in the program's Windows-1252.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace letter_rules_test {
namespace {

using Italian = program_test::Of<0x50000>;

// The Latin-1 letters of the tests' texts, one byte each as Windows-1252
// has them.
std::string narrow(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
      out += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
    } else {
      ADD_FAILURE() << "not a Latin-1 text: " << utf8;
    }
  }
  return out;
}

class LetterRules : public program_test::ProgramOf<Italian> {
 protected:
  struct Laid {
    int at = -1;                  // the letter in hand
    std::vector<int> cuts;        // the morphs' edges, in letters
    std::vector<char> kinds;      // their kinds
  };

  uint32_t after(int k) const { return mark_after("inp", k); }

  // Lays the word on inp with a word token and its morphs, and sets the
  // word's edges and the root's (the root of the letter in hand, else the
  // first root; root_beg at the word's start for the walk).
  Laid lay(const std::string& layout, const std::string& kinds = "") { return lay_bytes(narrow(layout), kinds); }
  // The same with the layout in the program's characters.
  Laid lay_bytes(const std::string& layout, const std::string& kinds = "") {
    Laid laid;
    std::string text;
    laid.cuts.push_back(0);
    for (char c : layout) {
      if (c == '[') {
        laid.at = static_cast<int>(text.size());
      } else if (c == ']') {
        continue;
      } else if (c == '|') {
        laid.cuts.push_back(static_cast<int>(text.size()));
      } else {
        text += c;
      }
    }
    laid.cuts.push_back(static_cast<int>(text.size()));
    std::vector<uint8_t> values;
    for (char c : text) {
      const int v = value("inp", "name", std::string(1, c).c_str());
      EXPECT_GE(v, 0) << layout;
      values.push_back(static_cast<uint8_t>(v));
    }
    insert("inp", rvm::chart(in_)->start_mark, ptr("inp_end"), values);
    insert_word(after(0), after(static_cast<int>(text.size())));
    int root = -1;
    for (std::size_t m = 0; m + 1 < laid.cuts.size(); ++m) {
      const char kind = m < kinds.size() ? kinds[m] : 'r';
      laid.kinds.push_back(kind);
      const char* name = kind == 'c' ? "proclit" : kind == 'p' ? "pre" : kind == 'k' ? "clit" : "root";
      insert("morph", after(laid.cuts[m]), after(laid.cuts[m + 1]),
             {static_cast<uint8_t>(value("morph", "name", name))});
      const bool holds = laid.at >= laid.cuts[m] && laid.at < laid.cuts[m + 1];
      if (kind == 'r' && (root < 0 || holds)) root = static_cast<int>(m);
    }
    set_ptr("curr_word_beg", after(0));
    set_ptr("curr_word_end", after(static_cast<int>(text.size())));
    if (root >= 0) {
      set_ptr("root_beg", after(laid.cuts[root]));
      set_ptr("root_end", after(laid.cuts[root + 1]));
    }
    return laid;
  }

  // The chart's phones, blank-separated, each with its marks.
  std::string phones() const {
    std::string out;
    for (uint32_t t : chart_tokens("phone")) {
      out += (out.empty() ? "" : " ") + token_value(t, "phone", "name");
      if (token_value(t, "phone", "geminate") == "yes") out += "/g";
      if (token_value(t, "phone", "diaph_ghost") == "+n") out += "/n";
    }
    return out;
  }

  // Runs the rule on the letter in hand: its phones, and in taken_ how many
  // letters it covered.
  std::string apply(const char* rule, const std::string& layout, const std::string& kinds = "") {
    TearDown();
    SetUp();
    const Laid laid = lay(layout, kinds);
    EXPECT_EQ(run_quietly(rule, ptr_cell(0, after(laid.at)), ptr_cell(1, after(laid.at + 1))), 0) << layout;
    taken_ = chars_before(1) - laid.at;
    return phones();
  }
  struct Case {
    const char* word;
    const char* phones;
    int taken = 1;
  };
  void check(const char* rule, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      EXPECT_EQ(apply(rule, c.word), c.phones) << rule << " on " << c.word;
      EXPECT_EQ(taken_, c.taken) << rule << " on " << c.word;
    }
  }

  // The letter walk over a laid word: its phones.
  std::string walk(const std::string& word, const std::string& kinds = "") {
    TearDown();
    SetUp();
    lay(word, kinds);
    set_ptr("root_beg", after(0));
    EXPECT_EQ(run_quietly("generate_ital_diaphons"), 0) << word;
    EXPECT_EQ(rvmErrorThrown(in_), 0) << word;
    return phones();
  }
  // The letters a phone of the chart covers: from the letter count before
  // its left edge to the one before its right edge.
  std::pair<int, int> covers(int phone) const {
    const uint32_t t = chart_tokens("phone").at(static_cast<std::size_t>(phone));
    return {letters_before(rvm::tok_left(t)), letters_before(rvm::tok_right(t))};
  }
  int letters_before(uint32_t mark) const {
    rvm::LangScope scope(program_->lang);
    for (int k = 0; k <= static_cast<int>(letters().size()); ++k)
      for (uint32_t x = after(k); rvm::is_mark(x); x = rvm::right(in_, x, stream("inp"))) {
        if (x == mark) return k;
        if (rvm::right(in_, x, stream("inp")) == 0) break;
      }
    return -1;
  }
  // Lays phones by name over letters from..to (one stretch).
  void lay_phones(int from, int to, const std::vector<const char*>& names) {
    std::vector<uint8_t> v;
    for (const char* n : names) v.push_back(static_cast<uint8_t>(value("phone", "name", n)));
    insert("phone", after(from), after(to), v);
  }

  int taken_ = 0;
};

TEST_F(LetterRules, DoubledConsonantsAreOneLongStretchAndRrOneTrill) {
  check("apply_ital_b_rules", {{"a[b]ba", "b/g b/g", 2}, {"a[b]a", "b"}});
  check("apply_ital_t_rules", {{"ga[t]to", "t/g t/g", 2}, {"[t]re", "t"}});
  check("apply_ital_l_rules", {{"be[l]lo", "l/g l/g", 2}});
  check("apply_ital_m_rules", {{"ma[m]ma", "m/g m/g", 2}});
  check("apply_ital_p_rules", {{"ca[p]po", "p/g p/g", 2}});
  check("apply_ital_d_rules", {{"a[d]dio", "d/g d/g", 2}});
  check("apply_ital_v_rules", {{"da[v]vero", "v/g v/g", 2}, {"[v]ero", "v"}});
  check("apply_ital_f_rules", {{"a[f]fetto", "f/g f/g", 2}});
  check("apply_ital_r_rules", {{"te[r]ra", "R", 2}, {"ca[r]o", "r"}});
  check("apply_ital_n_rules", {{"a[n]no", "n/g n/g", 2}});
}

TEST_F(LetterRules, OnlyTheFDoublingStopsAtAMorphBoundary) {
  // The f's double is read inside its morph only; the b's across it.
  EXPECT_EQ(apply("apply_ital_f_rules", "e[f]|fe"), "f");
  EXPECT_EQ(taken_, 1);
  EXPECT_EQ(apply("apply_ital_b_rules", "a[b]|bo"), "b/g b/g");
  EXPECT_EQ(taken_, 2);
}

TEST_F(LetterRules, NBeforeAVelarIsTheVelarNasal) {
  check("apply_ital_n_rules", {
                                  {"a[n]che", "G/n"},
                                  {"lu[n]go", "G/n"},
                                  {"ci[n]que", "G/n"},
                                  {"a[n]ce", "n"},
                                  {"a[n]gelo", "n"},
                                  {"a[n]c", "G/n"},
                                  {"[n]ave", "n"},
                              });
}

TEST_F(LetterRules, QTakesItsUOnlyBeforeAVowelOfTheRoot) {
  check("apply_ital_q_rules", {
                                  {"[q]uando", "k w", 2},
                                  {"[q]ui", "k w", 2},
                                  {"[q]ubit", "k"},
                                  {"a[q]qua", "k"},
                                  {"a[q]ua", "k w", 2},
                              });
  // The vowel after the u lies in the next morph.
  EXPECT_EQ(apply("apply_ital_q_rules", "[q]u|a"), "k");
  EXPECT_EQ(taken_, 1);
}

TEST_F(LetterRules, JKWAndXHaveOneReadingEach) {
  check("apply_ital_j_rules", {{"[j]ogurt", "J"}});
  check("apply_ital_k_rules", {{"[k]iwi", "k"}});
  check("apply_ital_w_rules", {{"[w]urstel", "v"}});
  check("apply_ital_x_rules", {{"[x]ilofono", "k s"}, {"e[x]tra", "k s"}});
}

TEST_F(LetterRules, HHasNoPhoneAndThePhoneBeforeReachesOverIt) {
  // At the root's start nothing changes.
  EXPECT_EQ(apply("apply_ital_h_rules", "[h]anno"), "");
  // Inside the root the a laid before the h now ends after it.
  TearDown();
  SetUp();
  const Laid laid = lay("a[h]i");
  lay_phones(0, 1, {"a"});
  ASSERT_EQ(run_quietly("apply_ital_h_rules", ptr_cell(0, after(laid.at)), ptr_cell(1, after(laid.at + 1))), 0);
  EXPECT_EQ(phones(), "a");
  EXPECT_EQ(covers(0), std::make_pair(0, 2));
}

TEST_F(LetterRules, CByItsNeighbours) {
  check("apply_ital_c_rules", {
                                  {"[c]asa", "k"},
                                  {"[c]ena", "C"},
                                  {"[c]ielo", "C", 2},
                                  {"[c]iao", "C", 2},
                                  {"a[c]cento", "t C", 2},
                                  {"ca[c]cia", "t C", 3},
                                  {"ri[c]co", "k k", 2},
                                  {"zu[c]chero", "k k", 3},
                                  {"a[c]qua", "k k", 2},
                                  {"[c]hi", "k", 2},
                                  {"ro[c]k", "k", 2},
                                  {"farma[c]ia", "C i", 2},
                                  {"[c]ia", "C", 2},
                              });
}

TEST_F(LetterRules, GByItsNeighboursAndTheWordsListed) {
  check("apply_ital_g_rules", {
                                  {"[g]atto", "g"},
                                  {"[g]elato", "J"},
                                  {"[g]iallo", "J", 2},
                                  {"o[g]gi", "d J", 2},
                                  {"o[g]getto", "d J", 2},
                                  {"ma[g]gio", "d J", 3},
                                  {"a[g]gancio", "g g", 2},
                                  {"a[g]ghiaccio", "g g", 3},
                                  {"[g]hiro", "g", 2},
                                  {"[g]nomo", "N", 2},
                                  // -logia, -ergia: a vowel i, but in the roots set 37 lists.
                                  {"biolo[g]ia", "J i", 2},
                                  {"ener[g]ia", "J i", 2},
                                  {"elo[g]iare", "J", 2},
                                  {"bu[g]ia", "J i", 2},
                                  // gli: at the root's start, after a consonant, before a
                                  // consonant or the end, before a vowel.
                                  {"[g]licine", "g l i", 3},
                                  {"an[g]lica", "g l i", 3},
                                  {"fi[g]li", "L i", 3},
                                  {"fi[g]lio", "L", 3},
                              });
}

TEST_F(LetterRules, SVoicedBeforeVoicedConsonantsAndBetweenVowels) {
  check("apply_ital_s_rules", {
                                  {"ro[s]so", "s/g s/g", 2},
                                  {"[s]baglio", "z"},
                                  {"[s]paghetti", "s"},
                                  {"[s]hampoo", "S", 2},
                                  {"ro[s]a", "z"},
                                  {"ca[s]a", "s"},
                                  {"ri[s]o", "s"},
                                  {"[s]ole", "s"},
                                  {"[s]cena", "S", 2},
                                  {"[s]ciame", "S", 3},
                                  {"[s]centrato", "s C", 2},
                                  {"[s]cuola", "s"},
                              });
  // An s that begins its root, after a prefix's vowel: the plain s.
  EXPECT_EQ(apply("apply_ital_s_rules", "ri|[s]ento", "pr"), "s");
}

TEST_F(LetterRules, ZByItsPlaceAndNeighbours) {
  check("apply_ital_z_rules", {
                                  {"[z]ero", "D"},
                                  {"[z]", "D"},
                                  {"qui[z]", "T"},
                                  {"pi[z]za", "t T", 2},
                                  {"me[z]zo", "d D", 2},
                                  {"organi[z]zare", "d D", 2},
                                  {"pran[z]o", "D"},
                                  {"bron[z]o", "D"},
                                  {"roman[z]o", "D"},
                                  {"ben[z]ina", "D"},
                                  {"stan[z]a", "T"},
                                  {"al[z]are", "T"},
                                  {"gra[z]ie", "T"},
                                  {"a[z]oto", "D"},
                                  {"vi[z]i", "T"},
                              });
}

TEST_F(LetterRules, IAndYAreTheVowelOrTheGlide) {
  check("apply_ital_i_rules", {
                                  {"p[i]ano", "y"},
                                  {"m[i]o", "i"},
                                  {"farmac[i]a", "i"},
                                  {"geograf[i]a", "i"},
                                  {"poes[i]a", "i"},
                                  {"melod[i]e", "i"},
                                  {"pizzer[i]a", "i"},
                                  {"ser[i]a", "y"},
                                  {"b[i]ologo", "i"},
                                  {"p[i]u", "y"},
                                  {"p[ì]ano", "i"},
                                  {"mar[i]", "i"},
                                  {"ma[i]", "i"},
                                  {"a[i]uto", "y"},
                                  {"ego[i]smo", "i"},
                                  {"[i]dea", "i"},
                              });
  check("apply_ital_y_rules", {
                                  {"[y]ogurt", "y"},
                                  {"hobb[y]", "i"},
                                  {"[y]ld", "i"},
                                  {"ma[y]a", "y"},
                                  {"bo[y]", "y"},
                              });
}

TEST_F(LetterRules, UIsTheVowelOrTheGlide) {
  check("apply_ital_u_rules", {
                                  {"[u]omo", "w"},
                                  {"g[u]erra", "w"},
                                  {"t[u]", "u"},
                                  {"p[ù]", "u"},
                                  {"d[u]etto", "u"},
                                  {"b[u]e", "u"},
                                  {"b[u]oi", "w"},
                                  {"s[u]ola", "w"},
                                  {"[u]va", "u"},
                                  {"ca[u]sa", "w"},
                                  {"a[u]la", "w"},
                                  // paura's u is its stressed vowel (pa-u-ra): a listed root.
                                  {"pa[u]ra", "u"},
                              });
}

TEST_F(LetterRules, EIsOpenOrClose) {
  check("apply_ital_e_rules", {
                                  {"caff[è]", "E"},
                                  {"perch[é]", "e"},
                                  {"b[e]llo", "E"},
                                  {"t[e]rra", "E"},
                                  {"m[e]ttere", "e"},
                                  {"st[e]sso", "e"},
                                  {"trist[e]zza", "e"},
                                  {"probl[e]ma", "E"},
                                  {"v[e]tro", "E"},
                                  {"Ven[e]zia", "E"},
                                  {"ser[e]", "E"},
                                  {"chi[e]sa", "E"},
                                  {"v[e]nto", "E"},
                                  {"m[e]nte", "e"},
                                  {"b[e]nda", "E"},
                                  {"b[e]nna", "e"},
                                  {"mesti[e]re", "E"},
                                  {"sp[e]ttro", "E"},
                                  {"pal[e]stra", "E"},
                                  {"pr[e]zzo", "E"},
                                  {"[e]bbe", "E"},
                                  {"p[e]nna", "e"},
                                                                    {"m[e]glio", "E"},
                                  {"all[e]gra", "e"},
                                  {"imp[e]gno", "e"},
                                  {"v[e]rde", "e"},
                                  {"p[e]rla", "E"},
                                  {"f[e]rmo", "e"},
                                  {"cr[e]do", "e"},
                                  {"cr[e]dito", "E"},
                              });
}

TEST_F(LetterRules, OIsOpenOrClose) {
  check("apply_ital_o_rules", {
                                  {"per[ò]", "c"},
                                  {"c[ó]lto", "o"},
                                  {"c[o]sa", "c"},
                                  {"s[o]le", "o"},
                                  {"am[o]re", "o"},
                                  {"pers[o]ne", "o"},
                                  {"fam[o]so", "o"},
                                  {"cu[o]re", "c"},
                                  {"s[o]no", "o"},
                                  {"son[o]ro", "c"},
                                  {"er[o]e", "c"},
                                  {"bu[o]no", "c"},
                                  {"p[o]co", "c"},
                                  {"cr[o]ce", "o"},
                                  {"c[o]me", "o"},
                                  {"t[o]mba", "o"},
                                  {"tr[o]ppo", "c"},
                                  {"s[o]nno", "o"},
                                  {"n[o]nno", "c"},
                                  {"c[o]rpo", "c"},
                                  {"b[o]sco", "c"},
                                  {"gi[o]chi", "c"},
                              });
}

TEST_F(LetterRules, AHomographsVowelIsTheHomographRulesAlone) {
  // In a root of the homograph sets the letter rule puts nothing of its
  // own: the chart is what the homograph rule makes of the same letter.
  const struct {
    const char* word;
    const char* rule;
    const char* homograph;
  } cases[] = {{"v[e]nti", "apply_ital_e_rules", "assign_homogr_E_e"},
               {"sc[o]po", "apply_ital_o_rules", "assign_homogr_c_o"}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    const Laid laid = lay(c.word);
    run_quietly(c.homograph, ptr_cell(2, ptr("root_beg")), ptr_cell(3, ptr("root_end")), ptr_cell(0, after(laid.at)),
                ptr_cell(1, after(laid.at + 1)));
    const std::string alone = phones();
    EXPECT_EQ(apply(c.rule, c.word), alone) << c.word;
    EXPECT_EQ(taken_, 1) << c.word;
  }
}

TEST_F(LetterRules, EveryAccentedOGetsAPhone) {
  // Every o letter of the input list that carries a written accent, each
  // as it stands after the letter normalisation where that is built.
  for (const char* o : {"ò", "ó", "ô", "õ", "ö", "Ò", "Ó", "Ô", "Õ", "Ö"}) {
    TearDown();
    SetUp();
    const Laid laid = lay(std::string("per[") + o + "]");
    run_quietly("normalize_ital_letters", ptr_cell(0, after(0)), ptr_cell(1, after(4)));
    if (inp_field(3, "accent") != value("inp", "accent", "yes")) continue;
    ASSERT_EQ(run_quietly("apply_ital_o_rules", ptr_cell(0, after(laid.at)), ptr_cell(1, after(laid.at + 1))), 0);
    const std::string got = phones();
    EXPECT_TRUE(got == "c" || got == "o") << o << ": " << got;
  }
}

TEST_F(LetterRules, TheWalkReadsWholeWords) {
  const struct {
    const char* word;
    const char* phones;
  } words[] = {
      {"casa", "k a s a"},           {"chiesa", "k y E z a"},      {"gatto", "g a t/g t/g o"},
      {"ciao", "C a o"},             {"gioco", "J c k o"},         {"figlio", "f i L o"},
      {"figli", "f i L i"},          {"glicine", "g l i C i n E"}, {"anche", "a G/n k E"},
      {"acqua", "a k k w a"},        {"quando", "k w a n d o"},    {"scienza", "S E n T a"},
      {"pizza", "p i t T a"},        {"grazie", "g r a T y E"},    {"azoto", "a D c t o"},
      {"pranzo", "p r a n D o"},     {"cosa", "k c s a"},          {"uomo", "w c m o"},
      {"guida", "g w i d a"},        {"piano", "p y a n o"},       {"mio", "m i o"},
      {"farmacia", "f a r m a C i a"}, {"energia", "e n e r J i a"}, {"bello", "b E l/g l/g o"},
      {"mente", "m e n t E"},        {"ghiaccio", "g y a t C o"},  {"oggi", "c d J i"},
      {"gnocchi", "N c k k i"},      {"hotel", "c t e l"},         {"xilofono", "k s i l c f c n o"},
  };
  for (const auto& w : words) EXPECT_EQ(walk(w.word), w.phones) << w.word;
}

TEST_F(LetterRules, TheWalkConvertsTheRootsOnly) {
  // A prefix and a clitic keep what they have; two roots each get theirs.
  EXPECT_EQ(walk("ri|fa|lo", "prk"), "f a");
  EXPECT_EQ(walk("capo|treno", "rr"), "k a p o t r E n o");
  // A root that has its phones already is left as it is.
  TearDown();
  SetUp();
  lay("capo|treno", "rr");
  lay_phones(0, 4, {"#"});
  set_ptr("root_beg", after(0));
  ASSERT_EQ(run_quietly("generate_ital_diaphons"), 0);
  EXPECT_EQ(phones(), "# t r E n o");
}

TEST_F(LetterRules, AVerbsDoubledConsonantBeforeItsEncliticKeepsItsHalf) {
  // The enclitic has its phones before the walk: the verb's consonant is
  // the first half of the long one (dammi, fallo, vattene, dacci), not
  // lost.
  const struct {
    const char* layout;
    std::vector<const char*> clitic;
    const char* phones;
  } cases[] = {
      {"dam|mi", {"m", "i"}, "d a m/g m i"},
      {"fal|lo", {"l", "o"}, "f a l/g l o"},
      {"vat|tene", {"t", "e", "n", "e"}, "v a t/g t e n e"},
      {"dac|ci", {"C", "i"}, "d a t C i"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    const Laid laid = lay(c.layout, "rk");
    lay_phones(laid.cuts[1], laid.cuts[2], c.clitic);
    set_ptr("root_beg", after(0));
    ASSERT_EQ(run_quietly("generate_ital_diaphons"), 0) << c.layout;
    EXPECT_EQ(phones(), c.phones) << c.layout;
  }
}

TEST_F(LetterRules, AWordNoMorphRuleSplitIsOneRoot) {
  // No morph token: the driver gives the root the word's edges, and the
  // walk reads the word as that root, leaving them there.
  for (const char* word : {"casa", "chiesa"}) {
    TearDown();
    SetUp();
    const std::string text = word;
    std::vector<uint8_t> values;
    for (char c : text) values.push_back(static_cast<uint8_t>(value("inp", "name", std::string(1, c).c_str())));
    insert("inp", rvm::chart(in_)->start_mark, ptr("inp_end"), values);
    insert_word(after(0), after(static_cast<int>(text.size())));
    set_ptr("curr_word_beg", after(0));
    set_ptr("curr_word_end", after(static_cast<int>(text.size())));
    set_ptr("root_beg", after(0));
    set_ptr("root_end", after(static_cast<int>(text.size())));
    ASSERT_EQ(run_quietly("generate_ital_diaphons"), 0) << word;
    EXPECT_EQ(phones(), text == "casa" ? "k a s a" : "k y E z a");
    EXPECT_EQ(ptr("root_beg"), after(0));
    EXPECT_EQ(ptr("root_end"), after(static_cast<int>(text.size())));
  }
}

TEST_F(LetterRules, ASilentLetterLeavesNoEmptyPhoneStretch) {
  // After a prefix with phones, a root's first h: the root's first phone
  // starts where the root does.
  TearDown();
  SetUp();
  lay("ri|hanno", "pr");
  lay_phones(0, 2, {"r", "i"});
  set_ptr("root_beg", after(0));
  ASSERT_EQ(run_quietly("generate_ital_diaphons"), 0);
  EXPECT_EQ(phones(), "r i a n/g n/g o");
  EXPECT_EQ(covers(2), std::make_pair(2, 4));
  // Inside the root the a's phone reaches over the h after it.
  EXPECT_EQ(walk("ahi"), "a i");
  EXPECT_EQ(covers(0), std::make_pair(0, 2));
  EXPECT_EQ(covers(1), std::make_pair(2, 3));
}

TEST_F(LetterRules, ALetterNoRuleTakesIsSkippedSilently) {
  // Every letter of the input list, as the normalisation leaves it where
  // that is built, between two a's: the walk goes on past it, and a
  // letter of no rule gets no phone.
  const rvm_stream_decl& inp = streams()[stream("inp")];
  const int letter = value("inp", "character_type", "letter");
  int skipped = 0;
  for (int v = 1; v < static_cast<int>(inp.fields[0].value_count); ++v) {
    const std::string c = inp.fields[0].value_names[v];
    if (c == "[" || c == "]" || c == "|") continue;  // the layout's own signs, no letters
    TearDown();
    SetUp();
    lay_bytes("a" + c + "a");
    if (inp_field(1, "character_type") != letter) continue;
    run_quietly("normalize_ital_letters", ptr_cell(0, after(0)), ptr_cell(1, after(3)));
    set_ptr("root_beg", after(0));
    ASSERT_EQ(run_quietly("generate_ital_diaphons"), 0) << c;
    ASSERT_EQ(rvmErrorThrown(in_), 0) << c;
    const std::string got = phones();
    EXPECT_EQ(got.substr(0, 1), "a") << c << ": " << got;
    EXPECT_EQ(got.substr(got.size() - 1), "a") << c << ": " << got;
    if (got == "a a") ++skipped;
  }
  // The apostrophe, the letters with a cedilla, a tilde or a ring and the
  // like are among those no rule takes.
  EXPECT_GT(skipped, 0);
}

TEST_F(LetterRules, AnExtraMarkGoesButNotAtTheWordsStart) {
  TearDown();
  SetUp();
  lay("ahi");
  // An empty phone stretch from after the a to after the h.
  lay_phones(0, 1, {"a"});
  lay_phones(2, 3, {"i"});
  const std::string before = phones();
  ASSERT_EQ(run_quietly("del_ital_extra_syncs", ptr_cell(0, after(0))), 0);
  EXPECT_EQ(phones(), before);
  ASSERT_EQ(run_quietly("del_ital_extra_syncs", ptr_cell(0, after(2))), 0);
  // The mark after the empty stretch goes: the i's phone starts where
  // the h does.
  EXPECT_EQ(phones(), "a i");
  EXPECT_EQ(covers(0), std::make_pair(0, 1));
  EXPECT_EQ(covers(1), std::make_pair(1, 3));
}

}  // namespace
}  // namespace letter_rules_test
