// The parameter state of an engine instance and the core annotations.
//
// Setting an engine parameter posts a change message to the synthesis
// side and an inline annotation (a backquote command) as parameter text
// into the text stream, so that the language's rules see the change at
// the right place in the text. The values follow what the synthesis side
// has applied (es_paramFromEngine).
#pragma once

#include <cstdint>

#include "Engine/Services/registry.h"
#include "Engine/Services/sync.h"

class SynthSide;

// Engine parameters (kind 0) and voice parameters (kind 1).
enum : int32_t {
  kParamKindEngine = 0,
  kParamKindVoice = 1,
};

enum : int32_t {
  kEngTextMode = 0,
  kEngSwitchTy = 1,
  kEngLanguage = 2,
  kEngDictionary = 3,
  kEngPhonemeIndices = 4,
  kEngSwitchPp = 13,
  kEngRomanizer14 = 14,
  kEngRomanizer15 = 15,
  kEngVoicePreset = 16,
  kEngFilterChange = 19,
  kEngFilterLoad = 20,
  kEngWideband = 21,
  kEngPauseMode = 22,
  // Voice parameters: engine voice parameter i is number 5 + i.
  kVoiceParamBase = 5,
  kVoiceEmphasis = 13,
  kVoiceSpeedText = 30,
  kVoicePitchText = 31,
  kVoiceFluctuationText = 32,
};

// Room for every engine parameter number the state is asked about (the
// filter, wideband and pause numbers run to 22).
constexpr int kEngineParamValues = 23;

struct es_state {
  int32_t values[kEngineParamValues];
  int32_t reserved;
  lang_id* language;  // owned
  Mutex* lock;        // recursive; guards values for the readers
};

// The annotation texts the engine core writes.
extern const char* const ANNO;    // "%s%u"
extern const char* const ANNO_S;  // "%s%s"
extern const char* const CMD_PHONEMES_ON;
extern const char* const CMD_PHONEMES_OFF;
extern const char* const CMD_DEFAULTS;
extern const char* const CMD_NORMALISE;
extern const char* const CMD_SAMPLES;
extern const char* const CMD_CONCATENATIVE;
extern const char* const CMD_PLAIN;

// 1 made (values zero, a new lock), 0 without memory.
int es_ctor(es_state* state);
void es_dtor(es_state* state);

// 0, -6 for an unknown kind or number or a value outside the accepted
// ones (nothing posted), -2 without memory, -3 without a synthesis side,
// or the synthesis side's code. For the text forms (30..32) value is the
// arena reference of a text; the caller keeps it.
int32_t es_setParam(es_state* state, int32_t kind, int32_t number, int32_t value, SynthSide* thread,
                    int32_t extra);
// The change message of a named speed, pitch or fluctuation value (30..32)
// alone, without the annotation es_setParam adds. The text front uses it
// for a named value it read out of annotated text: that annotation stays in
// the text for the rules, so a second copy as parameter text would reach
// them twice (a name the rules cannot read would be spelled twice). Codes
// as es_setParam; value is the arena reference of the name, kept by the
// caller.
int32_t es_changeNamedValue(int32_t number, int32_t value, SynthSide* thread);
int32_t es_getParam(es_state* state, int32_t kind, int32_t number, int32_t* out);
void es_paramFromEngine(es_state* state, int32_t number, int32_t value);
int32_t es_sendAnnotationInt(const char* letters, uint32_t value, SynthSide* thread);
int32_t es_sendAnnotationStr(const char* letters, const char* text, SynthSide* thread);

// The two engine-wrapper commands through which the current state is
// written straight into a language instance: process remaining text (its
// slot 6) and want phoneme indices (slot 25); each answers 0 on success.
struct es_wrapper_ops {
  void* wrapper;
  int32_t (*processRemaining)(void* wrapper, const char* text);
  int32_t (*wantPhonemeIndices)(void* wrapper, int32_t flag);
};

// 1 when written (or nothing to write).
int32_t es_paramToEngine(const int32_t* values, int32_t number, const es_wrapper_ops& wrapper);
// 1 when all were written: numbers 0..19 (16 only with voice), then the
// phoneme-output command chosen by value 20.
int32_t es_setCurrentState(const int32_t* values, const es_wrapper_ops& wrapper, int withVoice);

// Chooses and starts the language (0 for "the first section"), falling
// back over the language sections in ascending key order up to "[10.0]".
// 0, or the last code; -14 when no section could be made a record.
int32_t es_setInitialState(es_state* state, SynthSide* thread, uint32_t language);
int32_t es_setInitialStateWithReader(es_state* state, SynthSide* thread, uint32_t language, ini_reader* reader);
