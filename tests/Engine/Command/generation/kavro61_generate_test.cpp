// The generation records and the first step of a run.
#include <gtest/gtest.h>

#include <cstring>

#include "Engine/Command/generation/kavro61_generate.h"

namespace {

// The tests compare this function's address only, so the body just has to fit the callback type.
int32_t pause_cb(void*, int64_t, int64_t, int64_t) { return 0; }
int32_t phoneme_cb(void*, const char*, uint64_t) { return 0; }

// The braces zero every field first, so a test sets only what differs from an empty request. The
// text pointer is stored, not copied, and must outlive the request.
kavro61_request plain(const char* text = "hello") {
  kavro61_request r{};
  r.dialect = 0x10000;
  r.text = text;
  return r;
}

TEST(GenerationBegin, RefusesRequestsThatCannotRun) {
  const kavro61_mark mark{0, 1, -1};
  const kavro61_item item{0, 1, 2};
  struct Case {
    const char* what;
    kavro61_request request;
    bool runs;
  };
  // Every row except the one without text starts as the same plain request. The differences are
  // set by index below, so the row order and the indexes 2 to 7 must change together.
  Case cases[] = {
      {"plain", plain(), true},
      {"no text", plain(nullptr), false},
      {"engine rate 8000", plain(), true},
      {"engine rate 11025", plain(), true},
      {"engine rate 16000", plain(), false},
      {"marks without array", plain(), false},
      {"items without array", plain(), false},
      {"marks and items with arrays", plain(), true},
  };
  cases[2].request.engine_rate = 8000;
  cases[3].request.engine_rate = 11025;
  cases[4].request.engine_rate = 16000;
  // A count of 1 with the array pointer still null is the combination that must be refused.
  cases[5].request.mark_count = 1;
  cases[6].request.item_count = 1;
  cases[7].request.marks = &mark;
  cases[7].request.mark_count = 1;
  cases[7].request.items = &item;
  cases[7].request.item_count = 1;
  for (const Case& c : cases) {
    kavro61_generation g;
    kavro61_result result;
    // The fill makes an untouched status read 0x5A5A5A5A, so the check can tell a refusal that
    // wrote nothing from one that cleared the result to 0.
    std::memset(&g, 0x5A, sizeof g);
    std::memset(&result, 0x5A, sizeof result);
    EXPECT_EQ(kavro61::generation_begin(g, &c.request, &result, nullptr, nullptr), c.runs) << c.what;
    // A refused request leaves the caller's result as it was.
    EXPECT_EQ(result.status, c.runs ? 0 : 0x5A5A5A5A) << c.what;
  }
  kavro61_generation g{};
  kavro61_result result{};
  const kavro61_request r = plain();
  EXPECT_FALSE(kavro61::generation_begin(g, nullptr, &result, nullptr, nullptr));
  EXPECT_FALSE(kavro61::generation_begin(g, &r, nullptr, nullptr, nullptr));
}

TEST(GenerationBegin, FillsTheContextFromTheRequestAndTheThread) {
  // The buffer starts with text, so the later check of its first byte shows that generation_begin
  // emptied it.
  char phonemes[8] = "stale";
  kavro61_request r = plain();
  r.phoneme_text = phonemes;
  r.phoneme_size = sizeof phonemes;
  int data = 0, pause_data = 0;
  const kavro61_pause_request pause{2, pause_cb, &pause_data};
  // The pause request reaches generation_begin through this scope, not as an argument. It is a
  // local object and the scope keeps its address, so the scope has to be put back before the test
  // returns.
  const kavro61_pause_request* previous = kavro61_pause_request_scope(&pause);
  EXPECT_EQ(previous, nullptr);

  kavro61_generation g;
  // With the context prefilled, the zeros and null pointers checked below must have been written
  // by generation_begin and cannot be left over.
  std::memset(&g, 0x5A, sizeof g);
  kavro61_result result{7, 7, 7, 7, 7};
  ASSERT_TRUE(kavro61::generation_begin(g, &r, &result, phoneme_cb, &data));
  EXPECT_EQ(result.result_word, 0);
  EXPECT_EQ(result.total, 0u);
  EXPECT_EQ(g.request, &r);
  EXPECT_EQ(g.result, &result);
  EXPECT_EQ(g.pause_mode, 2);
  EXPECT_EQ(g.pause_callback, pause_cb);
  EXPECT_EQ(g.pause_data, &pause_data);
  EXPECT_EQ(g.phoneme_text_callback, phoneme_cb);
  EXPECT_EQ(g.phoneme_text_data, &data);
  EXPECT_EQ(g.clock_base, 0u);
  EXPECT_EQ(g.banks, nullptr);
  EXPECT_EQ(g.greek_digits, 0);
  EXPECT_EQ(phonemes[0], '\0');

  // The scope hands back what it replaced; without a pause request the
  // context has none.
  EXPECT_EQ(kavro61_pause_request_scope(previous), &pause);
  ASSERT_TRUE(kavro61::generation_begin(g, &r, &result, nullptr, nullptr));
  EXPECT_EQ(g.pause_mode, 0);
  EXPECT_EQ(g.pause_callback, nullptr);

  // A phoneme buffer of size 0 is not written.
  char none = 'x';
  // The pointer is valid but the size is 0, so not even a terminator may be stored.
  r.phoneme_text = &none;
  r.phoneme_size = 0;
  ASSERT_TRUE(kavro61::generation_begin(g, &r, &result, nullptr, nullptr));
  EXPECT_EQ(none, 'x');
}

// Going by the cases, the flag needs a backquote directly followed by 0, 1 or 2: "x`2" sets it,
// while "`3", "`[" and a backquote at the end of the text do not.
TEST(GenerationBegin, GreekTextsWithStressDigitsAreFlagged) {
  const struct {
    int32_t dialect;
    const char* text;
    int32_t flag;
  } cases[] = {
      {kavro61_greek, "a `1b", 1}, {kavro61_greek, "`0", 1},     {kavro61_greek, "x`2", 1},
      {kavro61_greek, "`3 `[a]", 0}, {kavro61_greek, "no marks", 0}, {kavro61_greek, "`", 0},
      {0x20000, "a `1b", 0},  // Castilian keeps no such flag
  };
  for (const auto& c : cases) {
    kavro61_request r = plain(c.text);
    r.dialect = c.dialect;
    kavro61_generation g;
    kavro61_result result;
    ASSERT_TRUE(kavro61::generation_begin(g, &r, &result, nullptr, nullptr));
    EXPECT_EQ(g.greek_digits, c.flag) << c.text;
  }
}

// The steps sit at 35600000 + 10000 * step for steps 1 to 4, and the match is exact: 35620000
// gives 2, while 35615000 between two steps and 35640001 just past the last give 0.
TEST(Retiming, ReservedRateValuesCarryTheirStep) {
  EXPECT_EQ(kavro61::rate_step(35610000), 1);
  EXPECT_EQ(kavro61::rate_step(35620000), 2);
  EXPECT_EQ(kavro61::rate_step(35630000), 3);
  EXPECT_EQ(kavro61::rate_step(35640000), 4);
  for (int32_t c : {35600000, 35615000, 35640001, 1000000, 0, -35620000}) EXPECT_EQ(kavro61::rate_step(c), 0) << c;
}

TEST(Retiming, HookValuesMoveByTheStepForCjkRequests) {
  kavro61_request r = plain();
  r.dialect = 0x60000;
  r.retime = 1;
  r.voice[KAVRO61_VOLUME] = 80;
  kavro61_generation g{};
  g.request = &r;
  int engine = 0;
  g.engine = &engine;
  const int32_t step2 = 35620000;
  EXPECT_EQ(kavro61::retimed_hook_value(g, step2, 15000), 15002);
  // A value of 5 is not moved but replaced: volume 80 gives 10000 + 100 * 80 = 18000, and step 2
  // makes it 18002.
  EXPECT_EQ(kavro61::retimed_hook_value(g, step2, 5), 10000 + 100 * 80 + 2);
  EXPECT_EQ(kavro61::retimed_hook_value(g, step2, 10020), 10022);
  EXPECT_EQ(kavro61::retimed_hook_value(g, step2, 10021), 10021);  // not at a rate point
  EXPECT_EQ(kavro61::retimed_hook_value(g, 1000000, 15000), 15000);
  r.dialect = 0xA0000;
  EXPECT_EQ(kavro61::retimed_hook_value(g, 35640000, 15000), 15004);
  r.dialect = 0x90000;  // Finnish
  EXPECT_EQ(kavro61::retimed_hook_value(g, step2, 15000), 15000);
  r.dialect = 0x80000;
  // First retiming is off with an engine set, then it is on with no engine; both hand 15000 back
  // unchanged.
  r.retime = 0;
  EXPECT_EQ(kavro61::retimed_hook_value(g, step2, 15000), 15000);
  r.retime = 1;
  g.engine = nullptr;
  EXPECT_EQ(kavro61::retimed_hook_value(g, step2, 15000), 15000);
}

int32_t span_cb(void*, int32_t, int32_t, const int32_t*, int32_t) { return 0; }

TEST(ContextHooks, SpansClockAndBankRestart) {
  kavro61_request r = plain();
  kavro61_result result{};
  kavro61_generation g{};
  g.request = &r;
  g.result = &result;
  EXPECT_EQ(kavro61_wants_spans(&g), 0);
  r.span_callback = span_cb;
  EXPECT_EQ(kavro61_wants_spans(&g), 1);
  EXPECT_EQ(kavro61_wants_spans(nullptr), 0);

  result.total = 1234;
  // With flag 1 the base is 0 although the total is already 1234; with flag 0 the base becomes
  // that total.
  kavro61_clock_begin(&g, 1);
  EXPECT_EQ(g.clock_base, 0u);
  kavro61_clock_begin(&g, 0);
  EXPECT_EQ(g.clock_base, 1234u);

  // The restart is answered once, and only for flag 0.
  EXPECT_EQ(kavro61_bank_clock_restart(&g, 0, 1, 0), 0);
  g.bank_clock_restart = 1;
  // A call with flag 1 leaves the pending restart set, so the next call with flag 0 can still
  // answer it.
  EXPECT_EQ(kavro61_bank_clock_restart(&g, 1, 1, 0), 0);
  EXPECT_EQ(g.bank_clock_restart, 1);
  EXPECT_EQ(kavro61_bank_clock_restart(&g, 0, 1, 0), 1);
  EXPECT_EQ(g.bank_clock_restart, 0);
  EXPECT_EQ(kavro61_bank_clock_restart(&g, 0, 1, 0), 0);
  g.bank_clock_restart = 1;
  // A last argument of 1 uses up the pending restart as well but answers 0, so the restart is
  // dropped and not kept for a later call.
  EXPECT_EQ(kavro61_bank_clock_restart(&g, 0, 1, 1), 0);
  EXPECT_EQ(g.bank_clock_restart, 0);
}

}  // namespace
