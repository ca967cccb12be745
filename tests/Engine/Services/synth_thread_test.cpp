// The synthesis thread on the main road, inline on the caller's thread,
// over the test module: language start and change, stop, the shared
// objects, index marks, error posting, output targets, the flush of the
// remaining text and the engine-data cache.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Services/filters.h"
#include "Engine/Services/param_state.h"
#include "Engine/Services/pcm_cvt.h"
#include "Engine/Services/romanizer.h"
#include "Engine/Services/sound.h"
#include "tests/Engine/Services/romanizer_fixture.h"
#include "tests/Engine/Services/synth_fixture.h"

namespace {

using synth::Instance;
using synth::Module;

// Builds a tag from a packed id and has its text filled in; 0x10000, for example, reads "1.0".
lang_id tag_of(uint32_t id) {
  lang_id tag{};
  tag.packed = id;
  lang_setString(&tag);
  return tag;
}

// Stands in for a program entry point that fails: 94 is also what the fixture's process_entry
// answers without a link. Module's TearDown puts the original entries back.
int32_t failing_entry(void*) { return 94; }

TEST_F(Instance, StartsWithTheDefaultCommandAndFailsWithoutAnEngine) {
  EXPECT_EQ(t_->tag.packed, 0x10000u);
  EXPECT_STREQ(t_->tag.text, "1.0");
  EXPECT_EQ(t_->callbackFlags, 0x3F) << "no CallbackFlag key";
  EXPECT_EQ(t_->oldEngine, 1);
  // No program serves this id. The failed start also takes down the engine that was running and
  // clears the tag, so the second stl_initialize starts from nothing.
  const lang_id none = tag_of(0x50000);
  EXPECT_EQ(stl_initialize(t_, &none), -14);
  EXPECT_EQ(t_->wrapper, nullptr);
  EXPECT_EQ(t_->tag.packed, 0u);
  const lang_id again = tag_of(0x10000);
  EXPECT_EQ(stl_initialize(t_, &again), 0);
  EXPECT_NE(t_->wrapper, nullptr);
}

TEST_F(Instance, ALanguageMessageForTheSameDialectKeepsTheEngine) {
  inline_road();
  EngineWrapper* before = t_->wrapper;
  // Differs from the running 0x10000 only in the bit 0x800. The tag takes the new value while the
  // wrapper pointer stays the same, so no engine is restarted.
  const lang_id wide = tag_of(0x10800);
  ASSERT_EQ(t_->changeLanguage(&wide), 0);
  EXPECT_EQ(t_->wrapper, before);
  EXPECT_EQ(t_->tag.packed, 0x10800u);
  EXPECT_EQ(t_->outstanding, 0);
  EXPECT_EQ(e_->app.posted.load(), 1);
}

TEST_F(Instance, DialectThreePicksTheFirstInstalledOneOrKeepsThePrevious) {
  inline_road();
  // A tag ending in 3 asks for whichever dialect is installed: 0x10003 is rewritten to 0x10000,
  // its text included. When nothing is found the call answers 0 and leaves the tag as it was.
  lang_id first = tag_of(0x10003);
  EXPECT_EQ(stw_checkLanguage(t_, &first), 1);
  EXPECT_EQ(first.packed, 0x10000u);
  EXPECT_STREQ(first.text, "1.0");
  lang_id none = tag_of(0x50003);
  EXPECT_EQ(stw_checkLanguage(t_, &none), 0);
  EXPECT_EQ(none.packed, 0x50003u);

  // Not installed: the language in force is started again.
  ASSERT_EQ(t_->changeLanguage(&none), 0);
  EXPECT_EQ(t_->tag.packed, 0x10000u);
  EXPECT_NE(t_->wrapper, nullptr);
  EXPECT_EQ(t_->outstanding, 0);
  EXPECT_EQ(codes(), "") << "the engine started fine";
}

TEST_F(Instance, AStopLeavesNothingOutstanding) {
  inline_road();
  ASSERT_EQ(t_->insertIndex(3), 0);
  // Set by hand so that the second mark has text to wait for and lands in the delayed list. The
  // first mark had nothing before it and was not held back.
  t_->pending = 12;
  ASSERT_EQ(t_->insertIndex(4), 0);
  EXPECT_EQ(t_->busy, 1);
  EXPECT_FALSE(el_isEmpty(&t_->delayed));
  ASSERT_EQ(t_->stop(), 0);
  EXPECT_EQ(e_->app.posted.load(), 0);
  EXPECT_EQ(e_->app.synchronized.load(), 0);
  EXPECT_EQ(t_->busy, 0);
  EXPECT_EQ(t_->outstanding, 0);
  EXPECT_EQ(t_->pending, 0);
  EXPECT_TRUE(el_isEmpty(&t_->delayed));
  // With the work thrown away there is nothing left to complete, which synchronize answers with 4.
  EXPECT_EQ(t_->synchronize(), 4);
}

// Based on Module rather than Instance, whose SetUp would keep a third thread alive: the live
// count would be off and the shared objects would outlast both engines here.
TEST_F(Module, TheLastThreadTakesTheSharedObjectsWithIt) {
  EngineInstance* a = nullptr;
  ASSERT_EQ(api_new(&a, 0x10000), 0);
  EngineInstance* b = nullptr;
  ASSERT_EQ(api_new(&b, 0x10000), 0);
  EXPECT_EQ(st_liveThreads(), 2);
  EXPECT_NE(st_soundManager(), nullptr);
  EXPECT_NE(st_phonemes(), nullptr);
  api_delete(a);
  // One thread is still alive, so the shared objects must survive the first deletion.
  EXPECT_NE(st_soundManager(), nullptr);
  api_delete(b);
  EXPECT_EQ(st_liveThreads(), 0);
  EXPECT_EQ(st_soundManager(), nullptr);
  EXPECT_EQ(st_phonemes(), nullptr);
  ASSERT_EQ(api_new(&a, 0x10000), 0);
  EXPECT_NE(st_soundManager(), nullptr) << "made again";
  EXPECT_NE(st_phonemes(), nullptr);
  // The phonemes are read when first asked for, and again once made again.
  lang_id* language = lang_fromId(0x10000);
  // 68 is a phoneme of this language and 69 is not; an unknown one gives 0. The lookup needs the
  // language object, which the test owns and deletes itself.
  EXPECT_NE(ph_getPhoneme(st_phonemes(), language, 68), 0u);
  EXPECT_EQ(ph_getPhoneme(st_phonemes(), language, 69), 0u);
  api_delete(a);
  EXPECT_EQ(st_phonemes(), nullptr);
  ASSERT_EQ(api_new(&a, 0x10000), 0);
  // The earlier phoneme object went with its last thread, so this answer has to come from a fresh
  // read.
  EXPECT_NE(ph_getPhoneme(st_phonemes(), language, 68), 0u);
  lang_delete(language);
  api_delete(a);
}

TEST_F(Instance, IndexMarksWaitForTheTextBeforeThem) {
  inline_road();
  // Before any text: at once.
  ASSERT_EQ(t_->insertIndex(1), 0);
  EXPECT_EQ(codes(), "0");
  EXPECT_EQ(events_[0].data, 1u);
  // After 12 pending characters with the previous mark at 5: queued with lead 7.
  t_->pending = 12;
  t_->lastMark = 5;
  // The lead is the distance from the previous mark, 12 - 5 = 7, and not from the start of the
  // text. lastMark then moves to 12, so the next mark at the same place gets lead 0.
  ASSERT_EQ(t_->insertIndex(2), 0);
  ASSERT_FALSE(el_isEmpty(&t_->delayed));
  EXPECT_EQ(iq_lead(el_head(&t_->delayed)->data), 7u);
  EXPECT_EQ(t_->lastMark, 12);
  // A second mark at the same place: lead 0 behind it.
  ASSERT_EQ(t_->insertIndex(3), 0);
  EXPECT_EQ(t_->delayed.total, 7);
  // Consuming 6 of the 12 characters brings both pending and lastMark down to 6 and leaves the
  // first mark one character short of its 7.
  stb_wordCallback(t_, 6);
  EXPECT_EQ(codes(), "0") << "one character short";
  EXPECT_EQ(t_->pending, 6);
  EXPECT_EQ(t_->lastMark, 6);
  // The seventh character releases the first mark, and the one behind it, with lead 0, follows in
  // the same call.
  stb_wordCallback(t_, 1);
  EXPECT_EQ(codes(), "0 0 0") << "both fire once their text is consumed";
  EXPECT_EQ(events_[1].data, 2u);
  EXPECT_EQ(events_[2].data, 3u);
  EXPECT_TRUE(el_isEmpty(&t_->delayed));
  EXPECT_EQ(t_->indexStore.usedCount, 0) << "records go after arrival";
  EXPECT_EQ(t_->outstanding, 0);
}

// Engine parameters that change the thread itself: a voice preset is
// recorded (one above 8 changes nothing), and the wide-band switch is
// taken; each takes its message off the outstanding work.
TEST_F(Instance, VoicePresetAndWideBandReachTheThread) {
  inline_road();
  int32_t voice = -1;
  ASSERT_EQ(api_set_param(e_, kParamKindEngine, kEngVoicePreset, 3), 0);
  ASSERT_EQ(api_get_param(e_, kParamKindEngine, kEngVoicePreset, &voice), 0);
  EXPECT_EQ(voice, 3);
  // A preset out of range is still answered with 0, so reading the value back is what shows that
  // it was ignored. The wide-band switch differs: a value of 2 is refused with -6.
  ASSERT_EQ(api_set_param(e_, kParamKindEngine, kEngVoicePreset, 9), 0);
  ASSERT_EQ(api_get_param(e_, kParamKindEngine, kEngVoicePreset, &voice), 0);
  EXPECT_EQ(voice, 3);
  ASSERT_EQ(api_set_param(e_, kParamKindEngine, kEngWideband, 1), 0);
  EXPECT_EQ(t_->wideband, 1);
  ASSERT_EQ(api_set_param(e_, kParamKindEngine, kEngWideband, 0), 0);
  EXPECT_EQ(t_->wideband, 0);
  EXPECT_EQ(api_set_param(e_, kParamKindEngine, kEngWideband, 2), -6);
  EXPECT_EQ(t_->outstanding, 0);
  EXPECT_EQ(codes(), "");
}

// A filter of the thread's own dialect that marks every text it rewrites.
class MarkingFilter : public TextFilter {
 public:
  // The text handed out lives in output_, so it holds until the next rewrite or the end of the
  // filter; a caller that needs it longer must copy it.
  int32_t filterText(const char* text, const char** out, int32_t force) override {
    // An inactive filter still works when forced. A null result with return value 0 means that
    // nothing was rewritten, not that the filter failed.
    if (text == nullptr || (active == 0 && force == 0)) {
      *out = nullptr;
      return 0;
    }
    output_ = std::string("[") + text + "]";
    *out = output_.c_str();
    return 0;
  }
  uint32_t getFilterLanguage() override { return 0x10000; }

 private:
  std::string output_;
};

// Creates a filter for requests 1 and 7. For other requests it answers 0 as well, with a null
// object, so the caller has to look at the pointer.
int32_t marking_factory(int32_t request, void** out) {
  *out = request == 1 || request == 7 ? new MarkingFilter() : nullptr;
  return 0;
}

// The filter switch of the engine parameters loads and activates a filter
// of the thread's dialect, and switched off, deactivates and deletes it;
// an id nothing registered loads nothing.
TEST_F(Instance, TheFilterSwitchLoadsAndDropsTheDialectsFilter) {
  inline_road();
  char description[80] = "marking";
  ASSERT_EQ(fm_registerFilter(t_->filters, description, 4, &marking_factory, 0), 0);
  ASSERT_EQ(api_set_param(e_, kParamKindEngine, kEngFilterChange, 4, 1), 0);
  ASSERT_NE(t_->currentFilter, nullptr);
  EXPECT_EQ(fm_isActive(t_->filters, 0x10000, 4), 1);
  EXPECT_STREQ(t_->filterText("to go"), "[to go]");
  ASSERT_EQ(api_set_param(e_, kParamKindEngine, kEngFilterChange, 4, 0), 0);
  EXPECT_EQ(t_->currentFilter, nullptr);
  EXPECT_EQ(t_->filters->loadedCount, 0);
  // With no filter loaded the text comes back unchanged rather than as null.
  EXPECT_STREQ(t_->filterText("to go"), "to go");
  // The call succeeds for an unregistered id too; the null filter and the loaded count of 0 are
  // what show that nothing happened.
  ASSERT_EQ(api_set_param(e_, kParamKindEngine, kEngFilterChange, 5, 1), 0);
  EXPECT_EQ(t_->currentFilter, nullptr);
  EXPECT_EQ(t_->filters->loadedCount, 0);
  EXPECT_EQ(t_->outstanding, 0);
  EXPECT_EQ(codes(), "");
}

// String and audio marks are index marks that carry a text: the owner
// gets its own copy of it when the mark is reached.
TEST_F(Instance, StringAndAudioMarksHandTheirTextToTheOwner) {
  inline_road();
  ASSERT_EQ(t_->insertStringIndex("here"), 0);
  ASSERT_EQ(t_->insertAudioIndex("chime.wav"), 0);
  ASSERT_EQ(codes(), "13 14");
  // The event data is a 32-bit value and not a pointer; pvv::at turns it into an address.
  EXPECT_STREQ(static_cast<const char*>(pvv::at(events_[0].data)), "here");
  EXPECT_STREQ(static_cast<const char*>(pvv::at(events_[1].data)), "chime.wav");
  // The copies belong to the receiver, which must delete them itself.
  for (const synth::Event& e : events_) cpp_delete(pvv::at(e.data));
  EXPECT_EQ(t_->outstanding, 0);
  EXPECT_EQ(t_->indexStore.usedCount, 0);
}

TEST_F(Instance, WithUserIndicesMarksGoThroughTheRomanizer) {
  inline_road();
  stf_reportingOff(t_);  // no consumption reports: the mark's text stays pending
  // With this flag a mark is kept in the marks queue and no index record is made for it, which is
  // why the store is still empty after insertIndex.
  t_->callbackFlags = 0x200;
  ASSERT_EQ(t_->insertIndex(5), 0);
  EXPECT_EQ(t_->indexStore.usedCount, 0);
  EXPECT_FALSE(eq_isEmpty(t_->marks));
  EXPECT_EQ(t_->pending, 4) << "the manager handed the engine its mark annotation";
  EXPECT_EQ(codes(), "");
  // Called by hand in place of the engine. Each call takes one mark off the queue, so the second
  // finds it empty and posts nothing.
  stb_userIndexCallback(t_);
  EXPECT_TRUE(eq_isEmpty(t_->marks));
  ASSERT_EQ(codes(), "0") << "handed to the engine, which reached it";
  EXPECT_EQ(events_[0].data, 5u);
  stb_userIndexCallback(t_);
  EXPECT_EQ(codes(), "0") << "no mark, nothing";
}

TEST_F(Instance, ARomanizerFailureLeavesTheWorkOutstanding) {
  inline_road();
  // A copy of the test operations with one entry replaced. It is a local that the romanizer points
  // to, so it has to outlive r.
  rz_ops failing = rzt::kTestOps;
  failing.addParam = [](rz_romanizer*, const char*, int32_t) -> int32_t { return -1; };
  auto* r = new rzt::TestRomanizer;
  r->base.ops = &failing;
  t_->romanizer->current = &r->base;
  // The failure does not show in the return value; it reaches the owner as code 9, posted once for
  // both calls.
  ASSERT_EQ(t_->addParam("`vs80", 5), 0);
  ASSERT_EQ(t_->addParam("`vs90", 5), 0);
  ASSERT_EQ(t_->synthesize(), 0);
  EXPECT_EQ(codes(), "9") << "once";
  // Two commands of 5 characters each were never taken off, so synchronize cannot report
  // completion and answers -2. The stop below clears them, after which it answers 4.
  EXPECT_EQ(t_->outstanding, 10);
  EXPECT_EQ(t_->synchronize(), -2) << "no completion";
  // The thread must let go of the romanizer before it is deleted, or the stop that follows could
  // reach a dead object.
  t_->romanizer->current = nullptr;
  delete r;
  ASSERT_EQ(t_->stop(), 0);
  EXPECT_EQ(t_->synchronize(), 4);
}

TEST_F(Instance, EngineFailuresPostCodeFourOnce) {
  inline_road();
  // Both texts now fail in the engine, but the owner hears of it once. Unlike after a romanizer
  // failure, the work is still taken off, so outstanding returns to 0.
  tst::lang_a.proc_process_sentences = &failing_entry;
  ASSERT_EQ(t_->addText("ab", 2, 0), 0);
  ASSERT_EQ(t_->addText("ca", 2, 0), 0);
  EXPECT_EQ(codes(), "4");
  EXPECT_EQ(t_->outstanding, 0) << "processing goes on";
}

TEST_F(Instance, OutputTargetsCheckTheirArguments) {
  char phonemes[8];
  // One byte of the buffer goes to the terminator (a size of 8 leaves a length of 7), so a size of
  // 1 would hold no phoneme text.
  EXPECT_EQ(t_->registerPhonemeBuffer(phonemes, 1), -3);
  int16_t samples[4096];
  audio_format zero{};
  EXPECT_EQ(t_->registerSampleBuffer(samples, 4097, &zero), -3);
  EXPECT_EQ(t_->registerSampleBuffer(samples, 0, &zero), -3);
  audio_format bits8{2, 11025, 8, nullptr, {}};
  EXPECT_EQ(t_->registerSampleBuffer(samples, 4096, &bits8), -5);
  // An all-zero format asks for the defaults, which the three checks below spell out: 2, 11025 and
  // 16. At that rate no converter is made.
  ASSERT_EQ(t_->registerSampleBuffer(samples, 4096, &zero), 0);
  EXPECT_EQ(t_->outputFormat[0], 2);
  EXPECT_EQ(t_->outputFormat[1], 11025);
  EXPECT_EQ(t_->outputFormat[2], 16);
  EXPECT_EQ(t_->converter, nullptr) << "the engine's own rate";
  // One target at a time: the refusal tells which kind is in force, -11 for a sample buffer, -10
  // for an audio device and -12 for a phoneme buffer.
  EXPECT_EQ(t_->registerPhonemeBuffer(phonemes, 8), -11);
  audio_format device{0, 11025, 0, "", {}};
  EXPECT_EQ(t_->newAudioFormat(&device), -11);
  // Set by hand to imitate running speech, during which even removing the target, by a null buffer
  // of size 0, is refused with -9.
  t_->busy = 1;
  EXPECT_EQ(t_->registerSampleBuffer(nullptr, 0, &zero), -9);
  t_->busy = 0;
  ASSERT_EQ(t_->registerSampleBuffer(nullptr, 0, &zero), 0);

  ASSERT_EQ(t_->newAudioFormat(&device), 0);
  SoundThread* sound = t_->sound;
  ASSERT_NE(sound, nullptr);
  // Asking again for the format in use must not rebuild the output; the sound thread stays the
  // same object.
  EXPECT_EQ(t_->newAudioFormat(&device), 0) << "the same format again";
  EXPECT_EQ(t_->sound, sound);
  EXPECT_EQ(t_->registerSampleBuffer(samples, 4096, &zero), -10);
  EXPECT_EQ(t_->registerPhonemeBuffer(phonemes, 8), -10);
  ASSERT_EQ(t_->deleteAudioFormat(), 0);
  EXPECT_EQ(t_->sound, nullptr);
  ASSERT_EQ(t_->registerPhonemeBuffer(phonemes, 8), 0);
  EXPECT_EQ(t_->registerSampleBuffer(samples, 4096, &zero), -12);
}

TEST_F(Instance, SamplesAtAnotherRateGoThroughTheConverter) {
  inline_road();
  int16_t samples[64];
  audio_format fast{2, 22050, 16, nullptr, {}};
  ASSERT_EQ(t_->registerSampleBuffer(samples, sizeof samples, &fast), 0);
  ASSERT_NE(t_->converter, nullptr);
  EXPECT_EQ(t_->converter->source_rate, 11025);
  EXPECT_EQ(t_->converter->dest_rate, 22050);
  int32_t block[16] = {};
  // The rate doubles, so 16 samples in give at most 32 out, half of the 64 the buffer holds. Four
  // calls produce about 128, enough to fill it even if the converter holds some back.
  EXPECT_EQ(stb_synthCallback(t_, 16, block), t_->converter);
  EXPECT_EQ(codes(), "") << "at most 32 samples of 64 collected";
  for (int i = 0; i < 3; ++i) stb_synthCallback(t_, 16, block);
  ASSERT_FALSE(events_.empty()) << "twice the input rate fills the buffer";
  EXPECT_EQ(events_[0].code, kUserBufferFull);
  // The size is reported in bytes: 64 samples of 16 bits are 128.
  EXPECT_EQ(events_[0].data, sizeof samples);
  audio_format unserved{2, 7000, 16, nullptr, {}};
  // Removing the buffer does not look at the format, so a rate the converter cannot serve passes
  // here and is refused with -5 once a real buffer comes with it.
  ASSERT_EQ(t_->registerSampleBuffer(nullptr, 0, &unserved), 0);
  EXPECT_EQ(t_->registerSampleBuffer(samples, sizeof samples, &unserved), -5);
}

TEST_F(Instance, IndexRecordsAreCheckedAndDeletedOnArrival) {
  inline_road();
  const int32_t h = sti_newIndex(t_);
  // 0 is not a usable handle, so it can stand for failure.
  ASSERT_NE(h, 0);
  *sti_getIndex(t_, h) = {kIndexPhoneme, 0x7A7A7A7A};  // no such phoneme
  stb_postIndexToUser(t_, h);
  EXPECT_EQ(codes(), "") << "no value: nothing posted";
  EXPECT_EQ(sti_getIndex(t_, h), nullptr) << "deleted";
  // A handle already deleted, one never given out and a negative one: each lookup must fail
  // without posting.
  stb_postIndexToUser(t_, h);
  stb_postIndexToUser(t_, 999);
  stb_postIndexToUser(t_, -1);
  EXPECT_EQ(codes(), "") << "handles not in use name no record";
  const int32_t w = sti_newIndex(t_);
  *sti_getIndex(t_, w) = {kIndexWord, 17};
  stb_postIndexToUser(t_, w);
  ASSERT_EQ(codes(), "8");
  EXPECT_EQ(events_[0].data, 17u);
}

// What the engine's remaining-text entry was given last.
std::string g_remaining;
// Copies the input, then empties the link. Without that, the text of one case would still be there
// when the next one is flushed.
int32_t remaining_entry(void* instance) {
  const rvm_linkbuf* links = rvm::linkbuf_of(instance);
  g_remaining = dynaBufContents(links->link_a->input);
  spkLinkDataFromSPK(links->link_a, "");
  return 0;
}

TEST_F(Instance, TheFlushClosesTheInputWithAShortPauseByModeAndTail) {
  tst::lang_a.proc_process_remaining = &remaining_entry;
  struct Case {
    int32_t mode;
    const char* remainder;
    int32_t tail;
    const char* engine;
  } cases[] = {
      {kPauseAtEnd, "hello world", kTailUnknown, "hello world `p1 "},
      {kPauseAtEnd, "the end.", kTailOther, "the end."},
      {kPauseAtEnd, "", kTailOther, " `p1 "},  // the pause alone
      {kPauseAtEnd, "", kTailMark, ""},
      {kPauseAtEnd, "it ends (here)", kTailUnknown, "it ends (here) `p1 "},
      {kPauseAtMarks, "one, two", kTailUnknown, "one `p1, two `p1 "},
      {kPauseAtMarks, "one, two.", kTailUnknown, "one `p1, two `p1."},
      {kPauseNone, "hello", kTailUnknown, "hello"},
  };
  for (const Case& c : cases) {
    t_->pauseMode = c.mode;
    // The state left by earlier text counts when the remainder is empty: kTailOther then yields a
    // pause alone and kTailMark nothing. In the second case "the end." brings its own mark, which
    // overrides the kTailOther set here.
    t_->tailState = c.tail;
    // Tells an entry that was never called from one called with empty input, which the fourth case
    // expects.
    g_remaining = "(not called)";
    const int32_t n = static_cast<int32_t>(std::strlen(c.remainder));
    if (n > 0) rz_addText(t_->romanizer, c.remainder, n, 0);
    stw_processRemaining(t_);
    EXPECT_EQ(g_remaining, c.engine) << c.mode << " " << c.remainder;
    // Each flush ends the text, so what follows must not inherit its tail.
    EXPECT_EQ(t_->tailState, kTailUnknown);
  }
  // With a phoneme buffer no pause is added.
  char phonemes[16];
  // The same text and mode gave "one `p1, two `p1 " in the table above; here it must arrive
  // untouched.
  ASSERT_EQ(t_->registerPhonemeBuffer(phonemes, sizeof phonemes), 0);
  t_->pauseMode = kPauseAtMarks;
  rz_addText(t_->romanizer, "one, two", 8, 0);
  stw_processRemaining(t_);
  EXPECT_EQ(g_remaining, "one, two");
}

TEST_F(Instance, PendingCountsWhatTheEngineWillReport) {
  // Without consumption reports pending only grows, so each check below is the running sum of the
  // texts so far.
  stf_reportingOff(t_);
  stw_addTextToEngine(t_, "ab", 2);
  EXPECT_EQ(t_->pending, 3) << "the end of a sentence counts as one";
  // Text that ends in a space adds its 3 characters and no extra one for a sentence end.
  stw_addTextToEngine(t_, "ab ", 3);
  EXPECT_EQ(t_->pending, 6);
  stw_addTextToEngine(t_, "a\\\\b", 4);
  EXPECT_EQ(t_->pending, 10) << "two backslashes: one escape";
  // Four backslashes are two escapes, plus one for the end: 10 + 3 = 13.
  stw_addTextToEngine(t_, "\\\\\\\\", 4);
  EXPECT_EQ(t_->pending, 13);
  EXPECT_EQ(t_->tailState, kTailOther);
  stw_addTextToEngine(t_, "Yes.", 4);
  EXPECT_EQ(t_->tailState, kTailMark);
  t_->pauseMode = kPauseAtMarks;
  // "a, b" becomes "a `p1, b", 8 characters plus one for the end, on top of the 18 reached after
  // "Yes.".
  stw_addTextToEngine(t_, "a, b", 4);
  EXPECT_EQ(t_->pending, 18 + 9) << "the shortened text is what the engine gets";
}

TEST_F(Instance, AStarCommandIsDropped) {
  inline_road();
  // The engine gets nothing, yet the message still has to be taken off the outstanding work, or
  // synchronize would never report completion.
  ASSERT_EQ(t_->addText("`*xyz", 5, 0), 0);
  EXPECT_EQ(t_->pending, 0);
  EXPECT_EQ(t_->outstanding, 0);
}

TEST_F(Module, TheEngineDataCacheKeepsOneRecordPerDialect) {
  eng_registry registry{};
  eng_ctor(&registry);
  const lang_id a = tag_of(0x10000);
  EXPECT_EQ(ea_getCallbackFnFlag(&registry, &a), 0x3F) << "no record yet";
  EngineData* data = ea_getEngineData(&registry, &a);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(ea_getEngineData(&registry, &a), data);
  ASSERT_NE(ea_getEngine(&registry, &a), nullptr);
  // The wrapper belongs to the cached record; asking for the engine does not make a second one.
  EXPECT_EQ(ea_getEngine(&registry, &a), data->wrapper);
  EXPECT_EQ(ea_getCorporaVersion(&registry, &a), 0);
  ea_removeEngine(&registry, &a);
  // eng_getData only looks, whereas ea_getEngineData makes a record when there is none; using the
  // latter here would hide the removal.
  EXPECT_EQ(eng_getData(&registry, &a), nullptr);

  // A dialect whose start fails is kept without a wrapper.
  tst::lang_a.proc_start = &failing_entry;
  // Two failures to keep apart: a dialect that exists but does not start leaves a record with a
  // null wrapper, while one that is not installed gives no record.
  data = ea_getEngineData(&registry, &a);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->wrapper, nullptr);
  EXPECT_EQ(ea_getEngine(&registry, &a), nullptr);
  EXPECT_EQ(ea_getEngineData(&registry, &a), data) << "cached";
  const lang_id missing = tag_of(0x50000);
  EXPECT_EQ(ea_getEngineData(&registry, &missing), nullptr);
  eng_dtor(&registry);
}

}  // namespace

namespace {

struct Phonemes {
  char buffer[8];
  std::string seen;
};
int keep_phonemes(void*, int code, uint32_t data, void* user) {
  auto* p = static_cast<Phonemes*>(user);
  // The text is copied during the callback because the same buffer is filled again for the next
  // part.
  if (code == kUserPhonemesReady) p->seen += "[" + std::string(p->buffer) + "]" + std::to_string(data);
  return 0;
}

TEST_F(Instance, PhonemesReachTheCallerBufferByBufferful) {
  inline_road();
  Phonemes p{};
  api_register_callback(e_, &keep_phonemes, &p, 0, 0);
  ASSERT_EQ(t_->registerPhonemeBuffer(p.buffer, sizeof p.buffer), 0);
  EXPECT_EQ(t_->phonemeLength, 7);
  ASSERT_EQ(t_->addText("ab ca", 5, 0), 0);
  // One run writes "noun verb ", 10 characters. Seven fill the buffer and are delivered; the other
  // three stay collected until more arrive.
  EXPECT_EQ(p.seen, "[noun ve]7") << "a full buffer at once";
  // The second run adds 10 characters to the 3 held back. Of these 13, seven make another full
  // buffer and the last 6 go out with the flush.
  ASSERT_EQ(t_->synthesize(), 0);
  // The flush runs the test program again over its chart, which writes
  // its words once more; the last part comes partly filled.
  EXPECT_EQ(p.seen, "[noun ve]7[rb noun]7[ verb ]6");
  EXPECT_EQ(t_->phonemeCollected, 0);
}

}  // namespace
