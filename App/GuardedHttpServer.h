// The settings page's HTTP server with its connections guarded: no
// request reaches the HTTP library, or holds one of its threads, before
// its whole head has come and been admitted.
//
// The library would give every accepted connection one of its threads for
// as long as the client takes, and read a request of any size: fourteen
// clients sending a byte a second stalled the page for everyone, and a
// token-less client's 1 GiB "line" was read into memory before its 403.
// Here one thread reads every head, with a deadline and a size limit; the
// admission (token, Host, Origin, body size) answers a refused request
// there, before any of its body is read. An admitted request is served by
// one of a few workers, which read its body under a deadline too, and a
// kept-alive connection goes back to the head reader between requests.
// Streams that hold a worker for long (the page's server-sent events) may
// take all workers but one, which stays for the page's own requests.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace parlandor {

// A request's head as it came: the method, the target and the headers
// (names in lower case; the first of a repeated name).
struct RequestHead {
  std::string method, target, version;
  std::map<std::string, std::string> headers;
  std::string header(const std::string& lowerName) const;
  // The raw value of a query parameter of the target.
  std::string query(const std::string& name) const;
  // Parses "METHOD SP TARGET SP VERSION" and the header lines; nothing
  // for a head that is not HTTP/1.x.
  static std::optional<RequestHead> parse(const std::string& head);
};

struct Refusal {
  int status = 400;
  std::string message;
};

class GuardedHttpServer : public httplib::Server {
 public:
  struct Limits {
    size_t maxHead = 16384;            // bytes of a request line and headers
    size_t maxBody = 65536;            // bytes of a body (Content-Length)
    double headSeconds = 10;           // from a connection (or its next request's first byte) to its whole head
    double bodySeconds = 10;           // from admission to the whole body
    double keepAliveSeconds = 5;       // a kept-alive connection's wait for its next request
    size_t keepAliveRequests = 100;    // requests on one connection
    size_t workers = 16;               // threads that serve admitted requests
    size_t maxWaiting = 256;           // connections whose head is awaited; past it the oldest goes
  };
  // Admission of a head: nothing to serve it, else the refusal it gets.
  using Admit = std::function<std::optional<Refusal>(const RequestHead&)>;
  // Whether a request holds its worker for long (an event stream).
  using Lasting = std::function<bool(const RequestHead&)>;

  GuardedHttpServer(Limits limits, Admit admit, Lasting lasting);
  ~GuardedHttpServer() override;

  // After the library's stop(): ends the head reader and the workers,
  // closing every connection they hold.
  void shutdown();

 private:
  struct Waiting;
  struct Admitted {
    int fd;
    std::string buffered;  // bytes read past the head's start: the head, and what came after it
    RequestHead head;
    size_t served;         // requests served on this connection before
    bool lasting;
  };

  bool process_and_close_socket(socket_t sock) override;
  void readHeads();
  void serve();
  void wake();
  void waitFor(int fd, std::string buffered, size_t served);

  const Limits limits_;
  const Admit admit_;
  const Lasting lasting_;
  int wakeFd_ = -1;

  std::mutex mutex_;
  std::condition_variable workReady_;
  std::deque<Waiting*> incoming_;  // new and returning connections for the head reader
  std::deque<Admitted> admitted_;  // for the workers
  size_t lastingNow_ = 0;          // workers held by lasting requests
  bool stopping_ = false;

  std::thread reader_;
  std::vector<std::thread> workers_;
};

}  // namespace parlandor
