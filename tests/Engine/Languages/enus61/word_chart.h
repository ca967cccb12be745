// An English program's chart holding one word, as the morph analysis and
// the letter rules leave it: the word's letters on inp under one word
// token, a morph token over each morph's letters and the morph's phones
// between the morph's marks. The word stage's tests of both English
// programs lay their words so and read the phones back, with "|" where a
// syllable begins inside the word.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace enus61_test {


struct Morph {
  const char* kind;     // pre, root or suf
  const char* letters;  // its spelling
  const char* phones;   // its phones, blank-separated
  const char* source = "no";  // phonesAssigned
};

template <class Lang>
class WordChartOf : public program_test::ProgramOf<Lang> {
 protected:
  using Base = program_test::ProgramOf<Lang>;
  using Base::global;
  using Base::handle;
  using Base::in_;
  using Base::insert;
  using Base::insert_text;
  using Base::insert_word;
  using Base::mark_after;
  using Base::names;
  using Base::ptr;
  using Base::ptr_cell;
  using Base::run;
  using Base::set_global;
  using Base::set_ptr;
  using Base::SetUp;
  using Base::stream;
  using Base::TearDown;
  using Base::value;

 protected:
  void fresh() {
    TearDown();
    SetUp();
  }
  uint8_t phone(const std::string& name) const { return static_cast<uint8_t>(value("phone", "name", name.c_str())); }
  std::vector<uint8_t> phone_values(const std::string& names) const {
    std::vector<uint8_t> out;
    std::string cur;
    for (char ch : names + " ") {
      if (ch != ' ') {
        cur += ch;
      } else if (!cur.empty()) {
        out.push_back(phone(cur));
        cur.clear();
      }
    }
    return out;
  }
  // Lays one word and a blank after it, and points current_word and
  // current_word_end at it; numPrefixes counts its prefixes.
  void lay(const std::vector<Morph>& morphs, const char* after = " ") {
    std::string text;
    for (const Morph& m : morphs) text += m.letters;
    insert_text(ptr("chart_start"), ptr("input_end"), (text + after).c_str());
    const int length = static_cast<int>(text.size());
    insert_word(mark_after("inp", 0), mark_after("inp", length));
    int at = 0;
    int16_t prefixes = 0;
    for (const Morph& m : morphs) {
      const int n = static_cast<int>(std::string(m.letters).size());
      const uint32_t a = mark_after("inp", at), b = mark_after("inp", at + n);
      insert("morph", a, b, {static_cast<uint8_t>(value("morph", "name", m.kind))});
      set_morph_field(static_cast<int>(&m - morphs.data()), "phonesAssigned", m.source);
      if (*m.phones != 0) insert("phone", a, b, phone_values(m.phones));
      if (std::string(m.kind) == "pre") ++prefixes;
      at += n;
    }
    set_global("numPrefixes", prefixes);
    set_ptr("current_word", mark_after("inp", 0));
    set_ptr("current_word_end", mark_after("inp", length));
    // The last morph is the current one, as for the root passes.
    set_ptr("curr_morph", mark_after("inp", at - static_cast<int>(std::string(morphs.back().letters).size())));
    set_ptr("morph_end", mark_after("inp", length));
    rvm::new_run(in_);
  }
  void set_morph_field(int k, const char* field, const char* v) {
    const uint32_t t = tokens("morph").at(static_cast<std::size_t>(k));
    const rvm_stream_decl& d = enus61::kStreamTable[stream("morph")];
    const int f = rvm::field_number(Lang::manifest(), "morph", field);
    rvm::tok_data(t)[d.field_offsets[f]] = static_cast<uint8_t>(value("morph", field, v));
  }
  std::vector<uint32_t> tokens(const char* s) const {
    const int sn = stream(s);
    std::vector<uint32_t> out;
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0 && out.size() < 100;) {
      const uint32_t n = rvm::right(in_, x, sn);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
      } else {
        out.push_back(n);
        x = rvm::tok_right(n);
      }
    }
    return out;
  }
  int32_t field(uint32_t t, const char* s, const char* name) const {
    const rvm_stream_decl& d = enus61::kStreamTable[stream(s)];
    const int f = rvm::field_number(Lang::manifest(), s, name);
    return rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[f], d.fields[f].type);
  }
  // The phones, "|" before each one that begins a syllable after the
  // word's first.
  // Whether a syllable boundary stands among the marks left of a phone
  // (the chart read directly: the test has no running rule).
  bool syllable_starts_before(uint32_t at, int32_t phone, int32_t syllable) const {
    for (uint32_t x = at; rvm::is_mark(x); x = rvm::left(in_, x, phone))
      if (rvm::in_stream(in_, x, syllable)) return true;
    return false;
  }
  std::string phones() const {
    const int ps = stream("phone"), ss = stream("syllable");
    std::string out;
    for (uint32_t t : tokens("phone")) {
      if (!out.empty()) {
        out += ' ';
        if (syllable_starts_before(rvm::tok_left(t), ps, ss)) out += "| ";
      }
      out += enus61::kStreamTable[ps].fields[0].value_names[field(t, "phone", "name")];
    }
    return out;
  }
  std::vector<int32_t> stresses() const { return names("syllable"); }

  // Lays one root whose phones follow its letters: phones[k] are the
  // phones of letter k ("" for a silent letter), so that the letters can
  // be read from a phone's position.
  // With an ending, the word goes on after the root with a suffix morph
  // that holds the ending's letters and phones.
  void lay_aligned(const std::string& letters_of_root, const std::vector<std::string>& phones,
                   const std::string& ending = "", const char* ending_phones = nullptr) {
    insert_text(ptr("chart_start"), ptr("input_end"), (letters_of_root + ending + " ").c_str());
    const int n = static_cast<int>(letters_of_root.size()), length = n + static_cast<int>(ending.size());
    insert_word(mark_after("inp", 0), mark_after("inp", length));
    insert("morph", mark_after("inp", 0), mark_after("inp", n), {static_cast<uint8_t>(value("morph", "name", "root"))});
    if (!ending.empty())
      insert("morph", mark_after("inp", n), mark_after("inp", length), {static_cast<uint8_t>(value("morph", "name", "suf"))});
    set_morph_field(0, "phonesAssigned", "no");
    for (int k = 0; k < n && k < static_cast<int>(phones.size()); ++k)
      if (!phones[static_cast<std::size_t>(k)].empty())
        insert("phone", mark_after("inp", k), mark_after("inp", k + 1), phone_values(phones[static_cast<std::size_t>(k)]));
    if (!ending.empty()) insert("phone", mark_after("inp", n), mark_after("inp", length), phone_values(ending_phones));
    set_ptr("current_word", mark_after("inp", 0));
    set_ptr("current_word_end", mark_after("inp", length));
    set_ptr("curr_morph", mark_after("inp", 0));
    set_ptr("morph_end", mark_after("inp", n));
    rvm::new_run(in_);
  }
  // The phones' stress values and the syllables' names, in order.
  void set_phone_stress(const std::vector<int16_t>& values) {
    const std::vector<uint32_t> ts = tokens("phone");
    const rvm_stream_decl& d = enus61::kStreamTable[stream("phone")];
    const int f = rvm::field_number(Lang::manifest(), "phone", "stress");
    for (std::size_t k = 0; k < values.size() && k < ts.size(); ++k)
      pvv::store<int16_t>(rvm::tok_data(ts[k]), d.field_offsets[f], values[k]);
  }
  void set_syllable_names(const std::vector<int16_t>& values) {
    const std::vector<uint32_t> ts = tokens("syllable");
    for (std::size_t k = 0; k < values.size() && k < ts.size(); ++k) pvv::store<int16_t>(rvm::tok_data(ts[k]), 0, values[k]);
  }
  void set_phone_field(int k, const char* f, const char* v) {
    const uint32_t t = tokens("phone").at(static_cast<std::size_t>(k));
    const rvm_stream_decl& d = enus61::kStreamTable[stream("phone")];
    rvm::tok_data(t)[d.field_offsets[rvm::field_number(Lang::manifest(), "phone", f)]] =
        static_cast<uint8_t>(value("phone", f, v));
  }
  // Runs a phone rule on phone k, between curr_letter and next_letter.
  int32_t run_on_phone(const char* rule, int k) {
    const uint32_t t = tokens("phone").at(static_cast<std::size_t>(k));
    set_ptr("curr_letter", rvm::tok_left(t));
    set_ptr("next_letter", rvm::tok_right(t));
    return run(rule, static_cast<uint32_t>(handle_offset("curr_letter")), static_cast<uint32_t>(handle_offset("next_letter")));
  }
  uint32_t handle_offset(const char* name) const {
    return pvv::ref(static_cast<unsigned char*>(rvm::global_value(in_, handle(name))) - 4);
  }
  uint32_t word_start() const { return ptr("current_word"); }
  uint32_t word_end() const { return ptr("current_word_end"); }
  int32_t run_on_word(const char* rule) { return run(rule, ptr_cell(0, word_start()), ptr_cell(1, word_end())); }
};

}  // namespace enus61_test
