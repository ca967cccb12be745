/*
 * Checks the rules that turn a two-syllable word into timed parameter targets, for words with a
 * reduced second syllable and for words stressed on the second. A test word is spelled as text and
 * expanded into phones and syllables, a plan turns these into landmark times, and the tract,
 * source and pitch rules read the same word and landmarks and add entries to a list. The plan
 * therefore has to succeed before the other rules run. Results are 0 for done, 1 for a word of
 * another shape and -1 for bad arguments or landmarks. The last tests run the same rules through a
 * stage builder and compare them with the whole-word composition.
 */
#include "Engine/GermanVoice/two_syllable_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/GermanVoice/repertoire.h"
#include "Engine/GermanVoice/target_builder.h"

namespace two_syllable_rules_test {
namespace {

using german_voice::target_list;
namespace rules = german_voice::two_syllable_rules;

// Phone codes by their phonetic letters.
uint32_t code(char c) {
  switch (c) {
    case 'a': return 1;
    case 'A': return 2;
    case 'e': return 3;
    case 'E': return 4;
    case 'i': return 5;
    case 'I': return 6;
    case 'o': return 7;
    case 'O': return 8;
    case 'u': return 9;
    case 'U': return 10;
    // The schwa lies outside 1 to 10, the range of full vowels that the hold lead accepts, but
    // still inside the range that counts as vocalic.
    case '@': return 13;
    case 'k': return 23;
    case 'm': return 25;
    case 'n': return 26;
    case 'p': return 27;
    case 't': return 33;
  }
  // A letter without a code becomes 0, which the syllable split treats as a consonant.
  return 0;
}

// Decides where onset, nucleus and coda meet when a word is split; the schwa at 13 has to be
// included, or a syllable such as t@ would have no nucleus.
bool vocalic(uint32_t c) { return c >= 1 && c <= 13; }

// A word as the repertoire check reads it, written "ta.t@": phones of one
// word, a dot between the syllables; stresses of the two syllables given.
struct word {
  // Room for six phones and two syllables, so the text may hold at most six letters and needs
  // exactly one dot. The braces zero the fields that the constructor does not set, such as the
  // word number.
  kavro_german_phone phones[6]{};
  kavro_german_syllable syllables[2]{};
  uint64_t count = 0;

  // The first syllable is always marked for stress; the second is unless the caller passes 0 for
  // marked2. The stress value and the mark are separate, so a syllable can be marked as
  // unstressed.
  word(const std::string& text, uint8_t stress1, uint8_t stress2, uint8_t marked2 = 1) {
    int64_t syllable = 0;
    // Index of each syllable's first phone. The second is filled in at the dot: for "tak.t@" it
    // becomes 3, giving syllables of 3 and 2 phones.
    uint64_t first[2] = {0, 0};
    for (char c : text) {
      if (c == '.') {
        syllable = 1;
        first[1] = count;
        continue;
      }
      kavro_german_phone& p = phones[count++];
      p.code = code(c);
      // Both numbers agree because the word starts at syllable 0.
      p.syllable = p.word_syllable = syllable;
      p.stress = syllable == 0 ? stress1 : stress2;
      p.stress_marked = syllable == 0 ? 1 : marked2;
    }
    for (int s = 0; s < 2; ++s) {
      kavro_german_syllable& y = syllables[s];
      y.first = first[s];
      y.count = (s == 0 ? first[1] : count) - first[s];
      y.word_syllable = static_cast<uint64_t>(s);
      // One index runs through the syllable: up to the first vowel is onset, the vowels after it
      // are nucleus, and what remains is coda. "t@n" gives 1, 1, 1, and the second syllable of
      // "pak.@" gives 0, 1, 0.
      uint64_t i = y.first;
      while (i < y.first + y.count && !vocalic(phones[i].code)) ++i;
      y.onset = i - y.first;
      while (i < y.first + y.count && vocalic(phones[i].code)) ++i;
      y.nucleus = i - y.first - y.onset;
      y.coda = y.count - y.onset - y.nucleus;
      y.contiguous = 1;
      y.stress = s == 0 ? stress1 : stress2;
      y.stress_marked = s == 0 ? 1 : marked2;
      y.position = s == 0 ? 1 : 3;
    }
  }
};

// The coda hold lead of the onset rules.
int32_t hold_lead(uint32_t vowel, uint32_t coda, int64_t* lead) {
  // Gives 1 and leaves the lead unwritten for a schwa, for a code that is not a full vowel, and
  // for a coda other than k, p or t.
  if (vowel < 1 || vowel > 10 || (coda != 23 && coda != 27 && coda != 33)) return 1;
  if (vowel >= 3 && vowel <= 6) *lead = 25;
  else if (coda == 27) *lead = 30;
  else if (coda == 33 && (vowel == 1 || vowel == 8)) *lead = 50;
  else if (coda == 23 && vowel == 1) *lead = 20;
  else *lead = 40;
  return 0;
}

// Flattens the landmarks so that one comparison covers them all. The expected rows are written in
// this field order, so the two have to change together. The order is not ascending in time:
// release_end comes before medial_closure, though in "ta.t@" they are 286 and 240.
std::vector<int64_t> times(const kavro_german_reduced_landmarks& m) {
  return {m.burst_end,    m.voice_start,   m.transition_start, m.vowel_end,      m.coda_release, m.release_end,
          m.medial_closure, m.medial_burst, m.medial_burst_end, m.schwa_start,   m.schwa_target, m.schwa_end,
          m.schwa_target_again, m.nasal_start, m.nasal_fade, m.voice_end, m.voice_end_again, m.end};
}

// The same for the other landmark record, whose worked rows do rise from left to right.
std::vector<int64_t> times(const kavro_german_within_word_landmarks& m) {
  return {m.burst_end,  m.voice_start, m.transition_start, m.vowel_end,      m.c2_burst,
          m.c2_release, m.t_closure,   m.t_burst,          m.t_release,      m.v2_voice_start,
          m.v2_transition_start, m.v2_end, m.c4_release, m.end};
}

// The values a list gives one track at one time, in order.
std::vector<int32_t> values_at(const target_list& list, uint32_t track, int64_t time) {
  // Keeps list order, so a step shows as two values, the one before the jump first.
  std::vector<int32_t> out;
  for (uint64_t i = 0; i < list.count; ++i)
    if (list.entries[i].track == track && list.entries[i].time == time) out.push_back(list.entries[i].value);
  return out;
}

// The points are not sorted, so comparing them also checks that the rule listed them in time
// order.
std::vector<std::pair<int64_t, int32_t>> track_points(const target_list& list, uint32_t track) {
  std::vector<std::pair<int64_t, int32_t>> out;
  for (uint64_t i = 0; i < list.count; ++i)
    if (list.entries[i].track == track) out.emplace_back(list.entries[i].time, list.entries[i].value);
  return out;
}

// What a private builder needs of a rule's targets: per track in time order
// and no more points than it holds.
void expect_appendable(const target_list& list, uint64_t per_track, const std::string& what) {
  EXPECT_FALSE(list.overflow()) << what;
  // The last time seen on each track. Times may repeat but not fall within a track; between tracks
  // the list may jump back freely.
  std::map<uint32_t, int64_t> last;
  std::map<uint32_t, uint64_t> points;
  for (uint64_t i = 0; i < list.count; ++i) {
    const kavro_target_entry& e = list.entries[i];
    EXPECT_LE(e.track, 27u) << what;
    auto it = last.find(e.track);
    if (it != last.end()) {
      EXPECT_LE(it->second, e.time) << what << " track " << e.track << " at " << e.time;
    }
    last[e.track] = e.time;
    EXPECT_GE(e.time, 0) << what;
    // Counted over the whole list and compared at the end, since several rules may have added to
    // one track.
    ++points[e.track];
  }
  for (auto [track, n] : points) {
    EXPECT_LE(n, per_track) << what << " track " << track;
  }
}

// Track numbers as they stand in the list entries; the compose tests also use f0 as an index into
// a stage's tracks.
enum : uint32_t { f0 = 0, f1 = 1, f2 = 2, f3 = 3, fnz = 12, av = 19, ah = 20 };

TEST(two_syllable_rules_test_reduced, LandmarksOfTheWorkedWords) {
  struct row {
    const char* word;
    std::vector<int64_t> expected;  // empty: checked by fields below
  };
  // A 0 in a row means that the word has no such landmark: "ta.t@" has no coda and no final nasal,
  // so coda_release, nasal_start and nasal_fade stay 0. Its medial closure begins where the vowel
  // ends, at 240.
  const row rows[] = {
      {"ta.t@", {17, 89, 190, 240, 0, 286, 240, 274, 286, 314, 314, 395, 314, 0, 0, 395, 395, 855}},
  };
  for (const row& r : rows) {
    word w(r.word, 1, 0);
    kavro_german_reduced_landmarks m{};
    ASSERT_EQ(rules::reduced_plan(w.phones, w.count, w.syllables, 2, hold_lead, &m), 0) << r.word;
    EXPECT_EQ(times(m), r.expected) << r.word;
  }
  {
    // With a final n the schwa is shorter, ending at 357 instead of 395. The murmur starts 20 ms
    // later at 377, and the fade begins 22 ms before the voice ends at 487.
    word w("ta.t@n", 1, 0);
    kavro_german_reduced_landmarks m{};
    ASSERT_EQ(rules::reduced_plan(w.phones, w.count, w.syllables, 2, hold_lead, &m), 0);
    EXPECT_EQ(m.schwa_end, 357);
    EXPECT_EQ(m.nasal_start, 377);
    EXPECT_EQ(m.nasal_fade, 465);
    EXPECT_EQ(m.voice_end, 487);
    EXPECT_EQ(m.end, 917);
  }
  {
    // Two stops in a row: the k is released from 292 to 300, the t closes 20 ms later at 320,
    // bursts at 392, and the schwa starts 28 ms after the burst ends at 404.
    word w("tak.t@", 1, 0);
    kavro_german_reduced_landmarks m{};
    ASSERT_EQ(rules::reduced_plan(w.phones, w.count, w.syllables, 2, hold_lead, &m), 0);
    EXPECT_EQ(m.coda_release, 292);
    EXPECT_EQ(m.release_end, 300);
    EXPECT_EQ(m.medial_closure, 320);
    EXPECT_EQ(m.medial_burst, 392);
    EXPECT_EQ(m.medial_burst_end, 404);
    EXPECT_EQ(m.schwa_start, 432);
    EXPECT_EQ(m.end, 973);
  }
  {
    // The coda's release runs straight into the schwa, so release_end and schwa_start are both
    // 286. There is no second stop, and its closure and burst stay 0.
    word w("pak.@", 1, 0);
    kavro_german_reduced_landmarks m{};
    ASSERT_EQ(rules::reduced_plan(w.phones, w.count, w.syllables, 2, hold_lead, &m), 0);
    EXPECT_EQ(m.release_end, 286);
    EXPECT_EQ(m.schwa_start, 286);
    EXPECT_EQ(m.schwa_target, 347);
    EXPECT_EQ(m.medial_closure, 0);
    EXPECT_EQ(m.medial_burst, 0);
  }
}

// A word outside the family gets 1, not an error, so a caller can go on to another rule. Each row
// differs from an accepted word in one feature, named beside it.
TEST(two_syllable_rules_test_reduced, OtherShapesAreNotOfTheFamily) {
  struct row {
    const char* word;
    uint8_t stress2;
    uint8_t marked2;
  };
  const row rows[] = {
      {"ta.t@", 1, 1},   // stressed second syllable
      {"ta.t@", 0, 0},   // unmarked second syllable
      {"ta.t@m", 0, 1},  // schwa followed by m
      {"ma.t@", 0, 1},   // first consonant not a voiceless stop
      {"ta.ta", 0, 1},   // no schwa
      {"tat.t@", 0, 1},  // closed by t
      {"ta.@", 0, 1},    // open without a second onset
  };
  for (const row& r : rows) {
    word w(r.word, 1, r.stress2, r.marked2);
    kavro_german_reduced_landmarks m{};
    EXPECT_EQ(rules::reduced_plan(w.phones, w.count, w.syllables, 2, hold_lead, &m), 1) << r.word;
    target_list list;
    // The tract rule is called although the plan refused the word. It has to judge the shape
    // itself and leave the list empty, not rely on the caller having stopped.
    EXPECT_EQ(rules::reduced_tract(w.phones, w.count, w.syllables, 2, m, list), 1) << r.word;
    EXPECT_EQ(list.count, 0u) << r.word;
  }
  word w("ta.t@", 1, 0);
  // One syllable and no place for the result: these are bad arguments and give -1, even though the
  // word itself has an accepted shape.
  EXPECT_EQ(rules::reduced_plan(w.phones, w.count, w.syllables, 1, hold_lead, nullptr), -1);
}

TEST(two_syllable_rules_test_reduced, SchwaAndNasalTargets) {
  {
    word w("ta.t@n", 1, 0);
    kavro_german_reduced_landmarks m{};
    ASSERT_EQ(rules::reduced_plan(w.phones, w.count, w.syllables, 2, hold_lead, &m), 0);
    target_list list;
    ASSERT_EQ(rules::reduced_tract(w.phones, w.count, w.syllables, 2, m, list), 0);
    // The nasal zero rises once, halfway between the murmur and the voice end.
    EXPECT_EQ(values_at(list, fnz, 432), std::vector<int32_t>{350});
    EXPECT_TRUE(values_at(list, fnz, m.nasal_start).empty());
    EXPECT_EQ(values_at(list, f1, m.nasal_start), std::vector<int32_t>{200});
  }
  {
    word w("pak.@", 1, 0);
    kavro_german_reduced_landmarks m{};
    ASSERT_EQ(rules::reduced_plan(w.phones, w.count, w.syllables, 2, hold_lead, &m), 0);
    target_list list;
    ASSERT_EQ(rules::reduced_tract(w.phones, w.count, w.syllables, 2, m, list), 0);
    // 347 is the schwa target that the plan gives for this word, 61 ms after the schwa starts.
    EXPECT_EQ(values_at(list, f1, 347), std::vector<int32_t>{450});
    EXPECT_EQ(values_at(list, f2, 347), std::vector<int32_t>{1700});
    EXPECT_EQ(values_at(list, f3, 347), std::vector<int32_t>{2260});
  }
}

TEST(two_syllable_rules_test_reduced, OpenSourcePitchAndVoicing) {
  word w("ta.t@", 1, 0);
  kavro_german_reduced_landmarks m{};
  ASSERT_EQ(rules::reduced_plan(w.phones, w.count, w.syllables, 2, hold_lead, &m), 0);
  target_list list;
  // Pitch, voicing and the other source targets of the open shape go into one list; the track
  // helpers then pick out one track at a time.
  ASSERT_EQ(rules::reduced_open_source(w.phones, w.count, w.syllables, 2, m, list), 0);
  // 1046 at 1, the peak 52 ms after the voice start for a, the fall to the
  // voice end 395.
  EXPECT_EQ(track_points(list, f0),
            (std::vector<std::pair<int64_t, int32_t>>{{1, 1046}, {141, 1296}, {370, 793}, {394, 740}}));
  // Voicing reaches 50 one millisecond after each voiced stretch begins: 89 + 1 for the vowel and
  // 314 + 1 for the schwa.
  EXPECT_EQ(values_at(list, av, 90), std::vector<int32_t>{50});
  EXPECT_EQ(values_at(list, av, 315), std::vector<int32_t>{50});
  // A record out of order is refused, and nothing is listed.
  kavro_german_reduced_landmarks bad = m;
  // In the open shape the medial burst at 274 comes before release_end at 286; moving it to 287
  // breaks that order.
  bad.medial_burst = bad.release_end + 1;
  target_list none;
  // A bad record gives -1, while a good record with the wrong rule gives 1 further down.
  EXPECT_EQ(rules::reduced_open_source(w.phones, w.count, w.syllables, 2, bad, none), -1);
  EXPECT_EQ(none.count, 0u);
  // The closed source rule does not take the open shape.
  EXPECT_EQ(rules::reduced_closed_source(w.phones, w.count, w.syllables, 2, m, none), 1);
}

// Runs both shapes, with and without a final n, through the sequence of rules that a composition
// needs and checks that the joined list fits a builder.
TEST(two_syllable_rules_test_reduced, EveryRuleFitsThePrivateBuilder) {
  // Three formants with four values each. The same numbers serve for all words, because this test
  // looks at the number and order of the entries and not at their values.
  const rules::first_formants first{{{300, 300, 800, 800}, {1600, 1600, 1300, 1300}, {2500, 2500, 2500, 2500}}};
  for (const char* text : {"ta.t@", "ta.t@n", "pe.p@", "ki.k@n", "pU.k@", "tak.t@", "tak.t@n", "pap.t@", "pak.@",
                           "kip.@n", "tok.@", "Op.@"}) {
    word w(text, 1, 0);
    kavro_german_reduced_landmarks m{};
    const int32_t planned = rules::reduced_plan(w.phones, w.count, w.syllables, 2, hold_lead, &m);
    if (std::string(text) == "Op.@") {
      EXPECT_EQ(planned, 1) << text;  // no initial stop
      continue;
    }
    ASSERT_EQ(planned, 0) << text;
    // A first syllable of three phones has a coda, as in "tak"; with two, as in "ta", it is open.
    // The flag picks the variant of the first tract and of the source rule.
    const bool closed = w.syllables[0].count == 3;
    // All three rules go into one builder of 48 points per track.
    target_list all;
    // The three rules share one list, and a track's times must not fall from one rule to the next,
    // so the first syllable's tract goes in before the tract of the reduced syllable.
    ASSERT_EQ(rules::reduced_first_tract(w.phones, w.count, w.syllables, 2, m, first, closed, all), 0) << text;
    // Read before the later rules add to the list, so it counts the entries of the first tract
    // alone.
    const uint64_t after_first = all.count;
    if (!closed) {
      EXPECT_EQ(after_first, 67u) << text;
    }
    ASSERT_EQ(rules::reduced_tract(w.phones, w.count, w.syllables, 2, m, all), 0) << text;
    const int32_t source = closed ? rules::reduced_closed_source(w.phones, w.count, w.syllables, 2, m, all)
                                  : rules::reduced_open_source(w.phones, w.count, w.syllables, 2, m, all);
    ASSERT_EQ(source, 0) << text;
    expect_appendable(all, 48, text);
  }
}

TEST(two_syllable_rules_test_reduced, TheStopVowelRuleReadsTheFirstSyllableAsItsOwn) {
  // The rule takes only phones of one stressed syllable (word 0, syllable
  // 0, stress 1, marked); the consonant after the vowel belongs to the
  // reduced syllable in the open shape and is handed over as part of the
  // first, with its code and position.
  for (const char* text : {"ta.t@", "pe.k@n", "tak.t@", "pap.@"}) {
    word w(text, 1, 0);
    // Left without initial values, so each field compared below has to come from the call.
    kavro_german_phone three[3];
    // In "ta.t@" the third phone is the t of the second syllable, with syllable 1 and stress 0. It
    // has to come back with syllable 0 and stress 1 but still as a t. In "tak.t@" the third phone
    // is the k, which belongs to the first syllable already.
    rules::stop_vowel_phones(w.phones, three);
    for (int q = 0; q < 3; ++q) {
      EXPECT_EQ(three[q].code, w.phones[q].code) << text;
      EXPECT_EQ(three[q].position, w.phones[q].position) << text;
      EXPECT_EQ(three[q].word, 0) << text;
      EXPECT_EQ(three[q].syllable, 0) << text;
      EXPECT_EQ(three[q].word_syllable, 0) << text;
      EXPECT_EQ(three[q].stress, 1) << text;
      EXPECT_EQ(three[q].stress_marked, 1) << text;
    }
  }
}

// Here the stress is on the second syllable, so words are built with stresses 0 and 1, and the
// pitch movement belongs to the second vowel.
TEST(two_syllable_rules_test_within, LandmarksAndPitchOfTheWorkedWords) {
  struct row {
    const char* word;
    std::vector<int64_t> expected;
  };
  // The stop after the first vowel decides the gap before the t: after the k of "pak" the t closes
  // 20 ms after the release (161, 181), after the p of "tap" just 1 ms after it (212, 213).
  const row rows[] = {
      {"pak.tat", {15, 34, 61, 101, 153, 161, 181, 253, 265, 308, 409, 459, 567, 1027}},
      {"tap.tut", {17, 45, 82, 112, 202, 212, 213, 265, 277, 340, 451, 491, 599, 1059}},
  };
  for (const row& r : rows) {
    word w(r.word, 0, 1);
    kavro_german_within_word_landmarks m{};
    ASSERT_EQ(rules::within_plan(w.phones, w.count, w.syllables, 2, hold_lead, &m), 0) << r.word;
    EXPECT_EQ(times(m), r.expected) << r.word;
  }
  word w("pak.tat", 0, 1);
  target_list list;
  // The three times are c2_release, v2_voice_start and v2_end from the "pak.tat" row. The peak
  // lies 52 ms after the voice start, 308 + 52 = 360, the same distance as in the reduced word
  // with a.
  ASSERT_EQ(rules::within_f0(w.phones, w.count, w.syllables, 2, 161, 308, 459, list), 0);
  EXPECT_EQ(track_points(list, f0),
            (std::vector<std::pair<int64_t, int32_t>>{{189, 1043}, {360, 1293}, {413, 793}, {457, 740}}));
  target_list none;
  // The voice start and the vowel end are swapped, so the vowel would end before it begins; the
  // rule refuses and lists nothing.
  EXPECT_EQ(rules::within_f0(w.phones, w.count, w.syllables, 2, 161, 459, 308, none), -1);
  EXPECT_EQ(none.count, 0u);
}

TEST(two_syllable_rules_test_within, TractAndSourceAtTheLandmarks) {
  {
    // After the k loci the vowel i starts voicing at 67 with its own f2, f3.
    word w("kik.tot", 0, 1);
    kavro_german_within_word_landmarks m{};
    ASSERT_EQ(rules::within_plan(w.phones, w.count, w.syllables, 2, hold_lead, &m), 0);
    EXPECT_EQ(m.burst_end, 17);
    EXPECT_EQ(m.voice_start, 67);
    target_list list;
    ASSERT_EQ(rules::within_tract(w.phones, w.count, w.syllables, 2, m, list), 0);
    EXPECT_EQ(values_at(list, f2, 17), std::vector<int32_t>{2200});
    EXPECT_EQ(values_at(list, f3, 17), std::vector<int32_t>{2850});
    // Voicing starts 50 ms after the burst ends. Over that time f2 falls from 2200 to 2150 and f3
    // rises from 2850 to 2900, so locus and vowel each leave their own point.
    EXPECT_EQ(values_at(list, f2, 67), std::vector<int32_t>{2150});
    EXPECT_EQ(values_at(list, f3, 67), std::vector<int32_t>{2900});
  }
  {
    // The p release and the t closure lie 1 ms apart with no aspiration
    // between them; after a k the gap is aspirated.
    word w("tap.tut", 0, 1);
    kavro_german_within_word_landmarks m{};
    ASSERT_EQ(rules::within_plan(w.phones, w.count, w.syllables, 2, hold_lead, &m), 0);
    target_list list;
    ASSERT_EQ(rules::within_source(w.phones, w.count, w.syllables, 2, m, list), 0);
    EXPECT_EQ(values_at(list, ah, 212), std::vector<int32_t>{0});
    // 213 is the t closure. Aspiration is already 0 from the release at 212, so no further point
    // is listed there.
    EXPECT_TRUE(values_at(list, ah, 213).empty());
    word k("tak.tut", 0, 1);
    // The record is reused, so it has to be planned again for the new word before the source rule
    // reads it.
    ASSERT_EQ(rules::within_plan(k.phones, k.count, k.syllables, 2, hold_lead, &m), 0);
    target_list aspirated;
    ASSERT_EQ(rules::within_source(k.phones, k.count, k.syllables, 2, m, aspirated), 0);
    // Two values at the release make a step: the 0 comes first and the 50 after it starts the
    // aspiration of the gap. In the other order the gap would be silent.
    EXPECT_EQ(values_at(aspirated, ah, m.c2_release), (std::vector<int32_t>{0, 50}));
  }
}

TEST(two_syllable_rules_test_within, ShapesAndTheBuilderLimit) {
  for (const char* text : {"pak.tat", "tap.tut", "kik.tot", "pep.tip", "kUk.tEk", "tOp.tap"}) {
    word w(text, 0, 1);
    kavro_german_within_word_landmarks m{};
    ASSERT_EQ(rules::within_plan(w.phones, w.count, w.syllables, 2, hold_lead, &m), 0) << text;
    target_list all;
    // All three rules add to one list, which must stay within 40 points per track. The pitch rule
    // takes just the three times it needs instead of the whole record.
    ASSERT_EQ(rules::within_tract(w.phones, w.count, w.syllables, 2, m, all), 0) << text;
    ASSERT_EQ(rules::within_source(w.phones, w.count, w.syllables, 2, m, all), 0) << text;
    ASSERT_EQ(rules::within_f0(w.phones, w.count, w.syllables, 2, m.c2_release, m.v2_voice_start, m.v2_end, all), 0)
        << text;
    expect_appendable(all, 40, text);
    // Landmarks out of order are refused.
    kavro_german_within_word_landmarks bad = m;
    // Equal times are enough to be refused: the burst has to come strictly before the release, as
    // 253 and 265 do in "pak.tat".
    bad.t_burst = bad.t_release;
    target_list none;
    EXPECT_EQ(rules::within_tract(w.phones, w.count, w.syllables, 2, bad, none), -1) << text;
  }
  struct row {
    const char* word;
    uint8_t stress1, stress2;
  };
  // The accepted words have six phones, stress on the second syllable, k or p after the first
  // vowel, and t at the start of the second syllable. Each row breaks one of these.
  const row refused[] = {
      {"pak.pat", 0, 1},  // second syllable on p
      {"pak.tat", 1, 0},  // stress on the first syllable
      {"pat.tat", 0, 1},  // C2 t
      {"pak.ta", 0, 1},   // five phones
  };
  for (const row& r : refused) {
    word w(r.word, r.stress1, r.stress2);
    kavro_german_within_word_landmarks m{};
    EXPECT_EQ(rules::within_plan(w.phones, w.count, w.syllables, 2, hold_lead, &m), 1) << r.word;
  }
}

// Through the builder and the neighbouring rules.
TEST(two_syllable_rules_test_compose, WholeWordsReachTheStageOrNothingDoes) {
  // The workspace holds the stages by value, so the reference below is valid as long as this
  // pointer keeps it alive.
  auto ws = std::make_unique<kavro_german_workspace>();
  kavro_target_builder& stage = ws->stages[0];
  const int32_t begun = german_voice::target_builder::reset(stage);
  kavro_german_reduced_landmarks m{};
  word open("ta.t@", 1, 0);
  // Plans the word and appends all its rules in one call, and hands the landmarks back through m.
  // They have to match those the plan gives for "ta.t@" on its own.
  const int32_t composed =
      kavro_german_reduced_open_compose(open.phones, open.count, open.syllables, 2, stage.tracks, &m);
  ASSERT_EQ(begun, 0);
  ASSERT_EQ(composed, 0);
  EXPECT_EQ(times(m), (std::vector<int64_t>{17, 89, 190, 240, 0, 286, 240, 274, 286, 314, 314, 395, 314, 0, 0, 395,
                                            395, 855}));
  ASSERT_EQ(stage.tracks[f0].count, 4u);
  EXPECT_EQ(stage.tracks[f0].points[1].time, 141);
  // The sum of the track counts is enough to show whether a refused word added points.
  uint64_t points = 0;
  for (const kavro_target_track& track : stage.tracks) points += track.count;
  // A closed word is not composed as an open one, and the stage keeps what
  // it had.
  word closed("tak.t@", 1, 0);
  EXPECT_EQ(kavro_german_reduced_open_compose(closed.phones, closed.count, closed.syllables, 2, stage.tracks, &m), 1);
  uint64_t after = 0;
  for (const kavro_target_track& track : stage.tracks) after += track.count;
  EXPECT_EQ(after, points);
  // Emptied before each new word. The new word's times start again near 0, ahead of the last
  // points already on the tracks, and an append that goes back in time is refused.
  ASSERT_EQ(german_voice::target_builder::reset(stage), 0);
  EXPECT_EQ(kavro_german_reduced_closed_compose(closed.phones, closed.count, closed.syllables, 2, stage.tracks, &m), 0);
  EXPECT_EQ(m.end, 973);
  ASSERT_EQ(german_voice::target_builder::reset(stage), 0);
  word within("pak.tat", 0, 1);
  kavro_german_within_word_landmarks l{};
  ASSERT_EQ(kavro_german_within_word_compose(within.phones, within.count, within.syllables, 2, stage.tracks, &l), 0);
  EXPECT_EQ(l.end, 1027);
  ASSERT_EQ(stage.tracks[f0].count, 4u);
  EXPECT_EQ(stage.tracks[f0].points[0].time, 189);
  EXPECT_EQ(stage.tracks[f0].points[0].value, 1043);
}

// Each track's points in time order, whatever order the rules appended
// them in.
std::vector<std::vector<std::pair<int64_t, int32_t>>> sorted_points(const kavro_target_builder& stage) {
  // One inner list per track, empty tracks included, so the index still tells the track when two
  // stages are compared.
  std::vector<std::vector<std::pair<int64_t, int32_t>>> tracks;
  for (const kavro_target_track& track : stage.tracks) {
    std::vector<std::pair<int64_t, int32_t>> points;
    for (uint64_t i = 0; i < track.count; ++i) points.emplace_back(track.points[i].time, track.points[i].value);
    // The sort must be stable. Points at one time form a step whose order carries meaning, such as
    // 0 then 50, and a plain sort might swap them and hide or invent a difference.
    std::stable_sort(points.begin(), points.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    tracks.push_back(points);
  }
  return tracks;
}

// The rules one by one, over the plan's landmarks, give the stage the
// whole-word composition gives, for each shape.
TEST(two_syllable_rules_test_compose, SingleRulesAddUpToTheComposition) {
  auto ws = std::make_unique<kavro_german_workspace>();
  // Two stages of one workspace: one takes the composition, the other the rules one at a time.
  kavro_target_builder& whole = ws->stages[0];
  kavro_target_builder& parts = ws->stages[1];
  for (bool closed : {false, true}) {
    word w(closed ? "tak.t@" : "ta.t@", 1, 0);
    ASSERT_EQ(german_voice::target_builder::reset(whole), 0);
    ASSERT_EQ(german_voice::target_builder::reset(parts), 0);
    kavro_german_reduced_landmarks m{};
    ASSERT_EQ(closed ? kavro_german_reduced_closed_compose(w.phones, w.count, w.syllables, 2, whole.tracks, &m)
                     : kavro_german_reduced_open_compose(w.phones, w.count, w.syllables, 2, whole.tracks, &m),
              0);
    // Planned apart from the composition, so the single rules use no result of it.
    kavro_german_reduced_landmarks planned{};
    ASSERT_EQ(kavro_german_reduced_landmarks_plan(w.phones, w.count, w.syllables, 2, &planned), 0);
    EXPECT_EQ(closed ? kavro_german_reduced_closed_first_tract_append(w.phones, w.count, w.syllables, 2, &planned,
                                                                      parts.tracks)
                     : kavro_german_reduced_open_first_tract_append(w.phones, w.count, w.syllables, 2, &planned,
                                                                    parts.tracks),
              0);
    // Follows the first-syllable tract, since an append may not put a point before the last one on
    // its track.
    EXPECT_EQ(kavro_german_reduced_tract_append(w.phones, w.count, w.syllables, 2, &planned, parts.tracks), 0);
    EXPECT_EQ(closed ? kavro_german_reduced_source_append(w.phones, w.count, w.syllables, 2, &planned, parts.tracks)
                     : kavro_german_reduced_open_source_append(w.phones, w.count, w.syllables, 2, &planned,
                                                               parts.tracks),
              0);
    EXPECT_EQ(sorted_points(parts), sorted_points(whole)) << (closed ? "closed" : "open");
    // The first-syllable tract of the other shape does not fit the word.
    EXPECT_EQ(closed ? kavro_german_reduced_open_first_tract_append(w.phones, w.count, w.syllables, 2, &planned,
                                                                    parts.tracks)
                     : kavro_german_reduced_closed_first_tract_append(w.phones, w.count, w.syllables, 2, &planned,
                                                                      parts.tracks),
              1);
  }
  word within("pak.tat", 0, 1);
  ASSERT_EQ(german_voice::target_builder::reset(whole), 0);
  ASSERT_EQ(german_voice::target_builder::reset(parts), 0);
  kavro_german_within_word_landmarks l{};
  ASSERT_EQ(kavro_german_within_word_compose(within.phones, within.count, within.syllables, 2, whole.tracks, &l), 0);
  kavro_german_within_word_landmarks planned{};
  ASSERT_EQ(kavro_german_within_word_landmarks_plan(within.phones, within.count, within.syllables, 2, &planned), 0);
  EXPECT_EQ(kavro_german_within_word_tract_append(within.phones, within.count, within.syllables, 2, &planned,
                                                  parts.tracks),
            0);
  EXPECT_EQ(kavro_german_within_word_source_append(within.phones, within.count, within.syllables, 2, &planned,
                                                   parts.tracks),
            0);
  // Takes three times from the plan rather than the record itself, unlike the two appends before
  // it.
  EXPECT_EQ(kavro_german_within_word_f0_append(within.phones, within.count, within.syllables, 2, planned.c2_release,
                                               planned.v2_voice_start, planned.v2_end, parts.tracks),
            0);
  EXPECT_EQ(sorted_points(parts), sorted_points(whole)) << "within";
  // The word is not of the reduced family either, which would give 1. The -1 shows that a missing
  // landmark record is noticed before the shape is judged.
  EXPECT_EQ(kavro_german_reduced_tract_append(within.phones, within.count, within.syllables, 2, nullptr, parts.tracks),
            -1);
}

}  // namespace
}  // namespace two_syllable_rules_test
