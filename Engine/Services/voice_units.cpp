/*
 * Converts pitch, speed and volume between the 0 to 100 dial and real-world units. The forward way
 * clamps the dial value and looks up or computes the result; the way back has no formula of its
 * own and searches the forward conversion instead. The record functions keep a voice's real-world
 * fields beside its dial values.
 */
#include "Engine/Services/voices.h"

#include "Engine/Runtime/rules/rvm_speed_dial.h"

const param_range pv_voiceParamRange[kVoiceParamCount] = {
    {0, 1}, {0, 100}, {0, 100}, {0, 100}, {0, 100}, {0, 100}, {0, 250}, {0, 100},
};

const param_range pv_realWorldVoiceParamRange[kVoiceParamCount] = {
    {0, 1}, {1, 65535}, {40, 422}, {1, 65535}, {1, 65535}, {1, 65535}, {1, 65535}, {1, 65535},
};

const int32_t spkToRealPitch[101] = {
    40,  40,  40,  40,  40,  41,  41,  41,  42,  42,  42,  43,  43,  43,  44,  44,  44,
    45,  45,  46,  46,  47,  47,  48,  49,  49,  50,  51,  51,  52,  53,  54,  54,  55,
    56,  57,  58,  59,  60,  62,  63,  64,  65,  67,  68,  70,  71,  73,  74,  76,  78,
    80,  82,  84,  86,  89,  91,  94,  96,  99,  102, 105, 108, 111, 115, 118, 122, 126,
    130, 134, 139, 144, 148, 154, 159, 164, 170, 176, 183, 189, 196, 203, 211, 219, 227,
    236, 244, 254, 264, 274, 285, 296, 307, 320, 332, 346, 360, 374, 389, 405, 422,
};

namespace {

int32_t clamp_to(int32_t number, int32_t value) {
  const param_range& r = pv_voiceParamRange[number];
  return value < r.min ? r.min : value > r.max ? r.max : value;
}

int32_t real_of(int32_t number, int32_t v) {
  switch (number) {
    case kVoicePitch:
      // v must lie within 0 to 100, the table's index range; spk2RealWorld clamps before it calls.
      return spkToRealPitch[v];
    case kVoiceSpeed:
      return rvm::speed_dial_words_per_minute(v);
    case kVoiceVolume:
      // The ends are set by hand: 655 * 100 would give 65500, not 65535, while 50 gives 32750.
      return v == 0 ? 1 : v == 100 ? 65535 : 655 * v;
    default:
      return v;
  }
}

}  // namespace

int32_t spk2RealWorld(int32_t mode, int32_t number, int32_t value) {
  if (mode != 1) return value;
  if (number < 0 || number >= kVoiceParamCount) return value;
  return real_of(number, clamp_to(number, value));
}

int32_t realWorld2spk(int32_t mode, int32_t number, int32_t value, int32_t low, int32_t high) {
  if (mode != 1 || number < 0 || number > 7) return value;
  if (number != kVoicePitch && number != kVoiceSpeed && number != kVoiceVolume) return value;
  const param_range& r = pv_voiceParamRange[number];
  int32_t lower = low > r.min ? low : r.min;
  int32_t upper = high < r.max ? high : r.max;
  while (upper != lower) {
    // The nearer neighbour wins and a tie goes to the lower. Volume 40000 ends between 61 (39955)
    // and 62 (40610) and gives 61. The bisection relies on real_of not falling as the dial rises.
    if (upper - lower == 1)
      return real_of(number, upper) - value < value - real_of(number, lower) ? upper : lower;
    const int32_t mid = (lower + upper) / 2;
    if (value < real_of(number, mid))
      upper = mid;
    else
      lower = mid;
  }
  return lower;
}

// A which of -1 refreshes all three fields; a parameter without a real-world field changes
// nothing.
void setRealWorldParamsFromSPKParams(voice_record* record, int32_t which) {
  if (which == -1 || which == kVoicePitch)
    record->realPitch = spk2RealWorld(1, kVoicePitch, record->params[kVoicePitch]);
  if (which == -1 || which == kVoiceSpeed)
    record->realSpeed = spk2RealWorld(1, kVoiceSpeed, record->params[kVoiceSpeed]);
  if (which == -1 || which == kVoiceVolume)
    record->realVolume = spk2RealWorld(1, kVoiceVolume, record->params[kVoiceVolume]);
}

int32_t setRealWorldVoiceParam(voice_record* record, int32_t number, int32_t value) {
  int32_t* slot = number == kVoicePitch   ? &record->realPitch
                  : number == kVoiceSpeed ? &record->realSpeed
                  : number == kVoiceVolume ? &record->realVolume
                                           : nullptr;
  // Parameters without a real-world field are not written: the current dial value is returned, or
  // -1 for a number out of range.
  if (slot == nullptr) return number >= 0 && number < kVoiceParamCount ? record->params[number] : -1;
  const int32_t previous = *slot;
  *slot = value;
  return previous;
}
