// The letter rules of a, e and o through both French programs: one body,
// whose Canadian cases (long vowels, the back a, the listed words) the
// Canadian program takes and the French program never does. Each row is
// a word read by the Canadian program beside the same word read by the
// French one, in the cases of letter_chart.h ("E:" a long E).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"

#include "tests/Engine/Languages/frfr61/letter_chart.h"

namespace vowel_letters_test {
namespace {

using frfr61_test::LetterCase;

struct Row {
  LetterCase canada, france;
};

class Canadian : public frfr61_test::LetterChartOf<program_test::Of<0x30001>> {
 protected:
  // The letter normalization writes î as an i with the circumflex its
  // accent: the k-th letter takes that accent.
  void circumflex(int k) {
    rvm::LangScope scope(program_->lang);
    const rvm_stream_decl& d = streams()[stream("inp")];
    const int f = rvm::field_number(manifest(), "inp", "accent");
    const int circ = value("inp", "accent", "circ");
    rvm::tok_data(chart_tokens("inp")[k])[d.field_offsets[f]] = static_cast<unsigned char>(circ);
  }
};
class French : public frfr61_test::LetterChart {};

const std::initializer_list<Row> kARows = {
    // The back a (long by its row) of â, of the listed words and roots,
    // and of pa- before ssionné; the long a of -ation.
    {{"p[â]te", "A:"}, {"p[â]te", "a"}},
    {{"p[a]s", "A:"}, {"p[a]s", "a"}},
    {{"cl[a]sse", "A:"}, {"cl[a]sse", "a"}},
    {{"cl[a]sses", "A:", false, 1}, {"cl[a]sses", "a", false, 1}},
    {{"p[a]ssionné", "A:"}, {"p[a]ssionné", "a"}},
    {{"n[a]tion", "a:"}, {"n[a]tion", "a"}},
    {{"n[a]tions", "a:", false, 1}, {"n[a]tions", "a", false, 1}},
    {{"n[a]tional", "a"}, {"n[a]tional", "a"}},
    // ai: the long open e before r, before a listed stem's ss, n and s with
    // its ending, and in the listed roots; the open e where no ending
    // follows the stem (baisser).
    {{"ch[ai]re", "E:"}, {"ch[ai]re", "E"}},
    {{"c[ai]sse", "E:"}, {"c[ai]sse", "E"}},
    {{"b[ai]sser", "E"}, {"b[ai]sser", "E"}},
    {{"l[ai]ne", "E:"}, {"l[ai]ne", "E"}},
    {{"ch[ai]se", "E:"}, {"ch[ai]se", "E"}},
    {{"[ai]le", "E:"}, {"[ai]le", "E"}},
    // The closed e of a verb's final -ai (not avoir's), of the listed
    // roots and of the listed stem before sonn.
    {{"parler[ai]", "e", false, 0, "verb"}, {"parler[ai]", "E", false, 0, "verb"}},
    {{"[ai]", "E", false, 0, "verb:hav"}, {"[ai]", "E", false, 0, "verb:hav"}},
    {{"l[ai]", "E", false, 0, "nounadj"}, {"l[ai]", "E", false, 0, "nounadj"}},
    {{"qu[ai]", "e"}, {"qu[ai]", "E"}},
    {{"r[ai]sonne", "e"}, {"r[ai]sonne", "E"}},
    // The French readings stand where no Canadian case holds, also for an
    // a with no letter after it (the lists' à is not a).
    {{"[a]mi", "a"}, {"[a]mi", "a"}},
    {{"[a]", "a"}, {"[a]", "a"}},
    {{"l[à]", "A:"}, {"l[à]", "a"}},
    {{"h[ai]ssable", "a i"}, {"h[ai]ssable", "a i"}},
    {{"[au]rore", "c"}, {"[au]rore", "c"}},
    {{"cr[a]yon", "E"}, {"cr[a]yon", "E"}},
};

const std::initializer_list<Row> kERows = {
    // ei: long before n of a listed stem with its ending, and in the
    // listed roots; the nasal of ein before a consonant is French's.
    {{"p[ei]ne", "E:"}, {"p[ei]ne", "E"}},
    {{"n[ei]ge", "E:"}, {"n[ei]ge", "E"}},
    {{"s[ei]gle", "E"}, {"s[ei]gle", "E"}},
    // ess of a listed stem with its ending, and the listed roots.
    {{"pr[e]sse", "E:"}, {"pr[e]sse", "E"}},
    {{"m[e]sse", "E:"}, {"m[e]sse", "E"}},
    {{"v[e]ste", "E"}, {"v[e]ste", "E"}},
    // Before a doubled consonant after nothing but consonants: French of
    // France closes the e; Canada opens it for the listed stems, a last
    // vowel letter not counted (cesser: cess, nettoyer: nett), and closes
    // it elsewhere.
    {{"n[e]ttoyer", "E"}, {"n[e]ttoyer", "e"}},
    {{"c[e]sser", "E"}, {"c[e]sser", "e"}},
    {{"d[e]ssin", "e"}, {"d[e]ssin", "e"}},
    {{"[e]ffet", "e"}, {"[e]ffet", "e"}},
    // The French readings stand elsewhere.
    {{"p[e]tit", "oe"}, {"p[e]tit", "oe"}},
    {{"b[eau]", "o"}, {"b[eau]", "o"}},
};

const std::initializer_list<Row> kORows = {
    // oê before l and the listed oi: the glide and the back a.
    {{"p[oê]le", "w A:"}, {"p[oê]le", "w a"}},
    {{"s[oi]r", "w A:"}, {"s[oi]r", "w a"}},
    {{"m[oe]lle", "w a"}, {"m[oe]lle", "w a"}},
    {{"r[oi]", "w a"}, {"r[oi]", "w a"}},
    {{"[o]", "o"}, {"[o]", "o"}},
    {{"p[oi]sson", "w a"}, {"p[oi]sson", "w a"}},
    // The phone put before the first o of the roots of set 52: the glide
    // alone in Canada.
    {{"[o]ne", "w c"}, {"[o]ne", "w a c"}},
};

// The table's Canadian column through the Canadian program, its French
// column through the French program, which the Canadian cases leave as it
// was.
template <class Fixture, bool kCanada>
class Readings : public Fixture {
 public:
  void rows(const char* rule, std::initializer_list<Row> rows) {
    for (const Row& row : rows) this->check(rule, {kCanada ? row.canada : row.france});
  }
};
using CanadianReadings = Readings<Canadian, true>;
using FrenchReadings = Readings<French, false>;

TEST_F(CanadianReadings, TheARule) { rows("a_rules", kARows); }
TEST_F(FrenchReadings, TheARule) { rows("a_rules", kARows); }
TEST_F(CanadianReadings, TheERule) { rows("e_rules", kERows); }
TEST_F(FrenchReadings, TheERule) { rows("e_rules", kERows); }
TEST_F(CanadianReadings, TheORule) { rows("o_rules", kORows); }
TEST_F(FrenchReadings, TheORule) { rows("o_rules", kORows); }

// The î after an a or an o, an i whose accent is the circumflex: a long
// open e over ai, the glide and the back a over oi. A plain i is read as
// French reads it.
TEST_F(Canadian, TheCircumflexIAfterAOrO) {
  EXPECT_EQ(read("a_rules", {"m[ai]tre", ""}, [&] { circumflex(2); }), "E:|ai");
  EXPECT_EQ(read("a_rules", {"m[ai]tre", ""}), "E|ai");
  EXPECT_EQ(read("o_rules", {"b[oi]te", ""}, [&] { circumflex(2); }), "w A:|oi");
  EXPECT_EQ(read("o_rules", {"b[oi]te", ""}), "w a|oi");
}

// Of a word's a, only the first the word lists find takes the back a: the
// flag the first sets turns the lists off for the others, and the word's
// start clears it.
TEST_F(Canadian, TheWordListsGiveOneAOfAWord) {
  EXPECT_EQ(read("a_rules", {"cl[a]sse", ""}), "A:|a");
  EXPECT_EQ(global("a_word_list_done"), 1);
  EXPECT_EQ(read("a_rules", {"cl[a]sse", ""}, [&] { set_global("a_word_list_done", 1); }), "a|a");
  EXPECT_EQ(read("a_rules", {"[a]mi", ""}), "a|a");
  EXPECT_EQ(global("a_word_list_done"), 0);
  set_global("a_word_list_done", 1);
  run_quietly("init_fren_word_vars");
  EXPECT_EQ(global("a_word_list_done"), 0);
}

}  // namespace
}  // namespace vowel_letters_test
