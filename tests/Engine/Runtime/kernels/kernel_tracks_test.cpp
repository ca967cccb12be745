// The parameter-track kernels, the common kernel frame and the layouts,
// run on both kernel test programs.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "tests/Engine/Runtime/kernel_fixture.h"
#include "tests/own_process.h"

namespace {

using kernelfx::Kernel;
using Points = std::vector<std::pair<int32_t, int32_t>>;
// Writes voicing, frication and nasal values into the parameter tracks and reads them back as
// pairs of milliseconds and value. Tracks sets the track numbers and keeps five argument cells
// that args refills, while the kernels find their globals through the offsets in segment().
// Further cases cover the cancel poll, the state a kernel gives back, and an error that jumps to
// an outer landing. The KernelLayouts cases work without that fixture: they compare declared names
// with the modules' offsets and bind good and bad declarations.
constexpr int16_t kAV = 19, kAF = 21, kFNP = 11, kFNZ = 12;

// The cells must be filled by args before a kernel call. The members start at 0, which a kernel
// takes as a missing argument.
class Tracks : public Kernel {
 protected:
  void SetUp() override {
    Kernel::SetUp();
    if (HasFatalFailure()) return;
    set_short("av_track", kAV);
    set_short("af_track", kAF);
    set_short("fnp_track", kFNP);
    set_short("fnz_track", kFNZ);
    a_ = start_;
    // b_ is a phone mark between start and end, so a_ and b_ are different positions, and passing
    // one of them twice makes an empty range.
    b_ = mark(tstk::kPhone, start_, end_);
  }
  // Variables 0-4: value (16-bit), t1, t2 (reals, ms x 10000), a, b.
  void args(int32_t value, int32_t t1_ms, int32_t t2_ms, uint32_t a, uint32_t b) {
    value_ = var(0, rvm::kTypeShort, value);
    // Times are reals in ten-thousandths, so 5 ms is stored as 50000.
    t1_ = var(1, rvm::kTypeReal, t1_ms * 10000);
    t2_ = var(2, rvm::kTypeReal, t2_ms * 10000);
    av_ = var(3, rvm::kTypePointer, static_cast<int32_t>(a));
    bv_ = var(4, rvm::kTypePointer, static_cast<int32_t>(b));
  }
  uint32_t a_ = 0, b_ = 0;
  uint32_t value_ = 0, t1_ = 0, t2_ = 0, av_ = 0, bv_ = 0;
};

TEST_P(Tracks, LayoutsOfTheTwoProgramsDifferAndResolveTheirOwnGlobals) {
  const rvm::KernelLayouts* k = rvm::kernel_layouts(&tstk::lang_k);
  const rvm::KernelLayouts* l = rvm::kernel_layouts(&tstk::lang_l);
  ASSERT_NE(k, nullptr);
  ASSERT_NE(l, nullptr);
  // The two programs keep these globals at different offsets, so a kernel run with the other
  // program's layout would reach the wrong global.
  EXPECT_NE(k->segment.entry[rvm::kSegTrackAF], l->segment.entry[rvm::kSegTrackAF]);
  EXPECT_NE(k->input.entry[rvm::kInCurrent], l->input.entry[rvm::kInCurrent]);
  // Offsets count from the start of the module globals: program K's first
  // global is the input layout's current position.
  EXPECT_EQ(k->input.entry[rvm::kInCurrent], 0u);
  // This entry is no offset. It packs the code of manner VC into the low byte and the field number
  // of "after" into the next: 9 and 10 would give 2569.
  EXPECT_EQ(segment()->entry[rvm::kSegPhoneBytes], tstk::kMannerVC | (tstk::kPhAfter << 8));
  // Program L knows the AF track as frication_track; the layout's name is
  // its alias.
  EXPECT_EQ(static_cast<int32_t>(l->segment.entry[rvm::kSegTrackAF]),
            rvm::global_offset(tstk::manifest_l(), "frication_track"));
}

TEST_P(Tracks, FricationWritesAnIntervalOrOnePointAtTheReferenceTime) {
  // 70000 is 7 ms. It takes the place of t1 and t2 when both positions equal b_.
  set_word("fric_ref_position", static_cast<int32_t>(b_));
  set_word("fric_point_time", 70000);
  // The default replaces a zero value first and the gain follows: 0 with default 45 and gain 3
  // gives 48, but with default 0 it stays 0.
  const struct {
    int32_t value, gain, fallback;
    bool at_reference;
    Points expected;
  } cases[] = {
      {30, 0, 0, false, {{2, 30}, {5, 30}}},
      {30, 4, 0, true, {{7, 34}}},     // a = b = reference: a point at the frication time
      {0, 3, 45, false, {{2, 48}, {5, 48}}},  // the default, then the gain
      {0, 3, 0, false, {{2, 0}, {5, 0}}},     // the gain only raises positive values
  };
  for (const auto& c : cases) {
    args(c.value, 2, 5, c.at_reference ? b_ : a_, b_);
    EXPECT_EQ(kavro61_segment_frication_gain_default(in_, segment(), value_, t1_, t2_, av_, bv_, c.gain, c.fallback), 0);
    EXPECT_EQ(points(kAF), c.expected) << c.value << " gain " << c.gain << " default " << c.fallback;
    // Clears the tracks so that no point of this row can show up in the next.
    resetStreamArrayC(in_);
  }
  // a = b but not at the reference: an interval.
  args(9, 2, 5, a_, a_);
  // Equal positions alone do not make a point here. They must also be the reference, so t1 and t2
  // still bound an interval.
  EXPECT_EQ(kavro61_segment_frication(in_, segment(), value_, t1_, t2_, av_, bv_), 0);
  EXPECT_EQ(points(kAF), (Points{{2, 9}, {5, 9}}));
}

TEST_P(Tracks, VoicingFollowsTheVoiceTestTheEnableFlagAndThePointFlag) {
  // Field 6 of the voice variable is compared with 100.
  unsigned char* voice = global("klatt_var");
  // The fields follow a 4-byte head at two bytes each, so field 6 starts at 4 + 12 = 16.
  auto set_breath = [&](int16_t v) { pvv::store<int16_t>(voice, 4 + 12, v); };
  // Breath 100 closes the voice test, and a non-zero enable flag opens the write again. The point
  // flag drops the second point at t2.
  const struct {
    int16_t breath, enable;
    int32_t point_flag, value, extra;
    Points expected;
  } cases[] = {
      {0, 0, 0, 10, 5, {{2, 15}, {5, 15}}},
      {0, 0, 0, 0, 5, {{2, 0}, {5, 0}}},  // extra is added only to positive values
      {100, 0, 0, 10, 0, {}},              // the voice test fails and nothing enables it
      {100, 1, 0, 10, 0, {{2, 10}, {5, 10}}},
      {0, 0, 1, 10, 0, {{2, 10}}},         // the point flag ends the interval at t1
  };
  for (const auto& c : cases) {
    set_breath(c.breath);
    set_short("voicing_enable", c.enable);
    set_word("voicing_point_flag", c.point_flag);
    args(c.value, 2, 5, a_, b_);
    EXPECT_EQ(kavro61_segment_voicing_custom(in_, segment(), value_, t1_, t2_, av_, bv_, c.extra, nullptr), 0);
    EXPECT_EQ(points(kAV), c.expected) << "breath " << c.breath << " enable " << c.enable << " value " << c.value;
    // The test reads one field of the variable through a selector. Each row checks that it is gone
    // afterwards, even the row that writes nothing.
    EXPECT_EQ(rvm::var_selector(voice), rvm::kNoSelector) << "the field selection is used up";
    resetStreamArrayC(in_);
  }
}

int32_t g_filter_calls = 0;
// For append_interval and the nasal kernels the answer is the value to write, so 500 becomes 1500.
int32_t add_thousand(void*, int32_t, int32_t value, int32_t, int32_t) {
  ++g_filter_calls;
  return value + 1000;
}
// For the voicing kernel the answer is a verdict, not a value: non-zero means the filter has dealt
// with the write.
int32_t refuse(void*, int32_t, int32_t, int32_t, int32_t) { return 1; }

TEST_P(Tracks, FiltersAdjustValuesOrTakeOverTheWrite) {
  args(500, 4, 4, a_, b_);
  const uint32_t track = var(5, rvm::kTypeShort, kFNP);
  EXPECT_EQ(append_interval(in_, track, value_, t1_, t2_, add_thousand), 0);
  EXPECT_EQ(points(kFNP), (Points{{4, 1500}})) << "t1 = t2 appends a single point";
  // Cell 2 now holds 90000, or 9 ms, which differs from t1 and gives two points. Without a filter
  // the value 500 goes in as it is.
  EXPECT_EQ(append_interval(in_, track, value_, t1_, var(2, rvm::kTypeReal, 90000), nullptr), 0);
  EXPECT_EQ(points(kFNP), (Points{{4, 500}, {9, 500}}));

  args(10, 2, 5, a_, b_);
  EXPECT_EQ(kavro61_segment_voicing_custom(in_, segment(), value_, t1_, t2_, av_, bv_, 0, refuse), 0);
  EXPECT_EQ(points(kAV), Points{}) << "a filter that answers non-zero writes nothing";
  resetStreamArrayC(in_);

  EXPECT_EQ(kavro61_segment_nasal_pole(in_, segment(), add_thousand, value_, t1_, t2_, av_, bv_), 0);
  EXPECT_EQ(points(kFNP), (Points{{2, 1010}, {5, 1010}}));
  EXPECT_EQ(kavro61_segment_nasal_zero(in_, segment(), add_thousand, value_, t1_, t2_, av_, bv_), 0);
  EXPECT_EQ(points(kFNZ), (Points{{2, 1010}, {5, 1010}}));
  // For the nasal kernels equal positions are enough for a single point, with no reference
  // involved. It goes to t1 at 6 ms, and t2 is dropped.
  args(10, 6, 8, a_, a_);
  EXPECT_EQ(kavro61_segment_nasal_zero(in_, segment(), add_thousand, value_, t1_, t2_, av_, bv_), 0);
  EXPECT_EQ(points(kFNZ), (Points{{6, 1010}})) << "equal positions: a point at t1";
}

TEST_P(Tracks, PointsAndMissingOrUnreadableArguments) {
  const uint32_t track = var(5, rvm::kTypeShort, kAV);
  // A value of the wider integer type is read as well as a 16-bit one.
  const uint32_t value = var(6, rvm::kTypeInt, 42);
  const uint32_t time = var(7, rvm::kTypeReal, 31234);
  const uint32_t fourth = var(8, rvm::kTypeReal, 70000);  // read, not used
  EXPECT_EQ(kavro61_segment_point(in_, track, value, time, fourth, 1), 0);
  // The time 31234 is 3.1234 ms and lands on 3.
  EXPECT_EQ(points(kAV), (Points{{3, 42}}));
  EXPECT_EQ(kavro61_segment_point(in_, track, value, time, fourth, 0), 94) << "the fifth argument must be present";
  EXPECT_EQ(kavro61_segment_point(in_, track, value, 0, fourth, 1), 94);
  // A pointer where a number is expected cannot be read.
  const uint32_t pointer = var(9, rvm::kTypePointer, static_cast<int32_t>(a_));
  EXPECT_EQ(kavro61_segment_point(in_, track, pointer, time, fourth, 1), 94);
  args(10, 2, 5, a_, b_);
  EXPECT_EQ(append_interval(in_, track, value_, t1_, 0, nullptr), 94);
  // Two kinds of missing position fail alike: no cell at all, and below a cell that holds 0.
  EXPECT_EQ(kavro61_segment_frication(in_, segment(), value_, t1_, t2_, av_, 0), 94);
  EXPECT_EQ(kavro61_segment_frication(in_, segment(), value_, t1_, t2_, av_, var(4, rvm::kTypePointer, 0)), 94)
      << "an unset pointer";
  EXPECT_EQ(kavro61_segment_nasal_pole(in_, segment(), nullptr, 0, t1_, t2_, av_, bv_), 94);
  // Reading the points above used up the 42, so an empty track shows that none of the failing
  // calls wrote half an interval.
  EXPECT_EQ(points(kAV), Points{});
  EXPECT_EQ(points(kAF), Points{});
}

TEST_P(Tracks, TheFricationWrappersUseTheirProgramsLayout) {
  args(20, 1, 3, a_, b_);
  // The wrappers get 0 where the other kernels take a layout, so each has to find the layout of
  // the running program itself.
  EXPECT_EQ(kavro_engb61_doAF(in_, 0, value_, t1_, t2_, av_, bv_), 0);
  args(20, 4, 6, a_, b_);
  EXPECT_EQ(kavro_kokr61_doAF(in_, 0, value_, t1_, t2_, av_, bv_), 0);
  // The two calls used separate times, so a wrapper that wrote nothing would leave a gap in this
  // list.
  EXPECT_EQ(points(kAF), (Points{{1, 20}, {3, 20}, {4, 20}, {6, 20}}));
}

int g_hook_calls = 0;
// An answer of 1 asks for a cancel, and the counter shows how often the kernels asked.
int cancel_always(void*, int, int) {
  ++g_hook_calls;
  return 1;
}

TEST_P(Tracks, EverySixtyFourthCallAsksTheCancelHookAndACancelSticks) {
  args(10, 2, 5, a_, b_);
  g_hook_calls = 0;
  pvv_tls.analysis_cancel = {cancel_always, nullptr};
  // The poll counter belongs to the thread and carries over between cases. Unless it starts at 0,
  // the failing call would not be the 64th.
  pvv_tls.analysis_cancel_polls = 0;
  int failed_at = 0;
  // The loop ends at the first 94, so 64 means that 63 calls before it succeeded.
  for (int i = 1; i <= 64 && failed_at == 0; ++i)
    if (kavro61_segment_frication(in_, segment(), value_, t1_, t2_, av_, bv_) == 94) failed_at = i;
  EXPECT_EQ(failed_at, 64);
  EXPECT_EQ(g_hook_calls, 1);
  EXPECT_EQ(rvm::error_flag(in_), 1u);
  // 200 calls pass three more multiples of 64. The hook count stays at 1 because the error flag,
  // once set, fails a call before it polls.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(kavro61_segment_frication(in_, segment(), value_, t1_, t2_, av_, bv_), 94);
  EXPECT_EQ(g_hook_calls, 1) << "later calls fail without asking again";
  // The hook outlives this test on the thread, so left in place it would cancel kernels in later
  // cases.
  pvv_tls.analysis_cancel = {};
  pvv_tls.analysis_cancel_polls = 0;
  catchRvmError(in_);
}

TEST_P(Tracks, TheFrameClearsAPendingBranchAndKeepsTheScanAndRegisters) {
  // The values planted here and below are arbitrary but not zero, so a field that is cleared or
  // overwritten can be told from one that is kept.
  rvm::header(in_)->pending_branch = 77;
  c_->scan = {b_, 2, 1, 1, 0};
  rvm::lpta(in_)->node = b_;
  c_->test_result = 255;
  // Equal positions at the reference make the kernel compare pointers, which is the step that
  // could disturb test_result.
  args(10, 2, 5, b_, b_);
  set_word("fric_ref_position", static_cast<int32_t>(b_));
  EXPECT_EQ(kavro61_segment_frication(in_, segment(), value_, t1_, t2_, av_, bv_), 0);
  EXPECT_EQ(rvm::header(in_)->pending_branch, 0u);
  EXPECT_EQ(c_->scan.position, b_);
  EXPECT_EQ(c_->scan.stream, 2);
  EXPECT_EQ(rvm::lpta(in_)->node, b_);
  EXPECT_EQ(c_->test_result, 255) << "the pointer comparison's result does not leak";
}

TEST_P(Tracks, AWalkOverTheStepLimitRaisesIntoTheOutermostLanding) {
  // More sync marks after the position than a walk may cross.
  uint32_t last = start_;
  // Two marks more than the limit, all in the input stream, so the walk to the right must hit the
  // limit before it reaches the end.
  for (int i = 0; i < rvm::kWalkLimit + 2; ++i) last = mark(tstk::kInp, last, end_);
  const int mark_at = pvv_land_mark();
  // Two nested landings: the running rule's key names the inner one, while the outermost is set to
  // the outer one. The error has to pass the inner by.
  pvv_landing* outer = pvv_land_place(0x7780);
  pvv_landing* inner = pvv_land_place(0x7790);
  pvv_land_outermost(0x7780);
  rvm::machine(in_)->landing_key = 0x7790;  // the running rule's landing
  const uint32_t position = var(0, rvm::kTypePointer, static_cast<int32_t>(start_));
  const uint32_t after = var(1, rvm::kTypePointer, 0);
  // The scan starts at the far end with direction 0, a state the walk from start_ would change if
  // it were not given back.
  c_->scan = {last, tstk::kInp, 0, 0, 0};
  bool reached_inner = false;
  // pvv_land_run answers 0 when its body returns and non-zero when a jump ends there.
  const int jumped = pvv_land_run(outer, [&] {
    const int r = pvv_land_run(inner, [&] { kavro61_input_space(in_, position, after); });
    // A jump to the outer landing skips this line, so the flag stays false. It turns true only if
    // the inner landing caught the error.
    reached_inner = r != 0;
  });
  // The outermost key is dropped before the landings are released, so that no later error aims at
  // one that is gone.
  pvv_land_no_outermost();
  pvv_land_release(mark_at);
  EXPECT_NE(jumped, 0);
  EXPECT_FALSE(reached_inner);
  EXPECT_EQ(rvm::error_flag(in_), 1u);
  EXPECT_EQ(c_->scan.position, last) << "the scan state is given back on the way out";
  EXPECT_EQ(c_->scan.direction, 0);
  catchRvmError(in_);
}

INSTANTIATE_TEST_SUITE_P(Programs, Tracks, ::testing::Values(0, 1), kernelfx::program_name);

// ---- Layout declarations and the modules' offsets --------------------------------

// Every entry of a declaration with its name and its module's offset.
std::vector<std::pair<std::string, uint32_t>> named_offsets(const rvm::KernelLayoutDecl& d,
                                                             const rvm::ReferenceLayouts& r) {
  std::vector<std::pair<std::string, uint32_t>> out;
  // A declaration may leave entries without a name, and these are passed over here and in the
  // loops below.
  for (int e = 0; e < rvm::kInputEntries; ++e)
    if (d.input[e].global != nullptr) out.emplace_back(d.input[e].global, r.input[e]);
  // The loop stops before the phone bytes, because that entry holds packed codes and not the place
  // of a global.
  for (int e = 0; e < rvm::kSegPhoneBytes; ++e)
    if (d.segment[e].global != nullptr) out.emplace_back(d.segment[e].global, r.segment[e]);
  // The order must match the indexes of r.places: the input end is place 0 and the accent result
  // place 3.
  const char* places[] = {d.input_end, d.accent_fallback, d.accent_start, d.accent_result};
  for (int e = 0; e < 4; ++e)
    if (places[e] != nullptr) out.emplace_back(places[e], r.places[e]);
  return out;
}

TEST(KernelLayouts, TheDeclaredNamesMatchTheModulesOffsetsOneToOne) {
  // Three modules share the declaration of the frication wrappers, which use no phone codes, so
  // both numbers are 0 there.
  const struct {
    const char* program;
    const rvm::KernelLayoutDecl* decl;
    uint8_t vc, after;
  } cases[] = {{"english", &rvm::kEnglishLayouts, 9, 10},           {"german", &rvm::kGermanLayouts, 8, 15},
               {"engb", &rvm::kFricationWrapperLayouts, 0, 0},      {"kokr", &rvm::kFricationWrapperLayouts, 0, 0},
               {"itit", &rvm::kFricationWrapperLayouts, 0, 0}};
  for (const auto& c : cases) {
    rvm::ReferenceLayouts r{};
    ASSERT_TRUE(rvm::reference_layouts(c.program, &r)) << c.program;
    EXPECT_EQ(r.vc_code, c.vc) << c.program;
    EXPECT_EQ(r.after_field, c.after) << c.program;
    EXPECT_EQ(c.decl->vc_code, c.vc) << c.program;
    EXPECT_EQ(c.decl->after_field, c.after) << c.program;
    // Two entries name the same global exactly when the module keeps them
    // at the same place, and every named entry has a place.
    const auto named = named_offsets(*c.decl, r);
    for (const auto& [name, offset] : named) EXPECT_NE(offset, rvm::kAnyOffset) << c.program << " " << name;
    // Each pair is compared once. The check fails both ways: for one name found at two offsets and
    // for two names at one offset.
    for (std::size_t i = 0; i < named.size(); ++i)
      for (std::size_t j = i + 1; j < named.size(); ++j)
        EXPECT_EQ(named[i].first == named[j].first, named[i].second == named[j].second)
            << c.program << ": " << named[i].first << " at " << named[i].second << ", " << named[j].first << " at "
            << named[j].second;
  }
  rvm::ReferenceLayouts r{};
  ASSERT_TRUE(rvm::reference_layouts("english", &r));
  // The loop above compares offsets with each other and would not notice if all of them moved
  // together. These fixed numbers would.
  EXPECT_EQ(r.input[rvm::kInCurrent], 1348u);
  EXPECT_EQ(r.segment[rvm::kSegVoicingTest], 3196u);
  EXPECT_EQ(r.places[0], 616u);
  // The lookup knows the modules by name and answers false for a name it does not hold.
  EXPECT_FALSE(rvm::reference_layouts("tstk", &r));
}

TEST(KernelLayouts, DifferencesFromTheModulesOffsetsAreNamed) {
  rvm::ReferenceLayouts r{};
  ASSERT_TRUE(rvm::reference_layouts("engb", &r));
  // The entries left at 0 raise no difference below, so the comparison passes over those the engb
  // reference leaves open.
  rvm::KernelLayouts bound{};
  bound.segment.entry[rvm::kSegTrackAF] = 1042;
  bound.segment.entry[rvm::kSegFricRef] = 720;
  bound.segment.entry[rvm::kSegFricTime] = 1152;
  EXPECT_EQ(rvm::layout_differences(bound, r), "");
  // One entry moves by 8 bytes, and the text must name its index, the offset found and the offset
  // expected.
  bound.segment.entry[rvm::kSegFricTime] = 1160;
  EXPECT_EQ(rvm::layout_differences(bound, r), "segment entry 8 is at 1160, not 1152");
}

// ---- Binding ------------------------------------------------------------------

TEST(KernelLayouts, ALayoutNamingAMissingOrMistypedGlobalFailsTheBinding) {
  // A good declaration with one fault in each of two layouts. Both must be reported, so the
  // binding may not stop at the first.
  rvm::KernelLayoutDecl bad = tstk::kLayouts;
  bad.segment[rvm::kSegTrackAV] = {"av_track", rvm::kCodeReal};   // a 16-bit global
  bad.input[rvm::kInModeC] = {"no_such_global", rvm::kCodeShort};
  rvm_lang record{};
  // Id and size start non-zero so that the checks below can see the failed binding clear them.
  record.id = 0x10010;
  record.instance_size = 1024;
  rvm::KernelLayouts out{};
  std::string error;
  EXPECT_FALSE(rvm::bind_kernel_layouts(tstk::manifest_k(), &record, bad, &out, &error));
  EXPECT_EQ(record.id, 0) << "the program is left unbound";
  EXPECT_EQ(record.instance_size, 0);
  EXPECT_NE(error.find("input layout entry 8 names no global no_such_global"), std::string::npos) << error;
  EXPECT_NE(error.find("segment layout entry 3 names av_track, a 16-bit integer global, not a real one"), std::string::npos)
      << error;
  EXPECT_EQ(rvm::kernel_layouts(&record), nullptr);

  // The voicing test variable must be a token variable with a field 6.
  const rvm::GlobalDecl globals[] = {{"klatt_var", rvm::kCodeCompound, "word", 4, nullptr}};
  rvm::Manifest m = tstk::manifest_k();
  m.globals = globals;
  m.global_count = 1;
  // This declaration names a single global, so a single message can come out.
  rvm::KernelLayoutDecl voice_only{};
  voice_only.segment[rvm::kSegVoicingTest] = {"klatt_var", rvm::kCodeCompound};
  // The failed binding above set the id to 0, so it is filled in again.
  record.id = 0x10010;
  EXPECT_FALSE(rvm::bind_kernel_layouts(m, &record, voice_only, &out, &error));
  // The whole text is compared, which also shows that the messages of the first binding were
  // replaced and not added to.
  EXPECT_EQ(error, "segment layout entry 0 names klatt_var, whose stream has no field 6");
}

// A name two globals answer to binds to the first declared, whether it
// is that global's own name or an alias, as a rule finds it.
TEST(KernelLayouts, ANameTwoGlobalsAnswerToBindsTheFirstDeclared) {
  // An alias list ends with a null pointer.
  static const char* const kAvAlias[] = {"av_track", nullptr};
  static const char* const kFricAlias[] = {"fric_point_time", nullptr};
  const rvm::GlobalDecl globals[] = {
      {"fric_point_time", rvm::kCodeReal, nullptr, 0, nullptr}, {"first_av", rvm::kCodeShort, nullptr, 0, kAvAlias},
      {"av_track", rvm::kCodeShort, nullptr, 0, nullptr},      {"later_fric", rvm::kCodeReal, nullptr, 0, kFricAlias},
      {"af_track", rvm::kCodeShort, nullptr, 0, nullptr},
  };
  rvm::Manifest m = tstk::manifest_k();
  m.globals = globals;
  // The count goes with the array above: with a smaller one the last globals would not be found.
  m.global_count = 5;
  rvm::KernelLayoutDecl decl{};
  decl.segment[rvm::kSegTrackAV] = {"av_track", rvm::kCodeShort};
  decl.segment[rvm::kSegFricTime] = {"fric_point_time", rvm::kCodeReal};
  decl.segment[rvm::kSegTrackAF] = {"af_track", rvm::kCodeShort};
  rvm_lang record{};
  record.id = 0x10011;
  record.instance_size = 1024;
  rvm::KernelLayouts out{};
  std::string error;
  ASSERT_TRUE(rvm::bind_kernel_layouts(m, &record, decl, &out, &error)) << error;
  // first_av is declared before av_track and answers to that name through its alias, so it wins
  // over the global that really has the name.
  EXPECT_EQ(out.segment.entry[rvm::kSegTrackAV], rvm::global_offset(m, "first_av"));
  // Here the order is reversed: the global with the name itself comes first, and the alias of
  // later_fric loses.
  EXPECT_EQ(out.segment.entry[rvm::kSegFricTime], rvm::global_offset(m, "fric_point_time"));
  EXPECT_EQ(out.segment.entry[rvm::kSegTrackAF], rvm::global_offset(m, "af_track"));
  // Without the alias the name is the third global's, which lies elsewhere.
  rvm::GlobalDecl plain[5];
  // The table above is const, so a copy is made to take the alias away.
  std::copy(std::begin(globals), std::end(globals), plain);
  plain[1].aliases = nullptr;
  m.globals = plain;
  EXPECT_NE(rvm::global_offset(m, "av_track"), rvm::global_offset(m, "first_av"));
}

// A copy of a bound record under another id (as Greek runs the Castilian
// program) runs that program's kernels on the same globals, so it takes
// the bound record's layouts once it shares its program; before, it has
// none of its own. The copy lives as long as the process, as the shared
// program's table keeps it, so the case runs in a process of its own.
TEST(KernelLayouts, ACopyThatSharesABoundProgramTakesItsLayouts) {
  pvtest::in_own_process([] {
    tstk::register_programs();
    rvm_lang_bind_all();
    ASSERT_NE(tstk::lang_k.id, 0);
    // The copy is made after the binding, so it already carries the bound program's data. The new
    // id and its own address make it a record of its own.
    static rvm_lang copy = tstk::lang_k;
    copy.id = 0x10011;
    EXPECT_EQ(rvm::kernel_layouts(&copy), nullptr);
    rvm::share_program_manifest(&copy, &tstk::lang_k);
    // The pointers must be equal: both records use one layout object, not two with the same
    // contents.
    EXPECT_EQ(rvm::kernel_layouts(&copy), rvm::kernel_layouts(&tstk::lang_k));
    EXPECT_NE(rvm::kernel_layouts(&copy), nullptr);
    // Asking for the layouts of no language is allowed and gives null.
    EXPECT_EQ(rvm::kernel_layouts(nullptr), nullptr);
  });
}

}  // namespace
