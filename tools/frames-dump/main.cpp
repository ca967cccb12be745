// frames-dump: writes the Klatt frames that a set of parameter tracks
// gives, as the engine's device layer and acoustic output make them.
//
//   frames-dump TRACKS.txt [OUT.txt]
//
// TRACKS.txt, one item a line ('#' starts a comment line):
//   period MS          frame period of the following ranges (default 5)
//   rate HZ            sample rate of the following ranges (default 11025)
//   NAME TIME VALUE    a point of the track NAME (F0 F1 ... AB), in time order
//   range START END    synthesizes START..END ms from the points so far
// A track that has no points gives 0 for the whole range, not the default
// frame's value, so give every track the frames should carry.
// The frames go to OUT.txt (or standard output), one frame a line: the 62
// values in Klatt parameter order, the text that render-frames reads.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "Engine/Runtime/acoustic/rvm_acoustic.h"
#include "Engine/Runtime/acoustic/rvm_device.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "tools/printable.h"

namespace {

struct Output {
  std::FILE* file;
  size_t frames = 0;
};

int32_t write_frame(void* out, const int32_t* frame, int32_t) {
  auto* o = static_cast<Output*>(out);
  // One line of text per frame, written with a single call.
  char line[rvm_synth_layer::kChannels * 12 + 2];
  char* at = line;
  for (int i = 0; i < rvm_synth_layer::kChannels; ++i) {
    if (i != 0) *at++ = ' ';
    at = std::to_chars(at, line + sizeof(line), frame[i]).ptr;
  }
  *at++ = '\n';
  ++o->frames;
  return std::fwrite(line, 1, static_cast<size_t>(at - line), o->file) == static_cast<size_t>(at - line) ? 1 : 0;
}

int fail(const std::string& where, const std::string& what) {
  std::fprintf(stderr, "frames-dump: %s: %s\n", pv_tools::printable(where, 200).c_str(), what.c_str());
  return 1;
}

void usage(std::FILE* to) {
  std::fprintf(to,
               "usage: frames-dump TRACKS.txt [OUT.txt]\n"
               "  TRACKS.txt, one item a line ('#' starts a comment line):\n"
               "    period MS          frame period of the following ranges (default 5)\n"
               "    rate HZ            sample rate of the following ranges (default 11025)\n"
               "    NAME TIME VALUE    a point of the track NAME (F0 F1 ... AB), in time order\n"
               "    range START END    synthesizes START..END ms from the points so far\n"
               "  The frames go to OUT.txt (or standard output), one a line, as render-frames reads them.\n");
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      usage(stdout);
      return 0;
    }
    if (arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "frames-dump: unknown option \"%s\"\n", pv_tools::printable(arg).c_str());
      usage(stderr);
      return 2;
    }
  }
  if (argc < 2 || argc > 3) {
    usage(stderr);
    return 2;
  }
  std::error_code ec;
  if (std::filesystem::is_directory(argv[1], ec)) return fail(argv[1], "is a directory, not a tracks file");
  std::ifstream in(argv[1]);
  if (!in) return fail(argv[1], "cannot be read");
  std::FILE* out = stdout;
  if (argc == 3) {
    out = std::fopen(argv[2], "w");
    if (out == nullptr) return fail(argv[2], "cannot be written");
  }
  Output output{out};

  // A bare instance body with a synthesizer record is all the output needs.
  void* instance = pvv_arena_calloc(1, 256);
  if (instance == nullptr || dlang_new(instance) != 0 || initStreamArrays(instance) != 1)
    return fail(argv[1], "no memory for the instance");
  rvm_synth* synth = rvm_synth_layer::synth_of(instance);
  synth->frame_hook = write_frame;
  synth->hook_context = &output;

  int32_t period = 5, rate = 11025;
  int status = 0;
  std::string line;
  for (int number = 1; status == 0 && std::getline(in, line); ++number) {
    const std::string where = std::string(argv[1]) + ":" + std::to_string(number);
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word[0] == '#') continue;
    long a = 0, b = 0;
    if (word == "period" || word == "rate") {
      if (!(words >> a) || a < 1 || a > 100000) {
        status = fail(where, "expected a positive number after " + pv_tools::printable(word));
        break;
      }
      (word == "period" ? period : rate) = static_cast<int32_t>(a);
      continue;
    }
    if (!(words >> a >> b)) {
      status = fail(where, "expected two numbers after " + pv_tools::printable(word));
      break;
    }
    if (word == "range") {
      rvm_synth_call call{};
      call.mode = rvm_synth_layer::kArrayMode;
      call.start_ms = static_cast<int32_t>(a);
      call.end_ms = static_cast<int32_t>(b);
      call.rate = rate;
      call.output_period = call.stored_period = period;
      if (synthesize(instance, &call, DEFAULT_FRAME.v) == 0) status = fail(where, "the range gave no output");
      continue;
    }
    const int track = arrayStreamFind(instance, word.c_str());
    if (track < 0) {
      status = fail(where, "no track named " + pv_tools::printable(word));
    } else if (a < 0 || b < INT16_MIN || b > INT16_MAX ||
               kavro61_array_bank_put(instance, track, static_cast<int32_t>(a), static_cast<int32_t>(b)) != 1) {
      status = fail(where, "the point cannot be written (time order, or a value outside 16 bits)");
    }
  }
  if (status == 0 && in.bad()) status = fail(argv[1], "read error");
  if (status == 0 && output.frames == 0)
    status = fail(argv[1], "gave no frames (it needs points and a range line)");
  if (std::fflush(out) != 0 && status == 0) status = fail(argc == 3 ? argv[2] : "standard output", "cannot be written");
  if (out != stdout && std::fclose(out) != 0 && status == 0) status = fail(argv[2], "cannot be written");
  dlang_delete(instance);
  pvv_arena_free(instance);
  return status;
}
