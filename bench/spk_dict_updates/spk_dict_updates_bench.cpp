// The cost of adding words to the command-interface dictionary in force,
// as the bridge does before an utterance (a lookup, then an update, per
// word), followed by one synthesis that speaks with the dictionary.
//
//   spk_dict_updates_bench deferred N   N updates, then the synthesis
//   spk_dict_updates_bench each N       the same with every update
//                                       followed by the rebuild of a
//                                       worker per update: a fresh
//                                       update worker, a new lookup worker
//                                       and a new generation worker
//   spk_dict_updates_bench setup        everything but the updates
//   spk_dict_updates_bench bridge N     a voice's first speak with a user
//                                       main file of N entries, which the
//                                       bridge adds one by one (under its
//                                       dictionary lock)
//   spk_dict_updates_bench bridge-setup the same speak without the file
//
// Count instructions, never time them (the machine is shared):
//   valgrind --tool=callgrind --callgrind-out-file=/dev/null
//       build/bench/bench/spk_dict_updates/spk_dict_updates_bench deferred 2000
// and subtract the "setup" run. The US English program stands in as it is
// today; its speech is not the point, its handles and dictionaries are.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Engine/Command/interface/spk_dict.h"
#include "Engine/Command/interface/spk_instance.h"
#include "Engine/Command/interface/spk_synthesize.h"
#include "Engine/Languages/enus61/enus61.h"
#include "Shared/Bridge/pv_bridge.h"

namespace {

int32_t on_message(spk_instance*, int32_t, int32_t, void*) { return 1; }

// The n-th key: distinct lower-case words of at least three letters.
std::string word(int n) {
  std::string w = "zq";
  for (int i = n; ; i /= 26) {
    w += static_cast<char>('a' + i % 26);
    if (i < 26) break;
  }
  return w;
}

// What the update as first designed rebuilt every time: a fresh worker to
// apply the update to, a new lookup worker and a new generation worker,
// each from the volume texts.
void rebuild_as_designed(spk_instance* s, spk_dict* d) {
  spk::dict_write_texts(d);
  for (int i = 0; i < 2; ++i) {
    kavro61_worker_free(d->lookup_worker);
    d->lookup_worker = nullptr;
    spkDictLookup(s, d, 0, "zq");
  }
  spk::instance_worker(s);
}

int32_t discard(const int16_t*, int32_t, void*) { return 0; }

int bridge(int n) {
  std::string path;
  if (n > 0) {
    path = "/tmp/spk-dict-bench-XXXXXX";
    std::FILE* f = fdopen(mkstemp(path.data()), "wb");
    if (f == nullptr) return 1;
    for (int i = 0; i < n; ++i) std::fprintf(f, "%s\tabc\n", word(i).c_str());
    std::fclose(f);
    if (pv_dict_configure_user_lang(0x10000, path.c_str(), nullptr, nullptr) != 0) return 1;
  }
  pv_voice* voice = pv_voice_open(1);
  if (voice == nullptr) return 1;
  pv_request request{};
  pv_voice_preset_params(voice, &request.voice);
  request.prosody = {1, 0, 1, 1};
  request.sample_rate = 11025;
  const int32_t spoken = pv_voice_speak(voice, "Hello there.", &request, &discard, nullptr);
  pv_dict_report report{};
  pv_voice_dict_report(voice, &report);
  std::printf("bridge %d: speak %d, in force %d, %d user entries added\n", n, spoken, report.in_force,
              report.user_added);
  pv_voice_close(voice);
  if (!path.empty()) std::remove(path.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "deferred";
  const int n = argc > 2 ? std::atoi(argv[2]) : 2000;
  rvm_lang_register_enus61();
  if (mode == "bridge" || mode == "bridge-setup") return bridge(mode == "bridge" ? n : 0);
  if (mode != "deferred" && mode != "each" && mode != "setup") {
    std::fprintf(stderr, "usage: %s deferred|each|setup|bridge|bridge-setup [N]\n", argv[0]);
    return 2;
  }
  spk_instance* s = spkNewEx(0x10000);
  static int16_t buffer[2048];
  if (s == nullptr || spkRegisterCallback(s, &on_message, nullptr) == nullptr || spkSetOutputBuffer(s, 2048, buffer) != 1)
    return 1;
  spk_dict* d = spkNewDict(s);
  if (d == nullptr || spkSetDict(s, d) != 0) return 1;
  int added = 0;
  if (mode != "setup") {
    for (int i = 0; i < n; ++i) {
      const std::string key = word(i);
      if (spkDictLookup(s, d, 1, key.c_str()) == nullptr && spkUpdateDict(s, d, 1, key.c_str(), "abc") == 0) ++added;
      if (mode == "each") rebuild_as_designed(s, d);
    }
  }
  const char text[] = "Hello there.";
  spkAddText(s, text);
  const int32_t spoken = spkSynthesize(s);
  const bool seen = spkDictLookup(s, d, 1, word(n > 0 ? n - 1 : 0).c_str()) != nullptr;
  std::printf("%s %d: %d added, synthesis %d, last word %s\n", mode.c_str(), n, added, spoken, seen ? "found" : "absent");
  spkDelete(s);
  return 0;
}
