// A small phone chart for the vowel nucleus rules of either French
// program: phones laid from the chart's start with their syllables, words
// and phrases, the current syllable's pointers set as the speech stage
// sets them, and nuc_dur read and written in ms. The two programs share
// the globals' names and the streams' fields by name, so the one fixture
// serves both; the dialect chooses the program.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace frfr61_test {

class VowelChartOf : public program_test::Instance {
 protected:
  static constexpr int32_t kRealScale = 10000;
  explicit VowelChartOf(int32_t dialect) : Instance(dialect) {}
  struct Span {
    uint32_t first, second;
  };
  // Lays phones from the chart's start: "." ends a syllable, "|" a word
  // (and its syllable), "!" an intonation phrase (and its word); the
  // chart's end ends all three. After a phone "/n" gives its stress,
  // "^nondel" marks a schwa that stays ("^long" a long vowel, "^liaison" a
  // liaison consonant, "^dropped" a dropped vowel, "^glot" a glottal
  // onset, where the program's phones have those fields), "^tvoic" a
  // voiced transition after it. "~" lays an empty span (a transition) of
  // `ms` milliseconds after the phone before; every phone gets `ms` too.
  // stresses: the syllables' values.
  void lay(const std::string& line, const std::vector<int16_t>& stresses, int16_t ms = 0) {
    rvm::LangScope scope(program_->lang);
    initrvm(in_, 0, nullptr);
    const int ph = stream("phone"), sy = stream("syllable"), wo = stream("word"), ip = stream("inton_phr"),
              ms_s = stream("Ms");
    const uint32_t first = rvm::chart(in_)->start_mark;
    for (int s : {ph, sy, wo, ip, ms_s}) EXPECT_EQ(vdef_proj(in_, first, s), 1);
    std::vector<uint32_t> syll_edges{first}, word_edges{first}, phrase_edges{first};
    phones_.clear();
    syll_word_.clear();
    syll_phrase_.clear();
    uint32_t last = first;
    std::istringstream in(line);
    for (std::string t; in >> t;) {
      if (t == "." || t == "|" || t == "!") {
        EXPECT_EQ(vdef_proj(in_, last, sy), 1);
        syll_edges.push_back(last);
        syll_word_.push_back(word_edges.size() - 1);
        syll_phrase_.push_back(phrase_edges.size() - 1);
        if (t != ".") {
          EXPECT_EQ(vdef_proj(in_, last, wo), 1);
          word_edges.push_back(last);
        }
        if (t == "!") {
          EXPECT_EQ(vdef_proj(in_, last, ip), 1);
          phrase_edges.push_back(last);
        }
        continue;
      }
      const uint32_t mark = pvv::ref(vins_sync(in_, ph, last, rvm::chart(in_)->end_mark));
      EXPECT_EQ(vdef_proj(in_, mark, ms_s), 1);
      if (t == "~") {
        insert_short("Ms", last, mark, ms);
        last = mark;
        continue;
      }
      // The stress and the mark in either order ("a^long/1", "x/0^nondel").
      std::string mods;
      int stress = -1;
      const auto hat = t.find('^'), slash = t.find('/');
      if (slash != std::string::npos) stress = std::stoi(t.substr(slash + 1));
      if (hat != std::string::npos) mods = t.substr(hat + 1, slash > hat ? slash - hat - 1 : std::string::npos);
      if (std::min(hat, slash) != std::string::npos) t.resize(std::min(hat, slash));
      const int code = value("phone", "name", t.c_str());
      EXPECT_GE(code, 0) << t;
      const rvm_stream_decl& decl = streams()[ph];
      unsigned char v[2] = {static_cast<unsigned char>(code), 0};
      const rvm_value_ref ref{v, rvm::field_type(ph, 0), 0};
      EXPECT_EQ(vins_tok(in_, ph, last, mark, &ref), 1) << t;
      const uint32_t token = rvm::right(in_, last, ph);
      unsigned char* d = rvm::tok_data(token);
      std::memcpy(d, static_cast<const unsigned char*>(decl.feature_table) + decl.feature_row_size * code,
                  static_cast<std::size_t>(decl.feature_length));
      auto set = [&](const char* field, const char* val) {
        d[decl.field_offsets[rvm::field_number(manifest(), "phone", field)]] =
            static_cast<unsigned char>(value("phone", field, val));
      };
      if (mods == "nondel") set("special", "nondel");
      if (mods == "long") set("length", "long");
      if (mods == "liaison") set("special", "liaison");
      if (mods == "dropped") set("diaph_ghost", "+0");
      if (mods == "glot") set("after", "glot");
      if (mods == "tvoic" || mods == "asp") set("transition", mods.c_str());
      if (stress >= 0)
        pvv::store<int16_t>(d + decl.field_offsets[rvm::field_number(manifest(), "phone", "stress")],
                            static_cast<int16_t>(stress));
      insert_short("Ms", last, mark, ms);
      phones_.push_back({last, mark});
      last = mark;
    }
    for (int s : {sy, wo, ip}) EXPECT_EQ(vdef_proj(in_, last, s), 1);
    syll_edges.push_back(last);
    syll_word_.push_back(word_edges.size() - 1);
    syll_phrase_.push_back(phrase_edges.size() - 1);
    word_edges.push_back(last);
    phrase_edges.push_back(last);
    auto spans = [](const std::vector<uint32_t>& e) {
      std::vector<Span> out;
      for (std::size_t i = 0; i + 1 < e.size(); ++i)
        if (e[i] != e[i + 1]) out.push_back({e[i], e[i + 1]});
      return out;
    };
    sylls_ = spans(syll_edges);
    words_ = spans(word_edges);
    phrases_ = spans(phrase_edges);
    stresses_ = stresses;
    for (std::size_t k = 0; k < sylls_.size(); ++k)
      insert_short("syllable", sylls_[k].first, sylls_[k].second, k < stresses.size() ? stresses[k] : 0);
    for (const Span& w : words_) insert_word(w.first, w.second);
    for (const Span& p : phrases_) insert_short("inton_phr", p.first, p.second, 1);
    set_nuc_dur(0);
    for (const char* rate : {"rate_stretch", "cur_stretch_fac", "next_stretch_fac"})
      rvm::set_int(in_, handle(rate), 100 * kRealScale);
  }
  // Syllable k is the current one, its nucleus found.
  void at(std::size_t k) {
    const Span s = sylls_[k];
    set_ptr("syll_loop_ptr", s.first);
    set_ptr("cur_syll_ptr", s.second);
    const Span w = words_[syll_word_[k]], p = phrases_[syll_phrase_[k]];
    set_ptr("word_loop_ptr", w.first);
    set_ptr("cur_word_ptr", w.second);
    set_ptr("phrase_start_ptr", p.first);
    set_ptr("phrase_end_ptr", p.second);
    set_global("syll_stress", k < stresses_.size() ? stresses_[k] : 0);
    set_global("word_syll_count", 1);
    set_ptr("nuc_start_ptr", 0);
    set_ptr("nuc_end_ptr", 0);
    ASSERT_EQ(run("find_fren_nucleus"), pvv::kRuleSucceeded);
  }
  // The word token's field (the only word, or word w).
  void set_word_short(const char* field, int16_t v, std::size_t w = 0) {
    const rvm_stream_decl& d = streams()[stream("word")];
    pvv::store<int16_t>(rvm::tok_data(chart_tokens("word")[w]) + d.field_offsets[rvm::field_number(manifest(), "word", field)], v);
  }
  void set_word_value(const char* field, const char* v, std::size_t w = 0) {
    const rvm_stream_decl& d = streams()[stream("word")];
    rvm::tok_data(chart_tokens("word")[w])[d.field_offsets[rvm::field_number(manifest(), "word", field)]] =
        static_cast<unsigned char>(value("word", field, v));
  }
  void set_nuc_dur(double ms) { rvm::set_int(in_, handle("nuc_dur"), static_cast<int32_t>(std::llround(ms * kRealScale))); }
  double nuc_dur() const { return static_cast<double>(word("nuc_dur")) / kRealScale; }
  // nuc_dur after the rule, from `from` ms.
  double after_rule(const char* rule, double from) {
    set_nuc_dur(from);
    run_quietly(rule);
    return nuc_dur();
  }
  // The phones between the nucleus pointers.
  std::string nucleus() const {
    std::string out;
    bool in = false;
    for (const Span& p : phones_) {
      if (p.first == ptr("nuc_start_ptr") && ptr("nuc_start_ptr") != 0) in = true;
      if (in) out += (out.empty() ? "" : " ") + phone_name(p);
      if (in && p.second == ptr("nuc_end_ptr")) break;
    }
    return out;
  }
  std::string phone_name(const Span& p) const {
    rvm::LangScope scope(program_->lang);
    return token_value(rvm::right(in_, p.first, stream("phone")), "phone", "name");
  }
  // The Ms value of phone i.
  int ms_of(std::size_t i) const {
    const uint32_t t = rvm::right(in_, phones_[i].first, stream("Ms"));
    return rvm::is_token(t) ? pvv::load<int16_t>(rvm::tok_data(t)) : -1;
  }
  std::vector<Span> phones_, sylls_, words_, phrases_;
  std::vector<int16_t> stresses_;
  std::vector<std::size_t> syll_word_, syll_phrase_;  // each syllable's word and phrase
};

}  // namespace frfr61_test
