// Arbitrary text through the phonetic printout of every program that
// speaks, as parlandor-speak --phonemes asks for it: the first byte picks
// the dialect, the rest is the text. Whatever the text, the call returns
// the printout's length or a failure (-1 refused, -2 the engine failed),
// the buffer holds a terminated string no longer than that length, and a
// text the speaker hands over (valid UTF-8, no zero byte) gives a
// printout.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Engine/Languages/elgr61/elgr61.h"
#include "Engine/Languages/engb61/engb61.h"
#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/eses61/eses61.h"
#include "Engine/Languages/esmx61/esmx61.h"
#include "Shared/Bridge/pv_bridge.h"

namespace {

constexpr int32_t kDialects[] = {0x10000, 0x10001, 0x20000, 0x20001, 0x120000};

bool registered() {
  static const bool ok = rvm_lang_register_enus61() == 0 && rvm_lang_register_engb61() == 0 &&
                         rvm_lang_register_eses61() == 0 && rvm_lang_register_esmx61() == 0 &&
                         rvm_lang_register_elgr61() == 0;
  return ok;
}

// Valid UTF-8 (no overlong form, surrogate or code point past U+10FFFF).
bool utf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    uint32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      cp = cp << 6 | (b & 0x3F);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += n;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (!registered()) std::abort();
  if (size < 1 || size > 2000) return 0;
  const int32_t dialect = kDialects[data[0] % (sizeof kDialects / sizeof kDialects[0])];
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
  char out[8192];
  std::memset(out, 'x', sizeof out);
  const int32_t n = pv_text_phonemes_lang(text.c_str(), dialect, out, static_cast<int32_t>(sizeof out));
  if (n < -2) std::abort();
  const std::size_t held = strnlen(out, sizeof out);
  if (held == sizeof out) std::abort();  // not terminated
  if (n >= 0 && held > static_cast<std::size_t>(n)) std::abort();
  // What the speaker hands over is read: a failure there is the engine's.
  if (n < 0 && utf8(text)) std::abort();
  return 0;
}
