// Parameter state: change messages, annotations and their order, the
// current-state text and the choice of the initial language.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Services/param_state.h"
#include "tests/Engine/Services/engine_spy.h"

namespace {

// Joins a parameter state to a spy that logs each post as a line of text. Tests compare the joined
// log, so both the wording and the order of posts count.
class ParamState : public ::testing::Test {
 protected:
  void SetUp() override {
    tst::register_programs();
    ASSERT_EQ(es_ctor(&state_), 1);
    spy_ = new spy::Spy(nullptr, &state_, 0);
  }
  void TearDown() override {
    // The spy was given the address of the state, so it goes first.
    delete spy_;
    es_dtor(&state_);
    // This table is shared by all spies; entries left in it would make languages fail in later
    // tests.
    spy::Spy::failing().clear();
  }
  // Clears the log before the call, so the text returned belongs to this change alone. The answer
  // code goes to rc_, while stored values carry over from one call to the next.
  std::string after(int32_t kind, int32_t number, int32_t value, int32_t extra = 0) {
    spy_->lines.clear();
    rc_ = es_setParam(&state_, kind, number, value, spy_, extra);
    return spy_->joined();
  }
  es_state state_{};
  spy::Spy* spy_ = nullptr;
  int32_t rc_ = 0;
};

TEST_F(ParamState, EachParameterPostsItsMessageAndAnnotationInOrder) {
  // Kind and number together choose the parameter: number 13 is the `pp annotation under kind 0
  // and emphasis under kind 1. A language packs its two parts into 16 bits each, so 0x30001 is
  // posted as 3.1.
  struct Case {
    int32_t kind, number, value;
    const char* posted;
  } const cases[] = {
      {0, 0, 3, "anno `ts3 | rom 0 3"},
      {0, 1, 1, "anno `ty1"},
      {0, 2, 0x30001, "language 3.1"},
      {0, 3, 1, "rom 3 1 | anno `da1"},
      {0, 4, 1, "phonidx 1"},
      {1, 5, 1, "anno `vg1"},
      {1, 6, 70, "anno `vh70"},
      {1, 7, 64, "pitch 64 | anno `vb64"},
      {1, 8, 30, "fluct 30 | anno `vf30"},
      {1, 9, 3, "anno `vr3"},
      {1, 10, 40, "anno `vy40"},
      {1, 11, 50, "speed 50 | anno `vs50"},
      {1, 12, 90, "volume 90 | anno `vv90"},
      {1, 13, 0, "emphasis"},
      {0, 13, 1, "anno `pp1"},
      {0, 14, 7, "rom 14 7"},
      {0, 15, 2, "rom 15 2"},
      {0, 16, 3, "voice 3 | anno `v3"},
      {0, 19, 4, "filter 19 4 0 0"},
      {0, 21, 1, "wide 1"},
      {0, 22, 2, "pauses 2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(after(c.kind, c.number, c.value), c.posted) << c.kind << "/" << c.number;
    EXPECT_EQ(rc_, 0);
  }
  EXPECT_EQ(state_.values[16], 3) << "the voice preset is stored at once";
  EXPECT_EQ(state_.values[14], 7) << "so is romanizer parameter 14";
  // Posting speed 50 does not store it. The value changes when the engine reports it through
  // es_paramFromEngine.
  EXPECT_EQ(state_.values[11], 0) << "the others follow the engine";
}

TEST_F(ParamState, RefusedValuesPostNothing) {
  // Holds two sorts of refusal: values out of range, such as 4 for number 0 where 3 passes, and
  // pairs that do not exist, such as number 4 under kind 1. Both answer -6.
  struct Case {
    int32_t kind, number, value;
  } const cases[] = {{0, 0, 4}, {0, 1, 2}, {0, 3, -1}, {0, 4, 2}, {1, 5, 2}, {0, 21, 2},
                     {0, 22, 3}, {0, 5, 0}, {0, 17, 0}, {1, 4, 0}, {1, 14, 0}, {2, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(after(c.kind, c.number, c.value), "") << c.kind << "/" << c.number;
    EXPECT_EQ(rc_, -6);
  }
  for (const int32_t preset : {0, 9}) {
    EXPECT_EQ(after(0, 16, preset), "") << "preset " << preset << " names no voice and does nothing";
    EXPECT_EQ(rc_, 0);
  }
  EXPECT_EQ(state_.values[16], 0);
  ASSERT_EQ(after(0, 16, 2), "voice 2 | anno `v2");
  EXPECT_EQ(after(0, 16, 0), "");
  EXPECT_EQ(state_.values[16], 2) << "a preset 0 leaves the voice in force";
}

TEST_F(ParamState, AFailedChangeMessagePostsNoAnnotation) {
  // Position, counted from 0, of the post that is to fail with failCode; it is set afresh for each
  // case. The failing post is logged too, so "speed 50" without its annotation shows that the
  // sequence ended there.
  spy_->failAt = 0;
  spy_->failCode = -16;
  EXPECT_EQ(after(1, 11, 50), "speed 50");
  EXPECT_EQ(rc_, -16);
  spy_->failAt = 0;
  EXPECT_EQ(after(1, 12, 50), "volume 50");
  EXPECT_EQ(rc_, -16);
  spy_->failAt = 0;
  EXPECT_EQ(after(0, 16, 2), "voice 2");
  EXPECT_EQ(state_.values[16], 0) << "not stored when the change failed";
  spy_->failAt = 0;  // the annotation's code is what text mode answers
  // Number 0 posts its annotation first and does not stop when that fails: the romanizer message
  // still follows, and the annotation's code is returned.
  EXPECT_EQ(after(0, 0, 1), "anno `ts1 | rom 0 1");
  EXPECT_EQ(rc_, -16);
  spy_->failAt = 1;
  EXPECT_EQ(after(0, 0, 1), "anno `ts1 | rom 0 1");
  EXPECT_EQ(rc_, 0) << "the romanizer's code is ignored";
}

TEST_F(ParamState, TextFormsCarryTheWordAndLeaveTheCallersText) {
  char* word = dupstr("fast");
  // The word travels as a 32-bit reference in the value argument. Numbers 30, 31 and 32 are the
  // word forms of speed, pitch and fluct, which take plain numbers as 11, 7 and 8.
  EXPECT_EQ(after(1, 30, static_cast<int32_t>(pvv::ref(word))), "speed fast | anno `vsfast");
  EXPECT_EQ(after(1, 31, static_cast<int32_t>(pvv::ref(word))), "pitch fast | anno `vbfast");
  EXPECT_EQ(after(1, 32, static_cast<int32_t>(pvv::ref(word))), "fluct fast | anno `vffast");
  EXPECT_STREQ(word, "fast");
  const auto ref = static_cast<int32_t>(pvv::ref(word));
  spy_->lines.clear();
  EXPECT_EQ(es_changeNamedValue(30, ref, spy_), 0);
  EXPECT_EQ(es_changeNamedValue(32, ref, spy_), 0);
  EXPECT_EQ(spy_->joined(), "speed fast | fluct fast") << "the change message alone";
  spy_->lines.clear();
  // Number 11 takes a numeric value and is refused with -6; a missing receiver gives -3. Neither
  // posts anything.
  EXPECT_EQ(es_changeNamedValue(11, ref, spy_), -6);
  EXPECT_EQ(es_changeNamedValue(30, ref, nullptr), -3);
  EXPECT_EQ(spy_->joined(), "");
  EXPECT_STREQ(word, "fast");
  cpp_delete(word);
}

TEST_F(ParamState, FilterLoadAndUnloadUseTheFilterManager) {
  char description[80];
  ASSERT_EQ(fm_registerFilter(&spy_->filters, description, 19, &hetero_getFilterObject, 0), 0);
  // For number 20 the value names the filter and the extra argument chooses between loading (1)
  // and unloading (0). The manager does the work directly, so the log stays empty.
  EXPECT_EQ(after(0, 20, 19, 1), "");
  EXPECT_EQ(rc_, 0);
  EXPECT_EQ(fm_isActive(&spy_->filters, 0, 19), 1);
  spy_->language = 0;
  EXPECT_EQ(after(0, 20, 19, 0), "");
  EXPECT_EQ(spy_->filters.loadedCount, 0) << "unloading deletes it";
  EXPECT_EQ(after(0, 20, 3, 1), "") << "no such filter: nothing made";
  EXPECT_EQ(rc_, 0);
}

TEST_F(ParamState, GetParamReadsTheEngineAndVoiceNumbers) {
  es_paramFromEngine(&state_, 11, 77);
  es_paramFromEngine(&state_, 5, 1);
  es_paramFromEngine(&state_, 13, 1);
  int32_t out = 5;
  EXPECT_EQ(es_getParam(&state_, 1, 11, &out), 0);
  EXPECT_EQ(out, 77);
  EXPECT_EQ(es_getParam(&state_, 1, 5, &out), 0);
  EXPECT_EQ(out, 1) << "kind 1 number 5 is the gender";
  EXPECT_EQ(es_getParam(&state_, 0, 13, &out), 0);
  EXPECT_EQ(out, 1);
  EXPECT_EQ(es_getParam(&state_, 0, 5, &out), -6);
  // A refused number still overwrites the output, here 1 with -1, so a caller cannot count on
  // keeping its earlier value.
  EXPECT_EQ(out, -1);
  EXPECT_EQ(es_getParam(&state_, 0, 19, &out), -6);
  EXPECT_EQ(es_getParam(&state_, 0, 0, nullptr), -3);
}

struct Written {
  std::string text;
  int32_t phonemes = -1;
  // The call, counted from 0, that answers -3. With -1 no call matches and all succeed.
  int failOn = -1;
  int calls = 0;
};

int32_t write_text(void* w, const char* text) {
  auto* out = static_cast<Written*>(w);
  // The bar is added before every piece once there is text, so an empty piece shows up as two bars
  // in a row.
  out->text += std::string(out->text.empty() ? "" : "|") + text;
  // The text is appended before the failure is reported, so the piece that failed is part of the
  // record.
  return out->calls++ == out->failOn ? -3 : 0;
}

int32_t want_phonemes(void* w, int32_t flag) {
  static_cast<Written*>(w)->phonemes = flag;
  return 0;
}

TEST(CurrentState, IsWrittenInAscendingOrderWithThePhonemeCommandLast) {
  int32_t values[kEngineParamValues] = {};
  values[0] = 2;
  values[1] = 1;
  values[3] = 1;
  values[4] = 1;
  // Each value is ten times its index, so a swapped entry would show: index 7 must appear as `vb70
  // and index 12 as `vv120.
  for (int i = 5; i <= 12; ++i) values[i] = i * 10;
  values[13] = 1;
  // Preset 0 is written as `v1.
  values[16] = 0;
  Written w;
  const es_wrapper_ops ops{&w, &write_text, &want_phonemes};
  EXPECT_EQ(es_setCurrentState(values, ops, 1), 1);
  EXPECT_EQ(w.text, "`ts2|`ty1|`da1|`vg50|`vh60|`vb70|`vf80|`vr90|`vy100|`vs110|`vv120|`pp1|`v1|`espr0 `esp1");
  EXPECT_EQ(w.phonemes, 1);
  Written plain;
  // Swaps the closing pair: 0 gives `espr0 `esp1, and 1 gives `espr1 `esp0.
  values[20] = 1;
  values[16] = 9;
  EXPECT_EQ(es_setCurrentState(values, {&plain, &write_text, &want_phonemes}, 1), 1);
  EXPECT_NE(plain.text.find("`pp1||`espr1 `esp0"), std::string::npos) << "a preset above 8 writes an empty text";
  Written novoice;
  EXPECT_EQ(es_setCurrentState(values, {&novoice, &write_text, &want_phonemes}, 0), 1);
  EXPECT_EQ(novoice.text.find("`v1"), std::string::npos);
  Written failing;
  failing.failOn = 1;
  EXPECT_EQ(es_setCurrentState(values, {&failing, &write_text, &want_phonemes}, 1), 0);
  EXPECT_EQ(failing.text, "`ts2|`ty1") << "stops at the first failure";
  EXPECT_EQ(es_paramToEngine(values, 2, {&failing, &write_text, &want_phonemes}), 1) << "nothing to write";
}

TEST_F(ParamState, AFailingDialectFallsBackInAscendingKeyOrder) {
  // The test languages have the sections 1.0 and 1.1.
  spy::Spy::failing()[0x30000] = -14;
  // Both the requested 3.0 and the first fallback 1.0 now fail, so 1.1 is the one that ends up in
  // force and is read back as parameter 2.
  spy::Spy::failing()[0x10000] = -14;
  EXPECT_EQ(es_setInitialState(&state_, spy_, 0x30000), 0);
  EXPECT_EQ(spy_->joined(), "init 3.0 | init 1.0 | init 1.1");
  ASSERT_NE(state_.language, nullptr);
  EXPECT_EQ(state_.language->packed, 0x10001u);
  int32_t language = 0;
  es_getParam(&state_, 0, 2, &language);
  EXPECT_EQ(language, 0x10001);

  spy_->lines.clear();
  spy::Spy::failing()[0x10001] = -15;
  spy::Spy::failing()[0x20000] = -14;
  spy::Spy::failing()[0xA0000] = -19;
  // Language 1.0 still fails from the first half. The requested 2.0 is tried first and not again
  // when the ascending walk passes its place, and the answer is the code of the last attempt, -19.
  EXPECT_EQ(es_setInitialState(&state_, spy_, 0x20000), -19);
  EXPECT_EQ(spy_->joined(), "init 2.0 | init 1.0 | init 1.1 | init 10.0") << "each once, up to 10.0";

  spy_->lines.clear();
  spy::Spy::failing().clear();
  EXPECT_EQ(es_setInitialState(&state_, spy_, 0), 0);
  EXPECT_EQ(spy_->joined(), "init 1.0") << "no request: the section that sorts first";
}

}  // namespace
