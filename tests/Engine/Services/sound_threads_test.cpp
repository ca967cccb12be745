// The sound manager, its sound-output threads, the poll timer on the
// timer thread and the sound format registry.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Services/sound.h"

namespace {

TEST(SoundManager, RequestsGetAThreadEachAndShareByUseCount) {
  SoundManager m;
  sound_entry* a = nullptr;
  // The missing result pointer causes the -3; a null format alone is accepted further down and
  // means the default.
  EXPECT_EQ(sm_requestAudioFormat(&m, nullptr, nullptr), -3);
  audio_format asked{0, 11025, 0, "", {10, 2200, 0, 2200}};
  ASSERT_EQ(sm_requestAudioFormat(&m, &asked, &a), 0);
  ASSERT_NE(a, nullptr);
  EXPECT_STREQ(a->name, "0") << "an empty device name becomes 0";
  EXPECT_EQ(a->useCount, 1);
  EXPECT_EQ(a->format.rate, 11025);
  EXPECT_EQ(a->thread->getStatus(), kThreadRunning);
  EXPECT_EQ(asked.rate, 11025) << "the device's values come back";
  sound_entry* b = nullptr;
  // The same device name still gets a second entry and thread. Entries are shared only by raising
  // useCount, as done below.
  ASSERT_EQ(sm_requestAudioFormat(&m, nullptr, &b), 0);
  EXPECT_STREQ(b->name, "0");
  EXPECT_EQ(b->format.settings[1], 2200) << "the default format";
  EXPECT_EQ(m.count, 2);
  EXPECT_EQ(b->id, 1);
  // Messages run on the entry's own thread while the sender waits.
  EXPECT_EQ(snd_open(a->thread), 0);
  // A local array will do, because the sender waits until the thread has handled the message.
  const int16_t samples[4] = {1, 2, 3, 4};
  EXPECT_EQ(snd_write(a->thread, samples, 4), 0);
  EXPECT_EQ(snd_flush(a->thread), 0);
  EXPECT_EQ(snd_getStatus(a->thread), 0);
  EXPECT_EQ(snd_insertIndex(a->thread, 5), 1);
  // Another user of the entry: removing only lowers the count.
  ++a->useCount;
  sm_removeAudioFormat(&m, a);
  EXPECT_EQ(m.count, 2);
  EXPECT_EQ(a->useCount, 1);
  sm_removeAudioFormat(&m, a);
  EXPECT_EQ(m.count, 1);
  // b moves from place 1 to place 0 and its id follows, so an id noted before a removal may no
  // longer be right.
  EXPECT_EQ(m.entries[0], b);
  EXPECT_EQ(b->id, 0) << "the last entry takes the freed place";
  // Removing the last entry moves nothing and leaves no pointer to it.
  sm_removeAudioFormat(&m, b);
  EXPECT_EQ(m.count, 0);
  EXPECT_EQ(m.entries[0], nullptr);
}

std::atomic<int> g_indices{0};
int count_index(int32_t, uint32_t) { return ++g_indices; }

TEST(SoundManager, AnIndexCallbackPollsThroughTheTimerThread) {
  SoundManager m;
  sound_entry* e = nullptr;
  ASSERT_EQ(sm_requestAudioFormat(&m, nullptr, &e), 0);
  EXPECT_EQ(m.timers.getStatus(), kThreadCreated) << "no timer, no timer thread";
  EXPECT_EQ(snd_setIndexCallback(e->thread, &count_index, 7), 1);
  EXPECT_EQ(m.timers.count, 1);
  EXPECT_EQ(m.timers.getStatus(), kThreadRunning);
  // Polls arrive every 30 ms; wait for a few, however slow the machine.
  for (int i = 0; i < 400 && e->thread->polls < 3; ++i) pvv_sleep_ms(10);
  // The wait gives up after 400 rounds of 10 ms, about 4 s, while three polls need about 90 ms.
  // More polls may arrive meanwhile, so the count is a lower bound.
  EXPECT_GE(e->thread->polls, 3);
  EXPECT_EQ(snd_setIndexCallback(e->thread, nullptr, 0), 0) << "no callback: the timer stops";
  EXPECT_EQ(m.timers.count, 0);
  // Started again so that the removal below meets a timer that is still running.
  EXPECT_EQ(snd_setIndexCallback(e->thread, &count_index, 7), 1);
  sm_removeAudioFormat(&m, e);  // close stops the timer
  EXPECT_EQ(m.timers.count, 0);
}

TEST(SoundThread, MessagesToAThreadThatIsNotRunningAreNotSent) {
  SoundManager m;
  sound_entry* e = nullptr;
  ASSERT_EQ(sm_requestAudioFormat(&m, nullptr, &e), 0);
  // Ends the thread but leaves its entry in the manager, so the calls below find a thread that no
  // longer takes messages.
  e->thread->terminateAndWait();
  // This 0 is also the answer of a successful open. Only the status (5, not 0) and the index call
  // (0, not 1) differ from those of a running thread.
  EXPECT_EQ(snd_open(e->thread), 0);
  EXPECT_EQ(snd_getStatus(e->thread), 5);
  EXPECT_EQ(snd_insertIndex(e->thread, 1), 0);
  sm_removeAudioFormat(&m, e);
}

TEST(SoundFormats, AtMostTwenty) {
  // The registry is shared by the process, so the test empties it before and after.
  soundFormatsForget();
  EXPECT_EQ(initializeSoundFormats(), 1);
  sound_format extra = PCM16MonoSoundFormat;
  // Counting starts from the formats already registered, which use up part of the twenty. The same
  // format may be registered repeatedly, and each time takes a place.
  for (int i = soundFormatCount(); i < kMaxSoundFormats; ++i) EXPECT_EQ(registerSoundFormat(&extra), 1);
  EXPECT_EQ(registerSoundFormat(&extra), 0) << "a 21st format";
  soundFormatsForget();
}

TEST(SoundFormats, PcmFilesWriteTwoBytesPerSample) {
  int32_t rate = 0, bits = 0;
  // A rate of 0 asks for the default, which is written back through the pointer.
  EXPECT_EQ(PCM16MonoSoundFormat.checkFormat(&PCM16MonoSoundFormat, &rate, &bits), 1);
  EXPECT_EQ(rate, 11025);
  rate = 16000;
  EXPECT_EQ(PCM16MonoSoundFormat.checkFormat(&PCM16MonoSoundFormat, &rate, &bits), 0);
  sound_file f{};
  f.file = std::tmpfile();
  ASSERT_NE(f.file, nullptr);
  f.rate = 8000;
  f.bits = 16;
  ASSERT_EQ(PCM16MonoSoundFormat.checkFile(&f), 1);
  const int16_t s[3] = {1, -2, 0x1234};
  EXPECT_EQ(PCM16MonoSoundFormat.addSamples(&f, s, 3), 1);
  EXPECT_EQ(PCM16MonoSoundFormat.getDuration(&f), 3);
  // Position 9 lies past the end and is cut to the 3 samples present, which puts the file at byte
  // 3 * 2 = 6.
  EXPECT_EQ(PCM16MonoSoundFormat.setPosition(&f, 9), 3);
  EXPECT_EQ(std::ftell(f.file), 6);
  int32_t lo, hi;
  PCM16MonoSoundFormat.sampleFormat(&f, &lo, &hi);
  EXPECT_EQ(lo, -32768);
  EXPECT_EQ(hi, 32767);
  PCM16MonoSoundFormat.endFile(&f);
  EXPECT_EQ(PCM16MonoSoundFormat.getDuration(&f), -1);
  // endFile leaves the stream open, so whoever opened it closes it.
  std::fclose(f.file);
}

}  // namespace

namespace {

// Runs on the target queue's thread while the test reads the counter, hence the atomic.
class Tick : public Message {
 public:
  explicit Tick(std::atomic<int>* n) : Message(kMsgTypeUser), count(n) {}
  void run() override { ++*count; }
  std::atomic<int>* count;
};

TEST(TimerThread, TimersPostTheirMessagesAndTheLastOneEndsTheThread) {
  QueueThread target;
  // The target must be running first, since a queue thread that is not running refuses messages.
  ASSERT_EQ(target.start(0), 1);
  TimerThread timers;
  std::atomic<int> a{0}, b{0}, c{0};
  auto* ma = new Tick(&a);
  auto* mb = new Tick(&b);
  auto* mc = new Tick(&c);
  // The test holds its own reference to each message until the last line, so none depends on its
  // timer's lifetime.
  for (Message* m : {static_cast<Message*>(ma), static_cast<Message*>(mb), static_cast<Message*>(mc)}) m->addRef();
  timer_record* ra = tt_setTimer(&timers, &target, ma, 10);
  EXPECT_EQ(timers.getStatus(), kThreadRunning) << "the first timer starts the thread";
  timer_record* rb = tt_setTimer(&timers, &target, mb, 20);
  timer_record* rc = tt_setTimer(&timers, &target, mc, 10);
  ASSERT_TRUE(ra != nullptr && rb != nullptr && rc != nullptr);
  EXPECT_EQ(timers.count, 3);
  EXPECT_GE(timers.capacity, 3);
  // Waits 5 s at most; the counts need about 40 ms.
  for (int i = 0; i < 500 && (a < 3 || b < 2 || c < 3); ++i) pvv_sleep_ms(10);
  EXPECT_GE(a.load(), 3);
  EXPECT_GE(b.load(), 2);
  tt_killTimer(&timers, ra);
  EXPECT_EQ(timers.count, 2);
  // rc moves from place 2 to place 0, and its index must follow, because the record is killed
  // through it later.
  EXPECT_EQ(timers.timers[0], rc) << "the last record takes the killed one's place";
  EXPECT_EQ(rc->index, 0);
  tt_killTimer(&timers, rb);
  tt_killTimer(&timers, rc);
  EXPECT_EQ(timers.count, 0);
  // Checked without a wait, so the last kill returns only after the thread has ended.
  EXPECT_EQ(timers.getStatus(), kThreadFinished) << "the last kill ends the thread";
  for (Message* m : {static_cast<Message*>(ma), static_cast<Message*>(mb), static_cast<Message*>(mc)}) m->release();
}

}  // namespace
