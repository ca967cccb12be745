// The German transitions: the value tables as transcribed, each duration
// rule's cases on small phone charts through the dispatcher, the marks
// of the release, and the spans insert_transitions lays over a syllable.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Languages/dede61/dede61.h"
#include "Engine/Languages/dede61/dede61_program.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_dur.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_record.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/dede61/data_tables.h"
#include "tests/Engine/Languages/dede61/german_chart.h"

namespace transitions_test {
namespace {

// The tables as transcribed: their rows (each one a case its rule names).
TEST(GermanTransitionData, TablesHoldTheirRows) {
  dede61_test::expect_table_rows("speech/transitions.data", {{"ger_trans_ms", 19}, {"stop_trans_ms", 47},
                                                             {"vow_trans_ms", 42}, {"fric_trans_ms", 22},
                                                             {"nas_trans_ms", 17}, {"r_trans_ms", 13},
                                                             {"l_trans_ms", 10}});
}

struct Case {
  const char* line;
  int32_t ms;
  int16_t syll_stress = 1;
};

class GermanTransitions : public dede61_test::GermanChart {
 protected:
  // Phones from the chart's start. "." closes a syllable, "/" a word (and
  // its syllable), "/-1" the same with the next word's stress level, "|"
  // an intonation phrase (and its word); "_" leaves an empty span before
  // the next phone. A phone written x=n has stress n, x!glot or x!h that
  // onset, x+asp an aspirated release; the phone written ^x is the left
  // phone of the transition timed.
  void lay(const std::string& line) {
    rvm::LangScope scope(program_->lang);
    const int ph = stream("phone");
    uint32_t last = rvm::chart(in_)->start_mark;
    std::vector<uint32_t> syllables{last}, words{last}, phrases{last};
    std::vector<int16_t> levels{0};
    std::vector<std::pair<uint32_t, bool>> asp;
    left_ = left_end_ = 0;
    std::istringstream in(line);
    for (std::string t; in >> t;) {
      if (t == "_") {
        last = pvv::ref(vins_sync(in_, ph, last, rvm::chart(in_)->end_mark));
        continue;
      }
      if (t == "." || t == "|" || t.front() == '/') {
        syllables.push_back(last);
        if (t == ".") continue;
        words.push_back(last);
        levels.push_back(t.size() > 1 && t.front() == '/' ? static_cast<int16_t>(std::stoi(t.substr(1))) : 0);
        if (t == "|") phrases.push_back(last);
        continue;
      }
      const bool is_left = t.front() == '^';
      if (is_left) t.erase(0, 1);
      bool aspirated = false;
      if (t.size() > 4 && t.ends_with("+asp")) {
        aspirated = true;
        t.resize(t.size() - 4);
      }
      int stress = -1;
      if (const auto eq = t.find('='); eq != std::string::npos && eq > 0) {
        stress = std::stoi(t.substr(eq + 1));
        t.resize(eq);
      }
      std::string after;
      if (const auto bang = t.find('!'); bang != std::string::npos) {
        after = t.substr(bang + 1);
        t.resize(bang);
      }
      uint32_t next = 0;
      const uint32_t tok = add_phone(last, t, "", after, &next);
      ASSERT_NE(next, 0u) << t;
      const rvm_stream_decl& d = streams()[ph];
      if (stress >= 0)
        pvv::store<int16_t>(rvm::tok_data(tok) + d.field_offsets[rvm::field_number(manifest(), "phone", "stress")],
                            static_cast<int16_t>(stress));
      if (aspirated)
        rvm::tok_data(tok)[d.field_offsets[rvm::field_number(manifest(), "phone", "transition")]] =
            static_cast<unsigned char>(value("phone", "transition", "asp"));
      if (is_left) {
        left_ = last;
        left_end_ = next;
      }
      last = next;
    }
    for (auto* edges : {&syllables, &words, &phrases})
      if (edges->back() != last) edges->push_back(last);
    auto spans = [&](const char* s, const std::vector<uint32_t>& edges) {
      for (const uint32_t m : edges) vdef_proj(in_, m, stream(s));
      for (std::size_t k = 1; k < edges.size(); ++k) insert_short(s, edges[k - 1], edges[k], 1);
    };
    spans("syllable", syllables);
    syllable_edges_ = syllables;
    spans("word", words);
    spans("inton_phr", phrases);
    for (std::size_t k = 1; k < levels.size(); ++k)
      if (levels[k] != 0) set_level(static_cast<int>(k), levels[k]);
    end_ = last;
  }
  void prepare(int16_t syll_stress) {
    set_ptr("cur_phone", left_);
    set_ptr("cur_phone_end", left_end_);
    set_ptr("ac_boundary", left_end_);
    set_ptr("sentence_end_ptr", end_);
    set_global("syll_stress", syll_stress);
    set_global("lang", global("GERMAN"));
  }
  int32_t run_on_int(const char* rule, int32_t start) {
    unsigned char* cell = cells_;
    rvm::set_var_type(cell, rvm::kTypeInt);
    rvm::set_var_word(cell, start);
    EXPECT_EQ(run_quietly(rule, pvv::ref(cell)), 0) << rule;
    return rvm::var_word(cell);
  }
  // The dispatcher on the transition after the left phone, its span empty.
  int32_t duration(const Case& c) {
    lay(c.line);
    EXPECT_NE(left_, 0u) << c.line;
    prepare(c.syll_stress);
    return run_on_int("get_ger_trans_dur", 0);
  }
  void expect(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      TearDown();
      SetUp();
      EXPECT_EQ(duration(c), c.ms) << "\"" << c.line << "\" syll_stress " << c.syll_stress;
    }
  }
  // The left phone's release mark by its name.
  std::string mark_of_left() {
    const uint32_t tok = rvm::right(in_, left_, stream("phone"));
    const rvm_stream_decl& d = streams()[stream("phone")];
    const int v = rvm::tok_data(tok)[d.field_offsets[rvm::field_number(manifest(), "phone", "transition")]];
    for (const char* name : {"undefined", "asp", "tvoic", "glott"})
      if (value("phone", "transition", name) == v) return name;
    return "?";
  }
  uint32_t left_ = 0, left_end_ = 0, end_ = 0;
  std::vector<uint32_t> syllable_edges_;
};

// After a stop: the fixed cases first, then the voiced sub-list and the
// voiceless stop's chain of percentages (90 ms, x80 % before a short
// vowel, x40 % unstressed, then x70 % labial or x85 % velar).
TEST_F(GermanTransitions, AfterAStop) {
  expect({
      {"a ^t | #", 60},           // aspirated at the phrase's end, before the pause
      {"a ^t | m a", 50},         // aspirated before a nasal
      {"a ^p s a", 10},           // voiceless inside the syllable before a fricative
      {"a ^b d a", 1},            // before a stop that no earlier case names
      {"a ^p / m a", 45},         // before a nasal across a word
      {"^p U=1", 19, 0},          // 90, x80 % short = 72, x40 % = 28, labial x70 % = 19
      {"^k E=1", 23, 0},          // ... velar x85 % = 23
      {"^k U=1", 61, 0},          // k before U keeps the syllable's stress out: 72, x85 % = 61
      {"^p E=1", 50, 1},          // stressed, neither back nor high: 72, labial x70 % = 50
      {"^p U=1", 35, 1},          // back and high: 72, x70 % = 50, labial x70 % = 35
      {"a ^p / a", 30},           // before a vowel across a word: the incoming value
      {"a ^p /-1 a", 55},         // ... unless the next word is reduced
      {"a s ^t a", 18},           // s-t inside a syllable
      {"a s ^t r a=0", 36},       // the same, aspirated before r
      {"a ^b a", 15},             // b before a low vowel
      {"a ^b i", 25},             // ... before another
      {"a ^d a", 45},             // d before a low vowel
      {"a ^d @", 35},             // d before the schwa
  });
}

// After a vowel.
TEST_F(GermanTransitions, AfterAVowel) {
  expect({
      {"^u k", 40},        // back vowel before a velar inside the syllable
      {"^i m a", 20},      // front vowel before a nasal
      {"^i n a", 40},      // ... before n
      {"^i t a", 25},      // ... before a stop
      {"^i / r a", 76},    // before a word-initial r: front
      {"^o / r a", 40},    // ... otherwise
      {"^i / o=0", 30},    // front before an unstressed vowel
      {"^o / i=1", 65},    // before another vowel
      {"b ^@ / a=1", 90},  // the be- prefix before a stressed vowel
      {"d ^@ / a=1", 65},  // ... another schwa there
      {"^o b a", 20},      // before a stop
      {"^o f a", 30},      // before a consonant no case names
      {"^@ l", 10},        // schwa before l in the syllable
  });
}

// After a fricative.
TEST_F(GermanTransitions, AfterAFricative) {
  expect({
      {"a ^f n a", 1},                // before a nasal
      {"a ^s . n a", 25},             // s before n after the syllable's end
      {"a ^f . n a", 45},             // other fricatives before a nasal there
      {"a ^S m a", 16},               // S before a nasal
      {"a ^v m a", 1},                // v before a nasal
      {"a ^f a", 25},                 // f before a vowel
      {"a ^s a", 40},                 // s before a
      {"a ^x a", 20},                 // before a vowel
      {"a ^x / a!glot=1", 50},        // before a stressed vowel with a glottal onset
      {"a ^x / a!glot=0", 30},        // ... unstressed
      {"a ^x r a", 60},               // aspirated before r
      {"a ^f r a", 35},               // ... f
      {"a ^x l a", 30},               // before a phone no case names
      {"a ^s / E", 25, 0},            // s before E, unstressed syllable
      {"a ^s / E", 70, 1},            // ... stressed
  });
}

// After a nasal, the r and the l.
TEST_F(GermanTransitions, AfterSonorants) {
  expect({
      {"a ^m p a", 1},               // nasal before a stop
      {"a ^G t a", 30},              // velar nasal before a dental
      {"a ^n / a!glot=1", 80},       // before a word of one glottal stressed phone
      {"a ^n / a!glot=1 n", 30},     // ... of two
      {"a ^m", 15},                  // m at the chart's end
      {"a ^m / a", 40},              // m before a vowel across a word
      {"t+asp ^r i", 25},            // aspirated stop, r, front vowel
      {"a ^r i", 60},                // r after a vowel before a front vowel
      {"a ^r e", 35},                // ... before e
      {"a ^r t a", 50},              // r before t in the syllable
      {"a ^r . t a", 25},            // ... after the syllable's end
      {"a ^l a", 30},                // l before a low vowel keeps the value
      {"a ^l w a", 10},              // ... before a sonorant other than l and r
      {"a / ^l o", 20},              // word-initial l before a back sonorant
      {"a ^l", 30},                  // l at the chart's end
  });
}

// A vowel that ends the sentence before the pause: 60 ms, and the span
// runs on to the mark before the pause.
TEST_F(GermanTransitions, AVowelBeforeTheSentencesPause) {
  lay("^a | _ #");
  prepare(1);
  set_ptr("sentence_end_ptr", left_end_);
  EXPECT_EQ(run_on_int("get_ger_trans_dur", 0), 60);
  EXPECT_EQ(ptr("ac_boundary"), rvm::tok_left(chart_tokens("phone")[1]));
  EXPECT_NE(ptr("ac_boundary"), left_end_);
}

// The dispatcher's own cases: the non-syllabic r, a phone no rule takes,
// the pause inside a phrase and after a pause.
TEST_F(GermanTransitions, TheDispatchersOwnCases) {
  expect({
      {"a ^R t a", 20},
      {"i ^R t", 50},
      {"a ^R l a", 20},
      {"a ^R a=1", 90},
      {"a ^R a=0", 65},
      {"a ^R m", 30},
      {"a ^w a", 30},
      {"a ^t # a", 30},  // the pause inside the phrase: the stop's rule is not asked
      {"^# a", 1},
  });
}

// The release marks: aspirated at the phrase's end, voiced by default,
// none before a glottal onset.
TEST_F(GermanTransitions, TheReleaseMarks) {
  const std::pair<const char*, const char*> cases[] = {
      {"a ^t | m a", "asp"}, {"a ^b a", "tvoic"}, {"a ^t / a!glot", "undefined"}, {"^p U", "asp"}};
  for (const auto& [line, mark] : cases) {
    TearDown();
    SetUp();
    lay(line);
    prepare(1);
    EXPECT_EQ(run_quietly("ger_trans_features"), 0) << line;
    EXPECT_EQ(mark_of_left(), mark) << line;
  }
}

// get_trans_dur hands German to the dispatcher and leaves another
// language's value as it came.
TEST_F(GermanTransitions, TheLanguageSwitch) {
  lay("a ^R a=1");
  prepare(1);
  EXPECT_EQ(run_on_int("get_trans_dur", 7), 90);
  set_global("lang", static_cast<int16_t>(global("GERMAN") + 1));
  EXPECT_EQ(run_on_int("get_trans_dur", 7), 7);
}

// Every phone of the syllable gets an empty span: the mark the chart has
// to spare, else a new one, which at the syllable's end is also a mark of
// the syllable stream.
TEST_F(GermanTransitions, EveryPhoneGetsASpan) {
  lay("k _ a . t");
  set_ptr("syll_start_ptr", rvm::chart(in_)->start_mark);
  set_ptr("syll_end_ptr", syllable_edges_[1]);
  set_ptr("phrase_ref_ptr", rvm::chart(in_)->start_mark);
  set_ptr("sentence_end_ptr", end_);
  set_global("lang", global("GERMAN"));
  run_quietly("insert_transitions");
  EXPECT_EQ(phone_text(), "k a t");
  const uint32_t a = chart_tokens("phone")[1];
  const uint32_t span_end = rvm::right(in_, rvm::tok_right(a), stream("phone"));
  ASSERT_TRUE(rvm::is_mark(span_end));
  EXPECT_EQ(sync_in_stm(in_, stream("syllable"), span_end), 1);
  EXPECT_EQ(ptr("ac_boundary"), span_end);
  EXPECT_EQ(rvm::tok_left(chart_tokens("phone")[2]), span_end);
}

// A sentence whose first phone carries an h onset at the chart's start
// gets a lead-in span from the chart's start to its first syllable; an h
// later in the chart does not.
TEST_F(GermanTransitions, TheLeadInBeforeAnInitialH) {
  const std::pair<const char*, bool> cases[] = {{"_ a!h t", true}, {"_ t a!h", false}};
  for (const auto& [line, lead_in] : cases) {
    TearDown();
    SetUp();
    lay(line);
    const uint32_t start = rvm::chart(in_)->start_mark;
    const uint32_t first = rvm::tok_left(chart_tokens("phone")[0]);
    set_ptr("syll_start_ptr", first);
    set_ptr("syll_end_ptr", end_);
    set_ptr("phrase_ref_ptr", first);
    set_ptr("sentence_end_ptr", end_);
    set_ptr("chart_start", start);
    set_ptr("lead_in_start", 0);
    set_global("lang", global("GERMAN"));
    run_quietly("insert_transitions");
    EXPECT_EQ(ptr("lead_in_start"), lead_in ? start : 0u) << line;
  }
}

// A transition the duration kernel could not time is left without an Ms
// token (insert_transitions goes on with the next phone): that span takes
// no time, and the phones after it keep their own times.
TEST_F(GermanTransitions, ASpanLeftUntimedShiftsNoLaterPhone) {
  lay("a _ t _ o");
  rvm::LangScope scope(program_->lang);
  const std::vector<uint32_t> phones = chart_tokens("phone");
  const int ms = stream("Ms");
  auto timed = [&](uint32_t from, uint32_t to, int16_t d) {
    vdef_proj(in_, from, ms);
    vdef_proj(in_, to, ms);
    insert_short("Ms", from, to, d);
  };
  // a 100 ms, its transition untimed, t 50 ms, its transition 20 ms, o 80 ms.
  timed(rvm::tok_left(phones[0]), rvm::tok_right(phones[0]), 100);
  timed(rvm::tok_left(phones[1]), rvm::tok_right(phones[1]), 50);
  timed(rvm::tok_right(phones[1]), rvm::tok_left(phones[2]), 20);
  timed(rvm::tok_left(phones[2]), rvm::tok_right(phones[2]), 80);
  auto at = [&](uint32_t mark) {
    rvm_location a{}, b{};
    rvm::settle_at(&a, rvm::chart(in_)->start_mark);
    rvm::settle_at(&b, mark);
    a.stream = b.stream = static_cast<uint8_t>(ms);
    return dur2(in_, &a, &b, ms, 1);
  };
  vdef_proj(in_, rvm::chart(in_)->start_mark, ms);
  EXPECT_EQ(at(rvm::tok_left(phones[1])), 100);
  EXPECT_EQ(at(rvm::tok_left(phones[2])), 170);
  EXPECT_EQ(at(rvm::tok_right(phones[2])), 250);
}

// scale_transdur: the span's total times the percentage, whole ms, and
// never below 1 ms.
TEST_F(GermanTransitions, ScalingASpanKeepsAtLeastOneMillisecond) {
  const std::pair<int16_t, int16_t> cases[] = {{50, 20}, {0, 1}, {1, 1}};
  for (const auto& [percent, total] : cases) {
    TearDown();
    SetUp();
    lay("a _ t");
    const uint32_t from = rvm::chart(in_)->start_mark;
    vdef_proj(in_, from, stream("Ms"));
    vdef_proj(in_, end_, stream("Ms"));
    insert_short("Ms", from, end_, 40);
    rvm::LangScope scope(program_->lang);
    unsigned char* pct = cells_ + 16;
    rvm::set_var_type(pct, rvm::kTypeInt);
    rvm::set_var_word(pct, percent);
    EXPECT_EQ(run("scale_transdur", ptr_cell(0, from), ptr_cell(1, end_), pvv::ref(pct)), 0) << percent;
    int32_t sum = 0;
    for (const int32_t v : names("Ms")) sum += v;
    EXPECT_EQ(sum, total) << percent;
  }
}

// On the whole road (the sentence loop's word and speech stages) the word
// stage lays a word's phones edge to edge; each transition gets an empty
// span of its own, so the rule of the phone before it reads the real
// phone after it: d before a low vowel 45 ms (not the default 90 ms it
// took when the next phone was a filler), t before a stressed vowel 72 ms,
// and the t itself keeps its short closure.
class GermanTransitionsRoad : public GermanTransitions {
 protected:
  void speak(const char* text) {
    read_sentence(text);
    speak_words_quietly(text);
  }
  // The phone stream from the chart's start: each phone's name, "_" for
  // each step from a mark to a mark (an empty span).
  std::string phones_and_spans() const {
    const int ph = stream("phone");
    const rvm_stream_decl& d = streams()[ph];
    std::string out;
    for (uint32_t x = rvm::chart(in_)->start_mark, n = 0; x != 0 && out.size() < 400; x = rvm::is_mark(n) ? n : rvm::tok_right(n)) {
      n = rvm::right(in_, x, ph);
      if (n == 0) break;
      out += (out.empty() ? "" : " ") +
             (rvm::is_mark(n) ? std::string("_")
                              : d.fields[0].value_names[rvm::read_scalar(rvm::tok_data(n) + d.field_offsets[0], d.fields[0].type)]);
    }
    return out;
  }
  // The Ms time between two marks of the chart.
  int32_t ms_between(uint32_t from, uint32_t to) const {
    rvm::LangScope scope(program_->lang);
    const int ms = stream("Ms");
    int32_t sum = 0;
    for (uint32_t x = from; x != 0 && x != to; x = rvm::spine_right(in_, x)) {
      const uint32_t m = rvm::in_stream(in_, x, ms) ? rvm::right(in_, x, ms) : 0;
      if (rvm::is_token(m)) sum += rvm::duration(ms, m);
    }
    return sum;
  }
  // The transition after the k-th phone, and that phone's own time.
  int32_t transition_after(std::size_t k) const {
    const std::vector<uint32_t> t = chart_tokens("phone");
    return k + 1 < t.size() ? ms_between(rvm::tok_right(t[k]), rvm::tok_left(t[k + 1])) : -1;
  }
  int32_t phone_ms(std::size_t k) const {
    const std::vector<uint32_t> t = chart_tokens("phone");
    return k < t.size() ? ms_between(rvm::tok_left(t[k]), rvm::tok_right(t[k])) : -1;
  }
};

TEST_F(GermanTransitionsRoad, EveryTransitionHasAnEmptySpanBeforeTheRealPhone) {
  speak("Tat.");
  EXPECT_EQ(phones_and_spans(), "_ t _ a _ t _ # _");
  EXPECT_EQ(transition_after(0), 72);
  EXPECT_EQ(phone_ms(0), 17);
  TearDown();
  SetUp();
  speak("Da kam er.");
  EXPECT_EQ(phones_and_spans(), "d _ a _ k _ a _ m _ e _ R _ # _");
  EXPECT_EQ(transition_after(0), 45);
}

// On the road the first syllable starts at the chart's start, before the
// marks that lead to its first phone: the lead-in before an opening h is
// the span up to that phone, and takes get_h_dur's time (a stressed word's
// stressed first syllable: 80 ms); a sentence opening on another phone
// has nothing before it.
TEST_F(GermanTransitionsRoad, AnOpeningHTakesItsLeadIn) {
  for (const auto& [text, lead_in] : {std::pair{"Haus.", 80}, std::pair{"Herr Meier kommt.", 80}, std::pair{"Das Haus.", 0}}) {
    TearDown();
    SetUp();
    speak(text);
    const std::vector<uint32_t> t = chart_tokens("phone");
    ASSERT_FALSE(t.empty()) << text;
    EXPECT_EQ(ms_between(rvm::chart(in_)->start_mark, rvm::tok_left(t[0])), lead_in) << text;
  }
}

// A diphthong ends in its glide (A w, A j), which the nucleus takes in:
// the word after it keeps its own time. With the second half a vowel the
// next syllable's start was carried back into the diphthong, and the
// vowel of "ist" after "Haus" was left the 3 ms minimum while the
// diphthong's phones were timed again.
TEST_F(GermanTransitionsRoad, AWordAfterADiphthongKeepsItsTime) {
  speak("Das Haus ist hier.");
  EXPECT_EQ(phones_and_spans().substr(0, 27), "d _ A _ s _ A _ w _ s _ I _");
  const std::vector<uint32_t> t = chart_tokens("phone");
  ASSERT_GE(t.size(), 7u);
  // d A s (h) A w s I: the glide and the I of ist.
  EXPECT_GT(phone_ms(4), 10);
  EXPECT_GT(phone_ms(6), 10);
}

}  // namespace
}  // namespace transitions_test
