// Writing a file so that readers see the old content or the new, never a
// mix: a mkstemp file beside it, fsync, rename.
#pragma once

#include <optional>
#include <string>

namespace parlandor::platform {

// False (and errno set) when the file could not be replaced; the old file
// is then untouched and the temporary removed.
bool write_atomically(const std::string& path, const std::string& bytes, unsigned mode = 0600);

// Removes the temporaries write_atomically leaves when a process dies
// between mkstemp and rename. Call only when no other writer of the same
// path can be running (under its lock).
void sweep_temporaries(const std::string& path);

bool is_regular_file(const std::string& path);

// The whole content of a file; nothing when it cannot be opened or read.
std::optional<std::string> read_file(const std::string& path);

// The folder part of a path ("." for a bare name).
std::string folder_of(const std::string& path);

}  // namespace parlandor::platform
