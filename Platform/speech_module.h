// The server's side of the speech-dispatcher output-module protocol: runs a
// module binary over two pipes and reads its replies and events, each a
// group of "NNN-..." lines closed by "NNN ...". The module's tests and the
// settings page's platform synthesizer both speak to sd_parlandor with it.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace parlandor::platform {

struct ModuleMessage {
  int code = 0;
  std::vector<std::string> lines;  // the texts after "NNN-"
  std::string last;                // the text after "NNN "
  // An audio event (705): its header keys and the decoded samples.
  std::map<std::string, std::string> audioKeys;
  std::vector<int16_t> samples;
  int64_t sampleRate() const;
};

// Escaping of audio bytes in an audio event: LF and 0x7D become 0x7D and
// the byte with bit 5 flipped.
std::string escapeAudioBytes(const void* data, size_t size);
std::string unescapeAudioBytes(const std::string& escaped);
// A body line that holds only dots gets one more dot; ends with ".".
std::string dotStuffed(const std::string& body);

// Lines (without their LF) read from a file descriptor with poll. A line
// longer than `maxLine` bytes keeps its first `maxLine` bytes; the rest of
// it is read and dropped as it comes, so it is never held.
class LineReader {
 public:
  explicit LineReader(int fd, size_t maxLine = SIZE_MAX) : fd_(fd), maxLine_(maxLine) {}
  // The next line; nothing at the end of the input, at `deadline` (seconds
  // on the steady clock), or once `giveUp` says so (asked at least every
  // 200 ms).
  std::optional<std::string> next(double deadline, const std::function<bool()>& giveUp = {});
  // Whether the line next() gave last was cut to the limit.
  bool lastCut() const { return lastCut_; }
  bool ended() const { return ended_; }
  void end() { ended_ = true; }
  void setFd(int fd) { fd_ = fd; }
  static double monotonic();

 private:
  int fd_;
  size_t maxLine_;
  std::string buffer_;
  size_t start_ = 0;    // where the next line begins in buffer_
  size_t scanned_ = 0;  // buffer_ holds no LF from start_ up to here
  // Inside a line past the limit: its first maxLine_ bytes, kept until its LF.
  std::optional<std::string> cut_;
  bool lastCut_ = false;
  bool ended_ = false;
};

class SpeechModuleClient {
 public:
  // Starts `path` with `args` (argv[1...]); stderr stays the caller's, or
  // goes to `stderrPath` when it is not empty. Null and the reason when it
  // cannot be started.
  static std::unique_ptr<SpeechModuleClient> spawn(const std::string& path, const std::vector<std::string>& args,
                                                   const std::string& stderrPath, std::string* error);
  // Closes the module's input and waits for it a little, then kills it by
  // its pid.
  ~SpeechModuleClient();
  SpeechModuleClient(const SpeechModuleClient&) = delete;
  SpeechModuleClient& operator=(const SpeechModuleClient&) = delete;

  // One line (a LF is added); false once the module's input is closed.
  bool send(const std::string& line);
  bool sendRaw(const std::string& bytes);
  // The next reply or event, waiting at most `seconds`; nothing on time-out
  // or once the module's output ended.
  std::optional<ModuleMessage> next(double seconds);
  // Sends a command and returns the next message (its reply).
  std::optional<ModuleMessage> command(const std::string& line, double seconds);
  // Sends a command whose reply asks for a body (SET, AUDIO, SPEAK...), the
  // body, and returns the final reply; nothing when a reply is missing or
  // the first reply refuses.
  std::optional<ModuleMessage> commandWithBody(const std::string& line, const std::string& body, double seconds);

  void closeInput();
  // Stops reading the module's output, as a server that went away.
  void closeOutput();
  // The exit status once the module ended within `seconds`; -1 otherwise,
  // -2 when a signal ended it.
  int wait(double seconds);
  bool outputEnded() const { return reader_.ended(); }
  pid_t pid() const { return pid_; }

 private:
  SpeechModuleClient(pid_t pid, int in, int out) : pid_(pid), in_(in), out_(out), reader_(out) {}

  pid_t pid_;
  int in_;
  int out_;
  LineReader reader_;
  bool reaped_ = false;
  int status_ = 0;
};

}  // namespace parlandor::platform
