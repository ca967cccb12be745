// The target builder: all-or-nothing appends, the merge's order and its
// refusals, the export to curves, and combine over a workspace.
#include "Engine/GermanVoice/target_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace target_builder_test {
namespace {

using german_voice::target_builder::reset;
using german_voice::target_builder::set_template;

// Copies just the first count points out of the track's storage, so slots past the count never
// take part in a comparison. Pairs compare with == as (time, value), in stored order, which lets a
// test also tell apart two points that share a time.
std::vector<std::pair<int64_t, int32_t>> points_of(const kavro_target_track& track) {
  std::vector<std::pair<int64_t, int32_t>> out;
  for (uint64_t i = 0; i < track.count; ++i) out.emplace_back(track.points[i].time, track.points[i].value);
  return out;
}

// Owns one builder that is reset before a test touches it. The builder sits on the heap, so the
// pointer from tracks() keeps its address even if the Stage is moved, and it is valid as long as
// the Stage lives. The constructor uses EXPECT because the fatal ASSERT form returns from the
// function, which a constructor does not allow.
struct Stage {
  std::unique_ptr<kavro_target_builder> b = std::make_unique<kavro_target_builder>();
  Stage() { EXPECT_EQ(reset(*b), 0); }
  kavro_target_track* tracks() { return b->tracks; }
};

// Time order is kept per track, not across the batch: the av entry between the f1 entries disturbs
// nothing. Two f1 entries at offset 10 are both kept, 600 before 700, because equal times form a
// step.
TEST(target_builder_test_Append, KeepsStepsInEntryOrderAndIsAllOrNothing) {
  Stage s;
  const kavro_target_entry entries[] = {{KT_F1, 0, 500}, {KT_AV, 5, 0}, {KT_F1, 10, 600}, {KT_F1, 10, 700}};
  // The second argument is a base time added to each entry's offset: 100 + 0, 100 + 10 and 100 +
  // 10 for f1, 100 + 5 for av.
  ASSERT_EQ(kavro_target_builder_append(s.tracks(), 100, entries, 4), 0);
  EXPECT_EQ(points_of(s.tracks()[KT_F1]), (std::vector<std::pair<int64_t, int32_t>>{{100, 500}, {110, 600}, {110, 700}}));
  EXPECT_EQ(points_of(s.tracks()[KT_AV]), (std::vector<std::pair<int64_t, int32_t>>{{105, 0}}));

  // A byte copy of the track records: counts and point pointers, but not the points behind the
  // pointers. A refused append that had raised a count would show up in the memcmp below.
  kavro_target_track before[KAVRO_TARGET_TRACKS];
  std::memcpy(before, s.tracks(), sizeof before);
  // n = 0 changes nothing (also with no entries at all).
  EXPECT_EQ(kavro_target_builder_append(s.tracks(), 0, nullptr, 0), 0);
  // In the first two rows the av entry at 100 + 200 comes ahead of the entry that is wrong, so a
  // builder that wrote entries as it checked them would leave av one point longer. The third row
  // jumps by 4,294,967,295 within one time unit, a difference that does not fit 32 bits.
  const kavro_target_entry bad[][2] = {
      {{KT_AV, 200, 1}, {KT_F1, 9, 1}},  // 109: earlier than its track's last point
      {{KT_AV, 200, 1}, {28, 200, 1}},                               // no track 28
      {{KT_AV, 200, std::numeric_limits<int32_t>::min()}, {KT_AV, 201, std::numeric_limits<int32_t>::max()}},
      {{KT_AV, std::numeric_limits<int64_t>::max(), 1}, {KT_AV, 0, 1}},  // base + offset overflows
  };
  for (const auto& pair : bad) {
    EXPECT_EQ(kavro_target_builder_append(s.tracks(), 100, pair, 2), -1);
    EXPECT_EQ(std::memcmp(before, s.tracks(), sizeof before), 0);
  }
  // The same value jump at one time is a step, which the step rule allows.
  const kavro_target_entry step[] = {{KT_AH, 0, std::numeric_limits<int32_t>::min()},
                                     {KT_AH, 0, std::numeric_limits<int32_t>::max()}};
  // The same two extreme values as in the refused row, now both at time 0 on a track that is still
  // empty: with no time between them the size of the jump does not count.
  EXPECT_EQ(kavro_target_builder_append(s.tracks(), 0, step, 2), 0);
}

// A stage track holds 64 points. A batch of 65 is refused as a whole instead of being cut to the
// 64 that would fit, so the count stays 0 and the same entries can then be appended again as a
// batch of 64.
TEST(target_builder_test_Append, TheSixtyFifthPointOfAStageTrackFails) {
  Stage s;
  std::vector<kavro_target_entry> entries;
  for (int i = 0; i < 65; ++i) entries.push_back({KT_F0, i, 1000});
  EXPECT_EQ(kavro_target_builder_append(s.tracks(), 0, entries.data(), 65), -1);
  EXPECT_EQ(s.tracks()[KT_F0].count, 0u);
  EXPECT_EQ(kavro_target_builder_append(s.tracks(), 0, entries.data(), 64), 0);
  // Base 64 puts the entry at time 64, after the last point at 63, so the time order is fine and
  // the full track is the one reason for the refusal.
  EXPECT_EQ(kavro_target_builder_append(s.tracks(), 64, entries.data(), 1), -1);
}

// Begin takes over the template's track records after checking them: separate storage, a count
// within the capacity, and times that do not go back. The template is set up afresh after each of
// the first two refusals, so that one broken field does not hide the next.
TEST(target_builder_test_Begin, RefusesTemplatesThatShareOrBreakStorage) {
  auto b = std::make_unique<kavro_target_builder>();
  set_template(b->template_tracks, &b->storage[0][0], KAVRO_STAGE_POINTS);
  b->template_tracks[3].points = b->template_tracks[2].points + 10;  // overlaps track 2
  EXPECT_EQ(kavro_target_builder_begin(b->tracks, b->template_tracks), -1);
  set_template(b->template_tracks, &b->storage[0][0], KAVRO_STAGE_POINTS);
  b->template_tracks[5].count = KAVRO_STAGE_POINTS + 1;
  EXPECT_EQ(kavro_target_builder_begin(b->tracks, b->template_tracks), -1);
  set_template(b->template_tracks, &b->storage[0][0], KAVRO_STAGE_POINTS);
  // A template may come with points already in it; begin then has to check the points themselves,
  // not just the records.
  b->template_tracks[5].count = 2;
  b->storage[5][0] = {10, 0};
  b->storage[5][1] = {9, 0};  // times going back
  EXPECT_EQ(kavro_target_builder_begin(b->tracks, b->template_tracks), -1);
  // Only the second point changes, from time 9 to time 10. Equal times pass, so the refusal before
  // it came from the time order alone, and the two points are carried into the working track.
  b->storage[5][1] = {10, 5};
  EXPECT_EQ(kavro_target_builder_begin(b->tracks, b->template_tracks), 0);
  EXPECT_EQ(b->tracks[5].count, 2u);
  EXPECT_EQ(kavro_target_builder_begin(nullptr, b->template_tracks), -1);
}

// Merging is by time first and by position in the stage array second. At time 20 both a and b have
// a pitch point, and a's 1100 comes before b's 1300 because a is listed first.
TEST(target_builder_test_Merge, OrdersByTimeThenStageAndShiftsOffsetStages) {
  Stage a, b, c;
  const kavro_target_entry ea[] = {{KT_F0, 0, 1000}, {KT_F0, 20, 1100}, {KT_F1, 0, 500}};
  const kavro_target_entry eb[] = {{KT_F0, 10, 1200}, {KT_F0, 20, 1300}};
  const kavro_target_entry ec[] = {{KT_F2, 0, 1500}, {KT_F2, 5, 1600}};
  ASSERT_EQ(kavro_target_builder_append(a.tracks(), 0, ea, 3), 0);
  ASSERT_EQ(kavro_target_builder_append(b.tracks(), 0, eb, 2), 0);
  ASSERT_EQ(kavro_target_builder_append(c.tracks(), 0, ec, 2), 0);
  Stage d;
  // Bits 0 to 27 set, one for each track; bit n lets track n of a stage through.
  const uint32_t all = (1u << 28) - 1;
  // Stage c is the single source of f2 but has an offset: shifted, not copied.
  const kavro_target_stage stages[] = {{a.tracks(), 0, all}, {b.tracks(), 0, all}, {c.tracks(), 7, all}};
  uint64_t total = 0;
  ASSERT_EQ(kavro_target_stage_merge(d.tracks(), stages, 3, nullptr, &total), 0);
  // The total counts points over all tracks: 3 from a, 2 from b and 2 from c.
  EXPECT_EQ(total, 7u);
  EXPECT_EQ(points_of(d.tracks()[KT_F0]),
            (std::vector<std::pair<int64_t, int32_t>>{{0, 1000}, {10, 1200}, {20, 1100}, {20, 1300}}));
  EXPECT_EQ(points_of(d.tracks()[KT_F1]), (std::vector<std::pair<int64_t, int32_t>>{{0, 500}}));
  // The offset 7 moves c's points from 0 and 5 to 7 and 12.
  EXPECT_EQ(points_of(d.tracks()[KT_F2]), (std::vector<std::pair<int64_t, int32_t>>{{7, 1500}, {12, 1600}}));

  // A mask leaves a track out.
  Stage e;
  const kavro_target_stage masked[] = {{a.tracks(), 0, 1u << KT_F1}};
  // Both trailing arguments may be null: no scaling, and no total reported.
  ASSERT_EQ(kavro_target_stage_merge(e.tracks(), masked, 1, nullptr, nullptr), 0);
  EXPECT_EQ(e.tracks()[KT_F0].count, 0u);
  EXPECT_EQ(e.tracks()[KT_F1].count, 1u);
}

// Each case breaks one rule, and after each the call must have written neither the destination nor
// the total. The same destination serves for the whole loop, so a merge that left something behind
// would also upset the cases after it.
TEST(target_builder_test_Merge, RefusalsLeaveTheDestinationAsItWas) {
  Stage a, b;
  const kavro_target_entry ea[] = {{KT_F0, 0, 1000}, {KT_F0, 30, 1100}};
  ASSERT_EQ(kavro_target_builder_append(a.tracks(), 0, ea, 2), 0);
  const kavro_target_entry eb[] = {{KT_F1, 0, 500}};
  ASSERT_EQ(kavro_target_builder_append(b.tracks(), 0, eb, 1), 0);
  const uint32_t all = (1u << 28) - 1;
  // The fields are time factor, pitch factor, amplitude cut and mute, in that order. Each record
  // has one bad field and neutral values in the others.
  const kavro_target_scale bad_scales[] = {{0, 1, 0, 0}, {1, NAN, 0, 0}, {1, 1, -1, 0}, {1, 1, 0, 2}};
  struct Case {
    const char* what;
    std::vector<kavro_target_stage> stages;
    const kavro_target_scale* scale;
  };
  Stage d;
  // This point makes the copied-point case fail: b's f1 point at 0 would land before 50. Stage a
  // has pitch points alone, so it does not collide with it, and the scale cases fail on their
  // scale.
  const kavro_target_entry ed[] = {{KT_F1, 50, 400}};  // the destination already ends at 50 in f1
  ASSERT_EQ(kavro_target_builder_append(d.tracks(), 0, ed, 1), 0);
  const std::vector<Case> cases = {
      {"negative time after the offset", {{a.tracks(), -1, all}}, nullptr},
      {"copied point before the destination's last", {{b.tracks(), 0, all}}, nullptr},
      {"mask of 2^28", {{a.tracks(), 0, 1u << 28}}, nullptr},
      {"stage is the destination", {{d.tracks(), 0, all}}, nullptr},
      {"missing stage tracks", {{nullptr, 0, all}}, nullptr},
      {"zero time factor", {{a.tracks(), 0, all}}, &bad_scales[0]},
      {"NaN pitch factor", {{a.tracks(), 0, all}}, &bad_scales[1]},
      {"negative cut", {{a.tracks(), 0, all}}, &bad_scales[2]},
      {"mute 2", {{a.tracks(), 0, all}}, &bad_scales[3]},
  };
  kavro_target_track before[KAVRO_TARGET_TRACKS];
  std::memcpy(before, d.tracks(), sizeof before);
  for (const Case& c : cases) {
    // Starts at a value no merge here would report, so a write on the refusal path is noticed.
    uint64_t total = 99;
    EXPECT_EQ(kavro_target_stage_merge(d.tracks(), c.stages.data(), c.stages.size(), c.scale, &total), -1) << c.what;
    EXPECT_EQ(total, 99u) << c.what;
    EXPECT_EQ(std::memcmp(before, d.tracks(), sizeof before), 0) << c.what;
    EXPECT_EQ(points_of(d.tracks()[KT_F1]).size(), 1u) << c.what;
  }
}

TEST(target_builder_test_Merge, ManyStagesAndTheCombinedCapacity) {
  // Twelve full stages fill a combined track exactly; a thirteenth point
  // does not fit. More than eight stages take the heap cursors.
  std::vector<Stage> stages(13);
  std::vector<kavro_target_stage> records;
  for (int j = 0; j < 13; ++j) {
    std::vector<kavro_target_entry> entries;
    // Stage j owns the times that leave 12 - j when divided by 13, so no two stages share a time
    // and the merged order is fully fixed. Stage 0 has 12, 25, 38 and so on, stage 11 has 1, 14,
    // 27. The value 1000 + j tells which stage a point came from.
    for (int i = 0; i < 64; ++i) entries.push_back({KT_F0, i * 13 + (12 - j), 1000 + j});
    ASSERT_EQ(kavro_target_builder_append(stages[j].tracks(), 0, entries.data(), j < 12 ? 64 : 1), 0);
    // Mask 1 is bit 0 alone, the pitch track.
    records.push_back({stages[j].tracks(), 0, 1u});
  }
  auto combined = std::make_unique<kavro_target_combined_builder>();
  ASSERT_EQ(reset(*combined), 0);
  uint64_t total = 0;
  // Twelve stages of 64 points make 768, the whole capacity of a combined track.
  ASSERT_EQ(kavro_target_stage_merge(combined->tracks, records.data(), 12, nullptr, &total), 0);
  ASSERT_EQ(total, 768u);
  for (uint64_t i = 1; i < 768; ++i) ASSERT_LT(combined->tracks[KT_F0].points[i - 1].time, combined->tracks[KT_F0].points[i].time);
  EXPECT_EQ(combined->tracks[KT_F0].points[0].value, 1011);  // stage 11 is earliest in each round

  // The destination has to be emptied first, or the next merge would fail on the points already
  // there instead of on its own 769.
  ASSERT_EQ(reset(*combined), 0);
  EXPECT_EQ(kavro_target_stage_merge(combined->tracks, records.data(), 13, nullptr, &total), -1);
  EXPECT_EQ(combined->tracks[KT_F0].count, 0u);
}

// Each factor reaches its own tracks: time moves all points, pitch changes f0 but leaves the f1
// value at 500, and cut and mute act on av, ah and af. With a cut of 20, av goes from 60 to 40
// while ah at 10 stops at 0 instead of turning negative.
TEST(target_builder_test_Merge, ScaleRecordScalesTimePitchAndAmplitudes) {
  Stage a;
  const kavro_target_entry ea[] = {{KT_F0, 1, 1001}, {KT_F1, 3, 500}, {KT_AV, 5, 60}, {KT_AH, 5, 10}, {KT_AF, 5, 0}};
  ASSERT_EQ(kavro_target_builder_append(a.tracks(), 0, ea, 5), 0);
  const kavro_target_stage stage{a.tracks(), 0, (1u << 28) - 1};
  struct Case {
    kavro_target_scale scale;
    int64_t f0_time, f1_time;
    int32_t f0, f1, av, ah, af;
  };
  const Case cases[] = {
      // 1 x 1.5 = 1.5 and 3 x 1.5 = 4.5 round away from zero; 1001 x 1.5 = 1501.5 -> 1502.
      {{1.5, 1.5, 0, 0}, 2, 5, 1502, 500, 60, 10, 0},
      {{1.0, 1.0, 20, 0}, 1, 3, 1001, 500, 40, 0, 0},  // a cut beyond the value leaves 0
      {{1.0, 1.0, 0, 1}, 1, 3, 1001, 500, 0, 0, 0},    // mute
  };
  for (const Case& c : cases) {
    // A fresh destination for each case, so that points[0] is the point this case produced.
    Stage d;
    ASSERT_EQ(kavro_target_stage_merge(d.tracks(), &stage, 1, &c.scale, nullptr), 0);
    EXPECT_EQ(d.tracks()[KT_F0].points[0].time, c.f0_time);
    EXPECT_EQ(d.tracks()[KT_F1].points[0].time, c.f1_time);
    EXPECT_EQ(d.tracks()[KT_F0].points[0].value, c.f0);
    EXPECT_EQ(d.tracks()[KT_F1].points[0].value, c.f1);
    EXPECT_EQ(d.tracks()[KT_AV].points[0].value, c.av);
    EXPECT_EQ(d.tracks()[KT_AH].points[0].value, c.ah);
    EXPECT_EQ(d.tracks()[KT_AF].points[0].value, c.af);
  }
  // A pitch beyond 2,147,483,646 fails the point.
  Stage high;
  // Doubled below to 4,000,000,000, which is past the limit; the merge refuses rather than
  // clamping the value.
  const kavro_target_entry eh[] = {{KT_F0, 0, 2000000000}};
  ASSERT_EQ(kavro_target_builder_append(high.tracks(), 0, eh, 1), 0);
  const kavro_target_stage hs{high.tracks(), 0, 1u};
  const kavro_target_scale twice{1.0, 2.0, 0, 0};
  Stage d;
  EXPECT_EQ(kavro_target_stage_merge(d.tracks(), &hs, 1, &twice, nullptr), -1);
}

// The map gives a parameter index for each track, and the controls give each parameter its
// default. Export fills one curve and one used flag per parameter, whether or not a track drives
// it.
TEST(target_builder_test_Export, MapsTracksAndRefusesBadMapsAndDefaults) {
  Stage s;
  const kavro_target_entry e[] = {{KT_F0, 0, 1100}, {KT_F0, 10, 1200}};
  ASSERT_EQ(kavro_target_builder_append(s.tracks(), 0, e, 2), 0);
  kavro_param_curve curves[KAVRO_TARGET_PARAMETERS];
  uint8_t used[KAVRO_TARGET_PARAMETERS];
  ASSERT_EQ(kavro_target_builder_export(s.tracks(), german_field_map, german_controls, curves, used), 0);
  EXPECT_EQ(curves[1].count, 2u);  // f0
  // The pointers are equal, so the curve refers to the track's own points and is valid only while
  // the builder's storage is.
  EXPECT_EQ(curves[1].points, s.tracks()[KT_F0].points);
  // An empty track still marks its parameter, with the default as its value.
  EXPECT_EQ(used[9], 1);  // f1
  EXPECT_EQ(curves[9].count, 0u);
  EXPECT_EQ(curves[9].value, 500.0f);
  EXPECT_EQ(used[0], 0);  // ui: no track drives it
  EXPECT_EQ(curves[0].value, 1.0f);
  int used_count = 0;
  for (uint8_t u : used) used_count += u;
  // The flags are 0 or 1, so the sum counts the driven parameters: one for each of the 28 tracks,
  // including the empty ones.
  EXPECT_EQ(used_count, 28);

  kavro_param_curve untouched[KAVRO_TARGET_PARAMETERS];
  // Taken after the successful export and compared once at the end, so it covers the three bad
  // maps and the NaN default together.
  std::memcpy(untouched, curves, sizeof curves);
  // Index 0 is a real parameter but not one a track may drive; 62 is one past the last parameter.
  for (uint8_t bad : {uint8_t{0}, uint8_t{62}, uint8_t{9}}) {  // 9 is f1's: named twice
    uint8_t map[KAVRO_TARGET_TRACKS];
    std::memcpy(map, german_field_map, sizeof map);
    map[KT_F0] = bad;
    EXPECT_EQ(kavro_target_builder_export(s.tracks(), map, german_controls, curves, used), -1) << int(bad);
  }
  float defaults[KAVRO_TARGET_PARAMETERS];
  std::memcpy(defaults, german_controls, sizeof defaults);
  defaults[61] = NAN;
  EXPECT_EQ(kavro_target_builder_export(s.tracks(), german_field_map, defaults, curves, used), -1);
  EXPECT_EQ(std::memcmp(untouched, curves, sizeof curves), 0);
}

// Spot checks against literal numbers. Changing an entry of either table that is listed here means
// changing the row as well.
TEST(target_builder_test_Tables, FieldMapAndControlsAsGiven) {
  const std::pair<int, int> map[] = {{KT_F0, 1}, {KT_F1, 9}, {KT_F5, 19}, {KT_B1, 10}, {KT_B5, 20},
                                     {KT_FNP, 27}, {KT_FTZ, 33}, {KT_TL, 4}, {KT_OQ, 3}, {KT_DI, 6},
                                     {KT_AV, 2}, {KT_AF, 8}, {KT_A1F, 35}, {KT_A5F, 39}, {KT_AB, 43}};
  for (const auto& [track, parameter] : map) EXPECT_EQ(german_field_map[track], parameter) << track;
  const std::pair<int, float> controls[] = {{0, 1},      {1, 1000},  {2, 60},   {3, 50},   {9, 500},
                                            {10, 60},    {17, 3250}, {19, 3700}, {25, 7500}, {26, 600},
                                            {27, 280},   {34, 90},   {43, 0},   {44, 80},  {50, 1500},
                                            {51, 1500},  {61, 0}};
  for (const auto& [index, value] : controls) EXPECT_EQ(german_controls[index], value) << index;
}

TEST(target_builder_test_Combine, MergesTheStagesOfAWorkspace) {
  auto w = std::make_unique<kavro_german_workspace>();
  std::memset(w.get(), 0, sizeof *w);  // stages nobody set up are empty tracks
  ASSERT_EQ(reset(w->stages[0]), 0);
  ASSERT_EQ(reset(w->stages[6]), 0);
  const kavro_target_entry onset[] = {{KT_F0, 0, 1000}, {KT_AV, 0, 0}, {KT_AV, 40, 60}};
  const kavro_target_entry pitch[] = {{KT_F0, 0, 1200}, {KT_F0, 300, 900}};
  ASSERT_EQ(kavro_target_builder_append(w->stages[0].tracks, 0, onset, 3), 0);
  ASSERT_EQ(kavro_target_builder_append(w->stages[6].tracks, 0, pitch, 2), 0);
  kavro_param_curve curves[KAVRO_TARGET_PARAMETERS];
  uint8_t used[KAVRO_TARGET_PARAMETERS];
  uint64_t total = 0;
  // The controls come before the field map here, while the export above takes the map first.
  ASSERT_EQ(german_voice::target_builder::combine(w.get(), german_controls, german_field_map, curves, used, &total), 0);
  EXPECT_EQ(total, 5u);
  // Pitch has one point from stage 0 and two from stage 6. Both stages have one at time 0, and
  // both are kept, with the lower stage index first.
  ASSERT_EQ(curves[1].count, 3u);
  EXPECT_EQ(curves[1].points[0].value, 1000);  // stage 0 wins the tie at 0
  EXPECT_EQ(curves[1].points[1].value, 1200);
  EXPECT_EQ(curves[1].points[2].time, 300);
  EXPECT_EQ(curves[2].count, 2u);  // av
  EXPECT_EQ(german_voice::target_builder::combine(nullptr, german_controls, german_field_map, curves, used, &total), -1);
}

}  // namespace
}  // namespace target_builder_test
