// The repertoire check: sentence spans, the one-syllable and two-syllable
// checks, the phone records of annotated text and their syllables.
#include "Engine/GermanVoice/repertoire.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace repertoire_test {
namespace {

using german_voice::repertoire::build_sequence;
using german_voice::repertoire::prepare;
using german_voice::repertoire::prepare_within_word;

int32_t stop_at_once(void*) { return 1; }

// Counts the polls, answering stop from poll `stop_at` on.
struct Poll {
  int calls = 0;
  int stop_at = 1 << 30;
  static int32_t ask(void* context) {
    auto* p = static_cast<Poll*>(context);
    return ++p->calls >= p->stop_at;
  }
};

TEST(repertoire_test_Prepare, OneStressedSyllable) {
  struct Case {
    const char* text;
    int32_t result;
    uint64_t phones, onset;
    uint32_t punctuation;
  };
  const Case cases[] = {
      {"`[.1tat].", 0, 3, 1, KAVRO_PUNCT_PERIOD},
      {"`[.1at]", 0, 2, 0, KAVRO_PUNCT_NONE},
      {"`[.1hAs]?", 0, 3, 1, KAVRO_PUNCT_QUESTION},
      {"`[.1tat]...", 0, 3, 1, KAVRO_PUNCT_ELLIPSIS},
      {"`[.1bEt].", 0, 3, 1, KAVRO_PUNCT_PERIOD},
      {"`[.1nap].", 0, 3, 1, KAVRO_PUNCT_PERIOD},
      {"Tat.", 0, 3, 1, KAVRO_PUNCT_PERIOD},  // plain text, annotated first
      {"Hut!", 0, 3, 1, KAVRO_PUNCT_EXCLAMATION},
      {"`[.1bEt]!", -2, 0, 0, 0},     // b d g m n need a period ...
      {"`[.1bEs].", -2, 0, 0, 0},     // ... and a final k, p or t
      {"`[.1mAn].", -2, 0, 0, 0},     // n is no coda of the voice
      {"`[.1lat].", -2, 0, 0, 0},     // l is no onset: three phones without one
      {"`[.1tats].", -2, 0, 0, 0},    // four phones
      {"`[.1tYt].", -2, 0, 0, 0},     // y is outside the ten vowels
      {"`[.0tat].", -2, 0, 0, 0},     // unstressed
      {"`[tat].", -2, 0, 0, 0},       // stress not marked
      {"`[.1ta.0t@].", -2, 0, 0, 0},  // two syllables
      {"`[.1tat]. ", -2, 0, 0, 0},    // anything after the punctuation
      {"`[.1tat]..", -2, 0, 0, 0},
      {"`[.1ta", -2, 0, 0, 0},        // no "]"
      {"`[.1t]", -2, 0, 0, 0},        // too short
      {"Tag und Nacht.", -2, 0, 0, 0},
      {"Mann.", -2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    kavro_german_word_shape shape;
    std::memset(&shape, 0x5a, sizeof shape);
    EXPECT_EQ(prepare(c.text, std::strlen(c.text), &shape, nullptr, nullptr), c.result) << c.text;
    if (c.result != 0) {
      EXPECT_EQ(shape.phone_count, 0u) << c.text;  // zeroed
      continue;
    }
    EXPECT_EQ(shape.phone_count, c.phones) << c.text;
    EXPECT_EQ(shape.onset, c.onset) << c.text;
    EXPECT_EQ(shape.punctuation, c.punctuation) << c.text;
  }
  kavro_german_word_shape shape;
  ASSERT_EQ(prepare("`[.1tat].", 9, &shape, nullptr, nullptr), 0);
  EXPECT_EQ(shape.annotated_length, 9u);
  EXPECT_EQ(shape.phones[1].code, 1u);
  EXPECT_EQ(prepare(nullptr, 3, &shape, nullptr, nullptr), -1);
  EXPECT_EQ(prepare("Tat.", 0, &shape, nullptr, nullptr), -1);
  EXPECT_EQ(prepare("Tat.", 4, &shape, stop_at_once, nullptr), 1);
  // A word the lexicon cannot read: its offset is the rejection offset.
  ASSERT_EQ(prepare("Tat Xyz.", 8, &shape, nullptr, nullptr), -2);
}

// Every onset, vowel and coda of the phone table: the shapes accepted are
// (h k p t or none) x (a-U) x (f k p s t) after any punctuation, and with
// a period also (b d g m n) x (a-U) x (k p t).
TEST(repertoire_test_Prepare, AcceptedShapesOverThePhoneTable) {
  const std::vector<std::string> consonants = {"b", "C", "d", "f", "g", "G", "h", "j", "J", "k", "l", "m", "n", "p",
                                               "P", "r", "R", "s", "S", "t", "T", "v", "w", "x", "X", "z", "Z"};
  const std::vector<std::string> vowels = {"a",    "A",    "e",    "E",    "i",    "I",    "o",    "O",
                                           "u",    "U",    "y",    "Y",    "@",    "'E:'", "'oe'", "'OE'",
                                           "'aj'", "'aw'", "'oj'", "'a~'", "'E~'", "'o~'", "'oe~'"};
  std::vector<std::string> onsets = consonants;
  onsets.push_back("");
  for (const char* punctuation : {".", "?"}) {
    int accepted = 0, voiced_or_nasal = 0;
    for (const std::string& onset : onsets)
      for (const std::string& vowel : vowels)
        for (const std::string& coda : consonants) {
          const std::string text = "`[.1" + onset + vowel + coda + "]" + punctuation;
          kavro_german_word_shape shape;
          const int32_t r = prepare(text.data(), text.size(), &shape, nullptr, nullptr);
          ASSERT_TRUE(r == 0 || r == -2) << text;
          if (r != 0) continue;
          ++accepted;
          if (std::string("bdgmn").find(onset) != std::string::npos && !onset.empty()) ++voiced_or_nasal;
        }
    EXPECT_EQ(accepted, std::string(punctuation) == "." ? 400 : 250) << punctuation;
    EXPECT_EQ(voiced_or_nasal, std::string(punctuation) == "." ? 150 : 0) << punctuation;
  }
}

TEST(repertoire_test_PrepareWithinWord, TheTwoFamilies) {
  struct Case {
    const char* text;
    int32_t result;
    uint8_t mode;
    uint64_t phones;
  };
  const Case cases[] = {
      {"`[.1ta.0t@].", 0, KAVRO_TWO_SYLLABLE_REDUCED_OPEN, 4},
      {"`[.1ta.0t@n].", 0, KAVRO_TWO_SYLLABLE_REDUCED_OPEN, 5},
      {"`[.1tak.0t@].", 0, KAVRO_TWO_SYLLABLE_REDUCED_CLOSED, 5},
      {"`[.1pak.0@].", 0, KAVRO_TWO_SYLLABLE_REDUCED_CLOSED, 4},
      {"`[.0pak.1tat].", 0, KAVRO_TWO_SYLLABLE_WITHIN_WORD, 6},
      {" `[.0tap.1tut].", 0, KAVRO_TWO_SYLLABLE_WITHIN_WORD, 6},  // one leading space
      {"Tate.", 0, KAVRO_TWO_SYLLABLE_REDUCED_OPEN, 4},
      {"`[.1ta.0t@]", -2, 0, 0},        // no final period
      {"`[.1ta.0t@]!", -2, 0, 0},
      {"`[.1ta.0t@m].", -2, 0, 0},      // schwa before m
      {"`[.2ta.0t@].", -2, 0, 0},       // first syllable not primary
      {"`[.0pak.1pat].", -2, 0, 0},     // second syllable begins with p
      {"`[.1pak.0tat].", -2, 0, 0},     // stress on the first
      {"`[.1tat].", -2, 0, 0},          // one syllable
      {"  `[.1ta.0t@].", -1, 0, 0},     // two leading spaces: plain text with a backquote
  };
  for (const Case& c : cases) {
    kavro_german_two_syllable_word word;
    EXPECT_EQ(prepare_within_word(c.text, std::strlen(c.text), &word, nullptr, nullptr), c.result) << c.text;
    if (c.result != 0) continue;
    EXPECT_EQ(word.mode, c.mode) << c.text;
    EXPECT_EQ(word.phone_count, c.phones) << c.text;
    EXPECT_EQ(word.syllables[1].position, 3u) << c.text;
  }
  kavro_german_two_syllable_word word;
  const char with_nul[] = " `[.1ta.0t@].\0";
  EXPECT_EQ(prepare_within_word(with_nul, sizeof with_nul - 1, &word, nullptr, nullptr), -1);
  EXPECT_EQ(prepare_within_word("Tate.", 5, &word, stop_at_once, nullptr), 1);
}

TEST(repertoire_test_BuildSequence, PhoneRecordsOfAPair) {
  const std::string text = " `[.1pak] `2 `[.1tIp].";
  kavro_german_phone phones[6];
  kavro_german_phone_counts counts;
  ASSERT_EQ(build_sequence(text.data(), text.size(), 0, phones, 6, &counts), 0);
  EXPECT_EQ(counts.phones, 6u);
  EXPECT_EQ(counts.words, 2u);
  EXPECT_EQ(counts.syllables, 2u);
  struct Row {
    uint32_t code, previous, next;
    int64_t position, word, syllable;
    uint8_t emphasis, same_word_previous, same_word_next;
  };
  const Row rows[] = {
      {27, 0, 1, 5, 0, 0, 0, 0, 1},   {1, 27, 23, 6, 0, 0, 0, 1, 1},  {23, 1, 33, 7, 0, 0, 0, 1, 0},
      {33, 23, 6, 17, 1, 1, 3, 0, 1}, {6, 33, 27, 18, 1, 1, 3, 1, 1}, {27, 6, 0, 19, 1, 1, 3, 1, 0},
  };
  for (int i = 0; i < 6; ++i) {
    const kavro_german_phone& p = phones[i];
    const Row& r = rows[i];
    EXPECT_EQ(p.code, r.code) << i;
    EXPECT_EQ(p.previous_code, r.previous) << i;
    EXPECT_EQ(p.next_code, r.next) << i;
    EXPECT_EQ(p.position, r.position) << i;
    EXPECT_EQ(p.length, 1) << i;
    EXPECT_EQ(p.word, r.word) << i;
    EXPECT_EQ(p.syllable, r.syllable) << i;
    EXPECT_EQ(p.word_syllable, 0) << i;
    EXPECT_EQ(p.stress, 1) << i;
    EXPECT_EQ(p.stress_marked, 1) << i;
    EXPECT_EQ(p.emphasis, r.emphasis) << i;
    EXPECT_EQ(p.same_word_as_previous, r.same_word_previous) << i;
    EXPECT_EQ(p.same_word_as_next, r.same_word_next) << i;
  }
  EXPECT_EQ(build_sequence(text.data(), text.size(), 0, phones, 5, &counts), -1);  // more phones than room
  EXPECT_EQ(build_sequence("`[.1tqt]", 8, 0, phones, 6, &counts), -1);
  EXPECT_EQ(build_sequence("`[.1tat", 7, 0, phones, 6, &counts), -1);
}

TEST(repertoire_test_BuildSequence, AnnotationsAndLookAheadFlags) {
  struct Case {
    const char* text;
    uint8_t emphasis, flag_00, flag_10;
  };
  const Case cases[] = {
      {"`0 `[.1tat]", 1, 0, 0}, {"`1`[.1tat]", 2, 0, 0},  {"`4 `[.1tat]", 6, 0, 0},
      {"`00 `[.1tat]", 4, 1, 0}, {"`10 `[.1tat]", 0, 0, 1}, {"`00`10 `[.1tat]", 4, 1, 1},
      {"`5 `[.1tat]", 0, 0, 0},  {"`2 x `[.1tat]", 0, 0, 0},  // text between clears it
      {"`3\t\n`[.1tat]", 5, 0, 0},
  };
  for (const Case& c : cases) {
    kavro_german_phone phones[3];
    kavro_german_phone_counts counts;
    ASSERT_EQ(build_sequence(c.text, std::strlen(c.text), 0, phones, 3, &counts), 0) << c.text;
    EXPECT_EQ(phones[0].emphasis, c.emphasis) << c.text;
    EXPECT_EQ(phones[2].flag_00, c.flag_00) << c.text;
    EXPECT_EQ(phones[1].flag_10, c.flag_10) << c.text;
  }
  // The block after a block does not inherit its annotation.
  kavro_german_phone phones[6];
  kavro_german_phone_counts counts;
  ASSERT_EQ(build_sequence("`1`[.1at] `[.1at]", 17, 0, phones, 6, &counts), 0);
  EXPECT_EQ(phones[0].emphasis, 2);
  EXPECT_EQ(phones[2].emphasis, 0);

  // m a . t a n t: the tense a with primary stress and two consonants of
  // its own syllable after it lies ahead of the first syllable's phones.
  const char* word = "`[.0ma.1tant]";
  ASSERT_EQ(build_sequence(word, std::strlen(word), 0, phones, 6, &counts), 0);
  const uint8_t primary[] = {1, 1, 1, 1, 1, 0};
  const uint8_t tense[] = {1, 1, 1, 0, 0, 0};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(phones[i].primary_stress_ahead, primary[i]) << i;
    EXPECT_EQ(phones[i].tense_closed_stress_ahead, tense[i]) << i;
  }
  // A short vowel, or one closing consonant, is no tense closed stress.
  for (const char* other : {"`[.0ma.1tAnt]", "`[.0ma.1tat]"}) {
    ASSERT_EQ(build_sequence(other, std::strlen(other), 0, phones, 6, &counts), 0);
    EXPECT_EQ(phones[0].tense_closed_stress_ahead, 0) << other;
  }
  // Stress given after the syllable's phones still reaches them.
  ASSERT_EQ(build_sequence("`[ta1t]", 7, 0, phones, 3, &counts), 0);
  EXPECT_EQ(phones[0].stress, 1);
  EXPECT_EQ(phones[0].stress_marked, 1);
}

TEST(repertoire_test_SyllablePlan, SplitsAndPositions) {
  kavro_german_phone phones[6];
  kavro_german_phone_counts counts;
  ASSERT_EQ(build_sequence(" `[.1pak] `2 `[.1tIp].", 22, 0, phones, 6, &counts), 0);
  kavro_german_syllable syllables[2];
  uint64_t count = 0;
  EXPECT_EQ(kavro_german_syllable_plan_build(phones, 6, nullptr, 0, &count), -2);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(kavro_german_syllable_plan_build(phones, 6, syllables, 1, &count), -2);
  ASSERT_EQ(kavro_german_syllable_plan_build(phones, 6, syllables, 2, &count), 0);
  EXPECT_EQ(syllables[0].position, 2u);  // the next syllable is the next word's
  EXPECT_EQ(syllables[1].position, 3u);
  EXPECT_EQ(syllables[1].first, 3u);
  EXPECT_EQ(syllables[1].word, 1u);

  ASSERT_EQ(build_sequence("`[.1pak.0@n]", 12, 0, phones, 6, &counts), 0);
  ASSERT_EQ(kavro_german_syllable_plan_build(phones, 5, syllables, 2, &count), 0);
  const uint64_t expected[2][6] = {{0, 3, 1, 1, 1, 1}, {3, 2, 0, 1, 1, 3}};  // first count onset nucleus coda position
  for (int s = 0; s < 2; ++s) {
    const kavro_german_syllable& y = syllables[s];
    const uint64_t got[6] = {y.first, y.count, y.onset, y.nucleus, y.coda, y.position};
    for (int f = 0; f < 6; ++f) EXPECT_EQ(got[f], expected[s][f]) << s << " " << f;
    EXPECT_EQ(y.contiguous, 1);
  }
  EXPECT_EQ(syllables[0].stress, 1);
  EXPECT_EQ(syllables[1].stress, 0);

  // Malformed sequences.
  kavro_german_phone bad[5];
  std::memcpy(bad, phones, sizeof bad);
  bad[1].code = 51;
  EXPECT_EQ(kavro_german_syllable_plan_build(bad, 5, syllables, 2, &count), -1);
  std::memcpy(bad, phones, sizeof bad);
  bad[2].stress = 0;  // a syllable's phones disagree
  EXPECT_EQ(kavro_german_syllable_plan_build(bad, 5, syllables, 2, &count), -1);
  std::memcpy(bad, phones, sizeof bad);
  for (auto& p : bad) p.syllable += 1;  // not counted from 0
  EXPECT_EQ(kavro_german_syllable_plan_build(bad, 5, syllables, 2, &count), -1);
  EXPECT_EQ(kavro_german_syllable_plan_build(nullptr, 5, syllables, 2, &count), -1);
}

TEST(repertoire_test_Sentences, ScannerSpans) {
  struct Case {
    const char* text;
    int32_t result;
    std::vector<std::pair<int64_t, int64_t>> spans;
  };
  const Case cases[] = {
      {"Tat. Hut.", 1, {{0, 4}, {5, 4}}},
      {"Tipp Top. Hut!", 1, {{0, 9}, {10, 4}}},
      {"Tat? Hut. Bett...", 1, {{0, 4}, {5, 4}, {10, 7}}},
      {"\xc3\x9c" "ber. \xc3\x96l.", 1, {{0, 6}, {7, 4}}},
      {"Tat? T\xc3\xa4t.", 1, {{0, 4}, {5, 5}}},
      {"Tat, Hut.", 0, {}},   // a comma ends only the last sentence
      {"Tat... Hut.", 0, {}},
      {"Tat? hut.", 0, {}},   // after ? or ! a capital
      {"Tat! \xc3\xa4t.", 0, {}},
      {"Tat.  Hut.", 0, {}},  // two spaces
      {"Tat. ", 0, {}},
      {"Tat.", 0, {}},
      {"Tat Hut Top. Hut.", 0, {}},
      {"Tat1. Hut.", 0, {}},
      {"Tat. Hut", 0, {}},
  };
  for (const Case& c : cases) {
    uint64_t count = 0;
    kavro_german_span spans[4];
    EXPECT_EQ(kavro_german_sentence_spans_checked(c.text, std::strlen(c.text), spans, 4, &count, nullptr, nullptr),
              c.result)
        << c.text;
    if (c.result != 1) continue;
    ASSERT_EQ(count, c.spans.size()) << c.text;
    for (size_t i = 0; i < count; ++i) {
      EXPECT_EQ(spans[i].offset, c.spans[i].first) << c.text;
      EXPECT_EQ(spans[i].length, c.spans[i].second) << c.text;
    }
  }
  uint64_t count = 0;
  kavro_german_span spans[2];
  EXPECT_EQ(kavro_german_sentence_spans_checked("Tat. Hut. Top.", 14, spans, 2, &count, nullptr, nullptr), -2);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(kavro_german_sentence_spans_checked("Tat. Hut.", 9, nullptr, 2, &count, nullptr, nullptr), -1);
  EXPECT_EQ(kavro_german_sentence_spans_checked("Tat. Hut.", 9, spans, 2, &count, stop_at_once, nullptr), -3);
  // Polled at the start, every 256 bytes and at the end.
  std::string many = "Tat.";
  while (many.size() < 600) many += " Tat.";
  Poll poll;
  EXPECT_EQ(german_voice::repertoire::scan_sentences(many.data(), many.size(), nullptr, &count, Poll::ask, &poll), 1);
  EXPECT_EQ(poll.calls, 4);
}

TEST(repertoire_test_VoiceSpans, AcceptedAndRefusedTexts) {
  struct Case {
    const char* text;
    int32_t result;
    uint64_t count_or_offset;
  };
  const Case cases[] = {
      {"Tat.", 1, 1},
      {"Hut.", 1, 1},
      {"Bett.", 1, 1},
      {"Tate.", 1, 1},
      {"`[.1tat].", 1, 1},
      {"`[.0pak.1tat].", 1, 1},
      {"Tat. Hut. Bett.", 1, 3},
      {"Tat. Hut. Hand.", 0, 10},  // the third sentence's offset
      {"Hand. Tat.", 0, 0},
      {"`[.1lat].", 0, 0},
      {"`[.1tat]x", 0, 0},
      {"Tat1.", -1, 0},            // a digit is no letter for the annotation
  };
  for (const Case& c : cases) {
    kavro_german_span spans[4];
    uint64_t count = 99, offset = 99;
    const int32_t r = kavro_german_voice_sentence_spans_checked(c.text, std::strlen(c.text), spans, 4, &count, &offset,
                                                                nullptr, nullptr);
    EXPECT_EQ(r, c.result) << c.text;
    if (r == 1) {
      EXPECT_EQ(count, c.count_or_offset) << c.text;
      EXPECT_EQ(offset, 0u) << c.text;
    } else {
      EXPECT_EQ(offset, c.count_or_offset) << c.text;
    }
  }
  // Count first, then with an array of that size.
  uint64_t count = 0, offset = 0;
  EXPECT_EQ(kavro_german_voice_sentence_spans_checked("Tat. Hut.", 9, nullptr, 0, &count, &offset, nullptr, nullptr), -2);
  EXPECT_EQ(count, 2u);
  kavro_german_span spans[2];
  ASSERT_EQ(kavro_german_voice_sentence_spans_checked("Tat. Hut.", 9, spans, 2, &count, &offset, nullptr, nullptr), 1);
  EXPECT_EQ(spans[1].offset, 5);
  EXPECT_EQ(spans[1].length, 4);
  EXPECT_EQ(kavro_german_voice_sentence_spans_checked("Tat.", 4, nullptr, 0, &count, &offset, nullptr, nullptr), -2);
  EXPECT_EQ(count, 1u);
  ASSERT_EQ(kavro_german_voice_sentence_spans_checked("Tat.", 4, spans, 1, &count, &offset, nullptr, nullptr), 1);
  EXPECT_EQ(spans[0].offset, 0);
  EXPECT_EQ(spans[0].length, 4);

  // Bad arguments and cancellation.
  offset = 7;
  EXPECT_EQ(kavro_german_voice_sentence_spans_checked(nullptr, 4, spans, 1, &count, &offset, nullptr, nullptr), -1);
  EXPECT_EQ(offset, 0u);
  EXPECT_EQ(kavro_german_voice_sentence_spans_checked("Tat.", 0, spans, 1, &count, &offset, nullptr, nullptr), -1);
  EXPECT_EQ(kavro_german_voice_sentence_spans_checked("Tat.", 4, nullptr, 1, &count, &offset, nullptr, nullptr), -1);
  EXPECT_EQ(kavro_german_voice_sentence_spans_checked("Tat.", 4, spans, 1, nullptr, &offset, nullptr, nullptr), -1);
  EXPECT_EQ(kavro_german_voice_sentence_spans_checked("Tat.", 4, spans, 1, &count, &offset, stop_at_once, nullptr), -3);
  // A stop asked for while the second span is checked.
  for (int at = 2; at < 12; ++at) {
    Poll poll;
    poll.stop_at = at;
    const int32_t r =
        kavro_german_voice_sentence_spans_checked("Tat. Hut.", 9, spans, 2, &count, &offset, Poll::ask, &poll);
    EXPECT_TRUE(r == -3 || r == 1) << at;
  }
}

}  // namespace
}  // namespace repertoire_test
