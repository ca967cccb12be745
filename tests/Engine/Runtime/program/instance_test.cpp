// Language instances: layout of the globals, the runtime records,
// construction, reset and deletion.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Engine/Runtime/acoustic/rvm_device.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace {

// Compares both the number of free blocks and their total bytes: a lost allocation lowers the
// bytes, while free space left split in more pieces changes the count even when the bytes agree.
bool same_stats(const pvv::ArenaStats& a, const pvv::ArenaStats& b) {
  return a.free_blocks == b.free_blocks && a.free_bytes == b.free_bytes;
}

class Instance : public ::testing::Test {
 protected:
  void SetUp() override {
    tst::register_programs();
    // Registration has to come first, because the list of records is made once and a new record
    // offered after that is refused.
    rvm_lang_bind_all();
  }
  // Puts the language in force just for the construction; the scope ends on return, while the
  // instance lives on until the caller passes it to rvm_delete. Returns null when construction
  // fails.
  void* make(const rvm_lang* lang) {
    rvm::LangScope scope(lang);
    return rvm_new();
  }
  // Gives the byte offset of an address within an instance's body. The address must not lie below
  // the body, or the unsigned result wraps to a huge number.
  static std::size_t at(void* instance, const void* p) {
    return static_cast<std::size_t>(static_cast<const unsigned char*>(p) - static_cast<unsigned char*>(instance));
  }
};

// One expected scalar global: the table that lists it, its index in the first half of that table,
// where its value lies and which tag precedes it.
struct Cell {
  rvm_global_entry* (*table)(void*);
  int index;
  std::size_t value_at;  // byte offset of the value in the body
  int16_t tag;
};

// Checks each cell through its table entry and through the raw body bytes, so the table and the
// layout must agree. It needs a freshly made instance, as it expects zero values.
void expect_cells(void* inst, const Cell* cells, int n, const char* program) {
  rvm_header* h = rvm::header(inst);
  for (int i = 0; i < n; ++i) {
    const Cell& c = cells[i];
    rvm_global_entry* t = c.table(inst);
    ASSERT_NE(t, nullptr) << program << " cell " << i;
    int32_t count = 0;
    // The header counts entries in both halves of a table, so half of it is the distance from an
    // entry to its twin. With a count of 6, entry 0 is repeated as entry 3.
    if (c.table == rvm::pointer_table) count = h->pointer_count2 / 2;
    if (c.table == rvm::short_table) count = h->short_count2 / 2;
    if (c.table == rvm::integer_table) count = h->integer_count2 / 2;
    if (c.table == rvm::real_table) count = h->real_count2 / 2;
    auto* body = static_cast<unsigned char*>(inst);
    EXPECT_EQ(static_cast<unsigned char*>(t[c.index].value) - body, static_cast<std::ptrdiff_t>(c.value_at))
        << program << " cell " << i;
    EXPECT_EQ(t[count + c.index].value, t[c.index].value) << "both halves name one cell";
    // The 16-bit tag sits 2 bytes before a short value and 4 bytes before a 32-bit one: the short
    // at 202 has its tag at 200, the pointer at 180 has its tag at 176.
    const std::size_t tag_at = c.value_at - (c.tag == rvm::kTagShort ? 2 : 4);
    EXPECT_EQ(pvv::load<int16_t>(body, tag_at), c.tag) << program << " cell " << i;
    if (c.tag == rvm::kTagShort)
      EXPECT_EQ(pvv::load<int16_t>(t[c.index].value), 0);
    else
      EXPECT_EQ(pvv::load<int32_t>(t[c.index].value), 0);
  }
}

TEST_F(Instance, GlobalsAreLaidOutFromTheirCodesWithTheirTagsAndZeroValues) {
  void* a = make(&tst::lang_a);
  ASSERT_NE(a, nullptr);
  rvm_header* h = rvm::header(a);
  EXPECT_EQ(h->pointer_count2, 6);
  EXPECT_EQ(h->short_count2, 6);
  EXPECT_EQ(h->integer_count2, 2);
  EXPECT_EQ(h->real_count2, 2);
  EXPECT_EQ(h->compound_count2, 2);
  // Offsets follow from tag, value and alignment. The short at 206 ends at 208, where the
  // integer's tag goes, so its value is at 212. The compound at 224 takes 4 bytes of head and 5 of
  // data, ending at 233; the next tag is aligned to 234 and its short value lands at 236.
  const Cell cells_a[] = {
      {rvm::pointer_table, 0, 180, rvm::kTagPointer}, {rvm::pointer_table, 1, 188, rvm::kTagPointer},
      {rvm::pointer_table, 2, 196, rvm::kTagPointer}, {rvm::short_table, 0, 202, rvm::kTagShort},
      {rvm::short_table, 1, 206, rvm::kTagShort},     {rvm::integer_table, 0, 212, rvm::kTagInteger},
      {rvm::real_table, 0, 220, rvm::kTagReal},       {rvm::short_table, 2, 236, rvm::kTagShort},
  };
  expect_cells(a, cells_a, 8, "A");
  rvm_compound_entry* ca = rvm::compound_table(a);
  EXPECT_EQ(at(a, ca[0].storage), 224u);
  EXPECT_EQ(ca[0].type, 1) << "the word stream of A";
  EXPECT_EQ(ca[0].size, 5);
  // A has a single compound, so entry 1 is already the second half and names the same storage as
  // entry 0.
  EXPECT_EQ(ca[1].storage, ca[0].storage);
  // The chart bounds point at the tags of pointers 1 and 2, not at their values: 184 is 188 less
  // 4, and 192 is 196 less 4.
  EXPECT_EQ(pvv::at(h->chart_start), static_cast<unsigned char*>(a) + 184);
  EXPECT_EQ(pvv::at(h->chart_end), static_cast<unsigned char*>(a) + 192);

  void* b = make(&tst::lang_b);
  ASSERT_NE(b, nullptr);
  rvm_header* hb = rvm::header(b);
  EXPECT_EQ(hb->real_count2, 0);
  EXPECT_EQ(hb->real_table, 0u) << "no real globals, no real table";
  const Cell cells_b[] = {
      {rvm::short_table, 0, 178, rvm::kTagShort},     {rvm::pointer_table, 0, 212, rvm::kTagPointer},
      {rvm::pointer_table, 1, 220, rvm::kTagPointer}, {rvm::pointer_table, 2, 228, rvm::kTagPointer},
      {rvm::short_table, 1, 234, rvm::kTagShort},     {rvm::short_table, 2, 238, rvm::kTagShort},
      {rvm::integer_table, 0, 244, rvm::kTagInteger},
  };
  expect_cells(b, cells_b, 7, "B");
  rvm_compound_entry* cb = rvm::compound_table(b);
  EXPECT_EQ(at(b, cb[0].storage), 180u);
  EXPECT_EQ(cb[0].size, 9);
  // The first compound ends at 180 + 4 + 9 = 193, so 4-byte alignment moves this one to 196.
  EXPECT_EQ(at(b, cb[1].storage), 196u) << "a klatt record is 4-byte aligned";
  EXPECT_EQ(cb[1].type, 6);
  EXPECT_EQ(cb[2].storage, cb[0].storage);
  EXPECT_EQ(pvv::at(hb->chart_start), static_cast<unsigned char*>(b) + 216);
  rvm_delete(a);
  rvm_delete(b);
}

TEST_F(Instance, TheRuntimeRecordsStartWithTheirFixedValues) {
  void* a = make(&tst::lang_a);
  void* b = make(&tst::lang_b);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  rvm_header* h = rvm::header(a);
  EXPECT_EQ(h->stream_count, 3);
  EXPECT_EQ(h->frame_size, 49);
  EXPECT_STREQ(static_cast<const char*>(pvv::at(h->dictionary_name)), "tst.ddl");

  rvm_init_record* init = rvm::init_record(a);
  ASSERT_NE(init, nullptr);
  const char* const texts[] = {"STATEMENT", "TEST", "NULL", "LOOP", "COMMAND", ""};
  for (int i = 0; i < 6; ++i) EXPECT_STREQ(init->texts[i], texts[i]);
  EXPECT_EQ(init->three, 3);
  EXPECT_EQ(init->two, 2);
  EXPECT_EQ(init->five, 5);
  EXPECT_EQ(init->one, 1);
  EXPECT_STREQ(init->empty, "");
  EXPECT_EQ(init->extra_files, 0);
  EXPECT_EQ(init->first_argument, nullptr);

  EXPECT_EQ(rvm::machine(a)->mode, 255);
  EXPECT_EQ(rvm::machine(a)->error, 0u);
  rvm_library* lib = rvm::library(a);
  EXPECT_STREQ(static_cast<const char*>(pvv::at(lib->undefined_text)), "---");
  // The two instances belong to different languages, so equal offsets show that the text is shared
  // across languages and not just between instances of one.
  EXPECT_EQ(lib->undefined_text, rvm::library(b)->undefined_text) << "one shared copy";
  EXPECT_EQ(lib->one, 1);
  EXPECT_EQ(lib->minus_one, -1);
  EXPECT_EQ(lib->zero, 0);

  auto* synth = rvm::record_at<rvm_synth>(h->device);
  ASSERT_NE(synth, nullptr);
  EXPECT_EQ(synth->marker, 255);
  EXPECT_EQ(synth->needs_binding, 1);
  EXPECT_NE(rvm::logio_of(a), nullptr);
  EXPECT_NE(rvm::linkbuf_of(a), nullptr);
  rvm_delete(a);
  rvm_delete(b);
}

TEST_F(Instance, ResetClearsScalarsAndMarksCompoundsUnselected) {
  void* a = make(&tst::lang_a);
  ASSERT_NE(a, nullptr);
  // Every kind of scalar gets a nonzero value first; otherwise the zeros left by construction
  // would pass for a working reset.
  pvv::store<int32_t>(rvm::pointer_table(a)[1].value, 1234);
  pvv::store<int16_t>(rvm::short_table(a)[0].value, 77);
  pvv::store<int32_t>(rvm::real_table(a)[0].value, 25000);
  pvv::store<int32_t>(rvm::integer_table(a)[0].value, -9);
  auto* word = static_cast<unsigned char*>(rvm::compound_table(a)[0].storage);
  // Skips the two 16-bit words at the head, type and selection, and fills exactly the 5 data bytes
  // of the compound.
  std::memset(word + 4, 0x5A, 5);
  initGlobalVars(a);
  EXPECT_EQ(pvv::load<int32_t>(rvm::pointer_table(a)[1].value), 0);
  EXPECT_EQ(pvv::load<int16_t>(rvm::short_table(a)[0].value), 0);
  EXPECT_EQ(pvv::load<int32_t>(rvm::real_table(a)[0].value), 0);
  EXPECT_EQ(pvv::load<int32_t>(rvm::integer_table(a)[0].value), 0);
  EXPECT_EQ(pvv::load<int16_t>(word, 0), 1) << "the compound's type";
  EXPECT_EQ(pvv::load<int16_t>(word, 2), -1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(word[4 + i], 0);
  // Offset 176 holds the tag of pointer 0, whose value is at 180; a reset that cleared the whole
  // area would wipe it.
  EXPECT_EQ(pvv::load<int16_t>(static_cast<unsigned char*>(a), 176), rvm::kTagPointer) << "tags stay";
  rvm_delete(a);
}

TEST_F(Instance, DeletionGivesBackEverythingConstructionTook) {
  // Without this first round the shared copies would be allocated after the stats are taken and
  // would look like a leak.
  rvm_delete(make(&tst::lang_a));  // the language's shared copies are made once
  const pvv::ArenaStats before = pvv::arena_stats();
  void* a = make(&tst::lang_a);
  ASSERT_NE(a, nullptr);
  rvm_delete(a);
  EXPECT_TRUE(same_stats(pvv::arena_stats(), before));
  rvm_delete(nullptr);
}

TEST_F(Instance, AFailedConstructionAnswersNullAndLeavesNothingBehind) {
  rvm_delete(make(&tst::lang_a));
  const pvv::ArenaStats before = pvv::arena_stats();
  tst::fail_link_new = true;
  EXPECT_EQ(make(&tst::lang_a), nullptr);
  EXPECT_TRUE(same_stats(pvv::arena_stats(), before));

  // Globals that do not fit the record's instance size.
  rvm_lang small = tst::lang_a;
  // A's last short ends at 238, so 230 bytes cannot hold the layout. The size is changed in a
  // local copy, which leaves the shared record intact for other uses.
  small.instance_size = 230;
  EXPECT_EQ(make(&small), nullptr);
  EXPECT_TRUE(same_stats(pvv::arena_stats(), before));
}

TEST_F(Instance, AnArenaWithoutRoomFailsConstructionAtEveryStepWithoutLeaks) {
  rvm_delete(make(&tst::lang_a));
  // Take every free byte of the arena except one room of 64 KiB, then give
  // construction a little more of that room each time.
  constexpr std::size_t kRoom = 65536;
  // Held while the rest of the arena is filled, so that the hogs cannot take it, and freed
  // afterwards to become the space construction has to work in.
  void* room = pvv_arena_alloc(kRoom - 16);
  ASSERT_NE(room, nullptr);
  std::vector<void*> hogs;
  // The stats are read again after each allocation because the largest block changes. Stopping at
  // 16 bytes keeps the subtraction below from reaching zero or wrapping.
  for (pvv::ArenaStats s = pvv::arena_stats(); s.free_blocks > 0 && s.largest_free > 16; s = pvv::arena_stats()) {
    void* p = pvv_arena_alloc(s.largest_free - 16);
    if (p == nullptr) break;
    hogs.push_back(p);
  }
  pvv_arena_free(room);
  int failures = 0;
  bool made = false;
  // The hog shrinks by 16 bytes a round, from 65520 to 65504 and so on, until construction first
  // succeeds. The bound keeps its size at 64 bytes or more.
  for (std::size_t left = 0; left < kRoom - 64 && !made; left += 16) {
    void* hog = pvv_arena_alloc(kRoom - 16 - left);
    ASSERT_NE(hog, nullptr);
    // Taken with the hog in place, so the comparison below covers construction alone, whether it
    // failed partway or was made and deleted.
    const pvv::ArenaStats before = pvv::arena_stats();
    void* a = make(&tst::lang_a);
    if (a == nullptr) {
      ++failures;
    } else {
      made = true;
      rvm_delete(a);
    }
    EXPECT_TRUE(same_stats(pvv::arena_stats(), before)) << "with " << left << " bytes left";
    pvv_arena_free(hog);
  }
  for (void* p : hogs) pvv_arena_free(p);
  EXPECT_TRUE(made);
  // More than ten failures means construction was still failing with 160 bytes left, so it was cut
  // short at many different sizes.
  EXPECT_GT(failures, 10);
}

TEST(CleanLiteral, UnescapesAQuotedLiteralInPlace) {
  // The count is the length after unescaping, without the quotes. A count of -1 means the literal
  // was refused, and a null text then skips the comparison of the buffer.
  struct Case {
    const char* in;
    int open, close;
    int32_t count;
    const char* out;
  };
  // In the third case octal 101 is 65, the letter A, and the x ends the octal escape after 7,
  // giving three characters. An unknown escape such as \q keeps its letter, and a missing closing
  // quote is accepted, but a missing opening quote is not.
  const Case cases[] = {
      {"\"a\\nb\"", '"', '"', 3, "a\nb"},
      {"\"tab\\there\"", '"', '"', 8, "tab\there"},
      {"'\\101\\7x'", '\'', '\'', 3, "A\ax"},
      {"\"\\q\\\\\"", '"', '"', 2, "q\\"},
      {"\"a\\\"b\"", '"', '"', 3, "a\"b"},
      {"\"open ended", '"', '"', 10, "open ended"},
      {"\"ab\\", '"', '"', 2, "ab"},  // a backslash at the end escapes nothing
      {"x\"", '"', '"', -1, nullptr},
      {"plain|rest", 0, '|' + 256, 5, "plain"},
  };
  for (const Case& c : cases) {
    char buffer[64];
    // The literal is rewritten in place, so each case needs a writable copy.
    std::strcpy(buffer, c.in);
    EXPECT_EQ(cleanLiteral(buffer, c.open, c.close), c.count) << c.in;
    if (c.out != nullptr) {
      EXPECT_STREQ(buffer, c.out) << c.in;
    }
  }
}

}  // namespace

namespace {

// The first instance of a process may come before any lookup has bound the
// records; it must still see the program's data, bound. (ctest runs each
// test in a process of its own, so here nothing is bound before.)
TEST(InstanceFirst, AnInstanceMadeBeforeAnyLookupSeesTheBoundData) {
  // Registers without binding, unlike the fixture above, so that rvm_new itself has to bring the
  // binding about.
  tst::register_programs();
  rvm::LangScope scope(&tst::lang_a);
  void* in = rvm_new();
  ASSERT_NE(in, nullptr);
  // The loop below starts at symbol 4; with fewer symbols it would check nothing and still pass.
  ASSERT_GT(tst::lang_a.symbol_count, 4);
  const uint32_t* table = *tst::lang_a.symbol_ref;
  ASSERT_NE(table, nullptr);
  // The symbols from A's data text point into its arena copy.
  for (int i = 4; i < tst::lang_a.symbol_count; ++i)
    EXPECT_EQ(table[i], pvv::ref(rvm_low_at(tst::lang_a.symbols[i]))) << "symbol " << i;
  rvm_delete(in);
}

}  // namespace
