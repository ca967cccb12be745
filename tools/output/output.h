// Where a tool writes its audio. A file named as the output is written
// under a temporary name beside it and renamed over it only at the end, so
// a run that fails leaves a file that was there as it was. A name that is a
// device or a pipe is written as it stands: a file renamed over it would
// take the device's place, and the run would report audio written that
// went nowhere.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/files.h"

namespace pv_tools {

class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile() { discard(); }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Opens `path`, or standard output when it is empty; `mask` is the
  // process's umask, for the mode of a file made new. The reason it cannot,
  // or "".
  std::string open(const std::string& path, mode_t mask);
  // False once a write failed (error() tells why); every later one fails too.
  bool write(const void* data, size_t size);
  // Whether the start can be written again at the end (a regular file
  // written from its start), as a header whose sizes come last needs.
  bool seekable() const { return seekable_; }
  bool rewrite_start(const void* data, size_t size);
  // Written as it stands (a device, a pipe, standard output): what was
  // written before a failure is there already.
  bool in_place() const { return !file_; }
  // Closes the output and puts the file under its own name; on a failure
  // (then or before) removes what was written under the temporary name.
  bool finish();
  // Removes what a failed run wrote; a file that was there stays as it was.
  void discard();
  // errno of the first failure, 0 when none.
  int error() const { return error_; }

 private:
  // A file: written under a temporary name and renamed over its own at the
  // end. Otherwise the descriptor written as it stands.
  std::optional<parlandor::platform::AtomicFile> file_;
  int fd_ = -1;
  bool seekable_ = false;
  int error_ = 0;
};

// The 44-byte header of 16-bit mono PCM of `samples` at `rate`, or, when
// `streamed`, of audio of a length not known: both sizes 0xFFFFFFFF ("as
// long as it goes on"), the usual form for WAV on a pipe. Nothing when the
// sizes do not fit the header.
std::optional<std::vector<uint8_t>> wav_header(uint64_t samples, int64_t rate, bool streamed = false);

}  // namespace pv_tools
