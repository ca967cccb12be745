// sd_parlandor: the SET mapping and SSML handling, then the module itself
// spawned over pipes and driven as speech-dispatcher drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "Engine/Command/generation/kavro61_languages.h"
#include "Platform/speech_module.h"
#include "Shared/Bridge/pv_bridge.h"
#include "Shared/ListenMarker.h"
#include "Shared/ParlandorEngine.h"
#include "Shared/UserDictionary.h"
#include "Shared/VoiceSettingsStore.h"
#include "tests/temp_container.h"
#include "tools/sd-parlandor/module.h"

using parlandor::platform::ModuleMessage;
using parlandor::platform::SpeechModuleClient;
namespace sd = parlandor::sd;

TEST(SdMapping, SetValuesBecomeOneProsodyElement) {
  struct Case {
    sd::Settings set;
    std::string element;
  } cases[] = {
      {{}, R"(<prosody rate="100%" pitch="+0%" range="+0%" volume="100%">)"},
      {{{"rate", "-100"}, {"pitch", "-100"}, {"pitch_range", "-50"}, {"volume", "-100"}},
       R"(<prosody rate="0%" pitch="-100%" range="-50%" volume="0%">)"},
      {{{"rate", "-50"}, {"pitch", "20"}, {"volume", "-30"}},
       R"(<prosody rate="50%" pitch="+20%" range="+0%" volume="35%">)"},
      // The volume's whole range: -100 silent, 0 half, +100 the voice's own.
      {{{"volume", "0"}}, R"(<prosody rate="100%" pitch="+0%" range="+0%" volume="50%">)"},
      {{{"volume", "50"}}, R"(<prosody rate="100%" pitch="+0%" range="+0%" volume="75%">)"},
      // Above the middle the rate runs to 400%, which reads back as the top.
      {{{"rate", "100"}, {"volume", "100"}}, R"(<prosody rate="400%" pitch="+0%" range="+0%" volume="100%">)"},
      {{{"rate", "50"}}, R"(<prosody rate="250%" pitch="+0%" range="+0%" volume="100%">)"},
      // Out of range and unreadable values.
      {{{"rate", "900"}, {"pitch", "fast"}, {"volume", "nan"}},
       R"(<prosody rate="400%" pitch="+0%" range="+0%" volume="100%">)"},
  };
  for (const auto& c : cases) EXPECT_EQ(sd::prosodyElement(c.set), c.element);
}

TEST(SdMapping, ProsodyOpensRightAfterSpeak) {
  const std::string p = "<P>";
  struct Case {
    std::string in, out;
  } cases[] = {
      {"<speak>Hi.</speak>", "<speak><P>Hi.</prosody></speak>"},
      {"<?xml version=\"1.0\"?>\n<speak version=\"1.0\" xml:lang=\"en\">A <mark name=\"m\"/>b</speak>\n",
       "<?xml version=\"1.0\"?>\n<speak version=\"1.0\" xml:lang=\"en\"><P>A <mark name=\"m\"/>b</prosody></speak>\n"},
      {"<speak>no end", "<speak><P>no end</prosody>"},
      {"plain & <text>", "<speak><P>plain &amp; &lt;text&gt;</prosody></speak>"},
      {"<speaker>x</speaker>", "<speak><P>&lt;speaker&gt;x&lt;/speaker&gt;</prosody></speak>"},
      // An empty document is nothing to say, not its markup read aloud.
      {"<speak/>", "<speak><P></prosody></speak>"},
      {"<speak version=\"1.0\" />\n", "<speak version=\"1.0\" ><P>\n</prosody></speak>"},
  };
  for (const auto& c : cases) EXPECT_EQ(sd::withProsody(c.in, p), c.out) << c.in;
}

TEST(SdMapping, VoiceFromNameOrTypeAndLanguage) {
  struct Case {
    sd::Settings set;
    std::string slug;
  } cases[] = {
      {{}, "tovin"},
      {{{"language", "c"}, {"voice", "female1"}}, "marisel"},
      {{{"language", "en-us"}, {"voice", "MALE3"}}, "orvan"},
      {{{"language", "en"}, {"voice", "child_male"}}, "pimmy"},
      {{{"language", "en-gb"}, {"voice", "male2"}}, "brasko_engb"},
      {{{"language", "de"}, {"voice", "female2"}}, "liselle_dede"},
      {{{"language", "de-at"}, {"voice", "female3"}}, "nonella_dede"},
      {{{"language", "xx-yy"}, {"voice", "female1"}}, "marisel"},
      {{{"language", "en-gb"}, {"voice", "alien"}}, "tovin_engb"},
      // A name wins over type and language; an unknown name does not.
      {{{"language", "de"}, {"voice", "male1"}, {"synthesis_voice", "nonello"}}, "nonello"},
      {{{"language", "de"}, {"synthesis_voice", "nobody"}}, "tovin_dede"},
  };
  // A voice whose language the engine cannot speak yet is no voice.
  for (const auto& c : cases) {
    std::string want;
    for (const auto& v : parlandor::ALL_PARLANDOR_VOICES())
      if (v.slug == c.slug && parlandor::VoiceCatalog::speaks(v.language)) want = v.slug;
    const auto got = sd::chooseVoice(c.set);
    EXPECT_EQ(got ? got->slug : "", want) << c.slug;
  }
  EXPECT_TRUE(sd::chooseVoice({{"language", "el-gr"}}));
  EXPECT_EQ(sd::chooseVoice({{"synthesis_voice", "tovin_jajp"}}).has_value(),
            parlandor::VoiceCatalog::speaks(*sd::languageFor("ja-jp")));
  // Tags the catalogue does not list as they stand.
  struct Tag {
    const char *tag, *bcp47;
  } tags[] = {{"fr-ca", "fr-CA"}, {"es-419", "es-MX"}, {"es-mx", "es-MX"}, {"es", "es-ES"},
              {"zh-tw", "zh-CN"}, {"en", "en-US"},     {"pt", "pt-BR"}};
  for (const auto& t : tags) {
    auto l = sd::languageFor(t.tag);
    if (!l) continue;  // not served by this engine build
    EXPECT_EQ(l->bcp47, t.bcp47) << t.tag;
  }
  EXPECT_FALSE(sd::languageFor("c"));
  EXPECT_FALSE(sd::languageFor(""));
}

TEST(SdMapping, CharKeysAndBadUtf8) {
  // A character is named: a letter in upper case, between quotation marks
  // (so "a" is the letter and not the article).
  struct Case {
    std::string in, out;
  } chars[] = {{"a", "<speak>&quot;A&quot;</speak>"},
               {"ü", "<speak>&quot;Ü&quot;</speak>"},
               {"<", "<speak>&quot;&lt;&quot;</speak>"},
               {"\"", "<speak>&quot;</speak>"},
               {"ab", "<speak><say-as interpret-as=\"characters\">ab</say-as></speak>"}},
    keys[] = {{"a", "<speak>&quot;A&quot;</speak>"},
              {"shift_a", "<speak>shift &quot;A&quot;</speak>"},
              {"control_alt_ß", "<speak>control alt &quot;ß&quot;</speak>"},
              {"shift_page_down", "<speak>shift page down</speak>"},
              {"_", "<speak>&quot;_&quot;</speak>"},
              {"shift__", "<speak>shift</speak>"}};
  for (const auto& c : chars) EXPECT_EQ(sd::charSsml(c.in), c.out) << c.in;
  for (const auto& c : keys) EXPECT_EQ(sd::keySsml(c.in), c.out) << c.in;
  EXPECT_EQ(sd::validUtf8("a\xff" "b\xc3"), "a\xef\xbf\xbd" "b\xef\xbf\xbd");
  EXPECT_EQ(sd::validUtf8("ok é"), "ok é");
}

TEST(SdMapping, EchoedTextStaysOneProtocolLine) {
  // A line feed would end a reply or event line early and let what follows
  // pass for a line of the module's own.
  struct Case {
    std::string in, out;
  } cases[] = {
      {"plain", "plain"},
      {"a\nb\rc", "a b c"},
      {std::string("nul\0x", 5), "nul x"},
      {"del\x7f" "end", "del end"},
      {"c1\u0085\u009fz", "c1  z"},
      {"sep\u2028\u2029!", "sep  !"},
      {"\u00e9\u20ac\u2027", "\u00e9\u20ac\u2027"},  // neighbours of the separators stay
  };
  for (const auto& c : cases) EXPECT_EQ(sd::oneLine(c.in), c.out) << c.in;
}

// A message cut at the byte limit keeps its last whole character (a split
// sequence was read as U+FFFD at its end) and leaves out a control or
// phonetic block the cut may have fallen inside (its start was read as
// words); one that begins the message is kept as cut.
TEST(SdMapping, AMessageCutAtTheLimitEndsOnAWholeCharacterBeforeAControl) {
  const struct {
    std::string body;
    size_t keep;
  } cases[] = {
      {"plain", 5},
      {"ab\xC3", 2},                 // the first byte of two
      {"ab\xC3\xA9", 4},             // whole
      {"ab\xE2\x82", 2},             // two bytes of three
      {"ab\xF0\x9F\x98", 2},         // three of four
      {"ab\xF0\x9F\x98\x80", 6},     // whole
      {"ab\x80", 3},                 // no sequence to end: left to the repair
      {"say `[hE", 4},               // a block not closed
      {"say `[hE] now", 13},         // closed
      {"say `[.1hE \xC3", 4},        // both
      {"say `vs20", 4},              // a speed whose digits may run on
      {"say `vs200 now", 14},
      {"say \\`vs20", 10},           // an escaped backquote is text
      {"say \xEF\xBD\x80vs20", 4},    // a fullwidth backquote is read as one
      {"say `vs2\xD9\xA0", 4},         // an Arabic-Indic digit as its digit
      {"say `\xEF\xB9\x87hE", 4},      // a presentation form of "[" as "["
      {"say \xEF\xB9\xA8`vs20", 12},   // a small reverse solidus escapes
      {"say \xE2\x80\x8B`p50", 7},    // a zero-width space is dropped first
      {"`[hEl", 5},                  // nothing before it
  };
  for (const auto& c : cases) EXPECT_EQ(sd::wholeCut(c.body), c.keep) << c.body;
}

TEST(SdMapping, LinesPastTheLimitAreCutAsTheyCome) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  parlandor::platform::LineReader reader(fds[0], 8);
  std::thread writer([fd = fds[1]] {
    const std::string big(3u << 20, 'x');  // many reads' worth, with no line feed
    std::string all = "short\n" + big + "\nafter\n" + std::string(8, 'y') + "\n" + std::string(9, 'z') + "\n";
    for (size_t done = 0; done < all.size();) {
      const ssize_t n = write(fd, all.data() + done, all.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    close(fd);
  });
  const double deadline = parlandor::platform::LineReader::monotonic() + 30;
  struct Want {
    std::string line;
    bool cut;
  } wants[] = {{"short", false}, {"xxxxxxxx", true}, {"after", false}, {"yyyyyyyy", false}, {"zzzzzzzz", true}};
  for (const auto& w : wants) {
    auto l = reader.next(deadline);
    ASSERT_TRUE(l) << w.line;
    EXPECT_EQ(*l, w.line);
    EXPECT_EQ(reader.lastCut(), w.cut) << w.line;
  }
  EXPECT_FALSE(reader.next(deadline));
  writer.join();
  close(fds[0]);
}

// A provider that cannot make its audio unit: INIT says why on the
// protocol, and speaking is refused until a unit exists.
TEST(SdModule, AProviderWithoutAUnitRefusesInitAndSpeech) {
  struct NoUnits : parlandor::provider::AudioUnitFactory {
    std::unique_ptr<parlandor::provider::AudioUnit> createAudioUnit(const parlandor::provider::ComponentDescription&,
                                                                     parlandor::provider::Error* error) override {
      error->code = -1;
      error->description = "no engine\nin this build";
      return nullptr;
    }
    void beginRequest() override {}
  } factory;
  int toModule[2], fromModule[2];
  ASSERT_EQ(pipe(toModule), 0);
  ASSERT_EQ(pipe(fromModule), 0);
  const std::string commands = "INIT\nSPEAK\nQUIT\n";
  ASSERT_EQ(write(toModule[1], commands.data(), commands.size()), static_cast<ssize_t>(commands.size()));
  close(toModule[1]);
  const int code = sd::Module(factory, toModule[0], fromModule[1]).run();
  close(fromModule[1]);
  std::string out;
  char buf[512];
  for (ssize_t n; (n = read(fromModule[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  close(fromModule[0]);
  close(toModule[0]);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(out,
            "399-parlandor: no engine in this build\n399 ERR CANT INIT MODULE\n"
            "401 ERR NOT YET INITIALIZED\n210 OK QUIT\n");
}

namespace {

// A dialect of the engine's list whose rule program this build lacks (0
// when every one is built), and its switch written with a backquote.
int32_t dialectWithoutProgram() {
  for (const int32_t d : kavro61::kLanguages)
    if (pv_lang_program(d) == nullptr) return d;
  return 0;
}

std::string switchTo(int32_t dialect, const std::string& backquote = "`") {
  return backquote + "l" + std::to_string(dialect >> 16) + "." + std::to_string(dialect & 0xFFFF);
}

}  // namespace

TEST(SdMapping, ASwitchToALanguageWithoutItsProgramIsFound) {
  const int32_t absent = dialectWithoutProgram();
  if (absent == 0) GTEST_SKIP() << "every rule program is built";
  const std::string to = switchTo(absent), wide = switchTo(absent, "｀");
  constexpr int32_t kEnglish = 0x10000, kGreek = 0x120000;
  struct Case {
    std::string text;
    int32_t dialect;
    bool found;
  } cases[] = {
      {"Hello " + to + " annyeong", kEnglish, true},
      {"Hello " + wide + " annyeong", kEnglish, true},
      {"Hello " + to + " `[.1lYk]", kEnglish, true},
      // A zero-width space inside the control does not end it.
      {"Hello " + to.substr(0, 2) + "​" + to.substr(2) + " annyeong", kEnglish, true},
      // Nothing said in it, back before a word, escaped, or no dialect of
      // the engine's (which leaves English).
      {"Hello " + to, kEnglish, false},
      {"Hello " + to + " `vs200 , `l1.0 world", kEnglish, false},
      {"Hello \\" + to + " annyeong", kEnglish, false},
      {"Hello `l99 annyeong", kEnglish, false},
      // A soft hyphen inside the control does not end it either.
      {"Hello " + to.substr(0, 2) + "\u00AD" + to.substr(2) + " annyeong", kEnglish, true},
      // The Greek voice reads a switch behind a fullwidth backquote as
      // words, in a run of Greek or of another language; any other voice
      // reads it as a switch, in a run of Greek too.
      {"γεια " + wide + " annyeong", kGreek, false},
      {"γεια `l1.0 hello " + wide + " annyeong", kGreek, false},
      {"Hello `l18 γεια " + wide + " annyeong", kEnglish, true},
      {"γεια " + to + " annyeong", kGreek, true},
  };
  for (const auto& c : cases) {
    const auto found = sd::switchWithoutProgram(c.text, c.dialect);
    EXPECT_EQ(found.has_value(), c.found) << c.text;
    if (found) {
      EXPECT_EQ(*found, absent) << c.text;
    }
  }
}

TEST(SdMapping, AudioEscapingRoundTrips) {
  const std::string raw = std::string("a\n}\x5d\x7d\n\0z", 9);
  const std::string esc = parlandor::platform::escapeAudioBytes(raw.data(), raw.size());
  EXPECT_EQ(esc.find('\n'), std::string::npos);
  EXPECT_EQ(esc, std::string("a\x7d\x2a\x7d\x5d\x5d\x7d\x5d\x7d\x2a\0z", 13));
  EXPECT_EQ(parlandor::platform::unescapeAudioBytes(esc), raw);
  EXPECT_EQ(parlandor::platform::dotStuffed("a\n.\n..\nb"), "a\n..\n...\nb\n.\n");
}

namespace {

// The module with a private container, as the server runs it.
class Harness : public ::testing::Test {
 protected:
  void SetUp() override {
    container();
    parlandor::VoiceSettingsStore::shared().setSampleRate(22050);
    // Every module of the program appends to the one log: a case reads
    // only what its own modules wrote.
    std::error_code none;
    logStart_ = std::filesystem::file_size(logPath(), none);
    if (none) logStart_ = 0;
  }

  std::unique_ptr<SpeechModuleClient> start(bool init = true) {
    std::string error;
    auto m = SpeechModuleClient::spawn(PV_SD_MODULE, {"parlandor.conf"}, logPath(), &error);
    EXPECT_TRUE(m) << error;
    if (m && init) {
      auto r = m->command("INIT", 20);
      EXPECT_TRUE(r && r->code == 299) << log();
      r = m->commandWithBody("AUDIO", "audio_output_method=server", 5);
      EXPECT_TRUE(r && r->code == 203);
    }
    return m;
  }

  // SET then SPEAK (or CHAR, KEY); the reply to the body.
  static int speak(SpeechModuleClient& m, const std::string& body, const sd::Settings& set = {},
                   const std::string& command = "SPEAK") {
    std::string kv;
    for (const auto& [k, v] : set) kv += k + "=" + v + "\n";
    auto r = m.commandWithBody("SET", kv + "voice=male1\nlanguage=en-us", 5);
    if (!r || r->code != 203) return -1;
    r = m.commandWithBody(command, body, 10);
    return r ? r->code : -1;
  }

  struct Events {
    std::vector<int> codes;  // without the 705s
    std::vector<std::string> marks;
    std::vector<int64_t> markSamples;  // the audio samples sent before each mark
    std::vector<size_t> markChunks;    // and the audio events
    int64_t samples = 0, rate = 0, chunks = 0;
    // The samples that are not silence: the provider fills a block it
    // waited for in vain with silence, so on a slow machine the same text
    // may come with more silent samples; what sounds does not change.
    int64_t sounding = 0;
    int64_t trailingSilence = 0;  // samples after the last that sounds
    int last = 0;
  };
  // Events until the message ends (702, 703, 704).
  static Events events(SpeechModuleClient& m, double seconds = 60) {
    Events e;
    while (auto msg = m.next(seconds)) {
      if (msg->code == 705) {
        e.samples += static_cast<int64_t>(msg->samples.size());
        for (int16_t v : msg->samples) {
          e.sounding += v != 0;
          e.trailingSilence = v > 16 || v < -16 ? 0 : e.trailingSilence + 1;
        }
        e.rate = msg->sampleRate();
        ++e.chunks;
        EXPECT_EQ(msg->audioKeys["num_samples"], std::to_string(msg->samples.size()));
        continue;
      }
      e.codes.push_back(msg->code);
      if (msg->code == 700 && !msg->lines.empty()) {
        e.marks.push_back(msg->lines[0]);
        e.markSamples.push_back(e.samples);
        e.markChunks.push_back(static_cast<size_t>(e.chunks));
      }
      if (msg->code >= 702 && msg->code <= 704) {
        e.last = msg->code;
        break;
      }
    }
    return e;
  }

  static std::string logPath() { return container().root() + "/module.log"; }
  std::string log() const { return pvtest::TempContainer::read(logPath()).substr(logStart_); }

  // One container for the program: the settings store is made once per
  // process, and the module shares its file.
  static pvtest::TempContainer& container() {
    static pvtest::TempContainer c;
    return c;
  }

 private:
  std::uintmax_t logStart_ = 0;
};

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TEST_F(Harness, SessionCommandsAndVoiceList) {
  auto m = start(false);
  ASSERT_TRUE(m);
  // Speech before INIT is refused before any body is asked for, and the
  // session goes on.
  auto r = m->command("SPEAK", 5);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->code, 401);
  EXPECT_EQ(r->last, "ERR NOT YET INITIALIZED");
  r = m->command("INIT", 20);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->code, 299);
  EXPECT_EQ(r->last, "OK LOADED SUCCESSFULLY");
  r = m->commandWithBody("AUDIO", "audio_output_method=alsa", 5);
  EXPECT_TRUE(r && r->code == 400);
  r = m->commandWithBody("AUDIO", "audio_output_method=server\naudio_alsa_device=NULL", 5);
  EXPECT_TRUE(r && r->code == 203 && r->last == "OK AUDIO INITIALIZED");
  r = m->commandWithBody("LOGLEVEL", "log_level=5", 5);
  EXPECT_TRUE(r && r->code == 203);
  r = m->command("LIST VOICES", 5);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->code, 200);
  EXPECT_EQ(r->last, "OK VOICE LIST SENT");
  EXPECT_EQ(r->lines.size() % 8, 0u);
  EXPECT_EQ(r->lines.at(0), "tovin\ten-US\tmale");
  EXPECT_EQ(r->lines.at(2), "pimmy\ten-US\tchild");
  r = m->command("FROBNICATE", 5);
  EXPECT_TRUE(r && r->code / 100 == 3);
  r = m->command("SOUND_ICON", 5);
  EXPECT_TRUE(r && r->code / 100 == 3);
  r = m->command("QUIT", 5);
  EXPECT_TRUE(r && r->code == 210);
  EXPECT_EQ(m->wait(10), 0);
}

TEST_F(Harness, MessagesGiveBeginAudioMarksEnd) {
  auto m = start();
  ASSERT_TRUE(m);
  struct Case {
    std::string command, body;
    std::vector<std::string> marks;
    bool audio;
  } cases[] = {
      {"SPEAK", "<speak>Hello there.</speak>", {}, true},
      {"SPEAK", "<speak>Alpha.<mark name=\"__spd_0\"/> <mark name=\"m1\"/>Beta <break time=\"200ms\"/> gamma.</speak>",
       {"__spd_0", "m1"}, true},
      // A body line of a lone dot arrives dot-stuffed and is text again.
      {"SPEAK", "<speak>\n.\nOne\n..\n</speak>", {}, true},
      {"SPEAK", "<speak></speak>", {}, false},
      {"SPEAK", "<speak>bad \xff\xfe bytes</speak>", {}, true},
      {"SPEAK", "<speak><unclosed>words & more", {}, true},
      {"CHAR", "x", {}, true},
      {"KEY", "shift_a", {}, true},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(speak(*m, c.body, {}, c.command), 200) << c.body;
    const Events e = events(*m);
    ASSERT_FALSE(e.codes.empty()) << c.body;
    EXPECT_EQ(e.codes.front(), 701) << c.body;
    EXPECT_EQ(e.last, 702) << c.body;
    EXPECT_EQ(e.marks, c.marks) << c.body;
    EXPECT_EQ(e.samples > 2205, c.audio) << c.body << " samples=" << e.samples;
    if (e.chunks > 0) {
      EXPECT_EQ(e.rate, 22050);
    }
  }
}

TEST_F(Harness, ACharacterOrKeyEndsWithoutTheSentencesPause) {
  auto m = start();
  ASSERT_TRUE(m);
  struct Case {
    std::string command, body;
    bool trimmed;
  } cases[] = {{"CHAR", "x", true}, {"KEY", "shift_a", true}, {"KEY", "space", true}, {"SPEAK", "x", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command + " " + c.body);
    ASSERT_EQ(speak(*m, c.body, {}, c.command), 200);
    const Events e = events(*m);
    EXPECT_EQ(e.last, 702);
    EXPECT_GT(e.sounding, 22050 / 20);
    if (c.trimmed)
      EXPECT_LE(e.trailingSilence, 22050 / 100);
    else
      EXPECT_GT(e.trailingSilence, 22050 / 4);
  }
}

TEST_F(Harness, SetRateAndOutputRateReachTheNextMessage) {
  auto m = start();
  ASSERT_TRUE(m);
  const std::string text = "<speak>The quick brown fox jumps over the lazy dog.</speak>";
  ASSERT_EQ(speak(*m, text), 200);
  const Events normal = events(*m);
  ASSERT_EQ(speak(*m, text, {{"rate", "100"}}), 200);
  const Events fast = events(*m);
  EXPECT_LT(fast.samples * 2, normal.samples) << normal.samples << " " << fast.samples;
  // The settings page changes the output rate: the next message follows.
  // SET values hold until they are set again.
  parlandor::VoiceSettingsStore::shared().setSampleRate(16000);
  ASSERT_EQ(speak(*m, text, {{"rate", "0"}}), 200);
  const Events resampled = events(*m);
  EXPECT_EQ(resampled.rate, 16000);
  // What sounds, since the first message after the module starts may come
  // with more silent blocks on a slow machine.
  EXPECT_NEAR(static_cast<double>(resampled.sounding) / 16000, static_cast<double>(normal.sounding) / 22050, 0.1);
}

// Where the engine places each mark of a one-voice message, in samples of
// the audio before it: the module's request spoken in-process as the
// provider speaks it (preset voice at speed 50, the silences it adds).
std::vector<std::pair<std::string, int64_t>> engineMarks(const std::string& body, const sd::Settings& set,
                                                         int32_t rate) {
  using namespace parlandor;
  const ParlandorVoiceDef voice = *sd::chooseVoice(set);
  const auto segments = SSML::segments(sd::withProsody(body, sd::prosodyElement(set)));
  VoiceSettings settings = ParlandorEngine::shared().presetSettings(voice);
  settings.speed = 50;
  pv_request request{};
  request.voice = settings.cParams();
  request.prosody = {1, 0, 1, 1};
  request.sample_rate = rate;
  int64_t samples = 0;
  std::vector<std::pair<std::string, int64_t>> marks;
  ParlandorEngine::shared().speak(
      segments, voice, settings, request, SSML::BoundaryPauses::normal,
      [&](const int16_t*, size_t n) {
        samples += static_cast<int64_t>(n);
        return true;
      },
      [&](long long ms) {
        samples += static_cast<int64_t>(static_cast<double>(ms) / 1000 * rate);
        return true;
      },
      [&](const std::string& name) {
        marks.emplace_back(name, samples);
        return true;
      });
  return marks;
}

TEST_F(Harness, MarksComeBetweenTheAudioBlocksAtTheirPlaces) {
  auto m = start();
  ASSERT_TRUE(m);
  const sd::Settings set{{"voice", "male1"}, {"language", "en-us"}};
  const std::string body =
      "<speak><mark name=\"start\"/>One two three. <mark name=\"__spd_1\"/>Four <mark name=\"w\"/>five six."
      "<break time=\"300ms\"/><mark name=\"after break\"/>Seven<mark name=\"end\"/></speak>";
  const auto want = engineMarks(body, set, 22050);
  ASSERT_EQ(want.size(), 5u);
  ASSERT_EQ(speak(*m, body), 200);
  const Events e = events(*m);
  EXPECT_EQ(e.last, 702);
  ASSERT_EQ(e.marks.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i].first);
    EXPECT_EQ(e.marks[i], want[i].first);
    EXPECT_NEAR(static_cast<double>(e.markSamples[i]), static_cast<double>(want[i].second), 1024);
  }
  // In order in the audio: nothing before the first, the break's silence
  // before the mark after it, only the closing silence after the last.
  EXPECT_EQ(e.markSamples.front(), 0);
  for (size_t i = 1; i < e.markChunks.size(); ++i) EXPECT_GE(e.markChunks[i], e.markChunks[i - 1]) << i;
  EXPECT_GT(e.markSamples[3], e.markSamples[2] + 22050 * 3 / 10);
  EXPECT_LT(e.samples - e.markSamples.back(), 22050 / 100 + 1024);
}

// Settings damaged while the module runs: it goes on with what the file
// still holds (and the copy of the last good settings), and its log says
// so; a value of the wrong type is named there too.
TEST_F(Harness, ADamagedSettingsFileKeepsTheModulesSettings) {
  auto m = start();
  ASSERT_TRUE(m);
  auto& store = parlandor::VoiceSettingsStore::shared();
  store.setSampleRate(16000);
  store.setTone(parlandor::ToneSetting::bright);
  const std::string file = store.defaults().file();
  const std::string text = pvtest::TempContainer::read(file);
  pvtest::TempContainer::write(file, text.substr(0, text.size() - 3));
  ASSERT_EQ(speak(*m, "<speak>Still here.</speak>"), 200);
  EXPECT_EQ(events(*m).rate, 16000);
  EXPECT_NE(log().find("is damaged"), std::string::npos) << log();
  pvtest::TempContainer::write(file, R"({"output.rateHz": "fast"})");
  ASSERT_EQ(speak(*m, "<speak>Wrong.</speak>"), 200);
  EXPECT_EQ(events(*m).rate, 11025);
  EXPECT_NE(log().find("wrong type for output.rateHz,"), std::string::npos) << log();
  store.setSampleRate(22050);
}

TEST_F(Harness, StopEndsAMessageAtOncePauseAtTheNextMark) {
  auto m = start();
  ASSERT_TRUE(m);
  std::string paragraph = "<speak>";
  for (int i = 0; i < 40; ++i)
    paragraph += "<mark name=\"s" + std::to_string(i) + "\"/>This sentence is one of many in a long paragraph. ";
  paragraph += "</speak>";
  ASSERT_EQ(speak(*m, paragraph), 200);
  auto first = m->next(10);
  ASSERT_TRUE(first && first->code == 701);
  // A second message while one speaks is refused; the first goes on.
  auto reply = [&] {
    std::optional<ModuleMessage> msg;
    do msg = m->next(10);
    while (msg && msg->code >= 700 && msg->code < 800);
    return msg;
  };
  ASSERT_TRUE(m->send("SPEAK"));
  auto r = reply();
  ASSERT_TRUE(r && r->code == 202);
  ASSERT_TRUE(m->sendRaw("<speak>Another.</speak>\n.\n"));
  r = reply();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->code, 301);
  EXPECT_EQ(r->last, "ERR ALREADY SPEAKING");
  ASSERT_TRUE(m->send("STOP"));
  Events e = events(*m, 10);
  EXPECT_EQ(e.last, 703);
  EXPECT_LT(e.marks.size(), 40u);
  EXPECT_EQ(std::count(e.codes.begin(), e.codes.end(), 702), 0);
  // A pause goes on to the next mark and ends there, so the server resumes
  // from the first mark not heard; the audio after it is not sent.
  ASSERT_EQ(speak(*m, paragraph), 200);
  for (int audio = 0; audio < 3;) {
    auto msg = m->next(10);
    ASSERT_TRUE(msg);
    audio += msg->code == 705;
  }
  ASSERT_TRUE(m->send("PAUSE"));
  e = events(*m, 10);
  EXPECT_EQ(e.last, 704);
  ASSERT_GE(e.codes.size(), 2u);
  EXPECT_EQ(e.codes[e.codes.size() - 2], 700);
  ASSERT_FALSE(e.marks.empty());
  EXPECT_LT(e.marks.size(), 40u);
  EXPECT_EQ(e.markSamples.back(), e.samples);
  EXPECT_EQ(std::count(e.codes.begin(), e.codes.end(), 702), 0);
  // A pause that finds no mark is a message heard to its end.
  ASSERT_EQ(speak(*m, "<speak>No marks in this one.</speak>"), 200);
  ASSERT_TRUE(m->send("PAUSE"));
  EXPECT_EQ(events(*m).last, 702);
  // A STOP with nothing speaking is no error and gets no reply; the next
  // message speaks to its end.
  ASSERT_TRUE(m->send("STOP"));
  ASSERT_EQ(speak(*m, "<speak>After the stop.</speak>"), 200);
  EXPECT_EQ(events(*m).last, 702);
}

TEST_F(Harness, AHugeMessageStreamsAndStops) {
  auto m = start();
  ASSERT_TRUE(m);
  std::string body = "<speak>";
  while (body.size() < (1u << 20)) body += "Words upon words, and more words still. ";
  body += "</speak>";
  const double t0 = now();
  ASSERT_EQ(speak(*m, body), 200);
  auto first = m->next(20);
  ASSERT_TRUE(first && first->code == 701);
  auto audio = m->next(20);
  ASSERT_TRUE(audio && audio->code == 705);
  EXPECT_LT(now() - t0, 10.0);
  ASSERT_TRUE(m->send("STOP"));
  EXPECT_EQ(events(*m, 20).last, 703);
}

TEST_F(Harness, AForgedEventNeverLeavesTheModule) {
  auto m = start();
  ASSERT_TRUE(m);
  // A control character, written or as an entity, leaves its mark out; the
  // others keep their names as the client wrote them.
  ASSERT_EQ(speak(*m, "<speak>One <mark name=\"a&#10;702 END\"/>two <mark name=\"kept\"/>three "
                      "<mark name=\"b&#x85;c\"/>four <mark name=\"tab&#9;\"/>five <mark name=\"ls\u2028x\"/>six "
                      "<mark name=\"caf\u00e9\"/>seven.</speak>"),
            200);
  const Events e = events(*m);
  EXPECT_EQ(e.last, 702);
  EXPECT_EQ(e.marks, (std::vector<std::string>{"kept", "caf\u00e9"}));
  EXPECT_NE(log().find("a mark whose name holds a control character is not reported"), std::string::npos);
  // Nothing follows the message's one end: a forged "702 END" would be
  // read here as the end of a message nobody sent.
  EXPECT_FALSE(m->next(1.0));
  EXPECT_EQ(m->command("LIST VOICES", 5)->code, 200);
}

TEST_F(Harness, AMessagePastTheLimitIsCutAndSpoken) {
  auto m = start();
  ASSERT_TRUE(m);
  ASSERT_TRUE(m->commandWithBody("SET", "voice=male1\nlanguage=en-us", 5));
  auto r = m->command("SPEAK", 5);
  ASSERT_TRUE(r && r->code == 202);
  // One line of twice the limit, then a short one: the module reads it all
  // as it comes and speaks the start. A two-byte letter stands across the
  // limit: it is left out whole, and the log names the bytes kept.
  std::string line = "Words upon words. ";
  while (line.size() < 2 * sd::kMaxMessageBytes) line += line;
  line.replace(sd::kMaxMessageBytes - 1, 2, "\u00e9");
  ASSERT_TRUE(m->send(line));
  ASSERT_TRUE(m->send("The end."));
  r = m->command(".", 30);
  ASSERT_TRUE(r && r->code == 200);
  auto first = m->next(30);
  ASSERT_TRUE(first && first->code == 701);
  ASSERT_TRUE(m->send("STOP"));
  EXPECT_EQ(events(*m, 20).last, 703);
  EXPECT_NE(log().find("only its first " + std::to_string(sd::kMaxMessageBytes - 1) + " are spoken"),
            std::string::npos)
      << log();
}

TEST_F(Harness, ListedLanguagesSpeakAndTheOthersAreRefused) {
  auto m = start();
  ASSERT_TRUE(m);
  auto listed = m->command("LIST VOICES", 5);
  ASSERT_TRUE(listed && listed->code == 200);
  size_t languages = 0;
  std::vector<std::string> refused;
  for (const auto& l : parlandor::PARLANDOR_LANGUAGES()) {
    SCOPED_TRACE(l.bcp47);
    const bool inList = std::any_of(listed->lines.begin(), listed->lines.end(), [&](const std::string& line) {
      return line.find("\t" + l.bcp47 + "\t") != std::string::npos;
    });
    EXPECT_EQ(inList, parlandor::VoiceCatalog::speaks(l));
    languages += inList;
    auto r = m->commandWithBody("SET", "language=" + l.bcp47 + "\nvoice=female1", 5);
    ASSERT_TRUE(r && r->code == 203);
    r = m->commandWithBody("SPEAK", "<speak>1 2 3</speak>", 10);
    ASSERT_TRUE(r);
    if (inList) {
      // A listed language says something.
      ASSERT_EQ(r->code, 200);
      const Events e = events(*m);
      EXPECT_EQ(e.last, 702);
      EXPECT_GT(e.sounding, 22050 / 10);
    } else {
      // One that cannot speak fails the message, with no events, rather
      // than ending it in silence.
      EXPECT_EQ(r->code, 301);
      EXPECT_FALSE(m->next(0.3));
      refused.push_back(l.bcp47);
    }
  }
  EXPECT_EQ(listed->lines.size(), 8 * languages);
  EXPECT_GE(languages, 5u);
  for (const auto& tag : refused) EXPECT_NE(log().find("cannot speak " + tag + ":"), std::string::npos) << tag;
  // A voice named in such a language is refused by its own language, not
  // by the language setting beside it (which named English, which speaks).
  for (const auto& v : parlandor::ALL_PARLANDOR_VOICES()) {
    if (parlandor::VoiceCatalog::speaks(v.language)) continue;
    auto r = m->commandWithBody("SET", "language=en-US\nsynthesis_voice=" + v.slug, 5);
    ASSERT_TRUE(r && r->code == 203);
    r = m->commandWithBody("SPEAK", "<speak>1 2 3</speak>", 10);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->code, 301);
    EXPECT_NE(log().find("cannot speak " + v.language.bcp47 + " (voice " + v.slug + "):"), std::string::npos)
        << log();
    EXPECT_EQ(log().find("cannot speak en-US"), std::string::npos) << log();
    break;
  }
}

// With the voice tags on, a message that switches to a language whose rule
// program is not built was spoken up to the switch and then ended as if
// heard whole (702): the protocol tells a failure only by the reply, so
// the message is refused before anything is spoken.
TEST_F(Harness, ASwitchToALanguageNotBuiltIsRefusedBeforeAnyAudio) {
  const int32_t absent = dialectWithoutProgram();
  if (absent == 0) GTEST_SKIP() << "every rule program is built";
  auto& settings = parlandor::VoiceSettingsStore::shared().defaults();
  struct Tidy {
    parlandor::platform::SettingsSuite& settings;
    ~Tidy() { settings.remove("engine.voiceTags"); }
  } tidy{settings};
  settings.set("engine.voiceTags", true);
  auto m = start();
  ASSERT_TRUE(m);
  EXPECT_EQ(speak(*m, "<speak>Hello there. " + switchTo(absent) + " annyeong.</speak>"), 301);
  EXPECT_FALSE(m->next(0.3));
  EXPECT_NE(log().find("cannot speak the text: it switches to "), std::string::npos) << log();
  // A switch that nothing is said in speaks what comes before it.
  ASSERT_EQ(speak(*m, "<speak>Hello there. " + switchTo(absent) + "</speak>"), 200);
  Events e = events(*m);
  EXPECT_EQ(e.last, 702);
  EXPECT_GT(e.sounding, 22050 / 10);
  // Without the tags the control is words, and the message is spoken.
  settings.set("engine.voiceTags", false);
  ASSERT_EQ(speak(*m, "<speak>Hello " + switchTo(absent) + " annyeong.</speak>"), 200);
  e = events(*m);
  EXPECT_EQ(e.last, 702);
  EXPECT_GT(e.sounding, 22050 / 10);
}

TEST_F(Harness, EndOfInputOrOutputEndsTheModuleCleanly) {
  std::string paragraph = "<speak>";
  for (int i = 0; i < 40; ++i) paragraph += "A sentence to keep the module busy for a while. ";
  paragraph += "</speak>";
  {
    auto m = start();
    ASSERT_TRUE(m);
    ASSERT_EQ(speak(*m, paragraph), 200);
    m->closeInput();
    EXPECT_EQ(m->wait(10), 0);
  }
  {
    auto m = start();
    ASSERT_TRUE(m);
    ASSERT_EQ(speak(*m, paragraph), 200);
    ASSERT_TRUE(m->next(10));
    // The server stops reading: the module's next write fails and it ends
    // with no signal, although its input stays open.
    m->closeOutput();
    EXPECT_EQ(m->wait(10), 0);
  }
}

// The settings page and the module share one settings file: a listen
// marker posted here makes the module speak the word once without the
// user's entry for it.
TEST_F(Harness, TheListenMarkerCrossesToTheModule) {
  using namespace parlandor;
  UserDictionaryStore words(container().group() + "/Library/UserDictionary");
  words.save({{DictionaryKind::word, "zorbix", "banana split sundae"}});
  // The marker lives on in the shared settings for its lifetime, and a
  // module started after this case (a repeat's) would apply it once more.
  struct Tidy {
    UserDictionaryStore& words;
    ~Tidy() {
      VoiceSettingsStore::shared().defaults().remove("listen.marker");
      words.save({});
    }
  } tidy{words};
  auto m = start();
  ASSERT_TRUE(m);
  const std::string text = "<speak>zorbix</speak>";
  ASSERT_EQ(speak(*m, text), 200);
  const int64_t with = events(*m).sounding;
  ListenMarker::post(ListenMarker::make(PARLANDOR_US_ENGLISH().code, "zorbix", false), VoiceSettingsStore::shared());
  ASSERT_EQ(speak(*m, text), 200);
  const int64_t without = events(*m).sounding;
  ASSERT_EQ(speak(*m, text), 200);
  const int64_t again = events(*m).sounding;
  EXPECT_NE(with, without);
  EXPECT_EQ(with, again);  // once per marker
}
