// A fixture for the speech stage's rules: a fresh instance of the test
// program "tsts" with the constants the rules compare with, and helpers
// that build a phone chart with the US English phones and their features,
// syllables, words and durations.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_dur.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/enus61/speech/speech_program.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace speech_test {


constexpr int kInp = 1, kPhone = 2, kMorph = 3, kWord = 4, kPhrase = 5, kKlatt = 6, kSyll = 7, kMs = 8;

class SpeechChart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tsts::bind_program());
    scope_ = std::make_unique<rvm::LangScope>(&tsts::lang);
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 64));
    fresh();
  }
  void TearDown() override {
    rvm_delete(in_);
    pvv_arena_free(cells_);
    scope_.reset();
  }
  // A new instance with an empty chart and the constants the rules use.
  void fresh() {
    if (in_ != nullptr) rvm_delete(in_);
    in_ = rvm_new();
    ASSERT_TRUE(tst::ready(in_));
    rvm::reset_compounds(in_);  // the token variables hold empty tokens of their streams
    last_ = rvm::chart(in_)->start_mark;
    end_ = rvm::chart(in_)->end_mark;
    tsts::segments.clear();
    // The program's constants, then the running language.
    const enus61::GlobalConstant* k = enus61::constants();
    for (int i = 0; i < enus61::constant_count(); ++i) {
      const int32_t h = handle(k[i].name);
      // The handle's top byte is the global's kind.
      if ((static_cast<uint32_t>(h) >> 24) == rvm::kCodeShort) rvm::set_short(in_, h, static_cast<int16_t>(k[i].value));
      else rvm::set_int(in_, h, k[i].value);
    }
    set("current_language", 1);
  }

  int32_t handle(const char* name) {
    const int32_t h = rvm::global_handle(tsts::manifest(), name);
    EXPECT_NE(h, -1) << name;
    return h;
  }
  void set(const char* name, int16_t v) { rvm::set_short(in_, handle(name), v); }
  int16_t get(const char* name) { return rvm::get_short(in_, handle(name)); }
  void set_ptr(const char* name, uint32_t mark) { pvv::store<uint32_t>(rvm::global_value(in_, handle(name)), mark); }
  uint32_t ptr(const char* name) { return pvv::load<uint32_t>(rvm::global_value(in_, handle(name))); }
  void copy_ptr(const char* to, const char* from) { set_ptr(to, ptr(from)); }
  void set_real(const char* name, rvm::Real v) { rvm::set_int(in_, handle(name), v.word()); }
  rvm::Real real(const char* name) { return rvm::Real::raw(rvm::get_int(in_, handle(name))); }
  // The Ms duration between the positions two pointer globals hold.
  int32_t between(const char* a, const char* b) {
    void* va = static_cast<unsigned char*>(rvm::global_value(in_, handle(a))) - 4;
    void* vb = static_cast<unsigned char*>(rvm::global_value(in_, handle(b))) - 4;
    int_cell(7, 0);
    lpta_rpta_loadp(in_, va, vb);
    dur_expr(in_, kMs, cells_ + 56);
    return rvm::var_word(cells_ + 56);
  }
  void* ptr_cell(int i, uint32_t mark) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypePointer);
    rvm::set_var_word(c, static_cast<int32_t>(mark));
    return c;
  }
  void* int_cell(int i, int32_t v) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypeInt);
    rvm::set_var_word(c, v);
    return c;
  }
  void set_nucdur(rvm::Real v) { rvm::set_int(in_, handle("nucdur"), v.word()); }
  rvm::Real nucdur() { return rvm::Real::raw(rvm::get_int(in_, handle("nucdur"))); }
  int value(const std::string& s) {
    const std::size_t dot = s.find('.'), eq = s.find('=');
    const int v = rvm::value_number(tsts::manifest(), s.substr(0, dot).c_str(), s.substr(dot + 1, eq - dot - 1).c_str(),
                                    s.substr(eq + 1).c_str());
    EXPECT_GE(v, 0) << s;
    return v;
  }

  uint32_t token(int s, uint32_t l, uint32_t r, int16_t v) {
    unsigned char buf[2];
    if (rvm::field_type(s, 0) == rvm::kTypeEnum8)
      buf[0] = static_cast<unsigned char>(v);
    else
      pvv::store<int16_t>(buf, v);
    const rvm_value_ref ref{buf, rvm::field_type(s, 0), 0};
    EXPECT_EQ(vins_tok(in_, s, l, r, &ref), 1);
    return rvm::right(in_, l, s);
  }
  uint32_t mark_after(int s, uint32_t m) { return pvv::ref(vins_sync(in_, s, m, end_)); }

  // Appends phones with the inventory's features (a blank leaves an empty
  // span); answers the marks, the first one included.
  std::vector<uint32_t> phones(const std::vector<std::string>& names, int16_t stress = 0) {
    const rvm_stream_decl& decl = *rvm::stream_decl(kPhone);
    std::vector<uint32_t> marks{last_};
    for (const std::string& n : names) {
      const uint32_t m = mark_after(kPhone, last_);
      if (n != " ") {
        const int code = value("phone.name=" + n);
        unsigned char* d = rvm::tok_data(token(kPhone, last_, m, static_cast<int16_t>(code)));
        const auto* features = static_cast<const unsigned char*>(decl.feature_table) + decl.feature_row_size * code;
        for (int i = 0; i < 6; ++i) d[i] = features[i];
        pvv::store<int16_t>(d, 6, stress);
      }
      last_ = m;
      marks.push_back(m);
    }
    return marks;
  }
  // The value of the Ms token that starts at the mark, or -1.
  int ms_after(uint32_t mark) {
    const uint32_t t = rvm::right(in_, mark, kMs);
    return rvm::is_token(t) ? pvv::load<int16_t>(rvm::tok_data(t)) : -1;
  }
  unsigned char* phone_at(uint32_t mark) { return rvm::tok_data(rvm::right(in_, mark, kPhone)); }
  void feature(uint32_t mark, const std::string& field_value, int offset) {
    phone_at(mark)[offset] = static_cast<unsigned char>(value("phone." + field_value));
  }
  // A token of the syllable (value: its stress) or word stream over a range.
  void span(int s, uint32_t from, uint32_t to, int16_t v = 0) {
    EXPECT_EQ(vdef_proj(in_, from, s), 1);
    EXPECT_EQ(vdef_proj(in_, to, s), 1);
    token(s, from, to, v);
  }
  void letters(const char* text, uint32_t at_mark) {
    // Letters on inp from the word's start: only the rule's look at them matters.
    uint32_t l = at_mark;
    EXPECT_EQ(vdef_proj(in_, l, kInp), 1);
    for (const char* p = text; *p != '\0'; ++p) {
      const uint32_t m = mark_after(kInp, l);
      token(kInp, l, m, static_cast<int16_t>(value(std::string("inp.name=") + *p)));
      l = m;
    }
  }
  void set_vocal_tract(int16_t v) {
    // The voice variable's klatt token: its vocal_tract field.
    auto* cell = static_cast<unsigned char*>(rvm::global_value(in_, handle("cur_voice")));
    EXPECT_EQ(rvm::var_type(cell), kKlatt);
    pvv::store<int16_t>(rvm::var_data(cell), 8, v);
  }

  int32_t run(const char* rule, std::vector<uint32_t> params = {}) {
    const int index = tsts::rule(rule);
    EXPECT_GE(index, 0) << rule;
    std::vector<uint32_t> words{pvv::ref(in_)};
    words.insert(words.end(), params.begin(), params.end());
    return rvm_run_rule(in_, &tsts::lang.rules[index], words.data(), static_cast<int32_t>(words.size()));
  }

  // One syllable word: onset, nucleus, coda phones, then the phones of a
  // following word; sets the nucleus, syllable and word pointers.
  struct Marks {
    std::vector<uint32_t> onset, nucleus, coda, after;
  };
  Marks word(const std::vector<std::string>& onset, const std::vector<std::string>& nucleus,
             const std::vector<std::string>& coda, const std::vector<std::string>& after = {}, int16_t stress = 1,
             int16_t syll_value = 1) {
    Marks m;
    m.onset = phones(onset);
    m.nucleus = phones(nucleus, stress);
    m.coda = phones(coda);
    span(kSyll, m.onset.front(), m.coda.back(), syll_value);
    span(kWord, m.onset.front(), m.coda.back());
    m.after = phones(after);
    set_ptr("syll_start_ptr", m.onset.front());
    set_ptr("syll_end_ptr", m.coda.back());
    set_ptr("word_start_ptr", m.onset.front());
    set_ptr("word_end_ptr", m.coda.back());
    set_ptr("nuc_start_ptr", m.nucleus.front());
    set_ptr("nuc_end_ptr", m.nucleus.back());
    set("syll_stress", syll_value);
    set("word_final_syll", 1);
    return m;
  }

  std::unique_ptr<rvm::LangScope> scope_;
  void* in_ = nullptr;
  unsigned char* cells_ = nullptr;
  uint32_t end_ = 0, last_ = 0;
};

}  // namespace speech_test
