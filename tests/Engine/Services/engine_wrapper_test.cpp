// The engine wrapper over the test module: factory and references, the
// language in force around each command, the engine commands and their
// codes, the failure and abort latches, dictionaries and engine data.
#include "Engine/Services/engine_wrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Runtime/acoustic/rvm_device.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace {

// What the test entry points saw.
struct Calls {
  int start = 0, end = 0, flush = 0, process = 0;
  // Written by the start and process entries only; end and flush leave it alone.
  const rvm_lang* in_force = nullptr;
  // Non-zero is returned at once, without running the language.
  int32_t answer = 0;    // of the process entry
  bool raise = false;    // the process entry raises a rule error
};
// Global because the entry points are plain functions that receive only the instance. SetUp resets
// it for each fixture test.
Calls g;
// Kept apart because start_entry takes over the slot; calling through the table from there would
// call start_entry again.
rvm_entry_point g_module_start = nullptr;  // the test module's own start entry

int32_t start_entry(void* instance) {
  ++g.start;
  g.in_force = pvv_tls.rvm_lang_current;
  return g_module_start(instance);
}
int32_t end_entry(void*) { return ++g.end, 0; }
int32_t flush_entry(void*) { return ++g.flush, 0; }
// Reports an error without running the module's own start, so the instance does not get started.
int32_t failing_start(void*) { return 94; }
// Sits in both the sentences and the remaining slot, so g.process counts the two together. A
// raised rule error is tried before a plain failure code, and only with neither set does the text
// reach the module's proc_main.
int32_t process_entry(void* instance) {
  ++g.process;
  g.in_force = pvv_tls.rvm_lang_current;
  if (g.raise) throwRvmErrorNow(instance);
  if (g.answer != 0) return g.answer;
  return tst::lang_a.proc_main(instance);
}

struct Frames {
  std::vector<std::vector<int32_t>> seen;
};
// Copies the 62 values of the frame, so the record does not depend on memory the synthesiser may
// use again.
int32_t keep_frame(void* context, const int32_t* frame, int32_t) {
  static_cast<Frames*>(context)->seen.emplace_back(frame, frame + 62);
  return 1;
}

// Replaces entries in the shared table of tst::lang_a with the counting ones above, makes a
// wrapper for that language, and keeps tst::lang_b in force around the test body. A command that
// forgot to switch languages would therefore show up in g.in_force.
class Wrapper : public ::testing::Test {
 protected:
  void SetUp() override {
    tst::register_programs();
    rvm_lang_bind_all();
    // The whole table is saved before its slots are replaced, so TearDown can undo the changes in
    // one assignment, including slots a test replaced itself.
    saved_ = tst::lang_a;
    g_module_start = saved_.proc_start;
    tst::lang_a.proc_start = start_entry;
    tst::lang_a.proc_end = end_entry;
    tst::lang_a.proc_flush = flush_entry;
    tst::lang_a.proc_process_sentences = process_entry;
    tst::lang_a.proc_process_remaining = process_entry;
    g = Calls{};
    {
      // The wrapper takes the language in force when it is made. The scope ends with this block,
      // so tst::lang_b is current again when the commands run.
      rvm::LangScope a(&tst::lang_a);
      ASSERT_EQ(getObject(2, &w), 1);
    }
    ASSERT_NE(w, nullptr);
    ASSERT_NE(ew_machine(w), nullptr);
  }
  void TearDown() override {
    if (w != nullptr) {
      w->ops->close(w);
      // Zero means this was the last reference, so a test that leaves an extra one behind fails
      // here.
      EXPECT_EQ(w->ops->release(w), 0);
    }
    // Done after the release, so the table does not change under a wrapper that is still closing.
    tst::lang_a = saved_;
  }
  void* instance() const { return ew_machine(w); }
  rvm_linkbuf* links() const { return rvm::linkbuf_of(instance()); }
  // Takes the phonemes produced since the last read. The length comes from n, and one byte of the
  // buffer is held back.
  std::string sprout() {
    char out[128] = {};
    uint32_t n = 0;
    EXPECT_EQ(w->ops->readPhonemes(w, out, sizeof out - 1, &n), 0);
    return std::string(out, n);
  }

  rvm_lang saved_{};
  EngineWrapper* w = nullptr;
  rvm::LangScope other_{&tst::lang_b};  // some other language is in force around the commands
};

TEST(WrapperFactory, MakesWrappersOfKindsOneAndTwoWithOneReference) {
  tst::register_programs();
  rvm_lang_bind_all();
  rvm::LangScope a(&tst::lang_a);
  rvm_delete(rvm_new());  // shared copies first, so the arena compares cleanly
  const std::size_t before = pvv::arena_stats().free_bytes;
  // Not null on purpose, to show that an unknown kind clears the pointer as well as answering 0.
  EngineWrapper* w = reinterpret_cast<EngineWrapper*>(1);
  EXPECT_EQ(getObject(3, &w), 0);
  EXPECT_EQ(w, nullptr);
  ASSERT_EQ(getObject(1, &w), 1);
  EXPECT_EQ(w->refs, 1);
  EXPECT_EQ(w->failure, 0);
  EngineWrapper* again = nullptr;
  // A successful query adds a reference to the same object, taking the count from 1 to 2. The
  // failed query for kind 3 adds none, so the two releases below answer 1 and then 0.
  EXPECT_EQ(w->ops->queryInterface(w, 2, &again), 1);
  EXPECT_EQ(again, w);
  EXPECT_EQ(w->refs, 2);
  EXPECT_EQ(w->ops->queryInterface(w, 3, &again), 0);
  EXPECT_EQ(again, nullptr);
  EXPECT_EQ(w->ops->release(w), 1);
  EXPECT_EQ(w->ops->release(w), 0);
  EXPECT_EQ(pvv::arena_stats().free_bytes, before) << "the last release deletes the instance and the wrapper";
  EXPECT_EQ(ew_machine(nullptr), nullptr);
}

// No language scope is opened here. getObject still answers 1, so its result alone does not tell
// whether the wrapper can work: there is no machine behind it, and commands are refused from the
// beginning. The wrapper still has to be released.
TEST(WrapperFactory, WithoutALanguageTheWrapperIsLatchedFailed) {
  EngineWrapper* w = nullptr;
  ASSERT_EQ(getObject(2, &w), 1);
  EXPECT_EQ(ew_machine(w), nullptr);
  EXPECT_EQ(w->failure, 1);
  EXPECT_EQ(w->ops->start(w), 1);
  EXPECT_EQ(w->ops->release(w), 0);
}

TEST_F(Wrapper, TextRunsThroughTheLanguageWithItsLanguageInForce) {
  ASSERT_EQ(w->ops->start(w), 0);
  EXPECT_EQ(g.start, 1);
  EXPECT_EQ(g.in_force, &tst::lang_a);
  EXPECT_EQ(pvv_tls.rvm_lang_current, &tst::lang_b) << "restored after the command";
  Frames frames;
  rvm_synth* synth = rvm_synth_layer::synth_of(instance());
  synth->frame_hook = keep_frame;
  synth->hook_context = &frames;
  // "ab" comes out as "noun" and "ca" as "verb".
  ASSERT_EQ(w->ops->processSentences(w, "ab ca"), 0);
  EXPECT_EQ(g.in_force, &tst::lang_a);
  EXPECT_EQ(pvv_tls.rvm_lang_current, &tst::lang_b);
  EXPECT_EQ(sprout(), "noun verb ");
  // 4 x 3 = 12 ms, and 12 / 5 rounded up is 3; the space between the words adds no frame.
  EXPECT_EQ(frames.seen.size(), 3u) << "four letters of 3 ms at a 5 ms period";
  EXPECT_EQ(links()->busy, 0);
  // Starts at 7 so that the zeros expected below must have been written by the call.
  int32_t first = 7, second = 7;
  EXPECT_EQ(w->ops->getLastError(w, &first, &second), 0);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
}

TEST_F(Wrapper, SecondStartFailsAndLatchesUntilFlush) {
  ASSERT_EQ(w->ops->start(w), 0);
  EXPECT_EQ(w->ops->start(w), 1);
  // The code for starting an instance that is already started. The refusal comes before the start
  // entry runs, which is why g.start is only 2 after the flush further down.
  EXPECT_EQ(getEngsynError(instance()), -4);
  EXPECT_EQ(w->failure, 1);
  // While latched, commands do not run and report 1.
  EXPECT_EQ(w->ops->processSentences(w, "ab"), 1);
  // The counter lives in the entry point itself, so 0 shows that the command stopped before
  // reaching the language.
  EXPECT_EQ(g.process, 0);
  int32_t a = 0, b = 0;
  EXPECT_EQ(w->ops->getLastError(w, &a, &b), 1);
  // end_entry serves only as a non-null function address here and is not called through this
  // registration.
  EXPECT_EQ(w->ops->registerWordCallback(w, reinterpret_cast<rvm_generic_fn>(&end_entry), &g), 1);
  EXPECT_EQ(links()->word_callback.function, nullptr) << "registrations are skipped while latched";
  EXPECT_EQ(w->ops->end(w), 1);
  EXPECT_EQ(g.end, 0);

  // Flush without abort clears the latch and restarts the instance.
  EXPECT_EQ(w->ops->flush(w, 0), 0);
  EXPECT_EQ(w->failure, 0);
  EXPECT_EQ(g.start, 2);
  EXPECT_EQ(getEngsynError(instance()), 0);
  EXPECT_EQ(w->ops->processSentences(w, "ab"), 0);
  EXPECT_EQ(sprout(), "noun ");
}

// The abort flag hides results rather than preventing failures: a refused command still records
// its code and sets the latch, but the caller gets 0. Only the engine error and the failure field
// tell what happened until a flush with 0 clears both flags.
TEST_F(Wrapper, AfterAnAbortingFlushEveryCommandReportsZero) {
  ASSERT_EQ(w->ops->start(w), 0);
  EXPECT_EQ(w->ops->flush(w, 1), 0);
  EXPECT_EQ(w->abort, 1);
  EXPECT_EQ(links()->flush_request, 1);
  EXPECT_EQ(rvm::machine(instance())->error, 1u) << "not busy: the rule-error flag is raised";
  EXPECT_EQ(w->ops->start(w), 0) << "a repeated start fails but reports 0";
  EXPECT_EQ(getEngsynError(instance()), -4);
  EXPECT_EQ(w->failure, 1);
  EXPECT_EQ(w->ops->end(w), 0) << "latched, and still 0";
  EXPECT_EQ(g.end, 0);
  // Flush 0 restarts; answers are real again.
  EXPECT_EQ(w->ops->flush(w, 0), 0);
  EXPECT_EQ(w->abort, 0);
  EXPECT_EQ(links()->flush_request, 0);
  EXPECT_EQ(rvm::machine(instance())->error, 0u);
  // This end runs the entry. The next one finds the instance no longer started, so it answers 1
  // with code -5 and g.end stays at 1.
  EXPECT_EQ(w->ops->end(w), 0);
  EXPECT_EQ(w->ops->end(w), 1);
  EXPECT_EQ(getEngsynError(instance()), -5);
  EXPECT_EQ(g.end, 1);
}

// Calls the engine functions directly on the instance, below the wrapper, so its latch plays no
// part and each command is judged by its own code: -1 without an input link, -8 while busy, -3 for
// a failed run, -7 for an abort.
TEST_F(Wrapper, EngineCommandsRecordTheirCodes) {
  void* in = instance();
  // Before the start there is no input link.
  EXPECT_EQ(es_engsynProcessSentences(in, "ab"), 1);
  EXPECT_EQ(getEngsynError(in), -1);
  EXPECT_EQ(g.process, 0);
  // The start creates the input link that the first call lacked.
  ASSERT_EQ(es_engsynStart(in), 0);

  // Busy: refused without touching the input link.
  rvm_spk_link* link = links()->link_a;
  ASSERT_EQ(spkLinkDataFromSPK(link, "kept"), 1);
  // Set by hand to imitate a command that arrives while another is still running.
  links()->busy = 1;
  EXPECT_EQ(es_engsynProcessSentences(in, "ab"), 1);
  EXPECT_EQ(getEngsynError(in), -8);
  EXPECT_EQ(es_engsynProcessRemaining(in, "ab"), 1);
  EXPECT_EQ(es_engsynClearInput(in), 1);
  // The four bytes of "kept" are still there: neither the refused processing nor the refused
  // clearing touched them.
  EXPECT_EQ(dynaBufLength(link->input), 4u);
  EXPECT_EQ(es_engsynOutputPlaying(in), 1);
  // A refused command must not lower the flag, or the next one could enter a run that has not
  // finished.
  EXPECT_EQ(links()->busy, 1) << "the outer run is still busy";
  links()->busy = 0;
  EXPECT_EQ(g.process, 0);

  // A failing entry and a rule error raised during it are both -3.
  resetEngsynError(in);
  g.answer = 94;
  EXPECT_EQ(es_engsynProcessSentences(in, "ab"), 1);
  EXPECT_EQ(getEngsynError(in), -3);
  g.answer = 0;
  g.raise = true;
  resetEngsynError(in);
  EXPECT_EQ(es_engsynProcessRemaining(in, "ab"), 1);
  EXPECT_EQ(getEngsynError(in), -3);
  g.raise = false;
  resetEngsynError(in);
  EXPECT_EQ(rvm::machine(in)->error, 0u) << "the reset catches the rule error";

  // No longer busy, so the flush entry runs and the link is emptied.
  EXPECT_EQ(es_engsynClearInput(in), 0);
  EXPECT_EQ(g.flush, 1);
  EXPECT_EQ(dynaBufLength(link->input), 0u);

  // Setting the abort succeeds as a command and still leaves a code and the rule-error flag
  // behind.
  EXPECT_EQ(es_engsynSetAbort(in), 0);
  EXPECT_EQ(getEngsynError(in), -7);
  EXPECT_EQ(rvm::machine(in)->error, 1u);
  EXPECT_EQ(errorIgnore(), 0);
  EXPECT_EQ(es_engsynPause(in), 0);
  EXPECT_EQ(es_engsynOutputPlaying(in), 0);
}

TEST_F(Wrapper, ErrorMessageFallsBackToAFixedText) {
  char out[64] = {};
  uint32_t n = 0;
  EXPECT_EQ(es_engsynReadErrorMessage(instance(), out, 10, &n), 0) << "no input link yet";
  ASSERT_EQ(w->ops->start(w), 0);
  // With a link but no message waiting, the read succeeds with length 0.
  EXPECT_EQ(w->ops->readErrorMessage(w, out, 10, &n), 0);
  EXPECT_EQ(n, 0u);
  // Without an error-message link the fixed message is cut at the size.
  rvm_spk_link* saved = links()->link_b;
  links()->link_b = nullptr;
  // Six characters hold exactly "Unable"; the buffer is 64 bytes, so the 63 used below still
  // leaves one for the terminator.
  EXPECT_EQ(es_engsynReadErrorMessage(instance(), out, 6, &n), 1);
  EXPECT_STREQ(out, "Unable");
  EXPECT_EQ(es_engsynReadErrorMessage(instance(), out, 63, &n), 1);
  EXPECT_STREQ(out, "Unable to get error message from engine.");
  links()->link_b = saved;
}

TEST_F(Wrapper, RegistrationsAndTargetsReachTheInstanceAndTheDevice) {
  // One function and one data pointer do for each registration, since the test compares the stored
  // pairs and does not trigger them.
  auto fn = reinterpret_cast<rvm_generic_fn>(&end_entry);
  EXPECT_EQ(w->ops->registerWordCallback(w, fn, &g), 0);
  EXPECT_EQ(w->ops->registerWordIndexCallback(w, fn, &g), 0);
  EXPECT_EQ(w->ops->registerUserIndexCallback(w, fn, &g), 0);
  EXPECT_EQ(w->ops->registerAnnoCallback(w, fn, &g), 0);
  EXPECT_EQ(w->ops->registerEnhancedSPRCallback(w, fn, &g), 0);
  EXPECT_EQ(w->ops->registerVoiceCallback(w, fn, &g), 0);
  EXPECT_EQ(w->ops->wantPhonemeIndices(w, 1), 0);
  const rvm_linkbuf* lb = links();
  for (const rvm_callback_pair& p : {lb->word_callback, lb->word_index_callback, lb->user_index_callback,
                                     lb->anno_callback, lb->enhanced_spr_callback, lb->voice_callback}) {
    EXPECT_EQ(p.function, fn);
    EXPECT_EQ(p.data, &g);
  }
  EXPECT_EQ(lb->want_phoneme_indices, 1);

  rvm_index_callback index = [](int32_t, void*) {};
  EXPECT_EQ(w->ops->registerIndexCallback(w, index, &g), 0);
  // Unlike the callbacks above, which are stored in the instance's link buffer, the index callback
  // belongs to the audio device.
  EXPECT_EQ(rvm_synth_layer::device_of(instance())->index_callback, index);
  EXPECT_EQ(w->ops->setSynthToNamedFile(w, ""), 0);
  EXPECT_EQ(w->ops->outputPlaying(w), 0);
}

TEST_F(Wrapper, DictionaryCallsCheckTheirArguments) {
  rvm_dict_set* set = w->ops->newDict(w);
  ASSERT_NE(set, nullptr);
  // 3 is the answer to a missing argument, whether that is the path or the set. Lookup returns a
  // pointer instead of a code, so there the same mistake gives null.
  EXPECT_EQ(w->ops->loadDict(w, set, 0, nullptr), 3);
  EXPECT_EQ(w->ops->loadDict(w, nullptr, 0, "/nonexistent"), 3);
  EXPECT_EQ(w->ops->saveDict(w, set, 0, nullptr), 3);
  EXPECT_EQ(w->ops->updateDict(w, nullptr, 0, "k", "v"), 3);
  const char* key = nullptr;
  const char* value = nullptr;
  EXPECT_EQ(w->ops->dictFindFirst(w, nullptr, 0, &key, &value), 3);
  EXPECT_EQ(w->ops->dictFindNext(w, nullptr, 0, &key, &value), 3);
  EXPECT_EQ(w->ops->dictLookup(w, nullptr, 0, "k"), nullptr);
  EXPECT_EQ(w->ops->setDict(w, set), 0);
  EXPECT_EQ(w->ops->getDict(w), set);
  // Detaches the set before it is deleted, so the instance is not left pointing at it.
  EXPECT_EQ(w->ops->setDict(w, nullptr), 0);
  EXPECT_EQ(w->ops->deleteDict(w, nullptr), 0);
  EXPECT_EQ(w->ops->deleteDict(w, set), 0);
}

TEST_F(Wrapper, EngineDataKeepsAStartedWrapperOrNone) {
  // The engine data makes and starts a wrapper of its own, separate from w. The language is passed
  // in, so no scope is needed here, and the one in force is the same afterwards.
  EngineData* data = ed_create(&tst::lang_a);
  ASSERT_NE(data, nullptr);
  ASSERT_NE(data->wrapper, nullptr);
  EXPECT_EQ(data->wrapper->refs, 1);
  EXPECT_EQ(data->factory, getObject);
  EXPECT_EQ(rvm::linkbuf_of(ew_machine(data->wrapper))->started, 1);
  EXPECT_EQ(pvv_tls.rvm_lang_current, &tst::lang_b);
  data->ops->ed_deleteItself(data, 1);

  // Only the slot is replaced; TearDown puts the real entry back with the rest of the table.
  tst::lang_a.proc_start = failing_start;
  data = ed_create(&tst::lang_a);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->wrapper, nullptr) << "a dialect whose start fails keeps no wrapper";
  ed_deleteItself(data, 1);
}

// The recording callback is a lambda without captures, passed as a plain function pointer, so it
// can reach only a global. The vector keeps the order of arrival.
std::vector<int32_t> g_indices;

TEST_F(Wrapper, RemainingTextFlushesTheDelayedIndices) {
  ASSERT_EQ(w->ops->start(w), 0);
  // Accepts the samples and drops them, as only the indices matter here.
  ASSERT_EQ(w->ops->setSynthToCallback(
                w, [](const int16_t*, int32_t, void*) -> int32_t { return 0; }, nullptr),
            0);
  ASSERT_EQ(w->ops->registerIndexCallback(w, [](int32_t index, void*) { g_indices.push_back(index); }, nullptr), 0);
  g_indices.clear();
  rvm_synth* synth = rvm_synth_layer::synth_of(instance());
  // The target lies 10 ms ahead, while the two letters of "ab" take 2 x 3 = 6 ms. Processing the
  // sentence therefore does not reach the point where the indices are due.
  synth->target_ms = synth->now_ms + 10;  // the indices fall after what was synthesised
  ASSERT_EQ(w->ops->insertDelayedSynthesisIndex(w, 5, 0), 0);
  ASSERT_EQ(w->ops->insertSynthesisIndex(w, 6), 0);
  EXPECT_EQ(rvm_synth_layer::device_of(instance())->queue_count, 2);
  ASSERT_EQ(w->ops->processSentences(w, "ab"), 0);
  EXPECT_TRUE(g_indices.empty()) << "sentences leave the queue alone";
  // The remaining-text command ends the run, so what is still queued is delivered now, in the
  // order it was inserted.
  ASSERT_EQ(w->ops->processRemaining(w, ""), 0);
  EXPECT_EQ(rvm_synth_layer::device_of(instance())->queue_count, 0);
  EXPECT_EQ(g_indices, (std::vector<int32_t>{5, 6}));
}

TEST_F(Wrapper, RestartRunsTheStartAgainAndClearsTheFlags) {
  ASSERT_EQ(w->ops->start(w), 0);
  ASSERT_EQ(w->ops->processSentences(w, "ab"), 0);
  // Raised by hand, to show that a restart lowers it without a flush.
  links()->flush_request = 1;
  EXPECT_EQ(w->ops->restart(w), 0);
  EXPECT_EQ(g.start, 2);
  EXPECT_EQ(links()->flush_request, 0);
  // Reads away whatever the first text left, so that only "verb " can be seen below.
  sprout();
  ASSERT_EQ(w->ops->processSentences(w, "ca"), 0);
  EXPECT_EQ(sprout(), "verb ");
}

using WrapperDeath = Wrapper;
TEST_F(WrapperDeath, EmptySlotsAreFatal) {
  // The call runs in a child process, so this one keeps a working wrapper for TearDown to release.
  // The text is matched against what the child writes to standard error.
  EXPECT_DEATH(w->ops->empty42(w), "pvv: empty engine wrapper slot called");
}

}  // namespace
