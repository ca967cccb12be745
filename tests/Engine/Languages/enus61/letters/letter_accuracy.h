// How well the letter rules alone pronounce words that no dictionary
// holds: each held-out word of the lexicon is laid on a fresh chart as one
// root morph without phones, the letter-to-sound stage runs over it, and
// its phones are compared with the lexicon's (edit distance over phones).
// Shared by the accuracy test and the benchmark printout.
#pragma once

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/pvv_arena.h"
#include "Engine/Runtime/rvm_access.h"
#include "Engine/Runtime/rvm_chart.h"
#include "Engine/Runtime/rvm_edit.h"
#include "Engine/Runtime/rvm_instance.h"
#include "Engine/Runtime/rvm_pointers.h"
#include "Engine/Runtime/rvm_start.h"
#include "Engine/Runtime/rvm_values.h"
#include "Engine/Runtime/rvm_vars.h"

namespace enus61_accuracy {

struct Figures {
  int words = 0, words_right = 0;
  long phones = 0, phone_errors = 0;  // reference phones, edits
  // The same with a reduced vowel of the lexicon matched by any vowel
  // (the reduction of letter-to-sound roots runs in a later stage).
  int words_right_unreduced = 0;
  long phone_errors_unreduced = 0;
  std::string error;  // why no figures could be made
  double phone_error_rate() const { return phones == 0 ? 1.0 : static_cast<double>(phone_errors) / phones; }
  double word_accuracy() const { return words == 0 ? 0.0 : static_cast<double>(words_right) / words; }
  double phone_error_rate_unreduced() const {
    return phones == 0 ? 1.0 : static_cast<double>(phone_errors_unreduced) / phones;
  }
  double word_accuracy_unreduced() const {
    return words == 0 ? 0.0 : static_cast<double>(words_right_unreduced) / words;
  }
};

// Whether the phone given matches the phone wanted.
using Match = bool (*)(const std::string& got, const std::string& want);
inline bool same_phone(const std::string& got, const std::string& want) { return got == want; }
inline bool is_vowel(const std::string& p) {
  static const char* const kVowels[] = {"i", "I", "X", "e", "E", "A", "a", "c", "o", "U", "u", "H", "x", "Y", "W", "O", "R"};
  for (const char* v : kVowels)
    if (p == v) return true;
  return false;
}
// The reduced vowels come from a later stage: any vowel the letters give
// matches one.
inline bool same_unreduced(const std::string& got, const std::string& want) {
  return got == want || ((want == "x" || want == "X") && is_vowel(got));
}

inline long edit_distance(const std::vector<std::string>& a, const std::vector<std::string>& b, Match same = same_phone) {
  std::vector<long> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<long>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    long diag = row[0];
    row[0] = static_cast<long>(i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const long up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (same(a[i - 1], b[j - 1]) ? 0 : 1)});
      diag = up;
    }
  }
  return row[b.size()];
}

class Runner {
 public:
  Runner() {
    if (rvm_lang_register_enus61() != 0) return;
    rvm_lang_bind_all();
    if (rvm_lang_enus61.id == 0) return;
    rvm::LangScope scope(&rvm_lang_enus61);
    in_ = rvm_new();
    if (in_ == nullptr || jynwinMainDLL(in_, 1, nullptr) != 1 || rvm_lang_enus61.proc_start(in_) != 0) {
      in_ = nullptr;
      return;
    }
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(8, 8));
    inp_ = rvm::stream_number(enus61::manifest(), "inp");
    phone_ = rvm::stream_number(enus61::manifest(), "phone");
    morph_ = rvm::stream_number(enus61::manifest(), "morph");
    root_ = static_cast<uint8_t>(rvm::value_number(enus61::manifest(), "morph", "name", "root"));
    no_ = rvm::value_number(enus61::manifest(), "morph", "phonesAssigned", "no");
    phones_assigned_ = rvm::field_number(enus61::manifest(), "morph", "phonesAssigned");
    rule_ = enus61::rule_index("generate_diaphones");
  }
  ~Runner() {
    if (in_ == nullptr) return;
    rvm::LangScope scope(&rvm_lang_enus61);
    pvv_arena_free(cells_);
    rvm_lang_enus61.proc_end(in_);
    rvm_delete(in_);
  }
  bool ready() const { return in_ != nullptr && rule_ >= 0; }

  // The phones the letter rules give the word (lower-case letters).
  std::vector<std::string> pronounce(const std::string& word) {
    rvm::LangScope scope(&rvm_lang_enus61);
    initrvm(in_, 0, nullptr);
    const uint32_t start = rvm::chart(in_)->start_mark, end = rvm::chart(in_)->end_mark;
    std::vector<uint8_t> letters;
    for (char c : word + " ")
      letters.push_back(static_cast<uint8_t>(rvm::value_number(enus61::manifest(), "inp", "name", std::string(1, c).c_str())));
    lpta_rpta_loadp(in_, cell(0, start), cell(1, end));
    insert_2pt_s(in_, inp_, static_cast<int32_t>(letters.size()), letters.data(), 0);
    const uint32_t first = mark_after(inp_, 0), last = mark_after(inp_, static_cast<int>(word.size()));
    lpta_rpta_loadp(in_, cell(0, first), cell(1, last));
    insert_2pt_s(in_, morph_, 1, &root_, 0);
    lpta_rpta_loadp(in_, cell(0, first), cell(1, last));
    mark_s(in_, morph_, phones_assigned_, no_, 0);
    // Each word starts as the per-word set-up leaves it.
    for (const char* g : {"origin_class", "lex_prefix_found", "root_count", "final_stress_mark", "morphs_changed"})
      rvm::set_short(in_, rvm::global_handle(enus61::manifest(), g), 0);
    rvm::set_int(in_, rvm::global_handle(enus61::manifest(), "word_end"), static_cast<int32_t>(last));
    const uint32_t words[] = {pvv::ref(in_), pvv::ref(cell(2, first)), pvv::ref(cell(3, last))};
    rvm_run_rule(in_, &enus61::kRules[rule_], words, 3);
    std::vector<std::string> out;
    const rvm_stream_decl& d = enus61::kStreamTable[phone_];
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0 && out.size() < 400;) {
      const uint32_t n = rvm::right(in_, x, phone_);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      out.emplace_back(d.fields[0].value_names[rvm::read_scalar(rvm::tok_data(n) + d.field_offsets[0], d.fields[0].type)]);
      x = rvm::tok_right(n);
    }
    return out;
  }

 private:
  void* cell(int i, uint32_t mark) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypePointer);
    pvv::store<uint32_t>(c, 4, mark);
    return c;
  }
  uint32_t mark_after(int s, int k) const {
    uint32_t x = rvm::chart(in_)->start_mark;
    for (int seen = 0; seen < k && x != 0;) {
      const uint32_t n = rvm::right(in_, x, s);
      if (n == 0) return 0;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      x = rvm::tok_right(n);
      ++seen;
    }
    return x;
  }

  void* in_ = nullptr;
  unsigned char* cells_ = nullptr;
  int inp_ = -1, phone_ = -1, morph_ = -1, phones_assigned_ = -1, rule_ = -1, no_ = -1;
  uint8_t root_ = 0;
};

// Measures the file of held-out words (spelling, phones, stress digits,
// tab-separated, # comments).
inline Figures measure(const char* path, std::vector<std::string>* misses = nullptr) {
  Figures f;
  std::ifstream in(path);
  if (!in) {
    f.error = std::string("cannot read ") + path;
    return f;
  }
  Runner run;
  if (!run.ready()) {
    f.error = "the program does not start";
    return f;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string word, phones;
    std::getline(fields, word, '\t');
    std::getline(fields, phones, '\t');
    std::vector<std::string> want;
    std::istringstream ps(phones);
    for (std::string p; ps >> p;) want.push_back(p);
    const std::vector<std::string> got = run.pronounce(word);
    const long e = edit_distance(got, want);
    const long eu = edit_distance(got, want, same_unreduced);
    ++f.words;
    f.phones += static_cast<long>(want.size());
    f.phone_errors += e;
    f.phone_errors_unreduced += eu;
    if (e == 0) ++f.words_right;
    if (eu == 0) ++f.words_right_unreduced;
    if (e != 0 && misses != nullptr) {
      std::string g;
      for (const std::string& p : got) g += (g.empty() ? "" : " ") + p;
      misses->push_back(word + "\t" + g + "\t" + phones);
    }
  }
  return f;
}

}  // namespace enus61_accuracy
