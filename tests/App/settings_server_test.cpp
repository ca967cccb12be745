// The page's server with stand-in screens: who gets in (token, Host,
// Origin), what a bad action gets, the event stream, and a busy port.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include "App/SettingsModel.h"
#include "App/SettingsServer.h"

namespace {

using namespace parlandor;
using nlohmann::json;

class SettingsServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SettingsServer::Setup s;
    s.main = &main_;
    // Deadlines a test can wait out; four workers, so that a few streams
    // take all but one.
    s.limits.headSeconds = 0.5;
    s.limits.bodySeconds = 2;
    s.limits.workers = 4;
    s.settings.state = [this] { return json{{"count", count_}}; };
    s.settings.act = [this](const json& a) {
      if (a.value("action", "") == "missing") throw ActionError(404, "no such voice");
      if (a.value("action", "") != "add") throw ActionError(400, "unknown action");
      // A read, a pause and a write: two actions at once would lose one
      // unless each lands whole.
      const int seen = count_;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      count_ = seen + a.value("value", 1);
    };
    s.editor = s.settings;
    s.previewAudio = [](const std::string&) { return std::vector<uint8_t>{'R', 'I', 'F', 'F'}; };
    server_ = std::make_unique<SettingsServer>(s);
    std::string error;
    ASSERT_TRUE(server_->bind(0, error)) << error;
    server_->start();
    port_ = server_->port();
    host_ = "127.0.0.1:" + std::to_string(port_);
  }
  void TearDown() override { server_->stop(); }

  httplib::Client client() {
    httplib::Client c("127.0.0.1", port_);
    // Generous: a loaded test machine can stall a thread for seconds, and a
    // timed-out action would still land after the count was read.
    c.set_read_timeout(60, 0);
    return c;
  }
  std::string withToken(const std::string& path) { return path + "?token=" + server_->token(); }
  int post(const std::string& body, httplib::Headers headers, std::string* reply = nullptr) {
    auto r = client().Post(withToken("/api/action"), headers, body, "application/json");
    if (!r) return -1;
    if (reply) *reply = r->body;
    return r->status;
  }
  httplib::Headers origin() { return {{"Origin", "http://" + host_}}; }
  // The count as the main loop, which the actions change, has it: the
  // answer reaches the test over a socket, which orders nothing for the
  // thread checker.
  int count() {
    int c = 0;
    main_.sync([&] { c = count_; });
    return c;
  }

  platform::SerialQueue main_{"server-main"};
  int count_ = 0;
  std::unique_ptr<SettingsServer> server_;
  int port_ = 0;
  std::string host_;
};

TEST_F(SettingsServerTest, OnlyTheTokenHolderOnOurHostGetsIn) {
  struct Case {
    std::string path;
    httplib::Headers headers;
    int status;
  };
  const std::string t = server_->token();
  const Case cases[] = {
      {"/", {}, 403},
      {"/?token=wrong", {}, 403},
      {"/?token=" + t.substr(0, t.size() - 1), {}, 403},
      {"/?token=" + t, {}, 200},
      {"/api/state", {{"X-Parlandor-Token", t}}, 200},
      {"/?token=" + t, {{"Host", "rebound.example:" + std::to_string(port_)}}, 421},
      {"/?token=" + t, {{"Host", "127.0.0.1:1"}}, 421},
      {"/?token=" + t, {{"Host", "localhost:" + std::to_string(port_)}}, 200},
      {"/api/audio?token=" + t, {}, 200},
      {"/nothing?token=" + t, {}, 404},
  };
  for (const Case& c : cases) {
    auto r = client().Get(c.path, c.headers);
    ASSERT_TRUE(r) << c.path;
    EXPECT_EQ(r->status, c.status) << c.path;
  }
  auto page = client().Get(withToken("/"));
  EXPECT_NE(page->body.find("<h2 id=\"h-voice\">Voice</h2>"), std::string::npos);
  EXPECT_EQ(page->body.find("@@"), std::string::npos) << "every part of the page is filled in";
  EXPECT_EQ(page->body.find("https://"), std::string::npos) << "nothing is fetched from elsewhere";
  EXPECT_EQ(page->get_header_value("Cache-Control"), "no-store");
}

TEST_F(SettingsServerTest, ChangesNeedOurOriginAndAWellFormedAction) {
  std::string reply;
  EXPECT_EQ(post(R"({"action":"add"})", {}), 403) << "no Origin";
  EXPECT_EQ(post(R"({"action":"add"})", {{"Origin", "http://evil.example"}}), 403);
  EXPECT_EQ(post(R"({"action":"add"})", {{"Origin", "http://127.0.0.1:1"}}), 403);
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(post(R"({"action":"add"})", origin(), &reply), 200);
  EXPECT_EQ(json::parse(reply)["count"], 1);
  EXPECT_EQ(post("{not json", origin(), &reply), 400);
  EXPECT_EQ(json::parse(reply)["error"], "The action is not JSON.");
  EXPECT_EQ(post(R"({"action":"add","value":)" + std::string(30000, '[') + std::string(30000, ']') + "}", origin(),
                 &reply),
            400);
  EXPECT_EQ(json::parse(reply)["error"], "The action is not JSON.");
  EXPECT_EQ(post(R"({"action":"fly"})", origin(), &reply), 400);
  EXPECT_EQ(post(R"({"action":"missing"})", origin(), &reply), 404);
  EXPECT_EQ(json::parse(reply)["error"], "no such voice");
  EXPECT_EQ(count(), 1);
}

TEST_F(SettingsServerTest, ActionsFromTwoPagesEachLandWhole) {
  std::vector<std::thread> pages;
  std::vector<int> statuses[2];
  for (int p = 0; p < 2; ++p)
    pages.emplace_back([this, &statuses, p] {
      for (int i = 0; i < 40; ++i) statuses[p].push_back(post(R"({"action":"add"})", origin()));
    });
  for (auto& t : pages) t.join();
  for (const auto& page : statuses)
    for (int status : page) EXPECT_EQ(status, 200);
  EXPECT_EQ(count(), 80);
}

TEST_F(SettingsServerTest, EventsReachAnOpenStream) {
  std::string received;
  std::atomic<bool> done{false};
  std::thread reader([&] {
    auto c = client();
    c.Get(withToken("/api/events") + "&after=0", [&](const char* data, size_t n) {
      received.append(data, n);
      if (received.find("event: announce") != std::string::npos) {
        done = true;
        return false;
      }
      return true;
    });
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  server_->publish("settings", {{"count", 5}});
  server_->publish("announce", {{"text", "Added kavro."}, {"lang", ""}});
  for (int i = 0; i < 3000 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(done);
  reader.join();
  EXPECT_NE(received.find("event: settings\ndata: {\"count\":5}\n\n"), std::string::npos);
  EXPECT_NE(received.find("data: {\"lang\":\"\",\"text\":\"Added kavro.\"}"), std::string::npos);
}

// A raw connection to the server, for clients no library would make.
class Raw {
 public:
  explicit Raw(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  }
  ~Raw() { ::close(fd_); }
  bool send(const std::string& bytes) {
    return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }
  // What came back within `seconds` (all of it once the server closes).
  std::string receive(double seconds) {
    std::string got;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    char buf[4096];
    while (std::chrono::steady_clock::now() < until) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
      if (n <= 0) break;
      got.append(buf, static_cast<size_t>(n));
    }
    return got;
  }
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
};

// Without the token, an announced 1 GiB body is refused on its head: the
// server answers, reads at most a little more and closes, where it once
// took the whole gigabyte into memory before answering.
TEST_F(SettingsServerTest, ARefusedRequestsBodyIsNeverRead) {
  Raw c(port_);
  ASSERT_TRUE(c.send("POST /api/action HTTP/1.1\r\nHost: " + host_ +
                     "\r\nContent-Type: application/json\r\nContent-Length: 1073741824\r\n\r\n"));
  const std::string chunk(1 << 16, ' ');
  size_t sent = 0;
  std::string reply;
  // At most 64 MiB of it, and 20 s: the server closes long before.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (sent < (size_t{64} << 20) && std::chrono::steady_clock::now() < until) {
    pollfd p{c.fd(), POLLOUT, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    if (p.revents & (POLLERR | POLLHUP)) break;
    const ssize_t n = ::send(c.fd(), chunk.data(), chunk.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0 && errno == EAGAIN) continue;
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
  }
  EXPECT_LT(sent, size_t{16} << 20);
  reply = c.receive(2);
  EXPECT_EQ(reply.rfind("HTTP/1.1 403 Forbidden\r\n", 0), 0u) << reply.substr(0, 200);
}

TEST_F(SettingsServerTest, RequestsAreJudgedOnTheirHead) {
  const std::string t = server_->token();
  const std::string good = "Host: " + host_ + "\r\nOrigin: http://" + host_ + "\r\n";
  struct Case {
    std::string request;
    std::string status;
  } cases[] = {
      // Too large for the page: refused before a byte of the body comes.
      {"POST /api/action?token=" + t + " HTTP/1.1\r\n" + good + "Content-Length: 65537\r\n\r\n", "413"},
      {"POST /api/action?token=" + t + " HTTP/1.1\r\n" + good + "Content-Length: 99999999999999999999\r\n\r\n", "413"},
      {"POST /api/action?token=" + t + " HTTP/1.1\r\n" + good + "Content-Length: -5\r\n\r\n", "400"},
      {"POST /api/action?token=" + t + " HTTP/1.1\r\n" + good + "Transfer-Encoding: chunked\r\n\r\n", "411"},
      {"POST /api/action?token=" + t + " HTTP/1.1\r\n" + good + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n",
       "400"},
      {"GET /api/state?token=" + t + " HTTP/1.1\r\nHost: " + host_ + "\r\nX-Long: " + std::string(20000, 'x') + "\r\n\r\n",
       "431"},
      {"HELLO\r\n\r\n", "400"},
      {"GET /api/state HTTP/1.1\r\nHost: " + host_ + "\r\n\r\n", "403"},
      {"GET /api/state?token=" + t + " HTTP/1.1\r\nHost: rebound.example\r\n\r\n", "421"},
      {"GET /api/state?token=" + t + " HTTP/1.1\r\nHost: " + host_ + "\r\nHost: rebound.example\r\n\r\n", "400"},
      // A name with a blank before its colon is none: no second host or
      // length slips past the checks that way.
      {"GET /api/state?token=" + t + " HTTP/1.1\r\nHost: " + host_ + "\r\nHost : rebound.example\r\n\r\n", "400"},
      {"POST /api/action?token=" + t + " HTTP/1.1\r\n" + good + "Content-Length: 2\r\nContent-Length : 3\r\n\r\n",
       "400"},
      {"GET /api/state?token=" + t + " HTTP/1.1\r\nHost: " + host_ + "\r\nConnection: close\r\n\r\n", "200"},
  };
  for (const auto& c : cases) {
    Raw r(port_);
    ASSERT_TRUE(r.send(c.request));
    const std::string reply = r.receive(5);
    EXPECT_EQ(reply.substr(0, 12), "HTTP/1.1 " + c.status) << c.request.substr(0, 80);
  }
  // The page's largest action fits: a replacement of 400 characters that
  // each take six bytes in JSON is far below the limit.
  json big{{"action", "add"}, {"value", 1}, {"text", std::string(2400, 'x')}};
  EXPECT_EQ(post(big.dump(), origin()), 200);
}

// Fourteen clients that send their heads a byte at a time hold no worker:
// the page is answered at once, and each slow one is cut off.
TEST_F(SettingsServerTest, SlowClientsNeitherStallThePageNorStay) {
  std::vector<std::unique_ptr<Raw>> slow;
  for (int i = 0; i < 14; ++i) {
    slow.push_back(std::make_unique<Raw>(port_));
    ASSERT_TRUE(slow.back()->send("GET /api/state?token="));
  }
  std::string reply;
  for (int i = 0; i < 3; ++i) {
    Raw page(port_);
    ASSERT_TRUE(page.send("GET /api/state?token=" + server_->token() + " HTTP/1.1\r\nHost: " + host_ +
                          "\r\nConnection: close\r\n\r\n"));
    reply = page.receive(10);
    EXPECT_EQ(reply.substr(0, 12), "HTTP/1.1 200") << i;
    for (auto& s : slow) s->send("a");
  }
  for (auto& s : slow) {
    const std::string cut = s->receive(10);
    EXPECT_EQ(cut.substr(0, 12), "HTTP/1.1 408");
  }
}

// Event streams hold their workers for long: they take all but one, so
// the page's own requests always get through.
TEST_F(SettingsServerTest, EventStreamsLeaveOneWorkerFree) {
  const std::string stream = "GET /api/events?token=" + server_->token() + "&after=0 HTTP/1.1\r\nHost: " + host_ + "\r\n\r\n";
  std::vector<std::unique_ptr<Raw>> streams;
  for (int i = 0; i < 3; ++i) {
    streams.push_back(std::make_unique<Raw>(port_));
    ASSERT_TRUE(streams.back()->send(stream));
    EXPECT_EQ(streams.back()->receive(0.3).substr(0, 12), "HTTP/1.1 200") << i;
  }
  Raw fourth(port_);
  ASSERT_TRUE(fourth.send(stream));
  EXPECT_EQ(fourth.receive(5).substr(0, 12), "HTTP/1.1 503");
  std::string reply;
  EXPECT_EQ(post(R"({"action":"add"})", origin(), &reply), 200);
}

TEST_F(SettingsServerTest, APortInUseFailsWithOneLine) {
  SettingsServer::Setup s;
  s.main = &main_;
  SettingsServer second(s);
  std::string error;
  EXPECT_FALSE(second.bind(port_, error));
  EXPECT_EQ(error, "Cannot listen on 127.0.0.1:" + std::to_string(port_) + ": the port is in use or not allowed.");
  EXPECT_NE(second.token(), server_->token());
  EXPECT_EQ(server_->token().size(), 64u);
}

}  // namespace
