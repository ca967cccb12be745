// The letter rules of the consonants, one letter at a time on a prepared
// word: the phones a rule puts for its letter (with a phone's liaison or
// denasalisation mark), and how many letters it takes with it. A word is
// written with its letter in brackets ("ar[c]hange") and, where a suffix
// was stripped, a bar where its root ends ("gran[d]|s"); the phones of
// the letters before it, where a rule reads them, are laid first. Texts
// are written in UTF-8 and laid in the program's Windows-1252.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace letters_consonants_test {
namespace {

using french_test::cp1252;

struct Case {
  const char* rule;
  const char* word;
  const char* phones;  // what the rule put, each phone's mark after "/"
  int taken;           // the letters the rule took, its own counted
};

class ConsonantLetters : public frfr61_test::WordChart {
 protected:
  // Runs the rule on the bracketed letter of the word, after laying one
  // phone for each letter before it where `before` gives them; answers
  // the chart's phones and sets taken_.
  std::string apply(const char* rule, const std::string& layout, const std::vector<const char*>& before = {}) {
    fresh();
    std::string word, prefix;
    int root_end = -1;
    for (std::size_t i = 0; i < layout.size(); ++i) {
      if (layout[i] == '[' || layout[i] == ']') {
        if (layout[i] == '[') prefix = word;
        continue;
      }
      if (layout[i] == '|') {
        root_end = static_cast<int>(cp1252(word).size());
        continue;
      }
      word += layout[i];
    }
    lay(word);
    const int k = static_cast<int>(cp1252(prefix).size());
    set_ptr("cur_word_start", start(0));
    set_ptr("cur_word_end", end(0));
    set_ptr("root_start", start(0));
    set_ptr("root_end", root_end < 0 ? end(0) : after(root_end));
    for (std::size_t i = 0; i < before.size(); ++i)
      insert("phone", after(static_cast<int>(i)), after(static_cast<int>(i) + 1),
             {static_cast<uint8_t>(value("phone", "name", before[i]))});
    EXPECT_EQ(run_quietly(rule, ptr_cell(0, after(k)), ptr_cell(1, after(k + 1))), 0) << rule << " " << layout;
    taken_ = chars_before(1) - k;
    return marked_phones();
  }
  // The chart's phones, each with its special mark where it has one.
  std::string marked_phones() const {
    std::string out;
    for (uint32_t t : chart_tokens("phone")) {
      out += (out.empty() ? "" : " ") + token_value(t, "phone", "name");
      const std::string mark = token_value(t, "phone", "special");
      if (mark != "undefined") out += "/" + mark;
    }
    return out;
  }
  void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      EXPECT_EQ(apply(c.rule, c.word), c.phones) << c.rule << " on " << c.word;
      EXPECT_EQ(taken_, c.taken) << c.rule << " on " << c.word;
    }
  }
  int taken_ = 0;
};

TEST_F(ConsonantLetters, CReadsItsNeighboursItsWordsAndTheLettersOfCh) {
  check({
      // A silent final c or ct in the roots that have one; only there.
      {"c_rules", "taba[c]", "", 1},
      {"c_rules", "aspe[c]t", "", 2},
      {"c_rules", "sa[c]", "k", 1},
      {"c_rules", "[c]anif", "k", 1},
      // ch always takes its h and has one phone.
      {"c_rules", "[c]hat", "S", 2},
      {"c_rules", "[c]hrome", "k", 2},
      {"c_rules", "[c]hleuh", "S", 2},
      {"c_rules", "te[c]hnique", "k", 2},
      {"c_rules", "psy[c]hologie", "k", 2},
      {"c_rules", "psy[c]hiatre", "k", 2},
      {"c_rules", "brun[c]h", "C", 2},
      {"c_rules", "ar[c]hange", "k", 2},
      {"c_rules", "ar[c]her", "S", 2},
      {"c_rules", "or[c]hestre", "k", 2},
      {"c_rules", "tor[c]hon", "S", 2},
      {"c_rules", "é[c]ho", "k", 2},
      {"c_rules", "[c]horale", "k", 2},
      {"c_rules", "ta[c]hycardie", "k", 2},
      {"c_rules", "[c]haos", "k", 2},
      {"c_rules", "[c]hao|s", "k", 2},
      {"c_rules", "[c]heval", "S", 2},
      // Soft before a front vowel, g in second, acqu- taken whole.
      {"c_rules", "[c]ela", "s", 1},
      {"c_rules", "[c]ygne", "s", 1},
      {"c_rules", "a[c]cent", "k", 1},
      {"c_rules", "ac[c]ent", "s", 1},
      {"c_rules", "se[c]ond", "g", 1},
      {"c_rules", "a[c]quérir", "k", 3},
  });
}

TEST_F(ConsonantLetters, GByTheRootsEndByGuByGeAndByGn) {
  check({
      // The last letter of the root: silent after r or n but in the roots
      // that sound it, silent in its words, g elsewhere.
      {"g_rules", "lon[g]", "", 1},
      {"g_rules", "bour[g]", "", 1},
      {"g_rules", "iceber[g]", "g", 1},
      {"g_rules", "jou[g]", "", 1},
      {"g_rules", "zigza[g]", "g", 1},
      // gu: the u left to its own rule, taken as silent, or read w or H.
      {"g_rules", "ai[g]uë", "g", 1},
      {"g_rules", "ai[g]u", "g", 1},
      {"g_rules", "or[g]ueil", "g", 1},
      {"g_rules", "[g]uttural", "g", 1},
      {"g_rules", "[g]uerre", "g", 2},
      {"g_rules", "lin[g]uiste", "g H", 2},
      {"g_rules", "ai[g]uille", "g H", 2},
      {"g_rules", "fati[g]ua", "g", 2},
      {"g_rules", "ja[g]uar", "g w", 2},
      // The second g of a loanword's -gging; ge before a vowel but u.
      {"g_rules", "jog[g]ing", "", 1},
      {"g_rules", "[g]eai", "Z", 2},
      {"g_rules", "[g]eule", "Z", 1},
      {"g_rules", "[g]ilet", "Z", 1},
      {"g_rules", "[g]ym", "Z", 1},
      // gn: one palatal nasal, but g then n in the words that part them.
      {"g_rules", "monta[g]ne", "nj", 2},
      {"g_rules", "dia[g]nostic", "g", 1},
      {"g_rules", "[g]are", "g", 1},
  });
}

TEST_F(ConsonantLetters, QTakesTheUOfQuAndTheGlideOfItsWords) {
  check({
      {"q_rules", "cin[q]", "k", 1},
      {"q_rules", "[q]uand", "k", 2},
      {"q_rules", "[q]uadrupède", "k w", 2},
      {"q_rules", "[q]uadrille", "k", 2},
      {"q_rules", "[q]uadrant", "k", 2},
      {"q_rules", "a[q]uarium", "k w", 2},
      {"q_rules", "s[q]uale", "k w", 2},
      {"q_rules", "é[q]uilatéral", "k H", 2},
      {"q_rules", "é[q]uipe", "k", 2},
      {"q_rules", "[q]uestion", "k", 2},
      {"q_rules", "[q]uiz", "k w", 2},
      {"q_rules", "ubi[q]uité", "k H", 2},
  });
}

// The glide of qu lies between the k and the next letter, inside the
// span of q and u: the vowel's phones come after it.
TEST_F(ConsonantLetters, TheGlideOfQuStaysInsideTheSpanOfQAndU) {
  apply("q_rules", "a[q]uarium", {"a"});
  EXPECT_EQ(marked_phones(), "a k w");
  EXPECT_EQ(taken_, 2);
}

TEST_F(ConsonantLetters, OtherConsonantsByTheRootsEndAndTheirWords) {
  check({
      {"b_rules", "plom[b]", "", 1},
      {"b_rules", "ro[b]e", "b", 1},
      {"b_rules", "clu[b]", "b", 1},
      {"cedille_rules", "gar[ç]on", "s", 1},
      {"f_rules", "[f]eu", "f", 1},
      {"k_rules", "[k]ilo", "k", 1},
      {"r_rules", "[r]at", "r", 1},
      {"v_rules", "[v]ie", "v", 1},
      {"d_rules", "[d]ame", "d", 1},
      {"d_rules", "su[d]", "d", 1},
      {"d_rules", "gran[d]|s", "", 1},
      // h: the aspirated-h marker only at the root's start of its words
      // and of the families its stems begin.
      {"h_rules", "a[h]uri", "", 1},
      {"h_rules", "[h]éros", "h", 1},
      {"h_rules", "[h]éro|s", "h", 1},
      {"h_rules", "[h]achette", "h", 1},
      {"h_rules", "[h]éroïne", "", 1},
      {"h_rules", "[h]omme", "", 1},
      {"j_rules", "[j]azz", "J", 1},
      {"j_rules", "[j]our", "Z", 1},
      // l: a final -quil before everything; ill by its words; a final l
      // silent in its roots, the glide after ai, ei and ui.
      {"l_rules", "tranqui[l]", "l", 1},
      {"l_rules", "fenoui[l]", "j", 1},
      {"l_rules", "vi[l]le", "l", 2},
      {"l_rules", "bidonvi[l]le", "l", 2},
      {"l_rules", "fi[l]le", "j", 2},
      {"l_rules", "vi[l]lage", "l", 2},
      {"l_rules", "i[l]légal", "l", 1},
      {"l_rules", "fusi[l]", "", 1},
      {"l_rules", "travai[l]", "j", 1},
      {"l_rules", "solei[l]", "j", 1},
      {"l_rules", "ci[l]", "l", 1},
      // m: mn after auto- and damn-, one phone for the m before -ment.
      {"m_rules", "auto[m]ne", "n", 2},
      {"m_rules", "conda[m]ner", "n", 2},
      {"m_rules", "[m]er", "m", 1},
      {"m_rules", "prude[m]|ment", "", 1},
      {"n_rules", "[n]ez", "n", 1},
      // p: ph, the silent final p, the silent p before a t.
      {"p_rules", "[p]hoto", "f", 2},
      {"p_rules", "dra[p]", "", 1},
      {"p_rules", "cham[p]", "", 1},
      {"p_rules", "vam[p]", "p", 1},
      {"p_rules", "ca[p]", "p", 1},
      {"p_rules", "ba[p]tême", "", 1},
      {"p_rules", "com[p]ter", "", 1},
      {"p_rules", "scul[p]ter", "", 1},
      {"p_rules", "prom[p]t", "", 2},
      {"p_rules", "ra[p]ide", "p", 1},
      {"w_rules", "[w]agon", "v", 1},
      {"w_rules", "[w]att", "w", 1},
      {"w_rules", "cra[w]l", "", 1},
      // z: s after t, the liaison z at the word's end, dz with zz taken.
      {"z_rules", "quart[z]", "s", 1},
      {"z_rules", "ne[z]", "z/liaison", 1},
      {"z_rules", "[z]éro", "z", 1},
      {"z_rules", "pi[z]za", "d z", 2},
  });
}

// A word of one letter, and an h before a long run of letters: each rule
// ends, succeeds and reads nothing outside the word.
TEST_F(ConsonantLetters, OneLetterWordsAndLongWordsEnd) {
  check({
      {"c_rules", "[c]", "k", 1},     {"g_rules", "[g]", "g", 1},        {"q_rules", "[q]", "k", 1},
      {"b_rules", "[b]", "b", 1},     {"cedille_rules", "[ç]", "s", 1},  {"h_rules", "[h]", "", 1},
      {"j_rules", "[j]", "Z", 1},     {"k_rules", "[k]", "k", 1},        {"l_rules", "[l]", "l", 1},
      {"m_rules", "[m]", "m", 1},     {"n_rules", "[n]", "n", 1},        {"p_rules", "[p]", "p", 1},
      {"r_rules", "[r]", "r", 1},     {"v_rules", "[v]", "v", 1},        {"w_rules", "[w]", "", 1},
      {"z_rules", "[z]", "z/liaison", 1},
  });
  EXPECT_EQ(apply("h_rules", "[h]" + std::string(126, 'a')), "");
  EXPECT_EQ(apply("l_rules", std::string(126, 'a') + "[l]"), "l");
}

// A final n after an oral vowel is n; after a nasal vowel it is silent
// where the word takes no liaison (a stripped plural s never does).
TEST_F(ConsonantLetters, AFinalNReadsTheVowelBeforeIt) {
  EXPECT_EQ(apply("n_rules", "abdome[n]", {"a", "b", "d", "o", "m", "E"}), "a b d o m E n");
  EXPECT_EQ(apply("n_rules", "bo[n]|s", {"b", "o~"}), "b o~");
  EXPECT_EQ(apply("n_rules", "bo[n]ne", {"b", "c"}), "b c n");
}

// Where the word takes a liaison, a final d leaves the liaison t and a
// final n after a nasal vowel the liaison n, the vowel marked to lose its
// nasality.
TEST_F(ConsonantLetters, AFinalDOrNLeavesItsLiaisonConsonant) {
  if (!built("is_liaison_con")) GTEST_SKIP() << "not built yet: is_liaison_con";
  EXPECT_EQ(apply("d_rules", "gran[d]"), "t/liaison");
  EXPECT_EQ(apply("n_rules", "bo[n]", {"b", "o~"}), "b o~/denas n/liaison");
  EXPECT_EQ(ptr("scratch_ptr"), after(1));
}

}  // namespace
}  // namespace letters_consonants_test
