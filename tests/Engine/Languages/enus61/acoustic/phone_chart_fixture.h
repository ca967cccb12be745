// A started US English instance with a phone chart written as a line of
// phone names, for the acoustic stage's rules: the chart's word, morph,
// syllable and phrase edges, the current phone, the segment's targets as
// the segment reset leaves them, and the rows of a target table of the
// program's data applied by hand for comparison.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/enus61/acoustic/targets.h"
#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Runtime/var_cells.h"

namespace enus61_acoustic_test {

using Targets = std::array<int16_t, 7>;  // F1 start/end, F2 start/end, F3 start/end, B1

inline constexpr int16_t kB1Default = 90, kB2Default = 110, kB3Default = 170;

// A value table of the program's acoustic target data (the tables UK
// English reads too, and those only this program reads), by its name.
inline const rvm::DataValueTable& target_table(const std::string& name) {
  static const std::vector<rvm::DataStore> stores = [] {
    std::vector<rvm::DataStore> all;
    for (const char* file : {"acoustic/targets.data", "acoustic/american_targets.data"}) {
      rvm::DataStore s;
      std::string error;
      const rvm::EmbeddedFile* f = rvm::find_embedded(enus61_data_files, file);
      if (f == nullptr || !rvm::parse_data(f->text, f->size, &s, &error, nullptr, 0, f->name))
        ADD_FAILURE() << file << ": " << error;
      all.push_back(std::move(s));
    }
    return all;
  }();
  for (const rvm::DataStore& store : stores)
    for (const rvm::DataValueTable& t : store.value_tables)
      if (t.name == name) return t;
  ADD_FAILURE() << "no table " << name;
  static const rvm::DataValueTable none;
  return none;
}

// The cell of a table's row (by role) in a column (by name); "-" if the
// table has no such column. A list column's numbers are list(...).
inline rvm::TableCell target_cell(const std::string& table, const std::string& role, const std::string& column) {
  const rvm::DataValueTable& t = target_table(table);
  for (const auto& row : t.rows) {
    if (row.role != role) continue;
    for (std::size_t c = 0; c < t.columns.size(); ++c)
      if (t.columns[c] == column && !(t.ends_in_list && c + 1 == t.columns.size())) return row.cells[c];
    return {};
  }
  ADD_FAILURE() << "no row " << role << " in " << table;
  return {};
}

// The numbers of a computed row (its list column).
inline std::vector<int16_t> target_numbers(const std::string& table, const std::string& role) {
  const rvm::DataValueTable& t = target_table(table);
  std::vector<int16_t> out;
  for (const auto& row : t.rows)
    if (row.role == role && t.ends_in_list)
      for (std::size_t c = t.columns.size() - 1; c < row.cells.size(); ++c) out.push_back(row.cells[c].value);
  return out;
}

// The targets the listed rows of a data table make, applied in order to
// unset formants (only the formants and B1 are compared; the rows' other
// targets are checked where their rules are).
inline Targets from_rows(const std::string& table, std::initializer_list<const char*> roles) {
  Targets t{-1, -1, -1, -1, -1, -1, kB1Default};
  const char* columns[] = {"F1_start", "F1_end", "F2_start", "F2_end", "F3_start", "F3_end", "B1"};
  for (const char* role : roles)
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = enus61::acoustic::changed(t[i], target_cell(table, role, columns[i]));
  return t;
}

inline std::string show(const Targets& t) {
  std::ostringstream o;
  o << t[0] << "/" << t[1] << " " << t[2] << "/" << t[3] << " " << t[4] << "/" << t[5] << " B1 " << t[6];
  return o.str();
}

// A chart and the rows (by role) of the rule's data table that apply to
// it, in order.
struct Case {
  const char* chart;
  std::initializer_list<const char*> rows;
};

class PhoneChart : public ::testing::Test {
 protected:
  void SetUp() override {
    program_test::bind({enus61::kDialect});
    scope_ = std::make_unique<rvm::LangScope>(&rvm_lang_enus61);
    in_ = rvm_new();
    ASSERT_NE(in_, nullptr);
    ASSERT_EQ(jynwinMainDLL(in_, 1, nullptr), 1);
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 64));
    args_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 256));
  }
  void TearDown() override {
    pvv_arena_free(args_);
    pvv_arena_free(cells_);
    rvm_delete(in_);
  }

  int32_t handle(const char* name) {
    const int32_t h = rvm::global_handle(enus61::manifest(), name);
    EXPECT_NE(h, -1) << name;
    return h;
  }
  int stream(const char* s) { return rvm::stream_number(enus61::manifest(), s); }
  int value(const char* s, const char* field, const char* v) {
    return rvm::value_number(enus61::manifest(), s, field, v);
  }
  void set_voice(const char* field, int16_t v) {
    void* cell = rvm::global_value(in_, handle("klatt_settings"));
    rvm::set_var_selector(cell, static_cast<int16_t>(rvm::field_number(enus61::manifest(), "klatt", field)));
    rvm_value_ref ref{};
    vinitloc_new(&ref, cell);
    rvm::set_var_selector(cell, rvm::kNoSelector);
    pvv::store<int16_t>(ref.data, v);
  }

  // A chart from a line of phone names separated by blanks: "|" ends a word
  // (and its morph and syllable), "+" a morph (and syllable), "." a
  // syllable; the nucleus is written "*name", with "'0" after it for stress
  // 0 and "^h" for an h before it (either may follow any phone). The whole
  // line is one intonation phrase unless "!" ends the phrase there.
  void chart(const std::string& line) {
    initrvm(in_, 0, nullptr);
    const rvm_chart_state* c = rvm::chart(in_);
    const int phone = stream("phone");
    struct Phone {
      uint8_t name;
      int stress = -1;
      bool after_h = false, aspirated = false, devoiced = false;
    };
    std::vector<Phone> phones;
    std::vector<std::pair<int, char>> edges;  // after how many phones, which edge
    int nucleus = -1;
    std::istringstream words(line);
    for (std::string w; words >> w;) {
      if (w == "|" || w == "+" || w == "." || w == "!") {
        edges.push_back({static_cast<int>(phones.size()), w[0]});
        continue;
      }
      Phone p{};
      if (w[0] == '*') {
        nucleus = static_cast<int>(phones.size());
        w.erase(0, 1);
      }
      for (std::size_t at; (at = w.find('\'')) != std::string::npos;) {
        p.stress = w[at + 1] - '0';
        w.erase(at, 2);
      }
      for (auto [mark, flag] : {std::pair{"^h", &p.after_h}, {"^a", &p.aspirated}, {"^v", &p.devoiced}})
        if (const std::size_t at = w.find(mark); at != std::string::npos) {
          *flag = true;
          w.erase(at, 2);
        }
      const int v = value("phone", "name", w.c_str());
      ASSERT_GE(v, 0) << w;
      p.name = static_cast<uint8_t>(v);
      phones.push_back(p);
    }
    ASSERT_GE(nucleus, 0) << line;
    std::vector<uint8_t> names;
    for (const Phone& p : phones) names.push_back(p.name);
    load(c->start_mark, c->end_mark);
    ASSERT_EQ(insert_2pt_s(in_, phone, static_cast<int32_t>(names.size()), names.data(), 0), 0);
    marks_ = marks(phone);
    ASSERT_EQ(marks_.size(), phones.size() + 1);
    const int stress = rvm::field_number(enus61::manifest(), "phone", "stress");
    const int after = rvm::field_number(enus61::manifest(), "phone", "after");
    const int16_t h = static_cast<int16_t>(value("phone", "after", "h"));
    for (std::size_t i = 0; i < phones.size(); ++i) {
      if (phones[i].stress >= 0) {
        const int16_t s = static_cast<int16_t>(phones[i].stress);
        ASSERT_EQ(vmark(in_, phone, stress, marks_[i], marks_[i + 1], &s), 1);
      }
      if (phones[i].after_h) {
        const uint8_t a = static_cast<uint8_t>(h);
        ASSERT_EQ(vmark(in_, phone, after, marks_[i], marks_[i + 1], &a), 1);
      }
      if (phones[i].aspirated) {
        const uint8_t a = static_cast<uint8_t>(value("phone", "transition", "asp"));
        ASSERT_EQ(vmark(in_, phone, rvm::field_number(enus61::manifest(), "phone", "transition"), marks_[i],
                        marks_[i + 1], &a),
                  1);
      }
      if (phones[i].devoiced) {
        const uint8_t a = static_cast<uint8_t>(value("phone", "voicing", "~voic"));
        ASSERT_EQ(
            vmark(in_, phone, rvm::field_number(enus61::manifest(), "phone", "voicing"), marks_[i], marks_[i + 1], &a),
            1);
      }
    }
    // Units: each stream's tokens run from edge to edge of its own kind or
    // a wider one.
    auto units = [&](const char* s, const std::string& ends) {
      int from = 0;
      std::vector<std::pair<int, char>> all = edges;
      all.push_back({static_cast<int>(phones.size()), 'e'});  // the end closes every unit
      for (const auto& [at, kind] : all) {
        if ((kind != 'e' && ends.find(kind) == std::string::npos) || at == from) continue;
        token(s, marks_[from], marks_[at]);
        from = at;
      }
    };
    units("word", "|");
    units("morph", "|+");
    units("syllable", "|+.");
    units("inton_phr", "!");
    nucleus_ = nucleus;
    set_ptr("seg_left_ptr", marks_[nucleus]);
    set_ptr("seg_right_ptr", marks_[nucleus + 1]);
    set_ptr("word_scan_ptr", 0);
    for (const char* t : {"F1_start", "F1_end", "F2_start", "F2_end", "F3_start", "F3_end"}) set_short(t, -1);
    // The segment's defaults as the segment reset leaves them.
    set_short("B1_target", kB1Default);
    set_short("B2_target", kB2Default);
    set_short("B3_target", kB3Default);
    set_short("nasal_pole_target", 200);
    set_short("nasal_zero_target", 200);
    set_real("seg_duration", 80);
    for (const char* g : {"AV_target", "AH_target", "TL_target", "nas_AV_done"}) set_short(g, 0);
  }
  // A one-byte field of the nucleus's phone token.
  int field_of_nucleus(const char* field) {
    const uint32_t n = rvm::right(in_, marks_[nucleus_], stream("phone"));
    const int f = rvm::field_number(enus61::manifest(), "phone", field);
    return rvm::tok_data(n)[enus61::kStreamTable[stream("phone")].field_offsets[f]];
  }

  // One token of the stream between two marks of the phone stream.
  void token(const char* s, uint32_t from, uint32_t to) {
    load(from, to);
    const int sn = stream(s);
    if (enus61::kStreamTable[sn].fields[0].type == -1) {
      const uint8_t one = 1;
      ASSERT_EQ(insert_2pt_s(in_, sn, 1, &one, 0), 0) << s;
    } else {
      const int16_t one = 1;
      ASSERT_EQ(insert_2pt_i(in_, sn, 1, reinterpret_cast<const uint8_t*>(&one), 0), 0) << s;
    }
  }
  void load(uint32_t from, uint32_t to) {
    const uint32_t a = varfx::cell(cells_, 0, rvm::kTypePointer, static_cast<int32_t>(from));
    const uint32_t b = varfx::cell(cells_, 1, rvm::kTypePointer, static_cast<int32_t>(to));
    lpta_rpta_loadp(in_, pvv::at(a), pvv::at(b));
  }
  std::vector<uint32_t> marks(int s) {
    const rvm_chart_state* c = rvm::chart(in_);
    std::vector<uint32_t> m{c->start_mark};
    for (uint32_t x = c->start_mark; x != 0 && m.size() < 100;) {
      const uint32_t n = rvm::right(in_, x, s);
      if (n == 0) break;
      if (!rvm::is_mark(n)) m.push_back(rvm::tok_right(n));
      x = rvm::is_mark(n) ? n : rvm::tok_right(n);
    }
    return m;
  }
  void set_ptr(const char* name, uint32_t mark) { rvm::set_int(in_, handle(name), static_cast<int32_t>(mark)); }
  void set_short(const char* name, int16_t v) { rvm::set_short(in_, handle(name), v); }
  int16_t get_short(const char* name) { return rvm::get_short(in_, handle(name)); }
  void set_real(const char* name, int32_t units) { rvm::set_int(in_, handle(name), units * 10000); }

  int32_t run(const char* rule) {
    const int index = enus61::rule_index(rule);
    EXPECT_GE(index, 0) << rule;
    const uint32_t words[] = {pvv::ref(in_)};
    return rvm_run_rule(in_, &enus61::kRules[index], words, 1);
  }
  // A rule with arguments: cells of the given types and values.
  struct Arg {
    int16_t type;
    int32_t value;
  };
  int32_t run_with(const char* rule, std::initializer_list<Arg> args) {
    std::vector<uint32_t> words{pvv::ref(in_)};
    int i = 0;
    for (const Arg& a : args) words.push_back(varfx::cell(args_, i++, a.type, a.value));
    const int index = enus61::rule_index(rule);
    EXPECT_GE(index, 0) << rule;
    return rvm_run_rule(in_, &enus61::kRules[index], words.data(), static_cast<int32_t>(words.size()));
  }
  // The short value of argument i after the rule ran.
  int16_t arg_short(int i) { return rvm::var_short(args_ + 16 * i); }
  // Every point of a parameter track, taken.
  std::vector<std::pair<int32_t, int32_t>> points(int track) {
    std::vector<std::pair<int32_t, int32_t>> out;
    int32_t t = 0, v = 0;
    while (out.size() < 1000 && arrayStreamNextVal(in_, track, &t, &v) == 1) out.emplace_back(t, v);
    return out;
  }

  // The targets after the dispatcher has run on the chart.
  Targets targets(const std::string& line) {
    chart(line);
    EXPECT_EQ(run("GA_vals"), 0) << line;
    Targets t{};
    const char* names[] = {"F1_start", "F1_end", "F2_start", "F2_end", "F3_start", "F3_end", "B1_target"};
    for (int i = 0; i < 7; ++i) t[i] = get_short(names[i]);
    return t;
  }

  void expect_rows(const std::string& table, std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(show(targets(c.chart)), show(from_rows(table, c.rows))) << c.chart;
  }
  void expect_targets(const std::string& line, const Targets& t) { EXPECT_EQ(show(targets(line)), show(t)) << line; }

  std::unique_ptr<rvm::LangScope> scope_;
  void* in_ = nullptr;
  unsigned char* cells_ = nullptr;
  unsigned char* args_ = nullptr;
  std::vector<uint32_t> marks_;
  int nucleus_ = 0;
};

}  // namespace enus61_acoustic_test
