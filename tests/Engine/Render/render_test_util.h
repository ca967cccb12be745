// Helpers of the renderer tests: sessions, frames and a capture harness.
#pragma once

#include <atomic>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "Engine/Render/kavro_render.h"
#include "tools/render-frames/frames_text.h"

namespace render_test {

// An output session: unity gain, no offsets, no limiter, no rate transfer.
inline kavro_session* output_session(float rate, int64_t largest = 4096) {
  auto* s = static_cast<kavro_session*>(std::calloc(1, sizeof(kavro_session)));
  s->rate = rate;
  s->time_factor = 1.0f;
  s->output_gain = 1.0f;
  s->noise_seed = 100;
  s->largest_frame = largest;
  kavro_session_reset(s);
  return s;
}

// A text session as the command interface makes it for a neutral male voice.
inline kavro_session* text_session(float rate) {
  return render_frames::make_text_session(static_cast<int32_t>(rate));
}

// Renders frames through a text session at `rate` into `pcm`; answers the
// render status, or -100 when the session cannot be made.
inline int32_t render_text(int32_t rate, const std::vector<render_frames::KlattFrame>& frames,
                           std::vector<int16_t>* pcm) {
  kavro_session* s = render_frames::make_text_session(rate);
  if (s == nullptr) return -100;
  const int32_t status = render_frames::render_frames(s, frames, pcm);
  kavro_session_destroy(s);
  return status;
}

inline void cancel(kavro_session* s) {
  std::atomic_ref<int32_t>(s->generation).fetch_add(1);
}

// A model frame of the open vowel [a] (values as in the corpus).
inline kavro_model_frame vowel_model(float ms = 10.0f, float av = 48.0f) {
  kavro_model_frame m{};
  float* v = m.v;
  v[KV_UI] = ms;
  v[KV_F0] = 1200;
  v[KV_AV] = av;
  v[KV_OQ] = 50;
  v[KV_TL] = 10;
  const float f[8] = {700, 1220, 2600, 3300, 3750, 4900, 6300, 7500};
  const float b[8] = {130, 70, 160, 250, 200, 1000, 1250, 1500};
  const int fi[8] = {KV_F1, KV_F2, KV_F3, KV_F4, KV_F5, KV_F6, KV_F7, KV_F8};
  const int bi[8] = {KV_B1, KV_B2, KV_B3, KV_B4, KV_B5, KV_B6, KV_B7, KV_B8};
  for (int k = 0; k < 8; ++k) {
    v[fi[k]] = f[k];
    v[bi[k]] = b[k];
    v[KV_B1F + k] = 100;
  }
  v[KV_FNP] = v[KV_FNZ] = 250;
  v[KV_BNP] = v[KV_BNZ] = 100;
  v[KV_FTP] = v[KV_FTZ] = 600;
  v[KV_BTP] = v[KV_BTZ] = 100;
  return m;
}

inline kavro_core_frame core_frame(const kavro_model_frame& m, int32_t count = 5) {
  kavro_core_frame f{};
  kavro_frame_adapter_map(&m, count, &f);
  return f;
}

inline std::vector<int32_t> klatt_values(const kavro_model_frame& m) {
  std::vector<int32_t> out(KV_COUNT);
  for (int k = 0; k < KV_COUNT; ++k) out[k] = static_cast<int32_t>(m.v[k]);
  return out;
}

struct Collected {
  std::vector<int16_t> pcm;
  std::vector<size_t> calls;
  int32_t stop_after = -1;  // answer non-zero from this call on
};

inline int32_t collect(void* context, const int16_t* samples, size_t n) {
  auto* c = static_cast<Collected*>(context);
  c->pcm.insert(c->pcm.end(), samples, samples + n);
  c->calls.push_back(n);
  return (c->stop_after >= 0 && static_cast<int32_t>(c->calls.size()) > c->stop_after) ? 1 : 0;
}

// A capture with its render state and sink, set up as the text pipeline
// does for a neutral male voice.
struct Harness {
  kavro_session* session;
  kavro_capture capture{};
  kavro_render_state state{};
  kavro_render_voice voice{};
  Collected out;
  std::vector<int64_t> positions;
  std::vector<kavro_control> controls;
  std::vector<int64_t> sequences;
  std::vector<std::pair<int32_t, size_t>> indexes;  // (index, samples delivered before it)

  static int32_t on_index(void* context, int32_t index) {
    auto* h = static_cast<Harness*>(context);
    h->indexes.emplace_back(index, h->out.pcm.size());
    return 0;
  }

  explicit Harness(kavro_session* s, size_t control_slots = 16) : session(s) {
    render_frames::neutral_render(s, &voice, &state, &capture, collect, &out);
    state.index_callback = on_index;
    state.index_context = this;
    state.controls_voice = kavro_voice_record{100, -1, 65, -1, 50, 0, 0, 0, s->rate, INT64_MIN, INT64_MIN};
    controls.resize(control_slots);
    sequences.resize(control_slots);
    for (size_t i = 0; i < control_slots; ++i) sequences[i] = static_cast<int64_t>(i);
    capture.controls = controls.data();
    capture.control_capacity = control_slots;
    capture.sequence_table = sequences.data();
  }
  ~Harness() { kavro_capture_release(&capture); }

  void set_positions(std::vector<int64_t> p, int64_t index_count) {
    positions = std::move(p);
    capture.positions = positions.data();
    capture.positions_length = positions.size();
    state.index_count = index_count;
    state.mark_count = static_cast<int64_t>(positions.size()) - index_count;
  }

  int32_t frame(const kavro_model_frame& m, int32_t packed = 0) {
    const std::vector<int32_t> v = klatt_values(m);
    return take_frame(&capture, v.data(), packed);
  }

  // Final pass and flush of the partial block.
  void finish() {
    process_spans(&capture);
    if (state.sink.fill > 0) collect(&out, state.sink.block, state.sink.fill);
    state.sink.fill = 0;
  }
};

// A session the test owns, destroyed when it ends.
struct SessionDeleter {
  void operator()(kavro_session* s) const { kavro_session_destroy(s); }
};
using SessionPtr = std::unique_ptr<kavro_session, SessionDeleter>;

}  // namespace render_test
