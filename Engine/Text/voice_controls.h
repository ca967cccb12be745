// Rewriting of the voice-control annotations of the working text before
// generation: annotations inside a word move in front of it and are
// separated from it by a blank, and a voice preset annotation is followed
// by the speed and inflection of its preset.
//
// The working text is three values that each step takes by address: a
// NUL-terminated byte buffer (Windows-1252, or UTF-8 for Greek), its source
// offsets (one per byte and one behind the last) and its length. A step
// that changes the text allocates new buffers with malloc, frees the old
// ones and stores the new ones; a step that fails leaves them as they were.
#pragma once

#include <cstddef>
#include <cstdint>

// The nine voice presets of the preset annotation, preset n in row n - 1:
// gender, head size, pitch baseline, pitch fluctuation, roughness,
// breathiness, speed, volume.
struct kavro_inline_preset_table {
  uint8_t presets[9][8];
};
inline constexpr kavro_inline_preset_table kavro_inline_preset = {{
    {0, 50, 65, 30, 0, 0, 50, 100},
    {1, 50, 81, 30, 0, 50, 50, 100},
    {1, 22, 93, 35, 0, 0, 50, 100},
    {0, 86, 56, 47, 0, 0, 50, 100},
    {0, 50, 69, 34, 0, 0, 70, 100},
    {1, 56, 89, 35, 0, 40, 70, 100},
    {1, 45, 68, 30, 3, 40, 50, 100},
    {0, 30, 61, 44, 18, 20, 50, 100},
    {0, 50, 69, 34, 0, 0, 50, 100},
}};

enum kavro_preset_column : int {
  KAVRO_PRESET_GENDER = 0,
  KAVRO_PRESET_HEAD_SIZE = 1,
  KAVRO_PRESET_PITCH = 2,
  KAVRO_PRESET_FLUCTUATION = 3,
  KAVRO_PRESET_ROUGHNESS = 4,
  KAVRO_PRESET_BREATHINESS = 5,
  KAVRO_PRESET_SPEED = 6,
  KAVRO_PRESET_VOLUME = 7,
};

extern "C" {

// The byte length of the word letter at pos (1 in single-byte text), 0
// when there is none: ASCII letters; in single-byte text the Windows-1252
// letters 0x8A 0x8C 0x8E 0x9A 0x9C 0x9E 0x9F and 0xC0-0xFF but 0xD7 and
// 0xF7; in Greek text the UTF-8 letters U+00C0-U+02AF (but U+00D7 and
// U+00F7), U+0300-U+03FF and U+1F00-U+1FFF.
std::size_t voice_word_letter(const char* text, std::size_t length, std::size_t pos, int greek);

// Moves voice annotations inside a word in front of the word (unless a
// text-style annotation with a non-zero value is in force) and puts a blank
// behind every voice annotation directly followed by a word letter. 0, or
// -1 for overflow or memory.
int normalize_word_voice_controls(char** text, int64_t** offsets, std::size_t* length, int greek);

// Put the preset's speed (the annotation "vs") or pitch fluctuation ("vf"),
// each with a blank, directly behind every preset annotation. 0, or -1 for
// overflow or memory.
int native_preset_speed_tags(char** text, int64_t** offsets, std::size_t* length);
int native_preset_inflection_tags(char** text, int64_t** offsets, std::size_t* length);
}

namespace pv::text {
// True for the annotation types the rewriting steps move: pitch, speed,
// volume, fluctuation, gender, head size, roughness, breathiness, preset
// and words per minute (not pause).
bool voice_annotation(uint32_t type);
}  // namespace pv::text
