// A started Castilian Spanish instance whose chart holds a line of phones,
// for the acoustic stage's consonant and locus rules: the phones with their
// stress and features, the words, syllables and (when asked) intonation
// phrases over them, and the phone in hand. The fixtures of the consonant
// targets and of the loci each set the segment's targets their own rules
// start from.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/eses61/charts.h"
#include "tests/Engine/Runtime/var_cells.h"

namespace eses61_test {

class PhoneChart : public Instance {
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
  void set_ptr(const char* name, uint32_t mark) { rvm::set_int(in_, handle(name), static_cast<int32_t>(mark)); }

  // Lays a line of phone names separated by blanks: "!" ends an
  // intonation phrase (and its word and syllable), "|" a word (and its
  // syllable), "." a syllable; the phone in hand is written "*name". After
  // a name, "'n" gives it stress n, "^C" marks it the stop of the
  // affricate (+C), "^p" palatalises it, "^v" gives it a voiced
  // transition, "^a" an aspirated one. With phrases, the intonation
  // phrases are laid too (one over the whole line when it has no "!").
  void lay(const std::string& line, bool phrases) {
    rvm::LangScope scope(program_->lang);
    initrvm(in_, 0, nullptr);
    struct Phone {
      uint8_t name = 0;
      int stress = -1;
      const char* transition = nullptr;
      bool affricate = false, palatal = false;
    };
    std::vector<Phone> phones;
    edges_.clear();
    int current = -1;
    std::istringstream words(line);
    for (std::string w; words >> w;) {
      if (w == "!" || w == "|" || w == ".") {
        edges_.push_back({phones.size(), w[0]});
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
    const auto mark_field = [&](std::size_t i, const char* f, const void* v) {
      ASSERT_EQ(vmark(in_, eses61::kPhone, field(f), marks_[i], marks_[i + 1], v), 1) << f;
    };
    for (std::size_t i = 0; i < phones.size(); ++i) {
      if (phones[i].stress >= 0) {
        const int16_t s = static_cast<int16_t>(phones[i].stress);
        mark_field(i, "stress", &s);
      }
      if (phones[i].transition != nullptr) {
        const uint8_t t = static_cast<uint8_t>(value(eses61::kPhone, "transition", phones[i].transition));
        mark_field(i, "transition", &t);
      }
      if (phones[i].palatal) {
        const uint8_t g = static_cast<uint8_t>(value(eses61::kPhone, "place_of_artic", "pal"));
        mark_field(i, "place_of_artic", &g);
      }
      if (phones[i].affricate) {
        const uint8_t g = static_cast<uint8_t>(value(eses61::kPhone, "diaph_ghost", "+C"));
        mark_field(i, "diaph_ghost", &g);
      }
    }
    auto units = [&](int s, const std::string& ends) {
      std::size_t from = 0;
      std::vector<std::pair<std::size_t, char>> all = edges_;
      all.push_back({phones.size(), 'e'});
      for (const auto& [at, kind] : all) {
        if ((kind != 'e' && ends.find(kind) == std::string::npos) || at == from) continue;
        token(s, marks_[from], marks_[at]);
        from = at;
      }
    };
    units(eses61::kWord, "!|");
    units(eses61::kSyllable, "!|.");
    if (phrases) units(eses61::kIntonPhr, "!");
    current_ = current;
  }

  uint32_t mark(int i) const { return marks_[static_cast<std::size_t>(i)]; }
  uint32_t current_end() const { return marks_[static_cast<std::size_t>(current_ + 1)]; }
  // The first word end after the phone in hand, else the line's end.
  uint32_t word_end_after_current() const {
    for (std::size_t i = static_cast<std::size_t>(current_) + 1; i + 1 < marks_.size(); ++i)
      for (const auto& [at, kind] : edges_)
        if (at == i && kind != '.') return marks_[i];
    return marks_.back();
  }

  int32_t run(const char* rule) {
    rvm::LangScope scope(program_->lang);
    return Instance::run(rule);
  }

  void load(uint32_t from, uint32_t to) {
    const uint32_t a = varfx::cell(cells_, 0, rvm::kTypePointer, static_cast<int32_t>(from));
    const uint32_t b = varfx::cell(cells_, 1, rvm::kTypePointer, static_cast<int32_t>(to));
    lpta_rpta_loadp(in_, pvv::at(a), pvv::at(b));
  }

  std::vector<uint32_t> marks_;
  int current_ = 0;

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
  std::vector<std::pair<std::size_t, char>> edges_;
  unsigned char* cells_ = nullptr;
};

}  // namespace eses61_test
