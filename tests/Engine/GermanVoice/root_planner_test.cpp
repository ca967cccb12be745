// The root planner: loanword stems with their endings, feminine forms, the
// -ie/-ien stems, the stress rules and refusals, and its small lookups.
#include "Engine/GermanVoice/root_planner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/Engine/GermanVoice/reading_text.h"

namespace root_planner_test {
namespace {

namespace rp = german_voice::root_planner;

std::string plan(const char* word) {
  return german_voice_test::reading_text(word, [](const char* w, std::size_t n, char* out, std::size_t capacity,
                                                  std::size_t* length) {
    return kavro_german_root_plan_word(nullptr, w, n, out, capacity, length);
  });
}

TEST(RootPlannerTest, PlansLongStemsWithTheirEndings) {
  const struct {
    const char* word;
    const char* reading;
  } cases[] = {
      {"Student", "`[.0Stu.1dEnt]"},                  // short vowel before two consonants: final
      {"Studenten", "`[.0Stu.1dEn.0t@n]"},
      {"Tomate", "`[.0to.1ma.0t@]"},                  // open last syllable: the penultimate
      {"Musik", "`[.1mu.0zIk]"},
      {"Musiker", "`[.1mu.0zI.0kR]"},                 // @ + final r is R
      {"Elefant", "`[.2e.0le.1fAnt]"},                // stress on the third: the first secondary
      {"Regal", "`[.0re.1gal]"},
      {"Direktoren", "`[.2di.0rEk.1to.0r@n]"},
      {"Melodie", "`[.2me.0lo.1di]"},                 // "ie": final
      {"Melodien", "`[.2me.0lo.1di.0@n]"},
      {"Familie", "`[.0fA.1mil.0j@]"},                // a listed -ie stem: j @
      {"Familien", "`[.0fA.1mil.0j@n]"},
      {"telefonieren", "`[.2te.0le.0fo.1ni.0r@n]"},
      {"telefonisch", "`[.2te.0le.1fo.0nIS]"},        // -isch: I S appended
      {"famose", "`[.0fA.1mo.0z@]"},                  // single s before -e voiced
      {"Heimat", "`[.1h'aj'.0mAt]"},                  // listed: never final stress
      {"Lehrerinnen", "`[.1le.0r@.0rI.0n@n]"},         // feminine, from the stem's reading
      {"bioaktiv", "`[.0bi.0o.0Ak.1tif]"},            // foreign prefix before its planned rest
      {"Koautor", "`[.0ko.0'aw'.1tor]"},
      {"Korsett", "`[.0kOr.1zEt]"},                   // no onset "rs": ko is no prefix here
      {"Kosmetik", "`[.0kOs.1me.0tIk]"},
      {"Alkohol", "`[.2Al.0ko.1hol]"},               // h between vowels spoken
      {"Flagge", "`[.1flA.0g@]"},                    // a doubled consonant is one phone
      {"Skizze", "`[.1skI.0T@]"},
      {"Abgabe", "`[.1Ap.2ga.0b@]"},                 // a bound stem after a particle: the particle's stress
      {"Anlage", "`[.1An.2la.0g@]"},
      {"Angabe", "`[.1An.2ga.0b@]"},                 // no letter group over the particle's seam
      {"Eingabe", "`[.1'aj'n.2ga.0b@]"},             // seven-letter particle nouns lend their stems too
      {"Ausgabe", "`[.1'aw's.2ga.0b@]"},
      {"Vorgabe", "`[.1for.2ga.0b@]"},               // the particle as the particle table reads it
      {"Aussage", "`[.1'aw's.2za.0g@]"},             // the stem's first s voiced after the seam
      {"Abreise", "`[.1Ap.2r'aj'.0z@]"},             // no onset over the seam
      {"Zugabe", "`[.1Tu.2ga.0b@]"},                 // zu is a particle too
      {"Zutaten", ""},                                // a free stem after zu: left to the other readings
      {"Nation", "`[.0nAT.1jon]"},                    // -ion: "ti" is T, the "i" before "o" a j
      {"Religionen", "`[.2re.0lik.1jo.0n@n]"},        // a g ending its syllable is written k
      {"Professor", "`[.2pro.0fE.1sor]"},             // "ss" is one phone; an or stem
      {"Autos", "`[.1'aw'.0tos]"},                     // -s after "o": the open stem's penultimate
      {"Kasinos", "`[.1ka.0zi.0nos]"},                // three open syllables, a full penultimate: the antepenultimate
      {"Kakaos", "`[.2kA.0kA.1os]"},                  // no -s after a vowel and "o": planned whole
      {"studierst", "`[.0Stu.1dirst]"},               // -st after -ier
      {"studierte", "`[.0Stu.1dir.0t@]"},             // the t of -iert stays before the ending's @
      {"Gymnasium", "`[.0gYm.1naz.0jUm]"},            // -ium
      {"Isolierung", "`[.2i.0zo.1li.0rUG]"},          // U G appended for -ung
      {"tunesisch", "`[.0tu.1ne.0zIS]"},              // a single s after a vowel voiced before -isch
      {"Signale", "`[.0zI.1gna.0l@]"},                // an unstressed vowel before "gn" is short
      {"Comic", "`[.1ko.0mIk]"},                      // -ic: the antepenultimate, or the first of fewer
      {"Pacific", "`[.1pa.0Ti.0fIk]"},
      {"Men\xfcs", "`[.0me.1nys]"},                   // a stem ending in a u-umlaut takes the last syllable
      {"Parven\xfc", "`[.2pAr.0ve.1ny]"},             // not five letters, no native prefix: still the last
      {"telefonierend", "`[.2te.0le.0fo.1ni.0r@nt]"}, // -end after a long -ier stem without a root before it
      {"buchstabierend", ""},                         // -end after a stem that begins with a root: a compound
      {"einstudierend", ""},                          // its best-effort reading stresses a later member too
      {"Kollegin", "`[.0kO.1le.0gIn]"},               // a stem's final g from its reading voiced before -in
      {"Biologin", "`[.0bi.0o.1lo.0gIn]"},
      {"Sonett", "`[.0zo.1nEt]"},                     // refused with the ending -et, planned whole
      {"Wohnort", ""},                                 // a compound on the loanword consonant route
      {"Kamin", ""},                                   // not a feminine form, no loan shape
      {"Abend", ""},                                   // a native stem without the alternative option
      {"Ab", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plan(c.word), c.reading) << c.word;
  }
}

TEST(RootPlannerTest, ResultCodes) {
  char out[64];
  std::size_t length = 0;
  std::string long_word(128, 'a');
  EXPECT_EQ(kavro_german_root_plan_word(nullptr, long_word.data(), long_word.size(), out, sizeof out, &length), 0);
  EXPECT_EQ(kavro_german_root_plan_word(nullptr, nullptr, 5, out, sizeof out, &length), 0);
  EXPECT_EQ(kavro_german_root_plan_word(nullptr, "Regal", 5, out, sizeof out, nullptr), 0);
  std::memset(out, 'x', sizeof out);
  EXPECT_EQ(kavro_german_root_plan_word(nullptr, "Regal", 5, out, 12, &length), -2);
  EXPECT_EQ(length, 12u);  // "`[.0re.1gal]"
  EXPECT_EQ(out[0], 'x');
  EXPECT_EQ(kavro_german_root_plan_word(nullptr, "Regal", 5, nullptr, 0, &length), -2);
  EXPECT_EQ(kavro_german_root_plan_word(nullptr, "Regal", 5, out, 13, &length), 1);
  // The alternative option opens the native route.
  EXPECT_EQ(rp::root_plan(nullptr, "Banane", 6, out, sizeof out, &length, 1, 1), 1);
  EXPECT_STREQ(out, "`[.0bA.1na.0n@]");
}

TEST(RootPlannerTest, FeminineEndingsAndOsAdjectives) {
  const struct {
    const char* word;
    int ending;
  } feminine[] = {{"lehrerin", 2}, {"lehrerinnen", 5}, {"freundin", 2}, {"kamin", 0},  {"termin", 0},
                  {"benzin", 0},   {"berlin", 0},      {"kakaoin", 0},  {"inn", 0},    {"martin", 0}};
  for (const auto& c : feminine) {
    EXPECT_EQ(kavro_german_feminine_ending(c.word, std::strlen(c.word)), c.ending) << c.word;
  }
  const struct {
    const char* word;
    int os;
  } os[] = {{"famos", 1}, {"Rigorose", 1}, {"famosen", 1}, {"famosa", 0}, {"famo", 0}, {"rigoroses", 1}};
  for (const auto& c : os) {
    EXPECT_EQ(kavro_german_root_plan_os_adjective(c.word, std::strlen(c.word)), c.os) << c.word;
  }
}

TEST(RootPlannerTest, Lookups) {
  EXPECT_EQ(rp::avoids_final_stress("montag", 6), 1);
  EXPECT_EQ(rp::avoids_final_stress("monta", 5), 0);
  EXPECT_STREQ(rp::front_g_class("garage", 6), "Z");
  EXPECT_STREQ(rp::front_g_class("gentry", 6), "J");
  EXPECT_STREQ(rp::front_g_class("geste", 5), "g");
  EXPECT_STREQ(rp::vowel_name('a'), "A");
  EXPECT_STREQ(rp::vowel_name(0xE4), "E");
  EXPECT_STREQ(rp::vowel_name(0xF6), "'OE'");
  EXPECT_STREQ(rp::vowel_name('y'), "Y");
}

TEST(RootPlannerTest, PlansFromReadingsAndSpelling) {
  rp::plan p{};
  int primary = -1;
  const char* lehrer = "`[.1le.0rR]";
  ASSERT_EQ(rp::from_reading(&p, lehrer, std::strlen(lehrer), &primary, 2), 1);
  ASSERT_EQ(p.count, 5u);  // l e r @ r
  EXPECT_STREQ(p.phones[3].text, "@");
  EXPECT_STREQ(p.phones[4].text, "r");
  EXPECT_EQ(primary, 1);
  const char* tage = "`[.1ta.0g@]";
  ASSERT_EQ(rp::from_reading(&p, tage, std::strlen(tage), &primary, 0), 1);
  EXPECT_EQ(p.count, 3u);  // the @ dropped
  const char* unstressed = "`[.0ta]";
  EXPECT_EQ(rp::from_reading(&p, unstressed, std::strlen(unstressed), &primary, 0), 0);
  ASSERT_EQ(rp::spell(&p, "quax", 4, false), 1);
  std::string phones;
  for (std::size_t i = 0; i < p.count; ++i) phones += std::string(p.phones[i].text) + " ";
  EXPECT_EQ(phones, "k v A k s ");
  EXPECT_EQ(rp::spell(&p, "caf\xe9", 4, false), 0);
  // A lengthening h is silent: no coda h.
  ASSERT_EQ(rp::spell(&p, "lehrer", 6, false), 1);
  phones.clear();
  for (std::size_t i = 0; i < p.count; ++i) phones += std::string(p.phones[i].text) + " ";
  EXPECT_EQ(phones, "l e r e r ");
}

// The letters and letter groups of a spelled stem and their phones.
TEST(RootPlannerTest, SpellsLetterGroups) {
  const struct {
    const char* stem;
    const char* phones;
  } cases[] = {
      // Vowel groups: eu and \xe4u, oi (apart before n), "iell", doubled
      // vowels, i and u as glides before a vowel (not an i after r after
      // a consonant), ou long before a vowel or the stem's end.
      {"europa", "'oj' r o p a"},
      {"h\xe4user", "h 'oj' z e r"},
      {"boiler", "b 'oj' l e r"},
      {"heroin", "h e r o i n"},
      {"materiell", "m a t e r j E l"},
      {"saal", "z a l"},
      {"radio", "r a d j o"},
      {"patriot", "p a t r i o t"},
      {"januar", "j a n w a r"},
      {"tour", "t u r"},
      {"dschunke", "J U G k e"},  // "dsch" at the start; "nk" G k
      {"tschad", "C a d"},        {"match", "m A C"},
      {"schal", "S a l"},
      {"chemie", "X e m i"},      // "ch" at the start: X before e, i, umlauts, else k
      {"chor", "k o r"},
      {"dach", "d A x"},          // x after a, o, u, else X
      {"ich", "I X"},
      {"fuchs", "f U k s"},       // before s: k
      {"sack", "z A k"},          {"netz", "n E T"},
      {"thema", "t e m a"},       {"rhein", "r 'aj' n"},
      {"pfeil", "P 'aj' l"},      {"shop", "S o p"},
      {"whisky", "v I s k i"},
      {"finger", "f I G g e r"},  // the g of "ng" read again before a vowel
      {"ding", "d I G"},
      {"nation", "n a T j o n"},  // "ti" before a vowel T, the i a glide
      {"pension", "p E n z j o n"},
      {"fu\xdf", "f u s"},
      {"accent", "A k T E n t"},
      {"katarrh", "k a t A r"},    // "rrh" and "rh" r, "gh" g, "ph" f, "ss" s
      {"joghurt", "j o g U r t"},
      {"philosoph", "f i l o z o f"},
      {"professor", "p r o f E s o r"},
      // A doubled consonant letter is one phone.
      {"flagge", "f l A g e"},
      {"skizze", "s k I T e"},
      {"piccolo", "p I k o l o"},
  };
  for (const auto& c : cases) {
    rp::plan p{};
    ASSERT_EQ(rp::spell(&p, c.stem, std::strlen(c.stem), false), 1) << c.stem;
    std::string phones;
    for (std::size_t i = 0; i < p.count; ++i) phones += (i > 0 ? " " : "") + std::string(p.phones[i].text);
    EXPECT_EQ(phones, c.phones) << c.stem;
  }
}

// A stem spelled after a prefix: the particle as the particle table reads
// it, the rest as a word of its own, a consonant doubled over the seam
// once, as the rest's onset.
TEST(RootPlannerTest, SpellsOverAPrefixSeam) {
  const struct {
    const char* stem;
    std::size_t seam;
    const char* phones;
    std::size_t first_after;
  } cases[] = {
      {"annahm", 2, "A n a m", 1},     // one n
      {"abbau", 2, "A b 'aw'", 1},     // one b, the stem's
      {"anged", 2, "A n g e d", 2},    // no ng over the seam
      {"beeil", 2, "b e 'aj' l", 2},   // no ee over the seam
      {"aussag", 3, "'aw' s z a g", 2},  // s stays two phones, the second voiced
  };
  for (const auto& c : cases) {
    rp::plan p{};
    ASSERT_EQ(rp::spell(&p, c.stem, std::strlen(c.stem), false, c.seam), 1) << c.stem;
    std::string phones;
    for (std::size_t i = 0; i < p.count; ++i) phones += (i > 0 ? " " : "") + std::string(p.phones[i].text);
    EXPECT_EQ(phones, c.phones) << c.stem;
    EXPECT_EQ(p.seam, c.first_after) << c.stem;
  }
}

}  // namespace
}  // namespace root_planner_test
