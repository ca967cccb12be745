// The German phonetic print-out on prepared charts: each word a block of
// the German notation that reads back through the phonetic-string reader
// and that the driver's dictionary compilation takes, the walk over the
// pauses between words, and the capture hooks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Command/generation/kavro61_generate.h"
#include "Engine/Languages/dede61/dede61.h"
#include "Engine/Languages/dede61/printouts/capture.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Text/spr_notation.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace {

class Printout : public dede61_test::GermanChart {
 protected:
  // Words of phones from the chart's start, all in one intonation phrase:
  // "|" ends a word, ".n" begins a syllable of stress value n, "!n" gives
  // the word's stress level n (1 otherwise); a phone may carry /con or
  // /vow (its class), ^h (aspirated) or ^glot (a glottal onset). Untimed,
  // as the speech stage leaves them when speech is off, only the chart's
  // start and end are positions of the Ms stream.
  void lay(const std::string& line, bool timed = true) {
    rvm::LangScope scope(program_->lang);
    const rvm::Manifest& m = manifest();
    const int word = stream("word"), syll = stream("syllable"), ms = stream("Ms"), phrase = stream("inton_phr");
    const uint32_t first = rvm::chart(in_)->start_mark;
    uint32_t last = first, word_start = first, syll_start = 0;
    int syll_value = 0, stress = 1;
    auto close_syllable = [&] {
      if (syll_start == 0 || syll_start == last) return;
      ASSERT_EQ(vdef_proj(in_, last, syll), 1);
      insert_short("syllable", syll_start, last, static_cast<int16_t>(syll_value));
      syll_start = 0;
    };
    auto close_word = [&] {
      close_syllable();
      if (word_start == last) return;
      ASSERT_EQ(vdef_proj(in_, word_start, word), 1);
      ASSERT_EQ(vdef_proj(in_, last, word), 1);
      insert_word(word_start, last);
      unsigned char* d = rvm::tok_data(rvm::right(in_, word_start, word));
      pvv::store<int16_t>(d + streams()[word].field_offsets[rvm::field_number(m, "word", "stress_level")],
                          static_cast<int16_t>(stress));
      stress = 1;
      word_start = last;
    };
    std::istringstream in(line);
    for (std::string t; in >> t;) {
      if (t == "|") {
        close_word();
        continue;
      }
      if (t[0] == '!') {
        stress = std::stoi(t.substr(1));
        continue;
      }
      if (t[0] == '.') {
        close_syllable();
        ASSERT_EQ(vdef_proj(in_, last, syll), 1);
        syll_start = last;
        syll_value = std::stoi(t.substr(1));
        continue;
      }
      std::string cls, after;
      if (const auto caret = t.find('^'); caret != std::string::npos) {
        after = t.substr(caret + 1);
        t.resize(caret);
      }
      if (const auto slash = t.find('/'); slash != std::string::npos) {
        cls = t.substr(slash + 1);
        t.resize(slash);
      }
      uint32_t next = 0;
      add_phone(last, t, cls, after, &next);
      ASSERT_NE(next, 0u) << t;
      // A timed phone's marks are positions of the Ms stream.
      if (timed) {
        ASSERT_EQ(vdef_proj(in_, last, ms), 1);
        ASSERT_EQ(vdef_proj(in_, next, ms), 1);
      }
      last = next;
    }
    close_word();
    ASSERT_EQ(vdef_proj(in_, first, phrase), 1);
    ASSERT_EQ(vdef_proj(in_, last, phrase), 1);
    insert_short("inton_phr", first, last, 1);
    set_ptr("input_start", first);
    set_ptr("sentence_start", first);
    set_ptr("sentence_input_end", last);
  }
  std::string print() {
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("print_spr"), pvv::kRuleSucceeded);
    testing::internal::GetCapturedStderr();
    return sprout();
  }
  // The phone symbols of each block of the text, as the reader gives them;
  // "error" when the reader refuses a block.
  static std::vector<std::string> read_back(const std::string& text) {
    std::vector<std::string> blocks;
    for (std::size_t at = text.find("`["); at != std::string::npos; at = text.find("`[", at + 1)) {
      const std::size_t close = text.find(']', at);
      const std::string block = text.substr(at, close == std::string::npos ? std::string::npos : close - at + 1);
      kavro_spr_state s{};
      kavro_spr_token t{};
      std::string phones;
      int rc = 0;
      while ((rc = kavro_german_spr_next(block.data(), block.size(), &s, &t)) == 1)
        if (t.kind == kavro_spr_phone) phones += (phones.empty() ? "" : " ") + block.substr(t.start, t.length);
      blocks.push_back(rc == 0 ? phones : "error");
    }
    return blocks;
  }
};

// Each word as a block that reads back; the r of "vier" before "und"
// moves to the U; the long and rounded vowels quoted, a consonantal R as
// r, a vocalic R as itself, "h" before an aspirated phone; the walk passes
// over a pause to the words after it; the plain stress level prints no mark, level 4 its
// emphasis annotation; the words are set apart by the blank the printer
// of the characters between words gives (this chart has no input
// characters and no sentence stop, so one stands before the first word
// and after the last).
TEST_F(Printout, EachWordIsABlockThatReadsBack) {
  lay(".1 f i r .0 U n t | !4 .1 b E: R/con .0 @ R/vow | .1 t^h oe | # .1 a");
  const std::string text = print();
  EXPECT_EQ(text, " `[.1fi.0rUnt] `4 `[.1b'E:'r.0@R] `[.1ht'oe'] `[.1a] ");
  EXPECT_EQ(read_back(text),
            (std::vector<std::string>{"f i r U n t", "b 'E:' r @ R", "h t 'oe'", "a"}));
  // A pause as the sentence's last phone ends the walk there.
  TearDown();
  SetUp();
  lay(".1 d a | #");
  EXPECT_EQ(print(), " `[.1da] ");
}

// With speech off the phones are not timed, and a phone at an untimed
// position prints as the chart holds it; the h it took over from the h
// before it is still said, so it still prints before it (it was lost
// inside a word, "Uhu" printed "uu", and at the first word of every
// sentence after the first: "Welt. Hund" printed "Unt").
TEST_F(Printout, AnUntimedPhoneKeepsTheHBeforeIt) {
  const struct Case {
    const char* phones;
    const char* printed;
  } cases[] = {
      {".1 v E l t | .1 U^h n t", " `[.1vElt] `[.1hUnt] "},
      {".1 u .0 u^h", " `[.1u.0hu] "},
      {".1 U n t", " `[.1Unt] "},
      // Untimed, a consonantal R prints by its name.
      {".1 v i R/con", " `[.1viR] "},
  };
  for (const Case& c : cases) {
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    lay(c.phones, false);
    EXPECT_EQ(print(), c.printed) << c.phones;
  }
}

// A printed word is accepted by the German dictionary compilation as the
// phones of an entry.
TEST_F(Printout, APrintedWordIsADictionaryEntrysPhones) {
  lay(".1 f i r .0 U n t");
  const std::string text = print();
  char out[128] = {};
  ASSERT_TRUE(kavro61::compile_alias_phones("vierundzwanzig", text.c_str(), 0, out, sizeof out)) << text;
  EXPECT_STREQ(out, "`[.1fi.0rUnt]");
  EXPECT_EQ(kavro_german_lexicon_validate_spr(out, std::strlen(out)), 1);
}

// The capture hooks: nothing without a record; with one, a word per block
// with its syllables and glottal onsets, a predicted break's level at the
// word it falls on (breaks reported out of order are sorted first, a
// level above 8 is ignored), and the overflow at a 65th syllable.
TEST_F(Printout, TheCaptureHooks) {
  lay(".1 a^glot .0 b a^glot | .1 t a");
  EXPECT_EQ(kavro61_german_capture_scope(nullptr), nullptr);
  print();  // no record: nothing to collect, nothing fails
  kavro61_german_capture_word words[4] = {};
  kavro61_german_capture_phrase phrases[4] = {};
  kavro61_german_capture c{words, 0, 4, 0, phrases, 0, 4, 1};
  kavro61_german_capture_scope(&c);
  const uint32_t second = mark_after("phone", 3);
  kavro61_german_predicted_phrase(in_, second, 2);
  kavro61_german_predicted_phrase(in_, mark_after("phone", 0), 0);
  kavro61_german_predicted_phrase(in_, second, 9);
  EXPECT_EQ(c.phrase_count, 2u);
  print();
  kavro61_german_capture_scope(nullptr);
  ASSERT_EQ(c.word_count, 2u);
  EXPECT_EQ(words[0].syllables, 2);
  EXPECT_EQ(words[0].glottal_onsets, 3u);
  EXPECT_EQ(words[0].phrase_level, 1);
  EXPECT_EQ(words[1].syllables, 1);
  EXPECT_EQ(words[1].glottal_onsets, 0u);
  EXPECT_EQ(words[1].phrase_level, 3);
  EXPECT_EQ(c.overflow, 0);
  // The 65th syllable of a word overflows the record.
  kavro61_german_capture_word one[1] = {};
  kavro61_german_capture small{one, 0, 1, 0, nullptr, 0, 0, 1};
  kavro61_german_capture_scope(&small);
  kavro61_german_word_begin(in_, 0);
  for (int k = 0; k < 64; ++k) kavro61_german_syllable_begin();
  EXPECT_EQ(small.overflow, 0);
  kavro61_german_syllable_begin();
  EXPECT_EQ(small.overflow, 1);
  EXPECT_EQ(one[0].syllables, 64);
  kavro61_german_word_begin(in_, 0);
  EXPECT_EQ(small.word_count, 1u) << "a full record takes no more words";
  kavro61_german_capture_scope(nullptr);
}

}  // namespace
