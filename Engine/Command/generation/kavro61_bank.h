// An English bank: a recording of one English word spoken by the US English
// program inside a request of another language, kept as parameter spans so
// that the host language can splice the word into its own tracks.
//
// What is here is the record and the three capture callbacks that the
// bank's render requests hand to the generation driver instead of the
// renderer; the build, render and splice steps come with the Mandarin
// program.
#pragma once

#include <cstdint>

// One phone of the word as the build pass saw it.
struct kavro61_bank_phone {
  char name[4];
  uint16_t field6;
  uint16_t stress;
  uint16_t word_entry;  // from 1
  uint16_t syllable;    // moves on whenever the syllable changes
  int32_t first_word;
  uint16_t field4;
  uint8_t bytes9_11[3];
  uint16_t field12;
};

struct kavro61_bank_timing_phone {
  char name[4];
  int32_t first_word;
  uint16_t field4;
  uint16_t field6;
  uint8_t bytes9_11[3];
  uint16_t field12;
  int32_t start;
  int32_t end;
  int32_t position;
};

struct kavro61_bank_timing_syllable {
  int32_t start;
  int32_t end;
  int32_t first;
  int32_t last;
  uint16_t value;
  uint16_t word;
};

// A captured span (or frame): quad 0 the frame-length track, quads 1..61
// the parameter tracks in parameter-list order, each a straight segment
// {t0, y0, t1, y1}; quad 62 {start, end, hook value, kind}.
constexpr int kavro61_bank_tracks = 62;
struct kavro61_bank_span {
  int32_t quads[kavro61_bank_tracks + 1][4];
};

// Zero-filled when made, in the arena.
struct kavro61_bank {
  kavro61_bank_phone phones[255];
  unsigned char word_entries[255][16];
  unsigned char words_by_number[255][16];
  int32_t phone_cursor[4];
  uint64_t phone_count;
  uint64_t word_entry_count;
  unsigned char word_recorded[256];
  uint16_t word_values[256];
  kavro61_bank_span* spans;  // arena
  uint64_t span_count;
  uint64_t span_capacity;
  int32_t capture_failed;
  int32_t locked;
  kavro61_bank_timing_phone* timing_phones;  // arena, at most 4096
  uint64_t timing_phone_count;
  uint64_t timing_phone_capacity;
  kavro61_bank_timing_syllable* timing_syllables;  // arena, at most 255
  uint64_t timing_syllable_count;
  uint64_t timing_syllable_capacity;
  int32_t (*pitch_points)[2];  // arena {time, value}
  uint64_t pitch_point_count;
  int32_t host_positions[255];
  int32_t host_start;
  int32_t host_end;
  uint64_t pause_start;
  uint64_t pause_end;
  int32_t keep_pause;
  int32_t shorten_release;
  char word[256];
  int32_t rendering;
  int32_t timed;
  int32_t building;
  int32_t rate;
};

// The most spans one bank holds; the next one fails the capture.
constexpr uint64_t kavro61_bank_max_spans = 16384;

extern "C" {
// Span and frame callbacks of a bank request (the bank is the request's
// user pointer): 0 captured, 1 the capture failed (the bank's
// capture_failed is set) and the request stops.
int32_t bank_take_span(void* bank, int32_t from, int32_t to, const int32_t* data, int32_t hook_value);
int32_t bank_take_frame(void* bank, const int32_t* frame, int32_t hook_value);
// The pause a bank's render reported: kept when start < end.
kavro61_bank* bank_pause(kavro61_bank* bank, uint64_t start, uint64_t end);
}
