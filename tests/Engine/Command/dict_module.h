// The test module standing in for US English with dictionaries: as the
// US English start rule does, program A's start names its letter stream
// "inp" as the stream dictionary keys and values are spelled in, so that
// dictionary text in the module's letters (a, b, c and the space) reads.
// Install after synth::Module::SetUp (which saves and restores program A).
#pragma once

#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace dict_module {

inline rvm_entry_point g_start = nullptr;

inline int32_t start_with_dictionaries(void* instance) {
  setUserDictInputStream(instance, "inp");
  return g_start != nullptr ? g_start(instance) : 0;
}

inline void install() {
  if (tst::lang_a.proc_start == &start_with_dictionaries) return;
  g_start = tst::lang_a.proc_start;
  tst::lang_a.proc_start = &start_with_dictionaries;
}

}  // namespace dict_module
