// The Finnish acoustic frame and sources: the segment reset with the h the
// next phone carries, the nucleus voicing by vowel and context, the h's
// aspiration, the tilted voice's corrections, a female voice's vowel
// breathiness, the vowel dispatcher's breathiness step and the phoneme
// index, each on a short line of phones.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/fifi/fifi_program.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/common/data_tables.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace fifi_sources_test {
namespace {

// A line of phones on the Finnish program; the phone in hand is the
// segment and opens the nucleus (of `nucleus` phones). A male voice at
// 11025 Hz with no tilt or breathiness, the syllable marked (no level
// correction) and not the phrase's last.
class SourceLine : public frfr61_test::PhoneLine {
 protected:
  SourceLine() : PhoneLine(fifi::kDialect) {}
  void lay(const std::string& line, int nucleus = 1) {
    TearDown();
    SetUp();
    lay_line(line);
    set_ptr("seg_start_ptr", marks_[current_]);
    set_ptr("seg_end_ptr", marks_[current_ + 1]);
    set_ptr("nuc_start", marks_[current_]);
    set_ptr("nuc_end", marks_[current_ + nucleus]);
    for (const char* g : {"TL_voice", "AH_voice", "syll_pos", "level_setting", "AH_release",
                          "AF", "AV", "TL", "AH", "TL_voice_locked", "AH_voice_locked", "TL_done", "AH_done"})
      set_global(g, 0);
    set_global("syll_mark", 1);
    // The female voice's own step lowers nothing while F1 is low.
    for (const char* f : {"F1_onset", "F1_offset"}) set_global(f, 300);
    voice("sr", 11025);
    voice("vocal_tract", 0);
    voice("breathi", 0);
  }
  void voice(const char* field, int16_t v) {
    rvm::LangScope scope(program_->lang);
    rvm::set_token_variable_field(rvm::global_value(in_, handle("voice_rec")),
                                  rvm::field_number(manifest(), "klatt", field), v);
  }
  // A field of phone i (from 0) of the line.
  void put(std::size_t i, const char* field, const char* v) {
    rvm::LangScope scope(program_->lang);
    const uint8_t n = static_cast<uint8_t>(value("phone", field, v));
    ASSERT_EQ(vmark(in_, stream("phone"), rvm::field_number(manifest(), "phone", field), marks_[i], marks_[i + 1], &n),
              1);
  }
  // A 16-bit field of phone i.
  void put_short(std::size_t i, const char* field, int16_t v) {
    rvm::LangScope scope(program_->lang);
    ASSERT_EQ(vmark(in_, stream("phone"), rvm::field_number(manifest(), "phone", field), marks_[i], marks_[i + 1], &v),
              1);
  }
  // The segment's times (ms), and the parameter tracks opened with the
  // program's names of them.
  void times(int start_ms, int dur_ms) {
    rvm::set_int(in_, handle("t_seg_start"), start_ms * 10000);
    rvm::set_int(in_, handle("t_seg_end"), (start_ms + dur_ms) * 10000);
    rvm::set_int(in_, handle("seg_dur"), dur_ms * 10000);
    rvm::set_int(in_, handle("t_prev_end"), start_ms * 10000);
  }
  void open_tracks() {
    if (streamArrayCount(in_) == 0) {
      ASSERT_EQ(createStreamArrays(in_, rvm_tracks::kStandardCount), 1);
    }
    for (const auto& [name, track] : {std::pair{"av_array", rvm_tracks::AV}, {"ah_array", rvm_tracks::AH},
                                      {"tl_array", rvm_tracks::TL}, {"oq_array", rvm_tracks::OQ},
                                      {"di_array", rvm_tracks::DI}, {"af_array", rvm_tracks::AF},
                                      {"a1f_array", rvm_tracks::A1F}, {"a2f_array", rvm_tracks::A2F},
                                      {"a3f_array", rvm_tracks::A3F}, {"a4f_array", rvm_tracks::A4F},
                                      {"a5f_array", rvm_tracks::A5F}, {"ab_array", rvm_tracks::AB}})
      set_global(name, static_cast<int16_t>(track));
  }
  using Points = std::vector<std::pair<int32_t, int32_t>>;
  Points track(int t) {
    Points got;
    int32_t time = 0, value = 0;
    while (arrayStreamNextVal(in_, t, &time, &value) == 1) got.emplace_back(time, value);
    return got;
  }
  // The line's morphs: a root up to phone `at`, a suffix from there.
  void morph_break(std::size_t at) {
    insert("morph", marks_[0], marks_[at], {static_cast<uint8_t>(value("morph", "name", "root"))});
    insert("morph", marks_[at], marks_.back(), {static_cast<uint8_t>(value("morph", "name", "suf"))});
  }
  void phrase_type(const char* type) {
    rvm::LangScope scope(program_->lang);
    const uint8_t n = static_cast<uint8_t>(value("inton_phr", "type", type));
    ASSERT_EQ(vmark(in_, stream("inton_phr"), rvm::field_number(manifest(), "inton_phr", "type"), marks_.front(),
                    marks_.back(), &n),
              1);
  }
  // Runs the rule (a rule it calls that is not built yet names itself on
  // standard error, which is not looked at).
  template <class... P>
  void run_rule(const char* rule, P... params) {
    EXPECT_EQ(run_quietly(rule, params...), 0) << rule;
    EXPECT_FALSE(rvmErrorThrown(in_)) << rule;
  }
  std::string values(std::initializer_list<const char*> names) {
    std::string out;
    for (const char* n : names) out += (out.empty() ? "" : " ") + std::to_string(global(n));
    return out;
  }
};

// The stretch after a segment: the h the next phone carries inside the
// word, and its voicing before a voiced stop and between sonorants of one
// morph; the rest of the reset.
TEST_F(SourceLine, SegmentResetPreparesTheHOfTheNextPhone) {
  const struct {
    const char* what;
    const char* line;
    int h_on;  // the phone that carries the h (-1: none)
    const char* after;
    int morph_at;  // a morph boundary before this phone (0: none)
    const char* release;
  } cases[] = {
      {"word-final phone, next word's voiced stop carries h", "t *a | b a", 2, "h", 2, "0 30"},
      {"word-final phone, next word's vowel carries h", "t *a | a t", 2, "h", 2, "0 0"},
      {"vowel before a sonorant carrying h", "t *a l a", 2, "h", 0, "49 20"},
      {"the same across a morph boundary", "t *a l a", 2, "h", 2, "49 0"},
      {"nasal before a sonorant carrying h", "t *n l a", 2, "h", 0, "52 20"},
      {"a doubled h is prepared but never voiced", "t *a l a", 2, "hh", 0, "49 0"},
      {"voiced stop carrying hh", "t *a b a", 2, "hh", 0, "46 0"},
      {"the last phone of the utterance", "t *a", -1, "", 0, "0 0"},
  };
  for (const auto& c : cases) {
    lay(c.line);
    set_global("syll_mark", 0);
    if (c.h_on >= 0) put(static_cast<std::size_t>(c.h_on), "after", c.after);
    if (c.morph_at > 0) morph_break(static_cast<std::size_t>(c.morph_at));
    set_global("AH_release", 99);
    set_global("AV_release", 99);
    run_rule("set_seg_default_acoustic_vals");
    EXPECT_EQ(values({"AH_release", "AV_release"}), c.release) << c.what;
  }
  // The rest of the reset, from values the segment before left.
  lay("t *a t");
  set_global("F4_default", 3500);
  set_global("B2_default", 90);
  for (const char* g : {"F1_onset", "F4_offset", "AV", "AF", "A6F", "AF_burst", "A2F_burst", "A6F_burst", "AV_done",
                        "AF_done", "OQ"})
    set_global(g, 77);
  run_rule("set_seg_default_acoustic_vals");
  EXPECT_EQ(values({"F1_onset", "F4_onset", "F4_offset", "B2", "FNP", "FNZ", "AV", "AF", "A6F", "AF_burst", "A2F_burst",
                    "A6F_burst", "AV_nuc", "AV_done", "AF_done", "OQ", "AF_trans", "trans_before"}),
            "-1 3500 -1 90 200 200 0 0 0 0 0 0 -1 0 0 -1 -1 -1");
}

// The nucleus's voicing at its start and end: the base by the first
// vowel, the vowel sequences, the fall to the end, the unmarked
// syllable's level and bounds, and the neighbours' corrections of each
// end, the first of each chain that holds.
TEST_F(SourceLine, NucleusVoicingByVowelAndContext) {
  const struct {
    const char* what;
    const char* line;
    int nucleus = 1;
    bool female = false;
    int syll_mark = 1;
    int syll_pos = 0;
    const char* av = "";
  } cases[] = {
      {"front high round", "t *y t", 1, false, 1, 0, "57 55"},
      {"back high round", "t *u t", 1, false, 1, 0, "58 56"},
      {"back high round, female", "a *u a", 1, true, 1, 0, "52 50"},
      {"front high before a back vowel, female", "t *i a", 1, true, 1, 0, "52 50"},
      {"front high before a back vowel", "t *i a", 1, false, 1, 0, "56 54"},
      {"mid round", "t *o t", 1, false, 1, 0, "56 54"},
      {"mid", "t *e t", 1, false, 1, 0, "54 52"},
      {"front low", "t *A t", 1, false, 1, 0, "51 49"},
      {"back low", "t *a t", 1, false, 1, 0, "52 50"},
      {"no vowel", "t *w t", 1, false, 1, 0, "53 51"},
      {"i then an unstressed e", "i *e t", 1, false, 1, 0, "51 49"},
      {"y then an unstressed O", "t *y O", 1, false, 1, 0, "54 52"},
      {"u then an unstressed o", "t *u o", 1, false, 1, 0, "55 53"},
      {"unrounded offglide", "t *a I t", 2, false, 1, 0, "51 48"},
      {"unrounded offglide, phrase-final", "t *a I t", 2, false, 1, 1, "52 47"},
      {"rounded offglide", "t *a U t", 2, false, 1, 0, "52 50"},
      {"unmarked front low", "t *A t", 1, false, 0, 0, "49 47"},
      {"unmarked front low, phrase-final: the end's bound", "t *A t", 1, false, 0, 1, "49 45"},
      {"unmarked back high keeps its level", "t *u t", 1, false, 0, 0, "58 56"},
      {"after v", "v *e t", 1, false, 1, 0, "52 52"},
      {"u after v", "v *u t", 1, false, 1, 0, "55 56"},
      {"between two v: the means with 52 round down", "v *o v", 1, false, 1, 0, "54 53"},
      {"between two v, y", "v *y v", 1, false, 1, 0, "54 53"},
      {"after v but too weak to lower", "v *A t", 1, false, 1, 0, "51 49"},
      {"i after r", "r *i t", 1, false, 1, 0, "52 54"},
      {"y after r is rounded", "r *y t", 1, false, 1, 0, "57 55"},
      {"female i after a nasal", "n *i t", 1, true, 1, 0, "55 54"},
      {"female i after j", "j *i t", 1, true, 1, 0, "54 54"},
      {"female u between consonants", "t *u t", 1, true, 1, 0, "48 50"},
      {"female ie", "t *i e t", 2, true, 1, 0, "54 54"},
      {"final short unstressed i after t before a pause", "t *i #", 1, false, 1, 0, "56 46"},
      {"the same after d", "d *i #", 1, false, 1, 0, "56 54"},
      {"female before a nasal", "a *e n", 1, true, 1, 0, "54 51"},
      {"female closing U before a nasal: the first change of the end only", "a *a U n", 2, true, 1, 0, "52 49"},
      {"female closing U before v", "a *a U v", 2, true, 1, 0, "52 45"},
  };
  for (const auto& c : cases) {
    lay(c.line, c.nucleus);
    voice("vocal_tract", c.female ? 1 : 0);
    set_global("syll_mark", static_cast<int16_t>(c.syll_mark));
    set_global("syll_pos", static_cast<int16_t>(c.syll_pos));
    run_rule("get_nuc_AV");
    EXPECT_EQ(values({"AV_nuc", "AV_nuc_end"}), c.av) << c.what;
  }
}

// The h's aspiration between the phone before it and the phone that
// carries it (the phone in hand): the groups and rows of its neighbours,
// the voice's tilt and breathiness, the syllable, a female voice and the
// floor after a fricative.
TEST_F(SourceLine, HAspirationByNeighboursAndVoice) {
  const struct {
    const char* line;
    int tilt = 0, breath = 0;
    bool female = false;
    int syll_mark = 0;
    int ah = 0;
  } cases[] = {
      {"u *p", 0, 0, false, 0, 52},  {"u *b", 0, 0, false, 0, 55},  {"a *p", 0, 0, false, 0, 46},
      {"a *b", 0, 0, false, 0, 46},  {"y *p", 0, 0, false, 0, 50},  {"i *p", 0, 0, false, 0, 46},
      {"l *p", 0, 0, false, 0, 49},  {"u *m", 0, 0, false, 0, 57},  {"a *n", 0, 0, false, 0, 48},
      {"e *m", 0, 0, false, 0, 51},  {"l *m", 0, 0, false, 0, 54},  {"m *u", 0, 0, false, 0, 55},
      {"m *a", 0, 0, false, 0, 46},  {"m *e", 0, 0, false, 0, 52},  {"a *s", 0, 0, false, 0, 49},
      {"e *s", 0, 0, false, 0, 51},  {"i *s", 0, 0, false, 0, 53},  {"s *a", 0, 0, false, 0, 49},
      {"s *e", 0, 0, false, 0, 51},  {"s *u", 0, 0, false, 0, 53},  {"t *a", 0, 0, false, 0, 43},
      {"t *e", 0, 0, false, 0, 45},  {"t *u", 0, 0, false, 0, 51},  {"t *i", 0, 0, false, 0, 47},
      {"# *a", 0, 0, false, 0, 43},  {"a *j", 0, 0, false, 0, 49},  {"a *l", 0, 0, false, 0, 49},
      {"a *r", 0, 0, false, 0, 49},  {"e *a", 0, 0, false, 0, 33},  {"a *o", 0, 0, false, 0, 41},
      {"e *u", 0, 0, false, 0, 46},  {"e *A", 0, 0, false, 0, 32},  {"a *e", 0, 0, false, 0, 40},
      {"a *w", 0, 0, false, 0, 46},  {"*a", 0, 0, false, 0, 33},
      // The tilt's share truncated on its own; the breathy pull toward 50.
      {"u *p", 7, 0, false, 0, 50},  {"e *a", 7, 0, false, 0, 30},  {"a *w", 7, 0, false, 0, 44},
      {"e *a", 0, 100, false, 0, 46}, {"u *m", 0, 100, false, 0, 51},
      // A marked syllable before a vowel, a female voice, the floor.
      {"t *a", 0, 0, false, 1, 45},  {"t *p", 0, 0, false, 1, 49},  {"i *m", 0, 0, true, 0, 47},
      {"a *p", 0, 0, true, 0, 43},   {"*a", 0, 0, true, 0, 30},     {"s *a", 60, 0, false, 0, 35},
  };
  for (const auto& c : cases) {
    lay(c.line);
    set_global("TL_voice", static_cast<int16_t>(c.tilt));
    voice("breathi", static_cast<int16_t>(c.breath));
    set_global("syll_mark", static_cast<int16_t>(c.syll_mark));
    voice("vocal_tract", c.female ? 1 : 0);
    run_rule("do_h_amps", ptr_cell(0, marks_[current_]));
    EXPECT_EQ(global("AH_release"), c.ah) << c.line << " tilt " << c.tilt << " breath " << c.breath;
  }
}

// A tilted voice's correction: the release aspiration by the phone after
// the segment (more at 8000 Hz for a female voice), a voiceless
// frication by its level, a voiced one's tilt; and a sonorant's tilt part
// of the way to 100.
TEST_F(SourceLine, TiltCorrections) {
  const struct {
    const char* line;
    int rate = 11025;
    bool female = false;
    int af = 0, av = 0;
    const char* after = "";  // AH_release AF TL
  } cases[] = {
      {"t *k A", 11025, false, 0, 0, "32 0 0"},   {"t *k A", 8000, true, 0, 0, "30 0 0"},
      {"t *k A", 8000, false, 0, 0, "32 0 0"},    {"t *k e", 11025, false, 0, 0, "32 0 0"},
      {"t *k y", 11025, false, 0, 0, "32 0 0"},   {"t *k t", 11025, false, 0, 0, "34 0 0"},
      {"t *k #", 11025, false, 0, 0, "34 0 0"},   {"t *k u", 11025, false, 0, 0, "40 0 0"},
      {"t *k o", 11025, false, 0, 0, "36 0 0"},   {"t *k", 11025, false, 0, 0, "36 0 0"},
      {"t *s", 11025, false, 75, 0, "36 71 0"},   {"t *s", 11025, false, 70, 0, "36 67 0"},
      {"t *s", 11025, false, 64, 0, "36 64 0"},   {"t *z", 11025, false, 75, 40, "36 75 12"},
  };
  for (const auto& c : cases) {
    lay(c.line);
    set_global("TL_voice", 12);
    set_global("AH_release", 40);
    set_global("AF", static_cast<int16_t>(c.af));
    set_global("AV", static_cast<int16_t>(c.av));
    voice("sr", static_cast<int16_t>(c.rate));
    voice("vocal_tract", c.female ? 1 : 0);
    run_rule("adjust_AH_AF_for_TLv_w");
    EXPECT_EQ(values({"AH_release", "AF", "TL"}), c.after) << c.line << " at " << c.rate;
  }
  lay("t *l a");
  set_global("TL_voice", 10);
  run_rule("add_tilt", short_cell(0, 20));
  EXPECT_EQ(global("TL"), 28);
}

// A female voice's vowel: its tilt and aspiration from the voice's by the
// vowel, an unstressed vowel's, and less aspiration before a nasal and in
// a statement; both flags set. The vowel dispatcher runs the step only
// for a female voice that is not all breath and whose values are not
// held.
TEST_F(SourceLine, FemaleVowelBreathiness) {
  const struct {
    const char* what;
    const char* line;
    int ah_voice, tl_voice;
    const char* type;
    const char* tl_ah;
  } cases[] = {
      {"front low, stressed, voice values too low", "t *A'1 t", 4, -1, "?", "0 0"},
      {"back, unstressed", "t *u t", 10, 3, "?", "3 16"},
      {"front low, stressed", "t *A'1 t", 20, 2, "?", "3 12"},
      {"front, stressed", "t *e'1 t", 20, 2, "?", "3 15"},
      {"y, stressed, aspiration below the bound", "t *y'1 t", 8, 0, "?", "1 0"},
      {"front low, stressed, before a nasal of its syllable, in a statement", "t *A'1 n", 20, 2, ".", "3 5"},
      {"front low, stressed, before the next syllable's stressed nasal", "t *A'1 . n'1", 20, 2, "?", "3 12"},
      {"front low, stressed, before the next syllable's unstressed nasal", "t *A'1 . n'0", 20, 2, "?", "3 9"},
      {"front low, unstressed, before the next word's stressed nasal", "t *A | n'1", 20, 2, "?", "4 12"},
      {"back, stressed", "t *a'1 t", 20, 2, "?", "1 23"},
  };
  for (const auto& c : cases) {
    lay(c.line);
    phrase_type(c.type);
    set_global("AH_voice", static_cast<int16_t>(c.ah_voice));
    set_global("TL_voice", static_cast<int16_t>(c.tl_voice));
    voice("vocal_tract", 1);
    run_rule("modify_breathiness_for_femV");
    EXPECT_EQ(values({"TL", "AH"}), c.tl_ah) << c.what;
    EXPECT_EQ(values({"TL_done", "AH_done"}), "1 1") << c.what;
  }
  const struct {
    const char* what;
    bool female;
    int breathi, locked;
    int16_t done;
  } voices[] = {
      {"female", true, 50, 0, 1},
      {"female, all breath", true, 100, 0, 0},
      {"female, tilt held", true, 50, 1, 0},
      {"male", false, 50, 0, 0},
  };
  for (const auto& v : voices) {
    lay("t *a t");
    voice("vocal_tract", v.female ? 1 : 0);
    voice("breathi", static_cast<int16_t>(v.breathi));
    set_global("TL_voice_locked", static_cast<int16_t>(v.locked));
    run_rule("nucleus_vals");
    EXPECT_EQ(global("AH_done"), v.done) << v.what;
  }
}

// A range's first phone reaches the engine as an index mark at the range's
// start; the range that ends where the input does adds the end marker.
TEST_F(SourceLine, PhonemeIndexMarksTheRangeAndTheSentenceEnd) {
  using Marks = std::vector<std::pair<int32_t, int32_t>>;
  Marks heard;
  lay("*t a l o");
  registerPhonemeCallback(
      in_, [](int32_t v, int32_t at, void* user) { static_cast<Marks*>(user)->emplace_back(v, at); }, &heard);
  rvm::linkbuf_of(in_)->want_phoneme_indices = 1;
  set_ptr("input_end", marks_[4]);
  run_rule("PhonemeIndex", ptr_cell(0, marks_[0]), ptr_cell(1, marks_[2]));
  EXPECT_EQ(heard, (Marks{{'t', 0}}));
  heard.clear();
  run_rule("PhonemeIndex", ptr_cell(0, marks_[2]), ptr_cell(1, marks_[4]));
  EXPECT_EQ(heard, (Marks{{'l', 0}, {0xA4, 0}}));
}

// An obstruent's sources end where its burst starts, the burst's length
// the phone's duration: a long unaspirated burst is shaped and a short or
// aspirated one held, either with no voicing; a burst of no length is
// dropped, and a fricative that wrote its own noise leaves the burst's
// stretch empty.
TEST_F(SourceLine, ObstruentSourcesEndAtTheBurst) {
  const struct {
    const char* what;
    int duration;
    bool aspirated, fric_done;
    int release;  // where the segment's own values end (ms)
    int16_t burst_af;
    Points av;
  } cases[] = {
      {"long burst", 20, false, false, 170, 60, {{100, 0}, {170, 0}, {170, 0}, {190, 0}}},
      {"short burst", 12, false, false, 178, 60, {{100, 0}, {178, 0}, {178, 0}, {190, 0}}},
      {"aspirated long burst", 25, true, false, 165, 60, {{100, 0}, {165, 0}, {165, 0}, {190, 0}}},
      {"no burst length", 0, false, false, 190, 0, {{100, 0}, {190, 0}}},
      {"own frication", 12, false, true, 178, 60, {{100, 0}, {178, 0}}},
  };
  for (const auto& c : cases) {
    lay("a *t a");
    open_tracks();
    times(100, 90);
    put_short(1, "duration", static_cast<int16_t>(c.duration));
    if (c.aspirated) put(1, "transition", "asp");
    run_rule("set_seg_default_acoustic_vals");
    set_global("OQ_default", 40);
    set_global("AF_burst", 60);
    set_global("AF_done", c.fric_done ? 1 : 0);
    run_rule("do_non_son_amps");
    EXPECT_EQ(global("AF_burst"), c.burst_af) << c.what;
    EXPECT_EQ(track(rvm_tracks::OQ), (Points{{100, 40}, {c.release, 40}})) << c.what;
    EXPECT_EQ(track(rvm_tracks::AV), c.av) << c.what;
  }
}

// A sonorant nucleus's voicing is laid once, from its first segment; a
// voice all breath gets none, but its tilt, aspiration and source.
TEST_F(SourceLine, NucleusSourcesAndAFullyBreathyVoice) {
  for (const int breathi : {50, 100}) {
    lay("t *a t");
    open_tracks();
    times(100, 80);
    run_rule("set_seg_default_acoustic_vals");
    set_global("syll_part", global("NUCLEUS"));
    set_ptr("acous_nuc_start", marks_[1]);
    set_ptr("acous_nuc_end", marks_[2]);
    set_global("AH_voice", 6);
    set_global("TL_voice", 4);
    voice("breathi", static_cast<int16_t>(breathi));
    run_rule("do_son_amps");
    EXPECT_EQ(track(rvm_tracks::AV).empty(), breathi == 100) << breathi;
    EXPECT_FALSE(track(rvm_tracks::AH).empty()) << breathi;
    EXPECT_FALSE(track(rvm_tracks::TL).empty()) << breathi;
    EXPECT_EQ(track(rvm_tracks::OQ), (Points{{100, 0}, {180, 0}})) << breathi;
  }
}

// The value tables hold a row per row of the rules' tables.
TEST(FinnishSourceData, TableRows) {
  rvm::DataStore store;
  std::string error;
  const rvm::EmbeddedFile* f = rvm::find_embedded(fifi_data_files, "sources/sources.data");
  ASSERT_NE(f, nullptr);
  const std::string text = frfr61_test::cp1252(std::string(f->text, f->size));
  ASSERT_TRUE(rvm::parse_data(text.data(), text.size(), &store, &error, fifi::kStreams.manifest, fifi::kStreams.count,
                              f->name))
      << error;
  program_test::expect_table_rows(store, {{"fin_release_voicing", 3},
                                          {"fin_nucleus_voicing", 9},
                                          {"fin_vowel_sequence_voicing", 3},
                                          {"fin_nucleus_start_context", 7},
                                          {"fin_nucleus_end_context", 6},
                                          {"fin_h_aspiration", 29},
                                          {"fin_h_corrections", 5},
                                          {"fin_tilt_release_share", 5},
                                          {"fin_tilt_frication", 2},
                                          {"fin_female_vowel_breathiness", 4},
                                          {"fin_female_vowel_corrections", 4}});
}

}  // namespace
}  // namespace fifi_sources_test
