// The phone chart of the locus rules: the consonant in hand, the end of
// its word, and its targets as the segment reset leaves them.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/Engine/Languages/eses61/phone_chart.h"

namespace eses61_test {

class LocusChart : public PhoneChart {
 protected:
  // The line laid with its intonation phrases; the consonant in hand; every
  // target as the segment reset leaves it: formant edges -1 (F4 and F5 left
  // at the voice's 3300 and 3850), amplitudes 0, the nasal pole and zero
  // 200.
  void chart(const std::string& line) {
    lay(line, true);
    if (HasFatalFailure()) return;
    rvm::LangScope scope(program_->lang);
    set_ptr("seg_start", marks_[current_]);
    set_ptr("seg_end", marks_[current_ + 1]);
    set_ptr("sp_word_end", word_end_after_current());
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
  void set_voice(const char* voice_field, int16_t v) {
    rvm::LangScope scope(program_->lang);
    void* cell = rvm::global_value(in_, handle("klatt_tok"));
    rvm::set_var_selector(cell, static_cast<int16_t>(rvm::field_number(eses61::manifest(), "klatt", voice_field)));
    rvm_value_ref ref{};
    vinitloc_new(&ref, cell);
    rvm::set_var_selector(cell, rvm::kNoSelector);
    pvv::store<int16_t>(ref.data, v);
  }
  // The velar loci of a chart's consonant of a duration (ms) whose rule set
  // both F1 edges at 300: its edges.
  std::string velar_edges(const std::string& line, int ms) {
    chart(line);
    set_global("f1_left", 300);
    set_global("f1_right", 300);
    set_real("seg_dur", ms);
    EXPECT_EQ(run("span_velar_Fv"), 0) << line;
    return edges();
  }
  // The dental loci of a chart's consonant for a voice of a sample rate, a
  // tract (vocal_tract_flag) and a count of formants: its edges.
  std::string dental_edges(const std::string& line, int32_t sr, int16_t tract, int16_t formants) {
    chart(line);
    set_voice("sr", static_cast<int16_t>(sr));
    set_global("vocal_tract_flag", tract);
    set_global("num_formants", formants);
    EXPECT_EQ(run("span_dental_Fv"), 0) << line;
    return edges();
  }
  void set_real(const char* name, int32_t units) { rvm::set_int(in_, handle(name), units * 10000); }
  int32_t real_units(const char* name) { return rvm::get_int(in_, handle(name)); }
};

}  // namespace eses61_test
