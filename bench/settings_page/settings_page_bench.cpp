// The settings page's server under a hostile or careless network, on
// loopback with stand-in screens:
//   - a POST without the token announcing and streaming a 1 GiB body (at
//     most 60 s of sending): what the server answered, how much of the body
//     it took, and how much its process's peak resident size grew;
//   - fourteen clients that send a request one byte every 500 ms and never
//     finish: the time the page's own GET /api/state then takes (median of
//     five, each waited for at most 30 s).
//
//   settings_page_bench
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "App/SettingsServer.h"
#include "Platform/threads.h"

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// The process's peak resident size in KiB (VmHWM).
long peakKiB() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

int connectTo(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// What came back within `seconds`, up to the end of the headers.
std::string answer(int fd, double seconds) {
  std::string got;
  const auto start = Clock::now();
  char buf[4096];
  while (got.find("\r\n\r\n") == std::string::npos && since(start) < seconds) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    got.append(buf, static_cast<size_t>(n));
  }
  return got;
}

std::string statusLine(const std::string& reply) {
  const size_t end = reply.find("\r\n");
  return reply.empty() ? "no answer" : reply.substr(0, end);
}

}  // namespace

int main() {
  using namespace parlandor;
  platform::SerialQueue main{"bench-main"};
  SettingsServer::Setup setup;
  setup.main = &main;
  setup.settings.state = [] { return nlohmann::json{{"ok", true}}; };
  setup.settings.act = [](const nlohmann::json&) {};
  setup.editor = setup.settings;
  SettingsServer server(setup);
  std::string error;
  if (!server.bind(0, error)) {
    std::fprintf(stderr, "settings_page_bench: %s\n", error.c_str());
    return 1;
  }
  server.start();
  const int port = server.port();
  const std::string host = "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";

  {
    const long before = peakKiB();
    const int fd = connectTo(port);
    const std::string head = "POST /api/action HTTP/1.1\r\n" + host +
                             "Content-Type: application/json\r\nContent-Length: 1073741824\r\n\r\n";
    ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
    const std::vector<char> chunk(1 << 20, ' ');
    uint64_t sent = 0;
    const auto start = Clock::now();
    std::string reply;
    while (sent < (uint64_t{1} << 30) && since(start) < 60) {
      pollfd p{fd, POLLOUT | POLLIN, 0};
      if (::poll(&p, 1, 1000) <= 0) continue;
      // A hostile client goes on sending after the answer, until the server
      // closes the connection.
      if (p.revents & (POLLHUP | POLLERR)) break;
      if (p.revents & POLLIN) {
        char buf[4096];
        const ssize_t got = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        if (got == 0) break;
        if (got > 0) reply.append(buf, static_cast<size_t>(got));
      }
      if (!(p.revents & POLLOUT)) continue;
      const ssize_t n = ::send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      if (n <= 0) break;
      sent += static_cast<uint64_t>(n);
    }
    if (reply.find("\r\n\r\n") == std::string::npos) reply += answer(fd, 10);
    ::close(fd);
    std::printf("1 GiB body without the token: %s after %.1f MiB sent in %.1f s; peak resident +%.1f MiB\n",
                statusLine(reply).c_str(), static_cast<double>(sent) / (1 << 20), since(start),
                static_cast<double>(peakKiB() - before) / 1024);
  }

  {
    std::vector<int> slow;
    std::atomic<bool> dripping{true};
    for (int i = 0; i < 14; ++i) slow.push_back(connectTo(port));
    std::thread drip([&] {
      const std::string line = "GET /api/state?token=" + server.token() + " HTTP/1.1\r\n" + host + "X-Slow: ";
      for (size_t at = 0; dripping; ++at) {
        for (int fd : slow) ::send(fd, "a", 1, MSG_NOSIGNAL);
        if (at < line.size())
          for (int fd : slow) ::send(fd, line.data() + at, 1, MSG_NOSIGNAL);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
      }
    });
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::vector<double> times;
    std::string last;
    for (int i = 0; i < 5; ++i) {
      const int fd = connectTo(port);
      const std::string request = "GET /api/state?token=" + server.token() + " HTTP/1.1\r\n" + host +
                                  "Connection: close\r\n\r\n";
      const auto start = Clock::now();
      ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
      last = answer(fd, 30);
      times.push_back(last.empty() ? 30 : since(start));
      ::close(fd);
    }
    dripping = false;
    drip.join();
    for (int fd : slow) ::close(fd);
    std::sort(times.begin(), times.end());
    std::printf("the page's request with 14 slow clients: %s, median %.3f s (slowest %.3f s)\n", statusLine(last).c_str(),
                times[times.size() / 2], times.back());
  }
  server.stop();
  return 0;
}
