// Arbitrary text through one program's text stage: read from "wordsin",
// counted, cut into tokens and sentences and normalised as far as the
// program's rules go, one call of the sentence entry point after another
// until the text is read. Whatever the text, the run ends, the counts of
// characters read never turn negative, and a run a rule error cut short
// never answers success. A broken promise stops the program, which is how
// libFuzzer hears of it.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace text_stage_fuzz {

inline int16_t global(void* in, const rvm::Manifest& manifest, const char* name) {
  return rvm::get_short(in, rvm::global_handle(manifest, name));
}

// What the program wrote on its files, dropped so that it does not pile up.
inline void drain(void* in) {
  const rvm_linkbuf* b = rvm::linkbuf_of(in);
  for (rvm_spk_link* link : {b->link_a, b->link_b, b->link_c}) {
    char buffer[4096];
    for (uint32_t count = 1; count != 0;) {
      count = 0;
      spkLinkDataToSPK(link, buffer, sizeof buffer - 1, &count);
    }
  }
}

// What a run asks of the program besides its text: the phonetic printout
// made after each sentence (the tools' and trace's "spr_output_on"), and
// a rule not built yet that runs ending the input there (a program still
// being built fails on such a row, and what follows it says nothing).
struct Options {
  bool printout = false;
  bool unbuilt_rule_ends_input = false;
};

// The text as the engine hands it over: single bytes, up to the first NUL.
inline void run(rvm_lang& lang, const rvm::Manifest& manifest, const uint8_t* data, std::size_t size,
                const Options& options = {}) {
  std::string text(reinterpret_cast<const char*>(data), size);
  text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
  rvm::LangScope scope(&lang);
  void* in = rvm_new();
  if (in == nullptr || jynwinMainDLL(in, 1, nullptr) != 1) std::abort();
  if (lang.proc_start(in) != 0) std::abort();
  if (options.printout) rvm::set_short(in, rvm::global_handle(manifest, "spr_output_on"), 1);
  if (spkLinkDataFromSPK(rvm::linkbuf_of(in)->link_a, text.c_str()) != 1) std::abort();
  const int64_t unbuilt = rvm::unwritten_rule_runs();
  // A program still being built whose sentence loop is not there yet has
  // no end-of-input flag to read: as with a rule not built yet, its input
  // ends after the first call.
  const bool no_loop = options.unbuilt_rule_ends_input && rvm::global_handle(manifest, "input_exhausted") < 0;
  bool ended = false;
  for (int call = 0; call < 4000 && (no_loop ? call == 0 : global(in, manifest, "input_exhausted") == 0); ++call) {
    const int32_t rc = lang.proc_process_sentences(in);
    drain(in);
    if (rvmErrorThrown(in) != 0) {
      if (rc == 0) std::abort();  // cut short, yet answered as done
      break;
    }
    if (global(in, manifest, "input_char_count") < 0) std::abort();
    if (options.unbuilt_rule_ends_input && rvm::unwritten_rule_runs() != unbuilt) {
      ended = true;
      break;
    }
  }
  ended = ended || no_loop;
  if (rvmErrorThrown(in) == 0 && !ended) {
    lang.proc_process_remaining(in);
    lang.proc_flush(in);
  }
  drain(in);
  lang.proc_end(in);
  rvm_delete(in);
}

}  // namespace text_stage_fuzz
