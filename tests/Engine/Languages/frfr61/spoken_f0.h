// Sentences of either French program read through the sentence loop and
// spoken word by word by the speech stage, with the times and no sound
// (as the trace's timing asks); their F0 targets read back from the F0
// track in the order drawn. The program is the fixture's parameter.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace frfr61_test {

struct Spoken {
  std::vector<std::pair<int32_t, int32_t>> f0;  // (ms, value) in the order drawn
  int32_t dropped = 0;                          // the targets the log says were dropped
  std::string log;
};

template <class Of>
class SpokenF0Of : public program_test::ProgramOf<Of> {
 protected:
  using Base = program_test::ProgramOf<Of>;
  // The sentence on a fresh instance.
  Spoken speak(const char* text) {
    this->TearDown();
    this->SetUp();
    Spoken out;
    if (this->HasFatalFailure()) return out;
    this->read_sentence(text);
    rvm::LangScope scope(this->program_->lang);
    this->set_global("synthesis_off_a", 1);
    // What the acoustic stage keeps as its time reference (the end of the
    // last segment it placed, at that segment's time) starts at the
    // sentence's start: a syllable's start time is then its time in the
    // sentence, for a sentence without a pause inside it.
    this->set_ptr("time_ref_ptr", this->ptr("chart_start"));
    this->log();
    testing::internal::CaptureStderr();
    std::string lacking;
    EXPECT_TRUE(lang_common::text::speak_sentence_words(this->in_, &lacking)) << lacking;
    testing::internal::GetCapturedStderr();
    int32_t time = 0, value = 0;
    while (arrayStreamNextVal(this->in_, this->global("f0_track"), &time, &value) == 1) out.f0.emplace_back(time, value);
    out.dropped = this->word("f0_targets_dropped");
    out.log = this->log();
    return out;
  }
  static std::string shown(const Spoken& s) {
    std::string out;
    for (const auto& [t, v] : s.f0) out += " " + std::to_string(t) + ":" + std::to_string(v);
    return out;
  }
};

}  // namespace frfr61_test
