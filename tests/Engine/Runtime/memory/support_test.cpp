// Objects, file location and the trace log.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_support.h"

namespace {

// Exercises small runtime calls through what they visibly return: objects allocated and freed,
// files found, the program's directory, the clock and the text traced to standard error. The
// lookup tests share a fixture that makes a directory with one probe file before each test. They
// rewrite PATH, which belongs to the whole process, so the fixture saves it first and puts it back
// afterwards.
TEST(Objects, LiveInTheArenaAndZeroLengthStillGivesAByte) {
  auto* one = static_cast<char*>(cpp_new(0));
  ASSERT_NE(one, nullptr);
  one[0] = 'x';
  EXPECT_GT(pvv_ref_checked(one), 0u);
  char* copy = dupstr("engine");
  EXPECT_STREQ(copy, "engine");
  EXPECT_EQ(dupstr(nullptr), nullptr);
  cpp_delete(copy);
  cpp_delete(one);
  cpp_delete(nullptr);
  int word = 5;
  EXPECT_EQ(initDllLink(&word), &word);
}

class FileFind : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("PATH");
    saved_ = old ? old : "";
    had_path_ = old != nullptr;
    // The process id keeps test processes running at the same time out of each other's directory.
    dir_ = ::testing::TempDir() + "pvv_find_" + std::to_string(::getpid());
    std::string cmd = "mkdir -p '" + dir_ + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ofstream(dir_ + "/probe.dat") << "x";
  }
  void TearDown() override {
    // An unset PATH and an empty one are different states; saved_ is empty for both, so had_path_
    // decides.
    if (had_path_)
      setenv("PATH", saved_.c_str(), 1);
    else
      unsetenv("PATH");
    // A directory can be removed only when empty, so the probe file goes first.
    std::remove((dir_ + "/probe.dat").c_str());
    std::remove(dir_.c_str());
  }
  std::string saved_, dir_;
  bool had_path_ = false;
};

TEST_F(FileFind, TriesThePathAsGivenThenAlongPath) {
  char found[261] = {};
  const std::string direct = dir_ + "/probe.dat";
  EXPECT_EQ(fileFindInPath(direct.c_str(), found), 1);
  EXPECT_EQ(direct, found);

  // The leading colons make two empty entries, and a missing directory follows; the search must
  // get past all three.
  setenv("PATH", ("::/nonexistent:" + dir_ + "/").c_str(), 1);  // trailing slash: not doubled
  EXPECT_EQ(fileFindInPath("probe.dat", found), 1);
  EXPECT_EQ(std::string(found), dir_ + "/probe.dat");
  setenv("PATH", dir_.c_str(), 1);
  EXPECT_EQ(fileFindInPath("probe.dat", nullptr), 1);

  EXPECT_EQ(fileFindInPath("no-such-file.dat", found), 0);
  EXPECT_EQ(fileFindInPath("", found), 0);
  EXPECT_EQ(fileFindInPath(nullptr, found), 0);
  unsetenv("PATH");
  EXPECT_EQ(fileFindInPath("probe.dat", found), 0);
}

TEST_F(FileFind, PartsTooLongForTheLimitAreSkipped) {
  // 300 characters cannot fit the 261-byte result, yet the entry after it must still be tried.
  const std::string long_part(300, 'a');
  setenv("PATH", (long_part + ":" + dir_).c_str(), 1);
  char found[261] = {};
  EXPECT_EQ(fileFindInPath("probe.dat", found), 1);
  EXPECT_EQ(std::string(found), dir_ + "/probe.dat");
}

TEST_F(FileFind, OutsidePathsAreNeverSearchedAlongPath) {
  setenv("PATH", dir_.c_str(), 1);
  char found[32] = {};
  // PATH names the probe's own directory, so 0 shows that the bare name was not looked up there.
  EXPECT_EQ(pvv::file_open_exact("probe.dat", found, sizeof found), 0);
  const std::string direct = dir_ + "/probe.dat";
  EXPECT_EQ(pvv::file_open_exact(direct.c_str(), nullptr, 0), 1);
}

TEST(ModuleDirectory, IsTheDirectoryOfTheRunningProgram) {
  char dir[260];
  ASSERT_EQ(fileModuleDirectory(dir, sizeof dir), 1);
  EXPECT_EQ(dir[0], '/');
  // strchr for the terminator answers the end of the string, so [-1] is the last character.
  EXPECT_EQ(std::strchr(dir, '\0')[-1] == '/', false);
  char tiny[2];
  EXPECT_EQ(fileModuleDirectory(tiny, sizeof tiny), 0);
}

TEST(Clock, SleepAndTicks) {
  const int32_t t0 = pvv_ticks_ms();
  pvv_sleep_ms(15);
  EXPECT_GE(pvv_ticks_ms() - t0, 15);
  pvv_sleep_ms(-3);  // sleeps 0
}

TEST(TraceLog, WritesLevelAndMessageToStandardError) {
  ::testing::internal::CaptureStderr();
  plgTraceLog(8, "ERROR-Internal Error: %s::%s", "JynMutex", "lock");
  plgTraceLog(8, nullptr);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "log[8]: ERROR-Internal Error: JynMutex::lock\n");
}

}  // namespace
