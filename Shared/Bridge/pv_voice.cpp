// Voices and speaking: a voice is one command-interface instance with its
// own output buffer. Everything an utterance needs arrives in one
// pv_voice_speak; the process-wide switches are pushed into the instance
// only when they differ from what the voice last sent.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Command/generation/kavro61_generate.h"
#include "Engine/Command/interface/spk_dict.h"
#include "Engine/Command/interface/spk_instance.h"
#include "Engine/Command/interface/spk_synthesize.h"
#include "Engine/Runtime/hooks/rvm_text_origin.h"
#include "Engine/Text/cp1252.h"
#include "Engine/Text/unicode_admission.h"
#include "Shared/Bridge/pv_bridge_internal.h"
#include "Shared/Bridge/pv_dict.h"
#include "Shared/Bridge/pv_voice.h"

namespace pv_bridge {
namespace {
int32_t program_built(spk_instance*, int32_t dialect) { return kavro61::program_built(dialect) ? 1 : 0; }
}  // namespace

// The per-voice dictionary build works through the command interface's
// dictionary functions.
const pv_dict_ops kVoiceDictOps = {&spkNewDict,    &spkSetDict,    &spkDeleteDict, &spkLoadDict,
                                   &spkDictLookup, &spkUpdateDict, &program_built};

bool valid_utf8(const char* text, std::size_t* bad_at) {
  const std::size_t length = std::strlen(text);
  std::size_t at = 0;
  uint32_t cp = 0;
  int step;
  while ((step = kavro_utf8_next(text, length, &at, &cp)) == 1) {
  }
  // The decoder stops at the sequence it could not read.
  if (step != 0 && bad_at != nullptr) *bad_at = at;
  return step == 0;
}
}  // namespace pv_bridge

namespace {

using namespace pv_bridge;

void free_voice(pv_voice* voice) {
  // The instance owns the voice's command-interface dictionary.
  if (voice->instance != nullptr) spkDelete(voice->instance);
  std::free(voice);
}

// Sends the tone fields that differ from what the voice last sent.
bool send_tone(pv_voice* voice, int32_t word) {
  static constexpr struct {
    int shift, bits, param;
  } kFields[] = {{0, 5, 4120}, {5, 5, 4121}, {10, 5, 4122}, {15, 1, 4118}};
  for (const auto& f : kFields) {
    const int32_t mask = (1 << f.bits) - 1;
    const int32_t now = (word >> f.shift) & mask;
    if (now == ((voice->sent_tone >> f.shift) & mask)) continue;
    if (spkSetParam(voice->instance, f.param, now) < 0) return false;
  }
  voice->sent_tone = word;
  return true;
}

// The dialects whose prepared text stays UTF-8, and the Greek id beyond
// the served ones that also takes UTF-8.
bool queued_as_utf8(int32_t dialect) {
  return dialect == 0x60000 || dialect == 0x80000 || dialect == 0xA0000 || dialect == 0x120000 ||
         dialect == 0x110000;
}

// Where each byte of the text as the command interface holds it (and its
// end) came from in the caller's text: data is that vector.
int64_t queued_source(const void* data, int64_t position) {
  const auto& sources = *static_cast<const std::vector<uint64_t>*>(data);
  return static_cast<int64_t>(sources[std::min(static_cast<std::size_t>(position), sources.size() - 1)]);
}

// The interface holds a text queued as UTF-8 as it came (its sources are
// the prepared text's, taken over), and reads one queued in Windows-1252
// into UTF-8, a byte into as many as its character takes there. Empty when
// the text's sources were not asked for, or the interface reads the text
// in another code page.
std::vector<uint64_t> queued_sources(const std::string& prepared, std::vector<uint64_t> sources, bool utf8,
                                     int32_t dialect) {
  if (sources.size() != prepared.size() + 1) return {};
  if (utf8) return sources;
  if (spk::code_page(dialect) != 1252) return {};
  std::vector<uint64_t> q;
  q.reserve(sources.size());
  for (std::size_t i = 0; i < prepared.size(); ++i) {
    char bytes[4];
    const uint32_t cp = pv::text::cp1252_code_point(static_cast<unsigned char>(prepared[i]));
    q.resize(q.size() + static_cast<std::size_t>(pv::text::put_utf8(bytes, cp) - bytes), sources[i]);
  }
  q.push_back(sources.back());
  return q;
}

// Whether the text holds anything the rules could say: a letter, a digit,
// a non-ASCII character (the rules decide what it says), or an ASCII
// symbol, which the rules read by its name ("@" is "at", "%" "percent").
// Text of blanks and the marks that only punctuate (sentence and phrase
// ends, quotes, brackets, dashes, the underscore and the backquote) has
// nothing to say and is not synthesized.
bool speakable(const char* text) {
  for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
    const unsigned char c = *p;
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0) return true;
    if (std::strchr("#$%&*+/<=>@\\^|~", c) != nullptr) return true;
  }
  return false;
}

int32_t pv_discard(spk_instance*, int32_t, int32_t, void*) { return 1; }

}  // namespace

namespace {

// Reports the utterance's marks up to and including mark `last`, in order;
// false once the caller asked to stop.
bool report_marks(pv_voice* voice, int32_t last) {
  while (voice->marks_reported <= last && voice->marks_reported < voice->mark_count) {
    const int32_t k = voice->marks_reported++;
    if (voice->mark_callback(k, voice->user) != 0) {
      voice->stopped = 1;
      return false;
    }
  }
  return true;
}

}  // namespace

// The command interface's messages for a voice: waveform blocks go to the
// caller's callback, index replies (the marks of pv_voice_speak_marked,
// numbered as given) to its mark callback; anything else is simply taken.
int32_t pv_bridge::pv_on_message(spk_instance*, int32_t message, int32_t count, void* user) {
  auto* voice = static_cast<pv_voice*>(user);
  if (message == 2) {
    if (voice->stopped != 0) return 2;
    if (voice->callback == nullptr || voice->mark_callback == nullptr || count < 0) return 1;
    return report_marks(voice, count) ? 1 : 2;
  }
  if (message != 0) return 1;
  if (voice->stopped != 0) return 2;
  if (voice->callback == nullptr) return 1;
  if (voice->muted != 0 && count > 0) std::fill_n(voice->pcm, std::min(count, pv_bridge::kVoiceBlock), int16_t{0});
  if (voice->callback(voice->pcm, count, voice->user) != 0) {
    voice->stopped = 1;
    return 2;
  }
  return 1;
}

extern "C" PV_EXPORT pv_voice* pv_voice_open_lang(int32_t preset, int32_t dialect) {
  if (preset < 1 || preset > 8 || pv_lang_index(dialect) < 0) return nullptr;
  auto* voice = static_cast<pv_voice*>(std::calloc(1, sizeof(pv_voice)));
  if (voice == nullptr) return nullptr;
  new (&voice->dict) pv_voice_dict{};
  voice->preset = preset;
  voice->dialect = dialect;
  int32_t prediction = pv_phrase_prediction_on.load();
  voice->instance = spkNewEx(dialect);
  if (voice->instance == nullptr && dialect == 0x10000) voice->instance = spkNew();
  if (voice->instance == nullptr) {
    std::free(voice);
    return nullptr;
  }
  if (spkSetParam(voice->instance, 11, prediction) < 0) prediction = spkGetParam(voice->instance, 11);
  voice->sent_prediction = prediction;
  voice->sent_tone = kToneWordDefault;
  spkRegisterCallback(voice->instance, &pv_on_message, voice);
  if (spkSetOutputBuffer(voice->instance, pv_bridge::kVoiceBlock, voice->pcm) == 0) {
    free_voice(voice);
    return nullptr;
  }
  return voice;
}

extern "C" PV_EXPORT pv_voice* pv_voice_open(int32_t preset) { return pv_voice_open_lang(preset, 0x10000); }

extern "C" PV_EXPORT void pv_voice_close(pv_voice* voice) {
  if (voice == nullptr) return;
  if (voice->callback != nullptr) {
    voice->close_pending = 1;
    return;
  }
  free_voice(voice);
}

extern "C" PV_EXPORT void pv_voice_prime(pv_voice* voice) {
  if (voice == nullptr || voice->instance == nullptr) return;
  spk_instance* s = voice->instance;
  spkRegisterCallback(s, &pv_discard, nullptr);
  spkClearInput(s);
  if (spkAddText(s, "a") != 0) spkSynthesize(s);
  spkSynchronize(s);
  spkClearInput(s);
  spkRegisterCallback(s, &pv_on_message, voice);
}

namespace {

// One utterance, with the marks at the offsets of the caller's text
// queued as index items between its pieces.
int32_t speak(pv_voice* voice, const char* text, const pv_request* request, const int32_t* offsets,
              int32_t count, pv_pcm_callback callback, pv_mark_callback on_mark, void* user) {
  if (voice == nullptr || request == nullptr || callback == nullptr) return -1;
  if (count < 0 || (count > 0 && (offsets == nullptr || on_mark == nullptr))) return -1;
  // A speak from inside this voice's own callback would take over the
  // record of the utterance being delivered.
  if (voice->callback != nullptr) return -1;
  // The engine's error record tells of this utterance alone: a speak that
  // fails before the engine runs (a rate not served) or has nothing to say
  // must not leave an earlier utterance's failure there to be read as its
  // own.
  voice->error_status = voice->error_detail = 0;
  const std::size_t length = text == nullptr ? 0 : std::strlen(text);
  for (int32_t k = 0; k < count; ++k)
    if (offsets[k] < 0 || static_cast<std::size_t>(offsets[k]) > length || (k > 0 && offsets[k] < offsets[k - 1]))
      return -1;
  // Text that is not UTF-8 is refused as the engine's admission refuses it
  // (detail 2), not spoken with its bad bytes read as blanks: a caller
  // must not take the silence it would give for speech.
  if (length > 0 && !valid_utf8(text)) {
    voice->error_status = -1;
    voice->error_detail = 2;
    return -1;
  }
  // Greek words reach no rule that reads a dictionary: the user's Greek
  // entries are applied to the text first, the marks moved with it.
  std::string greek;
  std::vector<int32_t> moved_offsets;
  if (voice->dialect == 0x120000 && text != nullptr) {
    std::vector<std::pair<std::size_t, std::size_t>> moved;
    greek = greek_user_words(text, &moved);
    if (!moved.empty()) {
      for (int32_t k = 0; k < count; ++k) {
        auto o = static_cast<std::size_t>(offsets[k]);
        for (auto it = moved.rbegin(); it != moved.rend(); ++it)
          if (it->first <= o) {
            o = o - it->first + it->second;
            break;
          }
        moved_offsets.push_back(static_cast<int32_t>(o));
      }
      text = greek.c_str();
      offsets = moved_offsets.data();
    }
  }
  voice->mark_callback = on_mark;
  voice->mark_count = count;
  voice->marks_reported = 0;
  voice->user = user;
  voice->stopped = 0;
  // Nothing to say: the marks are all there is.
  auto marks_only = [&] {
    voice->callback = callback;  // a close from the mark callback waits
    const int32_t result = count == 0 || report_marks(voice, count - 1) ? 0 : 1;
    voice->callback = nullptr;
    voice->mark_callback = nullptr;
    if (voice->close_pending != 0) free_voice(voice);
    return result;
  };
  if (text == nullptr || text[0] == 0 || !speakable(text)) return marks_only();
  const int32_t code = rate_code(request->sample_rate);
  if (code < 0) return -1;
  spk_instance* s = voice->instance;

  const int32_t prediction = pv_phrase_prediction_on.load();
  if (prediction != voice->sent_prediction) {
    if (spkSetParam(s, 11, prediction) < 0) return -1;
    voice->sent_prediction = prediction;
  }
  const int32_t tone = pv_tone_word.load();
  if (tone != voice->sent_tone && !send_tone(voice, tone)) return -1;
  const int32_t pause = pv_pause_mode_on.load();
  if (pause != voice->sent_pause_mode) {
    if (spkSetParam(s, 4108, pause) < 0) return -1;
    voice->sent_pause_mode = pause;
  }
  pv_voice_params effective;
  pv_apply_prosody(&request->voice, &request->prosody, &effective);
  // The volume dial's lowest setting is still audible (about -34 dB), so a
  // factor of 0 cannot be reached through it: the utterance is spoken for
  // its timing and marks, and its audio is silence.
  voice->muted = request->prosody.volume == 0 ? 1 : 0;
  if (request->sample_rate != voice->sent_rate) {
    if (spkSetParam(s, 5, code) < 0) return -1;
    voice->sent_rate = request->sample_rate;
  }
  if (spkCopyVoice(s, voice->preset, 0) == 0) return -1;
  const int32_t values[8] = {effective.gender,    effective.head_size,   effective.pitch_baseline,
                             effective.pitch_fluctuation, effective.roughness, effective.breathiness,
                             effective.speed,     effective.volume};
  for (int32_t i = 0; i < 8; ++i)
    if (spkSetVoiceParam(s, 0, i, values[i]) < 0) return -1;

  // The text, its marks and the instance's annotation setting under one
  // reading of the switches.
  const text_switches switches = read_text_switches();
  std::string prepared;
  std::vector<uint64_t> places;
  // Where each byte of the prepared text came from, for the notes the
  // engine writes of the text's controls (there are none without them).
  std::vector<uint64_t> sources;
  std::vector<uint64_t>* const wanted = switches.tags ? &sources : nullptr;
  if (count > 0) {
    if (!prepare_marked_text(text, voice->dialect, offsets, count, switches, prepared, places, wanted)) return -1;
  } else if (!prepare_text(text, voice->dialect, switches, prepared, wanted)) {
    return -1;
  }
  const int32_t tags = switches.tags ? 1 : 0;
  if (tags != voice->sent_tags) {
    if (spkSetParam(s, 1, tags) < 0) return -1;
    voice->sent_tags = tags;
  }
  if (tags != 0 && spkGetParam(s, 2) != 0) spkSetParam(s, 2, 0);

  pv_voice_prepare_dict(kVoiceDictOps, s, voice->dialect, voice->dict, prepared.c_str());

  voice->callback = callback;
  spkClearInput(s);
  // The text in pieces, an index item at each mark's place.
  const bool utf8 = queued_as_utf8(voice->dialect);
  const std::vector<uint64_t> origin_data = queued_sources(prepared, std::move(sources), utf8, voice->dialect);
  std::optional<kavro61::TextOrigin> origin;
  if (!origin_data.empty()) origin.emplace(&queued_source, &origin_data, true);
  auto queue_text = [&](std::size_t from, std::size_t to) {
    if (to <= from) return true;
    if (utf8) return spkAddTextUtf8(s, reinterpret_cast<const uint8_t*>(prepared.data() + from), to - from, 0) != 0;
    return spkAddText(s, prepared.substr(from, to - from).c_str()) != 0;
  };
  bool queued = true;
  std::size_t at = 0;
  for (int32_t k = 0; k < count && queued; ++k) {
    const std::size_t place = static_cast<std::size_t>(places[static_cast<std::size_t>(k)]);
    queued = queue_text(at, place) && spkInsertIndex(s, k) != 0;
    at = place;
  }
  queued = queued && queue_text(at, prepared.size());
  const bool failed = !queued || spkSynthesize(s) == 0;
  if (failed) {
    const int32_t status = spkGetParam(s, 4096);
    if (!(voice->stopped != 0 && (status == -5 || status == 1))) {
      voice->error_status = status != 0 ? status : -1;
      voice->error_detail = spkGetParam(s, 4098);
    }
  }
  spkSynchronize(s);
  spkClearInput(s);
  // Marks the engine did not place follow the audio, unless it stopped.
  if (voice->stopped == 0 && count > 0) report_marks(voice, count - 1);
  voice->callback = nullptr;
  voice->mark_callback = nullptr;
  const int32_t result = voice->stopped != 0 ? 1 : failed ? -1 : 0;
  if (voice->close_pending != 0) free_voice(voice);
  return result;
}

}  // namespace

extern "C" PV_EXPORT int32_t pv_voice_speak(pv_voice* voice, const char* text, const pv_request* request,
                                            pv_pcm_callback callback, void* user) {
  return speak(voice, text, request, nullptr, 0, callback, nullptr, user);
}

extern "C" PV_EXPORT int32_t pv_voice_speak_marked(pv_voice* voice, const char* text, const pv_request* request,
                                                   const int32_t* offsets, int32_t count, pv_pcm_callback callback,
                                                   pv_mark_callback on_mark, void* user) {
  return speak(voice, text, request, offsets, count, callback, on_mark, user);
}

extern "C" PV_EXPORT int32_t pv_voice_preset_params(pv_voice* voice, pv_voice_params* out) {
  if (voice == nullptr || out == nullptr) return -1;
  // The instance refuses the reads while it is speaking (a call from the
  // voice's own callback): that is a failure, not a voice of -1 values,
  // and the caller's record is left as it was.
  int32_t values[8];
  for (int32_t i = 0; i < 8; ++i) {
    values[i] = spkGetVoiceParam(voice->instance, voice->preset, i);
    if (values[i] < 0) return -1;
  }
  int32_t* fields[8] = {&out->gender,    &out->head_size,   &out->pitch_baseline, &out->pitch_fluctuation,
                        &out->roughness, &out->breathiness, &out->speed,          &out->volume};
  for (int32_t i = 0; i < 8; ++i) *fields[i] = values[i];
  return 0;
}

extern "C" PV_EXPORT void pv_voice_engine_name(pv_voice* voice, char* dst, int32_t size) {
  if (dst == nullptr || size < 1) return;
  dst[0] = 0;
  if (voice == nullptr) return;
  char name[31] = {};
  if (spkGetVoiceName(voice->instance, voice->preset, name) == 0) return;
  const std::size_t n = std::min<std::size_t>(std::strlen(name), static_cast<std::size_t>(size - 1));
  std::memcpy(dst, name, n);
  dst[n] = 0;
}

extern "C" PV_EXPORT void pv_voice_engine_error(pv_voice* voice, int32_t* status, int32_t* detail) {
  if (status != nullptr) *status = voice != nullptr ? voice->error_status : 0;
  if (detail != nullptr) *detail = voice != nullptr ? voice->error_detail : 0;
}

extern "C" PV_EXPORT void pv_voice_dict_report(pv_voice* voice, pv_dict_report* out) {
  if (out == nullptr) return;
  *out = {0, -1, -1, 0, 0};
  if (voice == nullptr) return;
  out->in_force = voice->dict.dict != nullptr ? 1 : 0;
  out->main_rc = voice->dict.main_rc;
  out->abbr_rc = voice->dict.abbr_rc;
  out->root_added = voice->dict.root_added;
  out->user_added = voice->dict.user_added;
}
