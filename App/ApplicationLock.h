// One settings application per container: an exclusive lock held for the
// process's life, so that no clean-up deletes another process's download
// and no two updaters write the same settings.
#pragma once

#include <optional>
#include <string>

namespace parlandor {

class ApplicationLock {
 public:
  // Tries the lock file "<container>/Library/application.lock".
  static ApplicationLock acquire(const std::string& container);
  // Holds the lock for the rest of the process or, when another process
  // holds it, says which one and exits with status 1. Without a container
  // there is nothing to share, so nothing is locked.
  static void holdOrExit(const std::optional<std::string>& container);

  ApplicationLock(ApplicationLock&& other) noexcept;
  ApplicationLock& operator=(ApplicationLock&&) = delete;
  ~ApplicationLock();
  bool held() const { return fd_ >= 0; }
  // Why the lock is not held ("" when it is).
  const std::string& message() const { return message_; }

 private:
  ApplicationLock(int fd, std::string message) : fd_(fd), message_(std::move(message)) {}
  int fd_;
  std::string message_;
};

}  // namespace parlandor
