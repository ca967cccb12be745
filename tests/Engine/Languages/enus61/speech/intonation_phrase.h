// A phrase laid on the chart for the accent rules, with a flat pitch
// window at 0 Hz and a 100 Hz span, so a target's value in Hz is its level;
// every phone lasts 100 ms, so a target's time is its phone's start plus
// its time percentage.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/Engine/Languages/enus61/speech/intonation_program.h"

namespace speech_test {

// Builds a phrase of words on the chart, points the rules' variables at one syllable of it, and
// reads back the pitch points a rule left. lay writes the tokens and records their marks, at
// derives a syllable's variables from those records, and targets turns the points into pairs a
// test can compare. So lay comes before at, and at before the rule is run. lay neither sets the
// pitch window nor empties tsti::points, so a test that loops over cases does both again itself.
constexpr int kWordCategory = 2, kWordLevel = 8, kWordAccent = 10, kWordBrk = 14, kWordDstep = 11, kPhraseType = 2, kPhraseNucTone = 3;

struct Syll {
  std::vector<std::string> phones;
  int16_t value;  // 1 primary stress, 0 unstressed
};
// accent and category are appended to "word.acc_valu=" and "word.category=" in lay, so they must
// be spelled as value names of those fields.
struct Word {
  std::vector<Syll> sylls;
  int16_t level = 5;
  const char* accent = "h";
  int16_t brk = 0;
  const char* category = "noun";
};

class Accents : public IntonationChart {
 protected:
  void SetUp() override {
    IntonationChart::SetUp();
    window();
  }
  // The floor far below zero lets negative levels, such as the -50 that ends a statement, come
  // through unclipped.
  void window() {
    set_real("f0_base", rvm::Real());
    set_real("f0_wind", rvm::Real(100));
    set_real("base_decl_rate", rvm::Real());
    set_real("wind_decl_rate", rvm::Real());
    set("f0_floor", -1000);
  }
  // Lays the phrase; phone i starts at 100 x i ms.
  void lay(const std::vector<Word>& ws, const char* type = ".") {
    words_ = ws;
    sylls_.clear();
    starts_.clear();
    int index = 0;
    for (std::size_t w = 0; w < ws.size(); ++w) {
      const uint32_t word_start = last_;
      for (const Syll& s : ws[w].sylls) {
        const std::vector<uint32_t> m = phones(s.phones);
        for (std::size_t i = 0; i + 1 < m.size(); ++i) span(kMs, m[i], m[i + 1], 100);
        span(kSyll, m.front(), m.back(), s.value);
        // index counts phones over the whole phrase: after a first "b a" the next syllable gets 2
        // and so starts at 200 ms.
        sylls_.push_back({w, m, index});
        index += static_cast<int>(s.phones.size());
      }
      span(kWord, word_start, last_, static_cast<int16_t>(w + 1));
      unsigned char* d = rvm::tok_data(rvm::right(in_, word_start, kWord));
      pvv::store<int16_t>(d, kWordLevel, ws[w].level);
      pvv::store<int16_t>(d, kWordBrk, ws[w].brk);
      d[kWordAccent] = static_cast<unsigned char>(value(std::string("word.acc_valu=") + ws[w].accent));
      d[kWordCategory] = static_cast<unsigned char>(value(std::string("word.category=") + ws[w].category));
      starts_.push_back(word_start);
    }
    // One entry past the last word, so that starts_[w + 1] is the end of every word, the last
    // included.
    starts_.push_back(last_);
    span(kPhrase, starts_.front(), last_);
    phrase_data()[kPhraseType] = static_cast<unsigned char>(value(std::string("inton_phr.type=") + type));
    set_ptr("phrase_start_ptr", starts_.front());
    set_ptr("phrase_end_ptr", last_);
    // The phrase opens its sentence by default; tests move this pointer to place it further in.
    set_ptr("sent_start_ptr", starts_.front());
  }
  unsigned char* phrase_data() { return rvm::tok_data(rvm::right(in_, starts_.front(), kPhrase)); }
  // Makes syllable k (counted over the phrase) the current one.
  void at(std::size_t k) {
    const SyllMarks& s = sylls_[k];
    const std::size_t w = s.word;
    // Widened to the word's first and last syllable. With words of two and one syllables, k = 1
    // gives first 0 and last 1: second of two in its word, but not phrase-final.
    std::size_t first = k, last = k;
    while (first > 0 && sylls_[first - 1].word == w) --first;
    while (last + 1 < sylls_.size() && sylls_[last + 1].word == w) ++last;
    set_ptr("syll_start_ptr", s.marks.front());
    set_ptr("syll_end_ptr", s.marks.back());
    set_real("syll_start_time", rvm::Real(100 * s.first_phone));
    const std::size_t v = vowel(k);
    set_ptr("nuc_start_ptr", s.marks[v]);
    set_ptr("nuc_end_ptr", s.marks[v + 1]);
    set_ptr("ac_nuc_start_ptr", s.marks[v]);
    set_ptr("ac_nuc_end_ptr", s.marks[v + 1]);
    // The first syllable has no predecessor, so these two pointers keep whatever they held.
    if (k > 0) {
      const std::size_t pv = vowel(k - 1);
      set_ptr("prev_ac_nuc_start_ptr", sylls_[k - 1].marks[pv]);
      set_ptr("prev_ac_nuc_end_ptr", sylls_[k - 1].marks[pv + 1]);
    }
    set_ptr("word_start_ptr", starts_[w]);
    set_ptr("word_end_ptr", starts_[w + 1]);
    // The last syllable of value 1 wins; a word without one leaves the pointer at an earlier
    // word's accent.
    for (std::size_t i = first; i <= last; ++i)
      if (words_[w].sylls[i - first].value == 1) set_ptr("last_accent_ptr", sylls_[i].marks.front());
    set("word_stress_level", words_[w].level);
    set("phr_initial_word", w == 0 ? 1 : 0);
    set("phr_final_word", w + 1 == words_.size() ? 1 : 0);
    set("word_final_syll", k == last ? 1 : 0);
    set("phr_final_syll", k + 1 == sylls_.size() ? 1 : 0);
    set("syll_stress", words_[w].sylls[k - first].value);
    set("syll_num_in_phrase", static_cast<int16_t>(k + 1));
    set("syll_num_in_word", static_cast<int16_t>(k - first + 1));
    set("word_nsylls", static_cast<int16_t>(last - first + 1));
  }
  std::size_t vowel(std::size_t k) {
    const SyllMarks& s = sylls_[k];
    for (std::size_t i = 0; i + 1 < s.marks.size(); ++i)
      if (phone_at(s.marks[i])[0] == value("phone.class=vow")) return i;
    // Without a vowel the first phone stands in as the nucleus.
    return 0;
  }
  // The mark before phone i of syllable k.
  uint32_t mark(std::size_t k, std::size_t i) { return sylls_[k].marks[i]; }
  // The points as (time in ms, level).
  std::vector<std::pair<int, int>> targets() {
    std::vector<std::pair<int, int>> v;
    // The raw time counts ten-thousandths of a millisecond, and the division drops the fraction:
    // 3999999 gives 399.
    for (const tsti::Point& p : tsti::points) v.emplace_back(p.time.word() / 10000, p.value);
    return v;
  }

  struct SyllMarks {
    std::size_t word;
    // One more than the phones: phone i lies between marks i and i + 1.
    std::vector<uint32_t> marks;
    int first_phone;
  };
  std::vector<Word> words_;
  std::vector<SyllMarks> sylls_;
  std::vector<uint32_t> starts_;
};

}  // namespace speech_test
