// A dialect's phonetic printout of a text: the text spoken by a voice of
// the dialect, whose render hands what its rules would read to the
// generation driver with the printout on and speech off, and the printout
// given back as UTF-8.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "Engine/Command/generation/kavro61_generate.h"
#include "Engine/Command/generation/rules_render.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Shared/Bridge/pv_bridge_internal.h"

namespace {

using namespace pv_bridge;

int32_t append(void* data, const char* text, uint64_t length) {
  try {
    static_cast<std::string*>(data)->append(text, length);
  } catch (const std::bad_alloc&) {
    return 1;  // refused: the driver stops the run
  }
  return 0;
}

// The printout of a spoken text as its runs come: each run is in the
// notation (and the character set) of its own language's program, and a
// run in another language than the one before it opens with that
// language's switch, as a text writes it ("`l4.0 "), so that a reader
// maps its phones with that program's table. The single-byte programs'
// text becomes UTF-8 as it comes, run by run.
struct RunsPrintout {
  std::string text;
  int32_t in_force;  // the dialect of the run being printed
};

int32_t append_run_text(void* data, const char* text, uint64_t length) {
  auto* printout = static_cast<RunsPrintout*>(data);
  try {
    if (keeps_utf8(printout->in_force)) printout->text.append(text, length);
    else printout->text += utf8_of_cp1252(std::string(text, length));
  } catch (const std::bad_alloc&) {
    return 1;
  }
  return 0;
}

int32_t begin_run(void* data, int32_t dialect) {
  auto* printout = static_cast<RunsPrintout*>(data);
  if (dialect == printout->in_force) return 0;
  printout->in_force = dialect;
  try {
    printout->text += "`l" + std::to_string(dialect >> 16) + "." + std::to_string(dialect & 0xFFFF) + " ";
  } catch (const std::bad_alloc&) {
    return 1;
  }
  return 0;
}

int32_t no_sound(const int16_t*, int32_t, void*) { return 0; }

// The printout of a text as a voice of the dialect speaks it: the voice's
// own speak, every step of it (the bridge's preparation and the user's
// Greek words, the voice tags, the dictionaries, the command interface's
// period after a last letter, its language runs, the render's text
// pipeline with its voice controls taken out of the text), with the
// render's printout in place of the sound. 0; 1 when the voice refused
// the text, as it refuses one that is not UTF-8 (status -1, detail 2),
// which is the caller's fault, not the engine's; -1 when the voice failed.
int32_t spoken_printout(const char* text, int32_t dialect, std::string* utf8) {
  pv_voice* voice = pv_voice_open_lang(1, dialect);
  if (voice == nullptr) return -1;
  pv_request request{};
  if (pv_voice_preset_params(voice, &request.voice) != 0) {
    pv_voice_close(voice);
    return -1;
  }
  request.prosody = {1, 0, 1, 1};
  request.sample_rate = 22050;
  RunsPrintout printout{std::string(), dialect};
  const kavro_rules_printout sink{&append_run_text, &printout, &begin_run};
  const kavro_rules_printout* const previous = kavro_rules_printout_scope(&sink);
  const int32_t rc = pv_voice_speak(voice, text, &request, &no_sound, nullptr);
  kavro_rules_printout_scope(previous);
  utf8->swap(printout.text);
  int32_t status = 0, detail = 0;
  if (rc != 0) pv_voice_engine_error(voice, &status, &detail);
  pv_voice_close(voice);
  if (rc == 0) return 0;
  return status == -1 && detail == 2 ? 1 : -1;
}

// An empty text reaches no rules as a voice speaks it; its printout is the
// driver's phoneme mode over it, which fails, saying so, for a dialect
// whose rule program is not built: the caller's probe for a printout.
int32_t empty_printout(int32_t dialect, std::string* printout) {
  kavro61_request request = kavro61::phoneme_request(dialect, "", 100);
  request.sentence_ends = 1;
  kavro61_result result{};
  return kavro61_generate_phonemes(&request, &result, &append, printout);
}

}  // namespace

namespace pv_bridge {

std::string utf8_of_cp1252(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    // A byte that stands for nothing is shown as a blank.
    const uint32_t stands_for = pv::text::cp1252_code_point(b);
    const uint32_t cp = b >= 0x80 && stands_for == 0 ? ' ' : stands_for;
    char bytes[4];
    out.append(bytes, pv::text::put_utf8(bytes, cp));
  }
  return out;
}

}  // namespace pv_bridge

extern "C" {

int32_t pv_text_phonemes_lang(const char* text, int32_t dialect, char* dst, int32_t size) {
  if (dst == nullptr || size < 1 || pv_lang_index(dialect) < 0) return -1;
  dst[0] = 0;
  if (text == nullptr) return 0;
  std::string printout;
  const int32_t rc = text[0] == 0 ? empty_printout(dialect, &printout) : spoken_printout(text, dialect, &printout);
  if (rc == 1) return -1;
  if (rc != 0) return -2;
  // The spoken printout is UTF-8 already, run by run.
  try {
    if (text[0] == 0 && !keeps_utf8(dialect)) printout = utf8_of_cp1252(printout);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  if (printout.size() > INT32_MAX - 1) return -1;
  std::size_t n = printout.size() < static_cast<std::size_t>(size) - 1 ? printout.size() : size - 1;
  // Cut before a character rather than inside it.
  while (n > 0 && n < printout.size() && (static_cast<unsigned char>(printout[n]) & 0xC0) == 0x80) --n;
  std::memcpy(dst, printout.data(), n);
  dst[n] = 0;
  return static_cast<int32_t>(printout.size());
}

const char* pv_lang_program(int32_t dialect) {
  if (pv_lang_index(dialect) < 0) return nullptr;
  // Binds that program alone: one that could not be bound has no name here.
  const rvm_lang* record = rvm_lang_by_id(dialect);
  return record != nullptr ? record->module_name : nullptr;
}

}  // extern "C"
