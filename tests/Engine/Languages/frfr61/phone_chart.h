// A chart of phones laid as the French print-out tests write it, on the
// French program or on the program of another dialect that reads the same
// streams by name (the Canadian one, 0x30001).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace frfr61_test {

class PhoneChart : public program_test::Instance {
 protected:
  explicit PhoneChart(int32_t dialect = 0x30000) : Instance(dialect) {}

  // Words of phones from the chart's start, in one sentence: "|" ends a
  // word, ".n" begins a syllable of stress value n, "!n" gives the word's
  // stress level n (1 otherwise), "~" makes it a proclitic; a phone may
  // carry "@+C" (its affricate ghost) and "&" (a liaison consonant).
  void lay(const std::string& line) {
    words_.clear();
    phones_.clear();
    rvm::LangScope scope(program_->lang);
    const int ph = stream("phone"), word = stream("word"), syll = stream("syllable");
    const rvm_stream_decl& pd = streams()[ph];
    const rvm_stream_decl& wd = streams()[word];
    const uint32_t first = rvm::chart(in_)->start_mark;
    uint32_t last = first, word_start = first, syll_start = 0;
    int syll_value = 0, stress = 1;
    bool proclitic = false;
    auto close_syllable = [&] {
      if (syll_start == 0 || syll_start == last) return;
      ASSERT_EQ(vdef_proj(in_, last, syll), 1);
      insert_short("syllable", syll_start, last, static_cast<int16_t>(syll_value));
      syll_start = 0;
    };
    auto close_word = [&] {
      close_syllable();
      if (word_start == last) return;
      ASSERT_EQ(vdef_proj(in_, word_start, word), 1);
      ASSERT_EQ(vdef_proj(in_, last, word), 1);
      insert_word(word_start, last);
      words_.push_back({word_start, last});
      unsigned char* d = rvm::tok_data(rvm::right(in_, word_start, word));
      pvv::store<int16_t>(d + wd.field_offsets[rvm::field_number(manifest(), "word", "stress_level")],
                          static_cast<int16_t>(stress));
      if (proclitic)
        d[wd.field_offsets[rvm::field_number(manifest(), "word", "clitic")]] =
            static_cast<unsigned char>(value("word", "clitic", "procl"));
      stress = 1;
      proclitic = false;
      word_start = last;
    };
    std::istringstream in(line);
    for (std::string t; in >> t;) {
      if (t == "|") {
        close_word();
      } else if (t[0] == '!') {
        stress = std::stoi(t.substr(1));
      } else if (t == "~") {
        proclitic = true;
      } else if (t[0] == '.') {
        close_syllable();
        ASSERT_EQ(vdef_proj(in_, last, syll), 1);
        syll_start = last;
        syll_value = std::stoi(t.substr(1));
      } else {
        const bool liaison = t.back() == '&';
        if (liaison) t.pop_back();
        std::string ghost;
        if (const auto at = t.find('@'); at != std::string::npos) {
          ghost = t.substr(at + 1);
          t.resize(at);
        }
        uint32_t mark = 0;
        const uint32_t tok = lay_phone(last, t, &mark);
        ASSERT_NE(mark, 0u) << t;
        unsigned char* d = rvm::tok_data(tok);
        if (!ghost.empty())
          d[pd.field_offsets[rvm::field_number(manifest(), "phone", "diaph_ghost")]] =
              static_cast<unsigned char>(value("phone", "diaph_ghost", ghost.c_str()));
        if (liaison)
          d[pd.field_offsets[rvm::field_number(manifest(), "phone", "special")]] =
              static_cast<unsigned char>(value("phone", "special", "liaison"));
        phones_.push_back(mark);
        last = mark;
      }
    }
    close_word();
  }
  // The words laid, from their first phone's left mark to the mark after
  // their last, and the mark after each phone.
  struct Span {
    uint32_t from, to;
  };
  std::vector<Span> words_;
  std::vector<uint32_t> phones_;
};

}  // namespace frfr61_test
