// render-frames: renders Klatt frames from a text file to a WAV file.
//
//   render-frames --rate HZ FRAMES.txt OUT.wav
//
// FRAMES.txt holds one frame a line: 62 whole numbers in Klatt parameter
// order; lines starting with '#' are comments. OUT.wav is 16-bit mono PCM.
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tools/printable.h"
#include "tools/render-frames/frames_text.h"

namespace {

void usage(std::FILE* to) {
  std::fprintf(to,
               "usage: render-frames --rate HZ FRAMES.txt OUT.wav\n"
               "  HZ: 8000, 11025, 16000, 22050, 32000, 44100 or 48000\n"
               "  FRAMES.txt: one frame a line, 62 whole numbers in Klatt parameter order\n"
               "  (ui f0 av ... atv; ui is the frame length, 1 to %d ms); '#' starts a comment line\n",
               render_frames::kLongestFrameMs);
}

int bad_usage() {
  usage(stderr);
  return 2;
}

// The WAV file, written as the samples come: a header with room for the
// sizes, the samples through a buffer, then the sizes.
struct WavStream {
  std::FILE* file = nullptr;
  std::vector<unsigned char> buffer;
  size_t samples = 0;
  // Once set it stays set: flush writes no more but still empties the buffer, and take answers 1.
  bool failed = false;

  bool flush() {
    if (!failed && !buffer.empty() && std::fwrite(buffer.data(), 1, buffer.size(), file) != buffer.size())
      failed = true;
    buffer.clear();
    return !failed;
  }

  // The sink given to render_frames, which is why it is static and gets the stream through
  // context. count is in samples, two bytes apiece in the buffer.
  static int32_t take(void* context, const int16_t* pcm, size_t count) {
    auto* w = static_cast<WavStream*>(context);
    const size_t at = w->buffer.size();
    w->buffer.resize(at + 2 * count);
    unsigned char* b = w->buffer.data() + at;
    if constexpr (std::endian::native == std::endian::little) {
      // WAV samples are little-endian: the machine's own order.
      std::memcpy(b, pcm, 2 * count);
    } else {
      for (size_t i = 0; i < count; ++i) {
        // Unsigned, so the two bytes are the sample's bit pattern: -2 is 0xFFFE, stored as FE FF.
        const auto v = static_cast<uint16_t>(pcm[i]);
        b[2 * i] = static_cast<unsigned char>(v);
        b[2 * i + 1] = static_cast<unsigned char>(v >> 8);
      }
    }
    w->samples += count;
    // The shift is evaluated first: a write goes out once 65536 bytes, or 32768 samples, have
    // gathered.
    if (w->buffer.size() >= 1 << 16) w->flush();
    return w->failed ? 1 : 0;
  }

  bool finish(int32_t rate) {
    unsigned char header[44];
    // The order matters: the buffered samples go out at the file's end before the seek back to 0,
    // where the real header covers the 44 zero bytes main wrote. The sample count must be final by
    // then.
    if (!flush() || kavro_wav_header(header, samples, rate) != 0 || std::fseek(file, 0, SEEK_SET) != 0 ||
        std::fwrite(header, 1, sizeof(header), file) != sizeof(header))
      failed = true;
    return !failed;
  }
};

}  // namespace

int main(int argc, char** argv) {
  long rate = 0;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--rate" || arg.rfind("--rate=", 0) == 0) {
      std::string value;
      if (arg == "--rate") {
        if (i + 1 >= argc) return bad_usage();
        value = argv[++i];
      } else {
        value = arg.substr(7);
      }
      char* end = nullptr;
      errno = 0;
      rate = std::strtol(value.c_str(), &end, 10);
      // An empty value needs its own test, since strtol then leaves end on the terminating zero as
      // after a good number. "22050Hz" fails on *end, an overflow on errno.
      if (value.empty() || *end != '\0' || errno != 0 || !render_frames::supported_rate(rate)) {
        std::fprintf(stderr, "render-frames: unsupported rate \"%s\"\n", pv_tools::printable(value).c_str());
        return bad_usage();
      }
    } else if (arg == "-h" || arg == "--help") {
      usage(stdout);
      return 0;
    } else if (arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "render-frames: unknown option \"%s\"\n", pv_tools::printable(arg).c_str());
      return bad_usage();
    } else {
      // A lone "-" comes here too and is a plain file name.
      files.push_back(arg);
    }
  }
  // 0 stands for no --rate given, since no supported rate is 0.
  if (rate == 0 || files.size() != 2) return bad_usage();
  const std::string in_name = pv_tools::printable(files[0], 200), out_name = pv_tools::printable(files[1], 200);

  std::vector<render_frames::KlattFrame> frames;
  std::vector<size_t> lines;
  std::string error;
  if (!render_frames::read_frames_file(files[0], &frames, &error, &lines)) {
    std::fprintf(stderr, "render-frames: %s\n", error.c_str());
    return 1;
  }
  if (frames.empty()) {
    std::fprintf(stderr, "render-frames: %s: no frames\n", in_name.c_str());
    return 1;
  }

  // A WAV file holds at most 2^32 - 37 bytes of samples.
  int64_t total_ms = 0;
  for (const render_frames::KlattFrame& f : frames) total_ms += f[KV_UI];
  // One extra sample a frame leaves room for rounding, and the limit is halved for two bytes a
  // sample, giving 2147483629. A 10 ms frame at 22050 Hz counts as 220 + 1.
  if (total_ms * rate / 1000 + static_cast<int64_t>(frames.size()) > (0xFFFFFFFFll - 36) / 2) {
    std::fprintf(stderr, "render-frames: %s: the frames last %lld ms, more than a WAV file holds at %ld Hz\n",
                 in_name.c_str(), static_cast<long long>(total_ms), rate);
    return 1;
  }

  // Made before the output is opened, because opening with "wb" empties a file already there.
  kavro_session* session = render_frames::make_text_session(static_cast<int32_t>(rate));
  if (session == nullptr) {
    std::fprintf(stderr, "render-frames: cannot set up a render session at %ld Hz\n", rate);
    return 1;
  }
  WavStream out;
  out.file = std::fopen(files[1].c_str(), "wb");
  if (out.file == nullptr) {
    std::fprintf(stderr, "render-frames: %s: cannot write: %s\n", out_name.c_str(), std::strerror(errno));
    kavro_session_destroy(session);
    return 1;
  }
  unsigned char header[44] = {};
  out.failed = std::fwrite(header, 1, sizeof(header), out.file) != sizeof(header);
  out.buffer.reserve((1 << 16) + 4096);  // flushed at 64 KiB, a block at most past it
  const int32_t status = out.failed ? 0 : render_frames::render_frames(session, frames, WavStream::take, &out);
  // Freed before the results are looked at, so none of the returns below has to do it.
  kavro_session_destroy(session);
  const bool written = !out.failed && status == 0 && out.finish(static_cast<int32_t>(rate));
  const int write_errno = errno;
  // fclose writes out what stdio still holds, so a full disk may show up only here; its answer
  // decides success too.
  const bool closed = std::fclose(out.file) == 0;
  // A failed sink can also give a nonzero status; out.failed tells that case apart, and it is
  // reported below as a write error, not blamed on the frames.
  if (status != 0 && !out.failed) {
    std::remove(files[1].c_str());
    std::fprintf(stderr, "render-frames: %s: %s\n", in_name.c_str(),
                 render_frames::describe_failure(status, frames, &lines).c_str());
    return 1;
  }
  if (!written || !closed) {
    std::remove(files[1].c_str());
    std::fprintf(stderr, "render-frames: %s: cannot write: %s\n", out_name.c_str(), std::strerror(write_errno));
    return 1;
  }
  return 0;
}
