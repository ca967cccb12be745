/*
 * Runs the program's self test and writes its results as report lines. run works on the main loop:
 * it measures the in-process engine, then the arguments choose a dictionary pass or go straight to
 * enumerate, which finds the voices and starts the cases. Each case goes through next, start,
 * complete and finish, and finish schedules next until the list is done and terminateSoon ends the
 * process. Pass holds the state between these steps; buffers arrive on the synthesizer's delivery
 * thread, which posts their end to the main loop. setArguments has to come before run.
 */
#include "App/SelfTest.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

#include "App/DictionaryUpdater.h"
#include "App/PlatformSynthesizer.h"
#include "Platform/files.h"
#include "Platform/log.h"
#include "Platform/process.h"
#include "Platform/process_end.h"
#include "Platform/threads.h"
#include "Shared/AppGroup.h"
#include "Shared/Bridge/pv_bridge.h"
#include "Shared/ParlandorEngine.h"
#include "Shared/PronunciationDictionary.h"
#include "Shared/VoiceCatalog.h"
#include "Shared/VoiceSettingsStore.h"
#include "Shared/WAVFile.h"

namespace parlandor::SelfTest {
namespace {

const std::string HELLO = "Hello from Parlandor Voices.";
const std::string FOX = "The quick brown fox jumps over the lazy dog.";

std::vector<std::string>& arguments() {
  static std::vector<std::string> a;
  return a;
}

bool hasArgument(const std::string& a) {
  return std::find(arguments().begin(), arguments().end(), a) != arguments().end();
}

platform::SerialQueue& mainQueue() { return DictionaryUpdater::applicationMainLoop(); }
VoiceSettingsStore& store() { return VoiceSettingsStore::shared(); }

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string f(double v, int decimals) { return platform::fixed(v, decimals); }
std::string d(int64_t v) { return std::to_string(v); }
std::string flag(bool b) { return b ? "true" : "false"; }

// Ends the process 0.5 s from now: the engine's threads live as long as
// the process, so no static destructor runs behind them.
void endSynthesizer();

std::function<void()>& beforeEnd() {
  static std::function<void()> tidy;
  return tidy;
}

void terminateSoon() {
  mainQueue().asyncAfter(0.5, [] {
    // The synthesizer's delivery thread and its module end first, so the
    // process leaves no thread and no module behind.
    endSynthesizer();
    if (beforeEnd()) beforeEnd()();
    std::fflush(stdout);
    platform::end_process_now(0);
  });
}

void reloadVoiceList() {
  // speech-dispatcher asks a module for its voices when it starts it, so
  // there is nothing to push the new list to.
  platform::Logger(bundleIdentifier(), "SelfTest")
      .notice("voice list reload: speech-dispatcher reads the voices when it starts the module");
}

const ParlandorVoiceDef& voiceNamed(const std::string& slug) {
  for (const auto& v : PARLANDOR_VOICES())
    if (v.slug == slug) return v;
  // An unknown slug falls back to the first voice, so the list must not be empty.
  return PARLANDOR_VOICES().front();
}

VoiceSettings settingsOf(const ParlandorVoiceDef& voice) {
  // Saved settings are used as they are; only a preset has its speed set to 50.
  if (auto custom = store().customSettings(voice)) return *custom;
  VoiceSettings s = ParlandorEngine::shared().presetSettings(voice);
  s.speed = 50;
  return s;
}

double memoryMB() {
  const int64_t bytes = platform::physical_footprint_bytes();
  // A negative reading stands for no measurement and is reported as -1; 52428800 bytes come out as
  // 50.0.
  return bytes < 0 ? -1.0 : static_cast<double>(bytes) / 1048576.0;
}

void writeWav(const std::string& name, const std::vector<int16_t>& samples, int64_t rate) {
  const auto wav = WAVFile::data(samples, rate);
  if (!wav) return;
  std::error_code ec;
  std::filesystem::create_directories(documentsFolder(), ec);
  platform::write_atomically(documentsFolder() + "/" + name, std::string(wav->begin(), wav->end()), 0644);
}

// -1 tells a failed synthesis from one that gave no samples, which counts 0.
int64_t frames(const std::optional<std::vector<int16_t>>& r) { return r ? static_cast<int64_t>(r->size()) : -1; }

// The request of the in-process passes: neutral prosody at 11025 Hz.
pv_request inProcessRequest(const VoiceSettings& settings) {
  pv_request request{};
  request.voice = settings.cParams();
  request.prosody.speed = 1.0;
  request.prosody.pitch_st = 0.0;
  request.prosody.range = 1.0;
  request.prosody.volume = 1.0;
  request.sample_rate = 11025;
  return request;
}

void enginePass() {
  const ParlandorVoiceDef& voice = PARLANDOR_VOICES().front();
  const double memStart = memoryMB();
  const double t0 = now();
  const VoiceSettings settings = settingsOf(voice);
  const double memInstance = memoryMB();
  const double t1 = now();
  const pv_request request = inProcessRequest(settings);
  const auto first = ParlandorEngine::shared().synthesize(HELLO, voice, request);
  const double t2 = now();
  const double memSpoken = memoryMB();
  const auto second = ParlandorEngine::shared().synthesize(HELLO, voice, request);
  const double t3 = now();
  const double memSecond = memoryMB();
  // A failed run counts -1 frames, which max turns into zero duration. With 22050 frames made in
  // 0.1 s the duration is 2 s and rtf is 20.
  const double dur = static_cast<double>(std::max<int64_t>(frames(first), 0)) / 11025.0;
  const double rtf = t2 - t1 > 0 ? dur / (t2 - t1) : 0;
  // Two failures count as identical; one failure beside one success does not.
  const bool identical = (!first && !second) || (first && second && *first == *second);
  report("PVSELFTEST engine tovin settings[" + settings.summary() + "] open=" + f(t1 - t0, 3) +
         "s first: frames=" + d(frames(first)) + " dur=" + f(dur, 3) + "s synth=" + f(t2 - t1, 3) +
         "s rtf=" + f(rtf, 0) + "x  second: frames=" + d(frames(second)) + " synth=" + f(t3 - t2, 3) +
         "s identical=" + (identical ? "yes" : "no") + "  memMB start=" + f(memStart, 1) +
         " instance=" + f(memInstance, 1) + " spoken=" + f(memSpoken, 1) + " second=" + f(memSecond, 1));
  if (first) writeWav("selftest-inproc-tovin.wav", *first, 11025);
}

// The platform pass's state; touched on the main loop, except the capture,
// which the delivery thread fills under its lock.
struct Pass {
  std::vector<Case> cases;
  size_t index = 0;
  std::optional<Case> current;
  // True from the moment a case is reported until the next one starts; it makes the first of
  // several end signals the one that counts.
  bool caseDone = false;
  std::string endedBy = "-";
  std::shared_ptr<platform::WorkItem> timeout;
  double started = 0;
  // Guards the description, samples and buffer count below it, which two threads touch.
  std::mutex captureLock;
  std::string formatDescription = "-";
  std::vector<int16_t> samples;
  int64_t bufferCount = 0;
  std::vector<PlatformVoice> systemVoices;
  std::unique_ptr<PlatformSynthesizer> synth;
  int32_t rateAtStart = 0;
  // Tells a rate already read from the initial 0, so a later read cannot replace the starting
  // value with one the test has set.
  bool rateAtStartRead = false;
  bool dictWasOn = false;
};

Pass& pass() {
  // Never deleted, so no destructor runs at exit while other threads may still use it. The
  // synthesizer inside therefore has to be ended by endSynthesizer.
  static auto* p = new Pass;
  return *p;
}

// Resetting runs the synthesizer's destructor, which stops speech, joins the delivery thread and
// sends QUIT, so this call can block.
void endSynthesizer() { pass().synth.reset(); }

void next();
void endCurrent(const std::string& reason);

std::unique_ptr<PlatformSynthesizer> newSynth() {
  // The notification comes on the delivery thread. Posting it keeps the case state on the main
  // loop, and lets the thread end without waiting for the case to be handled.
  return std::make_unique<PlatformSynthesizer>([] { mainQueue().async([] { endCurrent("didFinish"); }); });
}

void finish(const Case& c) {
  // Runs also for a case that start gave up on, so settings changed by before are put back there
  // too.
  if (c.after) c.after();
  Pass& p = pass();
  ++p.index;
  // The pause is 0.3 s plus the next case's own delay, 3.8 s for a delay of 3.5. Meanwhile
  // caseDone stays true, so a didFinish following the empty buffer is ignored rather than charged
  // to the next case.
  const double gap = 0.3 + (p.index < p.cases.size() ? p.cases[p.index].delayBefore : 0);
  mainQueue().asyncAfter(gap, next);
}

void complete(const Case& c) {
  Pass& p = pass();
  // A normal end arrives twice, as the empty buffer and then as didFinish, and a timeout may
  // compete with both. Only the first gets past this line.
  if (p.caseDone) return;
  p.caseDone = true;
  if (p.timeout) p.timeout->cancel();
  const double elapsed = now() - p.started;
  std::vector<int16_t> samples;
  std::string description;
  int64_t buffers;
  {
    std::lock_guard<std::mutex> lock(p.captureLock);
    samples = p.samples;
    description = p.formatDescription;
    buffers = p.bufferCount;
  }
  const int64_t rate = rateOfDescription(description);
  int64_t peak = 0;
  // Widened before abs: -32768 has no positive counterpart in 16 bits, and here it gives a peak of
  // 32768.
  for (int16_t s : samples) peak = std::max<int64_t>(peak, std::abs(static_cast<int64_t>(s)));
  const double duration = static_cast<double>(samples.size()) / static_cast<double>(std::max<int64_t>(rate, 1));
  const double zc = zeroCrossingHz(samples, static_cast<double>(rate));
  const double rtf = elapsed > 0 ? duration / elapsed : 0;
  report("PVSELFTEST case=" + c.name + " end=" + p.endedBy + " buffers=" + d(buffers) + " frames=" +
         d(static_cast<int64_t>(samples.size())) + " " + description + " duration=" + f(duration, 3) +
         "s zcHz=" + f(zc, 0) + " peak=" + d(peak) + " elapsed=" + f(elapsed, 2) + "s rtf=" + f(rtf, 1) + "x");
  writeWav("selftest-" + c.name + ".wav", samples, rate);
  finish(c);
}

void endCurrent(const std::string& reason) {
  Pass& p = pass();
  if (!p.current || p.caseDone) return;
  p.endedBy = reason;
  // The reference into current stays valid because finish only schedules the next case, and
  // current is not replaced before that runs.
  complete(*p.current);
}

void onBuffer(const PlatformBuffer& b) {
  // Runs on the delivery thread. The end is only posted, so complete takes the capture on the main
  // loop after the earlier buffers were stored.
  if (b.samples.empty()) {
    mainQueue().async([] { endCurrent("emptyBuffer"); });
    return;
  }
  Pass& p = pass();
  std::lock_guard<std::mutex> lock(p.captureLock);
  ++p.bufferCount;
  p.formatDescription = "rate=" + d(static_cast<int64_t>(b.sampleRate)) + " ch=" + d(b.channels) +
                        " fmt=" + d(b.commonFormat) + " interleaved=" + flag(b.interleaved);
  p.samples.insert(p.samples.end(), b.samples.begin(), b.samples.end());
}

void start(const Case& c) {
  Pass& p = pass();
  const PlatformVoice* voice = nullptr;
  for (const auto& v : p.systemVoices) {
    // The leading dot makes the slug match a whole last component: ".tovin" fits an identifier
    // ending in ".tovin" but not one ending in "xtovin".
    const std::string tail = "." + c.voiceSlug;
    if (v.identifier.size() > tail.size() &&
        v.identifier.compare(v.identifier.size() - tail.size(), tail.size(), tail) == 0) {
      voice = &v;
      break;
    }
  }
  if (!voice) {
    report("PVSELFTEST case=" + c.name + " FAIL voice not found");
    finish(c);
    // Going through finish rather than returning alone keeps the chain alive, since finish is what
    // schedules the next case.
    return;
  }
  std::optional<PlatformUtterance> u =
      c.ssml ? PlatformUtterance::fromSSML(c.text) : std::optional(PlatformUtterance::fromText(c.text));
  if (!u) {
    report("PVSELFTEST case=" + c.name + " FAIL bad SSML");
    finish(c);
    return;
  }
  u->voiceIdentifier = voice->identifier;
  // A new synthesizer starts a new module process at its first utterance. Replacing the old one
  // destroys it here, which waits for its delivery thread.
  if (c.newSynth || !p.synth) p.synth = newSynth();
  p.current = c;
  p.endedBy = "-";
  if (c.rate) u->rate = *c.rate;
  if (c.pitch) u->pitchMultiplier = *c.pitch;
  {
    std::lock_guard<std::mutex> lock(p.captureLock);
    p.samples.clear();
    p.bufferCount = 0;
    p.formatDescription = "-";
  }
  p.caseDone = false;
  // Taken before write, so the elapsed time of a new synthesizer includes the start of its module.
  p.started = now();
  report("PVSELFTEST start case=" + c.name + " voice=" + voice->identifier);
  // Covers a module that refuses the utterance or falls silent, since deliver then returns without
  // an end signal. Two lines are reported: this one and the usual case line with end=timeout.
  p.timeout = mainQueue().asyncAfter(20.0, [c] {
    Pass& q = pass();
    if (q.caseDone) return;
    q.endedBy = "timeout";
    int64_t buffers, count;
    {
      std::lock_guard<std::mutex> lock(q.captureLock);
      buffers = q.bufferCount;
      count = static_cast<int64_t>(q.samples.size());
    }
    report("PVSELFTEST case=" + c.name + " TIMEOUT after 20 s, buffers=" + d(buffers) + " frames=" + d(count));
    // STOP is sent before complete schedules the next case; a next case on the same synthesizer
    // would otherwise wait in write until the whole utterance had ended.
    q.synth->stopSpeaking();
    complete(c);
  });
  p.synth->write(*u, onBuffer);
}

void next() {
  Pass& p = pass();
  if (p.cases.empty() && p.index == 0) p.cases = casesForArguments();
  if (p.index < p.cases.size()) {
    const Case c = p.cases[p.index];
    // Runs ahead of the settle time and of start, so the case's settings are stored before a new
    // synthesizer is made for it.
    if (c.before) c.before();
    if (c.settle > 0)
      mainQueue().asyncAfter(c.settle, [c] { start(c); });
    else
      start(c);
    return;
  }
  report("PVSELFTEST done cases=" + d(static_cast<int64_t>(p.cases.size())));
  terminateSoon();
}

void enumerate(int attempt) {
  mainQueue().asyncAfter(2.0, [attempt] {
    const std::vector<PlatformVoice> all = PlatformSynthesizer::speechVoices();
    std::vector<PlatformVoice> ours;
    for (const auto& v : all)
      if (v.identifier.find(bundleIdentifier()) != std::string::npos) ours.push_back(v);
    report("PVSELFTEST voices attempt=" + d(attempt) + " total=" + d(static_cast<int64_t>(all.size())) +
           " ours=" + d(static_cast<int64_t>(ours.size())));
    // An empty list is tried again, five attempts in all with 2 s before each. After the fifth the
    // pass goes on and its cases report a missing voice.
    if (ours.empty() && attempt <= 4) {
      enumerate(attempt + 1);
      return;
    }
    for (const auto& v : ours)
      report("PVSELFTEST voice id=" + v.identifier + " name=\"" + v.name + "\" language=" + v.language +
             " gender=" + d(v.gender) + " quality=" + d(v.quality));
    std::vector<std::string> names;
    for (const auto& v : PARLANDOR_VOICES()) {
      std::string n = v.display;
      // Drops each such suffix, 8 characters counting the space and brackets, so that only the
      // bare name is compared with other voices.
      for (size_t at; (at = n.find(" (Kavro)")) != std::string::npos;) n.erase(at, 8);
      names.push_back(n);
    }
    // Another vendor's voice that a user could take for one of ours.
    for (const auto& v : all)
      if (v.identifier.find(bundleIdentifier()) == std::string::npos &&
          std::find(names.begin(), names.end(), v.name) != names.end())
        report("PVSELFTEST other-voice-with-same-name id=" + v.identifier + " name=\"" + v.name +
               "\" language=" + v.language);
    Pass& p = pass();
    // Only our voices are kept: start matches by the last component, and another vendor's
    // identifier can end in the same slug.
    p.systemVoices = ours;
    p.synth = newSynth();
    p.index = 0;
    next();
  });
}

bool dictEnabled() { return store().defaults().boolean("dict.enabled").value_or(false); }

// Speaks one phrase with the dictionary off and then on, and compares the samples. Each change of
// the setting is followed by configureEngine, which is handed the store to configure from.
void dictionaryPass() {
  const ParlandorVoiceDef& voice = PARLANDOR_VOICES().front();
  const pv_request request = inProcessRequest(settingsOf(voice));
  const std::string phrase = "iPhone and iMessage";
  const bool wasOn = dictEnabled();
  store().defaults().set("dict.enabled", false);
  PronunciationDictionary::configureEngine(nullptr, nullptr, store());
  ParlandorEngine::shared().releaseIdle();
  const auto off = ParlandorEngine::shared().synthesize(phrase, voice, request);
  store().defaults().set("dict.enabled", true);
  const double tc0 = now();
  const bool configured = PronunciationDictionary::configureEngine(nullptr, nullptr, store());
  const double tc1 = now();
  ParlandorEngine::shared().releaseIdle();
  const auto on = ParlandorEngine::shared().synthesize(phrase, voice, request);
  const double tc2 = now();
  const bool differ = static_cast<bool>(off) != static_cast<bool>(on) || (off && on && *off != *on);
  report(std::string("PVSELFTEST dictionary inproc configured=") + (configured ? "yes" : "no") +
         " rootTable=" + d(pv_dict_root_entries()) + " configure=" + f(tc1 - tc0, 3) +
         "s firstUtteranceWithLoad=" + f(tc2 - tc1, 3) + "s off.frames=" + d(frames(off)) +
         " on.frames=" + d(frames(on)) + " differ=" + (differ ? "yes" : "no") + " " +
         ParlandorEngine::shared().dictionarySummary());
  // Storing the old choice is not enough by itself: the engine was last configured with the
  // dictionary on, so it is configured once more.
  store().defaults().set("dict.enabled", wasOn);
  PronunciationDictionary::configureEngine(nullptr, nullptr, store());
}

// Waits for the updater on the main loop: 0.8 s, then while it is busy
// 0.5 s at a time, at most 240 times.
void settle(std::function<void()> then, int waits = -1) {
  const double delay = waits < 0 ? 0.8 : 0.5;
  mainQueue().asyncAfter(delay, [then = std::move(then), waits] {
    // waits starts at -1 for the first pause and then runs from 0 to 239, so the longest wait is
    // 0.8 + 240 * 0.5 = 120.8 s. After that then runs although the updater may still be busy.
    if (DictionaryUpdater::shared().isBusy() && waits + 1 < 240) {
      settle(then, waits + 1);
      return;
    }
    then();
  });
}

std::string countsText(const std::vector<int64_t>& counts) {
  std::string out = "[";
  for (size_t i = 0; i < counts.size(); ++i) out += (i ? ", " : "") + d(counts[i]);
  return out + "]";
}

std::string countsMapText(const std::map<std::string, std::vector<int64_t>>& counts) {
  // An empty map has its own form, "[:]", so it cannot be taken for an empty list of counts, "[]",
  // in the report.
  if (counts.empty()) return "[:]";
  std::string out = "[";
  bool first = true;
  for (const auto& [language, list] : counts) {
    out += (first ? "\"" : ", \"") + language + "\": " + countsText(list);
    first = false;
  }
  return out + "]";
}

std::string stateText() {
  DictionaryUpdater& u = DictionaryUpdater::shared();
  std::string listed = "[";
  for (size_t i = 0; i < u.downloaded().size(); ++i)
    listed += (i ? ", \"" : "\"") + u.downloaded()[i].spokenLabel() + "\"";
  listed += "]";
  return "folder=" + store().dictionaryFolder().value_or("none") + " source=" + store().installedDictionarySource() +
         " tag=" + store().dictionaryTag().value_or("none") + " counts=" + countsMapText(store().communityCounts()) +
         " checks=" + d(u.checks()) + " status=\"" + u.status() + "\" listed=" + listed;
}

std::string lastComponent(const std::optional<std::string>& path) {
  if (!path) return {};
  return std::filesystem::path(*path).filename().string();
}

// The copies pass's values, kept between its waits.
struct Copies {
  // Both was values are read before the pass changes anything and are put back at its end.
  bool wasEnabled = false;
  DictionarySourceChoice wasChoice = DictionarySourceChoice::larkspire;
  std::optional<std::string> folderA, tagA, folderB;
  std::map<std::string, std::vector<int64_t>> countsA;
  int64_t checksBefore = 0;
  int ok = 0, failed = 0;
  // A failed check is counted and reported, and the pass goes on, so that the later steps still
  // restore the user's settings.
  void check(bool passed, const std::string& text) {
    (passed ? ok : failed) += 1;
    report(std::string("PVSELFTEST copies ") + (passed ? "ok" : "FAIL") + " " + text);
  }
};

// Returns a copy, so the entry can still be used after remove has changed the updater's list. The
// id is compared with a stored folder name.
std::optional<DownloadedDictionary> listedCopy(const std::optional<std::string>& id) {
  if (!id) return std::nullopt;
  for (const auto& e : DictionaryUpdater::shared().downloaded())
    if (e.id == *id) return e;
  return std::nullopt;
}

// Starts from one dictionary, switches to the other and back, removes the second and restores the
// user's choice. Each step is nested in the settle of the one before, so it sees the updater at
// rest, or at the end of the waiting time.
void copiesPass(std::function<void()> done) {
  // Shared by the nested lambdas, which run after this function has returned; the last one to go
  // frees it.
  auto c = std::make_shared<Copies>();
  DictionaryUpdater& u = DictionaryUpdater::shared();
  c->wasEnabled = dictEnabled();
  c->wasChoice = store().dictionarySourceChoice();
  report(std::string("PVSELFTEST copies start enabled=") + flag(c->wasEnabled) + " choice=" + rawValue(c->wasChoice) +
         " " + stateText());
  store().defaults().set("dict.enabled", true);
  u.setSource(DictionarySourceChoice::larkspire);
  auto afterDefault = [c, done] {
    DictionaryUpdater& u = DictionaryUpdater::shared();
    c->folderA = store().dictionaryFolder();
    c->tagA = store().dictionaryTag();
    c->countsA = store().communityCounts();
    report("PVSELFTEST copies larkspire " + stateText());
    c->check(c->folderA && c->tagA && PronunciationDictionary::installedFolder(store()), "larkspire in force");
    u.setSource(DictionarySourceChoice::alternative);
    settle([c, done] {
      DictionaryUpdater& u = DictionaryUpdater::shared();
      report("PVSELFTEST copies alternative " + stateText());
      c->folderB = store().dictionaryFolder();
      c->check(c->folderB && (!c->folderA || *c->folderB != *c->folderA) &&
                   store().installedDictionarySource() == "Tarnwick07/AltQorTTSDictionaries" &&
                   PronunciationDictionary::installedFolder(store()),
               "AltQorTTSDictionaries in force, in a folder of its own");
      c->check(c->folderA && listedCopy(c->folderA), "larkspire's copy kept and listed");
      // Counted just before the switch back; the same number later shows that the kept copy was
      // used without another check.
      c->checksBefore = u.checks();
      u.setSource(DictionarySourceChoice::larkspire);
      // Checked without a settle in between, because the restored copy has to be in force as soon
      // as setSource returns.
      const auto folder = PronunciationDictionary::installedFolder(store());
      c->check(store().dictionaryFolder() == c->folderA && store().dictionaryTag() == c->tagA &&
                   store().communityCounts() == c->countsA &&
                   (folder ? std::optional(lastComponent(folder)) : std::nullopt) == c->folderA,
               "switching back: larkspire's copy in force at once, its version and counts restored");
      settle([c, done] {
        DictionaryUpdater& u = DictionaryUpdater::shared();
        report("PVSELFTEST copies back " + stateText());
        c->check(u.checks() == c->checksBefore && !u.isBusy(), "no GitHub check, no download for the switch back");
        const auto alt = listedCopy(c->folderB);
        c->check(alt && alt->name == "AltQorTTSDictionaries by Tarnwick07",
                 "Alt listed: " + (alt ? alt->spokenLabel() : std::string("-")));
        if (alt) {
          // Removed only after the switch back, when this copy is no longer the one meant to be in
          // force.
          u.remove(*alt);
          const auto base = PronunciationDictionary::baseURL();
          std::error_code ec;
          const bool gone = base && !std::filesystem::exists(std::filesystem::path(*base) / alt->id, ec);
          const std::string want = "Removed " + (alt->isKnown ? alt->name : std::string("unknown dictionary")) + ".";
          c->check(gone && !listedCopy(alt->id) && u.status() == want, "Alt removed: \"" + u.status() + "\"");
        }
        const auto folder = PronunciationDictionary::installedFolder(store());
        c->check((folder ? std::optional(lastComponent(folder)) : std::nullopt) == c->folderA,
                 "larkspire still in force");
        store().defaults().set("dict.enabled", c->wasEnabled);
        u.setSource(c->wasChoice);
        settle([c, done] {
          report(std::string("PVSELFTEST copies restored enabled=") + flag(dictEnabled()) +
                 " choice=" + rawValue(store().dictionarySourceChoice()) + " " + stateText());
          report("PVSELFTEST copies result ok=" + d(c->ok) + " failed=" + d(c->failed));
          done();
        });
      });
    });
  };
  settle([afterDefault] {
    // Without an installed tag an update is started now and waited for; otherwise the pass starts
    // from the copy at hand.
    if (!DictionaryUpdater::shared().installedTag()) {
      DictionaryUpdater::shared().updateNow();
      settle(afterDefault);
    } else {
      afterDefault();
    }
  });
}

void readRateAtStart() {
  Pass& p = pass();
  // Only the first call reads the rate; later ones would see a rate set by the test.
  if (!p.rateAtStartRead) p.rateAtStart = store().sampleRate();
  p.rateAtStartRead = true;
}

}  // namespace

void setArguments(std::vector<std::string> a) { arguments() = std::move(a); }

void setBeforeEnd(std::function<void()> tidy) { beforeEnd() = std::move(tidy); }

std::string documentsFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  std::string base;
  // Only an absolute XDG_DATA_HOME is used, otherwise HOME with /.local/share. With HOME unset the
  // path starts at the root.
  if (data && *data == '/') {
    base = data;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home ? home : "") + "/.local/share";
  }
  return base + "/parlandor-voices/Documents";
}

void report(const std::string& line) {
  static std::mutex reportLock;
  std::lock_guard<std::mutex> lock(reportLock);
  // One write per line, under the lock that orders the report file: the
  // program's own address line is printed from another thread and must
  // not land inside a report line, and both copies keep one order.
  const std::string whole = line + "\n";
  std::fwrite(whole.data(), 1, whole.size(), stdout);
  std::fflush(stdout);
  const std::string path = documentsFolder() + "/selftest-report.txt";
  // in together with ate opens an existing file at its end without emptying it, and fails when
  // there is none. Only then is the folder made and the file written with this line as its first.
  std::ofstream out(path, std::ios::binary | std::ios::in | std::ios::ate);
  if (out.is_open()) {
    out << whole;
    return;
  }
  std::error_code ec;
  std::filesystem::create_directories(documentsFolder(), ec);
  platform::write_atomically(path, whole, 0644);
}

std::string soundSummary() {
  const auto treble = store().defaults().integer("tone.trebleDB").value_or(0);
  return "rate=" + d(store().sampleRate()) + " equalizer=" + rawValue(store().tone()) +
         " treble=" + d(std::clamp<int64_t>(treble, -12, 12)) +
         " mellow=" + flag(store().defaults().boolean("tone.mellow").value_or(false)) +
         " pauses=" + rawValue(store().shortenPauses()) + " voPauses=" + rawValue(store().voiceOverPauses());
}

void resetSound() {
  store().defaults().remove("output.rateHz");
  store().setTone(ToneSetting::off);
  store().defaults().remove("tone.trebleDB");
  store().defaults().remove("tone.mellow");
  store().setShortenPauses(PauseSetting::never);
  store().setVoiceOverPauses(SSML::BoundaryPauses::normal);
}

void setTone(const std::string& tone, int32_t treble, bool mellow) {
  store().setTone(tone == "bright" ? ToneSetting::bright : tone == "custom" ? ToneSetting::custom : ToneSetting::off);
  store().setTrebleDB(treble);
  store().setMellow(mellow);
  report("PVSELFTEST tone now " + soundSummary());
}

void setRate(int32_t hz, bool update) {
  store().setSampleRate(hz);
  // Reports the rate read back from the store, which need not be the one asked for.
  report("PVSELFTEST rate setting now " + d(store().sampleRate()) + " updateSpeechVoices=" + flag(update));
  if (update) platform::start_named_thread("voice-list-reload", reloadVoiceList);
}

double zeroCrossingHz(const std::vector<int16_t>& samples, double rate) {
  // Zeros are dropped first, so a step from plus through zero to minus counts as one crossing and
  // silence does not lower the result.
  std::vector<int16_t> kept;
  for (int16_t s : samples)
    if (s != 0) kept.push_back(s);
  if (kept.size() < 3) return 0;
  int64_t crossings = 0;
  for (size_t i = 1; i < kept.size(); ++i)
    if ((kept[i - 1] < 0) != (kept[i] < 0)) ++crossings;
  // Two crossings make one cycle: 440 crossings in 11025 kept samples at 11025 Hz are 220 cycles
  // in one second, so 220 Hz.
  return (static_cast<double>(crossings) / 2) / (static_cast<double>(kept.size()) / rate);
}

int64_t rateOfDescription(const std::string& description) {
  // "rate=22050 ch=1" is cut at the blank and loses its first 5 characters, leaving 22050. The "-"
  // of a case without buffers falls back to 11025.
  const std::string word = description.substr(0, description.find(' '));
  if (word.size() <= 5) return 11025;
  const std::string rest = word.substr(5);
  // Up to 18 digits fit in 64 bits, so strtoll cannot overflow below.
  if (rest.find_first_not_of("0123456789") != std::string::npos || rest.size() > 18) return 11025;
  return std::strtoll(rest.c_str(), nullptr, 10);
}

// Picks one list of cases. The arguments are tried in order, so the first that matches wins, and
// without one the default list of eleven cases is used.
std::vector<Case> casesForArguments() {
  auto c = [](std::string name, std::string voice, std::string text) {
    Case k;
    k.name = std::move(name);
    k.voiceSlug = std::move(voice);
    k.text = std::move(text);
    return k;
  };
  std::vector<Case> out;
  if (hasArgument("-pvRate816SelfTest")) {
    const int32_t rates[] = {8000, 16000, 8000};
    const char* names[] = {"r816_8k_new_synth", "r816_16k_new_synth", "r816_8k_again_new_synth"};
    for (int i = 0; i < 3; ++i) {
      Case k = c(names[i], "tovin", FOX);
      k.newSynth = true;
      const int32_t hz = rates[i];
      // Runs when the case is due, not while the list is built. The starting rate is read just
      // before the first change, so the last case can restore it.
      k.before = [hz, i] {
        if (i == 0) readRateAtStart();
        setRate(hz, false);
      };
      out.push_back(k);
    }
    out.back().after = [] {
      setRate(pass().rateAtStart, false);
      report("PVSELFTEST his rate restored: " + soundSummary());
    };
  } else if (hasArgument("-pvToneSelfTest")) {
    struct Row {
      const char* name;
      const char* tone;
      int32_t treble;
      bool mellow, newSynth;
    } rows[] = {{"tone_flat_22k", "off", 0, false, true},
                {"tone_bright_22k_new_synth", "bright", 0, false, true},
                {"tone_treble12_22k_same_synth", "custom", 12, false, false},
                {"tone_mellow_22k_new_synth", "off", 0, true, true}};
    for (const auto& r : rows) {
      Case k = c(r.name, "tovin", FOX);
      k.newSynth = r.newSynth;
      // Decided while the list is built and captured by value: the first row sets 22050 Hz once
      // and the following rows keep it.
      const bool first = out.empty();
      k.before = [r, first] {
        if (first) setRate(22050, false);
        setTone(r.tone, r.treble, r.mellow);
      };
      out.push_back(k);
    }
    Case back = c("tone_back_defaults_11k_new_synth", "tovin", FOX);
    back.newSynth = true;
    back.before = [] {
      resetSound();
      report("PVSELFTEST tone now " + soundSummary());
    };
    back.after = [] {
      resetSound();
      report("PVSELFTEST defaults restored: " + soundSummary());
    };
    out.push_back(back);
  } else if (hasArgument("-pvRateSelfTest")) {
    struct Row {
      const char* name;
      int32_t hz;
      bool newSynth;
    } rows[] = {{"rate_11k_first", 11025, true},
                {"rate_22k_new_synth", 22050, true},
                {"rate_48k_new_synth", 48000, true},
                {"rate_16k_same_synth", 16000, false}};
    for (const auto& r : rows) {
      Case k = c(r.name, "tovin", FOX);
      k.newSynth = r.newSynth;
      // The last row changes the rate under a synthesizer that is already running, the others
      // before a new one is made.
      k.before = [hz = r.hz] { setRate(hz, false); };
      out.push_back(k);
    }
    Case back = c("rate_back_11k_new_synth", "tovin", FOX);
    back.newSynth = true;
    back.before = [] { setRate(11025, true); };
    back.after = [] { setRate(11025, true); };
    out.push_back(back);
  } else if (hasArgument("-pvCompareSelfTest")) {
    const std::pair<const char*, std::string> sentences[] = {
        {"fox", FOX},
        {"time", "Hello, it's 8:35 in the morning, and you have 3 new messages."},
        {"baker", "Dr. Smith lives at 221B Baker St., doesn't he?"},
        {"iphone", "VoiceOver, Safari, and iMessage are on my iPhone 16."},
        {"prose",
         "When I got to the station this morning, the train was already twenty minutes late, and nobody on the "
         "platform seemed to know why. A man next to me, holding a coffee in one hand and a newspaper in the other, "
         "said it happens every Thursday. I asked him whether he had ever complained, and he laughed. Why would I, "
         "he said, when the coffee here is this good?"}};
    for (int32_t hz : {11025, 22050, 48000})
      for (const auto& [key, text] : sentences) {
        Case k = c("cmp_" + d(hz) + "_" + key, "tovin", text);
        // Only the first sentence of a rate sets it and takes a new synthesizer; the next four
        // rely on that, so fox must stay first.
        if (std::string(key) == "fox") {
          k.before = [hz] { setRate(hz, true); };
          k.newSynth = true;
          k.settle = 2.0;
        }
        out.push_back(k);
      }
    out.back().after = [] { setRate(11025, true); };
  } else {
    out.push_back(c("tovin_default", "tovin", HELLO));
    out.push_back(c("liselle_default", "liselle", HELLO));
    Case slow = c("tovin_slow", "tovin", HELLO);
    // Goes out as SET rate -50, since 200 * 0.25 - 100 = -50. The case after it leaves the rate
    // unset and so gets the default 0.5 again.
    slow.rate = 0.25f;
    out.push_back(slow);
    out.push_back(c("tovin_after_slow", "tovin", HELLO));
    Case wait = c("tovin_after_wait", "tovin", HELLO);
    wait.delayBefore = 3.5;
    out.push_back(wait);
    Case high = c("tovin_high", "tovin", HELLO);
    high.pitch = 1.5f;
    out.push_back(high);
    out.push_back(c("marisel_default", "marisel", HELLO));
    Case orvan = c("orvan_custom_pitch", "orvan", HELLO);
    // Saves the preset with its pitch set to 30 as custom settings; the after step removes the
    // stored key again.
    orvan.before = [] {
      const ParlandorVoiceDef& v = voiceNamed("orvan");
      VoiceSettings s = ParlandorEngine::shared().presetSettings(v);
      s.pitch = 30;
      store().save(s, v);
      report("PVSELFTEST set orvan settings: " + s.summary());
    };
    orvan.after = [] {
      store().defaults().remove("voice." + voiceNamed("orvan").slug);
      report("PVSELFTEST orvan settings reset");
    };
    out.push_back(orvan);
    Case pause = c("ssml_pause", "tovin", "<speak><s>Speech</s><s>button</s></speak>");
    pause.ssml = true;
    out.push_back(pause);
    Case scoped = c("ssml_scoped_pitch", "tovin",
                    "<speak><prosody pitch=\"+0.0%\"><s><prosody pitch=\"-15%\">Message</prosody></s><s>Hello "
                    "there</s></prosody></speak>");
    scoped.ssml = true;
    out.push_back(scoped);
    Case dict = c("dict_iphone", "tovin", "iPhone");
    dict.before = [] {
      pass().dictWasOn = store().defaults().boolean("dict.enabled").value_or(false);
      store().defaults().set("dict.enabled", true);
      report("PVSELFTEST dictionary on for the case, installed=" + store().dictionaryTag().value_or("none"));
    };
    dict.after = [] {
      store().defaults().set("dict.enabled", pass().dictWasOn);
      report("PVSELFTEST dictionary restored to " + flag(pass().dictWasOn));
    };
    out.push_back(dict);
  }
  return out;
}

// Returns true when it has done its work and scheduled the end of the process, and false when no
// usable argument was found. A reset is taken ahead of a rate when both are given.
bool handleSetRateArgument() {
  if (hasArgument("-pvResetSound")) {
    const std::string before = soundSummary();
    resetSound();
    report("PVSELFTEST reset sound: was " + before + ", now " + soundSummary());
    terminateSoon();
    return true;
  }
  const auto& a = arguments();
  auto it = std::find(a.begin(), a.end(), "-pvSetRate");
  if (it == a.end() || it + 1 == a.end()) return false;
  const std::string v = *(it + 1);
  // One leading sign is allowed; a lone sign, an empty value or any other character is refused
  // before the store is touched.
  size_t digits = (v.size() > 0 && (v[0] == '+' || v[0] == '-')) ? 1 : 0;
  if (v.size() <= digits || v.find_first_not_of("0123456789", digits) != std::string::npos) return false;
  // strtoll sets errno only on failure, so an old ERANGE would otherwise look like an overflow of
  // this value.
  errno = 0;
  char* end = nullptr;
  const long long hz = std::strtoll(v.c_str(), &end, 10);
  if (errno == ERANGE) return false;
  const int32_t old = store().sampleRate();
  // Outside the 32-bit range no rate is supported: stored as one that clears.
  store().setSampleRate(hz > INT32_MAX || hz < INT32_MIN ? 0 : static_cast<int32_t>(hz));
  reloadVoiceList();
  report("PVSELFTEST set rate: was " + d(old) + ", now " + d(store().sampleRate()));
  terminateSoon();
  return true;
}

void run() {
  // run returns at once; the work is posted so that it shares the main loop with the case state.
  mainQueue().async([] {
    std::error_code ec;
    // Removed first, so report creates the file anew and lines of an earlier run do not stay in
    // it.
    std::filesystem::remove(documentsFolder() + "/selftest-report.txt", ec);
    report(std::string("PVSELFTEST start engine=") + pv_engine_description() +
           " sharedSettings=" + flag(store().isShared()) + " group=" + AppGroup::id());
    // No idle timer to switch off and no background time to ask for: a
    // Linux process is not suspended.
    enginePass();
    for (const auto& v : PARLANDOR_VOICES())
      report("PVSELFTEST preset " + v.slug + " engineName=\"" + ParlandorEngine::shared().engineVoiceName(v) +
             "\" " + ParlandorEngine::shared().presetSettings(v).summary());
    reloadVoiceList();
    if (hasArgument("-pvDictCopiesSelfTest")) {
      copiesPass([] {
        // This mode speaks no cases, so it prints the closing line and ends the process itself
        // instead of going through next.
        report("PVSELFTEST done cases=0");
        terminateSoon();
      });
      return;
    }
    if (hasArgument("-pvDictSelfTest")) {
      DictionaryUpdater::shared().updateNow();
      // The dictionary pass waits for the update, so its second half can use what was just
      // installed. The voice cases follow only after it has put the setting back.
      settle([] {
        // "dict.counts" is the US English entry of the counts.
        const auto all = store().communityCounts();
        const auto us = all.find(PARLANDOR_US_ENGLISH().code);
        report("PVSELFTEST dictionary update: " + DictionaryUpdater::shared().status() + " installed=" +
               store().dictionaryTag().value_or("none") + " counts=" +
               countsText(us == all.end() ? std::vector<int64_t>{} : us->second));
        dictionaryPass();
        enumerate(1);
      });
      return;
    }
    enumerate(1);
  });
}

}  // namespace parlandor::SelfTest
