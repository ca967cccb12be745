/*
 * Turns environment variables into folder paths and makes the container folder when it is missing.
 * Both public lookups take their base from env_dir; group_container then has make_folders create
 * the result, while fallback_settings_file only builds a name.
 */
#include "Platform/group_container.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace parlandor::platform {
namespace {

std::string env_dir(const char* name, const char* home_relative) {
  const char* v = std::getenv(name);
  // A relative value is ignored, so the result does not depend on the working directory.
  if (v != nullptr && v[0] == '/') return v;
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr && home[0] == '/' ? home : "/tmp") + home_relative;
}

}  // namespace

bool make_folders(const std::string& path, unsigned mode) {
  if (path.empty()) return false;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  const auto slash = path.find_last_of('/');
  // For /a/b/c with only /a there, this recurses to /a, then makes /a/b and /a/b/c. The slash > 0
  // test stops /a from recursing into an empty path, which would fail.
  if (slash != std::string::npos && slash > 0 && !make_folders(path.substr(0, slash), mode)) return false;
  if (::mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0) return true;
  // Another process may have made the folder since the first stat; that counts as success.
  return errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> group_container(const std::string& group) {
  std::string dir;
  const char* given = std::getenv("PARLANDOR_GROUP_CONTAINER");
  if (given != nullptr && given[0] != '\0') {
    dir = given;
  } else {
    // The name must stay a single folder below the base, so a slash or a dot name gives no
    // container.
    if (group.empty() || group.find('/') != std::string::npos || group == "." || group == "..") return std::nullopt;
    dir = env_dir("XDG_DATA_HOME", "/.local/share") + "/" + group;
  }
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  if (!make_folders(dir, 0700)) return std::nullopt;
  return dir;
}

std::string fallback_settings_file() {
  return env_dir("XDG_CONFIG_HOME", "/.config") + "/parlandor-voices/defaults.json";
}

}  // namespace parlandor::platform
