// HTTP GETs for the community dictionaries, over libcurl.
//
// Only http and https are spoken, plain http only to a loopback address
// (the test double); redirects are followed over https only, at most 5;
// TLS peers are verified; no cookies, no netrc, no proxy for loopback.
// A transfer gives up after its own time-out (capped by the session's
// resource time-out) or after the session's idle time without progress.
// Bodies are capped: a JSON answer is kept in memory, a file streams to a
// mkstemp file in the destination folder.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace parlandor::platform {

// A failure below HTTP: the curl code and the group the user is told.
struct TransportError : std::runtime_error {
  enum class Group { notConnected, connectionLost, timedOut, other };
  int code;
  TransportError(int curlCode, const std::string& detail);
  Group group() const;
  // Ended by HttpSession::cancel.
  bool cancelled() const;
  // What went wrong and what the user can do, for a failure of the group
  // `other`: "the download was cut off before its end; try again".
  std::string advice() const;
};

struct HttpSessionConfig {
  double idleTimeout = 30;       // seconds without progress
  double resourceTimeout = 180;  // seconds for a whole transfer
  bool operator==(const HttpSessionConfig&) const = default;
};

struct HttpResponse {
  std::string body;
  long status = 0;  // 0 when the answer was not HTTP
  bool tooLarge = false;  // the body passed the cap and was cut off
};

struct HttpDownload {
  std::string file;  // the temporary file in the folder; empty when none is left
  long status = 0;
  bool tooLarge = false;  // passed the cap: the file is deleted
};

class HttpSession {
 public:
  explicit HttpSession(HttpSessionConfig config = {});
  const HttpSessionConfig& config() const { return config_; }
  // Ends the transfer in progress at once (within a second of a stalled
  // one), and every later one, with TransportError code 42 (aborted),
  // until allow(). Any thread.
  void cancel() const { cancelled_->store(true); }
  void allow() const { cancelled_->store(false); }
  // headers as "Name: value"; "Name:" removes one curl would add.
  // Throws TransportError.
  HttpResponse get(const std::string& url, const std::vector<std::string>& headers, double timeout,
                   int64_t maxBytes) const;
  HttpDownload download(const std::string& url, const std::vector<std::string>& headers, double timeout,
                        const std::string& folder, int64_t maxBytes) const;

 private:
  HttpSessionConfig config_;
  std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
};

// Whether a URL names a loopback host (127.0.0.0/8, ::1, localhost).
bool isLoopbackURL(const std::string& url);

}  // namespace parlandor::platform
