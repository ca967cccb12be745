/*
 * Buffers one utterance at a time between a producer that appends 16-bit samples and a host that
 * pulls floats. begin opens a generation and returns its number; the producer passes that number
 * with its appends and marks, which are refused once begin or cancel has moved gen_ on. finish
 * lets read drain what is queued before it reports done. mutex_ guards the state, cond_ wakes both
 * sides, and the queued samples are also counted in process-wide totals that must change in step
 * with queued_.
 */
#include "Extension/PCMStream.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>

#include "Platform/clock.h"
#include "Platform/log.h"

namespace parlandor {
namespace {
constexpr size_t kChunkBytes = PCMStream::kChunkSamples * sizeof(int16_t);
double now() { return platform::clock().now(); }
}  // namespace

std::shared_ptr<PCMStream> PCMStream::make(double sampleRate, Note note) {
  std::shared_ptr<PCMStream> stream(new PCMStream(sampleRate, std::move(note)));
  registerStream(stream);
  return stream;
}

// The run-ahead is twenty seconds of samples, 441,000 at 22,050 Hz. A new stream starts out
// finished, so appends are refused until begin.
PCMStream::PCMStream(double sampleRate, Note note)
    : lastPull_(now()),
      sampleRate_(sampleRate),
      runAhead_(static_cast<int64_t>(sampleRate * 20)),
      note_(std::move(note)) {}

PCMStream::~PCMStream() {
  for (Chunk& c : chunks_) munmap(c.p, kChunkBytes);
  addHeld(-queued_, sampleRate_);
}

// Callers hold mutex_, so note_ must not call back into the stream's locking methods.
void PCMStream::noteText(const std::string& text) {
  if (note_) note_("voice=" + label_ + " " + text);
}

double PCMStream::secondsHeld() const { return static_cast<double>(queued_) / sampleRate_; }

uint64_t PCMStream::begin(const std::string& label, std::optional<double> sampleRate) {
  uint64_t gen;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // The ending is worded before dropAll zeroes queued_ and noted before label_ changes, so it
    // reports the old utterance.
    const auto reason = pauseEnding("replaced by a new request");
    ++gen_;
    dropAll();
    if (reason) noteText(*reason);
    // The rate changes after dropAll, which must take the old samples off the held seconds at the
    // rate they were added with.
    if (sampleRate && *sampleRate > 0 && *sampleRate != sampleRate_) {
      sampleRate_ = *sampleRate;
      runAhead_ = static_cast<int64_t>(*sampleRate * 20);
    }
    finished_ = false;
    playing_ = true;
    lastPull_ = now();
    label_ = label;
    cond_.notify_all();
    gen = gen_;
  }
  kickMonitor();
  return gen;
}

bool PCMStream::append(uint64_t gen, const int16_t* samples, size_t count) {
  std::unique_lock<std::mutex> lock(mutex_);
  // Empty input writes nothing and does not wait; it just tells whether the generation still
  // accepts audio.
  if (samples == nullptr || count == 0) return gen == gen_ && !finished_;
  bool result = false;
  // Room is checked once for the entire block, so the queue can pass the limit by up to one
  // append.
  if (waitForRoom(gen, lock)) {
    result = write(samples, static_cast<int64_t>(count));
    cond_.notify_all();
  }
  return result;
}

bool PCMStream::appendSilence(uint64_t gen, long long ms) {
  std::unique_lock<std::mutex> lock(mutex_);
  const double want = static_cast<double>(ms) / 1000.0 * sampleRate_;
  if (!(want >= 1)) return gen == gen_ && !finished_;
  // A pause may add up thousands of breaks: it is written a chunk's worth
  // at a time, each through the pause policy, so that silence is held to
  // the same ceilings as speech.
  constexpr double kMaxSamples = 9.0e18;
  int64_t left = static_cast<int64_t>(std::min(want, kMaxSamples));
  while (left > 0) {
    if (!waitForRoom(gen, lock)) return false;
    // At 22,050 Hz a 3,000 ms break is 66,150 samples: one piece of 65,536 and one of 614.
    const int64_t piece = std::min(left, kChunkSamples);
    const bool wrote = write(nullptr, piece);
    cond_.notify_all();
    if (!wrote) return false;
    left -= piece;
  }
  return true;
}

// Needs mutex_ held and room already granted. When mmap fails, the samples copied so far stay
// queued and counted, and false is returned.
bool PCMStream::write(const int16_t* samples, int64_t n) {
  int64_t written = 0;
  bool mapped = true;
  while (written < n) {
    if (chunks_.empty() || chunks_.back().count == kChunkSamples) {
      void* p = mmap(nullptr, kChunkBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (p == MAP_FAILED) {
        mapped = false;
        break;
      }
      chunks_.push_back({static_cast<int16_t*>(p), 0});
    }
    Chunk& last = chunks_.back();
    // With 65,000 samples in the last chunk, 1,000 new ones split into 536 here and 464 in a fresh
    // mapping.
    const int64_t k = std::min(n - written, kChunkSamples - last.count);
    if (samples != nullptr)
      std::memcpy(last.p + last.count, samples + written, static_cast<size_t>(k) * sizeof(int16_t));
    else
      std::memset(last.p + last.count, 0, static_cast<size_t>(k) * sizeof(int16_t));
    last.count += k;
    written += k;
  }
  queued_ += written;
  writtenTotal_ += written;
  if (written != 0) addHeld(written, sampleRate_);
  return mapped;
}

bool PCMStream::mark(uint64_t gen, std::string name) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (gen != gen_ || finished_) return false;
  marks_.emplace_back(writtenTotal_, std::move(name));
  cond_.notify_all();
  return true;
}

PCMStream::ReadResult PCMStream::read(float* dst, int64_t frames, double maxWait) {
  bool resumed;
  ReadResult result{0, false, {}};
  {
    std::unique_lock<std::mutex> lock(mutex_);
    const double t = now();
    const double since = t - lastPull_;
    // Worked out before lastPull_ is refreshed, which would hide the gap.
    resumed = playing_ && since >= 2;
    if (resumed)
      noteText("pause ended: resumed after " + platform::fixed(since, 1) + "s (" + platform::fixed(secondsHeld(), 1) +
               "s unread)");
    lastPull_ = t;
    pauseNoted_ = aheadNoted_ = ceilingNoted_ = false;
    const double deadline = t + maxWait;
    // A partial block is held back until enough arrives, the producer finishes or maxWait runs
    // out.
    while (!finished_ && queued_ < frames) {
      if (!platform::clock().waitUntil(cond_, lock, deadline)) break;
    }
    int64_t count = std::min(frames, queued_);
    if (count >= 1) {
      count = copyOut(dst, count);
      cond_.notify_all();
    } else {
      count = 0;
    }
    result.count = count;
    result.done = finished_ && queued_ == 0;
    readTotal_ += count;
    while (!marks_.empty() && (result.done || marks_.front().first <= readTotal_)) {
      // If this read covers samples 600 to 1,000, a mark at 800 gets offset 200; a mark left over
      // at the end is clamped to count.
      const int64_t offset = std::clamp<int64_t>(marks_.front().first - (readTotal_ - count), 0, count);
      result.marks.push_back({std::move(marks_.front().second), offset});
      marks_.pop_front();
    }
    // Once done, the partly filled chunk that copyOut keeps is unmapped, and playing_ goes false
    // so the quiet that follows is not taken for a pause.
    if (result.done) {
      for (Chunk& c : chunks_) munmap(c.p, kChunkBytes);
      chunks_.clear();
      headPos_ = 0;
      playing_ = false;
    }
  }
  // A noted pause made watch stop asking for ticks, so resuming has to start the monitor again;
  // mutex_ is released first.
  if (resumed) kickMonitor();
  return result;
}

int64_t PCMStream::copyOut(float* dst, int64_t n) {
  int64_t copied = 0;
  while (copied < n && !chunks_.empty()) {
    Chunk& first = chunks_.front();
    const int64_t k = std::min(n - copied, first.count - headPos_);
    if (k < 1) break;
    constexpr float kScale = 1.0f / 32768.0f;
    for (int64_t i = 0; i < k; ++i) dst[copied + i] = static_cast<float>(first.p[headPos_ + i]) * kScale;
    copied += k;
    headPos_ += k;
    // A fully read last chunk that is not full stays: the producer may
    // still fill it.
    if (headPos_ == first.count && (first.count == kChunkSamples || chunks_.size() > 1)) {
      munmap(first.p, kChunkBytes);
      chunks_.pop_front();
      headPos_ = 0;
    }
  }
  queued_ -= copied;
  addHeld(-copied, sampleRate_);
  return copied;
}

// Moving gen_ on refuses the old job's writes, and finished_ with an empty queue makes a waiting
// read return done at once.
void PCMStream::cancel(Ending ending) {
  std::unique_lock<std::mutex> lock(mutex_);
  const auto reason = pauseEnding(ending == Ending::released ? "audio unit released" : "cancelled");
  ++gen_;
  dropAll();
  if (reason) noteText(*reason);
  finished_ = true;
  playing_ = false;
  cond_.notify_all();
}

void PCMStream::dropAll() {
  for (Chunk& c : chunks_) munmap(c.p, kChunkBytes);
  chunks_.clear();
  headPos_ = 0;
  writtenTotal_ = readTotal_ = 0;
  marks_.clear();
  addHeld(-queued_, sampleRate_);
  queued_ = 0;
  pauseNoted_ = aheadNoted_ = ceilingNoted_ = false;
}

std::optional<std::string> PCMStream::pauseEnding(const std::string& why) {
  const double since = now() - lastPull_;
  if (!playing_ || since < 2) return std::nullopt;
  return "pause ended: " + why + " after " + platform::fixed(since, 1) + "s (" + platform::fixed(secondsHeld(), 1) +
         "s of audio freed)";
}

PCMStream::State PCMStream::state() {
  std::lock_guard<std::mutex> lock(mutex_);
  return {gen_, finished_, queued_};
}

void PCMStream::setProducing(uint64_t gen) {
  std::lock_guard<std::mutex> lock(mutex_);
  producing_ = gen;
}

// Compared first, so a late job does not erase the number of a newer one.
void PCMStream::clearProducing(uint64_t gen) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (producing_ == gen) producing_ = 0;
}

// A stale number leaves the state alone. Queued audio stays readable, and read reports done once
// it is drained.
void PCMStream::finish(uint64_t gen) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (gen_ == gen) finished_ = true;
  cond_.notify_all();
}

void PCMStream::waitForFirstAudio(uint64_t gen, double deadline) {
  std::unique_lock<std::mutex> lock(mutex_);
  while (gen_ == gen && !finished_ && queued_ == 0) {
    if (!platform::clock().waitUntil(cond_, lock, deadline)) break;
  }
}

double PCMStream::sampleRate() {
  std::lock_guard<std::mutex> lock(mutex_);
  return sampleRate_;
}

int64_t PCMStream::runAhead() {
  std::lock_guard<std::mutex> lock(mutex_);
  return runAhead_;
}

size_t PCMStream::chunkCount() {
  std::lock_guard<std::mutex> lock(mutex_);
  return chunks_.size();
}

int64_t PCMStream::queued() {
  std::lock_guard<std::mutex> lock(mutex_);
  return queued_;
}

}  // namespace parlandor
