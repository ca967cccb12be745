// One input of a size given through the shipped library, spoken once, so that callgrind can count
// what each size costs (scale_cost.sh runs the sizes and compares).
//
//   scale_bench KIND N [DIALECT]
//
//   bridge-marks  one sentence of N words, a mark before each, through
//                 pv_voice_speak_marked
//   bridge-plain  that sentence without the marks
//   ssml-marks    the same sentence as SSML with a <mark/> before each
//                 word, through the SSML reader and the engine wrapper
//   sentences     N bytes of short ordinary sentences, one speak
//   no-stop       N bytes of words with no full stop, one speak
//   short         N short sentences, one speak
//   long-word     one word of N letters, one speak
//   ssml-elements SSML of N elements (emphasis, prosody and break in
//                 turn) through the SSML reader and the engine wrapper
//
// (scale_spk_bench queues the marked sentence to the command interface.)
// DIALECT as 0x10000 (US English, the default), 0x40000 German, 0x30000 French;
// the words are the dialect's own few. Prints the samples made and the
// marks reached.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Shared/Bridge/pv_bridge.h"
#include "Shared/ParlandorEngine.h"
#include "Shared/SSML.h"
#include "Shared/VoiceCatalog.h"
#include "bench/scale/scale_words.h"

namespace {

struct Heard {
  long samples = 0;
  long marks = 0;
};

int32_t keep(const int16_t*, int32_t n, void* user) {
  static_cast<Heard*>(user)->samples += n;
  return 0;
}

int32_t reached(int32_t, void* user) {
  ++static_cast<Heard*>(user)->marks;
  return 0;
}

using scale::word;

// N words, one sentence; offsets of each word's start.
std::string sentence(int32_t dialect, int n, std::vector<int32_t>* offsets) {
  std::string text;
  for (int k = 0; k < n; ++k) {
    if (k > 0) text += ' ';
    if (offsets != nullptr) offsets->push_back(static_cast<int32_t>(text.size()));
    text += word(dialect, k);
  }
  return text + ".";
}

std::string filled(int32_t dialect, size_t bytes, bool stops) {
  std::string text;
  for (int k = 0; text.size() < bytes; ++k) {
    if (!text.empty()) text += ' ';
    text += word(dialect, k);
    if (stops && k % 7 == 6) text += '.';
  }
  return text + ".";
}

pv_request request_for(pv_voice* voice) {
  pv_request request{};
  pv_voice_preset_params(voice, &request.voice);
  request.prosody = {1, 0, 1, 1};
  request.sample_rate = 11025;
  return request;
}

int speak_bridge(int32_t dialect, const std::string& text, const std::vector<int32_t>& offsets) {
  pv_voice* voice = pv_voice_open_lang(1, dialect);
  if (voice == nullptr) return 1;
  const pv_request request = request_for(voice);
  Heard heard;
  const int32_t rc = offsets.empty() ? pv_voice_speak(voice, text.c_str(), &request, &keep, &heard)
                                     : pv_voice_speak_marked(voice, text.c_str(), &request, offsets.data(),
                                                             static_cast<int32_t>(offsets.size()), &keep, &reached,
                                                             &heard);
  int32_t status = 0, detail = 0;
  pv_voice_engine_error(voice, &status, &detail);
  std::printf("rc %d samples %ld marks %ld error %d %d\n", rc, heard.samples, heard.marks, status, detail);
  pv_voice_close(voice);
  return rc == 0 ? 0 : 1;
}

int speak_ssml(int32_t dialect, const std::string& ssml) {
  using namespace parlandor;
  const ParlandorVoiceDef* chosen = nullptr;
  for (const auto& v : PARLANDOR_VOICES())
    if (v.language.spk == dialect) {
      chosen = &v;
      break;
    }
  if (chosen == nullptr) return 1;
  auto& engine = ParlandorEngine::shared();
  const VoiceSettings settings = engine.presetSettings(*chosen);
  pv_request request{};
  request.voice = settings.cParams();
  request.prosody = {1, 0, 1, 1};
  request.sample_rate = 11025;
  const auto segments = SSML::segments(ssml);
  const std::string shape = SSML::prosodyShape(ssml);
  const std::string skeleton = SSML::textSkeleton(segments);
  Heard heard;
  long long silence = 0;
  const int32_t rc = engine.speak(
      segments, *chosen, settings, request, SSML::BoundaryPauses::normal,
      [&](const int16_t*, size_t count) {
        heard.samples += static_cast<long>(count);
        return true;
      },
      [&](long long ms) {
        silence += ms;
        return true;
      },
      [&](const std::string&) {
        ++heard.marks;
        return true;
      });
  std::printf("rc %d segments %zu samples %ld silence %lld ms marks %ld (shape %zu, skeleton %zu bytes)\n", rc,
              segments.size(), heard.samples, silence, heard.marks, shape.size(), skeleton.size());
  return rc == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: scale_bench KIND N [DIALECT]\n");
    return 2;
  }
  const std::string kind = argv[1];
  const int n = std::atoi(argv[2]);
  const auto dialect = static_cast<int32_t>(argc > 3 ? std::strtol(argv[3], nullptr, 0) : 0x10000);
  if (kind == "bridge-marks") {
    std::vector<int32_t> offsets;
    const std::string text = sentence(dialect, n, &offsets);
    return speak_bridge(dialect, text, offsets);
  }
  if (kind == "bridge-plain") return speak_bridge(dialect, sentence(dialect, n, nullptr), {});
  if (kind == "ssml-marks") {
    std::string ssml = "<speak>";
    for (int k = 0; k < n; ++k) ssml += "<mark name=\"m" + std::to_string(k) + "\"/>" + word(dialect, k) + " ";
    return speak_ssml(dialect, ssml + ".</speak>");
  }
  if (kind == "sentences" || kind == "no-stop")
    return speak_bridge(dialect, filled(dialect, static_cast<size_t>(n), kind == "sentences"), {});
  if (kind == "short") {
    std::string text;
    for (int k = 0; k < n; ++k) text += (k > 0 ? " " : "") + word(dialect, k) + ".";
    return speak_bridge(dialect, text, {});
  }
  if (kind == "long-word") {
    std::string text;
    for (int k = 0; k < n; ++k) text += "abcdefghijklmnopqrstuvwxyz"[(k * 7) % 26];
    return speak_bridge(dialect, text + ".", {});
  }
  if (kind == "ssml-elements") {
    std::string ssml = "<speak>";
    for (int k = 0; k < n; ++k) {
      switch (k % 3) {
        case 0: ssml += "<emphasis>" + word(dialect, k) + "</emphasis> "; break;
        case 1: ssml += "<prosody rate=\"fast\">" + word(dialect, k) + "</prosody> "; break;
        default: ssml += "<break time=\"5ms\"/>"; break;
      }
    }
    return speak_ssml(dialect, ssml + "</speak>");
  }
  std::fprintf(stderr, "scale_bench: no kind %s\n", kind.c_str());
  return 2;
}
