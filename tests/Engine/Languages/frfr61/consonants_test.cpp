// The French consonant targets on phones laid by hand: each rule's rows
// against the targets it leaves, with the program's consonant data. The
// segment starts from the targets the acoustic stage's reset gives it;
// the rules around the target rules are stand-ins: a locus rule writes
// what a test says its place would have made, the voicing, noise and
// nasal-voicing rules and doAV record that they ran, and addval moves a
// target that is set.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Languages/common/acoustic/acoustic_rules.h"
#include "Engine/Languages/frfr61/consonants/consonants.h"
#include "Engine/Languages/frfr61/frfr61_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/common/data_tables.h"
#include "tests/Engine/Languages/common/laid_chart.h"
#include "tests/Engine/Languages/enus61/speech/stage_program.h"
#include "tests/Engine/Languages/frfr61/stage_shape.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace consonants_test {
namespace {

// What the stand-ins ran, in order, and what a locus rule writes.
std::vector<std::string> calls;
std::map<std::string, int16_t> locus_values;
void* running = nullptr;

int32_t handle_of(const char* name);
void write_short(const char* name, int16_t v) { rvm::set_short(running, handle_of(name), v); }

template <const char* Name>
int32_t locus(void* in, uint32_t) {
  running = in;
  calls.emplace_back(Name);
  for (const auto& [name, v] : locus_values) write_short(name.c_str(), v);
  return pvv::kRuleSucceeded;
}
template <const char* Name>
int32_t recorded(void*, uint32_t) {
  calls.emplace_back(Name);
  return pvv::kRuleSucceeded;
}
// addval: a set target (at least 1) moves by the amount.
int32_t addval(void*, uint32_t, uint32_t v, uint32_t amount) {
  void* cell = pvv::at(v);
  const int16_t now = rvm::var_short(cell);
  if (now >= 1) rvm::set_var_short(cell, static_cast<int16_t>(now + rvm::var_short(pvv::at(amount))));
  calls.emplace_back("addval");
  return pvv::kRuleSucceeded;
}
int32_t doAV(void*, uint32_t, uint32_t value, uint32_t, uint32_t, uint32_t, uint32_t) {
  calls.push_back("doAV " + std::to_string(rvm::var_short(pvv::at(value))));
  return pvv::kRuleSucceeded;
}

constexpr char kLabial[] = "labial", kDental[] = "dental", kVelar[] = "velar", kPalatal[] = "palatal",
               kHighPalatal[] = "high palatal", kLateral[] = "lateral", kStopVoicing[] = "stop voicing",
               kFricVoicing[] = "fricative voicing", kNoise[] = "noise", kNasalVoicing[] = "nasal voicing";

#define R(X, name) X(shared, name, ::frfr61::consonants::name##_rule)
#define CONSONANT_RULES(X)                                                                                       \
  R(X, fren_ph_p) R(X, fren_ph_b) R(X, fren_ph_t) R(X, fren_ph_d) R(X, fren_ph_k) R(X, fren_ph_g) R(X, fren_ph_f) \
  R(X, fren_ph_v) R(X, fren_ph_s) R(X, fren_ph_z) R(X, fren_ph_S) R(X, fren_ph_Z) R(X, fren_ph_m) R(X, fren_ph_n) \
  R(X, fren_ph_pal_n) R(X, fren_ph_vel_n) R(X, fren_ph_l)                                                        \
  X(shared, final_voiced_release, ::lang_common::acoustic::final_voiced_release_rule)                             \
  X(kernel, fren_labial_Fv, &locus<kLabial>) X(kernel, fren_dental_Fv, &locus<kDental>)                          \
  X(kernel, fren_velar_Fv, &locus<kVelar>) X(kernel, fren_pal_Fv, &locus<kPalatal>)                              \
  X(kernel, fren_high_pal_Fv, &locus<kHighPalatal>) X(kernel, fren_lat_Fv, &locus<kLateral>)                     \
  X(kernel, do_fren_voice_stop_AV, &recorded<kStopVoicing>)                                                      \
  X(kernel, do_fren_voice_fric_AV, &recorded<kFricVoicing>) X(kernel, modulate_noise, &recorded<kNoise>)         \
  X(kernel, modulate_nas_AV, &recorded<kNasalVoicing>) X(kernel, addval, &addval) X(kernel, doAV, &doAV)
RVM_PROGRAM(FrCons, CONSONANT_RULES);

const enus61_test::ProgramShape& shape() { return frfr61_test::stage_shape(); }
enus61_test::StageProgram& program() {
  static enus61_test::StageProgram p;
  static std::once_flag once;
  std::call_once(once, [] {
    enus61_test::read_stage_program(p, {"consonants/consonants.data", "acoustic/labels.data"}, 0x30007, "Parlandor Test FC", FrCons_program,
                                    shape());
    // The shared labels serve every acoustic rule; the consonant rules
    // read some of them, so the others are not held against this program.
    for (auto& symbol : p.data.symbols)
      if (symbol.file != nullptr && std::string(symbol.file).starts_with("acoustic/")) symbol.file = nullptr;
  });
  return p;
}
int set_dict_new(void* instance) { return rvm::install_tables(instance, program().store); }
rvm_lang lang{};
bool bind() {
  static std::once_flag once;
  std::call_once(once, [] { enus61_test::bind_stage_program(program(), lang, "tstfc", set_dict_new, shape()); });
  return lang.id != 0;
}
int32_t handle_of(const char* name) {
  const int32_t h = rvm::global_handle(program().manifest, name);
  EXPECT_NE(h, -1) << name;
  return h;
}
int rule_index(const char* name) {
  for (int i = 0; FrCons_decl::names[i] != nullptr; ++i)
    if (std::string_view(FrCons_decl::names[i]) == name) return i;
  return -1;
}

using V = std::vector<int16_t>;

// The voice and the word's values a case runs with.
struct Voice {
  int16_t tract = 0, breath_tl = 0, breath_ah = 0, b3_default = 100;
  int16_t dialect = 0;  // the program's dialect (dialect_standard is 0)
};

// A line of phones, blank-separated: "!" ends an intonation phrase (and
// its word and syllable), "|" a word (and its syllable), "." a syllable;
// the consonant in hand is written "*name". After a name "'n" gives the
// phone stress n, "^a" marks it aspirated, "^v" marks its transition
// voiced.
class Consonants : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(bind());
    scope_ = std::make_unique<rvm::LangScope>(&lang);
    calls.clear();
    locus_values.clear();
  }
  void TearDown() override {
    if (in_ != nullptr) rvm_delete(in_);
    scope_.reset();
  }

  void set(const char* name, int16_t v) { rvm::set_short(in_, handle_of(name), v); }
  int16_t get(const char* name) { return rvm::get_short(in_, handle_of(name)); }
  void set_ptr(const char* name, uint32_t mark) { pvv::store<uint32_t>(rvm::global_value(in_, handle_of(name)), mark); }
  void set_ms(const char* name, int32_t ms) { rvm::set_int(in_, handle_of(name), ms * 10000); }
  int32_t ms_tenth_thousandths(const char* name) { return rvm::get_int(in_, handle_of(name)); }
  int value(const char* stream, const char* field, const std::string& v) {
    const int n = rvm::value_number(program().manifest, stream, field, v.c_str());
    EXPECT_GE(n, 0) << stream << "." << field << "=" << v;
    return n;
  }
  void put(unsigned char* token, const char* field, int v) {
    const rvm_stream_decl& d = frfr61::kStreamTable[frfr61::kPhone];
    const int f = rvm::field_number(program().manifest, "phone", field);
    if (d.fields[f].type == rvm::kTypeShort)
      pvv::store<int16_t>(token + d.field_offsets[f], static_cast<int16_t>(v));
    else
      token[d.field_offsets[f]] = static_cast<unsigned char>(v);
  }

  // Lays the line on a fresh instance and gives the segment the targets
  // the acoustic stage's reset leaves: formant edges unset but F4 and F5
  // at the word's defaults, bandwidths at the defaults, amplitudes 0, the
  // nasal pole and zero 200; the segment runs from 100 to 180 ms and the
  // phone after it to 260 ms.
  void lay(const std::string& line, const Voice& voice) {
    if (in_ != nullptr) rvm_delete(in_);
    in_ = rvm_new();
    ASSERT_TRUE(tst::ready(in_));
    rvm::reset_compounds(in_);
    running = in_;
    uint32_t last = rvm::chart(in_)->start_mark;
    std::vector<uint32_t> marks{last};
    std::vector<std::pair<std::size_t, char>> edges;
    int current = -1;
    std::istringstream words(line);
    for (std::string w; words >> w;) {
      if (w == "!" || w == "|" || w == ".") {
        edges.push_back({marks.size() - 1, w[0]});
        continue;
      }
      if (w[0] == '*') current = static_cast<int>(marks.size()) - 1, w.erase(0, 1);
      int stress = 0;
      bool asp = false, tvoic = false;
      for (std::size_t at; (at = w.find_first_of("'^")) != std::string::npos;) {
        const char k = w[at + 1];
        if (w[at] == '\'') stress = k - '0';
        asp |= w[at] == '^' && k == 'a';
        tvoic |= w[at] == '^' && k == 'v';
        w.erase(at, 2);
      }
      const rvm_stream_decl& decl = frfr61::kStreamTable[frfr61::kPhone];
      const int code = value("phone", "name", w);
      const uint32_t m = laid_chart::mark_after(in_, frfr61::kPhone, last);
      unsigned char* d = laid_chart::token(in_, frfr61::kPhone, last, m, static_cast<int16_t>(code));
      const auto* features = static_cast<const unsigned char*>(decl.feature_table) + decl.feature_row_size * code;
      for (int i = 0; i < 10; ++i) d[i] = features[i];
      put(d, "stress", stress);
      if (asp) put(d, "transition", value("phone", "transition", "asp"));
      if (tvoic) put(d, "transition", value("phone", "transition", "tvoic"));
      last = m;
      marks.push_back(m);
    }
    ASSERT_GE(current, 0) << line;
    const std::size_t n = marks.size() - 1;
    edges.push_back({n, 'e'});
    // The units of a stream: closed by the edges of the given kinds and by
    // the line's end; the one holding the consonant gives its edges.
    auto units = [&](int s, const std::string& kinds, const char* first, const char* end) {
      std::size_t from = 0;
      for (const auto& [at, kind] : edges) {
        if ((kind != 'e' && kinds.find(kind) == std::string::npos) || at == from) continue;
        laid_chart::span(in_, s, marks[from], marks[at], 1);
        if (first != nullptr && from <= static_cast<std::size_t>(current) && static_cast<std::size_t>(current) < at) {
          set_ptr(first, marks[from]);
          if (end != nullptr) set_ptr(end, marks[at]);
        }
        from = at;
      }
    };
    units(frfr61::kIntonPhr, "!", "phrase_start_ptr", "phrase_end_ptr");
    units(frfr61::kWord, "!|", "word_first_syll_ptr", nullptr);
    units(frfr61::kSyllable, "!|.", nullptr, nullptr);
    set_ptr("seg_ptr", marks[current]);
    set_ptr("seg_end_ptr", marks[current + 1]);
    set_ptr("next_seg_end_ptr", current + 2 <= static_cast<int>(n) ? marks[current + 2] : marks[current + 1]);
    for (const char* t : {"f1_start", "f1_end", "f2_start", "f2_end", "f3_start", "f3_end", "f4_end", "f5_end"})
      set(t, -1);
    set("f4_start", 3600), set("f5_start", 3900);
    set("b1_default", 90), set("b2_default", 110), set("b3_default", voice.b3_default);
    set("b1_target", 90), set("b2_target", 110), set("b3_target", voice.b3_default), set("b4_target", 250);
    for (const char* t : {"av_target", "tl_target", "af_target", "a1f_target", "a2f_target", "a3f_target",
                          "a4f_target", "a5f_target", "ab_target", "af_burst", "a1f_burst", "a2f_burst", "a3f_burst",
                          "a4f_burst", "ab_burst", "ah_release", "av_release", "nas_av_done"})
      set(t, 0);
    set("fnp_target", 200), set("fnz_target", 200);
    set("breath_tl", voice.breath_tl), set("breath_ah", voice.breath_ah);
    set("dialect_id", voice.dialect), set("dialect_standard", 0);
    set_ms("seg_start_time", 100), set_ms("seg_dur", 80), set_ms("seg_end_time", 180);
    set_ms("next_seg_end_time", 260), set_ms("av_point_time", 0), set_ms("release_end_time", 0);
    const rvm_stream_decl& klatt = frfr61::kStreamTable[frfr61::kKlatt];
    auto* record = rvm::var_data(static_cast<unsigned char*>(rvm::global_value(in_, handle_of("cur_klatt"))));
    pvv::store<int16_t>(record + klatt.field_offsets[rvm::field_number(program().manifest, "klatt", "vocal_tract")],
                        voice.tract);
  }

  // The rule run on the line's consonant; the targets named, in order.
  V on(const char* rule, const std::string& line, std::initializer_list<const char*> names, const Voice& voice = {}) {
    calls.clear();
    lay(line, voice);
    if (HasFatalFailure()) return {};
    EXPECT_GE(rule_index(rule), 0) << rule;
    EXPECT_EQ(laid_chart::run_rule(in_, lang, rule_index(rule), {}), 0) << rule << " on " << line;
    V got;
    for (const char* name : names) got.push_back(get(name));
    return got;
  }
  bool ran(const std::string& what) const {
    for (const std::string& c : calls)
      if (c == what) return true;
    return false;
  }

  struct Case {
    const char* line;
    V expected;
  };
  void expect(const char* rule, std::initializer_list<const char*> names, std::initializer_list<Case> cases,
              const Voice& voice = {}) {
    for (const Case& c : cases) EXPECT_EQ(on(rule, c.line, names, voice), c.expected) << rule << " on \"" << c.line << "\"";
  }

  std::unique_ptr<rvm::LangScope> scope_;
  void* in_ = nullptr;
};

// The tables as transcribed: each holds the rows its rule names.
TEST(ConsonantData, TablesHoldTheirRows) {
  program_test::expect_table_rows(frfr61_data_files, frfr61::kManifestStreams, frfr61::kStreamCount,
                                  "consonants/consonants.data",
                                  {{"stop_p", 11},        {"stop_b", 7},         {"stop_t", 10},
                                   {"stop_d", 4},         {"stop_k", 9},         {"stop_g", 3},
                                   {"final_releases", 9}, {"fricative_f", 7},    {"fricative_v", 13},
                                   {"fricative_s", 4},    {"fricative_z", 12},   {"fricative_S", 8},
                                   {"fricative_Z", 6},    {"voicing_points", 2}, {"nasal_m", 11},
                                   {"nasal_n", 6},        {"nasal_pal_n", 3},    {"nasal_vel_n", 6},
                                   {"nasal_zeros", 5},    {"nasal_bandwidths", 7}, {"nasal_voice", 4},
                                   {"lateral", 11}});
}

TEST_F(Consonants, TBurstByWhatFollows) {
  expect("fren_ph_t", {"af_burst"},
         {{"E *t r | a", {55}},
          {"E *t r x | a", {55}},
          {"a *t r a", {60}},
          {"a *t l a", {55}},
          {"a *t | p a", {55}},
          {"a *t p a", {50}},
          {"a *t e", {55}},
          {"a *t j a", {55}},
          {"a *t y", {55}},
          {"a *t u", {50}},
          {"a *t a", {50}},
          {"a *t #", {58}},
          {"a *t", {58}},
          {"a *t d a", {0}},
          {"a *t t a", {0}},
          {"a *t | n a", {0}},
          {"a *t n a", {50}}});
  // F1 at both edges; the aspiration before the pause.
  EXPECT_EQ(on("fren_ph_t", "a *t #", {"f1_start", "f1_end", "ah_release"}), (V{300, 300, 48}));
  EXPECT_EQ(on("fren_ph_t", "a *t a", {"ah_release"}), (V{0}));
  EXPECT_TRUE(ran("dental"));
}

TEST_F(Consonants, PBurstAndRelease) {
  expect("fren_ph_p", {"af_burst", "a1f_burst", "a2f_burst", "ab_burst", "ah_release"},
         {{"a *p m a", {0, 55, 55, 65, 0}},
          {"a *p b a", {0, 55, 55, 65, 0}},
          {"a *p t a", {45, 55, 55, 65, 0}},
          // Across a word boundary the later rows apply: a word-final p
          // after a front vowel or l.
          {"a *p | t a", {60, 55, 55, 65, 0}},
          {"l *p | k a", {60, 55, 55, 65, 0}},
          {"u *p | k a", {60, 55, 55, 65, 0}},
          {"a *p i", {62, 55, 55, 65, 0}},
          {"a *p l a", {58, 55, 55, 65, 0}},
          {"a *p o", {55, 55, 55, 65, 0}},
          {"a *p A", {60, 55, 55, 65, 0}},
          {"a *p #", {60, 55, 55, 65, 45}}});
  // Outside the French of France the bypass and the aspiration are not
  // the p's.
  Voice canada;
  canada.dialect = 1;
  EXPECT_EQ(on("fren_ph_p", "a *p #", {"af_burst", "ab_burst", "ah_release"}, canada), (V{60, 0, 0}));
}

TEST_F(Consonants, BAndDVoicedStops) {
  expect("fren_ph_b", {"f1_start", "f1_end", "af_burst", "ab_burst", "av_release", "ah_release"},
         {{"a *b m a", {200, 200, 0, 60, 0, 0}},
          {"a *b d a", {200, 200, 0, 60, 0, 0}},
          {"a *b t a", {200, 200, 55, 60, 0, 0}},
          {"a~ *b a", {200, 200, 55, 60, 0, 0}},
          {"a *b a~", {200, 200, 60, 60, 0, 0}},
          {"a *b r a", {200, 200, 58, 60, 0, 0}},
          {"a *b l a", {200, 200, 58, 60, 0, 0}},
          {"a *b a", {200, 200, 57, 60, 0, 0}},
          // The pause two phones on: the voiced release and no burst.
          {"a *b l #", {200, 200, 0, 60, 45, 20}}});
  EXPECT_TRUE(ran("stop voicing"));
  // The release lasts half the next segment (80 ms), at most 30.
  EXPECT_EQ(ms_tenth_thousandths("release_end_time"), 210 * 10000);
  expect("fren_ph_d", {"af_burst", "ah_release", "av_release"},
         {{"a *d a", {50, 0, 0}},
          {"a *d^a x #", {50, 58, 0}},
          {"a *d^a a", {50, 58, 0}},
          {"l *d x #", {50, 55, 0}},
          {"a *d x #", {50, 35, 45}}});
}

TEST_F(Consonants, VelarStops) {
  expect("fren_ph_k", {"f1_start", "f1_end", "af_target", "a2f_target", "af_burst", "a2f_burst", "a3f_burst",
                       "a4f_burst", "ah_release"},
         {// A three-consonant cluster: frication, no burst.
          {"a *k s t a", {300, -1, 48, 60, 0, 0, 0, 0, 0}},
          {"a *k i", {300, -1, 0, 0, 50, 0, 65, 0, 0}},
          {"a *k e", {300, -1, 0, 0, 50, 0, 65, 0, 0}},
          {"a *k m a", {300, -1, 0, 0, 45, 65, 0, 0, 0}},
          {"a *k u", {300, -1, 0, 0, 65, 63, 0, 40, 0}},
          {"a *k r a", {300, -1, 0, 0, 65, 65, 0, 0, 0}},
          {"a *k a", {300, -1, 0, 0, 60, 65, 0, 0, 0}},
          {"a *k", {300, -1, 0, 0, 60, 65, 0, 0, 0}},
          {"a *k #", {300, -1, 0, 0, 60, 65, 0, 0, 40}}});
  expect("fren_ph_g", {"f1_start", "f1_end", "af_burst", "a2f_burst", "a4f_burst", "av_release", "ah_release"},
         {{"a *g d a", {200, -1, 0, 0, 0, 0, 0}},
          {"a *g r a", {200, -1, 0, 0, 0, 0, 0}},
          {"a *g u", {200, -1, 55, 65, 40, 0, 0}},
          {"a *g a", {200, -1, 55, 65, 0, 0, 0}},
          {"a *g #", {200, -1, 55, 65, 0, 40, 30}}});
  // Row 1 of g is the French of France's alone.
  Voice canada;
  canada.dialect = 1;
  EXPECT_EQ(on("fren_ph_g", "a *g r a", {"af_burst", "a2f_burst"}, canada), (V{55, 65}));
}

// A stop's closure is silent: no voicing or frication of the segment's
// own, only its burst; the fricatives' frication lies in its range.
TEST_F(Consonants, SilentClosuresAndFricationLevels) {
  EXPECT_EQ(on("fren_ph_p", "a *p a", {"av_target", "af_target", "af_burst"}), (V{0, 0, 60}));
  EXPECT_EQ(on("fren_ph_t", "a *t a", {"av_target", "af_target", "af_burst"}), (V{0, 0, 50}));
  EXPECT_EQ(on("fren_ph_k", "a *k a", {"av_target", "af_target", "af_burst"}), (V{0, 0, 60}));
  for (const auto& [rule, line] : {std::pair{"fren_ph_s", "a *s a"}, {"fren_ph_f", "a *f a"},
                                   {"fren_ph_S", "a *S a"}, {"fren_ph_Z", "a *Z a"}}) {
    const int16_t af = on(rule, line, {"af_target"})[0];
    EXPECT_GE(af, 50) << rule;
    EXPECT_LE(af, 60) << rule;
  }
}

TEST_F(Consonants, ZFricationAndVoicing) {
  expect("fren_ph_z", {"af_target", "av_target"},
         {{"a *z a", {65, 40}},
          {"a *z t a", {65, 0}},
          {"a *z | v a", {67, 40}},
          {"a *z | d a", {65, 40}},
          {"a *z #", {55, 10}},
          {"a *z", {60, 40}}});
  // The voicing rule runs with the point at the midpoint, except before a
  // voiceless phone other than the pause.
  on("fren_ph_z", "a *z a", {});
  EXPECT_TRUE(ran("fricative voicing"));
  EXPECT_EQ(ms_tenth_thousandths("av_point_time"), 140 * 10000);
  on("fren_ph_z", "a *z #", {});
  EXPECT_TRUE(ran("fricative voicing"));
  on("fren_ph_z", "a *z t a", {});
  EXPECT_FALSE(ran("fricative voicing"));
  EXPECT_EQ(ms_tenth_thousandths("av_point_time"), 0);
  // F2 after and before a high front phone (not y), before P14, and after
  // an l of its own syllable, over what the dental loci gave.
  locus_values = {{"f2_start", 1600}, {"f2_end", 1650}};
  expect("fren_ph_z", {"f1_start", "f2_start", "f2_end"},
         {{"i *z i", {300, 1800, 1750}},
          {"y *z y", {300, 1600, 1650}},
          {"o *z a~", {300, 1600, 1500}},
          {"l *z a~", {300, 1000, 1500}},
          {"l . *z o", {300, 1600, 1650}}});
}

TEST_F(Consonants, VVoicingAndFrication) {
  expect("fren_ph_v", {"f1_start", "av_target", "af_target", "ab_target"},
         {{"a *v a", {300, 30, 60, 60}},
          {"a *v m a", {300, 30, 58, 60}},
          {"a *v t", {300, 0, 58, 60}},
          {"a *v . l a", {300, 50, 58, 60}},
          {"a *v l a", {300, 45, 58, 60}},
          {"s *v l a", {300, 45, 65, 60}},
          {"r *v l a", {300, 45, 58, 60}},
          {"s | *v a", {300, 45, 60, 60}},
          {"a *v i", {200, 30, 60, 60}},
          {"a *v I", {300, 30, 60, 60}},
          {"a *v #", {300, 35, 58, 60}}});
  // Before the pause the point is at 40 % and the voicing rule does not
  // run; before a voiceless phone it does not run either.
  on("fren_ph_v", "a *v #", {});
  EXPECT_FALSE(ran("fricative voicing"));
  EXPECT_EQ(ms_tenth_thousandths("av_point_time"), 132 * 10000);
  on("fren_ph_v", "a *v t", {});
  EXPECT_FALSE(ran("fricative voicing"));
  on("fren_ph_v", "a *v a", {});
  EXPECT_TRUE(ran("fricative voicing"));
  EXPECT_EQ(ms_tenth_thousandths("av_point_time"), 140 * 10000);
}

TEST_F(Consonants, FTargets) {
  expect("fren_ph_f", {"f1_start", "af_target", "ab_target", "a1f_target", "a2f_target", "av_target"},
         {{"i *f a", {280, 57, 65, 55, 55, 0}},
          {"# *f e", {280, 57, 65, 55, 55, 0}},
          {"a *f i", {400, 57, 65, 55, 55, 0}},
          {"a *f a", {400, 57, 65, 55, 55, 0}},
          // First in its phrase (the phrase's edge precedes it), last in it.
          {"a ! *f i", {280, 55, 65, 55, 55, 0}},
          {"a *f ! a", {400, 57, 55, 55, 55, 0}},
          {"a *f . d a", {400, 57, 65, 55, 55, 35}},
          {"a | *f . d a", {400, 57, 65, 55, 55, 0}}});
  // F3 rises by 100 at each edge the labial loci left set.
  locus_values = {{"f3_start", 2300}, {"f3_end", -2}};
  EXPECT_EQ(on("fren_ph_f", "a *f a", {"f3_start", "f3_end"}), (V{2400, -2}));
  EXPECT_FALSE(ran("noise"));
  EXPECT_FALSE(ran("fricative voicing"));
}

TEST_F(Consonants, SibilantsAndPalatals) {
  // The dental loci give a fricative a parallel F3 amplitude, which an
  // aspirated s drops.
  locus_values = {{"a3f_target", 50}};
  expect("fren_ph_s", {"f1_start", "f5_end", "af_target", "a3f_target", "ah_release"},
         {{"a *s a", {300, -1, 60, 50, 0}}, {"a *s u", {300, 4500, 60, 50, 0}}, {"a *s^a a", {300, -1, 60, 0, 50}}});
  EXPECT_TRUE(ran("noise"));
  locus_values.clear();
  expect("fren_ph_S", {"af_target", "a3f_target", "a4f_target", "ah_release", "av_target"},
         {{"a *S | a", {54, 60, 65, 0, 0}},
          {"a *S a", {57, 60, 65, 0, 0}},
          // The line's end closes the S's word.
          {"a *S", {54, 60, 65, 0, 0}},
          {"a *S u", {57, 60, 59, 0, 0}},
          {"a *S w a", {57, 60, 59, 0, 0}},
          {"a *S^a u", {57, 60, 59, 48, 0}},
          {"a *S^a a", {57, 60, 65, 50, 0}},
          {"a *S^a", {54, 60, 65, 50, 0}},
          {"a *S . b a", {57, 60, 65, 0, 35}}});
  // The palatal loci run after the amplitudes, then the noise.
  EXPECT_EQ(calls, (std::vector<std::string>{"palatal", "noise"}));
  expect("fren_ph_Z", {"a5f_target", "a4f_target", "a3f_target", "af_target", "av_target"},
         {{"a *Z ! a", {20, 60, 60, 53, 0}},
          {"a *Z a", {0, 65, 60, 56, 0}},
          {"s *Z a", {0, 65, 60, 51, 0}},
          {"*Z a", {0, 65, 60, 51, 0}},
          {"d *Z a", {0, 65, 60, 51, 0}},
          {"a^v *Z a", {0, 65, 60, 56, 40}},
          {"a *Z^v a", {0, 65, 60, 56, 40}},
          {"d^v . *Z a", {0, 65, 60, 51, 40}}});
  // Before a voiceless phone Z runs its voicing rule without a point.
  on("fren_ph_Z", "a *Z t", {});
  EXPECT_TRUE(ran("fricative voicing"));
  EXPECT_EQ(ms_tenth_thousandths("av_point_time"), 0);
}

TEST_F(Consonants, MVoicingFormantsAndZero) {
  expect("fren_ph_m", {"av_target", "nas_av_done"},
         {{"a *m a", {0, 1}},
          {"E *m #", {45, 0}},
          {"E'1 *m #", {48, 0}},
          {"E'1 *m t a", {48, 0}},
          {"E *m z a", {48, 0}},
          {"E'1 *m d #", {48, 0}},
          {"E'1 *m b a", {50, 0}},
          {"t *m a'1", {51, 0}},
          {"t *m a", {50, 0}}});
  // After a low vowel before the pause the voicing is 3 lower, and the
  // release gets av_target - 2 and + 2.
  EXPECT_EQ(on("fren_ph_m", "a *m #", {"av_target", "av_release", "ah_release"}), (V{42, 40, 44}));
  EXPECT_TRUE(ran("nasal voicing"));
  EXPECT_EQ(on("fren_ph_m", "a *m i #", {"f1_start", "f1_end", "av_release", "ah_release"}), (V{250, -1, 45, 45}));
  // F2 at most 1400 at both edges, merged before an obstruent; F3 merged,
  // or 2300 at both edges when the loci left an edge unset.
  locus_values = {{"f2_start", 1500}, {"f2_end", 1300}, {"f3_start", 2300}, {"f3_end", 2500}};
  EXPECT_EQ(on("fren_ph_m", "a *m a", {"f2_start", "f2_end", "f3_start", "f3_end"}), (V{1400, 1300, 2400, -1}));
  EXPECT_EQ(on("fren_ph_m", "a *m t a", {"f2_start", "f2_end"}), (V{1350, -1}));
  EXPECT_EQ(on("fren_ph_m", "n *m a", {"f2_start"}), (V{-2}));
  locus_values = {{"f3_start", 2300}, {"f3_end", -2}};
  EXPECT_EQ(on("fren_ph_m", "a *m a", {"f3_start", "f3_end"}), (V{2300, 2300}));
  // The nasal zero above the pole, the bandwidths from the defaults, and a
  // female voice's pole and tilt.
  EXPECT_EQ(on("fren_ph_m", "a *m x t", {"fnp_target", "fnz_target"}), (V{200, 250}));
  EXPECT_EQ(on("fren_ph_m", "a *m a", {"fnp_target", "fnz_target", "b1_target", "b2_target", "b3_target"}),
            (V{200, 350, 90, 165, 70}));
  Voice female;
  female.tract = 1, female.breath_tl = 8;
  EXPECT_EQ(on("fren_ph_m", "a *m a", {"fnp_target", "fnz_target", "tl_target"}, female), (V{250, 350, 3}));
  female.breath_tl = 5;
  EXPECT_EQ(on("fren_ph_m", "a *m a", {"tl_target"}, female), (V{0}));
}

TEST_F(Consonants, NVoicingAndRelease) {
  expect("fren_ph_n", {"av_target", "nas_av_done", "av_release", "ah_release"},
         {// The pause two phones on: 50 whatever the neighbours, and the
          // final release (45, 45).
          {"a *n x #", {50, 0, 45, 45}},
          {"t *n'1 x #", {50, 0, 45, 45}},
          {"a *n t #", {48, 0, 45, 45}},
          {"a | s *n a", {0, 1, 0, 0}},
          // Unstressed before a consonant: the chain's 0 becomes -2.
          {"a *n t a", {-2, 1, 0, 0}},
          {"a *n'1 t a", {0, 1, 0, 0}},
          {"a *n'1 d a", {43, 0, 0, 0}},
          {"a *n'1 a", {48, 0, 0, 0}},
          // Before the pause after a sonorant: av_target - 2 and - 4.
          {"a *n #", {46, 0, 44, 42}}});
  on("fren_ph_n", "a *n'1 t a", {});
  EXPECT_EQ(calls, (std::vector<std::string>{"dental", "doAV 43"}));
  expect("fren_ph_n", {"b1_target", "b2_target", "b3_target", "fnz_target"},
         {{"i *n y", {63, 110, 70, 350}}, {"o *n u", {72, 110, 60, 350}}, {"a *n a", {72, 220, 60, 350}}});
  Voice female;
  female.tract = 1, female.breath_tl = 4;
  EXPECT_EQ(on("fren_ph_n", "a *n a", {"fnp_target", "fnz_target", "tl_target"}, female), (V{250, 350, 4}));
}

TEST_F(Consonants, PalatalAndVelarNasals) {
  locus_values = {{"f1_start", 300}, {"f2_start", 2000}, {"f2_end", 2100}, {"f3_start", 2800}, {"f3_end", 2800}};
  expect("fren_ph_pal_n", {"f1_start", "f2_start", "f2_end", "f3_start", "f3_end", "tl_target", "av_target"},
         {{"a *nj a", {300, 2000, 2100, 2800, -1, 15, 53}}, {"o *nj a", {300, 1500, 2000, 2800, -1, 15, 53}}});
  // The palatal nasal's bandwidth row 1 with a B3 default of 100: 66.
  expect("fren_ph_pal_n", {"b1_target", "b2_target", "b3_target", "fnz_target"},
         {{"o *nj g o", {54, 220, 66, 450}}, {"a *nj a", {54, 110, 130, 450}}});
  EXPECT_EQ(on("fren_ph_pal_n", "a *nj x #", {"av_release", "ah_release"}), (V{45, 33}));
  Voice female;
  female.tract = 1, female.breath_tl = 8;
  EXPECT_EQ(on("fren_ph_pal_n", "a *nj a", {"fnp_target", "tl_target"}, female), (V{250, 13}));

  locus_values.clear();
  expect("fren_ph_vel_n", {"f1_start", "f1_end", "f5_start", "av_target", "nas_av_done"},
         {{"a *ng #", {250, 300, 4400, 40, 0}},
          {"a *ng'1 #", {250, 300, 4400, 42, 0}},
          {"a *ng t", {250, 300, 4400, 43, 0}},
          {"a *ng a", {250, 300, 4400, 50, 1}},
          {"a *ng'1 g a", {250, 300, 4400, 50, 1}},
          {"t *ng'1 a", {250, 300, 4400, 48, 0}}});
  // B3 follows the B2 default; with a female voice the pole is 250 and
  // the zero 200 + 200 + 100.
  EXPECT_EQ(on("fren_ph_vel_n", "a *ng a", {"b1_target", "b2_target", "b3_target"}), (V{81, 165, 132}));
  EXPECT_EQ(on("fren_ph_vel_n", "a *ng a", {"fnp_target", "fnz_target"}), (V{200, 400}));
  EXPECT_EQ(on("fren_ph_vel_n", "a *ng a", {"fnp_target", "fnz_target"}, female), (V{250, 500}));
  EXPECT_EQ(on("fren_ph_vel_n", "a *ng'1 x #", {"ah_release", "av_release"}), (V{46, 0}));
  EXPECT_TRUE(ran("velar"));
}

TEST_F(Consonants, Lateral) {
  expect("fren_ph_l", {"av_target"},
         {{"a *l a", {52}},
          {"a~ *l a", {52}},
          {"n *l a", {52}},
          {"t *l #", {45}},
          {"t *l x #", {45}},
          {"a *l H", {45}},
          {"r *l a", {45}},
          {"p *l a", {40}},
          {"l *l t", {48}},
          {"a *l l", {48}},
          {"a *l t", {50}}});
  Voice breathy;
  breathy.breath_ah = 30;
  expect("fren_ph_l", {"av_target", "ah_release", "av_release", "b1_target", "b2_target", "b3_target", "b4_target"},
         {{"a *l r a", {48, 31, 55, 80, 150, 100, 200}}, {"a *l | r a", {48, 31, 50, 80, 150, 100, 200}}}, breathy);
}

}  // namespace
}  // namespace consonants_test
