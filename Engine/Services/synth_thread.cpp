// The synthesis thread: construction and the shared objects, choosing an
// engine for a language, language changes, stop and destruction, and the
// engine-data cache of its registry.
#include "Engine/Services/synth_thread.h"

#include <cstdio>
#include <cstring>

#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Services/filters.h"
#include "Engine/Services/param_state.h"
#include "Engine/Services/pcm_cvt.h"
#include "Engine/Services/romanizer.h"
#include "Engine/Services/sound.h"
#include "Engine/Services/static_init.h"

// Sent by stl_initialize before the thread takes the wrapper. A language change does not send it:
// changeLanguageRun hands the kept state values to es_setCurrentState instead.
const char kDefaultCommand[] = "`v1 `ts0 `da0 `ty1 `pp0";

namespace {

// Shared by every synthesis thread of the process, under
// st_protectInitialization.
SoundManager* g_sound = nullptr;
eng_registry* g_phonemes = nullptr;
// Whether g_phonemes has been read from the configuration text: only
// phoneme index marks look phonemes up, so a process that never asks for
// them never reads every language's phoneme rows. The registry itself is
// made with the first thread, so running out of memory is still that
// thread's failure.
bool g_phonemes_read = false;
// Threads that have taken the shared objects. One whose allocation failed is counted too, because
// its destructor runs drop_shared like any other.
int32_t g_refs = 0;

int32_t owner_add_text(void* thread, const char* text, int32_t length) {
  return stw_addTextToEngine(static_cast<SynthThread*>(thread), text, length);
}
int32_t owner_process_remaining(void* thread) { return stw_processRemaining(static_cast<SynthThread*>(thread)); }
int32_t owner_is_old(void* thread) { return stw_isOldEngine(static_cast<SynthThread*>(thread)); }
// Lets the romanizer manager call back into the thread through an untyped pointer. The entries are
// positional, so their order must follow rz_owner_ops.
const rz_owner_ops kOwnerOps = {&owner_add_text, &owner_process_remaining, &owner_is_old};

uint32_t language_of(void* thread) { return static_cast<SynthThread*>(thread)->tag.packed; }

// Sets id and text together. ea_getCorporaVersion looks its section up by the text, so a tag whose
// id alone was changed would read another dialect's settings.
void set_tag(lang_id* tag, uint32_t id) {
  tag->packed = id;
  lang_setString(tag);
}

// The same language and dialect; the character-set bits may differ.
bool same_dialect(uint32_t a, uint32_t b) { return (a & 0xFF00FF) == (b & 0xFF00FF); }

void take_shared(SynthThread* t) {
  pvvRunStaticInitialisers();
  pvv::MutexHold hold(st_protectInitialization);
  if (g_sound == nullptr) {
    g_sound = new SoundManager();
    if (g_sound == nullptr) t->status = -2;
  }
  if (g_phonemes == nullptr) {
    auto* r = static_cast<eng_registry*>(cpp_new(sizeof(eng_registry)));
    // No constructor runs here, so the zeroed bytes are the registry's state until st_phonemes
    // fills it. drop_shared may destroy it in that state.
    if (r != nullptr) std::memset(r, 0, sizeof *r);
    g_phonemes = r;
    // drop_shared leaves the flag as it was, so this is what makes a registry created after the
    // last one was freed be read again.
    g_phonemes_read = false;
    if (r == nullptr) t->status = -2;
  }
  ++g_refs;
}

void drop_shared() {
  pvv::MutexHold hold(st_protectInitialization);
  if (--g_refs > 0) return;
  delete g_sound;
  g_sound = nullptr;
  if (g_phonemes != nullptr) {
    eng_dtor(g_phonemes);
    cpp_delete(g_phonemes);
  }
  g_phonemes = nullptr;
}

// Empties the mark queue, freeing its records.
void clear_marks(SynthThread* t) {
  // The queue words are pointers to records the thread owns, hence the free for each one popped.
  // The queue itself is null when the constructor could not make it.
  if (t->marks == nullptr) return;
  uint64_t word;
  while (eq_pop(t->marks, &word)) cpp_delete(reinterpret_cast<void*>(static_cast<uintptr_t>(word)));
}

// Quiets the sound, the engine and the queues, resets the counters while nothing runs, then
// resumes everything. The result holds one code, so a flush failure (-15) replaces an earlier
// sound failure (-16).
int32_t stop_thread(SynthThread* t, bool afterCancel) {
  int32_t result = 0;
  if (t->sound != nullptr) {
    stm_qtSuspend(t->sound);
    const int32_t s = snd_getStatus(t->sound);
    // States 1 and 3 are closed here, and snd_close answering 0 counts as failure. State 5 gives
    // -16 without a close.
    if ((s == 1 || s == 3) && snd_close(t->sound) == 0) result = -16;
    if (s == 5) result = -16;
    t->soundDone.signal();
  }
  {
    pvv::MutexHold hold(t->stateLock);
    // This first flush comes while the queue thread may still be at work. After a cancel its
    // failure is ignored; that of the second flush below never is.
    if (t->wrapper != nullptr && t->wrapper->ops->flush(t->wrapper, 1) != 0 && !afterCancel) result = -15;
  }
  q_suspend(t->app);
  if (t->romanizer != nullptr) rz_stop(t->romanizer);
  // A thread held by a block would never become idle, and the stop would
  // wait for good: let it go once what is queued behind the block has been
  // dropped, and set the count back once the thread is idle.
  if (t->blockSemaphore != nullptr) {
    t->qt.queue.suspend();
    t->blockSemaphore->release(1);
  }
  t->qt.suspendQueue();
  if (t->blockSemaphore != nullptr) {
    pvv::MutexHold hold(t->blockSemaphore->countLock);
    // If a held thread took the release, the count is already 0. If none was waiting it is still
    // 1, and left there it would let the next block straight through.
    if (t->blockSemaphore->count > 0) t->blockSemaphore->count = 0;
  }
  if (t->romanizer != nullptr) rz_clear(t->romanizer);
  // The queue thread is idle now, so no running body can hand the engine more text after this
  // flush.
  if (t->wrapper != nullptr && t->wrapper->ops->flush(t->wrapper, 0) != 0) result = -15;
  {
    pvv::MutexHold hold(t->stateLock);
    el_listReset(&t->delayed);
    t->delayed.total = 0;
    clear_marks(t);
    t->sampleCount = 0;
    t->phonemeCollected = 0;
    // Messages dropped from the queue never run, so they never take their share off outstanding.
    // Without this reset the count would stay above zero for good.
    t->busy = t->pending = t->outstanding = t->lastMark = 0;
    t->tailState = kTailUnknown;
    t->soundDone.unsignal();
  }
  if (t->sound != nullptr) stm_qtResume(t->sound);
  t->qt.resumeQueue();
  if (t->romanizer != nullptr) rz_resume(t->romanizer);
  t->app->posted.store(0);
  t->app->synchronized.store(0);
  t->app->cancelled.store(0);
  // The app queue resumes last, after its three counters are zero, so new work does not start
  // against old counts.
  q_resume(t->app);
  return result;
}

}  // namespace

// ---- Concatenative record ----

int32_t cm_setParam(cm_record* record, int32_t which, int32_t value) {
  if (record == nullptr) return 0;
  switch (which) {
    case 2:
      // For example 0x00010002 stores language 1 and dialect 2. Bits 8 to 15 are dropped, the same
      // bits same_dialect ignores.
      record->language = static_cast<uint8_t>((value >> 16) & 0xFF);
      record->dialect = static_cast<uint8_t>(value & 0xFF);
      break;
    case 16: record->voice = static_cast<uint8_t>(value); break;
    case 17: record->activeRate = value; break;
    default: break;
  }
  return 0;
}

int32_t cm_getActiveSampleRate(const cm_record* record) { return record == nullptr ? 0 : record->activeRate; }

// ---- Construction and destruction ----

SynthThread::SynthThread(AppQueue* a, es_state* s, uint32_t language) : app(a), state(s) {
  eng_ctor(&registry);
  sti_indexQueueCtor(&delayed);
  mm_ctor(&indexStore, static_cast<int32_t>(sizeof(st_index_record)));
  tag = sti_langCtor();
  if (void* memory = cpp_new(sizeof(rz_manager))) romanizer = rz_ctor(memory, this, &kOwnerOps);
  if (romanizer == nullptr) status = -2;
  // Unlike the other parts, a missing record does not set status: the cm_ functions accept null.
  concat = static_cast<cm_record*>(cpp_new(sizeof(cm_record)));
  if (concat != nullptr) {
    std::memset(concat, 0, sizeof *concat);
    concat->converter = 1;
  }
  marks = eq_new(512);
  if (marks == nullptr) status = -2;
  filters = new FilterManager(this, s, &language_of, this);
  if (filters == nullptr) status = -2;
  // Reached even when a part above is missing, so the destructor can end the OS thread without
  // asking whether it was started.
  qt.start(0);
  set_tag(&tag, language);
  take_shared(this);
}

SynthThread::~SynthThread() {
  // The order matters: stop the work, end the OS thread, and only then free the parts its bodies
  // use.
  stop_thread(this, false);
  qt.terminateAndWait();
  busy = 0;
  // Needs the shared sound manager, so it must come before drop_shared, which may free it.
  if (audioFormat != nullptr) sm_removeAudioFormat(st_soundManager(), audioFormat);
  audioFormat = nullptr;
  sound = nullptr;
  if (converter != nullptr) {
    pcm_cvt_dtor(converter);
    cpp_delete(converter);
    converter = nullptr;
  }
  sti_deleteAll(this);
  // Both buffers were registered from outside and are only forgotten; phonemeWork is the thread's
  // own and is freed.
  sampleBuffer = nullptr;
  phonemeBuffer = nullptr;
  cpp_delete(phonemeWork);
  phonemeWork = nullptr;
  delete blockSemaphore;
  if (romanizer != nullptr) {
    rz_dtor(romanizer);
    cpp_delete(romanizer);
  }
  cpp_delete(concat);
  delete filters;
  clear_marks(this);
  if (marks != nullptr) eq_destroy(marks, 1);
  drop_shared();
  mm_dtor(&indexStore);
  el_listReset(&delayed);
  // The wrapper is borrowed from the engine data in the registry, so it is cleared, not deleted,
  // before the registry goes.
  wrapper = nullptr;
  eng_dtor(&registry);
}

SynthSide* stl_newSynthSide(AppQueue* app, es_state* state, uint32_t language) {
  auto* t = new SynthThread(app, state, language);
  // A half-built thread goes through the full destructor, which also gives back its count on the
  // shared objects.
  if (t != nullptr && t->status != 0) {
    delete t;
    return nullptr;
  }
  return t;
}

lang_id sti_langCtor() {
  lang_id tag{};
  set_tag(&tag, 0);
  return tag;
}

SoundManager* st_soundManager() {
  pvvRunStaticInitialisers();
  pvv::MutexHold hold(st_protectInitialization);
  // The lock covers only the read. The object lasts as long as some thread is counted, and the
  // answer is null when none is.
  return g_sound;
}

eng_registry* st_phonemes() {
  pvvRunStaticInitialisers();
  pvv::MutexHold hold(st_protectInitialization);
  // Read under the lock, so two threads asking at once cannot both fill the registry.
  if (g_phonemes != nullptr && !g_phonemes_read) {
    ph_ctor(g_phonemes);
    g_phonemes_read = true;
  }
  return g_phonemes;
}

int32_t st_liveThreads() {
  pvvRunStaticInitialisers();
  pvv::MutexHold hold(st_protectInitialization);
  return g_refs;
}

void SynthThread::workDone(int32_t n) {
  pvv::MutexHold hold(stateLock);
  outstanding -= n;
}

// ---- Initialisation for a language ----

int32_t stl_initialize(SynthThread* t, const lang_id* requested) {
  // Copied first, because the thread's own tag is reset below and the caller's pointer could refer
  // to it.
  const lang_id tag = *requested;
  // The old engine goes before the new one is fetched, so a failure up to the point where the
  // wrapper is stored leaves the thread with no wrapper and language id 0.
  ea_removeEngine(&t->registry, &t->tag);
  t->wrapper = nullptr;
  set_tag(&t->tag, 0);
  EngineWrapper* w = ea_getEngine(&t->registry, &tag);
  if (w == nullptr) return -14;
  t->callbackFlags = ea_getCallbackFnFlag(&t->registry, &tag);
  t->corporaVersion = ea_getCorporaVersion(&t->registry, &tag);

  w->ops->wantPhonemeIndices(w, 0);
  es_paramFromEngine(t->state, kEngPhonemeIndices, 0);
  w->ops->registerAnnoCallback(w, reinterpret_cast<rvm_generic_fn>(&stb_staticAnnoCallback), t);
  // Bit 0x200 takes precedence: flags 0x201 register only the user index callback, flags 0x1 the
  // word callback.
  if (t->callbackFlags & 0x200)
    w->ops->registerUserIndexCallback(w, nullptr, t);
  else if (t->callbackFlags & 0x1)
    w->ops->registerWordCallback(w, nullptr, t);

  t->engineCommand = 1;
  bool failed = w->ops->processRemaining(w, kDefaultCommand) != 0;
  if (!failed && t->corporaVersion != 0) failed = w->ops->processRemaining(w, CMD_NORMALISE) != 0;
  t->engineCommand = 0;
  if (failed) {
    ea_removeEngine(&t->registry, &tag);
    return -15;
  }
  if (stw_engineInitialize(t, w) == 0) {
    ea_removeEngine(&t->registry, &tag);
    return 0;
  }
  t->wrapper = w;
  stw_isOldEngine(t);
  t->tag = tag;
  es_paramFromEngine(t->state, kEngLanguage, static_cast<int32_t>(tag.packed));
  int32_t result = 0;
  // A romanizer failure is remembered as -21 but does not undo the change: the engine stays in use
  // and the concatenative record still gets the language.
  if (rz_setParam(t->romanizer, 2, static_cast<int32_t>(tag.packed)) == -1) result = -21;
  if (cm_setParam(t->concat, 2, static_cast<int32_t>(tag.packed)) == -1) return -19;
  if (cm_isConcatenativeVoice(t->concat) != 0) {
    if (w->ops->processRemaining(w, CMD_CONCATENATIVE) != 0) return -15;
    rz_setParam(t->romanizer, 1000, 1);
  }
  return result;
}

// ---- Language change ----

namespace {
int32_t write_state(void* wrapper, const char* text) {
  auto* w = static_cast<EngineWrapper*>(wrapper);
  return w->ops->processRemaining(w, text);
}
int32_t want_indices(void* wrapper, int32_t flag) {
  auto* w = static_cast<EngineWrapper*>(wrapper);
  return w->ops->wantPhonemeIndices(w, flag);
}
}  // namespace

// Text and phonemes still held are pushed out first, while the old engine is in place. Failures
// are posted, not returned, and the body carries on, so both ways out take one off outstanding.
void changeLanguageRun(SynthThread* t, const lang_id* requested) {
  stw_processRemaining(t);
  if (t->phonemeBuffer != nullptr) stb_sendRemainingPhonemesToUser(t);
  pvv::MutexHold hold(t->stateLock);
  lang_id tag = *requested;
  const auto id = [&] { return static_cast<int32_t>(t->tag.packed); };
  // For example 0x00010802 and 0x00010002 both mask to 0x00010002: the engine is kept, and only
  // the tag, the romanizer and the concatenative record are updated.
  if (same_dialect(tag.packed, t->tag.packed)) {
    if (tag.packed != t->tag.packed) {
      set_tag(&t->tag, tag.packed);
      if (rz_setParam(t->romanizer, 2, id()) == -1) stb_postRomanizerError(t, 1);
      cm_setParam(t->concat, 2, id());
    }
    // Changed directly because the state lock is already held; workDone would take it again.
    --t->outstanding;
    return;
  }
  ea_removeEngine(&t->registry, &t->tag);
  t->wrapper = nullptr;
  // Works on the local copy, since the check may rewrite the dialect. When nothing is installed
  // for it, the old tag is used again and its engine, removed just above, is fetched anew.
  if (stw_checkLanguage(t, &tag) == 0) tag = t->tag;
  fm_deactivateAll(t->filters);
  t->currentFilter = nullptr;
  t->wrapper = ea_getEngine(&t->registry, &tag);
  t->callbackFlags = ea_getCallbackFnFlag(&t->registry, &tag);
  t->corporaVersion = ea_getCorporaVersion(&t->registry, &tag);
  // Back to the field's starting value, so the answer found for the previous engine is not kept
  // for this one.
  t->oldEngine = -1;
  stw_isOldEngine(t);
  t->tag = tag;
  if (stw_engineInitialize(t, t->wrapper) == 0) stb_postEngineError(t);
  es_paramFromEngine(t->state, kEngLanguage, id());

  stf_reportingOff(t);
  // Without an output target there is nothing to convert for. Otherwise the converter is rebuilt
  // for the new engine with the output format already chosen, between the paired reporting calls.
  if (t->sampleBuffer != nullptr || t->audioFormat != nullptr) {
    if (stw_createAudioConverter(t, t->outputFormat) != 0) stb_postEngineError(t);
  }
  stf_reportingOn(t);

  if (rz_setParam(t->romanizer, 2, id()) == -1) stb_postRomanizerError(t, 1);
  cm_setParam(t->concat, 2, id());

  const es_wrapper_ops ops{t->wrapper, &write_state, &want_indices};
  if (cm_isConcatenativeVoice(t->concat) != 0) {
    // Never taken: the concatenative record answers "no".
    stb_postEngineError(t);
  } else {
    // Gives the new engine the settings in force. The null test must come first, because
    // write_state and want_indices go straight through the wrapper.
    if (t->wrapper == nullptr || es_setCurrentState(t->state->values, ops, 0) != 1) stb_postEngineError(t);
    if (t->concatActive != 0) {
      t->concatActive = 0;
      if (t->app->callback != nullptr) aq_postUser(t->app, kUserConcatenative, 0);
    }
  }
  --t->outstanding;
}

// ---- Stop ----

int32_t stl_stop(SynthThread* t) { return stop_thread(t, false); }
int32_t stl_stop_after_cancel(SynthThread* t) { return stop_thread(t, true); }

// ---- The engine-data cache ----

EngineData* ea_getEngineData(eng_registry* registry, const lang_id* tag) {
  if (RegistryObject* found = eng_getData(registry, tag)) return static_cast<EngineData*>(found);
  const rvm_lang* language = rvm_lang_by_id(static_cast<int32_t>(tag->packed));
  if (language == nullptr) return nullptr;
  EngineData* data = ed_create(language);
  if (data == nullptr) return nullptr;
  // Once stored, the data belongs to the registry. When the registry answers 0 it is still ours
  // and is deleted here.
  if (eng_setData(registry, tag, data) == 0) {
    ed_deleteItself(data, 1);
    return nullptr;
  }
  return data;
}

// The wrapper lives only as long as its registry entry, so whoever calls ea_removeEngine must drop
// the pointer too.
EngineWrapper* ea_getEngine(eng_registry* registry, const lang_id* tag) {
  EngineData* data = ea_getEngineData(registry, tag);
  return data == nullptr ? nullptr : data->wrapper;
}

// Only looks the entry up and never creates it, so call ea_getEngine first; with no entry the
// answer is 0x3F.
int32_t ea_getCallbackFnFlag(eng_registry* registry, const lang_id* tag) {
  RegistryObject* data = eng_getData(registry, tag);
  return data == nullptr ? 0x3F : data->callbackFlags;
}

void ea_removeEngine(eng_registry* registry, const lang_id* tag) { eng_removeData(registry, tag); }

int32_t ea_getCorporaVersion(eng_registry* registry, const lang_id* tag) {
  char* text = ini_getString(&registry->reader, tag->text, "Corpora");
  if (text == nullptr) return 0;
  unsigned a = 0, b = 0, c = 0, d = 0;
  int32_t version = 0;
  if (std::sscanf(text, "%u.%u.%u.%u", &a, &b, &c, &d) == 4)
    version = static_cast<int32_t>((a & 0xFF) << 24 | (b & 0xFF) << 16 | (c & 0xFF) << 8 | (d & 0xFF));
  cpp_delete(text);
  return version;
}
