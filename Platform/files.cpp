/*
 * Reads whole regular files and replaces files through a temporary in the same folder, so that the
 * final rename stays on one filesystem. AtomicFile owns the descriptor and the temporary's name:
 * writes fill it, commit() renames it, and any failure or an early destruction removes it.
 * Failures are told through errno, which the clean-up code preserves.
 */
#include "Platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace parlandor::platform {
std::string folder_of(const std::string& file) {
  // "/a/b" gives "/a", "/b" gives "/" and "b" gives ".".
  const auto slash = file.find_last_of('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : file.substr(0, slash));
}

std::optional<std::string> read_file(const std::string& path) {
  // Opened without waiting, so that a pipe where a file should be is
  // refused rather than read for ever; a folder is refused likewise (the
  // stream library threw at its first read, which ended the program).
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    // st starts zeroed, so a mode of 0 means fstat itself failed and errno holds the reason. It is
    // saved because close may change it.
    const int error = st.st_mode == 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    errno = error;
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      errno = error;
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

// mkostemp writes the chosen name into temp_ in place, so abandon() and commit() use the real one.
// It creates the file as 0600, hence the separate step for other modes.
AtomicFile::AtomicFile(const std::string& path, unsigned mode) : path_(path), temp_(path + ".tmp.XXXXXX") {
  fd_ = ::mkostemp(temp_.data(), O_CLOEXEC);
  if (fd_ >= 0 && ::fchmod(fd_, static_cast<mode_t>(mode)) != 0) abandon();
}

AtomicFile::~AtomicFile() { abandon(); }

void AtomicFile::abandon() {
  if (fd_ < 0) return;
  const int saved = errno;
  ::close(fd_);
  ::unlink(temp_.c_str());
  fd_ = -1;
  errno = saved;
}

bool AtomicFile::write(const void* data, size_t size) {
  // Only write() moves end_: after 10 bytes, a writeAt(0, ...) of 4 leaves the next write() at 10.
  if (!writeAt(end_, data, size)) return false;
  end_ += size;
  return true;
}

bool AtomicFile::writeAt(uint64_t offset, const void* data, size_t size) {
  const auto* p = static_cast<const char*>(data);
  for (size_t done = 0; fd_ >= 0 && done < size;) {
    // A short write goes on where it stopped: 30 of 50 bytes written at offset 100 leave 20 for
    // offset 130.
    const ssize_t n = ::pwrite(fd_, p + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      abandon();
      break;
    }
    done += static_cast<size_t>(n);
  }
  return fd_ >= 0;
}

bool AtomicFile::commit() {
  if (fd_ < 0) return false;
  // The data must be on disk before the rename, or a crash could leave the final name on
  // incomplete content.
  if (::fsync(fd_) != 0) {
    abandon();
    return false;
  }
  const int fd = fd_;
  // Cleared before close, so the destructor does not close the same number again, which another
  // thread may have been given by then.
  fd_ = -1;
  if (::close(fd) != 0 || ::rename(temp_.c_str(), path_.c_str()) != 0) {
    const int saved = errno;
    ::unlink(temp_.c_str());
    errno = saved;
    return false;
  }
  return true;
}

bool write_atomically(const std::string& path, const std::string& bytes, unsigned mode) {
  AtomicFile file(path, mode);
  return file.write(bytes.data(), bytes.size()) && file.commit();
}

void sweep_temporaries(const std::string& path) {
  const std::string folder = folder_of(path);
  const auto slash = path.find_last_of('/');
  const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".tmp.";
  DIR* d = ::opendir(folder.c_str());
  if (d == nullptr) return;
  while (const dirent* e = ::readdir(d)) {
    // The length test accepts exactly six characters after the prefix, as mkostemp makes them, so
    // "x.tmp.notes12" is left alone.
    if (std::strncmp(e->d_name, prefix.c_str(), prefix.size()) == 0 && std::strlen(e->d_name) == prefix.size() + 6)
      ::unlink((folder + "/" + e->d_name).c_str());
  }
  ::closedir(d);
}

std::optional<std::string> private_temporary_folder(const std::string& prefix) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const char* tmp = std::getenv("TMPDIR");
  // An unset, empty or relative value is passed over for the next choice.
  const std::string base = runtime != nullptr && runtime[0] == '/' ? runtime
                           : tmp != nullptr && tmp[0] == '/'       ? tmp
                                                                   : "/tmp";
  std::string path = base + "/" + prefix + "XXXXXX";
  if (::mkdtemp(path.data()) == nullptr) return std::nullopt;
  return path;
}

bool is_regular_file(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace parlandor::platform
