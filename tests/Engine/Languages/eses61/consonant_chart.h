// A started Castilian Spanish instance whose chart holds a line of phones,
// for the consonant target rules: the words and syllables over them, the
// current phone's edges, and the segment's targets at their defaults.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "tests/Engine/Languages/eses61/program.h"
#include "tests/Engine/Runtime/var_cells.h"

namespace eses61_test {

class ConsonantChart : public Instance {
 protected:
  void SetUp() override {
    Instance::SetUp();
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 64));
  }
  void TearDown() override {
    pvv_arena_free(cells_);
    Instance::TearDown();
  }

  int32_t handle(const char* name) {
    const int32_t h = rvm::global_handle(eses61::manifest(), name);
    EXPECT_NE(h, -1) << name;
    return h;
  }
  int value(int s, const char* field, const char* v) {
    return rvm::value_number(eses61::manifest(), eses61::kStreamTable[s].name, field, v);
  }
  int field(const char* f) { return rvm::field_number(eses61::manifest(), "phone", f); }
  void set_short(const char* name, int16_t v) { rvm::set_short(in_, handle(name), v); }
  int16_t get_short(const char* name) { return rvm::get_short(in_, handle(name)); }
  void set_ms(const char* name, int32_t tenths_of_ms_units) { rvm::set_int(in_, handle(name), tenths_of_ms_units); }
  int32_t get_word(const char* name) { return rvm::get_int(in_, handle(name)); }
  void set_ptr(const char* name, uint32_t mark) { rvm::set_int(in_, handle(name), static_cast<int32_t>(mark)); }

  // A chart from a line of phone names: "|" ends a word (and its
  // syllable), "." a syllable; the current phone is written "*name". After
  // a name, "'n" gives it stress n, "^C" marks it the stop of the affricate
  // (+C), "^p" palatalises it, "^v" gives it a voiced transition, "^a" an
  // aspirated one.
  void chart(const std::string& line) {
    rvm::LangScope scope(&rvm_lang_eses61);
    initrvm(in_, 0, nullptr);
    struct Phone {
      uint8_t name = 0;
      int stress = -1;
      const char* transition = nullptr;
      bool affricate = false, palatal = false;
    };
    std::vector<Phone> phones;
    std::vector<std::pair<int, char>> edges;
    int current = -1;
    std::istringstream words(line);
    for (std::string w; words >> w;) {
      if (w == "|" || w == ".") {
        edges.push_back({static_cast<int>(phones.size()), w[0]});
        continue;
      }
      Phone p;
      if (w[0] == '*') current = static_cast<int>(phones.size()), w.erase(0, 1);
      for (std::size_t at; (at = w.find('\'')) != std::string::npos;) p.stress = w[at + 1] - '0', w.erase(at, 2);
      for (std::size_t at; (at = w.find('^')) != std::string::npos;) {
        const char k = w[at + 1];
        if (k == 'C') p.affricate = true;
        if (k == 'v') p.transition = "tvoic";
        if (k == 'a') p.transition = "asp";
        if (k == 'p') p.palatal = true;
        w.erase(at, 2);
      }
      const int v = value(eses61::kPhone, "name", w.c_str());
      ASSERT_GE(v, 0) << w;
      p.name = static_cast<uint8_t>(v);
      phones.push_back(p);
    }
    ASSERT_GE(current, 0) << line;
    std::vector<uint8_t> names;
    for (const Phone& p : phones) names.push_back(p.name);
    const rvm_chart_state* c = rvm::chart(in_);
    load(c->start_mark, c->end_mark);
    ASSERT_EQ(insert_2pt_s(in_, eses61::kPhone, static_cast<int32_t>(names.size()), names.data(), 0), 0);
    marks_ = marks();
    ASSERT_EQ(marks_.size(), phones.size() + 1);
    for (std::size_t i = 0; i < phones.size(); ++i) {
      if (phones[i].stress >= 0) {
        const int16_t s = static_cast<int16_t>(phones[i].stress);
        ASSERT_EQ(vmark(in_, eses61::kPhone, field("stress"), marks_[i], marks_[i + 1], &s), 1);
      }
      if (phones[i].transition != nullptr) {
        const uint8_t t = static_cast<uint8_t>(value(eses61::kPhone, "transition", phones[i].transition));
        ASSERT_EQ(vmark(in_, eses61::kPhone, field("transition"), marks_[i], marks_[i + 1], &t), 1);
      }
      if (phones[i].palatal) {
        const uint8_t g = static_cast<uint8_t>(value(eses61::kPhone, "place_of_artic", "pal"));
        ASSERT_EQ(vmark(in_, eses61::kPhone, field("place_of_artic"), marks_[i], marks_[i + 1], &g), 1);
      }
      if (phones[i].affricate) {
        const uint8_t g = static_cast<uint8_t>(value(eses61::kPhone, "diaph_ghost", "+C"));
        ASSERT_EQ(vmark(in_, eses61::kPhone, field("diaph_ghost"), marks_[i], marks_[i + 1], &g), 1);
      }
    }
    auto units = [&](int s, const std::string& ends) {
      int from = 0;
      std::vector<std::pair<int, char>> all = edges;
      all.push_back({static_cast<int>(phones.size()), 'e'});
      for (const auto& [at, kind] : all) {
        if ((kind != 'e' && ends.find(kind) == std::string::npos) || at == from) continue;
        token(s, marks_[from], marks_[at]);
        from = at;
      }
    };
    units(eses61::kWord, "|");
    units(eses61::kSyllable, "|.");
    current_ = current;
    set_ptr("curr_phone_start", marks_[current]);
    set_ptr("curr_phone_end", marks_[current + 1]);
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
  uint32_t mark(int i) const { return marks_[static_cast<std::size_t>(i)]; }
  uint32_t current_end() const { return marks_[static_cast<std::size_t>(current_ + 1)]; }

  int32_t run(const char* rule) {
    rvm::LangScope scope(&rvm_lang_eses61);
    return Instance::run(rule);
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

 private:
  void token(int s, uint32_t from, uint32_t to) {
    load(from, to);
    if (eses61::kStreamTable[s].fields[0].type == -1) {
      const uint8_t one = 1;
      ASSERT_EQ(insert_2pt_s(in_, s, 1, &one, 0), 0) << s;
    } else {
      const int16_t one = 1;
      ASSERT_EQ(insert_2pt_i(in_, s, 1, reinterpret_cast<const uint8_t*>(&one), 0), 0) << s;
    }
  }
  void load(uint32_t from, uint32_t to) {
    const uint32_t a = varfx::cell(cells_, 0, rvm::kTypePointer, static_cast<int32_t>(from));
    const uint32_t b = varfx::cell(cells_, 1, rvm::kTypePointer, static_cast<int32_t>(to));
    lpta_rpta_loadp(in_, pvv::at(a), pvv::at(b));
  }
  std::vector<uint32_t> marks() {
    const rvm_chart_state* c = rvm::chart(in_);
    std::vector<uint32_t> m{c->start_mark};
    for (uint32_t x = c->start_mark; x != 0 && m.size() < 100;) {
      const uint32_t n = rvm::right(in_, x, eses61::kPhone);
      if (n == 0) break;
      if (!rvm::is_mark(n)) m.push_back(rvm::tok_right(n));
      x = rvm::is_mark(n) ? n : rvm::tok_right(n);
    }
    return m;
  }
  unsigned char* cells_ = nullptr;
  std::vector<uint32_t> marks_;
  int current_ = 0;
};

}  // namespace eses61_test
