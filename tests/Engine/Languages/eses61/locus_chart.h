// A started Castilian instance with a phone chart written as a line of
// phone names, for the consonant target and locus rules: the chart's
// syllable, word and phrase edges, the consonant in hand, and its targets
// as the segment reset leaves them.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/eses61/program.h"
#include "tests/Engine/Runtime/var_cells.h"

namespace eses61_test {

class LocusChart : public Instance {
 protected:
  void SetUp() override {
    Instance::SetUp();
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 64));
  }
  void TearDown() override {
    pvv_arena_free(cells_);
    Instance::TearDown();
  }

  // A chart from a line of phone names separated by blanks: "!" ends an
  // intonation phrase (and its word and syllable), "|" a word (and its
  // syllable), "." a syllable. The consonant in hand is written "*name";
  // "'1" after a phone gives it stress 1. Every target starts as the
  // segment reset leaves it: formant edges -1 (F4 and F5 left at the
  // voice's 3300 and 3850), amplitudes 0, the nasal pole and zero 200.
  void chart(const std::string& line) {
    rvm::LangScope scope(&rvm_lang_eses61);
    initrvm(in_, 0, nullptr);
    const int phone = eses61::kPhone;
    std::vector<uint8_t> names;
    std::vector<std::pair<std::size_t, int16_t>> stresses;
    std::vector<std::pair<std::size_t, char>> edges;
    int self = -1;
    std::istringstream in(line);
    for (std::string w; in >> w;) {
      if (w == "!" || w == "|" || w == ".") {
        edges.push_back({names.size(), w[0]});
        continue;
      }
      if (w[0] == '*') {
        self = static_cast<int>(names.size());
        w.erase(0, 1);
      }
      if (const std::size_t at = w.find('\''); at != std::string::npos) {
        stresses.push_back({names.size(), static_cast<int16_t>(w[at + 1] - '0')});
        w.erase(at);
      }
      const int v = rvm::value_number(eses61::manifest(), "phone", "name", w.c_str());
      ASSERT_GE(v, 0) << w;
      names.push_back(static_cast<uint8_t>(v));
    }
    ASSERT_GE(self, 0) << line;
    const rvm_chart_state* c = rvm::chart(in_);
    load(c->start_mark, c->end_mark);
    ASSERT_EQ(insert_2pt_s(in_, phone, static_cast<int32_t>(names.size()), names.data(), 0), 0);
    marks_ = marks(phone);
    ASSERT_EQ(marks_.size(), names.size() + 1);
    const int stress = rvm::field_number(eses61::manifest(), "phone", "stress");
    for (const auto& [at, s] : stresses) ASSERT_EQ(vmark(in_, phone, stress, marks_[at], marks_[at + 1], &s), 1);
    auto units = [&](int s, const std::string& ends) {
      std::size_t from = 0;
      auto all = edges;
      all.push_back({names.size(), 'e'});
      for (const auto& [at, kind] : all) {
        if ((kind != 'e' && ends.find(kind) == std::string::npos) || at == from) continue;
        load(marks_[from], marks_[at]);
        const int16_t one = 1;
        ASSERT_EQ(insert_2pt_i(in_, s, 1, reinterpret_cast<const uint8_t*>(&one), 0), 0) << s;
        from = at;
      }
    };
    units(eses61::kWord, "!|");
    units(eses61::kSyllable, "!|.");
    units(eses61::kIntonPhr, "!");
    set_ptr("seg_start", marks_[self]);
    set_ptr("seg_end", marks_[self + 1]);
    set_ptr("sp_word_end", 0);
    for (std::size_t i = self + 1; i < names.size(); ++i) {
      bool word_end = false;
      for (const auto& [at, kind] : edges) word_end = word_end || (at == i && kind != '.');
      if (word_end) {
        set_ptr("sp_word_end", marks_[i]);
        break;
      }
    }
    if (rvm::get_int(in_, handle("sp_word_end")) == 0) set_ptr("sp_word_end", marks_.back());
    for (const char* f : {"f1_left", "f1_right", "f2_left", "f2_right", "f3_left", "f3_right", "f4_right", "f5_right"})
      set_global(f, -1);
    set_global("f4_left", 3300);
    set_global("f5_left", 3850);
    for (const char* a : {"av_val", "ah_val", "af_val", "tl_val", "a1f_val", "a2f_val", "a3f_val", "a4f_val", "a5f_val",
                          "ab_val", "burst_af", "burst_a1f", "burst_a2f", "burst_a3f", "burst_a4f", "burst_a5f",
                          "burst_ab", "rel_ah", "rel_av", "nas_av_set"})
      set_global(a, 0);
    set_global("fnp_val", 200);
    set_global("fnz_val", 200);
    set_global("num_formants", 5);
    set_real("seg_dur", 80);
  }
  // The formant edges: F1 to F5, left/right.
  std::string edges() {
    std::ostringstream o;
    for (int f = 1; f <= 5; ++f) {
      const std::string n = std::to_string(f);
      o << (f > 1 ? " " : "") << global(("f" + n + "_left").c_str()) << "/" << global(("f" + n + "_right").c_str());
    }
    return o.str();
  }
  // A field of the voice in force (klatt_tok).
  void set_voice(const char* field, int16_t v) {
    rvm::LangScope scope(&rvm_lang_eses61);
    void* cell = rvm::global_value(in_, handle("klatt_tok"));
    rvm::set_var_selector(cell, static_cast<int16_t>(rvm::field_number(eses61::manifest(), "klatt", field)));
    rvm_value_ref ref{};
    vinitloc_new(&ref, cell);
    rvm::set_var_selector(cell, rvm::kNoSelector);
    pvv::store<int16_t>(ref.data, v);
  }
  int32_t handle(const char* name) {
    const int32_t h = rvm::global_handle(eses61::manifest(), name);
    EXPECT_NE(h, -1) << name;
    return h;
  }
  void set_ptr(const char* name, uint32_t mark) { rvm::set_int(in_, handle(name), static_cast<int32_t>(mark)); }
  void set_real(const char* name, int32_t units) { rvm::set_int(in_, handle(name), units * 10000); }
  int32_t real_units(const char* name) { return rvm::get_int(in_, handle(name)); }

  void load(uint32_t from, uint32_t to) {
    const uint32_t a = varfx::cell(cells_, 0, rvm::kTypePointer, static_cast<int32_t>(from));
    const uint32_t b = varfx::cell(cells_, 1, rvm::kTypePointer, static_cast<int32_t>(to));
    lpta_rpta_loadp(in_, pvv::at(a), pvv::at(b));
  }
  std::vector<uint32_t> marks(int s) {
    const rvm_chart_state* c = rvm::chart(in_);
    std::vector<uint32_t> m{c->start_mark};
    for (uint32_t x = c->start_mark; x != 0 && m.size() < 100;) {
      const uint32_t n = rvm::right(in_, x, s);
      if (n == 0) break;
      if (!rvm::is_mark(n)) m.push_back(rvm::tok_right(n));
      x = rvm::is_mark(n) ? n : rvm::tok_right(n);
    }
    return m;
  }

  std::vector<uint32_t> marks_;
  unsigned char* cells_ = nullptr;
};

}  // namespace eses61_test
