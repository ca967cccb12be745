// The chart side of the user dictionaries: the rule operations that replace
// a word's letters in the input stream by a dictionary translation and that
// put the looked-up word back, and the view of a language instance that the
// dictionary core works through (rvm_dict_services).
//
// The input stream is the one named by the synthesizer record's marker
// byte (setUserDictInputStream); its tokens' first field spells the words.
#pragma once

#include <cstdint>

#include "Engine/Runtime/dictionaries/rvm_dict.h"

namespace rvm_dict {
// Room for a word taken from the chart: 128 characters and the terminator.
constexpr int32_t kWordBuffer = 129;
// Fields of an input token that a folding lookup reads.
constexpr int kWordMarkField = 3;  // 1 on a letter of a word
constexpr int kCaseMarkField = 1;  // 2 on a capital
}  // namespace rvm_dict

extern "C" {

// Installs the instance view of the dictionaries (current-dictionary slot
// and marker byte of the synthesizer record, streams by name, the letter
// tests of the instance's language). The start sequence calls it once
// before any set is made; calling it again is harmless.
void rvm_dict_install_chart_services();

// Looks the input-stream word between the sync marks from and to up in the
// volume and, when found, replaces its tokens by the translation's letters
// before to. fold != 0 rebuilds the key from the tokens' word and case
// marks. 0 replaced, 2 no table, 3 positions not synchronised in the input
// stream or the chart edit failed, 5 not found or not applicable.
int lookup_and_translate(rvm_dict_volume* volume, void* instance, uint32_t from, uint32_t to, int fold);

// Rule operations. volume is an integer rule variable holding the volume
// index (0 main, 1 root, 2 abbreviations); from and to are pointer rule
// variables.
// 0 when the word was replaced by a translation, 1 otherwise.
int32_t callUserDictLookup(void* instance, void* volume, void* from, void* to);
// Puts the word of the volume's last lookup back between from and to.
// 0 inserted, 1 not.
int32_t callInsertLastDictString(void* instance, void* volume, void* from, void* to);
}
