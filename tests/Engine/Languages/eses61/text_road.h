// The text road: a Spanish text read through the sentence loop (the
// tokenizer, the normalization with its punctuation, the words and the
// phrase driver) into its sentences, each with its words and phrases.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Languages/eses61/charts.h"

namespace eses61_test {

// What the loop made of one sentence: its words, blank-separated, and its
// input with "|" at every phrase boundary inside it.
// Its intonation phrases: each "{type nuc_tone phr_tone bound_tone:
// words}", the nucleus (stress 2 or more) marked "*"; and each word's
// stress level, gender and reprocessing state, shown when a case fails,
// its stress level alone, its accent, and its words with "|" between its
// phrases; each word's "category/subcategory".
struct Sentence {
  std::string words, phrases, printout, intonation, fields, levels, accents, split, pauses, categories;
  // The sentence's end, as the tone rules compare a phrase's end with it,
  // is the end of its last word.
  bool end_at_last_word = false;
};

inline std::string words_of(const std::vector<Sentence>& v) {
  std::string out;
  for (const Sentence& s : v) out += "[" + s.words + "]";
  return out;
}

class TextRoad : public eses61_test::Instance {
 protected:
  // Castilian, unless a fixture of the Mexican program, which runs the same
  // sentence loop over the same streams, names its dialect.
  explicit TextRoad(int32_t dialect = eses61::kDialect) { dialect_ = dialect; }

  void SetUp() override {
    Instance::SetUp();
    rvm::LangScope scope(program_->lang);
    ASSERT_EQ(program_->lang->proc_start(in_), 0);
    set_global("spr_output_on", 1);
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(2, 8));
  }
  void TearDown() override {
    pvv_arena_free(cells_);
    Instance::TearDown();
  }

  // The text (Windows-1252) through the loop the engine's input rule runs,
  // as often as text is left; the rules not written yet say so on standard
  // error, which is kept from the output.
  std::vector<Sentence> read(const std::string& text) {
    rvm::LangScope scope(program_->lang);
    out_.clear();
    testing::internal::CaptureStderr();
    EXPECT_EQ(spkLinkDataFromSPK(rvm::linkbuf_of(in_)->link_a, text.c_str()), 1);
    for (int pass = 0; pass < 50 && pass_once(); ++pass) {
    }
    testing::internal::GetCapturedStderr();
    return out_;
  }

  // The text on a fresh instance, read into its one sentence (an empty one
  // when it reads into another number of sentences).
  Sentence fresh_sentence(const std::string& text) {
    TearDown();
    SetUp();
    if (HasFatalFailure()) return {};
    const std::vector<Sentence> s = read(text);
    EXPECT_EQ(s.size(), 1u) << text;
    return s.size() == 1 ? s[0] : Sentence{};
  }

  // Each text, on a fresh instance, read into its sentences' words.
  struct Reading {
    const char* text;  // Windows-1252
    const char* sentences;
  };
  void expect_sentences(std::initializer_list<Reading> cases) {
    for (const Reading& c : cases) {
      TearDown();
      SetUp();
      if (HasFatalFailure()) return;
      const std::vector<Sentence> got = read(c.text);
    EXPECT_EQ(words_of(got), c.sentences) << c.text << (got.empty() ? "" : " fields " + got[0].fields);
    }
  }

 private:
  bool pass_once() {
    set_global("input_exhausted", 0);
    if (!pending()) {
      call("reset_sent_vars");
      if (call("get_tok") != 0) return false;
    }
    set_global("input_end_hits", 0);
    for (int guard = 0; guard < 1000; ++guard) {
      if (rvmErrorThrown(in_) != 0) return false;
      call("get_input");
      call("normalize_text", cell(0, ptr("sentence_start")), cell(1, ptr("sentence_cut")));
      if (global("sentence_complete") == 1) out_.push_back(chart());
      if (call("no_words_in_rvm") == 0) break;
      if (global("sentence_complete") == 0) {
        set_ptr("sentence_end", 0);
        if (global("input_exhausted") == 1 && ptr("sentence_start") == ptr("input_end")) {
          out_.push_back(chart());
          return false;
        }
        continue;
      }
      call("apply_rules");
      if (!out_.empty()) out_.back().printout = drain();
      if (!pending()) break;
      call("reset_sent_vars");
    }
    return pending() || global("input_exhausted") == 0;
  }

  // What the printouts wrote since the last drain.
  std::string drain() {
    std::string text;
    char buffer[4096];
    for (;;) {
      uint32_t count = 0;
      spkLinkDataToSPK(rvm::linkbuf_of(in_)->link_a, buffer, sizeof buffer - 1, &count);
      if (count == 0) break;
      text.append(buffer, count);
    }
    return text;
  }
  template <class... P>
  int32_t call(const char* name, P... params) {
    const int index = program_->rule_index(name);
    EXPECT_GE(index, 0) << name;
    const uint32_t words[] = {pvv::ref(in_), static_cast<uint32_t>(params)...};
    return rvm_run_rule(in_, &program_->rule(index), words, static_cast<int32_t>(sizeof...(P) + 1));
  }
  uint32_t ptr(const char* name) const {
    return static_cast<uint32_t>(rvm::get_int(in_, handle(name)));
  }
  void set_ptr(const char* name, uint32_t v) {
    rvm::set_int(in_, handle(name), static_cast<int32_t>(v));
  }
  uint32_t cell(int i, uint32_t mark) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypePointer);
    pvv::store<uint32_t>(c, 4, mark);
    return pvv::ref(c);
  }
  bool pending() const {
    for (uint32_t x = ptr("chart_start"); x != 0 && x != ptr("input_end");) {
      const uint32_t n = rvm::right(in_, x, eses61::kInp);
      if (n == 0) return false;
      if (!rvm::is_mark(n)) return true;
      x = n;
    }
    return false;
  }
  static std::string name_of(uint32_t token) {
    const rvm_stream_decl& d = eses61::kStreamTable[eses61::kInp];
    return d.fields[0].value_names[rvm::read_scalar(rvm::tok_data(token) + d.field_offsets[0], d.fields[0].type)];
  }
  // Visits each token of stream s from one mark to the other.
  template <class Visit>
  void each_token(int s, uint32_t from, uint32_t to, Visit visit) const {
    for (uint32_t x = from; x != 0 && x != to;) {
      const uint32_t n = rvm::right(in_, x, s);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      visit(n);
      x = rvm::tok_right(n);
    }
  }
  // The input's characters from one mark to another; a mark off the input
  // stream starts at the first input mark after it.
  std::string chars(uint32_t from, uint32_t to) const {
    for (int steps = 0; from != 0 && from != to && !rvm::in_stream(in_, from, eses61::kInp) && steps < 100000; ++steps)
      from = rvm::spine_right(in_, from);
    std::string out;
    each_token(eses61::kInp, from, to, [&](uint32_t n) { out += name_of(n); });
    return out;
  }
  Sentence chart() const {
    Sentence s;
    const uint32_t start = ptr("chart_start"), end = ptr("input_end");
    uint32_t last_word_end = 0;
    each_token(eses61::kWord, start, end, [&](uint32_t n) {
      s.words += (s.words.empty() ? "" : " ") + chars(rvm::tok_left(n), rvm::tok_right(n));
      last_word_end = rvm::tok_right(n);
    });
    s.end_at_last_word = last_word_end != 0 && ptr("sent_end_mark") == last_word_end;
    const rvm_stream_decl& ph = eses61::kStreamTable[eses61::kIntonPhr];
    const rvm_stream_decl& wd = eses61::kStreamTable[eses61::kWord];
    auto value = [](const rvm_stream_decl& d, uint32_t t, int f) {
      return rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[f], d.fields[f].type);
    };
    each_token(eses61::kIntonPhr, start, end, [&](uint32_t n) {
      if (!s.split.empty()) s.split += " |";
      std::string p = "{";
      for (int f = 1; f <= 4; ++f) p += std::string(f > 1 ? " " : "") + ph.fields[f].value_names[value(ph, n, f)];
      p += ":";
      uint32_t y = rvm::tok_left(n);
      for (int steps = 0; y != 0 && !rvm::in_stream(in_, y, eses61::kWord) && steps < 100000; ++steps)
        y = rvm::spine_right(in_, y);
      for (int steps = 0; y != 0 && steps < 100000; ++steps) {
        if (rvm::in_stream(in_, rvm::tok_right(n), eses61::kWord) && y == rvm::tok_right(n)) break;
        const uint32_t w = rvm::right(in_, y, eses61::kWord);
        if (w == 0) break;
        if (rvm::is_mark(w)) {
          y = w;
          continue;
        }
        const int32_t level = value(wd, w, 6);
        p += " " + chars(rvm::tok_left(w), rvm::tok_right(w)) + (level >= 2 ? "*" : "");
        s.split += (s.split.empty() ? "" : " ") + chars(rvm::tok_left(w), rvm::tok_right(w));
        y = rvm::tok_right(w);
        if (!rvm::in_stream(in_, rvm::tok_right(n), eses61::kWord) && rvm::tok_right(n) != 0) {
          // The phrase ends at the last word boundary before its mark.
          uint32_t z = y;
          bool inside = false;
          for (int k = 0; z != 0 && k < 100000; ++k, z = rvm::spine_right(in_, z)) {
            if (z == rvm::tok_right(n)) break;
            if (rvm::in_stream(in_, z, eses61::kWord) && rvm::is_token(rvm::right(in_, z, eses61::kWord))) {
              inside = true;
              break;
            }
          }
          if (!inside) break;
        }
      }
      s.intonation += p + "}";
    });
    each_token(eses61::kWord, start, end, [&](uint32_t n) {
      s.levels += (s.levels.empty() ? "" : " ") + std::to_string(value(wd, n, 6));
      s.accents += (s.accents.empty() ? "" : " ") + std::string(wd.fields[7].value_names[value(wd, n, 7)]);
      s.fields += (s.fields.empty() ? "" : " ") + std::to_string(value(wd, n, 6)) + "/" +
                  wd.fields[5].value_names[value(wd, n, 5)] + "/" + wd.fields[11].value_names[value(wd, n, 11)];
      s.categories += (s.categories.empty() ? "" : " ") + std::string(wd.fields[1].value_names[value(wd, n, 1)]) +
                      "/" + wd.fields[2].value_names[value(wd, n, 2)];
    });
    const rvm_stream_decl& pd = eses61::kStreamTable[eses61::kPhone];
    each_token(eses61::kPhone, start, end, [&](uint32_t n) {
      if (std::string(pd.fields[0].value_names[value(pd, n, 0)]) != "#") return;
      int f = 0;
      while (std::string(pd.fields[f].name) != "duration") ++f;
      s.pauses += (s.pauses.empty() ? "" : " ") + std::to_string(value(pd, n, f));
    });
    for (uint32_t x = start; x != 0 && x != end;) {
      if (x != start && rvm::in_stream(in_, x, eses61::kIntonPhr)) s.phrases += "|";
      const uint32_t n = rvm::right(in_, x, eses61::kInp);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      s.phrases += name_of(n);
      x = rvm::tok_right(n);
    }
    return s;
  }

  unsigned char* cells_ = nullptr;
  std::vector<Sentence> out_;
};

}  // namespace eses61_test
