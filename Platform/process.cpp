/*
 * Reads the process's memory use from a proc file, finds and makes the state folder, and formats
 * the current time. The functions keep no state; the folder is looked up in the environment again
 * at each call.
 */
#include "Platform/process.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>

namespace parlandor::platform {
namespace {
// Makes one level only, so the parent must exist. An existing folder is accepted, an existing file
// of that name is not.
bool make_folder(const std::string& path) {
  if (mkdir(path.c_str(), 0700) == 0) return true;
  if (errno != EEXIST) return false;
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v == nullptr ? std::string() : std::string(v);
}
}  // namespace

int64_t footprint_from(const std::string& rollupPath) {
  std::ifstream in(rollupPath);
  std::string line;
  while (std::getline(in, line)) {
    long long kb = 0;
    // The space in the format matches any run of blanks. A line with Rss: 2048 kB gives 2048 *
    // 1024 = 2097152 bytes; other lines match nothing and are passed over.
    if (std::sscanf(line.c_str(), "Rss: %lld kB", &kb) == 1 && kb >= 0) return static_cast<int64_t>(kb) * 1024;
  }
  return -1;
}

int64_t physical_footprint_bytes() { return footprint_from("/proc/self/smaps_rollup"); }

std::optional<std::string> extension_state_folder() {
  const std::string forced = env("PARLANDOR_EXTENSION_STATE");
  if (!forced.empty()) return make_folder(forced) ? std::optional<std::string>(forced) : std::nullopt;
  std::string base = env("XDG_STATE_HOME");
  if (base.empty() || base[0] != '/') {
    const std::string home = env("HOME");
    if (home.empty()) return std::nullopt;
    // make_folder does not make parents, so .local has to come before .local/state.
    if (!make_folder(home + "/.local")) return std::nullopt;
    base = home + "/.local/state";
  }
  if (!make_folder(base)) return std::nullopt;
  const std::string folder = base + "/parlandor-voices-extension";
  return make_folder(folder) ? std::optional<std::string>(folder) : std::nullopt;
}

std::string iso8601_now() {
  const std::time_t t = std::time(nullptr);
  // gmtime_r fills this local struct instead of a buffer shared between threads.
  std::tm utc{};
  gmtime_r(&t, &utc);
  char b[32];
  std::strftime(b, sizeof b, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return b;
}

}  // namespace parlandor::platform
