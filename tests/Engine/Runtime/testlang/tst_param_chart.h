// A chart that carries parameter streams, for the tests of the device
// layer's stream mode: stream declarations that take the place of program
// B's (seven streams) while a test runs.
//   0 "ms"    time stream: field 0 a 16-bit duration
//   1 "F0"    16-bit parameter values
//   2 "AV"    16-bit parameter values (binds to the channel "av")
//   3 "f1"    32-bit parameter values
//   4 "b1"    enumerated: never a parameter stream
//   5 "word"  enumerated
//   6 "F2"    16-bit parameter values
#pragma once

#include <cstdint>
#include <cstring>

#include "Engine/Runtime/chart/rvm_chart.h"

namespace tst::param {

constexpr int kMs = 0;
constexpr int kF0 = 1;
constexpr int kAv = 2;
constexpr int kF1 = 3;
constexpr int kB1 = 4;
constexpr int kWord = 5;
constexpr int kF2 = 6;
constexpr int kStreams = 7;

inline void set_short(void* data, const void* value) { std::memcpy(data, value, 2); }
inline void set_int(void* data, const void* value) { std::memcpy(data, value, 4); }
inline void set_byte(void* data, const void* value) { std::memcpy(data, value, 1); }

inline const char* const kBandNames[] = {"undefined", "narrow", "wide"};
inline const char* const kWordNames[] = {"undefined", "noun", "verb"};

inline const rvm_field_decl kMsFields[] = {{"dur", "%d", nullptr, 0, 0, rvm::kTypeShort, 1}};
inline const rvm_field_decl kShortFields[] = {{"value", "%d", nullptr, 1, 0, rvm::kTypeShort, 1}};
inline const rvm_field_decl kIntFields[] = {{"value", "%d", nullptr, 1, 0, rvm::kTypeInt, 1}};
inline const rvm_field_decl kBandFields[] = {{"band", "%d", kBandNames, 0, 3, rvm::kTypeEnum8, 1}};
inline const rvm_field_decl kWordFields[] = {{"kind", "%d", kWordNames, 0, 3, rvm::kTypeEnum8, 1}};
inline const uint16_t kOffsets[] = {0};
inline const rvm_field_setter kShortSetters[] = {set_short};
inline const rvm_field_setter kIntSetters[] = {set_int};
inline const rvm_field_setter kByteSetters[] = {set_byte};
inline const unsigned char kZeros[4] = {};

inline const rvm_stream_decl kStreamTable[kStreams] = {
    {"ms", kMsFields, kOffsets, kShortSetters, nullptr, kZeros, 0, 0, 1, 2, 0, 0, 0, '(', ')', 1, 0, 1},
    {"F0", kShortFields, kOffsets, kShortSetters, nullptr, kZeros, 0, 0, 1, 2, 0, 0, 0, '(', ')', 0, 0, 1},
    {"AV", kShortFields, kOffsets, kShortSetters, nullptr, kZeros, 0, 0, 1, 2, 0, 0, 0, '(', ')', 0, 0, 1},
    {"f1", kIntFields, kOffsets, kIntSetters, nullptr, kZeros, 0, 0, 1, 4, 0, 0, 0, '(', ')', 0, 0, 1},
    {"b1", kBandFields, kOffsets, kByteSetters, nullptr, kZeros, 0, 0, 1, 2, 0, 0, 0, '<', '>', 0, 0, 1},
    {"word", kWordFields, kOffsets, kByteSetters, nullptr, kZeros, 0, 0, 1, 2, 0, 0, 0, '[', ']', 0, 0, 1},
    {"F2", kShortFields, kOffsets, kShortSetters, nullptr, kZeros, 0, 0, 1, 2, 0, 0, 0, '(', ')', 0, 0, 1},
};

}  // namespace tst::param
