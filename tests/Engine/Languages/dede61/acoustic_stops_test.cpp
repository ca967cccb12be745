// The targets of the German alveolar and labial stops t, d, p and b on
// small phone charts: each chain's first case that holds, the loci by the
// sample rate (the 8000 Hz F4 and F5 of t and d), the cases where a later
// row must not be reached, and the value tables' rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/dede61/dede61_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/dede61/data_tables.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace acoustic_stops_test {
namespace {

// The targets a stop rule may set, with the values the segment's reset
// leaves them (F4 and F5 at the start: the voice's, here 3300 and 3850).
const std::pair<const char*, int16_t> kTargets[] = {
    {"F1_start", -1}, {"F2_start", -1}, {"F3_start", -1}, {"F1_end", -1},     {"F2_end", -1},
    {"F3_end", -1},   {"F4_start", 3300}, {"F5_start", 3850}, {"F5_end", -1}, {"burst_AF", 0},
    {"burst_A2F", 0}, {"burst_A3F", 0}, {"burst_A4F", 0}, {"burst_A5F", 0},   {"burst_AB", 0},
    {"release_AH", 0}, {"release_AF", -1},
};

// A chart written as phones and marks: "|" a word boundary (the chart's
// ends are word edges too), "." a syllable boundary, "!" an
// intonation-phrase boundary; [x] the stop, x+a an
// aspirated phone, x+g one with a glottal onset, x:con or x:vow of that
// class.
class AcousticStopsTargets : public dede61_test::GermanChart {
 protected:
  void lay(const std::string& line) {
    uint32_t stop_end = 0;
    lay_marked(line, [&](std::string t, uint32_t last) {
      const bool current = t.front() == '[';
      if (current) t = t.substr(1, t.size() - 2);
      std::string transition, after, cls;
      if (t.size() > 2 && t[t.size() - 2] == '+') {
        (t.back() == 'a' ? transition : after) = t.back() == 'a' ? "asp" : "glot";
        t.resize(t.size() - 2);
      }
      if (const auto colon = t.find(':', 1);
          colon != std::string::npos && (t.substr(colon + 1) == "con" || t.substr(colon + 1) == "vow")) {
        cls = t.substr(colon + 1);
        t.resize(colon);
      }
      uint32_t next = 0;
      const uint32_t token = add_phone(last, t, cls, after, &next);
      if (next == 0) return next;
      if (!transition.empty()) {
        const rvm_stream_decl& d = streams()[stream("phone")];
        rvm::tok_data(token)[d.field_offsets[rvm::field_number(manifest(), "phone", "transition")]] =
            static_cast<unsigned char>(value("phone", "transition", transition.c_str()));
      }
      // The phone after the stop's end is the one after the stop.
      if (stop_end != 0 && ptr("next_phone_end_ptr") == stop_end) set_ptr("next_phone_end_ptr", next);
      if (current) {
        set_ptr("seg_start_ptr", last);
        set_ptr("seg_end_ptr", next);
        set_ptr("next_phone_end_ptr", next);
        stop_end = next;
      }
      return next;
    });
  }
  void voice(const char* field, int v) {
    rvm::LangScope scope(program_->lang);
    rvm::set_token_variable_field(rvm::global_value(in_, handle("voice_record")),
                                  rvm::field_number(manifest(), "klatt", field), v);
  }
  // The targets after the rule, as "name=value" for each that moved from
  // its reset, in kTargets' order.
  std::string run_stop(const char* rule, const char* chart, int sr, int16_t small_head, int16_t formants) {
    lay(chart);
    voice("sr", sr);
    set_global("small_head_flag", small_head);
    set_global("num_formants", formants);
    for (const auto& [name, reset] : kTargets) set_global(name, reset);
    // The voice bar's rule belongs to the release stage; it has no say in
    // these targets.
    EXPECT_EQ(run_quietly(rule), pvv::kRuleSucceeded) << rule << " " << chart;
    std::string out;
    for (const auto& [name, reset] : kTargets)
      if (global(name) != reset) out += (out.empty() ? "" : " ") + std::string(name) + "=" + std::to_string(global(name));
    return out;
  }
};

// Targets written "name=value ...": the later parts' values over the
// earlier ones', in kTargets' order, without the ones at their reset.
std::string merged(std::initializer_list<const char*> parts) {
  std::vector<std::pair<std::string, int>> got;
  for (const char* part : parts) {
    std::istringstream in(part);
    for (std::string item; in >> item;) {
      const auto eq = item.find('=');
      const std::string name = item.substr(0, eq);
      const int v = std::stoi(item.substr(eq + 1));
      bool found = false;
      for (auto& [n, value] : got)
        if (n == name) value = v, found = true;
      if (!found) got.emplace_back(name, v);
    }
  }
  std::string out;
  for (const auto& [name, reset] : kTargets)
    for (const auto& [n, v] : got)
      if (n == name && v != reset) out += (out.empty() ? "" : " ") + n + "=" + std::to_string(v);
  return out;
}

// The loci of each stop at 22050 Hz.
const char* const kTLoci = "F1_start=300 F2_start=1600 F3_start=2500 F1_end=300 F2_end=1600 F3_end=2500 F4_start=3500 F5_start=4200";
const char* const kDLoci = "F1_start=200 F2_start=1600 F3_start=2600 F1_end=200 F2_end=1600 F3_end=2600 F4_start=4000 F5_start=4300";
// p: with the burst frication that every row of its burst chain but two
// gives.
const char* const kPLoci = "F1_start=300 F2_start=1000 F3_start=2500 F1_end=300 F2_end=1000 F3_end=2500 burst_AF=60";
const char* const kBLoci = "F1_start=200 F2_start=1000 F3_start=2500 F1_end=200 F2_end=1000 F3_end=2500 F5_start=4000";

struct Case {
  const char* chart;
  const char* moved;  // the targets besides the stop's loci
  int16_t small_head = 0, formants = 5;
  int sr = 22050;
};

// Each case's chart against every target that moved from its reset: the
// stop's loci with the case's targets over them.
#define STOP_CASES(rule, loci, ...)                                                                  \
  for (const Case& c : std::initializer_list<Case>{__VA_ARGS__})                                      \
    EXPECT_EQ(run_stop(rule, c.chart, c.sr, c.small_head, c.formants), merged({loci, c.moved})) << c.chart

// The loci by the rate: at 8000 Hz both start F4 at 3500 and F5 at 3700; at
// any other rate t has F5 4200 and d F4 4000 and F5 4300.
TEST_F(AcousticStopsTargets, AlveolarUpperFormantsFollowTheRate) {
  STOP_CASES("ger_ph_t", kTLoci, {"| [t] x |", "F5_start=3700 burst_AF=66 burst_A5F=53", 0, 5, 8000},
             {"| [t] x |", "burst_AF=66 burst_A5F=53", 0, 5, 11025},
             {"| [t] x |", "burst_AF=66 burst_A5F=53", 0, 5, 48000});
  STOP_CASES("ger_ph_d", kDLoci, {"| [d] x |", "F4_start=3500 F5_start=3700 burst_AF=50", 0, 5, 8000},
             {"| [d] x |", "burst_AF=50", 0, 5, 48000});
}

// t's chains, each case the first that holds of its chain: the onset
// (T1-T5), the offset (T6-T12), the burst's frication and spectrum
// (T13-T37) and the release (T38-T42, then the affricate). x, a fricative
// no row names, stands where a neighbour must match no name.
TEST_F(AcousticStopsTargets, TTakesTheFirstCaseOfEachChain) {
  STOP_CASES("ger_ph_t", kTLoci,
             // Onset: a nasal leaves no start target of its own; r; R after O
             // (F3 lower too); R after u; i, I and E (F2 by i, e or j, F3 by
             // i, I or e).
             {"| a n [t] x |", "F1_start=-2 F2_start=-2 F3_start=-2 burst_AF=66 burst_A5F=53"},
             {"| a r [t] x |", "F2_start=1325 burst_AF=66 burst_A5F=53"},
             {"| O R [t] x |", "F2_start=1400 F3_start=2350 burst_AF=66 burst_A5F=53"},
             {"| O [t] x |", "F2_start=1400 burst_AF=66 burst_A5F=53"},
             {"| u R [t] x |", "F2_start=1300 F3_start=2050 burst_AF=66 burst_A5F=53"},
             {"| i [t] x |", "F2_start=1900 F3_start=2700 burst_AF=66 burst_A5F=53"},
             {"| I [t] x |", "F2_start=1800 F3_start=2700 burst_AF=66 burst_A5F=53"},
             {"| E [t] x |", "F2_start=1800 burst_AF=66 burst_A5F=53"},
             // Offset: r and u of its syllable, not across its edge; s then U
             // in one syllable (F5); S; a front vowel; the pause after a tense
             // front vowel and after a lax one.
             {"| a [t] r a |", "F2_end=1300 burst_AF=60 burst_A5F=54"},
             {"| a [t] . r a |", "burst_AF=56 burst_A5F=60"},
             {"| a [t] u |", "F1_end=280 burst_AF=59 burst_A5F=56"},
             {"| a [t] s U |", "F5_end=4300 burst_AF=66 burst_A5F=53 release_AF=0"},
             {"| a [t] s . U |", "burst_AF=66 burst_A5F=53 release_AF=0"},
             {"| a [t] S a |", "F2_end=2300 F3_end=2800 burst_AF=66 burst_A5F=50 release_AH=0 release_AF=0"},
             {"| a [t] i |", "F2_end=1700 F3_end=2700 burst_AF=59 burst_A5F=56"},
             {"| e [t] # |", "F2_start=1900 F3_start=2700 F2_end=1800 F3_end=2700 burst_AF=48 burst_A5F=60"},
             {"| E [t] # |", "F2_start=1800 F2_end=1800 burst_AF=48 burst_A5F=60"},
             // The burst: none at all before t or d; before v, a glottal
             // onset, the pause after R, n in and across the word, m, k, b, X,
             // l, j.
             {"| a [t] d a |", ""},
             {"| a [t] t a |", ""},
             {"| a [t] v a |", "F2_end=1300 burst_AF=64 burst_A3F=45 burst_A5F=50"},
             {"| a [t] | a+g |", "burst_AF=56 burst_A5F=56"},
             {"| a R [t] # |", "burst_AF=53 burst_A5F=60"},
             {"| a [t] n a |", "burst_AF=48 burst_A3F=47 burst_A5F=47"},
             {"| a [t] | n a |", "burst_AF=54 burst_A3F=47 burst_A5F=47"},
             {"| a [t] m a |", "burst_AF=54 burst_A5F=51"},
             {"| a [t] k a |", "burst_AF=70 burst_A2F=50 burst_A5F=40"},
             {"| a [t] b a |", "burst_AF=70 burst_A3F=50"},
             {"| a [t] X a |", "F2_end=1700 F3_end=2700 burst_AF=66 burst_A4F=47"},
             {"| a [t] l a |", "burst_AF=59 burst_A5F=60"},
             {"| a [t] j a |", "F2_end=1700 F3_end=2700 burst_AF=56 burst_A5F=60"},
             // The small head wins over four formants and either ends the
             // spectrum chain; before b the labial row comes first.
             {"| a [t] a |", "burst_AF=59 burst_A3F=54", 1, 4},
             {"| a [t] a |", "burst_AF=59 burst_A4F=52", 0, 4},
             {"| a [t] b a |", "burst_AF=70 burst_A3F=50", 1, 4},
             // An aspirated t's release: r of its syllable, r across the word,
             // the pause after the next phone (by the formants), a consonant
             // there, any other; the affricate silences it, aspirated or not,
             // only with its s or S inside the syllable.
             {"| a [t+a] r a |", "F2_end=1300 burst_AF=60 burst_A5F=54 release_AH=56"},
             {"| a [t+a] | r a |", "burst_AF=56 burst_A5F=60 release_AH=48"},
             {"| a [t+a] a # |", "burst_AF=59 burst_A5F=56 release_AH=48"},
             {"| a [t+a] a # |", "burst_AF=59 burst_A4F=52 release_AH=45", 0, 4},
             {"| a [t+a] a n |", "burst_AF=59 burst_A5F=56 release_AH=51"},
             {"| a [t+a] a a |", "burst_AF=59 burst_A5F=56 release_AH=47"},
             {"| a [t+a] s a |", "burst_AF=66 burst_A5F=53 release_AH=0 release_AF=0"},
             {"| a [t+a] . s a |", "burst_AF=66 burst_A5F=53 release_AH=47"});
}

// d's chains: the onset only inside the word for i, e and the rounded back
// vowels, the offset, the burst with the small head's A3 after every row
// but n's, and the r's aspiration.
TEST_F(AcousticStopsTargets, DTakesTheFirstCaseOfEachChain) {
  STOP_CASES("ger_ph_d", kDLoci,
             {"| a m [d] x |", "F1_start=-2 F2_start=-2 F3_start=-2 burst_AF=50"},
             {"| i [d] x |", "F2_start=1800 F3_start=2700 burst_AF=50"},
             {"| i | [d] x |", "burst_AF=50"},
             {"| e [d] x |", "F2_start=1800 F3_start=2700 burst_AF=50"},
             {"| U [d] x |", "F2_start=1500 burst_AF=50"},
             {"| u | [d] x |", "burst_AF=50"},
             {"| a l [d] x |", "F2_start=1250 burst_AF=50"},
             {"| a X [d] x |", "F2_start=1800 F3_start=3000 burst_AF=50"},
             {"| a [d] j a |", "F2_end=1800 F3_end=2700 burst_AF=50"},
             {"| a [d] i |", "F2_end=1800 F3_end=2700 burst_AF=52"},
             {"| a [d] e |", "F2_end=1700 F3_end=2700 burst_AF=52"},
             {"| a [d] @ |", "F2_end=1700 F3_end=2700 burst_AF=48"},
             {"| a [d] O j |", "F2_end=1400 burst_AF=50"},
             {"| a [d] O |", "burst_AF=50"},
             {"| a [d] o |", "F2_end=1200 burst_AF=50"},
             {"| a [d] Z a |", "F2_end=1800 burst_AF=51"},
             {"| a [d] l a |", "F2_end=1100 burst_AF=50"},
             {"| a [d] l:vow |", "burst_AF=50"},
             {"| a [d] r a |", "F2_end=1400 burst_AF=50 release_AH=54"},
             {"| a [d] . r a |", "burst_AF=50 release_AH=54"},
             {"| a [d] a |", "burst_AF=53"},
             {"| a [d] n a |", "burst_AF=42 burst_A5F=60"},
             {"| a [d] n a |", "burst_AF=42 burst_A5F=60", 1},
             {"| a [d] a |", "burst_AF=53 burst_A3F=55", 1});
}

// p's chains: the onset (a dental nasal takes the coronal row before the
// nasal one), F1 higher at a word's start whatever the onset did, the
// offset, the burst by the edges around it, the release.
TEST_F(AcousticStopsTargets, PTakesTheFirstCaseOfEachChain) {
  STOP_CASES("ger_ph_p", kPLoci,
             // Onset: a low vowel of its syllable, not across its edge; w;
             // O; a lax front vowel; e; a dental nasal on the coronal row, a
             // velar one on the nasal row.
             {"| a [p] x |", "F1_start=500 F2_start=900 burst_AB=54"},
             {"| a . [p] x |", "F2_start=800 burst_AB=54"},
             {"| w [p] x |", "F2_start=600 F3_start=2100 burst_AB=54"},
             {"| O [p] x |", "F2_start=700 burst_AB=54"},
             {"| E [p] x |", "F3_start=2200 burst_AB=54"},
             {"| e [p] x |", "F2_start=1500 burst_AB=54"},
             {"| a n [p] x |", "F2_start=1500 burst_AB=54"},
             {"| a G [p] x |", "F1_start=-2 F2_start=-2 F3_start=-2 burst_AB=54"},
             // A word-initial p ends F1 at 400 whatever its onset did.
             {"| [p] x |", "F1_end=400 burst_AB=54"},
             {"| a n | [p] U |", "F2_start=1500 F1_end=400 F2_end=600 burst_AB=66"},
             {"| [p] a |", "F1_end=400 F2_end=800 burst_AB=64"},
             // Offset and burst by the phone after: A, O, f (the affricate's
             // release without frication only inside the syllable), E:, y, a
             // dental t or s, p and b (no burst), m, r, l.
             {"| x [p] A |", "F2_end=800 burst_AB=54"},
             {"| x [p] O |", "F2_end=700 burst_AB=54"},
             {"| x [p] f a |", "F2_end=900 burst_AB=67 release_AF=0"},
             {"| x [p] . f a |", "F2_end=900 burst_AB=67"},
             {"| x [p] E: |", "F2_end=1500 burst_AB=54"},
             {"| x [p] y |", "F2_end=1300 burst_AB=54"},
             {"| x [p] t a |", "F2_end=1300 burst_AB=60"},
             {"| x [p] s a |", "F2_end=1300 burst_A2F=42"},
             {"| x [p] p a |", "burst_AF=0"},
             {"| x [p] b a |", "burst_AF=0"},
             {"| x [p] m a |", "burst_A2F=44"},
             {"| x [p] r a |", "burst_AB=68"},
             {"| x [p] . r a |", "burst_AB=54"},
             {"| x [p] l a |", "burst_AB=60"},
             // The edges after it: a word's end after a front vowel or l
             // (which a phrase's end after l never passes), a phrase's end.
             {"| e [p] | x |", "F2_start=1500 burst_AB=60"},
             {"| a l [p] | ! x |", "F2_start=1500 burst_AB=60"},
             {"| a [p] | ! x |", "F1_start=500 F2_start=900 burst_AB=64"},
             // An aspirated p's release: before a liquid, the pause after the
             // next phone, any other.
             {"| x [p+a] r a |", "burst_AB=68 release_AH=53"},
             {"| x [p+a] a # |", "F2_end=800 burst_AB=54 release_AH=35"},
             {"| x [p+a] a a |", "F2_end=800 burst_AB=54 release_AH=49"});
}

// b's chains: after any nasal no start target of its own, the onset and
// offset by the phones around it, the burst, the r's aspiration.
TEST_F(AcousticStopsTargets, BTakesTheFirstCaseOfEachChain) {
  STOP_CASES("ger_ph_b", kBLoci,
             {"| a n [b] x |", "F1_start=-2 F2_start=-2 F3_start=-2 burst_AF=56 burst_AB=64"},
             {"| y [b] x |", "F2_start=1500 burst_AF=56 burst_AB=64"},
             {"| i [b] x |", "F2_start=1600 burst_AF=56 burst_AB=64"},
             {"| I [b] x |", "F2_start=1250 burst_AF=56 burst_AB=64"},
             {"| a [b] x |", "F2_start=800 burst_AF=56 burst_AB=64"},
             {"| a r [b] x |", "F2_start=900 burst_AF=56 burst_AB=64"},
             {"| O [b] x |", "F2_start=700 F3_start=2200 burst_AF=56 burst_AB=64"},
             {"| o~ [b] x |", "F2_start=600 F3_start=2100 burst_AF=56 burst_AB=64"},
             {"| x [b] u |", "F2_end=600 burst_AF=56 burst_AB=64"},
             {"| x [b] U |", "F2_end=700 burst_AF=56 burst_AB=64"},
             {"| x [b] E~ |", "F2_end=1300 burst_AF=56 burst_AB=64"},
             {"| x [b] E: |", "F2_end=1500 burst_AF=56 burst_AB=64"},
             {"| x [b] r a |", "F2_end=800 burst_AF=56 burst_AB=64 release_AH=54"},
             {"| x [b] m a |", "burst_AF=30 burst_A2F=64"},
             {"| x [b] p a |", ""},
             {"| x [b] l a |", "burst_AF=50 burst_AB=63"});
}

// The value tables as transcribed: every row a case names.
TEST(AcousticStopsData, TablesHoldTheirRows) {
  dede61_test::expect_table_rows("acoustic/alveolars.data",
                                 {{"ger_t_loci", 2}, {"ger_t_onset", 8}, {"ger_t_offset", 8},
                                  {"ger_t_burst_frication", 12}, {"ger_t_burst_spectrum", 14},
                                  {"ger_t_release", 7}, {"ger_d_loci", 2}, {"ger_d_onset", 6},
                                  {"ger_d_offset", 8}, {"ger_d_burst", 7}, {"ger_d_release", 1}});
  dede61_test::expect_table_rows("acoustic/labials.data",
                                 {{"ger_p_loci", 1}, {"ger_p_onset", 7}, {"ger_p_offset", 8}, {"ger_p_burst", 13},
                                  {"ger_p_release", 4}, {"ger_b_loci", 1}, {"ger_b_onset", 8},
                                  {"ger_b_offset", 5}, {"ger_b_burst", 4}, {"ger_b_release", 1}});
}

}  // namespace
}  // namespace acoustic_stops_test
