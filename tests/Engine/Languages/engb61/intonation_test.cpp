// The same phrases through the intonation of both English programs: the
// UK program runs US English's bodies, bound against its own globals and
// data (its own value tables among them), and the F0 tracks the two write
// are read back.
//
// Each phrase is three "b a" words laid on a fresh chart of the program
// (phones 100 ms long: a strongly stressed word, a destressed one, and the
// nucleus), and the stage's driver runs on each syllable as the speech
// stage's driver calls it. The voice (midline 100 Hz, range 100 %, no
// declination) gives a window from 10 Hz with a 100 Hz span, so a target
// of level L is 10 + L Hz, never below the 50 Hz floor.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/engb61/engb61_program.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_real.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/engb61/uk_english.h"

namespace {

using Points = std::vector<std::pair<int32_t, int32_t>>;

// A started instance of one program, with the chart and globals reached
// through that program's own manifest.
class Chart {
 public:
  Chart(rvm_lang* lang, const rvm::Manifest& m) : lang_(lang), m_(m), scope_(lang) {
    in_ = rvm_new();
    EXPECT_NE(in_, nullptr);
    EXPECT_EQ(jynwinMainDLL(in_, 1, nullptr), 1);
    EXPECT_EQ(stmarray_new(in_), 0);
    EXPECT_EQ(createStreamArrays(in_, rvm_tracks::kStandardCount), 1);
    last_ = rvm::chart(in_)->start_mark;
    end_ = rvm::chart(in_)->end_mark;
    // The constants the program sets at its start (they are the same in
    // both programs), those the program has.
    const enus61::GlobalConstant* k = enus61::constants();
    for (int i = 0; i < enus61::constant_count(); ++i) {
      const int32_t h = rvm::global_handle(m_, k[i].name);
      if (h == -1) continue;
      if ((static_cast<uint32_t>(h) >> 24) == rvm::kCodeShort)
        rvm::set_short(in_, h, static_cast<int16_t>(k[i].value));
      else
        rvm::set_int(in_, h, k[i].value);
    }
    set("current_language", get("lang_english"));
  }
  ~Chart() {
    pvv_arena_free(cells_);
    rvm_delete(in_);
  }
  Chart(const Chart&) = delete;
  Chart& operator=(const Chart&) = delete;

  int32_t handle(const char* name) {
    const int32_t h = rvm::global_handle(m_, name);
    EXPECT_NE(h, -1) << name;
    return h;
  }
  void set(const char* name, int16_t v) { rvm::set_short(in_, handle(name), v); }
  int16_t get(const char* name) { return rvm::get_short(in_, handle(name)); }
  void set_ptr(const char* name, uint32_t mark) { pvv::store<uint32_t>(rvm::global_value(in_, handle(name)), mark); }
  void set_real(const char* name, rvm::Real v) { rvm::set_int(in_, handle(name), v.word()); }
  int stream(const char* name) { return rvm::stream_number(m_, name); }
  int value(const char* s, const char* field, const char* v) {
    const int n = rvm::value_number(m_, s, field, v);
    EXPECT_GE(n, 0) << s << "." << field << "=" << v;
    return n;
  }
  // Field f of the stream's token data (or of a token variable's record).
  void put(unsigned char* data, const char* s, const char* f, int32_t v) {
    const rvm_stream_decl* d = rvm::stream_decl(stream(s));
    const int n = rvm::field_number(m_, s, f);
    unsigned char* at = data + d->field_offsets[n];
    switch (d->fields[n].type) {
      case rvm::kTypeEnum8: *at = static_cast<unsigned char>(v); break;
      case rvm::kTypeReal: pvv::store<int32_t>(at, v); break;
      default: pvv::store<int16_t>(at, static_cast<int16_t>(v)); break;
    }
  }
  // A voice variable: midline in Hz, range in per cent, and no declination.
  void voice(const char* variable, int32_t hz, int16_t range) {
    auto* record = rvm::var_data(static_cast<unsigned char*>(rvm::global_value(in_, handle(variable))));
    put(record, "klatt", "Midline", rvm::Real(hz).word());
    put(record, "klatt", "Rangeval", range);
    put(record, "klatt", "BDeclnLevel", -9999);
    put(record, "klatt", "BDeclnScale", 0);
    put(record, "klatt", "ADeclnLevel", -9999);
    put(record, "klatt", "ADeclnScale", -9999);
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
  void span(int s, uint32_t from, uint32_t to, int16_t v = 0) {
    EXPECT_EQ(vdef_proj(in_, from, s), 1);
    EXPECT_EQ(vdef_proj(in_, to, s), 1);
    token(s, from, to, v);
  }
  // Appends phones with their default features, each 100 ms long; answers
  // the marks, the first one included.
  std::vector<uint32_t> phones(const std::vector<const char*>& names) {
    const int ph = stream("phone"), ms = stream("Ms");
    const rvm_stream_decl& decl = *rvm::stream_decl(ph);
    std::vector<uint32_t> marks{last_};
    for (const char* n : names) {
      const uint32_t m = pvv::ref(vins_sync(in_, ph, last_, end_));
      const int code = value("phone", "name", n);
      unsigned char* d = rvm::tok_data(token(ph, last_, m, static_cast<int16_t>(code)));
      const auto* features = static_cast<const unsigned char*>(decl.feature_table) + decl.feature_row_size * code;
      for (int i = 0; i < 6; ++i) d[i] = features[i];
      span(ms, last_, m, 100);
      last_ = m;
      marks.push_back(m);
    }
    return marks;
  }

  int32_t run(const char* rule, std::vector<uint32_t> params = {}) {
    std::vector<uint32_t> words{pvv::ref(in_)};
    words.insert(words.end(), params.begin(), params.end());
    for (int i = 0; i < lang_->rule_count; ++i)
      if (std::string(lang_->rules[i].name) == rule)
        return rvm_run_rule(in_, &lang_->rules[i], words.data(), static_cast<int32_t>(words.size()));
    ADD_FAILURE() << lang_->module_name << " has no rule " << rule;
    return pvv::kRuleFailed;
  }
  // insert_f0(position, time %, level %) with its arguments in cells.
  int32_t insert_f0(uint32_t at, int16_t time, int16_t level) {
    unsigned char* c = cells_;
    rvm::set_var_type(c, rvm::kTypePointer);
    rvm::set_var_word(c, static_cast<int32_t>(at));
    rvm::set_var_type(c + 8, rvm::kTypeShort);
    rvm::set_var_short(c + 8, time);
    rvm::set_var_type(c + 16, rvm::kTypeShort);
    rvm::set_var_short(c + 16, level);
    return run("insert_f0", {pvv::ref(c), pvv::ref(c + 8), pvv::ref(c + 16)});
  }
  int32_t get_int(const char* name) { return rvm::get_int(in_, handle(name)); }
  // The phrase laid and its window set, as speak() has them, at syllable k.
  void ready(const char* type, int k) {
    lay(type);
    set_real("f0_base", rvm::Real());
    set_real("f0_wind", rvm::Real(100));
    set_real("base_decl_rate", rvm::Real());
    set_real("wind_decl_rate", rvm::Real());
    set("f0_floor", -1000);
    at(k);
  }
  const std::vector<uint32_t>& syllable(int k) { return sylls_[static_cast<std::size_t>(k)]; }
  // The F0 track's points: time in ms and value in Hz.
  Points f0() {
    Points out;
    int32_t time = 0, value = 0;
    while (arrayStreamNextVal(in_, rvm_tracks::F0, &time, &value) == 1) out.emplace_back(time, value);
    return out;
  }

  // Lays the three words of the phrase, the first strongly stressed, the
  // second destressed, the third the nucleus.
  void lay(const char* type) {
    const int16_t levels[3] = {6, 0, 5}, stress[3] = {1, 0, 1};
    std::vector<uint32_t> starts;
    for (int w = 0; w < 3; ++w) {
      const std::vector<uint32_t> m = phones({"b", "a"});
      span(stream("syllable"), m.front(), m.back(), stress[w]);
      span(stream("word"), m.front(), m.back(), static_cast<int16_t>(w + 1));
      unsigned char* d = rvm::tok_data(rvm::right(in_, m.front(), stream("word")));
      put(d, "word", "stress_level", levels[w]);
      put(d, "word", "brk_priority", 0);
      put(d, "word", "acc_valu", value("word", "acc_valu", "h"));
      put(d, "word", "category", value("word", "category", "noun"));
      sylls_.push_back(m);
      starts.push_back(m.front());
    }
    starts.push_back(last_);
    span(stream("inton_phr"), starts.front(), last_);
    put(rvm::tok_data(rvm::right(in_, starts.front(), stream("inton_phr"))), "inton_phr", "type",
        value("inton_phr", "type", type));
    starts_ = starts;
    set_ptr("phrase_start_ptr", starts.front());
    set_ptr("phrase_end_ptr", last_);
    set_ptr("sent_start_ptr", starts.front());
  }
  // Makes syllable k (word k) the current one.
  void at(int k) {
    const std::vector<uint32_t>& s = sylls_[static_cast<std::size_t>(k)];
    set_ptr("syll_start_ptr", s.front());
    set_ptr("syll_end_ptr", s.back());
    set_real("syll_start_time", rvm::Real(200 * k));
    for (const char* p : {"nuc_start_ptr", "ac_nuc_start_ptr"}) set_ptr(p, s[1]);
    for (const char* p : {"nuc_end_ptr", "ac_nuc_end_ptr"}) set_ptr(p, s[2]);
    if (k > 0) {
      set_ptr("prev_ac_nuc_start_ptr", sylls_[static_cast<std::size_t>(k - 1)][1]);
      set_ptr("prev_ac_nuc_end_ptr", sylls_[static_cast<std::size_t>(k - 1)][2]);
    }
    set_ptr("word_start_ptr", starts_[static_cast<std::size_t>(k)]);
    set_ptr("word_end_ptr", starts_[static_cast<std::size_t>(k + 1)]);
    if (k != 1) set_ptr("last_accent_ptr", s.front());
    const int16_t levels[3] = {6, 0, 5}, stress[3] = {1, 0, 1};
    set("word_stress_level", levels[k]);
    set("phr_initial_word", k == 0 ? 1 : 0);
    set("phr_final_word", k == 2 ? 1 : 0);
    set("word_final_syll", 1);
    set("phr_final_syll", k == 2 ? 1 : 0);
    set("syll_stress", stress[k]);
    set("syll_num_in_phrase", static_cast<int16_t>(k + 1));
    set("syll_num_in_word", 1);
    set("word_nsylls", 1);
  }

  // The phrase through the stage: its class, break and tones, then the
  // driver on each syllable.
  Points speak(const char* type, int16_t phrase_class, int16_t bk, const char* phrase_tone, const char* boundary) {
    lay(type);
    set_real("f0_base", rvm::Real());
    set_real("f0_wind", rvm::Real(100));
    set_real("base_decl_rate", rvm::Real());
    set_real("wind_decl_rate", rvm::Real());
    set("f0_floor", -1000);
    for (const char* v : {"cur_voice", "prev_voice", "next_voice"}) voice(v, 100, 100);
    set("phrase_class", phrase_class);
    set("phr_bk_index", bk);
    set("phr_tone_class", get(phrase_tone));
    set("bound_tone_class", get(boundary));
    for (int k = 0; k < 3; ++k) {
      at(k);
      set("accent_syll_pos", get("pos_at"));
      EXPECT_EQ(run("generate_intonation"), pvv::kRuleSucceeded) << lang_->module_name << " syllable " << k;
    }
    return f0();
  }

 private:
  rvm_lang* lang_;
  const rvm::Manifest& m_;
  rvm::LangScope scope_;
  void* in_ = nullptr;
  uint32_t last_ = 0, end_ = 0;
  std::vector<std::vector<uint32_t>> sylls_;
  std::vector<uint32_t> starts_;
  unsigned char* cells_ = static_cast<unsigned char*>(pvv_arena_calloc(1, 32));
};

struct Phrase {
  const char* what;
  const char* type;
  int16_t phrase_class, bk;
  const char* phrase_tone;
  const char* boundary;
  Points us, uk;  // the targets: (time in ms, Hz)
};

class BothPrograms : public ::testing::TestWithParam<Phrase> {
 protected:
  void SetUp() override { engb61_test::bind_both(); }
  static Points speak(rvm_lang* lang, const rvm::Manifest& m, const Phrase& p) {
    Chart c(lang, m);
    return c.speak(p.type, p.phrase_class, p.bk, p.phrase_tone, p.boundary);
  }
};

// The UK program's bodies are US English's, on the UK program's own
// globals and value tables: the same phrase gives US English's targets but
// where the UK table's row differs. That row is the nuclear H's first
// target (level 60 in UK English, 50 in US English): 10 + 60 Hz at 10 % of
// the nuclear syllable in the UK track, 10 + 50 Hz in the US one.
TEST_P(BothPrograms, GiveTheTargetsOfTheirOwnValueTables) {
  const Phrase& p = GetParam();
  EXPECT_EQ(speak(&rvm_lang_enus61, enus61::manifest(), p), p.us) << p.what;
  EXPECT_EQ(speak(&rvm_lang_engb61, engb61::manifest(), p), p.uk) << p.what;
}

// A statement: the prenuclear H* from the phrase start (5 %, 20 later for
// its stress 6; level 80) to 97 % of its vowel, its trailing target at 97 %
// of the next vowel, the nuclear H, the low phrase and boundary tones of
// break 4 at the floor. A yes/no question: a low nucleus (no UK row of its
// own), the first accent 20 earlier and no trailing target before it, the
// phrase tone at 90 % of the nuclear vowel (level 100) and the boundary at
// 150. A continuation: the nuclear H rising early on the last syllable, and
// the preset phrase tone.
INSTANTIATE_TEST_SUITE_P(
    Phrases, BothPrograms,
    ::testing::Values(Phrase{"a statement", ".", 13, 4, "tone_L", "tone_L",
                             {{25, 90}, {197, 166}, {397, 60}, {410, 60}, {515, 85}, {570, 50}, {599, 50}},
                             {{25, 90}, {197, 166}, {397, 60}, {410, 70}, {515, 85}, {570, 50}, {599, 50}}},
                      Phrase{"a yes/no question", "?", 14, 4, "tone_L", "tone_L",
                             {{3, 90}, {197, 130}, {410, 60}, {520, 50}, {590, 110}, {599, 160}},
                             {{3, 90}, {197, 130}, {410, 60}, {520, 50}, {590, 110}, {599, 160}}},
                      Phrase{"a continuation", ",", 25, 1, "tone_L", "tone_H",
                             {{25, 90}, {197, 166}, {397, 60}, {410, 60}, {510, 110}, {570, 50}, {599, 50}},
                             {{25, 90}, {197, 166}, {397, 60}, {410, 70}, {510, 110}, {570, 50}, {599, 50}}}),
    [](const auto& info) { return std::to_string(info.index); });

// A target not later than the last one is not placed, and insert_f0 still
// succeeds; the UK program counts it (the count starts again at each pass)
// and says it on the error log.
TEST(UkTargets, ATargetNotAfterTheLastIsCountedWhenDropped) {
  engb61_test::bind_both();
  Chart c(&rvm_lang_engb61, engb61::manifest());
  c.ready(".", 2);
  const uint32_t vowel = c.syllable(2)[1];
  EXPECT_EQ(c.insert_f0(vowel, 50, 60), pvv::kRuleSucceeded);
  EXPECT_EQ(c.insert_f0(vowel, 50, 80), pvv::kRuleSucceeded) << "the dropped target reports success";
  EXPECT_EQ(c.insert_f0(vowel, 20, 80), pvv::kRuleSucceeded);
  EXPECT_EQ(c.f0().size(), 1u) << "only the first target is placed";
  EXPECT_EQ(c.get_int("f0_targets_dropped"), 2);
  EXPECT_EQ(c.insert_f0(vowel, 90, 40), pvv::kRuleSucceeded);
  EXPECT_EQ(c.get_int("f0_targets_dropped"), 2) << "a later target is placed, not counted";
}

}  // namespace
