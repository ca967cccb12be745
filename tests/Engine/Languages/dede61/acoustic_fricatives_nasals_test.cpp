// The German fricative and nasal target rules on small charts: each rule's
// defaults, its start and end rows by the phones around it, its sources
// and voicing, the voice's share (child, female, 8000 Hz, four formants),
// and the value tables' sizes.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/dede61/dede61_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace acoustic_fricatives_nasals_test {
namespace {

// One context: the rule, the chart, the voice (what differs from a male
// voice of five formants at 11025 Hz, written "field=value" for the voice
// record's sr, vocal_tract and hed_size, or a global's name), and the
// values the rule leaves ("name=value"; voicing_stop_time in ms).
struct Case {
  const char* rule;
  const char* chart;
  const char* voice;
  const char* expect;
};

class FricNasalTargets : public dede61_test::GermanChart {
 protected:
  // The per-segment values as the segment reset leaves them, and a male
  // voice of five formants at 11025 Hz with the bandwidths below.
  void reset() {
    for (const char* n : {"F1_start", "F2_start", "F3_start", "F1_end", "F2_end", "F3_end", "F4_end", "F5_end"})
      set_global(n, -1);
    set_global("F4_start", 3300);
    set_global("F5_start", 3850);
    for (const char* n : {"AV_val", "AH_val", "AF_val", "TL_val", "AV_set", "release_AH", "fric_A2F", "fric_A3F",
                          "fric_A4F", "fric_A5F", "fric_AB"})
      set_global(n, 0);
    set_global("FNP_val", 200);
    set_global("FNZ_val", 200);
    set_global("voice_B1", 90);
    set_global("voice_B2", 110);
    set_global("voice_B3", 150);
    set_global("B1_val", 90);
    set_global("B2_val", 110);
    set_global("B3_val", 150);
    set_global("female_voice", 0);
    set_global("small_head_flag", 0);
    set_global("num_formants", 5);
    set_global("breathy_TL", 0);
    voice("sr", 11025);
    voice("vocal_tract", 0);
    voice("hed_size", 50);
    rvm::set_int(in_, handle("seg_start"), 100 * 10000);
    rvm::set_int(in_, handle("seg_dur"), 100 * 10000);
    rvm::set_int(in_, handle("voicing_stop_time"), 0);
  }
  void voice(const char* field, int v) {
    rvm::LangScope scope(program_->lang);
    rvm::set_token_variable_field(rvm::global_value(in_, handle("voice_klatt")),
                                  rvm::field_number(manifest(), "klatt", field), v);
  }
  void set_voice(const std::string& settings) {
    std::istringstream in(settings);
    for (std::string s; in >> s;) {
      const auto eq = s.find('=');
      const std::string name = s.substr(0, eq);
      const int v = std::stoi(s.substr(eq + 1));
      if (name == "sr" || name == "vocal_tract" || name == "hed_size")
        voice(name.c_str(), v);
      else
        set_global(name.c_str(), static_cast<int16_t>(v));
    }
  }

  // Lays the chart from its start: phones by name, the current one in
  // brackets; a phone written with ' has phone.stress 1 (with '' 2), with
  // +h that after mark, with *asp or *tvoic that transition, with :vow or
  // :con that class. Between phones "/" is a syllable boundary, "|" a
  // word boundary (and a syllable's), "||" an intonation-phrase boundary
  // (and a word's). Sets the segment's pointers and the end of the phone
  // after it.
  void lay(const std::string& chart) {
    rvm::LangScope scope(program_->lang);
    initrvm(in_, 0, nullptr);
    const int ph = stream("phone");
    const rvm_stream_decl& decl = streams()[ph];
    const int stress_at = decl.field_offsets[rvm::field_number(manifest(), "phone", "stress")];
    const int transition_at = decl.field_offsets[rvm::field_number(manifest(), "phone", "transition")];
    uint32_t last = rvm::chart(in_)->start_mark;
    int after_current = -1;
    set_ptr("next_phone_end_ptr", 0);
    std::istringstream in(chart);
    for (std::string t; in >> t;) {
      if (t == "/" || t == "|" || t == "||") {
        EXPECT_EQ(vdef_proj(in_, last, stream("syllable")), 1);
        if (t != "/") {
          EXPECT_EQ(vdef_proj(in_, last, stream("word")), 1);
        }
        if (t == "||") {
          EXPECT_EQ(vdef_proj(in_, last, stream("inton_phr")), 1);
        }
        continue;
      }
      const bool current = t.front() == '[';
      if (current) t = t.substr(1, t.size() - 2);
      std::string after, transition, cls;
      if (const auto star = t.find('*'); star != std::string::npos) {
        transition = t.substr(star + 1);
        t.resize(star);
      }
      if (const auto plus = t.find('+'); plus != std::string::npos) {
        after = t.substr(plus + 1);
        t.resize(plus);
      }
      if (const auto colon = t.rfind(':'); t.ends_with(":vow") || t.ends_with(":con")) {
        cls = t.substr(colon + 1);
        t.resize(colon);
      }
      int16_t stress = 0;
      while (t.size() > 1 && t.back() == '\'') {
        ++stress;
        t.pop_back();
      }
      uint32_t next = 0;
      const uint32_t token = add_phone(last, t, cls, after, &next);
      ASSERT_NE(next, 0u) << t;
      if (stress != 0) pvv::store<int16_t>(rvm::tok_data(token) + stress_at, stress);
      if (!transition.empty())
        rvm::tok_data(token)[transition_at] = static_cast<unsigned char>(value("phone", "transition", transition.c_str()));
      if (current) {
        set_ptr("seg_start_ptr", last);
        set_ptr("seg_end_ptr", next);
        after_current = 0;
      } else if (after_current == 0) {
        set_ptr("next_phone_end_ptr", next);
        after_current = 1;
      }
      last = next;
    }
  }

  // The values the rule left, by name.
  void check(const Case& c) {
    reset();
    set_voice(c.voice);
    lay(c.chart);
    // The phrase-edge, voice-bar and release rules the target rules call
    // are other rows of the stage; their failure leaves the targets.
    EXPECT_EQ(run_quietly(c.rule), pvv::kRuleSucceeded) << c.rule << " " << c.chart;
    std::istringstream in(c.expect);
    for (std::string s; in >> s;) {
      const auto eq = s.find('=');
      const std::string name = s.substr(0, eq);
      const int want = std::stoi(s.substr(eq + 1));
      const int got = name == "voicing_stop_time" ? word("voicing_stop_time") / 10000 : global(name.c_str());
      EXPECT_EQ(got, want) << c.rule << " on \"" << c.chart << "\" (" << c.voice << "): " << name;
    }
  }
};

// Each fricative's defaults and rows, with the worked cases of its list.
TEST_F(FricNasalTargets, FricativesByTheirContexts) {
  const Case cases[] = {
      // f: the affricate pf within a syllable, not across one; its starts
      // and ends; an aspirated f's release.
      {"ger_ph_f", "a p [f] a", "", "AF_val=60 fric_AB=60 F1_start=400 F1_end=400 F2_start=1000 F2_end=920 F3_start=2300"},
      {"ger_ph_f", "a p / [f] a", "", "AF_val=58 fric_AB=60"},
      {"ger_ph_f", "i [f] u", "", "F2_start=1450 F3_start=2500 F2_end=820 F3_end=2300"},
      {"ger_ph_f", "l [f] i", "", "F2_start=1200 F2_end=1400 F3_end=2500"},
      {"ger_ph_f", "o [f] oe", "", "F2_start=750 F2_end=1000 F3_end=2100 release_AH=0"},
      {"ger_ph_f", "a [f*asp] a", "", "release_AH=54"},
      // v: voiced to its middle, its own bandwidths; after s within the
      // syllable louder and with other ends.
      {"ger_ph_v", "a [v] a", "",
       "AV_val=30 voicing_stop_time=150 B2_val=95 B3_val=125 AF_val=60 fric_AB=60 F2_end=800 F1_start=300"},
      {"ger_ph_v", "s [v] a", "", "AF_val=65 F2_end=920"},
      {"ger_ph_v", "s [v] O", "", "AF_val=65 F2_end=820"},
      {"ger_ph_v", "s / [v] a", "", "AF_val=60 F2_end=800"},
      {"ger_ph_v", "I [v] i", "", "F2_start=1350 F3_start=2500 F2_end=1500 F3_end=2500"},
      {"ger_ph_v", "u [v] u", "", "F2_start=750 F2_end=750"},
      // s: its level by the edges and neighbours, in the list's order.
      {"ger_ph_s", "a [s] || #", "", "AF_val=62"},
      {"ger_ph_s", "a [s] | a", "", "AF_val=65"},
      {"ger_ph_s", "a t [s] a", "", "AF_val=65 fric_A5F=50"},
      {"ger_ph_s", "a [s] n a", "", "AF_val=50"},
      {"ger_ph_s", "a [s] / n a", "", "AF_val=62"},
      {"ger_ph_s", "# || t [s] a", "", "AF_val=65 fric_A5F=55"},
      // Its defaults by the voice: five formants, four, 8000 Hz, the child.
      {"ger_ph_s", "a [s] a", "",
       "AF_val=62 F1_start=300 F2_start=1500 F2_end=1500 F3_start=2600 F3_end=2600 F4_start=3400 F5_start=4400 "
       "fric_A4F=0 fric_A5F=50"},
      {"ger_ph_s", "a [s] a", "num_formants=4", "F4_start=4700 F5_start=3850 fric_A4F=48"},
      {"ger_ph_s", "a [s] a", "sr=8000 female_voice=1", "F4_start=3800 F5_start=3850"},
      {"ger_ph_s", "a [s] a", "sr=8000", "F4_start=3400"},
      {"ger_ph_s", "a [s] a", "sr=16000 small_head_flag=1",
       "F3_start=3400 F3_end=-1 F4_start=3300 F5_start=3850 fric_A3F=46 fric_A4F=0"},
      {"ger_ph_s", "a [s] a", "sr=8000 small_head_flag=1", "F3_start=3800"},
      // After a tense front vowel of its word; before front and back vowels.
      {"ger_ph_s", "i [s] a", "", "F2_start=1800"},
      {"ger_ph_s", "i | [s] a", "", "F2_start=1500"},
      {"ger_ph_s", "a [s] j", "", "F2_end=1760 F5_end=-1"},
      {"ger_ph_s", "a [s] E", "", "F2_end=1500"},
      {"ger_ph_s", "a [s] U", "", "F5_end=4300"},
      {"ger_ph_s", "a [s*asp] a", "", "release_AH=54"},
      // z: voiced to its middle between vowels; devoiced by a voiceless
      // obstruent after it, a stop of its syllable or a voiceless fricative
      // before it; then the voice bar takes the amplitude (20, or 35 with
      // three formants; tilt 35) unless a fricative stands before it; the
      // child's F3 and its defaults at other voices.
      {"ger_ph_z", "a [z] a", "",
       "AV_val=20 TL_val=35 voicing_stop_time=150 AF_val=66 fric_A4F=50 fric_A5F=50 fric_A3F=0 F3_start=2600 "
       "F4_start=3700 F5_start=4200"},
      {"ger_ph_z", "a [z] a", "num_formants=3", "AV_val=35 TL_val=35"},
      {"ger_ph_z", "f [z] a", "", "AV_val=0 voicing_stop_time=0 TL_val=0"},
      {"ger_ph_z", "v [z] a", "", "AV_val=37 TL_val=0"},
      {"ger_ph_z", "a [z] t", "", "AV_val=20"},
      {"ger_ph_z", "d [z] a", "", "AV_val=20"},
      {"ger_ph_z", "d / [z] a", "", "AV_val=20"},
      {"ger_ph_z", "a [z] a", "sr=16000 small_head_flag=1", "F3_start=2450 F3_end=-1 F4_start=3300 fric_A3F=50"},
      {"ger_ph_z", "a [z] a", "sr=8000 female_voice=1", "F4_start=3800 F5_start=3850"},
      {"ger_ph_z", "a [z] a", "sr=8000", "F4_start=3500"},
      {"ger_ph_z", "a [z] a", "num_formants=4", "F4_start=4700 F5_start=3850"},
      {"ger_ph_z", "u [z] o", "", "F2_start=1210 F2_end=1210"},
      {"ger_ph_z", "a [z] A", "", "F2_end=1390"},
      // S: three start tests each on its own; before t after a syllable
      // edge without A2F; the child's A2F.
      {"ger_ph_S", "a [S] a", "",
       "F1_start=300 F1_end=-1 F2_start=1800 F3_start=2400 F4_start=3600 F4_end=3600 F5_start=4000 AF_val=56 "
       "fric_A2F=56 fric_A3F=62 fric_A4F=62"},
      {"ger_ph_S", "i [S] u", "", "F2_start=2100 F3_start=2600 F2_end=1400 F3_end=2200"},
      {"ger_ph_S", "o [S] o", "", "F2_start=1600 F3_start=2200 F2_end=1600 F3_end=2200"},
      {"ger_ph_S", "t [S] m", "", "F3_start=2600 F4_start=3800 F4_end=3800 F2_end=1500"},
      {"ger_ph_S", "a / [S] t", "", "AF_val=58 fric_A2F=0 fric_A3F=62 fric_A4F=62"},
      {"ger_ph_S", "a [S] a", "small_head_flag=1", "fric_A2F=59"},
      // Z: before the closing pause; voiced after a voicing transition
      // unless a word ends after it; after d of its syllable.
      {"ger_ph_Z", "a [Z] #", "", "AF_val=54 fric_A3F=62 fric_A4F=59"},
      {"ger_ph_Z", "a*tvoic [Z] a", "", "AV_val=40 AF_val=57"},
      {"ger_ph_Z", "a [Z*tvoic] | a", "", "AV_val=0"},
      {"ger_ph_Z", "a [Z] a", "", "AV_val=0"},
      {"ger_ph_Z", "d [Z] a", "", "F2_start=1800 F3_start=2400 F4_start=3800 F1_start=300"},
      // x: its starts (o after S is back only); before a consonant the end
      // holds the start; before the pause.
      {"ger_ph_x", "a [x] t", "", "F2_start=1220 F2_end=1220 AF_val=55 fric_A2F=70 fric_A4F=55"},
      {"ger_ph_x", "n [x] t", "", "F2_start=1350 F2_end=1350"},
      {"ger_ph_x", "t o [x] a", "", "F2_start=620 F2_end=1400"},
      {"ger_ph_x", "S o [x] O", "", "F2_start=900 F2_end=1040"},
      {"ger_ph_x", "R [x] #", "", "F2_start=1400 F2_end=1100 AF_val=52"},
      {"ger_ph_x", "u [x] U", "", "F2_start=750 F2_end=900"},
      // X: after i before a, a's end not in the list; before i; its level
      // and spectrum.
      {"ger_ph_X", "i [X] a", "", "F2_start=2500 F3_start=3100 F2_end=2150 AF_val=62 fric_A2F=48 fric_A3F=56"},
      {"ger_ph_X", "a [X] i", "", "F2_end=2300 F3_end=3100 F4_end=3600 fric_A2F=52 fric_A3F=56"},
      {"ger_ph_X", "t [X] Y", "", "F2_start=2430 F2_end=1500"},
      {"ger_ph_X", "OE [X] #", "", "F2_start=1720 AF_val=57"},
      {"ger_ph_X", "a [X] | f", "", "AF_val=57"},
      {"ger_ph_X", "a [X] | t", "", "AF_val=62"},
      {"ger_ph_X", "i [X] a", "small_head_flag=1", "fric_A2F=55 fric_A3F=56"},
  };
  for (const Case& c : cases) check(c);
}

// Each nasal's defaults, rows and voicing, with the worked cases of its
// list.
TEST_F(FricNasalTargets, NasalsByTheirContexts) {
  const Case cases[] = {
      // m before the pause: F1 200, its level by the sonorant before it
      // (stressed, unstressed, low).
      {"ger_ph_m", "o' [m] #", "", "F1_start=200 AV_val=45 AV_set=0"},
      {"ger_ph_m", "o [m] #", "", "AV_val=43"},
      {"ger_ph_m", "a [m] #", "", "AV_val=40"},
      // Between sonorants the vowels carry its voicing.
      {"ger_ph_m", "a [m] a", "", "AV_set=1 AV_val=0"},
      {"ger_ph_m", "a [m] a+h", "", "AV_set=0 AV_val=50"},
      // Its starts and ends: a back phone sets F2 700 and, for U, u or o,
      // F3 2300; a following back phone sets the F3 start too.
      {"ger_ph_m", "O [m] t", "", "F2_start=700 F3_start=2500 F3_end=-1 AV_val=45"},
      {"ger_ph_m", "u [m] t", "", "F2_start=700 F3_start=2300"},
      {"ger_ph_m", "t [m] u'", "", "F2_end=700 F3_start=2300 F3_end=-1 AV_val=51"},
      {"ger_ph_m", "X [m] r", "", "F2_start=1300 F2_end=850"},
      {"ger_ph_m", "j [m] i", "", "F2_start=1100 F3_start=2300 F2_end=1300"},
      {"ger_ph_m", "o' [m] d #", "", "AV_val=45"},
      {"ger_ph_m", "o' [m] d a", "", "AV_val=50"},
      {"ger_ph_m", "t [m] t'", "", "AV_val=51"},
      // Pole, zero and bandwidths from the voice; a female voice's tilt
      // only from a breathiness of 6.
      {"ger_ph_m", "t [m] t", "voice_B2=91", "FNP_val=200 FNZ_val=350 B2_val=136 B3_val=105 TL_val=0"},
      {"ger_ph_m", "t [m] t", "vocal_tract=1 breathy_TL=4", "FNP_val=250 FNZ_val=450 TL_val=0"},
      {"ger_ph_m", "t [m] t", "vocal_tract=1 breathy_TL=8", "TL_val=3"},
      // n after i inside its word and across a word edge; its F3 merged.
      {"ger_ph_n", "i [n] a", "", "F2_start=1600 F3_start=2650 F3_end=-1 F4_start=3000 AV_set=1"},
      {"ger_ph_n", "i | [n] a", "", "F2_start=1700 F3_start=2550 F4_start=3350"},
      {"ger_ph_n", "a [n] a", "",
       "F1_start=200 F1_end=200 F2_start=1600 F2_end=1600 F3_start=2500 F3_end=-1 F5_start=3800"},
      {"ger_ph_n", "a [n] i", "", "F2_end=1850 F3_start=2650 F4_start=3400"},
      {"ger_ph_n", "a [n] O j", "", "F2_end=1400"},
      {"ger_ph_n", "a [n] O t", "", "F2_end=1500"},
      {"ger_ph_n", "a [n] b", "", "F2_end=1200"},
      // Its voicing: before the pause, before a voiceless phone (less 2
      // when unstressed before a consonant), before a voiced stop and a
      // sonorant.
      {"ger_ph_n", "a [n] #", "", "AV_val=40"},
      {"ger_ph_n", "a [n'] #", "", "AV_val=42"},
      {"ger_ph_n", "a [n'] t", "", "AV_val=45"},
      {"ger_ph_n", "a [n] t", "", "AV_val=43"},
      {"ger_ph_n", "a [n'] d a", "", "AV_set=1 AV_val=0"},
      {"ger_ph_n", "a [n'] d a+h", "", "AV_set=0 AV_val=48"},
      {"ger_ph_n", "t [n] t", "voice_B2=91", "FNZ_val=350 B2_val=182 B3_val=72"},
      {"ger_ph_n", "t [n] t", "vocal_tract=1 breathy_TL=4", "FNP_val=250 FNZ_val=450 TL_val=4"},
      // G: before the pause after a sonorant or not; a pause after next
      // gives the release aspiration.
      {"ger_ph_G", "a [G] #", "", "AV_val=42 release_AH=0"},
      {"ger_ph_G", "t [G] #", "", "AV_val=43"},
      {"ger_ph_G", "a [G] t #", "", "AV_val=42 release_AH=38"},
      {"ger_ph_G", "t [G] t", "", "AV_val=45"},
      {"ger_ph_G", "a [G] a", "", "AV_set=1 AV_val=0"},
      {"ger_ph_G", "t [G] R", "", "AV_val=49"},
      {"ger_ph_G", "a [G] @", "",
       "F1_start=300 F2_start=2100 F3_start=2600 F4_start=3400 F5_start=3800 F2_end=1900 F3_end=2300"},
      {"ger_ph_G", "R:vow [G] E:", "", "F2_start=1600 F3_start=2100 F2_end=2100 F3_end=2500"},
      {"ger_ph_G", "O [G] a", "", "F2_start=800 F3_start=2100 F2_end=1600"},
      {"ger_ph_G", "t [G] t", "voice_B2=91", "B1_val=81 B2_val=136 B3_val=109 FNZ_val=400 FNP_val=200 TL_val=0"},
      {"ger_ph_G", "t [G] t", "vocal_tract=1 breathy_TL=4", "FNP_val=250 FNZ_val=500 TL_val=4"},
  };
  for (const Case& c : cases) check(c);
}

// The value tables hold a row per case of the lists.
TEST(FricNasalTargetData, TheValueTablesHoldEveryCase) {
  rvm::DataStore store;
  for (const char* name : {"acoustic/fricatives.data", "acoustic/nasals.data"}) {
    std::string error;
    const rvm::EmbeddedFile* f = rvm::find_embedded(dede61_data_files, name);
    ASSERT_NE(f, nullptr) << name;
    ASSERT_TRUE(rvm::parse_data(f->text, f->size, &store, &error, dede61::kManifestStreams, dede61::kStreamCount, f->name))
        << error;
  }
  const std::map<std::string, std::size_t> rows = {
      {"fricative_targets", 81}, {"fricative_sources", 33}, {"fricative_voicing_stop", 2},
      {"nasal_targets", 36},     {"nasal_voicing", 18},     {"nasal_values", 3},
  };
  for (const auto& [table, n] : rows) {
    const rvm::DataValueTable* found = nullptr;
    for (const rvm::DataValueTable& v : store.value_tables)
      if (v.name == table) found = &v;
    ASSERT_NE(found, nullptr) << table;
    EXPECT_EQ(found->rows.size(), n) << table;
  }
}

}  // namespace
}  // namespace acoustic_fricatives_nasals_test
