// The synthesis thread's messages: one poster per request, which builds
// the message under the state lock and commits it (run inline, or posted
// to the thread), and the run bodies that do the work. Every commit adds
// the message's weight to the outstanding work; every body takes it off
// again when its work is done, and synchronisation relies on that count.
#include <cstring>

#include "Engine/Runtime/hooks/rvm_rule_hooks.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Services/engine_wrapper.h"
#include "Engine/Services/filters.h"
#include "Engine/Services/param_state.h"
#include "Engine/Services/romanizer.h"
#include "Engine/Services/sound.h"
#include "Engine/Services/synth_thread.h"

namespace {

// TextMessage and NameMessage choose their work by these numbers. ValueMessage goes by its Body
// instead, so a number may be shared, as kTypeChangeSpeed is by the numeric and the named speed.
enum : int32_t {
  kTypeAddText = 2000,
  kTypeChangeLanguage = 2001,
  kTypeInsertIndex = 2002,
  kTypeSetPhonemeIndicies = 2003,
  kTypeBlock = 2004,
  kTypeSynthesize = 2005,
  kTypeAddParam = 2006,
  kTypeChangeRomParam = 2007,
  kTypeChangeFilter = 2008,
  kTypeChangeVolume = 2009,
  kTypeChangeVoice = 2010,
  kTypeChangeSpeed = 2011,
  kTypeChangePitch = 2012,
  kTypeChangeFluctuation = 2013,
  kTypeChangeEmphasis = 2014,
  kTypeInsertStringIndex = 2015,
  kTypeInsertAudioIndex = 2016,
  kTypeSetWideband = 2017,
  kTypeSetPauses = 2018,
};

// The run bodies of the messages without text.
enum class Body {
  changeLanguage,
  changeRomParam,
  changeFilter,
  changeVolume,
  changeSpeed,
  changePitch,
  changeFluctuation,
  changeVoice,
  setPhonemeIndicies,
  setWideband,
  setPauses,
  changeEmphasis,
  insertIndex,
  synthesize,
  block,
};

// The thread is borrowed, not owned. The sequence is the application's posted count plus one at
// the time of building, and the text and synthesize bodies receive it; a block message carries 0.
class SynthMessage : public Message {
 public:
  SynthMessage(int32_t type, SynthThread* t, int32_t seq) : Message(type), thread(t), sequence(seq) {}
  SynthThread* thread;
  int32_t sequence;
};

// Text and parameter text: the message owns a NUL-terminated copy.
class TextMessage : public SynthMessage {
 public:
  TextMessage(int32_t type, SynthThread* t, int32_t seq, int32_t n, int32_t flags)
      : SynthMessage(type, t, seq), length(n), textFlags(flags) {}
  ~TextMessage() override { cpp_delete(text); }
  void run() override;
  char* text = nullptr;
  int32_t length;
  int32_t textFlags;
};

// Named voice values, string and audio indices: an arena copy of a text.
class NameMessage : public SynthMessage {
 public:
  NameMessage(int32_t type, SynthThread* t, int32_t seq) : SynthMessage(type, t, seq) {}
  // The name dies with the message, so anything that must outlive run needs a copy of its own.
  ~NameMessage() override { cpp_delete(name); }
  void run() override;
  char* name = nullptr;
};

// Everything else: up to three words of payload.
class ValueMessage : public SynthMessage {
 public:
  // The meaning of the three words depends on the body. For changeFilter they are the filter id,
  // the mode and the independent flag; most other bodies read just the first. The tag is used for
  // changeLanguage alone.
  ValueMessage(int32_t type, Body b, SynthThread* t, int32_t seq, int32_t x = 0, int32_t y = 0, int32_t z = 0)
      : SynthMessage(type, t, seq), body(b), a(x), b2(y), c(z) {}
  void run() override;
  Body body;
  int32_t a, b2, c;
  lang_id tag{};
};

// ---- Run bodies ----

bool inline_here(SynthThread* t) { return kavro61_inline_queue(t->app) != 0; }

// Volume, speed, pitch, fluctuation and emphasis: the value itself reaches
// the engine as an annotation in the parameter text that follows.
void voiceParamRun(SynthThread* t) {
  // Text handed over earlier is finished before the new value arrives, so that it keeps the old
  // one. With an inline queue this step is left out.
  if (!inline_here(t)) stw_processRemaining(t);
  t->workDone(1);
}

void changeVoiceRun(SynthThread* t, int32_t voice) {
  if (!inline_here(t)) stw_processRemaining(t);
  // The preset follows the processing of the earlier text, which therefore keeps the previous
  // voice. The converter is made after it, so that it is built for the new voice.
  es_paramFromEngine(t->state, kEngVoicePreset, voice);
  stw_createAudioConverter(t, t->outputFormat);
  if (t->concat != nullptr) {
    if (cm_isConcatenativeVoice(t->concat) != 0) {
      rz_setParam(t->romanizer, 1000, 1);
    } else {
      rz_setParam(t->romanizer, 1000, 0);
      // The owner is told only when concatenative output was active until now. Going from one
      // ordinary voice to another posts nothing.
      if (t->concatActive != 0) {
        t->concatActive = 0;
        if (t->app->callback != nullptr) aq_postUser(t->app, kUserConcatenative, 0);
      }
    }
    cm_setParam(t->concat, 16, voice);
    rz_setParam(t->romanizer, 1002, voice);
    // The rate has to be read after parameter 16 has set the voice, or the romanizer would get the
    // rate of the voice before.
    rz_setParam(t->romanizer, 1003, cm_getActiveSampleRate(t->concat));
  }
  t->workDone(1);
}

void changeRomParamRun(SynthThread* t, int32_t which, int32_t value) {
  // Parameter 14 also switches the engine's word index callback, provided flag 0x100 is set: the
  // value 1 registers it, any other value removes it. The romanizer still gets the parameter
  // below.
  if (which == 14 && (t->callbackFlags & 0x100) && t->wrapper != nullptr) {
    rvm_generic_fn fn = value == 1 ? reinterpret_cast<rvm_generic_fn>(&stb_staticWordIndexCallback) : nullptr;
    t->wrapper->ops->registerWordIndexCallback(t->wrapper, fn, t);
  }
  if (rz_setParam(t->romanizer, which, value) == -1) {
    stb_postRomanizerError(t, 0);
    return;
  }
  t->workDone(1);
}

void changeFilterRun(SynthThread* t, int32_t filterId, int32_t mode, int32_t independent) {
  // Text already accepted has to pass through the filters that were in force when it was added, so
  // it is processed before they change.
  stw_processRemaining(t);
  if (mode == 1) {
    void* loaded = nullptr;
    // An independent filter is loaded for language 0, any other for the thread's current language.
    // newFilter stores the result in currentFilter, which is why that field is tested afterwards.
    t->newFilter(independent != 0 ? 0 : t->tag.packed, filterId, &loaded);
    if (t->currentFilter != nullptr) fm_activateByHandle(t->filters, t->currentFilter);
  } else if (t->currentFilter != nullptr) {
    fm_deactivateByHandle(t->filters, t->currentFilter);
    fm_deleteByHandle(t->filters, t->currentFilter);
    // Cleared so that a second removal finds nothing to do instead of using a deleted handle.
    t->currentFilter = nullptr;
  }
  t->workDone(1);
}

void addParamRun(SynthThread* t, const char* text, int32_t length) {
  // The word hook of a running generation skips parameter text, counted
  // as the rules will report it consumed.
  kavro61_parameter_begin(t->wrapper != nullptr ? ew_machine(t->wrapper) : nullptr,
                          text != nullptr ? stw_engineChars(text, length) : 0);
  if (rz_addParam(t->romanizer, text, length) == -1) {
    stb_postRomanizerError(t, 0);
    return;
  }
  // The weight is the text's length, the same number post_text committed; the two must agree or
  // the outstanding work would not return to zero.
  t->workDone(length);
}

// Index marks: through the romanizer when it places them, else into the
// index store, handed to the engine once the text before them is consumed.
void markRun(SynthThread* t, int32_t kind, int32_t value) {
  // Here the romanizer fixes the mark's place. The record waits in marks until the engine reaches
  // that place and stb_userIndexCallback collects it.
  if (t->callbackFlags & 0x200) {
    auto* mark = static_cast<st_index_record*>(cpp_new(sizeof(st_index_record)));
    if (mark != nullptr) {
      *mark = {kind, value};
      pvv::MutexHold hold(t->stateLock);
      // Pushed before rz_insertIndex, so that the record is already there when the callback asks
      // for it. If the queue cannot take it, it still belongs to this call and is freed.
      if (!eq_push(t->marks, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(mark)))) cpp_delete(mark);
    }
    if (rz_insertIndex(t->romanizer) == -1) {
      stb_postRomanizerError(t, 0);
      return;
    }
    t->workDone(1);
    return;
  }
  const int32_t handle = sti_newIndex(t);
  if (handle == 0) {
    if (t->app->callback != nullptr) aq_postUser(t->app, kUserOutOfMemory, 0);
    // For string and audio marks the value is a reference to a text that this call owns. Without a
    // record nothing else would refer to it, so it is freed here.
    if (kind == kIndexString || kind == kIndexAudio) cpp_delete(pvv::at(static_cast<uint32_t>(value)));
  } else {
    {
      // sti_getIndex takes the same lock again, which the recursive mutex allows. Holding it here
      // keeps the record valid until it has been written.
      pvv::MutexHold hold(t->indexLock);
      *sti_getIndex(t, handle) = {kind, value};
    }
    pvv::MutexHold hold(t->stateLock);
    // With no text outstanding the mark goes straight to the engine. Otherwise it waits with its
    // distance from the mark before: 10 pending and lastMark 6 give a lead of 4. A second mark
    // right behind it gets 0 and is inserted together with it.
    if (t->pending == 0) {
      if (t->wrapper == nullptr || t->wrapper->ops->insertSynthesisIndex(t->wrapper, handle) != 0)
        stb_postEngineError(t);
    } else if (!iq_addOffsetFromLast(&t->delayed, static_cast<uint32_t>(handle),
                                     static_cast<uint32_t>(t->pending - t->lastMark))) {
      if (t->app->callback != nullptr) aq_postUser(t->app, kUserOutOfMemory, 0);
    }
    // Later marks are measured from here, so this has to follow the subtraction above.
    t->lastMark = t->pending;
  }
  t->workDone(1);
}

void blockRun(SynthThread* t) {
  // Parks the synthesis thread until unblock releases the semaphore. No work is taken off, because
  // block posts this message without adding any weight.
  if (t->blockSemaphore != nullptr) t->blockSemaphore->wait();
}

void TextMessage::run() {
  if (type == kTypeAddText)
    addTextRun(thread, text, length, sequence, textFlags);
  else
    addParamRun(thread, text, length);
}

void NameMessage::run() {
  switch (type) {
    case kTypeInsertStringIndex:
    case kTypeInsertAudioIndex: {
      // The message frees its own name after run, while the mark may wait much longer, so the mark
      // gets a separate copy.
      char* copy = pvv_arena_strdup(name);
      if (copy == nullptr) {
        // markRun is not reached on this path, so the weight of 1 has to be taken off here.
        if (thread->app->callback != nullptr) aq_postUser(thread->app, kUserOutOfMemory, 0);
        thread->workDone(1);
        return;
      }
      // From here the copy belongs to the mark, as a 32-bit arena reference. It is freed by
      // sti_deleteAll if the mark never arrives, or by stb_postIndexToUser if there is no callback
      // to take it.
      markRun(thread, type == kTypeInsertStringIndex ? kIndexString : kIndexAudio,
              static_cast<int32_t>(pvv::ref(copy)));
      return;
    }
    default:
      // The named speed, pitch and fluctuation values: their text is freed
      // with the message.
      voiceParamRun(thread);
      return;
  }
}

void ValueMessage::run() {
  SynthThread* t = thread;
  switch (body) {
    case Body::changeLanguage: changeLanguageRun(t, &tag); return;
    case Body::changeRomParam: changeRomParamRun(t, a, b2); return;
    case Body::changeFilter: changeFilterRun(t, a, b2, c); return;
    case Body::changeVolume:
    case Body::changeSpeed:
    case Body::changePitch:
    case Body::changeFluctuation:
    case Body::changeEmphasis: voiceParamRun(t); return;
    case Body::changeVoice: changeVoiceRun(t, a); return;
    case Body::setPhonemeIndicies:
      // As with the wideband and pause settings below, text accepted earlier is processed first,
      // so the change applies only to what follows.
      stw_processRemaining(t);
      if (t->wrapper != nullptr) t->wrapper->ops->wantPhonemeIndices(t->wrapper, a);
      es_paramFromEngine(t->state, kEngPhonemeIndices, a);
      t->workDone(1);
      return;
    case Body::setWideband:
      stw_processRemaining(t);
      t->wideband = a != 0 ? 1 : 0;
      // The converter depends on the wideband setting, so it is made again after the flag changes,
      // for the same output format as before.
      stw_createAudioConverter(t, t->outputFormat);
      t->workDone(1);
      return;
    case Body::setPauses:
      stw_processRemaining(t);
      t->pauseMode = a;
      t->workDone(1);
      return;
    case Body::insertIndex: markRun(t, kIndexUser, a); return;
    case Body::synthesize: synthesizeRun(t, sequence); return;
    case Body::block: blockRun(t); return;
  }
}

// ---- Posting ----

// The device checks of the text, parameter-text and index posters: 0 to go
// on (*opened when this call opened the device), else the poster's answer.
int32_t check_device(SynthThread* t, bool* opened) {
  *opened = false;
  // Without a device the output goes to a sample or phoneme buffer, and there is nothing to open.
  if (t->sound == nullptr) return 0;
  if (t->soundFailed != 0) return -16;
  const int32_t s = snd_getStatus(t->sound);
  if (s == 5) return -2;
  // Any of the low 16 status bits means that the device needs no opening. The caller then leaves
  // opened false and will not close it after a failure.
  if ((s & 0xFFFF) != 0) return 0;
  const int32_t open = snd_open(t->sound);
  if (open == 0) return -2;
  if (open == 3) return -13;
  if (open == 1) {
    // A newly opened device needs the callback, or indices placed in its stream would not come
    // back. If it cannot be set, the device is closed again and the poster answers -2.
    if (snd_setIndexCallback(t->sound, &stb_staticDeviceIndexCallback, pvv::ref(t)) == 0) {
      snd_close(t->sound);
      return -2;
    }
    *opened = true;
  }
  return 0;
}

// Builds (make(sequence) answers the message, null without memory) and
// commits one message with the given weight, all under the state lock.
template <class Make>
int32_t post(SynthThread* t, bool device, int32_t weight, Make make) {
  // Held from the device check to the commit, so that posters on this thread cannot interleave. A
  // message run inline takes the lock again inside its body, which works because the mutex is
  // recursive.
  pvv::MutexHold hold(t->stateLock);
  bool opened = false;
  if (device) {
    const int32_t rc = check_device(t, &opened);
    if (rc != 0) return rc;
  }
  // The number this message will have once it is counted: after 7 posted messages it is built as
  // number 8.
  const int32_t seq = t->app->posted.load() + 1;
  Message* m = make(seq);
  int32_t rc = -2;
  if (m != nullptr) rc = msg_commit(t->site(), m, seq, weight, true);
  // Undoes only what this call did: a device that was already open stays open when the commit
  // fails.
  if (opened && rc != 0) snd_close(t->sound);
  return rc;
}

int32_t post_value(SynthThread* t, int32_t type, Body body, int32_t a = 0, int32_t b = 0, int32_t c = 0,
                   bool device = false) {
  // The weight of 1 matches the workDone(1) in the bodies that these messages run.
  return post(t, device, 1, [&](int32_t seq) -> Message* { return new ValueMessage(type, body, t, seq, a, b, c); });
}

int32_t post_text(SynthThread* t, int32_t type, const char* text, int32_t length, int32_t flags) {
  // A negative length counts as empty text, so the weight, the copy and the later workDone all use
  // 0.
  if (length < 0) length = 0;
  return post(t, true, length, [&](int32_t seq) -> Message* {
    auto* m = new TextMessage(type, t, seq, length, flags);
    if (m == nullptr) return nullptr;
    m->text = static_cast<char*>(cpp_new(static_cast<std::size_t>(length) + 1));
    if (m->text == nullptr) {
      delete m;
      return nullptr;
    }
    // The message may run after the caller's buffer is gone, so it needs its own copy. The length
    // decides, not a NUL in the text, and for length 0 the pointer is not read at all.
    if (length > 0) std::memcpy(m->text, text, static_cast<std::size_t>(length));
    m->text[length] = '\0';
    return m;
  });
}

int32_t post_name(SynthThread* t, int32_t type, const char* text, bool device) {
  return post(t, device, 1, [&](int32_t seq) -> Message* {
    auto* m = new NameMessage(type, t, seq);
    if (m == nullptr) return nullptr;
    // Every name message carries a real string, even for a null argument, so run can copy it
    // without a test.
    m->name = pvv_arena_strdup(text != nullptr ? text : "");
    if (m->name == nullptr) {
      delete m;
      return nullptr;
    }
    return m;
  });
}

}  // namespace

int32_t SynthThread::addText(const char* text, int32_t length, int32_t flags) {
  return post_text(this, kTypeAddText, text, length, flags);
}
int32_t SynthThread::addParam(const char* text, int32_t length) {
  return post_text(this, kTypeAddParam, text, length, 0);
}
int32_t SynthThread::changeLanguage(const lang_id* language) {
  return post(this, false, 1, [&](int32_t seq) -> Message* {
    auto* m = new ValueMessage(kTypeChangeLanguage, Body::changeLanguage, this, seq);
    if (m != nullptr) {
      // The tag is copied into the message, so the caller's record need not outlive this call; its
      // string form is made again from the packed value.
      m->tag.packed = language->packed;
      lang_setString(&m->tag);
    }
    return m;
  });
}
int32_t SynthThread::changeRomParam(int32_t which, int32_t value) {
  return post_value(this, kTypeChangeRomParam, Body::changeRomParam, which, value);
}
int32_t SynthThread::changeFilter(int32_t, int32_t filterId, int32_t mode, int32_t independent) {
  return post_value(this, kTypeChangeFilter, Body::changeFilter, filterId, mode, independent);
}
int32_t SynthThread::changeVolume(int32_t, int32_t value) {
  return post_value(this, kTypeChangeVolume, Body::changeVolume, value);
}
int32_t SynthThread::changeSpeed(int32_t, int32_t value) {
  return post_value(this, kTypeChangeSpeed, Body::changeSpeed, value);
}
// Uses the type number of changeSpeed but a NameMessage, whose run falls to the default branch and
// ends in voiceParamRun.
int32_t SynthThread::changeSpeedString(int32_t, const char* name) {
  return post_name(this, kTypeChangeSpeed, name, false);
}
int32_t SynthThread::changePitch(int32_t, int32_t value) {
  return post_value(this, kTypeChangePitch, Body::changePitch, value);
}
int32_t SynthThread::changePitchString(int32_t, const char* name) {
  return post_name(this, kTypeChangePitch, name, false);
}
int32_t SynthThread::changeFluctuation(int32_t, int32_t value) {
  return post_value(this, kTypeChangeFluctuation, Body::changeFluctuation, value);
}
int32_t SynthThread::changeFluctuationString(int32_t, const char* name) {
  return post_name(this, kTypeChangeFluctuation, name, false);
}
int32_t SynthThread::changeVoice(int32_t voice) {
  return post_value(this, kTypeChangeVoice, Body::changeVoice, voice);
}
int32_t SynthThread::setPhonemeIndicies(int32_t flag) {
  return post_value(this, kTypeSetPhonemeIndicies, Body::setPhonemeIndicies, flag);
}
int32_t SynthThread::setWideband(int32_t flag) {
  return post_value(this, kTypeSetWideband, Body::setWideband, flag);
}
int32_t SynthThread::setPauses(int32_t mode) { return post_value(this, kTypeSetPauses, Body::setPauses, mode); }
int32_t SynthThread::changeEmphasis() { return post_value(this, kTypeChangeEmphasis, Body::changeEmphasis); }
int32_t SynthThread::insertIndex(int32_t value) {
  // The device is checked here as it is for text, since a mark may be the first thing posted after
  // a format is set.
  return post_value(this, kTypeInsertIndex, Body::insertIndex, value, 0, 0, true);
}
int32_t SynthThread::insertStringIndex(const char* text) {
  return post_name(this, kTypeInsertStringIndex, text, true);
}
int32_t SynthThread::insertAudioIndex(const char* text) { return post_name(this, kTypeInsertAudioIndex, text, true); }
int32_t SynthThread::synthesize() { return post_value(this, kTypeSynthesize, Body::synthesize); }

int32_t SynthThread::block() {
  // With an inline queue the wait would park the calling thread itself, so there is nothing to do.
  if (kavro61_inline_queue(app)) return 0;
  pvv::MutexHold hold(stateLock);
  if (blockSemaphore == nullptr) {
    // Starts at 0, so the first wait parks. It is created once and used again by later calls.
    blockSemaphore = new CountingSemaphore(0);
    if (blockSemaphore == nullptr) return -2;
  }
  auto* m = new ValueMessage(kTypeBlock, Body::block, this, 0);
  if (m == nullptr) return -2;
  m->addRef();
  // Posted directly instead of through msg_commit, so a parked thread does not count as
  // outstanding work. The extra reference keeps the message alive through the call, whether or not
  // it is accepted.
  const int rc = qt.postMessage(m);
  m->release();
  return rc == 1 ? 0 : -2;
}

int32_t SynthThread::unblock() {
  if (kavro61_inline_queue(app)) return 0;
  pvv::MutexHold hold(stateLock);
  if (blockSemaphore == nullptr) return -2;
  // The semaphore counts, so a release that comes before the thread reaches blockRun is not lost:
  // the wait then passes at once. Before the first block there is no semaphore and the answer is
  // -2.
  return blockSemaphore->release(1) != 0 ? 0 : -2;
}

int32_t SynthThread::synchronize() {
  // Called without the state lock, because the bodies being waited for take that lock to finish
  // their work.
  const int rc = aq_synchronize(app);
  // Only the answer 4 ends the busy state; after any other, the registration methods go on
  // answering -9.
  if (rc == 4) {
    pvv::MutexHold hold(stateLock);
    busy = 0;
  }
  return rc;
}

int32_t SynthThread::stop() { return stl_stop(this); }

int32_t SynthThread::initialize(const lang_id* language) { return stl_initialize(this, language); }

int32_t SynthThread::registerCallback(st_callback callback, void* data, void* instance, int32_t a, int32_t b) {
  pvv::MutexHold hold(stateLock);
  // Refused while busy, so the callback that receives a synthesis's messages cannot change in the
  // middle of it.
  if (busy != 0) return -9;
  aq_registerCallback(app, instance, callback, data, static_cast<int16_t>(a), static_cast<uint64_t>(b));
  return 0;
}

// ---- Filters ----

int32_t SynthThread::newFilter(uint32_t language, int32_t id, void** out) {
  if (filters == nullptr) return -3;
  TextFilter* f = nullptr;
  const int32_t rc = fm_loadFilter(filters, language, id, &f);
  // Replaced whatever the result code says. The local pointer starts null, so a load that delivers
  // no filter leaves currentFilter null, which changeFilterRun tests for.
  currentFilter = f;
  if (out != nullptr) *out = f;
  return rc;
}
int32_t SynthThread::activateFilter(void* filter) {
  return filters == nullptr ? 0 : fm_activateByHandle(filters, static_cast<TextFilter*>(filter));
}
int32_t SynthThread::activateFilterById(int32_t id, int32_t flag) {
  if (filters != nullptr) fm_activateById(filters, id, flag);
  return 0;
}
int32_t SynthThread::deactivateFilterById(int32_t id, int32_t flag) {
  if (filters != nullptr) fm_deactivateById(filters, id, flag);
  return 0;
}
void SynthThread::deleteFilterByNumbers(int32_t a, int32_t b) {
  if (filters != nullptr) fm_deleteById(filters, static_cast<uint32_t>(a), b);
}
int32_t SynthThread::getAvailableFilters(uint32_t language, int32_t* ids, int32_t* count) {
  // Without a filter manager the answer is still 0 and neither ids nor count is written, so the
  // caller should set count beforehand.
  if (filters != nullptr) fm_getAvailableFilters(filters, language, ids, count);
  return 0;
}
void SynthThread::getFilterDescription(uint32_t language, int32_t id, char* out) {
  if (filters != nullptr) fm_getFilterDescription(filters, language, id, out);
}
const char* SynthThread::filterText(const char* text) {
  // Without filters the answer is the caller's own pointer, not a copy, so it lives no longer than
  // the text passed in.
  return filters == nullptr ? text : fm_filterText(filters, text, tag.packed);
}
void* SynthThread::filterManager() { return filters; }
void* SynthThread::romanizerManager() { return romanizer; }
