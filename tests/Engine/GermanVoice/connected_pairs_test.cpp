#include "Engine/GermanVoice/connected_pairs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/GermanVoice/repertoire.h"
#include "Engine/GermanVoice/two_syllable_rules.h"

namespace connected_pairs_test {
namespace {

using german_voice::target_list;
namespace targets = german_voice::pair_targets;
namespace pairs = german_voice::connected_pairs;

constexpr uint32_t h = 20, k = 23, p = 27, t = 33, f = 17, s = 31;
constexpr uint32_t a = 1, e = 3, i = 5, o = 7, u = 9, U = 10;
enum : uint32_t { f0 = 0, f1 = 1, f2 = 2, fl = 17, av = 19, ah = 20, af = 21, a2f = 23, a5f = 26, ab = 27 };

std::vector<std::pair<int64_t, int32_t>> track_points(const target_list& list, uint32_t track) {
  std::vector<std::pair<int64_t, int32_t>> out;
  for (uint64_t q = 0; q < list.count; ++q)
    if (list.entries[q].track == track) out.emplace_back(list.entries[q].time, list.entries[q].value);
  return out;
}

void expect_time_ordered(const target_list& list, const std::string& what) {
  std::map<uint32_t, int64_t> last;
  for (uint64_t q = 0; q < list.count; ++q) {
    auto it = last.find(list.entries[q].track);
    if (it != last.end()) {
      EXPECT_LE(it->second, list.entries[q].time) << what << " track " << list.entries[q].track;
    }
    last[list.entries[q].track] = list.entries[q].time;
  }
}

int32_t reference(const char* w1, const char* w2) {
  return kavro_german_connected_cvc_reference_pair(w1, std::strlen(w1), w2, std::strlen(w2));
}

TEST(connected_pairs_test_reference, WordsAndPairs) {
  struct row {
    const char* w1;
    const char* w2;
    int32_t expected;
  };
  const row rows[] = {
      {"Pack", "Tipp", 1},   // an explicit pair, and Pack may precede any word with bit 3
      {"Tipp", "Top", 1},    // explicit
      {"Hut", "Tipp", 1},    // Tipp may follow Hut
      {"Kik", "Pack", 1},    // Kik may precede Pack
      {"Tat", "Pack", 0},    // Tat may follow an anchor word, not precede one
      {"Pack", "Tat", 1},
      {"hab", "Pack", 0},    // no flags at all
      {"Pack", "hab", 0},
      {"Tap", "Kik", 0},     // neither an anchor word nor an explicit pair
      {"Hipp", "Tipp", 1},   // explicit, though Hipp is no reference word
      {"Tipp", "Hipp", 0},
      {"pack", "Tipp", 0},   // exact bytes
      {"App", "Tut", 1},
  };
  for (const row& r : rows) EXPECT_EQ(reference(r.w1, r.w2), r.expected) << r.w1 << " " << r.w2;
  EXPECT_EQ(kavro_german_connected_cvc_reference_pair(nullptr, 1, "Pack", 4), -1);
  EXPECT_EQ(kavro_german_connected_cvc_reference_pair("Pack", 0, "Pack", 4), -1);
}

TEST(connected_pairs_test_words, LettersOfPlainWords) {
  struct row {
    const char* text;
    uint64_t start;
    bool found;
    uint64_t length;
  };
  const row rows[] = {
      {"Tipp Top.", 0, true, 4},
      {"Tipp Top.", 4, false, 0},
      {"Tipp Top.", 5, true, 3},
      {"B\xc3\xa4r.", 0, true, 4},        // ä is a letter
      {"Stra\xc3\x9f" "e", 0, true, 7},  // so is ß
      {"Bu\xcc\x88" "ro", 0, true, 6},   // u and a combining diaeresis
      {"B\xcc\x88", 0, true, 1},         // the diaeresis only after A O U a o u
      {"T1p", 0, true, 1},
      {"\xc3\xa9t\xc3\xa9", 0, false, 0},  // é is not a letter
  };
  for (const row& r : rows) {
    uint64_t position = r.start, length = 0;
    EXPECT_EQ(pairs::word_span(r.text, std::strlen(r.text), &position, &length), r.found) << r.text;
    if (r.found) {
      EXPECT_EQ(length, r.length) << r.text;
      EXPECT_EQ(position, r.start + r.length) << r.text;
    } else {
      EXPECT_EQ(position, r.start) << r.text;
    }
  }
}

TEST(connected_pairs_test_words, ModelledOneSyllableWords) {
  struct row {
    std::vector<uint32_t> codes;
    bool expected;
  };
  const row rows[] = {
      {{t, a, t}, true},  {{p, a, k}, true},   {{h, a, s}, true},  {{h, U, f}, true},
      {{a, p}, true},     {{a, s}, true},      {{t, a, s}, false},  // f and s only after h or no onset
      {{t, a}, false},    {{a, t, t}, false},  {{26, a, t}, false},  // n is no onset of a pair word
      {{t, 13, t}, false},  // schwa is no vowel here
      {{t, a, 26}, false},
  };
  for (const row& r : rows) {
    kavro_german_phone phones[3]{};
    for (std::size_t q = 0; q < r.codes.size(); ++q) {
      phones[q].code = r.codes[q];
      phones[q].stress = 1;
      phones[q].stress_marked = 1;
    }
    kavro_german_phone_counts counts{r.codes.size(), 1, 1};
    EXPECT_EQ(pairs::modeled(phones, &counts), r.expected) << r.codes.size() << " phones, first " << r.codes[0];
  }
  kavro_german_phone phones[3]{};
  for (auto& ph : phones) {
    ph.stress = 1;
    ph.stress_marked = 1;
  }
  phones[0].code = t;
  phones[1].code = a;
  phones[2].code = t;
  kavro_german_phone_counts two_syllables{3, 1, 2};
  EXPECT_FALSE(pairs::modeled(phones, &two_syllables));
  kavro_german_phone_counts one{3, 1, 1};
  phones[1].stress_marked = 0;
  EXPECT_FALSE(pairs::modeled(phones, &one));
}

TEST(connected_pairs_test_words, WordsThatAreNoModelledSyllable) {
  // Two words of the right outward shape, one of which the voice cannot say
  // as one modelled syllable: no pair, and the offset names that word.
  struct row {
    const char* text;
    uint64_t offset;
  };
  const row rows[] = {
      {"Tomate Tipp.", 0},  // two syllables
      {"Tipp Tomate.", 5},
      {"Tipp Hund.", 5},    // a word the readings leave unread
      {"Das Top.", 0},
  };
  for (const row& r : rows) {
    uint64_t needed = 99, offset = 99;
    EXPECT_EQ(kavro_german_connected_words_prepare(r.text, std::strlen(r.text), nullptr, 0, &needed, &offset, nullptr),
              0)
        << r.text;
    EXPECT_EQ(offset, r.offset) << r.text;
    kavro_german_pair pair{};
    offset = 99;
    EXPECT_EQ(pairs::prepare_connected(r.text, std::strlen(r.text), &pair, &offset, nullptr, nullptr), -2) << r.text;
    EXPECT_EQ(offset, r.offset) << r.text;
  }
}

TEST(connected_pairs_test_words, PlainTextThatIsNoPair) {
  // These fail before any word is annotated.
  struct row {
    const char* text;
    int32_t expected;
    uint64_t offset;
  };
  const row rows[] = {
      {"Tipp Top", 0, 8},         // no final period
      {"Tipp  Top.", 0, 4},       // two spaces
      {"Tipp Top. ", 0, 8},       // something after the period
      {"Tipp", 0, 4},             // one word
      {"Tipp Top!", 0, 8},
      {"Tipp T\xc3 p.", -1, 6},   // a lead byte without its continuation
      {"Tipp \xc0\xafp.", -1, 5}, // an overlong form
      {"T\xed\xa0\x80p Top.", -1, 1},  // a surrogate
      {"Tipp Top.\xf5", -1, 9},   // above U+10FFFF
      {"Tipp T\xf0\x8f\xbf\xbfp.", -1, 6},  // an overlong four-byte form
      {"Tipp T\xf0\x9f\x98\x80p.", 0, 6},   // valid UTF-8, yet no letter of a German word
  };
  for (const row& r : rows) {
    uint64_t needed = 99, offset = 99;
    EXPECT_EQ(kavro_german_connected_words_prepare(r.text, std::strlen(r.text), nullptr, 0, &needed, &offset, nullptr),
              r.expected)
        << r.text;
    EXPECT_EQ(offset, r.offset) << r.text;
    EXPECT_EQ(needed, 99u) << r.text;
  }
  uint64_t needed = 0, offset = 0;
  char buffer[8];
  EXPECT_EQ(kavro_german_connected_words_prepare("Tipp Top.", 9, nullptr, 8, &needed, &offset, nullptr), -1);
  EXPECT_EQ(kavro_german_connected_words_prepare("Tipp Top.", 9, buffer, 8, nullptr, &offset, nullptr), -1);
  // Through the pair check: no pair, and where the plain-text path stopped.
  kavro_german_pair pair{};
  offset = 99;
  EXPECT_EQ(pairs::prepare_connected("Tipp  Top.", 10, &pair, &offset, nullptr, nullptr), -2);
  EXPECT_EQ(offset, 4u);
  EXPECT_EQ(pairs::prepare_connected("Tipp T\xc3 p.", 10, &pair, &offset, nullptr, nullptr), -1);
  EXPECT_EQ(offset, 6u);
  EXPECT_EQ(pairs::prepare_connected(nullptr, 3, &pair, &offset, nullptr, nullptr), -1);
  EXPECT_EQ(pairs::prepare_connected("Tipp Top.", 0, &pair, &offset, nullptr, nullptr), -1);
  auto stop = [](void*) -> int32_t { return 1; };
  EXPECT_EQ(pairs::prepare_connected("Tipp Top.", 9, &pair, &offset, stop, nullptr), 1);
  // The index sample of a text that is no pair, or of bad arguments.
  uint64_t position = 7, sample = 7;
  EXPECT_EQ(kavro_german_voice_connected_index_sample("Tipp Top", 8, &position, &sample, nullptr, nullptr), 0);
  EXPECT_EQ(kavro_german_voice_connected_index_sample("Tipp Top.", 9, nullptr, &sample, nullptr, nullptr), -1);
  EXPECT_EQ(kavro_german_voice_connected_index_sample("Tipp Top.", 9, &position, &sample, stop, nullptr), -3);
  EXPECT_EQ(position, 7u);
  EXPECT_EQ(sample, 7u);
}

TEST(connected_pairs_test_targets, ClosureTiming) {
  struct row {
    kavro_german_pair_key key;
    int64_t g, anchor;
    int32_t expected;
    int64_t duration, x, y;
  };
  const row rows[] = {
      // D1' of a after p: 140 x 9/10; after h unchanged.
      {{p, a, k, t}, 80, 15, 0, 126, 206, 258},
      {{h, a, k, t}, 80, 150, 0, 140, 220, 272},
      {{0, a, k, p}, 0, -1, 0, 140, 140, 192},
      {{k, i, p, t}, 90, 17, 0, 108, 198, 298},  // p+t: 100 ms closure
      {{h, a, k, t}, 80, 220, -1, 140, 0, 0},    // the anchor must lie in the vowel
      {{h, a, k, t}, 0, 0, -1, 140, 0, 0},
      {{0, a, k, t}, 5, -1, -1, 140, 0, 0},      // without onset the vowel starts at 0
      {{p, a, k, t}, 80, 90, -1, 126, 0, 0},     // a stop onset's anchor precedes the vowel
      {{p, a, f, t}, 80, 15, 1, 0, 0, 0},        // not a stop coda
      {{p, 13, k, t}, 80, 15, 1, 0, 0, 0},       // not a vowel
  };
  for (const row& r : rows) {
    int64_t x = -7, y = -7;
    EXPECT_EQ(kavro_german_connected_first_closure(&r.key, r.g, r.anchor, &x, &y), r.expected)
        << r.key.onset1 << " " << r.g << " " << r.anchor;
    if (r.expected == 0) {
      int64_t d = 0;
      ASSERT_EQ(kavro_german_connected_first_duration(&r.key, &d), 0);
      EXPECT_EQ(d, r.duration);
      EXPECT_EQ(x, r.x);
      EXPECT_EQ(y, r.y);
    } else {
      EXPECT_EQ(x, -7);
    }
  }
}

TEST(connected_pairs_test_targets, MeasuredCodasAndOnsets) {
  struct row {
    uint32_t coda, onset;
    int64_t lag;
    uint32_t zeroed;
  };
  const row measured[] = {{k, t, 20, a5f}, {k, p, 1, ab}, {p, t, 1, a5f}};
  for (const row& r : measured) {
    const auto* m = targets::measured_for(r.coda, r.onset);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->coda_end_lag, r.lag);
    EXPECT_EQ(m->zeroed_track, r.zeroed);
  }
  EXPECT_EQ(targets::measured_for(t, t), nullptr);  // Hut Tipp: not measured
  EXPECT_EQ(targets::measured_for(p, k), nullptr);
  // k+t: a 52 ms closure, the coda ending 20 ms after it.
  const kavro_german_pair_key kt{p, a, k, t};
  int64_t x = 0, y = 0;
  ASSERT_EQ(kavro_german_connected_first_closure(&kt, 80, 15, &x, &y), 0);
  EXPECT_EQ(y - x, 52);
  target_list coda;
  int64_t coda_end = 0;
  ASSERT_EQ(targets::coda_targets(kt, k, t, x, coda, &coda_end), 0);
  EXPECT_EQ(coda_end, y + 20);
  EXPECT_EQ(track_points(coda, ah), (std::vector<std::pair<int64_t, int32_t>>{
                                        {x, 0}, {x + 40, 0}, {x + 40, 0}, {x + 52, 0}, {x + 52, 50}, {x + 72, 50}}));
  expect_time_ordered(coda, "k+t coda");
  target_list wrong;
  EXPECT_EQ(targets::coda_targets(kt, k, p, x, wrong, &coda_end), 1);  // the key is k+t, the rule k+p
  EXPECT_EQ(wrong.count, 0u);
  // The t onsets: f1 280 before u at Z1; k+t landmarks for the u row.
  for (uint32_t vowel2 : {u, o, e}) {
    int64_t z1 = 0, z2 = 0;
    target_list onset;
    ASSERT_EQ(targets::onset_targets(kt, k, t, vowel2, y, y + 400, onset, &z1, &z2), 0);
    const int64_t c = vowel2 == e ? 23 : 17;
    EXPECT_EQ(z1, y + c + 83);
    EXPECT_EQ(track_points(onset, f1).back(), (std::pair<int64_t, int32_t>{z1, vowel2 == u ? 280 : 300}));
    expect_time_ordered(onset, "k+t onset");
    int64_t l1 = 0, l2 = 0;
    ASSERT_EQ(kavro_german_connected_kt_onset_landmarks(&kt, vowel2, y, &l1, &l2), 0);
    EXPECT_EQ(l1, z1);
    EXPECT_EQ(l2, z2);
  }
  // A second word whose coda ends before Z2 fails.
  int64_t z1 = 0, z2 = 0;
  ASSERT_EQ(kavro_german_connected_kt_onset_landmarks(&kt, a, y, &z1, &z2), 0);
  target_list short_word;
  EXPECT_EQ(targets::onset_targets(kt, k, t, a, y, z2, short_word, &z1, &z2), -1);
  EXPECT_EQ(short_word.count, 0u);
  // k+p: Z1 = Y + 101 and Z2 from the p onset after k.
  const kavro_german_pair_key kp{h, a, k, p};
  ASSERT_EQ(kavro_german_connected_kp_onset_landmarks(&kp, i, 300, &z1, &z2), 0);
  EXPECT_EQ(z1, 401);
  EXPECT_EQ(z2, 300 + 78 + 86);
  // Its closure and release: a 52 ms closure ending one step before Y + 1,
  // the release at Y + 91 with the second vowel's F2 and ab level.
  using points = std::vector<std::pair<int64_t, int32_t>>;
  target_list kp_coda;
  ASSERT_EQ(targets::coda_targets(kp, k, p, 200, kp_coda, &coda_end), 0);
  EXPECT_EQ(coda_end, 253);
  EXPECT_EQ(track_points(kp_coda, f2), (points{{200, 1750}, {252, 1500}}));
  EXPECT_EQ(track_points(kp_coda, a2f), (points{{200, 0}, {240, 0}, {240, 70}, {252, 70}}));
  expect_time_ordered(kp_coda, "k+p coda");
  target_list kp_onset;
  ASSERT_EQ(targets::onset_targets(kp, k, p, a, 300, 900, kp_onset, &z1, &z2), 0);
  EXPECT_EQ(z2, 300 + 65 + 86);
  EXPECT_EQ(track_points(kp_onset, f1), (points{{301, 300}, {401, 400}}));
  EXPECT_EQ(track_points(kp_onset, f2), (points{{301, 1000}, {401, 800}}));
  EXPECT_EQ(track_points(kp_onset, ab), (points{{301, 0}, {391, 0}, {391, 64}, {401, 64}}));
  EXPECT_EQ(track_points(kp_onset, af), (points{{301, 0}, {391, 0}, {391, 60}, {401, 60}}));
  expect_time_ordered(kp_onset, "k+p onset");
  const kavro_german_pair_key pt{t, i, p, t};
  ASSERT_EQ(kavro_german_connected_pt_onset_landmarks(&pt, o, 300, &z1, &z2), 0);
  EXPECT_EQ(z1, 300 + 64 + 17);
  EXPECT_EQ(z2, 300 + 64 + 107);
  EXPECT_EQ(kavro_german_connected_pt_onset_landmarks(&kp, o, 300, &z1, &z2), 1);
}

TEST(connected_pairs_test_targets, OnePitchContourOverThePair) {
  struct row {
    kavro_german_pair_key key;
    int64_t g, anchor;
    int32_t first, onset;
  };
  const row rows[] = {
      {{p, a, k, t}, 80, 15, 1153, 1043},
      {{h, a, k, p}, 80, 150, 1156, 1043},
      {{k, o, p, t}, 90, 17, 1153, 1043},
  };
  for (const row& r : rows) {
    int64_t x = 0, y = 0;
    ASSERT_EQ(kavro_german_connected_first_closure(&r.key, r.g, r.anchor, &x, &y), 0);
    const auto* m = targets::measured_for(r.key.coda1, r.key.onset2);
    ASSERT_NE(m, nullptr);
    int64_t z1 = 0, z2 = 0;
    ASSERT_EQ(m->landmarks(&r.key, a, y, &z1, &z2), 0);
    target_list list;
    kavro_german_pair_f0_result result{};
    ASSERT_EQ(targets::f0_targets(r.key, r.g, r.anchor, z2, z2 + 200, list, &result), 0);
    std::vector<int32_t> values;
    for (auto [time, value] : track_points(list, f0)) values.push_back(value);
    EXPECT_EQ(values, (std::vector<int32_t>{r.first, 1224, r.onset, 1293, 793, 740}));
    expect_time_ordered(list, "pitch");
    EXPECT_EQ(track_points(list, f0)[3].first, z2 + 30);
    EXPECT_EQ(result.closure_start, x);
    EXPECT_EQ(result.closure_end, y);
    EXPECT_EQ(result.same_stop, 0u);
    // The pitch of word 2's vowel needs room after Z2.
    target_list none;
    EXPECT_EQ(targets::f0_targets(r.key, r.g, r.anchor, z2, z2, none, &result), -1);
    EXPECT_EQ(none.count, 0u);
  }
}


TEST(connected_pairs_test_pairs, TheIndexSampleLiesAtTheClosureEnd) {
  struct row {
    const char* text;
    int32_t expected;
    uint64_t lag;
  };
  const row rows[] = {
      {"Pack Tipp.", 1, 1},  // k+t, Pack
      {"Tipp Top.", 1, 2},   // p+t, Tipp
      {"Hack Pack.", 1, 1},  // word 1 after h: its vowel timed from the h
      {"Hut Tipp.", 0, 0},   // a reference pair, but t+t is not measured
      {"Tipp Top", 0, 0},
      {"Tipp  Top.", 0, 0},
  };
  for (const row& r : rows) {
    uint64_t position = 0, sample = 0;
    int32_t found = 0;
    found = kavro_german_voice_connected_index_sample(r.text, std::strlen(r.text), &position, &sample, nullptr,
                                                      nullptr);
    ASSERT_EQ(found, r.expected) << r.text;
    if (r.expected != 1) continue;
    EXPECT_EQ(position, std::string(r.text).find(' ')) << r.text;
    // The same boundary as the composition reports.
    kavro_german_pair pair{};
    uint64_t offset = 0;
    ASSERT_EQ(pairs::prepare_connected(r.text, std::strlen(r.text), &pair, &offset, nullptr, nullptr), 0) << r.text;
    EXPECT_EQ(pair.reference_pair, 1u);
    EXPECT_EQ(pair.annotated_input, 0u);
    auto ws = std::make_unique<kavro_german_workspace>();
    kavro_german_render_report report{};
    int64_t y = -1;
    ASSERT_EQ(pairs::compose_connected(&pair, ws.get(), &report, &y), 0) << r.text;
    EXPECT_EQ(sample, static_cast<uint64_t>(y) * 11 + r.lag) << r.text;
    EXPECT_EQ(report.phone_count, static_cast<int64_t>(pair.total_phones));
    EXPECT_GT(report.end_time, y + 460);
    // Word 1's onset stage and both pitch stages are replaced; stage 11
    // stays empty; every copied track keeps its time order.
    for (const kavro_target_track& track : ws->stages[11].tracks) EXPECT_EQ(track.count, 0u);
    EXPECT_EQ(ws->stages[0].tracks[f0].count, 0u);
    EXPECT_GT(ws->stages[10].tracks[f0].count, 0u);
    for (const auto& stage : ws->stages)
      for (const kavro_target_track& track : stage.tracks)
        for (uint64_t q = 1; q < track.count; ++q) EXPECT_LE(track.points[q - 1].time, track.points[q].time);
  }
}

TEST(connected_pairs_test_pairs, AnnotatedPairsAreLimitedOnlyByTheirShape) {
  // Not a reference pair as plain text, but accepted as annotated text;
  // the index of an annotated pair is not placed.
  const char* annotated = "`[.1tap] `2 `[.1tap].";
  kavro_german_pair pair{};
  uint64_t offset = 0;
  int32_t prepared = 0;
  prepared = pairs::prepare_connected(annotated, std::strlen(annotated), &pair, &offset, nullptr, nullptr);
  EXPECT_EQ(prepared, 0);
  EXPECT_EQ(pair.annotated_input, 1u);
  EXPECT_EQ(pair.word1_phones, 3u);
  EXPECT_EQ(pair.block2_offset, 12u);
  EXPECT_EQ(pair.annotation_offset, 9u);
  uint64_t position = 0, sample = 0;
  EXPECT_EQ(kavro_german_voice_connected_index_sample(annotated, std::strlen(annotated), &position, &sample, nullptr,
                                                      nullptr),
            0);
  // A second block of two syllables, or a t+t boundary, is no pair.
  for (const char* text : {"`[.1tap] `2 `[.1ta.0t@].", "`[.1tat] `2 `[.1tap].", "`[.1tap] `2 `[.1tap]"}) {
    kavro_german_pair none{};
    EXPECT_EQ(pairs::prepare_connected(text, std::strlen(text), &none, &offset, nullptr, nullptr), -2) << text;
  }
}

}  // namespace
}  // namespace connected_pairs_test
