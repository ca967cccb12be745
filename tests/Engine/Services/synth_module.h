// The test module's program A as a language that speaks its letters: the
// entry points a text reaches, and the set-up that gives them to it. Free of
// any test framework, so that programs other than tests (a test build of
// a tool) can stand the module in for a language too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "Engine/Runtime/acoustic/rvm_acoustic.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_dynabuf.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace synth {

// Program A reads only its letters: the annotations and anything else
// are taken out of its input first, as real rules read past them.
inline int32_t process_entry(void* instance) {
  const rvm_linkbuf* links = rvm::linkbuf_of(instance);
  if (links->link_a == nullptr) return 94;
  const std::string input = dynaBufContents(links->link_a->input);
  std::string letters;
  for (std::size_t i = 0; i < input.size(); ++i) {
    if (input[i] == '`') {
      while (i < input.size() && input[i] != ' ') ++i;
      continue;
    }
    if (std::strchr("abc ", input[i]) != nullptr) letters += input[i];
  }
  spkLinkDataFromSPK(links->link_a, letters.c_str());
  const int32_t rc = tst::lang_a.proc_main(instance);
  const struct {
    int16_t type, value;
    int32_t word;
  } consumed{-4, static_cast<int16_t>(input.size() + 1), 0};
  synthesizingWord(instance, &consumed);
  return rc;
}
inline int32_t flush_entry(void*) { return 0; }

// Gives program A (registered for US English) the entry points above.
inline void speak_letters() {
  tst::lang_a.proc_process_sentences = &process_entry;
  tst::lang_a.proc_process_remaining = &process_entry;
  tst::lang_a.proc_flush = &flush_entry;
}

}  // namespace synth
