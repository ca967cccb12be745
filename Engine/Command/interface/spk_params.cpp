// Command-interface parameters, voice slots, the language switch, and the
// two small queue calls.
#include <iconv.h>

#include <cstdio>
#include <cstring>

#include "Engine/Command/generation/engine_core.h"
#include "Engine/Command/generation/kavro61_languages.h"
#include "Engine/Command/generation/kavro61_worker.h"
#include "Engine/Command/interface/spk_dict.h"
#include "Engine/Command/interface/spk_instance.h"
#include "Engine/Render/kavro_render.h"
#include "Engine/Services/voices.h"

namespace {

using spk::record_failure;

// A stored parameter: its field and accepted range.
struct Slot {
  // Points straight into the instance, so the getter reads and the setter writes through the same
  // table; null marks a number the table does not know.
  int32_t* field;
  // Both ends are inclusive, and spkSetParam is the place that checks them.
  int32_t lo, hi;
};

// The field and range of a parameter that is stored as it is set; null
// field for numbers that are not parameters or have their own setter.
Slot stored(spk_instance* s, int32_t n) {
  // Five bands of four numbers each, number = 4128 + 4 * band + field. For 4138 the offset is 10,
  // so b = 2 and k = 2: the gain of the third band, accepted from 0 to 24.
  if (n >= 4128 && n <= 4147) {
    // The columns are on, hz, gain and width. Gain is stored with 12 added, so 0 to 24 means -12
    // to 12 once send_pcm subtracts it again.
    static constexpr int32_t lo[4] = {0, 1, 0, 10};
    static constexpr int32_t hi[4] = {1, 24000, 24, 400};
    const int32_t b = (n - 4128) / 4, k = (n - 4128) % 4;
    int32_t* fields[4] = {&s->bands[b].on, &s->bands[b].hz, &s->bands[b].gain, &s->bands[b].width};
    return {fields[k], lo[k], hi[k]};
  }
  switch (n) {
    case 0: return {&s->synth_mode, 0, 1};
    case 1: return {&s->annotations, 0, 1};
    case 2: return {&s->literal_text, 0, 1};
    case 3: return {&s->dictionary_off, 0, 1};
    case 5: return {&s->rate_code, 0, 6};
    case 8: return {&s->real_world_units, 0, 1};
    case 11: return {&s->phrase_prediction, 0, 1};
    case 4099: return {&s->generic_path, 0, 1};
    case 4100: return {&s->alt_speed, 0, 100};
    case 4101: return {&s->alt_pitch, 0, 100};
    case 4102: return {&s->alt_volume, 0, 100};
    case 4103: return {&s->speed, 0, 250};
    case 4104: return {&s->pitch, 0, 100};
    case 4105: return {&s->fluctuation, 0, 100};
    case 4106: return {&s->volume, 0, 100};
    case 4107: return {&s->annotations_now, 0, 1};
    case 4108: return {&s->pause_mode, 0, 2};
    case 4109: return {&s->head_size, 0, 100};
    case 4110: return {&s->roughness, 0, 100};
    case 4111: return {&s->breathiness, 0, 100};
    case 4112: return {&s->gender, 0, 1};
    case 4113: return {&s->param_4113, 0, 3};
    case 4114: return {&s->glide[0], 0, 100};
    case 4115: return {&s->glide[1], 0, 100};
    case 4116: return {&s->glide[2], 0, 100};
    case 4117: return {&s->question_test_off, 0, 1};
    case 4118: return {&s->mellow, 0, 1};
    // 0 means that no words-per-minute rate is set and the plain speed counts;
    // insert_voice_controls relies on that reading.
    case 4119: return {&s->words_per_minute, 0, 6000};
    case 4120: return {&s->tone_bass, 0, 24};
    case 4121: return {&s->tone_mid, 0, 24};
    case 4122: return {&s->tone_treble, 0, 24};
    case 4123: return {&s->rules_option, 0, 2};
    case 4124: return {&s->segment_switches[0], 0, 1};
    case 4125: return {&s->segment_switches[1], 0, 1};
    default: return {nullptr, 0, 0};
  }
}

// Replaces the text session (and, for a rate change, the output session)
// under the spin lock; the old ones are destroyed afterwards. false when a
// session cannot be made, with nothing changed.
bool rebuild_sessions(spk_instance* s, int32_t gender, int32_t head_size, int32_t rate_code, bool output) {
  // Both sessions are made before anything is exchanged, so a failure of either one leaves the
  // instance on its old pair.
  kavro_session* out = output ? make_session(rate_code) : nullptr;
  kavro_session* text = make_text_session(gender, head_size, rate_code);
  if (text == nullptr || (output && out == nullptr)) {
    kavro_session_destroy(out);
    kavro_session_destroy(text);
    return false;
  }
  kavro_session* old_text;
  kavro_session* old_out = nullptr;
  {
    // The lock covers the pointer exchange alone. The old sessions are destroyed after it is
    // released, so a thread spinning on the lock does not wait for that work.
    spk::SpinLock hold(s);
    old_text = s->text_session;
    s->text_session = text;
    if (output) {
      old_out = s->output_session;
      s->output_session = out;
    }
  }
  kavro_session_destroy(old_text);
  kavro_session_destroy(old_out);
  return true;
}

// Bits of real_world_held, numbered by voice parameter index (2 pitch, 6 speed, 7 volume) as in
// spk::voice_parameters, not by parameter number.
constexpr int32_t kBitPitch = 1 << 2, kBitSpeed = 1 << 6, kBitVolume = 1 << 7;

// The engine-unit maximum by voice parameter index: 1 for gender, 250 for speed and 100 for the
// rest. It must agree with the upper ends in stored(), since slot 0 is written through
// spkSetParam.
int32_t voice_maximum(int32_t parameter) { return parameter == 0 ? 1 : (parameter == 6 ? 250 : 100); }

// The eight values of a slot: the active parameters for slot 0.
void slot_values(const spk_instance* s, int32_t voice, int32_t out[8]) {
  if (voice == 0) {
    // The order must be that of spk::voice_parameters, because the slots in voices are indexed by
    // the same numbers and copied whole.
    const int32_t v[8] = {s->gender, s->head_size, s->pitch, s->fluctuation,
                          s->roughness, s->breathiness, s->speed, s->volume};
    std::memcpy(out, v, sizeof v);
  } else {
    std::memcpy(out, s->voices[voice - 1], 8 * sizeof(int32_t));
  }
}

}  // namespace

extern "C" {

// Has no busy check, so the message callback may read parameters during synthesis. Numbers 9 and
// 4096 to 4098 are answered here because stored() has no entry for them. An answer of -1 is not
// proof of failure: 4097 holds -1 when there is no error position.
int32_t spkGetParam(spk_instance* s, int32_t n) {
  if (s == nullptr) return -1;
  switch (n) {
    case 9: return s->dialect_arg;
    case 4096: return s->last_code;
    case 4097: return s->error_position;
    case 4098: return s->detail;
    default: break;
  }
  const Slot slot = stored(s, n);
  if (slot.field == nullptr) {
    record_failure(s);
    return -1;
  }
  return *slot.field;
}

// Checks the range, then does the session work that can fail, and stores the value last, so a
// refused or failed call leaves the field as it was. Answers the value held before the call.
int32_t spkSetParam(spk_instance* s, int32_t n, int32_t value) {
  if (s == nullptr) return -1;
  if (spk::busy(s)) {
    record_failure(s);
    return -1;
  }
  const int32_t previous = spkGetParam(s, n);
  // Handled ahead of stored(), which has no entry for 9: the language switch validates the value
  // itself and may replace the worker.
  if (n == 9) {
    if (switch_spk_language(s, value) != 0) {
      record_failure(s);
      return -1;
    }
    s->error = 0;
    return previous;
  }
  const Slot slot = stored(s, n);
  if (slot.field == nullptr || value < slot.lo || value > slot.hi) {
    record_failure(s);
    return -1;
  }
  switch (n) {
    case 5:
      // The rate is built into both sessions, so both are replaced; gender and head size below
      // replace the text session alone. Setting the value already held skips the rebuild.
      if (value != s->rate_code && !rebuild_sessions(s, s->gender, s->head_size, value, true)) {
        record_failure(s);
        return -1;
      }
      break;
    case 4109:
      if (value != s->head_size && !rebuild_sessions(s, s->gender, value, s->rate_code, false)) {
        record_failure(s);
        return -1;
      }
      break;
    case 4112:
      if (value != s->gender && !rebuild_sessions(s, value, s->head_size, s->rate_code, false)) {
        record_failure(s);
        return -1;
      }
      break;
    default: break;
  }
  *slot.field = value;
  switch (n) {
    // Parameters 1 and 4107 mirror each other, so setting either one writes both fields; synthesis
    // reads annotations_now.
    case 1: s->annotations_now = value; break;
    case 4107: s->annotations = value; break;
    // The alternative values and the plain ones take turns: setting 4100 drops the speed
    // selection, so synthesize_generic passes no speed override and alt_speed counts, until 4103
    // selects the plain speed again.
    case 4100: s->speed_set = 0; break;
    case 4101: s->pitch_set = 0; break;
    case 4102: s->volume_set = 0; break;
    case 4103:
      s->speed_set = 1;
      // A plain engine value ends the held real-world one; otherwise spkGetVoiceParam would go on
      // answering the old real-world speed.
      s->real_world_held[0] &= ~kBitSpeed;
      break;
    case 4104:
      s->pitch_set = 1;
      s->real_world_held[0] &= ~kBitPitch;
      break;
    case 4105: s->fluctuation_set = 1; break;
    case 4106:
      s->volume_set = 1;
      s->real_world_held[0] &= ~kBitVolume;
      break;
    default: break;
  }
  s->error = 0;
  return previous;
}

int32_t spkGetVoiceParam(spk_instance* s, int32_t voice, int32_t parameter) {
  if (s == nullptr) return -1;
  if (spk::busy(s) || voice < 0 || voice > 16 || parameter < 0 || parameter > 7) {
    record_failure(s);
    return -1;
  }
  const bool real = s->real_world_units != 0;
  // A held value is answered as it was given, because converting to engine units and back need not
  // return the same number.
  if (real && (s->real_world_held[voice] & (1 << parameter)) != 0) return s->real_world[voice][parameter];
  const int32_t value = voice == 0 ? spkGetParam(s, spk::voice_parameters[parameter]) : s->voices[voice - 1][parameter];
  if (!real) return value;
  return spk2RealWorld(1, parameter, value);
}

int32_t spkSetVoiceParam(spk_instance* s, int32_t voice, int32_t parameter, int32_t value) {
  if (s == nullptr) return -1;
  // Slots 1 to 8 are the built-in voices and cannot be written; slot 0 and slots 9 to 16 can.
  if (spk::busy(s) || voice < 0 || voice > 16 || (voice >= 1 && voice <= 8) || parameter < 0 || parameter > 7) {
    record_failure(s);
    return -1;
  }
  const int32_t maximum = voice_maximum(parameter);
  const bool real = s->real_world_units != 0;
  int32_t engine = value;
  if (real) {
    // Real-world values must be positive, except for gender (parameter 0), where 0 is a proper
    // value.
    if (value <= 0 && parameter != 0) {
      record_failure(s);
      return -1;
    }
    const int32_t lo = spk2RealWorld(1, parameter, 0), hi = spk2RealWorld(1, parameter, maximum);
    if (parameter == 2) {
      if (value > 24000) {
        record_failure(s);
        return -1;
      }
      // Pitch outside the convertible range is clamped rather than refused, up to 24000. The
      // engine value then sits at 0 or the maximum, while the value given is kept below and, for
      // slot 0, reaches the render in its place.
      engine = value < lo ? 0 : (value > hi ? maximum : realWorld2spk(1, 2, value, 0, 100));
    } else {
      if (value < lo || value > hi) {
        record_failure(s);
        return -1;
      }
      engine = realWorld2spk(1, parameter, value, 0, maximum);
    }
  }
  if (engine < 0 || engine > maximum) {
    record_failure(s);
    return -1;
  }
  const int32_t previous = spkGetVoiceParam(s, voice, parameter);
  if (voice == 0) {
    // The ordinary setter rebuilds the session where needed and marks the value as selected. It
    // also clears the held bit of pitch, speed and volume, so the real-world value has to be
    // recorded after this call.
    if (spkSetParam(s, spk::voice_parameters[parameter], engine) < 0) return -1;
    s->generic_path = 1;
  } else {
    s->voices[voice - 1][parameter] = engine;
  }
  // Pitch, speed and volume remember the real-world value they were given,
  // so that reading them back answers exactly that.
  if (real && (parameter == 2 || parameter == 6 || parameter == 7)) {
    s->real_world[voice][parameter] = value;
    s->real_world_held[voice] |= 1 << parameter;
  } else {
    s->real_world_held[voice] &= ~(1 << parameter);
  }
  return previous;
}

int32_t spkCopyVoice(spk_instance* s, int32_t from, int32_t to) {
  if (s == nullptr) return 0;
  if (spk::busy(s) || from < 0 || from > 16 || to < 0 || to > 16 || (to >= 1 && to <= 8)) {
    record_failure(s);
    return 0;
  }
  int32_t v[8];
  slot_values(s, from, v);
  if (to == 0) {
    // Made before any field changes, so a failure leaves the active voice whole.
    kavro_session* text = make_text_session(v[0], v[1], s->rate_code);
    if (text == nullptr) {
      record_failure(s, SPK_STATUS_ENGINE);
      return 0;
    }
    kavro_session* old;
    {
      spk::SpinLock hold(s);
      old = s->text_session;
      s->text_session = text;
    }
    kavro_session_destroy(old);
    s->gender = v[0];
    s->head_size = v[1];
    s->pitch = v[2];
    s->fluctuation = v[3];
    s->roughness = v[4];
    s->breathiness = v[5];
    s->speed = v[6];
    s->volume = v[7];
    // All four count as selected, so the alternative speed, pitch and volume do not override the
    // copied voice.
    s->speed_set = s->pitch_set = s->fluctuation_set = s->volume_set = 1;
    s->generic_path = 1;
  } else {
    std::memcpy(s->voices[to - 1], v, sizeof v);
  }
  // Copying a slot onto itself would hand memcpy overlapping memory.
  if (from != to) {
    std::memcpy(s->voice_names[to], s->voice_names[from], sizeof s->voice_names[to]);
    std::memcpy(s->real_world[to], s->real_world[from], sizeof s->real_world[to]);
    s->real_world_held[to] = s->real_world_held[from];
  }
  return 1;
}

int32_t spkGetVoiceName(spk_instance* s, int32_t voice, char* out) {
  if (s == nullptr) return 0;
  if (spk::busy(s) || voice < 0 || voice > 16 || out == nullptr) {
    record_failure(s);
    return 0;
  }
  const int32_t page = spk::code_page(s->dialect);
  const bool wide = (s->dialect_arg & spk::kWideText) != 0;
  char target[16];
  std::snprintf(target, sizeof target, "CP%d", page);
  // iconv_open takes the target encoding first. Names are stored in UTF-8, and naming the byte
  // order keeps a byte order mark out of the result.
  iconv_t cd = iconv_open(wide ? "UTF-16LE" : target, "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    record_failure(s);
    return 0;
  }
  // 29 bytes of code page text, or 58 bytes of UTF-16. With the terminator the caller's buffer
  // must hold 30 or 60 bytes. A longer name makes iconv fail and is refused, not cut.
  const std::size_t room = wide ? 58 : 29;
  char buffer[64];
  char* in = s->voice_names[voice];
  std::size_t in_left = std::strlen(in);
  char* dst = buffer;
  std::size_t dst_left = room;
  const std::size_t rc = iconv(cd, &in, &in_left, &dst, &dst_left);
  iconv_close(cd);
  if (rc == static_cast<std::size_t>(-1) || in_left != 0) {
    record_failure(s);
    return 0;
  }
  const std::size_t n = static_cast<std::size_t>(dst - buffer);
  std::memcpy(out, buffer, n);
  out[n] = 0;
  if (wide) out[n + 1] = 0;
  return 1;
}

int32_t spkSynchronize(spk_instance* s) {
  if (s == nullptr) return 0;
  if (spk::busy(s)) {
    record_failure(s);
    return 0;
  }
  // Synthesis runs to its end inside spkSynthesize, so there is nothing to
  // wait for: only the result of the last call is reported.
  return s->error == 0 ? 1 : 0;
}

// Clearing the error makes the next spkSynchronize answer 1; the status words keep what they
// recorded.
int32_t spkClearInput(spk_instance* s) {
  if (s == nullptr) return 0;
  if (spk::busy(s)) {
    record_failure(s);
    return 0;
  }
  spk::clear_queue(s);
  s->error = 0;
  return 1;
}

int32_t switch_spk_language(spk_instance* s, int32_t value) {
  // Of bits 8 to 15 just 0x800, the wide text flag, may be set. 0x40800 passes and gives dialect
  // 0x40000 below; 0x40100 is refused.
  if (s == nullptr || (value & 0xF700) != 0) return -1;
  const int32_t dialect = value & ~0xFF00;
  const int position = kavro61::language_position(dialect);
  if (kavro61_language_supported(dialect) == 0 || position >= kavro61::kLanguageCount) return -1;
  if (dialect != s->dialect) {
    auto* dict = static_cast<spk_dict*>(s->dict_by_language[position]);
    // The worker is obtained before the instance changes, so a failure leaves the old language in
    // force.
    kavro61_worker* worker = spk::language_worker(s, dict, dialect);
    if (worker == nullptr) return -1;
    spk::install_worker(s, worker, dict);
    s->dialect = dialect;
  }
  // Stored even when the dialect stays the same, so the wide text bit can be switched alone.
  // Success is 0 here, unlike the spk calls that answer 1.
  s->dialect_arg = value;
  return 0;
}

}  // extern "C"
