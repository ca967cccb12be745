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
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "Engine/Runtime/pvv_arena.h"
#include "Engine/Runtime/rvm_acoustic.h"
#include "Engine/Runtime/rvm_device.h"
#include "Engine/Runtime/rvm_stream_array.h"
#include "Engine/Runtime/rvm_synth.h"

namespace {

int32_t write_frame(void* out, const int32_t* frame, int32_t) {
  auto* f = static_cast<std::FILE*>(out);
  for (int i = 0; i < rvm_synth_layer::kChannels; ++i) std::fprintf(f, i == 0 ? "%d" : " %d", frame[i]);
  std::fputc('\n', f);
  return std::ferror(f) ? 0 : 1;
}

int fail(const std::string& where, const std::string& what) {
  std::fprintf(stderr, "frames-dump: %s: %s\n", where.c_str(), what.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: frames-dump TRACKS.txt [OUT.txt]\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) return fail(argv[1], "cannot be read");
  std::FILE* out = stdout;
  if (argc == 3) {
    out = std::fopen(argv[2], "w");
    if (out == nullptr) return fail(argv[2], "cannot be written");
  }

  // A bare instance body with a synthesizer record is all the output needs.
  void* instance = pvv_arena_calloc(1, 256);
  if (instance == nullptr || dlang_new(instance) != 0 || initStreamArrays(instance) != 1)
    return fail(argv[1], "no memory for the instance");
  rvm_synth* synth = rvm_synth_layer::synth_of(instance);
  synth->frame_hook = write_frame;
  synth->hook_context = out;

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
        status = fail(where, "expected a positive number after " + word);
        break;
      }
      (word == "period" ? period : rate) = static_cast<int32_t>(a);
      continue;
    }
    if (!(words >> a >> b)) {
      status = fail(where, "expected two numbers after " + word);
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
      status = fail(where, "no track named " + word);
    } else if (a < 0 || b < INT16_MIN || b > INT16_MAX ||
               kavro61_array_bank_put(instance, track, static_cast<int32_t>(a), static_cast<int32_t>(b)) != 1) {
      status = fail(where, "the point cannot be written (time order, or a value outside 16 bits)");
    }
  }
  if (out != stdout && std::fclose(out) != 0 && status == 0) status = fail(argv[2], "cannot be written");
  dlang_delete(instance);
  pvv_arena_free(instance);
  return status;
}
