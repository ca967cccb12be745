// UK English dictionaries: the community files are written for US English,
// so their phonetic values are adapted (a non-rhotic R in unstressed
// syllables) and values the UK rules cannot speak are dropped. The command
// interface loads whole files, so it gets adapted copies on disk.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "pv_dict.h"

namespace pv_bridge {

bool pv_uk_adapt_inplace(char* value) {
  char* p = value;
  while (*p != '\0') {
    if (p[0] != '`' || p[1] != '[') {
      ++p;
      continue;
    }
    p += 2;
    char stress = '1';
    for (; *p != '\0' && *p != ']'; ++p) {
      if (*p == '?' || *p == 'F') return false;
      if (*p == '.' && p[1] >= '0' && p[1] <= '3') {
        stress = p[1];
        ++p;
      } else if (*p == 'R' && stress == '0') {
        *p = 'x';
      }
    }
    if (*p == ']') ++p;
  }
  return true;
}

void pv_dict_table_adapt(pv_dict_table& table) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < table.entries.size(); ++i) {
    if (pv_uk_adapt_inplace(table.entries[i].value)) table.entries[kept++] = table.entries[i];
  }
  table.entries.resize(kept);
}

std::string pv_private_temp_dir() {
  // Linux has no per-user temporary directory of its own; TMPDIR and /tmp
  // are shared by every user, so the copies go into a directory of ours
  // inside it. Someone else may have made that name first (as a link, or
  // a directory they can write): then there is no directory and no copy.
  const char* base = std::getenv("TMPDIR");
  if (base == nullptr || *base == '\0') base = "/tmp";
  const uid_t uid = ::geteuid();
  std::string dir;
  try {
    dir = base;
    if (dir.back() != '/') dir += '/';
    dir += "kavro-" + std::to_string(uid);
  } catch (const std::bad_alloc&) {
    return {};
  }
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return {};
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != uid ||
      (st.st_mode & 077) != 0) {
    return {};
  }
  return dir;
}

namespace {

bool write_entries(int fd, const pv_dict_table& table) {
  std::FILE* f = ::fdopen(fd, "wb");
  if (f == nullptr) {
    ::close(fd);
    return false;
  }
  for (const auto& e : table.entries) {
    if (std::fprintf(f, "%s\t%s\n", e.key, e.value) < 0) break;
  }
  // A full disk must not pass for a written copy.
  const bool failed = std::fflush(f) != 0 || std::ferror(f) != 0;
  return std::fclose(f) == 0 && !failed;
}

}  // namespace

bool pv_dict_write_adapted(int32_t dialect, const char* path, const char* name, char* out) {
  out[0] = '\0';
  if (dialect != kUkEnglish || path == nullptr || *path == '\0') return false;
  const std::string dir = pv_private_temp_dir();
  if (dir.empty()) return false;
  char target[kDictSystemPathMax];
  const int n = std::snprintf(target, sizeof target, "%s/kavro-dict-%x-%s.dic", dir.c_str(),
                              static_cast<unsigned>(dialect), name);
  if (n < 0 || static_cast<std::size_t>(n) >= sizeof target) return false;
  pv_dict_table_ptr table = pv_dict_table_load(path, kDictExact, dialect);
  if (table == nullptr) return false;
  pv_dict_table_adapt(*table);

  // A fresh file of our own (O_EXCL, mode 0600) renamed over the target,
  // so a reader sees the old copy or the new one, never half of one.
  char temporary[kDictSystemPathMax + 32];
  std::snprintf(temporary, sizeof temporary, "%s.%d.XXXXXX", target, static_cast<int>(::getpid()));
  const int fd = ::mkostemp(temporary, O_CLOEXEC);
  if (fd < 0) return false;
  if (!write_entries(fd, *table) || ::rename(temporary, target) != 0) {
    ::unlink(temporary);
    return false;
  }
  std::memcpy(out, target, static_cast<std::size_t>(n) + 1);
  return true;
}

}  // namespace pv_bridge

extern "C" int32_t pv_dict_adapt_value(int32_t dialect, const char* value, char* out,
                                       int32_t size) {
  if (value == nullptr || out == nullptr || size < 1) return -1;
  const std::size_t length = std::strlen(value);
  if (length >= static_cast<std::size_t>(size)) {
    out[0] = '\0';
    return -1;
  }
  std::memcpy(out, value, length + 1);
  if (dialect != pv_bridge::kUkEnglish) return 1;
  if (!pv_bridge::pv_uk_adapt_inplace(out)) {
    out[0] = '\0';
    return 0;
  }
  return 1;
}
