#include "Engine/Text/inline_tag.h"

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// Reads the digits at pos up to max; false when there is no first digit or
// the value goes above max. With cap, a value above max is max and the
// digits run on to their end.
bool number(const char* text, std::size_t length, std::size_t& pos, uint32_t max, uint32_t& value,
            bool cap = false) {
  if (pos >= length || !digit(text[pos])) return false;
  uint64_t v = 0;
  while (pos < length && digit(text[pos])) {
    if (v > max / 10 && !cap) return false;
    v = v > max ? v : v * 10 + static_cast<uint64_t>(text[pos] - '0');
    if (v > max && !cap) return false;
    ++pos;
  }
  value = static_cast<uint32_t>(v > max ? max : v);
  return true;
}

// The language programs read a pause up to this many milliseconds.
constexpr uint32_t kVoicePauseCap = 327670;

// voice: read as the language programs apply the annotation rather than by
// the annotation grammar (see inline_control_read).
bool read(const char* t, std::size_t n, int allow_vp, bool voice, kavro_inline_tag& r) {
  if (!t || n < 2 || t[0] != '`') return false;
  std::size_t pos = 1;
  uint32_t v = 0;
  auto simple = [&](std::size_t letters, uint32_t type, uint32_t max, bool cap = false) {
    pos += letters;
    if (!number(t, n, pos, max, v, cap)) return false;
    r = {type, 0, pos, v, 0};
    return true;
  };
  // A setting the programs take as one digit: a second digit makes the
  // whole annotation words to them, leading zero or not.
  auto one_digit = [&](std::size_t letters, uint32_t type, uint32_t max) {
    const std::size_t at = 1 + letters;
    if (at + 1 < n && digit(t[at + 1])) return false;
    return simple(letters, type, max);
  };
  // A voice value the programs cap at their limit.
  auto capped = [&](std::size_t letters, uint32_t type, uint32_t max) { return simple(letters, type, max, voice); };
  auto starts = [&](const char* s) {
    std::size_t i = 0;
    for (; s[i]; ++i)
      if (1 + i >= n || t[1 + i] != s[i]) return false;
    return true;
  };
  char c = t[1];
  if (c == '[') {
    for (std::size_t i = 2; i < n; ++i) {
      if (t[i] == ']') {
        r = {1, 0, i + 1, 0, 0};
        return true;
      }
      if (t[i] == '\0' || t[i] == '[' || t[i] == '`') return false;
    }
    return false;
  }
  if (digit(c)) {
    if (n > 2 && digit(t[2])) {
      if (c == '0' && t[2] == '0' && !(n > 3 && digit(t[3]))) {
        r = {3, 0, 3, 0, 0};
        return true;
      }
      return false;
    }
    r = {3, 0, 2, static_cast<uint32_t>(c - '0'), 0};
    return true;
  }
  if (c == 'l') {
    pos = 2;
    uint32_t major = 0, minor = 0, third = 0;
    if (!number(t, n, pos, 32767, major)) return false;
    if (pos + 1 < n && t[pos] == '.' && digit(t[pos + 1])) {
      ++pos;
      if (!number(t, n, pos, 65535, minor)) return false;
      if (pos + 1 < n && t[pos] == '.' && digit(t[pos + 1])) {
        ++pos;
        if (!number(t, n, pos, 65535, third)) return false;
      }
    }
    r = {14, 0, pos, (major << 16) | minor, 0};
    return true;
  }
  if (voice) {
    // Text mode 3 (spelled out) is one the programs know, beside 0..2.
    if (starts("ts")) return one_digit(2, 2, 3);
    if (starts("da")) return one_digit(2, 15, 1);
    if (starts("pp")) return one_digit(2, 16, 1);
    if (c == 'p') return simple(1, 8, kVoicePauseCap, true);
  }
  if (starts("ts")) return simple(2, 2, 2);
  if (starts("da")) return simple(2, 15, 1);
  if (starts("pp")) return simple(2, 16, 1);
  if (c == 'p') return simple(1, 8, 60000);
  if (c == 'v') {
    // A preset is one digit 1..9: a second digit takes the number past its
    // limit, which makes it no annotation.
    if (n > 2 && t[2] >= '1' && t[2] <= '9') return simple(1, 13, 9);
    if (starts("vwpm")) return simple(4, 17, 6000) && v != 0;
    if (starts("vbhz")) {
      if (!simple(4, 4, 24000) || v == 0) return false;
      r.value = 1000 + v;
      return true;
    }
    if (starts("vb")) return capped(2, 4, 100);
    if (starts("vs")) return capped(2, 5, 250);
    if (starts("vv")) return capped(2, 6, 100);
    if (starts("vf")) return capped(2, 7, 100);
    if (starts("vg")) return simple(2, 9, 1);
    if (starts("vh")) return capped(2, 10, 100);
    if (starts("vr")) return capped(2, 11, 100);
    if (starts("vy")) return capped(2, 12, 100);
    if (allow_vp && starts("vp")) return simple(2, 8, 60000);
  }
  return false;
}

}  // namespace

extern "C" kavro_inline_tag* kavro_inline_tag_read(kavro_inline_tag* record, const char* text, std::size_t length,
                                                   int allow_vp) {
  if (!record) return record;
  kavro_inline_tag r{};
  if (!read(text, length, allow_vp, false, r)) r = {};
  *record = r;
  return record;
}

namespace pv::text {

kavro_inline_tag* inline_control_read(kavro_inline_tag* record, const char* text, std::size_t length) {
  if (!record) return record;
  kavro_inline_tag r{};
  if (!read(text, length, 0, true, r)) r = {};
  *record = r;
  return record;
}

}  // namespace pv::text
