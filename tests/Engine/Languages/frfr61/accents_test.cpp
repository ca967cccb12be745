// The French accent model on prepared phrases: words laid on inp with a
// word token over each and an intonation-phrase token over each phrase,
// their categories and stress levels given as the stress rules leave
// them; the accentual-phrase marks, the head-word tests, the syllable
// estimates and the minor-phrase edges read back.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Text/cp1252.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/frfr61/cp1252_text.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace accents_test {
namespace {

using French = program_test::Of<0x30000>;

// A chart (word_chart.h) gives a word's category, cat2, cat3 and stress
// level, an empty one left as it starts ("le/art:def:det:-1",
// "maison/nounadj:::1").
class Accents : public program_test::ProgramOf<French> {
 protected:
  void lay(const std::string& layout) {
    const frfr61_test::Chart chart = frfr61_test::read_chart(layout, narrow);
    const std::string& text = chart.text;
    words_ = chart.words;
    phrases_ = chart.phrases;
    std::vector<uint8_t> values;
    for (char c : text) values.push_back(static_cast<uint8_t>(value("inp", "name", std::string(1, c).c_str())));
    insert("inp", rvm::chart(in_)->start_mark, ptr("input_end"), values);
    for (const frfr61_test::ChartWord& w : words_) insert_word(after(w.a), after(w.b));
    for (const auto& [a, b] : phrases_) insert_short("inton_phr", start(a), end(b), 1);
    static const char* kFields[] = {"category", "cat2", "cat3"};
    for (int w = 0; w < static_cast<int>(words_.size()); ++w) {
      std::string rest = words_[w].fields;
      for (int f = 0; f < 4 && !rest.empty(); ++f) {
        const std::size_t colon = rest.find(':');
        const std::string v = rest.substr(0, colon);
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
        if (v.empty()) continue;
        if (f == 3)
          set_stress(w, static_cast<int16_t>(std::stoi(v)));
        else
          set_field(token(w), "word", kFields[f], v);
      }
    }
    set_ptr("major_phr_start", start(0));
    set_ptr("major_phr_end", end(static_cast<int>(words_.size()) - 1));
  }
  static std::string narrow(const std::string& utf8) { return french_test::cp1252(utf8); }
  uint32_t after(int k) const { return mark_after("inp", k); }
  uint32_t start(int w) const { return after(words_[w].a); }
  uint32_t end(int w) const { return after(words_[w].b); }
  uint32_t first_token(uint32_t x, const char* s) const {
    rvm::LangScope scope(program_->lang);
    for (int n = 0; n < 100; ++n) {
      const uint32_t t = rvm::right(in_, x, stream(s));
      if (t == 0 || !rvm::is_mark(t)) return t;
      x = t;
    }
    return 0;
  }
  uint32_t token(int w) const { return first_token(start(w), "word"); }
  uint32_t phrase(int p) const { return first_token(start(phrases_[p].first), "inton_phr"); }
  uint32_t phrase_start(int p) const { return start(phrases_[p].first); }
  uint32_t phrase_end(int p) const { return end(phrases_[p].second); }
  void set_field(uint32_t t, const char* s, const char* field, const std::string& v) {
    rvm::LangScope scope(program_->lang);
    const int f = rvm::field_number(manifest(), s, field);
    const int n = value(s, field, v.c_str());
    ASSERT_GE(n, 0) << field << "=" << v;
    rvm::tok_data(t)[streams()[stream(s)].field_offsets[f]] = static_cast<unsigned char>(n);
  }
  void set_stress(int w, int16_t level) {
    rvm::LangScope scope(program_->lang);
    const rvm_stream_decl& d = streams()[stream("word")];
    pvv::store<int16_t>(rvm::tok_data(token(w)) + d.field_offsets[rvm::field_number(manifest(), "word", "stress_level")],
                        level);
  }
  // The phrase's fields, written "type nuc_tone phr_tone bound_tone".
  void tones(int p, const std::string& layout) {
    static const char* kFields[] = {"type", "nuc_tone", "phr_tone", "bound_tone"};
    std::size_t at = 0;
    for (const char* f : kFields) {
      const std::size_t blank = layout.find(' ', at);
      set_field(phrase(p), "inton_phr", f, layout.substr(at, blank - at));
      if (blank == std::string::npos) break;
      at = blank + 1;
    }
  }
  std::string phrase_tones(int p) const {
    return token_value(phrase(p), "inton_phr", "nuc_tone") + ' ' + token_value(phrase(p), "inton_phr", "bound_tone");
  }
  // A word's marks: position and strength by their initials ("-" none),
  // the accent value, the floating tone, "v" when downstepped.
  std::string marks(int w) const {
    auto v = [&](const char* f) { return token_value(token(w), "word", f); };
    auto initial = [](const std::string& s, const char* none) { return s == none ? std::string("-") : s.substr(0, 1); };
    std::string position = initial(v("accpos"), "no_accp");
    position[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(position[0])));
    std::string out = position + initial(v("accprom"), "no_acce") + ':' +
                      (v("acc_valu") == "undefined" ? "-" : v("acc_valu")) + ':' +
                      (v("second_acc") == "no_acci" ? "-" : v("second_acc"));
    if (v("d_step") == "down") out += 'v';
    return out;
  }
  std::string all_marks() const {
    std::string out;
    for (int w = 0; w < static_cast<int>(words_.size()); ++w) out += (w ? " " : "") + marks(w);
    return out;
  }
  int32_t accents(int p) {
    return run_quietly("adjust_fren_accents", ptr_cell(0, phrase_start(p)), ptr_cell(1, phrase_end(p)), ptr_cell(2, 0),
                       ptr_cell(3, 0));
  }
  void canada() { set_global("curr_dialect", global("dialect_canada")); }

  std::vector<frfr61_test::ChartWord> words_;
  std::vector<std::pair<int, int>> phrases_;
};

struct PhraseCase {
  const char* chart;
  const char* tones;  // of the last phrase
  bool canadian;
  const char* marks;
  const char* phrase_tones;  // after the rule, "" when not checked
};

// The cutting from the right, the positions, the cascade's marks and the
// floating tones, on the chart's last phrase.
TEST_F(Accents, EachStressedWordHeadsAnAccentualPhrase) {
  const PhraseCase cases[] = {
      // One stressed word: initial, not final; a two-syllable head takes
      // no floating tone.
      {"maison/nounadj:::1", ". L l lb", false, "In:h:-", ""},
      // The first accentual phrase reaches back to the phrase's start; a
      // stressed word before the head leaves it alone; the trailing
      // unstressed word belongs to none. The verb before an adverb is weak.
      {"le/art:def:det:-1 chat/nounadj:::1 mange/verb:lexical::1 vite/adv:::0", ". L l lb", false,
       "In:-:- In:h:- Fw:h:- --:-:-", ""},
      // The first unstressed word of the accentual phrase carries its
      // floating high; the initial three-word rule then finds it set.
      {"il/pro:subj::0 le/pro:obj::0 lui/pro:obj::0 donne/verb:lexical::1", ". L l lb", false,
       "In:-:hi In:-:- In:-:- In:h:-", ""},
      // A destressed first word is passed over.
      {"il/pro:subj::-1 le/pro:obj::0 lui/pro:obj::0 donne/verb:lexical::1", ". L l lb", false,
       "In:-:- In:-:hi In:-:- In:h:-", ""},
      // Canada places no floating tone in the accentual phrase: the second
      // of the three unstressed words takes the high.
      {"il/pro:subj::0 le/pro:obj::0 lui/pro:obj::0 donne/verb:lexical::1", ". L l lb", true,
       "In:-:- In:-:hi In:-:- In:h:-", ""},
      // A head above the stressed level with no nuclear tone: weak, no
      // value, no tone; three words or more raise the low boundary.
      {"il/pro:subj::0 le/pro:obj::0 lui/pro:obj::0 donne/verb:lexical::2", ". none l lb", false,
       "Iw:-:- Iw:-:hi Iw:-:- Iw:-:-", "none hb"},
      {"le/pro:obj::0 donne/verb:lexical::2", ". none l lb", false, "Iw:-:- Iw:-:-", "none lb"},
      // A wh-phrase that is not the whole major phrase falls to L and a
      // high boundary; the whole major phrase keeps its tones.
      {"tu/pro:subj::0 pars/verb:lexical::1 | quand/adv:wh::0 pars/verb:lexical::2", "wh? H l lb", false,
       "-- -- Iw:-:- Iw:-:-", "L hb"},
      {"quand/adv:wh::0 pars/verb:lexical::2", "wh? H l lb", false, "Iw:-:- Iw:-:-", "H lb"},
      // A one-word comma phrase takes the low floating tone.
      {"oui/adv:::2", ", H h hb", false, "In:-:-", ""},
      // A number before its noun is weak; the noun after it ends the phrase.
      {"trois/nounadj::num:1 enfants/nounadj:::1", ". L l lb", false, "Iw:h:- Fn:h:-", ""},
      // Cleft focus: strong, and every word after it downstepped.
      {"c'/pro:ce::-1^est/verb:be::0 Marie/nounadj:proper::1 qui/relpro:::0 chante/verb:lexical::1", ". L l lb", false,
       "Is:-:- Is:-:hi Is:h:- Fn:-:-v Fn:h:-v", ""},
      // Three heads: the rightmost final, the one before it penult, the
      // first initial; the adjective that opens a noun phrase before its
      // noun takes the rising-falling accent.
      {"le/art:def:det:-1 petit/nounadj:::1 garçon/nounadj:::1 dort/verb:lexical::1", ". L l lb", false,
       "In:-:- In:hls:- Pn:h:- Fn:h:-", ""},
      // Four heads: the ones before the penult are middle.
      {"Paul/nounadj:proper::1 mange/verb:lexical::1 (,)^vite/adv:::1 (,)^bien/adv:::1", ". L l lb", false,
       "In:h:- Mw:h:- Pn:h:- Fn:h:-", ""},
  };
  for (const PhraseCase& c : cases) {
    SetUp();
    lay(c.chart);
    const int last = static_cast<int>(phrases_.size()) - 1;
    tones(last, c.tones);
    if (c.canadian) canada();
    EXPECT_EQ(accents(last), 0) << c.chart;
    std::string got;
    for (int w = phrases_[last].first; w <= phrases_[last].second; ++w) got += (got.empty() ? "" : " ") + marks(w);
    if (last > 0) got = std::string("-- -- ") + got;
    EXPECT_EQ(got, c.marks) << c.chart;
    if (*c.phrase_tones != 0) {
      EXPECT_EQ(phrase_tones(last), c.phrase_tones) << c.chart;
    }
    TearDown();
  }
}

struct TestCase {
  const char* rule;
  const char* chart;
  int word;  // the head
  bool holds;
};

// The cascade's tests on their telling cases, each run on the head's
// start (the phrase-start tests also on the phrase's start, the hls block
// on the head's end and the phrase's end).
TEST_F(Accents, TheHeadTestsHoldOnTheirCases) {
  const TestCase cases[] = {
      // An auxiliary is weak whatever follows; a lexical verb before its
      // object's determiner and noun too, not before a pronoun. A verb
      // before de and an infinitive is not weak.
      {"is_weak_verb", "a/verb:hav::1 (.)", 0, true},
      {"is_weak_verb", "mange/verb:lexical::1 la/art:def:det:-1 soupe/nounadj:::1", 0, true},
      {"is_weak_verb", "regarde/verb:lexical::1 elle/pro:subj:disj:1", 0, false},
      {"is_weak_verb", "essaie/verb:lexical::1 de/prep:de::-1 partir/verb::inf:1", 0, false},
      {"is_weak_verb", "essaie/verb:lexical::1", 0, false},
      // A pronoun keeps its accent when disjunctive or between two
      // unstressed words; a preposition between stressed ones is weak.
      {"is_weak_accented_funct_word", "Paul/nounadj:proper::1 pour/prep:::1 Marie/nounadj:proper::1", 1, true},
      {"is_weak_accented_funct_word", "Paul/nounadj:proper::1 lui/pro::disj:1 aussi/adv:::1", 1, false},
      {"is_weak_accented_funct_word", "il/pro:subj::0 pour/prep:::1 le/art:def:det:-1", 1, false},
      {"is_weak_accented_funct_word", "viens/verb:lexical::1^(-)^toi/pro:obj::1 ici/adv:place::1", 1, false},
      {"is_weak_accented_funct_word", "mange/verb:lexical::1 pour/prep:::1", 1, true},
      // "lui-même" and "ni ... ni" are emphatic.
      {"is_emphatic_word", "lui/pro::disj:0^(-)^même/adv:meme::1", 1, true},
      {"is_emphatic_word", "ni/conj:ni::0 Paul/nounadj:proper::1", 1, true},
      {"is_emphatic_word", "le/art:def:det:-1 Paul/nounadj:proper::1", 1, false},
      // A phrase after a comma phrase starts weakly; the sentence's first
      // does not.
      {"is_weak_initial_accent", "oui/adv:::1 | Paul/nounadj:proper::1 vient/verb:lexical::1", 1, true},
      {"is_weak_initial_accent", "Paul/nounadj:proper::1 vient/verb:lexical::1", 0, false},
      // A number before its noun, unless an item's number; the inner
      // number of a series.
      {"is_weak_number_accent", "trois/nounadj::num:1 enfants/nounadj:::1", 0, true},
      {"is_weak_number_accent", "page/nounadj:::1 numéro/nounadj:::1 trois/nounadj::num:1 enfants/nounadj:::1", 2,
       false},
      {"is_weak_number_accent", "vingt/nounadj::num:1 trois/nounadj::num:1 cents/nounadj::num:1", 1, true},
      // Its neighbours are read across the phrase's edges: the inner
      // number of a series cut by commas, a number before its noun in the
      // next phrase.
      {"is_weak_number_accent", "deux/nounadj::num:1 | trois/nounadj::num:1 | quatre/nounadj::num:1", 1, true},
      {"is_weak_number_accent", "trois/nounadj::num:1 | enfants/nounadj:::1", 0, true},
      // The cleft's focus, and the heads that open with a literal of no
      // focus.
      {"is_cleft_focus", "c'/pro:ce::-1^est/verb:be::0 Marie/nounadj:proper::1 qui/relpro:::0 chante/verb:lexical::1",
       2, true},
      {"is_cleft_focus", "c'/pro:ce::-1^est/verb:be::0 donc/nounadj:::1 que/conj::que:0 tu/pro:subj::0", 2, false},
      {"is_cleft_focus", "c'/pro:ce::-1^est/verb:be::0 toi/pro::disj:0^(-)^même/adv:meme::1 qui/relpro:::0", 3,
       true},
      // Long noun phrases: a contracted article does not stop the start;
      // two proper names are no complement.
      {"is_beginning_of_long_NP", "du/prep:de:det:-1 jardin/nounadj:::1 de/prep:de::-1 Paris/nounadj:proper::1", 1,
       true},
      {"is_beginning_of_long_NP", "pour/prep:::-1 jardin/nounadj:::1 de/prep:de::-1 Paris/nounadj:proper::1", 1,
       false},
      {"is_following_NP_within_NP", "ville/nounadj:::1 Jean/nounadj:proper::1 Martin/nounadj:proper::1", 0, false},
      {"is_following_NP_within_NP", "maison/nounadj:::1 de/prep:de::-1 la/art:def:det:-1 ville/nounadj:::1", 0, true},
      {"is_previous_NP_within_NP", "maison/nounadj:::1 de/prep:de::-1 campagne/nounadj:::1", 2, true},
      {"is_in_middle_of_long_NP", "trois/nounadj::num:1 maisons/nounadj:::1 blanches/nounadj:::1", 1, false},
      {"is_in_middle_of_long_NP", "la/art:def:det:-1 maison/nounadj:::1 blanche/nounadj:::1", 1, true},
      // A stressed word after another before an unstressed one is the
      // strong end of the run, unless a noun's verb.
      {"strengthen_last_in_a_sequence", "vite/adv:::1 mange/verb:lexical::1 la/art:def:det:-1", 1, true},
      {"strengthen_last_in_a_sequence", "Paul/nounadj:proper::1 mange/verb:lexical::1 la/art:def:det:-1", 1, false},
  };
  for (const TestCase& c : cases) {
    SetUp();
    lay(c.chart);
    const std::string rule = c.rule;
    const int p = static_cast<int>(phrases_.size()) - 1;
    // The phrase before the last is a comma phrase.
    if (p > 0) set_field(phrase(p - 1), "inton_phr", "type", ",");
    const int32_t rc = rule == "is_weak_initial_accent" || rule == "is_cleft_focus"
                           ? run_quietly(c.rule, ptr_cell(0, start(c.word)), ptr_cell(1, phrase_start(p)))
                           : run_quietly(c.rule, ptr_cell(0, start(c.word)));
    EXPECT_EQ(rc == 0, c.holds) << c.rule << ": " << c.chart;
    TearDown();
  }
}

// The hls block: at once on a number head, on a proper name, before a
// floating high already placed, after an unstressed verb.
TEST_F(Accents, TheRisingFallingAccentIsBlocked) {
  const TestCase cases[] = {
      {"", "trois/nounadj::num:1 enfants/nounadj:::1", 0, true},
      {"", "Paris/nounadj:proper::1 dort/verb:lexical::1", 0, true},
      {"", "a/verb:hav::0 maison/nounadj:::1", 1, true},
      {"", "une/art:indef:det:-1 maison/nounadj:::1 quelque/nounadj:::0 part/nounadj:::0", 1, true},
      {"", "une/art:indef:det:-1 maison/nounadj:::1 blanche/nounadj:::1", 1, false},
  };
  for (const TestCase& c : cases) {
    SetUp();
    lay(c.chart);
    EXPECT_EQ(run_quietly("block_hls_accent", ptr_cell(0, end(c.word)), ptr_cell(1, phrase_end(0))) == 0, c.holds)
        << c.chart;
    TearDown();
  }
}

// A floating tone in a short accentual phrase of France: none on a merely
// stressed head that neither opens the phrase nor is a number, none in a
// comma phrase even above the stressed level.
TEST_F(Accents, ShortAccentualPhrasesTakeNoFloatingTone) {
  struct Case {
    const char* chart;
    const char* type;
    int head;
    bool placed;
    const char* marks;
  };
  const Case cases[] = {
      {"Paul/nounadj:proper::1 le/pro:obj::0 voit/verb:lexical::1", ".", 2, false, "-- -- --"},
      {"Paul/nounadj:proper::1 le/pro:obj::0 voit/verb:lexical::2", ",", 2, false, "-- -- --"},
      {"Paul/nounadj:proper::1 le/pro:obj::0 voit/verb:lexical::2", ".", 2, true, "-- --:-:hi --"},
  };
  for (const Case& c : cases) {
    SetUp();
    lay(c.chart);
    set_field(phrase(0), "inton_phr", "type", c.type);
    set_global("acc_phr_nsylls", 2);
    const uint32_t ap_start = end(c.head - 2);
    EXPECT_EQ(run_quietly("set_floating_tones", short_cell(0, global("float_tone_high")), ptr_cell(1, start(c.head)),
                          ptr_cell(2, end(c.head)), ptr_cell(3, ap_start)) == 0,
              c.placed)
        << c.chart;
    std::string got;
    for (int w = 0; w < 3; ++w) {
      const std::string m = marks(w);
      got += (w ? " " : "") + (m == "--:-:-" ? std::string("--") : m);
    }
    EXPECT_EQ(got, c.marks) << c.chart << " " << c.type;
    TearDown();
  }
}

// Minor-phrase edges: only a word of level 1 from the fifth of its phrase
// on; a subject before an auxiliary or modal with its verb, not before a
// lexical verb (and then no later test is tried); a noun before a present
// participle and a determiner; two inflected forms.
TEST_F(Accents, MinorPhraseEdgesCloseASubjectBeforeItsCompoundVerb) {
  const std::string before = "hier/adv:::1 soir/nounadj:::1 à/prep:a::-1 Paris/nounadj:proper::1 ";
  const struct {
    std::string chart;
    int word;
    bool edge;
  } cases[] = {
      {before + "le/art:def:det:-1 directeur/nounadj:::1 ne/adv:ne::-1 l'/pro:obj::-1 a/verb:hav::0 pas/adv:neg::0 "
                "vu/verb::pastpart:1",
       5, true},
      {before + "le/art:def:det:-1 directeur/nounadj:::2 ne/adv:ne::-1 l'/pro:obj::-1 a/verb:hav::0 pas/adv:neg::0 "
                "vu/verb::pastpart:1",
       5, false},
      {before + "directeur/nounadj::infl:1 mange/verb:lexical:infl:1", 4, false},
      {before + "directeur/nounadj:::1 lisant/verb::prespart:1 le/art:def:det:-1 journal/nounadj:::1", 4, true},
      {before + "chante/verb::infl:1 danse/verb::infl:1", 4, true},
      {"le/art:def:det:-1 directeur/nounadj:::1 a/verb:hav::0 vu/verb::pastpart:1", 1, false},
      {"hier/adv:::1 soir/nounadj:::1 directeur/nounadj:::1 a/verb:hav::0 vu/verb::pastpart:1", 2, false},
      {"hier/adv:::1 soir/nounadj:::1 à/prep:a::-1 directeur/nounadj:::1 a/verb:modal::0 vu/verb::pastpart:1", 3,
       false},
  };
  for (const auto& c : cases) {
    SetUp();
    lay(c.chart);
    EXPECT_EQ(run_quietly("is_minor_phrase_edge", ptr_cell(0, start(c.word))) == 0, c.edge) << c.chart;
    TearDown();
  }
}

// The spelling estimate counts vowel groups: consonants nothing, a vowel
// before a circumflexed one or in a fixed pair one, a silent final e
// (alone or before s or nt) after an earlier vowel nothing, a y after a
// vowel nothing.
TEST_F(Accents, TheSpellingEstimateCountsVowelGroups) {
  const struct {
    const char* word;
    int16_t syllables;
  } cases[] = {{"bcd", 0},     {"je", 1},      {"maître", 1}, {"château", 2}, {"parlent", 1},
               {"tables", 1},  {"idée", 2},    {"rythme", 1}, {"payer", 2},   {"pied", 1},
               {"ordinateur", 4}};
  for (const auto& c : cases) {
    SetUp();
    lay(c.word);
    EXPECT_EQ(run_quietly("estimate_fren_nsylls", short_cell(0, 0), ptr_cell(1, start(0)), ptr_cell(2, end(0))), 0);
    EXPECT_EQ(cell_value(0), c.syllables) << c.word;
    TearDown();
  }
}

// A phrase's estimate is the syllable tokens of its words; an empty span
// counts nothing.
TEST_F(Accents, ThePhraseEstimateCountsSyllableTokens) {
  lay("le/art:def:det:-1 petit/nounadj:::1 garçon/nounadj:::1");
  // le | pe tit | gar çon
  for (const auto& [a, b] : std::vector<std::pair<int, int>>{{0, 2}, {3, 5}, {5, 8}, {9, 12}, {12, 15}})
    insert_short("syllable", after(a), after(b), 1);
  EXPECT_EQ(run_quietly("estimate_nsylls", ptr_cell(0, start(0)), ptr_cell(1, end(2)), short_cell(2, 9)), 0);
  EXPECT_EQ(cell_value(2), 5);
  EXPECT_EQ(run_quietly("estimate_nsylls", ptr_cell(0, start(1)), ptr_cell(1, start(1)), short_cell(2, 9)), 0);
  EXPECT_EQ(cell_value(2), 0);
}

}  // namespace
}  // namespace accents_test
