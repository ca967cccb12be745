// The Portuguese letter rules, the letter walk and the phone processes
// after stress, on prepared charts. A word is laid on inp with a word
// token over it; its letter span (lts_span_start..lts_span_end) is the
// whole word, or ends at "|" (the letters after it are a suffix's). A
// letter rule runs on the letter after "[". Phones are read back by name.
// Texts are written in UTF-8 and laid in the program's Windows-1252.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/windows_1252.h"

namespace letter_rules_test {
namespace {

using Portuguese = program_test::Of<0x70000>;

// The tests' texts are UTF-8, laid in the program's Windows-1252.
using program_test::windows_1252;

class LetterRules : public program_test::ProgramOf<Portuguese> {
 protected:
  struct Laid {
    int at = -1;    // the letter in hand
    int span = -1;  // the letters of the span
    int count = 0;  // the letters of the word
  };

  uint32_t after(int k) const { return mark_after("inp", k); }

  void fresh() {
    TearDown();
    SetUp();
  }

  // Lays the word's letters (their byte values) with a word token over
  // them and sets the span the walk sets.
  Laid lay_values(const std::vector<uint8_t>& values, int at, int span) {
    Laid laid{at, span < 0 ? static_cast<int>(values.size()) : span, static_cast<int>(values.size())};
    insert("inp", rvm::chart(in_)->start_mark, ptr("inp_end"), values);
    insert_word(after(0), after(laid.count));
    set_ptr("lts_span_start", after(0));
    set_ptr("lts_span_end", after(laid.span));
    return laid;
  }
  Laid lay(const std::string& layout) {
    std::vector<uint8_t> values;
    int at = -1, span = -1;
    for (char c : windows_1252(layout)) {
      if (c == '[') {
        at = static_cast<int>(values.size());
      } else if (c == ']') {
        continue;
      } else if (c == '|') {
        span = static_cast<int>(values.size());
      } else {
        const int v = value("inp", "name", std::string(1, c).c_str());
        EXPECT_GE(v, 0) << layout;
        values.push_back(static_cast<uint8_t>(v));
      }
    }
    return lay_values(values, at, span);
  }

  // Runs the rule on the letter in hand: its phones, and in taken_ how many
  // letters it covered.
  std::string apply(const char* rule, const std::string& layout) {
    fresh();
    const Laid laid = lay(layout);
    EXPECT_EQ(run_quietly(rule, ptr_cell(0, after(laid.at)), ptr_cell(1, after(laid.at + 1))), 0) << layout;
    taken_ = chars_before(1) - laid.at;
    return phone_text();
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

  // The letter walk over a laid word: its phones; final_ the letters before
  // the final vowel position it gave.
  std::string walk(const std::string& word) {
    fresh();
    const Laid laid = lay(word);
    return walk_laid(laid);
  }
  std::string walk_laid(const Laid& laid) {
    EXPECT_EQ(run_quietly("generate_diaphones", ptr_cell(0, after(0)), ptr_cell(1, 0), ptr_cell(2, after(laid.span))),
              0);
    EXPECT_EQ(rvmErrorThrown(in_), 0);
    final_ = chars_before(1);
    return phone_text();
  }

  int taken_ = 0;
  int final_ = -1;
};

TEST_F(LetterRules, OnePhoneLetters) {
  check("k_rules", {{"[k]iwi", "k"}});
  check("p_rules", {{"[p]ato", "p"}});
  check("t_rules", {{"[t]udo", "t"}});
  check("j_rules", {{"[j]ogo", "Z"}});
  check("b_rules", {{"[b]ola", "b"}});
  check("f_rules", {{"[f]aca", "f"}});
  check("m_rules", {{"[m]ar", "m"}});
  check("v_rules", {{"[v]ida", "v"}});
  check("c_cedille_rules", {{"a[ç]o", "s"}});
  check("accented_u_rules", {{"ling[ü]iça", "w"}});
  check("o_tilda_rules", {{"p[õ]e", "o~"}});
  check("o_acute_rules", {{"av[ó]", "c"}});
  check("a_tilda_rules", {{"irm[ã]", "a~"}});
}

TEST_F(LetterRules, DigraphsAreOnePhoneForTwoLetters) {
  check("c_rules", {{"[c]have", "S", 2}, {"[c]ena", "s"}, {"[c]inema", "s"}, {"[c]asa", "k"}, {"sa[c]o", "k"}});
  check("n_rules", {{"ma[n]hã", "N", 2}, {"[n]ada", "n"}});
  check("l_rules", {{"fi[l]ho", "ly", 2}, {"ba[l]la", "l", 2}, {"[l]ado", "l"}, {"ma[l]", "L"}, {"a[l]to", "L"}});
  check("d_rules", {{"[d]jalma", "J", 2}, {"[d]ado", "d"}});
}

TEST_F(LetterRules, QAndGTakeTheirU) {
  check("q_rules", {{"[q]uero", "k", 2}, {"a[q]ui", "k", 2}, {"[q]uando", "k w", 2}, {"[q]atar", "k"}});
  check("g_rules", {{"[g]ente", "Z"},
                    {"[g]iz", "Z"},
                    {"[g]uerra", "g", 2},
                    {"[g]uia", "g", 2},
                    {"á[g]ua", "g w", 2},
                    {"[g]ato", "g"},
                    {"[g]rande", "g"}});
}

TEST_F(LetterRules, RIsStrongDoubledInitialAndAfterNLOrS) {
  check("r_rules", {{"ca[r]ro", "R", 2},
                    {"[r]ato", "R"},
                    {"hon[r]a", "R"},
                    {"mel[r]o", "R"},
                    {"is[r]ael", "R"},
                    {"ca[r]o", "r"},
                    {"p[r]ato", "r"},
                    {"ma[r]", "r"}});
}

TEST_F(LetterRules, SByItsNeighbours) {
  check("s_rules", {{"ca[s]a", "z"},
                    {"tran[s]ito", "z"},
                    {"ob[s]équio", "z"},
                    {"ob[s]ervar", "s"},
                    {"[s]apo", "s"},
                    {"pen[s]ar", "s"},
                    {"me[s]mo", "z"},
                    {"a[s]no", "z"},
                    {"de[s]de", "z"},
                    {"e[s]cola", "s"},
                    {"e[s]chema", "S"},
                    {"mai[s]", "s"}});
}

TEST_F(LetterRules, XByContextAndTheWordSets) {
  check("x_rules", {
                       {"te[x]to", "s"},
                       {"en[x]ame", "S"},
                       {"pu[x]ar", "S"},
                       {"refle[x]o", "k s"},
                       {"tá[x]i", "k s"},
                       {"se[x]o", "k s"},
                       {"e[x]ame", "z"},
                       {"ree[x]aminar", "z"},
                       {"coe[x]istir", "z"},
                       {"ê[x]ito", "z"},
                       {"pró[x]imo", "s"},
                       {"he[x]ágono", "z"},
                       {"[x]ícara", "S"},
                       {"bai[x]o", "S"},
                       {"tóra[x]", "k s"},
                       {"e[x]", "s"},
                   });
}

TEST_F(LetterRules, ZWYAndSilentH) {
  check("z_rules", {{"lu[z]", "s"}, {"[z]ero", "z"}, {"do[z]e", "z"}});
  check("w_rules", {{"[w]agner", "v"}, {"[w]eb", "w"}});
  check("y_rules", {{"[y]oga", "y"}, {"bo[y]", "y"}, {"t[y]ana", "y"}, {"s[y]lvia", "i"}});
  // The span's first h leaves the phone stream as it was.
  EXPECT_EQ(apply("h_rules", "[h]omem"), "");
  // Inside the span the phone before reaches over the h.
  fresh();
  const Laid laid = lay("ba[h]ia");
  insert("phone", after(1), after(2), {static_cast<uint8_t>(value("phone", "name", "a"))});
  ASSERT_EQ(run_quietly("h_rules", ptr_cell(0, after(laid.at)), ptr_cell(1, after(laid.at + 1))), 0);
  EXPECT_EQ(phone_text(), "a");
  const uint32_t a = chart_tokens("phone").at(0);
  EXPECT_EQ(rvm::tok_right(a), after(3));
}

TEST_F(LetterRules, AAndTheAccentedA) {
  check("a_rules",
        {{"fal[a]m", "a~ W", 2}, {"c[a]nto", "a~", 2}, {"c[a]mpo", "a~", 2}, {"c[a]ma", "a"}, {"c[a]sa", "a"}});
  check("accented_a_rules", {{"c[â]mbio", "a~", 2}, {"m[á]gico", "a"}, {"[à]", "a"}, {"c[â]mara", "a"}});
}

TEST_F(LetterRules, ENasalFinalAndAfterANasalVowel) {
  check("e_rules", {{"mã[e]", "Y"},
                    {"põ[e]", "Y"},
                    {"pont[e]", "i"},
                    {"pont[e]|s", "i"},
                    {"m[e]sa", "e"},
                    {"t[e]mpo", "e~", 2},
                    {"v[e]nto", "e~", 2},
                    {"qu[e]m", "e~", 2},
                    {"t[e]nho", "e"}});
  check("e_acute_rules", {{"caf[é]", "E"}, {"t[é]m", "e~", 2}});
  check("e_circon_rules", {{"voc[ê]", "e"}, {"[ê]nfase", "e~", 2}});
}

TEST_F(LetterRules, AcuteIAndUNasalBeforeAClosingNasal) {
  check("i_acute_rules", {{"sa[í]da", "i"}, {"l[í]ngua", "i~", 2}, {"ol[í]mpico", "i~", 2}, {"l[í]mite", "i"}});
  check("u_acute_rules", {{"sa[ú]de", "u"}, {"f[ú]ngico", "u~", 2}, {"[ú]mido", "u"}});
}

TEST_F(LetterRules, IAndUAsVowelsAndGlides) {
  check("i_rules", {{"cã[i]bra", "Y"},
                    {"f[i]m", "i~", 2},
                    {"sa[i]r", "i"},
                    {"pa[i]", "y"},
                    {"ra[i]nha", "i"},
                    {"sa[i]a", "y"},
                    {"sa[i]u", "i"},
                    {"fr[i]o", "i"}});
  check("u_rules", {{"m[u]ndo", "u~", 2}, {"f[u]i", "u y", 2}, {"l[u]a", "u"}, {"f[u]|is", "u"}});
}

TEST_F(LetterRules, OFinalNasalAndAfterATilde) {
  check("o_rules", {{"mã[o]", "W"}, {"gat[o]", "u"}, {"gat[o]|s", "u"}, {"b[o]m", "o~", 2}, {"b[o]la", "o"}});
  check("o_circon_rules", {{"av[ô]", "o"}, {"c[ô]mputo", "o~", 2}});
}

TEST_F(LetterRules, NasalVowelTest) {
  // m or n that no vowel letter follows closes the syllable and goes with
  // the vowel; n before h does not (manhã).
  struct Nasal {
    const char* word;
    bool nasal;
  };
  for (const Nasal& c : std::vector<Nasal>{{"a[m]", true},
                                           {"a[m]bos", true},
                                           {"a[m]a", false},
                                           {"a[n]to", true},
                                           {"a[n]", true},
                                           {"a[n]a", false},
                                           {"a[n]ho", false},
                                           {"a[l]to", false}}) {
    fresh();
    const Laid laid = lay(c.word);
    const int32_t rc = run_quietly("is_nasalized_vowel", ptr_cell(0, after(laid.at)));
    EXPECT_EQ(rc == 0, c.nasal) << c.word;
    EXPECT_EQ(chars_before(0), c.nasal ? laid.at + 1 : laid.at) << c.word;
  }
}

TEST_F(LetterRules, TheWalk) {
  const std::vector<std::pair<const char*, const char*>> words = {
      {"casa", "k a z a"},       {"gato", "g a t u"},        {"ponte", "p o~ t i"},   {"passo", "p a s u"},
      {"mau", "m a w"},          {"chave", "S a v i"},       {"quero", "k e r u"},    {"filho", "f i ly u"},
      {"carro", "k a R u"},      {"mão", "m a~ W"},          {"água", "a g w a"},     {"homem", "o m e~"},
      {"esquema", "e s k e m a"}, {"brasil", "b r a z i L"}, {"lingüiça", "l i~ g w i s a"},
  };
  for (const auto& [word, phones] : words) EXPECT_EQ(walk(word), phones) << word;
  // A letter that no literal of its group spells gets no phone, and the
  // walk goes on after it.
  EXPECT_EQ(walk("aña"), "a a");
}

// A doubled consonant is one phone inside a word, not across two: each
// word of "mas sala" keeps its s (the second lost its phones once).
TEST_F(LetterRules, AWordsFirstConsonantDoublesNoneOfTheWordBefore) {
  fresh();
  std::vector<uint8_t> values;
  for (char c : std::string("mas sala")) values.push_back(static_cast<uint8_t>(value("inp", "name", std::string(1, c).c_str())));
  insert("inp", rvm::chart(in_)->start_mark, ptr("inp_end"), values);
  insert_word(after(0), after(3));
  insert_word(after(4), after(8));
  for (const auto& [from, to] : {std::pair{0, 3}, std::pair{4, 8}}) {
    set_ptr("lts_span_start", after(from));
    set_ptr("lts_span_end", after(to));
    EXPECT_EQ(run_quietly("generate_diaphones", ptr_cell(0, after(from)), ptr_cell(1, 0), ptr_cell(2, after(to))), 0);
  }
  EXPECT_EQ(phone_text(), "m a s s a l a");
}

TEST_F(LetterRules, TheWalkGivesTheFinalVowel) {
  walk("gato");
  EXPECT_EQ(final_, 3);
  walk("casa");
  EXPECT_EQ(final_, 3);
  walk("lápis");
  EXPECT_EQ(final_, 5);
  // The span ends before a suffix: its last letter decides.
  walk("gato|s");
  EXPECT_EQ(final_, 3);
  EXPECT_EQ(phone_text(), "g a t u");
}

TEST_F(LetterRules, AWordWithItsPhonesIsLeftAsItIs) {
  for (const char* flag : {"root_found", "user_phon_word"}) {
    fresh();
    const Laid laid = lay("gato");
    set_global(flag, global("true_val"));
    const uint32_t before = after(2);
    const int32_t rc =
        run_quietly("generate_diaphones", ptr_cell(0, after(0)), ptr_cell(1, before), ptr_cell(2, after(laid.span)));
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(phone_text(), "") << flag;
    EXPECT_EQ(chars_before(1), 2) << flag;
  }
}

// Every letter of the character list that a word can hold after the
// normalization has a rule that gives it a phone (h aside: it is silent).
// The normalization's rewrites have room for seventeen letters of other
// languages; four the character list holds are left over and get no
// phone: the oe ligature, y with an acute, s with a caron and the sharp s.
// Every other letter it leaves has a rule.
TEST_F(LetterRules, EveryLetterTheNormalizationLeavesHasAPhone) {
  const std::string missing = rules_not_built({"normalize_por_letters"});
  if (!missing.empty()) GTEST_SKIP() << "waits for " << missing;
  const int letter = value("inp", "character_type", "letter");
  const int lower = value("inp", "letcase", "lower");
  const int h = value("inp", "name", "h");
  const int values = static_cast<int>(streams()[stream("inp")].fields[0].value_count);
  const std::set<std::string> unread = {"\xC2\x9C", "\xC3\xBD", "\xC2\x9A", "\xC3\x9F"};  // œ ý š ß, as Latin-1 reads them
  int tried = 0;
  std::set<std::string> silent;
  for (int v = 1; v < values; ++v) {
    fresh();
    lay_values({static_cast<uint8_t>(v)}, 0, -1);
    if (inp_field(0, "character_type") != letter || inp_field(0, "letcase") != lower || v == h) continue;
    const std::vector<int32_t> laid = names("inp");
    run_quietly("normalize_por_letters", ptr_cell(0, after(0)), ptr_cell(1, after(1)));
    if (names("inp") != laid) continue;  // the normalization rewrote it
    ++tried;
    set_ptr("lts_span_end", after(1));
    const std::string name = program_test::utf8_of_latin1(letters().substr(0, 1));
    if (walk_laid(Laid{0, 1, 1}).empty()) silent.insert(name);
  }
  EXPECT_EQ(silent, unread);
  EXPECT_GT(tried, 26);
}

TEST_F(LetterRules, ThePortugueseAlphabetHasPhones) {
  for (const char* letter : {"a", "á", "â", "ã", "à", "b", "c", "ç", "d", "e", "é", "ê", "f", "g", "i", "í",
                             "j", "k", "l", "m", "n", "o", "ó", "ô", "õ", "p", "q", "r", "s", "t", "u", "ú",
                             "ü", "v", "w", "x", "y", "z"})
    EXPECT_NE(walk(letter), "") << letter;
  EXPECT_EQ(walk("h"), "");
}

// The phone processes on laid phones: "|" between syllables, each
// syllable's stress value given in order; the phones of beyond (a pause)
// follow the word, outside it.
class PhoneProcesses : public program_test::ProgramOf<Portuguese> {
 protected:
  void lay(const std::string& layout, const std::vector<int16_t>& stresses, const std::string& beyond = "") {
    TearDown();
    SetUp();
    rvm::LangScope scope(program_->lang);
    uint32_t last = rvm::chart(in_)->start_mark;
    marks_ = {last};
    std::vector<uint32_t> edges = {last};
    std::string name;
    auto flush = [&] {
      if (name.empty()) return;
      uint32_t next = 0;
      lay_phone(last, windows_1252(name), &next);
      marks_.push_back(next);
      last = next;
      name.clear();
    };
    for (char c : layout + " ") {
      if (c == ' ') {
        flush();
      } else if (c == '|') {
        flush();
        edges.push_back(last);
      } else {
        name += c;
      }
    }
    edges.push_back(last);
    insert_word(marks_.front(), marks_.back());
    ASSERT_EQ(edges.size(), stresses.size() + 1) << layout;
    for (std::size_t k = 0; k + 1 < edges.size(); ++k) insert_short("syllable", edges[k], edges[k + 1], stresses[k]);
    if (!beyond.empty()) {
      uint32_t next = 0;
      lay_phone(last, windows_1252(beyond), &next);
      marks_.push_back(next);
    }
  }
  // Runs the rule at phone k (between the marks before and after it).
  int32_t at(const char* rule, int k) {
    return run_quietly(rule, ptr_cell(0, marks_.at(k)), ptr_cell(1, marks_.at(k + 1)));
  }
  // The syllables as their phones and values: "p a/1 k i/0 t u/0".
  std::string syllables() const {
    std::string out;
    for (uint32_t s : chart_tokens("syllable"))
      out += (out.empty() ? "" : " ") + names_over(s, "phone") + "/" +
             std::to_string(token_field(s, "syllable", "name"));
    return out;
  }
  std::vector<uint32_t> marks_;
};

TEST_F(PhoneProcesses, AffricationOfTAndDBeforeOralOrNasalIOrTheFrontGlide) {
  struct Case {
    const char* phones;
    int at;
    bool applies;
    const char* after;
  };
  for (const Case& c : std::vector<Case>{{"t i a", 0, true, "C i a"},
                                         {"d i a", 0, true, "J i a"},
                                         {"t y u", 0, true, "C y u"},
                                         {"t i~ t a", 0, true, "C i~ t a"},
                                         {"d i~", 0, true, "J i~"},
                                         {"t e~", 0, false, "t e~"},
                                         {"t a", 0, false, "t a"},
                                         {"p i", 0, false, "p i"},
                                         {"a t", 1, false, "a t"}}) {
    lay(c.phones, {0});
    EXPECT_EQ(at("affrication", c.at) == 0, c.applies) << c.phones;
    EXPECT_EQ(phone_text(), c.after) << c.phones;
  }
}

TEST_F(PhoneProcesses, EpenthesisAfterAStopThatClosesItsSyllable) {
  lay("p a k | t u", {1, 0});
  ASSERT_EQ(at("vowel_epenthesis", 2), 0);
  EXPECT_EQ(phone_text(), "p a k i t u");
  EXPECT_EQ(token_value(chart_tokens("phone").at(3), "phone", "diaph_ghost"), "epen");
  EXPECT_EQ(syllables(), "p a/1 k i/0 t u/0");
  // A stop before its vowel, or at the word's end: no vowel, and success.
  lay("p a | t u", {1, 0});
  EXPECT_EQ(at("vowel_epenthesis", 2), 0);
  EXPECT_EQ(phone_text(), "p a t u");
  lay("p a t", {1});
  EXPECT_EQ(at("vowel_epenthesis", 2), 0);
  EXPECT_EQ(phone_text(), "p a t");
  // The same with the sentence's pause after the word: the pause is no
  // phone of the word, and neither epenthesis nor affrication reaches it.
  lay("p a t", {1}, "#");
  EXPECT_EQ(at("vowel_epenthesis", 2), 0);
  EXPECT_NE(at("affrication", 2), 0);
  EXPECT_EQ(phone_text(), "p a t #");
  EXPECT_EQ(syllables(), "p a t/1");
  // Consonants after the stop up to the word's end (bíceps): the i right
  // after the stop, inside the word, and the stop's own last syllable.
  lay("b i | s e p s", {1, 0});
  ASSERT_EQ(at("vowel_epenthesis", 4), 0);
  EXPECT_EQ(phone_text(), "b i s e p i s");
  EXPECT_EQ(token_value(chart_tokens("phone").at(5), "phone", "diaph_ghost"), "epen");
  EXPECT_EQ(syllables(), "b i/1 s e/0 p i s/0");
  // Not a stop: failure.
  lay("p a s | t a", {1, 0});
  EXPECT_NE(at("vowel_epenthesis", 2), 0);
  EXPECT_EQ(phone_text(), "p a s t a");
  // Affrication then sees the inserted vowel (advogado: a-di-vo-ga-du).
  lay("a d | v o", {0, 1});
  ASSERT_EQ(at("vowel_epenthesis", 1), 0);
  ASSERT_EQ(at("affrication", 1), 0);
  EXPECT_EQ(phone_text(), "a J i v o");
  EXPECT_EQ(syllables(), "a/0 J i/0 v o/1");
}

TEST_F(PhoneProcesses, GlidingJoinsTwoUnstressedSyllables) {
  // óleo: the close e before the word's last u is the front glide.
  lay("c | l e | u", {1, 0, 0});
  ASSERT_EQ(at("gliding", 2), 0);
  EXPECT_EQ(phone_text(), "c l y u");
  EXPECT_EQ(syllables(), "c/1 l y u/0");
  // mútuo: u before a vowel is w.
  lay("m u | t u | u", {1, 0, 0});
  ASSERT_EQ(at("gliding", 3), 0);
  EXPECT_EQ(syllables(), "m u/1 t w u/0");
  // A stressed syllable in the pair, a glide after the second vowel, a
  // word a dictionary gave: no gliding.
  lay("l e | u", {1, 0});
  EXPECT_NE(at("gliding", 1), 0);
  lay("t u | a y", {0, 0});
  EXPECT_NE(at("gliding", 1), 0);
  EXPECT_EQ(phone_text(), "t u a y");
  lay("c | l e | u", {1, 0, 0});
  set_global("root_found", global("true_val"));
  EXPECT_NE(at("gliding", 2), 0);
  EXPECT_EQ(phone_text(), "c l e u");
}

}  // namespace
}  // namespace letter_rules_test
