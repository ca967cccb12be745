/*
 * Rewrites the voice annotations of the working text so that they stand clear of words, and adds
 * the speed or inflection that a voice preset carries. The text is scanned with tag_at, stepping
 * over a whole annotation at once. The additions are counted first, then a Buffer of that size is
 * filled and install hands it to the caller. Inserted bytes take the source offset of the
 * annotation they follow, so offsets still lead back to the source. The caller's pointers stay
 * untouched until install runs, which is what lets a step fail and return -1 with the old text
 * still in place.
 */
#include "Engine/Text/voice_controls.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "Engine/Text/inline_tag.h"
#include "Engine/Text/unicode_admission.h"

namespace {

// Callers take a length of 0 to mean that no annotation starts at pos, and then step on by
// themselves. pos may equal length but must not exceed it, or the remaining size would wrap.
kavro_inline_tag tag_at(const char* text, std::size_t length, std::size_t pos) {
  kavro_inline_tag t{};
  kavro_inline_tag_read(&t, text + pos, length - pos, 1);
  return t;
}

bool ascii_letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A new working text: bytes and offsets for length bytes, the offsets one
// longer.
struct Buffer {
  // There is no destructor. A Buffer that was made ends either in drop or in install, and after
  // install its memory belongs to the caller and must not be dropped.
  char* bytes = nullptr;
  int64_t* offsets = nullptr;
  bool make(std::size_t length) {
    // Keeps length + 1 and its product with the offset size from wrapping round to a small
    // allocation.
    if (length > std::numeric_limits<std::size_t>::max() / sizeof(int64_t) - 2) return false;
    bytes = static_cast<char*>(std::malloc(length + 1));
    offsets = static_cast<int64_t*>(std::malloc((length + 1) * sizeof(int64_t)));
    if (bytes != nullptr && offsets != nullptr) return true;
    // One of the two allocations may have succeeded; free accepts null for the other.
    drop();
    return false;
  }
  void drop() {
    std::free(bytes);
    std::free(offsets);
    bytes = nullptr;
    offsets = nullptr;
  }
};

void install(Buffer& b, std::size_t new_length, char** text, int64_t** offsets, std::size_t* length) {
  b.bytes[new_length] = '\0';
  // The end offset is read through the caller's old array and old length, so this must come before
  // the frees and before the length is replaced.
  b.offsets[new_length] = (*offsets)[*length];
  std::free(*text);
  std::free(*offsets);
  *text = b.bytes;
  *offsets = b.offsets;
  *length = new_length;
}

bool valid(char** text, int64_t** offsets, std::size_t* length) {
  return text != nullptr && offsets != nullptr && length != nullptr && *text != nullptr && *offsets != nullptr;
}

// Step 1 of the normalisation on a copy: the runs of word letters and
// voice annotations that stand inside a word are rewritten with their
// annotations first. False when nothing moved.
bool move_annotations(char* t, int64_t* off, std::size_t n, int greek) {
  // Works in place: a run keeps its bytes and only their order changes, so n stays valid. For
  // example, wo`vs50rd becomes `vs50word, where the annotation's five bytes take the offset of the
  // w and the letters keep their own. The blank behind it is added later by the caller.
  bool moved = false;
  uint32_t text_style = 0;
  std::vector<char> bytes;
  std::vector<int64_t> sources;
  std::size_t pos = 0;
  while (pos < n) {
    const kavro_inline_tag tag = tag_at(t, n, pos);
    if (tag.length != 0) {
      if (tag.type == KAVRO_TAG_TEXT_MODE) text_style = tag.value;
      pos += tag.length;
      continue;
    }
    const std::size_t first = voice_word_letter(t, n, pos, greek);
    // Under a non-zero text style, words are passed over byte by byte, while the branch above
    // still reads annotations so that the style can end.
    if (first == 0 || text_style != 0) {
      ++pos;
      continue;
    }
    // Gather the run: letters, and groups of voice annotations that a
    // letter follows.
    const std::size_t start = pos;
    bool holds_annotations = false;
    while (pos < n) {
      const std::size_t letter = voice_word_letter(t, n, pos, greek);
      if (letter != 0) {
        pos += letter;
        continue;
      }
      std::size_t end = pos;
      bool voice_only = true;
      for (kavro_inline_tag g = tag_at(t, n, end); g.length != 0; g = tag_at(t, n, end)) {
        voice_only = voice_only && pv::text::voice_annotation(g.type);
        end += g.length;
      }
      // pos stays in front of the group here. Annotations behind the last letter are therefore not
      // pulled forward, and the outer loop reads a text-style annotation again and notes its
      // value.
      if (end == pos || !voice_only || voice_word_letter(t, n, end, greek) == 0) break;
      holds_annotations = true;
      pos = end;
    }
    if (!holds_annotations) continue;
    // Annotations first, at the run's first source offset; then the
    // letters with their own offsets.
    bytes.clear();
    sources.clear();
    for (std::size_t i = start; i < pos;) {
      const kavro_inline_tag g = tag_at(t, n, i);
      if (g.length != 0 && voice_word_letter(t, n, i, greek) == 0) {
        bytes.insert(bytes.end(), t + i, t + i + g.length);
        sources.insert(sources.end(), g.length, off[start]);
        i += g.length;
      } else {
        ++i;
      }
    }
    for (std::size_t i = start; i < pos;) {
      const std::size_t letter = voice_word_letter(t, n, i, greek);
      if (letter != 0) {
        bytes.insert(bytes.end(), t + i, t + i + letter);
        sources.insert(sources.end(), off + i, off + i + letter);
        i += letter;
      } else {
        // The gathered run holds nothing but letters and annotations, so this length is not 0 and
        // the loop ends.
        i += tag_at(t, n, i).length;
      }
    }
    // The two passes divide the run between them, so both vectors have exactly pos - start entries
    // and overwrite the run without touching its neighbours.
    std::memcpy(t + start, bytes.data(), bytes.size());
    std::memcpy(off + start, sources.data(), sources.size() * sizeof(int64_t));
    moved = true;
  }
  return moved;
}

// Puts the annotation made by format from the preset's column, with a
// blank, behind every preset annotation.
int preset_tags(char** text, int64_t** offsets, std::size_t* length, const char* format, int column) {
  if (!valid(text, offsets, length)) return -1;
  const char* t = *text;
  const std::size_t n = *length;
  std::size_t presets = 0;
  for (std::size_t pos = 0; pos < n;) {
    const kavro_inline_tag tag = tag_at(t, n, pos);
    if (tag.type == KAVRO_TAG_PRESET) ++presets;
    pos += tag.length != 0 ? tag.length : 1;
  }
  if (presets == 0) return 0;
  constexpr std::size_t kRoom = 10;  // "`vs" or "`vf", at most three digits, a blank
  // Guards the sum passed to make, which checks only its own arithmetic.
  if (presets > (std::numeric_limits<std::size_t>::max() - n) / kRoom) return -1;
  Buffer b;
  if (!b.make(n + presets * kRoom)) return -1;
  std::size_t out = 0;
  for (std::size_t pos = 0; pos < n;) {
    const kavro_inline_tag tag = tag_at(t, n, pos);
    const std::size_t step = tag.length != 0 ? tag.length : 1;
    std::memcpy(b.bytes + out, t + pos, step);
    std::memcpy(b.offsets + out, *offsets + pos, step * sizeof(int64_t));
    out += step;
    if (tag.type == KAVRO_TAG_PRESET) {
      char extra[kRoom + 1];
      // Preset 5 is row 4: its speed column holds 70 and gives "`vs70 ", its fluctuation column
      // holds 34 and gives "`vf34 ". The table stores bytes, so three digits are the most that can
      // appear.
      const int k = std::snprintf(extra, sizeof extra, format, kavro_inline_preset.presets[tag.value - 1][column]);
      for (int i = 0; i < k; ++i) {
        b.bytes[out] = extra[i];
        b.offsets[out++] = (*offsets)[pos];
      }
    }
    pos += step;
  }
  install(b, out, text, offsets, length);
  return 0;
}

}  // namespace

namespace pv::text {
// Both halves of normalize_word_voice_controls ask this, so a type added here is moved out of
// words and also gets a blank. Any other type ends a run of letters and stays where it is.
bool voice_annotation(uint32_t type) {
  switch (type) {
    case KAVRO_TAG_PITCH:
    case KAVRO_TAG_SPEED:
    case KAVRO_TAG_VOLUME:
    case KAVRO_TAG_FLUCTUATION:
    case KAVRO_TAG_GENDER:
    case KAVRO_TAG_HEAD_SIZE:
    case KAVRO_TAG_ROUGHNESS:
    case KAVRO_TAG_BREATHINESS:
    case KAVRO_TAG_PRESET:
    case KAVRO_TAG_WPM: return true;
    default: return false;
  }
}
}  // namespace pv::text

extern "C" {

std::size_t voice_word_letter(const char* text, std::size_t length, std::size_t pos, int greek) {
  if (text == nullptr || pos >= length) return 0;
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  const unsigned char c = s[pos];
  if (ascii_letter(c)) return 1;
  if (!greek) {
    switch (c) {
      case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F: return 1;
      default: return c >= 0xC0 && c != 0xD7 && c != 0xF7 ? 1 : 0;
    }
  }
  // The result is the character's length in bytes: alpha, U+03B1, is CE B1 and gives 2. The range
  // from U+0300 takes in combining accents, so a word written with separate accents is not broken
  // at them.
  uint32_t cp = 0;
  std::size_t next = pos;
  if (kavro_utf8_next(text, length, &next, &cp) != 1) return 0;
  const std::size_t n = next - pos;
  if ((cp >= 0xC0 && cp <= 0x2AF && cp != 0xD7 && cp != 0xF7) || (cp >= 0x300 && cp <= 0x3FF) ||
      (cp >= 0x1F00 && cp <= 0x1FFF))
    return n;
  return 0;
}

int normalize_word_voice_controls(char** text, int64_t** offsets, std::size_t* length, int greek) {
  if (!valid(text, offsets, length)) return -1;
  const std::size_t n = *length;
  // Work on a copy so that a failure later leaves the caller's text alone.
  Buffer moved;
  if (!moved.make(n)) return -1;
  std::memcpy(moved.bytes, *text, n);
  std::memcpy(moved.offsets, *offsets, n * sizeof(int64_t));
  moved.bytes[n] = '\0';
  // Moving comes before counting, because it is what brings annotations directly in front of a
  // word's first letter, where a blank is then needed.
  const bool changed = move_annotations(moved.bytes, moved.offsets, n, greek);

  const char* t = moved.bytes;
  std::size_t blanks = 0;
  for (std::size_t pos = 0; pos < n;) {
    const kavro_inline_tag tag = tag_at(t, n, pos);
    if (tag.length == 0) {
      ++pos;
      continue;
    }
    pos += tag.length;
    // In a row of annotations just the last one touches the letter, so `vs50`vf30word gets one
    // blank, behind `vf30. The text style is not consulted here; it only stops the moving.
    if (pv::text::voice_annotation(tag.type) && voice_word_letter(t, n, pos, greek) != 0) ++blanks;
  }
  if (blanks == 0) {
    // With no blank to insert the copy already has the final length, so it is handed over itself
    // if something moved.
    if (changed) {
      install(moved, n, text, offsets, length);
    } else {
      moved.drop();
    }
    return 0;
  }
  if (blanks > std::numeric_limits<std::size_t>::max() - n) {
    moved.drop();
    return -1;
  }
  Buffer b;
  if (!b.make(n + blanks)) {
    moved.drop();
    return -1;
  }
  std::size_t out = 0;
  for (std::size_t pos = 0; pos < n;) {
    const kavro_inline_tag tag = tag_at(t, n, pos);
    const std::size_t step = tag.length != 0 ? tag.length : 1;
    std::memcpy(b.bytes + out, t + pos, step);
    std::memcpy(b.offsets + out, moved.offsets + pos, step * sizeof(int64_t));
    out += step;
    // This must stay the same test as in the counting pass, since b has room for exactly the
    // blanks counted there.
    if (tag.length != 0 && pv::text::voice_annotation(tag.type) && voice_word_letter(t, n, pos + step, greek) != 0) {
      b.bytes[out] = ' ';
      b.offsets[out++] = moved.offsets[pos];
    }
    pos += step;
  }
  install(b, out, text, offsets, length);
  // install freed the caller's old text, not this copy, which the loop above was still reading.
  moved.drop();
  return 0;
}

int native_preset_speed_tags(char** text, int64_t** offsets, std::size_t* length) {
  return preset_tags(text, offsets, length, "`vs%d ", KAVRO_PRESET_SPEED);
}

// The insertion goes directly behind the preset, so the step that runs last stands first: speed,
// then inflection, on preset 5 leaves "`vf34 `vs70 " behind it. A second run of the same step
// inserts its annotation again.
int native_preset_inflection_tags(char** text, int64_t** offsets, std::size_t* length) {
  return preset_tags(text, offsets, length, "`vf%d ", KAVRO_PRESET_FLUCTUATION);
}

}  // extern "C"
