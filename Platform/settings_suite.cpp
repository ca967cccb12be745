#include "Platform/settings_suite.h"

#include "Platform/json_text.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "Platform/files.h"
#include "Platform/group_container.h"
#include "Platform/log.h"

namespace parlandor::platform {
namespace {

using json = nlohmann::json;

// Reads a whole file; nullopt when it cannot be opened or read (a missing
// file included). st receives its stat data; unreadable, when given, why a
// file that is there could not be read (left empty for a missing one).
std::optional<std::string> read_whole(const std::string& path, struct stat* st, std::string* unreadable = nullptr) {
  const auto refuse = [&](int error) -> std::optional<std::string> {
    if (unreadable != nullptr) *unreadable = error == ENOENT ? "" : std::strerror(error);
    return std::nullopt;
  };
  // Not held up by a pipe left where the file goes: it is no file either.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return refuse(errno);
  std::string text;
  if (::fstat(fd, st) != 0 || !S_ISREG(st->st_mode)) {
    const int error = !S_ISREG(st->st_mode) && st->st_mode != 0 ? (S_ISDIR(st->st_mode) ? EISDIR : EINVAL) : errno;
    ::close(fd);
    return refuse(error);
  }
  text.resize(static_cast<size_t>(st->st_size));
  size_t got = 0;
  while (true) {
    if (got == text.size()) text.resize(text.size() + 4096);
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      return refuse(error);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  text.resize(got);
  return text;
}

// The object of a file's text, or nullopt when it is not one.
std::optional<json> parse_object(const std::string& text) {
  json v = parse_json(text);
  if (v.is_discarded() || !v.is_object()) return std::nullopt;
  return v;
}

// The members of a damaged file's object that are still whole: those read
// before the text stops being JSON (a file cut short, a stray byte), each
// member with the whole of its value.
class Salvage final : public nlohmann::json_sax<json> {
 public:
  json members = json::object();

  bool null() override { return value(nullptr); }
  bool boolean(bool v) override { return value(v); }
  bool number_integer(number_integer_t v) override { return value(v); }
  bool number_unsigned(number_unsigned_t v) override { return value(v); }
  bool number_float(number_float_t v, const string_t&) override { return value(v); }
  bool string(string_t& v) override { return value(v); }
  bool binary(binary_t& v) override { return value(json::binary(v)); }
  bool start_object(std::size_t) override { return open(json::object()); }
  bool start_array(std::size_t) override { return open(json::array()); }
  bool key(string_t& k) override {
    (open_.empty() ? member_ : keys_.back()) = k;
    return true;
  }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  // The top object is depth 1; a member's value is built in open_.
  bool value(json v) {
    if (depth_ == 0) return false;  // not an object
    if (open_.empty()) {
      members[member_] = std::move(v);
      return true;
    }
    json& in = *open_.back();
    if (in.is_array())
      in.push_back(std::move(v));
    else
      in[keys_.back()] = std::move(v);
    return true;
  }
  bool open(json v) {
    // A value nested past any setting ends what is kept, as it makes the
    // whole file damage: kept, it would be written out again a frame of
    // stack per level.
    if (depth_ >= static_cast<int>(kJsonMostDepth)) return false;
    if (depth_++ == 0) return v.is_object();
    if (open_.empty()) {
      building_ = std::move(v);
      open_.push_back(&building_);
    } else {
      json& in = *open_.back();
      json* child = in.is_array() ? &(in.push_back(std::move(v)), in.back()) : &(in[keys_.back()] = std::move(v));
      open_.push_back(child);
    }
    keys_.emplace_back();
    return true;
  }
  bool close() {
    if (--depth_ == 0) return true;
    open_.pop_back();
    keys_.pop_back();
    if (open_.empty()) members[member_] = std::move(building_);
    return true;
  }

  int depth_ = 0;
  std::string member_;
  json building_;
  std::vector<json*> open_;
  std::vector<std::string> keys_;
};

json salvaged(const std::string& text) {
  Salvage members;
  json::sax_parse(text, &members, json::input_format_t::json, false);
  return std::move(members.members);
}

// Moves a damaged file aside under a name no other file has; that name,
// or nothing when it stays where it is.
std::optional<std::string> move_aside(const std::string& file) {
  const std::string base = file + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string target = base;
  struct stat st {};
  for (int i = 1; ::lstat(target.c_str(), &st) == 0; ++i) target = base + "." + std::to_string(i);
  if (::rename(file.c_str(), target.c_str()) != 0) return std::nullopt;
  log_error("settings file " + file + " could not be read; kept as " + target);
  return target;
}

}  // namespace

SettingsSuite::SettingsSuite(std::string file) : file_(std::move(file)) {}

std::string SettingsSuite::last_good_file() const { return file_ + ".last-good"; }

std::string SettingsSuite::unreadable_message(const std::string& why) const {
  return "The settings file " + file_ + " cannot be read (" + why +
         "): the settings read as their defaults, and no change is written over it until it can be read.";
}

SettingsSuite::Recovered SettingsSuite::recover(const std::string& text) const {
  // What the damaged file still holds wins over the copy of the last good
  // settings, which was written beside the file with every change.
  Recovered r;
  struct stat st {};
  if (const auto copy = read_whole(last_good_file(), &st))
    if (auto parsed = parse_object(*copy)) r.all = std::move(*parsed);
  const json kept = salvaged(text);
  for (const auto& [key, value] : kept.items()) r.all[key] = value;
  r.from_file = kept.size();
  r.from_copy = r.all.size() - kept.size();
  r.message = "The settings file " + file_ + " is damaged: " + std::to_string(r.from_file) +
              " settings were read from it and " + std::to_string(r.from_copy) +
              " from the copy of the last good settings; the next change rewrites it, keeping the damaged file beside it.";
  return r;
}

std::shared_ptr<const json> SettingsSuite::snapshot() const {
  struct stat st {};
  std::lock_guard<std::mutex> lock(mutex_);
  if (::stat(file_.c_str(), &st) != 0) {
    static const auto empty = std::make_shared<const json>(json::object());
    damage_.reset();
    return empty;
  }
  const Stamp now{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                  static_cast<int64_t>(st.st_size),
                  static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
  if (cached_ && now == stamp_) return cached_;
  std::string unreadable;
  const auto text = read_whole(file_, &st, &unreadable);
  const Stamp read_stamp{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                         static_cast<int64_t>(st.st_size),
                         static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
  std::optional<json> parsed = text ? parse_object(*text) : std::nullopt;
  damage_.reset();
  if (!text && !unreadable.empty()) {
    damage_ = unreadable_message(unreadable);
    if (!(logged_damage_ == read_stamp)) {
      logged_damage_ = read_stamp;
      log_error(*damage_);
    }
  }
  if (text && !parsed) {
    Recovered r = recover(*text);
    damage_ = r.message;
    parsed = std::move(r.all);
    if (!(logged_damage_ == read_stamp)) {
      logged_damage_ = read_stamp;
      log_error(*damage_);
    }
  }
  auto value = std::make_shared<const json>(parsed ? std::move(*parsed) : json::object());
  // A file replaced within the timestamp granularity of the file system
  // could come back with the inode of an older one and the same size and
  // time; such a young file is parsed again at the next read.
  timespec clock{};
  ::clock_gettime(CLOCK_REALTIME, &clock);
  const bool settled = static_cast<int64_t>(clock.tv_sec) * 1000000000 + clock.tv_nsec - read_stamp.mtime_ns > 2000000000;
  if (text && settled) {
    stamp_ = read_stamp;
    cached_ = value;
  } else {
    cached_.reset();
  }
  return value;
}

std::optional<std::string> SettingsSuite::damage() const {
  snapshot();
  std::lock_guard<std::mutex> lock(mutex_);
  const auto told = damage_ ? damage_ : repaired_;
  if (told && unwritten_) return *told + " " + *unwritten_;
  return told ? told : unwritten_;
}

bool SettingsSuite::written(bool ok, const std::string& why) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (ok)
    unwritten_.reset();
  else
    unwritten_ = "The last change could not be written to the settings file " + file_ + " (" + why +
                 "), so it holds only until this program ends.";
  return ok;
}

std::optional<json> SettingsSuite::object(const std::string& key) const {
  const auto all = snapshot();
  const auto it = all->find(key);
  if (it == all->end()) return std::nullopt;
  return *it;
}

namespace {
const json* find_in(const json& all, const std::string& key) {
  const auto it = all.find(key);
  return it == all.end() ? nullptr : &*it;
}
}  // namespace

std::optional<bool> SettingsSuite::as_boolean(const json* v) {
  if (v == nullptr || !v->is_boolean()) return std::nullopt;
  return v->get<bool>();
}

std::optional<int64_t> SettingsSuite::as_integer(const json* v) {
  if (v == nullptr) return std::nullopt;
  if (v->is_number_integer() && !v->is_number_unsigned()) return v->get<int64_t>();
  if (v->is_number_unsigned()) {
    const uint64_t u = v->get<uint64_t>();
    if (u > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<int64_t>(u);
  }
  return std::nullopt;
}

std::optional<std::string> SettingsSuite::as_string(const json* v) {
  if (v == nullptr || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

std::optional<std::vector<uint8_t>> SettingsSuite::as_data(const json* v) {
  if (v == nullptr || !v->is_object() || v->size() != 1) return std::nullopt;
  const auto it = v->find("$data");
  if (it == v->end() || !it->is_string()) return std::nullopt;
  return base64_decode(it->get<std::string>());
}

std::optional<double> SettingsSuite::as_date(const json* v) {
  if (v == nullptr || !v->is_object() || v->size() != 1) return std::nullopt;
  const auto it = v->find("$date");
  if (it == v->end() || !it->is_number()) return std::nullopt;
  return it->get<double>();
}

json SettingsSuite::wrap_data(const std::vector<uint8_t>& bytes) { return json{{"$data", base64_encode(bytes)}}; }
json SettingsSuite::wrap_date(double seconds) { return json{{"$date", seconds}}; }

std::optional<bool> SettingsSuite::boolean(const std::string& key) const {
  const auto all = snapshot();
  return as_boolean(find_in(*all, key));
}
std::optional<int64_t> SettingsSuite::integer(const std::string& key) const {
  const auto all = snapshot();
  return as_integer(find_in(*all, key));
}
std::optional<std::string> SettingsSuite::string(const std::string& key) const {
  const auto all = snapshot();
  return as_string(find_in(*all, key));
}
std::optional<std::vector<uint8_t>> SettingsSuite::data(const std::string& key) const {
  const auto all = snapshot();
  return as_data(find_in(*all, key));
}
std::optional<double> SettingsSuite::date(const std::string& key) const {
  const auto all = snapshot();
  return as_date(find_in(*all, key));
}

bool SettingsSuite::set(const std::string& key, json value) {
  return update([&](json& all) { all[key] = std::move(value); });
}
bool SettingsSuite::set_data(const std::string& key, const std::vector<uint8_t>& bytes) {
  return set(key, wrap_data(bytes));
}
bool SettingsSuite::set_date(const std::string& key, double seconds) { return set(key, wrap_date(seconds)); }
bool SettingsSuite::remove(const std::string& key) {
  return update([&](json& all) { all.erase(key); });
}

bool SettingsSuite::update(const std::function<void(json&)>& change) {
  const std::string folder = folder_of(file_);
  if (!make_folders(folder, 0700)) {
    struct stat there {};
    const std::string why = std::strerror(::stat(folder.c_str(), &there) == 0 && !S_ISDIR(there.st_mode) ? ENOTDIR : errno);
    log_error("cannot make the settings folder " + folder + ": " + why);
    return written(false, "its folder cannot be made: " + why);
  }
  const int lock_fd = ::open((file_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock_fd < 0) {
    const std::string why = std::strerror(errno);
    log_error("cannot open the settings lock " + file_ + ".lock: " + why);
    return written(false, "its lock cannot be opened: " + why);
  }
  while (::flock(lock_fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      const std::string why = std::strerror(errno);
      ::close(lock_fd);
      return written(false, "its lock cannot be taken: " + why);
    }
  }
  bool ok = false;
  std::optional<std::string> aside;  // where a damaged file was moved
  struct stat st {};
  json all = json::object();
  std::string unreadable;
  const auto stored = read_whole(file_, &st, &unreadable);
  if (!stored && !unreadable.empty()) {
    // A file that is there but cannot be read is not an empty one: written
    // over, every setting it holds would be lost.
    log_error("settings not written to " + file_ + ": " + unreadable_message(unreadable));
    ::flock(lock_fd, LOCK_UN);
    ::close(lock_fd);
    return false;  // damage() tells it already
  }
  if (stored) {
    if (auto parsed = parse_object(*stored)) {
      all = std::move(*parsed);
    } else {
      // Every setting that can still be had is written again; the damaged
      // file is kept beside it, and this process goes on telling so.
      Recovered r = recover(*stored);
      all = std::move(r.all);
      aside = move_aside(file_);
      std::lock_guard<std::mutex> lock(mutex_);
      repaired_ = "The settings file " + file_ + " was damaged: " + std::to_string(r.from_file) +
                  " settings were read from it and " + std::to_string(r.from_copy) +
                  " from the copy of the last good settings, and it was written again with them" +
                  (aside ? "; the damaged file is kept as " + *aside + "." : ".");
    }
  }
  std::string text;
  try {
    change(all);
    text = all.dump();
  } catch (const std::exception& e) {  // a text that is not UTF-8 cannot be stored
    log_error("settings not written to " + file_ + ": " + e.what());
    ::flock(lock_fd, LOCK_UN);
    ::close(lock_fd);
    return false;
  }
  platform::sweep_temporaries(file_);
  ok = platform::write_atomically(file_, text, 0600);
  const std::string why = ok ? std::string() : std::strerror(errno);
  if (!ok) log_error("cannot write the settings file " + file_ + ": " + why);
  // Not written again, the damaged file goes back where it was: it is all
  // that holds its settings for the next read and the next change.
  if (!ok && aside && ::rename(aside->c_str(), file_.c_str()) == 0) {
    log_error("settings file " + file_ + " put back from " + *aside);
    std::lock_guard<std::mutex> lock(mutex_);
    repaired_.reset();
  }
  // The copy a damaged file is recovered from.
  platform::sweep_temporaries(last_good_file());
  if (ok && !platform::write_atomically(last_good_file(), text, 0600))
    log_error("cannot write the copy of the settings " + last_good_file() + ": " + std::strerror(errno));
  ::flock(lock_fd, LOCK_UN);
  ::close(lock_fd);
  return written(ok, "it cannot be written: " + why);
}

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string base64_encode(const std::vector<uint8_t>& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const uint32_t n = static_cast<uint32_t>(bytes[i]) << 16 |
                       (i + 1 < bytes.size() ? static_cast<uint32_t>(bytes[i + 1]) << 8 : 0) |
                       (i + 2 < bytes.size() ? bytes[i + 2] : 0);
    out += kAlphabet[n >> 18 & 63];
    out += kAlphabet[n >> 12 & 63];
    out += i + 1 < bytes.size() ? kAlphabet[n >> 6 & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> base64_decode(const std::string& text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    uint32_t n = 0;
    int pad = 0;
    for (size_t j = 0; j < 4; ++j) {
      const char c = text[i + j];
      uint32_t v = 0;
      if (c == '=' && i + 4 == text.size() && j >= 2) {
        ++pad;
      } else if (pad > 0) {
        return std::nullopt;
      } else if (const char* p = std::strchr(kAlphabet, c); p != nullptr && c != '\0') {
        v = static_cast<uint32_t>(p - kAlphabet);
      } else {
        return std::nullopt;
      }
      n = n << 6 | v;
    }
    out.push_back(static_cast<uint8_t>(n >> 16));
    if (pad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
    if (pad < 1) out.push_back(static_cast<uint8_t>(n));
  }
  return out;
}

}  // namespace parlandor::platform
