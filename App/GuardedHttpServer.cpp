#include "App/GuardedHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

namespace parlandor {
namespace {

double monotonic() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int millisecondsUntil(double deadline) {
  const double left = deadline - monotonic();
  return left <= 0 ? 0 : static_cast<int>(std::min(left, 3600.0) * 1000) + 1;
}

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string trimmed(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

const char* reasonPhrase(int status) {
  switch (status) {
    case 403: return "Forbidden";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 421: return "Misdirected Request";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    default: return "Bad Request";
  }
}

// Sends what the socket takes at once: a refusal is small, and a client
// that does not read it is not waited for.
void sendNow(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

std::string refusalBytes(const Refusal& r) {
  const std::string body = nlohmann::json{{"error", r.message}}.dump();
  return "HTTP/1.1 " + std::to_string(r.status) + " " + reasonPhrase(r.status) +
         "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nCache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nConnection: close\r\n\r\n" + body;
}

bool closeAsked(const RequestHead& head) {
  const std::string connection = lower(head.header("connection"));
  if (connection.find("close") != std::string::npos) return true;
  return head.version == "HTTP/1.0" && connection.find("keep-alive") == std::string::npos;
}

void addressOf(int fd, bool peer, std::string& ip, int& port) {
  sockaddr_storage a{};
  socklen_t n = sizeof a;
  ip.clear();
  port = 0;
  if ((peer ? ::getpeername(fd, reinterpret_cast<sockaddr*>(&a), &n) : ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n)) != 0)
    return;
  char text[INET6_ADDRSTRLEN] = {};
  if (a.ss_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(&a);
    ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
    port = ntohs(v4->sin_port);
  } else if (a.ss_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&a);
    ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
    port = ntohs(v6->sin6_port);
  }
  ip = text;
}

// An admitted connection as the library reads and writes it: first the
// bytes the head reader took (the head and whatever followed it), then the
// socket, every read by the request's deadline.
class GuardedStream : public httplib::Stream {
 public:
  GuardedStream(int fd, std::string buffered, double deadline)
      : fd_(fd), buffer_(std::move(buffered)), deadline_(deadline) {}

  bool is_readable() const override { return start_ < buffer_.size() || ready(POLLIN, deadline_); }
  bool is_writable() const override { return ready(POLLOUT, monotonic() + kWriteSeconds); }

  ssize_t read(char* ptr, size_t size) override {
    if (start_ == buffer_.size()) {
      buffer_.clear();
      start_ = 0;
      if (!ready(POLLIN, deadline_)) return -1;
      char chunk[4096];
      ssize_t n;
      do n = ::recv(fd_, chunk, sizeof chunk, 0);
      while (n < 0 && errno == EINTR);
      if (n <= 0) return n < 0 ? -1 : 0;
      buffer_.assign(chunk, static_cast<size_t>(n));
    }
    const size_t k = std::min(size, buffer_.size() - start_);
    std::memcpy(ptr, buffer_.data() + start_, k);
    start_ += k;
    return static_cast<ssize_t>(k);
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (!is_writable()) return -1;
    // Never blocking: a client that stops reading costs its worker at most
    // the write time-out, not for ever.
    const ssize_t n = ::send(fd_, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return 0;
    return n;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(fd_, true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(fd_, false, ip, port); }
  socket_t socket() const override { return fd_; }

  std::string leftover() const { return buffer_.substr(start_); }

 private:
  static constexpr double kWriteSeconds = 5;

  bool ready(short events, double deadline) const {
    for (;;) {
      pollfd p{fd_, events, 0};
      const int r = ::poll(&p, 1, millisecondsUntil(deadline));
      if (r < 0 && errno == EINTR) continue;
      return r > 0 && (p.revents & (events | POLLHUP | POLLERR)) != 0;
    }
  }

  int fd_;
  std::string buffer_;
  size_t start_ = 0;
  double deadline_;
};

}  // namespace

std::string RequestHead::header(const std::string& lowerName) const {
  auto it = headers.find(lowerName);
  return it == headers.end() ? std::string() : it->second;
}

std::string RequestHead::query(const std::string& name) const {
  const size_t q = target.find('?');
  if (q == std::string::npos) return {};
  const std::string all = target.substr(q + 1, target.find('#', q) - q - 1);
  for (size_t at = 0; at <= all.size();) {
    const size_t end = std::min(all.find('&', at), all.size());
    const std::string pair = all.substr(at, end - at);
    const size_t eq = pair.find('=');
    if (pair.substr(0, eq) == name) return eq == std::string::npos ? std::string() : pair.substr(eq + 1);
    at = end + 1;
  }
  return {};
}

std::optional<RequestHead> RequestHead::parse(const std::string& text) {
  RequestHead head;
  size_t at = 0;
  auto nextLine = [&](std::string& line) {
    const size_t end = text.find('\n', at);
    if (end == std::string::npos) return false;
    line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    at = end + 1;
    return true;
  };
  std::string line;
  if (!nextLine(line)) return std::nullopt;
  const size_t a = line.find(' '), b = line.rfind(' ');
  if (a == std::string::npos || b == a) return std::nullopt;
  head.method = line.substr(0, a);
  head.target = line.substr(a + 1, b - a - 1);
  head.version = line.substr(b + 1);
  if (head.method.empty() || head.target.empty() || head.target.find(' ') != std::string::npos ||
      head.version.rfind("HTTP/1.", 0) != 0)
    return std::nullopt;
  while (nextLine(line) && !line.empty()) {
    const size_t colon = line.find(':');
    // A folded line (leading white space) or a nameless one is no header.
    if (colon == std::string::npos || colon == 0 || line[0] == ' ' || line[0] == '\t') return std::nullopt;
    // A name is token characters only: "Host : x" is no second host the
    // duplicate checks below would see, but another name to us and a host
    // to a lenient reader.
    const std::string name = lower(line.substr(0, colon));
    const auto tchar = [](unsigned char c) {
      constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
      return std::isalnum(c) != 0 || kMarks.find(static_cast<char>(c)) != std::string_view::npos;
    };
    if (!std::all_of(name.begin(), name.end(), tchar)) return std::nullopt;
    const std::string value = trimmed(line.substr(colon + 1));
    // Two lengths could let the library and the admission read two bodies.
    if (name == "content-length" && head.headers.count(name) && head.headers[name] != value) return std::nullopt;
    // Two hosts likewise: the admission and the library could each judge
    // another one, and a proxy before us a third.
    if (name == "host" && head.headers.count(name)) return std::nullopt;
    head.headers.emplace(name, value);
  }
  return head;
}

// A connection whose next request head is awaited.
struct GuardedHttpServer::Waiting {
  int fd;
  std::string buffer;
  size_t served;    // requests served on it before
  bool started;     // a byte of this head has come
  double deadline;  // for its head, or (kept alive, nothing yet) for a next request
  bool draining = false;  // refused: its input is read and dropped until it closes
  size_t drained = 0;
};

GuardedHttpServer::GuardedHttpServer(Limits limits, Admit admit, Lasting lasting)
    : limits_(limits), admit_(std::move(admit)), lasting_(std::move(lasting)) {
  wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  // The library's own threads only hand each accepted socket over.
  new_task_queue = [] { return new httplib::ThreadPool(2); };
  reader_ = std::thread([this] { readHeads(); });
  for (size_t i = 0; i < std::max<size_t>(limits_.workers, 2); ++i) workers_.emplace_back([this] { serve(); });
}

GuardedHttpServer::~GuardedHttpServer() {
  shutdown();
  if (wakeFd_ >= 0) ::close(wakeFd_);
}

void GuardedHttpServer::wake() {
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = ::write(wakeFd_, &one, sizeof one);
}

void GuardedHttpServer::shutdown() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_ && !reader_.joinable()) return;
    stopping_ = true;
  }
  workReady_.notify_all();
  wake();
  if (reader_.joinable()) reader_.join();
  for (auto& w : workers_)
    if (w.joinable()) w.join();
  std::lock_guard<std::mutex> lock(mutex_);
  for (Waiting* w : incoming_) {
    ::close(w->fd);
    delete w;
  }
  incoming_.clear();
  for (const auto& a : admitted_) ::close(a.fd);
  admitted_.clear();
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
  // Called on one of the library's threads, which is given back at once.
  waitFor(sock, std::string(), 0);
  return true;
}

void GuardedHttpServer::waitFor(int fd, std::string buffered, size_t served) {
  auto* w = new Waiting{fd, std::move(buffered), served, false, 0};
  w->started = !w->buffer.empty();
  w->deadline = monotonic() + (served > 0 && !w->started ? limits_.keepAliveSeconds : limits_.headSeconds);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!stopping_) {
      incoming_.push_back(w);
      w = nullptr;
    }
  }
  if (w != nullptr) {
    ::close(fd);
    delete w;
    return;
  }
  wake();
}

void GuardedHttpServer::readHeads() {
  std::deque<std::unique_ptr<Waiting>> waiting;  // oldest first
  std::vector<pollfd> polled;

  // Answers a refused head and goes on reading (and dropping) what the
  // client still sends for a moment, so that closing with unread input
  // does not destroy the answer on its way.
  auto refuse = [&](Waiting& w, const Refusal& r) {
    sendNow(w.fd, refusalBytes(r));
    ::shutdown(w.fd, SHUT_WR);
    w.draining = true;
    w.deadline = monotonic() + 1;
  };
  // A head that came whole: admitted to a worker (true), or refused.
  auto judge = [&](Waiting& w) {
    size_t end = w.buffer.find("\r\n\r\n");
    if (end == std::string::npos) {
      if (w.buffer.size() > limits_.maxHead)
        refuse(w, {431, "The request's head is too large: at most " + std::to_string(limits_.maxHead) + " bytes."});
      return false;
    }
    if (end + 4 > limits_.maxHead) {
      refuse(w, {431, "The request's head is too large: at most " + std::to_string(limits_.maxHead) + " bytes."});
      return false;
    }
    auto head = RequestHead::parse(w.buffer.substr(0, end + 4));
    if (!head) {
      refuse(w, {400, "That is not an HTTP/1 request."});
      return false;
    }
    if (auto r = admit_(*head)) {
      refuse(w, *r);
      return false;
    }
    if (!head->header("transfer-encoding").empty()) {
      refuse(w, {411, "A request's body must come with its length."});
      return false;
    }
    const std::string length = head->header("content-length");
    if (!length.empty()) {
      // A length that is no number ("-5", "1e3") is a malformed head, not a
      // large body.
      if (length.find_first_not_of("0123456789") != std::string::npos) {
        refuse(w, {400, "That is not an HTTP/1 request."});
        return false;
      }
      if (length.size() > 18 || std::stoull(length) > limits_.maxBody) {
        refuse(w, {413, "The request is too large: at most " + std::to_string(limits_.maxBody) + " bytes."});
        return false;
      }
    }
    const bool lasting = lasting_ && lasting_(*head);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // One worker always stays for the page's own short requests.
      if (lasting && lastingNow_ + 1 >= std::max<size_t>(limits_.workers, 2)) {
        refuse(w, {503, "Too many pages are open at once: close one of them."});
        return false;
      }
      if (lasting) ++lastingNow_;
      admitted_.push_back({w.fd, std::move(w.buffer), std::move(*head), w.served, lasting});
    }
    workReady_.notify_one();
    return true;
  };

  for (;;) {
    std::deque<Waiting*> arrived;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stopping_) break;
      arrived.swap(incoming_);
    }
    for (Waiting* w : arrived) {
      // Bytes a kept-alive connection brought with it may hold a whole head.
      if (!w->buffer.empty() && judge(*w)) {
        delete w;
        continue;
      }
      waiting.emplace_back(w);
    }
    // A flood of connections that send nothing costs the oldest of them,
    // not the page's next one.
    while (waiting.size() > limits_.maxWaiting) {
      ::close(waiting.front()->fd);
      waiting.pop_front();
    }
    double soonest = monotonic() + 1;
    polled.assign(1, pollfd{wakeFd_, POLLIN, 0});
    for (const auto& w : waiting) {
      polled.push_back(pollfd{w->fd, POLLIN, 0});
      soonest = std::min(soonest, w->deadline);
    }
    const int r = ::poll(polled.data(), polled.size(), millisecondsUntil(soonest));
    if (r < 0 && errno != EINTR) break;
    if (polled[0].revents != 0) {
      uint64_t n;
      [[maybe_unused]] const ssize_t got = ::read(wakeFd_, &n, sizeof n);
    }
    const double now = monotonic();
    std::vector<bool> gone(waiting.size(), false);
    for (size_t i = 0; i < waiting.size(); ++i) {
      Waiting& w = *waiting[i];
      if ((polled[i + 1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
        char chunk[4096];
        const size_t room = w.draining ? sizeof chunk : std::min(sizeof chunk, limits_.maxHead + 4 - w.buffer.size());
        ssize_t n = ::recv(w.fd, chunk, std::max<size_t>(room, 1), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
          gone[i] = true;
        } else if (w.draining) {
          w.drained += static_cast<size_t>(n);
          if (w.drained > (size_t{1} << 20)) gone[i] = true;
        } else {
          if (!w.started) {
            w.started = true;
            w.deadline = now + limits_.headSeconds;
          }
          w.buffer.append(chunk, static_cast<size_t>(n));
          if (judge(w)) {
            waiting[i].reset();
            continue;
          }
        }
      }
      if (!gone[i] && now >= w.deadline) {
        if (w.draining || (w.served > 0 && !w.started)) {
          gone[i] = true;
        } else {
          sendNow(w.fd, refusalBytes({408, "The request came too slowly."}));
          gone[i] = true;
        }
      }
    }
    std::deque<std::unique_ptr<Waiting>> kept;
    for (size_t i = 0; i < waiting.size(); ++i) {
      if (!waiting[i]) continue;  // admitted: its socket is a worker's now
      if (gone[i]) {
        ::close(waiting[i]->fd);
        continue;
      }
      kept.push_back(std::move(waiting[i]));
    }
    waiting.swap(kept);
  }
  for (const auto& w : waiting) ::close(w->fd);
}

void GuardedHttpServer::serve() {
  for (;;) {
    Admitted a;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      workReady_.wait(lock, [&] { return stopping_ || !admitted_.empty(); });
      if (stopping_) return;  // shutdown() closes what is left
      a = std::move(admitted_.front());
      admitted_.pop_front();
    }
    GuardedStream stream(a.fd, std::move(a.buffered), monotonic() + limits_.bodySeconds);
    const bool last = a.served + 1 >= limits_.keepAliveRequests || closeAsked(a.head);
    bool closed = false;
    const bool ok = process_request(stream, last, closed, nullptr);
    bool stopping;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (a.lasting) --lastingNow_;
      stopping = stopping_;
    }
    if (!ok || closed || last || stopping) {
      ::close(a.fd);
    } else {
      waitFor(a.fd, stream.leftover(), a.served + 1);
    }
  }
}

}  // namespace parlandor
