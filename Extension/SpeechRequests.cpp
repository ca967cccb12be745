// A speech request becomes a rate, a voice setting, engine switches, SSML
// segments and one job on the engine's threads; a new stream generation
// drops whatever an older request still had queued.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "Extension/EngineThread.h"
#include "Extension/ParlandorVoicesProvider.h"
#include "Extension/StatusLog.h"
#include "Platform/clock.h"
#include "Platform/icu_regex.h"
#include "Shared/ParlandorEngine.h"
#include "Shared/PronunciationDictionary.h"
#include "Shared/SSML.h"
#include "Shared/SpeechRate.h"
#include "Shared/UnicodeText.h"
#include "Shared/VoiceSettingsStore.h"

namespace parlandor {
namespace {

// A rate fraction read from a request's SSML and the platform::clock() reading when it arrived. An
// entry's age is the difference of two readings, so every time passed in must come from that same
// clock.
struct Remembered {
  double fraction;
  double at;
};

// Guards both memories below, which are written together, so a request on another thread cannot
// see one updated without the other.
std::mutex g_rateLock;
// Keyed by voice slug. Entries are overwritten but not erased; an old one stays in the map and is
// passed over by the age test.
std::map<std::string, Remembered> g_lastFractionByVoice;
std::optional<Remembered> g_lastFractionAny;

constexpr double kRateMemorySeconds = 3;
constexpr double kFirstAudioWait = 0.3;

std::string d(int64_t v) { return std::to_string(v); }

// A damaged settings file is logged by the store as it is read; values of
// the wrong type, which read as defaults, are logged here once each time
// they change, so the user learns why a setting is not obeyed.
void noteSettingsProblem(const VoiceSettingsStore& store) {
  static std::mutex lock;
  static std::optional<std::string> last;
  const auto problem = store.typeProblem();
  std::lock_guard<std::mutex> guard(lock);
  // A problem that goes away stores an empty value here, so the same problem coming back later is
  // logged again, while repeats in between stay silent.
  if (problem == last) return;
  last = problem;
  if (problem) StatusLog::logger().error(*problem);
}

// Starts with its own space, so it can be joined straight after the rc field and leaves no gap
// when there is no error.
std::string engineErrorText() {
  const auto e = ParlandorEngine::shared().lastError();
  return e ? " engineErr=" + d(e->first) + " stage=" + d(e->second) : std::string();
}

}  // namespace

double ParlandorVoicesProvider::speedFactor(double fraction) { return SpeechRate::factor(fraction); }

// The request's own rate wins, then the last rate this voice was given, then the last rate of any
// voice, each memory lasting three seconds inclusive. If a voice asks for 0.7 at 100, a request
// for it without a rate gets 0.7 at 103; at 104 it falls to 0.5, unless another voice was given a
// rate since 101.
ParlandorVoicesProvider::RateChoice ParlandorVoicesProvider::rateFraction(const std::string& ssml,
                                                                          const std::string& voiceSlug, double now) {
  // The rate comes from a prosody tag's own rate attribute, never from the
  // request's text: "rate='300%'" said in a sentence, a comment or another
  // attribute's value must not change how fast every later request speaks.
  const std::optional<double> asked = SSML::rateFraction(ssml);
  std::lock_guard<std::mutex> lock(g_rateLock);
  if (asked) {
    g_lastFractionByVoice[voiceSlug] = {*asked, now};
    g_lastFractionAny = Remembered{*asked, now};
    return {*asked, "ssml"};
  }
  const auto byVoice = g_lastFractionByVoice.find(voiceSlug);
  // Using a remembered rate does not renew its time, so a run of requests without a rate falls
  // back to the default three seconds after the last explicit one.
  if (byVoice != g_lastFractionByVoice.end() && now - byVoice->second.at <= kRateMemorySeconds)
    return {byVoice->second.fraction, "voiceMemory"};
  if (g_lastFractionAny && now - g_lastFractionAny->at <= kRateMemorySeconds)
    return {g_lastFractionAny->fraction, "anyMemory"};
  return {0.5, "default"};
}

// Prepares everything on the caller's thread, opens a new stream generation, queues one engine job
// and then waits briefly for its first audio. The order matters: the job needs the generation
// number, and the wait needs a job that can produce audio.
void ParlandorVoicesProvider::synthesizeSpeechRequest(const provider::SpeechRequest& speechRequest) {
  const std::string& ssml = speechRequest.ssmlRepresentation;
  const ParlandorVoiceDef voice = VoiceCatalog::def(speechRequest.voiceIdentifier);
  const RateChoice rate = rateFraction(ssml, voice.slug, platform::clock().now());
  const int64_t hz = syncRateToSetting("request");
  VoiceSettingsStore& store = VoiceSettingsStore::shared();
  noteSettingsProblem(store);
  VoiceSettings settings;
  if (auto custom = store.customSettings(voice)) {
    settings = *custom;
  } else {
    settings = ParlandorEngine::shared().presetSettings(voice);
    // The preset's own speed is replaced, whereas custom settings keep the speed the user chose.
    settings.speed = 50;
  }
  pv_request request{};
  request.voice = settings.cParams();
  // Only the rate is set for the request as a whole; pitch, range and volume belong to the single
  // segments.
  request.prosody = {speedFactor(rate.fraction), 0, 1, 1};
  request.sample_rate = static_cast<int32_t>(hz);

  // Shared and const, because the job reads the segments after this method may have returned, and
  // copying the closure then copies a pointer rather than the whole list.
  auto segments = std::make_shared<const std::vector<SSML::Segment>>(SSML::segments(ssml));
  std::string plain;
  for (const SSML::Segment& s : *segments) {
    // The space keeps words of neighbouring segments apart: "Hello" and "world" become "Hello
    // world", not one word. Nothing is put before the first text.
    if (!plain.empty()) plain += " ";
    plain += s.text;
  }
  plain = text::trimmed(plain, true);
  PronunciationDictionary::configureEngine(&voice.language, &plain, store);

  // This and the three strings below feed only the log and status lines; the engine is given
  // settings and request, so changing these values alters the reports and not the speech.
  const VoiceSettings effective = ParlandorEngine::effectiveSettings(request);
  const std::string shape = SSML::prosodyShape(ssml);
  const std::string skeleton = SSML::textSkeleton(*segments);
  const std::string segPitch = StatusLog::segmentPitchSummary(*segments, request);
  StatusLog::logger().notice("request voice=" + voice.slug + " segments=" + d(static_cast<int64_t>(segments->size())) +
                             " rateFraction=" + platform::fixed(rate.fraction, 2) + " rateSource=" + rate.source +
                             " hz=" + d(hz) + " told: " + effective.summary());
  StatusLog::logger().notice("prosody voice=" + voice.slug + " shape=" + shape + " segPitch=" + segPitch);

  // From here on the stream belongs to this generation. It must be opened before the job is
  // queued, since the job compares its number with the stream's and would otherwise skip itself.
  const uint64_t gen = stream_->begin(voice.slug, static_cast<double>(hz));
  // Taken before the job is queued, so the elapsed time reported later includes waiting for the
  // engine as well as synthesis.
  const double start = platform::clock().now();
  const std::string au = auSummary(hz);
  const SSML::BoundaryPauses boundaries = store.voiceOverPauses();
  // A local copy for the closure to capture: naming stream_ inside it would capture the provider's
  // pointer instead, and the job may outlive the provider.
  std::shared_ptr<PCMStream> stream = stream_;

  EngineThread::shared().async([=] {
    const PCMStream::State at = stream->state();
    const std::string engine = pv_engine_description() ? pv_engine_description() : "";
    // A different number means a newer request has begun; finished means this one was ended while
    // it waited. Returning here comes before setProducing, so there is nothing to clear.
    if (at.gen != gen || at.finished) {
      StatusLog::logger().notice("skipped voice=" + voice.slug + ": cancelled before the engine was free");
      StatusLog::appendStatus(StatusLog::timestamp() + " voice=" + voice.slug +
                              " skipped: cancelled before the engine was free " + au + " engine=" + engine);
      return;
    }
    stream->setProducing(gen);
    int64_t frames = 0;
    // The callbacks hold frames and gen by reference, so they may be used only until speak
    // returns. What the stream answers is handed back to the engine, which is how a running job
    // learns that its generation has ended.
    const int32_t rc = ParlandorEngine::shared().speak(
        *segments, voice, settings, request, boundaries,
        [&](const int16_t* samples, size_t count) {
          // Counted before the stream answers, so the total is what the engine delivered,
          // including a block the stream may refuse.
          frames += static_cast<int64_t>(count);
          return stream->append(gen, samples, count);
        },
        [&](long long ms) { return stream->appendSilence(gen, ms); },
        [&](const std::string& name) { return stream->mark(gen, name); });
    if (rc < 0) StatusLog::logger().error("synthesis failed voice=" + voice.slug);
    // A stopped job adds nothing: its generation is no longer current, or
    // it gave up under the pause policy with what it had made.
    if (rc != 1) stream->appendSilence(gen, 10);
    // Reached for every rc, failures included, so that the generation is closed even when no audio
    // was made.
    stream->finish(gen);
    const double elapsed = platform::clock().now() - start;
    const double footprint = StatusLog::footprintMB();
    StatusLog::logger().notice("done voice=" + voice.slug + " rc=" + d(rc) + " frames=" + d(frames) +
                               " elapsed=" + platform::fixed(elapsed, 3) + "s footprintMB=" +
                               platform::fixed(footprint, 1));
    const std::string dictionary = ParlandorEngine::shared().dictionarySummary();
    StatusLog::logger().notice("dictionary voice=" + voice.slug + " " + dictionary);
    StatusLog::appendStatus(StatusLog::timestamp() + " voice=" + voice.slug +
                            " segments=" + d(static_cast<int64_t>(segments->size())) + " rateSource=" + rate.source +
                            " hz=" + d(hz) + " " + au + " told: " + effective.summary() + " rc=" + d(rc) +
                            engineErrorText() + " frames=" + d(frames) + " elapsed=" + platform::fixed(elapsed, 3) +
                            "s footprintMB=" + platform::fixed(footprint, 1) + " engine=" + engine +
                            " shape=" + shape + " segPitch=" + segPitch + " skel=" + skeleton + " " + dictionary);
    // Pairs with setProducing above and comes last, so the generation still counts as producing
    // while its status line is put together.
    stream->clearProducing(gen);
  });

  // The deadline is absolute, on the same clock: called at 100, the wait ends by 100.3 even if the
  // engine is still busy with an older job.
  stream_->waitForFirstAudio(gen, platform::clock().now() + kFirstAudioWait);
}

// Only the stream is told. A queued job finds out from the state check at its start, a running one
// from what its callbacks return.
void ParlandorVoicesProvider::cancelSpeechRequest() { stream_->cancel(PCMStream::Ending::cancelled); }

}  // namespace parlandor
