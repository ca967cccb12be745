// A private folder for one test, set as the group container and as the
// XDG folders, so that nothing a test does reaches $HOME: the speech
// module a test starts keeps its status log below $XDG_STATE_HOME. Removed
// again at the end of the test; the XDG folders still name it then, so a
// late write fails instead of going to $HOME.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace pvtest {

class TempContainer {
 public:
  TempContainer() {
    std::string t = (std::filesystem::temp_directory_path() / "pv-container-XXXXXX").string();
    if (::mkdtemp(t.data()) == nullptr) std::abort();
    root_ = t;
    setenv("PARLANDOR_GROUP_CONTAINER", (root_ + "/group").c_str(), 1);
    setenv("XDG_DATA_HOME", (root_ + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
    setenv("XDG_STATE_HOME", (root_ + "/state-home").c_str(), 1);
  }
  ~TempContainer() {
    unsetenv("PARLANDOR_GROUP_CONTAINER");
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempContainer(const TempContainer&) = delete;
  TempContainer& operator=(const TempContainer&) = delete;

  const std::string& root() const { return root_; }
  std::string group() const { return root_ + "/group"; }

  static void write(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

 private:
  std::string root_;
};

}  // namespace pvtest
