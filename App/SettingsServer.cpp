/*
 * Answers the two pages' HTTP requests and streams changes to them. Handlers run on the server's
 * own threads, so anything that touches a screen goes through a blocking sync on the main loop,
 * and only the copied result is sent from the handler. Changes travel the other way: publish()
 * numbers an event and stores it under mutex_, then wakes the streams, and each stream picks up
 * what is newer than its own position. The calls go bind(), start(), stop(), because the request
 * checks and the printed address both depend on the port that bind() settles.
 */
#include "App/SettingsServer.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include <httplib.h>

#include "App/SettingsModel.h"
#include "Platform/json_text.h"

namespace parlandor {

namespace {

using nlohmann::json;

constexpr size_t kKeptEvents = 256;

// The differences of all bytes are gathered before the answer is given, so the time taken does not
// tell how many leading characters of a guess were right. Stopping at the first mismatch would
// lose that.
bool sameSecret(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

void fail(httplib::Response& res, int status, const std::string& message) {
  res.status = status;
  res.set_content(json{{"error", message}}.dump(), "application/json");
}

}  // namespace

std::string SettingsServer::newToken() {
  unsigned char bytes[32];
  const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  // A short read counts as failure too, so a token is never built from partly filled bytes.
  if (fd < 0 || ::read(fd, bytes, sizeof bytes) != static_cast<ssize_t>(sizeof bytes)) {
    if (fd >= 0) ::close(fd);
    throw std::runtime_error("no random bytes for the page's token");
  }
  ::close(fd);
  // Two digits per byte with the leading zero kept, so byte 10 becomes "0a" and 32 bytes give 64
  // characters. The buffer's third place is for the terminating null.
  std::string hex;
  char b[3];
  for (unsigned char c : bytes) {
    std::snprintf(b, sizeof b, "%02x", c);
    hex += b;
  }
  return hex;
}

// token_ is built from setup_, which works because setup_ is declared first in the class and so is
// initialised first.
SettingsServer::SettingsServer(Setup setup)
    : setup_(std::move(setup)), token_(setup_.token.empty() ? newToken() : setup_.token) {
  server_ = std::make_unique<GuardedHttpServer>(
      setup_.limits,
      [this](const RequestHead& head) {
        std::string given = head.query("token");
        if (given.empty()) given = head.header("x-parlandor-token");
        // The same refusal() judges the head here and the parsed request in allowed(), so a change
        // to the rules belongs there and reaches both.
        return refusal(head.method, head.header("host"), given, head.header("origin"));
      },
      [](const RequestHead& head) { return head.target.rfind("/api/events", 0) == 0; });
  server_->set_payload_max_length(setup_.limits.maxBody);
  // The library's default also sets SO_REUSEPORT, which would let a second
  // program share our port silently; a port in use must fail to bind.
  server_->set_socket_options([](socket_t sock) {
    // Lets the program bind a fixed port again soon after it ended, while old connections on it
    // still linger in TIME_WAIT.
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  routes();
}

SettingsServer::~SettingsServer() { stop(); }

bool SettingsServer::bind(int port, std::string& error) {
  if (port < 0 || port > 65535) {
    error = "Port " + std::to_string(port) + " is not a port number.";
    return false;
  }
  if (port == 0) {
    port_ = server_->bind_to_any_port("127.0.0.1");
  } else {
    port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
  }
  // Both ways of binding end here with a real port above 0 or a failure, for which the fixed-port
  // branch stores -1.
  if (port_ <= 0) {
    error = port == 0 ? std::string("Cannot listen on 127.0.0.1.")
                      : "Cannot listen on 127.0.0.1:" + std::to_string(port) + ": the port is in use or not allowed.";
    return false;
  }
  return true;
}

void SettingsServer::start() {
  thread_ = std::thread([this] {
    server_->listen_after_bind();
    listening_ = false;
  });
}

// stopping_ is set and the streams are woken first, since a stream may be asleep for up to 15
// seconds in its wait. The flag is not cleared again, so a stopped server is not meant to be
// started anew. Calling this twice, as an explicit stop followed by the destructor does, finds no
// thread left to join.
void SettingsServer::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  cv_.notify_all();
  // A stop that comes before the listening thread has begun to listen is
  // not seen by it, so ask again until the thread is done.
  while (thread_.joinable() && listening_) {
    server_->stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (thread_.joinable()) thread_.join();
  server_->shutdown();
}

std::string SettingsServer::address() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/?token=" + token_;
}

void SettingsServer::publish(const std::string& name, const json& data) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Number and position are given under one lock, so events_ stays in rising order. Once 300
    // events have been published, numbers 45 to 300 are kept, and a stream still at 10 continues
    // with 45.
    events_.push_back({++sequence_, name, data.dump()});
    while (events_.size() > kKeptEvents) events_.pop_front();
  }
  cv_.notify_all();
}

std::optional<Refusal> SettingsServer::refusal(const std::string& method, const std::string& host,
                                               const std::string& token, const std::string& origin) const {
  const std::string port = std::to_string(port_);
  if (host != "127.0.0.1:" + port && host != "localhost:" + port)
    return Refusal{421, "This server answers only for 127.0.0.1:" + port + "."};
  if (!sameSecret(token, token_)) return Refusal{403, "Open the address the program printed; it carries the page's token."};
  if (method != "GET" && method != "HEAD" && origin != "http://127.0.0.1:" + port && origin != "http://localhost:" + port)
    return Refusal{403, "Changes are taken only from this page."};
  return std::nullopt;
}

bool SettingsServer::allowed(const httplib::Request& req, httplib::Response& res) const {
  std::string given = req.get_param_value("token");
  if (given.empty()) given = req.get_header_value("X-Parlandor-Token");
  if (auto r = refusal(req.method, req.get_header_value("Host"), given, req.get_header_value("Origin"))) {
    fail(res, r->status, r->message);
    return false;
  }
  return true;
}

void SettingsServer::post(const Screen& screen, const httplib::Request& req, httplib::Response& res) {
  const json action = platform::parse_json(req.body);
  if (action.is_discarded()) {
    fail(res, 400, "The action is not JSON.");
    return;
  }
  json state;
  int status = 200;
  std::string message;
  // On the main loop, so that each action lands whole before the next.
  setup_.main->sync([&] {
    try {
      screen.act(action);
      // Read in the same turn as the action, so no other action can slip in between. The editor
      // depends on this: its state function answers for the screen its act function has just used.
      state = screen.state();
    } catch (const ActionError& e) {
      status = e.status();
      message = e.what();
    }
  });
  if (status != 200) {
    fail(res, status, message);
    return;
  }
  res.set_content(state.dump(), "application/json");
}

void SettingsServer::routes() {
  auto& s = *server_;
  s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    return allowed(req, res) ? httplib::Server::HandlerResponse::Unhandled : httplib::Server::HandlerResponse::Handled;
  });
  // The page's address contains the token, so no-referrer keeps it out of the Referer header of
  // outgoing requests, and no-store keeps answers out of caches.
  s.set_default_headers({{"Cache-Control", "no-store"},
                         {"X-Content-Type-Options", "nosniff"},
                         {"Referrer-Policy", "no-referrer"},
                         {"Content-Security-Policy",
                          "default-src 'self'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; img-src data:; "
                          "media-src 'self' blob:; connect-src 'self'; frame-ancestors 'none'"}});
  s.Get("/", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(settingsPage(), "text/html; charset=utf-8");
  });
  s.Get("/editor", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(editorPage(), "text/html; charset=utf-8");
  });
  auto stateOf = [this](const Screen& screen) {
    return [this, &screen](const httplib::Request&, httplib::Response& res) {
      json state;
      uint64_t sequence = 0;
      setup_.main->sync([&] { state = screen.state(); });
      {
        std::lock_guard<std::mutex> lock(mutex_);
        sequence = sequence_;
      }
      // Events after this sequence are newer than the state sent.
      res.set_header("X-Event-Sequence", std::to_string(sequence));
      res.set_content(state.dump(), "application/json");
    };
  };
  s.Get("/api/state", stateOf(setup_.settings));
  s.Get("/api/editor/state", stateOf(setup_.editor));
  s.Post("/api/action", [this](const httplib::Request& req, httplib::Response& res) { post(setup_.settings, req, res); });
  s.Post("/api/editor/action",
         [this](const httplib::Request& req, httplib::Response& res) { post(setup_.editor, req, res); });
  // Takes a pointer into setup_, which lives as long as the server. An unset source and an empty
  // sound both end as 404.
  auto audio = [this](const std::function<std::vector<uint8_t>(const std::string&)>* source) {
    return [this, source](const httplib::Request& req, httplib::Response& res) {
      std::vector<uint8_t> bytes;
      const std::string page = req.get_param_value("page");
      if (*source) setup_.main->sync([&] { bytes = (*source)(page); });
      if (bytes.empty()) {
        fail(res, 404, "Nothing to play yet.");
        return;
      }
      res.set_content(reinterpret_cast<const char*>(bytes.data()), bytes.size(), "audio/wav");
    };
  };
  s.Get("/api/audio", audio(&setup_.previewAudio));
  s.Get("/api/editor/audio", audio(&setup_.editorAudio));
  s.Get("/api/events", [this](const httplib::Request& req, httplib::Response& res) {
    uint64_t from = 0;
    try {
      // A missing or non-numeric "after" makes stoull throw, and the stream then starts at the
      // present and sends only later events.
      from = std::stoull(req.get_param_value("after"));
    } catch (const std::exception&) {
      std::lock_guard<std::mutex> lock(mutex_);
      from = sequence_;
    }
    // Shared because the provider is called again and again after this handler has returned, and
    // must remember its position between calls.
    auto seen = std::make_shared<uint64_t>(from);
    res.set_header("Cache-Control", "no-store");
    res.set_chunked_content_provider("text/event-stream", [this, seen](size_t, httplib::DataSink& sink) {
      std::vector<Event> due;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        // With "after" at 5 and sequence_ at 8 this returns at once, events 6, 7 and 8 are sent
        // and the position becomes 8; the next call then sleeps until event 9, the stop or the
        // timeout.
        cv_.wait_for(lock, std::chrono::seconds(15), [&] { return stopping_ || sequence_ > *seen; });
        if (stopping_) return false;
        for (const auto& e : events_)
          if (e.sequence > *seen) due.push_back(e);
        *seen = sequence_;
      }
      // After a quiet wait a comment line goes out, which event-stream readers ignore. Writing it
      // lets a closed connection show up as a failed write, which ends the stream.
      std::string out = due.empty() ? std::string(": still here\n\n") : std::string();
      // The blank line ends each event. The data fits one "data:" line because dump() without
      // indentation writes no raw line breaks.
      for (const auto& e : due) out += "id: " + std::to_string(e.sequence) + "\nevent: " + e.name + "\ndata: " + e.data + "\n\n";
      return sink.write(out.data(), out.size());
    });
  });
}

}  // namespace parlandor
