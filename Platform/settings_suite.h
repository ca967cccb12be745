// A typed key-value store in one JSON file that several processes share.
//
// The file holds one object: booleans, integers and strings as JSON has
// them, arrays as arrays, a date as {"$date": seconds since 2001-01-01 UTC}
// and bytes as {"$data": base64}. Types are strict: a stored 1 is not a
// boolean, and true is not a number.
//
// A write is read-modify-write under flock on "<file>.lock": the new
// content goes to a mkstemp file in the same folder (mode 0600), is
// fsynced and renamed over the old one, so a reader (which takes no lock)
// sees the old file or the new one, never a torn one, and a crash before
// the rename leaves the old file. Temporaries a crashed writer left behind
// are swept by the next write. Every write also leaves a copy of the whole
// object beside the file ("<file>.last-good"). A file that does not parse
// as an object (cut short, a stray byte) reads as what it still holds: the
// copy's members, overlaid with each member of the damaged file read whole
// before the damage; that is logged once and told by damage(). The next
// write writes all of it and moves the damaged file aside to
// "<file>.corrupt-<time>", so no setting the file had is dropped.
//
// Reads take the file afresh each time; the parsed object is kept only
// while the file's device, inode, size and modification time stay the same,
// and only for a file written more than two seconds before it was read.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace parlandor::platform {

// Seconds between 1970-01-01 and 2001-01-01, the reference date of stored dates.
inline constexpr double kSecondsFrom1970To2001 = 978307200.0;

class SettingsSuite {
 public:
  explicit SettingsSuite(std::string file);
  SettingsSuite(const SettingsSuite&) = delete;
  SettingsSuite& operator=(const SettingsSuite&) = delete;

  const std::string& file() const { return file_; }

  // The whole stored object as it is now ({} for a missing file, what can
  // be recovered of a damaged one).
  std::shared_ptr<const nlohmann::json> snapshot() const;
  // What a user is told while the file is damaged, once this process
  // wrote a damaged file again, what it kept, and while its last change
  // could not be written, why; nothing otherwise.
  std::optional<std::string> damage() const;

  // The value under key as stored (dates and data in their wrapped form).
  std::optional<nlohmann::json> object(const std::string& key) const;
  std::optional<bool> boolean(const std::string& key) const;
  std::optional<int64_t> integer(const std::string& key) const;
  std::optional<std::string> string(const std::string& key) const;
  std::optional<std::vector<uint8_t>> data(const std::string& key) const;
  std::optional<double> date(const std::string& key) const;

  // Each write returns false when nothing could be written.
  bool set(const std::string& key, nlohmann::json value);
  bool set_data(const std::string& key, const std::vector<uint8_t>& bytes);
  bool set_date(const std::string& key, double seconds_since_2001);
  bool remove(const std::string& key);
  // Several changes in one locked read-modify-write.
  bool update(const std::function<void(nlohmann::json&)>& change);

  // Helpers for the typed forms, usable on any snapshot.
  static std::optional<bool> as_boolean(const nlohmann::json* v);
  static std::optional<int64_t> as_integer(const nlohmann::json* v);
  static std::optional<std::string> as_string(const nlohmann::json* v);
  static std::optional<std::vector<uint8_t>> as_data(const nlohmann::json* v);
  static std::optional<double> as_date(const nlohmann::json* v);
  static nlohmann::json wrap_data(const std::vector<uint8_t>& bytes);
  static nlohmann::json wrap_date(double seconds_since_2001);

 private:
  struct Stamp {
    uint64_t dev = 0, ino = 0;
    int64_t size = -1, mtime_ns = 0;
    bool operator==(const Stamp&) const = default;
  };
  struct Recovered {
    nlohmann::json all = nlohmann::json::object();
    size_t from_file = 0, from_copy = 0;
    std::string message;
  };
  std::string last_good_file() const;
  Recovered recover(const std::string& damaged) const;
  // What is told of a file that is there but cannot be read, and why.
  std::string unreadable_message(const std::string& why) const;

  std::string file_;
  mutable std::mutex mutex_;
  mutable std::optional<std::string> damage_;
  std::optional<std::string> repaired_;
  // Why this process's last change did not reach the file; nothing once
  // one does.
  std::optional<std::string> unwritten_;
  bool written(bool ok, const std::string& why);
  mutable Stamp stamp_;
  mutable std::shared_ptr<const nlohmann::json> cached_;
  mutable Stamp logged_damage_;
};

std::string base64_encode(const std::vector<uint8_t>& bytes);
std::optional<std::vector<uint8_t>> base64_decode(const std::string& text);

}  // namespace parlandor::platform
