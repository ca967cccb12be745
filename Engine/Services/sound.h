// Device output of the engine core: the process-wide sound manager, one
// sound-output thread per requested audio format, the sound file formats.
//
// The audio device underneath is inert: setup succeeds and every other
// device call does nothing and reports 0, so the device path produces no
// sound; the working output path is the caller's sample buffer. Each
// request still gets a real sound-output thread that runs its messages in
// order while the senders wait, and a poll timer on the manager's timer
// thread while an index callback is set.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>

#include "Engine/Services/engine_instance.h"
#include "Engine/Services/threads.h"
#include "Engine/Services/timers.h"

enum : int32_t {
  kSoundOpen = 1000,
  kSoundWrite = 1001,
  kSoundClose = 1003,
  kSoundFlush = 1005,
  kSoundIndex = 1006,
  kSoundStatus = 1007,  // status and poll
  kSoundSetIndexCallback = 1008,
  kSoundSetup = 1009,
};

constexpr uint32_t kSoundPollMs = 30;
constexpr int kMaxSoundFormats = 20;

using sound_index_callback = int (*)(int32_t value, uint32_t data);

// A sound file format: name, channels, rate, bits and its operations.
struct sound_file;
struct sound_format {
  const char* name;
  int32_t channels, rate, bits;
  int32_t (*checkFormat)(sound_format* f, int32_t* rate, int32_t* bits);
  int32_t (*checkFile)(sound_file* file);
  void (*endFile)(sound_file* file);
  int32_t (*sampleFormat)(sound_file* file, int32_t* low, int32_t* high);
  int32_t (*addSamples)(sound_file* file, const int16_t* samples, int32_t count);
  int32_t (*getSamples)(sound_file* file, int16_t* samples, int32_t count);
  int32_t (*flush)(sound_file* file);
  int32_t (*setPosition)(sound_file* file, int32_t n);
  void (*setDuration)(sound_file* file, int32_t n);
  int32_t (*getDuration)(sound_file* file);
  int32_t (*hold)(sound_file* file);
  int32_t (*reset)(sound_file* file);
  int32_t (*samplesUncommitted)(sound_file* file);
  void (*setIndexCallback)(sound_file* file, sound_index_callback callback, uint32_t data);
  int32_t (*insertIndex)(sound_file* file, int32_t value);
  int32_t (*poll)(sound_file* file);
};

struct sound_state {
  int32_t length, rate, bits, position;
  int32_t low, high;  // 0 and 0x7FFF: the range -32768..32767
};

struct sound_file {
  std::FILE* file;
  int32_t channels, rate, bits;
  int16_t* buffer;
  sound_state* state;
  sound_format* format;
  sound_index_callback callback;
  uint32_t callbackData;
};

extern sound_format PCM16MonoSoundFormat;
extern sound_format qzlAudioSoundFormat;
// 1 registered, 0 when 20 formats are registered already.
int32_t registerSoundFormat(sound_format* format);
int32_t initializeSoundFormats();
int32_t soundFormatCount();
// For tests: empty the format registry.
void soundFormatsForget();

extern const audio_format DEFAULT_FORMAT;

class SoundThread : public QueueThread {
 public:
  explicit SoundThread(TimerThread* timers);  // snd_ctor: starts the thread
  ~SoundThread() override;                     // snd_dtor

  JynEvent ready{1};
  JynEvent idle{1};
  sound_file device{};  // the inert device's sound file
  TimerThread* timers;
  timer_record* pollTimer = nullptr;
  Message* pollMessage = nullptr;
  std::atomic<int32_t> polls{0};  // poll messages run, for diagnostics
};

int32_t snd_open(SoundThread* t);
int32_t snd_close(SoundThread* t);
int32_t snd_flush(SoundThread* t);
int32_t snd_write(SoundThread* t, const int16_t* samples, int32_t count);
// words: kind, rate, the two halves of the zero word, the four settings;
// the device's values come back in them.
int32_t snd_setup(SoundThread* t, const char* name, int32_t words[8]);
int32_t snd_insertIndex(SoundThread* t, int32_t value);
int32_t snd_getStatus(SoundThread* t);
int32_t snd_setIndexCallback(SoundThread* t, sound_index_callback callback, uint32_t data);
void snd_closeDirect(SoundThread* t);
int32_t snd_getStatusDirect(SoundThread* t);

struct sound_entry {
  int32_t useCount;
  SoundThread* thread;
  int32_t id;
  audio_format format;
  char* name;  // owned
};

struct SoundManager : pvv::ArenaObject {
  SoundManager();   // sm_ctor
  ~SoundManager();  // sm_dtor
  Mutex lock;
  sound_entry** entries = nullptr;
  int32_t count = 0;
  int32_t capacity = 0;
  TimerThread timers;
};

void sm_replaceDefaultFieldsWithValues(SoundManager* m, audio_format* format);
// 0, -2 without memory, -3 for a null out, -4 when the device refused.
int32_t sm_requestAudioFormat(SoundManager* m, audio_format* format, sound_entry** out);
void sm_removeAudioFormat(SoundManager* m, sound_entry* entry);
