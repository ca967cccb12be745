// "tsti": the intonation rule bodies bound to the US English program's own
// streams, globals and intonation literals, with the F0 track recorded, so
// that a test can lay syllables, words and phrases on the chart and read
// the targets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "tests/Engine/Languages/enus61/speech/speech_fixture.h"

namespace tsti {

extern rvm_lang lang;
bool bind_program();
int rule(const char* name);

// A point of a parameter track: the value and its time (a real, in ms).
struct Point {
  int32_t track, value;
  rvm::Real time;
};
extern std::vector<Point> points;

}  // namespace tsti

namespace speech_test {

// The speech fixture over "tsti": the same globals and streams, the
// intonation's rule table.
class IntonationChart : public SpeechChart {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tsti::bind_program());
    scope_ = std::make_unique<rvm::LangScope>(&tsti::lang);
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 64));
    fresh();
    tsti::points.clear();
  }
  int32_t run(const char* rule, std::vector<uint32_t> params = {}) {
    const int index = tsti::rule(rule);
    EXPECT_GE(index, 0) << rule;
    std::vector<uint32_t> words{pvv::ref(in_)};
    words.insert(words.end(), params.begin(), params.end());
    return rvm_run_rule(in_, &tsti::lang.rules[index], words.data(), static_cast<int32_t>(words.size()));
  }
  void* short_cell(int i, int16_t v) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypeShort);
    rvm::set_var_short(c, v);
    return c;
  }
  void* real_cell(int i, rvm::Real v) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypeReal);
    rvm::set_var_word(c, v.word());
    return c;
  }
  // A field of the voice variables (a klatt token variable global).
  void voice(const char* variable, int offset, int16_t v) {
    auto* cell = static_cast<unsigned char*>(rvm::global_value(in_, handle(variable)));
    pvv::store<int16_t>(rvm::var_data(cell), offset, v);
  }
  void midline(const char* variable, int32_t hz) {
    auto* cell = static_cast<unsigned char*>(rvm::global_value(in_, handle(variable)));
    pvv::store<int32_t>(rvm::var_data(cell), 32, rvm::Real(hz).word());
  }
  // A voice: midline, range and the four declination fields (-9999 unset).
  void set_voice(const char* variable, int32_t hz, int16_t range, int16_t b_level = -9999, int16_t b_scale = -9999,
                 int16_t a_level = -9999, int16_t a_scale = -9999) {
    midline(variable, hz);
    voice(variable, 24, range);
    voice(variable, 40, b_level);
    voice(variable, 42, b_scale);
    voice(variable, 44, a_level);
    voice(variable, 46, a_scale);
  }
};

}  // namespace speech_test
