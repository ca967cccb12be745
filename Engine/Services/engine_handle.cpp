/*
 * Wraps one engine instance in a command handle: it creates and tears down the pair, records
 * errors as status bits and edits voices. Creation opens the engine first, then fills in
 * parameters and voices, registers eo_callbackFn and selects an output device. From then on engine
 * messages reach eo_callbackFn, which turns some into status bits and passes others to the
 * caller's callback under different codes. Stop, synchronize and delete hold the busy flag while
 * the engine works, so a guarded operation started meanwhile on the same handle is refused.
 */
#include "Engine/Services/engine_handle.h"

#include <climits>
#include <cstring>

#include "Engine/Runtime/io/rvm_ini.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Services/filters.h"

using namespace pvcore;

// Indexed by parameter number, but the rows are uneven, so count entries rather than columns: {2,
// INT_MAX} belongs to number 13.
const param_range pv_paramRange[kEnvParams] = {
    {0, 1},   {0, 1}, {0, 3},           {0, 1}, {0, 100},       {0, 48000}, {0, 100},       {0, 1},
    {0, 1},   {0, INT_MAX},             {0, 1}, {0, 1},         {0, 1},     {2, INT_MAX},   {220, INT_MAX},
    {0, INT_MAX},                       {220, INT_MAX},         {0, 0},
};

const int32_t g_DefaultEnvironment[kEnvParams] = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 10, 2200, 0, 2200, 1};
const int32_t g_DefaultPauses = 1;

// Indexed by error code + 21, so the first entry is for -21 and the last for -1. A zero entry
// means the code leaves no status bit.
const uint32_t ERROR_BIT[21] = {
    0x4000, 0, 0, 0, 0, 0x20, 0x10, 0x4000, 0x200, 0, 0, 0, 0x100, 0x80, 0x80, 0x80, 0x20, 0x20, 0x80, 0x2, 0x1,
};

namespace {

// The major number sits in bits 16 to 23 and the minor in bits 0 to 7: 0x00010002 gives 1 and 2.
uint32_t major_of(uint32_t language) { return (language >> 16) & 0xFF; }
uint32_t minor_of(uint32_t language) { return language & 0xFF; }

// Turns the caller's callback answer into an engine code: 0 becomes -1, 2 becomes -18 and anything
// else 0. The code -18 is also the one on which es_synchronize stops the handle.
int32_t translate(int answer) { return answer == 0 ? -1 : answer == 2 ? -18 : 0; }

// Leaves the engine alone; a caller that has one must delete it before this, because the engine
// was given the handle as callback data.
void free_handle(eo_handle* h) {
  scv_delete(h->datasets);
  eo_clearManualQueue(h);
  cpp_delete(h);
}

}  // namespace

// Bits accumulate in status, while lastError keeps only the latest one.
void eo_setStatus(eo_handle* h, uint32_t bit) {
  h->status |= bit;
  h->lastError = static_cast<int32_t>(bit);
}

bool eo_refusedBusy(eo_handle* h) {
  if (h->busy == 0) return false;
  eo_setStatus(h, kStatusReentrant);
  return true;
}

// Returns the code unchanged whether or not it was recorded. For example, -2 reads entry 19 and
// sets 0x2, while -18 reads entry 3, which is 0, and records nothing.
int32_t setSPKerror(int32_t code, eo_handle* h) {
  if (h != nullptr && code >= -21 && code <= -1) {
    const uint32_t bit = ERROR_BIT[code + 21];
    if (bit != 0) eo_setStatus(h, bit);
  }
  return code;
}

eo_handle* eo_newInstance(uint32_t language, int extended) {
  auto* h = static_cast<eo_handle*>(cpp_new(sizeof(eo_handle)));
  if (h == nullptr) return nullptr;
  std::memset(h, 0, sizeof *h);
  h->param33 = h->sentParam33 = g_DefaultPauses;
  h->datasets = scv_new();
  if (h->datasets == nullptr) {
    cpp_delete(h);
    return nullptr;
  }
  h->params[5] = g_DefaultEnvironment[5];
  if (extended != 0) h->params[9] = static_cast<int32_t>(language);
  h->params[17] = g_DefaultEnvironment[17];
  // Without the extended flag the engine is asked for language 0; the language it settled on is
  // read back below and stored in parameter 9.
  if (api_new(&h->engine, extended != 0 ? language : 0) != 0 || h->engine == nullptr) {
    free_handle(h);
    return nullptr;
  }
  for (int i = 0; i < kEnvParams; ++i)
    if (i != 4 && i != 6 && i != 9) h->params[i] = g_DefaultEnvironment[i];
  int32_t chosen = 0;
  bool ok = api_get_param(h->engine, kParamKindEngine, kEngLanguage, &chosen) == 0;
  if (!ok) {
    eo_setStatus(h, kStatusLanguage);
  } else {
    h->params[9] = chosen;
    std::memcpy(h->sentParams, h->params, sizeof h->params);
    const uint32_t lang = static_cast<uint32_t>(chosen);
    const uint32_t major = major_of(lang), minor = minor_of(lang);
    const int32_t n = h->params[17];
    const voice_block* ds = scv_block(h->datasets, major, minor, h->params[5]);
    const voice_record* standard = isv_voice(major, minor, n);
    // A voice from the handle's own dataset wins over the standard one. If neither exists, the
    // voice stays zeroed from the memset.
    if (ds != nullptr && ds->voices[n].present != 0)
      h->voice = ds->voices[n];
    else if (standard != nullptr)
      h->voice = *standard;
    setRealWorldParamsFromSPKParams(&h->voice, -1);
    h->sentVoice = h->voice;
    h->resendAll = 1;
    h->defaultEnvironment = 1;
    // The eight editable slots start as copies of standard voices 1 to 8 under a common name;
    // vc_setVoiceParam addresses them as 9 to 16.
    for (int i = 0; i < 8; ++i) {
      const voice_record* s = isv_voice(major, minor, i + 1);
      if (s != nullptr) h->slots[i] = *s;
      std::strcpy(h->slots[i].name, "User-Defined");
    }
    api_register_callback(h->engine, &eo_callbackFn, h, 0, 0);
    // Device output first; retry at 11025 Hz, then 8000 Hz, then 16000 Hz.
    static const int32_t kRetries[] = {1, 0, 3};
    ok = pv_setOutputDevice(h, 0) != 0;
    for (int r = 0; r < 3 && !ok; ++r) {
      h->params[5] = kRetries[r];
      ok = pv_setOutputDevice(h, 0) != 0;
    }
    h->romanizerManager = api_get_rom_mngr(h->engine);
    h->filterManager = api_get_filter_mngr(h->engine);
    hetero_install(h->filterManager, h->engine);
  }
  if (ok) return h;
  api_delete(h->engine);
  free_handle(h);
  return nullptr;
}

// Numbers 11 and 17 are refused with -1, like those out of range. Number 3 is reported inverted: a
// stored 0 reads as 1.
int32_t eo_getParam(eo_handle* h, int32_t number) {
  if (h == nullptr) return -1;
  if (number == 32) return h->param32;
  if (number == 33) return h->param33;
  if (number < 0 || number > 16 || number == 11) return -1;
  if (number == 3) return h->params[3] == 0 ? 1 : 0;
  return h->params[number];
}

// A refused call also returns the handle, so only the reentrant status bit tells it from a
// successful one.
eo_handle* eo_registerCallback(eo_handle* h, eo_user_callback callback, void* data) {
  if (h == nullptr) return nullptr;
  if (eo_refusedBusy(h)) return h;
  h->callback = callback;
  h->userData = data;
  return h;
}

// Has no busy check, because eo_stop calls it with the flag already set. Only kind 0 owns its
// text, and the next pointer is read before the element is freed.
void eo_clearManualQueue(eo_handle* h) {
  for (text_element* e = h->queueHead; e != nullptr;) {
    text_element* next = e->next;
    if (e->kind == 0) cpp_delete(e->text);
    cpp_delete(e);
    e = next;
  }
  h->queueHead = h->queueTail = nullptr;
}

int32_t eo_clearInput(eo_handle* h) {
  if (h == nullptr || eo_refusedBusy(h)) return 0;
  eo_clearManualQueue(h);
  return 1;
}

int32_t eo_stop(eo_handle* h) {
  if (h == nullptr || eo_refusedBusy(h)) return 0;
  h->busy = 1;
  eo_clearManualQueue(h);
  const int32_t rc = api_stop(h->engine);
  int32_t result = 0;
  if (rc == 0) {
    result = 1;
    // After a successful stop, the flag asks for all settings to be sent again, not just changed
    // ones.
    h->resendAll = 1;
  } else if (rc < 0) {
    setSPKerror(rc, h);
  }
  h->busy = 0;
  return result;
}

int32_t es_synchronize(eo_handle* h) {
  if (h == nullptr || eo_refusedBusy(h)) return 0;
  h->busy = 1;
  const int32_t rc = api_synchronize(h->engine);
  // Must be cleared before the eo_stop call below, which would otherwise refuse to run.
  h->busy = 0;
  if (rc == 1) {
    h->status |= kStatusSynchronize;
    h->lastError = 1024;
    return 0;
  }
  if (rc == -18) eo_stop(h);
  return rc == -2 ? 0 : 1;
}

int32_t es_delete(eo_handle* h) {
  if (h == nullptr || eo_refusedBusy(h)) return 0;
  // Never cleared, since the handle itself is freed. A refused delete leaves the handle alive.
  h->busy = 1;
  api_delete(h->engine);
  free_handle(h);
  return 0;
}

int32_t registerLanguage() { return -1; }
int32_t registerPhoneme() { return -1; }
int32_t registerVoice() { return -1; }
int32_t registerSAPIVoice() { return 0; }

namespace {

// Needs a callback, which eo_callbackFn has checked. The 24-byte report holds the symbol from byte
// 0, a 32-bit word at 10 and eight values narrowed to bytes from 14.
int deliver_phoneme(eo_handle* h, void* instance, uint32_t data) {
  if (data == 0) {
    eo_setStatus(h, kStatusEngineMessage);
    return 0;
  }
  const auto* entry = static_cast<const uint8_t*>(pvv::at(data));
  uint8_t* r = h->phonemeReport;
  const auto language = static_cast<uint32_t>(h->params[9]);
  const bool unicode = isUnicodeCodeSet(0x800, language) != 0;
  if (unicode) {
    for (int i = 0; i < 4; ++i) {
      r[2 * i] = entry[i];
      r[2 * i + 1] = 0;
    }
  } else {
    for (int i = 0; i < 4; ++i) r[i] = entry[i];
  }
  r[8] = r[9] = 0;
  uint32_t word = pvv::load<uint32_t>(entry + 12);
  if (unicode) word += 0x800;
  // Copied bytewise because offset 10 is not a multiple of 4.
  std::memcpy(r + 10, &word, 4);
  for (int i = 0; i < 8; ++i) r[14 + i] = static_cast<uint8_t>(pvv::load<int32_t>(entry + 16 + 4 * i));
  r[22] = r[23] = 0;
  pvv_low_lock();
  auto* copy = static_cast<uint8_t*>(pvv_low_alloc(sizeof h->phonemeReport));
  pvv_low_unlock();
  if (copy == nullptr) return 0;
  std::memcpy(copy, r, sizeof h->phonemeReport);
  // The copy is freed right after this call, so the callback must not keep the pointer.
  const int answer = h->callback(instance, 3, reinterpret_cast<uintptr_t>(copy), h->userData);
  pvv_low_lock();
  pvv_low_free(copy);
  pvv_low_unlock();
  return translate(answer);
}

// Takes ownership of the arena text and frees it on every path, with or without a callback.
int deliver_index_text(eo_handle* h, void* instance, int type, uint32_t data) {
  auto* text = static_cast<char*>(pvv::at(data));
  pvv_low_lock();
  char* copy = text == nullptr ? nullptr : pvv_low_strdup(text);
  pvv_low_unlock();
  cpp_delete(text);
  if (copy == nullptr) return 0;
  auto free_copy = [&] {
    pvv_low_lock();
    pvv_low_free(copy);
    pvv_low_unlock();
  };
  if (h->callback == nullptr) {
    free_copy();
    return 0;
  }
  const int answer = h->callback(instance, type == 13 ? 5 : 6, reinterpret_cast<uintptr_t>(copy), h->userData);
  // An answer of 1 means the caller is done with the copy; any other answer leaves it to the
  // caller.
  if (answer == 1) {
    free_copy();
    h->lastMessageData = 0;
  } else {
    h->lastMessageData = reinterpret_cast<uintptr_t>(copy);  // the caller's now
  }
  return translate(answer);
}

}  // namespace

int eo_callbackFn(void* instance, int type, uint32_t data, void* handle) {
  auto* h = static_cast<eo_handle*>(handle);
  if (h == nullptr) return 0;
  if (type == 0 || type == 8) h->lastMessageData = data;
  switch (type) {
    case 4: eo_setStatus(h, kStatusEngineMessage); return 0;
    case 5: eo_setStatus(h, kStatusSound); return 0;
    case 6: eo_setStatus(h, kStatusMemory); return 0;
    case 9: eo_setStatus(h, kStatusConversion); return 0;
    case 10: eo_setStatus(h, kStatusLanguageChange); return 0;
    // Handled before the callback check below, so the arena text is freed even when no callback is
    // installed.
    case 13:
    case 14: return deliver_index_text(h, instance, type, data);
    default: break;
  }
  if (h->callback == nullptr) return 0;
  switch (type) {
    case 0: return translate(h->callback(instance, 2, data, h->userData));
    case 1: return translate(h->callback(instance, 0, data / 2, h->userData));
    case 2: return translate(h->callback(instance, 1, data, h->userData));
    case 3: return deliver_phoneme(h, instance, data);
    case 8: return translate(h->callback(instance, 4, data, h->userData));
    case 12: return translate(h->callback(instance, 50, data, h->userData));
    default: return 0;
  }
}

// Returns the previous value, or -1 when refused. The slot's scaled and real-world values are kept
// in step: whichever the mode sets, the other is derived from it.
int32_t vc_setVoiceParam(eo_handle* h, int32_t slot, int32_t number, int32_t value) {
  if (h == nullptr || eo_refusedBusy(h)) return -1;
  const int32_t mode = h->params[8] == 1 ? 1 : 0;
  if (slot != 0 && (slot < 9 || slot > 16)) return -1;
  if (number < 0 || number >= kVoiceParamCount) return -1;
  if (mode == 1 && (value < pv_realWorldVoiceParamRange[number].min || value > pv_realWorldVoiceParamRange[number].max))
    return -1;
  // The limits are converted to the units of the current mode, so the value is compared in the
  // units the caller used.
  const int32_t lo = spk2RealWorld(mode, number, pv_voiceParamRange[number].min);
  const int32_t hi = spk2RealWorld(mode, number, pv_voiceParamRange[number].max);
  if (value < lo || value > hi) return -1;
  voice_record* record = slot == 0 ? &h->voice : &h->slots[slot - 9];
  if (mode == 1) {
    const int32_t previous = setRealWorldVoiceParam(record, number, value);
    record->params[number] = realWorld2spk(1, number, value, 0, 250);
    return previous;
  }
  const int32_t previous = record->params[number];
  record->params[number] = value;
  setRealWorldParamsFromSPKParams(record, number);
  return previous;
}
