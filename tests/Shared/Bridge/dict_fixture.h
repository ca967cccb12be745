// Shared by the dictionary tests: a scratch directory with files written
// into it, TMPDIR pointed at it so the UK English copies land there, and
// every language's dictionary slots empty before and after each case (the
// slots are the process's, so one case's paths would reach the next).
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Shared/Bridge/pv_bridge.h"
#include "Shared/Bridge/pv_bridge_internal.h"
#include "Shared/Bridge/pv_dict.h"

// Dialects the tests use.
inline constexpr int32_t kUS = 0x10000;
inline constexpr int32_t kUK = 0x10001;
inline constexpr int32_t kGerman = 0x40000;

class DictFiles : public ::testing::Test {
 public:
  void SetUp() override {
    clear_slots();
    std::string pattern = ::testing::TempDir() + "pv_dict_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    const char* old = std::getenv("TMPDIR");
    had_tmpdir_ = old != nullptr;
    if (had_tmpdir_) saved_tmpdir_ = old;
    ::setenv("TMPDIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    clear_slots();
    if (had_tmpdir_) {
      ::setenv("TMPDIR", saved_tmpdir_.c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // Writes bytes (zero bytes included) to a file of the scratch directory
  // and returns its path.
  std::string write(const std::string& name, const std::string& bytes) {
    const std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
  }

  // Where the UK English copies go for this user.
  std::string private_dir() const { return dir_ + "/kavro-" + std::to_string(::geteuid()); }

  static std::string read(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }

  std::string dir_;

 private:
  static void clear_slots() {
    for (int32_t dialect : pv_bridge::pv_lang_ids) {
      pv_dict_configure_lang(dialect, "", "", "");
      pv_dict_configure_user_lang(dialect, "", "", "");
      pv_dict_set_listen(dialect, "", 0);
    }
  }

  bool had_tmpdir_ = false;
  std::string saved_tmpdir_;
};
