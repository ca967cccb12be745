/*
 * Speaks text through pooled engine handles and turns segments into one ordered stream of audio
 * blocks, silences and marks. A handle is checked out for one piece of work and then checked in
 * for reuse, or closed when speaking fails; while it is out, no other thread can get it from the
 * pool. The mutex guards the idle list and the record of the last utterance, and is not held while
 * the engine speaks. The bridge calls back into two C functions, which find the caller's functions
 * through a Sink.
 */
#include "Shared/ParlandorEngine.h"

#include <algorithm>
#include <cmath>

namespace parlandor {
namespace {

// Travels through the bridge as the user pointer. It only borrows the two functions, so they must
// outlive the speak call it is passed to.
struct Sink {
  const ParlandorEngine::PCMBody* body;
  const std::function<bool(int32_t)>* mark = nullptr;
};

extern "C" int32_t onPCM(const int16_t* samples, int32_t count, void* user) {
  if (samples == nullptr || user == nullptr) return 1;
  const auto* sink = static_cast<Sink*>(user);
  // The sense flips here: the caller's true means go on, while the bridge expects 0 for that and 1
  // for stop. A negative count is passed on as an empty block.
  return (*sink->body)(samples, count < 0 ? 0 : static_cast<size_t>(count)) ? 0 : 1;
}

extern "C" int32_t onMarkReached(int32_t mark, void* user) {
  const auto* sink = static_cast<Sink*>(user);
  return sink != nullptr && sink->mark != nullptr && (*sink->mark)(mark) ? 0 : 1;
}

// NaN takes the lower limit.
double limited(double v, double lo, double hi) {
  if (!(v >= lo)) return lo;
  return v > hi ? hi : v;
}

VoiceSettings fromParams(const pv_voice_params& p) {
  return VoiceSettings{p.gender, p.head_size, p.pitch_baseline, p.pitch_fluctuation,
                       p.roughness, p.breathiness, p.speed, p.volume};
}

}  // namespace

ParlandorEngine& ParlandorEngine::shared() {
  static ParlandorEngine* engine = new ParlandorEngine;  // lives for the process
  return *engine;
}

pv_voice* ParlandorEngine::checkout(const ParlandorVoiceDef& voice) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Searches from the newest handle back, so the older ones stay at the front, where checkin
    // evicts.
    for (auto it = idle_.rbegin(); it != idle_.rend(); ++it) {
      if (it->first == voice.slug) {
        pv_voice* handle = it->second;
        // erase needs a forward iterator, and base() points one element past its reverse iterator;
        // stepping on first makes it point at the match itself.
        idle_.erase(std::next(it).base());
        return handle;
      }
    }
  }
  // Opened after the lock is released, so a slow open does not hold up other threads. The result
  // can be null, which callers must test.
  return pv_voice_open_lang(voice.preset, voice.language.spk);
}

void ParlandorEngine::checkin(const ParlandorVoiceDef& voice, pv_voice* handle) {
  std::lock_guard<std::mutex> guard(lock_);
  idle_.emplace_back(voice.slug, handle);
  // The limit covers all voices together: a fourth idle handle closes the oldest one, whichever
  // voice it belongs to.
  while (idle_.size() > maxIdle) {
    pv_voice_close(idle_.front().second);
    idle_.erase(idle_.begin());
  }
}

size_t ParlandorEngine::idleCount() {
  std::lock_guard<std::mutex> guard(lock_);
  return idle_.size();
}

VoiceSettings ParlandorEngine::presetSettings(const ParlandorVoiceDef& voice) {
  if (pv_voice* handle = checkout(voice)) {
    pv_voice_params values{};
    const int32_t rc = pv_voice_preset_params(handle, &values);
    checkin(voice, handle);
    if (rc == 0) return fromParams(values);
  }
  // Fixed values for when no handle could be opened or the engine did not report its preset; only
  // the gender follows the voice.
  return VoiceSettings{voice.female ? 1 : 0, 50, 65, 30, 0, 0, 50, 92};
}

VoiceSettings ParlandorEngine::effectiveSettings(const pv_request& request) {
  pv_voice_params out{};
  pv_apply_prosody(&request.voice, &request.prosody, &out);
  return fromParams(out);
}

pv_request ParlandorEngine::segmentRequest(const pv_request& request, const SSML::Prosody& prosody) {
  pv_request r = request;
  // Semitones add up, while range and volume multiply. A request at 8 with a segment at 6 gives
  // 14, limited to 12; ranges of 1.5 and 1.5 give 2.25, limited to 2.0. The rest of the request is
  // copied unchanged.
  r.prosody.pitch_st = limited(request.prosody.pitch_st + prosody.semitones, -12, 12);
  r.prosody.range = limited(request.prosody.range * prosody.range, 0.5, 2.0);
  r.prosody.volume = limited(request.prosody.volume * prosody.volume, 0.0, 1.0);
  return r;
}

// Must run before the handle is checked in or closed, since it reads the results from it. An error
// code of 0 clears the error of an earlier utterance.
void ParlandorEngine::record(pv_voice* handle) {
  pv_dict_report report{0, -1, -1, 0, 0};
  pv_voice_dict_report(handle, &report);
  int32_t code = 0, stage = 0;
  pv_voice_engine_error(handle, &code, &stage);
  std::lock_guard<std::mutex> guard(lock_);
  lastDictReport_ = report;
  if (code != 0)
    lastError_ = std::make_pair(code, stage);
  else
    lastError_.reset();
}

int32_t ParlandorEngine::speakOne(pv_voice* handle, const std::string& text, const pv_request& request,
                                  const PCMBody& body, const std::vector<int32_t>& markOffsets,
                                  const std::function<bool(int32_t)>& onMark) {
  Sink sink{&body, &onMark};
  // Without offsets the plain call is used and no mark callback is passed, so the empty default
  // onMark is never invoked.
  const int32_t rc =
      markOffsets.empty()
          ? pv_voice_speak(handle, text.c_str(), &request, &onPCM, &sink)
          : pv_voice_speak_marked(handle, text.c_str(), &request, markOffsets.data(),
                                  static_cast<int32_t>(markOffsets.size()), &onPCM, &onMarkReached, &sink);
  record(handle);
  return rc;
}

int32_t ParlandorEngine::speak(const std::vector<SSML::Segment>& segments, const ParlandorVoiceDef& voice,
                               const VoiceSettings& settings, const pv_request& request,
                               SSML::BoundaryPauses boundaries, const PCMBody& onPCMBody,
                               const SilenceBody& silences, const MarkBody& onMark) {
  const pv_voice_params params = settings.cParams();
  const double ratio = pv_effective_speed(&params, request.prosody.speed);
  // Holds a boundary pause until later audio or an inside mark arrives; paused counts the silence
  // already granted to this request.
  long long pending = 0;
  long long paused = 0;
  // false when the silence was stopped; what passes maxPauseMs is dropped.
  const auto pause = [&](long long ms) {
    // Cuts the last silence to what is left: with 214000 ms used, a request for 1000 gets 748.
    // Once nothing is left, the true below lets speech go on without the pause.
    ms = std::min(ms, maxPauseMs - paused);
    if (ms <= 0) return true;
    paused += ms;
    return silences(ms);
  };
  if (segments.empty()) return 0;
  bool anyFailed = false;
  // Reaches marks in order; false once onMark stops the utterance.
  auto reach = [&](const std::vector<const SSML::Mark*>& marks) {
    for (const SSML::Mark* m : marks)
      if (onMark && !onMark(m->name)) return false;
    return true;
  };
  for (const SSML::Segment& segment : segments) {
    // The segment's marks: before its text, inside it (placed by the
    // engine) and after it.
    std::vector<const SSML::Mark*> start, inside, end;
    std::vector<int32_t> offsets;
    for (const SSML::Mark& m : segment.marks) {
      // Tested first, so in a segment without text a mark at offset 0 counts as a start mark and
      // any other as an end mark.
      if (m.offset == 0) {
        start.push_back(&m);
      } else if (m.offset >= segment.text.size()) {
        end.push_back(&m);
      } else {
        inside.push_back(&m);
        offsets.push_back(static_cast<int32_t>(m.offset));
      }
    }
    // No audio begins here, so a pending pause stays pending for a later segment.
    if (segment.text.empty()) {
      if (!reach(start) || !reach(end)) return 1;
    } else {
      bool keepGoing = true;
      bool failed = false;
      if (pv_voice* handle = checkout(voice)) {
        // Where the segment's audio begins: the pause before it, then the
        // marks before its text.
        auto arrive = [&] {
          // Runs before each block and inside mark, but its work is done once: pending is zeroed
          // before the silence is played, and start is emptied after its marks are reached.
          if (pending > 0) {
            const long long ms = pending;
            pending = 0;
            if (!pause(ms)) return keepGoing = false;
          }
          const bool going = reach(start);
          start.clear();
          return keepGoing = going;
        };
        const PCMBody body = [&](const int16_t* samples, size_t count) {
          if (arrive() && onPCMBody(samples, count)) return true;
          keepGoing = false;
          return false;
        };
        size_t reported = 0;  // of the marks inside
        const std::function<bool(int32_t)> mark = [&](int32_t k) {
          if (!arrive()) return false;
          // Reports everything up to and including index k that has not gone yet. If the engine
          // announces 0 and then 2, the second call delivers marks 1 and 2; a repeated index
          // delivers nothing.
          for (; reported <= static_cast<size_t>(std::max(k, 0)) && reported < inside.size(); ++reported)
            if (onMark && !onMark(inside[reported]->name)) return keepGoing = false;
          return true;
        };
        const int32_t rc =
            speakOne(handle, segment.text, segmentRequest(request, segment.prosody), body, offsets, mark);
        // Marks a failed utterance did not reach come after what it said,
        // the ones before its text first.
        if (rc != 1 && keepGoing && !inside.empty()) mark(static_cast<int32_t>(inside.size()) - 1);
        if (rc < 0) {
          // A handle that failed is closed instead of going back to the pool, so the next checkout
          // cannot receive it.
          pv_voice_close(handle);
          failed = true;
        } else if (rc == 1) {
          // A stopped utterance leaves the engine in mid-text: prime the
          // handle before anyone else speaks with it.
          pv_voice_prime(handle);
          checkin(voice, handle);
          return 1;
        } else {
          checkin(voice, handle);
        }
      } else {
        failed = true;
        // Nothing placed them.
        if (!reach(start) || !reach(inside)) return 1;
        // Emptied so that the common code below does not report these marks a second time.
        start.clear();
      }
      // Catches a callback that said stop although the engine did not return 1, such as one
      // refusing a mark delivered after the utterance.
      if (!keepGoing) return 1;
      if (failed) anyFailed = true;
      // What the segment did not reach: its start marks when it made no
      // audio, and the marks after its text.
      if (!reach(start) || !reach(end)) return 1;
    }
    if (segment.pause.hasBreak) {
      // An explicit break is played right away, even after the last segment, unlike a boundary
      // pause, which waits for more speech.
      const long long ms = SSML::breakPauseMs(segment.pause, ratio);
      if (!pause(ms)) return 1;
    } else if (segment.pause.boundary != SSML::Boundary::none) {
      // A later boundary replaces a pause still pending; one still
      // pending at the end is dropped, so no utterance ends on one.
      pending = SSML::boundaryPauseMs(segment.pause.boundary, segment.text, ratio, boundaries);
    }
  }
  return anyFailed ? -1 : 0;
}

std::string ParlandorEngine::dictionarySummary() {
  pv_dict_report r;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Works on a copy, so the lock is not held during the bridge calls below.
    r = lastDictReport_;
  }
  if (r.in_force == 0) return "dict=off";
  return "dict=on main=" + std::to_string(r.main_rc) + " abbr=" + std::to_string(r.abbr_rc) +
         " rootAdded=" + std::to_string(r.root_added) + " rootTable=" + std::to_string(pv_dict_root_entries()) +
         " user=" + std::to_string(pv_dict_user_entries()) + " userAdded=" + std::to_string(r.user_added);
}

std::optional<std::pair<int32_t, int32_t>> ParlandorEngine::lastError() {
  std::lock_guard<std::mutex> guard(lock_);
  return lastError_;
}

std::optional<std::vector<int16_t>> ParlandorEngine::synthesize(const std::string& text,
                                                                const ParlandorVoiceDef& voice,
                                                                const pv_request& request) {
  pv_voice* handle = checkout(voice);
  if (handle == nullptr) return std::nullopt;
  std::vector<int16_t> samples;
  const PCMBody body = [&](const int16_t* s, size_t n) {
    samples.insert(samples.end(), s, s + n);
    return true;
  };
  // Passes no marks and uses the request as it is, without segment prosody. A result of 1 still
  // returns the samples gathered so far, after priming the handle for its next user.
  const int32_t rc = speakOne(handle, text, request, body);
  if (rc < 0) {
    pv_voice_close(handle);
    return std::nullopt;
  }
  if (rc == 1) pv_voice_prime(handle);
  checkin(voice, handle);
  return samples;
}

void ParlandorEngine::releaseIdle() {
  std::vector<std::pair<std::string, pv_voice*>> taken;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Empties the pool under the lock and closes the handles outside it. Handles checked out at
    // that moment are not touched and may return to the pool later.
    taken.swap(idle_);
  }
  for (auto& entry : taken) pv_voice_close(entry.second);
}

std::string ParlandorEngine::engineVoiceName(const ParlandorVoiceDef& voice) {
  pv_voice* handle = checkout(voice);
  if (handle == nullptr) return "";
  char buffer[64] = {};
  pv_voice_engine_name(handle, buffer, sizeof buffer);
  checkin(voice, handle);
  // Ends the text inside the buffer even if the bridge filled all 64 bytes.
  buffer[sizeof buffer - 1] = 0;
  return buffer;
}

}  // namespace parlandor
