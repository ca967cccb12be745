// The phone chart of the consonant target rules: the phone in hand's
// edges, and the segment's targets at their defaults.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Engine/Languages/eses61/phone_chart.h"

namespace eses61_test {

class ConsonantChart : public PhoneChart {
 protected:
  void set_short(const char* name, int16_t v) { rvm::set_short(in_, handle(name), v); }
  int16_t get_short(const char* name) { return rvm::get_short(in_, handle(name)); }
  void set_ms(const char* name, int32_t tenths_of_ms_units) { rvm::set_int(in_, handle(name), tenths_of_ms_units); }
  int32_t get_word(const char* name) { return rvm::get_int(in_, handle(name)); }

  // The line laid (no intonation phrases), the phone in hand's edges, and
  // the segment's targets as the acoustic stage's reset leaves them.
  void chart(const std::string& line) {
    lay(line, false);
    if (HasFatalFailure()) return;
    rvm::LangScope scope(program_->lang);
    set_ptr("curr_phone_start", marks_[current_]);
    set_ptr("curr_phone_end", marks_[current_ + 1]);
    set_ptr("sent_start_mark", marks_[0]);
    set_ptr("text_start_mark", marks_[0]);
    set_ptr("speech_word_end", 0);
    // The segment's targets as the acoustic stage's reset leaves them.
    for (const char* t : {"F1_onset", "F1_offset", "F2_onset", "F2_offset", "F3_onset", "F3_offset", "F4_offset",
                          "F5_offset", "OQ_target", "DI_target", "edge_flag", "edge_AF"})
      set_short(t, -1);
    set_short("F4_onset", 3300);
    set_short("F5_onset", 3850);
    for (const char* t : {"AV_target", "AH_target", "AF_target", "TL_target", "AB_target", "A1F_target", "A2F_target",
                          "A3F_target", "A4F_target", "A5F_target", "burst_AF", "burst_A2F", "burst_A3F", "burst_A4F",
                          "burst_A5F", "burst_AB", "rel_AH", "edge_A4F", "edge_A5F", "voicing_done", "AH_done", "fric_done", "TL_done",
                          "devoice_after_flag", "voice_TL", "vt_flag", "rel_AV"})
      set_short(t, 0);
    set_short("B2_default", 110);
    set_short("B3_default", 126);
    set_short("FNP_target", 270);
    set_ms("seg_dur", 80 * 10000);
    set_ms("curr_start_time", 0);
    set_ms("curr_end_time", 80 * 10000);
    set_ms("voicing_end_time", 0);
    set_ms("next_end_time", 160 * 10000);
    set_ms("release_time", 0);
  }

  // The chart made and the rule run on its current phone.
  void on(const char* rule, const std::string& line) {
    chart(line);
    EXPECT_EQ(run(rule), 0) << rule << " on " << line;
  }
  std::vector<int16_t> shorts(std::initializer_list<const char*> names) {
    std::vector<int16_t> v;
    for (const char* n : names) v.push_back(get_short(n));
    return v;
  }
};

}  // namespace eses61_test
