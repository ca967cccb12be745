// What speech-dispatcher waits for from sd_parlandor, measured over the
// module's pipes as the server drives it, on a voice primed by an earlier
// message, at 22050 Hz:
//   - SPEAK (the end of its body) to the first audio event: median of 50,
//     goal within 10 ms;
//   - STOP during a paragraph to 703: median of 20, goal within 20 ms;
//   - the module's peak resident size with one voice: goal under 40 MiB;
//   - with the voice tags on, a Greek message of the module's largest size
//     that switches to English and back every few words: from its end to
//     200 (the module reads its controls before it replies);
//   - one message of a single 100 MB line: from its end to 200 and to the
//     first audio event, and the peak resident size after it.
// Not through the daemon: its null sink does not pace.
//
//   sd_module_bench [MODULE]
// Runs in a private temporary container, removed at the end.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Platform/speech_module.h"
#include "Shared/VoiceSettingsStore.h"

using parlandor::platform::SpeechModuleClient;

namespace {

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Sends SET and SPEAK; true once the body was answered 200.
bool speak(SpeechModuleClient& m, const std::string& ssml) {
  auto r = m.commandWithBody("SET", "voice=male1\nlanguage=en-us\nrate=0", 10);
  if (!r || r->code != 203) return false;
  r = m.commandWithBody("SPEAK", ssml, 10);
  return r && r->code == 200;
}

int drain(SpeechModuleClient& m) {
  while (auto e = m.next(60))
    if (e->code >= 702 && e->code <= 704) return e->code;
  return 0;
}

long vmHWMKiB(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string l; std::getline(in, l);)
    if (l.rfind("VmHWM:", 0) == 0) return std::strtol(l.c_str() + 6, nullptr, 10);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string module = argc > 1 ? argv[1] : PV_SD_MODULE;
  std::string dir = (std::filesystem::temp_directory_path() / "pv-sd-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) return 1;
  setenv("PARLANDOR_GROUP_CONTAINER", (dir + "/group").c_str(), 1);
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
  setenv("XDG_STATE_HOME", (dir + "/state").c_str(), 1);
  parlandor::VoiceSettingsStore::shared().setSampleRate(22050);
  int rc = 1;
  {
    std::string error;
    auto m = SpeechModuleClient::spawn(module, {"parlandor.conf"}, dir + "/module.log", &error);
    if (!m) {
      std::fprintf(stderr, "sd_module_bench: %s\n", error.c_str());
      return 1;
    }
    auto r = m->command("INIT", 30);
    if (r && r->code == 299) r = m->commandWithBody("AUDIO", "audio_output_method=server", 10);
    if (r && r->code == 203) {
      const std::string sentence = "<speak>Hello from Parlandor Voices.</speak>";
      speak(*m, sentence);  // primes the voice
      drain(*m);
      std::vector<double> first;
      for (int i = 0; i < 50; ++i) {
        const double t0 = now();
        if (!speak(*m, sentence)) break;
        while (auto e = m->next(30)) {
          if (e->code == 705) {
            first.push_back(now() - t0);
            break;
          }
        }
        drain(*m);
      }
      std::string paragraph = "<speak>";
      for (int i = 0; i < 30; ++i) paragraph += "This sentence is one of many in a long paragraph, read aloud. ";
      paragraph += "</speak>";
      std::vector<double> stop;
      for (int i = 0; i < 20; ++i) {
        if (!speak(*m, paragraph)) break;
        while (auto e = m->next(30))
          if (e->code == 705) break;
        const double t0 = now();
        m->send("STOP");
        if (drain(*m) == 703) stop.push_back(now() - t0);
      }
      const long hwm = vmHWMKiB(m->pid());
      std::printf("SPEAK to first 705: median %.2f ms of %zu (goal 10 ms)\n", median(first) * 1000, first.size());
      std::printf("STOP to 703 during a paragraph: median %.2f ms of %zu, worst %.2f ms (goal 20 ms)\n",
                  median(stop) * 1000, stop.size(),
                  stop.empty() ? 0.0 : *std::max_element(stop.begin(), stop.end()) * 1000);
      std::printf("peak RSS with one voice: %.1f MiB (goal under 40 MiB)\n", static_cast<double>(hwm) / 1024);
      rc = first.size() == 50 && stop.size() == 20 ? 0 : 1;

      parlandor::VoiceSettingsStore::shared().defaults().set("engine.voiceTags", true);
      std::string switches = "<speak>";
      while (switches.size() < (size_t{1} << 20) - 64) switches += "γεια σου `l1.0 hello there `l18 ";
      switches += "</speak>";
      m->commandWithBody("SET", "voice=male1\nlanguage=el-gr\nrate=0", 10);
      if (auto reply = m->command("SPEAK", 10); reply && reply->code == 202) {
        const double t0 = now();
        m->send(switches);
        auto spoken = m->command(".", 600);
        const double answered = now() - t0;
        m->send("STOP");
        drain(*m);
        std::printf("a 1 MiB message of language switches, tags on: %s after %.3f s\n",
                    spoken && spoken->code == 200 ? "200" : "no 200", answered);
      }
      parlandor::VoiceSettingsStore::shared().defaults().remove("engine.voiceTags");

      std::string line;
      while (line.size() < 100000000) line += "Words upon words, and more of them. ";
      m->commandWithBody("SET", "voice=male1\nlanguage=en-us\nrate=0", 10);
      if (auto reply = m->command("SPEAK", 10); reply && reply->code == 202) {
        const double t0 = now();
        m->send(line);
        auto spoken = m->command(".", 600);
        const double answered = now() - t0;
        double audio = -1;
        while (auto e = m->next(600)) {
          if (e->code == 705) {
            audio = now() - t0;
            break;
          }
        }
        m->send("STOP");
        drain(*m);
        std::printf("a 100 MB line: %s after %.2f s, first audio after %.2f s; peak RSS %.1f MiB\n",
                    spoken && spoken->code == 200 ? "200" : "no 200", answered, audio,
                    static_cast<double>(vmHWMKiB(m->pid())) / 1024);
      }
      m->command("QUIT", 10);
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return rc;
}
