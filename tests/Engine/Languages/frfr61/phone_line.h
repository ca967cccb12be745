// A line of phones laid on a French program with its words, syllables
// and intonation phrases, and the segment in hand: the phone rules of the
// speech and acoustic stages run on it.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace frfr61_test {

// A line of phones, blank-separated: "!" ends an intonation phrase (and its
// word and syllable), "|" a word (and its syllable), "." a syllable; the
// phone in hand is written "*name". After a name "'n" gives the phone
// stress n, "^n" nasalizes it, "^J" marks it the stop of an affricate,
// "^g" gives it a glottal onset.
class PhoneLine : public program_test::ProgramOf<French> {
 protected:
  struct Phone {
    std::string name;
    int stress = -1;
    bool nasalized = false, affricate = false, glottal = false;
  };

  void lay(const std::string& line) {
    rvm::LangScope scope(program_->lang);
    initrvm(in_, 0, nullptr);
    // The speaking rate at its normal stretch (100%), as the speech stage
    // sets it for each word.
    for (const char* rate : {"cur_stretch_fac", "next_stretch_fac"})
      rvm::set_int(in_, handle(rate), 100 * 10000);
    std::vector<Phone> phones;
    std::vector<std::pair<std::size_t, char>> edges;
    current_ = -1;
    std::istringstream in(line);
    for (std::string w; in >> w;) {
      if (w == "!" || w == "|" || w == ".") {
        edges.push_back({phones.size(), w[0]});
        continue;
      }
      Phone p;
      if (w[0] == '*') current_ = static_cast<int>(phones.size()), w.erase(0, 1);
      for (std::size_t at; (at = w.find('\'')) != std::string::npos;) p.stress = w[at + 1] - '0', w.erase(at, 2);
      for (std::size_t at; (at = w.find('^')) != std::string::npos;) {
        const char k = w[at + 1];
        p.nasalized |= k == 'n';
        p.affricate |= k == 'J';
        p.glottal |= k == 'g';
        w.erase(at, 2);
      }
      p.name = w;
      phones.push_back(p);
    }
    ASSERT_GE(current_, 0) << line;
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
      if (phones[i].nasalized) put(i, "nasality", "nasalized");
      if (phones[i].affricate) put(i, "diaph_ghost", "+J");
      if (phones[i].glottal) put(i, "after", "glot");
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
    // The phone in hand and its word.
    std::size_t word_from = 0, word_to = phones.size();
    for (const auto& [at, kind] : edges) {
      if (kind == '.') continue;
      if (at <= static_cast<std::size_t>(current_)) word_from = at;
      if (at > static_cast<std::size_t>(current_) && at < word_to) word_to = at;
    }
    set_ptr("seg_ptr", marks_[current_]);
    set_ptr("seg_end_ptr", marks_[current_ + 1]);
    set_ptr("word_syll_start", marks_[word_from]);
    set_ptr("word_syll_end", marks_[word_to]);
    set_ptr("cur_word_ptr", marks_[word_to]);
    set_global("burst_dur", 0);
  }

  std::vector<uint32_t> marks_;
  int current_ = -1;
};

}  // namespace frfr61_test
