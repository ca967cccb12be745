// The German letter rules over words laid on the chart as the morph
// analysis leaves them: the word's letters on inp with a word token over
// them, a morph over each part ("segl|n=infl": a root and an inflection),
// and the walk run over each root in turn with the root's one-syllable
// flag, no dictionary consulted. Then the split of the diphthongs and
// affricates for the speech stage, and every vowel letter through the
// long and the short vowel tables.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/dede61/dede61_letters.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace {

// The texts here are UTF-8; the program reads Windows-1252 (Latin-1
// letters only).
std::string latin1(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size())
      out += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
    else
      out += static_cast<char>(c);
  }
  return out;
}

class Letters : public dede61_test::GermanChart {
 protected:
  struct Part {
    int from, to;
    std::string morph;
  };
  // Lays the word (parts split by '|', a part's morph after '=', root when
  // none is named) and a blank after it. A capital U is a u the letter
  // normaliser made a consonant (the u of qu).
  void lay(const std::string& layout) {
    std::string letters;
    std::vector<std::size_t> consonant_u;
    parts_.clear();
    std::size_t at = 0;
    const std::string text = latin1(layout);
    while (at <= text.size()) {
      std::size_t bar = text.find('|', at);
      if (bar == std::string::npos) bar = text.size();
      std::string part = text.substr(at, bar - at), morph = "root";
      if (const std::size_t eq = part.find('='); eq != std::string::npos) {
        morph = part.substr(eq + 1);
        part = part.substr(0, eq);
      }
      const int from = static_cast<int>(letters.size());
      for (char c : part) {
        if (c == 'U') consonant_u.push_back(letters.size());
        letters += c == 'U' ? 'u' : c;
      }
      parts_.push_back({from, static_cast<int>(letters.size()), morph});
      at = bar + 1;
    }
    insert_text(ptr("chart_start"), ptr("input_end"), (letters + " ").c_str());
    for (const Part& p : parts_)
      insert("morph", mark_after("inp", p.from), mark_after("inp", p.to),
             {static_cast<uint8_t>(value("morph", "name", p.morph.c_str()))});
    const int n = static_cast<int>(letters.size());
    insert_word(mark_after("inp", 0), mark_after("inp", n));
    for (std::size_t k : consonant_u) set_inp(static_cast<int>(k), "letter_type", "con");
    set_ptr("cur_word_start", mark_after("inp", 0));
    set_ptr("cur_word_end", mark_after("inp", n));
    set_ptr("word_token_start", mark_after("inp", 0));
  }
  void set_inp(int k, const char* field, const char* v) {
    const uint32_t t = chart_tokens("inp")[static_cast<std::size_t>(k)];
    const rvm_stream_decl& d = streams()[stream("inp")];
    rvm::tok_data(t)[d.field_offsets[rvm::field_number(manifest(), "inp", field)]] =
        static_cast<uint8_t>(value("inp", field, v));
  }
  // The walk over every root of the word, as the word level runs it, each
  // with the flag given; the phones it made.
  std::string walk(const std::string& layout, int one_syllable) {
    lay(layout);
    for (const Part& p : parts_) {
      if (p.morph != "root") continue;
      set_ptr("root_start", mark_after("inp", p.from));
      set_ptr("root_end", mark_after("inp", p.to));
      set_global("one_syllable_root", static_cast<int16_t>(one_syllable));
      testing::internal::CaptureStderr();
      EXPECT_EQ(run("generate_ger_diaphons"), 0) << layout;
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << layout;
    }
    return phone_text();
  }

  struct Case {
    const char* word;
    int one_syllable;
    const char* phones;
  };
  // Each word on a fresh chart.
  void expect_walks(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.word);
      GermanChart::TearDown();
      SetUp();
      EXPECT_EQ(walk(c.word, c.one_syllable), c.phones);
    }
  }

  std::vector<Part> parts_;
};

// The consonant letters: ich against ach, ʃ before t and p at the stem's
// start, dt, the velar nasal, the affricates, ph, th, qu, x, v, w, the
// doubled consonants merged (ck, tt, mm, ss) and ß.
TEST_F(Letters, ConsonantLetters) {
  expect_walks({
      {"ich", 1, "I X"},          {"ach", 1, "A x"},           {"sprech", 1, "S p r E X"},
      {"stadt", 1, "S t A t"},    {"fuchs", 1, "f U k s"},     {"zucker", 0, "T U k @ r"},
      {"lang", 1, "l A G"},       {"bank", 1, "b A G k"},      {"klatsch", 1, "k l A C"},
      {"schule", 0, "S u l e"},   {"phase", 0, "f a z e"},     {"thron", 1, "t r o n"},
      {"qUal", 1, "k v a l"},     {"hexe", 0, "h E k s e"},    {"vogel", 0, "f o g @ l"},
      {"vase", 0, "v a z e"},     {"wasser", 0, "v A s @ r"},  {"futter", 0, "f U t @ r"},
      {"kamm", 1, "k A m"},       {"straße", 0, "S t r a s e"}, {"zahn", 1, "T a n"},
      {"dschungel", 0, "J U G g @ l"}, {"pferd", 1, "P e r d"},
      // ng before the consonants that end the root: the velar nasal alone.
      {"angst", 1, "A G s t"},    {"hengst", 1, "h E G s t"},
  });
}

// The letters loanwords keep: c and ch by stem and by the letter after
// them, g and j by stem, -tion, y as a glide, a vowel and a final i, and an
// h after a word's first consonant, which takes no phone of its own.
TEST_F(Letters, LoanwordLetters) {
  expect_walks({
      {"chef", 1, "S E f"},        {"chemie", 0, "X e m i"},  {"chor", 1, "k o r"},
      {"cello", 0, "C E l o"},     {"cent", 1, "s E n t"},      {"celsius", 0, "T E l z j U s"},
      {"computer", 0, "k O m p u t @ r"}, {"genie", 0, "Z e n i"}, {"job", 1, "J O b"},
      {"jahr", 1, "j a r"},        {"nation", 0, "n a T j o n"}, {"typ", 1, "t y p"},
      {"handy", 0, "h A n d i"},   {"yoga", 0, "j o g a"},      {"khan", 1, "k a n"},
      {"finger", 0, "f I G g @ r"}, {"tour", 1, "t u r"},
      // A stem of the sets as the strippers leave it, its ending cut.
      {"jean|s=infl", 1, "J i n"}, {"chanc|e=infl", 1, "S A n s"},
  });
}

// The vowels: length by the letters after them (lengthening h, Tag and
// Tage's open syllable, two consonants, the stem-final vowel, ß by stem)
// and the vowel pairs ie, ei, eu, äu, au, ai.
TEST_F(Letters, VowelLetters) {
  expect_walks({
      {"lehr", 1, "l e r"},      {"tag", 1, "t a g"},         {"tag|e=infl", 1, "t a g"},
      {"mäd", 1, "m E: d"},     {"liebe", 0, "l i b e"},      {"eis", 1, "aj s"},
      {"beute", 0, "b oj t e"},  {"häus", 1, "h oj s"},        {"haus", 1, "h aw s"},
      {"mai", 1, "m aj"},        {"waise", 0, "v aj z e"},  {"boot", 1, "b o t"},
      {"spaß", 1, "S p a s"},    {"mit", 1, "m I t"},          {"radio", 0, "r a d j o"},
      {"okay", 0, "o k e"},      {"may", 1, "m aj"},           {"theater", 0, "t e a t @ r"},
      {"statue", 0, "S t a t U e"}, {"bo|t=infl", 1, "b o"},
      // The ie of Familie and Linie apart: the glide, and the e that ends
      // the root reduced after it (Liebe's root-final e is the e rule's).
      {"familie", 0, "f a m i l j @"}, {"linie", 0, "l i n j @"},
      // oi apart before -st and -in keeps its o (Egoist, Heroin); else the
      // diphthong (Boiler).
      {"egoist", 0, "e g o I s t"}, {"heroin", 0, "h e r o i n"}, {"boiler", 0, "b oj l @ r"},
      // ie before eu the glide, and the eu after it French at the root's end
      // (Milieu, as before r in Ingenieur); Efeu's final eu the diphthong.
      {"milieu", 0, "m i l j oe"}, {"adieu", 0, "a d j oe"}, {"efeu", 0, "e f oj"},
      // ie before the nt, nz or ll that ends the root: the glide, and the e
      // its own short vowel (Patient, Audienz, materiell), never the long i.
      {"patient", 0, "p a T j E n t"}, {"materiell", 0, "m a t e r j E l"},
      {"speziell", 0, "S p e T j E l"}, {"audienz", 0, "aw d j E n T"},
      // Before a stop and l or r long, before s and l short.
      // Before ß long by stem (größer).
      {"größ|er=infl", 1, "g r oe s"},
      // Before ch long by stem (Bücher), else short (Küche).
      {"büch|er=infl", 1, "b y X"}, {"küch|e=infl", 1, "k Y X"},
      // ... also before the consonant of the next morph (Buchstabe).
      {"buch|stab", 1, "b u x S t a b"}, {"bruch|stück", 1, "b r U x S t Y k"},
      // Before two consonants long by stem (Wüste), else short (Küste).
      {"wüst|e=infl", 1, "v y s t"}, {"küst|e=infl", 1, "k Y s t"},
      {"makl|er=infl", 1, "m a k @ l"}, {"adl|er=infl", 1, "a d @ l"}, {"islam", 0, "I s l a m"},
      // qu opens the next syllable as a stop and r do (Frequenz, Äquator,
      // Aquarium); a k before another consonant does not (Sektor).
      {"freqUenz", 0, "f r e k v E n T"}, {"äqUator", 0, "E: k v a t o r"}, {"aqUarium", 0, "a k v a r j U m"},
      {"sektor", 0, "z E k t o r"},
      // The reduced e of an open syllable before r or l and a final ei,
      // after a beginning that reads it so, or in a stem that does; else
      // long.
      {"hexerei", 0, "h E k s @ r aj"}, {"innereien", 0, "I n @ r aj e n"}, {"elend", 0, "e l E n d"},
      // A root's last -el or -er before the next morph's vowel is reduced
      // as at the word's end (Enkelin, Änderung), but not a one-vowel root's
      // after a part before it (Schulferien).
      {"enkel|in=infl", 0, "E G k @ l"}, {"änder|ung=suf", 0, "E n d @ r"}, {"schul|fer|ien=infl", 1, "S u l f e r"},
      {"wagemut", 0, "v a g @ m u t"},
      // i before a root's one final z long (Notiz, Justiz), before tz short;
      // before k long only by stem (Fabrik's stressed -ik), else short (Logik).
      {"notiz", 0, "n o t i T"}, {"lakritz", 0, "l a k r I T"},
      {"fabrik", 0, "f a b r i k"}, {"logik", 0, "l o g I k"}, {"justiz", 0, "j U s t i T"},
  });
}

// The lengthening h is looked past only inside its morph: at the root's
// end it is silent before an inflection's vowel (seh|en, froh|e, as before
// a consonant in geh|t), and an h with a vowel after it in its own morph is
// read (Uhu).
TEST_F(Letters, LengtheningHBeforeTheNextMorph) {
  expect_walks({{"seh|en=infl", 1, "z e"}, {"froh|e=infl", 1, "f r o"}, {"geh|t=infl", 1, "g e"},
                {"uhu", 0, "u h u"}});
}

// A consonant is merged only with the same phone of its own morph: the
// t of mit|tag stays two.
TEST_F(Letters, DoubledConsonantsStayInsideTheirMorph) {
  EXPECT_EQ(walk("mit|tag", 1), "m I t t a g");
}

// A reading inside the morph never takes the next morph's letters: the s
// of mäus|chen is no sch, and a c alone at the stem's start before h is k.
TEST_F(Letters, ReadingsInsideTheMorph) {
  expect_walks({{"mäus|chen=suf", 1, "m oj s"}, {"ch", 1, "k"}});
}

// A letter read with the first letter of the next morph (the d of stad|te
// takes the t) ends the root's walk: the inflection's letters are its own.
TEST_F(Letters, AReadingAcrossTheMorphEndsTheRoot) {
  EXPECT_EQ(walk("stad|te=infl", 1), "S t a t");
}

// Input no rule expects: a digit gets no phone and the walk goes on; a
// root of 127 consonants ends in one phone; a root of one letter.
TEST_F(Letters, LettersNoRuleReadsAndLongRoots) {
  expect_walks({{"a1b", 0, "a b"}, {"o", 1, "o"}});
  GermanChart::TearDown();
  SetUp();
  EXPECT_EQ(walk(std::string(127, 'k'), 1), "k");
}

// A root that ends in an obstruent before l, a nasal or r, or in a
// diphthong before r, gets its schwa back at the word's end or before an
// inflection, and is then no longer one syllable; before a vowel it gets
// none.
TEST_F(Letters, RootFinalSchwa) {
  EXPECT_EQ(walk("segl|n=infl", 1), "z e g @ l");
  EXPECT_EQ(global("one_syllable_root"), 0);
  // A diphthong before r, and the consonant after the pair (wandr-t).
  expect_walks({{"feur|n=infl", 1, "f oj @ r"}, {"wandrt", 1, "v A n d @ r t"}});
  // The ending's phones already made (as its dictionary entry makes them):
  // before its vowel the root stays as it is.
  GermanChart::TearDown();
  SetUp();
  lay("segl|e=infl");
  for (const Part& p : {parts_[1], parts_[0]}) {
    set_ptr("root_start", mark_after("inp", p.from));
    set_ptr("root_end", mark_after("inp", p.to));
    set_global("one_syllable_root", 1);
    EXPECT_EQ(run("generate_ger_diaphons"), 0);
  }
  EXPECT_EQ(phone_text(), "z e g l e");
  EXPECT_EQ(global("one_syllable_root"), 1);
}

// Every vowel letter the letter normaliser leaves (with y and an é it
// kept) gets a phone from both vowel tables.
TEST_F(Letters, EveryVowelLetterHasALongAndAShortPhone) {
  const std::string vowels = latin1("aeiouäöüyé");
  lay(vowels + vowels);
  const auto over = [&](const char* rule, int from) {
    for (int k = 0; k < static_cast<int>(vowels.size()); ++k)
      EXPECT_EQ(run(rule, ptr_cell(0, mark_after("inp", from + k)), ptr_cell(1, mark_after("inp", from + k + 1))), 0);
  };
  over("insert_short_vowel", 0);
  over("insert_long_vowel", static_cast<int>(vowels.size()));
  EXPECT_EQ(phone_text(), "A E I O U E OE Y Y E a e i o u E: oe y y e");
}

// The same for whatever the normaliser can leave of a small letter (the
// text is lower-cased before it), whichever of them the input stream types
// a vowel, and y: each gets exactly one vowel phone from each table.
TEST_F(Letters, WhatTheNormaliserLeavesGetsAVowelPhone) {
  std::set<unsigned char> left;
  for (int c = 0x61; c <= 0xFF; ++c) {
    if ((c > 0x7A && c < 0x9A) || (c > 0x9C && c < 0xDF) || c == 0xF7) continue;
    const char name[2] = {static_cast<char>(c), 0};
    if (value("inp", "name", name) < 0) continue;
    const kavro_letter_pair pair{static_cast<uint8_t>(c), 1};
    kavro_letter_edit edit{};
    kavro_german_orthography(&pair, 1, &edit);
    if (edit.op == kavro_edit_keep || edit.op == kavro_edit_consonant) left.insert(static_cast<unsigned char>(c));
    if (edit.op == kavro_edit_replace) left.insert(edit.byte);
  }
  std::string vowels;
  for (unsigned char c : left) vowels += static_cast<char>(c);
  lay(vowels + vowels);
  const int n = static_cast<int>(vowels.size());
  std::string typed;
  for (int k = 0; k < n; ++k) {
    const char letter = vowels[static_cast<std::size_t>(k)];
    const int type = token_field("inp", static_cast<std::size_t>(k), "letter_type");
    if (type == value("inp", "letter_type", "vow") || letter == 'y') typed += letter;
  }
  ASSERT_GE(typed.size(), 9u);
  GermanChart::TearDown();
  SetUp();
  lay(typed + typed);
  const int m = static_cast<int>(typed.size());
  for (int k = 0; k < 2 * m; ++k)
    EXPECT_EQ(run(k < m ? "insert_short_vowel" : "insert_long_vowel", ptr_cell(0, mark_after("inp", k)),
                  ptr_cell(1, mark_after("inp", k + 1))),
              0);
  const std::vector<uint32_t> phones = chart_tokens("phone");
  ASSERT_EQ(phones.size(), static_cast<std::size_t>(2 * m)) << "letters " << typed << ", phones " << phone_text();
  for (std::size_t k = 0; k < phones.size(); ++k) {
    EXPECT_EQ(rvm::tok_left(phones[k]), mark_after("inp", static_cast<int>(k))) << k;
    EXPECT_EQ(token_field("phone", k, "class"), value("phone", "class", "vow")) << k;
  }
}

// The split for the speech stage: a diphthong becomes two phones that keep
// its glottal onset, an affricate two phones without it, both marked with
// the pair they came from; other phones stay, and so do the next word's.
TEST_F(Letters, DiphthongsAndAffricatesSplit) {
  rvm::LangScope scope(program_->lang);
  uint32_t mark = ptr("chart_start"), next = 0;
  const uint32_t first = mark;
  const std::vector<std::pair<const char*, const char*>> laid = {{"aj", "glot"}, {"T", "glot"}, {"n", ""}};
  for (auto [name, after] : laid) {
    add_phone(mark, name, "", after, &next);
    mark = next;
  }
  set_ptr("cur_word_start", first);
  set_ptr("cur_word_end", mark);
  add_phone(mark, "oj", "", "", &next);  // the next word's
  EXPECT_EQ(run("break_into_stanger_phones"), 0);
  EXPECT_EQ(phone_text(), "A j t s n oj");
  const int glot = value("phone", "after", "glot");
  const std::vector<std::pair<const char*, int>> expected = {
      {"+aj", glot}, {"+aj", glot}, {"+T", 0}, {"+T", 0}, {"undefined", 0}};
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(token_field("phone", k, "diaph_ghost"), value("phone", "diaph_ghost", expected[k].first)) << k;
    EXPECT_EQ(token_field("phone", k, "after"), expected[k].second) << k;
  }
}

}  // namespace
