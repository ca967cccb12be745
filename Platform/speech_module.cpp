/*
 * Starts a child process with pipes on its stdin and stdout, writes commands to it and gathers its
 * numbered reply lines into messages. Output passes through LineReader, which cuts the byte stream
 * into lines under a deadline, and then through SpeechModuleClient::next, which groups lines by
 * code until one has a space after the number. A command with a body takes two such rounds, one
 * before the body and one after it. The client owns both pipe ends and the child, so destroying it
 * closes the pipes and collects the process.
 */
#include "Platform/speech_module.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

namespace parlandor::platform {
namespace {

double monotonic() { return LineReader::monotonic(); }

// The minimum of four characters is what lets next() index l[3] and take substr(4); "200 " passes
// and gives an empty text.
bool isCode(const std::string& l) {
  return l.size() >= 4 && std::isdigit(static_cast<unsigned char>(l[0])) &&
         std::isdigit(static_cast<unsigned char>(l[1])) && std::isdigit(static_cast<unsigned char>(l[2])) &&
         (l[3] == '-' || l[3] == ' ');
}

}  // namespace

// Gives 0 when the header has no such key or its value does not start with a number.
int64_t ModuleMessage::sampleRate() const {
  auto it = audioKeys.find("sample_rate");
  return it == audioKeys.end() ? 0 : std::strtoll(it->second.c_str(), nullptr, 10);
}

std::string escapeAudioBytes(const void* data, size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  std::string out;
  out.reserve(size + size / 64 + 16);
  for (size_t i = 0; i < size; ++i) {
    // An escaped LF (0x0A) becomes 0x7D 0x2A, so the audio can travel inside a line that ends at
    // the first LF.
    if (p[i] == '\n' || p[i] == 0x7D) {
      out.push_back(static_cast<char>(0x7D));
      out.push_back(static_cast<char>(p[i] ^ 0x20));
    } else {
      out.push_back(static_cast<char>(p[i]));
    }
  }
  return out;
}

std::string unescapeAudioBytes(const std::string& escaped) {
  std::string out;
  out.reserve(escaped.size());
  for (size_t i = 0; i < escaped.size(); ++i) {
    // A lone 0x7D as the last byte has nothing to unescape and is kept as it is.
    if (static_cast<unsigned char>(escaped[i]) == 0x7D && i + 1 < escaped.size())
      out.push_back(static_cast<char>(escaped[++i] ^ 0x20));
    else
      out.push_back(escaped[i]);
  }
  return out;
}

std::string dotStuffed(const std::string& body) {
  std::string out;
  size_t start = 0;
  while (start <= body.size()) {
    size_t end = body.find('\n', start);
    if (end == std::string::npos) end = body.size();
    const std::string l = body.substr(start, end - start);
    // Without the extra dot, a body line of one dot would end the body early. "hi\n.." becomes
    // "hi\n...\n.\n".
    if (!l.empty() && l.find_first_not_of('.') == std::string::npos) out += '.';
    out += l + "\n";
    start = end + 1;
  }
  return out + ".\n";
}

std::unique_ptr<SpeechModuleClient> SpeechModuleClient::spawn(const std::string& path,
                                                              const std::vector<std::string>& args,
                                                              const std::string& stderrPath, std::string* error) {
  int toModule[2], fromModule[2];
  if (pipe2(toModule, O_CLOEXEC) != 0) {
    if (error) *error = std::strerror(errno);
    return nullptr;
  }
  if (pipe2(fromModule, O_CLOEXEC) != 0) {
    if (error) *error = std::strerror(errno);
    close(toModule[0]);
    close(toModule[1]);
    return nullptr;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The pipes are close-on-exec, but the copies dup2 makes on 0 and 1 are not, so the module keeps
  // just these two.
  posix_spawn_file_actions_adddup2(&actions, toModule[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromModule[1], 1);
  if (!stderrPath.empty())
    posix_spawn_file_actions_addopen(&actions, 2, stderrPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn returns its error number, so the message is built from rc and not from errno.
  const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop the module's ends: while it held the write end of fromModule, reading
  // would never meet the end of the output.
  close(toModule[0]);
  close(fromModule[1]);
  if (rc != 0) {
    if (error) *error = path + ": " + std::strerror(rc);
    close(toModule[1]);
    close(fromModule[0]);
    return nullptr;
  }
  // A module that died must not kill its server with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  return std::unique_ptr<SpeechModuleClient>(new SpeechModuleClient(pid, toModule[1], fromModule[0]));
}

SpeechModuleClient::~SpeechModuleClient() {
  closeInput();
  if (wait(3.0) == -1) {
    // The second wait collects the killed child, so that it does not stay a zombie.
    kill(pid_, SIGKILL);
    wait(5.0);
  }
  if (out_ >= 0) close(out_);
}

bool SpeechModuleClient::sendRaw(const std::string& bytes) {
  size_t done = 0;
  // A pipe may take part of the bytes, so the loop goes on from done.
  while (in_ >= 0 && done < bytes.size()) {
    const ssize_t n = write(in_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return in_ >= 0;
}

bool SpeechModuleClient::send(const std::string& line) { return sendRaw(line + "\n"); }

void SpeechModuleClient::closeInput() {
  if (in_ >= 0) close(in_);
  in_ = -1;
}

void SpeechModuleClient::closeOutput() {
  if (out_ >= 0) close(out_);
  out_ = -1;
  // The reader still holds the old descriptor number; marking it ended keeps it from polling that
  // number again. Whole lines already buffered can still be returned.
  reader_.end();
}

double LineReader::monotonic() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::optional<std::string> LineReader::next(double deadline, const std::function<bool()>& giveUp) {
  for (;;) {
    // Each byte is looked at once and moved at most once, however long a
    // line grows or however many short ones one read brings.
    const size_t lf = buffer_.find('\n', scanned_);
    if (lf != std::string::npos) {
      const size_t n = lf - start_;
      lastCut_ = cut_.has_value() || n > maxLine_;
      std::string l = cut_ ? std::move(*cut_) : buffer_.substr(start_, std::min(n, maxLine_));
      cut_.reset();
      start_ = scanned_ = lf + 1;
      return l;
    }
    if (cut_) {
      buffer_.clear();
    } else if (buffer_.size() - start_ > maxLine_) {
      // With a limit of 4, "abcdef" without its LF leaves "abcd" in cut_; when "gh\n" follows,
      // "abcd" is returned and lastCut_ is true.
      cut_ = buffer_.substr(start_, maxLine_);
      buffer_.clear();
    } else {
      buffer_.erase(0, start_);
    }
    start_ = 0;
    scanned_ = buffer_.size();
    if (ended_ || (giveUp && giveUp())) return std::nullopt;
    const double left = deadline - monotonic();
    if (left <= 0) return std::nullopt;
    pollfd p{fd_, POLLIN, 0};
    // Slices of at most about 200 ms let giveUp be asked again; the added millisecond keeps a tiny
    // remainder from becoming a zero timeout that spins.
    const int r = poll(&p, 1, static_cast<int>(std::min(left, 0.2) * 1000) + 1);
    if (r <= 0) continue;  // EINTR or a slice without input
    char chunk[65536];
    const ssize_t n = read(fd_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ended_ = true;
      continue;
    }
    buffer_.append(chunk, static_cast<size_t>(n));
  }
}

std::optional<ModuleMessage> SpeechModuleClient::next(double seconds) {
  const double deadline = monotonic() + seconds;
  ModuleMessage m;
  for (;;) {
    auto l = reader_.next(deadline);
    if (!l) return std::nullopt;
    if (!isCode(*l)) continue;  // not the protocol; a test sees it by the missing reply
    const int code = std::atoi(l->substr(0, 3).c_str());
    std::string text = l->substr(4);
    // A line with another code starts a new message, and what was gathered under the old code is
    // dropped.
    if (m.code != 0 && code != m.code) m = ModuleMessage{};
    m.code = code;
    if ((*l)[3] == ' ') {
      m.last = text;
      return m;
    }
    // The samples follow "AUDIO" and a NUL byte, hence the offset of 6. They are copied in the
    // machine's byte order, and an odd last byte is left out.
    if (code == 705 && text.compare(0, 5, "AUDIO") == 0 && text.size() > 5 && text[5] == '\0') {
      const std::string bytes = unescapeAudioBytes(text.substr(6));
      m.samples.resize(bytes.size() / 2);
      std::memcpy(m.samples.data(), bytes.data(), m.samples.size() * 2);
      continue;
    }
    if (code == 705) {
      const size_t eq = text.find('=');
      if (eq != std::string::npos) m.audioKeys[text.substr(0, eq)] = text.substr(eq + 1);
    }
    m.lines.push_back(std::move(text));
  }
}

std::optional<ModuleMessage> SpeechModuleClient::command(const std::string& l, double seconds) {
  if (!send(l)) return std::nullopt;
  return next(seconds);
}

std::optional<ModuleMessage> SpeechModuleClient::commandWithBody(const std::string& l, const std::string& body,
                                                                 double seconds) {
  auto first = command(l, seconds);
  // Only these three codes lead to sending the body; any other first reply is handed back as the
  // result.
  if (!first || (first->code != 202 && first->code != 203 && first->code != 207)) return first;
  std::string framed = body;
  if (l == "SET" || l == "AUDIO" || l == "LOGLEVEL") {
    framed = body + ".\n";  // settings are key=value lines, never dots
    // "a=1" is sent as "a=1\n.\n", while an empty body is just ".\n".
    if (!body.empty() && body.back() != '\n') framed = body + "\n.\n";
  } else {
    framed = dotStuffed(body);
  }
  if (!sendRaw(framed)) return std::nullopt;
  return next(seconds);
}

int SpeechModuleClient::wait(double seconds) {
  const double deadline = monotonic() + seconds;
  // Once the child is reaped its status is kept, so later calls return the same result without
  // calling waitpid again. With 0 seconds it still checks once.
  while (!reaped_) {
    const pid_t r = waitpid(pid_, &status_, WNOHANG);
    if (r == pid_) {
      reaped_ = true;
      break;
    }
    if (r < 0 && errno != EINTR) return -1;
    if (monotonic() >= deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (WIFEXITED(status_)) return WEXITSTATUS(status_);
  return -2;
}

}  // namespace parlandor::platform
