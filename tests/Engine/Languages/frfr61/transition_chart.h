// A chart of phones for the transition rules of both French programs,
// laid from a line of phone names with syllable, word and phrase edges,
// and the rule (the dispatcher unless named) run on the transition after
// the phone marked as cur. The program is the parameter.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace transition_chart {

struct Case {
  const char* line;
  int32_t ms;
};

template <class Of>
class TransitionChart : public program_test::Instance {
 protected:
  TransitionChart() : Instance(Of::kDialect) {}
  // Phones from the chart's start: "." ends a syllable, "/" a word (and
  // its syllable), "+" a word alone, "|" an intonation phrase (its word
  // and syllable), "_" a syllable boundary after a stretch no syllable
  // holds; "?" after "|" makes the phrase before it a question; "~" is
  // an empty span of the phone stream (where a phone was taken out, as a
  // silent h is).
  // A phone written x=n has stress n, x!glot that onset, x: is long (in
  // a program whose phones have a length), x+0, x+T, x+D its ghost mark
  // (a dropped vowel, an affricate's half); ^x is cur, the phone the transition leaves. The chart's ends
  // close everything; the word cur ends or lies in is the current word.
  // The walk of insert_transitions over syllable `syllable` of the chart
  // laid, in a sentence that starts at `sent_left` and ends at the last
  // syllable boundary, the utterance at the chart's start.
  void walk_syllable(std::size_t syllable, uint32_t sent_left) {
    set_ptr("cur_syll_left", syllables_[syllable]);
    set_ptr("cur_syll_right", syllables_[syllable + 1]);
    set_ptr("sent_left", sent_left);
    set_ptr("sent_right", syllables_.back());
    set_ptr("utt_left", rvm::chart(in_)->start_mark);
  }
  void lay(const std::string& line) {
    rvm::LangScope scope(program_->lang);
    const int ph = stream("phone");
    const rvm_stream_decl& d = streams()[ph];
    uint32_t last = rvm::chart(in_)->start_mark;
    std::vector<uint32_t> syllables{last}, words{last}, phrases{last};
    std::vector<bool> questions, gaps{false};
    cur_ = cur_end_ = 0;
    phones_.clear();
    std::istringstream in(line);
    for (std::string t; in >> t;) {
      if (t == "?") {
        questions.back() = true;
        continue;
      }
      if (t == "~") {
        last = pvv::ref(vins_sync(in_, ph, last, rvm::chart(in_)->end_mark));
        continue;
      }
      if (t == "_") {
        syllables.push_back(last);
        gaps.back() = true;
        gaps.push_back(false);
        continue;
      }
      if (t == "." || t == "/" || t == "+" || t == "|") {
        if (t != "+") {
          syllables.push_back(last);
          gaps.push_back(false);
        }
        if (t != ".") words.push_back(last);
        if (t == "|") {
          phrases.push_back(last);
          questions.push_back(false);
        }
        continue;
      }
      const bool is_cur = t.front() == '^';
      if (is_cur) t.erase(0, 1);
      int stress = -1;
      if (const auto eq = t.find('='); eq != std::string::npos && eq > 0) {
        stress = std::stoi(t.substr(eq + 1));
        t.resize(eq);
      }
      const bool long_vowel = t.size() > 1 && t.back() == ':';
      if (long_vowel) t.pop_back();
      std::string ghost;
      if (t.size() > 2 && t[t.size() - 2] == '+') {
        ghost = t.substr(t.size() - 2);
        t.resize(t.size() - 2);
      }
      bool glot = false;
      if (const auto bang = t.find("!glot"); bang != std::string::npos) {
        glot = true;
        t.resize(bang);
      }
      uint32_t mark = 0;
      const uint32_t tok = lay_phone(last, t, &mark);
      ASSERT_NE(mark, 0u) << t;
      unsigned char* data = rvm::tok_data(tok);
      if (stress >= 0)
        pvv::store<int16_t>(data + d.field_offsets[rvm::field_number(manifest(), "phone", "stress")],
                            static_cast<int16_t>(stress));
      if (glot)
        data[d.field_offsets[rvm::field_number(manifest(), "phone", "after")]] =
            static_cast<unsigned char>(value("phone", "after", "glot"));
      if (long_vowel)
        data[d.field_offsets[rvm::field_number(manifest(), "phone", "length")]] =
            static_cast<unsigned char>(value("phone", "length", "long"));
      if (!ghost.empty())
        data[d.field_offsets[rvm::field_number(manifest(), "phone", "diaph_ghost")]] =
            static_cast<unsigned char>(value("phone", "diaph_ghost", ghost.c_str()));
      if (is_cur) {
        cur_word_ = words.size();
        cur_ = last;
        cur_end_ = mark;
      }
      phones_.push_back(tok);
      last = mark;
    }
    for (auto* edges : {&syllables, &words, &phrases})
      if (edges->back() != last) edges->push_back(last);
    if (questions.size() + 1 < phrases.size()) questions.push_back(false);
    auto spans = [&](const char* s, const std::vector<uint32_t>& edges) {
      const bool syllable = std::string(s) == "syllable";
      for (const uint32_t m : edges) vdef_proj(in_, m, stream(s));
      for (std::size_t k = 1; k < edges.size(); ++k)
        if (!(syllable && k - 1 < gaps.size() && gaps[k - 1])) insert_short(s, edges[k - 1], edges[k], 1);
    };
    spans("syllable", syllables);
    spans("word", words);
    spans("inton_phr", phrases);
    const std::vector<uint32_t> phrase_tokens = chart_tokens("inton_phr");
    for (std::size_t k = 0; k < phrase_tokens.size() && k < questions.size(); ++k) {
      const rvm_stream_decl& pd = streams()[stream("inton_phr")];
      rvm::tok_data(phrase_tokens[k])[pd.field_offsets[rvm::field_number(manifest(), "inton_phr", "type")]] =
          static_cast<unsigned char>(value("inton_phr", "type", questions[k] ? "?" : "."));
    }
    syllables_ = syllables;
    set_ptr("cur_phone_left", cur_);
    set_ptr("cur_phone_right", cur_end_);
    set_ptr("trans_right", cur_end_);
    set_ptr("phrase_start_ptr", rvm::chart(in_)->start_mark);
    if (cur_ != 0) set_ptr("tm_word_end", words[cur_word_]);
  }
  int32_t run_on_int(const char* rule, int32_t start) {
    unsigned char* cell = cells_;
    rvm::set_var_type(cell, rvm::kTypeInt);
    rvm::set_var_word(cell, start);
    EXPECT_EQ(run_quietly(rule, pvv::ref(cell)), 0) << rule;
    return rvm::var_word(cell);
  }
  // The rule (the dispatcher unless named) on the transition after cur.
  void expect(std::initializer_list<Case> cases, const char* rule = "get_fren_trans_dur") {
    for (const Case& c : cases) {
      TearDown();
      SetUp();
      lay(c.line);
      ASSERT_NE(cur_, 0u) << c.line;
      EXPECT_EQ(run_on_int(rule, 0), c.ms) << "\"" << c.line << "\"";
    }
  }
  std::string mark_of(uint32_t tok) const { return token_value(tok, "phone", "transition"); }
  uint32_t cur_ = 0, cur_end_ = 0;
  std::size_t cur_word_ = 0;
  std::vector<uint32_t> phones_, syllables_;
};


}  // namespace transition_chart
