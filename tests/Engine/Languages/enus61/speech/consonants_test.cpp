// Consonant durations: the rule of each stop, liquid and glide by its
// context, the h, and the dispatch that times an onset or coda and its
// release bursts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/Engine/Languages/enus61/speech/speech_fixture.h"

namespace {

using namespace speech_test;
using Consonants = SpeechChart;

// The chart and state around one consonant. Cases fill it by position, so a new field belongs at
// the end, or the rows below shift. Mark i stands before phone i and mark i + 1 after it: in {"a",
// "p", "t", "a"} with c = 1, the p lies between marks 1 and 2, and a syllable boundary at 2 closes
// its syllable.
struct Context {
  std::vector<std::string> phones;
  int c;                          // the consonant's index
  std::vector<int> words = {};    // marks that are word boundaries
  std::vector<int> sylls = {};    // marks that are syllable boundaries
  std::vector<int16_t> stress = {};  // phone.stress of each phone (0 when not given)
  // Without other values the consonant stands in a stressed syllable of a stressed word; a
  // word_stress of -1 makes the word a reduced one.
  int16_t word_stress = 1, syll_stress = 1;
  // Set apart from syll_stress because the rules read separate variables; a case that means an
  // unstressed syllable often gives both, as in "1, 0, true".
  bool unstressed = false;
  // With -1 the pointer is not set, so the consonant does not count as standing at the block
  // start.
  int block_start = -1;           // the mark block_start_ptr holds
  std::vector<int> phrases = {};  // marks that are phrase boundaries
};

// One row of a duration table: the rule to run, its context, and the duration and burst it must
// leave behind. The text in what labels a failure.
struct Case {
  const char* what;
  const char* rule;
  Context at;
  // A double because scaled rows can end in a fraction of a millisecond, such as 52.8.
  double ms;
  int burst;  // -1: not looked at
};

class ConsonantRules : public SpeechChart {
 protected:
  // Lays the context on a new chart, sets the pointers and variables a duration rule reads, runs
  // the rule, then compares cons_dur and, where asked, burst_dur.
  void check(const Case& c) {
    fresh();
    const Context& x = c.at;
    // One mark more than there are phones, the last being the end of the final phone.
    const std::vector<uint32_t> m = phones(x.phones);
    auto at = [&](int i) { return m[static_cast<std::size_t>(i)]; };
    // The list may be shorter than the phones; those past its end, and those given 0, keep the
    // stress phones() gave them.
    for (std::size_t i = 0; i < x.stress.size(); ++i)
      if (x.stress[i] != 0) pvv::store<int16_t>(phone_at(m[i]), 6, x.stress[i]);
    // These projections make a boundary on the stream without laying a token across it.
    for (int w : x.words) EXPECT_EQ(vdef_proj(in_, at(w), kWord), 1);
    for (int s : x.sylls) EXPECT_EQ(vdef_proj(in_, at(s), kSyll), 1);
    for (int p : x.phrases) EXPECT_EQ(vdef_proj(in_, at(p), kPhrase), 1);
    // Exactly two word marks are taken as the start and end of one word, which then gets a token
    // and both word pointers. "d of a reduced 'and'" uses this with {0, 3}; a single mark stays a
    // bare boundary.
    if (x.words.size() == 2) {
      span(kWord, at(x.words[0]), at(x.words[1]));
      set_ptr("word_start_ptr", at(x.words[0]));
      set_ptr("word_end_ptr", at(x.words[1]));
    }
    if (x.block_start >= 0) set_ptr("block_start_ptr", at(x.block_start));
    // The consonant is handed to the rule through these two pointers, not as arguments.
    set_ptr("phone_start_ptr", at(x.c));
    set_ptr("phone_end_ptr", at(x.c + 1));
    set("word_stress", x.word_stress);
    set("syll_stress", x.syll_stress);
    set("unstressed_syll", x.unstressed ? 1 : 0);
    set("burst_dur", 0);
    // burst_dur was set to 0 just before, so an expected burst of 0 also holds for a row that
    // never writes it.
    EXPECT_EQ(run(c.rule), 0) << c.what;
    // Durations are compared as raw fixed-point words with 10000 units to the millisecond, so
    // fractions count: 52.8 ms is 528000. Rounding keeps the inexact double from losing a unit.
    EXPECT_EQ(real("cons_dur").word(), static_cast<int32_t>(std::llround(c.ms * 10000))) << c.what << ": " << real("cons_dur").to_int();
    if (c.burst >= 0) { EXPECT_EQ(get("burst_dur"), c.burst) << c.what; }
  }
};

// The rules for stops, the glottal stop, the flap, l, r, w and y, each run alone. Where several
// rows of a rule could match, the expected numbers show which one comes first, so reordering rows
// in a rule can fail cases whose own row was not touched.
TEST_F(ConsonantRules, EachStopLiquidAndGlideIsTimedByTheFirstRowThatHolds) {
  // Many neighbours differ in one input. "l after l" gives 40 ms, and 35 with a syllable boundary
  // added at mark 2; the d of "and" gives 15 ms with word stress -1 and 25 with 1. The burst is
  // decided apart from the duration: b before p keeps the 90 ms of a b after a stressed vowel, but
  // its burst falls from 5 to 3.
  const Case cases[] = {
      {"p at the block start", "eng_ph_p_dur", {{"p", "a"}, 0, {}, {}, {}, 1, 1, false, 0}, 5, 5},
      {"p at the block start, reduced word", "eng_ph_p_dur", {{"p", "a"}, 0, {}, {}, {}, -1, 1, false, 0}, 5, 0},
      {"p in a reduced word", "eng_ph_p_dur", {{"a", "p", "a"}, 1, {}, {}, {}, -1}, 50, 0},
      {"p before the pause", "eng_ph_p_dur", {{"a", "p", "#"}, 1}, 115, 5},
      {"p closing its syllable after a vowel", "eng_ph_p_dur", {{"a", "p", "t", "a"}, 1, {}, {2}}, 80, 5},
      {"p before b: the short burst", "eng_ph_p_dur", {{"s", "p", "b"}, 1}, 70, 3},
      {"p s at the phrase end", "eng_ph_p_dur", {{"a", "p", "s", "#"}, 1}, 120, 5},
      {"t before t: no burst", "eng_ph_t_dur", {{"a", "t", "t", "a"}, 1}, 30, 0},
      {"t before d keeps its row, no burst", "eng_ph_t_dur", {{"a", "t", "d", "a"}, 1}, 60, 0},
      {"t after n", "eng_ph_t_dur", {{"a", "n", "t", "a"}, 2}, 25, 10},
      {"t ending an unstressed word", "eng_ph_t_dur", {{"a", "t", "b", "a"}, 1, {2}, {2}, {}, 1, 0, true}, 70, 5},
      {"t after s before a voiceless stop", "eng_ph_t_dur", {{"s", "t", "p"}, 1}, 30, 5},
      {"t before r in its syllable", "eng_ph_t_dur", {{"a", "t", "r", "a"}, 1}, 60, 15},
      {"t before a nasal", "eng_ph_t_dur", {{"a", "t", "m", "a"}, 1}, 75, 10},
      {"k after G", "eng_ph_k_dur", {{"a", "G", "k", "a"}, 2}, 30, 15},
      {"k in an unstressed syllable before the pause", "eng_ph_k_dur", {{"a", "k", "#"}, 1, {}, {}, {}, 1, 0, true}, 70, 10},
      {"k before a fricative at a word's end", "eng_ph_k_dur", {{"a", "k", "s", "a"}, 1, {2}}, 100, 10},
      {"k before s and the pause", "eng_ph_k_dur", {{"a", "k", "s", "#"}, 1}, 75, 10},
      {"k before a stressed vowel", "eng_ph_k_dur", {{"k", "a"}, 0, {}, {}, {0, 1}}, 80, 15},
      {"b in a default-stress syllable", "eng_ph_b_dur", {{"m", "b", "a"}, 1, {}, {}, {}, 1, 2}, 65, 5},
      {"b after m", "eng_ph_b_dur", {{"m", "b", "a"}, 1}, 45, 5},
      {"b after an unstressed vowel", "eng_ph_b_dur", {{"a", "b", "a"}, 1}, 60, 5},
      {"b after a stressed vowel", "eng_ph_b_dur", {{"a", "b", "a"}, 1, {}, {}, {1, 0, 0}}, 90, 5},
      {"b before p: the short burst", "eng_ph_b_dur", {{"a", "b", "p"}, 1, {}, {}, {1, 0, 0}}, 90, 3},
      {"d of a reduced 'and'", "eng_ph_d_dur", {{"A", "n", "d"}, 2, {0, 3}, {}, {}, -1}, 15, 10},
      {"d after n otherwise", "eng_ph_d_dur", {{"A", "n", "d"}, 2, {0, 3}, {}, {}, 1}, 25, 10},
      {"d after l", "eng_ph_d_dur", {{"a", "l", "d", "a"}, 2}, 40, 10},
      {"d after z before g: the long burst", "eng_ph_d_dur", {{"a", "z", "d", "g", "a"}, 2}, 70, 15},
      {"g after n", "eng_ph_g_dur", {{"a", "n", "g", "a"}, 2}, 25, 15},
      {"g before a stressed high tense vowel", "eng_ph_g_dur", {{"g", "i"}, 0, {}, {}, {0, 1}}, 70, 25},
      {"g before k", "eng_ph_g_dur", {{"a", "g", "k", "a"}, 1}, 60, 3},
      {"the glottal stop", "eng_ph_glot_dur", {{"a", "?", "a"}, 1, {}, {}, {}, 0}, 90, -1},
      {"the glottal stop before a word's glide", "eng_ph_glot_dur", {{"a", "?", "w", "a"}, 1, {2}, {}, {}, -1}, 1, -1},
      {"the glottal stop in a reduced word", "eng_ph_glot_dur", {{"a", "?", "a"}, 1, {}, {}, {}, -1}, 60, -1},
      {"the flap", "eng_ph_F_dur", {{"a", "F", "a"}, 1}, 20, 5},
      {"l at the block start after a word boundary", "eng_ph_l_dur", {{"l", "a"}, 0, {0}, {}, {}, 1, 1, false, 0}, 50, -1},
      {"l after a vowel across a word boundary", "eng_ph_l_dur", {{"a", "l", "a"}, 1, {1}}, 80, -1},
      {"l after l across a word and syllable boundary", "eng_ph_l_dur", {{"a", "l", "l", "a"}, 2, {2}, {2}}, 35, -1},
      {"l after l", "eng_ph_l_dur", {{"a", "l", "l", "a"}, 2, {2}}, 40, -1},
      {"l after p in its word", "eng_ph_l_dur", {{"p", "l", "a"}, 1}, 20, -1},
      {"r after m", "eng_ph_r_dur", {{"m", "r", "a"}, 1, {}, {}, {}, 1, 1, true}, 30, -1},
      {"r after t in its word", "eng_ph_r_dur", {{"t", "r", "a"}, 1}, 10, -1},
      {"r after a vowel, stressed", "eng_ph_r_dur", {{"a", "r", "a"}, 1}, 50, -1},
      {"r after a vowel, unstressed", "eng_ph_r_dur", {{"a", "r", "a"}, 1, {}, {}, {}, 1, 0, true}, 40, -1},
      {"w after t in its syllable", "eng_ph_w_dur", {{"t", "w", "a"}, 1}, 20, -1},
      {"w after s", "eng_ph_w_dur", {{"s", "w", "a"}, 1}, 25, -1},
      {"w in an unstressed syllable", "eng_ph_w_dur", {{"a", "w", "a"}, 1, {}, {}, {}, 0, 0, true}, 20, -1},
      {"w in a reduced word after a vowel", "eng_ph_w_dur", {{"a", "w", "a"}, 1, {1}, {}, {}, -1}, 40, -1},
      {"w in a reduced word otherwise", "eng_ph_w_dur", {{"a", "w", "a"}, 1, {}, {}, {}, -1}, 25, -1},
      {"y in a reduced word", "eng_ph_y_dur", {{"k", "y", "u"}, 1, {}, {}, {}, -1}, 25, -1},
      {"y after k in its syllable", "eng_ph_y_dur", {{"k", "y", "u"}, 1}, 10, -1},
      {"y before u", "eng_ph_y_dur", {{"a", "y", "u"}, 1}, 20, -1},
  };
  // check() starts from a fresh chart, so the order of the rows does not matter.
  for (const Case& c : cases) check(c);
}

// The same check for fricatives and nasals. Most rows give -1 for the burst; T is the exception,
// with 10 in a reduced word and 20 otherwise.
TEST_F(ConsonantRules, EachFricativeAndNasalIsTimedByTheFirstRowThatHolds) {
  // The S rows show a scaling applied after the row is chosen: a fricative before S multiplies by
  // 0.66, so 150 becomes 99 and the reduced word's 80 becomes 52.8, while after a vowel 150
  // stands. For a final f the phone before it decides: 110 after a vowel, 80 after v, 60 after s.
  const Case cases[] = {
      {"D at the block start", "eng_ph_D_dur", {{"D", "a"}, 0, {}, {}, {}, 1, 1, false, 0}, 15, -1},
      {"D ending an unstressed word", "eng_ph_D_dur", {{"a", "D", "a"}, 1, {2}, {}, {}, 1, 0, true}, 25, -1},
      {"D ending a stressed word", "eng_ph_D_dur", {{"a", "D", "a"}, 1, {2}}, 70, -1},
      {"D before the pause, stressed", "eng_ph_D_dur", {{"a", "D", "#"}, 1}, 120, -1},
      {"z first, before the pause", "eng_ph_z_dur", {{"z", "#"}, 0}, 110, -1},
      {"z in a reduced word", "eng_ph_z_dur", {{"a", "z", "a"}, 1, {}, {}, {}, -1}, 55, -1},
      {"z starting a word", "eng_ph_z_dur", {{"z", "a"}, 0, {0}}, 130, -1},
      {"f first in an unstressed syllable", "eng_ph_f_dur", {{"f", "a"}, 0, {}, {}, {}, 1, 0, true}, 100, -1},
      {"f last, after a fricative", "eng_ph_f_dur", {{"v", "f"}, 1}, 80, -1},
      {"f last", "eng_ph_f_dur", {{"a", "f"}, 1}, 110, -1},
      {"f last, after s", "eng_ph_f_dur", {{"s", "f"}, 1}, 60, -1},
      {"Z before a vowel", "eng_ph_Z_dur", {{"a", "Z", "a"}, 1}, 80, -1},
      {"Z before the pause", "eng_ph_Z_dur", {{"a", "Z", "#"}, 1}, 100, -1},
      {"Z after d", "eng_ph_Z_dur", {{"d", "Z", "a"}, 1}, 50, -1},
      {"S after a fricative: 150 becomes 99", "eng_ph_S_dur", {{"f", "S", "a"}, 1}, 99, -1},
      {"S after a fricative: 80 becomes 52.8", "eng_ph_S_dur", {{"f", "S", "a"}, 1, {}, {}, {}, -1}, 52.8, -1},
      {"S after a vowel keeps its row", "eng_ph_S_dur", {{"a", "S", "a"}, 1}, 150, -1},
      {"T in a reduced word", "eng_ph_T_dur", {{"a", "T", "a"}, 1, {}, {}, {}, -1}, 70, 10},
      {"T otherwise", "eng_ph_T_dur", {{"a", "T", "a"}, 1}, 90, 20},
      {"v unstressed before a vowel", "eng_ph_v_dur", {{"a", "v", "a"}, 1, {}, {}, {}, 1, 0, true}, 50, -1},
      {"s in a reduced word before s", "eng_ph_s_dur", {{"a", "s", "s"}, 1, {}, {}, {}, -1}, 60, -1},
      {"s in a reduced word", "eng_ph_s_dur", {{"t", "s", "a"}, 1, {}, {}, {}, -1}, 80, -1},
      {"n before n", "eng_ph_n_dur", {{"a", "n", "n", "a"}, 1}, 40, -1},
      {"n of a reduced word at a phrase start", "eng_ph_n_dur", {{"n", "a"}, 0, {}, {}, {}, -1, 1, false, -1, {0}}, 75, -1},
      {"n of a reduced word between vowels", "eng_ph_n_dur", {{"a", "n", "a"}, 1, {}, {}, {1, 0, 0}, -1}, 20, -1},
      {"n after y after a vowel, before t", "eng_ph_n_dur", {{"a", "y", "n", "t", "a"}, 2}, 40, -1},
      {"n after y after a vowel, before d", "eng_ph_n_dur", {{"a", "y", "n", "d", "a"}, 2}, 60, -1},
      {"m starting a word, unstressed", "eng_ph_m_dur", {{"m", "a"}, 0, {0}, {}, {}, 1, 0}, 45, -1},
      {"m starting a word after a vowel, stressed", "eng_ph_m_dur", {{"a", "m", "a"}, 1, {1}, {}, {0, 1, 0}}, 80, -1},
      {"m ending an unstressed word", "eng_ph_m_dur", {{"a", "m", "b", "a"}, 1, {2}, {}, {}, 1, 0, true}, 70, -1},
      {"m before the pause", "eng_ph_m_dur", {{"a", "m", "#"}, 1}, 100, -1},
      {"G unstressed", "eng_ph_G_dur", {{"a", "G", "a"}, 1, {}, {}, {}, 1, 0}, 60, -1},
      {"G stressed before a vowel", "eng_ph_G_dur", {{"a", "G", "a"}, 1}, 70, -1},
      {"G stressed before k", "eng_ph_G_dur", {{"a", "G", "k", "a"}, 1}, 50, -1},
      {"G after a low vowel before s", "eng_ph_G_dur", {{"A", "G", "s", "a"}, 1}, 60, -1},
      {"G after I before s", "eng_ph_G_dur", {{"I", "G", "s", "a"}, 1}, 75, -1},
      {"G last, unstressed", "eng_ph_G_dur", {{"a", "G"}, 1, {}, {}, {}, 1, 0}, 60, -1},
      {"G last, stressed", "eng_ph_G_dur", {{"a", "G"}, 1}, 70, -1},
      {"G before k and the pause", "eng_ph_G_dur", {{"a", "G", "k", "#"}, 1}, 85, -1},
      {"G before s and the pause", "eng_ph_G_dur", {{"a", "G", "s", "#"}, 1}, 100, -1},
      {"G before the pause after a lax vowel", "eng_ph_G_dur", {{"I", "G", "#"}, 1}, 150, -1},
  };
  for (const Case& c : cases) check(c);
}

// "t y" across a morph boundary: the y rule's fourth row.
TEST_F(Consonants, AGlideAfterAStopAcrossAMorphBoundaryIsShort) {
  // Mark 2 lies between t and y. The morph and syllable boundaries both go there, so the y opens
  // its syllable and the row for a stop in the same syllable cannot explain the 10 ms. Context has
  // no field for morph boundaries, hence the chart laid by hand.
  const std::vector<uint32_t> m = phones({"a", "t", "y", "a"});
  EXPECT_EQ(vdef_proj(in_, m[2], kMorph), 1);
  EXPECT_EQ(vdef_proj(in_, m[2], kSyll), 1);
  // The y itself, from the boundary to the vowel.
  set_ptr("phone_start_ptr", m[2]);
  set_ptr("phone_end_ptr", m[3]);
  set("word_stress", 1);
  EXPECT_EQ(run("eng_ph_y_dur"), 0);
  EXPECT_EQ(real("cons_dur").to_int(), 10);
}

// get_h_dur takes the stretch and the duration as reference arguments, unlike the rules above,
// which work on shared variables.
TEST_F(Consonants, AnHIsTimedByTheStressOfThePhoneAfterItAndOfItsWord) {
  // One h context: level is the word's stress level, phone_stress that of the phone after the h,
  // and incoming the duration the caller passes in.
  struct HCase {
    const char* what;
    int16_t level, phone_stress, language, incoming;
    // When false no word token is laid, and level is then not used.
    bool word;
    int ms;
  };
  // 80 ms needs both a stressed phone and a stressed word; losing either the phone's stress or the
  // word itself gives 75. The incoming 30 differs from all the computed results, so the German row
  // shows that the value was left as it came.
  const HCase cases[] = {
      {"stressed phone, stressed word", 2, 1, 1, 30, true, 80},
      {"a reduced word", -1, 1, 1, 30, true, 50},
      {"a reduced word in German keeps what it was given", -1, 1, 4, 30, true, 30},
      {"an unstressed phone", 2, 0, 1, 30, true, 75},
      {"no word", 2, 1, 1, 30, false, 75},
  };
  for (const HCase& c : cases) {
    fresh();
    // The blank between the two vowels is the stretch to be timed; the stress that matters sits on
    // the phone at mark 2, right after it.
    const std::vector<uint32_t> m = phones({"a", " ", "a"});
    pvv::store<int16_t>(phone_at(m[2]), 6, c.phone_stress);
    if (c.word) {
      span(kWord, m[0], m[3]);
      // The level is written to the token's 16-bit field at byte 8, so the word must be spanned
      // first.
      pvv::store<int16_t>(rvm::tok_data(rvm::right(in_, m[0], kWord)), 8, c.level);
    }
    set("current_language", c.language);
    void* from = ptr_cell(0, m[1]);
    void* to = ptr_cell(1, m[2]);
    // This cell is both input and output: it starts with the incoming duration and is read back
    // after the call.
    void* dur = int_cell(2, c.incoming);
    EXPECT_EQ(run("get_h_dur", {pvv::ref(from), pvv::ref(to), pvv::ref(dur)}), 0) << c.what;
    EXPECT_EQ(rvm::var_word(dur), c.ms) << c.what;
  }
}

// Goes through eng_cons_durs instead of a single rule, and looks at the segments it asks for:
// their order, ends, length and kind.
TEST_F(Consonants, TheDispatchTimesEachConsonantAndInsertsItsBurst) {
  // "a | p l" : the coda-less syllable's onset "p l" before a vowel.
  const std::vector<uint32_t> m = phones({"p", " ", "l", "a"});
  set("word_stress", 1);
  set("syll_stress", 1);
  // The stretch runs from the p to the end of the l. The vowel after mark 3 is outside it and
  // gives context, and the blank between p and l gets no segment of its own.
  void* from = ptr_cell(0, m[0]);
  void* to = ptr_cell(1, m[3]);
  EXPECT_EQ(run("eng_cons_durs", {pvv::ref(from), pvv::ref(to)}), 0);
  // p (70 ms, a 5 ms burst at its end), then l (20 ms after p).
  ASSERT_EQ(tsts::segments.size(), 3u);
  // Segments are kept in the order they were requested, and the count asserted above makes the
  // three indexes valid. The length is a raw fixed-point word and has to be wrapped before it is
  // read as milliseconds.
  EXPECT_EQ(rvm::Real::raw(tsts::segments[0].ms_raw).to_int(), 70);
  // Kind 0 is the consonant proper and kind 1, below, its burst.
  EXPECT_EQ(tsts::segments[0].kind, 0);
  EXPECT_EQ(tsts::segments[0].from, m[0]);
  EXPECT_EQ(tsts::segments[0].to, m[1]);
  // The burst shares its end with the stop and lies inside it, so the 5 ms are not added after the
  // 70.
  EXPECT_EQ(rvm::Real::raw(tsts::segments[1].ms_raw).to_int(), 5);
  EXPECT_EQ(tsts::segments[1].kind, 1) << "a burst";
  EXPECT_EQ(tsts::segments[1].to, m[1]);
  // The burst needs a start mark of its own within the p; burst_start_ptr still holds it here
  // because the l that follows makes no burst.
  EXPECT_EQ(tsts::segments[1].from, ptr("burst_start_ptr"));
  EXPECT_EQ(rvm::left(in_, m[1], kMs), tsts::segments[1].from) << "the burst's mark is right before the stop's end";
  // Kept in the 16-bit field at byte 12 of the stop's phone, so it stays with the phone once
  // burst_dur is reused for the next consonant.
  EXPECT_EQ(pvv::load<int16_t>(phone_at(m[0]), 12), 5) << "the stop records its burst";
  EXPECT_EQ(rvm::Real::raw(tsts::segments[2].ms_raw).to_int(), 20);
  // The l starts at mark 2, past the blank, not at the p's end.
  EXPECT_EQ(tsts::segments[2].from, m[2]);
  EXPECT_EQ(tsts::segments[2].to, m[3]);
  // An empty stretch times nothing.
  tsts::segments.clear();
  // Both arguments name the same mark, so there is nothing between them to time.
  void* same = ptr_cell(2, m[3]);
  EXPECT_EQ(run("eng_cons_durs", {pvv::ref(same), pvv::ref(same)}), 0);
  EXPECT_TRUE(tsts::segments.empty());
}

}  // namespace
