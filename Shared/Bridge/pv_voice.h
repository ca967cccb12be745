// The record behind a pv_voice handle, for the bridge and its tests.
#pragma once

#include <cstdint>

#include "Shared/Bridge/pv_bridge.h"
#include "Shared/Bridge/pv_dict.h"

namespace pv_bridge {
// Samples of the voice's output buffer, the most one callback receives.
inline constexpr int32_t kVoiceBlock = 2048;
// The command interface's dictionary functions, as a voice's dictionary
// build uses them.
extern const pv_dict_ops kVoiceDictOps;
}  // namespace pv_bridge

struct pv_voice {
  spk_instance* instance;
  int32_t preset;
  int16_t pcm[pv_bridge::kVoiceBlock];
  pv_pcm_callback callback;
  void* user;
  int32_t stopped;
  int32_t sent_rate;
  pv_bridge::pv_voice_dict dict;
  int32_t sent_tags;
  int32_t dialect;
  int32_t sent_prediction;
  int32_t sent_tone;
  int32_t sent_pause_mode;
  int32_t error_status;
  int32_t error_detail;
  // The caller's callback closed the voice while it was speaking: the
  // record still carries the running utterance, so the close waits for
  // pv_voice_speak to return.
  int32_t close_pending;
  // The utterance's marks: the callback, how many it has and how many
  // were reported so far (in order).
  pv_mark_callback mark_callback;
  int32_t mark_count;
  int32_t marks_reported;
  // The utterance asks for no sound (a prosody volume factor of 0, SSML's
  // "silent"): its blocks are handed over as zeros of the same length.
  int32_t muted;
};
