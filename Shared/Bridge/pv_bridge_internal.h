// What the rest of the engine uses of the bridge beyond its exported
// functions: the dialect and rate tables, the process-wide switches and
// text preparation.
//
// Only pv_* names with C linkage leave the shared library, so everything
// here has C++ linkage or lives in a namespace: these are the engine's own
// and must not become part of the exported interface.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "pv_bridge.h"

// The list of dialects with a rule program is the command interface's
// (kavro61_language_supported); Windows-1252 decoding is the text front
// ends' (kavro_cp1252_decode).
#include "Engine/Command/generation/kavro61_languages.h"
#include "Engine/Text/cp1252.h"

struct spk_instance;

namespace pv_bridge {

// The dialects the bridge serves, in the order of pv_lang_index (and of
// the dictionary slots).
inline constexpr int32_t kLangCount = 14;
inline constexpr int32_t pv_lang_ids[kLangCount] = {
    0x10000, 0x10001, 0x20000, 0x20001, 0x30000, 0x30001, 0x40000,
    0x50000, 0x60000, 0x70000, 0x80000, 0x90000, 0xA0000, 0x120000};

// Output rates by rate code (the command interface's parameter 5).
inline constexpr int32_t kRateCount = 7;
inline constexpr int32_t pv_rate_by_code[kRateCount] = {8000,  11025, 22050, 16000,
                                                        32000, 44100, 48000};

// Rate code 0..6 of a supported rate, -1 otherwise.
int32_t rate_code(int32_t rate_hz);

// The process-wide switches. Several threads set and read them at once
// (the provider configures while its workers speak), so each is an atomic
// word; every speak reads each one once.
extern std::atomic<int32_t> pv_voice_tags_on;         // 1 = backquotes kept
extern std::atomic<int32_t> pv_phrase_prediction_on;  // 1 = on
// bits 0-4 bass + 12, bits 5-9 mid + 12, bits 10-14 treble + 12, bit 15 flag
extern std::atomic<int32_t> pv_tone_word;
extern std::atomic<int32_t> pv_pause_mode_on;  // 0..2
extern std::atomic<int32_t> pv_prepass_off;    // 1 = US English prepass off

inline constexpr int32_t kToneWordDefault = 0x318C;  // 0, 0, 0 dB; flag off

// Dialects whose prepared text stays UTF-8; all others become
// Windows-1252.
bool keeps_utf8(int32_t dialect);

// Strict UTF-8 all through: no stray or truncated sequence, overlong form,
// surrogate or code point past U+10FFFF. A voice refuses any other text;
// bad_at, when given, receives the offset of the first sequence that is
// not UTF-8.
bool valid_utf8(const char* text, std::size_t* bad_at = nullptr);

// A single-byte language's Windows-1252 text (its printout, or the text
// the bridge prepared for it) as UTF-8; a byte that stands for nothing
// becomes a space.
std::string utf8_of_cp1252(const std::string& text);

// The US English prepass over a Windows-1252 text, in place; returns
// whether it changed anything. It may throw std::bad_alloc, and then leaves
// the text as it was.
bool us_prepass(std::string& text);
// Where each byte of the prepass's output (and its end, behind the last)
// lies in its input: exact in the tokens that hold an annotation, which it
// keeps as written, and kept in step between them.
std::vector<uint64_t> prepass_sources(const std::string& before, const std::string& after);

// A mark's place travels through text preparation as a run of control
// bytes (0x01, then its number in eight digits 0x10..0x1F) that every pass
// keeps and the US English prepass reads as white space.
inline bool is_mark_byte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b == 0x01 || (b >= 0x10 && b <= 0x1F);
}

// The switches that shape a text's preparation, each read once for one
// utterance: the text, its marks' places and the instance's annotation
// setting all follow the same values though another thread sets them
// meanwhile.
struct text_switches {
  bool tags;     // backquotes kept
  bool prepass;  // the US English prepass runs (for US English texts)
};
text_switches read_text_switches();

// The caller's text prepared as pv_prepare_text does, and where each of
// the marks at the given byte offsets of the caller's text (ascending, at
// most its length) lands in it: one place a mark, ascending. A mark whose
// place the preparation dropped takes the place of the next one kept.
// An offset inside a character stands at the character's start, and for
// US English one inside a word at the word's end. The caller's own bytes
// that spell a mark's place read as spaces. With sources, where each byte
// of the prepared text came from, as prepare_text gives it. False when
// memory runs out.
bool prepare_marked_text(const char* text, int32_t dialect, const int32_t* offsets, int32_t count,
                         const text_switches& switches, std::string& prepared, std::vector<uint64_t>& places,
                         std::vector<uint64_t>* sources = nullptr);
// The caller's text prepared as pv_prepare_text does, and with sources
// the byte of the caller's text each byte of it came from (the first byte
// of its character), the text's length behind the last: a note of the
// engine that names a byte of the prepared text then names the caller's.
// False when memory runs out.
bool prepare_text(const char* text, int32_t dialect, const text_switches& switches, std::string& prepared,
                  std::vector<uint64_t>* sources);

// The message callback a voice registers with its instance: waveform
// blocks go to the caller's callback of the utterance in progress (user is
// the voice); 1 takes a message, 2 stops the synthesis.
int32_t pv_on_message(::spk_instance* instance, int32_t message, int32_t count, void* user);

}  // namespace pv_bridge

// The caller's UTF-8 text as a voice of the dialect hands it to the
// command interface: a newly allocated, terminated text (free it with
// free()), or null when memory runs out.
char* pv_prepare_text(const char* text, int32_t dialect);
// The same under switches already read.
char* pv_prepare_text(const char* text, int32_t dialect, const pv_bridge::text_switches& switches);

