// The speech stage on real charts: sentences whose words are phonetic
// blocks go through the program's sentence loop (the text and word stages
// pass the blocks' phones on unchanged), and the phones' durations, the
// pauses and the F0 targets are read from the chart and the tracks after
// the last word's speech stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "tests/Engine/Languages/enus61/us_english.h"

namespace enus61_test {
namespace {

struct Point {
  int32_t time, value;
};

class Spoken : public Program {
 protected:
  // Reads the sentence and speaks its words as the sentence driver does,
  // with synthesis off so that the tracks keep their points.
  void speak(const char* text) {
    read_sentence(text);
    ASSERT_EQ(global("sentence_complete"), 1) << text;
    set_global("synthesis_off_a", 1);
    rvm::LangScope scope(&rvm_lang_enus61);
    testing::internal::CaptureStderr();
    enus61::speak_sentence_words(in_);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(rvmErrorThrown(in_), 0) << text;
  }

  // The Ms durations in chart order.
  std::vector<int32_t> spans() const {
    rvm::LangScope scope(&rvm_lang_enus61);
    std::vector<int32_t> out;
    const int ms = stream("Ms");
    for (uint32_t t : chart_tokens("Ms")) out.push_back(rvm::duration(ms, t));
    return out;
  }
  // Each phone with its duration (the Ms spans from its start to its end).
  std::vector<std::pair<std::string, int32_t>> phones() const {
    rvm::LangScope scope(&rvm_lang_enus61);
    std::vector<std::pair<std::string, int32_t>> out;
    const int ph = stream("phone"), ms = stream("Ms");
    const rvm_stream_decl& d = enus61::kStreamTable[ph];
    for (uint32_t t : chart_tokens("phone")) {
      int32_t sum = 0;
      for (uint32_t x = rvm::tok_left(t); x != 0 && x != rvm::tok_right(t); x = rvm::spine_right(in_, x)) {
        const uint32_t m = rvm::in_stream(in_, x, ms) ? rvm::right(in_, x, ms) : 0;
        if (rvm::is_token(m)) sum += rvm::duration(ms, m);
      }
      const int32_t v = rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[0], d.fields[0].type);
      out.emplace_back(d.fields[0].value_names[v], sum);
    }
    return out;
  }
  // The types of the sentence's intonation phrases, and their tones.
  std::string phrase_types() const {
    rvm::LangScope scope(&rvm_lang_enus61);
    std::string out;
    const int s = stream("inton_phr");
    const rvm_stream_decl& d = enus61::kStreamTable[s];
    for (const char* field : {"type", "phr_tone", "bound_tone", "nuc_tone"}) {
      const int f = rvm::field_number(enus61::manifest(), "inton_phr", field);
      for (uint32_t t : chart_tokens("inton_phr")) {
        const int32_t v = rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[f], d.fields[f].type);
        out += std::string(" ") + (d.fields[f].value_names != nullptr ? d.fields[f].value_names[v] : std::to_string(v).c_str());
      }
    }
    return out;
  }
  // Each phone with its start and end time (ms from the chart's start) and
  // the Ms spans inside it.
  struct Timed {
    std::string name;
    int32_t start, end;
    std::vector<int32_t> spans;
  };
  std::vector<Timed> timed() const {
    rvm::LangScope scope(&rvm_lang_enus61);
    const int ph = stream("phone"), ms = stream("Ms");
    const rvm_stream_decl& d = enus61::kStreamTable[ph];
    std::vector<Timed> out;
    int32_t now = 0;
    Timed* open = nullptr;
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0; x = rvm::spine_right(in_, x)) {
      if (open != nullptr && rvm::in_stream(in_, x, ph) && rvm::left(in_, x, ph) != 0 &&
          rvm::is_token(rvm::left(in_, x, ph))) {
        open->end = now;
        open = nullptr;
      }
      if (rvm::in_stream(in_, x, ph)) {
        const uint32_t t = rvm::right(in_, x, ph);
        if (rvm::is_token(t)) {
          const int32_t v = rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[0], d.fields[0].type);
          out.push_back({d.fields[0].value_names[v], now, now, {}});
          open = &out.back();
        }
      }
      const uint32_t m = rvm::in_stream(in_, x, ms) ? rvm::right(in_, x, ms) : 0;
      if (rvm::is_token(m)) {
        now += rvm::duration(ms, m);
        if (open != nullptr) open->spans.push_back(rvm::duration(ms, m));
      }
    }
    return out;
  }
  // A track's value at a time, as the acoustic output samples it: held
  // before the first point and after the last, straight between points.
  static int32_t at(const std::vector<Point>& track, int32_t t) {
    if (track.empty()) return 0;
    if (t <= track.front().time) return track.front().value;
    for (std::size_t i = 1; i < track.size(); ++i) {
      const Point a = track[i - 1], b = track[i];
      if (t < b.time) return b.time == a.time ? b.value : a.value + (b.value - a.value) * (t - a.time) / (b.time - a.time);
    }
    return track.back().value;
  }
  std::vector<Point> track(int index) {
    std::vector<Point> out;
    Point p{};
    while (arrayStreamNextVal(in_, index, &p.time, &p.value) == 1) out.push_back(p);
    return out;
  }
};

// A phrase-final word: the consonants, bursts and transitions of the stop
// and nucleus rules, the low vowel's 130 ms lengthened by 1.6 before a
// voiceless stop at the phrase's end over its acoustic nucleus (the voiced
// transitions on either side), and the sentence's closing pause.
TEST_F(Spoken, APhraseFinalWordsPhonesTransitionsAndPause) {
  speak("`[.1bat].");
  // b, its burst, b-a, a, a-t, t, its burst, t-pause (aspirated), the pause.
  EXPECT_EQ(spans(), (std::vector<int32_t>{90, 5, 30, 160, 18, 60, 10, 80, 400}));
  EXPECT_EQ(30 + 160 + 18, 208) << "130 x 1.6";
  const auto p = phones();
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0], (std::pair<std::string, int32_t>{"b", 95}));
  EXPECT_EQ(p[1], (std::pair<std::string, int32_t>{"a", 160}));
  EXPECT_EQ(p[2], (std::pair<std::string, int32_t>{"t", 70}));
  EXPECT_EQ(p[3], (std::pair<std::string, int32_t>{"#", 400}));
}

// A word-final consonant before the sentence's pause: the pause lengthens
// it most (s 180 ms, f 150 ms; a released stop keeps its closure and
// burst, t 60 + 10 ms).
TEST_F(Spoken, AConsonantBeforeThePauseTakesItsLongestDuration) {
  const struct {
    const char* text;
    const char* phone;
    int32_t ms;
  } cases[] = {{"`[.1bas].", "s", 180}, {"`[.1baf].", "f", 150}, {"`[.1bat].", "t", 70}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    speak(c.text);
    const auto p = phones();
    ASSERT_EQ(p.size(), 4u) << c.text;
    EXPECT_EQ(p[2], (std::pair<std::string, int32_t>{c.phone, c.ms})) << c.text;
    EXPECT_EQ(p[3], (std::pair<std::string, int32_t>{"#", 400})) << c.text;
  }
}

// A pause phone the text asks for: its own length, a 1 ms transition after
// it, the stop before it aspirated into it as before the sentence's pause.
TEST_F(Spoken, APauseBetweenWordsKeepsItsLength) {
  speak("`[.1bat] `p200 `[.1bat].");
  const auto p = phones();
  ASSERT_EQ(p.size(), 8u);
  EXPECT_EQ(p[3], (std::pair<std::string, int32_t>{"#", 200}));
  EXPECT_EQ(p[7], (std::pair<std::string, int32_t>{"#", 400}));
  const std::vector<int32_t> s = spans();
  ASSERT_EQ(s.size(), 19u);
  EXPECT_EQ(s[7], 80) << "t aspirated into the pause";
  EXPECT_EQ(s[9], 1) << "the transition after a pause";
  EXPECT_GT(p[1].second, 69) << "longer than the same vowel inside the phrase";
}

// A pause the text asks for ahead of the sentence's first word is spoken as
// the pause it is, before the word: silent over its length, the word's
// phones after it at their own times.
TEST_F(Spoken, APauseBeforeTheFirstWordIsSilentBeforeIt) {
  speak("`p300 `[.1sIt].");
  const std::vector<Timed> phones = timed();
  ASSERT_GE(phones.size(), 2u);
  EXPECT_EQ(phones[0].name, "#");
  EXPECT_EQ(phones[0].end, 300);
  EXPECT_EQ(phones[1].name, "s");
  EXPECT_EQ(phones[1].start, 301) << "after the pause and its 1 ms transition";
  const std::vector<Point> av = track(19), ah = track(20), af = track(21);
  for (int32_t t : {0, 150, 299}) {
    EXPECT_EQ(at(af, t), 0) << "frication at " << t << " ms, inside the pause";
    EXPECT_EQ(at(ah, t), 0) << t << " ms";
    EXPECT_EQ(at(av, t), 0) << t << " ms";
  }
  EXPECT_GT(at(af, 356), 40) << "the s after it";
}

// The F0 targets of the last word's nucleus, at their time percentages of
// its acoustic nucleus (208 ms, from the end of the b's burst): a statement
// ends in a low phrase tone at 70 % and a lower boundary tone at 99 %; a
// yes/no question and a wh-question (every question takes L* H- H%) in a
// high phrase tone at 90 % and a higher boundary tone at 99 %.
TEST_F(Spoken, TheLastWordsTonesOfAStatementAndOfQuestions) {
  struct Case {
    const char* text;
    int32_t nucleus_start;  // ms
    bool rises;
  };
  const Case cases[] = {
      // The first word starts stressed (the word stress default), so the
      // second, the nucleus, starts later in the statement.
      {"`[.1bat] `[.1bat].", 346, false},
      {"`[.1bat] `[.1bat]?", 333, true},
      // The wh-word opening a wh-question is stressed, and a block word has
      // no phrase stress of its own: the word's stress annotation keeps
      // the nucleus on it, after the longer stressed where.
      {"Where is `1 `[.1bat]?", 558, true},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    speak(c.text);
    const std::vector<Point> f0 = track(0);
    ASSERT_GE(f0.size(), 4u) << c.text;
    const Point first = f0.front(), phrase = f0[f0.size() - 2], boundary = f0.back();
    EXPECT_LE(first.time, 4) << c.text << ": the phrase-initial target at the start";
    EXPECT_EQ(phrase.time, c.nucleus_start + 208 * (c.rises ? 90 : 70) / 100) << c.text;
    EXPECT_EQ(boundary.time, c.nucleus_start + 208 * 99 / 100) << c.text;
    const int32_t highest = std::max_element(f0.begin(), f0.end(), [](Point a, Point b) { return a.value < b.value; })->value;
    if (c.rises) {
      EXPECT_GT(boundary.value, phrase.value) << c.text;
      EXPECT_GT(phrase.value, first.value) << c.text;
      EXPECT_EQ(boundary.value, highest) << c.text;
    } else {
      EXPECT_LT(boundary.value, phrase.value) << c.text;
      EXPECT_LT(phrase.value, first.value) << c.text;
      EXPECT_GT(highest, first.value) << c.text << ": the nuclear accent's peak";
    }
    // The voice's pitch range: tenths of Hz.
    for (const Point& q : f0) {
      EXPECT_GE(q.value, 600) << c.text;
      EXPECT_LE(q.value, 1600) << c.text;
    }
  }
}

// The sentence driver itself, with the sentence starting after blanks (its
// origin is then a later mark than the chart's start): the word is still the
// sentence's first and brings the voice in force, so its syllable lasts as
// long as through the word loop above (b and its burst 95 ms, b-a 30, a
// 160, a-t 18, t and its burst 70).
TEST_F(Spoken, TheSentenceDriverStartsEachWordAtItsToken) {
  for (const char* text : {"`[.1bat].", "  `[.1bat]."}) {
    TearDown();
    SetUp();
    read_sentence(text);
    set_global("synthesis_off_a", 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("apply_rules"), 0) << text;
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(word("syll_end_time") - word("syll_start_time"), rvm::Real(373).word()) << text;
  }
}

// The frames of a short sentence, sampled from the tracks the rules wrote:
// voicing with a pitch and an open quotient in the vowels, frication and no
// voicing in the voiceless fricative, silence in the closures of the
// voiceless stops and frication in their bursts, silence in the pause.
TEST_F(Spoken, AShortSentencesFramesLieInTheirRanges) {
  speak("`[.1sIt] `[.1dak].");
  const std::vector<Timed> phones = timed();
  const std::vector<Point> f0 = track(0), oq = track(16), av = track(19), ah = track(20), af = track(21);
  std::string seen;
  for (const Timed& p : phones) seen += p.name;
  ASSERT_EQ(seen, "sItdak#");

  for (const Timed& p : phones) {
    const int32_t mid = (p.start + p.end) / 2;
    const std::string where = p.name + " at " + std::to_string(mid) + " ms";
    if (p.name == "I" || p.name == "a") {
      EXPECT_GE(at(av, mid), 40) << where;
      EXPECT_GE(at(f0, mid), 600) << where;
      EXPECT_LE(at(f0, mid), 1600) << where;
      EXPECT_GT(at(oq, mid), 0) << where;
      EXPECT_LE(at(oq, mid), 100) << where;
      EXPECT_EQ(at(af, mid), 0) << where;
    } else if (p.name == "s") {
      EXPECT_GT(at(af, mid), 40) << where;
      EXPECT_EQ(at(av, mid), 0) << where;
    } else if (p.name == "t" || p.name == "k") {
      // A released stop's last span is its burst; the t before the d is
      // not released.
      const int32_t burst = p.spans.size() >= 2 ? p.spans.back() : 0, closure = (p.start + p.end - burst) / 2;
      EXPECT_EQ(at(av, closure), 0) << p.name << " closure";
      EXPECT_EQ(at(af, closure), 0) << p.name << " closure";
      EXPECT_EQ(at(ah, closure), 0) << p.name << " closure";
      EXPECT_EQ(burst, p.name == "k" ? 10 : 0) << p.name;
      if (burst != 0) {
        EXPECT_GT(at(af, p.end - burst / 2), 0) << p.name << " burst";
      }
    } else if (p.name == "#") {
      EXPECT_EQ(at(av, mid), 0) << where;
      EXPECT_EQ(at(af, mid), 0) << where;
      EXPECT_EQ(at(ah, mid), 0) << where;
    }
  }
}

// ch and j, from the dictionaries and from the letter rules, at the start,
// inside and at the end of a word: each reaches the speech stage as a stop
// released into the fricative of its place (t S, d Z), never as one
// composite phone, for which no consonant rule writes a value; the
// fricative half is fricated over its middle, and a j is voiced in its
// fricative except before a pause.
TEST_F(Spoken, ChAndJAreAStopReleasedIntoItsFricative) {
  struct Case {
    const char* text;
    const char* affricates;  // in order: C for t S, J for d Z, v for a voiced d Z
  };
  const Case cases[] = {
      {"The birch canoe.", "C"},
      {"A chicken in the kitchen.", "CC"},
      // The j before a comma's pause loses its voice as before the closing
      // pause; "large and huge", two adjectives, has no break between them,
      // and the j of large keeps its voice before the vowel of and.
      {"Juice, garbage, large and huge.", "vJvJ"},
      {"The major chalbish jorblet.", "vCv"},  // the last two from the letter rules
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    speak(c.text);
    const std::vector<Timed> phones = timed();
    const std::vector<Point> av = track(19), af = track(21);
    std::string found;
    for (std::size_t i = 0; i < phones.size(); ++i) {
      const Timed& p = phones[i];
      EXPECT_TRUE(p.name != "C" && p.name != "J") << c.text << ": a composite phone at " << p.start << " ms";
      if (i == 0 || !((phones[i - 1].name == "t" && p.name == "S") || (phones[i - 1].name == "d" && p.name == "Z")))
        continue;
      const std::string where = std::string(c.text) + ": " + phones[i - 1].name + p.name + " at " + std::to_string(p.start) + " ms";
      EXPECT_GE(at(af, (p.start + p.end) / 2), 50) << where;
      int32_t voiced = 0;
      for (int32_t t = phones[i - 1].start; t < p.end; ++t) voiced = std::max(voiced, at(av, t));
      found += p.name == "S" ? 'C' : voiced > 0 ? 'v' : 'J';
    }
    EXPECT_EQ(found, c.affricates) << c.text;
  }
}

// Each stop's burst, its last span, carries the frication and the
// parallel amplitudes of its release rule and its locus into the tracks
// the synthesizer reads: a t and a d sound at the alveolar's highest
// formant (A5F; once they had frication and no spectrum at all, so their
// bursts were silent), a k before a back vowel at its second formant, a p
// and a b through the bypass.
TEST_F(Spoken, EveryStopsBurstCarriesItsAmplitudes) {
  const struct {
    const char* text;
    const char* stop;
    std::vector<int32_t> burst;  // AF, A1F, A2F, A3F, A4F, A5F, AB
  } cases[] = {{"`[.1ti].", "t", {65, 0, 0, 0, 0, 50, 0}},  {"`[.1di].", "d", {53, 0, 0, 0, 0, 57, 0}},
               {"`[.1ka].", "k", {60, 0, 70, 0, 0, 0, 0}},  {"`[.1pi].", "p", {50, 0, 0, 0, 0, 0, 70}},
               {"`[.1bi].", "b", {56, 0, 0, 0, 0, 0, 70}}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    speak(c.text);
    const std::vector<Timed> phones = timed();
    ASSERT_FALSE(phones.empty()) << c.text;
    const Timed& stop = phones.front();
    ASSERT_EQ(stop.name, c.stop);
    ASSERT_GE(stop.spans.size(), 2u) << c.text << ": a closure and a burst";
    const int32_t mid = stop.end - stop.spans.back() / 2;
    std::vector<int32_t> got;
    for (int index = 21; index <= 27; ++index) got.push_back(at(track(index), mid));
    EXPECT_EQ(got, c.burst) << c.text;
  }
}

// Every h leaves the phone stream and lives on as the span before the
// phone it preceded: timed as an h (75 ms for the unstressed vowel of
// "hello", 80 before a stressed vowel of an accented word, 50 in the
// unaccented "him") and aspirated there without voicing, at the level of
// the phone it precedes (no breathiness on this voice: 46 - 3 before an
// unstressed vowel, 40 before a low one, 42 before a front one). The h
// that begins the sentence, with nothing before it in the chart, too.
TEST_F(Spoken, AnHIsItsSpanBeforeTheNextPhoneAspirated) {
  struct Case {
    const char* text;
    std::size_t phone;  // the phone the h preceded
    const char* name;
    int32_t ms, ah;
  };
  const Case cases[] = {
      {"hello.", 0, "x", 75, 43},
      // "behind him" alone is a phrase of its own, whose pronoun takes the
      // stress; before now it stays reduced.
      {"behind him now.", 2, "a", 80, 40},  // behind accented before the reduced him
      {"behind him now.", 6, "I", 50, 39},
      {"behind him.", 6, "I", 80, 42},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    speak(c.text);
    const std::vector<Timed> phones = timed();
    const std::vector<Point> av = track(19), ah = track(20);
    ASSERT_GT(phones.size(), c.phone) << c.text;
    const Timed& p = phones[c.phone];
    EXPECT_EQ(p.name, c.name) << c.text;
    const int32_t h_start = c.phone == 0 ? 0 : phones[c.phone - 1].end;
    EXPECT_EQ(p.start - h_start, c.ms) << c.text << ": the h before " << c.name;
    const int32_t mid = (h_start + p.start) / 2;
    EXPECT_EQ(at(ah, mid), c.ah) << c.text << " at " << mid << " ms";
    EXPECT_EQ(at(av, mid), 0) << c.text << " at " << mid << " ms";
  }
}

// Pairs of sentences whose nucleus the phrase-stress rules place apart: the
// word that takes the nucleus and its accent value (the high nuclear
// accent), and in a statement the highest F0 target inside that word's
// vowel (over there: the locative; over it: the
// preposition before a reduced pronoun; turn it on: the particle; who is
// it for: the opening wh-word, for kept unreduced and unaccented).
TEST_F(Spoken, ThePhraseStressRulesPlaceTheNucleusAndItsHighTarget) {
  struct Case {
    const char* text;
    std::size_t word;  // the nucleus, counted from 0
    const char* vowel;  // its stressed vowel
    bool top_in_nucleus;  // no higher prenuclear accent before it
  };
  const Case cases[] = {
      {"He is over there.", 3, "E", true},
      {"He is over it.", 2, "o", true},
      // turn, stressed before the particle, takes the higher prenuclear
      // accent.
      {"Turn it on.", 2, "a", false},
      {"Who is it for?", 0, "u", true},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    speak(c.text);
    rvm::LangScope scope(&rvm_lang_enus61);
    const int wd = stream("word");
    const rvm_stream_decl& d = enus61::kStreamTable[wd];
    const int acc = rvm::field_number(enus61::manifest(), "word", "acc_valu");
    const int level = rvm::field_number(enus61::manifest(), "word", "stress_level");
    const std::vector<uint32_t> words = chart_tokens("word");
    ASSERT_GT(words.size(), c.word) << c.text;
    for (std::size_t k = 0; k < words.size(); ++k) {
      auto read = [&](int f) { return rvm::read_scalar(rvm::tok_data(words[k]) + d.field_offsets[f], d.fields[f].type); };
      if (k == c.word) {
        EXPECT_EQ(read(level), 5) << c.text << ": word " << k;
        EXPECT_EQ(d.fields[acc].value_names[read(acc)], std::string("h")) << c.text << ": the nuclear H*";
      } else {
        EXPECT_LT(read(level), 5) << c.text << ": word " << k;
      }
    }
    // The stressed vowel of the nucleus word: the last phone of that name.
    const std::vector<Timed> phones = timed();
    const std::vector<Point> f0 = track(0);
    ASSERT_FALSE(f0.empty()) << c.text;
    const Point top = *std::max_element(f0.begin(), f0.end(), [](Point a, Point b) { return a.value < b.value; });
    bool inside = false;
    for (const Timed& p : phones)
      if (p.name == c.vowel && top.time >= p.start && top.time <= p.end + 30) inside = true;
    if (c.top_in_nucleus && std::string(c.text).back() == '.') {
      EXPECT_TRUE(inside) << c.text << ": the top target at " << top.time;
    }
  }
}

// The phrase stress moves the nuclear accent's peak: "we HAVE to" (have
// stranded before its left-out verb) against "we have TWO". The F0 in the
// middle of have's vowel is higher where have is the nucleus, and in "we
// have two" the peak lies after have.
TEST_F(Spoken, TheNuclearPeakFollowsThePhraseStress) {
  struct Heard {
    int32_t in_have, highest_time, have_end;
  };
  auto hear = [&](const char* text) {
    TearDown();
    SetUp();
    speak(text);
    Heard h{};
    const std::vector<Point> f0 = track(0);
    const std::vector<Timed> t = timed();
    // have's vowel (its h is folded into the vowel's onset), the only A.
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
      if (t[i].name == "A") {
        h.in_have = at(f0, (t[i].start + t[i].end) / 2);
        h.have_end = t[i + 1].end;
      }
    h.highest_time = std::max_element(f0.begin(), f0.end(), [](Point a, Point b) { return a.value < b.value; })->time;
    return h;
  };
  const Heard stranded = hear("We have to."), object = hear("We have two.");
  ASSERT_GT(stranded.have_end, 0);
  ASSERT_GT(object.have_end, 0);
  EXPECT_GT(stranded.in_have, object.in_have);
  EXPECT_LE(stranded.highest_time, stranded.have_end);
  EXPECT_GT(object.highest_time, object.have_end);
}

// A d that ends its word ends the stretch the sentence loop hands to the
// speech stage: its burst is the word-final one, none before y or w, 42
// before r, 55 otherwise (53 inside a stretch).
TEST_F(Spoken, AWordFinalDHasTheFinalBurst) {
  const struct {
    const char* text;
    int32_t burst;
  } cases[] = {{"`[.1bad] `[.1yam].", 0}, {"`[.1bad] `[.1ram].", 42}, {"`[.1bad] `[.1lam].", 55}};
  for (const auto& c : cases) {
    SetUp();
    speak(c.text);
    const std::vector<Timed> phones = timed();
    ASSERT_GE(phones.size(), 3u) << c.text;
    ASSERT_EQ(phones[2].name, "d") << c.text;
    const std::vector<Point> af = track(21);
    int32_t peak = 0;
    for (int32_t t = phones[2].start; t <= phones[2].end; ++t) peak = std::max(peak, at(af, t));
    EXPECT_EQ(peak, c.burst) << c.text;
  }
}

}  // namespace
}  // namespace enus61_test
