#include "Engine/Services/engine_wrapper.h"

#include <cstring>

#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/memory/pvv_fatal.h"
#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"

namespace {

constexpr char kNoErrorMessage[] = "Unable to get error message from engine.";

rvm_linkbuf* links(void* instance) { return rvm::linkbuf_of(instance); }

// 1 when the instance's error code is set: the answer of every command
// that records a code.
int32_t outcome(void* instance) { return checkEngsynError(instance); }

// Runs one of the language's entry points; a missing entry fails.
int32_t run_entry(void* instance, rvm_entry_point rvm_lang::*entry) {
  const rvm_lang* lang = rvm_lang_of(instance);
  if (lang == nullptr || lang->*entry == nullptr) return 1;
  return (lang->*entry)(instance);
}

// The processing commands. Processing the remaining text skips the entry
// when the link could not take the text, and always flushes the delayed
// synthesis queue afterwards (not when refused as busy: the outer run
// still owns it).
enum class Pass { Sentences, Remaining };
int32_t process(void* instance, const char* text, Pass pass) {
  rvm_linkbuf* lb = links(instance);
  if (lb == nullptr) return 1;
  if (lb->busy) {
    setEngsynError(instance, -8);
    return 1;
  }
  lb->busy = 1;
  if (lb->link_a == nullptr) {
    setEngsynError(instance, -1);
  } else {
    bool run = true;
    if (spkLinkDataFromSPK(lb->link_a, text) == 0) {
      setEngsynError(instance, -2);
      run = pass == Pass::Sentences;
    }
    const auto entry = pass == Pass::Sentences ? &rvm_lang::proc_process_sentences : &rvm_lang::proc_process_remaining;
    if (run && (run_entry(instance, entry) != 0 || rvmErrorThrown(instance) != 0)) setEngsynError(instance, -3);
  }
  lb->busy = 0;
  if (pass == Pass::Remaining) flushDelayedSynthQueue(instance);
  return outcome(instance);
}

int32_t read_link(void* instance, rvm_spk_link* link, char* buffer, uint32_t size, uint32_t* length) {
  if (link != nullptr && spkLinkDataToSPK(link, buffer, size, length) == 0) setEngsynError(instance, -2);
  return outcome(instance);
}

int32_t store_callback(rvm_callback_pair rvm_linkbuf::*field, void* instance, rvm_generic_fn fn, void* data) {
  rvm_linkbuf* lb = links(instance);
  if (lb == nullptr) return 1;
  lb->*field = rvm_callback_pair{fn, data};
  return 0;
}

// ---- the wrapper's operations ----

// The wrapper's language is in force while its command runs.
class InForce {
 public:
  explicit InForce(const EngineWrapper* w)
      : scope_(w->instance != nullptr ? rvm_lang_of(w->instance) : pvv_tls.rvm_lang_current) {}

 private:
  rvm::LangScope scope_;
};

// Slots 3-17, 23, 24 and 41: not run while the failure latch is set (the
// result is then 1); an answer of 1 sets it. While the abort latch is set
// every command reports 0, latched or not.
template <class F>
int32_t command(EngineWrapper* w, F f) {
  int32_t r = 1;
  if (!w->failure) {
    InForce scope(w);
    r = f(w->instance);
    if (r == 1) w->failure = 1;
  }
  return w->abort ? 0 : r;
}

// The registrations: skipped while the failure latch is set.
template <class F>
int32_t registration(EngineWrapper* w, F f) {
  int32_t r = 1;
  if (!w->failure) {
    InForce scope(w);
    r = f(w->instance);
  }
  return w->abort ? 0 : r;
}

// The dictionary slots run whatever the latches say.
template <class F>
auto dictionary(EngineWrapper* w, F f) {
  InForce scope(w);
  return f(w->instance);
}

int32_t ew_queryInterface(EngineWrapper* w, int32_t kind, EngineWrapper** out) {
  if (kind == 1 || kind == 2) {
    *out = w;
    w->ops->addRef(w);
    return 1;
  }
  *out = nullptr;
  return 0;
}

int32_t ew_addRef(EngineWrapper* w) { return ++w->refs; }

int32_t ew_release(EngineWrapper* w) {
  const int32_t left = --w->refs;
  if (left == 0) {
    rvm_delete(w->instance);
    w->instance = nullptr;
    delete w;
  }
  return left;
}

int32_t ew_start(EngineWrapper* w) { return command(w, es_engsynStart); }
int32_t ew_end(EngineWrapper* w) { return command(w, es_engsynEnd); }
int32_t ew_processSentences(EngineWrapper* w, const char* text) {
  return command(w, [&](void* in) { return es_engsynProcessSentences(in, text); });
}
int32_t ew_processRemaining(EngineWrapper* w, const char* text) {
  return command(w, [&](void* in) { return es_engsynProcessRemaining(in, text); });
}
int32_t ew_getLastError(EngineWrapper* w, int32_t* first, int32_t* second) {
  return command(w, [&](void* in) { return es_engsynGetLastError(in, first, second); });
}
int32_t ew_restart(EngineWrapper* w) { return command(w, es_engsynRestart); }
int32_t ew_readPhonemes(EngineWrapper* w, char* buffer, uint32_t size, uint32_t* length) {
  return command(w, [&](void* in) { return es_engsynReadPhonemes(in, buffer, size, length); });
}
int32_t ew_readErrorMessage(EngineWrapper* w, char* buffer, uint32_t size, uint32_t* length) {
  return command(w, [&](void* in) { return es_engsynReadErrorMessage(in, buffer, size, length); });
}
int32_t ew_flush(EngineWrapper* w, int32_t abort) {
  w->failure = 0;
  w->abort = abort != 0;
  InForce scope(w);
  return es_engsynFlush(w->instance, abort);
}
int32_t ew_clearInput(EngineWrapper* w) { return command(w, es_engsynClearInput); }
int32_t ew_setAbort(EngineWrapper* w) { return command(w, es_engsynSetAbort); }
int32_t ew_outputPlaying(EngineWrapper* w) { return command(w, es_engsynOutputPlaying); }
int32_t ew_pause(EngineWrapper* w) { return command(w, es_engsynPause); }
int32_t ew_setSynthToNamedFile(EngineWrapper* w, const char* name) {
  return command(w, [&](void* in) { return es_engsynSetSynthToNamedFile(in, name); });
}
int32_t ew_setSynthToCallback(EngineWrapper* w, rvm_sample_callback callback, void* data) {
  return command(w, [&](void* in) { return es_engsynSetSynthToCallback(in, callback, data); });
}
int32_t ew_setDurationCallback(EngineWrapper* w, rvm_duration_callback callback, void* data) {
  return registration(w, [&](void* in) { return es_engsynSetDurationCallback(in, callback, data); });
}
int32_t ew_registerWordCallback(EngineWrapper* w, rvm_generic_fn callback, void* data) {
  return registration(w, [&](void* in) { return es_engsynRegisterWordCallback(in, callback, data); });
}
int32_t ew_registerIndexCallback(EngineWrapper* w, rvm_index_callback callback, void* data) {
  return registration(w, [&](void* in) { return es_engsynRegisterIndexCallback(in, callback, data); });
}
int32_t ew_registerPhonemeCallback(EngineWrapper* w, rvm_phoneme_callback callback, void* data) {
  return registration(w, [&](void* in) { return es_engsynRegisterPhonemeCallback(in, callback, data); });
}
int32_t ew_registerAnnoCallback(EngineWrapper* w, rvm_generic_fn callback, void* data) {
  return registration(w, [&](void* in) { return es_engsynRegisterAnnoCallback(in, callback, data); });
}
int32_t ew_insertSynthesisIndex(EngineWrapper* w, int32_t value) {
  return command(w, [&](void* in) { return es_engsynInsertSynthesisIndex(in, value); });
}
int32_t ew_insertDelayedSynthesisIndex(EngineWrapper* w, int32_t value, int32_t delay) {
  return command(w, [&](void* in) { return es_engsynInsertDelayedSynthesisIndex(in, value, delay); });
}
int32_t ew_wantPhonemeIndices(EngineWrapper* w, int32_t flag) {
  return registration(w, [&](void* in) { return es_engsynWantPhonemeIndices(in, flag); });
}
int32_t ew_close(EngineWrapper* w) {
  InForce scope(w);
  es_engsynClose(w->instance);
  return 0;
}
rvm_dict_set* ew_newDict(EngineWrapper* w) { return dictionary(w, es_engsynNewDict); }
rvm_dict_set* ew_getDict(EngineWrapper* w) { return dictionary(w, es_engsynGetDict); }
int32_t ew_setDict(EngineWrapper* w, rvm_dict_set* set) {
  return dictionary(w, [&](void* in) { return es_engsynSetDict(in, set); });
}
int32_t ew_deleteDict(EngineWrapper* w, rvm_dict_set* set) {
  return dictionary(w, [&](void* in) { return es_engsynDeleteDict(in, set); });
}
int32_t ew_loadDict(EngineWrapper* w, rvm_dict_set* set, int32_t volume, const char* path) {
  return dictionary(w, [&](void* in) { return es_engsynLoadDict(in, set, volume, path); });
}
int32_t ew_saveDict(EngineWrapper* w, rvm_dict_set* set, int32_t volume, const char* path) {
  return dictionary(w, [&](void* in) { return es_engsynSaveDict(in, set, volume, path); });
}
int32_t ew_updateDict(EngineWrapper* w, rvm_dict_set* set, int32_t volume, const char* key, const char* value) {
  return dictionary(w, [&](void* in) { return es_engsynUpdateDict(in, set, volume, key, value); });
}
int32_t ew_dictFindFirst(EngineWrapper* w, rvm_dict_set* set, int32_t volume, const char** key, const char** value) {
  return dictionary(w, [&](void* in) { return es_engsynDictFindFirst(in, set, volume, key, value); });
}
int32_t ew_dictFindNext(EngineWrapper* w, rvm_dict_set* set, int32_t volume, const char** key, const char** value) {
  return dictionary(w, [&](void* in) { return es_engsynDictFindNext(in, set, volume, key, value); });
}
const char* ew_dictLookup(EngineWrapper* w, rvm_dict_set* set, int32_t volume, const char* key) {
  return dictionary(w, [&](void* in) { return es_engsynDictLookup(in, set, volume, key); });
}
int32_t ew_registerWordIndexCallback(EngineWrapper* w, rvm_generic_fn callback, void* data) {
  return registration(w, [&](void* in) { return es_engsynRegisterWordIndexCallback(in, callback, data); });
}
int32_t ew_registerUserIndexCallback(EngineWrapper* w, rvm_generic_fn callback, void* data) {
  return registration(w, [&](void* in) { return es_engsynRegisterUserIndexCallback(in, callback, data); });
}
int32_t ew_registerEnhancedSPRCallback(EngineWrapper* w, rvm_generic_fn callback, void* data) {
  return registration(w, [&](void* in) { return es_engsynRegisterEnhancedSPRCallback(in, callback, data); });
}
int32_t ew_registerVoiceCallback(EngineWrapper* w, rvm_generic_fn callback, void* data) {
  return registration(w, [&](void* in) { return es_engsynRegisterVoiceCallback(in, callback, data); });
}
int32_t ew_readConSprs(EngineWrapper* w, char* buffer, uint32_t size, uint32_t* length) {
  return command(w, [&](void* in) { return es_engsynReadConSprs(in, buffer, size, length); });
}
[[noreturn]] void ew_empty(EngineWrapper*) { pvv_fatal("pvv: empty engine wrapper slot called\n"); }

}  // namespace

extern "C" {

const vtbl_enginewrapper vtbl_enginewrapper_table = {
    ew_queryInterface,
    ew_addRef,
    ew_release,
    ew_start,
    ew_end,
    ew_processSentences,
    ew_processRemaining,
    ew_getLastError,
    ew_restart,
    ew_readPhonemes,
    ew_readErrorMessage,
    ew_flush,
    ew_clearInput,
    ew_setAbort,
    ew_outputPlaying,
    ew_pause,
    ew_setSynthToNamedFile,
    ew_setSynthToCallback,
    ew_setDurationCallback,
    ew_registerWordCallback,
    ew_registerIndexCallback,
    ew_registerPhonemeCallback,
    ew_registerAnnoCallback,
    ew_insertSynthesisIndex,
    ew_insertDelayedSynthesisIndex,
    ew_wantPhonemeIndices,
    ew_close,
    ew_newDict,
    ew_getDict,
    ew_setDict,
    ew_deleteDict,
    ew_loadDict,
    ew_saveDict,
    ew_updateDict,
    ew_dictFindFirst,
    ew_dictFindNext,
    ew_dictLookup,
    ew_registerWordIndexCallback,
    ew_registerUserIndexCallback,
    ew_registerEnhancedSPRCallback,
    ew_registerVoiceCallback,
    ew_readConSprs,
    ew_empty,
    ew_empty,
    ew_empty,
};

EngineWrapper* ew_ctor() {
  auto* w = new EngineWrapper;
  if (w == nullptr) return nullptr;
  w->ops = &vtbl_enginewrapper_table;
  w->refs = 0;
  // Without a language in force there is nothing to make an instance of.
  w->instance = pvv_tls.rvm_lang_current != nullptr ? rvm_new() : nullptr;
  w->failure = w->instance == nullptr ? 1 : 0;
  w->abort = 0;
  return w;
}

int32_t getObject(int32_t kind, EngineWrapper** out) {
  if (kind != 1 && kind != 2) {
    *out = nullptr;
    return 0;
  }
  EngineWrapper* w = ew_ctor();
  *out = w;
  if (w == nullptr) return 0;
  w->ops->addRef(w);
  return 1;
}

void* ew_machine(const EngineWrapper* w) { return w == nullptr ? nullptr : w->instance; }

// ---- the engine error word ----

void setEngsynError(void* instance, int32_t code) {
  if (rvm_linkbuf* lb = links(instance)) lb->error_code = code;
}

int32_t getEngsynError(void* instance) {
  const rvm_linkbuf* lb = links(instance);
  return lb == nullptr ? 0 : lb->error_code;
}

int32_t checkEngsynError(void* instance) { return getEngsynError(instance) != 0 ? 1 : 0; }

void resetEngsynError(void* instance) {
  setEngsynError(instance, 0);
  if (instance != nullptr) catchRvmError(instance);
}

void getEngsynErrorRange(void* instance, int32_t* first, int32_t* second) {
  const rvm_linkbuf* lb = links(instance);
  if (first != nullptr) *first = lb == nullptr ? 0 : lb->error_first;
  if (second != nullptr) *second = lb == nullptr ? 0 : lb->error_second;
}

int32_t errorIgnore() { return 0; }

// ---- the engine commands ----

int32_t es_engsynStart(void* instance) {
  rvm_linkbuf* lb = links(instance);
  if (lb == nullptr) return 1;
  resetEngsynError(instance);
  if (lb->started) {
    setEngsynError(instance, -4);
  } else {
    lb->started = 1;
    if (jynwinMainDLL(instance, 0, nullptr) < 1 || initializeIO(instance) != 0) {
      setEngsynError(instance, -4);
    } else if (run_entry(instance, &rvm_lang::proc_start) != 0) {
      setEngsynError(instance, -3);
    }
  }
  return outcome(instance);
}

int32_t es_engsynEnd(void* instance) {
  rvm_linkbuf* lb = links(instance);
  if (lb == nullptr) return 1;
  resetEngsynError(instance);
  if (lb->ended) {
    setEngsynError(instance, -5);
  } else {
    lb->ended = 1;
    const int32_t r = run_entry(instance, &rvm_lang::proc_end);
    vcmdend(instance, 0);
    if (r != 0) setEngsynError(instance, -3);
  }
  return outcome(instance);
}

int32_t es_engsynRestart(void* instance) {
  rvm_linkbuf* lb = links(instance);
  if (lb == nullptr) return 1;
  resetEngsynError(instance);
  initGlobalVars(instance);
  resetDelayedSynthQueue(instance);
  flushDelayedSynthQueue(instance);
  if (vdltinit(instance, 1) == 0 || vinitrun(instance) == 0) return 1;
  const int wordsin = vffind_lf(instance, "wordsin");
  if (wordsin >= 0) vf_clrbuf(instance, wordsin);
  stopSynthesizing(instance);
  if (run_entry(instance, &rvm_lang::proc_start) != 0) setEngsynError(instance, -3);
  lb->busy = 0;
  lb->flush_request = 0;
  return outcome(instance);
}

int32_t es_engsynProcessSentences(void* instance, const char* text) {
  // A text the link could not take still runs the entry over what the link
  // holds; the -2 is reported all the same.
  return process(instance, text, Pass::Sentences);
}

int32_t es_engsynProcessRemaining(void* instance, const char* text) {
  return process(instance, text, Pass::Remaining);
}

int32_t es_engsynClearInput(void* instance) {
  rvm_linkbuf* lb = links(instance);
  if (lb == nullptr) return 1;
  if (lb->busy) {
    setEngsynError(instance, -8);
  } else {
    if (lb->link_a == nullptr || spkLinkDataFromSPK(lb->link_a, "") == 0) setEngsynError(instance, -2);
    if (run_entry(instance, &rvm_lang::proc_flush) != 0) setEngsynError(instance, -3);
  }
  return outcome(instance);
}

int32_t es_engsynFlush(void* instance, int32_t abort) {
  rvm_linkbuf* lb = links(instance);
  if (lb == nullptr) return 1;
  lb->flush_request = abort;
  setInterrupt(instance, abort);
  if (abort != 0) {
    if (!lb->busy) throwRvmErrorNow(instance);
    stopSynthesizing(instance);
    return 0;
  }
  return es_engsynRestart(instance) != 0 ? 1 : 0;
}

int32_t es_engsynSetAbort(void* instance) {
  if (instance == nullptr) return 0;
  setEngsynError(instance, -7);
  throwRvmErrorNow(instance);
  return 0;
}

int32_t es_engsynClose(void* instance) {
  if (instance != nullptr) {
    stopSynthesizing(instance);
    spkLinkCleanup(instance);
    rvmCleanup(instance);
  }
  return 0;
}

int32_t es_engsynGetLastError(void* instance, int32_t* first, int32_t* second) {
  getEngsynErrorRange(instance, first, second);
  return getEngsynError(instance);
}

int32_t es_engsynReadPhonemes(void* instance, char* buffer, uint32_t size, uint32_t* length) {
  const rvm_linkbuf* lb = links(instance);
  return read_link(instance, lb == nullptr ? nullptr : lb->link_a, buffer, size, length);
}

int32_t es_engsynReadConSprs(void* instance, char* buffer, uint32_t size, uint32_t* length) {
  const rvm_linkbuf* lb = links(instance);
  return read_link(instance, lb == nullptr ? nullptr : lb->link_c, buffer, size, length);
}

int32_t es_engsynReadErrorMessage(void* instance, char* buffer, uint32_t size, uint32_t* length) {
  const rvm_linkbuf* lb = links(instance);
  if (lb == nullptr || lb->link_a == nullptr) return 0;
  if (lb->link_b != nullptr && spkLinkDataToSPK(lb->link_b, buffer, size, length) != 0) return 0;
  if (buffer != nullptr) {
    std::strncpy(buffer, kNoErrorMessage, size);
    buffer[size] = '\0';
    if (length != nullptr) *length = static_cast<uint32_t>(std::strlen(buffer));
  }
  return 1;
}

int32_t es_engsynOutputPlaying(void* instance) {
  const rvm_linkbuf* lb = links(instance);
  return (lb != nullptr && lb->busy) || synthDevicePlaying(instance) != 0 ? 1 : 0;
}

int32_t es_engsynPause(void*) { return 0; }

int32_t es_engsynSetSynthToNamedFile(void* instance, const char* name) {
  return setSynthToNamedFile(instance, name) != 0 ? 0 : 1;
}

int32_t es_engsynSetSynthToCallback(void* instance, rvm_sample_callback callback, void* data) {
  return setSynthToCallback(instance, callback, data) != 0 ? 0 : 1;
}

int32_t es_engsynInsertSynthesisIndex(void* instance, int32_t value) {
  return insertDelayedSynthIndex(instance, value) != 0 ? 0 : 1;
}

int32_t es_engsynInsertDelayedSynthesisIndex(void* instance, int32_t value, int32_t) {
  return insertDelayedSynthIndex(instance, value) != 0 ? 0 : 1;
}

int32_t es_engsynWantPhonemeIndices(void* instance, int32_t flag) {
  rvm_linkbuf* lb = links(instance);
  if (lb == nullptr) return 1;
  lb->want_phoneme_indices = flag;
  return 0;
}

int32_t es_engsynRegisterWordCallback(void* instance, rvm_generic_fn callback, void* data) {
  return store_callback(&rvm_linkbuf::word_callback, instance, callback, data);
}
int32_t es_engsynRegisterWordIndexCallback(void* instance, rvm_generic_fn callback, void* data) {
  return store_callback(&rvm_linkbuf::word_index_callback, instance, callback, data);
}
int32_t es_engsynRegisterUserIndexCallback(void* instance, rvm_generic_fn callback, void* data) {
  return store_callback(&rvm_linkbuf::user_index_callback, instance, callback, data);
}
int32_t es_engsynRegisterAnnoCallback(void* instance, rvm_generic_fn callback, void* data) {
  return store_callback(&rvm_linkbuf::anno_callback, instance, callback, data);
}
int32_t es_engsynRegisterEnhancedSPRCallback(void* instance, rvm_generic_fn callback, void* data) {
  return store_callback(&rvm_linkbuf::enhanced_spr_callback, instance, callback, data);
}
int32_t es_engsynRegisterVoiceCallback(void* instance, rvm_generic_fn callback, void* data) {
  return store_callback(&rvm_linkbuf::voice_callback, instance, callback, data);
}

int32_t es_engsynRegisterIndexCallback(void* instance, rvm_index_callback callback, void* data) {
  return registerSynthIndexCallback(instance, callback, data) != 0 ? 0 : 1;
}
int32_t es_engsynRegisterPhonemeCallback(void* instance, rvm_phoneme_callback callback, void* data) {
  return registerPhonemeCallback(instance, callback, data) != 0 ? 0 : 1;
}
int32_t es_engsynSetDurationCallback(void* instance, rvm_duration_callback callback, void* data) {
  return setSynthDurationCallback(instance, callback, data) != 0 ? 0 : 1;
}

// ---- dictionaries ----

rvm_dict_set* es_engsynNewDict(void* instance) {
  if (instance == nullptr) return nullptr;
  auto* set = static_cast<rvm_dict_set*>(cpp_new(sizeof(rvm_dict_set)));
  if (set == nullptr) return nullptr;
  std::memset(set, 0, sizeof *set);
  ds_ctor(set, instance);
  if (ds_failed(set)) {
    ds_dtor(set);
    cpp_delete(set);
    return nullptr;
  }
  return set;
}

int32_t es_engsynDeleteDict(void*, rvm_dict_set* set) {
  if (set != nullptr) {
    ds_dtor(set);
    cpp_delete(set);
  }
  return 0;
}

rvm_dict_set* es_engsynGetDict(void* instance) { return instance == nullptr ? nullptr : getCurrentUserDict(instance); }

int32_t es_engsynSetDict(void* instance, rvm_dict_set* set) {
  if (instance != nullptr) setCurrentUserDict(instance, set);
  return 0;
}

int32_t es_engsynLoadDict(void*, rvm_dict_set* set, int32_t volume, const char* path) {
  return set == nullptr || path == nullptr ? 3 : ds_load(set, volume, path);
}

int32_t es_engsynSaveDict(void*, rvm_dict_set* set, int32_t volume, const char* path) {
  return set == nullptr || path == nullptr ? 3 : ds_save(set, volume, path);
}

int32_t es_engsynUpdateDict(void*, rvm_dict_set* set, int32_t volume, const char* key, const char* value) {
  return set == nullptr || key == nullptr ? 3 : ds_updateEntry(set, volume, key, value);
}

int32_t es_engsynDictFindFirst(void*, rvm_dict_set* set, int32_t volume, const char** key, const char** value) {
  return set == nullptr ? 3 : ds_findFirst(set, volume, key, value);
}

int32_t es_engsynDictFindNext(void*, rvm_dict_set* set, int32_t volume, const char** key, const char** value) {
  return set == nullptr ? 3 : ds_findNext(set, volume, key, value);
}

const char* es_engsynDictLookup(void*, rvm_dict_set* set, int32_t volume, const char* key) {
  return set == nullptr || key == nullptr ? nullptr : ds_lookup(set, volume, key);
}

// ---- engine data ----

const vtbl_enginedata vtbl_enginedata_table = {ed_deleteItself};

}  // extern "C"

namespace {
void drop_wrapper(EngineData* record) {
  if (EngineWrapper* w = record->wrapper) {
    w->ops->close(w);
    w->ops->release(w);
    record->wrapper = nullptr;
  }
}
}  // namespace

EngineData::~EngineData() { drop_wrapper(this); }

extern "C" {

void ed_deleteItself(EngineData* record, int32_t flags) {
  if (record == nullptr) return;
  drop_wrapper(record);
  if (flags & 1) delete record;
}

EngineData* ed_create(const rvm_lang* language) {
  rvm::LangScope scope(language);
  auto* record = new EngineData;
  if (record == nullptr) return nullptr;
  record->ops = &vtbl_enginedata_table;
  record->callbackFlags = 0;
  record->wrapper = nullptr;
  record->factory = getObject;
  std::memset(record->reserved, 0, sizeof record->reserved);
  EngineWrapper* w = nullptr;
  if (getObject(2, &w) == 1 && w != nullptr) {
    if (w->ops->start(w) != 0) {
      w->ops->close(w);
      w->ops->release(w);
    } else {
      record->wrapper = w;
    }
  }
  return record;
}

}  // extern "C"
