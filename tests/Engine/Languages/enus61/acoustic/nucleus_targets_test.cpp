// The nucleus rules: charts of phones with their word, morph and syllable
// edges, the dispatcher run on the nucleus, and the formant targets it
// leaves. Expected values come two ways: from the transcribed tables, row
// by row (each case names the rows that must apply, in order), and as
// plain numbers for a few contexts worked by hand from the tables.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Languages/enus61/acoustic/target_values.inc"
#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/pvv_arena.h"
#include "Engine/Runtime/rvm_access.h"
#include "Engine/Runtime/rvm_chart.h"
#include "Engine/Runtime/rvm_edit.h"
#include "Engine/Runtime/rvm_instance.h"
#include "Engine/Runtime/rvm_pointers.h"
#include "Engine/Runtime/rvm_start.h"
#include "Engine/Runtime/rvm_values.h"
#include "tests/Engine/Runtime/var_cells.h"

namespace {

using enus61::acoustic::Changes;
using Targets = std::array<int16_t, 7>;  // F1 start/end, F2 start/end, F3 start/end, B1

constexpr int16_t kB1Default = 90, kB2Default = 110, kB3Default = 170;

// The targets the listed rows make, applied in order to unset formants.
Targets from_rows(std::span<const Changes> table, std::initializer_list<int> rows) {
  Targets t{-1, -1, -1, -1, -1, -1, kB1Default};
  for (int row : rows) {
    const Changes& c = table[row];
    for (int i = 0; i < c.count; ++i) t[c.at[i].target] = enus61::acoustic::changed(t[c.at[i].target], c.at[i]);
  }
  return t;
}

std::string show(const Targets& t) {
  std::ostringstream o;
  o << t[0] << "/" << t[1] << " " << t[2] << "/" << t[3] << " " << t[4] << "/" << t[5] << " B1 " << t[6];
  return o.str();
}

// A chart and the rows of the rule's table that apply to it, in order.
struct Case {
  const char* chart;
  std::initializer_list<int> rows;
};

class NucleusTargets : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(rvm_lang_register_enus61(), 0);
    rvm_lang_bind_all();
    ASSERT_NE(rvm_lang_enus61.id, 0) << "the program binds with the nucleus rules";
    scope_ = std::make_unique<rvm::LangScope>(&rvm_lang_enus61);
    in_ = rvm_new();
    ASSERT_NE(in_, nullptr);
    ASSERT_EQ(jynwinMainDLL(in_, 1, nullptr), 1);
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 64));
  }
  void TearDown() override {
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
        ASSERT_EQ(vmark(in_, phone, rvm::field_number(enus61::manifest(), "phone", "voicing"), marks_[i],
                        marks_[i + 1], &a),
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
  // The targets after the dispatcher has run on the chart.
  Targets targets(const std::string& line) {
    chart(line);
    EXPECT_EQ(run("GA_vals"), 0) << line;
    Targets t{};
    const char* names[] = {"F1_start", "F1_end", "F2_start", "F2_end", "F3_start", "F3_end", "B1_target"};
    for (int i = 0; i < 7; ++i) t[i] = get_short(names[i]);
    return t;
  }

  void expect_rows(std::span<const Changes> table, std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(show(targets(c.chart)), show(from_rows(table, c.rows))) << c.chart;
  }
  void expect_targets(const std::string& line, const Targets& t) { EXPECT_EQ(show(targets(line)), show(t)) << line; }

  std::unique_ptr<rvm::LangScope> scope_;
  void* in_ = nullptr;
  unsigned char* cells_ = nullptr;
  std::vector<uint32_t> marks_;
  int nucleus_ = 0;
};

using namespace enus61::acoustic;

TEST_F(NucleusTargets, FrontVowelRowsApplyInTheirContexts) {
  expect_rows(k_ga_ph_i, {{"t *i'1 t", {0}},
                          {"w *i'1 | t", {0, 1}},
                          {"r *i'1 p", {0, 2}},
                          {"r *i'1 t", {0}},
                          {"r *i'1", {0}},
                          {"t *i'1 r", {0, 3}},
                          {"t *i'1 l", {0, 4}},
                          {"t *i'1 | r", {0}}});
  expect_rows(k_ga_ph_I, {{"w *I k", {0, 2, 9}},
                          {"l *I w", {0, 3, 6}},
                          {"r *I r", {0, 4, 7}},
                          {"t *I l", {0, 8}},
                          {"w *I^h t", {0}},
                          {"t *I w^h", {0}},
                          {"w *I", {0, 2}}});
  expect_rows(k_ga_ph_e, {{"y *e t", {0, 2, 9}},
                          {"e *e l", {0, 3, 10}},
                          {"l *e p", {0, 4}},
                          {"r *e i", {0, 5, 9}},
                          {"R *e", {0, 6}},
                          {"k *e l", {0, 7, 10}},
                          {"l *e . l", {0, 4}},
                          {"y *e^h t", {0, 9}},
                          {"t *e + r", {0}}});
  expect_rows(k_ga_ph_E, {{"w *E l", {0, 1, 7}},
                          {"l . *E k", {0, 2, 8}},
                          {"l *E p", {0, 3, 9}},
                          {"p *E", {0, 4}},
                          {"R *E", {0, 5}},
                          {"r *E", {0, 6}}});
  expect_rows(k_ga_ph_A, {{"w *A w", {0, 2, 7}},
                          {"r *A l", {0, 3, 8}},
                          {"p *A p", {0, 4, 9}},
                          {"S *A k", {0, 5, 10}},
                          {"k *A", {0, 6}},
                          {"w *A^h", {0}},
                          {"t *A | n", {0}}});
}

TEST_F(NucleusTargets, FrontVowelComputedChanges) {
  // An unstressed i at the end of a word after t starts 300 lower; stressed,
  // or after a glide, it does not.
  expect_targets("t *i'0 | t", {270, 270, 1890, 2190, 2800, 2800, kB1Default});
  expect_targets("t *i'1 | t", {270, 270, 2190, 2190, 2800, 2800, kB1Default});
  expect_targets("w *i'0 | t", {270, 270, 2070, 2190, 2700, 2800, kB1Default});
  // Before r in the same word: the offset applies, the final block cannot.
  expect_targets("t *i'0 r", {270, 270, 1990, 1740, 2800, 2600, kB1Default});
  // e before r: F3 follows the F2 start.
  expect_targets("t *e r", {470, 520, 1600, 1650, 2300, 2300, kB1Default});
  expect_targets("t *e . r", {470, 520, 1600, 1650, 2300, 2300, kB1Default});
  expect_targets("t *e^h r", {470, 500, 1800, 1750, 2500, 2500, kB1Default});
  chart("t *e r");
  set_ptr("word_scan_ptr", marks_[1]);
  EXPECT_EQ(run("GA_vals"), 0);
  EXPECT_EQ(get_short("F1_end"), 500);
  EXPECT_EQ(get_short("F2_end"), 1750);
  EXPECT_EQ(get_short("F3_start"), 2500);
  EXPECT_EQ(get_short("F3_end"), 2500);
  // A before a nasal of its word: velar, alveolar.
  expect_targets("t *A G", {750, 650, 1850, 1850, 2410, 2310, kB1Default});
  expect_targets("t *A n", {650, 750, 1850, 1550, 2410, 2410, kB1Default});
}

TEST_F(NucleusTargets, BackVowelRowsApplyInTheirContexts) {
  expect_rows(k_ga_ph_a, {{"t *a . w", {0, 2, 4}},
                          {"w *a y", {0, 1, 5}},
                          {"w | *a", {0}},
                          {"l *a r", {0, 3, 7}},
                          {"t *a l", {0, 2, 6}},
                          {"t *a p", {0, 2, 8}},
                          {"t *a k", {0, 2, 9}}});
  expect_rows(k_ga_ph_c, {{"w *c y", {0, 1, 4}},
                          {"t *c l", {0, 2}},
                          {"t *c r", {0, 3}},
                          {"t *c . y", {0}},
                          {"t *c | l", {0}}});
  expect_rows(k_ga_ph_o, {{"w *o w", {0, 1, 5}},
                          {"i *o . l", {0, 2, 6}},
                          {"y *o r", {0, 3, 8}},
                          {"t *o l", {0, 4, 7}}});
  expect_rows(k_ga_ph_U, {{"w *U l", {0, 1, 4}}, {"l *U", {0, 2}}, {"p *U", {0, 3}}});
  expect_rows(k_ga_ph_H, {{"w *H l", {0, 1, 4}}, {"l *H S", {0, 2, 5}}, {"p *H p", {0, 3, 6}}});
}

TEST_F(NucleusTargets, BackVowelWorkedValues) {
  // a before w in its syllable: the targets of A, lowered.
  expect_targets("t *a w", {750, 700, 1400, 1300, 2410, 2410, kB1Default});
  // a before r after l: 1000 is not above 1000, so F2 keeps its start.
  expect_targets("l *a r", {700, 700, 1000, 1100, 2540, -2, kB1Default});
  expect_targets("w *o l", {450, 450, 650, 780, 2300, -2, kB1Default});
  expect_targets("w *U l", {350, 400, 850, 850, 2600, 2600, kB1Default});
  expect_targets("t *c t", {700, 700, 1050, 1050, 2410, 2410, 200});
}

TEST_F(NucleusTargets, DispatcherFemaleTractAndUnmatchedNuclei) {
  // The female tract floors B1 at 300 after the vowel's own 200, with or
  // without the breathiness step; another tract keeps it.
  const struct {
    int16_t tract, breathi, b1;
  } voices[] = {{1, 40, 300}, {1, 100, 300}, {0, 40, 200}, {2, 40, 200}};
  for (const auto& v : voices) {
    set_voice("vocal_tract", v.tract);
    set_voice("breathi", v.breathi);
    EXPECT_EQ(targets("t *c t")[6], v.b1) << "tract " << v.tract << ", breathiness " << v.breathi;
  }
  set_voice("vocal_tract", 1);
  EXPECT_EQ(targets("t *i t")[6], 300) << "a lower default is floored too";
  set_voice("vocal_tract", 0);
  // A diphthong no selector names keeps the segment's defaults.
  expect_targets("t *Y t", {-1, -1, -1, -1, -1, -1, kB1Default});
}

TEST(NucleusTargetTables, TranscribedRowsHoldTheTablesNumbers) {
  // A few rows read straight from the tables.
  const Changes& i_base = k_ga_ph_i[0];
  ASSERT_EQ(i_base.count, 6);
  const int16_t i_values[] = {270, 270, 2190, 2190, 2800, 2800};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(i_base.at[k].target, k);
    EXPECT_EQ(i_base.at[k].op, Op::set);
    EXPECT_EQ(i_base.at[k].value, i_values[k]);
  }
  // A relative change and a special end value.
  EXPECT_EQ(k_ga_ph_i[2].at[1].op, Op::add);
  EXPECT_EQ(k_ga_ph_i[2].at[1].value, -120);
  EXPECT_EQ(k_ga_ph_o[8].at[1].target, F3e);
  EXPECT_EQ(k_ga_ph_o[8].at[1].value, -2);
  EXPECT_EQ(k_ga_ph_o[8].at[1].op, Op::set);
  // A conditional move and the bandwidth of c.
  EXPECT_EQ(k_ga_ph_a[7].at[2].op, Op::add_if_at_least);
  EXPECT_EQ(k_ga_ph_a[7].at[2].bound, 1001);
  EXPECT_EQ(k_ga_ph_c[0].at[6].target, B1);
  EXPECT_EQ(k_ga_ph_c[0].at[6].value, 200);
  EXPECT_EQ(k_ga_ph_i[5].number_count, 4);
  EXPECT_EQ(k_ga_ph_i[5].numbers[1], 1901);
  // The conditional moves leave unset and special targets alone.
  EXPECT_EQ(changed(-1, {F2s, Op::add_if_positive, -250, 0}), -1);
  EXPECT_EQ(changed(-2, {F2s, Op::add_if_at_least, -100, 1001}), -2);
  EXPECT_EQ(changed(1001, {F2s, Op::add_if_at_least, -100, 1001}), 901);
}

TEST_F(NucleusTargets, URowsAndSmoothing) {
  expect_rows(k_ga_ph_u, {{"r *u w", {0, 2, 5}},
                          {"p *u l", {0, 4, 7}},
                          {"p *u . l", {0, 4}},
                          {"k *u p t", {0, 4, 8}},
                          {"k *u p i", {0, 4}},
                          {"p *u k", {0, 4, 9}},
                          {"p *u o", {0, 4, 10}},
                          {"p *u i", {0, 4, 11}},
                          {"y *u G", {0, 1}}});
  // Before r F2 is flat, lower after a labial.
  expect_targets("t *u r", {270, 320, 960, 960, 2540, 2340, kB1Default});
  expect_targets("p *u r", {270, 320, 820, 820, 2340, 2340, kB1Default});
  // Between two fronting neighbours F2 and F3 hold their means (the
  // coronal mean taken from an end 150 higher), their ends unset.
  expect_targets("y *u y", {270, 270, 1235, -1, 2465, -1, kB1Default});
  expect_targets("t *u t", {270, 270, 1310, -1, 2440, -1, kB1Default});
  expect_targets("i *u i", {270, 270, 1060, -1, 2440, -1, kB1Default});
}

TEST_F(NucleusTargets, SyllabicConsonantsAndGlides) {
  auto own = [&](const char* line) {
    targets(line);
    return std::array<int16_t, 4>{get_short("B2_target"), get_short("B3_target"), get_short("nasal_pole_target"),
                                  get_short("nasal_zero_target")};
  };
  // r-coloured nuclei: their F1; F2 and F3 are the retroflex locus's.
  expect_targets("t *R t", {440, 440, 1300, 1200, 1750, 1600, kB1Default});
  expect_targets("R *R t", {510, 440, -2, 1200, -2, 1600, kB1Default});
  expect_targets("a *r", {520, 520, 1200, 1200, 1650, 1600, kB1Default});
  expect_targets("c *r", {520, 520, 1100, 1200, 1650, 1600, kB1Default});
  expect_targets("t *r", {440, 440, 1300, 1200, 1750, 1600, kB1Default});
  // Glides: w's B3 after its locus; y is its locus alone.
  EXPECT_EQ(own("t *w t")[1], 500);
  expect_targets("t *y t", {300, 300, 2155, 2155, 2900, 2800, kB1Default});
  // Nasal nuclei.
  expect_targets("t *m t", {300, 300, 1200, -1, 2400, -1, kB1Default});
  EXPECT_EQ(own("t *m t"), (std::array<int16_t, 4>{200, kB3Default, 200, 320}));
  EXPECT_EQ(own("t *n t"), (std::array<int16_t, 4>{200, kB3Default, 200, 320}));
  expect_rows(k_ga_ph_n, {{"t *n n", {0, 1, 3}},
                          {"t *n | n", {0, 3}},
                          {"t *n y", {0, 2, 3}},
                          {"t *n | y", {0, 2, 3}},
                          {"t *n S", {0, 2, 3}}});
  set_voice("vocal_tract", 1);
  EXPECT_EQ(own("t *m t")[0], 350);
  EXPECT_EQ(own("t *n t")[0], 350);
  EXPECT_EQ(targets("t *m t")[6], 300);
}

TEST_F(NucleusTargets, LateralNucleusF1AndF2) {
  auto f1 = [&](const char* line) {
    const Targets t = targets(line);
    return std::array<int16_t, 2>{t[0], t[1]};
  };
  using F1 = std::array<int16_t, 2>;
  EXPECT_EQ(f1("t *l t"), (F1{450, -1}));
  EXPECT_EQ(f1("y *l t"), (F1{400, -1}));
  EXPECT_EQ(f1("u *l t"), (F1{400, -1}));
  EXPECT_EQ(f1("w *l t"), (F1{400, -1}));
  EXPECT_EQ(f1("w *l . t"), (F1{450, 400})) << "after w, a syllable ending after the l";
  EXPECT_EQ(f1("w . *l . t"), (F1{400, -1})) << "not when one ends before it too";
  EXPECT_EQ(f1("t *l i"), (F1{400, 300}));
  EXPECT_EQ(f1("y *l i"), (F1{400, 300}));
  EXPECT_EQ(targets("t *l t")[6], kB1Default);
  EXPECT_EQ(get_short("B3_target"), 400);
  // F2 below 1200 is raised after a front phone before a vowel that is not
  // back, at both edges the lateral locus left.
  const struct {
    const char* line;
    int16_t start, end;
  } raise[] = {{"i *l i", 1050, 1050}, {"y *l e", 1000, 1000}, {"i *l u", 950, 800}, {"t *l i", 900, 950}};
  for (const auto& c : raise) {
    const Targets t = targets(c.line);
    EXPECT_EQ(t[2], c.start) << c.line;
    EXPECT_EQ(t[3], c.end) << c.line;
  }
}

TEST_F(NucleusTargets, ReducedVowelX) {
  // Neighbours of the rounding or back kind on both sides keep X's own
  // targets, shaped by the chains and then flattened to their means.
  expect_targets("p *X p", {400, 400, 1400, 1400, 2450, 2450, kB1Default});
  expect_targets("w *X l", {400, 400, 1350, 1350, 2550, 2550, kB1Default});
  expect_targets("l *X w", {400, 400, 1400, 1400, 2550, 2550, kB1Default});
  // Otherwise F2 and F3 run through from the neighbours.
  expect_targets("t *X t", {400, 400, -2, -2, -2, -2, kB1Default});
  expect_targets("p *X k", {400, 400, -2, -2, -2, -2, kB1Default});
  // A pause keeps the targets on its side; an h before X keeps the start.
  expect_targets("# *X p", {400, 400, 1600, -2, 2550, -2, kB1Default});
  expect_targets("p *X #", {400, 400, 1500, 1500, 2500, 2500, kB1Default});
  expect_targets("t *X^h t", {400, 400, 1600, -2, 2550, -2, kB1Default});
}

TEST_F(NucleusTargets, ReducedVowelx) {
  const struct {
    const char* chart;
    Targets expected;
  } cases[] = {
      // Between obstruents F2 and F3 run through; F1 is lowered 80, or 70
      // with a word edge on one side, and held.
      {"t *x t", {470, -1, -2, -2, -2, -2, kB1Default}},
      {"t *x | t", {480, -1, -2, -2, -2, -2, kB1Default}},
      {"t | *x t", {480, -1, -2, -2, -2, -2, kB1Default}},
      // An h before x keeps its start; an h before the next phone its end.
      {"t *x^h t", {470, -1, 1450, -2, 2450, -2, kB1Default}},
      {"t *x t^h", {470, -1, -2, 1300, -2, 2550, kB1Default}},
      // No next phone: x's own ends; before a pause F1 is lowered 50.
      {"t *x", {550, 550, 1450, 1300, 2450, 2550, kB1Default}},
      {"t *x #", {500, -1, 1450, 1300, 2450, 2550, kB1Default}},
      // After l: its colour at the start, lowered 70, or 20 before a word
      // edge; the offset chain by the next phone.
      {"l *x t", {480, -1, 1100, 1300, 2600, 2550, kB1Default}},
      {"l *x | t", {530, -1, 1100, 1300, 2600, 2550, kB1Default}},
      {"l *x t S", {480, -1, 1100, 1450, 2600, 2450, kB1Default}},
      {"l *x t a", {480, -1, 1100, 1300, 2600, 2550, kB1Default}},
      {"l *x r", {480, -1, 1100, 1100, 2600, 2050, kB1Default}},
      {"l *x u", {480, -1, 1100, 1200, 2600, 2450, kB1Default}},
      {"l *x e", {550, 550, 1100, 1500, 2600, 2550, kB1Default}},
      // Before a dark l: the l's F2 over the whole vowel after an oral
      // consonant, not after a nasal; across a syllable edge, or after a
      // labial with a phone before it, F2 and F3 run through.
      {"b *x l", {470, -1, 950, 950, 2350, 2700, kB1Default}},
      {"m *x l", {470, -1, 1200, 950, 2350, 2550, kB1Default}},
      {"b *x . l", {470, -1, -2, -2, -2, -2, kB1Default}},
      {"t b *x l", {470, -1, -2, -2, -2, -2, kB1Default}},
      // U across a word edge does not lower F1; a vowel before x lowers
      // it 50; an open vowel not at all.
      {"U | *x t", {550, 550, -2, -2, -2, -2, kB1Default}},
      {"i *x t", {500, -1, 1600, -2, 2350, -2, kB1Default}},
      {"a *x p", {550, 550, -2, -2, -2, -2, kB1Default}},
      // Across a phrase edge the x before x decides by the phone before it.
      {"t x ! *x t", {500, -1, -2, -2, -2, -2, kB1Default}},
      {"l x ! *x t", {500, -1, 1300, -2, 2450, -2, kB1Default}},
      // A reduced vowel and a syllable edge before l end the run-through.
      {"l *x x . l", {550, 550, 1100, -2, 2600, -2, kB1Default}},
      {"l *x x l", {550, 550, 1100, 1300, 2600, 2550, kB1Default}},
  };
  for (const auto& c : cases) expect_targets(c.chart, c.expected);
  // The rows the cases above rest on, from the transcribed tables.
  EXPECT_EQ(k_eng_ph_x_lowering[0].number_count, 7);
  EXPECT_EQ(k_eng_ph_x[16].at[1].value, 1450);
  EXPECT_EQ(k_eng_ph_x[18].numbers[2], 2700);
}

// The place loci, run on the chart's marked phone with the syllable's
// stress flag: F1, F2 and F3 at both edges, F4 and F5 at the start.
using Locus = std::array<int16_t, 8>;

class PlaceLoci : public NucleusTargets {
 protected:
  Locus locus(const char* rule, const std::string& line, int16_t unstressed = 0, int32_t duration = 80) {
    chart(line);
    set_real("seg_duration", duration);
    set_short("F4_start", 3250);
    set_short("F5_start", 3700);
    set_short("unstressed_syll", unstressed);
    EXPECT_EQ(run(rule), 0) << rule;
    Locus l{};
    const char* names[] = {"F1_start", "F1_end", "F2_start", "F2_end", "F3_start", "F3_end", "F4_start", "F5_start"};
    for (int i = 0; i < 8; ++i) l[i] = get_short(names[i]);
    return l;
  }
  struct Case {
    const char* line;
    int16_t unstressed;
    Locus expected;
  };
  void expect(const char* rule, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      const Locus got = locus(rule, c.line, c.unstressed);
      EXPECT_EQ(std::vector<int16_t>(got.begin(), got.end()), std::vector<int16_t>(c.expected.begin(), c.expected.end()))
          << rule << " in \"" << c.line << "\", unstressed " << c.unstressed;
    }
  }
};

TEST_F(PlaceLoci, BilabialGlide) {
  expect("eng_bilab_Fv",
         {// After r: F2 700, F3 1900; after another alveolar only F2; after a
          // labial the defaults.
          {"r *w a", 0, {290, 290, 700, 600, 1900, 2200, 3300, 3600}},
          {"t *w a", 0, {290, 290, 700, 600, 2200, 2200, 3300, 3600}},
          {"p *w a", 0, {290, 290, 600, 600, 2200, 2200, 3300, 3600}},
          {"i *w a", 0, {290, 290, 900, 600, 2200, 2200, 3300, 3600}},
          {"o *w a", 0, {290, 290, 600, 600, 2000, 2200, 3300, 3600}},
          // After a in its syllable the glide's F1 and F2 follow the next
          // phone; across a syllable edge a low vowel gives 800 and the
          // ordinary right edge applies.
          {"a *w t", 0, {450, 450, 1050, 1050, 2200, 2200, 3300, 3600}},
          {"A *w r", 0, {550, 550, 1000, 1000, 2200, 2200, 3300, 3600}},
          {"a *w #", 0, {550, 550, 900, 900, 2200, 2200, 3300, 3600}},
          {"a *w o", 0, {490, 490, 800, 750, 2200, 2200, 3300, 3600}},
          {"a . *w t", 0, {290, 290, 800, 800, 2200, 2200, 3300, 3600}},
          {"p *w r", 0, {290, 290, 600, 750, 2200, -2, 3300, 3600}},
          {"p *w k", 0, {290, 290, 600, 710, 2200, 2200, 3300, 3600}},
          // Unstressed: each formant's edges merge into the start, 50 above
          // their mean; a -2 edge blocks its formant.
          {"p *w i", 1, {290, 290, 725, -1, 2250, -1, 3300, 3600}},
          {"R *w i", 1, {290, 290, 725, -1, -2, 2200, 3300, 3600}}});
}

TEST_F(PlaceLoci, Labial) {
  expect("eng_lab_Fv",
         {{"p *p p", 0, {-1, -1, -2, -2, -2, -2, 3300, 3600}},
          {"t *p u", 0, {-1, -1, 1000, 920, 2200, 2150, 3300, 3600}},
          {"t *p u r", 1, {-1, -1, 1000, 920, 2200, 1850, 3300, 3600}},
          {"t *p u . r", 1, {-1, -1, 1000, 920, 2200, 2150, 3300, 3600}},
          {"t *p x r", 1, {-1, -1, 1000, 1000, 2200, 1850, 3300, 3600}},
          {"t *p x r", 0, {-1, -1, 1000, 1000, 2200, 2250, 3300, 3600}},
          {"t *p U l", 0, {-1, -1, 1000, 850, 2200, 2400, 3300, 3600}},
          {"i *p e", 0, {-1, -1, 1300, 1400, 2200, 2400, 3300, 3600}},
          {"e *p i", 0, {-1, -1, 1150, 1250, 2200, 2250, 3300, 3600}},
          {"l *p r", 0, {-1, -1, 700, 850, 2200, 2250, 3300, 3600}},
          {"r *p l", 0, {-1, -1, 1000, 850, -2, 2250, 3300, 3600}},
          {"o *p y", 0, {-1, -1, 850, 1500, 2200, 2400, 3300, 3600}},
          {"W *p Y", 0, {-1, -1, 1100, 1200, 2200, 2250, 3300, 3600}},
          {"Y *p", 0, {-1, -1, 1300, 1000, 2200, 2250, 3300, 3600}}});
}

TEST_F(PlaceLoci, Interdental) {
  // F4 and F5 are not the interdental's: they keep what they held.
  expect("eng_intd_Fv", {{"t *T s", 0, {-1, -1, -2, -2, -2, -2, 3250, 3700}},
                         {"o *T r", 0, {-1, -1, 1150, 1450, 2600, 2500, 3250, 3700}},
                         {"c *T", 0, {-1, -1, 1150, 1450, 2600, 2600, 3250, 3700}},
                         {"e *T e", 0, {-1, -1, 1800, 1850, 2600, 2600, 3250, 3700}},
                         {"I *T I", 0, {-1, -1, 1600, 1550, 2600, 2600, 3250, 3700}},
                         {"O *T Y", 0, {-1, -1, 1350, 1350, 2600, 2600, 3250, 3700}}});
}

TEST_F(PlaceLoci, Palatal) {
  expect("eng_pal_Fv", {{"y *S a", 0, {-1, -1, 1950, 1700, 2400, 2400, 3600, 4000}},
                        {"t *S r", 0, {-1, -1, 1700, 1700, 2400, 2400, 3600, 4000}},
                        {"t *S a", 0, {-1, -1, -2, 1700, -2, 2400, 3600, 4000}},
                        {"w *S i", 0, {-1, -1, 1450, 1850, 2300, 2600, 3600, 4000}},
                        {"e *S e", 0, {-1, -1, 1950, 1850, 2400, 2600, 3600, 4000}},
                        {"I *S I", 0, {-1, -1, 1900, 1750, 2400, 2500, 3600, 4000}},
                        {"A *S", 0, {-1, -1, 1800, 1700, 2400, 2400, 3600, 4000}},
                        {"a *S t", 0, {-1, -1, 1700, -2, 2400, -2, 3600, 4000}}});
  EXPECT_EQ(get_short("F4_end"), 3600);
  EXPECT_EQ(get_short("F5_end"), 4000);
}

TEST_F(PlaceLoci, HighPalatalGlide) {
  expect("eng_high_pal_Fv",
         {// Stressed before a consonant: F2's edges meet at their mean.
          {"t *y t", 0, {300, 300, 2155, 2155, 2900, 2800, 3250, 3700}},
          {"y *y t", 0, {300, 300, -2, 2050, -2, 2800, 3250, 3700}},
          {"w *y p", 0, {300, 300, 1825, 1825, 2700, -2, 3250, 3700}},
          // Unstressed before a consonant the ends are unset.
          {"t *y t", 1, {300, 300, 2260, -1, 2900, -1, 3250, 3700}},
          {"x *y l", 1, {400, 400, 1700, -1, 2400, -1, 3250, 3700}},
          // After a vowel of its syllable F1 rises, F3 falls, and before a
          // back vowel F2 falls too; then F2 and F3 merge into the start.
          {"a *y o", 0, {400, 400, 1850, -1, 2400, -1, 3250, 3700}},
          {"a *y e", 0, {400, 400, 2175, -1, 2450, -1, 3250, 3700}},
          // Between two tense vowels across a syllable edge: the merged F2
          // start is raised 100; F1 falls before the high one.
          {"e . *y i", 0, {200, 200, 2150, -1, 2800, -1, 3250, 3700}},
          {"o . *y e", 0, {300, 300, 2125, -1, 2850, -1, 3250, 3700}},
          {"u *y #", 0, {400, 400, 1750, 1850, 2400, 2400, 3250, 3700}}});
  // At a phrase edge before e the glide's B3 is 200.
  set_short("B3_target", 0);
  locus("eng_high_pal_Fv", "# ! *y e");
  EXPECT_EQ(get_short("B3_target"), 200);
  locus("eng_high_pal_Fv", "# *y e");
  EXPECT_EQ(get_short("B3_target"), kB3Default);
}

TEST_F(PlaceLoci, Velar) {
  expect("eng_vel_Fv", {{"k *k k", 0, {-1, -1, -2, -2, -2, -2, 3250, 3700}},
                        {"w *k a", 0, {-1, -1, 1000, 1650, -2, 2300, 3250, 3700}},
                        {"e *k i", 0, {-1, -1, 2200, 2050, 2700, 2600, 3250, 3700}},
                        // The velar nasal raises the high values but F3's end.
                        {"e *G i", 0, {-1, -1, 2300, 2150, 2800, 2600, 3250, 3700}},
                        {"c *k #", 0, {-1, -1, 950, 1550, 2200, 2200, 3250, 3700}},
                        {"u *k o", 0, {-1, -1, 1100, 1400, 2300, 2300, 3250, 3700}},
                        // F2 starts lower before a back vowel, higher before a
                        // front one, not across a syllable edge.
                        {"a *k u", 0, {-1, -1, 1450, 1350, 2300, 2300, 3250, 3700}},
                        {"l *k i", 0, {-1, -1, 1200, 2050, -2, 2600, 3250, 3700}},
                        {"l *k . i", 0, {-1, -1, 1000, 2050, -2, 2600, 3250, 3700}},
                        // After U the start follows the end.
                        {"U *k r", 0, {-1, -1, 1250, 1250, 2300, 2300, 3250, 3700}},
                        {"U *k w", 0, {-1, -1, 1200, 1000, 2300, -2, 3250, 3700}}});
}

TEST_F(PlaceLoci, Lateral) {
  expect("eng_lat_Fv", {{"l *l l", 0, {-1, -1, -2, -2, -2, -2, 3250, 3700}},
                        {"w *l a", 0, {-1, -1, 900, 800, 2800, 3000, 3250, 3700}},
                        {"w . *l a", 0, {-1, -1, 800, 800, 3000, 3000, 3250, 3700}},
                        {"r *l a", 0, {-1, -1, 1000, 800, 2700, 3000, 3250, 3700}},
                        {"r . *l a", 0, {-1, -1, 900, 800, 2700, 3000, 3250, 3700}},
                        {"e *l p", 0, {-1, -1, 950, 750, 2900, 2700, 3250, 3700}},
                        {"E *l p e", 0, {-1, -1, 900, 800, 3000, 3000, 3250, 3700}},
                        {"A *l t", 0, {-1, -1, 800, 950, 3000, 3000, 3250, 3700}},
                        {"o *l X", 0, {-1, -1, 700, 950, 2900, 3000, 3250, 3700}}});
  // A short l is flat at its means; one of 50 units is not short.
  const Locus short_l = locus("eng_lat_Fv", "i *l e", 0, 40);
  EXPECT_EQ((std::array<int16_t, 4>{short_l[2], short_l[3], short_l[4], short_l[5]}),
            (std::array<int16_t, 4>{925, 925, 2900, 2900}));
  const Locus long_l = locus("eng_lat_Fv", "i *l e", 0, 50);
  EXPECT_EQ((std::array<int16_t, 4>{long_l[2], long_l[3], long_l[4], long_l[5]}),
            (std::array<int16_t, 4>{950, 900, 2900, 2900}));
}

TEST_F(PlaceLoci, Retroflex) {
  expect("eng_ret_Fv",
         {{"r *r r", 0, {-1, -1, -2, -2, -2, -2, 3300, 3600}},
          {"t *r u", 0, {-1, -1, 1300, 1100, 1750, 1500, 3300, 3600}},
          {"e *r c", 0, {-1, -1, 1400, 1000, 1650, 1600, 3300, 3600}},
          {"e . *r a", 0, {-1, -1, 1500, 1200, 1850, 1600, 3300, 3600}},
          {"i . *r #", 0, {-1, -1, 1200, 1350, 1850, 1650, 3300, 3600}},
          {"I *r y", 0, {-1, -1, 1300, 1500, 1850, 1800, 3300, 3600}},
          {"w . *r Y", 0, {-1, -1, 1100, 1200, 1650, 1750, 3300, 3600}},
          {"w | *r Y", 0, {-1, -1, 1050, 1200, 1650, 1750, 3300, 3600}},
          {"l *r e", 0, {-1, -1, 1200, 1200, -2, 1650, 3300, 3600}},
          {"p *r #", 0, {-1, -1, 1050, 1200, 1650, 1600, 3300, 3600}},
          // Two r-coloured vowels: the first keeps its end.
          {"t *R R", 0, {-1, -1, 1300, 1200, 1750, 1600, 3300, 3600}},
          {"t *r R", 0, {-1, -1, 1300, -2, 1750, -2, 3300, 3600}}});
  EXPECT_EQ(get_short("B3_target"), get_short("B3_word_default") + 100);
  // A consonant r before a stressed tense front vowel, after a word edge:
  // all three formants lower; not before an unstressed one, nor for R.
  const auto lowered = [&](const char* line) {
    chart(line);
    set_short("F1_start", 400);
    set_short("F1_end", 400);
    EXPECT_EQ(run("eng_ret_Fv"), 0);
    return std::array<int16_t, 6>{get_short("F1_start"), get_short("F1_end"), get_short("F2_start"),
                                  get_short("F2_end"),   get_short("F3_start"), get_short("F3_end")};
  };
  using Six = std::array<int16_t, 6>;
  EXPECT_EQ(lowered("t | *r i'1"), (Six{350, 350, 1200, 1100, 1550, 1550}));
  EXPECT_EQ(lowered("# *r i'1"), (Six{350, 350, 1100, 1100, 1450, 1550}));
  EXPECT_EQ(lowered("t | *r i'0"), (Six{400, 400, 1300, 1200, 1750, 1750}));
  EXPECT_EQ(lowered("t | *r . i'1"), (Six{400, 400, 1300, 1200, 1750, 1750}));
  EXPECT_EQ(lowered("t | *R i'1"), (Six{400, 400, 1300, 1200, 1750, 1750}));
}

TEST_F(PlaceLoci, Alveolar) {
  // With a wide band and five formants the oral alveolars' F4 and F5 are
  // 4000 and 4300, 3300 and 3800 before r in the word; nasals keep theirs.
  expect("eng_alv_Fv", {{"t *t t", 0, {-1, -1, -2, -2, -2, -2, 4000, 4300}},
                        {"k *t a", 0, {-1, -1, -2, 1500, -2, 2550, 4000, 4300}},
                        {"k *n a", 0, {-1, -1, 1500, 1500, 2550, 2550, 3250, 3700}},
                        {"a *n t", 0, {-1, -1, 1500, -2, 2550, 2550, 3250, 3700}},
                        {"a *t t", 0, {-1, -1, 1500, -2, 2550, -2, 4000, 4300}},
                        {"p *t r", 0, {-1, -1, 1350, 1500, 2550, 2250, 3300, 3800}},
                        {"p *t | r", 0, {-1, -1, 1350, 1500, 2550, 2250, 4000, 4300}},
                        {"l *t y", 0, {-1, -1, 1100, 1800, 2650, 2550, 4000, 4300}},
                        {"e *t R", 0, {-1, -1, 1700, 1500, 2550, 2450, 4000, 4300}},
                        {"e *t e", 0, {-1, -1, 1800, 1750, 2650, 2750, 4000, 4300}},
                        {"I *t I", 0, {-1, -1, 1600, 1650, 2650, 2550, 4000, 4300}},
                        {"i *t A", 0, {-1, -1, 1800, 1600, 2550, 2550, 4000, 4300}},
                        {"E *t", 0, {-1, -1, 1600, 1500, 2550, 2550, 4000, 4300}},
                        {"Y *t #", 0, {-1, -1, 1600, 1700, 2550, 2650, 4000, 4300}},
                        {"u *t #", 0, {-1, -1, 1500, 1500, 2550, 2550, 4000, 4300}}});
  // The sample rate and the formant count.
  const struct {
    int16_t sr, formants, female;
    Locus expected;
  } voices[] = {{22050, 3, 0, {-1, -1, 1500, 1500, 3400, 2550, 3250, 3700}},
                {8000, 3, 0, {-1, -1, 1500, 1500, 3800, 2550, 3250, 3700}},
                {8000, 5, 0, {-1, -1, 1500, 1500, 2550, 2550, 3800, 3700}},
                {8000, 5, 1, {-1, -1, 1500, 1500, 2550, 2550, 3800, 4000}}};
  for (const auto& c : voices) {
    set_voice("sr", c.sr);
    set_short("num_formants", c.formants);
    set_short("female_voice", c.female);
    const Locus got = locus("eng_alv_Fv", "a *t a");
    EXPECT_EQ(std::vector<int16_t>(got.begin(), got.end()), std::vector<int16_t>(c.expected.begin(), c.expected.end()))
        << c.sr << " Hz, " << c.formants << " formants";
  }
  // Frication amplitudes by the formant count; voiced bursts raised where set.
  set_voice("sr", 22050);
  const struct {
    const char* line;
    int16_t formants, a3, a4, a5;
  } fric[] = {{"a *s a", 3, 50, 0, 0}, {"a *s a", 4, 0, 50, 0}, {"a *s a", 5, 0, 0, 50}, {"a *z a", 5, 0, 50, 50},
              {"a *n a", 5, 0, 0, 0}};
  for (const auto& c : fric) {
    for (const char* g : {"A3F_target", "A4F_target", "A5F_target"}) set_short(g, 0);
    set_short("num_formants", c.formants);
    locus("eng_alv_Fv", c.line);
    EXPECT_EQ((std::array<int16_t, 3>{get_short("A3F_target"), get_short("A4F_target"), get_short("A5F_target")}),
              (std::array<int16_t, 3>{c.a3, c.a4, c.a5}))
        << c.line << " with " << c.formants << " formants";
  }
  for (const char* line : {"a *d a", "a *t a"}) {
    chart(line);
    set_short("A3F_burst", 0);
    set_short("A4F_burst", -3);
    set_short("A5F_burst", 10);
    EXPECT_EQ(run("eng_alv_Fv"), 0);
    const int16_t a5 = std::string(line) == "a *d a" ? 17 : 10;
    EXPECT_EQ((std::array<int16_t, 3>{get_short("A3F_burst"), get_short("A4F_burst"), get_short("A5F_burst")}),
              (std::array<int16_t, 3>{0, -3, a5}))
        << line;
  }
}

TEST_F(PlaceLoci, GlideAndLiquidConsonants) {
  auto amplitudes = [&](const char* rule, const char* line) {
    locus(rule, line);
    return std::array<int16_t, 4>{get_short("AV_target"), get_short("AH_target"), get_short("TL_target"),
                                  get_short("nas_AV_done")};
  };
  using Amps = std::array<int16_t, 4>;
  set_short("B2_word_default", 90);
  // w: voiced, breathed through after an aspirated stop when stressed, or
  // devoiced; its bandwidths from the voice's second one in every case.
  EXPECT_EQ(amplitudes("eng_ph_w", "p *w'1 a"), (Amps{50, 0, 0, 0}));
  EXPECT_EQ(get_short("B2_target"), 72);
  EXPECT_EQ(get_short("B3_target"), 495);
  EXPECT_EQ(field_of_nucleus("sonority"), value("phone", "sonority", "son"));
  EXPECT_EQ(amplitudes("eng_ph_w", "p^a *w'1 a"), (Amps{0, 55, 0, 0}));
  EXPECT_EQ(field_of_nucleus("sonority"), value("phone", "sonority", "~son"));
  EXPECT_EQ(amplitudes("eng_ph_w", "p^a *w'0 a"), (Amps{50, 0, 0, 0}));
  EXPECT_EQ(amplitudes("eng_ph_w", "p^a . *w'1 a"), (Amps{50, 0, 0, 0}));
  EXPECT_EQ(amplitudes("eng_ph_w", "p *w^v a"), (Amps{0, 60, 0, 0}));
  EXPECT_EQ(get_short("B3_target"), 495);
  // y, whatever its locus wrote.
  EXPECT_EQ(amplitudes("eng_ph_y", "# ! *y e"), (Amps{53, 0, 0, 0}));
  EXPECT_EQ(get_short("B2_target"), 250);
  EXPECT_EQ(get_short("B3_target"), 500);
  // l: its own F1 start, F2 and F3 from the locus.
  EXPECT_EQ(amplitudes("eng_ph_l", "t *l a"), (Amps{50, 0, 0, 0}));
  EXPECT_EQ(get_short("F1_start"), 300);
  EXPECT_EQ(get_short("F2_start"), 900);
  // r: F1 by its neighbours, voicing by their sonority, B3 120.
  const struct {
    const char* line;
    int16_t f1_start, f1_end;
    Amps amps;
  } r_cases[] = {{"t *r a", 300, 400, {50, 0, 0, 0}}, {"a *r a", 400, 400, {0, 0, 0, 1}},
                 {"a ! *r t", 300, 400, {52, 0, 0, 0}}, {"a *r t", 400, 400, {55, 0, 0, 0}},
                 {"l *r a", 400, 400, {0, 0, 0, 1}},   {"a | *r i", 400, 300, {0, 0, 0, 1}}};
  for (const auto& c : r_cases) {
    EXPECT_EQ(amplitudes("eng_ph_r", c.line), c.amps) << c.line;
    EXPECT_EQ(get_short("F1_start"), c.f1_start) << c.line;
    EXPECT_EQ(get_short("F1_end"), c.f1_end) << c.line;
    EXPECT_EQ(get_short("B3_target"), 120) << c.line;
  }
}

TEST_F(PlaceLoci, TheTablesRowsTheCasesRestOn) {
  EXPECT_EQ(k_eng_bilab_Fv[0].count, 8);
  EXPECT_EQ(k_eng_bilab_Fv[10].at[2].op, Op::add);
  EXPECT_EQ(k_eng_bilab_Fv[10].at[2].value, 350);
  EXPECT_EQ(k_eng_bilab_Fv[21].numbers[0], 101);
  EXPECT_EQ(k_eng_bilab_Fv[21].numbers[1], 50);
  EXPECT_EQ(k_eng_lab_Fv[1].at[0].value, kNoTarget);
  EXPECT_EQ(k_eng_lab_Fv[1].at[0].op, Op::set);
  EXPECT_EQ(k_eng_intd_Fv[7].at[0].target, F3e);
  EXPECT_EQ(k_eng_intd_Fv[7].at[0].value, 2500);
}

}  // namespace
