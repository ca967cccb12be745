// The settings page's web server on the loopback address: the built-in
// page, the screen's state as JSON, the page's actions, the last preview's
// sound, and a stream of server-sent events for every change.
//
// Only this user's browser, opened on the printed address, gets in: the
// socket listens on 127.0.0.1 alone, every request carries the launch's
// random token (403 without it), the Host header must name the loopback
// address and our port (421 otherwise, against DNS rebinding), and every
// change must come from our own origin (403 otherwise, against pages of
// other sites posting to us). All of it is judged on the request's head,
// before a byte of its body is read, and so is its size (the page's
// largest action fits many times over); a client that sends its head
// slowly is cut off, and one worker is always left for the page's own
// requests (see GuardedHttpServer).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "App/GuardedHttpServer.h"
#include "Platform/threads.h"

namespace parlandor {

class SettingsServer {
 public:
  // One screen the server serves: its state and its actions, called on
  // the main loop.
  struct Screen {
    std::function<nlohmann::json()> state;
    std::function<void(const nlohmann::json&)> act;  // throws ActionError
  };
  struct Setup {
    platform::SerialQueue* main = nullptr;
    Screen settings;
    Screen editor;
    // The last preview's sound, read on the main loop; given the request's
    // "page" (the editor page it is for).
    std::function<std::vector<uint8_t>(const std::string& page)> previewAudio;
    std::function<std::vector<uint8_t>(const std::string& page)> editorAudio;
    std::string token;  // a new random one when empty
    GuardedHttpServer::Limits limits;
  };

  explicit SettingsServer(Setup setup);
  ~SettingsServer();
  SettingsServer(const SettingsServer&) = delete;
  SettingsServer& operator=(const SettingsServer&) = delete;

  // Binds 127.0.0.1 on the port (0: one the system picks). False with a
  // message when it cannot.
  bool bind(int port, std::string& error);
  // Serves on its own threads until stop().
  void start();
  void stop();
  int port() const { return port_; }
  const std::string& token() const { return token_; }
  // The address to open: http://127.0.0.1:<port>/?token=<token>.
  std::string address() const;

  // Sends an event to every open page (any thread): "settings" and
  // "editor" carry a screen's new state, "announce" a text to speak.
  void publish(const std::string& name, const nlohmann::json& data);

  // 32 random bytes as hexadecimal.
  static std::string newToken();

 private:
  struct Event {
    uint64_t sequence;
    std::string name, data;
  };
  void routes();
  // Why a request may not come in (Host, token, and Origin for changes).
  std::optional<Refusal> refusal(const std::string& method, const std::string& host, const std::string& token,
                                 const std::string& origin) const;
  bool allowed(const httplib::Request& req, httplib::Response& res) const;
  void post(const Screen& screen, const httplib::Request& req, httplib::Response& res);

  Setup setup_;
  std::string token_;
  std::unique_ptr<GuardedHttpServer> server_;
  std::thread thread_;
  std::atomic<bool> listening_{true};  // until the listening thread returns
  int port_ = 0;

  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<Event> events_;  // the recent ones, for every stream to catch up
  uint64_t sequence_ = 0;
  bool stopping_ = false;
};

// The built-in page, with the token written in.
std::string settingsPage();
std::string editorPage();

}  // namespace parlandor
