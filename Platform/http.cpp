/*
 * Runs blocking GETs through one function, perform, which sets up a fresh curl handle for each
 * transfer. get and download differ only in the Sink they hand it: a string or a file descriptor.
 * While curl runs, on_data fills the Sink and on_progress polls the session's cancel flag.
 * Afterwards the Sink tells the caller whether the cap was passed, and transport failures leave as
 * TransportError, whose group and advice turn the curl code into something to tell the user.
 */
#include "Platform/http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cmath>
#include <memory>
#include <mutex>
#include <system_error>

namespace parlandor::platform {
namespace {

// Every transfer comes through here, and call_once makes threads that arrive together wait until
// the one initialization is done.
void global_init() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Frees the handle and the header list on each way out of perform, throws included. Curl does not
// copy the list, so it has to live until the transfer is over.
struct Easy {
  CURL* h = curl_easy_init();
  curl_slist* headers = nullptr;
  ~Easy() {
    curl_slist_free_all(headers);
    if (h) curl_easy_cleanup(h);
  }
};

// What one transfer shares with its callbacks. Bytes go to memory when that is set, otherwise to
// fd, which the caller opens and closes.
struct Sink {
  const std::atomic<bool>* cancelled = nullptr;
  std::string* memory = nullptr;
  int fd = -1;
  int64_t written = 0;
  int64_t max = 0;
  bool tooLarge = false;
  bool failed = false;
};

size_t on_data(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const size_t n = size * count;
  // Tested before anything is stored, so written never passes max. With max 100 and 90 written, a
  // block of 10 is taken and a block of 11 is refused whole.
  if (sink->written + static_cast<int64_t>(n) > sink->max) {
    sink->tooLarge = true;
    return 0;  // ends the transfer
  }
  if (sink->memory) {
    sink->memory->append(data, n);
  } else {
    // write may take fewer bytes than it was given, so the rest is offered again from where it
    // stopped.
    for (size_t done = 0; done < n;) {
      const ssize_t w = ::write(sink->fd, data + done, n - done);
      if (w < 0) {
        sink->failed = true;
        return 0;
      }
      done += static_cast<size_t>(w);
    }
  }
  sink->written += static_cast<int64_t>(n);
  return n;
}

// Called by curl often, also while nothing arrives: a cancel ends the
// transfer there.
int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* sink = static_cast<Sink*>(user);
  return sink->cancelled != nullptr && sink->cancelled->load() ? 1 : 0;
}

long perform(const HttpSessionConfig& config, const std::string& url, const std::vector<std::string>& headers,
             double timeout, Sink& sink) {
  global_init();
  const bool loopback = isLoopbackURL(url);
  // rfind with position 0 is a prefix test. It is case-sensitive, so a scheme in capitals is
  // refused as well.
  if (url.rfind("https://", 0) != 0 && !(url.rfind("http://", 0) == 0 && loopback))
    throw TransportError(CURLE_UNSUPPORTED_PROTOCOL, "only https, or http to a loopback address: " + url);
  // A session that is already cancelled fails here, before any connection is opened.
  if (sink.cancelled != nullptr && sink.cancelled->load()) throw TransportError(CURLE_ABORTED_BY_CALLBACK, "cancelled");
  Easy e;
  if (!e.h) throw TransportError(CURLE_FAILED_INIT, "no curl handle");
  for (const auto& h : headers) e.headers = curl_slist_append(e.headers, h.c_str());
  const double total = std::min(timeout, config.resourceTimeout);
  curl_easy_setopt(e.h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e.h, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(e.h, CURLOPT_HTTPHEADER, e.headers);
  curl_easy_setopt(e.h, CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
  // Applies to a loopback start too: http is allowed for the first request but not for a redirect
  // from it.
  curl_easy_setopt(e.h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(e.h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e.h, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e.h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e.h, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e.h, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
  // Keeps curl from using signals, which do not mix with a program of several threads.
  curl_easy_setopt(e.h, CURLOPT_NOSIGNAL, 1L);
  // Rounded up because curl takes 0 as no limit: 0.0004 s becomes 1 ms, not 0.
  curl_easy_setopt(e.h, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(total * 1000)));
  curl_easy_setopt(e.h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::ceil(config.idleTimeout * 1000)));
  curl_easy_setopt(e.h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  // Together with the limit of 1 byte per second this is the idle time-out. It counts whole
  // seconds and 0 would turn it off, so 0.4 s becomes 1.
  curl_easy_setopt(e.h, CURLOPT_LOW_SPEED_TIME, std::max(1L, std::lround(config.idleTimeout)));
  if (loopback) curl_easy_setopt(e.h, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(e.h, CURLOPT_WRITEFUNCTION, on_data);
  curl_easy_setopt(e.h, CURLOPT_WRITEDATA, &sink);
  // Without this curl never calls on_progress, and a cancel would go unnoticed during the
  // transfer.
  curl_easy_setopt(e.h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(e.h, CURLOPT_XFERINFOFUNCTION, on_progress);
  curl_easy_setopt(e.h, CURLOPT_XFERINFODATA, &sink);
  char error[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(e.h, CURLOPT_ERRORBUFFER, error);
  const CURLcode rc = curl_easy_perform(e.h);
  long status = 0;
  curl_easy_getinfo(e.h, CURLINFO_RESPONSE_CODE, &status);
  // on_data refusing a block looks like a write error to curl. When the cap was the reason it is a
  // result, not a failure: the status is returned and the caller reads tooLarge.
  if (rc == CURLE_WRITE_ERROR && sink.tooLarge) return status;
  if (rc != CURLE_OK) throw TransportError(rc, error[0] ? error : curl_easy_strerror(rc));
  return status;
}

}  // namespace

TransportError::TransportError(int curlCode, const std::string& detail)
    : std::runtime_error("curl " + std::to_string(curlCode) + ": " + detail), code(curlCode) {}

// Codes not listed fall into other, the group that advice has its texts for.
TransportError::Group TransportError::group() const {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT: return Group::notConnected;
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR: return Group::connectionLost;
    case CURLE_OPERATION_TIMEDOUT: return Group::timedOut;
    default: return Group::other;
  }
}

bool TransportError::cancelled() const { return code == CURLE_ABORTED_BY_CALLBACK; }

std::string TransportError::advice() const {
  switch (code) {
    case CURLE_PARTIAL_FILE: return "the download was cut off before its end; try again";
    case CURLE_UNSUPPORTED_PROTOCOL:
      return "the address, or one it was sent on to, is not a secure (https) link; check the dictionary link";
    case CURLE_URL_MALFORMAT: return "the dictionary link is not a valid address; check it";
    case CURLE_COULDNT_RESOLVE_PROXY: return "the proxy server could not be found; check the proxy settings";
    case CURLE_TOO_MANY_REDIRECTS: return "the server kept sending the download elsewhere; try again later";
    // Passing the cap ends with the same curl code but is not thrown by perform, so here it means
    // that storing failed.
    case CURLE_WRITE_ERROR: return "the download could not be stored; check the free disk space";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
      return "the server's secure connection could not be checked; check this computer's date and time, or try "
             "again later";
    default: return std::string("the network said: ") + curl_easy_strerror(static_cast<CURLcode>(code));
  }
}

HttpSession::HttpSession(HttpSessionConfig config) : config_(config) {}

HttpResponse HttpSession::get(const std::string& url, const std::vector<std::string>& headers, double timeout,
                              int64_t maxBytes) const {
  HttpResponse r;
  Sink sink;
  sink.cancelled = cancelled_.get();
  sink.memory = &r.body;
  sink.max = maxBytes;
  r.status = perform(config_, url, headers, timeout, sink);
  r.tooLarge = sink.tooLarge;
  // The part that fitted under the cap is dropped, so no caller takes a cut-off body for a whole
  // one.
  if (r.tooLarge) r.body.clear();
  return r;
}

HttpDownload HttpSession::download(const std::string& url, const std::vector<std::string>& headers, double timeout,
                                   const std::string& folder, int64_t maxBytes) const {
  std::string path = folder + "/.download-XXXXXX";
  Sink sink;
  sink.cancelled = cancelled_.get();
  // mkstemp writes the name it chose over the X's in path, so path names the real file from here
  // on.
  sink.fd = ::mkstemp(path.data());
  if (sink.fd < 0) throw std::system_error(errno, std::generic_category(), "making a file in " + folder);
  sink.max = maxBytes;
  HttpDownload d;
  // On a throw the caller gets no HttpDownload and so no file name; the file has to be closed and
  // deleted here.
  try {
    d.status = perform(config_, url, headers, timeout, sink);
  } catch (...) {
    ::close(sink.fd);
    ::unlink(path.c_str());
    throw;
  }
  // close can report a write error that the system held back, so its result counts as part of the
  // writing.
  const bool closed = ::close(sink.fd) == 0;
  if (sink.failed || !closed) {
    ::unlink(path.c_str());
    throw std::system_error(errno ? errno : EIO, std::generic_category(), "writing " + path);
  }
  d.tooLarge = sink.tooLarge;
  if (d.tooLarge) ::unlink(path.c_str());
  else d.file = path;
  return d;
}

bool isLoopbackURL(const std::string& url) {
  CURLU* u = curl_url();
  if (!u) return false;
  bool loopback = false;
  char* host = nullptr;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK && host) {
    const std::string h = host;
    in_addr v4{};
    loopback = h == "localhost" || h == "[::1]" ||
               (::inet_pton(AF_INET, h.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127);
    curl_free(host);
  }
  curl_url_cleanup(u);
  return loopback;
}

}  // namespace parlandor::platform
