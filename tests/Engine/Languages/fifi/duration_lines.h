// The Finnish duration rules' fixtures: a line of phones laid on the
// Finnish program (segment_chart.h's form) with the speech stage's word
// and syllable values set, and a sentence spoken through the speech stage
// with each phone's time read back from the Ms stream.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Languages/fifi/fifi_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/common/data_tables.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace fifi_durations_test {

constexpr int32_t kFinnish = 0x90000;

// The word's and syllable's values a duration rule reads.
struct Place {
  int16_t word_stress = 1, syll_stress = 1;
  int16_t phrase_pos = 0;  // 0, 2 the penultimate syllable, 1 the last
  int16_t initial = 0, final_word = 0;
  int16_t nsylls = 2, syll_index = 1;
};

class DurationLine : public frfr61_test::PhoneLine {
 protected:
  DurationLine() : PhoneLine(kFinnish) {}
  // Lays the line, points the phone in hand and sets the place.
  void lay(const std::string& line, const Place& at = {}) {
    lay_line(line);
    if (current_ < 0) return;
    set_ptr("cur_phone_start", marks_[current_]);
    set_ptr("cur_phone_end", marks_[current_ + 1]);
    set_global("burst_dur", 0);
    set_global("word_stress_level", at.word_stress);
    set_global("syll_stress", at.syll_stress);
    set_global("syll_phrase_pos", at.phrase_pos);
    set_global("phr_initial_word", at.initial);
    set_global("phr_final_word", at.final_word);
    set_global("word_nsylls", at.nsylls);
    set_global("syll_in_word", at.syll_index);
    for (const char* rate : {"cur_stretch_fac", "next_stretch_fac"}) rvm::set_int(in_, handle(rate), 100 * 10000);
  }
  // A real global in ms x 10000.
  int32_t real(const char* name) const { return word(name); }
  void set_real(const char* name, int32_t raw) { rvm::set_int(in_, handle(name), raw); }
};

// The tables of a data file of the program, each with its rows.
inline void expect_table_rows(const char* file, const program_test::TableRows& tables) {
  program_test::expect_table_rows(fifi_data_files, fifi::kManifestStreams, fifi::kStreamCount, file, tables);
}

// A sentence spoken through the speech stage, the chart kept.
class SpokenLine : public program_test::Instance {
 protected:
  SpokenLine() : Instance(kFinnish) {}
  // Each phone's name and its span (ms) on the time stream: from the time
  // at its left edge to the time at its right edge.
  std::vector<std::pair<std::string, int32_t>> phone_spans() const {
    rvm::LangScope scope(program_->lang);
    const int ms = stream("Ms");
    std::vector<std::pair<uint32_t, int32_t>> at;
    int32_t now = 0;
    for (uint32_t x = ptr("chart_start"); x != 0; x = rvm::spine_right(in_, x)) {
      if (rvm::in_stream(in_, x, ms)) {
        at.emplace_back(x, now);
        const uint32_t t = rvm::right(in_, x, ms);
        if (rvm::is_token(t)) now += rvm::duration(ms, t);
      }
    }
    auto time_of = [&](uint32_t m) {
      int32_t t = -1;
      for (uint32_t x = ptr("chart_start"); x != 0; x = rvm::spine_right(in_, x)) {
        for (const auto& [mark, time] : at)
          if (mark == x) t = time;
        if (x == m) break;
      }
      return t;
    };
    std::vector<std::pair<std::string, int32_t>> out;
    for (uint32_t t : chart_tokens("phone"))
      out.emplace_back(token_value(t, "phone", "name"), time_of(rvm::tok_right(t)) - time_of(rvm::tok_left(t)));
    return out;
  }
};

}  // namespace fifi_durations_test
