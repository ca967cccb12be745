// The page's server with stand-in screens: who gets in (token, Host,
// Origin), what a bad action gets, the event stream, and a busy port.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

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
