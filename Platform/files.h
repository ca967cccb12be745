// Writing a file so that readers see the old content or the new, never a
// mix: a mkstemp file beside it, fsync, rename.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace parlandor::platform {

// A file written in pieces into a mkstemp file beside its path
// ("<path>.tmp.XXXXXX"), then fsynced and renamed over it; one that is not
// committed is removed, so a failure leaves the old file untouched.
class AtomicFile {
 public:
  AtomicFile(const std::string& path, unsigned mode = 0600);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  // False (and errno set) once anything failed; every later call fails too.
  bool ok() const { return fd_ >= 0; }
  bool write(const void* data, size_t size);
  bool writeAt(uint64_t offset, const void* data, size_t size);
  bool commit();

 private:
  void abandon();
  std::string path_, temp_;
  int fd_ = -1;
  uint64_t end_ = 0;  // where write() goes on
};

// False (and errno set) when the file could not be replaced; the old file
// is then untouched and the temporary removed.
bool write_atomically(const std::string& path, const std::string& bytes, unsigned mode = 0600);

// Removes the temporaries write_atomically leaves when a process dies
// between mkstemp and rename. Call only when no other writer of the same
// path can be running (under its lock).
void sweep_temporaries(const std::string& path);

bool is_regular_file(const std::string& path);

// The whole content of a regular file; nothing when it cannot be opened or
// read, or is no regular file (errno tells why).
std::optional<std::string> read_file(const std::string& path);

// A folder of this user alone, "<prefix>XXXXXX" made 0700 by mkdtemp under
// $XDG_RUNTIME_DIR when set, else $TMPDIR, else /tmp; nothing when it
// cannot be made.
std::optional<std::string> private_temporary_folder(const std::string& prefix);

// The folder part of a path ("." for a bare name).
std::string folder_of(const std::string& path);

}  // namespace parlandor::platform
