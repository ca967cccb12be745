// Printing variables and stream stretches to logical files, opening files
// by number, and reading tokens in text form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/io/rvm_print.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_dynabuf.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "tests/Engine/Runtime/chart_fixture.h"

namespace {

using chartfx::kInp;
using chartfx::kMs;
using chartfx::kWord;

int ignore_reports(void*, const char*, const char*, const char*) { return 0; }

class PrintRead : public chartfx::Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(logicalIOInit(in_, 100, ignore_reports), 1);
    io_ = rvm::logio_of(in_);
    out_buf_ = dynaBufNew(0);
    out_ = addLogicalFile(in_, "out");
    ASSERT_EQ(assignOutputFile(in_, "outbuf", out_, &io_->dynabuf, out_buf_, 0), 1);
    ASSERT_EQ(logicalFileOpen(in_, "out", 1), 1);
  }
  void TearDown() override {
    logicalIOCleanup(in_);
    for (DynaBuf* b : inputs_) dynaBufDelete(b);
    dynaBufDelete(out_buf_);
    for (void* v : cells_) pvv_arena_free(v);
    Chart::TearDown();
  }

  std::string printed() { return dynaBufContents(out_buf_); }

  // A logical input file reading the text; answers its index.
  int input(const char* text) {
    DynaBuf* b = dynaBufNew(0);
    dynaBufAddString(b, text, 0);
    inputs_.push_back(b);
    const std::string name = "in" + std::to_string(inputs_.size());
    const int index = addLogicalFile(in_, name.c_str());
    EXPECT_EQ(assignInputFile(in_, "text", index, &io_->dynabuf, b), 1);
    EXPECT_EQ(logicalFileOpen(in_, name.c_str(), 0), 1);
    return index;
  }

  // A variable cell: type, selector, 16 bytes of value.
  unsigned char* variable(int16_t type, int16_t selector = -1) {
    auto* v = static_cast<unsigned char*>(pvv_arena_calloc(1, 20));
    cells_.push_back(v);
    rvm::set_var_type(v, type);
    rvm::set_var_selector(v, selector);
    return v;
  }

  rvm_logio* io_ = nullptr;
  DynaBuf* out_buf_ = nullptr;
  int out_ = -1;
  std::vector<DynaBuf*> inputs_;
  std::vector<void*> cells_;
};

// ---- print_lit and print_var -------------------------------------------------

TEST_F(PrintRead, ScalarVariablesPrintTheirValueOrNothing) {
  struct Case {
    int16_t type;
    int32_t value;
    const char* text;
  };
  const Case cases[] = {
      {rvm::kTypePointer, 0, "NULL"},   {rvm::kTypePointer, 1, "dangling"}, {rvm::kTypeShort, -5, "-5"},
      {rvm::kTypeInt, -123456789, "-123456789"}, {rvm::kTypeReal, 25000, ""}, {rvm::kTypeEnum16, 3, ""},
  };
  for (const Case& c : cases) {
    dynaBufReset(out_buf_);
    unsigned char* v = variable(c.type);
    if (c.type == rvm::kTypeShort)
      rvm::set_var_short(v, static_cast<int16_t>(c.value));
    else
      rvm::set_var_word(v, c.value);
    EXPECT_EQ(print_var(in_, out_, v), 1);
    EXPECT_EQ(printed(), c.text) << c.type;
  }
  dynaBufReset(out_buf_);
  EXPECT_EQ(print_lit(in_, out_, "Hello "), 1);
  EXPECT_EQ(print_lit(in_, out_, "there"), 1);
  EXPECT_EQ(printed(), "Hello there");
}

TEST_F(PrintRead, TokenVariablePrintsItsSelectedFieldAndDropsTheSelection) {
  struct Case {
    int16_t selector;
    const char* text;
    std::size_t writes;  // the buffer grows only when something is written
  };
  // kind noun, count undefined (a gap-allowed field), stress 3.
  const Case cases[] = {{0, "noun", 1}, {1, "GAP", 1}, {2, "3", 1}, {-1, "", 1}, {3, "", 1}, {255, "", 0}};
  for (const Case& c : cases) {
    dynaBufReset(out_buf_);
    unsigned char* v = variable(kWord, c.selector);
    unsigned char* data = rvm::var_data(v);
    data[0] = 1;
    pvv::store<int16_t>(data, 2, rvm::kUndefinedShort);
    pvv::store<int16_t>(data, 4, 3);
    EXPECT_EQ(print_var(in_, out_, v), 1);
    EXPECT_EQ(printed(), c.text) << c.selector;
    EXPECT_EQ(rvm::var_selector(v), -1) << c.selector;
  }
}

TEST_F(PrintRead, PointersPrintTheirMarkNumberThroughTheHeapSegments) {
  const rvm_library* lib = rvm::library(in_);
  const int32_t size = lib->mark_size;
  const int32_t per_segment = lib->segment_size / size;
  const auto* first = static_cast<const rvm_segment*>(pvv::at(lib->first_segment));
  auto number_of = [&](uint32_t mark) {
    dynaBufReset(out_buf_);
    unsigned char* v = variable(rvm::kTypePointer);
    rvm::set_var_word(v, static_cast<int32_t>(mark));
    print_var(in_, out_, v);
    return printed();
  };
  // Marks are carved downwards from a segment's end.
  EXPECT_EQ(number_of(start_), std::to_string(static_cast<int32_t>(first->end - start_) / size));
  EXPECT_EQ(number_of(end_), std::to_string(static_cast<int32_t>(first->end - end_) / size));
  EXPECT_LT(rvm::mark_number(in_, start_), rvm::mark_number(in_, end_));

  // Marks until the heap is in its third segment.
  std::vector<uint32_t> marks;
  uint32_t m = start_;
  while (marks.size() < 1000) {
    m = mark(kMs, m, end_);
    marks.push_back(m);
    const auto* cur = static_cast<const rvm_segment*>(pvv::at(lib->current_segment));
    if (cur->previous != 0 && cur->previous != lib->first_segment) break;
  }
  const uint32_t second_off = first->next;
  const auto* second = static_cast<const rvm_segment*>(pvv::at(second_off));
  const auto* third = static_cast<const rvm_segment*>(pvv::at(lib->current_segment));
  auto owner = [](uint32_t mk) { return pvv::load<uint32_t>(pvv::at(mk - 4)); };
  uint32_t in_second = 0;
  for (uint32_t mk : marks)
    if (owner(mk) == second_off) in_second = mk;
  ASSERT_NE(in_second, 0u);
  const uint32_t in_third = marks.back();
  EXPECT_EQ(number_of(in_second), std::to_string(static_cast<int32_t>(second->end - in_second) / size + per_segment));
  EXPECT_EQ(number_of(in_third),
            std::to_string(static_cast<int32_t>(third->end - in_third) / size + 2 * per_segment));

  // A block the heap never made.
  auto* stray = static_cast<unsigned char*>(pvv_arena_calloc(1, 64));
  cells_.push_back(stray);
  EXPECT_EQ(number_of(pvv::ref(stray + 8)), "-1");

  // With all its marks freed the second segment waits on the spare list;
  // the third is counted as the second now.
  for (uint32_t mk : marks)
    if (owner(mk) == second_off) freeRvmHeapObject(in_, pvv::at(mk));
  ASSERT_EQ(lib->spare_list, second_off);
  EXPECT_EQ(number_of(in_second), "-2");
  EXPECT_EQ(number_of(in_third), std::to_string(static_cast<int32_t>(third->end - in_third) / size + per_segment));
}

// ---- the stream printer --------------------------------------------------------

TEST_F(PrintRead, StreamPrinterSeparatesTokensAndBlanksTheLastSeparator) {
  const uint32_t mid = mark(kInp, start_, end_);
  ASSERT_TRUE(token(kInp, start_, mid, 1));  // a
  const uint32_t mid2 = mark(kInp, mid, end_);
  ASSERT_TRUE(token(kInp, mid2, end_, 2));   // b, after a coincident mark
  EXPECT_EQ(vprt_strm(in_, out_, start_, end_, kInp, 0, ", "), 0);
  EXPECT_EQ(printed(), "a, b, \b\b  ");

  struct Case {
    uint32_t from, to;
    int32_t stream, field;
    const char* text;
  };
  const Case cases[] = {
      {start_, mid, kInp, 0, "a;\b "},     // stops at the right end
      {mid, end_, kInp, 0, "b;\b "},
      {start_, start_, kInp, 0, "\b "},    // an empty range only blanks
      {end_, start_, kInp, 0, "\b "},      // nothing lies right of the last mark
      {start_, end_, kInp, 4, ";;\b "},    // no such field: empty texts
  };
  for (const Case& c : cases) {
    dynaBufReset(out_buf_);
    vprt_strm(in_, out_, c.from, c.to, c.stream, c.field, ";");
    EXPECT_EQ(printed(), c.text);
  }
}

TEST_F(PrintRead, StreamPrinterCutsAPieceToItsBuffer) {
  ASSERT_TRUE(token(kInp, start_, end_, 5));  // "ab"
  const std::string separator(100, '-');
  EXPECT_EQ(vprt_strm(in_, out_, start_, end_, kInp, 0, separator.c_str()), 0);
  const std::string piece = "ab" + std::string(rvm::kPrintPieceSize - 3, '-');
  EXPECT_EQ(printed(), piece + std::string(100, '\b') + std::string(100, ' '));
}

TEST_F(PrintRead, PrintStreamUsesTheRegistersAndFailsOffTheChart) {
  const uint32_t mid = mark(kInp, start_, end_);
  ASSERT_TRUE(token(kInp, start_, mid, 1));
  ASSERT_TRUE(token(kInp, mid, end_, 3));
  *rvm::lpta(in_) = rvm_location{start_, kInp, 0, rvm::kLocSettled};
  *rvm::rpta(in_) = rvm_location{end_, kInp, 0, rvm::kLocSettled};
  EXPECT_FALSE(raises([&] { print_stream(in_, out_, kInp, 0, " "); }));
  EXPECT_EQ(printed(), "a c \b ");

  time_run({20});
  *rvm::lpta(in_) = rvm_location{start_, kMs, -1, rvm::kLocOffset};
  EXPECT_TRUE(raises([&] { print_stream(in_, out_, kMs, 0, " "); }));
}

TEST_F(PrintRead, DisptokShowsAFieldOrNothing) {
  unsigned char* v = variable(kWord);
  rvm::var_data(v)[0] = 2;
  char text[rvm::kFieldTextSize];
  struct Case {
    const void* data;
    int32_t stream, field;
    const char* text;
  };
  const Case cases[] = {
      {rvm::var_data(v), kWord, 0, "verb"}, {nullptr, kWord, 0, ""}, {rvm::var_data(v), 3, 0, ""},
      {rvm::var_data(v), -1, 0, ""},        {rvm::var_data(v), kWord, 3, ""}, {rvm::var_data(v), kWord, -1, ""},
  };
  for (const Case& c : cases) {
    std::memset(text, 'x', sizeof text);
    disptok(in_, c.data, c.stream, c.field, text);
    EXPECT_STREQ(text, c.text) << c.stream << " " << c.field;
  }
}

// ---- opening by number ---------------------------------------------------------

TEST_F(PrintRead, OpeningByNumberFailsTheRuleWhenTheFileCannotOpen) {
  // The program's file 6 is "wordsin", 7 "sprout".
  DynaBuf* text = dynaBufNew(0);
  inputs_.push_back(text);
  const int wordsin = addLogicalFile(in_, "wordsin");
  ASSERT_EQ(assignInputFile(in_, "text", wordsin, &io_->dynabuf, text), 1);
  EXPECT_FALSE(raises([&] { EXPECT_EQ(open_input(in_, 6), 0); }));
  EXPECT_EQ(io_->table[wordsin].mode, 1);

  EXPECT_TRUE(raises([&] { open_output(in_, 7); })) << "nothing attached, no disk file is made";
  EXPECT_TRUE(raises([&] { open_output(in_, 6); })) << "open for input";
  EXPECT_TRUE(raises([&] { open_input(in_, 8); })) << "no such file number";
  EXPECT_TRUE(raises([&] { open_input(in_, -1); }));
}

// ---- reading tokens --------------------------------------------------------------

TEST_F(PrintRead, ReadsATokenByItsStreamsRules) {
  struct Case {
    const char* text;
    int16_t stream;
    int32_t value;  // field 0 after the read
  };
  const Case cases[] = {
      {"noun\n", kWord, 1},
      {"\n  \n   verb  \n", kWord, 2},    // blank lines and spaces before the text
      {"[verb]\n", kWord, 2},             // quoted
      {"\\x61\n", kInp, 1},                // "a" by a hexadecimal escape
      {"\\141\n", kInp, 1},                // and by an octal one
      {"c\n", kInp, 3},
      {"<ab>\n", kInp, 5},                // quoted text of a single-letter stream
      {"42\n", kMs, 42},
      {"-7\n", kMs, -7},
      {"+15 rest\n", kMs, 15},
  };
  for (const Case& c : cases) {
    const int file = input(c.text);
    unsigned char* v = variable(c.stream);
    EXPECT_EQ(read_tvar(in_, file, v), 0) << c.text;
    const unsigned char* data = rvm::var_data(v);
    const int32_t got = c.stream == kMs ? pvv::load<int16_t>(data) : data[0];
    EXPECT_EQ(got, c.value) << c.text;
    EXPECT_EQ(rvm::var_selector(v), -1) << c.text;
  }
}

TEST_F(PrintRead, ReadBuildsAFreshTokenAndLeavesTheReaderAfterIt) {
  unsigned char* v = variable(kWord);
  std::memset(rvm::var_data(v), 0x55, 6);
  const int file = input("verb noun\n");
  ASSERT_EQ(read_tvar(in_, file, v), 0);
  const unsigned char* data = rvm::var_data(v);
  EXPECT_EQ(data[0], 2);
  EXPECT_EQ(pvv::load<int16_t>(data, 2), 20) << "the kind's feature row";
  EXPECT_EQ(pvv::load<int16_t>(data, 4), 9) << "the default data";
  ASSERT_EQ(read_tvar(in_, file, v), 0);
  EXPECT_EQ(data[0], 1);
  EXPECT_EQ(vf_getc(in_, file), -1) << "the line feed after the last value is consumed";

  // Single-letter streams read every character, the line's closing space
  // included.
  const int letters = input("ab\n");
  std::vector<int> got;
  unsigned char* letter = variable(kInp);
  while (got.size() < 5 && read_tvar(in_, letters, letter) == 0) got.push_back(rvm::var_data(letter)[0]);
  EXPECT_EQ(got, (std::vector<int>{1, 2, 4}));
}

TEST_F(PrintRead, FailedReadsAnswerOneAndHardOnesClearTheReaderState) {
  struct Case {
    const char* text;
    int16_t stream;
    bool hard;
  };
  const Case cases[] = {
      {"pronoun\n", kWord, false},           // no such value
      {"[no un]\n", kWord, false},
      {"[noun\n", kWord, false},             // a line feed inside quotes
      {"4x2\n", kMs, false},                 // not a decimal number
      {"+\n", kMs, false},
      {"", kWord, true},                     // end of input
      {"noun]\n", kWord, true},              // a close delimiter outside quotes
      {"0123456789012345678901234567890123456789\n", kMs, false},  // longer than the buffer
  };
  for (const Case& c : cases) {
    rvm_init_record* r = rvm::init_record(in_);
    r->five = 5;
    r->run = 1;
    const int file = input(c.text);
    unsigned char* v = variable(c.stream);
    EXPECT_EQ(read_tvar(in_, file, v), 1) << c.text;
    EXPECT_EQ(r->five == 0 && r->run == 0, c.hard) << c.text;
  }
  // The longest value that fits is read.
  const std::string longest = std::string(rvm::kReadBufferSize - 3, '0') + "12\n";
  unsigned char* fits = variable(kMs);
  EXPECT_EQ(read_tvar(in_, input(longest.c_str()), fits), 0);
  EXPECT_EQ(pvv::load<int16_t>(rvm::var_data(fits)), 12);

  // An interrupt stops a reader at the next line.
  setInterrupt(in_, 1);
  EXPECT_EQ(read_tvar(in_, input("\nnoun\n"), variable(kWord)), 1);
  EXPECT_EQ(read_tvar(in_, input("noun\n"), variable(kWord)), 1);
  setInterrupt(in_, 0);

  // Variables that name no stream declaration to read by.
  EXPECT_EQ(read_tvar(in_, input("5\n"), variable(rvm::kTypeShort)), 1);
  unsigned char* field = variable(kWord, 1);  // a short field holds no token
  EXPECT_EQ(read_tvar(in_, input("5\n"), field), 1);
  EXPECT_EQ(rvm::var_selector(field), -1);
}

}  // namespace
