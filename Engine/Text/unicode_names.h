// Spoken names of characters and sequences in the voices' languages, and
// which characters a language reads as its own script.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Engine/Text/text_output.h"

namespace pv::text {

// Dialect ids in ascending order, and each one's locale index (255 for UK
// English, which uses the English names).
inline constexpr int32_t multi_languages[13] = {0x10001, 0x20000, 0x20001, 0x30000, 0x30001, 0x50000, 0x60000,
                                                0x60001, 0x70000, 0x80000, 0x90000, 0xa0000, 0x120000};
inline constexpr uint8_t multi_locale[13] = {255, 0, 0, 1, 1, 2, 3, 3, 4, 5, 6, 7, 8};
inline constexpr int32_t kDialectUsEnglish = 0x10000;
inline constexpr int32_t kDialectGerman = 0x40000;
inline constexpr int32_t kDialectGreek = 0x120000;

// Position of a dialect id in multi_languages, or -1.
int dialect_index(int32_t dialect);
// Locale index of a dialect (255 when it has none).
int locale_index(int32_t dialect);
// Language code of a locale index as the data files' language columns write
// it (255 "en"; "" for a locale whose voices have no such rows: Mandarin,
// Japanese, Korean).
const char* locale_language(int locale);

constexpr std::size_t kNameBuffer = 1024;

// English (english != 0) or German name of a code point, or null.
const char* name(uint32_t cp, char* buffer, int english);
// Name in a locale (255 = UK English), or null.
const char* language_name(uint32_t cp, int locale, char* buffer);
// Appends the last-resort reading: the locale's "Unicode U plus" and the
// hexadecimal digits of the code point one by one. 0, or -1 for memory.
int language_unknown(TextOutput& out, uint32_t cp, int locale);
// Spoken label of a Greek letter in a locale (255 = the bare English name).
const char* greek_label(uint32_t cp, int locale);
// Name of a character or sequence (UTF-8) in a locale, or null.
const char* language_label(std::string_view text, int locale);
// Whether the language of the dialect reads the character as its own text.
bool language_owns(uint32_t cp, int32_t dialect);

// The English or German name of a sequence from the CLDR table, or null
// when it has none in that column.
const char* cldr_name(std::string_view key, int english);
// Whether the text is a key of the emoji table, and whether any key starts
// with it.
bool emoji_key_exact(std::string_view key);
bool emoji_key_prefix(std::string_view key);
bool emoji_presentation(uint32_t cp);

}  // namespace pv::text

extern "C" {
// Localized name (language 0 German, 1-9 the locale languages) into the
// buffer: 1 found, 0 none, -1 damaged data or a name that does not fit.
int kavro_unicode_name_local(uint32_t cp, int language, char* buffer, std::size_t size);
}
