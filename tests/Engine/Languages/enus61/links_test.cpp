// The program's link entries against the calls its rules make by link
// index: each entry's argument mask must be the one the calls are written
// for, and the shapes the program adapts must answer as the runtime does.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Engine/Languages/enus61/enus61.h"
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/enus61_program.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/acoustic/rvm_synth.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_start.h"

namespace {

struct Called {
  const char* name;
  int words;
  int32_t mask;
};
const Called kCalled[] = {
#define ENUS61_LINK(name, words, mask) {#name, words, static_cast<int32_t>(mask)},
#include "Engine/Languages/enus61/enus61_links.inc"
#undef ENUS61_LINK
};

int link_index(const char* name) {
  const rvm_lang& r = rvm_lang_enus61;
  for (int i = 1; i < 1 + enus61::link_count(); ++i)
    if (std::strcmp(r.link_names[i], name) == 0) return i;
  return -1;
}

class Links : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(rvm_lang_register_enus61(), 0);
    rvm_lang_bind_all();
  }
};

TEST_F(Links, EveryEntryHasTheMaskItsCallsAreWrittenFor) {
  std::set<std::string> missing;
  for (const Called& c : kCalled) {
    const int i = link_index(c.name);
    if (i < 0) {
      missing.insert(c.name);
      continue;
    }
    EXPECT_EQ(rvm_lang_enus61.argmask[i], c.mask) << c.name;
  }
  EXPECT_EQ(missing, std::set<std::string>{});
}

TEST_F(Links, AdaptedEntriesTakeTheInstanceFirst) {
  rvm::LangScope scope(&rvm_lang_enus61);
  auto* cell = static_cast<unsigned char*>(pvv_arena_calloc(1, 16));
  ASSERT_NE(cell, nullptr);
  const uint32_t self = pvv::ref(cell);  // stands for the instance: the entries ignore it
  // Words are written last argument first.
  const uint32_t exp0[] = {0, self};
  EXPECT_EQ(rvm_call_2(link_index("fixed_exp"), exp0, 2), 10000) << "e to the 0 is 1.0";
  const uint32_t exp2_1[] = {10000, self};
  EXPECT_EQ(rvm_call_2(link_index("fixed_exp2"), exp2_1, 2), 20000) << "2 to the 1 is 2.0";
  const uint32_t log1[] = {10000, self};
  EXPECT_EQ(rvm_call_2(link_index("fixed_log"), log1, 2), 0) << "the logarithm of 1.0 is 0";
  const uint32_t pause_words[] = {self};
  EXPECT_EQ(rvm_call_1(link_index("pause"), pause_words, 1), 0);
  // modulo(-7, 3) stores -1 into a 16-bit variable.
  auto var = [&](int k, int16_t v) {
    pvv::store<int16_t>(cell, 4 * k, rvm::kTagShort);
    pvv::store<int16_t>(cell, 4 * k + 2, v);
    return pvv::ref(cell + 4 * k);
  };
  const uint32_t dividend = var(1, -7), divisor = var(2, 3), result = var(3, 0);
  const uint32_t mod_words[] = {result, divisor, dividend, self};
  EXPECT_EQ(rvm_call_4(link_index("modulo"), mod_words, 4), 0);
  EXPECT_EQ(pvv::load<int16_t>(cell, 14), -1);
  pvv_arena_free(cell);
}

struct Frames {
  std::vector<std::vector<int32_t>> seen;
};
int32_t keep_frame(void* context, const int32_t* frame, int32_t) {
  static_cast<Frames*>(context)->seen.emplace_back(frame, frame + 62);
  return 1;
}

TEST_F(Links, SynthesisTakesItsOverridePairsAsOffsets) {
  rvm::LangScope scope(&rvm_lang_enus61);
  void* in = rvm_new();
  ASSERT_NE(in, nullptr);
  ASSERT_EQ(jynwinMainDLL(in, 1, nullptr), 1);
  ASSERT_EQ(initStreamArrays(in), 1);
  Frames frames;
  rvm_synth* synth = rvm_synth_layer::synth_of(in);
  synth->frame_hook = keep_frame;
  synth->hook_context = &frames;
  // Twelve 16-bit values (start, end, minimum, fourth, rate, two periods,
  // four format values, hook), then the override pairs: parameter 22 (b6,
  // which no track feeds) becomes 450, and 0 ends the list.
  const int16_t values[] = {0, 10, 0, 0, 11025, 5, 5, 0, 0, 0, 0, 0, 22, 450, 0};
  constexpr int kValues = sizeof values / sizeof values[0];
  auto* cells = static_cast<unsigned char*>(pvv_arena_calloc(kValues, 4));
  ASSERT_NE(cells, nullptr);
  uint32_t words[25] = {};
  // Argument k is word 24 - k.
  words[24] = pvv::ref(in);
  for (int k = 0; k < kValues; ++k) {
    pvv::store<int16_t>(cells, 4 * k, rvm::kTagShort);
    pvv::store<int16_t>(cells, 4 * k + 2, values[k]);
    words[24 - (k + 2)] = pvv::ref(cells + 4 * k);
  }
  int index = -1;
  for (int i = 1; i < 1 + enus61::link_count(); ++i)
    if (std::strcmp(rvm_lang_enus61.link_names[i], "callSynthesizeArray") == 0) index = i;
  EXPECT_EQ(rvm_call_25(index, words, 25), 0);
  ASSERT_EQ(frames.seen.size(), 2u) << "10 ms at a 5 ms period";
  EXPECT_EQ(frames.seen[0][21], 450) << "the override reached the frame";
  pvv_arena_free(cells);
  rvm_delete(in);
}

// Bodies call links by name; the lookup is remembered by the name's
// address, so a name written into the same buffer again must still find
// its own link, and each manifest its own order.
TEST(LinkIndex, AnswersByTheNameNotByWhereItLies) {
  const rvm::LinkDecl forward[] = {{"alpha", nullptr, 0}, {"beta", nullptr, 0}, {"beta", nullptr, 1}};
  const rvm::LinkDecl backward[] = {{"beta", nullptr, 0}, {"alpha", nullptr, 0}};
  rvm::Manifest a{};
  a.links = forward;
  a.link_count = 3;
  rvm::Manifest b{};
  b.links = backward;
  b.link_count = 2;
  char name[8] = "beta";
  EXPECT_EQ(enus61::link_index(a, name), 1) << "the first link of the name";
  EXPECT_EQ(enus61::link_index(a, name), 1) << "and again once remembered";
  EXPECT_EQ(enus61::link_index(b, name), 0) << "another manifest, its own order";
  std::strcpy(name, "alpha");
  EXPECT_EQ(enus61::link_index(a, name), 0) << "a name changed in place is not served the old link";
  EXPECT_EQ(enus61::link_index(b, name), 1);
  std::strcpy(name, "gamma");
  EXPECT_EQ(enus61::link_index(a, name), -1);
  EXPECT_EQ(enus61::link_index(a, "beta"), 1);
}

}  // namespace
