// The audio between an engine job and the host's render calls: 16-bit
// samples in 65,536-sample anonymous mappings, read out as floats. Each
// utterance is a generation; a newer request or a cancel turns every
// older job's writes into refusals. The pause policy (how far a producer
// may run ahead of a host that stopped pulling, the ceilings of held
// audio, and the monitor that takes a thread back from a paused
// utterance) lives with it, in PausePolicy.cpp.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace parlandor {

class PCMStream : public std::enable_shared_from_this<PCMStream> {
 public:
  enum class Ending { cancelled, released };
  using Note = std::function<void(const std::string&)>;

  static constexpr int64_t kChunkSamples = 65536;
  static constexpr int64_t kUtteranceCeiling = 6615000;
  static constexpr int64_t kProcessCeiling = 13230000;

  // Made shared and registered, so the pause monitor can see it.
  static std::shared_ptr<PCMStream> make(double sampleRate, Note note);
  ~PCMStream();

  uint64_t begin(const std::string& label, std::optional<double> sampleRate);
  bool append(uint64_t gen, const int16_t* samples, size_t count);
  bool appendSilence(uint64_t gen, long long ms);
  // A mark of the current generation, placed after the audio appended
  // before it; false when the generation is no longer current.
  bool mark(uint64_t gen, std::string name);
  struct Marker {
    std::string name;
    int64_t offset;  // in the samples of the read, 0..count
  };
  struct ReadResult {
    int64_t count;
    bool done;
    // The marks the read reached: every one at or before its last sample,
    // and all that are left once the utterance is drained.
    std::vector<Marker> marks;
  };
  ReadResult read(float* dst, int64_t frames, double maxWait);
  void cancel(Ending ending);

  // For the job of a request.
  struct State {
    uint64_t gen;
    bool finished;
    int64_t queued;
  };
  State state();
  void setProducing(uint64_t gen);
  // Clears producing when it still names gen.
  void clearProducing(uint64_t gen);
  // Marks the generation finished when it is still current; wakes all.
  void finish(uint64_t gen);
  // Waits until a deadline while the generation is current, not finished
  // and nothing is queued.
  void waitForFirstAudio(uint64_t gen, double deadline);

  // Process-wide held audio.
  static int64_t held();
  static double heldSec();
  static void kickMonitor();
  static void yieldLongestPaused();
  // Fields a test may read.
  double sampleRate();
  int64_t runAhead();
  size_t chunkCount();
  int64_t queued();

 private:
  struct Chunk {
    int16_t* p;
    int64_t count;
  };

  PCMStream(double sampleRate, Note note);
  void noteText(const std::string& text);
  bool write(const int16_t* samples, int64_t n);
  int64_t copyOut(float* dst, int64_t n);
  void dropAll();
  std::optional<std::string> pauseEnding(const std::string& why);
  bool waitForRoom(uint64_t gen, std::unique_lock<std::mutex>& lock);
  std::string startText(double since);
  double secondsHeld() const;
  bool watch();

  static void addHeld(int64_t n, double rate);
  static void registerStream(const std::shared_ptr<PCMStream>& stream);
  static void monitorTick();
  static std::vector<std::shared_ptr<PCMStream>> liveStreams();

  std::mutex mutex_;
  std::condition_variable cond_;
  std::deque<Chunk> chunks_;
  int64_t headPos_ = 0;
  int64_t queued_ = 0;
  // The generation's samples written and read so far, and its marks by
  // the written total they follow.
  int64_t writtenTotal_ = 0;
  int64_t readTotal_ = 0;
  std::deque<std::pair<int64_t, std::string>> marks_;
  uint64_t gen_ = 0;
  bool finished_ = true;
  bool playing_ = false;
  double lastPull_;
  uint64_t producing_ = 0;
  uint64_t yieldGen_ = 0;
  std::string label_;
  bool pauseNoted_ = false, aheadNoted_ = false, ceilingNoted_ = false;
  double sampleRate_;
  int64_t runAhead_;
  Note note_;
};

}  // namespace parlandor
