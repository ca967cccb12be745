// The generation driver over the test module: requests run through a
// worker's kept handle, the frame and index hooks reach the request's
// callbacks, and refusals end the run.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Command/generation/kavro61_bank.h"
#include "Engine/Command/generation/kavro61_generate.h"
#include "Engine/Command/generation/kavro61_worker.h"
#include "Engine/Command/generation/rules_render.h"
#include "Engine/Languages/dede61/dede61_final.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Services/engine_handle.h"
#include "Engine/Services/engine_wrapper.h"
#include "tests/Engine/Command/dict_module.h"
#include "tests/Engine/Services/synth_fixture.h"

namespace {

struct Seen {
  int frames = 0;
  std::vector<std::string> events;
  int refuse_at = -1;  // refuse the frame with this number
};

int32_t on_frame(void* user, const int32_t*, int32_t) {
  auto* s = static_cast<Seen*>(user);
  const bool refuse = s->frames == s->refuse_at;
  ++s->frames;
  return refuse ? 1 : 0;
}
int32_t on_index(void* user, int32_t index, int64_t time) {
  static_cast<Seen*>(user)->events.push_back("index " + std::to_string(index) + "@" + std::to_string(time));
  return 0;
}
int32_t on_item(void* user, int32_t b, int32_t a, int64_t time) {
  static_cast<Seen*>(user)->events.push_back("item " + std::to_string(a) + "," + std::to_string(b) + "@" +
                                             std::to_string(time));
  return 0;
}

class Driver : public synth::Module {
 protected:
  void SetUp() override {
    Module::SetUp();
    worker_ = kavro61_worker_new(0x10000);
    ASSERT_NE(worker_, nullptr);
    previous_ = kavro61_worker_scope(worker_);
  }
  void TearDown() override {
    kavro61_worker_scope(previous_);
    kavro61_worker_free(worker_);
    rvm_set_generation_hooks(nullptr);
    Module::TearDown();
  }
  kavro61_request request(const char* text) {
    kavro61_request r{};
    r.dialect = 0x10000;
    r.annotated = 1;
    const int32_t voice[8] = {0, 50, 65, 30, 0, 0, 50, 100};
    std::copy(voice, voice + 8, r.voice);
    r.text = text;
    r.frame_callback = &on_frame;
    r.index_callback = &on_index;
    r.item_callback = &on_item;
    r.user = &seen_;
    return r;
  }

  kavro61_worker* worker_ = nullptr;
  kavro61_worker* previous_ = nullptr;
  Seen seen_;
};

TEST_F(Driver, RefusesBadRequestsAtOnce) {
  kavro61_result result{};
  kavro61_request r = request("ab");
  r.engine_rate = 16000;
  EXPECT_EQ(generate_core(&r, &result, nullptr, nullptr), -1);
  EXPECT_EQ(generate_core(nullptr, &result, nullptr, nullptr), -1);
  r = request("ab");
  r.mark_count = 1;  // announced without an array
  EXPECT_EQ(kavro61_generate(&r, &result), -1);
  EXPECT_EQ(seen_.frames, 0);
  EXPECT_EQ(worker_->handle, nullptr);
}

TEST_F(Driver, PlainRequestsKeepAWarmHandle) {
  kavro61_result result{};
  kavro61_request r = request("ab ca");
  ASSERT_EQ(kavro61_generate(&r, &result), 0);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.frames, static_cast<uint64_t>(seen_.frames));
  EXPECT_GT(seen_.frames, 0);
  // The output clock sums the frame lengths: 5 ms frames, the last one
  // shorter.
  EXPECT_LE(result.total, 5u * result.frames);
  EXPECT_GT(result.total, 5u * (result.frames - 1));
  eo_handle* kept = worker_->handle;
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(worker_->prepared, 1);
  // The same settings again: the warmed handle is used as it is.
  ASSERT_EQ(kavro61_generate(&r, &result), 0);
  EXPECT_EQ(worker_->handle, kept);
  EXPECT_EQ(worker_->prepared, 1);
  // A text with a backquote resets the handle and is not followed by
  // warming.
  kavro61_request tagged = request("`vs60 ab");
  ASSERT_EQ(kavro61_generate(&tagged, &result), 0);
  EXPECT_EQ(worker_->prepared, 0);
}

// The word segmentation reads single words while a render's request is
// being prepared, on the render's thread and under its worker: the worker
// keeps the handle it warmed for that request, still warm for it.
TEST_F(Driver, AWordReadForTheSegmentationLeavesTheWorkerAsItWas) {
  kavro61_options options{};
  options.segment_switches[0] = 1;
  options.segment_switches[1] = 1;
  const kavro61_options* outer = kavro61_options_scope(&options);
  kavro61_result result{};
  kavro61_request r = request("ab ca");
  ASSERT_EQ(kavro61_generate(&r, &result), 0);
  eo_handle* kept = worker_->handle;
  ASSERT_NE(kept, nullptr);
  ASSERT_EQ(worker_->prepared, 1);
  const int32_t phoneme_mode = worker_->phoneme_mode, rate = worker_->engine_rate;
  for (const char* word : {"ab", "CDs", "ca"}) {
    char out[256];
    std::size_t n = 0;
    kavro61::word_reader(0x10000, word, std::strlen(word), out, sizeof out, &n);
    EXPECT_EQ(pvv_tls.owner_worker, worker_) << word;
    EXPECT_EQ(worker_->handle, kept) << word;
    EXPECT_EQ(worker_->prepared, 1) << word;
    EXPECT_EQ(worker_->phoneme_mode, phoneme_mode) << word;
    EXPECT_EQ(worker_->engine_rate, rate) << word;
  }
  const int frames = seen_.frames;
  ASSERT_EQ(kavro61_generate(&r, &result), 0);
  EXPECT_EQ(worker_->handle, kept);
  EXPECT_EQ(seen_.frames - frames, frames);  // the same speech as the first time
  kavro61_options_scope(outer);
}

TEST_F(Driver, RefusedFrameEndsTheRunWithStatusTwo) {
  seen_.refuse_at = 0;
  kavro61_result result{};
  kavro61_request r = request("ab ca bc");
  EXPECT_EQ(kavro61_generate(&r, &result), -1);
  EXPECT_EQ(result.status, KAVRO61_REFUSED);
  EXPECT_EQ(result.frames, 0u);  // the refused frame is not counted
}

// A cancel stops the rules where they are and leaves the handle to its
// worker. The next request of the same plain kind needs only the light
// reset: the engine is restarted in place (its start entry runs once
// before speech), not stopped and then set up anew for its language.
int g_starts = 0;
rvm_entry_point g_start = nullptr;
int32_t counting_start(void* instance) {
  ++g_starts;
  return g_start != nullptr ? g_start(instance) : 0;
}
struct AfterCancel {
  int frames = 0;
  int refuse_at = -1;
  int starts_at_first_frame = -1;
};
int32_t on_frame_after_cancel(void* user, const int32_t*, int32_t) {
  auto* a = static_cast<AfterCancel*>(user);
  if (a->frames == 0) a->starts_at_first_frame = g_starts;
  return a->frames++ == a->refuse_at ? 1 : 0;
}
int32_t cancelled(void*, int32_t, int32_t) { return 1; }

TEST_F(Driver, ARunAfterACancelRestartsTheEngineInPlace) {
  g_start = tst::lang_a.proc_start;
  tst::lang_a.proc_start = &counting_start;
  auto run = [&](const char* text, bool cancel, int32_t expected) {
    AfterCancel a;
    if (cancel) a.refuse_at = 1;
    kavro61_request r = request(text);
    r.frame_callback = &on_frame_after_cancel;
    r.user = &a;
    const pvv_cancel_hook saved = pvv_tls.analysis_cancel;
    if (cancel) pvv_tls.analysis_cancel = {&cancelled, nullptr};
    g_starts = 0;
    kavro61_result result{};
    EXPECT_EQ(kavro61_generate(&r, &result), expected) << text;
    EXPECT_EQ(result.status, cancel ? KAVRO61_REFUSED : KAVRO61_OK) << text;
    pvv_tls.analysis_cancel = saved;
    return a;
  };
  const int whole = run("ab ca bc", false, 0).frames;
  ASSERT_GT(whole, 1);

  run("ab ca bc", true, -1);
  eo_handle* kept = worker_->handle;
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(worker_->prepared, 0);
  EXPECT_EQ(worker_->plain, 1);
  EXPECT_EQ(getEngsynError(kavro61::handle_instance(kept)), -3);
  const AfterCancel again = run("ab ca bc", false, 0);
  EXPECT_EQ(again.starts_at_first_frame, 1);
  EXPECT_EQ(again.frames, whole);
  EXPECT_EQ(worker_->handle, kept);
  EXPECT_EQ(worker_->prepared, 1);

  // A text with a backquote after a cancel takes the full reset.
  run("ab ca bc", true, -1);
  EXPECT_GT(run("`vs60 ab ca bc", false, 0).starts_at_first_frame, 1);
}

TEST_F(Driver, ABankRequestCapturesEveryFrameItIsHanded) {
  auto* bank = static_cast<kavro61_bank*>(pvv_arena_calloc(1, sizeof(kavro61_bank)));
  ASSERT_NE(bank, nullptr);
  kavro61_result result{};
  kavro61_request r = request("ab ca");
  r.frame_callback = &bank_take_frame;
  r.index_callback = nullptr;
  r.item_callback = nullptr;
  r.user = bank;
  ASSERT_EQ(kavro61_generate(&r, &result), 0);
  EXPECT_GT(result.frames, 0u);
  EXPECT_EQ(bank->span_count, result.frames);
  EXPECT_EQ(bank->capture_failed, 0);
  uint64_t total = 0;
  for (uint64_t i = 0; i < bank->span_count; ++i) total += bank->spans[i].quads[kavro61_bank_tracks][1];
  EXPECT_EQ(total, result.total);
  pvv_arena_free(bank->spans);
  pvv_arena_free(bank);
}

// Frames of a run see a fresh word-final -a set; the last one can mark it
// as having lost a pair.
struct FinalsSeen {
  int frames = 0;
  int outer_seen = 0;
  int own_seen = 0;
  bool disable = false;
};
int outer_instance = 0, run_instance = 0;
int32_t on_frame_finals(void* user, const int32_t*, int32_t) {
  auto* f = static_cast<FinalsSeen*>(user);
  ++f->frames;
  f->outer_seen += kavro61_german_final_matches(&outer_instance, 3, 4);
  kavro61_german_final_record(&run_instance, 10, 11);
  f->own_seen += kavro61_german_final_matches(&run_instance, 10, 11);
  if (f->disable) static_cast<kavro61_german_final*>(pvv_tls.german_final)->disabled = 1;
  return 0;
}

TEST_F(Driver, EachRunHasItsOwnWordFinalSetAndALossFailsTheRun) {
  kavro61_german_final outer{};
  kavro61_german_final* previous = kavro61_german_final_scope(&outer);
  kavro61_german_final_record(&outer_instance, 3, 4);
  for (const bool disable : {false, true}) {
    FinalsSeen f;
    f.disable = disable;
    kavro61_result result{};
    kavro61_request r = request("ab ca");
    r.frame_callback = &on_frame_finals;
    r.index_callback = nullptr;
    r.item_callback = nullptr;
    r.user = &f;
    EXPECT_EQ(kavro61_generate(&r, &result), disable ? -1 : 0) << disable;
    EXPECT_EQ(result.status, disable ? KAVRO61_PHONEME_OVERFLOW : KAVRO61_OK) << disable;
    ASSERT_GT(f.frames, 0);
    EXPECT_EQ(f.outer_seen, 0) << disable;
    EXPECT_EQ(f.own_seen, f.frames) << disable;
    // The caller's set is back, untouched by the run.
    EXPECT_EQ(pvv_tls.german_final, &outer);
    EXPECT_EQ(kavro61_german_final_matches(&outer_instance, 3, 4), 1);
    EXPECT_EQ(kavro61_german_final_matches(&run_instance, 10, 11), 0);
  }
  kavro61_german_final_scope(previous);
  kavro61_german_final_dispose(&outer);
}

TEST_F(Driver, EnglishWordsOfAGreekRequestRunOnTheEnglishSubWorker) {
  kavro61_worker* greek = kavro61_worker_new(kavro61_greek);
  ASSERT_NE(greek, nullptr);
  ASSERT_NE(greek->english, nullptr);
  kavro61_worker* outer = kavro61_worker_scope(greek);
  kavro61_request r = request("ignored");
  r.dialect = kavro61_greek;
  const kavro61_mark mark{0, 5, -1};
  r.marks = &mark;
  r.mark_count = 1;
  char buffer[256];
  std::memset(buffer, 'x', sizeof buffer);
  ASSERT_EQ(greek_english(&r, "ab", buffer, sizeof buffer), 0);
  // The same phonemes as an English phoneme request of the word.
  kavro61_request direct = request("ab");
  direct.phoneme_mode = 1;
  direct.annotated = 0;
  direct.frame_callback = nullptr;
  direct.index_callback = nullptr;
  direct.item_callback = nullptr;
  char expected[256] = {};
  direct.phoneme_text = expected;
  direct.phoneme_size = sizeof expected;
  kavro61_result result{};
  ASSERT_EQ(kavro61_generate(&direct, &result), 0);
  EXPECT_GT(std::strlen(expected), 0u);
  EXPECT_STREQ(buffer, expected);
  // It ran on the English sub-worker, not on the Greek worker.
  EXPECT_NE(greek->english->handle, nullptr);
  EXPECT_EQ(greek->handle, nullptr);
  // Phonemes that do not fit fail the word.
  EXPECT_EQ(greek_english(&r, "ab", buffer, 3), -1);
  // The Greek request's callbacks see nothing of the English run.
  EXPECT_EQ(seen_.frames, 0);
  EXPECT_TRUE(seen_.events.empty());
  EXPECT_EQ(pvv_tls.owner_worker, greek);
  EXPECT_EQ(greek_english(&r, "ab", buffer, 0), -1);
  EXPECT_EQ(greek_english(&r, nullptr, buffer, sizeof buffer), -1);
  kavro61_worker_scope(outer);
  kavro61_worker_free(greek);
}

TEST_F(Driver, MarksAndItemsReachTheirCallbacksInTextOrder) {
  const kavro61_mark marks[] = {{3, 5, -1}};
  const kavro61_item items[] = {{0, 11, 22}, {6, 33, 44}};
  kavro61_result result{};
  kavro61_request r = request("ab ca bc");
  r.marks = marks;
  r.mark_count = 1;
  r.items = items;
  r.item_count = 2;
  ASSERT_EQ(kavro61_generate(&r, &result), 0);
  ASSERT_EQ(seen_.events.size(), 3u);
  EXPECT_EQ(seen_.events[0].rfind("item 11,22@", 0), 0u) << seen_.events[0];
  EXPECT_EQ(seen_.events[1].rfind("index 5@", 0), 0u) << seen_.events[1];
  EXPECT_EQ(seen_.events[2].rfind("item 33,44@", 0), 0u) << seen_.events[2];
}

TEST_F(Driver, IndexHandlesFromTheRuleSideAreChecked) {
  kavro61_result result{};
  kavro61_request r = request("ab");
  ASSERT_EQ(kavro61_generate(&r, &result), 0);
  ASSERT_NE(worker_->handle, nullptr);
  // A context as the device layer sees it during a run, over the kept
  // handle's engine: handles the index registry does not hold in use are
  // ignored, whatever their value.
  kavro61_generation g{};
  g.request = &r;
  g.result = &result;
  g.engine = worker_->handle->engine->thread;
  for (int32_t handle : {1, 2, 4096, 65535, 0x7FFFFFFF, -5, 0}) kavro61_index_at(&g, handle, 10);
  EXPECT_TRUE(seen_.events.empty());
}

}  // namespace

namespace {

std::string make_dir() {
  char name[] = "/tmp/pv-dict-dir-XXXXXX";
  return mkdtemp(name) != nullptr ? name : "";
}

void write_file(const std::string& path, const std::string& content) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(content.data(), 1, content.size(), f);
  std::fclose(f);
}

// The test module stands in for US English, whose files are named
// ENUmain.dic, ENURoot.dic and ENUabbr.dic.
TEST_F(Driver, DirectoryDictionariesBindWhatIsThere) {
  dict_module::install();
  const std::string dir = make_dir();
  ASSERT_FALSE(dir.empty());

  // None of the three files: nothing is bound, and that is no failure.
  kavro61_worker* none = kavro61_worker_new(0x10000);
  ASSERT_EQ(kavro61_worker_dictionary(none, dir.c_str()), 0);
  EXPECT_EQ(kavro61_worker_dictionary_handle(none), nullptr);
  EXPECT_EQ(none->bound_once, 1);
  kavro61_worker_free(none);

  // Only the main volume: one volume bound, attached to the instance.
  write_file(dir + "/ENUmain.dic", "ab\tba\ncc\tab c\n");
  kavro61_worker* one = kavro61_worker_new(0x10000);
  ASSERT_EQ(kavro61_worker_dictionary(one, (dir + "/").c_str()), 0);
  auto* set = static_cast<rvm_dict_set*>(kavro61_worker_dictionary_handle(one));
  ASSERT_NE(set, nullptr);
  EXPECT_STREQ(ds_lookup(set, 0, "cc"), "ab c");
  EXPECT_EQ(ds_lookup(set, 1, "ab"), nullptr);
  ASSERT_NE(one->handle, nullptr);
  void* instance = kavro61::handle_instance(one->handle);
  EXPECT_EQ(getCurrentUserDict(instance), set);
  // Releasing the handle detaches the dictionary, which stays compiled.
  kavro61::release_handle(one);
  EXPECT_EQ(one->handle, nullptr);
  EXPECT_EQ(kavro61_worker_dictionary_handle(one), set);
  EXPECT_EQ(set->instance, nullptr);
  kavro61_worker_free(one);

  // A volume that is there but cannot be read fails the binding, and the
  // worker is left without dictionary and handle.
  ASSERT_EQ(mkdir((dir + "/ENURoot.dic").c_str(), 0700), 0);
  kavro61_worker* bad = kavro61_worker_new(0x10000);
  EXPECT_EQ(kavro61_worker_dictionary(bad, dir.c_str()), -1);
  EXPECT_EQ(kavro61_worker_dictionary_handle(bad), nullptr);
  EXPECT_EQ(bad->handle, nullptr);
  kavro61_worker_free(bad);

  rmdir((dir + "/ENURoot.dic").c_str());
  std::remove((dir + "/ENUmain.dic").c_str());
  rmdir(dir.c_str());
}

// What German dictionary compilation makes of the generated phones.
TEST(CompileAlias, PhonesOfTheGeneratedText) {
  const struct {
    const char* value;
    const char* generated;
    char voiced_final;
    int32_t size;
    const char* out;  // null: refused
  } cases[] = {
      {"`[.1hUnd]", "[.1 h U n t]", 'd', 64, "`[.1hUnd]"},  // the voiced final stays
      {"`[.1hUnd]", "[.1 h U n t]", 0, 64, "`[.1hUnt]"},
      {"`[.1hUnd]", "[.1 h U n p]", 'd', 64, "`[.1hUnp]"},  // not its partner
      {"`[.1ta]", "x [.1 t a] y", 0, 64, "`[.1ta]"},         // outside the brackets: dropped
      {"`[.1ta]", "[.1ta.1ta.1ta]", 0, 64, "`[.1ta.2ta.2ta]"},
      {"`ts1 ab", "[.1ta] [.1ta]", 0, 64, "`[.1ta.2ta]"},  // two groups for a `ts1 value
      {"ab", "[.1ta] [.1ta]", 0, 64, nullptr},
      {"ab", "no group", 0, 64, nullptr},
      {"ab", "[   ]", 0, 64, nullptr},
      {"ab", "[.1ta]", 0, 7, nullptr},  // "`[.1ta]" and its terminator need 8
      {"ab", "[.1ta]", 0, 8, "`[.1ta]"},
  };
  for (const auto& c : cases) {
    char out[64] = {};
    const bool ok = kavro61::compile_alias_phones(c.value, c.generated, c.voiced_final, out, c.size);
    EXPECT_EQ(ok, c.out != nullptr) << c.generated;
    if (ok && c.out != nullptr) {
      EXPECT_STREQ(out, c.out) << c.generated;
    }
  }
}

}  // namespace
