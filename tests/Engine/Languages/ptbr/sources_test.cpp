// The Portuguese source rules: a nucleus's voicing at its start and end
// by its vowel, the syllable's place and the voice; a breathy voice's
// tilt and aspiration spent on a consonant or a female voice's vowel; the
// high nasal vowels' tilt and the voice bar of a voiced closure.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/ptbr/ptbr_program.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace sources_test {
namespace {

constexpr int32_t kPortuguese = 0x70000;

// A line of phones on the Portuguese program; the phone in hand opens
// the nucleus (of `nucleus` phones), its syllable and word are the ones
// the line marks, the phrase starts at the line's start. A male voice
// with a mid head and no breathiness, the syllable unstressed and after
// the word's stress, not the phrase's last, of a statement phrase.
class SourceLine : public frfr61_test::PhoneLine {
 protected:
  SourceLine() : PhoneLine(kPortuguese) {}
  void lay(const std::string& line, int nucleus = 1) {
    TearDown();
    SetUp();
    lay_line(line);
    const auto [word_from, word_to] = word_span();
    std::size_t syll_from = word_from, syll_to = word_to;
    for (const auto& [at, kind] : edges_) {
      if (at <= static_cast<std::size_t>(current_) && at > syll_from) syll_from = at;
      if (at > static_cast<std::size_t>(current_) && at < syll_to) syll_to = at;
    }
    set_ptr("cur_phone", marks_[current_]);
    set_ptr("cur_phone_end", marks_[current_ + 1]);
    set_ptr("nuc_start", marks_[current_]);
    set_ptr("nuc_end", marks_[current_ + nucleus]);
    set_ptr("cur_syll", marks_[syll_from]);
    set_ptr("cur_syll_end", marks_[syll_to]);
    set_ptr("word_start_ptr", marks_[word_from]);
    set_ptr("word_end_ptr", marks_[word_to]);
    set_ptr("phr_start", marks_[0]);
    set_global("spos_tonic", 2);
    set_global("c_phrase_final", 1);
    set_global("ptype_statement", 13);
    set_global("phrase_type", 13);
    set_global("phrase_final_syll", 0);
    set_global("syll_stress", 0);
    set_global("syll_stress_pos", 3);
    set_global("word_final_syll", syll_to == word_to ? 1 : 0);
    // The female voice's own reduction needs a high F1: keep it low.
    for (const auto& [f, v] : {std::pair{"f1_left", 300}, {"f1_right", 300}, {"f2_left", 2000}, {"f2_right", 2000}})
      set_global(f, static_cast<int16_t>(v));
    for (const char* g : {"breath_tl", "breath_ah", "voicebar_amp", "ah_target", "af_target", "av_target",
                          "release_ah", "tilt_inserted", "ah_inserted"})
      set_global(g, 0);
    set_global("num_formants", 5);
    voice("sr", 11025);
    voice("vocal_tract", 0);
    voice("hed_size", 40);
    voice("breathi", 50);
  }
  void voice(const char* field, int16_t v) {
    rvm::LangScope scope(program_->lang);
    for (const char* record : {"voice_rec", "cur_voice"})
      rvm::set_token_variable_field(rvm::global_value(in_, handle(record)),
                                    rvm::field_number(manifest(), "klatt", field), v);
  }
  std::string run_rule(const char* rule) {
    EXPECT_EQ(run(rule), 0) << rule;
    EXPECT_FALSE(rvmErrorThrown(in_)) << rule;
    return "";
  }
  std::string values(std::initializer_list<const char*> names) {
    std::string out;
    for (const char* n : names) out += (out.empty() ? "" : " ") + std::to_string(global(n));
    return out;
  }
};

// The start and end voicing of a nucleus: the vowel's base, the fall to
// the end (further after the closing glide), the syllable's place, the
// female voice's limits and the breathy caps.
TEST_F(SourceLine, NucleusVoicingByVowelPlaceAndVoice) {
  const struct {
    const char* what;
    const char* line;
    int nucleus;
    bool phrase_final, female;
    int head, breathi, stress;
    const char* av;
    int stress_pos = 3;  // of an unstressed syllable
  } cases[] = {
      {"statement-final i after t", "p a . t *i !", 1, true, false, 40, 50, 0, "50 45"},
      {"statement-final i after d", "p a . d *i !", 1, true, false, 40, 50, 0, "51 46"},
      {"statement-final a", "p a . t *a !", 1, true, false, 40, 50, 0, "50 45"},
      {"stressed statement-final a keeps", "p a . t *a !", 1, true, false, 40, 50, 1, "53 51"},
      {"word-final u after the stress", "p a . t *u | p a !", 1, false, false, 40, 50, 0, "56 53"},
      {"closing glide before a stop", "p *a w | t a !", 2, false, false, 40, 50, 1, "53 48"},
      {"closing glide before a nasal", "p *a w | m a !", 2, false, false, 40, 50, 1, "55 50"},
      {"one-syllable word inside the phrase", "t a | *e | t a !", 1, false, false, 40, 50, 0, "54 52", 2},
      {"one-syllable word at the phrase's start", "*e | t a !", 1, false, false, 40, 50, 0, "56 54", 2},
      {"female u~ small head", "p a | *u~ p a !", 1, false, true, 20, 50, 1, "56 55"},
      {"female o small head", "p a | *o p a !", 1, false, true, 20, 50, 1, "52 50"},
      {"female u breathi 95", "p a | *u p a !", 1, false, true, 40, 95, 1, "54 54"},
      {"breathi 85", "p a | *u p a !", 1, false, false, 40, 85, 1, "55 55"},
      {"breathi 75", "p a | *u p a !", 1, false, false, 40, 75, 1, "56 55"},
      {"breathi 70", "p a | *u p a !", 1, false, false, 40, 70, 1, "57 55"},
      {"breathi 66", "p a | *u~ p a !", 1, false, false, 40, 66, 1, "58 56"},
      {"breathi 65", "p a | *u~ p a !", 1, false, false, 40, 65, 1, "58 56"},
  };
  for (const auto& c : cases) {
    lay(c.line, c.nucleus);
    set_global("syll_stress", static_cast<int16_t>(c.stress));
    set_global("syll_stress_pos", static_cast<int16_t>(c.stress != 0 ? 2 : c.stress_pos));
    set_global("phrase_final_syll", c.phrase_final ? 1 : 0);
    voice("vocal_tract", c.female ? 1 : 0);
    voice("hed_size", static_cast<int16_t>(c.head));
    voice("breathi", static_cast<int16_t>(c.breathi));
    run_rule("get_por_nuc_AV");
    EXPECT_EQ(values({"nuc_av", "nuc_av_end"}), c.av) << c.what;
  }
}

// An epenthetic vowel: weakest between a voiceless stop and a nasal or
// sibilant, else by its place from the word's stress.
TEST_F(SourceLine, EpentheticVowelVoicing) {
  const struct {
    const char* line;
    int stress_pos;
    const char* av;
  } cases[] = {
      {"p *i n E w !", 1, "45 43"},
      {"k *i n i k u !", 3, "45 43"},
      {"d *i v o !", 3, "50 48"},
      {"d *i v o !", 1, "54 52"},
  };
  for (const auto& c : cases) {
    lay(c.line);
    {
      rvm::LangScope scope(program_->lang);
      const uint8_t epen = static_cast<uint8_t>(value("phone", "diaph_ghost", "epen"));
      ASSERT_EQ(vmark(in_, stream("phone"), rvm::field_number(manifest(), "phone", "diaph_ghost"), marks_[current_],
                      marks_[current_ + 1], &epen),
                1);
    }
    set_global("syll_stress_pos", static_cast<int16_t>(c.stress_pos));
    set_global("word_final_syll", 0);
    run_rule("get_por_nuc_AV");
    EXPECT_EQ(values({"nuc_av", "nuc_av_end"}), c.av) << c.line << " at " << c.stress_pos;
  }
}

// A breathy tilt raises a stop's release aspiration by the vowel after
// it (a is central here: no vowel is both front and low) and lowers a
// voiceless fricative's frication; a voiced fricative takes the tilt as
// its own. At 8000 Hz a female voice's tilt of 7 counts as 8.
TEST_F(SourceLine, BreathyTiltOnReleaseAndFrication) {
  const struct {
    const char* line;
    int sr, tract, tl, release, af, av;
    const char* out;  // release_ah af_target voicebar_amp
  } cases[] = {
      {"*t a", 11025, 0, 7, 45, 0, 0, "48 0 0"},   {"*t e", 11025, 0, 7, 45, 0, 0, "49 0 0"},
      {"*t u", 11025, 0, 7, 45, 0, 0, "45 0 0"},
      {"*t o", 11025, 0, 7, 45, 0, 0, "47 0 0"},   {"*t e", 8000, 1, 7, 45, 0, 0, "49 0 0"},
      {"*t", 11025, 0, 7, 45, 0, 0, "47 0 0"},     {"*s a", 11025, 0, 5, 0, 70, 0, "0 69 0"},
      {"*s a", 11025, 0, 5, 0, 71, 0, "0 69 0"},   {"*s a", 11025, 0, 5, 0, 64, 0, "0 64 0"},
      {"*z a", 11025, 0, 5, 0, 70, 30, "0 70 5"},
  };
  for (const auto& c : cases) {
    lay(c.line);
    voice("sr", static_cast<int16_t>(c.sr));
    voice("vocal_tract", static_cast<int16_t>(c.tract));
    set_global("breath_tl", static_cast<int16_t>(c.tl));
    set_global("release_ah", static_cast<int16_t>(c.release));
    set_global("af_target", static_cast<int16_t>(c.af));
    set_global("av_target", static_cast<int16_t>(c.av));
    run_rule("adjust_AH_AF_for_TLv_w");
    EXPECT_EQ(values({"release_ah", "af_target", "voicebar_amp"}), c.out) << c.line << " sr " << c.sr;
  }
}

// A female voice's vowel: its tilt and aspiration by quality, stress, a
// nasal after it and a statement; both flags always set.
TEST_F(SourceLine, FemaleVowelBreathiness) {
  const struct {
    const char* line;
    int tl, ah;
    const char* out;  // voicebar_amp ah_target tilt_inserted ah_inserted
  } cases[] = {
      // A back vowel with too little breath keeps what it had; the
      // statement takes 4 off the aspiration.
      {"p *u'1 !", 1, 0, "7 5 1 1"},
      // A stressed low vowel before an unstressed nasal of its word.
      {"p *a'1 . m a !", 3, 20, "4 5 1 1"},
      // Unstressed front vowel: tilt and aspiration raised.
      {"p *e . p a !", 2, 12, "4 3 1 1"},
  };
  for (const auto& c : cases) {
    lay(c.line);
    voice("vocal_tract", 1);
    set_global("voicebar_amp", 7);
    set_global("ah_target", 9);
    set_global("breath_tl", static_cast<int16_t>(c.tl));
    set_global("breath_ah", static_cast<int16_t>(c.ah));
    run_rule("modify_breathiness_for_femV");
    EXPECT_EQ(values({"voicebar_amp", "ah_target", "tilt_inserted", "ah_inserted"}), c.out) << c.line;
  }
}

// The high nasal vowels' own tilt; the voice bar of a voiced closure by
// its neighbours, and the fixed one.
TEST_F(SourceLine, NasalTiltAndVoiceBar) {
  lay("p *i~ !");
  run_rule("get_por_nas_tilt_amp");
  EXPECT_EQ(values({"voicebar_amp", "tilt_inserted"}), "10 1");
  lay("p *u~ !");
  set_global("breath_tl", 5);
  run_rule("get_por_nas_tilt_amp");
  EXPECT_EQ(values({"voicebar_amp", "tilt_inserted"}), "14 1");
  lay("p *a~ !");
  run_rule("get_por_nas_tilt_amp");
  EXPECT_EQ(values({"voicebar_amp", "tilt_inserted"}), "0 0");

  const struct {
    const char* line;
    int formants;
    const char* out;  // voicebar_amp av_target
  } bars[] = {
      {"a *b a", 5, "35 20"}, {"a *b a", 3, "35 35"}, {"n *d a", 5, "35 35"}, {"m *b a", 5, "0 0"},
      {"s *b a", 5, "0 0"},   {"t *d a", 5, "0 0"},   {"a *b s", 5, "0 0"},   {"*b a", 5, "0 0"},
  };
  for (const auto& c : bars) {
    lay(c.line);
    set_global("num_formants", static_cast<int16_t>(c.formants));
    run_rule("do_voice_bar");
    EXPECT_EQ(values({"voicebar_amp", "av_target"}), c.out) << c.line;
  }
  lay("s *b s");
  run_rule("do_por_voice_bar");
  EXPECT_EQ(values({"voicebar_amp", "av_target"}), "35 45");
}

// The nasal zero: one point in the middle of a nasal consonant or of a
// consonant after a nasalized glide, else over the segment; the pole
// always over the segment.
TEST_F(SourceLine, NasalZeroPointInTheMiddle) {
  const struct {
    const char* line;
    std::vector<int32_t> zero_times;
  } cases[] = {
      {"a *n a !", {1040}},
      {"e~ Y *s a !", {1040}},
      {"e~ Y *a !", {1000, 1080}},
      {"e *s a !", {1000, 1080}},
  };
  for (const auto& c : cases) {
    lay(c.line);
    rvm::set_int(in_, handle("seg_start"), 1000 * 10000);
    rvm::set_int(in_, handle("seg_end"), 1080 * 10000);
    rvm::set_int(in_, handle("seg_dur"), 80 * 10000);
    set_global("fnp_target", 270);
    set_global("fnz_target", 450);
    ASSERT_EQ(initStreamArrays(in_), 1);
    run_rule("do_FTZ_FTP");
    auto times = [&](int track) {
      std::vector<int32_t> out;
      int32_t t = 0, v = 0;
      while (out.size() < 100 && arrayStreamNextVal(in_, track, &t, &v) == 1) out.push_back(t);
      return out;
    };
    EXPECT_EQ(times(rvm_tracks::FNP), (std::vector<int32_t>{1000, 1080})) << c.line;
    EXPECT_EQ(times(rvm_tracks::FNZ), c.zero_times) << c.line;
  }
}

}  // namespace
}  // namespace sources_test
