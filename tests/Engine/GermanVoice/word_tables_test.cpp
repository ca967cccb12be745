// The German word tables: the transcribed short tables, the generated
// tables' order and named rows, and every lookup's answers and refusals.
#include "Engine/GermanVoice/word_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Text/german_reference_lexicon.h"
#include "Engine/Text/lexicon_override.h"
#include "Engine/Text/spr_notation.h"

namespace word_tables_test {
namespace {

using german_voice::roles_for;

std::size_t len(const char* s) { return std::strlen(s); }

// Byte-wise over the shorter length, then the shorter first: the order the
// lookups' binary search relies on.
bool before(const char* a, const char* b) {
  // memcmp compares bytes as unsigned, so the umlaut bytes from 0x80 up sort after the ASCII
  // letters even where char is signed; strcmp on signed subtraction by hand would not give that.
  std::size_t la = len(a);
  std::size_t lb = len(b);
  int c = std::memcmp(a, b, la < lb ? la : lb);
  // A tie over the shorter length goes to the shorter word: "abend" against "abends" ties over 5
  // bytes and 5 < 6 gives true. Two equal words give false in both directions.
  return c < 0 || (c == 0 && la < lb);
}

// A word counts as lower-case when fold leaves each of its bytes unchanged, so umlauts are judged
// by the same folding as ASCII letters. An empty word passes.
bool lower_case(const char* word) {
  for (const char* p = word; *p; ++p) {
    if (german_voice::fold(*p) != *p) return false;
  }
  return true;
}

template <typename Row>
void expect_sorted_lower_case(const Row* rows, std::size_t count, const char* table) {
  // A failed ASSERT returns from this helper but not from the calling test, so the remaining
  // tables are still checked. An empty table has to fail here, since the loop below would pass it
  // without a single comparison.
  ASSERT_GT(count, 0u) << table;
  for (std::size_t i = 0; i < count; ++i) {
    if (!lower_case(rows[i].word)) ADD_FAILURE() << table << ": " << rows[i].word << " is not lower-case";
    // The order is strict: before() is false for equal words, so a duplicated neighbour fails here
    // too. That is how the one check covers both sorting and uniqueness.
    if (i > 0 && !before(rows[i - 1].word, rows[i].word)) {
      ADD_FAILURE() << table << ": " << rows[i].word << " after " << rows[i - 1].word;
    }
  }
}

TEST(WordTablesTestData, GeneratedTablesAreSortedUniqueAndLowerCase) {
  std::size_t n = 0;
  const auto* c = german_voice::classes(&n);
  expect_sorted_lower_case(c, n, "classes");
  auto roots = german_voice::roots();
  expect_sorted_lower_case(roots.rows, roots.count, "roots");
  auto inflections = german_voice::inflections();
  expect_sorted_lower_case(inflections.rows, inflections.count, "inflections");
  // This call overwrites n, which held the number of classes until now. The index loop below
  // depends on n being the count of observed words, so no other lookup may reuse it in between.
  const auto* o = german_voice::observed_words(&n);
  expect_sorted_lower_case(o, n, "observed_words");
  std::size_t roles = 0;
  german_voice::observed_roles(&roles);
  for (std::size_t i = 0; i < n; ++i) {
    // Each row refers to its roles by index, and an index equal to the count is already one past
    // the end. With 62 roles the last valid index is 61.
    if (o[i].context >= roles || o[i].fallback >= roles || o[i].alternative >= roles) {
      ADD_FAILURE() << o[i].word << " names a class index outside observed_roles";
    }
  }
}

TEST(WordTablesTestData, TranscribedTables) {
  std::size_t n = 0;
  const kavro_german_particle* p = german_voice::prefixes(&n);
  ASSERT_EQ(n, 34u);
  EXPECT_STREQ(p[0].word, "weiter");
  // The literal is split after \xfc because a hex escape takes in every hex digit that follows:
  // written in one piece, the "be" of "ber" would become part of the escape.
  EXPECT_STREQ(p[3].word, "gegen\xfc" "ber");
  EXPECT_STREQ(p[3].reading, "`[.0ge.0g@n.1y.0bR]");
  EXPECT_STREQ(p[20].word, "zusammen");
  EXPECT_STREQ(p[33].word, "zu");
  EXPECT_STREQ(p[33].reading, "`[.1Tu]");
  for (std::size_t i = 0; i < n; ++i) {
    // A reading is handed on as notation, so each one must parse; the stored length is then
    // compared with the spelling, because a hand-written length can drift from its word.
    EXPECT_EQ(kavro_german_lexicon_validate_spr(p[i].reading, len(p[i].reading)), 1) << p[i].word;
    EXPECT_EQ(p[i].length, len(p[i].word));
    // A scan in order must meet a particle before any shorter one it begins.
    for (std::size_t j = 0; j < i; ++j) {
      // The comparison covers just the earlier word's length, so it asks whether word i begins
      // with word j. "zusammen" at 20 and "zu" at 33 pass; the other way round, a scan would stop
      // at "zu" and leave "sammen". A repeated particle fails as well.
      if (std::strncmp(p[i].word, p[j].word, len(p[j].word)) == 0) {
        ADD_FAILURE() << p[i].word << " stands after " << p[j].word;
      }
    }
  }
  const char* const* e = german_voice::verb_endings(&n);
  ASSERT_EQ(n, 19u);
  std::string joined;
  // Joining the endings pins spelling and order in one comparison; the loop leaves a space after
  // the last ending, which the expected string repeats.
  for (std::size_t i = 0; i < n; ++i) joined += std::string(e[i]) + " ";
  EXPECT_EQ(joined, "e en est et st t te ten test tet tes ter tem end ende enden endem ender endes ");

  const kavro_german_observed_role* r = german_voice::observed_roles(&n);
  // The count is asserted, not just expected, because the lines below read fixed indices up to 37
  // and would run past a shorter table.
  ASSERT_EQ(n, 62u);
  EXPECT_EQ(r[1].code, 0x0C0B);
  EXPECT_EQ(r[5].code, 0x0C12);
  EXPECT_EQ(r[9].code, 0x1A12);
  EXPECT_EQ(r[37].code, 0x0112);
  for (int i : {1, 5, 9, 37}) EXPECT_EQ(r[i].flag, 1) << i;
  for (std::size_t i = 0; i < n; ++i) {
    if (r[i].flag != 0 && r[i].flag != 1 && r[i].flag != 255) ADD_FAILURE() << "flag of index " << i;
  }
}

// Exactly the 115 listed clusters of two to four letters are legal codas.
TEST(WordTablesTestData, RootCodasAreTheListedOnes) {
  int legal = 0;
  char c[4];
  for (int length = 2; length <= 4; ++length) {
    std::size_t total = 1;
    for (int i = 0; i < length; ++i) total *= 26;
    for (std::size_t k = 0; k < total; ++k) {
      std::size_t v = k;
      // k is written as a number in base 26 with 'a' as zero, filled from the last letter
      // backwards: at length 2, k = 27 gives v % 26 = 1 twice, so "bb". The buffer has no
      // terminating NUL; the length passed with it marks its end.
      for (int i = length - 1; i >= 0; --i, v /= 26) c[i] = static_cast<char>('a' + v % 26);
      // Adding the results up counts the legal clusters only while the function answers exactly 0
      // or 1; any other non-zero value would distort the total.
      legal += kavro_german_root_coda_legal(c, static_cast<std::size_t>(length));
    }
  }
  // The total covers lengths 2 to 4 alone. The empty coda and single letters are legal too but are
  // not among the 115, so the cases below check them separately, along with upper case and five
  // letters.
  EXPECT_EQ(legal, 115);
  struct Case {
    const char* cluster;
    int legal;
  } cases[] = {{"", 1}, {"l", 1}, {"x", 1}, {"rzt", 1}, {"lbst", 1}, {"sch", 1}, {"RZT", 1},
               {"lr", 0}, {"rztt", 0}, {"lbsts", 0}};
  for (const Case& k : cases) EXPECT_EQ(kavro_german_root_coda_legal(k.cluster, len(k.cluster)), k.legal) << k.cluster;
  EXPECT_EQ(kavro_german_root_coda_legal(nullptr, 2), 0);
}

// The rows the design names, found by spelling alone.
TEST(WordTablesTestData, NamedRows) {
  struct ClassCase {
    const char* word;
    int classes;
  } classes[] = {{"abend", 1},  {"Abend", 1},  {"ABEND", 1},   {"auto", 1},   {"anlag", 2},     {"b\xfc" "ch", 2},
                 {"L\xc4" "ND", 2}, {"w\xfc" "rd", 2}, {"fang", 8}, {"wuchs", 8},  {"heim", 24},     {"rad", 24},
                 {"abbau", 16}, {"anteil", 16}, {"arbeit", 17}, {"zeit", 17},  {"leit", 3},      {"sprech", 3},
                 {"zzzq", 0}};
  for (const ClassCase& k : classes) {
    // The whole value is compared, so a word that gains or loses one class fails. Capitals make no
    // difference ("Abend" and "ABEND" answer as "abend"), and an unlisted word gives 0.
    EXPECT_EQ(kavro_german_morphology_constituent_class(k.word, len(k.word)), k.classes) << k.word;
  }
  struct RoleCase {
    const char* word;
    uint32_t roots;
  } roots[] = {{"aal", 48}, {"abakus", 33}, {"abend", 35},  {"abends", 34}, {"alt", 33},
               {"neu", 1},  {"schnell", 33}, {"sch\xf6n", 48}, {"heit", 4},   {"t\xfcm", 4}, {"lichter", 4}};
  // spelling_roles takes no lexicon, so the answer rests on the row's spelling alone. roles_for
  // gives the same 48 for "aal", but just when a lexicon entry confirms the reading.
  for (const RoleCase& k : roots) EXPECT_EQ(german_voice::spelling_roles(k.word, len(k.word)), k.roots) << k.word;
  // Infinitives that may follow a particle and an infix "zu".
  for (const char* w : {"albern", "angeln", "bergen", "beten"}) {
    EXPECT_TRUE(german_voice::spelling_roles(w, len(w)) & german_voice::kRootAfterParticleZu) << w;
  }
}

TEST(WordTablesTestLookups, ConstituentClassRefusals) {
  std::string long_word(128, 'a');
  // The copy writes five letters and no NUL, which leaves 128 letters that begin with a listed
  // word. The answer must come from the full length given, not from the match at the front.
  std::memcpy(long_word.data(), "abend", 5);
  EXPECT_EQ(kavro_german_morphology_constituent_class(long_word.data(), 128), 0);
  EXPECT_EQ(kavro_german_morphology_constituent_class(nullptr, 5), 0);
  EXPECT_EQ(kavro_german_morphology_constituent_class("abend", 0), 0);
  // The length is what counts, not a NUL: "abend" within a longer buffer.
  EXPECT_EQ(kavro_german_morphology_constituent_class("abendrot", 5), 1);
}

// A small lexicon view of the caller's: rows sorted by word.
struct View {
  std::vector<rvm_dict_entry> rows;
  kavro_override_table table{};
  // The table points into the rows vector, so rows must be filled first and must not grow
  // afterwards. A copied View would still point at the rows of the one it was copied from.
  explicit View(std::vector<rvm_dict_entry> r) : rows(std::move(r)) { table = {rows.data(), rows.size()}; }
};

// The entry keeps the two pointers and measures the lengths once; the strings must outlive any
// View built from it.
rvm_dict_entry entry(const char* word, const char* reading) {
  return {word, static_cast<int32_t>(len(word)), reading, static_cast<int32_t>(len(reading))};
}

// A plain linear search with an exact comparison, so that finding the expected row does not depend
// on the binary search under test. It returns a pointer into the table, or null for an unlisted
// word.
const kavro_german_role_row* row_of(const char* word) {
  auto roots = german_voice::roots();
  for (std::size_t i = 0; i < roots.count; ++i) {
    if (std::strcmp(roots.rows[i].word, word) == 0) return &roots.rows[i];
  }
  return nullptr;
}

TEST(WordTablesTestLookups, RolesForConfirmsOnlyTheDigestedReading) {
  auto roots = german_voice::roots();
  const kavro_german_role_row* aal = row_of("aal");
  ASSERT_NE(aal, nullptr);
  const kavro_override_table* reference = pv::text::reference_view();
  const rvm_dict_entry* out = nullptr;
  // Listed only as "Aal": confirmed through the upper-cased first letter.
  EXPECT_EQ(roles_for(roots.rows, roots.count, reference, "aal", 3, &out), 48u);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(std::string(out->key, static_cast<std::size_t>(out->key_length)), "Aal");
  // This is the confirmation itself: the hash of the reading found in the lexicon equals the
  // digest stored in the root's row.
  EXPECT_EQ(german_voice::fnv1a64(out->text, static_cast<std::size_t>(out->text_length)), aal->digest);

  // The entry's text comes with a length, while entry() measures with strlen, so the reading is
  // copied into a terminated string that also stays alive as long as the view below.
  std::string reading(out->text, static_cast<std::size_t>(out->text_length));
  View same({entry("aal", reading.c_str())});
  EXPECT_EQ(roles_for(roots.rows, roots.count, &same.table, "aal", 3, nullptr), 48u);
  View changed({entry("Aal", "`[.1Al]")});
  // out still points at the reference entry from the first lookup. Without this reset the null
  // check after the refused lookup could be looking at that old pointer.
  out = nullptr;
  EXPECT_EQ(roles_for(roots.rows, roots.count, &changed.table, "aal", 3, &out), 0u);
  EXPECT_EQ(out, nullptr);
  View absent({entry("Abend", "`[.1a.0b@nt]")});
  EXPECT_EQ(roles_for(roots.rows, roots.count, &absent.table, "aal", 3, nullptr), 0u);
  EXPECT_EQ(roles_for(roots.rows, roots.count, nullptr, "aal", 3, nullptr), 0u);
  // A count of 3 with no rows behind it: the lookup has to refuse the table before reading a row.
  const kavro_override_table broken{nullptr, 3};
  EXPECT_EQ(roles_for(roots.rows, roots.count, &broken, "aal", 3, nullptr), 0u);
  // Lengths outside 3..24 are never looked up.
  const char* w25 = "abcdefghijklmnopqrstuvwxy";
  View long_view({entry(w25, "`[.1a]")});
  EXPECT_EQ(roles_for(roots.rows, roots.count, &long_view.table, w25, 25, nullptr), 0u);
  EXPECT_EQ(roles_for(roots.rows, roots.count, reference, "ab", 2, nullptr), 0u);
}

// Every digest the generator wrote is the hash of the reading the reference
// lexicon gives today: each such row is confirmed, each row of digest 0 is
// not (the tables and the lexicon were made together).
TEST(WordTablesTestLookups, GeneratedDigestsMatchTheReferenceLexicon) {
  const kavro_override_table* reference = pv::text::reference_view();
  for (auto table : {german_voice::roots(), german_voice::inflections()}) {
    std::size_t confirmed = 0;
    for (std::size_t i = 0; i < table.count; ++i) {
      const kavro_german_role_row& r = table.rows[i];
      uint32_t roles = roles_for(table.rows, table.count, reference, r.word, len(r.word), nullptr);
      // A row shorter than 3 letters is refused by length even if it has a digest, so 0 is
      // expected for it. No upper limit is applied here: a row of more than 24 letters with a
      // digest would show up as a failure.
      bool expected = r.digest != 0 && len(r.word) >= 3;
      if (roles != (expected ? r.roles : 0u)) ADD_FAILURE() << r.word << " gives " << roles;
      confirmed += roles != 0;
    }
    // Without this floor, a table whose digests were all 0 would pass the loop, since every row
    // would then be expected to give 0. It is applied to each of the two tables separately.
    EXPECT_GT(confirmed, 100u);
  }
}

TEST(WordTablesTestLookups, ObservedRoot) {
  const kavro_override_table* reference = pv::text::reference_view();
  const rvm_dict_entry* out = nullptr;
  EXPECT_EQ(kavro_german_morphology_observed_root(reference, "aal", 3, &out), 1);
  EXPECT_NE(out, nullptr);
  // Same spelling, different reading: the root is refused, so this lookup depends on the lexicon's
  // reading and not just on the root table.
  View changed({entry("Aal", "`[.1Al]")});
  EXPECT_EQ(kavro_german_morphology_observed_root(&changed.table, "aal", 3, nullptr), 0);
  EXPECT_EQ(kavro_german_morphology_observed_root(reference, "zzzq", 4, nullptr), 0);
  EXPECT_EQ(kavro_german_morphology_observed_root(nullptr, "aal", 3, nullptr), 0);
}

// The first k letters must be a root with role bit 1, k must be at least 3, and at least 3 letters
// must follow. "abendess" at 5 leaves 8 - 5 = 3 and passes; "abendes" leaves 2 and fails. A k of
// 11 in a 10-letter word has to be caught before subtracting, as an unsigned 10 - 11 wraps to a
// huge remainder.
TEST(WordTablesTestLookups, RootBoundary) {
  struct Case {
    const char* word;
    std::size_t k;
    int boundary;
  } cases[] = {
      {"abendessen", 5, 1},  // abend: roles 35, bit 1
      {"neuzeit", 3, 1},     // neu: roles 1
      {"aalsuppe", 3, 0},    // aal: roles 48, no bit 1
      {"abendes", 5, 0},     // only 2 letters after it
      {"abendess", 5, 1},    // 3 letters after it
      {"neuzeit", 2, 0},     // k of 2 or less
      {"ABENDESSEN", 5, 1},  // by spelling, case-folded
      {"abendessen", 11, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kavro_german_morphology_is_root_boundary(c.word, len(c.word), c.k), c.boundary) << c.word << " " << c.k;
  }
  EXPECT_EQ(kavro_german_morphology_is_root_boundary(nullptr, 10, 5), 0);
}

// The letters from start up to the first vowel are judged as an onset: "bestreiten" from 2 gives
// "str", which is legal, and "betlagen" gives "tl", which is not. "beachten" has a vowel right at
// start, and the empty onset is legal.
TEST(WordTablesTestLookups, PrefixOnset) {
  struct Case {
    const char* word;
    std::size_t start;
    int legal;
  } cases[] = {
      {"bestreiten", 2, 1}, {"beschauen", 2, 1}, {"besprechen", 2, 1}, {"beschlagen", 2, 0},
      {"betlagen", 2, 0},   {"besruf", 2, 0},    {"beklagen", 2, 1},   {"bedrohen", 2, 1},
      {"bestaunen", 2, 1},  {"beknien", 2, 1},   {"bephase", 2, 1},    {"bedlagen", 2, 0},
      {"beraten", 2, 1},    {"beachten", 2, 1},  {"BESTREITEN", 2, 1}, {"gezwicken", 2, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kavro_german_morphology_prefix_onset(c.word, len(c.word), c.start), c.legal) << c.word;
  }
  // No vowel letter before the end: the consonants alone are no onset.
  EXPECT_EQ(kavro_german_morphology_prefix_onset("bestr", 5, 2), 0);
  // The vowel after "str" lies beyond the given length of 5, so the answer matches that of
  // "bestr": the length bounds the search, not the end of the string.
  EXPECT_EQ(kavro_german_morphology_prefix_onset("bestreiten", 5, 2), 0);
  // The umlaut at index 2 counts as a vowel, so the onset before it is empty and legal.
  EXPECT_EQ(kavro_german_morphology_prefix_onset("be\xfc" "ben", 5, 2), 1);
  EXPECT_EQ(kavro_german_morphology_prefix_onset(nullptr, 5, 0), 0);
}

TEST(WordTablesTestLookups, ObservedVerb) {
  EXPECT_EQ(kavro_german_observed_verb("abbrechen", 9), 1);
  EXPECT_EQ(kavro_german_observed_verb("Abbrechen", 9), 1);
  EXPECT_EQ(kavro_german_observed_verb("abend", 5), 0);  // listed, its default class a noun
  EXPECT_EQ(kavro_german_observed_verb("zzzq", 4), 0);
  EXPECT_EQ(kavro_german_observed_verb(nullptr, 4), 0);
  EXPECT_EQ(kavro_german_observed_verb("abbrechen", 0), 0);
}

// One word_role call: context and alternative are its arguments, and the fields from code on are
// the values expected in the record. found is 1 for a listed word and 0 where the ending or the
// default had to decide.
struct RoleCase {
  const char* word;
  bool context;
  bool alternative;
  uint16_t code;
  uint16_t context_code;
  uint16_t default_code;
  uint8_t flags;
  uint8_t found;
};

// For a listed word, code follows default_code, or context_code when the context is asked for; a
// capital changes code alone and leaves the other two. An unlisted "zorfend" gets 0x1102 from its
// ending, "Zorfen" gets the noun code 0x0C0B despite its ending, and "zorf" keeps 0x0C11.
TEST(WordTablesTestLookups, WordRole) {
  std::size_t n = 0;
  const kavro_german_observed_role* r = german_voice::observed_roles(&n);
  const RoleCase cases[] = {
      {"abend", false, false, r[1].code, r[1].code, r[1].code, 0, 1},
      {"ab", false, false, r[3].code, r[3].code, r[3].code, 32, 1},
      {"a", false, true, r[1].code, r[0].code, r[1].code, 0, 1},
      {"abbrechen", false, false, 0x0C12, r[0].code, 0x0C12, 0, 1},
      {"abbrechen", true, false, r[0].code, r[0].code, 0x0C12, 0, 1},
      // A capital first letter makes a verb a noun.
      {"Abbrechen", false, false, 0x0C0B, r[0].code, 0x0C12, 0, 1},
      // Not listed: the ending decides, unless the context is asked for.
      {"zorfend", false, false, 0x1102, 0x0C11, 0x0C11, 0, 0},
      {"zorfend", true, false, 0x0C11, 0x0C11, 0x0C11, 0, 0},
      {"Zorfen", false, false, 0x0C0B, 0x0C11, 0x0C11, 0, 0},
      {"zorf", false, false, 0x0C11, 0x0C11, 0x0C11, 0, 0},
  };
  for (const RoleCase& c : cases) {
    // A fresh zeroed record for each case keeps one word's results from passing for the next
    // one's. The caller sets word and length, and word_role fills in the rest.
    kavro_german_word_role record{};
    record.word = c.word;
    record.length = len(c.word);
    german_voice::word_role(&record, c.context, c.alternative);
    EXPECT_EQ(record.code, c.code) << c.word << " " << c.context;
    EXPECT_EQ(record.context_code, c.context_code) << c.word;
    EXPECT_EQ(record.default_code, c.default_code) << c.word;
    EXPECT_EQ(record.flags, c.flags) << c.word;
    EXPECT_EQ(record.found, c.found) << c.word;
    EXPECT_EQ(record.chosen_flag, record.code_flag) << c.word;
  }
  std::string long_word(128, 'a');
  kavro_german_word_role record{};
  record.word = long_word.c_str();
  record.length = long_word.size();
  german_voice::word_role(&record, false, false);
  EXPECT_EQ(record.found, 0);
}

// The result packs two values: the code in the low 16 bits and a 1 above it, so "laufend" gives
// 0x00011102. Too short a stem cancels an ending: "laufend" has four letters before "end", "lend"
// has one and falls back to 0x0C11. Capitals are not treated as nouns here, so "Hase" gets 0x0C12;
// that rule shows in word_role.
TEST(WordTablesTestLookups, EndingRole) {
  struct Case {
    const char* word;
    uint16_t code;
  } cases[] = {
      {"laufend", 0x1102}, {"lend", 0x0C11},    {"eilig", 0x0C02},    {"lig", 0x0C11},     {"launisch", 0x0C02},
      {"lich", 0x0C11},    {"heilbar", 0x0C02}, {"seltsam", 0x0C02},  {"gemache", 0x0C00}, {"gemachen", 0x0C00},
      {"gemac", 0x0C11},   {"verlernen", 0x0C00}, {"laufen", 0x0C12}, {"wandern", 0x0C12}, {"lacht", 0x0C12},
      {"Hase", 0x0C12},    {"Haus", 0x0C11},    {"LAUFEND", 0x1102},
  };
  for (const Case& c : cases) {
    kavro_german_word_role record{};
    record.word = c.word;
    record.length = len(c.word);
    uint32_t role = german_voice::ending_role(&record);
    EXPECT_EQ(role & 0xFFFF, c.code) << c.word;
    EXPECT_EQ(role >> 16, 1u) << c.word;
  }
}

// A suffix counts when at least two letters stand before it: "laufen" less "en" leaves 4, "ten"
// leaves 1. The empty suffix follows the same rule, so "ab" passes and "a" does not.
TEST(WordTablesTestLookups, EndsAndVowels) {
  struct Case {
    const char* word;
    const char* suffix;
    int ends;
  } cases[] = {{"ab", "", 1}, {"a", "", 0}, {"laufen", "en", 1}, {"ten", "en", 0}, {"LAUFEN", "en", 1},
               {"laufen", "st", 0}};
  for (const Case& c : cases) {
    kavro_german_word_role record{};
    record.word = c.word;
    record.length = len(c.word);
    EXPECT_EQ(german_voice::ends(&record, c.suffix), c.ends) << c.word << " " << c.suffix;
  }
  std::string vowels;
  // All 256 byte values are tried, including those that turn negative where char is signed. The
  // matches gather in byte order, which puts the three umlauts last. Upper-case vowels are absent,
  // so a caller has to fold a letter before asking.
  for (int c = 0; c < 256; ++c) {
    if (german_voice::vowel(static_cast<char>(c))) vowels += static_cast<char>(c);
  }
  EXPECT_EQ(vowels, "aeiouy\xe4\xf6\xfc");
}

TEST(WordTablesTestLookups, Fnv1a64) {
  // Empty input returns the FNV-1a 64-bit offset basis untouched. The digests in the generated
  // tables are results of this hash, so changing it would leave their roots unconfirmed until the
  // tables are generated again.
  EXPECT_EQ(german_voice::fnv1a64("", 0), 0xcbf29ce484222325ULL);
  EXPECT_EQ(german_voice::fnv1a64("a", 1), 0xaf63dc4c8601ec8cULL);
  EXPECT_EQ(german_voice::fnv1a64("foobar", 6), 0x85944171f73967e8ULL);
}

}  // namespace
}  // namespace word_tables_test
