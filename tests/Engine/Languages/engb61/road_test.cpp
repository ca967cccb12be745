// The UK English text stage's road on a started instance: text written
// into "wordsin" and read by the program's entry points, its counts over a
// long text.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <initializer_list>
#include <string>
#include <vector>

#include "Engine/Languages/engb61/engb61_program.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/engb61/uk_english.h"

namespace {

// A started instance of one of the English programs.
class Started {
 public:
  explicit Started(rvm_lang* lang) : lang_(lang), scope_(lang) {
    in_ = rvm_new();
    EXPECT_NE(in_, nullptr);
    EXPECT_EQ(jynwinMainDLL(in_, 1, nullptr), 1);
    EXPECT_EQ(lang_->proc_start(in_), 0);
  }
  ~Started() {
    pvv_arena_free(cells_);
    lang_->proc_end(in_);
    rvm_delete(in_);
  }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;

  bool write(const std::string& text) { return spkLinkDataFromSPK(rvm::linkbuf_of(in_)->link_a, text.c_str()) == 1; }
  int16_t get(const char* name) {
    const int32_t h = rvm::global_handle(*rvm::program_manifest(lang_), name);
    EXPECT_NE(h, -1) << name;
    return rvm::get_short(in_, h);
  }
  void* in() const { return in_; }
  int32_t run(const char* rule, std::initializer_list<uint32_t> marks = {}) {
    // Pointer variables of the marks, in cells of the arena.
    uint32_t words[8] = {pvv::ref(in_)};
    int n = 1;
    for (uint32_t mark : marks) {
      unsigned char* c = cells_ + 8 * (n - 1);
      rvm::set_var_type(c, rvm::kTypePointer);
      pvv::store<uint32_t>(c, 4, mark);
      words[n++] = pvv::ref(c);
    }
    return rvm_run_rule(in_, &engb61::program_rules().rules[engb61::rule_index(rule)], words, n);
  }
  void set(const char* name, int16_t v) { rvm::set_short(in_, rvm::global_handle(engb61::manifest(), name), v); }
  // The characters of text on the input stream just before the input's
  // end; the marks before each character and after the last.
  std::vector<uint32_t> letters(const std::string& text) {
    const rvm::Manifest& m = engb61::manifest();
    const int inp = rvm::stream_number(m, "inp");
    const uint32_t end = static_cast<uint32_t>(rvm::get_int(in_, rvm::global_handle(m, "input_end")));
    std::vector<uint32_t> marks;
    for (char c : text) {
      const uint32_t before = pvv::ref(vins_sync(in_, inp, rvm::left(in_, end, inp), end));
      unsigned char value[2] = {static_cast<unsigned char>(rvm::value_number(m, "inp", "name", std::string(1, c).c_str())), 0};
      const rvm_value_ref ref{value, rvm::field_type(inp, 0), 0};
      EXPECT_EQ(vins_tok(in_, inp, before, end, &ref), 1);
      marks.push_back(before);
    }
    marks.push_back(end);
    return marks;
  }
  // What the program wrote on "sprout" since the last call.
  std::string sprout() { return program_test::sprout(in_); }
  // The characters on the input stream from the chart's start to the
  // input's end, and the letter types of the apostrophes among them.
  std::string input(std::string* apostrophe_types = nullptr) {
    const rvm::Manifest& m = *rvm::program_manifest(lang_);
    const int inp = rvm::stream_number(m, "inp"), type = rvm::field_number(m, "inp", "letter_type");
    const rvm_stream_decl* d = rvm::stream_decl(inp);
    const uint32_t end = static_cast<uint32_t>(rvm::get_int(in_, rvm::global_handle(m, "input_end")));
    std::string out;
    uint32_t x = static_cast<uint32_t>(rvm::get_int(in_, rvm::global_handle(m, "chart_start")));
    for (int steps = 0; x != 0 && x != end && steps < 100000; ++steps) {
      const uint32_t n = rvm::right(in_, x, inp);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      const unsigned char* data = rvm::tok_data(n);
      const std::string c = d->fields[0].value_names[data[d->field_offsets[0]]];
      out += c;
      if (c == "'" && apostrophe_types != nullptr) *apostrophe_types += d->fields[type].value_names[data[d->field_offsets[type]]];
      x = rvm::tok_right(n);
    }
    return out;
  }
  rvm_lang* lang() const { return lang_; }

 private:
  rvm_lang* lang_;
  rvm::LangScope scope_;
  void* in_ = nullptr;
  unsigned char* cells_ = static_cast<unsigned char*>(pvv_arena_calloc(4, 8));
};

class Road : public ::testing::Test {
 protected:
  void SetUp() override { engb61_test::bind_both(); }
};

// The tokenizer's characters: a blank separates tokens, a run of two or
// more leaves two separators, the acute accent is read as an apostrophe of
// its own letter type, an escape makes the next character literal, and a
// token stops at 100 characters.
TEST_F(Road, TheTokenizerReadsBlankRunsTheAcuteAndEscapes) {
  const struct {
    std::string text, input, apostrophes;
  } cases[] = {
      {"ab cd", "ab cd", ""},        {"ab  cd", "ab  cd", ""},       {"ab     cd", "ab  cd", ""},
      {"it\xb4s", "it's", "acute_acc"}, {"it's", "it's", "undefined"},
      // The escape, which reaches the program as a doubled backslash: it
      // makes the next character literal, a second escape or the end's
      // character too.
      {"a\\\\\\\\b", "a\\b", ""}, {"a\\\\b", "ab", ""}, {"a\\\\^b", "a^b", ""}
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Started s(&rvm_lang_engb61);
    ASSERT_TRUE(s.write(c.text));
    s.run("reset_sent_vars");
    for (int call = 0; call < 20 && s.run("get_tok") == 0; ++call) {
    }
    std::string types;
    EXPECT_EQ(s.input(&types), c.input);
    EXPECT_EQ(types, c.apostrophes);
  }
  Started s(&rvm_lang_engb61);
  ASSERT_TRUE(s.write(std::string(150, 'a')));
  s.run("reset_sent_vars");
  ASSERT_EQ(s.run("get_tok"), 0);
  EXPECT_EQ(s.get("token_cut"), 1);
  EXPECT_EQ(s.input().size(), 100u);
}

// Phonetic input: each symbol becomes its phone, the British ones only in
// the British variety, the syllabic consonants as syllable nuclei; the
// printout writes each back as its symbol.
TEST_F(Road, PhoneticSymbolsBecomePhonesAndArePrintedBack) {
  Started s(&rvm_lang_engb61);
  const std::vector<uint32_t> m = s.letters("@NLt");
  const rvm::Manifest& man = engb61::manifest();
  const int phone = rvm::stream_number(man, "phone");
  const rvm_stream_decl* d = rvm::stream_decl(phone);
  const auto phone_at = [&](uint32_t from) -> const unsigned char* {
    const uint32_t t = rvm::right(s.in(), from, phone);
    return t == 0 || rvm::is_mark(t) ? nullptr : rvm::tok_data(t);
  };
  const auto field = [&](const unsigned char* data, const char* name) {
    const int f = rvm::field_number(man, "phone", name);
    return std::string(d->fields[f].value_names[data[d->field_offsets[f]]]);
  };
  for (int i : {0, 1, 3}) ASSERT_EQ(s.run("insert_eng_spr_phone", {m[i], m[i + 1]}), 0) << i;
  ASSERT_NE(phone_at(m[0]), nullptr);
  EXPECT_EQ(field(phone_at(m[0]), "name"), "@");
  EXPECT_EQ(field(phone_at(m[1]), "name"), "n");
  EXPECT_EQ(field(phone_at(m[1]), "class"), "vow");
  EXPECT_EQ(field(phone_at(m[1]), "sonority"), "son");
  // L is British: refused in the other variety, taken in this one.
  s.set("english_variety", 0);
  EXPECT_EQ(s.run("insert_eng_spr_phone", {m[2], m[3]}), pvv::kRuleFailed);
  s.set("english_variety", 1);
  ASSERT_EQ(s.run("insert_eng_spr_phone", {m[2], m[3]}), 0);
  EXPECT_EQ(field(phone_at(m[2]), "name"), "L");
  s.sprout();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s.run("lang_specific_SPR", {m[i], m[i + 1]}), 0) << i;
  EXPECT_EQ(s.sprout(), "@NLt");
}

// 40,000 characters between flushes: the count of characters read holds at
// 32767 instead of wrapping round to a negative position.
TEST_F(Road, TheCountOfCharactersReadHoldsPastSixteenBits) {
  std::string text;
  while (text.size() < 40000) text += "Ab cd. ";
  {
    rvm_lang* lang = &rvm_lang_engb61;
    Started s(lang);
    ASSERT_TRUE(s.write(text));
    testing::internal::CaptureStderr();
    int16_t lowest = 0, last = 0;
    // The sentences one call at a time, as the engine asks for them.
    for (int call = 0; call < 20000 && s.get("input_exhausted") == 0; ++call) {
      lang->proc_process_sentences(s.in());
      last = s.get("input_char_count");
      lowest = std::min(lowest, last);
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(rvmErrorThrown(s.in()), 0);
    EXPECT_GE(lowest, 0);
    EXPECT_GT(last, 0);
  }
}

}  // namespace

namespace {

// The counting kernels read the program's globals through layouts bound
// by name: each entry is the cell its global holds in an instance, also
// past the program's voice variables, which take their stream's record
// size (the UK program's counts read other cells before, so its sentences
// were never cut at their length limit).
TEST_F(Road, TheCountingKernelsReadTheProgramsOwnCells) {
  for (rvm_lang* lang : {&rvm_lang_enus61, &rvm_lang_engb61}) {
    SCOPED_TRACE(lang->module_name);
    const rvm::Manifest& m = *rvm::program_manifest(lang);
    const rvm::KernelLayouts* layouts = rvm::kernel_layouts(lang);
    ASSERT_NE(layouts, nullptr);
    EXPECT_EQ(layouts->input.entry[rvm::kInCurrent], static_cast<uint32_t>(rvm::global_offset(m, "sentence_start")));
    EXPECT_EQ(layouts->input_end, static_cast<uint32_t>(rvm::global_offset(m, "input_end")));
    {
      Started probe(lang);
      for (const char* name : {"sentence_start", "count_mark", "input_end"}) {
        const uint32_t off = static_cast<uint32_t>(rvm::global_offset(m, name));
        const int32_t h = rvm::global_handle(m, name);
        const int32_t was = rvm::get_int(probe.in(), h);
        rvm::set_int(probe.in(), h, 0x1234);
        EXPECT_EQ(rvm::global_pointer(probe.in(), off), 0x1234u) << name;
        rvm::set_int(probe.in(), h, was);
      }
    }
  }
}

}  // namespace
