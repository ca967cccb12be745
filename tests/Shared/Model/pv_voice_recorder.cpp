/*
 * Imitates voice handles without any synthesis: opening hands out numbered objects, and speaking
 * sends blocks whose first sample is the text's length. The settings in fakeVoices decide how many
 * blocks come, which texts fail and whether opening works. Most calls add a line naming their
 * handle to the shared record, so tests can follow one handle from open to close.
 */
#include "tests/Shared/Model/pv_voice_recorder.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "Shared/Bridge/pv_bridge.h"
#include "tests/Shared/Model/pv_recorder.h"

// The number is the handle's whole state, and appears in the record as "h1", "h2" and so on.
struct pv_voice {
  int32_t id;
};

namespace pvtest {
// Shared by the whole process and changed in place by tests. Assigning a fresh value also resets
// the counter for handle numbers.
FakeVoices& fakeVoices() {
  static FakeVoices f;
  return f;
}
}  // namespace pvtest

namespace {
void note_voice(std::string line) { pvtest::recorded().push_back(std::move(line)); }
std::string h(const pv_voice* v) { return "h" + std::to_string(v->id); }
// The %g format drops trailing zeros, so the expected lines read "range=2" and "range=0.5".
std::string num(double x) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", x);
  return b;
}
}  // namespace

extern "C" {

// Ignores the voice, so the pause lengths in the tests depend on the requested speed alone.
double pv_effective_speed(const pv_voice_params*, double factor) { return factor; }

void pv_apply_prosody(const pv_voice_params* voice, const pv_prosody* prosody, pv_voice_params* out) {
  *out = *voice;
  // The cast cuts towards zero: a pitch of 2.7 raises the baseline by 2. Without prosody the
  // result is a plain copy.
  if (prosody) out->pitch_baseline = voice->pitch_baseline + static_cast<int32_t>(prosody->pitch_st);
}

pv_voice* pv_voice_open_lang(int32_t preset, int32_t dialect) {
  auto& f = pvtest::fakeVoices();
  // Noted before the failure check, so a refused open still shows in the record but uses up no
  // handle number.
  note_voice("open " + std::to_string(preset) + " " + std::to_string(dialect));
  if (f.openFails) return nullptr;
  return new pv_voice{f.nextHandle++};
}

void pv_voice_close(pv_voice* v) {
  // Must come before the delete, because the line reads the handle's number.
  note_voice("close " + h(v));
  delete v;
}

void pv_voice_prime(pv_voice* v) { note_voice("prime " + h(v)); }

int32_t pv_voice_speak(pv_voice* v, const char* text, const pv_request* r, pv_pcm_callback cb, void* user) {
  auto& f = pvtest::fakeVoices();
  note_voice("speak " + h(v) + " '" + text + "' pitch=" + num(r->prosody.pitch_st) + " range=" + num(r->prosody.range) +
       " volume=" + num(r->prosody.volume));
  // A failing text is recorded but sends no audio, and gives -1. Otherwise the result is 1 if the
  // callback stopped the speech and 0 if it ran to the end.
  if (f.failingTexts.count(text)) return -1;
  std::vector<int16_t> block(static_cast<size_t>(f.blockSize), 0);
  // Writes to the first sample, so blockSize must be at least 1.
  block[0] = static_cast<int16_t>(std::strlen(text));
  for (int32_t i = 0; i < f.blocks; ++i)
    if (cb(block.data(), f.blockSize, user) != 0) return 1;
  return 0;
}

// Marks inside the text come back after the first block, in order.
int32_t pv_voice_speak_marked(pv_voice* v, const char* text, const pv_request* r, const int32_t* offsets,
                              int32_t count, pv_pcm_callback cb, pv_mark_callback on_mark, void* user) {
  auto& f = pvtest::fakeVoices();
  std::string at;
  for (int32_t k = 0; k < count; ++k) at += (k ? "," : "") + std::to_string(offsets[k]);
  note("speak " + h(v) + " '" + text + "' marks=" + at);
  if (f.failingTexts.count(text)) return -1;
  std::vector<int16_t> block(static_cast<size_t>(f.blockSize), 0);
  block[0] = static_cast<int16_t>(std::strlen(text));
  for (int32_t i = 0; i < f.blocks; ++i) {
    if (cb(block.data(), f.blockSize, user) != 0) return 1;
    // Marks are sent only in the first round, so with no blocks there are none. The callback gets
    // the index of the mark, not its offset: for the single offset 3 it receives 0.
    for (int32_t k = 0; i == 0 && k < count; ++k)
      if (on_mark(k, user) != 0) return 1;
  }
  (void)r;
  return 0;
}

int32_t pv_voice_preset_params(pv_voice* v, pv_voice_params* out) {
  note_voice("preset " + h(v));
  *out = pv_voice_params{1, 40, 60, 20, 1, 2, 55, 90};
  return 0;
}

void pv_voice_engine_name(pv_voice* v, char* dst, int32_t size) {
  std::snprintf(dst, static_cast<size_t>(size), "engine-%d", v->id);
}

void pv_voice_engine_error(pv_voice*, int32_t* status, int32_t* detail) {
  *status = pvtest::fakeVoices().errorCode;
  *detail = 7;
}

// Fixed numbers that differ from one another, so a mixed-up field would show in the engine's
// dictionary summary.
void pv_voice_dict_report(pv_voice*, pv_dict_report* out) { *out = pv_dict_report{1, 0, -1, 3, 2}; }
int32_t pv_dict_root_entries(void) { return 11; }
int32_t pv_dict_user_entries(void) { return 5; }

}  // extern "C"
