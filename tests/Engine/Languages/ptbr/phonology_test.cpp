// The Portuguese phrase-level phone rules on lines of phones laid with
// their words and phrases (segment_chart.h's form, on the Portuguese
// program): the final s voiced before a voiced phone, the affricates and
// the velar l written out with their marks, the nasal offglide.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/memory/pvv_ref.h"
#include "tests/Engine/Languages/frfr61/segment_chart.h"

namespace phonology_test {
namespace {

constexpr int32_t kPortuguese = 0x70000;

class PhraseLevelPhones : public frfr61_test::PhoneLine {
 protected:
  PhraseLevelPhones() : frfr61_test::PhoneLine(kPortuguese) {}
  // The phones as the rules left them: each name, "^" and its mark when
  // it has one, and an M's place and backness after "/".
  std::string phones() const {
    std::string out;
    for (const uint32_t p : chart_tokens("phone")) {
      if (!out.empty()) out += ' ';
      const std::string name = token_value(p, "phone", "name");
      out += name;
      const std::string ghost = token_value(p, "phone", "diaph_ghost");
      if (ghost != "undefined") out += "^" + ghost;
      if (name == "M")
        out += "/" + token_value(p, "phone", "place_of_artic") + "/" + token_value(p, "phone", "backness");
    }
    return out;
  }
  int32_t run_over(const char* rule, const std::string& line, uint32_t last = 0) {
    lay_line(line);
    return run(rule, ptr_cell(0, marks_[0]), ptr_cell(1, last));
  }
};

struct Case {
  const char* line;
  const char* phones;
};

// Each word of the stretch, through the hook the shared phrase-level
// step calls: voicing across a word's end, then the word's phones.
TEST_F(PhraseLevelPhones, RewritesEachWordOfTheStretch) {
  const Case cases[] = {
      // dez dias: the s before a voiced phone, the J written out.
      {"*d E s | J i a s", "d E z d^+J Z^+J i a s"},
      // mais tudo, mais # : before a voiceless phone or the pause it stays.
      {"*m a y s | t u d u", "m a y s t u d u"},
      {"*m a y s | # | m a", "m a y s # m a"},
      // the last word: nothing follows.
      {"*d E s", "d E s"},
      // the affricates inside a word, both halves marked.
      {"*t i C a | p a J i", "t i t^+C S^+C a p a d^+J Z^+J i"},
      // the velar l as w, before a vowel too.
      {"*m a L | L a", "m a w^+L w^+L a"},
      // bem casa: the glide takes the vowel's place and backness; before a
      // vowel, a glide or nothing no glide is added.
      {"*b e~ | k a z a", "b e~ M/mid/front k a z a"},
      {"*u~ | a", "u~ a"},
      // the nasal e of a diphthong keeps its glide before the next word's
      // vowel (bem alto, possuem energia), not before a vowel of its own word.
      {"*b e~ | a L t u", "b e~ M/mid/front a w^+L t u"},
      {"*s u e~ | e n e R J i a", "s u e~ M/mid/front e n e R d^+J Z^+J i a"},
      {"*b e~ a", "b e~ a"},
      {"*m a~ Y", "m a~ Y"},
      {"*s o~", "s o~"},
      // a nasal vowel before the pause.
      {"*s o~ | # | a", "s o~ M/mid/back # a"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run_over("lang_phrase_level_rules", c.line), 0) << c.line;
    EXPECT_EQ(phones(), c.phones) << c.line;
  }
}

// The walk stops at the first word at or after its last position: that
// word and the rest keep their phones (the voicing of the word before it
// still looks across).
TEST_F(PhraseLevelPhones, StopsAtTheLastPosition) {
  lay_line("*m a L | d e s | L a");
  ASSERT_EQ(run("por_phrase_level_rules", ptr_cell(0, marks_[0]), ptr_cell(1, marks_[6])), 0);
  EXPECT_EQ(phones(), "m a w^+L d e z L a");
}

// The phone in hand as the nucleus of its syllable, in its word and
// phrase: the speech stage's marks round it, the nucleus duration, the
// words' stress levels.
class Nucleus : public frfr61_test::PhoneLine {
 protected:
  Nucleus() : frfr61_test::PhoneLine(kPortuguese) {}
  // nuc_phones: how many phones from the one in hand the nucleus holds.
  void lay(const std::string& line, int nuc_phones = 1) {
    lay_line(line);
    std::size_t syll_from = 0, syll_to = marks_.size() - 1;
    for (const auto& [at, kind] : edges_) {
      if (at <= static_cast<std::size_t>(current_)) syll_from = at;
      if (at > static_cast<std::size_t>(current_) && at < syll_to) syll_to = at;
    }
    const auto [word_from, word_to] = word_span();
    set_ptr("cur_phone", marks_[current_]);
    set_ptr("cur_phone_end", marks_[current_ + 1]);
    set_ptr("nuc_start", marks_[current_]);
    set_ptr("nuc_end", marks_[current_ + nuc_phones]);
    set_ptr("cur_syll", marks_[syll_from]);
    set_ptr("cur_syll_end", marks_[syll_to]);
    set_ptr("word_start_ptr", marks_[word_from]);
    set_ptr("word_end_ptr", marks_[word_to]);
    set_ptr("phr_start", marks_[0]);
    set_ptr("phr_end", marks_.back());
  }
  // The stress level of the words, in order.
  void levels(std::initializer_list<int16_t> l) {
    const std::vector<uint32_t> words = chart_tokens("word");
    const rvm_stream_decl& d = streams()[stream("word")];
    const int f = rvm::field_number(manifest(), "word", "stress_level");
    std::size_t i = 0;
    for (const int16_t v : l) {
      ASSERT_LT(i, words.size());
      pvv::store<int16_t>(rvm::tok_data(words[i++]) + d.field_offsets[f], v);
    }
  }
  void set_dur(double ms) { rvm::set_int(in_, handle("cur_dur"), static_cast<int32_t>(ms * 10000)); }
  double dur() const { return word("cur_dur") / 10000.0; }
};

// The fourth formant drawn to 3000 Hz at an edge by the strong r.
TEST_F(Nucleus, DrawsTheFourthFormantByTheStrongR) {
  struct F4 {
    const char* line;
    int16_t left, right, want_left, want_right;
  };
  const F4 cases[] = {
      {"R *a", 4000, -1, 3000, 3500},   // the far edge takes the mean
      {"R *a R", -1, -1, 3000, 3000},   // both unset: both 3000, the right step leaves them
      {"R *a", 3200, 3400, 3000, 3400}, // only 400 above: kept
      {"R *a", 3200, 3600, 3000, 3500}, // 501 or more above: 3500
      {"R *a", 2800, -1, 2800, -1},     // at or below 3000 already
      {"*a R", -1, 4000, 3500, 3000},   // the right edge, mirrored
      {"l *a l", 4000, -1, 4000, -1},   // no strong r: nothing
  };
  for (const F4& c : cases) {
    lay(c.line);
    set_global("f4_left", c.left);
    set_global("f4_right", c.right);
    ASSERT_EQ(run("por_coarticulation"), 0) << c.line;
    EXPECT_EQ(global("f4_left"), c.want_left) << c.line;
    EXPECT_EQ(global("f4_right"), c.want_right) << c.line;
  }
}

// A vowel's bandwidths in a nasal context, from a voice's bandwidths of
// 60, 90, 150, 200, 250 Hz.
TEST_F(Nucleus, ShapesTheBandwidthsInANasalContext) {
  struct Bandwidths {
    const char* line;
    int female;
    int16_t b1, b2, b3, b4, b5;
  };
  const Bandwidths cases[] = {
      {"k *a | m a", 0, 60, 90, 150, 200, 250},   // the nasal across a word's end: no context
      {"k *a m a", 0, 210, 90, 150, 200, 250},    // the nasal after it: B1 only for a
      {"*a~ | m a", 0, 210, 90, 300, 200, 250},   // nasal itself, the low nasal vowel: B3
      {"*e m a", 1, 210, 90, 150, 200, 300},      // female, front mid: 60 + 150 + 50 - 50
      {"*o n a", 0, 260, 190, 150, 150, 200},     // back, before an alveolar
      {"*o N a", 0, 210, 90, 150, 200, 250},      // back, before a palatal: B1 only
      {"u~ *i", 0, 160, 90, 150, 200, 300},       // a nasal phone before it, front
  };
  for (const Bandwidths& c : cases) {
    lay(c.line);
    set_global("voice_b1", 60);
    const char* names[] = {"b1_target", "b2_target", "b3_target", "b4_target", "b5_target"};
    const int16_t voice[] = {60, 90, 150, 200, 250};
    for (int i = 0; i < 5; ++i) set_global(names[i], voice[i]);
    set_var_field("voice_rec", "klatt", "vocal_tract", c.female);
    ASSERT_EQ(run("nasalize_vow"), 0) << c.line;
    const int16_t want[] = {c.b1, c.b2, c.b3, c.b4, c.b5};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(global(names[i]), want[i]) << c.line << " " << names[i];
  }
}

// The lengthening at a phrase's and a word's end: the factor, bounded by
// the rule's cap, from a nucleus of 100 ms (or the given one).
TEST_F(Nucleus, LengthensAtPhraseAndWordEnds) {
  struct Final {
    const char* line;
    int last_word, word_final, stress, phrase_final, stress_pos;
    const char* type;
    std::initializer_list<int16_t> levels;
    double from, want;
    int nuc_phones = 1;
  };
  const Final cases[] = {
      // the phrase's last, stressed syllable: open; closed; closed by the sibilant; in a question; capped
      {"f a . l *a !", 1, 1, 1, 1, 2, "ptype_statement", {1}, 100, 140},
      {"f a . l *a r !", 1, 1, 1, 1, 2, "ptype_statement", {1}, 100, 168},
      {"f a . l *a s !", 1, 1, 1, 1, 2, "ptype_statement", {1}, 100, 150},
      {"f a . l *a !", 1, 1, 1, 1, 2, "ptype_question", {1}, 100, 150},
      {"f a . l *a r !", 1, 1, 1, 1, 2, "ptype_statement", {1}, 200, 250},
      // stressed, not the phrase's last syllable
      {"k *a . z a !", 1, 0, 1, 0, 2, "ptype_question", {1}, 100, 130},
      // pretonic, and in a word without stress
      {"k *a . f E !", 1, 0, 0, 0, 0, "ptype_statement", {1}, 100, 110},
      {"k *a . f E !", 1, 0, 0, 0, 0, "ptype_statement", {-1}, 100, 100},
      // unstressed and final: one consonant in a comma phrase; two
      {"k a . z *a s !", 1, 1, 0, 1, 3, "ptype_comma", {1}, 100, 145},
      {"k a . z *a n s !", 1, 1, 0, 1, 3, "ptype_comma", {1}, 100, 100},
      // a word's stressed end before words without stress; one with stress
      {"k a . f *E | d u | l a !", 0, 1, 1, 0, 2, "ptype_comma", {1, 0, 0}, 100, 130},
      {"k a . f *E | d u | l a !", 0, 1, 1, 0, 2, "ptype_comma", {1, 0, 1}, 100, 100},
      // a word ending in its nucleus, the nasal glide last
      {"b *e~ M | l a !", 0, 1, 1, 0, 2, "ptype_statement", {1, 1}, 100, 120, 2},
  };
  for (const Final& c : cases) {
    lay(c.line, c.nuc_phones);
    levels(c.levels);
    set_global("phrase_last_word", static_cast<int16_t>(c.last_word));
    set_global("word_final_syll", static_cast<int16_t>(c.word_final));
    set_global("syll_stress", static_cast<int16_t>(c.stress));
    set_global("phrase_final_syll", static_cast<int16_t>(c.phrase_final));
    set_global("syll_stress_pos", static_cast<int16_t>(c.stress_pos));
    set_global("phrase_type", global(c.type));
    set_dur(c.from);
    ASSERT_EQ(run("phrase_word_final_dur"), 0) << c.line;
    EXPECT_DOUBLE_EQ(dur(), c.want) << c.line;
  }
}

// A function word's vowel: the word's shape, then its place.
TEST_F(Nucleus, ShortensAFunctionWordsVowel) {
  struct Func {
    const char* line;
    double from, want;
  };
  const Func cases[] = {
      {"l a | *a | k a z a !", 100, 60},   // one vowel: x 0.65, then x 0.5 at least 60
      {"l a | *a !", 100, 70},             // the same, last in its phrase: x 0.75 at least 70
      {"*a | k a z a !", 100, 65},         // at the phrase's start: no shape, x 0.65
      {"*a !", 100, 65},                   // a phrase of one syllable: its start decides
      {"l a | k *i | m a !", 100, 60},     // the reduced e after consonants
      {"l a | k *e | m a !", 40, 60},      // shorter than the floor: raised
      {"l a | d Z *i | t u !", 200, 30},   // de before a voiceless consonant
      {"l a | d Z *i | b u !", 200, 33},   // before a voiced stop
      {"l a | d Z *i | l u !", 200, 44},   // before another consonant
      // before the tap: no sonorant in this program's features, so the
      // voiced obstruents' row takes it before the row that spares r
      {"l a | d Z *i | r u !", 200, 33},
      {"l a | d Z *i | a !", 200, 60},     // before a vowel
      {"l a | *e w s | k a !", 100, 65},   // a vowel and glide with the plural: x 0.75, then the glide after e
  };
  for (const Func& c : cases) {
    lay(c.line, std::string(c.line).find("e w") != std::string::npos ? 2 : 1);
    set_dur(c.from);
    ASSERT_EQ(run("shorten_func_unstressed_vows"), 0) << c.line;
    EXPECT_DOUBLE_EQ(dur(), c.want) << c.line;
  }
}

// A word followed by pause phones that lie between words (on no word),
// each with its manner and length, and the word's last syllable before
// them.
class Pauses : public frfr61_test::PhoneLine {
 protected:
  Pauses() : frfr61_test::PhoneLine(kPortuguese) {}
  struct Pause {
    const char* manner;
    int16_t ms;
  };
  // "k a" then the pauses, then "m a".
  void lay(std::initializer_list<Pause> pauses) {
    std::string line = "k *a |";
    for (std::size_t i = 0; i < pauses.size(); ++i) line += " # |";
    lay_line(line + " m a");
    rvm::LangScope scope(program_->lang);
    const int phone = stream("phone");
    const rvm_stream_decl& d = streams()[phone];
    const int duration = rvm::field_number(manifest(), "phone", "duration");
    const int manner = rvm::field_number(manifest(), "phone", "manner_of_artic");
    std::size_t i = 2;
    for (const Pause& p : pauses) {
      const uint8_t m = static_cast<uint8_t>(value("phone", "manner_of_artic", p.manner));
      ASSERT_EQ(vmark(in_, phone, manner, marks_[i], marks_[i + 1], &m), 1);
      const uint32_t t = rvm::right(in_, marks_[i], phone);
      pvv::store<int16_t>(rvm::tok_data(t) + d.field_offsets[duration], p.ms);
      // The pause lies on no word.
      ASSERT_NE(vdel_2pt(in_, stream("word"), marks_[i], marks_[i + 1]), 0u);
      ++i;
    }
    for (const char* rate : {"cur_stretch_fac", "next_stretch_fac"}) rvm::set_int(in_, handle(rate), 100 * 10000);
    set_ptr("word_syll_end", marks_[2]);
    set_global("marker_after_syll", 1);
  }
  // The pauses left, their lengths, and the Ms tokens' lengths.
  std::string pauses() const {
    std::string out;
    for (const uint32_t p : chart_tokens("phone"))
      if (token_value(p, "phone", "name") == "#") out += std::to_string(token_field(p, "phone", "duration")) + " ";
    out += "/";
    for (const int32_t ms : names("Ms")) out += " " + std::to_string(ms);
    return out;
  }
};

// Each pause after the word timed once; a voice-change pause alone 50 ms,
// after a pause the rest of 25 ms or nothing, before one nothing, that
// pause at least 25 ms.
TEST_F(Pauses, TimesThePausesAfterAWord) {
  struct Case {
    std::initializer_list<Pause> pauses;
    const char* want;
  };
  const Case cases[] = {
      {{{"AP", 200}}, "200 / 200"},
      {{{"AP", 0}}, "0 / 3"},  // no length: the shortest segment
      {{{"AP", 10}, {"VC", 0}}, "10 0 / 10 15"},
      {{{"AP", 30}, {"VC", 0}}, "30 / 30"},
      {{{"VC", 0}}, "0 / 50"},
      {{{"VC", 0}, {"AP", 10}}, "10 / 10"},     // an annotated pause keeps its length
      {{{"VC", 0}, {"undefined", 10}}, "25 / 25"},
      {{{"VC", 0}, {"undefined", 300}}, "300 / 300"},
  };
  for (const Case& c : cases) {
    lay(c.pauses);
    ASSERT_EQ(run("insert_pause_durs"), 0);
    ASSERT_EQ(run("insert_pause_durs"), 0);  // a second run adds nothing
    EXPECT_EQ(pauses(), c.want);
  }
  lay({{"AP", 200}});
  set_global("marker_after_syll", 0);
  EXPECT_NE(run("insert_pause_durs"), 0);
  EXPECT_EQ(pauses(), "200 /");
}

}  // namespace
}  // namespace phonology_test
