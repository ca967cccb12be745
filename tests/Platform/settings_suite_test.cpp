#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Platform/json_text.h"
#include "Platform/log.h"
#include "Platform/settings_suite.h"
#include "tests/temp_container.h"

namespace {

using parlandor::platform::SettingsSuite;
using nlohmann::json;
namespace fs = std::filesystem;

class Suite : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = box_.group() + "/Library/Preferences/g.json";
    parlandor::platform::set_log_sink([this](const std::string& m) { logged_.push_back(m); });
  }
  void TearDown() override { parlandor::platform::set_log_sink(nullptr); }
  std::vector<std::string> files_beside() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(fs::path(file_).parent_path())) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  pvtest::TempContainer box_;
  std::string file_;
  std::vector<std::string> logged_;
};

TEST_F(Suite, ValuesKeepTheirTypes) {
  SettingsSuite s(file_);
  EXPECT_EQ(s.snapshot()->size(), 0u);  // no file yet
  ASSERT_TRUE(s.set("b", true));
  ASSERT_TRUE(s.set("i", 1));
  ASSERT_TRUE(s.set("t", "text"));
  ASSERT_TRUE(s.set_data("d", {0, 1, 2, 0xFF}));
  ASSERT_TRUE(s.set_date("when", 789.25));
  EXPECT_EQ(s.boolean("b"), true);
  EXPECT_EQ(s.integer("i"), 1);
  EXPECT_EQ(s.boolean("i"), std::nullopt);  // a stored 1 is not a boolean
  EXPECT_EQ(s.integer("b"), std::nullopt);  // nor true a number
  EXPECT_EQ(s.string("t"), "text");
  EXPECT_EQ(s.data("d"), (std::vector<uint8_t>{0, 1, 2, 0xFF}));
  EXPECT_EQ(s.date("when"), 789.25);
  EXPECT_EQ(s.data("t"), std::nullopt);
  EXPECT_EQ(s.date("d"), std::nullopt);
  EXPECT_FALSE(s.set("t", std::string("not UTF-8 \xFF")));  // refused, nothing changed
  EXPECT_EQ(s.string("t"), "text");

  // Another instance (another process) sees the same values; a removal too.
  SettingsSuite other(file_);
  EXPECT_EQ(other.string("t"), "text");
  ASSERT_TRUE(other.remove("t"));
  EXPECT_EQ(s.string("t"), std::nullopt);

  const json stored = json::parse(pvtest::TempContainer::read(file_));
  EXPECT_EQ(stored["d"], json({{"$data", "AAEC/w=="}}));
  EXPECT_EQ(stored["when"], json({{"$date", 789.25}}));
  struct stat st {};
  ASSERT_EQ(::stat(file_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(fs::path(file_).parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// A file older than a couple of seconds is parsed once and then read from
// memory while it stays as it is; another writer's change, even one of
// the same size, is still seen at the next read, and so is its damage.
TEST_F(Suite, ASettledFileIsParsedOnceAndAnotherWritersChangeIsSeen) {
  SettingsSuite s(file_);
  ASSERT_TRUE(s.set("k", 1));
  const auto settle = [&] {
    timespec old[2];
    ::clock_gettime(CLOCK_REALTIME, &old[0]);
    old[0].tv_sec -= 10;
    old[1] = old[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, file_.c_str(), old, 0), 0);
  };
  settle();
  const auto first = s.snapshot();
  EXPECT_EQ(s.snapshot().get(), first.get());
  EXPECT_EQ(s.integer("k"), 1);
  SettingsSuite other(file_);
  ASSERT_TRUE(other.set("k", 2));
  settle();
  EXPECT_EQ(s.integer("k"), 2);
  EXPECT_FALSE(s.damage());
  pvtest::TempContainer::write(file_, R"({"k": 3, x)");
  settle();
  EXPECT_EQ(s.integer("k"), 3);
  ASSERT_TRUE(s.damage());
  EXPECT_NE(s.damage()->find("is damaged: 1 settings were read from it"), std::string::npos) << *s.damage();
  EXPECT_EQ(s.integer("k"), 3);
  EXPECT_EQ(logged_.size(), 1u);
}

// A damaged file reads as what it still holds: the copy of the last good
// settings, overlaid with the members the file still has whole before the
// damage. It is told once in the log and by damage(), and the next write
// writes every one of those settings with its own, the damaged file (bytes
// intact) moved aside.
TEST_F(Suite, ADamagedFileKeepsWhatItCanAndLosesNothing) {
  const json good = {{"a.first", 1}, {"output.rateHz", 22050}, {"tone.equalizer", "bright"},
                     {"voice.tovin", {{"$data", "e30="}}}, {"dict.counts", {1, 2, 3}}, {"z.last", true}};
  const std::string text = good.dump();  // the members in the order of their names
  const size_t cut = text.find("\"tone.equalizer\"") + 20;  // inside that member's value
  struct Case {
    std::string what, bytes;
    bool copy;       // the copy of the last good settings is there
    json expected;  // what reads back
  } cases[] = {
      {"cut short, with the copy", text.substr(0, cut), true, good},
      {"a stray byte, the file newer than the copy",
       R"({"a.first": 7, "output.rateHz": 48000, x "z.last": false})", true,
       [&] {
         json j = good;
         j["a.first"] = 7;
         j["output.rateHz"] = 48000;
         return j;
       }()},
      {"not an object", "[1, 2, 3]", true, good},
      {"empty", "", true, good},
      {"cut short, no copy", text.substr(0, cut), false,
       {{"a.first", 1}, {"dict.counts", {1, 2, 3}}, {"output.rateHz", 22050}}},
      {"cut inside a nested value, no copy", R"({"k": 1, "n": {"a": [1, {"b": 2)", false, {{"k", 1}}},
      {"every kind of value whole before the cut, no copy",
       R"({"b": false, "n": null, "f": -2.5, "i": -3, "o": {"a": [true, {"x": null}], "e": {}}, "t": "te)", false,
       {{"b", false}, {"n", nullptr}, {"f", -2.5}, {"i", -3}, {"o", {{"a", {true, {{"x", nullptr}}}}, {"e", json::object()}}}}},
      {"not JSON, no copy", "not json at all", false, json::object()},
      // Nested past any setting: written out again it would recurse a frame
      // per level (100,000 crashed the application at every start), so the
      // members before it are all that is kept of the file.
      {"nested 100,000 deep",
       "{\"a.first\": 3, \"deep\": " + std::string(100000, '[') + std::string(100000, ']') + "}", true,
       [&] {
         json j = good;
         j["a.first"] = 3;
         return j;
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(fs::path(file_).parent_path());
    {
      SettingsSuite writer(file_);
      ASSERT_TRUE(writer.update([&](json& all) { all = good; }));
    }
    if (!c.copy) fs::remove(file_ + ".last-good");
    pvtest::TempContainer::write(file_, c.bytes);
    logged_.clear();
    SettingsSuite s(file_);
    EXPECT_EQ(*s.snapshot(), c.expected);
    EXPECT_EQ(*s.snapshot(), c.expected);
    ASSERT_TRUE(s.damage());
    EXPECT_NE(s.damage()->find("is damaged"), std::string::npos);
    ASSERT_EQ(logged_.size(), 1u) << "a damaged file is logged once, not at every read";
    EXPECT_EQ(logged_[0].find(*s.damage()) != std::string::npos, true);
    // The next change drops nothing that was read.
    ASSERT_TRUE(s.set("k2", 5));
    json after = c.expected;
    after["k2"] = 5;
    EXPECT_EQ(json::parse(pvtest::TempContainer::read(file_)), after);
    EXPECT_EQ(json::parse(pvtest::TempContainer::read(file_ + ".last-good")), after);
    std::string aside;
    for (const auto& n : files_beside())
      if (n.rfind("g.json.corrupt-", 0) == 0) aside = n;
    ASSERT_FALSE(aside.empty());
    // The process that wrote it again goes on telling what it kept; another
    // finds nothing wrong.
    ASSERT_TRUE(s.damage());
    EXPECT_NE(s.damage()->find("was damaged"), std::string::npos);
    EXPECT_NE(s.damage()->find("kept as " + file_ + ".corrupt-"), std::string::npos);
    EXPECT_FALSE(SettingsSuite(file_).damage());
    EXPECT_EQ(pvtest::TempContainer::read(fs::path(file_).parent_path() / aside), c.bytes);
  }
}

// A damaged file is moved aside only for the file written again in its
// place: when that write fails (a full disk, a size limit), the damaged
// file goes back, so that its settings still read, and the next change
// still recovers them.
TEST_F(Suite, ADamagedFileStaysWhenItsRewriteFails) {
  const json good = {{"a.first", 1}, {"tone.equalizer", "bright"}, {"z.last", true}};
  const std::string text = good.dump();
  const std::string damaged = text.substr(0, text.find("\"z.last\""));
  const json kept = {{"a.first", 1}, {"tone.equalizer", "bright"}};
  fs::create_directories(fs::path(file_).parent_path());
  pvtest::TempContainer::write(file_, damaged);
  SettingsSuite s(file_);
  ASSERT_EQ(*s.snapshot(), kept);
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = 8;  // below any settings text: the write fails with EFBIG
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool wrote = s.set("k2", 5);
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, handler);
  EXPECT_FALSE(wrote);
  EXPECT_EQ(pvtest::TempContainer::read(file_), damaged);
  for (const auto& n : files_beside()) EXPECT_EQ(n.rfind("g.json.corrupt-", 0), std::string::npos) << n;
  EXPECT_EQ(*SettingsSuite(file_).snapshot(), kept);
  ASSERT_TRUE(s.set("k2", 6));
  json after = kept;
  after["k2"] = 6;
  EXPECT_EQ(json::parse(pvtest::TempContainer::read(file_)), after);
}

// A file that is there but cannot be read is no empty file: it is told,
// reads as defaults, and is never written over, so that what it holds is
// there again once it can be read. (A pipe in its place once held the
// application up at its first read.)
TEST_F(Suite, AFileThatCannotBeReadIsToldAndNeverWrittenOver) {
  const std::string kept = R"({"tone.equalizer": "bright", "voice.tovin": {"$data": "e30="}})";
  struct Case {
    std::string what;
    std::function<void(const std::string&)> make;
    const char* why;
    bool needsUser;  // file modes do not hold back the superuser
  } cases[] = {
      {"no read permission", [&](const std::string& f) { pvtest::TempContainer::write(f, kept); fs::permissions(f, fs::perms::none); },
       "Permission denied", true},
      {"a folder in its place", [](const std::string& f) { fs::create_directories(f + "/inside"); }, "Is a directory", false},
      {"a pipe in its place", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "Invalid argument", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsUser && ::geteuid() == 0) continue;
    fs::remove_all(fs::path(file_).parent_path());
    fs::create_directories(fs::path(file_).parent_path());
    c.make(file_);
    logged_.clear();
    SettingsSuite s(file_);
    EXPECT_EQ(*s.snapshot(), json::object());
    ASSERT_TRUE(s.damage());
    EXPECT_EQ(*s.damage(), "The settings file " + file_ + " cannot be read (" + c.why +
                               "): the settings read as their defaults, and no change is written over it until it "
                               "can be read.");
    EXPECT_EQ(logged_.size(), 1u);
    EXPECT_FALSE(s.set("k2", 5));
    EXPECT_FALSE(fs::exists(file_ + ".last-good"));
    if (fs::is_regular_file(file_)) {
      fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
      EXPECT_EQ(pvtest::TempContainer::read(file_), kept);
      EXPECT_EQ(s.string("tone.equalizer"), "bright");
      EXPECT_FALSE(s.damage());
    }
  }
}

// A change that cannot reach the file is told until one does, so that
// the page does not show as kept what is lost at the program's end.
TEST_F(Suite, AChangeThatCannotBeWrittenIsToldUntilOneIs) {
  const std::string folder = fs::path(file_).parent_path();
  struct Case {
    std::string what;
    std::string block;  // a file or a folder put in the way
    bool asFolder;
    std::string why;
  } cases[] = {
      {"a file where the folder goes", folder, false, "its folder cannot be made: Not a directory"},
      {"a folder where the lock goes", file_ + ".lock", true, "its lock cannot be opened: Is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    if (c.asFolder)
      fs::create_directories(c.block);
    else
      pvtest::TempContainer::write(c.block, "x");
    SettingsSuite s(file_);
    EXPECT_FALSE(s.set("a", 1));
    EXPECT_EQ(s.damage(), "The last change could not be written to the settings file " + file_ + " (" + c.why +
                              "), so it holds only until this program ends.");
    fs::remove_all(c.block);
    EXPECT_TRUE(s.set("a", 2));
    EXPECT_EQ(s.damage(), std::nullopt);
    EXPECT_EQ(SettingsSuite(file_).integer("a"), 2);
  }
}

TEST(JsonText, NestingIsCountedOutsideStrings) {
  using parlandor::platform::json_nesting_within;
  using parlandor::platform::parse_json;
  EXPECT_TRUE(json_nesting_within(R"({"a":[1,{"b":[]}]})", 4));
  EXPECT_FALSE(json_nesting_within(R"({"a":[1,{"b":[]}]})", 3));
  EXPECT_TRUE(json_nesting_within(R"({"a":"[[[[\"{{{{"})", 1));
  EXPECT_TRUE(json_nesting_within(std::string(64, '[') + std::string(64, ']')));
  EXPECT_FALSE(json_nesting_within(std::string(65, '[') + std::string(65, ']')));
  EXPECT_TRUE(parse_json(std::string(65, '[') + std::string(65, ']')).is_discarded());
  EXPECT_EQ(parse_json(R"({"x":[1]})")["x"][0], 1);
  EXPECT_TRUE(parse_json("{").is_discarded());
}

TEST_F(Suite, AWriteSweepsTemporariesACrashLeft) {
  SettingsSuite s(file_);
  ASSERT_TRUE(s.set("a", 1));
  // A writer that died between mkstemp and rename left these; the old file
  // is what readers still see.
  pvtest::TempContainer::write(file_ + ".tmp.Ab12Cd", "{\"a\": 2");
  pvtest::TempContainer::write(file_ + ".tmp.Zz99Yy", "");
  EXPECT_EQ(s.integer("a"), 1);
  ASSERT_TRUE(s.set("b", 2));
  EXPECT_EQ(files_beside(), (std::vector<std::string>{"g.json", "g.json.last-good", "g.json.lock"}));
}

// Two processes each add 1 to their own counter 300 times while a third
// reads 3,000 times: every read is a whole file whose counters never go
// back, and no update is lost.
TEST_F(Suite, TwoWriterProcessesAndAReaderLoseNothing) {
  { SettingsSuite(file_).set("start", true); }
  std::vector<pid_t> kids;
  for (int w = 0; w < 2; ++w) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      SettingsSuite s(file_);
      const std::string key = "count." + std::to_string(w);
      for (int i = 0; i < 300; ++i)
        if (!s.update([&](json& all) { all[key] = all.value(key, 0) + 1; })) ::_exit(1);
      ::_exit(0);
    }
    kids.push_back(pid);
  }
  const pid_t reader = ::fork();
  ASSERT_GE(reader, 0);
  if (reader == 0) {
    int last[2] = {0, 0};
    for (int i = 0; i < 3000; ++i) {
      const json v = json::parse(pvtest::TempContainer::read(file_), nullptr, false);
      if (v.is_discarded() || !v.is_object()) ::_exit(2);  // a torn file
      for (int w = 0; w < 2; ++w) {
        const int now = v.value("count." + std::to_string(w), 0);
        if (now < last[w]) ::_exit(3);
        last[w] = now;
      }
    }
    ::_exit(0);
  }
  kids.push_back(reader);
  for (pid_t pid : kids) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child " << pid << " status " << status;
  }
  SettingsSuite s(file_);
  EXPECT_EQ(s.integer("count.0"), 300);
  EXPECT_EQ(s.integer("count.1"), 300);
}

}  // namespace
