// A line of phones for the consonant loci of either French program,
// blank-separated: "!" ends an intonation phrase (and its word and
// syllable), "|" a word, "." a syllable; the consonant in hand is written
// "*name". After a name "'n" gives the phone stress n, "^T" and "^D" mark
// it a half of an affricate (diaph_ghost +T, +D), "^L" makes it long (the
// Canadian phones' length). Its targets start as the segment reset leaves
// them: every formant edge -1 but F4 and F5 at the start, which hold the
// word's 3600 and 4600; the amplitudes 0; five formants, a male tract,
// the program's own dialect (France's dialect is 0 here).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"
#include "tests/Engine/Runtime/var_cells.h"

namespace frfr61_test {

class LociChartOf : public program_test::Instance {
 protected:
  explicit LociChartOf(int32_t dialect) : Instance(dialect) {}

  void lay(const std::string& line) {
    rvm::LangScope scope(program_->lang);
    initrvm(in_, 0, nullptr);
    struct Phone {
      std::string name;
      int stress = -1;
      const char* ghost = nullptr;
      bool long_ = false;
    };
    std::vector<Phone> phones;
    std::vector<std::pair<std::size_t, char>> edges;
    int current = -1;
    std::istringstream in(line);
    for (std::string w; in >> w;) {
      if (w == "!" || w == "|" || w == ".") {
        edges.push_back({phones.size(), w[0]});
        continue;
      }
      Phone p;
      if (w[0] == '*') current = static_cast<int>(phones.size()), w.erase(0, 1);
      for (std::size_t at; (at = w.find('\'')) != std::string::npos;) p.stress = w[at + 1] - '0', w.erase(at, 2);
      for (std::size_t at; (at = w.find('^')) != std::string::npos;) {
        const char k = w[at + 1];
        if (k == 'T') p.ghost = "+T";
        if (k == 'D') p.ghost = "+D";
        p.long_ |= k == 'L';
        w.erase(at, 2);
      }
      p.name = w;
      phones.push_back(p);
    }
    ASSERT_GE(current, 0) << line;
    std::vector<uint8_t> names;
    for (const Phone& p : phones) {
      const int v = value("phone", "name", p.name.c_str());
      ASSERT_GE(v, 0) << p.name;
      names.push_back(static_cast<uint8_t>(v));
    }
    const rvm_chart_state* c = rvm::chart(in_);
    insert("phone", c->start_mark, c->end_mark, names);
    marks_.clear();
    for (std::size_t k = 0; k <= phones.size(); ++k) marks_.push_back(mark_after("phone", static_cast<int>(k)));
    const int ps = stream("phone");
    auto put = [&](std::size_t i, const char* field, const char* v) {
      const uint8_t n = static_cast<uint8_t>(value("phone", field, v));
      ASSERT_EQ(vmark(in_, ps, rvm::field_number(manifest(), "phone", field), marks_[i], marks_[i + 1], &n), 1);
    };
    for (std::size_t i = 0; i < phones.size(); ++i) {
      if (phones[i].stress >= 0) {
        const int16_t s = static_cast<int16_t>(phones[i].stress);
        ASSERT_EQ(vmark(in_, ps, rvm::field_number(manifest(), "phone", "stress"), marks_[i], marks_[i + 1], &s), 1);
      }
      if (phones[i].ghost != nullptr) put(i, "diaph_ghost", phones[i].ghost);
      if (phones[i].long_) put(i, "length", "long");
    }
    edges.push_back({phones.size(), 'e'});
    auto units = [&](const char* s, const std::string& ends) {
      std::size_t from = 0;
      for (const auto& [at, kind] : edges) {
        if ((kind != 'e' && ends.find(kind) == std::string::npos) || at == from) continue;
        insert_short(s, marks_[from], marks_[at], 1);
        from = at;
      }
    };
    units("inton_phr", "!");
    units("word", "!|");
    units("syllable", "!|.");
    set_ptr("seg_ptr", marks_[current]);
    set_ptr("seg_end_ptr", marks_[current + 1]);
    for (const char* f : {"f1_start", "f1_end", "f2_start", "f2_end", "f3_start", "f3_end", "f4_end", "f5_end"})
      set_global(f, -1);
    set_global("f4_start", 3600);
    set_global("f5_start", 4600);
    for (const char* a : {"a3f_target", "a4f_target", "a5f_target", "a3f_burst", "a4f_burst", "a5f_burst"})
      set_global(a, 0);
    set_global("num_formants", 5);
    set_global("female_tract", 0);
    set_global("female_tract_value", 1);
    // France's program compares its dialect with a standard of 0; the
    // Canadian program's start left its own dialect in force.
    if (dialect_ == French::kDialect) {
      set_global("dialect_standard", 0);
      set_global("dialect_id", 0);
    } else {
      set_global("dialect_id", global("dialect_canada"));
    }
    set_sample_rate(22050);
  }
  // The sample rate of the voice in force (the sr field of cur_klatt).
  void set_sample_rate(int16_t sr) {
    rvm::LangScope scope(program_->lang);
    void* cell = rvm::global_value(in_, handle("cur_klatt"));
    rvm::set_var_selector(cell, static_cast<int16_t>(rvm::field_number(manifest(), "klatt", "sr")));
    rvm_value_ref ref{};
    vinitloc_new(&ref, cell);
    rvm::set_var_selector(cell, rvm::kNoSelector);
    pvv::store<int16_t>(ref.data, sr);
  }
  // The formant edges, F1 to F5, start/end.
  std::string edges() {
    std::ostringstream o;
    for (int f = 1; f <= 5; ++f) {
      const std::string n = std::to_string(f);
      o << (f > 1 ? " " : "") << global(("f" + n + "_start").c_str()) << "/" << global(("f" + n + "_end").c_str());
    }
    return o.str();
  }
  // The rule run on the line's consonant: its edges.
  std::string loci(const char* rule, const std::string& line) {
    lay(line);
    if (HasFatalFailure()) return {};
    EXPECT_EQ(run(rule), 0) << rule << " on " << line;
    return edges();
  }

  std::vector<uint32_t> marks_;
};

}  // namespace frfr61_test
