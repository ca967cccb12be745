// The speech frame: the phrase-level phone rules over a sentence the text
// road has read and the word stage has turned into phones (lenition,
// nasal place, voicing, doubled consonants, syneresis), the speech stage's
// variables of its words and syllables, the nuclei, the phrase codes, and
// the syllable estimate of a stretch of text.
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_dur.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/eses61/charts.h"

namespace {

// What the speech stage's set-up saw of one syllable: its word, its phones
// ("." between syllables of a word), the nucleus, and the variables.
struct Syll {
  std::string word, phones, nucleus;
  int phrase_initial, phrase_final_word, word_stress, syll_stress, pos, word_final, phrase_final;
};

class Speech : public eses61_test::NumberChart {
 protected:
  void SetUp() override {
    NumberChart::SetUp();
    rvm::LangScope scope(&rvm_lang_eses61);
    ASSERT_EQ(rvm_lang_eses61.proc_start(in_), 0);
  }

  // Reads the text (Windows-1252) up to the end of its first sentence, then
  // runs the text module on each of its words as the sentence loop does.
  // The rules not written yet say so on standard error, which is kept from
  // the output.
  void speak_text(const std::string& text) {
    rvm::LangScope scope(&rvm_lang_eses61);
    testing::internal::CaptureStderr();
    ASSERT_EQ(spkLinkDataFromSPK(rvm::linkbuf_of(in_)->link_a, text.c_str()), 1);
    set_global("input_exhausted", 0);
    run("reset_sent_vars");
    ASSERT_EQ(run("get_tok"), 0);
    set_global("input_end_hits", 0);
    for (int guard = 0; guard < 1000 && global("sentence_complete") != 1; ++guard) {
      if (rvmErrorThrown(in_) != 0) break;
      run("get_input");
      run("normalize_text", ptr_cell(0, ptr("sentence_start")), ptr_cell(1, ptr("sentence_cut")));
    }
    ASSERT_EQ(global("sentence_complete"), 1) << text;
    run("init_symbolic_vars");
    for (uint32_t w : word_tokens()) {
      set_ptr("tm_word", rvm::tok_left(w));
      set_ptr("tm_word_end", rvm::tok_right(w));
      run("run_text_module");
    }
    testing::internal::GetCapturedStderr();
  }

  std::vector<uint32_t> word_tokens() const { return tokens(eses61::kWord, rvm::chart(in_)->start_mark, 0); }
  std::vector<uint32_t> tokens(int s, uint32_t from, uint32_t to) const {
    std::vector<uint32_t> out;
    for (uint32_t x = from; x != 0 && x != to && out.size() < 500;) {
      const uint32_t n = rvm::right(in_, x, s);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      out.push_back(n);
      x = rvm::tok_right(n);
    }
    return out;
  }
  // The first mark of the stream at or after a mark of any stream.
  uint32_t on(uint32_t mark, int s) const {
    for (int i = 0; mark != 0 && !rvm::in_stream(in_, mark, s) && i < 100000; ++i) mark = rvm::spine_right(in_, mark);
    return mark;
  }
  std::string phone_name(uint32_t p) const {
    const rvm_stream_decl& d = eses61::kStreamTable[eses61::kPhone];
    return d.fields[0].value_names[rvm::read_scalar(rvm::tok_data(p) + d.field_offsets[0], d.fields[0].type)];
  }
  int phone_field(uint32_t p, int field) const {
    const rvm_stream_decl& d = eses61::kStreamTable[eses61::kPhone];
    return rvm::read_scalar(rvm::tok_data(p) + d.field_offsets[field], d.fields[field].type);
  }
  std::string phones_between(uint32_t from, uint32_t to) const {
    std::string out;
    for (uint32_t p : tokens(eses61::kPhone, on(from, eses61::kPhone), on(to, eses61::kPhone)))
      out += (out.empty() ? "" : " ") + phone_name(p);
    return out;
  }
  // The sentence's phones, "." between syllables, " " between words.
  std::string syllables() const {
    std::string out;
    for (uint32_t w : word_tokens()) {
      if (!out.empty()) out += ' ';
      std::string word;
      for (uint32_t s : tokens(eses61::kSyllable, on(rvm::tok_left(w), eses61::kSyllable), on(rvm::tok_right(w), eses61::kSyllable))) {
        if (!word.empty()) word += '.';
        for (uint32_t p : tokens(eses61::kPhone, on(rvm::tok_left(s), eses61::kPhone), on(rvm::tok_right(s), eses61::kPhone)))
          word += phone_name(p);
      }
      out += word;
    }
    return out;
  }

  // The speech stage's set-up over the sentence, word by word and
  // syllable by syllable, as its driver runs it, with the nucleus and the
  // acoustic nucleus of each.
  std::vector<Syll> walk_speech() {
    rvm::LangScope scope(&rvm_lang_eses61);
    std::vector<Syll> out;
    for (uint32_t w : word_tokens()) {
      set_ptr("tm_word", rvm::tok_left(w));
      set_ptr("tm_word_end", rvm::tok_right(w));
      EXPECT_EQ(run("init_word_vars"), 0);
      const std::string word = phones_between(rvm::tok_left(w), rvm::tok_right(w));
      for (uint32_t s : tokens(eses61::kSyllable, on(rvm::tok_left(w), eses61::kSyllable), on(rvm::tok_right(w), eses61::kSyllable))) {
        set_ptr("syll_start", rvm::tok_left(s));
        set_ptr("syll_end", rvm::tok_right(s));
        EXPECT_EQ(run("init_syll_vars"), 0);
        EXPECT_EQ(run("find_nucleus"), 0);
        EXPECT_EQ(run("find_acoustic_nuc"), 0);
        Syll y{word,
               phones_between(rvm::tok_left(s), rvm::tok_right(s)),
               ptr("nuc_start") != 0 ? phones_between(ptr("nuc_start"), ptr("nuc_end")) : "-",
               global("phrase_initial_word"),
               global("phrase_final_word"),
               global("word_stress"),
               global("syll_stress"),
               global("syll_word_pos"),
               global("word_final_syll"),
               global("phrase_final_syll")};
        out.push_back(y);
      }
    }
    return out;
  }
  uint32_t ptr(const char* name) const {
    return static_cast<uint32_t>(rvm::get_int(in_, rvm::global_handle(eses61::manifest(), name)));
  }
};

// Lenition, the nasal's place and the doubled consonants, within words and
// across them, as the road leaves a sentence.
TEST_F(Speech, ThePhrasesPhonesAreAdjustedAcrossTheirWords) {
  const struct {
    const char* text;
    const char* syllables;
  } cases[] = {
      // After a vowel, before a sonorant or r, across a word boundary too.
      {"la boca.", "la Bo.ka"},
      {"abre.", "a.Bre"},
      // After a consonant that is no nasal; at a word's end.
      {"algo.", "al.Go"},
      {"Madrid.", "ma.DriD"},
      // A phrase's first stop, and a stop after a nasal, stay stops.
      {"boca.", "bo.ka"},
      {"cuando.", "kwan.do"},
      // The nasal n takes the place of a labial or velar after it.
      {"un beso.", "um be.so"},
      {"un gato.", "ung ga.to"},
      // A stressed word's first w takes a velar onset, the approximant after
      // a vowel, the stop after a nasal.
      {"la huerta.", "la Gwer.ta"},
      {"un hueso.", "ung gwe.so"},
      // Of two like consonants the first goes.
      {"los sapos.", "lo sa.pos"},
      {"el lado.", "e la.Do"},
      // But an m written n stays before an m.
      {"inmenso.", "im.men.so"},
      // And the n of a phrase's first en before an n.
      {"En nada.", "en na.Da"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    speak_text(c.text);
    EXPECT_EQ(syllables(), c.syllables) << c.text;
  }
}

}  // namespace

namespace {

std::string shown(const std::vector<Syll>& v) {
  std::string out;
  for (const Syll& y : v)
    out += "[" + y.phones + " nuc=" + y.nucleus + " " + std::to_string(y.phrase_initial) +
           std::to_string(y.phrase_final_word) + " w" + std::to_string(y.word_stress) + " s" +
           std::to_string(y.syll_stress) + " p" + std::to_string(y.pos) + " " + std::to_string(y.word_final) +
           std::to_string(y.phrase_final) + "]";
  return out;
}

// Per syllable: its phones, its nucleus, the word's phrase-initial and
// phrase-final flags, the word's and the syllable's stress, the place
// relative to the word's most stressed syllable (0 before, 1 just before,
// 2 at, 3 just after, 4 after), and the word-final and phrase-final flags.
TEST_F(Speech, EachWordAndSyllableHasItsPlaceAndStress) {
  speak_text("Mi casa es bonita.");
  EXPECT_EQ(shown(walk_speech()),
            // A destressed word keeps no most stressed syllable.
            "[m i nuc=i 10 w-1 s0 p0 10]"
            // Stressed on its first syllable: at it from the start. A
            // content word's stress is 1, the nucleus's 2.
            "[k a nuc=a 00 w1 s1 p2 00][s a nuc=a 00 w1 s0 p3 10]"
            "[e s nuc=e 00 w0 s1 p2 10]"
            // The syllable before the stressed one is just before it; the
            // last syllable of the phrase-final word ends the phrase.
            "[B o nuc=o 01 w2 s0 p1 00][n i nuc=i 01 w2 s1 p2 00][t a nuc=a 01 w2 s0 p3 11]");
}

TEST_F(Speech, AOneWordPhraseBeginsAndEndsIt) {
  speak_text("Hola.");
  EXPECT_EQ(shown(walk_speech()), "[o nuc=o 11 w2 s1 p2 00][l a nuc=a 11 w2 s0 p3 11]");
}

// The nucleus is the syllable's first vowel with the one glide after it;
// a glide before the vowel is not in it.
TEST_F(Speech, TheNucleusIsTheVowelAndTheGlideAfterIt) {
  const struct {
    const char* text;
    const char* nuclei;
  } cases[] = {
      {"rey.", "e y"},
      {"causa.", "a w|a"},
      {"pie.", "e"},
      {"Uruguay.", "u|u|a y"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    speak_text(c.text);
    std::string nuclei;
    for (const Syll& y : walk_speech()) nuclei += (nuclei.empty() ? "" : "|") + y.nucleus;
    EXPECT_EQ(nuclei, c.nuclei) << c.text;
  }
}

}  // namespace

namespace {

// A phrase token over the chart with the type, tones and break index,
// and the codes the speech stage makes of it.
class PhraseCodes : public eses61_test::NumberChart {
 protected:
  void phrase(const char* type, const char* phr_tone, const char* bound_tone, int16_t bk_index) {
    rvm::LangScope scope(&rvm_lang_eses61);
    const uint32_t start = rvm::chart(in_)->start_mark, end = rvm::chart(in_)->end_mark;
    const int16_t name = 0;
    lpta_rpta_loadp(in_, pvv::at(ptr_cell(6, start)), pvv::at(ptr_cell(7, end)));
    ASSERT_EQ(insert_2pt_i(in_, eses61::kIntonPhr, 1, reinterpret_cast<const uint8_t*>(&name), 0), 0);
    const uint32_t t = rvm::right(in_, start, eses61::kIntonPhr);
    ASSERT_TRUE(rvm::is_token(t));
    const rvm_stream_decl& d = eses61::kStreamTable[eses61::kIntonPhr];
    unsigned char* data = rvm::tok_data(t);
    data[d.field_offsets[1]] = static_cast<unsigned char>(value(eses61::kIntonPhr, "type", type));
    data[d.field_offsets[3]] = static_cast<unsigned char>(value(eses61::kIntonPhr, "phr_tone", phr_tone));
    data[d.field_offsets[4]] = static_cast<unsigned char>(value(eses61::kIntonPhr, "bound_tone", bound_tone));
    pvv::store<int16_t>(data + d.field_offsets[5], bk_index);
    set_ptr("phr_start_mark", start);
  }
  std::string codes() {
    EXPECT_EQ(run("init_phr_feature_vars"), 0);
    return std::to_string(global("phr_type_code")) + " " + std::to_string(global("phr_tone_code")) + " " +
           std::to_string(global("bound_tone_code")) + " " + std::to_string(global("phr_bk_index"));
  }
};

TEST_F(PhraseCodes, EachPhraseTypeHasItsCode) {
  ASSERT_EQ(run("set_global_constants"), 0);
  const struct {
    const char* type;
    int code;
  } cases[] = {
      {",", 1}, {"wh?", 26}, {"alt?", 13}, {".", 13}, {";", 13}, {"?", 14}, {"??", 14}, {"!", 16}, {"!!", 16},
  };
  for (const auto& c : cases) {
    lay("a");
    set_global("phr_type_code", -5);
    phrase(c.type, "h", "lb", 3);
    EXPECT_EQ(codes(), std::to_string(c.code) + " 2 3 3") << c.type;
  }
  // A parenthesis keeps the code of the phrase before it; the tones' codes
  // are the phrase's own.
  lay("a");
  set_global("phr_type_code", 14);
  phrase(")", "l", "hb", 0);
  EXPECT_EQ(codes(), "14 3 2 0");
}

// The position of each word relative to the phrase's nuclear word: 0
// before it, 2 on it, 4 after it.
TEST_F(PhraseCodes, TheWordsRunUpToTheNuclearWordAndPastIt) {
  lay_words("uno dos tres cuatro");
  const uint32_t starts[] = {after(0), after(4), after(8), after(13)};
  set_ptr("nucl_word_mark", starts[1]);
  set_global("word_inton_pos", 0);
  std::string seen;
  for (uint32_t s : starts) {
    set_ptr("tm_word", s);
    ASSERT_EQ(run("init_word_inton_vars"), 0);
    seen += std::to_string(global("word_inton_pos"));
  }
  EXPECT_EQ(seen, "0244");
}

// The syllables of a stretch of text, estimated from its letters.
TEST_F(PhraseCodes, TheSyllablesOfTextAreEstimatedFromItsVowels) {
  const struct {
    const char* text;
    int count;
  } cases[] = {
      {"casa", 2},       {"que", 1},  {"guerra", 2}, {"ciudad", 2}, {"aire", 2},
      {"l\355nea", 3},   {"pa\355s", 2}, {"hoy", 1},  {"la casa", 3},
  };
  for (const auto& c : cases) {
    lay(c.text, false);
    unsigned char* n = cells_ + 8 * 5;
    rvm::set_var_type(n, rvm::kTypeInt);
    pvv::store<int32_t>(n, 4, -1);
    ASSERT_EQ(run("estimate_lang_nsylls", pvv::ref(n), ptr_cell(0, rvm::chart(in_)->start_mark),
                  ptr_cell(1, rvm::chart(in_)->end_mark)),
              0);
    EXPECT_EQ(pvv::load<int32_t>(n, 4), c.count) << c.text;
  }
}

// Syneresis joins two unstressed vowels of a word; a
// phrase boundary stops the phrase-level rules; the Mexican dialect
// lenites in fewer contexts.
TEST_F(Speech, VowelsJoinInsideAWordAndBoundariesAndDialectsStopTheRules) {
  const struct {
    const char* text;
    const char* syllables;
  } cases[] = {
      {"l\355nea.", "li.nea"},
      {"h\351roe.", "e.roe"},
      {"pa\355s.", "pa.is"},
      {"leer.", "le.er"},
      {"d\355as.", "di.as"},
      // Vowels of two words keep their syllables.
      {"la amiga.", "la a.mi.Ga"},
      // A comma's phrase boundary: a doubled consonant across it stays and
      // a stop after it is a stop.
      {"los, sapos.", "los sa.pos"},
      {"la, boca.", "la bo.ka"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    speak_text(c.text);
    EXPECT_EQ(syllables(), c.syllables) << c.text;
  }
  TearDown();
  SetUp();
  // The Mexican dialect lenites in its own contexts: between vowels, but
  // not after a consonant, where Castilian does.
  const struct {
    const char* text;
    const char* syllables;
  } mexican[] = {{"la boca.", "la Bo.ka"}, {"el dedo.", "el de.Do"}, {"los gatos.", "los ga.tos"}};
  for (const auto& c : mexican) {
    TearDown();
    SetUp();
    ASSERT_EQ(run("init_span_vars"), 0);
    set_global("cur_dialect", 1);
    speak_text(c.text);
    EXPECT_EQ(syllables(), c.syllables) << c.text;
  }
}

}  // namespace

namespace {

// A voiceless fricative takes the voicing of the voiced consonant after
// it; its name stays.
TEST_F(Speech, SIsVoicedBeforeAVoicedConsonant) {
  speak_text("los dos.");
  std::string voicing;
  for (uint32_t p : tokens(eses61::kPhone, rvm::chart(in_)->start_mark, 0))
    voicing += phone_name(p) + (phone_field(p, 2) == value(eses61::kPhone, "voicing", "voic") ? "+ " : "- ");
  // The phrase's pause after it stays voiceless.
  EXPECT_EQ(voicing, "l+ o+ s+ D+ o+ s- #- ");
}

// The speech driver takes each word's syllables in turn, with the
// duration and intonation rules of the stages after it, to the end of the
// sentence.
TEST_F(Speech, TheDriverTakesEverySyllableAndCallsTheOtherStagesByName) {
  speak_text("Mi casa es bonita.");
  rvm::LangScope scope(&rvm_lang_eses61);
  for (uint32_t w : word_tokens()) {
    set_ptr("tm_word", rvm::tok_left(w));
    set_ptr("tm_word_end", rvm::tok_right(w));
    EXPECT_EQ(run("run_speech_module"), 0);
  }
  EXPECT_EQ(rvmErrorThrown(in_), 0);
  EXPECT_EQ(global("phrase_syll_count"), 7);
  EXPECT_EQ(global("phrase_final_syll"), 1);
  EXPECT_NE(ptr("nuc_start"), 0u);
}

}  // namespace

namespace {

// Two vowels of two syllables with a voiced transition between them, laid
// on an empty chart: the first vowel, the transition's empty span of the
// phone stream, the second vowel, each with its Ms duration.
class AcousticNucleus : public eses61_test::NumberChart {
 protected:
  void SetUp() override {
    NumberChart::SetUp();
    normal_rate();
  }
  uint32_t mark_after(int s, uint32_t m) { return pvv::ref(vins_sync(in_, s, m, rvm::chart(in_)->end_mark)); }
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
  // A phone (or, named " ", an empty span) of the given stress and Ms
  // length after the mark; answers the mark after it.
  uint32_t phone(uint32_t at, const char* name, int16_t stress, int16_t ms, bool voiced_transition = false) {
    const rvm_stream_decl& d = eses61::kStreamTable[eses61::kPhone];
    const uint32_t m = mark_after(eses61::kPhone, at);
    if (std::string(name) != " ") {
      const int code = value(eses61::kPhone, "name", name);
      unsigned char* data = rvm::tok_data(token(eses61::kPhone, at, m, static_cast<int16_t>(code)));
      const auto* features = static_cast<const unsigned char*>(d.feature_table) + d.feature_row_size * code;
      for (int i = 0; i < 7; ++i) data[d.field_offsets[1 + i]] = features[i];
      pvv::store<int16_t>(data + d.field_offsets[8], stress);
      if (voiced_transition) data[d.field_offsets[9]] = static_cast<unsigned char>(value(eses61::kPhone, "transition", "tvoic"));
    }
    EXPECT_EQ(vdef_proj(in_, at, eses61::kMs), 1);
    EXPECT_EQ(vdef_proj(in_, m, eses61::kMs), 1);
    token(eses61::kMs, at, m, ms);
    return m;
  }
  uint32_t ptr(const char* name) const {
    return static_cast<uint32_t>(rvm::get_int(in_, rvm::global_handle(eses61::manifest(), name)));
  }
  // The Ms duration from one mark to another.
  int32_t ms(uint32_t from, uint32_t to) {
    unsigned char* c = cells_ + 8 * 5;
    rvm::set_var_type(c, rvm::kTypeInt);
    pvv::store<int32_t>(c, 4, 0);
    lpta_rpta_loadp(in_, pvv::at(ptr_cell(6, from)), pvv::at(ptr_cell(7, to)));
    dur_expr(in_, eses61::kMs, c);
    return pvv::load<int32_t>(c, 4);
  }
};

// The transition between a stressed and an unstressed vowel is shared at
// its midpoint, rounded down (US English shares it only between vowels of
// like stress); a transition under 2 ms is not split.
TEST_F(AcousticNucleus, AVoicedTransitionBetweenTwoVowelsIsSharedAtItsMidpoint) {
  const struct {
    int16_t transition;
    int into;
  } cases[] = {{40, 20}, {15, 7}, {1, 0}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    rvm::LangScope scope(&rvm_lang_eses61);
    rvm::reset_compounds(in_);
    const uint32_t a0 = rvm::chart(in_)->start_mark;
    const uint32_t a1 = phone(a0, "a", 1, 100, true);
    const uint32_t gap = phone(a1, " ", 0, c.transition);
    const uint32_t e1 = phone(gap, "e", 0, 100);
    set_ptr("syll_nuc_start", a0);
    set_ptr("syll_nuc_end", a1);
    set_global("vv_split_pending", 0);
    ASSERT_EQ(run("find_acoustic_nuc"), 0);
    EXPECT_EQ(ptr("next_phone_end"), gap);
    EXPECT_EQ(ms(a1, ptr("acoustic_nuc_end_mark")), c.into) << c.transition;
    // The next syllable's acoustic nucleus starts where this one ends.
    EXPECT_EQ(global("vv_split_pending"), 1);
    set_ptr("prev_acoustic_nuc_end", ptr("acoustic_nuc_end_mark"));
    set_ptr("syll_nuc_start", gap);
    set_ptr("syll_nuc_end", e1);
    ASSERT_EQ(run("find_acoustic_nuc"), 0);
    EXPECT_EQ(global("vv_split_pending"), 0);
    EXPECT_EQ(ms(ptr("acoustic_nuc_start_mark"), gap), c.transition - c.into) << c.transition;
  }
}

}  // namespace

namespace {

// A comma's phrase: the word before it ends a phrase, the word after it
// begins one.
TEST_F(Speech, AfterACommaAPhraseBeginsAgain) {
  speak_text("Hola, buenos d\355as.");
  EXPECT_EQ(shown(walk_speech()),
            "[o nuc=o 11 w2 s1 p2 00][l a nuc=a 11 w2 s0 p3 11]"
            "[b w e nuc=e 10 w1 s1 p2 00][n o s nuc=o 10 w1 s0 p3 10]"
            "[D i nuc=i 01 w2 s1 p2 00][a s nuc=a 01 w2 s0 p3 11]");
}

// Castilian keeps a word's first acoustic nucleus when the second
// syllable begins; the Mexican dialect does not.
TEST_F(Speech, OnlyCastilianKeepsTheFirstSyllablesAcousticNucleus) {
  for (int16_t dialect : {0, 1}) {
    TearDown();
    SetUp();
    speak_text("casa.");
    set_global("cur_dialect", dialect);
    walk_speech();
    EXPECT_EQ(ptr("prev_syll_mark_a") != 0, dialect == 0) << dialect;
  }
}

}  // namespace

namespace {

// The duration pass of one syllable: the nucleus is found and the
// syllable's times are counted from the time reference: the phones' 130 ms
// and the transition the duration rules put between them.
TEST_F(AcousticNucleus, TheDurationPassFindsTheNucleusAndTimesTheSyllable) {
  rvm::LangScope scope(&rvm_lang_eses61);
  rvm::reset_compounds(in_);
  ASSERT_EQ(run("set_global_constants"), 0);
  const uint32_t s0 = rvm::chart(in_)->start_mark;
  const uint32_t b = phone(s0, "b", 0, 30);
  const uint32_t a = phone(b, "a", 1, 100);
  ASSERT_EQ(vdef_proj(in_, s0, eses61::kSyllable), 1);
  ASSERT_EQ(vdef_proj(in_, a, eses61::kSyllable), 1);
  token(eses61::kSyllable, s0, a, 1);
  set_ptr("syll_start", s0);
  set_ptr("syll_end", a);
  set_ptr("time_ref_ptr", s0);
  rvm::set_int(in_, rvm::global_handle(eses61::manifest(), "time_ref"), rvm::Real(250).word());
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("generate_durations"), 0);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(ptr("syll_nuc_end"), a) << said;
  EXPECT_EQ(rvm::get_int(in_, rvm::global_handle(eses61::manifest(), "syll_start_time")), rvm::Real(250).word());
  EXPECT_EQ(rvm::get_int(in_, rvm::global_handle(eses61::manifest(), "syll_end_time")), rvm::Real(395).word());
}

// Of two glides after the vowel only the first is in the nucleus; a vowel
// that ends the chart ends its nucleus; a syllable without a vowel leaves
// the nucleus as it was.
TEST_F(AcousticNucleus, TheNucleusTakesOneGlideAndStaysInsideItsSyllable) {
  rvm::LangScope scope(&rvm_lang_eses61);
  const uint32_t s0 = rvm::chart(in_)->start_mark;
  const uint32_t a = phone(s0, "a", 1, 100), y1 = phone(a, "y", 0, 30), y2 = phone(y1, "w", 0, 30);
  const uint32_t s = phone(y2, "s", 0, 60);
  const uint32_t o = phone(s, "o", 0, 100);
  for (uint32_t m : {s0, y2, s, o}) ASSERT_EQ(vdef_proj(in_, m, eses61::kSyllable), 1);
  token(eses61::kSyllable, s0, y2, 1);
  token(eses61::kSyllable, y2, s, 0);
  token(eses61::kSyllable, s, o, 0);
  auto nucleus = [&](uint32_t from, uint32_t to) {
    set_ptr("syll_start", from);
    set_ptr("syll_end", to);
    EXPECT_EQ(run("find_span_nucleus"), 0);
    return std::pair{ptr("syll_nuc_start"), ptr("syll_nuc_end")};
  };
  EXPECT_EQ(nucleus(s0, y2), (std::pair{s0, y1}));
  EXPECT_EQ(nucleus(s, o), (std::pair{s, o}));
  EXPECT_EQ(nucleus(y2, s), (std::pair{s, o}));  // the s alone: unchanged
}

}  // namespace

namespace {

// A glide that ends the nucleus is handed to the duration rule with 30 ms
// of its own; a nucleus that is a vowel alone hands nothing over.
TEST_F(AcousticNucleus, OnlyAGlideEndingTheNucleusIsTimedApart) {
  rvm::LangScope scope(&rvm_lang_eses61);
  ASSERT_EQ(run("set_global_constants"), 0);
  const uint32_t s0 = rvm::chart(in_)->start_mark;
  const uint32_t e = phone(s0, "e", 1, 100), y = phone(e, "y", 0, 0), s = phone(y, "s", 0, 60);
  const uint32_t a = phone(s, "a", 0, 100);
  // The vowel alone first: the glide's span keeps its 0 ms.
  for (const auto& [end, glide_ms] : {std::pair{a, 0}, std::pair{y, 30}}) {
    set_ptr("syll_nuc_end", end);
    EXPECT_EQ(run("which_get_non_vowels"), 0);
    EXPECT_EQ(ms(e, y), glide_ms);
  }
}

}  // namespace

namespace {

// A run of like consonants shrinks to one; two like glides both stay.
TEST_F(AcousticNucleus, ARunOfLikeConsonantsShrinksToOneButGlidesStay) {
  const struct {
    std::vector<const char*> phones;
    const char* left;
  } cases[] = {
      {{"a", "s", "s", "s", "a"}, "a s a"},
      {{"a", "y", "y", "a"}, "a y y a"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    rvm::LangScope scope(&rvm_lang_eses61);
    uint32_t at = rvm::chart(in_)->start_mark;
    for (const char* p : c.phones) at = phone(at, p, 0, 50);
    ASSERT_EQ(run("no_span_double_phone", ptr_cell(0, rvm::chart(in_)->start_mark), ptr_cell(1, at)), 0);
    std::string left;
    for (int32_t v : names(eses61::kPhone))
      left += (left.empty() ? "" : " ") + std::string(eses61::kStreamTable[eses61::kPhone].fields[0].value_names[v]);
    EXPECT_EQ(left, c.left);
  }
}

}  // namespace
