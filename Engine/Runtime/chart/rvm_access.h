// Stream access for native code that is not a rule (engine dictionaries,
// the device layer, the print operations) and the set and action
// dictionary searches of the rules.
//
// Stream facts come from the language in force. Keys of set and action
// dictionaries are spelled by a stretch of tokens (the first field's
// bytes); the stores are module data compared byte by byte, never
// interpreted.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Engine/Runtime/chart/rvm_chart.h"

// A set dictionary descriptor (36 bytes each in the instance's array).
// The store holds count x width bytes of sorted, zero-terminated strings.
struct rvm_set_desc {
  uint32_t program_word;  // word 0
  uint32_t store;         // word 1: arena offset of the entry store
  uint8_t stream;         // byte 8
  uint8_t pad[3];
  int32_t count;          // entries
  int32_t width;          // key width: bytes per token in a key
  int32_t reserved;
  uint8_t undefined_length;  // byte 24
  uint8_t undefined[4];      // byte 25
  uint8_t tail[7];
};
static_assert(sizeof(rvm_set_desc) == 36);
static_assert(offsetof(rvm_set_desc, stream) == 8);
static_assert(offsetof(rvm_set_desc, undefined_length) == 24);

// An action dictionary descriptor (40 bytes). The store begins with an
// int16 offset per entry; entry i is at store + 2 x count + offset[i]: a
// zero-terminated key, then its action record.
struct rvm_act_desc {
  rvm_set_desc common;
  uint32_t extra;
};
static_assert(sizeof(rvm_act_desc) == 40);

struct __attribute__((packed)) rvm_action {
  uint8_t left_count;
  uint8_t right_count;
  int16_t target_label;
};

namespace rvm {
constexpr std::size_t kFieldTextSize = 84;
constexpr std::size_t kKeySize = 255;  // at most 254 key bytes and the terminator
// The display text of a field into buf (at most size - 1 characters).
void field_text(int stream, uint32_t token, int field, char* buf, std::size_t size);
}  // namespace rvm

extern "C" {
int num_streams(void* instance);
const char* stream_name(int32_t stream);
int single_letter_stream(int32_t stream);
int time_stream(int32_t stream);
int enum_field(int32_t stream, int32_t field);

int syncmark_equ(uint32_t a, uint32_t b);
uint32_t next_token(void* instance, int32_t stream, uint32_t node);
int is_token_next(void* instance, int32_t stream, uint32_t node);
uint32_t sync_to_right(void* instance, int32_t stream, uint32_t node);
int sync_in_stm(void* instance, int32_t stream, uint32_t node);
int del_two_point(void* instance, int32_t stream, uint32_t from, uint32_t to);

// The display text of a field, valid until the next call.
const char* field_value(int32_t stream, uint32_t token, int32_t field);
// 1 when the text gives a value of the field: *value_text is the matched
// name (or the text), *value the address of the value (held by the
// instance until its next parse).
int non_unique_value(void* instance, int32_t stream, int32_t field, const char* text, const char** value_text,
                     void** value);

char* extract_string(void* instance, int32_t stream, uint32_t from, uint32_t to, char* buffer, int32_t capacity);
int insert_string(void* instance, int32_t stream, uint32_t mark, const char* text);
// key must hold rvm::kKeySize bytes.
int extract(void* instance, uint32_t from, uint32_t to, int32_t stream, char* key, int32_t width);

int setdlookup(void* instance, uint32_t from, uint32_t to, const rvm_set_desc* set, int32_t stream);
const rvm_action* actdlookup(void* instance, uint32_t from, uint32_t to, const rvm_act_desc* action);
}
