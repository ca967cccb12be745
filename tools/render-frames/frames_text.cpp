#include "tools/render-frames/frames_text.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace render_frames {

bool parse_frames(const std::string& text, const std::string& name, std::vector<KlattFrame>* frames,
                  std::string* error) {
  std::istringstream in(text);
  std::string line;
  size_t number = 0;
  frames->clear();
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    KlattFrame frame{};
    std::istringstream fields(line);
    std::string word;
    size_t count = 0;
    while (fields >> word) {
      if (count == KV_COUNT) {
        *error = name + ":" + std::to_string(number) + ": more than 62 numbers";
        return false;
      }
      errno = 0;
      char* end = nullptr;
      const double v = std::strtod(word.c_str(), &end);
      if (end == word.c_str() || *end != '\0' || errno == ERANGE) {
        *error = name + ":" + std::to_string(number) + ": value " + std::to_string(count + 1) + " (\"" + word +
                 "\") is not a number";
        return false;
      }
      if (v != static_cast<double>(static_cast<long long>(v)) || v < INT32_MIN || v > INT32_MAX) {
        *error = name + ":" + std::to_string(number) + ": value " + std::to_string(count + 1) + " (\"" + word +
                 "\") is not a whole number in the 32-bit range";
        return false;
      }
      frame[count++] = static_cast<int32_t>(v);
    }
    if (count != KV_COUNT) {
      *error = name + ":" + std::to_string(number) + ": expected 62 numbers, found " + std::to_string(count);
      return false;
    }
    frames->push_back(frame);
  }
  return true;
}

bool read_frames_file(const std::string& path, std::vector<KlattFrame>* frames, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot open: " + std::strerror(errno);
    return false;
  }
  std::ostringstream all;
  all << in.rdbuf();
  if (in.bad()) {
    *error = path + ": read error";
    return false;
  }
  return parse_frames(all.str(), path, frames, error);
}

bool supported_rate(long rate) {
  switch (rate) {
    case 8000: case 11025: case 16000: case 22050: case 32000: case 44100: case 48000:
      return true;
    default:
      return false;
  }
}

kavro_session* make_text_session(int32_t rate) {
  auto* s = static_cast<kavro_session*>(std::calloc(1, sizeof(kavro_session)));
  if (s == nullptr) return nullptr;
  s->rate = static_cast<float>(rate);
  s->time_factor = 1.0f;
  s->output_gain = 2.02f;
  s->noise_seed = 8;
  s->common_offset = 4;
  s->voicing_offset = -5;
  s->aspiration_offset = 6;
  s->frication_offset = 0;
  s->largest_frame = 4096;
  if (rate >= 16000) {
    s->classic_rate = 11025.0f;
    s->classic_formant_count = 5;
    s->noise_profile_rate = 16000.0f;
  }
  s->output_mode = 3;
  s->limiter_switch = 1;
  if (kavro_session_reset(s) != 0) {
    kavro_session_destroy(s);
    return nullptr;
  }
  return s;
}

namespace {

int32_t collect(void* context, const int16_t* samples, size_t count) {
  auto* pcm = static_cast<std::vector<int16_t>*>(context);
  pcm->insert(pcm->end(), samples, samples + count);
  return 0;
}

}  // namespace

void neutral_render(kavro_session* session, kavro_render_voice* voice, kavro_render_state* state,
                    kavro_capture* capture, int32_t (*sink)(void*, const int16_t*, size_t), void* sink_context) {
  const int32_t rate = static_cast<int32_t>(session->rate);
  voice->volume = 100;
  state->applied_head_size = 50;
  state->applied_gender = 0;
  state->applied_rate = session->rate;
  state->voice = voice;
  state->last_mark_time = INT64_MIN;
  state->last_mark_sequence = INT64_MIN;
  state->mark_pitch_ratio = kavro_voice_pitch_f0_scale(65);
  state->base_pitch_ratio = 1.0;
  state->sink.callback = sink;
  state->sink.context = sink_context;
  state->sink.gain = 1.0;
  state->sink.block_length = static_cast<size_t>(rate / 100);
  state->sink.next_block_length = static_cast<size_t>(rate / 50);

  capture->session = session;
  capture->default_volume = 100;
  capture->pitch_code = -1;
  capture->speed_code = -1;
  capture->base_pitch_code = 65;
  capture->head_size = 50;
  capture->rate = session->rate;
  const int32_t base[8] = {0, 50, 65, 30, 0, 0, 50, 100};
  std::memcpy(capture->base_voice, base, sizeof(base));
  capture->render = state;
}

int32_t render_frames(kavro_session* session, const std::vector<KlattFrame>& frames, std::vector<int16_t>* pcm) {
  kavro_render_voice voice{};
  kavro_render_state state{};
  kavro_capture capture{};
  neutral_render(session, &voice, &state, &capture, collect, pcm);

  int32_t result = 0;
  for (const KlattFrame& f : frames) {
    if (take_frame(&capture, f.data(), 0) != 0) break;
  }
  if (capture.memory_failure) {
    result = -2;
  } else if (state.status == 0) {
    process_spans(&capture);
  }
  if (result == 0 && state.status == 0 && state.sink.fill > 0) {
    collect(pcm, state.sink.block, state.sink.fill);
    state.sink.fill = 0;
  }
  if (result == 0) result = state.status;
  kavro_capture_release(&capture);
  return result;
}

}  // namespace render_frames
