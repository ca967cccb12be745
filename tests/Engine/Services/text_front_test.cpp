// Text elements and the filter front: annotation reading, in-place
// rewriting, cutting at the annotations the engine core acts on, and the
// manual queue.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Services/engine_handle.h"
#include "tests/Engine/Services/engine_spy.h"

using namespace pvcore;

namespace {

// For the entries with digits, length is the offset of the first character after the number:
// "`fa12 " gives 5, the index of the blank. Type 0 means nothing was recognized. Extra is 1 for
// the fa and gfa forms and 0 for fd and gfd, even when no number follows.
TEST(Annotations, AreReadByTheirLeadingLetters) {
  struct Case {
    const char* text;
    int32_t length, type, value, extra;
  } const cases[] = {
      {"`3 x", 2, 13, 0, 0},       {"`00x", 3, 13, 0, 0},     {"`5", 1, 0, 0, 0},
      {"`fa12 ", 5, 19, 12, 1},    {"`fd3", 4, 19, 3, 0},     {"`gfa3 ", 5, 20, 3, 1},
      {"`gfd17", 6, 20, 17, 0},    {"`fa ", 4, 19, 0, 1},     {"`gfd", 4, 20, 0, 0},
      {"`fx", 2, 0, 0, 0},         {"`gx", 2, 0, 0, 0},       {"`v4 ", 3, 16, 4, 0},
      {"`vb120", 6, 7, 120, 0},    {"`vf3", 4, 8, 3, 0},      {"`vs200 ", 6, 11, 200, 0},
      {"`vv90", 5, 12, 90, 0},     {"`vv ", 3, 0, 0, 0},      {"`v", 0, 0, 0, 0},
      {"`vg1", 2, 0, 0, 0},        {"`p1", 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    int32_t length, type, value, extra;
    tf_annotations(c.text, &length, &type, &value, &extra);
    EXPECT_EQ(length, c.length) << c.text;
    EXPECT_EQ(type, c.type) << c.text;
    // The value is compared only for a recognized type, so the table promises nothing about it
    // when type is 0.
    if (c.type != 0) {
      EXPECT_EQ(value, c.value) << c.text;
    }
    EXPECT_EQ(extra, c.extra) << c.text;
  }
  const struct {
    const char* text;
    int32_t type;
  } words[] = {{"`vsfast", 30}, {"`vbhigh", 31}, {"`vflow", 32}};
  for (const auto& w : words) {
    int32_t length, type, value, extra;
    tf_annotations(w.text, &length, &type, &value, &extra);
    EXPECT_EQ(type, w.type);
    EXPECT_EQ(length, 3);
    // For a named value the 32-bit value is not a number but an offset that pvv::at turns into a
    // pointer to a copy of the word. The caller owns that copy and has to free it, and length 3 is
    // where the word starts in the text.
    auto* word = static_cast<char*>(pvv::at(static_cast<pvv::offset_t>(value)));
    EXPECT_STREQ(word, w.text + 3);
    cpp_delete(word);
  }
}

// A handle whose first send is done.
class Front : public spy::HandleTest {
 protected:
  void SetUp() override {
    HandleTest::SetUp();
    // Sending the initial parameters here and dropping what the spy recorded leaves each trace
    // with only what the test itself causes. Otherwise the first add would carry the start-up
    // settings too.
    pv_sendParameters(h_);
    s_->lines.clear();
  }
  // The filter front alone, on a copy of the text.
  std::string front(const char* text, int32_t annotated = 1) {
    // The scan blanks filter annotations inside the buffer it is given, so it needs a writable
    // copy and not the string literal. The return code is kept in rc_ because the function answers
    // with the trace.
    char* copy = dupstr(text);
    rc_ = api_add_text(h_->engine, copy, static_cast<int32_t>(std::strlen(copy)), 0, annotated, 0);
    cpp_delete(copy);
    return drain();
  }
  int32_t rc_ = 0;
};

TEST_F(Front, CutsAtVoiceAndFilterAnnotations) {
  // A cut posts the text before the annotation, then the parsed change, then the annotation as its
  // own message. The remaining text still starts with "`vs200".
  EXPECT_EQ(front("Hello `vs200 world"), "text 1 Hello  | speed 200 | anno `vs200 | text 1 `vs200 world")
      << "the annotation begins the next piece";
  EXPECT_EQ(front("a `v2 b `vv50 c"),
            "text 1 a  | voice 2 | anno `v2 | text 1 `v2 b  | volume 50 | anno `vv50 | text 1 `vv50 c");
  EXPECT_EQ(front("x \\`vs200 y"), "text 1 x \\`vs200 y") << "an escaped backquote is no annotation";
  EXPECT_EQ(front("Hello `vs200 world", 0), "text 0 Hello `vs200 world") << "unannotated text is not read";
  // The message shows type 19, value 4 and extra 1 as read by tf_annotations. The four characters
  // of "`fa4" become four spaces, so the text keeps its length and later offsets stay valid.
  EXPECT_EQ(front("one `fa4 two"), "text 1 one  | filter 19 4 1 0 | text 1      two")
      << "filter switches reach the engine as spaces";
  EXPECT_EQ(front("a `ui\"mark one\" b `aud\"c.wav\" c"),
            "text 1 a  | ui mark one | text 1               b  | aud c.wav | text 1             c");
}

// A named value read out of the text posts its change message and no
// parameter text: the annotation stays in the text, and a second copy
// would reach the rules twice (a name they cannot read spelled twice).
TEST_F(Front, NamedValuesStayInTheTextAndPostNoSecondCopy) {
  EXPECT_EQ(front("`vsfast go"), "speed fast | text 1 `vsfast go");
  EXPECT_EQ(front("a `vbhigh b `vflow c"), "text 1 a  | pitch high | text 1 `vbhigh b  | fluct low | text 1 `vflow c");
  EXPECT_EQ(front("a `vsfast b `vs200 c"), "text 1 a  | speed fast | text 1 `vsfast b  | speed 200 | anno `vs200 | text 1 `vs200 c")
      << "a number still goes with its annotation";
}

TEST_F(Front, GlobalFilterLoadsActivateRegisteredFilters) {
  char description[80];
  // Only number 3 is registered, which is what separates the two cases below: "`gfa3" activates a
  // filter and "`gfa5" finds none. Neither posts a filter message, unlike "`fa4".
  ASSERT_EQ(fm_registerFilter(&s_->filters, description, 3, &hetero_getFilterObject, 0), 0);
  EXPECT_EQ(front("go `gfa3 to transport"), "text 1 go  | text 1       to `[.0trAn.1spcrt]")
      << "the text before the switch is unfiltered";
  EXPECT_EQ(rc_, 0);
  EXPECT_EQ(fm_isActive(&s_->filters, 0, 3), 1) << "loaded and activated";
  EXPECT_EQ(front("go `gfa5 on"), "text 1 go  | text 1       on") << "not registered: still spaces";
}

TEST_F(Front, ASecondByteOfADoubleByteCharacterIsNoBackquote) {
  // Under this language 0xB1 starts a two-byte character and swallows the backquote after it, so
  // nothing is cut. In the next case the letter a is the second byte, and the backquote counts
  // again. The literal is split there because a is a hex digit and would otherwise extend the \xB1
  // escape.
  es_paramFromEngine(&h_->engine->state, kEngLanguage, 0x60000);
  EXPECT_EQ(front("\xB1`vs200 z"), "text 1 \xB1`vs200 z");
  EXPECT_EQ(front("\xB1" "a`vs200 z"), "text 1 \xB1" "a | speed 200 | anno `vs200 | text 1 `vs200 z");
  es_paramFromEngine(&h_->engine->state, kEngLanguage, 0x10000);
  EXPECT_EQ(front("\xB1`vs200 z"), "text 1 \xB1 | speed 200 | anno `vs200 | text 1 `vs200 z");
}

TEST_F(Front, AFailingAddEndsTheScan) {
  // The failing call is still recorded, so the first piece appears in the trace, but neither the
  // speed change nor any later piece follows it.
  s_->failAt = 0;
  s_->failCode = -16;
  EXPECT_EQ(front("a `vs200 b `vv1 c"), "text 1 a ");
  EXPECT_EQ(rc_, -16);
}

TEST(ProcessAnnotations, TrackAndRewriteInPlace) {
  spy::install();
  eo_handle* h = eo_newEx(0x10000);
  ASSERT_NE(h, nullptr);
  voice_record voice = h->voice, second = h->voice;
  int32_t params[kEnvParams], params2[kEnvParams];
  std::memcpy(params, h->params, sizeof params);
  std::memcpy(params2, h->params, sizeof params2);
  char text[] = "`da1 `pp1 `ty0 `ts3 `ts9 `vg1 `vh250 `vr5 `vy7 `vf-3 `vb70 `vs300 `vv5 `l1.1 rest";
  et_processAnnotations(h->datasets, &voice, params, &second, params2, 0, text);
  // Of the two values clamped here only the speed is rewritten: "`vs300" becomes "`vs250", while
  // "`vh250" stays as written although the record holds 100.
  EXPECT_STREQ(text, "`da1 `pp1 `ty0 `ts3 `ts9 `vg1 `vh250 `vr5 `vy7 `vf-3 `vb70 `vs250 `vv5 `l1.1 rest");
  EXPECT_EQ(params[3], 1);
  EXPECT_EQ(params[11], 1);
  EXPECT_EQ(params[10], 0);
  EXPECT_EQ(params[2], 3) << "9 is outside the range";
  // "`l1.1" packs the first number into the high half and the second into the low half, giving
  // 0x10001.
  EXPECT_EQ(params[9], 0x10001) << "a language with a standard-voice section";
  EXPECT_EQ(params2[9], 0x10001);
  EXPECT_EQ(voice.params[kVoiceGender], 1);
  EXPECT_EQ(voice.params[kVoiceHeadSize], 100) << "clamped";
  EXPECT_EQ(voice.params[kVoiceRoughness], 5);
  EXPECT_EQ(voice.params[kVoiceBreathiness], 7);
  EXPECT_EQ(voice.params[kVoiceFluctuation], h->voice.params[kVoiceFluctuation]) << "negative: left";
  EXPECT_EQ(voice.params[kVoicePitch], 70);
  EXPECT_EQ(voice.params[kVoiceSpeed], 250);
  EXPECT_EQ(voice.realSpeed, 1297);
  EXPECT_EQ(second.params[kVoiceSpeed], 250);
  EXPECT_EQ(second.params[kVoiceVolume], 5);

  // Real-world units are written back in engine units, never longer.
  voice_record rw = h->voice;
  // Each number shrinks or keeps its width, so the rest of the text moves left within the same
  // buffer: 200 becomes 58, 41 becomes 7 and 1000 becomes 2. The last speed, 9, lies below the
  // lowest real speed of 70 and ends as 0, which is what the record keeps.
  char speed[] = "`vs200 words `vb41 `vv1000x `vs9";
  et_processAnnotations(h->datasets, &rw, params, nullptr, nullptr, 1, speed);
  EXPECT_STREQ(speed, "`vs58 words `vb7 `vv2x `vs0");
  EXPECT_EQ(rw.params[kVoiceSpeed], 0);
  EXPECT_EQ(rw.params[kVoicePitch], 7);
  char grow[] = "`vs9 end";
  et_processAnnotations(h->datasets, &rw, params, nullptr, nullptr, 1, grow);
  EXPECT_STREQ(grow, "`vs0 end");
  // A lone backquote at the very end has no letters to read and must come through unchanged.
  char nines[] = "`vb5`";
  et_processAnnotations(h->datasets, &rw, params, nullptr, nullptr, 0, nines);
  EXPECT_STREQ(nines, "`vb5`");
  char wide[] = "`vv7 `vb1 z";
  et_processAnnotations(h->datasets, &rw, params, nullptr, nullptr, 1, wide);
  EXPECT_STREQ(wide, "`vv0 `vb0 z");
  es_delete(h);
}

// A voice number is recorded in both parameter sets, so that a later
// language switch looks up that voice; without a dataset record the voice
// itself is left to the rules, which read the annotation kept in the text.
// Numbers outside 1..8 change nothing.
TEST(ProcessAnnotations, AVoiceNumberIsRecorded) {
  spy::install();
  eo_handle* h = eo_newEx(0x10000);
  ASSERT_NE(h, nullptr);
  // The starting voice has to differ from 2, or the checks below could not tell a recorded number
  // from an untouched one.
  ASSERT_EQ(h->params[17], 1);
  voice_record voice = h->voice, second = h->voice;
  int32_t params[kEnvParams], params2[kEnvParams];
  std::memcpy(params, h->params, sizeof params);
  std::memcpy(params2, h->params, sizeof params2);
  char text[] = "`v2 a `v9 b `v0 c";
  // The 9 and the 0 come after the 2, so the 2 survives only if numbers outside the range are
  // ignored and not stored or clamped.
  et_processAnnotations(h->datasets, &voice, params, &second, params2, 0, text);
  EXPECT_STREQ(text, "`v2 a `v9 b `v0 c");
  EXPECT_EQ(params[17], 2);
  EXPECT_EQ(params2[17], 2);
  EXPECT_EQ(std::memcmp(&voice, &h->voice, sizeof voice), 0);
  EXPECT_EQ(std::memcmp(&second, &h->voice, sizeof second), 0);
  es_delete(h);
}

TEST_F(Front, RealWorldSpeedIsSentInEngineUnits) {
  // Parameter 8 makes voice numbers count as real-world units, and parameter 1 has annotations
  // read, which shows as "text 1" instead of "text 0".
  pv_setParam(h_, 8, 1);
  pv_setParam(h_, 1, 1);
  EXPECT_EQ(et_addText(h_, "go `vs200 now"), 1);
  EXPECT_EQ(drain(), "text 1 go  | speed 58 | anno `vs58 | text 1 `vs58 now");
  EXPECT_EQ(h_->voice.params[kVoiceSpeed], 58);
  // The current and the last sent voice both hold 58, so pv_sendParameters finds no difference to
  // post.
  EXPECT_EQ(h_->sentVoice.params[kVoiceSpeed], 58) << "the engine hears it from the text";
  EXPECT_EQ(pv_sendParameters(h_), 1);
  EXPECT_EQ(drain(), "") << "so it is not sent again";
}

TEST_F(Front, AddTextSkipsAByteOrderMarkAndSendsChangesFirst) {
  pv_setParam(h_, 2, 1);
  EXPECT_EQ(et_addText(h_, "\xEF\xBB\xBFplain"), 1);
  EXPECT_EQ(drain(), "anno `ts1 | rom 0 1 | text 0 \xEF\xBB\xBFplain") << "unannotated text keeps its mark";
  pv_setParam(h_, 1, 1);
  EXPECT_EQ(et_addText(h_, "\xEF\xBB\xBFmarked"), 1);
  EXPECT_EQ(drain(), "text 1 marked");
  EXPECT_EQ(et_addText(h_, ""), 1);
  // A mark with nothing behind it is skipped first and then treated like empty text: accepted,
  // with no message.
  EXPECT_EQ(et_addText(h_, "\xEF\xBB\xBF"), 1);
  EXPECT_EQ(drain(), "") << "nothing left to say";
  EXPECT_EQ(et_addText(nullptr, "x"), 0);
  s_->failAt = 0;
  s_->failCode = -14;
  // The result is 1 even though the engine refuses the text, so a caller cannot detect that
  // failure from the return value.
  EXPECT_EQ(et_addText(h_, "counts as accepted"), 1);
}

TEST_F(Front, ManualQueueKeepsOrderAndEachTextsParameters) {
  // With parameter 0 set, added text and indexes wait in the handle's queue until et_synthesize
  // sends them.
  pv_setParam(h_, 0, 1);
  pv_setParam(h_, 2, 1);
  EXPECT_EQ(et_addText(h_, "first"), 1);
  EXPECT_EQ(et_insertIndex(h_, 7), 1);
  pv_setParam(h_, 2, 2);
  vc_setVoiceParam(h_, 0, kVoiceSpeed, 60);
  EXPECT_EQ(et_addText(h_, "second"), 1);
  EXPECT_EQ(drain(), "") << "queued";
  // The queue goes out between a block and an unblock, so the engine starts on it only once it is
  // complete. Each text is preceded by just the settings that changed since the one before it:
  // `ts1 for the first, `ts2 and speed 60 for the second.
  EXPECT_EQ(et_synthesize(h_), 1);
  EXPECT_EQ(drain(),
            "block | anno `ts1 | rom 0 1 | text 0 first | index 7 | anno `ts2 | rom 0 2 | speed 60 | anno `vs60 | "
            "text 0 second | unblock | synthesize");
  EXPECT_EQ(h_->queueHead, nullptr);
  // A failing element discards the rest.
  et_addText(h_, "a");
  et_addText(h_, "b");
  // Positions count from 0 and the block takes the first, so text a is the one that fails. Text b
  // is never sent and synthesize is skipped, but the unblock still goes out, since the engine
  // would otherwise stay held.
  s_->failAt = 1;
  s_->failCode = -3;
  EXPECT_EQ(et_synthesize(h_), 0);
  EXPECT_EQ(drain(), "block | text 0 a | unblock");
  EXPECT_EQ(h_->queueHead, nullptr);
  EXPECT_EQ(h_->status & 0x80u, 0x80u);
  // A clear empties the queue.
  et_addText(h_, "c");
  EXPECT_EQ(eo_clearInput(h_), 1);
  EXPECT_EQ(h_->queueHead, nullptr);
}

TEST_F(Front, WideTextConvertsOnlyMarkup) {
  pv_setParam(h_, 9, 0x10001);
  h_->params[9] = 0x10800;  // a UCS-2 dialect
  const uint16_t plain[] = {'h', 'i', 0};
  EXPECT_EQ(et_addText(h_, reinterpret_cast<const char*>(plain)), 1);
  EXPECT_EQ(drain(), "") << "plain wide text goes to the romanizer, which yields nothing";
  // The units are 16 bits wide and end with a zero unit. Markup is converted to UTF-8: 0xE9
  // becomes C3 A9 and 0x20AC becomes E2 82 AC.
  const uint16_t xml[] = {'<', 's', 'p', 'e', 'a', 'k', '>', 0xE9, 0x20AC, 0};
  EXPECT_EQ(et_addText(h_, reinterpret_cast<const char*>(xml)), 1);
  EXPECT_NE(drain().find("text 0 <speak>\xC3\xA9\xE2\x82\xAC"), std::string::npos);
}

}  // namespace
