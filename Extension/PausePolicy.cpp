// How far a producer may run ahead of its host, what a paused host may
// make the process hold, and the monitor that notices pauses and takes an
// engine thread back from the longest-paused utterance when new speech
// needs one. Locks are never nested except that a stream's mutex may hold
// the leaf lock of the held-audio counters.
#include <memory>
#include <vector>

#include "Extension/EngineThread.h"
#include "Extension/PCMStream.h"
#include "Platform/clock.h"
#include "Platform/log.h"
#include "Platform/threads.h"
#include "Shared/VoiceCatalog.h"

namespace parlandor {
namespace {

std::mutex& heldLock() {
  static std::mutex m;
  return m;
}
// Samples and seconds are kept apart because streams may run at different rates; both are guarded
// by heldLock.
int64_t g_held = 0;
double g_heldSec = 0;

std::mutex& registryLock() {
  static std::mutex m;
  return m;
}
std::vector<std::weak_ptr<PCMStream>>& registry() {
  static auto* r = new std::vector<std::weak_ptr<PCMStream>>;
  return *r;
}
// Both flags belong to registryLock. Scheduled means a tick is queued or running; kicked means one
// was asked for since the latest tick began.
bool g_monitorKicked = false;
bool g_monitorScheduled = false;

platform::SerialQueue& monitorQueue() {
  static auto* q = new platform::SerialQueue(bundleIdentifier() + ".pause-monitor");
  return *q;
}

// Held through a complete choice, so two callers cannot each pick an utterance for the same
// waiting job.
std::mutex& yieldLock() {
  static std::mutex m;
  return m;
}

double now() { return platform::clock().now(); }

void dropGone() {
  auto& r = registry();
  std::erase_if(r, [](const std::weak_ptr<PCMStream>& w) { return w.expired(); });
}

}  // namespace

void PCMStream::addHeld(int64_t n, double rate) {
  if (n == 0) return;
  std::lock_guard<std::mutex> lock(heldLock());
  g_held += n;
  g_heldSec += static_cast<double>(n) / rate;
  // Adding and removing fractions leaves rounding residue, so an empty total resets the seconds to
  // zero.
  if (g_heldSec < 0 || g_held == 0) g_heldSec = 0;
}

int64_t PCMStream::held() {
  std::lock_guard<std::mutex> lock(heldLock());
  return g_held;
}

double PCMStream::heldSec() {
  std::lock_guard<std::mutex> lock(heldLock());
  return g_heldSec;
}

void PCMStream::registerStream(const std::shared_ptr<PCMStream>& stream) {
  std::lock_guard<std::mutex> lock(registryLock());
  dropGone();
  registry().push_back(stream);
}

std::vector<std::shared_ptr<PCMStream>> PCMStream::liveStreams() {
  std::lock_guard<std::mutex> lock(registryLock());
  std::vector<std::shared_ptr<PCMStream>> out;
  for (auto& w : registry())
    if (auto s = w.lock()) out.push_back(std::move(s));
  return out;
}

std::string PCMStream::startText(double since) {
  const bool making = producing_ == gen_ && !finished_;
  return "pause started: no pull for " + platform::fixed(since, 1) + "s, " + platform::fixed(secondsHeld(), 1) +
         "s unread, engine " + (making ? "still making the utterance" : "done with it");
}

// Called with mutex_ held, and returns with it held; the wait gives it up meanwhile, so the
// generation is checked again afterwards. True means the caller may write its block now; the
// limits are tested before the write, so a block may overshoot them.
bool PCMStream::waitForRoom(uint64_t gen, std::unique_lock<std::mutex>& lock) {
  if (gen != gen_) return false;
  for (;;) {
    if (finished_) return false;
    const double since = now() - lastPull_;
    if (yieldGen_ == gen) {
      noteText("pause gave up making the rest after " + platform::fixed(since, 1) +
               "s: every engine thread was busy, it gave its own up for new speech (" +
               platform::fixed(secondsHeld(), 1) + "s held)");
      return false;
    }
    // A host that keeps pulling holds the producer to this limit; the larger ceilings open after
    // two seconds without a pull.
    if (queued_ <= runAhead_) return true;
    if (since >= 2) {
      if (!pauseNoted_) {
        pauseNoted_ = true;
        noteText(startText(since));
      }
      // At 22,050 Hz the utterance ceiling is 300 seconds, and the process ceiling equals two such
      // utterances.
      if (queued_ < kUtteranceCeiling && held() < kProcessCeiling) {
        if (!aheadNoted_) {
          aheadNoted_ = true;
          noteText("pause: making the rest of the utterance into memory (" + platform::fixed(secondsHeld(), 0) +
                   "s ahead, ceiling " + platform::fixed(static_cast<double>(kUtteranceCeiling) / sampleRate_, 0) +
                   "s)");
        }
        return true;
      }
      if (!ceilingNoted_) {
        ceilingNoted_ = true;
        noteText("pause: memory ceiling reached (" + platform::fixed(secondsHeld(), 1) + "s held here, " +
                 platform::fixed(heldSec(), 1) + "s in all); waiting for playback");
      }
      if (since >= 600) {
        noteText("pause gave up making the rest after " + platform::fixed(since, 1) + "s at the memory ceiling (" +
                 platform::fixed(secondsHeld(), 1) + "s held)");
        return false;
      }
    }
    // The wait is cut into quarter seconds because the two-second and 600-second limits pass by
    // time alone, with nobody to notify.
    platform::clock().waitUntil(cond_, lock, now() + 0.25);
    if (gen_ != gen) return false;
  }
}

void PCMStream::kickMonitor() {
  std::lock_guard<std::mutex> lock(registryLock());
  g_monitorKicked = true;
  const bool was = g_monitorScheduled;
  g_monitorScheduled = true;
  if (!was) monitorQueue().asyncAfter(0.5, &PCMStream::monitorTick);
}

// True asks for another tick. Once a pause is noted there is nothing more to watch for, and read
// kicks the monitor when the host resumes.
bool PCMStream::watch() {
  std::lock_guard<std::mutex> lock(mutex_);
  const double since = now() - lastPull_;
  if (!playing_) return false;
  if (!pauseNoted_ && since >= 2) {
    pauseNoted_ = true;
    noteText(startText(since));
    return false;
  }
  return !pauseNoted_;
}

void PCMStream::monitorTick() {
  {
    std::lock_guard<std::mutex> lock(registryLock());
    // Cleared before the streams are looked at, so that a kick during the pass is still seen at
    // the end.
    g_monitorKicked = false;
    dropGone();
  }
  bool active = false;
  for (auto& s : liveStreams())
    if (s->watch()) active = true;
  double interval = 0.5;
  const EngineThread::Load load = EngineThread::shared().load();
  if (load.threads >= EngineThread::kMaxThreads && load.queued > load.waiting + load.starting) {
    // New speech waits for a thread.
    yieldLongestPaused();
    active = true;
    interval = 0.1;
  }
  std::lock_guard<std::mutex> lock(registryLock());
  // Decided under the same lock kickMonitor takes, so a kick either is seen here or finds the
  // scheduled flag down and queues a tick itself.
  const bool kicked = g_monitorKicked;
  g_monitorScheduled = active || kicked;
  if (g_monitorScheduled) monitorQueue().asyncAfter(interval, &PCMStream::monitorTick);
}

void PCMStream::yieldLongestPaused() {
  std::lock_guard<std::mutex> guard(yieldLock());
  const EngineThread::Load load = EngineThread::shared().load();
  if (load.threads < EngineThread::kMaxThreads) return;
  // Only speech that waits takes a thread: a yielded utterance loses the
  // rest of its audio, so four busy threads with none waiting are left be.
  const int64_t want = load.queued - load.waiting - load.starting;
  // With 3 jobs queued, 1 thread waiting and none starting, want is 2.
  if (want <= 0) return;
  const double t = now();
  int64_t yielded = 0;
  std::shared_ptr<PCMStream> candidate;
  uint64_t candidateGen = 0;
  double candidateSince = 0;
  for (auto& s : liveStreams()) {
    std::lock_guard<std::mutex> lock(s->mutex_);
    if (s->producing_ == 0) continue;
    // Already asked and still producing: it counts against want, so that a later tick does not
    // take more threads than needed.
    if (s->producing_ == s->yieldGen_) {
      ++yielded;
    } else if (s->producing_ == s->gen_ && !s->finished_) {
      const double since = t - s->lastPull_;
      // Ties keep the earlier stream.
      if (since >= 1 && (!candidate || since > candidateSince)) {
        candidate = s;
        candidateGen = s->gen_;
        candidateSince = since;
      }
    }
  }
  // At most one utterance is asked per call. Its mutex was released after the choice, so the
  // generation may have been finished or replaced and is checked again under the lock.
  if (yielded < want && candidate) {
    std::lock_guard<std::mutex> lock(candidate->mutex_);
    if (candidate->gen_ == candidateGen && candidate->producing_ == candidateGen && !candidate->finished_) {
      candidate->yieldGen_ = candidateGen;
      candidate->cond_.notify_all();
    }
  }
}

}  // namespace parlandor
