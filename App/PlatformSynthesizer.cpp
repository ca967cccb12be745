/*
 * Speaks utterances through a separate speech module process and feeds the audio to a callback.
 * write starts a delivery thread that launches the module if needed, sends SET and SPEAK under
 * lock_, then reads events without the lock so that stopSpeaking can get STOP in. Callback and
 * finish notification run on that thread. speechVoices uses a module of its own and sends it QUIT
 * when done.
 */
#include "App/PlatformSynthesizer.h"

#include <libxml/parser.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Platform/log.h"
#include "Platform/speech_module.h"
#include "Shared/SSML.h"
#include "Shared/VoiceCatalog.h"

namespace parlandor {
namespace {

constexpr double kReplySeconds = 20;

std::unique_ptr<platform::SpeechModuleClient> startModule() {
  std::string error;
  auto m = platform::SpeechModuleClient::spawn(PlatformSynthesizer::modulePath(), {"parlandor.conf"}, "", &error);
  if (!m) {
    platform::log_error("platform synthesizer: cannot start the speech module: " + error);
    return nullptr;
  }
  // INIT must succeed before AUDIO is sent. Each early return destroys m, so a caller gets either
  // a module ready to speak or null.
  auto r = m->command("INIT", kReplySeconds);
  if (!r || r->code != 299) {
    platform::log_error("platform synthesizer: the speech module did not start");
    return nullptr;
  }
  r = m->commandWithBody("AUDIO", "audio_output_method=server", kReplySeconds);
  if (!r || r->code != 203) {
    platform::log_error("platform synthesizer: the speech module refused server audio");
    return nullptr;
  }
  return m;
}

std::string slugOf(const std::string& identifier) {
  const size_t dot = identifier.rfind('.');
  return dot == std::string::npos ? identifier : identifier.substr(dot + 1);
}

}  // namespace

PlatformUtterance PlatformUtterance::fromText(const std::string& text) {
  PlatformUtterance u;
  u.ssml = "<speak>" + SSML::escaped(text) + "</speak>";
  return u;
}

std::optional<PlatformUtterance> PlatformUtterance::fromSSML(const std::string& ssml) {
  // The parse only tests that the text is well formed; the tree is freed and the original string
  // is what gets sent. XML_PARSE_NONET keeps the parser off the network.
  xmlDoc* doc = xmlReadMemory(ssml.data(), static_cast<int>(ssml.size()), "utterance.ssml", nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (doc == nullptr) return std::nullopt;
  xmlFreeDoc(doc);
  PlatformUtterance u;
  u.ssml = ssml;
  return u;
}

std::string PlatformSynthesizer::modulePath() {
  if (const char* e = std::getenv("PARLANDOR_SD_MODULE"); e && *e) return e;
  char self[PATH_MAX];
  // readlink writes no terminator, so the string is built from its length. Cutting after the last
  // slash turns /usr/bin/app into /usr/bin/.
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    std::string dir(self, static_cast<size_t>(n));
    dir.erase(dir.rfind('/') + 1);
    if (access((dir + "sd_parlandor").c_str(), X_OK) == 0) return dir + "sd_parlandor";
  }
  return PV_SD_MODULE;
}

std::vector<PlatformVoice> PlatformSynthesizer::speechVoices() {
  std::vector<PlatformVoice> out;
  if (auto m = startModule()) {
    if (auto r = m->command("LIST VOICES", kReplySeconds); r && r->code == 200) {
      for (const auto& line : r->lines) {
        // A line holds name, language and variant between tabs. When the first tab is missing, the
        // second search starts at npos and finds nothing, so the line is skipped.
        const size_t t1 = line.find('\t'), t2 = line.find('\t', t1 == std::string::npos ? t1 : t1 + 1);
        if (t1 == std::string::npos || t2 == std::string::npos) continue;
        PlatformVoice v;
        v.identifier = bundleIdentifier() + "." + line.substr(0, t1);
        v.language = line.substr(t1 + 1, t2 - t1 - 1);
        const std::string variant = line.substr(t2 + 1);
        v.gender = variant == "female" ? 2 : variant == "male" ? 1 : 0;
        v.name = VoiceCatalog::def(v.identifier).display;
        out.push_back(std::move(v));
      }
    }
    m->command("QUIT", kReplySeconds);
  }
  // Another vendor's voice a user could take for one of ours.
  out.push_back({"org.example.voices.tovin", "Tovin", "en-US", 1, 1});
  return out;
}

PlatformSynthesizer::PlatformSynthesizer(std::function<void()> didFinish) : didFinish_(std::move(didFinish)) {}

PlatformSynthesizer::~PlatformSynthesizer() {
  stopSpeaking();
  // The thread uses this object and reads the module's events, so it has to end before QUIT is
  // sent and the members go.
  if (delivery_.joinable()) delivery_.join();
  if (module_) module_->command("QUIT", 5);
}

void PlatformSynthesizer::write(const PlatformUtterance& utterance, BufferCallback callback) {
  if (delivery_.joinable()) delivery_.join();
  // Cleared after the join, so that a stopped utterance still sees true and sends no finish
  // notification.
  stopping_ = false;
  delivery_ = std::thread(&PlatformSynthesizer::deliver, this, utterance, std::move(callback));
}

void PlatformSynthesizer::stopSpeaking() {
  // Set before taking the lock, which deliver may hold through a module start and the SPEAK reply.
  stopping_ = true;
  std::lock_guard<std::mutex> lock(lock_);
  if (module_) module_->send("STOP");
}

void PlatformSynthesizer::deliver(PlatformUtterance u, BufferCallback callback) {
  {
    std::lock_guard<std::mutex> lock(lock_);
    if (!module_) module_ = startModule();
    if (!module_) return;
    // An utterance rate of 0.5 maps to 0 and 0.25 to -50; a pitch multiplier of 1.5 maps to 50.
    const double rate = std::clamp(200.0 * u.rate - 100.0, -100.0, 100.0);
    const double pitch = std::clamp(100.0 * (u.pitchMultiplier - 1.0), -100.0, 100.0);
    const std::string set = "rate=" + std::to_string(std::lround(rate)) + "\npitch=" +
                            std::to_string(std::lround(pitch)) + "\npitch_range=0\nvolume=0\nsynthesis_voice=" +
                            slugOf(u.voiceIdentifier) + "\nlanguage=NULL";
    auto r = module_->commandWithBody("SET", set, kReplySeconds);
    if (r && r->code == 203) r = module_->commandWithBody("SPEAK", u.ssml, kReplySeconds);
    // A refusal ends the delivery with neither an end buffer nor a notification, so a caller needs
    // a timeout of its own.
    if (!r || r->code != 200) {
      platform::log_error("platform synthesizer: the speech module refused the utterance");
      return;
    }
  }
  while (auto m = module_->next(60)) {
    if (m->code == 705) {
      PlatformBuffer b;
      b.sampleRate = static_cast<double>(m->sampleRate());
      b.samples = std::move(m->samples);
      // An empty buffer means the end to the callback, so an audio event without samples must not
      // be passed on.
      if (!b.samples.empty()) callback(b);
    } else if (m->code == 702) {
      PlatformBuffer end;
      end.sampleRate = 0;
      callback(end);
      if (!stopping_ && didFinish_) didFinish_();
      return;
    } else if (m->code == 703 || m->code == 704) {
      return;
    }
  }
}

}  // namespace parlandor
