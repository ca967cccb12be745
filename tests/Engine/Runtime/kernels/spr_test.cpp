// Phonetic string output: the phone tables, the symbols of the US English
// and German print rules, and the two kernels on a chart.
#include "Engine/Runtime/kernels/rvm_spr.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_dynabuf.h"
#include "tests/Engine/Runtime/kernel_fixture.h"

namespace {

using rvm::SprPhone;
using rvm::SprProgram;

// Checks the print rules first as plain lookups and then through the two kernels that read phones
// from a chart and write text. The lookup cases name their phones, and a search through the
// program's table turns a name into its code, or -1 if it is absent. The kernel cases need a
// logical file at a fixed index, so their fixture adds files until that index is reached and sends
// the output to a buffer. The test then reads that buffer back as one string.
int code(SprProgram p, const char* name) {
  for (int i = 0; i < rvm::spr_phone_count(p); ++i)
    if (std::string(rvm::spr_phone_name(p, i)) == name) return i;
  return -1;
}

TEST(Spr, PhoneTablesInCodeOrder) {
  EXPECT_EQ(rvm::spr_phone_count(SprProgram::English), 52);
  EXPECT_EQ(rvm::spr_phone_count(SprProgram::German), 52);
  // The rows include the first and last codes and neighbours such as 11 and 12, so a missing or
  // swapped entry would shift a name.
  const struct {
    SprProgram p;
    int code;
    const char* name;
  } cases[] = {{SprProgram::English, 0, "GAP"}, {SprProgram::English, 11, "v"},  {SprProgram::English, 12, "f"},
               {SprProgram::English, 33, "Xx"}, {SprProgram::English, 51, "#"},  {SprProgram::German, 32, "E:"},
               {SprProgram::German, 50, "oe~"}, {SprProgram::German, 51, "#"}};
  for (const auto& c : cases) EXPECT_STREQ(rvm::spr_phone_name(c.p, c.code), c.name) << c.code;
  // 52 phones have the codes 0 to 51, so 52 is the first code past the table and has no name.
  EXPECT_EQ(rvm::spr_phone_name(SprProgram::German, 52), nullptr);
}

TEST(Spr, SymbolsOfTheEnglishAndGermanPrintRules) {
  const SprProgram en = SprProgram::English;
  const SprProgram de = SprProgram::German;
  // Class 2 is the default. The rows that pass 1 show where the class changes the symbol: English
  // n gives N in class 1 and nothing special in class 2.
  auto phone = [](SprProgram p, const char* n, int cls = 2, int after = 0, int ghost = 0) {
    return SprPhone{code(p, n), cls, after, ghost};
  };
  // The last flag says that the symbol covers two phones. English t before S in one syllable gives
  // C for both, but across a syllable boundary the symbol is empty and the flag false.
  const struct {
    SprProgram p;
    SprPhone phone;
    bool has_next;
    SprPhone next;
    bool same_syllable;
    rvm::SprPiece expected;
  } cases[] = {
      {en, phone(en, "t"), true, phone(en, "S"), true, {false, "C", true}},
      {en, phone(en, "t"), true, phone(en, "s"), true, {false, "", false}},
      {en, phone(en, "t"), true, phone(en, "S"), false, {false, "", false}},  // across a syllable boundary
      {en, phone(en, "d"), true, phone(en, "Z"), true, {false, "J", true}},
      {en, phone(en, "a", 1), true, phone(en, "y"), true, {false, "Y", true}},
      {en, phone(en, "a", 1), true, phone(en, "w"), true, {false, "W", true}},
      {en, phone(en, "c", 1), true, phone(en, "y"), true, {false, "O", true}},
      {en, phone(en, "n", 1), false, {}, false, {false, "N", false}},
      {en, phone(en, "n", 2), false, {}, false, {false, "", false}},
      {en, phone(en, "m", 1), false, {}, false, {false, "M", false}},
      {en, phone(en, "p", 2, 1), false, {}, false, {true, "", false}},
      {de, phone(de, "p", 2, 0, 1), true, phone(de, "f"), true, {false, "P", true}},
      {de, phone(de, "a", 1, 0, 7), true, phone(de, "I"), true, {false, "'aj'", true}},
      {de, phone(de, "a", 1, 0, 7), false, {}, false, {false, "", false}},
      {de, phone(de, "oe~", 1), false, {}, false, {false, "'oe~'", false}},
      {de, phone(de, "E:", 1), false, {}, false, {false, "'E:'", false}},
      {de, phone(de, "R", 2), false, {}, false, {false, "r", false}},
      {de, phone(de, "R", 1), false, {}, false, {false, "", false}},
      {de, phone(de, "k", 2, 1), false, {}, false, {true, "", false}},
  };
  for (const auto& c : cases) {
    const rvm::SprPiece got = rvm::spr_piece(c.p, c.phone, c.has_next ? &c.next : nullptr, c.same_syllable);
    const char* n = rvm::spr_phone_name(c.p, c.phone.name);
    EXPECT_EQ(got.h_first, c.expected.h_first) << n;
    EXPECT_EQ(got.symbol, c.expected.symbol) << n;
    EXPECT_EQ(got.pair, c.expected.pair) << n;
  }
}

// ---- The kernels on a chart ----------------------------------------------------

using kernelfx::Kernel;
using namespace tstk;

int ignore_reports(void*, const char*, const char*, const char*) { return 0; }

class SprKernels : public Kernel {
 protected:
  void SetUp() override {
    Kernel::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(logicalIOInit(in_, 100, ignore_reports), 1);
    out_ = dynaBufNew(0);
    int index = -1;
    std::string name;
    // The kernels write to the logical file with the index kSprFile, so dummy files are added
    // until that one exists. The bound of 20 ends the loop if it is not reached, and name keeps
    // the last file added.
    for (int i = 0; index < rvm::kSprFile && i < 20; ++i) {
      name = "f" + std::to_string(i);
      index = addLogicalFile(in_, name.c_str());
    }
    ASSERT_EQ(index, rvm::kSprFile);
    // Output to the file lands in out_, where the test can read it.
    ASSERT_EQ(assignOutputFile(in_, "sprbuf", index, &rvm::logio_of(in_)->dynabuf, out_, 0), 1);
    ASSERT_EQ(logicalFileOpen(in_, name.c_str(), 1), 1);
  }
  void TearDown() override {
    // The files go first, because one of them still writes to the buffer that is deleted next.
    logicalIOCleanup(in_);
    dynaBufDelete(out_);
    Kernel::TearDown();
  }
  DynaBuf* out_ = nullptr;
};

TEST_P(SprKernels, PhonesAtPositionsAndPiecesWritten) {
  const uint32_t last = mark(kPhone, start_, end_);
  const std::vector<uint32_t> m = run(kPhone, {4, 16, 21}, start_, last);
  // A further mark behind last leaves marks but no phone up to the end, which the lookup at last
  // must survive.
  mark(kPhone, last, end_);
  kavro61_spr_phone found{};
  EXPECT_EQ(kavro61_spr_phone_at(in_, m[0], &found), 1);
  EXPECT_EQ(found.token, rvm::right(in_, m[0], kPhone));
  EXPECT_EQ(found.right_end, m[1]);
  EXPECT_EQ(kavro61_spr_phone_at(in_, 0, &found), 0);
  EXPECT_EQ(kavro61_spr_phone_at(in_, last, &found), 0) << "only sync marks, then the end of the stream";

  // The pointer starts behind the first phone. Since C stands for two phones, the write moves it
  // on to m[2].
  const uint32_t to = var(0, rvm::kTypePointer, static_cast<int32_t>(m[1]));
  EXPECT_EQ(kavro61_spr_write(in_, m[0], to, "C", m[2]), 0);
  EXPECT_EQ(static_cast<uint32_t>(word_of(to)), m[2]) << "a pair symbol moves the pointer past both phones";
  // Without a symbol the phone's own name is written: the token at m[2] has code 21 and prints as
  // p21.
  EXPECT_EQ(kavro61_spr_write(in_, m[2], var(1, rvm::kTypePointer, static_cast<int32_t>(m[3])), nullptr, 0), 0);
  EXPECT_EQ(std::string(dynaBufContents(out_)), "Cp21");
}

INSTANTIATE_TEST_SUITE_P(Programs, SprKernels, ::testing::Values(0, 1), kernelfx::program_name);

}  // namespace
