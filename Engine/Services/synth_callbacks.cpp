// The synthesis thread's callbacks and services: the index store in which
// every index mark waits for the engine, error posting, delivery of
// samples, phonemes and indices to the owner, the callbacks the engine
// wrapper calls while it synthesizes, and the output targets.
#include <cstring>

#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Services/engine_handle.h"
#include "Engine/Services/param_state.h"
#include "Engine/Services/pcm_cvt.h"
#include "Engine/Services/romanizer.h"
#include "Engine/Services/sound.h"
#include "Engine/Services/synth_thread.h"

namespace {

// User messages go out only when the owner has a callback.
void to_owner(SynthThread* t, int32_t code, uint32_t data) {
  if (t->app->callback != nullptr) aq_postUser(t->app, code, data);
}

// The wrapper hands each registered callback its thread as an untyped pointer; this turns it back
// into the SynthThread.
SynthThread* self(void* thread) { return static_cast<SynthThread*>(thread); }

// A new index record {kind, value}; 0 without memory.
int32_t new_record(SynthThread* t, int32_t kind, int32_t value) {
  // The lock covers both taking the record and filling it, so another thread that goes through
  // indexLock never finds a handle whose record is not set yet.
  pvv::MutexHold hold(t->indexLock);
  const int32_t handle = mm_newMemory(&t->indexStore);
  if (handle != 0) *static_cast<st_index_record*>(mm_getMemory(&t->indexStore, handle)) = {kind, value};
  return handle;
}

// Asks the engine to place the index at its current point. A null wrapper and a nonzero answer are
// handled alike, as an engine error, and the caller is not told which of them it was.
void insert_now(SynthThread* t, int32_t handle) {
  if (t->wrapper == nullptr || t->wrapper->ops->insertSynthesisIndex(t->wrapper, handle) != 0)
    stb_postEngineError(t);
}

// Hands the collected phonemes to the owner's buffer (code 2) and empties
// the collection.
void deliver_phonemes(SynthThread* t, int32_t units, bool wide) {
  // Without a callback or a buffer nothing is copied, yet the collection is still emptied at the
  // end, so the next read starts at the front of phonemeWork.
  if (t->app->callback != nullptr && t->phonemeBuffer != nullptr) {
    auto* out = static_cast<unsigned char*>(t->phonemeBuffer);
    // phonemeLength is one less than the size that was registered, so adding 1 gives the whole
    // buffer again.
    const int32_t size = t->phonemeLength + 1;
    // Clears the text area and its terminator, never more than the buffer. With a registered size
    // of 9 and wide text, phonemeLength is 8 and units is 4; 2 * 4 + 2 = 10 is cut to 9.
    const int32_t clear = wide ? 2 * units + 2 : units + 1;
    std::memset(out, 0, static_cast<std::size_t>(clear < size ? clear : size));
    const int32_t n = t->phonemeCollected;
    for (int32_t i = 0; i < n; ++i) {
      // Wide output stores each character as two bytes, the low one first and a zero after it. The
      // test is on the second byte of the pair, so a pair that does not fit entirely is not begun:
      // in 10 bytes the last one uses bytes 8 and 9.
      if (wide) {
        if (2 * i + 1 >= size) break;
        out[2 * i] = static_cast<unsigned char>(t->phonemeWork[i]);
        out[2 * i + 1] = 0;
      } else {
        // Stopping at units leaves the byte after the text as the memset cleared it, which is the
        // terminator.
        if (i >= units || t->phonemeWork[i] == '\0') break;
        out[i] = static_cast<unsigned char>(t->phonemeWork[i]);
      }
    }
    // The count is in characters, not bytes: four wide characters fill 8 bytes and are posted as
    // 4.
    aq_postUser(t->app, kUserPhonemesReady, static_cast<uint32_t>(n));
  }
  t->phonemeCollected = 0;
}

// The phoneme buffer's capacity in units of its character set.
int32_t phoneme_units(const SynthThread* t, bool* wide) {
  // Bit 0x800 of the language tag selects two-byte characters. An odd length is rounded down
  // before halving, so 9 bytes hold 4 wide units, while the same length holds 9 narrow ones.
  int32_t units = t->phonemeLength;
  *wide = (t->tag.packed & 0x800) != 0;
  if (*wide) units = (units & ~1) / 2;
  return units;
}

}  // namespace

// ---- Index store ----

int32_t sti_newIndex(SynthThread* t) {
  // The record comes back unfilled. The caller writes it through sti_getIndex, and must treat
  // handle 0 as having no record.
  pvv::MutexHold hold(t->indexLock);
  return mm_newMemory(&t->indexStore);
}

// A handle comes back from the rule side: only a handle in range and in
// use names a record.
st_index_record* sti_getIndex(SynthThread* t, int32_t handle) {
  // The lock ends with this call, but the answer points into the store. A caller that goes on to
  // use the record must hold indexLock itself around both steps, as markRun does; that works
  // because the mutex is recursive.
  pvv::MutexHold hold(t->indexLock);
  return static_cast<st_index_record*>(mm_getMemory(&t->indexStore, handle));
}

// Frees the record only. The text that a string or audio index refers to is left alone, so whoever
// deletes the record must have dealt with that text.
void sti_deleteIndex(SynthThread* t, int32_t handle) {
  pvv::MutexHold hold(t->indexLock);
  mm_deleteMemory(&t->indexStore, handle);
}

void sti_deleteAll(SynthThread* t) {
  pvv::MutexHold hold(t->indexLock);
  // Handles start at 1, as 0 means no record. The texts have to be freed before mm_deleteAll,
  // because the records hold the references by which they are found.
  for (int32_t h = 1; h <= t->indexStore.capacity; ++h) {
    auto* record = static_cast<st_index_record*>(mm_getMemory(&t->indexStore, h));
    // The texts of string and audio indices that never arrived.
    if (record != nullptr && (record->kind == kIndexString || record->kind == kIndexAudio))
      cpp_delete(pvv::at(static_cast<uint32_t>(record->value)));
  }
  mm_deleteAll(&t->indexStore);
}

// ---- Errors ----

void stb_postEngineError(SynthThread* t) {
  pvv::MutexHold hold(t->stateLock);
  // The flag makes this a single report however often the engine fails. It is set only when there
  // is a callback, so an error that nobody could hear does not use the report up.
  if (t->engineErrorPosted != 0 || t->app->callback == nullptr) return;
  t->engineErrorPosted = 1;
  aq_postUser(t->app, kUserEngineError, 0);
}

// Kind 1 is reported as a language error and any other kind as a general one. Both share one flag,
// so the first of either sort silences later ones of both.
void stb_postRomanizerError(SynthThread* t, int32_t kind) {
  pvv::MutexHold hold(t->stateLock);
  if (t->romanizerErrorPosted != 0 || t->app->callback == nullptr) return;
  t->romanizerErrorPosted = 1;
  aq_postUser(t->app, kind == 1 ? kUserRomanizerLanguageError : kUserRomanizerError, 0);
}

void stb_postSoundError(SynthThread* t) {
  pvv::MutexHold hold(t->stateLock);
  to_owner(t, kUserSoundError, 0);
  if (t->sound != nullptr) snd_close(t->sound);
  // From here on the sample and index callbacks pass the device by and check_device answers -16.
  // give_back_format clears the flag when the format is given up.
  t->soundFailed = 1;
}

// ---- Delivery ----

void stb_sendRemainingSamplesToUser(SynthThread* t) {
  // Full buffers are posted by stb_synthCallback as they fill; this sends the partly filled one.
  // The size is in bytes, so 100 waiting samples are posted as 200. With none waiting, nothing is
  // posted.
  if (t->sampleCount <= 0) return;
  to_owner(t, kUserBufferFull, static_cast<uint32_t>(2 * t->sampleCount));
  t->sampleCount = 0;
}

void stb_sendPhonemesToUser(SynthThread* t) {
  if (t->phonemeBuffer == nullptr || t->phonemeWork == nullptr) return;
  bool wide = false;
  const int32_t units = phoneme_units(t, &wide);
  if (units <= 0) return;
  // Each round asks for what still fits. With 9 units and 6 collected it asks for 3; if all 3
  // come, the buffer is delivered and the next round asks for 9. If only 2 come then, they stay in
  // phonemeWork for a later call.
  for (;;) {
    const int32_t room = units - t->phonemeCollected;
    uint32_t got = 0;
    if (t->wrapper == nullptr ||
        t->wrapper->ops->readPhonemes(t->wrapper, t->phonemeWork + t->phonemeCollected, static_cast<uint32_t>(room),
                                      &got) != 0) {
      stb_postEngineError(t);
      // A failed read also drops what was collected before it, so no partial text is delivered
      // after the error.
      t->phonemeCollected = 0;
      return;
    }
    t->phonemeCollected += static_cast<int32_t>(got);
    if (t->phonemeCollected < units) return;
    // Delivery resets phonemeCollected to 0; without that the next round would have no room to
    // read into and the loop could not go on.
    deliver_phonemes(t, units, wide);
  }
}

void stb_sendRemainingPhonemesToUser(SynthThread* t) {
  // This has to come first: it delivers the full buffers, so that only a rest smaller than one
  // buffer is left to send below.
  stb_sendPhonemesToUser(t);
  if (t->phonemeCollected <= 0) return;
  bool wide = false;
  deliver_phonemes(t, phoneme_units(t, &wide), wide);
}

void stb_postIndexToUser(SynthThread* t, int32_t handle) {
  if (handle == 0) return;
  st_index_record record{};
  {
    // The record is copied and deleted in one locked step, so a handle that comes back twice finds
    // no record the second time and is dropped. Posting happens after the lock is released.
    pvv::MutexHold hold(t->indexLock);
    auto* r = static_cast<st_index_record*>(mm_getMemory(&t->indexStore, handle));
    if (r == nullptr) return;
    record = *r;
    mm_deleteMemory(&t->indexStore, handle);
  }
  switch (record.kind) {
    case kIndexUser: to_owner(t, kUserIndexMark, static_cast<uint32_t>(record.value)); break;
    case kIndexPhoneme: {
      // The record holds a phoneme number, which is looked up for the thread's current language.
      // An answer of 0 means there is nothing to post.
      const uint32_t entry = ph_getPhoneme(st_phonemes(), &t->tag, record.value);
      if (entry != 0) to_owner(t, kUserPhonemeIndex, entry);
      break;
    }
    // The owner never sees this kind. It sets the soundDone event for whoever waits until the
    // output has come this far.
    case kIndexCompletion: t->soundDone.signal(); break;
    case kIndexWord: to_owner(t, kUserWordIndex, static_cast<uint32_t>(record.value)); break;
    case kIndexString:
    case kIndexAudio:
      // The text's reference leaves with the message, so it must not be freed here after posting.
      // With no callback there is no one to take it, and it is freed at once.
      if (t->app->callback != nullptr)
        aq_postUser(t->app, record.kind == kIndexString ? kUserStringIndex : kUserAudioIndex,
                    static_cast<uint32_t>(record.value));
      else
        cpp_delete(pvv::at(static_cast<uint32_t>(record.value)));
      break;
    default: break;
  }
}

// ---- Engine callbacks ----

void stb_wordCallback(SynthThread* t, int32_t count) {
  pvv::MutexHold hold(t->stateLock);
  // The engine's report is limited to 0 up to pending, so the outstanding count cannot go below
  // zero. With 10 pending, a report of 12 counts as 10.
  int32_t c = count < t->pending ? count : t->pending;
  if (c < 0) c = 0;
  t->pending -= c;
  // lastMark is the position of the latest mark, measured from the point consumed so far, so it
  // moves down with pending. With 10 pending and the mark at 6, a report of 4 leaves 6 and 2; the
  // distance between them stays 4.
  t->lastMark = t->lastMark - c > 0 ? t->lastMark - c : 0;
  // Leads are kept relative to the mark before, so the count is spent from the front of the queue.
  // With leads 3 and 4 and a count of 5, the first mark uses 3 and is inserted, the second uses
  // the other 2 and waits with 2 left.
  while (!el_isEmpty(&t->delayed)) {
    const int32_t used = static_cast<int32_t>(iq_reduceLeadTime(&t->delayed, static_cast<uint32_t>(c)));
    if (sti_indexDue(&t->delayed)) {
      insert_now(t, static_cast<int32_t>(iq_remove(&t->delayed)));
    } else if (used >= c) {
      break;
    }
    c -= used;
  }
}

void stb_synthIndexCallback(SynthThread* t, int32_t handle) {
  // With a working device the index travels in its stream and comes back through
  // stb_staticDeviceIndexCallback when the device reaches it, so it keeps its place among the
  // samples.
  if (t->sound != nullptr && t->soundFailed == 0) {
    if (snd_insertIndex(t->sound, handle) == 0) stb_postSoundError(t);
    return;
  }
  // The buffers are flushed before the index is posted, so the owner gets the output that precedes
  // a mark ahead of the mark itself.
  stb_sendRemainingSamplesToUser(t);
  if (t->phonemeBuffer != nullptr) stb_sendRemainingPhonemesToUser(t);
  stb_postIndexToUser(t, handle);
}

void stb_phonemeCallback(SynthThread* t, int32_t phoneme, int32_t position) {
  // The engine carries only the handle. The phoneme number waits in the store until the index
  // comes back and stb_postIndexToUser looks it up.
  const int32_t handle = new_record(t, kIndexPhoneme, phoneme);
  if (handle == 0) {
    to_owner(t, kUserOutOfMemory, 0);
    return;
  }
  if (t->wrapper == nullptr || t->wrapper->ops->insertDelayedSynthesisIndex(t->wrapper, handle, position) != 0)
    stb_postEngineError(t);
}

void stb_userIndexCallback(SynthThread* t) {
  uint64_t word = 0;
  {
    pvv::MutexHold hold(t->stateLock);
    // markRun queued the pointer under the same lock. Once popped, the mark belongs to this call,
    // which copies it into the index store and then frees it.
    if (t->marks == nullptr || !eq_pop(t->marks, &word)) return;
  }
  auto* mark = reinterpret_cast<st_index_record*>(static_cast<uintptr_t>(word));
  const int32_t handle = new_record(t, mark->kind, mark->value);
  cpp_delete(mark);
  if (handle != 0) insert_now(t, handle);
}

void stb_annoCallback(SynthThread* t, int32_t type, int32_t value) { es_paramFromEngine(t->state, type, value); }

pcm_cvt* stb_synthCallback(SynthThread* t, int32_t count, const int32_t* samples) {
  // A concatenative manager whose converter field is 0 turns conversion off; without a manager, a
  // converter is used whenever there is one.
  if (t->converter != nullptr && (t->concat == nullptr || t->concat->converter != 0)) {
    const int32_t* out = nullptr;
    int32_t bytes = 0;
    // Sizes go in and out in bytes, four to a sample: 100 samples go in as 400, and 800 bytes
    // coming out make 200. If the conversion fails, the samples go on as they came.
    if (pcm_cvt_convert(t->converter, samples, 4 * count, &out, &bytes) == 0 && out != nullptr) {
      samples = out;
      count = bytes / 4;
    }
  }
  if (t->sound != nullptr && t->soundFailed == 0 && count > 0) {
    auto* narrow = static_cast<int16_t*>(cpp_new(sizeof(int16_t) * static_cast<std::size_t>(count)));
    bool ok = narrow != nullptr;
    if (ok) {
      // The cast does not clip, so the samples must already lie within -32768 to 32767.
      for (int32_t i = 0; i < count; ++i) narrow[i] = static_cast<int16_t>(samples[i]);
      ok = snd_write(t->sound, narrow, count) != 0;
    }
    cpp_delete(narrow);
    if (!ok) stb_postSoundError(t);
  }
  if (t->sampleBuffer != nullptr && t->sampleBytes >= 2) {
    for (int32_t i = 0; i < count; ++i) {
      t->sampleBuffer[t->sampleCount++] = static_cast<int16_t>(samples[i]);
      // Counted in bytes: with an 8-byte buffer the fourth sample posts it and filling restarts at
      // the front. Whatever is left after the loop stays until the next chunk or
      // stb_sendRemainingSamplesToUser.
      if (2 * t->sampleCount >= t->sampleBytes) {
        to_owner(t, kUserBufferFull, static_cast<uint32_t>(t->sampleBytes));
        t->sampleCount = 0;
      }
    }
  }
  return t->converter;
}

extern "C" {

int32_t stb_staticSynthCallback(const int16_t* samples, int32_t count, void* thread) {
  if (count <= 0 || samples == nullptr) return 0;
  // The engine delivers 16-bit samples, while the converter and stb_synthCallback work on 32-bit
  // ones, so the chunk is widened into a temporary copy first.
  auto* wide = static_cast<int32_t*>(cpp_new(sizeof(int32_t) * static_cast<std::size_t>(count)));
  if (wide == nullptr) return 0;
  for (int32_t i = 0; i < count; ++i) wide[i] = samples[i];
  stb_synthCallback(self(thread), count, wide);
  cpp_delete(wide);
  return 0;
}

void stb_staticSynthIndexCallback(int32_t handle, void* thread) { stb_synthIndexCallback(self(thread), handle); }

void stb_staticPhonemeCallback(int32_t phoneme, int32_t position, void* thread) {
  stb_phonemeCallback(self(thread), phoneme, position);
}

int32_t stb_staticWordCallback(int32_t count, void* thread) {
  stb_wordCallback(self(thread), count);
  return 0;
}

void stb_staticPieceBlankTakenBack(void* thread) {
  SynthThread* t = self(thread);
  pvv::MutexHold hold(t->stateLock);
  // Undoes one unit of text that had been counted as outstanding. The last waiting mark moves with
  // it: pending 6, lastMark 6 and a lead of 4 become 5, 5 and 3.
  if (t->pending > 0) --t->pending;
  if (t->lastMark > 0) --t->lastMark;
  el_node* last = el_tail(&t->delayed);
  if (last != nullptr && iq_lead(last->data) > 0) {
    // Index and lead share one packed word, so both are written again to change the lead. The
    // queue's total goes down by the same 1 to stay in step.
    last->data = iq_pack(iq_index(last->data), iq_lead(last->data) - 1);
    --t->delayed.total;
  }
}

void stb_staticUserIndexCallback(void* thread, uint32_t) { stb_userIndexCallback(self(thread)); }

void stb_staticWordIndexCallback(int32_t value, void* thread) {
  SynthThread* t = self(thread);
  const int32_t handle = new_record(t, kIndexWord, value);
  if (handle != 0) insert_now(t, handle);
}

int32_t stb_staticUserIndexNow(int32_t value, void* thread) {
  SynthThread* t = self(thread);
  const int32_t handle = new_record(t, kIndexUser, value);
  if (handle == 0) return 0;
  insert_now(t, handle);
  // The answer 1 means that a record was made and handed on. An engine that refuses it is reported
  // by insert_now, not by this result.
  return 1;
}

int32_t stb_staticAnnoCallback(int32_t type, int32_t value, void* thread) {
  stb_annoCallback(self(thread), type, value);
  return 0;
}

int stb_staticDeviceIndexCallback(int32_t handle, uint32_t thread) {
  // The device passes the thread as a 32-bit arena reference, the one check_device made with
  // pvv::ref, not as a pointer.
  stb_postIndexToUser(static_cast<SynthThread*>(pvv::at(thread)), handle);
  return 0;
}

}  // extern "C"

// ---- Output targets ----

void stf_reportingOff(SynthThread* t) {
  // Removes the callback that reports consumed text, so that commands sent meanwhile cannot lower
  // pending or release waiting marks. Flag 0x200 wins over 0x1 when both are set.
  EngineWrapper* w = t->wrapper;
  if (w == nullptr) return;
  if (t->callbackFlags & 0x200)
    w->ops->registerUserIndexCallback(w, nullptr, t);
  else if (t->callbackFlags & 0x1)
    w->ops->registerWordCallback(w, nullptr, t);
}

void stf_reportingOn(SynthThread* t) {
  EngineWrapper* w = t->wrapper;
  if (w == nullptr) return;
  // The flags must be tested in the same order as in stf_reportingOff, or a different callback
  // would come back than the one removed.
  if (t->callbackFlags & 0x200)
    w->ops->registerUserIndexCallback(w, reinterpret_cast<rvm_generic_fn>(&stb_staticUserIndexCallback), t);
  else if (t->callbackFlags & 0x1)
    w->ops->registerWordCallback(w, reinterpret_cast<rvm_generic_fn>(&stb_staticWordCallback), t);
}

namespace {

void give_back_format(SynthThread* t) {
  if (t->audioFormat != nullptr) sm_removeAudioFormat(st_soundManager(), t->audioFormat);
  t->audioFormat = nullptr;
  // The sound object comes from the format entry, so its pointer must go together with the entry.
  // Clearing soundFailed lets the next format start afresh.
  t->sound = nullptr;
  t->soundFailed = 0;
}

bool same_format(const audio_format& a, const audio_format& b) {
  // strcmp cannot take a null pointer, so a missing name is replaced first; two formats that both
  // lack a name therefore match here.
  const char* x = a.deviceName != nullptr ? a.deviceName : "";
  const char* y = b.deviceName != nullptr ? b.deviceName : "";
  return std::strcmp(x, y) == 0 && a.kind == b.kind && a.rate == b.rate && a.zero == b.zero &&
         std::memcmp(a.settings, b.settings, sizeof a.settings) == 0;
}

int32_t send_command(SynthThread* t, const char* command) {
  return t->wrapper == nullptr ? 1 : t->wrapper->ops->processRemaining(t->wrapper, command);
}

}  // namespace

int32_t SynthThread::registerSampleBuffer(int16_t* buffer, int32_t bytes, audio_format* format) {
  pvv::MutexHold hold(stateLock);
  // Samples, phonemes and a device are exclusive targets: each registration refuses while another
  // is in place, with -10 for a device and -12 for a phoneme buffer. A busy thread refuses all of
  // them with -9.
  if (busy != 0) return -9;
  if (audioFormat != nullptr) return -10;
  if (phonemeBuffer != nullptr) return -12;
  if (buffer == nullptr) {
    sampleBuffer = nullptr;
    sampleBytes = sampleCount = 0;
    return 0;
  }
  // A sample takes two bytes, so an odd size cannot be filled exactly and is refused.
  if (bytes <= 0 || (bytes & 1) != 0) return -3;
  // A sample buffer record is {type, rate, bits}; 0 takes the default.
  int32_t type = format != nullptr ? format->kind : 0;
  int32_t rate = format != nullptr ? format->rate : 0;
  int32_t bits = format != nullptr ? static_cast<int32_t>(format->zero & 0xFFFFFFFF) : 0;
  // A null format thus asks for type 2, 11025 samples a second and 16 bits. Another type or sample
  // width, or a rate the engine has no value for, gives -5.
  if (type == 0) type = 2;
  if (rate == 0) rate = 11025;
  if (bits == 0) bits = 16;
  if (type != 2 || bits != 16 || pvcore::pv_engineHz(rate) == 0) return -5;
  stf_reportingOff(this);
  cm_setParam(concat, 17, rate);
  engineCommand = 1;
  const bool callback = wrapper != nullptr && wrapper->ops->setSynthToCallback(wrapper, &stb_staticSynthCallback, this) == 0;
  if (callback && send_command(this, CMD_SAMPLES) == 0) rz_setParam(romanizer, 1000, 0);
  engineCommand = 0;
  sampleBuffer = buffer;
  sampleBytes = bytes;
  sampleCount = 0;
  const int32_t wanted[3] = {type, rate, bits};
  const int32_t rc = stw_createAudioConverter(this, wanted);
  stf_reportingOn(this);
  return rc != 0 ? -15 : 0;
}

int32_t SynthThread::registerPhonemeBuffer(void* buffer, int32_t size) {
  pvv::MutexHold hold(stateLock);
  if (busy != 0) return -9;
  if (audioFormat != nullptr) return -10;
  if (sampleBuffer != nullptr) return -11;
  // The smallest buffer has room for one byte of text and its terminator. The size does not matter
  // when a null buffer ends the registration.
  if (buffer != nullptr && size < 2) return -3;
  stf_reportingOff(this);
  const int32_t on = buffer != nullptr ? 1 : 0;
  if (send_command(this, on != 0 ? CMD_PHONEMES_ON : CMD_PHONEMES_OFF) != 0) return -15;
  es_paramFromEngine(state, kEngFilterLoad, on);
  rz_setParam(romanizer, 1001, on);
  stf_reportingOn(this);
  // The old work area goes in every case, and the fields are cleared before the new one is
  // requested. If memory runs out, the thread is left with no phoneme buffer rather than half of
  // one.
  cpp_delete(phonemeWork);
  phonemeWork = nullptr;
  phonemeBuffer = nullptr;
  phonemeLength = phonemeCollected = 0;
  if (buffer != nullptr) {
    phonemeWork = static_cast<char*>(cpp_new(4 * static_cast<std::size_t>(size) + 4));
    if (phonemeWork == nullptr) return -2;
    std::memset(phonemeWork, 0, 4 * static_cast<std::size_t>(size) + 4);
    phonemeBuffer = buffer;
    phonemeLength = size - 1;
  }
  return 0;
}

int32_t SynthThread::newAudioFormat(audio_format* format) {
  pvv::MutexHold hold(stateLock);
  if (busy != 0) return -9;
  if (sampleBuffer != nullptr) return -11;
  if (phonemeBuffer != nullptr) return -12;
  SoundManager* manager = st_soundManager();
  if (manager == nullptr) return -2;
  // Defaults are filled into a copy, so the caller's record stays as it was unless the manager
  // grants the format.
  audio_format asked = format != nullptr ? *format : DEFAULT_FORMAT;
  sm_replaceDefaultFieldsWithValues(manager, &asked);
  if (audioFormat != nullptr) {
    // Asking again for the format in use succeeds without touching the device. Any other format
    // gives the present one back before the request, so a refused request leaves the thread
    // without a device.
    if (same_format(audioFormat->format, asked)) return 0;
    give_back_format(this);
  }
  sound_entry* entry = nullptr;
  const int32_t rc = sm_requestAudioFormat(manager, &asked, &entry);
  if (rc != 0) return rc;
  if (format != nullptr) {
    // The caller gets the values actually used but keeps its own name pointer, as the copy may
    // carry one that the manager filled in.
    const char* name = format->deviceName;
    *format = asked;
    format->deviceName = name;
  }
  audioFormat = entry;
  stf_reportingOff(this);
  stf_reportingOn(this);
  cm_setParam(concat, 17, asked.rate);
  const int32_t wanted[3] = {asked.kind, asked.rate, 16};
  if (stw_createAudioConverter(this, wanted) != 0) {
    give_back_format(this);
    return -15;
  }
  rz_setParam(romanizer, 1000, 1);
  if (send_command(this, CMD_PHONEMES_OFF) != 0) stb_postEngineError(this);
  // Set last, once the converter exists: while sound is null, the callbacks and check_device act
  // as if there were no device.
  sound = entry->thread;
  return 0;
}

int32_t SynthThread::deleteAudioFormat() {
  pvv::MutexHold hold(stateLock);
  if (busy != 0) return -9;
  give_back_format(this);
  return 0;
}
