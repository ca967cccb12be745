/*
 * Turns lines of text into checked frames of 32-bit values and drives such frames through the
 * engine's capture path to 16-bit PCM. The two halves meet in the vector of frames: parse_frames
 * fills it, and render_frames feeds it to take_frame, calls process_spans, then hands over the
 * last partial block. The caller makes the session first and destroys it after; render state and
 * capture last for a single render_frames call. A nonzero status goes to describe_failure, which
 * puts the frames through the renderer's frame check again to find the one at fault.
 */
#include "tools/render-frames/frames_text.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "tools/printable.h"

namespace render_frames {

namespace {

// Indexed by the KV_ constants, so the order here must be theirs. The size is fixed by KV_COUNT: a
// name left out would still compile and leave a null pointer at the end.
constexpr const char* kValueNames[KV_COUNT] = {
    "ui",  "f0",  "av",  "oq",  "tl",  "fl",  "di",  "ah",  "af",  "f1",  "b1",  "df1", "db1",
    "f2",  "b2",  "f3",  "b3",  "f4",  "b4",  "f5",  "b5",  "f6",  "b6",  "f7",  "b7",  "f8",
    "b8",  "fnp", "bnp", "fnz", "bnz", "ftp", "btp", "ftz", "btz", "a1f", "a2f", "a3f", "a4f",
    "a5f", "a6f", "a7f", "a8f", "ab",  "b1f", "b2f", "b3f", "b4f", "b5f", "b6f", "b7f", "b8f",
    "anv", "a1v", "a2v", "a3v", "a4v", "a5v", "a6v", "a7v", "a8v", "atv"};

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// A word that is not a plain decimal integer: anything strtod reads as a
// whole number in range still counts ("1e3", "+5"), as it always has.
bool slow_value(const std::string& word, int32_t* value, bool* is_number) {
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(word.c_str(), &end);
  *is_number = !(end == word.c_str() || *end != '\0' || errno == ERANGE);
  // Both refusals answer false, and is_number tells them apart for the message: "12x" is no
  // number, "1.5" is one but not whole. "1e999" overflows to ERANGE and counts as no number.
  if (!*is_number) return false;
  if (v != static_cast<double>(static_cast<long long>(v)) || v < INT32_MIN || v > INT32_MAX) return false;
  *value = static_cast<int32_t>(v);
  return true;
}

}  // namespace

const char* value_name(int k) { return (k >= 0 && k < KV_COUNT) ? kValueNames[k] : "?"; }

// On failure the frames of the lines before the bad one stay in the vector. When given, lines runs
// parallel to frames, index by index.
bool parse_frames(std::string_view text, const std::string& name, std::vector<KlattFrame>* frames,
                  std::string* error, std::vector<size_t>* lines) {
  frames->clear();
  if (lines != nullptr) lines->clear();
  size_t number = 0;
  size_t at = 0;
  const std::string shown = pv_tools::printable(name, 200);
  auto where = [&] { return shown + ":" + std::to_string(number) + ": "; };
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++number;
    size_t i = 0;
    while (i < line.size() && blank(line[i])) ++i;
    if (i == line.size() || line[i] == '#') continue;
    KlattFrame frame{};
    size_t count = 0;
    const char* c = line.data() + i;
    const char* const stop = line.data() + line.size();
    while (c < stop) {
      if (count == KV_COUNT) {
        *error = where() + "more than 62 numbers";
        return false;
      }
      // Digits straight from the text; anything unusual goes to the slow
      // path for the whole word.
      const char* word = c;
      const bool negative = *c == '-';
      if (negative) ++c;
      // Unsigned, so a run of more digits than a value holds wraps harmlessly
      // before the length sends it to the slow path.
      uint64_t u = 0;
      const char* digits = c;
      // The subtraction is unsigned: a character below '0' wraps to a huge value, so the one
      // comparison with 9 rejects what lies on either side of the digits.
      for (unsigned d; c < stop && (d = static_cast<unsigned char>(*c) - static_cast<unsigned>('0')) <= 9; ++c)
        u = u * 10 + d;
      const size_t length = static_cast<size_t>(c - digits);
      // With no digits, as in "+5" or a lone "-", length - 1 wraps to the largest size_t and the
      // word takes the slow path.
      bool plain = length - 1 < 10 && (c == stop || blank(*c));  // 1 to 10 digits, then a gap
      if (plain) {
        const int64_t v = negative ? -static_cast<int64_t>(u) : static_cast<int64_t>(u);
        // Ten digits can still exceed 32 bits: 2147483648 is turned away here and gets its message
        // from the slow path, while -2147483648 passes.
        plain = v >= INT32_MIN && v <= INT32_MAX;
        frame[count] = static_cast<int32_t>(v);
      }
      // Goes on from where the digits ended to the next gap, but the word runs from its start:
      // "1e3" stops at 'e', is read again whole and gives 1000.
      if (!plain) {
        while (c < stop && !blank(*c)) ++c;
        const std::string_view text_word(word, static_cast<size_t>(c - word));
        int32_t slow = 0;
        bool is_number = false;
        if (!slow_value(std::string(text_word), &slow, &is_number)) {
          *error = where() + "value " + std::to_string(count + 1) + " (\"" + pv_tools::printable(text_word) +
                   "\") " + (is_number ? "is not a whole number in the 32-bit range" : "is not a number");
          return false;
        }
        frame[count] = slow;
      }
      ++count;
      if (c < stop && *c == ' ') ++c;  // the usual gap, then any more
      while (c < stop && blank(*c)) ++c;
    }
    if (count != KV_COUNT) {
      *error = where() + "expected 62 numbers, found " + std::to_string(count);
      return false;
    }
    if (frame[KV_UI] < 1 || frame[KV_UI] > kLongestFrameMs) {
      *error = where() + "frame length ui " + std::to_string(frame[KV_UI]) + " ms is out of range (1 to " +
               std::to_string(kLongestFrameMs) + ")";
      return false;
    }
    frames->push_back(frame);
    if (lines != nullptr) lines->push_back(number);
  }
  return true;
}

// Until the file has been read whole, frames and lines are left as they were; parse_frames clears
// them.
bool read_frames_file(const std::string& path, std::vector<KlattFrame>* frames, std::string* error,
                      std::vector<size_t>* lines) {
  std::error_code ec;
  // On Linux fopen opens a directory for reading and just the read fails, so it is caught here. An
  // error in ec makes this false and leaves the report to fopen.
  if (std::filesystem::is_directory(path, ec)) {
    *error = pv_tools::printable(path, 200) + ": is a directory";
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    *error = pv_tools::printable(path, 200) + ": cannot open: " + std::strerror(errno);
    return false;
  }
  std::string all;
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof(buffer), f)) > 0) all.append(buffer, n);
  const bool bad = std::ferror(f) != 0;
  std::fclose(f);
  if (bad) {
    *error = pv_tools::printable(path, 200) + ": read error";
    return false;
  }
  return parse_frames(all, path, frames, error, lines);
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
  // Zeroed memory: a field not set below reaches kavro_session_reset as 0, such as classic_rate at
  // 8000 and 11025 Hz.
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

// Keeps the addresses it is given: state points to voice, capture to session and state. All four
// must outlive the render and stay where they are. Fields not named here keep their values, so
// pass zeroed structs.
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
  // A hundredth and a fiftieth of a second in whole samples, the fraction dropped: 220 and 441 at
  // 22050 Hz.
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
  return render_frames(session, frames, collect, pcm);
}

int32_t render_frames(kavro_session* session, const std::vector<KlattFrame>& frames,
                      int32_t (*sink)(void*, const int16_t*, size_t), void* sink_context) {
  kavro_render_voice voice{};
  kavro_render_state state{};
  kavro_capture capture{};
  neutral_render(session, &voice, &state, &capture, sink, sink_context);

  int32_t result = 0;
  for (const KlattFrame& f : frames) {
    // take_frame's answer just ends the loop; the cause is read afterwards from
    // capture.memory_failure and state.status.
    if (take_frame(&capture, f.data(), 0) != 0) break;
  }
  if (capture.memory_failure) {
    result = -2;
  } else if (state.status == 0) {
    process_spans(&capture);
  }
  // Samples short of a full block are still in the sink's block and would be lost without this
  // last call. After a failure they are dropped.
  if (result == 0 && state.status == 0 && state.sink.fill > 0) {
    if (sink(sink_context, state.sink.block, state.sink.fill) != 0) state.status = -6;
    state.sink.fill = 0;
  }
  if (result == 0) result = state.status;
  kavro_capture_release(&capture);
  return result;
}

namespace {

// A frame the renderer's frame check refuses, as the capture hands it on
// for a neutral voice.
bool refused(const KlattFrame& f) {
  kavro_model_frame model{};
  for (int k = 0; k < KV_COUNT; ++k) model.v[k] = static_cast<float>(f[k]);
  kavro_core_frame core{};
  return kavro_frame_adapter_map(&model, 5, &core) != 0;
}

}  // namespace

std::string describe_failure(int32_t status, const std::vector<KlattFrame>& frames,
                             const std::vector<size_t>* lines) {
  if (status == -2) return "out of memory";
  if (status == -6)
    return "the renderer could not render a frame or deliver its samples (a frame too long for its "
           "buffers, or the output could not be written)";
  if (status != -1) return "rendering failed (status " + std::to_string(status) + ")";
  // Find the first refused frame, and a value that, put back to a quiet
  // frame's, makes the renderer take it.
  KlattFrame quiet{};
  quiet[KV_UI] = 10;
  quiet[KV_F0] = 1000;
  quiet[KV_OQ] = 50;
  for (size_t i = 0; i < frames.size(); ++i) {
    if (!refused(frames[i])) continue;
    const std::string where =
        lines != nullptr && i < lines->size() ? "line " + std::to_string((*lines)[i]) : "frame " + std::to_string(i + 1);
    // Puts back one value at a time, the others as in the frame, and names the first that is
    // enough. When two values are each refused by themselves no single change helps, and the
    // message below blames the frame as a whole.
    for (int k = 0; k < KV_COUNT; ++k) {
      KlattFrame probe = frames[i];
      probe[k] = quiet[k];
      if (!refused(probe))
        return where + ": the renderer refuses value " + std::to_string(k + 1) + " (" + value_name(k) + " " +
               std::to_string(frames[i][k]) + ")";
    }
    return where + ": the renderer refuses the frame (its values are out of range together)";
  }
  // Reached when the check finds no frame to refuse although the render answered -1.
  return "a frame was rejected (a value is out of range)";
}

}  // namespace render_frames
