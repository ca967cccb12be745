// A started UK English instance on whose chart words are laid as the word
// stage lays them for the letter stage: the word's letters on inp with
// their features, one root morph over them whose phones are not yet
// assigned, a word token and the word's edges. The letter stage then runs
// as the word stage calls it. Shared by the letter tests and the letter
// benchmark.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Languages/engb61/engb61.h"
#include "Engine/Languages/engb61/engb61_program.h"
#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace engb61_test {

class LetterChart {
 public:
  // Registers and binds both English programs (as the engine binds them)
  // and starts an instance of the UK one; ready() tells whether it did.
  LetterChart() {
    if (program_test::bound(enus61::kDialect) == nullptr || program_test::bound(engb61::kDialect) == nullptr) return;
    scope_ = new rvm::LangScope(&rvm_lang_engb61);
    in_ = rvm_new();
    if (in_ == nullptr || jynwinMainDLL(in_, 1, nullptr) != 1) return;
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 8 * 4));
    rvm::new_run(in_);
    started_ = run("set_eng_global_constants") == pvv::kRuleSucceeded && run("init_eng_vars") == pvv::kRuleSucceeded;
  }
  ~LetterChart() {
    if (cells_ != nullptr) pvv_arena_free(cells_);
    if (in_ != nullptr) rvm_delete(in_);
    delete scope_;
  }
  LetterChart(const LetterChart&) = delete;
  LetterChart& operator=(const LetterChart&) = delete;

  bool ready() const { return started_; }
  void* instance() const { return in_; }
  const rvm::Manifest& m() const { return engb61::manifest(); }

  int32_t run(const char* rule, std::initializer_list<uint32_t> marks = {}) {
    const int index = engb61::rule_index(rule);
    if (index < 0) return -1;
    uint32_t words[8] = {pvv::ref(in_)};
    int n = 1;
    for (uint32_t mark : marks) {
      words[n] = pvv::ref(ptr_var(n - 1, mark));
      ++n;
    }
    return rvm_run_rule(in_, &engb61::program_rules().rules[index], words, n);
  }

  // Lays the word on the instance's empty chart (its letters, a root
  // morph over each of its parts, "in|tern" two, and a word token); false
  // when a letter is not one of the program's. One word per instance.
  bool lay(const std::string& text) {
    const int inp = stream("inp"), morph = stream("morph"), word = stream("word");
    const uint32_t first = rvm::chart(in_)->start_mark, end = rvm::chart(in_)->end_mark;
    uint32_t last = first;
    std::vector<uint32_t> edges{first};
    for (char c : text) {
      if (c == '|') {
        edges.push_back(last);
        continue;
      }
      const int code = rvm::value_number(m(), "inp", "name", std::string(1, c).c_str());
      if (code <= 0) return false;
      const uint32_t next = pvv::ref(vins_sync(in_, inp, last, end));
      if (!token(inp, last, next, code)) return false;
      last = next;
    }
    edges.push_back(last);
    const int root = rvm::value_number(m(), "morph", "name", "root");
    const int assigned = rvm::field_number(m(), "morph", "phonesAssigned");
    const auto no = static_cast<unsigned char>(rvm::value_number(m(), "morph", "phonesAssigned", "no"));
    for (uint32_t e : edges)
      if (vdef_proj(in_, e, morph) != 1) return false;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
      if (!token(morph, edges[i], edges[i + 1], root)) return false;
      rvm::tok_data(rvm::right(in_, edges[i], morph))[rvm::stream_decl(morph)->field_offsets[assigned]] = no;
    }
    if (vdef_proj(in_, first, word) != 1 || vdef_proj(in_, last, word) != 1 || !token(word, first, last, 1)) return false;
    first_ = first;
    last_ = last;
    rvm::set_int(in_, rvm::global_handle(m(), "current_word_end"), static_cast<int32_t>(last));
    return true;
  }
  // The letter stage over the word laid; with dictionaries, the root
  // dictionaries are asked for the root first, as the morphology asks them.
  void speak(bool dictionaries = false) {
    if (dictionaries) {
      rvm::set_int(in_, rvm::global_handle(m(), "root_start"), static_cast<int32_t>(first_));
      rvm::set_int(in_, rvm::global_handle(m(), "root_end"), static_cast<int32_t>(last_));
      run("eng_internal_dict_lookup", {first_, last_});
    }
    run("generate_diaphones", {first_, last_});
  }
  // The names of a stream's tokens from the chart's start (phones apart).
  std::vector<std::string> names(const char* name) const {
    const int s = stream(name);
    const rvm_stream_decl* d = rvm::stream_decl(s);
    std::vector<std::string> out;
    for (uint32_t x = rvm::chart(in_)->start_mark, steps = 0; x != 0 && steps < 4000; ++steps) {
      const uint32_t n = rvm::right(in_, x, s);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      out.emplace_back(d->fields[0].value_names[rvm::tok_data(n)[d->field_offsets[0]]]);
      x = rvm::tok_right(n);
    }
    return out;
  }
  static std::string joined(const std::vector<std::string>& v, const char* between = " ") {
    std::string out;
    for (const std::string& s : v) out += (out.empty() ? "" : between) + s;
    return out;
  }

 private:
  int stream(const char* name) const { return rvm::stream_number(m(), name); }
  void* ptr_var(int i, uint32_t mark) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypePointer);
    pvv::store<uint32_t>(c, 4, mark);
    return c;
  }
  // A token of the stream between two marks: its name the value, its
  // features those the stream gives that value.
  bool token(int s, uint32_t from, uint32_t to, int code) {
    unsigned char value[2] = {static_cast<unsigned char>(code), 0};
    const rvm_value_ref ref{value, rvm::field_type(s, 0), 0};
    if (vins_tok(in_, s, from, to, &ref) != 1) return false;
    const rvm_stream_decl& decl = *rvm::stream_decl(s);
    if (decl.feature_table == nullptr) return true;
    unsigned char* d = rvm::tok_data(rvm::right(in_, from, s));
    const auto* features = static_cast<const unsigned char*>(decl.feature_table) + decl.feature_row_size * code;
    for (int i = 0; i < decl.feature_row_size; ++i) d[i] = features[i];
    return true;
  }

  rvm::LangScope* scope_ = nullptr;
  void* in_ = nullptr;
  unsigned char* cells_ = nullptr;
  bool started_ = false;
  uint32_t first_ = 0, last_ = 0;
};

}  // namespace engb61_test
