// provider-host: speaks SSML through the provider library, as a host
// would, into a WAV file. The provider's log goes to stderr.
//
//   provider-host [--voice ID] [--library PATH] [--stall SECONDS] [--frames N]
//                 [--realtime] (--file SSML-FILE | SSML) OUT.wav
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/files.h"
#include "Shared/VoiceCatalog.h"
#include "tools/engine_notes.h"
#include "tools/output/output.h"
#include "tools/printable.h"
#include "tools/provider-host/host.h"

namespace {

int usage(FILE* to = stderr, int code = 2) {
  std::fprintf(to,
               "usage: provider-host [--voice ID] [--library PATH] [--stall SECONDS] [--frames N] [--realtime]\n"
               "                     (--file SSML-FILE | SSML) OUT.wav\n");
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace parlandor;
  // Read before the provider's threads start: umask can only be read by
  // setting it.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  std::string voiceWanted, library = PV_PROVIDER_LIBRARY, ssml, file, out;
  double stall = 0;
  uint32_t frames = 512;
  bool realTime = false;
  bool haveText = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") return usage(stdout, 0);
    if (a == "--voice") {
      if (!value(voiceWanted)) return usage();
    } else if (a == "--library") {
      if (!value(library)) return usage();
    } else if (a == "--file") {
      if (!value(file)) return usage();
      haveText = true;
    } else if (a == "--stall") {
      if (!value(v)) return usage();
      stall = std::strtod(v.c_str(), nullptr);
      if (!(stall >= 0) || stall > 3600) return usage();
    } else if (a == "--frames") {
      if (!value(v)) return usage();
      frames = static_cast<uint32_t>(std::strtoul(v.c_str(), nullptr, 10));
      if (frames < 1 || frames > 65536) return usage();
    } else if (a == "--realtime") {
      realTime = true;
    } else if (!haveText) {
      ssml = a;
      haveText = true;
    } else if (out.empty()) {
      out = a;
    } else {
      return usage();
    }
  }
  if (!haveText || out.empty()) return usage();
  if (!file.empty()) {
    const auto bytes = platform::read_file(file);
    if (!bytes) {
      std::fprintf(stderr, "provider-host: cannot read %s\n", pv_tools::printable(file, 200).c_str());
      return 1;
    }
    ssml = *bytes;
  }

  std::string error;
  auto lib = host::ProviderLibrary::load(library, &error);
  if (!lib) {
    std::fprintf(stderr, "provider-host: %s\n", pv_tools::printable(error, 300).c_str());
    return 1;
  }
  provider::Error made;
  auto unit = lib->factory().createAudioUnit({}, &made);
  if (!unit) {
    std::fprintf(stderr, "provider-host: no audio unit: %s\n", made.description.c_str());
    return 1;
  }
  const auto voices = unit->speechVoices();
  std::string identifier = voices.empty() ? std::string() : voices.front().identifier;
  if (!voiceWanted.empty()) {
    const auto v = host::findVoice(voices, voiceWanted);
    if (!v) {
      std::fprintf(stderr, "provider-host: no voice %s\n", pv_tools::printable(voiceWanted).c_str());
      return 1;
    }
    identifier = v->identifier;
  }
  if (auto e = unit->allocateRenderResources()) {
    std::fprintf(stderr, "provider-host: allocation failed: %s\n", e->description.c_str());
    return 1;
  }
  const double rate = unit->outputBus().format().sampleRate;
  // The audio goes to the file as it is pulled, so a request of hours of
  // silence costs disk, not memory; the header gets its sizes at the end.
  // A device or a pipe is written as it stands, its header that of
  // streamed WAV since it cannot be written again from its start; a file
  // under a temporary name, renamed over the path at the end.
  pv_tools::OutputFile wav;
  const auto placeholder = wav.open(out, mask).empty()
                               ? pv_tools::wav_header(0, static_cast<int64_t>(rate), !wav.seekable())
                               : std::nullopt;
  if (!placeholder || !wav.write(placeholder->data(), placeholder->size())) {
    std::fprintf(stderr, "provider-host: cannot write %s\n", pv_tools::printable(out, 200).c_str());
    return 1;
  }
  uint64_t written = 0;
  std::vector<int16_t> pcm;
  host::RenderPuller puller(*unit, frames, realTime ? host::Pacing::realTime : host::Pacing::offline);
  // The provider's log and the engine's notes, gathered while it speaks:
  // the engine says there, and only there, that a language's rule program
  // is not in this build, and the provider then ends the utterance with
  // the silence a host would play.
  pv_tools::EngineNotes notes;
  notes.begin();
  puller.setSink([&](const float* samples, size_t count) {
    pcm.clear();
    host::appendPcm16(samples, count, pcm);
    if (wav.write(pcm.data(), pcm.size() * sizeof(int16_t))) written += pcm.size();
  });
  // A host that stops pulling once the first audio came. The puller stops
  // itself: told from here, it could have pulled the whole utterance
  // before it heard.
  if (stall > 0) puller.stallAtFirstAudio();
  unit->synthesizeSpeechRequest({ssml, identifier});
  puller.arm();
  if (stall > 0) {
    while (puller.pulled() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::duration<double>(stall));
    puller.setStalled(false);
  }
  const bool pulled = puller.takeUtterance(24 * 3600.0).has_value();
  const std::vector<std::string> said = notes.end();
  std::fputs(notes.text().c_str(), stderr);
  if (!pulled) return 1;
  const std::string missing = pv_tools::missing_program(said);
  if (!missing.empty()) {
    // With the voice tags on, a switch in the text to a language whose
    // program is not built fails the same way: it is told by the text, and
    // the voice is named only when its own language's program is missing
    // (or the voice is none of the catalogue's, which cannot be told).
    const ParlandorVoiceDef def = VoiceCatalog::def(identifier);
    const bool own = publishedIdentifier(def) != identifier || !VoiceCatalog::speaks(def.language);
    // A device or a pipe has had the audio up to the failure already.
    const std::string name = pv_tools::printable(out, 200);
    const std::string left = wav.in_place() ? "the audio on " + name + " is incomplete" : name + " was not written";
    std::fprintf(stderr, "provider-host: the engine cannot speak %s: %s; %s\n",
                 own ? pv_tools::printable(identifier).c_str() : "the text", missing.c_str(), left.c_str());
    return 3;
  }
  const auto header = pv_tools::wav_header(written, static_cast<int64_t>(rate));
  if (!header) {
    std::fprintf(stderr, "provider-host: %llu samples are more than a WAV file holds\n",
                 static_cast<unsigned long long>(written));
    return 1;
  }
  if ((wav.seekable() && !wav.rewrite_start(header->data(), header->size())) || !wav.finish()) {
    std::fprintf(stderr, "provider-host: cannot write %s\n", pv_tools::printable(out, 200).c_str());
    return 1;
  }
  std::fprintf(stderr, "provider-host: %llu samples at %.0f Hz\n", static_cast<unsigned long long>(written), rate);
  return 0;
}
