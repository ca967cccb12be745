// The romanizer manager's trace tap: PVV_ROMTAP is read once per process,
// so this program sets it before the first traced call, and a repeat of
// the case writes on into the same file: each run reads the lines it added
// itself. The managers of several synthesis threads share the one file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Runtime/memory/pvv_support.h"
#include "Engine/Services/romanizer.h"
#include "tests/Engine/Services/romanizer_fixture.h"

namespace {

// The process's trace file, in a private folder removed when the process
// ends (the tap keeps the file open until then).
const std::string& tapPath() {
  static const struct Tap {
    std::string folder, path;
    Tap() {
      char pattern[] = "/tmp/pvv-romtap-XXXXXX";
      if (mkdtemp(pattern) == nullptr) std::abort();
      folder = pattern;
      path = folder + "/trace";
      setenv("PVV_ROMTAP", path.c_str(), 1);
    }
    ~Tap() {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  } tap;
  return tap.path;
}

// The trace from byte start on.
std::string traceFrom(const std::string& path, std::uintmax_t start) {
  std::ifstream in(path, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(start));
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST(RomanizerTap, TracesEachCallAsOneHexLine) {
  const std::string& path = tapPath();
  std::error_code none;
  std::uintmax_t start = std::filesystem::file_size(path, none);
  if (none) start = 0;

  rzt::Owner owner;
  rz_manager* m = rz_ctor(cpp_new(sizeof(rz_manager)), &owner, &rzt::kOwnerOps);
  EXPECT_EQ(rz_addText(m, "a`", 2, 0), 1);
  char* out = nullptr;
  EXPECT_EQ(rz_processSentence(m, &out, 0), 4);
  EXPECT_EQ(rz_processRemaining(m, &out), 0);
  EXPECT_EQ(rz_addText(m, nullptr, 0, 0), 1);
  EXPECT_EQ(rz_addText(m, "hi", -1, 0), 1);
  EXPECT_EQ(rz_addParam(m, "", 0), 1);
  EXPECT_EQ(rz_insertIndex(m), 1);
  EXPECT_EQ(rz_setParam(m, 2, 0x10000), 0);
  EXPECT_EQ(rz_stop(m), 1);
  EXPECT_EQ(rz_resume(m), 1);
  rz_dtor(m);
  cpp_delete(m);

  EXPECT_EQ(traceFrom(path, start),
            "ADDTEXT len=2 flag=0 rc=1 text=6160\n"
            "PROCESS anno=0 rc=4 out=615c5c60\n"
            "REMAIN rc=0 out=615c5c60\n"
            "ADDTEXT len=0 flag=0 rc=1 text=-\n"
            "ADDTEXT len=-1 flag=0 rc=1 text=6869\n"
            "ADDPARAM len=0 rc=1 text=.\n"
            "INDEX rc=1\n"
            "SETPARAM which=2 value=65536 rc=0\n"
            "STOP rc=1\n"
            "RESUME rc=1\n");
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "the trace holds spoken text";

  // Four threads, each with its own manager: every line arrives whole.
  constexpr int kThreads = 4, kTexts = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      rzt::Owner own;
      rz_manager* mine = rz_ctor(cpp_new(sizeof(rz_manager)), &own, &rzt::kOwnerOps);
      const std::string text(40, static_cast<char>('a' + t));
      for (int k = 0; k < kTexts; ++k) rz_addText(mine, text.data(), 40, 0);
      rz_dtor(mine);
      cpp_delete(mine);
    });
  }
  for (std::thread& th : threads) th.join();
  std::istringstream again(traceFrom(path, start));
  std::string line;
  int lines = 0, added = 0;
  while (std::getline(again, line)) {
    ++lines;
    if (line.rfind("ADDTEXT len=40 flag=0 rc=1 text=", 0) != 0) continue;
    const std::string hex = line.substr(32);
    ASSERT_EQ(hex.size(), 80u) << line;
    EXPECT_EQ(hex.find_first_not_of(hex.substr(0, 2)), std::string::npos) << "one thread's text: " << line;
    ++added;
  }
  EXPECT_EQ(added, kThreads * kTexts);
  EXPECT_EQ(lines, 10 + kThreads * kTexts);
}

}  // namespace
