// The growable, always NUL-terminated output of admission and the name and
// reading writers. Its bytes are malloc'ed so that a finished text can be
// handed to a caller, who releases it with free().
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace pv::text {

class TextOutput {
 public:
  TextOutput() = default;
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;
  ~TextOutput() { std::free(data_); }

  // Each appender answers false when the buffer cannot grow; the text is
  // then unchanged.
  bool add(std::string_view bytes) {
    if (!reserve(length_ + bytes.size())) return false;
    if (!bytes.empty()) std::memcpy(data_ + length_, bytes.data(), bytes.size());
    length_ += bytes.size();
    data_[length_] = '\0';
    return true;
  }
  bool scalar(uint32_t cp) {
    char b[4];
    std::size_t n;
    if (cp < 0x80) { b[0] = static_cast<char>(cp); n = 1; }
    else if (cp < 0x800) { b[0] = static_cast<char>(0xC0 | (cp >> 6)); b[1] = static_cast<char>(0x80 | (cp & 0x3F)); n = 2; }
    else if (cp < 0x10000) {
      b[0] = static_cast<char>(0xE0 | (cp >> 12)); b[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      b[2] = static_cast<char>(0x80 | (cp & 0x3F)); n = 3;
    } else {
      b[0] = static_cast<char>(0xF0 | (cp >> 18)); b[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      b[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F)); b[3] = static_cast<char>(0x80 | (cp & 0x3F)); n = 4;
    }
    return add(std::string_view(b, n));
  }
  // A name stands apart from its neighbours: a space, the text, a space.
  bool say(std::string_view text) {
    std::size_t before = length_;
    if (add(" ") && add(text) && add(" ")) return true;
    truncate(before);
    return false;
  }
  void truncate(std::size_t length) {
    if (length < length_) { length_ = length; data_[length_] = '\0'; }
  }

  std::size_t length() const { return length_; }
  const char* data() const { return data_ ? data_ : ""; }
  std::string_view view() const { return std::string_view(data(), length_); }

  // Hands the bytes to the caller (never null once something was reserved).
  char* release() {
    if (!reserve(length_)) return nullptr;
    char* p = data_;
    data_ = nullptr;
    length_ = capacity_ = 0;
    return p;
  }

  // For tests that need an output which refuses to grow.
  void set_limit(std::size_t limit) { limit_ = limit; }

  bool reserve(std::size_t length) {
    if (length + 1 <= capacity_) return true;
    std::size_t cap = capacity_ ? capacity_ : 256;
    while (cap < length + 1) {
      if (cap > SIZE_MAX / 2) return false;
      cap *= 2;
    }
    if (cap > limit_) return false;
    char* p = static_cast<char*>(std::realloc(data_, cap));
    if (!p) return false;
    if (!data_) p[0] = '\0';
    data_ = p;
    capacity_ = cap;
    return true;
  }

 private:
  char* data_ = nullptr;
  std::size_t length_ = 0;
  std::size_t capacity_ = 0;
  std::size_t limit_ = SIZE_MAX;
};

}  // namespace pv::text
