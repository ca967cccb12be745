/*
 * Routes device output through one thread per requested audio format. sm_requestAudioFormat builds
 * an entry, starts its SoundThread and sends it a setup message that installs the inert format
 * table; sm_removeAudioFormat undoes this once the use count drops to 0. Apart from the two Direct
 * calls, the snd_ functions wrap their arguments in a message, and send() waits until the sound
 * thread has run it and left its answer in result. Setup has to come before the index callback,
 * because the callback is stored through the table that setup installs. A separate registry, under
 * its own mutex, lists the format tables.
 */
#include "Engine/Services/sound.h"

#include <atomic>
#include <cstring>
#include <mutex>

#include "Engine/Runtime/memory/pvv_support.h"

const audio_format DEFAULT_FORMAT = {0, 0, 0, "0", {10, 2200, 0, 2200}};

// ---------------------------------------------------------------------------
// Sound file formats

namespace {

// A zero rate or bit count asks for the format's own value, which is written back to the caller
// before the check. With the pcm table, 0 and 0 become 11025 and 16 and give 1; a rate of 44100
// gives 0.
int32_t pcm_checkFormat(sound_format* f, int32_t* rate, int32_t* bits) {
  if (*rate == 0) *rate = f->rate;
  if (*bits == 0) *bits = f->bits;
  return (*rate == 8000 || *rate == 11025 || *rate == 22050) && *bits == 16 ? 1 : 0;
}

// Replaces the file's state, so file->state must be null or memory from cpp_new. An open file is
// measured by seeking to its end, and its stdio position is then put back. Two bytes make one
// sample: 22050 bytes give a length of 11025, one second at 11025 Hz.
int32_t pcm_checkFile(sound_file* file) {
  if (file->bits != 16 || (file->rate != 8000 && file->rate != 11025 && file->rate != 22050)) return 0;
  cpp_delete(file->state);
  file->state = static_cast<sound_state*>(cpp_new(sizeof(sound_state)));
  if (file->state == nullptr) return 0;
  int32_t bytes = 0;
  if (file->file != nullptr) {
    const long at = std::ftell(file->file);
    std::fseek(file->file, 0, SEEK_END);
    bytes = static_cast<int32_t>(std::ftell(file->file));
    std::fseek(file->file, at, SEEK_SET);
  }
  *file->state = {bytes / 2, file->rate, file->bits, 0, 0, 0x7FFF};
  return 1;
}

void pcm_endFile(sound_file* file) {
  cpp_delete(file->state);
  file->state = nullptr;
}

int32_t pcm_sampleFormat(sound_file*, int32_t* low, int32_t* high) {
  *low = -32768;
  *high = 32767;
  return 1;
}

// Writes the low byte first whatever the host's byte order, so -2 (0xFFFE) goes out as FE FF.
// Without a FILE just the counters move. After a failed write the samples before it stay counted.
int32_t pcm_addSamples(sound_file* file, const int16_t* samples, int32_t count) {
  sound_state* s = file->state;
  if (s == nullptr || file->bits != 16) return 0;
  for (int32_t i = 0; i < count; ++i) {
    if (file->file != nullptr) {
      const unsigned char b[2] = {static_cast<unsigned char>(samples[i] & 0xFF),
                                  static_cast<unsigned char>((samples[i] >> 8) & 0xFF)};
      if (std::fwrite(b, 1, 2, file->file) != 2) return 0;
    }
    ++s->position;
    // Length is the furthest position reached, so rewriting earlier samples does not extend it.
    if (s->position > s->length) s->length = s->position;
  }
  return 1;
}

int32_t pcm_getSamples(sound_file*, int16_t*, int32_t) { return 0; }

int32_t pcm_flushFile(sound_file* file) {
  if (file->state != nullptr) file->state->position = 0;
  return 1;
}

// Counts in samples, not bytes, and stops at the end: with a length of 3000, asking for 5000
// returns 3000 and seeks to byte 6000.
int32_t pcm_setPosition(sound_file* file, int32_t n) {
  if (file->file == nullptr || file->state == nullptr) return -1;
  const int32_t p = n < file->state->length ? n : file->state->length;
  file->state->position = p;
  std::fseek(file->file, static_cast<long>(p) * 2, SEEK_SET);
  return p;
}

int32_t pcm_getDuration(sound_file* file) { return file->state == nullptr ? -1 : file->state->length; }

void defaultSetDuration(sound_file*, int32_t) {}
int32_t defaultHold(sound_file*) { return 1; }
int32_t defaultReset(sound_file*) { return 1; }
int32_t defaultSamplesUncommitted(sound_file*) { return 0; }
void defaultSetIndexCallback(sound_file* file, sound_index_callback callback, uint32_t data) {
  file->callback = callback;
  file->callbackData = data;
}
// Calls the callback at once on the calling thread and ignores what it returns; without a callback
// the index is dropped and the result is still 1.
int32_t defaultInsertIndex(sound_file* file, int32_t value) {
  if (file->callback != nullptr) file->callback(value, file->callbackData);
  return 1;
}
int32_t defaultPoll(sound_file*) { return 1; }

// The inert device: it accepts every format and does nothing.
int32_t inert_checkFormat(sound_format*, int32_t*, int32_t*) { return 1; }
int32_t inert_checkFile(sound_file*) { return 0; }
void inert_endFile(sound_file*) {}
int32_t inert_sampleFormat(sound_file*, int32_t*, int32_t*) { return 0; }
int32_t inert_addSamples(sound_file*, const int16_t*, int32_t) { return 0; }
int32_t inert_flush(sound_file*) { return 0; }
int32_t inert_setPosition(sound_file*, int32_t) { return 0; }
int32_t inert_getDuration(sound_file*) { return 0; }

std::mutex g_formats_mu;
// The registry holds the callers' pointers, not copies, so a registered format has to outlive its
// use here. Slots below g_format_count are the valid ones; g_formats_mu covers both the array and
// the count.
sound_format* g_formats[kMaxSoundFormats];
int32_t g_format_count = 0;
std::once_flag g_formats_once;

}  // namespace

// The initializers are positional and must follow the field order of sound_format. A rate of 11025
// and 16 bits are the defaults that pcm_checkFormat fills in.
sound_format PCM16MonoSoundFormat = {
    "pcm",           1,
    11025,           16,
    pcm_checkFormat, pcm_checkFile,
    pcm_endFile,     pcm_sampleFormat,
    pcm_addSamples,  pcm_getSamples,
    pcm_flushFile,       pcm_setPosition,
    defaultSetDuration, pcm_getDuration,
    defaultHold,     defaultReset,
    defaultSamplesUncommitted, defaultSetIndexCallback,
    defaultInsertIndex, defaultPoll,
};

// SetupMessage installs this table directly, without calling checkFormat or checkFile. Its index
// and poll slots are the shared default functions, so a callback set on the inert device is still
// stored and called.
sound_format qzlAudioSoundFormat = {
    "audio",           1,
    11025,             16,
    inert_checkFormat, inert_checkFile,
    inert_endFile,     inert_sampleFormat,
    inert_addSamples,  pcm_getSamples,
    inert_flush,       inert_setPosition,
    defaultSetDuration, inert_getDuration,
    defaultHold,       defaultReset,
    defaultSamplesUncommitted, defaultSetIndexCallback,
    defaultInsertIndex, defaultPoll,
};

int32_t registerSoundFormat(sound_format* format) {
  std::lock_guard<std::mutex> hold(g_formats_mu);
  if (g_format_count >= kMaxSoundFormats) return 0;
  g_formats[g_format_count++] = format;
  return 1;
}

int32_t initializeSoundFormats() {
  int32_t ok = 1;
  // A concurrent first caller waits here until both formats are registered. Callers that find the
  // work done skip the lambda and return the initial 1.
  std::call_once(g_formats_once, [&] {
    ok = registerSoundFormat(&qzlAudioSoundFormat) != 0 && registerSoundFormat(&PCM16MonoSoundFormat) != 0 ? 1 : 0;
  });
  return ok;
}

int32_t soundFormatCount() {
  std::lock_guard<std::mutex> hold(g_formats_mu);
  return g_format_count;
}

// The once flag stays set, so a later initializeSoundFormats() does not bring the two built-in
// formats back; they have to be registered by hand.
void soundFormatsForget() {
  std::lock_guard<std::mutex> hold(g_formats_mu);
  g_format_count = 0;
}

// ---------------------------------------------------------------------------
// Sound-output thread and its messages

namespace {

// Carries one request to the sound thread and its answer back. run() writes result there, and
// send() reads it after the message has been processed, so the field needs no lock.
class SoundMessage : public Message {
 public:
  SoundMessage(int32_t type, SoundThread* t) : Message(type), thread(t) {}
  SoundThread* thread;
  int32_t result = 0;
};

class OpenMessage : public SoundMessage {
 public:
  using SoundMessage::SoundMessage;
  void run() override { result = 0; }
};

class WriteMessage : public SoundMessage {
 public:
  WriteMessage(SoundThread* t, const int16_t* s, int32_t n) : SoundMessage(kSoundWrite, t), samples(s), count(n) {}
  void run() override { result = 0; }
  // Borrowed from the caller, which must keep the buffer valid until snd_write returns.
  const int16_t* samples;
  int32_t count;
};

// Clears the pointer after killing the timer, so a second call does nothing and a later callback
// can start a new timer.
void stop_poll(SoundThread* t) {
  if (t->pollTimer != nullptr && t->timers != nullptr) tt_killTimer(t->timers, t->pollTimer);
  t->pollTimer = nullptr;
}

class CloseMessage : public SoundMessage {
 public:
  using SoundMessage::SoundMessage;
  void run() override {
    stop_poll(thread);
    result = 0;
  }
};

class FlushMessage : public SoundMessage {
 public:
  using SoundMessage::SoundMessage;
  void run() override { result = 0; }
};

class IndexMessage : public SoundMessage {
 public:
  IndexMessage(SoundThread* t, int32_t v) : SoundMessage(kSoundIndex, t), value(v) {}
  void run() override { result = 1; }
  int32_t value;
};

class StatusMessage : public SoundMessage {
 public:
  using SoundMessage::SoundMessage;
  void run() override { result = 0; }
};

// One instance serves the whole life of the thread: the timer is given the same message for every
// tick, so it must hold no data that belongs to a single tick.
class PollMessage : public SoundMessage {
 public:
  using SoundMessage::SoundMessage;
  void run() override {
    sound_file& f = thread->device;
    result = f.format != nullptr ? f.format->poll(&f) : 0;
    ++thread->polls;
  }
};

class SetIndexCallbackMessage : public SoundMessage {
 public:
  SetIndexCallbackMessage(SoundThread* t, sound_index_callback cb, uint32_t d)
      : SoundMessage(kSoundSetIndexCallback, t), callback(cb), data(d) {}
  void run() override {
    sound_file& f = thread->device;
    if (f.format != nullptr) f.format->setIndexCallback(&f, callback, data);
    if (callback != nullptr) {
      // Replacing one callback with another keeps the running timer; a second timer would double
      // the polling.
      if (thread->pollTimer == nullptr && thread->timers != nullptr && thread->pollMessage != nullptr)
        thread->pollTimer = tt_setTimer(thread->timers, thread, thread->pollMessage, kSoundPollMs);
    } else {
      stop_poll(thread);
    }
    // Tells whether polling is on, so clearing the callback successfully gives 0, not 1.
    result = thread->pollTimer != nullptr ? 1 : 0;
  }
  sound_index_callback callback;
  uint32_t data;
};

class SetupMessage : public SoundMessage {
 public:
  SetupMessage(SoundThread* t, const char* n, int32_t* w) : SoundMessage(kSoundSetup, t), name(n), words(w) {}
  void run() override {
    // The inert device takes the format as asked and reports it back.
    thread->device.format = &qzlAudioSoundFormat;
    // Of the eight words just the rate is used, and none is changed. The caller therefore reads
    // back exactly what it passed in.
    thread->device.rate = words[1];
    thread->device.bits = 16;
    thread->device.channels = 1;
    result = 1;
  }
  const char* name;
  int32_t* words;
};

// Sends a message and waits for it: the message's result when it ran, 1
// when the send answered otherwise, `unsent` when the thread is not
// running.
int32_t send(SoundThread* t, SoundMessage* m, int32_t unsent, int32_t failed = 0, bool* processed = nullptr) {
  if (m == nullptr) return unsent;
  // This reference keeps the message alive until its result has been read; release() below may
  // free it.
  m->addRef();
  t->ready.wait();
  int32_t result = unsent;
  if (t->getStatus() == kThreadRunning && t->shouldTerminate() == 0) {
    const int answer = t->queue.sendMessage(m, 0, 0, nullptr);
    // An answer of 1 means the message ran, and its own result counts. An answer of 0 gives
    // `failed`, and other answers give 1. Since a message can also return 1 itself, `processed`
    // tells the two apart.
    result = answer == 1 ? m->result : answer != 0 ? 1 : failed;
    if (processed != nullptr) *processed = answer == 1;
  }
  m->release();
  return result;
}

}  // namespace

SoundThread::SoundThread(TimerThread* t) : timers(t) {
  pollMessage = new PollMessage(kSoundStatus, this);
  // The thread's own reference, held so that the message survives from one timer tick to the next.
  if (pollMessage != nullptr) pollMessage->addRef();
  // Comes last, so that the poll message exists before the thread runs.
  start(0);
}

SoundThread::~SoundThread() {
  // The poll timer goes first, so that nothing is posted to a thread
  // that is ending.
  stop_poll(this);
  terminateAndWait();
  // Released after the thread has ended, when it can no longer be running this message.
  if (pollMessage != nullptr) pollMessage->release();
}

// Open, close, flush and write give 0 both when the message ran and when the thread was not
// running, so their 0 does not tell these cases apart.
int32_t snd_open(SoundThread* t) { return send(t, new OpenMessage(kSoundOpen, t), 0); }
int32_t snd_close(SoundThread* t) { return send(t, new CloseMessage(kSoundClose, t), 0); }
int32_t snd_flush(SoundThread* t) { return send(t, new FlushMessage(kSoundFlush, t), 0); }
int32_t snd_write(SoundThread* t, const int16_t* samples, int32_t count) {
  return send(t, new WriteMessage(t, samples, count), 0);
}
int32_t snd_setup(SoundThread* t, const char* name, int32_t words[8]) {
  return send(t, new SetupMessage(t, name, words), 0);
}
int32_t snd_insertIndex(SoundThread* t, int32_t value) {
  bool processed = false;
  const int32_t r = send(t, new IndexMessage(t, value), 0, 0, &processed);
  // Requires that the message really ran; the 1 that send() returns for other answers must not
  // count as an inserted index.
  return processed && r == 1 ? 1 : 0;
}
// Gives 0 when the message ran, 5 when the thread is not running and 4 when the send answered 0.
int32_t snd_getStatus(SoundThread* t) { return send(t, new StatusMessage(kSoundStatus, t), 5, 4); }
int32_t snd_setIndexCallback(SoundThread* t, sound_index_callback callback, uint32_t data) {
  return send(t, new SetIndexCallbackMessage(t, callback, data), 0);
}
void snd_closeDirect(SoundThread* t) { stop_poll(t); }
int32_t snd_getStatusDirect(SoundThread*) { return 0; }

// ---------------------------------------------------------------------------
// Sound manager

SoundManager::SoundManager() { initializeSoundFormats(); }

// Frees the entries whatever their use counts are. The timers member is destroyed after this body,
// so each SoundThread can still kill its poll timer on it.
SoundManager::~SoundManager() {
  for (int32_t i = 0; i < count; ++i) {
    delete entries[i]->thread;
    cpp_delete(entries[i]->name);
    cpp_delete(entries[i]);
  }
  cpp_delete(entries);
}

void sm_replaceDefaultFieldsWithValues(SoundManager*, audio_format* format) {
  if (format->deviceName == nullptr || format->deviceName[0] == '\0') format->deviceName = "0";
}

// Works on a private copy of the format, and a null format means DEFAULT_FORMAT. The manager's
// lock is held while the sound thread runs the setup, so code run by that message must not call
// back into the manager from the sound thread.
int32_t sm_requestAudioFormat(SoundManager* m, audio_format* format, sound_entry** out) {
  pvv::MutexHold hold(m->lock);
  if (out == nullptr) return -3;
  *out = nullptr;
  audio_format asked = format != nullptr ? *format : DEFAULT_FORMAT;
  sm_replaceDefaultFieldsWithValues(m, &asked);
  auto* entry = static_cast<sound_entry*>(cpp_new(sizeof(sound_entry)));
  if (entry == nullptr) return -2;
  std::memset(entry, 0, sizeof *entry);
  entry->format = asked;
  entry->name = dupstr(asked.deviceName);
  entry->thread = new SoundThread(&m->timers);
  if (entry->name == nullptr || entry->thread == nullptr) {
    delete entry->thread;
    cpp_delete(entry->name);
    cpp_delete(entry);
    return -2;
  }
  // Until here deviceName still points at the caller's string; from now on it points at the
  // entry's own copy.
  entry->format.deviceName = entry->name;
  int32_t words[8] = {asked.kind, asked.rate, static_cast<int32_t>(asked.zero & 0xFFFFFFFF),
                      static_cast<int32_t>(asked.zero >> 32), asked.settings[0], asked.settings[1],
                      asked.settings[2], asked.settings[3]};
  if (snd_setup(entry->thread, entry->name, words) != 1) {
    delete entry->thread;
    cpp_delete(entry->name);
    cpp_delete(entry);
    return -4;
  }
  if (m->count == m->capacity) {
    // Adding 1 lets growth start from an empty array: the capacity goes 0, 2, 6, 14. The new array
    // is filled before the old one is freed, so a failed allocation leaves the manager as it was.
    const int32_t grown = 2 * (m->count + 1);
    auto** bigger = static_cast<sound_entry**>(cpp_new(static_cast<std::size_t>(grown) * sizeof(sound_entry*)));
    if (bigger == nullptr) {
      delete entry->thread;
      cpp_delete(entry->name);
      cpp_delete(entry);
      return -2;
    }
    if (m->count > 0) std::memcpy(bigger, m->entries, static_cast<std::size_t>(m->count) * sizeof(sound_entry*));
    cpp_delete(m->entries);
    m->entries = bigger;
    m->capacity = grown;
  }
  // An entry's id is its index in entries; removal relies on this to find the slot.
  entry->id = m->count;
  m->entries[m->count++] = entry;
  entry->useCount = 1;
  if (format != nullptr) {
    format->kind = words[0];
    format->rate = words[1];
    // The cast to uint32_t stops sign extension. A zero word of 0x00000000FFFFFFFF travels as -1
    // and 0, and without the cast the -1 would fill the upper half as well.
    format->zero = static_cast<int64_t>(static_cast<uint32_t>(words[2])) | static_cast<int64_t>(words[3]) << 32;
    for (int i = 0; i < 4; ++i) format->settings[i] = words[4 + i];
  }
  *out = entry;
  return 0;
}

// Drops one use and frees the entry with the last one, after which the pointer is invalid. Ids can
// change when another entry is removed, so holders should keep the pointer and not the id.
void sm_removeAudioFormat(SoundManager* m, sound_entry* entry) {
  if (entry == nullptr) return;
  pvv::MutexHold hold(m->lock);
  if (--entry->useCount > 0) return;
  snd_close(entry->thread);
  delete entry->thread;
  cpp_delete(entry->name);
  // Saved first, because the entry is gone by the time its slot is closed up.
  const int32_t id = entry->id;
  cpp_delete(entry);
  if (id < 0 || id >= m->count) return;
  // The last entry moves into the freed place; when the freed entry was the
  // last one there is nothing to move (and nothing left to renumber).
  const int32_t last = m->count - 1;
  // With three entries, removing id 0 puts entry 2 into slot 0, renumbers it to 0 and leaves a
  // count of 2.
  if (id != last) {
    m->entries[id] = m->entries[last];
    m->entries[id]->id = id;
  }
  m->entries[last] = nullptr;
  --m->count;
}
