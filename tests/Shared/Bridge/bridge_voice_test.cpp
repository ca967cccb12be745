// Voices speaking through the public header, with the test module standing
// in for US English: PCM through the caller's callback at every output
// rate, a stop from the callback, a close from inside the callback, and a
// user dictionary. Only the dictionary test (to see what the rules read)
// and the last test (to see which switches a speak sent) look inside.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Engine/Command/interface/spk_instance.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Shared/Bridge/pv_bridge.h"
#include "Shared/Bridge/pv_voice.h"
#include "tests/Engine/Command/dict_module.h"
#include "tests/Engine/Services/synth_fixture.h"

namespace {

struct Listener {
  uint64_t samples = 0;
  std::vector<int32_t> blocks;
  int32_t stop_at_block = 0;  // answer non-zero on this block (1-based), 0 never
  pv_voice* close_on_first = nullptr;
  pv_voice* speak_on_first = nullptr;  // speaks on this voice from the first block
  const pv_request* request = nullptr;
  int32_t inner = 7;  // what that speak answered
  pv_voice* preset_on_first = nullptr;  // reads this voice's preset from the first block
  int32_t preset_answer = 7;
  pv_voice_params preset{};
};

int32_t listen(const int16_t* samples, int32_t count, void* user) {
  auto* l = static_cast<Listener*>(user);
  l->samples += static_cast<uint64_t>(count);
  l->blocks.push_back(count);
  (void)samples;
  if (l->speak_on_first != nullptr) {
    Listener other;
    l->inner = pv_voice_speak(l->speak_on_first, "ab", l->request, &listen, &other);
    l->speak_on_first = nullptr;
  }
  if (l->preset_on_first != nullptr) {
    l->preset = {-7, -7, -7, -7, -7, -7, -7, -7};
    l->preset_answer = pv_voice_preset_params(l->preset_on_first, &l->preset);
    l->preset_on_first = nullptr;
  }
  if (l->close_on_first != nullptr) {
    pv_voice_close(l->close_on_first);
    l->close_on_first = nullptr;
  }
  return l->stop_at_block != 0 && static_cast<int32_t>(l->blocks.size()) == l->stop_at_block ? 1 : 0;
}

class Voice : public synth::Module {
 protected:
  void SetUp() override {
    Module::SetUp();
    dict_module::install();
    voice_ = pv_voice_open(1);
    ASSERT_NE(voice_, nullptr);
    ASSERT_EQ(pv_voice_preset_params(voice_, &request_.voice), 0);
    request_.prosody = {1, 0, 1, 1};
    request_.sample_rate = 11025;
  }
  void TearDown() override {
    pv_voice_close(voice_);
    Module::TearDown();
  }
  pv_voice* voice_ = nullptr;
  pv_request request_{};
};

TEST_F(Voice, SpeaksAtEveryRate) {
  const int32_t rates[] = {8000, 11025, 22050, 16000, 32000, 44100, 48000};
  uint64_t at_11025 = 0, at_22050 = 0;
  for (int32_t rate : rates) {
    SCOPED_TRACE(rate);
    request_.sample_rate = rate;
    Listener l;
    ASSERT_EQ(pv_voice_speak(voice_, "ab ca bc", &request_, &listen, &l), 0);
    ASSERT_GT(l.samples, 0u);
    for (int32_t n : l.blocks) EXPECT_LE(n, 2048);
    int32_t status = 1, detail = 1;
    pv_voice_engine_error(voice_, &status, &detail);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(detail, 0);
    if (rate == 11025) at_11025 = l.samples;
    if (rate == 22050) at_22050 = l.samples;
  }
  EXPECT_NEAR(static_cast<double>(at_22050) / static_cast<double>(at_11025), 2.0, 0.1);
}

TEST_F(Voice, StopFromTheCallbackEndsOnlyThatUtterance) {
  Listener stopper;
  stopper.stop_at_block = 1;
  EXPECT_EQ(pv_voice_speak(voice_, "ab ca bc ab ca bc", &request_, &listen, &stopper), 1);
  EXPECT_EQ(stopper.blocks.size(), 1u);
  int32_t status = 1, detail = 1;
  pv_voice_engine_error(voice_, &status, &detail);
  EXPECT_EQ(status, 0);

  Listener next;
  EXPECT_EQ(pv_voice_speak(voice_, "ab ca", &request_, &listen, &next), 0);
  EXPECT_GT(next.samples, 0u);
}

// Blanks and punctuation alone have nothing to say and never reach the
// rules; a symbol is said by its name, so a text of symbols alone goes to
// the rules like any other (this module's rules read no symbol: they are
// seen to be reached).
int g_sentences = 0;
int32_t counting_entry(void* instance) {
  ++g_sentences;
  return synth::process_entry(instance);
}

TEST_F(Voice, PunctuationAloneIsNotSpokenButSymbolsReachTheRules) {
  tst::lang_a.proc_process_sentences = &counting_entry;
  tst::lang_a.proc_process_remaining = &counting_entry;
  for (const char* text : {"", " ... !? -- ", "\"'()[]{},;:_`"}) {
    g_sentences = 0;
    Listener l;
    EXPECT_EQ(pv_voice_speak(voice_, text, &request_, &listen, &l), 0) << text;
    EXPECT_TRUE(l.blocks.empty()) << text;
    EXPECT_EQ(g_sentences, 0) << text;
  }
  Listener l;
  EXPECT_EQ(pv_voice_speak(voice_, nullptr, &request_, &listen, &l), 0);
  // A mark beyond ASCII is the rules' to read; they say nothing for it.
  Listener dash;
  EXPECT_EQ(pv_voice_speak(voice_, "\xE2\x80\x94", &request_, &listen, &dash), 0);
  EXPECT_TRUE(dash.blocks.empty());
  for (const char* text : {"@", "#", "$", "%", "&", "*", "+", "/", "<", "=", ">", "\\", "^", "|", "~", ". @ ."}) {
    g_sentences = 0;
    Listener s;
    EXPECT_EQ(pv_voice_speak(voice_, text, &request_, &listen, &s), 0) << text;
    EXPECT_GT(g_sentences, 0) << text;
  }
}

// Text that is not UTF-8 is refused as the engine's admission refuses it
// (status -1, detail 2), before any audio; it was once spoken with its bad
// bytes as blanks, so that a lone bad byte or one among words answered 0.
// The voice speaks on after the refusal.
TEST_F(Voice, TextThatIsNotUtf8IsRefused) {
  for (const char* text : {"\x80", "ab \xFF ca", "ab \xC0\xB7", "ab \xED\xA0\x80", "ab \xE2\x80"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    Listener l;
    EXPECT_EQ(pv_voice_speak(voice_, text, &request_, &listen, &l), -1);
    EXPECT_TRUE(l.blocks.empty());
    int32_t status = 0, detail = 0;
    pv_voice_engine_error(voice_, &status, &detail);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(detail, 2);
  }
  Listener l;
  EXPECT_EQ(pv_voice_speak(voice_, "ab ca", &request_, &listen, &l), 0);
  EXPECT_GT(l.samples, 0u);
  int32_t status = 1, detail = 1;
  pv_voice_engine_error(voice_, &status, &detail);
  EXPECT_EQ(status, 0);
}

// The engine's error record is the utterance's own: after a refused text,
// a speak that fails before the engine runs (a rate not served) or has
// nothing to say reads no error, not the refusal before it.
TEST_F(Voice, EachSpeakStartsAFreshErrorRecord) {
  struct Case {
    const char* what;
    const char* text;
    int32_t rate, result;
  };
  const Case cases[] = {
      {"a rate not served", "ab ca", 12000, -1},
      {"nothing to say", " ... ", 11025, 0},
      {"no text", nullptr, 11025, 0},
  };
  for (const Case& c : cases) {
    Listener bad;
    ASSERT_EQ(pv_voice_speak(voice_, "ab \xFF", &request_, &listen, &bad), -1);
    request_.sample_rate = c.rate;
    Listener l;
    EXPECT_EQ(pv_voice_speak(voice_, c.text, &request_, &listen, &l), c.result) << c.what;
    request_.sample_rate = 11025;
    int32_t status = 1, detail = 1;
    pv_voice_engine_error(voice_, &status, &detail);
    EXPECT_EQ(status, 0) << c.what;
    EXPECT_EQ(detail, 0) << c.what;
  }
}

// A user dictionary configured through the bridge's files reaches the
// rule program: its main entries are in force from the first speak, a root
// entry once an utterance uses the word (or one of its inflections), and
// the entries reach the language instance's dictionary while it speaks.
std::vector<std::string> g_seen;
int32_t looking_entry(void* instance) {
  rvm_dict_set* set = getCurrentUserDict(instance);
  const char* main = set != nullptr ? ds_lookup(set, 0, "cab") : nullptr;
  const char* root = set != nullptr ? ds_lookup(set, 1, "abc") : nullptr;
  g_seen.push_back(std::string(main != nullptr ? main : "-") + " " + (root != nullptr ? root : "-"));
  return synth::process_entry(instance);
}

std::string user_file(const char* name, const std::string& content) {
  const std::string path = ::testing::TempDir() + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  EXPECT_NE(f, nullptr);
  std::fwrite(content.data(), 1, content.size(), f);
  std::fclose(f);
  return path;
}

TEST_F(Voice, UserDictionaryReachesTheRules) {
  const std::string main = user_file("pv-user-main.txt", "cab\tbac\n");
  const std::string root = user_file("pv-user-root.txt", "abc\tcc\n");
  ASSERT_EQ(pv_dict_configure_user_lang(0x10000, main.c_str(), root.c_str(), nullptr), 0);
  EXPECT_EQ(pv_dict_user_entries_lang(0x10000), 2);
  tst::lang_a.proc_process_sentences = &looking_entry;
  tst::lang_a.proc_process_remaining = &looking_entry;

  g_seen.clear();
  Listener first;
  ASSERT_EQ(pv_voice_speak(voice_, "ca ba", &request_, &listen, &first), 0);
  EXPECT_GT(first.samples, 0u);
  ASSERT_FALSE(g_seen.empty());
  EXPECT_EQ(g_seen.back(), "bac -");
  pv_dict_report r{};
  pv_voice_dict_report(voice_, &r);
  EXPECT_EQ(r.in_force, 1);
  EXPECT_EQ(r.user_added, 1);
  EXPECT_EQ(r.root_added, 0);

  // "abcs" finds the root "abc" through the plural rule.
  g_seen.clear();
  Listener second;
  ASSERT_EQ(pv_voice_speak(voice_, "ca abcs", &request_, &listen, &second), 0);
  ASSERT_FALSE(g_seen.empty());
  EXPECT_EQ(g_seen.back(), "bac cc");
  pv_voice_dict_report(voice_, &r);
  EXPECT_EQ(r.root_added, 1);

  ASSERT_EQ(pv_dict_configure_user_lang(0x10000, nullptr, nullptr, nullptr), 0);
  std::remove(main.c_str());
  std::remove(root.c_str());
  g_seen.clear();
  Listener third;
  ASSERT_EQ(pv_voice_speak(voice_, "ca abcs", &request_, &listen, &third), 0);
  ASSERT_FALSE(g_seen.empty());
  EXPECT_EQ(g_seen.back(), "- -");
  pv_voice_dict_report(voice_, &r);
  EXPECT_EQ(r.in_force, 0);
}

// An entry with a character the language does not spell (x and y are no
// letters of the test module) is not in the dictionary: it is not counted
// as added, and the user hears which line it was and why.
TEST_F(Voice, AnEntryTheLanguageCannotSpellIsNotCounted) {
  const std::string main = user_file("pv-user-main-xy.txt", "cab\tbac\nxy\tab\nbc\tax\n");
  ASSERT_EQ(pv_dict_configure_user_lang(0x10000, main.c_str(), nullptr, nullptr), 0);
  tst::lang_a.proc_process_sentences = &looking_entry;
  tst::lang_a.proc_process_remaining = &looking_entry;
  g_seen.clear();
  Listener l;
  ::testing::internal::CaptureStderr();
  ASSERT_EQ(pv_voice_speak(voice_, "ca ba", &request_, &listen, &l), 0);
  const std::string said = ::testing::internal::GetCapturedStderr();
  ASSERT_FALSE(g_seen.empty());
  EXPECT_EQ(g_seen.back(), "bac -");
  pv_dict_report r{};
  pv_voice_dict_report(voice_, &r);
  EXPECT_EQ(r.user_added, 1);
  EXPECT_NE(said.find(": the entry of line 2 is not used (the word or its pronunciation holds a character the "
                      "language does not spell), and 1 more entry; 1 of 3 entries taken\n"),
            std::string::npos)
      << said;
  ASSERT_EQ(pv_dict_configure_user_lang(0x10000, nullptr, nullptr, nullptr), 0);
  std::remove(main.c_str());
}

// Closing the voice from its own callback must not free the record the
// running speak still uses: the close takes effect when the speak returns.
TEST_F(Voice, CloseFromTheCallbackWaitsForTheSpeak) {
  Listener l;
  l.close_on_first = voice_;
  pv_voice* voice = voice_;
  voice_ = nullptr;  // the speak frees it
  EXPECT_EQ(pv_voice_speak(voice, "ab ca bc ab ca bc", &request_, &listen, &l), 0);
  EXPECT_GT(l.blocks.size(), 1u);
}

TEST_F(Voice, SpeakFromTheCallbackIsRefused) {
  Listener plain;
  ASSERT_EQ(pv_voice_speak(voice_, "ab ca bc ab ca bc", &request_, &listen, &plain), 0);
  Listener l;
  l.speak_on_first = voice_;
  l.request = &request_;
  EXPECT_EQ(pv_voice_speak(voice_, "ab ca bc ab ca bc", &request_, &listen, &l), 0);
  EXPECT_EQ(l.inner, -1);
  EXPECT_EQ(l.samples, plain.samples);
}

// From inside the callback the instance refuses every read of the preset:
// that was once answered 0 with a voice of -1 values. Outside, the same
// voice reads its preset again.
TEST_F(Voice, PresetReadFromTheCallbackFails) {
  Listener l;
  l.preset_on_first = voice_;
  ASSERT_EQ(pv_voice_speak(voice_, "ab ca bc", &request_, &listen, &l), 0);
  EXPECT_EQ(l.preset_answer, -1);
  EXPECT_EQ(l.preset.head_size, -7) << "a refused read leaves the caller's record alone";
  pv_voice_params after{};
  ASSERT_EQ(pv_voice_preset_params(voice_, &after), 0);
  EXPECT_EQ(after.head_size, request_.voice.head_size);
  EXPECT_EQ(after.volume, request_.voice.volume);
}

// Every voice that has spoken holds some of the process's few thousand
// synchronisation handles. Past that budget a speak fails (-1) rather than
// crash, as it once did, and closing the voices gives the handles back.
TEST_F(Voice, VoicesBeyondTheHandleBudgetFailAndTheBudgetComesBack) {
  std::vector<pv_voice*> open;
  int32_t last = 0, status = 0, detail = 0;
  // Each refused handle writes a line to the engine's trace log.
  testing::internal::CaptureStderr();
  while (open.size() < 1000 && last == 0) {
    pv_voice* v = pv_voice_open(1);
    if (v == nullptr) break;
    open.push_back(v);
    Listener l;
    last = pv_voice_speak(v, "ab", &request_, &listen, &l);
    if (last == 0) {
      EXPECT_GT(l.samples, 0u);
    }
  }
  if (!open.empty()) pv_voice_engine_error(open.back(), &status, &detail);
  for (pv_voice* v : open) pv_voice_close(v);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(last, -1) << "the budget outlasted " << open.size() << " voices";
  EXPECT_NE(status, 0);
  EXPECT_NE(log.find("JynThread: create"), std::string::npos);
  Listener after;
  EXPECT_EQ(pv_voice_speak(voice_, "ab ca", &request_, &listen, &after), 0);
  EXPECT_GT(after.samples, 0u);
}

TEST_F(Voice, PrimedVoiceSpeaksTheSame) {
  Listener before;
  ASSERT_EQ(pv_voice_speak(voice_, "ab ca", &request_, &listen, &before), 0);
  pv_voice_prime(voice_);
  Listener after;
  ASSERT_EQ(pv_voice_speak(voice_, "ab ca", &request_, &listen, &after), 0);
  EXPECT_EQ(after.samples, before.samples);
}

// A speak sends the switches that changed since the voice last sent them,
// and only those: a band the caller left alone is not sent again (here the
// instance's mid band, changed behind the voice's back, stays as it is).
TEST_F(Voice, SpeakSendsOnlyChangedSwitches) {
  spk_instance* s = voice_->instance;
  Listener l;
  pv_set_tone(3, 0, 0, 0);
  pv_set_pause_mode(1);
  ASSERT_EQ(pv_voice_speak(voice_, "ab", &request_, &listen, &l), 0);
  EXPECT_EQ(s->tone_bass, 15);
  EXPECT_EQ(s->pause_mode, 1);
  EXPECT_EQ(spkGetParam(s, 5), 1);

  s->tone_mid = 7;
  pv_set_tone(3, 0, -2, 1);
  request_.sample_rate = 48000;
  ASSERT_EQ(pv_voice_speak(voice_, "ab", &request_, &listen, &l), 0);
  EXPECT_EQ(s->tone_bass, 15);
  EXPECT_EQ(s->tone_mid, 7);
  EXPECT_EQ(s->tone_treble, 10);
  EXPECT_EQ(s->mellow, 1);
  EXPECT_EQ(spkGetParam(s, 5), 6);
  pv_set_tone(0, 0, 0, 0);
  pv_set_pause_mode(0);
}

}  // namespace
