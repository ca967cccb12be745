// render-frames: renders Klatt frames from a text file to a WAV file.
//
//   render-frames --rate HZ FRAMES.txt OUT.wav
//
// FRAMES.txt holds one frame a line: 62 whole numbers in Klatt parameter
// order; lines starting with '#' are comments. OUT.wav is 16-bit mono PCM.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tools/render-frames/frames_text.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: render-frames --rate HZ FRAMES.txt OUT.wav\n"
               "  HZ: 8000, 11025, 16000, 22050, 32000, 44100 or 48000\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  long rate = 0;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--rate" || arg.rfind("--rate=", 0) == 0) {
      std::string value;
      if (arg == "--rate") {
        if (i + 1 >= argc) return usage();
        value = argv[++i];
      } else {
        value = arg.substr(7);
      }
      char* end = nullptr;
      errno = 0;
      rate = std::strtol(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || errno != 0 || !render_frames::supported_rate(rate)) {
        std::fprintf(stderr, "render-frames: unsupported rate \"%s\"\n", value.c_str());
        return usage();
      }
    } else if (arg == "-h" || arg == "--help") {
      usage();
      return 0;
    } else if (arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "render-frames: unknown option \"%s\"\n", arg.c_str());
      return usage();
    } else {
      files.push_back(arg);
    }
  }
  if (rate == 0 || files.size() != 2) return usage();

  std::vector<render_frames::KlattFrame> frames;
  std::string error;
  if (!render_frames::read_frames_file(files[0], &frames, &error)) {
    std::fprintf(stderr, "render-frames: %s\n", error.c_str());
    return 1;
  }
  if (frames.empty()) {
    std::fprintf(stderr, "render-frames: %s: no frames\n", files[0].c_str());
    return 1;
  }

  kavro_session* session = render_frames::make_text_session(static_cast<int32_t>(rate));
  if (session == nullptr) {
    std::fprintf(stderr, "render-frames: cannot set up a render session at %ld Hz\n", rate);
    return 1;
  }
  std::vector<int16_t> pcm;
  const int32_t status = render_frames::render_frames(session, frames, &pcm);
  kavro_session_destroy(session);
  if (status != 0) {
    const char* why = status == -2 ? "out of memory"
                      : status == -1 ? "a frame was rejected (a value is out of range)"
                                     : "rendering stopped";
    std::fprintf(stderr, "render-frames: %s: %s (status %d)\n", files[0].c_str(), why, status);
    return 1;
  }
  if (kavro_write_wav(files[1].c_str(), pcm.data(), pcm.size(), static_cast<int32_t>(rate)) != 0) {
    std::fprintf(stderr, "render-frames: %s: cannot write: %s\n", files[1].c_str(), std::strerror(errno));
    return 1;
  }
  return 0;
}
