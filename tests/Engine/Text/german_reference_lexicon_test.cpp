// The German reference lexicon: its rows keep the table's promises, and it
// reads the modelled voice's reference words in the one-syllable shape the
// voice speaks.
#include "Engine/Text/german_reference_lexicon.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Text/lexicon_override.h"
#include "Engine/Text/spr_notation.h"

namespace german_reference_lexicon_test {
namespace {

std::string key(const rvm_dict_entry& e) { return {e.key, static_cast<std::size_t>(e.key_length)}; }
std::string text(const rvm_dict_entry& e) { return {e.text, static_cast<std::size_t>(e.text_length)}; }

TEST(GermanReferenceLexiconTest, RowsAreSortedValidReadings) {
  const kavro_override_table* view = pv::text::reference_view();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->count, 652u);
  EXPECT_EQ(pv::text::reference_view(), view);  // built once
  for (uint64_t i = 0; i < view->count; ++i) {
    const rvm_dict_entry& e = view->rows[i];
    std::string reading = text(e);
    EXPECT_EQ(kavro_german_lexicon_validate_spr(e.text, reading.size()), 1) << key(e);
    EXPECT_EQ(reading.compare(0, 2, "`["), 0) << key(e);
    if (i > 0) {
      EXPECT_LT(key(view->rows[i - 1]), key(e));  // std::string compares bytes as unsigned
    }
    // Each row is found by the shared lookup, as it stands.
    const rvm_dict_entry* found = nullptr;
    EXPECT_EQ(kavro_lexicon_find_override(view, e.key, static_cast<std::size_t>(e.key_length), &found), 1);
    EXPECT_EQ(found, &e);
  }
}

TEST(GermanReferenceLexiconTest, LookupIsExact) {
  const kavro_override_table* view = pv::text::reference_view();
  const rvm_dict_entry* row = nullptr;
  ASSERT_EQ(kavro_lexicon_find_override(view, "Tipp", 4, &row), 1);
  EXPECT_EQ(text(*row), "`[.1tIp]");
  EXPECT_EQ(kavro_lexicon_find_override(view, "tipp", 4, &row), 0);
  ASSERT_EQ(kavro_lexicon_find_override(view, "Aal", 3, &row), 1);
  EXPECT_EQ(text(*row), "`[.1al]");
  // Listed only with its capital, which the role tables' confirmation tries.
  EXPECT_EQ(kavro_lexicon_find_override(view, "aal", 3, &row), 0);
  ASSERT_EQ(kavro_lexicon_find_override(view, "sch\xf6n", 5, &row), 1);
  EXPECT_EQ(text(*row), "`[.1S'oe'n]");
}

// The shape the modelled voice speaks a reference word in: one syllable of
// 2 phones (no onset) or 3 (onset h, k, p or t), stressed 1, a vowel of
// codes 1-10, a coda f k p s t, with f and s only after h or without onset.
std::string modelled_shape_fault(const std::string& reading) {
  kavro_spr_state state{};
  kavro_spr_token token{};
  int phones[4];
  int count = 0;
  int syllables = 0;
  int stress = -1;
  int rc;
  while ((rc = kavro_german_spr_next(reading.data(), reading.size(), &state, &token)) == 1) {
    if (token.kind == kavro_spr_syllable) ++syllables;
    if (token.kind == kavro_spr_stress) stress = token.stress;
    if (token.kind == kavro_spr_phone) {
      if (count == 3) return "more than 3 phones";
      phones[count++] = token.phone;
    }
  }
  if (rc != 0) return "not read";
  if (syllables != 1 || stress != 1) return "not one syllable stressed 1";
  bool onset = phones[0] == 20 || phones[0] == 23 || phones[0] == 27 || phones[0] == 33;
  if (count != (onset ? 3 : 2)) return "wrong phone count for its onset";
  int vowel = phones[onset ? 1 : 0];
  if (vowel < 1 || vowel > 10) return "vowel outside codes 1-10";
  int coda = phones[count - 1];
  if (coda != 17 && coda != 23 && coda != 27 && coda != 31 && coda != 33) return "coda not f k p s t";
  if ((coda == 17 || coda == 31) && onset && phones[0] != 20) return "f or s after an onset other than h";
  return "";
}

TEST(GermanReferenceLexiconTest, ReadsTheReferenceWordsInTheModelledShape) {
  // The modelled voice's 306 reference words and the other words of its
  // reference pairs.
  const char* words =
      "Ab Ad Ag Ak Ap App Ass At Eb Ed Eg Ek Ep Et Hab Hack Had Hag Hak Hap Hass Hat Heb Hed Heg Hek Hep Het "
      "Hib Hid Hieb Hig Hik Hip Hiss Hit Hob Hod Hog Hok Hop Hot Hub Hud Hug Huk Hup Hut Ib Id Ig Ik Ip It Kab "
      "Kad Kag Kak Kap Kat Keb Ked Keg Kek Kep Ket Kib Kid Kig Kik Kip Kit Kob Kod Kog Kok Kop Kot Kub Kud Kug "
      "Kuk Kup Kut Ob Od Og Op Ot Pab Pack Pad Pag Pak Pap Pat Peb Ped Peg Pek Pep Pet Pib Pid Pig Pik Pip Pit "
      "Pob Pod Pog Pok Pop Pot Pub Pud Pug Puk Pup Put Tab Tad Tag Tak Tap Tat Teb Ted Teg Tek Tep Tet Tib Tid "
      "Tig Tik Tip Tipp Tit Tob Tod Tog Tok Top Tot Tub Tud Tug Tuk Tup Tut Ub Ud Ug Uk Up Ut ab ad ag ak ap at "
      "eb ed eg ek ep et hab had hag hak hap hat heb hed heg hek hep het hib hid hig hik hip hit hob hod hog hok "
      "hop hot hub hud hug huk hup hut ib id ig ik ip it kab kad kag kak kap kat keb ked keg kek kep ket kib kid "
      "kig kik kip kit kob kod kog kok kop kot kub kud kug kuk kup kut ob od og op ot pab pad pag pak pap pat peb "
      "ped peg pek pep pet pib pid pig pik pip pit pob pod pog pok pop pot pub pud pug puk pup put tab tad tag "
      "tak tap tat teb ted teg tek tep tet tib tid tig tik tip tit tob tod tog tok top tot tub tud tug tuk tup "
      "tut ub ud ug uk up ut "
      "Hipp Hopp Kapp Kick Papp Piep Popp Tapp Tick Topp";
  const kavro_override_table* view = pv::text::reference_view();
  std::istringstream in(words);
  std::string word;
  int n = 0;
  while (in >> word) {
    ++n;
    const rvm_dict_entry* row = nullptr;
    if (kavro_lexicon_find_override(view, word.data(), word.size(), &row) != 1) {
      ADD_FAILURE() << word << " is not listed";
      continue;
    }
    std::string fault = modelled_shape_fault(text(*row));
    EXPECT_EQ(fault, "") << word << " " << text(*row);
  }
  EXPECT_EQ(n, 316);
  // Readings where the spelling alone would mislead.
  const struct {
    const char* word;
    const char* reading;
  } cases[] = {{"Hut", "`[.1hut]"}, {"Tag", "`[.1tak]"}, {"Pack", "`[.1pAk]"}, {"Hieb", "`[.1hip]"},
               {"Hass", "`[.1hAs]"}, {"hat", "`[.1hAt]"}, {"ab", "`[.1Ap]"}, {"Tat", "`[.1tat]"}};
  for (const auto& c : cases) {
    const rvm_dict_entry* row = nullptr;
    ASSERT_EQ(kavro_lexicon_find_override(view, c.word, std::strlen(c.word), &row), 1) << c.word;
    EXPECT_EQ(text(*row), c.reading);
  }
}

// Measuring on the German word level's hold-out with this lexicon as the
// view must stay a measurement: none of its words is a row here.
TEST(GermanReferenceLexiconTest, HoldsNoHeldOutWord) {
  std::ifstream in(PV_DEDE61_TEST_DATA "/letters_holdout.tsv");
  ASSERT_TRUE(in.good());
  std::set<std::string> rows;
  const kavro_override_table* view = pv::text::reference_view();
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  // A row's word, lower-cased (umlaut capitals too) and in UTF-8 as the
  // hold-out is written.
  auto utf8_lower = [&lower](const std::string& word) {
    std::string out;
    for (char ch : lower(word)) {
      auto b = static_cast<unsigned char>(ch);
      if (b == 0xC4 || b == 0xD6 || b == 0xDC) b = static_cast<unsigned char>(b + 32);
      if (b < 0x80) {
        out += static_cast<char>(b);
      } else {
        out += static_cast<char>(0xC0 | (b >> 6));
        out += static_cast<char>(0x80 | (b & 0x3F));
      }
    }
    return out;
  };
  for (uint64_t i = 0; i < view->count; ++i) rows.insert(utf8_lower(key(view->rows[i])));
  std::string line;
  int held = 0;
  while (std::getline(in, line)) {
    std::string word = line.substr(0, line.find('\t'));
    if (word.empty()) continue;
    ++held;
    // Its capitals are A-Z and the umlauts, which only a first letter has.
    std::string folded = lower(word);
    if (folded.compare(0, 2, "\xc3\x84") == 0 || folded.compare(0, 2, "\xc3\x96") == 0 ||
        folded.compare(0, 2, "\xc3\x9c") == 0) {
      folded[1] = static_cast<char>(folded[1] + 32);
    }
    if (rows.count(folded)) ADD_FAILURE() << word << " is held out";
  }
  EXPECT_GT(held, 1000);
}

}  // namespace
}  // namespace german_reference_lexicon_test
