// The German word-category pass on the words of a sentence read by the
// text stage: the category dictionary's categories, subcategories, stress
// levels, phones and root morphs, the function-word groups, and the pass's
// two stages (the rules of the content-word tests and of the deciders
// that are not built yet fail and are counted; what is tested here is
// what the dictionary, the groups and the pass decide). Texts are written
// in the program's Windows-1252.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Runtime/memory/pvv_frames.h"
#include "tests/Engine/Languages/common/program_fixture.h"

namespace {

using German = program_test::Of<0x40000>;

class GermanCategories : public program_test::ProgramOf<German> {
 protected:
  struct Word {
    std::string text, category, subcat;
    int stress;
    uint32_t token;
  };
  // Reads the text's first sentence and runs the pass over its words as
  // one major phrase; words_ holds them afterwards.
  void categorise(const char* text, bool run_pass = true) {
    TearDown();
    SetUp();
    said_ = read_sentence(text);
    const std::vector<uint32_t> w = chart_tokens("word");
    ASSERT_FALSE(w.empty()) << text;
    // The first major phrase and the sentence begin where the chart does,
    // as the sentence loop and the phrase builder leave them.
    set_ptr("sentence_start", ptr("chart_start"));
    set_ptr("major_phr_start", ptr("chart_start"));
    set_ptr("major_phr_end", rvm::tok_right(w.back()));
    if (run_pass) {
      testing::internal::CaptureStderr();
      rc_ = run("mark_word_categories");
      said_ += testing::internal::GetCapturedStderr() + log();
    }
    read_words();
  }
  void read_words() {
    words_.clear();
    const int ws = stream("word"), is = stream("inp");
    const rvm_stream_decl& d = streams()[ws];
    const rvm_stream_decl& di = streams()[is];
    auto field = [&](uint32_t t, const char* name) {
      const int f = rvm::field_number(manifest(), "word", name);
      return rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[f], d.fields[f].type);
    };
    auto value_name = [&](uint32_t t, const char* name) {
      const int f = rvm::field_number(manifest(), "word", name);
      return std::string(d.fields[f].value_names[field(t, name)]);
    };
    for (uint32_t t : chart_tokens("word")) {
      std::string text;
      for (uint32_t y = rvm::tok_left(t); y != 0 && y != rvm::tok_right(t);) {
        const uint32_t c = rvm::right(in_, y, is);
        if (c == 0) break;
        if (rvm::is_mark(c)) {
          y = c;
          continue;
        }
        const std::string name =
            di.fields[0].value_names[rvm::read_scalar(rvm::tok_data(c) + di.field_offsets[0], di.fields[0].type)];
        if (name != " ") text += name;
        y = rvm::tok_right(c);
      }
      words_.push_back({text, value_name(t, "category"), value_name(t, "subcat"),
                        static_cast<int>(static_cast<int16_t>(field(t, "stress_level"))), t});
    }
  }
  const Word& at(const std::string& text) const {
    for (const Word& w : words_)
      if (w.text == text) return w;
    ADD_FAILURE() << "no word " << text;
    static const Word none{};
    return none;
  }
  // The names of a stream's tokens from the word's left edge to its right
  // edge, blank-separated ("" when the stream does not run through them).
  std::string names_over(const Word& w, const char* stream_name) const {
    const int s = stream(stream_name);
    const rvm_stream_decl& d = streams()[s];
    std::string out;
    for (uint32_t y = rvm::tok_left(w.token); y != 0 && y != rvm::tok_right(w.token);) {
      const uint32_t n = rvm::right(in_, y, s);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        y = n;
        continue;
      }
      out += (out.empty() ? "" : " ") +
             std::string(d.fields[0].value_names[rvm::read_scalar(rvm::tok_data(n) + d.field_offsets[0], d.fields[0].type)]);
      y = rvm::tok_right(n);
    }
    return out;
  }

  std::vector<Word> words_;
  std::string said_;
  int32_t rc_ = 0;
};

TEST_F(GermanCategories, Explore) {
  categorise("Der Mann kann nicht kommen, weil Sie kein Geld hat.");
  for (const Word& w : words_) std::printf("%s %s/%s %d\n", w.text.c_str(), w.category.c_str(), w.subcat.c_str(), w.stress);
  for (const Word& w : words_) std::printf("%s [%s] [%s]\n", w.text.c_str(), names_over(w, "phone").c_str(), names_over(w, "morph").c_str());
  std::printf("%s\nrc %d\n", said_.c_str(), rc_);
}

}  // namespace
namespace {
TEST_F(GermanCategories, ExploreStart) {
  categorise("Sie kommt.", false);
  const uint32_t s = ptr("sentence_start");
  std::printf("start %u word-left %u phr %u chart %u chart_start %u sent_origin %u\n", s, rvm::tok_left(words_[0].token), ptr("major_phr_start"), rvm::chart(in_)->start_mark, ptr("chart_start"), ptr("sentence_origin"));
  for (int k = 0; k < 4; ++k) std::printf("inp mark %d: %u\n", k, mark_after("inp", k));
}
}  // namespace
