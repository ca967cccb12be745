// A stand-in for the code-hosting service on 127.0.0.1 (an ephemeral
// port): it answers the routes a test sets, by raw request target (the
// path as sent, before decoding), and logs every request.
#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

// Tables of answers name only the fields a case needs.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pvtest {

class ServiceDouble {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    std::string location;       // a redirect's target
    size_t cutAfter = 0;        // close the connection after this many bytes (0: send all)
    double slowSeconds = 0;     // wait this long before every 64 KiB piece
    size_t generatedBytes = 0;  // a body of this many bytes of "a\tb\n" lines in place of body
  };
  struct Request {
    std::string target;  // without the query
    std::string query;
    std::string accept;  // "-" when the header was absent
    std::string userAgent;
  };

  ServiceDouble() {
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { serve(req, res); });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    setenv("PARLANDOR_DICT_REST_BASE", (base() + "api/").c_str(), 1);
    setenv("PARLANDOR_DICT_RAW_BASE", (base() + "raw/").c_str(), 1);
  }
  ~ServiceDouble() {
    server_.stop();
    thread_.join();
    unsetenv("PARLANDOR_DICT_REST_BASE");
    unsetenv("PARLANDOR_DICT_RAW_BASE");
  }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  void set(const std::string& target, Answer answer) {
    std::lock_guard<std::mutex> l(m_);
    routes_[target] = std::move(answer);
  }
  void json(const std::string& target, const std::string& body, int status = 200) { set(target, {status, body}); }
  std::vector<Request> log() const {
    std::lock_guard<std::mutex> l(m_);
    return log_;
  }
  std::vector<std::string> targets() const {
    std::vector<std::string> out;
    for (const auto& r : log()) out.push_back(r.target + (r.query.empty() ? "" : "?" + r.query));
    return out;
  }
  void clearLog() {
    std::lock_guard<std::mutex> l(m_);
    log_.clear();
  }

 private:
  void serve(const httplib::Request& req, httplib::Response& res) {
    std::string target = req.target, query;
    if (const auto q = target.find('?'); q != std::string::npos) {
      query = target.substr(q + 1);
      target.erase(q);
    }
    Answer a{404, "{\"message\":\"Not Found\"}"};
    {
      std::lock_guard<std::mutex> l(m_);
      log_.push_back({target, query, req.has_header("Accept") ? req.get_header_value("Accept") : "-",
                      req.get_header_value("User-Agent")});
      if (const auto it = routes_.find(target); it != routes_.end()) a = it->second;
    }
    res.status = a.status;
    if (!a.location.empty()) res.set_header("Location", a.location);
    if (a.generatedBytes == 0 && a.cutAfter == 0 && a.slowSeconds == 0) {
      res.set_content(a.body, "application/octet-stream");
      return;
    }
    const size_t length = a.generatedBytes ? a.generatedBytes : a.body.size();
    auto body = std::make_shared<std::string>(a.body);
    res.set_content_provider(length, "application/octet-stream",
                             [a, body, length](size_t offset, size_t, httplib::DataSink& sink) {
                               if (a.cutAfter && offset >= a.cutAfter) return false;  // drops the connection
                               if (a.slowSeconds > 0)
                                 std::this_thread::sleep_for(std::chrono::duration<double>(a.slowSeconds));
                               size_t n = std::min<size_t>(65536, length - offset);
                               if (a.cutAfter) n = std::min(n, a.cutAfter - offset);
                               if (a.generatedBytes) {
                                 static const std::string line = "a\tb\n";
                                 std::string piece;
                                 piece.reserve(n);
                                 for (size_t i = 0; i < n; ++i) piece += line[(offset + i) % 4];
                                 sink.write(piece.data(), n);
                               } else {
                                 sink.write(body->data() + offset, n);
                               }
                               return true;
                             });
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex m_;
  std::map<std::string, Answer> routes_;
  std::vector<Request> log_;
};

}  // namespace pvtest
