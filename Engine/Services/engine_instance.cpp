/*
 * Builds and tears down one engine instance and forwards the api_ calls to its parts: the state,
 * the text front and the synthesis thread. Construction leaves its outcome in the result field,
 * and api_new turns a non-zero result into its return code after undoing the work. The synthesis
 * side comes from a replaceable factory that is read while an instance is being built, so a swap
 * affects later instances only. The forwarding calls need an instance that api_new handed out with
 * answer 0.
 */
#include "Engine/Services/engine_instance.h"

#include <atomic>
#include <cstdio>

#include "Engine/Services/filters.h"
#include "Engine/Services/synth_thread.h"

namespace {

// The real synthesis thread unless a test puts a stand-in in its place.
std::atomic<synth_side_factory> g_factory{&stl_newSynthSide};
// Exchanged atomically, so the message below is printed once per process even if several threads
// create instances.
std::atomic<int> g_said{0};

void ei_ctor_lang(EngineInstance* instance, uint32_t language) {
  if (es_ctor(&instance->state) == 0) {
    instance->result = -2;
    return;
  }
  // Loaded once, so the null test and the call use the same factory even if another thread swaps
  // it in between.
  const synth_side_factory make = g_factory.load();
  if (make == nullptr && g_said.exchange(1) == 0)
    std::fprintf(stderr, "engine core: no synthesis side is built into this engine\n");
  instance->thread = make == nullptr ? nullptr : make(&instance->app, &instance->state, language);
  if (instance->thread == nullptr) {
    instance->result = -2;
    return;
  }
  instance->result = es_setInitialState(&instance->state, instance->thread, language);
}

// The thread goes first because it was built with the address of the state.
void ei_dtor(EngineInstance* instance) {
  delete instance->thread;
  instance->thread = nullptr;
  es_dtor(&instance->state);
}

}  // namespace

// Returns the former factory, so a caller can put it back.
synth_side_factory ei_setSynthSideFactory(synth_side_factory factory) { return g_factory.exchange(factory); }

int32_t api_new(EngineInstance** out, uint32_t language) {
  if (out == nullptr) return -3;
  *out = nullptr;
  auto* instance = new EngineInstance();
  if (instance == nullptr) return -2;
  ei_ctor_lang(instance, language);
  if (instance->result != 0) {
    // Saved before the instance that holds it is deleted.
    const int32_t rc = instance->result;
    ei_dtor(instance);
    delete instance;
    return rc;
  }
  *out = instance;
  return 0;
}

int32_t api_delete(EngineInstance* instance) {
  if (instance == nullptr) return -3;
  ei_dtor(instance);
  delete instance;
  return 0;
}

// Stops synthesis before touching the state; if the stop fails, its code is returned and the state
// is not reinitialised. The same thread object is kept.
int32_t api_reset(EngineInstance* instance, uint32_t language) {
  const int32_t rc = instance->thread->stop();
  if (rc != 0) return rc;
  return es_setInitialState(&instance->state, instance->thread, language);
}

int32_t api_add_text(EngineInstance* i, char* text, int32_t length, int32_t reserved, int32_t annotated, int32_t zero) {
  return tf_addText(&i->front, text, length, reserved, annotated, zero, &i->state, i->thread);
}
// Setting a value also takes the thread, whereas reading one needs the state alone.
int32_t api_set_param(EngineInstance* i, int32_t kind, int32_t number, int32_t value, int32_t extra) {
  return es_setParam(&i->state, kind, number, value, i->thread, extra);
}
int32_t api_get_param(EngineInstance* i, int32_t kind, int32_t number, int32_t* out) {
  return es_getParam(&i->state, kind, number, out);
}
int32_t api_insert_index(EngineInstance* i, int32_t value) { return i->thread->insertIndex(value); }
int32_t api_block(EngineInstance* i) { return i->thread->block(); }
int32_t api_unblock(EngineInstance* i) { return i->thread->unblock(); }
int32_t api_synthesize(EngineInstance* i) { return i->thread->synthesize(); }
// The code is passed on unchanged because es_synchronize treats 1, -2 and -18 differently.
int32_t api_synchronize(EngineInstance* i) { return i->thread->synchronize(); }
int32_t api_stop(EngineInstance* i) { return i->thread->stop(); }
// The instance is handed over along with the caller's data, so the thread receives both.
int32_t api_register_callback(EngineInstance* i, st_callback callback, void* data, int32_t a, int32_t b) {
  return i->thread->registerCallback(callback, data, i, a, b);
}
int32_t api_register_samples(EngineInstance* i, int16_t* buffer, int32_t bytes, audio_format* format) {
  return i->thread->registerSampleBuffer(buffer, bytes, format);
}
int32_t api_register_phonemes(EngineInstance* i, void* buffer, int32_t size) {
  return i->thread->registerPhonemeBuffer(buffer, size);
}
int32_t api_new_audio_format(EngineInstance* i, audio_format* format) { return i->thread->newAudioFormat(format); }
int32_t api_delete_audio_format(EngineInstance* i) { return i->thread->deleteAudioFormat(); }
int32_t api_new_filter(EngineInstance* i, uint32_t language, int32_t id, void** out) {
  return i->thread->newFilter(language, id, out);
}
int32_t api_activate_filter(EngineInstance* i, void* filter) { return i->thread->activateFilter(filter); }
int32_t api_get_available_filters(EngineInstance* i, uint32_t language, int32_t* ids, int32_t* count) {
  return i->thread->getAvailableFilters(language, ids, count);
}
// The answer is 0 in every case; the description itself comes back through out.
int32_t api_get_filter_description(EngineInstance* i, uint32_t language, int32_t id, char* out) {
  i->thread->getFilterDescription(language, id, out);
  return 0;
}
// The cast is not checked at run time, so a thread from a replaced factory must supply a real
// FilterManager or null here.
FilterManager* api_get_filter_mngr(EngineInstance* i) { return static_cast<FilterManager*>(i->thread->filterManager()); }
void* api_get_rom_mngr(EngineInstance* i) { return i->thread->romanizerManager(); }
