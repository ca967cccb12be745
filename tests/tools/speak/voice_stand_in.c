/* A stand-in for the engine's voices, linked into a test build of the
 * speaker in place of the library's own: it "speaks" a text as ten samples
 * a byte, in blocks of at most 2048, so that the speaker's output paths can
 * be checked before any language speaks.
 *
 * Each utterance begins with two samples that carry the request: the speed
 * (the voice's times the request's factor, rounded) and the pitch
 * baseline; the preset's own are 60 + its number and 40 + the index of its
 * dialect. A text longer than a piece of the speaker (16384
 * bytes) fails with status -8; a text holding "FAIL" fails with status -7,
 * detail 42, after its first block, and one holding "RULEFAIL" with status
 * -2, detail 4 (a rule error), after its first block; one holding
 * "UNREADABLE" is refused before any, with status -1, detail 2, as text the
 * engine cannot read. */
#include <stdlib.h>
#include <string.h>

#include "Shared/Bridge/pv_bridge.h"

struct pv_voice {
  int32_t preset;
  int32_t dialect;
  int32_t status;
  int32_t detail;
  int16_t pcm[2048];
};

pv_voice *pv_voice_open_lang(int32_t preset, int32_t dialect) {
  if (preset < 1 || preset > 8 || pv_lang_index(dialect) < 0) return NULL;
  pv_voice *v = calloc(1, sizeof *v);
  if (v != NULL) {
    v->preset = preset;
    v->dialect = dialect;
  }
  return v;
}

void pv_voice_close(pv_voice *voice) { free(voice); }

int32_t pv_voice_preset_params(pv_voice *voice, pv_voice_params *out) {
  if (voice == NULL || out == NULL) return -1;
  /* The speed and pitch tell which voice was opened. */
  const pv_voice_params p = {0, 50, 40 + pv_lang_index(voice->dialect), 50, 0, 0, 60 + voice->preset, 90};
  *out = p;
  return 0;
}

void pv_voice_engine_error(pv_voice *voice, int32_t *status, int32_t *detail) {
  if (status != NULL) *status = voice != NULL ? voice->status : 0;
  if (detail != NULL) *detail = voice != NULL ? voice->detail : 0;
}

int32_t pv_voice_speak(pv_voice *voice, const char *text, const pv_request *request, pv_pcm_callback callback,
                       void *user) {
  if (voice == NULL || request == NULL || callback == NULL) return -1;
  if (pv_sample_rate_supported(request->sample_rate) == 0) return -1;
  voice->status = voice->detail = 0;
  const size_t length = strlen(text);
  if (length > 16384) {
    voice->status = -8;
    return -1;
  }
  if (strstr(text, "UNREADABLE") != NULL) {
    voice->status = -1;
    voice->detail = 2;
    return -1;
  }
  const int rule_fail = strstr(text, "RULEFAIL") != NULL;
  const int fail = !rule_fail && strstr(text, "FAIL") != NULL;
  size_t total = 2 + 10 * length, made = 0;
  while (made < total) {
    int32_t n = 0;
    for (; n < 2048 && made < total; ++n, ++made) {
      voice->pcm[n] = made == 0   ? (int16_t)(request->voice.speed * request->prosody.speed + 0.5)
                      : made == 1 ? (int16_t)request->voice.pitch_baseline
                                  : (int16_t)(unsigned char)text[(made - 2) / 10];
    }
    if (callback(voice->pcm, n, user) != 0) return 1;
    if (fail || rule_fail) {
      voice->status = fail ? -7 : -2;
      voice->detail = fail ? 42 : 4;
      return -1;
    }
  }
  return 0;
}
