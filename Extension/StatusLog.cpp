/*
 * Reports go to a logger at once and to a status file through one serial queue, which keeps lines
 * in order and file access off the speech threads. Each line opens, appends to and closes the file
 * by itself, under a mutex that also covers direct callers. Pause notes use both routes, and the
 * pitch summary only builds text for them.
 */
#include "Extension/StatusLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>

#include "Extension/PCMStream.h"
#include "Platform/process.h"
#include "Platform/threads.h"
#include "Shared/ParlandorEngine.h"
#include "Shared/VoiceCatalog.h"

namespace parlandor::StatusLog {
namespace {
constexpr long long kRotateBytes = 65536;

std::mutex& statusLock() {
  static std::mutex m;
  return m;
}

// Not destroyed at exit, as the queue's destructor would join its thread. Lines still waiting when
// the process ends are lost unless flush() ran first.
platform::SerialQueue& statusQueue() {
  static auto* q = new platform::SerialQueue(bundleIdentifier() + ".status");
  return *q;
}
}  // namespace

const platform::Logger& logger() {
  // Never destroyed: engine threads may still log while the process ends.
  static const auto* log = new platform::Logger(bundleIdentifier(), "Provider");
  return *log;
}

std::string path() {
  const auto folder = platform::extension_state_folder();
  return folder ? *folder + "/engine-status.txt" : std::string();
}

void appendStatus(const std::string& line) {
  statusQueue().async([line] { appendStatusNow(line); });
}

void appendStatusNow(const std::string& line) {
  std::lock_guard<std::mutex> lock(statusLock());
  const std::string file = path();
  if (file.empty()) return;
  const std::string data = line + "\n";
  struct stat st {};
  // The size is tested before the line is added, so a file of exactly 65536 bytes still takes one
  // more. The next call removes it, old lines included, and starts afresh.
  if (stat(file.c_str(), &st) == 0 && st.st_size > kRotateBytes) std::remove(file.c_str());
  // Every failure is ignored: logging never affects speech. The file is
  // the module's own (0600), and a link planted in its place is not
  // followed.
  const int fd = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  // Text and newline go out in one call, so with O_APPEND the line lands at the file's end as a
  // unit.
  ssize_t ignored = write(fd, data.data(), data.size());
  (void)ignored;
  close(fd);
}

void flush() {
  // The queue is first in, first out, so an empty job finishes after all earlier lines. Calling
  // this from the status queue would wait for itself.
  statusQueue().sync([] {});
}

std::string timestamp() { return platform::iso8601_now(); }

double footprintMB() {
  const int64_t bytes = platform::physical_footprint_bytes();
  return bytes < 0 ? -1.0 : static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void pauseNote(const std::string& text) {
  logger().notice(text);
  // Time and held audio are read here, at the moment of the note; the footprint is read later,
  // when the job runs.
  const std::string at = timestamp();
  const double held = PCMStream::heldSec();
  statusQueue().async([text, at, held] {
    appendStatusNow(at + " " + text + " heldS=" + platform::fixed(held, 1) +
                    " footprintMB=" + platform::fixed(footprintMB(), 1));
  });
}

// Each segment shows its semitones and the resulting pitch baseline, with range and volume only
// when they differ from 1: two semitones, a baseline of 56 and a range of 1.5 give "2.00>56
// r1.50". Segments after the twelfth become " ...".
std::string segmentPitchSummary(const std::vector<SSML::Segment>& segments, const pv_request& request) {
  std::string out = "[";
  const size_t shown = std::min<size_t>(segments.size(), 12);
  for (size_t i = 0; i < shown; ++i) {
    const SSML::Prosody& p = segments[i].prosody;
    const pv_request r = ParlandorEngine::segmentRequest(request, p);
    pv_voice_params effective{};
    pv_apply_prosody(&r.voice, &r.prosody, &effective);
    if (i > 0) out += " ";
    out += platform::fixed(p.semitones, 2) + ">" + std::to_string(effective.pitch_baseline);
    if (p.range != 1) out += " r" + platform::fixed(p.range, 2);
    if (p.volume != 1) out += " v" + platform::fixed(p.volume, 2);
  }
  if (segments.size() > 12) out += " ...";
  return out + "]";
}

}  // namespace parlandor::StatusLog
