// Where a handle's output goes, its environment parameters with their
// checks, and the sending of parameters and voice to the engine instance,
// which carries only what changed since the last send.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Services/engine_handle.h"

namespace pvcore {

// The index is the rate code that rate_hz takes, so entries must keep their places; the rates do
// not rise with the code: 2 is 22050 and 3 is 16000.
const int32_t pv_rateByCode[7] = {8000, 11025, 22050, 16000, 32000, 44100, 48000};

namespace {

// 0 when refused.
int32_t rate_hz(int32_t rate) {
  // Codes 0..6 and rates 8000..48000 cannot collide, so one argument serves for both: 5 gives
  // 44100, 22050 gives itself and 7 gives 0.
  if (rate >= 0 && rate <= 6) return pv_rateByCode[rate];
  if (rate >= 8000 && rate <= 48000) return rate;
  return 0;
}

bool ok(eo_handle* h, int32_t rc) {
  if (rc == 0) return true;
  setSPKerror(rc, h);
  return false;
}

bool leave_phonemes(eo_handle* h) { return ok(h, api_register_phonemes(h->engine, nullptr, 0)); }

// The handle forgets its buffer only after the engine has let go of it. A caller that may need the
// buffer again must save both fields first.
bool leave_samples(eo_handle* h) {
  audio_format none{};
  if (!ok(h, api_register_samples(h->engine, nullptr, 0, &none))) return false;
  h->outputBuffer = nullptr;
  h->outputSize = 0;
  return true;
}

bool leave_device(eo_handle* h) { return ok(h, api_delete_audio_format(h->engine)); }

// 1 when the language's record resends only what changed.
bool sends_changed_only(int32_t language) {
  const rvm_lang* record = rvm_lang_by_id(language);
  return record != nullptr && record->send_changed != 0;
}

std::atomic<int32_t> g_upsample_read{0};
std::atomic<int32_t> g_upsample_none{0};

}  // namespace

void pv_engineHzForget() { g_upsample_read.store(0); }

// Accepts the id of a listed language or an alias of one: 0x80200 passes when 0x80000 is in the
// list, even without a record of its own.
int32_t pv_checklang(uint32_t language) {
  struct alias {
    uint32_t record;
    // Unused entries are 0 and are skipped below; otherwise language 0 would match the padding.
    uint32_t accepts[5];
  };
  static const alias kAliases[] = {
      {0x60000, {0x60100, 0x60800}},
      {0x60001, {0x60101, 0x60201, 0x60801}},
      {0x80000, {0x80100, 0x80200, 0x80300, 0x80400, 0x80800}},
      {0xA0000, {0xA0800}},
  };
  for (rvm_lang* const* r = rvm_languages(); r != nullptr && *r != nullptr; ++r) {
    const auto id = static_cast<uint32_t>((*r)->id);
    if (id == language) return 1;
    for (const alias& a : kAliases)
      if (a.record == id)
        for (uint32_t accepted : a.accepts)
          if (accepted != 0 && accepted == language) return 1;
  }
  return 0;
}

// 8000 and 11025 answer themselves, the rates between them 0. Above 11025 the answer is 11025, so
// 22050 gives 11025, unless PVV_UPSAMPLE is "none": then rates up to 44100 answer themselves and
// 48000 gives 0.
int32_t pv_engineHz(int32_t rate) {
  if (rate < 8000 || rate > 48000) return 0;
  if (rate == 8000 || rate == 11025) return rate;
  if (rate < 11025) return 0;
  if (g_upsample_read.load() == 0) {
    const char* v = std::getenv("PVV_UPSAMPLE");
    // The value is stored before the flag, so a thread that sees the flag set also sees the value.
    g_upsample_none.store(v != nullptr && std::strcmp(v, "none") == 0 ? 1 : 0);
    g_upsample_read.store(1);
  }
  if (g_upsample_none.load() != 0) return rate <= 44100 ? rate : 0;
  return 11025;
}

// The old output is left before the new format is made, and outputMode moves last, once the engine
// has accepted. A refused rate changes nothing.
int32_t pv_setOutputToDevice(eo_handle* h, int32_t rate, int32_t s1, int32_t s2, int32_t s3, int32_t s4) {
  const int32_t hz = rate_hz(rate);
  if (hz == 0) return 0;
  if (h->outputMode == kOutputPhonemes && !leave_phonemes(h)) return 0;
  if (h->outputMode == kOutputSamples && !leave_samples(h)) return 0;
  audio_format format{0, hz, 0, h->deviceName, {s1, s2, s3, s4}};
  if (!ok(h, api_new_audio_format(h->engine, &format))) return 0;
  h->outputMode = kOutputDevice;
  return 1;
}

int32_t pv_setOutputToSampleCallback(eo_handle* h, int32_t rate) {
  const int32_t hz = rate_hz(rate);
  if (hz == 0) return 0;
  if (h->outputMode == kOutputPhonemes && !leave_phonemes(h)) return 0;
  if (h->outputMode == kOutputDevice && !leave_device(h)) return 0;
  audio_format format{0, hz, 0, nullptr, {}};
  // outputBuffer and outputSize must be set before this call. The size counts 16-bit samples and
  // is doubled into bytes: 1000 samples register 2000.
  if (!ok(h, api_register_samples(h->engine, h->outputBuffer, 2 * h->outputSize, &format))) return 0;
  h->outputMode = kOutputSamples;
  return 1;
}

int32_t pv_setOutputToPhonemeCallback(eo_handle* h, int32_t size, void* buffer) {
  if (h->outputMode == kOutputSamples && !leave_samples(h)) return 0;
  if (h->outputMode == kOutputDevice && !leave_device(h)) return 0;
  if (!ok(h, api_register_phonemes(h->engine, buffer, size))) return 0;
  h->outputMode = kOutputPhonemes;
  return 1;
}

int32_t pv_setOutputDevice(eo_handle* h, int32_t device) {
  if (h == nullptr) return 0;
  if (eo_refusedBusy(h)) return 0;
  // Saved before the switch because leave_samples clears the buffer fields; if the device is then
  // refused, all three are put back below.
  std::memcpy(h->savedDeviceName, h->deviceName, sizeof h->deviceName);
  h->savedOutputBuffer = h->outputBuffer;
  h->savedOutputSize = h->outputSize;
  std::snprintf(h->deviceName, sizeof h->deviceName, "%d", device < 0 ? 0 : device);
  const int32_t* p = h->params;
  if (pv_setOutputToDevice(h, p[5], p[13], p[14], p[15], p[16]) != 0) {
    // Marked as sent, so that pv_sendChangedEnvironment does not make the same format again.
    h->sentParams[5] = p[5];
    for (int i = 13; i <= 16; ++i) h->sentParams[i] = p[i];
    return 1;
  }
  std::memcpy(h->deviceName, h->savedDeviceName, sizeof h->deviceName);
  h->outputBuffer = h->savedOutputBuffer;
  h->outputSize = h->savedOutputSize;
  return 0;
}

int32_t pv_setOutputBuffer(eo_handle* h, int32_t size, int16_t* buffer) {
  if (h == nullptr) return 0;
  if (eo_refusedBusy(h)) return 0;
  if (h->callback == nullptr) return 0;
  if (size == 0 || buffer == nullptr) {
    h->params[5] = g_DefaultEnvironment[5];
    return pv_setOutputDevice(h, 0);
  }
  std::memcpy(h->savedDeviceName, h->deviceName, sizeof h->deviceName);
  h->savedOutputBuffer = h->outputBuffer;
  h->savedOutputSize = h->outputSize;
  h->outputBuffer = buffer;
  h->outputSize = size;
  if (pv_setOutputToSampleCallback(h, h->params[5]) != 0) {
    h->sentParams[5] = h->params[5];
    return 1;
  }
  h->outputBuffer = h->savedOutputBuffer;
  h->outputSize = h->savedOutputSize;
  std::memcpy(h->deviceName, h->savedDeviceName, sizeof h->deviceName);
  return 0;
}

// Answers the previous value, or -1 when refused, with two exceptions: 13..16 answer 0, and 3
// answers its stored value inverted. Only 5 and 13..16 can reach the engine at once; the rest is
// stored and waits for pv_sendChangedEnvironment.
int32_t pv_setParam(eo_handle* h, int32_t number, int32_t value) {
  if (h == nullptr) return -1;
  if (eo_refusedBusy(h)) return -1;
  if (number == 33 || number == 32) {
    int32_t& slot = number == 33 ? h->param33 : h->param32;
    if (value < 0 || value > (number == 33 ? 2 : 1)) return -1;
    const int32_t previous = slot;
    slot = value;
    return previous;
  }
  if (number < 0 || number > 16 || number == 11) return -1;
  if (value < pv_paramRange[number].min || value > pv_paramRange[number].max) return -1;
  int32_t* p = h->params;
  const int32_t previous = p[number];
  if (number == 9) {
    if (pv_checklang(static_cast<uint32_t>(value)) == 0) return -1;
    p[9] = value;
    return previous;
  }
  if (number == 5) {
    // The engine is asked first, so a refused rate leaves p[5] alone. When the output is neither
    // samples nor device, the rate is just stored.
    int32_t done = 1;
    if (h->outputMode == kOutputSamples)
      done = pv_setOutputToSampleCallback(h, value);
    else if (h->outputMode == kOutputDevice)
      done = pv_setOutputToDevice(h, value, p[13], p[14], p[15], p[16]);
    if (done == 0) return -1;
    p[5] = value;
    return previous;
  }
  if (number >= 13 && number <= 16) {
    if (h->outputMode == kOutputDevice) {
      // Tried on a copy, so a refusal leaves p as it was; number 14 replaces s[1].
      int32_t s[4] = {p[13], p[14], p[15], p[16]};
      s[number - 13] = value;
      if (pv_setOutputToDevice(h, p[5], s[0], s[1], s[2], s[3]) == 0) return -1;
    }
    p[number] = value;
    return 0;
  }
  if (number == 3) {
    // Stored inverted: 1 is kept as 0 and anything else as 1. The answer is inverted back, so a
    // caller who set 1 gets 1 the next time.
    p[3] = value != 1 ? 1 : 0;
    return previous == 0 ? 1 : 0;
  }
  p[number] = value;
  return previous;
}

int32_t pv_setDefaultEnvironment(eo_handle* h) {
  static const int32_t kEngine[] = {0, 3, 4, 1, 13, 14};
  static const int32_t kHandle[] = {2, 3, 7, 10, 11, 12};
  for (int i = 0; i < 6; ++i)
    if (!ok(h, api_set_param(h->engine, kParamKindEngine, kEngine[i], h->params[kHandle[i]]))) return 0;
  return 1;
}

// A sent entry is updated only after the engine took the value, so a failure part way leaves the
// rest pending for the next call. A refused output format does not stop the other parameters.
int32_t pv_sendChangedEnvironment(eo_handle* h, const int32_t* params, int32_t all) {
  int32_t* sent = h->sentParams;
  bool output = all != 0 || params[5] != sent[5];
  for (int i = 13; i <= 16; ++i) output = output || params[i] != sent[i];
  if (output) {
    if (h->outputMode == kOutputSamples) {
      if (pv_setOutputToSampleCallback(h, params[5]) != 0) sent[5] = params[5];
    } else if (h->outputMode == kOutputDevice) {
      const int32_t* p = h->params;
      if (pv_setOutputToDevice(h, p[5], p[13], p[14], p[15], p[16]) != 0) {
        sent[5] = params[5];
        for (int i = 13; i <= 16; ++i) sent[i] = params[i];
      }
    }
  }
  if (h->defaultEnvironment != 0) {
    pv_setDefaultEnvironment(h);
    h->defaultEnvironment = 0;
  }
  if (h->param32 != h->sentParam32) {
    if (!ok(h, api_set_param(h->engine, kParamKindEngine, kEngWideband, h->param32))) return 0;
    h->sentParam32 = h->param32;
  }
  if (h->param33 != h->sentParam33) {
    if (!ok(h, api_set_param(h->engine, kParamKindEngine, kEngPauseMode, h->param33))) return 0;
    h->sentParam33 = h->param33;
  }
  bool majorChanged = false;
  if (all != 0 || params[9] != sent[9]) {
    // Must be compared before sent[9] is overwritten. Bits 16..23 count: 0x60000 to 0x80000 is 6
    // to 8, a change, while 0x60000 to 0x60100 is not.
    majorChanged = ((params[9] >> 16) & 0xFF) != ((sent[9] >> 16) & 0xFF);
    if (!ok(h, api_set_param(h->engine, kParamKindEngine, kEngLanguage, params[9]))) return 0;
    sent[9] = params[9];
  }
  // pv_sendChangedEnvironment.SEND: handle parameter -> engine parameter.
  static const int32_t SEND[7][2] = {{17, 16}, {2, 0}, {3, 3}, {11, 13}, {7, 4}, {9, 2}, {10, 1}};
  // The new language decides: its record can turn a full send into one of changed values only.
  const bool resend = all != 0 && !sends_changed_only(params[9]);
  for (const auto& pair : SEND) {
    const int32_t from = pair[0];
    if (params[from] == sent[from] && !resend) continue;
    if (!ok(h, api_set_param(h->engine, kParamKindEngine, pair[1], params[from]))) return 0;
    sent[from] = params[from];
  }
  // Sent again after a major language change even when the value is the same, and on a full send
  // whatever the language's record says.
  if (all != 0 || majorChanged || params[12] != sent[12]) {
    if (!ok(h, api_set_param(h->engine, kParamKindEngine, kEngRomanizer14, params[12]))) return 0;
    sent[12] = params[12];
  }
  return 1;
}

int32_t pv_sendChangedActiveVoice(eo_handle* h, const voice_record* voice, int32_t all) {
  const bool resend = all != 0 && !sends_changed_only(h->params[9]);
  for (int i = 0; i < kVoiceParamCount; ++i) {
    const int32_t v = voice->params[i];
    if (v == h->sentVoice.params[i] && !resend) continue;
    const int32_t rc = api_set_param(h->engine, kParamKindVoice, kVoiceParamBase + i, v);
    // Recorded before the result is checked, so a refused value is not sent again until it changes
    // or a full resend comes.
    h->sentVoice.params[i] = v;
    if (!ok(h, rc)) return 0;
  }
  return 1;
}

int32_t pv_sendParameters(eo_handle* h) {
  const int32_t all = h->resendAll;
  if (pv_sendChangedEnvironment(h, h->params, all) == 0) return 0;
  if (pv_sendChangedActiveVoice(h, &h->voice, all) == 0) return 0;
  // Cleared only when environment and voice both went through; otherwise the next call is a full
  // send again.
  if (all != 0) h->resendAll = 0;
  return 1;
}

int32_t pv_generatePhonemes(eo_handle* h, int32_t size, void* buffer) {
  if (h == nullptr) return 0;
  if (eo_refusedBusy(h)) return 0;
  h->busy = 1;
  // The returns after busy is set go through this, or the handle would stay busy.
  auto done = [h](int32_t result) {
    h->busy = 0;
    return result;
  };
  if (h->callback == nullptr || h->params[0] != 1) return done(0);
  const int32_t mode = h->outputMode;
  pv_setOutputToPhonemeCallback(h, size, buffer);
  et_processManualQueue(h);
  api_synthesize(h->engine);
  api_synchronize(h->engine);
  const int32_t* p = h->params;
  const int32_t back = mode == kOutputSamples ? pv_setOutputToSampleCallback(h, p[5])
                                              : pv_setOutputToDevice(h, p[5], p[13], p[14], p[15], p[16]);
  if (back == 0) return done(0);
  h->sentParams[5] = p[5];
  return done(1);
}

}  // namespace pvcore
