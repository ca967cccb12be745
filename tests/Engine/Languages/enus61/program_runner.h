// A started rule program (US English's, or another English program that
// runs US English's sentence loop under its names) for the measurements
// that run it over sentences: globals by name, rules run by name, a
// sentence read from a text as the sentence loop reads it, and the chart
// cleared after it.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace enus61_test {

// Of is the program the runner starts (a program_test::Of<dialect>).
template <class Of>
class ProgramRunnerOf {
 public:
  ProgramRunnerOf(const ProgramRunnerOf&) = delete;
  ProgramRunnerOf& operator=(const ProgramRunnerOf&) = delete;
  bool ready() const { return in_ != nullptr; }
  // What the program wrote on its error log so far (the rules it reached
  // that are not built yet).
  const std::string& log() const { return log_; }

 protected:
  ProgramRunnerOf() = default;
  ~ProgramRunnerOf() {
    if (in_ == nullptr) return;
    rvm::LangScope scope(&Of::lang());
    pvv_arena_free(cells_);
    Of::lang().proc_end(in_);
    rvm_delete(in_);
  }
  // The program bound as the engine binds it; true when it is (the
  // program's registration is linked and it binds).
  static bool bind() { return program_test::bound(Of::kDialect) != nullptr; }
  // Starts an instance of the bound program.
  void start() {
    rvm::LangScope scope(&Of::lang());
    in_ = rvm_new();
    if (in_ == nullptr || jynwinMainDLL(in_, 1, nullptr) != 1 || Of::lang().proc_start(in_) != 0 ||
        rvmErrorThrown(in_) != 0) {
      in_ = nullptr;
      return;
    }
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(4, 8));
  }

  // Writes the text and reads its first sentence, normalized; true when
  // the sentence is complete.
  bool read_sentence(const std::string& text) {
    if (spkLinkDataFromSPK(rvm::linkbuf_of(in_)->link_a, text.c_str()) != 1) return false;
    set_short("input_exhausted", 0);
    rule("reset_sent_vars");
    if (rule("get_tok") != 0) return false;
    set_short("input_end_hits", 0);
    for (int guard = 0; guard < 100; ++guard) {
      rule("get_input");
      rule("normalize_text", ptr_cell(0, ptr("sentence_start")), ptr_cell(1, ptr("sentence_cut")));
      if (short_of("sentence_complete") == 1) return true;
      if (short_of("input_exhausted") == 1) break;
    }
    return false;
  }
  // Clears the chart for the next sentence and empties the links, keeping
  // what the error log got.
  void end_sentence() {
    rule("init_rvm");
    drain(rvm::linkbuf_of(in_)->link_a);
    log_ += drain(rvm::linkbuf_of(in_)->link_b);
  }

  int32_t handle(const char* name) const { return rvm::global_handle(Of::manifest(), name); }
  int16_t short_of(const char* name) const { return rvm::get_short(in_, handle(name)); }
  void set_short(const char* name, int16_t v) { rvm::set_short(in_, handle(name), v); }
  uint32_t ptr(const char* name) const { return static_cast<uint32_t>(rvm::get_int(in_, handle(name))); }
  void set_ptr(const char* name, uint32_t v) { rvm::set_int(in_, handle(name), static_cast<int32_t>(v)); }
  uint32_t ptr_cell(int i, uint32_t mark) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypePointer);
    pvv::store<uint32_t>(c, 4, mark);
    return pvv::ref(c);
  }
  template <class... P>
  int32_t rule(const char* name, P... params) {
    const int index = Of::rule_index(name);
    return index < 0 ? 94 : rvm::run_entry(in_, Of::rule(index), {static_cast<uint32_t>(params)...});
  }
  // The next token of a stream right of a position, passing marks.
  uint32_t token_after(uint32_t x, int s) const {
    for (int guard = 0; x != 0 && guard < 100000; ++guard) {
      const uint32_t n = rvm::right(in_, x, s);
      if (n == 0 || !rvm::is_mark(n)) return n;
      x = n;
    }
    return 0;
  }
  static std::string drain(rvm_spk_link* link) {
    std::string out;
    char buffer[4096];
    for (;;) {
      uint32_t count = 0;
      spkLinkDataToSPK(link, buffer, sizeof buffer - 1, &count);
      if (count == 0) break;
      out.append(buffer, count);
    }
    return out;
  }

  void* in_ = nullptr;
  unsigned char* cells_ = nullptr;
  std::string log_;
};
using ProgramRunner = ProgramRunnerOf<program_test::Of<enus61::kDialect>>;

}  // namespace enus61_test
