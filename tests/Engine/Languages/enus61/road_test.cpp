// Written forms through the road a caller's text takes (the bridge's
// printout of a dialect: the text prepared as a voice hands it over, then
// the generation driver and the program), against the phones each word
// gets. Numbers and abbreviations were each right on their own and lost
// words once they met on this road.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Shared/Bridge/pv_bridge.h"
#include "tests/Engine/Languages/enus61/user_entries.h"

namespace {

constexpr int32_t kUsEnglish = 0x10000;

// The phones of each word of the printout, stress and syllable marks left
// out, one word to a blank.
std::string phones_of(const std::string& printout) {
  std::string out;
  for (std::size_t at = printout.find("`["); at != std::string::npos; at = printout.find("`[", at)) {
    const std::size_t end = printout.find(']', at);
    if (end == std::string::npos) break;
    if (!out.empty()) out += ' ';
    for (std::size_t i = at + 2; i < end; ++i)
      if (printout[i] != '.' && (printout[i] < '0' || printout[i] > '9')) out += printout[i];
    at = end;
  }
  return out;
}

std::string phones(const char* text) {
  std::vector<char> buffer(1 << 16);
  const int32_t n = pv_text_phonemes_lang(text, kUsEnglish, buffer.data(), static_cast<int32_t>(buffer.size()));
  if (n < 0) return "error " + std::to_string(n);
  return phones_of(buffer.data());
}

struct Form {
  const char* text;
  const char* phones;
};

TEST(Enus61Road, WrittenFormsSpeakEveryWord) {
  const Form forms[] = {
      // Every group of a number with separators is spoken, not only the last.
      {"I have 1,500 dollars.", "Y hAv wHn TAwzxnd fYv hHndrxd dalRz"},
      {"It is 1,000,000 now.", "XF Xz wHn mIlyxn nAw"},
      {"Pay 1,234,567 now.", "pe wHn mIlyxn tu hHndrxd TRdi fcr TAwzxnd fYv hHndrxd sIksti sEvxn nAw"},
      {"On 1/2-2003 we met.", "xn wHn slAS tu hYfxn tu TAwzxnd Tri wi mEt"},
      // An ordinal suffix joins the last number word over the zeros and
      // separators the number readers leave behind it.
      {"We won 100th place.", "wi wHn wHn hHndrxdT ples"},
      {"We won 1,000th place.", "wi wHn wHn TAwzxndT ples"},
      {"We won 1,001st place.", "wi wHn wHn TAwzxnd fRst ples"},
      // A dash right before a number is its sign.
      {"-3.75", "mYnxs Tri pOnt sEvxn fYv"},
      {"It was -3.75 degrees.", "Xt wxz mYnxs Tri pOnt sEvxn fYv dXgriz"},
      // Money, telephone numbers, dates and times keep all their words.
      {"He owes $1,000,000.50 now.", "hi oz wHn mIlyxn dalRz xnd fIfti sEnts nAw"},
      // A currency code after the amount is said once, in the unit words.
      {"It costs 12.50 USD.", "Xt kasts twElv yu Es dalRz xnd fIfti sEnts"},
      {"It costs 12.50 USD today.", "Xt kasts twElv yu Es dalRz xnd fIfti sEnts txde"},
      // (After a word: a parenthesis that opens the text is read as a blank,
      // and the area code then as a number.)
      {"Call (555) 123-4567", "kcl fYv fYv fYv wHn tu Tri fcr fYv sIks sEvxn"},
      {"July 4, 1776", "JulY fcrT sEvxntin sEvxnti sIks"},
      {"at 10:30 a.m.", "xt tEn TRdi e Em"},
      // A zero in a year or the minutes is the word o between the others.
      {"In 1905 we left.", "Xn nYntin o fYv wi lEft"},
      {"At 7:05 we left.", "xt sEvxn o fYv wi lEft"},
      // A drive's colon is read and ends no sentence, with a path behind
      // it or too little of one (the engine hands a blank over after
      // every backslash).
      {"Open C:/Temp/notes.txt now.", "opxn si kolxn slAS tEmp slAS nots dat ti Eks ti nAw"},
      {"Open C:\\Temp\\notes.txt now.", "opxn si kolxn bAkslAS tEmp bAkslAS nots dat ti Eks ti nAw"},
      {"Go to C:/ now.", "go FX si kolxn slAS nAw"},
      // After a disk word the colon is the drive letter's and is not read.
      {"Open drive C: now.", "opxn drYv si nAw"},
      // A point read by name after a closing bracket and a blank: the
      // blanks merged there kept the next phrase's start (a rule error
      // lost the sentence).
      {"Use (it) .net now.", "yuz It dat nEt nAw"},
      {"a) .ea ok", "x daF i e oke"},
      // A spaced dash or an en dash between two dates that name their
      // months is the range's to.
      {"Open Oct. 1 - Mar. 31, Oct. 1 – Mar. 31.",
       "opxn aktobR fRst tx marC TRdi fRst aktobR fRst tx marC TRdi fRst"},
      // A blood test's name in mixed case, parted before its digits on the
      // way, is still its letters.
      {"Your HbA1c is 48, HbA1C 50.", "ycr eC bi e wHn si Xz fcrFi et eC bi e wHn si fIfti"},
  };
  for (const Form& f : forms) EXPECT_EQ(phones(f.text), f.phones) << f.text;
}

// A digit string too long for one sentence is cut inside its spelling, and
// the next sentence starts with what is left of it. The words of that
// sentence were lost to a rule error once its first reading made more than
// one word ("77" as two words); each length here cut it so.
TEST(Enus61Road, ADigitStringCutIntoSentencesIsSpokenToItsEnd) {
  for (int digits : {401, 540}) {
    const std::string text = "Go " + std::string(static_cast<std::size_t>(digits), '7') + " now.";
    const std::string got = phones(text.c_str());
    EXPECT_EQ(got.substr(0, 3), "go ") << digits;
    EXPECT_EQ(got.substr(got.size() < 4 ? 0 : got.size() - 4), " nAw") << digits;
  }
}

// A token longer than a sentence may be (an address, a word of thousands
// of letters) is cut into sentences inside itself, like a run-on text, and
// the words around it are spoken: read as one sentence it ran past the
// time the device layer can place, and the whole request was lost.
TEST(Enus61Road, ALongTokenIsCutIntoSentencesAndTheTextAroundItIsSpoken) {
  struct Case {
    const char* before;
    std::string token;
    const char* after;
    const char* unit;  // a word each character of the token is read as, or none
  };
  const Case cases[] = {
      {"Visit ", "www." + std::string(1500, 'a') + ".com", " today. More text here.", nullptr},
      {"Visit ", "www." + std::string(6000, 'a') + ".com", " today. More text here.", nullptr},
      {"Say ", std::string(4000, 'a'), " now. More text here.", nullptr},
      {"Say ", std::string(1200, '7'), " now. More text here.", "sEvxn"},
  };
  for (const Case& c : cases) {
    const std::string text = c.before + c.token + c.after;
    std::vector<char> buffer(1 << 20);
    const int32_t n = pv_text_phonemes_lang(text.c_str(), kUsEnglish, buffer.data(), static_cast<int32_t>(buffer.size()));
    ASSERT_GE(n, 0) << c.token.size();
    const std::string got = phones_of(buffer.data());
    EXPECT_EQ(got.substr(0, 2), c.before[0] == 'V' ? "vI" : "se") << c.token.size();
    EXPECT_NE(got.find(" mcr tEkst hir"), std::string::npos) << c.token.size() << got.substr(got.size() - 80);
    if (c.unit == nullptr) continue;
    std::size_t units = 0;
    for (std::size_t at = got.find(c.unit); at != std::string::npos; at = got.find(c.unit, at + 1)) ++units;
    EXPECT_EQ(units, c.token.size()) << "characters lost";
  }
}

}  // namespace

namespace {

// The printout reads the text with the switches the bridge's voices speak
// with: phrase prediction breaks a long sentence where the switch is on,
// as the audio of a voice does, and not where it is off.
TEST(Enus61Road, ThePrintoutReadsWithTheBridgesPhrasePrediction) {
  const char* text = "A large size in stockings is hard to sell.";
  auto printout = [&] {
    std::vector<char> buffer(1 << 12);
    EXPECT_GE(pv_text_phonemes_lang(text, kUsEnglish, buffer.data(), static_cast<int32_t>(buffer.size())), 0);
    return std::string(buffer.data());
  };
  const int32_t was = pv_phrase_prediction();
  pv_set_phrase_prediction(1);
  const std::string on = printout();
  pv_set_phrase_prediction(0);
  const std::string off = printout();
  pv_set_phrase_prediction(was);
  EXPECT_NE(on, off) << "the switch does not reach the printout";
  EXPECT_EQ(phones(text), was != 0 ? phones_of(on) : phones_of(off));
}

}  // namespace

namespace {

// Initials before a name run on into it, with no sentence end (and so no
// break) after any of them, as the text is handed over on the road.
TEST(Enus61Road, InitialsRunOnIntoTheName) {
  std::vector<char> buffer(1 << 12);
  ASSERT_GE(pv_text_phonemes_lang("J. R. R. Tolkien wrote it.", kUsEnglish, buffer.data(),
                                  static_cast<int32_t>(buffer.size())),
            0);
  const std::string printout(buffer.data());
  EXPECT_NE(printout.find("`[.1Je] `[.1ar] `[.1ar] `[.1tcl"), std::string::npos) << printout;
}

}  // namespace

namespace {

// The printout shows what a voice says: the user's word and root entries
// are applied to it as they are to speech.
TEST(Enus61Road, ThePrintoutAppliesTheUsersDictionaries) {
  const enus61_test::UserEntries entries;
  const char* const sentence = enus61_test::kUserEntrySentence;
  const std::string plain = phones(sentence);
  for (const auto& c : enus61_test::UserEntries::kCases) {
    ASSERT_TRUE(entries.configure(c)) << c.as;
    const std::string with_entry = phones(sentence);
    ASSERT_TRUE(enus61_test::UserEntries::clear());
    EXPECT_NE(with_entry, plain) << c.as;
    EXPECT_EQ(with_entry, phones(c.as)) << c.as;
  }
  EXPECT_EQ(phones(sentence), plain);
}

}  // namespace

namespace {

// The words the category dictionary gives their phones come with no
// dictionary stress: about takes it on its second syllable, the compounds
// of any and every on their first (they were stressed on their first and
// their second).
TEST(Enus61Road, CategoryDictionaryWordsTakeTheirStress) {
  const Form forms[] = {
      {"Say about now.", "`[.0x.1bAwt]"},      {"Say anyone now.", "`[.1E.0ni.0wHn]"},
      {"Say anything now.", "`[.1E.0ni.0TIG]"}, {"Say everyone now.", "`[.1Ev.0ri.0wHn]"},
      {"Say everything now.", "`[.1Ev.0ri.0TIG]"},
  };
  for (const Form& f : forms) {
    std::vector<char> buffer(1 << 12);
    ASSERT_GE(pv_text_phonemes_lang(f.text, kUsEnglish, buffer.data(), static_cast<int32_t>(buffer.size())), 0);
    EXPECT_NE(std::string(buffer.data()).find(f.phones), std::string::npos) << f.text << ": " << buffer.data();
  }
}

}  // namespace

namespace {

// The s clitic takes the form the phone before it asks for, as the plural
// ending does: s after a voiceless phone, z after a voiced one, its own
// syllable after a sibilant. Given z from the start, the adjustment never
// saw it: it's and that's said t z, boss's and James's lacked their
// syllable. Both English dialects hold the same phone.
TEST(Enus61Road, TheSCliticTakesTheFormOfThePhoneBeforeIt) {
  const Form forms[] = {
      {"It's here.", "Its hir"},
      {"That's it.", "DAts It"},
      {"Let's go.", "lEts go"},
      {"The cat's toy.", "Dx kAts tO"},
      {"Mark's idea.", "marks Ydix"},
      {"John's here.", "Janz hir"},
      {"He's gone.", "hiz gcn"},
      {"The boss's car.", "Dx basXz kar"},
      {"James's book.", "JemzXz bUk"},
      {"The judge's ruling.", "Dx JHJXz rulXG"},
      // A plural the morph analysis cut off takes the possessive into its
      // own ending.
      {"The blorks' nests.", "Dx blcrks nEsts"},
  };
  for (const Form& f : forms) EXPECT_EQ(phones(f.text), f.phones) << f.text;
}

// A regular plural the lexicon does not hold whole is cut into its root and
// its ending, and one it holds whole is marked as ending in -s, so either
// way its possessive says one plural ending, in either dialect; singular
// possessives and the s clitic keep theirs.
TEST(Enus61Road, APluralPossessiveSaysOnePluralEnding) {
  constexpr int32_t kUkEnglish = 0x10001;
  struct Row {
    const char* text;
    const char* us;  // nullptr: not asked of this dialect
    const char* uk;
  };
  const Row rows[] = {
      {"The girls' books.", "Dx gRlz bUks", "Dx gRlz bUks"},
      {"The boys' toys.", "Dx bOz tOz", "Dx bOz tOz"},
      {"The parents' room.", "Dx pErxnts rum", "Dx pExrxnts rum"},
      {"The kids' games.", "Dx kIdz gemz", "Dx kIdz gemz"},
      {"The teachers' room.", "Dx tiCRz rum", "Dx tiCxz rum"},
      {"The cats' tails.", "Dx kAts telz", "Dx kAts telz"},
      // Held whole: the US entries give dogs and bosses another vowel than
      // dog and boss, and Joneses reads otherwise through Jones.
      {"The dogs' bowls.", "Dx dagz bolz", "Dx d@gz bolz"},
      {"The bosses' desks.", "Dx bcsXz dEsks", "Dx b@sXz dEsks"},
      {"The Joneses' house.", "Dx JonzXz hAws", "Dx JonzXz hWs"},
      {"The Smiths' car.", "Dx smITs kar", "Dx smITs ka"},
      {"The dogs bark.", "Dx dagz bark", "Dx d@gz bak"},
      // A y made ies: held whole and marked as well.
      {"The companies' profits.", "Dx kHmpxniz prafXts", "Dx kHmpxniz pr@fXts"},
      {"The ladies' room.", "Dx leFiz rum", "Dx lediz rum"},
      // The UK r rules keep the short vowel of a plural they list in its
      // possessive as well: the apostrophe joins the one morph.
      {"The miracles' room.", nullptr, "Dx mIrxkLz rum"},
      // Singulars and the clitic, which must not move.
      {"The girl's book.", "Dx gRlz bUk", "Dx gRlz bUk"},
      {"The girls are here.", "Dx gRlz ar hir", "Dx gRlz x hIx"},
      {"It's here.", "Its hir", "Its hIx"},
      {"The cat's toy.", "Dx kAts tO", "Dx kAts tO"},
      {"The boss's car.", "Dx basXz kar", "Dx b@sXz ka"},
      {"James's book.", "JemzXz bUk", "JemzXz bUk"},
      {"John's here.", "Janz hir", "J@nz hIx"},
      {"He's gone.", "hiz gcn", "hiz g@n"},
      {"The children's books.", "Dx CIldrxnz bUks", "Dx CIldrxnz bUks"},
      {"The women's room.", "Dx wImxnz rum", "Dx wImxnz rum"},
      // A name in -s is a singular: its possessive keeps the syllable.
      {"James' car.", "JemzXz kar", "JemzXz ka"},
      {"The news's end.", "Dx nuzXz End", "Dx nyuzXz End"},
      // An apostrophe after an s that closes a single quote is the quote,
      // however many words it holds; one after a quote closed before it
      // is a possessive again.
      {"Who said 'yes'?", "hu sEd yEs", "hu sEd yEs"},
      {"I like 'Texas'.", "Y lYk tEksxs", "Y lYk tEksxs"},
      {"He said 'take the bus' today.", "hi sEd tek Dx bHs txde", "hi sEd tek Dx bHs txde"},
      {"The 'boys' room'.", "Dx bOz rum", "Dx bOz rum"},
      {"'Boss' is James' dog.", "bas Xz JemzXz dcg", "b@s Xz JemzXz d@g"},
  };
  std::vector<char> buffer(1 << 16);
  for (const Row& row : rows) {
    for (const auto& [dialect, want] : {std::pair{kUsEnglish, row.us}, std::pair{kUkEnglish, row.uk}}) {
      if (want == nullptr) continue;
      const int32_t n = pv_text_phonemes_lang(row.text, dialect, buffer.data(), static_cast<int32_t>(buffer.size()));
      ASSERT_GE(n, 0) << row.text;
      EXPECT_EQ(phones_of(buffer.data()), want) << row.text << " in dialect " << dialect;
    }
  }
}

// Plurals that voice their root's last consonant (house, houses; bath,
// baths) say it voiced in both dialects, the UK ones with the vowel of
// their singular (BATH); their possessive still says one ending, and the
// singulars keep theirs voiceless.
TEST(Enus61Road, APluralThatVoicesItsRootSaysItVoiced) {
  constexpr int32_t kUkEnglish = 0x10001;
  struct Row {
    const char* text;
    const char* us;
    const char* uk;
  };
  const Row rows[] = {
      {"The houses are old.", "Dx hAwzXz ar old", "Dx hWzXz xr old"},
      {"The baths, paths and wreaths.", "Dx bADz pADz xnd riDz", "Dx baDz paDz xn riDz"},
      {"The mouths, oaths and youths.", "Dx mAwDz oDz xnd yuDz", "Dx mWDz oDz xn yuDz"},
      {"The houses' roofs.", "Dx hAwzXz rufs", "Dx hWzXz rufs"},
      {"The house and the bath.", "Dx hAws xnd Dx bAT", "Dx hWs xn Dx baT"},
  };
  std::vector<char> buffer(1 << 16);
  for (const Row& row : rows) {
    for (const auto& [dialect, want] : {std::pair{kUsEnglish, row.us}, std::pair{kUkEnglish, row.uk}}) {
      const int32_t n = pv_text_phonemes_lang(row.text, dialect, buffer.data(), static_cast<int32_t>(buffer.size()));
      ASSERT_GE(n, 0) << row.text;
      EXPECT_EQ(phones_of(buffer.data()), want) << row.text << " in dialect " << dialect;
    }
  }
}

}  // namespace

namespace {

// Email takes its stress on its first syllable in both dialects, and so
// does its plural: the source stresses the last.
TEST(Enus61Road, EmailIsStressedOnItsFirstSyllable) {
  constexpr int32_t kUkEnglish = 0x10001;
  struct Row {
    const char* text;
    int32_t dialect;
    const char* word;
  };
  const Row rows[] = {
      {"Send an email.", kUsEnglish, "`[.1i.0mel]"},
      {"Send an email.", kUkEnglish, "`[.1i.0mel]"},
      {"I read the emails.", kUsEnglish, "`[.1i.0melz]"},
      {"I read the emails.", kUkEnglish, "`[.1i.0melz]"},
  };
  std::vector<char> buffer(1 << 12);
  for (const Row& row : rows) {
    ASSERT_GE(pv_text_phonemes_lang(row.text, row.dialect, buffer.data(), static_cast<int32_t>(buffer.size())), 0);
    EXPECT_NE(std::string(buffer.data()).find(row.word), std::string::npos)
        << row.text << " in dialect " << row.dialect << ": " << buffer.data();
  }
}

}  // namespace
