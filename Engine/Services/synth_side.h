// What the engine core asks of an engine instance's synthesis side.
//
// The engine instance forwards every request to exactly one operation of
// its synthesis thread; this is the set of those operations, each
// answering 0 or a negative code. The synthesis thread implements it; the
// engine instance makes one through the factory installed here, so the
// engine core does not depend on how the synthesis side is built.
#pragma once

#include <cstdint>

#include "Engine/Services/arena_object.h"
#include "Engine/Services/messages.h"

struct lang_id;
struct es_state;
struct audio_format;

// Callback through which the synthesis side reports to the engine
// instance's owner: (instance, message type, data word, user data).
using st_callback = int (*)(void* instance, int type, uint32_t data, void* userData);

// Texts handed in (text, parameter text, names, index texts) are the
// caller's and valid only during the call: an operation that keeps one
// copies it.
class SynthSide : public pvv::ArenaObject {
 public:
  virtual ~SynthSide() = default;

  // Start the language (stl_initialize).
  virtual int32_t initialize(const lang_id* language) = 0;

  virtual int32_t addText(const char* text, int32_t length, int32_t flags) = 0;  // st_addText
  virtual int32_t addParam(const char* text, int32_t length) = 0;                // st_addParam
  virtual int32_t changeLanguage(const lang_id* language) = 0;
  virtual int32_t changeRomParam(int32_t which, int32_t value) = 0;
  virtual int32_t changeFilter(int32_t parameter, int32_t filterId, int32_t mode, int32_t independent) = 0;
  virtual int32_t changeVolume(int32_t parameter, int32_t value) = 0;
  virtual int32_t changeSpeed(int32_t parameter, int32_t value) = 0;
  virtual int32_t changeSpeedString(int32_t parameter, const char* name) = 0;
  virtual int32_t changePitch(int32_t parameter, int32_t value) = 0;
  virtual int32_t changePitchString(int32_t parameter, const char* name) = 0;
  virtual int32_t changeFluctuation(int32_t parameter, int32_t value) = 0;
  virtual int32_t changeFluctuationString(int32_t parameter, const char* name) = 0;
  virtual int32_t changeVoice(int32_t voice) = 0;
  virtual int32_t setPhonemeIndicies(int32_t flag) = 0;
  virtual int32_t setWideband(int32_t flag) = 0;
  virtual int32_t setPauses(int32_t mode) = 0;
  virtual int32_t changeEmphasis() = 0;
  virtual int32_t insertIndex(int32_t value) = 0;
  virtual int32_t insertStringIndex(const char* text) = 0;
  virtual int32_t insertAudioIndex(const char* text) = 0;

  virtual int32_t block() = 0;       // st_block
  virtual int32_t unblock() = 0;     // stw_unblock
  virtual int32_t synthesize() = 0;  // st_synthesize
  virtual int32_t synchronize() = 0; // stw_synchronize
  virtual int32_t stop() = 0;        // stl_stop

  virtual int32_t registerCallback(st_callback callback, void* data, void* instance, int32_t a, int32_t b) = 0;
  virtual int32_t registerSampleBuffer(int16_t* buffer, int32_t bytes, audio_format* format) = 0;
  virtual int32_t registerPhonemeBuffer(void* buffer, int32_t size) = 0;
  virtual int32_t newAudioFormat(audio_format* format) = 0;
  virtual int32_t deleteAudioFormat() = 0;

  // Filters (stm_*): the manager lives with the synthesis side.
  virtual int32_t newFilter(uint32_t language, int32_t id, void** out) = 0;
  virtual int32_t activateFilter(void* filter) = 0;
  virtual int32_t activateFilterById(int32_t id, int32_t flag) = 0;
  virtual int32_t deactivateFilterById(int32_t id, int32_t flag) = 0;
  virtual void deleteFilterByNumbers(int32_t a, int32_t b) = 0;
  virtual int32_t getAvailableFilters(uint32_t language, int32_t* ids, int32_t* count) = 0;
  virtual void getFilterDescription(uint32_t language, int32_t id, char* out) = 0;
  // The text through the active filters (stw_filterText): the same text
  // when no filter ran, else a filter's output that the filter owns.
  virtual const char* filterText(const char* text) = 0;
  virtual void* filterManager() = 0;
  virtual void* romanizerManager() = 0;
};

// Makes the synthesis side of a new engine instance (stl_ctorWithLanguage):
// null without memory.
using synth_side_factory = SynthSide* (*)(AppQueue* app, es_state* state, uint32_t language);

// Installs the factory; answers the previous one. With none installed an
// engine instance cannot be made (api_new answers -2 and says why once on
// standard error).
synth_side_factory ei_setSynthSideFactory(synth_side_factory factory);
