// Words laid on a chart as the Finnish word road leaves them, for the
// letter rules' tests and figures: a word token over each word's letters,
// its edges on every stream, and its morphs: the first a root, each "|"
// starting a suffix, each "+" a further root (a compound part, whose seam
// is a syllable boundary too); words are blank-separated. The word steps
// then run as the word road runs them, word by word. Phones are read back
// by name, a long one with ":" after it and a glottal onset with "?"
// before it. Texts are written in UTF-8 and laid in the program's
// Windows-1252.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "tests/Engine/Languages/common/program_fixture.h"
#include "tests/Engine/Languages/common/windows_1252.h"

namespace laid_words {

using Finnish = program_test::Of<0x90000>;

// The program's code of the texts: Latin-1 letters, and š (no Latin-1
// letter) as Windows-1252 has it.
inline std::string code(const std::string& utf8) {
  std::string s = utf8;
  for (std::size_t at = s.find("š"); at != std::string::npos; at = s.find("š")) s.replace(at, 2, "\x9A");
  return program_test::windows_1252(s);
}

// How the word stands: its category and stress level, and where its
// morphs' phones come from.
struct Options {
  const char* category = "undef";
  int16_t stress_level = 0;
  const char* phones_assigned = "no";
};

class LaidWords : public program_test::ProgramOf<Finnish> {
 protected:
  // Lays the words (blank-separated), their morphs and their edges on a
  // fresh instance, a blank between two words.
  void lay(const std::string& layout, const Options& o = {}) {
    TearDown();
    SetUp();
    std::vector<uint8_t> letters;
    struct Laid {
      std::vector<int> seams;  // letters before each morph's start, then the end
      std::vector<bool> roots;
    };
    std::vector<Laid> laid(1);
    laid.back().seams.push_back(0);
    laid.back().roots.push_back(true);
    for (char c : code(layout)) {
      if (c == '|' || c == '+') {
        laid.back().seams.push_back(static_cast<int>(letters.size()));
        laid.back().roots.push_back(c == '+');
        continue;
      }
      if (c == ' ') {
        laid.back().seams.push_back(static_cast<int>(letters.size()));
        laid.emplace_back();
        laid.back().seams.push_back(static_cast<int>(letters.size()) + 1);
        laid.back().roots.push_back(true);
      }
      const int v = value("inp", "name", c == ' ' ? " " : std::string(1, c).c_str());
      ASSERT_GE(v, 0) << layout;
      letters.push_back(static_cast<uint8_t>(v));
    }
    laid.back().seams.push_back(static_cast<int>(letters.size()));
    insert("inp", rvm::chart(in_)->start_mark, ptr("input_end"), letters);
    words_.clear();
    for (const Laid& w : laid) {
      const uint32_t start = after(w.seams.front()), end = after(w.seams.back());
      insert_word(start, end);
      for (std::size_t k = 0; k + 1 < w.seams.size(); ++k) {
        const int name = value("morph", "name", w.roots[k] ? "root" : "suf");
        insert("morph", after(w.seams[k]), after(w.seams[k + 1]), {static_cast<uint8_t>(name)});
      }
      rvm::LangScope scope(program_->lang);
      for (const char* st : {"phone", "morph", "syllable"}) {
        vdef_proj(in_, start, stream(st));
        vdef_proj(in_, end, stream(st));
      }
      int parts = 0;
      for (std::size_t k = 0; k < w.roots.size(); ++k) {
        if (!w.roots[k]) continue;
        ++parts;
        if (k > 0) vdef_proj(in_, after(w.seams[k]), stream("syllable"));
      }
      words_.push_back({start, end, parts});
    }
    for (uint32_t w : chart_tokens("word")) {
      set_field(w, "word", "category", value("word", "category", o.category));
      set_field(w, "word", "stress_level", o.stress_level);
    }
    for (uint32_t m : chart_tokens("morph"))
      set_field(m, "morph", "phonesAssigned", value("morph", "phonesAssigned", o.phones_assigned));
    start_ = words_.front().start;
    end_ = words_.front().end;
    parts_ = words_.front().parts;
  }

  // The word's steps, as the word road runs them after its morphs: each
  // word's in turn.
  void letters_to_phones() { step("generate_diaphones"); }
  void all_steps() {
    for (std::size_t k = 0; k < words_.size(); ++k) {
      start_ = words_[k].start;
      end_ = words_[k].end;
      set_global("compound_part_no", static_cast<int16_t>(k == 0 ? parts_ : words_[k].parts));
      for (const char* rule :
           {"generate_diaphones", "adjust_phones", "create_syllables", "assign_stress", "break_into_phones"})
        step(rule);
    }
    start_ = words_.front().start;
    end_ = words_.front().end;
  }
  void step(const char* rule) {
    EXPECT_EQ(run_quietly(rule, ptr_cell(0, start_), ptr_cell(1, end_)), 0) << rule;
    EXPECT_EQ(rvmErrorThrown(in_), 0) << rule;
  }

  std::string phone(uint32_t t) const {
    std::string out = token_value(t, "phone", "after") == "glot" ? "?" : "";
    out += program_test::utf8_of_latin1(token_value(t, "phone", "name"));
    if (token_value(t, "phone", "length") == "long") out += ":";
    return out;
  }
  std::string phones() const {
    std::string out;
    for (uint32_t t : chart_tokens("phone")) out += (out.empty() ? "" : " ") + phone(t);
    return out;
  }
  // The syllables as their phones and values: "t a/1 l o/0".
  std::string syllables() const {
    std::string out;
    for (uint32_t s : chart_tokens("syllable")) {
      std::string ph;
      for (uint32_t t : tokens_over(s, "phone")) ph += (ph.empty() ? "" : " ") + phone(t);
      out += (out.empty() ? "" : " ") + ph + "/" + std::to_string(token_field(s, "syllable", "name"));
    }
    return out;
  }
  std::string morphs() const {
    std::string out;
    for (uint32_t m : chart_tokens("morph")) out += (out.empty() ? "" : " ") + token_value(m, "morph", "name");
    return out;
  }

  uint32_t after(int k) const { return mark_after("inp", k); }
  void set_field(uint32_t token, const char* s, const char* field, int v) {
    const rvm_stream_decl& d = streams()[stream(s)];
    const int f = rvm::field_number(manifest(), s, field);
    unsigned char* at = rvm::tok_data(token) + d.field_offsets[f];
    if (d.fields[f].type == rvm::kTypeShort)
      pvv::store<int16_t>(at, static_cast<int16_t>(v));
    else
      *at = static_cast<unsigned char>(v);
  }

  struct Laid {
    uint32_t start, end;
    int parts;
  };
  std::vector<Laid> words_;
  int parts_ = 0;
  uint32_t start_ = 0, end_ = 0;
};

}  // namespace laid_words
