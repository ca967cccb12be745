// spkSynthesize end to end with the test module standing in for US
// English: queued text becomes PCM through the instance's callback at
// every output rate, index replies arrive in order after the samples of
// the text before them, and a stop from the callback ends the call.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Command/generation/engine_core.h"
#include "Engine/Command/generation/kavro61_worker.h"
#include "Engine/Command/interface/spk_synthesize.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "tests/Engine/Command/interface/queue_index.h"
#include "tests/Engine/Services/synth_fixture.h"

namespace {

struct Recorder {
  std::vector<std::string> events;  // "pcm N" and "index V", in order
  uint64_t samples = 0;
  std::vector<uint64_t> index_at;  // samples delivered when each index arrived
  int answer = 1;
  uint64_t stop_after = 0;  // answer 2 once this many samples arrived (0 = never)
  std::chrono::steady_clock::time_point stopped_at{};
  int inner = -1;  // what spkSynthesize from inside the callback answered
  int index_answer = 1;
};

int32_t on_message(spk_instance* s, int32_t message, int32_t value, void* user) {
  auto* r = static_cast<Recorder*>(user);
  if (message == 0) {
    r->samples += static_cast<uint64_t>(value);
    r->events.push_back("pcm " + std::to_string(value));
    if (r->inner == -2) r->inner = spkSynthesize(s);
    if (r->stop_after != 0 && r->samples >= r->stop_after) {
      r->stopped_at = std::chrono::steady_clock::now();
      return 2;
    }
    return r->answer;
  }
  if (message == 2) {
    r->events.push_back("index " + std::to_string(value));
    r->index_at.push_back(r->samples);
    return r->index_answer;
  }
  return 1;
}

// What the rule program read, run by run.
std::vector<std::string> g_inputs;
int32_t recording_entry(void* instance) {
  const rvm_linkbuf* links = rvm::linkbuf_of(instance);
  if (links->link_a != nullptr) g_inputs.push_back(dynaBufContents(links->link_a->input));
  return synth::process_entry(instance);
}

std::string all_inputs() {
  std::string s;
  for (const std::string& i : g_inputs) s += i;
  return s;
}

class Synthesize : public synth::Module {
 protected:
  void SetUp() override {
    Module::SetUp();
    s_ = spkNewEx(0x10000);
    ASSERT_NE(s_, nullptr);
    spkRegisterCallback(s_, &on_message, &rec_);
    ASSERT_EQ(spkSetOutputBuffer(s_, 512, buffer_), 1);
  }
  void TearDown() override {
    spkDelete(s_);
    rvm_set_generation_hooks(nullptr);
    Module::TearDown();
  }
  void add(const std::string& text) {
    ASSERT_EQ(spkAddTextUtf8(s_, reinterpret_cast<const uint8_t*>(text.data()), text.size(), 0), 1);
  }
  void add_index(int32_t value) { spk_test::queue_index(s_, value); }

  spk_instance* s_ = nullptr;
  int16_t buffer_[512];
  Recorder rec_;
};

TEST_F(Synthesize, SpeaksAtEveryRateWithIndexRepliesInPlace) {
  uint64_t at_11025 = 0;
  for (int32_t code = 0; code <= 6; ++code) {
    SCOPED_TRACE(code);
    rec_ = Recorder{};
    ASSERT_NE(spkSetParam(s_, 5, code), -1);
    add("ab ca ");
    add_index(7);
    add("bc ab");
    add_index(8);
    ASSERT_EQ(spkSynthesize(s_), 1);
    EXPECT_EQ(spkGetParam(s_, 4096), 0);
    EXPECT_EQ(s_->queue_count, 0u);
    EXPECT_EQ(s_->busy.load(), 0);
    ASSERT_GT(rec_.samples, 0u);
    // Blocks never exceed the output buffer.
    for (const std::string& e : rec_.events)
      if (e.rfind("pcm ", 0) == 0) { EXPECT_LE(std::stoi(e.substr(4)), 512); }
    // Both replies, in order; the first after the samples of "ab ca" and
    // before those of "bc ab", the second after all of them.
    std::vector<std::string> replies;
    for (const std::string& e : rec_.events)
      if (e.rfind("index ", 0) == 0) replies.push_back(e);
    ASSERT_EQ(replies, (std::vector<std::string>{"index 7", "index 8"}));
    EXPECT_GT(rec_.index_at[0], 0u);
    EXPECT_LT(rec_.index_at[0], rec_.samples);
    EXPECT_EQ(rec_.index_at[1], rec_.samples);
    if (code == 1) at_11025 = rec_.samples;
  }
  // The same speech at 22050 Hz takes about twice the samples.
  rec_ = Recorder{};
  ASSERT_NE(spkSetParam(s_, 5, 2), -1);
  add("ab ca ");
  add_index(7);
  add("bc ab");
  add_index(8);
  ASSERT_EQ(spkSynthesize(s_), 1);
  EXPECT_NEAR(static_cast<double>(rec_.samples) / static_cast<double>(at_11025), 2.0, 0.1);
}

// A rule that fails on its text leaves the program's error flag set and
// ends its sentence loop there, the letters before it already spoken: the
// call fails (status -2, detail 4) instead of reporting the audio it lost
// as success, and the next call speaks on a fresh handle.
int32_t failing_entry(void* instance) {
  const int32_t rc = synth::process_entry(instance);
  throwRvmErrorNow(instance);
  return rc;
}

TEST_F(Synthesize, ARuleErrorFailsTheCall) {
  add("ab");
  ASSERT_EQ(spkSynthesize(s_), 1);
  const uint64_t alone = rec_.samples;
  for (const char* text : {"ab", "ab ca. bc ab."}) {
    SCOPED_TRACE(text);
    tst::lang_a.proc_process_sentences = &failing_entry;
    tst::lang_a.proc_process_remaining = &failing_entry;
    add(text);
    EXPECT_EQ(spkSynthesize(s_), 0);
    EXPECT_EQ(spkGetParam(s_, 4096), -2);
    EXPECT_EQ(spkGetParam(s_, 4098), 4);
    tst::lang_a.proc_process_sentences = &synth::process_entry;
    tst::lang_a.proc_process_remaining = &synth::process_entry;
    rec_ = Recorder{};
    add("ab");
    ASSERT_EQ(spkSynthesize(s_), 1);
    EXPECT_EQ(rec_.samples, alone);
  }
}

TEST_F(Synthesize, SentenceEndAndVoiceChangesReachTheRules) {
  tst::lang_a.proc_process_sentences = &recording_entry;
  tst::lang_a.proc_process_remaining = &recording_entry;
  const struct {
    const char* text;
    bool period;
  } cases[] = {{"ab ca", true}, {"ab ca!", false}, {"ab 12", false}, {"ab stra\xC3\x9F", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    g_inputs.clear();
    add(c.text);
    ASSERT_EQ(spkSynthesize(s_), 1);
    const std::string read = all_inputs();
    EXPECT_EQ(read.find('.') != std::string::npos, c.period) << read;
  }
  // Two items with different volumes: the volume becomes a control of
  // the render, and annotations are in force only for the call.
  add("ab ");
  ASSERT_NE(spkSetParam(s_, 4106, 40), -1);
  add("ca");
  ASSERT_EQ(spkSynthesize(s_), 1);
  EXPECT_EQ(spkGetParam(s_, 4107), 0);
}

TEST(VoiceControls, ChangesBecomeAnnotationsAndPositionsMove) {
  spk_voice_block first{0, 50, 65, 30, 0, 0, 50, 100, 0, 0, 0, 0, 0, 0};
  spk_voice_block louder = first;
  louder.volume = 40;
  spk_voice_block hz = first;
  hz.pitch_hz = 180;
  hz.words_per_minute = 200;
  const spk_voice_change changes[] = {{3, louder}, {5, hz}};
  char* text = static_cast<char*>(std::malloc(8));
  std::memcpy(text, "ab caxy", 8);
  uint64_t length = 7;
  spk_index_item index[] = {{0, 1, 0}, {3, 2, 0}, {7, 3, 0}};
  unsigned char* guards = static_cast<unsigned char*>(std::calloc(9, 1));
  std::memset(guards, 1, 7);
  ASSERT_EQ(insert_voice_controls(&text, &length, changes, 2, &first, nullptr, index, 3, nullptr, 0, &guards), 0);
  const std::string out(text, length);
  // Volume back at 100 with the second change, and the Hz pitch and the
  // rate in words per minute.
  EXPECT_EQ(out, "ab `vv40ca`vbhz180`vv100`vwpm200xy");
  EXPECT_EQ(index[0].position, 0u);
  EXPECT_EQ(index[1].position, 3u + 5);
  EXPECT_EQ(index[2].position, 7u + out.size() - 7);
  // No guard under the annotations.
  EXPECT_EQ(guards[2], 1);
  EXPECT_EQ(guards[3], 0);
  EXPECT_EQ(guards[8], 1);
  std::free(text);
  std::free(guards);
}

// One change after the first voice: each field that differs gives its
// annotation, in a fixed order; a speed goes as "vs" only while neither
// voice has a rate in words per minute, and a rate back to none goes as
// the speed.
TEST(VoiceControls, EachChangedFieldGivesItsAnnotation) {
  const spk_voice_block first{0, 50, 65, 30, 0, 0, 50, 100, 0, 0, 0, 0, 0, 0};
  spk_voice_block all = first;
  all.gender = 1;
  all.head_size = 60;
  all.pitch = 70;
  all.fluctuation = 20;
  all.roughness = 10;
  all.breathiness = 5;
  all.speed = 80;
  all.volume = 90;
  spk_voice_block wpm = first;
  wpm.words_per_minute = 180;
  wpm.speed = 70;
  spk_voice_block hz_only = first;
  hz_only.pitch_hz = 150;
  const struct {
    spk_voice_block before, after;
    const char* out;
  } cases[] = {
      {first, all, "ab`vg1`vh60`vb70`vf20`vr10`vy5`vs80`vv90ca"},
      {first, wpm, "ab`vwpm180ca"},
      {wpm, first, "ab`vs50ca"},
      {first, hz_only, "ab`vbhz150ca"},
      {hz_only, first, "ab`vb65ca"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    char* text = static_cast<char*>(std::malloc(5));
    std::memcpy(text, "abca", 5);
    uint64_t length = 4;
    const spk_voice_change change{2, c.after};
    unsigned char* no_guards = nullptr;
    ASSERT_EQ(
        insert_voice_controls(&text, &length, &change, 1, &c.before, nullptr, nullptr, 0, nullptr, 0, &no_guards), 0);
    EXPECT_EQ(std::string(text, length), c.out);
    std::free(text);
  }
}

TEST(VoiceControls, GuardsFollowThePositionMap) {
  const unsigned char map[] = {0, 1, 1, 0};
  const uint64_t positions[] = {0, 1, 3, 4, 5};
  unsigned char* out = project_guards(map, 4, 5, positions);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 5), std::string("\0\1\1\1\0", 5));
  std::free(out);
}

TEST_F(Synthesize, BlockAnsweredZeroIsOfferedAgain) {
  rec_.answer = 0;
  struct Once {
    static int32_t cb(spk_instance* s, int32_t message, int32_t value, void* user) {
      auto* r = static_cast<Recorder*>(user);
      const int32_t a = on_message(s, message, value, user);
      if (message == 0 && r->answer == 0) {
        r->answer = 1;
        r->stopped_at = std::chrono::steady_clock::now();
      } else if (message == 0 && r->events.size() == 2) {
        r->index_at.push_back(static_cast<uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - r->stopped_at)
                .count()));
      }
      return a;
    }
  };
  spkRegisterCallback(s_, &Once::cb, &rec_);
  add("ab ca");
  ASSERT_EQ(spkSynthesize(s_), 1);
  ASSERT_GE(rec_.events.size(), 2u);
  EXPECT_EQ(rec_.events[0], rec_.events[1]);  // the same block again
  ASSERT_EQ(rec_.index_at.size(), 1u);
  EXPECT_GE(rec_.index_at[0], 30u);
}

TEST_F(Synthesize, EmptyQueueSucceedsWithoutCallback) {
  EXPECT_EQ(spkSynthesize(s_), 1);
  EXPECT_TRUE(rec_.events.empty());
  EXPECT_EQ(spkGetParam(s_, 4096), 0);
}

TEST_F(Synthesize, PreflightCancelTestSeesAStopSinceItsSnapshot) {
  spk_preflight preflight{s_, s_->stop_count.load()};
  EXPECT_EQ(preflight_cancelled(&preflight), 0);
  s_->stop_count.fetch_add(1);
  EXPECT_EQ(preflight_cancelled(&preflight), 1);
  EXPECT_EQ(preflight_cancelled(nullptr), 0);
}

TEST_F(Synthesize, NoOutputBufferGivesMinusFourAndStatus32) {
  spkSetOutputBuffer(s_, 0, nullptr);
  add("ab");
  EXPECT_EQ(spkSynthesize(s_), 0);
  EXPECT_EQ(spkGetParam(s_, 4096), -4);
  EXPECT_NE(s_->status.load() & SPK_STATUS_NO_OUTPUT, 0);
  EXPECT_EQ(s_->queue_count, 0u);
}

TEST_F(Synthesize, CallFromInsideTheCallbackIsRefused) {
  rec_.inner = -2;
  add("ab ca");
  EXPECT_EQ(spkSynthesize(s_), 1);
  EXPECT_EQ(rec_.inner, 0);
  // The refusal is recorded as a call on a busy instance; the outer call's
  // own result is untouched.
  EXPECT_EQ(s_->status.load(), SPK_STATUS_BUSY);
  EXPECT_EQ(s_->last_status.load(), SPK_STATUS_BUSY);
  EXPECT_EQ(spkGetParam(s_, 4096), 0);
  EXPECT_GT(rec_.samples, 0u);
}

// An index reply answered with a stop ends the call as a stopped block
// does: nothing of the text after the index is delivered.
TEST_F(Synthesize, AnIndexReplyAnsweredWithAStopEndsTheCall) {
  add("ab ca ");
  ASSERT_EQ(spkSynthesize(s_), 1);
  const uint64_t before = rec_.samples;
  rec_ = Recorder{};
  rec_.index_answer = 2;
  add("ab ca ");
  add_index(7);
  add("bc ab bc ab bc ab");
  add_index(8);
  EXPECT_EQ(spkSynthesize(s_), 0);
  EXPECT_EQ(spkGetParam(s_, 4096), -5);
  EXPECT_NE(s_->status.load() & SPK_STATUS_ENGINE, 0);
  ASSERT_FALSE(rec_.events.empty());
  EXPECT_EQ(rec_.events.back(), "index 7");
  EXPECT_LE(rec_.samples, before + 512) << "at most the block the index came with";
}

TEST_F(Synthesize, CallbackStopEndsPromptlyWithMinusFive) {
  // The first synthesis of the process also starts the runtime.
  add("ab");
  ASSERT_EQ(spkSynthesize(s_), 1);
  rec_ = Recorder{};
  std::string text;
  for (int i = 0; i < 400; ++i) text += "ab ca bc. ";
  // The whole text, for comparison.
  add(text);
  auto t0 = std::chrono::steady_clock::now();
  ASSERT_EQ(spkSynthesize(s_), 1);
  const auto whole = std::chrono::steady_clock::now() - t0;
  const uint64_t all = rec_.samples;

  rec_ = Recorder{};
  rec_.stop_after = 300;
  add(text);
  t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(spkSynthesize(s_), 0);
  const double stopped_call_ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  const auto after_stop = std::chrono::steady_clock::now() - rec_.stopped_at;
  EXPECT_EQ(spkGetParam(s_, 4096), -5);
  EXPECT_NE(s_->status.load() & SPK_STATUS_ENGINE, 0);
  EXPECT_LT(rec_.samples, all / 10);
  const double whole_ms = std::chrono::duration<double, std::milli>(whole).count();
  const double stop_ms = std::chrono::duration<double, std::milli>(after_stop).count();
  std::printf("whole text: %.1f ms for %llu samples; stopped call: %.2f ms, of which stop to return: %.2f ms\n",
              whole_ms, static_cast<unsigned long long>(all), stopped_call_ms, stop_ms);
  RecordProperty("stop_to_return_us", static_cast<int>(stop_ms * 1000));
  RecordProperty("whole_text_us", static_cast<int>(whole_ms * 1000));
  // The worker's handle, kept through the cancel, speaks the next text.
  rec_ = Recorder{};
  add("ab ca");
  EXPECT_EQ(spkSynthesize(s_), 1);
  EXPECT_GT(rec_.samples, 0u);
}

}  // namespace

namespace {

TEST_F(Synthesize, LanguageSwitchesSplitTheTextIntoRuns) {
  tst::lang_a.proc_process_sentences = &recording_entry;
  tst::lang_a.proc_process_remaining = &recording_entry;
  // Annotations in force (parameter 4107) for the queued text.
  ASSERT_NE(spkSetParam(s_, 4107, 1), -1);
  g_inputs.clear();
  // The switch to an unsupported dialect is blanked and opens no run; the
  // switch back to the instance's own dialect opens none either.
  add("ab `l99.0 ca `l1.0 bc");
  add_index(4);
  ASSERT_EQ(spkSynthesize(s_), 1);
  const std::string read = all_inputs();
  EXPECT_EQ(read.find("`l"), std::string::npos) << read;
  EXPECT_NE(read.find("ab"), std::string::npos) << read;
  EXPECT_NE(read.find("bc."), std::string::npos) << read;
  ASSERT_FALSE(rec_.events.empty());
  EXPECT_EQ(rec_.events.back(), "index 4") << [&] { std::string e; for (auto& x : rec_.events) e += x + ", "; return e + all_inputs(); }();
  // A switch to German opens a second run for a German worker. This build
  // has no German program, so that run is refused and counted instead of
  // being spoken by another language's rules; "ab" before it is spoken and
  // the instance keeps its dialect.
  rec_ = Recorder{};
  g_inputs.clear();
  const uint64_t refused = kavro61_unbuilt_count();
  add("ab `l4.0 ca");
  EXPECT_EQ(spkSynthesize(s_), 0) << "a refused run fails the call";
  EXPECT_GT(kavro61_unbuilt_count(), refused);
  EXPECT_EQ(s_->dialect, 0x10000);
  bool english = false, german = false;
  for (const std::string& input : g_inputs) {
    english = english || (input.find("ab") != std::string::npos && input.find("ca") == std::string::npos);
    german = german || input.find("ca.") != std::string::npos;
  }
  EXPECT_TRUE(english) << all_inputs();
  EXPECT_FALSE(german) << all_inputs();
  EXPECT_GT(rec_.samples, 0u);
}

// A run after a language switch opens with the annotations that put the
// voice and modes of the text before it back in force, in a fixed order:
// voice controls, words per minute, text mode, emphasis, dictionary and
// phrase switches. An emphasis ends at the next word; speed in words per
// minute replaces a speed value; an Hz pitch is written back in Hz.
// The last input of the rules that holds the text, and whether an
// earlier one held it too.
std::string input_with(const std::string& text) {
  std::string found;
  for (const std::string& input : g_inputs)
    if (input.find(text) != std::string::npos) found = input;
  return found;
}

// The UK English test program starts with the streams of the other:
// its seven streams each take one of program A's three declarations (the
// last for the streams A has not), so that no stream reads past a table.
void give_uk_english_streams() {
  static const std::array<rvm_stream_decl, 7> uk_streams = [] {
    std::array<rvm_stream_decl, 7> t{};
    const auto* a = static_cast<const rvm_stream_decl*>(tst::stream_table_a());
    for (std::size_t k = 0; k < t.size(); ++k) t[k] = a[std::min<std::size_t>(k, 2)];
    return t;
  }();
  tst::lang_b.stream_table = const_cast<rvm_stream_decl*>(uk_streams.data());
}

TEST_F(Synthesize, ARunAfterASwitchOpensWithTheStateBeforeIt) {
  const rvm_lang saved_b = tst::lang_b;
  tst::lang_a.proc_process_sentences = &recording_entry;
  tst::lang_a.proc_process_remaining = &recording_entry;
  give_uk_english_streams();
  ASSERT_NE(spkSetParam(s_, 4107, 1), -1);
  // What the rules of the second run read after the voice annotations
  // the render takes as controls: the rest of the prefix, then the run
  // (its switch blanked).
  const struct {
    const char* text;
    const char* second;
  } cases[] = {
      {"`vg1 `vs200 `ts1 `2 ab `vwpm150 `da1 `pp1 ca `l1.1 bc", "`vwpm150 `ts1 `da1 `pp1       bc."},
      {"`vbhz200 `vr40 ab `3 `l1.1 bc", "`3       bc."},
      // A run of annotations alone is not spoken; its state still carries.
      {"`vs0 `00 `l1.1 bc", "`00       bc."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    g_inputs.clear();
    add(c.text);
    ASSERT_EQ(spkSynthesize(s_), 1);
    const std::string second = input_with("bc");
    EXPECT_NE(second.find(c.second), std::string::npos) << all_inputs();
    EXPECT_EQ(second.find("`2"), std::string::npos) << "the emphasis ended at ab";
    EXPECT_EQ(second.find("ab"), std::string::npos) << all_inputs();
  }
  // With voice changes between items the switch is found in the text that
  // carries them and opens a run of its own.
  g_inputs.clear();
  add("ab ");
  ASSERT_NE(spkSetParam(s_, 4106, 40), -1);
  add("`l1.1 bc");
  ASSERT_EQ(spkSynthesize(s_), 1);
  EXPECT_NE(input_with("bc").find("      bc."), std::string::npos) << all_inputs();
  EXPECT_EQ(input_with("bc").find("ab"), std::string::npos) << all_inputs();
  // A second switch to the same dialect opens a run of its own with the
  // worker of the first: each run is read once, and apart.
  g_inputs.clear();
  add("ab `l1.1 bc `l1.0 ca `l1.1 cc");
  ASSERT_EQ(spkSynthesize(s_), 1);
  EXPECT_EQ(input_with("bc").find("cc"), std::string::npos) << all_inputs();
  EXPECT_EQ(input_with("bc").find("ca"), std::string::npos) << all_inputs();
  EXPECT_NE(input_with("cc").find("cc."), std::string::npos) << all_inputs();
  EXPECT_EQ(input_with("cc").find("bc"), std::string::npos) << all_inputs();
  EXPECT_EQ(s_->dialect, 0x10000);
  tst::lang_b = saved_b;
}

}  // namespace

namespace {

// Text the queue takes unchecked is checked when it is admitted: invalid
// UTF-8 fails the call as bad text. Text admission leaves nothing of is
// no speech, and index replies queued with it still arrive.
TEST_F(Synthesize, AdmissionDecidesWhatIsLeftToSpeak) {
  const struct {
    std::string text;  // empty: no text item at all
    bool index;        // an index 3 after the text
    int32_t answer, code, detail;
    const char* events;
  } cases[] = {
      {"ab \xFF ca", false, 0, -1, 2, ""},
      {"ab \xC3", false, 0, -1, 2, ""},
      {"\xE2\x80\x8B", true, 1, 0, 0, "index 3"},  // a zero-width space alone
      {"", true, 1, 0, 0, "index 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    rec_ = Recorder{};
    s_->status = 0;
    if (!c.text.empty()) add(c.text);
    if (c.index) add_index(3);
    EXPECT_EQ(spkSynthesize(s_), c.answer);
    EXPECT_EQ(spkGetParam(s_, 4096), c.code);
    EXPECT_EQ(spkGetParam(s_, 4098), c.detail);
    EXPECT_EQ(s_->status.load(), c.code == -1 ? SPK_STATUS_BAD_ARGUMENT : 0);
    std::string events;
    for (const std::string& e : rec_.events) events += (events.empty() ? "" : ", ") + e;
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(s_->queue_count, 0u);
  }
  // Each language run is admitted for its own language, and fails alike.
  ASSERT_NE(spkSetParam(s_, 4107, 1), -1);
  add("ab `l1.1 c\xFF");
  EXPECT_EQ(spkSynthesize(s_), 0);
  EXPECT_EQ(spkGetParam(s_, 4096), -1);
  EXPECT_EQ(spkGetParam(s_, 4098), 2);
}

// Text queued before the voice changed is spoken with the voice it was
// queued with, in a session shaped for it; the instance keeps its own
// voice and session afterwards.
TEST_F(Synthesize, TheFirstItemSpeaksWithTheVoiceItWasQueuedWith) {
  struct Seen {
    const kavro_session* session = nullptr;
    int64_t voicing = 0;
    int32_t mode = 0, generic = 0;
  };
  auto speak = [&] {
    Seen seen;
    spkRegisterCallback(s_, +[](spk_instance* s, int32_t message, int32_t, void* user) -> int32_t {
      auto* out = static_cast<Seen*>(user);
      if (message == 0 && out->session == nullptr)
        *out = {s->text_session, s->text_session->voicing_offset, s->text_session->output_mode,
                s->text_session->limiter_switch};
      return 1;
    }, &seen);
    EXPECT_EQ(spkSynthesize(s_), 1);
    return seen;
  };
  add("ab ca");
  ASSERT_NE(spkSetParam(s_, 4112, 1), -1);  // female after queueing
  const kavro_session* own = s_->text_session;
  const Seen queued = speak();
  EXPECT_NE(queued.session, own);
  EXPECT_EQ(queued.voicing, -5) << "the male voice it was queued with";
  EXPECT_EQ(queued.mode, 3);
  EXPECT_EQ(queued.generic, 1);
  EXPECT_EQ(s_->text_session, own);
  EXPECT_EQ(spkGetParam(s_, 4112), 1);
  add("ab ca");
  const Seen female = speak();
  EXPECT_EQ(female.session, own);
  EXPECT_EQ(female.voicing, -3);

  // A pitch in Hz the text was queued with is the pitch it is spoken at,
  // and none is none; the instance's own comes back after the call.
  ASSERT_NE(spkSetParam(s_, 8, 1), -1);  // real-world units
  struct Pitch {
    bool held = false;
    int32_t hz = 0;
  };
  auto pitch_heard = [&] {
    Pitch seen;
    spkRegisterCallback(s_, +[](spk_instance* s, int32_t message, int32_t, void* user) -> int32_t {
      if (message == 0) *static_cast<Pitch*>(user) = {(s->real_world_held[0] & (1 << 2)) != 0, s->real_world[0][2]};
      return 1;
    }, &seen);
    EXPECT_EQ(spkSynthesize(s_), 1);
    return seen;
  };
  ASSERT_NE(spkSetVoiceParam(s_, 0, 2, 150), -1);
  add("ab ca");
  ASSERT_NE(spkSetVoiceParam(s_, 0, 2, 200), -1);
  const Pitch queued_hz = pitch_heard();
  EXPECT_TRUE(queued_hz.held);
  EXPECT_EQ(queued_hz.hz, 150);
  EXPECT_EQ(spkGetVoiceParam(s_, 0, 2), 200);
  ASSERT_NE(spkSetParam(s_, 8, 0), -1);
  ASSERT_NE(spkSetVoiceParam(s_, 0, 2, 60), -1);  // a pitch baseline, no Hz
  add("ab ca");
  ASSERT_NE(spkSetParam(s_, 8, 1), -1);
  ASSERT_NE(spkSetVoiceParam(s_, 0, 2, 180), -1);
  EXPECT_FALSE(pitch_heard().held);
  EXPECT_EQ(spkGetVoiceParam(s_, 0, 2), 180);
}

}  // namespace

namespace {

// The guard map each render hands to word segmentation, as 0s and 1s over
// the render's text.
std::vector<std::string> g_guards;
int32_t guard_entry(void* instance) {
  if (const kavro61_options* o = kavro61_options_current(); o != nullptr) {
    std::string map;
    for (uint64_t i = 0; i < o->text_length; ++i) map += o->guard_map != nullptr && o->guard_map[i] != 0 ? '1' : '0';
    if (g_guards.empty() || g_guards.back() != map) g_guards.push_back(map);
  }
  return synth::process_entry(instance);
}

// Guarded text keeps its guard over the bytes it becomes: through
// admission, which shortens a character, and into the language run that
// holds it, behind the run's opening annotations.
TEST_F(Synthesize, GuardsFollowTheTextThroughAdmissionAndRuns) {
  const rvm_lang saved_b = tst::lang_b;
  tst::lang_a.proc_process_sentences = &guard_entry;
  tst::lang_a.proc_process_remaining = &guard_entry;
  give_uk_english_streams();
  const auto add_mode = [&](const std::string& text, int32_t mode) {
    ASSERT_EQ(spkAddTextUtf8(s_, reinterpret_cast<const uint8_t*>(text.data()), text.size(), mode), 1);
  };
  const struct {
    const char* plain;
    const char* guarded;
    bool annotations;
    std::vector<std::string> maps;
  } cases[] = {
      // Admission drops the zero-width space: the guard covers what is left.
      {"ab ", "c\xE2\x80\x8B" "ab ca", false, {"0001111110"}},
      // A run opened by a switch holds its own text, guarded as queued,
      // behind the annotation that opens it and its blanked switch.
      {"ab `vs200 `l1.1 bc `l1.0 ", "ca", true, {"0000000000", "0000000000000000", "0000000000000110"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.guarded);
    ASSERT_NE(spkSetParam(s_, 4107, c.annotations ? 1 : 0), -1);
    g_guards.clear();
    add_mode(c.plain, 0);
    add_mode(c.guarded, 2);
    ASSERT_EQ(spkSynthesize(s_), 1);
    EXPECT_EQ(g_guards, c.maps);
  }
  tst::lang_b = saved_b;
}

}  // namespace
