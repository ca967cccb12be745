#include "tools/output/output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "Shared/WAVFile.h"

namespace pv_tools {

std::string OutputFile::open(const std::string& path, mode_t mask) {
  if (path.empty()) {
    fd_ = STDOUT_FILENO;
  } else {
    struct stat st;
    const bool exists = stat(path.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return "is a directory";
    if (exists && !S_ISREG(st.st_mode)) {
      fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
      if (fd_ < 0) return std::string("cannot write: ") + std::strerror(errno);
    } else {
      // A symbolic link keeps pointing where it did: the file it names is replaced.
      // (The link's own mode is no file's: st keeps the one it names.)
      std::string target = path;
      struct stat link;
      if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (char* real = realpath(path.c_str(), nullptr)) {
          target = real;
          std::free(real);
        } else {
          // A link to a file not made yet: the file is made where it points.
          std::string to(static_cast<size_t>(link.st_size > 0 ? link.st_size : PATH_MAX) + 1, '\0');
          const ssize_t n = readlink(path.c_str(), to.data(), to.size());
          if (n > 0 && static_cast<size_t>(n) < to.size()) {
            to.resize(static_cast<size_t>(n));
            const size_t slash = path.rfind('/');
            target = to[0] == '/' || slash == std::string::npos ? to : path.substr(0, slash + 1) + to;
          }
        }
      }
      // The WAV file is made as any new file is, and a file it replaces
      // keeps its permissions (a private file stays private). The new file
      // has a name of its own until it is complete, so another hard link to
      // the old one keeps the old audio: writing into the old file itself
      // would lose it on a failed run.
      file_.emplace(target, exists ? st.st_mode & 0777 : 0666 & ~mask);
      if (!file_->ok()) {
        const int error = errno;
        file_.reset();
        return std::string("cannot write: ") + std::strerror(error);
      }
      seekable_ = true;
      return "";
    }
  }
  struct stat st;
  const bool regular = fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
  // Writing the start again is no use when every write goes to the end.
  const int flags = fcntl(fd_, F_GETFL);
  seekable_ = regular && flags != -1 && (flags & O_APPEND) == 0 && lseek(fd_, 0, SEEK_CUR) == 0;
  return "";
}

bool OutputFile::write(const void* data, size_t size) {
  if (error_ != 0) return false;
  if (file_) {
    if (!file_->write(data, size)) error_ = errno != 0 ? errno : EIO;
    return error_ == 0;
  }
  const auto* p = static_cast<const unsigned char*>(data);
  while (size > 0) {
    const ssize_t done = ::write(fd_, p, size);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) {
      error_ = done < 0 ? errno : EIO;
      break;
    }
    p += done;
    size -= static_cast<size_t>(done);
  }
  return error_ == 0;
}

bool OutputFile::rewrite_start(const void* data, size_t size) {
  if (error_ != 0) return false;
  if (!seekable_) {
    error_ = ESPIPE;
    return false;
  }
  if (file_ ? !file_->writeAt(0, data, size) : pwrite(fd_, data, size, 0) != static_cast<ssize_t>(size))
    error_ = errno != 0 ? errno : EIO;
  return error_ == 0;
}

bool OutputFile::finish() {
  if (file_) {
    // Flushed to the disk, then renamed over the old file.
    if (error_ == 0 && !file_->commit()) error_ = errno != 0 ? errno : EIO;
    file_.reset();
    return error_ == 0;
  }
  if (fd_ >= 0 && fd_ != STDOUT_FILENO && close(fd_) != 0 && error_ == 0) error_ = errno;
  fd_ = -1;
  return error_ == 0;
}

void OutputFile::discard() {
  file_.reset();
  if (fd_ >= 0 && fd_ != STDOUT_FILENO) close(fd_);
  fd_ = -1;
}

std::optional<std::vector<uint8_t>> wav_header(uint64_t samples, int64_t rate, bool streamed) {
  auto h = parlandor::WAVFile::header(streamed ? 0 : samples, rate);
  if (h && streamed)
    for (const size_t at : {size_t{4}, size_t{40}})
      for (size_t i = 0; i < 4; ++i) (*h)[at + i] = 0xFF;
  return h;
}

}  // namespace pv_tools
