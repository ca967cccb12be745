// The engine-core command handle: the caller's view of one engine
// instance of one dialect. It keeps eighteen environment parameters and
// two extra switches with the copies last handed down, the active voice
// and eight editable voice slots, the output target, the caller's message
// callback, a manual queue of text elements, accumulated status bits and
// the last error. No operation of a handle runs inside another one of the
// same handle (the busy guard); one thread uses a handle at a time.
#pragma once

#include <cstdint>

#include "Engine/Services/engine_instance.h"
#include "Engine/Services/registry.h"
#include "Engine/Services/voices.h"

class FilterManager;

constexpr int kEnvParams = 18;

// Status bits.
enum : uint32_t {
  kStatusEngine = 0x1,
  kStatusMemory = 0x2,
  kStatusEngineMessage = 0x10,
  kStatusSound = 0x20,
  kStatusLanguage = 0x80,
  kStatusBit100 = 0x100,
  kStatusBit200 = 0x200,
  kStatusSynchronize = 0x400,
  kStatusReentrant = 0x800,
  kStatusConversion = 0x1000,
  kStatusLanguageChange = 0x4000,
};

enum : int32_t {
  kOutputDevice = 0,
  kOutputSamples = 1,
  kOutputPhonemes = 2,
};

// The caller's callback: (instance, code, data, user data). Codes 0..6 and
// 50; data is a pointer for codes 3, 5 and 6.
using eo_user_callback = int (*)(void* instance, int code, uintptr_t data, void* userData);

// A text element of the manual queue.
struct text_element {
  int32_t kind;  // 0 text, 1 index mark
  char* text;    // owned, for text
  int32_t index;
  int32_t annotated;
  int32_t params[kEnvParams];
  voice_record voice;
  text_element* next;
};

struct eo_handle {
  EngineInstance* engine;
  eo_user_callback callback;
  void* userData;
  int32_t params[kEnvParams];
  int32_t sentParams[kEnvParams];
  voice_record voice;
  voice_record sentVoice;
  voice_record slots[8];
  int16_t* outputBuffer;
  int16_t* savedOutputBuffer;
  int32_t outputSize;
  int32_t savedOutputSize;
  uintptr_t lastMessageData;
  int32_t outputMode;
  char deviceName[256];
  char savedDeviceName[256];
  uint8_t phonemeReport[24];
  text_element* queueHead;
  text_element* queueTail;
  int32_t resendAll;
  int32_t defaultEnvironment;
  uint32_t status;
  int32_t lastError;
  int32_t busy;
  void* romanizerManager;
  FilterManager* filterManager;
  voice_dataset_table* datasets;
  int32_t param32, sentParam32;
  int32_t param33, sentParam33;
};

extern const param_range pv_paramRange[kEnvParams];
extern const int32_t g_DefaultEnvironment[kEnvParams];
extern const int32_t g_DefaultPauses;
extern const uint32_t ERROR_BIT[21];

eo_handle* eo_newInstance(uint32_t language, int extended);
inline eo_handle* eo_newEx(uint32_t language) { return eo_newInstance(language, 1); }
int32_t eo_getParam(eo_handle* h, int32_t number);
eo_handle* eo_registerCallback(eo_handle* h, eo_user_callback callback, void* data);
int32_t eo_clearInput(eo_handle* h);
void eo_clearManualQueue(eo_handle* h);
int32_t eo_stop(eo_handle* h);
int32_t es_synchronize(eo_handle* h);
int32_t es_delete(eo_handle* h);
int32_t setSPKerror(int32_t code, eo_handle* h);
// Sets a status bit and makes it the last error.
void eo_setStatus(eo_handle* h, uint32_t bit);
// True when another operation of the handle runs: the call is refused and
// the reentrant bit (last error 2048) recorded.
bool eo_refusedBusy(eo_handle* h);
// The message translator registered with the engine instance.
int eo_callbackFn(void* instance, int type, uint32_t data, void* handle);
int32_t registerLanguage();
int32_t registerPhoneme();
int32_t registerVoice();
int32_t registerSAPIVoice();

// Voice slot 0 is the active voice, 9..16 the slots 1..8.
int32_t vc_setVoiceParam(eo_handle* h, int32_t slot, int32_t number, int32_t value);

// Text elements.
int32_t et_addText(eo_handle* h, const char* text);
int32_t et_insertIndex(eo_handle* h, int32_t value);
int32_t et_synthesize(eo_handle* h);
int32_t et_processManualQueue(eo_handle* h);
text_element* et_createTextElement(eo_handle* h, const char* text, int32_t length, int32_t annotated);
void et_letGo(char* filtered, int converted, char* text);
void et_processAnnotations(voice_dataset_table* datasets, voice_record* voice, int32_t* params,
                           voice_record* voice2, int32_t* params2, int32_t realWorld, char* text);

// Output settings and parameter sending. These carry the engine core's
// own pv_ prefix; they live in a namespace so that they can never be
// taken for the exported bridge.
namespace pvcore {

extern const int32_t pv_rateByCode[7];

int32_t pv_checklang(uint32_t language);
int32_t pv_engineHz(int32_t rate);
int32_t pv_setOutputToDevice(eo_handle* h, int32_t rate, int32_t s1, int32_t s2, int32_t s3, int32_t s4);
int32_t pv_setOutputToSampleCallback(eo_handle* h, int32_t rate);
int32_t pv_setOutputToPhonemeCallback(eo_handle* h, int32_t size, void* buffer);
int32_t pv_setOutputDevice(eo_handle* h, int32_t device);
int32_t pv_setOutputBuffer(eo_handle* h, int32_t size, int16_t* buffer);
int32_t pv_setParam(eo_handle* h, int32_t number, int32_t value);
int32_t pv_setDefaultEnvironment(eo_handle* h);
int32_t pv_sendChangedEnvironment(eo_handle* h, const int32_t* params, int32_t all);
int32_t pv_sendChangedActiveVoice(eo_handle* h, const voice_record* voice, int32_t all);
int32_t pv_sendParameters(eo_handle* h);
int32_t pv_generatePhonemes(eo_handle* h, int32_t size, void* buffer);

// For tests: forget the PVV_UPSAMPLE decision so the next call reads it.
void pv_engineHzForget();

}  // namespace pvcore
