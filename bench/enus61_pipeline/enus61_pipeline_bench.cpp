// The whole US English pipeline through the bridge, as an application
// uses it: a voice opened once, then a paragraph spoken at one rate.
//
//   enus61_pipeline_bench [--rate HZ] [--runs N] [--prime] [--text TEXT | --file FILE]
//
// The paragraph defaults to the first list of the Harvard sentences, read
// as one text. Printed: the audio made, the wall time of each run, the time
// from the call to the first samples (the first run includes binding the
// program and its lexicon, unless --prime has the voice primed first, as an
// application does before its first utterance), and the peak resident
// memory before the voice is opened, with it open (and primed) and after
// speaking.
//
// Wall times on a shared machine are only indications. For instruction
// counts run bench/enus61_pipeline/cost.sh, which runs this program under
// callgrind with a paragraph and with a one-word text and takes the
// difference per second of audio.
//
// Another program's pipeline bench builds this source with its own dialect,
// name and paragraph (PV_DIALECT, PV_BENCH_NAME, PV_PARAGRAPH_FILE).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Shared/Bridge/pv_bridge.h"

#ifndef PV_DIALECT
#define PV_DIALECT 0x10000
#endif
#ifndef PV_BENCH_NAME
#define PV_BENCH_NAME "enus61_pipeline_bench"
#endif

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  Clock::time_point start{};
  Clock::time_point first{};
  bool have_first = false;
  long long samples = 0;
};

int32_t take(const int16_t*, int32_t count, void* user) {
  auto* run = static_cast<Run*>(user);
  if (!run->have_first && count > 0) {
    run->first = Clock::now();
    run->have_first = true;
  }
  run->samples += count;
  return 0;
}

// Peak resident set of this process so far, in KiB (0 when unknown).
long peak_kib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return 0;
}

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

int usage() {
  std::fputs("usage: " PV_BENCH_NAME " [--rate HZ] [--runs N] [--prime] [--text TEXT | --file FILE]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int32_t rate = 22050;
  int runs = 1;
  std::string text;
  std::string file = PV_PARAGRAPH_FILE;
  bool prime = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--prime") {
      prime = true;
      continue;
    }
    if (i + 1 >= argc) return usage();
    if (a == "--rate") {
      rate = std::atoi(argv[++i]);
    } else if (a == "--runs") {
      runs = std::atoi(argv[++i]);
    } else if (a == "--text") {
      text = argv[++i];
    } else if (a == "--file") {
      file = argv[++i];
    } else {
      return usage();
    }
  }
  if (runs < 1 || pv_sample_rate_supported(rate) == 0) return usage();
  if (text.empty()) {
    std::ifstream in(file);
    if (!in) {
      std::fprintf(stderr, PV_BENCH_NAME ": cannot read %s\n", file.c_str());
      return 1;
    }
    std::string line;
    while (std::getline(in, line)) text += (text.empty() ? "" : " ") + line;
  }

  const long before_kib = peak_kib();
  pv_voice* voice = pv_voice_open_lang(1, PV_DIALECT);
  if (voice == nullptr) {
    std::fprintf(stderr, PV_BENCH_NAME ": the engine opened no voice of dialect 0x%x\n", PV_DIALECT);
    return 1;
  }
  pv_request request{};
  if (pv_voice_preset_params(voice, &request.voice) != 0) {
    std::fputs(PV_BENCH_NAME ": no preset parameters\n", stderr);
    pv_voice_close(voice);
    return 1;
  }
  request.prosody = {1, 0, 1, 1};
  request.sample_rate = rate;
  if (prime) {
    const Clock::time_point start = Clock::now();
    pv_voice_prime(voice);
    std::printf("primed in %.2f ms\n", ms(Clock::now() - start));
  }
  const long open_kib = peak_kib();

  std::printf("text: %zu bytes at %d Hz\n", text.size(), rate);
  int failed = 0;
  for (int r = 0; r < runs; ++r) {
    Run run;
    run.start = Clock::now();
    const int32_t rc = pv_voice_speak(voice, text.c_str(), &request, take, &run);
    const Clock::time_point end = Clock::now();
    if (rc != 0) {
      int32_t status = 0, detail = 0;
      pv_voice_engine_error(voice, &status, &detail);
      std::printf("run %d: failed (%d; engine status %d, detail %d)\n", r + 1, rc, status, detail);
      failed = 1;
      break;
    }
    const double audio_s = static_cast<double>(run.samples) / rate;
    std::printf("run %d: %lld samples (%.3f s of audio) in %.2f ms; first audio after %.3f ms%s\n", r + 1,
                run.samples, audio_s, ms(end - run.start),
                run.have_first ? ms(run.first - run.start) : -1.0, r == 0 && !prime ? " (with binding)" : "");
  }
  pv_voice_close(voice);
  std::printf("peak resident: %ld KiB before the voice, %ld KiB with it open%s, %ld KiB after speaking\n",
              before_kib, open_kib, prime ? " and primed" : "", peak_kib());
  return failed;
}
