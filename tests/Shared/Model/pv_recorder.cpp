/*
 * Replaces engine functions with ones that write their arguments as a line of text into one
 * process-wide list, which tests read back in call order. Calls that change settings or
 * dictionaries leave a line, while queries answer from fixed tables or from the fakeEngine fields
 * and leave none. Nothing here clears the list or resets those fields, so a test must do that
 * before it relies on them.
 */
#include "tests/Shared/Model/pv_recorder.h"

#include <cstring>
#include <string>

#include "Shared/Bridge/pv_bridge.h"

namespace pvtest {
// Built on first use and kept until the process ends. The voice functions add to the same list, so
// the order between both groups of calls is preserved.
std::vector<std::string>& recorded() {
  static std::vector<std::string> calls;
  return calls;
}
FakeEngine& fakeEngine() {
  static FakeEngine f;
  return f;
}
}  // namespace pvtest

namespace {
// A null pointer is written as a bare dash and an empty string as two quotes, so a test can tell
// the two apart.
std::string arg(const char* s) { return s == nullptr ? "-" : "'" + std::string(s) + "'"; }
// Lower-case digits without a prefix: dialect 0x10001 is recorded as "10001".
std::string hex(int32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "%x", static_cast<unsigned>(v));
  return b;
}
void note(std::string line) { pvtest::recorded().push_back(std::move(line)); }
}  // namespace

extern "C" {

// The result is the position in the table, so the order matters: 0x120000 gives 10 and 0x60000
// gives 11. An unknown dialect gives -1. The loop bound must change along with the table.
int32_t pv_lang_index(int32_t dialect) {
  const int32_t known[] = {0x10000, 0x10001, 0x20000, 0x20001, 0x30000, 0x30001, 0x40000,
                           0x50000, 0x70000, 0x90000, 0x120000, 0x60000, 0x80000, 0xa0000};
  for (int32_t i = 0; i < 14; ++i)
    if (known[i] == dialect) return i;
  return -1;
}

// The programs the engine had when this stand-in was written.
const char* pv_lang_program(int32_t dialect) {
  // A dialect can have an index and still no program: 0x30000 has index 4 but gives null here.
  switch (dialect) {
    case 0x10000: return "enus61";
    case 0x10001: return "engb61";
    case 0x20000: return "eses61";
    case 0x20001: return "esmx61";
    case 0x120000: return "elgr61";
    default: return nullptr;
  }
}
int32_t pv_sample_rate_native(int32_t) { return 1; }
int32_t pv_engine_present(void) { return pvtest::fakeEngine().present; }
const char* pv_engine_description(void) { return "stand-in engine"; }
int32_t pv_tone_available(void) { return pvtest::fakeEngine().toneAvailable; }
int32_t pv_pause_mode_available(void) { return pvtest::fakeEngine().pauseModeAvailable; }
void pv_set_voice_tags(int32_t on) { note("voice_tags " + std::to_string(on)); }
void pv_set_phrase_prediction(int32_t on) { note("phrase_prediction " + std::to_string(on)); }
void pv_set_pause_mode(int32_t mode) { note("pause_mode " + std::to_string(mode)); }
void pv_set_tone(int32_t bass, int32_t mid, int32_t treble, int32_t flag) {
  note("tone " + std::to_string(bass) + " " + std::to_string(mid) + " " + std::to_string(treble) + " " +
       std::to_string(flag));
}
int32_t pv_dict_configure_lang(int32_t d, const char* m, const char* r, const char* a) {
  note("community " + hex(d) + " " + arg(m) + " " + arg(r) + " " + arg(a));
  return 0;
}
// Differs from the call above only in its first word, which is how a test tells user files from
// community files.
int32_t pv_dict_configure_user_lang(int32_t d, const char* m, const char* r, const char* a) {
  note("user " + hex(d) + " " + arg(m) + " " + arg(r) + " " + arg(a));
  return 0;
}
int32_t pv_dict_set_listen(int32_t d, const char* word, int32_t off) {
  note("listen " + hex(d) + " " + arg(word) + " " + std::to_string(off));
  return 0;
}
int32_t pv_dict_adapt_value(int32_t, const char* value, char* out, int32_t size) {
  // The extra 1 is for the terminating zero, so "abc" needs a size of at least 4. On failure
  // nothing is written to out.
  if (value == nullptr || out == nullptr || size <= 0 || std::strlen(value) + 1 > static_cast<size_t>(size)) return -1;
  std::strcpy(out, value);
  return 1;
}

}  // extern "C"
