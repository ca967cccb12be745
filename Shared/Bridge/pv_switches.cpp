// The process-wide switches of the bridge.
//
// The provider sets them on its request thread while its workers speak on
// others, and every speak reads them; each switch is one atomic word so a
// reader always sees a whole value. The tone is packed into one word so its
// three gains and flag are always read together.
#include "pv_bridge_internal.h"

namespace pv_bridge {

std::atomic<int32_t> pv_voice_tags_on{0};
std::atomic<int32_t> pv_phrase_prediction_on{1};
std::atomic<int32_t> pv_tone_word{kToneWordDefault};
std::atomic<int32_t> pv_pause_mode_on{0};
std::atomic<int32_t> pv_prepass_off{0};

}  // namespace pv_bridge

namespace {

using namespace pv_bridge;

constexpr int32_t kToneBits = 5;
constexpr int32_t kToneMask = (1 << kToneBits) - 1;
constexpr int32_t kToneFlag = 1 << 15;

int32_t tone_field(int32_t gain_db) {
  if (gain_db < -12) gain_db = -12;
  if (gain_db > 12) gain_db = 12;
  return gain_db + 12;
}

}  // namespace

extern "C" {

void pv_set_voice_tags(int32_t on) { pv_voice_tags_on.store(on != 0 ? 1 : 0); }

int32_t pv_voice_tags(void) { return pv_voice_tags_on.load(); }

void pv_set_phrase_prediction(int32_t on) { pv_phrase_prediction_on.store(on != 0 ? 1 : 0); }

int32_t pv_phrase_prediction(void) { return pv_phrase_prediction_on.load(); }

void pv_set_tone(int32_t bass, int32_t mid, int32_t treble, int32_t flag) {
  const int32_t word = tone_field(bass) | tone_field(mid) << kToneBits |
                       tone_field(treble) << (2 * kToneBits) | (flag != 0 ? kToneFlag : 0);
  pv_tone_word.store(word);
}

void pv_tone(int32_t* bass, int32_t* mid, int32_t* treble, int32_t* flag) {
  const int32_t word = pv_tone_word.load();
  if (bass != nullptr) *bass = (word & kToneMask) - 12;
  if (mid != nullptr) *mid = (word >> kToneBits & kToneMask) - 12;
  if (treble != nullptr) *treble = (word >> (2 * kToneBits) & kToneMask) - 12;
  if (flag != nullptr) *flag = (word & kToneFlag) != 0 ? 1 : 0;
}

int32_t pv_tone_available(void) { return 1; }

void pv_set_pause_mode(int32_t mode) {
  pv_pause_mode_on.store(mode < 0 ? 0 : (mode > 2 ? 2 : mode));
}

int32_t pv_pause_mode(void) { return pv_pause_mode_on.load(); }

int32_t pv_pause_mode_available(void) { return 1; }

void pv_set_text_prepass(int32_t on) { pv_prepass_off.store(on == 0 ? 1 : 0); }

}  // extern "C"
