// A line of phones (segment_chart.h's PhoneLine) for the consonant loci
// of either French program, the consonant in hand written "*name". Its
// targets start as the segment reset leaves them: every formant edge -1
// but F4 and F5 at the start, which hold the word's 3600 and 4600; the
// amplitudes 0; five formants, a male tract, the program's own dialect
// (France's dialect is 0 here).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"
#include "tests/Engine/Runtime/var_cells.h"

namespace frfr61_test {

class LociChartOf : public PhoneLine {
 protected:
  explicit LociChartOf(int32_t dialect) : PhoneLine(dialect) {}

  void lay(const std::string& line) {
    lay_line(line);
    if (current_ < 0) return;
    rvm::LangScope scope(program_->lang);
    const int current = current_;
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
};

}  // namespace frfr61_test
