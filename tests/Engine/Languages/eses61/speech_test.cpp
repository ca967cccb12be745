// The speech frame: the phrase-level phone rules over a sentence the text
// road has read and the word stage has turned into phones (lenition,
// nasal place, voicing, doubled consonants, syneresis), the speech stage's
// variables of its words and syllables, the nuclei, the phrase codes, and
// the syllable estimate of a stretch of text.
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/eses61/program.h"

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
  // syllable by syllable, as its driver runs it, with the nucleus of each.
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
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    speak_text(c.text);
    EXPECT_EQ(syllables(), c.syllables) << c.text;
  }
}

}  // namespace
