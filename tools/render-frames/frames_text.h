// Reading Klatt frames from text, and rendering them through the capture
// path of a text session as the engine would. Shared by the render-frames
// tool, the renderer's tests and its benchmark.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/kavro_render.h"

namespace render_frames {

using KlattFrame = std::array<int32_t, KV_COUNT>;

// Frame lengths (ui, ms) the frames text accepts.
constexpr int32_t kLongestFrameMs = 60000;

// Parses the frames text: one frame a line, 62 whole numbers in Klatt order
// separated by blanks; empty lines and lines starting with '#' are skipped.
// Every frame lasts 1 to kLongestFrameMs ms. On failure answers false and
// puts a message naming the line in `error`; `lines`, when given, receives
// the line number of each frame.
bool parse_frames(std::string_view text, const std::string& name, std::vector<KlattFrame>* frames,
                  std::string* error, std::vector<size_t>* lines = nullptr);
bool read_frames_file(const std::string& path, std::vector<KlattFrame>* frames, std::string* error,
                      std::vector<size_t>* lines = nullptr);

// Short name of Klatt value k (0..61), as in the frames text's header.
const char* value_name(int k);

// The seven output rates of the engine.
bool supported_rate(long rate);

// A text session for `rate` set up as for a male voice of neutral head size
// during synthesis (free it with kavro_session_destroy); null on failure.
kavro_session* make_text_session(int32_t rate);

// Sets up a render state and capture for a male voice of neutral head size
// at the session's rate, with its PCM going to sink(sink_context, ...).
void neutral_render(kavro_session* session, kavro_render_voice* voice, kavro_render_state* state,
                    kavro_capture* capture, int32_t (*sink)(void*, const int16_t*, size_t), void* sink_context);

// Renders frames through take_frame and process_spans into `pcm`; answers 0,
// or the render state's status / -2 for memory.
int32_t render_frames(kavro_session* session, const std::vector<KlattFrame>& frames, std::vector<int16_t>* pcm);
// The same with the PCM going to sink(sink_context, ...) as it is made.
int32_t render_frames(kavro_session* session, const std::vector<KlattFrame>& frames,
                      int32_t (*sink)(void*, const int16_t*, size_t), void* sink_context);

// What a failed render_frames status means, for a user. For a rejected
// frame (status -1) it names the first frame the renderer refuses and a
// value that makes it refuse, with its line from `lines` when given.
std::string describe_failure(int32_t status, const std::vector<KlattFrame>& frames,
                             const std::vector<size_t>* lines);

}  // namespace render_frames
