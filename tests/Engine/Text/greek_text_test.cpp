// The Greek text front: Greek words, numbers and Latin words to phonetic
// blocks in Castilian phones, annotations, spelled runs, punctuation, the
// position map and the failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Text/greek_text.h"
#include "tests/Engine/Languages/common/rbnf.h"

namespace {

using pv::text::greek::Output;

// English readings the stub callback knows, in the English rules' notation.
const std::map<std::string, std::string> kEnglish = {
    {"make", "[.1mek]"},           {"Google", "[.1gu.0gxl]"},   {"a", "[.1e]"},
    {"city", "[.1sI.0Fi]"},        {"button", "[.1bx.0?N]"},    {"word", "[.1wRd]"},
    {"hum", "hm"},                 {"ba", "[.2ba.2ba]"},        {"page", "[.1peJ]"},
    {"wanted", "[.1wan.0txd]"},    {"x", "[.1Eks]"},              {"A", "[.1e]"},
    {"\xF1", "[.1ny]"},           {"\xDF", "[.1s]"},         {"guest", "[.1gEst]"},
    {"guide", "[.1gYd]"},
};

struct Stub {
  int calls = 0;
  bool overrun = false;
};

int english(void* context, const char* word, char* buffer, std::size_t size) {
  auto* s = static_cast<Stub*>(context);
  if (s != nullptr) ++s->calls;
  if (s != nullptr && s->overrun) {
    std::memset(buffer, 'a', size);  // no NUL anywhere
    return 0;
  }
  const auto it = kEnglish.find(word);
  if (it == kEnglish.end()) return 1;
  std::strncpy(buffer, it->second.c_str(), size - 1);
  buffer[size - 1] = '\0';
  return 0;
}

struct Result {
  int rc = -1;
  std::string text;
  std::vector<uint64_t> map;
};

Result front(const std::string& text, int annotations = 0, Stub* stub = nullptr) {
  Result r;
  char* out = nullptr;
  uint64_t* map = nullptr;
  r.rc = kavro_greek_text(text.c_str(), annotations, english, stub, &out, &map);
  if (r.rc == 0) {
    r.text = out;
    r.map.assign(map, map + text.size() + 1);
  } else {
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(map, nullptr);
  }
  pvv_arena_free(out);
  pvv_arena_free(map);
  return r;
}

std::string word(const char* w, int flags) {
  Output o;
  EXPECT_EQ(pv::text::greek::greek_word(o, w, std::strlen(w), flags), 0);
  return std::string(o.view());
}

std::string number(uint64_t n, bool feminine = false) {
  Output o;
  EXPECT_EQ(feminine ? pv::text::greek::feminine(o, n) : pv::text::greek::cardinal(o, n), 0);
  return std::string(o.view());
}

std::string words(const char* text) {
  Output o;
  EXPECT_EQ(pv::text::greek::greek_words(o, text), 0);
  return std::string(o.view());
}

// A unit's output as the front writes it: without its outer blanks.
std::string trimmed(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::string phrase(const char* text) {
  Output o;
  EXPECT_EQ(pv::text::greek::greek_character_phrase(o, text, english, nullptr), 0);
  return std::string(o.view());
}

TEST(GreekText, TablesHoldEveryLetterTheFrontReads) {
  EXPECT_EQ(pv::text::greek::letter_count(), 288u);
  EXPECT_EQ(pv::text::greek::accent_count(), 290u);
  const auto alpha_tonos = pv::text::greek::letter_of(0x386);
  EXPECT_EQ(alpha_tonos.base, 0x3B1u);
  EXPECT_TRUE(alpha_tonos.stressed);
  const auto varia = pv::text::greek::letter_of(0x1F70);  // α with varia: no stress
  EXPECT_EQ(varia.base, 0x3B1u);
  EXPECT_FALSE(varia.stressed);
  EXPECT_TRUE(pv::text::greek::letter_of(0x3CA).diaeresis);
  EXPECT_EQ(pv::text::greek::letter_of(0x3C2).base, 0x3C2u) << "final sigma keeps its own base";
  EXPECT_EQ(pv::text::greek::letter_of('a').base, 0u);
  EXPECT_STREQ(pv::text::greek::character_name(0x1F24), "ήτα");
  EXPECT_STREQ(pv::text::greek::character_name(0x3C2), "σίγμα");
  EXPECT_STREQ(pv::text::greek::character_name(0x37E), "ερωτηματικό");
  EXPECT_EQ(pv::text::greek::character_name(0x4E00), nullptr);
}

TEST(GreekText, WordsBecomeSyllabifiedBlocks) {
  struct Case {
    const char* word;
    int flags;
    const char* block;
  };
  const Case cases[] = {
      {"καλημέρα", 0, " `[.0ka.0li.1me.0ra] "},
      {"μπάλα", 0, " `[.1ba.0la] "},             // μπ at the start
      {"κάμπος", 0, " `[.1kam.0bos] "},          // inside
      {"ντομάτα", 0, " `[.0do.1ma.0ta] "},
      {"πέντε", 0, " `[.1pen.0de] "},
      {"γκρεμός", 0, " `[.0gre.1mos] "},
      {"άγκυρα", 0, " `[.1an.0gi.0ra] "},
      {"αύριο", 0, " `[.1a.0Bri.0o] "},          // αυ before a voiced letter
      {"αυτός", 0, " `[.0af.1tos] "},            // before a voiceless one
      {"ευχαριστώ", 0, " `[.0ef.0ja.0ri.1sto] "},
      {"παιδί", 0, " `[.0pe.1Di] "},
      {"είναι", 0, " `[.1i.0ne] "},
      {"ουρανός", 0, " `[.0u.0ra.1nos] "},
      {"γιατί", 0, " `[.0Ya.1ti] "},             // γι before a vowel
      {"γάλα", 0, " `[.1Ga.0la] "},
      {"γέρος", 0, " `[.1Ye.0ros] "},
      {"άγγελος", 0, " `[.1an.0ge.0los] "},      // γγ inside
      {"συγγνώμη", 0, " `[.0si'ng'G.1no.0mi] "},  // the learned γγ
      // The other learned γγ: before ρα and φ (G r after the nasal begins
      // a syllable), before εγρα and μ (a front vowel: Y), and εγγαμ- and
      // εγγεν- at the start of a word.
      {"εγγραφή", 0, " `[.0e'ng'.0Gra.1fi] "},
      {"εγγεγραμμένος", 0, " `[.0e'ng'.0YeG.0ra.1me.0nos] "},
      {"έγγαμος", 0, " `[.1e'ng'.0Ga.0mos] "},
      {"εγγενής", 0, " `[.0e'ng'.0Ye.1nis] "},
      {"έλλειψη", 0, " `[.1e.0lip.0si] "},      // a double consonant read once
      {"ρόδα", 0, " `[.1Ro.0Da] "},
      {"Αθήνα", 0, " `[.0a.1Ti.0na] "},          // capitals
      {"ξύλο", 0, " `[.1ksi.0lo] "},
      {"εκστρατεία", 0, " `[.0ek.0stra.1ti.0a] "},  // s + t + r begins a syllable
      {"ελέγχω", 0, " `[.0e.1le'ng'.0jo] "},     // γχ: the velar nasal quoted
      {"ρολόι", 0, " `[.0Ro.1lo.0i] "},          // diaeresis-free όι read apart
      {"τσάι", 0, " `[.1tsa.0i] "},              // the accent parts the pair
      {"κορόιδο", 0, " `[.0ko.1ro.0i.0Do] "},
      {"προϋπόθεση", 0, " `[.0pro.0i.1po.0Te.0si] "},  // diaeresis parts the pair
      {"κάνω", 0, " `[.1ka.0no] "},
      {"καλος", 0, " `[.1ka.0los] "},            // no accent: the penultimate
  };
  for (const Case& c : cases) EXPECT_EQ(word(c.word, c.flags), c.block) << c.word;
}

TEST(GreekText, WeakWordsStayUnstressedNextToAWord) {
  using pv::text::greek::kFollowed;
  using pv::text::greek::kPrecededByWord;
  EXPECT_EQ(word("το", kFollowed), " `[.0to] ");
  EXPECT_EQ(word("το", kPrecededByWord), " `[.0to] ");
  EXPECT_EQ(word("το", 0), " `[.1to] ") << "alone it is stressed";
  EXPECT_EQ(word("ΤΟ", kFollowed), " `[.0to] ") << "compared by base letters";
  EXPECT_EQ(word("πού", kFollowed), " `[.1pu] ") << "a written accent wins";
  // απο and κατα lean on the next word, each syllable a block of its own.
  EXPECT_EQ(word("από", kFollowed), " `[.0a] `[.0po] ");
  EXPECT_EQ(word("κατά", kFollowed), " `[.0ka] `[.0ta] ");
  EXPECT_EQ(word("από", 0), " `[.0a.1po] ");
  EXPECT_EQ(word("άπο", kFollowed), " `[.1a.0po] ") << "an accent on the first vowel keeps it";
}

TEST(GreekText, AWordWithoutVowelsIsSpelled) {
  EXPECT_EQ(word("ββ", 0), words("βήτα βήτα"));
  EXPECT_EQ(word("ΚΚΕ", 0), " `[.1ke] ");
  EXPECT_EQ(word("στ", 0), " `[.1siG.0ma]   `[.1taB] ");
}

// The program reads a block of at most 512 characters whole wherever it
// falls in a token; a longer one was cut, and its characters were read one
// by one by name. A word that long is written a syllable to a block, its
// stress where it falls; one whose syllable alone passes the room is spelled.
TEST(GreekText, AWordLongerThanABlockIsWrittenInShorterBlocks) {
  auto repeat = [](const char* s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  auto blocks = [&](int n) {  // αβ n times, the penultimate vowel stressed
    std::vector<std::string> syllables{".0a"};
    for (int i = 1; i < n; ++i) syllables.push_back(i == n - 2 ? ".1Ba" : ".0Ba");
    syllables.back() += "B";
    return syllables;
  };
  auto whole = [](const std::vector<std::string>& syllables) {
    std::string out = " `[";
    for (const std::string& x : syllables) out += x;
    return out + "] ";
  };
  auto apart = [](const std::vector<std::string>& syllables) {
    std::string out = " `[";
    for (const std::string& x : syllables) out += (out.size() > 3 ? "] `[" : "") + x;
    return out + "] ";
  };
  const std::string at_room = repeat("αβ", 127) + "γ";
  std::vector<std::string> at_room_syllables = blocks(127);
  at_room_syllables.back() += "G";
  EXPECT_EQ(trimmed(whole(at_room_syllables)).size(), 512u);
  EXPECT_EQ(word(at_room.c_str(), 0), whole(at_room_syllables));
  for (int n : {128, 160}) {
    const std::string past = repeat("αβ", n);
    EXPECT_EQ(word(past.c_str(), 0), apart(blocks(n))) << n;
  }
  // A syllable of more than 509 phones: the letters by their names.
  const std::string tail = "α" + repeat("βδ", 255);
  EXPECT_EQ(word(tail.c_str(), 0), words(("άλφα " + repeat("βήτα δέλτα ", 254) + "βήτα δέλτα").c_str()));
}

// An elided word's consonants are said with the word after its apostrophe,
// as one word (σ' αγαπώ is said σαγαπώ); with no word after it, or before
// a number, it is still spelled.
TEST(GreekText, AnElidedWordJoinsTheWordAfterIt) {
  const struct {
    const char *text, *out;
  } cases[] = {
      {"Σ' αγαπώ.", "`[.0sa.0Ga.1po]."},
      {"τ\xE2\x80\x99 όνομα", "`[.1to.0no.0ma]"},  // U+2019
      {"μ'αρέσει", "`[.0ma.1re.0si]"},
      {"Σ\xC2\xB4 αγαπώ", "`[.0sa.0Ga.1po]"},  // U+00B4 typed for the apostrophe
      {"τ\xC2\xB4όνομα", "`[.1to.0no.0ma]"},
      {"Σ\xCA\xBC αγαπώ", "`[.0sa.0Ga.1po]"},  // U+02BC
      {"Σ'", "`[.1siG.0ma]'"},
      {"σ' 5", "`[.1siG.0ma]' `[.1pen.0de]"},
      {"απ' όλους", "`[.1ap]' `[.1o.0lus]"},  // a word with its vowel stays itself
  };
  for (const auto& c : cases) {
    const Result r = front(c.text);
    ASSERT_EQ(r.rc, 0) << c.text;
    EXPECT_EQ(r.text, c.out) << c.text;
  }
}

TEST(GreekText, NumbersReadAsGreekNumberWords) {
  EXPECT_EQ(number(0), words("μηδέν"));
  EXPECT_EQ(number(21), words("είκοσι ένα"));
  EXPECT_EQ(number(100), words("εκατό"));
  EXPECT_EQ(number(101), words("εκατόν ένα"));
  EXPECT_EQ(number(1999), words("χίλια εννιακόσια ενενήντα εννέα"));
  EXPECT_EQ(number(2000), words("δύο χιλιάδες"));
  EXPECT_EQ(number(3000), words("τρεις χιλιάδες"));
  EXPECT_EQ(number(21000), words("είκοσι μία χιλιάδες"));
  EXPECT_EQ(number(304000), words("τριακόσιες τέσσερις χιλιάδες"));
  // Before χιλιάδες every thousands group ending in one, three or four
  // takes the feminine, thirteen and fourteen too, and so do the hundreds.
  const struct {
    uint64_t n;
    const char* words;
  } feminine_thousands[] = {
      {13000, "δεκατρείς χιλιάδες"},
      {14000, "δεκατέσσερις χιλιάδες"},
      {23000, "είκοσι τρεις χιλιάδες"},
      {24000, "είκοσι τέσσερις χιλιάδες"},
      {33000, "τριάντα τρεις χιλιάδες"},
      {103000, "εκατόν τρεις χιλιάδες"},
      {113000, "εκατόν δεκατρείς χιλιάδες"},
      {213014, "διακόσιες δεκατρείς χιλιάδες δεκατέσσερα"},
      {200000, "διακόσιες χιλιάδες"},
      {15000, "δεκαπέντε χιλιάδες"},
      {13000000, "δεκατρία εκατομμύρια"},  // εκατομμύρια is neuter
  };
  for (const auto& c : feminine_thousands) EXPECT_EQ(number(c.n), words(c.words)) << c.n;
  EXPECT_EQ(number(13000), " `[.0De.0ka.1tris]   `[.0ji.0li.1a.0Des] ");
  EXPECT_EQ(number(1000000), words("ένα εκατομμύριο"));
  EXPECT_EQ(number(2500000), words("δύο εκατομμύρια πεντακόσιες χιλιάδες"));
  EXPECT_EQ(number(1000000000000000000ull), words("ένα πεντάκις εκατομμύριο"));
  EXPECT_EQ(number(3000000000ull), words("τρία δισεκατομμύρια"));
  EXPECT_EQ(number(3, true), words("τρεις"));
  EXPECT_EQ(number(1999), " `[.1ji.0li.0a]   `[.0e.0ni.0a.1ko.0si.0a]   `[.0e.0ne.1nin.0da]   `[.0e.1ne.0a] ");
}

// A front's output without its blanks, to set it against the words a
// reader says, whose blocks the front parts differently.
std::string unblanked(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

// Signs inside numbers that make no form a reader reads out: a period or a
// colon between numbers is read by its name, a hyphen is left to the
// program; the forms themselves are read in the route's test.
TEST(GreekText, SignsOutsideTheirFormsAreNamedOrLeft) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"192.168.1.1", "192 τελεία 168 τελεία 1 τελεία 1"},  // groups of other sizes than three
      {"0.500", "0 τελεία 500"},
      {"1.5.000", "1 τελεία 5 τελεία 000"},                 // a number inside another
      {"25:30", "25 άνω και κάτω τελεία 30"},                // no hour
      {"9:5", "9 άνω και κάτω τελεία 5"},
      {"10.3", "10 τελεία 3"},  // the look for a part of the day after 10.30 passes the text's end
      {"5 \xE2\x88\x92 3", "5 μείον 3"},  // the minus sign, unlike the hyphen, between numbers too
  };
  for (const auto& c : cases) EXPECT_EQ(unblanked(front(c.text).text), unblanked(front(c.words).text)) << c.text;
  EXPECT_EQ(front("2024-01-15").text.find("e.0os"), std::string::npos) << "a date, no range";
  EXPECT_EQ(front("\xCE\x91-5").text.find("mi.0on"), std::string::npos) << "a hyphen after a letter is no minus";
  // After a sign that stands alone the hyphen is the minus; after one
  // written against a letter, a digit or another sign it is left to the
  // program, as after a word.
  for (const char* text : {"&-5", "a (&-5)", "-5", "+-5", "5/-10"})
    EXPECT_NE(front(text).text.find("mi.0on"), std::string::npos) << text;
  for (const char* text : {"C#-5", "a5&-5", "5%-10%", "&&-5"})
    EXPECT_EQ(front(text).text.find("mi.0on"), std::string::npos) << text;
  // An ordinal out of 1-999 is its number and its letters.
  EXPECT_EQ(front("1000ος").text, "`[.1ji.0li.0a]`[.1os]");
}

// Thousands parted by single blanks, as Greek and SI write them, are one
// number (25 000 was read είκοσι πέντε μηδέν). A blank still parts two
// numbers where the groups cannot be thousands: after more than three
// digits, before other than three, before a zero that leads, and in a
// telephone number whose last group is longer.
TEST(GreekText, ThousandsPartedByBlanksAreOneNumber) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"Ήρθαν 25 000 άνθρωποι.", "Ήρθαν είκοσι πέντε χιλιάδες άνθρωποι."},
      {"1 250 000", "ένα εκατομμύριο διακόσιες πενήντα χιλιάδες"},
      {"25\xC2\xA0" "000 άτομα", "είκοσι πέντε χιλιάδες άτομα"},          // U+00A0
      {"1\xE2\x80\xAF" "000", "χίλια"},                                 // U+202F
      {"3\xE2\x80\x89" "500", "τρεις χιλιάδες πεντακόσια"},            // U+2009
      {"25 000,5", "είκοσι πέντε χιλιάδες κόμμα πέντε"},
      {"12 000-19 000", "δώδεκα χιλιάδες έως δεκαεννέα χιλιάδες"},
      {"1990 300", "χίλια εννιακόσια ενενήντα τριακόσια"},
      {"3 0000", "τρία μηδέν"},
      {"25 00", "είκοσι πέντε μηδέν"},
      {"0 500", "μηδέν πεντακόσια"},
      {"25  000", "είκοσι πέντε μηδέν"},  // two blanks
      {"210 555 1234", "δύο ένα μηδέν πέντε πέντε πέντε ένα δύο τρία τέσσερα"},  // dictated as a telephone's
      {"310 555 1234", "τριακόσια δέκα πεντακόσια πενήντα πέντε χίλια διακόσια τριάντα τέσσερα"},
      {"1.500 000", "χίλια πεντακόσια μηδέν"},  // no points and blanks mixed
      // digits glued to a letter are a code's: a flight, a gate
      {"Πτήση A3 651", "Πτήση A3 εξακόσια πενήντα ένα"},
      {"Πύλη Β2 300", "Πύλη Β2 τριακόσια"},
  };
  for (const auto& c : cases) EXPECT_EQ(unblanked(front(c.text).text), unblanked(front(c.words).text)) << c.text;
}

// Decimals that open with a zero say their zeros (2,05 was read as 2,5,
// δύο κόμμα πέντε), and so does a whole number a zero leads (a line's or a
// code's 007 was read επτά); other decimals, and zeros alone, as before.
TEST(GreekText, DecimalsThatOpenWithAZeroSayTheirZeros) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"2,05", "δύο κόμμα μηδέν πέντε"},
      {"2,005 χλμ.", "δύο κόμμα μηδέν μηδέν πέντε χιλιόμετρα."},
      {"2,00", "δύο κόμμα μηδέν"},
      {"2,50", "δύο κόμμα πενήντα"},
      {"007", "μηδέν μηδέν επτά"},
      {"0000", "μηδέν"},
  };
  for (const auto& c : cases) EXPECT_EQ(unblanked(front(c.text).text), unblanked(front(c.words).text)) << c.text;
}

// After a telephone's word the digits are said one by one, group by group
// (its groups were read as millions); elsewhere the groups stay a number.
TEST(GreekText, ATelephoneNumberIsSaidDigitByDigit) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"Τηλ. 210 1234567", "τηλέφωνο δύο ένα μηδέν ένα δύο τρία τέσσερα πέντε έξι επτά"},
      {"Τηλ.: 210 555 12", "τηλέφωνο: δύο ένα μηδέν πέντε πέντε πέντε ένα δύο"},
      {"κινητό 6912", "κινητό έξι εννέα ένα δύο"},
      {"επικοινωνίας 210 5551234", "επικοινωνίας δύο ένα μηδέν πέντε πέντε πέντε ένα δύο τρία τέσσερα"},
      {"ΑΦΜ 123456789", "ΑΦΜ ένα δύο τρία τέσσερα πέντε έξι επτά οκτώ εννέα"},
      {"τηλέφωνο και 25 000 ευρώ", "τηλέφωνο και είκοσι πέντε χιλιάδες ευρώ"},
      // ... and a price after a phone's word is what the phone's thing costs.
      {"θήκη κινητού 15-25 € και κινητό 99,90€",
       "θήκη κινητού δεκαπέντε έως είκοσι πέντε ευρώ και κινητό ενενήντα εννέα κόμμα ενενήντα ευρώ"},
      // A country's code after a plus, with or without a telephone's word;
      // a plus before a short number stays the sign.
      {"καλέστε +30 210 1234567", "καλέστε συν τρία μηδέν δύο ένα μηδέν ένα δύο τρία τέσσερα πέντε έξι επτά"},
      {"+302101234567", "συν τρία μηδέν δύο ένα μηδέν ένα δύο τρία τέσσερα πέντε έξι επτά"},
      // Its trunk zero in brackets is said with the digits (the closing one was named).
      {"+49 (0)30 1234567", "συν τέσσερα εννέα μηδέν τρία μηδέν ένα δύο τρία τέσσερα πέντε έξι επτά"},
      {"+30 βαθμοί", "συν τριάντα βαθμοί"},
      // A Greek number's ten digits with no word before them, a landline's
      // or a mobile's; other long amounts stay numbers.
      {"στο 210 1234567 ή 6912345678", "στο δύο ένα μηδέν ένα δύο τρία τέσσερα πέντε έξι επτά ή έξι εννέα ένα "
                                       "δύο τρία τέσσερα πέντε έξι επτά οκτώ"},
      {"στο 210 123 4567", "στο δύο ένα μηδέν ένα δύο τρία τέσσερα πέντε έξι επτά"},
      {"2100000 ευρώ", "δύο εκατομμύρια εκατό χιλιάδες ευρώ"},
      // A transaction's number after its capital abbreviation.
      {"Αρ. συναλλαγής 123456789", "αριθμός συναλλαγής ένα δύο τρία τέσσερα πέντε έξι επτά οκτώ εννέα"},
  };
  for (const auto& c : cases) EXPECT_EQ(unblanked(front(c.text).text), unblanked(front(c.words).text)) << c.text;
}

// A thousand's k against the number is the number times a thousand, in
// the gender of the word after it (25k was είκοσι πέντε and the English k's
// name); one or two decimals move into the thousands. A capital K away from
// a currency (a screen's 4K), a k apart from its number or before more
// letters stays as it was written.
TEST(GreekText, AThousandsKIsReadAsTheAmount) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"Κοστίζει 25k.", "Κοστίζει είκοσι πέντε χιλιάδες."},
      {"1k και 21k ευρώ", "χίλια και είκοσι μία χιλιάδες ευρώ"},
      {"2,5k", "δύο χιλιάδες πεντακόσια"},
      {"25K € και €3K", "είκοσι πέντε χιλιάδες € και €3.000"},
      {"4K οθόνη", "4 K οθόνη"},
      {"5 k και 5km", "5 k και 5km"},
  };
  for (const auto& c : cases) EXPECT_EQ(unblanked(front(c.text).text), unblanked(front(c.words).text)) << c.text;
}

TEST(GreekText, LatinWordsComeThroughTheEnglishRules) {
  struct Case {
    const char* word;
    const char* block;
  };
  const Case cases[] = {
      {"make", " `[.1meyk] "},          // the silent final e takes no vowel
      {"Google", " `[.1gu.0gel] "},     // oo is one vowel
      {"city", " `[.1si.0ti] "},        // the flap is the t of the spelling
      {"button", " `[.1bu.0ton] "},     // a glottal stop before syllabic n is t
      {"word", " `[.1word] "},          // R after w before r
      {"hum", " "},                     // no block
      {"ba", " `[.1ba.0ba] "},          // only secondary stress: the first is primary
      {"page", " `[.1peydz] "},
      {"wanted", " `[.1wan.0tid] "},
      // u after g before a vowel letter is no vowel of its own; before a
      // consonant it is.
      {"guest", " `[.1gest] "},
      {"guide", " `[.1gayd] "},
      // No vowel: the names of the letters' bases (ñ as N, ß as S).
      {"\xF1", " `[.1en] "},
      {"\xDF", " `[.1es] "},
  };
  for (const Case& c : cases) {
    Output o;
    ASSERT_EQ(pv::text::greek::latin(o, c.word, english, nullptr), 0) << c.word;
    EXPECT_EQ(o.view(), c.block) << c.word;
  }
}

TEST(GreekText, ALatinWordTheEnglishRulesCannotReadIsSpelled) {
  Stub stub;
  const Result r = front("το BBC και η Google", 0, &stub);
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(stub.calls, 2);
  EXPECT_NE(r.text.find(trimmed(words("μπι μπι σι"))), std::string::npos) << r.text;
  EXPECT_NE(r.text.find("`[.1gu.0gel]"), std::string::npos) << "the rest is read as usual";
  // An answer without a NUL in the buffer is no answer.
  Stub overrun{0, true};
  const Result o = front("Google", 0, &overrun);
  ASSERT_EQ(o.rc, 0);
  EXPECT_EQ(o.text, trimmed(words("τζι όου όου τζι ελ ι")));
  // Nor can a word longer than the buffer have one: it is spelled without
  // asking, and the words after it are read.
  Stub asked;
  const Result l = front(std::string(kavro_greek_english_buffer, 'b') + " Google", 0, &asked);
  ASSERT_EQ(l.rc, 0);
  EXPECT_EQ(asked.calls, 1);
  EXPECT_EQ(l.text.rfind(trimmed(words("μπι")), 0), 0u) << l.text.substr(0, 80);
  EXPECT_NE(l.text.find("`[.1gu.0gel]"), std::string::npos);
}

TEST(GreekText, SentencesMapEveryInputByte) {
  const std::string text = "Καλημέρα σας. Είμαι 25;";
  const Result r = front(text);
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(r.text,
            "`[.0ka.0li.1me.0ra] `[.0sas]. `[.1i.0me] `[.1i.0ko.0si]   `[.1pen.0de]?")
      << "σας leans on the word before it; ';' asks a question";
  ASSERT_EQ(r.map.size(), text.size() + 1);
  EXPECT_EQ(r.map[0], 0u);
  EXPECT_EQ(r.map.back(), r.text.size());
  for (std::size_t i = 1; i < r.map.size(); ++i) EXPECT_LE(r.map[i - 1], r.map[i]) << i;
  // The full stop after σας starts where σας ends.
  const std::size_t stop = text.find('.');
  EXPECT_EQ(r.text[r.map[stop]], '.');

  const Result empty = front("");
  ASSERT_EQ(empty.rc, 0);
  EXPECT_EQ(empty.text, "");
  EXPECT_EQ(empty.map, std::vector<uint64_t>{0});
}

TEST(GreekText, PunctuationAndSymbols) {
  struct Case {
    const char* text;
    int annotations;
    const char* out;
  };
  const Case cases[] = {
      {"\xCD\xBE", 0, "?"},                     // U+037E
      {";", 0, "?"},                            // U+003B, as keyboards give it
      {"\xCE\x87", 0, "\xB7"},                  // ano teleia, alone: the character named
      {"ναι\xCE\x87 όχι", 0, "`[.1ne]; `[.1o.0ji]"},  // after a word: a pause
      {"ναι\xC2\xB7 όχι", 0, "`[.1ne]; `[.1o.0ji]"},  // as normalisation writes it
      // Straight before a word the semicolon is parted from it, or the
      // program names it; after a blank it is still the pause.
      {"ναι\xCE\x87όχι", 0, "`[.1ne]; `[.1o.0ji]"},
      {"ναι \xC2\xB7όχι", 0, "`[.1ne] ; `[.1o.0ji]"},
      {"ναι\xC2\xB7\xC2\xB7\xC2\xBB", 0, "`[.1ne];;\xBB"},
      {"ok\xC2\xB7όχι", 0, "`[.1o.0u]   `[.1ke.0i]; `[.1o.0ji]"},  // after a Latin word
      {"5\xC2\xB7όχι", 0, "`[.1pen.0de]; `[.1o.0ji]"},            // after a number
      {" \xCE\x87όχι", 0, " \xB7`[.1o.0ji]"},  // first in the text: the character named
      {"a\xC2\xB7" "b", 0, "`[.1ey]\xB7`[.1bi]"},   // between Latin letters: the middle dot
      {"2\xC2\xB7" "3", 0, "`[.1Di.0o]\xB7`[.1tri.0a]"},  // and between digits
      // Set apart by blanks between them, a formula's product (the ano
      // teleia's pause cut the formula); between Greek words the pause.
      {"m \xC2\xB7 v", 0, "`[.1em] `[.0e.1pi] `[.1Bi]"},
      {"2 \xC2\xB7 3", 0, "`[.1Di.0o] `[.0e.1pi] `[.1tri.0a]"},
      {"ναι \xC2\xB7 όχι", 0, "`[.1ne] ; `[.1o.0ji]"},
      // ... and straight between two units' symbols (its name was said); a
      // Catalan l·l stays the middle dot.
      {"5 kg\xC2\xB7m", 0, "`[.1pen.0de] `[.0ki.1la]`[.0e.1pi]`[.1em]"},
      {"l\xC2\xB7l", 0, "`[.1el]\xB7`[.1el]"},
      // A mark written straight between words, one of them Greek, is the
      // pause with its blank left out: the blank is written after it.
      {"ναι,όχι", 0, "`[.1ne], `[.1o.0ji]"},
      {"ναι.Όχι", 0, "`[.1ne]. `[.1o.0ji]"},
      {"ναι!όχι", 0, "`[.1ne]! `[.1o.0ji]"},
      {"ναι;όχι", 0, "`[.1ne]? `[.1o.0ji]"},
      {"ναι\xCD\xBEόχι", 0, "`[.1ne]? `[.1o.0ji]"},
      {"ναι,ok", 0, "`[.1ne], `[.1o.0u]   `[.1ke.0i]"},
      {"5,όχι", 0, "`[.1pen.0de], `[.1o.0ji]"},
      // Left as written: before digits, between Latin letters, a run of
      // marks, a mark before a quote.
      {"ναι,5", 0, "`[.1ne],`[.1pen.0de]"},
      {"a,b", 0, "`[.1ey],`[.1bi]"},
      {"ναι!!όχι", 0, "`[.1ne]!!`[.1o.0ji]"},
      // Initials' periods part their letters (the program named a period
      // between two blocks); the last one, ending the text, stays.
      {"Α.Ε.", 0, "`[.1a] `[.1e]."},
      {"Γ. Παπάς", 0, "`[.1Ga.0ma] `[.0pa.1pas]"},
      // ... and the one after a reference's surname, before the year.
      {"Παπάς Γ. (2019)", 0,
       "`[.0pa.1pas] `[.1Ga.0ma] (`[.1Di.0o]   `[.0ji.0li.1a.0Des]   `[.0De.0ka.0e.1ne.0a])"},
      {"ναι,\xC2\xABόχι", 0, "`[.1ne],\xAB`[.1o.0ji]"},
      {"\xE2\x80\xA6", 0, "\x85"},              // ellipsis
      // The other Windows-1252 symbols as their bytes, for the program to
      // read: dashes, curly double quotes, bullet, trade mark.
      {"\xE2\x80\x93 \xE2\x80\x94 \xE2\x80\x9C \xE2\x80\x9D \xE2\x80\xA2 \xE2\x84\xA2", 0,
       "\x96 \x97 \x93 \x94 \x95 \x99"},
      {"\xE2\x80\x90\xE2\x80\x91\xE2\x88\x92", 0, "---"},  // hyphens and minus
      {"\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9A\xE2\x80\x9B", 0, "''''"},
      {"\xE2\x82\xAC", 0, "`[.0e.1Bro]"},       // euro: its word, which the program has not
      {"\xC2\xAB", 0, "\xAB"},                  // Latin-1 symbols as they are
      {"\xE2\x80\x9E", 0, "\""},                // low double quote
      {"\xE2\x80\x95", 0, ","},
      {"\xE2\x80\x8B", 0, ""},                  // zero width space: nothing
      {"\xEF\xBC\x81", 0, "!"},                 // fullwidth !
      {"\xE4\xB8\x80", 0, " "},                 // anything else: a space
      {"\\", 0, "\\\\"},
      {"\\\\\\`", 0, "\\\\\\\\\\\\ `[.0Ba.1ri.0a] "},
      // Annotated, a run is written as it stands (the synthesis thread
      // escapes each backslash): one before a letter or at the end stays one.
      {"\\\xCE\xB1", 1, "\\`[.1a]"},
      {"\\\\\xCE\xB1", 1, "\\\\`[.1a]"},
      {"\\`v1", 1, "\\`v1"},                    // before a backquote it still escapes
      {"a\\", 1, "`[.1ey]\\"},
      {"`", 0, " `[.0Ba.1ri.0a] "},             // a backquote read as its name
      {"`[.1ta] x", 1, "`[.1ta] `[.1eks]"},     // a phonetic block copied
      {"`v1 ", 1, "`v1 "},
      // A tag ends before a letter written straight after it: the word is
      // read as Greek, not copied as bytes the program takes for symbols.
      {"`p500ναι", 1, "`p500`[.1ne]"},
      {"ναι `vb80όχι", 1, "`[.1ne] `vb80`[.1o.0ji]"},
      // A tag written straight after a block is parted from it by a blank:
      // glued, the program timed its pause as nothing.
      {"δύο`p100", 1, "`[.1Di.0o] `p100"},
      {"`[.1ta]`p100", 1, "`[.1ta] `p100"},
      {"5`vb80 ναι", 1, "`[.1pen.0de] `vb80 `[.1ne]"},
      {"δύο`[.1ta]", 1, "`[.1Di.0o]`[.1ta]"},  // a block after it is copied as it is
  };
  for (const Case& c : cases) {
    const Result r = front(c.text, c.annotations);
    ASSERT_EQ(r.rc, 0) << c.text;
    EXPECT_EQ(r.text, c.out) << c.text;
  }
}

// Fullwidth letters and digits are read as their ASCII counterparts, as the
// marks are: they were written as blanks, and the text said nothing.
// A numbered list's item number ("1. ΠΑΟΚ 40, 2. ΑΕΚ 38") or a game's move
// number ("1. e4"): its period is written as a pause, where the program
// read each item's number as a sentence of its own. After a word, after an abbreviation read before
// its number, or after a comma on a line that began with no item, the
// period still ends the sentence.
TEST(GreekText, AListItemsNumberIsFollowedByAPause) {
  const struct {
    const char* text;
    uint64_t number;
    char after;  // what the front writes after the number's words
  } cases[] = {
      {"1. ΠΑΟΚ 40, 2. ΑΕΚ 38", 1, ','},
      {"1. ΠΑΟΚ 40, 2. ΑΕΚ 38", 2, ','},
      {"1. Olympiakos 40, 2. AEK 38", 2, ','},
      {"Βαθμολογία\n1. ΠΑΟΚ 40\n2. ΑΕΚ 38", 2, ','},
      {"Τέλος. 3. ΠΑΟΚ 40", 3, ','},
      {"Ήρθε το 1998. Ο ΠΑΟΚ κέρδισε.", 1998, '.'},
      {"Μέτρησε ως το 3. Μετά έφυγε.", 3, '.'},
      {"Δείτε σελ. 3. Μετά έφυγε.", 3, '.'},
      {"Τα σκορ ήταν 10, 12. Ο ΠΑΟΚ κέρδισε.", 12, '.'},
      {"Αθήνα, 2. Ο ΠΑΟΚ κέρδισε.", 2, '.'},
      {"1. ο ΠΑΟΚ", 1, '.'},
      // A game's move number before its move is followed by a pause too
      // (each ended the sentence); before a word that is no move it ends it.
      {"1. e4 e5 2. Nf3 Nc6", 1, ','},
      {"1. e4 e5 2. Nf3 Nc6", 2, ','},
      {"Παρτίδα: 12. Bxe5+ Kf8 13. exd5", 13, ','},
      {"10. O-O Qxf7#", 10, ','},
      {"Πήγε στο 2. e-mail.", 2, '.'},
      {"Πήγε στο 2. ex.", 2, '.'},
  };
  for (const auto& c : cases) {
    const Result r = front(c.text);
    ASSERT_EQ(r.rc, 0) << c.text;
    const std::string words = trimmed(number(c.number));
    const std::size_t at = r.text.find(words);
    ASSERT_NE(at, std::string::npos) << c.text << ": " << r.text;
    const std::size_t next = r.text.find_first_not_of(' ', at + words.size());
    ASSERT_NE(next, std::string::npos) << c.text;
    EXPECT_EQ(r.text[next], c.after) << c.text << ": " << r.text;
  }
}

TEST(GreekText, FullwidthLettersAndDigitsAreTheirAsciiForms) {
  const struct {
    const char *fullwidth, *ascii;
  } cases[] = {
      {"\xEF\xBC\xA1\xEF\xBC\xA2\xEF\xBC\xA3", "ABC"},
      {"\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93", "123"},
      {"ναι \xEF\xBD\x98\xEF\xBC\x8B\xEF\xBC\x91", "ναι x+1"},
  };
  for (const auto& c : cases) {
    const Result wide = front(c.fullwidth, 1), plain = front(c.ascii, 1);
    ASSERT_EQ(wide.rc, 0) << c.ascii;
    EXPECT_NE(plain.text.find_first_not_of(' '), std::string::npos) << c.ascii;
    EXPECT_EQ(wide.text, plain.text) << c.ascii;
  }
}

TEST(GreekText, SpelledRunsReadCharactersByTheirGreekNames) {
  EXPECT_EQ(phrase("άλφα"), "`[.1al.0fa]");
  EXPECT_EQ(front("`ts1\xCE\xB1", 1).text, " `ts1  `ts0 " + phrase("άλφα") + " `ts1 ");
  EXPECT_EQ(front("`ts2a", 1).text, " `ts2  `ts0  `[.1ey]  `ts2 ");
  EXPECT_EQ(front("`ts1\xCE\xAC", 1).text, " `ts1  `ts0 " + phrase("άλφα οξεία") + " `ts1 ");
  EXPECT_EQ(front("`ts1 `ts0\xCE\xB1", 1).text, " `ts1   `ts0 `[.1a]") << "a space is copied; ts0 ends it";
  EXPECT_EQ(front("`ts1\xC3\x80", 1).text,
            " `ts1   `ts0  `[.1ey]  `ts1   `ts0 " + phrase("βαρεία") + " `ts1 ")
      << "an accented Latin letter: its letter, then its accent";
  EXPECT_EQ(front("`ts17", 1).text, " `ts0 ") << "a larger value ends spelling";
  EXPECT_EQ(front("`ts1;", 1).text, " `ts1  `ts0 " + phrase("ερωτηματικό") + " `ts1 ");
  // Without a Greek name: a space replacement, a Latin-1 byte, a tab, and
  // nothing for any other character.
  EXPECT_EQ(front("`ts1\xE3\x80\x80\xC3\x90\t\xE4\xB8\x80", 1).text, " `ts1  \xD0\t");
}

TEST(GreekText, LongNumbersAreReadDigitByDigit) {
  const Result r = front(std::string(25, '1'));
  ASSERT_EQ(r.rc, 0);
  std::string expected;
  for (int i = 0; i < 25; ++i) expected += words("ένα");
  EXPECT_EQ(r.text, trimmed(expected));
  const Result fits = front("18446744073709551615");
  ASSERT_EQ(fits.rc, 0);
  EXPECT_EQ(fits.text, trimmed(number(18446744073709551615ull))) << "the largest 64-bit value is one number";
}

// The front reads an overlong form as the character it encodes, in a run
// of digits or backslashes too: the runs once read bytes, so an overlong
// digit began a number of no digits that consumed nothing, and the front
// read it again until the arena ran out (minutes and hundreds of MB for
// the two bytes C0 B7).
TEST(GreekText, OverlongDigitsAndBackslashesAreReadAsTheirCharacters) {
  const struct {
    const char* text;
    const char* as;
    int annotations;
  } cases[] = {
      {"\xC0\xB7", "7", 0},
      {"1\xC0\xB7" "2", "172", 0},
      {"\xC1\x9C", "\\", 0},
      {"\xC1\x9C" "\\", "\\\\", 1},
  };
  for (const auto& c : cases) {
    const Result r = front(c.text, c.annotations), plain = front(c.as, c.annotations);
    ASSERT_EQ(r.rc, 0) << c.as;
    EXPECT_EQ(r.text, plain.text) << c.as;
    EXPECT_EQ(r.map.back(), plain.map.back()) << c.as;
  }
}

TEST(GreekText, BadInputFailsTheFront) {
  EXPECT_EQ(front("\xCE").rc, -1) << "truncated";
  EXPECT_EQ(front("\xCE\x41").rc, -1) << "no continuation byte";
  EXPECT_EQ(front("\x80").rc, -1) << "a stray continuation byte";
  EXPECT_EQ(front("\xC1\x81").rc, 0) << "overlong forms are read";
  // An overlong NUL once went into the output as a NUL, which ended the
  // output there (the fuzz target saw the map pass its end).
  EXPECT_EQ(front("a\xC0\x80" "b").rc, -1) << "an overlong NUL";
  char* out = nullptr;
  uint64_t* map = nullptr;
  EXPECT_EQ(kavro_greek_text("x", 0, nullptr, nullptr, &out, &map), -1) << "the callback is required";
  EXPECT_EQ(kavro_greek_text(nullptr, 0, english, nullptr, &out, &map), -1);
}

// The number readers against the Unicode CLDR's Greek spell-out rules
// (rbnf/el.xml, Unicode licence): a seeded sample of each length from 1 to
// 18 digits (CLDR's words end below 10^18), the edges, and written
// ordinals (1ος, 21η, 300ό) of 1 to 999, the ones the front reads. CLDR's
// words go through the front's own letter-to-sound, so that spellings of
// one sound (εννενήντα, ενενήντα) agree, and the blocks are compared with
// their blanks aside; CLDR's soft hyphen (δεκα-τρία) only joins the parts
// of one word. CLDR writes the thousands χίλιάδες, with a second accent no
// Greek word has, the neuter eighth όγδο, where Greek says όγδοο, the
// four hundredth τρετρακοσιοστή and a masculine εξακοσιοστός among its
// neuter ordinals: these are read as Greek writes them. Our ninth hundredth is εννιακοσιοστός,
// from the εννιακόσια of the cardinal, where CLDR has εννεακοσιοστός: the
// check counts the two as one by that rule. CLDR joins δεκα and τρεις
// into δεκατρεις without the accent Greek writes on the compound
// (δεκατρείς): read as Greek writes it.
std::string blocks_of(const std::string& cldr_words, bool neuter = false) {
  std::string text = cldr_words + " ";
  const std::pair<std::string, std::string> kAsGreek[] = {
      {"\xc2\xad", ""},
      {"χίλιάδες", "χιλιάδες"},
      {"όγδο ", "όγδοο "},
      {"τρετρακοσιοστ", "τετρακοσιοστ"},
      {neuter ? "εξακοσιοστός " : "", "εξακοσιοστό "},
      {"εννεακοσιοστ", "εννιακοσιοστ"},
      {"δεκατρεις ", "δεκατρείς "}};
  for (const auto& [slip, greek] : kAsGreek)
    if (!slip.empty())
      for (std::size_t at = text.find(slip); at != std::string::npos; at = text.find(slip, at + greek.size()))
      text.replace(at, slip.size(), greek);
  std::string out;
  for (const char c : words(text.c_str()))
    if (c != ' ') out += c;
  return out;
}
std::string without_blanks(const std::string& text) {
  std::string out;
  for (const char c : text)
    if (c != ' ') out += c;
  return out;
}

TEST(GreekText, NumbersAgreeWithCldr) {
  const program_test::Rbnf* cldr = program_test::rbnf_file("/usr/share/unicode/cldr/common/rbnf/el.xml");
  if (cldr == nullptr) GTEST_SKIP() << "CLDR's el.xml is not installed";
  std::vector<uint64_t> cardinals = {0, 1, 100, 101, 110, 999, 1000, 1001, 2000, 10000, 100000, 1000000,
                                     1000001, 1000000000, 1000000001, 999999999999999999ull};
  for (uint64_t n = 10; n <= 21; ++n) cardinals.push_back(n);
  std::mt19937_64 draw(20270102);
  for (int k = 0; k < 18 * 200; ++k) cardinals.push_back(program_test::cardinal_of_length(draw, k, 18, 0));
  program_test::Agreement cardinal_words;
  for (const uint64_t n : cardinals)
    cardinal_words.count(std::to_string(n), without_blanks(number(n)), blocks_of(cldr->format(n, "spellout-numbering")));
  cardinal_words.print("CLDR Greek cardinals");
  EXPECT_TRUE(cardinal_words.all());

  std::vector<uint64_t> ordinals = {1, 2, 3, 10, 11, 12, 13, 20, 21, 100, 101, 111, 999};
  for (int k = 0; k < 300; ++k) ordinals.push_back(1 + draw() % (k < 150 ? 100 : 999));
  const struct {
    const char* ending;
    const char* set;
  } genders[] = {{"ος", "spellout-ordinal-masculine"}, {"η", "spellout-ordinal-feminine"}, {"ο", "spellout-ordinal-neuter"}};
  program_test::Agreement ordinal_words;
  for (const uint64_t n : ordinals) {
    for (const auto& g : genders) {
      ordinal_words.count(std::to_string(n) + g.ending, without_blanks(front(std::to_string(n) + g.ending).text),
                          blocks_of(cldr->format(n, g.set), g.ending == std::string("ο")));
    }
  }
  ordinal_words.print("CLDR Greek ordinals");
  EXPECT_TRUE(ordinal_words.all());
}

}  // namespace
