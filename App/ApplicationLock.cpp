/*
 * Takes a non-blocking exclusive flock on a file in the container and writes the process number
 * there, so that a later process refused the lock can name the holder. acquire returns either an
 * open descriptor or a message, and holdOrExit keeps the first or prints the second and exits.
 */
#include "App/ApplicationLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace parlandor {

ApplicationLock ApplicationLock::acquire(const std::string& container) {
  const std::string folder = container + "/Library";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string path = folder + "/application.lock";
  // Close-on-exec keeps started programs from inheriting the descriptor, which would hold the lock
  // after this process ends.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return {-1, "Cannot open " + path + ": " + std::strerror(errno) + "."};
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    char buf[32] = {0};
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    ::close(fd);
    // Zero stands for an empty or unreadable number, and the message then names no process.
    const long pid = n > 0 ? std::strtol(buf, nullptr, 10) : 0;
    return {-1, pid > 0 ? "Parlandor Voices is already running (process " + std::to_string(pid) + ")."
                        : std::string("Parlandor Voices is already running.")};
  }
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
    // The lock holds all the same; only the message of a second process is poorer.
  }
  return {fd, ""};
}

void ApplicationLock::holdOrExit(const std::optional<std::string>& container) {
  static ApplicationLock* kept = nullptr;  // for the process's life
  if (!container || kept) return;
  auto lock = acquire(*container);
  if (!lock.held()) {
    std::fprintf(stderr, "%s\n", lock.message().c_str());
    std::exit(1);
  }
  // Never deleted, since the destructor would close the descriptor and so release the lock.
  kept = new ApplicationLock(std::move(lock));
}

ApplicationLock::ApplicationLock(ApplicationLock&& other) noexcept : fd_(other.fd_), message_(std::move(other.message_)) {
  other.fd_ = -1;
}

ApplicationLock::~ApplicationLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace parlandor
