// Whole-file reads and writes for the tools the build runs: a file is read
// whole, and written under a temporary name then renamed into place, so an
// interrupted build never leaves a half-written output that looks current.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace pv_tools {

inline bool read_file(const std::filesystem::path& path, std::string* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

inline bool write_file(const std::filesystem::path& path, const std::string& data) {
  const std::filesystem::path temporary = path.string() + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out.write(data.data(), static_cast<std::streamsize>(data.size()))) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  return !ec;
}

// Writes data unless the file holds it already, so that a build step run
// again for an input that changed nothing (its dependency file names the
// schema texts it read) leaves what depends on its output alone.
inline bool write_changed_file(const std::filesystem::path& path, const std::string& data) {
  std::string old;
  if (read_file(path, &old) && old == data) return true;
  return write_file(path, data);
}

}  // namespace pv_tools
