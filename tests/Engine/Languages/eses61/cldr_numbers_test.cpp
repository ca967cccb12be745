// The Spanish number readers, Castilian and Mexican, against the Unicode
// CLDR's Spanish spell-out rules (rbnf/es.xml, Unicode licence; es_419
// changes only the abbreviated ordinals, none of the words): a seeded
// sample of each length from 1 to 12 digits (the longest the readers
// take; thirteen are spelled), the edges, and written ordinals (1.º,
// 21.ª) below a thousand, each read through the sentence loop on a fresh
// instance. The words are compared letter for letter in Windows-1252, as
// the program writes them: CLDR's blanks and soft hyphens are spelling, and
// so is the accent of veintiún before what it counts, which the readers
// write veintiun and the word's entry stresses on its last syllable.
//
// The ordinals are our readers' own where CLDR has other words for them,
// and the check counts these as agreeing by their rule: eleventh and
// twelfth are undécimo and duodécimo (CLDR decimoprimero, decimosegundo);
// thirteenth to nineteenth are two words, décimo tercero (CLDR
// decimotercero, decimoctavo: the accent and the second o of the two-word
// spelling are spelling); the
// hundreds are a digit's stem and centésimo (doscentésimo, trescentésimo,
// cuatrocentésimo, seiscentésimo, setecentésimo, ochocentésimo,
// novecentésimo, where CLDR has ducentésimo, tricentésimo,
// cuadringentésimo, sexcentésimo, septingentésimo, octingésimo,
// noningentésimo). A feminine teen is two feminine words (décima tercera)
// where CLDR keeps decimo (decimotercera). From a thousand on our readers say the
// thousands as an ordinal (vigésimo primer milésimo) and CLDR as a
// cardinal (veintiún milésimo): that class is left out. An ordinal before
// a word takes CLDR's adjective form (primer, tercer), as ours does.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/esmx61/esmx61_program.h"
#include "tests/Engine/Languages/common/rbnf.h"
#include "tests/Engine/Languages/common/windows_1252.h"
#include "tests/Engine/Languages/eses61/text_road.h"

namespace {

using eses61_test::TextRoad;

constexpr const char* kCldrSpanish = "/usr/share/unicode/cldr/common/rbnf/es.xml";

// The letters of a Windows-1252 text, lower-cased (the loop's words keep
// a sentence's first capital).
std::string letters_of(const std::string& text) {
  std::string out;
  for (const char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c = static_cast<unsigned char>(c + 32);
    if ((c >= 'a' && c <= 'z') || c >= 0xDF) out += static_cast<char>(c);
  }
  return out;
}

// CLDR's reading with its words put as our readers say them by the rules
// above.
std::string as_our_ordinal(std::string w, bool feminine) {
  static const std::pair<const char*, const char*> kOurs[] = {
      {"decimoprimer", "und\xe9" "cim"},    {"decimosegund", "duod\xe9" "cim"},
      {"decimoctav", "d\xe9" "cimooctav"},  {"decimo", "d\xe9" "cimo"},           {"decima", "d\xe9" "cima"},
      {"ducent", "doscent"},                 {"tricent", "trescent"},
      {"cuadringent", "cuatrocent"},         {"sexcent", "seiscent"},
      {"septingent", "setecent"},            {"octing", "ochocent"},
      {"noningent", "novecent"},
  };
  for (const auto& [theirs, ours] : kOurs)
    for (std::size_t at = w.find(theirs); at != std::string::npos; at = w.find(theirs, at + std::strlen(ours)))
      w.replace(at, std::strlen(theirs), ours);
  // The two words of a teen each take the gender (décima tercera).
  if (feminine)
    for (std::size_t at = w.find("d\xe9" "cimo"); at != std::string::npos; at = w.find("d\xe9" "cimo", at))
      w[at + 5] = 'a';
  return w;
}

class SpanishCldr : public TextRoad {
 protected:
  explicit SpanishCldr(int32_t dialect = eses61::kDialect) : TextRoad(dialect) {}

  // The words the loop reads of a sentence.
  std::string said(const std::string& text) { return letters_of(fresh_sentence(text).words); }

  void expect_agreement() {
    const program_test::Rbnf* cldr = program_test::rbnf_file(kCldrSpanish);
    if (cldr == nullptr) GTEST_SKIP() << kCldrSpanish << " is not installed";
    auto theirs_of = [&](uint64_t n, const char* set) {
      return letters_of(program_test::windows_1252(cldr->format(n, set)));
    };
    std::vector<uint64_t> cardinals = {0, 1, 100, 101, 110, 999, 1000, 1001, 1010, 1100, 10000, 21000, 100000,
                                       101000, 1000000, 1000001, 21000000, 1000000000, 1000000001,
                                       999999999999ull};
    for (uint64_t n = 10; n <= 21; ++n) cardinals.push_back(n);
    std::mt19937_64 draw(20270102);
    for (int k = 0; k < 12 * 200; ++k) cardinals.push_back(program_test::cardinal_of_length(draw, k));
    program_test::Agreement cardinal_words(30);
    for (const uint64_t n : cardinals) {
      const std::string ours = said("Son " + std::to_string(n) + ".");
      std::string theirs = "son" + theirs_of(n, "spellout-numbering");
      for (std::size_t at = theirs.find("veinti\xfan"); at != std::string::npos; at = theirs.find("veinti\xfan", at))
        theirs.replace(at + 6, 1, "u");
      cardinal_words.count(std::to_string(n), ours, theirs);
    }
    cardinal_words.print("CLDR Spanish cardinals");
    EXPECT_TRUE(cardinal_words.all());

    std::vector<uint64_t> ordinals = {1, 2, 3, 10, 11, 12, 13, 19, 20, 21, 100, 101, 111, 999};
    for (int k = 0; k < 200; ++k) ordinals.push_back(1 + draw() % (k < 100 ? 100 : 999));
    program_test::Agreement ordinal_words(30);
    for (const uint64_t n : ordinals) {
      for (const bool feminine : {false, true}) {
        // Before a noun of its gender, where the masculine takes its short
        // form (el primer piso, la primera casa).
        const std::string number = std::to_string(n);
        const std::string ours = said(feminine ? "La " + number + ".\xaa casa." : "El " + number + ".\xba piso.");
        const char* rules = feminine ? "spellout-ordinal-feminine" : "spellout-ordinal-masculine-adjective";
        const std::string theirs =
            (feminine ? "la" : "el") + as_our_ordinal(theirs_of(n, rules), feminine) + (feminine ? "casa" : "piso");
        ordinal_words.count(std::to_string(n) + (feminine ? "a" : "o"), ours, theirs);
      }
    }
    ordinal_words.print("CLDR Spanish ordinals");
    EXPECT_TRUE(ordinal_words.all());
  }
};

class MexicanCldr : public SpanishCldr {
 protected:
  MexicanCldr() : SpanishCldr(esmx61::kDialect) {}
};

TEST_F(SpanishCldr, CastilianCardinalsAndOrdinalsAgreeWithCldr) { expect_agreement(); }
TEST_F(MexicanCldr, MexicanCardinalsAndOrdinalsAgreeWithCldr) { expect_agreement(); }

// A one that ends the thousands or the millions part after hundreds counts
// them and stays short though no noun follows; the hundreds of the
// thousands take the noun's gender, or the masculine with none, past a
// twenty-something or a ciento between them and the noun.
TEST_F(TextRoad, ANumbersWordsAgreeAsOneRun) {
  expect_sentences({
      {"Son 491000.", "[son cuatrocientos noventa y un mil]"},
      {"Son 6381000000.", "[son seis mil trescientos ochenta y un millones]"},
      {"Son 829718.", "[son ochocientos veintinueve mil setecientos dieciocho]"},
      {"Son 82829718.", "[son ochenta y dos millones ochocientos veintinueve mil setecientos dieciocho]"},
      {"Son 5504207827.", "[son cinco mil quinientos cuatro millones doscientos siete mil ochocientos veintisiete]"},
      {"Son 291000 casas.", "[son doscientas noventa y una mil casas]"},
      {"Son 225 casas.", "[son doscientas veinticinco casas]"},
      {"Son 31000.", "[son treinta y un mil]"},
      {"Son 31.", "[son treinta y uno]"},
  });
}

}  // namespace
